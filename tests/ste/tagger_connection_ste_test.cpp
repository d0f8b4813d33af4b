// The Scottish tagger's connection rules: analyses that name the tag of the
// morpheme before them, the clitics after a noun stem, and the nouns a noun
// or adjective at the start of a word takes as a compound. The rules alone,
// then the lattice and candidates of words of the Scottish fixture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "kxdb/fixture_words_ste.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};
using StatePtr = std::unique_ptr<TaggerState, StateDeleter>;

// Index of a feature name in the build's table; "" is 0.
int16_t FeatureIndex(const char* name) {
  if (name[0] == '\0') return 0;
  for (int32_t i = 1; i < kFeatureNameCount; ++i)
    if (std::strcmp(FeatureNames[i], name) == 0) return static_cast<int16_t>(i);
  ADD_FAILURE() << "no feature name " << name;
  return 0;
}

std::string NodeText(const MorphNode& n) {
  return std::to_string(n.start) + "-" + std::to_string(n.end) + " " + TagNames[n.tag] + "/" +
         std::to_string(n.kind);
}

// ---- The rules alone -----------------------------------------------------------------

TEST(MorphAnalysisSte, ReadsTheRequiredPreviousTagAfterTheCost) {
  struct Case {
    std::vector<uint8_t> bytes;
    int32_t answer, tag, kind, feature, cost, required;
  } cases[] = {
      {{0x86, 6, 50, 12, 0x80}, 1, kTagN, kKindStem, 50, 12, 0},  // 0x80: no demand
      {{0x86, 6, 50, 12}, 1, kTagN, kKindStem, 50, 12, 0},        // no fourth number
      {{0x86, 6, 50, 0x80, 0x80}, 1, kTagN, kKindStem, 50, kStemDefaultCost, 0},  // a stem of cost 0
      {{0x86, 6, 50}, 1, kTagN, kKindStem, 50, kStemDefaultCost, 0},
      {{0x86, 4, 58, 0x80, 6}, 1, kTagN, kKindSuffix, 58, 0, kTagN},  // a suffix keeps cost 0
      {{0x86, 4, 58, 5, 102}, 1, kTagN, kKindSuffix, 58, 5, kRequiredPluralNoun},
      {{0x8B, 4, 0x81, 0x05, 7, 0x81, 0x05}, 1, kTagVerb, kKindSuffix, 133, 7, 133},  // two-byte numbers
      {{0x94, 6, 1, 1, 6}, 0, 0, 0, 0, 0, 0},  // tag 20
      {{0x86, 7, 1, 1, 6}, 0, 0, 0, 0, 0, 0},  // kind 7
      {std::vector<uint8_t>(30, 0x86), 0, 0, 0, 0, 0, 0},
  };
  StatePtr state(NewTagger_Create());
  ASSERT_NE(state, nullptr);
  for (const Case& c : cases) {
    std::vector<uint8_t> text = c.bytes;
    text.push_back(0);
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    MorphNode& n = state->nodes[5];
    MorphNode_Clear(&n);
    n.requiredPrevious = 9;  // a reused slot's demand never survives
    ASSERT_EQ(MorphNode_SetAnalysis(state.get(), 5, 2, 4, text.data()), c.answer);
    if (c.answer != 1) continue;
    EXPECT_EQ(n.start, 2);
    EXPECT_EQ(n.end, 4);
    EXPECT_EQ(n.tag, c.tag);
    EXPECT_EQ(n.kind, c.kind);
    EXPECT_EQ(n.feature, c.feature);
    EXPECT_EQ(n.cost, c.cost);
    EXPECT_EQ(n.requiredPrevious, c.required);
  }
}

