// Syllabification by vowel positions. The Scottish and French builds replace
// this file with their own.
#include "backend/syllables.h"

#include "core/kx_str.h"

namespace {

bool IsVowel(uint8_t phone) { return PhoneVowelFlag[phone] != 0; }

// Fills the syllable records of one word from its syllable numbers.
void FillSyllables(SentenceWord& word, SyllableRecord* first, int32_t count, const uint8_t* numbers,
                   int32_t phones) {
  int32_t start = 0;
  for (int32_t k = 0; k < count; ++k) {
    SyllableRecord& syl = first[k];
    int32_t end = start;
    while (end < phones && numbers[end] == k) ++end;
    syl.phones = word.phones + start;
    syl.roles = word.roles + start;
    syl.phoneCount = static_cast<uint8_t>(end - start);
    syl.startIndex = static_cast<uint8_t>(start);
    syl.stressLevel = 0;
    syl.pitchClass = 0;

    bool seenVowel = false;
    for (int32_t i = start; i < end; ++i) {
      const uint8_t phone = word.phones[i];
      if (IsVowel(phone)) {
        word.roles[i] = kRoleNucleus;
        syl.stressLevel = PhoneStressLevel[phone];
        seenVowel = true;
      } else {
        word.roles[i] = seenVowel ? kRoleCoda : kRoleOnset;
      }
    }
    const bool startsNucleus = end > start && word.roles[start] == kRoleNucleus;
    const bool startsOnset = end > start && word.roles[start] == kRoleOnset;
    const bool endsNucleus = end > start && word.roles[end - 1] == kRoleNucleus;
    const bool endsCoda = end > start && word.roles[end - 1] == kRoleCoda;
    if (startsNucleus && endsNucleus)
      syl.shape = 0;
    else if (startsOnset && endsNucleus)
      syl.shape = 1;
    else if (startsNucleus && endsCoda)
      syl.shape = 2;
    else
      syl.shape = 3;
    syl.position = k == 0 ? 1 : (k == count - 1 ? 3 : 2);
    start = end;
  }
}

}  // namespace

int32_t Prosody_SyllabifyStretch(const uint8_t* phones, int32_t count, uint8_t* out) {
  int32_t vowels = 0;
  for (int32_t k = 0; k < count; ++k)
    if (IsVowel(phones[k])) ++vowels;

  int32_t s = vowels > 0 ? vowels - 1 : 0;
  int32_t k = count - 1;
  while (k >= 0) {
    out[k] = static_cast<uint8_t>(s);
    if (s > 0 && k > 0 && IsVowel(phones[k])) {
      // The syllable closes at the vowel's left. A vowel or "NG" before it
      // belongs to the syllable before; any other single consonant is its onset.
      const uint8_t before = phones[k - 1];
      if (!IsVowel(before) && before != kPhoneNg) {
        out[k - 1] = static_cast<uint8_t>(s);
        --k;
      }
      --s;
    }
    --k;
  }
  return vowels > 0 ? vowels : 1;
}

int32_t Prosody_Syllabify(const uint8_t* phones, int32_t count, const char* stressMarks, uint8_t* out) {
  if (count <= 0) return Prosody_SyllabifyStretch(phones, 0, out);
  Mem_Fill(out, 0, count);

  // A mark on the last phone cuts nothing.
  bool cut = false;
  for (int32_t i = 0; i + 1 < count; ++i)
    if (StressMark_IsSet(stressMarks[i])) cut = true;
  if (!cut) return Prosody_SyllabifyStretch(phones, count, out);

  int32_t total = 0;
  int32_t start = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (i + 1 < count && !StressMark_IsSet(stressMarks[i])) continue;
    const int32_t length = i - start + 1;
    const int32_t n = Prosody_SyllabifyStretch(phones + start, length, out + start);
    for (int32_t k = start; k <= i; ++k) out[k] = static_cast<uint8_t>(out[k] + total);
    total += n;
    start = i + 1;
  }
  return total;
}

int32_t Prosody_BuildSyllables(SentenceRecord* sentence) {
  sentence->syllableTotal = 0;
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = sentence->words[w];
    const int32_t total = sentence->syllableTotal;
    word.syllables = sentence->syllables + total;
    const int32_t phones = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;

    uint8_t numbers[kSentencePhonesPerWord];
    int32_t count = Prosody_Syllabify(word.phones, phones, word.stressMarks, numbers);
    // A word has no more syllables than phones (at least one), so the pool of
    // 100 words x 100 phones never overflows; stay inside it regardless.
    if (count > kSentenceSyllablePool - total) count = kSentenceSyllablePool - total;
    word.syllableCount = static_cast<uint8_t>(count);
    FillSyllables(word, word.syllables, count, numbers, phones);
    sentence->syllableTotal = static_cast<int16_t>(total + count);
  }
  return 1;
}
