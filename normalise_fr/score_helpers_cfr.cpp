// The French joining word of a score: "3:2" reads "trois à deux".
#include "normalise/norm_context.h"
#include "normalise/norm_lang_helpers.h"

int32_t Score_JoinWordTo(char* words, char separator) {
  if (words == nullptr) return 0;
  if (separator != ':') return 1;
  return NormWords_Append(words, "\xe0");
}
