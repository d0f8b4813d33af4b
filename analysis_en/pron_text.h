// Small routines on Latin-1 text and on phone-code strings shared by the
// tagger, the pronunciation builder, the context rules and the normaliser's
// rule helpers. Every character decision reads the engine's Latin-1 tables
// unsigned (Char_ClassU, Char_ToLowerU, Char_ToUpperU).
//
// Writers take the size of their output and never write past it; text that
// does not fit is cut and still terminated.
#pragma once
#include <cstdint>

#include "lang_build.h"

// ---- Text ---------------------------------------------------------------------------
// Copies text into dest (destBytes with the NUL), capitals made small; null
// (dest untouched) for an empty or missing text, a missing dest or no room.
char* Str_ToLowerCopy(char* dest, const char* text, int32_t destBytes);
// The same with small letters made capitals.
char* Str_ToUpperCopy(char* dest, const char* text, int32_t destBytes);
// Array destinations take their own size.
template <int32_t N>
inline char* Str_ToLowerCopy(char (&dest)[N], const char* text) {
  return Str_ToLowerCopy(dest, text, N);
}
template <int32_t N>
inline char* Str_ToUpperCopy(char (&dest)[N], const char* text) {
  return Str_ToUpperCopy(dest, text, N);
}
// 1 when the text is non-empty and every byte is a capital letter.
int32_t Str_IsAllUpper(const char* text);
// 0 for an empty word; 1 when n <= 0; else 1 when the first n bytes exist and
// are capitals.
int32_t Str_HasCapitalPrefix(const char* word, int32_t n);
// Reverses text[from..to] in place; 0 (nothing changed) when from is negative
// or to lies beyond the text (to must be below its length).
int32_t Str_ReverseRange(char* text, int32_t from, int32_t to);
// Vowel letters: A E I O U Y in both cases and the accented vowels.
int32_t Str_CountVowels(const char* text);
int32_t Str_CountChar(const char* text, char byte);
// Line feeds, plus one when the last byte is not one; 0 for an empty text.
int32_t Str_CountLines(const char* text);
// Writes n fill bytes from position and terminates after them (at position
// when n <= 0). textBytes is the size of text: nothing is written past it,
// and nothing at all for a position outside it.
void Str_FillAt(char* text, int32_t position, int32_t n, char fill, int32_t textBytes);
// 1 when the first length bytes of text (length -1: all of it) end with the
// suffix; mode 'I' ignores case. 0 for empty texts or length 0.
int32_t Str_EndsWithEx(const char* text, const char* suffix, int32_t length, char mode);
// Among the first count entries no longer than the text's length bytes, the
// longest one that ends them (first of equally long ones); -1 for none.
int32_t List_FindLongestSuffix(const char* const* list, const char* text, int32_t count, int32_t length, char mode);
// Tag number of a TagNames name (exact); 0 when absent.
int32_t PosTag_IndexOf(const char* name);
// Tag name of a number, "UNKNOWN" outside the tags.
const char* PosTag_NameOf(int32_t tag);

// ---- Phone strings ------------------------------------------------------------------
// Phone names separated by single blanks; the word separator and the
// primary mark give "#", the syllable break "-", the morpheme boundary "^".
// Codes without a name are left out.
void PhoneStr_ToNames(char* out, int32_t outBytes, const uint8_t* phones);
// Syllables of phone symbols: blank-separated symbols, the syllable's stress
// mark in front, " - " after a boundary code and " . " after a syllable break.
void PhoneStr_ToSymbols(char* out, int32_t outBytes, const uint8_t* phones);

// ---- Lists --------------------------------------------------------------------------
// The entry of a sorted list (entries of one or more words joined by single
// blanks) that matches the longest run of `words` (a list ended by a null or
// empty slot). *matched (may be null) gets the words matched; -1 for an
// empty first word, an empty list or no match. ignoreCase compares as
// Str_CaseCompareN does.
int32_t List_FindSortedPhrase(const char* const* words, const char* const* list, int32_t count, int32_t ignoreCase,
                              int32_t* matched);

// ---- Spelling -----------------------------------------------------------------------
// How many leading characters of the word can be spelled letter by letter
// within one phone string (letter names plus the boundary between them).
// int32_t Spell_FittingLength(const char* word);   (normalise/analysis_seam.h)
