// The French readings of the number, money, date, fraction and spelled
// say-as spans (the digit and address readings are shared). Each takes the span content (a NUL-ended copy held
// in work line 0), builds its words in work line 1 and adds them over
// [offset, offset + content length); the content length, 0 on overflow or a
// full table, -1 to refuse (the span is then read as text).
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_fr/date_cfr.h"
#include "normalise_fr/fraction_cfr.h"
#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/norm_framework_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/phone_cfr.h"
#include "normalise_fr/say_as_span_cfr.h"
#include "normalise_fr/symbols_cfr.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }
// The same "N" stands for a field the content spells out as absent and for one it stops short of,
// since SplitFields fills both. The match is exact, so "n" counts as a present field.
inline bool IsAbsent(const char* field) { return std::strcmp(field, "N") == 0; }

// The word line of a reading, emptied.
char* Line(NormContext* context) {
  // There is one shared buffer and no stacking: asking again drops the words built so far. Take
  // the line once per reading, or again only when the earlier words have been added, as the
  // spelled reading does for each digit run.
  char* line = context->scratch->rule[1];
  line[0] = '\0';
  return line;
}

// The words cover the whole content, not the piece they came from, and the length returned is that
// of the content, not of the line. A 0 from the token table is passed on as 0.
int32_t AddLine(NormContext* context, const char* line, const char* content, int32_t offset, int32_t tokenClass) {
  const int32_t length = Length(content);
  return NormTokens_Add(context, line, offset, offset + length, tokenClass) == 0 ? 0 : length;
}

// The token table is tested here because the spelled reading looks into it directly. The readings
// answer 0, not -1, when this fails.
bool Ready(const NormContext* context, const char* content) {
  return context != nullptr && context->scratch != nullptr && context->tokens != nullptr && content != nullptr;
}

// The blank-separated fields of a span; false when one does not fit a word
// key (the converters write short fields), so a long field is refused, never
// cut. Missing fields read "N".
template <int32_t N>
bool SplitFields(const char* content, char (&fields)[N][kWordKeyBytes]) {
  // Filled first, so stopping early leaves valid strings: "14 7" split in three gives "14", "7",
  // "N".
  for (auto& f : fields) std::strcpy(f, "N");
  const char* p = content;
  for (int32_t i = 0; i < N; ++i) {
    while (*p == ' ') ++p;
    int32_t n = 0;
    while (p[n] != '\0' && p[n] != ' ') ++n;
    if (n == 0) break;
    // Tested before the copy, so an overlong field never reaches the buffer.
    if (n > kMaxTokenText) return false;
    std::memcpy(fields[i], p, static_cast<size_t>(n));
    fields[i][n] = '\0';
    p += n;
  }
  return true;
}

// Folds any negative result into -1, so a number without a small value can match neither the day 1
// nor the numerator 0 tested by the callers.
int64_t SmallValue(const char* digits) {
  const int32_t v = FrNumber_SmallValue(digits, Length(digits));
  return v < 0 ? -1 : v;
}

}  // namespace

// "-12" puts "moins" in the line, then the speller adds the number from the first digit on. The
// sign still counts in the returned length, as AddLine measures the content and not the number.
int32_t SayAsSpan_Cardinal_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  char* line = Line(context);
  const char* number = content;
  if (*number == '+' || *number == '-') {
    if (NormWords_Append(line, *number == '+' ? "plus" : "moins") == 0) return 0;
    ++number;
  }
  if (!IsDigit(*number)) return -1;
  WordAttr attr{};
  // Must come before the speller, which reads the attributes filled in here.
  ReadingMode_Decide_Cfr(context, number, "", &attr, 1, offset);
  if (NumberSpeller_Cardinal_Cfr(line, number, 0, &attr, 0, nullptr) == 0) return 0;
  return AddLine(context, line, content, offset, kTokenCardinal);
}

int32_t Ordinal_HookAccept_Cfr(char*, NormContext*, const char*, WordAttr*) { return 1; }

