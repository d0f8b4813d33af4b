// French numbers in context: dates, clock times and their say-as spans,
// ordinals and the digit-group reading of the numbers left over.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/kx_hashdict.h"
#include "ire/norm_fixture.h"
#include "kxdb/fixture_words_cfr.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_fr/code_reader_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/time_cfr.h"
#include "support/tagger_fixture_cfr.h"

namespace {

using Rule = int32_t (*)(NormContext*, PatternMatch*, const char*, int32_t);

// The classes are kept beside the words because several rules can give the same words under
// different token classes.
struct Read {
  int32_t result = 0;
  std::string words;
  std::vector<int32_t> classes;
};

// Starts at a given token, so that context words placed before the rule ran can be left out.
std::string Join(const NormFixture& f, int32_t first) {
  std::string words;
  for (int32_t i = first; i < f.Count(); ++i) words += (words.empty() ? "" : " ") + std::string(f.Token(i).text);
  return words;
}

// One recogniser at offset 0 after the given word tokens.
Read ReadWith(Rule rule, const char* text, const std::vector<std::string>& before = {}) {
  NormFixture f;
  // Context words enter as plain word tokens with empty ranges; rules that look back at earlier
  // tokens see them as preceding text.
  for (const std::string& w : before) NormTokens_AddOne(f.context, w.c_str(), 0, 0, kTokenWord);
  // Taken after the context words, so the result holds just what the rule itself added.
  const int32_t first = f.Count();
  auto match = std::make_unique<PatternMatch>();
  Read r;
  r.result = rule(f.context, match.get(), text, 0);
  r.words = Join(f, first);
  for (int32_t i = first; i < f.Count(); ++i) r.classes.push_back(f.Token(i).tokenClass);
  return r;
}

// The whole French dispatcher over the text.
std::string Normalise(const char* text) {
  NormFixture f;
  // Goes through the table of French slots, so the order of the rules takes part in the result,
  // unlike in ReadWith.
  TextNormaliser_RunWith(text, f.context, 0, &NormDispatch_BuildSlots);
  return Join(f, 0);
}

struct Row {
  const char* text;
  int32_t result;  // -1: the rule does not apply
  const char* words;
  // Empty unless a row needs preceding words, which lets most rows stop after three values.
  std::vector<std::string> before = {};
};

// Compares the consumed length as well as the words, since a rule that says the right thing but
// takes a byte too many would swallow the text after it.
void ExpectRule(Rule rule, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const Read r = ReadWith(rule, row.text, row.before);
    EXPECT_EQ(r.result, row.result);
    EXPECT_EQ(r.words, row.words);
  }
}

TEST(NumberDateCfr, ReadsDayMonthYearInThatOrder) {
  // Day before month is the normal order, but 05/13/2020 has no month 13 and is turned round to
  // treize mai. The number 1 is premier as a day, also at the start of a range. Month and year
  // need a possible month, so 13/2020 is refused, and 12/11 alone is left unread although 12/05 is
  // taken. In "1789." the result 4 leaves the full stop for the sentence end. Bare 10 after "il
  // est" is not taken as a date.
  ExpectRule(NormRule_NumberDate_Cfr,
             {
                 {"1er janvier", 11, "premier janvier"},
                 {"1 janvier", 9, "premier janvier"},
                 {"12/05/2020", 10, "douze mai deux mille vingt"},
                 {"12.05.2020", 10, "douze mai deux mille vingt"},
                 {"2020/05/12", 10, "douze mai deux mille vingt"},
                 {"05/13/2020", 10, "treize mai deux mille vingt"},
                 {"05/2020", 7, "mai deux mille vingt"},
                 {"12/05", 5, "douze mai"},
                 {"12/05/05", 8, "douze mai z\xe9ro cinq"},
                 {"12-15 mai", 9, "douze \xe0 quinze mai"},
                 {"1-15 mai", 8, "premier \xe0 quinze mai"},
                 {"1990-2000", 9, "mille neuf cent quatre vingt dix \xe0 deux mille"},
                 {"1990/2000", 9, "mille neuf cent quatre vingt dix deux mille"},
                 {"14 juillet 1789 \xe0", 15, "quatorze juillet mille sept cent quatre vingt neuf"},
                 {"mai 2020", 8, "mai deux mille vingt"},
                 {"janvier-f\xe9vrier 2020", 20, "janvier \xe0 f\xe9vrier deux mille vingt"},
                 {"1789.", 4, "mille sept cent quatre vingt neuf"},
                 // Dotted months: the index gives the row's full name.
                 {"12 sept. 2020", 13, "douze septembre deux mille vingt"},
                 {"12 d\xe9" "c. 2020", 12, "douze d\xe9" "cembre deux mille vingt"},
                 {"janv. 2020", 10, "janvier deux mille vingt"},
                 // Not dates.
                 {"12/11", -1, ""},
                 {"13/2020", -1, ""},
                 {"12:30", -1, ""},
                 {"10", -1, "", {"il est"}},
                 {"mai 12,5", -1, ""},
                 {"42 euros", -1, ""},
                 {"71 personnes", -1, ""},
                 {"mai seul", -1, ""},
                 {"12345", -1, ""},
             });
}

