// What the say-as converters ask of the French build (markup/say_as_lang.h).
// The French build writes no part-of-speech or language spans; its currency
// codes and postal codes come with its own money and address readers, and
// until then the converters that ask for them refuse.
#include "markup/say_as_lang.h"

SayAsNumberSeparators SayAs_HookNumberSeparators() { return {',', {' ', '.', '\0', '\0'}}; }

int32_t SayAs_HookZeroDetailGroups() { return 0; }

int32_t SayAs_HookCharacters() { return 0; }

int32_t SayAs_HookWordSpans() { return 0; }

int32_t SayAs_IsCurrencyCode(const char*) { return 0; }

int32_t SayAs_IsPostalCode(const char*) { return 0; }
