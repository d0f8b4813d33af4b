// Dates, years and clock times through the normaliser's run: one table of
// texts with the words, class and extent of the date or time tokens made of
// them, where a refusal shows as no such token (the text is left to the
// later rules); then the parsers and helpers the say-as readers share, the
// faults mended in them, the word lists, and one sentence end to end
// through the exported transcription on the fixture database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kx_str.h"
#include "engine/kx_engine.h"
#include "ire/norm_fixture.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/time_helpers.h"
#include "support/tagger_fixture.h"

namespace fs = std::filesystem;

namespace {

// A negative class takes every token. With a class given, tokens of other classes are passed over,
// so a text without such a token gives an empty string, and that is what a refusal row compares
// with.
std::string Join(const NormFixture& f, int32_t tokenClass) {
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (tokenClass >= 0 && f.Token(i).tokenClass != tokenClass) continue;
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// The source extent [first start, last end) of the tokens of a class; -1 -1
// when there are none.
std::pair<int32_t, int32_t> Extent(const NormFixture& f, int32_t tokenClass) {
  std::pair<int32_t, int32_t> e{-1, -1};
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (f.Token(i).tokenClass != tokenClass) continue;
    // The start is set once, by the first match, while the end is overwritten by each later one.
    // Tokens of other classes lying between two matches therefore fall inside the extent. Minus
    // one doubles as the mark for nothing found yet, so token starts must not be negative.
    if (e.first < 0) e.first = f.Token(i).start;
    e.second = f.Token(i).end;
  }
  return e;
}

// A row that leaves out the last two members keeps -1 in both, and the table test then skips the
// extent check. The words must not be null, since their first character is read to recognise a
// refusal.
struct Row {
  const char* text;
  int32_t tokenClass;  // date 3 or time 4
  const char* words;   // the words of that class; "" for a refusal
  int32_t start = -1;  // their extent in the text, when the row checks it
  int32_t end = -1;
};

// Rows such as "1,000" and "3.5" expect no token of this class, so a plain count read by the later
// rules must carry another class. Without that, an empty string could not stand for a refused
// date.
constexpr int32_t D = kTokenNumberOrDate;
constexpr int32_t T = kTokenTimeOrDuration;

// Where both numbers could be a month, the day comes first: "05/12" is the fifth of December.
// "12/25/2004" has no month 25, so there the month is taken first. A bare four-digit number
// depends on its neighbours: "1984 km" is refused even though "in 1984" is a year. Extents count
// characters from 0 with the end exclusive, so "10:30 a.m." covers its last point (0 to 10) while
// "1999." leaves the full stop out (0 to 4).
const Row kRows[] = {
    // Dates: day, month, year in every written order.
    {"5 January 2004", D, "the fifth of January two thousand and four", 0, 14},
    {"January 5, 2004", D, "the fifth of January two thousand and four", 0, 15},
    {"Jan. 5, 2004", D, "the fifth of January two thousand and four", 0, 12},
    {"5 May, 2004 was", D, "the fifth of May two thousand and four", 0, 11},
    {"05/01/2004", D, "the fifth of January two thousand and four", 0, 10},
    {"12/25/2004", D, "the twentyfifth of December two thousand and four"},
    {"12/13/1999", D, "the thirteenth of December nineteen ninetynine"},
    {"2004/12/05", D, "the fifth of December two thousand and four"},
    {"2004-12-05", D, "the fifth of December two thousand and four"},
    {"5.12.2004", D, "the fifth of December two thousand and four"},
    {"3/14/2025 at", D, "the fourteenth of March twenty twentyfive", 0, 9},
    {"05/12", D, "the fifth of December"},
    {"12/05", D, "the twelfth of May"},
    {"12/2004", D, "December two thousand and four"},
    {"May 1995", D, "May nineteen ninetyfive"},
    {"5th May", D, "the fifth of May"},
    {"May 5th", D, "the fifth of May"},
    {"on May 5", D, "the fifth of May", 3, 8},
    {"5-7 May", D, "the fifth to seventh of May"},
    {"1 Jan 2000", D, "the first of January two thousand"},
    {"Sept 2004", D, "September two thousand and four"},
    {"31/12/1999", D, "the thirtyfirst of December nineteen ninetynine"},
    {"12/31/99", D, "the thirtyfirst of December ninetynine"},
    {"01.02.03", D, "the first of February zero three"},
    // Years and ranges of years.
    {"1990-95", D, "nineteen ninety to ninetyfive"},
    {"1990-1995", D, "nineteen ninety to nineteen ninetyfive"},
    {"1990 - 1995", D, "nineteen ninety to nineteen ninetyfive"},
    {"in 1984", D, "nineteen eightyfour", 3, 7},
    {"1905 was", D, "nineteen zero five"},
    {"1900 was", D, "nineteen hundred"},
    {"2010 was", D, "twenty ten"},
    {"after 2005", D, "two thousand and five"},
    {"In 1999 Paris", D, "nineteen ninetynine"},
    {"1999.", D, "nineteen ninetynine", 0, 4},
    {"from 1990 to 1995", D, "nineteen ninety nineteen ninetyfive"},
    {"1960s", D, "nineteen sixty's", 0, 5},
    {"the 80s", D, "eighty's"},
    // Not dates: the later rules read them.
    {"12/12", D, ""},
    {"12.05", D, ""},
    {"1984 people", D, ""},
    {"1984 km", D, ""},
    {"in 1999 km", D, ""},
    {"3.5", D, ""},
    {"1,000", D, ""},
    {"5 people", D, ""},
    {"2150 was", D, ""},
    {"22th May", D, ""},
    {"1961s", D, ""},
    {"5s", D, ""},
    {"32/12/1999", D, ""},
    {"13/13/1999", D, ""},
    {"1990-2", D, ""},
    {"05/01/2004.5", D, ""},
    {"May I go", D, ""},
    {"10 am", D, ""},
    // Clock times and durations.
    {"10:30", T, "ten thirty", 0, 5},
    {"10:05", T, "ten oh five"},
    {"10:00", T, "ten o'clock"},
    {"0:30", T, "zero thirty"},
    {"0:00", T, "zero o'clock"},
    {"10:00 pm", T, "ten PM", 0, 8},
    {"10:30 a.m.", T, "ten thirty AM", 0, 10},
    {"12:30 PST", T, "twelve thirty Pacific Standard Time"},
    {"7:00 pm.", T, "seven PM", 0, 8},
    {"10:00 PM. Then", T, "ten PM", 0, 8},
    {"7.30 am", T, "seven thirty AM", 0, 7},
    {"10:30:15", T, "ten thirty and fifteen seconds"},
    {"10:30:60", T, "ten thirty and sixty seconds"},
    {"23:59:59", T, "twentythree fiftynine and fiftynine seconds"},
    {"2:10:05", T, "two ten and five seconds"},
    {"3:45:20.5", T, "three fortyfive and twenty point five seconds"},
    {"10:30-11:30", T, "ten thirty to eleven thirty", 0, 11},
    {"5:30 min", T, "five and thirty seconds", 0, 8},
    {"10h30", T, "ten thirty", 0, 5},
    {"5'30\"", T, "five and thirty seconds", 0, 5},
    {"at 3:16", T, "three sixteen", 3, 7},
    {"On 3/14/2025 at 10:30 pm, 1,234", T, "ten thirty PM", 16, 24},
    // Not times.
    {"7.30", T, ""},
    {"10:5", T, ""},
    {"25:00", T, ""},
    {"10:60", T, ""},
    {"10-11", T, ""},
    {"2'", T, ""},
    {"John 3:16", T, ""},
    {"luke 2:10", T, ""},
    {"5h30m20s", T, ""},
};

TEST(DatesAndTimes, TableThroughTheNormaliserRun) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.text);
    // A new fixture for each row keeps the tokens of one text from counting as context for the
    // next, which matters because the date and time rules look back at earlier tokens.
    NormFixture f;
    // A failed assertion here leaves the whole test, so the later rows go unchecked; a wrong word
    // list or extent only marks its own row and the loop goes on.
    ASSERT_GE(TextNormaliser_Run(r.text, f.context, 0), 0);
    EXPECT_EQ(Join(f, r.tokenClass), r.words) << "all: " << Join(f, -1);
    if (r.start >= 0) {
      EXPECT_EQ(Extent(f, r.tokenClass), std::make_pair(r.start, r.end));
    }
    // A refused date is not taken by the time rule either, and the reverse.
    if (r.words[0] == '\0') {
      EXPECT_EQ(Join(f, r.tokenClass == T ? D : T), "") << Join(f, -1);
    }
  }
}

