/*
 * Cuts each word of a sentence into syllables and grades every syllable by stress, shape and
 * position. Prosody_BuildSyllables turns phones into identities and splits the word at its stress
 * marks; Syllabify_MaxOnset then gets the nuclei and edges of each stretch from
 * Syllabify_AssignOnsets and writes them as records. The records of all words lie one after
 * another in a pool owned by the sentence, so words are handled in order and syllableTotal marks
 * the next free record. A second pass sets the phone roles again from the phones' own vowel flags
 * and derives the grades.
 */
#include "variant_ste/syllables_ste.h"

#include <algorithm>
#include <cstring>

#include "backend/syllables.h"

// Only clusters are looked up here, since LegalOnset settles single phones without the list. The
// text must match exactly, blanks included, and the scan ends at the empty string, so new entries
// go before it.
const char* const LegalOnsetList[kLegalOnsetCount + 1] = {
    "B",    "B L",  "B R",  "B J",  "CH",   "D",    "D R",  "D W",  "D J",  "DH",   "F",    "F L",
    "F R",  "F J",  "G",    "G L",  "G R",  "G W",  "G J",  "H",    "H",    "H",    "JH",   "K",
    "K L",  "K R",  "K W",  "K J",  "L",    "M",    "M J",  "N",    "N J",  "P",    "P L",  "P R",
    "P J",  "P W",  "R",    "S",    "S F",  "S FR", "S K",  "S KL", "S KR", "S KW", "S KJ", "S L",
    "S M",  "S MJ", "S N",  "S P",  "S PL", "S PR", "S PJ", "S T",  "S TR", "S TJ", "S V",  "S W",
    "S J",  "SH",   "SH ",  "SH ",  "SH ",  "SH ",  "SH ",  "T",    "T R",  "T W",  "T J",  "TH",
    "TH ",  "TH ",  "TH ",  "V",    "V J",  "W",    "W J",  "Y",    "Z",    "",
};

namespace {

// Base names by identity.
constexpr const char* kIdentityNames[kPhoneIdentityCount] = {
    "",  "A",  "AA", "AH", "AI", "AU", "AX",  "AXR", "B",  "CH", "D",  "DH", "EE", "EH", "EN",
    "ER", "F", "G",  "H",  "IH", "II", "J",   "JH",  "K",  "L",  "M",  "N",  "NG", "OH", "OO",
    "OOH", "OY", "P", "R", "S",  "SH", "T",   "TH",  "V",  "W",  "X",  "YH", "Z",  "ZH",
};
// The index of "NG" in kIdentityNames; it must move with that table.
constexpr int32_t kIdentityNg = 27;

const char* IdentityName(int32_t identity) {
  return identity >= 0 && identity < kPhoneIdentityCount ? kIdentityNames[identity] : "";
}
bool IdentityIsVowel(int32_t identity) {
  return identity >= 0 && identity < kPhoneIdentityCount && PhoneIdentityVowel[identity] != 0;
}

// The names of p[first..last] (1-based) joined by single blanks; false when
// they do not fit the onset text.
bool JoinOnset(const int32_t* p, int32_t first, int32_t last, char* out) {
  int32_t used = 0;
  for (int32_t k = first; k <= last; ++k) {
    const char* name = IdentityName(p[k]);
    const auto length = static_cast<int32_t>(std::strlen(name));
    const int32_t blank = k > first ? 1 : 0;
    // The >= keeps a byte for the closing zero, so at most 18 characters fit.
    if (used + blank + length >= kOnsetTextBytes) return false;
    if (blank != 0) out[used++] = ' ';
    std::memcpy(out + used, name, static_cast<size_t>(length));
    used += length;
  }
  out[used] = '\0';
  return true;
}

bool ListedOnset(const char* text) {
  for (int32_t i = 0; LegalOnsetList[i][0] != '\0'; ++i)
    if (std::strcmp(LegalOnsetList[i], text) == 0) return true;
  return false;
}

// p[a..last] (1-based) as an onset of `length` phones.
bool LegalOnset(const int32_t* p, int32_t a, int32_t last, int32_t length) {
  // A single phone is judged by flag and identity alone. A vowel inside a longer cluster fails
  // too, as no listed text holds a vowel name.
  if (length == 1) return !IdentityIsVowel(p[a]) && p[a] != kIdentityNg;
  char text[kOnsetTextBytes];
  return JoinOnset(p, a, last, text) && ListedOnset(text);
}

}  // namespace

