// The French prosodic structure of a sentence: sentence type, the break
// letter after every word (punctuation, the break tree, markup requests, the
// liaison and "et" rules), which word-final liaison consonants and dropped
// phones are spoken, the syllables, the breath-group limit and the phrases.
#include <cstring>

#include "analysis_fr/prosody_cfr.h"

namespace {

// Row: break value 0-18; column: boundary byte 0-3 (position 4 r + c).
constexpr char kBreakLetterTable[] =
    "iiiiggggffffjjjjffffggggggggiiighhhghhhhgggghhhggggghhhghhhgiiighhhgffffgggg";
static_assert(sizeof kBreakLetterTable == kBreakTableRows * kBreakTableColumns + 1, "19 rows of 4 letters");

// A token pause of this value asks for a comma-length pause.
constexpr int32_t kTokenPauseComma = -2;
constexpr int32_t kTokenPauseCommaValue = 100;
constexpr int32_t kRequestClassPause = 2;

int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

void SetValue(SentenceRecord* sentence, WordValueArray array, int32_t word, int32_t value) {
  if (word < 0 || word >= kMaxWordValues || sentence->values[array] == nullptr) return;
  sentence->values[array][word] = value;
}

// Markup and token break requests for the boundaries after words 0 .. n-2:
// a token's pause is the request value of its boundary (kept as the pause
// before the next word) and gives the boundary request class 2; then each
// class sets the letter.
void ApplyRequests(SentenceRecord* sentence, const NormContext* context, int32_t n) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t tokens = table == nullptr ? 0 : (table->count < kMaxSpanTokens ? table->count : kMaxSpanTokens);
  for (int32_t i = 0; i + 1 < n; ++i) {
    int32_t request = i < tokens ? table->tokens[i].pauseTime : kNormPauseNone;
    if (request == kTokenPauseComma) request = kTokenPauseCommaValue;
    if (request >= 0) SetValue(sentence, kValuePauseBefore, i + 1, request);
    if (Sentence_WordValue(sentence, kValuePauseBefore, i + 1) >= 0)
      SetValue(sentence, kValueBreakStrength, i, kRequestClassPause);
    SentenceWord& word = sentence->words[i];
    switch (Sentence_WordValue(sentence, kValueBreakStrength, i)) {
      case 0:
        word.boundaryCode = kFrLetterNone;
        word.strongBreak = 1;
        break;
      case 1:
        word.boundaryCode = kFrLetterMinor;
        word.strongBreak = 1;
        break;
      case 2:
        word.boundaryCode = kFrLetterMajor;
        break;
      case 3:
        word.boundaryCode = kFrLetterEnd;
        break;
      default:
        break;
    }
  }
  const int32_t last = Sentence_WordValue(sentence, kValueBreakStrength, n - 1);
  if (last >= 0 && last <= 2) sentence->words[n - 1].boundaryCode = kFrLetterMajor;
}

// A span cut at a full token table: a comma there joins the next span to
// this sentence's phrase.
void ApplyContinuation(SentenceRecord* sentence, SpanCarry* span, int32_t n) {
  if (span == nullptr) return;
  SentenceWord& last = sentence->words[n - 1];
  if (span->currentSpanCut == 0) {
    span->commaContinuation = 0;
    return;
  }
  switch (last.breakCode) {
    case kBreakCodeComma:
      span->commaContinuation = 1;
      span->currentSpanCut = 0;
      last.boundaryCode = kFrLetterMajor;
      break;
    case kBreakCodeFullStop:
    case kBreakCodeQuestion:
    case kBreakCodeExclamation:
      span->commaContinuation = 0;
      span->currentSpanCut = 0;
      break;
    default:
      last.boundaryCode = kFrLetterMajor;
      break;
  }
}

// Removes the trailing run of phones whose source mark is `mark` (at least
// the last phone, which carries it).
void DropTrailing(SentenceWord& word, char mark) {
  int32_t n = PhonesOf(word);
  while (n > 0 && word.sourceMarks[n - 1] == mark) --n;
  word.phoneCount = static_cast<uint8_t>(n);
}

// Liaison consonants and dropped final phones by the letter after the word.
void ApplyWordEnds(SentenceRecord* sentence, int32_t n) {
  for (int32_t w = 0; w < n; ++w) {
    SentenceWord& word = sentence->words[w];
    if (PhonesOf(word) == 0) continue;
    char mark = word.sourceMarks[PhonesOf(word) - 1];
    if (mark == kSourceMarkFrLiaison) {
      if (word.boundaryCode != kFrLetterMinor) continue;
      if (word.strongBreak == 0) {
        word.boundaryCode = kFrLetterNone;  // the liaison is spoken
        continue;
      }
      DropTrailing(word, kSourceMarkFrLiaison);
      if (PhonesOf(word) == 0) continue;
      mark = word.sourceMarks[PhonesOf(word) - 1];
    }
    if (mark == kSourceMarkFrDropFinal && word.boundaryCode != kFrLetterNone)
      DropTrailing(word, kSourceMarkFrDropFinal);
  }
}

