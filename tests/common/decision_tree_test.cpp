// Decision trees: the tree writer's bytes, both file forms and the set form
// loaded through the container and walked, the engine's tree groups, and
// one malformed file per load check refused without a crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "backend/decision_tree.h"
#include "backend/decision_tree.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "support/container_fixture.h"
#include "kxdb/tree_writer.h"
#include "lang_build.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using kxdb::TreeDesc;
using kxdb::TreeForm;
using kxdb::TreeLeafRef;

// Length of the feature vectors used here, passed to the loaders as the feature count. The sample
// tree tests f3, so 4 is the smallest count that accepts it.
constexpr int32_t kFeatures = 4;

// Four nodes over features 0-3: a negative threshold, a set, an empty set
// and a plain threshold; leaf l holds 10 + l.
const char kSampleText[] =
    "# sample\n"
    "node 0 f2 <= -5 yes N1 no N2\n"
    "node 1 f0 in 7 -3 yes L0 no L1\n"
    "node 2 f1 in yes L2 no N3   # never matches\n"
    "node 3 f3 <= 100 yes L3 no L4\n"
    "leaf 0 10\nleaf 1 11\nleaf 2 12\nleaf 3 13\nleaf 4 14\n";

// For text that describes a single tree without 'tree' lines, as isSet must stay false. A parse
// failure is reported with EXPECT, because ASSERT cannot be used in a function that returns a
// value, and an empty tree is returned.
TreeDesc Parse(const std::string& text) {
  std::vector<TreeDesc> trees;
  bool isSet = false;
  std::string error;
  EXPECT_TRUE(kxdb::ParseTreeText(text, &trees, &isSet, &error)) << error;
  EXPECT_FALSE(isSet);
  return trees.empty() ? TreeDesc{} : trees[0];
}

Bytes Serialise(const TreeDesc& tree, TreeForm form) {
  Bytes out;
  std::string error;
  EXPECT_TRUE(kxdb::SerialiseTree(tree, form, &out, &error)) << error;
  return out;
}

// A tree of no nodes whose one leaf holds `values`.
TreeDesc Constant(std::vector<int32_t> values) {
  TreeDesc t;
  // The width is taken before the next line moves the vector away.
  t.valuesPerLeaf = static_cast<int32_t>(values.size());
  t.leaves = {std::move(values)};
  return t;
}

// One threshold node: feature `feature` <= 0 leads to leaf 0 (`value`),
// anything above to leaf 1 (0).
TreeDesc Step(int32_t feature, int32_t value) {
  TreeDesc t;
  kxdb::TreeNodeDesc n;
  n.feature = feature;
  // TreeLeafRef turns a leaf number into a child reference. Leaf l is stored as -1 - l, so leaf 0
  // is -1 and leaf 1 is -2, which keeps leaves apart from node numbers, which start at 0. The
  // node's other members keep their defaults.
  n.yes = TreeLeafRef(0);
  n.no = TreeLeafRef(1);
  t.nodes = {n};
  t.leaves = {{value}, {0}};
  return t;
}

// A set file is a 4-byte little-endian count followed by the trees with nothing between them. The
// count is passed separately so that a test can declare more trees than the file holds.
Bytes SetFile(const std::vector<Bytes>& trees, int32_t declaredCount) {
  Bytes out(4);
  Le_PutU32(out.data(), static_cast<uint32_t>(declaredCount));
  for (const Bytes& t : trees) out.insert(out.end(), t.begin(), t.end());
  return out;
}

// The state expected after a free or a refused load. Null nodes alone would not prove it, since a
// loaded tree without nodes has them too; its leafValues tell the two apart.
bool IsEmpty(const DecisionTree& t) {
  return t.nodes == nullptr && t.valuePool == nullptr && t.leafValues == nullptr && t.nodeCount == 0;
}

class DecisionTreeTest : public ContainerFixture {
 protected:
  DecisionTreeTest() : ContainerFixture("kx_tree_") {}

  // Packs the files (names below the database folder) and loads the table.
  void Install(const std::vector<kxdb::ContainerEntry>& entries) { PackAndLoad(entries); }
  // A writable copy of the full name, as the loaders change it in place.
  std::vector<char> Name(const std::string& relative) const {
    std::string full = folder_ + relative;
    return std::vector<char>(full.begin(), full.end() + 1);
  }
  // Packs the bytes as the sole file of a container and loads them, so one test can try many
  // variants under the same name. With vector set it uses the loader that also limits the values
  // per leaf to kMaxTreeVectorWidth.
  int32_t LoadNarrow(DecisionTree* t, const Bytes& file, int32_t features = kFeatures, bool vector = false) {
    Install({{"data-common/t/one.tree3", file}});
    auto name = Name("data-common/t/one.tree3");
    return vector ? DecisionTree_LoadVector(t, name.data(), features) : DecisionTree_Load(t, name.data(), features);
  }
};

