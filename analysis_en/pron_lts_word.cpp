// Letter-to-sound of a word over the loaded tree set; a build whose trees
// read their classes another way brings its own.
#include "analysis_en/pron_lts.h"

void Pron_LetterToSound(const char* word, uint8_t* phones) {
  Pron_LetterToSoundWith(LtsTrees, kLtsLetterCount, word, phones);
}
