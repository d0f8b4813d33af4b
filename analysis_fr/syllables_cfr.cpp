// French syllables: French words by a rule over glides, liquids and the
// consonants that cluster before a liquid; words of foreign, spelled or
// English origin by maximal onsets from a list of English clusters.
#include <cstring>
#include <string>

#include "analysis_fr/prosody_cfr.h"
#include "backend/syllables.h"
#include "core/kx_str.h"

namespace {

// Cuts the words of a sentence into syllables and fills in their records.
// Prosody_BuildSyllables_Cfr goes through the words in order and gives each the next free part of
// one pool kept in the sentence. A word flagged foreign is cut by the longest listed onset, looked
// up by phone identity; other words are cut by a right-to-left rule over phone flags. Both ways
// treat a stress mark as a fixed cut after the marked phone and deliver phone counts, from which
// PlaceSyllables and then CompleteSyllables derive positions, roles and shapes.
constexpr int32_t kIdentityCount = 140;

// Name of each phone identity (PhoneIdentity) and whether it is a vowel;
// identities 1-64 are the French bases, 101-139 the English ones.
struct IdentityRow {
  const char* name;
  uint8_t vowel;
};
constexpr IdentityRow IdentityRowOf(int32_t id) {
  constexpr const char* kVowels[] = {"A",  "AA", "AAL", "AL",  "AN", "ANL", "AO", "AOL", "AQ", "AX", "E",  "EH",
                                     "EHL", "EL", "EN",  "ENL", "EU", "EUL", "I",  "IH",  "IL", "O",  "OE", "OEL",
                                     "OL", "ON", "ONL", "U",   "UH", "UL",  "UN", "UNL", "Y",  "YH", "YL", "aa",
                                     "ae", "ah", "ao",  "aw",  "ay", "eh",  "er", "ey",  "ih", "iy", "ow", "oy",
                                     "uh", "uw"};
  // Identity 0, 65 to 100 and anything from 140 up has an empty name and counts as no vowel. Names
  // are compared with their case, since "AA" and "aa" are separate entries.
  if (id <= 0 || id >= kIdentityCount || (id > 64 && id < 101)) return {"", 0};
  const char* name = PhoneBaseNameTable[id - 1];
  for (const char* v : kVowels)
    if (std::string_view(v) == name) return {name, 1};
  return {name, 0};
}

// Onsets of English words, matched whole as names joined by blanks; the
// entries with a trailing blank never match.
constexpr const char* kOnsetClusters[] = {
    "b",    "b l",  "b r",  "b y",  "ch",   "d",    "d r",  "d w",  "d y",  "dh",  "f",    "f l",  "f r",  "f y",
    "g",    "g l",  "g r",  "g w",  "g y",  "hh",   "hh",   "hh",   "jh",   "k",   "k l",  "k r",  "k w",  "k y",
    "l",    "m",    "m y",  "n",    "n y",  "p",    "p l",  "p r",  "p y",  "p w", "r",    "s",    "s f",  "s fr",
    "s k",  "s kl", "s kr", "s kw", "s ky", "s l",  "s m",  "s my", "s n",  "s p", "s pl", "s pr", "s py", "s t",
    "s tr", "s ty", "s v",  "s w",  "s y",  "sh",   "sh ",  "sh ",  "sh ",  "sh ", "sh ",  "t",    "t r",  "t w",
    "t y",  "th",   "th ",  "th ",  "th ",  "v",    "v y",  "w",    "w y",  "y",   "z",
};
static_assert(sizeof kOnsetClusters / sizeof kOnsetClusters[0] == 81, "81 listed onsets");

bool IsListedOnset(const std::string& joined) {
  for (const char* entry : kOnsetClusters)
    if (joined == entry) return true;
  return false;
}

bool IdentityIsVowel(uint8_t id) { return IdentityRowOf(id).vowel != 0; }
const char* IdentityName(uint8_t id) { return IdentityRowOf(id).name; }

bool IsVowel(uint8_t phone) { return PhoneVowelFlag[phone] != 0; }
bool IsMarked(char mark) { return StressMark_IsSet(mark); }

// The cap keeps the loops inside the word's phone arrays and the local buffers of the same size,
// whatever phoneCount says.
int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

// Roles, stress level, shape and position of the word's syllables.
void CompleteSyllables(SentenceWord& word) {
  const int32_t count = word.syllableCount;
  for (int32_t k = 0; k < count; ++k) {
    SyllableRecord& y = word.syllables[k];
    const int32_t start = y.startIndex;
    const int32_t end = start + y.phoneCount;
    bool seenVowel = false;
    // A syllable without a vowel keeps level 0, and all its phones get the onset role because
    // seenVowel stays false.
    y.stressLevel = 0;
    for (int32_t i = start; i < end; ++i) {
      const uint8_t phone = word.phones[i];
      if (IsVowel(phone)) {
        word.roles[i] = kRoleNucleus;
        y.stressLevel = PhoneStressLevel[phone];
        seenVowel = true;
      } else {
        word.roles[i] = seenVowel ? kRoleCoda : kRoleOnset;
      }
    }
    const bool startsVowel = end > start && IsVowel(word.phones[start]);
    const bool endsVowel = end > start && IsVowel(word.phones[end - 1]);
    // 0 is a vowel at both ends, 1 a vowel only at the end, 2 only at the start, 3 at neither;
    // consonant plus vowel gives 1.
    y.shape = startsVowel && endsVowel ? 0 : (endsVowel ? 1 : (startsVowel ? 2 : 3));
    y.position = k == 0 ? 1 : (k == count - 1 ? 3 : 2);
    y.pitchClass = 0;
  }
}

// Phone and role references from the phone counts, syllable after syllable.
void PlaceSyllables(SentenceWord& word) {
  int32_t at = 0;
  const int32_t phones = PhonesOf(word);
  for (int32_t k = 0; k < word.syllableCount; ++k) {
    SyllableRecord& y = word.syllables[k];
    if (at + y.phoneCount > phones) y.phoneCount = static_cast<uint8_t>(phones - at);
    y.startIndex = static_cast<uint8_t>(at);
    y.phones = word.phones + at;
    y.roles = word.roles + at;
    at += y.phoneCount;
  }
}

int32_t ForeignSyllables(SentenceWord& word, int32_t room) {
  uint8_t identities[kSentencePhonesPerWord];
  uint8_t stress[kSentencePhonesPerWord];
  const int32_t phones = PhonesOf(word);
  for (int32_t i = 0; i < phones; ++i) {
    identities[i] = PhoneIdentity[word.phones[i]];
    stress[i] = PhoneStressLevel[word.phones[i]];
  }
  int32_t count = 0;
  int32_t start = 0;
  for (int32_t i = 0; i < phones && count < room; ++i) {
    if (word.stressMarks[i] == kStressNone && i + 1 < phones) continue;
    count += Syllabify_MaxOnset_Cfr(identities + start, stress + start, i - start + 1, start, word.syllables + count,
                                    room - count);
    start = i + 1;
  }
  return count;
}

int32_t FrenchSyllables(SentenceWord& word, int32_t room) {
  uint8_t numbers[kSentencePhonesPerWord] = {};
  const int32_t phones = PhonesOf(word);
  int32_t count = Prosody_Syllabify_Cfr(word, numbers);
  // When the pool has fewer places than the word has syllables, the count is cut and phones
  // numbered beyond it are left out of the counting below. With one place left the whole word
  // becomes a single syllable.
  if (count > room) count = room;
  if (count <= 1) {
    if (count == 1) word.syllables[0].phoneCount = static_cast<uint8_t>(phones);
    return count;
  }
  for (int32_t k = 0; k < count; ++k) word.syllables[k].phoneCount = 0;
  for (int32_t i = 0; i < phones; ++i)
    if (numbers[i] < count) ++word.syllables[numbers[i]].phoneCount;
  return count;
}

}  // namespace