TEST(NumberDateCfr, ReadsRomanMonths) {
  // XII is 12 and makes décembre; XIII is 13 and MMX far larger, so both refuse the whole text. In
  // "12/Vous" the V merely begins a word: the result 2 covers the number and leaves the slash and
  // the word unread.
  ExpectRule(NormRule_NumberDate_Cfr, {
                                          {"12.XII.2020", 11, "douze d\xe9" "cembre deux mille vingt"},
                                          {"12/V/2020", 9, "douze mai deux mille vingt"},
                                          {"2020.IV.12", 10, "douze avril deux mille vingt"},
                                          {"12/V", 4, "douze mai"},
                                          {"1.IX", 4, "premier septembre"},
                                          {"12.XIII.2020", -1, ""},
                                          {"12.MMX.2020", -1, ""},
                                          {"12/Vous", 2, "douze"},  // the number alone
                                      });
}

// A dashed pair that no day or year range explains takes the number after
// it as its year; the year is its own token.
TEST(NumberDateCfr, DashedPairGoesOnIntoTheFollowingYear) {
  // The year may have four or two digits. With 202 the pair stands alone, so 5 bytes are consumed
  // and the blank and number stay. In "12-13 2020" and "514-555 1234" the pair gives no day and
  // month, and nothing is consumed.
  ExpectRule(NormRule_NumberDate_Cfr, {
                                          {"12-05 2020", 10, "douze mai deux mille vingt"},
                                          {"12-05 20", 8, "douze mai vingt"},
                                          {"12-05 202", 5, "douze mai"},
                                          {"mai 12 2020", 11, "douze mai deux mille vingt"},
                                          {"12-13 2020", -1, ""},
                                          {"514-555 1234", -1, ""},
                                      });
  const Read r = ReadWith(NormRule_NumberDate_Cfr, "12-05 2020");
  // Five tokens, douze to vingt, and the year's words carry the date class just like the day and
  // month.
  EXPECT_EQ(r.classes, std::vector<int32_t>(5, kTokenNumberOrDate));
}

TEST(NumberDateCfr, LeavesBareNumbersBeforeAmountsToLaterRules) {
  // In Windows-1252 the bytes 0x80, 0xa3, 0xa5 and 0x83 are the euro, pound, yen and florin signs.
  // A year-like 1990 before one of them must stay unread here, because this rule runs before the
  // money rule and would take the amount away. The last row is the counterpart: 512 with nothing
  // behind it is read.
  ExpectRule(NormRule_NumberDate_Cfr, {
                                          {"12,50 $", -1, ""},
                                          {"10-20 \x80", -1, ""},
                                          {"12 \x80", -1, ""},
                                          {"01 23 45 67 89", -1, ""},
                                          {"514 555 1234", -1, ""},
                                          {"50 %", -1, ""},
                                          {"1990 $US", -1, ""},
                                          {"1990 \xa3", -1, ""},
                                          {"1990 \xa5.", -1, ""},
                                          {"1990 \x83", -1, ""},
                                          {"512", 3, "cinq cent douze"},
                                      });
}

