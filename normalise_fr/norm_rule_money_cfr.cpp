// French amounts of money: a number with a currency symbol before or after
// it (12,50 $, $ moins 5, 5 M \x80 in Windows-1252) or an ISO 4217 code
// (1 GBP, EUR 5), a range (10-20 \x80), a scale word and a "/" unit. The
// symbol rule is tried first, then the code rule; both share the reading.
//
// Work lines come from the context's scratch area: rule[0] and rule[1] the
// two digit groups, rule[2] the words, rule[3] the amount and the "par"
// words of a unit.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"
#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/norm_framework_cfr.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsLetter(char c) { return Char_ClassU(U(c)) >= kCharSmall; }
inline bool IsDash(char c) { return c == '-' || U(c) == 0x96 || U(c) == 0x97; }

constexpr const char* kSymbolPattern[] = {"$ US", "US $", "$", "\x80", "\x83", "\xa3", "\xa5", "##ALPHA##"};
constexpr const char* kAmountPattern[] = {"##NUM##", ",", "-", "\x96", "\x97", " \xe0 ", " ", "."};
constexpr const char* kScalePattern[] = {"M", "Md", "md", "mil"};
constexpr const char* kWordPattern[] = {"##ALPHA##"};
constexpr const char* kUnitPatternSecond[] = {"/", ".", "##ALPHA##"};
constexpr int32_t kGroups = 2;

template <size_t N>
int32_t Match(PatternMatch* m, const char* text, int32_t offset, const char* const (&list)[N], int32_t mode) {
  return NormPattern_Match_Cfr(m, text, offset, list, static_cast<int32_t>(N), mode);
}

// A match of at most 29 bytes copied into `out`; its length in the text, 0
// when none or too long.
template <size_t N>
int32_t MatchShort(PatternMatch* m, const char* text, int32_t offset, const char* const (&list)[N], int32_t mode,
                   char (&out)[kWordKeyBytes]) {
  out[0] = '\0';
  const int32_t n = Match(m, text, offset, list, mode);
  if (n <= 0 || m->text[0] == '\0' || std::strlen(m->text) >= sizeof out) return 0;
  std::strcpy(out, m->text);
  return n;
}

int32_t SkipBlank(const char* text, int32_t pos) { return text[pos] == ' ' ? pos + 1 : pos; }

bool EqualsFolded(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (Char_ToLowerU(U(*a)) != Char_ToLowerU(U(*b))) return false;
  return *a == *b;
}

// A scale word at `pos`: the abbreviations, the speller's scale names or
// "M". Its length, 0 for none.
int32_t MatchScale(PatternMatch* m, const char* text, int32_t offset, char (&scale)[kWordKeyBytes]) {
  int32_t n = MatchShort(m, text, offset, kScalePattern, kPatternModeAbbreviation, scale);
  if (n > 0) return n;
  n = MatchShort(m, text, offset, kWordPattern, kPatternModeWord, scale);
  if (n <= 0) return 0;
  if (Money_IsScaleLetter_Cfr(scale) != 0) return n;
  for (int32_t i = 0; i + 1 < kFrScaleCount; ++i)
    if (std::strcmp(scale, kFrScaleSingular[i].name) == 0 || std::strcmp(scale, kFrScalePlural[i].name) == 0) return n;
  scale[0] = '\0';
  return 0;
}

// What the two rules found.
struct Money {
  char* groups = nullptr;  // kGroups lines of kWordLineBytes
  int32_t groupCount = 0;
  char joinerWord[kWordKeyBytes] = "";
  char scale[kWordKeyBytes] = "";
  int32_t list = kFrCurrencyBySymbol;  // where the names and the minor unit come from
  int32_t index = -1;
  WordAttr attr{};  // kind feminine for a feminine currency
  bool minusWord = false;
  bool sign = false;  // the amount begins with a dash that is read
  char signByte = '\0';

  char* Group(int32_t g) const { return groups + static_cast<ptrdiff_t>(g) * kWordLineBytes; }
};

int32_t AppendName(char* line, const Money& r, const char* amount, int32_t afterScale) {
  return r.list == kFrCurrencyBySymbol ? Money_AppendSymbolCurrency_Cfr(line, amount, r.index, afterScale)
                                       : Money_AppendCodeCurrency_Cfr(line, amount, r.index);
}

