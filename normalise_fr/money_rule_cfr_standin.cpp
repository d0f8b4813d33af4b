// Stand-in for the French build's money recogniser (NormRule_Money of
// normalise/norm_rules_shared.h): no amount is read yet. The English builds
// define theirs in normalise_en/norm_rule_money.cpp; the French reading
// replaces this file.
#include "normalise/norm_rules_shared.h"

int32_t NormRule_Money(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
