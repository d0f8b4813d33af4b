// The two halves of the English money recogniser (NormRule_Money,
// normalise/norm_rules_shared.h, tries them in this order) and the
// scale-word test the measure recogniser shares with them.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

struct PatternMatch;

// An amount with a currency sign before or after it: the recogniser
// contract of normalise/norm_dispatch.h.
int32_t NormRule_MoneyBySymbol(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// An amount with a currency code (case-sensitive) before or after it.
int32_t NormRule_MoneyByCodeOrWord(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// A scale name written out ("thousand", "million", "billion", "trillion")
// or the letters "M", "B", "T", exactly, as a word at the text: its length,
// or 0 with the match's text cleared.
int32_t Measure_MatchScaleWord(PatternMatch* match, const char* text, int32_t offset);
