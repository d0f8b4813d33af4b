// Number tests that depend on this build's separators: '.' is the decimal
// point and ',', ' ' and 0xA0 separate thousands.
#include <cstring>

#include "normalise/norm_text.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsThousands(char c) { return c == ',' || c == ' ' || static_cast<unsigned char>(c) == 0xA0; }

// The number test over the first n bytes of text (n < 0: up to the NUL).
int32_t IsNumberWithin(const char* text, int32_t n) {
  if (text == nullptr || text[0] == '\0' || n == 0) return 0;
  bool afterDigit = false;
  for (int32_t i = 0; n < 0 || i < n; ++i) {
    const char c = text[i];
    if (c == '\0') {
      if (n >= 0) return 0;  // a NUL inside the prefix
      break;
    }
    if (IsDigit(c)) {
      afterDigit = true;
      continue;
    }
    if (c != '.' && !IsThousands(c)) return 0;
    // A separator stands alone before a digit, after a digit unless it is a
    // thousands separator standing first.
    if (!afterDigit && !(i == 0 && IsThousands(c))) return 0;
    if ((n >= 0 && i + 1 >= n) || !IsDigit(text[i + 1])) return 0;
    afterDigit = false;
  }
  return 1;
}

}  // namespace

int32_t NormStr_IsNumberWithSeparators(const char* text) { return IsNumberWithin(text, -1); }

int32_t NormStr_IsNumberPrefix(const char* text, int32_t n) {
  if (n < 1) return 0;
  return IsNumberWithin(text, n);
}

int32_t Number_IsGroupedThousands(const char* text) {
  if (text == nullptr || !IsDigit(text[0])) return 0;
  const char* p = text;
  char separator = '\0';
  int32_t group = 0;       // digits of the current group
  int32_t groups = 1;      // groups of the integer part
  int32_t integerDigits = 0;
  for (; *p != '\0' && *p != '.'; ++p) {
    if (IsDigit(*p)) {
      ++group;
      ++integerDigits;
      continue;
    }
    if (!IsThousands(*p)) return 0;
    if (separator != '\0' && *p != separator) return 0;
    // The first group holds 1-3 digits, every later one exactly 3.
    if (groups == 1 ? (group < 1 || group > 3) : group != 3) return 0;
    separator = *p;
    ++groups;
    group = 0;
  }
  if (groups > 1 && group != 3) return 0;
  if (text[0] == '0' && integerDigits > 1) return 0;  // a leading zero
  if (*p == '.') {
    ++p;
    if (!IsDigit(*p)) return 0;
    for (; *p != '\0'; ++p) {
      if (!IsDigit(*p)) return 0;
    }
  }
  return 1;
}

int32_t Number_SplitDecimal(const char* text, char* integerPart, int32_t integerSize, char* fractionPart,
                            int32_t fractionSize) {
  if (integerPart == nullptr || fractionPart == nullptr || integerSize < 1 || fractionSize < 1) return 0;
  integerPart[0] = '\0';
  fractionPart[0] = '\0';
  if (text == nullptr) return 1;
  int32_t ni = 0;
  int32_t nf = 0;
  bool fraction = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (!IsDigit(*p)) continue;
    char* out = fraction ? fractionPart : integerPart;
    int32_t& n = fraction ? nf : ni;
    if (n + 1 >= (fraction ? fractionSize : integerSize)) {
      integerPart[0] = '\0';
      fractionPart[0] = '\0';
      return 0;
    }
    out[n++] = *p;
    out[n] = '\0';
  }
  return 1;
}
