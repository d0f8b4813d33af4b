// Amounts of money: a number with a currency sign before or after it ($5,
// 5 kr, US$ 1,200) or a currency code (EUR 5.20, 5 USD), a scale word
// ($2.5M), a range or difference with a second amount of the same currency
// ($5-$10, $5-$3=$2) and a "/" unit ($3/kg). The sign rule is tried first,
// then the code rule; both share the reading below.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/currency_sign_pattern.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/money_helpers.h"
#include "normalise_en/money_rules.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/quantity_text.h"
#include "normalise_en/symbol_reading.h"
#include "normalise_en/unit_lists.h"
#include "normalise_en/word_attr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
// The signs of the upper range (the euro, the pound, an internal symbol)
// count as symbols; the no-break space and the marker bytes do not.
inline bool IsLetterDigitOrSymbol(char c) {
  if (U(c) >= 0x80) return U(c) != 0xA0 && U(c) != 0x8D && U(c) != 0x9D;
  return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall | kCharDigit | kCharPunct)) != 0;
}

// An amount has at most two groups: a single amount or a range.
constexpr int32_t kMoneyGroups = 2;

const NormToken* LastToken(const NormContext* context) {
  const int32_t count = context->tokens->count;
  if (count < 1 || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - 1];
}

// Whether the cursor stands on a dash that continues the amount before it:
// mode 1 "$5-$10" (the amount one byte on), mode 2 "$5 - $10" (two bytes on).
struct RangePrefix {
  int32_t mode = 0;
  int32_t skip = 0;
};

RangePrefix DecideRange(const NormContext* context, const char* text, int32_t offset) {
  RangePrefix range;
  const NormToken* last = LastToken(context);
  if (offset <= 0 || NormChar_IsDash(text[0]) == 0 || last == nullptr || last->breakCode != kBreakCodeNone)
    return range;
  if (last->tokenClass != kTokenMoney) return range;
  if (last->end == offset && IsLetterDigitOrSymbol(text[1])) {
    range.mode = 1;
    range.skip = 1;
  } else if (last->end == offset - 1 && text[1] == ' ') {
    const char c = text[2];
    const bool stops = c == '\0' || NormChar_IsBlank(c) != 0 || U(c) == 0x9D;
    if (!stops) {
      range.mode = 2;
      range.skip = 2;
    }
  }
  return range;
}

// The text of one word at p (mode 10) into `word`; its length in the text,
// 0 when none (or one too long for a word key).
int32_t MatchWord(const char* p, int32_t offset, char (&word)[kWordKeyBytes]) {
  PatternMatch m;
  word[0] = '\0';
  const int32_t n = NormPattern_Match(&m, p, offset, LetterWordPattern, kLetterWordPatternCount, kPatternModeWord);
  if (n <= 0 || m.text[0] == '\0' || std::strlen(m.text) >= sizeof word) return 0;
  std::strcpy(word, m.text);
  return n;
}

// A scale word at p ("million", "bn", "M"): its length, 0 for none; its
// text in `scale`.
int32_t MatchScale(const char* p, int32_t offset, char (&scale)[kWordKeyBytes]) {
  PatternMatch m;
  scale[0] = '\0';
  int32_t n = NormPattern_Match(&m, p, offset, ScaleWordList, kScaleWordCount, kPatternModeAbbreviation);
  if (n <= 0) n = Measure_MatchScaleWord(&m, p, offset);
  if (n <= 0 || std::strlen(m.text) >= sizeof scale) return 0;
  std::strcpy(scale, m.text);
  return n;
}

// The source text of the span from the cursor's span offset back.
const char* SpanText(const char* text, int32_t offset) { return text - offset; }

// What one reading found, shared by the two rules.
struct MoneyReading {
  CurrencyListId nameList = kCurrencyBySymbol;  // where the currency's names come from
  int32_t nameIndex = -1;
  CurrencyListId minorList = kCurrencyBySymbol;  // where the minor unit comes from
  int32_t minorIndex = -1;
  char groups[kMoneyGroups][kWordLineBytes];
  int32_t groupCount = 0;
  char joinerWord[kWordKeyBytes] = "";
  int32_t joinerSeen = 0;
  char scale[kWordKeyBytes] = "";
  bool splitEndings = false;  // the code rule reads "1990s" as number and ending
  bool rangeAccepted = false;
  bool dropFirstSign = false;  // the last token ends where this amount starts
  bool minusWord = false;      // "minus" written between the sign and the number ($ minus 5)
};

