// French telephone numbers in running text (514-555-1234, 01 23 45 67 89,
// +33 1 23 45 67 89, tél 514 555 1234 ext. 22) and in "tel" say-as spans.
// Group lengths, or a telephone word before the number, decide whether
// digit groups are a telephone number; the groups are read in pairs or
// threes as cardinals.
//
// Groups are kept as pieces of the matched text, and the word line is a
// work line of the context, so no 2,900-byte array sits on the stack.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/phone_cfr.h"
#include "normalise_fr/say_as_span_cfr.h"

// Word list of Latin-1 texts written for this engine.
const char* const PhoneContextWords_Cfr[kPhoneContextWordCountCfr] = {
    "tel", "t\xe9l", "fax", "facsimil\xe9", "fax", "t\xe9l\xe9" "copieur", "t\xe9l\xe9phone", "fais",
};

namespace {

constexpr int32_t kMaxGroups = 7;
constexpr int32_t kMaxSpanGroups = 5;
constexpr int32_t kMaxPhoneChars = 13;
constexpr int32_t kMaxGroupDigits = 64;  // a longer group is no telephone group

constexpr int32_t kPhonePatternCount = 7;
constexpr const char* kPhonePatterns[kPhonePatternCount] = {"##NUM##", " ", "-", "\x96", "(", ")", "+"};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

struct Group {
  const char* text;
  int32_t length;
};

// Cuts the number into digit groups at blanks, dashes and brackets; the
// first byte found between two groups is the separator. False when a byte
// other than these stands in it or there are more than kMaxGroups groups.
bool SplitGroups(const char* number, Group (&groups)[kMaxGroups], int32_t* count, char* separator) {
  *count = 0;
  *separator = '\0';
  const char* p = number;
  while (*p != '\0') {
    if (!IsDigit(*p)) {
      const char c = *p;
      if (c != ' ' && c != '-' && c != '\x96' && c != '(' && c != ')') return false;
      if (*count == 1 && *separator == '\0') *separator = c;
      ++p;
      continue;
    }
    if (*count == kMaxGroups) return false;
    const char* start = p;
    while (IsDigit(*p)) ++p;
    groups[*count] = {start, static_cast<int32_t>(p - start)};
    ++*count;
  }
  return *count > 0;
}

// A telephone word among the tokens just before the number.
bool HasContextWord(const NormContext* context) {
  const NormTokenTable* table = context->tokens;
  for (int32_t i = table->count - 1; i >= 0; --i) {
    const NormToken& t = table->tokens[i];
    const bool joined =
        t.breakCode == 0 || t.breakCode == 6 || (t.breakCode == 1 && t.tokenClass == kTokenTelephone);
    if (!joined) return false;
    if (NormList_FindStringLinearCI(PhoneContextWords_Cfr, t.text, kPhoneContextWordCountCfr) >= 0) return true;
  }
  return false;
}

// "ext" (any case, a '.' after it allowed) after at most one blank: the
// bytes it takes, else 0.
int32_t ExtensionAfter(const char* after) {
  const int32_t blank = after[0] == ' ' ? 1 : 0;
  const char* w = after + blank;
  if (Str_CaseCompareN(w, "ext", 3) != 0) return 0;
  int32_t n = 3;
  if (w[n] == '.') {
    ++n;
  } else if (NormChar_IsLetter(w[n]) != 0 || IsDigit(w[n])) {
    return 0;
  }
  return blank + n;
}

}  // namespace

int32_t Phone_HookDigitRun_Cfr(const char* digits, int32_t runNumber, int32_t* mode, int32_t) {
  if (digits == nullptr || digits[0] == '\0' || mode == nullptr) return 0;
  const auto rest = static_cast<int32_t>(std::strlen(digits));
  if (digits[0] == '0') {
    *mode = kFrPhoneRunDigits;
    return 1;
  }
  const bool afterDigits = *mode == kFrPhoneRunDigits;
  *mode = kFrPhoneRunCardinal;
  if (afterDigits && rest % 2 == 1) return 1;
  if (rest == 3) return 3;
  if (rest == 9) return runNumber == 1 ? 1 : 2;
  return rest < 2 ? rest : 2;
}

