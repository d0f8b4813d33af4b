// Steps of the French measure reader; see measure_helpers_cfr.h.
#include "normalise_fr/measure_helpers_cfr.h"

#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

// Pattern and word lists of Latin-1 texts written for this engine.
const char* const MeasureNumberPatternList_Cfr[kMeasureNumberPatternCountCfr] = {
    "##NUM##", ",", " ", ".", "-", " \xe0 ", "\x96", "\x97",
};
const char* const AbbrevGuardPatternList_Cfr[kAbbrevGuardPatternCountCfr] = {
    "n\xb0", "n\xba", "B2B", "6'gar.", "6'gar", "##ALPHA##", ".", "-", "/", "'", ":", "\xb0", "\xba",
};
const char* const NumberWordEndList_Cfr[kNumberWordEndCountCfr] = {
    "cent",   "cents",    "cinq",  "deux",    "dix",    "dix-huit",         "dix-neuf",      "dix-sept", "douze",
    "huit",   "neuf",     "onze",  "quatorze", "quatre", "quatre-vingt-dix", "quatre-vingts", "quinze",   "seize",
    "sept",   "six",      "soixante-dix", "treize", "trois", "un", "une",
};

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the leading digits, saturating well above any test here.
int64_t LeadingValue(const char* number) {
  int64_t v = 0;
  const char* p = number;
  if (*p == '-' || *p == '+') ++p;
  // Stops at the first byte that is not a digit, so "-1,8" gives 1. The bound is tested before
  // each step, so v stays below 10,000,000,000 and cannot overflow.
  for (; IsDigit(*p) && v < 1000000000; ++p) v = v * 10 + (*p - '0');
  return v;
}

bool IsEndChar(char c) {
  // Without the cast, 0xA0 would be negative where char is signed and the comparison would fail.
  const auto u = static_cast<unsigned char>(c);
  return c == '\0' || c == ' ' || u == 0xA0 || c == '\t' || c == '\n' || c == '\r' ||
         std::strchr(")]}>,:.?!-/", c) != nullptr;
}

}  // namespace

void FrMeasure_SetNumberAttr(WordAttr* attr, const char* number) {
  if (attr == nullptr) return;
  *attr = WordAttr{};
  attr->kind = kFrGenderMasculine;
  // "1,5" has the leading value 1 and is singular, "2" is plural. A null number counts as plural,
  // an empty one as singular.
  attr->grammaticalNumber = number != nullptr && LeadingValue(number) < 2 ? 1 : 2;
  attr->yearCode = 0;
  attr->reading = 2;
}

int32_t FrMeasure_WordEndsWithNumberWord(const char* word) {
  if (word == nullptr) return 0;
  const size_t n = strnlen(word, kWordKeyBytes);
  for (const char* end : NumberWordEndList_Cfr) {
    const size_t k = std::strlen(end);
    // The length test keeps the pointer inside the word. For "vingt-deux" (10 bytes) and "deux"
    // (4) the comparison starts at offset 6.
    if (k <= n && Str_CaseCompare(word + n - k, end) == 0) return 1;
  }
  return 0;
}

int32_t FrMeasure_RejectUnit(int32_t unitIndex, int32_t, const char* firstGroup, int32_t groupCount,
                             const NormContext* context, const char* after) {
  if (unitIndex < 0 || unitIndex >= kUnitListCountCfr) return 0;
  const char* key = UnitList_Cfr[unitIndex].key;
  // Only one-letter keys can be refused; an empty or longer key is accepted here.
  if (key[0] == '\0' || key[1] != '\0') return 0;
  const char* p = after != nullptr ? after : "";
  if ((key[0] == 'j' || key[0] == 'h') && p[0] == '/' && IsDigit(p[1])) return 0;
  const bool lone = groupCount == 1 && firstGroup != nullptr;
  // The whole group is compared, so "4" refuses "g" but "14" does not, and a number of several
  // groups is never refused here.
  if ((key[0] == 'd' || key[0] == 'g') && lone &&
      (std::strcmp(firstGroup, "3") == 0 || std::strcmp(firstGroup, "4") == 0 || std::strcmp(firstGroup, "5") == 0))
    return 1;
  // Looks at the last token already stored; the count test keeps the index from becoming -1.
  if (key[0] == 's' && lone && context != nullptr && context->tokens != nullptr && context->tokens->count > 0 &&
      Str_CaseCompare(context->tokens->tokens[context->tokens->count - 1].text, "iphone") == 0)
    return 1;
  // A null `after` was turned into "", whose terminator is an end character, so a unit at the end
  // of the text is kept.
  return IsEndChar(p[0]) ? 0 : 1;
}

int32_t FrMeasure_MatchScaleWord(const char* text, char* out, int32_t outSize) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  while (n < kMaxTokenText && FrChar_IsLetter(text[n]) != 0) ++n;
  // A letter still standing at the limit means the word was cut off, and a cut word must not
  // match.
  if (n == 0 || FrChar_IsLetter(text[n]) != 0) return 0;
  bool found = n == 1 && text[0] == 'M';
  // The last entry of both scale tables is left out of the search.
  for (int32_t i = 0; !found && i < kFrScaleCount - 1; ++i) {
    for (const FrScaleName* names : {kFrScaleSingular, kFrScalePlural}) {
      const char* name = names[i].name;
      // Equal lengths are required because strncmp over n bytes alone would accept "mill" as
      // "mille".
      if (std::strlen(name) == static_cast<size_t>(n) && std::strncmp(text, name, static_cast<size_t>(n)) == 0)
        found = true;
    }
  }
  if (!found) return 0;
  // When the word does not fit, `out` stays untouched but the length is still returned, so the
  // result does not show whether a copy was made.
  if (out != nullptr && outSize > n) {
    std::memcpy(out, text, static_cast<size_t>(n));
    out[n] = '\0';
  }
  return n;
}

int32_t FrMeasure_IsDotNotSentenceEnd(const char* text) {
  if (text == nullptr || text[0] != '.') return 0;
  const char* p = text + 1;
  while (NormChar_IsBlank(*p) != 0) ++p;
  p += NormStr_SkipMarkers(p);
  // The end of the text counts as a sentence end too, so ". Il" and a final "." give 0 while ".
  // et" gives 1.
  if (*p == '\0' || FrChar_IsCapital(*p) != 0) return 0;
  return 1;
}

int32_t FrMeasure_ReadDottedUnit(NormContext* context, const WordAttr* attr, const char* number, char* unitWords,
                                 const char* afterSlash, int32_t* taken) {
  if (taken != nullptr) *taken = 0;
  if (afterSlash == nullptr || unitWords == nullptr) return 1;
  char unit[kWordKeyBytes];
  int32_t n = 0;
  // The terminator written after this loop needs kMaxTokenText to be smaller than kWordKeyBytes.
  while (n < kMaxTokenText && FrChar_IsLetter(afterSlash[n]) != 0) {
    unit[n] = afterSlash[n];
    ++n;
  }
  unit[n] = '\0';
  if (n == 0) return 1;
  if (FrChar_IsLetter(afterSlash[n]) != 0) return -1;
  const int32_t r = Measure_AppendPerUnit_Cfr(unitWords, unit, number, attr, context);
  // *taken stays 0 on failure, so a caller that advances by it does not skip an unread unit.
  if (r == 1 && taken != nullptr) *taken = n;
  return r;
}
