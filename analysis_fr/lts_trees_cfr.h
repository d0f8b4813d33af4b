// Letter-to-sound trees of the French build: one tree per letter of the
// French alphabet (French phones) and one per letter of the English
// alphabet (the build's English phones, for words judged English). Both are
// walked from the last letter to the first, each letter's tree seeing the
// classes already chosen for the three letters after it.
#pragma once
#include <cstdint>

#include "backend/decision_tree.h"

inline constexpr int32_t kFrLtsLetterCount = 47;
inline constexpr int32_t kFrEnglishLtsLetterCount = 49;
inline constexpr int32_t kFrLtsClassCount = 83;
inline constexpr int32_t kFrEnglishLtsClassCount = 145;
inline constexpr int32_t kFrEnglishPhoneNameCount = 89;
// Letters -3..+3 and the classes of the letters +1..+3.
inline constexpr int32_t kFrLtsFeatureCount = 10;
// Letters read per word; the rest of a longer string gets no classes.
inline constexpr int32_t kFrLtsMaxLetters = 99;
// Out buffers of the readings below hold this many bytes (with the NUL).
inline constexpr int32_t kFrLtsOutBytes = 200;

// Process-wide, read-only once loaded; empty trees until then.
extern DecisionTree FrLtsTrees[kFrLtsLetterCount];
extern DecisionTree FrEnglishLtsTrees[kFrEnglishLtsLetterCount];

// Single-byte letters of each alphabet (tree k reads letter k).
extern const unsigned char FrLtsLetters[kFrLtsLetterCount];
extern const unsigned char FrEnglishLtsLetters[kFrEnglishLtsLetterCount];
extern const char* const FrLtsClassNames[kFrLtsClassCount];
extern const char* const FrEnglishLtsClassNames[kFrEnglishLtsClassCount];
extern const char* const FrEnglishPhoneNames[kFrEnglishPhoneNameCount];
// Code of each English phone name; -1 for the names read as two codes.
extern const int16_t FrEnglishPhoneCodes[kFrEnglishPhoneNameCount];

// Loads the English set "<folder>/atmt.eur.us.tree3", then the French set
// "<folder>/atmt.cfr.tree3". 1, or -1 at the first set that fails (then no
// tree of either set is kept).
int32_t LtsTrees_Load_Cfr(const char* folder);
void LtsTrees_Free_Cfr();

// French tree of a character (its own, or its base letter's for other
// accented letters); -1 when it has none.
int32_t FrLts_TreeIndex(unsigned char c);
// English tree of a character; -1 when it has none.
int32_t FrLts_EnglishTreeIndex(unsigned char c);

// The feature record of the letter at `position` of `letters` (`length`
// bytes). classes holds the classes chosen so far, last letter first
// (classCount of them): the letter at q reads entry length-1-q.
void FrLts_LetterContext(int16_t* record, const char* letters, int32_t length, int32_t position,
                         const int16_t* classes, int32_t classCount);
void FrLts_EnglishLetterContext(int16_t* record, const char* letters, int32_t length, int32_t position,
                                const int16_t* classes, int32_t classCount);

// English letter-to-sound into out (kFrLtsOutBytes); returns 1.
int32_t FrLts_EnglishWord(uint8_t* out, const char* letters);
// The same; an empty reading clears out and returns 0.
int32_t FrLts_EnglishWordOrEmpty(uint8_t* out, const char* letters);
// Writes the two codes of an English phone read as two (key: its name's
// index plus 120) at out + position; 2, or 0 for a key it does not know.
int32_t FrLts_SplitEnglishPhone(int32_t key, uint8_t* out, int32_t position);
