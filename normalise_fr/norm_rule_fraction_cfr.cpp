// French fractions (3/4, 2 1/2, the fraction characters) and arithmetic
// expressions or dimensions (3 + 4 = 7, 2 x 3). Fractions give class-8
// tokens, expressions class-16 tokens. The words are built in the context's
// scratch line rule[0].
#include <cstring>

#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_text.h"
#include "normalise_fr/fraction_cfr.h"
#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/norm_framework_cfr.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return Char_ClassU(U(c)) >= kCharSmall; }
inline bool IsFractionChar(char c) { return U(c) == 0xBC || U(c) == 0xBD || U(c) == 0xBE; }

// Skips every byte that is not a digit, so "1 000" gives 1000. The result stops at 1000000000, and
// two longer numbers therefore compare as equal.
int64_t Value(const char* digits) {
  int64_t v = 0;
  for (const char* p = digits; *p != '\0'; ++p) {
    if (!IsDigit(*p)) continue;
    v = v * 10 + (*p - '0');
    // Checked after each digit, so the product in the next turn stays near ten thousand million at
    // most and cannot overflow 64 bits.
    if (v > 1000000000) return 1000000000;
  }
  return v;
}

bool AllDigits(const char* text) {
  if (text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p)
    if (!IsDigit(*p)) return false;
  return true;
}

// Shared entry test of both rules. The text must hold at least one byte, and the scratch lines and
// token table must exist before either rule touches them.
bool Ready(const NormContext* context, const PatternMatch* m, const char* text) {
  return context != nullptr && context->tokens != nullptr && context->scratch != nullptr && m != nullptr &&
         text != nullptr && text[0] != '\0';
}

// Null when there is no token yet, and also when the count is above kMaxSpanTokens, so callers
// must test the result.
const NormToken* LastToken(const NormContext* context) {
  const int32_t count = context->tokens->count;
  return count >= 1 && count <= kMaxSpanTokens ? &context->tokens->tokens[count - 1] : nullptr;
}

// The numerator and denominator of "n/d" (each at most 29 bytes): false
// when the text is not two digit runs around one '/'.
bool SplitFraction(const char* fraction, char (&numerator)[kWordKeyBytes], char (&denominator)[kWordKeyBytes]) {
  const char* slash = std::strchr(fraction, '/');
  // A second slash, as in "1/2/3", is refused.
  if (slash == nullptr || std::strchr(slash + 1, '/') != nullptr) return false;
  const size_t n = static_cast<size_t>(slash - fraction);
  const size_t d = std::strlen(slash + 1);
  // The sizes include the terminator, hence >= here and the d + 1 bytes copied below.
  if (n == 0 || d == 0 || n >= sizeof numerator || d >= sizeof denominator) return false;
  std::memcpy(numerator, fraction, n);
  numerator[n] = '\0';
  std::memcpy(denominator, slash + 1, d + 1);
  return AllDigits(numerator) && AllDigits(denominator);
}

// '*', '+' or '=' after the fraction, directly or after a blank.
bool OperatorAfter(const char* p) {
  // Skips one blank only; an operator after two blanks is not seen.
  if (*p == ' ') ++p;
  return *p == '*' || *p == '+' || *p == '=';
}

// One piece of an expression: a number and the operator after it.
struct Piece {
  int32_t bytes = 0;
  char number[kWordKeyBytes] = "";
  int32_t op = -1;  // index in MathOperatorList_Cfr, -1 for the last piece
  bool fractionChar = false;
  char nextByte = '\0';  // the byte right after the operator
};

// Cuts the next piece at `text`: -1 for a number too long or an operator that
// is not in the list.
int32_t NextPiece(const char* text, Piece* piece) {
  *piece = Piece{};
  int32_t pos = 0;
  int32_t len = 0;
  // Blanks, commas and points belong to the number, so "1 000" stays one piece. For "3 + 4" the
  // number part is "3 ", trimmed to "3", the operator is "+", and the piece takes 3 bytes.
  while (text[pos] != '\0') {
    const char c = text[pos];
    // A fraction character is kept in the number and flagged; NormRule_Dimension_Cfr then refuses
    // the whole expression.
    if (IsFractionChar(c)) {
      piece->fractionChar = true;
    } else if (!(IsDigit(c) || c == ',' || c == '.' || c == ' ')) {
      break;
    }
    if (len + 1 >= kWordKeyBytes) return -1;
    piece->number[len++] = c;
    ++pos;
  }
  piece->number[len] = '\0';
  NormStr_Trim(piece->number);
  char op[kWordKeyBytes];
  int32_t k = 0;
  // The number loop stopped at the end of the text or at a byte this loop accepts, so an empty
  // operator means the text is finished.
  while (text[pos] != '\0' && text[pos] != ' ' && !IsDigit(text[pos]) && !IsFractionChar(text[pos])) {
    if (k + 1 >= kWordKeyBytes) return -1;
    op[k++] = text[pos++];
  }
  op[k] = '\0';
  if (k > 0) {
    piece->op = NormList_FindAbbrev(MathOperatorList_Cfr, op, kMathOperatorCountCfr, 'S');
    if (piece->op < 0 || piece->op >= kMathOperatorCountCfr) return -1;
    piece->nextByte = text[pos];
  }
  piece->bytes = pos;
  return pos;
}

}  // namespace

