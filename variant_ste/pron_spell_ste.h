// Scottish spelling: the letter names as Scottish phone codes and the
// speller of a word's letters a-z. The token speller, the spell-or-say
// decision and the cut of a spelled token keep their shared names
// (analysis_en/pron_spell.h, normalise/analysis_seam.h).
#pragma once
#include <cstdint>

// One letter name: the phone count, then up to ten codes (syllable breaks
// 250 included).
inline constexpr int32_t kLetterNameRowCountSte = 46;
inline constexpr int32_t kLetterNameMaxCodesSte = 10;
struct LetterNameCodes {
  uint8_t count;
  uint8_t codes[kLetterNameMaxCodesSte];
};
static_assert(sizeof(LetterNameCodes) == 11);
// Rows 0-25 a-z, 26-44 à á â ã ä ç è é ê ë í î ï ñ ó ô ö û ü, 45 unused.
extern const LetterNameCodes LetterNameTable_Ste[kLetterNameRowCountSte];

// Writes the names of the small letters a-z of `word` into `phones` (room
// for kPhoneStringBytes), with the spelled stress pattern and 252 between
// letters; leading characters that are not small letters are skipped,
// "._-'/" between two letters is passed over, anything else ends the word.
// At most 63 codes. Returns 1.
int32_t Pron_SpellLetterNames(uint8_t* phones, const char* word);
