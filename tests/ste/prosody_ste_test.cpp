// Scottish syllables, phrase breaks, boundary marks, durations and F0 on
// sentences built from phone names, with trees written by the database tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/decision_tree.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "backend/prosodic_structure.h"
#include "backend/syllables.h"
#include "kxdb/tree_writer.h"
#include "support/container_fixture.h"
#include "lang_build.h"
#include "backend/analysis_text.h"
#include "variant_ste/analysis_text_ste.h"
#include "variant_ste/prosody_ste.h"
#include "variant_ste/syllables_ste.h"

namespace fs = std::filesystem;

namespace {

uint8_t Code(const std::string& name) {
  for (int32_t c = 1; c < kPhoneCount; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// A sentence of words written as phone names; "#" after a phone gives it a
// primary mark, "^" a secondary one.
struct Sentence {
  std::unique_ptr<SentenceRecord> record = std::make_unique<SentenceRecord>();
  struct Values {
    WordValueArrays arrays;
  };
  std::unique_ptr<Values> values = std::make_unique<Values>();
  std::unique_ptr<NormTokenTable> tokens = std::make_unique<NormTokenTable>();
  NormContext context{};
  SpanCarry span{};

  explicit Sentence(const std::vector<std::string>& words, const std::vector<int32_t>& breakCodes = {}) {
    for (auto& array : values->arrays)
      for (int32_t& v : array) v = -1;
    Sentence_LinkValueArrays(record.get(), values->arrays);
    context.tokens = tokens.get();
    tokens->count = static_cast<int32_t>(words.size());
    record->wordCount = static_cast<int16_t>(words.size());
    for (size_t w = 0; w < words.size(); ++w) {
      SentenceWord& word = record->words[w];
      std::istringstream in(words[w]);
      std::string name;
      while (in >> name) {
        if (name == "#" || name == "^") {
          if (word.phoneCount > 0)
            word.stressMarks[word.phoneCount - 1] = name == "#" ? kStressPrimary : kStressSecondary;
          continue;
        }
        word.stressMarks[word.phoneCount] = kStressNone;
        word.phones[word.phoneCount++] = Code(name);
      }
      word.breakCode = static_cast<int16_t>(w < breakCodes.size() ? breakCodes[w] : kBreakCodeNone);
      word.tokenPhones = tokens->tokens[w].phones;
      std::memcpy(tokens->tokens[w].phones, word.phones, word.phoneCount);
      tokens->tokens[w].pauseTime = kNormPauseNone;
    }
  }
  SentenceWord& Word(int32_t w) { return record->words[w]; }
  std::string Marks() const {
    std::string out;
    for (int32_t w = 0; w < record->wordCount; ++w) out += record->words[w].boundaryCode;
    return out;
  }
  int32_t Build() { return Prosody_BuildStructure(&context, &span, record.get()); }
};

int16_t Id(const std::string& name) { return PhoneIdentity[Code(name)]; }

// Syllables of word w as phone-name groups, e.g. "EH0 K S | T R AX0".
std::string SyllableText(const SentenceRecord& s, int32_t w) {
  const SentenceWord& word = s.words[w];
  std::string out;
  for (int32_t k = 0; k < word.syllableCount; ++k) {
    const SyllableRecord& y = word.syllables[k];
    if (k > 0) out += " |";
    for (int32_t i = 0; i < y.phoneCount; ++i) out += std::string(" ") + PhoneTable[y.phones[i]];
  }
  return out.empty() ? out : out.substr(1);
}

std::string Roles(const SentenceWord& word) {
  std::string out;
  for (int32_t i = 0; i < word.phoneCount; ++i) out += static_cast<char>('0' + word.roles[i]);
  return out;
}

// ---- Syllables ------------------------------------------------------------------------

TEST(SyllablesSte, MaximalOnsetOverTheListedOnsets) {
  struct Case {
    const char* phones;
    const char* syllables;
    const char* roles;
    std::vector<int> shapes;
    std::vector<int> positions;
  };
  const Case cases[] = {
      // The onset of AX0 grows R, T R, then stops: "S T R" is not listed.
      {"EH0 K S T R AX0", "EH0 K S | T R AX0", "233112", {2, 1}, {1, 3}},
      // The first syllable starts at the first phone whatever its onset.
      {"S T R II1 T", "S T R II1 T", "11123", {3}, {1}},
      // NG never opens a syllable on its own.
      {"S IH1 NG AX0 R", "S IH1 NG | AX0 R", "12323", {3, 2}, {1, 3}},
      // Two vowels in a row: the second has no onset.
      {"A0 II0", "A0 | II0", "22", {0, 0}, {1, 3}},
      {"B A0 II0 T", "B A0 | II0 T", "1223", {1, 2}, {1, 3}},
      // No vowel: one syllable of onset phones.
      {"S T", "S T", "11", {3}, {1}},
      {"S", "S", "1", {4}, {1}},
      // A listed pair stays together; a middle syllable gets position 2.
      {"A0 B L A0 T A0", "A0 | B L A0 | T A0", "211212", {0, 1, 1}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    Sentence s({c.phones});
    ASSERT_EQ(Prosody_BuildSyllables(s.record.get()), 1);
    EXPECT_EQ(SyllableText(*s.record, 0), c.syllables);
    EXPECT_EQ(Roles(s.Word(0)), c.roles);
    std::vector<int> shapes, positions;
    for (int32_t k = 0; k < s.Word(0).syllableCount; ++k) {
      shapes.push_back(s.Word(0).syllables[k].shape);
      positions.push_back(s.Word(0).syllables[k].position);
      EXPECT_EQ(s.Word(0).syllables[k].startIndex, s.Word(0).syllables[k].phones - s.Word(0).phones);
    }
    EXPECT_EQ(shapes, c.shapes);
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(s.record->syllableTotal, s.Word(0).syllableCount);
  }
}

TEST(SyllablesSte, StressMarksCutStretchesAndWordsFollowEachOther) {
  // The mark on AA1 ends a stretch, so T opens the next syllable.
  Sentence s({"W AA1 # T ER0", "S"});
  ASSERT_EQ(Prosody_BuildSyllables(s.record.get()), 1);
  EXPECT_EQ(SyllableText(*s.record, 0), "W AA1 | T ER0");
  EXPECT_EQ(s.Word(0).syllables[0].stressLevel, 1);
  EXPECT_EQ(s.Word(0).syllables[1].startIndex, 2);
  EXPECT_EQ(s.Word(1).syllables, s.record->syllables + 2);
  EXPECT_EQ(s.record->syllableTotal, 3);

  Sentence empty({});
  EXPECT_EQ(Prosody_BuildSyllables(empty.record.get()), 1);
  EXPECT_EQ(empty.record->syllableTotal, 0);
}

TEST(SyllablesSte, OnsetSearchEdges) {
  OnsetSearchResult r;
  const uint8_t none[1] = {0};
  EXPECT_EQ(Syllabify_AssignOnsets(&r, none, none, 0, 0), 1);
  EXPECT_EQ(r.syllables, 0);
  // Identities of S T R: the pair T R is listed, the triple never is.
  const uint8_t str[3] = {PhoneIdentity[Code("S")], PhoneIdentity[Code("T")], PhoneIdentity[Code("R")]};
  EXPECT_EQ(OnsetList_Contains(str, 2, 3), 1);
  EXPECT_EQ(OnsetList_Contains(str, 1, 2), 1);
  EXPECT_EQ(OnsetList_Contains(str, 1, 3), 0);
  EXPECT_EQ(OnsetList_Contains(str, 0, 1), 0);
  const uint8_t ng[1] = {PhoneIdentity[Code("NG")]};
  EXPECT_EQ(OnsetList_Contains(ng, 1, 1), 0);
  std::vector<uint8_t> many(kOnsetMaxPhones, PhoneIdentity[Code("A0")]);
  std::vector<uint8_t> stress(kOnsetMaxPhones, 0);
  EXPECT_EQ(Syllabify_AssignOnsetsBounded(&r, many.data(), stress.data(), 0, kOnsetMaxPhones), 0);
  EXPECT_EQ(r.syllables, 0);
  // 65 vowels at most are nuclei.
  EXPECT_EQ(Syllabify_AssignOnsets(&r, many.data(), stress.data(), 0, kOnsetMaxPhones - 1), 1);
  EXPECT_EQ(r.syllables, 65);
}

// ---- Trees written to a temporary folder ------------------------------------------------

class SteTreeFolder : public ContainerFixture {
 protected:
  SteTreeFolder() : ContainerFixture("kx_ste_trees_") {}

  // Adds (or replaces) one tree given in the tree writer's text form and
  // packs the container again.
  void Write(const std::string& relative, const std::string& text) {
    std::vector<kxdb::TreeDesc> trees;
    bool isSet = false;
    std::string error;
    ASSERT_TRUE(kxdb::ParseTreeText(text, &trees, &isSet, &error)) << error;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(kxdb::SerialiseTree(trees[0], kxdb::TreeForm::kNarrow, &bytes, &error)) << error;
    const std::string name = "trees/" + relative;
    std::erase_if(entries_, [&](const kxdb::ContainerEntry& e) { return e.name == name; });
    entries_.push_back({name, bytes});
    PackAndLoad(entries_);
  }
  void Clear() { entries_.clear(); }
  // Every speaker tree, the duration trees all `duration`.
  void WriteSpeaker(const std::string& duration, const std::string& skip = "") {
    for (const char* name : {"nbt", "bt", "sbt", "qbt"}) Write(std::string("pitch/") + name + ".tree3", "leaf 0 2\n");
    for (const char* name : {"nbf", "bf", "sbf", "qbf"})
      Write(std::string("pitch/") + name + ".tree3", "width 12\nleaf 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
    for (const char* name : {"vshort", "vlong", "vdi", "vsch", "cstop", "cfri", "caff", "cnas", "capp"})
      if (skip != name) Write(std::string("duration/") + name + ".tree3", duration);
  }
  std::string Folder() const { return folder_ + "trees/"; }
  std::unique_ptr<DecisionTree> LoadBreakTree(const std::string& text) {
    Write("break.tree3", text);
    auto tree = std::make_unique<DecisionTree>();
    std::string name = Folder() + "break.tree2";
    EXPECT_EQ(DecisionTree_Load(tree.get(), name.data(), kBreakTreeFeatureCount), 1);
    return tree;
  }
  std::vector<kxdb::ContainerEntry> entries_;
};

// A tree whose value is feature `f` for values 0-63 (a binary search).
std::string FeatureEcho(int f) {
  std::ostringstream out;
  // Node k splits [lo, hi]; nodes in breadth order.
  struct Range {
    int lo, hi;
  };
  std::vector<Range> nodes{{0, 63}};
  std::vector<std::string> lines;
  std::vector<int> leaves;
  for (size_t k = 0; k < nodes.size(); ++k) {
    const Range r = nodes[k];
    const int mid = (r.lo + r.hi) / 2;
    std::string yes, no;
    auto child = [&](int lo, int hi) {
      if (lo == hi) {
        leaves.push_back(lo);
        return "L" + std::to_string(leaves.size() - 1);
      }
      nodes.push_back({lo, hi});
      return "N" + std::to_string(nodes.size() - 1);
    };
    yes = child(r.lo, mid);
    no = child(mid + 1, r.hi);
    lines.push_back("node " + std::to_string(k) + " f" + std::to_string(f) + " <= " + std::to_string(mid) + " yes " +
                    yes + " no " + no);
  }
  for (const std::string& l : lines) out << l << "\n";
  for (size_t l = 0; l < leaves.size(); ++l) out << "leaf " << l << " " << leaves[l] << "\n";
  return out.str();
}

TEST_F(SteTreeFolder, LoaderKeepsNoTreeWhenOneIsMissing) {
  WriteSpeaker("leaf 0 100\n", "vsch");
  ProsodyTreeSet set{};
  EXPECT_EQ(load_pitch_duration_trees(Folder().c_str(), &set), -1);
  // Under the leak checker: nothing is left to free.
  EXPECT_EQ(set.trees, nullptr);
  EXPECT_EQ(set.count, 0);
  EXPECT_EQ(ProsodyTrees_Duration(&set, 0), nullptr);

  Write("duration/vsch.tree3", "leaf 0 100\n");
  ASSERT_EQ(load_pitch_duration_trees(Folder().c_str(), &set), 1);
  for (int32_t c = 0; c < kDurationTreeCount; ++c) EXPECT_NE(ProsodyTrees_Duration(&set, c), nullptr) << c;
  EXPECT_EQ(ProsodyTreeSet_Free(&set), 1);
  EXPECT_EQ(set.trees, nullptr);
}

TEST_F(SteTreeFolder, DurationFeaturesAtWordEdges) {
  // Three words: "K A1 T ," then "S" then "D OO1 G ." ; a comma break after
  // the first word, no break after the second.
  struct Case {
    const char* what;
    int feature;
    int32_t word;
    std::vector<int16_t> values;  // per phone of the word
  };
  const Case cases[] = {
      {"left context: 44 after a comma, 45 after no break", kDurFeaturePreviousPhone, 1, {44}},
      {"left context: 44 at the sentence start", kDurFeaturePreviousPhone, 0, {44, Id("K"), Id("A1")}},
      {"left context of a word after no break", kDurFeaturePreviousPhone, 2, {45, Id("D"), Id("OO1")}},
      {"right context: 44 before a comma", kDurFeatureNextPhone, 0, {Id("A1"), Id("T"), 44}},
      {"right context: 45 before no break", kDurFeatureNextPhone, 1, {45}},
      {"right context: 44 at the sentence end", kDurFeatureNextPhone, 2, {Id("OO1"), Id("G"), 44}},
      {"pause position after a comma and before no break", kDurFeaturePhrasePosition, 1, {1}},
      {"pause position at the sentence end", kDurFeaturePhrasePosition, 2, {3, 3, 3}},
      {"pause position at the start", kDurFeaturePhrasePosition, 0, {1, 1, 1}},
      {"role", kDurFeatureRole, 2, {1, 2, 3}},
      {"stress", kDurFeatureStress, 2, {0, 1, 0}},
      {"identity", kDurFeaturePhone, 2, {Id("D"), Id("OO1"), Id("G")}},
      {"syllable count", kDurFeatureSyllableCount, 0, {1, 1, 1}},
      {"shape", kDurFeatureShape, 1, {4}},
      {"position", kDurFeatureSyllablePosition, 2, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    WriteSpeaker(FeatureEcho(c.feature));
    ProsodyTreeSet set{};
    ASSERT_EQ(load_pitch_duration_trees(Folder().c_str(), &set), 1);
    Sentence s({"K A1 T", "S", "D OO1 G"}, {kBreakCodeComma, kBreakCodeNone, kBreakCodeFullStop});
    ASSERT_EQ(s.Build(), 1);
    ASSERT_EQ(s.Marks(), "[]Z");
    ASSERT_EQ(Prosody_PredictDurations(&set, s.record.get()), 1);
    const SentenceWord& w = s.Word(c.word);
    EXPECT_EQ(std::vector<int16_t>(w.durations, w.durations + w.phoneCount), c.values);
    ProsodyTreeSet_Free(&set);
  }
}

TEST_F(SteTreeFolder, EveryCodeHasADurationTree) {
  for (int32_t code = 0; code < kPhoneCodeTableSize && code < 100; ++code)
    EXPECT_LT(PhoneDurationClass[code], kDurationTreeCount) << code;
  // The boundary codes use the short-vowel tree.
  EXPECT_EQ(PhoneDurationClass[90], 0);
  EXPECT_EQ(PhoneDurationClass[99], 0);
}

// ---- Phrase breaks --------------------------------------------------------------------------

std::vector<std::string> Words(int n, const std::string& word) { return std::vector<std::string>(n, word); }

TEST_F(SteTreeFolder, BreakTreeIsAskedFromTheLastWordBack) {
  // Always 600: every step of a 40-word phrase asks, 39 breaks.
  {
    auto tree = LoadBreakTree("leaf 0 600\n");
    Sentence s(Words(40, "B A1"), std::vector<int32_t>(40, kBreakCodeNone));
    s.record->breakTree = tree.get();
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), std::string(39, '\\') + "Z");
    EXPECT_EQ(s.record->phraseCount, 1);
    DecisionTree_Free(tree.get());
  }
  // 600 once four words have passed since the last break: the count restarts.
  {
    auto tree = LoadBreakTree("node 0 f6 <= 3 yes L0 no L1\nleaf 0 0\nleaf 1 600\n");
    Sentence s(Words(40, "B A1"));
    s.record->breakTree = tree.get();
    ASSERT_EQ(s.Build(), 1);
    std::string expected(39, ']');
    for (int j = 36; j >= 1; j -= 4) expected[static_cast<size_t>(j - 1)] = '\\';
    EXPECT_EQ(s.Marks(), expected + "Z");
    DecisionTree_Free(tree.get());
  }
  // 500 is no break.
  {
    auto tree = LoadBreakTree("leaf 0 500\n");
    Sentence s(Words(3, "B A1"));
    s.record->breakTree = tree.get();
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), "]]Z");
    DecisionTree_Free(tree.get());
  }
}

TEST_F(SteTreeFolder, BreakFeaturesInOrder) {
  // Phrase of 5 words of 1, 2, 1, 1, 3 syllables (S = 8); each case asks for
  // 600 when feature f equals v and names the word that gets the break.
  struct Case {
    int feature, value, marked;
  };
  const Case cases[] = {
      {0, 2, 1},   // j
      {1, 1, 3},   // k
      {3, 4, 2},   // S - total: after word 4 (3) and 3 (1)
      {4, 5, 1},   // total
      {5, 8, 3},   // S: the first step breaks (and the rest again)
      {8, 7, 0},   // second token byte of word j
      {9, 9, 2},   // first token byte of word j-1
      {10, 9, 1},  // first token byte of word j
      {11, 1, 2},  // the vowel flag of word j's first phone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    const std::string text = "node 0 f" + std::to_string(c.feature) + " <= " + std::to_string(c.value - 1) +
                             " yes L0 no N1\nnode 1 f" + std::to_string(c.feature) + " <= " +
                             std::to_string(c.value) + " yes L1 no L2\nleaf 0 0\nleaf 1 600\nleaf 2 0\n";
    auto tree = LoadBreakTree(text);
    Sentence s({"B A1", "B A1 B A1", "B A1", "A1 B", "B A1 B A1 B A1"});
    s.Word(1).wordMarkA = 7;  // j = 1
    s.Word(2).wordMarkB = 9;  // j - 1 for j = 3, j for j = 2
    s.record->breakTree = tree.get();
    ASSERT_EQ(s.Build(), 1);
    std::string expected = "]]]]Z";
    if (c.feature == 5) expected = "\\\\\\\\Z";
    else expected[static_cast<size_t>(c.marked)] = '\\';
    EXPECT_EQ(s.Marks(), expected);
    DecisionTree_Free(tree.get());
  }
}

TEST(PhraseBreaksSte, MarksPausesCutsAndLength) {
  // The table: a dash before a boundary byte of 3 is a comma break.
  EXPECT_EQ(Prosody_BoundaryMark_Ste(7, 3), '[');
  EXPECT_EQ(Prosody_BoundaryMark_Ste(7, 0), '\\');
  EXPECT_EQ(Prosody_BoundaryMark_Ste(18, 0), '[');
  EXPECT_EQ(Prosody_BoundaryMark_Ste(15, 3), ']');
  EXPECT_EQ(Prosody_BoundaryMark_Ste(99, 9), ']');

  {  // A question keeps its end, also when it opens with a question word.
    Sentence s({"W AA1 T", "B A1"}, {kBreakCodeNone, kBreakCodeQuestion});
    s.context.whQuestion = 1;
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), "]^");
  }
  {  // A pause of -2 after a token: a comma break and a pause of 100.
    Sentence s({"B A1", "B A1", "B A1"});
    s.tokens->tokens[0].pauseTime = -2;
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), "[]Z");
    EXPECT_EQ(Sentence_WordValue(s.record.get(), kValuePauseBefore, 1), 100);
    EXPECT_EQ(s.record->phraseCount, 2);
  }
  struct Cut {
    int32_t breakCode;
    char mark;
    uint8_t cut, carry;
  };
  for (const Cut& c : {Cut{kBreakCodeExclamation, 'Z', 0, 0}, Cut{kBreakCodeFullStop, 'Z', 0, 0},
                       Cut{kBreakCodeComma, '[', 0, 1}, Cut{kBreakCodeNone, '[', 1, 0}}) {
    SCOPED_TRACE(c.breakCode);
    Sentence s({"B A1", "B A1"}, {kBreakCodeNone, c.breakCode});
    s.span.currentSpanCut = 1;
    s.span.commaContinuation = 0;
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks().back(), c.mark);
    EXPECT_EQ(s.span.currentSpanCut, c.cut);
    EXPECT_EQ(s.span.commaContinuation, c.carry);
  }
  {  // Without the cut the carry ends.
    Sentence s({"B A1"});
    s.span.commaContinuation = 1;
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.span.commaContinuation, 0);
  }
  {  // 12 words of 50 phones: twice the count passes 1000 at the 11th.
    const std::string word = [] {
      std::string w;
      for (int i = 0; i < 25; ++i) w += "B A0 ";
      return w;
    }();
    Sentence s(Words(12, word));
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), std::string(9, ']') + "[" + "]Z");
    EXPECT_EQ(s.record->phraseCount, 2);
  }
  {  // 7 x 128 = 896, 8 x 128 = 1024: a break before the 8th word.
    std::string word;
    for (int i = 0; i < 32; ++i) word += "B A0 ";
    Sentence s(Words(8, word));
    ASSERT_EQ(s.Build(), 1);
    EXPECT_EQ(s.Marks(), std::string(6, ']') + "[Z");
  }
  {  // No words: no phrase, and the stage still succeeds.
    Sentence s({});
    EXPECT_EQ(s.Build(), 1);
    EXPECT_EQ(s.record->phraseCount, 0);
  }
}

