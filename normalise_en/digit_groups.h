// Numbers written in groups: the layouts of telephone numbers and dashed
// codes, the words around them, and the small writers of the joining words.
// Group slots are filled by NumberGroups_Split (normalise/number_speller.h);
// a reader passes the slots, their count and the separator it found.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

#include "backend/sentence_handover.h"
#include "normalise/norm_text.h"

struct PatternMatch;

// At most this many groups make a telephone number.
inline constexpr int32_t kMaxPhoneGroups = 8;
// The digit-group reader's groups.
inline constexpr int32_t kMaxDigitGroups = 4;

using GroupSlots = const char (*)[kWordLineBytes];

// ---- Word lists (digit_group_words.cpp), searched in any case -----------------
inline constexpr int32_t kPhoneContextWordCount = 12;
extern const char* const PhoneContextWords[kPhoneContextWordCount];
// Every form reads as the first, "extension".
inline constexpr int32_t kPhoneExtensionWordCount = 8;
extern const char* const PhoneExtensionWords[kPhoneExtensionWordCount];

// ---- Telephone numbers ---------------------------------------------------------
// 1 when the group lengths form a telephone layout. With leadingGroup 1 group
// 0 is a country prefix and the layout starts at group 1; with inContext 1
// any layout of up to eight groups is one; `numberText` is the number as
// written (a leading '+' allows more layouts). 0 for more than eight groups.
int32_t Phone_IsGroupPattern(int32_t groupCount, GroupSlots groups, int32_t leadingGroup, int32_t inContext,
                             const char* numberText);
// 1 when the next word of the text (blanks and marker pairs skipped; up to a
// blank, a mark or a marker pair, at most 29 bytes) is a telephone-context
// word.
int32_t Phone_NextWordInList(const char* text);
// 1 when the last token is a telephone-context word, or reads "to" after one,
// or the next word of `after` is one.
int32_t Phone_HasContext(const NormContext* context, const char* after);
// Appends "extension" and a blank to the word line (kWordLineBytes) when the
// word is an extension form and the line has room; always 1.
int32_t Phone_AppendExtensionWord(const char* word, char* line);

// ---- Dashed codes and other group shapes --------------------------------------------
// The count when the separator is '-' or a blank and the lengths are a code
// layout: (2 or 6, 7), (3, 2, 4), or four groups whose first three have 4
// digits. Else 0.
int32_t DigitGroup_MatchLengths(int32_t groupCount, GroupSlots groups, char separator);
// Copies group `index` to out (outSize bytes; cut to fit), sets joinWord to
// "dash" when another group follows (else empty) and *numberMode to 3, digit
// by digit.
void DigitGroup_AppendDash(char* out, int32_t outSize, GroupSlots groups, int32_t index, int32_t groupCount,
                           char* joinWord, int32_t joinWordSize, int32_t* numberMode);
// 1 for a version number x.0 (one '.', at least three characters) with a
// token before it that is not "web".
int32_t DigitGroup_IsVersionDotZero(const NormContext* context, const char* number);
// 1 when the number is the single digit of a name with a number word: "7"
// before "-Eleven" (a final '.' of the word not counted). The span of the
// word goes to out (outSize bytes) and its length to *spanLength.
int32_t DigitGroup_MatchDigitName(const char* number, char* out, int32_t outSize, int32_t* spanLength,
                                  const char* after);
// After a fraction token: 1 when the dash-led `number` ("-3") continues it as
// a range ("1/2-3 cups"): the next word of `after` is small letters only and
// the text splits as a range; the joiner word ("to") goes to joinWord
// (joinWordSize bytes, at least 6) and the separator to *separator.
int32_t DigitGroup_IsRangeAfterFraction(char* joinWord, int32_t joinWordSize, char* separator, const char* number,
                                        const NormContext* context, const char* after);
// The value of a number text, its thousands separators dropped.
double Number_ParseDouble(const char* text);

// ---- Recogniser parts ----------------------------------------------------------------
// A code word at the text: "123rd" (three or four digits and their ordinal
// suffix) as an ordinal, "7-Eleven" as its digit and the word; the word
// after the number is part of the one token of class 26. The bytes used,
// 0 when there is no code word here (or the line or table is full).
int32_t DigitGroup_ReadCode(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
