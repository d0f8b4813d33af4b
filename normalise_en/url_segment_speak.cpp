// Speaking one segment of a web or e-mail address in English: digits one by
// one, letter runs as words or spelled, then the separator's name.
#include <cstring>

#include "core/kx_limits.h"
#include "normalise/domain_lists.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/url_segment.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/word_shape.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The names of the separators inside an address (searched linearly).
struct SeparatorName {
  char key;
  const char* name;
};
constexpr SeparatorName kSeparatorNames[] = {
    {'#', "sharp"}, {'$', "dollar"}, {'%', "percent"},     {'&', "ampersand"},     {'+', "plus"},
    {'-', "dash"},  {'.', "dot"},    {'/', "slash"},       {':', "colon"},         {';', "semi-colon"},
    {'=', "equal"}, {'?', "question mark"}, {'@', "at"}, {'_', "underscore"}, {'~', "tilde"},
};

const char* SeparatorWord(char separator) {
  for (const SeparatorName& s : kSeparatorNames)
    if (s.key == separator) return s.name;
  return nullptr;
}

// The length of the letter run at `text`: it ends at a non-letter, or where
// a small letter meets a capital with more text after it, unless the word
// keeps its mixed case.
int32_t LetterRun(const char* text) {
  int32_t n = 0;
  while (text[n] != '\0' && NormChar_IsLetter(text[n]) != 0) {
    if (n > 0 && IsSmall(text[n - 1]) && IsCapital(text[n]) && text[n + 1] != '\0') {
      char word[kWordKeyBytes];
      int32_t w = 0;
      while (text[w] != '\0' && NormChar_IsLetter(text[w]) != 0 && w < kMaxTokenText) {
        word[w] = text[w];
        ++w;
      }
      word[w] = '\0';
      if (n >= w || Word_IsKnownMixedCase(word, n) == 0) break;
    }
    ++n;
  }
  return n;
}

}  // namespace

int32_t UrlSegment_Speak(NormContext* context, int32_t start, int32_t length, const char* segment, char separator,
                         int32_t topLevel) {
  if (context == nullptr || segment == nullptr) return 0;
  const int32_t end = start + length;
  const char* p = segment;
  while (*p != '\0') {
    if (IsDigit(*p)) {
      char digits[kWordLineBytes];
      int32_t n = 0;
      while (IsDigit(p[n]) && n < kMaxWordLine) {
        digits[n] = p[n];
        ++n;
      }
      digits[n] = '\0';
      char words[kWordLineBytes] = "";
      if (NumberSpeller_Digits(words, digits, nullptr) == 0) return 0;
      if (NormTokens_Add(context, words, start, end, kTokenAddressPart) == 0) return 0;
      p += n;
      continue;
    }
    const int32_t n = LetterRun(p);
    if (n == 0) {
      ++p;  // a character that is neither letter nor digit says nothing
      continue;
    }
    char run[kWordLineBytes];
    std::memcpy(run, p, static_cast<size_t>(n));
    run[n] = '\0';
    p += n;
    bool spelled = Word_IsPronounceable(run) == 0;
    if (topLevel != 0 && NormList_FindString(CountryDomainList, run, CountryDomainCount, 'I') >= 0) spelled = true;
    if (NormTokens_Add(context, run, start, end, spelled ? kTokenSpelled : kTokenAddressPart) == 0) return 0;
  }
  if (const char* name = SeparatorWord(separator)) {
    if (NormTokens_Add(context, name, start, end, kTokenAddressPart) == 0) return 0;
  }
  return 1;
}
