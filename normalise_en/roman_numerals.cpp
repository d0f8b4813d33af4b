// Roman numerals as written with the seven capitals or as coded characters.
// A numeral counts only in its standard form, so that a word such as "MIX"
// reads as 1009 while "IIII" or "IC" reads as no numeral at all.
#include <cstdio>
#include <cstring>

#include "normalise/norm_pattern.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/roman_words.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

// Values at or above this have no standard form.
constexpr int32_t kRomanLimit = 4000;

int32_t LetterValue(char c) {
  for (const RomanLetter& r : RomanLetterTable) {
    if (r.letter[0] == c) return r.value;
  }
  return 0;
}

// The standard form of 1-3999 (at most 15 letters: MMMDCCCLXXXVIII).
void StandardForm(int32_t value, char (&out)[16]) {
  static constexpr const char* kThousands[] = {"", "M", "MM", "MMM"};
  static constexpr const char* kHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr const char* kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr const char* kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  std::snprintf(out, sizeof out, "%s%s%s%s", kThousands[value / 1000], kHundreds[value / 100 % 10],
                kTens[value / 10 % 10], kUnits[value % 10]);
}

bool IsCodedRoman(const char* p) {
  if (U(p[0]) != 0x8F || U(p[1]) != 0x9D) return false;
  const unsigned char c = U(p[2]) & static_cast<unsigned char>(~0x10u);
  return c >= 0x60 && c <= 0x6F;
}

}  // namespace

int32_t Roman_IsNumeral(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (LetterValue(*p) == 0) return 0;
  }
  return 1;
}

int32_t Roman_Value(const char* text, int32_t n) {
  if (text == nullptr || n < 1 || n > 15) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t v = LetterValue(text[i]);
    if (v == 0) return 0;  // also the NUL of a short text
    const int32_t next = i + 1 < n ? LetterValue(text[i + 1]) : 0;
    total += next > v ? -v : v;
  }
  if (total <= 0 || total >= kRomanLimit) return 0;
  char standard[16];
  StandardForm(total, standard);
  if (static_cast<int32_t>(std::strlen(standard)) != n || std::memcmp(standard, text, static_cast<size_t>(n)) != 0)
    return 0;
  return total;
}

int32_t Roman_ValueChecked(const char* text, int32_t n) { return text == nullptr ? 0 : Roman_Value(text, n); }

int32_t Roman_ToDigits(PatternMatch* match, const char* text, int32_t offset) {
  if (text == nullptr) return 0;
  char letters[kWordKeyBytes] = "";
  int32_t length = 0;
  int32_t consumed = 0;
  while (IsCodedRoman(text + consumed)) {
    if (Roman_AppendCodedChar(letters, sizeof letters, text + consumed, &length) == 0) break;
    consumed += 3;
  }
  if (consumed == 0 || match == nullptr) return consumed;
  const int32_t value = Roman_Value(letters, length);
  if (value > 0) {
    std::snprintf(match->text, sizeof match->text, "%d", static_cast<int>(value));
    match->start = offset;
    match->end = offset + consumed;
  }
  return consumed;
}
