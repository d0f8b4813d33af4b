// Duration prediction: every phone of the sentence gets a duration from the
// speaker's duration tree of its duration class, walked with nine features
// of the phone, its neighbours, its syllable and its place in the phrase.
//
// Runs once per sentence after the prosodic structure and before F0
// prediction. Unit selection gives a phone a target only when its duration
// is 1 or more, so a duration of 0 or less leaves the phone without a unit.
#pragma once
#include <cstdint>

#include "backend/sentence.h"

struct ProsodyTreeSet;


// The duration feature vector, in the order the trees test it.
enum DurationFeature : int32_t {
  kDurFeaturePhone = 0,              // stressless phone number of the phone, 1-44
  kDurFeaturePreviousPhone = 1,      // of the phone before it, 0 at a phrase start
  kDurFeatureNextPhone = 2,          // of the phone after it, 0 at a phrase end
  kDurFeatureStress = 3,             // stress level of the phone, 0 for consonants
  kDurFeatureShape = 4,              // shape of its syllable, 0-3
  kDurFeatureSyllablePosition = 5,   // position of its syllable in the word, 1-3
  kDurFeaturePhrasePosition = 6,     // 1 first, 2 inside, 3 last in the phrase
  kDurFeatureSyllableCount = 7,      // syllables of its word
  kDurFeatureRole = 8,               // 1 onset, 2 nucleus, 3 coda
  kDurFeatureCount = 9,
};
static_assert(kDurFeatureCount == kDurationTreeFeatureCount, "the duration trees are loaded for this vector");

// Duration of a phone whose class has no tree (boundary units, codes of no
// phone).
inline constexpr int16_t kDurationWithoutTree = 200;

// Phrase positions of a syllable (duration feature 6, F0 feature 8).
enum : int16_t { kPhrasePositionFirst = 1, kPhrasePositionInside = 2, kPhrasePositionLast = 3 };

// True for the boundaries that end a phrase with a pause or a sentence end
// ('e', 'f', 'i'): the next word is not a neighbour of the last phone.
inline constexpr bool Boundary_EndsProsodicPhrase(char code) {
  return code == kBoundarySentenceEnd || code == kBoundaryPhraseBreak || code == kBoundaryQuestionEnd;
}

// Phrase position of syllable `syllable` of word `word` (`syllables`
// syllables, word inside the sentence): 1 for the first syllable of the
// sentence's first word or of a word after a phrase break; else 3 for the
// last syllable of a word that ends in 'e', 'f' or 'i'; else 2. The first
// test wins, so a one-syllable word that opens and ends a phrase is 1.
inline int16_t Prosody_PhrasePosition(const SentenceRecord* sentence, int32_t word, int32_t syllable,
                                      int32_t syllables) {
  if (syllable == 0 && (word == 0 || sentence->words[word - 1].boundaryCode == kBoundaryPhraseBreak)) {
    return kPhrasePositionFirst;
  }
  if (syllable == syllables - 1 && Boundary_EndsProsodicPhrase(sentence->words[word].boundaryCode)) {
    return kPhrasePositionLast;
  }
  return kPhrasePositionInside;
}

// Writes the durations of every phone of the sentence, one per phone in
// phone order across the word's syllables. Words of no syllable and
// syllables of no phone are passed over. A class with a tree takes the leaf
// value of its tree (0 when the speaker has no such tree); any other class
// takes kDurationWithoutTree. Always 1.
//
// The Scottish build binds its own stage to this name.
int32_t Prosody_PredictDurations(const ProsodyTreeSet* trees, SentenceRecord* sentence);
