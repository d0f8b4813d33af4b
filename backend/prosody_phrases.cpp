// Grouping of a sentence's words into phrases by their boundary codes.
#include "backend/prosodic_structure.h"

int32_t Prosody_GroupPhrases(SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  int32_t count = 0;
  int32_t first = 0;
  int32_t syllable = 0;  // pool index of the phrase's first syllable
  for (int32_t i = 0; i < words; ++i) {
    if (!Boundary_EndsPhrase(sentence->words[i].boundaryCode) && i + 1 < words) continue;
    // One phrase per word at most, so the phrase records always suffice.
    PhraseRecord& phrase = sentence->phrases[count++];
    int32_t syllables = 0;
    for (int32_t w = first; w <= i; ++w) syllables += sentence->words[w].syllableCount;
    phrase.firstWordIndex = static_cast<int16_t>(first);
    phrase.wordCount = static_cast<int16_t>(i - first + 1);
    phrase.firstWord = &sentence->words[first];
    phrase.syllableCount = static_cast<int16_t>(syllables);
    phrase.firstSyllable = syllable < kSentenceSyllablePool ? &sentence->syllables[syllable] : nullptr;
    syllable += syllables;
    first = i + 1;
  }
  sentence->phraseCount = static_cast<int16_t>(count);
  return count;
}
