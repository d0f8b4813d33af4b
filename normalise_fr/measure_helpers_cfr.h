// Steps of the French measure reader (NormRule_Measure_Cfr): the lists it
// matches, the number attributes it gives the speller, the one-letter unit
// refusals, and the small readers of scale words, units after a slash and
// dots after a unit.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/number_speller.h"

// The number of a measure, matched in number mode: digits with decimal
// comma, thousands blanks and dots, and the range joiners.
inline constexpr int32_t kMeasureNumberPatternCountCfr = 8;
extern const char* const MeasureNumberPatternList_Cfr[kMeasureNumberPatternCountCfr];
// The word after a one-letter unit and its dot ("H.T."), abbreviation mode.
inline constexpr int32_t kAbbrevGuardPatternCountCfr = 13;
extern const char* const AbbrevGuardPatternList_Cfr[kAbbrevGuardPatternCountCfr];
// French number words a spelled number before a unit ends with.
inline constexpr int32_t kNumberWordEndCountCfr = 25;
extern const char* const NumberWordEndList_Cfr[kNumberWordEndCountCfr];

// Masculine gender, singular below 2 (the leading digits' value), plural
// otherwise, no year, read as a number.
void FrMeasure_SetNumberAttr(WordAttr* attr, const char* number);

// 1 when the word ends with (or is) a word of NumberWordEndList_Cfr, any
// case; else 0.
int32_t FrMeasure_WordEndsWithNumberWord(const char* word);

// 1 when the one-letter unit UnitList_Cfr[unitIndex] is refused: "d" or
// "g" after a lone 3, 4 or 5 (3D, 4G); "s" after the token "iphone"; a unit
// that a character other than an end character follows. "j" or "h" before
// '/' and a digit is kept. Longer keys: 0.
int32_t FrMeasure_RejectUnit(int32_t unitIndex, int32_t separated, const char* firstGroup, int32_t groupCount,
                             const NormContext* context, const char* after);

// The length of a French scale word at `text` ("mille", "millions", the
// letter "M"), else 0. The word is copied to `out` when it fits.
int32_t FrMeasure_MatchScaleWord(const char* text, char* out, int32_t outSize);

// 1 when the '.' at `text` is followed, after blanks and markers, by
// something that is not a capital (the dot does not end the sentence).
int32_t FrMeasure_IsDotNotSentenceEnd(const char* text);

// The unit at `afterSlash` (letters) read after a short unit: "par" and the
// unit's singular appended to `unitWords`, the bytes it takes in *taken.
// 1 when no unit follows (*taken 0) or when it was read; -1 when the word is
// no unit of UnitList_Cfr; 0 on overflow.
int32_t FrMeasure_ReadDottedUnit(NormContext* context, const WordAttr* attr, const char* number, char* unitWords,
                                 const char* afterSlash, int32_t* taken);
