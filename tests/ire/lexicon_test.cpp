// The pronouncing dictionary tool: CMU and poslex lines become rows with
// the phone map, the stress fix, part-of-speech splits and costs; curated
// rows win; the written sets load through the engine's loaders (also as a
// fixture database's common data) and read back; the tool's lattice count
// is the engine's.
#include "kxdb/lexicon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_hashdict.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace fs = std::filesystem;

namespace {

// The vowel rows of the demo voice's map (consonants map by name).
constexpr const char kMap[] = R"(aa OH
aa+r AA
ae A
ah AH
ah0 AX0
ax1 AH
ao OO
aw AW
ax AX
ay AY
eh EH
er ER
er0 AXR0
ey EY
ih IH
iy II
ow OW
uh UH
uw UU
)";

// The lookup result is dereferenced without a null check, so "ire" has to stay a code that
// FindLangProfile knows; every test here that parses phones or builds rows goes through it.
const kxdb::LangProfile& Irish() { return *kxdb::FindLangProfile("ire"); }

// Parses the inline map against the Irish profile on each call. The check is EXPECT because ASSERT
// can only be used in functions returning void; after a failure the map is still returned and the
// parser's error is printed.
kxdb::PhoneMap Map() {
  kxdb::PhoneMap map;
  std::string error;
  EXPECT_TRUE(kxdb::ParsePhoneMap(kMap, Irish(), &map, &error)) << error;
  return map;
}

// A build of inline sources (no curated rows unless given).
kxdb::LexiconBuild Build(const std::string& cmu, const std::string& poslex, const std::string& curated = "",
                         const std::string& tpp = "") {
  // The curated text is assigned even when it is empty, which keeps the project's own rows out of
  // these builds. WrittenSetsLoadThroughTheEnginesLoaders leaves the field alone to get them in.
  kxdb::LexiconInputs in;
  in.cmu = cmu;
  in.poslex = poslex;
  in.curated = curated;
  in.tpp = tpp;
  kxdb::LexiconBuild build;
  std::string error;
  // A failed build is reported here but still returned, so the row and count checks that follow
  // may fail as well; look at this message first.
  EXPECT_TRUE(kxdb::BuildLexicon(in, Irish(), Map(), &build, &error)) << error;
  return build;
}

// Returns the first entry whose key matches byte for byte, so "CAT" and "cat" are different rows.
// An absent key gives the empty string, which the tables use to mean that the word must have no
// row.
std::string RowOf(const kxdb::LexiconBuild& build, const std::string& key) {
  for (const auto& e : build.entries)
    if (e.key == key) return kxdb::LexiconEntryText(e);
  // No entry text can be confused with this, since a row's text starts with its key.
  return "";
}

