// The English number speller: cardinals, years, decimals, ordinals and
// digit readings as the tokens they become, the word line's marks and its
// limit, and the small decisions the speller and the recognisers share.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/number_speller.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"

namespace {

// The line as the token adder makes it into words, joined by blanks.
std::string Words(const char* line) {
  // Goes through the real token adder, so the expected texts in the tables hold words only: the
  // speller's marks and its doubled blanks do not survive this step.
  NormFixture f;
  EXPECT_EQ(NormTokens_Add(f.context, line, 0, 1, kTokenRuleOutput), 1);
  std::string out;
  // The blank goes before every word but the first, so a line that gives no tokens, such as the
  // reading of "00", comes out as "".
  for (const std::string& t : f.Texts()) out += (out.empty() ? "" : " ") + t;
  return out;
}

// The line with the speller mark shown as '|'.
std::string Shown(const char* line) {
  std::string s(line);
  for (char& c : s) {
    // The cast matters where plain char is signed: a mark byte above 0x7F would then be negative
    // and never compare equal to the constant.
    if (static_cast<unsigned char>(c) == kNumberWordMark) c = '|';
  }
  return s;
}

// Picks which speller entry point Spell calls for a row.
enum class Reading { kCardinal, kOrdinal, kDigits, kDotted };

// One table row. The members with defaults come last so that most rows can leave them out; a row
// that sets grammaticalNumber must first write leadZero and yearCode, as in {..., "fourths", 0, 0,
// 2}.
struct SpellerRow {
  Reading reading;
  const char* number;
  int32_t tokenClass;
  const char* words;
  int32_t leadZero = 0;
  int16_t yearCode = 0;
  uint8_t grammaticalNumber = 0;
};

// Runs one row through its entry point and returns the words it becomes. Line and attributes are
// new for each call, so no row can affect the next.
std::string Spell(const SpellerRow& r) {
  WordAttr attr{};
  attr.yearCode = r.yearCode;
  attr.grammaticalNumber = r.grammaticalNumber;
  // Must start as an empty string: the spellers append to what the line holds.
  char line[kWordLineBytes] = "";
  // Stays 0 if a Reading is added without a case below, so the check after the switch fails.
  int32_t ok = 0;
  switch (r.reading) {
    case Reading::kCardinal:
      ok = NumberSpeller_Cardinal(line, r.number, 0, &attr, r.leadZero, r.tokenClass);
      break;
    case Reading::kOrdinal:
      ok = NumberSpeller_Ordinal(line, r.number, nullptr, &attr, r.leadZero, r.tokenClass);
      break;
    case Reading::kDigits:
      // The digit and dotted readings take neither class nor leadZero, so those columns have no
      // effect in their rows.
      ok = NumberSpeller_Digits(line, r.number, &attr);
      break;
    case Reading::kDotted:
      ok = Number_SpeakDotted(line, r.number, 0, &attr, nullptr);
      break;
  }
  // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
  // function that returns a string. After a failure the words are still compared.
  EXPECT_EQ(ok, 1);
  return Words(line);
}

// The class that asks for no special reading: "1905" is "one thousand nine hundred and five" here
// and "nineteen zero five" under kDate.
constexpr int32_t kPlain = kTokenRuleOutput;
constexpr int32_t kDate = kTokenNumberOrDate;
// Under this class an ordinal is read as a denominator: "2" becomes "half", and grammaticalNumber
// 2 turns "fourth" into "fourths". Under kPlain the same 2 changes nothing.
constexpr int32_t kFraction = kTokenFraction;

TEST(NumberSpeller, ReadsNumbersAsTheirWords) {
  using R = Reading;
  // Rows that share a number differ in one input, which shows what that input does: "007" is "zero
  // zero seven" with leadZero 1 and "seven" without, and "1984" under kDate loses its pairs when
  // the year code is kYearCodeNever.
  const SpellerRow rows[] = {
      // Cardinals: "and" after hundreds, after "thousand" only in d00x,
      // after a larger scale word whenever more follows.
      {R::kCardinal, "905", kPlain, "nine hundred and five"},
      {R::kCardinal, "105", kPlain, "one hundred and five"},
      {R::kCardinal, "120", kPlain, "one hundred and twenty"},
      {R::kCardinal, "100", kPlain, "one hundred"},
      {R::kCardinal, "15", kPlain, "fifteen"},
      {R::kCardinal, "20", kPlain, "twenty"},
      {R::kCardinal, "25", kPlain, "twentyfive"},
      {R::kCardinal, "2005", kPlain, "two thousand and five"},
      {R::kCardinal, "2050", kPlain, "two thousand fifty"},
      {R::kCardinal, "2500", kPlain, "two thousand five hundred"},
      {R::kCardinal, "1050", kPlain, "one thousand fifty"},
      {R::kCardinal, "10005", kPlain, "ten thousand five"},
      {R::kCardinal, "1,500", kPlain, "one thousand five hundred"},
      {R::kCardinal, "1000000", kPlain, "one million"},
      {R::kCardinal, "1000005", kPlain, "one million and five"},
      {R::kCardinal, "1000500", kPlain, "one million and five hundred"},
      {R::kCardinal, "12,000,000,000,000", kPlain, "twelve trillion"},
      {R::kCardinal, "1234567", kPlain,
       "one million two hundred and thirtyfour thousand five hundred and sixtyseven"},
      {R::kCardinal, "-5", kPlain, "five"},  // the caller reads the sign
      // Zeros.
      {R::kCardinal, "0", kPlain, "zero"},
      {R::kCardinal, "00", kPlain, ""},
      {R::kCardinal, "007", kPlain, "zero zero seven", 1},
      {R::kCardinal, "05", kPlain, "zero five", 1},
      {R::kCardinal, "007", kPlain, "seven"},
      // Past fifteen digits every digit is read, the decimals too.
      {R::kCardinal, "1234567890123456.5", kPlain,
       "one two three four five six seven eight nine zero one two three four five six five"},
      // Years in pairs: number/date class, or the year code of "mid".
      {R::kCardinal, "1984", kDate, "nineteen eightyfour"},
      {R::kCardinal, "1900", kDate, "nineteen hundred"},
      {R::kCardinal, "1905", kDate, "nineteen zero five"},
      {R::kCardinal, "2010", kDate, "twenty ten"},
      {R::kCardinal, "2005", kDate, "two thousand and five"},
      {R::kCardinal, "2000", kDate, "two thousand"},
      {R::kCardinal, "0984", kDate, "nine hundred and eightyfour"},
      {R::kCardinal, "1984", kPlain, "nineteen eightyfour", 0, kYearCodeContext},
      {R::kCardinal, "1984", kDate, "one thousand nine hundred and eightyfour", 0, kYearCodeNever},
      {R::kCardinal, "1905", kPlain, "one thousand nine hundred and five"},
      {R::kCardinal, "1,905", kDate, "one thousand nine hundred and five"},
      {R::kCardinal, "1 905", kDate, "one thousand nine hundred and five"},
      // Decimals and dotted pieces.
      {R::kCardinal, "3.05", kPlain, "three point zero five"},
      {R::kCardinal, "0.5", kPlain, "zero point five"},
      {R::kCardinal, ".5", kPlain, "point five"},
      {R::kCardinal, "1.50", kPlain, "one point five zero"},
      {R::kCardinal, "1.2.3", kPlain, "one two three"},
      {R::kDotted, "1.02.3", kPlain, "one dot zero two dot three"},
      // Ordinals: a cardinal head and an ordinal tail.
      {R::kOrdinal, "1", kPlain, "first"},
      {R::kOrdinal, "12", kPlain, "twelfth"},
      {R::kOrdinal, "21", kPlain, "twentyfirst"},
      {R::kOrdinal, "100", kPlain, "one hundredth"},
      {R::kOrdinal, "101", kPlain, "one hundred first"},
      {R::kOrdinal, "111", kPlain, "one hundred eleventh"},
      {R::kOrdinal, "121", kPlain, "one hundred and twentyfirst"},
      {R::kOrdinal, "1000", kPlain, "one thousandth"},
      {R::kOrdinal, "1,001", kPlain, "one thousand first"},
      {R::kOrdinal, "1200", kPlain, "one thousand two hundredth"},
      {R::kOrdinal, "21000", kPlain, "twentyone thousandth"},
      {R::kOrdinal, "5000000", kPlain, "five millionth"},
      {R::kOrdinal, "0", kPlain, "zeroth"},
      {R::kOrdinal, "2.5", kPlain, "two point five"},
      // A fraction's denominator.
      {R::kOrdinal, "2", kFraction, "half"},
      {R::kOrdinal, "4", kFraction, "fourths", 0, 0, 2},
      {R::kOrdinal, "4", kFraction, "fourth", 0, 0, 1},
      {R::kOrdinal, "4", kPlain, "fourth", 0, 0, 2},
      // Digit by digit.
      {R::kDigits, "123", kPlain, "one two three"},
      {R::kDigits, "1-2a0", kPlain, "one two zero"},
  };
  // The class is printed because the same number appears under several classes; rows that share
  // both are told apart by their expected words.
  for (const SpellerRow& r : rows) EXPECT_EQ(Spell(r), r.words) << r.number << " class " << r.tokenClass;
}

// Checks the raw line, where marks and blanks can still be seen; Spell hides both behind the token
// adder.
TEST(NumberSpeller, MarksEveryTableWordAndJoinsTensToTheirUnits) {
  char line[kWordLineBytes] = "";
  WordAttr attr{};
  ASSERT_EQ(NumberSpeller_Cardinal(line, "25", 0, &attr, 0, kPlain), 1);
  // No blank stands between the two table words. Blanks separate tokens and marks do not, which is
  // why 25 is the single word "twentyfive" in the table above.
  EXPECT_EQ(Shown(line), "|twenty|five ");
  // The same buffer is used again, so it has to be emptied or the next number would be appended to
  // this one.
  line[0] = '\0';
  ASSERT_EQ(NumberSpeller_Cardinal(line, "1905", 0, &attr, 0, kDate), 1);
  EXPECT_EQ(Shown(line), "|nineteen zero |five ");  // the year word has no mark
  line[0] = '\0';
  ASSERT_EQ(NumberSpeller_Cardinal(line, "2005", 0, &attr, 0, kPlain), 1);
  // The doubled blank before "and" belongs to the raw line; as tokens the same number is plain
  // "two thousand and five".
  EXPECT_EQ(Shown(line), "|two |thousand  and |five ");
  // Every style reads the one table set.
  line[0] = '\0';
  ASSERT_EQ(NumberSpeller_Cardinal(line, "42", 2, &attr, 0, kPlain), 1);
  EXPECT_EQ(Shown(line), "|forty|two ");
  // Appended after what the line holds.
  std::strcpy(line, "minus ");
  ASSERT_EQ(NumberSpeller_Ordinal(line, "23", nullptr, &attr, 0, kPlain), 1);
  // 23 is split into the cardinal head 20 and the ordinal tail 3, and the tail joins the tens word
  // just as a unit does in a cardinal.
  EXPECT_EQ(Shown(line), "minus |twenty|third ");

  NormFixture f;
  ASSERT_EQ(NormTokens_Add(f.context, line, 0, 3, kTokenOrdinal), 1);
  // "minus |twenty|third " has one blank between words, so two tokens. ASSERT, because Token(1)
  // below needs the second one to exist.
  ASSERT_EQ(f.Count(), 2);
  // "minus" was copied in without a mark, so its token is not flagged as a speller word; the token
  // that carries marks is.
  EXPECT_EQ(f.Token(0).spellerWord, 0);
  EXPECT_EQ(f.Token(1).spellerWord, 1);
}

// A line already holding n characters.
std::string Filled(size_t n) { return std::string(n, 'x'); }

// The longest text the line takes is 2,899 characters. Each case fills the line to a chosen length
// and tries a word that just fits or is one or more bytes too long; a refused word must leave the
// length as it was.
TEST(NumberSpeller, AWordThatWouldPassTheLineLimitIsNotWritten) {
  char line[kWordLineBytes];
  // 2,890 + mark + "seventeen" + blank is 2,901.
  std::strcpy(line, Filled(2890).c_str());
  EXPECT_EQ(NumberWords_AppendTeen(line, 17, 0), 0);
  EXPECT_EQ(std::strlen(line), 2890u);
  // The refusal above left the line usable: mark, "six" and blank are five bytes, and 2,890 + 5 is
  // 2,895.
  EXPECT_EQ(NumberWords_AppendUnitDigit(line, '6', 0, 0, "6", 0, 1, "6"), 1);
  EXPECT_EQ(std::strlen(line), 2895u);

  WordAttr attr{};
  std::strcpy(line, Filled(2890).c_str());
  EXPECT_EQ(NumberSpeller_Cardinal(line, "17", 0, &attr, 0, kPlain), 0);
  EXPECT_EQ(std::strlen(line), 2890u);
  EXPECT_EQ(NumberSpeller_Cardinal(line, "6", 0, &attr, 0, kPlain), 1);
  EXPECT_EQ(std::strlen(line), 2895u);
  // A cardinal is all or nothing.
  std::strcpy(line, Filled(2880).c_str());
  // "seven hundred" with its mark and blank would fit, 2,880 + 15 = 2,895, but the rest of 777
  // would not. The length must return to 2,880, with no half number left behind.
  EXPECT_EQ(NumberSpeller_Cardinal(line, "777", 0, &attr, 0, kPlain), 0);
  EXPECT_EQ(std::strlen(line), 2880u);

  // A scale name keeps room for the blank that follows it.
  std::strcpy(line, Filled(2889).c_str());
  // The name takes nine bytes with its mark and ends at 2,898, leaving one for the blank. From
  // 2,890 it would end at 2,899 and the blank would no longer fit, so the next call is refused.
  EXPECT_EQ(NumberWords_AppendScaleName(line, 0, 0, 4), 1);
  EXPECT_EQ(std::strlen(line), 2898u);
  std::strcpy(line, Filled(2890).c_str());
  EXPECT_EQ(NumberWords_AppendScaleName(line, 0, 0, 4), 0);
  std::strcpy(line, Filled(2892).c_str());
  // Needs seven bytes: 2,892 + 7 is 2,899 and fits, 2,893 + 7 is 2,900 and does not.
  EXPECT_EQ(NumberWords_AppendPoint(line), 1);
  std::strcpy(line, Filled(2893).c_str());
  EXPECT_EQ(NumberWords_AppendPoint(line), 0);
  // The zeros stop at the first that does not fit and leave the others.
  std::strcpy(line, Filled(2887).c_str());
  // Each zero is six bytes with mark and blank: 2,887 becomes 2,893, then 2,899, and the third is
  // refused. Unlike a cardinal, the two already written stay although the result is 0.
  EXPECT_EQ(NumberWords_AppendZeros(line, "0005"), 0);
  EXPECT_EQ(std::strlen(line), 2899u);
  std::strcpy(line, Filled(2890).c_str());
  // Raw text gets neither mark nor blank, so nine characters fill the line exactly to 2,899 and a
  // single one more is refused.
  EXPECT_EQ(NormWords_AppendRaw(line, "123456789"), 1);
  EXPECT_EQ(NormWords_AppendRaw(line, "x"), 0);
  std::strcpy(line, Filled(2894).c_str());
  // "minus " is six bytes and would reach 2,900; "plus " is five and ends at 2,899.
  EXPECT_EQ(NumberWords_AppendSign(line, '-'), 0);
  EXPECT_EQ(NumberWords_AppendSign(line, '+'), 1);

  // A line without its NUL is refused, not read past.
  std::memset(line, 'x', sizeof line);
  EXPECT_EQ(NumberWords_AppendDigitName(line, '1'), 0);
  EXPECT_EQ(NumberSpeller_Cardinal(line, "1", 0, &attr, 0, kPlain), 0);
  EXPECT_EQ(NumberSpeller_Ordinal(line, "1", nullptr, &attr, 0, kPlain), 0);
}

TEST(NumberSpeller, TableWordsAreTakenOnlyForDigitsTheTableHas) {
  char line[kWordLineBytes] = "";
  // '0' and '1' have no tens word, since 10 to 19 are read as teens. ':' and '/' are the
  // characters next to '9' and '0', where a range test that is off by one would show.
  for (char bad : {'0', '1', 'a', '\0', ':', '/'}) EXPECT_EQ(NumberWords_AppendTens(line, bad, 0), 0) << bad;
  // '1' is not in this list, unlike the one for tens: "one hundred" is a table word.
  for (char bad : {'0', ':', '/', 'x'}) EXPECT_EQ(NumberWords_AppendHundreds(line, bad, 0), 0) << bad;
  for (char bad : {':', '/', ' '}) {
    EXPECT_EQ(NumberWords_AppendUnitDigit(line, bad, 0, 0, "", 0, 0, ""), 0);
    EXPECT_EQ(NumberWords_AppendDigitName(line, bad), 0);
  }
  // 9 and 20 lie just outside the teens table, which runs from 10 to 19.
  EXPECT_EQ(NumberWords_AppendTeen(line, 9, 0), 0);
  EXPECT_EQ(NumberWords_AppendTeen(line, 20, 0), 0);
  EXPECT_EQ(NumberWords_AppendScaleName(line, 0, 0, 0), 0);  // the records without a name
  EXPECT_EQ(NumberWords_AppendScaleName(line, 0, 1, 5), 0);
  // One check covers all the refusals above: none of them may have written even a mark.
  EXPECT_STREQ(line, "");
  EXPECT_EQ(NumberWords_AppendTens(line, '9', 7), 1);
  EXPECT_EQ(NumberWords_AppendHundreds(line, '9', 0), 1);
  EXPECT_EQ(Shown(line), "|ninety |nine hundred ");
}

TEST(NumberWords, YearPairTestOfTheDateReaders) {
  // Four digits are needed, and the second pair must be speakable after the first: "1905" passes
  // as 19 and 05, while "1900", "1000" and "2005" fail. The speller still says "nineteen hundred"
  // for 1900 under the date class, so this result does not decide its reading alone.
  const std::pair<const char*, int32_t> rows[] = {
      {"1999", 1}, {"1905", 1}, {"2010", 1}, {"1900", 0}, {"2005", 0}, {"2050", 1},
      {"1000", 0}, {"199", 0},  {"19999", 0}, {"", 0},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(Year_IsPairReadable(text), expected) << text;
  EXPECT_EQ(Year_IsPairReadable(nullptr), 0);
}

TEST(NumberWords, OrdinalsSplitIntoACardinalHeadAndAnOrdinalTail) {
  struct Row {
    const char* digits;
    const char* head;
    const char* tail;
  };
  // The tail is the part whose word takes the ordinal ending. "1200" gives "1,000" and "200", so
  // "one thousand two hundredth". When the number ends on a scale word the tail is that scale:
  // "21000" gives tail "1000", so "twentyone thousandth". 11 and 13 stay whole because they have
  // words of their own.
  const Row rows[] = {
      {"3", "", "3"},        {"21", "20", "1"},         {"113", "100", "13"},   {"111", "100", "11"},
      {"120", "100", "20"},  {"1200", "1,000", "200"}, {"2000", "2,000", "1000"}, {"21000", "21000", "1000"},
      {"0", "", "0"},        {"000", "", "0"},          {"007", "", "7"},        {"10", "", "10"},
      {"5000000", "5000000", "1000000"},                {"1500000", "1500000", "1000"},
  };
  for (const Row& r : rows) {
    // Starts as "x" so that an empty head, as for "3", is seen to be written and not just left
    // over.
    char head[kWordKeyBytes] = "x";
    char tail[kWordKeyBytes] = "x";
    EXPECT_EQ(NumberWords_SplitThousands(r.digits, head, sizeof head, tail, sizeof tail), 1) << r.digits;
    EXPECT_STREQ(head, r.head) << r.digits;
    EXPECT_STREQ(tail, r.tail) << r.digits;
  }
  // Room for three characters and the NUL, too small for "1,000".
  char head[4] = "x";
  char tail[kWordKeyBytes] = "x";
  EXPECT_EQ(NumberWords_SplitThousands("12a", head, sizeof head, tail, sizeof tail), 0);
  EXPECT_EQ(NumberWords_SplitThousands("1200", head, sizeof head, tail, sizeof tail), 0);  // "1,000" does not fit
  // A failed split empties both buffers, even the tail, which had room for its "200".
  EXPECT_STREQ(head, "");
  EXPECT_STREQ(tail, "");
}

TEST(NumberWords, OrdinalSuffixesAgreeWithTheLastDigits) {
  struct Row {
    const char* number;
    const char* suffix;
    const char* matched;
    int32_t agrees;
  };
  // The last column depends on the final two digits: 11 and 111 take "th" although they end in 1,
  // while 1,001 takes "st". The matched text must be number and suffix together, so a bare "nd"
  // after "2" is refused.
  const Row rows[] = {
      {"21", "st", "21st", 1},    {"11", "st", "11st", 0},   {"11", "th", "11th", 1},  {"12", "th", "12th", 1},
      {"13", "TH", "13TH", 1},    {"111", "th", "111th", 1}, {"1,001", "st", "1,001st", 1}, {"22", "th", "22th", 0},
      {"3", "rd", "3rd", 1},      {"2", "nd", "nd", 0},      {"5", "xx", "5xx", 0},    {"1a", "st", "1ast", 0},
      {"20", "th", "20th", 1},    {"", "th", "xth", 0},
  };
  for (const Row& r : rows) {
    char suffixBuffer[4] = "x";
    EXPECT_EQ(Ordinal_IsSuffix(r.number, r.suffix, suffixBuffer, r.matched), r.agrees) << r.matched;
    // The buffer starts as "x" and comes back empty exactly when the suffix agrees; after a
    // refusal it must not be empty.
    EXPECT_EQ(suffixBuffer[0] == '\0', r.agrees == 1) << r.matched;
  }

  // The suffix must stand at the very start and must not run on into another letter: "nd." passes,
  // "sty" and " st" do not. The bytes 0x9D and 0x8F may come before it, 0xA0 may not.
  const std::pair<const char*, int32_t> next[] = {
      {"st", 1}, {"nd.", 1}, {"TH ", 1}, {"\x9D\x8Frd", 1}, {" st", 0}, {"", 0}, {"sty", 0}, {"s", 0}, {"\xA0th", 0},
  };
  for (const auto& [text, expected] : next) EXPECT_EQ(Ordinal_IsSuffixNext(text), expected) << text;
}

TEST(NumberWords, CodeWordsOfThreeOrFourDigitsTakeTheirAgreeingSuffix) {
  struct Row {
    const char* number;
    const char* after;
    int32_t result;
    const char* word;
  };
  // The number needs three or four digits, no leading zero and its proper suffix. The following
  // word is handed back apart from that verdict: "113rd Street" gives 0 but still "Street". "Ave."
  // keeps its dot, "go!" loses its mark, and "(x)" gives no word.
  const Row rows[] = {
      {"123rd", " Street", 1, "Street"}, {"111th", " Ave.", 1, "Ave."},   {"1000th", "", 1, ""},
      {"121st", " (x)", 1, ""},          {"113rd", " Street", 0, "Street"}, {"123th", "", 0, ""},
      {"0123rd", "", 0, ""},              {"12th", "", 0, ""},            {"12345th", "", 0, ""},
      {"12a4th", "", 0, ""},              {"222ND", " go!", 1, "go"},
  };
  for (const Row& r : rows) {
    char word[kWordKeyBytes] = "x";
    EXPECT_EQ(Ordinal_CheckSuffixWord(r.number, word, sizeof word, r.after), r.result) << r.number;
    EXPECT_STREQ(word, r.word) << r.number;
  }
  char word[kWordKeyBytes];
  const std::string longWord = " " + std::string(40, 'w');
  EXPECT_EQ(Ordinal_CheckSuffixWord("123rd", word, sizeof word, longWord.c_str()), 1);
  // A following word that is too long is cut to the buffer, 29 of its 40 letters here, and the
  // result is still 1.
  EXPECT_EQ(std::strlen(word), 29u);
}

TEST(NumberWords, SpelledNumbersAreNumberWordsOrUnitsAfterATensWordOrHyphen) {
  // Ending in a unit word is not enough: "gone" and "someone" end in "one" but no tens word stands
  // before it, and "fourteen" in "fourteenfour" is not a tens word either.
  const std::pair<const char*, int32_t> rows[] = {
      {"seven", 1},     {"Nineteen", 1}, {"twenty", 1},    {"twentyone", 1}, {"Twenty-One", 1},
      {"ninetynine", 1}, {"gone", 0},    {"Gone", 0},      {"someone", 0},   {"fourteenfour", 0},
      {"sevens", 0},     {"", 0},        {"hundred", 0},
  };
  for (const auto& [word, expected] : rows) {
    // New for each word, so the zeros expected after a refusal show that neither field was
    // touched.
    WordAttr attr{};
    EXPECT_EQ(NumberWords_IsSpelledNumber(nullptr, word, &attr), expected) << word;
    EXPECT_EQ(attr.grammaticalNumber, expected == 1 ? 2 : 0) << word;
    EXPECT_EQ(attr.reading, expected == 1 ? 2 : 0) << word;
  }
  // The attributes are optional; without them only the verdict is given.
  EXPECT_EQ(NumberWords_IsSpelledNumber(nullptr, "seven", nullptr), 1);
}

TEST(NumberWords, ScaleWordsSignsAndRangeJoiners) {
  struct ScaleRow {
    const char* word;
    int32_t tokenClass;
    const char* written;
  };
  // A lone "m" means million only beside money and is otherwise written as it stands, while "mn"
  // is expanded under the plain class too. Case is ignored, unknown words such as "dozen" pass
  // through, and each ends in a blank, ready for the next word.
  const ScaleRow scales[] = {
      {"m", kTokenMoney, "million "}, {"m", kPlain, "m "},          {"mn", kPlain, "million "},
      {"Bn", kTokenMoney, "billion "}, {"sq.", kTokenMeasure, "square "}, {"T", kTokenMoney, "trillion "},
      {"dozen", kTokenMoney, "dozen "}, {"thousand", kPlain, "thousand "},
  };
  for (const ScaleRow& r : scales) {
    char line[kWordLineBytes] = "";
    EXPECT_EQ(NumberWords_AppendScaleWord(line, r.word, r.tokenClass), 1);
    EXPECT_STREQ(line, r.written) << r.word;
  }

  char line[kWordLineBytes] = "";
  EXPECT_EQ(NumberWords_AppendSign(line, '-'), 1);
  EXPECT_EQ(NumberWords_AppendSign(line, '+'), 1);
  EXPECT_STREQ(line, "minus plus ");

  struct JoinRow {
    const char* separator;
    int32_t tokenClass;
    int32_t result;
    int32_t joined;
    const char* word;
  };
  // The separator and the class decide together: "-" joins under kPlain but not for money or
  // dates. A "," under kPlain sets joined to 0, while the money and date rows leave it alone.
  const JoinRow joins[] = {
      {"-", kPlain, 1, 1, "to"},          {"\x96", kTokenMeasure, 1, 1, "to"}, {"\xAD", kTokenOrdinal, 1, 1, "to"},
      {"&", kTokenOrdinal, 1, 1, "and"},  {"x", kPlain, 1, 1, "times"},       {",", kPlain, 0, 0, "w"},
      {"-", kTokenMoney, 0, 9, "w"},      {"-", kDate, 0, 9, "w"},
  };
  for (const JoinRow& r : joins) {
    // 9 is a value the function does not write in these rows, so an untouched joined can be told
    // from one set to 0.
    int32_t joined = 9;
    char word[8] = "w";
    EXPECT_EQ(NumberWords_RangeJoinWord(r.separator, &joined, word, sizeof word, r.tokenClass), r.result);
    EXPECT_EQ(joined, r.joined);
    EXPECT_STREQ(word, r.word);
  }
}

TEST(NumberWords, NumberWordsLoseTheirLetterEndings) {
  struct Row {
    const char* word;
    int32_t result;
    const char* rest;
    const char* suffix;
  };
  // The word is shortened in place even when the result is 0: "21st" becomes "21" and its "st" is
  // not returned. "s" and "ers" come back with an apostrophe in front, while "somethings" loses
  // its hyphen and gets none.
  const Row rows[] = {
      {"20-somethings", 1, "20", "somethings"}, {"1960s", 1, "1960", "'s"}, {"1990ers", 1, "1990", "'ers"},
      {"21st", 0, "21", ""},                     {"12", 0, "12", ""},        {"5-", 0, "5", ""},
  };
  for (const Row& r : rows) {
    char word[kWordKeyBytes];
    // A writable copy, since the function cuts the word it is given.
    std::strcpy(word, r.word);
    char suffix[kWordKeyBytes] = "x";
    EXPECT_EQ(NumberToken_SplitSuffixTest(nullptr, word, sizeof word, suffix, sizeof suffix), r.result) << r.word;
    EXPECT_STREQ(word, r.rest) << r.word;
    EXPECT_STREQ(suffix, r.suffix) << r.word;
  }

  // Splits at the first character that is not part of the number; a comma counts as part of it,
  // and the letters keep their case. Empty input and input without digits also succeed, with empty
  // parts.
  const std::vector<std::vector<std::string>> splits = {
      {"21st", "21", "st"}, {"1,001ST", "1,001", "ST"}, {"abc", "", "abc"}, {"", "", ""}, {"42", "42", ""}};
  for (const auto& s : splits) {
    char digits[kWordKeyBytes] = "x";
    char letters[kWordKeyBytes] = "x";
    EXPECT_EQ(Ordinal_SplitDigitsLetters(s[0].c_str(), digits, sizeof digits, letters, sizeof letters), 1);
    EXPECT_EQ(std::string(digits), s[1]) << s[0];
    EXPECT_EQ(std::string(letters), s[2]) << s[0];
  }
}

// ---- Group splitting ---------------------------------------------------------------------

struct SplitRow {
  const char* text;
  // The token class, which sets the separators that are allowed and how the groups are read.
  int32_t mode;
  int32_t limit;
  // Characters taken from the text, or -1. "10:30-11:00" gives 6, the length of "10:30-", so the
  // caller can go on with the second time from there.
  int32_t result;
  std::vector<std::string> groups;  // the groups found, when the split succeeds
  char separator = '\0';
  // The character that ends this expression and leads to another one, such as the last '-' of
  // "12/25-"; the separator stands between groups of the same expression.
  char joiner = '\0';
  const char* joinerWord = "";
};

TEST(NumberGroups, SplitAnExpressionUnderTheRulesOfItsMode) {
  // An ending on the last group also applies to the first: "1960-70s" gives "1960s" and "70s",
  // "5-10th" gives "5th" and "10th". More groups than the limit fail, as "1/2/3" does with 2, and
  // the '-' of "-5" is a sign, not a separator.
  const SplitRow rows[] = {
      {"3-2", kTokenScore, 3, 3, {"3", "2"}, '-'},
      {"2:0", kTokenScore, 3, 3, {"2", "0"}, ':'},
      {"3-2-1", kTokenScore, 3, 5, {"3", "2", "1"}, '-'},
      {"1/2/3", kFraction, 2, -1, {}},
      {"25.12.", kDate, 3, 6, {"25", "12"}, '.'},
      {"12/25/2004", kDate, 3, 10, {"12", "25", "2004"}, '/'},
      {"1990-95", kDate, 3, 7, {"1990", "95"}, '-'},
      {"12/25-", kDate, 3, 6, {"12", "25"}, '/', '-'},
      {"1960s", kPlain, 4, 5, {"1960s"}},
      {"1960-70s", kPlain, 4, 8, {"1960s", "70s"}, '-', '\0', "to"},
      {"1,000 - 2", kPlain, 4, 9, {"1,000", "2"}, '-', '\0', "to"},
      {"1-2-3-4-5", kPlain, 4, -1, {}},
      {"5x10", kTokenMeasure, 2, 4, {"5", "10"}, 'x', '\0', "times"},
      {"-5", kPlain, 4, 2, {"-5"}},
      {"1,000.50", kTokenMoney, 2, 8, {"1,000.50"}},
      {"10:30:15.5", kTokenTimeOrDuration, 3, 10, {"10", "30", "15.5"}, ':'},
      {"10:30-11:00", kTokenTimeOrDuration, 3, 6, {"10", "30"}, ':', '-'},
      {"(02) 1234 5678", kTokenTelephone, 4, 14, {"02", "1234", "5678"}, ' '},
      {"555 1234 ext 12", kTokenTelephone, 5, 15, {"555", "1234", "ext", "12"}, ' '},
      {"21st", kTokenOrdinal, 2, 4, {"21st"}},
      {"5-10th", kTokenOrdinal, 2, 6, {"5th", "10th"}, '-', '\0', "to"},
      {"", kPlain, 2, -1, {}},
  };
  for (const SplitRow& r : rows) {
    SCOPED_TRACE(r.text);
    // Filled with 'z' so that a slot the split does not write cannot pass for an empty one.
    std::vector<char> slots(static_cast<size_t>(r.limit) * kWordLineBytes, 'z');
    // The number of slots differs by row, so one flat block is viewed as rows of kWordLineBytes
    // each.
    auto* groups = reinterpret_cast<char(*)[kWordLineBytes]>(slots.data());
    char separator = '\0';
    int32_t count = -1;
    char joiner = 'j';
    char joinerWord[8] = "";
    int32_t seen = 0;
    ASSERT_EQ(NumberGroups_Split(r.text, groups, r.limit, r.mode, &separator, &count, &joiner, joinerWord,
                                 sizeof joinerWord, &seen),
              r.result);
    // After a failed split the outputs are not compared; only the -1 counts.
    if (r.result < 0) continue;
    std::vector<std::string> found;
    for (int32_t g = 0; g < count; ++g) found.emplace_back(groups[g]);
    EXPECT_EQ(found, r.groups);
    EXPECT_EQ(separator, r.separator);
    EXPECT_EQ(joiner, r.joiner);
    EXPECT_STREQ(joinerWord, r.joinerWord);
    for (int32_t g = count; g < r.limit; ++g) EXPECT_STREQ(groups[g], "");  // cleared
  }

  // An empty date text is whole when a '.' is demanded.
  char groups[2][kWordLineBytes];
  // The separator is read as well as written: it goes in as '.', and the empty date then gives 0,
  // where the empty plain text in the table, with '\0', gave -1.
  char separator = '.';
  int32_t count = 0;
  char joiner = '\0';
  EXPECT_EQ(NumberGroups_Split("", groups, 2, kDate, &separator, &count, &joiner, nullptr, 0, nullptr), 0);
  EXPECT_EQ(NumberGroups_Split("5", nullptr, 2, kDate, &separator, &count, &joiner, nullptr, 0, nullptr), -1);
}

}  // namespace
