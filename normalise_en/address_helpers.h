// Address helpers of the English builds: house and route numbers read the
// way addresses are said (1234 twelve thirty four, 305 three oh five, 2005
// two thousand five), numbered items and their ranges (12 or 14, 12-14),
// and the word tests of street names.
//
// Every writer takes the size of its output and never writes past it: a
// reading that would not fit leaves the output empty and gives 0. A zero
// mode of 1 reads the digit 0 as "zero", any other as "oh".
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// The item spelled one character at a time: a letter as itself, a digit as
// its word, each followed by a blank; '-' becomes a blank of its own; any
// other byte ends the spelling. The final blank is dropped. 1; 0 when it
// does not fit.
int32_t Address_SpellCharacters(char* out, int32_t outSize, const char* item, int32_t zeroMode);

// Appends the words of a group of one or two digits (after a blank when the
// output is not empty): one digit its word; 10 to 99 the cardinal; 00 to 09
// the zero word and the second digit's word. A group of any other length
// adds nothing. 1; 0 (output unchanged) when the words do not fit.
int32_t Address_GroupToWords(char* out, int32_t outSize, const char* group, int32_t zeroMode);

// Digits read as a house or route number; the output is cleared first. Up
// to two digits a group; three digits the first, then "hundred" or the last
// two as a group; four digits as "two thousand five", "twelve hundred" or
// two groups ("nineteen oh five", "ten ten"); five digits ending in 000 as
// "twelve thousand"; any other length digit by digit. 1; 0 when it does
// not fit (the output is then empty).
int32_t Address_NumberToWords(char* out, int32_t outSize, const char* digits, int32_t zeroMode);

// A house number item by its reading class: 1 to 3 spell it character by
// character, any other reads it as a house number; zero as "oh" in both.
int32_t HouseNumber_ToWords(char* out, int32_t outSize, const char* digits, uint16_t readingClass);

// Cuts `pattern` from its full length (*length bytes, at most its NUL) down
// to one byte until a cut equals a house-number reading pattern ("SNZLZ",
// "SZLZ", "SNZZ", "SZZ", "SNZ", "SZ", "SN" in either case, "S", and "s" as
// well when `lowerS` is 1). 1 with the pattern cut there and *length set;
// 0 with both unchanged when none matches.
int32_t HouseNumber_MatchReadingPattern(char* pattern, int32_t* length, int32_t lowerS);

// "Number" for the word "No" (either case) or "#": 1 with it written; else
// 0 and nothing written.
int32_t Address_NumberWord(char* out, int32_t outSize, const char* word);

// The type string of an item: per byte 'A' letter, 'N' digit, 'S' a byte of
// `separators`, 'X' anything else, each run of 'N' written as one. 1; 0 with
// an empty output for an empty item, one of more than 29 bytes, or an output
// too small.
int32_t Address_TypeString(char* out, int32_t outSize, const char* item, const char* separators);

// The separators of address items: '-', '~', '/', '&', en and em dash.
inline constexpr char kAddressItemSeparators[] = "-~/&\x96\x97";

// The kind of an address item: 0 none, 1 one capital letter, 2 digits only,
// 3 a capital followed by digits, 4 an item of more than two bytes holding
// '-', '~' or '/' whose type string is an item template ("ANSAN", "ANSN",
// "ASAN", "ASA", "ASN", "NSN").
int32_t Address_ItemKind(const char* item);

// Reads one address item and, when a joiner and a second item follow it
// ("12 or 14", "12 & 14", "12-14"), those too. `after` is the text right
// after the item and `consumed` the bytes of the text taken so far, the item
// included. The words are appended to `words` (a line of wordsSize bytes).
// The result is `consumed` plus the bytes of the blanks, joiner and second
// item read; -1 when the item is none this reads (nothing written) or the
// word after it is no joiner; 0 when the words do not fit. An item that is
// a whole range template ("12-14") gives `consumed` and writes nothing.
int32_t Address_ReadItems(char* words, int32_t wordsSize, const char* item, int32_t consumed, const char* after);

// Letters and apostrophes pass, each '-' becomes a blank; 1 at the end, 0
// at any other byte (the blanks already written stay) or for an empty word.
int32_t Street_HyphensToBlanks(char* word);

// A street-name word: letters, apostrophes and periods, hyphens turned into
// blanks. 0 for an empty word, exactly "The" or any other byte.
int32_t Street_IsNameWord(char* word);

// 1 when the word is digits (with ',' or '.') followed by the right English
// ordinal suffix ("21st", "112th", "1,003rd"; not "11st" or "3th").
int32_t Street_OrdinalSuffix(const char* word);

// The words of a candidate street name, one a slot, as the number-and-street
// reader collects them.
inline constexpr int32_t kStreetSlotBytes = 60;
inline constexpr int32_t kStreetNameMaxWords = 5;

// How many of the first *count words (1 to 5; the class string holds one
// letter a word, 'N' a name word) form one name of the place-name
// dictionary: the words joined with '-' must be a key whose record gives
// that many words ("New-York" two). Tried from all the words down to one.
// A single word is refused when a second word follows it and it is a street
// word or abbreviation ("Park Lane" is the street reader's), a given name
// ("Patrick Kavanagh") or the second word is a roman numeral ("Henry V").
// 1 with *count set; 0 (count unchanged) when none.
int32_t Street_ClassifyName(const char* classes, int32_t* count, const char (*slots)[kStreetSlotBytes]);

// 1 when the text opens with a house number and a street the address reader
// takes on the street's own shape ("1234 Main St.", "12 N Oak Rd"), without
// the help of an "at" or "on" before it; else 0. Nothing is added. The
// number, date and measure rules leave such a number to the address reader,
// which comes after them.
int32_t Address_StreetFollows(NormContext* context, const char* text);
