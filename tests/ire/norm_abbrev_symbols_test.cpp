// Abbreviations, titles, initialisms and symbols read in context, through
// the normaliser's run without tagger state: what a reader says for each
// text, with the refusals that leave a word to the later rules; then the
// helpers the abbreviation reader asks, its word lists, the question type
// of a run and the stripping of a word for the tagger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/kx_str.h"
#include "ire/norm_fixture.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/abbrev_helpers.h"
#include "normalise_en/abbrev_lists.h"
#include "normalise_en/norm_rule_abbrev.h"
#include "normalise_en/norm_rules_en.h"
#include "support/speaker_suite.h"
#include "support/tagger_fixture.h"

namespace {

using Ints = std::vector<int32_t>;

std::string Words(const NormFixture& f) {
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

struct RunRow {
  const char* text;
  const char* words;  // the first span's tokens, joined by blanks
  Ints classes;       // empty: not checked
  int32_t firstEnd;   // where the first token's source ends; -1: not checked
};

void ExpectRun(const RunRow& r) {
  NormFixture f;
  TextNormaliser_Run(r.text, f.context, 0);
  EXPECT_EQ(Words(f), r.words) << r.text;
  if (!r.classes.empty()) {
    EXPECT_EQ(f.Classes(), r.classes) << r.text;
  }
  if (r.firstEnd >= 0 && f.Count() > 0) {
    EXPECT_EQ(f.Token(0).end, r.firstEnd) << r.text;
  }
}

// ---- Through the run ----------------------------------------------------------------

TEST(AbbreviationRun, TitlesInitialsAndSuffixesAreReadBeforeAName) {
  const std::vector<RunRow> rows = {
      {"Dr. Smith", "doctor Smith", {14, 10}, 3},
      {"Dr. J. R. Smith wrote", "doctor J R Smith wrote", {14, 14, 14, 10, 10}, -1},
      {"Mr. J. R. R. Tolkien", "Mister J R R Tolkien", {}, -1},
      {"Lt. Col. Brown", "Lieutenant Colonel Brown", {14, 14, 10}, -1},
      {"St. Mary", "saint Mary", {14, 10}, -1},
      {"John Smith Jr. came", "John Smith Junior came", {10, 10, 14, 10}, -1},
      // A lone initial before a name keeps the sentence going (the house
      // number is not "five seconds").
      {"5 S. Main", "five S Main", {}, -1},
      // An initial before a capitalised function word gives its full stop
      // to the sentence end.
      {"plan B. The end", "plan B", {10, 14}, -1},
  };
  for (const RunRow& r : rows) ExpectRun(r);
}

TEST(AbbreviationRun, ContextAbbreviationsLeaveTheNumberToTheNumberRules) {
  const std::vector<RunRow> rows = {
      {"No. 5", "number five", {}, 3},
      {"No.5", "number five", {}, 3},  // glued after the full stop
      {"Vol. II", "Volume two", {}, 4},  // a roman numeral counts as the number
      {"AD 500", "anno Domini five hundred", {}, -1},
      {"500 BC", "five hundred before Christ", {}, -1},
      {"BC", "BC", {14}, -1},  // no number by it: kept as written
  };
  for (const RunRow& r : rows) ExpectRun(r);
}

TEST(AbbreviationRun, ListedFormsAndFormsOfTwoWords) {
  const std::vector<RunRow> rows = {
      {"Ave.", "Avenue", {14}, 4},
      {"Ave...", "Avenue", {14}, 4},  // two full stops are left to the sentence end
      {"NATO", "NATO", {14}, 4},      // listed as itself: handed on whole
      {"Ph. D", "PHD", {14}, 5},
      {"Ph.D.", "PHD", {14}, 4},
      {"Dr. Sc", "Doctor of Science", {14, 14, 14}, -1},  // a listed pair is no title and name
      {"in Jan.", "in January", {10, 14}, -1},
      {"West St.", "West Street", {10, 14}, -1},
      {"St. Hwy.", "State Highway", {14, 14}, 3},
      {"St. Hwy", "Street Highway", {14, 14}, 7},
      {"Va. Ct. App", "Virginia court of appeals", {}, 11},
      {"U. S. Rep", "U.S Representative", {}, 9},
      {"e.g. this", "for example this", {14, 14, 10}, -1},
      {"a.k.a. Bob", "also known as Bob", {}, -1},
      {"Tel 555", "telephone five five five", {}, 3},
  };
  for (const RunRow& r : rows) ExpectRun(r);
}

TEST(AbbreviationRun, InitialismsAreSpelledAndKeepTheirStopBeforeASmallWord) {
  const std::vector<RunRow> rows = {
      {"the N.A.S.A. team", "the N.A.S.A. team", {10, 23, 10}, -1},
      {"U.S.A. is", "U.S.A. is", {23, 10}, 6},
      // Before a capitalised word the stop ends the sentence.
      {"U.S.A. The end", "U.S.A", {23}, 5},
  };
  for (const RunRow& r : rows) ExpectRun(r);
}

TEST(AbbreviationRun, RefusedWordsAreLeftToTheWordRule) {
  // None of these gives an expansion (the word rule may still spell a
  // letter, as the "p" glued to its digits).
  const std::vector<RunRow> rows = {
      {"Hq", "Hq", {10}, -1},
      {"Tel Aviv", "Tel Aviv", {10, 10}, -1},
      {"No 5", "No five", {}, -1},    // without its stop, "No" stands before nothing
      {"p5", "p five", {}, -1},       // glued to its digits
      {"hello world", "hello world", {10, 10}, -1},
      {"TCP/IP", "TCP IP", {10, 10}, -1},
      {"Henry V. was", "Henry V was", {}, -1},  // a roman capital after a name is no initial
      {"A. and", "A and", {}, -1},              // a lone initial needs a name after it
  };
  for (const RunRow& r : rows) {
    ExpectRun(r);
    NormFixture f;
    TextNormaliser_Run(r.text, f.context, 0);
    for (int32_t c : f.Classes()) EXPECT_NE(c, kTokenExpansion) << r.text;
  }
}

TEST(AbbreviationRun, AFullTableStopsTheReader) {
  NormFixture f;
  f.Fill(kMaxSpanTokens);
  PatternMatch match;
  EXPECT_EQ(NormRule_Abbreviation(f.context, &match, "Dr. Smith", 0), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  EXPECT_EQ(f.Count(), kMaxSpanTokens);
  // A word it does not read is refused, full table or not.
  EXPECT_EQ(NormRule_Abbreviation(f.context, &match, "hello", 0), -1);
}

TEST(AbbreviationRun, ReadsRandomAbbreviationLikeTextWithinItsBounds) {
  const char* const pieces[] = {"Dr.", "St.", "J.", " ", "  ", "Ph.", "D", "..", "U.S.", "No.", "5", "Hwy.", "Jr.",
                                "A", "in", "Jan.", "Co.", "Tel", "-", "#", "&", "/", "'", "\x92", "\xB0",
                                "abcdefghijklmnopqrstuvwxyzabcdefgh", "Va.", "Ct.", "App", "W.", "\x9D\x8F"};
  std::mt19937 random(19);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) text += pieces[random() % std::size(pieces)];
    NormFixture f;
    TextNormaliser_Run(text.c_str(), f.context, 0);
    ASSERT_LE(f.Count(), kMaxSpanTokens) << text;
    ASSERT_LE(f.context->consumedCount, static_cast<int32_t>(text.size())) << text;
    for (int32_t i = 0; i < f.Count(); ++i) {
      ASSERT_LT(std::strlen(f.Token(i).text), static_cast<size_t>(kWordKeyBytes)) << text;
      ASSERT_LE(f.Token(i).end, static_cast<int32_t>(text.size())) << text;
    }
  }
}

TEST(SymbolRun, SymbolsAreReadByTheirContext) {
  const std::vector<RunRow> rows = {
      {"#1", "number one", {15, 2}, -1},
      {"#news", "hashtag news", {15, 10}, -1},
      {"C #", "C sharp", {10, 15}, -1},
      {"H&M", "H M", {10, 10}, -1},  // the '&' of the name is silent
      {"salt & pepper", "salt and pepper", {10, 15, 10}, -1},
      {"x^2", "x to the power two", {}, -1},
      {"km/h", "kilometers per hour", {14, 14, 14}, -1},
      {"TCP/IP", "TCP IP", {10, 10}, -1},  // no operator between the names
      {"5-3=2", "five minus three equals two", {}, -1},
      {"5-10", "five to ten", {}, -1},
  };
  for (const RunRow& r : rows) ExpectRun(r);
}

TEST(QuestionRun, AQuestionMarkGivesTheSpanItsQuestionType) {
  struct Row {
    const char* text;
    uint32_t wh;
  };
  const Row rows[] = {
      {"Why is it?", 1},       {"Is it?", 0},        {"How about it?", 1}, {"What kind of dog?", 1},
      {"Can't you see?", 0},   {"And why not?", 1},  {"You came, why?", 1}, {"Why?", 0},
  };
  for (const Row& r : rows) {
    NormFixture f;
    TextNormaliser_Run(r.text, f.context, 0);
    EXPECT_EQ(f.context->whQuestion, r.wh) << r.text;
  }
}

// ---- The helpers --------------------------------------------------------------------

// A context whose table holds the given tokens (class 10 unless given,
// speller flags as given).
struct Tokens {
  const char* text;
  int32_t tokenClass = kTokenWord;
  int16_t speller = 0;
};

void Fill(NormFixture& f, const std::vector<Tokens>& tokens) {
  for (const Tokens& t : tokens) {
    ASSERT_EQ(NormTokens_AddOne(f.context, t.text, 0, 1, t.tokenClass), 1);
    f.Token(f.Count() - 1).spellerWord = t.speller;
  }
}

TEST(AbbrevHelpers, JoinableFormsNumeralsAndContextAbbreviations) {
  for (const char* w : {"Ph.", "ph.", "D", "St.", "Hwy", "u.s.", "U.S.", "\xB0", "Online", "20/20"})
    EXPECT_EQ(Abbrev_IsSentenceInternal(w), 1) << w;
  for (const char* w : {"", "Dr", "Street", "Onlines", "Ph", "X"}) EXPECT_EQ(Abbrev_IsSentenceInternal(w), 0) << w;
  EXPECT_EQ(Abbrev_IsSentenceInternal(nullptr), 0);

  EXPECT_EQ(Abbrev_SecondIsNumeral("Ph.", "D"), 0);
  EXPECT_EQ(Abbrev_SecondIsNumeral("PH.", "d"), 0);
  EXPECT_EQ(Abbrev_SecondIsNumeral("Ph.", "II"), 1);
  EXPECT_EQ(Abbrev_SecondIsNumeral("Dr.", "D"), 1);
  EXPECT_EQ(Abbrev_SecondIsNumeral("Ph.", "IIa"), 0);

  for (const char* w : {"Vol", "Vol.", "vol", "No.", "no.", "\xA7", "p", "PO ##"})
    EXPECT_EQ(Abbrev_IsContextAbbrev(w), 1) << w;
  for (const char* w : {"No", "Volume", "", "p.."}) EXPECT_EQ(Abbrev_IsContextAbbrev(w), 0) << w;
  const std::string huge(3000, 'a');
  EXPECT_EQ(Abbrev_IsContextAbbrev(huge.c_str()), 0);
}

TEST(AbbrevHelpers, ReadingsThatDependOnTheNeighbours) {
  struct Row {
    std::vector<Tokens> before;
    const char* word;
    const char* following;
    const char* reading;  // null: not read here
  };
  const std::vector<Row> rows = {
      {{{"West"}}, "St.", " is", "Street"},
      {{{"west"}}, "St.", " is", nullptr},  // the compass word is exact
      {{}, "St.", " Hwy. 9", "State"},
      {{}, "St.", " highway", "State"},
      {{}, "St.", " Louis", nullptr},
      {{}, "AD", " and", "AD"},
      {{}, "AD", " 500", nullptr},
      {{{"500", kTokenNumberOrDate}}, "BC", "", nullptr},
      {{{"a"}}, "yd.", "", "yard"},
      {{{"the"}}, "yd.", "", nullptr},
      {{}, "yd.", "", nullptr},
      {{}, "p", "-12", "p"},
      {{}, "p", " 12", nullptr},
  };
  for (const Row& r : rows) {
    NormFixture f;
    Fill(f, r.before);
    char out[kWordKeyBytes] = "x";
    const int32_t got = Abbrev_ExpandByNeighbours(out, sizeof out, r.word, r.following, f.context);
    EXPECT_EQ(got, r.reading != nullptr ? 1 : 0) << r.word << r.following;
    EXPECT_STREQ(out, r.reading != nullptr ? r.reading : "x") << r.word << r.following;
  }
  char tiny[3];
  EXPECT_EQ(Abbrev_ExpandByNeighbours(tiny, sizeof tiny, "St.", " Hwy.", nullptr), 0);  // "State" does not fit
}

TEST(AbbrevHelpers, ExpansionsFromThePhrase) {
  struct Row {
    std::vector<Tokens> before;
    const char* word;
    const char* following;
    const char* reading;
  };
  const std::vector<Row> rows = {
      {{{"in"}}, "Jan.", "", "January"},
      {{{"of"}}, "Jan.", "", "January"},
      {{{"the"}, {"3rd", kTokenOrdinal}, {"of"}}, "Jan", "", "January"},
      {{{"of"}}, "Jan", "", nullptr},  // without its stop only after an ordinal
      {{{"a"}}, "in.", "", "inch"},
      {{{"a"}}, "ft", "", "foot"},
      {{{"department"}}, "Hq", "", "headquarters"},
      {{{"department"}, {"of"}}, "Hq", "", "headquarters"},
      {{}, "Hq", "", nullptr},
      {{{"call"}}, "No.", "", "number"},
      {{}, "no", "-5", "number"},
      {{}, "no", " 5", nullptr},
      {{{"Dombey"}, {"Junior"}, {"&"}}, "Co.", "", nullptr},
      {{{"x"}, {"Dombey"}, {"Junior"}}, "Co.", "", "Company"},
      {{{"x"}, {"John"}, {"Lewis"}, {"and"}}, "Co.", "", "Company"},
      {{{"x"}, {"Anna"}, {"Circle"}}, "NW", "", "Northwest"},
      // "in" after a foot word; speller words are stepped over.
      {{{"five", kTokenMeasure, 1}, {"feet"}, {"one", kTokenMeasure, 1}}, "in", "", "inch"},
      {{{"five", kTokenMeasure, 1}, {"feet"}, {"three", kTokenMeasure, 1}}, "in", "", "inches"},
      {{{"feet"}}, "in", "", "inch"},
      {{{"five"}, {"feet"}, {"tall"}}, "in", "", nullptr},
      {{}, "Tel", " 555", "telephone"},
      {{}, "Tel", " Aviv", nullptr},
      {{}, "tel", " aviv.", nullptr},
      {{}, "Tel", "-Aviv", nullptr},
  };
  for (const Row& r : rows) {
    NormFixture f;
    Fill(f, r.before);
    char out[kWordKeyBytes] = "x";
    const int32_t got = Abbrev_ExpandByPhrase(out, sizeof out, r.word, r.following, f.context);
    EXPECT_EQ(got, r.reading != nullptr ? 1 : 0) << r.word << r.following;
    EXPECT_STREQ(out, r.reading != nullptr ? r.reading : "x") << r.word << r.following;
  }
}

TEST(AbbrevHelpers, AMonthAfterAPrepositionWritesOutTheWeekdayBeforeIt) {
  NormFixture f;
  Fill(f, {{"Mon"}, {"the"}, {"3rd", kTokenOrdinal}, {"of"}});
  char out[kWordKeyBytes];
  ASSERT_EQ(Abbrev_ExpandByPhrase(out, sizeof out, "Jan.", "", f.context), 1);
  EXPECT_STREQ(out, "January");
  EXPECT_STREQ(f.Token(0).text, "Monday");
}

TEST(AbbrevHelpers, NameSuffixesAndRomanInitials) {
  const std::pair<const char*, const char*> suffixes[] = {
      {"Esq", "Esquire"}, {"esqr", "Esquire"}, {"Jr", "Junior"}, {"JNR", "Junior"},
      {"Sr", "Senior"},   {"snr", "Senior"},   {"junior", "junior"}, {"Smith", nullptr},
  };
  for (const auto& [word, reading] : suffixes) {
    char out[kWordKeyBytes] = "x";
    EXPECT_EQ(Abbrev_ExpandNameSuffix(out, sizeof out, word), reading != nullptr ? 1 : 0) << word;
    EXPECT_STREQ(out, reading != nullptr ? reading : "x") << word;
  }

  NormFixture f;
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "L.", ""), 1);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "M.", ""), 1);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "V.", " Rome"), 0);  // no tagger to call it a name
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "V.", " the"), 0);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "I.", ""), 0);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "l.", ""), 0);  // exact
  Fill(f, {{"World"}, {"war"}});
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "I.", ""), 1);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "II.", ""), 1);
  EXPECT_EQ(Abbrev_IsRomanInitial(f.context, "III.", ""), 0);
}

