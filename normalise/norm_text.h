// Small text tests and string helpers shared by the recognisers.
//
// Texts are NUL-ended Latin-1 strings in the engine's in-band coding. Classes
// come from the engine's character tables read unsigned (core/kx_str.h): a
// letter is a capital or small letter there (ASCII and the Latin-1 letters
// of the upper range), a symbol has the punctuation bit. A blank is 0x20,
// 0xA0, tab, line feed or carriage return; the thousands separators are ',',
// ' ' and 0xA0.
//
// Every helper that writes takes the size of what it writes into and never
// writes past it: when the result would not fit it writes nothing (an output
// buffer becomes empty, a text in place stays as it was) and reports it.
//
// The number tests in the second block follow this build's separators; they
// live in norm_text_numbers.cpp so that a build with other separators can
// replace that file.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

// ---- Characters ------------------------------------------------------------
// 1 for a blank (0x20, 0xA0, tab, line feed, carriage return).
int32_t NormChar_IsBlank(char c);
// 1 for '-', the en dash 0x96 and the em dash 0x97.
int32_t NormChar_IsDash(char c);
// Typographic marks to ASCII for matching: backquote, 0x82, 0x91, 0x92 give
// '\''; 0x84, 0x93, 0x94, 0xAB, 0xBB give '"'; 0x8B '<', 0x9B '>'; 0x96,
// 0x97 and the soft hyphen 0xAD '-'. Everything else comes back unchanged.
char NormChar_FoldTypographic(char c);
// 1 for a letter (capital or small, ASCII or the upper Latin-1 range).
int32_t NormChar_IsLetter(char c);
// 1 for '*', '+', '-' and '='.
int32_t NormChar_IsMathSign(char c);
// 1 for the right single and double quotes 0x92 and 0x94.
int32_t NormChar_IsRightQuote(char c);

// ---- Predicates (1 or 0) ---------------------------------------------------
// The byte at n is NUL or a blank, or else NormPattern_CoversSpan (text, n)
// holds. 0 when a NUL comes before byte n or n is negative.
int32_t NormStr_EndsAtBreak(const char* text, int32_t n);
// None of the first n bytes is NUL (n below 1: 1; a null text: 0).
int32_t NormStr_HasNoNul(const char* text, int32_t n);
// Non-empty, and every character a letter.
int32_t NormStr_IsAllLetters(const char* text);
// Every character a symbol or an ASCII letter, and at least one letter.
int32_t NormStr_IsLettersAndSymbols(const char* text);
// Non-empty, and every character a letter, digit, apostrophe, hyphen or full
// stop.
int32_t NormStr_IsWordChars(const char* text);
// Non-empty, and digits only.
int32_t NormStr_IsAllDigits(const char* text);
// 1 to 4 digits.
int32_t NormStr_IsShortNumber(const char* text);
// Non-empty, and only small letters.
int32_t NormStr_IsAllLower(const char* text);
// The first n characters are digits (n below 1: the text is not empty).
int32_t NormStr_StartsWithDigits(const char* text, int32_t n);
// A number (mode 2, "##NUM##") matches at the start and a blank follows it.
int32_t NormStr_NumberThenBlank(const char* text);
// Non-empty, and '0' only.
int32_t NormStr_IsAllZeros(const char* text);
// A capital letter followed only by capitals and . - _ & '.
int32_t NormStr_IsAcronymLike(const char* text);
// The text is one dash: '-', the en dash, the em dash or the plus-minus
// sign 0xB1 (a sign that stands where a dash may).
int32_t NormStr_IsDashWord(const char* text);
// Only '?' and '!', and both of them.
int32_t NormStr_IsQuestionExclamation(const char* text);
// The collected text before a dash or 'x' separator is a number with
// separators (NormStr_IsNumberWithSeparators) and `rest`, the text after the
// separator, begins with a digit. The separator itself is not looked at.
int32_t NormPattern_IsNumberBeforeSep(const char* collected, char separator, const char* rest);
// The source-mark string holds 'F', 'P' or 'X'.
int32_t Phones_HasForeignMark(const char* marks);

