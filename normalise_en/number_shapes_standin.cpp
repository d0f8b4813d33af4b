// Stand-in for the dotted-number reading of normalise_en/number_shapes.h
// until it is built: the number is written as it stands, one word. Delete
// this file when the reading lands.
#include "normalise_en/number_shapes.h"

#include "normalise/norm_context.h"

int32_t Number_SpeakDotted(char* out, const char* text, int32_t, const WordAttr*, const NormContext*) {
  return (out != nullptr && text != nullptr) ? NormWords_Append(out, text) : 0;
}