// Reads a sign before a group: "plus"/"minus" when no range was accepted
// (dropped on the first group right after the previous token). The group
// without it in *digits.
int32_t ReadSign(char* line, const MoneyReading& r, int32_t g, const char** digits) {
  const char* group = r.groups[g];
  *digits = group;
  if (group[0] != '+' && group[0] != '-') return 1;
  *digits = group + 1;
  if (r.rangeAccepted || (g == 0 && r.dropFirstSign)) return 1;
  return NumberWords_AppendSign(line, group[0]);
}

// The words of the amount into `line`: 1, 0 on overflow, -1 for a group
// that is no well-formed number.
int32_t ReadAmount(char* line, const MoneyReading& r, const NormContext* context) {
  const bool withCents = r.scale[0] == '\0' && Money_HasMinorUnit(r.minorList, r.minorIndex) != 0 &&
                         (QText_HasDot(r.groups[0]) || (r.groupCount > 1 && QText_HasDot(r.groups[1])));
  if (r.minusWord && NormWords_Append(line, "minus") == 0) return 0;
  for (int32_t g = 0; g < r.groupCount; ++g) {
    if (g > 0 && r.joinerWord[0] != '\0') {
      char joiner[kWordKeyBytes];
      std::strcpy(joiner, r.joinerWord);
      NormHook_RangeJoiner(joiner, context);
      if (NormWords_Append(line, joiner) == 0) return 0;
    }
    const char* digits = nullptr;
    if (ReadSign(line, r, g, &digits) == 0) return 0;
    WordAttr attr{};
    WordAttr_SetMoneyNumber(context, digits, &attr);

    if (!withCents && r.splitEndings) {
      char number[kWordLineBytes];
      char ending[kWordKeyBytes] = "";
      std::strcpy(number, digits);
      if (NumberToken_SplitSuffixTest(context, number, sizeof number, ending, sizeof ending) == 1) {
        if (Number_IsGroupedThousands(number) == 0) return -1;
        if (NumberSpeller_Cardinal(line, number, 0, &attr, 0, kTokenMoney) == 0) return 0;
        NormStr_TrimRight(line);
        NormHook_BeforeAppendRaw();
        if (NormWords_AppendRaw(line, ending) == 0 || NormWords_AppendRaw(line, " ") == 0) return 0;
        continue;
      }
    }
    if (Number_IsGroupedThousands(digits) == 0) return -1;
    if (!withCents) {
      if (NumberSpeller_Cardinal(line, digits, 0, &attr, 0, kTokenMoney) == 0) return 0;
      continue;
    }
    // Major and minor units.
    char whole[kWordLineBytes];
    const char* dot = std::strchr(digits, '.');
    const size_t wholeLength = dot != nullptr ? static_cast<size_t>(dot - digits) : std::strlen(digits);
    std::memcpy(whole, digits, wholeLength);
    whole[wholeLength] = '\0';
    if (NumberSpeller_Cardinal(line, whole, 0, &attr, 0, kTokenMoney) == 0) return 0;
    if (Money_AppendCurrency(line, whole, r.nameList, r.nameIndex) <= 0) return 0;
    if (dot == nullptr || dot[1] == '\0' || NormStr_IsAllZeros(dot + 1) != 0) continue;
    char minor[kWordKeyBytes];
    const size_t minorLength = std::strlen(dot + 1);
    if (minorLength + 2 > sizeof minor) return -1;
    std::memcpy(minor, dot + 1, minorLength + 1);
    if (minorLength == 1) {
      // ".5" is fifty.
      minor[1] = '0';
      minor[2] = '\0';
    }
    char joiner[kWordKeyBytes] = "and";
    Money_HookMinorJoiner(joiner, minor);
    if (NormWords_Append(line, joiner) == 0) return 0;
    WordAttr minorAttr{};
    WordAttr_SetMoneyNumber(context, minor, &minorAttr);
    if (NumberSpeller_Cardinal(line, minor, 0, &minorAttr, 0, kTokenMoney) == 0) return 0;
    if (Money_AppendMinorUnit(line, r.minorList, r.minorIndex, minor) <= 0) return 0;
  }
  if (withCents) return 1;
  if (r.scale[0] != '\0') {
    if (NumberWords_AppendScaleWord(line, r.scale, kTokenMoney) == 0) return 0;
    return Money_AppendCurrency(line, "", r.nameList, r.nameIndex) > 0 ? 1 : 0;
  }
  return Money_AppendCurrency(line, r.groups[r.groupCount - 1], r.nameList, r.nameIndex) > 0 ? 1 : 0;
}

