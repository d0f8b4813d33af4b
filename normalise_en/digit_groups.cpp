// Layout tests of numbers in groups (telephone numbers, dashed codes,
// versions) and the words around them.
#include "normalise_en/digit_groups.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsMarkerPair(const char* p) {
  const unsigned char a = U(p[0]);
  if (a == 0x8F) return U(p[1]) == 0x9D;
  return a == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F);
}

int32_t Length(const char* group) { return static_cast<int32_t>(strnlen(group, kWordLineBytes)); }

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

const NormToken* TokenFromEnd(const NormContext* context, int32_t back) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  const int32_t count = context->tokens->count;
  if (count < back || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - back];
}

bool IsContextWord(const char* word) {
  return word[0] != '\0' && NormList_FindStringLinearCI(PhoneContextWords, word, kPhoneContextWordCount) >= 0;
}

// Telephone layouts of the groups from the first of the layout (lengths in
// characters; digits holds the lengths of the all-digit groups in order).
int32_t IsLayout(int32_t n, GroupSlots g, const int32_t* digits, int32_t digitCount, bool plusPrefix) {
  const int32_t l0 = n > 0 ? Length(g[0]) : 0;
  const int32_t l1 = n > 1 ? Length(g[1]) : 0;
  const int32_t l2 = n > 2 ? Length(g[2]) : 0;
  const int32_t l3 = n > 3 ? Length(g[3]) : 0;
  const bool leadZero = n > 0 && g[0][0] == '0';
  switch (n) {
    case 6:
      return (InRange(l0, 2, 3) && digitCount == 6 && std::strcmp(g[1], "0") == 0 &&
              (InRange(digits[2], 2, 3) || InRange(digits[3], 2, 3)) && digits[4] == 2 && digits[5] == 2)
                 ? 1
                 : 0;
    case 5:
      return (digitCount == 4 && NormStr_IsAllDigits(g[0]) != 0 && digits[0] == 3 && digits[1] == 3 &&
              digits[2] == 4 && digits[3] == 2)
                 ? 1
                 : 0;
    case 4:
      if (InRange(l0, 2, 3) && InRange(l1, 1, 2) && InRange(l2, 3, 4) && l3 == 4) return 1;
      if (l0 == 2 && InRange(l1, 2, 3) && l2 == 2 && l3 == 2) return 1;
      return (l0 == 1 && l1 == 3 && l2 == 3 && l3 == 4) ? 1 : 0;
    case 3:
      if (l0 == 3 && InRange(l1, 2, 3) && InRange(l2, 3, 4)) return 1;
      if (l0 == 2 && l1 > 0 && InRange(l2, 4, 6)) return 1;
      if (l0 == 1 && InRange(l1, 2, 3) && l2 == 5) return 1;
      return (leadZero && InRange(l0 + l1 + l2, 9, 10)) ? 1 : 0;
    case 2:
      if (l0 == 2 && l1 == 7 && plusPrefix) return 1;
      if (l0 == 3 && l1 == 4) return 1;
      if (l0 == 3 && l1 == 7 && (leadZero || plusPrefix)) return 1;
      return (leadZero && InRange(l0 + l1, 9, 10)) ? 1 : 0;
    default:
      return 0;
  }
}

// The next word of the text after blanks and marker pairs, up to a blank, a
// marker pair, the end or (with stopAtMark) a character of the punctuation
// class; cut to 29 bytes.
void NextWord(const char* text, char (&word)[kWordKeyBytes], bool stopAtMark) {
  const char* p = text != nullptr ? text : "";
  for (;;) {
    while (NormChar_IsBlank(*p) != 0) ++p;
    if (!IsMarkerPair(p)) break;
    p += 2;
  }
  int32_t n = 0;
  while (p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && !IsMarkerPair(p + n) &&
         !(stopAtMark && (Char_ClassU(U(p[n])) & kCharPunct) != 0) && n < kMaxNextWord) {
    ++n;
  }
  std::memcpy(word, p, static_cast<size_t>(n));
  word[n] = '\0';
}

}  // namespace

// ---- Telephone numbers ---------------------------------------------------------

int32_t Phone_IsGroupPattern(int32_t groupCount, GroupSlots groups, int32_t leadingGroup, int32_t inContext,
                             const char* numberText) {
  if (groups == nullptr || groupCount < 0 || groupCount > kMaxPhoneGroups) return 0;
  if (inContext == 1) return 1;
  const int32_t b = leadingGroup != 0 ? 1 : 0;
  if (groupCount <= b) return 0;
  int32_t digits[kMaxPhoneGroups] = {};
  int32_t digitCount = 0;
  for (int32_t g = b; g < groupCount; ++g) {
    if (NormStr_IsAllDigits(groups[g]) != 0) digits[digitCount++] = Length(groups[g]);
  }
  const bool plusPrefix = numberText != nullptr && numberText[0] == '+';
  return IsLayout(groupCount - b, groups + b, digits, digitCount, plusPrefix);
}

int32_t Phone_NextWordInList(const char* text) {
  char word[kWordKeyBytes];
  NextWord(text, word, true);
  return IsContextWord(word) ? 1 : 0;
}

int32_t Phone_HasContext(const NormContext* context, const char* after) {
  const NormToken* last = TokenFromEnd(context, 1);
  if (last != nullptr && IsContextWord(last->text)) return 1;
  const NormToken* before = TokenFromEnd(context, 2);
  if (before != nullptr && std::strcmp(last->text, "to") == 0 && IsContextWord(before->text)) return 1;
  return Phone_NextWordInList(after);
}

