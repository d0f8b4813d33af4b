// The Scottish build pauses between the groups of a telephone number: the
// last word of a group takes a comma, which becomes its break code.
#include <cstring>

#include "core/kx_limits.h"
#include "lang_build.h"

int32_t Phone_HookAfterGroup(char* line) {
  if (line == nullptr) return 0;
  const void* nul = std::memchr(line, '\0', static_cast<size_t>(kWordLineBytes));
  if (nul == nullptr) return 0;
  size_t n = static_cast<size_t>(static_cast<const char*>(nul) - line);
  while (n > 0 && line[n - 1] == ' ') --n;
  if (n == 0) return 1;  // nothing to pause after
  if (n + 2 > static_cast<size_t>(kMaxWordLine)) return 0;
  line[n] = ',';
  line[n + 1] = ' ';
  line[n + 2] = '\0';
  return 1;
}
