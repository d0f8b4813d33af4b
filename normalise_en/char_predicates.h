// Small tests of the English normaliser on single characters, the next word
// of the text and the last token. The break codes, the language code and
// the folding of typographic marks are every build's (normalise/).
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_text.h"

// 1 when the text begins with the coded multiplication or division sign
// (0x8F 0x9D 0x82 or 0x83).
int32_t NormChar_IsCodedMulDiv(const char* text);
// 1 when the last token has the symbol-word class and reads exactly "plus"
// or "minus" (0 with no tokens).
int32_t NormTokens_LastIsPlusMinus(const NormContext* context);
// 1 when the next word of the text (blanks and marker pairs skipped; up to a
// marker pair, a mark, a blank or the end, cut at 29 bytes) begins with a
// capital and is not written in capitals throughout.
int32_t NormStr_NextWordIsCapitalised(const char* text);
// 1 when the value is 1.
int32_t NormPred_EqualsOne(int32_t value);
