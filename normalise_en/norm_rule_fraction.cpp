// Fractions (3/4, 1 1/2, the character ½, -1/2) and dimensions or sums of
// numbers and operator signs (3 x 4, 2+2=4, 10 ÷ 2).
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/fraction_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/quantity_text.h"
#include "normalise_en/word_attr.h"

namespace {

// Turns a slashed or single-character fraction, or a run of numbers and operators, into spoken
// words and adds them to the context's token table. Both rules match a pattern at the text, check
// its parts, build the words in a local line and add tokens only as the last step. They return the
// bytes consumed, -1 when the text is not theirs, and 0 when building or storing the words fails.
// The fraction rule gives way when a sum goes on after it, and both use the tokens already in the
// table to judge what stands before.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A fraction has a numerator and a denominator; a third group refuses it.
constexpr int32_t kFractionGroups = 3;
// The most operands a dimension or sum is read with.
constexpr int32_t kMaxOperands = 64;

// Null when the table is empty or its count is above kMaxSpanTokens. The table pointer itself is
// not tested, so Ready must have passed first.
const NormToken* LastToken(const NormContext* context) {
  const int32_t count = context->tokens->count;
  if (count < 1 || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - 1];
}

bool Ready(const NormContext* context, const PatternMatch* match, const char* text) {
  return context != nullptr && context->tokens != nullptr && match != nullptr && text != nullptr;
}

// A math sign after the fraction, before a digit (1/2+3): the fraction is
// part of a sum.
bool SumFollows(const char* p) {
  // At most one blank is skipped on each side of the sign, so "1/2 + 3" counts as a sum while two
  // blanks in a row end the test.
  if (*p == ' ') ++p;
  if (NormChar_IsMathSign(*p) == 0) return false;
  ++p;
  if (*p == ' ') ++p;
  return IsDigit(*p);
}

}  // namespace

