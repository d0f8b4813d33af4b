// Numbers written with an ordinal suffix (1st, 22nd, 1,000th, 21st-22nd):
// the suffix must agree with the last digits, so 22th and 11st are left to
// the rules after this one.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/word_attr.h"

namespace {

constexpr int32_t kOrdinalPatternCount = 8;
constexpr const char* kOrdinalPatterns[kOrdinalPatternCount] = {"##NUM##", ",", ".", "-", "st", "nd", "rd", "th"};

// An ordinal range has two numbers.
constexpr int32_t kOrdinalGroupLimit = 2;

}  // namespace

int32_t NormRule_Ordinal(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t n = NormPattern_Match(match, text, offset, kOrdinalPatterns, kOrdinalPatternCount, kPatternModeOrdinal);
  if (n <= 0) return -1;

  char groups[kOrdinalGroupLimit][kWordLineBytes];
  char separator = '\0';
  int32_t count = 0;
  char joiner = '\0';
  char joinerWord[kWordKeyBytes] = "";
  int32_t joinerSeen = 0;
  if (NumberGroups_Split(match->text, groups, kOrdinalGroupLimit, kTokenOrdinal, &separator, &count, &joiner,
                         joinerWord, sizeof joinerWord, &joinerSeen) < 0 ||
      count < 1) {
    return -1;  // a bare number has no suffix to agree with
  }

  char digits[kOrdinalGroupLimit][kWordLineBytes];
  for (int32_t g = 0; g < count; ++g) {
    char letters[kWordKeyBytes];
    if (Ordinal_SplitDigitsLetters(groups[g], digits[g], kWordLineBytes, letters, sizeof letters) == 0) return -1;
    if (Number_IsGroupedThousands(digits[g]) == 0) return -1;
    if (Ordinal_IsSuffix(digits[g], letters, nullptr, match->text) == 0) return -1;
  }

  char words[kWordLineBytes] = "";
  int32_t tokenClass = kTokenOrdinal;
  // A suffix closes its group, so the dash of 21st-22nd reaches the split
  // as the joiner rather than as a range word.
  if (joinerWord[0] == '\0' && joiner == '-') std::memcpy(joinerWord, "to", 3);
  for (int32_t g = 0; g < count; ++g) {
    if (g > 0 && joinerWord[0] != '\0') {
      NormHook_RangeJoiner(joinerWord, context);
      if (NormWords_Append(words, joinerWord) == 0) return 0;
    }
    WordAttr attr{};
    int32_t numberMode = kNumberModeOrdinal;
    ReadingMode_Decide(context, digits[g], text + n, &attr, &numberMode, offset, 0);
    Ordinal_HookAccept(words, context, digits[g], &attr);
    if (attr.reading == kWordAttrNumber) {
      tokenClass = kTokenRuleOutput;
      if (NumberSpeller_Cardinal(words, digits[g], 0, &attr, 0, kTokenRuleOutput) == 0) return 0;
    } else if (NumberSpeller_Ordinal(words, digits[g], nullptr, &attr, 0, kTokenOrdinal) == 0) {
      return 0;
    }
  }
  if (NormTokens_Add(context, words, offset, offset + n, tokenClass) == 0) return 0;
  return n;
}
