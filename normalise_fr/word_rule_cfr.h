// The pieces of French plain words: the lists and tests of the word rule
// (NormRule_Word_Cfr, normalise_fr/norm_rules_cfr.h).
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/number_speller.h"

// File-name extensions read after a dot, with their readings; searched
// case-sensitively from the first entry.
inline constexpr int32_t kFileExtensionCountCfr = 46;
extern const AbbrevEntry FileExtensionList_Cfr[kFileExtensionCountCfr];

// Words after which a capital roman numeral is always a number (compared
// without regard to case).
inline constexpr int32_t kRomanContextWordCountCfr = 6;
extern const char* const RomanContextWords_Cfr[kRomanContextWordCountCfr];

// The next piece of the `length` bytes at `word`: leading marks are passed
// over, then the piece ends at a capital after a small letter (unless the
// word keeps its mixed case), at a hyphen that cuts the word, after an
// elided article ("l'"), or at a mark not followed by a letter. The piece
// (at most 29 bytes kept, an elision apostrophe written "'") goes to
// `piece` (kWordKeyBytes); *pieceStart receives the offset of its first
// letter. The bytes taken from `word`, 0 at its end.
int32_t FrWord_NextPiece(const char* word, int32_t length, char* piece, int32_t* pieceStart,
                         const NormContext* context);

// 1 when the hyphen at `word` + `at` (of `length` bytes) ends the piece
// `piece` collected so far, 0 when it stays inside it.
int32_t FrWord_SplitAtHyphen(const char* word, int32_t length, int32_t at, const char* piece);

// 1 when `piece` is read as a capital roman numeral here: its value in
// decimal in `digits` (kWordKeyBytes), *mode 2 (cardinal) or 1 (ordinal,
// with "\xe8me" in `suffix` of kWordKeyBytes), `attr` set to match, and
// *extra the bytes past the piece the reading covers. `after` is the text
// after the piece. 0 otherwise.
int32_t FrWord_IsRomanNumeral(NormContext* context, const char* piece, const char* after, char* digits,
                              int32_t* mode, WordAttr* attr, char* suffix, int32_t* extra);
