#include "backend/f0_predict.h"

#include <cstdint>

#include "backend/duration.h"
#include "lang_build.h"

namespace {

// Junction values: the left syllable's contour, then the right one's; the
// three values on each side of the junction are replaced.
constexpr int32_t kJunctionValues = 2 * kSyllableF0Values;
constexpr int32_t kJunctionReach = 3;

// The phrase's syllables in the pool (count in *count, clamped to the pool);
// null and 0 when its first syllable is not a pool entry.
SyllableRecord* PhraseSyllables(SentenceRecord* sentence, const PhraseRecord& phrase, int32_t* count) {
  *count = 0;
  const auto pool = reinterpret_cast<uintptr_t>(sentence->syllables);
  const auto at = reinterpret_cast<uintptr_t>(phrase.firstSyllable);
  if (phrase.firstSyllable == nullptr || at < pool || phrase.syllableCount <= 0) return nullptr;
  const uintptr_t offset = at - pool;
  if (offset % sizeof(SyllableRecord) != 0) return nullptr;
  const auto index = static_cast<int32_t>(offset / sizeof(SyllableRecord));
  if (index >= kSentenceSyllablePool) return nullptr;
  const int32_t left = kSentenceSyllablePool - index;
  *count = phrase.syllableCount < left ? phrase.syllableCount : left;
  return &sentence->syllables[index];
}

}  // namespace

PitchTreePair Prosody_PitchPair(char boundary, int32_t syllable, int32_t syllables) {
  if (syllable != syllables - 1) return kPitchPairPlain;
  if (boundary == kBoundarySentenceEnd) return kPitchPairSentence;
  if (boundary == kBoundaryPhraseBreak) return kPitchPairComma;
  if (boundary == kBoundaryQuestionEnd) return kPitchPairQuestion;
  return kPitchPairPlain;
}

int32_t Prosody_SmoothF0(int32_t phrase, SentenceRecord* sentence) {
  if (phrase < 0 || phrase >= Sentence_PhraseCount(sentence)) return 1;
  int32_t n = 0;
  SyllableRecord* s = PhraseSyllables(sentence, sentence->phrases[phrase], &n);
  for (int32_t k = 0; k + 1 < n; ++k) {
    int16_t v[kJunctionValues];
    for (int32_t i = 0; i < kSyllableF0Values; ++i) {
      v[i] = s[k].f0[i];
      v[kSyllableF0Values + i] = s[k + 1].f0[i];
    }
    for (int32_t i = kSyllableF0Values - kJunctionReach; i < kSyllableF0Values + kJunctionReach; ++i) {
      int32_t sum = 0;
      for (int32_t j = i - kJunctionReach; j <= i + kJunctionReach; ++j) sum += v[j];
      const int16_t mean = Prosody_MeanOfSeven(sum);
      if (i < kSyllableF0Values) {
        s[k].f0[i] = mean;
      } else {
        s[k + 1].f0[i - kSyllableF0Values] = mean;
      }
    }
  }
  return 1;
}
