// French and English letter-to-sound over the two tree sets: classes from
// the last letter to the first, then each class turned into zero, one or two
// phone codes in reading order.
#include <cstring>

#include "analysis_fr/lts_trees_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "lang_build.h"

namespace {

// Turns the letters of a word into phone codes with decision trees chosen by letter, in one way
// for French and one for English. Both first walk the word from its end, because the context
// record for a tree includes the classes already found for letters to the right. A second walk,
// over the class list from its end, puts the phones in reading order through Output. The French
// walk also tidies letter breaks and stress as it goes; the English one writes names as they come.
static_assert(kFrLtsOutBytes == kFrWorkPhoneBytes, "the builder's phone buffers take a reading whole");

constexpr uint8_t kEnglishBreak = 104;  // 'h'
// FrLts_SplitEnglishPhone switches on a name's index plus this base, so index 29 arrives as key
// 149. Moving names in FrEnglishPhoneNames moves the keys with them.
constexpr int32_t kSplitKeyBase = 120;

int32_t BoundedLength(const char* letters) {
  int32_t n = 0;
  while (n < kFrLtsMaxLetters && letters[n] != '\0') ++n;
  return n;
}

// Letter code of a French neighbour: its alphabet index plus one, a base
// letter's code for other accented letters, 0 for anything else.
int16_t FrLetterCode(unsigned char c) {
  const int32_t tree = FrLts_TreeIndex(c);
  return static_cast<int16_t>(tree + 1);
}

int16_t EnglishLetterCode(unsigned char c) { return static_cast<int16_t>(FrLts_EnglishTreeIndex(c) + 1); }

// Slots 0 to 6 take the letter codes from three left to three right of position, with the letter
// itself in slot 3; slots 7 to 9 take the classes of the next three letters, and further slots
// stay -1. The two languages differ only in the letter code function passed in.
template <typename LetterCode>
void FillContext(int16_t* record, const char* letters, int32_t length, int32_t position, const int16_t* classes,
                 int32_t classCount, LetterCode code) {
  if (record == nullptr) return;
  for (int32_t i = 0; i < kFrLtsFeatureCount; ++i) record[i] = -1;
  if (letters == nullptr || length < 0) length = 0;
  for (int32_t d = -3; d <= 3; ++d) {
    const int32_t q = position + d;
    record[d + 3] = (q >= 0 && q < length) ? code(static_cast<unsigned char>(letters[q])) : 0;
  }
  for (int32_t d = 1; d <= 3; ++d) {
    const int32_t q = position + d;
    // Classes are listed from the word's last letter, so the index counts back: with length 5 and
    // position 2, the next letter is q = 3 and its class is entry 1.
    const int32_t entry = length - 1 - q;
    int16_t value = 0;
    if (q < length && entry >= 0 && entry < classCount && classes != nullptr) value = classes[entry];
    record[6 + d] = value;
  }
}

// The class a tree gives, or -1 outside the class list.
int32_t TreeClass(const DecisionTree* tree, const int16_t* record, int32_t classCount) {
  const int32_t value = DecisionTree_LookupWide(tree, record);
  return value >= 0 && value < classCount ? value : -1;
}

// Code of a French phone name ("#" the letter break); 0 when not a name.
uint8_t FrPhoneCode(const char* name, int32_t length) {
  if (length == 1 && name[0] == '#') return kFrLetterBreak;
  for (int32_t c = 1; c < kPhoneTableSize; ++c) {
    if (c >= 100 && c <= 120) continue;  // boundary units are no phones here
    const char* p = PhoneTable[c];
    if (static_cast<int32_t>(std::strlen(p)) == length && std::strncmp(p, name, static_cast<size_t>(length)) == 0)
      return static_cast<uint8_t>(c);
  }
  return 0;
}

// One byte is held back for the closing zero, which the caller writes at out[used]. Code 0 stands
// for an unknown name and is dropped, as is a code that no longer fits.
struct Output {
  uint8_t* out;
  int32_t used;
  void Put(uint8_t code) {
    if (code != 0 && used < kFrLtsOutBytes - 1) out[used++] = code;
  }
};

// Codes of one English name: its own code, the two codes of a split name,
// the break for "#"; nothing for a name not in the list.
void PutEnglishName(const char* name, int32_t length, Output* o) {
  if (length == 1 && name[0] == '#') {
    o->Put(kEnglishBreak);
    return;
  }
  for (int32_t k = 1; k < kFrEnglishPhoneNameCount; ++k) {
    const char* p = FrEnglishPhoneNames[k];
    if (static_cast<int32_t>(std::strlen(p)) != length || std::strncmp(p, name, static_cast<size_t>(length)) != 0)
      continue;
    // A negative code marks a name that splits in two. The room test counts both codes and the
    // closing zero, so a pair is written whole or not at all.
    if (FrEnglishPhoneCodes[k] >= 0) {
      o->Put(static_cast<uint8_t>(FrEnglishPhoneCodes[k]));
    } else if (o->used < kFrLtsOutBytes - 2) {
      o->used += FrLts_SplitEnglishPhone(k + kSplitKeyBase, o->out, o->used);
    }
    return;
  }
}

}  // namespace

