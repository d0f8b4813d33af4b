/*
 * Grows a binary decision tree over integer features and writes it as a flat list of nodes and
 * leaves. FitTree checks the input, copies the targets into a matrix and keeps a list of open
 * leaves, each with its best split already worked out by FindBestSplit. Splitting a leaf deals its
 * sample indices out to two children, which are searched at once and join the list. Flatten then
 * numbers the finished tree, and the leaf values are computed from the samples that ended in each
 * leaf. TreeLeafOf walks the flat result and needs none of the fitting state.
 */
#include "kxdb/tree_fit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>

namespace kxdb {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// A gain of 0 with feature -1 means that no split was found. The growth loop relies on both, since
// any accepted split has a gain above 1e-9 and so sorts ahead of these.
struct Split {
  double gain = 0;
  int32_t feature = -1;
  bool isSet = false;
  int32_t threshold = 0;
  std::vector<int32_t> set;  // values that take "yes"
};

// A leaf holds the indices of its samples. An inner node has given them to its children, which are
// always created as a pair, and keeps only the split.
struct Node {
  std::vector<int32_t> samples;
  int32_t depth = 0;
  Split best;
  std::unique_ptr<Node> yes, no;
};

// The working copy: features, and the target matrix (one-hot when
// classifying).
struct Work {
  // Borrowed from the caller of FitTree, while the targets in y are a copy laid out as k columns
  // per sample.
  const TreeFitData* data = nullptr;
  int32_t k = 1;  // target columns
  std::vector<double> y;
  int16_t Feature(int32_t i, int32_t f) const {
    return data->features[static_cast<size_t>(i) * static_cast<size_t>(data->featureCount) + static_cast<size_t>(f)];
  }
  const double* Row(int32_t i) const { return &y[static_cast<size_t>(i) * static_cast<size_t>(k)]; }
};

double SquaredNorm(const std::vector<double>& s) {
  double v = 0;
  for (double x : s) v += x * x;
  return v;
}

// |sum|^2 / n: the part of the squared error a group removes by its mean.
double Explained(const std::vector<double>& sum, double n) { return n > 0 ? SquaredNorm(sum) / n : 0.0; }

// Squared distance of the samples from their own mean, found in one pass. Targets 1 and 3 give a
// square sum of 10 and 4 * 4 / 2 = 8 explained, so 2 remains. The floor of 0 catches rounding that
// would make the later square root fail.
double SquaredError(const Work& w, const std::vector<int32_t>& samples) {
  std::vector<double> sum(static_cast<size_t>(w.k), 0.0);
  double sq = 0;
  for (int32_t i : samples) {
    const double* r = w.Row(i);
    for (int32_t c = 0; c < w.k; ++c) {
      sum[static_cast<size_t>(c)] += r[c];
      sq += r[c] * r[c];
    }
  }
  return std::max(0.0, sq - Explained(sum, static_cast<double>(samples.size())));
}

// Direction in which the group means spread most (power iteration on their
// weighted scatter); for one column simply +1.
std::vector<double> SpreadDirection(const std::vector<std::vector<double>>& means, const std::vector<double>& counts,
                                    int32_t k) {
  std::vector<double> dir(static_cast<size_t>(k), 1.0);
  if (k == 1) return dir;
  std::vector<double> centre(static_cast<size_t>(k), 0.0);
  double total = 0;
  for (size_t g = 0; g < means.size(); ++g) {
    for (int32_t c = 0; c < k; ++c) centre[static_cast<size_t>(c)] += counts[g] * means[g][static_cast<size_t>(c)];
    total += counts[g];
  }
  for (double& v : centre) v /= std::max(1.0, total);
  // With one-hot targets the columns of each mean add up to 1, so the deviations from the centre
  // add up to 0 and equal weights would project every group to 0. For deviations 0.2 and -0.2 the
  // uneven start gives 0.2 - 0.202 = -0.002, which is enough to begin from.
  for (int32_t c = 0; c < k; ++c) dir[static_cast<size_t>(c)] = 1.0 + 0.01 * c;  // not orthogonal to the answer
  for (int iter = 0; iter < 30; ++iter) {
    std::vector<double> next(static_cast<size_t>(k), 0.0);
    for (size_t g = 0; g < means.size(); ++g) {
      double proj = 0;
      for (int32_t c = 0; c < k; ++c) proj += (means[g][static_cast<size_t>(c)] - centre[static_cast<size_t>(c)]) * dir[static_cast<size_t>(c)];
      // Adds this group's share of scatter times direction, so the k by k scatter matrix is never
      // built.
      for (int32_t c = 0; c < k; ++c) next[static_cast<size_t>(c)] += counts[g] * proj * (means[g][static_cast<size_t>(c)] - centre[static_cast<size_t>(c)]);
    }
    const double norm = std::sqrt(SquaredNorm(next));
    // A zero vector cannot be normalised. It arises when all means coincide, and the direction
    // reached so far is then kept.
    if (norm <= 0) break;
    for (int32_t c = 0; c < k; ++c) dir[static_cast<size_t>(c)] = next[static_cast<size_t>(c)] / norm;
  }
  return dir;
}

// Tries every feature and every cut between neighbouring groups of values, and leaves the winner
// in node->best. The node's samples and depth must be set beforehand.
void FindBestSplit(const Work& w, const TreeFitOptions& o, double minGain, Node* node) {
  node->best = Split{};
  const std::vector<int32_t>& s = node->samples;
  const int32_t n = static_cast<int32_t>(s.size());
  // With fewer than twice the minimum, one side would always be too small: at a minimum of 20, a
  // node of 39 samples stays a leaf.
  if (n < 2 * o.minLeafSamples || node->depth >= o.maxDepth) return;
  const int32_t k = w.k;
  std::vector<double> total(static_cast<size_t>(k), 0.0);
  for (int32_t i : s) {
    const double* r = w.Row(i);
    for (int32_t c = 0; c < k; ++c) total[static_cast<size_t>(c)] += r[c];
  }
  // The sum of squared targets is the same before and after a split and cancels out, so the drop
  // in squared error is just the explained parts of both sides minus this one.
  const double base = Explained(total, n);
  const TreeFitData& d = *w.data;
  for (int32_t f = 0; f < d.featureCount; ++f) {
    const bool categorical = !d.categorical.empty() && d.categorical[static_cast<size_t>(f)] != 0;
    // Groups of equal feature value, with counts and target sums.
    std::map<int32_t, std::pair<double, std::vector<double>>> groups;
    for (int32_t i : s) {
      auto& g = groups[w.Feature(i, f)];
      if (g.second.empty()) g.second.assign(static_cast<size_t>(k), 0.0);
      g.first += 1;
      const double* r = w.Row(i);
      for (int32_t c = 0; c < k; ++c) g.second[static_cast<size_t>(c)] += r[c];
    }
    if (groups.size() < 2) continue;
    std::vector<int32_t> values;
    std::vector<double> counts;
    std::vector<std::vector<double>> sums;
    for (auto& [v, g] : groups) {
      values.push_back(v);
      counts.push_back(g.first);
      sums.push_back(g.second);
    }
    // The map delivers its keys in ascending order, so the untouched order already suits a
    // threshold. Only categorical values need rearranging.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    if (categorical) {
      std::vector<std::vector<double>> means(values.size());
      for (size_t g = 0; g < values.size(); ++g) {
        means[g] = sums[g];
        for (double& v : means[g]) v /= counts[g];
      }
      const std::vector<double> dir = SpreadDirection(means, counts, k);
      std::vector<double> key(values.size(), 0.0);
      for (size_t g = 0; g < values.size(); ++g) {
        for (int32_t c = 0; c < k; ++c) key[g] += means[g][static_cast<size_t>(c)] * dir[static_cast<size_t>(c)];
      }
      // Values with equal keys stay in ascending order, which keeps the result repeatable.
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key[a] < key[b]; });
    }
    std::vector<double> left(static_cast<size_t>(k), 0.0), right(static_cast<size_t>(k));
    double nLeft = 0;
    // The left side grows by one group per step and the last group is never added, so the right
    // side cannot become empty.
    for (size_t p = 0; p + 1 < order.size(); ++p) {
      const size_t g = order[p];
      nLeft += counts[g];
      for (int32_t c = 0; c < k; ++c) left[static_cast<size_t>(c)] += sums[g][static_cast<size_t>(c)];
      const double nRight = n - nLeft;
      if (nLeft < o.minLeafSamples || nRight < o.minLeafSamples) continue;
      for (int32_t c = 0; c < k; ++c) right[static_cast<size_t>(c)] = total[static_cast<size_t>(c)] - left[static_cast<size_t>(c)];
      const double gain = Explained(left, nLeft) + Explained(right, nRight) - base;
      // A later cut must win by more than rounding noise, so near ties stay with the earlier
      // feature and cut.
      if (gain <= node->best.gain + 1e-9 || gain < minGain) continue;
      Split sp;
      sp.gain = gain;
      sp.feature = f;
      sp.isSet = categorical;
      if (categorical) {
        // Name the side with fewer samples (fewer values if it would not fit).
        bool leftSide = nLeft <= nRight;
        const size_t leftValues = p + 1, rightValues = order.size() - leftValues;
        // The narrow form stores the number of set values in one byte, so a side with more than
        // 255 is exchanged for the other. The gain is unaffected, because only the branch names
        // swap.
        if ((leftSide ? leftValues : rightValues) > 255) leftSide = !leftSide;
        for (size_t q = 0; q < order.size(); ++q) {
          if ((q <= p) == leftSide) sp.set.push_back(values[order[q]]);
        }
        // TakesYes looks values up by binary search and needs them sorted.
        std::sort(sp.set.begin(), sp.set.end());
      } else {
        // The threshold is the largest value on the left. With values 2, 5 and 9 cut after 5 it is
        // 5, and an unseen 7 takes "no".
        sp.threshold = values[g];
      }
      node->best = std::move(sp);
    }
  }
}

