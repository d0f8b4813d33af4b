// Writer of tree3 decision-tree files: an in-memory tree description, its
// exact narrow or wide bytes (one tree, or the set form: an int32 count and
// the trees back to back), and a small text description of trees.
//
// Text syntax, one item per line; '#' starts a comment, blank lines are
// ignored, tokens are separated by blanks:
//
//   width W                 values per leaf of the current tree (1-255,
//                           default 1); before its first node or leaf
//   tree                    starts the next tree of a set; a text with any
//                           "tree" line describes a set (the first tree
//                           starts at the first "tree" line), otherwise one
//                           tree
//   node K fF <= T yes C no C
//                           threshold node K: feature F (0-127), taken
//                           "yes" when the feature value <= T (int16)
//   node K fF in V... yes C no C
//                           set node K (kind 'D'): "yes" when the feature
//                           value is one of the values V (int16, zero or more)
//   leaf L V1 ... VW        the W values of leaf L
//
// A child C is "N<k>" (node k) or "L<l>" (leaf l). Nodes and leaves are
// numbered from 0 and must appear in order; a tree of N nodes needs the N + 1
// leaves 0..N. Example (a stressed vowel lasts 120, an unstressed one 80 or
// 60 after a stop):
//
//   node 0 f3 <= 0 yes N1 no L0
//   node 1 f1 in 2 5 7 yes L1 no L2
//   leaf 0 120
//   leaf 1 60
//   leaf 2 80
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kxdb {

enum class TreeForm { kNarrow, kWide };

// Child references: a node index (>= 0) or a leaf, stored as ~leaf.
constexpr int32_t TreeLeafRef(int32_t leaf) { return -1 - leaf; }

struct TreeNodeDesc {
  int32_t feature = 0;
  char kind = 'T';  // 'D' set membership; anything else compares with threshold
  int32_t threshold = 0;
  std::vector<int32_t> set;  // the values of a 'D' node
  int32_t yes = TreeLeafRef(0);
  int32_t no = TreeLeafRef(0);
};

struct TreeDesc {
  int32_t valuesPerLeaf = 1;
  std::vector<TreeNodeDesc> nodes;
  std::vector<std::vector<int32_t>> leaves;  // nodes.size() + 1 leaves of valuesPerLeaf values
};

// Checks what the engine's loader checks (counts that fit their fields,
// feature indexes 0-127, children and leaves in range, no cycle, leaf
// widths) and returns the tree's bytes. false with *error set otherwise.
bool SerialiseTree(const TreeDesc& tree, TreeForm form, std::vector<uint8_t>* out, std::string* error);
bool SerialiseTreeSet(const std::vector<TreeDesc>& trees, TreeForm form, std::vector<uint8_t>* out,
                      std::string* error);

// The bytes of the description as they stand, without any check (values are
// cut to their field widths): for building malformed files in tests.
std::vector<uint8_t> EncodeTreeUnchecked(const TreeDesc& tree, TreeForm form);

// Parses the text syntax above; *isSet tells whether it used "tree" lines.
// Errors name the line: "line 3: ...".
bool ParseTreeText(std::string_view text, std::vector<TreeDesc>* trees, bool* isSet, std::string* error);

// kxdb tree IN.txt OUT.tree3 [--wide]
int RunTreeCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
