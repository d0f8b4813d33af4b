// Phoneme markup: the pronunciation a phoneme tag gives for its word, in one
// of four alphabets (x-sapi, ipa, x-sampa, x-ntsampa), parsed into the
// build's phone codes and written as phoneme spans for the normaliser.
#pragma once
#include <cstdint>

// Chooses the span writer by `alphabet` (case-insensitively) and runs it over
// `ph` for the enclosed `word`, with the language attribute `lang` (texts; at
// most 511 bytes each from the tag handler). 1 with `out` filled (spans, the
// word itself after a refusal, or nothing); -1 only when a writer fails.
int32_t PhonemeAlphabet_Convert(const char* word, char* out, int32_t outSize, const char* ph, const char* alphabet,
                                const char* lang);
