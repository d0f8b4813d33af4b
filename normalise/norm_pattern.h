// The pattern matcher every recogniser uses to take the next run of text of
// a given shape, and the small helpers it is built from.
//
// A pattern list is an array of item strings tried as alternatives at every
// position of a match, first item first. An item is a class name or a
// literal:
//   "##NUM##"     a run of digits, at most 29 a run (a run of 29 ends the
//                 whole match);
//   "##ALPHA##"   a run of letters (ASCII, and the Latin-1 letters of the
//                 upper class table);
//   "##UTF8AL##"  a run of coded letters 0x8F 0x9D 0xD0-0xD9, collected as
//                 their plain vowels;
//   "##SYM##"     a run of symbol characters, each folded to ASCII
//                 (NormChar_FoldTypographic); the in-band bytes 0x8D, 0x8F,
//                 0x90 and 0x9D are never part of it;
//   "##ROMAN##"   a run of the capitals C D I L M V X; in the date mode also
//                 coded roman numerals 0x8F 0x9D 0x60-0x7F, collected as
//                 their letters;
//   anything else (also "##HIGHAL##") is a literal, compared without regard
//   to case over its whole length; an empty literal never matches.
// The mode says which separator rules apply and what the end step gives
// back (NormPattern_TrimMatch).
//
// The collected text never passes 2,899 bytes: a run stops at the limit and
// a literal that would not fit whole is not taken. Nothing here allocates;
// the matcher keeps its bookkeeping on the stack.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"


// The work record lent to every recogniser: start is the caller's offset of
// the match, end = start + bytes consumed.
struct PatternMatch {
  int32_t start;
  int32_t end;
  char text[kWordLineBytes];
};

// Matcher modes, by their users.
enum NormPatternMode : int32_t {
  kPatternModeCurrency = 0,
  kPatternModeSentenceMarks = 1,
  kPatternModeGroupedNumber = 2,
  kPatternModeDate = 3,
  kPatternModeTime = 4,
  kPatternModeMoney = 5,
  kPatternModeOrdinal = 7,
  kPatternModeFraction = 8,
  kPatternModeWord = 10,
  kPatternModeUrl = 11,
  kPatternModeMeasure = 13,
  kPatternModeAbbreviation = 14,
  kPatternModeSymbol = 15,
  kPatternModeDimension = 16,
  kPatternModeAddress = 17,
  kPatternModePhone = 18,
  kPatternModeSymbolCover = 19,
  kPatternModeScore = 21,
  kPatternModeRomanOrdinal = 25,
};

// Matches a run of the list's items at the start of `text` in `mode`. The
// record's text receives the collected text (typographic marks folded, the
// mode's trailing bytes given back), start = offset and end = offset + the
// result. The result is the bytes of `text` consumed; 0 (and an empty text)
// when nothing matched. Null items are skipped; a null record gives 0.
int32_t NormPattern_Match(PatternMatch* match, const char* text, int32_t offset, const char* const* list,
                          int32_t count, int32_t mode);

// The end step of a match: cuts the collected `text` in place by the rules of
// `mode` and returns how many of its bytes it gave back. `after` is the text
// that follows the match (null reads as empty). In the abbreviation mode a
// text equal to a literal item of `list` (when given) is kept whole.
int32_t NormPattern_TrimMatch(char* text, int32_t mode, const char* after, const char* const* list = nullptr,
                              int32_t count = 0);

// The spaced dash of the number and date modes: 1 when `item` is a blank, one
// of '-', 0x96, 0x97, 0xAD, and a blank. Then in the date mode, when the text
// collected so far already holds a '-', *accept is set to 0 (the item is
// refused); otherwise `output` (of outputSize bytes) receives "-". 0 for any
// other item or mode (nothing written).
int32_t NormPattern_DashItem(int32_t mode, const char* item, char* output, int32_t outputSize,
                             const char* collected, int32_t* accept);

// A coded vowel 0x8F 0x9D 0xD0-0xD9: writes its plain letter ('A', 'a', 'E',
// 'e', 'I', 'i', 'O', 'o', 'U', 'u' in code order) to *letter and returns 3
// (the bytes it takes); 0 for any other text.
int32_t NormPattern_DecodeCodedLetter(char* letter, const char* text);

// A coded roman numeral 0x8F 0x9D c, c of 0x60-0x6F or 0x70-0x7F (one to
// twelve, then L, C, D, M): appends its letters at buffer + *length (the
// buffer holds bufferSize bytes and stays NUL-ended), adds their number to
// *length and returns it. 0 with nothing written for any other text, a
// *length outside the buffer, or letters that would not fit.
int32_t Roman_AppendCodedChar(char* buffer, int32_t bufferSize, const char* text, int32_t* length);

// The word-end test of symbol runs: 1 when repeated symbol-cover matches of
// the normaliser's symbol list (its 44 named internal symbols and
// "##SYM##") from the start of `text` cover its
// first n bytes and what follows them is the end of the text, a blank, a
// sentence mark (". ! ? ;") or a marker pair; also 1 when a match runs on
// past byte n through a sentence mark there. Else 0 (also for n below 1 or a
// text shorter than n).
int32_t NormPattern_CoversSpan(const char* text, int32_t n);
