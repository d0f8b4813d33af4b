// Boundary marks of a Scottish sentence's phones: a primary stress weighs
// twice a secondary one, and a secondary stress also marks the phone weights
// unit selection reads.
#include "backend/prosodic_structure.h"
#include "core/kx_str.h"

namespace {

struct PhraseView {
  SentenceRecord* sentence;
  const PhrasePhones& phones;

  SentenceWord& Word(int32_t j) const { return sentence->words[phones.at[j].word]; }
  uint8_t& Mark(int32_t j) const { return Word(j).targets[phones.at[j].phone].bytes[kUnitMarkByte]; }
  bool IsVowel(int32_t j) const { return PhoneVowelFlag[Word(j).phones[phones.at[j].phone]] != 0; }
  uint8_t Left(int32_t j) const { return Mark_LeftStrength(Mark(j)); }
  uint8_t Right(int32_t j) const { return Mark_RightStrength(Mark(j)); }
  void SetLeft(int32_t j, uint8_t left) const { Mark(j) = Mark_Make(Mark(j), left, Right(j)); }
  void SetRight(int32_t j, uint8_t right) const { Mark(j) = Mark_Make(Mark(j), Left(j), right); }
};

int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

uint8_t AddStrength(uint8_t value, int32_t add) {
  const int32_t sum = value + add;
  return static_cast<uint8_t>(sum < 7 ? sum : 7);
}

int32_t StressWeight(char mark) { return mark == kStressPrimary ? 2 : (mark == kStressSecondary ? 1 : 0); }

// The strengths each phone has of its own: at the phrase's and each word's
// first phone, around a stress mark, at each word's last phone. Each sets
// its edge flag.
void OwnStrengths(const PhraseView& v) {
  for (int32_t j = 0; j < v.phones.count; ++j) {
    const PhrasePhone& p = v.phones.at[j];
    const SentenceWord& word = v.Word(j);
    const bool last = p.phone + 1 == word.phoneCount;
    uint8_t left = 0, right = 0;
    if (p.phone == 0)
      left = j == 0 ? kPhraseStartStrength : Boundary_LeftStrength(v.sentence->words[p.word - 1].boundaryCode);
    // A stressed syllable begins after a marked phone.
    if (p.phone > 0) left = AddStrength(left, StressWeight(word.stressMarks[p.phone - 1]));
    if (!last) right = AddStrength(right, StressWeight(word.stressMarks[p.phone]));
    if (last) right = AddStrength(right, Boundary_RightWeight(word.boundaryCode));
    const uint8_t edges = static_cast<uint8_t>((left > 0 ? kMarkLeftEdge : 0) | (right > 0 ? kMarkRightEdge : 0));
    v.Mark(j) = Mark_Make(edges, left, right);
  }
}

// A consonant's left strength reaches forward to the next nucleus.
void SpreadLeft(const PhraseView& v) {
  for (int32_t j = 0; j < v.phones.count; ++j) {
    if (v.IsVowel(j) || v.Left(j) == 0) continue;
    for (int32_t k = j + 1; k < v.phones.count; ++k) {
      v.SetLeft(k, v.Left(j));
      if (v.IsVowel(k)) break;
    }
  }
}

// A consonant's right strength reaches back to the previous nucleus, but not
// past a phone with a right strength of its own.
void SpreadRight(const PhraseView& v) {
  for (int32_t j = v.phones.count - 1; j >= 1; --j) {
    if (v.IsVowel(j) || v.Right(j) == 0) continue;
    for (int32_t k = j - 1; k >= 0; --k) {
      if ((v.Mark(k) & kMarkRightEdge) != 0) break;
      v.SetRight(k, v.Right(j));
      if (v.IsVowel(k)) break;
    }
  }
}

// Unit selection tells a markup break from a natural one by these weights:
// 1 on the phones that close the word before it, 10 on those that open the
// word after it.
void MarkupBreakWeights(SentenceRecord* sentence, int32_t first, int32_t words) {
  if (words < 2) return;
  for (int32_t w = first; w + 1 < first + words; ++w) {
    SentenceWord& word = sentence->words[w];
    if (word.markupBreak == 0) continue;
    for (int32_t i = PhonesOf(word) - 1; i >= 0; --i) {
      const uint8_t r = Mark_RightStrength(word.targets[i].bytes[kUnitMarkByte]);
      if (r == 1 || r == 2) word.phoneWeights[i] = static_cast<uint8_t>(word.phoneWeights[i] + 1);
      if (PhoneVowelFlag[word.phones[i]] != 0) break;
    }
    SentenceWord& next = sentence->words[w + 1];
    for (int32_t i = 0; i < PhonesOf(next); ++i) {
      const uint8_t l = Mark_LeftStrength(next.targets[i].bytes[kUnitMarkByte]);
      if (l == 1 || l == 2) next.phoneWeights[i] = static_cast<uint8_t>(next.phoneWeights[i] + 10);
      if (PhoneVowelFlag[next.phones[i]] != 0) break;
    }
  }
}

// Unit selection treats the phones around a secondary stress as it treats
// those around a markup break: 10 on the phone after it, 1 on the phone
// itself.
void SecondaryStressWeights(SentenceRecord* sentence, int32_t first, int32_t words) {
  for (int32_t w = first; w < first + words; ++w) {
    SentenceWord& word = sentence->words[w];
    const int32_t n = PhonesOf(word);
    for (int32_t i = 0; i < n; ++i) {
      if (word.stressMarks[i] != kStressSecondary) continue;
      if (i + 1 < n && word.phoneWeights[i + 1] < 10)
        word.phoneWeights[i + 1] = static_cast<uint8_t>(word.phoneWeights[i + 1] + 10);
      if (word.phoneWeights[i] % 10 == 0 && word.phoneWeights[i] < 255)
        word.phoneWeights[i] = static_cast<uint8_t>(word.phoneWeights[i] + 1);
    }
  }
}

}  // namespace

int32_t Prosody_MarkBoundaries(SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w < words; ++w) Mem_Fill(sentence->words[w].phoneWeights, 0, kSentencePhonesPerWord);

  PhrasePhones phones;
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t count = Sentence_PhraseWords(sentence, p, &first);
    if (count == 0) continue;
    for (int32_t w = first; w < first + count; ++w)
      Mem_Fill(sentence->words[w].targets, 0, static_cast<int32_t>(sizeof sentence->words[w].targets));
    Prosody_PhrasePhones(sentence, p, &phones);
    const PhraseView view{sentence, phones};
    OwnStrengths(view);
    SpreadLeft(view);
    SpreadRight(view);
    MarkupBreakWeights(sentence, first, count);
    SecondaryStressWeights(sentence, first, count);
    Prosody_WriteTargets(sentence, p, phones);
  }
  return 1;
}
