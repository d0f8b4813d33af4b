// The French phone hand-over: each token's phone string into its word. The
// boundary letters inside a string mark inner word boundaries ('f', 'h',
// 'i'), syllable breaks ('g') or nothing the back end reads ('j'-'l').
#include "analysis_fr/prosody_cfr.h"
#include "core/kx_str.h"

namespace {

constexpr uint8_t kInnerF = 'f', kSyllableG = 'g', kInnerH = 'h', kInnerI = 'i';
constexpr uint8_t kSkipFirst = 'j', kSkipLast = 'l';

bool IsInnerBoundary(uint8_t c) { return c == kInnerF || c == kInnerH || c == kInnerI; }
bool IsBoundaryLetter(uint8_t c) { return c >= kInnerF && c <= kInnerI; }
bool IsSourceForeign(char mark) {
  return mark == kSourceMarkFrForeign || mark == kSourceMarkFrSpelled || mark == kSourceMarkFrEnglish;
}

int32_t PhoneStringLength(const uint8_t* phones) {
  int32_t n = 0;
  while (n < kPhoneStringBytes && phones[n] != 0) ++n;
  return n;
}

// The token's fields and phones into the word; the number of phones stored.
int32_t LoadWord(SentenceWord& word, const NormToken& token, SyllableRecord* pool) {
  word.syllables = pool;
  word.token = &token;
  word.tokenText = token.text;
  word.tokenPhones = token.phones;
  word.breakCode = static_cast<int16_t>(token.breakCode & 0xFFFF);
  word.boundaryByte = token.boundary;
  word.languageCode = token.languageCode;
  word.tag = token.tag;
  word.wordMarkB = token.wordListIndex;
  word.wordMarkA = token.wordMark;
  // An empty text has no first letter to read.
  const auto first = static_cast<unsigned char>(token.text[0]);
  word.capital = first != 0 && (Char_ClassU(first) & kCharCapital) != 0 ? 1 : 0;
  word.tokenFlag = token.markValue == 1 ? 1 : 0;
  word.foreign = 0;
  word.liaison = 0;

  const int32_t n = PhoneStringLength(token.phones);
  int32_t k = 0;
  for (int32_t j = 0; j < n; ++j) {
    const uint8_t c = token.phones[j];
    if (IsInnerBoundary(c)) {
      if (j == 0 || IsBoundaryLetter(token.phones[j - 1]) || j == n - 1) continue;
      if (k > 0) word.stressMarks[k - 1] = kStressPrimary;
      continue;
    }
    if (c == kSyllableG || (c >= kSkipFirst && c <= kSkipLast)) continue;
    if (c > kPhoneCodeNamelessPhone) break;
    if (k == kSentencePhonesPerWord) break;
    word.phones[k] = c;
    word.stressMarks[k] = kStressNone;
    // The mark of the character, not of the phone's place among the phones.
    word.sourceMarks[k] = token.sourceMarks[j];
    if (IsSourceForeign(token.sourceMarks[j])) word.foreign = 1;
    ++k;
  }
  if (k > 0 && word.sourceMarks[k - 1] == kSourceMarkFrLiaison) word.liaison = 1;
  return k;
}

}  // namespace

int32_t Sentence_LoadPhones_Cfr(SentenceRecord* sentence, const NormContext* context) {
  if (sentence == nullptr || sentence->wordCount <= 0) return 0;
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t tokens = table != nullptr ? table->count : 0;
  for (int32_t i = 0; i < sentence->wordCount; ++i) {
    if (i >= kMaxSentenceWords) {
      sentence->wordCount = 0;
      return 0;
    }
    SentenceWord& word = sentence->words[i];
    const int32_t k = i < tokens && i < kMaxSpanTokens ? LoadWord(word, table->tokens[i], sentence->syllables) : 0;
    if (k == 0) {
      word.syllableCount = 0;
      sentence->wordCount = 0;
      return 0;
    }
    word.phoneCount = static_cast<uint8_t>(k);
  }
  return 1;
}

int32_t Sentence_LoadPhones(SentenceRecord* sentence, const NormContext* context) {
  return Sentence_LoadPhones_Cfr(sentence, context);
}
