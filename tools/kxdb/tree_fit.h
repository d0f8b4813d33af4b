// A small regression-tree fitter for the prosody trees of a voice: fits the
// tree forms the engine walks (threshold nodes "feature <= T", set nodes
// "feature in {...}", leaves of one or more int16 values) to samples of
// int16 feature vectors and real targets.
//
// Growth is best-first: the leaf whose best split lowers the squared error
// most is split next, until the leaf budget is spent or no split gains
// enough. An ordered feature is split at a threshold between two of its
// values; a categorical one (phone numbers, classes) into two sets of its
// values, found by ordering the values by their mean target (for vector
// targets: along the direction in which the value means spread most). A set
// node names the smaller side, so values never seen in training take the
// "no" branch with the larger side.
//
// Classification (the pitch-class trees) fits one-hot targets, which makes
// the squared error the Gini impurity; a leaf holds its most frequent class.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kxdb/tree_writer.h"

namespace kxdb {

struct TreeFitData {
  int32_t featureCount = 0;
  int32_t targetCount = 1;            // values per leaf (1 for classification)
  std::vector<int16_t> features;      // row-major: sample i, feature f at [i * featureCount + f]
  std::vector<double> targets;        // row-major, targetCount per sample (the class for classification)
  std::vector<uint8_t> categorical;   // per feature: 1 split by sets, 0 by thresholds
  int32_t SampleCount() const { return featureCount > 0 ? static_cast<int32_t>(features.size()) / featureCount : 0; }
};

struct TreeFitOptions {
  int32_t minLeafSamples = 20;
  int32_t maxLeaves = 64;
  int32_t maxDepth = 14;
  double minGainFraction = 0.001;  // a split must remove this share of the root's squared error
  bool classify = false;
  int32_t classCount = 0;           // classes 0 .. classCount-1 when classifying
};

struct TreeFitReport {
  int32_t samples = 0;
  int32_t leaves = 0;
  double rootRms = 0;  // root-mean-square error of predicting the overall mean
  double treeRms = 0;  // the same for the fitted leaves (for classification: the share misclassified)
};

// Fits `out` (valuesPerLeaf = targetCount, leaf values rounded and limited
// to int16). false with *error set for inconsistent data or no samples.
bool FitTree(const TreeFitData& data, const TreeFitOptions& options, TreeDesc* out, TreeFitReport* report,
             std::string* error);

// Leaf reached by a feature vector, walked as the engine walks: a set node
// takes "yes" when the value is in its set, any other node when the value
// is at most its threshold.
int32_t TreeLeafOf(const TreeDesc& tree, const int16_t* features);

}  // namespace kxdb
