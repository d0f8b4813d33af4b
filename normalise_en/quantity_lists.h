// The word and pattern lists of the money, measure, fraction and dimension
// readers (the unit and currency records are in unit_lists.h and
// currency_lists.h). Pattern lists are items of NormPattern_Match, tried in
// order at every position.
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

// The digits of an amount with separators, a range dash and the decade
// endings (mode 2): "##NUM##", ",", ".", "-", "'", " ", "ers", "s", en dash,
// em dash, no-break space.
inline constexpr int32_t kAmountPatternCount = 11;
extern const char* const AmountPatternList[kAmountPatternCount];
// One word of letters, hyphens and full stops (mode 10): a currency code, a
// scale word, "minus"; the word after a pair of numbers joined by '/'
// ("vision" after 20/20).
inline constexpr int32_t kLetterWordPatternCount = 3;
extern const char* const LetterWordPattern[kLetterWordPatternCount];
// A word glued to an amount or a measure (mode 5 or 13).
inline constexpr int32_t kJoinedWordPatternCount = 8;
extern const char* const JoinedWordPattern[kJoinedWordPatternCount];
// A dotted unit or a unit after '/' (mode 13): "cu. in", a letter run, ".",
// "/".
inline constexpr int32_t kPerUnitPatternCount = 4;
extern const char* const PerUnitPattern[kPerUnitPatternCount];
// The number before a unit (mode 2): "##NUM##", ",", ".", "-", " ", en
// dash, em dash, no-break space.
inline constexpr int32_t kMeasureNumberPatternCount = 8;
extern const char* const MeasureNumberPattern[kMeasureNumberPatternCount];
// The word after a compass letter (S., W.) and its '.': letters, digits and
// the marks inside street names.
inline constexpr int32_t kUnitWordPatternCount = 12;
extern const char* const UnitWordPatternList[kUnitWordPatternCount];
// Numbers and '/' of a fraction (mode 8).
inline constexpr int32_t kFractionPatternCount = 2;
extern const char* const FractionPatternList[kFractionPatternCount];
// Numbers and operator signs of an arithmetic expression or a dimension
// (mode 16), the spaced forms beside the bare ones.
inline constexpr int32_t kMathExpressionPatternCount = 41;
extern const char* const MathExpressionPatternList[kMathExpressionPatternCount];

// Operators and their words, in the order the dimension reader looks them
// up (a walk from the first entry: the list is short).
inline constexpr int32_t kMathOperatorCount = 19;
inline constexpr int32_t kMathOperatorMinusIndex = 2;  // "-"
extern const AbbrevEntry MathOperatorList[kMathOperatorCount];

// "MT" Mount and "ST" Saint: a street word after "S." that is no street.
inline constexpr int32_t kMountSaintCount = 2;
extern const AbbrevEntry MountSaintList[kMountSaintCount];

// Words next to "N." that make it newtons, not north.
inline constexpr int32_t kNewtonContextWordCount = 4;
extern const char* const NewtonContextWords[kNewtonContextWordCount];