TEST(DatesAndTimes, WordsAroundTheDateOrTimeStayTheirOwn) {
  struct Case {
    const char* text;
    const char* words;
  };
  // The expected strings hold every token in order, so a neighbour lost, doubled or swallowed by
  // the date shows up. Short weekday names come out in full before a date and before a time alike,
  // as "Mon 10:30" and "Thurs 5 May" show.
  const Case cases[] = {
      {"On 3/14/2025 at 10:30 pm, 1,234 people came.",
       "On the fourteenth of March twenty twentyfive at ten thirty PM one thousand two hundred and thirtyfour people "
       "came"},
      {"Mon 10:30", "Monday ten thirty"},
      {"Thurs 5 May", "Thursday the fifth of May"},
      {"Friday, 5 May 2004 at 7.30 am", "Friday the fifth of May two thousand and four at seven thirty AM"},
  };
  for (const Case& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    EXPECT_EQ(Join(f, -1), c.words) << c.text;
  }
}

TEST(DatesAndTimes, AFullStopAfterTheSuffixIsLeftToEndTheSentence) {
  NormFixture f;
  // The run ends with the sentence: the table holds only "ten" and "PM", the break code sits on
  // the second, and "Then" is not yet read.
  EXPECT_EQ(TextNormaliser_Run("10:00 PM. Then", f.context, 0), 1);
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f.Token(1).breakCode, kBreakCodeFullStop);
  // Before a small letter the '.' belongs to the suffix.
  NormFixture g;
  PatternMatch match{};
  // Called directly, the rule returns the number of characters it used. Five for the time, one for
  // the blank and four for "p.m." make 10, so the last point is counted in.
  EXPECT_EQ(NormRule_Time(g.context, &match, "10:00 p.m. then", 0), 10);
}

TEST(DatesAndTimes, AnEraWordBeforeTheYearIsItsOwnToken) {
  NormFixture f;
  PatternMatch match{};
  // Seven characters cover "AD", the blank and "1066". The era and the year keep separate classes
  // and separate extents, so the blank at position 2 belongs to neither.
  ASSERT_EQ(NormRule_NumberDate(f.context, &match, "AD 1066 was", 0), 7);
  EXPECT_EQ(Join(f, kTokenExpansion), "anno Domini");
  EXPECT_EQ(Join(f, D), "ten sixtysix");
  EXPECT_EQ(Extent(f, kTokenExpansion), std::make_pair(0, 2));
  EXPECT_EQ(Extent(f, D), std::make_pair(3, 7));
  NormFixture b;
  ASSERT_EQ(NormRule_NumberDate(b.context, &match, "bc 500", 0), 6);  // the era makes three digits a year
  EXPECT_EQ(Join(b, -1), "before Christ five hundred");
  // No number after it: nothing is added.
  NormFixture g;
  // Minus one means that the rule does not apply. The era word must not stay in the table when no
  // number follows, or the later rules would read "ad" a second time.
  EXPECT_EQ(NormRule_NumberDate(g.context, &match, "ad campaign", 0), -1);
  EXPECT_EQ(g.Count(), 0);
}

