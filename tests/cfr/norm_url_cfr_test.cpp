// The French address reader: web and e-mail addresses read as French words,
// spelled country domains, the path carried after an address, and the lists
// it searches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/url_cfr.h"

namespace {

// Outcome of one rule call. result is the number of bytes the address took, 0 when the span is
// stopped, or -1 when the rule does not apply. carry is the value the rule left behind, which the
// next call on the following text would receive.
struct Read {
  int32_t result;
  int32_t carry;
  std::vector<std::string> words;
  std::vector<int32_t> classes;
};

// Builds a new fixture for each read, so tokens from one text never reach the next. The rule gets
// the address of r.carry, which is why the incoming value is stored there first and the value
// returned in Read is the one after the call.
Read ReadUrl(const char* text, int32_t carry = 0) {
  NormFixture f;
  auto match = std::make_unique<PatternMatch>();
  Read r;
  r.carry = carry;
  r.result = NormRule_Url_Cfr(f.context, match.get(), text, 0, &r.carry);
  r.words = f.Texts();
  r.classes = f.Classes();
  return r;
}

using Words = std::vector<std::string>;

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

TEST(NormUrlCfr, ReadsAddressesInFrench) {
  struct Row {
    const char* text;
    int32_t result, carry;
    const char* words;
  };
  const Row rows[] = {
      {"www.exemple.ca", 14, 0, "www point exemple point ca"},
      {"marie@exemple.com", 17, 1, "marie arobase exemple point com"},
      // A full stop after the address is the sentence's.
      {"www.exemple.ca.", 14, 0, "www point exemple point ca"},
      // A port after the host: the domain test looks before it.
      {"site.fr:8080", 12, 0, "site point fr deux points huit z\xe9ro huit z\xe9ro"},
      {"a*b.org", 7, 0, "a ast\xe9risque b point org"},
      {"mon_site-web.qc.ca", 18, 0, "mon tiret bas site tiret web point qc point ca"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const Read r = ReadUrl(row.text);
    EXPECT_EQ(r.result, row.result);
    EXPECT_EQ(r.carry, row.carry);
    EXPECT_EQ(Joined(r.words), row.words);
  }
  // A scheme: the address goes on, "//" is one name.
  const Read web = ReadUrl("http://www.exemple.ca");
  // Four letters, ':', "//" and the 14 bytes of the host make 21.
  EXPECT_EQ(web.result, 21);
  EXPECT_EQ(web.carry, 1);
  const std::string words = Joined(web.words);
  // Only the part from the colon on is fixed here; how "http" itself is read is left open.
  EXPECT_NE(words.find("deux points double slash www point exemple point ca"), std::string::npos) << words;
  // The sentence's full stop after it is given back.
  const Read ended = ReadUrl("http://www.exemple.ca.");
  EXPECT_EQ(ended.result, 21);
  EXPECT_EQ(Joined(ended.words), words);
}

TEST(NormUrlCfr, SpellsTheCountryDomainAndUnreadableLetters) {
  const Read ca = ReadUrl("www.exemple.ca");
  // The tokens are www, point, exemple, point, ca, so the even indexes are the address parts and
  // the odd ones the separators. The size is asserted because the lines below index into the list.
  ASSERT_EQ(ca.classes.size(), 5u);
  EXPECT_EQ(ca.classes[0], kTokenAddressPart);
  EXPECT_EQ(ca.classes[2], kTokenAddressPart);
  EXPECT_EQ(ca.classes[4], kTokenSpelled);
  // A generic domain is read as a word; a consonant heap is spelled.
  const Read com = ReadUrl("xkcd.com");
  ASSERT_EQ(com.classes.size(), 3u);
  EXPECT_EQ(com.classes[0], kTokenSpelled);
  EXPECT_EQ(com.classes[2], kTokenAddressPart);
}

// A refusal must be complete: -1 and no token left behind, even for texts such as "a..ca" that
// begin like an address.
TEST(NormUrlCfr, RefusesWordsThatAreNoAddress) {
  for (const char* text : {"rapport.pdf", "bonjour", "fin.Le", "3.14", ".ca", "a..ca"}) {
    SCOPED_TRACE(text);
    const Read r = ReadUrl(text);
    EXPECT_EQ(r.result, -1);
    EXPECT_TRUE(r.words.empty());
  }
}

// An address with a path is read over several calls. The host call stops before '/' at byte 10 and
// sets carry to 1. The next call, given that 1, takes "/dossier" (8 bytes) and leaves "/page" with
// carry still 1 for a further call.
TEST(NormUrlCfr, CarriesThePathAfterAnAddress) {
  const Read host = ReadUrl("exemple.ca/dossier");
  EXPECT_EQ(host.result, 10);
  EXPECT_EQ(host.carry, 1);
  const Read path = ReadUrl("/dossier/page", 1);
  EXPECT_EQ(path.result, 8);
  EXPECT_EQ(path.carry, 1);
  EXPECT_EQ(path.words, (Words{"slash", "dossier"}));
  // Without a '/' the carry ends and the rule does not apply.
  const Read end = ReadUrl(" suite", 1);
  EXPECT_EQ(end.result, -1);
  EXPECT_EQ(end.carry, 0);
}

TEST(NormUrlCfr, LongRunsNeverRunPastTheText) {
  const std::string letters = "www." + std::string(3000, 'a') + ".ca";
  EXPECT_EQ(ReadUrl(letters.c_str()).result, -1);
  const std::string digits = "exemple.ca:" + std::string(500, '7');
  const Read port = ReadUrl(digits.c_str());
  // How much of the digit run is taken is not fixed; the read must only advance and stay inside
  // the text.
  EXPECT_GT(port.result, 0);
  EXPECT_LE(port.result, static_cast<int32_t>(digits.size()));
  const std::string path = "/" + std::string(3000, 'b');
  // A run that fills the table stops the span (0); a shorter one is read.
  const Read carried = ReadUrl(path.c_str(), 1);
  EXPECT_GE(carried.result, 0);
  EXPECT_LE(carried.result, static_cast<int32_t>(path.size()));
}

TEST(NormUrlCfr, FullTableStopsTheSpan) {
  NormFixture f;
  f.Fill(kMaxSpanTokens - 2);
  auto match = std::make_unique<PatternMatch>();
  int32_t carry = 0;
  EXPECT_EQ(NormRule_Url_Cfr(f.context, match.get(), "www.exemple.ca", 0, &carry), 0);
  EXPECT_EQ(carry, 0);
}

// A vowel is neither needed nor enough: "www" has none and counts as a word, while "abcd" has one
// and is spelled because of the consonants that follow it.
TEST(NormUrlCfr, TellsWordsFromLettersToSpell) {
  struct Row {
    const char* word;
    int32_t pronounceable;
  };
  const Row rows[] = {
      {"www", 1},    {"x", 1},        {"exemple", 1}, {"Gmail", 1}, {"bnews", 1}, {"trois", 1},
      {"xkcd", 0},   {"strate", 1},   {"html", 0},    {"ports", 1}, {"arbre", 1}, {"abcd", 0},
      {"\xe9t\xe9", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(Word_IsPronounceable_Cfr(r.word), r.pronounceable) << r.word;

  // The second argument changes which words are accepted: "McGill" passes with 2 and fails with 1.
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("iPhone", 1), 1);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("iMacBook", 1), 1);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("iOS", 1), 1);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("iOSX", 1), 0);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("iCloud", 1), 0);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("McGill", 2), 1);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("McGill", 1), 0);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr("linkedin", 0), 1);
  EXPECT_EQ(Word_IsKnownMixedCase_Cfr(std::string(30, 'a').c_str(), 1), 0);

  // Camel case is cut unless the word keeps its case.
  EXPECT_EQ(ReadUrl("iPhone.ca").words, (Words{"iPhone", "point", "ca"}));
  // "iCloud" is not a known mixed-case word, as checked above, so it is cut before the capital.
  EXPECT_EQ(ReadUrl("iCloud.ca").words, (Words{"i", "Cloud", "point", "ca"}));
}

