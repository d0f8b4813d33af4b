// The French number speller: Canadian cardinals and ordinals, decimal
// commas, the all-or-nothing append at the word-line limit, the group
// splitter, the validator and roman values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "backend/sentence_handover.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

// The words of a line with the speller marks dropped, trailing blank cut.
std::string Words(const char* line) {
  std::string s;
  for (const char* p = line; *p != '\0'; ++p)
    if (static_cast<unsigned char>(*p) != 0x90) s += *p;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Cardinal(const char* digits, uint8_t gender = 0, int32_t mode = 0) {
  std::vector<char> line(kWordLineBytes, '\0');
  WordAttr attr{};
  attr.kind = gender;
  EXPECT_EQ(NumberSpeller_Cardinal_Cfr(line.data(), digits, 0, &attr, mode, nullptr), 1) << digits;
  return Words(line.data());
}

std::string Ordinal(const char* digits, const char* suffix = nullptr, int32_t kind = 3) {
  std::vector<char> line(kWordLineBytes, '\0');
  WordAttr attr{};
  EXPECT_EQ(NumberSpeller_Ordinal_Cfr(line.data(), digits, suffix, 0, &attr, 0, kind), 1) << digits;
  return Words(line.data());
}

TEST(NumberSpellerCfr, CardinalsReadCanadianForms) {
  struct Case {
    const char* digits;
    const char* words;
  };
  const Case cases[] = {
      {"0", "z\xe9ro"},
      {"1", "un"},
      {"16", "seize"},
      {"17", "dix sept"},
      {"21", "vingt et un"},
      {"22", "vingt deux"},
      {"61", "soixante et un"},
      {"70", "soixante dix"},
      {"71", "soixante et onze"},
      {"77", "soixante dix sept"},
      {"80", "quatre vingts"},
      {"81", "quatre vingt un"},
      {"88", "quatre vingt huit"},
      {"90", "quatre vingt dix"},
      {"91", "quatre vingt onze"},
      {"99", "quatre vingt dix neuf"},
      {"100", "cent"},
      {"101", "cent un"},
      {"200", "deux cents"},
      {"201", "deux cent un"},
      {"280", "deux cent quatre vingts"},
      {"1000", "mille"},
      {"1001", "mille un"},
      {"2000", "deux mille"},
      {"21000", "vingt et un mille"},
      {"80000", "quatre vingts mille"},
      {"200000", "deux cent mille"},
      {"1000000", "un million"},
      {"2000000", "deux millions"},
      {"200000000", "deux cent millions"},
      {"1001000", "un million mille"},
      {"1000000000", "un milliard"},
      {"3000000000000", "trois billions"},
      {"999999999999999",
       "neuf cent quatre vingt dix neuf billions neuf cent quatre vingt dix neuf milliards neuf cent quatre vingt "
       "dix neuf millions neuf cent quatre vingt dix neuf mille neuf cent quatre vingt dix neuf"},
      // Separators of the integer part are ignored.
      {"12 345", "douze mille trois cent quarante cinq"},
      {"1.000.000", "un million"},
      // More than fifteen digits: digit by digit.
      {"1234567890123456", "un deux trois quatre cinq six sept huit neuf z\xe9ro un deux trois quatre cinq six"},
      {"", ""},
      {"abc", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Cardinal(c.digits), c.words) << c.digits;
}

TEST(NumberSpellerCfr, FeminineOneAndLeadingZeros) {
  EXPECT_EQ(Cardinal("1", kFrGenderFeminine), "une");
  EXPECT_EQ(Cardinal("21", kFrGenderFeminine), "vingt et une");
  // Before a scale of a million or more the one stays masculine.
  EXPECT_EQ(Cardinal("1000000", kFrGenderFeminine), "un million");
  EXPECT_EQ(Cardinal("1000", kFrGenderFeminine), "mille");
  // Mode 1 reads the zeros before the first other digit; mode 0 skips them.
  EXPECT_EQ(Cardinal("007", 0, 1), "z\xe9ro z\xe9ro sept");
  EXPECT_EQ(Cardinal("007", 0, 0), "sept");
  EXPECT_EQ(Cardinal("0", 0, 1), "z\xe9ro");
}

TEST(NumberSpellerCfr, DecimalComma) {
  struct Case {
    const char* digits;
    const char* words;
  };
  const Case cases[] = {
      {"3,14", "trois virgule quatorze"},
      {"3,014", "trois virgule z\xe9ro quatorze"},
      {"3,1416", "trois virgule un quatre un six"},
      {"3,00", "trois virgule z\xe9ro z\xe9ro"},
      // No "et" in the decimal part.
      {"0,21", "z\xe9ro virgule vingt un"},
      // Several commas: each part is a number of its own.
      {"1,21,3", "un vingt et un trois"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cardinal(c.digits), c.words) << c.digits;
  EXPECT_EQ(Cardinal("1,1", kFrGenderFeminine), "une virgule une");
  // A long decimal part is read from the text digit by digit.
  std::string many = "2," + std::string(400, '0') + "5";
  std::string words = "deux virgule";
  for (int i = 0; i < 400; ++i) words += " z\xe9ro";
  EXPECT_EQ(Cardinal(many.c_str()), words + " cinq");
}

TEST(NumberSpellerCfr, Ordinals) {
  struct Case {
    const char* digits;
    const char* suffix;
    int32_t kind;
    const char* words;
  };
  const Case cases[] = {
      {"1", "er", 3, "premier"},
      {"1", "re", 3, "premi\xe8re"},
      {"1", "\xe8re", 3, "premi\xe8re"},
      {"1", "res", 3, "premi\xe8res"},
      {"1", "ers", 3, "premiers"},
      {"01", "er", 3, "premier"},
      {"1", nullptr, 3, "premier"},
      {"2", nullptr, 3, "deuxi\xe8me"},
      {"5", nullptr, 3, "cinqui\xe8me"},
      {"9", nullptr, 3, "neuvi\xe8me"},
      {"11", nullptr, 3, "onzi\xe8me"},
      {"21", "\xe8me", 3, "vingt et uni\xe8me"},
      {"22", nullptr, 3, "vingt deuxi\xe8me"},
      {"71", nullptr, 3, "soixante et onzi\xe8me"},
      {"80", nullptr, 3, "quatre vingti\xe8me"},
      {"81", nullptr, 3, "quatre vingt uni\xe8me"},
      {"90", nullptr, 3, "quatre vingt dixi\xe8me"},
      {"100", nullptr, 3, "centi\xe8me"},
      {"215", nullptr, 3, "deux cent quinzi\xe8me"},
      {"300", nullptr, 3, "trois centi\xe8me"},
      {"1000", nullptr, 3, "milli\xe8me"},
      {"20000", nullptr, 3, "vingt milli\xe8me"},
      {"1000000", nullptr, 3, "un millioni\xe8me"},
      {"2000000", nullptr, 3, "deux millioni\xe8me"},
      // Written abbreviations of the ending, singular and plural.
      {"14", "e", 3, "quatorzi\xe8me"},
      {"3", "es", 3, "troisi\xe8mes"},
      // A fraction denominator: a lone 2 is "demi", others stay ordinals.
      {"2", nullptr, kFrOrdinalKindDenominator, "demi"},
      {"2", nullptr, 3, "deuxi\xe8me"},
      {"3", nullptr, kFrOrdinalKindDenominator, "troisi\xe8me"},
      // Separators are dropped; long runs end in the last digit's ordinal.
      {"1 000", nullptr, 3, "milli\xe8me"},
      {"0001", nullptr, 3, "premier"},
      {"12345678901234567", nullptr, 3,
       "un deux trois quatre cinq six sept huit neuf z\xe9ro un deux trois quatre cinq six septi\xe8me"},
      // A decimal comma gives the cardinal.
      {"2,5", nullptr, 3, "deux virgule cinq"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ordinal(c.digits, c.suffix, c.kind), c.words) << c.digits;
}

TEST(NumberSpellerCfr, EveryWordIsMarkedAndEndsInOneBlank) {
  char line[kWordLineBytes] = "avant ";
  ASSERT_EQ(NumberSpeller_Cardinal_Cfr(line, "71", 0, nullptr, 0, nullptr), 1);
  EXPECT_STREQ(line, "avant \x90soixante \x90" "et onze ");
  char ord[kWordLineBytes] = "";
  ASSERT_EQ(NumberSpeller_Ordinal_Cfr(ord, "200", nullptr, 0, nullptr, 0, 3), 1);
  EXPECT_STREQ(ord, "\x90" "deux centi\xe8me ");
  // A scale word in ordinal form when the cardinal is given a suffix.
  char scale[kWordLineBytes] = "";
  ASSERT_EQ(NumberSpeller_Cardinal_Cfr(scale, "3000", 0, nullptr, 0, "\xe8me"), 1);
  EXPECT_EQ(Words(scale), "trois milli\xe8me");
}

TEST(NumberSpellerCfr, FullLineIsLeftUnchanged) {
  // Fill the line to just below the limit: the words of a number either all
  // fit or none is written.
  for (int32_t room : {0, 3, 7, 13, 14, 20}) {
    std::string prefix(static_cast<size_t>(kMaxWordLine - room), 'x');
    std::vector<char> line(kWordLineBytes, '\0');
    std::memcpy(line.data(), prefix.data(), prefix.size());
    // "\x90vingt " and "\x90" "et un " are 14 bytes.
    const int32_t r = NumberSpeller_Cardinal_Cfr(line.data(), "21", 0, nullptr, 0, nullptr);
    EXPECT_EQ(r, room >= 14 ? 1 : 0) << room;
    const size_t added = r == 0 ? 0 : 14;
    EXPECT_EQ(std::strlen(line.data()), prefix.size() + added) << room;
    std::memcpy(line.data(), prefix.data(), prefix.size());
    line[prefix.size()] = '\0';
    const int32_t o = NumberSpeller_Ordinal_Cfr(line.data(), "215", nullptr, 0, nullptr, 0, 3);
    if (o == 0) {
      EXPECT_EQ(std::strlen(line.data()), prefix.size()) << room;
    }
    EXPECT_LE(std::strlen(line.data()), static_cast<size_t>(kMaxWordLine));
  }
  // A run of 2,000 digits does not fit: refused, line untouched.
  std::string digits(2000, '7');
  char line[kWordLineBytes] = "";
  EXPECT_EQ(NumberSpeller_Cardinal_Cfr(line, digits.c_str(), 0, nullptr, 0, nullptr), 0);
  EXPECT_STREQ(line, "");
  // 500 digits fit (six bytes a digit name at most).
  std::string five(500, '1');
  EXPECT_EQ(NumberSpeller_Cardinal_Cfr(line, five.c_str(), 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(std::strlen(line), 500u * 4u);
}

TEST(NumberSpellerCfr, SharedSlotsAnswerInFrench) {
  char line[kWordLineBytes] = "";
  WordAttr attr{};
  ASSERT_EQ(NumberSpeller_Cardinal(line, "91", 0, &attr, 0, 0), 1);
  EXPECT_EQ(Words(line), "quatre vingt onze");
}

struct SplitResult {
  int32_t consumed;
  int32_t count;
  std::vector<std::string> groups;
  char separator;
  char joiner;
  std::string joinerWord;
  int32_t joinerSeen;
};

SplitResult Split(const char* text, int32_t type, int32_t limit = 4) {
  static char groups[4][kWordLineBytes];
  std::memset(groups, 'z', sizeof groups);
  SplitResult r{};
  char word[8] = "";
  r.consumed = NumberGroups_Split_Cfr(text, groups, limit, type, &r.separator, &r.count, &r.joiner, word, sizeof word,
                                      &r.joinerSeen);
  for (int32_t g = 0; g < r.count; ++g) r.groups.emplace_back(groups[g]);
  for (int32_t g = r.count; g < limit; ++g) EXPECT_EQ(groups[g][0], '\0') << text << " slot " << g;
  r.joinerWord = word;
  return r;
}

TEST(NumberSpellerCfr, GroupSplitter) {
  {
    // A range with a hyphen in a rule's output: two groups joined by "à".
    const SplitResult r = Split("10-12 ans", kTokenRuleOutput);
    EXPECT_EQ(r.consumed, 5);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.groups[0], "10");
    EXPECT_EQ(r.groups[1], "12");
    EXPECT_EQ(r.separator, '-');
    EXPECT_EQ(r.joinerWord, "\xe0");
    EXPECT_EQ(r.joinerSeen, 1);
  }
  {
    // Blank and '.' thousands separators and the decimal comma stay inside.
    const SplitResult r = Split("1 000,5 \xe0 2.000 $", kTokenMoney);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.groups[0], "1 000,5");
    EXPECT_EQ(r.groups[1], "2.000");
    EXPECT_EQ(r.joinerWord, "\xe0");
    EXPECT_EQ(r.consumed, 15);
  }
  {
    // ".." is stepped over with no joiner; roman letters are group bytes.
    const SplitResult r = Split("XIV..XX", kTokenCardinal);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.groups[0], "XIV");
    EXPECT_EQ(r.groups[1], "XX");
    EXPECT_EQ(r.joinerSeen, 0);
  }
  {
    // Outside the separator types a blank ends the expression.
    const SplitResult r = Split("12 345", kTokenCardinal);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.groups[0], "12");
    EXPECT_EQ(r.consumed, 2);
  }
  {
    // Telephone brackets end groups; a leading dash is a range start.
    const SplitResult t = Split("(514) 555-1234", kTokenTelephone);
    EXPECT_EQ(t.count, 0);
    const SplitResult u = Split("514) 555-1234", kTokenTelephone);
    ASSERT_EQ(u.count, 3);
    EXPECT_EQ(u.groups[1], "555");
    const SplitResult d = Split("-5", kTokenCardinal);
    EXPECT_EQ(d.joiner, '-');
    ASSERT_EQ(d.count, 1);
    EXPECT_EQ(d.groups[0], "5");
  }
  {
    // The group limit stops the split; scores take ':'.
    const SplitResult r = Split("1-2-3", kTokenCardinal, 2);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.consumed, 3);
    const SplitResult s = Split("3:2", kTokenScore, 2);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.separator, ':');
  }
  EXPECT_EQ(Split("abc", kTokenCardinal).consumed, -1);
  EXPECT_EQ(Split("", kTokenCardinal).consumed, -1);
}

