// Say-as spans read aloud. The markup pass has already rewritten every
// say-as element into a span of a fixed layout (a head naming the type, at
// most one pause or language field, the content, "</say-as>"); the
// recogniser here cuts the span, hands the content to the reading of its
// type and stamps the tokens the reading added with the span's pause time
// and language code. It runs first in the chain so that no other
// recogniser takes a well-formed span apart.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "markup/say_as_internal.h"
#include "normalise/language_codes.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise/say_as_span.h"
#include "normalise/url_segment.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/fraction_helpers.h"
#include "normalise_en/money_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/quantity_text.h"
#include "normalise_en/say_as_span_internal.h"
#include "normalise_en/symbol_names.h"
#include "normalise_en/time_helpers.h"
#include "normalise_en/word_attr.h"

// The readings below share one contract: they add their tokens and return the length of the
// content, or 0 when a speller, hook or the token table refuses. The currency reading also returns
// -1 for content it cannot take as an amount. Address and characters share one reading.
const SayAsSpanType SayAsSpanTypes[kSayAsSpanTypeCount] = {
    {kSpanHeadAddress, SayAsSpan_Characters},   {kSpanHeadBoolean, SayAsSpan_Boolean},
    {kSpanHeadCharacters, SayAsSpan_Characters}, {kSpanHeadCurrency, SayAsSpan_Currency},
    {kSpanHeadDate, SayAsSpan_Date},             {kSpanHeadDuration, SayAsSpan_Duration},
    {kSpanHeadEnglish, SayAsSpan_LanguageEnglish}, {kSpanHeadLocal, SayAsSpan_LanguageLocal},
    {kSpanHeadNet, SayAsSpan_Net},               {kSpanHeadCardinal, SayAsSpan_Cardinal},
    {kSpanHeadDigits, SayAsSpan_Digits},         {kSpanHeadFraction, SayAsSpan_Fraction},
    {kSpanHeadOrdinal, SayAsSpan_Ordinal},       {"<say-as type=phoneme>", SayAsSpan_Phoneme},
    {kSpanHeadPartOfSpeech, SayAsSpan_PartOfSpeech}, {kSpanHeadTelephone, SayAsSpan_Telephone},
    {kSpanHeadTime, SayAsSpan_Time},
};

