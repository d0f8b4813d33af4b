// Stand-in for the roman-numeral reading of normalise_en/roman_reading.h,
// which needs the tagger: no word is read as a numeral yet. Delete this file
// when the reading lands.
#include "normalise_en/roman_reading.h"

int32_t RomanNumeral_Read(NormContext*, char*, const char*, char*, int32_t, WordAttr*, char*, int32_t, const char*) {
  return 0;
}
