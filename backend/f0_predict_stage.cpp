// F0 prediction of a sentence's syllables. The Scottish build binds its own
// stage to this name (this file's source is swapped as a whole).
#include <cstdint>

#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "lang_build.h"

namespace {

// The word's syllables in the pool, writable (count in *count); null and 0
// when they are not inside the pool.
SyllableRecord* WordSyllables(SentenceRecord* sentence, SentenceWord& word, int32_t* count) {
  return Sentence_WordSyllables(sentence, word, count) != nullptr ? word.syllables : nullptr;
}

// Duration class of the syllable's first phone, -1 when its class has no
// tree or the syllable has no phone.
int16_t FirstPhoneClass(const SentenceWord& word, int32_t first, int32_t phones) {
  if (phones == 0) return -1;
  const int32_t durationClass = PhoneDurationClass[word.phones[first]];
  return durationClass < kDurationTreeCount ? static_cast<int16_t>(durationClass) : -1;
}

// Stressless number of the nucleus: the first phone with the nucleus role,
// else the last phone; 0 for a syllable of no phone.
int16_t NucleusIdentity(const SentenceWord& word, int32_t first, int32_t phones) {
  if (phones == 0) return 0;
  for (int32_t k = 0; k < phones; ++k) {
    if (word.roles[first + k] == kRoleNucleus) return PhoneIdentity[word.phones[first + k]];
  }
  return PhoneIdentity[word.phones[first + phones - 1]];
}

// Stress of the syllable before a word's first syllable: the previous word's
// last, unless the word opens a phrase.
int16_t StressBeforeWord(SentenceRecord* sentence, int32_t w) {
  if (w == 0) return kF0StressAtEdge;
  SentenceWord& before = sentence->words[w - 1];
  if (before.boundaryCode == kBoundaryPhraseBreak) return kF0StressAtEdge;
  int32_t count = 0;
  const SyllableRecord* syllables = WordSyllables(sentence, before, &count);
  return count > 0 ? syllables[count - 1].stressLevel : kF0StressAtEdge;
}

// Stress of the syllable after a word's last syllable: the next word's
// first, unless the word ends a phrase or the sentence.
int16_t StressAfterWord(SentenceRecord* sentence, int32_t w, int32_t words) {
  if (w + 1 >= words || Boundary_EndsProsodicPhrase(sentence->words[w].boundaryCode)) return kF0StressAtEdge;
  int32_t count = 0;
  const SyllableRecord* syllables = WordSyllables(sentence, sentence->words[w + 1], &count);
  return count > 0 ? syllables[0].stressLevel : kF0StressAtEdge;
}

}  // namespace

int32_t Prosody_PredictF0(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  // One vector for the whole sentence: the class tree of a syllable sees the
  // previous syllable's class in the last feature.
  int16_t f[kF0FeatureCount] = {};
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    int32_t syllables = 0;
    SyllableRecord* syllable = WordSyllables(sentence, word, &syllables);
    for (int32_t s = 0; s < syllables; ++s) {
      SyllableRecord& y = syllable[s];
      for (int16_t& v : y.f0) v = kSyllableF0Preset;
      int32_t first = 0;
      const int32_t phones = Sentence_SyllablePhones(word, y, &first);
      f[kF0FeatureFirstPhoneClass] = FirstPhoneClass(word, first, phones);
      f[kF0FeatureNucleus] = NucleusIdentity(word, first, phones);
      f[kF0FeatureStress] = y.stressLevel;
      f[kF0FeaturePreviousStress] = s > 0 ? syllable[s - 1].stressLevel : StressBeforeWord(sentence, w);
      f[kF0FeatureNextStress] = s + 1 < syllables ? syllable[s + 1].stressLevel : StressAfterWord(sentence, w, words);
      f[kF0FeaturePosition] = y.position;
      f[kF0FeaturePreviousPosition] = s > 0 ? syllable[s - 1].position : kF0PositionBeforeWord;
      f[kF0FeatureNextPosition] = s + 1 < syllables ? syllable[s + 1].position : kF0PositionAfterWord;
      f[kF0FeaturePhrasePosition] = Prosody_PhrasePosition(sentence, w, s, syllables);
      f[kF0FeatureShape] = y.shape;
      f[kF0FeatureSyllableCount] = word.syllableCount;
      const PitchTreePair pair = Prosody_PitchPair(word.boundaryCode, s, syllables);
      const int16_t pitchClass = DecisionTree_Lookup(ProsodyTrees_PitchClass(trees, pair), f);
      y.pitchClass = static_cast<uint8_t>(pitchClass);
      f[kF0FeaturePitchClass] = pitchClass;
      DecisionTree_LookupVector(ProsodyTrees_F0(trees, pair), f, y.f0);
    }
  }
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) Prosody_SmoothF0(p, sentence);
  return 1;
}
