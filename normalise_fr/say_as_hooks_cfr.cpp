// What the say-as converters ask of the French build (markup/say_as_lang.h).
// The French build writes no part-of-speech or language spans; a currency
// code is one the French money reader names. Postal codes are Canadian
// halves or five digits.
#include "markup/say_as_lang.h"

#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/phone_cfr.h"

SayAsNumberSeparators SayAs_HookNumberSeparators() { return {',', {' ', '.', '\0', '\0'}}; }

int32_t SayAs_HookZeroDetailGroups() { return 0; }

int32_t SayAs_HookCharacters() { return 0; }

int32_t SayAs_HookWordSpans() { return 0; }

int32_t SayAs_IsCurrencyCode(const char* code) {
  if (code == nullptr) return 0;
  int32_t index = -1;
  return Money_FindCode_Cfr(code, &index, nullptr);
}

int32_t SayAs_IsPostalCode(const char* text) { return PostalCode_Classify_Cfr(text, 1); }
