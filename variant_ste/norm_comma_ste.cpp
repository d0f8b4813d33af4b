// The comma the Scottish build speaks between the groups of a telephone
// number: it ends the group's last word, whose break code becomes a comma.
#include <cstring>

#include "core/kx_limits.h"
#include "normalise/norm_text.h"
#include "variant_ste/norm_variants_ste.h"

int32_t Text_AppendComma(char* line) {
  if (line == nullptr || std::memchr(line, '\0', static_cast<size_t>(kWordLineBytes)) == nullptr) return 0;
  NormStr_TrimRight(line);
  const size_t n = std::strlen(line);
  if (n + 2 >= static_cast<size_t>(kWordLineBytes)) return 0;
  line[n] = ',';
  line[n + 1] = ' ';
  line[n + 2] = '\0';
  return 1;
}
