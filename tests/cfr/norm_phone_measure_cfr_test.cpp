// French telephone numbers (running text and "tel" spans), Canadian
// postal-code halves, and quantities with units of measure.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "markup/say_as.h"
#include "markup/say_as_lang.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/phone_cfr.h"
#include "normalise_fr/say_as_span_cfr.h"

namespace {

using Rule = int32_t (*)(NormContext*, PatternMatch*, const char*, int32_t);

struct Read {
  int32_t result = -1;    // of the last call
  int32_t consumed = 0;   // by the calls that read
  std::string words;  // token texts, ',' after a token with break code 1
};

// The words of the tokens from `first` on.
std::string Words(const NormFixture& f, int32_t first) {
  std::string out;
  for (int32_t i = first; i < f.Count(); ++i) {
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
    if (f.Token(i).breakCode == 1) out += ',';
  }
  return out;
}

// Adds the words before as plain tokens ending one blank before the text,
// then runs the rule at every item of the text in turn (blanks between
// items stepped over) until it refuses one; words are those the rule added.
Read RunItems(Rule rule, const std::string& text, const std::vector<std::string>& before = {}) {
  NormFixture f;
  std::string all;
  for (const std::string& w : before) {
    const auto start = static_cast<int32_t>(all.size());
    all += w;
    NormTokens_AddOne(f.context, w.c_str(), start, static_cast<int32_t>(all.size()), kTokenWord);
    all += ' ';
  }
  const auto textStart = static_cast<int32_t>(all.size());
  all += text;
  const int32_t first = f.Count();
  auto match = std::make_unique<PatternMatch>();
  Read r;
  auto at = textStart;
  while (at < static_cast<int32_t>(all.size())) {
    r.result = rule(f.context, match.get(), all.c_str() + at, at);
    if (r.result <= 0) break;
    r.consumed += r.result;
    at += r.result;
    while (all[static_cast<size_t>(at)] == ' ') ++at;
  }
  r.words = Words(f, first);
  return r;
}

TEST(NormPhoneCfr, ReadsTelephoneNumbersInPairsAndThrees) {
  struct Row {
    const char* text;
    std::vector<std::string> before;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      {"514-555-1234", {}, 12,
       "cinq cent quatorze, cinq cent cinquante cinq, douze trente quatre"},
      {"01 23 45 67 89", {}, 14,
       "z\xe9ro un, vingt trois, quarante cinq, soixante sept, quatre vingt neuf"},
      {"+33 1 23 45 67 89", {}, 17,
       "plus trente trois, un, vingt trois, quarante cinq, soixante sept, quatre vingt neuf"},
      // Three blank-separated groups only after a telephone word.
      {"514 555 1234", {"t\xe9l"}, 12,
       "cinq cent quatorze, cinq cent cinquante cinq, douze trente quatre"},
      {"514 555 1234", {}, -1, ""},
      // The extension word is read and taken with the number.
      {"555-1234 ext. 22", {"tel"}, 13, "cinq cent cinquante cinq, douze trente quatre extension"},
      // A country code of five digits, and more than 13 digits.
      {"+33123 45 67 89", {"fax"}, -1, ""},
      {"12345 67890 1234", {"t\xe9l"}, -1, ""},
      // Two groups before an operator and a digit are a sum.
      {"+33 123456789", {}, 13, "plus trente trois, un vingt trois quarante cinq soixante sept quatre vingt neuf"},
      {"+33 123456789+5", {}, -1, ""},
  };
  for (const Row& row : rows) {
    NormFixture f;
    for (const std::string& w : row.before) NormTokens_AddOne(f.context, w.c_str(), 0, 3, kTokenWord);
    const int32_t first = f.Count();
    auto match = std::make_unique<PatternMatch>();
    const int32_t result = NormRule_PhoneNumber_Cfr(f.context, match.get(), row.text, 4);
    EXPECT_EQ(result, row.result) << row.text;
    EXPECT_EQ(Words(f, first), row.words) << row.text;
    for (int32_t i = first; i < f.Count(); ++i) {
      EXPECT_EQ(f.Token(i).tokenClass, kTokenTelephone) << row.text;
      EXPECT_EQ(f.Token(i).end, 4 + row.result) << row.text;
    }
  }
}

TEST(NormPhoneCfr, DigitRunsFollowTheLeadingZeroAndGroupLength) {
  struct Row {
    const char* digits;
    std::vector<int32_t> runs;
  };
  const Row rows[] = {
      {"1234", {2, 2}},      {"514", {3}},          {"0123", {1, 1, 2}},
      {"012", {1, 2}},       {"123456789", {1, 2, 2, 2, 2}}, {"00", {1, 1}},
  };
  for (const Row& row : rows) {
    std::vector<int32_t> runs;
    int32_t mode = kFrPhoneRunCardinal;
    const char* at = row.digits;
    for (int32_t run = 1; *at != '\0'; ++run) {
      const int32_t n = Phone_HookDigitRun_Cfr(at, run, &mode, 0);
      ASSERT_GT(n, 0) << row.digits;
      runs.push_back(n);
      at += n;
    }
    EXPECT_EQ(runs, row.runs) << row.digits;
  }
}

// A "tel" span as the say-as converter writes it and the span reader reads
// it back.
std::string ThroughSpan(const char* content, int32_t* code = nullptr) {
  char text[256];
  std::strncpy(text, content, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  char out[1536] = "";
  char format[8] = "";
  char detail[8] = "";
  const int32_t converted = SayAs_Convert(text, out, sizeof out, "ssml:telephone", format, detail, "", nullptr);
  if (code != nullptr) *code = converted;
  if (converted != 1) return "refused";
  NormFixture f;
  auto match = std::make_unique<PatternMatch>();
  const int32_t read = NormRule_SayAsSpan(f.context, match.get(), out, 0);
  if (read != static_cast<int32_t>(std::strlen(out))) return "unread";
  return Words(f, 0);
}

TEST(NormPhoneCfr, TelephoneSpansReadFieldsAndSymbols) {
  EXPECT_EQ(ThroughSpan("514 555-1234"), "cinq cent quatorze, cinq cent cinquante cinq, douze trente quatre");
  // Letters become keypad digits, read in runs like any group.
  EXPECT_EQ(ThroughSpan("1-800-FLOWERS"), "un, huit cents, trente cinq soixante neuf trois cent soixante dix sept");
  // '*' and '#' keep their symbols, read as words.
  EXPECT_EQ(ThroughSpan("1234*67 #2"), "douze trente quatre, ast\xe9risque soixante sept, croisillon deux");
  EXPECT_EQ(ThroughSpan("+33 1 23"), "plus trente trois, un, vingt trois");
  // A lone field of three digits, digit by digit.
  EXPECT_EQ(ThroughSpan("911"), "neuf un un");
  int32_t code = 0;
  EXPECT_EQ(ThroughSpan("(514) abc!", &code), "refused");
  EXPECT_EQ(code, -1);
}

TEST(NormPhoneCfr, SpanReaderRefusesAFieldLongerThanItsLine) {
  NormFixture f;
  const std::string field(5000, '5');
  EXPECT_EQ(SayAsSpan_Telephone_Cfr(f.context, nullptr, field.c_str(), 0), -1);
  EXPECT_EQ(f.Count(), 0);
  const std::string longGroup = "1 " + std::string(100, '2');
  EXPECT_EQ(SayAsSpan_Telephone_Cfr(f.context, nullptr, longGroup.c_str(), 0), -1);
}

TEST(NormPhoneCfr, PostalCodeHalves) {
  struct Row {
    const char* text;
    int32_t mode;
    int32_t result;
  };
  const Row rows[] = {
      {"H2X", 1, 1}, {"h2x", 1, 1}, {"1Y4", 1, 1}, {"D1A", 1, 0}, {"W1A", 1, 0}, {"H1D", 1, 0},
      {"1U4", 1, 0}, {"12345", 1, 1}, {"1234", 1, 0}, {"H2X1Y4", 1, 0}, {"H2X", 0, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(PostalCode_Classify_Cfr(row.text, row.mode), row.result) << row.text;
  EXPECT_EQ(SayAs_IsPostalCode("1Y4"), 1);
  EXPECT_EQ(SayAs_IsPostalCode("D1A"), 0);
}

TEST(NormMeasureCfr, ReadsQuantitiesWithTheGenderOfTheirUnit) {
  struct Row {
    const char* text;
    std::vector<std::string> before;
    int32_t consumed;
    const char* words;
  };
  const Row rows[] = {
      {"1 h", {}, 3, "une heure"},
      {"21 t", {}, 4, "vingt et une tonnes"},
      {"2 km", {}, 4, "deux kilom\xe8tres"},
      {"3 H", {}, 3, "trois heures"},
      // The "m" before seconds was minutes.
      {"3 m 20 s", {}, 7, "trois minutes vingt secondes"},
      {"5-10 km", {}, 7, "cinq \xe0 dix kilom\xe8tres"},
      {"5 \xe0 10 km", {}, 9, "cinq \xe0 dix kilom\xe8tres"},
      {"100 km/h", {}, 8, "cent kilom\xe8tres par heure"},
      {"5 cm/s", {}, 6, "cinq centim\xe8tres par seconde"},
      // A range across two measures needs the same unit on both sides.
      {"5 km-10 km", {}, 10, "cinq kilom\xe8tres \xe0 dix kilom\xe8tres"},
      {"5 km-10 m", {}, 9, "cinq kilom\xe8tres moins dix m\xe8tres"},
      // A dot after the unit is taken unless a capital starts a sentence.
      {"5 km. et", {}, 5, "cinq kilom\xe8tres"},
      {"5 km. Puis", {}, 4, "cinq kilom\xe8tres"},
      // A spelled number before the unit.
      {"km", {"cinq"}, 2, "kilom\xe8tres"},
  };
  for (const Row& row : rows) {
    const Read r = RunItems(NormRule_Measure_Cfr, row.text, row.before);
    EXPECT_EQ(r.consumed, row.consumed) << row.text;
    EXPECT_EQ(r.words, row.words) << row.text;
  }
}

// A unit after a number read just before (a dimension, ordinal or
// fraction) or after "par" takes that number.
TEST(NormMeasureCfr, UnitsAfterAnEarlierNumber) {
  struct Row {
    const char* text;
    int32_t beforeClass;
    const char* before;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      {"km", kTokenDimension, "deux", 2, "kilom\xe8tres"},
      {"km", kTokenFraction, "une", 2, "kilom\xe8tre"},
      {"/h", kTokenDimension, "cent", 2, "par heure"},
      {"h", kTokenWord, "par", 1, "heure"},
      {"2 km", kTokenWord, "par", 4, "deux kilom\xe8tres"},
      {"km", kTokenWord, "pommes", -1, ""},
  };
  for (const Row& row : rows) {
    NormFixture f;
    // The earlier token ends right where the unit starts (offset 5).
    NormTokens_AddOne(f.context, row.before, 0, 5, row.beforeClass);
    auto match = std::make_unique<PatternMatch>();
    const std::string span = std::string("xxxxx") + row.text;
    EXPECT_EQ(NormRule_Measure_Cfr(f.context, match.get(), span.c_str() + 5, 5), row.result) << row.text;
    EXPECT_EQ(Words(f, 1), row.words) << row.text << " after " << row.before;
  }
}

TEST(NormMeasureCfr, LeavesWhatIsNoMeasure) {
  // An acronym after the number, one-letter units of 3D and 4G, a digit
  // glued to a one-letter unit, a word that is no unit.
  for (const char* text : {"3 H.T.", "3 d", "4 g", "5 h2", "5 pommes", "abc"}) {
    NormFixture f;
    auto match = std::make_unique<PatternMatch>();
    EXPECT_EQ(NormRule_Measure_Cfr(f.context, match.get(), text, 0), -1) << text;
    EXPECT_EQ(f.Count(), 0) << text;
  }
  EXPECT_EQ(RunItems(NormRule_Measure_Cfr, "s", {"iphone"}).result, -1);
}

// The readers build their words in the context's work lines, and a context
// without them is refused rather than read on the stack.
TEST(NormMeasureCfr, ReadersNeedTheWorkLines) {
  NormFixture f;
  NormScratch* lines = f.context->scratch;
  f.context->scratch = nullptr;
  auto match = std::make_unique<PatternMatch>();
  EXPECT_EQ(NormRule_Measure_Cfr(f.context, match.get(), "5 km", 0), -1);
  EXPECT_EQ(NormRule_PhoneNumber_Cfr(f.context, match.get(), "514-555-1234", 0), -1);
  EXPECT_EQ(SayAsSpan_Telephone_Cfr(f.context, nullptr, "514", 0), -1);
  f.context->scratch = lines;
  EXPECT_EQ(NormRule_Measure_Cfr(f.context, match.get(), "5 km", 0), 4);
  EXPECT_STREQ(match->text, "5");
}

}  // namespace

namespace {

// In running text the dispatcher hands the numbers to these readers.
TEST(NormPhoneMeasureCfr, RunningTextReadsMeasuresAndTelephoneNumbers) {
  NormFixture f;
  TextNormaliser_Run("t\xe9l 514-555-1234 pour 5 km et 1 h", f.context, 0);
  EXPECT_EQ(Words(f, 0),
            "t\xe9l\xe9phone cinq cent quatorze, cinq cent cinquante cinq, douze trente quatre pour cinq kilom\xe8tres et "
            "une heure");
}

}  // namespace
