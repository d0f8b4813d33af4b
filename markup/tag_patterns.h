// The tag-attribute patterns of the markup parser, in pattern-index order,
// ended by an empty pattern (the form the regex list compiler takes).
#pragma once
#include <cstdint>

inline constexpr int32_t kMarkupTagPatternCount = 29;
extern const char* const MarkupTagPatterns[kMarkupTagPatternCount + 1];
