// French dates and numbers in a date context: "14 juillet 1789", "1er mai",
// "12/05/2020", "12.XII.2020", "12-15 mai", "1990-2000", "12-05 2020", a
// bare year at the end of a phrase. The parts are always read day, month,
// year, whatever order the text used; day 1 is "premier", every other
// number a cardinal. Numbers
// that a word, a decimal comma, a currency sign, a unit or another number
// follows are left to the later rules (money, telephone, digit groups).
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/date_cfr.h"
#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

constexpr int32_t kMaxDateGroups = 3;
constexpr char kRangeWord[] = "\xe0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDash(char c) { return c == '-' || static_cast<unsigned char>(c) == 0x96; }
// Capitals a roman month may begin with (12.XII.2020, 12/V/2020).
bool IsRomanCapital(char c) { return c != '\0' && std::strchr("CDILMVX", c) != nullptr; }
// A roman numeral written as a date group after '.' or '/': its length
// when the same separator and a digit, or no letter or digit, follow it.
int32_t RomanGroupAt(const char* p, char separator) {
  int32_t n = 0;
  while (IsRomanCapital(p[n]) && n < 8) ++n;
  if (n == 0) return 0;
  if (p[n] == separator && p[n + 1] >= '0' && p[n + 1] <= '9') return n;
  if ((p[n] >= '0' && p[n] <= '9') || FrChar_IsLetter(p[n]) != 0) return 0;
  return n;
}
bool IsDateSeparator(char c) {
  return IsDash(c) || static_cast<unsigned char>(c) == 0x97 || c == '/' || c == '.';
}
// What may follow a number for it to count as the following number.
bool EndsFollowingNumber(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == '\0' || u == '\t' || u == '\n' || u == '\r' || u == ' ' || u == '!' || u == '-' || u == '.' ||
         u == '?' || u == 0xA0 || u == 0x9D;
}
// Does a currency symbol or code of the money lists start at p, ending
// before a letter or digit? Asks the same lists the money rules read, so a
// symbol added there is refused as a year here too.
bool StartsCurrency(const char* p) {
  const auto startsKey = [p](const char* key) {
    const size_t n = std::strlen(key);
    if (n == 0 || std::strncmp(p, key, n) != 0) return false;
    return !IsDigit(p[n]) && FrChar_IsLetter(p[n]) == 0;
  };
  for (const UnitEntry& e : CurrencySymbolList_Cfr)
    if (startsKey(e.key)) return true;
  for (const UnitEntry& e : CurrencyList_Cfr)
    if (startsKey(e.key)) return true;
  return false;
}

// A run of letters at p, cut to 29 bytes; its full length.
int32_t ReadLetters(const char* p, char (&out)[kWordKeyBytes]) {
  int32_t n = 0;
  int32_t len = 0;
  while (FrChar_IsLetter(p[len]) != 0) {
    if (n < kMaxTokenText) out[n++] = p[len];
    ++len;
  }
  out[n] = '\0';
  return len;
}

bool EqualsCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

struct Group {
  char digits[kWordKeyBytes];
  int32_t length;
  int32_t value;
  bool roman;
};

// The state of one reading.
struct DateRead {
  NormContext* context = nullptr;
  const char* text = nullptr;
  int32_t numberEnd = 0;     // end of the number text
  int32_t consumed = 0;      // end of what this reading takes
  int32_t month = -1;        // index of a month word before the number
  int32_t month2 = -1;       // second month of a pair, or the month after "1er"
  char prev[kWordKeyBytes] = "";
  char follow[kWordKeyBytes] = "";     // word of letters after the number
  char followDot[kWordKeyBytes] = "";  // the same with its period, when it may be a dotted month
  int32_t followEnd = 0;               // end of the following word
  char followNumber[kWordKeyBytes] = "";
  bool nothingFollows = false;
  char* monthWords = nullptr;
};

bool AppendWord(char* line, const char* word) { return NormWords_Append(line, word) != 0; }

bool SetMonthWords(DateRead& r, int32_t index, int32_t second) {
  char name[kWordKeyBytes] = "";
  r.monthWords[0] = '\0';
  FrDate_MonthNameByIndex(index, name);
  if (!AppendWord(r.monthWords, name)) return false;
  if (second >= 0) {
    FrDate_MonthNameByIndex(second, name);
    if (!AppendWord(r.monthWords, kRangeWord) || !AppendWord(r.monthWords, name)) return false;
  }
  return true;
}

