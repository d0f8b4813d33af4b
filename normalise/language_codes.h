// The three-letter language codes a say-as span may name. A code's index in
// the table is the language code its tokens carry; the build's own code
// (Language_Code) and the 255 of "no language" lie outside the table.
#pragma once
#include <cstdint>

inline constexpr int32_t kLanguageCodeCount = 37;
extern const char* const LanguageCodeTable[kLanguageCodeCount];

// Codes that mark English text from another build's point of view: tokens
// carrying one of them take the English source mark.
inline constexpr int32_t kLanguageCodeEnglish = 1;
inline constexpr int32_t kLanguageCodeBritish = 5;
inline constexpr int32_t kLanguageCodeAustralian = 19;

// Index of `code` in LanguageCodeTable without regard to case, -1 when it is
// not listed (also for null).
int32_t LanguageCode_Find(const char* code);
// The code text of a token's language code; null for any value outside the
// table (the build's own code, 255), so that no caller indexes past it.
const char* LanguageCode_Name(int32_t code);
