// Stand-in for the French number speller of normalise/number_speller.h: no
// expression splits into groups, so nothing is spelled. Replaced by the
// French speller; delete this file then.
#include "normalise/number_speller.h"

int32_t NumberSpeller_Cardinal(char*, const char*, int32_t, const WordAttr*, int32_t, int32_t) { return 0; }

int32_t NumberGroups_Split(const char*, char (*)[kWordLineBytes], int32_t, int32_t, char*, int32_t*, char*, char*,
                           int32_t, int32_t*) {
  return -1;
}
