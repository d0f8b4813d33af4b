// Small text routines of the money, measure and fraction readers: the next
// word after a quantity, the in-band marker pairs between words, and the
// value of an amount's integer part.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/kx_limits.h"
#include "normalise/norm_text.h"

// The marker pairs 0x9D 0x8D, 0x9D 0x8F and 0x8D 0x8F that the markup pass
// leaves between words.
inline bool QText_IsMarkerPair(const char* p) {
  const auto a = static_cast<unsigned char>(p[0]);
  if (a != 0x9D && a != 0x8D) return false;
  const auto b = static_cast<unsigned char>(p[1]);
  return (a == 0x9D && (b == 0x8D || b == 0x8F)) || (a == 0x8D && b == 0x8F);
}

// Past blanks, tabs and line ends, then past marker pairs (and the blanks
// after each).
inline const char* QText_SkipToWord(const char* p) {
  while (NormChar_IsBlank(*p) != 0) ++p;
  while (QText_IsMarkerPair(p)) {
    p += 2;
    while (NormChar_IsBlank(*p) != 0) ++p;
  }
  return p;
}

// The next word of `text` into `word`: blanks and marker pairs skipped, the
// word running to the end, a blank or a marker pair, cut to its first 29
// bytes. Returns the text after the whole word.
inline const char* QText_NextWord(const char* text, char (&word)[kWordKeyBytes]) {
  const char* p = QText_SkipToWord(text != nullptr ? text : "");
  int32_t n = 0;
  while (p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && !QText_IsMarkerPair(p + n)) ++n;
  const int32_t kept = n < kMaxNextWord ? n : kMaxNextWord;
  std::memcpy(word, p, static_cast<size_t>(kept));
  word[kept] = '\0';
  return p + n;
}

// The value of the integer part of an amount or number: the digits before
// its first '.' read as a decimal number (other characters dropped; no
// digits read 0). Saturates far above any value the readers compare with.
inline int64_t QText_IntegerValue(const char* number) {
  constexpr int64_t kCap = INT64_C(1000000000000000000);
  int64_t value = 0;
  for (const char* p = number != nullptr ? number : ""; *p != '\0' && *p != '.'; ++p) {
    if (*p < '0' || *p > '9') continue;
    value = value >= kCap / 10 ? kCap : value * 10 + (*p - '0');
  }
  return value;
}

inline bool QText_HasDot(const char* number) { return number != nullptr && std::strchr(number, '.') != nullptr; }
