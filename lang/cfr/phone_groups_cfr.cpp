// The French build's telephone reader writes nothing between its groups.
#include "lang_build.h"

int32_t Phone_HookAfterGroup(char* /*line*/) { return 1; }
