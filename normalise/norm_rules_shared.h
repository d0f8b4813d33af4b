// Recognisers that every build's dispatcher shares (the language-specific
// ones sit in the build's own normaliser folder). Each keeps the recogniser
// contract of normalise/norm_dispatch.h.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

struct PatternMatch;

// Runs of sentence marks and blanks; sets *endPending to 1 when the sentence
// ends after the match.
int32_t NormRule_SentenceEnd(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                             int32_t* endPending);
// After a sentence end: the bytes that still belong to the ended sentence.
int32_t SentenceEnd_SkipTrailing(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// Say-as spans written by the markup.
int32_t NormRule_SayAsSpan(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// Amounts of money.
int32_t NormRule_Money(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// Scores and numeric pairs.
int32_t NormRule_Score(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