int32_t FrPhone_AppendComma(char* words) {
  if (words == nullptr || NormStr_HasNoNul(words, kWordLineBytes) != 0) return 0;
  auto n = static_cast<int32_t>(std::strlen(words));
  while (n > 0 && words[n - 1] == ' ') --n;
  if (n + 2 > kMaxWordLine) return 0;
  words[n] = ',';
  words[n + 1] = ' ';
  words[n + 2] = '\0';
  return 1;
}

int32_t FrPhone_SpeakGroup(char* words, const char* group, int32_t length, bool digitsOnly) {
  char digits[kMaxGroupDigits + 1];
  int32_t k = 0;
  for (int32_t i = 0; i < length; ++i) {
    if (!IsDigit(group[i])) continue;
    if (k == kMaxGroupDigits) return -1;
    digits[k++] = group[i];
  }
  digits[k] = '\0';
  int32_t mode = kFrPhoneRunCardinal;
  int32_t at = 0;
  for (int32_t run = 1; at < k; ++run) {
    const int32_t n = Phone_HookDigitRun_Cfr(digits + at, run, &mode, 0);
    if (n <= 0) break;
    char piece[4] = "";
    std::memcpy(piece, digits + at, static_cast<size_t>(n));
    piece[n] = '\0';
    if (digitsOnly || mode == kFrPhoneRunDigits) {
      if (NumberSpeller_Digits(words, piece, nullptr) == 0) return 0;
    } else {
      const WordAttr attr{};
      if (NumberSpeller_Cardinal_Cfr(words, piece, 0, &attr, 0, nullptr) == 0) return 0;
    }
    at += n;
  }
  return 1;
}

int32_t FrPhone_IsPhoneShape(const int32_t* lengths, int32_t count, char separator, bool plus, bool inContext) {
  if (inContext) return 1;
  if (count < 2) return 0;
  int32_t total = 0;
  for (int32_t g = 0; g < count; ++g) total += lengths[g];
  const bool international = plus && (total == 11 || total == 12);
  if (separator == ' ' && lengths[count - 1] == 3 && lengths[count - 2] == 3) {
    return count == 4 && lengths[0] == 2 && lengths[1] == 2 ? 1 : 0;
  }
  if (count == 3) {
    if (separator != '-') return international ? 1 : 0;
    return total == 3 || total == 10 || international ? 1 : 0;
  }
  if (plus) return international ? 1 : 0;
  switch (count) {
    case 5: return total == 9 || total == 10 ? 1 : 0;
    case 4:
      for (int32_t g = 1; g < count; ++g)
        if (lengths[g] == 1) return 0;
      return total == 10 ? 1 : 0;
    case 7: {
      // Only the third group has one digit.
      int32_t single = -1;
      for (int32_t g = 0; g < count; ++g)
        if (lengths[g] == 1) single = single == -1 ? g : -2;
      return single == 2 && total == 13 ? 1 : 0;
    }
    default: return 0;
  }
}

