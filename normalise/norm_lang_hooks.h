// Points at which the shared normaliser, the token adders, the pattern
// matcher and the web-address and abbreviation readers ask the build's
// language. Each build defines these in its own normaliser folder; the
// callers test the answers, so each body must keep its documented answer.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// Whether a word takes a special reading (the word rule marks a glued
// number with it; the tagger keeps a non-numeral stem of a speller word by
// it).
int32_t NormHook_IsSpecialWord(const char* word, int32_t first, int32_t second, const void* extra);
// Nonzero: the word carries speller marks although it is not led by 0x90.
int32_t NormTokens_HookMarkedWord(const char* word);
// Nonzero: the pattern matcher takes a literal beginning with this
// character in its symbol mode.
int32_t NormPattern_HookSymbolClass(char c);
// Initialisms with an apostrophe and a dot or a letter.
int32_t Word_HookApostropheDot(const char* word);
int32_t Word_HookApostropheLetter(const char* word);
// A forced letter-by-letter reading of an address segment.
int32_t Word_HookForceSpelling();
// After an address segment.
int32_t UrlSegment_HookAfter(const NormContext* context);
// Before each digit of the digit speller but the last: -1, every digit word
// is written; 0 or more, only the last digit is named.
int32_t NumberSpeller_HookDigitMode();
