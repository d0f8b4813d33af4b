// The Scottish build's own number word: a year read in pairs says "oh" for
// a zero tens digit (nineteen oh five).
#include "lang_build.h"

const char* const YearPairZeroWord = "oh";
