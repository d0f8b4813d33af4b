// Stand-in for the French score joining word (normalise/norm_lang_helpers.h):
// no word between the numbers yet. Replaced by the French score helpers;
// delete this file then.
#include "normalise/norm_lang_helpers.h"

int32_t Score_JoinWordTo(char* words, char) { return words != nullptr ? 1 : 0; }
