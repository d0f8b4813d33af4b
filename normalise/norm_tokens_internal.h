// Token-table steps shared by the adders' source files.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// Clears a token to its defaults: every field 0, no pause, the build's
// language code.
void NormTokens_ResetRecord(NormToken* token);
// The record the next token goes into, cleared to its defaults (the count is
// not raised); null when the table is full, the table-full flag then set.
NormToken* NormTokens_NextFree(NormContext* context);
// The last token of the table, null when there is none.
NormToken* NormTokens_Last(NormContext* context);
// Copies at most 29 bytes of text and the NUL into a token text; the bytes
// copied.
int32_t NormTokens_CopyText(char* out, const char* text, int32_t length);