TEST(TreeWriter, WritesTheExactLayoutOfBothForms) {
  const TreeDesc t = Parse("node 0 f1 in 5 yes L0 no L1\nleaf 0 1\nleaf 1 -2\n");
  // Numbers are little-endian: the node count takes two bytes, the values per leaf one and the set
  // total four, so nodes start at byte 7. The children L0 and L1 are stored as -1 and -2.
  const Bytes narrow = {0x01, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00,        // N, W, S
                        0x01, 'D',  0x00, 0x00, 0x01, 0x05, 0x00,        // node: f, kind, thr, n, set
                        0xFF, 0xFF, 0xFE, 0xFF,                          // yes L0, no L1
                        0x01, 0x00, 0xFE, 0xFF};                         // leaves
  Bytes wide = narrow;
  // The size follows 7 header bytes and 4 bytes of feature, kind and threshold, so its low byte is
  // at 11 and the added high byte at 12.
  wide.insert(wide.begin() + 12, 0x00);  // the set size takes two bytes
  EXPECT_EQ(Serialise(t, TreeForm::kNarrow), narrow);
  EXPECT_EQ(Serialise(t, TreeForm::kWide), wide);

  std::vector<TreeDesc> trees;
  bool isSet = false;
  std::string error;
  ASSERT_TRUE(kxdb::ParseTreeText("tree\nwidth 2\nleaf 0 3 4\ntree\nleaf 0 9\n", &trees, &isSet, &error)) << error;
  EXPECT_TRUE(isSet);
  Bytes set;
  ASSERT_TRUE(kxdb::SerialiseTreeSet(trees, TreeForm::kWide, &set, &error)) << error;
  // The count 2 takes four bytes. The first tree has no nodes, width 2 and the leaf 3, 4; the
  // second follows at once with width 1 and the leaf 9.
  EXPECT_EQ(set, (Bytes{2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 9, 0}));
}

