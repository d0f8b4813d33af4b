// The French number speller: cardinals and ordinals in Canadian French words
// ("soixante dix", "quatre vingts", "vingt et un", "mille", "premier",
// "deuxième"), the splitter of a numeric expression into digit groups, the
// validator of French-formatted numbers and roman values.
//
// Every word is written as the byte 0x90, the word and one blank. Words of a
// multi-word number are blank-separated, never hyphenated. Text is Latin-1.
// Appends go straight into the caller's line and are undone on overflow, so
// a refused call leaves the line as it was and needs no work buffer.
#pragma once
#include <cstdint>

#include "normalise/number_speller.h"

// Gender byte (WordAttr::kind) of a feminine counted noun.
inline constexpr uint8_t kFrGenderFeminine = 2;
// Reading kind of a fraction denominator (a lone 2 reads "demi").
inline constexpr int32_t kFrOrdinalKindDenominator = 8;
// Most integer digits read as a number; longer runs are read digit by digit.
inline constexpr int32_t kFrMaxNumberDigits = 15;

// Appends the cardinal reading of `digits` (group separators ignored in the
// integer part, ',' the decimal comma) to `line` (kWordLineBytes). `row` 0
// is the only scale-name set; `mode` 1 reads leading zeros as "zéro";
// `ordinalSuffix`, when given, turns each scale word into its ordinal stem
// followed by the suffix. 1, or 0 with `line` unchanged when it would pass
// kMaxWordLine bytes.
int32_t NumberSpeller_Cardinal_Cfr(char* line, const char* digits, int32_t row, const WordAttr* attr, int32_t mode,
                                   const char* ordinalSuffix);

// Appends the ordinal reading of `digits`; `suffix` is what followed the
// digits in the source ("er", "re", "ème", ... or null), `kind` the caller's
// reading kind. 1, or 0 with `line` unchanged on overflow.
int32_t NumberSpeller_Ordinal_Cfr(char* line, const char* digits, const char* suffix, int32_t reserved,
                                  const WordAttr* attr, int32_t mode, int32_t kind);

// Same contract as NumberGroups_Split (normalise/number_speller.h), which in
// this build forwards here; `mode` is the caller's TokenClass.
int32_t NumberGroups_Split_Cfr(const char* text, char (*groups)[kWordLineBytes], int32_t groupLimit, int32_t mode,
                               char* separator, int32_t* groupCount, char* joiner, char* joinerWord,
                               int32_t joinerWordSize, int32_t* joinerSeen);

// 1 for a French-formatted number: groups of three digits separated by blank
// or '.', then optionally ',' and a non-empty run of digits; else 0.
int32_t Number_IsGroupedThousands_Cfr(const char* text, int32_t mode, int32_t extra);

// Value of the roman numeral in the `length` bytes at `letters`, 0 when empty,
// invalid or worth 4000 or more.
int32_t Roman_Value_Cfr(const char* letters, int32_t length);

// ---- Word tables (number_words_cfr.cpp) ----------------------------------------
struct FrScaleName {
  char name[30];
  int16_t digits;
};
inline constexpr int32_t kFrScaleCount = 6;  // five scales and a closing record
extern const char* const kFrUnitWords[20];
extern const char* const kFrTeenWords[10];
extern const char* const kFrTensNormal[17];     // tens 2-9 at 0-7, hundreds 1-9 at 8-16
extern const char* const kFrTensCombining[17];  // the same, combining forms
extern const FrScaleName kFrScaleSingular[kFrScaleCount];
extern const FrScaleName kFrScalePlural[kFrScaleCount];
extern const char* const kFrUnitStems[20];
extern const char* const kFrTensStems[8];
extern const char* const kFrHundredStems[9];
extern const char* const kFrScaleStems[kFrScaleCount - 1];
extern const char* const kFrRangeJoiners[3];
