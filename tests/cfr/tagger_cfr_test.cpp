// The French tagger over the French fixture dictionary: lattices, feature
// names, candidates and their order, and the context rules, read from the
// lattice nodes and the candidate blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fr/dict_entry_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "kxdb/fixture_words_cfr.h"
#include "support/tagger_fixture_cfr.h"

namespace {

std::string Names(const uint8_t* phones) {
  std::string out;
  for (int32_t i = 0; i < kPhoneStringBytes && phones[i] != 0; ++i) {
    if (!out.empty()) out += ' ';
    out += phones[i] < kPhoneTableSize ? PhoneTable[phones[i]] : "?";
  }
  return out;
}

struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};

struct Word {
  const char* text;
  int32_t tokenClass = kFrClassWord;
};

class FrTaggerTest : public FrTaggerFixture {
 protected:
  FrTaggerTest() : FrTaggerFixture("kx_frtag_") {}
  void SetUp() override {
    FrTaggerFixture::SetUp();
    if (HasFatalFailure()) return;
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override {
    state_.reset();
    FrTaggerFixture::TearDown();
  }

  void Load(const std::vector<Word>& words) {
    TaggerState* s = state_.get();
    for (CandidateBlock& b : s->blocks) std::memset(&b, 0, sizeof b);
    for (size_t i = 0; i < words.size(); ++i) {
      TaggerWord& w = s->words[i];
      std::memset(&w, 0, sizeof w);
      std::strncpy(w.text, words[i].text, sizeof w.text - 1);
      w.tokenClass = words[i].tokenClass;
    }
    NewTagger_SetWordCount(s, static_cast<int32_t>(words.size()));
  }
  // The run's steps without the pronunciation builder.
  void Candidates(const std::vector<Word>& words) {
    Load(words);
    TaggerState* s = state_.get();
    for (int32_t i = 0; i < s->wordCount; ++i) {
      char lower[kMarkTextBytes + 2] = "";
      FrStr_ToLowerCopy(lower, s->words[i].text, static_cast<int32_t>(sizeof lower));
      ASSERT_EQ(NewTagger_BuildLattice_Cfr(lower, s, s->words[i].spellerWord), 1) << lower;
      ASSERT_EQ(NewTagger_PathsToCandidates_Cfr(s, i), 1);
      ASSERT_EQ(NewTagger_SortCandidates_Cfr(s, i), 1);
    }
  }
  void Tag(const std::vector<Word>& words) {
    Candidates(words);
    NewTagger_ApplyClassAndRules_Cfr(state_.get());
  }
  const CandidateBlock& Block(int32_t i) const { return state_->blocks[i]; }
  // The selected candidate's tag, 0 when none is selected.
  int32_t SelectedTag(int32_t i) const {
    const CandidateBlock& b = Block(i);
    for (int32_t j = 0; j < b.count; ++j)
      if (b.candidates[j].selected == 1) return b.candidates[j].tag;
    return 0;
  }
  const WordCandidate* Selected(int32_t i) const {
    const CandidateBlock& b = Block(i);
    for (int32_t j = 0; j < b.count; ++j)
      if (b.candidates[j].selected == 1) return &b.candidates[j];
    return nullptr;
  }
  const MorphNode* Node(int32_t start, int32_t end, int32_t tag) const {
    for (int32_t k = 1; k < state_->nodeCount; ++k) {
      const MorphNode& n = state_->nodes[k];
      if (n.start == start && n.end == end && n.tag == tag) return &n;
    }
    return nullptr;
  }
  bool AnyNodeWithProperNoun(int32_t start, int32_t end) const {
    for (int32_t k = 1; k < state_->nodeCount; ++k) {
      const MorphNode& n = state_->nodes[k];
      FeatureBits bits;
      FeatureBits_Clear(&bits);
      FeatureBits_DecodeName_Cfr(n.feature, 0, &bits);
      if (n.start == start && n.end == end && FeatureBits_Has(&bits, kFeatCfrPN)) return true;
    }
    return false;
  }

  std::unique_ptr<TaggerState, StateDeleter> state_;
};

// ---- Lattice ---------------------------------------------------------------------

TEST_F(FrTaggerTest, AlternateFormsReachTheDictionaryForm) {
  Candidates({{"chevaux"}});
  // "cheval" spans the 7 letters, its final L dropped and A1 read O1; its
  // proper-noun reading is refused.
  const MorphNode* n = Node(0, 7, kTagN);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->alternate, 1);
  EXPECT_EQ(Names(n->phones), "SH AX0 V O1");
  EXPECT_FALSE(AnyNodeWithProperNoun(0, 7));
  ASSERT_EQ(Block(0).count, 1);
  EXPECT_EQ(Block(0).candidates[0].score, 6 + 2 * 7);  // alternate form penalty

