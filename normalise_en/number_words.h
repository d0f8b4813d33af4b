// The English number words and the small operations through which the
// number speller, the recognisers and the say-as readers write them.
//
// Word lines are caller buffers of kWordLineBytes holding a NUL-ended text
// of at most kMaxWordLine characters. Every appender works out the length it
// would reach first: when that passes kMaxWordLine it writes nothing and
// returns 0 (the caller's whole step then fails); it never truncates. The
// one exception is NumberWords_AppendZeros, which checks before each word.
//
// A word taken from a word table is written as the speller mark 0x90, the
// word and a blank (a scale name has no blank; the speller adds one). The
// token adder drops the marks and flags the token as a speller word; two
// marked words with no blank between them become one token, which is how a
// tens word and its units word join ("twenty" 0x90 "five": twentyfive).
// "and", the year words and the sign words carry no mark.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/number_speller.h"

// The byte before every word taken from a word table.
inline constexpr unsigned char kNumberWordMark = 0x90;

// ---- Word tables (number_word_tables.cpp) ------------------------------------
// "zero" to "nineteen", index = value.
inline constexpr int32_t kNumberWordCount = 20;
extern const char* const NumberWordList[kNumberWordCount];
// "twenty" to "ninety", then "one hundred" to "nine hundred": a tens digit d
// (2-9) reads row d - 2, a hundreds digit h (1-9) row h + 7.
inline constexpr int32_t kTensWordCount = 17;
extern const char* const TensWordList[kTensWordCount];
// "zeroth" to "nineteenth", index = value.
inline constexpr int32_t kOrdinalWordCount = 20;
extern const char* const OrdinalWordList[kOrdinalWordCount];
// "twentieth" to "nine hundredth", rows as TensWordList.
extern const char* const OrdinalTensWordList[kTensWordCount];
// "st", "nd", "rd", "th".
inline constexpr int32_t kOrdinalSuffixCount = 4;
extern const char* const OrdinalSuffixList[kOrdinalSuffixCount];
// Scale names by the power of ten after whose digit they are said; record 0
// (no name, 15) is the digit limit of the speller: a longer digit string is
// read digit by digit. The ordinal table has the same powers.
inline constexpr int32_t kScaleNameCount = 6;
inline constexpr int32_t kSpellerDigitLimit = 15;
extern const ScaleNameEntry ScaleNameTable[kScaleNameCount];
extern const ScaleNameEntry OrdinalScaleNameTable[kScaleNameCount];
// Scale words in rows of three forms, the full word first and empty strings
// filling a row: hundred; thousand; million mn m; billion bn b; trillion tn
// t; square sq. sq.
inline constexpr int32_t kScaleWordForms = 3;
inline constexpr int32_t kScaleWordCount = 6 * kScaleWordForms;
extern const char* const ScaleWordList[kScaleWordCount];

// The word tables of one speller style. The English builds have one style;
// every style number reads it.
struct NumberWordStyle {
  const char* const* numberWords;  // kNumberWordCount rows
  const char* const* tensWords;    // kTensWordCount rows
  const ScaleNameEntry* scaleNames[2];  // scale variants 0 and 1 (equal rows here)
};
const NumberWordStyle& NumberWords_Style(int32_t style);

// ---- Appenders of marked table words ----------------------------------------
// Each appends mark, word and blank; 1, or 0 with the line unchanged when the
// line would pass kMaxWordLine, when the line holds no NUL within
// kWordLineBytes, or when the digit is not one the table has a row for.

// The word of a units digit '0'-'9'. When `yearPairs` is 1 and the four
// digits of the number (`digits`, the digit at `index` of `count`) are read
// in pairs with a zero tens digit (1905), the build's year-pair zero word
// and a blank, without mark, come first; `numberText` is the number as
// written, which must hold no thousands separator for that.
int32_t NumberWords_AppendUnitDigit(char* line, char digit, int32_t style, int32_t yearPairs, const char* digits,
                                    int32_t index, int32_t count, const char* numberText);
