// The Scottish build reads numbers with the English tables; a year read in
// pairs says "oh" for its zero tens digit.
#include <gtest/gtest.h>

#include <string>

#include "lang_build.h"
#include "normalise/norm_context.h"
#include "normalise/number_speller.h"

namespace {

std::string Words(const char* number, int32_t tokenClass) {
  char line[kWordLineBytes] = "";
  WordAttr attr{};
  EXPECT_EQ(NumberSpeller_Cardinal(line, number, 0, &attr, 0, tokenClass), 1);
  NormContext* context = TextNormaliser_Create();
  TextNormaliser_ResetTokens(context);
  NormTokens_Add(context, line, 0, 1, tokenClass);
  std::string out;
  for (int32_t i = 0; i < context->tokens->count; ++i) {
    out += (i > 0 ? " " : "") + std::string(context->tokens->tokens[i].text);
  }
  TextNormaliser_Destroy(context);
  return out;
}

TEST(NumberSpellerSte, AYearWithAZeroTensDigitSaysOh) {
  EXPECT_STREQ(YearPairZeroWord, "oh");
  EXPECT_EQ(Words("1905", kTokenNumberOrDate), "nineteen oh five");
  EXPECT_EQ(Words("1984", kTokenNumberOrDate), "nineteen eightyfour");
  EXPECT_EQ(Words("2005", kTokenNumberOrDate), "two thousand and five");
  EXPECT_EQ(Words("1905", kTokenRuleOutput), "one thousand nine hundred and five");
}

}  // namespace
