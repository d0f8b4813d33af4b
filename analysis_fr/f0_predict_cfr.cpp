// French F0: every syllable asks a pitch-class tree and then an F0-vector
// tree, the pair chosen by the break letter after its word; each phrase is
// then smoothed.
#include "analysis_fr/prosody_cfr.h"
#include "backend/f0_predict.h"

namespace {

SyllableRecord* WordSyllables(SentenceRecord* sentence, SentenceWord& word, int32_t* count) {
  return Sentence_WordSyllables(sentence, word, count) != nullptr ? word.syllables : nullptr;
}

bool EndsGroup(char letter) {
  return letter == kFrLetterEnd || letter == kFrLetterMajor || letter == kFrLetterQuestion || letter == kFrLetterK;
}

}  // namespace

PitchTreePair Prosody_PitchPair_Cfr(char letter, int32_t syllable, int32_t syllables) {
  if (syllable != syllables - 1) return kPitchPairPlain;
  if (letter == kFrLetterQuestion) return kPitchPairQuestion;
  if (letter == kFrLetterEnd) return kPitchPairSentence;
  if (letter == kFrLetterMajor) return kPitchPairComma;
  return kPitchPairPlain;
}

int32_t Prosody_F0Features_Cfr(const SentenceRecord* sentence, int32_t w, int32_t s, int16_t* f) {
  for (int32_t i = 0; i < kFrF0Features; ++i) f[i] = 0;
  if (w < 0 || w >= Sentence_WordCount(sentence)) return 0;
  const SentenceWord& word = sentence->words[w];
  int32_t count = 0;
  const SyllableRecord* syllables = Sentence_WordSyllables(sentence, word, &count);
  if (syllables == nullptr || s < 0 || s >= count) return 0;
  const SyllableRecord& y = syllables[s];
  int32_t first = 0;
  const int32_t phones = Sentence_SyllablePhones(word, y, &first);

  // A boundary unit or a code of no phone reads as -1 (255 as a signed byte).
  f[0] = phones > 0 ? static_cast<int8_t>(PhoneDurationClass[word.phones[first]]) : -1;
  uint8_t nucleus = phones > 0 ? word.phones[first + phones - 1] : 0;
  for (int32_t k = 0; k < phones; ++k) {
    if (word.roles[first + k] == kRoleNucleus) {
      nucleus = word.phones[first + k];
      break;
    }
  }
  f[1] = PhoneIdentity[nucleus];
  f[2] = PhoneStressLevel[nucleus];
  f[3] = y.position;
  f[4] = s > 0 ? syllables[s - 1].position : kF0PositionBeforeWord;
  f[5] = s + 1 < count ? syllables[s + 1].position : kF0PositionAfterWord;
  // Phrase position: only a 'g' before the word makes it phrase-initial.
  if (s == 0 && (w == 0 || sentence->words[w - 1].boundaryCode == kFrLetterMajor)) {
    f[6] = 1;
  } else if (s == count - 1 && EndsGroup(word.boundaryCode)) {
    f[6] = 3;
  } else {
    f[6] = 2;
  }
  f[7] = y.shape;
  f[8] = word.syllableCount;
  return 1;
}

int32_t Prosody_PredictF0_Cfr(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  int16_t f[kFrF0Features];
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    int32_t count = 0;
    SyllableRecord* syllables = WordSyllables(sentence, word, &count);
    for (int32_t s = 0; s < count; ++s) {
      SyllableRecord& y = syllables[s];
      // A leaf narrower than the contour leaves the rest at the preset.
      for (int16_t& v : y.f0) v = kSyllableF0Preset;
      Prosody_F0Features_Cfr(sentence, w, s, f);
      const PitchTreePair pair = Prosody_PitchPair_Cfr(word.boundaryCode, s, count);
      const int16_t pitchClass = DecisionTree_Lookup(ProsodyTrees_PitchClass(trees, pair), f);
      y.pitchClass = static_cast<uint8_t>(pitchClass);
      f[9] = pitchClass;
      DecisionTree_LookupVector(ProsodyTrees_F0(trees, pair), f, y.f0);
    }
  }
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) Prosody_SmoothF0(p, sentence);
  return 1;
}

int32_t Prosody_PredictF0(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  return Prosody_PredictF0_Cfr(trees, sentence);
}
