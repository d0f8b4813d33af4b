/*
 * Turns fraction characters and number pairs of English text into words or refuses them, and reads
 * the operands and operators of dimensions and sums. No state is kept between calls: text comes in
 * as NUL-ended bytes, and results go to caller buffers or to the end of a word line.
 * Dimension_ReadOperand takes one operand per call, with Fraction_CharToText for fraction
 * characters, and returns how far to advance; the operator index it yields suits
 * Dimension_IsSeparatorOk and Dimension_AppendOperatorName. Refusal is 0 in some functions and -1
 * in others, so test for the exact value.
 */
#include "normalise_en/fraction_helpers.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/number_speller.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/quantity_text.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fractions of the internal codes 'P' to '^'.
constexpr const char* kCodedFractions[] = {"1/7", "1/9", "1/10", "1/3", "2/3", "1/5", "2/5", "3/5",
                                           "4/5", "1/6", "5/6",  "1/8", "3/8", "5/8", "7/8"};

int64_t ValueOf(const char* digits) { return QText_IntegerValue(digits); }

// Null for an empty list and for a count above kMaxSpanTokens, so a count out of range is never
// used as an index.
const NormToken* LastToken(const NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  const int32_t count = context->tokens->count;
  if (count < 1 || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - 1];
}

// The longest MathOperatorList key at the text, its index in *index.
int32_t MatchOperator(const char* text, int32_t* index) {
  int32_t best = 0;
  *index = -1;
  for (int32_t i = 0; i < kMathOperatorCount; ++i) {
    const char* key = MathOperatorList[i].key;
    const auto n = static_cast<int32_t>(strnlen(key, sizeof MathOperatorList[i].key));
    // Strictly greater, so the first of two equal keys wins and an empty key (n is 0) cannot
    // match. Were "<" and "<=" both listed, "<=5" would give 2 in whichever order they stood.
    if (n > best && std::strncmp(text, key, static_cast<size_t>(n)) == 0) {
      best = n;
      *index = i;
    }
  }
  return best;
}

bool IsBlankByte(char c) { return c == ' ' || U(c) == 0xA0; }

}  // namespace

int32_t Fraction_CharToText(const char* text, char* out, int32_t outSize, int32_t* consumed) {
  // The longest fraction, "1/10", takes 5 bytes with its NUL, so this minimum covers the unchecked
  // strcpy below.
  if (text == nullptr || out == nullptr || outSize < 6) return 0;
  const char* fraction = nullptr;
  int32_t bytes = 0;
  // The tests stop at the first mismatch, so a short text is not read past its NUL. 'P' is entry 0
  // and '^' entry 14, the last; 'S' gives entry 3, "1/3".
  if (U(text[0]) == 0x8F && U(text[1]) == 0x9D && text[2] >= 'P' && text[2] <= '^') {
    fraction = kCodedFractions[text[2] - 'P'];
    bytes = 3;
  } else if (U(text[0]) >= 0xBC && U(text[0]) <= 0xBE) {
    static constexpr const char* kLatin[] = {"1/4", "1/2", "3/4"};
    fraction = kLatin[U(text[0]) - 0xBC];
    bytes = 1;
  } else {
    return 0;
  }
  std::strcpy(out, fraction);
  // Set, not added to, unlike the count in Measure_SuperscriptPower.
  if (consumed != nullptr) *consumed = bytes;
  return 1;
}

int32_t Fraction_IsException(const NormContext* context, const char* numerator, const char* denominator,
                             const char* after) {
  if (numerator == nullptr || denominator == nullptr) return 1;
  // Length alone decides: 1999/2000 has the larger denominator and would pass the last test.
  if (std::strlen(numerator) == 4 && std::strlen(denominator) == 4) return 1;
  const int64_t n = ValueOf(numerator);
  const int64_t m = ValueOf(denominator);
  // The name counts only when its token has no break code. After "Bugatti" every pair is refused,
  // after "iPad" only one whose numerator is the smaller.
  if (const NormToken* last = LastToken(context); last != nullptr && last->breakCode == kBreakCodeNone) {
    const bool bugatti = Str_CaseCompare(last->text, "Bugatti") == 0;
    if (bugatti || (n < m && Str_CaseCompare(last->text, "iPad") == 0)) return 1;
  }
  // Equal numbers pass the last test, so 20/20 stays a fraction unless "vision" follows.
  if (std::strcmp(numerator, "20") == 0 && std::strcmp(denominator, "20") == 0) {
    PatternMatch match;
    const char* p = QText_SkipToWord(after != nullptr ? after : "");
    if (NormPattern_Match(&match, p, 0, LetterWordPattern, kLetterWordPatternCount, kPatternModeWord) > 0 &&
        Str_CaseCompare(match.text, "vision") == 0)
      return 1;
  }
  if (std::strcmp(numerator, "24") == 0 && std::strcmp(denominator, "7") == 0) return 1;
  // 9 is below 11, so the last test would let this pair through.
  if (std::strcmp(numerator, "9") == 0 && std::strcmp(denominator, "11") == 0) return 1;
  // 7/4 is refused, while 7/3 is kept because thirds are exempt. A denominator of 0 under a
  // positive numerator is refused here too.
  return (m < n && m != 2 && m != 3) ? 1 : 0;
}

int32_t Fraction_AppendHalfQuarter(char* line, int64_t numerator, int64_t denominator, WordAttr* attr) {
  if (numerator == 0 || line == nullptr) return 0;
  const bool one = numerator == 1;
  const char* word = nullptr;
  if (denominator == 2) {
    word = one ? "half" : "halves";
  } else if (denominator == 4) {
    word = one ? "quarter" : "quarters";
  } else {
    return 0;
  }
  if (NormWords_Append(line, word) == 0) return 0;
  // Changed only once the word is in the line, so a failed append leaves the attribute as it was.
  if (attr != nullptr) attr->grammaticalNumber = one ? 1 : 2;
  return 1;
}