TEST(NumberDateCfr, WeekdayBeforeMakesADayAndIsWrittenInFull) {
  NormFixture f;
  // The abbreviated weekday occupies offsets 0 to 3, and the rule then starts at 4, as if a blank
  // stood between them.
  NormTokens_AddOne(f.context, "lun", 0, 3, kTokenWord);
  auto match = std::make_unique<PatternMatch>();
  EXPECT_EQ(NormRule_NumberDate_Cfr(f.context, match.get(), "12", 4), 2);
  // The rule reaches back and rewrites the token that was already stored, so the join starts at 0
  // to show both.
  EXPECT_EQ(Join(f, 0), "lundi douze");
  EXPECT_EQ(f.Token(1).tokenClass, kTokenNumberOrDate);
}

TEST(TimeCfr, ReadsClockTimes) {
  // Hour 0 is minuit, zero minutes are silent, and 24:00 is the last hour accepted. Seconds run to
  // 60, so 61 is refused, as are 75 minutes. A dotted pair is doubtful: 10.30 and 09.25 pass on
  // their own, while 10.25 needs "il est" before it. "14 h 30 min" is refused so that the measure
  // rule can say the minutes.
  ExpectRule(NormRule_Time_Cfr,
             {
                 {"14h30", 5, "quatorze heures trente"},
                 {"14 h 30", 7, "quatorze heures trente"},
                 {"14:30", 5, "quatorze heures trente"},
                 {"00:15", 5, "minuit quinze"},
                 {"1:30", 4, "une heure trente"},
                 {"10:15:20", 8, "dix heures quinze et vingt secondes"},
                 {"10:00:20", 8, "dix heures et vingt secondes"},
                 {"24:00", 5, "vingt quatre heures"},
                 {"10:15:60", 8, "dix heures quinze et soixante secondes"},
                 {"10.30", 5, "dix heures trente"},
                 {"09.25", 5, "neuf heures vingt cinq"},
                 {"10.25", 5, "dix heures vingt cinq", {"il est"}},
                 {"14:00-16:30", 11, "quatorze heures \xe0 seize heures trente"},
                 {"25:10", -1, ""},
                 {"10:75", -1, ""},
                 {"10:15:61", -1, ""},
                 {"3.14", -1, ""},
                 {"10.25", -1, ""},
                 {"14", -1, ""},
                 {"14 h 30 min", -1, ""},
             });
  Read crowns = ReadWith(NormRule_Time_Cfr, "12:50 kr.");
  // The text is 9 bytes long; the final dot stays unread.
  EXPECT_EQ(crowns.result, 8);
  EXPECT_EQ(crowns.words, "douze couronnes cinquante \xf6re");
  // The colon form is taken by the time rule, yet its four tokens carry the money class because of
  // the currency after it.
  EXPECT_EQ(crowns.classes, std::vector<int32_t>(4, kTokenMoney));
  Read r = ReadWith(NormRule_Time_Cfr, "9 h 30, 71");
  // Stops after "9 h 30", so the comma and the 71 remain for the rules that follow.
  EXPECT_EQ(r.result, 6);
  EXPECT_EQ(r.classes, std::vector<int32_t>(3, kTokenTimeOrDuration));
}

// Unit-letter and quote forms go through the shared rewrite into fields; a
// missing hour stays unread and the 24-hour limit no longer applies.
TEST(TimeCfr, ReadsUnitAndQuoteFormsAndFractionsOfASecond) {
  // Fields without an hour are read without naming the minutes, so 5'30" gives cinq et trente
  // secondes. 30h15m is refused but 30h15m10s is read, past the 24-hour limit. A fraction of up to
  // three digits is accepted here and is silent when zero; the four-digit one is refused. A lone
  // 3m, 5min or 20s is not a clock time. In the range the first side may carry seconds and a
  // fraction: 10 + 1 + 5 = 16 bytes.
  ExpectRule(NormRule_Time_Cfr,
             {
                 {"5'30\"", 5, "cinq et trente secondes"},
                 {"2h30m15s", 8, "deux heures trente et quinze secondes"},
                 {"30h15m", -1, ""},
                 {"30h15m10s", 9, "trente heures quinze et dix secondes"},
                 {"3m", -1, ""},
                 {"5min", -1, ""},
                 {"20s", -1, ""},
                 {"10:15:20.5", 10, "dix heures quinze et vingt secondes cinq"},
                 {"10:15:20.000", 12, "dix heures quinze et vingt secondes"},
                 {"10:15:20.5000", -1, ""},
                 {"10:15:20:5", -1, ""},
                 {"10.15.20.5", -1, ""},
                 {"14:00:00.5-16:30", 16, "quatorze heures cinq \xe0 seize heures trente"},
             });
  // Through the full dispatcher the quote form must still reach the time rule before others take
  // the 5 or the 30.
  EXPECT_EQ(Normalise("en 5'30\" pile"), "en cinq et trente secondes pile");
  // Spaced unit words are the measure reading's.
  EXPECT_EQ(Normalise("vers 14 h 30 min"), "vers quatorze heures trente minutes");
}

