// The phones of a text's transcription (its second line) through the
// exported call, the count and the writer's marks between syllables and
// words left out; "failed" when the call refuses.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "kx_tts.h"

inline std::string TranscribedPhones(const char* text) {
  int32_t length = 0;
  if (KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0) != 1 || length <= 0)
    return "failed";
  std::vector<char> out(static_cast<size_t>(length), '\0');
  if (KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0) != 1) return "failed";
  std::istringstream lines(std::string(out.data()));
  std::string line;
  std::getline(lines, line);
  std::getline(lines, line);
  std::istringstream items(line);
  std::string item, phones;
  while (items >> item) {
    if (item[0] == '[' || item == "-" || item == "^" || item == "#" || item == "." || item == ",") continue;
    phones += (phones.empty() ? "" : " ") + item;
  }
  return phones;
}
