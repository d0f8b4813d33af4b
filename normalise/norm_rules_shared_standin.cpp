// Stand-ins for the shared recognisers of normalise/norm_rules_shared.h:
// none applies yet. Each is replaced by its recogniser; delete its line here
// when that lands.
#include "normalise/norm_rules_shared.h"

