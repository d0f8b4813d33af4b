// The English names of the marks and symbols of the engine's single-byte
// text (ASCII and the Windows-1252 / Latin-1 upper range), with what each is
// between words: silent punctuation, a spoken name, or a name spoken only
// where the mark stands as an operator.
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

inline constexpr int32_t kSymbolNameCount = 84;
// Sorted by the character read unsigned (searched by halving).
extern const SymbolEntry SymbolNameList[kSymbolNameCount];
