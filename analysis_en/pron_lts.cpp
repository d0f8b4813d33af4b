/*
 * Turns a spelled word into phone codes by walking one decision tree per letter, from the last
 * letter to the first. Each walk sees the letters around its position and the classes already
 * chosen to its right, so the direction of the loop is part of the method. The classes are then
 * read back in reverse, split into phone names, turned into codes and cut to the word limit before
 * the stress is settled. Replacing accents is a separate step that edits the word in place and
 * leaves accented letters with trees of their own alone.
 */
#include "analysis_en/pron_lts.h"

#include <cstring>

#include "analysis_en/phone_codes.h"
#include "core/kx_str.h"

namespace {

// Accented letters that have trees of their own (å has none, but is kept:
// it gives no class rather than a wrong one).
constexpr unsigned char kKeptAccents[] = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, 0xEA,
                                          0xEB, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFA, 0xFB, 0xFC};
// Transliteration stops once the output holds more than this many bytes.
constexpr int32_t kTransliterateLimit = 26;

bool IsKeptAccent(unsigned char c) {
  for (unsigned char k : kKeptAccents)
    if (k == c) return true;
  return false;
}

int16_t LetterFeature(const char* word, int32_t length, int32_t q) {
  // A character outside the alphabet also reads 0, because its index -1 has 1 added; the first
  // letter of the alphabet reads 1.
  if (q < 0 || q >= length) return 0;
  return static_cast<int16_t>(Lts_LetterIndex(static_cast<unsigned char>(word[q])) + 1);
}

// Appends the phone of one class part ("K", "AX0", "^"); names outside the
// phone table give nothing, so no 0 ever lands inside the string.
void AppendPhone(const char* name, int32_t nameLen, uint8_t* work, int32_t* used) {
  char part[8];
  // A part that does not fit is dropped whole, since a shortened name could match a different
  // phone.
  if (nameLen <= 0 || nameLen >= static_cast<int32_t>(sizeof part)) return;
  std::memcpy(part, name, static_cast<size_t>(nameLen));
  part[nameLen] = '\0';
  const int code = PhoneName_ToCode(part);
  if (code <= 0 || *used >= kLtsWorkPhoneBytes - 1) return;
  work[(*used)++] = static_cast<uint8_t>(code);
}

}  // namespace

int32_t Lts_LetterIndex(unsigned char c) {
  const int lower = Char_ToLowerU(c);
  for (int32_t k = 0; k < kLtsLetterCount; ++k) {
    const char* letter = LtsLetters[k];
    // Entries longer than one character are passed over but still counted, because k is also the
    // number of the letter's tree.
    if (static_cast<unsigned char>(letter[0]) == lower && letter[1] == '\0') return k;
  }
  return -1;
}

int32_t Lts_TreeClass(const DecisionTree* tree, const int16_t* features) {
  if (tree == nullptr || features == nullptr || tree->leafValues == nullptr || tree->valuesPerLeaf < 1) return -1;
  const int32_t nodeCount = tree->nodeCount;
  int32_t leaf = 0;
  // A tree without nodes is a single leaf 0, so its node pointer is not needed.
  if (nodeCount > 0) {
    if (tree->nodes == nullptr) return -1;
    leaf = -1;
    int32_t k = 0;
    // Every node is visited at most once on a walk through a sound tree.
    for (int32_t step = 0; step < nodeCount && leaf < 0; ++step) {
      const DecisionTreeNode& n = tree->nodes[k];
      if (n.featureIndex < 0 || n.featureIndex >= kLtsFeatureCount) return -1;
      const int16_t v = features[n.featureIndex];
      bool yes = false;
      if (n.kind == kTreeNodeSet) {
        // An empty set matches nothing, and the walk takes noChild.
        if (n.setSize > 0) {
          const int16_t* poolEnd = tree->valuePool + tree->setValueTotal;
          // The whole set must lie inside the tree's value pool: one that starts two values before
          // the pool's end may hold at most two.
          if (n.setValues == nullptr || tree->valuePool == nullptr || n.setValues < tree->valuePool ||
              n.setSize > poolEnd - n.setValues)
            return -1;
          for (int32_t i = 0; i < n.setSize && !yes; ++i) yes = n.setValues[i] == v;
        }
      } else {
        yes = v <= n.threshold;
      }
      const int32_t c = yes ? n.yesChild : n.noChild;
      // A negative child is a leaf, stored as -(leaf + 1) so that leaf 0 differs from node 0: -1
      // is leaf 0 and -3 is leaf 2.
      if (c < 0) {
        leaf = -c - 1;
      } else if (c >= nodeCount) {
        return -1;
      } else {
        k = c;
      }
    }
    if (leaf < 0 || leaf > nodeCount) return -1;  // a cycle, or a leaf past the N + 1
  }
  // Only the first value of the leaf is used; with two values per leaf, leaf 3 reads entry 6.
  const int32_t value = tree->leafValues[leaf * tree->valuesPerLeaf];
  return (value >= 0 && value < kLtsClassCount) ? value : -1;
}

