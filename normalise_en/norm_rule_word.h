// The English word recogniser (NormRule_Word, declared with the other
// recognisers in normalise_en/norm_rules_en.h), its piece splitter and
// phrase test, and the small word and character routines that other
// recognisers take from it.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"

// ---- Lists ----------------------------------------------------------------------
// File-name extensions and their readings ("pdf" "PDF", "exe" "E.X.E"),
// sorted, searched without regard to case.
inline constexpr int32_t kFileExtensionCount = 46;
extern const AbbrevEntry FileExtensionList[kFileExtensionCount];
// What may follow a number glued to a word after a '-' ("MP3-player").
inline constexpr int32_t kWordCompoundTailPatternCount = 3;
extern const char* const WordCompoundTailPatterns[kWordCompoundTailPatternCount];
// The number glued to a word.
inline constexpr int32_t kWordNumberPatternCount = 1;
extern const char* const WordNumberPatterns[kWordNumberPatternCount];

// ---- The recogniser's steps ---------------------------------------------------------
// The next piece of `word` from byte `from`: it runs to the end of the word,
// or ends before a hyphen that separates parts (Word_IsNotHyphenCompound),
// after an apostrophe that ends a plural possessive before a capital
// (Word_IsPluralPossessiveAt), or before a capital after a small letter that
// does not belong to a known mixed-case word (Word_IsKnownMixedCase). A
// piece that follows a hyphen cut begins with the hyphen. The piece goes to
// `piece` (pieceSize bytes; a longer piece is cut to fit, its bytes still
// counted). The bytes taken from the word; 0 at its end.
int32_t Word_NextPiece(const char* word, int32_t from, char* piece, int32_t pieceSize);
// 1 when the word, with up to three tokens before it that already carry the
// phrase mark and the words of `after` (at most five words in all, each of
// at most 29 bytes), continues a listed multi-word phrase past this word.
int32_t Word_FindPhrase(const NormContext* context, const char* after, const char* word);
// The word rule's phrase step, asked when a blank follows the word (`after`
// is the text at that blank). A build may join the words of a phrase after
// it into the word (wordSize bytes): the result is then the bytes of `after`
// the word now covers, else 0. *mark becomes 1 when the word's last token
// takes the phrase mark (Word_FindPhrase), else 0. The build's own file
// (normalise_en/word_phrase_step.cpp in the Irish build) defines it.
int32_t Word_PhraseStep(const NormContext* context, const char* after, char* word, int32_t wordSize, int32_t* mark);

// ---- Small routines for other recognisers ------------------------------------------------
// The first `length` bytes of the word end in "'d", "'s" or "'m" (any case;
// length 2 or more).
int32_t Word_EndsWithClitic(const char* word, int32_t length);
// 1 for "I'd" and "I'm" (any case).
int32_t Word_IsIdOrIm(const char* word);
// Asked before a letter glued to a number is spelled: 0, it is spelled.
int32_t Word_HookSkip();
// Writes "the " into the buffer (size bytes). 1; 0 when it does not fit.
int32_t Word_ArticleThe(char* buffer, int32_t size);
// Splits the final letters off a number-like word, part by part of a
// hyphenated word (the parts joined again with '-'): letters after a digit
// or an apostrophe form are cut off, "s" given back as "'s" and "ers" as
// "'ers" in `suffix` (suffixSize bytes, at least 5), "th", "rd" and "st"
// dropped; other final letters leave the part whole. The word is rewritten
// in place (wordSize bytes). 1 when a part lost its ending, else 0.
int32_t Word_SplitSuffixes(char* word, int32_t wordSize, char* suffix, int32_t suffixSize);
// 1 when the byte at `position` follows the internal-symbol prefix
// 0x8F 0x9D and is 0xA0-0xBF or 0x14 (the currency symbols).
int32_t NormChar_AfterSymbolPrefix(const char* text, int32_t position);
// 1 for the class-14 word "room w/".
int32_t Measure_IsRoomWith(const char* word, int32_t tokenClass);
// 0 when a scale word is part of a unit: "t" at "t oz", "MN" at "MN m"
// (`text` is the text at the word); else 1.
int32_t Measure_NotUnitContext(const char* word, const char* text);
// Hooks of other recognisers; each answers 0 in this build.
int32_t NumberDate_HookZero();
int32_t SayAs_HookCharacters();
int32_t Url_HookZero();
int32_t Punctuation_HookZero();
// 1 when the word is "st" (any case) or the next word of `after` (cut at a
// blank, '!', '.', '?', ',', a marker or 29 bytes) is "Petersburg".
int32_t Address_IsSaintContext(const char* word, const char* after);
// 1 when the flag is set, there is one digit group and the number is longer
// than 10 characters and starts with "354".
int32_t Phone_IsHomeCountryCode(int32_t flag, int32_t groupCount, const char* number);

// Script class of the character at `text`.
enum WordScriptClass : int32_t {
  kScriptOther = 0,
  kScriptUpperRange = 1,   // a letter of the upper Latin-1 range
  kScriptAscii = 2,        // an ASCII letter
  kScriptCodedCapital = 3,  // 0x8F 0x9D and an even code 0xD0-0xD8
  kScriptCodedSmall = 4,    // 0x8F 0x9D and an odd code 0xD1-0xD9
};
int32_t Char_ScriptClass(const char* text);
// The reading of a 2- to 4-letter extension into out (outSize bytes). 1; 0
// when the extension is not listed or the reading does not fit.
int32_t Word_ExtensionExpansion(const char* extension, char* out, int32_t outSize);
