// The time readers' helpers: the words said between the fields of a clock
// time or a duration, the tests that tell a clock time from other digit
// pairs, and the rewrite of unit-letter and quote forms into fields.
//
// A time is held in kTimeFieldCount fields of kWordLineBytes each (hours,
// minutes, seconds and a fourth slot), each holding digits or "N" for a
// field the text does not give ("N" reads as 0 when compared). Every
// appender writes words and a blank to a word line of kWordLineBytes and
// fails (0, line unchanged) rather than pass kMaxWordLine characters.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "core/kx_limits.h"
#include "normalise/time_fields.h"

// "zero " for a field "0" or "00" unless suppressed. 1; 0 on overflow.
int32_t Time_AppendZeroWord(char* line, const char* field, int32_t suppress);
// The words after field `index` (0 hours, 1 minutes, 2 seconds) of a time of
// `count` fields. With sayAs 1 (three fields only): "o'clock" after whole
// hours unless the fourth field is "A" or "P", "minute(s)" when there is no
// hour, "and" and "second(s)" for seconds. With sayAs 0: "o'clock" after
// whole hours without an AM/PM/PST suffix, "and" and "second(s)" for
// seconds, and at the last field the suffix word ("AM", "PM", "Pacific
// Standard Time"), after which `suffix` (when given) is emptied. 1; 0 on
// overflow.
int32_t Time_AppendClockWords(int32_t count, const TimeFields& fields, int32_t index, char* line, int32_t sayAs,
                              char* suffix);
// The unit word of a duration field: "hour(s)", "minute(s)" (then " and "
// when seconds follow), "second(s)"; nothing for "N". 1; 0 on overflow.
int32_t Time_AppendDurationUnit(int32_t count, const TimeFields& fields, int32_t index, char* line);
// 'H' for "h", 'M' for "min", 'A' for "hr" or "hrs" (any case), else 0.
char Time_UnitLetter(const char* word);
// 1 when two numbers joined by ':' (kind 2, nothing after them) follow a
// book name, so that they are a chapter and verse; or, with no separator
// (kind 1), when the next word of `after` is no time-context word. Else 0.
int32_t Time_IsNotClockTime(const NormContext* context, int32_t kind, char separator, const char* after,
                            int32_t afterLength);
// 1, with *found 1, when the last token (with three tokens or more also the
// one before it; no token that carries a break code nor any before it) or
// the next word of `after` is a time-context word. Else 0.
int32_t Time_HasContextWord(const NormContext* context, const char* after, int32_t* found);
// Reads the 'h' of "10h30" as ':'. The time text (bufferSize bytes, NUL-ended)
// has *k characters; `text` is the text at the letter. With *k of 1 or more:
// when the text begins with 'h' after a digit and a digit stands one or two
// characters after it, ':' is appended, *k grows by 1 and the result is 1.
// With *k of 0 or less ':' is written when a digit stands first or second in
// the text, and the result is 0. Else 0 with nothing written.
int32_t Time_HourLetterToColon(char* buffer, int32_t bufferSize, int32_t* k, const char* text);
// 1 when the value is 1.
int32_t Time_IsValueOne(int32_t value);
// For the minutes (index 1) "01"-"09": the line becomes "oh " and the word
// of the second digit; 1. Else 0 with the line unchanged.
int32_t Time_AppendOhMinutes(char* line, const char* minutes, int32_t index);
// 1 when the text's first '.' stands at index 2 with a character after it.
int32_t Time_HasPointAtTwo(const char* text);
// For the separator '.': 1 when the text holds none of ':', '.', '\'' and
// '"'. 0 for any other separator.
int32_t Time_HasNoFieldMark(const char* text, char separator);
