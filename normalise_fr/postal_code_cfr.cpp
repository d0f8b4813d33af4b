// Canadian postal-code halves (H2X, 1Y4) and five-digit codes, asked by the
// address converter. The letters D F I O Q U never appear in a Canadian
// code, and W and Z never begin one.
#include <cstring>

#include "normalise_fr/phone_cfr.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline bool Excluded(char letter, const char* set) { return std::strchr(set, Capital(letter)) != nullptr; }

constexpr char kNeverLetters[] = "DFIOQU";
constexpr char kNeverFirstLetters[] = "WZDFIOQU";

}  // namespace

int32_t PostalCode_Classify_Cfr(const char* text, int32_t mode) {
  if (text == nullptr || mode != 1) return 0;
  const size_t n = strnlen(text, 6);
  if (n == 5) {
    for (size_t i = 0; i < n; ++i)
      if (!IsDigit(text[i])) return 0;
    return 1;
  }
  if (n != 3) return 0;
  const char a = text[0], b = text[1], c = text[2];
  if (IsAsciiLetter(a) && IsDigit(b) && IsAsciiLetter(c))
    return !Excluded(a, kNeverFirstLetters) && !Excluded(c, kNeverLetters) ? 1 : 0;
  if (IsDigit(a) && IsAsciiLetter(b) && IsDigit(c)) return !Excluded(b, kNeverLetters) ? 1 : 0;
  return 0;
}