bool TakesYes(const Split& sp, int32_t v) {
  if (sp.isSet) return std::binary_search(sp.set.begin(), sp.set.end(), v);
  return v <= sp.threshold;
}

// Position in leaves is the leaf number. The pointers lead into the Node tree, which must outlive
// this struct.
struct Flat {
  std::vector<TreeNodeDesc> nodes;
  std::vector<const Node*> leaves;
};

// Node numbers in pre-order (root 0), leaves numbered as they are met.
int32_t Flatten(const Node* node, Flat* flat) {
  if (node->yes == nullptr) {
    flat->leaves.push_back(node);
    return TreeLeafRef(static_cast<int32_t>(flat->leaves.size()) - 1);
  }
  const int32_t index = static_cast<int32_t>(flat->nodes.size());
  // The slot is taken before the children are visited, so a parent is numbered ahead of them. It
  // is filled in by index afterwards, because the recursion grows the vector and may move its
  // elements.
  flat->nodes.emplace_back();
  TreeNodeDesc desc;
  desc.feature = node->best.feature;
  desc.kind = node->best.isSet ? 'D' : 'T';
  desc.threshold = node->best.isSet ? 0 : node->best.threshold;
  desc.set = node->best.set;
  desc.yes = Flatten(node->yes.get(), flat);
  desc.no = Flatten(node->no.get(), flat);
  flat->nodes[static_cast<size_t>(index)] = std::move(desc);
  return index;
}

}  // namespace

