// Phone codes and phone strings of the English front end: predicates on one
// code, stress rewriters on a phone string, and small mark-string helpers.
//
// A phone string is one byte per phone ending in 0, coded by the build's
// PhoneTable (lang_build.h). A vowel name ends in its stress digit (0, 1, 2)
// and the three forms of a vowel have consecutive codes. Everything here reads
// the build's tables, so the answers follow the build's inventory; codes above
// the phone inventory are never phones.
#pragma once
#include <cstdint>

// ---- One code ----------------------------------------------------------------
// 1 for a primary form, 2 for a secondary form, 0 otherwise (unstressed
// vowels, EN0, consonants, boundary codes).
int PhoneCode_StressLevel(unsigned char code);
// 1 for every phone but the voiceless ones (F counts as voiced here).
int PhoneCode_IsVoiced(unsigned char code);
int PhoneCode_IsVowel(unsigned char code);
// A vowel other than AXR0-AXR2.
int PhoneCode_IsNonRhoticVowel(unsigned char code);
// CH F HH K P S SH T TH (and the build's other voiceless phones).
int PhoneCode_IsVoiceless(unsigned char code);
// Z and the build's extra Z-like codes.
int PhoneCode_InZSet(unsigned char code);
// The primary- and secondary-stress marks (106 and 107 in the Irish build).
int PhoneCode_IsStressBoundary(unsigned char code);
// Phone name to code: "^" gives the secondary-stress mark, an unknown name 0.
int PhoneName_ToCode(const char* name);

// ---- Phone strings -------------------------------------------------------------
int PhoneStr_HasStress(const uint8_t* phones);
int PhoneStr_HasPrimaryStress(const uint8_t* phones);
int PhoneStr_HasSecondaryStress(const uint8_t* phones);

// Sets *primary when a primary form occurs and *secondary when a secondary
// form occurs (never clears them). Answers 1 when the word so far has only
// secondary stress, or when this string holds the secondary-stress mark with
// primary and no secondary forms.
int PhoneStr_NeedsStressFix(const uint8_t* phones, int* primary, int* secondary);

// Rewrites stress digits in place. `rest` is the remainder of the word
// starting with its boundary code (read from its second byte), or null.
//   mode 0 (or negative): nothing changes;
//   mode 1: secondary forms become primary; a primary form becomes unstressed
//           when rest holds a secondary form;
//   mode 2+: a primary form becomes unstressed when rest holds a primary form,
//           secondary otherwise; secondary forms stay.
void PhoneStr_AdjustStress(uint8_t* phones, int mode, const uint8_t* rest);

// Each returns 1 when it changed a phone, 0 otherwise.
int PhoneStr_UnstressFirstPrimary(uint8_t* phones);
int PhoneStr_DemoteFirstPrimary(uint8_t* phones);
int PhoneStr_StressFirstUnstressed(uint8_t* phones);
int PhoneStr_SetStressAt(uint8_t* phones, int32_t position, int level);
// Every primary form after the first and every secondary form after the first
// become unstressed.
void PhoneStr_KeepFirstStresses(uint8_t* phones);

// Copies phones to out (a phone-string buffer of kPhoneStringBytes; longer
// input is cut at kMaxPhonesPerWord) and, when no phone carries stress 1 or 2,
// raises the first vowel that has stressed forms to primary. `word` is not
// read.
void Pron_EnsurePrimaryStress(const uint8_t* phones, uint8_t* out, const char* word);

// ---- Mark strings and words ------------------------------------------------------
// A non-empty letter-coverage string without '0'.
int Marks_AllCovered(const char* marks);
// A source-mark string holding 'S' (spelled) or 'P' (given phones).
int Marks_HasSpelledOrGiven(const char* marks);
// Position of the next '-' or 's' after `from` in a boundary-mark string; 0
// when there is none.
int32_t Marks_NextStemBoundary(const char* marks, int32_t from);
// Removes a trailing "'s" (either case) or a trailing apostrophe; 1 when it
// removed one.
int Str_StripPossessive(char* word);

// Letter group that letter-to-sound spells an accented Latin-1 letter outside
// its alphabet with (index into AccentGroupNames), -1 for any other byte.
inline constexpr int kAccentGroupCount = 14;
extern const char* const AccentGroupNames[kAccentGroupCount];
int Char_AccentGroup(unsigned char c);

void Pron_EmptyHook();
