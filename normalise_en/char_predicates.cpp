/*
 * Answers small yes-or-no questions as 0 or 1, from the bytes at a pointer or from the newest
 * token, and changes nothing. The scan for the next word ends at blanks, punctuation, marker pairs
 * or the closing NUL, so it needs NUL-terminated text.
 */
#include "normalise_en/char_predicates.h"

#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_text.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline uint8_t ClassOf(char c) { return Char_ClassU(U(c)); }

bool IsMarkerPair(const char* p) {
  // The second byte is looked at only when the first one matches, so a pair test at the closing
  // NUL reads nothing beyond it.
  const unsigned char a = U(p[0]);
  if (a == 0x8F) return U(p[1]) == 0x9D;
  return a == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F);
}

bool EndsWord(const char* p) {
  const char c = *p;
  return c == '\0' || NormChar_IsBlank(c) != 0 || (ClassOf(c) & kCharPunct) != 0 || IsMarkerPair(p);
}

}  // namespace

int32_t NormChar_IsCodedMulDiv(const char* text) {
  if (text == nullptr || U(text[0]) != 0x8F || U(text[1]) != 0x9D) return 0;
  return (U(text[2]) == 0x82 || U(text[2]) == 0x83) ? 1 : 0;
}

int32_t NormTokens_LastIsPlusMinus(const NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  const int32_t count = context->tokens->count;
  // The range check comes before the index count - 1 is used.
  if (count < 1 || count > kMaxSpanTokens) return 0;
  const NormToken& last = context->tokens->tokens[count - 1];
  if (last.tokenClass != kTokenSymbolWord) return 0;
  return (std::strcmp(last.text, "plus") == 0 || std::strcmp(last.text, "minus") == 0) ? 1 : 0;
}

int32_t NormStr_NextWordIsCapitalised(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (NormChar_IsBlank(*p) != 0) ++p;
  p += NormStr_SkipMarkers(p);
  int32_t n = 0;
  while (n < kMaxNextWord && !EndsWord(p + n)) ++n;
  if (n == 0) return 0;
  bool anySmall = false;
  for (int32_t i = 0; i < n; ++i) anySmall = anySmall || (ClassOf(p[i]) & kCharSmall) != 0;
  // "NATO" and a lone "A" stop here; "Main" goes on and gives 1, "iPhone" goes on and gives 0.
  if (!anySmall) return 0;  // capitals throughout
  return (ClassOf(p[0]) & kCharCapital) != 0 ? 1 : 0;
}

int32_t NormPred_EqualsOne(int32_t value) { return value == 1 ? 1 : 0; }
