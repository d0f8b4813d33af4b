// Every number the earlier rules left: cardinals with thousands separators
// or decimals, negative numbers, ranges (5-10), scale words (5mn), dashed
// codes of fixed layouts (123-45-6789), versions and dotted numbers, roman
// numerals, decades (1960s), and the code words 7-Eleven and 123rd.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/digit_groups.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/word_attr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAlnum(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall | kCharDigit)) != 0; }

constexpr const char* kNumberPattern[] = {"##NUM##"};
constexpr int32_t kCodePatternCount = 5;
constexpr const char* kCodePatterns[kCodePatternCount] = {"##NUM##", "nd", "rd", "st", "th"};

const NormToken* LastToken(const NormContext* context) {
  const NormTokenTable* table = context->tokens;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

bool StartsWithDash(const char* text) { return NormChar_IsDash(text[0]) != 0; }

// The reading of one group, its sign aside.
struct GroupReader {
  NormContext* context;
  const WordAttr* attr;
  int32_t style;
  int32_t numberMode;
  const char* after;
  char* words;

  bool Cardinal(const char* number) const {
    return NumberSpeller_Cardinal(words, number, style, attr, 0, kTokenRuleOutput) == 1;
  }
  bool Digits(const char* number) const { return NumberSpeller_Digits(words, number, attr) == 1; }
  bool Plain(const char* number) const { return number[0] == '0' ? Digits(number) : Cardinal(number); }

  // A number with letters glued on (1960s): the number, then the letters
  // without a blank. A four-digit decade (1960s, 1900s) reads in year
  // pairs, as a year would.
  bool WithSuffix(const char* number, const char* suffix) const {
    WordAttr decade = *attr;
    if (std::strlen(number) == 4 && number[3] == '0' && decade.yearCode != kYearCodeNever)
      decade.yearCode = kYearCodeContext;
    if (NumberSpeller_Cardinal(words, number, style, &decade, 0, kTokenRuleOutput) == 0) return false;
    NormStr_TrimRight(words);
    NormHook_BeforeAppendRaw();
    return NormWords_AppendRaw(words, suffix) == 1 && NormWords_AppendRaw(words, " ") == 1;
  }

  // Numbers, '.' and ',' in turn; anything else is passed over.
  bool Walk(const char* group) const {
    char number[kWordLineBytes];
    for (const char* p = group; *p != '\0';) {
      if (IsDigit(*p)) {
        size_t n = 0;
        while (IsDigit(p[n])) ++n;
        std::memcpy(number, p, n);
        number[n] = '\0';
        if (!Plain(number)) return false;
        p += n;
        continue;
      }
      if (*p == '.' && NormWords_Append(words, "dot") == 0) return false;
      if (*p == ',' && NormWords_Append(words, "comma") == 0) return false;
      ++p;
    }
    return true;
  }

  bool Body(const char* group) const {
    if (numberMode != kNumberModeDigits && Number_IsGroupedThousands(group) != 0) return Cardinal(group);
    char number[kWordLineBytes];
    char suffix[kWordKeyBytes];
    std::memcpy(number, group, std::strlen(group) + 1);
    if (NumberToken_SplitSuffixTest(context, number, sizeof number, suffix, sizeof suffix) == 1 &&
        NormStr_IsAllDigits(number) != 0) {
      return WithSuffix(number, suffix);
    }
    const char* dot = std::strchr(group, '.');
    const bool dotted = dot != nullptr && std::strchr(dot + 1, '.') != nullptr;
    if (dotted || DigitGroup_IsVersionDotZero(context, group) != 0)
      return Number_SpeakDotted(words, group, style, attr, context) == 1;
    if (NormStr_NumberThenBlank(group) != 0) return Plain(group);
    if (numberMode == kNumberModeDigits && NormStr_IsAllDigits(group) != 0) return Digits(group);
    return Walk(group);
  }
};

// The joining word before group g > 0.
const char* JoinWord(const char (*groups)[kWordLineBytes], int32_t g, int32_t count, char separator,
                     const char* rangeWord, const NormToken* adjacent) {
  if (NormChar_IsDash(separator) == 0 && U(separator) != 0xAD) return rangeWord;
  if (count == 2 && Number_ParseDouble(groups[0]) < Number_ParseDouble(groups[1])) {
    const bool glued = adjacent != nullptr && adjacent->tokenClass != kTokenExpansion;
    const bool leadZero = groups[g][0] == '0' && std::strchr(groups[g], '.') == nullptr;
    if (!glued && !leadZero) return rangeWord[0] != '\0' ? rangeWord : "to";
  }
  return "dash";
}

// Runs of digits joined by one repeated '-' or blank at the text, into the
// group slots; the bytes they take, 0 when there are fewer than three or a
// letter or digit runs on after them. The number matcher stops a dashed
// number after its second group (123-45-6789), so a code of three or four
// groups is looked for here.
int32_t DashedRunAt(const char* text, char (*groups)[kWordLineBytes], int32_t* count, char* separator) {
  *count = 0;
  *separator = '\0';
  int32_t i = 0;
  while (*count < kMaxDigitGroups) {
    int32_t n = 0;
    while (IsDigit(text[i + n]) && n < kMaxNextWord) ++n;
    if (n == 0) return 0;
    std::memcpy(groups[*count], text + i, static_cast<size_t>(n));
    groups[*count][n] = '\0';
    ++*count;
    i += n;
    const char c = text[i];
    if ((c != '-' && c != ' ') || (*separator != '\0' && c != *separator) || !IsDigit(text[i + 1])) break;
    *separator = c;
    ++i;
  }
  if (*count < 3 || IsAlnum(text[i])) return 0;
  return i;
}

}  // namespace

