// The French pattern matcher: classes, the French number punctuation and the
// separator rules and end trims of each mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_pattern_cfr.h"

namespace {

// Runs the French matcher over tables of text, item list and mode, then compares the returned
// length, the matched text and the offsets left in the match. Rows go through Check, which calls
// the matcher with a fresh PatternMatch, so no row sees what another left behind. The last test
// calls the shared entry point instead, to show that it reaches the same French rules and refuses
// null arguments.
struct Row {
  const char* name;
  std::string text;
  std::vector<const char*> items;
  int32_t mode;
  // Bytes consumed from the text, which can exceed the length of `matched`: in mode 3 "  12"
  // consumes 4 bytes but keeps "12".
  int32_t result;
  std::string matched;
};

// The start offset is 7 rather than 0 so that `end` has to be start plus the bytes consumed:
// "MMXXI" consumes 5 and ends at 12. When nothing matches, start and end are both 7.
void Check(const Row& r) {
  SCOPED_TRACE(r.name);
  PatternMatch m{};
  const int32_t got =
      NormPattern_Match_Cfr(&m, r.text.c_str(), 7, r.items.data(), static_cast<int32_t>(r.items.size()), r.mode);
  EXPECT_EQ(got, r.result);
  EXPECT_EQ(m.text, r.matched);
  EXPECT_EQ(m.start, 7);
  EXPECT_EQ(m.end, 7 + r.result);
}

TEST(NormPatternCfr, ClassesAndRunLimits) {
  // Longer than the 29 bytes after which mode 15 stops, so the row shows that the limit does not
  // cut a run of letters.
  const std::string letters(40, 'x');
  // Mode 15 tests its limit between items: 15 letters, a digit and 15 letters make 31 bytes, so
  // the last run overshoots 29 and only the final "2" is left. A digit run is cut instead, 30
  // digits giving 29.
  const Row rows[] = {
      {"roman capitals", "MMXXI", {"##ROMAN##"}, 25, 5, "MMXXI"},
      {"roman stops at a small letter", "MMXXIa", {"##ROMAN##"}, 25, 5, "MMXXI"},
      {"letters take the whole word", "MMXXIa", {"##ALPHA##"}, 10, 6, "MMXXIa"},
      {"Latin-1 letters are letters", "\xe9t\xe9 1", {"##ALPHA##"}, 10, 3, "\xe9t\xe9"},
      {"symbols are folded", "\x93\x94x", {"##SYM##"}, 15, 2, "\"\""},
      {"a 29-digit run ends the match", std::string(30, '4'), {"##NUM##"}, 10, 29, std::string(29, '4')},
      {"mode 15 takes a long run whole and stops", letters + "12", {"##ALPHA##", "##NUM##"}, 15, 40, letters},
      {"mode 15 stops after 29 bytes between items", std::string(15, 'a') + "1" + std::string(15, 'b') + "2",
       {"##ALPHA##", "##NUM##"}, 15, 31, std::string(15, 'a') + "1" + std::string(15, 'b')},
      {"literals ignore case", "KM/h", {"km", "/", "##ALPHA##"}, 13, 4, "KM/h"},
      {"a literal ending in a letter needs a non-letter after it", "kmh", {"km"}, 10, 0, ""},
      {"nothing matched", "?", {"##NUM##"}, 2, 0, ""},
      {"trailing white space goes back", "abc \t", {"##ALPHA##", " ", "\t"}, 10, 3, "abc"},
  };
  for (const Row& r : rows) Check(r);
}

TEST(NormPatternCfr, NumberModesUseTheFrenchSeparators) {
  // The separators are offered in nearly every row, so a refusal comes from the mode's own rules
  // and not from an item that is absent. In "1 000,5" the blank has exactly three digits after it
  // and the comma has a digit, so all 7 bytes match.
  const std::vector<const char*> number = {"##NUM##", ",", " ", ".", "-", "x"};
  const Row rows[] = {
      {"decimal comma and thousands blank", "1 000,5", number, 2, 7, "1 000,5"},
      {"a comma before a letter is no decimal comma", "1,a", number, 2, 1, "1"},
      {"a blank needs exactly three digits after it", "12 34", number, 2, 2, "12"},
      {"four digits after a blank are not a group", "1 0000", number, 2, 1, "1"},
      {"a group after more than three digits is refused", "1234 567", number, 2, 4, "1234"},
      {"dotted thousands", "1.000.000", number, 7, 9, "1.000.000"},
      {"a dash may lead before a digit", "-5", number, 2, 2, "-5"},
      {"other literals are refused at the start", ",5", number, 2, 0, ""},
      {"a blank before a range dash", "10 -20", number, 2, 6, "10 -20"},
      {"the a-grave joiner is an end item of mode 2", "10 \xe0 x", {"##NUM##", " \xe0 "}, 2, 5, "10 \xe0 "},
      {"a final full stop is an end item", "3.", number, 2, 2, "3."},
      {"other final marks go back", "3/", {"##NUM##", "/"}, 2, 1, "3"},
      {"a single non-digit keeps nothing", "-", {"-"}, 4, 0, ""},
  };
  for (const Row& r : rows) Check(r);
}

TEST(NormPatternCfr, ModeRules) {
  // Where a mode drops bytes from the matched text, the result still counts them: "(+33" consumes
  // 4 and keeps "+33", and "- . -" consumes 5 and keeps "--".
  const Row rows[] = {
      {"mode 4 keeps a final dash", "12-", {"##NUM##", "-"}, 4, 3, "12-"},
      {"mode 4 keeps a lone final quote without a colon", "12'", {"##NUM##", "'"}, 4, 3, "12'"},
      {"mode 4 drops the quote after a colon", "1:2'", {"##NUM##", ":", "'"}, 4, 3, "1:2"},
      {"mode 3 steps over leading blanks", "  12", {"##NUM##", " "}, 3, 4, "12"},
      {"mode 3 gives back blanks after a symbol", "12: ", {"##NUM##", ":", " "}, 3, 3, "12:"},
      {"mode 3 keeps a blank between numbers", "12 30", {"##NUM##", " "}, 3, 5, "12 30"},
      {"mode 13 takes an exponent after a unit", "m2 ", {"##ALPHA##", "2"}, 13, 2, "m2"},
      {"mode 13 refuses an exponent before a letter", "m2x", {"##ALPHA##", "2"}, 13, 1, "m"},
      {"mode 13 refuses a leading slash", "/h", {"/", "##ALPHA##"}, 13, 0, ""},
      {"mode 13 refuses a double slash", "km//h", {"##ALPHA##", "/"}, 13, 2, "km"},
      {"mode 14 takes a slash after text", "et/ou", {"##ALPHA##", "/"}, 14, 5, "et/ou"},
      {"mode 18 takes a leading plus", "+33", {"+", "##NUM##"}, 18, 3, "+33"},
      {"mode 18 puts the plus in place of a lone bracket", "(+33", {"(", "+", "##NUM##"}, 18, 4, "+33"},
      {"mode 18 refuses a leading dash", "-5", {"-", "##NUM##"}, 18, 0, ""},
      {"mode 16 refuses a leading letter item", "x3", {"x", "##NUM##"}, 16, 0, ""},
      {"mode 16 takes a number then a times sign", "3x4", {"##NUM##", "x"}, 16, 3, "3x4"},
      {"mode 20 steps over blanks and full stops", "- . -", {"-", " ", "."}, 20, 5, "--"},
  };
  for (const Row& r : rows) Check(r);
}

TEST(NormPatternCfr, TheSharedSlotIsTheFrenchMatcher) {
  const char* const items[] = {"##NUM##", ",", " "};
  PatternMatch m{};
  // The match stops before the blank, which has no digits after it: 1 + 1 + 3 + 1 + 2 = 8 bytes.
  EXPECT_EQ(NormPattern_Match(&m, "1 000,25 $", 0, items, 3, kPatternModeGroupedNumber), 8);
  EXPECT_STREQ(m.text, "1 000,25");
  // A null match or a null item list gives 0, the same result as no match.
  EXPECT_EQ(NormPattern_Match(nullptr, "1", 0, items, 3, 2), 0);
  EXPECT_EQ(NormPattern_Match(&m, "1", 0, nullptr, 3, 2), 0);
}

}  // namespace
