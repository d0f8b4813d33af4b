// The English answers to what the shared sentence-end and score recognisers
// ask of the language (normalise/norm_lang_helpers.h); the symbol names and
// the operator test are in symbol_reading.cpp.
#include "normalise/norm_context.h"
#include "normalise/norm_lang_helpers.h"

int32_t SentenceEnd_HookStopChar(char) { return 0; }

int32_t SentenceEnd_HookEllipsis() { return 1; }

int32_t Score_JoinWordTo(char* words, char separator) {
  if (words == nullptr) return 0;
  if (separator != ':' && separator != '-') return 1;
  return NormWords_Append(words, "to");
}