int32_t Fraction_CharToText_Cfr(char c, char* out) {
  if (out == nullptr) return 0;
  const char* text = nullptr;
  switch (U(c)) {
    case 0xBC: text = "1/4"; break;
    case 0xBD: text = "1/2"; break;
    case 0xBE: text = "3/4"; break;
    default: return 0;
  }
  // Copies three characters and the terminator; out needs room for at least 4 bytes.
  std::memcpy(out, text, 4);
  return 1;
}

// Returns 0 both for a denominator without a word of its own and for a failed append. The caller
// compares the line length to tell them apart. Only the quarter looks at the numerator: 1/4 gives
// "quart", 3/4 "quarts".
int32_t Fraction_AppendHalfQuarter_Cfr(char* line, int64_t numerator, int64_t denominator) {
  const char* word = nullptr;
  if (denominator == 2) word = "demi";
  if (denominator == 3) word = "tiers";
  if (denominator == 4) word = numerator < 2 ? "quart" : "quarts";
  if (word == nullptr || line == nullptr) return 0;
  return NormWords_Append(line, word);
}

// The result is in attr; the return value is 0 in every case. Values 0 and 1 are singular,
// anything larger or a null number is plural.
int32_t WordAttr_SetFractionNumber_Cfr(const char* number, WordAttr* attr) {
  if (attr == nullptr) return 0;
  attr->kind = kFrGenderMasculine;
  attr->grammaticalNumber = number != nullptr && Value(number) < 2 ? 1 : 2;
  attr->spare = 0;
  return 0;
}

int32_t WordAttr_SetDenominatorNumber_Cfr(NormContext* context, const char* denominator, const char* after,
                                          const WordAttr* numerator, WordAttr* attr) {
  if (attr == nullptr || denominator == nullptr || denominator[0] == '\0') return 0;
  attr->kind = kFrGenderMasculine;
  // The denominator takes its number from the numerator, so the numerator's attributes must be
  // filled first.
  attr->grammaticalNumber = numerator != nullptr && numerator->grammaticalNumber == 1 ? 1 : 2;
  attr->spare = 1;
  attr->yearCode = 0;
  if (after != nullptr) {
    // The word after the fraction, cut at the first stop.
    while (*after == ' ') ++after;
    char word[kWordKeyBytes];
    int32_t n = 0;
    // The end of the text is tested before strchr, because strchr would also find the terminator
    // of its own list.
    while (after[n] != '\0' && n + 1 < kWordKeyBytes && std::strchr(" \n\r\t!\"'()-.:;?", after[n]) == nullptr &&
           U(after[n]) != 0xA0) {
      word[n] = after[n];
      ++n;
    }
    word[n] = '\0';
    // yearCode becomes 1 when a unit or a noun follows the fraction. The unit list is asked first,
    // and the tagger only for words that it does not hold.
    if (n > 0 && NormList_FindUnit(UnitList_Cfr, word, kUnitListCountCfr, 'S') >= 0) {
      attr->yearCode = 1;
    } else if (n > 0 && context != nullptr && context->tagger != nullptr &&
               TextNormaliser_TagWords(context, word) == 1) {
      const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
      // A noun with two or more small "s" leaves yearCode at 0: "heures" has one and may pass,
      // "tasses" has three and does not.
      int32_t esses = 0;
      for (const char* p = word; *p != '\0'; ++p) esses += *p == 's' ? 1 : 0;
      if (tagged != nullptr && tagged->tag == kTagNoun && esses <= 1) attr->yearCode = 1;
    }
  }
  return 0;
}

