// The word-level steps behind the builder's language decision and
// morpheme reading, open to the tests.
#pragma once
#include <cstdint>

#include "analysis_fr/pron_cfr.h"

// A function word: keeps it French unless it stands between English words
// (then it loses its function-word flag and reads English). 1 for a
// function word, 0 otherwise (also for "et" between English words).
int32_t FrPron_FunctionWordBetweenEnglish(const char* word, TaggerWord* words, int32_t index, int32_t count,
                                          const uint8_t* languageTable, uint8_t* mode, uint8_t* englishFlag);
// Context rules for a word whose language is open; nonzero only when it
// wrote a fixed English reading into phones.
int32_t FrPron_WordLanguage(const char* word, const TaggerWord* words, int32_t index, int32_t count,
                            const uint8_t* languageTable, uint8_t* phones, uint8_t* mode, uint8_t* englishFlag);

// Fixed readings of some uncovered segments of a word (into out, 0-ended):
// 1 when the segment has one (possibly empty), 0 otherwise.
int32_t FrPron_SegmentSpecials(const char* segment, uint8_t* out, const char* boundaryMarks, int32_t start,
                               const char* word, int32_t plainWord);
