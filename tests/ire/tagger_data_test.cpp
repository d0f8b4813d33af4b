// The tagger step of the common load: the fixture tagger folder loads from a
// container and answers every key; each missing or broken file fails the
// step with nothing left behind; dictionary values parse within their bytes.
#include "analysis_en/tagger_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis_en/dict_entry.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "support/container_fixture.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "kxdb/lts_writer.h"
#include "analysis_en/lts_trees.h"
#include "lang_build.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// The fixture records hold values without their end byte, but the parser takes no length and stops
// at the 0, so one is added to a copy here.
Bytes Terminated(Bytes value) {
  value.push_back(0);
  return value;
}

// Keeps the fixture files as a list of entries in memory. Each test packs that list, whole or with
// a file changed, into a container and runs the load step on it; the record lists tell what the
// look-ups should return.
class TaggerDataTest : public ContainerFixture {
 protected:
  TaggerDataTest() : ContainerFixture("kx_tagger_") {}
  // The base class is set up first. A fatal failure in SetUp keeps the test body from running, so
  // no test works with a half-filled file list.
  void SetUp() override {
    ContainerFixture::SetUp();
    std::string error;
    ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files_, &error)) << error;
    ASSERT_TRUE(kxdb::FixtureTextAnalRecords(&main_, &error)) << error;
    ASSERT_TRUE(kxdb::FixtureTppRecords(&tpp_, &error)) << error;
    ASSERT_TRUE(TaggerFolder_Build(tagger_, (folder_ + "data-common/").c_str()));
  }
  // The active pointer refers to a TaggerData that is local to a test. If an ASSERT leaves the
  // test before the release, this keeps the pointer from outliving that object.
  void TearDown() override {
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }
  void Pack(const std::vector<kxdb::ContainerEntry>& entries) { PackAndLoad(entries); }
  // The fixture value of a key with its NUL, as a look-up hands it over.
  Bytes Value(const std::string& key) const {
    for (const auto& r : main_) {
      if (r.key == key) return Terminated(r.value);
    }
    // Marks the test as failed without stopping it; the caller goes on with empty bytes.
    ADD_FAILURE() << "no fixture entry " << key;
    return {};
  }

  char tagger_[kPathBytes];
  std::vector<kxdb::ContainerEntry> files_;
  std::vector<kxdb::DictRecord> main_, tpp_;
};

// Follows one full life of the data: load, look-ups that find it through the active pointer,
// release, and a look-up after release that misses. Hits return 1 and misses -1. The reported
// length leaves out the end byte, as the values compare equal to the records.
TEST_F(TaggerDataTest, FixtureFolderLoadsAndAnswersEveryKey) {
  Pack(files_);
  TaggerData data;
  ASSERT_EQ(Language_Tagger_Init(&data, tagger_), 1);
  EXPECT_EQ(TaggerData_Active(), &data);
  HashDictResult result;
  for (const auto& r : main_) {
    ASSERT_EQ(TextAnalDic_FindWord(r.key.c_str(), &result), 1) << r.key;
    EXPECT_EQ(Bytes(result.value, result.value + result.length), r.value) << r.key;
    EXPECT_EQ(Word_InTppDict(r.key.c_str(), &result), -1) << r.key;  // the sets hold no common key
  }
  for (const auto& r : tpp_) {
    ASSERT_EQ(Word_InTppDict(r.key.c_str(), &result), 1) << r.key;
    // Must be an ASSERT, since the next checks read the second byte of the value.
    ASSERT_GE(result.length, 2);
    EXPECT_GE(result.value[1], '1');  // the name's word count
    EXPECT_LE(result.value[1], '5');
    EXPECT_EQ(TextAnalDic_Find(r.key.c_str(), &result), -1) << r.key;
  }
  // Three kinds of miss: a name not in the set, a name in lower case, and a key of 30 characters.
  EXPECT_EQ(Word_InTppDict("Sainte-Marie", &result), -1);
  EXPECT_EQ(Word_InTppDict("dublin", &result), -1);  // names keep their capital
  EXPECT_EQ(Word_InTppDict(std::string(30, 'D').c_str(), &result), -1);
  ASSERT_NE(data.wabList, nullptr);
  EXPECT_GE(WabList_Find(data.wabList, "ACCORDING"), 0);

  // Release must withdraw the active pointer as well as free the tables, so that the look-up below
  // misses cleanly.
  Language_Tagger_Done(&data);
  EXPECT_EQ(TaggerData_Active(), nullptr);
  EXPECT_EQ(data.wabList, nullptr);
  EXPECT_EQ(data.textAnalDic.records, nullptr);
  EXPECT_EQ(data.tppDict.records, nullptr);
  EXPECT_EQ(TextAnalDic_FindWord("read", &result), -1);
  Language_Tagger_Done(&data);  // a second release finds nothing to free
}

