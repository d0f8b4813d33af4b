// Decision trees: two-way nodes walked with a vector of 16-bit features.
// They give the phrase-break score, the phone durations, the pitch class and
// F0 contour of each syllable, and the letter-to-sound classes.
//
// A tree3 file holds one tree, or (set form) an int32 tree count followed by
// the trees back to back. One tree, little-endian, packed:
//   int16 node count N | uint8 values per leaf W | int32 set-value total S
//   N node records, node 0 (the root) first
//   (N + 1) x W int16 leaf values, leaf 0 first
// Node record: int8 feature index | char kind ('D' set membership, else
// threshold) | int16 threshold | set size n | n int16 set values | int16 yes
// child | int16 no child. The set size is a uint8 in the narrow form (back-end
// trees) and an int16 in the wide form (letter-to-sound sets); nothing in a
// file tells the forms apart, so the caller picks the routine. A child c >= 0
// names the next node; c < 0 ends the walk at leaf ~c (= -c-1).
//
// Every loader checks the whole file before it keeps anything: counts
// against the file size (before allocating), feature indexes against the
// vector length the caller walks with, children and leaves in range, no
// cycle (a walk always ends), the set sizes adding up to S, and for vector
// trees at most kMaxTreeVectorWidth values per leaf. A file that fails a
// check is refused with the load's failure result and leaves the record
// empty. Loaded trees are read-only; walks allocate nothing and take no lock.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"


inline constexpr char kTreeNodeSet = 'D';

struct DecisionTreeNode {
  const int16_t* setValues;  // first of this node's values in the value pool
  int16_t threshold;
  int16_t yesChild;
  int16_t noChild;
  int8_t featureIndex;
  char kind;
  int16_t setSize;  // the narrow form's byte widened; <= 0 never matches
};

struct DecisionTree {
  DecisionTreeNode* nodes;   // N records; null when N is 0
  int16_t* valuePool;        // S set values; null when N is 0
  int16_t* leafValues;       // (N + 1) x W values
  const uint8_t* parseBuffer;  // the file's bytes while parsing only
  int32_t parsePosition;
  int32_t setValueTotal;     // S
  int16_t nodeCount;         // N
  uint8_t valuesPerLeaf;     // W
  int32_t parseLength;       // bytes of parseBuffer (bounds the parse)
};

// ---- Narrow form -------------------------------------------------------------
// `name` is changed in place: its last character becomes '3', so a name
// ending "tree2" opens the ".tree3" file. `featureCount` is the length of
// the vector the tree will be walked with (1-128). 1 loaded; 0 when the file
// cannot be opened or is malformed.
int32_t DecisionTree_Load(DecisionTree* tree, char* name, int32_t featureCount);
// The same, for F0 vector trees: also refuses more than kMaxTreeVectorWidth
// values per leaf.
int32_t DecisionTree_LoadVector(DecisionTree* tree, char* name, int32_t featureCount);
// Releases what a load allocated and empties the record (safe on an empty
// record).
void DecisionTree_Free(DecisionTree* tree);
void DecisionTree_FreeVector(DecisionTree* tree);
// The first value of the leaf reached (its only value for W = 1).
int16_t DecisionTree_Lookup(const DecisionTree* tree, const int16_t* features);
// Copies the W values of the leaf reached to `out` (room for
// kMaxTreeVectorWidth values, never more are written); returns 1.
int32_t DecisionTree_LookupVector(const DecisionTree* tree, const int16_t* features, int16_t* out);
// The number of the leaf reached; 0 for a tree of no nodes.
int32_t DecisionTree_LeafIndex(const DecisionTree* tree, const int16_t* features);
// Set form: an int32 count that must equal `expectedCount`, then the trees,
// loaded into trees[0 .. expectedCount-1]. 1 loaded (also for an expected
// count of 0 or less that the file declares); 0 when the file cannot be
// opened, its count differs, or any tree is malformed (then no tree is kept).
int32_t DecisionTree_LoadSetNarrow(DecisionTree* trees, char* name, int32_t expectedCount, int32_t featureCount);
void DecisionTree_FreeSetNarrow(DecisionTree* trees, int32_t count);
// Parses one tree from tree->parseBuffer (parseLength bytes) at
// tree->parsePosition, which moves past the tree. 1 when the tree is sound
// and its set sizes add up to S; 0 otherwise (and nothing is kept).
int32_t DecisionTree_Parse(DecisionTree* tree, int32_t featureCount);

// ---- Wide form (letter-to-sound) ---------------------------------------------
int32_t DecisionTree_LoadSet(DecisionTree* trees, char* name, int32_t expectedCount, int32_t featureCount);
void DecisionTree_FreeSet(DecisionTree* trees, int32_t count);
int16_t DecisionTree_LookupWide(const DecisionTree* tree, const int16_t* features);
int32_t DecisionTree_LoadWide(DecisionTree* tree, char* name, int32_t featureCount);
void DecisionTree_FreeWide(DecisionTree* tree);
int32_t DecisionTree_LeafIndexWide(const DecisionTree* tree, const int16_t* features);
int32_t DecisionTree_ParseWide(DecisionTree* tree, int32_t featureCount);

// ---- Tree groups of the engine blocks ----------------------------------------
// The common break tree (*tree, null when none), walked with
// kBreakTreeFeatureCount features. 1 loaded; -1 failure (*tree then null).
int32_t BreakTree_Load(DecisionTree** tree, const char* name);
int32_t BreakTree_Free(DecisionTree** tree);

// A speaker's prosody trees, held by its speaker block.
struct ProsodyTreeSet {
  DecisionTree* trees;  // count trees, or null
  int32_t count;
};

// The speaker's prosody trees: the kPitchTreeCount pitch trees in the order
// of PitchTreeFiles (class tree and F0-vector tree of each pair), then the
// kDurationTreeCount duration trees in the order of DurationTreeFiles.
// `folder` is the speaker's tree folder, ending in '/'. 1 all loaded; -1 at
// the first tree that fails (the trees loaded before it stay in the block).
int32_t load_pitch_duration_trees(const char* folder, ProsodyTreeSet* set);
int32_t ProsodyTreeSet_Free(ProsodyTreeSet* set);

// What follows a syllable chooses its pitch tree pair.
enum PitchTreePair : int32_t {
  kPitchPairPlain = 0,     // "nbt" / "nbf"
  kPitchPairComma = 1,     // "bt" / "bf"
  kPitchPairQuestion = 2,  // "qbt" / "qbf"
  kPitchPairSentence = 3,  // "sbt" / "sbf"
};
// The trees of a loaded set; null for a pair or class out of range (a
// duration class of 255 asks no tree) or a set without trees.
const DecisionTree* ProsodyTrees_PitchClass(const ProsodyTreeSet* set, int32_t pair);
const DecisionTree* ProsodyTrees_F0(const ProsodyTreeSet* set, int32_t pair);
const DecisionTree* ProsodyTrees_Duration(const ProsodyTreeSet* set, int32_t durationClass);