  Candidates({{"c\x9cur"}});
  n = Node(0, 4, kTagN);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->alternate, 1);
  EXPECT_EQ(Names(n->phones), "K OE1 R");  // the entry's phones stand
}

TEST_F(FrTaggerTest, LatticeEdgeCases) {
  TaggerState* s = state_.get();
  const std::string z29(29, 'z');
  EXPECT_EQ(NewTagger_BuildLattice_Cfr(z29.c_str(), s, 0), 1);
  EXPECT_EQ(NewTagger_BuildLattice_Cfr((z29 + "z").c_str(), s, 0), -1);

  // A node keeps at most 40 paths; the end node keeps none heavier than
  // the lightest before it: here the one through six "zz".
  ASSERT_EQ(NewTagger_BuildLattice_Cfr("zzzzzzzzzzzz", s, 0), 1);
  const MorphNode& end = s->nodes[s->nodeCount - 1];
  ASSERT_EQ(end.tag, kTagEnd);
  ASSERT_EQ(MorphNode_PathCount(&end), 1);
  EXPECT_EQ(MorphNode_PathLength(&end, 0), 8);
  const MorphNode* lastZ = Node(11, 12, kTagUK);
  ASSERT_NE(lastZ, nullptr);
  EXPECT_EQ(MorphNode_PathCount(lastZ), kMaxNodePaths);

  // Speller words keep numeral stems only.
  Load({{"un"}});
  s->words[0].spellerWord = 1;
  ASSERT_EQ(NewTagger_BuildLattice_Cfr("un", s, 1), 1);
  ASSERT_EQ(NewTagger_PathsToCandidates_Cfr(s, 0), 1);
  ASSERT_EQ(Block(0).count, 1);
  EXPECT_EQ(Block(0).candidates[0].tag, kTagNumeral);
}

TEST_F(FrTaggerTest, LongPathsAreNotWrittenPastTheirSlots) {
  // 29 one-letter morphemes: the last "y" node's path holds the start node
  // and 29 nodes, the whole of its slots with the end mark; the end node
  // could not add itself, and the word is left without a complete path.
  Candidates({{std::string(29, 'y').c_str()}});
  const MorphNode* last = Node(28, 29, kTagUK);
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(MorphNode_PathCount(last), 1);
  EXPECT_EQ(MorphNode_PathLength(last, 0), kMaxPathNodes);
  ASSERT_EQ(Block(0).count, 1);
  EXPECT_EQ(Block(0).candidates[0].tag, kTagUK);
  EXPECT_EQ(Block(0).candidates[0].score, 0);
  // The weight rule: 14 stems weigh 30 with the start node, 15 weigh 32.
  Candidates({{std::string(14, 'y').c_str()}, {std::string(15, 'y').c_str()}});
  EXPECT_EQ(Block(0).candidates[0].tag, kTagCompound);
  EXPECT_EQ(Block(0).candidates[0].score, 2 * 16);
  EXPECT_EQ(Block(1).candidates[0].tag, kTagUK);
  EXPECT_EQ(Block(1).candidates[0].score, 0);
}

TEST_F(FrTaggerTest, SuffixConnections) {
  struct Row {
    const char* word;
    int32_t count;  // candidates; a lone UK candidate means no path
    int32_t firstTag;
  };
  const Row rows[] = {
      {"tremblays", 3, kTagN},  // proper noun + "s" (each reading of "s")
      {"tremblaye", 1, kTagUK},  // proper noun + another suffix: no path
      {"vingts", 1, kTagN},     // numeral + "s" only as a noun
  };
  for (const Row& r : rows) {
    Candidates({{r.word}});
    ASSERT_EQ(Block(0).count, r.count) << r.word;
    EXPECT_EQ(Block(0).candidates[0].tag, r.firstTag) << r.word;
  }
}