class AbbrevHelpersWithTagger : public TaggerFixture {
 protected:
  AbbrevHelpersWithTagger() : TaggerFixture("kx_abbrev_tagger_") {}
};

TEST_F(AbbrevHelpersWithTagger, AVBeforeAWordTheTaggerCallsANameIsANumeral) {
  NormContext* context = TextNormaliser_Create();
  ASSERT_NE(context, nullptr);
  ASSERT_NE(context->tagger, nullptr);
  TextNormaliser_ResetTokens(context);
  EXPECT_EQ(Abbrev_IsRomanInitial(context, "V.", " Zorbanek"), 1);  // a capitalised unknown word
  EXPECT_EQ(Abbrev_IsRomanInitial(context, "V.", " the"), 0);
  EXPECT_EQ(Abbrev_IsRomanInitial(context, "V.", " Xz"), 0);        // no vowel
  EXPECT_EQ(Abbrev_IsRomanInitial(context, "V.", " ZORBANEK"), 0);  // capitals throughout: no name
  TextNormaliser_Destroy(context);
}

TEST(AbbrevHelpers, InitialismsAreSingleLettersBetweenSeparators) {
  const std::pair<const char*, int32_t> rows[] = {
      {"U.S.", 1}, {"U.S", 1},  {"a.b", 1},   {"x-y-z", 1}, {"N.A.S.A.", 1},
      {"A.", 0},   {"A", 0},    {"US", 0},    {"U.S.A", 1}, {"Ph.D", 0},    // a group of two letters
      {".A.B", 0}, {"A..B", 0}, {"A.B-", 0},  {"A.1", 0},   {"I'd", 0},
      {"I'm", 0},  {"a'b", 0},  {"", 0},
  };
  for (const auto& [word, expected] : rows) EXPECT_EQ(Word_IsInitialism(word), expected) << word;
  EXPECT_EQ(Word_IsInitialism(nullptr), 0);
}