int32_t Cardinal(char* line, const char* digits, const Money& r) {
  WordAttr attr = r.attr;
  WordAttr_SetMoneyNumber_Cfr(digits, &attr);
  return NumberSpeller_Cardinal_Cfr(line, digits, 0, &attr, 0, nullptr);
}

// The decimals of every group that has a comma are read as a minor unit.
bool ReadsMinorUnit(const Money& r) {
  if (r.scale[0] != '\0') return false;
  bool comma = false;
  for (int32_t g = 0; g < r.groupCount; ++g) {
    const char* c = std::strchr(r.Group(g), ',');
    if (c == nullptr) continue;
    comma = true;
    if (Money_HasMinorUnit_Cfr(r.list, r.index, c + 1) == 0) return false;
  }
  return comma;
}

// The words of the amount into `line`: 1, 0 on overflow, -1 for a group that
// is no well-formed number.
int32_t ReadAmount(char* line, Money& r) {
  const bool minor = ReadsMinorUnit(r);
  if (r.minusWord && NormWords_Append(line, "moins") == 0) return 0;
  for (int32_t g = 0; g < r.groupCount; ++g) {
    if (g > 0 && r.joinerWord[0] != '\0' && NormWords_Append(line, r.joinerWord) == 0) return 0;
    if (g == 0 && r.sign && NumberWords_AppendSign_Cfr(line, r.signByte) == 0) return 0;
    char* group = r.Group(g);
    if (Number_IsGroupedThousands_Cfr(group, 0, 0) == 0) return -1;
    char* comma = std::strchr(group, ',');
    if (!minor || comma == nullptr) {
      if (Cardinal(line, group, r) == 0) return 0;
      if (minor && AppendName(line, r, group, 0) == 0) return 0;
      continue;
    }
    // Major and minor units: "douze dollars et cinquante centimes".
    *comma = '\0';
    const int32_t major = Cardinal(line, group, r) != 0 && AppendName(line, r, group, 0) != 0 ? 1 : 0;
    *comma = ',';
    if (major == 0) return 0;
    const char* decimals = comma + 1;
    bool zeros = true;
    for (const char* p = decimals; *p != '\0'; ++p) zeros = zeros && *p == '0';
    if (zeros) continue;
    char cents[kWordKeyBytes];
    const size_t n = std::strlen(decimals);
    if (n + 2 > sizeof cents) return -1;
    std::memcpy(cents, decimals, n + 1);
    if (n == 1) {
      // ",5" is fifty.
      cents[1] = '0';
      cents[2] = '\0';
    }
    WordAttr centsAttr{};
    WordAttr_SetMoneyNumber_Cfr(cents, &centsAttr);
    if (FrNormWords_AppendEt(line) == 0) return 0;
    if (NumberSpeller_Cardinal_Cfr(line, cents, 0, &centsAttr, 0, nullptr) == 0) return 0;
    if (Money_AppendMinorUnit_Cfr(line, r.list, r.index, cents) == 0) return 0;
  }
  if (minor) return 1;
  if (r.scale[0] != '\0') {
    if (NumberWords_AppendScaleWord_Cfr(line, r.scale) == 0) return 0;
    return AppendName(line, r, "0", 1);
  }
  return AppendName(line, r, r.Group(r.groupCount - 1), 0);
}

// Splits the amount (rule line 3) into the groups; false when it does not
// split whole.
bool SplitAmount(NormScratch& s, const char* amountText, int32_t mode, Money& r, const NormContext* context,
                 int32_t amountStart, int32_t offset) {
  const size_t n = std::strlen(amountText);
  if (n >= static_cast<size_t>(kWordLineBytes)) return false;
  char* amount = s.rule[3];
  std::memcpy(amount, amountText, n + 1);
  char separator = '\0';
  char joiner = '\0';
  int32_t seen = 0;
  r.groups = s.rule[0];
  const int32_t used = NumberGroups_Split_Cfr(amount, s.rule, kGroups, mode, &separator, &r.groupCount, &joiner,
                                              r.joinerWord, sizeof r.joinerWord, &seen);
  if (used < 0 || r.groupCount < 1) return false;
  const int32_t lead = IsDash(amount[0]) ? 1 : 0;
  if (static_cast<size_t>(used) != n) return false;
  if (lead == 1) {
    // A minus sign is read unless the amount continues the token before it.
    const NormTokenTable* table = context->tokens;
    const bool glued = table->count > 0 && table->count <= kMaxSpanTokens &&
                       table->tokens[table->count - 1].end == offset + amountStart;
    r.sign = !glued;
    r.signByte = amount[0];
  }
  return true;
}

