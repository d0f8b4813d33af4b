// French ordinals written with a suffix: "1er", "1re", "2e", "3ème", "10es",
// "2º". The suffix decides the form the speller writes ("premier",
// "première", "deuxième", "dixièmes"); class-7 tokens.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

constexpr unsigned char kOrdinalIndicator = 0xBA;  // º

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSuffixByte(char c) { return FrChar_IsLetter(c) != 0 || static_cast<unsigned char>(c) == kOrdinalIndicator; }

constexpr const char* kSuffixes[] = {"\xe8mes", "\xe8me", "\xe8re", "ers", "res", "er", "re", "es", "e", "\xba"};

}  // namespace

int32_t FrOrdinal_NormaliseSuffix(const char* digits, const char* suffix, char (&spellerSuffix)[kWordKeyBytes]) {
  spellerSuffix[0] = '\0';
  if (digits == nullptr || digits[0] == '\0' || suffix == nullptr) return 0;
  bool listed = false;
  for (const char* s : kSuffixes) listed = listed || std::strcmp(s, suffix) == 0;
  if (!listed) return 0;
  const char* out = suffix;
  if (std::strcmp(suffix, "e") == 0) out = "\xe8me";
  else if (std::strcmp(suffix, "es") == 0) out = "\xe8mes";
  else if (std::strcmp(suffix, "\xba") == 0) out = std::strcmp(digits, "1") == 0 ? "er" : "\xe8me";
  std::strcpy(spellerSuffix, out);
  return 1;
}

namespace {

// One suffixed number at `text`: its digits (blank or '.' before each group
// of three) and the suffix the speller is given. The bytes it takes, 0 when
// there is none.
int32_t ReadOne(const char* text, char (&digits)[kWordKeyBytes], char (&spellerSuffix)[kWordKeyBytes]) {
  if (!IsDigit(text[0])) return 0;
  int32_t n = 0;
  int32_t p = 0;
  while (true) {
    while (IsDigit(text[p])) {
      if (n >= kMaxTokenText) return 0;
      digits[n++] = text[p++];
    }
    if ((text[p] == ' ' || text[p] == '.') && IsDigit(text[p + 1]) && IsDigit(text[p + 2]) && IsDigit(text[p + 3]) &&
        !IsDigit(text[p + 4]) && n < kMaxTokenText) {
      digits[n++] = text[p++];
      continue;
    }
    break;
  }
  digits[n] = '\0';
  char suffix[kWordKeyBytes];
  int32_t s = 0;
  while (IsSuffixByte(text[p + s])) {
    if (s >= kMaxTokenText) return 0;
    suffix[s] = text[p + s];
    ++s;
  }
  suffix[s] = '\0';
  if (s == 0) return 0;
  if (Number_IsGroupedThousands_Cfr(digits, 0, 0) == 0 || FrOrdinal_NormaliseSuffix(digits, suffix, spellerSuffix) == 0)
    return 0;
  return p + s;
}

// The joiner of a range after the first ordinal: a dash, an en dash or
// " � "; its length when a number follows it, else 0.
int32_t RangeJoiner(const char* text) {
  if ((text[0] == '-' || static_cast<unsigned char>(text[0]) == 0x96) && IsDigit(text[1])) return 1;
  if (text[0] == ' ' && static_cast<unsigned char>(text[1]) == 0xE0 && text[2] == ' ' && IsDigit(text[3])) return 3;
  return 0;
}

}  // namespace

int32_t NormRule_Ordinal_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr) return -1;
  char digits[kWordKeyBytes];
  char spellerSuffix[kWordKeyBytes];
  const int32_t first = ReadOne(text, digits, spellerSuffix);
  if (first == 0) return -1;
  // A range of ordinals: "2e-5e", "1er \xe0 3e".
  char digits2[kWordKeyBytes] = "";
  char suffix2[kWordKeyBytes] = "";
  int32_t end = first;
  const int32_t joiner = RangeJoiner(text + first);
  if (joiner > 0) {
    const int32_t second = ReadOne(text + first + joiner, digits2, suffix2);
    if (second > 0 && FrChar_IsLetter(text[first + joiner + second]) == 0) end = first + joiner + second;
    else digits2[0] = '\0';
  }

  WordAttr attr{};
  ReadingMode_Decide_Cfr(context, digits, text + end, &attr, 0, offset);
  char* const line = context->scratch->rule[0];
  line[0] = '\0';
  if (NumberSpeller_Ordinal_Cfr(line, digits, spellerSuffix, 0, &attr, 0, 0) == 0) return 0;
  if (digits2[0] != '\0' && (NormWords_Append(line, "\xe0") == 0 ||
                              NumberSpeller_Ordinal_Cfr(line, digits2, suffix2, 0, &attr, 0, 0) == 0))
    return 0;
  if (match != nullptr) {
    std::memcpy(match->text, text, static_cast<size_t>(end));
    match->text[end] = '\0';
    match->start = offset;
    match->end = offset + end;
  }
  if (NormTokens_Add(context, line, offset, offset + end, kTokenOrdinal) == 0) return 0;
  return end;
}
