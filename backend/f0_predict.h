// F0 prediction: every syllable of the sentence gets a pitch class and a
// contour of kSyllableF0Values F0 values. A pitch class tree gives the class
// from the syllable's features; the F0 vector tree of the same pair, walked
// with the class added, gives the contour. What follows the syllable (a
// sentence end, a phrase break, a question end, anything else) picks the
// pair. The contours are then smoothed across the syllable junctions of
// each phrase.
//
// Runs once per sentence right after duration prediction and writes only
// the syllable records. The French build binds its own stage to these names.
#pragma once
#include <cstdint>

#include "backend/decision_tree.h"
#include "backend/sentence.h"


// The F0 feature vector, in the order the trees test it.
enum F0Feature : int32_t {
  kF0FeatureFirstPhoneClass = 0,     // duration class of the first phone, -1 when it has no tree
  kF0FeatureNucleus = 1,             // stressless phone number of the nucleus
  kF0FeatureStress = 2,              // stress level of the syllable
  kF0FeaturePreviousStress = 3,      // of the syllable before, 3 at a phrase start
  kF0FeatureNextStress = 4,          // of the syllable after, 3 at a phrase end
  kF0FeaturePosition = 5,            // position in the word, 1-3
  kF0FeaturePreviousPosition = 6,    // of the syllable before in the word, 0 for the first
  kF0FeatureNextPosition = 7,        // of the syllable after in the word, 4 for the last
  kF0FeaturePhrasePosition = 8,      // 1 first, 2 inside, 3 last in the phrase
  kF0FeatureShape = 9,               // shape of the syllable, 0-3
  kF0FeatureSyllableCount = 10,      // syllables of the word
  kF0FeaturePitchClass = 11,         // class just found (the previous syllable's while it is sought)
  kF0FeatureCount = 12,
};
static_assert(kF0FeatureCount <= kMaxTreeFeatures && kF0FeatureCount >= kPitchTreeFeatureCount,
              "the pitch trees are loaded for at most this vector");
static_assert(kSyllableF0Values == kMaxTreeVectorWidth, "an F0 leaf fills one syllable's contour");

// Stress and position values of a missing neighbour syllable.
inline constexpr int16_t kF0StressAtEdge = 3;
inline constexpr int16_t kF0PositionBeforeWord = 0;
inline constexpr int16_t kF0PositionAfterWord = 4;

// The tree pair of syllable `syllable` of a word of `syllables` syllables
// whose boundary is `boundary`: the word's last syllable by its boundary
// ('e' sentence, 'f' comma, 'i' question), every other syllable plain.
PitchTreePair Prosody_PitchPair(char boundary, int32_t syllable, int32_t syllables);

// Sets the pitch class and F0 values of every syllable of every word that
// has syllables, then smooths every phrase. A syllable starts from
// kSyllableF0Preset in all its values; a missing class tree gives class 0,
// a missing F0 tree leaves the preset, a leaf narrower than the contour
// fills its first values. Always 1.
int32_t Prosody_PredictF0(const ProsodyTreeSet* trees, SentenceRecord* sentence);

// Smooths the contours of phrase `phrase` across each junction of two
// syllables in order: the three values on each side of the junction become
// the mean of the seven values centred on them, read before the junction's
// changes (the left syllable already carries its left junction's). Phrases
// of fewer than two syllables and phrases outside the record are left
// alone. Always 1.
int32_t Prosody_SmoothF0(int32_t phrase, SentenceRecord* sentence);

// The mean of seven values of sum `sum`: sum / 7 rounded half up for
// positive sums ((2 x sum + 7) / 14, the division truncating toward zero).
inline constexpr int16_t Prosody_MeanOfSeven(int32_t sum) { return static_cast<int16_t>((2 * sum + 7) / 14); }
