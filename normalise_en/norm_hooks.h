// The English builds' bodies of the normaliser's per-language hooks: fixed
// answers at the points where another language decides otherwise.
#pragma once
#include <cstdint>

// Asked by the word splitter for a part of 30 or more characters: 0, the
// part keeps the length found.
int32_t Word_HookHyphenSplit();
// Whether a word takes a special reading (the word rule marks a glued
// number with it; the tagger keeps a non-numeral stem of a speller word by
// it): 0 for every word.
int32_t NormHook_IsSpecialWord(const char* word, int32_t first, int32_t second, const void* extra);
