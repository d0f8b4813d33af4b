// The English context rules run by the tagger's handler table after the
// pre-class step: the per-word homograph dispatcher and its rule functions,
// the capitalised-word, function-word phrasing and spell-out handlers, and
// the small predicates they share.
//
// A rule function takes the state and a word index. When it decides the
// word it sets exactly one candidate's selected flag to 1 and answers 1;
// otherwise it answers 0 and has changed nothing. Handlers visit the whole
// sentence; they read nothing outside it nor past a word's 29 bytes.
#pragma once
#include <cstdint>

#include "analysis_en/tagger.h"

// ---- Handlers ---------------------------------------------------------------------
// Offers every undecided word to the rule functions its candidates ask for.
void Rules_Homographs(TaggerState* state);
// Proper-noun and full-form readings from capitals and clause ends.
void Rules_Capitalised(TaggerState* state);
// Phrase breaks (break code 18) inside lists and coordinations.
void Rules_FunctionWords(TaggerState* state);
// Token class 23 (spelled) for capitals meant as letters.
void Rules_SpellOut(TaggerState* state);

inline constexpr int32_t kBreakPhrase = 18;
inline constexpr int32_t kTokenSpelledWord = 23;

// ---- Rule functions -----------------------------------------------------------------
int32_t Rules_LexicalHomographs(TaggerState* state, int32_t i);
int32_t Rules_ReadTense(TaggerState* state, int32_t i);
int32_t Rules_AdjectiveBeforeNoun(TaggerState* state, int32_t i);
int32_t Rules_Minute(TaggerState* state, int32_t i);
int32_t Rules_StressHomographs(TaggerState* state, int32_t i);
int32_t Rules_TeenNumbers(TaggerState* state, int32_t i);

// ---- Predicates ------------------------------------------------------------------------
// 1 when every character after the first is '0' (a one-character string
// too); 0 for an empty or missing string.
int32_t Str_RestIsZeros(const char* text);
// 0 when the marks hold exactly one 's', else 1.
int32_t BoundaryMarks_NotSingleStem(const char* marks);
// 1 when the dictionary entry of the word (folded to small letters, a final
// 's' cut when strip is nonzero) holds every bit of mask in its D flags; 0
// when not, when the word is absent, or when nothing is left to look up.
int32_t TextAnalDic_WordHasFlags(const char* word, uint32_t mask, int32_t strip);
// 1 for break codes 1, 2, 3, 4, 6 and 16.
int32_t BreakCode_IsClauseMark(uint32_t code);
// 1 for exactly "Real" or "Reading".
int32_t Str_IsRealOrReading(const char* word);
