// Stand-ins for the French symbol reading the shared trailing-mark scan asks
// (normalise/norm_lang_helpers.h): no symbol names yet, no slash read as an
// operator. Replaced by the French symbol list and operator test; delete
// this file then.
#include "normalise/norm_lang_helpers.h"

std::span<const SymbolEntry> Symbol_NameList() { return {}; }

int32_t Symbol_IsSlashOperator(const NormContext*, const char*, int32_t, const char*, int32_t) { return 0; }
