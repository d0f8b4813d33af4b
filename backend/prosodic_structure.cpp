// The structure stage of a sentence: syllables, emotion marks, boundary codes
// and phrases. The French build replaces this file with its own.
#include "backend/prosodic_structure.h"

#include "backend/syllables.h"

int32_t Prosody_BuildStructure(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  if (sentence == nullptr || sentence->wordCount <= 0) return 0;
  Prosody_BuildSyllables(sentence);

  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i)
    sentence->words[i].emotionMark = Sentence_WordValue(sentence, kValueEmotion, i) != -1 ? kEmotionMark : 0;

  if (Prosody_PhraseBreaks(context, span, sentence) == 0) return 0;
  Prosody_GroupPhrases(sentence);
  return 1;
}
