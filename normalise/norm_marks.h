// The lists and helpers of the shared sentence-end and score recognisers
// (normalise/norm_rules_shared.h).
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// Sentence marks and the blanks between them, matched in the sentence-mark
// mode: ".", "!", "?", ";", line feed, carriage return, " ", tab, 0xA0.
inline constexpr int32_t kSentenceMarkPatternCount = 9;
extern const char* const SentenceMarkPatterns[kSentenceMarkPatternCount];

// Numbers and their score separators, matched in the score mode: "##NUM##",
// ":", "-", en dash, em dash.
inline constexpr int32_t kScorePatternCount = 5;
extern const char* const ScorePatterns[kScorePatternCount];

// Words around a numeric pair that make it a score (searched without regard
// to case).
inline constexpr int32_t kScoreContextWordCount = 22;
extern const char* const ScoreContextWords[kScoreContextWordCount];

// Bytes of `text` up to and including its first ')'; 0 when it has none.
int32_t Paren_SpanLength(const char* text);

// 0 when two numbers joined by `separator` read as a score here: the last
// token, or the one before it (with three tokens or more), is a score word
// with no break code after it; the last two tokens are "record" "of"; or
// the next word after the numbers (`after`), or with three tokens or more
// the word after that, is a score word. A separator other than ':' and '-'
// always reads as a score. Nonzero otherwise, also for a group count other
// than 2 or fewer than two tokens in the table.
int32_t Score_IsScoreContext(const NormContext* context, char separator, const char* after, int32_t groupCount);