TEST(AbbrevHelpers, ASymbolContextIsANumberOperandOrTheNameOfASymbol) {
  NormFixture f;
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " 5 x 3"), 1);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " 4"), 1);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " 4 cm"), 0);  // a number before a unit is no operand
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " hello"), 0);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, ""), 0);
  // The symbol words of one source, read together.
  NormTokens_AddOne(f.context, "degree", 4, 7, kTokenSymbolWord);
  NormTokens_AddOne(f.context, "Fahrenheit", 4, 7, kTokenSymbolWord);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " hello"), 1);
  NormTokens_AddOne(f.context, "plus", 8, 9, kTokenSymbolWord);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " hello"), 1);
  NormTokens_AddOne(f.context, "plus", 10, 11, kTokenWord);
  EXPECT_EQ(Abbrev_IsSymbolContext(f.context, " hello"), 0);  // a word, not a symbol
}

TEST(AbbrevHelpers, TheListStepLeavesFurtherStopsToTheSentenceEnd) {
  NormFixture f;
  char line[kWordLineBytes] = "";
  int32_t left = -1;
  ASSERT_EQ(Abbrev_LookUpLists(f.context, line, "Ave...", "", &left), 1);
  EXPECT_STREQ(line, "Avenue ");
  EXPECT_EQ(left, 2);
  // A capital first letter also finds the small form at the span's start.
  line[0] = '\0';
  ASSERT_EQ(Abbrev_LookUpLists(f.context, line, "Ed.", "", &left), 1);
  EXPECT_STREQ(line, "edition ");
  EXPECT_EQ(left, 0);
  // Without its stop in the lists: the stop stays for the sentence end.
  line[0] = '\0';
  ASSERT_EQ(Abbrev_LookUpLists(f.context, line, "etc.", "", &left), 1);
  EXPECT_STREQ(line, "et cetera ");
  EXPECT_EQ(left, 1);
  line[0] = '\0';
  EXPECT_EQ(Abbrev_LookUpLists(f.context, line, "Smith", "", &left), -1);
  EXPECT_STREQ(line, "");
  // A full line is refused, not overrun.
  std::string full(kMaxWordLine - 3, 'w');
  std::strcpy(line, full.c_str());
  EXPECT_EQ(Abbrev_LookUpLists(f.context, line, "Ave.", "", &left), 0);
  EXPECT_EQ(std::strlen(line), full.size());
}

