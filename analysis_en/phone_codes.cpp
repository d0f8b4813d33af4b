// Phone-code predicates and stress rewriters over the build's phone table.
#include "analysis_en/phone_codes.h"

#include <cstring>
#include <iterator>

#include "lang_build.h"

namespace {

// Stress digit at the end of a phone's name, -1 for a name without one and
// for every code outside the phone inventory.
int StressDigit(unsigned char code) {
  // Rejects the string terminator and codes past the inventory before PhoneTable is indexed.
  if (code == 0 || code >= kPhoneCount) return -1;
  const char* name = PhoneTable[code];
  size_t len = std::strlen(name);
  if (len == 0) return -1;
  char last = name[len - 1];
  // A name ending in '2' gives 2, while one ending in a letter or in '3' to '9' gives -1, which
  // stays distinct from the 0 of an unstressed vowel.
  return (last >= '0' && last <= '2') ? last - '0' : -1;
}

// True when the code is one of three consecutive forms Xn0 Xn1 Xn2 of one
// vowel, so that its stress can be moved by adding to the code. EN0 has no
// stressed forms (the code after it is another vowel).
bool HasStressForms(unsigned char code) {
  int digit = StressDigit(code);
  if (digit < 0) return false;
  // For code 12 with a name ending in 2, base is 10 and the names of codes 10, 11 and 12 are
  // compared below; the next test keeps all three inside the table.
  int base = code - digit;
  if (base < 1 || base + 2 >= kPhoneCount) return false;
  const char* name = PhoneTable[base];
  size_t len = std::strlen(name);
  for (int level = 0; level < 3; ++level) {
    const char* form = PhoneTable[base + level];
    // The names must agree in length and in everything but the last character, which must run 0,
    // 1, 2; otherwise adding to a code could land on a different vowel.
    if (std::strlen(form) != len || std::strncmp(form, name, len - 1) != 0 || form[len - 1] != '0' + level)
      return false;
  }
  return true;
}

// The same vowel at another stress level; codes without stressed forms stay.
uint8_t WithStress(uint8_t code, int level) {
  if (!HasStressForms(code)) return code;
  // Code 12 at digit 2 moved to level 1 becomes 12 - 2 + 1 = 11.
  return static_cast<uint8_t>(code - StressDigit(code) + level);
}

bool NameIs(unsigned char code, const char* const* names, size_t count) {
  if (code == 0 || code >= kPhoneCount) return false;
  for (size_t i = 0; i < count; ++i)
    if (std::strcmp(PhoneTable[code], names[i]) == 0) return true;
  return false;
}

// H and X exist only in the Scottish inventory; the Irish table has neither.
constexpr const char* kVoicelessNames[] = {"CH", "F", "HH", "K", "P", "S", "SH", "T", "TH", "H", "X"};
// The same list without F, so PhoneCode_IsVoiced and PhoneCode_IsVoiceless both answer 1 for F and
// must not be used as opposites of each other.
constexpr const char* kUnvoicedNames[] = {"CH", "HH", "K", "P", "S", "SH", "T", "TH", "H", "X"};

bool Contains(const uint8_t* phones, int level) {
  // Null reads as an empty string, so the result of AfterBoundary can be passed on unchecked.
  if (phones == nullptr) return false;
  for (; *phones != 0; ++phones)
    if (PhoneCode_StressLevel(*phones) == level) return true;
  return false;
}

// Rest of a word after its leading boundary code; null when nothing follows.
const uint8_t* AfterBoundary(const uint8_t* rest) {
  if (rest == nullptr || rest[0] == 0) return nullptr;
  return rest + 1;
}

}  // namespace

// The enum in Char_AccentGroup indexes this array, so the order of both must change together.
// Lts_TransliterateAccents sizes its buffer for names of at most three letters; a longer one needs
// more room there.
const char* const AccentGroupNames[kAccentGroupCount] = {"a", "e", "i", "ny", "o", "s", "eth",
                                                         "th", "u", "y", "z", "oe", "ae", "b"};

