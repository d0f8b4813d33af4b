// libFuzzer entry for the letter-to-sound tree set reader. The input is the
// tagger folder's "atmt.ire.tree3" (one wide-form tree per letter of the
// build's alphabet), read through a container entry by LtsTrees_Load. A
// load succeeds or leaves every tree empty; a loaded set then spells words
// over the whole alphabet and a word made from the input's bytes, and every
// phone string must end within its 100 bytes and hold only phones and the
// boundary code.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis_en/lts_trees.h"
#include "analysis_en/pron_lts.h"
#include "fuzz_support.h"
#include "lang_build.h"

namespace {

constexpr const char* kWords[] = {
    "hello", "strengths", "abcdefghijklm", "nopqrstuvwxyz", "a", "rock-n'roll", "x_y`z", ":record",
    "\xE0\xE1\xE2\xE3\xE4\xE7\xE8\xE9\xEA\xEB", "\xED\xEE\xEF\xF1\xF3\xF4\xF6\xFA\xFB\xFC", "qqqqqqqqqqqqqqqqqqqqqqqqqqqqq",
};

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckPhones(const uint8_t* phones, size_t bytes) {
  size_t n = 0;
  while (n < bytes && phones[n] != 0) ++n;
  Check(n < bytes);
  for (size_t i = 0; i < n; ++i) {
    Check((phones[i] >= 1 && phones[i] < kPhoneCount) || phones[i] == kPhoneCodeSecondaryMark);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = std::string("data-common/dict-ire/atmt.") + kLangCode + ".tree3";
  fuzz::EntryOverride entry(name, data, size);
  const std::string folder = fuzz::PathIn("data-common/dict-ire");
  const int32_t loaded = LtsTrees_Load(folder.c_str());
  Check(loaded == 1 || loaded == -1);
  if (loaded == -1) {
    for (const DecisionTree& t : LtsTrees) Check(t.nodes == nullptr && t.leafValues == nullptr);
    return 0;
  }
  uint8_t phones[kPhoneStringBytes];
  for (const char* word : kWords) {
    Pron_LetterToSound(word, phones);
    CheckPhones(phones, sizeof phones);
  }
  // A word of the alphabet's letters picked by the input's last bytes.
  std::string own;
  for (size_t i = size > 20 ? size - 20 : 0; i < size; ++i) {
    own.push_back(LtsLetters[data[i] % kLtsLetterCount][0]);
  }
  Pron_LetterToSound(own.c_str(), phones);
  CheckPhones(phones, sizeof phones);
  LtsTrees_Free();
  return 0;
}