// ---- Boundary marks -------------------------------------------------------------------------

TEST(BoundaryMarksSte, StressWeightsAndSecondaryStressValues) {
  // One word A1 # B A0 ^ D: the primary mark weighs 2 on both sides of the
  // cut, the secondary 1.
  Sentence s({"A1 # B A0 ^ D"});
  ASSERT_EQ(s.Build(), 1);
  ASSERT_EQ(Prosody_MarkBoundaries(s.record.get()), 1);
  const SentenceWord& w = s.Word(0);
  auto right = [&](int i) { return Mark_RightStrength(w.targets[i].bytes[kUnitMarkByte]); };
  auto left = [&](int i) { return Mark_LeftStrength(w.targets[i].bytes[kUnitMarkByte]); };
  EXPECT_EQ(right(0), 2);
  EXPECT_EQ(left(1), 2);
  EXPECT_EQ(right(2), 1);
  EXPECT_EQ(left(3), 1);
  // The secondary-stressed phone gets 1, the phone after it 10.
  EXPECT_EQ(std::vector<int>(w.phoneWeights, w.phoneWeights + 4), (std::vector<int>{0, 0, 1, 10}));
  // Context records: the phrase opens after the sentence-end code.
  EXPECT_EQ(w.targets[0].bytes[0], static_cast<uint8_t>('Z'));
  EXPECT_EQ(w.targets[0].bytes[1], static_cast<uint8_t>('Z'));

  // A secondary mark on a word's last phone changes that phone only.
  Sentence last({"B A0 ^", "D A0"});
  ASSERT_EQ(last.Build(), 1);
  ASSERT_EQ(Prosody_MarkBoundaries(last.record.get()), 1);
  EXPECT_EQ(std::vector<int>(last.Word(0).phoneWeights, last.Word(0).phoneWeights + 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(std::vector<int>(last.Word(1).phoneWeights, last.Word(1).phoneWeights + 2), (std::vector<int>{0, 0}));
}

// ---- F0 -------------------------------------------------------------------------------------

TEST_F(SteTreeFolder, F0FeaturesKeepToTheWordAndNoPreset) {
  Sentence s({"B A1 T", "D A0 # B A1", "S A2"}, {kBreakCodeNone, kBreakCodeNone, kBreakCodeFullStop});
  ASSERT_EQ(s.Build(), 1);
  int16_t f[kF0FeatureCount] = {};
  // A one-syllable word: no neighbour shows.
  ASSERT_EQ(Prosody_F0Features_Ste(s.record.get(), 0, 0, f), 1);
  EXPECT_EQ(f[kF0FeaturePreviousStress], 3);
  EXPECT_EQ(f[kF0FeatureNextStress], 3);
  EXPECT_EQ(f[kF0FeaturePreviousPosition], 0);
  EXPECT_EQ(f[kF0FeatureNextPosition], 4);
  EXPECT_EQ(f[kF0FeatureFirstPhoneClass], PhoneDurationClass[Code("B")]);
  EXPECT_EQ(f[kF0FeatureNucleus], PhoneIdentity[Code("A1")]);
  EXPECT_EQ(f[kF0FeaturePhrasePosition], 1);
  // Inside a two-syllable word the neighbour syllable shows.
  ASSERT_EQ(Prosody_F0Features_Ste(s.record.get(), 1, 0, f), 1);
  EXPECT_EQ(f[kF0FeaturePreviousStress], 3);
  EXPECT_EQ(f[kF0FeatureNextStress], 1);
  EXPECT_EQ(f[kF0FeatureNextPosition], 3);
  ASSERT_EQ(Prosody_F0Features_Ste(s.record.get(), 2, 0, f), 1);
  EXPECT_EQ(f[kF0FeaturePhrasePosition], 3);
  EXPECT_EQ(Prosody_F0Features_Ste(s.record.get(), 2, 1, f), 0);

  // No preset of 50: a syllable keeps what it held when no F0 tree answers.
  for (SyllableRecord* y = s.record->syllables; y < s.record->syllables + s.record->syllableTotal; ++y)
    for (int16_t& v : y->f0) v = 77;
  ProsodyTreeSet none{};
  ASSERT_EQ(Prosody_PredictF0(&none, s.record.get()), 1);
  EXPECT_EQ(s.Word(0).syllables[0].f0[0], 77);

  // With trees: the class tree's value is the pitch class, the vector tree's
  // values the contour (smoothed at the junctions).
  WriteSpeaker("leaf 0 100\n");
  ProsodyTreeSet set{};
  ASSERT_EQ(load_pitch_duration_trees(Folder().c_str(), &set), 1);
  ASSERT_EQ(Prosody_PredictF0(&set, s.record.get()), 1);
  EXPECT_EQ(s.Word(0).syllables[0].pitchClass, 2);
  EXPECT_EQ(s.Word(0).syllables[0].f0[0], 1);
  ProsodyTreeSet_Free(&set);
}

// ---- Trace texts and the transcription ----------------------------------------------------------

using TraceText = int32_t (*)(const AnalysisSink*, const SentenceRecord*, AnalysisText*);

// The text, counted and then written: both must agree.
std::string Trace(TraceText text, Sentence& s, const AnalysisSink* view = nullptr, int32_t* result = nullptr) {
  AnalysisText count{nullptr, 0};
  const int32_t r = text(view, s.record.get(), &count);
  if (result != nullptr) *result = r;
  std::string buffer(static_cast<size_t>(count.length) + 1, '\0');
  AnalysisText out{buffer.data(), 0};
  text(view, s.record.get(), &out);
  EXPECT_EQ(out.length, count.length);
  buffer.resize(std::strlen(buffer.c_str()));
  EXPECT_EQ(static_cast<int32_t>(buffer.size()), count.length);
  return buffer;
}

Sentence Marked(const std::vector<std::string>& words, const std::vector<int32_t>& codes) {
  Sentence s(words, codes);
  EXPECT_EQ(s.Build(), 1);
  EXPECT_EQ(Prosody_MarkBoundaries(s.record.get()), 1);
  return s;
}

TEST(AnalysisTextSte, WordCodes) {
  {
    Sentence s = Marked({"B A1"}, {kBreakCodeFullStop});
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s), "\n4 : 90 22 2 90\n");
  }
  {  // A question end comes from the last phone's right context.
    Sentence s = Marked({"B A1", "D A0"}, {kBreakCodeComma, kBreakCodeQuestion});
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s), "\n7 : 90 22 2 91 24 1 94\n");
  }
  {  // A secondary stress inside a word is a weak boundary of its own: 92.
    Sentence s = Marked({"A1 ^ B"}, {kBreakCodeFullStop});
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s), "\n4 : 90 2 92 22 90\n");
  }
  {  // The whole source stretch, up to 4999 characters.
    Sentence s = Marked({"B A1"}, {kBreakCodeFullStop});
    std::string text(6000, 'x');
    AnalysisSink view{};
    view.text = text.c_str();
    view.textLength = 6000;
    view.textPosition = 10;
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s, &view), "xxxxxxxxxx\n4 : 90 22 2 90\n");
    view.textPosition = 5000;
    int32_t result = -1;
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s, &view, &result), "");
    EXPECT_EQ(result, 0);
  }
  {  // No words: the source line and the codes line still end.
    Sentence s({});
    EXPECT_EQ(Trace(AnalysisTrace_WordCodes, s), "\n1 : 90\n");
  }
}

