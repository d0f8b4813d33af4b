/*
 * Gives the normaliser three small services: a character's break code, the build's language code
 * from the dispatch slots, and an in-place cut of a word for the tagger. The codes are worked out
 * once into a table, which Punctuation_Code reads after a range check.
 */
#include "normalise/norm_helpers.h"

#include <cstring>

#include "normalise/norm_dispatch.h"

namespace {

using CodeTable = std::array<uint8_t, kPunctuationLast - kPunctuationFirst + 1>;

constexpr CodeTable MakePunctuationCodes() {
  CodeTable t{};
  for (auto& code : t) code = 1;
  auto set = [&t](int32_t c, uint8_t code) { t[static_cast<size_t>(c - kPunctuationFirst)] = code; };
  set('.', 2);
  set('?', 3);
  set('!', 4);
  set('(', 5);
  set(')', 5);
  set(':', 6);
  set(';', 6);
  for (int32_t c : {int32_t{'-'}, 0x96, 0x97}) set(c, 7);
  set('/', 8);
  for (int32_t c : {int32_t{'"'}, int32_t{'\''}, 0x82, 0x84, 0x8B, 0x91, 0x93, 0x94, 0x9B, 0xAB, 0xBB}) set(c, 9);
  for (int32_t c : {'[', ']', '{', '}'}) set(c, 10);
  set('~', 11);
  set(0x85, 12);  // ellipsis
  set(0x95, 13);  // bullet
  set(0xB7, 13);  // middle dot
  set('|', 14);
  set(0xA6, 14);  // broken bar
  return t;
}

bool IsTaggerTrailer(unsigned char c) {
  return c == '!' || c == ',' || c == '.' || c == ';' || c == '?' || c == 0x8D || c == 0x8F || c == 0x9D;
}

}  // namespace

const CodeTable PunctuationCodeTable = MakePunctuationCodes();

int32_t Punctuation_Code(char c) {
  // Read as signed, 0x85 could be -123, fall below the range and give 1 instead of 12.
  const int32_t u = static_cast<unsigned char>(c);
  if (u < kPunctuationFirst || u > kPunctuationLast) return 1;
  return PunctuationCodeTable[static_cast<size_t>(u - kPunctuationFirst)];
}

int32_t Language_Code() { return NormDispatch_BuildSlots.languageCode; }

void Word_StripForTagger(char* word) {
  if (word == nullptr) return;
  // Source and target overlap, hence memmove; the + 1 carries the NUL along. "re-entry!" becomes
  // "entry!" here and "entry" after the loop, while "re-" ends up empty.
  if (char* dash = std::strchr(word, '-'); dash != nullptr) std::memmove(word, dash + 1, std::strlen(dash + 1) + 1);
  size_t n = std::strlen(word);
  while (n > 0 && IsTaggerTrailer(static_cast<unsigned char>(word[n - 1]))) --n;
  word[n] = '\0';
}
