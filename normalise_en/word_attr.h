// How a number is to be read, decided before a recogniser hands it to the
// speller: the context rules of ReadingMode_Decide and the one-line setters
// of a number's word attributes (WordAttr, normalise/number_speller.h).
//
// The context words are the texts of the table's last token (w1, the word
// just before the number) and of the token before it (w2), empty when the
// table holds fewer tokens.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// Readings of WordAttr::reading.
inline constexpr uint8_t kWordAttrOrdinal = 1;
inline constexpr uint8_t kWordAttrNumber = 2;
inline constexpr uint8_t kWordAttrDigits = 4;

// Number modes of ReadingMode_Decide: in, the caller reads ordinals; out,
// the number is read digit by digit.
inline constexpr int32_t kNumberModeOrdinal = 2;
inline constexpr int32_t kNumberModeDigits = 3;

// Clears the attribute and fills it from the number text `number`, the text
// after it (`after`, empty for the say-as readers) and the context words;
// *numberMode becomes kNumberModeDigits for a number read digit by digit
// (ISBN numbers, P.O. Box and PostBus numbers, aircraft models, x.0 version
// numbers except after "Web") and is otherwise left as it was. The year code
// becomes never-a-year after a leading '-' (unless the number follows "mid"
// with no gap: `start` is its offset in the span), after the arithmetic
// words, or when neverYear is 1. The result is the speller style: 2 for
// "1st" after the chosen name (the speller reads it as style 0), else 0.
int32_t ReadingMode_Decide(const NormContext* context, const char* number, const char* after, WordAttr* attr,
                           int32_t* numberMode, int32_t start, int32_t neverYear);

// The setters write the fields named and return 0.
// A time's numbers: the number reading.
int32_t WordAttr_SetTimeReading(const NormContext* context, WordAttr* attr);
// A number before a unit: the number reading, never a year.
int32_t WordAttr_SetMeasureReading(const NormContext* context, WordAttr* attr);
// An amount of money: singular when the integer value of `digits` (its
// leading digits, 0 for none) is below 2, else plural; the number reading;
// never a year.
int32_t WordAttr_SetMoneyNumber(const NormContext* context, const char* digits, WordAttr* attr);
// A fraction's numerator: singular below 2, else plural; the number reading.
int32_t WordAttr_SetFractionNumber(const NormContext* context, const char* numerator, WordAttr* attr);
// A fraction's denominator: singular after a singular numerator, else
// plural; the ordinal reading.
int32_t WordAttr_SetDenominatorNumber(const NormContext* context, const WordAttr* numerator, WordAttr* denominator);
// The numbers of a dimension: never a year.
int32_t WordAttr_MarkNotYearDimension(const NormContext* context, WordAttr* attr);
// A number glued to a word: reading digit by digit when the number text
// begins with '0'; the year code of a year context when the last token reads
// "mid". Other fields are left as they are.
int32_t WordAttr_SetForWord(const NormContext* context, const char* number, WordAttr* attr);
