// Field checks shared by the say-as converters and the normaliser's reading
// of say-as spans: one time-field test for clock times and durations, and
// the keypad digit of a letter in a telephone number.
#pragma once
#include <cstdint>

// Clock modes of SayAs_CheckTimeField.
enum SayAsClockMode : int32_t {
  kSayAsClock12 = 0,        // hours 0-12
  kSayAsClock24 = 1,        // hours 0-23
  kSayAsClock24Admit24 = 2, // hours 0-24
  kSayAsDuration = 3,       // hours, minutes and seconds 0-99; seconds also 0-100
};

// 1 when `field` is a valid value of the field `letter` ('H' hours, 'M'
// minutes, 'S' seconds) in `mode`, else 0 (also for another letter, another
// mode or a null field). One digit is always valid. Two digits: hours below
// 13, 24, 25 or 100 (modes 0-3), minutes below 60, seconds below 61 (100 in
// the duration mode). Any other seconds field that is a number with single
// '.' or thousands separators between digits is valid from 0 to 60 (0 to
// 100 in the duration mode).
int32_t SayAs_CheckTimeField(const char* field, char letter, int32_t mode);

// The telephone keypad digit of a letter in either case (ABC '2', DEF '3',
// GHI '4', JKL '5', MNO '6', PQRS '7', TUV '8', WXYZ '9'); '0' for any
// other byte.
char Phone_KeypadDigit(char c);