TEST(AnalysisTextSte, PhoneTextsAndTheirEnds) {
  struct Case {
    TraceText text;
    std::vector<std::string> words;
    std::vector<int32_t> codes;
    const char* expected;
  };
  const Case cases[] = {
      // Mode 5: a stress mark on a word's last phone prints too.
      {AnalysisTrace_Phones, {"B A1 ^"}, {kBreakCodeExclamation}, "B A1 ^ . \n"},
      {AnalysisTrace_Phones, {"W AA1 # T ER0", "S"}, {kBreakCodeComma, kBreakCodeQuestion}, "W AA1 ^ T ER0 - S ? \n"},
      {AnalysisTrace_Phones, {"S"}, {kBreakCodeNone}, "S \n"},
      // Mode 12: "-" after a primary stress, "^" after a secondary one.
      {AnalysisTrace_PhrasedPhones, {"B A1 ^"}, {kBreakCodeExclamation}, "B A1 ^ ! \n"},
      {AnalysisTrace_PhrasedPhones, {"W AA1 # T ER0", "S", "B"}, {kBreakCodeComma, kBreakCodeNone, kBreakCodeFullStop},
       "W AA1 - T ER0 , S - B . \n"},
      {AnalysisTrace_PhrasedPhones, {"S", "B"}, {kBreakCodeNone, kBreakCodeQuestion}, "S - B ? \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Sentence s = Marked(c.words, c.codes);
    EXPECT_EQ(Trace(c.text, s), c.expected);
  }
}

TEST(AnalysisTextSte, PhraseLinesTaggedWordsAndBreakFeatures) {
  const char* texts[] = {"one", "two", "three"};
  {
    Sentence s = Marked({"B A1", "B A1", "B A1"}, {kBreakCodeComma, kBreakCodeNone, kBreakCodeExclamation});
    for (int w = 0; w < 3; ++w) s.Word(w).tokenText = texts[w];
    EXPECT_EQ(Trace(AnalysisTrace_PhraseLines, s), "one, \ntwo three!\n");
    // A comma word at the end still breaks the line.
    s.Word(2).boundaryCode = kBoundaryPhraseBreak;
    s.Word(2).breakCode = kBreakCodeComma;
    EXPECT_EQ(Trace(AnalysisTrace_PhraseLines, s), "one, \ntwo three, \n,\n");
    // Only mode 10 prints through the word writer's slot.
    AnalysisSink view{};
    view.outputMode = 15;
    EXPECT_EQ(AnalysisOutput_WriteWords(&view, s.record.get()), 1);
    EXPECT_EQ(Trace(AnalysisTrace_Words_Ste, s), "one, two three, ,\n");
  }
  {
    Sentence s = Marked({"B A1 # D", "S"}, {kBreakCodeNone, kBreakCodeQuestion});
    s.Word(0).tokenText = texts[0];
    s.Word(1).tokenText = texts[1];
    NormToken token{};
    std::strcpy(token.text, "One");
    token.tag = 1;
    token.markValue = 1;
    s.Word(0).token = &token;
    s.Word(1).textStart = 4;
    s.Word(1).textEnd = 6;
    EXPECT_EQ(Trace(AnalysisTrace_TaggedWords, s),
              std::string("*one(0) [ B A1 # D ] (One) (") + TagNames[1] + ") (0 0)\ntwo(4) [ S ] () (" + TagNames[0] +
                  ") (4 6)\n");
  }
  {  // Three words: two steps of twelve values, "#" between them.
    Sentence s = Marked({"B A1", "B A1 B A1", "B A1"}, {});
    const std::string text = Trace(AnalysisTrace_BreakFeatures_Ste, s);
    EXPECT_EQ(text.substr(0, 16), "2 1 3 3 1 4 1 1 ");
    EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 24);
    EXPECT_EQ(text.back(), ' ');
  }
}

TEST(AnalysisTextSte, TranscriptionMarksPrimaryStressWithADash) {
  Sentence s = Marked({"W AA1 # T ER0"}, {kBreakCodeQuestion});
  const int32_t counted = Transcription_WriteSection(s.record.get(), nullptr, 0, 0, "phone_string", 1);
  std::string buffer(static_cast<size_t>(counted) + 1, '\0');
  EXPECT_EQ(Transcription_WriteSection(s.record.get(), buffer.data(), 1, 0, "phone_string", 1), counted);
  EXPECT_EQ(buffer.c_str(), std::string("[1] W AA1 - T ER0 ?\n"));
  EXPECT_EQ(static_cast<int32_t>(std::strlen(buffer.c_str())), counted);

  Sentence two = Marked({"B A0 ^ D", "S", "M"}, {kBreakCodeNone, kBreakCodeComma, kBreakCodeFullStop});
  const int32_t n = Transcription_WriteSection(two.record.get(), nullptr, 0, 0, "phone_string", 3);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  Transcription_WriteSection(two.record.get(), text.data(), 1, 0, "phone_string", 3);
  EXPECT_EQ(text.c_str(), std::string("[3] B A0 ^ D - S , M .\n"));
}

}  // namespace
