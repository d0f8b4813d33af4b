// The digit-by-digit reading every build shares; the digit names are the
// build's (NumberWords_AppendDigitName).
#include "normalise/norm_lang_hooks.h"
#include "normalise/number_speller.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t NumberSpeller_Digits(char* out, const char* text, const WordAttr*) {
  if (out == nullptr || text == nullptr) return 0;
  const char* last = nullptr;
  for (const char* p = text; *p != '\0'; ++p) {
    if (IsDigit(*p)) last = p;
  }
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsDigit(*p)) continue;
    if (p != last && NumberSpeller_HookDigitMode() >= 0) continue;
    if (NumberWords_AppendDigitName(out, *p) == 0) return 0;
  }
  return 1;
}
