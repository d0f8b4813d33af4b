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
#include "normalise_fr/say_as_span_cfr.h"
#include "normalise_fr/time_cfr.h"

namespace {

constexpr char kLanguageFieldMark = 0x0E;
constexpr char kSpanHeadPhoneme[] = "<say-as type=phoneme>";
constexpr int32_t kSpanEndLength = static_cast<int32_t>(sizeof kSpanEnd - 1);

constexpr unsigned char kWordEnd = 0xFF;
constexpr unsigned char kLastFrenchPhone = 105;
constexpr unsigned char kFirstSentenceMark = 202;
constexpr unsigned char kLastSentenceMark = 205;
constexpr char kSentenceMarkText[] = ".?!,";

struct SpanType {
  const char* head;
  int32_t (*read)(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
};

// The French readings; the other span types are refused until they are read.
constexpr SpanType kSpanTypes[] = {
    {kSpanHeadPhoneme, SayAsSpan_Phoneme_Cfr},
    {kSpanHeadDuration, SayAsSpan_Duration_Cfr},
    {kSpanHeadTime, SayAsSpan_Time_Cfr},
    {kSpanHeadTelephone, SayAsSpan_Telephone_Cfr},
};

inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

const char* FindSpanEnd(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (*p == '<' && Str_CaseCompareN(p, kSpanEnd, kSpanEndLength) == 0) return p;
  return nullptr;
}

const char* ReadField(const char* at, const char* stop, char mark, char (&field)[kMaxSayAsField + 1]) {
  int32_t n = 0;
  while (at < stop && *at != mark && n < kMaxSayAsField) field[n++] = *at++;
  field[n] = '\0';
  if (at < stop && *at == mark) ++at;
  return at;
}

int32_t PauseValue(const char* field) {
  const char* p = field;
  while (*p == ' ') ++p;
  int32_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > kMaxPause) value = kMaxPause;
  }
  return value;
}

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
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr ||
      text[0] != '<')
    return -1;
  const SpanType* type = nullptr;
  for (const SpanType& row : kSpanTypes)
    if (Str_CaseCompareN(text, row.head, Length(row.head)) == 0) {
      type = &row;
      break;
    }
  if (type == nullptr) return -1;
  const char* end = FindSpanEnd(text);
  if (end == nullptr) return -1;

  const char* at = text + Length(type->head);
  int32_t pause = kNormPauseNone;
  int32_t language = Language_Code();
  char field[kMaxSayAsField + 1];
  if (at < end && *at == kSpanPauseMark) {
    at = ReadField(at + 1, end, kSpanPauseMark, field);
    pause = PauseValue(field);
    language = -1;  // a pause span names no language: 255, as in every build
  } else if (at < end && *at == kLanguageFieldMark) {
    at = ReadField(at + 1, end, kLanguageFieldMark, field);
    language = LanguageCode_Find(field);
  }
  if (at > end) return -1;
  const auto contentLength = static_cast<int32_t>(end - at);
  if (contentLength > kMaxWordLine) return -1;
  const auto headLength = static_cast<int32_t>(at - text);
  if (contentLength == 0) return headLength + kSpanEndLength;

  char* content = context->scratch->rule[0];
  std::memcpy(content, at, static_cast<size_t>(contentLength));
  content[contentLength] = '\0';

  const int32_t noted = context->tokens->count;
  const int32_t read = type->read(context, match, content, offset + headLength);
  if (read == 0) return 0;
  if (read < 0) {
    context->tokens->count = noted;  // a refusal leaves no token
    return -1;
  }
  for (int32_t i = noted; i < context->tokens->count && i < kMaxSpanTokens; ++i) {
    NormToken& t = context->tokens->tokens[i];
    t.languageCode = static_cast<uint8_t>(language);
    if (t.breakCode == kBreakCodeComma) t.pauseTime = pause;
  }
  return headLength + read + kSpanEndLength;
}