namespace {

constexpr char kLanguageFieldMark = 0x0E;

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAbsent(const char* field) { return std::strcmp(field, "N") == 0; }
// Only these two spellings count as zero; a longer run such as "000" is spoken as a number.
inline bool IsZeroField(const char* field) { return std::strcmp(field, "0") == 0 || std::strcmp(field, "00") == 0; }

inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// Appends `text` as it stands (no blank added); false when the line would
// pass its limit.
bool AppendRaw(char* line, const char* text) {
  const size_t used = std::strlen(line);
  const size_t n = std::strlen(text);
  // The limit leaves out the closing NUL, which the copy below adds. On failure the line is
  // unchanged.
  if (used + n > static_cast<size_t>(kMaxWordLine)) return false;
  std::memcpy(line + used, text, n + 1);
  return true;
}

// The content split at blanks into `count` fields of kWordLineBytes; fields
// the content does not give read "N". A field longer than its buffer is cut.
void SplitFields(const char* content, char (*fields)[kWordLineBytes], int32_t count) {
  // Every field is filled first, so content that ends early leaves the rest absent: "7 30" split
  // in three gives "7", "30" and "N". Words beyond `count` are ignored.
  for (int32_t f = 0; f < count; ++f) std::strcpy(fields[f], "N");
  const char* p = content;
  for (int32_t f = 0; f < count; ++f) {
    while (*p == ' ') ++p;
    if (*p == '\0') return;
    int32_t n = 0;
    while (*p != '\0' && *p != ' ') {
      // Bytes past the limit are dropped but still stepped over, so the next field starts at the
      // next blank and not inside this one.
      if (n < kMaxWordLine) fields[f][n++] = *p;
      ++p;
    }
    fields[f][n] = '\0';
  }
}

struct Source {
  int32_t start;
  int32_t end;
};
// Every token of a span covers the whole content, however many tokens it is split into, so no
// token maps to its own characters.
inline Source SourceOf(const char* content, int32_t offset) { return {offset, offset + Length(content)}; }

// Adds the finished line as one token. The result is the length of the content, not of the spoken
// line, because the caller counts consumed text.
int32_t AddLine(NormContext* context, const char* line, const char* content, int32_t offset, int32_t tokenClass) {
  const Source s = SourceOf(content, offset);
  return NormTokens_Add(context, line, s.start, s.end, tokenClass) == 0 ? 0 : Length(content);
}

// ---- Times and durations ----------------------------------------------------------

// One field of a time or duration. `mark` is set once a field has been
// spoken as a number; after that a zero minutes or seconds field says
// nothing (*silent). Hours say "zero" for a zero field.
bool SpeakTimeField(NormContext* context, char* line, const char* field, int32_t index, bool* mark, bool* silent) {
  *silent = false;
  if (IsAbsent(field)) return true;
  // Zero hours do not set the mark, so in "0 0 10" the minutes are not silenced, while in "2 0 10"
  // they are.
  if (index == 0 && IsZeroField(field)) return Time_AppendZeroWord(line, field, 0) != 0;
  if (index > 0 && *mark && IsZeroField(field)) {
    *silent = true;
    return true;
  }
  if (index == 1) {
    // The words go into a buffer of their own so that their trailing blank can be trimmed before
    // they join the line. When the helper adds nothing, the field falls through to the cardinal
    // below.
    char oh[kWordLineBytes] = "";
    if (Time_AppendOhMinutes(oh, field, 1) != 0) {
      *mark = true;
      NormStr_TrimRight(oh);
      return NormWords_Append(line, oh) != 0;
    }
  }
  WordAttr attr{};
  WordAttr_SetTimeReading(context, &attr);
  *mark = true;
  return NumberSpeller_Cardinal(line, field, 0, &attr, 0, kTokenTimeOrDuration) != 0;
}

// ---- Telephone numbers ---------------------------------------------------------------

// The sign that may lead a group, and its word.
const char* GroupSignWord(char c) {
  // A null result means the group has no sign and starts with its digits.
  switch (c) {
    case '*': return "asterisk";
    case '$': return "extension";
    case '#': return "sharp";
    default: return nullptr;
  }
}

// One group: its sign, then its digits one by one (or, for the single rest
// after the fifth group, as one number with its leading zeros).
bool SpeakPhoneGroup(char* line, const char* group, bool asNumber) {
  const char* digits = group;
  if (const char* sign = GroupSignWord(group[0])) {
    if (NormWords_Append(line, sign) == 0) return false;
    ++digits;
  }
  // A sign standing alone has already said its word, and an empty digit string must not reach the
  // speller.
  if (*digits == '\0') return true;
  if (!asNumber) return NumberSpeller_Digits(line, digits, nullptr) != 0;
  WordAttr attr{};
  return NumberSpeller_Cardinal(line, digits, 0, &attr, 1, kTokenTelephone) != 0;
}

// The next blank-separated group of `*at` into `group`; false at the end.
bool NextGroup(const char** at, char (&group)[kWordLineBytes]) {
  const char* p = *at;
  while (*p == ' ') ++p;
  // At the end neither `*at` nor `group` is changed. After a group, `*at` stands on the blank or
  // NUL behind it.
  if (*p == '\0') return false;
  int32_t n = 0;
  while (*p != '\0' && *p != ' ') {
    if (n < kMaxWordLine) group[n++] = *p;
    ++p;
  }
  group[n] = '\0';
  *at = p;
  return true;
}

// Takes the position by value, so looking ahead consumes nothing. Trailing blanks do not count as
// a group, which keeps the hook from running after the last one.
inline bool HasGroupAfter(const char* at) {
  while (*at == ' ') ++at;
  return *at != '\0';
}

constexpr int32_t kPhoneGroups = 5;
// The reading decision is asked for a cardinal.
constexpr int32_t kNumberModeCardinal = 1;

}  // namespace

// ---- The recogniser -----------------------------------------------------------------

