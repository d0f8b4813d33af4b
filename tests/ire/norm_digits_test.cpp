// Digit groups, ordinals, roman numerals, code words and telephone numbers:
// one table of texts through the normaliser's run (the words of the tokens
// joined by blanks, and the class of the last token), the refusals that
// leave a text to the rules after them, rows whose reading depends on the
// second dictionary, and the small layout and value tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/digit_groups.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/roman_reading.h"
#include "support/tagger_fixture.h"

namespace {

// An empty table gives an empty string, so the rows that expect no token can compare against "".
std::string Words(const NormFixture& f) {
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (i > 0) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// Gives -1 for an empty table, so a row that expects a class fails on a missing token instead of
// reading the token before the first.
int32_t LastClass(const NormFixture& f) { return f.Count() > 0 ? f.Token(f.Count() - 1).tokenClass : -1; }

// The class is checked for the last token alone. In "5 thousand people" that is the token
// "people", so the row expects kTokenWord although a number comes before it.
struct RunRow {
  const char* text;
  const char* words;
  int32_t lastClass;
};

// Each row gets a fixture of its own, so no token of one text can act as context for the next.
// That matters here, since many readings depend on the words already in the table. The run's
// return value is not checked.
void ExpectRuns(const std::vector<RunRow>& rows) {
  for (const RunRow& r : rows) {
    NormFixture f;
    TextNormaliser_Run(r.text, f.context, 0);
    EXPECT_EQ(Words(f), r.words) << r.text;
    EXPECT_EQ(LastClass(f), r.lastClass) << r.text;
  }
}

// The class alone does not say how a text was read: "3-2" and "at -5" both end in kNumber. The
// words column has to tell such readings apart.
constexpr int32_t kNumber = kTokenRuleOutput;
constexpr int32_t kDigits = kTokenDigitsOrCharacters;

// ---- The normaliser's run ----------------------------------------------------------

TEST(DigitRun, OrdinalsReadTheirNumberWhenTheSuffixAgrees) {
  // The class column shows which rule won. DigitGroup_ReadCode gives the same words for "123rd"
  // but adds them as kTokenCode, so kTokenOrdinal here pins the order of the two rules. Words
  // alone would let a swap of the rules pass.
  ExpectRuns({
      {"21st", "twentyfirst", kTokenOrdinal},
      {"101st", "one hundred first", kTokenOrdinal},  // the speller's ordinal says no "and"
      {"11th", "eleventh", kTokenOrdinal},
      {"1,000th", "one thousandth", kTokenOrdinal},
      {"the 3rd", "the third", kTokenOrdinal},
      // The code-word rule comes after the ordinal rule, which takes 123rd.
      {"123rd", "one hundred and twentythird", kTokenOrdinal},
      // The dash after a suffix ends the match: two ordinals.
      {"21st-22nd", "twentyfirst twentysecond", kTokenOrdinal},
      {"5-10th", "fifth to tenth", kTokenOrdinal},
  });
}

// The order of the two numbers decides how a dash is read: "5-10" rises and becomes a range with
// "to", while "10-5" falls and keeps a spoken "dash". In dotted groups a leading zero is kept, so
// "02" gives "zero two". "five-year" holds no blank, so number and word share one token there.
TEST(DigitRun, NumbersRangesScalesAndShapes) {
  ExpectRuns({
      {"12,000", "twelve thousand", kNumber},
      {"3.5", "three point five", kNumber},
      {"5-10", "five to ten", kNumber},
      {"10-5", "ten dash five", kNumber},
      {"5 million", "five million", kNumber},
      {"5mn", "five million", kNumber},
      {"5bn", "five billion", kNumber},
      {"5 thousand people", "five thousand people", kTokenWord},
      {"at -5", "at minus five", kNumber},
      {"1.2.3", "one dot two dot three", kNumber},
      {"1.02.3", "one dot zero two dot three", kNumber},
      {"5-year", "five-year", kNumber},
      {"7-Eleven", "seven Eleven", kTokenCode},
      {"7-Eleven.", "seven Eleven", kTokenCode},
  });
}

// Rows with the same digits come in pairs to show that the token before them decides. 747 is
// spelled digit by digit after "Boeing" but read as a quantity after "flight", and "2.0" changes
// between "point" and "dot". A change to a context word list should show up in one half of a pair.
TEST(DigitRun, TheWordsAroundANumberChooseItsReading) {
  ExpectRuns({
      {"Boeing 747", "Boeing seven four seven", kDigits},
      {"flight 747", "flight seven hundred and fortyseven", kNumber},
      {"Web 2.0", "Web two point zero", kNumber},
      {"version 2.0", "version two dot zero", kDigits},
      {"they won 3-2", "they won three to two", kTokenScore},
      // Without a score word the pair falls, so it is a code.
      {"3-2", "three dash two", kNumber},
      {"1234-5678-9012-3456",
       "one two three four dash five six seven eight dash nine zero one two dash three four five six",
       kTokenDigitGroup},
  });
}

// Blanks, dashes and brackets between the groups are silent, a leading '+' is spoken as "plus",
// and both "ext" and "x" become "extension". "555 12" appears twice: five digits fit no layout, so
// they are a telephone number after "call" and two plain numbers without it.
TEST(DigitRun, TelephoneNumbersAreReadDigitByDigit) {
  ExpectRuns({
      {"555-1234", "five five five one two three four", kTokenTelephone},
      {"555 1234", "five five five one two three four", kTokenTelephone},
      {"02 1234 5678", "zero two one two three four five six seven eight", kTokenTelephone},
      {"+44 20 7946 0958", "plus four four two zero seven nine four six zero nine five eight", kTokenTelephone},
      {"(555) 123-4567", "five five five one two three four five six seven", kTokenTelephone},
      {"555 123 4567 ext 12", "five five five one two three four five six seven extension one two",
       kTokenTelephone},
      {"555-123-4567 x 12", "five five five one two three four five six seven extension one two",
       kTokenTelephone},
      {"call 555 12", "call five five five one two", kTokenTelephone},
      {"call +441234567890", "call plus four four one two three four five six seven eight nine zero",
       kTokenTelephone},
      // The layout 3-2-4 is a telephone layout before it is a code.
      {"123-45-6789", "one two three four five six seven eight nine", kTokenTelephone},
      // Not a telephone layout: the groups are numbers.
      {"555 12", "five hundred and fiftyfive twelve", kNumber},
  });
}

// The class tells whether a numeral was converted: kTokenWordRule when it was, kTokenWord when the
// letters were left as they stand. A name before the numeral gives an ordinal with "the", as in
// "Henry II", while "chapter" and "Terminal" give a plain number.
TEST(DigitRun, RomanNumeralsReadByTheirNeighbours) {
  ExpectRuns({
      {"chapter XIV", "chapter fourteen", kTokenWordRule},
      {"VII", "seven", kTokenWordRule},
      {"VIII", "eight", kTokenWordRule},
      {"chapter IV's", "chapter four's", kTokenWordRule},
      {"Terminal II", "Terminal two", kTokenWordRule},
      {"Henry II", "Henry the second", kTokenWordRule},
      {"the V", "the five", kTokenWordRule},
      // No numeral: a letter, a word, or a numeral before "class".
      {"IV", "IV", kTokenWord},
      {"I", "I", kTokenWord},
      {"the X", "the X", kTokenWord},
      {"Malcolm X", "Malcolm X", kTokenWord},
      {"IIIs class", "IIIs class", kTokenWord},
      {"chapter CX", "chapter CX", kTokenWord},
  });
}

// ---- Refusals --------------------------------------------------------------------------

struct RuleRow {
  // The text starts at the byte where the rule is asked, and it may run on past the match: "13th
  // street" expects 4, the length of "13th".
  const char* text;
  int32_t result;  // bytes consumed, or -1
};

// Calls one rule directly, outside the dispatcher, so no earlier rule can take the text first. The
// words in before become tokens and play the part of text already read. The offset of 10 is just a
// position for the new tokens, because the rule reads from the start of r.text.
void ExpectRule(NormRule rule, const std::vector<std::string>& before, const std::vector<RuleRow>& rows) {
  for (const RuleRow& r : rows) {
    NormFixture f;
    for (size_t i = 0; i < before.size(); ++i) {
      NormTokens_AddOne(f.context, before[i].c_str(), 0, 1, kTokenWord);
    }
    // Counted after the context words are in the table, so that the check below sees only what the
    // rule itself added. A refusing rule must leave the table as it was, or the next rule would
    // add its reading behind stray tokens.
    const int32_t count = f.Count();
    PatternMatch match;
    EXPECT_EQ(rule(f.context, &match, r.text, 10), r.result) << r.text;
    if (r.result < 0) {
      EXPECT_EQ(f.Count(), count) << r.text;  // nothing added
    }
  }
}

TEST(DigitRules, TheOrdinalRuleRefusesSuffixesThatDoNotAgree) {
  // The suffix has to fit the last digit, except that 11, 12 and 13 take "th": so 22 needs "nd",
  // while "11st" and "12nd" fail. A suffix without digits fails too, and so does "1,00th", whose
  // comma is followed by two digits instead of three.
  ExpectRule(NormRule_Ordinal, {}, {
                                       {"22th", -1},
                                       {"11st", -1},
                                       {"3th", -1},
                                       {"12nd", -1},
                                       {"st", -1},
                                       {"1,00th", -1},
                                       {"22nd", 4},
                                       {"13th street", 4},
                                   });
}

TEST(DigitRules, TheTelephoneRuleRefusesNumbersWithoutALayoutOrContext) {
  // Without a context word the group lengths must form a layout. 3-4 passes as "555-1234", but
  // 3-4-3 does not. An extension is accepted after 3-3-4 and refused after 3-4. The result covers
  // the extension as well: "555 123 4567 x 12" is 12 bytes of number, 3 for " x " and 2 digits, 17
  // in all.
  ExpectRule(NormRule_PhoneNumber, {}, {
                                           {"555 12", -1},
                                           {"123 4567 890", -1},
                                           {"5-10", -1},
                                           {"+441234567890", -1},  // a long '+' number needs context
                                           {"12 34+5", -1},
                                           {"123.4567", -1},  // a decimal
                                           {"021.555.0199", 12},
                                           {"555-1234", 8},
                                           {"555 123 4567 x 12", 17},
                                           {"555 1234 x 12", -1},
                                       });
  // After "call" several texts refused above are taken whole. "+441234567890" gives 13, the '+'
  // and twelve digits, and "123.4567" is no longer held to be a decimal. The length limit for a
  // long '+' number stays in force even so.
  ExpectRule(NormRule_PhoneNumber, {"call"}, {
                                                 {"+441234567890", 13},
                                                 {"+44123456789", -1},  // eleven digits: too short even here
                                                 {"555 12", 6},
                                                 {"123.4567", 8},
                                             });
  // With two words before the number, the last of them being "to", the five digits are still
  // taken: 6 bytes with the blank.
  ExpectRule(NormRule_PhoneNumber, {"dial", "to"}, {{"555 12", 6}});
}

TEST(DigitRules, DigitGroupsRefuseADashAfterANumberToken) {
  // After a number, time or score token the dash cannot be a sign, so the rule must refuse it with
  // -1 and leave the table alone. Reading it would turn the second half of such a pair into "minus
  // five".
  for (const int32_t cls : {kTokenNumberOrDate, kTokenTimeOrDuration, kTokenScore}) {
    NormFixture f;
    NormTokens_AddOne(f.context, "five", 0, 10, cls);
    PatternMatch match;
    EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "-5", 10), -1) << cls;
    EXPECT_EQ(f.Count(), 1);
  }
  // After a symbol word the same text is accepted and the dash is spoken as "minus". The result 2
  // covers the dash and the digit. The last call has no digit to start from and gets -1, which
  // lets other rules try.
  NormFixture f;
  NormTokens_AddOne(f.context, "minus", 0, 10, kTokenSymbolWord);
  PatternMatch match;
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "-5", 10), 2);
  EXPECT_EQ(Words(f), "minus minus five");
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "x", 12), -1);
}