// The word of a value 10-19.
int32_t NumberWords_AppendTeen(char* line, int32_t value, int32_t style);
// The tens word of a digit '2'-'9'.
int32_t NumberWords_AppendTens(char* line, char digit, int32_t style);
// The hundreds words of a digit '1'-'9' ("one hundred").
int32_t NumberWords_AppendHundreds(char* line, char digit, int32_t style);
// Mark and the name of scale record `record` (1-4) of the style's variant
// table, without the blank (room for it is kept).
int32_t NumberWords_AppendScaleName(char* line, int32_t style, int32_t variant, int32_t record);
// NumberWords_AppendDigitName (normalise/number_speller.h): style 0 words.
// "point".
int32_t NumberWords_AppendPoint(char* line);
// "zero" for each leading '0' of the fraction digits. The count read; 0 when
// the digits do not begin with '0' and when a word does not fit (the words
// already written stay).
int32_t NumberWords_AppendZeros(char* line, const char* fraction);

// ---- Appenders of plain words -------------------------------------------------
// NormWords_AppendRaw (normalise/norm_context.h): the text as it stands.
// "minus" for '-', "plus" for '+', nothing for another character; then a
// blank.
int32_t NumberWords_AppendSign(char* line, char sign);
// A scale word and a blank: a ScaleWordList form (any case; the last match
// counts) is written as the full word of its row, except that the digit-group
// reader (class 2) keeps a one-letter word as written; any other word is
// written as it stands.
int32_t NumberWords_AppendScaleWord(char* line, const char* word, int32_t tokenClass);

// ---- Decisions of the cardinal speller ---------------------------------------
// Which of the two equal scale tables the next name comes from: 1 once a
// digit other than a '1' in the units place of its group was read.
int32_t NumberWords_ScaleVariant(int32_t previous, int32_t position, char digit);
// 1 when a number is read in year pairs: `digits` (from the current digit)
// are exactly four, do not begin with '0', and their second and third are
// not both '0'; `numberText` holds no ',', blank or 0xA0; the year code is
// not never-a-year; and the class is number/date (3) or the year code says a
// year context.
int32_t NumberWords_UseYearPairs(const char* digits, const WordAttr* attr, const char* numberText,
                                 int32_t tokenClass);
// 1 when count is 4, position (from the right) 0, the third digit '0' and
// the fourth not.
int32_t NumberSpeller_IsYearPair(int32_t position, const char* digits, int32_t count);
// 1 when the third and fourth characters are both '0'.
int32_t Year_EndsInDoubleZero(const char* digits);
// The date readers' test: 1 for a text of exactly four characters whose
// third is not '0', or whose third is '0' while neither the second nor the
// fourth is (1999, 1905, 2010); else 0 (1900, 2005).
int32_t Year_IsPairReadable(const char* text);
// After the word of the digit at `index` of `count`: when that digit is the
// tens digit of its group, is 2-9 and a non-zero digit follows, the blanks
// at the end of the line go so that the units word joins on. 1.
int32_t NumberWords_JoinTensUnits(char* line, const char* digits, int32_t index, int32_t count);
// Whether " and " follows the word written for the digit at `index` (the
// digit string ends at `end`): 1 for no "and" (andWord empty), 0 with " and "
// in andWord (andWordSize bytes, at least 6).
int32_t NumberSpeller_GroupCase(const char* digits, int32_t index, int32_t end, char* andWord, int32_t andWordSize);

// ---- Ordinals -----------------------------------------------------------------
// Splits the digits of an ordinal into the cardinal head and the ordinal
// tail: 21 gives 20 and 1, 113 100 and 13, 1200 1,000 and 200, 2000 2,000
// and 1000, 0 nothing and 0; a head of four digits is written with a comma
// so that it is never read as a year. 1; 0 (both empty) when the digits are
// not digits only or a part does not fit.
int32_t NumberWords_SplitThousands(const char* digits, char* head, int32_t headSize, char* tail, int32_t tailSize);
// Before the ordinal word of a tail below 10: when the head has two digits or
// more and its tens digit is 2-9, the blanks at the end of the line go
// (twenty 0x90 first). 1.
int32_t NumberWords_JoinTensUnitsShort(char* line, int32_t tailValue, const char* head);
// "s" for a fraction's denominator (class 8) of plural number, else "". 1;
// 0 when suffixSize is below 2.
int32_t NumberWords_FractionPluralS(char* suffix, int32_t suffixSize, const WordAttr* attr, int32_t tokenClass);
// Copies the caller's own suffix word. 1; 0 (out empty) when it does not fit.
int32_t NumberWords_CopyWord(char* out, int32_t outSize, const char* word);

