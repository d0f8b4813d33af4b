// The tagger on the fixture dictionary: lattice nodes and paths of real
// words, the candidates made from them and their order, the pre-class step
// over every code, the report of a chosen candidate, the feature decoding
// and the run's handling of failing and given-phone words.
#include "analysis_en/tagger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis_en/dict_entry.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_str.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

// Drives the tagger's steps one at a time and as a whole sentence run, and compares the results
// with hand-written tables. The fixture packs a small dictionary into a container, opens it and
// creates one TaggerState. Analyse then takes a single word through lattice, candidates and
// sorting, leaving nodes in the state and candidates in block 0. Tests of pre-class, context
// rules, features and the chosen candidate fill blocks or words by hand and need no dictionary.
// Tests of the run go through SetWords and NewTagger_Run, and read the words, blocks and nodes
// that share the state.
struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};
using StatePtr = std::unique_ptr<TaggerState, StateDeleter>;

// Phone names of a candidate or node string; 254 shows as "|", the
// morpheme boundary as "^".
std::string Names(const uint8_t* phones) {
  // Stops at the first zero byte or after kPhoneStringBytes, so an unterminated field cannot be
  // read past its end. The two mark codes are tested before the table lookup, and a byte outside
  // the table prints as "?" instead of indexing past PhoneTable.
  std::string out;
  for (size_t i = 0; i < static_cast<size_t>(kPhoneStringBytes) && phones[i] != 0; ++i) {
    if (!out.empty()) out += ' ';
    if (phones[i] == kPhoneCodeMorphemeSeparator) {
      out += '|';
    } else if (phones[i] == kPhoneCodeSecondaryMark) {
      out += '^';
    } else if (phones[i] < kPhoneTableSize) {
      out += PhoneTable[phones[i]];
    } else {
      out += '?';
    }
  }
  return out;
}

// Gives "start-end TAG/kind", so the noun suffix in "cats" reads "3-4 N/4". The offsets are
// positions in the lowercased word, with the end one past the last letter.
std::string NodeText(const MorphNode& n) {
  return std::to_string(n.start) + "-" + std::to_string(n.end) + " " + TagNames[n.tag] + "/" +
         std::to_string(n.kind);
}

// Each path is a list of node indexes from the start node to the node itself. In "cats" the end
// node has {0, 1, 2, 4} and {0, 1, 3, 4}, one through each reading of the "s".
std::vector<std::vector<int>> Paths(const MorphNode& n) {
  std::vector<std::vector<int>> out;
  for (int32_t p = 0; p < MorphNode_PathCount(&n); ++p) {
    std::vector<int> path;
    for (int32_t i = 0; i < MorphNode_PathLength(&n, p); ++i) path.push_back(n.paths[p][i]);
    out.push_back(path);
  }
  return out;
}

// Extra entries for the limit tests: a letter with 40 analyses, and a
// one-letter stem and a one-letter kind-2 morpheme that chain.
std::string ManyAnalysesLine() {
  // Yields "b,N=1;N=2;...;N=40". The differing numbers keep the forty analyses distinct, and the
  // semicolon is put before every item but the first.
  std::string line = "b,";
  for (int i = 0; i < 40; ++i) line += std::string(i != 0 ? ";" : "") + "N=" + std::to_string(i + 1);
  return line + "\nj,N\nk,N@c=1\n";
}

// Holds the loaded dictionary and one state per test. Every test starts from a new state, so a
// test that depends on leftovers has to create them itself.
class TaggerTest : public ContainerFixture {
 protected:
  TaggerTest() : ContainerFixture("kx_tagger_run_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::string error;
    std::vector<kxdb::ContainerEntry> files;
    // The fixture supplies the complete list of tagger files. The steps below build a second main
    // set from the same source plus the extra lines, and swap only its four parts into that list,
    // so the other files and all names stay as they were.
    ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) << error;
    // The main set again, with the limit-test entries.
    std::vector<kxdb::DictEntrySource> entries;
    std::vector<kxdb::DictRecord> records;
    kxdb::DictSetFiles set;
    ASSERT_TRUE(kxdb::ParseDictSource(kxdb::FixtureTextAnalSource() + ManyAnalysesLine(), kxdb::IrishDictNames(),
                                      &entries, &error))
        << error;
    ASSERT_TRUE(kxdb::DictRecordsFromEntries(entries, &records, &error)) << error;
    ASSERT_TRUE(kxdb::BuildDictSet(records, {}, &set, &error)) << error;
    const kxdb::DictSetNames names = kxdb::TextAnalDicSetNames(kLangCode);
    // Files are recognised by the part of the name after the last slash, because the set names
    // carry no folder. A file that matches none of the four names keeps its data.
    for (auto& f : files) {
      const std::string base = f.name.substr(f.name.rfind('/') + 1);
      if (base == names.params) f.data = set.params;
      if (base == names.records) f.data = set.records;
      if (base == names.index) f.data = set.index;
      if (base == names.check) f.data = set.check;
    }
    PackAndLoad(files);
    // The files must be packed and loaded before this point, since the tagger is opened by a
    // folder path under the data that was just loaded. The state is created last, once the
    // dictionary is open.
    char tagger[kPathBytes];
    ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger), 1);
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  // Takes things down in the reverse of the set-up order: first the state, then the dictionary
  // data, then the container underneath.
  void TearDown() override {
    state_.reset();
    Language_Tagger_Done(&data_);
    ContainerFixture::TearDown();
  }

  TaggerState& S() { return *state_; }
  // Zeroes every word slot, not just the ones it fills, so tags, phones and pre-class codes from
  // an earlier sentence cannot reach the next one. The copy is limited to kMaxTokenText bytes and
  // leaves the terminator to the zeroed slot. The word count is set last, through the tagger's own
  // function.
  void SetWords(const std::vector<std::string>& words) {
    for (int32_t i = 0; i < kTaggerWordCount; ++i) std::memset(&S().words[i], 0, sizeof(TaggerWord));
    for (size_t i = 0; i < words.size(); ++i) {
      std::strncpy(S().words[i].text, words[i].c_str(), kMaxTokenText);
      S().words[i].tokenClass = kTokenWord;
    }
    NewTagger_SetWordCount(&S(), static_cast<int32_t>(words.size()));
  }
  // Lattice, candidates and order of one word, as the run makes them.
  const CandidateBlock& Analyse(const std::string& word) {
    // Does for block 0 what the run does per word: clear, build, convert, sort. The order matters,
    // as each step reads what the one before left in the state. The checks are EXPECTs because an
    // ASSERT cannot be used in a function that returns a value; the returned reference is
    // overwritten by the next call.
    SetWords({word});
    S().blocks[0].count = 0;
    std::memset(S().blocks[0].candidates, 0, sizeof S().blocks[0].candidates);
    // The lattice is given a lowercased copy while the word slot keeps its original case. The
    // buffer starts zeroed and the loop stops at kMaxTokenText, which leaves the copy terminated.
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative on their way to the
    // lowercasing function.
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

  TaggerData data_{};
  StatePtr state_;
};

// ---- Lattice -------------------------------------------------------------------

