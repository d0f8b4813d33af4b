// Classification trees for letter-to-sound: set questions by information
// gain, reduced-error pruning, and the engine's tree form.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "kxdb/lts_cart.h"

namespace kxdb {
namespace {

struct Node {
  int32_t feature = -1;      // -1: a leaf
  std::vector<int16_t> set;  // "yes" values, ascending
  int32_t yes = -1, no = -1;
  int16_t majority = 0;
  int32_t count = 0;         // growing samples that reach the node
};

// n log n for integer counts, the building block of the split costs.
class XLogX {
 public:
  explicit XLogX(size_t n) : table_(n + 1, 0.0) {
    for (size_t i = 2; i <= n; ++i) table_[i] = static_cast<double>(i) * std::log(static_cast<double>(i));
  }
  double operator()(int32_t n) const { return table_[static_cast<size_t>(n)]; }

 private:
  std::vector<double> table_;
};

// Entropy of one side of a split times its size: N log N - sum n_c log n_c.
double SideCost(const XLogX& xl, const int32_t* counts, size_t classes, int32_t total) {
  double s = xl(total);
  for (size_t c = 0; c < classes; ++c) s -= xl(counts[c]);
  return s;
}

struct Split {
  int32_t feature = -1;
  std::vector<int16_t> set;
};

class Grower {
 public:
  Grower(const std::vector<LtsSample>& samples, int32_t maxSetValues)
      : s_(samples), xl_(samples.size()), maxSet_(static_cast<size_t>(std::max(1, maxSetValues))) {}

