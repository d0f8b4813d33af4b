/*
 * Loads binary decision trees from files and walks them with an array of features to reach a leaf
 * and its values. A load reads the whole file into a temporary buffer, and one parser copies it
 * into nodes, a pool of set values and a table of leaf rows. The parser checks feature indexes,
 * child links and cycles, which lets the walk run without such checks. Narrow and wide trees
 * differ just in their file layout, so lookups and frees share one path. Loading clears a record
 * without freeing it, so a record that holds a tree must be freed first.
 */
#include "backend/decision_tree.h"

#include <cstdio>
#include <cstring>

#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "lang_build.h"

namespace {

// The form sets the width of a node's set size in the file: one unsigned byte when narrow, a
// signed 16-bit number when wide.
enum class Form { kNarrow, kWide };

// Node count (2 bytes), values per leaf (1) and the total of set values over all nodes (4).
constexpr int32_t kTreeHeaderBytes = 7;
constexpr int32_t kSetCountBytes = 4;

// Smallest node record of each form: the fixed fields and an empty set.
constexpr int32_t MinNodeBytes(Form form) { return form == Form::kNarrow ? 9 : 10; }

// Frees the arrays but leaves the parse fields alone. The nodes' set pointers lead into valuePool,
// so they are not freed one by one.
void ReleaseTree(DecisionTree* tree) {
  if (tree == nullptr) return;
  Mem_Free(tree->nodes);
  Mem_Free(tree->valuePool);
  Mem_Free(tree->leafValues);
  tree->nodes = nullptr;
  tree->valuePool = nullptr;
  tree->leafValues = nullptr;
  tree->setValueTotal = 0;
  tree->nodeCount = 0;
  tree->valuesPerLeaf = 0;
}

// True when no chain of node children comes back to a node it passed, so a
// walk always reaches a leaf. Children are already known to be in range.
bool IsAcyclic(const DecisionTreeNode* nodes, int32_t count) {
  // Counts the edges into each node. A node may have several parents; sharing is allowed, a loop
  // is not.
  auto* inDegree = static_cast<int32_t*>(Mem_AllocZero(count, sizeof(int32_t)));
  auto* ready = static_cast<int16_t*>(Mem_Alloc(count * static_cast<int32_t>(sizeof(int16_t))));
  for (int32_t k = 0; k < count; ++k) {
    if (nodes[k].yesChild >= 0) ++inDegree[nodes[k].yesChild];
    if (nodes[k].noChild >= 0) ++inDegree[nodes[k].noChild];
  }
  int32_t filled = 0;
  for (int32_t k = 0; k < count; ++k) {
    // The index fits 16 bits because the node count was read from a 16-bit field.
    if (inDegree[k] == 0) ready[filled++] = static_cast<int16_t>(k);
  }
  // Kahn's order: a node is taken once every edge into it is taken; nodes
  // on a cycle are never taken.
  for (int32_t taken = 0; taken < filled; ++taken) {
    const DecisionTreeNode& n = nodes[ready[taken]];
    for (int16_t c : {n.yesChild, n.noChild}) {
      // A count reaches zero once, so a node enters the list at most once and the list cannot
      // outgrow its count entries. If both children are the same node, it was counted twice and is
      // lowered twice.
      if (c >= 0 && --inDegree[c] == 0) ready[filled++] = c;
    }
  }
  Mem_Free(inDegree);
  Mem_Free(ready);
  // Two nodes that point at each other both keep a count of 1, so filled stays 0 and the tree is
  // refused. Loops among nodes the root cannot reach are refused too.
  return filled == count;
}

// Parses one tree at tree->parsePosition of the parse buffer. Everything is
// checked against the bytes before it is used or allocated; on failure the
// record holds no tree and the position is left where it was.
bool ParseTree(DecisionTree* tree, Form form, int32_t featureCount, int32_t maxWidth) {
  const uint8_t* bytes = tree->parseBuffer;
  const int64_t length = tree->parseLength;
  int64_t pos = tree->parsePosition;
  tree->nodes = nullptr;
  tree->valuePool = nullptr;
  tree->leafValues = nullptr;
  if (bytes == nullptr || pos < 0 || length < 0 || pos > length) return false;
  // The sum is 64-bit, so a large declared size cannot wrap round and pass the check.
  auto have = [&](int64_t n) { return n >= 0 && pos + n <= length; };

  if (!have(kTreeHeaderBytes)) return false;
  const int32_t nodeCount = Le_I16(bytes + pos);
  const int32_t width = bytes[pos + 2];
  const int32_t setTotal = Le_I32(bytes + pos + 3);
  pos += kTreeHeaderBytes;
  // A node count of 0 is valid: such a tree is a single leaf.
  if (nodeCount < 0 || width < 1 || width > maxWidth || setTotal < 0) return false;
  // A binary tree with n decision nodes has n + 1 leaves when no child is shared; the file holds a
  // row for each.
  const int64_t leafCount = static_cast<int64_t>(nodeCount) + 1;
  // The declared content must fit in the bytes left before anything is
  // allocated for it.
  const int64_t least = static_cast<int64_t>(nodeCount) * MinNodeBytes(form) + 2 * static_cast<int64_t>(setTotal) +
                        2 * leafCount * width;
  // For a narrow tree with 1 node, 3 set values and width 1 this asks for 9 + 6 + 4 = 19 bytes
  // after the header. It also keeps the 32-bit allocation sizes for the pool and leaves within the
  // buffer's length.
  if (!have(least)) return false;

  DecisionTreeNode* nodes = nullptr;
  int16_t* pool = nullptr;
  if (nodeCount > 0) {
    nodes = static_cast<DecisionTreeNode*>(Mem_Alloc(nodeCount * static_cast<int32_t>(sizeof(DecisionTreeNode))));
    pool = static_cast<int16_t*>(Mem_Alloc(setTotal * 2));
  }
  auto* leaves = static_cast<int16_t*>(Mem_Alloc(static_cast<int32_t>(leafCount * width * 2)));
  // Works on the local arrays; the record gets them after the last check, so a failed parse never
  // leaves it pointing at freed memory.
  auto fail = [&] {
    Mem_Free(nodes);
    Mem_Free(pool);
    Mem_Free(leaves);
    return false;
  };

  const int32_t sizeBytes = form == Form::kNarrow ? 1 : 2;
  int32_t used = 0;
  for (int32_t k = 0; k < nodeCount; ++k) {
    if (!have(4 + sizeBytes)) return fail();
    DecisionTreeNode& n = nodes[k];
    n.featureIndex = static_cast<int8_t>(bytes[pos]);
    n.kind = static_cast<char>(bytes[pos + 1]);
    n.threshold = Le_I16(bytes + pos + 2);
    n.setSize = form == Form::kNarrow ? static_cast<int16_t>(bytes[pos + 4]) : Le_I16(bytes + pos + 4);
    pos += 4 + sizeBytes;
    // A negative wide set size is an empty set: it never matches and holds
    // no values.
    const int32_t values = n.setSize > 0 ? n.setSize : 0;
    // Both limits matter: the first keeps the node inside the pool, the second keeps its values
    // and the two child links inside the buffer.
    if (values > setTotal - used || !have(2 * static_cast<int64_t>(values) + 4)) return fail();
    // Each node borrows its stretch of the pool. With sets of 2 and 3 values the second node
    // starts at pool + 2.
    n.setValues = pool + used;
    for (int32_t i = 0; i < values; ++i) pool[used + i] = Le_I16(bytes + pos + 2 * i);
    used += values;
    pos += 2 * values;
    n.yesChild = Le_I16(bytes + pos);
    n.noChild = Le_I16(bytes + pos + 2);
    pos += 4;
    // The byte is read as signed, so 128 and above turn negative and are refused. The walk later
    // indexes the features with it unchecked.
    if (n.featureIndex < 0 || n.featureIndex >= featureCount) return fail();
    for (int32_t c : {static_cast<int32_t>(n.yesChild), static_cast<int32_t>(n.noChild)}) {
      // A child of 0 or more is a node index; a negative one is leaf -c - 1. With 1 node and 2
      // leaves, -1 and -2 name leaves 0 and 1, while -3 would be leaf 2 and fails.
      if (c >= 0 ? c >= nodeCount : -c - 1 >= leafCount) return fail();
    }
  }
  // The nodes must use up the declared total exactly, otherwise part of the pool would stay unset.
  if (used != setTotal) return fail();
  if (!have(2 * leafCount * width)) return fail();
  for (int64_t i = 0; i < leafCount * width; ++i) leaves[i] = Le_I16(bytes + pos + 2 * i);
  pos += 2 * leafCount * width;
  if (nodeCount > 0 && !IsAcyclic(nodes, nodeCount)) return fail();

  tree->nodes = nodes;
  tree->valuePool = pool;
  tree->leafValues = leaves;
  tree->setValueTotal = setTotal;
  tree->nodeCount = static_cast<int16_t>(nodeCount);
  tree->valuesPerLeaf = static_cast<uint8_t>(width);
  // Moves past this tree, which is how a set finds the start of the next one.
  tree->parsePosition = static_cast<int32_t>(pos);
  return true;
}

// Drops the pointers without freeing them.
void Clear(DecisionTree* tree) { *tree = DecisionTree{}; }

// Turns the name's last character into '3' (a "tree2" name opens the
// ".tree3" file) and reads the whole file with one positioned read. The
// bytes are decoded field by field, so nothing depends on the host's order.
uint8_t* ReadTreeFile(char* name, int32_t* length) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  // Changes the caller's string in place, so the name must be writable and stays changed after the
  // call.
  name[std::strlen(name) - 1] = '3';
  DbFile* file = DbFile_Open(name, "rb");
  if (file == nullptr) return nullptr;
  const int32_t size = file->size;
  if (size < 0) {
    DbFile_Close(file);
    return nullptr;
  }
  auto* buffer = static_cast<uint8_t*>(Mem_Alloc(size));
  const int32_t got = size > 0 ? DbFile_Read(file, 0, 0, buffer, 1, size) : 0;
  DbFile_Close(file);
  // A short read counts as failure; a partly filled buffer is never parsed.
  if (got != size) {
    Mem_Free(buffer);
    return nullptr;
  }
  *length = size;
  return buffer;
}