// Indexed like kIdentityNames, so both tables must keep the same order. YH counts as a vowel here
// and therefore becomes a nucleus, never part of an onset.
const uint8_t PhoneIdentityVowel[kPhoneIdentityCount] = {
    // "" A AA AH AI AU AX AXR
    0, 1, 1, 1, 1, 1, 1, 1,
    // B CH D DH EE EH EN ER
    0, 0, 0, 0, 1, 1, 1, 1,
    // F G H IH II J JH K L M N NG
    0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,
    // OH OO OOH OY
    1, 1, 1, 1,
    // P R S SH T TH V W X YH Z ZH
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
};

int32_t OnsetList_Contains(const uint8_t* identities, int32_t first, int32_t last) {
  if (identities == nullptr || first < 1 || last < 1 || last < first || last - first + 1 > 3) return 0;
  int32_t p[4] = {};
  // Shifts the range to start at 1: first 3 and last 4 copy identities[2] and [3] to p[1] and
  // p[2]. The limit of three phones above keeps this inside p.
  for (int32_t k = first; k <= last; ++k) p[k - first + 1] = identities[k - 1];
  return LegalOnset(p, 1, last - first + 1, last - first + 1) ? 1 : 0;
}

int32_t Syllabify_AssignOnsets(OnsetSearchResult* r, const uint8_t* identities, const uint8_t* stress, int32_t,
                               int32_t n) {
  r->count = 0;
  r->syllables = 0;
  if (n <= 0 || identities == nullptr || stress == nullptr) return 1;
  // Longer input is cut to 65 phones, and count reports the cut length.
  if (n >= kOnsetMaxPhones) n = kOnsetMaxPhones - 1;
  r->count = n;
  // Positions are 1-based; entry 0 is not a phone.
  int32_t* p = r->identities;
  p[0] = 0;
  for (int32_t j = 1; j <= n; ++j) p[j] = identities[j - 1];

  int32_t count = 0;
  for (int32_t j = 1; j <= n && count < kOnsetMaxSyllables; ++j) {
    if (!IdentityIsVowel(p[j])) continue;
    r->syllable[++count] = {j, 0, 0, stress[j - 1]};
  }
  if (count == 0) return 1;

  // Owner syllable of each phone taken by an onset or a nucleus (0 free).
  int32_t taken[kOnsetMaxPhones] = {};
  // All nuclei are marked before any onset is sought, so that the coda scan below stops at the
  // next vowel even when that vowel has no onset.
  for (int32_t i = 1; i <= count; ++i) taken[r->syllable[i].nucleus] = i;

  for (int32_t i = 1; i <= count; ++i) {
    const int32_t nucleus = r->syllable[i].nucleus;
    int32_t start = nucleus;
    if (nucleus - 1 >= 1) {
      const int32_t previous = i > 1 ? r->syllable[i - 1].nucleus : 0;
      int32_t a = nucleus - 1;
      // Grows the onset leftwards one phone at a time and stops at the first illegal cluster, so
      // every shorter onset on the way must be legal as well. For A S T R A with the second A at
      // 5, "R" and "T R" pass and "S T R" fails, which gives start 3 and leaves S to close the
      // first syllable.
      for (int32_t length = 1;; ++length, --a) {
        if (!LegalOnset(p, a, nucleus - 1, length)) {
          start = a + 1;
          break;
        }
        start = a;
        // Stops before the search would step onto the previous nucleus or, for the first syllable,
        // off the front of the stretch.
        if (i == 1 ? a == 1 : previous >= a - 1) break;
        if (length == 3) break;
      }
    }
    r->syllable[i].start = start;
    for (int32_t k = start; k < nucleus; ++k) taken[k] = i;
  }

  for (int32_t i = 1; i <= count; ++i) {
    int32_t end = r->syllable[i].nucleus;
    while (end + 1 <= n && taken[end + 1] == 0) ++end;
    r->syllable[i].end = end;
  }
  // Leading consonants that form no legal onset still go to the first syllable; otherwise they
  // would belong to none.
  r->syllable[1].start = 1;
  r->syllable[count].end = n;
  r->syllables = count;
  return 1;
}

int32_t Syllabify_AssignOnsetsBounded(OnsetSearchResult* r, const uint8_t* identities, const uint8_t* stress,
                                      int32_t unused, int32_t n) {
  // Refuses a stretch that Syllabify_AssignOnsets would shorten.
  if (n < kOnsetMaxPhones) return Syllabify_AssignOnsets(r, identities, stress, unused, n);
  r->count = 0;
  r->syllables = 0;
  return 0;
}

