/*
 * Gives the stages that read a sentence record counts and positions cut to its fixed arrays, so
 * that a bad count or pointer yields less data or none. The phrase view rests on the clamped
 * phrase and word counts, and the syllable's phone view on the pointer-to-index conversion.
 * Nothing is kept here between calls; the value links must be set before word values can be read.
 */
#include "backend/sentence.h"

static_assert(kSentencePhonesPerWord <= 255, "phone counts are stored in a byte");

// Stores pointers into the channel's arrays, not copies: later changes there show through the
// record, and the arrays must outlive its use.
void Sentence_LinkValueArrays(SentenceRecord* sentence, WordValueArrays& values) {
  if (sentence == nullptr) return;
  for (int32_t i = 0; i < kSentenceValueArrays; ++i) sentence->values[i] = values[i];
}

// Some arrays also hold -1 for "none", so a caller cannot tell that from a missing link. The word
// is checked against the array size, not the sentence's word count.
int32_t Sentence_WordValue(const SentenceRecord* sentence, WordValueArray array, int32_t word) {
  if (sentence == nullptr || array < 0 || array >= kSentenceValueArrays) return -1;
  if (word < 0 || word >= kMaxWordValues || sentence->values[array] == nullptr) return -1;
  return sentence->values[array][word];
}

int32_t Sentence_PhoneIndex(const SentenceWord& word, const uint8_t* phone) {
  // Compared as addresses so that a pointer from elsewhere is never subtracted.
  const auto first = reinterpret_cast<uintptr_t>(word.phones);
  const auto at = reinterpret_cast<uintptr_t>(phone);
  if (phone == nullptr || at < first || at >= first + kSentencePhonesPerWord) return -1;
  return static_cast<int32_t>(at - first);
}

int32_t Sentence_WordCount(const SentenceRecord* sentence) {
  if (sentence == nullptr || sentence->wordCount <= 0) return 0;
  return sentence->wordCount < kMaxSentenceWords ? sentence->wordCount : kMaxSentenceWords;
}

int32_t Sentence_PhraseCount(const SentenceRecord* sentence) {
  if (sentence == nullptr || sentence->phraseCount <= 0) return 0;
  return sentence->phraseCount < kMaxSentencePhrases ? sentence->phraseCount : kMaxSentencePhrases;
}

// A null sentence counts as having no phrases, so it ends at the first test with 0 words.
int32_t Sentence_PhraseWords(const SentenceRecord* sentence, int32_t phrase, int32_t* first) {
  *first = 0;
  if (phrase < 0 || phrase >= Sentence_PhraseCount(sentence)) return 0;
  const PhraseRecord& p = sentence->phrases[phrase];
  const int32_t words = Sentence_WordCount(sentence);
  if (p.firstWordIndex < 0 || p.firstWordIndex >= words || p.wordCount <= 0) return 0;
  *first = p.firstWordIndex;
  // A phrase of 5 words from index 7 in a 10-word sentence gives 3.
  return p.wordCount < words - p.firstWordIndex ? p.wordCount : words - p.firstWordIndex;
}

const SyllableRecord* Sentence_WordSyllables(const SentenceRecord* sentence, const SentenceWord& word,
                                             int32_t* count) {
  *count = 0;
  const auto pool = reinterpret_cast<uintptr_t>(sentence->syllables);
  const auto at = reinterpret_cast<uintptr_t>(word.syllables);
  if (word.syllables == nullptr || at < pool || word.syllableCount == 0) return nullptr;
  const uintptr_t offset = at - pool;
  // A pointer into the middle of a record is refused, since the division below would round it down
  // to a whole index.
  if (offset % sizeof(SyllableRecord) != 0) return nullptr;
  const auto index = static_cast<int32_t>(offset / sizeof(SyllableRecord));
  if (index >= kSentenceSyllablePool) return nullptr;
  // In a pool of 10000, a word of 5 syllables starting at index 9998 gives 2.
  const int32_t left = kSentenceSyllablePool - index;
  *count = word.syllableCount < left ? word.syllableCount : left;
  return word.syllables;
}

int32_t Sentence_SyllablePhones(const SentenceWord& word, const SyllableRecord& syllable, int32_t* first) {
  *first = 0;
  const int32_t start = Sentence_PhoneIndex(word, syllable.phones);
  const int32_t phones = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
  // The pointer may lie inside the phone array and still be past the phones the word uses.
  if (start < 0 || start >= phones) return 0;
  *first = start;
  // With 6 phones in the word, a 3-phone syllable starting at 4 gives 2.
  return syllable.phoneCount < phones - start ? syllable.phoneCount : phones - start;
}