int32_t LoadOne(DecisionTree* tree, char* name, Form form, int32_t featureCount, int32_t maxWidth) {
  if (tree == nullptr) return 0;
  Clear(tree);
  int32_t length = 0;
  uint8_t* buffer = ReadTreeFile(name, &length);
  if (buffer == nullptr) return 0;
  tree->parseBuffer = buffer;
  tree->parseLength = length;
  tree->parsePosition = 0;
  const bool ok = ParseTree(tree, form, featureCount, maxWidth);
  // The parser copied what it keeps, so the file buffer can go whether or not the parse succeeded.
  Mem_Free(buffer);
  tree->parseBuffer = nullptr;
  tree->parseLength = 0;
  tree->parsePosition = 0;
  return ok ? 1 : 0;
}

int32_t LoadSet(DecisionTree* trees, char* name, int32_t expectedCount, Form form, int32_t featureCount) {
  if (trees == nullptr && expectedCount > 0) return 0;
  // Clears every record up front, so the ones not reached after a failure are empty rather than
  // stale.
  for (int32_t i = 0; i < expectedCount; ++i) Clear(&trees[i]);
  int32_t length = 0;
  uint8_t* buffer = ReadTreeFile(name, &length);
  if (buffer == nullptr) return 0;
  int32_t result = 0;
  // The file's own count must equal the expected one; a file with more trees is refused as well.
  if (length >= kSetCountBytes && Le_I32(buffer) == expectedCount) {
    result = 1;
    // Each tree takes at least its header and one leaf value.
    const int64_t least = static_cast<int64_t>(expectedCount) * (kTreeHeaderBytes + 2);
    // Ten trees, for example, need at least 90 bytes after the count.
    if (expectedCount > 0 && least > length - kSetCountBytes) result = 0;
    int32_t pos = kSetCountBytes;
    for (int32_t i = 0; result == 1 && i < expectedCount; ++i) {
      DecisionTree* t = &trees[i];
      t->parseBuffer = buffer;
      t->parseLength = length;
      t->parsePosition = pos;
      if (ParseTree(t, form, featureCount, 255)) {
        pos = t->parsePosition;
      } else {
        // A set loads whole or not at all: the trees parsed before the bad one are released, and
        // the parser left the bad one empty.
        for (int32_t j = 0; j < i; ++j) ReleaseTree(&trees[j]);
        result = 0;
      }
    }
    // The records still point into the file buffer, which is freed next.
    for (int32_t i = 0; i < expectedCount; ++i) {
      trees[i].parseBuffer = nullptr;
      trees[i].parseLength = 0;
      trees[i].parsePosition = 0;
    }
  }
  Mem_Free(buffer);
  return result;
}

