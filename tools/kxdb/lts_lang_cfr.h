// Letter-to-sound tables of the French build's two sets, for the trainer's
// alignment (lts_align.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kxdb {

inline constexpr int32_t kLtsFrClassCount = 83;
inline constexpr int32_t kLtsFrEnglishClassCount = 145;
inline constexpr int32_t kLtsFrLetterCount = 47;
inline constexpr int32_t kLtsFrEnglishLetterCount = 49;
inline constexpr int32_t kLtsFrAccentCount = 19;
inline constexpr int32_t kLtsFrEnglishAccentCount = 19;
inline constexpr int16_t kLtsFrSilentClass = 82;
inline constexpr int16_t kLtsFrEnglishSilentClass = 144;
inline constexpr uint8_t kLtsFrLetterBreak = 105;      // what the French "#" gives
inline constexpr uint8_t kLtsFrEnglishLetterBreak = 104;

struct LtsFrAllowRow {
  char letter;
  const char* names;
};

extern const char* const kLtsFrClassNames[kLtsFrClassCount];
extern const char* const kLtsFrEnglishClassNames[kLtsFrEnglishClassCount];
extern const unsigned char kLtsFrLetters[kLtsFrLetterCount];
extern const unsigned char kLtsFrEnglishLetters[kLtsFrEnglishLetterCount];
extern const char kLtsFrAccentBase[kLtsFrAccentCount];
extern const char kLtsFrEnglishAccentBase[kLtsFrEnglishAccentCount];
extern const LtsFrAllowRow kLtsFrAllowRows[26];
extern const LtsFrAllowRow kLtsFrEnglishAllowRows[26];
extern const char* const kLtsFrVowels;
extern const char* const kLtsFrYGlides;
extern const char* const kLtsFrWGlides;
extern const char* const kLtsFrEnglishVowels;
extern const char* const kLtsFrEnglishYGlides;
extern const char* const kLtsFrEnglishWGlides;

// Profile phone names ("ey1", "eh0 r") of one English name of a class part
// ("EUEI1"); empty for a name it does not know.
std::string LtsFrEnglishPhones(std::string_view name);

}  // namespace kxdb
