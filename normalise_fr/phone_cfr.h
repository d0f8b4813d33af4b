// French telephone numbers and postal codes: the digit runs a number is
// read in, the shape test of a digit-group telephone number, and the
// Canadian postal-code halves the address converter asks about.
//
// Numbers are read the Canadian French way: pairs or threes as cardinals
// ("cinq cent quatorze", "douze trente quatre"), a leading zero digit by
// digit ("zéro un"), ", " between groups, "plus" for a leading '+'.
#pragma once
#include <cstdint>

struct NormContext;

// Telephone words that make digit groups a telephone number when they stand
// just before them ("tél", "fax", ...); case-insensitive.
inline constexpr int32_t kPhoneContextWordCountCfr = 8;
extern const char* const PhoneContextWords_Cfr[kPhoneContextWordCountCfr];

// Reading modes of a digit run.
inline constexpr int32_t kFrPhoneRunCardinal = 1;
inline constexpr int32_t kFrPhoneRunDigits = 3;

// The length of the next digit run at `digits` (digits only, NUL-ended):
// a leading '0' alone (digit by digit); after such a run one digit when an
// odd number remain; else three when exactly three remain, one for the first
// run of a nine-digit group, two otherwise. `runNumber` counts from 1;
// *mode is the previous run's mode in and this run's out. 0 at the end.
int32_t Phone_HookDigitRun_Cfr(const char* digits, int32_t runNumber, int32_t* mode, int32_t reserved);

// Removes trailing blanks of the word line and appends ", ". 1; 0 with the
// line as it was when it would pass 2,899 bytes.
int32_t FrPhone_AppendComma(char* words);

// Appends the reading of one group of digits (its non-digits skipped) to
// the word line; `digitsOnly` reads every run digit by digit. 1; 0 on
// overflow; -1 for a group of more than 64 digits.
int32_t FrPhone_SpeakGroup(char* words, const char* group, int32_t length, bool digitsOnly);

// 1 when digit groups have the shape of a telephone number: `lengths` the
// digit count of each of the `count` groups, `separator` the byte between
// the first two, `plus` a leading '+', `inContext` a telephone word before.
int32_t FrPhone_IsPhoneShape(const int32_t* lengths, int32_t count, char separator, bool plus, bool inContext);

// Mode 1: 1 for a Canadian postal-code half (letter digit letter, first
// letter not W Z D F I O Q U, last not D F I O Q U; or digit letter digit,
// letter not D F I O Q U) or five digits; else 0. Mode 0 (the telephone
// reader) always 0.
int32_t PostalCode_Classify_Cfr(const char* text, int32_t mode);
