// French abbreviations, titles and elided articles: the lists the
// abbreviation reader (NormRule_Abbreviation_Cfr, normalise_fr/norm_rules_cfr.h)
// searches and the steps it is made of.
//
// Lists of 50 rows or more are searched by halving (normalise/norm_lists.h):
// a list searched exactly ('S') is in byte order, one searched without
// regard to case ('I') in the engine's folded order. Texts are Latin-1.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"

// ---- Lists (abbrev_lists_cfr.cpp, written by tools/abbrev_lists_cfr/) -----
// Before a number ("art. 5", "p 12", "vol. no 3"); 'I'.
inline constexpr int32_t kFrAbbrevNumberContextCount = 31;
extern const AbbrevEntry FrAbbrevNumberContext[kFrAbbrevNumberContextCount];
// Dotted acronyms and short forms ("A.M.", "Sask."); 'S'.
inline constexpr int32_t kFrAbbrevDottedAcronymCount = 66;
extern const AbbrevEntry FrAbbrevDottedAcronyms[kFrAbbrevDottedAcronymCount];
// Dotted abbreviations ("etc.", "av. j.-c."); 'I'.
inline constexpr int32_t kFrAbbrevDottedCount = 240;
extern const AbbrevEntry FrAbbrevDotted[kFrAbbrevDottedCount];
// Titles and short forms without a dot ("Dr", "Ier", "kWh"); 'S'.
inline constexpr int32_t kFrAbbrevTitleCount = 34;
extern const AbbrevEntry FrAbbrevTitles[kFrAbbrevTitleCount];
// Abbreviations without a final dot ("svp", "c/o", "°c"); 'I'.
inline constexpr int32_t kFrAbbrevUndottedCount = 148;
extern const AbbrevEntry FrAbbrevUndotted[kFrAbbrevUndottedCount];
// Forms of several words ("Cuil. à s"); an entry may be followed by the
// same key with a final '.'.
inline constexpr int32_t kFrAbbrevMultiWordCount = 1;
extern const AbbrevEntry FrAbbrevMultiWord[kFrAbbrevMultiWordCount];
// The titles that open a name run (the reading is the singular field):
// military and civil 'S', undotted 'I', dotted 'S'.
inline constexpr int32_t kFrTitleCivilCount = 7;
extern const UnitEntry FrTitlesCivil[kFrTitleCivilCount];
inline constexpr int32_t kFrTitleUndottedCount = 6;
extern const UnitEntry FrTitlesUndotted[kFrTitleUndottedCount];
inline constexpr int32_t kFrTitleDottedCount = 4;
extern const UnitEntry FrTitlesDotted[kFrTitleDottedCount];

// ---- Steps (norm_rule_abbrev_cfr.cpp) --------------------------------------------
// The elided article or pronoun at the start of the matched word ("l'",
// "qu'": the part before its first apostrophe, with a straight apostrophe,
// in the elision list). 1 with the elided text ("l'", elidedSize bytes)
// and *length its bytes in the source; 0 when the word is not elided.
int32_t FrWord_SplitElision(const char* word, char* elided, int32_t elidedSize, int32_t* length);
// 1 when the word may stand first or second in a two-word abbreviation
// ("av." "j.-c.", "Cuil." "à"); any case.
int32_t FrAbbrev_IsPairWord(const char* word);
// Index of the multi-word entry that `word` and the text after it (`after`,
// which starts right after the word) begin, or -1: the dotted variant of the
// key when the text goes on with its '.', and none when a letter or digit
// runs on from the key.
int32_t Abbrev_FindMultiWordEntry_Cfr(const char* word, int32_t count, const char* after);
// 1 when the word at `text` (up to 29 bytes) reads as a name: a capitalised
// acronym, or a capitalised word the tagger gives the name feature (without
// tagger state: a capital followed by a small letter); "Pour" never.
int32_t FrNorm_NextWordIsName(NormContext* context, const char* text);
