// Say-as spans in the French build. The recogniser cuts a span written by
// the markup pass (head, at most one pause or language field, content,
// "</say-as>") and hands the content to the reading of its type; a type
// without a French reading is refused, so its bytes are read as text.
//
// The phoneme reading keeps the codes of the French phones and the first
// boundary units (1-105); an English phone code (121 and above) refuses the
// span.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "markup/say_as_internal.h"
#include "normalise/language_codes.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"
#include "normalise/say_as_span.h"
#include "normalise_fr/say_as_span_cfr.h"
#include "normalise_fr/time_cfr.h"

namespace {

constexpr char kLanguageFieldMark = 0x0E;
constexpr char kSpanHeadPhoneme[] = "<say-as type=phoneme>";

constexpr unsigned char kWordEnd = 0xFF;
constexpr unsigned char kLastFrenchPhone = 105;
constexpr unsigned char kFirstSentenceMark = 202;
constexpr unsigned char kLastSentenceMark = 205;
constexpr char kSentenceMarkText[] = ".?!,";

// The French readings. The part-of-speech and language spans are never
// written in this build, and a boolean span is refused so its English word
// is not read as French.
constexpr SayAsSpanType kSpanTypes[] = {
    {kSpanHeadAddress, SayAsSpan_Spell_Cfr},     {kSpanHeadCharacters, SayAsSpan_Spell_Cfr},
    {kSpanHeadCurrency, SayAsSpan_Currency_Cfr}, {kSpanHeadDate, SayAsSpan_Date_Cfr},
    {kSpanHeadDuration, SayAsSpan_Duration_Cfr}, {kSpanHeadNet, SayAsSpan_Net},
    {kSpanHeadCardinal, SayAsSpan_Cardinal_Cfr}, {kSpanHeadDigits, SayAsSpan_Digits},
    {kSpanHeadFraction, SayAsSpan_Fraction_Cfr}, {kSpanHeadOrdinal, SayAsSpan_Ordinal_Cfr},
    {kSpanHeadPhoneme, SayAsSpan_Phoneme_Cfr},   {kSpanHeadTelephone, SayAsSpan_Telephone_Cfr},
    {kSpanHeadTime, SayAsSpan_Time_Cfr},
};

}  // namespace

int32_t SayAsSpan_Phoneme_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (context == nullptr || content == nullptr) return -1;
  const auto length = static_cast<int32_t>(strnlen(content, kWordLineBytes));
  const auto* bytes = reinterpret_cast<const unsigned char*>(content);
  int32_t w = 0;
  while (w < length && w < kMaxSayAsPhonemeWord && bytes[w] != kWordEnd) ++w;
  if (w >= length || bytes[w] != kWordEnd) return length;  // no phones: the span says nothing

  char word[kWordKeyBytes] = "";
  if (w > 0 && w < kWordKeyBytes) {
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
    if (b >= 1 && b <= kLastFrenchPhone) {
      kept[n++] = b;
    } else if (b >= kFirstSentenceMark && b <= kLastSentenceMark) {
      const size_t used = std::strlen(word);
      if (i == taken - 1 && used < static_cast<size_t>(kMaxTokenText)) {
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

int32_t NormRule_SayAsSpan(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->scratch == nullptr) return -1;
  SayAsSpanRead read;
  return SayAsSpan_Read(context, match, text, offset, kSpanTypes, {kSpanEnd, kSpanPauseMark, kLanguageFieldMark},
                        context->scratch->rule[0], &read);
}