// Returns -1 when the text is not a fraction for this rule, 0 when building the words or the token
// fails, otherwise the number of bytes taken.
int32_t NormRule_Fraction_Cfr(NormContext* context, PatternMatch* m, const char* text, int32_t offset) {
  if (!Ready(context, m, text)) return -1;
  char whole[kWordKeyBytes] = "";
  char fraction[kWordKeyBytes] = "";
  int32_t consumed = 0;
  int32_t n = NormPattern_Match_Cfr(m, text, offset, FractionPatternList_Cfr, kFractionPatternCountCfr,
                                    kPatternModeFraction);
  // Guards the strcpy calls below; whole and fraction have the same size, so one test serves both.
  if (n > 0 && std::strlen(m->text) >= sizeof whole) return -1;
  if (n <= 0) {
    // Without a pattern match, only a fraction character at the very start can still be read.
    if (Fraction_CharToText_Cfr(text[0], fraction) == 0) return -1;
    consumed = 1;
  } else if (Fraction_CharToText_Cfr(text[n], fraction) != 0) {
    std::strcpy(whole, m->text);
    consumed = n + 1;
  } else if (text[n] == ' ' && Fraction_CharToText_Cfr(text[n + 1], fraction) != 0) {
    std::strcpy(whole, m->text);
    consumed = n + 2;
  } else if (text[n] == ' ' && AllDigits(m->text)) {
    // "2 1/2": the whole part must be copied before the second match, which overwrites m->text.
    // With n = 1 and k = 3, consumed is 1 + 1 + 3 = 5.
    std::strcpy(whole, m->text);
    const int32_t k = NormPattern_Match_Cfr(m, text + n + 1, offset + n + 1, FractionPatternList_Cfr,
                                            kFractionPatternCountCfr, kPatternModeFraction);
    if (k <= 0 || std::strlen(m->text) >= sizeof fraction) return -1;
    std::strcpy(fraction, m->text);
    consumed = n + 1 + k;
  } else {
    std::strcpy(fraction, m->text);
    consumed = n;
  }
  char numerator[kWordKeyBytes];
  char denominator[kWordKeyBytes];
  // A plain number that matched without a fraction ends here, since it has no slash.
  if (!SplitFraction(fraction, numerator, denominator)) return -1;

  const NormToken* last = LastToken(context);
  // After a token containing "nummer" the two numbers are read as they stand, joined by "barre
  // oblique", and the value tests below do not apply.
  const bool afterNummer = last != nullptr && std::strstr(last->text, "nummer") != nullptr;
  if (!afterNummer) {
    if (numerator[0] == '0' || denominator[0] == '0') return -1;
    const int64_t d = Value(denominator);
    // A numerator above the denominator is accepted only for halves and thirds: 7/2 and 5/3 pass,
    // 7/4 is refused.
    if (d < Value(numerator) && d != 2 && d != 3) return -1;
  }
  if (last != nullptr && offset > 0) {
    // Reads the byte before text, which is valid only because offset is above 0.
    const char before = text[-1];
    if (before != ' ' && before != '(' && before != '-' && before != '\n') return -1;
  }
  if (OperatorAfter(text + consumed)) return -1;

  char* line = context->scratch->rule[0];
  line[0] = '\0';
  if (whole[0] != '\0') {
    WordAttr attr{};
    WordAttr_SetFractionNumber_Cfr(whole, &attr);
    if (NumberSpeller_Cardinal_Cfr(line, whole, 0, &attr, 0, nullptr) == 0 || FrNormWords_AppendEt(line) == 0)
      return 0;
  }
  if (afterNummer) {
    WordAttr attr{};
    if (NumberSpeller_Cardinal_Cfr(line, numerator, 0, &attr, 0, nullptr) == 0 ||
        NormWords_Append(line, "barre oblique") == 0 ||
        NumberSpeller_Cardinal_Cfr(line, denominator, 0, &attr, 0, nullptr) == 0)
      return 0;
  } else {
    WordAttr numberAttr{};
    WordAttr_SetFractionNumber_Cfr(numerator, &numberAttr);
    WordAttr denominatorAttr{};
    WordAttr_SetDenominatorNumber_Cfr(context, denominator, text + consumed, &numberAttr, &denominatorAttr);
    if (NumberSpeller_Cardinal_Cfr(line, numerator, 0, &numberAttr, 0, nullptr) == 0) return 0;
    // Remembered because a 0 from the next call is ambiguous: if the line changed, the append
    // failed; if not, the denominator is read as an ordinal. So 3/4 ends in "quarts", while 3/5
    // goes on to the ordinal with the plural suffix.
    const size_t before = std::strlen(line);
    if (Fraction_AppendHalfQuarter_Cfr(line, Value(numerator), Value(denominator)) == 0) {
      if (std::strlen(line) != before) return 0;
      const char* suffix = numberAttr.grammaticalNumber == 1 ? "\xe8me" : "\xe8mes";
      if (NumberSpeller_Ordinal_Cfr(line, denominator, suffix, 0, &denominatorAttr, 0, kFrOrdinalKindDenominator) ==
          0)
        return 0;
    }
  }
  // A plural marker glued to the fraction.
  if (text[consumed] == ':' && text[consumed + 1] == 's' && !IsLetter(text[consumed + 2]) &&
      NormHook_JoinNextWord_Cfr(":s") != 0) {
    // Removes the blank at the end of the line so that the marker attaches directly to the last
    // word.
    NormStr_TrimRight(line);
    if (NormWords_AppendRaw(line, ":s") == 0) return 0;
    consumed += 2;
  }
  if (NormTokens_Add(context, line, offset, offset + consumed, kTokenFraction) == 0) return 0;
  return consumed;
}

