// The English number words and the reader of one group of up to three
// digits, which the number speller and the year-pair reading share.
//
// Words are written into word lines as the speller mark 0x90, the word and
// a blank; "and" carries no mark. A tens word followed by a non-zero units
// digit loses its blanks so that the units word joins it into one token.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// The byte before every word taken from a word table.
inline constexpr unsigned char kNumberWordMark = 0x90;

// "zero" to "nineteen", then the rows of TensWordList.
inline constexpr int32_t kNumberWordCount = 37;
extern const char* const NumberWordList[kNumberWordCount];
// "twenty" to "ninety", then "one hundred" to "nine hundred".
inline constexpr int32_t kTensWordCount = 17;
extern const char* const TensWordList[kTensWordCount];

// Appends the words of a group of one to three digits to the line held in
// lineSize bytes: "d hundred" for the hundreds digit, " and " when the rest
// of the group is not zero, then the tens and units words ("zero" digits say
// nothing, so "000" appends nothing). `style` chooses the table set; this
// build has one, which every value selects. 1; 0 with the line unchanged when
// the words would not fit or the digits are not 1-3 digits.
int32_t NumberSpeller_Group(char* line, int32_t lineSize, const char* digits, int32_t style);

// The letters right after a number glued to a word: 1 when they are no
// ordinal suffix ("st", "nd", "rd", "th" not followed by another letter), 0
// when they are one, when '.' and a digit follow (the number goes on), or
// when the last token is a month word.
int32_t Ordinal_IsNotSuffix(const NormContext* context, const char* after);
