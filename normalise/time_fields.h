// Time fields shared by the time readers of every language, and the two
// helpers that know nothing of words: the rewrite of unit-letter and quote
// forms into colon fields, and the ordering of two times.
//
// A time is held in kTimeFieldCount fields (hours, minutes, seconds and a
// fourth slot), each holding digits or "N" for a field the text does not
// give ("N" reads as 0 when compared).
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

inline constexpr int32_t kTimeFieldCount = 4;
using TimeFields = char[kTimeFieldCount][kWordLineBytes];

// Rewrites a time written with unit letters or minute and second signs into
// colon fields (5'30" gives 99:05:30, "99" standing for a missing hour) into
// out (outSize bytes); a text with none of them is copied unchanged. 1, with
// *unitForm 1 when it rewrote; 0 (out empty) when the text is no time or the
// result does not fit.
int32_t Time_NormaliseUnits(const char* text, char* out, int32_t outSize, int32_t* unitForm);
// 1 when the first time is earlier, -1 when later, 0 when equal or when
// `flag` is set; fields compared in order, "N" as 0.
int32_t Time_Compare(const TimeFields& first, const TimeFields& second, int32_t flag);
// The same over kTimeFieldCount field pointers each, for readers whose
// fields are held in other buffers; a null pointer counts as "N".
int32_t Time_CompareEach(const char* const* first, const char* const* second, int32_t flag);