// The walk shared by both forms (the wide set size is held the same way).
int32_t WalkToLeaf(const DecisionTree* tree, const int16_t* features) {
  // A tree without nodes, or a call without features, ends at leaf 0.
  if (tree->nodeCount <= 0 || tree->nodes == nullptr || features == nullptr) return 0;
  int32_t k = 0;
  for (;;) {
    const DecisionTreeNode& n = tree->nodes[k];
    const int16_t v = features[n.featureIndex];
    bool yes = false;
    if (n.kind == kTreeNodeSet) {
      for (int32_t i = 0; i < n.setSize && !yes; ++i) yes = n.setValues[i] == v;
    } else {
      // The threshold itself goes to yes: with threshold 5, a value of 5 takes yesChild and 6
      // takes noChild.
      yes = v <= n.threshold;
    }
    const int16_t c = yes ? n.yesChild : n.noChild;
    if (c < 0) return -c - 1;
    k = c;
  }
}

int16_t FirstLeafValue(const DecisionTree* tree, const int16_t* features) {
  if (tree == nullptr || tree->leafValues == nullptr) return 0;
  // Leaf rows lie end to end: with 3 values per leaf, leaf 2 starts at index 6.
  return tree->leafValues[WalkToLeaf(tree, features) * tree->valuesPerLeaf];
}