// The tokens "P.O." and "Box" in front make the rule spell the number, and the class is kDigits
// where a quantity would carry kNumber. The rule is called directly here, so the context must be
// put into the table by hand.
TEST(DigitRules, BoxNumbersAreReadDigitByDigit) {
  NormFixture f;
  NormTokens_AddOne(f.context, "P.O.", 0, 4, kTokenExpansion);
  NormTokens_AddOne(f.context, "Box", 5, 8, kTokenWord);
  PatternMatch match;
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "1234", 9), 4);
  EXPECT_EQ(Words(f), "P.O. Box one two three four");
  EXPECT_EQ(LastClass(f), kDigits);
}

TEST(DigitRules, ADashAfterAFractionMakesARange) {
  // The result 2 covers the dash and the digit only. The word " cups" is looked at to decide
  // between range and no range, but stays in the text for the rules that follow.
  NormFixture f;
  NormTokens_AddOne(f.context, "half", 0, 10, kTokenFraction);
  PatternMatch match;
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "-3 cups", 10), 2);
  EXPECT_EQ(Words(f), "half to three");
  // Before a capitalised word it is no range: the dash is dropped.
  NormFixture g;
  NormTokens_AddOne(g.context, "half", 0, 10, kTokenFraction);
  EXPECT_EQ(NormRule_DigitGroups(g.context, &match, "-3 Cups", 10), 2);
  EXPECT_EQ(Words(g), "half three");
  // Asks the helper directly on f, where the earlier call has put "three" behind "half". The
  // following word is the lower-case " cups" that allowed a range before, so the 0 can only come
  // from the changed last token.
  char word[kWordKeyBytes];
  char separator = '\0';
  // The last token is now a number, no fraction.
  EXPECT_EQ(DigitGroup_IsRangeAfterFraction(word, sizeof word, &separator, "-3", f.context, " cups"), 0);
}