// A breath group of more than kFrBreathLimit (twice its phones) gets a major
// break before the word that passes the limit.
void LimitBreathGroups(SentenceRecord* sentence, int32_t n) {
  int32_t sum = 0;
  for (int32_t w = 0; w < n; ++w) {
    SentenceWord& word = sentence->words[w];
    sum += 2 * PhonesOf(word);
    if (sum > kFrBreathLimit && w > 0) {
      sentence->words[w - 1].boundaryCode = kFrLetterMajor;
      sum = 2 * PhonesOf(word);
    }
    const char c = word.boundaryCode;
    if (c == kFrLetterEnd || c == kFrLetterMajor || c == kFrLetterQuestion || c == kFrLetterK) sum = 0;
  }
}

bool TextIs(const SentenceWord& word, const char* text) {
  return word.tokenText != nullptr && std::strcmp(word.tokenText, text) == 0;
}

}  // namespace

char FrBreakLetter(int32_t breakValue, int32_t boundaryByte) {
  if (breakValue < 0 || breakValue >= kBreakTableRows || boundaryByte < 0 || boundaryByte >= kBreakTableColumns)
    return kFrLetterNone;
  return kBreakLetterTable[breakValue * kBreakTableColumns + boundaryByte];
}

char Prosody_BreakBoundary(int32_t breakCode, int32_t boundaryByte) { return FrBreakLetter(breakCode, boundaryByte); }

void Prosody_BreakFeatures_Cfr(const SentenceRecord* sentence, int32_t first, int32_t count, int32_t word,
                               int16_t* f) {
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t at = word - 1 + k;  // previous, itself, next, the one after
    const bool inside = at >= first && at < first + count;
    f[2 * k] = inside ? sentence->words[at].tag : 0;
    f[2 * k + 1] = inside ? sentence->words[at].capital : 0;
  }
  const int32_t l = word - first + 1;
  f[8] = static_cast<int16_t>(l);
  f[9] = static_cast<int16_t>(count - l);
  f[10] = static_cast<int16_t>(count);
}

int32_t Prosody_PredictBreaks_Cfr(const DecisionTree* tree, SentenceRecord* sentence) {
  const int32_t phrases = Sentence_PhraseCount(sentence);
  int16_t f[kBreakTreeFeatureCount];
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t m = Sentence_PhraseWords(sentence, p, &first);
    for (int32_t w = first; w < first + m; ++w) {
      SentenceWord& word = sentence->words[w];
      if (w == first + m - 1) {
        word.breakTreeValue = 0;
        continue;
      }
      Prosody_BreakFeatures_Cfr(sentence, first, m, w, f);
      word.breakTreeValue = DecisionTree_Lookup(tree, f);
    }
  }
  return 1;
}

int32_t Prosody_ApplyBreakRules_Cfr(SentenceRecord* sentence) {
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t m = Sentence_PhraseWords(sentence, p, &first);
    if (m < 2) continue;
    for (int32_t w = first; w + 1 < first + m; ++w) {
      SentenceWord& word = sentence->words[w];
      if (word.boundaryCode == kFrLetterEnd || word.boundaryCode == kFrLetterMajor || word.strongBreak != 0) continue;
      // A break the tree wants before "et" blocks the liaison there (the
      // liaison consonant is then dropped with the word ends); elsewhere a
      // liaison joins the word to the next.
      if (word.breakTreeValue >= kFrEtBreakValue && TextIs(sentence->words[w + 1], "et")) {
        word.boundaryCode = kFrLetterMinor;
        word.strongBreak = 1;
      } else if (word.liaison != 0) {
        word.boundaryCode = kFrLetterNone;
        word.strongBreak = 1;
      }
    }
  }
  return 1;
}

int32_t Prosody_BuildStructure_Cfr(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  if (sentence == nullptr || sentence->wordCount <= 0) return 0;
  const int32_t n = Sentence_WordCount(sentence);

  for (int32_t w = 0; w < n; ++w) {
    SentenceWord& word = sentence->words[w];
    // The emotion value is the word's pause time: expressive units fit it.
    word.pauseCode = Sentence_WordValue(sentence, kValueEmotion, w) != -1 ? kFrPauseCode : 0;
    word.emotionMark = word.pauseCode;
    word.markupBreak = 0;
  }
  const int16_t lastValue = sentence->words[n - 1].breakCode;
  sentence->sentenceType = lastValue == kBreakCodeQuestion      ? kFrSentenceQuestion
                           : lastValue == kBreakCodeExclamation ? kFrSentenceExclamation
                                                                : kFrSentencePlain;

  for (int32_t w = 0; w < n; ++w) {
    SentenceWord& word = sentence->words[w];
    word.boundaryCode = FrBreakLetter(word.breakCode, word.boundaryByte);
  }
  if (sentence->words[n - 1].boundaryCode != kFrLetterQuestion) sentence->words[n - 1].boundaryCode = kFrLetterEnd;

  Prosody_GroupPhrases(sentence);
  Prosody_PredictBreaks_Cfr(sentence->breakTree, sentence);
  for (int32_t w = 0; w < n; ++w) sentence->words[w].strongBreak = 0;
  if (n >= 2) ApplyRequests(sentence, context, n);
  ApplyContinuation(sentence, span, n);
  Prosody_ApplyBreakRules_Cfr(sentence);
  ApplyWordEnds(sentence, n);
  Prosody_BuildSyllables_Cfr(sentence);
  LimitBreathGroups(sentence, n);
  Prosody_GroupPhrases(sentence);
  return 1;
}

int32_t Prosody_BuildStructure(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  return Prosody_BuildStructure_Cfr(context, span, sentence);
}
