/*
 * Compares a word, without regard to case, with one table entry picked by its enum value, so the
 * table must keep the enum's order.
 */
#include "normalise_en/context_names.h"

#include "core/kx_str.h"

const char* const ContextNameList[kContextNameCount] = {
    "Elroy",    // "Elroy 1st"
    "Malcolm",  // "Malcolm X"
    "John",     // "John 3:16"
    "Luke",     // "Luke 2:10"
};

int32_t ContextName_Is(const char* word, ContextName name) {
  if (word == nullptr || name < 0 || name >= kContextNameCount) return 0;
  return Str_CaseCompare(word, ContextNameList[name]) == 0 ? 1 : 0;
}
