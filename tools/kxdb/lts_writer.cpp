#include "kxdb/lts_writer.h"

#include "kxdb/tree_writer.h"

namespace kxdb {

namespace {

// Output class of each letter a-z, as an index into the build's
// LtsClassNames (lang/ire/lang_ire.cpp): the letter's most common phone.
constexpr int32_t kIrishLetterClasses[26] = {
    11 /*AX0*/, 18 /*B*/, 45 /*K*/, 20 /*D*/,  22 /*EH0*/, 35 /*F*/, 36 /*G*/, 37 /*HH*/, 38 /*IH0*/,
    44 /*JH*/,  45 /*K*/, 46 /*L*/, 47 /*M*/,  48 /*N*/,   50 /*OH0*/, 62 /*P*/, 45 /*K*/, 63 /*R*/,
    64 /*S*/,   66 /*T*/, 7 /*AH0*/, 74 /*V*/, 75 /*W*/,   45 /*K*/, 41 /*II0*/, 77 /*Z*/};
// The Scottish classes 0-77 are the phone codes of its own table.
constexpr int32_t kScottishLetterPhones[26] = {
    16 /*AX0*/, 22 /*B*/, 47 /*K*/, 24 /*D*/,  29 /*EH0*/, 36 /*F*/, 37 /*G*/, 38 /*H*/, 39 /*IH0*/,
    46 /*JH*/,  47 /*K*/, 48 /*L*/, 49 /*M*/,  50 /*N*/,   52 /*OH0*/, 64 /*P*/, 47 /*K*/, 65 /*R*/,
    66 /*S*/,   68 /*T*/, 7 /*AH0*/, 70 /*V*/, 71 /*W*/,   47 /*K*/, 42 /*II0*/, 76 /*Z*/};

// Scottish classes and letter features (a letter feature is the letter's
// tree number plus one).
constexpr int32_t kSteSilent = 79;  // "*"
constexpr int32_t kSteG = 37, kSteH = 38, kSteS = 66, kSteSH = 67;
constexpr int32_t kSteTreeG = 6, kSteTreeH = 7, kSteTreeS = 18, kSteTreeApostrophe = 47;
constexpr int32_t kSteLetterH = 8, kSteLetterS = 19, kSteLetterEAcute = 34;
constexpr int32_t kFeatureBefore = 2, kFeatureAfter = 4;  // letters at -1 and +1

// One test: the letter at `feature` is `letter`.
TreeDesc LetterTest(int32_t feature, int32_t letter, int32_t yes, int32_t no) {
  TreeDesc tree;
  TreeNodeDesc node;
  node.feature = feature;
  node.kind = 'D';
  node.set = {letter};
  node.yes = TreeLeafRef(0);
  node.no = TreeLeafRef(1);
  tree.nodes = {node};
  tree.leaves = {{yes}, {no}};
  return tree;
}

// The Scottish set has silent classes where its word rules replace them: a
// g before é (read JH by rule), "sh" as SH with a silent h, and a silent
// apostrophe (read IH0 by rule between SH and a final s).
void AddScottishSilentClasses(std::vector<TreeDesc>* trees) {
  (*trees)[kSteTreeG] = LetterTest(kFeatureAfter, kSteLetterEAcute, kSteSilent, kSteG);
  (*trees)[kSteTreeS] = LetterTest(kFeatureAfter, kSteLetterH, kSteSH, kSteS);
  (*trees)[kSteTreeH] = LetterTest(kFeatureBefore, kSteLetterS, kSteSilent, kSteH);
  (*trees)[kSteTreeApostrophe].leaves = {{kSteSilent}};
}

}  // namespace

bool FixtureLtsTreeSet(const std::string& languageCode, std::vector<uint8_t>* out, std::string* error) {
  const int32_t* phones = nullptr;
  int32_t letters = 0;
  if (languageCode == "ire") {
    phones = kIrishLetterClasses;
    letters = 50;
  } else if (languageCode == "ste") {
    phones = kScottishLetterPhones;
    letters = 49;
  } else {
    if (error != nullptr) *error = "no letter-to-sound fixture for language " + languageCode;
    return false;
  }
  std::vector<TreeDesc> trees(static_cast<size_t>(letters));
  for (int32_t i = 0; i < letters; ++i) {
    trees[static_cast<size_t>(i)].leaves = {{i < 26 ? phones[i] : 0}};
  }
  if (languageCode == "ste") AddScottishSilentClasses(&trees);
  return SerialiseTreeSet(trees, TreeForm::kWide, out, error);
}

}  // namespace kxdb
