// The Scottish speaker's prosody trees: eight pitch trees and the nine
// duration trees in class order. A load that fails keeps no tree.
#include <cstdio>

#include "backend/decision_tree.h"
#include "core/kx_mem.h"
#include "lang_build.h"

namespace {

constexpr int32_t kProsodyTreeCount = kPitchTreeCount + kDurationTreeCount;

bool LoadTree(DecisionTree* tree, const char* format, const char* folder, bool vector, int32_t features) {
  char path[kPathBytes];
  const int written = std::snprintf(path, sizeof path, format, folder);
  if (written < 0 || written >= static_cast<int>(sizeof path)) return false;
  return (vector ? DecisionTree_LoadVector(tree, path, features) : DecisionTree_Load(tree, path, features)) == 1;
}

}  // namespace

int32_t load_pitch_duration_trees(const char* folder, ProsodyTreeSet* set) {
  if (set == nullptr) return -1;
  ProsodyTreeSet_Free(set);
  if (folder == nullptr) return -1;
  set->trees = static_cast<DecisionTree*>(Mem_AllocZero(kProsodyTreeCount, sizeof(DecisionTree)));
  set->count = kProsodyTreeCount;
  bool loaded = true;
  // Pitch files alternate class tree and F0-vector tree.
  for (int32_t i = 0; i < kPitchTreeCount && loaded; ++i)
    loaded = LoadTree(&set->trees[i], PitchTreeFiles[i], folder, i % 2 == 1, kPitchTreeFeatureCount);
  for (int32_t i = 0; i < kDurationTreeCount && loaded; ++i)
    loaded = LoadTree(&set->trees[kPitchTreeCount + i], DurationTreeFiles[i], folder, false,
                      kDurationTreeFeatureCount);
  if (loaded) return 1;
  // The speaker load fails with the prosody-tree error; what was read so far
  // is released here rather than left for the unloader.
  ProsodyTreeSet_Free(set);
  return -1;
}

int32_t ProsodyTreeSet_Free(ProsodyTreeSet* set) {
  if (set == nullptr) return 1;
  if (set->trees != nullptr && set->count == kProsodyTreeCount) {
    // Class trees, then F0-vector trees, then the duration trees in slot order.
    for (int32_t i = 0; i < kPitchTreeCount; i += 2) DecisionTree_Free(&set->trees[i]);
    for (int32_t i = 1; i < kPitchTreeCount; i += 2) DecisionTree_FreeVector(&set->trees[i]);
    for (int32_t i = kPitchTreeCount; i < kProsodyTreeCount; ++i) DecisionTree_Free(&set->trees[i]);
  }
  Mem_Free(set->trees);
  set->trees = nullptr;
  set->count = 0;
  return 1;
}
