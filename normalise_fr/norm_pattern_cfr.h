// The French pattern matcher: the same lists, classes and record as the
// shared matcher (normalise/norm_pattern.h), with the French number
// punctuation (decimal ',', thousands ' ' and '.') and the French separator
// rules of each mode.
//
// Classes: "##NUM##" (digits, at most 29 a run; a run of 29 ends the match),
// "##ROMAN##" (C D I L M V X), "##SYM##" (symbol characters, folded to
// ASCII), "##ALPHA##" (letters, Latin-1 included, copied as they are); any
// other item is a literal compared without regard to case. Modes:
//   2, 7   numbers: a literal other than a dash before a digit is refused at
//          the start; ',' only between a non-letter and a digit; a blank
//          only as a thousands separator (at most three digits before it,
//          exactly three after) or before a dash ('x' in mode 2) of a range;
//   3      times and dates: blanks at the start or after a symbol are
//          stepped over and given back at the end;
//   13     units: exponents '2' '3' 0xB2 0xB3 and '/' only after text;
//   14     '/' only after text;
//   15     stops once more than 29 bytes are matched;
//   16     dimensions: nothing but a dash at the start;
//   18     telephone numbers: '+' at the start (or in place of a lone '(');
//          '-' and the en dash only after text;
//   20     blank and '.' literals stepped over, not copied.
// Every other literal ending in a letter needs a non-letter after it. Modes
// 2, 3 and 4 give back trailing non-digits unless they are an end item of
// the mode; the other modes give back trailing white space.
#pragma once
#include <cstdint>

#include "normalise/norm_pattern.h"

// The French end items of the number, date and time modes.
inline constexpr int32_t kFrPatternEndCountNumber = 8;
inline constexpr int32_t kFrPatternEndCountDate = 8;
inline constexpr int32_t kFrPatternEndCountTime = 6;
extern const char* const FrPatternEndNumber[kFrPatternEndCountNumber];
extern const char* const FrPatternEndDate[kFrPatternEndCountDate];
extern const char* const FrPatternEndTime[kFrPatternEndCountTime];

// Matches a run of the list's items at the start of `text` in `mode`: the
// record's text receives the collected bytes (at most 2,899), start =
// offset, end = offset + the result; the result is the bytes consumed, 0
// (empty text) when nothing matched or the record is null.
int32_t NormPattern_Match_Cfr(PatternMatch* match, const char* text, int32_t offset, const char* const* list,
                              int32_t count, int32_t mode);