// ---- The word lists --------------------------------------------------------------------

// The comparison of a list's search: exact, or without regard to ASCII case
// except for keys that begin with an internal symbol.
int CompareIn(char mode, const char* a, const char* b) {
  const bool coded = static_cast<unsigned char>(a[0]) == 0x8F && static_cast<unsigned char>(a[1]) == 0x9D;
  return (mode == 'I' && !coded) ? Str_CaseCompare(a, b) : std::strcmp(a, b);
}

template <typename Entry>
void ExpectSearchable(const char* name, const Entry* list, int32_t count, char mode) {
  for (int32_t i = 0; i < count; ++i) {
    const Entry& e = list[i];
    ASSERT_LT(strnlen(e.key, sizeof e.key), sizeof e.key) << name << " " << i;
    ASSERT_GT(strnlen(e.key, sizeof e.key), 0u) << name << " " << i;
    int32_t found = -1;
    if constexpr (std::is_same_v<Entry, AbbrevEntry>) {
      EXPECT_LT(strnlen(e.expansion, sizeof e.expansion), sizeof e.expansion) << name << " " << e.key;
      EXPECT_GT(strnlen(e.expansion, sizeof e.expansion), 0u) << name << " " << e.key;
      found = NormList_FindAbbrev(list, e.key, count, mode);
    } else {
      EXPECT_LT(strnlen(e.singular, sizeof e.singular), sizeof e.singular) << name << " " << e.key;
      EXPECT_GT(strnlen(e.singular, sizeof e.singular), 0u) << name << " " << e.key;
      found = NormList_FindUnit(list, e.key, count, mode);
    }
    // Every key is found (a key that folds onto another finds that one).
    ASSERT_GE(found, 0) << name << " " << e.key;
    EXPECT_EQ(CompareIn(mode, list[found].key, e.key), 0) << name << " " << e.key;
    // A list searched by halving is in the order of its comparison.
    if (count >= 50 && i > 0) {
      EXPECT_LE(CompareIn(mode, list[i - 1].key, e.key), 0) << name << " " << e.key;
    }
  }
}

