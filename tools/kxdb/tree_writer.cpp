/*
 * Turns a written description of decision trees into the binary form, with the checks that the
 * encoding depends on. ParseTreeText reads the lines and looks at their syntax and numbering,
 * CheckTree then tests each tree as a whole, and Encode writes the bytes without testing anything
 * itself. SerialiseTree and SerialiseTreeSet put the check ahead of the encoding, and
 * EncodeTreeUnchecked leaves it out. RunTreeCommand joins the steps for the command line, from
 * input file to output file.
 */
#include "kxdb/tree_writer.h"

#include <charconv>
#include <sstream>

#include "kxdb/container.h"

namespace kxdb {

namespace {

// A child is stored as a signed 16-bit number. At this limit the last leaf is number 32767, stored
// as -32768, so both kinds of reference just fit.
constexpr int32_t kMaxNodes = 32767;
constexpr int32_t kMaxFeature = 127;

bool FitsI16(int64_t v) { return v >= -32768 && v <= 32767; }

// Low byte first, negative values in two's complement: -2 becomes FE FF. Higher bits are dropped,
// so the range must be checked beforehand.
void PutI16(std::vector<uint8_t>* out, int32_t v) {
  out->push_back(static_cast<uint8_t>(v & 0xFF));
  out->push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutI32(std::vector<uint8_t>* out, int64_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

std::string ChildName(int32_t c) { return c >= 0 ? "N" + std::to_string(c) : "L" + std::to_string(-1 - c); }

// Depth-first search with colours: true when a node chain comes back on
// itself. Children are known to be in range.
bool HasCycle(const std::vector<TreeNodeDesc>& nodes) {
  // A node on the path is still being explored, so meeting it again closes a loop. A finished node
  // may be met again through another parent, which is no cycle.
  enum : uint8_t { kNew, kOnPath, kDone };
  std::vector<uint8_t> colour(nodes.size(), kNew);
  // An explicit stack, because a chain can be as long as the node limit and would make recursion
  // very deep.
  std::vector<std::pair<int32_t, int>> stack;  // node, next child to look at
  // Starting from every node also finds loops that the root does not lead to.
  for (size_t start = 0; start < nodes.size(); ++start) {
    if (colour[start] != kNew) continue;
    stack.push_back({static_cast<int32_t>(start), 0});
    colour[start] = kOnPath;
    while (!stack.empty()) {
      auto& [k, next] = stack.back();
      if (next == 2) {
        colour[k] = kDone;
        stack.pop_back();
        continue;
      }
      // The counter is advanced before push_back below, which may move the stack's storage and
      // leave both references dangling.
      const int32_t c = next++ == 0 ? nodes[k].yes : nodes[k].no;
      if (c < 0) continue;
      if (colour[c] == kOnPath) return true;
      if (colour[c] == kNew) {
        colour[c] = kOnPath;
        stack.push_back({c, 0});
      }
    }
  }
  return false;
}

// Establishes what Encode takes for granted when it narrows numbers to 8 and 16 bits. It stops at
// the first problem; error may be null.
bool CheckTree(const TreeDesc& tree, TreeForm form, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  if (tree.valuesPerLeaf < 1 || tree.valuesPerLeaf > 255) {
    return fail("values per leaf " + std::to_string(tree.valuesPerLeaf) + " outside 1-255");
  }
  const int64_t nodeCount = static_cast<int64_t>(tree.nodes.size());
  if (nodeCount > kMaxNodes) return fail(std::to_string(nodeCount) + " nodes, at most 32767 fit");
  // A binary tree always has one leaf more than it has inner nodes, so a tree without nodes still
  // needs one leaf. The leaf count can therefore be left out of the encoding.
  if (static_cast<int64_t>(tree.leaves.size()) != nodeCount + 1) {
    return fail(std::to_string(nodeCount) + " nodes need " + std::to_string(nodeCount + 1) + " leaves, " +
                std::to_string(tree.leaves.size()) + " given");
  }
  const int32_t maxSet = form == TreeForm::kNarrow ? 255 : 32767;
  for (size_t k = 0; k < tree.nodes.size(); ++k) {
    const TreeNodeDesc& n = tree.nodes[k];
    const std::string where = "node " + std::to_string(k) + ": ";
    if (n.feature < 0 || n.feature > kMaxFeature) {
      return fail(where + "feature " + std::to_string(n.feature) + " outside 0-127");
    }
    if (!FitsI16(n.threshold)) return fail(where + "threshold " + std::to_string(n.threshold) + " is not 16-bit");
    if (static_cast<int64_t>(n.set.size()) > maxSet) {
      return fail(where + std::to_string(n.set.size()) + " set values, at most " + std::to_string(maxSet) + " fit");
    }
    for (int32_t v : n.set) {
      if (!FitsI16(v)) return fail(where + "set value " + std::to_string(v) + " is not 16-bit");
    }
    for (int32_t c : {n.yes, n.no}) {
      // With 3 nodes, N0 to N2 and L0 to L3 exist. A child of -5 means L4 and is refused.
      if (c >= 0 ? c >= nodeCount : -1 - static_cast<int64_t>(c) > nodeCount) {
        return fail(where + "child " + ChildName(c) + " does not exist");
      }
    }
  }
  for (size_t l = 0; l < tree.leaves.size(); ++l) {
    const auto& leaf = tree.leaves[l];
    if (static_cast<int32_t>(leaf.size()) != tree.valuesPerLeaf) {
      return fail("leaf " + std::to_string(l) + " has " + std::to_string(leaf.size()) + " values, width is " +
                  std::to_string(tree.valuesPerLeaf));
    }
    for (int32_t v : leaf) {
      if (!FitsI16(v)) return fail("leaf " + std::to_string(l) + ": value " + std::to_string(v) + " is not 16-bit");
    }
  }
  // This must follow the child checks, since the search uses children as indices.
  if (HasCycle(tree.nodes)) return fail("the nodes form a cycle");
  return true;
}

// Writes a 7-byte header (node count, leaf width, total of set values), then the nodes, then the
// leaves. In narrow form a node without a set takes 9 bytes, so one such node with two
// single-value leaves makes 7 + 9 + 4 = 20 bytes.
void Encode(const TreeDesc& tree, TreeForm form, std::vector<uint8_t>* out) {
  int64_t setTotal = 0;
  for (const TreeNodeDesc& n : tree.nodes) setTotal += static_cast<int64_t>(n.set.size());
  PutI16(out, static_cast<int32_t>(tree.nodes.size()));
  out->push_back(static_cast<uint8_t>(tree.valuesPerLeaf));
  PutI32(out, setTotal);
  for (const TreeNodeDesc& n : tree.nodes) {
    out->push_back(static_cast<uint8_t>(n.feature));
    out->push_back(static_cast<uint8_t>(n.kind));
    PutI16(out, n.threshold);
    if (form == TreeForm::kNarrow) {
      out->push_back(static_cast<uint8_t>(n.set.size()));
    } else {
      PutI16(out, static_cast<int32_t>(n.set.size()));
    }
    // Set values sit inside their node, so nodes vary in length and can only be found by reading
    // from the first one on.
    for (int32_t v : n.set) PutI16(out, v);
    PutI16(out, n.yes);
    PutI16(out, n.no);
  }
  // Leaves carry neither number nor length; their position and the width in the header identify
  // them.
  for (const auto& leaf : tree.leaves) {
    for (int32_t v : leaf) PutI16(out, v);
  }
}

// ---- Text ---------------------------------------------------------------------

bool ParseInt(std::string_view token, int64_t* value) {
  if (token.empty()) return false;
  const char* first = token.data();
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, token.data() + token.size(), *value);
  // The whole token must be used up, which refuses "12x".
  return ec == std::errc() && end == token.data() + token.size();
}

bool ParseChild(std::string_view token, int32_t* child) {
  int64_t v = 0;
  // Signs are refused here because ParseInt would take them. The upper bound only keeps the value
  // within 32 bits; whether the child exists is left to CheckTree, since a node may refer to one
  // on a later line.
  if (token.size() < 2 || (token[0] != 'N' && token[0] != 'L') || token[1] == '-' || token[1] == '+' ||
      !ParseInt(token.substr(1), &v) || v > kMaxNodes + 1) {
    return false;
  }
  *child = token[0] == 'N' ? static_cast<int32_t>(v) : TreeLeafRef(static_cast<int32_t>(v));
  return true;
}

// The tokens are views into the line, so the text must outlive them. Carriage returns count as
// blanks, which lets files with Windows line ends through.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Parses "node K fF (<= T | in V...) yes C no C" into `node`; "" or the
// problem.
std::string ParseNodeLine(const std::vector<std::string_view>& t, size_t expected, TreeNodeDesc* node) {
  int64_t v = 0;
  if (t.size() < 2 || !ParseInt(t[1], &v)) return "node needs its number";
  // The number must equal the node's position in the vector, because children refer to nodes by
  // that position.
  if (v != static_cast<int64_t>(expected)) return "node " + std::string(t[1]) + " out of order, expected " +
                                                  std::to_string(expected);
  if (t.size() < 3 || t[2].size() < 2 || t[2][0] != 'f' || !ParseInt(t[2].substr(1), &v) || v < 0 ||
      v > kMaxFeature) {
    return "feature must be f0-f127";
  }
  node->feature = static_cast<int32_t>(v);
  size_t i = 3;
  if (i < t.size() && t[i] == "<=") {
    node->kind = 'T';
    if (i + 1 >= t.size() || !ParseInt(t[i + 1], &v) || !FitsI16(v)) return "threshold must be a 16-bit number";
    node->threshold = static_cast<int32_t>(v);
    i += 2;
  } else if (i < t.size() && t[i] == "in") {
    node->kind = 'D';
    for (++i; i < t.size() && t[i] != "yes"; ++i) {
      if (!ParseInt(t[i], &v) || !FitsI16(v)) return "set value " + std::string(t[i]) + " is not a 16-bit number";
      node->set.push_back(static_cast<int32_t>(v));
    }
  } else {
    return "expected '<=' or 'in' after the feature";
  }
  // The length test comes first, so the four tokens read here and below are known to exist.
  if (i + 4 != t.size() || t[i] != "yes" || t[i + 2] != "no") return "expected 'yes C no C' at the end";
  if (!ParseChild(t[i + 1], &node->yes) || !ParseChild(t[i + 3], &node->no)) {
    return "a child is N<node> or L<leaf>";
  }
  return "";
}

}  // namespace

// The output is cleared only once the tree has passed, so a refused tree leaves the old contents
// in place.
bool SerialiseTree(const TreeDesc& tree, TreeForm form, std::vector<uint8_t>* out, std::string* error) {
  if (!CheckTree(tree, form, error)) return false;
  out->clear();
  Encode(tree, form, out);
  return true;
}

bool SerialiseTreeSet(const std::vector<TreeDesc>& trees, TreeForm form, std::vector<uint8_t>* out,
                      std::string* error) {
  // Collected in a local buffer, so *out changes only when every tree has passed. The number of
  // trees comes first, and the trees follow without any length between them.
  std::vector<uint8_t> bytes;
  PutI32(&bytes, static_cast<int64_t>(trees.size()));
  for (size_t i = 0; i < trees.size(); ++i) {
    std::string why;
    if (!CheckTree(trees[i], form, &why)) {
      if (error != nullptr) *error = "tree " + std::to_string(i) + ": " + why;
      return false;
    }
    Encode(trees[i], form, &bytes);
  }
  *out = std::move(bytes);
  return true;
}

// Values out of range lose their high bits here: feature 300 is written as 44.
std::vector<uint8_t> EncodeTreeUnchecked(const TreeDesc& tree, TreeForm form) {
  std::vector<uint8_t> out;
  Encode(tree, form, &out);
  return out;
}

// On success there is at least one tree. On failure *trees may hold the part read so far. *isSet
// tells whether "tree" lines were used, even if there was just one.
bool ParseTreeText(std::string_view text, std::vector<TreeDesc>* trees, bool* isSet, std::string* error) {
  trees->clear();
  *isSet = false;
  bool implicitUsed = false;  // content given before any "tree" line
  bool widthGiven = false;
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    if (error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + message;
    return false;
  };
  // Gives the tree that the line belongs to, and opens one if the text starts without a "tree"
  // line.
  auto current = [&]() -> TreeDesc& {
    if (trees->empty()) {
      trees->emplace_back();
      implicitUsed = true;
    }
    return trees->back();
  };
  size_t at = 0;
  // Each pass moves one past the line end, so text without a final newline still has its last line
  // read: for "a\nb" the position goes 0, 2, 4 and the loop ends.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> t = Tokens(line);
    if (t.empty()) continue;
    if (t[0] == "tree") {
      if (t.size() != 1) return fail("'tree' takes nothing after it");
      // A text is either one bare tree or a list of "tree" sections, never a mixture.
      if (implicitUsed) return fail("'tree' after content that belongs to no tree");
      trees->emplace_back();
      *isSet = true;
      widthGiven = false;
    } else if (t[0] == "width") {
      TreeDesc& tree = current();
      int64_t w = 0;
      if (t.size() != 2 || !ParseInt(t[1], &w) || w < 1 || w > 255) return fail("width must be 1-255");
      // The width decides how many values a leaf line must have, so it may not change once nodes
      // or leaves have been read.
      if (widthGiven || !tree.nodes.empty() || !tree.leaves.empty()) {
        return fail("width must come once, before the tree's nodes and leaves");
      }
      tree.valuesPerLeaf = static_cast<int32_t>(w);
      widthGiven = true;
    } else if (t[0] == "node") {
      TreeDesc& tree = current();
      if (!tree.leaves.empty()) return fail("nodes must come before the leaves");
      TreeNodeDesc node;
      std::string why = ParseNodeLine(t, tree.nodes.size(), &node);
      if (!why.empty()) return fail(why);
      tree.nodes.push_back(std::move(node));
    } else if (t[0] == "leaf") {
      TreeDesc& tree = current();
      int64_t v = 0;
      if (t.size() < 2 || !ParseInt(t[1], &v)) return fail("leaf needs its number");
      if (v != static_cast<int64_t>(tree.leaves.size())) {
        return fail("leaf " + std::string(t[1]) + " out of order, expected " + std::to_string(tree.leaves.size()));
      }
      // The word "leaf" and the number are not values: "leaf 0 12 -4" has four tokens and suits a
      // width of 2.
      if (static_cast<int32_t>(t.size()) - 2 != tree.valuesPerLeaf) {
        return fail("leaf needs " + std::to_string(tree.valuesPerLeaf) + " values");
      }
      std::vector<int32_t> values;
      for (size_t i = 2; i < t.size(); ++i) {
        if (!ParseInt(t[i], &v) || !FitsI16(v)) return fail("leaf value " + std::string(t[i]) + " is not 16-bit");
        values.push_back(static_cast<int32_t>(v));
      }
      tree.leaves.push_back(std::move(values));
    } else {
      return fail("unknown line '" + std::string(t[0]) + "'");
    }
  }
  if (trees->empty()) {
    lineNumber = 0;
    if (error != nullptr) *error = "no tree given";
    return false;
  }
  return true;
}

// Returns 0 on success, 1 when a file or its content is at fault and 2 for wrong usage. Options
// may stand before, between or after the file names.
int RunTreeCommand(const std::vector<std::string>& operands, std::ostream&, std::ostream& err) {
  static const char kSynopsis[] = "usage: kxdb tree IN.txt OUT.tree3 [--wide]";
  std::vector<std::string> files;
  TreeForm form = TreeForm::kNarrow;
  for (const std::string& a : operands) {
    if (a == "--wide") {
      form = TreeForm::kWide;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "kxdb: unknown option '" << a << "' (try 'kxdb help')\n";
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) {
    err << "kxdb: " << kSynopsis << " (try 'kxdb help')\n";
    return 2;
  }
  std::string error;
  std::vector<uint8_t> input;
  if (!ReadFile(files[0], &input, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  std::vector<TreeDesc> trees;
  bool isSet = false;
  std::vector<uint8_t> bytes;
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
  // The order matters: trees[0] exists only because a successful parse yields at least one tree,
  // and the first step that fails leaves its message in error. A single bare tree is written
  // without a leading count.
  bool ok = ParseTreeText(text, &trees, &isSet, &error) &&
            (isSet ? SerialiseTreeSet(trees, form, &bytes, &error) : SerialiseTree(trees[0], form, &bytes, &error));
  if (!ok) {
    err << "kxdb: " << files[0] << ": " << error << "\n";
    return 1;
  }
  // Reached only when all bytes are ready, so bad input never touches the output file.
  if (!WriteFileAtomic(files[1], bytes, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace kxdb
