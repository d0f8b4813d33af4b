// The French abbreviation reader: elided articles, abbreviations before a
// number, titles with names and numerals, the multi-word form, the dotted
// and undotted lists, the words read by their neighbours, and the lists'
// order for their searches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/abbrev_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"

namespace {

struct Read {
  int32_t result;
  std::string words;
  std::vector<int32_t> classes;
  std::vector<int32_t> starts, ends;
};

// Reads `text` at offset 0 after the given tokens.
Read ReadAbbrev(const char* text, const std::vector<std::string>& before = {}) {
  NormFixture f;
  for (const std::string& w : before) NormTokens_AddOne(f.context, w.c_str(), 0, 0, kTokenWord);
  const int32_t first = f.Count();
  auto match = std::make_unique<PatternMatch>();
  Read r;
  r.result = NormRule_Abbreviation_Cfr(f.context, match.get(), text, 0);
  for (int32_t i = first; i < f.Count(); ++i) {
    r.words += (r.words.empty() ? "" : " ") + std::string(f.Token(i).text);
    r.classes.push_back(f.Token(i).tokenClass);
    r.starts.push_back(f.Token(i).start);
    r.ends.push_back(f.Token(i).end);
  }
  return r;
}

TEST(NormAbbrevCfr, ReadsAbbreviationsTitlesAndForms) {
  struct Row {
    const char* text;
    int32_t result;
    const char* words;
  };
  const Row rows[] = {
      // Before a number; the number is left to its own reader.
      {"l'art. 5", 6, "l' article"},
      {"p. 12", 2, "page"},
      {"vol. no 3", 7, "volume num\xe9ro"},
      {"ex 3", 2, "exemple"},
      {"fig. trois", 4, "figure"},
      {"n\xb0" "5", 2, "num\xe9ro"},
      {"chap. IV", 8, "chapitre quatre"},
      // Titles open a run of names; numerals after a name.
      {"Dr Tremblay", 11, "docteur Tremblay"},
      {"Dr. Tremblay.", 12, "docteur Tremblay"},
      {"M. Jean XXIII est", 13, "Monsieur Jean vingt trois"},
      {"Mgr Paul Ier", 3, "monseigneur"},
      {"M Tremblay Jr", 13, "Monsieur Tremblay Junior"},
      // The multi-word form; its final dot is left to the sentence end.
      {"Cuil. \xe0 s.", 9, "cuiller\xe9" "es \xe0 soupe"},
      // Two words joined.
      {"av. j.-c. fin", 9, "avant J\xe9sus-Christ"},
      {"s. d'eau. et", 9, "salle d'eau"},
      // Dotted and undotted lists.
      {"etc. et", 4, "et cetera"},
      {"svp merci", 3, "s'il vous pla\xeet"},
      {"c.-\xe0-d. que", 7, "c'est-\xe0-dire"},
      {"qqch. ou", 5, "quelque chose"},
      // At the end of the text the dot is the sentence's.
      {"qqch.", 4, "quelque chose"},
      {"Mme Roy", 3, "madame"},
      {"\xb0" "c.", 2, "degr\xe9s Celsius"},
      {"a/s Pierre", 3, "aux soins de"},
      {"St-Laurent", 10, "saint Laurent"},
      {"c/ Roy", 2, "contre"},
      {"toys'r' us", 10, "to\xefzarosse"},
      {"rdv \xe0 9 heures", 3, "rendez-vous"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const Read r = ReadAbbrev(row.text);
    EXPECT_EQ(r.result, row.result);
    EXPECT_EQ(r.words, row.words);
  }
}

TEST(NormAbbrevCfr, WritesTheElisionAndTheExpansionOverTheirOwnBytes) {
  const Read r = ReadAbbrev("l'art. 5");
  ASSERT_EQ(r.classes.size(), 2u);
  EXPECT_EQ(r.classes[0], kTokenWord);
  EXPECT_EQ(r.classes[1], kTokenExpansion);
  EXPECT_EQ(r.starts, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(r.ends, (std::vector<int32_t>{2, 6}));
  const Read dr = ReadAbbrev("Dr Tremblay");
  EXPECT_EQ(dr.classes, (std::vector<int32_t>{kTokenExpansion, kTokenExpansion}));
}

TEST(NormAbbrevCfr, ReadsWordsByTheirNeighbours) {
  // "&" is read by the symbol reader before the firm's word.
  EXPECT_EQ(ReadAbbrev("Cie ouvre", {"Tremblay", "esperluette"}).words, "compagnie");
  EXPECT_EQ(ReadAbbrev("Cie ouvre").result, -1);
  // A rate's unit: seconds, not the English word.
  EXPECT_EQ(ReadAbbrev("s", {"per"}).words, "seconde");
  EXPECT_EQ(ReadAbbrev("s").result, -1);
  EXPECT_EQ(ReadAbbrev("h", {"per"}).words, "heures");
  // At the start of a span the first letter's case is turned.
  EXPECT_EQ(ReadAbbrev("Auj. il pleut").words, "aujourd'hui");
  EXPECT_EQ(ReadAbbrev("Mdr. Oui").words, "mort de rire");
  EXPECT_EQ(ReadAbbrev("Mdr. Oui", {"hier"}).result, -1);
  // "rdv" is read out only when a time follows.
  EXPECT_EQ(ReadAbbrev("rdv demain").result, -1);
}

TEST(NormAbbrevCfr, LeavesOtherWordsAlone) {
  for (const char* text : {"art suivant", "p un", "fig.x", "artiste", "qu'il", "aujourd'hui", "...", "l'homme", "dr Roy",
                           "Le Dr", "bonjour.", "-", "Bonjour Tremblay", "5 km"}) {
    SCOPED_TRACE(text);
    const Read r = ReadAbbrev(text);
    EXPECT_EQ(r.result, -1);
    EXPECT_TRUE(r.words.empty());
  }
}

TEST(NormAbbrevCfr, SplitsOnlyListedElisions) {
  struct Row {
    const char* word;
    int32_t found, length;
  };
  const Row rows[] = {{"qu'il", 1, 3}, {"l'art", 1, 2}, {"d\x92" "abord", 1, 2}, {"aujourd'hui", 0, 0},
                      {"L'art", 0, 0}, {"'x", 0, 0},     {"lart", 0, 0}};
  for (const Row& r : rows) {
    char elided[4];
    int32_t length = -1;
    EXPECT_EQ(FrWord_SplitElision(r.word, elided, sizeof elided, &length), r.found) << r.word;
    EXPECT_EQ(length, r.length) << r.word;
  }
}

TEST(NormAbbrevCfr, FindsTheMultiWordFormAndItsEnd) {
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("Cuil.", kFrAbbrevMultiWordCount, " \xe0 s."), 0);
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("Cuil.", kFrAbbrevMultiWordCount, " \xe0 s"), 0);
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("Cuil.", kFrAbbrevMultiWordCount, " \xe0 soupe"), -1);
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("Cuil.", kFrAbbrevMultiWordCount, " \xe0"), -1);
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("", kFrAbbrevMultiWordCount, " \xe0 s"), -1);
  EXPECT_EQ(Abbrev_FindMultiWordEntry_Cfr("Cuil.", 0, " \xe0 s"), -1);
}

