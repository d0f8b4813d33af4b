#include "backend/duration.h"

#include "backend/decision_tree.h"
#include "lang_build.h"

namespace {

// A word's phones in the order its syllables list them, with the syllable of
// each: the neighbours of a phone are its neighbours in this order.
struct WordPhoneOrder {
  uint8_t index[kSentencePhonesPerWord];     // phone index in the word
  uint8_t syllable[kSentencePhonesPerWord];  // syllable of the word it belongs to
  int32_t count;
};

void WordPhoneOrder_Collect(const SentenceRecord* sentence, const SentenceWord& word, WordPhoneOrder* order) {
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

int32_t WordPhones(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

// The stressless number of the last phone of word w, or 0 when w opens the
// sentence or follows a phrase break (the phone starts a phrase).
int16_t PhoneBeforeWord(const SentenceRecord* sentence, int32_t w) {
  if (w == 0) return 0;
  const SentenceWord& before = sentence->words[w - 1];
  const int32_t phones = WordPhones(before);
  if (before.boundaryCode == kBoundaryPhraseBreak || phones == 0) return 0;
  return PhoneIdentity[before.phones[phones - 1]];
}

// The stressless number of the first phone of the word after w, or 0 when
// w ends the sentence or its boundary ends a phrase.
int16_t PhoneAfterWord(const SentenceRecord* sentence, int32_t w, int32_t words) {
  if (w + 1 >= words || Boundary_EndsProsodicPhrase(sentence->words[w].boundaryCode)) return 0;
  const SentenceWord& after = sentence->words[w + 1];
  if (WordPhones(after) == 0) return 0;
  return PhoneIdentity[after.phones[0]];
}

}  // namespace

int32_t Prosody_PredictDurations(const ProsodyTreeSet* trees, SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  WordPhoneOrder order;
  int16_t f[kDurFeatureCount];
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    WordPhoneOrder_Collect(sentence, word, &order);
    if (order.count == 0) continue;
    int32_t syllables = 0;
    const SyllableRecord* syllable = Sentence_WordSyllables(sentence, word, &syllables);
    for (int32_t k = 0; k < order.count; ++k) {
      const uint8_t phone = word.phones[order.index[k]];
      const SyllableRecord& s = syllable[order.syllable[k]];
      f[kDurFeaturePhone] = PhoneIdentity[phone];
      f[kDurFeaturePreviousPhone] =
          k > 0 ? PhoneIdentity[word.phones[order.index[k - 1]]] : PhoneBeforeWord(sentence, w);
      f[kDurFeatureNextPhone] =
          k + 1 < order.count ? PhoneIdentity[word.phones[order.index[k + 1]]] : PhoneAfterWord(sentence, w, words);
      f[kDurFeatureStress] = PhoneStressLevel[phone];
      f[kDurFeatureShape] = s.shape;
      f[kDurFeatureSyllablePosition] = s.position;
      f[kDurFeaturePhrasePosition] = Prosody_PhrasePosition(sentence, w, order.syllable[k], syllables);
      f[kDurFeatureSyllableCount] = word.syllableCount;
      f[kDurFeatureRole] = word.roles[order.index[k]];
      // The class, not the trees' storage order, picks the tree.
      const int32_t durationClass = PhoneDurationClass[phone];
      word.durations[k] = durationClass < kDurationTreeCount
                              ? DecisionTree_Lookup(ProsodyTrees_Duration(trees, durationClass), f)
                              : kDurationWithoutTree;
    }
  }
  return 1;
}
