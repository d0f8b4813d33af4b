// The Scottish build pauses between the groups of a telephone number: the
// last digit of each group but the last carries a comma break.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ire/norm_fixture.h"
#include "lang_build.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/norm_rules_en.h"

namespace {

TEST(PhoneGroupsSte, EveryGroupButTheLastEndsInAComma) {
  NormFixture f;
  TextNormaliser_Run("555-1234 and 0123", f.context, 0);
  ASSERT_GE(f.Count(), 7);
  std::string words;
  for (int32_t i = 0; i < 7; ++i) words += std::string(f.Token(i).text) + " ";
  EXPECT_EQ(words, "five five five one two three four ");
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(f.Token(i).tokenClass, kTokenTelephone) << i;
    EXPECT_EQ(f.Token(i).breakCode, i == 2 ? kBreakCodeComma : kBreakCodeNone) << i;
  }
}

TEST(PhoneGroupsSte, TheCommaNeedsRoomAndAWord) {
  char line[kWordLineBytes] = "\x90" "five ";
  EXPECT_EQ(Phone_HookAfterGroup(line), 1);
  EXPECT_STREQ(line, "\x90" "five, ");
  char empty[kWordLineBytes] = "";
  EXPECT_EQ(Phone_HookAfterGroup(empty), 1);
  EXPECT_STREQ(empty, "");
  std::string full(kMaxWordLine - 1, 'a');
  std::strcpy(line, full.c_str());
  EXPECT_EQ(Phone_HookAfterGroup(line), 0);
  EXPECT_EQ(std::string(line), full);
}

}  // namespace
