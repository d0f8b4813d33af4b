// The Scottish build pauses between the groups of a telephone number: the
// last word of a group takes a comma, which becomes its break code.
#include <cstring>

#include "core/kx_limits.h"
#include "lang_build.h"
#include "variant_ste/norm_variants_ste.h"

int32_t Phone_HookAfterGroup(char* line) {
  if (line == nullptr || std::memchr(line, '\0', static_cast<size_t>(kWordLineBytes)) == nullptr) return 0;
  // Nothing spoken yet: no pause to mark.
  if (line[std::strspn(line, " \t\r\n\xA0")] == '\0') return 1;
  return Text_AppendComma(line);
}
