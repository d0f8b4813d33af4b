// Scottish letter-to-sound: the 49 trees walked from the last letter, their
// classes turned into phones by name ("#" a secondary mark), and two silent
// classes that the spelling still voices: the g of a word in "gé" and the
// apostrophe of "sh's".
#include <cstring>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_lts.h"
#include "core/kx_str.h"
#include "lang_build.h"

namespace {

// Turns a word's letters into phones by decision trees. The letters are walked from last to first,
// because the context built for a letter includes the classes already chosen to its right. Classes
// and their letter positions are kept side by side in that reversed order, then read backwards to
// write the phones in speaking order. Silent classes write nothing apart from two spelling cases,
// and a class name may hold two phones. The result is a zero-terminated code string, empty for a
// null or empty word.
enum : uint8_t { IH0 = 39, JH = 46, S = 66, SH = 67, Z = 76 };

// Letters without a tree of their own read with their base letter's.
char BaseLetter(unsigned char c) {
  if (c >= 0xE0 && c <= 0xE5) return 'a';
  if (c >= 0xE6 && c <= 0xEB) return 'e';
  if (c >= 0xEC && c <= 0xEF) return 'i';
  if (c == 0xF1) return 'n';
  if (c == 0xF0 || (c >= 0xF2 && c <= 0xF6)) return 'o';
  if (c >= 0xF9 && c <= 0xFC) return 'u';
  if (c == 0xFD || c == 0xFF) return 'y';
  return 0;
}

int32_t TreeOf(unsigned char c) {
  // A letter's own tree wins; the base letter is a fallback, looked up after lower-casing so
  // capitals with accents find it too. -1 means no tree, and the letter is then skipped.
  const int32_t own = Lts_LetterIndex(c);
  if (own >= 0) return own;
  const char base = BaseLetter(static_cast<unsigned char>(Char_ToLowerU(c)));
  return base != 0 ? Lts_LetterIndex(static_cast<unsigned char>(base)) : -1;
}

uint8_t HalfCode(const char* name, int32_t length) {
  char half[8];
  // Seven characters at most, since the eighth byte holds the terminator; a longer or empty half
  // gives 0.
  if (length <= 0 || length >= static_cast<int32_t>(sizeof half)) return 0;
  std::memcpy(half, name, static_cast<size_t>(length));
  half[length] = '\0';
  if (std::strcmp(half, "#") == 0) return kPhoneCodeSecondaryMark;
  const int code = PhoneName_ToCode(half);
  return code > 0 && code < kPhoneCount ? static_cast<uint8_t>(code) : 0;
}

bool Silent(int16_t cls) {
  const char* name = LtsClassNames[cls];
  return name[0] == '\0' || std::strcmp(name, "*") == 0;
}

}  // namespace

void Pron_LetterToSound(const char* word, uint8_t* phones) {
  if (phones == nullptr) return;
  phones[0] = 0;
  if (word == nullptr || word[0] == '\0') return;
  const int32_t length = Str_Length(word);

  int16_t classes[kLtsMaxClasses] = {};
  int32_t letterAt[kLtsMaxClasses] = {};
  int32_t count = 0;
  int32_t walked = 0;
  // The limit counts letters walked, with or without a class, so a very long word loses its
  // beginning, not its end.
  for (int32_t p = length - 1; p >= 0 && walked < kLtsMaxClasses; --p, ++walked) {
    const int32_t tree = TreeOf(static_cast<unsigned char>(word[p]));
    if (tree < 0 || tree >= kLtsLetterCount) continue;
    int16_t features[kLtsFeatureCount];
    Lts_LetterContext(features, word, length, p, classes, count);
    const int32_t cls = Lts_TreeClass(&LtsTrees[tree], features);
    if (cls < 0) continue;
    classes[count] = static_cast<int16_t>(cls);
    letterAt[count++] = p;
  }

  // The position tests prove that both the s and the apostrophe got a class, so classes[0] is the
  // s and classes[1] the apostrophe.
  const bool possessiveSh = length >= 3 && std::strcmp(word + length - 2, "'s") == 0 && count >= 2 &&
                            letterAt[0] == length - 1 && letterAt[1] == length - 2;
  uint8_t out[kLtsWorkPhoneBytes] = {};
  int32_t used = 0;
  auto put = [&](uint8_t code) {
    // Codes past the limit are dropped, which leaves the last byte zero.
    if (used < kLtsWorkPhoneBytes - 1) out[used++] = code;
  };
  for (int32_t i = count - 1; i >= 0; --i) {
    const int16_t cls = classes[i];
    const int32_t p = letterAt[i];
    if (Silent(cls)) {
      if (p == 0 && length >= 2 && Char_ToLowerU(static_cast<unsigned char>(word[0])) == 'g' &&
          static_cast<unsigned char>(Char_ToLowerU(static_cast<unsigned char>(word[1]))) == 0xE9) {
        put(JH);
      } else if (i == 1 && possessiveSh && used > 0 && out[used - 1] == SH) {
        // The s itself is written on the next pass, so the vowel put here lands between SH and S
        // or Z.
        const char* lastName = LtsClassNames[classes[0]];
        const int lastCode = PhoneName_ToCode(lastName);
        if (lastCode == S || lastCode == Z) put(IH0);
      }
      continue;
    }
    const char* name = LtsClassNames[cls];
    const char* join = std::strchr(name, '_');
    if (join == nullptr) {
      put(HalfCode(name, Str_Length(name)));
    } else {
      put(HalfCode(name, static_cast<int32_t>(join - name)));
      put(HalfCode(join + 1, Str_Length(join + 1)));
    }
  }
  // A class half the phone table does not know writes 0 and so ends the word.
  int32_t kept = 0;
  while (kept < used && kept < kMaxPhonesPerWord && out[kept] != 0) ++kept;
  std::memcpy(phones, out, static_cast<size_t>(kept));
  phones[kept] = 0;
}
