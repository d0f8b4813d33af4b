// Whether a word is a roman numeral in its context, and how it is read; and
// the name tests of the title reader around a single numeral letter.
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
// Rows that name a person (Henry VIII) ask the tagger, when the context has
// one, and the second dictionary.
int32_t RomanNumeral_Read(NormContext* context, char* word, const char* after, char* number, int32_t numberSize,
                          WordAttr* attr, char* suffix, int32_t suffixSize, const char* position);
// 1 when the word, tagged alone, reads as a name (a proper noun, a
// capitalised unknown word, or a word of the second dictionary), else 0.
int32_t Roman_IsNameBefore(NormContext* context, const char* word);
// 1 for the dotted items "F.", "L.", "M." and "S.", and for "I." and "II."
// after the tokens "World" "War"; else 0.
int32_t Roman_IsKnownDottedItem(const char* item, const NormContext* context);
