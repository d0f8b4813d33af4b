// The marks that may stand between the letters of an initialism ("U.S.",
// "x-y").
#include "normalise_en/norm_rule_abbrev.h"

const char InitialismSeparators[] = ".-";