TEST(DatesAndTimes, AFullTableStopsTheSpan) {
  NormFixture f;
  // A full table answers 0, which differs from the -1 of a text that is no date. Two places are
  // too few for the eight words of the date, and one place is too few for the two words of
  // "10:30".
  f.Fill(kMaxSpanTokens - 2);
  PatternMatch match{};
  EXPECT_EQ(NormRule_NumberDate(f.context, &match, "5 January 2004", 0), 0);
  NormFixture g;
  g.Fill(kMaxSpanTokens - 1);
  EXPECT_EQ(NormRule_Time(g.context, &match, "10:30", 0), 0);
}

// ---- Parsers and pure helpers -----------------------------------------------------

TEST(DateParsers, DayMonthAndYearByWidth) {
  // The three year columns are the results for 0, 1 and 2 as the second argument of the year
  // parser; the day and month parsers take the text alone.
  struct Case {
    const char* text;
    int32_t day, month, year0, year1, year2;
  };
  // Two digits are a year under every setting, "00" included, so a caller must test for -1 and not
  // for zero. Setting 0 also takes "12345" but refuses the leading zero of "0999"; setting 1 stops
  // at four digits; setting 2 wants exactly two or four, so "100" fails there. Days and months
  // take one or two digits, hence "005" is refused although its value is in range.
  const Case cases[] = {
      {"1", 1, 1, -1, -1, -1},           {"01", 1, 1, 1, 1, 1},
      {"12", 12, 12, 12, 12, 12},        {"13", 13, -1, 13, 13, 13},
      {"31", 31, -1, 31, 31, 31},        {"32", -1, -1, 32, 32, 32},
      {"0", -1, -1, -1, -1, -1},         {"00", -1, -1, 0, 0, 0},
      {"005", -1, -1, -1, -1, -1},       {"099", -1, -1, -1, -1, -1},
      {"100", -1, -1, 100, 100, -1},     {"999", -1, -1, 999, 999, -1},
      {"0999", -1, -1, -1, 999, 999},    {"2004", -1, -1, 2004, 2004, 2004},
      {"12345", -1, -1, 12345, -1, -1},  {"01234", -1, -1, -1, -1, -1},
      {"5a", -1, -1, -1, -1, -1},        {"", -1, -1, -1, -1, -1},
      {"-5", -1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Date_ParseDay(c.text), c.day);
    EXPECT_EQ(Date_ParseMonth(c.text), c.month);
    EXPECT_EQ(Date_ParseYear(c.text, 0), c.year0);
    EXPECT_EQ(Date_ParseYear(c.text, 1), c.year1);
    EXPECT_EQ(Date_ParseYear(c.text, 2), c.year2);
  }
  EXPECT_EQ(Date_ParseDay(nullptr), -1);
  EXPECT_EQ(Date_ParseYear(nullptr, 0), -1);
}

TEST(DateParsers, YearPairsAreReadableUnlessTheMiddleIsZero) {
  // Going by the cases, a single zero as third digit does no harm: 1905 can be said as nineteen
  // zero five. 2005, with two zeros in the middle, and 1900, ending in two, are refused, as is any
  // text here that is not four digits long.
  const std::pair<const char*, int32_t> cases[] = {{"1999", 1}, {"1905", 1}, {"2010", 1}, {"1900", 0},
                                                   {"2005", 0}, {"2000", 0}, {"199", 0},  {"19999", 0}};
  for (const auto& [text, readable] : cases) EXPECT_EQ(Year_IsPairReadable(text), readable) << text;
}

TEST(DateHelpers, YearContextByTheWordsAround) {
  struct Case {
    int32_t count;
    const char* before;
    const char* after;
    int32_t type;
    int32_t value;
    int32_t expected;
  };
  // The order of the checks shows in the first rows: a unit after the number wins over "in" before
  // it. The era after the number counts for type 2 and not for type 0, just as the capital counts
  // for type 4 and not for type 3.
  const Case cases[] = {
      {4, "in", "km", 4, 1999, 0},       // a unit after it, even after "in"
      {1, "in", "km", 4, 1999, 1},       // the unit rule wants two digits or more
      {4, "", "Paris", 4, 1999, 1},      // a capital after it
      {4, "", "paris", 4, 1999, 0},
      {4, "", "Paris", 4, 2150, 0},      // outside 1001-2099
      {4, "from", "was", 4, 1999, 1},
      {4, "", "EUR", 4, 1999, 0},        // a currency code
      {4, "", "meters", 4, 1999, 0},
      {2, "Monday", "", 0, 5, 1},        // a weekday before it
      {2, "on", "May", 0, 5, 1},
      {2, "", "AD", 2, 500, 1},          // an era after it
      {2, "", "AD", 0, 500, 0},
      {4, "", "Paris", 3, 1999, 0},      // only type 4 weighs the capital
  };
  for (const Case& c : cases) {
    // Both pointers are null here, so the answers rest on the two words, the type and the value
    // alone. The weekday slot and the token table have to stay optional.
    EXPECT_EQ(Date_IsYearContext(c.count, c.before, c.after, c.type, nullptr, nullptr, c.value), c.expected)
        << c.before << " _ " << c.after << " type " << c.type;
  }
  // Starting from 0 makes the check meaningful: "Tues" has to store 1, so a call that left the
  // slot untouched would be caught.
  int32_t weekday = 0;
  EXPECT_EQ(Date_IsYearContext(2, "Tues", "", 0, &weekday, nullptr, 5), 1);
  EXPECT_EQ(weekday, 1);
}

