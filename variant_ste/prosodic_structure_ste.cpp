// Boundary marks and phrases of a Scottish sentence: the Scottish mark
// table, phrase breaks refined by the common break tree, pauses, markup
// breaks, a sentence cut by a full token table and the phrase-length limit.
#include <array>

#include "backend/decision_tree.h"
#include "backend/prosodic_structure.h"
#include "backend/syllables.h"
#include "variant_ste/prosody_ste.h"

namespace {

constexpr char Z = kBoundarySentenceEnd, C = kBoundaryPhraseBreak, M = kBoundaryMinorBreak, N = kBoundaryNoBreak,
               Q = kBoundaryQuestionEnd;

// Row: BreakCode; column: the token's boundary byte.
constexpr std::array<std::array<char, kBreakTableColumns>, kBreakTableRows> BoundaryMarkTable = {{
    {N, N, N, N},  //  0 none
    {C, C, C, C},  //  1 comma, other
    {Z, Z, Z, Z},  //  2 '.'
    {Q, Q, Q, Q},  //  3 '?'
    {Z, Z, Z, Z},  //  4 '!'
    {C, C, C, C},  //  5 brackets
    {C, C, C, C},  //  6 ':' ';'
    {M, M, M, C},  //  7 dashes
    {M, M, M, M},  //  8 '/'
    {M, M, M, M},  //  9 quotes
    {C, C, C, C},  // 10 [] {}
    {M, M, M, M},  // 11 '~'
    {M, M, M, M},  // 12 ellipsis
    {M, M, M, M},  // 13 bullets
    {M, M, M, M},  // 14 '|'
    {N, N, N, N},  // 15 cut of a long word
    {M, M, M, M},  // 16 line break
    {Z, Z, Z, Z},  // 17 "?!" mix
    {C, C, C, C},  // 18 no punctuation assigned
}};

// A token pause of this value asks for a comma pause of its own length.
constexpr int32_t kTokenPauseComma = -2;
constexpr int32_t kTokenPauseCommaValue = 100;

// A write outside 0 to kMaxWordValues - 1, or to an array the sentence does not have, is dropped,
// so callers need no check of their own. The index is not compared with the sentence's word count.
void SetValue(SentenceRecord* sentence, WordValueArray array, int32_t word, int32_t value) {
  if (word < 0 || word >= kMaxWordValues || sentence->values[array] == nullptr) return;
  sentence->values[array][word] = value;
}

// Token i is taken to be word i, and its pause is stored as the pause before word i + 1. The last
// word's token is therefore never read. A pause of -2 becomes 100; other negative values store
// nothing and leave what the array already holds.
void ApplyPauses(SentenceRecord* sentence, const NormContext* context, int32_t words) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t tokens = table == nullptr ? 0 : (table->count < kMaxSpanTokens ? table->count : kMaxSpanTokens);
  for (int32_t i = 0; i + 1 < words && i < tokens; ++i) {
    int32_t pause = table->tokens[i].pauseTime;
    if (pause == kTokenPauseComma) pause = kTokenPauseCommaValue;
    if (pause >= 0) SetValue(sentence, kValuePauseBefore, i + 1, pause);
  }
  // This pass also picks up pauses that were in the array before the loop above. A pause of 0
  // counts too. The strength goes to the word in front of the pause and replaces the one it had.
  for (int32_t i = 1; i < words; ++i)
    if (Sentence_WordValue(sentence, kValuePauseBefore, i) >= 0)
      SetValue(sentence, kValueBreakStrength, i - 1, kPauseBreakStrength);
}

// An explicit strength overrides the mark from the table or the tree: 0 removes a break, 1 to 3
// set a minor, phrase or sentence break. Only 0 and 1 raise markupBreak, which the phone weights
// read later. Other values leave the word as it was.
void ApplyBreakClasses(SentenceRecord* sentence, int32_t words) {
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
  // The last word ends as a phrase break for 0, 1 and 2 alike, so even a requested "no break"
  // closes the phrase. This also replaces a question end.
  const int32_t last = Sentence_WordValue(sentence, kValueBreakStrength, words - 1);
  if (last >= 0 && last <= 2) sentence->words[words - 1].boundaryCode = kBoundaryPhraseBreak;
}

// A sentence end of any kind ends the cut state; a comma carries the phrase
// on into the next span.
void ApplySpanCut(SentenceRecord* sentence, SpanCarry* span, int32_t words) {
  if (span == nullptr) return;
  SentenceWord& last = sentence->words[words - 1];
  // An uncut span drops any comma continuation carried over from an earlier one.
  if (span->currentSpanCut == 0) {
    span->commaContinuation = 0;
    return;
  }
  // The choice reads breakCode because boundaryCode of the last word has already been forced to an
  // end mark. The default case leaves both span fields alone, so the cut stays pending.
  switch (last.breakCode) {
    case kBreakCodeComma:
      span->commaContinuation = 1;
      span->currentSpanCut = 0;
      last.boundaryCode = kBoundaryPhraseBreak;
      break;
    case kBreakCodeFullStop:
    case kBreakCodeQuestion:
    case kBreakCodeExclamation:
      span->commaContinuation = 0;
      span->currentSpanCut = 0;
      break;
    default:
      last.boundaryCode = kBoundaryPhraseBreak;
      break;
  }
}

