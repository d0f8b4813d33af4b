// The number speller every build supplies to the recognisers both languages
// share: the word attributes of a number, the cardinal reader and the
// splitter of a numeric expression into digit groups. The English builds
// define the functions in normalise_en/, the French build in normalise_fr/;
// the shared recognisers (scores, money, say-as spans) call them by these
// names and never see which language answers.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

// How one number is to be read; owned and cleared by the caller.
struct WordAttr {
  uint8_t kind;               // not read by the spellers
  uint8_t grammaticalNumber;  // 0 unset, 1 singular, 2 plural
  int16_t yearCode;           // 0 undecided, 90 year context ("mid"), 99 never a year
  uint8_t reading;            // 0 unset, 1 ordinal, 2 number, 4 digit by digit
  uint8_t spare;
};

inline constexpr int16_t kYearCodeContext = 90;
inline constexpr int16_t kYearCodeNever = 99;

// The number is never read in year pairs.
inline void WordAttr_MarkNotYear(WordAttr* attr) {
  if (attr != nullptr) attr->yearCode = kYearCodeNever;
}

// Appends the cardinal reading of `number` (digits, thousands separators, a
// decimal part after '.') to the word line `out` of kWordLineBytes. `style`
// chooses the table set, `leadZero` 1 reads a leading zero digit, and
// `tokenClass` (the caller's TokenClass) takes part in the year decision.
// 1; 0 with `out` unchanged when the words would not fit.
int32_t NumberSpeller_Cardinal(char* out, const char* number, int32_t style, const WordAttr* attr, int32_t leadZero,
                               int32_t tokenClass);

// The name of every digit of the text, one by one, through the build's
// NumberWords_AppendDigitName (NumberSpeller_HookDigitMode 0 or more names
// only the last digit). 1; 0 when they do not fit (the names written stay).
int32_t NumberSpeller_Digits(char* out, const char* text, const WordAttr* attr);
// Appends the speller mark, the build's name of the digit '0'-'9' and a
// blank. 1; 0 with the line unchanged when it would pass 2,899 bytes, when
// the line holds no NUL within its buffer, or for another character.
int32_t NumberWords_AppendDigitName(char* line, char digit);

// Splits `text` into at most `groupLimit` digit groups (slot g of `groups`
// receives group g, NUL-ended; the slots are cleared first) under the rules
// of `mode`, the caller's TokenClass. *separator is the byte found between
// the groups (preset by a caller that demands one); *groupCount the groups
// found; *joiner '-' when a dash joins the expression to what follows;
// joinerWord (joinerWordSize bytes, at least 6) the word a range joiner
// wrote, with *joinerSeen 1 when one was seen. Returns the bytes of `text`
// consumed, or -1 when the text does not split under the mode.
int32_t NumberGroups_Split(const char* text, char (*groups)[kWordLineBytes], int32_t groupLimit, int32_t mode,
                           char* separator, int32_t* groupCount, char* joiner, char* joinerWord, int32_t joinerWordSize,
                           int32_t* joinerSeen);