TEST(DateHelpers, YearContextAfterAndAndAfterPostOfficeBox) {
  NormFixture f;
  // The word "and" alone proves nothing; the date token standing before it in the table is what
  // makes the next number a second year. With type 2 and "2004" as the following word, the same
  // table gives 0.
  NormTokens_AddOne(f.context, "nineteen", 0, 4, kTokenNumberOrDate);
  NormTokens_AddOne(f.context, "and", 5, 8, kTokenWord);
  EXPECT_EQ(Date_IsYearContext(4, "and", "was", 4, nullptr, f.context, 1999), 1);
  EXPECT_EQ(Date_IsYearContext(4, "and", "2004", 2, nullptr, f.context, 1999), 0);
  NormFixture g;
  NormTokens_AddOne(g.context, "P.O.", 0, 4, kTokenWord);
  NormTokens_AddOne(g.context, "box", 5, 8, kTokenWord);
  // Neither the range nor the next word explains this refusal: 1234 lies within 1001 to 2099, and
  // "Paris" has the capital that type 4 accepts in the table above. It is the box token in the
  // table that rules the year out.
  EXPECT_EQ(Date_IsYearContext(4, "box", "Paris", 4, nullptr, g.context, 1234), 0);
}

TEST(DateHelpers, ErasAndMonthNames) {
  char out[kWordKeyBytes] = "keep";
  // The result is the number of characters the era takes up in the text, so "A.D 1066" gives 3 and
  // the caller can go on from there. A refusal gives 0 and leaves the output as it was, which the
  // word "keep" shows.
  EXPECT_EQ(Date_ExpandEra(out, sizeof out, "bc"), 2);
  EXPECT_STREQ(out, "before Christ");
  EXPECT_EQ(Date_ExpandEra(out, sizeof out, "A.D 1066"), 3);
  EXPECT_STREQ(out, "anno Domini");
  std::strcpy(out, "keep");
  EXPECT_EQ(Date_ExpandEra(out, sizeof out, "B.C."), 0);  // the final '.' is part of the word
  EXPECT_EQ(Date_ExpandEra(out, sizeof out, "ads"), 0);
  EXPECT_EQ(Date_ExpandEra(out, sizeof out, ""), 0);
  EXPECT_STREQ(out, "keep");
  char tiny[5];
  // "anno Domini" needs 12 bytes with its end mark. With only five the expansion is refused
  // outright; it is not cut short.
  EXPECT_EQ(Date_ExpandEra(tiny, sizeof tiny, "ad"), 0);
  // The sense is reversed: 0 means that the text is an era. The dotted form with a final point
  // counts as none, in line with the expansion above.
  EXPECT_EQ(Date_IsNotEraMarker("b.c"), 0);
  EXPECT_EQ(Date_IsNotEraMarker("AD"), 0);
  EXPECT_EQ(Date_IsNotEraMarker("B.C."), 1);
  EXPECT_EQ(Date_IsNotEraMarker("people"), 1);

  // Any written form leads to the full name of its month, so the index of "Sept" gives
  // "September". Indexes start at 0 here, whereas the look-up by number below starts at 1 for
  // January.
  EXPECT_EQ(Date_MonthNameByIndex(33, out, sizeof out), 1);  // "Sept"
  EXPECT_STREQ(out, "September");
  EXPECT_EQ(Date_MonthNameByIndex(47, out, sizeof out), 1);
  EXPECT_STREQ(out, "December");
  // An index outside the 48 entries is refused, not read past the list.
  for (int32_t bad : {-1, 48, 400, -400}) {
    EXPECT_EQ(Date_MonthNameByIndex(bad, out, sizeof out), 0) << bad;
    // Unlike the era expansion, a refused month look-up empties the output, so an earlier name
    // cannot be taken for the result.
    EXPECT_STREQ(out, "");
  }
  EXPECT_EQ(Date_MonthNameByNumber(out, sizeof out, 3), 1);
  EXPECT_STREQ(out, "March");
  EXPECT_EQ(Date_MonthNameByNumber(out, sizeof out, 0), 0);
  EXPECT_EQ(Date_MonthNameByNumber(out, sizeof out, 13), 0);
  char small[5];
  EXPECT_EQ(Date_MonthNameByNumber(small, sizeof small, 9), 0);
  EXPECT_STREQ(small, "");
}

TEST(DateHelpers, TheAndOfFailAtTheWordLineLimit) {
  std::vector<char> line(kWordLineBytes, '\0');
  // The line ends in two blanks, and one of them gives way to "of ", which keeps the words one
  // blank apart. A month of "N" marks an absent field, so the second call adds nothing and still
  // reports success.
  std::strcpy(line.data(), "fifth  ");
  EXPECT_EQ(Date_AppendTheOf(line.data(), 'M', 1, "January"), 1);
  EXPECT_STREQ(line.data(), "fifth of ");
  EXPECT_EQ(Date_AppendTheOf(line.data(), 'M', 1, "N"), 1);
  EXPECT_STREQ(line.data(), "fifth of ");
  line[0] = '\0';
  EXPECT_EQ(Date_AppendTheOf(line.data(), 'D', 0, ""), 1);
  EXPECT_STREQ(line.data(), " the ");
  // " the " after 2,894 characters passes 2,899: nothing is written.
  std::string full(kMaxWordLine - 4, 'x');
  std::strcpy(line.data(), full.c_str());
  EXPECT_EQ(Date_AppendTheOf(line.data(), 'D', 0, ""), 0);
  EXPECT_EQ(std::string(line.data()), full);
  full.pop_back();
  std::strcpy(line.data(), full.c_str());
  EXPECT_EQ(Date_AppendTheOf(line.data(), 'D', 0, ""), 1);
  EXPECT_EQ(std::strlen(line.data()), static_cast<size_t>(kMaxWordLine));
}

TEST(DateHelpers, WeekdayTokensAreWrittenInFull) {
  NormFixture f;
  NormTokens_AddOne(f.context, "Mon", 0, 3, kTokenWord);
  NormTokens_AddOne(f.context, "the", 4, 7, kTokenWord);
  NormTokens_AddOne(f.context, "third", 8, 11, kTokenOrdinal);
  NormTokens_AddOne(f.context, "of", 12, 14, kTokenWord);
  // The weekday stands first with three tokens after it and is still the one rewritten, so the
  // search has to go back past the words of the date. The other tokens keep their text.
  Date_ExpandWeekdayToken(f.context);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"Monday", "the", "third", "of"}));
  NormFixture g;
  NormTokens_AddOne(g.context, "thu", 0, 3, kTokenWord);
  Date_ExpandWeekdayToken(g.context);
  EXPECT_STREQ(g.Token(0).text, "Thursday");
  NormFixture empty;
  // An empty table has no last token, so the search must end before it reads one.
  Date_ExpandWeekdayToken(empty.context);
  EXPECT_EQ(empty.Count(), 0);
}

