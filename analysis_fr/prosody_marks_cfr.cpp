// French boundary marks and unit targets: the final T of a tens word joined
// to "deux", "dix", "douze" or "huit" (TX, TS), the boundary strengths of
// every phone phrase by phrase, the junction marks around a forced break and
// the 7-byte target of every phone.
#include <cstring>

#include "analysis_fr/prosody_cfr.h"
#include "core/kx_str.h"

namespace {

// Final T becomes TX before these words.
constexpr FrWordPair kFinalTPairsTX[] = {
    {"vingt", "deux"},        {"vingt", "deuxi\xe8me"},        {"vingt", "deuxi\xe8mement"},
    {"trente", "deux"},       {"trente", "deuxi\xe8me"},       {"trente", "deuxi\xe8mement"},
    {"quarante", "deux"},     {"quarante", "deuxi\xe8me"},     {"quarante", "deuxi\xe8mement"},
    {"cinquante", "deux"},    {"cinquante", "deuxi\xe8me"},    {"cinquante", "deuxi\xe8mement"},
    {"soixante", "deux"},     {"soixante", "deuxi\xe8me"},     {"soixante", "deuxi\xe8mement"},
    {"soixante", "dix"},      {"soixante", "dixi\xe8me"},      {"soixante", "dixi\xe8mement"},
    {"soixante", "douze"},    {"soixante", "douzi\xe8me"},     {"soixante", "douzi\xe8mement"},
};
// ... and TS before "huit".
constexpr FrWordPair kFinalTPairsTS[] = {
    {"vingt", "huit"},     {"vingt", "huiti\xe8me"},     {"vingt", "huiti\xe8mement"},
    {"trente", "huit"},    {"trente", "huiti\xe8me"},    {"trente", "huiti\xe8mement"},
    {"quarante", "huit"},  {"quarante", "huiti\xe8me"},  {"quarante", "huiti\xe8mement"},
    {"cinquante", "huit"}, {"cinquante", "huiti\xe8me"}, {"cinquante", "huiti\xe8mement"},
    {"soixante", "huit"},  {"soixante", "huiti\xe8me"},  {"soixante", "huiti\xe8mement"},
};
constexpr int32_t kPairsTX = sizeof kFinalTPairsTX / sizeof kFinalTPairsTX[0];
constexpr int32_t kPairsTS = sizeof kFinalTPairsTS / sizeof kFinalTPairsTS[0];
static_assert(kPairsTX == 21 && kPairsTS == 15, "21 TX pairs, 15 TS pairs");

constexpr uint8_t kInnerBoundaryStrength = 1;

int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

// Strength before a word's first phone from the letter after the word before.
uint8_t LeftStrength(char before) {
  if (before == kFrLetterNone) return 1;
  if (before == kFrLetterL) return 3;
  return 2;
}
// Strength after a word's last phone from its own letter.
uint8_t RightStrength(char letter) {
  switch (letter) {
    case kFrLetterEnd:
      return 5;
    case kFrLetterQuestion:
      return 6;
    case kFrLetterMajor:
      return 4;
    case kFrLetterL:
      return 3;
    case kFrLetterNone:
      return 1;
    default:
      return 2;
  }
}

uint8_t Capped(int32_t v) { return static_cast<uint8_t>(v < 7 ? v : 7); }

struct Row {
  SentenceRecord* sentence;
  const PhrasePhones& phones;
  SentenceWord& Word(int32_t j) const { return sentence->words[phones.at[j].word]; }
  uint8_t& Mark(int32_t j) const { return Word(j).targets[phones.at[j].phone].bytes[kUnitMarkByte]; }
  bool IsVowel(int32_t j) const { return PhoneVowelFlag[Word(j).phones[phones.at[j].phone]] != 0; }
  uint8_t Left(int32_t j) const { return Mark_LeftStrength(Mark(j)); }
  uint8_t Right(int32_t j) const { return Mark_RightStrength(Mark(j)); }
  void SetLeft(int32_t j, uint8_t v) const { Mark(j) = Mark_Make(Mark(j), v, Right(j)); }
  void SetRight(int32_t j, uint8_t v) const { Mark(j) = Mark_Make(Mark(j), Left(j), v); }
};

void OwnStrengths(const Row& row) {
  for (int32_t j = 0; j < row.phones.count; ++j) {
    const PhrasePhone& p = row.phones.at[j];
    const SentenceWord& word = row.Word(j);
    const bool last = p.phone + 1 == PhonesOf(word);
    int32_t left = 0, right = 0;
    if (p.phone == 0) left = j == 0 ? kPhraseStartStrength : LeftStrength(row.sentence->words[p.word - 1].boundaryCode);
    if (p.phone > 0 && word.stressMarks[p.phone - 1] == kStressPrimary) left += kInnerBoundaryStrength;
    if (last) {
      right = RightStrength(word.boundaryCode);
    } else if (word.stressMarks[p.phone] == kStressPrimary) {
      right = kInnerBoundaryStrength;
    }
    const uint8_t edges = static_cast<uint8_t>((left > 0 ? kMarkLeftEdge : 0) | (right > 0 ? kMarkRightEdge : 0));
    row.Mark(j) = Mark_Make(edges, Capped(left), Capped(right));
  }
}

// A consonant's left strength reaches forward to the next vowel, its right
// strength back to the previous vowel over phones of no strength of their own.
void Spread(const Row& row) {
  const int32_t n = row.phones.count;
  for (int32_t j = 0; j < n; ++j) {
    if (row.IsVowel(j) || row.Left(j) == 0) continue;
    for (int32_t k = j + 1; k < n; ++k) {
      row.SetLeft(k, row.Left(j));
      if (row.IsVowel(k)) break;
    }
  }
  for (int32_t j = n - 1; j >= 1; --j) {
    if (row.IsVowel(j) || row.Right(j) == 0) continue;
    for (int32_t k = j - 1; k >= 0; --k) {
      if ((row.Mark(k) & kMarkRightEdge) != 0) break;
      row.SetRight(k, row.Right(j));
      if (row.IsVowel(k)) break;
    }
  }
}

// Around a word whose break was forced: +1 on the weak right sides before it,
// +10 on the weak left sides after it, each up to the first vowel.
void JunctionMarks(SentenceRecord* sentence, int32_t first, int32_t words) {
  if (words < 2) return;
  for (int32_t w = first; w + 1 < first + words; ++w) {
    SentenceWord& word = sentence->words[w];
    if (word.strongBreak == 0) continue;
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

}  // namespace

int32_t FrFinalT_FindPair(const FrWordPair* rows, int32_t count, const char* word, const char* next) {
  if (rows == nullptr || word == nullptr || next == nullptr) return 0;
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(rows[i].first, word) == 0 && std::strcmp(rows[i].second, next) == 0) return 1;
  return 0;
}

int32_t FrFinalT_ApplyPairTables(SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w + 1 < words; ++w) {
    SentenceWord& word = sentence->words[w];
    const int32_t n = PhonesOf(word);
    if (word.boundaryCode != kFrLetterNone || n == 0 || word.phones[n - 1] != kFrPhoneT) continue;
    const char* next = sentence->words[w + 1].tokenText;
    if (FrFinalT_FindPair(kFinalTPairsTX, kPairsTX, word.tokenText, next) != 0) {
      word.phones[n - 1] = kFrPhoneTX;
    } else if (FrFinalT_FindPair(kFinalTPairsTS, kPairsTS, word.tokenText, next) != 0) {
      word.phones[n - 1] = kFrPhoneTS;
    }
  }
  return 1;
}

int32_t Prosody_MarkBoundaries_Cfr(SentenceRecord* sentence) {
  if (sentence == nullptr) return 1;
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t w = 0; w < words; ++w) Mem_Fill(sentence->words[w].phoneWeights, 0, kSentencePhonesPerWord);
  FrFinalT_ApplyPairTables(sentence);

  // A phrase row holds at most kMaxPhrasePhones; the breath-group limit keeps
  // every phrase well below it.
  PhrasePhones phones;
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t count = Sentence_PhraseWords(sentence, p, &first);
    if (count == 0) continue;
    for (int32_t w = first; w < first + count; ++w)
      Mem_Fill(sentence->words[w].targets, 0, static_cast<int32_t>(sizeof sentence->words[w].targets));
    Prosody_PhrasePhones(sentence, p, &phones);
    const Row row{sentence, phones};
    OwnStrengths(row);
    Spread(row);
    JunctionMarks(sentence, first, count);
    Prosody_WriteTargets(sentence, p, phones);
  }
  return 1;
}

int32_t Prosody_MarkBoundaries(SentenceRecord* sentence) { return Prosody_MarkBoundaries_Cfr(sentence); }