TEST(DigitRules, DashedCodesOfFixedLayoutsReadEveryDigitWithDash) {
  // The accepted lengths are 2-7, 3-2-4 and 4-4-4 with a last group that may be shorter than four.
  // Blanks between groups are spoken as "dash" too. In a full run "123-45-6789" goes to the
  // telephone rule first; calling this rule directly is what makes its code reading visible.
  struct Row {
    const char* text;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      {"12-3456789 left", 10, "one two dash three four five six seven eight nine"},
      {"123-45-6789", 11, "one two three dash four five dash six seven eight nine"},
      {"123 45 6789.", 11, "one two three dash four five dash six seven eight nine"},
      {"1234-5678-9012-345", 18,
       "one two three four dash five six seven eight dash nine zero one two dash three four five"},
  };
  // The result counts the code with its separators and nothing after it: "12-3456789 left" gives 2
  // + 1 + 7 = 10, and the full stop after "123 45 6789" is left over.
  for (const Row& r : rows) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_DigitGroups(f.context, &match, r.text, 0), r.result) << r.text;
    EXPECT_EQ(Words(f), r.words) << r.text;
    EXPECT_EQ(LastClass(f), kTokenDigitGroup) << r.text;
  }
  // Other lengths, mixed separators or a letter after the last group: no code.
  for (const char* text : {"123-456-789", "123-45 6789", "123-45-6789x", "12-34"}) {
    // The return value is ignored on purpose of the check: the rule may still read the first group
    // as a plain number. What must not appear is kTokenDigitGroup. An empty table would pass as
    // well, since LastClass then gives -1.
    NormFixture f;
    PatternMatch match;
    NormRule_DigitGroups(f.context, &match, text, 0);
    EXPECT_NE(LastClass(f), kTokenDigitGroup) << text;
  }
}