// The "/" unit after an amount ($3/kg): its words ("per kilogram") added
// from the byte before the unit. The bytes consumed from `p`, 0 when no unit
// follows, -1 when the table is full.
int32_t ReadPerUnit(NormContext* context, const char* p, int32_t offset, bool codeRule) {
  int32_t i = 0;
  if (!codeRule && p[i] == ' ') ++i;
  if (p[i] != '/') return 0;
  const int32_t slash = i;
  ++i;
  if (!codeRule && p[i] == ' ') ++i;
  PatternMatch m;
  int32_t n = NormPattern_Match(&m, p + i, offset + i, CompoundUnitList, CompoundUnitCount, kPatternModeMeasure);
  if (n <= 0 && !codeRule)
    n = NormPattern_Match(&m, p + i, offset + i, PerUnitPattern, kPerUnitPatternCount, kPatternModeMeasure);
  if (n <= 0) return 0;
  char name[kWordLineBytes];
  if (Unit_CopySingular(m.text, name, sizeof name) == 0) return 0;
  char line[kWordLineBytes] = "";
  if (NormWords_Append(line, "per") == 0 || NormWords_Append(line, name) == 0) return -1;
  const int32_t start = codeRule ? offset + slash : offset + i - 1;
  if (NormTokens_Add(context, line, start, offset + i + n, kTokenMoney) == 0) return -1;
  return i + n;
}

// Adds the range word, the amount and a "/" unit; returns the rule's result.
// `amountStart` and `amountEnd` are bytes from the cursor.
int32_t Finish(NormContext* context, const char* text, int32_t offset, const RangePrefix& range, MoneyReading& r,
               int32_t amountStart, int32_t amountEnd, bool codeRule) {
  char rangeWord[kWordKeyBytes] = "";
  if (r.rangeAccepted && Range_JoinWord(rangeWord, context, text + amountEnd) == 0) return 0;
  char line[kWordLineBytes] = "";
  const int32_t read = ReadAmount(line, r, context);
  if (read < 0) return -1;
  if (read == 0) return 0;

  // A word glued to the amount; the English builds join none.
  if (text[amountEnd] != '\0' && NormChar_IsBlank(text[amountEnd]) == 0) {
    PatternMatch m;
    if (NormPattern_Match(&m, text + amountEnd, offset + amountEnd, JoinedWordPattern, kJoinedWordPatternCount,
                          kPatternModeMoney) > 0)
      NormHook_JoinNextWord(m.text);
  }

  if (r.rangeAccepted && NormTokens_Add(context, rangeWord, offset, offset + 1, kTokenMoney) == 0) return 0;
  const int32_t tokenStart = (range.mode == 1 && !r.rangeAccepted) ? 0 : amountStart;
  if (NormTokens_Add(context, line, offset + tokenStart, offset + amountEnd, kTokenMoney) == 0) return 0;
  const int32_t unit = ReadPerUnit(context, text + amountEnd, offset + amountEnd, codeRule);
  if (unit < 0) return 0;
  int32_t end = amountEnd + unit;
  // A scale word's final '.' before a capital ends the sentence.
  if (!codeRule && unit == 0 && end > 0 && text[end - 1] == '.' && r.scale[0] != '\0') {
    const char* q = QText_SkipToWord(text + end);
    if (IsCapital(*q)) --end;
  }
  return end;
}

// The range check: the amount before the dash has the same currency mark,
// `before` 1 when it stands before its number. Sets rangeAccepted; false when
// the rule refuses.
bool CheckRange(const NormContext* context, const char* text, int32_t offset, const RangePrefix& range,
                const char* mark, bool before, MoneyReading& r) {
  if (range.mode == 0) return true;
  const NormToken* last = LastToken(context);
  const char* span = SpanText(text, offset);
  const auto n = static_cast<int32_t>(std::strlen(mark));
  bool same = false;
  if (before) {
    same = last->start >= 0 && last->start + n <= offset && std::strncmp(span + last->start, mark, n) == 0;
  } else {
    same = last->end - n >= 0 && last->end <= offset && std::strncmp(span + last->end - n, mark, n) == 0;
  }
  if (same) {
    r.rangeAccepted = true;
    return true;
  }
  return range.mode == 1;
}

