// The French answers of the shared sentence end: no character stops the scan
// over trailing marks, and "..." is read as plain full stops.
#include "normalise/norm_lang_helpers.h"

int32_t SentenceEnd_HookStopChar(char) { return 0; }

int32_t SentenceEnd_HookEllipsis() { return 0; }
