// Word post-rules, cross-word rules and the possessive s.
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_text.h"

#include <cstring>
#include <initializer_list>

#include "analysis_en/phone_codes.h"
#include "core/kx_str.h"
#include "lang_build.h"

namespace {

bool IsPhone(uint8_t code) { return code != 0 && code < kPhoneCount && PhoneTable[code][0] != '\0'; }

bool PhoneIs(uint8_t code, const char* name) { return IsPhone(code) && std::strcmp(PhoneTable[code], name) == 0; }

bool PhoneIsAny(uint8_t code, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (PhoneIs(code, name)) return true;
  return false;
}

// Any stress form of the vowel `base` ("AX" matches AX0, AX1, AX2).
bool VowelIs(uint8_t code, const char* base) {
  if (!IsPhone(code) || PhoneVowelFlags[code] == 0) return false;
  const char* name = PhoneTable[code];
  size_t n = std::strlen(base);
  return std::strncmp(name, base, n) == 0 && name[n] >= '0' && name[n] <= '2' && name[n + 1] == '\0';
}

uint8_t Code(const char* name) { return static_cast<uint8_t>(PhoneName_ToCode(name)); }

// Voicing as these rules see it: F is voiceless, whatever PhoneCode_IsVoiced
// answers for its other callers.
bool IsVoicedHere(uint8_t code) { return PhoneCode_IsVoiced(code) != 0 && !PhoneIs(code, "F"); }

bool IsSibilant(uint8_t code) { return PhoneIsAny(code, {"CH", "JH", "S", "SH", "Z", "ZH"}); }

bool IsBoundary(uint8_t code) { return code == kPhoneCodePrimaryMark || code == kPhoneCodeSecondaryMark; }

int32_t PhoneLength(const uint8_t* phones) {
  int32_t n = 0;
  while (n < kMaxPhonesPerWord && phones[n] != 0) ++n;
  return n;
}

bool EndsWithCase(const char* text, const char* suffix) { return Str_EndsWithEx(text, suffix, -1, 'I') == 1; }

bool HasStressed(const uint8_t* phones, int32_t from, int32_t to) {
  for (int32_t i = from; i < to; ++i)
    if (PhoneCode_StressLevel(phones[i]) != 0) return true;
  return false;
}

// Sets every phone of [from, to) at stress `fromLevel` to `toLevel`.
void Restress(uint8_t* phones, int32_t from, int32_t to, int fromLevel, int toLevel) {
  for (int32_t i = from; i < to; ++i)
    if (PhoneCode_StressLevel(phones[i]) == fromLevel && PhoneVowelFlags[phones[i]] != 0)
      PhoneStr_SetStressAt(phones, i, toLevel);
}

// The -s and -ed endings. `in` is the incoming string of n phones; the
// result goes to `out` (room for n + 1 phones and the NUL).
int32_t EndingRules(const uint8_t* in, int32_t n, const char* word, uint8_t* out) {
  std::memcpy(out, in, static_cast<size_t>(n));
  out[n] = 0;
  int32_t len = n;
  const uint8_t last = n > 0 ? in[n - 1] : 0;
  const uint8_t prev = n > 1 ? in[n - 2] : 0;

  // 1. S after a sibilant becomes IH0 Z.
  bool sibilantPlural = n >= 3 && n <= kMaxPhonesPerWord - 1 && PhoneIs(last, "S") && IsSibilant(prev);
  if (sibilantPlural) {
    out[n - 1] = Code("IH0");
    out[n] = Code("Z");
    len = n + 1;
    out[len] = 0;
  } else if (n >= 2 && (EndsWithCase(word, "'s")) && PhoneIs(last, "S") && IsVoicedHere(prev)) {
    // 2. The possessive S after a voiced phone is Z.
    out[n - 1] = Code("Z");
  }

  // 3. AX AX D loses its second AX; S D becomes S T.
  if (PhoneIs(last, "D")) {
    if (n >= 4 && VowelIs(in[n - 2], "AX") && VowelIs(in[n - 3], "AX")) {
      out[n - 2] = out[n - 1];
      len = n - 1;
      out[len] = 0;
    } else if (n >= 3 && PhoneIs(prev, "S")) {
      out[n - 1] = Code("T");
    } else if (n >= 3 && n <= kMaxPhonesPerWord - 1 && PhoneIsAny(prev, {"T", "D"})) {
      // 4. T D and D D get IH0 between them.
      out[n - 1] = Code("IH0");
      out[n] = Code("D");
      len = n + 1;
      out[len] = 0;
    }
  }
  return len;
}

// Number words: each part before a boundary gives up its primary stress to
// a stressed vowel later in the word.
void NumberStress(uint8_t* phones, int32_t n, bool hasMarks, int32_t tokenClass) {
  int32_t start = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!IsBoundary(phones[i])) continue;
    if (HasStressed(phones, i + 1, n)) Restress(phones, start, i, 1, 2);
    if (phones[i] != kPhoneCodePrimaryMark) phones[i] = hasMarks ? kPhoneCodeSecondaryMark : kPhoneCodeSyllableBreak;
    start = i + 1;
  }
  if (tokenClass == 22) {
    // A word piece: its last part carries no primary stress of its own.
    Restress(phones, start, n, 2, 0);
    Restress(phones, start, n, 1, 2);
  }
}