TEST(DigitRules, DecadesAndScaleLettersAfterTheNumber) {
  // A year that ends in a full ten is read in two halves, so 1960 becomes "nineteen sixty" before
  // the ending is added. 1965 is no decade and gets the ordinary reading with "thousand". The
  // results include the suffix: "1960ers" is 4 digits and 3 letters, 7 bytes.
  struct Row {
    const char* text;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      {"1960s", 5, "nineteen sixty's"},
      {"1900s", 5, "nineteen hundred's"},
      {"90s", 3, "ninety's"},
      {"2000s", 5, "two thousand's"},
      {"1965s", 5, "one thousand nine hundred and sixtyfive's"},
      {"1960ers", 7, "nineteen sixty'ers"},
      // A scale word must end where its word does.
      {"5 m", 3, "five m"},
      {"3 t-shirts", 1, "three"},
  };
  for (const Row& r : rows) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_DigitGroups(f.context, &match, r.text, 0), r.result) << r.text;
    EXPECT_EQ(Words(f), r.words) << r.text;
  }
}

TEST(DigitRules, CodeWordsTakeTheWordAfterThem) {
  // In contrast to the NormRule functions, DigitGroup_ReadCode answers 0 for "no code here", and
  // the table then stays empty. A match takes the following word along but not the punctuation
  // after it: "123rd Street." gives 12 and leaves the full stop.
  struct Row {
    const char* text;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      {"123rd Street", 12, "one hundred and twentythird Street"},
      {"123rd Street.", 12, "one hundred and twentythird Street"},
      {"1234th", 6, "one thousand two hundred and thirtyfourth"},
      {"7-Eleven", 8, "seven Eleven"},
      {"7-Eleven, then", 8, "seven Eleven"},
      {"8-Eleven", 0, ""},
      {"123th", 0, ""},
      {"12th", 0, ""},  // two digits are an ordinal, no code
      {"0123rd", 0, ""},
  };
  for (const Row& r : rows) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(DigitGroup_ReadCode(f.context, &match, r.text, 0), r.result) << r.text;
    EXPECT_EQ(Words(f), r.words) << r.text;
    // Only rows that matched have a token to look at; for the others LastClass would be -1.
    if (r.result > 0) {
      EXPECT_EQ(LastClass(f), kTokenCode) << r.text;
    }
  }
}