// The caller sets the parse buffer, length and position and keeps the buffer. Success advances the
// position, so repeated calls can read trees that follow one another.
int32_t ParseInPlace(DecisionTree* tree, Form form, int32_t featureCount) {
  if (tree == nullptr) return 0;
  const bool ok = ParseTree(tree, form, featureCount, 255);
  if (!ok) {
    // The parser resets just the pointers on failure, so the counts are cleared here to match.
    tree->setValueTotal = 0;
    tree->nodeCount = 0;
    tree->valuesPerLeaf = 0;
  }
  return ok ? 1 : 0;
}

}  // namespace

// ---- Narrow form -------------------------------------------------------------

int32_t DecisionTree_Load(DecisionTree* tree, char* name, int32_t featureCount) {
  return LoadOne(tree, name, Form::kNarrow, featureCount, 255);
}

int32_t DecisionTree_LoadVector(DecisionTree* tree, char* name, int32_t featureCount) {
  // The tighter width limit refuses trees whose rows would be cut short by the vector lookup.
  return LoadOne(tree, name, Form::kNarrow, featureCount, kMaxTreeVectorWidth);
}

void DecisionTree_Free(DecisionTree* tree) {
  if (tree == nullptr) return;
  ReleaseTree(tree);
  Clear(tree);
}

void DecisionTree_FreeVector(DecisionTree* tree) { DecisionTree_Free(tree); }

int16_t DecisionTree_Lookup(const DecisionTree* tree, const int16_t* features) {
  return FirstLeafValue(tree, features);
}

int32_t DecisionTree_LookupVector(const DecisionTree* tree, const int16_t* features, int16_t* out) {
  // Returns 1 here too and leaves out untouched, so the result does not tell whether values were
  // copied.
  if (tree == nullptr || tree->leafValues == nullptr || out == nullptr) return 1;
  const int32_t width = tree->valuesPerLeaf;
  const int16_t* leaf = tree->leafValues + WalkToLeaf(tree, features) * width;
  // Other loaders accept up to 255 values per leaf, so the copy is capped for trees that came
  // through them.
  const int32_t copy = width < kMaxTreeVectorWidth ? width : kMaxTreeVectorWidth;
  for (int32_t i = 0; i < copy; ++i) out[i] = leaf[i];
  return 1;
}

int32_t DecisionTree_LeafIndex(const DecisionTree* tree, const int16_t* features) {
  // A missing tree gives 0, the same as a walk that ends at leaf 0.
  if (tree == nullptr) return 0;
  return WalkToLeaf(tree, features);
}

int32_t DecisionTree_LoadSetNarrow(DecisionTree* trees, char* name, int32_t expectedCount, int32_t featureCount) {
  return LoadSet(trees, name, expectedCount, Form::kNarrow, featureCount);
}