// ---- Feature names ------------------------------------------------------------------

TEST(FrFeatureBits, NamesDecodeToFields) {
  struct Row {
    const char* name;
    uint32_t gender, number, proper, classBits;
  };
  const Row rows[] = {
      {"F_PN_SGL", 2, 1, 2, 0},
      {"FOR_M_PN", 1, 0, 2, 2},
      {"F_M_SGL", 3, 1, 0, 0},
      {"", 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    int32_t index = -1;
    for (int32_t i = 0; i < kFeatureNameCount_Cfr; ++i)
      if (std::strcmp(FeatureNames_Cfr[i], r.name) == 0) index = i;
    ASSERT_GE(index, 0) << r.name;
    FeatureBits bits;
    FeatureBits_Clear(&bits);
    EXPECT_EQ(FeatureBits_DecodeName_Cfr(index, 0, &bits), 1);
    EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldGender), r.gender) << r.name;
    EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldNumber), r.number) << r.name;
    EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldProper), r.proper) << r.name;
    EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldClass), r.classBits) << r.name;
  }
}

TEST(FrFeatureBits, IndexBoundsAndCodesWithoutBits) {
  FeatureBits bits, empty;
  FeatureBits_Clear(&bits);
  FeatureBits_Clear(&empty);
  EXPECT_EQ(FeatureBits_DecodeName_Cfr(113, 0, &bits), 1);  // one past the list: nothing read
  EXPECT_EQ(FeatureBits_DecodeName_Cfr(114, 0, &bits), -1);
  EXPECT_EQ(FeatureBits_DecodeName_Cfr(-1, 0, &bits), -1);
  EXPECT_EQ(FeatureBits_DecodeName_Cfr(54, 113, &bits), 1);
  EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldGender), 2u);
  FeatureBits_Clear(&bits);
  for (int32_t code : {226, 227, 228, 229, 256, 257, 258, 259}) FeatureBits_SetCode(&bits, code);
  EXPECT_EQ(std::memcmp(bits.bytes, empty.bytes, sizeof bits.bytes), 0);
  FeatureBits_SetCode(&bits, 225);
  FeatureBits_SetCode(&bits, 255);
  EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldClass), 1u << 15);
  EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldClass + 2), 1u << 15);
}

TEST(FrFeatureBits, SharedCodes) {
  const auto code = [](const char* token) {
    const int32_t i = FeatureToken_Find_Cfr(token);
    return i < 0 ? -1 : FeatureTokenTable_Cfr[i].code;
  };
  EXPECT_EQ(code("PERFLEX"), 24);
  EXPECT_EQ(code("REFLX"), 24);
  EXPECT_EQ(code("IMPER"), 103);
  EXPECT_EQ(code("IMPERF"), 103);
  for (const char* t : {"NN1", "VB1", "AJ1", "PN1"}) EXPECT_EQ(code(t), 212) << t;
  EXPECT_EQ(code("PERFLEXX"), -1);
  // PERFLEX (name 92) sets field 2 to 16; a class code 212 sets field 22 to 4.
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  ASSERT_STREQ(FeatureNames_Cfr[92], "PERFLEX");
  FeatureBits_DecodeName_Cfr(92, 0, &bits);
  EXPECT_EQ(FeatureBits_Field(&bits, 2), 16u);
  FeatureBits_SetCode(&bits, 212);
  EXPECT_EQ(FeatureBits_Field(&bits, kFeatFieldClass), 4u);
}

// ---- Candidates and their order ---------------------------------------------------

