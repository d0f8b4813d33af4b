// The letter-to-sound trainer's classification trees: set questions on
// small non-negative feature values, grown by information gain and pruned on
// separate samples.
#pragma once
#include <cstdint>
#include <vector>

#include "kxdb/lts_train.h"
#include "kxdb/tree_writer.h"

namespace kxdb {

// Feature values the trees ask about lie in 0 .. kLtsMaxFeatureValue - 1.
inline constexpr int32_t kLtsMaxFeatureValue = kLtsMaxClasses;

struct LtsSample {
  int16_t features[kLtsContextFeatures];
  int16_t cls;
};

struct LtsGrowReport {
  int32_t grownNodes = 0;  // before pruning
  int32_t nodes = 0;
};

// Grows a tree on `grow`: a node is split while it is impure and some
// question "feature in {values}" (at most maxSetValues values) lowers the
// entropy. The tree is then pruned bottom-up wherever a leaf makes fewer
// errors on `prune` than the subtree below it, and kept within
// kLtsMaxTreeNodes. Leaves give the most frequent class of their growing
// samples (the lowest class on a tie); the root gives `fallback` when there
// are none.
TreeDesc LtsGrowTree(const std::vector<LtsSample>& grow, const std::vector<LtsSample>& prune, int16_t fallback,
                     int32_t maxSetValues, LtsGrowReport* report);

}  // namespace kxdb
