/*
 * Chooses the spoken form of a mark from the last token in the table and the word that follows in
 * the text. The functions keep no state between calls, so the tokens before the mark must already
 * be in the table when they run. The symbol reading tries its cases in a fixed order and the first
 * match wins; with no match the output stays empty and the result is 0. The slash test and the
 * range word use the same scanning helpers, while the quote test looks only at the marks it is
 * given.
 */
#include "normalise_en/symbol_reading.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_en/symbol_names.h"
#include "normalise_en/unit_lists.h"

namespace {

constexpr int32_t kBreakCodeBracket = 5;

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsPunct(char c) { return (Char_ClassU(U(c)) & kCharPunct) != 0; }
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsMarkerPair(const char* p) {
  const unsigned char a = U(p[0]);
  if (a != 0x9D && a != 0x8D) return false;  // not past the end of the text
  const unsigned char b = U(p[1]);
  return (a == 0x9D && (b == 0x8D || b == 0x8F)) || (a == 0x8D && b == 0x8F);
}
// The same two bytes in the other order, 9D 8F, form a marker pair, so the order decides whether
// SkipToWord steps over them or a word stops at them.
bool IsCodedSymbol(const char* p) { return U(p[0]) == 0x8F && U(p[1]) == 0x9D; }

// Where a word stops: the end, a blank, a no-break space, a marker pair or
// an internal symbol, and the characters of `stops`.
bool StopsWord(const char* p, const char* stops) {
  const char c = *p;
  // The NUL has to be caught here: without `stops` nothing below would end the scan at the end of
  // the text.
  if (c == '\0' || IsLineBlank(c) || U(c) == 0xA0 || IsMarkerPair(p) || IsCodedSymbol(p)) return true;
  return stops != nullptr && std::strchr(stops, c) != nullptr;
}

// Blanks, tabs and line ends, then marker pairs.
const char* SkipToWord(const char* p) {
  while (IsLineBlank(*p)) ++p;
  while (IsMarkerPair(p)) p += 2;
  return p;
}

// Copies the word at p (cut to 29 bytes) into word, stopping also at the
// characters of `stops` and, with `atPunct`, before any punctuation.
void CopyWord(const char* p, char (&word)[kWordKeyBytes], const char* stops, bool atPunct = false) {
  int32_t n = 0;
  while (n < kMaxNextWord && !StopsWord(p + n, stops) && !(atPunct && IsPunct(p[n]))) ++n;
  std::memcpy(word, p, static_cast<size_t>(n));
  word[n] = '\0';
}

// Null stands for a missing context or table, an empty table and a count above kMaxSpanTokens, so
// callers need only one test before they use the token.
const NormToken* LastToken(const NormContext* context) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

bool LastIs(const NormContext* context, const char* text) {
  const NormToken* last = LastToken(context);
  return last != nullptr && Str_CaseCompare(last->text, text) == 0;
}

bool IsNumber(const char* text) { return NormStr_IsNumberWithSeparators(text) != 0; }
bool IsLetters(const char* text) { return NormStr_IsAllLetters(text) != 0; }

bool IsUnitWord(const char* word) { return NormList_FindUnitByWord(UnitList, word, UnitListCount, 'S') >= 0; }

// Copies the NUL too and checks no size: the longest word passed here, "to the power", needs 13
// bytes. The constant 1 lets callers return the call directly.
int32_t Write(char* out, const char* word) {
  std::memcpy(out, word, std::strlen(word) + 1);
  return 1;
}

// Pairs written with a slash that is no operator: "TCP/IP", "C/C".
constexpr const char* kSlashPairs[][2] = {{"TCP", "IP"}, {"C", "C"}};

}  // namespace

std::span<const SymbolEntry> Symbol_NameList() { return SymbolNameList; }

