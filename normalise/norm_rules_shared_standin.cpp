// Stand-ins for the shared recognisers of normalise/norm_rules_shared.h:
// none applies yet. Each is replaced by its recogniser; delete its line here
// when that lands.
#include "normalise/norm_rules_shared.h"

int32_t NormRule_SayAsSpan(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