TEST(TreeWriter, RefusesBadTextAndBadTrees) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each text breaks one rule of the parser, and the message must name that rule, in several cases
  // with the line number too.
  const Case texts[] = {
      {"node 1 f0 <= 0 yes L0 no L1\n", "line 1: node 1 out of order"},
      {"node 0 f128 <= 0 yes L0 no L1\n", "f0-f127"},
      {"node 0 f0 <= 40000 yes L0 no L1\n", "16-bit"},
      {"node 0 f0 <= 0 yes X0 no L1\n", "N<node> or L<leaf>"},
      {"node 0 f0 ~ 0 yes L0 no L1\n", "'<=' or 'in'"},
      {"width 2\nleaf 0 1\n", "line 2: leaf needs 2 values"},
      {"leaf 0 1\nwidth 2\n", "line 2: width must come once"},
      {"leaf 0 1\ntree\nleaf 0 1\n", "line 2: 'tree' after content"},
      {"bogus\n", "unknown line 'bogus'"},
      {"# nothing\n", "no tree given"},
  };
  for (const Case& c : texts) {
    std::vector<TreeDesc> trees;
    bool isSet = false;
    std::string error;
    EXPECT_FALSE(kxdb::ParseTreeText(c.text, &trees, &isSet, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
  }

  TreeDesc bigSet = Parse("node 0 f0 in yes L0 no L1\nleaf 0 0\nleaf 1 1\n");
  // The set is enlarged after parsing to 256 values, one more than the narrow form's single size
  // byte can express. The wide form has two bytes for it and must accept the same tree.
  bigSet.nodes[0].set.assign(256, 1);
  // These texts parse without error; the serialiser is what checks the shape of the tree. A binary
  // tree of n nodes needs n + 1 leaves. The last case has the right count of 3 leaves for 2 nodes,
  // so the cycle itself is what gets refused.
  const struct {
    const char* text;  // parsed, then serialised narrow
    const char* mentions;
  } trees[] = {
      {"node 0 f0 <= 0 yes L0 no L1\nleaf 0 0\n", "1 nodes need 2 leaves"},
      {"node 0 f0 <= 0 yes N1 no L1\nleaf 0 0\nleaf 1 0\n", "child N1 does not exist"},
      {"node 0 f0 <= 0 yes L2 no L1\nleaf 0 0\nleaf 1 0\n", "child L2 does not exist"},
      {"node 0 f0 <= 0 yes N1 no L0\nnode 1 f0 <= 0 yes N0 no L1\nleaf 0 0\nleaf 1 0\nleaf 2 0\n", "cycle"},
  };
  for (const auto& c : trees) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(kxdb::SerialiseTree(Parse(c.text), TreeForm::kNarrow, &out, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  Bytes out;
  std::string error;
  EXPECT_FALSE(kxdb::SerialiseTree(bigSet, TreeForm::kNarrow, &out, &error));
  EXPECT_NE(error.find("at most 255"), std::string::npos) << error;
  EXPECT_TRUE(kxdb::SerialiseTree(bigSet, TreeForm::kWide, &out, &error)) << error;
}

TEST_F(DecisionTreeTest, CommandWritesWhatTheWriterWrites) {
  const std::string in = folder_ + "sample.txt", out = folder_ + "sample.tree3";
  ASSERT_TRUE(kxdb::WriteFileAtomic(in, Bytes(kSampleText, kSampleText + std::strlen(kSampleText)), nullptr));
  // Both passes write to the same output path, so the second must replace the narrow file with the
  // wide one.
  for (bool wide : {false, true}) {
    std::vector<std::string> args = {"tree", in, out};
    if (wide) args.push_back("--wide");
    std::ostringstream o, e;
    ASSERT_EQ(kxdb::RunCommand(args, o, e), 0) << e.str();
    Bytes written;
    ASSERT_TRUE(kxdb::ReadFile(out, &written, nullptr));
    EXPECT_EQ(written, Serialise(Parse(kSampleText), wide ? TreeForm::kWide : TreeForm::kNarrow));
  }
  // Exit code 2 stands for wrong arguments, here a missing output name, and 1 for input that
  // cannot be converted. In the second case the parser's message, with its line number, must reach
  // the error stream.
  std::ostringstream o, e;
  EXPECT_EQ(kxdb::RunCommand({"tree", in}, o, e), 2);
  ASSERT_TRUE(kxdb::WriteFileAtomic(in, Bytes{'x', '\n'}, nullptr));
  EXPECT_EQ(kxdb::RunCommand({"tree", in, out}, o, e), 1);
  EXPECT_NE(e.str().find("line 1: unknown line 'x'"), std::string::npos) << e.str();
}

TEST_F(DecisionTreeTest, BothFormsWalkTheSameWay) {
  const TreeDesc sample = Parse(kSampleText);
  DecisionTree narrow{}, wide{};
  Install({{"data-common/t/narrow.tree3", Serialise(sample, TreeForm::kNarrow)},
           {"data-common/t/wide.tree3", Serialise(sample, TreeForm::kWide)}});
  auto n = Name("data-common/t/narrow.tree3");
  auto w = Name("data-common/t/wide.tree3");
  ASSERT_EQ(DecisionTree_Load(&narrow, n.data(), kFeatures), 1);
  ASSERT_EQ(DecisionTree_LoadWide(&wide, w.data(), kFeatures), 1);
  EXPECT_EQ(narrow.nodeCount, 4);
  EXPECT_EQ(narrow.setValueTotal, 2);
  EXPECT_EQ(narrow.valuesPerLeaf, 1);
  // The nodes do not own their sets but point into one shared pool. Node 1 holds the pool's two
  // values, so node 2 with its empty set points just behind them, at offset 2.
  EXPECT_EQ(narrow.nodes[1].setValues, narrow.valuePool);
  EXPECT_EQ(narrow.nodes[2].setValues, narrow.valuePool + 2);

  struct Case {
    int16_t f[kFeatures];
    int32_t leaf;
    const char* why;
  };
  // In the first case f2 = -5 takes yes at node 0 and f0 = 7 is in node 1's set, so leaf 0 is
  // reached and the value is 10. In the fourth, -4 takes no, the empty set of node 2 takes no, and
  // 100 <= 100 ends in leaf 3.
  const Case cases[] = {
      {{7, 0, -5, 0}, 0, "equal to the threshold takes yes; in the set"},
      {{-3, 0, -5, 0}, 0, "negative set value"},
      {{0, 0, -6, 0}, 1, "below the threshold, not in the set"},
      {{7, 0, -4, 100}, 3, "above the threshold; the empty set never matches"},
      {{0, 0, 32767, 101}, 4, "largest value"},
      {{-3, 0, -32768, 0}, 0, "smallest value compares as negative"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecisionTree_LeafIndex(&narrow, c.f), c.leaf) << c.why;
    EXPECT_EQ(DecisionTree_LeafIndexWide(&wide, c.f), c.leaf) << c.why;
    EXPECT_EQ(DecisionTree_Lookup(&narrow, c.f), 10 + c.leaf) << c.why;
    EXPECT_EQ(DecisionTree_LookupWide(&wide, c.f), 10 + c.leaf) << c.why;
  }
  DecisionTree_Free(&narrow);
  DecisionTree_FreeWide(&wide);
  EXPECT_TRUE(IsEmpty(narrow));
  EXPECT_TRUE(IsEmpty(wide));
  DecisionTree_Free(&narrow);  // freeing an empty record is harmless
}

TEST_F(DecisionTreeTest, WideNegativeSetSizeNeverMatches) {
  Bytes file = Serialise(Parse("node 0 f0 in yes L0 no L1\nleaf 0 1\nleaf 1 2\n"), TreeForm::kWide);
  // The set size follows the 7 header bytes and 4 bytes of feature, kind and threshold. It was 0
  // and becomes -3. The file still loads, and each lookup must take the no branch to leaf 1, which
  // holds 2.
  Le_PutU16(file.data() + 7 + 4, static_cast<uint16_t>(-3));
  DecisionTree t{};
  Install({{"data-common/t/neg.tree3", file}});
  auto name = Name("data-common/t/neg.tree3");
  ASSERT_EQ(DecisionTree_LoadWide(&t, name.data(), 1), 1);
  for (int16_t v : {int16_t{0}, int16_t{-3}, int16_t{1}}) EXPECT_EQ(DecisionTree_LookupWide(&t, &v), 2);
  DecisionTree_FreeWide(&t);
}

TEST_F(DecisionTreeTest, NoNodesAndVectorLeaves) {
  DecisionTree t{};
  const int16_t f[kFeatures] = {1, 2, 3, 4};
  ASSERT_EQ(LoadNarrow(&t, Serialise(Constant({4, -5, 6}), TreeForm::kNarrow), kFeatures, true), 1);
  EXPECT_EQ(t.nodes, nullptr);
  EXPECT_EQ(DecisionTree_LeafIndex(&t, f), 0);
  EXPECT_EQ(DecisionTree_Lookup(&t, f), 4);
  // Starts as zeros, so out[3] staying 0 shows that a leaf of three values writes three slots and
  // no more.
  int16_t out[kMaxTreeVectorWidth] = {};
  EXPECT_EQ(DecisionTree_LookupVector(&t, f, out), 1);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[1], -5);
  EXPECT_EQ(out[2], 6);
  EXPECT_EQ(out[3], 0);
  DecisionTree_FreeVector(&t);

  // A 12-value contour per leaf; leaf l holds l*100 + i.
  TreeDesc contour = Parse("width 12\nnode 0 f3 <= 0 yes L0 no L1\nleaf 0 0 1 2 3 4 5 6 7 8 9 10 11\n"
                           "leaf 1 100 101 102 103 104 105 106 107 108 109 110 111\n");
  ASSERT_EQ(LoadNarrow(&t, Serialise(contour, TreeForm::kNarrow), kFeatures, true), 1);
  // f3 is 4, above the threshold 0, so the contour comes from leaf 1 and starts at 100.
  DecisionTree_LookupVector(&t, f, out);
  for (int i = 0; i < kMaxTreeVectorWidth; ++i) EXPECT_EQ(out[i], 100 + i);
  EXPECT_EQ(DecisionTree_Lookup(&t, f), 100);  // the leaf's first value
  DecisionTree_FreeVector(&t);

  // One value more than a syllable's F0 slots: refused as a vector tree only.
  const Bytes wide13 = Serialise(Constant(std::vector<int32_t>(13, 7)), TreeForm::kNarrow);
  EXPECT_EQ(LoadNarrow(&t, wide13, kFeatures, true), 0);
  EXPECT_TRUE(IsEmpty(t));
  // The plain loader accepts 13 values per leaf, so the limit must hold at lookup as well: the
  // array has 12 slots, and copying the whole leaf would write past its end.
  ASSERT_EQ(LoadNarrow(&t, wide13, kFeatures, false), 1);
  DecisionTree_LookupVector(&t, f, out);  // writes no more than the slots
  DecisionTree_Free(&t);
}

TEST_F(DecisionTreeTest, NamesEndingTree2OpenTree3) {
  Install({{"data-common/t/a.tree3", Serialise(Constant({5}), TreeForm::kNarrow)}});
  struct Case {
    const char* name;
    int32_t result;
    const char* opened;
  };
  const Case cases[] = {
      {"data-common/t/a.tree2", 1, "data-common/t/a.tree3"},
      {"data-common/t/a.tree3", 1, "data-common/t/a.tree3"},
      {"data-common/t/b.tree2", 0, "data-common/t/b.tree3"},
  };
  for (const Case& c : cases) {
    DecisionTree t{};
    auto name = Name(c.name);
    EXPECT_EQ(DecisionTree_Load(&t, name.data(), kFeatures), c.result) << c.name;
    // The loader rewrites the ending in the caller's buffer, and does so even when the file is not
    // found, as the third case shows. This is why Name returns a writable copy.
    EXPECT_EQ(std::string(name.data()), folder_ + c.opened);
    DecisionTree_Free(&t);
  }
}

TEST_F(DecisionTreeTest, SetForm) {
  std::vector<TreeDesc> descs = {Parse(kSampleText), Constant({77}),
                                 Parse("node 0 f1 in 3 yes L0 no L1\nleaf 0 -1\nleaf 1 -2\n")};
  Bytes wideSet, narrowSet;
  std::string error;
  ASSERT_TRUE(kxdb::SerialiseTreeSet(descs, TreeForm::kWide, &wideSet, &error)) << error;
  ASSERT_TRUE(kxdb::SerialiseTreeSet(descs, TreeForm::kNarrow, &narrowSet, &error)) << error;
  std::vector<Bytes> fortyNine(49, Serialise(Constant({1}), TreeForm::kWide));
  // Losing one byte damages the last tree alone. The two before it are read successfully first, so
  // the refusal has to release them again.
  Bytes badSecond = wideSet;
  badSecond.resize(badSecond.size() - 1);  // the last tree's last leaf cut
  Install({{"data-common/t/set.tree3", wideSet},
           {"data-common/t/narrowset.tree3", narrowSet},
           {"data-common/t/lts49.tree3", SetFile(fortyNine, 49)},
           {"data-common/t/none.tree3", SetFile({}, 0)},
           {"data-common/t/cut.tree3", badSecond},
           {"data-common/t/huge.tree3", SetFile({}, 5000)}});

  // Far more slots than the three trees loaded, so the check after the free also shows that the
  // remaining slots were left untouched.
  DecisionTree trees[50] = {};
  auto set = Name("data-common/t/set.tree3");
  ASSERT_EQ(DecisionTree_LoadSet(trees, set.data(), 3, kFeatures), 1);
  // In the sample tree f2 = 100 takes no, the empty set takes no, and f3 = 0 takes yes to leaf 3,
  // hence 13. In the third tree f1 = 3 is in the set and gives -1.
  const int16_t f[kFeatures] = {0, 3, 100, 0};
  EXPECT_EQ(DecisionTree_LookupWide(&trees[0], f), 13);
  EXPECT_EQ(DecisionTree_LookupWide(&trees[1], f), 77);
  EXPECT_EQ(DecisionTree_LookupWide(&trees[2], f), -1);
  DecisionTree_FreeSet(trees, 3);
  for (const DecisionTree& t : trees) EXPECT_TRUE(IsEmpty(t));

  auto narrow = Name("data-common/t/narrowset.tree3");
  ASSERT_EQ(DecisionTree_LoadSetNarrow(trees, narrow.data(), 3, kFeatures), 1);
  EXPECT_EQ(DecisionTree_Lookup(&trees[2], f), -1);
  DecisionTree_FreeSetNarrow(trees, 3);

  struct Case {
    const char* file;
    int32_t expected;
    int32_t result;
  };
  // The expected count must equal the one the file declares: 49 trees are refused when 50 are
  // asked for, and 3 when 2 are asked for. An empty set is valid if none are expected. In the huge
  // case both counts agree, but the file ends right after the number.
  const Case cases[] = {
      {"data-common/t/lts49.tree3", 50, 0},   {"data-common/t/lts49.tree3", 49, 1},
      {"data-common/t/set.tree3", 2, 0},      {"data-common/t/none.tree3", 0, 1},
      {"data-common/t/cut.tree3", 3, 0},      {"data-common/t/huge.tree3", 5000, 0},
      {"data-common/t/missing.tree3", 3, 0},
  };
  for (const Case& c : cases) {
    auto name = Name(c.file);
    // The array must have a slot for each expected tree, 5000 in the largest case.
    std::vector<DecisionTree> slots(c.expected > 50 ? c.expected : 50);
    EXPECT_EQ(DecisionTree_LoadSet(slots.data(), name.data(), c.expected, kFeatures), c.result)
        << c.file << " " << c.expected;
    // A failed set load leaves no tree behind, not even those read before the failure.
    if (c.result == 0) {
      for (const DecisionTree& t : slots) ASSERT_TRUE(IsEmpty(t)) << c.file;
    }
    DecisionTree_FreeSet(slots.data(), c.expected);
  }
}

TEST_F(DecisionTreeTest, ParsesBytesAlreadyInMemory) {
  const Bytes file = Serialise(Parse(kSampleText), TreeForm::kNarrow);
  Bytes twice = file;
  twice.insert(twice.end(), file.begin(), file.end());
  DecisionTree t{};
  // The caller supplies buffer and length, and the reading position starts at 0 from the braces
  // above. A successful parse moves the position to the byte after the tree.
  t.parseBuffer = twice.data();
  t.parseLength = static_cast<int32_t>(twice.size());
  ASSERT_EQ(DecisionTree_Parse(&t, kFeatures), 1);
  EXPECT_EQ(t.parsePosition, static_cast<int32_t>(file.size()));
  // The copy carries buffer and position on to the next tree. It also copies the first tree's
  // pointers, but the second parse replaces them, so each record is freed on its own.
  DecisionTree second = t;
  ASSERT_EQ(DecisionTree_Parse(&second, kFeatures), 1);  // the next tree, from where the first ended
  EXPECT_EQ(second.parsePosition, static_cast<int32_t>(twice.size()));
  DecisionTree_Free(&t);
  DecisionTree_Free(&second);

  Bytes shortS = file;
  // The set total lies at byte 3, after the two-byte node count and the one-byte width. It now
  // says 1 although node 1 alone has two values.
  Le_PutU32(shortS.data() + 3, 1);  // set sizes add up to 2
  DecisionTree u{};
  u.parseBuffer = shortS.data();
  u.parseLength = static_cast<int32_t>(shortS.size());
  EXPECT_EQ(DecisionTree_ParseWide(&u, kFeatures), 0);
  EXPECT_EQ(DecisionTree_Parse(&u, kFeatures), 0);
  EXPECT_TRUE(IsEmpty(u));
}

TEST_F(DecisionTreeTest, RefusesMalformedFiles) {
  const TreeDesc sample = Parse(kSampleText);
  // A narrow node takes 9 bytes plus two for each set value: feature, kind, threshold, set size
  // and two children. Node 1 with its two values takes 13, so node 3 starts at 7 + 9 + 13 + 9 =
  // 38.
  const Bytes good = Serialise(sample, TreeForm::kNarrow);
  // Byte offsets of the sample's narrow records.
  constexpr size_t kNode0 = 7, kNode3 = 7 + 9 + 13 + 9;
  // Each call changes a fresh copy of the good file, so one case cannot affect another.
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    Bytes b = good;
    for (size_t i = 0; i < bytes.size(); ++i) b[at + i] = bytes[i];
    return b;
  };
  auto cut = [&](size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
  // Two spare bytes at the end, so a larger set total still fits the file.
  auto spare = [](Bytes b) {
    b.resize(b.size() + 2, 0);
    return b;
  };
  // The normal writer refuses these trees, as the writer tests show, so the damaged ones are
  // encoded without its checks.
  auto unchecked = [&](auto change) {
    TreeDesc d = sample;
    change(d);
    return kxdb::EncodeTreeUnchecked(d, TreeForm::kNarrow);
  };
  struct Case {
    const char* rule;
    Bytes file;
    int32_t features;
  };
  // Each file differs from the good one in the point its rule names. The count FF 7F is 32767 and
  // FF FF is -1. The sample has nodes 0 to 3 and leaves 0 to 4, so child 4 and leaf 5 are the
  // first that do not exist. Feature byte 0x80 is -128. At node 3 the yes child follows 5 bytes of
  // other fields, and writing 3 there makes the node its own child.
  const Case cases[] = {
      {"header cut short", cut(5), kFeatures},
      {"nodes cut short", cut(kNode0 + 12), kFeatures},
      {"last leaf cut short", cut(good.size() - 1), kFeatures},
      {"node count beyond the file", patched(0, {0xFF, 0x7F}), kFeatures},
      {"negative node count", patched(0, {0xFF, 0xFF}), kFeatures},
      {"no values per leaf", patched(2, {0}), kFeatures},
      {"set total beyond the file", patched(3, {0xFF, 0xFF, 0xFF, 0x7F}), kFeatures},
      {"negative set total", patched(3, {0xFF, 0xFF, 0xFF, 0xFF}), kFeatures},
      {"set sizes above the total", patched(3, {1, 0, 0, 0}), kFeatures},
      {"set sizes below the total", spare(patched(3, {3, 0, 0, 0})), kFeatures},
      {"feature beyond the vector", good, 3},
      {"negative feature index", patched(kNode0, {0x80}), kFeatures},
      {"child node out of range", unchecked([](TreeDesc& d) { d.nodes[3].no = 4; }), kFeatures},
      {"leaf out of range", unchecked([](TreeDesc& d) { d.nodes[3].no = TreeLeafRef(5); }), kFeatures},
      {"cycle back to the root", unchecked([](TreeDesc& d) { d.nodes[3].no = 0; }), kFeatures},
      {"node pointing at itself", patched(kNode3 + 5, {3, 0}), kFeatures},
      {"empty file", Bytes{}, kFeatures},
  };
  for (const Case& c : cases) {
    DecisionTree t{};
    EXPECT_EQ(LoadNarrow(&t, c.file, c.features), 0) << c.rule;
    EXPECT_TRUE(IsEmpty(t)) << c.rule;
  }
  DecisionTree t{};
  // Shows that the refusals above come from the changes and not from the sample itself.
  ASSERT_EQ(LoadNarrow(&t, good, kFeatures), 1);  // the unchanged file loads
  DecisionTree_Free(&t);

  // Wide form: a set size larger than the file.
  Bytes wide = Serialise(sample, TreeForm::kWide);
  // Node 0 tests a threshold and has set size 0; the two-byte size now claims 32767 values.
  Le_PutU16(wide.data() + kNode0 + 4, 0x7FFF);
  Install({{"data-common/t/w.tree3", wide}});
  auto name = Name("data-common/t/w.tree3");
  EXPECT_EQ(DecisionTree_LoadWide(&t, name.data(), kFeatures), 0);
  EXPECT_TRUE(IsEmpty(t));
}

// ---- Tree groups of the engine blocks ------------------------------------------

std::string Formatted(const char* format, const char* folder) {
  char path[kPathBytes];
  std::snprintf(path, sizeof path, format, folder);
  std::string s = path;
  // The last character is set to '3' to match the names the loaders open: they turn a .tree2
  // ending into .tree3, so the container must hold the file under the latter.
  s.back() = '3';
  return s;
}

TEST_F(DecisionTreeTest, BreakTree) {
  const std::string file = "data-common/dict-ire/irebi.tree3";
  Install({{file, Serialise(Constant({600}), TreeForm::kNarrow)},
           {"data-common/x/wide.tree3", Serialise(Step(kBreakTreeFeatureCount, 1), TreeForm::kNarrow)}});
  // BreakTree_Load hands the tree back through this pointer, and BreakTree_Free takes its address
  // as well so that it can set it to null again.
  DecisionTree* breakTree = nullptr;
  const std::string name = folder_ + file;
  ASSERT_EQ(BreakTree_Load(&breakTree, name.c_str()), 1);
  ASSERT_NE(breakTree, nullptr);
  const int16_t f[16] = {};
  EXPECT_EQ(DecisionTree_Lookup(breakTree, f), 600);
  EXPECT_EQ(BreakTree_Free(&breakTree), 1);
  EXPECT_EQ(breakTree, nullptr);

  // One file is missing. The other is well formed but tests feature kBreakTreeFeatureCount, one
  // past the last valid index. Both must give -1 and leave the pointer null.
  for (const char* bad : {"data-common/dict-ire/missing.tree3", "data-common/x/wide.tree3"}) {
    EXPECT_EQ(BreakTree_Load(&breakTree, (folder_ + bad).c_str()), -1) << bad;
    EXPECT_EQ(breakTree, nullptr);
  }
}

// Builds a full set of tree files whose answers identify the tree, so a test can tell from a
// looked-up value which file ended up in which place.
class ProsodyTreesTest : public DecisionTreeTest {
 protected:
  static constexpr const char* kFolder = "data-sorrel/tree3/";
  // Class tree of pair p answers 10 + p, its F0 tree the contour p*100 + i;
  // duration tree in place s answers 200 + s. All test the last feature.
  std::vector<kxdb::ContainerEntry> Files(const std::string& leaveOut = "") {
    std::vector<kxdb::ContainerEntry> files;
    for (int32_t i = 0; i < kPitchTreeCount; ++i) {
      TreeDesc d;
      // Class and F0 trees alternate in PitchTreeFiles: entry 2p is the class tree of pair p and
      // entry 2p + 1 its F0 tree.
      if (i % 2 == 0) {
        // Testing the last feature makes the load depend on the loader passing the full feature
        // count. With zeros as features the lookup takes yes and returns 10 + p.
        d = Step(kPitchTreeFeatureCount - 1, 10 + i / 2);
      } else {
        std::vector<int32_t> contour;
        for (int v = 0; v < kMaxTreeVectorWidth; ++v) contour.push_back(i / 2 * 100 + v);
        d = Constant(contour);
      }
      files.push_back({Formatted(PitchTreeFiles[i], kFolder), Serialise(d, TreeForm::kNarrow)});
    }
    for (int32_t s = 0; s < kDurationTreeCount; ++s) {
      files.push_back({Formatted(DurationTreeFiles[s], kFolder),
                       Serialise(Step(kDurationTreeFeatureCount - 1, 200 + s), TreeForm::kNarrow)});
    }
    // Every string ends with the empty string, so without the test for an empty leaveOut the
    // default call would remove all files.
    std::erase_if(files, [&](const kxdb::ContainerEntry& e) { return !leaveOut.empty() && e.name.ends_with(leaveOut); });
    return files;
  }
  std::string Folder() const { return folder_ + kFolder; }
};

TEST_F(ProsodyTreesTest, LoadsEveryTreeOfTheBuild) {
  Install(Files());
  ProsodyTreeSet block{};
  ASSERT_EQ(load_pitch_duration_trees(Folder().c_str(), &block), 1);
  EXPECT_EQ(block.count, kPitchTreeCount + kDurationTreeCount);
  // With all features 0 each Step tree goes to leaf 0, which holds the value that identifies it.
  const int16_t f[16] = {};
  for (int32_t pair : {kPitchPairPlain, kPitchPairComma, kPitchPairQuestion, kPitchPairSentence}) {
    ASSERT_NE(ProsodyTrees_PitchClass(&block, pair), nullptr);
    EXPECT_EQ(DecisionTree_Lookup(ProsodyTrees_PitchClass(&block, pair), f), 10 + pair);
    int16_t out[kMaxTreeVectorWidth] = {};
    DecisionTree_LookupVector(ProsodyTrees_F0(&block, pair), f, out);
    EXPECT_EQ(out[0], pair * 100);
    EXPECT_EQ(out[11], pair * 100 + 11);
  }
  // Irish duration classes: 0 vmono, 1 vdiph, 2 cstop, 3 cnas, 4 caff,
  // 5 cfri, 6 capp, over files loaded as vmono vdiph cstop cfri caff cnas capp.
  const int16_t slotOfClass[] = {0, 1, 2, 5, 4, 3, 6};
  // Duration classes and file places use different orders: class 3 is in place 5, so its lookup
  // must give 205 and not 203.
  for (int32_t c = 0; c < kDurationTreeCount; ++c) {
    ASSERT_NE(ProsodyTrees_Duration(&block, c), nullptr);
    EXPECT_EQ(DecisionTree_Lookup(ProsodyTrees_Duration(&block, c), f), 200 + slotOfClass[c]) << c;
  }
  // An index past the last class or pair gives null and not a neighbouring tree. After the free
  // below, even pair 0 does.
  EXPECT_EQ(ProsodyTrees_Duration(&block, kDurationTreeCount), nullptr);
  EXPECT_EQ(ProsodyTrees_Duration(&block, 255), nullptr);
  EXPECT_EQ(ProsodyTrees_PitchClass(&block, 4), nullptr);
  EXPECT_EQ(ProsodyTreeSet_Free(&block), 1);
  EXPECT_EQ(block.trees, nullptr);
  EXPECT_EQ(ProsodyTrees_PitchClass(&block, 0), nullptr);
}

TEST_F(ProsodyTreesTest, StopsAtTheFirstTreeThatFails) {
  // The slash matters: nbf.tree3 also ends in "bf.tree3" and would be removed as well without it.
  Install(Files("/bf.tree3"));
  ProsodyTreeSet block{};
  EXPECT_EQ(load_pitch_duration_trees(Folder().c_str(), &block), -1);
  // After a failure the block keeps its array and the trees loaded so far, so the caller still has
  // to free it.
  ASSERT_NE(block.trees, nullptr);
  for (int32_t i = 0; i < block.count; ++i) {
    EXPECT_EQ(block.trees[i].leafValues != nullptr, i < 3) << i;  // nbt, nbf, bt only
  }
  ProsodyTreeSet_Free(&block);

  // A vector tree must fit the F0 slots; a duration tree the duration features.
  auto files = Files();
  // Two files are spoiled at once. Place 1 is the first F0 tree, now one value too wide, and the
  // last duration tree tests a feature one past the end. Loading runs in order, so the first
  // attempt stops at place 1.
  files[1].data = Serialise(Constant(std::vector<int32_t>(kMaxTreeVectorWidth + 1, 0)), TreeForm::kNarrow);
  files.back().data = Serialise(Step(kDurationTreeFeatureCount, 0), TreeForm::kNarrow);
  Install(files);
  EXPECT_EQ(load_pitch_duration_trees(Folder().c_str(), &block), -1);
  EXPECT_EQ(block.trees[1].leafValues, nullptr);
  ProsodyTreeSet_Free(&block);
  // With the F0 tree restored, loading gets as far as the last duration tree. The one before it is
  // filled and the last stays empty, which shows that the second fault is found on its own.
  files[1] = Files()[1];
  Install(files);
  EXPECT_EQ(load_pitch_duration_trees(Folder().c_str(), &block), -1);
  EXPECT_NE(block.trees[kPitchTreeCount + kDurationTreeCount - 2].leafValues, nullptr);
  EXPECT_EQ(block.trees[kPitchTreeCount + kDurationTreeCount - 1].leafValues, nullptr);
  ProsodyTreeSet_Free(&block);
}

}  // namespace