int32_t Phone_AppendExtensionWord(const char* word, char* line) {
  if (word == nullptr || line == nullptr) return 1;
  for (const char* form : PhoneExtensionWords) {
    if (Str_CaseCompare(word, form) == 0) NormWords_Append(line, PhoneExtensionWords[0]);
  }
  return 1;
}

// ---- Dashed codes and other group shapes --------------------------------------------

int32_t DigitGroup_MatchLengths(int32_t groupCount, GroupSlots groups, char separator) {
  if (groups == nullptr || (separator != '-' && separator != ' ')) return 0;
  if (groupCount == 2) {
    const int32_t l0 = Length(groups[0]);
    return ((l0 == 2 || l0 == 6) && Length(groups[1]) == 7) ? 2 : 0;
  }
  if (groupCount == 3) {
    return (Length(groups[0]) == 3 && Length(groups[1]) == 2 && Length(groups[2]) == 4) ? 3 : 0;
  }
  if (groupCount == 4) {
    return (Length(groups[0]) == 4 && Length(groups[1]) == 4 && Length(groups[2]) == 4) ? 4 : 0;
  }
  return 0;
}

void DigitGroup_AppendDash(char* out, int32_t outSize, GroupSlots groups, int32_t index, int32_t groupCount,
                           char* joinWord, int32_t joinWordSize, int32_t* numberMode) {
  if (numberMode != nullptr) *numberMode = 3;
  if (joinWord != nullptr && joinWordSize > 0) joinWord[0] = '\0';
  if (out == nullptr || outSize < 1 || groups == nullptr || index < 0 || index >= groupCount) return;
  const auto n = static_cast<size_t>(strnlen(groups[index], static_cast<size_t>(outSize - 1)));
  std::memcpy(out, groups[index], n);
  out[n] = '\0';
  if (index + 1 < groupCount && joinWord != nullptr && joinWordSize >= 5) std::memcpy(joinWord, "dash", 5);
}

int32_t DigitGroup_IsVersionDotZero(const NormContext* context, const char* number) {
  const NormToken* last = TokenFromEnd(context, 1);
  if (last == nullptr || number == nullptr) return 0;
  const char* dot = std::strchr(number, '.');
  if (dot == nullptr || std::strchr(dot + 1, '.') != nullptr) return 0;
  const size_t n = strnlen(number, kWordLineBytes);
  if (n < 3 || std::strcmp(number + n - 2, ".0") != 0) return 0;
  return Str_CaseCompare(last->text, "web") != 0 ? 1 : 0;
}

int32_t DigitGroup_MatchDigitName(const char* number, char* out, int32_t outSize, int32_t* spanLength,
                                  const char* after) {
  if (number == nullptr || after == nullptr || number[0] == '0' || !IsDigit(number[0]) || number[1] != '\0')
    return 0;
  static constexpr char kStops[] = "?!:;\",`'()[]{}<>";
  const char* p = after[0] == ' ' ? after + 1 : after;
  int32_t n = 0;
  while (p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && !IsMarkerPair(p + n) && std::strchr(kStops, p[n]) == nullptr)
    ++n;
  if (n >= kWordKeyBytes) n = kMaxNextWord;
  if (n > 0 && p[n - 1] == '.') --n;
  char word[kWordKeyBytes];
  std::memcpy(word, p, static_cast<size_t>(n));
  word[n] = '\0';
  if (number[0] != '7' || Str_CaseCompare(word, "-eleven") != 0) return 0;
  if (out != nullptr && outSize > n) {
    std::memcpy(out, word, static_cast<size_t>(n) + 1);
  } else if (out != nullptr && outSize > 0) {
    out[0] = '\0';
  }
  if (spanLength != nullptr) *spanLength = static_cast<int32_t>(p - after) + n;
  return 1;
}

int32_t DigitGroup_IsRangeAfterFraction(char* joinWord, int32_t joinWordSize, char* separator, const char* number,
                                        const NormContext* context, const char* after) {
  if (joinWord == nullptr || joinWordSize < 6 || separator == nullptr || number == nullptr) return 0;
  joinWord[0] = '\0';
  const NormToken* last = TokenFromEnd(context, 1);
  if (last == nullptr || last->tokenClass != kTokenFraction) return 0;
  char word[kWordKeyBytes];
  NextWord(after, word, false);
  if (word[0] == '\0') return 0;
  for (const char* p = word; *p != '\0'; ++p) {
    if ((Char_ClassU(U(*p)) & kCharSmall) == 0) return 0;
  }
  char text[kWordLineBytes] = "2";
  if (NormStr_Append(text, sizeof text, number) == 0) return 0;
  char groups[kMaxDigitGroups][kWordLineBytes];
  char found = '\0';
  int32_t count = 0;
  char joiner = '\0';
  int32_t seen = 0;
  if (NumberGroups_Split(text, groups, kMaxDigitGroups, kTokenRuleOutput, &found, &count, &joiner, joinWord,
                         joinWordSize, &seen) < 0)
    return 0;
  if (seen != 1 || NormChar_IsDash(found) == 0) {
    joinWord[0] = '\0';
    return 0;
  }
  *separator = found;
  return 1;
}

double Number_ParseDouble(const char* text) {
  // Read by hand: the system's reader would follow the process locale.
  if (text == nullptr) return 0.0;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  double value = 0.0;
  for (; IsDigit(*p) || *p == ',' || *p == ' ' || U(*p) == 0xA0; ++p) {
    if (IsDigit(*p)) value = value * 10.0 + (*p - '0');
  }
  if (*p == '.') {
    double scale = 0.1;
    for (++p; IsDigit(*p); ++p, scale /= 10.0) value += (*p - '0') * scale;
  }
  return negative ? -value : value;
}
