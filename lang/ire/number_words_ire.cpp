// The Irish build's own number word: a year read in pairs says "zero" for a
// zero tens digit (nineteen zero five).
#include "lang_build.h"

const char* const YearPairZeroWord = "zero";
