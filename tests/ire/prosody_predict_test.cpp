// Duration and F0 prediction over hand-built sentences. The fixture trees
// echo one chosen feature (a chain of threshold nodes whose leaf holds the
// feature's value plus a base naming the tree), so each run reads one column
// of the feature vectors the stages walk their trees with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/decision_tree.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "backend/sentence.h"
#include "engine/kx_engine.h"
#include "core/kx_mem.h"
#include "kxdb/tree_writer.h"
#include "lang_build.h"

namespace {

using kxdb::TreeDesc;
using kxdb::TreeLeafRef;
using Codes = std::vector<uint8_t>;
using Column = std::vector<int32_t>;

// Irish phone codes.
constexpr uint8_t A1 = 2, AW1 = 11, AX0 = 13, B = 22, ER1 = 31, IH1 = 43, JH = 48, L = 50, N = 52, OH1 = 55,
                  OH2 = 56, P = 66, S = 68, T = 70;
constexpr uint8_t kUnit = 101;  // a boundary unit: no duration class

// ---- Trees -----------------------------------------------------------------
// Feature values -1..110 reach leaf value base + value (one node per value).
constexpr int32_t kEchoLow = -1, kEchoHigh = 110;

TreeDesc Echo(int32_t feature, int32_t base, int32_t width = 1) {
  TreeDesc t;
  t.valuesPerLeaf = width;
  for (int32_t v = kEchoLow; v <= kEchoHigh; ++v) {
    kxdb::TreeNodeDesc n;
    n.feature = feature;
    n.threshold = v;
    n.yes = TreeLeafRef(v - kEchoLow);
    n.no = v < kEchoHigh ? v - kEchoLow + 1 : TreeLeafRef(v - kEchoLow + 1);
    t.nodes.push_back(n);
    t.leaves.push_back(std::vector<int32_t>(width, base + v));
  }
  t.leaves.push_back(std::vector<int32_t>(width, base + kEchoHigh + 1));
  return t;
}

TreeDesc Constant(int32_t value, int32_t width = 1) {
  TreeDesc t;
  t.valuesPerLeaf = width;
  t.leaves = {std::vector<int32_t>(width, value)};
  return t;
}

// "%sduration/cnas.tree2" -> "cnas".
std::string ShortName(const char* file) {
  std::string_view s = file;
  s.remove_prefix(s.rfind('/') + 1);
  return std::string(s.substr(0, s.find('.')));
}

// A speaker block whose tree in each place is the one `pick` gives for the
// place's file name, laid out as the tree loader lays them out.
class Speaker {
 public:
  explicit Speaker(const std::function<TreeDesc(const std::string&)>& pick) {
    constexpr int32_t count = kPitchTreeCount + kDurationTreeCount;
    block_->trees = static_cast<DecisionTree*>(Mem_AllocZero(count, sizeof(DecisionTree)));
    block_->count = count;
    for (int32_t i = 0; i < count; ++i) {
      const bool pitch = i < kPitchTreeCount;
      const std::string name = ShortName(pitch ? PitchTreeFiles[i] : DurationTreeFiles[i - kPitchTreeCount]);
      std::vector<uint8_t> bytes;
      std::string error;
      EXPECT_TRUE(kxdb::SerialiseTree(pick(name), kxdb::TreeForm::kNarrow, &bytes, &error)) << name << error;
      DecisionTree& tree = block_->trees[i];
      tree.parseBuffer = bytes.data();
      tree.parseLength = static_cast<int32_t>(bytes.size());
      EXPECT_EQ(DecisionTree_Parse(&tree, pitch ? kPitchTreeFeatureCount : kDurationTreeFeatureCount), 1) << name;
      tree.parseBuffer = nullptr;
    }
  }
  ~Speaker() { ProsodyTreeSet_Free(block_.get()); }
  const ProsodyTreeSet* get() const { return block_.get(); }