int32_t Symbol_ReadInContext(const NormContext* context, const char* text, char* out) {
  if (text == nullptr || out == nullptr) return 0;
  out[0] = '\0';
  const char* start = SkipToWord(text);
  while (*start == '"' || *start == '\'' || *start == '(') ++start;
  char w[kWordKeyBytes];
  CopyWord(start, w, ",");
  // For an empty w this points past the terminator, so `rest` may be read only after w[0] has been
  // matched against a symbol.
  const char* rest = w + 1;
  const bool hasTokens = LastToken(context) != nullptr;

  if (w[0] == '#' && IsLetters(rest)) return Write(out, "hashtag");
  if (w[0] == '#' && IsNumber(rest)) return Write(out, "number");
  // A '#' standing alone looks past the blank. The number test comes first, so "C # 5" gives
  // "number", and "sharp" is left for a C with no number after the mark.
  if (std::strcmp(w, "#") == 0) {
    char next[kWordKeyBytes];
    CopyWord(SkipToWord(start + 1), next, nullptr);
    if (IsNumber(next)) return Write(out, "number");
    if (LastIs(context, "C")) return Write(out, "sharp");
  }
  // H&M: the '&' is part of the name and silent. Tried before the general
  // '&' reading, which would otherwise always take it.
  if (Str_CaseCompare(w, "&M") == 0 && LastIs(context, "H")) return 1;
  if (w[0] == '&') {
    if (IsLetters(rest)) return Write(out, "and");
    // Takes what the letters test above refuses because of the digits: "R&D2" has the rest "D2", a
    // D followed by a number.
    if (LastIs(context, "R") && (rest[0] == 'D' || rest[0] == 'd') && IsNumber(rest + 1)) return Write(out, "and");
  }
  // A lone '&' needs a token before it and a word or number after it. The closing marks end the
  // next word, so that "A & B)" is tested with "B" and not "B)".
  if (std::strcmp(w, "&") == 0 && hasTokens) {
    char next[kWordKeyBytes];
    CopyWord(SkipToWord(start + 1), next, ":;)]}>");
    if (IsLetters(next) || IsNumber(next)) return Write(out, "and");
  }
  if (Str_CaseCompare(w, "/yr") == 0 && hasTokens) return Write(out, "per");
  if (w[0] == '^' && IsNumber(rest)) return Write(out, "to the power");
  if (w[0] == '/') {
    char next[kWordKeyBytes];
    // Copied afresh and not taken from w, because w stops only at a comma: "km/h)" must give "h"
    // for the unit lookup.
    CopyWord(SkipToWord(start + 1), next, ",:;)]}>");
    const NormToken* last = LastToken(context);
    // Both sides must be units, as in "km/h"; otherwise the slash gets no context reading. The
    // token before is looked up in two ways, the word after it in one.
    if (last != nullptr && IsUnitWord(next) &&
        (IsUnitWord(last->text) || NormList_FindUnit(UnitList, last->text, UnitListCount, 'S') >= 0))
      return Write(out, "per");
  }
  return 0;
}

int32_t Symbol_IsSlashOperator(const NormContext* context, const char* text, int32_t position, const char* after,
                               int32_t startOffset) {
  if (text == nullptr || position < 0 || after == nullptr) return 0;
  const char c = text[position];
  const NormToken* last = LastToken(context);
  if (c == '^') {
    // The digit must follow at once, and the token before must end exactly where the mark starts,
    // so a blank on either side makes '^' no operator.
    return (after[0] >= '0' && after[0] <= '9' && last != nullptr && last->end == startOffset &&
            last->tokenClass == kTokenRuleOutput)
               ? 1
               : 0;
  }
  if (c != '/') return 0;
  char next[kWordKeyBytes];
  // Stopping at punctuation lets "TCP/IP." still match its pair.
  CopyWord(SkipToWord(after), next, nullptr, true);
  const char* before = last != nullptr ? last->text : "";
  for (const auto& pair : kSlashPairs) {
    // Compared with case, so "tcp/ip" stays an operator. With no token before, the empty string
    // matches no pair and the slash counts as an operator too.
    if (std::strcmp(before, pair[0]) == 0 && std::strcmp(next, pair[1]) == 0) return 0;
  }
  return 1;
}

int32_t Symbol_IsQuoteBeforeClose(const NormContext*, char c, int32_t length, const char* text) {
  // The length and the non-empty first byte together make text[1] readable.
  if (length <= 1 || text == nullptr || text[0] == '\0') return 0;
  if (c != '"' && Punctuation_Code(c) != kBreakCodeQuote) return 0;
  return Punctuation_Code(text[1]) == kBreakCodeBracket ? 1 : 0;
}

int32_t Range_JoinWord(char* word, const NormContext* context, const char* after) {
  if (word == nullptr) return 0;
  word[0] = '\0';
  if (LastToken(context) == nullptr) return 0;
  // A null `after` is read as empty text and so gives "to".
  const char* p = SkipToWord(after != nullptr ? after : "");
  return Write(word, (*p == '*' || *p == '/' || *p == '=') ? "minus" : "to");
}