TEST_F(TaggerTest, LatticeOfRealWordsHoldsTheMorphemesThatLinkAndTheirPaths) {
  // Nodes are listed in the order the lattice adds them, and the paths refer to that order. For
  // "walked", {0, 1, 3, 4} reads as start, verb stem 0-4, verb suffix 4-6, end. The noun at index
  // 2 appears in no path to the end.
  struct Case {
    const char* word;
    std::vector<std::string> nodes;
    std::vector<std::vector<int>> endPaths;
  } cases[] = {
      // "a" and "at" inside the word have nothing before them and are dropped.
      {"cats", {"0-0 INI/0", "0-3 N/6", "3-4 N/4", "3-4 V/4", "4-4 FIN/0"}, {{0, 1, 2, 4}, {0, 1, 3, 4}}},
      // "walk" as a noun stays a node, but "ed" attaches to the verb only.
      {"walked", {"0-0 INI/0", "0-4 V/6", "0-4 N/6", "4-6 V/4", "6-6 FIN/0"}, {{0, 1, 3, 4}}},
      // The whole word comes first; the split through an inserted unknown
      // stem and the symbol weighs more and is filtered out at the end.
      {"x-ray", {"0-0 INI/0", "0-5 N/6", "0-1 UK/6", "1-2 S/0", "2-5 N/6", "5-5 FIN/0"}, {{0, 1, 5}}},
      // A symbol may not follow the start node, and no stem fits before it.
      {".", {"0-0 INI/0"}, {}},
      // The apostrophe alone is a symbol after the stem; "s" may not follow it.
      {"cat's", {"0-0 INI/0", "0-3 N/6", "3-4 S/0", "3-5 N/4", "5-5 FIN/0"}, {{0, 1, 3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Analyse(c.word);
    EXPECT_EQ(Nodes(), c.nodes);
    // When some path covers the whole word, the end node is the last one added. A word without
    // such a path has no end node at all, so the test is on the tag of the last node and not on an
    // empty path list.
    const MorphNode& last = S().nodes[S().nodeCount - 1];
    if (c.endPaths.empty()) {
      EXPECT_NE(last.tag, kTagEnd);
    } else {
      EXPECT_EQ(Paths(last), c.endPaths);
    }
  }
}

TEST_F(TaggerTest, LatticeNodesCarryTheirPhonesCostsAndRuleFlags) {
  // Node 1 is the stem "cat" and node 2 the noun reading of "s". The stem's phones come from its
  // dictionary entry, the suffix's from the suffix table.
  Analyse("cats");
  EXPECT_EQ(Names(S().nodes[1].phones), "K A1 T");
  EXPECT_EQ(Names(S().nodes[2].phones), "S");  // the suffix row of "s" as a noun
  EXPECT_EQ(S().nodes[1].cost, kStemDefaultCost);  // a stem stored without a cost
  EXPECT_EQ(S().nodes[2].cost, 5);
  // Node 0 is skipped because the start node carries nothing of interest. The noun "a" at 2-3 is
  // kept even though nothing leads from 3 to the end: a node needs a link backwards, not forwards.
  // One spelling gives two "0-4 V/6" nodes here, which differ only in their phones.
  Analyse("read");
  std::vector<std::string> spans;
  for (int32_t i = 1; i < S().nodeCount; ++i) {
    const MorphNode& n = S().nodes[i];
    spans.push_back(NodeText(n) + " " + Names(n.phones) + " " + std::to_string(n.ruleFlags));
  }
  EXPECT_EQ(spans, (std::vector<std::string>{
                       "0-2 V/5 R II2 0",        // the prefix row of the verb prefix
                       "0-2 N/5 R II2 0",
                       "0-4 V/6 R II1 D 32",     // the pronunciation of the VB1 analysis
                       "0-4 V/6 R EH1 D 32",     // and of the VB2 one; the entry's rule flags
                       "2-3 N/6 EY1 0",          // the noun reading of "a" after the noun prefix
                       "4-4 FIN/0  0",
                   }));
}

// The two asserts first pin down how the character table classes these bytes, so a change in that
// table shows up as such. The dash then becomes a symbol node at 3-4, while the accented letter
// yields no node at all. Neither word gets an end node.
TEST_F(TaggerTest, PunctuationBytesFromTheUpperHalfAreSymbolsAndLettersAreNot) {
  ASSERT_NE(Char_ClassU(0x96) & kCharPunct, 0);  // en dash
  ASSERT_EQ(Char_ClassU(0xE9) & kCharPunct, 0);  // e acute
  Analyse("cat\x96");
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"0-0 INI/0", "0-3 N/6", "3-4 S/0"}));
  Analyse("cat\xE9");
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"0-0 INI/0", "0-3 N/6"}));
}

// An analysis is a zero-terminated byte string holding tag, kind, feature and an optional cost.
// The tag byte carries its top bit: 0x86 is tag 6 and 0x94 is tag 20. A feature above 127 takes
// two bytes, the higher part first, so 0x81 0x05 is 1 * 128 + 5 = 133. A stem without a cost gets
// kStemDefaultCost; the suffix row ends with cost 0.
TEST(MorphAnalysis, ReadsTagKindFeatureAndCostAndRefusesWhatNoTableHolds) {
  struct Case {
    std::vector<uint8_t> bytes;
    int32_t answer, tag, kind, feature, cost;
  } cases[] = {
      {{0x86, 6, 50, 12}, 1, kTagN, kKindStem, 50, 12},
      {{0x86, 6, 50}, 1, kTagN, kKindStem, 50, kStemDefaultCost},  // a stem without a cost
      {{0x86, 4, 128, 128}, 1, kTagN, kKindSuffix, 0, 0},
      {{0x8B, 4, 0x81, 0x05, 7}, 1, kTagVerb, kKindSuffix, 133, 7},
      {{0x94, 6, 1, 1}, 0, 0, 0, 0, 0},  // tag 20
      {{0x86, 7, 1, 1}, 0, 0, 0, 0, 0},  // kind 7
      {std::vector<uint8_t>(30, 0x86), 0, 0, 0, 0, 0},
  };
  auto state = StatePtr(NewTagger_Create());
  for (const Case& c : cases) {
    std::vector<uint8_t> text = c.bytes;
    text.push_back(0);
    MorphNode_Clear(&state->nodes[5]);
    ASSERT_EQ(MorphNode_SetAnalysis(state.get(), 5, 2, 4, text.data()), c.answer);
    // A refused analysis says nothing about the node's contents, so its fields are not looked at.
    if (c.answer != 1) continue;
    const MorphNode& n = state->nodes[5];
    EXPECT_EQ(n.start, 2);
    EXPECT_EQ(n.end, 4);
    EXPECT_EQ(n.tag, c.tag);
    EXPECT_EQ(n.kind, c.kind);
    EXPECT_EQ(n.feature, c.feature);
    EXPECT_EQ(n.cost, c.cost);
  }
}

// A function word has a low cost of its own, here 1 for "i" and for "in" as a preposition. When it
// covers just part of the word, kStemDefaultCost is added, so "i" in "in" costs 1 +
// kStemDefaultCost. That keeps short function words from winning as pieces of longer words.
TEST_F(TaggerTest, FunctionWordInsideALongerWordCostsMoreThanAlone) {
  Analyse("in");
  ASSERT_EQ(Nodes(),
            (std::vector<std::string>{"0-0 INI/0", "0-1 PD/6", "0-1 N/6", "0-2 AP/6", "0-2 AV/6", "2-2 FIN/0"}));
  EXPECT_EQ(S().nodes[1].cost, 1 + kStemDefaultCost);  // "i" inside "in"
  EXPECT_EQ(S().nodes[3].functionWord, 1);
  EXPECT_EQ(S().nodes[3].cost, 1);
  Analyse("into");
  bool found = false;
  for (int32_t i = 1; i < S().nodeCount; ++i) {
    const MorphNode& n = S().nodes[i];
    if (n.start == 0 && n.end == 4) {  // "into" is the whole word
      EXPECT_EQ(n.cost, 1);
    }
    // Inside "into" the piece "in" has two readings, with own costs of 1 as preposition and 3
    // otherwise. Subtracting the own cost must leave exactly the added default. The flag makes the
    // test fail if no such node turns up, since the loop alone would then check nothing.
    if (n.start == 0 && n.end == 2) {
      found = true;
      EXPECT_EQ(n.cost - (n.tag == kTagPreposition ? 1 : 3), kStemDefaultCost);
    }
  }
  EXPECT_TRUE(found);
}

// Letters at even positions are "j" stems and those at odd positions "k" morphemes, so each can
// follow the one before and there is a single path. The last letter, index 28, is node 29, and its
// path holds the indexes 0 to 29, which fills all kMaxPathNodes places.
TEST_F(TaggerTest, TwentyNineOneLetterMorphemesMakeAThirtyIndexPathAndNoEndNode) {
  std::string word;
  for (int i = 0; i < 29; ++i) word += i % 2 == 0 ? 'j' : 'k';
  const CandidateBlock& block = Analyse(word);
  // Stem, kind 2, stem, ...: one node per letter after the start node.
  ASSERT_EQ(S().nodeCount, 30);
  const MorphNode& last = S().nodes[29];
  EXPECT_EQ(last.start, 28);
  ASSERT_EQ(MorphNode_PathCount(&last), 1);
  ASSERT_EQ(MorphNode_PathLength(&last, 0), kMaxPathNodes);
  for (int32_t i = 0; i < kMaxPathNodes; ++i) EXPECT_EQ(last.paths[0][i], i);
  // A path this heavy never reaches the end node: one unknown-word candidate.
  ASSERT_EQ(block.count, 1);
  EXPECT_EQ(block.candidates[0].tag, kTagUK);
}

