// The phoneme span read aloud: one token that carries its word and the
// phone codes the markup gave for it. A build with a phone set of its own
// replaces this file.
#include <cstring>

#include "core/kx_limits.h"
#include "normalise/norm_context.h"
#include "normalise/norm_text.h"
#include "normalise_en/say_as_span_internal.h"

namespace {

constexpr unsigned char kWordEnd = 0xFF;
// The highest phone code; 106 is the parsers' word break, kept so that a
// phoneme string of several words stays one word with a cut at each break.
constexpr unsigned char kLastPhoneCode = 106;
// Sentence marks the parsers leave after the last phone.
constexpr unsigned char kFirstSentenceMark = 202;
constexpr unsigned char kLastSentenceMark = 205;
constexpr char kSentenceMarkText[] = ".?!,";

}  // namespace

int32_t SayAsSpan_Phoneme(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  const auto length = static_cast<int32_t>(std::strlen(content));
  const auto* bytes = reinterpret_cast<const unsigned char*>(content);
  int32_t w = 0;
  while (w < length && w < kMaxSayAsPhonemeWord && bytes[w] != kWordEnd) ++w;
  bool tooLong = false;
  if (w >= length || bytes[w] != kWordEnd) {
    if (w != kMaxSayAsPhonemeWord || w >= length || bytes[w] != kWordEnd) return length;  // no phones: nothing said
    tooLong = true;
  }

  char word[kWordKeyBytes] = "";
  if (!tooLong && w > 0 && w < kWordKeyBytes) {
    std::memcpy(word, content, static_cast<size_t>(w));
    word[w] = '\0';
    NormStr_Trim(word);
  }
  if (word[0] == '\0') std::strcpy(word, "null");

  const unsigned char* phones = bytes + w + 1;
  int32_t taken = length - (w + 1);
  if (taken > kMaxSayAsPhoneBytes) taken = kMaxSayAsPhoneBytes;
  uint8_t kept[kMaxSayAsPhoneBytes + 1];
  int32_t n = 0;
  for (int32_t i = 0; i < taken; ++i) {
    const unsigned char b = phones[i];
    if (b >= 1 && b <= kLastPhoneCode) {
      kept[n++] = b;
    } else if (b >= kFirstSentenceMark && b <= kLastSentenceMark) {
      const size_t used = std::strlen(word);
      if (i == taken - 1 && used <= static_cast<size_t>(kMaxTokenText - 1)) {
        word[used] = kSentenceMarkText[b - kFirstSentenceMark];
        word[used + 1] = '\0';
      }
    } else {
      return -1;
    }
  }
  kept[n] = 0;
  if (NormTokens_AddPhonemeWord(context, word, kept, offset, offset + length, kTokenUserDictOrPhoneme) == 0) return 0;
  return length;
}