 private:
  std::unique_ptr<ProsodyTreeSet> block_ = std::make_unique<ProsodyTreeSet>();
};

// Duration trees by the class that must select them.
const char* const kTreeOfClass[] = {"vmono", "vdiph", "cstop", "cnas", "caff", "cfri", "capp"};
// Each duration tree answers 1000 x its place in the speaker block + the value.
int32_t DurationPlace(const std::string& name) {
  for (int32_t i = 0; i < kDurationTreeCount; ++i) {
    if (ShortName(DurationTreeFiles[i]) == name) return i;
  }
  ADD_FAILURE() << name;
  return -1;
}
// Pitch pairs: class tree, F0 tree and the base of their answers.
struct PairTrees {
  const char* classTree;
  const char* f0Tree;
  int32_t base;
};
constexpr PairTrees kPairs[] = {{"nbt", "nbf", 1000}, {"bt", "bf", 2000}, {"qbt", "qbf", 3000}, {"sbt", "sbf", 4000}};
const PairTrees* FindPair(const std::string& name) {
  for (const PairTrees& p : kPairs) {
    if (name == p.classTree || name == p.f0Tree) return &p;
  }
  return nullptr;
}
const PairTrees& Pair(const std::string& name) { return FindPair(name) ? *FindPair(name) : kPairs[0]; }
bool IsF0Tree(const std::string& name) { return FindPair(name) && name == FindPair(name)->f0Tree; }

// ---- Sentences ---------------------------------------------------------------
struct WordSpec {
  Codes phones;
  std::vector<int32_t> syllables;  // phones per syllable, in order
  char boundary;
};

// Fills the sentence as the structure stage leaves it: syllables back to back
// in the pool with roles, stress, shape and position; phrases ended by every
// boundary but 'g' and 'h'. Durations and F0 values start as junk.
void Fill(SentenceRecord* s, const std::vector<WordSpec>& words) {
  s->wordCount = static_cast<int16_t>(words.size());
  s->syllableTotal = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    SentenceWord& word = s->words[w];
    const WordSpec& spec = words[w];
    word.phoneCount = static_cast<uint8_t>(spec.phones.size());
    std::copy(spec.phones.begin(), spec.phones.end(), word.phones);
    std::fill(std::begin(word.durations), std::end(word.durations), -7);
    word.boundaryCode = spec.boundary;
    word.syllables = &s->syllables[s->syllableTotal];
    word.syllableCount = static_cast<uint8_t>(spec.syllables.size());
    int32_t first = 0;
    for (size_t i = 0; i < spec.syllables.size(); ++i) {
      SyllableRecord& y = s->syllables[s->syllableTotal++];
      y = SyllableRecord{};
      std::fill(std::begin(y.f0), std::end(y.f0), -7);
      y.phones = word.phones + first;
      y.roles = word.roles + first;
      y.phoneCount = static_cast<uint8_t>(spec.syllables[i]);
      y.startIndex = static_cast<uint8_t>(first);
      bool vowel = false;
      for (int32_t k = first; k < first + spec.syllables[i]; ++k) {
        const uint8_t p = word.phones[k];
        word.roles[k] = PhoneVowelFlag[p] ? kRoleNucleus : vowel ? kRoleCoda : kRoleOnset;
        if (PhoneVowelFlag[p]) y.stressLevel = PhoneStressLevel[p];
        vowel = vowel || PhoneVowelFlag[p];
      }
      const uint8_t opens = word.roles[first], closes = word.roles[first + spec.syllables[i] - 1];
      y.shape = opens == kRoleNucleus && closes == kRoleNucleus   ? 0
                : opens == kRoleOnset && closes == kRoleNucleus   ? 1
                : opens == kRoleNucleus && closes == kRoleCoda    ? 2
                                                                  : 3;
      y.position = i == 0 ? 1 : i + 1 == spec.syllables.size() ? 3 : 2;
      first += spec.syllables[i];
    }
  }
  s->phraseCount = 0;
  int32_t firstSyllable = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    if (w == 0 || (s->words[w - 1].boundaryCode != kBoundaryMinorBreak &&
                   s->words[w - 1].boundaryCode != kBoundaryNoBreak)) {
      PhraseRecord& p = s->phrases[s->phraseCount++];
      p = PhraseRecord{static_cast<int16_t>(w), 0, 0, &s->words[w], &s->syllables[firstSyllable]};
    }
    PhraseRecord& p = s->phrases[s->phraseCount - 1];
    ++p.wordCount;
    p.syllableCount = static_cast<int16_t>(p.syllableCount + s->words[w].syllableCount);
    firstSyllable += s->words[w].syllableCount;
  }
}

