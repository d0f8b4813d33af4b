// Numbers written in other shapes: dotted digit groups (version numbers),
// roman numerals and the numbers of code words.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// Appends the reading of a dotted number ("1.02.3": one dot zero two dot
// three) to the word line `out` of kWordLineBytes. 1; 0 when it does not
// fit.
int32_t Number_SpeakDotted(char* out, const char* text, int32_t style, const WordAttr* attr,
                           const NormContext* context);
