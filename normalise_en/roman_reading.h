// Whether a word is a roman numeral in its context, and how it is read.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// The word (writable; a cut "'s" or "s" is put back when it is refused) in
// the context of the table's tokens and the text after it; `position` is the
// text at which the caller took the word. 1 when it is read as a numeral:
// its value in decimal digits in `number` (numberSize bytes), the reading
// of `attr` ordinal or number, and `suffix` (suffixSize bytes, at least 3)
// "'s" when the word ended so. 0 otherwise, the word as it was given.
int32_t RomanNumeral_Read(NormContext* context, char* word, const char* after, char* number, int32_t numberSize,
                          WordAttr* attr, char* suffix, int32_t suffixSize, const char* position);
