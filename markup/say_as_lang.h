// What the say-as converters ask of the build's language. Each build
// defines these in its own normaliser folder (normalise_en/, normalise_fr/),
// so the converters name no language and reach no list above them.
#pragma once
#include <cstdint>

// The separators the cardinal converter takes when a request names none.
struct SayAsNumberSeparators {
  char decimal;    // the decimal separator
  char groups[4];  // the group separators, NUL-ended
};
SayAsNumberSeparators SayAs_HookNumberSeparators();

// 1 when the characters converter's detail "0" makes every character a
// group of its own; 0 when "0" is read as a group size like any other.
int32_t SayAs_HookZeroDetailGroups();

// 1 when the characters converter writes a character outside ASCII letters,
// digits and punctuation; 0 refuses it.
int32_t SayAs_HookCharacters();

// 1 when the build writes part-of-speech and language spans.
int32_t SayAs_HookWordSpans();

// 1 when `code` (three capitals) is a currency code the build reads.
int32_t SayAs_IsCurrencyCode(const char* code);

// 1 when `text` is a postal code (or one half of a Canadian one) the build
// reads.
int32_t SayAs_IsPostalCode(const char* text);
