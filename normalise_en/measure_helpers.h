// Helpers of the English measure readers.
#pragma once
#include <cstdint>

// A superscript power at the start of the text: 0xB2 writes "squared " and
// 0xB3 "cubed " into out (outSize bytes) and add 1 to *consumed; an internal
// superscript 0x8F 0x9D 0x94-0x99 writes nothing (out empty) and adds 3. 1
// for these, 0 for any other text (out and *consumed untouched), and 0 when
// the words would not fit out.
int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed);

// The name a unit word is spoken by: the singular of the UnitList entry
// whose key is the word (case-sensitive: "km" gives "kilometer"), else the
// word as written. Written into out (outSize bytes); 1, or 0 for a null or
// empty word or a name that does not fit (out then empty, when it has room).
int32_t Unit_CopySingular(const char* word, char* out, int32_t outSize);

// Looks text[start, end) up in DottedUnitList (case-sensitive): the length
// end - start with *index set when it is a key, else 0 with *index -1
// (also for positions that are not a span of the text, or a span of 30
// bytes or more).
int32_t Measure_FindDottedUnit(const char* text, int32_t start, int32_t end, int32_t* index);
