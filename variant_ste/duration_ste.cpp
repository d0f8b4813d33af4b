// Phone durations from the nine Scottish duration trees. A word edge is not
// described by the neighbouring word's phone but by whether a pause lies
// there.
#include "backend/decision_tree.h"
#include "backend/duration.h"
#include "lang_build.h"
#include "variant_ste/prosody_ste.h"

namespace {

// Phones of a word in the order its syllables list them, with the syllable
// of each.
struct PhoneOrder {
  // The arrays run in parallel: entry k holds a phone's offset in word.phones and the number of
  // the syllable that lists it. Two syllables covering phones 0-1 and 2-4 give index 0 1 2 3 4
  // with syllable 0 0 1 1 1.
  uint8_t index[kSentencePhonesPerWord];
  uint8_t syllable[kSentencePhonesPerWord];
  int32_t count;
};

void PhoneOrder_Collect(const SentenceRecord* sentence, const SentenceWord& word, PhoneOrder* order) {
  // Starting from zero lets one PhoneOrder serve word after word. If the word yields no syllables
  // the count stays 0, and the prediction loop writes no duration for it.
  order->count = 0;
  int32_t syllables = 0;
  const SyllableRecord* syllable = Sentence_WordSyllables(sentence, word, &syllables);
  for (int32_t s = 0; s < syllables; ++s) {
    int32_t first = 0;
    const int32_t phones = Sentence_SyllablePhones(word, syllable[s], &first);
    for (int32_t k = 0; k < phones && order->count < kSentencePhonesPerWord; ++k) {
      order->index[order->count] = static_cast<uint8_t>(first + k);
      order->syllable[order->count] = static_cast<uint8_t>(s);
      ++order->count;
    }
  }
}

}  // namespace

bool Prosody_PauseBeforeWord(const SentenceRecord* sentence, int32_t w) {
  // Only the phrase-break code on the previous word counts here, while the test after a word asks
  // Boundary_EndsProsodicPhrase, so the two are not interchangeable. Word 0 has a pause before it,
  // and no predecessor is read.
  return w == 0 || sentence->words[w - 1].boundaryCode == kBoundaryPhraseBreak;
}

bool Prosody_PauseAfterWord(const SentenceRecord* sentence, int32_t w) {
  return Boundary_EndsProsodicPhrase(sentence->words[w].boundaryCode);
}

void Prosody_DurationFeatures_Ste(const SentenceRecord* sentence, int32_t w, const uint8_t* index,
                                  const uint8_t* syllableOf, int32_t count, int32_t k, int16_t* f) {
  const SentenceWord& word = sentence->words[w];
  int32_t syllables = 0;
  const SyllableRecord* syllable = Sentence_WordSyllables(sentence, word, &syllables);
  const uint8_t phone = word.phones[index[k]];
  const int32_t s = syllableOf[k];
  f[kDurFeaturePhone] = PhoneIdentity[phone];
  // Neighbours are taken from the collected order and only inside the word. In a word of three
  // phones, k = 0 gets an edge value on this side, k = 1 both neighbours' identities, and k = 2 an
  // edge value as its next phone.
  f[kDurFeaturePreviousPhone] = k > 0 ? PhoneIdentity[word.phones[index[k - 1]]]
                                      : (Prosody_PauseBeforeWord(sentence, w) ? kEdgeWithPause : kEdgeWithoutPause);
  f[kDurFeatureNextPhone] = k + 1 < count ? PhoneIdentity[word.phones[index[k + 1]]]
                                          : (Prosody_PauseAfterWord(sentence, w) ? kEdgeWithPause : kEdgeWithoutPause);
  f[kDurFeatureStress] = PhoneStressLevel[phone];
  f[kDurFeatureShape] = syllable != nullptr ? syllable[s].shape : 0;
  f[kDurFeatureSyllablePosition] = syllable != nullptr ? syllable[s].position : 0;
  f[kDurFeaturePhrasePosition] = Prosody_PhrasePosition(sentence, w, s, syllables);
  f[kDurFeatureSyllableCount] = word.syllableCount;
  f[kDurFeatureRole] = word.roles[index[k]];
}

int32_t Prosody_PredictDurations(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  const int32_t words = Sentence_WordCount(sentence);
  PhoneOrder order;
  int16_t f[kDurFeatureCount];
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    PhoneOrder_Collect(sentence, word, &order);
    for (int32_t k = 0; k < order.count; ++k) {
      // The duration is stored under k, the place in the collected order, while the phone that
      // picks the tree is read through order.index[k].
      Prosody_DurationFeatures_Ste(sentence, w, order.index, order.syllable, order.count, k, f);
      // Every code has a class, so every phone asks a tree.
      word.durations[k] =
          DecisionTree_Lookup(ProsodyTrees_Duration(trees, PhoneDurationClass[word.phones[order.index[k]]]), f);
    }
  }
  return 1;
}
