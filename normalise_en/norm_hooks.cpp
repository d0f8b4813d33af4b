#include "normalise_en/norm_hooks.h"

int32_t Word_HookHyphenSplit() { return 0; }

int32_t NormHook_IsSpecialWord(const char*, int32_t, int32_t, const void*) { return 0; }