TEST_F(FrTaggerTest, CandidateScoresAndOrder) {
  // One stem scores 6, so the cheapest analysis comes first: the pronoun
  // "personne" (cost 1) before the noun that the score order put first.
  // The lighter stem path of "chats" keeps "chat" + "s" out.
  Candidates({{"chat"}, {"personne"}, {"antichat"}, {"chats"}});
  ASSERT_EQ(Block(0).count, 1);
  EXPECT_EQ(Block(0).candidates[0].score, 6);
  EXPECT_EQ(Block(0).candidates[0].stemSpan, 4);
  ASSERT_EQ(Block(1).count, 2);
  EXPECT_EQ(Block(1).candidates[0].score, 6);
  EXPECT_EQ(Block(1).candidates[0].tag, kTagPronoun);
  EXPECT_EQ(Block(1).candidates[0].cost, 1);
  ASSERT_EQ(Block(3).count, 1);
  EXPECT_STREQ(Block(3).candidates[0].marks, "s0000");
  // A prefix and a stem score 7: the score order stands even though a
  // cheaper analysis follows.
  ASSERT_EQ(Block(2).count, 3);
  EXPECT_EQ(Block(2).candidates[0].score, 7);
  EXPECT_EQ(Block(2).candidates[0].cost, 4);
  EXPECT_EQ(Block(2).candidates[0].tag, kTagN);
  EXPECT_EQ(Names(Block(2).candidates[0].phones), "AN0 TS I0 SH A1");
}

TEST_F(FrTaggerTest, CompoundsAndHyphens) {
  Candidates({{"chatbot"}, {"chat-xq"}, {"xq"}});
  ASSERT_GE(Block(0).count, 1);
  EXPECT_EQ(Block(0).candidates[0].tag, kTagCompound);
  EXPECT_EQ(Block(0).candidates[0].compoundTag, kTagUK);
  // No path through "xq": the part before the hyphen gives the candidate.
  ASSERT_EQ(Block(1).count, 1);
  EXPECT_EQ(Block(1).candidates[0].tag, kTagN);
  EXPECT_STREQ(Block(1).candidates[0].marks, "s000-s0");
  ASSERT_EQ(Block(2).count, 1);
  EXPECT_EQ(Block(2).candidates[0].tag, kTagUK);
}

TEST_F(FrTaggerTest, GivenPhonesWordGetsOneUnknownCandidate) {
  // After a dictionary word, a class-24 word must not take over its lattice.
  Load({{"personne"}, {"xyz", kFrClassGivenPhones}});
  ASSERT_EQ(NewTagger_Run_Cfr(state_.get()), 1);
  EXPECT_GE(Block(0).count, 2);
  ASSERT_EQ(Block(1).count, 1);
  EXPECT_EQ(Block(1).candidates[0].tag, kTagUK);
  EXPECT_EQ(Block(1).candidates[0].score, 0);
}

TEST_F(FrTaggerTest, DamagedAnalysesAreSkipped) {
  TaggerState* s = state_.get();
  ASSERT_EQ(NewTagger_BuildLattice_Cfr("ab", s, 0), 1);
  // Tag, kind and feature but no cost; a two-byte number cut short.
  const uint8_t shortValue[] = {'L', 0x86, 6, 0x80, 0xFF, 'L', 0x86, 6, 0x80, 0x81, 0xFF, 0};
  const int32_t before = s->nodeCount;
  EXPECT_EQ(NewTagger_AddDictMorphemes_Cfr(shortValue, s, 0, 2, "ab", 0, 0, "ab"), 1);
  EXPECT_EQ(s->nodeCount, before);
  const uint8_t good[] = {'L', 0x86, 6, 0x80, 1, 0xFF, 0};
  EXPECT_EQ(NewTagger_AddDictMorphemes_Cfr(good, s, 0, 2, "ab", 0, 0, "ab"), 1);
  EXPECT_EQ(s->nodeCount, before + 1);
}

// ---- Context rules ------------------------------------------------------------------