struct Sentence {
  std::unique_ptr<SentenceRecord> record = std::make_unique<SentenceRecord>();
  explicit Sentence(const std::vector<WordSpec>& words) { Fill(record.get(), words); }
  SentenceRecord* get() { return record.get(); }
};

// ---- Duration feature vectors -------------------------------------------------
// Durations when every duration tree echoes `feature`.
std::vector<Column> Durations(SentenceRecord* s, int32_t feature) {
  Speaker speaker([&](const std::string& name) {
    return FindPair(name) ? Constant(0) : Echo(feature, 1000 * DurationPlace(name));
  });
  EXPECT_EQ(Prosody_PredictDurations(speaker.get(), s), 1);
  std::vector<Column> out;
  for (int32_t w = 0; w < s->wordCount; ++w) {
    out.emplace_back(s->words[w].durations, s->words[w].durations + s->words[w].phoneCount);
  }
  return out;
}

struct PhoneRow {
  int32_t word, phone;
  int32_t durationClass;  // 255: no tree
  int16_t f[kDurFeatureCount];
};

// Four words: "AX0 . B AW1 T" then a minor break, "N IH1" then a comma,
// "S T OH1 P . AX0" then no break, "JH ER1 L <unit>" at the end of a statement.
const std::vector<WordSpec> kDurationSentence = {
    {{AX0, B, AW1, T}, {1, 3}, 'g'},
    {{N, IH1}, {2}, 'f'},
    {{S, T, OH1, P, AX0}, {4, 1}, 'h'},
    {{JH, ER1, L, kUnit}, {4}, 'e'},
};
// Stressless numbers: AX 5, B 8, AW 4, T 36, N 26, IH 20, S 34, OH 28, P 32,
// JH 22, ER 14, L 24; the unit 0.
//   feature:            phone prev next stress shape syl phrase count role
const PhoneRow kDurationRows[] = {
    {0, 0, 0, {5, 0, 8, 0, 0, 1, 1, 2, 2}},     // sentence start
    {0, 1, 2, {8, 5, 4, 0, 3, 3, 2, 2, 1}},     // previous syllable's last phone
    {0, 2, 1, {4, 8, 36, 1, 3, 3, 2, 2, 2}},
    {0, 3, 2, {36, 4, 26, 0, 3, 3, 2, 2, 3}},   // a minor break: the next word's phone
    {1, 0, 3, {26, 36, 20, 0, 1, 1, 3, 1, 1}},  // after a minor break: the last word's phone
    {1, 1, 0, {20, 26, 0, 1, 1, 1, 3, 1, 2}},   // before a comma: 0
    {2, 0, 5, {34, 0, 36, 0, 3, 1, 1, 2, 1}},   // after a comma: 0, phrase first
    {2, 1, 2, {36, 34, 28, 0, 3, 1, 1, 2, 1}},
    {2, 2, 0, {28, 36, 32, 1, 3, 1, 1, 2, 2}},
    {2, 3, 2, {32, 28, 5, 0, 3, 1, 1, 2, 3}},   // next syllable's first phone
    {2, 4, 0, {5, 32, 22, 0, 0, 3, 2, 2, 2}},   // no break: inside the phrase
    {3, 0, 4, {22, 5, 14, 0, 3, 1, 3, 1, 1}},
    {3, 1, 0, {14, 22, 24, 1, 3, 1, 3, 1, 2}},
    {3, 2, 6, {24, 14, 0, 0, 3, 1, 3, 1, 3}},   // the unit's number is 0
    {3, 3, 255, {0, 24, 0, 0, 3, 1, 3, 1, 3}},  // sentence end
};