TEST(AbbrevLists, EveryKeyIsFoundWhereItStands) {
  ExpectSearchable("ContextAbbrevList", ContextAbbrevList, kContextAbbrevCount, 'I');
  ExpectSearchable("PeriodAbbrevList", PeriodAbbrevList, kPeriodAbbrevCount, 'S');
  ExpectSearchable("EraAbbrevList", EraAbbrevList, kEraAbbrevCount, 'I');
  ExpectSearchable("WordAbbrevList", WordAbbrevList, kWordAbbrevCount, 'S');
  ExpectSearchable("CaseFreeAbbrevList", CaseFreeAbbrevList, kCaseFreeAbbrevCount, 'I');
  ExpectSearchable("MultiWordAbbrevList", MultiWordAbbrevList, kMultiWordAbbrevCount, 'S');
  ExpectSearchable("MultiWordAbbrevFreeList", MultiWordAbbrevFreeList, kMultiWordAbbrevFreeCount, 'I');
  ExpectSearchable("TitleAbbrevList", TitleAbbrevList, kTitleAbbrevCount, 'S');
  ExpectSearchable("TitleAbbrevLowerList", TitleAbbrevLowerList, kTitleAbbrevLowerCount, 'I');
  ExpectSearchable("TitleAbbrevPeriodList", TitleAbbrevPeriodList, kTitleAbbrevPeriodCount, 'S');
}

