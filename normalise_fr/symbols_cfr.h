// French names of the marks between words, and the tests of the French
// punctuation reader that other code asks.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"

// Sorted by the character read unsigned (NormList_FindSymbolChar halves
// from 50 entries). Names are Latin-1.
inline constexpr int32_t kSymbolListCountCfr = 88;
extern const SymbolEntry SymbolList_Cfr[kSymbolListCountCfr];

// 1 when the '/' at run[index] is read aloud: `after` is the text after
// the run of marks, `position` the run's offset in the span. 0 for any
// other character.
int32_t Symbol_IsSlashOperator_Cfr(const NormContext* context, const char* run, int32_t index, const char* after,
                                   int32_t position);

// Words that replace a mark's name in context ("C++", "/s", "/2"), read
// from the word that begins at `text` (the run of marks): 1 with the words
// in `words` (kWordKeyBytes) and the bytes taken past the run in *extra,
// else 0.
int32_t FrSymbol_SpecialReading(const NormContext* context, int32_t symbolIndex, const char* text, char* words,
                                int32_t* extra);

// 1 when `word` (the last token's text) is an elided article: one letter of
// "cdlmnstjq" and an apostrophe.
int32_t FrPunct_LastIsElision(const NormContext* context, const char* word);