int32_t NormRule_SayAsSpan(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  char content[kWordLineBytes];
  SayAsSpanRead read;
  // The shared reader cuts the span and calls the reading from the table. `read` returns the
  // span's language and the index of its first token, both needed for the marking below.
  const int32_t taken = SayAsSpan_Read(context, match, text, offset, SayAsSpanTypes,
                                       {kSpanEnd, kSpanPauseMark, kLanguageFieldMark}, content, &read);
  if (taken <= 0) return taken;
  const int32_t language = read.language;
  const int32_t own = Language_Code();
  const auto isEnglish = [](int32_t code) {
    return code == kLanguageCodeEnglish || code == kLanguageCodeBritish || code == kLanguageCodeAustralian;
  };
  // Marks are wanted only when an English span, of any of the three variants, stands in a build
  // whose own language is not English.
  const bool markEnglish = isEnglish(language) && !isEnglish(own);
  if (!markEnglish) return taken;
  for (int32_t i = read.firstToken; i < context->tokens->count && i < kMaxSpanTokens; ++i) {
    NormToken& t = context->tokens->tokens[i];
    // Marks that a token already carries are kept.
    if (t.sourceMarks[0] == '\0') {
      // One 'X' is written for each phone byte, so five bytes give "XXXXX". The count is bounded
      // because the phone field may be full with no NUL, and it is cut so that the marks keep
      // theirs.
      const size_t phones = strnlen(reinterpret_cast<const char*>(t.phones), sizeof t.phones);
      const size_t n = phones < sizeof t.sourceMarks ? phones : sizeof t.sourceMarks - 1;
      std::memset(t.sourceMarks, 'X', n);
      t.sourceMarks[n] = '\0';
    }
  }
  return taken;
}

// ---- The readings ----------------------------------------------------------------

int32_t SayAsSpan_Characters(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  const Source s = SourceOf(content, offset);
  // Each character that is spoken becomes a token of its own, spelled, said as a digit or named as
  // a symbol. One failed add ends the reading with 0.
  for (const char* p = content; *p != '\0'; ++p) {
    const char c = *p;
    const uint8_t cls = Char_ClassU(U(c));
    int32_t ok = 1;
    if ((cls & (kCharCapital | kCharSmall)) != 0 || NormChar_IsLetter(c) != 0) {
      const char letter[2] = {c, '\0'};
      ok = NormTokens_Add(context, letter, s.start, s.end, kTokenSpelled);
    } else if (IsDigit(c)) {
      char words[kWordLineBytes] = "";
      const char digit[2] = {c, '\0'};
      if (NumberSpeller_Digits(words, digit, nullptr) == 0) return 0;
      ok = NormTokens_Add(context, words, s.start, s.end, kTokenDigitsOrCharacters);
    } else if (c == ' ') {
      // A blank adds no token but puts a comma break on the token before it, so "AB CD" pauses
      // between B and C.
      const int32_t count = context->tokens->count;
      if (count > 0 && count <= kMaxSpanTokens) context->tokens->tokens[count - 1].breakCode = kBreakCodeComma;
    } else {
      const int32_t i = NormList_FindSymbolChar(c, SymbolNameList);
      // A symbol that is not in the list, or has no name there, is passed over in silence and does
      // not fail the span.
      if (i >= 0 && SymbolNameList[i].name != nullptr)
        ok = NormTokens_Add(context, SymbolNameList[i].name, s.start, s.end, kTokenSymbolWord);
    }
    if (ok == 0) return 0;
  }
  return Length(content);
}

// The content is already the word to say, so it goes in unchanged.
int32_t SayAsSpan_Boolean(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  return AddLine(context, content, content, offset, kTokenWord);
}

// The two language readings differ only in token class: this one opens a language span and the
// next one closes it.
int32_t SayAsSpan_LanguageEnglish(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  return AddLine(context, content, content, offset, kTokenLanguageSpan);
}

int32_t SayAsSpan_LanguageLocal(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  return AddLine(context, content, content, offset, kTokenLanguageSpanEnd);
}

int32_t SayAsSpan_PartOfSpeech(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  // The first byte is the code and the word starts after it, yet the source range and the result
  // count both.
  const Source s = SourceOf(content, offset);
  // The code byte is kept as the writer coded it.
  if (NormTokens_AddWithCode(context, content + 1, U(content[0]), s.start, s.end, kTokenWord) == 0) return 0;
  return Length(content);
}

