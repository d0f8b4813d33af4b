// Numbers written in other shapes: dotted digit groups (version numbers),
// roman numerals and the numbers of code words.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

struct PatternMatch;

// Appends the reading of a dotted number ("1.02.3": one dot zero two dot
// three) to the word line `out` of kWordLineBytes. 1; 0 when it does not
// fit.
int32_t Number_SpeakDotted(char* out, const char* text, int32_t style, const WordAttr* attr,
                           const NormContext* context);

// ---- Roman numerals (roman_numerals.cpp) ---------------------------------------
// 1 for a non-empty text of the capitals C D I L M V X only.
int32_t Roman_IsNumeral(const char* text);
// The value of the first n characters read as a roman numeral; 0 when n is
// below 1, a character is no roman capital, the numeral is not written in
// its standard form (IIII, IC, VV, IIX), or the value reaches 4000.
int32_t Roman_Value(const char* text, int32_t n);
// Roman_Value, 0 for a null text.
int32_t Roman_ValueChecked(const char* text, int32_t n);
// A run of coded roman numerals 0x8F 0x9D c (c 0x60-0x6F, or the same plus
// 0x10) at the text: their letters are read together and, when they make a
// numeral, its value in decimal goes into the record's text (start offset,
// end offset + bytes). The bytes of the run (3 a character); 0 when the text
// does not begin with one.
int32_t Roman_ToDigits(PatternMatch* match, const char* text, int32_t offset);

// ---- Code words (code_words.cpp) ------------------------------------------------
// The cardinal words of the digits of a code word (its letters ignored),
// appended to the word line of kWordLineBytes. 1; 0 when they do not fit;
// -1 for a text without digits or one holding '.'.
int32_t CodeWord_ReadNumber(char* out, const char* text);
// A number of one to four digits followed by "st", "nd", "rd" or "th" read
// as its ordinal. 1; 0 when it does not fit; -1 for any other text.
int32_t CodeWord_ReadOrdinal(char* out, const char* text);
// The ordinal words of one to three digits ("hundredth" for 100). 1; 0 when
// they do not fit; -1 for other digits.
int32_t NumberWords_HundredthOrdinal(char* out, const char* digits);