TEST_F(FrTaggerTest, ContextRules) {
  struct Row {
    std::vector<Word> words;
    int32_t word;
    int32_t tag;  // selected reading, 0 none
  };
  const Row rows[] = {
      {{{"Est"}}, 0, kTagN},
      {{{"il"}, {"est"}}, 1, 0},
      {{{"un"}, {"sur"}}, 0, kTagPronoun},
      {{{"un"}, {"des"}}, 0, kTagPronoun},
      {{{"de"}, {"un"}}, 1, kTagNumeral},
      {{{"vingt"}, {"et"}, {"un"}}, 2, kTagNumeral},
      {{{"le"}, {"vers"}}, 1, kTagN},
      {{{"le"}, {"vers"}}, 0, kTagArticle},
      {{{"ils"}, {"pr\xe9sident"}}, 1, kTagVerb},
      {{{"le"}, {"pr\xe9sident"}}, 1, kTagN},
      {{{"les"}, {"portions"}}, 1, kTagN},
      {{{"de"}, {"plus"}}, 1, kTagAdverb},
      {{{"est"}, {"boxer"}}, 1, kTagAdjective},
      {{{"je"}, {"bus"}}, 1, 0},  // only a two-morpheme analysis: not passed to the rules
  };
  for (const Row& r : rows) {
    Tag(r.words);
    std::string text;
    for (const Word& w : r.words) text += std::string(w.text) + " ";
    EXPECT_EQ(SelectedTag(r.word), r.tag) << text << "word " << r.word;
  }
  // "boxer" between a noun and a verb: noun for both nouns, verb after.
  Tag({{"docteur"}, {"boxer"}, {"dort"}});
  EXPECT_EQ(SelectedTag(0), kTagN);
  EXPECT_EQ(SelectedTag(1), kTagN);
  EXPECT_EQ(SelectedTag(2), kTagVerb);
  // The rule for "bus" after "je" would apply if the word were passed.
  Candidates({{"je"}, {"bus"}});
  EXPECT_EQ(FrRules_ContextVariants(state_.get(), 1), 1);
}

TEST_F(FrTaggerTest, RulesFixPhonesAndNeighbours) {
  Tag({{"nous"}, {"portions"}});
  const WordCandidate* c = Selected(1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->tag, kTagVerb);
  EXPECT_EQ(Names(c->phones), "P O0 R T J ON0");

  Tag({{"soixante"}, {"et"}, {"un"}});
  EXPECT_EQ(SelectedTag(0), kTagNumeral);
  EXPECT_EQ(SelectedTag(2), kTagNumeral);

  // A word already decided is left alone.
  Candidates({{"Est"}});
  state_->blocks[0].candidates[0].selected = -1;
  NewTagger_ApplyClassAndRules_Cfr(state_.get());
  EXPECT_EQ(SelectedTag(0), 0);
}

}  // namespace

namespace {

// ---- The dictionary tool's French names and entry form -------------------------------

TEST(FrDictNames, ToolNamesAreTheBuildTables) {
  const kxdb::DictNameTables& names = kxdb::FrenchDictNames();
  ASSERT_EQ(names.phoneCount, kPhoneTableSize);
  for (int32_t c = 0; c < kPhoneTableSize; ++c) EXPECT_STREQ(names.phones[c], PhoneTable[c]) << c;
  ASSERT_EQ(names.featureCount, kFeatureNameCount_Cfr);
  for (int32_t i = 0; i < kFeatureNameCount_Cfr; ++i) EXPECT_STREQ(names.features[i], FeatureNames_Cfr[i]) << i;
}

TEST(FrDictNames, EntryFormWritesTheFrenchLayout) {
  kxdb::DictEntrySource e;
  std::string error;
  ASSERT_TRUE(kxdb::ParseDictSourceLine("app,N/F_SGL=1<NU;N@x,A1 P:N/F_SGL;EH1 P,O=ENG F= M=app", kxdb::FrenchDictNames(),
                                        &e, &error))
      << error;
  std::vector<uint8_t> value;
  ASSERT_TRUE(kxdb::EncodeDictValue(e, &value, &error)) << error;
  value.push_back(0);
  // Two analyses with the fourth number: tag, kind, feature, cost, previous tag.
  const std::vector<uint8_t> analyses = {'L', 0x86, 6, 57, 1, 7, 0xFF, 'L', 0x86, 4, 0x80, 0x80, 0x80, 0xFF};
  ASSERT_GE(value.size(), analyses.size());
  EXPECT_TRUE(std::equal(analyses.begin(), analyses.end(), value.begin()));
  FrDictEntry entry;
  ASSERT_EQ(DictEntry_Parse_Cfr(&entry, value.data()), 1);
  EXPECT_EQ(entry.fFlag, 1);
  EXPECT_EQ(entry.originCode, 1);
  EXPECT_EQ(entry.hasAnalyses, 1);
  EXPECT_STREQ(entry.baseForm, "app");
  ASSERT_EQ(entry.pronCount, 2);
  EXPECT_EQ(entry.pronTags[0], kTagN);
  EXPECT_EQ(entry.pronFeatures[0], 57);
  EXPECT_EQ(entry.pronTags[1], 0);
  EXPECT_EQ(Names(entry.prons[1]), "EH1 P");
}

}  // namespace