// ---- Number tests of this build's separators (norm_text_numbers.cpp) --------
// Digits with '.' or thousands separators, each standing alone between two
// digits; a thousands separator may also stand first before a digit ("1.5"
// yes; "1..5", ".5", "1," no).
int32_t NormStr_IsNumberWithSeparators(const char* text);
// The first n bytes (none of them NUL) form such a number.
int32_t NormStr_IsNumberPrefix(const char* text, int32_t n);
// A number whose thousands separators (one kind throughout) fall every three
// digits, the first group of 1-3 digits, with an optional decimal part of
// digits after '.', and no leading zero unless the integer part is "0".
int32_t Number_IsGroupedThousands(const char* text);
// Splits a number at its first '.': the digits before it into integerPart,
// the digits after it into fractionPart (other characters dropped). 1; 0
// when either part would not fit its buffer (both then empty).
int32_t Number_SplitDecimal(const char* text, char* integerPart, int32_t integerSize, char* fractionPart,
                            int32_t fractionSize);

// ---- String helpers ----------------------------------------------------------
// Remove leading, trailing, or both runs of blanks in place; return the text.
char* NormStr_TrimLeft(char* text);
char* NormStr_TrimRight(char* text);
char* NormStr_Trim(char* text);
// The same for runs of one character.
char* NormStr_TrimLeftChar(char* text, char c);
char* NormStr_TrimRightChar(char* text, char c);
char* NormStr_TrimChar(char* text, char c);
// Index of the first c among the first n + 1 bytes (the search stops at a
// NUL), or -1.
int32_t NormStr_FindCharN(const char* text, char c, int32_t n);
// Appends `addition` to the text held in textSize bytes. 1; 0 with the text
// unchanged when it would not fit (or the text holds no NUL in its buffer).
int32_t NormStr_Append(char* text, int32_t textSize, const char* addition);
// Appends one character (not NUL); as NormStr_Append.
int32_t NormStr_AppendChar(char* text, int32_t textSize, char c);
// Removes trailing blanks, then cuts the text at its last blank: the last
// word goes (a text of one word becomes empty).
char* NormStr_CutLastWord(char* text);
// Copies the text without the characters of `set` into output (outputSize
// bytes). The new length; -1 with output empty when it would not fit.
int32_t NormStr_RemoveChars(const char* text, char* output, int32_t outputSize, const char* set);
// The last byte of the text, 0 when it is empty.
char NormStr_LastChar(const char* text);
// Copies only the digits of the text into output. The number of digits; -1
// with output empty when they would not fit.
int32_t NormStr_KeepDigits(char* output, int32_t outputSize, const char* text);
// Bytes taken by leading marker pairs 0x9D 0x8F, each with the blanks after
// it; 0 when the text does not begin with one.
int32_t NormStr_SkipMarkers(const char* text);
// The next word of the text: leading blanks are skipped (when offset is not
// -1 they must end exactly at byte offset, else there is no word), then
// marker pairs (NormStr_SkipMarkers). The word runs to the end, a blank or a
// marker pair (0x9D 0x8D, 0x9D 0x8F, 0x8F 0x9D); a longer word than 29 bytes
// is cut at its first '-' within them, else at 29; then trailing characters
// that are not letters are cut. It is copied into buffer (bufferSize bytes,
// cut to fit). Its length; 0 when no word follows.
int32_t NormStr_CopyNextWord(const char* text, char* buffer, int32_t bufferSize, int32_t offset);
// Replaces, in the text held in textSize bytes, every occurrence of `old` by
// `word` and a blank. The number of replacements; -1 with the text unchanged
// when the result would not fit (or `old` is empty: 0).
int32_t NormStr_ReplaceAll(char* text, int32_t textSize, const char* old, const char* word);