// Each case builds a dictionary of its own, so readings and costs of one word cannot affect
// another. The row text holds the key, the readings with costs, the pronunciations and then any
// flags, separated by commas.
TEST(LexiconTest, CmuLinesBecomeRows) {
  struct Case {
    const char* what;
    const char* cmu;
    const char* poslex;
    const char* key;
    const char* row;  // "" for none
  };
  // Costs are 10 for the likeliest reading plus ten times the distance in log probability. For
  // "yacht", nnp at -10.709 gets 10 and nn at -11.747 gets 10 + 10.38, rounded to 20. For "use",
  // vb and vbp are summed to about -4.788 first, so nn at -6.723 gets 29. In "present" the verb is
  // missing from poslex and lands at 43, ten above the dearest reading, 33.
  const Case cases[] = {
      {"map, CMU field fallback", R"(("colonel" nil (((k er) 1) ((n ax l) 0))))", "", "colonel",
       "colonel,N=10,K ER1 N AX0 L"},
      {"aa before r", R"(("car" nil (((k aa r) 1))))", "", "car", "car,N=10,K AA1 R"},
      {"aa elsewhere", R"(("yacht" nil (((y aa t) 1))))", R"(("yacht" ((nn -11.747) (nnp -10.709) ) () ))", "yacht",
       "yacht,N/PN=10;N/SGL=20,Y OH1 T"},
      {"stress on the first vowel, mapped stressed", R"(("the" nil (((dh ax) 0))))", "", "the", "the,N=10,DH AH1"},
      {"stressed er", R"(("her" nil (((hh er) 0))))", "", "her", "her,N=10,HH ER1"},
      {"n/v split with poslex, stress fix in the noun",
       "(\"use\" n (((y uw s) 0)))\n(\"use\" v (((y uw z) 1)))",
       R"(("use" ((nn -6.723) (nnp -10.709) (vb -5.282) (vbp -5.729) ) () ))", "use",
       "use,V=10;N/SGL=29;N/PN=69,Y UU1 Z:V;Y UU1 S:N,D=0x04"},
      {"a tag poslex lacks is added; an adjective takes the noun's phones",
       "(\"present\" n (((p r eh) 1) ((z ax n t) 0)))\n(\"present\" v (((p r iy) 0) ((z eh n t) 1)))",
       R"(("present" ((jj -7.334) (nn -9.667) ) () ))", "present",
       "present,AJ=10;N/SGL=33;V=43,P R EH1 Z AX0 N T:AJ;P R EH1 Z AX0 N T:N;P R II0 Z EH1 N T:V,D=0x04"},
      {"split without poslex", "(\"lead\" n (((l eh d) 1)))\n(\"lead\" v (((l iy d) 1)))", "", "lead",
       "lead,N=10;V=12,L EH1 D:N;L II1 D:V,D=0x04"},
      {"the untagged line gives way to the reading's own",
       "(\"putting\" nil (((p ah) 1) ((t ih ng) 0)))\n(\"putting\" v (((p uh) 1) ((t ih ng) 0)))",
       R"(("putting" ((vbg -5.710) ) () ))", "putting", "putting,V=10,P UH1 T IH0 NG"},
      {"the same phones under two fields are one",
       "(\"trestle\" n (((t r eh) 1) ((s ax l) 0)))\n(\"trestle\" nil (((t r eh) 1) ((s ax l) 0)))", "",
       "trestle", "trestle,N=10,T R EH1 S AX0 L"},
      {"capitals folded", R"(("AWOL" n (((ey) 1) ((w ao l) 0))))", "", "awol", "awol,N=10,EY1 W OO0 L"},
      {"a phone the map lacks", R"(("qq" nil (((q uw) 1))))", "", "qq", ""},
      {"no vowel", R"(("hmm" nil (((hh m) 0))))", "", "hmm", ""},
      {"key over 29 bytes", R"(("abcdefghijklmnopqrstuvwxyzabcd" nil (((ae) 1))))", "",
       "abcdefghijklmnopqrstuvwxyzabcd", ""},
      {"key byte outside a-z", R"(("a1" nil (((ey) 1))))", "", "a1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const kxdb::LexiconBuild build = Build(c.cmu, c.poslex);
    // Compares the whole row text, so a change in the order of readings, in a cost or in a
    // pronunciation's tag fails the case, not just a wrong phone.
    EXPECT_EQ(RowOf(build, c.key), c.row);
  }
  // One build with a line for each way of being refused, to show that each cause has its own
  // counter and that a bad line does not stop the lines after it. The last line, "use", is kept;
  // its only vowel is unstressed, so it accounts for the one added stress.
  const kxdb::LexiconBuild skipped = Build(
      "MNCL\n(\"qq\" nil (((q uw) 1)))\n(\"hmm\" nil (((hh m) 0)))\n(\"a1\" nil (((ey) 1)))\n"
      "(\"use\" n (((y uw s) 0)))",
      "");
  EXPECT_EQ(skipped.counts.cmuBadLines, 1);
  EXPECT_EQ(skipped.counts.skippedUnmapped, 1);
  // The missing phone is recorded by its name in the source, "q", so that the map can be extended
  // from the report.
  EXPECT_EQ(skipped.unmappedPhones.count("q"), 1u);
  EXPECT_EQ(skipped.counts.skippedNoVowel, 1);
  EXPECT_EQ(skipped.counts.skippedKey, 1);
  EXPECT_EQ(skipped.counts.stressAdded, 1);
}

// Checks the tag mapping and cost arithmetic without CMU lines or a phone map. For "will", md at
// -1.148 is the base and nn at -8.379 lies 7.231 below it, giving 10 + 72.31, rounded to 82. In
// "run", two verb tags at -5 sum to about -4.307, which puts the equal noun at 17. Sums beyond 250
// are held there, as with "zz".
TEST(LexiconTest, PoslexLinesGiveTagsAndCosts) {
  struct Case {
    const char* line;
    const char* analyses;  // as in the source format
    int32_t dropped;
  };
  const Case cases[] = {
      {R"(("to" ((to -0.000) ) () ))", "U=10", 0},
      {R"(("will" ((md -1.148) (nn -8.379) (nnp -9.611) (vb -10.141) ) () ))", "V/AUX=10;N/SGL=82;N/PN=95;V=100", 0},
      {R"(("because" ((in -4.066) (rb -6.538) ) () ))", "C=10;AV=35", 0},  // a subordinator
      {R"(("at" ((in -2.000) (rb -9.000) ) () ))", "AP=10;AV=80", 0},
      {R"(("run" ((vb -5.000) (vbp -5.000) (nn -5.000) ) () ))", "V=10;N/SGL=17", 0},  // VB and VBP add up
      {R"(("zz" ((nn -0.100) (vb -40.000) ) () ))", "N/SGL=10;V=250", 0},             // the dearest cost
      {R"(("cats" ((nns -7.000) (nnps -9.000) ) () ))", "N/PLU=10;N/PLU_PN=30", 0},
      {R"(("xx" ((sym -1.000) (ls -2.000) (nnp -3.000) ) () ))", "N/PN=10", 2},
      {R"(("uh" ((uh -1.000) (prp -2.000) (dt -3.000) (cd -4.000) (cc -5.000) ) () ))", "I=10;PD=20;AT=30;NU=40;C=50",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    kxdb::PoslexLine line;
    // ASSERT, because the analyses below are made from the parsed line and would mean nothing if
    // parsing had failed.
    ASSERT_TRUE(kxdb::LexiconParsePoslexLine(c.line, &line));
    int32_t dropped = 0;
    // The entry exists only to turn the analyses into text. Its one-letter key makes the prefix
    // "k," exactly two characters long, which the substr below depends on.
    kxdb::DictEntrySource e;
    e.key = "k";
    e.analyses = kxdb::LexiconPoslexAnalyses(line, &dropped);
    const std::string text = kxdb::LexiconEntryText(e);
    // Cuts the leading "k," and the one comma that ends the text when there are no pronunciations,
    // hence size minus 3. An entry with pronunciations or flags would need a different cut.
    EXPECT_EQ(text.substr(2, text.size() - 3), c.analyses);
    EXPECT_EQ(dropped, c.dropped);
  }
  kxdb::PoslexLine line;
  // A score that is not a number makes the whole line fail, not just that tag; text with no
  // bracketed entry fails too.
  EXPECT_FALSE(kxdb::LexiconParsePoslexLine(R"(("bad" ((nn x) ) () ))", &line));
  EXPECT_FALSE(kxdb::LexiconParsePoslexLine("MNCL", &line));
}

TEST(LexiconTest, CuratedRowsWin) {
  // "read" and "cat" are ordinary words, while "s" is there to receive an affix reading from the
  // curated rows. Only "read" has poslex tags, and none of them may survive its replacement.
  const std::string cmu = "(\"read\" nil (((r eh d) 1)))\n(\"s\" nil (((eh s) 1)))\n(\"cat\" nil (((k ae t) 1)))";
  const std::string poslex = R"(("read" ((vb -6.707) (vbd -8.094) ) () ))";
  const std::string curated =
      "project read,V/VB1=10;V/VB2=12,R II1 D:V/VB1;R EH1 D:V/VB2,D=0x20\n"
      "project +s,N/PLU@x=5\n"
      "cmu+project xyzzy,I=10,Z IH1 Z II0\n"
      "project CAT,,,S=E\n";
  // The four curated rows cover the ways a row can act: "read" replaces a built row, "+s" adds to
  // one, and "xyzzy" and "CAT" have keys the sources lack.
  const kxdb::LexiconBuild build = Build(cmu, poslex, curated);
  EXPECT_EQ(RowOf(build, "read"), "read,V/VB1=10;V/VB2=12,R II1 D:V/VB1;R EH1 D:V/VB2,D=0x20");
  // The added affix reading leaves the stem's phones to the stem.
  EXPECT_EQ(RowOf(build, "s"), "s,N=10;N/PLU@x=5,EH1 S:N");
  EXPECT_EQ(RowOf(build, "xyzzy"), "xyzzy,I=10,Z IH1 Z II0");
  // Keys keep their case, so this row stands beside "cat" instead of replacing it. It has neither
  // readings nor phones, only the S field, and the empty fields keep their commas.
  EXPECT_EQ(RowOf(build, "CAT"), "CAT,,,S=E");
  EXPECT_EQ(RowOf(build, "cat"), "cat,N=10,K A1 T");
  // The four rows split into one replaced, one added and two new. "CAT" counts as new although
  // "cat" exists, because the keys differ in case.
  EXPECT_EQ(build.counts.curatedReplaced, 1);
  EXPECT_EQ(build.counts.curatedAdded, 1);
  EXPECT_EQ(build.counts.curatedNew, 2);
  // The word list has each word once, in the dictionary's lower case.
  EXPECT_EQ(build.wab, (std::vector<std::string>{"cat", "read", "s", "xyzzy"}));

  struct Bad {
    const char* row;
    const char* why;
  };
  const Bad bad[] = {
      {"web read,V=10,R II1 D", "source"},
      {"read,V=10", "SOURCE"},
      {"project read,V=10;N=12,R II1 D:V", "N has no pronunciation"},
      {"project read,V=10,R QQ1 D", "QQ1"},
      {"project read,=C1", "raw"},
  };
  // Every row has to be refused, and the error has to contain the fragment in "why". Matching a
  // fragment shows that the row failed for the intended reason while leaving the rest of the
  // message free to change.
  for (const Bad& b : bad) {
    std::vector<kxdb::CuratedRow> rows;
    std::string error;
    EXPECT_FALSE(kxdb::LexiconParseCurated(b.row, &rows, &error)) << b.row;
    EXPECT_NE(error.find(b.why), std::string::npos) << error;
  }
}

// Words "a" .. "a" x 23 with fourteen readings each (none a numeral, which
// could follow another): a word of n letters makes 14 nodes per letter, so
// the 23-letter word reaches the 300-node limit until the rarest short key
// goes; the curated "aa" stays.
TEST(LexiconTest, PruningKeepsLatticesBelowTheLimit) {
  // One tag for each of the fourteen readings. Two tags that mapped to the same reading would be
  // merged and lower the node count, so the figures below depend on this list staying distinct.
  const char* const tags[] = {"nn", "nns", "nnp", "nnps", "vb", "md", "jj", "rb", "in", "dt", "prp", "uh", "to", "cc"};
  std::string cmu, poslex;
  // The score falls with the length, -1.000 for "a" and -3.000 for "aaa", so each longer key is
  // rarer than the one before. Before pruning, the 22-letter word has 2 + 1 + 14 * 21 = 297 nodes
  // and the 23-letter one 311, so only the last length goes over.
  for (int n = 1; n <= 23; ++n) {
    const std::string key(static_cast<size_t>(n), 'a');
    cmu += "(\"" + key + "\" nil (((ae) 1)))\n";
    poslex += "(\"" + key + "\" (";
    for (const char* t : tags) poslex += "(" + std::string(t) + " -" + std::to_string(n) + ".000) ";
    poslex += ") () )\n";
  }
  // The curated row cuts "aa" from fourteen readings to one, which is the single 1 in the node sum
  // below.
  const kxdb::LexiconBuild build = Build(cmu, poslex, "project aa,N=10,A1\n");
  EXPECT_EQ(build.pruned, std::vector<std::string>{"aaa"});  // rarer than "a"
  EXPECT_TRUE(build.overLimit.empty());
  // Start, end, the curated "aa" and 21 keys of 14 readings: 297, below the limit.
  EXPECT_EQ(build.counts.maxNodes, 2 + 1 + 14 * 21);
  // A pruned key is gone from the entries themselves, not only listed in build.pruned.
  EXPECT_EQ(RowOf(build, "aaa"), "");
  EXPECT_NE(RowOf(build, "aa"), "");
}

// The project's own rows: every function word with its full form, and the
// readings and flags the context rules ask for.
TEST(LexiconTest, CuratedSourceHoldsFunctionWordsAndHomographs) {
  std::vector<kxdb::CuratedRow> rows;
  std::string error;
  ASSERT_TRUE(kxdb::LexiconParseCurated(kxdb::LexiconCuratedSource(), &rows, &error)) << error;
  // Looks for the last full row of a key, so a later row overrides an earlier one; rows that only
  // add readings are skipped. The pointer refers into rows, which must not change while it is
  // used.
  auto find = [&](const std::string& key) -> const kxdb::DictEntrySource* {
    const kxdb::DictEntrySource* last = nullptr;
    for (const auto& r : rows)
      if (r.entry.key == key && !r.adds) last = &r.entry;
    return last;
  };
  const kxdb::DictNameTables& names = kxdb::IrishDictNames();
  for (const char* word : FunctionWords) {
    SCOPED_TRACE(word);
    const kxdb::DictEntrySource* e = find(word);
    ASSERT_NE(e, nullptr);
    // A full pronunciation, and a reading of the same feature to choose it.
    bool full = false;
    // Feature 0 means no feature and is passed over. The name only has to contain "FULL", but the
    // reading must carry the very same feature number; a full form without such a reading could
    // never be picked.
    for (const auto& p : e->prons) {
      if (p.feature == 0 || std::strstr(names.features[p.feature], "FULL") == nullptr) continue;
      for (const auto& a : e->analyses) full |= a.feature == p.feature;
    }
    EXPECT_TRUE(full);
  }
  struct Homograph {
    const char* key;
    uint8_t flags;
    std::vector<const char*> features;  // readings it needs, each with its own pronunciation
  };
  // Flags are compared as a whole, so an extra bit fails as much as a missing one. An empty
  // feature list means that only the flags are checked for that word.
  const Homograph homographs[] = {
      {"read", 0x20, {"VB1", "VB2"}}, {"house", 0x04, {}},        {"bass", 0, {"NN1", "NN2"}},
      {"bow", 0, {"VB2", "NN2"}},     {"row", 0, {"NN2"}},         {"wound", 0, {"VB2"}},
      {"sake", 0, {"NN1", "NN2"}},    {"minute", 0x01, {}},        {"thirteen", 0x40, {"CARD_PREFIX"}},
      {"live", 0x10, {}},             {"inside", 0, {"PP1", "PP2", "NN3"}}, {"and", 0, {"PP1"}},
      {"lead", 0, {"NN1", "NN2"}},    {"record", 0x04, {}},       {"can", 0x04, {}},
  };
  for (const Homograph& h : homographs) {
    SCOPED_TRACE(h.key);
    const kxdb::DictEntrySource* e = find(h.key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->dFlags, h.flags);
    for (const char* f : h.features) {
      // Both must be found: a reading without its own phones, or phones without a reading that
      // selects them, leaves the homograph unresolved. Names are compared in full here, unlike the
      // "FULL" search above.
      bool reading = false, pron = false;
      for (const auto& a : e->analyses) reading |= a.feature != 0 && std::strcmp(names.features[a.feature], f) == 0;
      for (const auto& p : e->prons) pron |= p.feature != 0 && std::strcmp(names.features[p.feature], f) == 0;
      EXPECT_TRUE(reading && pron) << f;
    }
  }
}

class LexiconFilesTest : public ContainerFixture {
 protected:
  LexiconFilesTest() : ContainerFixture("kx_lexicon_") {}
  // The test's TaggerData is a local of the test body, and a failed ASSERT can leave that body
  // before Language_Tagger_Done runs. The active pointer is therefore cleared here, before the
  // base class takes its own things down.
  void TearDown() override {
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }
};

// A lexicon of inline CMU and poslex lines with the project's curated rows
// and names, written to a folder, made a fixture database's common data by
// `kxdb fixture --common` and loaded as the common load loads it.
TEST_F(LexiconFilesTest, WrittenSetsLoadThroughTheEnginesLoaders) {
  const std::string cmu =
      "(\"colonel\" nil (((k er) 1) ((n ax l) 0)))\n"
      "(\"cat\" nil (((k ae t) 1)))\n"
      "(\"use\" n (((y uw s) 0)))\n(\"use\" v (((y uw z) 1)))\n"
      "(\"readable\" nil (((r iy) 1) ((d ax) 0) ((b ax l) 0)))\n"
      "(\"ray\" nil (((r ey) 1)))\n"
      "(\"s\" nil (((eh s) 1)))\n";
  const std::string poslex = R"(("cat" ((nn -8.000) (nnp -9.000) ) () ))";
  // The curated field is left at its default, unlike in Build(). The later checks on "BBC" and
  // "the" need this, as neither word is in the inline sources.
  kxdb::LexiconInputs in;
  in.cmu = cmu;
  in.poslex = poslex;
  kxdb::LexiconBuild build;
  std::string error;
  ASSERT_TRUE(kxdb::BuildLexicon(in, Irish(), Map(), &build, &error)) << error;
  std::vector<kxdb::ContainerEntry> files;
  ASSERT_TRUE(kxdb::LexiconTaggerFiles(build, kLangCode, &files, &error)) << error;
  const fs::path lex = dir_ / "lexicon";
  fs::create_directories(lex);
  // The folder has to exist and hold every file before the fixture command reads it, and each name
  // comes from the build, so the set written is the set the tool made.
  for (const auto& f : files) ASSERT_TRUE(kxdb::WriteFileAtomic((lex / f.name).string(), f.data, &error)) << error;
  const std::string& notice = kxdb::LexiconNoticeText();
  ASSERT_TRUE(kxdb::WriteFileAtomic((lex / kxdb::kLexiconNoticeName).string(),
                                    std::vector<uint8_t>(notice.begin(), notice.end()), &error));

  std::ostringstream out, err;
  // Runs the command as a user would, with its streams captured; the error stream is shown if the
  // exit code is not 0. The notice must then lie beside the database as well, so that it travels
  // with the data.
  ASSERT_EQ(kxdb::FixtureCommand({folder_, "--lang", "ire", "--common", lex.string()}, out, err), 0) << err.str();
  EXPECT_TRUE(fs::exists(dir_ / kxdb::kLexiconNoticeName));
  DbContainer_Load(folder_.c_str(), "", "sorrel");
  char tagger[kPathBytes];
  ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
  TaggerData data;
  ASSERT_EQ(Language_Tagger_Init(&data, tagger), 1);

  std::vector<kxdb::DictRecord> records;
  ASSERT_TRUE(kxdb::DictRecordsFromEntries(build.entries, &records, &error)) << error;
  HashDictResult hit;
  // The loaded value must equal, byte for byte, the record encoded straight from the build, which
  // covers writing, packing and loading together. The step of 7 keeps the run short; a miss names
  // its key.
  for (size_t i = 0; i < records.size(); i += 7) {  // a sample of the keys, curated ones among them
    ASSERT_EQ(TextAnalDic_Find(records[i].key.c_str(), &hit), 1) << records[i].key;
    EXPECT_EQ(std::vector<uint8_t>(hit.value, hit.value + hit.length), records[i].value) << records[i].key;
  }
  // A whole-word search does not strip endings: "colonel" is stored, its plural is not, and a miss
  // is -1.
  EXPECT_EQ(TextAnalDic_FindWord("colonels", &hit), -1);
  DictEntry entry;
  ASSERT_EQ(TextAnalDic_FindWord("use", &hit), 1);
  ASSERT_EQ(DictEntry_Parse(&entry, hit.value), 1);
  ASSERT_EQ(entry.pronCount, 2);
  EXPECT_EQ(entry.pronTags[0], 11);  // V
  EXPECT_EQ(entry.pronTags[1], 6);   // N
  EXPECT_EQ(entry.dByte, 0x04);
  // Searched in capitals, as the key is stored. The mark read back is the S field of the row
  // format, seen as S=E in the "CAT" row of CuratedRowsWin.
  ASSERT_EQ(TextAnalDic_Find("BBC", &hit), 1);
  ASSERT_EQ(DictEntry_Parse(&entry, hit.value), 1);
  EXPECT_EQ(entry.spellMark, 'E');
  uint8_t phones[kPhoneStringBytes];
  uint8_t tag = 0;
  // "the" must come back in its full form with the stressed II1, not with the AH1 that a CMU line
  // alone gives it in the first test.
  ASSERT_EQ(Pron_FunctionWordForm(phones, &tag, "the"), 1);
  EXPECT_EQ(phones[0], PhoneName_ToCode("DH"));
  EXPECT_EQ(phones[1], PhoneName_ToCode("II1"));
  // This dictionary is searched with case: "New-York" is found and "new-york" is not.
  ASSERT_EQ(Word_InTppDict("New-York", &hit), 1);
  EXPECT_EQ(hit.value[1], '2');
  EXPECT_EQ(Word_InTppDict("new-york", &hit), -1);
  ASSERT_NE(data.wabList, nullptr);
  // The word list is the opposite and ignores case: it holds lower-case words, yet "COLONEL" is
  // found, and "bbc" is found although its dictionary key is in capitals.
  EXPECT_GE(WabList_Find(data.wabList, "COLONEL"), 0);
  EXPECT_GE(WabList_Find(data.wabList, "bbc"), 0);

  // The tool counts the nodes the engine's lattice makes.
  const kxdb::LatticeKeys keys = kxdb::LexiconLatticeKeys(build.entries);
  TaggerState* state = NewTagger_Create();
  // The words mix stored keys, affixes, apostrophes, hyphens, joined numerals and compounds,
  // because the tool has to follow the engine in each of these to predict its node count. Pruning
  // relies on that prediction to keep words below the limit.
  for (const char* word : {"colonel", "cats", "cat's", "readable", "unreadable", "unusable", "abilities", "x-ray",
                           "x-rays", "don't", "he'll", "thirteen", "thirteenfifteen", "catcolonel", "inside",
                           "colonel's", "re-use", "ab-c'd"}) {
    SCOPED_TRACE(word);
    // The same state serves every word, so each build has to start its node count afresh for the
    // comparison below to hold.
    ASSERT_EQ(NewTagger_BuildLattice(word, state, 0), 1);
    EXPECT_EQ(kxdb::LexiconLatticeNodes(word, keys).nodes, state->nodeCount);
  }
  // The state goes first, while the tagger data it was used with is still loaded.
  NewTagger_Destroy(state);
  Language_Tagger_Done(&data);
}

TEST(LexiconTest, NoticeKeepsTheConditionsAndMarksTheChanges) {
  const std::string& notice = kxdb::LexiconNoticeText();
  for (const char* part : {"Copyright (c) 1996,1997", "University of Edinburgh", "Any modifications must be clearly",
                           "MODIFIED VERSION", "not used to\nendorse", "CMUDICT 0.4", "wsj.wp39.poslexR"}) {
    EXPECT_NE(notice.find(part), std::string::npos) << part;
  }
}

}  // namespace