TEST(NormAbbrevCfr, FullTableStopsTheSpan) {
  NormFixture f;
  f.Fill(kMaxSpanTokens - 1);
  auto match = std::make_unique<PatternMatch>();
  EXPECT_EQ(NormRule_Abbreviation_Cfr(f.context, match.get(), "Dr Tremblay", 0), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
}

// The words of the address and abbreviation readers a whole span gives, in
// order (the words other readers write are left out).
std::string ReadersWords(const char* text) {
  NormFixture f;
  TextNormaliser_Dispatch(text, f.context, 0);
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    const int32_t c = f.Token(i).tokenClass;
    if (c == kTokenExpansion || c == kTokenAddressPart || c == kTokenSpelled)
      out += (out.empty() ? "" : " ") + std::string(f.Token(i).text);
  }
  return out;
}

TEST(NormAbbrevCfr, ReadsThroughTheDispatcherInItsSlots) {
  EXPECT_EQ(ReadersWords("Le Dr Tremblay ouvre demain."), "docteur Tremblay");
  EXPECT_EQ(ReadersWords("Voir www.exemple.ca ou marie@exemple.com."),
            "www point exemple point ca marie arobase exemple point com");
  // The path after a scheme is read at the next positions through the carry.
  EXPECT_EQ(ReadersWords("http://exemple.ca/dossier/page et fin"),
            "http deux points double slash exemple point ca slash dossier slash page");
  EXPECT_EQ(ReadersWords("Une Cuil. \xe0 s. de sucre"), "cuiller\xe9" "es \xe0 soupe");
}

// Every key is found by the search its reader makes, at its own row.
template <typename Entry>
void ExpectEachKeyFound(const Entry* list, int32_t count, char mode, const char* name) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t at = -1;
    if constexpr (std::is_same_v<Entry, AbbrevEntry>)
      at = NormList_FindAbbrev(list, list[i].key, count, mode);
    else
      at = NormList_FindUnit(list, list[i].key, count, mode);
    EXPECT_EQ(at, i) << name << " " << list[i].key;
    EXPECT_NE(list[i].key[0], '\0') << name;
  }
}

TEST(NormAbbrevCfr, ListsAreSortedForTheirSearches) {
  // Sizes: the dotted list writes "f\xe9m." twice and the undotted list
  // "exp" and "qsp", kept once each.
  EXPECT_EQ(kFrAbbrevNumberContextCount, 31);
  EXPECT_EQ(kFrAbbrevDottedAcronymCount, 66);
  EXPECT_EQ(kFrAbbrevDottedCount, 240);
  EXPECT_EQ(kFrAbbrevTitleCount, 34);
  EXPECT_EQ(kFrAbbrevUndottedCount, 148);
  ExpectEachKeyFound(FrAbbrevNumberContext, kFrAbbrevNumberContextCount, 'I', "number context");
  ExpectEachKeyFound(FrAbbrevDottedAcronyms, kFrAbbrevDottedAcronymCount, 'S', "acronyms");
  ExpectEachKeyFound(FrAbbrevDotted, kFrAbbrevDottedCount, 'I', "dotted");
  ExpectEachKeyFound(FrAbbrevTitles, kFrAbbrevTitleCount, 'S', "titles");
  ExpectEachKeyFound(FrAbbrevUndotted, kFrAbbrevUndottedCount, 'I', "undotted");
  ExpectEachKeyFound(FrTitlesCivil, kFrTitleCivilCount, 'S', "civil titles");
  ExpectEachKeyFound(FrTitlesUndotted, kFrTitleUndottedCount, 'I', "undotted titles");
  ExpectEachKeyFound(FrTitlesDotted, kFrTitleDottedCount, 'S', "dotted titles");
  // The two mends of the source data.
  EXPECT_STREQ(FrAbbrevNumberContext[NormList_FindAbbrev(FrAbbrevNumberContext, "ex", 31, 'I')].expansion,
               "exemple");
}

}  // namespace
