// Stand-in for the French build's reading of say-as spans: none applies
// yet, so a span's bytes are read as plain text. Replaced by the French
// reading.
#include "normalise/norm_rules_shared.h"

int32_t NormRule_SayAsSpan(NormContext*, PatternMatch*, const char*, int32_t) { return -1; }
