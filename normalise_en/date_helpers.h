// The date readers' word lists and the helpers that decide from the
// neighbouring words whether a number is a year, a day or a plain number,
// and that write month, weekday, era and linking words.
//
// The word before a number is the text of the table's last token; the word
// after it is the next word of the text (Date_NextWord). Comparisons ignore
// case unless a line says otherwise. Nothing here keeps state: the helpers
// read constant lists, the caller's text and the token table, and write the
// caller's buffers, never past the size given. A helper that appends to a
// word line of kWordLineBytes fails (0, line unchanged) rather than pass
// kMaxWordLine characters.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise_en/date_words.h"

// ---- Lists (date_word_lists.cpp) -------------------------------------------
// The dotted month forms in the rows of MonthWordList, the first column
// empty ("Jan.", "Ja."; ...; May has none).
extern const char* const DottedMonthWordList[kMonthWordCount];
// 7 rows of 4 forms, full name first; entry i belongs to weekday i / 4.
inline constexpr int32_t kWeekdayFormsPerRow = 4;
inline constexpr int32_t kWeekdayWordCount = 7 * kWeekdayFormsPerRow;
extern const char* const WeekdayWordList[kWeekdayWordCount];
// "year", "years", "yr", "yrs": a number before them counts years.
inline constexpr int32_t kYearWordCount = 4;
extern const char* const YearWordList[kYearWordCount];
// The suffixes a clock time may take; a number before one is a time.
inline constexpr int32_t kClockWordCount = 9;
extern const char* const ClockWordList[kClockWordCount];
// Words near which a number reads as a time (searched linearly).
inline constexpr int32_t kTimeContextWordCount = 30;
extern const char* const TimeContextWords[kTimeContextWordCount];
// Words and phrases near which a number reads as a date or year (searched
// linearly, so their order is free).
inline constexpr int32_t kDateContextWordCount = 92;
extern const char* const DateContextWords[kDateContextWordCount];

// ---- Words of the text and the table ------------------------------------------
// The next word of `text`: blanks, tabs and line ends skipped, then marker
// pairs; it runs to the end, a blank, a tab, a line end, 0xA0 or a marker
// pair and is cut to 29 characters. Copied into out (outSize bytes, cut to
// fit); its length, 0 when none follows.
int32_t Date_NextWord(const char* text, char* out, int32_t outSize);
// The text of token `back` counted from the last (0 the last), "" when the
// table holds fewer tokens.
const char* Date_TokenText(const NormContext* context, int32_t back);
// Index of the word in a list (any case; an empty word is never found),
// -1 when absent.
int32_t Date_FindMonth(const char* word);
int32_t Date_FindDottedMonth(const char* word);
int32_t Date_FindWeekday(const char* word);

// ---- Decisions -------------------------------------------------------------------
// 1 when the context makes the number (value `value`, `count` digits) a year
// or date. `type` 0 weighs weekdays and "in"/"on" before a month; 2 and 3
// weigh era markers; 4 also date-context words and the common year range
// 1001-2099. *weekday (when given) becomes 1 after a weekday word.
int32_t Date_IsYearContext(int32_t count, const char* before, const char* after, int32_t type, int32_t* weekday,
                           const NormContext* context, int32_t value);
// 1 when a number that stands by a month word is still a plain number: after
// a "chapter"-like token of the abbreviation reader, before a score or unit
// word, after an arithmetic word, or before "may" used as a verb (asked of
// the tagger; 0 when it cannot tag). `after` is the next word, `textAfter`
// the text after it, `marker` a say-as marker text (empty in running text).
int32_t Date_IsCardinalContext(NormContext* context, const char* after, const char* textAfter, const char* marker);
// 0 for "B.C", "A.D", "BC" and "AD" (any case), else 1.
int32_t Date_IsNotEraMarker(const char* word);
// An era word at the start of the text ("bc", "b.c", "ad", "a.d", any case,
// ending at a blank, a line end, 0xA0, a digit, a marker pair or the end):
// its expansion into out (outSize bytes) and its length; 0, out unchanged,
// for any other word or one that does not fit.
int32_t Date_ExpandEra(char* out, int32_t outSize, const char* text);
// 1 when the word is a WeekdayWordList form.
int32_t Date_IsWeekday(const char* word);
// Writes the full weekday name over a weekday token: the token three before
// the last when the last three read "the", an ordinal and "of"; otherwise
// the last token.
void Date_ExpandWeekdayToken(NormContext* context);

// ---- Words -------------------------------------------------------------------------
// The full name of month 1-12 into out (outSize bytes). 1; 0 (out empty)
// outside 1-12 or when it does not fit.
int32_t Date_MonthNameByNumber(char* out, int32_t outSize, int32_t month);
// The full name of the row of MonthWordList (or DottedMonthWordList) entry
// `index`. 1; 0 (out empty) for an index outside the 48 entries or when it
// does not fit.
int32_t Date_MonthNameByIndex(int32_t index, char* out, int32_t outSize);
// Trims the line's trailing blanks, then appends " the" when `order` is 0
// and `field` 'D', or " of" when `order` is 1, `field` 'M' and `next` is
// neither empty nor "N"; then one blank. 1; 0 with the line unchanged when
// it would pass kMaxWordLine.
int32_t Date_AppendTheOf(char* line, char field, int32_t order, const char* next);

// ---- Parsers of the say-as side --------------------------------------------------
// The value of a one- or two-digit all-digit text when it is 1-31, else -1.
int32_t Date_ParseDay(const char* text);
// The same for 1-12.
int32_t Date_ParseMonth(const char* text);
// -1 unless the text is all digits. Width 1: two digits, three digits
// 100-999 or four digits; width 2: two or four digits; any other width:
// two digits, three digits 100-999, four digits from 1000 or a longer
// number not led by '0' of at least 10000. Else the value.
int32_t Date_ParseYear(const char* text, int32_t width);

// ---- Seam -----------------------------------------------------------------------------
// 1 when the word is a function word of the build's pronunciation ("the",
// "was", "in"). Defined by the build's analysis folder.
int32_t Date_IsFunctionWord(const char* word);