// A bare number that a decimal comma, another number, a currency sign or a
// unit follows belongs to the money, telephone and measure readings.
bool FollowedByAmount(const DateRead& r) {
  const char* p = r.text + r.numberEnd;
  if (p[0] == ',' && IsDigit(p[1])) return true;
  if (*p == ' ') ++p;
  if (IsDigit(*p) || StartsCurrency(p)) return true;
  char key[kWordKeyBytes];
  int32_t n = 0;
  while (p[n] != '\0' && p[n] != ' ' && p[n] != ',' && p[n] != '.' && n < kMaxTokenText) {
    key[n] = p[n];
    ++n;
  }
  key[n] = '\0';
  return n > 0 && NormList_FindUnit(UnitList_Cfr, key, kUnitListCountCfr, 'S') >= 0;
}

// May the group of `length` digits be read as a year here?
bool AcceptYear(DateRead& r, int32_t length) {
  bool accept = false;
  if (r.month >= 0 && (length != 2 || r.followNumber[0] == '\0')) {
    if (length <= 2 && FrDate_FindMonth(r.follow) >= 0) return false;
    if (!SetMonthWords(r, r.month, r.month2)) return false;
    accept = true;
  } else if (FrDate_FindMonth(r.prev) >= 0) {
    if (EqualsCI(r.follow, "h") || EqualsCI(r.follow, "min") || FrDate_FindMonth(r.follow) >= 0 || r.month2 >= 0)
      return false;
    accept = true;
  } else {
    accept = r.follow[0] == '\0' && !FollowedByAmount(r);
  }
  if (accept && r.follow[0] == '\0') r.nothingFollows = true;
  return accept;
}

// May the number be read as a day here? Sets the month words and takes a
// month word after the number.
bool AcceptDay(DateRead& r, int32_t value) {
  if (value < 1 || value > 31) return false;
  const int32_t dotted = FrDate_FindDottedMonth(r.followDot);
  if (dotted >= 0) {
    if (!SetMonthWords(r, dotted, -1)) return false;
    r.consumed = r.followEnd + 1;
    r.follow[0] = r.followDot[0] = '\0';
    return true;
  }
  if (r.month2 >= 0 && r.month < 0) return SetMonthWords(r, r.month2, -1);
  if (r.month >= 0) return SetMonthWords(r, r.month, r.month2);
  const int32_t after = FrDate_FindMonth(r.follow);
  if (after >= 0) {
    if (!SetMonthWords(r, after, -1)) return false;
    r.consumed = r.followEnd;
    r.follow[0] = r.followDot[0] = '\0';
    return true;
  }
  return FrDate_IsWeekdayWord(r.prev) != 0;
}

bool ReadDay(char* line, const Group& g) {
  WordAttr attr{};
  if (g.value == 1) return NumberSpeller_Ordinal_Cfr(line, g.digits, nullptr, 0, &attr, 3, 0) != 0;
  return NumberSpeller_Cardinal_Cfr(line, g.digits, 0, &attr, 0, nullptr) != 0;
}

bool ReadCardinal(char* line, const char* digits) {
  WordAttr attr{};
  return NumberSpeller_Cardinal_Cfr(line, digits, 0, &attr, 0, nullptr) != 0;
}

// A 2-digit year before "h", "min" or a period and two digits is a time.
bool LooksLikeClock(const char* after) {
  const char* p = after;
  while (*p == ' ') ++p;
  char word[kWordKeyBytes];
  ReadLetters(p, word);
  if (EqualsCI(word, "h") || EqualsCI(word, "min")) return true;
  return after[0] == '.' && IsDigit(after[1]) && IsDigit(after[2]) && !IsDigit(after[3]);
}

bool ReadYear(char* line, const Group& g, const char* after) {
  if (g.length == 2 && LooksLikeClock(after)) return false;
  if (g.length == 2 && g.digits[0] == '0') {
    WordAttr attr{};
    return NumberSpeller_Digits(line, g.digits, &attr) != 0;
  }
  return ReadCardinal(line, g.digits);
}

bool IsYearOfFour(const Group& g) { return g.length == 4 && (g.digits[0] == '1' || g.digits[0] == '2'); }

}  // namespace

