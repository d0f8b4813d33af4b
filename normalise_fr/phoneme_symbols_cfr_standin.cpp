// Stand-in for the French build's phoneme symbols (markup/phoneme_symbols.h):
// no table holds a symbol and every converter refuses, so a phoneme tag's
// word is read as plain text. Replace this file with the French tables.
#include "markup/phoneme_symbols.h"

namespace {

// French bounds: a SAMPA chunk is cut at 100 codes and the spans after a
// string's first carry no word. No x-sapi placeholders (first above last).
constexpr PhonemeBuildParams kParams = {99, 100, 1, 0, false};

}  // namespace

const PhonemeBuildParams& PhonemeSymbols_Params() { return kParams; }
int32_t PhonemeSymbols_SampaRows(int32_t) { return 0; }
const char* PhonemeSymbols_SampaSymbol(int32_t, int32_t) { return nullptr; }
bool PhonemeSymbols_FindSampa(int32_t, const char*, PhonemeSymbolRecord*) { return false; }
const char* PhonemeSymbols_NtSampaRewrite(const char*, const char*, int32_t*) { return nullptr; }
int32_t PhonemeSymbols_IpaRows() { return 0; }
int32_t PhonemeSymbols_IpaCodePoint(int32_t) { return -1; }
int32_t Ipa_FindCodePoint(int32_t) { return -1; }
bool PhonemeSymbols_FindIpa(int32_t, PhonemeSymbolRecord*) { return false; }
int32_t PhonemeSymbols_SapiRows() { return 0; }
const char* PhonemeSymbols_SapiName(int32_t) { return nullptr; }
int32_t PhonemeSymbols_FindSapi(const char*, PhonemeSymbolRecord*) { return -1; }
int32_t PhonemeSymbols_ToCode(const char*, uint8_t*, int32_t, int32_t, int32_t, const char*, int32_t) { return -1; }
int32_t PhonemeSymbols_ToCodeLang(const char*, uint8_t*, int32_t, int32_t, int32_t, const char*, int32_t) { return -1; }
int32_t PhonemeSymbols_VowelVariant(int32_t, const char*, int32_t, uint8_t*, int32_t, int32_t, uint8_t*, int32_t) {
  return -1;
}
int32_t PhonemeSymbols_SapiModifier(int32_t, uint8_t*, int32_t, int32_t, int32_t) { return -1; }
int32_t PhonemeSymbols_IpaVowelToCode(int32_t, uint8_t*, int32_t, int32_t, int32_t* written, int32_t, int32_t*,
                                      int32_t) {
  if (written) *written = 0;
  return -1;
}
int32_t PhonemeSymbols_StressVariantsOn() { return 1; }