// The position p moves past the sign, the whole part and the fraction in turn, and ends as the
// byte count returned. For "1 1/2" the whole part ends at 1, the blank moves the start to 2, and
// the three bytes of "1/2" bring p to 5.
int32_t NormRule_Fraction(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (!Ready(context, match, text)) return -1;
  int32_t p = 0;
  char signWord[kWordKeyBytes] = "";
  // The sign's word is kept apart from the line because it becomes a token of its own, and
  // matching starts after the sign.
  if (text[0] == '+' || text[0] == '-') {
    char line[kWordLineBytes] = "";
    if (NumberWords_AppendSign(line, text[0]) == 0) return 0;
    NormStr_TrimRight(line);
    std::strcpy(signWord, line);
    p = 1;
  }

  char whole[kWordKeyBytes] = "";
  char fraction[kWordLineBytes] = "";
  int32_t n = NormPattern_Match(match, text + p, offset + p, FractionPatternList, kFractionPatternCount,
                                kPatternModeFraction);
  int32_t consumed = 0;
  // The patterns also match a plain number, so the slash decides whether this is the fraction
  // itself or a whole part before one.
  if (n > 0 && std::strchr(match->text, '/') != nullptr) {
    std::strcpy(fraction, match->text);
    p += n;
  } else if (n > 0) {
    // A whole part: a fraction character next (1½, 1 ½), or a blank and a
    // fraction (1 1/2).
    if (NormStr_IsAllDigits(match->text) == 0 || std::strlen(match->text) >= sizeof whole) return -1;
    // Saved now because the second match below overwrites match->text.
    std::strcpy(whole, match->text);
    int32_t q = p + n;
    const int32_t blank = text[q] == ' ' ? 1 : 0;
    if (Fraction_CharToText(text + q + blank, fraction, sizeof fraction, &consumed) == 1) {
      p = q + blank + consumed;
    } else if (blank == 1) {
      q += 1;
      const int32_t m = NormPattern_Match(match, text + q, offset + q, FractionPatternList, kFractionPatternCount,
                                          kPatternModeFraction);
      if (m <= 0 || std::strchr(match->text, '/') == nullptr) return -1;
      std::strcpy(fraction, match->text);
      p = q + m;
    } else {
      // A number with neither a fraction character nor a blank after it is no mixed fraction.
      return -1;
    }
  } else if (Fraction_CharToText(text + p, fraction, sizeof fraction, &consumed) == 1) {
    p += consumed;
  } else {
    return -1;
  }

  char groups[kFractionGroups][kWordLineBytes];
  char separator = '\0';
  int32_t groupCount = 0;
  char joiner = '\0';
  if (NumberGroups_Split(fraction, groups, kFractionGroups, kTokenFraction, &separator, &groupCount, &joiner, nullptr,
                         0, nullptr) < 0 ||
      groupCount != 2)
    return -1;
  // The hook comes before the digit and zero checks, so they test the denominator as the hook
  // leaves it.
  Fraction_HookDenominator(context, groups[1]);
  const char* numerator = groups[0];
  const char* denominator = groups[1];
  if (NormStr_IsAllDigits(numerator) == 0 || NormStr_IsAllDigits(denominator) == 0) return -1;
  // Refuses a zero on either side, and also any leading zero, as in 03/4.
  if (numerator[0] == '0' || denominator[0] == '0') return -1;
  if (Fraction_IsException(context, numerator, denominator, text + p) != 0) return -1;
  // The byte before the text is read only when offset is above 0, so that it exists. A fraction
  // glued to a letter or digit is refused once a token has been added.
  if (context->tokens->count > 0 && offset > 0) {
    const char before = text[-1];
    if (before != ' ' && before != '(' && before != '-' && before != '\n') return -1;
  }
  if (SumFollows(text + p)) return -1;

  char line[kWordLineBytes] = "";
  if (whole[0] != '\0') {
    Fraction_HookWholePart(context);
    WordAttr attr{};
    WordAttr_SetFractionNumber(context, whole, &attr);
    if (NumberSpeller_Cardinal(line, whole, 0, &attr, 0, kTokenFraction) == 0) return 0;
    Fraction_HookMixedAnd();
    if (NormWords_Append(line, "and") == 0) return 0;
  }
  // A result of 1 means the fraction needs no more words, so the numerator and denominator are not
  // spelled below.
  const int32_t half = Fraction_AppendAHalf(line, numerator, denominator);
  if (half != 1) {
    WordAttr numberAttr{};
    WordAttr_SetFractionNumber(context, numerator, &numberAttr);
    if (NumberSpeller_Cardinal(line, numerator, 0, &numberAttr, 0, kTokenFraction) == 0) return 0;
    // Denominators 2 and 4 have their own words, chosen with the numerator's value; others are
    // read as ordinals, so 5/8 takes the cardinal of 5 and the ordinal of 8.
    const int64_t m = QText_IntegerValue(denominator);
    if (m == 2 || m == 4) {
      if (Fraction_AppendHalfQuarter(line, QText_IntegerValue(numerator), m, &numberAttr) == 0) return 0;
    } else {
      WordAttr denominatorAttr{};
      WordAttr_SetDenominatorNumber(context, &numberAttr, &denominatorAttr);
      if (NumberSpeller_Ordinal(line, denominator, nullptr, &denominatorAttr, 0, kTokenFraction) == 0) return 0;
    }
  }

  // A word after the fraction; the English builds join none.
  {
    // A local match leaves the caller's untouched, and p does not move, so the word is not
    // consumed.
    PatternMatch m;
    if (NormPattern_Match(&m, text + p, offset + p, JoinedWordPattern, kJoinedWordPatternCount,
                          kPatternModeFraction) > 0)
      NormHook_JoinNextWord(m.text);
  }
  // Added before the fraction so that the sign is read first; both tokens cover the same span.
  if (signWord[0] != '\0' && NormTokens_Add(context, signWord, offset, offset + p, kTokenFraction) == 0) return 0;
  if (NormTokens_Add(context, line, offset, offset + p, kTokenFraction) == 0) return 0;
  return p;
}