TEST(DateHelpers, CardinalContextKeepsCountsFromBecomingDays) {
  NormFixture f;
  EXPECT_EQ(Date_IsCardinalContext(f.context, "May", "", ""), 0);
  EXPECT_EQ(Date_IsCardinalContext(f.context, "kilometers", "", ""), 1);  // a unit's word
  EXPECT_EQ(Date_IsCardinalContext(f.context, "points", "", ""), 1);      // a score word
  // "may" in small letters without a tagger: no decision for a verb.
  EXPECT_EQ(Date_IsCardinalContext(f.context, "may", "be late", ""), 0);
  // A symbol word before the number turns the answer even with a capital "May" behind it: after
  // "plus", the number is a count. The next check uses the same table, and the marker text alone
  // brings the answer back to 0.
  NormTokens_AddOne(f.context, "plus", 0, 4, kTokenSymbolWord);
  EXPECT_EQ(Date_IsCardinalContext(f.context, "May", "", ""), 1);
  EXPECT_EQ(Date_IsCardinalContext(f.context, "May", "", "x"), 0);  // a marker text
  NormFixture g;
  NormTokens_AddOne(g.context, "page", 0, 4, kTokenExpansion);
  EXPECT_EQ(Date_IsCardinalContext(g.context, "May", "", ""), 1);
  NormFixture h;
  // Both tokens matter here: the phrase is recognised across the last two entries of the table.
  NormTokens_AddOne(h.context, "divided", 0, 7, kTokenWord);
  NormTokens_AddOne(h.context, "by", 8, 10, kTokenWord);
  EXPECT_EQ(Date_IsCardinalContext(h.context, "June", "", ""), 1);
}

TEST(DateHelpers, NextWordSkipsBlanksAndMarkersAndIsCut) {
  char word[kWordKeyBytes];
  // The result is the length of the word, without the blanks skipped before it. Only blanks and
  // markers end a word, so the comma stays and "pm," counts 3.
  EXPECT_EQ(Date_NextWord("  \t pm, then", word, sizeof word), 3);
  EXPECT_STREQ(word, "pm,");
  EXPECT_EQ(Date_NextWord(" \x9D\x8F" "May\x9D\x8D" "x", word, sizeof word), 3);
  EXPECT_STREQ(word, "May");
  const std::string longWord(40, 'a');
  // The returned length is that of the cut word, not the 40 letters of the source, so it cannot be
  // used to step over the whole word.
  EXPECT_EQ(Date_NextWord(longWord.c_str(), word, sizeof word), kMaxTokenText);
  EXPECT_EQ(Date_NextWord("   ", word, sizeof word), 0);
  EXPECT_STREQ(word, "");
}

// ---- Time helpers -----------------------------------------------------------------

void SetFields(TimeFields& fields, const char* h, const char* m, const char* s, const char* fourth) {
  // The copies check no length, so each text must fit its field. All four fields are written every
  // time, with "N" for an absent one, because the static arrays of the callers keep what the row
  // before left in them.
  std::strcpy(fields[0], h);
  std::strcpy(fields[1], m);
  std::strcpy(fields[2], s);
  std::strcpy(fields[3], fourth);
}

TEST(TimeHelpers, ClockWordsAfterEachField) {
  static TimeFields fields;
  static char line[kWordLineBytes];
  struct Case {
    int32_t count;
    const char* h;
    const char* m;
    const char* s;
    const char* fourth;
    int32_t index;
    int32_t sayAs;
    const char* suffix;
    const char* words;
    const char* suffixAfter;
  };
  // Words are added per field index. For 7:00 with no suffix, index 0 gives "o'clock"; with "p.m"
  // it gives nothing, and index 1 says "PM". A suffix that has been said is emptied so that it
  // cannot be said twice, while one that is no clock suffix, such as "min", stays for the caller.
  // Seconds of "00" add nothing, and "01" takes the singular.
  const Case cases[] = {
      {2, "7", "00", "N", "N", 0, 0, "", "o'clock ", ""},
      {2, "7", "00", "N", "N", 0, 0, "p.m", "", "p.m"},        // no o'clock before PM
      {2, "7", "00", "N", "N", 1, 0, "p.m", "PM ", ""},        // said at the last field, then emptied
      {2, "7", "00", "N", "N", 1, 0, "pm.", "PM ", ""},
      {2, "7", "30", "N", "N", 1, 0, "A.M.", "AM ", ""},
      {2, "7", "30", "N", "N", 1, 0, "PST.", "Pacific Standard Time ", ""},
      {2, "7", "30", "N", "N", 1, 0, "min", "", "min"},
      {3, "7", "30", "01", "N", 1, 0, "", "and ", ""},
      {3, "7", "30", "01", "N", 2, 0, "", "second ", ""},
      {3, "7", "30", "00", "N", 2, 0, "", "", ""},
      {4, "7", "00", "5", "1", 0, 0, "", "", ""},
      {3, "7", "00", "0", "N", 0, 1, "", "o'clock ", ""},
      {3, "7", "00", "0", "P", 0, 1, "", "", ""},
      {3, "N", "1", "2", "N", 1, 1, "", "minute and ", ""},
      {3, "N", "5", "2", "N", 2, 1, "", "seconds ", ""},
      {2, "7", "00", "N", "N", 0, 1, "", "", ""},  // the say-as reader has three fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.h) + ":" + c.m + ":" + c.s + " index " + std::to_string(c.index) + " " + c.suffix);
    SetFields(fields, c.h, c.m, c.s, c.fourth);
    line[0] = '\0';
    char suffix[kWordKeyBytes];
    std::strcpy(suffix, c.suffix);
    // Success is 1 even where no word is due; 0 is kept for a line without room.
    EXPECT_EQ(Time_AppendClockWords(c.count, fields, c.index, line, c.sayAs, suffix), 1);
    EXPECT_STREQ(line, c.words);
    EXPECT_STREQ(suffix, c.suffixAfter);
  }
  // A full line fails and keeps what it held.
  std::memset(line, 'x', kMaxWordLine - 3);
  line[kMaxWordLine - 3] = '\0';
  SetFields(fields, "7", "00", "N", "N");
  char suffix[kWordKeyBytes] = "PST";
  EXPECT_EQ(Time_AppendClockWords(2, fields, 1, line, 0, suffix), 0);
  EXPECT_EQ(std::strlen(line), static_cast<size_t>(kMaxWordLine - 3));
}

