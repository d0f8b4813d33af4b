// The normaliser's run over one span: the dispatcher that tries the
// recognisers at each text position in the build's fixed order, the
// rule-free splitter of user-dictionary targets, and the tagger hand-over.
//
// A recogniser is called as (context, work record, text at the position,
// offset of the position in the span) and returns the bytes it consumed
// (> 0, its tokens are in the table), 0 to stop the span (table full, or a
// break it cannot cross), or -1 when it does not apply (no token added).
// Which recognisers a build has, and in which order, is build data
// (lang/<code>/norm_slots.cpp), so this code names none of them.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

struct PatternMatch;  // the pattern matcher's work record, lent to every recogniser

using NormRule = int32_t (*)(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// A recogniser with an in/out flag: the sentence end's end-pending flag, or
// the web-address recogniser's carry.
using NormFlagRule = int32_t (*)(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                                 int32_t* flag);
using NormQuestionRule = int32_t (*)(const NormContext* context);

// The dispatcher's slots, in the order tried at a position:
//   0 url while the carry is 1; 1 sentenceEnd (then skipTrailing, and the
//   span stops, when it reports the end); 2 the control pairs (the
//   dispatcher's own); 3-16 chain; 17 url; 18 punctuation; 19 word.
// A null slot never applies.
struct NormDispatchSlots {
  int32_t languageCode;     // what Language_Code answers
  int32_t internalSymbols;  // 1: an unread 0x8F 0x9D c is skipped as one
  NormFlagRule url;
  NormFlagRule sentenceEnd;
  NormRule skipTrailing;  // bytes after a sentence end that still belong to it
  const NormRule* chain;
  int32_t chainCount;
  NormRule punctuation;
  NormRule word;
  NormQuestionRule questionType;  // null: the build classifies no questions
};

// The slots of this build.
extern const NormDispatchSlots NormDispatch_BuildSlots;

// Normalises one span (NUL-ended) into the context's table and tags it: 1
// when it stopped before the span's end (text remains), 0 at the end, -1
// when the user-dictionary split found nothing usable (or no context), or
// the hand-over's negative result. Bytes used are in consumedCount. The
// split-only path is taken when the context's user dictionary has mode 0.
int32_t TextNormaliser_Run(const char* text, NormContext* context, int32_t carry);
// The same run over the given slots (the build's own for TextNormaliser_Run).
int32_t TextNormaliser_RunWith(const char* text, NormContext* context, int32_t carry,
                               const NormDispatchSlots* slots);
// The walk of the build's dispatcher: 1 stopped with text left, 0 at the end.
// A stop always consumes something: a position at the span's first byte
// where a recogniser stops (an item that fills a whole table, a break at the
// very start) is stepped over like one that no recogniser takes.
int32_t TextNormaliser_Dispatch(const char* text, NormContext* context, int32_t carry);
// The same walk over the given slots.
int32_t TextNormaliser_DispatchWith(const char* text, NormContext* context, int32_t carry,
                                    const NormDispatchSlots* slots);
// Ends the span at `position`: the token count set back to `count`,
// consumed = position - spanStart, the carry stored. 1.
int32_t TextNormaliser_StopSpan(NormContext* context, int32_t count, const char* position, const char* spanStart,
                                int32_t carry);
// Splits a user-dictionary target into words without the recognisers: a
// word becomes a class-10 token, a word in '<' '>' a spelled token, a word in
// '[' ']' nothing. 1 when it made a token, -1 when none, 0 when the table
// filled or a bracketed word was incomplete.
int32_t TextNormaliser_SplitOnly(const char* text, NormContext* context);

// The pattern lists of the split: the symbols (mode 15) and the words (mode
// 10). The punctuation recogniser and the word-end test share the symbols.
inline constexpr int32_t kNormSymbolPatternCount = 45;
inline constexpr int32_t kNormWordPatternCount = 8;
extern const char* const NormSymbolPatterns[kNormSymbolPatternCount];
extern const char* const NormWordPatterns[kNormWordPatternCount];
