// Stand-in for the morpheme-by-morpheme and English whole-word readings
// until they land: no phones (the builder then spells the word). Delete
// with its module.
#include "analysis_fr/pron_cfr.h"

int32_t FrPron_ByMorphemes(PronWork*, const char*, int32_t, char*) { return 1; }

int32_t FrPron_EnglishWord(PronWork*, int32_t) { return 1; }
