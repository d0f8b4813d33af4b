// The sentence end: runs of sentence marks and blanks, what they leave on
// the token before them, whether the sentence ends after them, and the
// trailing marks that still belong to an ended sentence.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"

const char* const SentenceMarkPatterns[kSentenceMarkPatternCount] = {
    ".", "!", "?", ";", "\n", "\r", " ", "\t", "\xA0",
};

namespace {

// Break codes the sentence end writes besides the marks' own.
constexpr int32_t kBreakCodeEllipsis = 12;
constexpr int32_t kBreakCodeLineBreak = 16;
constexpr int32_t kBreakCodeQuestionExclamation = 17;

// Token classes the full-stop rules look at.
bool IsRuleWord(int32_t c) { return c == kTokenRuleOutput; }
bool IsExpansion(int32_t c) { return c == kTokenExpansion; }
bool IsAddressWord(int32_t c) { return c == kTokenAddress; }

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline bool IsAlnum(char c) { return IsDigit(c) || IsCapital(c) || IsSmall(c); }
inline bool IsBlank(char c) { return NormChar_IsBlank(c) != 0; }
// A blank of a line: space or no-break space, not a tab or line end.
inline bool IsSpace(char c) { return c == ' ' || U(c) == 0xA0; }

// A mark of the text (punctuation class), not a blank and not a byte of the
// in-band coding.
inline bool IsSymbolChar(char c) {
  const unsigned char u = U(c);
  return (Char_ClassU(u) & kCharPunct) != 0 && u != 0xA0 && u != 0x8D && u != 0x8F && u != 0x90 && u != 0x9D;
}

NormToken* LastToken(NormContext* context) {
  NormTokenTable* table = context->tokens;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// What the marks leave on the last token: the break code (always when the
// sentence ends there, else only when it has none) and the boundary bits
// while the boundary is 0.
void MarkLast(NormToken* last, int32_t code, uint8_t boundary, bool always) {
  if (last == nullptr) return;
  if (always || last->breakCode == kBreakCodeNone) last->breakCode = code;
  if (last->boundary == 0) last->boundary = boundary;
}

// Only '?' and '!', holding both (the marks' trailing blanks aside).
bool IsMixedQuestionExclamation(const char* marks, int32_t length) {
  while (length > 0 && IsBlank(marks[length - 1])) --length;
  char run[kWordLineBytes];
  if (length < 1 || length >= kWordLineBytes) return false;
  std::memcpy(run, marks, static_cast<size_t>(length));
  run[length] = '\0';
  return NormStr_IsQuestionExclamation(run) != 0;
}

bool StartsWithEllipsis(const char* marks, int32_t length) {
  return SentenceEnd_HookEllipsis() != 0 && length >= 3 && marks[0] == '.' && marks[1] == '.' && marks[2] == '.';
}

// The code an ending run of marks gives the last token.
int32_t EndCode(const char* marks, int32_t length) {
  if (IsMixedQuestionExclamation(marks, length)) return kBreakCodeQuestionExclamation;
  if (StartsWithEllipsis(marks, length)) {
    int32_t j = 3;
    while (j < length && IsBlank(marks[j])) ++j;
    if (j < length && (marks[j] == '?' || marks[j] == '!')) return Punctuation_Code(marks[j]);
  }
  return Punctuation_Code(marks[0]);
}

// A full stop after an initial or a capitalised word (not an expansion)
// before a small letter: an abbreviation, the sentence goes on.
bool IsAbbreviationBeforeSmall(const NormToken* previous, const char* after) {
  if (previous == nullptr || IsExpansion(previous->tokenClass)) return false;
  const bool shortOrCapital = strnlen(previous->text, kWordKeyBytes) == 1 || IsCapital(previous->text[0]);
  return shortOrCapital && IsSmall(after[0]);
}

// A full stop (at `stop` in the text) followed by further marks, or by a
// symbol of the text: the sentence ends when the next letter after the
// marks and symbols is a capital (no comma right after the stop, not after
// an expansion, nor after a plain word when a dash and a number follow), or
// when a tag point follows the stop directly (not after an expansion).
bool EndsAfterOtherMarks(const NormToken* previous, const char* stop) {
  const bool afterExpansion = previous != nullptr && IsExpansion(previous->tokenClass);
  if (U(stop[1]) == 0x9D && U(stop[2]) == 0x8F) return !afterExpansion;
  const char* q = stop + 1;
  while (IsBlank(*q) || IsSymbolChar(*q)) ++q;
  const char* r = stop + 1;
  while (IsBlank(*r)) ++r;
  const bool dashNumber = NormChar_IsDash(r[0]) != 0 && IsDigit(r[1]);
  const bool plainBeforeDashNumber = previous != nullptr && IsRuleWord(previous->tokenClass) && dashNumber;
  return IsCapital(*q) && stop[1] != ',' && !afterExpansion && !plainBeforeDashNumber;
}

}  // namespace

int32_t Paren_SpanLength(const char* text) {
  if (text == nullptr) return 0;
  const char* close = std::strchr(text, ')');
  return close == nullptr ? 0 : static_cast<int32_t>(close - text) + 1;
}

int32_t NormRule_SentenceEnd(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                             int32_t* endPending) {
  if (context == nullptr || match == nullptr || text == nullptr || endPending == nullptr) return -1;
  const int32_t n = NormPattern_Match(match, text, offset, SentenceMarkPatterns, kSentenceMarkPatternCount,
                                      kPatternModeSentenceMarks);
  if (n <= 0) return -1;
  const char* m = match->text;
  const auto length = static_cast<int32_t>(strnlen(m, kWordLineBytes));
  if (length < 1) return -1;
  const char* after = text + n;

  int32_t lead = 0;
  int32_t lineFeeds = 0;
  while (lead < length && IsBlank(m[lead])) {
    if (m[lead] == '\n') ++lineFeeds;
    ++lead;
  }
  const char* marks = m + lead;
  const int32_t markCount = length - lead;

  // A full stop that runs straight into a letter or digit is an
  // abbreviation, a decimal point or part of an address: not ours.
  if (markCount == 1 && marks[0] == '.' && IsAlnum(after[0]) && lineFeeds < 2) return -1;

  const auto boundary = static_cast<uint8_t>((IsBlank(m[0]) ? 1 : 0) | (IsBlank(m[length - 1]) ? 2 : 0));
  NormToken* last = LastToken(context);
  auto end = [&](int32_t code, bool always) {
    MarkLast(last, code, boundary, always);
    *endPending = 1;
    return n;
  };

  if (after[0] == '\0') {
    if (markCount > 0) MarkLast(last, EndCode(marks, markCount), boundary, true);
    *endPending = 1;
    return n;
  }
  if (markCount > 0 && (marks[0] == '?' || marks[0] == '!' || marks[0] == ';'))
    return end(EndCode(marks, markCount), true);

  // Line ends: a paragraph break ends the sentence, one line end is a break
  // of its own.
  if (lineFeeds >= 2) return end(kBreakCodeFullStop, false);
  if (lineFeeds == 1) MarkLast(last, kBreakCodeLineBreak, boundary, false);

  if (markCount > 0 && marks[0] == '.') {
    const char next = markCount > 1 ? marks[1] : '\0';
    if (IsSpace(next)) {
      int32_t j = 1;
      while (j < markCount && IsBlank(marks[j])) ++j;
      const bool markFollows = j < markCount;
      const bool listWord = last != nullptr && (IsRuleWord(last->tokenClass) || IsExpansion(last->tokenClass) ||
                                                IsAddressWord(last->tokenClass));
      const bool goesOn = (listWord && (markFollows || !IsCapital(after[0]))) || IsAbbreviationBeforeSmall(last, after);
      if (!goesOn) return end(kBreakCodeFullStop, true);
    } else if (next == '\t' || next == '\n' || next == '\r') {
      if (!IsAbbreviationBeforeSmall(last, after)) return end(kBreakCodeFullStop, true);
    } else if (StartsWithEllipsis(marks, markCount) && (markCount == 3 || IsBlank(marks[3]))) {
      int32_t j = 3;
      while (j < markCount && IsBlank(marks[j])) ++j;
      if (j > 3 && j < markCount && (marks[j] == '?' || marks[j] == '!') &&
          (j + 1 == markCount || IsBlank(marks[j + 1])))
        return end(Punctuation_Code(marks[j]), true);
      if (!IsSmall(after[0])) return end(kBreakCodeFullStop, true);
      MarkLast(last, kBreakCodeEllipsis, boundary, false);
      return n;
    } else if (EndsAfterOtherMarks(last, text + lead)) {
      return end(kBreakCodeFullStop, true);
    }
  }

  if (markCount > 0) MarkLast(last, Punctuation_Code(marks[0]), boundary, false);
  return n;
}

int32_t SentenceEnd_SkipTrailing(NormContext* context, PatternMatch*, const char* text, int32_t offset) {
  if (text == nullptr) return 0;
  const int32_t limit = context != nullptr ? context->parenthesisLimit : 0;
  const bool codedSymbols = NormDispatch_BuildSlots.internalSymbols != 0;
  const std::span<const SymbolEntry> symbols = Symbol_NameList();
  int32_t i = 0;
  for (;;) {
    const char c = text[i];
    if (c == '\0') break;
    const unsigned char u = U(c);
    if (u == 0x9D && (U(text[i + 1]) == 0x8F || U(text[i + 1]) == 0x8D)) {
      i += 2;
      continue;
    }
    if (u == 0x8D && U(text[i + 1]) == 0x8F) break;
    if (codedSymbols && u == 0x8F && U(text[i + 1]) == 0x9D) break;
    if (IsAlnum(c)) break;
    if (c == '(') {
      // A short bracketed remark still belongs to the sentence before it.
      const int32_t span = Paren_SpanLength(text + i);
      if (span > 0 && (limit == 0 || span < limit)) {
        i += span;
        continue;
      }
      if (span == 0 && limit != 0) break;
    }
    if (IsSymbolChar(c)) {
      if (IsAlnum(text[i + 1])) break;
      int32_t run = 1;
      while (text[i + run] == c) ++run;
      if (run >= 3) {
        i += run;
        continue;
      }
      const int32_t k = NormList_FindSymbolChar(c, symbols);
      if (k >= 0) {
        const int16_t kind = symbols[static_cast<size_t>(k)].kind;
        if (kind == kSymbolSpoken) break;
        if (kind == kSymbolOperator && Symbol_IsSlashOperator(context, text, i, text + i + 1, offset + i) != 0) break;
      }
    }
    if (SentenceEnd_HookStopChar(c) != 0) break;
    ++i;
  }
  return i;
}