void FrLts_LetterContext(int16_t* record, const char* letters, int32_t length, int32_t position,
                         const int16_t* classes, int32_t classCount) {
  FillContext(record, letters, length, position, classes, classCount, FrLetterCode);
}

void FrLts_EnglishLetterContext(int16_t* record, const char* letters, int32_t length, int32_t position,
                                const int16_t* classes, int32_t classCount) {
  FillContext(record, letters, length, position, classes, classCount, EnglishLetterCode);
}

// The result is the number of classes that stood for two phones, not a length or a success sign;
// an empty out shows that nothing was read. out must hold kFrLtsOutBytes bytes.
int32_t Pron_LetterToSound_Cfr(const char* letters, uint8_t* out) {
  if (out == nullptr) return 0;
  out[0] = 0;
  if (letters == nullptr || letters[0] == '\0') return 0;
  const int32_t length = BoundedLength(letters);

  int16_t classes[kFrLtsMaxLetters];
  int32_t count = 0;
  for (int32_t p = length - 1; p >= 0; --p) {
    const int32_t tree = FrLts_TreeIndex(static_cast<unsigned char>(letters[p]));
    if (tree < 0) continue;
    int16_t record[kFrLtsFeatureCount];
    FrLts_LetterContext(record, letters, length, p, classes, count);
    const int32_t cls = TreeClass(&FrLtsTrees[tree], record, kFrLtsClassCount);
    if (cls >= 0) classes[count++] = static_cast<int16_t>(cls);
  }

  Output o{out, 0};
  int32_t twoPhone = 0;
  bool vowelSeen = false;
  int32_t lastBreak = -1;
  int32_t lastStressed = -1;
  for (int32_t i = count - 1; i >= 0; --i) {
    const char* name = FrLtsClassNames[classes[i]];
    if (name[0] == '\0' || std::strcmp(name, "*") == 0) continue;
    const int32_t before = o.used;
    const char* join = std::strchr(name, '_');
    if (join == nullptr) {
      o.Put(FrPhoneCode(name, static_cast<int32_t>(std::strlen(name))));
    } else {
      ++twoPhone;
      o.Put(FrPhoneCode(name, static_cast<int32_t>(join - name)));
      o.Put(FrPhoneCode(join + 1, static_cast<int32_t>(std::strlen(join + 1))));
    }
    // Without a new code the tests below would look at the previous phone again, or in front of
    // the buffer when nothing is written yet.
    if (o.used == before) continue;
    const int32_t last = o.used - 1;
    const uint8_t code = out[last];
    if (code == kFrLetterBreak) {
      if (vowelSeen) {
        vowelSeen = false;
        lastBreak = last;
      } else {
        --o.used;  // a break with no vowel since the last one
      }
      continue;
    }
    if (FrPhone_IsVowel(code)) {
      vowelSeen = true;
      // A stressed vowel's code is one above its unstressed form, so taking 1 off the earlier
      // vowel removes its stress.
      if (FrPhone_IsStressed(code)) {
        // Only the last stressed vowel keeps its stress.
        if (lastStressed >= 0) out[lastStressed] = static_cast<uint8_t>(out[lastStressed] - 1);
        lastStressed = last;
      }
    }
  }
  out[o.used] = 0;
  // With a two-phone class in the word, a last break that no vowel follows is taken out again. For
  // used 5 and lastBreak 3 two bytes move, the final phone and the closing zero, which therefore
  // has to be written first.
  if (twoPhone > 0 && lastBreak >= 0 && !vowelSeen) {
    std::memmove(out + lastBreak, out + lastBreak + 1, static_cast<size_t>(o.used - lastBreak));
  }
  return twoPhone;
}

