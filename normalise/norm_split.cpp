// The rule-free split of user-dictionary targets into words, and the pattern
// lists it matches with.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"

// The array bound is the count the matcher is given, so an entry taken out without lowering that
// count would leave a null pointer in the list.
const char* const NormSymbolPatterns[kNormSymbolPatternCount] = {
    "\x8F\x9D\x03", "\x8F\x9D\x04", "\x8F\x9D\x09", "\x8F\x9D\x14", "\x8F\x9D\x16", "\x8F\x9D\x1A", "\x8F\x9D\x20",
    "\x8F\x9D\x21", "\x8F\x9D\x26", "\x8F\x9D\x2D", "\x8F\x9D\x49", "\x8F\x9D\x82", "\x8F\x9D\x83", "\x8F\x9D\xA0",
    "\x8F\x9D\xA1", "\x8F\x9D\xA2", "\x8F\x9D\xA3", "\x8F\x9D\xA4", "\x8F\x9D\xA5", "\x8F\x9D\xA6", "\x8F\x9D\xA7",
    "\x8F\x9D\xA8", "\x8F\x9D\xA9", "\x8F\x9D\xAA", "\x8F\x9D\xAB", "\x8F\x9D\xAD", "\x8F\x9D\xAE", "\x8F\x9D\xAF",
    "\x8F\x9D\xB0", "\x8F\x9D\xB1", "\x8F\x9D\xB2", "\x8F\x9D\xB3", "\x8F\x9D\xB4", "\x8F\x9D\xB5", "\x8F\x9D\xB6",
    "\x8F\x9D\xB7", "\x8F\x9D\xB8", "\x8F\x9D\xB9", "\x8F\x9D\xBA", "\x8F\x9D\xBB", "\x8F\x9D\xBC", "\x8F\x9D\xBD",
    "\x8F\x9D\xBE", "\x8F\x9D\xBF", "##SYM##",
};

const char* const NormWordPatterns[kNormWordPatternCount] = {
    "##ALPHA##", "##HIGHAL##", "##UTF8AL##", "'", "\x92", "-", "\x96", "\x97",
};

namespace {

constexpr int32_t kSymbolMode = 15;
constexpr int32_t kWordMode = 10;

bool IsSplitBlank(unsigned char c) { return c == ' ' || c == 0xA0 || c == '\t' || c == '\n' || c == '\r'; }

// The offset goes in twice, once to move the text pointer and once as the matcher's position
// argument, so both must come from the same value.
int32_t MatchWord(PatternMatch* match, const char* text, int32_t offset) {
  return NormPattern_Match(match, text + offset, offset, NormWordPatterns, kNormWordPatternCount, kWordMode);
}

}  // namespace

// Each round skips blanks, then tries the symbol patterns and after them the word patterns. Gives
// 1 when neither list matches any more and the table holds a token, -1 when it holds none or a
// symbol other than '<' or '[' turns up, and 0 when a bracket has no word after it or a token
// cannot be added. Tokens stored before a 0 or -1 stay in the table.
int32_t TextNormaliser_SplitOnly(const char* text, NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return -1;
  if (text == nullptr) text = "";
  PatternMatch match{};
  int32_t p = 0;
  // The offset n bytes after `from`, never past the NUL.
  auto after = [&](int32_t from, int32_t n) {
    while (n-- > 0 && text[from] != '\0') ++from;
    return from;
  };
  for (;;) {
    while (IsSplitBlank(static_cast<unsigned char>(text[p]))) ++p;
    const int32_t symbol =
        NormPattern_Match(&match, text + p, p, NormSymbolPatterns, kNormSymbolPatternCount, kSymbolMode);
    if (symbol <= 0) {
      const int32_t word = MatchWord(&match, text, p);
      // The count covers the whole table, so tokens from before this call also lead to 1.
      if (word <= 0) return context->tokens->count > 0 ? 1 : -1;
      if (NormTokens_AddOne(context, match.text, match.start, match.end, kTokenWord) == 0) return 0;
      p = after(p, word);
      continue;
    }
    // Both tests read the symbol's text, so they must come before the word match below, which
    // reuses the same match.
    const bool angle = std::strcmp(match.text, "<") == 0;
    const bool square = std::strcmp(match.text, "[") == 0;
    if (!angle && !square) return -1;
    const int32_t open = after(p, symbol);
    const int32_t word = MatchWord(&match, text, open);
    if (word <= 0) return 0;
    p = after(open, word);
    if (angle && text[p] == '>') {
      // A word written in '<' '>' is spelled.
      if (NormTokens_AddOne(context, match.text, match.start, match.end, kTokenSpelled) == 0) return 0;
      ++p;
    } else if (square && text[p] == ']') {
      // Flags such as "[CI]" and "[SKIP]" make no token.
      ++p;
    }
  }
}