  // Grows the tree from the root (node 0) on every sample.
  void Grow(std::vector<Node>* nodes) {
    std::vector<int32_t> idx(s_.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int32_t>(i);
    struct Work {
      int32_t node;
      size_t begin, end;
    };
    std::vector<Work> stack{{0, 0, idx.size()}};
    while (!stack.empty()) {
      const Work w = stack.back();
      stack.pop_back();
      Split split;
      const int16_t majority = Examine(idx, w.begin, w.end, &split);
      (*nodes)[static_cast<size_t>(w.node)].majority = majority;
      (*nodes)[static_cast<size_t>(w.node)].count = static_cast<int32_t>(w.end - w.begin);
      if (split.feature < 0) continue;
      std::array<bool, kLtsMaxFeatureValue> in{};
      for (int16_t v : split.set) in[static_cast<size_t>(v)] = true;
      const auto mid = std::stable_partition(
          idx.begin() + static_cast<std::ptrdiff_t>(w.begin), idx.begin() + static_cast<std::ptrdiff_t>(w.end),
          [&](int32_t i) { return in[static_cast<size_t>(s_[static_cast<size_t>(i)].features[split.feature])]; });
      const size_t cut = static_cast<size_t>(mid - idx.begin());
      // Children follow their parent in the vector (pruning relies on it).
      const int32_t yes = static_cast<int32_t>(nodes->size());
      const int32_t no = yes + 1;
      nodes->resize(nodes->size() + 2);
      Node& n = (*nodes)[static_cast<size_t>(w.node)];
      n.feature = split.feature;
      n.set = std::move(split.set);
      n.yes = yes;
      n.no = no;
      stack.push_back({no, cut, w.end});
      stack.push_back({yes, w.begin, cut});
    }
  }

 private:
  // The node's most frequent class (the lowest on a tie) and its best
  // question; best->feature stays -1 when no question lowers the entropy.
  int16_t Examine(const std::vector<int32_t>& idx, size_t begin, size_t end, Split* best) {
    std::array<int32_t, kLtsMaxClasses> classCount{};
    for (size_t i = begin; i < end; ++i) ++classCount[static_cast<size_t>(s_[static_cast<size_t>(idx[i])].cls)];
    // The classes present, renumbered densely.
    std::array<int32_t, kLtsMaxClasses> dense{};
    std::vector<int32_t> totals;
    int16_t majority = 0;
    for (int32_t c = 0; c < kLtsMaxClasses; ++c) {
      const int32_t n = classCount[static_cast<size_t>(c)];
      if (n > classCount[static_cast<size_t>(majority)]) majority = static_cast<int16_t>(c);
      if (n == 0) continue;
      dense[static_cast<size_t>(c)] = static_cast<int32_t>(totals.size());
      totals.push_back(n);
    }
    const size_t classes = totals.size();
    const int32_t total = static_cast<int32_t>(end - begin);
    if (classes < 2) return majority;
    const double parent = SideCost(xl_, totals.data(), classes, total);
    double bestCost = parent - 1e-9 * std::max(1.0, parent);

    rows_.resize(static_cast<size_t>(kLtsMaxFeatureValue) * classes);
    std::vector<int32_t> yes(classes), trial(classes), no(classes);
    for (int32_t f = 0; f < kLtsContextFeatures; ++f) {
      // Class counts per value of the feature.
      std::fill(rows_.begin(), rows_.end(), 0);
      std::array<int32_t, kLtsMaxFeatureValue> valueCount{};
      for (size_t i = begin; i < end; ++i) {
        const LtsSample& s = s_[static_cast<size_t>(idx[i])];
        const int16_t v = s.features[f];
        ++valueCount[static_cast<size_t>(v)];
        ++rows_[static_cast<size_t>(v) * classes + static_cast<size_t>(dense[static_cast<size_t>(s.cls)])];
      }
      std::vector<int16_t> values;
      for (int32_t v = 0; v < kLtsMaxFeatureValue; ++v)
        if (valueCount[static_cast<size_t>(v)] > 0) values.push_back(static_cast<int16_t>(v));
      if (values.size() < 2) continue;

      // The "yes" set grows one value at a time, the one that lowers the
      // cost most, while the cost falls. Values the node never saw take
      // the "no" branch.
      std::fill(yes.begin(), yes.end(), 0);
      int32_t yesTotal = 0;
      std::vector<bool> taken(values.size(), false);
      std::vector<int16_t> set;
      double current = parent;
      for (size_t step = 0; step + 1 < values.size() && step < maxSet_; ++step) {
        double stepBest = current;
        size_t pick = values.size();
        for (size_t k = 0; k < values.size(); ++k) {
          if (taken[k]) continue;
          const int32_t* row = &rows_[static_cast<size_t>(values[k]) * classes];
          const int32_t t = yesTotal + valueCount[static_cast<size_t>(values[k])];
          for (size_t c = 0; c < classes; ++c) {
            trial[c] = yes[c] + row[c];
            no[c] = totals[c] - trial[c];
          }
          const double cost = SideCost(xl_, trial.data(), classes, t) + SideCost(xl_, no.data(), classes, total - t);
          if (cost < stepBest - 1e-12) {
            stepBest = cost;
            pick = k;
          }
        }
        if (pick == values.size()) break;
        taken[pick] = true;
        set.push_back(values[pick]);
        const int32_t* row = &rows_[static_cast<size_t>(values[pick]) * classes];
        for (size_t c = 0; c < classes; ++c) yes[c] += row[c];
        yesTotal += valueCount[static_cast<size_t>(values[pick])];
        current = stepBest;
      }
      if (!set.empty() && current < bestCost) {
        bestCost = current;
        best->feature = f;
        std::sort(set.begin(), set.end());
        best->set = std::move(set);
      }
    }
    return majority;
  }

  const std::vector<LtsSample>& s_;
  XLogX xl_;
  size_t maxSet_;
  std::vector<int32_t> rows_;
};

void MakeLeaf(Node* n) {
  n->feature = -1;
  n->set.clear();
}

// Reduced-error pruning: a subtree becomes a leaf when that leaf makes fewer
// errors on the pruning samples than the subtree does. A subtree no pruning
// sample reaches is kept: there is no evidence against it.
void Prune(std::vector<Node>* nodes, const std::vector<LtsSample>& prune) {
  std::vector<int32_t> leafErrors(nodes->size(), 0);
  for (const LtsSample& s : prune) {
    for (int32_t k = 0;;) {
      const Node& n = (*nodes)[static_cast<size_t>(k)];
      if (s.cls != n.majority) ++leafErrors[static_cast<size_t>(k)];
      if (n.feature < 0) break;
      k = std::binary_search(n.set.begin(), n.set.end(), s.features[n.feature]) ? n.yes : n.no;
    }
  }
  // Children follow their parent, so a backward pass settles them first.
  std::vector<int32_t> subtree(nodes->size(), 0);
  for (size_t k = nodes->size(); k-- > 0;) {
    Node& n = (*nodes)[k];
    subtree[k] = leafErrors[k];
    if (n.feature < 0) continue;
    const int32_t below = subtree[static_cast<size_t>(n.yes)] + subtree[static_cast<size_t>(n.no)];
    if (leafErrors[k] < below) MakeLeaf(&n);
    else subtree[k] = below;
  }
}

int32_t InternalNodes(const std::vector<Node>& nodes) {
  int32_t count = 0;
  std::vector<int32_t> stack{0};
  while (!stack.empty()) {
    const Node& n = nodes[static_cast<size_t>(stack.back())];
    stack.pop_back();
    if (n.feature < 0) continue;
    ++count;
    stack.push_back(n.yes);
    stack.push_back(n.no);
  }
  return count;
}

// Internal nodes numbered in preorder from the root; leaves in the order
// they are met.
int32_t Emit(const std::vector<Node>& nodes, int32_t k, TreeDesc* out) {
  const Node& n = nodes[static_cast<size_t>(k)];
  if (n.feature < 0) {
    out->leaves.push_back({n.majority});
    return TreeLeafRef(static_cast<int32_t>(out->leaves.size()) - 1);
  }
  const int32_t me = static_cast<int32_t>(out->nodes.size());
  out->nodes.emplace_back();
  TreeNodeDesc d;
  d.feature = n.feature;
  d.kind = 'D';
  d.set.assign(n.set.begin(), n.set.end());
  d.yes = Emit(nodes, n.yes, out);
  d.no = Emit(nodes, n.no, out);
  out->nodes[static_cast<size_t>(me)] = std::move(d);
  return me;
}

}  // namespace

TreeDesc LtsGrowTree(const std::vector<LtsSample>& grow, const std::vector<LtsSample>& prune, int16_t fallback,
                     int32_t maxSetValues, LtsGrowReport* report) {
  std::vector<Node> nodes(1);
  nodes[0].majority = fallback;
  if (!grow.empty()) Grower(grow, maxSetValues).Grow(&nodes);
  LtsGrowReport r;
  r.grownNodes = InternalNodes(nodes);
  Prune(&nodes, prune);
  // Over the node limit: drop the splits of the rarest contexts first.
  for (int32_t least = 2; InternalNodes(nodes) > kLtsMaxTreeNodes; least *= 2) {
    for (Node& n : nodes)
      if (n.feature >= 0 && n.count < least) MakeLeaf(&n);
  }
  r.nodes = InternalNodes(nodes);
  TreeDesc tree;
  tree.valuesPerLeaf = 1;
  Emit(nodes, 0, &tree);
  if (report != nullptr) *report = r;
  return tree;
}

}  // namespace kxdb