TEST(AbbrevLists, RowsAreAsCountedAndThePeriodListEndsInOneStop) {
  EXPECT_EQ(kContextAbbrevCount, 26);
  EXPECT_EQ(kPeriodAbbrevCount, 82);
  EXPECT_EQ(kEraAbbrevCount, 20);
  EXPECT_EQ(kWordAbbrevCount, 169);
  EXPECT_EQ(kCaseFreeAbbrevCount, 123);
  EXPECT_EQ(kTitleAbbrevCount, 50);
  EXPECT_EQ(kTitleAbbrevLowerCount, 40);
  EXPECT_EQ(kTitleAbbrevPeriodCount, 11);
  for (const AbbrevEntry& e : PeriodAbbrevList) {
    const size_t n = std::strlen(e.key);
    EXPECT_EQ(e.key[n - 1], '.') << e.key;
  }
  for (const AbbrevEntry& e : WordAbbrevList) EXPECT_NE(e.key[std::strlen(e.key) - 1], '.') << e.key;
}

// ---- Strip for the tagger ---------------------------------------------------------------

TEST(StripForTagger, TheFirstPartAndTrailingMarksGo) {
  const std::pair<const char*, const char*> rows[] = {
      {"well-known.", "known"}, {"?!", ""},     {"a-b-c", "b-c"},   {"word", "word"},
      {"end.\x9D", "end"},      {"-", ""},      {"yes,;", "yes"},   {"o'clock!", "o'clock"},
      {"a.b.", "a.b"},          {"", ""},
  };
  for (const auto& [in, out] : rows) {
    char w[kWordKeyBytes];
    std::strcpy(w, in);
    Word_StripForTagger(w);
    EXPECT_STREQ(w, out) << in;
  }
  Word_StripForTagger(nullptr);  // nothing to do
}