// Checks the two limits at which a build answers -1. The word limit lies between 29 and 30 bytes.
// The node limit is hit while analyses are being added, and the node count has to stay below the
// array size even then.
TEST_F(TaggerTest, LatticeRefusesLongWordsAndTooManyNodes) {
  SetWords({"x"});
  EXPECT_EQ(NewTagger_BuildLattice(std::string(30, 'a').c_str(), &S(), 0), -1);
  // Twenty-nine "q" match nothing in the dictionary and the build still answers 1. The answer
  // means that the lattice was built within its limits, not that the word is known.
  EXPECT_EQ(NewTagger_BuildLattice(std::string(29, 'q').c_str(), &S(), 0), 1);
  // Eight "b" of 40 analyses each would pass 300 nodes.
  EXPECT_EQ(NewTagger_BuildLattice("b.b.b.b.b.b.b.b", &S(), 0), -1);
  EXPECT_LE(S().nodeCount, kLatticeNodeCount - 1);
  EXPECT_EQ(NewTagger_BuildLattice("b.b", &S(), 0), 1);
}

// With 1 as the last argument "one" keeps its numeral stem and loses its pronoun reading as well
// as both readings of "on". The start and end nodes are not affected.
TEST_F(TaggerTest, SpellerWordsTakeOnlyNumeralStems) {
  SetWords({"x"});
  ASSERT_EQ(NewTagger_BuildLattice("one", &S(), 1), 1);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"0-0 INI/0", "0-3 NU/6", "3-3 FIN/0"}));
  ASSERT_EQ(NewTagger_BuildLattice("one", &S(), 0), 1);  // "on" too
  EXPECT_EQ(Nodes(),
            (std::vector<std::string>{"0-0 INI/0", "0-2 AP/6", "0-2 AV/6", "0-3 NU/6", "0-3 PD/6", "3-3 FIN/0"}));
}

// Puts a hand-made stem with a path of chosen length at node 1 and lets the suffix "s" attach to
// it. With kMaxPathNodes - 1 indexes there is one place left for the new node; with kMaxPathNodes
// there is none. An overrun would write into whatever follows the path.
TEST_F(TaggerTest, APathWithNoRoomForTheNodeIsDroppedNotWrittenPastItsSlots) {
  HashDictResult s;
  ASSERT_EQ(TextAnalDic_FindWord("s", &s), 1);
  for (const int32_t length : {kMaxPathNodes - 1, kMaxPathNodes}) {
    SCOPED_TRACE(length);
    SetWords({"x"});
    // Building the empty word leaves a valid start node at index 0, which the path below refers
    // to.
    ASSERT_EQ(NewTagger_BuildLattice("", &S(), 0), 1);
    MorphNode& stem = S().nodes[1];
    MorphNode_Clear(&stem);
    stem.start = 0;
    stem.end = 1;
    stem.tag = kTagN;
    stem.kind = kKindStem;
    // The path is all zeros except for its last index, 1, which is the stem itself. Only the
    // length matters here. The -1 ends the path, and at full length it lands in the place after
    // the last index, so a path row needs one more slot than kMaxPathNodes.
    for (int32_t i = 0; i < length; ++i) stem.paths[0][i] = static_cast<int16_t>(i == length - 1 ? 1 : 0);
    stem.paths[0][length] = -1;
    S().nodeCount = 2;
    ASSERT_EQ(NewTagger_AddDictMorphemes(s.value, &S(), 1, 2, "s", 0, "cs"), 1);
    if (length + 1 <= kMaxPathNodes) {
      // "s" has a noun and a verb reading, so more than one node may be added; the first is enough
      // to check. In the other branch the node's only path is dropped, and a node left without a
      // path is not kept, so the count stays at 2.
      ASSERT_GE(S().nodeCount, 3);
      EXPECT_EQ(MorphNode_PathLength(&S().nodes[2], 0), length + 1);
    } else {
      EXPECT_EQ(S().nodeCount, 2);
    }
  }
}

// Each row gives the tag and kind of the earlier morpheme, then the tag, kind and text of the one
// that would follow. The text can decide by itself: a verb suffix after a noun stem is accepted as
// "s" and refused as "ed", and a noun stem after the start node may contain a hyphen.
TEST(MorphConnection, FollowsTheConnectionRules) {
  struct Case {
    int16_t tag, kind;
    int32_t a, k;
    const char* s;
    int32_t answer;
  } cases[] = {
      {kTagN, kKindStem, kTagN, kKindSuffix, "s", 1},         // same-tag suffix
      {kTagN, kKindStem, kTagVerb, kKindSuffix, "s", 1},      // the plural s attaches to a noun anyway
      {kTagN, kKindStem, kTagVerb, kKindSuffix, "ed", 0},
      {kTagN, kKindStem, kTagEnd, kKindNone, "", 1},          // the end follows stems
      {kTagN, kKindSuffix, kTagEnd, kKindNone, "", 1},        // and kind-4 morphemes
      {kTagSymbol, kKindNone, kTagEnd, kKindNone, "", 0},     // but not symbols
      {kTagStart, kKindNone, kTagSymbol, kKindNone, ".", 0},  // a symbol never starts a word
      {kTagN, kKindStem, kTagSymbol, kKindNone, "-", 1},
      {kTagSymbol, kKindNone, kTagN, kKindStem, "ray", 1},
      {kTagStart, kKindNone, kTagN, kKindStem, "x-ray", 1},   // a hyphenated morpheme starts the word
      {kTagN, kKindStem, kTagN, kKindStem, "x-ray", 0},       // and follows nothing but a symbol
      {kTagSymbol, kKindNone, kTagN, kKindStem, "x-ray", 1},
      {kTagN, kKindStem, kTagN, kKindStem, "dog", 0},         // two stems join only as numerals
      {kTagNumeral, kKindStem, kTagNumeral, kKindStem, "ty", 1},
      {kTagAdjective, kKindPrefix, kTagAdjective, kKindStem, "happy", 1},
      {kTagAdjective, kKindPrefix, kTagN, kKindStem, "cat", 0},
      {kTagAdjective, kKindPrefix, kTagUK, kKindStem, "zz", 0},
      {kTagN, kKindStem, kTagN, kKindC, "'", 1},
      {kTagN, kKindSuffix, kTagSymbol, kKindNone, "'", 1},    // the apostrophe after a plural
  };
  for (const Case& c : cases) {
    // The earlier morpheme covers 0-3, so a follower has to start exactly at 3. Every row is asked
    // a second time with start 2, and then the answer must be 0 even for pairs that otherwise
    // link.
    MorphNode p;
    MorphNode_Clear(&p);
    p.start = 0;
    p.end = 3;
    p.tag = c.tag;
    p.kind = c.kind;
    EXPECT_EQ(NewTagger_MayFollow(&p, c.a, c.k, c.s, 3), c.answer)
        << TagNames[c.tag] << "/" << c.kind << " then " << TagNames[c.a] << "/" << c.k << " " << c.s;
    EXPECT_EQ(NewTagger_MayFollow(&p, c.a, c.k, c.s, 2), 0);  // never across a gap
  }
}

// The feature number alone changes the result: "es" is refused with 70 and 73 and accepted with 0,
// on an otherwise identical noun stem. "s" without an apostrophe passes for a proper noun too.
TEST(MorphConnection, AProperNounTakesOnlyAPossessiveSuffix) {
  MorphNode p;
  MorphNode_Clear(&p);
  p.end = 6;
  p.tag = kTagN;
  p.kind = kKindStem;
  p.feature = 70;  // "PN"
  EXPECT_EQ(NewTagger_MayFollow(&p, kTagN, kKindSuffix, "'s", 6), 1);
  EXPECT_EQ(NewTagger_MayFollow(&p, kTagN, kKindSuffix, "s", 6), 1);
  EXPECT_EQ(NewTagger_MayFollow(&p, kTagN, kKindSuffix, "es", 6), 0);
  p.feature = 73;  // "PN_SGL": field 5 is still only PN
  EXPECT_EQ(NewTagger_MayFollow(&p, kTagN, kKindSuffix, "es", 6), 0);
  p.feature = 0;
  EXPECT_EQ(NewTagger_MayFollow(&p, kTagN, kKindSuffix, "es", 6), 1);
}

// ---- Morpheme readings ------------------------------------------------------------

