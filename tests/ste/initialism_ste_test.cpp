// The Scottish build also joins the letters of an initialism with an
// apostrophe; the other separators and refusals are the Irish build's.
#include <gtest/gtest.h>

#include <utility>

#include "normalise_en/norm_rule_abbrev.h"

namespace {

TEST(InitialismSte, AnApostropheAlsoSeparatesTheLetters) {
  const std::pair<const char*, int32_t> rows[] = {
      {"a'b", 1}, {"A'B'C", 1}, {"U.S.", 1}, {"x-y", 1},  {"I'd", 0},
      {"I'm", 0}, {"O'Neil", 0}, {"a''b", 0}, {"don't", 0}, {"A.", 0},
  };
  for (const auto& [word, expected] : rows) EXPECT_EQ(Word_IsInitialism(word), expected) << word;
}

}  // namespace
