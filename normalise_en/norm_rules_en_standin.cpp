// Stand-ins for the English recognisers of normalise_en/norm_rules_en.h:
// none applies yet. Each is replaced by its recogniser; delete its line here
// when that lands.
#include "normalise_en/norm_rules_en.h"

int32_t NormRule_Address(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Url(NormContext*, PatternMatch*, const char*, int32_t, int32_t*) { return -1; }
