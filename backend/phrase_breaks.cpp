// Boundary codes and phrase breaks from punctuation, the normaliser's pauses
// and markup. The break tree is not walked in this build. The Scottish and
// French builds replace this file with their own.
#include <array>

#include "backend/prosodic_structure.h"

namespace {

constexpr char E = kBoundarySentenceEnd, F = kBoundaryPhraseBreak, G = kBoundaryMinorBreak,
               H = kBoundaryNoBreak, I = kBoundaryQuestionEnd;

// Row: BreakCode; column: the token's boundary byte.
constexpr std::array<std::array<char, kBreakTableColumns>, kBreakTableRows> BreakTable = {{
    {H, H, H, H},  //  0 none
    {F, F, F, F},  //  1 comma, other
    {E, E, E, E},  //  2 '.'
    {I, I, I, I},  //  3 '?'
    {E, E, E, E},  //  4 '!'
    {F, F, F, F},  //  5 brackets
    {F, F, F, F},  //  6 ':' ';'
    {H, H, H, F},  //  7 dashes
    {G, G, G, F},  //  8 '/'
    {G, G, G, G},  //  9 quotes
    {F, F, F, F},  // 10 [] {}
    {G, G, G, F},  // 11 '~'
    {G, G, G, F},  // 12 ellipsis
    {G, G, G, F},  // 13 bullets
    {G, G, G, F},  // 14 '|'
    {H, H, H, F},  // 15 cut of a long word
    {G, G, G, F},  // 16 line break
    {E, E, E, E},  // 17 "?!" mix
    {G, G, G, G},  // 18 no punctuation assigned
}};

void SetValue(SentenceRecord* sentence, WordValueArray array, int32_t word, int32_t value) {
  if (word < 0 || word >= kMaxWordValues || sentence->values[array] == nullptr) return;
  sentence->values[array][word] = value;
}

// Pause times of the normaliser's tokens become pauses before the next word,
// and a pause before a word asks for a break after the word before it.
void ApplyPauses(SentenceRecord* sentence, const NormContext* context, int32_t words) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t tokens = table == nullptr ? 0 : (table->count < kMaxSpanTokens ? table->count : kMaxSpanTokens);
  for (int32_t i = 0; i + 1 < words && i < tokens; ++i) {
    const int32_t pause = table->tokens[i].pauseTime;
    if (pause >= 0) SetValue(sentence, kValuePauseBefore, i + 1, pause);
  }
  for (int32_t i = 1; i < words; ++i)
    if (Sentence_WordValue(sentence, kValuePauseBefore, i) >= 0)
      SetValue(sentence, kValueBreakStrength, i - 1, kPauseBreakStrength);
}

void ApplyMarkupBreaks(SentenceRecord* sentence, int32_t words) {
  for (int32_t i = 0; i + 1 < words; ++i) {
    SentenceWord& word = sentence->words[i];
    switch (Sentence_WordValue(sentence, kValueBreakStrength, i)) {
      case 0:
        word.boundaryCode = kBoundaryNoBreak;
        word.markupBreak = 1;
        break;
      case 1:
        word.boundaryCode = kBoundaryMinorBreak;
        word.markupBreak = 1;
        break;
      case 2:
        word.boundaryCode = kBoundaryPhraseBreak;
        break;
      case 3:
        word.boundaryCode = kBoundarySentenceEnd;
        break;
      default:
        break;
    }
  }
  // A markup break after the last word keeps the sentence going without its
  // final fall.
  const int32_t last = Sentence_WordValue(sentence, kValueBreakStrength, words - 1);
  if (last >= 0 && last <= 2) sentence->words[words - 1].boundaryCode = kBoundaryPhraseBreak;
}

// A span the normaliser ended because its token table was full.
void ApplySpanCut(SentenceRecord* sentence, SpanCarry* span, int32_t words) {
  if (span == nullptr) return;
  SentenceWord& last = sentence->words[words - 1];
  if (span->currentSpanCut == 0) {
    span->commaContinuation = 0;
    return;
  }
  switch (last.breakCode) {
    case kBreakCodeComma:
      span->commaContinuation = 1;
      last.boundaryCode = kBoundaryPhraseBreak;
      span->currentSpanCut = 0;
      break;
    case kBreakCodeFullStop:
    case kBreakCodeQuestion:
      span->commaContinuation = 0;
      span->currentSpanCut = 0;
      break;
    default:
      last.boundaryCode = kBoundaryPhraseBreak;
      break;
  }
}

// Breaks a stretch of words before the word at which twice its phone count
// passes the limit. 0 when even the stretch's first word passes it.
int32_t LimitPhraseLength(SentenceRecord* sentence, int32_t words) {
  int32_t sum = 0;
  int32_t stretchFirst = 0;
  for (int32_t i = 0; i < words; ++i) {
    SentenceWord& word = sentence->words[i];
    sum += 2 * word.phoneCount;
    if (sum > kMaxPhraseLength) {
      if (i == stretchFirst) return 0;
      sentence->words[i - 1].boundaryCode = kBoundaryPhraseBreak;
      sum = 2 * word.phoneCount;
      stretchFirst = i;
    }
    if (Boundary_IsMajor(word.boundaryCode)) {
      sum = 0;
      stretchFirst = i + 1;
    }
  }
  return 1;
}

}  // namespace

char Prosody_BreakBoundary(int32_t breakCode, int32_t boundaryByte) {
  const int32_t row = breakCode >= 0 && breakCode < kBreakTableRows ? breakCode : 0;
  const int32_t column = boundaryByte >= 0 && boundaryByte < kBreakTableColumns ? boundaryByte : 0;
  return BreakTable[row][column];
}

int32_t Prosody_PhraseBreaks(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  if (words == 0) return 1;

  for (int32_t i = 0; i < words; ++i) {
    SentenceWord& word = sentence->words[i];
    word.boundaryCode = Prosody_BreakBoundary(word.breakCode, word.boundaryByte);
  }
  // Only a question that does not open with a question word keeps its
  // question end; everything else ends like a statement.
  SentenceWord& last = sentence->words[words - 1];
  const bool whQuestion = context != nullptr && context->whQuestion == 1;
  if (last.boundaryCode != kBoundaryQuestionEnd || whQuestion) last.boundaryCode = kBoundarySentenceEnd;

  Prosody_GroupPhrases(sentence);
  for (int32_t i = 0; i < words; ++i) sentence->words[i].markupBreak = 0;

  ApplyPauses(sentence, context, words);
  ApplyMarkupBreaks(sentence, words);
  ApplySpanCut(sentence, span, words);
  return LimitPhraseLength(sentence, words);
}
