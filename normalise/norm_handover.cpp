/*
 * Copies words into the context's tagger state, runs the tagger once and, for table tokens, copies
 * the results back. Both entry points clear the word slots, fill them from slot 0, set the word
 * count and only then run. They share the one tagger state, so each call overwrites the words and
 * results of the call before; a caller of the free-string path must read its results first.
 */
#include "normalise/norm_handover.h"

#include <cstring>

#include "normalise/analysis_seam.h"
#include "normalise/norm_helpers.h"

namespace {

// Phones and boundary marks are copied with the token field's size, so the sizes must match;
// source marks are copied with the word's size, so a larger token field is fine.
static_assert(sizeof(TaggerWord::phones) == sizeof(NormToken::phones));
static_assert(sizeof(TaggerWord::boundaryMarks) == sizeof(NormToken::boundaryMarks));
static_assert(sizeof(TaggerWord::sourceMarks) <= sizeof(NormToken::sourceMarks));

void ClearWords(TaggerState* state) {
  NewTagger_SetWordCount(state, 0);
  for (int32_t i = 0; i < kTaggerWordCount; ++i)
    if (TaggerWord* w = NewTagger_Word(state, i)) std::memset(w, 0, sizeof *w);
}

// Copies a text of at most 29 bytes and the NUL; the source need not end
// within its buffer.
void CopyWordText(char (&out)[kWordKeyBytes], const char* text) {
  const size_t n = strnlen(text, kMaxTokenText);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

// Clears the whole token field first, since the tagger's marks may fill only part of it.
void CopySourceMarks(NormToken& token, const TaggerWord& word) {
  std::memset(token.sourceMarks, 0, sizeof token.sourceMarks);
  std::memcpy(token.sourceMarks, word.sourceMarks, sizeof word.sourceMarks);
}

bool HasForeignMark(const TaggerWord& word) {
  for (size_t i = 0; i < sizeof word.sourceMarks && word.sourceMarks[i] != '\0'; ++i) {
    const char m = word.sourceMarks[i];
    if (m == kSourceMarkGivenHandOver || m == kSourceMarkGiven || m == kSourceMarkSpan) return true;
  }
  return false;
}

}  // namespace

int32_t TextNormaliser_TagTokens(NormContext* context, int32_t n) {
  if (context == nullptr || context->tokens == nullptr || context->tagger == nullptr) return 1;
  NormTokenTable* table = context->tokens;
  const int32_t count = table->count < kMaxSpanTokens ? table->count : kMaxSpanTokens;
  if (count <= 0) return 1;
  // Tagger slots start at 0 whatever the first token: with 10 tokens and n 3, first is 7 and
  // tokens 7 to 9 use slots 0 to 2.
  const int32_t first = n >= 1 && n <= count ? count - n : 0;
  TaggerState* state = context->tagger;

  ClearWords(state);
  for (int32_t i = first; i < count; ++i) {
    TaggerWord* w = NewTagger_Word(state, i - first);
    if (w == nullptr) return -1;
    const NormToken& t = table->tokens[i];
    CopyWordText(w->text, t.text);
    w->tokenClass = t.tokenClass;
    w->spellerWord = t.spellerWord;
    w->breakCode = t.breakCode;
    w->preClass = t.preClass;
    w->wordMark = t.wordMark;
  }
  NewTagger_SetWordCount(state, count - first);
  if (NewTagger_Run(state) < 0) return -1;

  for (int32_t i = first; i < count; ++i) {
    const TaggerWord* w = NewTagger_Word(state, i - first);
    if (w == nullptr) return -1;
    NormToken& t = table->tokens[i];
    // Class 24 tokens keep the phones they already carry.
    if (t.tokenClass != kTokenUserDictOrPhoneme) {
      std::memcpy(t.phones, w->phones, sizeof t.phones);
      t.phones[kPhoneStringBytes - 1] = 0;
      CopySourceMarks(t, *w);
    }
    t.tag = w->tag;
    t.features = w->features;
    std::memcpy(t.boundaryMarks, w->boundaryMarks, sizeof t.boundaryMarks);
    t.markValue = w->markValue;
    t.functionWord = w->functionWord;
    t.breakCode = w->breakCode;
    // The code is only ever set here; without such a mark the token keeps the one it had.
    if (HasForeignMark(*w)) t.languageCode = 1;
  }
  return 1;
}

int32_t TextNormaliser_TagWords(NormContext* context, const char* text) {
  if (context == nullptr || context->tagger == nullptr) return -1;
  TaggerState* state = context->tagger;
  ClearWords(state);
  int32_t words = 0;
  const char* at = text != nullptr ? text : "";
  while (*at != '\0' && words < kTaggerWordCount) {
    const char* stop = std::strchr(at, ' ');
    if (stop == nullptr) stop = at + std::strlen(at);
    TaggerWord* w = NewTagger_Word(state, words);
    if (w == nullptr) return -1;
    const size_t n = static_cast<size_t>(stop - at) < static_cast<size_t>(kMaxTokenText)
                         ? static_cast<size_t>(stop - at)
                         : static_cast<size_t>(kMaxTokenText);
    std::memcpy(w->text, at, n);
    w->text[n] = '\0';
    Word_StripForTagger(w->text);
    // A piece left empty does not advance the count, so the next piece reuses its slot.
    if (w->text[0] != '\0') ++words;
    at = *stop == ' ' ? stop + 1 : stop;
  }
  NewTagger_SetWordCount(state, words);
  return NewTagger_Run(state) < 0 ? -1 : 1;
}
