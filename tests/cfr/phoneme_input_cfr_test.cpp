// Phoneme markup in the French build before its own symbol tables: every
// alphabet keeps the enclosed word as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/phoneme_input.h"

namespace {

TEST(PhonemeInputCfr, EveryAlphabetKeepsTheWord) {
  struct Case {
    const char* alphabet;
    const char* lang;
    const char* ph;
    const char* expected;
  };
  const Case cases[] = {
      {"x-sapi", "", "B AX", "mot"},      {"ipa", "", "98;97", "mot"},          {"", "", "98", "mot"},
      {"x-sampa", "", "bonZuR", "mot"},   {"x-ntsampa", "", "bonZuR", "mot"},   {"x-sampa", "fra", "bonZuR", "mot"},
      {"x-ntsampa", "pol", "b'", "mot"},
      // A string of '-' only gives no codes and leaves nothing to speak.
      {"x-sampa", "", "-", ""},
  };
  for (const Case& c : cases) {
    std::vector<char> out(1536, '\x55');
    EXPECT_EQ(PhonemeAlphabet_Convert("mot", out.data(), static_cast<int32_t>(out.size()), c.ph, c.alphabet, c.lang),
              1)
        << c.alphabet;
    EXPECT_EQ(std::string(out.data()), c.expected) << c.alphabet << " \"" << c.ph << "\"";
  }
}

}  // namespace
