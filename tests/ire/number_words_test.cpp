// The English number word tables and the reader of one digit group.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "normalise_en/number_words.h"

namespace {

// The line with the speller mark shown as '|'.
std::string Shown(const char* line) {
  std::string s(line);
  for (char& c : s) {
    if (static_cast<unsigned char>(c) == 0x90) c = '|';
  }
  return s;
}

TEST(NumberWords, TablesHoldTheirRowsInOrder) {
  // The tens and hundreds words are held once, in TensWordList.
  ASSERT_EQ(kNumberWordCount, 20);
  EXPECT_STREQ(NumberWordList[0], "zero");
  EXPECT_STREQ(NumberWordList[19], "nineteen");
  EXPECT_STREQ(TensWordList[0], "twenty");
  EXPECT_STREQ(TensWordList[7], "ninety");
  EXPECT_STREQ(TensWordList[8], "one hundred");
  EXPECT_STREQ(TensWordList[16], "nine hundred");
  EXPECT_STREQ(OrdinalWordList[12], "twelfth");
  EXPECT_STREQ(OrdinalTensWordList[16], "nine hundredth");
}

TEST(NumberWords, GroupReadsHundredsTensAndUnits) {
  struct GroupCase {
    const char* digits;
    const char* words;
  };
  const GroupCase cases[] = {
      {"19", "|nineteen "},
      {"20", "|twenty  "},
      {"25", "|twenty|five "},
      {"10", "|ten "},
      {"5", "|five "},
      {"05", "|five "},
      {"0", ""},
      {"000", ""},
      {"100", "|one hundred "},
      {"105", "|one hundred  and |five "},
      {"120", "|one hundred  and |twenty  "},
      {"999", "|nine hundred  and |ninety|nine "},
      {"311", "|three hundred  and |eleven "},
  };
  for (const GroupCase& c : cases) {
    char line[64] = "";
    EXPECT_EQ(NumberSpeller_Group(line, sizeof line, c.digits, 0), 1) << c.digits;
    EXPECT_EQ(Shown(line), c.words) << c.digits;
  }
  // Appended to what the line holds; every style reads the same table.
  char line[64] = "x ";
  EXPECT_EQ(NumberSpeller_Group(line, sizeof line, "19", 7), 1);
  EXPECT_EQ(Shown(line), "x |nineteen ");
}

TEST(NumberWords, GroupRefusesBadDigitsAndLeavesAFullLineAsItWas) {
  char line[16] = "";
  for (const char* bad : {"", "1234", "1a", "-1"}) {
    EXPECT_EQ(NumberSpeller_Group(line, sizeof line, bad, 0), 0) << bad;
    EXPECT_STREQ(line, "");
  }
  EXPECT_EQ(NumberSpeller_Group(line, sizeof line, nullptr, 0), 0);
  std::strcpy(line, "start ");
  EXPECT_EQ(NumberSpeller_Group(line, sizeof line, "999", 0), 0);
  EXPECT_STREQ(line, "start ");
  char exact[7] = "";
  EXPECT_EQ(NumberSpeller_Group(exact, sizeof exact, "5", 0), 1);  // 0x90 "five " and the NUL
  char shorter[6] = "";
  EXPECT_EQ(NumberSpeller_Group(shorter, sizeof shorter, "5", 0), 0);
  EXPECT_STREQ(shorter, "");
}

}  // namespace
