// French fractions and expressions: fraction characters, whole parts, the
// half, third and quarter words, refusals, the slash reading after
// "nummer" and the operator words of expressions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_rules_cfr.h"

namespace {

struct Read {
  int32_t result;
  std::string words;
  bool oneClass = true;
};

using Rule = int32_t (*)(NormContext*, PatternMatch*, const char*, int32_t);

// Reads `text` (at `offset` within `span`) after the given tokens.
Read ReadWith(Rule rule, int32_t tokenClass, const char* span, int32_t offset,
              const std::vector<std::string>& before = {}) {
  NormFixture f;
  for (const std::string& w : before) NormTokens_AddOne(f.context, w.c_str(), 0, offset, kTokenWord);
  const int32_t first = f.Count();
  auto match = std::make_unique<PatternMatch>();
  Read r;
  r.result = rule(f.context, match.get(), span + offset, offset);
  for (int32_t i = first; i < f.Count(); ++i) {
    r.words += (r.words.empty() ? "" : " ") + std::string(f.Token(i).text);
    r.oneClass = r.oneClass && f.Token(i).tokenClass == tokenClass;
  }
  return r;
}

struct Row {
  const char* text;
  int32_t result;
  const char* words;
};

TEST(NormFractionCfr, ReadsFractions) {
  const Row rows[] = {
      {"\xbd", 1, "un demi"},
      {"2\xbd", 2, "deux et un demi"},
      {"2 \xbd", 3, "deux et un demi"},
      {"2 1/2", 5, "deux et un demi"},
      {"3/4", 3, "trois quarts"},
      {"1/4", 3, "un quart"},
      {"1/3", 3, "un tiers"},
      {"3/2", 3, "trois demi"},
      {"1/5 de", 3, "un cinqui\xe8me"},
      {"2/5 de", 3, "deux cinqui\xe8mes"},
      // Refused: improper, leading zeros, operators after, no fraction.
      {"5/4", -1, ""},
      {"0/5", -1, ""},
      {"1/05", -1, ""},
      {"1/2+1", -1, ""},
      {"1/2 = x", -1, ""},
      {"5 pommes", -1, ""},
      {"12", -1, ""},
  };
  for (const Row& row : rows) {
    const Read r = ReadWith(NormRule_Fraction_Cfr, kTokenFraction, row.text, 0);
    EXPECT_EQ(r.result, row.result) << row.text;
    EXPECT_EQ(r.words, row.words) << row.text;
    EXPECT_TRUE(r.oneClass) << row.text;
  }
}

TEST(NormFractionCfr, ContextDecidesTheReading) {
  // After "nummer" the slash is read as such.
  Read r = ReadWith(NormRule_Fraction_Cfr, kTokenFraction, "nummer 12/7", 7, {"nummer"});
  EXPECT_EQ(r.result, 4);
  EXPECT_EQ(r.words, "douze barre oblique sept");
  // Glued after a letter with tokens before it: refused.
  r = ReadWith(NormRule_Fraction_Cfr, kTokenFraction, "a1/2", 1, {"a"});
  EXPECT_EQ(r.result, -1);
  r = ReadWith(NormRule_Fraction_Cfr, kTokenFraction, "(1/2", 1, {"x"});
  EXPECT_EQ(r.result, 3);
}

TEST(NormFractionCfr, ReadsExpressions) {
  const Row rows[] = {
      {"3 + 4 = 7", 9, "trois plus quatre \xe9gal sept"},
      {"2 x 3", 5, "deux fois trois"},
      {"10 : 2 = 5", 10, "dix divis\xe9 par deux \xe9gal cinq"},
      {"5 <= 6", 6, "cinq plus petit que \xe9gal six"},
      {"1,5 * 2", 7, "un virgule cinq fois deux"},
      // Left to other rules or refused.
      {"10 : 2", -1, ""},
      {"5-3", -1, ""},
      {"5/3", -1, ""},
      {"-5 x 3", -1, ""},
      {"05 + 3", -1, ""},
      {"12", -1, ""},
  };
  for (const Row& row : rows) {
    const Read r = ReadWith(NormRule_Dimension_Cfr, kTokenDimension, row.text, 0);
    EXPECT_EQ(r.result, row.result) << row.text;
    EXPECT_EQ(r.words, row.words) << row.text;
    EXPECT_TRUE(r.oneClass) << row.text;
  }
}

// In the dispatcher's order the money, fraction and expression readers get
// their amounts before the date and digit-group readers.
TEST(NormFractionCfr, DispatcherReachesMoneyAndFractions) {
  const Row rows[] = {
      {"3 + 4 = 7", 0, "trois plus quatre \xe9gal sept"},
      {"il reste 2 1/2 tasses", 0, "il reste deux et un demi tasses"},
      {"10-20 \x80 ou 1 GBP", 0, "dix \xe0 vingt euros ou une livre"},
      {"$ moins 5", 0, "moins cinq dollars"},
  };
  for (const Row& row : rows) {
    NormFixture f;
    TextNormaliser_RunWith(row.text, f.context, 0, &NormDispatch_BuildSlots);
    std::string words;
    for (int32_t i = 0; i < f.Count(); ++i) words += (words.empty() ? "" : " ") + std::string(f.Token(i).text);
    EXPECT_EQ(words, row.words) << row.text;
  }
}

}  // namespace