// Each word costs twice its phone count, so words of 10 and 15 phones add up to 50. Returns 0 when
// the first word of a stretch is already over the limit, since there is no earlier word to break
// after.
int32_t LimitPhraseLength(SentenceRecord* sentence, int32_t words) {
  int32_t sum = 0;
  int32_t stretchFirst = 0;
  for (int32_t i = 0; i < words; ++i) {
    SentenceWord& word = sentence->words[i];
    sum += 2 * word.phoneCount;
    if (sum > kMaxPhraseLength) {
      if (i == stretchFirst) return 0;
      // The word before cannot hold a major mark here, because that would have made i the first of
      // its stretch. Word i then opens the new stretch with its own cost.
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

// A break code outside the table reads as row 0, no break, and a bad boundary byte as column 0.
// Code 7 with byte 3 gives a phrase break, but with byte 9 a minor one.
char Prosody_BoundaryMark_Ste(int32_t breakCode, int32_t boundaryByte) {
  const int32_t row = breakCode >= 0 && breakCode < kBreakTableRows ? breakCode : 0;
  const int32_t column = boundaryByte >= 0 && boundaryByte < kBreakTableColumns ? boundaryByte : 0;
  return BoundaryMarkTable[row][column];
}

char Prosody_BreakBoundary(int32_t breakCode, int32_t boundaryByte) {
  return Prosody_BoundaryMark_Ste(breakCode, boundaryByte);
}

// Describes the gap between word j and the word before it, with k words from j to the phrase end.
// For n = 5 and k = 2, j is 3 and the gap lies between words 2 and 3. k must stay within 1 to n -
// 1, or the word before falls outside the phrase. The tree sees only positions in f, so the order
// of the slots must match it.
void Prosody_RefineFeatures_Ste(const SentenceRecord* sentence, int32_t phrase, int32_t k, int32_t total,
                                int32_t count, int32_t sum, int16_t* f) {
  const PhraseRecord& p = sentence->phrases[phrase];
  const int32_t n = p.wordCount;
  const int32_t j = n - k;
  const SentenceWord& word = sentence->words[p.firstWordIndex + j];
  const SentenceWord& before = sentence->words[p.firstWordIndex + j - 1];
  f[0] = static_cast<int16_t>(j);
  f[1] = static_cast<int16_t>(k);
  f[2] = static_cast<int16_t>(n);
  f[3] = static_cast<int16_t>(p.syllableCount - total);
  f[4] = static_cast<int16_t>(total);
  f[5] = p.syllableCount;
  f[6] = static_cast<int16_t>(count);
  f[7] = static_cast<int16_t>(sum);
  f[8] = word.wordMarkA;
  f[9] = before.wordMarkB;
  f[10] = word.wordMarkB;
  f[11] = word.tokenPhones != nullptr ? PhoneVowelFlag[word.tokenPhones[0]] : 0;
}

// Walks each phrase from its end. total runs over the whole phrase, while count and sum restart
// after each break set. With five words of 2 syllables and a break found at k = 2, k = 3 sees
// total 6, count 1 and sum 2. The phrase's last word keeps its mark.
int32_t Prosody_RefineBreaks_Ste(const DecisionTree* tree, SentenceRecord* sentence) {
  if (tree == nullptr || sentence == nullptr) return 1;
  const int32_t phrases = Sentence_PhraseCount(sentence);
  int16_t f[kRefineFeatureCount];
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t n = Sentence_PhraseWords(sentence, p, &first);
    if (n < 2) continue;
    int32_t count = 0, sum = 0, total = 0;
    for (int32_t k = 1; k <= n - 1; ++k) {
      const int32_t j = n - k;
      const int32_t syllables = sentence->words[first + j].syllableCount;
      total += syllables;
      count += 1;
      sum += syllables;
      Prosody_RefineFeatures_Ste(sentence, p, k, total, count, sum, f);
      if (DecisionTree_Lookup(tree, f) > kRefineBreakThreshold) {
        sentence->words[first + j - 1].boundaryCode = kBoundaryMinorBreak;
        count = 0;
        sum = 0;
      }
    }
  }
  return 1;
}

int32_t Prosody_PhraseBreaks(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  if (words == 0) return 1;
  for (int32_t i = 0; i < words; ++i) {
    SentenceWord& word = sentence->words[i];
    word.boundaryCode = Prosody_BoundaryMark_Ste(word.breakCode, word.boundaryByte);
  }
  SentenceWord& last = sentence->words[words - 1];
  if (last.boundaryCode != kBoundaryQuestionEnd) last.boundaryCode = kBoundarySentenceEnd;

  // The tree's features come from the phrase records, so the words must be grouped before
  // refining.
  Prosody_GroupPhrases(sentence);
  Prosody_RefineBreaks_Ste(sentence->breakTree, sentence);
  for (int32_t i = 0; i < words; ++i) sentence->words[i].markupBreak = 0;

  // Pauses become break strengths first, and the next call turns strengths into marks. The length
  // limit comes last because it counts from the final major marks.
  ApplyPauses(sentence, context, words);
  ApplyBreakClasses(sentence, words);
  ApplySpanCut(sentence, span, words);
  return LimitPhraseLength(sentence, words);
}

int32_t Prosody_BuildStructure(const NormContext* context, SpanCarry* span, SentenceRecord* sentence) {
  if (sentence == nullptr) return 0;
  Prosody_BuildSyllables(sentence);
  const int32_t words = Sentence_WordCount(sentence);
  if (words == 0) {
    sentence->phraseCount = 0;
    return 1;
  }
  for (int32_t i = 0; i < words; ++i)
    sentence->words[i].emotionMark = Sentence_WordValue(sentence, kValueEmotion, i) != -1 ? kEmotionMark : 0;
  if (Prosody_PhraseBreaks(context, span, sentence) == 0) return 0;
  // The marks have changed since the first grouping, so the phrases are built again from the final
  // ones.
  Prosody_GroupPhrases(sentence);
  return 1;
}