int32_t SayAsSpan_Cardinal(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  char line[kWordLineBytes] = "";
  const char* number = content;
  // The sign is spoken here and stepped over, so the reading decision and the speller see digits
  // first. The token still covers the sign.
  if (*number == '+' || *number == '-') {
    if (NormWords_Append(line, *number == '+' ? "plus" : "minus") == 0) return 0;
    ++number;
  }
  WordAttr attr{};
  int32_t numberMode = kNumberModeCardinal;
  // The decision may change `numberMode` as well as return a style. Digits mode makes the number
  // be read figure by figure, and the style then goes unused.
  const int32_t style = ReadingMode_Decide(context, number, "", &attr, &numberMode, offset, 0);
  const int32_t ok = numberMode == kNumberModeDigits
                         ? NumberSpeller_Digits(line, number, &attr)
                         : NumberSpeller_Cardinal(line, number, style, &attr, 0, kTokenCardinal);
  if (ok == 0) return 0;
  return AddLine(context, line, content, offset, kTokenCardinal);
}

int32_t SayAsSpan_Ordinal(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  char line[kWordLineBytes] = "";
  WordAttr attr{};
  int32_t numberMode = kNumberModeOrdinal;
  // The returned style is not needed. The call is made for what it leaves in `attr`, which both
  // the hook and the speller receive, so it must come first.
  ReadingMode_Decide(context, content, "", &attr, &numberMode, offset, 0);
  if (Ordinal_HookAccept(line, context, content, &attr) == 0) return 0;
  if (NumberSpeller_Ordinal(line, content, nullptr, &attr, 0, kTokenOrdinal) == 0) return 0;
  return AddLine(context, line, content, offset, kTokenOrdinal);
}

int32_t SayAsSpan_Fraction(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  char fields[2][kWordLineBytes];
  SplitFields(content, fields, 2);
  const char* numerator = fields[0];
  const char* denominator = fields[1];
  char line[kWordLineBytes] = "";
  WordAttr numberAttr{};
  WordAttr_SetFractionNumber(context, numerator, &numberAttr);
  if (NumberSpeller_Cardinal(line, numerator, 0, &numberAttr, 0, kTokenFraction) == 0) return 0;
  WordAttr denominatorAttr{};
  // The denominator's attributes are built from the numerator's, so the numerator has to be set up
  // first.
  WordAttr_SetDenominatorNumber(context, &numberAttr, &denominatorAttr);
  const int64_t n = QText_IntegerValue(numerator);
  const int64_t m = QText_IntegerValue(denominator);
  // A denominator of 2 or 4 has words of its own, where the ordinal would give "second" or
  // "fourth". "3 4" takes this branch with n = 3 and m = 4, while "2 5" or a zero numerator goes
  // to the ordinal.
  if ((m == 2 || m == 4) && n != 0) {
    if (Fraction_AppendHalfQuarter(line, n, m, &denominatorAttr) == 0) return 0;
  } else if (NumberSpeller_Ordinal(line, denominator, nullptr, &denominatorAttr, 0, kTokenFraction) == 0) {
    return 0;
  }
  return AddLine(context, line, content, offset, kTokenFraction);
}