TEST(DurationPrediction, FeatureVectorsAndTreeOfEveryPhone) {
  Sentence s(kDurationSentence);
  for (int32_t f = 0; f < kDurFeatureCount; ++f) {
    SCOPED_TRACE("feature " + std::to_string(f));
    const std::vector<Column> got = Durations(s.get(), f);
    for (const PhoneRow& r : kDurationRows) {
      SCOPED_TRACE("word " + std::to_string(r.word) + " phone " + std::to_string(r.phone));
      const int32_t expected =
          r.durationClass == 255 ? kDurationWithoutTree : 1000 * DurationPlace(kTreeOfClass[r.durationClass]) + r.f[f];
      EXPECT_EQ(got[r.word][r.phone], expected);
    }
  }
}

TEST(DurationPrediction, BoundaryBetweenTwoWords) {
  // "AX0" (no break) "B A1" <boundary> "T AX0": A is 1, T 36.
  struct Row {
    char boundary;
    int16_t nextOfA1, phraseOfA1, previousOfT, phraseOfT;
  };
  const Row rows[] = {
      {'e', 0, 3, 1, 3}, {'f', 0, 3, 0, 1}, {'i', 0, 3, 1, 3},
      {'g', 36, 2, 1, 3}, {'h', 36, 2, 1, 3}, {'l', 36, 2, 1, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("boundary ") + r.boundary);
    Sentence s({{{AX0}, {1}, 'h'}, {{B, A1}, {2}, r.boundary}, {{T, AX0}, {2}, 'e'}});
    const int32_t a1 = 1000 * DurationPlace("vmono"), t = 1000 * DurationPlace("cstop");
    EXPECT_EQ(Durations(s.get(), kDurFeatureNextPhone)[1][1], a1 + r.nextOfA1);
    EXPECT_EQ(Durations(s.get(), kDurFeaturePhrasePosition)[1][1], a1 + r.phraseOfA1);
    EXPECT_EQ(Durations(s.get(), kDurFeaturePreviousPhone)[2][0], t + r.previousOfT);
    EXPECT_EQ(Durations(s.get(), kDurFeaturePhrasePosition)[2][0], t + r.phraseOfT);
  }
}

TEST(DurationPrediction, OneWordSentences) {
  const int32_t vmono = 1000 * DurationPlace("vmono"), cstop = 1000 * DurationPlace("cstop");
  // One syllable that opens and ends the sentence: the first test wins.
  Sentence one({{{A1}, {1}, 'e'}});
  EXPECT_EQ(Durations(one.get(), kDurFeaturePhrasePosition)[0][0], vmono + 1);
  EXPECT_EQ(Durations(one.get(), kDurFeaturePreviousPhone)[0][0], vmono + 0);
  EXPECT_EQ(Durations(one.get(), kDurFeatureNextPhone)[0][0], vmono + 0);
  // Two syllables: the outer phones see 0, the last syllable is phrase-last.
  Sentence two({{{AX0, B, AW1, T}, {1, 3}, 'i'}});
  EXPECT_EQ(Durations(two.get(), kDurFeaturePreviousPhone)[0][0], vmono + 0);
  EXPECT_EQ(Durations(two.get(), kDurFeatureNextPhone)[0][3], cstop + 0);
  const int32_t vdiph = 1000 * DurationPlace("vdiph");
  EXPECT_EQ(Durations(two.get(), kDurFeaturePhrasePosition)[0], (Column{vmono + 1, cstop + 3, vdiph + 3, cstop + 3}));
}