TEST(TimeHelpers, DurationUnitsAndZeroAndOhWords) {
  static TimeFields fields;
  static char line[kWordLineBytes];
  SetFields(fields, "2", "10", "05", "N");
  line[0] = '\0';
  // Each number is appended before its unit, as a caller would do it. The "and" comes with the
  // minutes because a seconds field follows; in the second case below the seconds are "N", so
  // "minute" stands without it.
  for (int32_t i = 0; i < 3; ++i) {
    NormWords_Append(line, fields[i]);
    EXPECT_EQ(Time_AppendDurationUnit(3, fields, i, line), 1);
  }
  EXPECT_STREQ(line, "2 hours 10 minutes and 05 seconds ");
  SetFields(fields, "01", "01", "N", "N");
  line[0] = '\0';
  EXPECT_EQ(Time_AppendDurationUnit(3, fields, 0, line), 1);
  EXPECT_EQ(Time_AppendDurationUnit(3, fields, 1, line), 1);
  EXPECT_EQ(Time_AppendDurationUnit(3, fields, 2, line), 1);
  EXPECT_STREQ(line, "hour minute ");

  line[0] = '\0';
  // A result of 1 does not say that a word was added: all three calls succeed, yet the line ends
  // up with a single "zero".
  EXPECT_EQ(Time_AppendZeroWord(line, "00", 0), 1);
  EXPECT_EQ(Time_AppendZeroWord(line, "0", 1), 1);
  EXPECT_EQ(Time_AppendZeroWord(line, "05", 0), 1);
  EXPECT_STREQ(line, "zero ");

  // Text is put in the line first because a refusal must leave it alone, while a success replaces
  // it: the last check finds no "old" before the "oh".
  std::strcpy(line, "old");
  EXPECT_EQ(Time_AppendOhMinutes(line, "00", 1), 0);
  EXPECT_EQ(Time_AppendOhMinutes(line, "05", 0), 0);
  EXPECT_EQ(Time_AppendOhMinutes(line, "15", 1), 0);
  EXPECT_STREQ(line, "old");
  EXPECT_EQ(Time_AppendOhMinutes(line, "05", 1), 1);
  // The literal is split because "f" is a hexadecimal digit: written in one piece, the escape
  // would run on into the word "five".
  EXPECT_STREQ(line, "oh \x90" "five ");
}

