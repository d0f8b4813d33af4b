#include "normalise/say_as_span.h"

#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/language_codes.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_pattern.h"
#include "normalise/number_speller.h"
#include "normalise/url_segment.h"

namespace {

inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// The first end mark at or after `text`, any case; null when none.
const char* FindSpanEnd(const char* text, const char* mark, int32_t markLength) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == mark[0] && Str_CaseCompareN(p, mark, markLength) == 0) return p;
  }
  return nullptr;
}

// A field after the head: at most kMaxSayAsField characters before `stop`
// or the closing `mark`, which is stepped over when present. Returns the
// position after the field.
const char* ReadField(const char* at, const char* stop, char mark, char (&field)[kMaxSayAsField + 1]) {
  int32_t n = 0;
  while (at < stop && *at != mark && n < kMaxSayAsField) field[n++] = *at++;
  field[n] = '\0';
  if (at < stop && *at == mark) ++at;
  return at;
}

// The leading digits of a pause field as a time in milliseconds; no digits
// read 0, and a value past the longest pause is held there.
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

int32_t SayAsSpan_Read(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                       std::span<const SayAsSpanType> types, const SayAsSpanLayout& layout, char* content,
                       SayAsSpanRead* read) {
  if (context == nullptr || context->tokens == nullptr || text == nullptr || text[0] != '<' || content == nullptr ||
      read == nullptr || layout.end == nullptr || layout.end[0] == '\0')
    return -1;
  const int32_t endLength = Length(layout.end);
  const SayAsSpanType* type = nullptr;
  for (const SayAsSpanType& row : types) {
    if (Str_CaseCompareN(text, row.head, Length(row.head)) == 0) {
      type = &row;
      break;
    }
  }
  if (type == nullptr) return -1;
  const char* end = FindSpanEnd(text, layout.end, endLength);
  if (end == nullptr) return -1;

  const char* at = text + Length(type->head);
  int32_t pause = kNormPauseNone;
  int32_t language = Language_Code();
  char field[kMaxSayAsField + 1];
  if (at < end && *at == layout.pauseMark) {
    at = ReadField(at + 1, end, layout.pauseMark, field);
    pause = PauseValue(field);
    language = -1;  // a pause span names no language: 255 on the tokens
  } else if (at < end && *at == layout.languageMark) {
    at = ReadField(at + 1, end, layout.languageMark, field);
    language = LanguageCode_Find(field);
  }
  if (at > end) return -1;  // the end mark lies inside the head
  const auto contentLength = static_cast<int32_t>(end - at);
  // The converters write far shorter spans; a longer one is read as text.
  if (contentLength > kMaxWordLine) return -1;
  const auto headLength = static_cast<int32_t>(at - text);
  read->firstToken = context->tokens->count;
  read->language = language;
  // Nothing to say: the span goes without a token.
  if (contentLength == 0) return headLength + endLength;

  std::memcpy(content, at, static_cast<size_t>(contentLength));
  content[contentLength] = '\0';

  const int32_t noted = context->tokens->count;
  const int32_t taken = type->read(context, match, content, offset + headLength);
  if (taken == 0) return 0;
  if (taken < 0) {
    context->tokens->count = noted;  // a refusal leaves no token
    return -1;
  }
  for (int32_t i = noted; i < context->tokens->count && i < kMaxSpanTokens; ++i) {
    NormToken& t = context->tokens->tokens[i];
    t.languageCode = static_cast<uint8_t>(language);
    if (t.breakCode == kBreakCodeComma) t.pauseTime = pause;
  }
  return headLength + taken + endLength;
}

int32_t SayAsSpan_Digits(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (context == nullptr || context->scratch == nullptr || content == nullptr) return 0;
  char* line = context->scratch->rule[1];
  line[0] = '\0';
  if (NumberSpeller_Digits(line, content, nullptr) == 0) return 0;
  const int32_t length = Length(content);
  return NormTokens_Add(context, line, offset, offset + length, kTokenDigitsOrCharacters) == 0 ? 0 : length;
}

int32_t SayAsSpan_Net(NormContext* context, PatternMatch* match, const char* content, int32_t offset) {
  if (context == nullptr || context->scratch == nullptr || content == nullptr) return 0;
  const int32_t length = Length(content);
  if (match != nullptr) {
    match->start = offset;
    match->end = offset + length;
  }
  char* segment = context->scratch->rule[3];
  const char* at = content;
  char before = '\0';
  while (*at != '\0') {
    char separator = '\0';
    int32_t allDigits = 0;
    const int32_t taken = UrlSegment_Next(segment, kWordLineBytes, at, &separator, &allDigits);
    if (taken <= 0) break;
    at += taken;
    const int32_t topLevel = before == '.' && (separator == '\0' || separator == '/' || separator == ':') ? 1 : 0;
    if (UrlSegment_Speak(context, offset, length, segment, separator, topLevel) == 0) return 0;
    before = separator;
  }
  return length;
}
