// Stand-in for the analysis's phrase table of normalise_en/phrase_list.h
// until the text utilities land: no phrase is listed. Delete this file when
// the table and its search are built.
#include "normalise_en/phrase_list.h"

int32_t Phrase_FindListed(const char* const*, int32_t* matched) {
  if (matched != nullptr) *matched = 0;
  return -1;
}
