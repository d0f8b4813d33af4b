// French units of measure: the unit records read after a number, the short
// list tried when a unit is not among them, the pattern lists the French
// readers share, and the helpers that write a unit's name with the gender
// of its number.
//
// Unit records are found by key case-sensitively (NormList_FindUnit, mode
// 'S'); the long list is sorted by key in byte order because from 50
// entries the search halves. The fourth text of a record is "F" for a
// feminine unit. Names are Latin-1.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/number_speller.h"

inline constexpr int32_t kUnitListCountCfr = 284;
extern const UnitEntry UnitList_Cfr[kUnitListCountCfr];

inline constexpr int32_t kShortUnitListCountCfr = 31;
extern const UnitEntry ShortUnitList_Cfr[kShortUnitListCountCfr];

// Items of the pattern matcher. Units (measure mode): the spellings of
// several parts first, then the pieces a unit is built from.
inline constexpr int32_t kUnitPatternCountCfr = 14;
extern const char* const UnitPatternList_Cfr[kUnitPatternCountCfr];
// A unit of the short list: letters, with '.' and '/' (measure mode).
inline constexpr int32_t kShortUnitPatternCountCfr = 3;
extern const char* const ShortUnitPatternList_Cfr[kShortUnitPatternCountCfr];
// Scale abbreviations after an amount (abbreviation mode).
inline constexpr int32_t kMeasureScaleAbbrevCountCfr = 4;
extern const char* const MeasureScaleAbbrevList_Cfr[kMeasureScaleAbbrevCountCfr];
// A word with its apostrophes and hyphens (word mode), or the word after a
// unit (measure mode).
inline constexpr int32_t kWordJoinPatternCountCfr = 8;
extern const char* const WordJoinPatternList_Cfr[kWordJoinPatternCountCfr];

// Gender byte (WordAttr::kind) of a number that counts a masculine unit;
// feminine is kFrGenderFeminine (normalise_fr/number_speller_cfr.h).
inline constexpr uint8_t kFrGenderMasculine = 4;

// Appends the name of UnitList_Cfr[unitIndex] and a blank to `words`
// (kWordLineBytes): the plural when `number` holds ',' or '.' or its value
// (group blanks removed) is not 1. "m" after a token beginning "heure"
// reads "minute(s)"; "s" after a token beginning "minute", or exactly
// "mètre(s)" (which becomes "minute(s)"), reads "seconde(s)". 1; 0 with
// `words` unchanged when it would not fit or the index is out of range.
int32_t Measure_PrimeUnitWord_Cfr(char* words, const char* number, int32_t unitIndex, const WordAttr* attr,
                                  NormContext* context);

// "par" and the singular name of the unit `unit` (a UnitList_Cfr key), or
// "par millions" for the text "millions": 1, 0 when `words` would overflow;
// -1 with nothing appended for any other text.
int32_t Measure_AppendPerUnit_Cfr(char* words, const char* unit, const char* number, const WordAttr* attr,
                                  NormContext* context);

// The joining word of a range is left as the reader wrote it.
void NormHook_RangeJoiner_Cfr(char* words, NormContext* context);

// Appends the name of ShortUnitList_Cfr[index] (singular for the number
// "1") and a blank. When the key ends with '.' and the first non-blank
// character of `after` is a capital, *sentenceEnd is set to 1 (the dot then
// ends the sentence and is not consumed), else 0. 1; 0 on overflow or a bad
// index.
int32_t FrMeasure_AppendShortUnitWord(char* words, const char* number, int32_t index, int32_t reserved,
                                      const char* after, NormContext* context, int32_t* sentenceEnd);

// The gender byte of `attr` from UnitList_Cfr[unitIndex]: feminine for
// fourth text "F", else masculine. Nothing for an index out of range.
void FrMeasure_SetUnitGender(WordAttr* attr, int32_t reserved, int32_t unitIndex, int32_t reserved2);
