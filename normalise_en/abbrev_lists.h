// The word lists of the English abbreviation reader: short forms with and
// without a final period, era forms, forms of several words, titles, and the
// abbreviations that stand before a number.
//
// Lists of 50 rows or more are searched by halving (normalise/norm_lists.h):
// a list searched exactly ('S') is in byte order, a list searched without
// regard to case ('I') in the engine's folded order. An expansion equal to
// its key hands the word on unchanged.
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

// Before a number ("No. 5", "p 12", "Vol 3"); 'I'.
inline constexpr int32_t kContextAbbrevCount = 26;
extern const AbbrevEntry ContextAbbrevList[kContextAbbrevCount];
// Written with one final period; 'S'.
inline constexpr int32_t kPeriodAbbrevCount = 82;
extern const AbbrevEntry PeriodAbbrevList[kPeriodAbbrevCount];
// Era forms and a few dotted words; 'I'.
inline constexpr int32_t kEraAbbrevCount = 20;
extern const AbbrevEntry EraAbbrevList[kEraAbbrevCount];
// Without a final period, in the case written; 'S'.
inline constexpr int32_t kWordAbbrevCount = 169;
extern const AbbrevEntry WordAbbrevList[kWordAbbrevCount];
// In any case; 'I'.
inline constexpr int32_t kCaseFreeAbbrevCount = 123;
extern const AbbrevEntry CaseFreeAbbrevList[kCaseFreeAbbrevCount];
// Forms of several words: 'S' and 'I'.
inline constexpr int32_t kMultiWordAbbrevCount = 2;
extern const AbbrevEntry MultiWordAbbrevList[kMultiWordAbbrevCount];
inline constexpr int32_t kMultiWordAbbrevFreeCount = 2;
extern const AbbrevEntry MultiWordAbbrevFreeList[kMultiWordAbbrevFreeCount];
// Titles (the reading is the singular text): without a period 'S', in small
// letters 'I', with a final period 'S'.
inline constexpr int32_t kTitleAbbrevCount = 50;
extern const UnitEntry TitleAbbrevList[kTitleAbbrevCount];
inline constexpr int32_t kTitleAbbrevLowerCount = 40;
extern const UnitEntry TitleAbbrevLowerList[kTitleAbbrevLowerCount];
inline constexpr int32_t kTitleAbbrevPeriodCount = 11;
extern const UnitEntry TitleAbbrevPeriodList[kTitleAbbrevPeriodCount];

// The reader's own pattern list (the word shapes are SpecialTokenPattern,
// normalise_en/token_pattern_list.h; numbers and letter words the lists of
// normalise_en/quantity_lists.h).
inline constexpr int32_t kAbbrevRomanPatternCount = 1;
extern const char* const AbbrevRomanPatterns[kAbbrevRomanPatternCount];