// The "/" unit after an amount: "par" and the unit's word as further money
// tokens. The new position, or `pos` when no unit follows; -2 when the token
// table is full.
int32_t ReadPerUnit(NormContext* context, PatternMatch* m, const char* text, int32_t offset, int32_t pos,
                    bool secondTry) {
  int32_t q = SkipBlank(text, pos);
  if (text[q] != '/') return pos;
  const int32_t slash = q;
  q = SkipBlank(text, q + 1);
  char unit[kWordKeyBytes];
  char word[90];
  int32_t n = MatchShort(m, text + q, offset + q, UnitPatternList_Cfr, kPatternModeMeasure, unit);
  bool found = n > 0 && FrMoney_PerUnitWord(unit, word, sizeof word) != 0;
  if (!found && secondTry) {
    n = MatchShort(m, text + q, offset + q, kUnitPatternSecond, kPatternModeMeasure, unit);
    found = n > 0 && FrMoney_PerUnitWord(unit, word, sizeof word) != 0;
  }
  if (!found) return pos;
  char* line = context->scratch->rule[3];
  line[0] = '\0';
  if (NormWords_Append(line, "par") == 0 || NormWords_Append(line, word) == 0) return pos;
  if (NormTokens_Add(context, line, offset + slash, offset + q + n, kTokenMoney) == 0) return -2;
  return q + n;
}

// Reads the amount, adds its tokens over [0, pos) and any "/" unit. The
// bytes consumed, 0 on overflow, -1 when a group is no number.
int32_t Finish(NormContext* context, PatternMatch* m, const char* text, int32_t offset, int32_t pos, Money& r,
               bool secondTry) {
  char* line = context->scratch->rule[2];
  line[0] = '\0';
  const int32_t read = ReadAmount(line, r);
  if (read <= 0) return read;
  // A plural marker glued to the amount.
  if (text[pos] == ':' && text[pos + 1] == 's' && !IsLetter(text[pos + 2]) && NormHook_JoinNextWord_Cfr(":s") != 0) {
    NormStr_TrimRight(line);
    if (NormWords_AppendRaw(line, ":s") == 0) return 0;
    pos += 2;
  }
  if (NormTokens_Add(context, line, offset, offset + pos, kTokenMoney) == 0) return 0;
  const int32_t end = ReadPerUnit(context, m, text, offset, pos, secondTry);
  return end == -2 ? 0 : end;
}

bool Ready(const NormContext* context, const PatternMatch* m, const char* text) {
  return context != nullptr && context->tokens != nullptr && context->scratch != nullptr && m != nullptr &&
         text != nullptr && text[0] != '\0';
}

}  // namespace