int32_t SayAsSpan_Ordinal_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  // Stricter than the cardinal reading, which tests one digit after an optional sign: here "-3" is
  // refused outright.
  if (NormStr_IsAllDigits(content) == 0) return -1;
  char* line = Line(context);
  WordAttr attr{};
  ReadingMode_Decide_Cfr(context, content, "", &attr, 2, offset);
  if (Ordinal_HookAccept_Cfr(line, context, content, &attr) == 0) return 0;
  if (NumberSpeller_Ordinal_Cfr(line, content, nullptr, 0, &attr, 0, 0) == 0) return 0;
  return AddLine(context, line, content, offset, kTokenOrdinal);
}

// The numerator is read as a cardinal; the denominator is then tried as a half or quarter word and
// otherwise read as an ordinal with a suffix. Both attribute sets are made before any word is
// written, the denominator's from the numerator's.
int32_t SayAsSpan_Fraction_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  char fields[2][kWordKeyBytes];
  if (!SplitFields(content, fields)) return -1;
  const char* numerator = fields[0];
  const char* denominator = fields[1];
  // A missing denominator arrives as "N" and is refused here.
  if (NormStr_IsAllDigits(numerator) == 0 || NormStr_IsAllDigits(denominator) == 0) return -1;
  char* line = Line(context);
  WordAttr numberAttr{};
  WordAttr_SetFractionNumber_Cfr(numerator, &numberAttr);
  WordAttr denominatorAttr{};
  WordAttr_SetDenominatorNumber_Cfr(context, denominator, "", &numberAttr, &denominatorAttr);
  if (NumberSpeller_Cardinal_Cfr(line, numerator, 0, &numberAttr, 0, nullptr) == 0) return 0;
  // Measured after the numerator, so that a 0 from the half and quarter helper can be told apart:
  // line unchanged means the denominator is not one of its own, line grown means it ran out of
  // room midway.
  const size_t before = std::strlen(line);
  const int64_t n = SmallValue(numerator);
  const int64_t d = SmallValue(denominator);
  // A zero numerator skips the special words and takes the ordinal form.
  if (n != 0 && Fraction_AppendHalfQuarter_Cfr(line, n, d) != 0)
    return AddLine(context, line, content, offset, kTokenFraction);
  if (std::strlen(line) != before) return 0;  // an overflow, not another denominator
  // The suffix agrees with the numerator, not the denominator. Byte E8 is "è" in Latin-1; the
  // escape ends there because "m" is no hex digit.
  const char* suffix = numberAttr.grammaticalNumber == 1 ? "\xe8me" : "\xe8mes";
  if (NumberSpeller_Ordinal_Cfr(line, denominator, suffix, 0, &denominatorAttr, 0, kFrOrdinalKindDenominator) == 0)
    return 0;
  return AddLine(context, line, content, offset, kTokenFraction);
}

