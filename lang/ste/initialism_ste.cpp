// The marks that may stand between the letters of an initialism: Scottish
// text also writes letters joined by an apostrophe.
#include "normalise_en/norm_rule_abbrev.h"

const char InitialismSeparators[] = ".-'";