int32_t SayAsSpan_Currency(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  // Content must open with a sign or code; a bare amount names no currency.
  if (content[0] == '\0' || IsDigit(content[0])) return -1;
  // The sign runs to the first digit; failing the signs, the first three
  // bytes are a code.
  int32_t signLength = 1;
  while (content[signLength] != '\0' && !IsDigit(content[signLength])) ++signLength;
  char sign[kWordLineBytes];
  std::memcpy(sign, content, static_cast<size_t>(signLength));
  sign[signLength] = '\0';
  // A blank between sign and amount is cut here: "USD 12.50" gives "USD " and then "USD".
  NormStr_Trim(sign);
  int32_t index = -1;
  CurrencyListId list = kCurrencyBySymbol;
  const char* amount = content + signLength;
  // Symbols are tried before codes. `index` belongs to whichever list matched, so `list` must
  // change together with it.
  if (Money_FindSymbol(sign, &index) == 0) {
    if (Length(content) < 3) return -1;
    char code[4] = {content[0], content[1], content[2], '\0'};
    if (Money_FindCode(code, &index) == 0) return -1;
    list = kCurrencyByCode;
    amount = content + 3;
  }
  while (*amount == ' ') ++amount;
  // After a code the amount starts at the fourth byte, which need not be a digit: "USDx5" ends
  // here.
  if (!IsDigit(*amount)) return -1;

  char line[kWordLineBytes] = "";
  WordAttr attr{};
  WordAttr_SetMoneyNumber(context, amount, &attr);
  const char* dot = std::strchr(amount, '.');
  const auto appendName = [&](const char* number) {
    return (list == kCurrencyBySymbol ? Money_AppendSymbolCurrency(line, number, index)
                                      : Money_AppendCodeCurrency(line, number, index)) > 0;
  };
  // With no '.', or with a currency that has no minor unit, the whole amount is read as one number
  // with any decimals in it, and the name follows.
  if (dot == nullptr || Money_HasMinorUnit(list, index) == 0) {
    if (NumberSpeller_Cardinal(line, amount, 0, &attr, 0, kTokenMoney) == 0 || !appendName(amount)) return 0;
    return AddLine(context, line, content, offset, kTokenMoney);
  }
  char whole[kWordLineBytes];
  const auto wholeLength = static_cast<size_t>(dot - amount);
  std::memcpy(whole, amount, wholeLength);
  whole[wholeLength] = '\0';
  if (NumberSpeller_Cardinal(line, whole, 0, &attr, 0, kTokenMoney) == 0 || !appendName(whole)) return 0;
  // An amount such as "5." or "5.00" says no minor unit.
  if (dot[1] != '\0' && NormStr_IsAllZeros(dot + 1) == 0) {
    char minor[kWordKeyBytes];
    const size_t minorLength = std::strlen(dot + 1);
    // The extra two bytes leave room for the padding zero and the NUL. A longer minor part is
    // refused, not cut, since cutting would change the amount.
    if (minorLength + 2 > sizeof minor) return -1;
    std::memcpy(minor, dot + 1, minorLength + 1);
    if (minorLength == 1) {
      // ".5" is fifty.
      minor[1] = '0';
      minor[2] = '\0';
    }
    char joiner[kWordKeyBytes] = "and";
    // The hook may change the joiner, so it runs before the word is appended. The line then takes
    // joiner, number and unit in that order, as in "twelve dollars and fifty cents".
    Money_HookMinorJoiner(joiner, minor);
    if (NormWords_Append(line, joiner) == 0) return 0;
    WordAttr minorAttr{};
    WordAttr_SetMoneyNumber(context, minor, &minorAttr);
    if (NumberSpeller_Cardinal(line, minor, 0, &minorAttr, 0, kTokenMoney) == 0) return 0;
    if (Money_AppendMinorUnit(line, list, index, minor) <= 0) return 0;
  }
  return AddLine(context, line, content, offset, kTokenMoney);
}

int32_t SayAsSpan_Date(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  char fields[3][kWordLineBytes];
  // The content gives day, month and year in this fixed order, with "N" for one that is absent.
  SplitFields(content, fields, 3);
  const char* day = fields[0];
  const char* month = fields[1];
  const char* year = fields[2];

  char dayWords[kWordLineBytes] = "";
  if (!IsAbsent(day)) {
    // The day and year hooks set the context for the speller call that follows each of them.
    Date_HookDayMode(context);
    WordAttr attr{};
    if (NumberSpeller_Ordinal(dayWords, day, nullptr, &attr, 0, kTokenNumberOrDate) == 0) return 0;
  }
  char monthWords[kWordLineBytes] = "";
  // A month that is not one or two digits leaves its words empty, and the date is read without it.
  if (!IsAbsent(month) && NormStr_IsAllDigits(month) != 0 && Length(month) <= 2)
    Date_MonthNameByNumber(monthWords, sizeof monthWords, Date_ParseMonth(month));
  // The year is spelled whole, as the plain-text date reads it: the speller
  // reads a year in pairs and says 1905 "nineteen zero five".
  char yearWords[kWordLineBytes] = "";
  if (!IsAbsent(year)) {
    Date_HookYearMode(context);
    WordAttr attr{};
    if (NumberSpeller_Cardinal(yearWords, year, 0, &attr, 0, kTokenNumberOrDate) == 0) return 0;
  }

  char line[kWordLineBytes] = "";
  struct Part {
    const char* words;
    char field;
    int32_t order;
  };
  // `order` is the place in the spoken date, passed with the field letter so that the helper can
  // choose the linking words before each part.
  const Part parts[] = {{dayWords, 'D', 0}, {monthWords, 'M', 1}, {yearWords, 'Y', 2}};
  for (const Part& part : parts) {
    if (part.words[0] == '\0') {
      // A part with no words still adds a blank but gets no linking words.
      if (!AppendRaw(line, " ")) return 0;
      continue;
    }
    if (Date_AppendTheOf(line, part.field, part.order, day) == 0) return 0;
    if (!AppendRaw(line, part.words) || !AppendRaw(line, " ")) return 0;
  }
  char era[kWordKeyBytes] = "";
  // Whatever word the hook leaves in `era` is said after the year; when it stays empty, nothing is
  // added.
  Date_HookClearWord(context, era);
  if (era[0] != '\0' && NormWords_Append(line, era) == 0) return 0;
  return AddLine(context, line, content, offset, kTokenNumberOrDate);
}