// Finds the currency, reduces the amount to bare digits, then writes whole part, name and any
// decimals. The index has a meaning only together with the list it was found in, so the two are
// passed on as a pair.
int32_t SayAsSpan_Currency_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  // Guarantees at least one sign byte, which is why the scan below can start at 1.
  if (content[0] == '\0' || IsDigit(content[0])) return -1;
  // The sign runs to the first digit; failing the signs, the first three
  // bytes are a code.
  int32_t signLength = 1;
  while (content[signLength] != '\0' && !IsDigit(content[signLength])) ++signLength;
  if (signLength >= kWordKeyBytes) return -1;
  char sign[kWordKeyBytes];
  std::memcpy(sign, content, static_cast<size_t>(signLength));
  sign[signLength] = '\0';
  NormStr_Trim(sign);
  WordAttr attr{};
  int32_t index = -1;
  int32_t list = kFrCurrencyBySymbol;
  const char* amount = content + signLength;
  // For "CAD 12.50" the sign is "CAD" after trimming. If no symbol matches, the first three bytes
  // are looked up as a code and the amount restarts right behind them.
  if (Money_FindSymbol_Cfr(0, sign, &index, &attr) == 0) {
    if (Length(content) < 3) return -1;
    const char code[4] = {content[0], content[1], content[2], '\0'};
    // Drops whatever the failed symbol lookup may have left.
    attr = WordAttr{};
    if (Money_FindCode_Cfr(code, &index, &attr) == 0) return -1;
    list = kFrCurrencyByCode;
    amount = content + 3;
  }
  while (*amount == ' ') ++amount;
  // Needed after a code match: in "CADx12" the code is taken from the front, and the "x" left over
  // refuses the span.
  if (!IsDigit(*amount)) return -1;

  // The converters write the amount with ',' or blanks between thousands
  // and '.' before the decimals; the French speller wants the digits alone.
  char whole[kWordKeyBytes];
  // "1,234.50" gives "1234" here and leaves "50" as the decimals.
  int32_t n = 0;
  const char* p = amount;
  for (; *p != '\0' && *p != '.'; ++p) {
    if (*p == ',' || *p == ' ') continue;
    if (!IsDigit(*p) || n == kMaxTokenText) return -1;
    whole[n++] = *p;
  }
  whole[n] = '\0';
  const char* decimals = *p == '.' ? p + 1 : nullptr;
  // A point with nothing after it, as in "12.", is refused.
  if (decimals != nullptr && (decimals[0] == '\0' || NormStr_IsAllDigits(decimals) == 0)) return -1;

  char* line = Line(context);
  // Picks the naming call that fits the list; the number passed in is what the name is chosen for.
  const auto appendName = [&](const char* number) {
    return (list == kFrCurrencyBySymbol ? Money_AppendSymbolCurrency_Cfr(line, number, index, 0)
                                        : Money_AppendCodeCurrency_Cfr(line, number, index)) != 0;
  };
  // A copy that keeps what the currency lookup set; the minor amount below starts from blank
  // attributes instead.
  WordAttr wholeAttr = attr;
  WordAttr_SetMoneyNumber_Cfr(whole, &wholeAttr);
  if (NumberSpeller_Cardinal_Cfr(line, whole, 0, &wholeAttr, 0, nullptr) == 0 || !appendName(whole)) return 0;
  // Three outcomes: zero decimals are not spoken ("5.00" reads as 5), others are read as a minor
  // amount after "et", or after "virgule" if the currency has no minor unit.
  if (decimals != nullptr && NormStr_IsAllZeros(decimals) == 0 && Money_HasMinorUnit_Cfr(list, index, decimals) != 0) {
    char minor[kWordKeyBytes];
    const size_t minorLength = std::strlen(decimals);
    // Leaves room for the added zero and the NUL: "5" becomes "50", three bytes.
    if (minorLength + 2 > sizeof minor) return -1;
    std::memcpy(minor, decimals, minorLength + 1);
    if (minorLength == 1) {
      // ".5" is fifty.
      minor[1] = '0';
      minor[2] = '\0';
    }
    WordAttr minorAttr{};
    WordAttr_SetMoneyNumber_Cfr(minor, &minorAttr);
    if (FrNormWords_AppendEt(line) == 0) return 0;
    if (NumberSpeller_Cardinal_Cfr(line, minor, 0, &minorAttr, 0, nullptr) == 0) return 0;
    if (Money_AppendMinorUnit_Cfr(line, list, index, minor) == 0) return 0;
  } else if (decimals != nullptr && NormStr_IsAllZeros(decimals) == 0) {
    // No minor unit: the decimals are read after "virgule" before the name.
    line[0] = '\0';
    // The name is already in the line from the whole amount, so the line is emptied and built
    // again with the name last.
    if (NumberSpeller_Cardinal_Cfr(line, whole, 0, &wholeAttr, 0, nullptr) == 0 ||
        NormWords_Append(line, "virgule") == 0 ||
        NumberSpeller_Cardinal_Cfr(line, decimals, 0, &wholeAttr, 1, nullptr) == 0)
      return 0;
    // Passing "2" instead of the whole part gives the name the form used for two, so 1.5 does not
    // take the form for one.
    if (!appendName("2")) return 0;
  }
  return AddLine(context, line, content, offset, kTokenMoney);
}

int32_t Date_HookDayMode_Cfr(NormContext*) { return 0; }
int32_t Date_HookYearMode_Cfr(NormContext*) { return 0; }
// Leaves the word empty, so the date reading adds no era after the year.
void Date_HookClearWord_Cfr(NormContext*, char* word) {
  if (word != nullptr) word[0] = '\0';
}