TEST(DurationPrediction, PassesOverWhatHasNoSyllableOrPhone) {
  // Word 1 has no syllable; word 2's middle syllable has no phone, so its
  // outer syllables are neighbours and the running index skips nothing.
  Sentence s({{{B, A1}, {2}, 'h'}, {{N}, {}, 'h'}, {{T, AX0, P}, {2, 0, 1}, 'e'}});
  EXPECT_EQ(Durations(s.get(), kDurFeaturePhone)[1], (Column{-7}));
  const int32_t cstop = 1000 * DurationPlace("cstop"), vmono = 1000 * DurationPlace("vmono");
  EXPECT_EQ(Durations(s.get(), kDurFeaturePhone)[2], (Column{cstop + 36, vmono + 5, cstop + 32}));
  EXPECT_EQ(Durations(s.get(), kDurFeaturePreviousPhone)[2], (Column{cstop + 26, vmono + 36, cstop + 5}));
  EXPECT_EQ(Durations(s.get(), kDurFeatureNextPhone)[2], (Column{cstop + 5, vmono + 32, cstop + 0}));

  // No words: nothing written. No trees: a phone with a class gets 0 (no
  // unit), a unit still 200.
  Sentence none({{{B, A1}, {2}, 'e'}});
  none.get()->wordCount = 0;
  Durations(none.get(), kDurFeaturePhone);
  EXPECT_EQ(none.get()->words[0].durations[0], -7);
  Sentence unit({{{T, kUnit}, {2}, 'e'}});
  EXPECT_EQ(Prosody_PredictDurations(nullptr, unit.get()), 1);
  EXPECT_EQ(unit.get()->words[0].durations[0], 0);
  EXPECT_EQ(unit.get()->words[0].durations[1], kDurationWithoutTree);
}

// ---- F0 feature vectors -----------------------------------------------------
struct SyllableOut {
  int32_t pitchClass;
  std::vector<int16_t> f0;
};

std::vector<SyllableOut> Syllables(SentenceRecord* s) {
  std::vector<SyllableOut> out;
  for (int32_t i = 0; i < s->syllableTotal; ++i) {
    const SyllableRecord& y = s->syllables[i];
    out.push_back({y.pitchClass, std::vector<int16_t>(y.f0, y.f0 + kSyllableF0Values)});
  }
  return out;
}

// Runs F0 prediction with class trees answering 10 + the pair's place in
// kPairs and F0 trees echoing `feature` (plus the pair's base) in all values.
std::vector<SyllableOut> F0Run(SentenceRecord* s, int32_t feature) {
  Speaker speaker([&](const std::string& name) {
    if (!FindPair(name)) return Constant(0);
    const PairTrees& p = Pair(name);
    return IsF0Tree(name) ? Echo(feature, p.base, kSyllableF0Values) : Constant(10 + static_cast<int32_t>(&p - kPairs));
  });
  EXPECT_EQ(Prosody_PredictF0(speaker.get(), s), 1);
  return Syllables(s);
}

struct SyllableRow {
  const char* pair;  // class tree expected
  int16_t f[kF0FeatureCount - 1];
};

// "AX0 . B AW1 T" minor break, "N IH1" comma, "S T OH2 P . AX0" no break,
// "JH ER1 L" no break, "<unit> S" at a question end.
const std::vector<WordSpec> kF0Sentence = {
    {{AX0, B, AW1, T}, {1, 3}, 'g'}, {{N, IH1}, {2}, 'f'},  {{S, T, OH2, P, AX0}, {4, 1}, 'h'},
    {{JH, ER1, L}, {3}, 'h'},        {{kUnit, S}, {2}, 'i'},
};
//  feature:  class nucleus stress prev next pos prevpos nextpos phrase shape count
const SyllableRow kF0Rows[] = {
    {"nbt", {0, 5, 0, 3, 1, 1, 0, 3, 1, 0, 2}},   // sentence start
    {"nbt", {2, 4, 1, 0, 1, 3, 1, 4, 2, 3, 2}},   // minor break: the next word's stress
    {"bt", {3, 20, 1, 1, 3, 1, 0, 4, 3, 1, 1}},   // before a comma
    {"nbt", {5, 28, 2, 3, 0, 1, 0, 3, 1, 3, 2}},  // after a comma
    {"nbt", {0, 5, 0, 2, 1, 3, 1, 4, 2, 0, 2}},
    {"nbt", {4, 14, 1, 0, 0, 1, 0, 4, 2, 3, 1}},
    {"qbt", {-1, 34, 0, 1, 3, 1, 0, 4, 3, 3, 1}},  // no class; no nucleus: the last phone
};

