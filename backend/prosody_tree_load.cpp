// The speaker's prosody tree set: loading and freeing. The Scottish build
// binds its own loader and freer (this file's source is swapped as a whole).
#include <cstdio>

#include "backend/decision_tree.h"
#include "core/kx_mem.h"
#include "lang_build.h"

namespace {

constexpr int32_t kProsodyTreeCount = kPitchTreeCount + kDurationTreeCount;

bool LoadProsodyTree(DecisionTree* tree, const char* format, const char* folder, bool vector, int32_t features) {
  char path[kPathBytes];
  const int written = std::snprintf(path, sizeof path, format, folder);
  // snprintf returns the length the whole path needs without its NUL, so a result equal to the
  // buffer size already means a cut path.
  if (written < 0 || written >= static_cast<int>(sizeof path)) return false;
  return (vector ? DecisionTree_LoadVector(tree, path, features) : DecisionTree_Load(tree, path, features)) == 1;
}

}  // namespace

// The set must be zeroed or previously loaded, because its old trees are freed first. A null
// argument returns -1 before that and leaves the set as it was. After a failed file the set keeps
// the array and the trees read so far, until ProsodyTreeSet_Free or the next load.
int32_t load_pitch_duration_trees(const char* folder, ProsodyTreeSet* set) {
  if (folder == nullptr || set == nullptr) return -1;
  ProsodyTreeSet_Free(set);
  set->trees = static_cast<DecisionTree*>(Mem_AllocZero(kProsodyTreeCount, sizeof(DecisionTree)));
  set->count = kProsodyTreeCount;
  DecisionTree* trees = set->trees;
  // Pitch files alternate class tree and F0-vector tree.
  for (int32_t i = 0; i < kPitchTreeCount; ++i) {
    if (!LoadProsodyTree(&trees[i], PitchTreeFiles[i], folder, i % 2 == 1, kPitchTreeFeatureCount)) return -1;
  }
  for (int32_t i = 0; i < kDurationTreeCount; ++i) {
    // Duration trees follow the pitch trees in the same array, and all of them are plain trees.
    if (!LoadProsodyTree(&trees[kPitchTreeCount + i], DurationTreeFiles[i], folder, false,
                         kDurationTreeFeatureCount)) {
      return -1;
    }
  }
  return 1;
}

int32_t ProsodyTreeSet_Free(ProsodyTreeSet* set) {
  if (set == nullptr) return 1;
  if (set->trees != nullptr) {
    for (int32_t i = 0; i < set->count; ++i) {
      // Must mirror the load order: odd indices below kPitchTreeCount were loaded as vector trees,
      // while an odd index among the duration trees is a plain one.
      if (i < kPitchTreeCount && i % 2 == 1) {
        DecisionTree_FreeVector(&set->trees[i]);
      } else {
        DecisionTree_Free(&set->trees[i]);
      }
    }
    Mem_Free(set->trees);
  }
  // Cleared so that a second call finds nothing to free.
  set->trees = nullptr;
  set->count = 0;
  return 1;
}