// ---- Joiners, spelled numbers, suffixes ---------------------------------------
// The word for a range joiner at `separator` in classes 2, 7 and 13: '-',
// 0xAD, 0x96, 0x97 "to", '&' "and", 'x' "times", with *joined 1 and the
// result 1; another byte sets *joined 0 and gives 0. Other classes: 0 and
// nothing set. `word` takes wordSize bytes, at least 6.
int32_t NumberWords_RangeJoinWord(const char* separator, int32_t* joined, char* word, int32_t wordSize,
                                  int32_t tokenClass);
// 1 when the word is a spelled number: a number or tens word (any case), or
// ending in one after a tens word or a hyphen (seven, twentyone,
// twenty-one; not gone or someone). The attribute, when given, becomes
// plural with the number reading.
int32_t NumberWords_IsSpelledNumber(const NormContext* context, const char* word, WordAttr* attr);
// Cuts the final letters off a number word into `suffix` (suffixSize bytes,
// at least 5): at a '-' before them the letters after it (the '-' dropped),
// otherwise the word-suffix splitter ("s" and "ers" as "'s" and "'ers";
// "th", "rd", "st" dropped). The test form gives 1 when a suffix was cut.
int32_t NumberToken_SplitSuffixTest(const NormContext* context, char* word, int32_t wordSize, char* suffix,
                                    int32_t suffixSize);
void NumberToken_SplitSuffix(char* word, int32_t wordSize, char* suffix, int32_t suffixSize);
// The trailing letters of a token into `letters`, what stands before them
// into `digits`. 1; 0 (both empty) when a part does not fit.
int32_t Ordinal_SplitDigitsLetters(const char* token, char* digits, int32_t digitsSize, char* letters,
                                   int32_t lettersSize);
// 1 when the suffix ("st", "nd", "rd", "th", any case) agrees with the last
// digit of the number (digits, ',' and '.' only; 11-13 take "th") and the
// matched text is longer than two characters; the first byte of
// suffixBuffer (when given) is then cleared so that the ordinal speller
// writes the ordinal word itself.
int32_t Ordinal_IsSuffix(const char* number, const char* suffix, char* suffixBuffer, const char* matched);
// The letters right after a number glued to a word: 1 when they are no
// ordinal suffix ("st", "nd", "rd", "th" not followed by another letter), 0
// when they are one, when '.' and a digit follow (the number goes on), or
// when the last token is a month word.
int32_t Ordinal_IsNotSuffix(const NormContext* context, const char* after);
// 1 when the text right after a number (no blank first) is a word "st",
// "nd", "rd" or "th" (any case), marker pairs skipped.
int32_t Ordinal_IsSuffixNext(const char* text);
// A code word such as 123rd: 1 when `number` is three or four digits, not
// led by '0', and the suffix that agrees with them. The word after one
// blank of `after` (at most 29 bytes, up to a blank or one of
// ?!:;",`'()[]{}<>) is copied into `word` (wordSize bytes) in any case.
int32_t Ordinal_CheckSuffixWord(const char* number, char* word, int32_t wordSize, const char* after);

// ---- The group reader -----------------------------------------------------------
// Appends the words of a group of one to three digits to the line held in
// lineSize bytes: "d hundred" for the hundreds digit, " and " when the rest
// of the group is not zero, then the tens and units words ("zero" digits say
// nothing, so "000" appends nothing). The tens word keeps two blanks unless
// a units word joins it. 1; 0 with the line unchanged when the words would
// not fit or the digits are not 1-3 digits.
int32_t NumberSpeller_Group(char* line, int32_t lineSize, const char* digits, int32_t style);