int32_t NormRule_MoneyBySymbol_Cfr(NormContext* context, PatternMatch* m, const char* text, int32_t offset) {
  if (!Ready(context, m, text)) return -1;
  NormScratch& s = *context->scratch;
  Money r;
  char symbol[kWordKeyBytes];
  int32_t pos = 0;
  int32_t amountStart = 0;
  int32_t after = 0;
  int32_t n = MatchShort(m, text, offset, kSymbolPattern, kPatternModeMoney, symbol);
  if (n > 0) {
    pos = SkipBlank(text, n);
    char word[kWordKeyBytes];
    const int32_t w = MatchShort(m, text + pos, offset + pos, kWordPattern, kPatternModeWord, word);
    if (w > 0 && EqualsFolded(word, "moins")) {
      r.minusWord = true;
      pos = SkipBlank(text, pos + w);
    }
    amountStart = pos;
    n = Match(m, text + pos, offset + pos, kAmountPattern, kPatternModeGroupedNumber);
    if (n <= 0 || Money_IsNotDashSuffix_Cfr(symbol) == 0) return -1;
    if (!SplitAmount(s, m->text, kTokenMeasure, r, context, amountStart, offset)) return -1;
    pos += n;
    const int32_t q = SkipBlank(text, pos);
    const int32_t k = MatchScale(m, text + q, offset + q, r.scale);
    if (k > 0) pos = q + k;
  } else {
    n = Match(m, text, offset, kAmountPattern, kPatternModeGroupedNumber);
    if (n <= 0) return -1;
    if (!SplitAmount(s, m->text, kTokenMeasure, r, context, 0, offset)) return -1;
    pos = SkipBlank(text, n);
    const int32_t k = MatchScale(m, text + pos, offset + pos, r.scale);
    if (k > 0) pos = SkipBlank(text, pos + k);
    n = MatchShort(m, text + pos, offset + pos, kSymbolPattern, kPatternModeMoney, symbol);
    if (n <= 0) return -1;
    pos += n;
    after = 1;
  }
  if (Money_FindSymbol_Cfr(after, symbol, &r.index, &r.attr) == 0) return -1;
  // A currency code after the expression names the currency instead.
  const int32_t q = SkipBlank(text, pos);
  char code[kWordKeyBytes];
  const int32_t c = MatchShort(m, text + q, offset + q, kWordPattern, kPatternModeWord, code);
  WordAttr codeAttr{};
  int32_t codeIndex = -1;
  if (c > 0 && Money_FindCode_Cfr(code, &codeIndex, &codeAttr) != 0) {
    r.list = kFrCurrencyByCode;
    r.index = codeIndex;
    r.attr = codeAttr;
    pos = q + c;
  }
  return Finish(context, m, text, offset, pos, r, true);
}

int32_t NormRule_MoneyByCodeOrWord_Cfr(NormContext* context, PatternMatch* m, const char* text, int32_t offset) {
  if (!Ready(context, m, text)) return -1;
  NormScratch& s = *context->scratch;
  Money r;
  r.list = kFrCurrencyByCode;
  char code[kWordKeyBytes];
  int32_t pos = 0;
  int32_t n = Match(m, text, offset, kAmountPattern, kPatternModeGroupedNumber);
  if (n > 0) {
    if (!SplitAmount(s, m->text, kTokenMoney, r, context, 0, offset)) return -1;
    pos = SkipBlank(text, n);
    const int32_t k = MatchScale(m, text + pos, offset + pos, r.scale);
    if (k > 0) pos = SkipBlank(text, pos + k);
    n = MatchShort(m, text + pos, offset + pos, kWordPattern, kPatternModeWord, code);
    if (n <= 0 || Money_FindCode_Cfr(code, &r.index, &r.attr) == 0) return -1;
    pos += n;
    if (k <= 0) {
      const int32_t q = SkipBlank(text, pos);
      const int32_t k2 = MatchScale(m, text + q, offset + q, r.scale);
      if (k2 > 0) pos = q + k2;
    }
  } else {
    n = MatchShort(m, text, offset, kWordPattern, kPatternModeWord, code);
    if (n <= 0 || Money_FindCode_Cfr(code, &r.index, &r.attr) == 0) return -1;
    pos = SkipBlank(text, n);
    const int32_t amountStart = pos;
    n = Match(m, text + pos, offset + pos, kAmountPattern, kPatternModeGroupedNumber);
    if (n <= 0 || !SplitAmount(s, m->text, kTokenMeasure, r, context, amountStart, offset)) return -1;
    pos += n;
    const int32_t q = SkipBlank(text, pos);
    const int32_t k = MatchScale(m, text + q, offset + q, r.scale);
    if (k > 0) pos = q + k;
  }
  return Finish(context, m, text, offset, pos, r, false);
}

// The French build's money slot: the symbol rule, then the code rule.
int32_t NormRule_Money(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const int32_t bySymbol = NormRule_MoneyBySymbol_Cfr(context, match, text, offset);
  if (bySymbol != -1) return bySymbol;
  return NormRule_MoneyByCodeOrWord_Cfr(context, match, text, offset);
}