// Writes two codes without a closing zero and without knowing the buffer's size, so the caller
// checks the room and adds the returned 2 or 0 to its count.
int32_t FrLts_SplitEnglishPhone(int32_t key, uint8_t* out, int32_t position) {
  uint8_t first = 0, second = 174;  // most split names end in r
  switch (key) {
    case 149: first = 143; break;
    case 150: first = 144; break;
    case 151: first = 145; break;
    case 155: first = 127; second = kFrN; break;  // the French N
    case 165: first = 155; break;
    case 166: first = 156; break;
    case 167: first = 157; break;
    case 196: first = 179; break;
    case 197: first = 180; break;
    case 198: first = 181; break;
    default: return 0;
  }
  if (out == nullptr || position < 0) return 0;
  out[position] = first;
  out[position + 1] = second;
  return 2;
}

int32_t FrLts_EnglishWord(uint8_t* out, const char* letters) {
  if (out == nullptr) return 1;
  out[0] = 0;
  if (letters == nullptr) return 1;
  char copy[kFrLtsMaxLetters + 1];
  const int32_t length = BoundedLength(letters);
  std::memcpy(copy, letters, static_cast<size_t>(length));
  copy[length] = '\0';

  int16_t classes[kFrLtsMaxLetters];
  int32_t count = 0;
  for (int32_t p = length - 1; p >= 0; --p) {
    const int32_t tree = FrLts_EnglishTreeIndex(static_cast<unsigned char>(copy[p]));
    if (tree < 0) continue;
    int16_t record[kFrLtsFeatureCount];
    FrLts_EnglishLetterContext(record, copy, length, p, classes, count);
    const int32_t cls = TreeClass(&FrEnglishLtsTrees[tree], record, kFrEnglishLtsClassCount);
    if (cls >= 0) classes[count++] = static_cast<int16_t>(cls);
  }

  Output o{out, 0};
  for (int32_t i = count - 1; i >= 0; --i) {
    const char* name = FrEnglishLtsClassNames[classes[i]];
    if (name[0] == '\0' || std::strcmp(name, "*") == 0) continue;
    const char* join = std::strchr(name, '_');
    if (join == nullptr) {
      PutEnglishName(name, static_cast<int32_t>(std::strlen(name)), &o);
      continue;
    }
    PutEnglishName(name, static_cast<int32_t>(join - name), &o);
    const char* second = join + 1;
    // Only the first two parts of a name are read: "x_y_z" would give x and y.
    const char* end = std::strchr(second, '_');
    PutEnglishName(second, end != nullptr ? static_cast<int32_t>(end - second) : static_cast<int32_t>(std::strlen(second)),
                   &o);
  }
  out[o.used] = 0;
  return 1;
}

// FrLts_EnglishWord returns 1 even for empty or null input, so the first phone byte is what tells
// success here.
int32_t FrLts_EnglishWordOrEmpty(uint8_t* out, const char* letters) {
  FrLts_EnglishWord(out, letters);
  if (out == nullptr || out[0] == 0) {
    if (out != nullptr) out[0] = 0;
    return 0;
  }
  return 1;
}