int32_t NormRule_NumberDate_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr) return -1;
  const NormTokenTable& table = *context->tokens;
  const NormToken* last = table.count > 0 ? &table.tokens[table.count - 1] : nullptr;

  DateRead r;
  r.context = context;
  r.text = text;
  char* const result = context->scratch->rule[0];
  char* const dayWords = context->scratch->rule[1];
  r.monthWords = context->scratch->rule[2];
  char* const yearWords = context->scratch->rule[3];
  result[0] = dayWords[0] = r.monthWords[0] = yearWords[0] = '\0';

  // 1. A dash after a date token continues it as a range.
  int32_t pos = 0;
  bool continuation = false;
  if (text[0] == '-' && last != nullptr && last->tokenClass == kTokenNumberOrDate) {
    pos = text[1] == ' ' ? 2 : 1;
    continuation = true;
  }

  // 2. A month word before the number.
  char word[kWordKeyBytes];
  const int32_t wordLength = ReadLetters(text + pos, word);
  if (wordLength > 0) {
    r.month = FrDate_FindMonth(word);
    if (r.month < 0) return -1;
    int32_t p = pos + wordLength;
    if (text[p] == ' ') {
      while (text[p] == ' ') ++p;
    } else if (text[p] == '-') {
      char second[kWordKeyBytes];
      const int32_t n = ReadLetters(text + p + 1, second);
      r.month2 = FrDate_FindMonth(second);
      if (n == 0 || r.month2 < 0 || text[p + 1 + n] != ' ') return -1;
      p += 1 + n;
      while (text[p] == ' ') ++p;
    } else {
      char dotted[kWordKeyBytes];
      if (text[p] != '.' || wordLength + 1 > kMaxTokenText) return -1;
      std::memcpy(dotted, text + pos, static_cast<size_t>(wordLength));
      dotted[wordLength] = '.';
      dotted[wordLength + 1] = '\0';
      if (FrDate_FindDottedMonth(dotted) < 0) return -1;
      if (text[p + 1] == ' ' && FrChar_IsCapital(text[p + 2]) != 0) return -1;  // the period ends the sentence
      ++p;
      while (text[p] == ' ') ++p;
    }
    pos = p;
  }
  if (!IsDigit(text[pos])) return -1;

  // The number text: digits joined by date separators.
  int32_t end = pos;
  bool romanSeen = false;
  while (true) {
    if (IsDigit(text[end]) || (IsDateSeparator(text[end]) && end > pos && IsDigit(text[end + 1]))) {
      ++end;
      continue;
    }
    const char c = text[end];
    const int32_t roman = (c == '.' || c == '/') && end > pos && IsDigit(text[end - 1]) && !romanSeen
                              ? RomanGroupAt(text + end + 1, c)
                              : 0;
    if (roman == 0) break;
    romanSeen = true;
    end += 1 + roman;
  }
  if (end - pos > kMaxWordLine) return -1;
  if (r.month >= 0 && text[end] == ',' && IsDigit(text[end + 1])) return -1;  // a decimal number
  r.numberEnd = end;
  r.consumed = end;

  // "1er" before a month reads like "1".
  bool premier = false;
  if (r.month < 0 && end - pos == 1 && text[pos] == '1' && text[end] == 'e' && text[end + 1] == 'r' &&
      FrChar_IsLetter(text[end + 2]) == 0) {
    int32_t p = end + 2;
    while (text[p] == ' ') ++p;
    const int32_t n = ReadLetters(text + p, word);
    const int32_t after = FrDate_FindMonth(word);
    if (n > 0 && after >= 0) {
      premier = true;
      r.month2 = after;
      p += n;
      if (text[p] == '.') {
        char dotted[kWordKeyBytes];
        if (n + 1 <= kMaxTokenText) {
          std::memcpy(dotted, text + p - n, static_cast<size_t>(n));
          dotted[n] = '.';
          dotted[n + 1] = '\0';
          if (FrDate_FindDottedMonth(dotted) >= 0 && NormStr_NextWordIsCapitalised_Cfr(text + p + 1) == 0) ++p;
        }
      }
      r.consumed = p;
    }
  }

  // 3. Context.
  if ((text[end] == '=' || text[end] == ':') && IsDigit(text[end + 1])) return -1;
  if (last != nullptr && EqualsCI(last->text, "il est")) return -1;
  if (last != nullptr && last->tokenClass == kTokenFraction && offset > 0 && pos == 0 && text[-1] == '-') return -1;
  if (!premier) {
    int32_t p = end;
    if (text[p] == '-') ++p;
    while (text[p] == ' ') ++p;
    const int32_t n = ReadLetters(text + p, r.follow);
    if (n > 0) {
      r.followEnd = p + n;
      const char* d = text + r.followEnd;
      if (d[0] == '.' && (d[1] == '\0' || (d[1] == ' ' && FrChar_IsCapital(d[2]) == 0)) && n + 1 <= kMaxTokenText) {
        std::memcpy(r.followDot, text + p, static_cast<size_t>(n));
        r.followDot[n] = '.';
        r.followDot[n + 1] = '\0';
      }
    } else {
      p = end;
      const auto c = static_cast<unsigned char>(text[p]);
      if (c == '\'' || c == 0x91 || c == '/' || c == ' ') {
        ++p;
      } else if (c == ',' && text[p + 1] == ' ') {
        p += 2;
      }
      int32_t k = 0;
      while (IsDigit(text[p + k]) && k < kMaxTokenText) ++k;
      if (k > 0 && EndsFollowingNumber(text[p + k])) {
        std::memcpy(r.followNumber, text + p, static_cast<size_t>(k));
        r.followNumber[k] = '\0';
      }
    }
  }
  if (last != nullptr && last->breakCode == 0) {
    int32_t i = 0;
    for (; last->text[i] != '\0' && i < kMaxTokenText; ++i)
      r.prev[i] = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(last->text[i])));
    r.prev[i] = '\0';
  }

  // The groups of the number text.
  Group groups[kMaxDateGroups]{};
  char seps[kMaxDateGroups] = {};
  int32_t count = 0;
  int32_t slashes = 0;
  for (int32_t p = pos; p < end;) {
    if (count == kMaxDateGroups) return -1;
    Group& g = groups[count];
    g.roman = IsRomanCapital(text[p]);
    while (p < end && (g.roman ? IsRomanCapital(text[p]) : IsDigit(text[p]))) {
      if (g.length >= kMaxTokenText) return -1;
      g.digits[g.length++] = text[p++];
    }
    g.digits[g.length] = '\0';
    g.value = g.roman ? Roman_Value_Cfr(g.digits, g.length) : FrNumber_SmallValue(g.digits, g.length);
    ++count;
    if (p < end) {
      seps[count - 1] = text[p];
      if (text[p] == '/') ++slashes;
      ++p;
    }
  }
  if (slashes >= 3) return -1;
  if (match != nullptr) {
    std::memcpy(match->text, text + pos, static_cast<size_t>(end - pos));
    match->text[end - pos] = '\0';
    match->start = offset + pos;
    match->end = offset + end;
  }

  // 4. The reading.
  if (continuation && !AppendWord(result, kRangeWord)) return 0;
  bool yearRead = false;
  bool byDigits = false;
  bool pairContinues = false;
  const Group& g0 = groups[0];
  const Group& g1 = groups[1];
  if (premier) {
    if (!ReadDay(dayWords, g0) || !SetMonthWords(r, r.month2, -1)) return 0;
  } else if (count == 1) {
    if (g0.length >= 2 && g0.length <= 4 && AcceptYear(r, g0.length)) {
      if (!ReadYear(yearWords, g0, text + end)) return -1;
      yearRead = true;
    } else if (g0.length <= 2 && AcceptDay(r, g0.value)) {
      if (!ReadDay(dayWords, g0)) return 0;
    } else if (continuation && (r.follow[0] == '\0' || r.followNumber[0] != '\0')) {
      if (!ReadDay(dayWords, g0)) return 0;
    } else {
      return -1;
    }
  } else if (count == 2 && IsDash(seps[0])) {
    if (g0.length <= 2 && AcceptDay(r, g0.value) && g1.value >= 1 && g1.value <= 31) {
      if (!ReadDay(dayWords, g0) || !AppendWord(dayWords, kRangeWord) || !ReadDay(dayWords, g1)) return 0;
    } else {
      const bool sameShape = g0.length == g1.length && g0.length >= 2 && g0.length <= 4;
      const bool bothYears = IsYearOfFour(g0) && IsYearOfFour(g1) &&
                             NormList_FindUnit(UnitList_Cfr, r.follow, kUnitListCountCfr, 'S') < 0 &&
                             NormList_FindUnit(CurrencyList_Cfr, r.follow, kCurrencyListCountCfr, 'S') < 0;
      if ((sameShape && AcceptYear(r, g0.length)) || bothYears) {
        if (!ReadCardinal(yearWords, g0.digits) || !AppendWord(yearWords, kRangeWord) ||
            !ReadCardinal(yearWords, g1.digits))
          return 0;
        yearRead = true;
      } else if (r.followNumber[0] != '\0') {
        pairContinues = true;  // 12-05 2020: day and month, then the year
      } else {
        return -1;
      }
    }
  } else if (count == 2 && IsYearOfFour(g0) && IsYearOfFour(g1)) {
    if (NormList_FindUnit(UnitList_Cfr, r.follow, kUnitListCountCfr, 'S') >= 0) return -1;
    if (!ReadCardinal(yearWords, g0.digits) || !ReadCardinal(yearWords, g1.digits)) return 0;
    if (r.follow[0] == '\0') r.nothingFollows = true;
    yearRead = true;
  } else {
    byDigits = true;
  }
  if (byDigits || pairContinues) {
    // Day, month and year given by digits. A roman month decides the
    // order by itself.
    int32_t romanAt = -1;
    for (int32_t i = 0; i < count; ++i)
      if (groups[i].roman) romanAt = i;
    const bool romanMonth = romanAt >= 0;
    if (romanMonth && (romanAt != 1 || groups[1].value < 1 || groups[1].value > 12)) return -1;
    if (count == 2 && IsDash(seps[0]) && !pairContinues) return -1;
    bool equal = !romanMonth;
    for (int32_t i = 1; i < count; ++i) equal = equal && groups[i].length == g0.length;
    if (equal && !pairContinues && g0.length != 2 && g0.length != 4) {
      if (!(g0.length == 1 && last != nullptr && last->tokenClass == kTokenNumberOrDate)) return -1;
    }
    if (!equal && !romanMonth && !pairContinues) {
      int32_t longest = 0;
      for (int32_t i = 1; i < count; ++i)
        if (groups[i].length > groups[longest].length) longest = i;
      const Group& l = groups[longest];
      if (!(l.length == 4 && (std::strncmp(l.digits, "19", 2) == 0 || std::strncmp(l.digits, "20", 2) == 0)))
        return -1;
    }
    int32_t day = -1;
    int32_t month = -1;
    int32_t year = -1;
    if (count == 3 && g0.length == 4 && groups[2].length == 2) {
      year = 0, month = 1, day = 2;
    } else if (count == 2 && g1.length == 4 && !romanMonth) {
      month = 0, year = 1;
    } else if (count == 2) {
      day = 0, month = 1;
    } else if (g0.value >= 1 && g0.value <= 31) {
      day = 0, month = 1, year = 2;
    } else {
      day = 2, month = 1, year = 0;
    }
    const size_t following = std::strlen(r.followNumber);
    if (following == 2 || following == 4) r.nothingFollows = true;
    if (day >= 0 && (groups[day].value < 1 || groups[day].value > 31)) return -1;
    if (groups[month].value < 1 || groups[month].value > 12) {
      // Month-day order: 05/13/2020 is the thirteenth of May.
      if (count == 2 || day < 0 || groups[year].length != 4) return -1;
      if (groups[day].value < 1 || groups[day].value > 12 || groups[month].value > 31) return -1;
      const int32_t t = day;
      day = month;
      month = t;
    }
    if (year >= 0 && groups[year].length != 2 && groups[year].length != 4) return -1;
    if (year == count - 1 && r.follow[0] == '\0') r.nothingFollows = true;
    if (count == 2 && !r.nothingFollows && !romanMonth && year < 0 && g0.digits[0] != '0' && g1.digits[0] != '0')
      return -1;
    if (day >= 0 && !ReadDay(dayWords, groups[day])) return 0;
    char name[kWordKeyBytes] = "";
    Date_MonthNameByNumber_Cfr(name, context, groups[month].value);
    if (!AppendWord(r.monthWords, name)) return 0;
    if (year >= 0) {
      if (!ReadYear(yearWords, groups[year], text + end)) return -1;
      yearRead = true;
    }
  }
  if (NormWords_AppendRaw(result, dayWords) == 0 || NormWords_AppendRaw(result, r.monthWords) == 0 ||
      NormWords_AppendRaw(result, yearWords) == 0)
    return 0;

  // 5. Tokens.
  Date_ExpandWeekdayToken_Cfr(context);
  if (NormTokens_Add(context, result, offset, offset + r.consumed, kTokenNumberOrDate) == 0) return 0;

  // 6. A year after the day and month.
  if (!yearRead && r.monthWords[0] != '\0') {
    int32_t p = r.consumed;
    if (text[p] == ' ') ++p;
    int32_t k = 0;
    while (IsDigit(text[p + k]) && k < kMaxTokenText) ++k;
    const char c = text[p + k];
    const bool ends = c == '\0' || c == ' ' || c == '"' || c == ')' || c == ',' || c == '-' || c == '.';
    if ((k == 2 || k == 4) && ends && !(k == 2 && LooksLikeClock(text + p + k))) {
      Group y{};
      std::memcpy(y.digits, text + p, static_cast<size_t>(k));
      y.length = k;
      yearWords[0] = '\0';
      if (!ReadCardinal(yearWords, y.digits)) return 0;
      if (NormTokens_Add(context, yearWords, offset + p, offset + p + k, kTokenNumberOrDate) == 0) return 0;
      return p + k;
    }
  }
  return r.consumed;
}