// Position of the next 107 at or after `from` standing for a stem boundary.
int32_t NextCut(const uint8_t* phones, int32_t n, int32_t from) {
  for (int32_t i = from; i < n; ++i)
    if (phones[i] == kPhoneCodeSecondaryMark) return i;
  return -1;
}

void AssembledStress(uint8_t* phones, int32_t n, const char* word, const char* marks, bool hasMarks) {
  int primary = 0;
  int secondary = 0;
  if (PhoneStr_NeedsStressFix(phones, &primary, &secondary) == 0) return;
  bool hadPrimary = primary != 0;

  // Cut at the 107 codes of the stem boundaries: with boundary marks one cut
  // per 's' or '-' after the first letter, without them at every 107.
  int32_t start = 0;
  int32_t part = 1;
  int32_t markPos = 0;
  uint8_t piece[kPhoneStringBytes];
  for (;;) {
    if (hasMarks) {
      markPos = Marks_NextStemBoundary(marks, markPos);
      if (markPos <= 0) break;
    }
    int32_t cut = NextCut(phones, n, start);
    if (cut < 0) break;
    int32_t len = cut - start;
    std::memcpy(piece, phones + start, static_cast<size_t>(len));
    piece[len] = 0;
    PhoneStr_AdjustStress(piece, part, phones + cut);
    std::memcpy(phones + start, piece, static_cast<size_t>(len));
    phones[cut] = hasMarks ? kPhoneCodeSecondaryMark : kPhoneCodeSyllableBreak;
    start = cut + 1;
    ++part;
  }
  int32_t len = n - start;
  std::memcpy(piece, phones + start, static_cast<size_t>(len));
  piece[len] = 0;
  if (EndsWithCase(word, "able")) {
    if (PhoneStr_HasStress(piece)) Restress(piece, 0, len, 1, 0);
  } else {
    PhoneStr_AdjustStress(piece, part, nullptr);
  }
  std::memcpy(phones + start, piece, static_cast<size_t>(len));
  if (!hadPrimary) Restress(phones, 0, n, 2, 1);
}

bool BeginsWithVowel(const uint8_t* phones) { return phones[0] != 0 && PhoneVowelFlags[phones[0]] != 0; }

constexpr const char* kTeens[] = {"thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

bool IsTeen(const char* text) {
  for (const char* teen : kTeens)
    if (Str_CaseCompare(text, teen) == 0) return true;
  return false;
}

}  // namespace

void Pron_PostRules(uint8_t* phones, const char* word, const char* boundaryMarks, const char* sourceMarks,
                    int32_t tag, int32_t tokenClass) {
  if (phones == nullptr || phones[0] == 0) return;
  const char* marks = boundaryMarks != nullptr ? boundaryMarks : "";
  const char* source = sourceMarks != nullptr ? sourceMarks : "";
  const bool hasMarks = marks[0] != '\0';
  if (source[0] == 'P' || source[0] == 'S') return;
  if (!hasMarks) {
    bool allDictionary = source[0] != '\0';
    for (const char* s = source; *s != '\0'; ++s)
      if (*s != 'E') allDictionary = false;
    if (allDictionary) return;
  }

  const int32_t n = PhoneLength(phones);
  uint8_t copy[kPhoneStringBytes + 1];
  int32_t len = EndingRules(phones, n, word, copy);

  if (tag == 7)
    NumberStress(copy, len, hasMarks, tokenClass);
  else
    AssembledStress(copy, len, word, marks, hasMarks);

  std::memcpy(phones, copy, static_cast<size_t>(len));
  phones[len] = 0;
}

