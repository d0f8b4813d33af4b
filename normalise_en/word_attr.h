// The English setters of a number's word attributes (WordAttr,
// normalise/number_speller.h) that the recognisers call before they hand a
// number to the speller.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// Readings of WordAttr::reading.
inline constexpr uint8_t kWordAttrOrdinal = 1;
inline constexpr uint8_t kWordAttrNumber = 2;
inline constexpr uint8_t kWordAttrDigits = 4;

// A number glued to a word: reading digit by digit when the number text
// begins with '0'; the year code of a year context when the last token reads
// "mid". Other fields are left as they are. 0.
int32_t WordAttr_SetForWord(const NormContext* context, const char* number, WordAttr* attr);
