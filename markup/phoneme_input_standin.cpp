// Stand-in for the phoneme converters of markup/phoneme_input.h: the enclosed
// word is kept as it stands. Delete this file when the converters land.
#include "markup/phoneme_input.h"

#include <cstring>

int32_t PhonemeAlphabet_Convert(const char* word, char* out, int32_t outSize, const char*, const char*, const char*) {
  if (out == nullptr || outSize <= 0) return -1;
  const size_t n = word ? std::strlen(word) : 0;
  const size_t keep = n < static_cast<size_t>(outSize - 1) ? n : static_cast<size_t>(outSize - 1);
  if (keep) std::memcpy(out, word, keep);
  out[keep] = '\0';
  return 1;
}