TEST(MorphConnectionSte, CompoundsCliticsAndDemandedTags) {
  struct Case {
    int16_t tag, kind, start;
    const char* feature;  // of the node before
    int32_t a, k;
    const char* s;
    int32_t required;
    int32_t answer;
  } cases[] = {
      // Compounds of two stems.
      {kTagN, kKindStem, 0, "PN", kTagN, kKindStem, "men", 0, 1},
      {kTagN, kKindStem, 0, "PN", kTagN, kKindStem, "house", 0, 0},  // after a proper noun only "men"
      {kTagN, kKindStem, 0, "PN", kTagN, kKindStem, "art", 0, 0},
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "fish", 0, 0},     // four letters
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "art", 0, 1},
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "webs", 0, 1},
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "men", 0, 1},
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "world", 0, 1},    // five letters
      {kTagAdjective, kKindStem, 0, "", kTagN, kKindStem, "cob", 0, 0},
      {kTagAdjective, kKindStem, 0, "", kTagN, kKindStem, "house", 0, 1},
      {kTagAdjective, kKindStem, 0, "PN", kTagN, kKindStem, "house", 0, 1},  // PN counts on a noun only
      {kTagN, kKindStem, 2, "", kTagN, kKindStem, "house", 0, 0},    // not at the word start
      {kTagN, kKindStem, 0, "", kTagAdjective, kKindStem, "happy", 0, 0},
      {kTagVerb, kKindStem, 0, "", kTagN, kKindStem, "house", 0, 0},
      {kTagNumeral, kKindStem, 0, "", kTagNumeral, kKindStem, "one", 0, 1},
      {kTagNumeral, kKindStem, 3, "", kTagNumeral, kKindStem, "one", 0, 1},
      {kTagNumeral, kKindStem, 0, "", kTagN, kKindStem, "house", 0, 0},
      // Clitics after a noun stem.
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "'ll", 0, 1},
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "'ve", 0, 1},
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "'d", 0, 1},
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "'m", 0, 1},
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "'re", 0, 0},
      {kTagAdjective, kKindStem, 0, "", kTagVerb, kKindSuffix, "'ll", 0, 0},
      {kTagN, kKindSuffix, 0, "", kTagVerb, kKindSuffix, "'ll", 0, 0},
      // Analyses that name the tag before them.
      {kTagN, kKindStem, 0, "", kTagN, kKindSuffix, "s", kTagN, 1},
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "s", kTagVerb, 0},  // the plural s alone would attach
      {kTagN, kKindStem, 0, "", kTagVerb, kKindSuffix, "s", 0, 1},
      {kTagVerb, kKindStem, 0, "", kTagVerb, kKindSuffix, "s", kTagVerb, 1},
      {kTagAdjective, kKindStem, 0, "", kTagN, kKindSuffix, "ness", kTagAdjective, 1},
      {kTagAdjective, kKindStem, 0, "", kTagN, kKindSuffix, "ness", 0, 0},
      {kTagN, kKindStem, 0, "PLU", kTagN, kKindSuffix, "'", kRequiredPluralNoun, 1},
      {kTagN, kKindStem, 0, "FULL_PLU", kTagN, kKindSuffix, "'", kRequiredPluralNoun, 1},
      {kTagN, kKindStem, 0, "", kTagN, kKindSuffix, "'", kRequiredPluralNoun, 0},
      {kTagVerb, kKindStem, 0, "PLU", kTagN, kKindSuffix, "'", kRequiredPluralNoun, 0},
      {kTagN, kKindStem, 0, "", kTagN, kKindStem, "house", kTagVerb, 0},  // a demand gates stems too
  };
  for (const Case& c : cases) {
    MorphNode p;
    MorphNode_Clear(&p);
    p.start = c.start;
    p.end = 5;
    p.tag = c.tag;
    p.kind = c.kind;
    p.feature = FeatureIndex(c.feature);
    EXPECT_EQ(NewTagger_MayFollow(&p, c.a, c.k, c.s, 5, c.required), c.answer)
        << TagNames[c.tag] << "/" << c.kind << "@" << c.start << " " << c.feature << " then " << TagNames[c.a]
        << "/" << c.k << " " << c.s << " <" << c.required;
  }
}

// ---- On the Scottish fixture -------------------------------------------------------------

class TaggerConnectionSte : public ContainerFixture {
 protected:
  TaggerConnectionSte() : ContainerFixture("kx_tagger_connection_ste_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    ASSERT_TRUE(kxdb::FixtureSteTaggerFiles(std::string("data-common/dict-") + kLangCode + "/", {}, &files, &error))
        << error;
    PackAndLoad(files);
    char tagger[kPathBytes] = "";
    ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger), 1);
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override {
    state_.reset();
    Language_Tagger_Done(&data_);
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }

  TaggerState& S() { return *state_; }
  // Lattice, candidates and order of one word, as the run makes them.
  const CandidateBlock& Analyse(const std::string& word) {
    for (int32_t i = 0; i < kTaggerWordCount; ++i) std::memset(&S().words[i], 0, sizeof(TaggerWord));
    std::strncpy(S().words[0].text, word.c_str(), kMaxTokenText);
    S().words[0].tokenClass = kTokenWord;
    NewTagger_SetWordCount(&S(), 1);
    S().blocks[0].count = 0;
    char lowered[kWordKeyBytes] = "";
    for (size_t i = 0; i < word.size() && i < static_cast<size_t>(kMaxTokenText); ++i)
      lowered[i] = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(word[i])));
    EXPECT_EQ(NewTagger_BuildLattice(lowered, &S(), 0), 1) << word;
    EXPECT_EQ(NewTagger_PathsToCandidates(&S(), 0), 1);
    EXPECT_EQ(NewTagger_SortCandidates(&S(), 0), 1);
    return S().blocks[0];
  }
  std::vector<std::string> Nodes() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < S().nodeCount; ++i) out.push_back(NodeText(S().nodes[i]));
    return out;
  }
  // The candidates' tags, a compound as "CMP/" and its head's tag.
  static std::vector<std::string> Tags(const CandidateBlock& block) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < block.count; ++i) {
      const WordCandidate& c = block.candidates[i];
      std::string tag = TagNames[c.tag];
      if (c.tag == kTagCompound) tag += std::string("/") + TagNames[c.compoundTag];
      out.push_back(tag);
    }
    return out;
  }

  TaggerData data_{};
  StatePtr state_;
};

