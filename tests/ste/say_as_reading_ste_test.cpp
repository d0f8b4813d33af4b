// The Scottish build's reading of telephone spans: a short pause after each
// group that another group follows, which takes the span's pause time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"

namespace {

TEST(SayAsReadingSte, TelephoneGroupsPauseAndTakeThePauseTime) {
  NormFixture f;
  const std::string span = "<say-as type=tel>\x0F" "300\x0F" "+44 20 79 $5</say-as>";
  TextNormaliser_Run(span.c_str(), f.context, 0);
  std::string words;
  for (int32_t i = 0; i < f.Count(); ++i) words += std::string(f.Token(i).text) + " ";
  EXPECT_EQ(words, "plus four four two zero seven nine extension five ");
  // The last word of every group but the last: four, zero, nine.
  const std::vector<int32_t> paused = {2, 4, 6};
  for (int32_t i = 0; i < f.Count(); ++i) {
    const bool comma = i == paused[0] || i == paused[1] || i == paused[2];
    EXPECT_EQ(f.Token(i).breakCode, comma ? kBreakCodeComma : kBreakCodeNone) << i;
    EXPECT_EQ(f.Token(i).pauseTime, comma ? 300 : kNormPauseNone) << i;
    EXPECT_EQ(f.Token(i).tokenClass, kTokenTelephone) << i;
  }
}

}  // namespace