// Numbers the phones of one stretch from right to left. The vowels argument must be the number of
// vowel phones in it, as the last syllable gets vowels - 1. For consonant, vowel, plain consonant,
// vowel the result is 0 0 1 1, each plus base.
int32_t Prosody_SyllabifyStretch_Cfr(const uint8_t* phones, int32_t length, int32_t vowels, uint8_t* out,
                                     int32_t base) {
  for (int32_t i = 0; i < length; ++i) out[i] = 0;
  int32_t s = vowels > 0 ? vowels - 1 : 0;
  int32_t k = length - 1;
  while (k >= 0) {
    // Trailing consonants and the nucleus.
    while (k >= 0 && !IsVowel(phones[k])) out[k--] = static_cast<uint8_t>(s);
    if (k < 0) break;
    out[k] = static_cast<uint8_t>(s);
    const int32_t v = k;
    if (v == 0) break;
    // Two vowels in a row do not share a syllable: the right one has no onset, and the left one
    // becomes the nucleus of the syllable before.
    if (IsVowel(phones[v - 1])) {
      if (s > 0) --s;
      k = v - 1;
      continue;
    }
    if (s == 0) {
      // The first syllable takes every consonant before its vowel.
      for (int32_t i = v - 1; i >= 0; --i) out[i] = 0;
      break;
    }
    // The onset, leftwards from v - 1.
    int32_t j = v - 1;
    bool stretchEnds = false;
    while (j >= 0) {
      const uint8_t p = phones[j];
      // Glides join the onset without ending the search, so a consonant before them is taken too.
      if (PhoneGlideFlag[p] != 0) {
        out[j--] = static_cast<uint8_t>(s);
        continue;
      }
      if (IsVowel(p)) break;  // after glides: the onset ends at the vowel
      if (PhoneLiquidFlag[p] != 0) {
        out[j] = static_cast<uint8_t>(s);
        if (j == 0) {
          stretchEnds = true;
          break;
        }
        // A liquid brings the consonant before it along if that one is flagged for clustering. In
        // vowel, b, l, vowel with b flagged and l a liquid, both open the second syllable; without
        // the flag on b only l does.
        if (PhoneClusterFlag[phones[j - 1]] != 0) {
          out[j - 1] = static_cast<uint8_t>(s);
          j -= 2;
        } else {
          j -= 1;
        }
        break;
      }
      out[j--] = static_cast<uint8_t>(s);
      break;
    }
    if (stretchEnds || j < 0) break;
    --s;
    k = j;
  }
  for (int32_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(out[i] + base);
  return 1;
}

// Answers the number of syllables and writes each phone's syllable number to out. A stretch with
// no vowel or one vowel uses up one number: stretches with 2, 0 and 1 vowels take 0-1, 2 and 3,
// and the answer is 4.
int32_t Prosody_Syllabify_Cfr(const SentenceWord& word, uint8_t* out) {
  const int32_t phones = PhonesOf(word);
  if (phones == 0) return 1;
  int32_t index = 0;
  int32_t start = 0;
  for (int32_t i = 0; i < phones; ++i) {
    if (i + 1 < phones && !IsMarked(word.stressMarks[i])) continue;
    const int32_t length = i - start + 1;
    int32_t vowels = 0;
    for (int32_t k = start; k <= i; ++k)
      if (IsVowel(word.phones[k])) ++vowels;
    if (vowels < 2) {
      for (int32_t k = start; k <= i; ++k) out[k] = static_cast<uint8_t>(index);
      index += 1;
    } else {
      Prosody_SyllabifyStretch_Cfr(word.phones + start, length, vowels, out + start, index);
      index += vowels;
    }
    start = i + 1;
  }
  return index;
}

int32_t Syllabify_AssignOnsets_Cfr(FrOnsetResult* result, const uint8_t* identities, const uint8_t* stress,
                                   int32_t length) {
  result->count = 0;
  for (int32_t i = 0; i < length && result->count < kFrMaxNuclei; ++i) {
    if (!IdentityIsVowel(identities[i])) continue;
    result->nucleus[result->count] = i;
    result->stress[result->count] = stress[i];
    ++result->count;
  }
  for (int32_t n = 0; n < result->count; ++n) {
    const int32_t v = result->nucleus[n];
    const int32_t floor = n == 0 ? 0 : result->nucleus[n - 1] + 1;
    int32_t onset = v;
    // The consonant right before the nucleus, unless it is NG.
    if (v - 1 >= floor && !IdentityIsVowel(identities[v - 1]) &&
        std::strcmp(IdentityName(identities[v - 1]), "NG") != 0) {
      onset = v - 1;
      std::string joined = IdentityName(identities[v - 1]);
      // Longer clusters while the names joined by blanks are listed.
      while (v - onset < 3 && onset - 1 >= floor && !IdentityIsVowel(identities[onset - 1])) {
        const std::string longer = std::string(IdentityName(identities[onset - 1])) + " " + joined;
        if (!IsListedOnset(longer)) break;
        joined = longer;
        --onset;
      }
    }
    result->onsetStart[n] = onset;
  }
  for (int32_t n = 0; n < result->count; ++n) {
    // Consonants at the head of the stretch go to the first syllable even if they form no listed
    // onset, so no phone is left out.
    result->start[n] = n == 0 ? 0 : result->onsetStart[n];
    result->end[n] = n + 1 < result->count ? result->onsetStart[n + 1] - 1 : length - 1;
  }
  return 1;
}

int32_t Syllabify_MaxOnset_Cfr(const uint8_t* identities, const uint8_t* stress, int32_t length,
                               int32_t stretchStart, SyllableRecord* first, int32_t room) {
  if (room <= 0 || length <= 0) return 0;
  FrOnsetResult result;
  if (length > kFrMaxNuclei) {
    result.count = 0;
  } else {
    Syllabify_AssignOnsets_Cfr(&result, identities, stress, length);
  }
  if (result.count == 0) {
    first[0].startIndex = static_cast<uint8_t>(stretchStart);
    first[0].phoneCount = static_cast<uint8_t>(length);
    return 1;
  }
  int32_t count = result.count < kFrMaxNuclei ? result.count : kFrMaxNuclei;
  if (count > room) count = room;
  for (int32_t n = 0; n < count; ++n) {
    first[n].startIndex = static_cast<uint8_t>(stretchStart + result.start[n]);
    // If room cut the count, the last kept syllable runs to the end of the stretch and takes the
    // phones of those dropped.
    const int32_t end = n + 1 == count ? length - 1 : result.end[n];
    first[n].phoneCount = static_cast<uint8_t>(end - result.start[n] + 1);
  }
  return count;
}

int32_t Prosody_BuildSyllables_Cfr(SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  sentence->syllableTotal = 0;
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    const int32_t total = sentence->syllableTotal;
    // Replaces the pool start that the phone loader stored in the word; from here on the word
    // points at its own part.
    word.syllables = sentence->syllables + total;
    // Room reaches 0 when the pool is full; later words then get a syllableCount of 0 and the
    // total stays within the pool.
    const int32_t room = kSentenceSyllablePool - total;
    const int32_t count = word.foreign != 0 ? ForeignSyllables(word, room) : FrenchSyllables(word, room);
    word.syllableCount = static_cast<uint8_t>(count);
    // The order matters: CompleteSyllables reads startIndex, which FrenchSyllables does not set
    // and PlaceSyllables works out from the counts.
    PlaceSyllables(word);
    CompleteSyllables(word);
    sentence->syllableTotal = static_cast<int16_t>(total + count);
  }
  return 1;
}

int32_t Prosody_BuildSyllables(SentenceRecord* sentence) { return Prosody_BuildSyllables_Cfr(sentence); }
