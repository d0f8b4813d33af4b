// French phone codes the pronunciation code writes by name, and the phone
// class flags it tests (codes of lang/cfr/lang_build.h's PhoneTable).
#pragma once
#include <cstdint>

enum : uint8_t {
  kFrA0 = 1,
  kFrAA0 = 3,
  kFrAN0 = 9,
  kFrAN1 = 10,
  kFrAO0 = 13,
  kFrAO1 = 14,
  kFrAX0 = 19,
  kFrB = 21,
  kFrD = 23,
  kFrE0 = 26,
  kFrEH0 = 28,
  kFrEHL0 = 30,
  kFrEN0 = 34,
  kFrEN1 = 35,
  kFrF = 42,
  kFrG = 43,
  kFrI0 = 45,
  kFrJ = 51,
  kFrK = 53,
  kFrL = 54,
  kFrM = 55,
  kFrN = 56,
  kFrO0 = 59,
  kFrON0 = 67,
  kFrON1 = 68,
  kFrP = 71,
  kFrR = 72,
  kFrRH = 73,
  kFrS = 74,
  kFrSH = 75,
  kFrT = 76,
  kFrU0 = 79,
  kFrUL1 = 84,
  kFrV = 89,
  kFrY0 = 92,
  kFrZ = 98,
  kFrZH = 99,
  // Codes inside phone strings above the phones.
  kFrInnerBoundary = 102,  // 'f'
  kFrSyllableBreak = 103,  // 'g'
  kFrLetterBreak = 105,    // 'i'
};

// A French vowel (codes 1-20, 26-41, 45-50, 59-70, 79-88, 92-97).
bool FrPhone_IsVowel(uint8_t code);
// A French vowel whose name ends in "1", and J.
bool FrPhone_IsStressed(uint8_t code);
// B CH D DH DZ F G HH JH K L M N NG NY P R RH S SH T TH TS V Z ZH, and UL1.
bool FrPhone_IsConsonant(uint8_t code);

// Tags the pronunciation tests.
inline constexpr int32_t kFrTagNumeral = 7;    // NU
inline constexpr int32_t kFrTagEnglish = 12;   // R
inline constexpr int32_t kFrTagUnknown = 13;   // UK
inline constexpr int32_t kFrTagCompound = 18;  // CMP