int32_t Fraction_AppendAHalf(char* line, const char* numerator, const char* denominator) {
  if (line == nullptr || ValueOf(numerator) != 1 || ValueOf(denominator) != 2) return -1;
  const size_t used = strnlen(line, kWordLineBytes);
  // Seven bytes are the six of "a half" and its NUL, which the copy below includes to keep the
  // line ended.
  if (used > static_cast<size_t>(kMaxWordLine) - 7) return -1;
  std::memcpy(line + used, "a half", 7);
  return 1;
}

int32_t Dimension_IsSeparatorOk(int32_t kinds, int32_t operatorIndex, const NormContext* context, const char* after) {
  if (kinds != 1 || operatorIndex < 0 || operatorIndex >= kMathOperatorCount) return 0;
  const char* key = MathOperatorList[operatorIndex].key;
  if (std::strcmp(key, "/") == 0 || std::strcmp(key, ":") == 0) return 1;
  // The key is matched by case, so an "X" operator falls through to 0; the name before it matches
  // in either case.
  if (std::strcmp(key, "x") == 0) {
    const NormToken* last = LastToken(context);
    return (last != nullptr && Str_CaseCompare(last->text, "Renault") == 0 && after != nullptr && after[0] == 's') ? 1
                                                                                                                  : 0;
  }
  return 0;
}

int32_t Dimension_ReadOperand(const char* text, char* number, int32_t numberSize, int32_t* operatorIndex,
                              char* fractionChar) {
  // The minimum size is that of Fraction_CharToText, which would otherwise return 0 and leave a
  // fraction character to be tried as an operator.
  if (text == nullptr || number == nullptr || numberSize < 6 || operatorIndex == nullptr) return -1;
  number[0] = '\0';
  *operatorIndex = -1;
  if (fractionChar != nullptr) *fractionChar = '\0';
  int32_t i = 0;
  int32_t length = 0;
  // Keeps the number NUL-ended after each character and refuses the one that would take the last
  // byte.
  auto put = [&](char c) {
    if (length + 1 >= numberSize) return false;
    number[length++] = c;
    number[length] = '\0';
    return true;
  };
  while (IsBlankByte(text[i])) ++i;
  int32_t consumed = 0;
  if (Fraction_CharToText(text + i, number, numberSize, &consumed) == 1) {
    // Only the first byte is handed back, so all the three-byte codes give 0x8F here; `number`
    // tells them apart.
    if (fractionChar != nullptr) *fractionChar = text[i];
    length = static_cast<int32_t>(std::strlen(number));
    i += consumed;
  } else if (text[i] == 'x' || text[i] == 'X') {
    if (!put(text[i])) return -1;
    ++i;
  } else {
    while (text[i] != '\0') {
      const char c = text[i];
      // A separator is kept only with a digit on both sides: "1,000" is read whole, but "3, 4"
      // stops at the ',' and two blanks in a row end the number.
      const bool inside = length > 0 && IsDigit(number[length - 1]) && IsDigit(text[i + 1]);
      if (IsDigit(c) || (c == '.' && inside) || ((c == ',' || IsBlankByte(c)) && inside)) {
        if (!put(c)) return -1;
        ++i;
        continue;
      }
      break;
    }
  }
  while (IsBlankByte(text[i])) ++i;
  // Also reached with nothing but blanks, or nothing at all: `number` is then empty and the result
  // may be 0, so a caller that loops must check for it.
  if (text[i] == '\0') return i;

  int32_t index = -1;
  int32_t n = 0;
  if (U(text[i]) == 0x8F && U(text[i + 1]) == 0x9D) {
    // Only the coded root, not-equal and multiplication-division signs.
    if (text[i + 2] != 0x1A && text[i + 2] != 0x20 && NormChar_IsCodedMulDiv(text + i) == 0) return -1;
    n = MatchOperator(text + i, &index);
  } else {
    n = MatchOperator(text + i, &index);
  }
  if (index < 0) return -1;
  const char* key = MathOperatorList[index].key;
  // The operators that may stand without a number before them, as a root does.
  const bool rootOrX = std::strcmp(key, "x") == 0 || std::strcmp(key, "X") == 0 || std::strcmp(key, "\x8F\x9D\x1A") == 0;
  if (length == 0 && !rootOrX) {
    // A sign: a dash glued to the operand after it.
    char op[4] = {};
    // At most three bytes are copied, so the zeroed fourth ends the string.
    std::memcpy(op, text + i, static_cast<size_t>(n < 3 ? n : 3));
    if (NormStr_IsDashWord(op) == 0) return -1;
    // With '-' listed, "-5" returns 1 with an empty number, and the 5 is left for the next call;
    // "- 5" gives -1.
    const char next = text[i + n];
    if (next == '\0' || NormChar_IsBlank(next) != 0 || (Char_ClassU(U(next)) & kCharPunct) != 0) return -1;
  }
  *operatorIndex = index;
  return i + n;
}

int32_t Dimension_AppendOperatorName(char* line, int32_t index) {
  if (index < 0 || index >= kMathOperatorCount) return -1;
  return NormWords_Append(line, MathOperatorList[index].expansion);
}

// A key that is not found has a negative index, which the range check of
// Dimension_AppendOperatorName turns into -1.
int32_t Dimension_AppendSymbolName(char* line, char key) {
  const char text[2] = {key, '\0'};
  const int32_t index = NormList_FindAbbrev(MathOperatorList, text, kMathOperatorCount, 'S');
  return Dimension_AppendOperatorName(line, index);
}
