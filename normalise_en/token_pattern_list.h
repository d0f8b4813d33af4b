// The shapes of one abbreviation-like word, for NormPattern_Match in the
// abbreviation mode: the word after a clock time ("pm", "p.m."), the word
// a one-letter unit and '.' begin ("B.C." after "500"), and the words the
// abbreviation reader looks up.
#pragma once
#include <cstdint>

// Whole-word forms come first, because they hold digits, blanks or marks
// that the general items below would split or not take ("4x4s",
// "20/20 vision", "AT&T"); then a run of letters with the marks that may
// stand inside or after one (".", "/", "'", "#", the coded number and
// telephone signs, the dashes, degree and superscript two and three).
inline constexpr int32_t SpecialTokenPatternCount = 66;
extern const char* const SpecialTokenPattern[SpecialTokenPatternCount];