int32_t SayAsSpan_Duration(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  TimeFields fields;
  SplitFields(content, fields, kTimeFieldCount);
  char line[kWordLineBytes] = "";
  bool mark = false;
  bool silent = false;
  // Only hours, minutes and seconds are read. The fourth field, the half-day marker of a clock
  // time, plays no part in a duration.
  for (int32_t index = 0; index < 3; ++index) {
    const char* field = fields[index];
    if (!SpeakTimeField(context, line, field, index, &mark, &silent)) return 0;
    if (IsAbsent(field)) continue;
    if (!silent) {
      if (Time_AppendDurationUnit(3, fields, index, line) == 0) return 0;
      continue;
    }
    // A zero field after a number says neither number nor unit ("two hours
    // and ten seconds"); the "and" before spoken seconds stays.
    if (index == 1 && !IsAbsent(fields[2]) && !IsZeroField(fields[2]) && NormWords_Append(line, "and") == 0)
      return 0;
  }
  return AddLine(context, line, content, offset, kTokenTimeOrDuration);
}

int32_t SayAsSpan_Time(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  if (Time_HookAccept() == 0) return 0;
  TimeFields fields;
  SplitFields(content, fields, kTimeFieldCount);
  // The clock words test the marker without regard to case; the marker word
  // itself is written only for the capitals.
  TimeFields clock;
  // Only the copy is changed to capitals. The untouched `fields` still tell "A" from "a" at the
  // end, so a small letter steers the clock words without being spoken itself.
  std::memcpy(clock, fields, sizeof clock);
  for (char* p = clock[3]; *p != '\0'; ++p) *p = static_cast<char>(Char_ToUpperU(U(*p)));
  char line[kWordLineBytes] = "";
  bool mark = false;
  bool silent = false;
  for (int32_t index = 0; index < 3; ++index) {
    const char* field = fields[index];
    if (!SpeakTimeField(context, line, field, index, &mark, &silent)) return 0;
    // Unlike a duration, a clock time asks for its words even after a zero field that said
    // nothing. Only an absent field is skipped.
    if (!IsAbsent(field) && Time_AppendClockWords(3, clock, index, line, 1, nullptr) == 0) return 0;
  }
  const char* marker = fields[3];
  if (std::strcmp(marker, "A") == 0 && NormWords_Append(line, "AM") == 0) return 0;
  if (std::strcmp(marker, "P") == 0 && NormWords_Append(line, "PM") == 0) return 0;
  return AddLine(context, line, content, offset, kTokenTimeOrDuration);
}

int32_t SayAsSpan_Telephone(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  char line[kWordLineBytes] = "";
  const char* at = content;
  while (*at == ' ') ++at;
  // Only a '+' at the very start is a word of its own; the other signs are handled group by group.
  if (*at == '+') {
    if (NormWords_Append(line, "plus") == 0) return 0;
    ++at;
  }
  char group[kWordLineBytes];
  // The count is tested before NextGroup, so that a sixth group is not consumed and lost when the
  // loop ends.
  for (int32_t g = 0; g < kPhoneGroups && NextGroup(&at, group); ++g) {
    if (!SpeakPhoneGroup(line, group, false)) return 0;
    if (HasGroupAfter(at) && Phone_HookAfterGroup(line) == 0) return 0;
  }
  // The rest after the fifth group: one number, or, when it holds blanks,
  // more groups read digit by digit like the first five.
  while (*at == ' ') ++at;
  const char* blank = std::strchr(at, ' ');
  // Trailing blanks do not make a rest "grouped". After five groups, a last "0678" is read as one
  // number with its zero, but "06 78" is read digit by digit.
  const bool grouped = blank != nullptr && HasGroupAfter(blank);
  while (NextGroup(&at, group)) {
    if (!SpeakPhoneGroup(line, group, !grouped)) return 0;
    if (HasGroupAfter(at) && Phone_HookAfterGroup(line) == 0) return 0;
  }
  return AddLine(context, line, content, offset, kTokenTelephone);
}