TEST(TimeHelpers, UnitFormsAreRewrittenIntoABoundedBuffer) {
  struct Case {
    const char* text;
    int32_t result;
    const char* out;
    int32_t unitForm;
  };
  // Minutes and seconds are rewritten as three colon fields, with 99 in the hour place and the
  // minutes padded to two digits: 5'30" becomes 99:05:30. That 99 is not spoken, as the table at
  // the top reads the same text as "five and thirty seconds". A text already in colon form passes
  // unchanged with the unit flag at 0, and a refusal empties the output.
  const Case cases[] = {
      {"5'30\"", 1, "99:05:30", 1}, {"5h30m20", 0, "", 0},     {"10h", 0, "", 0},
      {"2'", 0, "", 0},             {"10:30", 1, "10:30", 0}, {"12\"", 1, "12", 1},
      {"1h5'", 0, "", 0},           {"5x'", 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char out[kWordLineBytes];
    int32_t unitForm = 0;
    EXPECT_EQ(Time_NormaliseUnits(c.text, out, sizeof out, &unitForm), c.result);
    EXPECT_STREQ(out, c.out);
    EXPECT_EQ(unitForm, c.unitForm);
  }
  // The rewrite is longer than the text: it never writes past its buffer.
  char exact[9];
  int32_t unitForm = 0;
  EXPECT_EQ(Time_NormaliseUnits("5'30\"", exact, sizeof exact, &unitForm), 1);
  EXPECT_STREQ(exact, "99:05:30");
  char shorter[8] = "keep";
  EXPECT_EQ(Time_NormaliseUnits("5'30\"", shorter, sizeof shorter, &unitForm), 0);
  EXPECT_STREQ(shorter, "");
}

TEST(TimeHelpers, SmallTests) {
  // The whole word is compared without regard to case, and "Hrs" has a letter of its own, distinct
  // from that of "H". A clock suffix such as "pm" is no unit and gives 0.
  EXPECT_EQ(Time_UnitLetter("H"), 'H');
  EXPECT_EQ(Time_UnitLetter("min"), 'M');
  EXPECT_EQ(Time_UnitLetter("Hrs"), 'A');
  EXPECT_EQ(Time_UnitLetter("pm"), 0);
  EXPECT_EQ(Time_IsValueOne(1), 1);
  EXPECT_EQ(Time_IsValueOne(0), 0);
  // The point must be the third character and must have something after it, so "10." fails for its
  // missing digits and "1.05" for a point one place too early.
  EXPECT_EQ(Time_HasPointAtTwo("10.5"), 1);
  EXPECT_EQ(Time_HasPointAtTwo("10."), 0);
  EXPECT_EQ(Time_HasPointAtTwo("1.05"), 0);
  EXPECT_EQ(Time_HasNoFieldMark("1030", '.'), 1);
  EXPECT_EQ(Time_HasNoFieldMark("10'30", '.'), 0);
  EXPECT_EQ(Time_HasNoFieldMark("1030", ':'), 0);

  static TimeFields a;
  static TimeFields b;
  SetFields(a, "10", "30", "N", "N");
  SetFields(b, "10", "30", "00", "N");
  // Absent seconds count as zero, so 10:30 equals 10:30:00. The result is 1 when the second time
  // is the later one and -1 when it is the earlier.
  EXPECT_EQ(Time_Compare(a, b, 0), 0);
  std::strcpy(b[2], "01");
  EXPECT_EQ(Time_Compare(a, b, 0), 1);
  EXPECT_EQ(Time_Compare(b, a, 0), -1);
  EXPECT_EQ(Time_Compare(b, a, 1), 0);

  char buffer[16] = "10";
  // The index is the writing position, and it moves on by one only when the colon is written. The
  // letter needs a digit behind it, so "hrs" changes nothing. In the last call three bytes are
  // already filled by "10" and its end mark.
  int32_t k = 2;
  EXPECT_EQ(Time_HourLetterToColon(buffer, sizeof buffer, &k, "h30"), 1);
  EXPECT_STREQ(buffer, "10:");
  EXPECT_EQ(k, 3);
  std::strcpy(buffer, "10");
  k = 2;
  EXPECT_EQ(Time_HourLetterToColon(buffer, sizeof buffer, &k, "hrs"), 0);
  EXPECT_STREQ(buffer, "10");
  EXPECT_EQ(Time_HourLetterToColon(buffer, 3, &k, "h30"), 0);  // no room for the ':'
}

TEST(TimeHelpers, ContextWordsAndVerseReferences) {
  NormFixture f;
  int32_t found = 0;
  NormTokens_AddOne(f.context, "time", 0, 4, kTokenWord);
  // One token before the number is not examined; only the next word counts.
  EXPECT_EQ(Time_HasContextWord(f.context, " tomorrow", &found), 0);
  EXPECT_EQ(Time_HasContextWord(f.context, " hours", &found), 1);
  EXPECT_EQ(found, 1);
  NormTokens_AddOne(f.context, "x", 5, 6, kTokenWord);
  // The flag is cleared by hand because the call before set it; the check below then shows that a
  // search without a hit leaves it at 0.
  found = 0;
  EXPECT_EQ(Time_HasContextWord(f.context, "", &found), 0);  // two tokens: the last only
  EXPECT_EQ(found, 0);
  NormTokens_AddOne(f.context, "y", 7, 8, kTokenWord);
  EXPECT_EQ(Time_HasContextWord(f.context, "", &found), 0);  // "x" and "y"
  NormFixture g;
  NormTokens_AddOne(g.context, "a", 0, 1, kTokenWord);
  NormTokens_AddOne(g.context, "time", 2, 6, kTokenWord);
  NormTokens_AddOne(g.context, "x", 7, 8, kTokenWord);
  EXPECT_EQ(Time_HasContextWord(g.context, "", &found), 1);  // the token before the last
  g.Token(2).breakCode = kBreakCodeComma;                     // a break hides the last and all before it
  EXPECT_EQ(Time_HasContextWord(g.context, "", &found), 0);

  NormFixture john;
  NormTokens_AddOne(john.context, "JOHN", 0, 4, kTokenWord);
  // The book name is found in capitals too, and it turns a colon pair into a verse reference. A
  // "pm" behind the number overrules it, and a point as separator is not taken for a verse. With a
  // single number and no separator, the following word decides: "hours" keeps it a time, "people"
  // does not. The last argument is the length of the text passed, its leading blank included.
  EXPECT_EQ(Time_IsNotClockTime(john.context, 2, ':', nullptr, 0), 1);
  EXPECT_EQ(Time_IsNotClockTime(john.context, 2, ':', "pm", 2), 0);
  EXPECT_EQ(Time_IsNotClockTime(john.context, 2, '.', nullptr, 0), 0);
  EXPECT_EQ(Time_IsNotClockTime(john.context, 1, '\0', " hours", 6), 0);
  EXPECT_EQ(Time_IsNotClockTime(john.context, 1, '\0', " people", 7), 1);
}

// ---- Lists ------------------------------------------------------------------------------

TEST(DateWordLists, RowsHoldTheirMonthAndWeekdayForms) {
  // The date rules look every list of theirs up by walking it; none reaches
  // the 50 rows from which the shared look-ups halve.
  EXPECT_LT(kMonthWordCount, 50);
  EXPECT_LT(kWeekdayWordCount, 50);
  EXPECT_EQ(kDateContextWordCount, 92);
  EXPECT_EQ(kTimeContextWordCount, 30);
  for (int32_t i = 0; i < kMonthWordCount; ++i) {
    // Dividing and multiplying by the row width rounds down to the first entry of the row, where
    // the full name stands. The index of "Sept" thus leads back to "September", the same step that
    // the look-up by index relies on. Unused places must be empty strings, not null, since each
    // entry is turned into a string.
    const char* full = MonthWordList[i / kMonthFormsPerRow * kMonthFormsPerRow];
    const std::string form = MonthWordList[i];
    const std::string dotted = DottedMonthWordList[i];
    EXPECT_TRUE(form.empty() || form[0] == full[0]) << form;
    if (i % kMonthFormsPerRow == 0) {
      EXPECT_TRUE(dotted.empty()) << i;
    }
    if (!dotted.empty()) {
      EXPECT_EQ(dotted.back(), '.') << dotted;
      // Both lists must agree place by place, so that an index found in either one names the same
      // month. Full names take no point, hence the empty first place of each dotted row.
      EXPECT_EQ(dotted.substr(0, dotted.size() - 1), form) << i;
    }
  }
  for (int32_t i = 0; i < kWeekdayWordCount; ++i) {
    const char* full = WeekdayWordList[i / kWeekdayFormsPerRow * kWeekdayFormsPerRow];
    const std::string form = WeekdayWordList[i];
    // Weekdays are held to more than the months above: each short form must be the beginning of
    // its full name, whatever the case.
    EXPECT_TRUE(form.empty() || Str_CaseCompareN(full, form.c_str(), static_cast<int32_t>(form.size())) == 0) << form;
  }
  // Every clock suffix is a time word or a unit letter.
  for (const char* w : ClockWordList)
    EXPECT_TRUE(NormList_FindStringLinearCI(TimeContextWords, w, kTimeContextWordCount) >= 0 ||
                Time_UnitLetter(w) != 0)
        << w;
}

// ---- With the fixture's tagger ----------------------------------------------------

class DatesWithTagger : public TaggerFixture {
 protected:
  DatesWithTagger() : TaggerFixture("kx_dates_tagger_") {}
};

TEST_F(DatesWithTagger, MayUsedAsAVerbKeepsTheNumberACount) {
  NormContext* context = TextNormaliser_Create();
  ASSERT_NE(context, nullptr);
  // Without a tagger, "may" before "be late" gives 0, as the earlier context test shows, so the
  // check for 1 below would fail for the wrong reason.
  ASSERT_NE(context->tagger, nullptr);
  TextNormaliser_ResetTokens(context);
  NormTokens_AddOne(context, "kept", 0, 4, kTokenWord);
  const NormToken before = context->tokens->tokens[0];
  EXPECT_EQ(Date_IsCardinalContext(context, "may", " be late", ""), 1);
  // The words were tagged aside: the table's own tokens are as they were.
  EXPECT_EQ(std::memcmp(&context->tokens->tokens[0], &before, sizeof before), 0);
  // The capital decides before the tagger's view can count: the following words are the same, and
  // only the spelling of the month differs.
  EXPECT_EQ(Date_IsCardinalContext(context, "May", " be late", ""), 0);  // the month, written so
  TextNormaliser_Destroy(context);
}

TEST_F(DatesWithTagger, TaggingFreeWordsLeavesTheTokenTableAlone) {
  NormContext* context = TextNormaliser_Create();
  ASSERT_NE(context, nullptr);
  ASSERT_NE(context->tagger, nullptr);
  TextNormaliser_ResetTokens(context);
  // A word given by its phones keeps its source marks while a recogniser
  // asks the tagger about other words.
  NormTokens_AddOne(context, "zork", 0, 4, kTokenUserDictOrPhoneme);
  NormTokens_AddOne(context, "kept", 5, 9, kTokenWord);
  // Recognisable bytes are set by hand, so that any clearing or rewriting of the marks shows in
  // the byte comparison at the end.
  std::memset(context->tokens->tokens[0].sourceMarks, 'X', 3);
  std::vector<NormToken> before(context->tokens->tokens, context->tokens->tokens + 2);
  ASSERT_EQ(TextNormaliser_TagWords(context, "may be late"), 1);
  // The free words go into the tagger's own list from place 0, and the two tokens of the table are
  // not among them.
  EXPECT_STREQ(NewTagger_Word(context->tagger, 0)->text, "may");
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_EQ(std::memcmp(&context->tokens->tokens[i], &before[i], sizeof before[i]), 0) << i;
  TextNormaliser_Destroy(context);
}

// ---- End to end -----------------------------------------------------------------------

class DatesTimesTranscription : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process number in the name keeps test programs running side by side out of each other's
    // folder, and the removal after it clears what an earlier run may have left. The database has
    // to be written before the load, which reads from this folder.
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_dates_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    // The engine is unloaded before its folder is deleted, the reverse of the order in the set-up.
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }
  static fs::path* folder_;
};
fs::path* DatesTimesTranscription::folder_ = nullptr;

