// Character helpers of every build's normaliser: punctuation break codes,
// the build's language code, and the stripping of a word for the tagger.
#pragma once
#include <array>
#include <cstdint>

// Break code of each character 33-187 (entry c - 33).
inline constexpr int32_t kPunctuationFirst = 33;
inline constexpr int32_t kPunctuationLast = 187;
extern const std::array<uint8_t, kPunctuationLast - kPunctuationFirst + 1> PunctuationCodeTable;

// The break code of a character (read unsigned): its PunctuationCodeTable
// code, 1 for any character outside 33-187.
int32_t Punctuation_Code(char c);

// The language code every token of this build carries by default.
int32_t Language_Code();

// Strips a word in place for the tagger: everything up to and including the
// first '-' goes, then trailing '!', ',', '.', ';', '?' and the marker bytes
// 0x8D, 0x8F, 0x9D.
void Word_StripForTagger(char* word);