TEST(DigitRules, CodedRomanNumeralsBecomeDigits) {
  // The input is two symbols of three bytes each, worth 12 and 1. Roman_ToDigits adds them up and
  // writes the sum as decimal text, "13", into the match. It returns the 6 source bytes, so
  // match.end is the offset 4 plus 6, which is 10.
  NormFixture f;
  PatternMatch match;
  // Twelve, then one: XIII.
  const char text[] = "\x8F\x9D\x6B\x8F\x9D\x60 left";
  EXPECT_EQ(Roman_ToDigits(&match, text, 4), 6);
  EXPECT_STREQ(match.text, "13");
  EXPECT_EQ(match.end, 10);
  // Given the same bytes and offset, the rule speaks the sum but still consumes the 6 source
  // bytes, not the 2 digits of "13". The plain letters "XIV" in the last check give 0, because
  // this conversion is for coded symbols.
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, text, 4), 6);
  EXPECT_EQ(Words(f), "thirteen");
  EXPECT_EQ(Roman_ToDigits(&match, "XIV", 0), 0);
}

TEST(DigitRules, AFullTableStopsTheRule) {
  // With no room left the rules must answer 0, the stop, and not -1. A refusal would let the walk
  // try other rules on a number that one of them had already recognised.
  NormFixture f;
  f.Fill(kMaxSpanTokens);
  PatternMatch match;
  EXPECT_EQ(NormRule_PhoneNumber(f.context, &match, "555-1234", 0), 0);
  EXPECT_EQ(NormRule_Ordinal(f.context, &match, "21st", 0), 0);
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "42", 0), 0);
  EXPECT_EQ(NormRule_DigitGroups(f.context, &match, "7-Eleven", 0), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
}

// ---- Names from the second dictionary -------------------------------------------------

class RomanNameTest : public TaggerFixture {
 protected:
  RomanNameTest() : TaggerFixture("kx_roman_") {}
};

TEST_F(RomanNameTest, ANumeralAfterAKnownNameIsItsOrdinal) {
  // ExpectRuns makes its own NormFixture for each row, so the dictionary these names need must
  // already be in place when it is called. "Volvo V" shows the limit: a word that is no person's
  // name does not turn the letter into a numeral.
  ExpectRuns({
      {"Patrick VIII", "Patrick the eighth", kTokenWordRule},
      {"Mary I", "Mary I", kTokenWord},  // "I" after a name needs the noun tag
      {"Brian IV's", "Brian the fourth's", kTokenWordRule},
      {"Volvo V", "Volvo V", kTokenWord},
  });
}

