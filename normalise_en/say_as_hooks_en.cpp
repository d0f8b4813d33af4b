// What the say-as converters ask of the English builds (markup/say_as_lang.h).
#include "markup/say_as_lang.h"

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/postal_code.h"

// The point marks decimals; the comma, blank and no-break space (0xA0) group digits.
SayAsNumberSeparators SayAs_HookNumberSeparators() { return {'.', {',', ' ', '\xA0', '\0'}}; }

int32_t SayAs_HookZeroDetailGroups() { return 1; }

int32_t SayAs_HookWordSpans() { return 1; }

// Index 0 is a valid hit, so the test is for 0 or more.
int32_t SayAs_IsCurrencyCode(const char* code) {
  return NormList_FindUnit(CurrencyCodeList, code, CurrencyCodeCount, 'S') >= 0 ? 1 : 0;
}

// Every non-zero class counts as a postal code.
int32_t SayAs_IsPostalCode(const char* text) { return PostalCode_Classify(text, kTokenAddress) != 0 ? 1 : 0; }
