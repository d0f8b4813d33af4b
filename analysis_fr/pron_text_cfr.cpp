// Phone classes and Latin-1 letter helpers of the French pronunciation.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "core/kx_str.h"

bool FrPhone_IsVowel(uint8_t c) {
  return (c >= 1 && c <= 20) || (c >= 26 && c <= 41) || (c >= 45 && c <= 50) || (c >= 59 && c <= 70) ||
         (c >= 79 && c <= 88) || (c >= 92 && c <= 97);
}

bool FrPhone_IsStressed(uint8_t c) {
  if (c == kFrJ) return true;
  // The pairs of stress forms do not all start at an odd code (E0 is 26):
  // the phone table's stress level says.
  return FrPhone_IsVowel(c) && PhoneStressLevel[c] != 0;
}

bool FrPhone_IsConsonant(uint8_t c) {
  switch (c) {
    case 21: case 22: case 23: case 24: case 25:  // B CH D DH DZ
    case 42: case 43: case 44:                    // F G HH
    case 52: case 53: case 54: case 55: case 56: case 57: case 58:  // JH K L M N NG NY
    case 71: case 72: case 73: case 74: case 75: case 76: case 77: case 78:  // P R RH S SH T TH TS
    case 89: case 98: case 99:                                              // V Z ZH
    case kFrUL1:
      return true;
    default:
      return false;
  }
}

bool FrChar_IsLetter(unsigned char c) { return (Char_ClassU(c) & (kCharSmall | kCharCapital)) != 0; }
bool FrChar_IsCapital(unsigned char c) { return (Char_ClassU(c) & kCharCapital) != 0; }

int32_t FrStr_IsAllUpper(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (; *text != '\0'; ++text)
    if (!FrChar_IsCapital(static_cast<unsigned char>(*text))) return 0;
  return 1;
}

void FrStr_ToLowerCopy(char* dest, const char* text, int32_t destBytes) {
  if (dest == nullptr || destBytes <= 0) return;
  int32_t n = 0;
  for (; text != nullptr && text[n] != '\0' && n < destBytes - 1; ++n)
    dest[n] = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(text[n])));
  dest[n] = '\0';
}