TEST(F0Prediction, FeatureVectorsAndTreePairOfEverySyllable) {
  Sentence s(kF0Sentence);
  for (int32_t f = 0; f < kF0FeatureCount - 1; ++f) {
    SCOPED_TRACE("feature " + std::to_string(f));
    const std::vector<SyllableOut> got = F0Run(s.get(), f);
    ASSERT_EQ(got.size(), std::size(kF0Rows));
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE("syllable " + std::to_string(i));
      const PairTrees& p = Pair(kF0Rows[i].pair);
      EXPECT_EQ(got[i].pitchClass, 10 + (&p - kPairs));
      // Values 3-8 lie outside every junction's reach.
      EXPECT_EQ(got[i].f0[5], p.base + kF0Rows[i].f[f]);
    }
  }
}

TEST(F0Prediction, LastWordBoundaryPicksThePair) {
  // "B AW1 T" then "A1" at the end; a question word question ends in 'e'.
  struct Row {
    char boundary;
    const char* pair;
    int16_t nextStress, nextPosition, phrase;
  };
  const Row rows[] = {
      {'e', "sbt", 3, 4, 3}, {'i', "qbt", 3, 4, 3}, {'f', "bt", 3, 4, 3}, {'g', "nbt", 3, 4, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("boundary ") + r.boundary);
    Sentence s({{{B, AW1, T}, {3}, 'h'}, {{A1}, {1}, r.boundary}});
    const int32_t base = Pair(r.pair).base;
    EXPECT_EQ(F0Run(s.get(), kF0FeatureNextStress)[1].f0[5], base + r.nextStress);
    EXPECT_EQ(F0Run(s.get(), kF0FeatureNextPosition)[1].f0[5], base + r.nextPosition);
    EXPECT_EQ(F0Run(s.get(), kF0FeaturePhrasePosition)[1].f0[5], base + r.phrase);
    EXPECT_EQ(F0Run(s.get(), kF0FeatureNextStress)[0].f0[5], 1000 + 1);  // the word before sees A1
  }
}

TEST(F0Prediction, ClassTreeSeesThePreviousSyllablesClass) {
  // Class trees answer the last feature + 1; F0 trees echo the last feature.
  // A word of no syllable is passed over without resetting the class.
  Sentence s({{{AX0, B, AW1, T}, {1, 3}, 'f'}, {{N}, {}, 'h'}, {{S, IH1}, {2}, 'h'}, {{A1}, {1}, 'e'}});
  Speaker speaker([&](const std::string& name) {
    if (!FindPair(name)) return Constant(0);
    return IsF0Tree(name) ? Echo(kF0FeaturePitchClass, Pair(name).base, kSyllableF0Values)
                          : Echo(kF0FeaturePitchClass, 1);
  });
  ASSERT_EQ(Prosody_PredictF0(speaker.get(), s.get()), 1);
  const std::vector<SyllableOut> got = Syllables(s.get());
  const int32_t bases[] = {1000, 2000, 1000, 4000};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].pitchClass, i + 1) << i;
    EXPECT_EQ(got[i].f0[5], bases[i] + i + 1) << i;
  }
}

TEST(F0Prediction, PresetWithoutTreesAndNarrowLeaves) {
  Sentence s({{{B, AW1, T}, {3}, 'h'}, {{A1}, {1}, 'e'}});
  ASSERT_EQ(Prosody_PredictF0(nullptr, s.get()), 1);
  for (const SyllableOut& y : Syllables(s.get())) {
    EXPECT_EQ(y.pitchClass, 0);
    EXPECT_EQ(y.f0, std::vector<int16_t>(kSyllableF0Values, kSyllableF0Preset));
  }
  // A leaf of four values fills the first four; the rest keep the preset.
  Sentence one({{{A1}, {1}, 'e'}});
  Speaker narrow([](const std::string& name) { return Constant(90, name == "sbf" ? 4 : 1); });
  ASSERT_EQ(Prosody_PredictF0(narrow.get(), one.get()), 1);
  EXPECT_EQ(Syllables(one.get())[0].f0, (std::vector<int16_t>{90, 90, 90, 90, 50, 50, 50, 50, 50, 50, 50, 50}));
}

