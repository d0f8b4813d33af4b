// libFuzzer entry for the decision tree readers. Input: one byte choosing
// the reader (kxdb/fuzz_seeds.h: narrow, F0 vector, wide, narrow set, wide
// set; modulo 5), one byte of feature count - 1 (modulo 128), one byte of
// tree count for the set readers (modulo 16), then the ".tree3" file, read
// through a container entry. The single-tree readers parse the same bytes
// from memory too and must build the same tree. A loaded tree is walked with
// feature vectors of exactly its feature count (low, high, zero and from
// the input): every walk must end at one of its leaves, and a failed load
// must leave the records empty.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "backend/decision_tree.h"
#include "fuzz_support.h"
#include "kxdb/fuzz_seeds.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsEmpty(const DecisionTree& t) {
  return t.nodes == nullptr && t.valuePool == nullptr && t.leafValues == nullptr && t.nodeCount == 0;
}

bool SameTree(const DecisionTree& a, const DecisionTree& b) {
  if (a.nodeCount != b.nodeCount || a.valuesPerLeaf != b.valuesPerLeaf || a.setValueTotal != b.setValueTotal) {
    return false;
  }
  for (int32_t k = 0; k < a.nodeCount; ++k) {
    const DecisionTreeNode& x = a.nodes[k];
    const DecisionTreeNode& y = b.nodes[k];
    if (x.featureIndex != y.featureIndex || x.kind != y.kind || x.threshold != y.threshold ||
        x.setSize != y.setSize || x.yesChild != y.yesChild || x.noChild != y.noChild) {
      return false;
    }
  }
  const size_t values = static_cast<size_t>(a.nodeCount + 1) * a.valuesPerLeaf;
  return std::memcmp(a.leafValues, b.leafValues, values * sizeof(int16_t)) == 0;
}

void Walk(const DecisionTree& tree, int32_t featureCount, const uint8_t* data, size_t size) {
  // Exactly featureCount values, so a feature index past them is caught.
  std::vector<int16_t> features(static_cast<size_t>(featureCount));
  for (int32_t round = 0; round < 4; ++round) {
    for (int32_t i = 0; i < featureCount; ++i) {
      int16_t v = round == 0 ? INT16_MIN : round == 1 ? INT16_MAX : 0;
      if (round == 3 && size > 0) v = static_cast<int16_t>(data[(2 * i) % size] | (data[(2 * i + 1) % size] << 8));
      features[static_cast<size_t>(i)] = v;
    }
    const int32_t leaf = DecisionTree_LeafIndex(&tree, features.data());
    Check(leaf >= 0 && leaf <= tree.nodeCount);
    std::array<int16_t, kMaxTreeVectorWidth> out{};
    DecisionTree_LookupVector(&tree, features.data(), out.data());
    const int16_t first = DecisionTree_Lookup(&tree, features.data());
    Check(first == tree.leafValues[leaf * tree.valuesPerLeaf]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int32_t routine = data[0] % kxdb::kFuzzTreeRoutineCount;
  const int32_t featureCount = data[1] % kMaxTreeFeatures + 1;
  const int32_t expected = data[2] % 16;
  const uint8_t* file = data + 3;
  const size_t length = size - 3;
  fuzz::EntryOverride entry("data-common/fuzz.tree3", file, length);
  // The loaders turn a "tree2" name into the ".tree3" file's.
  char name[kPathBytes];
  std::snprintf(name, sizeof name, "%sdata-common/fuzz.tree2", fuzz::Folder());

  if (routine == kxdb::kFuzzTreeNarrowSet || routine == kxdb::kFuzzTreeWideSet) {
    std::array<DecisionTree, 16> trees{};
    const bool wide = routine == kxdb::kFuzzTreeWideSet;
    const int32_t loaded = wide ? DecisionTree_LoadSet(trees.data(), name, expected, featureCount)
                                : DecisionTree_LoadSetNarrow(trees.data(), name, expected, featureCount);
    Check(loaded == 0 || loaded == 1);
    for (int32_t i = 0; i < expected; ++i) {
      if (loaded == 1) {
        Walk(trees[static_cast<size_t>(i)], featureCount, file, length);
      } else {
        Check(IsEmpty(trees[static_cast<size_t>(i)]));
      }
    }
    wide ? DecisionTree_FreeSet(trees.data(), expected) : DecisionTree_FreeSetNarrow(trees.data(), expected);
    return 0;
  }

  DecisionTree tree{};
  const bool wide = routine == kxdb::kFuzzTreeWide;
  const int32_t loaded = routine == kxdb::kFuzzTreeVector ? DecisionTree_LoadVector(&tree, name, featureCount)
                         : wide                          ? DecisionTree_LoadWide(&tree, name, featureCount)
                                                         : DecisionTree_Load(&tree, name, featureCount);
  Check(loaded == 0 || loaded == 1);
  if (loaded == 1) {
    Check(routine != kxdb::kFuzzTreeVector || tree.valuesPerLeaf <= kMaxTreeVectorWidth);
    Walk(tree, featureCount, file, length);
  } else {
    Check(IsEmpty(tree));
  }

  // The same bytes parsed in place from memory.
  if (routine != kxdb::kFuzzTreeVector) {
    DecisionTree parsed{};
    std::vector<uint8_t> copy(file, file + length);
    parsed.parseBuffer = copy.data();
    parsed.parseLength = static_cast<int32_t>(length);
    parsed.parsePosition = 0;
    const int32_t ok = wide ? DecisionTree_ParseWide(&parsed, featureCount) : DecisionTree_Parse(&parsed, featureCount);
    Check(ok == loaded);
    if (ok == 1) {
      Check(SameTree(tree, parsed));
      Check(parsed.parsePosition > 0 && parsed.parsePosition <= parsed.parseLength);
    }
    DecisionTree_Free(&parsed);
  }
  DecisionTree_Free(&tree);
  return 0;
}
