// F0 prediction of a Scottish sentence's syllables: a word's neighbours do
// not show in its features, and a syllable's contour is whatever its vector
// tree gives.
#include "backend/decision_tree.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "lang_build.h"
#include "variant_ste/prosody_ste.h"

namespace {

// Falls back on the syllable's last phone when no role marks a nucleus, and on 0 when there are no
// phones, which keeps the last line from reading before the syllable. With first = 2 and phones =
// 3, a nucleus at offset 3 gives phones[3]; none gives phones[4].
int16_t NucleusIdentity(const SentenceWord& word, int32_t first, int32_t phones) {
  if (phones == 0) return 0;
  for (int32_t k = 0; k < phones; ++k)
    if (word.roles[first + k] == kRoleNucleus) return PhoneIdentity[word.phones[first + k]];
  return PhoneIdentity[word.phones[first + phones - 1]];
}

}  // namespace

int32_t Prosody_F0Features_Ste(const SentenceRecord* sentence, int32_t w, int32_t s, int16_t* f) {
  // A rejected call returns 0 with f untouched. A successful one does not set the pitch-class
  // entry, which belongs to the caller.
  if (sentence == nullptr || w < 0 || w >= Sentence_WordCount(sentence)) return 0;
  const SentenceWord& word = sentence->words[w];
  int32_t syllables = 0;
  const SyllableRecord* syllable = Sentence_WordSyllables(sentence, word, &syllables);
  if (syllable == nullptr || s < 0 || s >= syllables) return 0;
  const SyllableRecord& y = syllable[s];
  int32_t first = 0;
  const int32_t phones = Sentence_SyllablePhones(word, y, &first);
  f[kF0FeatureFirstPhoneClass] = phones > 0 ? PhoneDurationClass[word.phones[first]] : 0;
  f[kF0FeatureNucleus] = NucleusIdentity(word, first, phones);
  f[kF0FeatureStress] = y.stressLevel;
  // Stress and position neighbours stop at the word's own syllables: the first syllable of a
  // second word still gets kF0StressAtEdge here, whatever ended the first word.
  f[kF0FeaturePreviousStress] = s > 0 ? syllable[s - 1].stressLevel : kF0StressAtEdge;
  f[kF0FeatureNextStress] = s + 1 < syllables ? syllable[s + 1].stressLevel : kF0StressAtEdge;
  f[kF0FeaturePosition] = y.position;
  f[kF0FeaturePreviousPosition] = s > 0 ? syllable[s - 1].position : kF0PositionBeforeWord;
  f[kF0FeatureNextPosition] = s + 1 < syllables ? syllable[s + 1].position : kF0PositionAfterWord;
  f[kF0FeaturePhrasePosition] = Prosody_PhrasePosition(sentence, w, s, syllables);
  f[kF0FeatureShape] = y.shape;
  f[kF0FeatureSyllableCount] = word.syllableCount;
  return 1;
}

int32_t Prosody_PredictF0(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  const int32_t words = Sentence_WordCount(sentence);
  // One vector for the sentence: a class tree sees the previous syllable's
  // class in the last feature.
  int16_t f[kF0FeatureCount] = {};
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    int32_t syllables = 0;
    if (Sentence_WordSyllables(sentence, word, &syllables) == nullptr) continue;
    for (int32_t s = 0; s < syllables; ++s) {
      SyllableRecord& y = word.syllables[s];
      Prosody_F0Features_Ste(sentence, w, s, f);
      const PitchTreePair pair = Prosody_PitchPair(word.boundaryCode, s, syllables);
      const int16_t pitchClass = DecisionTree_Lookup(ProsodyTrees_PitchClass(trees, pair), f);
      y.pitchClass = static_cast<uint8_t>(pitchClass);
      // The class must go into f between the two look-ups: the vector tree is asked with this
      // syllable's class, and the value then stays for the class tree of the next syllable, across
      // words too.
      f[kF0FeaturePitchClass] = pitchClass;
      DecisionTree_LookupVector(ProsodyTrees_F0(trees, pair), f, y.f0);
    }
  }
  const int32_t phrases = Sentence_PhraseCount(sentence);
  // Smoothing is a pass of its own because it works by phrase; it runs once the loop above has set
  // the contours.
  for (int32_t p = 0; p < phrases; ++p) Prosody_SmoothF0(p, sentence);
  return 1;
}
