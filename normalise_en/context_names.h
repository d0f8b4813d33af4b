// Single words that a few context rules compare a neighbouring word with
// (without regard to case). They are this engine's own choices, kept
// together so that a rule never spells one out on its own.
#pragma once
#include <cstdint>

enum ContextName : int32_t {
  // Before "1st", the number is read in the speller's digit mode.
  kContextNameFirstDigits = 0,
  // Before "V" or "X", the letter is no roman numeral.
  kContextNameRomanLetter = 1,
  // Before "N:M", a chapter and verse, not a clock time.
  kContextNameVerseBookA = 2,
  kContextNameVerseBookB = 3,
  kContextNameCount = 4,
};

extern const char* const ContextNameList[kContextNameCount];

// 1 when the word is the chosen name (any case), else 0.
int32_t ContextName_Is(const char* word, ContextName name);
