// The numbers inside code words: 7-Eleven reads its digit as a cardinal,
// 123rd its number as an ordinal.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_text.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t CodeWord_ReadNumber(char* out, const char* text) {
  // A text with a period is refused before its digits are gathered, so "7.5" gives -1.
  if (out == nullptr || text == nullptr || std::strchr(text, '.') != nullptr) return -1;
  char digits[kWordLineBytes];
  if (NormStr_KeepDigits(digits, sizeof digits, text) <= 0) return -1;
  WordAttr attr{};
  WordAttr_MarkNotYear(&attr);
  return NumberSpeller_Cardinal(out, digits, 0, &attr, 0, kTokenCode);
}

int32_t NumberWords_HundredthOrdinal(char* out, const char* digits) {
  if (out == nullptr || digits == nullptr) return -1;
  // Looking at four bytes is enough to tell a number of one to three digits from a longer one.
  const size_t n = strnlen(digits, 4);
  if (n < 1 || n > 3) return -1;
  for (size_t i = 0; i < n; ++i) {
    if (!IsDigit(digits[i])) return -1;
  }
  const WordAttr attr{};
  return NumberSpeller_Ordinal(out, digits, nullptr, &attr, 0, kTokenCode);
}

int32_t CodeWord_ReadOrdinal(char* out, const char* text) {
  if (out == nullptr || text == nullptr) return -1;
  // The scan goes one digit past the longest number allowed, so a run of five or more gives n = 5
  // and is refused below. For "123rd" n is 3 and the suffix looked up is "rd".
  size_t n = 0;
  while (IsDigit(text[n]) && n < 5) ++n;
  // A leading zero is refused, so "01st" is no ordinal here.
  if (n < 1 || n > 4 || text[0] == '0') return -1;
  if (NormList_FindStringLinearCI(OrdinalSuffixList, text + n, kOrdinalSuffixCount) < 0) return -1;
  // Holds at most four digits and the NUL, because n was limited above.
  char digits[8];
  std::memcpy(digits, text, n);
  digits[n] = '\0';
  if (n <= 3) return NumberWords_HundredthOrdinal(out, digits);
  // Four digits: the ordinal speller keeps them from reading as a year.
  const WordAttr attr{};
  return NumberSpeller_Ordinal(out, digits, nullptr, &attr, 0, kTokenCode);
}
