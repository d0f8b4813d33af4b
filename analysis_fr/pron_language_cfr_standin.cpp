// Stand-in for the word-language rules and the English phrase table until
// they land: every word keeps the language its dictionary facts gave it.
// Delete with its module.
#include "analysis_fr/pron_cfr.h"

int32_t FrPron_Phrases(const char*, const TaggerWord*, int32_t, int32_t, const uint8_t*, uint8_t*, uint8_t*,
                       uint8_t*) {
  return 0;
}
