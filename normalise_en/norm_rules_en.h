// The English builds' own recognisers. Each keeps the recogniser contract
// of normalise/norm_dispatch.h.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

struct PatternMatch;

int32_t NormRule_NumberDate(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Time(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Measure(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Address(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_PhoneNumber(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Fraction(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Dimension(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Abbreviation(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Ordinal(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_DigitGroups(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
// Web and e-mail addresses; *carry 1 lets a '/' at the next position go on
// with an address that began with a scheme.
int32_t NormRule_Url(NormContext* context, PatternMatch* match, const char* text, int32_t offset, int32_t* carry);
int32_t NormRule_Punctuation(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_Word(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