TEST_F(TaggerConnectionSte, DemandedTagsPruneTheLattice) {
  struct Case {
    const char* word;
    std::vector<std::string> nodes;
  } cases[] = {
      // The verb "s" asks for a verb: a noun takes only the plural.
      {"cats", {"0-0 INI/0", "0-3 N/6", "3-4 N/4", "4-4 FIN/0"}},
      {"walks", {"0-0 INI/0", "0-4 V/6", "0-4 N/6", "4-5 N/4", "4-5 V/4", "5-5 FIN/0"}},
      {"walked", {"0-0 INI/0", "0-4 V/6", "0-4 N/6", "4-6 V/4", "6-6 FIN/0"}},
      // "ness" asks for an adjective and takes it though its own tag is N.
      {"goodness", {"0-0 INI/0", "0-2 V/6", "0-4 AJ/6", "4-8 N/4", "8-8 FIN/0"}},
      // "ship" as a stem is a four-letter noun after a noun: only the suffix
      // (and the plural "s" of "friends") follows "friend".
      {"friendship", {"0-0 INI/0", "0-6 N/6", "6-7 N/4", "6-10 N/4", "10-10 FIN/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Analyse(c.word);
    EXPECT_EQ(Nodes(), c.nodes);
  }
  // Of "walks", each "s" hangs on the stem of its own tag.
  Analyse("walks");
  ASSERT_EQ(S().nodeCount, 6);
  EXPECT_EQ(S().nodes[3].paths[0][1], 2);  // plural after the noun
  EXPECT_EQ(S().nodes[4].paths[0][1], 1);  // third person after the verb
  EXPECT_EQ(MorphNode_PathCount(&S().nodes[3]), 1);
  EXPECT_EQ(MorphNode_PathCount(&S().nodes[4]), 1);
}

TEST_F(TaggerConnectionSte, APluralNounIsDemandedByTheDictionaryApostrophe) {
  HashDictResult apostrophe;
  ASSERT_EQ(TextAnalDic_FindWord("'", &apostrophe), 1);
  struct Case {
    const char* stem;
    bool linked;
  } cases[] = {{"students", true}, {"cat", false}, {"men", true}, {"walk", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    Analyse(c.stem);
    const int32_t before = S().nodeCount;
    const int32_t end = static_cast<int32_t>(std::strlen(c.stem));
    const std::string word = std::string(c.stem) + "'";
    ASSERT_EQ(NewTagger_AddDictMorphemes(apostrophe.value, &S(), end, end + 1, "'", 0, word.c_str()), 1);
    ASSERT_EQ(S().nodeCount, before + (c.linked ? 1 : 0));
    if (!c.linked) continue;
    const MorphNode& n = S().nodes[before];
    EXPECT_EQ(NodeText(n), std::to_string(end) + "-" + std::to_string(end + 1) + " N/4");
    EXPECT_EQ(n.requiredPrevious, kRequiredPluralNoun);
    ASSERT_EQ(MorphNode_PathCount(&n), 1);
    EXPECT_EQ(S().nodes[n.paths[0][1]].tag, kTagN);  // the stem, never the end node
  }
}

TEST_F(TaggerConnectionSte, CompoundsAndCliticsOfFixtureWords) {
  struct Case {
    const char* word;
    const char* tag;  // a candidate that must or must not be there
    bool present;
  } cases[] = {
      {"norsemen", "CMP/N", true},    // a proper noun before "men"
      {"norseart", "CMP/N", false},   // and before any other noun
      {"popart", "CMP/N", true},
      {"popwebs", "CMP/N", true},
      {"popcob", "CMP/N", false},     // a short noun after a noun
      {"popfish", "CMP/N", false},
      {"popworld", "CMP/N", true},    // five letters
      {"goodhouse", "CMP/N", true},   // after an adjective
      {"goodcob", "CMP/N", false},
      {"twentyone", "CMP/NU", true},  // two numbers
      {"cat'll", "V", true},          // the clitic after a noun stem
      {"good'll", "V", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::string> tags = Tags(Analyse(c.word));
    bool found = false;
    for (const std::string& t : tags) found = found || t == c.tag;
    EXPECT_EQ(found, c.present) << testing::PrintToString(tags);
  }
}

TEST_F(TaggerConnectionSte, AStemStoredWithCostZeroCostsTheDefault) {
  Analyse("cat");
  ASSERT_EQ(Nodes(), (std::vector<std::string>{"0-0 INI/0", "0-3 N/6", "3-3 FIN/0"}));
  EXPECT_EQ(S().nodes[1].cost, kStemDefaultCost);
  EXPECT_EQ(S().nodes[1].requiredPrevious, 0);
}

}  // namespace
