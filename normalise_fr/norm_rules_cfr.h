// The French build's own recognisers. Each keeps the recogniser contract of
// normalise/norm_dispatch.h.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// Declares the recognisers that the French build tries on a text, sharing one shape: context,
// match to fill, text and a byte offset. A result of -1 means that the rule does not apply at that
// offset. The match is handed over by pointer alone, so a forward declaration of its type is
// enough here.
struct PatternMatch;

int32_t NormRule_NumberDate_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Time_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Measure_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_PhoneNumber_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Fraction_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Dimension_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Abbreviation_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Ordinal_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_DigitGroups_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// The extra `carry` pointer gives this recogniser a different type from its neighbours, so one
// function pointer type cannot hold both.
int32_t NormRule_Url_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                         int32_t* carry);
int32_t NormRule_Punctuation_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Word_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