int32_t DigitGroup_ReadCode(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr) return 0;
  const int32_t n = NormPattern_Match(match, text, offset, kCodePatterns, kCodePatternCount, kPatternModeOrdinal);
  if (n <= 0) return 0;
  const char* after = text + n;
  char words[kWordLineBytes] = "";
  char word[kWordKeyBytes] = "";
  int32_t wordBytes = 0;
  if (Ordinal_CheckSuffixWord(match->text, word, sizeof word, after) == 1) {
    if (CodeWord_ReadOrdinal(words, match->text) != 1) return 0;
    // The word after one blank names what is counted ("123rd Street").
    if (after[0] != ' ') word[0] = '\0';
    size_t k = std::strlen(word);
    while (k > 0 && !IsAlnum(word[k - 1])) --k;
    word[k] = '\0';
    if (k > 0) wordBytes = 1 + static_cast<int32_t>(k);
  } else {
    int32_t span = 0;
    if (DigitGroup_MatchDigitName(match->text, word, sizeof word, &span, after) == 0) return 0;
    if (CodeWord_ReadNumber(words, match->text) != 1) return 0;
    wordBytes = span;
  }
  NormStr_Trim(word);
  NormStr_TrimLeftChar(word, '-');
  if (word[0] != '\0' && NormWords_Append(words, word) == 0) return 0;
  if (NormTokens_Add(context, words, offset, offset + n + wordBytes, kTokenCode) == 0) return 0;
  return n + wordBytes;
}

