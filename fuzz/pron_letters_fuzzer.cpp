// libFuzzer entry for the letter-level readers: letter-to-sound over a tree
// set built from the input (any node may test any feature, point anywhere or
// hold any leaf), and the speller, the pronounceability test and the
// fitting length on the same word. Input: one byte of node count, then
// 8 bytes per node, 2 per leaf, and the word (cut at 29 bytes and the first
// NUL). Every phone string must end within its 100 bytes and hold only
// phones and the boundary code.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/pron_text.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"

namespace {

int16_t Read16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

void CheckPhones(const uint8_t* phones, size_t bytes) {
  size_t n = 0;
  while (n < bytes && phones[n] != 0) ++n;
  if (n >= bytes) std::abort();
  for (size_t i = 0; i < n; ++i)
    if (!((phones[i] >= 1 && phones[i] < kPhoneCount) || phones[i] == kPhoneCodeSecondaryMark)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t nodeCount = data[0] % 8;
  size_t at = 1;
  std::vector<DecisionTreeNode> nodes(static_cast<size_t>(nodeCount));
  std::vector<int16_t> pool(16, 0);
  std::vector<int16_t> leaves(static_cast<size_t>(nodeCount) + 1, 0);
  for (auto& n : nodes) {
    if (size - at < 8) return 0;
    n.featureIndex = static_cast<int8_t>(data[at]);
    n.kind = (data[at + 1] & 1) != 0 ? kTreeNodeSet : 'T';
    n.threshold = Read16(data + at + 2);
    n.setSize = static_cast<int16_t>(static_cast<int8_t>(data[at + 1]) >> 1);
    n.setValues = pool.data() + (data[at + 1] & 7);
    n.yesChild = Read16(data + at + 4);
    n.noChild = Read16(data + at + 6);
    at += 8;
  }
  for (auto& leaf : leaves) {
    if (size - at < 2) return 0;
    leaf = Read16(data + at);
    at += 2;
  }
  std::string word(reinterpret_cast<const char*>(data + at), size - at);
  word.resize(std::strlen(word.c_str()));
  if (word.size() > static_cast<size_t>(kMaxTokenText)) word.resize(static_cast<size_t>(kMaxTokenText));

  std::array<DecisionTree, kLtsLetterCount> trees{};
  for (auto& t : trees) {
    t.nodes = nodes.empty() ? nullptr : nodes.data();
    t.nodeCount = static_cast<int16_t>(nodeCount);
    t.valuePool = pool.data();
    t.setValueTotal = static_cast<int32_t>(pool.size());
    t.leafValues = leaves.data();
    t.valuesPerLeaf = 1;
  }
  uint8_t phones[kPhoneStringBytes];
  Pron_LetterToSoundWith(trees.data(), kLtsLetterCount, word.c_str(), phones);
  CheckPhones(phones, sizeof phones);

  char letters[kWordKeyBytes];
  std::memcpy(letters, word.c_str(), word.size() + 1);
  Lts_TransliterateAccents(letters, sizeof letters);
  if (std::strlen(letters) >= sizeof letters) std::abort();

  char marks[kPhoneStringBytes];
  char folded[kWordKeyBytes];
  if (Str_ToLowerCopy(folded, word.c_str()) == nullptr) folded[0] = '\0';
  Pron_SpellLetters(phones, folded, marks, word.c_str());
  CheckPhones(phones, sizeof phones);
  if (std::strlen(marks) != std::strlen(reinterpret_cast<char*>(phones))) std::abort();

  const int32_t spell = Pron_ShouldSpell(word.c_str());
  if (spell != 0 && spell != 1) std::abort();
  const int32_t fits = Spell_FittingLength(word.c_str());
  if (fits < 0 || static_cast<size_t>(fits) > word.size()) std::abort();
  return 0;
}
