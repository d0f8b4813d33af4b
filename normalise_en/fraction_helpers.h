// Helpers of the English fraction and dimension readers: fraction
// characters, the pairs that are no fraction, the half and quarter words,
// and the operands and operators of a dimension or sum.
#pragma once
#include <cstdint>

struct NormContext;
struct WordAttr;

// A fraction character at the start of the text: the internal codes
// 0x8F 0x9D 'P' to '^' (1/7, 1/9, 1/10, 1/3, 2/3, 1/5, 2/5, 3/5, 4/5, 1/6,
// 5/6, 1/8, 3/8, 5/8, 7/8; 3 bytes) and the Latin-1 0xBC, 0xBD, 0xBE (1/4,
// 1/2, 3/4; 1 byte). Writes "n/m" into out (outSize bytes, at least 6) and
// its bytes into *consumed; 1. Any other text: 0 and nothing written.
int32_t Fraction_CharToText(const char* text, char* out, int32_t outSize, int32_t* consumed);

// 1 when numerator/denominator is no fraction here: two four-digit numbers
// (1999/2000), a model name before it (iPad, Bugatti), "20/20" before
// "vision", "24/7", "9/11", or a denominator smaller than the numerator and
// other than 2 or 3 (5/4; 3/2 stays a fraction). `after` is the text after
// the pair.
int32_t Fraction_IsException(const NormContext* context, const char* numerator, const char* denominator,
                             const char* after);

// The denominator word of halves and quarters, appended to the word line
// with a blank: "half"/"halves" for 2, "quarter"/"quarters" for 4, by the
// numerator's value, which sets the attribute's number (singular for 1). 0
// for a numerator of 0, another denominator, or a line that would pass
// 2,899 characters.
int32_t Fraction_AppendHalfQuarter(char* line, int64_t numerator, int64_t denominator, WordAttr* attr);
// "a half" (no blank) for 1/2 when the line has room: 1; -1 otherwise.
int32_t Fraction_AppendAHalf(char* line, const char* numerator, const char* denominator);

// Whether the operators of a dimension refuse it: `kinds` is the count of
// operator changes (1: one kind of operator throughout); 1 for one kind that
// is '/' or ':', or "x" after "Renault" with 's' next (a model name); else 0.
int32_t Dimension_IsSeparatorOk(int32_t kinds, int32_t operatorIndex, const NormContext* context, const char* after);

// One operand of a dimension at the text and the operator after it: the
// number (digits, '.', and ',', blank or no-break space between digits) or
// a fraction character (as "n/m" with the character in *fractionChar, else
// 0) or a leading 'x'/'X' into `number` (numberSize bytes), blanks around it
// trimmed; *operatorIndex the MathOperatorList index of the operator after
// it, -1 at the end of the text. Returns the bytes read (operator
// included), or -1 when the operator is not listed, or when an operator
// with no number before it is no sign (a dash right before its operand).
int32_t Dimension_ReadOperand(const char* text, char* number, int32_t numberSize, int32_t* operatorIndex,
                              char* fractionChar);
// The expansion of operator `index` and a blank: 1; 0 when the line would
// pass 2,899 characters; -1 for an index outside the list.
int32_t Dimension_AppendOperatorName(char* line, int32_t index);
// The same for the operator whose key is the one character `key`.
int32_t Dimension_AppendSymbolName(char* line, char key);
