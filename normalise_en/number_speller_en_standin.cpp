// Stand-ins for the digit-by-digit and ordinal readings of
// normalise_en/number_speller_en.h until the speller is built: the number is
// written as it stands, one word, so that the rules that read numbers keep
// their tokens. Delete this file when the speller lands.
#include "normalise_en/number_speller_en.h"

#include "normalise/norm_context.h"

int32_t NumberSpeller_Digits(char* out, const char* text, const WordAttr*) {
  return (out != nullptr && text != nullptr) ? NormWords_Append(out, text) : 0;
}

int32_t NumberSpeller_Ordinal(char* out, const char* number, const char*, const WordAttr*, int32_t, int32_t) {
  return (out != nullptr && number != nullptr) ? NormWords_Append(out, number) : 0;
}
