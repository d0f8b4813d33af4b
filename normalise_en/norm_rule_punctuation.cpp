// Marks between words: spoken symbols become words, "/" between a word and
// a unit becomes "per", an apostrophe joins the word after it to the token
// before, short bracketed remarks are passed over, and every other mark
// leaves its break code on the token before it.
#include <algorithm>
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise_en/coded_symbol_names.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/symbol_names.h"
#include "normalise_en/symbol_reading.h"
#include "normalise_en/unit_lists.h"

namespace {

constexpr int32_t kBreakCodeBracket = 5;

// A symbol run of the symbol mode holds at most 29 bytes and one internal
// symbol begun before the limit.
constexpr size_t kMarkRunBytes = kWordKeyBytes + 4;

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsBlank(char c) { return NormChar_IsBlank(c) != 0; }
inline bool IsCodedStart(const char* p) { return U(p[0]) == 0x8F && U(p[1]) == 0x9D; }

NormToken* LastToken(NormContext* context) {
  NormTokenTable* table = context->tokens;
  if (table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// The boundary bits of a mark at text[i] (the span's byte offset + i):
// 1 when a blank comes before it, 2 when a blank follows it at text[next].
uint8_t BoundaryBits(const char* text, int32_t i, int32_t offset, int32_t next) {
  const bool before = offset + i > 0 && IsBlank(text[i - 1]);
  return static_cast<uint8_t>((before ? 1 : 0) | (IsBlank(text[next]) ? 2 : 0));
}

// A silent mark: its break code goes to the last token when it has none, or
// replaces a bracket or quote code when the mark is a stronger one.
void LeaveBreak(NormContext* context, char mark, uint8_t boundary, bool replaceWeak) {
  NormToken* last = LastToken(context);
  if (last == nullptr) return;
  const bool weak = last->breakCode == kBreakCodeBracket || last->breakCode == kBreakCodeQuote;
  if (last->breakCode == kBreakCodeNone || (replaceWeak && weak && std::strchr(",:.?!", mark) != nullptr))
    last->breakCode = Punctuation_Code(mark);
  if (last->boundary == 0) last->boundary = boundary;
}

// Where the digits after '#' or '*' end: the end, a blank, a line break, a
// marker, a sentence mark or a comma.
bool EndsNumber(const char* p) {
  const char c = *p;
  const unsigned char u = U(c);
  return c == '\0' || IsBlank(c) || u == 0x9D || u == 0x8D || u == 0x8F || c == '.' || c == '!' || c == '?' ||
         c == ';' || c == ',';
}

// The digits at p read one by one as speller words; their count (0 when no
// number of digits alone follows), -1 when the line would overflow.
int32_t AppendDigitWords(char* words, const char* p) {
  int32_t d = 0;
  while (IsDigit(p[d])) ++d;
  if (d == 0 || !EndsNumber(p + d)) return 0;
  for (int32_t k = 0; k < d; ++k) {
    char word[kWordKeyBytes];
    word[0] = static_cast<char>(kNumberWordMark);
    const char* name = NumberWordList[p[k] - '0'];
    const size_t len = std::strlen(name);
    std::memcpy(word + 1, name, len + 1);
    if (NormWords_Append(words, word) == 0) return -1;
  }
  return d;
}

// "'" and the word after it joined to the token it follows: the bytes
// taken, 0 when that does not apply.
int32_t JoinApostropheWord(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  NormToken* last = LastToken(context);
  if (last == nullptr || last->end != offset) return 0;
  const int32_t k =
      NormPattern_Match(match, text + 1, offset + 1, NormWordPatterns, kNormWordPatternCount, kPatternModeWord);
  if (k <= 0) return 0;
  const size_t have = strnlen(last->text, kWordKeyBytes);
  const size_t add = strnlen(match->text, kWordKeyBytes);
  if (add == 0 || have + 1 + add >= static_cast<size_t>(kWordKeyBytes)) return 0;
  last->text[have] = '\'';
  std::memcpy(last->text + have + 1, match->text, add);
  last->text[have + 1 + add] = '\0';
  last->end = offset + 1 + k;
  return 1 + k;
}

// "/" and a unit after a word or measure token: "per" and the unit's name.
// The bytes taken, 0 when that does not apply, -1 when the table is full.
int32_t ReadPerUnit(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const NormToken* last = LastToken(context);
  if (last == nullptr || last->breakCode != kBreakCodeNone) return 0;
  if (last->tokenClass != kTokenRuleOutput && last->tokenClass != kTokenMeasure) return 0;
  const bool adjacent = last->end == offset || (offset >= 1 && last->end == offset - 1 && IsBlank(text[-1]));
  if (!adjacent) return 0;
  const int32_t k =
      NormPattern_Match(match, text + 1, offset + 1, CompoundUnitList, CompoundUnitCount, kPatternModeMeasure);
  if (k <= 0) return 0;
  const int32_t index = NormList_FindUnit(UnitList, match->text, UnitListCount, 'S');
  if (index < 0) return 0;
  const UnitEntry& unit = UnitList[index];
  char name[sizeof unit.singular + 1];
  const size_t len = strnlen(unit.singular, sizeof unit.singular);
  std::memcpy(name, unit.singular, len);
  name[len] = '\0';
  char words[kWordLineBytes] = "";
  if (NormWords_Append(words, "per") == 0 || NormWords_Append(words, len > 0 ? name : match->text) == 0) return -1;
  if (NormTokens_Add(context, words, offset, offset + 1 + k, kTokenMeasure) == 0) return -1;
  return 1 + k;
}

// A currency sign with digits after it opens an amount (=$2): the run of
// marks ends before it, so the money rule reads the amount.
bool OpensAmount(const char* p) {
  const unsigned char u = U(p[0]);
  const bool sign = u == '$' || u == 0x80 || u == 0x83 || (u >= 0xA2 && u <= 0xA5);
  return sign && IsDigit(p[1]);
}

// An amount after blanks: digits, or a sign and digits.
bool AmountFollows(const char* p) {
  while (IsBlank(*p)) ++p;
  return IsDigit(*p) || OpensAmount(p);
}

}  // namespace

int32_t NormRule_Punctuation(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  int32_t n =
      NormPattern_Match(match, text, offset, NormSymbolPatterns, kNormSymbolPatternCount, kPatternModeSymbol);
  if (n <= 0) return -1;
  // The run as matched (typographic marks folded), byte for byte over the
  // text; the work record is lent on to the matches below.
  char marks[kMarkRunBytes];
  const size_t length = strnlen(match->text, kMarkRunBytes);
  if (length != static_cast<size_t>(n) || length >= kMarkRunBytes) return -1;
  std::memcpy(marks, match->text, length + 1);
  for (int32_t i = 1; i < n; ++i) {
    if (IsCodedStart(text + i - 1) || (i >= 2 && IsCodedStart(text + i - 2))) continue;  // inside an internal symbol
    if (OpensAmount(text + i)) {
      n = i;
      marks[i] = '\0';
      break;
    }
  }
  // "=" between two amounts is spoken ($5-$3=$2).
  if (n == 1 && marks[0] == '=') {
    const NormToken* last = LastToken(context);
    if (last != nullptr && (last->tokenClass == kTokenMoney || last->tokenClass == kTokenMeasure) &&
        AmountFollows(text + 1)) {
      if (NormTokens_Add(context, "equals", offset, offset + 1, kTokenSymbolWord) == 0) return 0;
      return 1;
    }
  }

  if (n == 1 && marks[0] == '\'') {
    if (const int32_t taken = JoinApostropheWord(context, match, text, offset); taken > 0) return taken;
  }
  if (n == 1 && marks[0] == '/') {
    const int32_t taken = ReadPerUnit(context, match, text, offset);
    if (taken < 0) return 0;
    if (taken > 0) return taken;
  }

  const int32_t limit = context->parenthesisLimit;
  int32_t consumed = n;
  int32_t i = 0;
  while (i < n) {
    const char c = marks[i];
    const char* at = text + i;
    const int32_t position = offset + i;

    if (IsCodedStart(at) && i + 2 < n) {
      const char key[4] = {at[0], at[1], at[2], '\0'};
      const int32_t k = NormList_FindAbbrev(CodedSymbolNameList, key, kCodedSymbolNameCount, 'S');
      if (k >= 0 &&
          NormTokens_Add(context, CodedSymbolNameList[k].expansion, position, position + 3, kTokenSymbolWord) == 0)
        return 0;
      i += 3;
      continue;
    }

    int32_t run = 1;
    while (i + run < n && marks[i + run] == c) ++run;
    if (run >= 2) {
      LeaveBreak(context, c, BoundaryBits(text, i, offset, i + run), false);
      i += run;
      continue;
    }

    if (c == '(') {
      const int32_t span = Paren_SpanLength(at);
      if (span > 0 && (limit == 0 || span < limit)) {
        i += span;
        consumed = std::max(consumed, i);
        continue;
      }
      if (span == 0 && limit == 0) return 0;
    }

    const int32_t k = NormList_FindSymbolChar(c, SymbolNameList);
    const int16_t kind = k >= 0 ? SymbolNameList[k].kind : static_cast<int16_t>(kSymbolSilent);
    if (kind == kSymbolSpoken) {
      char word[kWordKeyBytes];
      const char* name = Symbol_ReadInContext(context, at, word) != 0 ? word : SymbolNameList[k].name;
      if (name[0] != '\0' && NormTokens_Add(context, name, position, position + 1, kTokenSymbolWord) == 0) return 0;
      if ((c == '#' || c == '*') && i == n - 1) {
        char words[kWordLineBytes] = "";
        const int32_t digits = AppendDigitWords(words, text + n);
        if (digits < 0) return 0;
        if (digits > 0) {
          if (NormTokens_Add(context, words, offset + n, offset + n + digits, kTokenRuleOutput) == 0) return 0;
          consumed = n + digits;
        }
      }
      ++i;
      continue;
    }
    if (kind == kSymbolOperator && Symbol_IsSlashOperator(context, text, i, at + 1, position) != 0) {
      if (NormTokens_Add(context, SymbolNameList[k].name, position, position + 1, kTokenSymbolWord) == 0) return 0;
      ++i;
      continue;
    }
    if (Symbol_IsQuoteBeforeClose(context, c, n - i, at) == 0)
      LeaveBreak(context, c, BoundaryBits(text, i, offset, i + 1), true);
    ++i;
  }
  return consumed;
}
