// The symbol pass of the English builds, in a file of its own: a build with
// its own symbol pass replaces this file.
#include "markup/text_passes.h"

int32_t TextPass_Symbols(const char* input, TextWriter* w) {
  const int32_t n = w->inputLength;
  int32_t at = 0;
  while (at < n) {
    if (SpecialSymbol_Is(input + at)) {
      for (int32_t i = 0; i < 3; ++i) TextWriter_Put(w, input[at + i], at, at + 2);
      at += 3;
    } else if (MarkerPair_Is(input + at)) {
      // A symbol lead 0x8F 0x9D that the text ends before its code byte is
      // dropped: it names no symbol, and text appended later (the last
      // pause) must not become its code byte.
      if (static_cast<unsigned char>(input[at]) == kCodeSymbolLead && input[at + 2] == '\0') {
        at += 2;
        continue;
      }
      TextWriter_Put(w, input[at], at, at + 1);
      TextWriter_Put(w, input[at + 1], at, at + 1);
      at += 2;
    } else {
      TextWriter_Put(w, input[at], at, at);
      ++at;
    }
  }
  return TextWriter_Finish(w);
}