// ---- Through the exported transcription ----------------------------------------------------

class AbbreviationTranscription : public SpeakerSuite {};

// The words of the transcription's first line, without the count and the
// separators.
std::string FirstLineWords(const char* text) {
  int32_t length = 0;
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  if (length <= 0) return "";
  std::vector<char> out(static_cast<size_t>(length), '\0');
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  const std::string all(out.data(), strnlen(out.data(), out.size()));
  const std::string first = all.substr(0, all.find('\n'));
  std::string words;
  size_t at = first.find(']') == std::string::npos ? 0 : first.find(']') + 1;
  while (at < first.size()) {
    const size_t stop = std::min(first.find(' ', at), first.size());
    const std::string w = first.substr(at, stop - at);
    if (!w.empty() && w != "-" && w != "." && w != ",") words += (words.empty() ? "" : " ") + w;
    at = stop + 1;
  }
  return words;
}

TEST_F(AbbreviationTranscription, SentencesReadAsWrittenOutByHand) {
  EXPECT_EQ(FirstLineWords("Dr. J. Smith lives on West St. now."), "doctor J Smith lives on West Street now");
  EXPECT_EQ(FirstLineWords("No. 5 is NATO."), "number five is NATO");
  EXPECT_EQ(FirstLineWords("He got a Ph. D in Jan."), "He got a PHD in January");
  EXPECT_EQ(FirstLineWords("The U.S.A. is big."), "The U.S.A. is big");
}

}  // namespace
