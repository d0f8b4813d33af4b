// French month and weekday words and the date helpers the date and time
// rules share.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

inline constexpr int32_t kFrMonthWordCount = 36;    // 12 rows of 3, full name first
inline constexpr int32_t kFrWeekdayWordCount = 28;  // 7 rows of 4, full name first
extern const char* const MonthWordList_Cfr[kFrMonthWordCount];
extern const char* const DottedMonthWordList_Cfr[kFrMonthWordCount];
extern const char* const WeekdayWordList_Cfr[kFrWeekdayWordCount];

// Index in MonthWordList_Cfr of a month word (any case), -1 when none; an
// empty word is no month.
int32_t FrDate_FindMonth(const char* word);
// Index in DottedMonthWordList_Cfr of a word with its period, -1 when none.
int32_t FrDate_FindDottedMonth(const char* word);
// Copies the full name of the month of list index i (both month lists share
// the rows: month i/3 + 1) into out (at least 30 bytes).
void FrDate_MonthNameByIndex(int32_t i, char* out);
// Copies the full name of month n (1-12) into out; any other n leaves out
// unchanged. 0.
int32_t Date_MonthNameByNumber_Cfr(char* out, NormContext* context, int32_t n);
// 1 when the word is in WeekdayWordList_Cfr (any case).
int32_t FrDate_IsWeekdayWord(const char* word);
// Replaces a weekday abbreviation in the last token by its full name.
void Date_ExpandWeekdayToken_Cfr(NormContext* context);
