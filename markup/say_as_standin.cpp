// Stand-in for the say-as converters of markup/say_as.h: every request is
// refused, so enclosed text is read as ordinary text. Delete this file when
// the converters land.
#include "markup/say_as.h"

#include <cstring>

namespace {

int32_t CopyRefused(const char* text, char* out, int32_t outSize) {
  if (out == nullptr || outSize <= 0) return -1;
  const size_t n = text ? std::strlen(text) : 0;
  const size_t keep = n < static_cast<size_t>(outSize - 1) ? n : static_cast<size_t>(outSize - 1);
  if (keep) std::memcpy(out, text, keep);
  out[keep] = '\0';
  return -1;
}

}  // namespace

int32_t SayAs_Convert(char* content, char* out, int32_t outSize, const char*, char*, char*, const char*, NormContext*) {
  return CopyRefused(content, out, outSize);
}
int32_t SayAs_PartOfSpeech(const char*, char* word, char* out, int32_t outSize) { return CopyRefused(word, out, outSize); }
int32_t SayAs_Language(const char*, const char*, char*, int32_t) { return -1; }
