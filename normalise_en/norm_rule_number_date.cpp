// The numbers-and-dates recogniser: dates, years and year or day ranges at
// the cursor (5 January 2004, January 5th, 2004, 05/01/2004, 2004/12/05,
// 5-7 May, 1990-95, a year after "in"), read day, month, year and added as
// date tokens. A number that is no year, no day by a month and no part of a
// date is left to the later rules.
#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/address_helpers.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/unit_lists.h"

namespace {

// Plain char may be signed, so a byte such as 0x96 or 0xA0 would compare as negative; the cast
// keeps the tests against those constants true to the byte.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
int32_t Length(const char* s) { return static_cast<int32_t>(std::strlen(s)); }
bool Same(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

// The bytes 0x96 and 0x97 are matched here as dashes and tested again as separators once the
// groups are split; a dash form added here needs adding there too.
constexpr const char* kNumberDatePattern[] = {"##NUM##", " - ", " \x96 ", " \x97 ", "-", "\x96", "\x97",
                                              "/",       ".",   "nd",     "rd",     "st", "s",    "th"};
constexpr int32_t kNumberDatePatternCount =
    static_cast<int32_t>(sizeof kNumberDatePattern / sizeof kNumberDatePattern[0]);
constexpr const char* kDateWordPattern[] = {"##ALPHA##", "-", "."};
constexpr const char* kNumberPattern[] = {"##NUM##"};
// Three groups are enough for day, month and year. The limit sizes DateWork::groups and is also
// what the splitter is told, so both move together.
constexpr int32_t kGroupLimit = 3;

// The value of an all-digit text of at most 9 digits, -1 otherwise.
int32_t Value(const char* text) {
  // Nine digits give at most 999999999, which fits int32_t; a tenth could overflow the loop below.
  if (NormStr_IsAllDigits(text) == 0 || Length(text) > 9) return -1;
  int32_t v = 0;
  for (int32_t i = 0; text[i] != '\0'; ++i) v = v * 10 + (text[i] - '0');
  return v;
}
bool IsDay(const char* group) { return Date_ParseDay(group) > 0; }

const NormToken* LastToken(const NormContext* context) {
  const int32_t n = context->tokens->count;
  return n > 0 ? &context->tokens->tokens[n - 1] : nullptr;
}
// Gives 0 when the list is empty, so callers can compare classes without a null test.
int32_t LastClass(const NormContext* context) {
  const NormToken* t = LastToken(context);
  return t != nullptr ? t->tokenClass : 0;
}

// The ordinal suffix that agrees with the number (11-13 take "th").
const char* AgreeingSuffix(const char* digits) {
  const int32_t n = Length(digits);
  if (n == 0) return "";
  // The tens digit is tested before the last one: "112" has '1' before its '2' and takes "th",
  // while "22" goes on to the switch and takes "nd".
  if (n >= 2 && digits[n - 2] == '1') return "th";
  switch (digits[n - 1]) {
    case '1': return "st";
    case '2': return "nd";
    case '3': return "rd";
    default: return "th";
  }
}

bool IsUnitWord(const char* word) {
  return word[0] != '\0' && NormList_FindUnit(UnitList, word, UnitListCount, 'S') >= 0;
}
bool IsMoneyWord(const char* word) {
  return word[0] != '\0' && (NormList_FindUnit(CurrencyCodeList, word, CurrencyCodeCount, 'S') >= 0 ||
                             NormList_FindUnit(CurrencySymbolList, word, CurrencySymbolCount, 'I') >= 0);
}
bool IsYearWord(const char* word) {
  return word[0] != '\0' && NormList_FindStringLinearCI(YearWordList, word, kYearWordCount) >= 0;
}

// Everything one call works on.
struct DateWork {
  // Shared scratch: the month word, the number expression and the next word are matched into it in
  // turn, so each result has to be copied out or used before the next match.
  PatternMatch match;
  char expression[kWordLineBytes];
  char groups[kGroupLimit][kWordLineBytes];
  char line[kWordLineBytes];
  char era[kWordKeyBytes];
  char nextWord[kWordKeyBytes];  // the word after the expression
  char yearAfter[kWordKeyBytes]; // a year after a month word that follows
};

// What the parts of a date say.
struct DateParts {
  // A null pointer means the part is absent. The pointers borrow their digits from DateWork
  // (groups and yearAfter), so the parts are valid only while that struct lives and those buffers
  // stay unchanged.
  const char* day = nullptr;
  const char* dayTo = nullptr;  // the second day of a range
  int32_t month = 0;            // 1-12, 0 none
  const char* year = nullptr;
  const char* yearTo = nullptr;  // the second year of a range
};

// The text after a month word: an optional ',' and blanks, then a year of
// four digits that does not go on as another number. Its bytes from `at`
// (the year copied), 0 when none.
int32_t YearAfterMonth(const char* at, char* year) {
  int32_t i = 0;
  if (at[i] == ',') ++i;
  // A blank is required even after the comma: ", 2004" is taken, ",2004" is not.
  if (at[i] != ' ') return 0;
  while (at[i] == ' ') ++i;
  int32_t n = 0;
  while (IsDigit(at[i + n])) ++n;
  if (n != 4 || at[i] == '0') return 0;
  const char c = at[i + n];
  // The year must end here: "2004:", "2004.5" and "2004/05" are refused, but "2004." and "2004,"
  // pass because no digit follows the mark.
  if (IsLetter(c) || c == ':' || ((c == '.' || c == ',' || c == '/') && IsDigit(at[i + n + 1]))) return 0;
  std::memcpy(year, at + i, 4);
  year[4] = '\0';
  // The count covers comma and blanks as well, so ", 2004" gives 6 and the caller can add it
  // straight to its end position.
  return i + n;
}

// Whether a lone number reads as a year.
bool CheckYear(NormContext* context, const char* number, const char* before, const char* after,
               const char* textAfter) {
  const int32_t digits = Length(number);
  const int32_t value = Value(number);
  if (digits < 2 || digits > 4 || value < 0) return false;
  // The context check comes first because it can accept two- and three-digit years; without its
  // consent only the four-digit values 1001 to 2099 remain possible below.
  if (Date_IsYearContext(digits, before, after, 4, nullptr, context, value) == 1) return true;
  if (IsYearWord(after)) return false;  // a count of years
  if (digits != 4 || value < 1001 || value > 2099) return false;
  if (IsUnitWord(after) || IsMoneyWord(after)) return false;
  if (after[0] != '\0') {
    const NormToken* last = LastToken(context);
    // A following word normally has to be a function word. That demand is dropped when the token
    // just before is itself a four-digit number or date.
    if (last != nullptr && last->tokenClass == kTokenNumberOrDate && Length(last->text) == 4 &&
        NormStr_IsAllDigits(last->text) != 0)
      return true;
    return Date_IsFunctionWord(after) == 1;
  }
  return !IsDigit(textAfter[0]);
}

// Appends the words of the parts: "the D [to D] of Month Y [to Y]". 1; 0
// when they do not fit.
bool AppendDate(char* line, const DateParts& parts) {
  const WordAttr cleared{};
  bool opened = false;
  if (parts.day != nullptr) {
    if (Date_AppendTheOf(line, 'D', 0, "") == 0) return false;
    if (NumberSpeller_Ordinal(line, parts.day, nullptr, &cleared, 0, kTokenNumberOrDate) == 0) return false;
    if (parts.dayTo != nullptr &&
        (NormWords_Append(line, "to") == 0 ||
         NumberSpeller_Ordinal(line, parts.dayTo, nullptr, &cleared, 0, kTokenNumberOrDate) == 0))
      return false;
    opened = true;
  }
  if (parts.month != 0) {
    char name[kWordKeyBytes];
    if (Date_MonthNameByNumber(name, sizeof name, parts.month) == 0) return false;
    // The joining words before the month are needed only after a day; "May 2004" starts directly
    // with the month name.
    if (opened && Date_AppendTheOf(line, 'M', 1, name) == 0) return false;
    if (NormWords_Append(line, name) == 0) return false;
  }
  for (const char* year : {parts.year, parts.yearTo}) {
    if (year == nullptr) continue;
    // This compares pointers, not digits: it tells the second loop entry from the first, so "to"
    // goes only before the end of a range.
    if (year != parts.year && NormWords_Append(line, "to") == 0) return false;
    // A two-digit year with a leading zero, such as "05", is spelled digit by digit; all other
    // years go through the cardinal speller.
    const bool oh = Length(year) == 2 && year[0] == '0';
    const int32_t ok = oh ? NumberSpeller_Digits(line, year, &cleared)
                          : NumberSpeller_Cardinal(line, year, 0, &cleared, 0, kTokenNumberOrDate);
    if (ok == 0) return false;
  }
  return true;
}

// A group without its leading zeros ("05" gives "5").
const char* NoLeadZeros(const char* group) {
  while (group[0] == '0' && group[1] != '\0') ++group;
  // The last digit is kept even when it is a zero, so "00" gives "0". The result points into the
  // caller's buffer.
  return group;
}

}  // namespace

// Returns the bytes consumed from text, -1 when the text is not a date for this rule, and 0 when
// words or a token could not be added. The offset is the position of text in the whole input:
// token extents are built from it, and when it is above 0 the byte text[-1] is read, so text must
// then point inside the larger buffer.
int32_t NormRule_NumberDate(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  (void)match;
  if (context == nullptr || context->tokens == nullptr || text == nullptr) return -1;
  // A leading '-' is let in only for the second half of a range; one that does not follow a date
  // token is turned away by the digit test before the number is matched.
  if (!(IsDigit(text[0]) || text[0] == '-' || IsLetter(text[0]))) return -1;
  // A house number before its street ("1234 Main St.") is no year.
  if (IsDigit(text[0]) && Address_StreetFollows(context, text) == 1) return -1;
  DateWork work;
  DateWork* w = &work;
  // The struct starts uninitialised. These four strings may be read or appended to without having
  // been filled, so they must start empty.
  w->line[0] = '\0';
  w->era[0] = '\0';
  w->nextWord[0] = '\0';
  w->yearAfter[0] = '\0';
  DateParts parts;
  int32_t pos = 0;
  bool rangeContinues = false;

  // An era word before the number.
  const int32_t era = Date_ExpandEra(w->era, sizeof w->era, text);
  if (era > 0) {
    // Exactly one blank and then a digit must follow the era word; a two-letter era word thus puts
    // pos at 3.
    if (text[era] != ' ' || !IsDigit(text[era + 1])) return -1;
    pos = era + 1;
  } else if (text[0] == '-' && LastClass(context) == kTokenNumberOrDate && IsDigit(text[text[1] == ' ' ? 2 : 1])) {
    // A dash after a date goes on with its range.
    rangeContinues = true;
    pos = text[1] == ' ' ? 2 : 1;
    // The "to" goes into the line before any later check; a refusal after this merely drops the
    // local line.
    if (NormWords_Append(w->line, "to") == 0) return 0;
  }

  // A month word first.
  int32_t monthBefore = 0;
  if (IsLetter(text[pos])) {
    const int32_t m = NormPattern_Match(&w->match, text + pos, 0, MonthWordList, kMonthWordCount, kPatternModeWord);
    const int32_t index = m > 0 ? Date_FindMonth(w->match.text) : -1;
    if (index < 0 || era > 0 || rangeContinues) return -1;
    // The month list holds a fixed number of forms per month, so the row gives the month: an index
    // in the third row (row 2) becomes 3.
    monthBefore = index / kMonthFormsPerRow + 1;
    pos += m;
    if (text[pos] == '.') {
      char dotted[kWordKeyBytes];
      // Room is needed for the word, its '.' and the terminator, which is written at m + 1. As pos
      // already stands past the word, the copy starts at pos - m.
      if (m + 1 >= kWordKeyBytes) return -1;
      std::memcpy(dotted, text + pos - m, static_cast<size_t>(m) + 1);
      dotted[m + 1] = '\0';
      if (Date_FindDottedMonth(dotted) < 0) return -1;
      if (text[pos + 1] == ' ' && IsCapital(text[pos + 2])) return -1;
      ++pos;
      if (text[pos] == ',') ++pos;
    }
    if (text[pos] != ' ') return -1;
    while (text[pos] == ' ') ++pos;
    if (!IsDigit(text[pos])) return -1;
  }
  if (!IsDigit(text[pos])) return -1;

  // The number expression.
  const int32_t n =
      NormPattern_Match(&w->match, text + pos, 0, kNumberDatePattern, kNumberDatePatternCount, kPatternModeDate);
  if (n <= 0 || !IsDigit(w->match.text[0])) return -1;
  std::memcpy(w->expression, w->match.text, sizeof w->expression);
  int32_t end = pos + n;
  const char* after = text + end;
  // A point and a digit after the match mean that a longer number goes on, so taking only its
  // front would split it.
  if (after[0] == '.' && IsDigit(after[1])) return -1;
  // In "5,000" the comma, or a no-break space in its place, groups the digits of one number. After
  // a month word or a range dash the test is skipped.
  if ((after[0] == ',' || U(after[0]) == 0xA0) && IsDigit(after[1]) && monthBefore == 0 && !rangeContinues) return -1;
  if ((after[0] == ':' || after[0] == '=') && IsDigit(after[1])) return -1;
  // A final full stop of the expression ends the sentence, not the date.
  auto expressionLength = static_cast<int32_t>(std::strlen(w->expression));
  // For "5.1.2004." the expression loses its last byte and end steps back with it, which leaves
  // the stop in the text for whatever comes next.
  while (expressionLength > 0 && w->expression[expressionLength - 1] == '.') {
    w->expression[--expressionLength] = '\0';
    --end;
  }

  // Letters after the digits: an ordinal day or a decade; any other (a
  // code word) is no date.
  char suffix[8] = "";
  {
    // For "5th" the scan stops at 1: the suffix becomes "th" and the expression "5". The position
    // end stays put, so the suffix still counts as consumed.
    int32_t i = expressionLength;
    while (i > 0 && IsLetter(w->expression[i - 1])) --i;
    if (expressionLength - i >= static_cast<int32_t>(sizeof suffix)) return -1;
    std::memcpy(suffix, w->expression + i, static_cast<size_t>(expressionLength - i) + 1);
    w->expression[i] = '\0';
    expressionLength = i;
  }
  const bool decade = std::strcmp(suffix, "s") == 0;
  const bool ordinal = suffix[0] != '\0' && !decade;
  if (ordinal && !(Same(suffix, "st") || Same(suffix, "nd") || Same(suffix, "rd") || Same(suffix, "th"))) return -1;

  // An era word before the number stands as the word before it.
  char eraWord[kWordKeyBytes] = "";
  if (era > 0) {
    std::memcpy(eraWord, text, static_cast<size_t>(era));
    eraWord[era] = '\0';
  }
  const char* before = era > 0 ? eraWord : Date_TokenText(context, 0);
  // After a time word the number is a time.
  if (NormList_FindStringLinearCI(TimeContextWords, before, kTimeContextWordCount) >= 0) return -1;

  // The word after the expression.
  int32_t wordAt = end;
  while (text[wordAt] == ' ') ++wordAt;
  int32_t wordLength = 0;
  // A next word is looked for only past a blank or at the end of the text. When the expression
  // touches another character, nextWord stays empty and the checks on it see no word.
  if (wordAt > end || text[end] == '\0') {
    const int32_t m = NormPattern_Match(&w->match, text + wordAt, 0, kDateWordPattern, 3, kPatternModeWord);
    if (m > 0 && IsLetter(text[wordAt])) {
      wordLength = m;
      const auto k = static_cast<int32_t>(strnlen(w->match.text, kMaxTokenText));
      std::memcpy(w->nextWord, w->match.text, static_cast<size_t>(k));
      w->nextWord[k] = '\0';
    }
  }
  if (text[end] == '%') return -1;
  int32_t monthAfter = 0;
  int32_t monthAfterEnd = end;
  if (wordLength > 0 && monthBefore == 0) {
    const int32_t index = Date_FindMonth(w->nextWord);
    // If the word before is already a month, the number belongs to that one and the month behind
    // it is left alone.
    if (index >= 0 && Date_FindMonth(before) < 0 &&
        Date_IsCardinalContext(context, w->nextWord, text + wordAt + wordLength, "") == 0) {
      monthAfter = index / kMonthFormsPerRow + 1;
      monthAfterEnd = wordAt + Length(w->nextWord);
      // The stop is taken along only for a known dotted form, and not when a blank and a capital
      // follow: "5 Jan. 2004" includes it, while in "5 Jan. He" it stays as the end of the
      // sentence.
      if (text[monthAfterEnd] == '.' && !(text[monthAfterEnd + 1] == ' ' && IsCapital(text[monthAfterEnd + 2]))) {
        char dotted[kWordKeyBytes + 1];
        std::strcpy(dotted, w->nextWord);
        std::strcat(dotted, ".");
        if (Date_FindDottedMonth(dotted) >= 0) ++monthAfterEnd;
      }
    }
  }
  const int32_t month = monthBefore != 0 ? monthBefore : monthAfter;

  // Refusals by the token before.
  const char previous = pos > 0 ? text[pos - 1] : (offset > 0 ? text[-1] : '\0');
  if (previous == '-' && LastClass(context) == kTokenFraction) return -1;
  if (previous == '/' && LastClass(context) == kTokenSymbolWord && context->tokens->count >= 2 &&
      context->tokens->tokens[context->tokens->count - 2].tokenClass == kTokenRuleOutput)
    return -1;

  // The groups.
  char separator = '\0';
  int32_t groups = 0;
  char joiner = '\0';
  char joinerWord[8] = "";
  int32_t joinerSeen = 0;
  if (NumberGroups_Split(w->expression, w->groups, kGroupLimit, kTokenNumberOrDate, &separator, &groups, &joiner,
                         joinerWord, sizeof joinerWord, &joinerSeen) < 0 ||
      groups < 1)
    return -1;
  for (int32_t g = 0; g < groups; ++g)
    if (NormStr_IsAllDigits(w->groups[g]) == 0) return -1;
  const char* g0 = w->groups[0];
  const char* g1 = w->groups[1];
  const char* g2 = w->groups[2];
  const bool dash = separator == '-' || U(separator) == 0x96 || U(separator) == 0x97;
  // An ordinal needs a month beside it and the right ending: "May 3rd" passes, "May 3th" and a
  // lone "3rd" do not.
  if (ordinal && (groups != 1 || month == 0 || !IsDay(g0) || !Same(suffix, AgreeingSuffix(g0)))) return -1;
  // A decade (1960s, the 80s) is a year with "'s" on its last word, as the
  // digit-group reading writes it.
  if (decade) {
    const int32_t l0 = Length(g0);
    const bool glued = offset > 0 && IsLetter(text[-1]);
    // "1960s" and "80s" pass; "1965s" fails on its last digit and "00s" on its leading zero. A
    // month, a unit word behind or a letter directly before also rules a decade out.
    if (groups != 1 || month != 0 || !(l0 == 2 || l0 == 4) || g0[l0 - 1] != '0' || g0[0] == '0' ||
        IsUnitWord(w->nextWord) || glued)
      return -1;
    parts.year = g0;
    if (!AppendDate(w->line, parts)) return 0;
    // Trailing blanks have to go first, or the "'s" would stand apart from the last word.
    NormStr_TrimRight(w->line);
    if (NormStr_Append(w->line, kWordLineBytes, "'s") == 0) return 0;
    if (NormTokens_Add(context, w->line, offset, offset + end, kTokenNumberOrDate) == 0) return 0;
    return end;
  }

  bool readMonthAfter = false;
  if (groups == 1) {
    const NormToken* last = LastToken(context);
    if (Length(g0) == 4 && last != nullptr && last->tokenClass == kTokenRuleOutput && Length(last->text) == 4 &&
        NormStr_IsAllDigits(last->text) != 0)
      return -1;
    if (monthBefore != 0) {
      // After a month word the day reading is tried before the year: "May 5, 2004" gives day and
      // year, while "May 2004" and "May 95" fall through to the year branches.
      if (IsDay(g0) && (ordinal || Length(g0) <= 2)) {
        parts.day = NoLeadZeros(g0);
        const int32_t y = YearAfterMonth(text + end, w->yearAfter);
        if (y > 0) {
          parts.year = w->yearAfter;
          end += y;
        }
      } else if (Length(g0) == 4 && !IsYearWord(w->nextWord)) {
        parts.year = g0;
      } else if (Length(g0) == 2 && !IsYearWord(w->nextWord)) {
        parts.year = g0;
      } else {
        return -1;
      }
      parts.month = monthBefore;
    } else if (monthAfter != 0 && IsDay(g0) && Length(g0) <= 2) {
      parts.day = NoLeadZeros(g0);
      parts.month = monthAfter;
      readMonthAfter = true;
    } else if (!ordinal && CheckYear(context, g0, before, w->nextWord, text + end)) {
      parts.year = g0;
    } else {
      return -1;
    }
  } else if (groups == 2 && dash) {
    const int32_t v0 = Value(g0);
    const int32_t v1 = Value(g1);
    const bool centuryLed0 = Length(g0) == 4 && (g0[0] == '1' || g0[0] == '2');
    // The days must rise: "5-7 May" is a range, but "7-5 May" matches no branch here and is
    // refused.
    if (month != 0 && IsDay(g0) && IsDay(g1) && Length(g0) <= 2 && Length(g1) <= 2 && v0 < v1) {
      parts.day = NoLeadZeros(g0);
      parts.dayTo = NoLeadZeros(g1);
      parts.month = month;
      readMonthAfter = monthAfter != 0;
    } else if (centuryLed0 && Length(g1) == 4 && (g1[0] == '1' || g1[0] == '2') && !IsUnitWord(w->nextWord) &&
               !IsMoneyWord(w->nextWord)) {
      parts.year = g0;
      parts.yearTo = g1;
    } else if (centuryLed0 && Length(g1) == 2 && v1 > v0 % 100 && !IsUnitWord(w->nextWord) &&
               !IsMoneyWord(w->nextWord)) {
      parts.year = g0;
      parts.yearTo = g1;
    } else {
      return -1;
    }
  } else if (groups == 2 && (separator == '/' || separator == '.') && month == 0) {
    const int32_t l0 = Length(g0);
    const int32_t l1 = Length(g1);
    // One or two digits and then four read as month and year, so "05/2004" is May 2004 without a
    // day.
    if (l1 == 4 && l0 <= 2 && Date_ParseMonth(g0) > 0 && g1[0] != '0') {
      parts.month = Date_ParseMonth(g0);
      parts.year = g1;
    } else {
      if (l0 != l1 || l0 > 2) return -1;
      // Two-digit pairs need a leading zero to look like a date: "05/01" and "12/05" pass, but
      // "12.05" does not, as with a '.' only a zero in the first group counts.
      if (l0 == 2 && !(g0[0] == '0' || (separator == '/' && g1[0] == '0'))) return -1;
      // Single digits such as "5/1" could be a fraction, so they count only right after another
      // number or date token.
      if (l0 == 1 && LastClass(context) != kTokenNumberOrDate) return -1;
      if (!IsDay(g0) || Date_ParseMonth(g1) < 0) return -1;
      parts.day = NoLeadZeros(g0);
      parts.month = Date_ParseMonth(g1);
    }
  } else if (groups == 3 && month == 0 && (separator == '/' || separator == '.' || dash)) {
    const int32_t l0 = Length(g0);
    const int32_t l2 = Length(g2);
    const char* day = nullptr;
    const char* monthText = nullptr;
    const char* year = nullptr;
    // The order matters: a four-digit first group is the year (2004/12/05), then a possible day in
    // front wins (05/01/2004), and only a first group that cannot be a day makes a two-digit form
    // start with the year (99/12/05).
    if (l0 == 4 && Length(g1) <= 2 && l2 <= 2) {
      year = g0, monthText = g1, day = g2;
    } else if (IsDay(g0) && l0 <= 2) {
      day = g0, monthText = g1, year = g2;
    } else if (IsDay(g2) && l2 == 2) {
      year = g0, monthText = g1, day = g2;
    } else {
      return -1;
    }
    // Day before month is the default, and the two are swapped only when that cannot work:
    // 05/13/2004 has no month 13, so it becomes 13 May, while 05/01/2004 stays 5 January.
    if (Date_ParseMonth(monthText) < 0 && Date_ParseMonth(day) > 0 && IsDay(monthText)) {
      const char* swap = day;
      day = monthText;
      monthText = swap;
    }
    const int32_t ly = Length(year);
    // Years of two or four digits are taken as they are; three digits need the context check to
    // agree.
    const bool yearShape = ly == 2 || ly == 4 ||
                           (ly == 3 && Date_IsYearContext(ly, before, w->nextWord, 4, nullptr, context, Value(year)) == 1);
    if (!yearShape || !IsDay(day) || Date_ParseMonth(monthText) < 0) return -1;
    parts.day = NoLeadZeros(day);
    parts.month = Date_ParseMonth(monthText);
    parts.year = year;
  } else {
    return -1;
  }
  // Only now does end move over the month. In "5 May 2004" it goes from 1 to 5, and the year
  // behind adds 5 more to give 10.
  if (readMonthAfter) {
    end = monthAfterEnd;
    const int32_t y = YearAfterMonth(text + end, w->yearAfter);
    if (y > 0) {
      parts.year = w->yearAfter;
      end += y;
    }
  }

  // Words and tokens.
  if (!AppendDate(w->line, parts)) return 0;
  // This call waits until the last refusal is past, so a -1 is returned without it, and it runs
  // before the adds below, while the token preceding the date is still the last in the list.
  Date_ExpandWeekdayToken(context);
  // The era word's tokens keep its own extent, the date's begin at the number.
  const int32_t dateStart = era > 0 ? era + 1 : 0;
  if (era > 0 && NormTokens_Add(context, w->era, offset, offset + era, kTokenExpansion) == 0) return 0;
  if (NormTokens_Add(context, w->line, offset + dateStart, offset + end, kTokenNumberOrDate) == 0) return 0;
  return end;
}