TEST(TimeCfr, ScoresJoinWithA) {
  char line[kWordLineBytes] = "";
  EXPECT_EQ(Score_JoinWordTo(line, ':'), 1);
  EXPECT_STREQ(line, "\xe0 ");
  // The second call finds a line that is not empty and leaves the same two bytes: the word is
  // written at the start of the line rather than appended.
  EXPECT_EQ(Score_JoinWordTo(line, '-'), 1);
  EXPECT_STREQ(line, "\xe0 ");
}

TEST(TimeCfr, SayAsTimeAndDurationSpans) {
  struct SpanRow {
    const char* span;
    const char* words;
  };
  // Fields are hour, minute and second, separated by blanks, with N for one that is missing. A
  // time takes P or A at the end and speaks it as P.M or A.M. Zero minutes or seconds are silent,
  // but hour 0 is minuit even in a duration. Durations name the minutes, while clock times just
  // give the number.
  const SpanRow rows[] = {
      {"<say-as type=time>10 30 00 P</say-as>", "dix heures trente P.M"},
      {"<say-as type=time>00 15 00 A</say-as>", "minuit quinze A.M"},
      {"<say-as type=time>1 N N</say-as>", "une heure"},
      {"<say-as type=dur>2 00 30</say-as>", "deux heures et trente secondes"},
      {"<say-as type=dur>1 10 5</say-as>", "une heure dix minutes et cinq secondes"},
      {"<say-as type=dur>00 01 00</say-as>", "minuit une minute"},
  };
  for (const SpanRow& row : rows) {
    SCOPED_TRACE(row.span);
    const Read r = ReadWith(NormRule_SayAsSpan, row.span);
    // The whole span is consumed, tags included, so no markup is left to be read as text.
    EXPECT_EQ(r.result, static_cast<int32_t>(std::strlen(row.span)));
    EXPECT_EQ(r.words, row.words);
  }
  // A field longer than its buffer is refused, never copied.
  const std::string longField = std::string(5000, '1') + " 30 00";
  for (auto* reader : {SayAsSpan_Time_Cfr, SayAsSpan_Duration_Cfr}) {
    NormFixture f;
    // The readers are called directly, without the span recogniser, on content that has no tags
    // around it.
    EXPECT_EQ(reader(f.context, nullptr, longField.c_str(), 0), -1);
    EXPECT_EQ(f.Count(), 0);
  }
}

TEST(OrdinalCfr, ReadsSuffixedNumbers) {
  // The feminine suffix makes première where er and the sign 0xba make premier. The plural s of
  // 2es is spoken on the word, and 21 keeps its et un inside vingt et unième. A number without
  // suffix or with a foreign one is refused.
  ExpectRule(NormRule_Ordinal_Cfr, {
                                       {"1er", 3, "premier"},
                                       {"1re", 3, "premi\xe8re"},
                                       {"1\xe8re", 4, "premi\xe8re"},
                                       {"2e", 2, "deuxi\xe8me"},
                                       {"2es", 3, "deuxi\xe8mes"},
                                       {"3\xe8me", 4, "troisi\xe8me"},
                                       {"2\xba", 2, "deuxi\xe8me"},
                                       {"1\xba", 2, "premier"},
                                       {"21e", 3, "vingt et uni\xe8me"},
                                       {"5x", -1, ""},
                                       {"5", -1, ""},
                                   });
}

