// Unit-selection targets of a phrase's phones.
#include "backend/prosodic_structure.h"

namespace {

// j must lie in 0..phones.count-1; the caller tests each neighbour's index before asking for it.
uint8_t PhoneAt(const SentenceRecord* sentence, const PhrasePhones& phones, int32_t j) {
  const PhrasePhone& p = phones.at[j];
  return sentence->words[p.word].phones[p.phone];
}

}  // namespace

// Flattens the phrase's words into one list of (word, phone) index pairs, so that neighbouring
// phones can be found across word borders. The list stops at kMaxPhrasePhones; phones past that
// get no target from Prosody_WriteTargets. An invalid phrase leaves it empty.
int32_t Prosody_PhrasePhones(const SentenceRecord* sentence, int32_t phrase, PhrasePhones* out) {
  out->count = 0;
  int32_t first = 0;
  const int32_t words = Sentence_PhraseWords(sentence, phrase, &first);
  for (int32_t w = first; w < first + words; ++w) {
    const SentenceWord& word = sentence->words[w];
    const int32_t n = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    for (int32_t i = 0; i < n && out->count < kMaxPhrasePhones; ++i)
      out->at[out->count++] = PhrasePhone{static_cast<uint8_t>(w), static_cast<uint8_t>(i)};
  }
  return out->count;
}

void Prosody_WriteTargets(SentenceRecord* sentence, int32_t phrase, const PhrasePhones& phones) {
  int32_t first = 0;
  const int32_t words = Sentence_PhraseWords(sentence, phrase, &first);
  if (words == 0) return;
  // The left edge is the sentence-end code even for a phrase in mid-sentence, while the right edge
  // is the boundary code of the phrase's last word.
  const auto before = static_cast<uint8_t>(kBoundarySentenceEnd);
  const auto after = static_cast<uint8_t>(sentence->words[first + words - 1].boundaryCode);
  const int32_t n = phones.count;
  for (int32_t j = 0; j < n; ++j) {
    SentenceWord& word = sentence->words[phones.at[j].word];
    uint8_t* t = word.targets[phones.at[j].phone].bytes;
    // With three phones A B C, the first gets before, before, A, B, C and the last gets A, B, C,
    // after, after. Boundary codes of words inside the phrase never enter the window.
    t[0] = j >= 2 ? PhoneAt(sentence, phones, j - 2) : before;
    t[1] = j >= 1 ? PhoneAt(sentence, phones, j - 1) : before;
    t[2] = PhoneAt(sentence, phones, j);
    t[3] = j + 1 < n ? PhoneAt(sentence, phones, j + 1) : after;
    t[4] = j + 2 < n ? PhoneAt(sentence, phones, j + 2) : after;
    // t[5] already holds the phone's mark byte.
    t[kUnitKindByte] = word.emotionMark == kEmotionMark ? kEmotionTargetKind : 0;
  }
}
