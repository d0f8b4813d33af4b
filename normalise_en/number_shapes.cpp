// Dotted numbers (version numbers, dotted addresses): each group in turn,
// "dot" between them.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_text.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_speller_en.h"

namespace {

// Dotted numbers are read in the speller's third style, which this build
// reads with its one table set.
constexpr int32_t kDottedStyle = 2;

}  // namespace

int32_t Number_SpeakDotted(char* out, const char* text, int32_t /*style*/, const WordAttr* attr,
                           const NormContext* /*context*/) {
  if (out == nullptr || text == nullptr) return 0;
  if (std::memchr(out, '\0', static_cast<size_t>(kWordLineBytes)) == nullptr) return 0;
  char words[kWordLineBytes] = "";
  bool onlyDigitsAndDots = true;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!(*p >= '0' && *p <= '9') && *p != '.') onlyDigitsAndDots = false;
  }
  if (!onlyDigitsAndDots) {
    if (NumberSpeller_Digits(words, text, attr) == 0) return 0;
    return NormStr_Append(out, kWordLineBytes, words);
  }
  char group[kWordLineBytes];
  const char* at = text;
  for (;;) {
    const char* dot = std::strchr(at, '.');
    const size_t n = dot != nullptr ? static_cast<size_t>(dot - at) : std::strlen(at);
    if (n >= sizeof group) return 0;
    std::memcpy(group, at, n);
    group[n] = '\0';
    if (n > 0) {
      const int32_t ok = group[0] == '0'
                             ? NumberSpeller_Digits(words, group, attr)
                             : NumberSpeller_Cardinal(words, group, kDottedStyle, attr, 0, kTokenRuleOutput);
      if (ok == 0) return 0;
    }
    if (dot == nullptr) break;
    if (NormWords_Append(words, "dot") == 0) return 0;
    at = dot + 1;
  }
  return NormStr_Append(out, kWordLineBytes, words);
}