TEST(MorphPronTables, AreSortedAndGiveTheRowOfTheTag) {
  // Neighbouring rows may have the same text, since one affix can have rows for several tags,
  // hence <= 0 and not < 0. New rows have to be put in at their sorted place.
  for (const auto& [rows, count] : {std::pair{PrefixPronTable(), kPrefixPronRowCount},
                                    std::pair{SuffixPronTable(), kSuffixPronRowCount}}) {
    for (int32_t i = 1; i < count; ++i) EXPECT_LE(std::strcmp(rows[i - 1].text, rows[i].text), 0) << rows[i].text;
    for (int32_t i = 0; i < count; ++i) {
      EXPECT_GT(rows[i].phoneCount, 0) << rows[i].text;
      // Counting with strlen also shows that no phone string has a zero byte inside it and that
      // each one is terminated right after phoneCount bytes.
      EXPECT_EQ(static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(rows[i].phones))), rows[i].phoneCount);
    }
  }
  // A text being in the table is not enough: a tag without a row gives null and not the phones of
  // another tag. "ed" shows this, with phones for kTagNone and null for kTagVerb.
  struct Case {
    bool prefix;
    const char* text;
    int32_t tag;
    const char* phones;  // null: no row
  } cases[] = {
      {false, "ers", kTagN, "ER0 Z"},
      {false, "isation", kTagN, "AX0 Z EY1 SH AX0 N"},
      {false, "ed", kTagNone, "AX0 D"},
      {false, "ed", kTagVerb, nullptr},
      {false, "s", kTagUK, "S"},
      {false, "s", kTagAdverb, nullptr},
      {false, "shire's", kTagNone, "SH ER0 Z"},
      {true, "un", kTagVerb, "AH1 N"},
      {true, "re", kTagAdjective, nullptr},  // only "re-" is an adjective prefix
      {true, "re-", kTagAdjective, "R II2"},
      {true, "zz", kTagN, nullptr},
  };
  for (const Case& c : cases) {
    const uint8_t* p = c.prefix ? MorphPron_Find(PrefixPronTable(), kPrefixPronRowCount, c.text, c.tag)
                                : MorphPron_Find(SuffixPronTable(), kSuffixPronRowCount, c.text, c.tag);
    if (c.phones == nullptr) {
      EXPECT_EQ(p, nullptr) << c.text;
    } else {
      ASSERT_NE(p, nullptr) << c.text;
      EXPECT_EQ(Names(p), c.phones) << c.text;
    }
  }
}

// ---- Candidates --------------------------------------------------------------------

TEST_F(TaggerTest, CandidatesOfRealWordsCarryTagMarksPhonesAndScore) {
  // The marks and the letter marks have one character per letter of the word. An "x" in the marks
  // stands where a suffix begins, as in "s00x" for "Cats". A "1" in the letter marks means that
  // the phones already cover the letter: "walked" has 111100, because its phones are those of
  // "walk" and "ed" is still open. Only the front candidate is compared, so these rows also depend
  // on the sort.
  struct Case {
    const char* word;
    int32_t tag;
    const char* marks;
    const char* letterMarks;
    const char* phones;
    int32_t score, headLength;
    int32_t count;
  } cases[] = {
      {"cat", kTagN, "s00", "111", "K A1 T", 6, 3, 1},
      {"Cats", kTagN, "s00x", "1111", "K A1 T S", 7, 3, 2},
      {"walked", kTagVerb, "s000x0", "111100", "W OO1 K", 7, 4, 1},
      {"x-ray", kTagN, "s0000", "11111", "EH1 K S R EY2", 6, 5, 1},
      {"football", kTagN, "s000s000", "11111111", "F UH1 T B OO2 L", 6, 8, 1},  // its own mark string
      // Only the first part and the hyphen analyse: the fallback.
      // The fallback gives a tag and a head node, no head length.
      {"cat-qzx", kTagN, "s00-s00", "1110000", "K A1 T", 6, 0, 1},
      {"cat-dog-qz", kTagN, "s00-s00-s0", "1110000000", "K A1 T", 6, 0, 1},
      {"qzx", kTagUK, "", "", "", 0, 0, 1},
      {".", kTagUK, "", "", "", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The reference points into the state, so it has to be read before the next word is analysed.
    const CandidateBlock& b = Analyse(c.word);
    ASSERT_EQ(b.count, c.count);
    const WordCandidate& w = b.candidates[0];
    EXPECT_EQ(w.tag, c.tag);
    EXPECT_STREQ(w.marks, c.marks);
    EXPECT_STREQ(w.letterMarks, c.letterMarks);
    EXPECT_EQ(Names(w.phones), c.phones);
    EXPECT_EQ(w.score, c.score);
    EXPECT_EQ(w.headLength, c.headLength);
  }
}

// Both candidates share the stem "cat" at node 1 and differ in the reading of "s". The cost is the
// sum over the path: the default for the stem plus 5 for the noun suffix or 6 for the verb suffix.
// The stem itself has no plural feature, so kFeatPLU shows that the suffix's features were merged
// in.
TEST_F(TaggerTest, PluralCandidateGetsTheSuffixFeaturesAndTheVerbReadingComesSecond) {
  const CandidateBlock& b = Analyse("cats");
  ASSERT_EQ(b.count, 2);
  EXPECT_EQ(FeatureBits_Has(&b.candidates[0].features, kFeatPLU), 1);
  EXPECT_EQ(b.candidates[1].tag, kTagVerb);  // the kind-4 verb reading replaces the noun tag
  EXPECT_EQ(b.candidates[0].cost, kStemDefaultCost + 5);
  EXPECT_EQ(b.candidates[1].cost, kStemDefaultCost + 6);
  EXPECT_EQ(b.candidates[0].headNode, 1);
}

// The candidate's own tag becomes kTagCompound and the tag of the known stem moves to compoundTag.
// "qz" and the hyphen contribute no phones, hence the letter marks 000111. A caller asking for the
// selected tag gets the noun and never sees the compound tag.
TEST_F(TaggerTest, StemAfterStemThroughASymbolMakesACompound) {
  // "ray" after the inserted unknown stem and the hyphen, as the fallback
  // would see it when the whole word is not known: a symbol and a stem.
  const CandidateBlock& b = Analyse("qz-ray");
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(b.candidates[0].tag, kTagCompound);
  EXPECT_EQ(b.candidates[0].compoundTag, kTagN);
  EXPECT_STREQ(b.candidates[0].marks, "s0-s00");
  EXPECT_EQ(Names(b.candidates[0].phones), "R EY1");
  EXPECT_STREQ(b.candidates[0].letterMarks, "000111");
  EXPECT_EQ(CandidateBlock_GetSelected(&b, nullptr, nullptr, nullptr, nullptr), kTagN);
}

// The node covers letters 2 and 3 and brings ten phones. When phones are already there, one
// separator byte goes in between: 5 + 1 + 10 = 16. With kMaxPhonesPerWord - 10 phones the ten new
// ones would just fit alone, but the separator makes it one too many. A refused append must leave
// the phones at their old length.
TEST(CandidatePhones, SeparatorsCountTowardsTheLimit) {
  MorphNode node;
  MorphNode_Clear(&node);
  node.start = 2;
  node.end = 4;
  node.kind = kKindStem;
  std::memset(node.phones, 22, 10);
  struct Case {
    int32_t have;
    const char* letterMarks;
    int32_t answer;
    int32_t length;
    uint8_t separator;
  } cases[] = {
      {0, "0000", 1, 10, 0},
      {5, "1100", 1, 16, kPhoneCodeSecondaryMark},  // a stem after covered letters
      {5, "0000", 1, 16, kPhoneCodeMorphemeSeparator},
      {kMaxPhonesPerWord - 11, "1100", 1, kMaxPhonesPerWord, kPhoneCodeSecondaryMark},
      {kMaxPhonesPerWord - 10, "1100", -1, kMaxPhonesPerWord - 10, 0},  // the separator would be the 100th byte
      {kMaxPhonesPerWord - 10, "", -1, kMaxPhonesPerWord - 10, 0},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes] = {};
    // The existing phones are filled with a code that is neither of the two separators, so the
    // check at position c.have can tell a separator from old data.
    std::memset(phones, 1, static_cast<size_t>(c.have));
    char marks[kWordKeyBytes] = "";
    std::strcpy(marks, c.letterMarks);
    const char* word = c.letterMarks[0] != '\0' ? "abcd" : "ab";  // the second word ends inside the node
    EXPECT_EQ(Candidate_AppendNodePhones(&node, kKindNone, word, phones, marks), c.answer) << c.have;
    EXPECT_EQ(static_cast<int32_t>(strnlen(reinterpret_cast<const char*>(phones), sizeof phones)), c.length);
    if (c.separator != 0) {
      EXPECT_EQ(phones[c.have], c.separator);
    }
    // After a successful append both letters of the node are marked as covered, whatever the marks
    // of the letters before them were.
    if (c.answer == 1) {
      EXPECT_EQ(std::string(marks).substr(2), "11");
    }
  }
}

