// What the French number readers ask of the words around a number: whether a
// period ends the sentence, the word after a number and the gender it gives
// the number, and small digit-string tests the date, time and digit-group
// rules share.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// 1 when `afterDot` (the text right after a period) holds at least one blank
// and then a capital letter, so the period ends the sentence; else 0.
int32_t NormStr_NextWordIsCapitalised_Cfr(const char* afterDot);

// Copies the word of `text` after blanks, tabs and line ends, up to a blank,
// tab, line end, 0xA0 or an in-band marker, into `out` (at most 29 bytes and
// a NUL). The bytes from `text` to the end of the word.
int32_t FrNumber_WordAfter(const char* text, char (&out)[kWordKeyBytes]);

// Sets the gender byte of `attr` from the word after the number: "personne"
// and "seconde" (and their plurals) are feminine. Nothing changes when the
// last token ends at `offset` (the number continues an earlier reading).
// The speller mode, 0.
int32_t ReadingMode_Decide_Cfr(NormContext* context, const char* number, const char* after, WordAttr* attr,
                               int32_t mode, int32_t offset);

// The value of a run of at most 9 digits, or -1 for anything else.
int32_t FrNumber_SmallValue(const char* digits, int32_t length);

// 1 for a Latin-1 letter.
int32_t FrChar_IsLetter(char c);
// 1 for a Latin-1 capital letter.
int32_t FrChar_IsCapital(char c);