TEST(NumberSpellerCfr, GroupedThousandsValidator) {
  struct Case {
    const char* text;
    int32_t valid;
  };
  const Case cases[] = {
      {"1", 1},        {"123", 1},       {"1 234", 1},      {"12.345.678", 1}, {"1 234,56", 1}, {"0,5", 1},
      {"0.123", 1},    {"", 0},          {" 123", 0},       {".123", 0},       {"1234", 0},     {"1 23", 0},
      {"1  234", 0},   {"1 234 ", 0},    {"012", 0},        {"1,", 0},         {"1,2,3", 0},    {"1,2 3", 0},
      {"1a", 0},       {",5", 0},        {"1 2345", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Number_IsGroupedThousands_Cfr(c.text, 0, 0), c.valid) << '"' << c.text << '"';
  EXPECT_EQ(Number_IsGroupedThousands_Cfr(nullptr, 0, 0), 0);
}

TEST(NumberSpellerCfr, RomanValues) {
  struct Case {
    const char* letters;
    int32_t value;
  };
  const Case cases[] = {
      {"I", 1},     {"IV", 4},       {"IX", 9},     {"XIV", 14},    {"XL", 40},   {"XC", 90},   {"CD", 400},
      {"CM", 900},  {"MMXXI", 2021}, {"MMMCMXCIX", 3999},           {"MMMM", 0},  {"IIII", 0},  {"IL", 0},
      {"VX", 0},    {"IC", 0},       {"XM", 0},     {"VV", 0},      {"", 0},      {"ABC", 0},   {"xiv", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Roman_Value_Cfr(c.letters, static_cast<int32_t>(std::strlen(c.letters))), c.value) << c.letters;
  EXPECT_EQ(Roman_Value_Cfr(nullptr, 3), 0);
  // Only the given length is read.
  EXPECT_EQ(Roman_Value_Cfr("XIVe", 3), 14);
}

}  // namespace