// Sorting has two stages. The first orders by lower score, then longer head, then lower head node.
// The second may put a cheaper candidate in front, depending on the best score: a best of 7 keeps
// its place at cost 100 against cost 0, while a best of 6 or 9 gives way.
TEST(CandidateSort, OrdersByScoreHeadLengthAndHeadNodeThenMovesCheaperOnesForward) {
  struct Row {
    int32_t score, headLength, headNode, cost;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::vector<int> order;  // candidate ids front to back
  } cases[] = {
      {"lower score first; odd best stops", {{9, 1, 1, 0}, {7, 1, 1, 100}, {8, 1, 1, 0}}, {1, 2, 0}},
      {"longer head first", {{7, 2, 1, 0}, {7, 4, 2, 0}}, {1, 0}},
      {"lower head node first", {{7, 3, 5, 0}, {7, 3, 2, 0}}, {1, 0}},
      {"even best lets a cheaper one forward", {{6, 3, 1, 50}, {8, 3, 1, 10}}, {1, 0}},
      // Every cheaper candidate is exchanged with the front in turn.
      {"score 9 is not below 9", {{9, 1, 1, 30}, {10, 1, 1, 20}, {11, 1, 1, 10}}, {2, 0, 1}},
      {"equal costs stay", {{6, 1, 1, 5}, {8, 1, 1, 5}}, {0, 1}},
      {"the exchange sort's order", {{8, 3, 1, 0}, {7, 3, 1, 0}, {6, 3, 1, 0}, {7, 3, 1, 0}}, {2, 1, 3, 0}},
      {"one candidate", {{6, 1, 1, 9}}, {0}},
  };
  // In the row with costs 30, 20, 10 the first stage leaves 0, 1, 2. Candidate 1 is cheaper than
  // the front and changes places with it, giving 1, 0, 2; candidate 2 is cheaper again and gives
  // 2, 0, 1. It is an exchange and not a shift, so the old front ends up where the cheaper one
  // was.
  for (const Case& c : cases) {
    auto state = StatePtr(NewTagger_Create());
    // Works on block 3 of a state with no words, which shows that the sort depends on the block
    // index alone. The rule flags carry the original position because they travel with the
    // candidate when it is moved.
    CandidateBlock& b = state->blocks[3];
    for (size_t i = 0; i < c.rows.size(); ++i) {
      WordCandidate& w = b.candidates[i];
      w.score = c.rows[i].score;
      w.headLength = c.rows[i].headLength;
      w.headNode = c.rows[i].headNode;
      w.cost = c.rows[i].cost;
      w.ruleFlags = static_cast<uint8_t>(i);  // the id
    }
    b.count = static_cast<int16_t>(c.rows.size());
    ASSERT_EQ(NewTagger_SortCandidates(state.get(), 3), 1);
    std::vector<int> order;
    for (int32_t i = 0; i < b.count; ++i) order.push_back(b.candidates[i].ruleFlags);
    EXPECT_EQ(order, c.order) << c.name;
  }
}

// ---- Pre-class ---------------------------------------------------------------------

struct Built {
  // A candidate reduced to what the pre-class tests look at: a tag and a list of feature codes,
  // which FillBlock turns into bits.
  int16_t tag;
  std::vector<int16_t> features;
};

// Clears the whole block first, so all selected flags start at 0 and no earlier candidate is left
// behind the count. FeatureCode_Field translates a code into a field number and a bit. The bit is
// ORed into the field because two codes of one candidate may fall into the same field.
void FillBlock(CandidateBlock* b, const std::vector<Built>& candidates) {
  std::memset(b, 0, sizeof *b);
  for (size_t i = 0; i < candidates.size(); ++i) {
    b->candidates[i].tag = candidates[i].tag;
    for (const int16_t code : candidates[i].features) {
      uint32_t bit = 0;
      const int32_t field = FeatureCode_Field(code, &bit);
      FeatureBits_SetField(&b->candidates[i].features, field,
                           FeatureBits_Field(&b->candidates[i].features, field) | bit);
    }
  }
  b->count = static_cast<int16_t>(candidates.size());
}

// Gives the index of the candidate flagged 1, or -1 if there is none. It also checks that at most
// one is chosen and that the others still hold 0, so the pre-class step may not rule candidates
// out with -1.
int32_t Selected(const CandidateBlock& b) {
  int32_t found = -1;
  for (int32_t i = 0; i < b.count; ++i) {
    if (b.candidates[i].selected == 1) {
      EXPECT_EQ(found, -1) << "two candidates chosen";
      found = i;
    } else {
      EXPECT_EQ(b.candidates[i].selected, 0);
    }
  }
  return found;
}

// The block has bare tags at the front and the same tags with features further back. For many
// codes the strict test therefore finds a later candidate than the fallback does: code 13 strictly
// wants the plural noun at 16, while its fallback takes the bare noun at 3. Inserting a candidate
// shifts the indexes in the expected table.
TEST(PreClass, EveryCodesStrictAndFallbackTestOnOneBlock) {
  const std::vector<Built> block = {
      /*  0 */ {kTagConjunction, {}},
      /*  1 */ {kTagPreposition, {}},
      /*  2 */ {kTagNumeral, {}},
      /*  3 */ {kTagN, {}},
      /*  4 */ {kTagPronoun, {}},
      /*  5 */ {kTagVerb, {}},
      /*  6 */ {kTagConjunction, {kFeatCOR}},
      /*  7 */ {kTagConjunction, {kFeatSUB}},
      /*  8 */ {kTagPreposition, {kFeatPREP}},
      /*  9 */ {kTagNumeral, {kFeatCARD}},
      /* 10 */ {kTagArticle, {}},
      /* 11 */ {kTagAdverb, {}},
      /* 12 */ {kTagR, {}},
      /* 13 */ {kTagPreposition, {kFeatCOM}},
      /* 14 */ {kTagPreposition, {kFeatSUPER}},
      /* 15 */ {kTagN, {kFeatSGL}},
      /* 16 */ {kTagN, {kFeatPLU}},
      /* 17 */ {kTagN, {kFeatPN, kFeatSGL}},
      /* 18 */ {kTagN, {kFeatPN, kFeatPLU}},
      /* 19 */ {kTagN, {kFeatPOSSESSIVE}},
      /* 20 */ {kTagPronoun, {kFeatPERFLEX}},
      /* 21 */ {kTagPronoun, {kFeatPOSSESSIVE}},
      /* 22 */ {kTagPronoun, {kFeatCOM}},
      /* 23 */ {kTagPronoun, {kFeatSUPER}},
      /* 24 */ {kTagU, {}},
      /* 25 */ {kTagSymbol, {}},
      /* 26 */ {kTagInterjection, {}},
      /* 27 */ {kTagVerb, {kFeatPER}},
      /* 28 */ {kTagVerb, {kFeatPRS, kFeatP3}},
      /* 29 */ {kTagVerb, {kFeatPRS}},
      /* 30 */ {kTagVerb, {kFeatPSTPER}},
      /* 31 */ {kTagPronoun, {kFeatRELINTR}},
      /* 32 */ {kTagPronoun, {kFeatPOSSESSIVE, kFeatRELINTR}},
  };
  // code: first strict match, first fallback match (-1 none).
  const int expected[kPreClassCodeCount][2] = {
      {-1, -1}, {6, 0},   {9, 2},   {10, 10}, {11, 11}, {12, 12}, {7, 0},   {12, 12}, {13, 1},  {14, 1},
      {2, 2},   {5, 5},   {15, 3},  {16, 3},  {-1, -1}, {-1, -1}, {17, 3},  {18, 3},  {10, 10}, {19, 3},
      {20, 4},  {21, 4},  {11, 11}, {22, 4},  {23, 4},  {24, 24}, {25, 25}, {1, 1},   {26, 26}, {5, 5},
      {27, 5},  {28, 5},  {30, 5},  {29, 5},  {28, 5},  {10, 10}, {31, 4},  {32, 4},  {11, 11},
  };
  auto state = StatePtr(NewTagger_Create());
  CandidateBlock& b = state->blocks[0];
  for (int32_t code = 0; code < kPreClassCodeCount; ++code) {
    SCOPED_TRACE(code);
    FillBlock(&b, block);
    int strict = -1, fallback = -1;
    // Runs from back to front, so the value that remains is the lowest matching index. That is the
    // one the step is expected to choose.
    for (int32_t i = b.count - 1; i >= 0; --i) {
      if (PreClass_StrictMatch(code, &b.candidates[i]) != 0) strict = i;
      if (PreClass_FallbackMatch(code, &b.candidates[i]) != 0) fallback = i;
    }
    EXPECT_EQ(strict, expected[code][0]);
    EXPECT_EQ(fallback, expected[code][1]);
    state->wordCount = 1;
    state->words[0].preClass = static_cast<uint8_t>(code);
    ASSERT_EQ(NewTagger_ApplyClassAndRules(state.get()), 1);
    EXPECT_EQ(Selected(b), expected[code][0]);
    // Without the strict candidates the fallback decides.
    std::vector<Built> rest;
    // The filter reads the candidates still in b, so it has to finish before FillBlock overwrites
    // them. Removing candidates moves the later ones forward, which is why the fallback index is
    // worked out again instead of being taken from the table. For code 1 candidate 6 drops out and
    // the bare conjunction at 0 is chosen.
    for (size_t i = 0; i < block.size(); ++i)
      if (PreClass_StrictMatch(code, &b.candidates[i]) == 0) rest.push_back(block[i]);
    FillBlock(&b, rest);
    int restFallback = -1;
    for (int32_t i = b.count - 1; i >= 0; --i)
      if (PreClass_FallbackMatch(code, &b.candidates[i]) != 0) restFallback = i;
    ASSERT_EQ(NewTagger_ApplyClassAndRules(state.get()), 1);
    EXPECT_EQ(Selected(b), restFallback);
  }
  // The code is stored in a byte, so values up to 255 can arrive. 39 is the first one after the
  // table, and such codes must leave every candidate unflagged.
  for (const int code : {39, 40, 255}) {
    FillBlock(&b, block);
    state->words[0].preClass = static_cast<uint8_t>(code);
    ASSERT_EQ(NewTagger_ApplyClassAndRules(state.get()), 1);
    EXPECT_EQ(Selected(b), -1) << code;
  }
}