int PhoneCode_StressLevel(unsigned char code) {
  int digit = StressDigit(code);
  // Digit 0 and no digit at all (-1) both become 0, so this answer does not tell an unstressed
  // vowel from a consonant.
  return digit > 0 ? digit : 0;
}

int PhoneCode_IsVoiced(unsigned char code) {
  // A code with an empty table name is no phone; without this test it would match no unvoiced name
  // and count as voiced.
  if (code == 0 || code >= kPhoneCount || PhoneTable[code][0] == '\0') return 0;
  return NameIs(code, kUnvoicedNames, std::size(kUnvoicedNames)) ? 0 : 1;
}

int PhoneCode_IsVowel(unsigned char code) { return PhoneVowelFlags[code] != 0 ? 1 : 0; }

int PhoneCode_IsNonRhoticVowel(unsigned char code) {
  if (!PhoneCode_IsVowel(code)) return 0;
  // Comparing three characters covers all the stress forms of AXR with one test.
  return std::strncmp(PhoneTable[code], "AXR", 3) == 0 ? 0 : 1;
}

int PhoneCode_IsVoiceless(unsigned char code) {
  return NameIs(code, kVoicelessNames, std::size(kVoicelessNames)) ? 1 : 0;
}

int PhoneCode_InZSet(unsigned char code) {
  static const char* const kZ[] = {"Z"};
  if (NameIs(code, kZ, 1)) return 1;
  for (uint8_t extra : kZSetExtraCodes)
    if (code == extra) return 1;
  return 0;
}

int PhoneCode_IsStressBoundary(unsigned char code) {
  // Keeps the terminator from matching if a build sets one of the mark constants to 0.
  if (code == 0) return 0;
  return (code == kPhoneCodePrimaryMark || code == kPhoneCodeSecondaryMark) ? 1 : 0;
}

int PhoneName_ToCode(const char* name) {
  if (name == nullptr) return 0;
  // Answered before the table search, so the mark needs no table entry under this name.
  if (std::strcmp(name, "^") == 0) return kPhoneCodeSecondaryMark;
  // The search starts at 1 because 0 is the answer for an unknown name and also ends phone
  // strings.
  for (int code = 1; code < kPhoneCount; ++code)
    if (std::strcmp(PhoneTable[code], name) == 0) return code;
  return 0;
}

int PhoneStr_HasStress(const uint8_t* phones) {
  if (phones == nullptr) return 0;
  for (; *phones != 0; ++phones)
    if (PhoneCode_StressLevel(*phones) != 0) return 1;
  return 0;
}

int PhoneStr_HasPrimaryStress(const uint8_t* phones) { return Contains(phones, 1) ? 1 : 0; }

int PhoneStr_HasSecondaryStress(const uint8_t* phones) { return Contains(phones, 2) ? 1 : 0; }

int PhoneStr_NeedsStressFix(const uint8_t* phones, int* primary, int* secondary) {
  int ownPrimary = 0;
  int ownSecondary = 0;
  bool hasMark = false;
  if (phones != nullptr) {
    for (const uint8_t* p = phones; *p != 0; ++p) {
      int level = PhoneCode_StressLevel(*p);
      if (level == 1) ownPrimary = 1;
      if (level == 2) ownSecondary = 1;
      if (kPhoneCodeSecondaryMark != 0 && *p == kPhoneCodeSecondaryMark) hasMark = true;
    }
  }
  // The two flags carry what earlier strings of the word held, so they are only ever raised here;
  // a caller clears them before the first string of a new word.
  if (primary != nullptr && ownPrimary) *primary = 1;
  if (secondary != nullptr && ownSecondary) *secondary = 1;
  int p = primary != nullptr ? *primary : ownPrimary;
  int s = secondary != nullptr ? *secondary : ownSecondary;
  // A string with only a secondary form answers 1 when both flags came in as 0, but 0 when
  // *primary was already 1 from an earlier string.
  if (!p && s) return 1;
  // This case looks at the string's own forms and ignores the caller's flags.
  if (hasMark && ownPrimary && !ownSecondary) return 1;
  return 0;
}