// ---- Smoothing ------------------------------------------------------------------
TEST(F0Smoothing, MeanOfSevenRoundsHalfUpAndTruncatesTowardZero) {
  const int32_t rows[][2] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {10, 1}, {11, 2}, {-3, 0}, {-10, 0}, {-11, -1}, {-21, -2}};
  for (const auto& r : rows) EXPECT_EQ(Prosody_MeanOfSeven(r[0]), r[1]) << r[0];
}

TEST(F0Smoothing, SixValuesAtEachJunctionOfAPhrase) {
  // Phrase 0 "A1" alone (a comma after it), phrase 1 "B AW1" "T AX0".
  Sentence s({{{A1}, {1}, 'f'}, {{B, AW1}, {2}, 'h'}, {{T, AX0}, {2}, 'e'}});
  SentenceRecord* r = s.get();
  ASSERT_EQ(r->phraseCount, 2);
  for (int32_t i = 0; i < kSyllableF0Values; ++i) {
    r->syllables[0].f0[i] = static_cast<int16_t>(500 + i);
    r->syllables[1].f0[i] = static_cast<int16_t>(i);
    r->syllables[2].f0[i] = static_cast<int16_t>(100 + i);
  }
  for (int32_t phrase : {0, 1, 2, -1}) EXPECT_EQ(Prosody_SmoothF0(phrase, r), 1);
  const auto f0 = [&](int32_t y) { return std::vector<int16_t>(r->syllables[y].f0, r->syllables[y].f0 + 12); };
  EXPECT_EQ(f0(0), (std::vector<int16_t>{500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511}));
  // 6+7+8+9+10+11+100 = 151 -> 22, ... 11+100+...+105 = 626 -> 89.
  EXPECT_EQ(f0(1), (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 22, 35, 49}));
  EXPECT_EQ(f0(2), (std::vector<int16_t>{62, 76, 89, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
}

TEST(F0Smoothing, RunsForEveryPhraseOfThePrediction) {
  // Contours: plain 100, comma 200, statement 300; constant 120 stays 120.
  Sentence s({{{A1}, {1}, 'f'}, {{B, AW1}, {2}, 'h'}, {{T, AX0}, {2}, 'e'}});
  Speaker speaker([](const std::string& name) {
    if (name == "nbf") return Constant(100, kSyllableF0Values);
    if (name == "bf") return Constant(200, kSyllableF0Values);
    if (name == "sbf") return Constant(300, kSyllableF0Values);
    return Constant(0);
  });
  ASSERT_EQ(Prosody_PredictF0(speaker.get(), s.get()), 1);
  const std::vector<SyllableOut> got = Syllables(s.get());
  EXPECT_EQ(got[0].f0, std::vector<int16_t>(12, 200));  // alone in its phrase
  EXPECT_EQ(got[1].f0, (std::vector<int16_t>{100, 100, 100, 100, 100, 100, 100, 100, 100, 129, 157, 186}));
  EXPECT_EQ(got[2].f0, (std::vector<int16_t>{214, 243, 271, 300, 300, 300, 300, 300, 300, 300, 300, 300}));

  Sentence flat({{{B, AW1}, {2}, 'h'}, {{A1}, {1}, 'h'}, {{T, AX0, N}, {1, 2}, 'e'}});
  Speaker constant([](const std::string& name) { return Constant(120, IsF0Tree(name) ? kSyllableF0Values : 1); });
  ASSERT_EQ(Prosody_PredictF0(constant.get(), flat.get()), 1);
  for (const SyllableOut& y : Syllables(flat.get())) EXPECT_EQ(y.f0, std::vector<int16_t>(12, 120));
}

}  // namespace
