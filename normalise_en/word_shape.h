// Yes-or-no questions about the shape of one word that the English
// recognisers ask before they cut it into tokens: does a hyphen or an
// apostrophe split it, does a capital after small letters start a new part,
// does a final apostrophe belong to the word, how is a possessive after a
// number written, can a letter string be read as a word.
//
// Classes come from the engine's character table read unsigned, so the
// letters of the upper Latin-1 range count as letters. Apostrophe forms are
// the apostrophe, the backquote and the single quotation marks 0x91, 0x92.
// Nothing here allocates or keeps state; where stated the caller's buffer is
// rewritten in place, never past the size it gives.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// ---- Word lists -------------------------------------------------------------
// Hyphenated words kept whole, searched without regard to case in order.
inline constexpr int32_t kHyphenCompoundCount = 25;
extern const char* const HyphenCompoundList[kHyphenCompoundCount];
// Word-initial consonant groups and word-final consonant groups, small
// letters, compared without regard to case as prefixes and suffixes. The
// spelling decisions of the pronunciation read them too.
inline constexpr int32_t kOnsetClusterCount = 88;
extern const char* const OnsetClusterList[kOnsetClusterCount];
inline constexpr int32_t kCodaClusterCount = 174;
extern const char* const CodaClusterList[kCodaClusterCount];

// ---- Characters -----------------------------------------------------------
// 1 for '\'', '`', 0x91 and 0x92.
int32_t Word_IsApostropheForm(char c);

// ---- Predicates -------------------------------------------------------------
// The hyphen at `position` of the word: 1 splits the word there; 0 keeps the
// hyphenated word whole ("Wi-Fi", "Coca-Cola", "déjà-vu" and "e-mail"
// exactly, a HyphenCompoundList word in any case, a word ending in "-X" from
// that hyphen, a word beginning "re-").
int32_t Word_IsNotHyphenCompound(const char* word, int32_t position);
// 1 when the character at `position` is an apostrophe form that ends a
// plural possessive before a capital ("parents'Day"): not first, not last,
// after 's', before a capital. The caller ends the part after it.
int32_t Word_IsPluralPossessiveAt(const char* word, int32_t position);
// The capital at `position` (1 or more) follows a small letter: 1 keeps the
// word whole (its folded form is in the pronunciation dictionary, or it is a
// "Mc", "PhD", "PoC", "iPad", "iPhone" form), 0 lets the caller split it
// before that capital. A folded word of 30 bytes or more gives 0.
int32_t Word_IsKnownMixedCase(const char* word, int32_t position);
// Capitals followed by "er" or "ers" become capitals, apostrophe, ending
// ("ABCer" gives "ABC'er"), in place in a buffer of `size` bytes. Words
// longer than 28 bytes, and words whose result would not fit, stay.
void Word_ErSuffixApostrophe(char* word, int32_t size);
// A word of 2 or more characters ending in an apostrophe: 1 when the
// apostrophe belongs to the word ("s'", "in'", or no token of the span is
// followed by a quotation mark, break code 9), 0 when it closes a quotation.
int32_t Word_IsApostropheEnd(const NormContext* context, const char* word);
// The text after a number: "'s" before the end, 0x9D or a non-letter gives 2,
// 's' before the same gives 1, both with "'s" in out (outSize bytes, at
// least 3); else 0 and out untouched. Exact comparisons.
int32_t Word_MatchPossessive(char* out, int32_t outSize, const char* text);
// 1 when the text begins with '-', the next part begins with a capital and
// the last token begins with a capital without being capitals throughout
// ("Jean-Paul").
int32_t Word_IsHyphenBeforeCapital(const char* text, const char* nextPart, const NormContext* context);
// 1 for "'s" and "s" in either case.
int32_t Word_IsPossessiveS(const char* word);
// 1 for the initial "Th": 'T', 'h', then the end or a non-letter (null: 0).
int32_t Word_IsThAbbrev(const char* word);
// 1 when a letter string can be read as a word (a vowel among its first two
// letters, or a listed onset before a vowel; then a vowel near the end or a
// listed coda after a vowel), 0 when it is read letter by letter.
int32_t Word_IsPronounceable(const char* letters);
