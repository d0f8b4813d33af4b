// Stand-ins for English normaliser helpers, grouped by the module that will
// own them; delete a stand-in when its module lands.
#include "normalise_en/norm_helpers_en.h"
