#include "kxdb/lts_writer.h"

#include "kxdb/tree_writer.h"

namespace kxdb {

namespace {

// Output class of each letter a-z: the phone codes of the build's phone
// table (letter-to-sound classes below the phone count are the phones).
constexpr int32_t kIrishLetterPhones[26] = {
    13 /*AX0*/, 22 /*B*/, 49 /*K*/, 24 /*D*/,  26 /*EH0*/, 39 /*F*/, 40 /*G*/, 41 /*HH*/, 42 /*IH0*/,
    48 /*JH*/,  49 /*K*/, 50 /*L*/, 51 /*M*/,  52 /*N*/,   54 /*OH0*/, 66 /*P*/, 49 /*K*/, 67 /*R*/,
    68 /*S*/,   70 /*T*/, 7 /*AH0*/, 78 /*V*/, 79 /*W*/,   49 /*K*/, 45 /*II0*/, 81 /*Z*/};
constexpr int32_t kScottishLetterPhones[26] = {
    16 /*AX0*/, 22 /*B*/, 47 /*K*/, 24 /*D*/,  29 /*EH0*/, 36 /*F*/, 37 /*G*/, 38 /*H*/, 39 /*IH0*/,
    46 /*JH*/,  47 /*K*/, 48 /*L*/, 49 /*M*/,  50 /*N*/,   52 /*OH0*/, 64 /*P*/, 47 /*K*/, 65 /*R*/,
    66 /*S*/,   68 /*T*/, 7 /*AH0*/, 70 /*V*/, 71 /*W*/,   47 /*K*/, 42 /*II0*/, 76 /*Z*/};

}  // namespace

bool FixtureLtsTreeSet(const std::string& languageCode, std::vector<uint8_t>* out, std::string* error) {
  const int32_t* phones = nullptr;
  int32_t letters = 0;
  if (languageCode == "ire") {
    phones = kIrishLetterPhones;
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
  return SerialiseTreeSet(trees, TreeForm::kWide, out, error);
}

}  // namespace kxdb