TEST_F(RomanNameTest, NamesBeforeALetterComeFromTheTaggerOrTheDictionary) {
  // Unlike a NormFixture context, one from TextNormaliser_Create can carry tagger state. It has to
  // be destroyed by hand, so the checks in between are EXPECT and not ASSERT: a failed one still
  // reaches the Destroy call.
  NormContext* tagged = TextNormaliser_Create();
  ASSERT_NE(tagged, nullptr);
  EXPECT_EQ(Roman_IsNameBefore(tagged, "Patrick"), 1);
  EXPECT_EQ(Roman_IsNameBefore(tagged, "table"), 0);
  EXPECT_EQ(Roman_IsNameBefore(tagged, "?"), 0);  // nothing left to tag
  TextNormaliser_Destroy(tagged);
  NormFixture f;  // without tagger state no word is a name
  EXPECT_EQ(Roman_IsNameBefore(f.context, "Patrick"), 0);
}

TEST(RomanItems, KnownDottedItemsAndTheWorldWars) {
  // The first items are known without any context. "I." and "II." count only after the tokens
  // "World" and "war", which are added half-way through so that "II." can be seen to change from 0
  // to 1. "III." and "V." stay unknown even then.
  NormFixture f;
  for (const char* item : {"F.", "L.", "M.", "S."}) EXPECT_EQ(Roman_IsKnownDottedItem(item, f.context), 1) << item;
  EXPECT_EQ(Roman_IsKnownDottedItem("II.", f.context), 0);
  NormTokens_AddOne(f.context, "World", 0, 5, kTokenWord);
  NormTokens_AddOne(f.context, "war", 6, 9, kTokenWord);
  EXPECT_EQ(Roman_IsKnownDottedItem("II.", f.context), 1);
  EXPECT_EQ(Roman_IsKnownDottedItem("I.", f.context), 1);
  EXPECT_EQ(Roman_IsKnownDottedItem("III.", f.context), 0);
  EXPECT_EQ(Roman_IsKnownDottedItem("V.", f.context), 0);
}

// ---- Small tables -------------------------------------------------------------------------

TEST(RomanValues, StandardFormsOnly) {
  // A value of 0 means "no numeral", so there is no separate error result. MCMXCIV adds up as 1000
  // + 900 + 90 + 4 = 1994. IC is refused although it could be taken for 99, and since MMMM is
  // refused, 3999 is the largest value.
  const std::pair<const char*, int32_t> rows[] = {
      {"XIV", 14}, {"MCMXCIV", 1994}, {"MMMCMXCIX", 3999}, {"IX", 9},  {"XL", 40},   {"I", 1},
      {"IIII", 0}, {"IC", 0},         {"VV", 0},           {"MMMM", 0}, {"IIX", 0}, {"VX", 0},
      {"XIIII", 0}, {"IXI", 0},       {"xiv", 0},          {"", 0},     {"XIVB", 0},
  };
  for (const auto& [text, value] : rows) {
    EXPECT_EQ(Roman_Value(text, static_cast<int32_t>(std::strlen(text))), value) << text;
  }
  // The length is an argument of its own and the text need not end there: with 3 letters "XIVB" is
  // XIV, while the table above passes all 4 and gets 0. The Checked variant accepts a null text
  // and gives 0.
  EXPECT_EQ(Roman_Value("XIVB", 3), 14);  // only the first n letters
  EXPECT_EQ(Roman_ValueChecked(nullptr, 3), 0);
  EXPECT_EQ(Roman_IsNumeral("MCM"), 1);
  EXPECT_EQ(Roman_IsNumeral("mcm"), 0);
  EXPECT_EQ(Roman_IsNumeral(""), 0);
}

// Group slots from a list of texts.
struct Groups {
  // Zeroed, so slots past count hold empty strings. A list may have at most kMaxPhoneGroups texts,
  // and each must fit into kWordLineBytes with its NUL.
  char slots[kMaxPhoneGroups][kWordLineBytes] = {};
  int32_t count = 0;
  explicit Groups(std::initializer_list<const char*> texts) {
    for (const char* t : texts) std::strcpy(slots[count++], t);
  }
};