// The words of the transcription's first line: the count and the
// separators left out.
std::string FirstLineWords(const char* text) {
  int32_t length = 0;
  // The first call passes no buffer and only asks for the length; the second, with the flag at 1,
  // fills a buffer of that size. The expectation does not stop the function, so a length of zero
  // or less has to be caught before the buffer is made.
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  if (length <= 0) return "";
  std::vector<char> out(static_cast<size_t>(length), '\0');
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  // The length is bounded by the buffer, so the text is read correctly whether or not it ends in a
  // zero byte.
  const std::string all(out.data(), strnlen(out.data(), out.size()));
  const std::string first = all.substr(0, all.find('\n'));
  std::string words;
  size_t at = first.find(']') == std::string::npos ? 0 : first.find(']') + 1;
  while (at < first.size()) {
    // At the last word the search finds no blank and gives the largest value, which the minimum
    // turns into the end of the line. The position then passes the end and the loop stops. Two
    // blanks in a row give an empty word, which is left out.
    const size_t stop = std::min(first.find(' ', at), first.size());
    const std::string w = first.substr(at, stop - at);
    if (!w.empty() && w != "-" && w != "." && w != "," && w != "?") words += (words.empty() ? "" : " ") + w;
    at = stop + 1;
  }
  return words;
}

TEST_F(DatesTimesTranscription, DateTimeAndNumberOfOneSentence) {
  // The same sentence is checked token by token near the top. If that test passes and this one
  // fails, the fault lies outside the normaliser's run as the fixture drives it.
  EXPECT_EQ(FirstLineWords("On 3/14/2025 at 10:30 pm, 1,234 people came."),
            "On the fourteenth of March twenty twentyfive at ten thirty PM one thousand two hundred and thirtyfour "
            "people came");
  EXPECT_EQ(FirstLineWords("In 1984 we met on 5 January 2004."),
            "In nineteen eightyfour we met on the fifth of January two thousand and four");
}

}  // namespace