void DecisionTree_FreeSetNarrow(DecisionTree* trees, int32_t count) {
  if (trees == nullptr) return;
  // Empties the records; the array that holds them stays with the caller.
  for (int32_t i = 0; i < count; ++i) DecisionTree_Free(&trees[i]);
}

int32_t DecisionTree_Parse(DecisionTree* tree, int32_t featureCount) {
  return ParseInPlace(tree, Form::kNarrow, featureCount);
}

// ---- Wide form ---------------------------------------------------------------

int32_t DecisionTree_LoadSet(DecisionTree* trees, char* name, int32_t expectedCount, int32_t featureCount) {
  return LoadSet(trees, name, expectedCount, Form::kWide, featureCount);
}

void DecisionTree_FreeSet(DecisionTree* trees, int32_t count) { DecisionTree_FreeSetNarrow(trees, count); }

int16_t DecisionTree_LookupWide(const DecisionTree* tree, const int16_t* features) {
  // Once parsed, a wide tree is held just like a narrow one, so the same walk serves both.
  return FirstLeafValue(tree, features);
}

int32_t DecisionTree_LoadWide(DecisionTree* tree, char* name, int32_t featureCount) {
  return LoadOne(tree, name, Form::kWide, featureCount, 255);
}

void DecisionTree_FreeWide(DecisionTree* tree) { DecisionTree_Free(tree); }

int32_t DecisionTree_LeafIndexWide(const DecisionTree* tree, const int16_t* features) {
  return DecisionTree_LeafIndex(tree, features);
}

int32_t DecisionTree_ParseWide(DecisionTree* tree, int32_t featureCount) {
  return ParseInPlace(tree, Form::kWide, featureCount);
}

// ---- Tree groups -------------------------------------------------------------

int32_t BreakTree_Load(DecisionTree** slot, const char* name) {
  if (slot == nullptr || name == nullptr) return -1;
  // The old tree goes before the new one is read, so a failed load leaves the slot null. The slot
  // must hold null or a tree from an earlier load.
  BreakTree_Free(slot);
  char path[kPathBytes];
  // The copy is needed because loading rewrites the name's last character; the test leaves room
  // for the closing NUL.
  if (std::strlen(name) >= sizeof path) return -1;
  std::strcpy(path, name);
  auto* tree = static_cast<DecisionTree*>(Mem_AllocZero(1, sizeof(DecisionTree)));
  if (DecisionTree_Load(tree, path, kBreakTreeFeatureCount) != 1) {
    Mem_Free(tree);
    return -1;
  }
  *slot = tree;
  return 1;
}

int32_t BreakTree_Free(DecisionTree** slot) {
  if (slot == nullptr) return 1;
  // The arrays go first, since they are reached through the record.
  DecisionTree_Free(*slot);
  Mem_Free(*slot);
  *slot = nullptr;
  return 1;
}

namespace {

constexpr int32_t kProsodyTreeCount = kPitchTreeCount + kDurationTreeCount;

const DecisionTree* ProsodyTree(const ProsodyTreeSet* set, int32_t index) {
  // A set of any other size gives no tree, because the slot arithmetic below relies on this exact
  // layout.
  if (set == nullptr || set->trees == nullptr || set->count != kProsodyTreeCount) return nullptr;
  const DecisionTree* tree = &set->trees[index];
  return tree->leafValues != nullptr ? tree : nullptr;
}

}  // namespace

const DecisionTree* ProsodyTrees_PitchClass(const ProsodyTreeSet* set, int32_t pair) {
  if (pair < 0 || pair >= kPitchTreeCount / 2) return nullptr;
  // Pitch trees lie in pairs, class tree first: pair 1 has its class tree in slot 2 and its F0
  // tree in slot 3.
  return ProsodyTree(set, 2 * pair);
}

const DecisionTree* ProsodyTrees_F0(const ProsodyTreeSet* set, int32_t pair) {
  if (pair < 0 || pair >= kPitchTreeCount / 2) return nullptr;
  return ProsodyTree(set, 2 * pair + 1);
}

const DecisionTree* ProsodyTrees_Duration(const ProsodyTreeSet* set, int32_t durationClass) {
  if (durationClass < 0 || durationClass >= kDurationTreeCount) return nullptr;
  // Duration trees follow the pitch trees, and a table maps the class to its slot among them.
  return ProsodyTree(set, kPitchTreeCount + kDurationTreeSlotByClass[durationClass]);
}
