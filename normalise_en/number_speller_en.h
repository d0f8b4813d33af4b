// The English number speller's digit-by-digit and ordinal readings (the
// cardinal reading is every build's, normalise/number_speller.h). Each
// appends to a word line of kWordLineBytes, every word led by the speller
// mark 0x90, and never writes past it.
#pragma once
#include <cstdint>

#include "normalise/number_speller.h"

// NumberSpeller_Digits (normalise/number_speller.h): every digit named.
// The ordinal words of a number; `suffix` (or null) is appended in place of
// a plural "s". 1; 0 when they do not fit.
int32_t NumberSpeller_Ordinal(char* out, const char* number, const char* suffix, const WordAttr* attr,
                              int32_t leadZero, int32_t tokenClass);