// The return value counts the bytes taken, separator included: "80:x" gives 3 for "80" and ':'.
// The separator buffer needs three bytes because "//" is stored with its terminator.
TEST(NormUrlCfr, CutsSegmentsWithTheDoubleSlashOnItsOwn) {
  char segment[16];
  char separator[3];
  int32_t digits = 0;
  EXPECT_EQ(UrlSegment_Next_Cfr(segment, sizeof segment, "//www", separator, &digits), 2);
  EXPECT_STREQ(segment, "");
  EXPECT_STREQ(separator, "//");
  EXPECT_EQ(UrlSegment_Next_Cfr(segment, sizeof segment, "80:x", separator, &digits), 3);
  EXPECT_STREQ(segment, "80");
  EXPECT_STREQ(separator, ":");
  EXPECT_EQ(digits, 1);
  // With room for four bytes the segment is cut to "abc" and its terminator, yet 6 is returned, so
  // a caller still steps over the whole run.
  EXPECT_EQ(UrlSegment_Next_Cfr(segment, 4, "abcdef", separator, &digits), 6);
  EXPECT_STREQ(segment, "abc");
  EXPECT_STREQ(separator, "");
  EXPECT_EQ(UrlSegment_Next_Cfr(segment, sizeof segment, "", separator, &digits), 0);
}

// Looking up each entry must give its own index. An entry out of order could be missed by a
// halving search, and a duplicate would answer with one index for two rows. In the onset list,
// searched from the front, the check shows that no earlier entry equals a later one.
TEST(NormUrlCfr, ListsAreSortedForTheirSearches) {
  EXPECT_EQ(kFrCountryDomainCount, 248);
  for (int32_t i = 0; i < kFrCountryDomainCount; ++i)
    EXPECT_EQ(NormList_FindString(FrCountryDomainList, FrCountryDomainList[i], kFrCountryDomainCount, 'I'), i);
  EXPECT_EQ(FrUrl_IsCountryDomain("CA"), 1);
  EXPECT_EQ(FrUrl_IsCountryDomain("com"), 0);
  for (int32_t i = 0; i < kFrUrlSeparatorNameCount; ++i)
    EXPECT_EQ(NormList_FindAbbrev(FrUrlSeparatorNames, FrUrlSeparatorNames[i].key, kFrUrlSeparatorNameCount, 'I'), i);
  for (int32_t i = 0; i < kFrOnsetClusterCount; ++i)
    EXPECT_EQ(NormList_FindStringLinearCI(FrOnsetClusters, FrOnsetClusters[i], kFrOnsetClusterCount), i);
  for (int32_t i = 0; i < kFrCodaClusterCount; ++i)
    EXPECT_EQ(NormList_FindString(FrCodaClusters, FrCodaClusters[i], kFrCodaClusterCount, 'I'), i);
}

}  // namespace
