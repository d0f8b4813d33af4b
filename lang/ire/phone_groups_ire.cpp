// The Irish build reads the groups of a telephone number without a break
// between them.
#include "lang_build.h"

int32_t Phone_HookAfterGroup(char* /*line*/) { return 1; }