// Fields come as day, month, year, and an "N" is skipped: "N 7 1998" reads the month name and the
// year. A refusal partway is harmless to the tokens, since the line is added only at the end.
int32_t SayAsSpan_Date_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  char fields[3][kWordKeyBytes];
  if (!SplitFields(content, fields)) return -1;
  const char* day = fields[0];
  const char* month = fields[1];
  const char* year = fields[2];
  char* line = Line(context);
  if (!IsAbsent(day)) {
    if (NormStr_IsAllDigits(day) == 0) return -1;
    WordAttr attr{};
    Date_HookDayMode_Cfr(context);
    // The first of the month is "premier", every other day a cardinal.
    const int32_t ok = SmallValue(day) == 1 ? NumberSpeller_Ordinal_Cfr(line, day, nullptr, 0, &attr, 3, 0)
                                            : NumberSpeller_Cardinal_Cfr(line, day, 0, &attr, 0, nullptr);
    if (ok == 0) return 0;
  }
  if (!IsAbsent(month)) {
    char name[kWordKeyBytes] = "";
    // Two digits at most reach the month helper. A month that yields no name is left out, whereas
    // a day or year that is not digits refuses the span.
    if (NormStr_IsAllDigits(month) != 0 && Length(month) <= 2)
      Date_MonthNameByNumber_Cfr(name, context, static_cast<int32_t>(SmallValue(month)));
    if (name[0] != '\0' && NormWords_Append(line, name) == 0) return 0;
  }
  if (!IsAbsent(year)) {
    if (NormStr_IsAllDigits(year) == 0) return -1;
    Date_HookYearMode_Cfr(context);
    WordAttr attr{};
    if (NumberSpeller_Cardinal_Cfr(line, year, 0, &attr, 0, nullptr) == 0) return 0;
  }
  char era[kWordKeyBytes] = "";
  Date_HookClearWord_Cfr(context, era);
  if (era[0] != '\0' && NormWords_Append(line, era) == 0) return 0;
  // Nothing was spoken, as with "N N N", so the span is refused instead of adding an empty line.
  if (line[0] == '\0') return -1;
  return AddLine(context, line, content, offset, kTokenNumberOrDate);
}

// Adds tokens as it goes instead of building one line, each over the whole span. "H2X" gives a
// letter, a digit group and a letter.
int32_t SayAsSpan_Spell_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (!Ready(context, content)) return 0;
  const int32_t length = Length(content);
  const int32_t end = offset + length;
  for (const char* p = content; *p != '\0';) {
    const char c = *p;
    int32_t ok = 1;
    if (IsDigit(c)) {
      // A digit run is read in the runs of a telephone group.
      int32_t n = 0;
      while (IsDigit(p[n])) ++n;
      char* line = Line(context);
      // Negative refuses the span, while 0 is passed on as an overflow.
      const int32_t spoken = FrPhone_SpeakGroup(line, p, n, false);
      if (spoken < 0) return -1;
      if (spoken == 0) return 0;
      ok = NormTokens_Add(context, line, offset, end, kTokenDigitsOrCharacters);
      p += n;
      if (ok == 0) return 0;
      continue;
    }
    if (FrChar_IsLetter(c) != 0) {
      const char letter[2] = {c, '\0'};
      ok = NormTokens_Add(context, letter, offset, end, kTokenSpelled);
    } else if (c == ' ') {
      // A blank adds no token but puts a comma break on the latest one. The count is tested first
      // because there may be no token yet, and to keep the index within the table.
      const int32_t count = context->tokens->count;
      if (count > 0 && count <= kMaxSpanTokens) context->tokens->tokens[count - 1].breakCode = kBreakCodeComma;
    } else {
      // A character that is not listed, or is listed without a name, is passed over in silence and
      // the span goes on.
      const int32_t i = NormList_FindSymbolChar(c, SymbolList_Cfr);
      if (i >= 0 && SymbolList_Cfr[i].name != nullptr)
        ok = NormTokens_Add(context, SymbolList_Cfr[i].name, offset, end, kTokenSymbolWord);
    }
    if (ok == 0) return 0;
    ++p;
  }
  return length;
}