TEST(OrdinalCfr, ReadsRangesOfOrdinals) {
  // Both sides need an ordinal suffix for a range. When the right side fails, as in "2e-5" or
  // "2e-5x", the left one is still read: the result is 2 and the dash stays. The byte 0x96 is the
  // en dash in Windows-1252 and joins like a hyphen.
  ExpectRule(NormRule_Ordinal_Cfr, {
                                       {"2e-5e", 5, "deuxi\xe8me \xe0 cinqui\xe8me"},
                                       {"1er \xe0 3e", 8, "premier \xe0 troisi\xe8me"},
                                       {"1re\x96" "3e", 6, "premi\xe8re \xe0 troisi\xe8me"},
                                       {"2e-5", 2, "deuxi\xe8me"},
                                       {"2e-5x", 2, "deuxi\xe8me"},
                                       {"2e \xe0 5ex", 2, "deuxi\xe8me"},
                                   });
  // The word au is no range sign; it stays as it is and the two ordinals are read separately.
  EXPECT_EQ(Normalise("du 2e au 5e"), "du deuxi\xe8me au cinqui\xe8me");
  EXPECT_EQ(Normalise("les 2e-5e places"), "les deuxi\xe8me \xe0 cinqui\xe8me places");
}

TEST(DigitGroupsCfr, ReadsLeftOverNumbersInRunningText) {
  struct TextRow {
    const char* text;
    const char* words;
  };
  // A dash between numbers is spoken as à when they rise, so 10-20 has it and 20-10 does not.
  // Blank-separated groups of three join into one number, 12 000 giving douze mille. One dot
  // between digits in a version is point, a comma is virgule. In the last row 16 777 216 is 2 to
  // the 24th; its successor rounds to the same value in single precision, so a comparison made
  // there would see no rise and lose the à.
  const TextRow rows[] = {
      {"21 personnes", "vingt et une personnes"},
      {"1 seconde", "une seconde"},
      {"21 livres", "vingt et un livres"},
      {"10-20 ans", "dix \xe0 vingt ans"},
      {"20-10 ans", "vingt dix ans"},
      {"10 \xe0 20 ans", "dix \xe0 vingt ans"},
      {"1.2.3", "un point deux point trois"},
      {"version 2.0 ici", "version deux point z\xe9ro ici"},
      {"12 000 ans", "douze mille ans"},
      {"5 M", "cinq million"},
      {"1 000 000 ans", "un million ans"},
      {"3,14 ans", "trois virgule quatorze ans"},
      {"il fait -5", "il fait moins cinq"},
      // Neighbours that single precision cannot tell apart.
      {"16 777 216-16 777 217 ans", "seize millions sept cent soixante dix sept mille deux cent seize \xe0 "
                                    "seize millions sept cent soixante dix sept mille deux cent dix sept ans"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Normalise(row.text), row.words);
  }
}

// Names glued to a number are read as code tokens; only the known ones are
// taken, and the word after an ordinal stays for the later rules.
TEST(DigitGroupsCfr, ReadsKnownCodeWords) {
  // The length of "7-Eleven." is 8 because the dot stays, and the name keeps its capital. In "20th
  // Century" 4 bytes are consumed and Century is left as a word. The other English ordinals need
  // the word "the" as the preceding token.
  ExpectRule(NormRule_DigitGroups_Cfr,
             {
                 {"7-eleven", 8, "sept eleven"},
                 {"7-Eleven.", 8, "sept Eleven"},
                 {"20th Century", 4, "vingti\xe8me"},
                 {"21st", 4, "vingt et uni\xe8me", {"the"}},
                 {"23rd", 4, "vingt troisi\xe8me", {"the"}},
                 {"1st", 3, "premier", {"the"}},
                 {"12th", 4, "douzi\xe8me", {"the"}},
             });
  const Read code = ReadWith(NormRule_DigitGroups_Cfr, "7-eleven");
  // Both the number and the name are code tokens, which sets them apart from the rule's ordinary
  // number output.
  EXPECT_EQ(code.classes, std::vector<int32_t>(2, kTokenCode));
  // Suffixes that do not agree, other names, five characters, no "the".
  const Row refused[] = {{"12nd", 0, "", {"the"}},    {"21th", 0, "", {"the"}},  {"103rd", 0, "", {"the"}},
                         {"8-eleven", 0, ""},          {"7-twelve", 0, ""},       {"20th Street", 0, ""},
                         {"21st", 0, ""},              {"20th", 0, "", {"the", "."}}};
  // The code reader is called directly, and it answers 0 for text it does not take, where the
  // rules above answer -1. In the last row a full stop follows "the", so the token just before the
  // number is no longer that word.
  ExpectRule(DigitGroup_ReadCode_Cfr, {std::begin(refused), std::end(refused)});
}