void PhoneStr_AdjustStress(uint8_t* phones, int mode, const uint8_t* rest) {
  if (phones == nullptr || mode <= 0) return;
  const uint8_t* tail = AfterBoundary(rest);
  if (mode == 1) {
    bool restSecondary = Contains(tail, 2);
    for (uint8_t* p = phones; *p != 0; ++p) {
      // The level is read once, before any rewrite, so a secondary form raised to primary is not
      // lowered again by the second branch. With a secondary form in the rest, levels 2, 1 become
      // 1, 0; without one they become 1, 1.
      int level = PhoneCode_StressLevel(*p);
      if (level == 2)
        *p = WithStress(*p, 1);
      else if (level == 1 && restSecondary)
        *p = WithStress(*p, 0);
    }
    return;
  }
  // The primary of the rest wins: a primary here drops to 0 beside it, and to 2 when the rest is
  // null, empty or without a primary form.
  int newLevel = Contains(tail, 1) ? 0 : 2;
  for (uint8_t* p = phones; *p != 0; ++p)
    if (PhoneCode_StressLevel(*p) == 1) *p = WithStress(*p, newLevel);
}

int PhoneStr_UnstressFirstPrimary(uint8_t* phones) {
  if (phones == nullptr) return 0;
  for (uint8_t* p = phones; *p != 0; ++p) {
    if (PhoneCode_StressLevel(*p) == 1) {
      *p = WithStress(*p, 0);
      return 1;
    }
  }
  return 0;
}

int PhoneStr_DemoteFirstPrimary(uint8_t* phones) {
  if (phones == nullptr) return 0;
  for (uint8_t* p = phones; *p != 0; ++p) {
    if (PhoneCode_StressLevel(*p) == 1) {
      *p = WithStress(*p, 2);
      return 1;
    }
  }
  return 0;
}

int PhoneStr_StressFirstUnstressed(uint8_t* phones) {
  if (phones == nullptr) return 0;
  for (uint8_t* p = phones; *p != 0; ++p) {
    // StressDigit is used because PhoneCode_StressLevel also gives 0 for consonants;
    // HasStressForms then passes over an unstressed vowel that has no primary form to move to.
    if (StressDigit(*p) == 0 && HasStressForms(*p)) {
      *p = WithStress(*p, 1);
      return 1;
    }
  }
  return 0;
}

int PhoneStr_SetStressAt(uint8_t* phones, int32_t position, int level) {
  if (phones == nullptr || position < 0 || level < 0 || level > 2) return 0;
  // Walking from the start keeps the read inside the string. With three phones, position 5 is
  // refused at the terminator, while position 3 gets through the loop, reads the terminator itself
  // and is refused by HasStressForms.
  for (int32_t i = 0; i < position; ++i)
    if (phones[i] == 0) return 0;
  uint8_t code = phones[position];
  if (!HasStressForms(code)) return 0;
  phones[position] = WithStress(code, level);
  return 1;
}

void PhoneStr_KeepFirstStresses(uint8_t* phones) {
  if (phones == nullptr) return;
  bool seenPrimary = false;
  bool seenSecondary = false;
  for (uint8_t* p = phones; *p != 0; ++p) {
    int level = PhoneCode_StressLevel(*p);
    // For level 0 this binds to the secondary flag, so the next line must skip such phones before
    // the flag is read or set. Levels 1, 2, 1, 0, 2 end as 1, 2, 0, 0, 0.
    bool& seen = level == 1 ? seenPrimary : seenSecondary;
    if (level == 0) continue;
    if (seen)
      *p = WithStress(*p, 0);
    else
      seen = true;
  }
}