// A strict match anywhere in the block beats an earlier fallback match: with code 6 the bare
// conjunction at 0 would do as a fallback, but the preposition at 1 fits strictly and is taken. In
// the code 33 row no candidate fits strictly, and the fallback picks the first verb, which happens
// to be the third-person one.
TEST(PreClass, ChoosesWithinSmallBlocks) {
  struct Case {
    const char* name;
    int code;
    std::vector<Built> candidates;
    int selected;
  } cases[] = {
      {"plural second", 13, {{kTagN, {kFeatSGL}}, {kTagN, {kFeatPLU}}}, 1},
      {"singular by fallback", 12, {{kTagVerb, {}}, {kTagN, {}}}, 1},
      {"no fallback tag", 12, {{kTagVerb, {}}, {kTagAdverb, {}}}, -1},
      {"preposition reading of code 6", 6, {{kTagConjunction, {}}, {kTagPreposition, {kFeatPREP}}}, 1},
      {"fallback of code 6 takes AP", 6, {{kTagVerb, {}}, {kTagPreposition, {}}}, 1},
      {"third person is not code 33", 33, {{kTagVerb, {kFeatPRS, kFeatP3}}, {kTagVerb, {}}}, 0},
      {"never", 14, {{kTagN, {}}}, -1},
      {"compound tag is not N", 12, {{kTagCompound, {kFeatSGL}}}, -1},
  };
  auto state = StatePtr(NewTagger_Create());
  for (const Case& c : cases) {
    FillBlock(&state->blocks[0], c.candidates);
    state->wordCount = 1;
    state->words[0].preClass = static_cast<uint8_t>(c.code);
    ASSERT_EQ(NewTagger_ApplyClassAndRules(state.get()), 1);
    EXPECT_EQ(Selected(state->blocks[0]), c.selected) << c.name;
  }
}

// Calls each handler straight from the table on a state with one word and two candidates, and
// compares the whole block byte by byte. A handler that begins to change candidates will make this
// test fail.
TEST(TaggerRules, TableHoldsFourHandlersThatLeaveTheCandidates) {
  auto state = StatePtr(NewTagger_Create());
  FillBlock(&state->blocks[0], {{kTagN, {}}, {kTagVerb, {}}});
  state->wordCount = 1;
  const CandidateBlock before = state->blocks[0];
  for (const TaggerRuleHandler h : TaggerRuleHandlers) {
    ASSERT_NE(h, nullptr);
    h(state.get());
  }
  EXPECT_EQ(std::memcmp(&before, &state->blocks[0], sizeof before), 0);
}

// The wanted features are a set that a candidate has to contain in full, and an empty set fits any
// candidate with the right tag. Tag 0 accepts every tag. Each decode adds to the same set: after
// PLU and PN the verb with PLU alone no longer fits, while the noun at 1 has both.
TEST(CandidateHelpers, FindByTagHasSelectedAndEndsWith) {
  CandidateBlock b;
  FillBlock(&b, {{kTagN, {kFeatSGL}}, {kTagN, {kFeatPLU, kFeatPN}}, {kTagVerb, {kFeatPLU}}});
  FeatureBits want;
  FeatureBits_Clear(&want);
  EXPECT_EQ(CandidateBlock_FindByTag(&b, kTagN, &want), 0);
  EXPECT_EQ(CandidateBlock_FindByTag(&b, kTagVerb, &want), 2);
  EXPECT_EQ(CandidateBlock_FindByTag(&b, kTagAdverb, &want), -1);
  ASSERT_EQ(FeatureBits_DecodeName(64, -1, &want), 1);  // "PLU"
  EXPECT_EQ(CandidateBlock_FindByTag(&b, 0, &want), 1);
  ASSERT_EQ(FeatureBits_DecodeName(70, -1, &want), 1);  // and "PN"
  EXPECT_EQ(CandidateBlock_FindByTag(&b, kTagVerb, &want), -1);
  EXPECT_EQ(CandidateBlock_FindByTag(&b, kTagN, &want), 1);

  EXPECT_EQ(CandidateBlock_HasSelected(&b), 0);
  // A flag of -1 counts as well, since the test is for any flag other than 0. With the count at 0
  // the flagged slot lies outside the block and is not looked at.
  b.candidates[2].selected = -1;
  EXPECT_EQ(CandidateBlock_HasSelected(&b), 1);
  b.count = 0;
  EXPECT_EQ(CandidateBlock_HasSelected(&b), 0);

  // The comparison is case-sensitive, and an empty ending is answered with 0, unlike the usual
  // reading that every string ends with the empty one.
  EXPECT_EQ(Str_EndsWith("walked", "ed"), 1);
  EXPECT_EQ(Str_EndsWith("walked", "ED"), 0);
  EXPECT_EQ(Str_EndsWith("ed", "walked"), 0);
  EXPECT_EQ(Str_EndsWith("", ""), 0);
  EXPECT_EQ(Str_EndsWith("ed", "ed"), 1);
}

// The search begins next to the given word and never includes it: "lake" is not found from word 7,
// which is "lake" itself. Case is ignored, and a leading "~" asks for a word that ends in the
// pattern, so "~FISH" finds "Goldfish".
TEST(ContextRules, LookAtNeighbouringWordsAndPhrases) {
  auto state = StatePtr(NewTagger_Create());
  const char* words[] = {"I", "caught", "a", "Big", "Goldfish", "in", "the", "lake"};
  for (int i = 0; i < 8; ++i) std::strcpy(state->words[i].text, words[i]);
  state->wordCount = 8;
  struct Case {
    bool phrase;
    int index, count;
    const char* pattern;
    int step;
    int answer;
  } cases[] = {
      {false, 2, 3, "~FISH", 1, 1},     {false, 2, 1, "~fish", 1, 0},  // two words away
      {false, 5, 3, "goldfish", -1, 1}, {false, 5, 1, "goldfish", -1, 1},
      {false, 7, 5, "lake", 1, 0},      {false, 0, 9, "~i", -1, 0},  // nothing before the first word
      {false, 1, 2, "~xgoldfish", 1, 0},                                // pattern longer than the word
      {true, 0, 3, "a big goldfish", 1, 1},  {true, 0, 1, "a big goldfish", 1, 0},
      {true, 7, 3, "in the", -1, 1},         {true, 0, 8, "the lake shore", 1, 0},  // runs past the end
      {true, 0, 8, "a goldfish", 1, 0},
  };
  // For a phrase the count limits where it may start, not where it ends. From word 0 with count 3
  // the starts are 1, 2 and 3, and "a big goldfish" begins at 2 and runs to 4. With step -1 the
  // starts go backwards, 6, 5, 4, but the phrase is still read forwards, so "in the" is found at
  // 5.
  for (const Case& c : cases) {
    const int got = c.phrase ? Rules_ContextHasPhrase(state.get(), c.index, c.count, c.pattern, c.step)
                             : Rules_ContextHasWord(state.get(), c.index, c.count, c.pattern, c.step);
    EXPECT_EQ(got, c.answer) << c.pattern << " from " << c.index;
  }
}

// ---- Chosen candidate --------------------------------------------------------------

