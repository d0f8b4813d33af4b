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

// ---- Span writers ------------------------------------------------------------
// Each writes phoneme spans: "<say-as type=phoneme>", for the SAMPA language
// forms 0x0E language 0x0E, the word (1-29 bytes as given, "text" when longer,
// nothing when empty), 0xFF, the phone codes, "</say-as>"; the spans and a NUL
// fill `out`. A SAMPA string longer than one chunk gives one span per chunk.
// The phoneme string is trimmed in place. 1 with the spans; -1 with the word
// copied into `out` after a refusal, or with `out` empty when a SAMPA chunk
// gave no codes.
int32_t SayAs_PhonemeSapi(char* ph, const char* word, char* out, int32_t outSize);
int32_t SayAs_PhonemeIpa(char* ph, const char* word, char* out, int32_t outSize);
int32_t SayAs_PhonemeSampa(const char* alphabet, char* ph, const char* word, char* out, int32_t outSize);
int32_t SayAs_PhonemeNtSampaLang(const char* lang, char* ph, const char* word, char* out, int32_t outSize);
int32_t SayAs_PhonemeSampaLang(const char* lang, char* ph, const char* word, char* out, int32_t outSize);

// ---- Parsers -----------------------------------------------------------------
// Phone codes are NUL-terminated bytes; the word break is the build's "#"
// code and the syllable break its "-" code.
//
// ipa: ';'-separated decimal code points into `out` (room for the build's
// ipa bound plus the NUL), at most `limit` codes. 1 or 0.
int32_t PhonemeInput_ParseIpa(uint8_t* out, const char* ph, int32_t limit);
// x-sapi: space-separated phone names, written at span + *position; never
// more than `limit` codes (the span holds *position + limit + 1 bytes). 1 with
// the position advanced past the codes, or 0.
int32_t PhonemeInput_ParseSapi(uint8_t* span, const char* ph, int32_t limit, int32_t* position);
// SAMPA family, one chunk into `out` (kSampaChunkBytes): the bytes of `ph`
// read for it (a long string is cut after a blank or '|' once the chunk
// reaches the build's chunk bound), 0 on failure. `limit` is not read. Mode:
// 0 x-sampa, 1 x-ntsampa, 2 x-tasampa.
inline constexpr int32_t kSampaChunkBytes = 128;
int32_t PhonemeInput_ParseSampa(uint8_t* out, const char* ph, int32_t limit, int32_t mode);
int32_t PhonemeInput_ParseNtSampaLang(uint8_t* out, const char* ph, int32_t limit, const char* lang);
int32_t PhonemeInput_ParseSampaLang(uint8_t* out, const char* ph, int32_t limit, const char* lang);
// 1 when a code of the build's x-sapi vowel placeholders is in the string.
int32_t PhoneStr_HasPlaceholder(const uint8_t* codes);