int32_t NormRule_Dimension(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (!Ready(context, match, text)) return -1;
  const int32_t n = NormPattern_Match(match, text, offset, MathExpressionPatternList, kMathExpressionPatternCount,
                                      kPatternModeDimension);
  if (n <= 0) return -1;
  char expression[kWordLineBytes];
  std::strcpy(expression, match->text);
  char ending[kWordKeyBytes] = "";
  // Letters glued to the end belong to a word, not to the expression.
  NumberToken_SplitSuffix(expression, sizeof expression, ending, sizeof ending);
  if (ending[0] != '\0') return -1;
  WordAttr attr{};
  WordAttr_MarkNotYearDimension(context, &attr);

  const NormToken* last = LastToken(context);
  char line[kWordLineBytes] = "";
  int32_t at = 0;
  int32_t operators = 0;
  int32_t minuses = 0;
  int32_t kinds = 0;
  int32_t lastOperator = -1;
  int32_t firstOperator = -1;
  bool numberSeen = false;
  // Each turn reads one operand and the operator after it, and at moves past both. "2+2=4" takes
  // three turns: at goes to 2, 4 and 5, and the last finds no operator and ends the loop.
  for (int32_t operand = 0; operand < kMaxOperands; ++operand) {
    char number[kWordLineBytes];
    int32_t index = -1;
    char fractionChar = '\0';
    const int32_t r = Dimension_ReadOperand(expression + at, number, sizeof number, &index, &fractionChar);
    if (r < 0) return -1;
    NormStr_Trim(number);
    const char* key = index >= 0 ? MathOperatorList[index].key : "";
    // Only before these operators may the operand be missing, as with a leading minus.
    const bool rootOrDash = std::strcmp(key, "\x8F\x9D\x1A") == 0 || NormStr_IsDashWord(key) != 0;
    if (number[0] != '\0' && NormStr_IsNumberWithSeparators(number) != 0) {
      if (Number_IsGroupedThousands(number) == 0) return -1;
      // A leading zero passes only in a decimal such as 0.5; 05 and a lone 0 are refused.
      if (number[0] == '0' && number[1] != '.') return -1;
      if (NumberSpeller_Cardinal(line, number, 0, &attr, 0, kTokenDimension) == 0) return 0;
      numberSeen = true;
    } else if (!rootOrDash) {
      return -1;
    }
    at += r;
    if (index < 0) break;

    ++operators;
    // Counts changes of operator, not distinct ones: + - + gives 3.
    if (index != lastOperator) ++kinds;
    if (firstOperator < 0) firstOperator = index;
    lastOperator = index;
    if (index == kMathOperatorMinusIndex) {
      ++minuses;
      if (!numberSeen) {
        // A sign before the first number.
        if (last != nullptr && (last->end == offset || last->tokenClass == kTokenNumberOrDate)) return -1;
      }
    }
    // "x" before another operator stands for itself (x = 2).
    const char next = expression[at] == ' ' ? expression[at + 1] : expression[at];
    const char nextKey[2] = {next, '\0'};
    // An x at the very end has no next operator and takes its expansion from the list.
    const bool xBeforeOperator = (std::strcmp(key, "x") == 0 || std::strcmp(key, "X") == 0) && next != '\0' &&
                                 NormList_FindAbbrev(MathOperatorList, nextKey, kMathOperatorCount, 'S') >= 0;
    Dimension_HookSymbolName();
    if (NormWords_Append(line, xBeforeOperator ? key : MathOperatorList[index].expansion) == 0) return 0;
    if (expression[at] == '\0') break;
  }
  // Text left after the last operand read, or beyond kMaxOperands turns, refuses the whole
  // expression rather than reading part of it.
  if (expression[at] != '\0') return -1;
  // With minus signs alone, as in 5-3, the text is not taken as a sum; 5-3=2 has two operators but
  // one minus, and goes on.
  if (operators == 0 || minuses == operators) return -1;
  // A nonzero result refuses the expression.
  if (Dimension_IsSeparatorOk(kinds, firstOperator, context, text + n) != 0) return -1;
  if (NormHook_AcceptFollowing() == 0) return -1;
  if (NormTokens_Add(context, line, offset, offset + n, kTokenDimension) == 0) return 0;
  return n;
}
