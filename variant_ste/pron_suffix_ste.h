// Scottish whole-word reading of a stem for the suffix rules.
#pragma once
#include <cstdint>

// The lower-cased word's first dictionary pronunciation (1); the letters
// a-z spelled by their Scottish names when the word as written carries the
// spell mark 'E' (3); letter-to-sound when the lower-cased entry holds an
// analysis (2); else 0. `phones` holds kPronWorkPhoneBytes.
int32_t Pron_WholeWord_Ste(const char* word, uint8_t* phones);
