// libFuzzer entry for the regular-expression compiler and matcher. Input:
// patterns, one a line (at most 32; an empty line ends the list, as the
// empty pattern ends it for the compiler), then a NUL and the text matched
// against each of them (without a NUL the whole input is the text too). A
// list compiles or is refused whole; each pattern then answers match, no
// match or "failed to compile", within the step limit, and an index past
// the list answers out of range (an empty text is refused first).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/kx_regex.h"

namespace {

constexpr size_t kMaxPatterns = 32;

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string head = input.substr(0, nul);
  const std::string text = nul == std::string::npos ? input : std::string(input.c_str() + nul + 1);

  std::vector<std::string> lines;
  for (size_t at = 0; lines.size() < kMaxPatterns;) {
    const size_t end = head.find('\n', at);
    lines.push_back(head.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  std::vector<const char*> patterns;
  for (const std::string& l : lines) patterns.push_back(l.c_str());
  patterns.push_back("");

  RegexList* list = Regex_CompileList(patterns.data());
  if (list == nullptr) {
    Check(patterns[0][0] == '\0');
    return 0;
  }
  Check(list->count >= 1 && static_cast<size_t>(list->count) <= lines.size());
  for (int32_t i = 0; i < list->count; ++i) {
    const int32_t r = Regex_ExecList(text.c_str(), list, i);
    if (text.empty()) {
      Check(r == -5);
    } else if (list->patterns[i] == nullptr) {
      Check(r == -3);
    } else {
      Check(r == 0 || r == 1);
      Check(list->patterns[i]->size > 0 && list->patterns[i]->program[0] == kRegexMarker);
    }
  }
  const int32_t outside = text.empty() ? -5 : -2;
  Check(Regex_ExecList(text.c_str(), list, list->count) == outside);
  Check(Regex_ExecList(text.c_str(), list, -1) == outside);
  Check(Regex_ExecList(nullptr, list, 0) == -4);
  Regex_FreeList(list);
  return 0;
}
