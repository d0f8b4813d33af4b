// The phoneme span read aloud in the Scottish build: one token that carries
// its word and the Scottish phone codes the markup gave for it. Every code
// up to the primary-stress mark (which also separates the words of a
// phoneme string) is taken as written; the phone string keeps what fits.
#include <cstring>

#include "core/kx_limits.h"
#include "lang_build.h"
#include "normalise/norm_context.h"
#include "normalise/norm_text.h"
#include "normalise_en/say_as_span_internal.h"

namespace {

constexpr unsigned char kWordEnd = 0xFF;
constexpr unsigned char kLastSpanCode = kPhoneCodePrimaryMark;
// Codes looked at after the word: one phone string with its terminator.
constexpr int32_t kSpanCodes = kPhoneStringBytes;

}  // namespace

int32_t SayAsSpan_Phoneme(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (content == nullptr) return -1;
  const auto length = static_cast<int32_t>(std::strlen(content));
  const auto* bytes = reinterpret_cast<const unsigned char*>(content);
  // The word ends at the first 0xFF; one found no later than the byte after
  // the longest word. Without it the span says nothing.
  int32_t w = 0;
  while (w < length && w <= kMaxSayAsPhonemeWord && bytes[w] != kWordEnd) ++w;
  if (w >= length || w > kMaxSayAsPhonemeWord) return length;

  char word[kWordKeyBytes] = "";
  if (w > 0 && w < kWordKeyBytes) {
    std::memcpy(word, content, static_cast<size_t>(w));
    word[w] = '\0';
    NormStr_Trim(word);
  }
  if (word[0] == '\0') std::strcpy(word, "null");

  int32_t taken = length - (w + 1);
  if (taken > kSpanCodes) taken = kSpanCodes;
  uint8_t phones[kSpanCodes + 1];
  for (int32_t i = 0; i < taken; ++i) {
    const unsigned char b = bytes[w + 1 + i];
    if (b < 1 || b > kLastSpanCode) return -1;
    phones[i] = b;
  }
  phones[taken] = 0;
  if (NormTokens_AddPhonemeWord(context, word, phones, offset, offset + length, kTokenUserDictOrPhoneme) == 0) {
    return 0;
  }
  return length;
}