int32_t NormRule_DigitGroups(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t code = DigitGroup_ReadCode(context, match, text, offset);
  if (code > 0) return code;
  if (context->tableFullFlag != 0) return 0;

  // Codes of three or four groups of fixed lengths: every digit, "dash"
  // between the groups.
  {
    char groups[kMaxDigitGroups][kWordLineBytes];
    int32_t count = 0;
    char separator = '\0';
    const int32_t n = DashedRunAt(text, groups, &count, &separator);
    if (n > 0 && DigitGroup_MatchLengths(count, groups, separator) > 0) {
      char words[kWordLineBytes] = "";
      for (int32_t g = 0; g < count; ++g) {
        char group[kWordLineBytes];
        char join[8];
        int32_t mode = 0;
        DigitGroup_AppendDash(group, sizeof group, groups, g, count, join, sizeof join, &mode);
        if (NumberSpeller_Digits(words, group, nullptr) == 0) return 0;
        if (join[0] != '\0' && NormWords_Append(words, join) == 0) return 0;
      }
      if (NormTokens_Add(context, words, offset, offset + n, kTokenDigitGroup) == 0) return 0;
      return n;
    }
  }

  // The matcher takes no dash first; a minus sign before the digits is
  // kept as '-' at the front of the number. A dash glued to the word before
  // is left to the rules at the next position ("21st-22nd"), unless that
  // word is an operator or a fraction that the number continues.
  const NormToken* last = LastToken(context);
  const bool glued = last != nullptr && last->end == offset && last->tokenClass != kTokenSymbolWord &&
                     last->tokenClass != kTokenFraction;
  const int32_t sign = (StartsWithDash(text) && IsDigit(text[1]) && !glued) ? 1 : 0;
  int32_t n = NormPattern_Match(match, text + sign, offset + sign, AmountPatternList, kAmountPatternCount,
                                kPatternModeGroupedNumber);
  if (n > 0 && sign == 1) {
    const size_t k = std::strlen(match->text);
    if (k + 1 >= sizeof match->text) return -1;
    std::memmove(match->text + 1, match->text, k + 1);
    match->text[0] = '-';
    match->start = offset;
    n += 1;
  }
  if (n <= 0) {
    match->text[0] = '\0';
    n = Roman_ToDigits(match, text, offset);
    if (n <= 0 || match->text[0] == '\0') return -1;
  }

  char groups[kMaxDigitGroups][kWordLineBytes];
  char separator = '\0';
  int32_t count = 0;
  char joiner = '\0';
  char rangeWord[kWordKeyBytes] = "";
  int32_t rangeSeen = 0;
  const auto length = static_cast<int32_t>(std::strlen(match->text));
  const int32_t used = NumberGroups_Split(match->text, groups, kMaxDigitGroups, kTokenRuleOutput, &separator, &count,
                                          &joiner, rangeWord, sizeof rangeWord, &rangeSeen);
  if (used < 0 || count < 1) {
    // A bare number, a leading dash kept as '-'.
    const int32_t dash = StartsWithDash(text) ? 1 : 0;
    PatternMatch bare;
    const int32_t k = NormPattern_Match(&bare, text + dash, 0, kNumberPattern, 1, kPatternModeGroupedNumber);
    const size_t kept = std::strlen(bare.text);
    if (k <= 0 || kept + static_cast<size_t>(dash) >= static_cast<size_t>(kWordLineBytes)) return -1;
    groups[0][0] = '-';
    std::memcpy(groups[0] + dash, bare.text, kept + 1);
    count = 1;
    separator = '\0';
    rangeWord[0] = '\0';
    n = dash + k;
  } else if (used < length) {
    n -= length - used;
  }

  WordAttr attr{};
  int32_t numberMode = 0;
  const int32_t style = ReadingMode_Decide(context, match->text, text + n, &attr, &numberMode, offset, 0);

  char words[kWordLineBytes] = "";
  const NormToken* adjacent = last != nullptr && last->end == offset ? last : nullptr;

  // Codes of fixed layouts: every digit, "dash" between the groups.
  if (DigitGroup_MatchLengths(count, groups, separator) > 0) {
    for (int32_t g = 0; g < count; ++g) {
      char group[kWordLineBytes];
      char join[8];
      int32_t mode = 0;
      DigitGroup_AppendDash(group, sizeof group, groups, g, count, join, sizeof join, &mode);
      if (NumberSpeller_Digits(words, group, &attr) == 0) return 0;
      if (join[0] != '\0' && NormWords_Append(words, join) == 0) return 0;
    }
    if (NormTokens_Add(context, words, offset, offset + n, kTokenDigitGroup) == 0) return 0;
    return n;
  }

  // A scale word after the number, one blank allowed.
  char scale[kWordLineBytes] = "";
  int32_t scaleBytes = 0;
  {
    const int32_t blank = text[n] == ' ' ? 1 : 0;
    PatternMatch word;
    const int32_t k = NormPattern_Match(&word, text + n + blank, 0, ScaleWordList, kScaleWordCount,
                                        kPatternModeAbbreviation);
    const char follow = text[n + blank + k];
    // Not a word that goes on after a hyphen or apostrophe ("3 t-shirts").
    if (k > 0 && !IsAlnum(follow) && follow != '-' && follow != '\'') {
      if (NumberWords_AppendScaleWord(scale, word.text, kTokenRuleOutput) == 0) return 0;
      scaleBytes = blank + k;
    }
  }

  const GroupReader reader{context, &attr, style, numberMode, text + n, words};
  for (int32_t g = 0; g < count; ++g) {
    const char* group = groups[g];
    if (g > 0) {
      const char* join = JoinWord(groups, g, count, separator, rangeWord, adjacent);
      if (join[0] != '\0') {
        char joinWord[kWordKeyBytes];
        std::memcpy(joinWord, join, std::strlen(join) + 1);
        NormHook_RangeJoiner(joinWord, context);
        if (NormWords_Append(words, joinWord) == 0) return 0;
      }
    }
    if (StartsWithDash(group)) {
      const char* rest = group;
      while (StartsWithDash(rest)) ++rest;
      bool minus = true;
      if (g == 0 && adjacent != nullptr) {
        const int32_t c = adjacent->tokenClass;
        if (c == kTokenNumberOrDate || c == kTokenTimeOrDuration || c == kTokenScore) return -1;
        if (c != kTokenSymbolWord) {
          minus = false;
          char joinWord[kWordKeyBytes];
          char found = '\0';
          if (DigitGroup_IsRangeAfterFraction(joinWord, sizeof joinWord, &found, group, context, text + n) == 1 &&
              NormWords_Append(words, joinWord) == 0) {
            return 0;
          }
        }
      }
      if (minus && NumberWords_AppendSign(words, '-') == 0) return 0;
      if (rest[0] != '\0' && !reader.Body(rest)) return 0;
      continue;
    }
    if (!reader.Body(group)) return 0;
  }

  int32_t consumed = n;
  if (scale[0] != '\0') {
    if (NormStr_Append(words, kWordLineBytes, scale) == 0) return 0;
    consumed += scaleBytes;
  } else if (text[n] == '-' && IsAlnum(text[n + 1])) {
    // A word joined by a hyphen ("5-year") joins the last number word.
    PatternMatch word;
    const int32_t k =
        NormPattern_Match(&word, text + n + 1, 0, LetterWordPattern, kLetterWordPatternCount, kPatternModeWord);
    if (k > 0 && NormHook_IsSpecialWord(word.text, 0, 0, nullptr) == 0) {
      NormStr_TrimRight(words);
      if (NormWords_AppendRaw(words, "-") == 0 || NormWords_Append(words, word.text) == 0) return 0;
      consumed += 1 + k;
    }
  } else if (text[n] == '.' && (text[n + 1] == 'x' || text[n + 1] == 'X') && !IsAlnum(text[n + 2])) {
    if (NormWords_Append(words, "dot") == 0 || NormWords_Append(words, "x") == 0) return 0;
    consumed += 2;
  }

  const int32_t tokenClass = (scale[0] == '\0' && numberMode == kNumberModeDigits) ? kTokenDigitsOrCharacters
                                                                                   : kTokenRuleOutput;
  if (NormTokens_Add(context, words, offset, offset + consumed, tokenClass) == 0) return 0;
  return consumed;
}