bool SplitGroups(const char* amount, int32_t mode, MoneyReading& r) {
  char separator = '\0';
  char joiner = '\0';
  return NumberGroups_Split(amount, r.groups, kMoneyGroups, mode, &separator, &r.groupCount, &joiner, r.joinerWord,
                            sizeof r.joinerWord, &r.joinerSeen) >= 0 &&
         r.groupCount >= 1;
}

bool TableReady(const NormContext* context, const PatternMatch* match, const char* text) {
  return context != nullptr && context->tokens != nullptr && match != nullptr && text != nullptr;
}

}  // namespace

int32_t Measure_MatchScaleWord(PatternMatch* match, const char* text, int32_t offset) {
  if (match == nullptr) return 0;
  const int32_t n = NormPattern_Match(match, text, offset, LetterWordPattern, kLetterWordPatternCount, kPatternModeWord);
  if (n > 0) {
    for (const char* name : {"thousand", "million", "billion", "trillion", "M", "B", "T"}) {
      if (std::strcmp(match->text, name) == 0) return n;
    }
  }
  match->text[0] = '\0';
  return 0;
}

int32_t NormRule_MoneyBySymbol(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (!TableReady(context, match, text) || NormChar_IsBlank(text[0]) != 0) return -1;
  const RangePrefix range = DecideRange(context, text, offset);
  MoneyReading r;
  const NormToken* last = LastToken(context);
  r.dropFirstSign = last != nullptr && last->end == offset + range.skip;
  int32_t p = range.skip;
  char sign[kWordKeyBytes];
  bool minusWord = false;
  bool signFirst = false;
  char amount[kWordLineBytes];
  char scale[kWordKeyBytes] = "";

  int32_t n = NormPattern_Match(match, text + p, offset + p, CurrencySignPattern, CurrencySignPatternCount,
                                kPatternModeMoney);
  if (n > 0) {
    // The sign first.
    signFirst = true;
    if (std::strlen(match->text) >= sizeof sign) return -1;
    std::strcpy(sign, match->text);
    p += n;
    if (text[p] == ' ') ++p;
    char word[kWordKeyBytes];
    const int32_t w = MatchWord(text + p, offset + p, word);
    if (w > 0 && Str_CaseCompare(word, "minus") == 0) {
      minusWord = true;
      p += w;
      if (text[p] == ' ') ++p;
    }
    n = NormPattern_Match(match, text + p, offset + p, AmountPatternList, kAmountPatternCount,
                          kPatternModeGroupedNumber);
    if (n <= 0) return -1;
    std::strcpy(amount, match->text);
    p += n;
    if (!SplitGroups(amount, kTokenMeasure, r)) return -1;
    const int32_t gap = (text[p] == ' ' || text[p] == '-') ? 1 : 0;
    if (const int32_t s = MatchScale(text + p + gap, offset + p + gap, scale); s > 0) p += gap + s;
  } else {
    // The sign after the number.
    n = NormPattern_Match(match, text + p, offset + p, AmountPatternList, kAmountPatternCount,
                          kPatternModeGroupedNumber);
    if (n <= 0) return -1;
    std::strcpy(amount, match->text);
    p += n;
    if (!SplitGroups(amount, kTokenMeasure, r)) return -1;
    if (text[p] == ' ') ++p;
    if (const int32_t s = MatchScale(text + p, offset + p, scale); s > 0) {
      p += s;
      if (text[p] == ' ') ++p;
    }
    n = NormPattern_Match(match, text + p, offset + p, CurrencySignPattern, CurrencySignPatternCount,
                          kPatternModeMoney);
    if (n <= 0 || std::strlen(match->text) >= sizeof sign) return -1;
    std::strcpy(sign, match->text);
    p += n;
  }
  int32_t signIndex = -1;
  if (Money_FindSymbol(sign, &signIndex) == 0) return -1;
  if (!CheckRange(context, text, offset, range, sign, signFirst, r)) return -1;
  std::strcpy(r.scale, scale);
  r.nameList = r.minorList = kCurrencyBySymbol;
  r.nameIndex = r.minorIndex = signIndex;

  // A currency word after the amount: a code names the currency ($5 AUD),
  // the sign's own name is not said twice ($5 dollars).
  {
    const int32_t gap = text[p] == ' ' ? 1 : 0;
    char word[kWordKeyBytes];
    const int32_t w = MatchWord(text + p + gap, offset + p + gap, word);
    int32_t codeIndex = -1;
    if (w > 0 && Money_FindCode(word, &codeIndex) == 1) {
      r.nameList = kCurrencyByCode;
      r.nameIndex = codeIndex;
      p += gap + w;
    } else if (w > 0) {
      const UnitEntry* entry = Money_Entry(kCurrencyBySymbol, signIndex);
      if (std::strncmp(word, entry->singular, sizeof entry->singular) == 0 ||
          (entry->plural[0] != '\0' && std::strncmp(word, entry->plural, sizeof entry->plural) == 0))
        p += gap + w;
    }
  }
  r.minusWord = minusWord;
  return Finish(context, text, offset, range, r, range.skip, p, false);
}

