// French fractions and arithmetic expressions: the pattern lists, the
// operator words, the fraction characters and the number attributes that
// the fraction and expression readers (and the say-as fraction reader)
// share.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/number_speller.h"

inline constexpr int32_t kFractionPatternCountCfr = 2;
extern const char* const FractionPatternList_Cfr[kFractionPatternCountCfr];
inline constexpr int32_t kDimensionPatternCountCfr = 15;
extern const char* const DimensionPatternList_Cfr[kDimensionPatternCountCfr];
// Operator keys and their words, in key order for the search.
inline constexpr int32_t kMathOperatorCountCfr = 12;
inline constexpr int32_t kMathOperatorMinusCfr = 2;  // index of "-"
extern const AbbrevEntry MathOperatorList_Cfr[kMathOperatorCountCfr];

// The fraction text of a fraction character (0xBC "1/4", 0xBD "1/2", 0xBE
// "3/4") into `out` (at least 4 bytes): 1, else 0.
int32_t Fraction_CharToText_Cfr(char c, char* out);
// Appends "demi" (denominator 2), "tiers" (3), "quart" or "quarts" (4, by
// the numerator) and a blank: 1, 0 on overflow; 0 without writing for any
// other denominator.
int32_t Fraction_AppendHalfQuarter_Cfr(char* line, int64_t numerator, int64_t denominator);

// Masculine; singular below 2, else plural. Returns the speller mode 0.
int32_t WordAttr_SetFractionNumber_Cfr(const char* number, WordAttr* attr);
// Nothing for an empty denominator; else masculine, the numerator's
// grammatical number, last byte 1, and third field 1 when the word after
// the fraction is a unit key or a noun (for the tagger) with at most one
// 's'. Returns 0.
int32_t WordAttr_SetDenominatorNumber_Cfr(NormContext* context, const char* denominator, const char* after,
                                          const WordAttr* numerator, WordAttr* attr);

