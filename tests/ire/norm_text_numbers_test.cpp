// Number tests of the English separators: '.' for decimals and ',', blank
// and no-break space for thousands.
#include <gtest/gtest.h>

#include <cstring>

#include "normalise/norm_text.h"

namespace {

// The text may be null, and the expected value is the 1 or 0 that the checker must return.
struct NumberCase {
  const char* text;
  int32_t expected;
};

TEST(NumberTexts, NumbersWithSeparatorsHaveEachSeparatorBetweenDigits) {
  // Group sizes don't matter here, so "1.2.3" passes. A leading ',' is accepted while a leading
  // '.' is not. The no-break space literal is in two parts because a hex escape would take in the
  // digits after it.
  const NumberCase cases[] = {
      {"1.5", 1},  {"1,234", 1}, {"1 234", 1}, {"1\xA0" "234", 1}, {"1,234.56", 1}, {"12", 1},
      {",5", 1},   {"1.2.3", 1}, {"1..5", 0},  {".5", 0},          {"1.", 0},       {"1,", 0},
      {"1,,2", 0}, {"1.,2", 0},  {"", 0},      {"a1", 0},          {"1-2", 0},      {nullptr, 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(NormStr_IsNumberWithSeparators(c.text), c.expected) << (c.text ? c.text : "null");
  }
}

TEST(NumberTexts, NumberPrefixLooksOnlyAtItsBytes) {
  EXPECT_EQ(NormStr_IsNumberPrefix("1,234-5", 5), 1);
  // The sixth byte is the '-', neither a digit nor a separator.
  EXPECT_EQ(NormStr_IsNumberPrefix("1,234-5", 6), 0);
  EXPECT_EQ(NormStr_IsNumberPrefix("1,234", 2), 0);  // the separator is cut from its digit
  EXPECT_EQ(NormStr_IsNumberPrefix("12", 3), 0);     // a NUL inside
  EXPECT_EQ(NormStr_IsNumberPrefix("12", 0), 0);
  EXPECT_EQ(NormStr_IsNumberPrefix("1.5x", 3), 1);
}

TEST(NumberTexts, GroupedThousandsFallEveryThreeDigitsWithoutLeadingZeros) {
  // Grouping is optional, as "1234" shows. Once used, the first group has at most three digits and
  // the separators may not be mixed, so "1234,567" and "1,234 567" fail.
  const NumberCase cases[] = {
      {"1,234,567", 1}, {"0.5", 1},     {"0", 1},       {"1234", 1},  {"999", 1},    {"12 345", 1},
      {"1,234.75", 1},  {"12,34", 0},   {"01,000", 0},  {"1,2345", 0}, {"1234,567", 0}, {"05", 0},
      {"1,234 567", 0}, {"1.", 0},      {".5", 0},      {"1.5.2", 0}, {"", 0},       {"-1", 0},
      {"1,", 0},        {",123", 0},    {nullptr, 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Number_IsGroupedThousands(c.text), c.expected) << (c.text ? c.text : "null");
  }
}

TEST(NumberTexts, SplitDecimalGivesTheDigitsOfBothParts) {
  char whole[8];
  char part[4];
  EXPECT_EQ(Number_SplitDecimal("1,234.50", whole, sizeof whole, part, sizeof part), 1);
  EXPECT_STREQ(whole, "1234");
  EXPECT_STREQ(part, "50");
  EXPECT_EQ(Number_SplitDecimal("42", whole, sizeof whole, part, sizeof part), 1);
  EXPECT_STREQ(whole, "42");
  EXPECT_STREQ(part, "");
  // An empty whole part is accepted here, though both checkers above refuse ".5".
  EXPECT_EQ(Number_SplitDecimal(".5", whole, sizeof whole, part, sizeof part), 1);
  EXPECT_STREQ(whole, "");
  EXPECT_STREQ(part, "5");
  // Four decimals and the NUL need five bytes but the buffer has four. The failure empties both
  // buffers, so no digits of the call before remain.
  EXPECT_EQ(Number_SplitDecimal("1.2345", whole, sizeof whole, part, sizeof part), 0);
  EXPECT_STREQ(whole, "");
  EXPECT_STREQ(part, "");
  EXPECT_EQ(Number_SplitDecimal("1", nullptr, 0, part, sizeof part), 0);
}

}  // namespace