int32_t Syllabify_MaxOnset(const uint8_t* identities, const uint8_t* stress, int32_t n, SyllableRecord* first,
                           uint8_t* phones, uint8_t* roles, int32_t startIndex, int32_t room) {
  if (room <= 0) return 0;
  OnsetSearchResult result;
  int32_t count = 0;
  if (n < kOnsetMaxPhones) {
    Syllabify_AssignOnsets(&result, identities, stress, 0, n);
    count = result.syllables < kOnsetMaxSyllables ? result.syllables : kOnsetMaxSyllables;
  }
  // When room cuts the count, the last record kept takes all remaining phones, because its end is
  // set to n below.
  if (count > room) count = room;
  if (count == 0) {
    // One syllable of the whole stretch.
    SyllableRecord& s = first[0];
    s.phones = phones;
    s.roles = roles;
    s.startIndex = static_cast<uint8_t>(startIndex);
    s.phoneCount = static_cast<uint8_t>(n < 255 ? n : 255);
    for (int32_t k = 0; k < n; ++k) roles[k] = kRoleOnset;
    return 1;
  }
  int32_t before = 0;  // phones of the earlier syllables
  for (int32_t k = 1; k <= count; ++k) {
    const OnsetSearchResult::Syllable& y = result.syllable[k];
    // Each record begins where the one before ended, so no phone is skipped or shared. Ends 2 and
    // 5 give phone counts 2 and 3, the second starting 2 phones further on.
    const int32_t end = k == count ? n : y.end;
    SyllableRecord& s = first[k - 1];
    s.phones = phones + before;
    s.roles = roles + before;
    s.startIndex = static_cast<uint8_t>(startIndex + before);
    const int32_t phoneCount = end - before;
    s.phoneCount = static_cast<uint8_t>(phoneCount);
    for (int32_t j = before + 1; j <= end; ++j)
      roles[j - 1] = j < y.nucleus ? kRoleOnset : (j == y.nucleus ? kRoleNucleus : kRoleCoda);
    before = end;
  }
  return count;
}

int32_t Prosody_BuildSyllables(SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  sentence->syllableTotal = 0;
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    const int32_t total = sentence->syllableTotal;
    word.syllables = sentence->syllables + total;
    word.syllableCount = 0;
    const int32_t phones = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    uint8_t ids[kSentencePhonesPerWord];
    uint8_t stress[kSentencePhonesPerWord];
    for (int32_t k = 0; k < phones; ++k) {
      ids[k] = PhoneIdentity[word.phones[k]];
      stress[k] = PhoneStressLevel[word.phones[k]];
    }
    int32_t count = 0;
    int32_t start = 0;
    for (int32_t k = 0; k < phones; ++k) {
      // A marked phone is the last of its stretch, and the word's last phone closes one in any
      // case. With five phones and a mark on index 1, the stretches are 0-1 and 2-4, and no onset
      // reaches across the cut.
      if (k + 1 < phones && word.stressMarks[k] == kStressNone) continue;
      // The count is a byte, and the pool is shared by the sentence.
      const int32_t room = std::min(255 - count, kSentenceSyllablePool - total - count);
      count += Syllabify_MaxOnset(ids + start, stress + start, k - start + 1, word.syllables + count,
                                  word.phones + start, word.roles + start, start, room);
      start = k + 1;
    }
    word.syllableCount = static_cast<uint8_t>(count);
    sentence->syllableTotal = static_cast<int16_t>(total + count);
  }

  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    int32_t count = 0;
    SyllableRecord* syllables = Sentence_WordSyllables(sentence, word, &count) != nullptr ? word.syllables : nullptr;
    for (int32_t s = 0; s < count; ++s) {
      SyllableRecord& y = syllables[s];
      y.stressLevel = 0;
      y.pitchClass = 0;
      int32_t first = 0;
      const int32_t n = Sentence_SyllablePhones(word, y, &first);
      bool vowel = false;
      // With several vowels in one syllable the last one sets the stress, and consonants between
      // them count as coda. Without a vowel the stress stays 0 and all phones are onset.
      for (int32_t k = first; k < first + n; ++k) {
        if (PhoneVowelFlag[word.phones[k]] != 0) {
          word.roles[k] = kRoleNucleus;
          y.stressLevel = PhoneStressLevel[word.phones[k]];
          vowel = true;
        } else {
          word.roles[k] = vowel ? kRoleCoda : kRoleOnset;
        }
      }
      const bool opens = n > 0 && word.roles[first] == kRoleNucleus;
      const bool closes = n > 0 && word.roles[first + n - 1] == kRoleNucleus;
      // 0 has a vowel at both ends, 1 ends in one (T R A), 2 begins with one (A S). With neither,
      // a lone phone gives 4 and anything else 3.
      y.shape = opens && closes ? 0 : opens ? 2 : closes ? 1 : (n == 1 ? 4 : 3);
      // The first test wins, so the only syllable of a word gets 1, not 3.
      y.position = s == 0 ? 1 : (s == count - 1 ? 3 : 2);
    }
  }
  return 1;
}
