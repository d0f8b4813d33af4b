// The French answers of the normaliser's per-language hooks
// (normalise/norm_lang_hooks.h) and the French digit names of the shared
// digit-by-digit reading.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/number_speller.h"
#include "normalise_fr/number_speller_cfr.h"

int32_t NormHook_IsSpecialWord(const char*, int32_t, int32_t, const void*) { return 0; }
// Only a leading 0x90 marks a speller word.
int32_t NormTokens_HookMarkedWord(const char*) { return 0; }
int32_t NormPattern_HookSymbolClass(char) { return 0; }
int32_t Word_HookApostropheDot(const char*) { return 0; }
int32_t Word_HookApostropheLetter(const char*) { return 0; }
int32_t Word_HookForceSpelling() { return 0; }
int32_t UrlSegment_HookAfter(const NormContext*) { return 0; }
// Every digit is named.
int32_t NumberSpeller_HookDigitMode() { return -1; }

int32_t NumberWords_AppendDigitName(char* line, char digit) {
  if (line == nullptr || digit < '0' || digit > '9') return 0;
  const size_t used = strnlen(line, kWordLineBytes);
  if (used >= static_cast<size_t>(kWordLineBytes)) return 0;
  const char* name = kFrUnitWords[digit - '0'];
  const size_t n = std::strlen(name);
  if (used + n + 2 >= static_cast<size_t>(kWordLineBytes)) return 0;
  line[used] = static_cast<char>(kNormSpellerMark);
  std::memcpy(line + used + 1, name, n);
  line[used + 1 + n] = ' ';
  line[used + 2 + n] = '\0';
  return 1;
}
