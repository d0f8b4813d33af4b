// Character and word-shape tests that recognisers of both languages use.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_text.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

}  // namespace

int32_t NormChar_IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0 ? 1 : 0; }

int32_t NormChar_IsMathSign(char c) { return (c == '*' || c == '+' || c == '-' || c == '=') ? 1 : 0; }

int32_t NormChar_IsRightQuote(char c) { return (U(c) == 0x92 || U(c) == 0x94) ? 1 : 0; }

int32_t NormStr_IsShortNumber(const char* text) {
  if (text == nullptr) return 0;
  // Five bytes are enough to tell four characters from more: "1234" gives 4 and goes on to the
  // digit test, "12345" gives 5 and fails. An empty text fails at n >= 1.
  const size_t n = strnlen(text, 5);
  return (n >= 1 && n <= 4 && NormStr_IsAllDigits(text) != 0) ? 1 : 0;
}

int32_t NormStr_IsAllLower(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    // The class must have the small-letter bit, so one capital anywhere fails the whole text.
    if ((Char_ClassU(U(*p)) & kCharSmall) == 0) return 0;
  }
  return 1;
}