TEST(GroupLayouts, TelephoneLayoutsByGroupLengths) {
  struct Row {
    // An extension word takes a slot like any group of digits: with "ext" as the fourth of five
    // the layout passes, with "12" in its place it fails. A leading zero matters too: 021 5550199
    // is accepted and 123 5550199 is not.
    Groups groups;
    // Set to 1 when a '+' stood before the first group, which is why only the rows whose number
    // begins with '+' set it.
    int32_t leading;
    const char* number;
    int32_t result;
  };
  const Row rows[] = {
      {Groups{"555", "1234"}, 0, "555 1234", 1},
      {Groups{"123", "4567", "890"}, 0, "", 0},
      {Groups{"02", "1234", "5678"}, 0, "", 1},
      {Groups{"021", "5550199"}, 0, "", 1},
      {Groups{"123", "5550199"}, 0, "", 0},
      {Groups{"44", "20", "7946", "0958"}, 1, "+44", 1},
      {Groups{"44", "20", "1234567"}, 1, "+44", 1},
      {Groups{"20", "1234567"}, 0, "20", 0},
      {Groups{"1", "800", "555", "1234"}, 0, "", 1},
      {Groups{"555", "123", "4567", "ext", "12"}, 0, "", 1},
      {Groups{"555", "123", "4567", "12", "12"}, 0, "", 0},
      {Groups{"12", "0", "12", "34", "56", "78"}, 0, "", 1},
      {Groups{"1", "2", "3", "4", "5", "6", "7", "8"}, 0, "", 0},
      {Groups{"5", "10"}, 0, "", 0},
      {Groups{"441234567890"}, 1, "+441234567890", 0},
  };
  for (const Row& r : rows) {
    // The fourth argument tells whether a context word came before; 0 makes the layout decide
    // alone. The message prints the first group and the count, enough to find the row.
    EXPECT_EQ(Phone_IsGroupPattern(r.groups.count, r.groups.slots, r.leading, 0, r.number), r.result)
        << r.groups.slots[0] << " / " << r.groups.count;
  }
  const Groups two{"5", "10"};
  EXPECT_EQ(Phone_IsGroupPattern(two.count, two.slots, 0, 1, ""), 1);  // in context any layout
  EXPECT_EQ(Phone_IsGroupPattern(9, two.slots, 0, 1, ""), 0);          // never more than eight
}

TEST(GroupLayouts, CodeLayoutsNeedADashOrBlank) {
  // The result is the number of groups in the matched layout, 0 when none fits. The same three
  // groups match with '-' or ' ' but not with '/'. For 4-4-4 a last group of one digit is enough,
  // while 3-7 fails where 2-7 passes.
  const Groups ssn{"123", "45", "6789"};
  EXPECT_EQ(DigitGroup_MatchLengths(ssn.count, ssn.slots, '-'), 3);
  EXPECT_EQ(DigitGroup_MatchLengths(ssn.count, ssn.slots, ' '), 3);
  EXPECT_EQ(DigitGroup_MatchLengths(ssn.count, ssn.slots, '/'), 0);
  const Groups card{"1234", "5678", "9012", "3"};
  EXPECT_EQ(DigitGroup_MatchLengths(card.count, card.slots, '-'), 4);
  const Groups pair{"12", "3456789"};
  EXPECT_EQ(DigitGroup_MatchLengths(pair.count, pair.slots, '-'), 2);
  const Groups other{"123", "3456789"};
  EXPECT_EQ(DigitGroup_MatchLengths(other.count, other.slots, '-'), 0);
}