void Lts_LetterContext(int16_t* features, const char* word, int32_t length, int32_t position,
                       const int16_t* classes, int32_t classCount) {
  if (features == nullptr) return;
  for (int32_t i = 0; i < kLtsFeatureCount; ++i) features[i] = -1;
  if (word == nullptr || length < 0) length = 0;
  for (int32_t d = -3; d <= 3; ++d) features[d + 3] = LetterFeature(word, length, position + d);
  for (int32_t d = 1; d <= 3; ++d) {
    const int32_t q = position + d;
    // In a five-letter word at position 1, the letter at 2 has entry 5 - 1 - 2 = 2, the third
    // class stored when each letter behind it has stored one.
    const int32_t entry = length - 1 - q;
    int16_t value = 0;
    if (q < length && entry >= 0 && entry < classCount && classes != nullptr) value = classes[entry];
    features[6 + d] = value;
  }
}

void Pron_LetterToSoundWith(const DecisionTree* trees, int32_t treeCount, const char* word, uint8_t* phones) {
  if (phones == nullptr) return;
  phones[0] = 0;
  if (word == nullptr || word[0] == '\0' || trees == nullptr) return;
  const int32_t length = Str_Length(word);

  // Classes from the last letter to the first.
  int16_t classes[kLtsMaxClasses] = {};
  int32_t count = 0;
  for (int32_t p = length - 1; p >= 0 && count < kLtsMaxClasses; --p) {
    const int32_t letter = Lts_LetterIndex(static_cast<unsigned char>(word[p]));
    // A character outside the alphabet gets no class and no phones, but its neighbours still see
    // it as letter feature 0.
    if (letter < 0 || letter >= treeCount) continue;
    int16_t features[kLtsFeatureCount];
    Lts_LetterContext(features, word, length, p, classes, count);
    const int32_t cls = Lts_TreeClass(&trees[letter], features);
    if (cls < 0) continue;
    classes[count++] = static_cast<int16_t>(cls);
  }

  // Phones in reading order, two at most per class.
  uint8_t work[kLtsWorkPhoneBytes];
  int32_t used = 0;
  for (int32_t i = count - 1; i >= 0; --i) {
    const char* name = LtsClassNames[classes[i]];
    // An empty name or "*" is a silent letter: its class still served as context for the letters
    // before it.
    if (name[0] == '\0' || std::strcmp(name, "*") == 0) continue;
    // A name such as "K_AX0" gives K and then AX0.
    const char* join = std::strchr(name, '_');
    if (join == nullptr) {
      AppendPhone(name, Str_Length(name), work, &used);
    } else {
      AppendPhone(name, static_cast<int32_t>(join - name), work, &used);
      AppendPhone(join + 1, Str_Length(join + 1), work, &used);
    }
  }
  // The cut comes before the stress pass, so a stress among the dropped phones cannot keep the
  // remaining ones from getting their own.
  const int32_t kept = used < kMaxPhonesPerWord ? used : kMaxPhonesPerWord;
  std::memcpy(phones, work, static_cast<size_t>(kept));
  phones[kept] = 0;

  // Such a word is never given a stress: it loses its first primary form, and secondary or later
  // primary forms stay.
  if (word[0] == ':') {
    PhoneStr_UnstressFirstPrimary(phones);
  } else if (PhoneStr_HasStress(phones)) {
    PhoneStr_KeepFirstStresses(phones);
  } else {
    PhoneStr_StressFirstUnstressed(phones);
  }
}

void Lts_TransliterateAccents(char* word, int32_t wordBytes) {
  if (word == nullptr || wordBytes < 1) return;
  // A separate buffer is needed because one letter can grow to three and would overwrite input not
  // yet read.
  char out[kTransliterateLimit + 4];  // the limit plus the longest group and the NUL
  int32_t used = 0;
  // The limit is tested before each character: at 26 bytes a three-letter group can still bring
  // the total to 29, and the NUL takes the thirtieth and last byte.
  for (const char* p = word; *p != '\0' && used <= kTransliterateLimit; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80 || IsKeptAccent(c)) {
      out[used++] = *p;
      continue;
    }
    const int group = Char_AccentGroup(c);
    if (group < 0) continue;
    for (const char* g = AccentGroupNames[group]; *g != '\0'; ++g) out[used++] = *g;
  }
  out[used] = '\0';
  // The result may be longer than the word was, so it is cut again to leave room for the NUL in
  // the caller's buffer.
  const int32_t keep = used < wordBytes - 1 ? used : wordBytes - 1;
  std::memcpy(word, out, static_cast<size_t>(keep));
  word[keep] = '\0';
}
