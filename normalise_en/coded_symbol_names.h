// The spoken names of the internal symbols 0x8F 0x9D c of the English text
// coding (units, currency signs, mathematical signs).
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

// Keyed by the three bytes of the symbol, in code order (searched in order:
// fewer than 50 entries).
inline constexpr int32_t kCodedSymbolNameCount = 44;
extern const AbbrevEntry CodedSymbolNameList[kCodedSymbolNameCount];