void Pron_EnsurePrimaryStress(const uint8_t* phones, uint8_t* out, const char* /*word*/) {
  if (out == nullptr) return;
  int32_t n = 0;
  if (phones != nullptr)
    for (; n < kMaxPhonesPerWord && phones[n] != 0; ++n) out[n] = phones[n];
  out[n] = 0;
  // The test runs on the cut copy, so a stress that lay beyond the cut does not count and a kept
  // vowel can be raised instead.
  if (PhoneStr_HasStress(out)) return;
  // The first vowel that has a primary form: EN0 (syllabic n) is passed over,
  // since raising its code would give another vowel.
  for (int32_t i = 0; i < n; ++i) {
    if (PhoneVowelFlags[out[i]] != 0 && HasStressForms(out[i])) {
      out[i] = WithStress(out[i], 1);
      return;
    }
  }
}

int Marks_AllCovered(const char* marks) {
  if (marks == nullptr || marks[0] == '\0') return 0;
  return std::strchr(marks, '0') == nullptr ? 1 : 0;
}

int Marks_HasSpelledOrGiven(const char* marks) {
  if (marks == nullptr) return 0;
  return (std::strchr(marks, 'S') != nullptr || std::strchr(marks, 'P') != nullptr) ? 1 : 0;
}

int32_t Marks_NextStemBoundary(const char* marks, int32_t from) {
  if (marks == nullptr || from < -1) return 0;
  // Makes sure that from lies inside the string before the search goes on behind it; from -1 skips
  // this loop and searches from the first mark. In "00-0s", from -1 gives 2, from 2 gives 4 and
  // from 4 gives 0.
  for (int32_t i = 0; i <= from; ++i)
    if (marks[i] == '\0') return 0;
  for (int32_t i = from + 1; marks[i] != '\0'; ++i)
    if (marks[i] == '-' || marks[i] == 's') return i;
  return 0;
}

int Str_StripPossessive(char* word) {
  if (word == nullptr) return 0;
  size_t len = std::strlen(word);
  // The longer ending is tried first and only one is removed: "dog's" becomes "dog" and "dogs'"
  // becomes "dogs". A word that is only "'s" becomes empty.
  if (len >= 2 && word[len - 2] == '\'' && (word[len - 1] == 's' || word[len - 1] == 'S')) {
    word[len - 2] = '\0';
    return 1;
  }
  if (len >= 1 && word[len - 1] == '\'') {
    word[len - 1] = '\0';
    return 1;
  }
  return 0;
}

int Char_AccentGroup(unsigned char c) {
  enum { kA, kE, kI, kNy, kO, kS, kEth, kTh, kU, kY, kZ, kOe, kAe, kB };
  // The ranges take accented capital vowels whole, but of the lower-case ones only those that
  // kKeptAccents in pron_lts.cpp leaves out: 0xEC maps to the i group, while 0xEE gives -1.
  if (c >= 0xC0 && c <= 0xC5) return kA;
  if (c >= 0xC8 && c <= 0xCB) return kE;
  if ((c >= 0xCC && c <= 0xCF) || c == 0xEC || c == 0xED) return kI;
  if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8 || c == 0xF2 || c == 0xF5 || c == 0xF8) return kO;
  if ((c >= 0xD9 && c <= 0xDC) || c == 0xF9) return kU;
  switch (c) {
    case 0xC6: case 0xE6: return kAe;
    case 0xD0: case 0xF0: return kEth;
    case 0xD1: return kNy;
    case 0xDE: case 0xFE: return kTh;
    case 0xDF: return kB;
    // The bytes 0x80 to 0x9F are control codes in Latin-1; those listed in this switch are letters
    // in Windows-1252, such as 0x8A for S with caron. 0xC7, C with cedilla, shares the s group.
    case 0x8A: case 0x9A: case 0xC7: return kS;
    case 0x8E: case 0x9E: return kZ;
    case 0x9F: case 0xDD: case 0xFD: case 0xFF: return kY;
    case 0x8C: case 0x9C: return kOe;
    default: return -1;
  }
}

void Pron_EmptyHook() {}