TEST(GroupWords, ContextExtensionAndDigitNames) {
  EXPECT_EQ(Phone_NextWordInList("  Phone."), 1);
  // The literal is split because a hex escape takes every hex digit after it, and the 'f' and 'a'
  // of "fax" would be read as part of \x8F. The control pair itself is skipped before the word is
  // compared.
  EXPECT_EQ(Phone_NextWordInList("\x9D\x8F" "fax"), 1);
  EXPECT_EQ(Phone_NextWordInList("phones"), 0);
  EXPECT_EQ(Phone_NextWordInList(""), 0);

  // Both calls return 1, yet the line holds "extension " once: "EXT." adds it and "next" adds
  // nothing. So the result does not tell whether a word was written.
  char line[kWordLineBytes] = "";
  EXPECT_EQ(Phone_AppendExtensionWord("EXT.", line), 1);
  EXPECT_EQ(Phone_AppendExtensionWord("next", line), 1);
  EXPECT_STREQ(line, "extension ");
  // Leaves three characters below kMaxWordLine, too few for the ten of "extension ". The line must
  // come back unchanged, not cut off in the middle of the word.
  std::string full(kMaxWordLine - 3, 'a');
  std::strcpy(line, full.c_str());
  EXPECT_EQ(Phone_AppendExtensionWord("x", line), 1);  // no room: nothing written
  EXPECT_EQ(std::string(line), full);

  char word[kWordKeyBytes];
  // The span counts every byte matched after the digit, here the dash and six letters, 7, and one
  // more with a blank in front. The final full stop is not part of it. The copied word keeps the
  // case of the text.
  int32_t span = 0;
  EXPECT_EQ(DigitGroup_MatchDigitName("7", word, sizeof word, &span, "-ELEVEN."), 1);
  EXPECT_STREQ(word, "-ELEVEN");
  EXPECT_EQ(span, 7);
  EXPECT_EQ(DigitGroup_MatchDigitName("7", word, sizeof word, &span, " -eleven"), 1);
  EXPECT_EQ(span, 8);
  EXPECT_EQ(DigitGroup_MatchDigitName("8", word, sizeof word, &span, "-Eleven"), 0);
  EXPECT_EQ(DigitGroup_MatchDigitName("77", word, sizeof word, &span, "-Eleven"), 0);

  EXPECT_EQ(NormStr_IsShortNumber("1234"), 1);
  EXPECT_EQ(NormStr_IsShortNumber("12345"), 0);
  EXPECT_EQ(NormStr_IsShortNumber("12a"), 0);
  EXPECT_DOUBLE_EQ(Number_ParseDouble("1,234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(Number_ParseDouble("-0.25"), -0.25);
}

TEST(GroupWords, VersionsAfterATokenOtherThanWeb) {
  // Three things have to hold: a token comes before, that token is not "Web" in any case as "WEB"
  // shows, and the text is one number followed by ".0" and nothing else.
  NormFixture f;
  EXPECT_EQ(DigitGroup_IsVersionDotZero(f.context, "2.0"), 0);  // no token
  NormTokens_AddOne(f.context, "version", 0, 7, kTokenWord);
  EXPECT_EQ(DigitGroup_IsVersionDotZero(f.context, "2.0"), 1);
  EXPECT_EQ(DigitGroup_IsVersionDotZero(f.context, "10.0"), 1);
  EXPECT_EQ(DigitGroup_IsVersionDotZero(f.context, "2.0.0"), 0);
  EXPECT_EQ(DigitGroup_IsVersionDotZero(f.context, "2.5"), 0);
  NormFixture g;
  NormTokens_AddOne(g.context, "WEB", 0, 3, kTokenWord);
  EXPECT_EQ(DigitGroup_IsVersionDotZero(g.context, "2.0"), 0);
}

TEST(GroupWords, CodeWordNumbers) {
  // All the calls share this line and the successful ones append to it, so their order fixes the
  // final text. "R2D2" gives its digits 2 and 2 as one number, "twentytwo". The refused calls must
  // write nothing, which the last check proves by finding just three readings.
  char line[kWordLineBytes] = "";
  EXPECT_EQ(CodeWord_ReadNumber(line, "R2D2"), 1);
  EXPECT_EQ(CodeWord_ReadNumber(line, "1.5"), -1);
  EXPECT_EQ(CodeWord_ReadNumber(line, "abc"), -1);
  EXPECT_EQ(CodeWord_ReadOrdinal(line, "12th"), 1);
  EXPECT_EQ(CodeWord_ReadOrdinal(line, "12"), -1);
  EXPECT_EQ(CodeWord_ReadOrdinal(line, "12345th"), -1);
  EXPECT_EQ(NumberWords_HundredthOrdinal(line, "100"), 1);
  EXPECT_EQ(NumberWords_HundredthOrdinal(line, "1000"), -1);
  NormFixture f;
  NormTokens_Add(f.context, line, 0, 1, kTokenCode);
  EXPECT_EQ(Words(f), "twentytwo twelfth one hundredth");
}

}  // namespace
