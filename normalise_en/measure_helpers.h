// Helpers of the English measure readers.
#pragma once
#include <cstdint>

// A superscript power at the start of the text: 0xB2 writes "squared " and
// 0xB3 "cubed " into out (outSize bytes) and add 1 to *consumed; an internal
// superscript 0x8F 0x9D 0x94-0x99 writes nothing (out empty) and adds 3. 1
// for these, 0 for any other text (out and *consumed untouched), and 0 when
// the words would not fit out.
int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed);