int32_t NormRule_PhoneNumber_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || match == nullptr ||
      text == nullptr)
    return -1;
  const int32_t n = NormPattern_Match_Cfr(match, text, offset, kPhonePatterns, kPhonePatternCount, kPatternModePhone);
  if (n <= 0) return -1;
  const int32_t extension = ExtensionAfter(text + n);

  const bool plus = match->text[0] == '+';
  const char* number = match->text + (plus ? 1 : 0);
  while (*number == ' ') ++number;

  Group groups[kMaxGroups];
  int32_t count = 0;
  char separator = '\0';
  if (!SplitGroups(number, groups, &count, &separator)) return -1;
  int32_t lengths[kMaxGroups];
  for (int32_t g = 0; g < count; ++g) lengths[g] = groups[g].length;

  const bool inContext = HasContextWord(context);
  if (FrPhone_IsPhoneShape(lengths, count, separator, plus, inContext) == 0) return -1;
  // Two numbers side by side before an operator ("12 34+5") are no
  // telephone number.
  const char* after = text + n;
  if (!inContext && count <= 2 && separator == ' ' && (Char_ClassU(U(after[0])) & kCharPunct) != 0 &&
      IsDigit(after[1]))
    return -1;
  if (plus && (groups[0].length < 1 || groups[0].length > 4 || groups[0].text != number)) return -1;

  char* words = context->scratch->rule[0];
  words[0] = '\0';
  if (plus && NormWords_Append(words, "plus") == 0) return 0;
  int32_t total = 0;
  const bool threeOnly = count == 1 && groups[0].length == 3;
  for (int32_t g = 0; g < count; ++g) {
    total += groups[g].length;
    if (total > kMaxPhoneChars) return -1;
    if (words[0] != '\0' && g > 0 && FrPhone_AppendComma(words) == 0) return 0;
    if (const int32_t spoken = FrPhone_SpeakGroup(words, groups[g].text, groups[g].length, threeOnly); spoken <= 0)
      return spoken;
  }
  int32_t consumed = n;
  if (extension > 0) {
    if (NormWords_Append(words, "extension") == 0) return 0;
    consumed += extension;
  }
  if (NormTokens_Add(context, words, offset, offset + consumed, kTokenTelephone) == 0) return 0;
  return consumed;
}

// ---- "tel" say-as spans ------------------------------------------------------------

namespace {

// The word of a leading '*', '$' or '#', else null.
const char* SymbolWord(char c) {
  switch (c) {
    case '*': return "ast\xe9risque";
    case '$': return "extension";
    case '#': return "croisillon";
    default: return nullptr;
  }
}

}  // namespace

int32_t SayAsSpan_Telephone_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || content == nullptr)
    return -1;
  const auto length = static_cast<int32_t>(strnlen(content, kWordLineBytes));
  if (length > kMaxWordLine) return -1;
  char* words = context->scratch->rule[1];
  words[0] = '\0';
  const char* at = content;
  if (*at == '+') {
    if (NormWords_Append(words, "plus") == 0) return 0;
    ++at;
  }
  // Up to five blank-separated fields, each no longer than a word line.
  Group fields[kMaxSpanGroups];
  int32_t count = 0;
  while (count < kMaxSpanGroups) {
    while (*at == ' ') ++at;
    if (*at == '\0') break;
    const char* start = at;
    while (*at != '\0' && *at != ' ') ++at;
    fields[count++] = {start, static_cast<int32_t>(at - start)};
  }
  const bool threeOnly = count == 1 && fields[0].length == 3;
  for (int32_t g = 0; g < count; ++g) {
    const char* field = fields[g].text;
    int32_t fieldLength = fields[g].length;
    if (g > 0 && words[0] != '\0' && FrPhone_AppendComma(words) == 0) return 0;
    if (const char* word = SymbolWord(field[0]); word != nullptr) {
      if (NormWords_Append(words, word) == 0) return 0;
      ++field;
      --fieldLength;
    }
    if (const int32_t spoken = FrPhone_SpeakGroup(words, field, fieldLength, threeOnly); spoken <= 0) return spoken;
  }
  // After the fifth field: a symbol word and the rest as one number.
  while (*at == ' ') ++at;
  if (const char* word = SymbolWord(*at); word != nullptr) {
    if (NormWords_Append(words, word) == 0) return 0;
    ++at;
    while (*at == ' ') ++at;
    if (NormStr_IsAllDigits(at) != 0 && std::strlen(at) <= static_cast<size_t>(kFrMaxNumberDigits)) {
      const WordAttr attr{};
      if (NumberSpeller_Cardinal_Cfr(words, at, 0, &attr, 0, nullptr) == 0) return 0;
    }
  }
  if (NormTokens_Add(context, words, offset, offset + length, kTokenTelephone) == 0) return 0;
  return length;
}
