// French clock times and durations: the unit words of each field and the
// say-as readings of "time" and "dur" spans.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

struct NormContext;
struct PatternMatch;

inline constexpr int32_t kFrTimeFieldCount = 4;
// Hours, minutes, seconds and a fourth field; an absent field holds "N".
using FrTimeFields = char[kFrTimeFieldCount][kWordKeyBytes];

// The unit word (and "et") after clock-time field i of `count` fields,
// appended to the word line. 1; 0 when the line is full.
int32_t Time_AppendClockWords_Cfr(int32_t count, const FrTimeFields& fields, int32_t i, char* line);
// The same for a duration (unit words only with three fields).
int32_t Time_AppendDurationUnit_Cfr(int32_t count, const FrTimeFields& fields, int32_t i, char* line);
// "minuit" for the field "00" at position 0, nothing otherwise. 1; 0 when
// the line is full.
int32_t Time_AppendZeroWord_Cfr(char* line, const char* field, int32_t position);

// Told how the two times of a range are ordered (Time_CompareEach); the
// French reading does not change with it.
void Time_HookAfterGroup_Cfr(int32_t order);

// Swedish crowns written like a time ("12:50 kr"): when the word after
// `after` is "kr", "kronor" or "sek", appends the crowns and the öre of
// whole and part to `out` and gives the bytes from `after` to the end of
// that word; 0 for any other word; -1 when the line is full.
int32_t FrTime_ReadCrowns(char* out, const char* after, const char* whole, const char* part);

// Say-as spans: up to four blank-separated fields (hours, minutes, seconds,
// and for a time "A" or "P"). Class-4 tokens over the content; its length,
// 0 when a line or the table is full, -1 for a field too long to read.
int32_t SayAsSpan_Time_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Duration_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
