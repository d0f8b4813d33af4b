// What the Scottish prosody stages share beyond the back end's interfaces.
#pragma once
#include <cstdint>

#include "backend/decision_tree.h"
#include "backend/sentence.h"

// Duration contexts of a word edge, just past the highest phone identity.
inline constexpr int16_t kEdgeWithPause = 44;
inline constexpr int16_t kEdgeWithoutPause = 45;

// A pause lies before word w (it opens the sentence or follows a comma
// break) or after it (a sentence end, comma break or question end).
bool Prosody_PauseBeforeWord(const SentenceRecord* sentence, int32_t w);
bool Prosody_PauseAfterWord(const SentenceRecord* sentence, int32_t w);

// The nine duration features of phone k of word w, whose phones in syllable
// order are index[0..count-1] (syllable of each in syllableOf).
void Prosody_DurationFeatures_Ste(const SentenceRecord* sentence, int32_t w, const uint8_t* index,
                                  const uint8_t* syllableOf, int32_t count, int32_t k, int16_t* f);

// The first eleven F0 features of syllable s of word w (the pitch class,
// feature 11, is the caller's). A word's neighbours never show: its first
// syllable sees stress 3 and position 0 before it, its last stress 3 and
// position 4 after it. 0 when the syllable is not in the record.
int32_t Prosody_F0Features_Ste(const SentenceRecord* sentence, int32_t w, int32_t s, int16_t* f);

// Phrase-break refinement: for each phrase of two words or more, asks the
// break tree from the last word back to the second and marks a minor break
// before the word whenever it answers above kRefineBreakThreshold. A null
// tree refines nothing. Always 1.
inline constexpr int16_t kRefineBreakThreshold = 500;
inline constexpr int32_t kRefineFeatureCount = 12;
int32_t Prosody_RefineBreaks_Ste(const DecisionTree* tree, SentenceRecord* sentence);
// The twelve break features of step k (1 .. n-1) of phrase `phrase`, with
// the running count and sum that the walk keeps.
void Prosody_RefineFeatures_Ste(const SentenceRecord* sentence, int32_t phrase, int32_t k, int32_t total,
                                int32_t count, int32_t sum, int16_t* f);

// Boundary mark of a word from its BreakCode and its token's boundary byte.
char Prosody_BoundaryMark_Ste(int32_t breakCode, int32_t boundaryByte);
