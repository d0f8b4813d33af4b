// French marks between words: a mark read aloud becomes a word of its own,
// "/" after a measure becomes "par" and the unit, a word in guillemets after
// an elided article joins the article, short parenthesised remarks are
// passed over, and every other mark leaves its break code on the token
// before it.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise/norm_text.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/symbols_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

constexpr int32_t kBreakCodeBracket = 5;
constexpr unsigned char kOpenGuillemet = 0xAB;
constexpr unsigned char kCloseGuillemet = 0xBB;

const char* const kSymbolPatterns[] = {"##SYM##"};
const char* const kAlphaPatterns[] = {"##ALPHA##"};

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

NormToken* LastToken(NormContext* context) {
  NormTokenTable* table = context->tokens;
  if (table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// 1 for the mark's token end, plus 2 when a blank or line end follows it.
uint8_t BoundaryAfter(const char* next) { return static_cast<uint8_t>(1 | (IsLineBlank(*next) ? 2 : 0)); }

void SetBreak(NormToken* token, char mark, const char* next) {
  token->breakCode = Punctuation_Code(mark);
  if (token->boundary == 0) token->boundary = BoundaryAfter(next);
}

// « mot » right after an elided article (l'« homme »): the word joins the
// article's token. The bytes taken, 0 when that does not apply.
int32_t JoinGuillemetWord(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  NormToken* last = LastToken(context);
  if (last == nullptr || last->end != offset) return 0;
  int32_t i = 1;
  if (NormChar_IsBlank(text[i]) != 0) ++i;
  const int32_t k = NormPattern_Match_Cfr(match, text + i, offset + i, kAlphaPatterns, 1, kPatternModeWord);
  if (k <= 0) return 0;
  const int32_t wordEnd = i + k;
  i = wordEnd;
  if (NormChar_IsBlank(text[i]) != 0) ++i;
  if (U(text[i]) != kCloseGuillemet) return 0;
  const char after = text[i + 1];
  if (after != '\0' && NormChar_IsBlank(after) == 0) return 0;
  if (FrPunct_LastIsElision(context, last->text) == 0) return 0;
  const size_t have = strnlen(last->text, kWordKeyBytes);
  const size_t add = strnlen(match->text, kWordKeyBytes);
  if (have + add >= static_cast<size_t>(kWordKeyBytes)) return 0;
  std::memcpy(last->text + have, match->text, add);
  last->text[have + add] = '\0';
  last->end = offset + wordEnd;
  return i + 1;
}

// "/" and a unit after a measure: "par" and the unit's singular name. The
// bytes taken, 0 when that does not apply, -1 when the table or the line
// overflowed.
int32_t ReadPerUnit(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const NormTokenTable* table = context->tokens;
  if (table->count < 2 || table->count > kMaxSpanTokens) return 0;
  const NormToken& last = table->tokens[table->count - 1];
  const NormToken& before = table->tokens[table->count - 2];
  const bool adjacent = last.end == offset || (last.end == offset - 1 && NormChar_IsBlank(text[1]) != 0);
  if (!adjacent || (before.tokenClass != kTokenRuleOutput && before.tokenClass != kTokenMeasure)) return 0;
  const int32_t from = text[1] != '\0' && NormChar_IsBlank(text[2]) != 0 ? 2 : 1;
  const int32_t k = NormPattern_Match_Cfr(match, text + from, offset + from, UnitPatternList_Cfr,
                                          kUnitPatternCountCfr, kPatternModeMeasure);
  if (k <= 1 || strnlen(match->text, kWordKeyBytes) < 2) return 0;
  const int32_t index = NormList_FindUnit(UnitList_Cfr, match->text, kUnitListCountCfr, 'S');
  if (index < 0) return 0;
  if (context->scratch == nullptr) return 0;
  char* const words = context->scratch->rule[0];
  words[0] = '\0';
  if (NormWords_Append(words, "par") == 0 || Measure_PrimeUnitWord_Cfr(words, "1", index, nullptr, context) == 0)
    return -1;
  if (NormTokens_Add(context, words, offset, offset + from + k, kTokenMeasure) == 0) return -1;
  return from + k;
}

}  // namespace

int32_t NormRule_Punctuation_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t n = NormPattern_Match_Cfr(match, text, offset, kSymbolPatterns, 1, kPatternModeSymbol);
  if (n <= 0) return -1;
  // The marks are read as written, not as matched: the list has rows of its
  // own for the typographic marks that the matcher folds.
  const char* marks = text;

  if (n == 1 && U(marks[0]) == kOpenGuillemet) {
    if (const int32_t taken = JoinGuillemetWord(context, match, text, offset); taken > 0) return taken;
  }
  if (n == 1 && marks[0] == '/') {
    const int32_t taken = ReadPerUnit(context, match, text, offset);
    if (taken < 0) return 0;
    if (taken > 0) return taken;
  }

  const int32_t limit = context->parenthesisLimit;
  int32_t consumed = n;
  for (int32_t i = 0; i < n; ++i) {
    const char c = marks[i];
    int32_t run = 1;
    while (i + run < n && marks[i + run] == c) ++run;
    if (run >= 2) {
      i += run - 1;  // the run counts once, as its last mark
      NormToken* last = LastToken(context);
      if (last != nullptr && last->breakCode == kBreakCodeNone) SetBreak(last, c, text + i + 1);
    }

    if (c == '(') {
      const int32_t span = Paren_SpanLength(text + i);
      if (span == 0 && limit == 0) return 0;
      if (span > 0 && (limit == 0 || span < limit)) {
        consumed = i + span;
        break;
      }
    }

    const int32_t k = NormList_FindSymbolChar(c, SymbolList_Cfr);
    if (k < 0) continue;
    const SymbolEntry& symbol = SymbolList_Cfr[k];
    const bool read =
        symbol.kind == kSymbolSpoken ||
        (symbol.kind == kSymbolOperator && Symbol_IsSlashOperator_Cfr(context, marks, i, text + n, offset) != 0);
    if (read) {
      char special[kWordKeyBytes];
      int32_t extra = 0;
      const bool replaced = FrSymbol_SpecialReading(context, k, text, special, &extra) != 0;
      if (NormTokens_Add(context, replaced ? special : symbol.name, offset, offset + n, kTokenSymbolWord) == 0)
        return 0;
      if (replaced && consumed < n + extra) consumed = n + extra;
      continue;
    }
    NormToken* last = LastToken(context);
    if (i >= 2 || last == nullptr) continue;
    if (last->breakCode != kBreakCodeNone) {
      const bool weak = last->breakCode == kBreakCodeBracket || last->breakCode == kBreakCodeQuote;
      if (weak && std::strchr(",:.?!", c) != nullptr) SetBreak(last, c, text + i + 1);
      continue;
    }
    SetBreak(last, c, text + i + 1);
  }
  return consumed;
}
