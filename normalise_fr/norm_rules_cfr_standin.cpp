// Stand-ins for the French recognisers of normalise_fr/norm_rules_cfr.h:
// none applies yet. Each is replaced by its recogniser; delete its line here
// when that lands.
#include "normalise_fr/norm_rules_cfr.h"

int32_t NormRule_NumberDate_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Time_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Measure_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_PhoneNumber_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Fraction_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Dimension_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_Ordinal_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
int32_t NormRule_DigitGroups_Cfr(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
