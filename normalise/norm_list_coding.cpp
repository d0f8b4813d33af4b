#include "normalise/norm_lists.h"

// The English text coding carries internal symbols 0x8F 0x9D c.
int32_t NormList_HasCodedSymbols() { return 1; }
