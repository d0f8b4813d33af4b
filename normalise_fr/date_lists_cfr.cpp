// French month and weekday words. The spellings are the common French
// calendar abbreviations, written for this engine.
#include <cstring>

#include "normalise/norm_lists.h"
#include "normalise_fr/date_cfr.h"

// The row gives the month, so blanks must stay to keep three cells per month. The December strings
// are split in two because 'c' is a hexadecimal digit and would otherwise join the \xe9 escape.
const char* const MonthWordList_Cfr[kFrMonthWordCount] = {
    "janvier",   "jan",  "janv",  "f\xe9vrier",  "f\xe9v", "f\xe9vr", "mars",     "mar",  "",
    "avril",     "avr",  "",      "mai",         "",       "",        "juin",     "jun",  "",
    "juillet",   "juil", "juill", "ao\xfbt",     "ao\xfb", "",        "septembre", "sept", "sep",
    "octobre",   "oct",  "",      "novembre",    "nov",    "",        "d\xe9" "cembre", "d\xe9" "c", "",
};

// The rows match those of MonthWordList_Cfr, so an index found here also leads to the full name
// there. Months without a dotted form keep an empty row.
const char* const DottedMonthWordList_Cfr[kFrMonthWordCount] = {
    "jan.",  "janv.", "", "f\xe9v.", "f\xe9vr.", "", "mar.", "",     "", "avr.", "", "",
    "",      "",      "", "jun.",    "",         "", "juil.", "",    "", "ao\xfb.", "", "",
    "sept.", "sep.",  "", "oct.",    "",         "", "nov.", "",     "", "d\xe9" "c.", "", "",
};

// "mar" stands here for "mardi" and in the month list for "mars"; the caller's choice of lookup
// decides which is meant.
const char* const WeekdayWordList_Cfr[kFrWeekdayWordCount] = {
    "lundi",    "lu",  "lun",   "",   "mardi",    "ma",  "mar",  "",      "mercredi", "mer",
    "mercr",    "me",  "jeudi", "jeu", "",        "",    "vendredi", "ven", "vend",  "vendr",
    "samedi",   "sam", "",      "",   "dimanche", "dim", "",     "",
};

namespace {

int32_t FindNonEmpty(const char* const* list, int32_t count, const char* word) {
  // Without this test an empty word could match one of the blank cells.
  if (word == nullptr || word[0] == '\0') return -1;
  return NormList_FindStringLinearCI(list, word, count);
}

}  // namespace

int32_t FrDate_FindMonth(const char* word) { return FindNonEmpty(MonthWordList_Cfr, kFrMonthWordCount, word); }

int32_t FrDate_FindDottedMonth(const char* word) {
  return FindNonEmpty(DottedMonthWordList_Cfr, kFrMonthWordCount, word);
}

void FrDate_MonthNameByIndex(int32_t i, char* out) {
  if (out == nullptr || i < 0 || i >= kFrMonthWordCount) return;
  // Rounds down to the first cell of the row: "sep" has index 26, and 3 * (26 / 3) = 24 is
  // "septembre".
  std::strcpy(out, MonthWordList_Cfr[3 * (i / 3)]);
}

int32_t Date_MonthNameByNumber_Cfr(char* out, NormContext*, int32_t n) {
  if (n >= 1 && n <= 12) FrDate_MonthNameByIndex(3 * (n - 1), out);
  return 0;
}

int32_t FrDate_IsWeekdayWord(const char* word) {
  return FindNonEmpty(WeekdayWordList_Cfr, kFrWeekdayWordCount, word) >= 0 ? 1 : 0;
}

void Date_ExpandWeekdayToken_Cfr(NormContext* context) {
  if (context == nullptr || context->tokens == nullptr || context->tokens->count == 0) return;
  NormToken& last = context->tokens->tokens[context->tokens->count - 1];
  const int32_t i = FindNonEmpty(WeekdayWordList_Cfr, kFrWeekdayWordCount, last.text);
  if (i < 0) return;
  // "vend" has index 18, so cell 16, "vendredi", replaces it. strncpy adds no terminator when it
  // fills its limit, hence the next line.
  std::strncpy(last.text, WeekdayWordList_Cfr[4 * (i / 4)], kMaxTokenText);
  last.text[kMaxTokenText] = '\0';
}
