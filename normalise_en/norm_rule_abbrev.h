// The English abbreviation reader (NormRule_Abbreviation, declared with the
// other recognisers in normalise_en/norm_rules_en.h) and its steps: short
// forms before a number ("No. 5"), titles and initials before a name
// ("Dr. J. Smith"), forms of several words, the listed short forms with
// and without a final period, and initialisms, which are spelled.
//
// A word here is what the abbreviation shapes (SpecialTokenPattern) match
// at the position, with the full stops written right after it. Expansions
// are added as class-14 tokens, initialisms as spelled class-23 tokens. The
// steps keep the recogniser contract: bytes consumed, 0 when a word line
// or the table would overflow, -1 when they do not apply.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// The characters that may stand between the letters of an initialism:
// ".-" in the Irish build, ".-'" in the Scottish build (lang/<code>/).
extern const char InitialismSeparators[];

// 1 for an initialism: at least two letters, each standing alone between
// separators ("U.S.", "A.B", "x-y-z"); a group of two letters, any other
// character, or an end other than a letter or '.' refuses it, and so does a
// doubled separator unless a clitic ends the word there. "I'd" and "I'm"
// are no initialisms.
int32_t Word_IsInitialism(const char* word);

// The listed expansion of `word` appended to `line` (kWordLineBytes): with
// one final period in PeriodAbbrevList and EraAbbrevList (the periods
// before it are not consumed: *periodsLeft), else without its periods in
// WordAbbrevList and CaseFreeAbbrevList (its final periods are left to the
// sentence end), else from the phrase (Abbrev_ExpandByPhrase). 1 written, 0
// when the line would overflow, -1 when the word is in no list.
int32_t Abbrev_LookUpLists(NormContext* context, char* line, const char* word, const char* following,
                           int32_t* periodsLeft);
// Titles, initials and name suffixes from `text` (at most six words): 1
// with their readings appended to `line` and *consumed set, 0 on overflow,
// -1 when the text opens no accepted sequence.
int32_t Abbrev_ReadTitles(NormContext* context, char* line, int32_t* consumed, const char* text);
// A form of several words that begins with `word` and continues in `after`
// (the text after the blank that follows the word): 1 with the expansion
// appended to `line` and *consumed set to the bytes of the whole form from
// the word's start, 0 on overflow, -1 when none matches.
int32_t Abbrev_MultiWord(NormContext* context, char* line, int32_t* consumed, const char* word, const char* after);
// Index of the MultiWordAbbrevList entry that `word`, a blank and a
// continuation `after` begins with form (exact), or -1. `count` is the
// number of entries searched.
int32_t Abbrev_FindMultiWordEntry(const char* word, int32_t count, const char* after);
// 1 when `text` begins a dimension operand (a number), or the last symbol
// words of the table, from one source, name a symbol.
int32_t Abbrev_IsSymbolContext(const NormContext* context, const char* text);
