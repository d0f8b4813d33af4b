// The readings behind the say-as span recogniser (NormRule_SayAsSpan): one
// per span type, chosen by the span's head. Each takes the content as a
// NUL-ended copy and the content's offset in the span text, adds its tokens
// over [offset, offset + content length) and returns the content length, 0
// to stop the span (a full table, a speller failure, a word line that would
// not fit) or -1 to refuse it (the bytes are then read as plain text).
#pragma once
#include <cstdint>

#include "normalise/say_as_span.h"  // also the Digits and Net readings

// Sorted by head; matched without regard to case as a prefix of the text.
inline constexpr int32_t kSayAsSpanTypeCount = 17;
extern const SayAsSpanType SayAsSpanTypes[kSayAsSpanTypeCount];

int32_t SayAsSpan_Characters(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Boolean(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Currency(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Date(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Duration(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_LanguageEnglish(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_LanguageLocal(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Cardinal(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Fraction(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Ordinal(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_PartOfSpeech(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Telephone(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
int32_t SayAsSpan_Time(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// In a file of its own (say_as_span_phoneme.cpp): a build with its own
// phone set replaces it.
int32_t SayAsSpan_Phoneme(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
