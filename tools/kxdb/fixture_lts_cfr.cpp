#include "kxdb/fixture_lts_cfr.h"

#include "kxdb/tree_writer.h"

namespace kxdb {
namespace {

// Features of the letter context: letters at -1 and +1 (alphabet index
// plus one, 0 outside the word).
constexpr int32_t kBefore = 2, kAfter = 4;

// French classes (FrLtsClassNames of the French build).
enum : int32_t {
  kA0 = 1, kAA0 = 3, kAX0 = 10, kB = 12, kD = 14, kE0 = 18, kEH0 = 19, kEU0 = 24, kF = 26, kG = 27,
  kI0 = 30, kK = 40, kK_S = 41, kL = 43, kM = 44, kN = 45, kNY = 47, kO0 = 49, kP = 56, kR = 57,
  kS = 59, kT = 61, kV = 69, kW = 70, kY0 = 76, kZ = 79, kZH = 80, kBreak = 81, kSilent = 82,
};
// French letter codes (index in the French alphabet plus one).
enum : int32_t { kLetterE = 5, kLetterI = 9, kLetterQ = 17, kLetterU = 21, kLetterY = 25 };

// Each letter's class; 26 œ, then à â ä å æ ç è é ê ë î ï ñ ô ö ù û ü, '-', '\''.
constexpr int32_t kFrenchLeaf[47] = {
    kA0, kB,  kK,  kD,   kAX0, kF,   kG,  kSilent, kI0, kZH, kK,  kL,  kM,  kN,  kO0,  kP,
    kK,  kR,  kS,  kT,   kY0,  kV,   kW,  kK_S,    kI0, kZ,  kEU0, kA0, kAA0, kA0, kA0, kEH0,
    kS,  kEH0, kE0, kEH0, kEH0, kI0, kI0, kNY,     kO0, kEU0, kY0, kY0, kY0, kBreak, kSilent};

// English classes (FrEnglishLtsClassNames of the French build).
enum : int32_t {
  kEnAE1 = 5, kEnAH1 = 8, kEnB = 22, kEnD = 24, kEnE0 = 26, kEnEN0 = 35, kEnF = 39, kEnG = 40, kEnH = 41,
  kEnI1 = 43, kEnII0 = 48, kEnJH = 52, kEnK = 53, kEnL = 54, kEnM = 55, kEnN = 56, kEnOH1 = 59, kEnP = 70,
  kEnR = 71, kEnS = 72, kEnT = 74, kEnV = 85, kEnW = 86, kEnZ = 87, kEnBreak = 89, kEnK_S = 120,
  kEnSilent = 144,
};
enum : int32_t { kEnLetterE = 5, kEnLetterN = 14 };

// a-z, then à á â ã ä ç è é ê ë í î ï ñ ó ô ö û ü (no class), '-', '_', '\'', '`'.
constexpr int32_t kEnglishLeaf[26] = {kEnAE1, kEnB, kEnK, kEnD, kEnE0, kEnF,   kEnG, kEnH, kEnI1,
                                      kEnJH,  kEnK, kEnL, kEnM, kEnN,  kEnOH1, kEnP, kEnK, kEnR,
                                      kEnS,   kEnT, kEnAH1, kEnV, kEnW, kEnK_S, kEnII0, kEnZ};

TreeDesc Leaf(int32_t cls) {
  TreeDesc tree;
  tree.leaves = {{cls}};
  return tree;
}

// One question: the letter at `feature` is one of `letters`.
TreeDesc Ask(int32_t feature, std::vector<int32_t> letters, int32_t yes, int32_t no) {
  TreeDesc tree;
  TreeNodeDesc node;
  node.feature = feature;
  node.kind = 'D';
  node.set = std::move(letters);
  node.yes = TreeLeafRef(0);
  node.no = TreeLeafRef(1);
  tree.nodes = {node};
  tree.leaves = {{yes}, {no}};
  return tree;
}

std::vector<TreeDesc> FrenchTrees() {
  std::vector<TreeDesc> trees;
  for (int32_t cls : kFrenchLeaf) trees.push_back(Leaf(cls));
  trees[4] = Ask(kAfter, {0}, kSilent, kAX0);                       // a final e is silent
  trees[6] = Ask(kAfter, {kLetterE, kLetterI, kLetterY}, kZH, kG);   // g before e, i, y
  trees[16] = Ask(kAfter, {kLetterU}, kK, kK_S);                     // q reads K only before u
  trees[18] = Ask(kAfter, {0}, kSilent, kS);                         // a final s is silent
  trees[20] = Ask(kBefore, {kLetterQ}, kSilent, kY0);                // u after q is silent
  return trees;
}

std::vector<TreeDesc> EnglishTrees() {
  std::vector<TreeDesc> trees;
  for (int32_t cls : kEnglishLeaf) trees.push_back(Leaf(cls));
  for (int32_t k = 26; k < 45; ++k) trees.push_back(Leaf(0));  // accented letters: no class
  trees.push_back(Leaf(kEnBreak));                               // '-'
  for (int32_t k = 0; k < 3; ++k) trees.push_back(Leaf(kEnSilent));  // '_' '\'' '`'
  trees[4] = Ask(kAfter, {0, kEnLetterN}, kEnSilent, kEnE0);     // e final or before n: silent
  trees[13] = Ask(kBefore, {kEnLetterE}, kEnEN0, kEnN);          // n after e reads EUEN0
  return trees;
}

}  // namespace

bool FixtureCfrLtsTreeFiles(const std::string& folder, std::vector<ContainerEntry>* entries, std::string* error) {
  std::vector<uint8_t> french, english;
  const std::vector<TreeDesc> frenchTrees = FrenchTrees();
  const std::vector<TreeDesc> englishTrees = EnglishTrees();
  if (frenchTrees.size() != 47 || englishTrees.size() != 49) {
    if (error != nullptr) *error = "French fixture tree sets have the wrong size";
    return false;
  }
  if (!SerialiseTreeSet(frenchTrees, TreeForm::kWide, &french, error) ||
      !SerialiseTreeSet(englishTrees, TreeForm::kWide, &english, error))
    return false;
  entries->push_back({folder + "atmt.cfr.tree3", french});
  entries->push_back({folder + "atmt.eur.us.tree3", english});
  return true;
}

}  // namespace kxdb
