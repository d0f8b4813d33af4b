// The French symbol pass, in place of markup/text_pass_symbols.cpp: the
// right single quotation mark 0x92 becomes the apostrophe, marker pairs
// 0x9D 0x8D and 0x9D 0x8F pass whole, and every other byte is copied (the
// French coding has no special symbols 0x8F 0x9D c to keep together).
//
// The markup pass is the shared one (markup/tag_parse.cpp): the French tag
// table it reads has no language tag.
#include "markup/text_passes.h"

namespace {

constexpr unsigned char kRightSingleQuote = 0x92;

}  // namespace

int32_t TextPass_Symbols(const char* input, TextWriter* w) {
  const int32_t n = w->inputLength;
  int32_t at = 0;
  while (at < n) {
    const auto c = static_cast<unsigned char>(input[at]);
    if (MarkerPair_Is(input + at) != 0) {
      TextWriter_Put(w, input[at], at, at + 1);
      TextWriter_Put(w, input[at + 1], at, at + 1);
      at += 2;
    } else {
      TextWriter_Put(w, c == kRightSingleQuote ? '\'' : input[at], at, at);
      ++at;
    }
  }
  return TextWriter_Finish(w);
}