int32_t NormRule_Dimension_Cfr(NormContext* context, PatternMatch* m, const char* text, int32_t offset) {
  if (!Ready(context, m, text)) return -1;
  const int32_t n = NormPattern_Match_Cfr(m, text, offset, DimensionPatternList_Cfr, kDimensionPatternCountCfr,
                                          kPatternModeDimension);
  if (n <= 0 || m->text[0] == '\0') return -1;
  // The pieces are cut from the matched text; nothing below matches again.
  const char* expr = m->text;
  char* line = context->scratch->rule[0];
  line[0] = '\0';
  int32_t pos = 0;
  int32_t operators = 0;
  int32_t minus = 0;
  // Counts how often the operator differs from the one before, the first included. "2 x 3 x 4"
  // gives 1, "3 + 4 = 7" gives 2, so 1 means a single kind of operator throughout.
  int32_t changes = 0;
  int32_t previous = -1;
  int32_t lastOp = -1;
  bool colon = false;
  bool equals = false;
  const int32_t length = static_cast<int32_t>(std::strlen(expr));
  while (pos < length) {
    Piece piece;
    const int32_t bytes = NextPiece(expr + pos, &piece);
    // Passes on the refusal of NextPiece and guarantees that pos advances on each turn.
    if (bytes <= 0) return -1;
    pos += bytes;
    const char* number = piece.number;
    const size_t digits = std::strlen(number);
    if (digits == 0 || piece.fractionChar) return -1;
    // "05" is refused as a number; "0" and "0,5" are kept.
    if (digits >= 2 && number[0] == '0' && number[1] != ',') return -1;
    if (Number_IsGroupedThousands_Cfr(number, 0, 0) == 0) return -1;
    WordAttr attr{};
    attr.kind = kFrGenderMasculine;
    if (NumberSpeller_Cardinal_Cfr(line, number, 0, &attr, 0, nullptr) == 0) return 0;
    if (piece.op < 0) break;
    ++operators;
    if (piece.op == kMathOperatorMinusCfr) ++minus;
    if (piece.op != previous) ++changes;
    previous = piece.op;
    lastOp = piece.op;
    const char* key = MathOperatorList_Cfr[piece.op].key;
    const char* words = MathOperatorList_Cfr[piece.op].expansion;
    // An "x" whose next byte is itself an operator key is spoken as plain "x" instead of its
    // expansion.
    if (std::strcmp(key, "x") == 0 && piece.nextByte != '\0') {
      const char next[2] = {piece.nextByte, '\0'};
      if (NormList_FindAbbrev(MathOperatorList_Cfr, next, kMathOperatorCountCfr, 'S') >= 0) words = "x";
    }
    if (std::strcmp(key, ":") == 0) colon = true;
    if (std::strcmp(key, "=") == 0) equals = true;
    if (NormWords_Append(line, words) == 0) return 0;
    // Blanks before the next number belong to no piece.
    while (expr[pos] == ' ') ++pos;
  }
  // The tests from here on need the whole expression. Refusing this late is harmless, as only the
  // scratch line has been written and no token added.
  if (operators == 0) return -1;
  // Numbers joined by minus signs alone are refused, such as "5 - 3 - 1"; "5 - 3 = 2" passes
  // because the operator changes.
  if (changes == 1 && minus == operators) return -1;
  if (colon) {
    const NormToken* last = LastToken(context);
    // A colon counts as division only in an equation: "6 : 2 = 3" is read, "6 : 2" is not.
    if ((last != nullptr && last->breakCode == 6) || !equals) return -1;
  }
  // Slashes alone, as in "3/4/5", do not make an expression either.
  if (changes == 1 && lastOp >= 0 && std::strcmp(MathOperatorList_Cfr[lastOp].key, "/") == 0) return -1;
  if (NormTokens_Add(context, line, offset, offset + n, kTokenDimension) == 0) return 0;
  return n;
}