TEST(DigitGroupsCfr, DashAfterADateIsNoSign) {
  NormFixture f;
  // The stored token has the date class; in the text test above, the same -5 after a plain word is
  // read as moins cinq.
  NormTokens_AddOne(f.context, "mai", 0, 3, kTokenNumberOrDate);
  auto match = std::make_unique<PatternMatch>();
  EXPECT_EQ(NormRule_DigitGroups_Cfr(f.context, match.get(), "-5", 3), -1);
}

}  // namespace

namespace {

TEST(NumbersCfr, DispatcherOrderDecidesInRunningText) {
  // Date, time, digit groups and money each take their own number.
  NormFixture f;
  // One sentence puts the rules side by side, so that a rule taking too much would shift the words
  // of the next one.
  TextNormaliser_RunWith("le 14 juillet 1789 vers 9 h 30, 71 personnes ont pay\xe9 12,50 $", f.context, 0,
                         &NormDispatch_BuildSlots);
  EXPECT_EQ(Join(f, 0),
            "le quatorze juillet mille sept cent quatre vingt neuf vers neuf heures trente soixante et onze "
            "personnes ont pay\xe9 douze dollars et cinquante centimes");
  const std::vector<int32_t> classes = f.Classes();
  const std::vector<int32_t> breaks = f.BreakCodes();
  // Fatal, because the checks below use fixed indexes up to 23, counted from le at 0.
  ASSERT_EQ(classes.size(), 24u);
  EXPECT_EQ(classes[1], kTokenNumberOrDate);   // quatorze
  EXPECT_EQ(classes[3], kTokenNumberOrDate);   // mille
  EXPECT_EQ(classes[10], kTokenTimeOrDuration);  // neuf
  // The comma produces no token of its own; it is stored as a break on trente, the last word
  // before it.
  EXPECT_EQ(breaks[12], kBreakCodeComma);        // trente,
  // The 71 after the comma goes to the digit groups and is not drawn into the clock time as
  // seconds.
  EXPECT_EQ(classes[13], kTokenRuleOutput);      // soixante
  EXPECT_EQ(classes[23], kTokenMoney);           // centimes
}

}  // namespace

// ---- Gender from the tagger ----------------------------------------------------------

namespace {

class NumberGenderCfr : public FrTaggerFixture {
 protected:
  // Hands the base fixture a name prefix of its own; the tagger set-up itself is inherited.
  NumberGenderCfr() : FrTaggerFixture("kx_frnum_") {}
};

TEST_F(NumberGenderCfr, TaggedFeminineNounsTakeFeminineNumbers) {
  struct GenderRow {
    Rule rule;
    const char* text;
    const char* words;
  };
  // Expected words hold the number alone, since the rules leave the noun to be read later. The
  // nouns portions and compagnie call for une, amis for un, and the ordinal row checks that
  // première stays feminine with a tagger present.
  const GenderRow rows[] = {
      {NormRule_DigitGroups_Cfr, "21 portions", "vingt et une"},
      {NormRule_DigitGroups_Cfr, "1 compagnie", "une"},
      {NormRule_DigitGroups_Cfr, "21 amis", "vingt et un"},
      {NormRule_DigitGroups_Cfr, "21 personnes", "vingt et une"},
      {NormRule_Ordinal_Cfr, "1re compagnie", "premi\xe8re"},
  };
  for (const GenderRow& row : rows) {
    SCOPED_TRACE(row.text);
    // The context is created through the normaliser itself instead of NormFixture, so that it
    // carries a tagger.
    NormContext* c = TextNormaliser_Create();
    ASSERT_NE(c, nullptr);
    // Without a tagger the rows could no longer show that the gender comes from it, so the test
    // ends here.
    ASSERT_NE(c->tagger, nullptr);
    // The token table is reset before the rule runs, since no dispatcher call does it here.
    TextNormaliser_ResetTokens(c);
    auto match = std::make_unique<PatternMatch>();
    EXPECT_GT(row.rule(c, match.get(), row.text, 0), 0);
    std::string words;
    for (int32_t i = 0; i < c->tokens->count; ++i)
      words += (words.empty() ? "" : " ") + std::string(c->tokens->tokens[i].text);
    EXPECT_EQ(words, row.words);
    // Each row has its own context and gives it back before the next one is created; the checks
    // above it are non-fatal, so a wrong reading still gets here.
    TextNormaliser_Destroy(c);
  }
}

}  // namespace
