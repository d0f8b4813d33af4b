// Money, measures, fractions and dimensions read through the normaliser's
// run: one table of texts and the words, classes and bytes they give, with
// the refusals beside the readings; then the helpers whose choices the
// table cannot reach on its own (absent currencies, plurals, unit
// exceptions, operator words).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "ire/norm_fixture.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/fraction_helpers.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/money_helpers.h"
#include "normalise_en/money_rules.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/unit_lists.h"
#include "support/tagger_fixture.h"

namespace {

using Ints = std::vector<int32_t>;

// ---- A build whose chain holds only these four recognisers -------------------------
// The build's own sentence end, punctuation and word rules stay, so that the
// words around a quantity are read as the engine reads them, while the
// other recognisers (numbers, dates, digit groups, abbreviations) cannot
// take a quantity's text first.
constexpr NormRule kQuantityChain[] = {NormRule_Money, NormRule_Measure, NormRule_Fraction, NormRule_Dimension};

// Starts from a copy of the build's slots, so whatever is not replaced here behaves as in the
// engine. The url slot is cleared as well, since it is not part of the chain. The chain pointer
// stays valid after the return because kQuantityChain has static storage.
NormDispatchSlots QuantitySlots() {
  NormDispatchSlots slots = NormDispatch_BuildSlots;
  slots.url = nullptr;
  slots.chain = kQuantityChain;
  // The count is taken from the array's size, so a recogniser added to kQuantityChain is picked up
  // without touching this line.
  slots.chainCount = static_cast<int32_t>(sizeof kQuantityChain / sizeof kQuantityChain[0]);
  return slots;
}

// The slots are handed over by address and live on this stack frame, so they last just as long as
// the run. The tokens stay in the fixture's context, where Words, WordsOfClass and the checks read
// them.
void RunQuantities(NormFixture& f, const char* text) {
  const NormDispatchSlots slots = QuantitySlots();
  TextNormaliser_RunWith(text, f.context, 0, &slots);
}

// The tokens' words joined by blanks.
std::string Words(const NormFixture& f, int32_t from = 0) {
  std::string out;
  for (int32_t i = from; i < f.Count(); ++i) {
    // The blank goes before each word except the first, so the result has no blank at either end
    // and compares directly with a table's text.
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// The words of the tokens of one class.
std::string WordsOfClass(const NormFixture& f, int32_t tokenClass) {
  // Returns an empty string when no token has the class, which the refusal tests use as their
  // proof that a rule took nothing. Words of one class are joined even when tokens of other
  // classes stand between them.
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (f.Token(i).tokenClass != tokenClass) continue;
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// One row of a reading table: the input, the whole run it must give and the class its quantity
// tokens must carry. Bytes above 0x7F are single-byte characters, so the texts are not UTF-8.
struct ReadingCase {
  const char* text;
  const char* words;   // every token of the run, joined by blanks
  int32_t tokenClass;  // the class of the quantity's tokens; 0: none of the four classes
};

// These are the classes of the four recognisers in kQuantityChain. A recogniser added there with a
// class of its own must be added here too, or ExpectReading will pass over its tokens.
bool IsQuantityClass(int32_t c) {
  return c == kTokenMoney || c == kTokenMeasure || c == kTokenFraction || c == kTokenDimension;
}

// Checks a row in two ways: the joined words of the run, then the classes. Plain words around the
// quantity may have any other class, so "It costs $5.50." passes with "It" and "costs" outside
// kTokenMoney.
void ExpectReading(const ReadingCase& c) {
  NormFixture f;
  RunQuantities(f, c.text);
  EXPECT_EQ(Words(f), c.words) << c.text;
  int32_t quantityClass = 0;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (IsQuantityClass(f.Token(i).tokenClass)) {
      // Keeps the class of the first quantity token. Later tokens are compared with the expected
      // class one by one, so a run that mixes two of the four classes fails at the token that
      // differs.
      if (quantityClass == 0) quantityClass = f.Token(i).tokenClass;
      EXPECT_EQ(f.Token(i).tokenClass, c.tokenClass) << c.text << " token " << i;
    }
  }
  // Catches a row whose quantity was not recognised at all: the check inside the loop never ran
  // then, and quantityClass is still 0.
  EXPECT_EQ(quantityClass, c.tokenClass) << c.text;
}

// ---- Money ---------------------------------------------------------------------------

TEST(MoneyRule, AmountsReadWithTheirCurrencyAndMinorUnits) {
  // Some literals are split, as in "\xA3" "3.05", because a hex escape takes every hex digit that
  // follows it: written as one literal, the escape would run on to \xA33. The bytes are \xA3 for
  // the pound, \x80 for the euro and \xA5 for the yen. In "$0.50" and "$1.50" the major and minor
  // names are chosen separately, so "zero dollars" and "one dollar" both stand before "fifty
  // cents".
  const ReadingCase cases[] = {
      {"$5", "five dollars", kTokenMoney},
      {"$1", "one dollar", kTokenMoney},
      {"$1.50", "one dollar and fifty cents", kTokenMoney},
      {"$0.50", "zero dollars and fifty cents", kTokenMoney},
      {"$5.00", "five dollars", kTokenMoney},  // no minor part
      {"\xA3" "3.05", "three pounds and five pence", kTokenMoney},
      {"\xA3" "1.01", "one pound and one penny", kTokenMoney},
      {"\x80" "0.5", "zero euros and fifty cents", kTokenMoney},  // one minor digit is tens
      {"\xA5" "3.5", "three point five yen", kTokenMoney},       // no minor unit: the speller reads the decimals
      {"$1,200", "one thousand two hundred dollars", kTokenMoney},
      {"US$ 5", "five U.S. dollars", kTokenMoney},
      {"5\x80", "five euros", kTokenMoney},
      {"12 kr", "twelve crowns", kTokenMoney},
      {"$2.5M", "two point five million dollars", kTokenMoney},
      {"$2.5 million", "two point five million dollars", kTokenMoney},
      {"$5 AUD", "five Australian dollars", kTokenMoney},  // the code names the currency
      {"$5 dollars", "five dollars", kTokenMoney},         // the name is not said twice
      {"EUR 5.20", "five euros and twenty cents", kTokenMoney},
      {"5.20 EUR", "five euros and twenty cents", kTokenMoney},
      {"USD 5.50", "five U.S. dollars and fifty cents", kTokenMoney},
      {"GBP 3.05", "three British pounds and five pence", kTokenMoney},
      {"5 USD million", "five million U.S. dollars", kTokenMoney},
      {"JPY 7", "seven Japanese yen", kTokenMoney},
      {"$ minus 5", "minus five dollars", kTokenMoney},
      {"$3/kg", "three dollars per kilogram", kTokenMoney},
      {"$5-$10", "five dollars to ten dollars", kTokenMoney},
      {"$5 - $10", "five dollars to ten dollars", kTokenMoney},
      {"EUR 5-EUR 10", "five euros to ten euros", kTokenMoney},
      {"It costs $5.50.", "It costs five dollars and fifty cents", kTokenMoney},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// The ground for refusal differs from row to row, but the check is the same: no token of the run
// may have the money class. How the word rules read what is left is not judged here.
TEST(MoneyRule, WhatIsNoAmountOfMoneyIsLeftToTheOtherRules) {
  const ReadingCase cases[] = {
      {"eur 5", "eur", 0},             // codes are case-sensitive
      {"5 dollars", "dollars", 0},     // a name is no sign
      {"5 apples", "apples", 0},
      {"$ dollars", "dollars", 0},     // a sign without an amount
      {"XYZ 5", "XYZ", 0},             // not a listed code
      {"$05,00,0", "dollars", 0},  // malformed grouping
  };
  for (const ReadingCase& c : cases) {
    // A fresh fixture for each row, because the rules look at the tokens already in the table and
    // an earlier row's words could change the result.
    NormFixture f;
    RunQuantities(f, c.text);
    EXPECT_EQ(WordsOfClass(f, kTokenMoney), "") << c.text;
  }
}

TEST(MoneyRule, RangesJoinAmountsOfOneCurrencyOnly) {
  // The three lists run in parallel, one entry per token. Starts and ends are byte offsets into
  // the text with the end exclusive, and all words made from one amount share its span: in
  // "$5-$10" both "five" and "dollars" have 0 to 2, and "ten" and "dollars" have 3 to 6.
  struct Case {
    const char* text;
    std::vector<std::string> texts;
    Ints starts;
    Ints ends;
  };
  // In the last row the second amount begins at the dash, so its span is 2 to 6: the dash at 2,
  // the euro sign at 3 and the two digits at 4 and 5.
  const Case cases[] = {
      // The range word stands over the dash.
      {"$5-$10", {"five", "dollars", "to", "ten", "dollars"}, {0, 0, 2, 3, 3}, {2, 2, 3, 6, 6}},
      // A difference: "minus" before '='.
      {"$5-$3=$2", {"five", "dollars", "minus", "three", "dollars"}, {0, 0, 2, 3, 3}, {2, 2, 3, 5, 5}},
      // Another currency after the dash: the dash is the second amount's
      // own and is not spoken.
      {"$5-\x80" "10", {"five", "dollars", "ten", "euros"}, {0, 0, 2, 2}, {2, 2, 6, 6}},
  };
  for (const Case& c : cases) {
    NormFixture f;
    RunQuantities(f, c.text);
    // At least as many, not exactly as many: only the start of the run is compared, and in
    // "$5-$3=$2" text follows the five listed tokens. The assertion also stops the test before the
    // loop could index past the table.
    ASSERT_GE(f.Count(), static_cast<int32_t>(c.texts.size())) << c.text;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(f.Token(static_cast<int32_t>(i)).text, c.texts[i]) << c.text << " " << i;
      EXPECT_EQ(f.Token(static_cast<int32_t>(i)).start, c.starts[i]) << c.text << " " << i;
      EXPECT_EQ(f.Token(static_cast<int32_t>(i)).end, c.ends[i]) << c.text << " " << i;
      EXPECT_EQ(f.Token(static_cast<int32_t>(i)).tokenClass, kTokenMoney) << c.text << " " << i;
    }
  }
  // "$5 - €10": spaced, and the signs differ: the dash joins nothing.
  NormFixture f;
  RunQuantities(f, "$5 - \x80" "10");
  // The dash may still leave a token of another class. What matters is that neither "to" nor
  // "minus" was added as money between the two amounts.
  EXPECT_EQ(WordsOfClass(f, kTokenMoney), "five dollars ten euros");
}

TEST(MoneyRule, TheRuleReportsAFullLineOrTable) {
  // 100 tokens already: the amount cannot be added, the rule stops the span.
  NormFixture f;
  // Fills the table to its limit so that the rule recognises the amount but finds no room for its
  // words.
  f.Fill(kMaxSpanTokens);
  PatternMatch match;
  // The return value has three meanings: a positive number is the count of bytes consumed, 0 stops
  // the span and -1 refuses the text so that another rule may try it. Here "$5" is a valid amount,
  // so the answer is 0 and not -1.
  EXPECT_EQ(NormRule_Money(f.context, &match, "$5", 0), 0);
  // The count is unchanged, so a stopped rule has not added part of its words.
  EXPECT_EQ(f.Count(), kMaxSpanTokens);
  // A text that is no amount is refused, not stopped.
  EXPECT_EQ(NormRule_Money(f.context, &match, "five", 0), -1);
}

// ---- Measures ----------------------------------------------------------------------------

TEST(MeasureRule, NumbersWithUnitsReadTheUnitInItsNumber) {
  // The number decides between singular and plural by its whole value: "1 km" is singular, while
  // "1.5 km" and "1 million km" are plural although both begin with 1. The marks \x92 and \x94
  // depend on what follows: before " tall" they are feet and inches, alone they are minutes and
  // seconds. A row such as "5 km. The" ends without "The" because the run stops at the sentence
  // end.
  const ReadingCase cases[] = {
      {"5 km", "five kilometers", kTokenMeasure},
      {"1 km", "one kilometer", kTokenMeasure},
      {"1.5 km", "one point five kilometers", kTokenMeasure},
      {"0 km", "zero kilometers", kTokenMeasure},
      {"12.5kg", "twelve point five kilograms", kTokenMeasure},
      {"2 million km", "two million kilometers", kTokenMeasure},
      {"1 million km", "one million kilometers", kTokenMeasure},
      {"5 m", "five meters", kTokenMeasure},  // at the end: the unit, not million
      {"5 km/h", "five kilometers per hour", kTokenMeasure},
      {"20%", "twenty percent", kTokenMeasure},
      {"3 N", "three newtons", kTokenMeasure},
      {"5 meters", "five meters", kTokenMeasure},  // a unit named by its word
      {"5-10 km", "five to ten kilometers", kTokenMeasure},
      {"5 km-10 km", "five kilometers to ten kilometers", kTokenMeasure},
      {"5 Sq.Km.", "five square kilometers", kTokenMeasure},
      {"5 kg. of flour", "five kilograms of flour", kTokenMeasure},
      {"5 km. The", "five kilometers", kTokenMeasure},  // the '.' ends the sentence
      {"6\x92" "2\x94 tall", "six feet two inches tall", kTokenMeasure},
      {"5\x92" "10\x94", "five minutes ten seconds", kTokenMeasure},
      {"10 N. force", "ten newtons force", kTokenMeasure},
      {"a kg 10 N. Force", "a kg ten newtons", kTokenMeasure},
      {"5 in.", "five inches", kTokenMeasure},
      {"60 W. bulb", "sixty watts bulb", kTokenMeasure},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// The number's words come from the fraction rule and keep their class. The measure rule then adds
// a single token for the unit, so a reading of this kind carries two classes and cannot be checked
// with ExpectReading.
TEST(MeasureRule, AUnitAfterAFractionAddsOnlyItsWord) {
  NormFixture f;
  RunQuantities(f, "\xBD mi");
  EXPECT_EQ(Words(f), "a half mile");  // singular after a fraction
  // Two fraction tokens, "a" and "half", then the unit. The class list shows that the number was
  // not read a second time as part of the measure.
  EXPECT_EQ(f.Classes(), (Ints{kTokenFraction, kTokenFraction, kTokenMeasure}));
  NormFixture g;
  RunQuantities(g, "3/4 km");
  EXPECT_EQ(Words(g), "three quarters kilometer");
  EXPECT_EQ(g.Classes(), (Ints{kTokenFraction, kTokenFraction, kTokenMeasure}));
  // After a dimension the tagger must call the number word a numeral; a
  // run without one leaves the unit to the word rule.
  NormFixture h;
  RunQuantities(h, "3 x 4 m");
  EXPECT_EQ(h.Classes(), (Ints{kTokenDimension, kTokenDimension, kTokenDimension, kTokenWord}));
}

TEST(MeasureRule, WordsThatOnlyLookLikeUnitsAreRefused) {
  // These go to the rule directly and not through the dispatcher, so a refusal is seen as -1 and
  // cannot be hidden by another rule reading the text.
  const char* const texts[] = {
      "500 B.C.",      // the era
      "75\x92",        // no minute mark after 61
      "5 s. Main St",  // south
      "5 S. Main St",  // no unit "S" at all
      "5 W. Main",     // west
      "10 N. Smith",   // north, with no unit before it
      "5 In the box",  // the preposition
      "5m30",          // a one-letter unit before digits that are no time
      "5 apples",
      "five km",     // a spelled number without the tagger to call it a numeral
      "3 t-shirts",  // a letter opening a hyphenated word
      "2 x-rays",
  };
  for (const char* text : texts) {
    // The table must be empty here: "10 N. Smith" is refused because no unit stands before it,
    // whereas a unit word just before the number turns "N." back into newtons.
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Measure(f.context, &match, text, 0), -1) << text;
    // A refusal leaves the table as it was. The rule may have read the number before it rejected
    // the unit, and words left behind from that would stand before the next rule's own.
    EXPECT_EQ(f.Count(), 0) << text;
  }
}

// The count of consumed bytes tells who owns the full stop. "5 kg." is five bytes: before " of"
// all five are taken, before " The" only four, so the '.' is left to close the sentence.
TEST(MeasureRule, FullStopsAfterAUnitAreConsumedOnlyInsideTheSentence) {
  struct Case {
    const char* text;
    int32_t consumed;
  };
  // "5 Sq.Km." is eight bytes, and its last '.' belongs to the unit's own spelling. Before "Then"
  // the rule gives that byte back and reports 7; before "then" it keeps it and reports 8.
  const Case cases[] = {
      {"5 kg. of", 5},
      {"5 kg. The", 4},
      {"5 kg", 4},
      {"5 Sq.Km. Then", 7},  // a dotted unit gives its '.' back before a capital
      {"5 Sq.Km. then", 8},
  };
  for (const Case& c : cases) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Measure(f.context, &match, c.text, 0), c.consumed) << c.text;
  }
}

TEST(MeasureRule, TwoMeasuresJoinedByASlashReadPer) {
  // The slash read as an operator word between two measures becomes "per".
  NormFixture f;
  RunQuantities(f, "10 km/2 km");
  EXPECT_EQ(Words(f), "ten kilometers per two kilometers");

  // A '/' left as the measure's break code: the second measure joins the
  // first, and every token of the pair spans both.
  NormFixture g;
  const char* text = "10 km/2 h";
  // Builds by hand what the first measure would have left: the text is split into two tokens, both
  // spanning bytes 0 to 5 of "10 km/2 h".
  NormTokens_Add(g.context, "ten kilometers", 0, 5, kTokenMeasure);
  // The break code goes on the last token of the first measure, which is where the rule looks when
  // the second measure begins.
  g.Token(1).breakCode = 8;
  PatternMatch match;
  // The text pointer and the offset must move together: the '2' is at byte 6 of the string. The
  // rule consumes "2 h", 3 bytes, so the joined pair ends at 6 + 3 = 9, the end checked for each
  // token below.
  EXPECT_EQ(NormRule_Measure(g.context, &match, text + 6, 6), 3);
  EXPECT_EQ(Words(g), "ten kilometers per two hours");
  for (int32_t i = 0; i < g.Count(); ++i) {
    EXPECT_EQ(g.Token(i).start, 0) << i;
    EXPECT_EQ(g.Token(i).end, 9) << i;
  }
}

// Supplies the tagger that NormFixture's tests do without. The measure rule needs it to accept a
// spelled number: "five km" is refused without it and read with it.
class MeasureWithTagger : public TaggerFixture {
 protected:
  MeasureWithTagger() : TaggerFixture("kx_money_measure_") {}
};

// The spelled number is already a word token when the unit is reached, so the rule adds the unit
// alone. "five" keeps kTokenWord and just "kilometers" is a measure, unlike "5 km", where both
// words are.
TEST_F(MeasureWithTagger, ASpelledNumberGivesOnlyTheUnitWord) {
  NormContext* context = TextNormaliser_Create();
  ASSERT_NE(context, nullptr);
  // Without a tagger the run below would leave "km" unread, so the test stops here with the real
  // cause.
  ASSERT_NE(context->tagger, nullptr);
  TextNormaliser_ResetTokens(context);
  const NormDispatchSlots slots = QuantitySlots();
  TextNormaliser_RunWith("five km", context, 0, &slots);
  ASSERT_EQ(context->tokens->count, 2);
  EXPECT_STREQ(context->tokens->tokens[0].text, "five");
  EXPECT_EQ(context->tokens->tokens[0].tokenClass, kTokenWord);
  EXPECT_STREQ(context->tokens->tokens[1].text, "kilometers");
  EXPECT_EQ(context->tokens->tokens[1].tokenClass, kTokenMeasure);

  // The test tags the word aside: the table's own first token stays as it was.
  TextNormaliser_ResetTokens(context);
  NormTokens_AddOne(context, "kept", 0, 4, kTokenWord);
  // A copy of the whole token, compared byte by byte after the call, so that a change to any field
  // shows, not just one to the text.
  const NormToken before = context->tokens->tokens[0];
  WordAttr attr{};
  // The answer is 1 for a numeral and -1 for a word that is none. "half" counts too, so a fraction
  // word can stand before a unit like a number word.
  EXPECT_EQ(Measure_IsFractionWordNext(context, "five", &attr), 1);
  EXPECT_EQ(std::memcmp(&context->tokens->tokens[0], &before, sizeof before), 0);
  EXPECT_EQ(Measure_IsFractionWordNext(context, "house", &attr), -1);
  EXPECT_EQ(Measure_IsFractionWordNext(context, "half", &attr), 1);
  TextNormaliser_Destroy(context);
}

// ---- Fractions and dimensions ---------------------------------------------------------------

TEST(FractionRule, FractionsAndMixedNumbers) {
  // A half alone is "a half", but an eighth is "one eighth": the article is peculiar to 1/2. A
  // whole number joins with "and", and "1\xBD", "1 \xBD" and "1 1/2" all give the same words, so
  // the single-byte fraction needs no blank before it. In "a -1/2" the first "a" is the text's own
  // word and the second comes from the half.
  const ReadingCase cases[] = {
      {"3/4", "three quarters", kTokenFraction},
      {"1/2", "a half", kTokenFraction},
      {"3/2", "three halves", kTokenFraction},
      {"2/3", "two thirds", kTokenFraction},
      {"5/8", "five eighths", kTokenFraction},
      {"1/8", "one eighth", kTokenFraction},
      {"1 1/2", "one and a half", kTokenFraction},
      {"1\xBD", "one and a half", kTokenFraction},
      {"1 \xBD", "one and a half", kTokenFraction},
      {"2 3/4", "two and three quarters", kTokenFraction},
      {"\xBE", "three quarters", kTokenFraction},
      {"\x8F\x9D" "R", "one tenth", kTokenFraction},  // the coded 1/10
      {"a -1/2", "a minus a half", kTokenFraction},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

TEST(FractionRule, PairsThatAreNoFraction) {
  // The size of the numerator alone does not decide: "5/4" is refused here although "3/2" is read
  // as three halves. "0/5" has a zero numerator, "3/04" a denominator with a leading zero, and in
  // "1/2+3" an operator follows.
  const char* const texts[] = {"20/20 vision", "24/7", "9/11", "5/4", "2004/2005", "0/5", "3/04", "1/2+3"};
  for (const char* text : texts) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Fraction(f.context, &match, text, 0), -1) << text;
    EXPECT_EQ(f.Count(), 0) << text;
  }
  // After a word, only a blank, '(', '-' or a line end may stand before it.
  NormFixture f;
  // The rule looks at the character before the text only when a token already stands in the table,
  // so a token is added first.
  NormTokens_AddOne(f.context, "x", 0, 1, kTokenWord);
  PatternMatch match;
  // The pointer is moved one byte into the literal so that the character before it can be read.
  // Here it is 'x', which refuses the fraction; in the next call it is '(', and the three bytes of
  // "3/4" are consumed.
  EXPECT_EQ(NormRule_Fraction(f.context, &match, "x3/4" + 1, 1), -1);
  EXPECT_EQ(NormRule_Fraction(f.context, &match, "(3/4" + 1, 1), 3);
}

TEST(DimensionRule, OperatorsBetweenNumbersAreRead) {
  // In "5-3=2" the minus is accepted because an '=' follows; the same "3-4" without it is refused
  // below. "2>=1" shows that the two-character operator is matched as a whole, not as '>' and then
  // '='. The literal with \xF7, the division sign, is split so that the 2 is not taken into the
  // escape.
  const ReadingCase cases[] = {
      {"3 x 4", "three times four", kTokenDimension},
      {"2+2=4", "two plus two equals four", kTokenDimension},
      {"10\xF7" "2", "ten divided by two", kTokenDimension},
      {"3 x 4 x 5", "three times four times five", kTokenDimension},
      {"5-3=2", "five minus three equals two", kTokenDimension},
      {"2>=1", "two greater than or equal to one", kTokenDimension},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
  // A minus or a slash alone makes no dimension.
  for (const char* text : {"3-4", "3/4", "12/5", "-3"}) {
    // Refusing these leaves them to others: the fraction rule reads "3/4".
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Dimension(f.context, &match, text, 0), -1) << text;
  }
}

// ---- The helpers --------------------------------------------------------------------------------

TEST(MoneyHelpers, AnAbsentCurrencyIsRefusedByEveryReader) {
  // Starts at 7 so that the -1 below proves that the failed search wrote to it. That same -1 is
  // then passed on to each helper, as a caller that ignored the result would do.
  int32_t index = 7;
  EXPECT_EQ(Money_FindCode("eur", &index), 0);
  EXPECT_EQ(index, -1);
  // The line starts with text in it, so the last check can tell an untouched line from one that
  // was cleared or extended.
  char line[kWordLineBytes] = "x ";
  EXPECT_EQ(Money_AppendSymbolCurrency(line, "5", index), -1);
  EXPECT_EQ(Money_AppendCodeCurrency(line, "5", index), -1);
  EXPECT_EQ(Money_AppendMinorUnit(line, kCurrencyByCode, index, "5"), -1);
  // The index one past the last entry is refused like -1, so both ends of the table are guarded.
  EXPECT_EQ(Money_AppendCodeCurrency(line, "5", CurrencyCodeCount), -1);
  // This one answers a yes-or-no question, so an absent currency gives 0, "no minor unit", and not
  // the -1 of the appending helpers.
  EXPECT_EQ(Money_HasMinorUnit(kCurrencyByCode, index), 0);
  EXPECT_STREQ(line, "x ");
}

TEST(MoneyHelpers, NamesFollowTheAmountAndTheMinorValue) {
  int32_t dollar = -1;
  int32_t pound = -1;
  int32_t yen = -1;
  int32_t kr = -1;
  ASSERT_EQ(Money_FindSymbol("$", &dollar), 1);
  ASSERT_EQ(Money_FindSymbol("\xA3", &pound), 1);
  ASSERT_EQ(Money_FindSymbol("\xA5", &yen), 1);
  ASSERT_EQ(Money_FindSymbol("KR", &kr), 1);  // signs in any case
  struct Case {
    const char* amount;
    int32_t index;
    const char* expected;
  };
  // The amount is compared as a value, not by its first character: "1.00" is still one dollar,
  // while "1,001" and "0" take the plural. "yen" is the same for any amount, and "kr" gives
  // "crowns" even for 1. Each name is appended with a blank after it, ready for the next word.
  const Case names[] = {
      {"1", dollar, "dollar "}, {"1.00", dollar, "dollar "}, {"0", dollar, "dollars "}, {"2", dollar, "dollars "},
      {"1,001", dollar, "dollars "}, {"5", yen, "yen "},  {"1", kr, "crowns "},
  };
  for (const Case& c : names) {
    char line[kWordLineBytes] = "";
    EXPECT_EQ(Money_AppendSymbolCurrency(line, c.amount, c.index), 1) << c.amount;
    EXPECT_STREQ(line, c.expected) << c.amount;
  }
  // Here the amount field holds the digits after the point. "01" counts as 1 and gives "cent" or
  // its irregular match, "penny" against "pence". A currency without a minor unit adds just the
  // blank and still reports success, so callers should ask Money_HasMinorUnit first.
  const Case minors[] = {
      {"1", dollar, "cent "}, {"01", dollar, "cent "}, {"5", dollar, "cents "},
      {"1", pound, "penny "}, {"5", pound, "pence "},  {"50", yen, " "},
  };
  for (const Case& c : minors) {
    char line[kWordLineBytes] = "";
    EXPECT_EQ(Money_AppendMinorUnit(line, kCurrencyBySymbol, c.index, c.amount), 1) << c.amount;
    EXPECT_STREQ(line, c.expected) << c.amount;
  }
  // A full line takes nothing.
  char full[kWordLineBytes];
  // Leaves three bytes below the limit, too few for "dollars ". The helper must answer 0 and leave
  // the length as it was, since half a word would be spoken wrongly.
  std::memset(full, 'a', kMaxWordLine - 3);
  full[kMaxWordLine - 3] = '\0';
  EXPECT_EQ(Money_AppendSymbolCurrency(full, "2", dollar), 0);
  EXPECT_EQ(std::strlen(full), static_cast<size_t>(kMaxWordLine - 3));
}

TEST(MoneyHelpers, SmallTests) {
  EXPECT_EQ(Money_IsNotDashSuffix(":-"), 0);
  EXPECT_EQ(Money_IsNotDashSuffix(",-"), 0);
  EXPECT_EQ(Money_IsNotDashSuffix("-"), 1);
  EXPECT_EQ(Money_IsSlash("/kg"), 1);
  EXPECT_EQ(Money_IsSlash("kg"), 0);
  // A capital M standing alone is the scale, as in "$2.5M". The lower-case letter and the doubled
  // one are not.
  EXPECT_EQ(Money_IsScaleLetter("M"), 1);
  EXPECT_EQ(Money_IsScaleLetter("m"), 0);
  EXPECT_EQ(Money_IsScaleLetter("MM"), 0);
}

// Finds a unit by its written form, so the cases below do not depend on the order of UnitList. A
// negative result means the key is not listed, which is why callers assert on it first.
int32_t UnitIndex(const char* key) { return NormList_FindUnit(UnitList, key, UnitListCount, 'S'); }

TEST(MeasureHelpers, UnitWordsTakeTheSingularOrAnAuthoredPlural) {
  struct Case {
    const char* key;
    const char* number;
    const char* expected;
  };
  // The singular is tied to the text "1": "1.0" and an empty number take the plural, unlike money,
  // where "1.00" is singular. "-yr" stays singular after 5 because it is used as in a five-year
  // plan, and "percent" has no separate plural.
  const Case cases[] = {
      {"km", "1", "kilometer "},  {"km", "1.0", "kilometers "}, {"km", "", "kilometers "},
      {"kg", "2", "kilograms "},  {"N", "10", "newtons "},      {"%", "5", "percent "},
      {"-yr", "5", "year "},      {"rpm", "1", "RPM "},
  };
  for (const Case& c : cases) {
    char line[kWordLineBytes] = "";
    ASSERT_GE(UnitIndex(c.key), 0) << c.key;
    EXPECT_EQ(Measure_PrimeUnitWord(line, c.number, UnitIndex(c.key), nullptr, ""), 1) << c.key;
    EXPECT_STREQ(line, c.expected) << c.key;
  }
  char line[kWordLineBytes] = "";
  // An index below or past the list is refused with -1. The inch mark further down returns 1 with
  // an empty line, which is success with nothing to say, so the return value alone does not tell
  // whether a word was added.
  EXPECT_EQ(Measure_PrimeUnitWord(line, "1", -1, nullptr, ""), -1);
  EXPECT_EQ(Measure_PrimeUnitWord(line, "1", UnitListCount, nullptr, ""), -1);
  // The inch mark says nothing without its context.
  EXPECT_EQ(Measure_PrimeUnitWord(line, "12", UnitIndex("\""), nullptr, " long"), 1);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(Measure_PrimeUnitWord(line, "12", UnitIndex("\""), nullptr, " wheels"), 1);
  EXPECT_STREQ(line, "inches ");
  // The foot mark before "long" is a minute.
  line[0] = '\0';
  // The same number and mark would be feet in a height; the text after the unit decides, so
  // callers must pass it from the byte right behind the unit.
  EXPECT_EQ(Measure_PrimeUnitWord(line, "5", UnitIndex("'"), nullptr, " long"), 1);
  EXPECT_STREQ(line, "minutes ");
}

TEST(MeasureHelpers, DottedAndPerUnits) {
  const int32_t in = NormList_FindUnit(DottedUnitList, "in.", DottedUnitCount, 'S');
  const int32_t fl = NormList_FindUnit(DottedUnitList, "fl.", DottedUnitCount, 'S');
  ASSERT_GE(in, 0);
  ASSERT_GE(fl, 0);
  char line[kWordLineBytes] = "";
  // Set to 5 beforehand so that the 0 expected after the first call can only come from the helper.
  int32_t adjust = 5;
  EXPECT_EQ(Measure_AppendDottedUnit(line, "1", in, " of", &adjust), 1);
  EXPECT_STREQ(line, "inch ");
  EXPECT_EQ(adjust, 0);
  line[0] = '\0';
  EXPECT_EQ(Measure_AppendDottedUnit(line, "10", in, " The end", &adjust), 1);
  EXPECT_STREQ(line, "inches ");
  // -1 takes one byte off what the rule consumed, giving the full stop back because " The" starts
  // a new sentence. Before " of" the adjustment is 0. It is the same choice that makes "5 Sq.Km.
  // Then" report 7 bytes instead of 8.
  EXPECT_EQ(adjust, -1);
  line[0] = '\0';
  EXPECT_EQ(Measure_AppendDottedUnit(line, "3", fl, "", &adjust), 1);  // no plural: the singular
  EXPECT_STREQ(line, "fluid ");
  EXPECT_EQ(Measure_AppendDottedUnit(line, "3", -1, "", &adjust), -1);

  line[0] = '\0';
  // "h" is expanded to its unit word, "serving" is said as written, and a text without letters is
  // refused. The unit after "per" is always singular in these cases, as no number belongs to it.
  EXPECT_EQ(Measure_AppendPerUnit(line, "h", nullptr), 1);
  EXPECT_STREQ(line, "per hour ");
  line[0] = '\0';
  EXPECT_EQ(Measure_AppendPerUnit(line, "serving", nullptr), 1);
  EXPECT_STREQ(line, "per serving ");
  EXPECT_EQ(Measure_AppendPerUnit(line, "12", nullptr), -1);
  EXPECT_EQ(Measure_AppendPerUnit(line, "", nullptr), -1);

  char unit[kWordKeyBytes];
  line[0] = '\0';
  // Only the first word of the text is looked up, and the matched key is handed back in unit so
  // that the caller can tell how much text it covered. An unlisted word is refused with -1.
  EXPECT_EQ(Measure_AppendPerListedUnit(line, "km more", unit, sizeof unit, nullptr), 1);
  EXPECT_STREQ(line, "per kilometer ");
  EXPECT_STREQ(unit, "km");
  EXPECT_EQ(Measure_AppendPerListedUnit(line, "apples", unit, sizeof unit, nullptr), -1);
  // Text that starts with no word is not an error: the answer is 1 and the line stays as the
  // earlier call left it.
  EXPECT_EQ(Measure_AppendPerListedUnit(line, "!", unit, sizeof unit, nullptr), 1);
  EXPECT_STREQ(line, "per kilometer ");

  char text[kWordKeyBytes];
  EXPECT_EQ(NormList_CopyUnitText(text, sizeof text, UnitList, UnitIndex("km"), UnitListCount), 1);
  EXPECT_STREQ(text, "kilometer");
  // An index equal to the count and a null list both give 0, with no read from the list.
  EXPECT_EQ(NormList_CopyUnitText(text, sizeof text, UnitList, UnitListCount, UnitListCount), 0);
  EXPECT_EQ(NormList_CopyUnitText(text, sizeof text, nullptr, 0, UnitListCount), 0);
}

TEST(MeasureHelpers, UnitExceptionsByTheirContext) {
  // The spaced field says whether a blank stands between number and unit, and after is the text
  // right behind the unit. An expected 1 means that the letters are not the unit here and the
  // measure must be refused.
  struct Case {
    const char* key;
    int32_t spaced;
    const char* number;
    const char* after;
    int32_t expected;
  };
  // The foot mark is an exception only when it touches the number and the value is too large for
  // minutes: 75 is refused, 60 is not, and with a blank before the mark 75 passes as well. For "W"
  // and "s" a capitalised name after the full stop points to a street, while ". bulb" and ". of"
  // keep the unit.
  const Case cases[] = {
      {"B", 1, "500", ".C.", 1},          {"B", 1, "500", ".c ", 1},          {"B", 1, "500", " ", 0},
      {"F", 1, "5", ". Supp", 1},         {"F", 1, "5", " ", 0},              {"V", 1, "5", "2", 1},
      {"s", 1, "5", ". Main St", 1},      {"s", 1, "5", ". MT Hood", 0},      {"s", 1, "5", ". of", 0},
      {"W", 1, "60", ". bulb", 0},        {"W", 1, "5", ". Main", 1},         {"In", 1, "5", " the box", 1},
      {"In", 1, "5", ".", 0},             {"In", 1, "5", "", 0},
      {"In", 1, "5", " /s", 0},              {"'", 0, "75", "", 1},
      {"'", 0, "60", "", 0},              {"'", 1, "75", "", 0},
  };
  for (const Case& c : cases) {
    NormFixture f;
    EXPECT_EQ(Measure_IsUnitException(UnitIndex(c.key), c.spaced, c.number, 1, f.context, c.after), c.expected)
        << c.key << c.after;
  }
  // "N." before a name: north, unless a unit word stands next to it.
  NormFixture f;
  // The table is still empty at this point, so nothing speaks for the unit and "N." is taken as
  // north. Adding "a kg" below reverses the answer, as in the reading "a kg ten newtons".
  EXPECT_EQ(Measure_IsUnitException(UnitIndex("N"), 1, "10", 1, f.context, ". Smith"), 1);
  NormTokens_AddOne(f.context, "a", 0, 1, kTokenWord);
  NormTokens_AddOne(f.context, "kg", 2, 4, kTokenWord);
  EXPECT_EQ(Measure_IsUnitException(UnitIndex("N"), 1, "10", 1, f.context, ". Force"), 0);
  // A model letter after a phone's name.
  NormFixture g;
  NormTokens_AddOne(g.context, "iPhone", 0, 6, kTokenWord);
  // The 's' touches the 5, as in "iPhone 5s", so the token before the number decides that it is no
  // count of seconds.
  EXPECT_EQ(Measure_IsUnitException(UnitIndex("s"), 0, "5", 1, g.context, ""), 1);
  // No unit means no exception, so an index of -1 gives 0 even with the phone's name in the table.
  EXPECT_EQ(Measure_IsUnitException(-1, 0, "5", 1, g.context, ""), 0);
}

TEST(MeasureHelpers, OperatorWordsBetweenMeasures) {
  struct Case {
    const char* word;
    int32_t wordClass;
    int32_t wordStart;
    const char* expected;
  };
  // Both the word and its class must fit: "x" is changed as a plain word but not as a symbol word.
  // For "slash" the position decides as well. The measure ends at byte 3, so a slash starting at 3
  // touches it and becomes "per", and one starting at 4 is left alone.
  const Case cases[] = {
      {"x", kTokenWord, 4, "times"},
      {"asterisk", kTokenSymbolWord, 4, "times"},
      {"slash", kTokenSymbolWord, 3, "per"},  // right after the measure
      {"slash", kTokenSymbolWord, 4, "slash"},
      {"x", kTokenSymbolWord, 4, "x"},
  };
  for (const Case& c : cases) {
    NormFixture f;
    // The two measure tokens share one span, as they do when the rule reads "5 m". The word under
    // test is the last token when the helper runs.
    NormTokens_AddOne(f.context, "five", 0, 3, kTokenMeasure);
    NormTokens_AddOne(f.context, "meters", 0, 3, kTokenMeasure);
    NormTokens_AddOne(f.context, c.word, c.wordStart, c.wordStart + 1, c.wordClass);
    Measure_FixOperatorWords(f.context);
    EXPECT_STREQ(f.Token(2).text, c.expected) << c.word;
  }
}

// Decides whether digits after a one-letter unit continue a time or height: a closing mark or an
// 's' must follow them. This is why "5m30" is refused as a measure while 6\x92 2\x94 written
// together is read.
TEST(MeasureHelpers, TimeLikeWordsAndSuperscripts) {
  EXPECT_EQ(Measure_IsTimeLikeWord("10\" tall"), 1);
  EXPECT_EQ(Measure_IsTimeLikeWord("10\x94"), 1);
  EXPECT_EQ(Measure_IsTimeLikeWord("30"), 0);
  EXPECT_EQ(Measure_IsTimeLikeWord("30s, then"), 1);
  EXPECT_EQ(Measure_IsTimeLikeWord("30x"), 0);
  // A full stop is inside the sentence when a blank and a small letter follow. At the end of the
  // text, or before a capital, it counts as the sentence's own.
  EXPECT_EQ(Measure_IsDotNotSentenceEnd(". of"), 1);
  EXPECT_EQ(Measure_IsDotNotSentenceEnd(". Of"), 0);
  EXPECT_EQ(Measure_IsDotNotSentenceEnd("."), 0);
  EXPECT_EQ(Measure_IsDotNotSentenceEnd(" of"), 0);
}

TEST(FractionHelpers, CharactersExceptionsAndHalves) {
  // Eight bytes hold the longest result used here with room to spare; the size is passed so that
  // the helper can keep within it.
  char out[8];
  int32_t consumed = 0;
  EXPECT_EQ(Fraction_CharToText("\xBC", out, sizeof out, &consumed), 1);
  EXPECT_STREQ(out, "1/4");
  EXPECT_EQ(consumed, 1);
  // The coded fractions take two lead bytes and one that picks the value, so 3 bytes are consumed
  // against 1 for \xBC. '_' picks no value and gives 0, as do plain digits, which the fraction
  // rule reads itself.
  EXPECT_EQ(Fraction_CharToText("\x8F\x9D^", out, sizeof out, &consumed), 1);
  EXPECT_STREQ(out, "7/8");
  EXPECT_EQ(consumed, 3);
  EXPECT_EQ(Fraction_CharToText("\x8F\x9D_", out, sizeof out, &consumed), 0);
  EXPECT_EQ(Fraction_CharToText("1/2", out, sizeof out, &consumed), 0);

  NormFixture f;
  EXPECT_EQ(Fraction_IsException(f.context, "3", "4", ""), 0);
  EXPECT_EQ(Fraction_IsException(f.context, "5", "3", ""), 0);
  // 20/20 is an exception only together with the word after it, so the following text must be
  // passed in.
  EXPECT_EQ(Fraction_IsException(f.context, "20", "20", " vision"), 1);
  EXPECT_EQ(Fraction_IsException(f.context, "20", "20", " eyes"), 0);
  // With this name as the preceding token the same 3 and 4 that passed above are refused. The
  // check therefore depends on the table's state, and the order of these calls matters.
  NormTokens_AddOne(f.context, "Bugatti", 0, 7, kTokenWord);
  EXPECT_EQ(Fraction_IsException(f.context, "3", "4", ""), 1);

  char line[kWordLineBytes] = "";
  WordAttr attr{};
  // The word follows the numerator, and the grammatical number is set along with it: 2 for the
  // plural "quarters". A zero numerator or a denominator other than 2 or 4 gives 0, leaving the
  // caller to form the word another way.
  EXPECT_EQ(Fraction_AppendHalfQuarter(line, 3, 4, &attr), 1);
  EXPECT_STREQ(line, "quarters ");
  EXPECT_EQ(attr.grammaticalNumber, 2);
  EXPECT_EQ(Fraction_AppendHalfQuarter(line, 0, 2, &attr), 0);
  EXPECT_EQ(Fraction_AppendHalfQuarter(line, 1, 3, &attr), 0);
  line[0] = '\0';
  // The phrase is appended without a trailing blank, unlike "quarters " above. Any pair but one
  // half, such as 1/4, is refused with -1.
  EXPECT_EQ(Fraction_AppendAHalf(line, "1", "2"), 1);
  EXPECT_STREQ(line, "a half");
  EXPECT_EQ(Fraction_AppendAHalf(line, "1", "4"), -1);

  // One kind of '/' refuses a dimension; "x" only after the car maker.
  const int32_t slash = NormList_FindAbbrev(MathOperatorList, "/", kMathOperatorCount, 'S');
  const int32_t x = NormList_FindAbbrev(MathOperatorList, "x", kMathOperatorCount, 'S');
  EXPECT_EQ(Dimension_IsSeparatorOk(1, slash, f.context, ""), 1);
  EXPECT_EQ(Dimension_IsSeparatorOk(2, slash, f.context, ""), 0);
  EXPECT_EQ(Dimension_IsSeparatorOk(1, x, f.context, "s"), 0);
  NormTokens_AddOne(f.context, "Renault", 8, 15, kTokenWord);
  EXPECT_EQ(Dimension_IsSeparatorOk(1, x, f.context, "s"), 1);
}

// ---- Through the build's own dispatcher -------------------------------------------------------------

TEST(QuantitiesInTheBuild, TheBuildsChainReadsThem) {
  // These rows go through the full chain, where number, date and digit rules compete for the same
  // text. They show that the order of the build's chain lets the quantity rules win, which the
  // reduced chain above cannot show.
  struct Case {
    const char* text;
    int32_t tokenClass;
    const char* words;
  };
  const Case cases[] = {
      {"He paid $5.50 for it.", kTokenMoney, "five dollars and fifty cents"},
      {"We drove 12 km today.", kTokenMeasure, "twelve kilometers"},
      {"Add 3/4 of a cup.", kTokenFraction, "three quarters"},
      {"So 3 x 4 it is.", kTokenDimension, "three times four"},
  };
  for (const Case& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    EXPECT_EQ(WordsOfClass(f, c.tokenClass), c.words) << c.text;
  }
}

// ---- End to end ---------------------------------------------------------------------------------------

namespace fs = std::filesystem;

// Loads the engine once for the whole suite, since its state is shared by the process, and drives
// it through the public functions from text to transcription.
class QuantitiesTranscription : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_money_measure_" + std::to_string(::getpid())));
    // Clears what an earlier run with the same process id may have left. A folder that does not
    // exist is no error for remove_all.
    fs::remove_all(*folder_);
    std::string error;
    // The database must be on disk before the load call, which is given nothing but the folder to
    // find it in.
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    // Unloading comes first, so the files are removed only after the engine has been told to let
    // them go.
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }
  static fs::path* folder_;
};
fs::path* QuantitiesTranscription::folder_ = nullptr;

// The words of the transcription's first line, the count and the
// separators left out.
std::string TranscribedWords(const char* text) {
  int32_t length = 0;
  // Called twice: with a null buffer it reports the length needed, and the second call fills a
  // buffer of that size. The checks are EXPECT and not ASSERT because an ASSERT can only be used
  // in a function that returns void.
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  if (length <= 0) return "";
  std::vector<char> out(static_cast<size_t>(length), '\0');
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  // strnlen stops at the buffer's end, so the copy stays within bounds even if the text fills it
  // without a closing zero.
  const std::string all(out.data(), strnlen(out.data(), out.size()));
  const std::string first = all.substr(0, all.find('\n'));
  std::string words;
  // The words begin after the first ']'. A line without one is read from its start.
  size_t at = first.find(']') == std::string::npos ? 0 : first.find(']') + 1;
  while (at < first.size()) {
    // find returns npos for the last word, and min turns that into the line's length. For "five
    // km" the words end at 4 and 7; at then becomes 8, past the size of 7, and the loop ends.
    const size_t stop = std::min(first.find(' ', at), first.size());
    const std::string w = first.substr(at, stop - at);
    // Two blanks in a row give an empty piece, which is skipped like the separators. That is why
    // the expected sentences are written without their final full stop.
    if (!w.empty() && w != "-" && w != "." && w != "," && w != "?") words += (words.empty() ? "" : " ") + w;
    at = stop + 1;
  }
  return words;
}

TEST_F(QuantitiesTranscription, QuantitiesOfOneSentenceAsWrittenOutByHand) {
  // The abbreviation, the measure and the money amount share one sentence, so this also shows that
  // the '.' of "Dr." does not end it and that the last '.' is not taken into "5.50".
  EXPECT_EQ(TranscribedWords("Dr. Smith drove 12 km and paid $5.50."),
            "doctor Smith drove twelve kilometers and paid five dollars and fifty cents");
  // The tagger calls "five" a numeral, so the unit after it is read.
  EXPECT_EQ(TranscribedWords("Add five km and 1 1/2 cups."), "Add five kilometers and one and a half cups");
}

}  // namespace