// One broken file per case: the step fails, publishes nothing and leaves no
// file open.
TEST_F(TaggerDataTest, EachMissingOrBrokenFileFailsTheStep) {
  struct Case {
    const char* name;  // the file's base name
    bool drop;         // left out, else emptied
  };
  // Both dictionaries, the word list and the tree file are each left out in turn, and four of the
  // files are also tried with no bytes, which covers a file that opens but has nothing to read.
  const Case cases[] = {
      {"hashparams.rs", true}, {"irettsdict.rs", true},  {"hashidx.rs", true},     {"hashcont.rs", true},
      {"wab.txt2", true},      {"hashparams_tpp", true}, {"irettsdict_tpp", true}, {"hashidx_tpp", true},
      {"hashcont_tpp", true},  {"hashparams.rs", false}, {"hashidx_tpp", false},   {"wab.txt2", false},
      {"atmt.ire.tree3", true}, {"atmt.ire.tree3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.drop ? " missing" : " empty"));
    std::vector<kxdb::ContainerEntry> entries;
    bool seen = false;
    for (const auto& e : files_) {
      // Compares the end of the entry name, so "hashparams.rs" does not hit "hashparams_tpp". The
      // size test has to come first: for a shorter name the unsigned subtraction would wrap and
      // compare would throw.
      const bool hit = e.name.size() >= std::strlen(c.name) &&
                       e.name.compare(e.name.size() - std::strlen(c.name), std::string::npos, c.name) == 0;
      seen |= hit;
      if (!hit) {
        entries.push_back(e);
      } else if (!c.drop) {
        entries.push_back({e.name, Bytes{}});
      }
    }
    // Guards the case itself. If the fixture's file names changed, nothing would be broken and the
    // load would rightly succeed.
    ASSERT_TRUE(seen);
    Pack(entries);
    TaggerData data;
    EXPECT_EQ(Language_Tagger_Init(&data, tagger_), -1);
    EXPECT_EQ(TaggerData_Active(), nullptr);
    // Whichever file fails, tables that had already loaded must be empty again, so each part is
    // checked and not just the result.
    EXPECT_EQ(data.textAnalDic.records, nullptr);
    EXPECT_EQ(data.textAnalDic.params.tab, nullptr);
    EXPECT_EQ(data.tppDict.records, nullptr);
    EXPECT_EQ(data.wabList, nullptr);
  }
  TaggerData data;
  EXPECT_EQ(Language_Tagger_Init(&data, nullptr), -1);
  EXPECT_EQ(Language_Tagger_Init(nullptr, tagger_), -1);
}

// The letter-to-sound set must hold one tree per letter: a set of 49 trees
// (the Scottish alphabet's count) is refused.
TEST_F(TaggerDataTest, LetterToSoundSetNeedsATreePerLetter) {
  // The tree look-up runs while the good set is loaded, so it must stay before the release. Index
  // 1 is the tree for b, counting from a at 0.
  Pack(files_);
  TaggerData data;
  ASSERT_EQ(Language_Tagger_Init(&data, tagger_), 1);
  const int16_t features[kLtsFeatureCount] = {};
  EXPECT_STREQ(LtsClassNames[DecisionTree_LookupWide(&LtsTrees[1], features)], "B");  // b gives class B
  Language_Tagger_Done(&data);

  std::vector<uint8_t> shortSet;
  std::string error;
  ASSERT_TRUE(kxdb::FixtureLtsTreeSet("ste", &shortSet, &error)) << error;
  std::vector<kxdb::ContainerEntry> entries;
  for (const auto& e : files_) {
    // Only the bytes are swapped and the name stays, so the file is found and opened, and the
    // refusal comes from its contents.
    entries.push_back(e.name.find("atmt.ire.tree3") != std::string::npos ? kxdb::ContainerEntry{e.name, shortSet} : e);
  }
  Pack(entries);
  EXPECT_EQ(Language_Tagger_Init(&data, tagger_), -1);
  EXPECT_EQ(data.textAnalDic.records, nullptr);
}

// Each value passed in is a temporary that is gone after its statement, so the later checks rely
// on the entry holding its own copy of the phones and marks. One entry is reused throughout, which
// also needs each parse to clear what the last one left.
TEST_F(TaggerDataTest, FixtureEntriesParseAsWritten) {
  DictEntry e;
  ASSERT_EQ(DictEntry_Parse(&e, Value("read").data()), 1);
  ASSERT_EQ(e.pronCount, 2);
  EXPECT_EQ(e.dByte, 0x20);  // the tense rule only
  EXPECT_EQ(e.spellMark, 0);
  EXPECT_EQ(e.pronTags[0], 11);            // V
  EXPECT_EQ(e.pronFeatures[0], 80);        // VB1
  EXPECT_EQ(e.pronFeatures[1], 81);        // VB2
  // Phone strings end in 0 like C strings, so they can be compared as text once cast.
  const uint8_t reed[] = {67, 46, 24, 0};  // R II1 D
  const uint8_t red[] = {67, 27, 24, 0};   // R EH1 D
  EXPECT_STREQ(reinterpret_cast<const char*>(e.prons[0]), reinterpret_cast<const char*>(reed));
  EXPECT_STREQ(reinterpret_cast<const char*>(e.prons[1]), reinterpret_cast<const char*>(red));

  ASSERT_EQ(DictEntry_Parse(&e, Value("BBC").data()), 1);
  EXPECT_EQ(e.spellMark, 'E');
  EXPECT_EQ(e.pronCount, 0);
  ASSERT_EQ(DictEntry_Parse(&e, Value("NASA").data()), 1);
  EXPECT_EQ(e.spellMark, 'A');
  ASSERT_EQ(DictEntry_Parse(&e, Value("DVD").data()), 1);
  EXPECT_EQ(e.spellMark, 'E');
  EXPECT_EQ(e.starFlag, 1);
  ASSERT_EQ(DictEntry_Parse(&e, Value("football").data()), 1);
  // Eight marks for eight letters, with an 's' at f and at b, where the two parts of the word
  // begin.
  EXPECT_STREQ(e.marks, "s000s000");
  ASSERT_EQ(DictEntry_Parse(&e, Value("kindergarten").data()), 1);
  EXPECT_EQ(e.originCode, 4);  // GER
  EXPECT_EQ(e.originNumber, 133);
  EXPECT_EQ(e.rByte, 5);
  // Every fixture entry parses, and its pronunciations are Irish phones.
  for (const auto& r : main_) {
    // An empty value parses to 0 and not to an error code; its pronunciation count is then 0, so
    // the loop below does nothing.
    ASSERT_EQ(DictEntry_Parse(&e, Terminated(r.value).data()), r.value.empty() ? 0 : 1) << r.key;
    for (int32_t i = 0; i < e.pronCount; ++i) {
      for (const uint8_t* p = e.prons[i]; *p != 0; ++p) {
        EXPECT_TRUE((*p >= 1 && *p < kPhoneCount) || *p == kPhoneCodeSecondaryMark) << r.key;
      }
    }
  }
}

// Feeds the parser values that are too long, cut short or out of order. Each must stop at the 0
// byte, stay within the entry's arrays and still find the fields that follow.
TEST(DictEntryParse, ValuesAreReadWithinTheirBytes) {
  // 120 codes running from 1 to 80 and round again, of which 99 are kept. The S field behind them
  // shows that the other 21 were skipped and not read as fields. The codes include 68, 77 and 80,
  // the letters D, M and P, which inside a pronunciation are plain phones.
  Bytes longPron = {'P'};
  for (int i = 0; i < 120; ++i) longPron.push_back(static_cast<uint8_t>(1 + i % 80));
  longPron.insert(longPron.end(), {0xFF, 'S', 'A', 0xFF, 0});
  // 40 marks of which 29 are kept; the D field after them must still be found, which gives the 3.
  Bytes longMarks = {'M'};
  for (int i = 0; i < 40; ++i) longMarks.push_back('0');
  longMarks.insert(longMarks.end(), {0xFF, 'D', 3, 0});
  Bytes eightProns;
  for (int i = 1; i <= 8; ++i) eightProns.insert(eightProns.end(), {'P', static_cast<uint8_t>(i), 0xFF});
  // The eighth carries the tag byte of 'S' and the feature 'A'; with no room
  // for it, only its phones are skipped and the rest reads as an S field.
  eightProns.insert(eightProns.end() - 1, {254, 'S', 'A'});
  eightProns.push_back(0);

  struct Case {
    const char* name;
    Bytes value;
    int32_t result;
    int32_t prons;
    std::vector<uint8_t> firstPron;
    uint8_t tag;
    int32_t feature;
    uint8_t spell;
    std::string marks;
    uint8_t dByte;
  };
  // A feature is a number in 7-bit steps: a byte with its high bit set is followed by another, so
  // 0x81 0x05 is 1 * 128 + 5 = 133. If the value ends after 0x81, the missing part counts as 0 and
  // leaves 128. Tags are stored whole, so 0x86 stays 134. Two D fields are added in one byte: 200
  // + 100 = 300, which wraps to 44.
  const Case cases[] = {
      {"tagged pronunciation", {'P', 1, 2, 3, 0xFE, 0x06, 0x32, 0xFF, 0}, 1, 1, {1, 2, 3}, 6, 50, 0, "", 0},
      {"tag stored unmasked", {'P', 9, 0xFE, 0x86, 128, 0xFF, 0}, 1, 1, {9}, 134, 0, 0, "", 0},
      {"no tag byte 128", {'P', 9, 0xFE, 128, 0x81, 0x05, 0}, 1, 1, {9}, 0, 133, 0, "", 0},
      {"analyses skipped", {'L', 0x86, 6, 0x32, 5, 0xFF, 'L', 0x8B, 6, 0xFF, 'P', 4, 0}, 1, 1, {4}, 0, 0, 0, "", 0},
      {"pronunciation cut to 99 codes", longPron, 1, 1, {}, 0, 0, 'A', "", 0},
      {"marks cut to 29 bytes", longMarks, 1, 0, {}, 0, 0, 0, std::string(29, '0'), 3},
      {"eight pronunciations keep seven", eightProns, 1, 7, {1}, 0, 0, 'A', "", 0},
      {"two D fields add up", {'D', 200, 0xFF, 'D', 100, 0}, 1, 0, {}, 0, 0, 0, "", 44},
      // An analysis after other fields loses only its code byte; its tag
      // byte is a stray byte and what follows opens fields.
      {"late analysis opens an M field", {'P', 5, 0xFF, 'L', 0x86, 'M', 'D', 9, 0xFF, 0}, 1, 1, {5}, 0, 0, 0, "D\x09",
       0},
      {"late analysis opens a D field", {'P', 5, 0xFF, 'L', 0x86, 'D', 7, 0xFF, 0}, 1, 1, {5}, 0, 0, 0, "", 7},
      {"field ends at its code byte", {'P', 0}, 1, 1, {}, 0, 0, 0, "", 0},
      {"tag mark at the end", {'P', 1, 2, 254, 0}, 1, 1, {1, 2}, 0, 0, 0, "", 0},
      {"number cut by the end", {'P', 1, 254, 6, 0x81, 0}, 1, 1, {1}, 6, 128, 0, "", 0},
      {"spell field ends at its code", {'S', 0}, 1, 0, {}, 0, 0, 'E', "", 0},
      {"origin ends at its code", {'O', 0}, 1, 0, {}, 0, 0, 0, "", 0},
      {"R and D end at their code", {'R', 0xFF, 'D', 0}, 1, 0, {}, 0, 0, 0, "", 0},
      {"stray bytes", {0xFF, 'x', 0xFE, 'P', 7, 0}, 1, 1, {7}, 0, 0, 0, "", 0},
      {"empty value", {0}, 0, 0, {}, 0, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DictEntry e;
    // Fills the entry with junk so that a field the parser leaves unset shows up. The empty value
    // is checked this way too: it returns 0 but must still clear the entry.
    std::memset(&e, 0xA5, sizeof e);
    EXPECT_EQ(DictEntry_Parse(&e, c.value.data()), c.result);
    // Has to be fatal, because the loop below uses the count as an index limit.
    ASSERT_EQ(e.pronCount, c.prons);
    EXPECT_EQ(e.spellMark, c.spell);
    EXPECT_EQ(std::string(e.marks), c.marks);
    EXPECT_EQ(e.dByte, c.dByte);
    for (int32_t i = 0; i < e.pronCount; ++i) {
      EXPECT_LE(std::strlen(reinterpret_cast<const char*>(e.prons[i])), static_cast<size_t>(kMaxPhonesPerWord));
    }
    if (c.prons == 0) continue;
    EXPECT_EQ(e.pronTags[0], c.tag);
    EXPECT_EQ(e.pronFeatures[0], c.feature);
    // An empty list means the phones are not compared in this row.
    if (!c.firstPron.empty()) {
      Bytes first(e.prons[0], e.prons[0] + std::strlen(reinterpret_cast<const char*>(e.prons[0])));
      EXPECT_EQ(first, c.firstPron);
    }
  }
  // The long pronunciation keeps its first 99 codes.
  DictEntry e;
  ASSERT_EQ(DictEntry_Parse(&e, longPron.data()), 1);
  EXPECT_EQ(std::memcmp(e.prons[0], longPron.data() + 1, kMaxPhonesPerWord), 0);
  EXPECT_EQ(e.prons[0][kMaxPhonesPerWord], 0);
  // The seventh pronunciation is the last kept, whole with its codes.
  ASSERT_EQ(DictEntry_Parse(&e, eightProns.data()), 1);
  // The eighth pronunciation must leave no trace in the seventh: its code is still 7 alone and its
  // tag 0, although the eighth carried a tag byte.
  EXPECT_EQ(e.prons[6][0], 7);
  EXPECT_EQ(e.prons[6][1], 0);
  EXPECT_EQ(e.pronTags[6], 0);
  EXPECT_EQ(DictEntry_Parse(&e, nullptr), 0);
  EXPECT_EQ(DictEntry_Parse(nullptr, longPron.data()), 0);
}

// The result is the number of bytes used, counting the 'O' but not the byte that ends the field.
// {'O', 3, 0x81, 0x05, 0} uses 4 and gives 133, while {'O', 3, 0xFF, 0} uses 2 and leaves the 0xFF
// to the caller. A field that does not start with 'O' uses 0.
TEST(DictEntryParse, OriginFields) {
  struct Case {
    Bytes field;
    int32_t used;
    uint8_t code;
    int32_t number;
  };
  const Case cases[] = {
      {{'O', 3, 0x81, 0x05, 0}, 4, 3, 133},
      {{'O', 3, 0xFF, 0}, 2, 3, 0},
      {{'O', 3, 0}, 2, 3, 0},
      {{'O', 5, 9, 0xFF}, 3, 5, 9},
      {{'O', 5, 128, 0}, 3, 5, 0},
      {{'O', 0}, 1, 0, 0},
      {{'O', 0xFF, 0}, 1, 0, 0},
      {{0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Zeroed here because the origin parser is called on its own, and some rows expect code and
    // number to be 0.
    DictEntry e{};
    EXPECT_EQ(DictEntry_ParseOrigin(&e, c.field.data()), c.used);
    EXPECT_EQ(e.originCode, c.code);
    EXPECT_EQ(e.originNumber, c.number);
  }
  DictEntry e;
  const Bytes value = {'O', 3, 0x81, 0x05, 0};
  ASSERT_EQ(DictEntry_Parse(&e, value.data()), 1);
  EXPECT_EQ(e.originCode, 3);
  EXPECT_EQ(e.originNumber, 133);
}

// The tool names the build's tags, features, phones and origins as the
// engine's tables do.
TEST(DictNames, ToolTablesMatchTheBuild) {
  const kxdb::DictNameTables& t = kxdb::IrishDictNames();
  // Counts are checked fatally before each loop, so that no loop reads past the end of the shorter
  // table.
  ASSERT_EQ(t.tagCount, kTagNameCount);
  for (int32_t i = 0; i < kTagNameCount; ++i) EXPECT_STREQ(t.tags[i], TagNames[i]) << i;
  ASSERT_EQ(t.featureCount, kFeatureNameCount);
  for (int32_t i = 0; i < kFeatureNameCount; ++i) EXPECT_STREQ(t.features[i], FeatureNames[i]) << i;
  ASSERT_EQ(t.phoneCount, kPhoneCount);
  for (int32_t i = 0; i < kPhoneCount; ++i) EXPECT_STREQ(t.phones[i], PhoneTable[i]) << i;
  ASSERT_EQ(t.originCount, kOriginNameCount);
  for (int32_t i = 0; i < kOriginNameCount; ++i) EXPECT_STREQ(t.origins[i], OriginNames[i]) << i;
  // These marks share the number space of the phones, so a dictionary written with other values
  // would be read back wrongly.
  EXPECT_EQ(t.syllableBreak, kPhoneCodeSyllableBreak);
  EXPECT_EQ(t.partBoundary, kPhoneCodeNameHash);
  EXPECT_EQ(t.morphemeBoundary, kPhoneCodeSecondaryMark);
}

// A source line has up to four columns split by commas: word, analyses, pronunciations and flags,
// with ';' between items in the middle two. In "N/NN2@s=14" the parts are tag, feature, kind and
// cost. A pronunciation without ':' has tag -1, and '^' becomes the morpheme mark.
TEST(DictSource, LinesAreReadOrRefused) {
  const kxdb::DictNameTables& names = kxdb::IrishDictNames();
  kxdb::DictEntrySource e;
  std::string error;
  ASSERT_TRUE(kxdb::ParseDictSourceLine("lead,V/VB1=10;N/NN2@s=14;S@x,L II1 D:V/VB1;L EH1 D ^ AX0,D=0x05 R=7 O=FRE/3",
                                        names, &e, &error))
      << error;
  ASSERT_EQ(e.analyses.size(), 3u);
  EXPECT_EQ(e.analyses[1].tag, 6);
  EXPECT_EQ(e.analyses[1].feature, 55);
  EXPECT_EQ(e.analyses[1].cost, 14);
  EXPECT_EQ(e.analyses[2].tag, 14);
  EXPECT_EQ(e.analyses[2].kind, 4);
  ASSERT_EQ(e.prons.size(), 2u);
  EXPECT_EQ(e.prons[0].tag, 11);
  EXPECT_EQ(e.prons[0].feature, 80);
  EXPECT_EQ(e.prons[1].tag, -1);
  EXPECT_EQ(e.prons[1].phones, (Bytes{50, 27, 24, kPhoneCodeSecondaryMark, 13}));
  EXPECT_EQ(e.dFlags, 5);
  EXPECT_EQ(e.rByte, 7);
  EXPECT_EQ(e.origin, 3);
  EXPECT_EQ(e.originNumber, 3);

  // Among the refused lines are an empty word, names not in the tables, a cost of 99999, and a D
  // value of 300, which does not fit the byte it is stored in.
  for (const char* bad : {",N", "x,Q", "x,N/NOPE", "x,N@q", "x,N=99999", "x,N,ZZ1", "x,N,A1:QQ", "x,N,,Z=1", "x,N,,R=0",
                          "x,N,,D=300", "x,N,,O=XYZ", "x,a,b,c,d"}) {
    EXPECT_FALSE(kxdb::ParseDictSourceLine(bad, names, &e, &error)) << bad;
  }
  std::vector<kxdb::DictEntrySource> entries;
  EXPECT_FALSE(kxdb::ParseDictSource("# c\nok,N\nbad,Q\n", names, &entries, &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
