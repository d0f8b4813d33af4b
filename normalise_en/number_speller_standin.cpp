// Stand-ins for the English cardinal reading and group splitter of
// normalise/number_speller.h until the speller is built: a cardinal is
// written as it stands, one word, and no expression splits into groups (so
// no score is read). Delete this file when the speller lands.
#include "normalise/norm_context.h"
#include "normalise/number_speller.h"

int32_t NumberSpeller_Cardinal(char* out, const char* number, int32_t, const WordAttr*, int32_t, int32_t) {
  return (out != nullptr && number != nullptr) ? NormWords_Append(out, number) : 0;
}

int32_t NumberGroups_Split(const char*, char (*)[kWordLineBytes], int32_t, int32_t, char*, int32_t*, char*, char*,
                           int32_t, int32_t*) {
  return -1;
}