// The feature array must reach as far as the highest feature index in the tree. A tree without
// nodes is a single leaf, number 0.
int32_t TreeLeafOf(const TreeDesc& tree, const int16_t* features) {
  if (tree.nodes.empty()) return 0;
  int32_t at = 0;
  for (size_t guard = 0; guard <= tree.nodes.size(); ++guard) {
    const TreeNodeDesc& n = tree.nodes[static_cast<size_t>(at)];
    const int16_t v = features[n.feature];
    bool yes;
    // A linear search, since a tree that did not come from the fitter may list its set values in
    // any order.
    if (n.kind == 'D') yes = std::find(n.set.begin(), n.set.end(), v) != n.set.end();
    else yes = v <= static_cast<int16_t>(n.threshold);
    const int32_t next = yes ? n.yes : n.no;
    // Negative children are leaves: -1 is leaf 0 and -3 is leaf 2.
    if (next < 0) return -1 - next;
    if (static_cast<size_t>(next) >= tree.nodes.size()) return 0;
    at = next;
  }
  return 0;  // a cycle; a fitted tree has none
}

// All checks come before any fitting, and *out is assigned only at the very end, so a failed call
// leaves it as it was. Both report and error may be null.
bool FitTree(const TreeFitData& data, const TreeFitOptions& options, TreeDesc* out, TreeFitReport* report,
             std::string* error) {
  if (data.featureCount < 1 || data.featureCount > 128) return Fail(error, "a tree needs 1 to 128 features");
  if (data.features.size() % static_cast<size_t>(data.featureCount) != 0) {
    return Fail(error, "the feature rows are not all of the same length");
  }
  const int32_t n = data.SampleCount();
  if (n < 1) return Fail(error, "no samples to fit a tree to");
  if (!data.categorical.empty() && data.categorical.size() != static_cast<size_t>(data.featureCount)) {
    return Fail(error, "one categorical flag per feature is needed");
  }
  Work w;
  w.data = &data;
  if (options.classify) {
    if (options.classCount < 1 || options.classCount > 255) return Fail(error, "classification needs 1 to 255 classes");
    if (data.targets.size() != static_cast<size_t>(n)) return Fail(error, "one class per sample is needed");
    w.k = options.classCount;
    w.y.assign(static_cast<size_t>(n) * static_cast<size_t>(w.k), 0.0);
    for (int32_t i = 0; i < n; ++i) {
      const double c = data.targets[static_cast<size_t>(i)];
      // Written as a negated range test so that NaN, which fails every comparison, is refused too.
      // The floor test refuses fractions such as 1.5.
      if (!(c >= 0 && c < options.classCount) || c != std::floor(c)) {
        return Fail(error, "class " + std::to_string(c) + " of sample " + std::to_string(i) + " is out of range");
      }
      w.y[static_cast<size_t>(i) * static_cast<size_t>(w.k) + static_cast<size_t>(c)] = 1.0;
    }
  } else {
    if (data.targetCount < 1 || data.targetCount > 255) return Fail(error, "1 to 255 values per leaf");
    if (data.targets.size() != static_cast<size_t>(n) * static_cast<size_t>(data.targetCount)) {
      return Fail(error, "targetCount values per sample are needed");
    }
    w.k = data.targetCount;
    w.y = data.targets;
    for (double v : w.y) {
      if (!std::isfinite(v)) return Fail(error, "a target value is not finite");
    }
  }

  auto root = std::make_unique<Node>();
  root->samples.resize(static_cast<size_t>(n));
  std::iota(root->samples.begin(), root->samples.end(), 0);
  const double rootError = SquaredError(w, root->samples);
  // A root error of 500 with a fraction of 0.001 demands a gain of at least 0.5. The bar is fixed
  // by the root and does not shrink for deeper nodes.
  const double minGain = std::max(1e-9, options.minGainFraction * rootError);
  FindBestSplit(w, options, minGain, root.get());
  std::vector<Node*> open = {root.get()};
  int32_t leaves = 1;
  // The upper limit gives at most 16383 nodes, well within the 32767 that the writer accepts.
  const int32_t maxLeaves = std::clamp(options.maxLeaves, 1, 16384);
  while (leaves < maxLeaves) {
    auto it = std::max_element(open.begin(), open.end(), [](const Node* a, const Node* b) { return a->best.gain < b->best.gain; });
    // Leaves without a split have gain 0, so if the best one has no feature, none of the open
    // leaves can be split.
    if (it == open.end() || (*it)->best.feature < 0) break;
    Node* node = *it;
    open.erase(it);
    node->yes = std::make_unique<Node>();
    node->no = std::make_unique<Node>();
    for (int32_t i : node->samples) {
      (TakesYes(node->best, w.Feature(i, node->best.feature)) ? node->yes : node->no)->samples.push_back(i);
    }
    node->samples.clear();
    node->samples.shrink_to_fit();
    for (Node* child : {node->yes.get(), node->no.get()}) {
      // Depth is set first because FindBestSplit compares it with the limit.
      child->depth = node->depth + 1;
      FindBestSplit(w, options, minGain, child);
      open.push_back(child);
    }
    ++leaves;
  }

  Flat flat;
  Flatten(root.get(), &flat);
  TreeDesc tree;
  tree.valuesPerLeaf = options.classify ? 1 : w.k;
  tree.nodes = std::move(flat.nodes);
  double leafError = 0;
  int32_t wrong = 0;
  for (const Node* leaf : flat.leaves) {
    std::vector<double> sum(static_cast<size_t>(w.k), 0.0);
    for (int32_t i : leaf->samples) {
      const double* r = w.Row(i);
      for (int32_t c = 0; c < w.k; ++c) sum[static_cast<size_t>(c)] += r[c];
    }
    const double count = std::max<double>(1, static_cast<double>(leaf->samples.size()));
    std::vector<int32_t> values;
    if (options.classify) {
      // On a tie the lowest class number wins, as max_element returns the first maximum.
      const int32_t cls = static_cast<int32_t>(std::max_element(sum.begin(), sum.end()) - sum.begin());
      values.push_back(cls);
      // The sums of one-hot rows are class counts: 10 samples with 7 in the winning class add 3
      // errors.
      wrong += static_cast<int32_t>(leaf->samples.size()) - static_cast<int32_t>(std::lround(sum[static_cast<size_t>(cls)]));
    } else {
      for (double s : sum) values.push_back(static_cast<int32_t>(std::clamp<long>(std::lround(s / count), -32768L, 32767L)));
      // Measured against the exact mean, so the rounding of the stored leaf values does not show
      // in the report.
      leafError += SquaredError(w, leaf->samples);
    }
    tree.leaves.push_back(std::move(values));
  }
  if (report != nullptr) {
    report->samples = n;
    report->leaves = static_cast<int32_t>(tree.leaves.size());
    if (options.classify) {
      std::vector<double> counts(static_cast<size_t>(w.k), 0.0);
      for (int32_t i = 0; i < n; ++i) counts[static_cast<size_t>(data.targets[static_cast<size_t>(i)])] += 1;
      // When classifying, this is the share missed by always naming the most frequent class:
      // counts of 60, 30 and 10 give 0.4.
      report->rootRms = 1.0 - *std::max_element(counts.begin(), counts.end()) / n;
      report->treeRms = static_cast<double>(wrong) / n;
    } else {
      report->rootRms = std::sqrt(rootError / (static_cast<double>(n) * w.k));
      report->treeRms = std::sqrt(leafError / (static_cast<double>(n) * w.k));
    }
  }
  *out = std::move(tree);
  return true;
}

}  // namespace kxdb
