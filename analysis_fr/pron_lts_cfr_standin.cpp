// Stand-in for French letter-to-sound until its trees land: no phones, so
// the builder spells what no other source reads. Delete with its module.
#include "analysis_fr/pron_cfr.h"

int32_t Pron_LetterToSound_Cfr(const char*, uint8_t* out) {
  if (out != nullptr) out[0] = 0;
  return 0;
}