int32_t NormRule_MoneyByCodeOrWord(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (!TableReady(context, match, text) || NormChar_IsBlank(text[0]) != 0) return -1;
  const RangePrefix range = DecideRange(context, text, offset);
  MoneyReading r;
  r.splitEndings = true;
  const NormToken* last = LastToken(context);
  r.dropFirstSign = last != nullptr && last->end == offset + range.skip;
  int32_t p = range.skip;
  char code[kWordKeyBytes];
  char scale[kWordKeyBytes] = "";
  bool codeFirst = false;

  int32_t n =
      NormPattern_Match(match, text + p, offset + p, AmountPatternList, kAmountPatternCount, kPatternModeGroupedNumber);
  if (n > 0) {
    // The number first (5.20 EUR).
    char amount[kWordLineBytes];
    std::strcpy(amount, match->text);
    p += n;
    if (!SplitGroups(amount, kTokenMoney, r)) return -1;
    if (text[p] == ' ') ++p;
    if (const int32_t s = MatchScale(text + p, offset + p, scale); s > 0) {
      p += s;
      if (text[p] == ' ') ++p;
    }
    const int32_t w = MatchWord(text + p, offset + p, code);
    if (w <= 0) return -1;
    p += w;
    if (scale[0] == '\0' && text[p] == ' ') {
      // 5 USD million
      if (const int32_t s = MatchScale(text + p + 1, offset + p + 1, scale); s > 0) p += 1 + s;
    }
  } else {
    // The code first (EUR 5.20).
    codeFirst = true;
    const int32_t w = MatchWord(text + p, offset + p, code);
    if (w <= 0) return -1;
    int32_t probe = -1;
    if (Money_FindCode(code, &probe) == 0) return -1;
    p += w;
    if (text[p] == ' ') ++p;
    n = NormPattern_Match(match, text + p, offset + p, AmountPatternList, kAmountPatternCount,
                          kPatternModeGroupedNumber);
    if (n <= 0) return -1;
    char amount[kWordLineBytes];
    std::strcpy(amount, match->text);
    p += n;
    if (!SplitGroups(amount, kTokenMeasure, r)) return -1;
    const int32_t gap = (text[p] == ' ' || text[p] == '-') ? 1 : 0;
    if (const int32_t s = MatchScale(text + p + gap, offset + p + gap, scale); s > 0) p += gap + s;
  }
  int32_t codeIndex = -1;
  if (Money_FindCode(code, &codeIndex) == 0) return -1;
  if (!CheckRange(context, text, offset, range, code, codeFirst, r)) return -1;
  std::strcpy(r.scale, scale);
  r.nameList = r.minorList = kCurrencyByCode;
  r.nameIndex = r.minorIndex = codeIndex;
  return Finish(context, text, offset, range, r, range.skip, p, true);
}

int32_t NormRule_Money(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const int32_t bySymbol = NormRule_MoneyBySymbol(context, match, text, offset);
  if (bySymbol >= 0) return bySymbol;
  const int32_t byCode = NormRule_MoneyByCodeOrWord(context, match, text, offset);
  return byCode >= 0 ? byCode : -1;
}
