// What the transcription and the normaliser make of a text, as strings a
// table row compares: the words of the exported transcription's first line
// (the count and the separators left out), and the normaliser's tokens with
// their classes (shown beside a failing row, so the rule that took the text
// is named).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "kx_tts.h"
#include "normalise/norm_dispatch.h"

inline std::string TranscribedWords(const char* text) {
  int32_t length = 0;
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  if (length <= 0) return "";
  std::vector<char> out(static_cast<size_t>(length), '\0');
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  const std::string all(out.data(), strnlen(out.data(), out.size()));
  const std::string first = all.substr(0, all.find('\n'));
  std::string words;
  size_t at = first.find(']') == std::string::npos ? 0 : first.find(']') + 1;
  while (at < first.size()) {
    const size_t stop = std::min(first.find(' ', at), first.size());
    const std::string w = first.substr(at, stop - at);
    if (!w.empty() && w != "-" && w != "/" && w != "." && w != "," && w != "?") words += (words.empty() ? "" : " ") + w;
    at = stop + 1;
  }
  return words;
}

inline std::string NormTokensWithClasses(const char* text) {
  NormFixture f;
  TextNormaliser_Run(text, f.context, 0);
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    char cls[16];
    std::snprintf(cls, sizeof cls, "/%d", static_cast<int>(f.Token(i).tokenClass));
    out += (out.empty() ? "" : " | ") + std::string(f.Token(i).text) + cls;
  }
  return out;
}
