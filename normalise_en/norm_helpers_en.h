// Helpers of the English normaliser that the shared framework reaches
// through the build's slots.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// 1 when the sentence in the context's table is a wh-question (led by a word
// such as "why" or "what"), else 0.
int32_t QuestionType_Classify(const NormContext* context);
// One clause of the span from token `first`: 'P' a wh-question, 'N' not
// one, 'D' no decision in this clause.
char QuestionType_Clause(const NormContext* context, int32_t first);