TEST(ChosenCandidate, FollowsTheFlagsAndReportsCompoundTags) {
  // The flags are tried in order of strength: a candidate marked 1, then the first that is not -1,
  // then simply the first. There is always an answer as long as the block has a candidate.
  struct Case {
    const char* name;
    std::vector<int16_t> flags;
    int chosen;
  } cases[] = {
      {"one candidate even when ruled out", {-1}, 0},
      {"the one chosen", {0, -1, 1}, 2},
      {"the first not ruled out", {-1, 0, 0}, 1},
      {"all ruled out: the first", {-1, -1, -1}, 0},
      {"nothing flagged", {0, 0}, 0},
  };
  for (const Case& c : cases) {
    CandidateBlock b;
    std::memset(&b, 0, sizeof b);
    // Every field is derived from the index, for example tag i + 1 and cost 100 + i. Each output
    // can then be traced to one candidate, and a mix of fields from two candidates would show.
    for (size_t i = 0; i < c.flags.size(); ++i) {
      b.candidates[i].selected = c.flags[i];
      b.candidates[i].tag = static_cast<int16_t>(i + 1);
      b.candidates[i].cost = static_cast<int32_t>(100 + i);
      b.candidates[i].marks[0] = static_cast<char>('a' + i);
      b.candidates[i].phones[0] = static_cast<uint8_t>(10 + i);
      b.candidates[i].letterMarks[0] = '1';
    }
    b.count = static_cast<int16_t>(c.flags.size());
    FeatureBits f;
    char marks[kWordKeyBytes], letters[kWordKeyBytes];
    uint8_t phones[kPhoneStringBytes];
    EXPECT_EQ(CandidateBlock_GetSelected(&b, &f, marks, phones, letters), c.chosen + 1) << c.name;
    EXPECT_EQ(marks[0], 'a' + c.chosen) << c.name;
    EXPECT_EQ(phones[0], 10 + c.chosen) << c.name;
    int32_t cost = 0;
    EXPECT_EQ(CandidateBlock_GetSelectedMarks(&b, &cost, marks), c.chosen + 1) << c.name;
    EXPECT_EQ(cost, 100 + c.chosen) << c.name;
  }
  CandidateBlock b;
  std::memset(&b, 0, sizeof b);
  FeatureBits f;
  // The outputs are filled with junk beforehand, so the checks prove that an empty block really
  // clears them and does not just leave them alone. The null arguments show that outputs nobody
  // wants can be left out.
  std::memset(&f, 0xFF, sizeof f);
  char marks[kWordKeyBytes] = "zz";
  EXPECT_EQ(CandidateBlock_GetSelected(&b, &f, marks, nullptr, nullptr), 0);  // no candidates: the cleared slot
  EXPECT_EQ(marks[0], '\0');
  EXPECT_EQ(FeatureBits_Field(&f, 22), 0u);
  b.count = 1;
  b.candidates[0].tag = kTagCompound;
  b.candidates[0].compoundTag = kTagVerb;
  EXPECT_EQ(CandidateBlock_GetSelected(&b, nullptr, nullptr, nullptr, nullptr), kTagVerb);
  EXPECT_EQ(CandidateBlock_GetSelected(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// The tag of the pronunciation found is reported separately from the answer. An exact tag match
// comes first, whatever its position; otherwise the first pronunciation serves if it is untagged
// or the caller asks for kTagUK. Without a destination just the exact match counts.
TEST(PronForTag, TakesTheTaggedOrTheUntaggedFirstPronunciation) {
  DictEntry e;
  std::memset(&e, 0, sizeof e);
  e.pronCount = 3;
  e.prons[0][0] = 1;
  e.prons[1][0] = 2;
  e.prons[2][0] = 3;
  struct Case {
    uint8_t tags[3];
    int32_t tag;
    bool destination;
    int32_t answer;
    int32_t first, tagOut;
  } cases[] = {
      {{0, 11, 6}, 0, true, 0, 1, 0},     {{6, 11, 0}, 0, true, -1, 0, 0},   // tag 0: only an untagged first
      {{0, 11, 6}, 6, true, 0, 3, 6},     {{0, 11, 6}, 1, true, 0, 1, 0},    // no such tag: the untagged first
      {{6, 11, 6}, 1, true, -1, 0, 0},    {{6, 11, 6}, kTagUK, true, 0, 1, 6},  // UK takes the first anyway
      {{6, 11, 6}, 11, false, 0, 0, 11},  {{0, 11, 6}, 1, false, -1, 0, 0},  // no fallback without destination
      {{6, 134, 6}, 134, true, 0, 2, 134},  // tag bytes are compared as stored
  };
  for (const Case& c : cases) {
    std::memcpy(e.pronTags, c.tags, 3);
    uint8_t out[kPhoneStringBytes];
    // The 0x55 filling and the -5 are values no row expects. On the -1 rows the first byte must be
    // 0, so a failed lookup has to empty the destination and set the tag to 0. In the last row 134
    // finds only the stored byte 134, although its low seven bits are 6.
    std::memset(out, 0x55, sizeof out);
    int32_t tagOut = -5;
    EXPECT_EQ(DictEntry_PronForTag(c.destination ? out : nullptr, &e, c.tag, &tagOut), c.answer) << c.tag;
    EXPECT_EQ(tagOut, c.tagOut) << c.tag;
    if (c.destination) {
      EXPECT_EQ(out[0], c.first) << c.tag;
    }
  }
  e.pronCount = 0;
  int32_t tagOut = 3;
  EXPECT_EQ(DictEntry_PronForTag(nullptr, &e, 0, &tagOut), -1);
  EXPECT_EQ(tagOut, 0);
}

// ---- Feature bits ------------------------------------------------------------------

TEST(FeatureDecoding, TokenTableIsSortedAndNamesDecodeIntoTheirFields) {
  // Strictly ascending order also rules out duplicate names, so every name finds its own index.
  // The other tests use these indexes as plain numbers (64, 70, 73), and a new name in the table
  // would shift those after it.
  for (int32_t i = 1; i < kFeatureTokenCount; ++i)
    EXPECT_LT(std::strcmp(FeatureTokenTable[i - 1].name, FeatureTokenTable[i].name), 0) << FeatureTokenTable[i].name;
  for (int32_t i = 0; i < kFeatureTokenCount; ++i) EXPECT_EQ(FeatureToken_Find(FeatureTokenTable[i].name), i);
  EXPECT_EQ(FeatureToken_Find(""), -1);
  EXPECT_EQ(FeatureToken_Find("NN4"), -1);
  EXPECT_EQ(FeatureToken_Find("nn1"), -1);

  FeatureBits b;
  FeatureBits_Clear(&b);
  ASSERT_EQ(FeatureBits_DecodeName(51, -1, &b), 1);  // "NN1_PLU"
  EXPECT_EQ(FeatureBits_Field(&b, 22), 1u << 3);
  EXPECT_EQ(FeatureBits_Field(&b, 8), 1u << 1);
  // Decoding "NN1_PLU" may touch just the two fields its parts belong to, so every other field has
  // to be empty.
  for (int32_t f = 1; f <= kFeatureFieldCount; ++f)
    if (f != 22 && f != 8) {
      EXPECT_EQ(FeatureBits_Field(&b, f), 0u) << f;
    }

  FeatureBits_Clear(&b);
  EXPECT_EQ(FeatureBits_DecodeName(kFeatureIndexLimit, -1, &b), 1);  // decodes nothing
  EXPECT_EQ(FeatureBits_DecodeName(kFeatureIndexLimit + 1, -1, &b), -1);
  EXPECT_EQ(FeatureBits_DecodeName(-1, -1, &b), -1);
  // Compares the bits with a cleared set: neither the accepted index at the limit nor the two
  // refused ones may have changed anything.
  FeatureBits zero;
  FeatureBits_Clear(&zero);
  EXPECT_EQ(std::memcmp(&b, &zero, sizeof b), 0);

  // Gender is replaced by each call's genders; the number class by the last.
  ASSERT_EQ(FeatureBits_DecodeName(47, -1, &b), 1);  // "M_PN"
  // The second call replaces the gender of the first, which leaves bit 1 alone. To get both
  // genders the two names have to go into one call, giving 1 + 2 = 3 in field 7.
  ASSERT_EQ(FeatureBits_DecodeName(14, -1, &b), 1);  // "F_PN"
  EXPECT_EQ(FeatureBits_Field(&b, 7), 1u << 1);
  ASSERT_EQ(FeatureBits_DecodeName(47, 14, &b), 1);
  EXPECT_EQ(FeatureBits_Field(&b, 7), (1u << 0) | (1u << 1));
  ASSERT_EQ(FeatureBits_DecodeName(0, -1, &b), 1);  // no gender: left as it was
  EXPECT_EQ(FeatureBits_Field(&b, 7), (1u << 0) | (1u << 1));
  // "FULL" and "ORD" go into different fields. "CARD" replaces the number class in field 22, so
  // just bit 0 is left there, while the FULL bit in field 15 survives the second call.
  ASSERT_EQ(FeatureBits_DecodeName(36, -1, &b), 1);  // "FULL_ORD"
  ASSERT_EQ(FeatureBits_DecodeName(5, -1, &b), 1);   // "CARD"
  EXPECT_EQ(FeatureBits_Field(&b, 15), 1u << 1);
  EXPECT_EQ(FeatureBits_Field(&b, 22), 1u << 0);
  EXPECT_EQ(FeatureBits_Has(&b, kFeatFULL), 1);
  EXPECT_EQ(FeatureBits_Has(&b, kFeatPN), 1);
  EXPECT_EQ(FeatureBits_Has(&b, kFeatPLU), 0);
}

// ---- Run ---------------------------------------------------------------------------

TEST_F(TaggerTest, RunOfNoWordsStillRunsTheLaterSteps) {
  // An empty sentence is not an error: the run answers 1, as it does with words.
  SetWords({});
  EXPECT_EQ(NewTagger_Run(&S()), 1);
  EXPECT_EQ(NewTagger_IsLinked(), 1);
}

// The middle word exceeds the node limit. "dog" comes after it and gets no candidates and tag 0,
// although it is a known word. Pronouncing is a separate pass over all words, which is why "dog"
// still ends up with phones and the run answers 1.
TEST_F(TaggerTest, LatticeFailureStopsTheWordLoopButEveryWordIsPronounced) {
  SetWords({"cat", "b.b.b.b.b.b.b.b", "dog"});
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  EXPECT_EQ(S().blocks[0].count, 1);
  EXPECT_EQ(S().blocks[1].count, 0);
  EXPECT_EQ(S().blocks[2].count, 0);
  EXPECT_EQ(S().words[0].tag, kTagN);
  EXPECT_EQ(Names(S().words[0].phones), "K A1 T");
  EXPECT_EQ(S().words[2].tag, 0);
  EXPECT_NE(Names(S().words[2].phones), "");  // by the builder's own fallbacks
}

// A word that brings its own phones does not stop the word loop, so "dog" behind it is analysed as
// usual. Its candidate has an empty phone string, and the phones already in the word slot must
// come through the run unchanged.
TEST_F(TaggerTest, GivenPhoneWordGetsItsOwnUnknownCandidateAndKeepsItsPhones) {
  SetWords({"cats", "zzq", "dog"});
  S().words[1].tokenClass = kTokenUserDictOrPhoneme;
  S().words[1].phones[0] = 22;
  S().words[1].phones[1] = 1;
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  EXPECT_EQ(S().blocks[0].count, 2);
  ASSERT_EQ(S().blocks[1].count, 1);
  EXPECT_EQ(S().blocks[1].candidates[0].tag, kTagUK);
  EXPECT_EQ(S().blocks[1].candidates[0].phones[0], 0);
  EXPECT_EQ(S().words[1].phones[0], 22);
  EXPECT_EQ(S().words[1].phones[1], 1);
  EXPECT_EQ(S().blocks[2].count, 1);
}

// The marks show five letters of "x-ray" as one stem, then the suffix "'s" beginning with "x".
// Calling rfind with position 0 tests for a prefix, and the space at the end of the pattern
// requires at least one more phone after those of the stem.
TEST_F(TaggerTest, PossessiveOfAHyphenWordReadsTheWholeStem) {
  SetWords({"x-ray's"});
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  ASSERT_EQ(S().blocks[0].count, 1);
  EXPECT_STREQ(S().blocks[0].candidates[0].marks, "s0000x0");
  EXPECT_EQ(Names(S().words[0].phones).rfind("EH1 K S R EY2 ", 0), 0u) << Names(S().words[0].phones);
}

// The second sentence is shorter than the first, so blocks 1 and 2 have no word any more and must
// be empty all the same. Looking at the tags behind the count shows that the candidates themselves
// were cleared and not only the counts.
TEST_F(TaggerTest, RunClearsTheLastSentencesCandidates) {
  SetWords({"cats", "dog", "walked"});
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  SetWords({"dog"});
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  EXPECT_EQ(S().blocks[0].count, 1);
  EXPECT_EQ(S().blocks[0].candidates[1].tag, 0);  // the old second candidate of "cats"
  EXPECT_EQ(S().blocks[1].count, 0);
  EXPECT_EQ(S().blocks[2].count, 0);
  EXPECT_EQ(S().blocks[2].candidates[0].tag, 0);
}

// A new state is only zeroed (its nodes are cleared as the lattice reaches
// them): a sentence gives byte for byte the same words, candidates and last
// lattice in a new state as in one whose nodes and blocks earlier sentences
// filled.
TEST_F(TaggerTest, NewStateRunsASentenceAsAUsedStateDoes) {
  // Compares raw memory, including padding and the bytes behind string ends, so anything left over
  // from earlier sentences shows up. Nodes are taken only up to nodeCount, because those beyond it
  // may still hold an older lattice.
  const std::vector<std::string> sentence = {"cats", "x-ray's", "b.b", "walked", "dog"};
  const auto outcome = [&] {
    std::string bytes(reinterpret_cast<const char*>(S().words), sentence.size() * sizeof(TaggerWord));
    bytes.append(reinterpret_cast<const char*>(S().blocks), sentence.size() * sizeof(CandidateBlock));
    bytes.append(reinterpret_cast<const char*>(S().nodes), static_cast<size_t>(S().nodeCount) * sizeof(MorphNode));
    return bytes;
  };
  // The reference has to be taken before any other sentence has run in this state, as only then
  // are its nodes and blocks still as they were created.
  SetWords(sentence);
  ASSERT_EQ(NewTagger_Run(&S()), 1);
  const std::string fresh = outcome();
  // The first of the earlier sentences has more words than the tested one and, with five "b" of
  // forty analyses, fills many nodes; the second has a single short word.
  for (const auto& earlier : std::vector<std::vector<std::string>>{
           {"b.b.b.b.b", "walked", "cats", "jkjkjkjkjkjkjkjkjk", "dog", "x-ray's", "b"}, {"dog"}}) {
    SetWords(earlier);
    ASSERT_EQ(NewTagger_Run(&S()), 1);
    SetWords(sentence);
    ASSERT_EQ(NewTagger_Run(&S()), 1);
    EXPECT_EQ(outcome(), fresh) << earlier.size();
  }
}

// Random words of 1-29 bytes from the letters and symbols the lattice
// reacts to: every build ends within the node limit and every candidate's
// strings stay within their fields.
TEST_F(TaggerTest, RandomWordsKeepTheLatticeAndCandidatesInBounds) {
  // The seed is fixed, so a failing word comes up again on the next run, and SCOPED_TRACE prints
  // it. Lengths go up to 29, the longest the lattice accepts.
  std::mt19937 random(20261231);
  const std::string alphabet = "abcdeinorstwy-'.,?!;\x85\x96\xE9";
  for (int round = 0; round < 400; ++round) {
    const int length = 1 + static_cast<int>(random() % 29);
    std::string word;
    for (int i = 0; i < length; ++i) word += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(word);
    const CandidateBlock& b = Analyse(word);
    ASSERT_GE(S().nodeCount, 1);
    ASSERT_LE(S().nodeCount, kLatticeNodeCount);
    // Walks every path of every node. An index at or above nodeCount would point to a node that is
    // not part of this lattice, and following it would read old data.
    for (int32_t n = 0; n < S().nodeCount; ++n)
      for (int32_t p = 0; p < MorphNode_PathCount(&S().nodes[n]); ++p) {
        ASSERT_LE(MorphNode_PathLength(&S().nodes[n], p), kMaxPathNodes);
        for (int32_t i = 0; i < MorphNode_PathLength(&S().nodes[n], p); ++i)
          ASSERT_LT(S().nodes[n].paths[p][i], S().nodeCount);
      }
    // Even a word of nothing but symbols has at least one candidate, the unknown-word one. A
    // string length below the field size proves that the terminator lies inside the field.
    ASSERT_GE(b.count, 1);
    ASSERT_LE(b.count, kMaxWordCandidates);
    for (int32_t i = 0; i < b.count; ++i) {
      const WordCandidate& c = b.candidates[i];
      EXPECT_LT(strnlen(c.marks, sizeof c.marks), sizeof c.marks);
      EXPECT_LT(strnlen(reinterpret_cast<const char*>(c.phones), sizeof c.phones), sizeof c.phones);
      EXPECT_LE(c.tag, kTagLast);
    }
  }
}

}  // namespace