void Pron_CrossWordRules(uint8_t* phonesA, uint8_t* phonesB, const char* textA, const char* textB, int32_t /*tag*/,
                         const TaggerWord* words, int32_t index, const CandidateBlock* /*blocks*/, int32_t count) {
  if (phonesA == nullptr || phonesB == nullptr || textA == nullptr || textB == nullptr) return;
  const int32_t nA = PhoneLength(phonesA);
  const int32_t nB = PhoneLength(phonesB);
  const char* marksB = (words != nullptr && index + 1 < count) ? words[index + 1].sourceMarks : "";
  const uint8_t* phonesC = (words != nullptr && index + 2 < count) ? words[index + 2].phones : nullptr;

  // 1. The plural of a spelled word: its S after a spelled vowel is Z.
  if (nB >= 2 && EndsWithCase(textB, "s") && Str_Length(marksB) >= nB && PhoneVowelFlags[phonesB[nB - 2]] != 0 &&
      marksB[nB - 2] == 'S' && PhoneIs(phonesB[nB - 1], "S") && marksB[nB - 1] != 'S')
    phonesB[nB - 1] = Code("Z");

  // 2. "the" before a vowel.
  if (nA > 0 && Str_CaseCompare(textA, "the") == 0 && VowelIs(phonesA[nA - 1], "AX") && BeginsWithVowel(phonesB)) {
    int level = PhoneCode_StressLevel(phonesA[nA - 1]);
    uint8_t ii = Code("II0");
    if (ii != 0) phonesA[nA - 1] = static_cast<uint8_t>(ii + level);
  }

  // 3. A teen before a primary-stressed vowel takes its stress first.
  if (IsTeen(textB) && phonesC != nullptr && PhoneCode_StressLevel(phonesC[0]) == 1) {
    int32_t first = -1;
    for (int32_t i = 0; i < nB; ++i)
      if (PhoneVowelFlags[phonesB[i]] != 0) {
        first = i;
        break;
      }
    if (first >= 0) {
      Restress(phonesB, first + 1, nB, 1, 0);
      PhoneStr_SetStressAt(phonesB, first, 1);
    }
  }

  // 4. "to" before a consonant.
  if (nB > 0 && (Str_CaseCompare(textB, "to") == 0 || Str_CaseCompare(textB, "into") == 0) &&
      VowelIs(phonesB[nB - 1], "UU") && phonesC != nullptr && phonesC[0] != 0 && PhoneConsonantFlags[phonesC[0]] != 0) {
    int level = PhoneCode_StressLevel(phonesB[nB - 1]);
    uint8_t ax = Code("AX0");
    if (ax != 0) phonesB[nB - 1] = static_cast<uint8_t>(ax + level);
  }

  // 5. A possessive S before a voiced phone is Z.
  if (nA > 2 && EndsWithCase(textA, "'s") && IsVoicedHere(phonesB[0]) && PhoneIs(phonesA[nA - 1], "S"))
    phonesA[nA - 1] = Code("Z");
}

void PhoneStr_AppendPossessiveS(uint8_t* phones, char* sourceMarks) {
  if (phones == nullptr || phones[0] == 0) return;
  int32_t n = PhoneLength(phones);
  if (n >= kMaxPhonesPerWord) return;
  char mark = 'E';
  int32_t marks = 0;
  if (sourceMarks != nullptr) {
    marks = Str_Length(sourceMarks);
    if (marks > n) marks = n;
    if (marks > 0) mark = sourceMarks[marks - 1];
  }
  uint8_t last = phones[n - 1];
  uint8_t ending[2] = {0, 0};
  int32_t count = 1;
  if (PhoneIsAny(last, {"F", "K", "P", "T", "TH"})) {
    ending[0] = Code("S");
  } else if (IsSibilant(last)) {
    if (n == kMaxPhonesPerWord - 1) {
      ending[0] = Code("Z");
    } else {
      ending[0] = Code("IH0");
      ending[1] = Code("Z");
      count = 2;
    }
  } else {
    ending[0] = Code("Z");
  }
  if (sourceMarks != nullptr)
    for (int32_t i = marks; i < n; ++i) sourceMarks[i] = mark;  // keep the marks as long as the phones
  for (int32_t i = 0; i < count; ++i, ++n) {
    phones[n] = ending[i];
    if (sourceMarks != nullptr) sourceMarks[n] = mark;
  }
  phones[n] = 0;
  if (sourceMarks != nullptr) sourceMarks[n] = '\0';
}
