// The word rule's phrase step of the Irish build: a word that begins or
// continues a listed phrase is marked, and nothing is joined into it.
#include "normalise_en/norm_rule_word.h"

int32_t Word_PhraseStep(const NormContext* context, const char* after, char* word, int32_t, int32_t* mark) {
  if (mark != nullptr) *mark = Word_FindPhrase(context, after, word);
  return 0;
}
