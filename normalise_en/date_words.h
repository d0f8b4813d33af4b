// The English month words that the date readers and the number rules
// compare a neighbouring word with.
#pragma once
#include <cstdint>

// 12 rows of 4 forms, the full name first, empty strings filling a row;
// entry i belongs to month i / 4 + 1. Compared without regard to case.
inline constexpr int32_t kMonthFormsPerRow = 4;
inline constexpr int32_t kMonthWordCount = 12 * kMonthFormsPerRow;
extern const char* const MonthWordList[kMonthWordCount];
