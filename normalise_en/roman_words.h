// The word tables of the roman-numeral readers (roman_words.cpp).
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

// The seven roman capitals with their values, smallest first.
struct RomanLetter {
  char letter[kWordKeyBytes];
  int16_t value;
};
inline constexpr int32_t kRomanLetterCount = 7;
extern const RomanLetter RomanLetterTable[kRomanLetterCount];

// Words after which a numeral is a cardinal (chapter XIV), any case.
inline constexpr int32_t kRomanContextNounCount = 16;
extern const char* const RomanContextNouns[kRomanContextNounCount];
