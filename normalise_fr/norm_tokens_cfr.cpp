// The French token adders, in place of normalise/norm_tokens_add.cpp: word
// lines into tokens of at most 29 bytes, with the French cut of long number
// words. The copies of a word go into the context's work lines, never onto
// the stack.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/norm_tokens_internal.h"
#include "normalise_fr/norm_framework_cfr.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

// Turns words into entries of the context's token table. NormTokens_Add splits a line at blanks
// and hands each word to NormTokens_AddOne, which drops speller marks, cuts long words and stores
// the pieces through Store. Both work in the context's scratch lines, adder[0] for the line and
// adder[1] for the word, so a second call on the same context must not overlap the first. A result
// of 0 stops the caller, while a word that yields no token still counts as success.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
bool IsPieceCut(char c) { return c == '-' || c == '.' || c == '\''; }
bool IsWordBreak(char c) { return c == ' ' || c == '\t'; }

bool TableFull(NormContext* context) {
  // A full table also raises the context's flag, so a caller only has to return 0.
  if (context->tokens->count < kMaxSpanTokens) return false;
  context->tableFullFlag = 1;
  return true;
}

// One token of n bytes (at most 29) of text; the count raised.
NormToken* Store(NormContext* context, const char* text, int32_t n, int32_t start, int32_t end, int32_t tokenClass,
                 int16_t speller) {
  NormToken* t = NormTokens_NextFree(context);
  if (t == nullptr) return nullptr;
  NormTokens_CopyText(t->text, text, n);
  t->start = start;
  t->end = end;
  t->tokenClass = tokenClass;
  t->spellerWord = speller;
  ++context->tokens->count;
  return t;
}

// Compares the text at `at` with a word, byte for byte.
int32_t MatchAt(const char* text, int32_t at, const char* word) {
  const size_t n = std::strlen(word);
  // An empty table entry counts as no match; otherwise it would match everywhere with length 0.
  return n > 0 && std::strncmp(text + at, word, n) == 0 ? static_cast<int32_t>(n) : 0;
}

}  // namespace

// Walks over number words written together and returns the length at which to cut. A scale name
// ends the walk and is included in the cut; an unknown word ends it and is left out. The result is
// 0 when the word does not begin with a known number word.
int32_t FrNormTokens_ScaleWordLength(const char* word) {
  if (word == nullptr) return 0;
  const int32_t length = static_cast<int32_t>(strnlen(word, kWordLineBytes));
  int32_t p = 0;
  int32_t q = 0;
  for (;;) {
    // Plurals are tried first, since a singular that is a prefix of its plural would cut off the
    // final "s".
    for (const FrScaleName* table : {kFrScalePlural, kFrScaleSingular})
      for (int32_t i = 0; i < kFrScaleCount; ++i)
        if (table[i].digits > 0)
          if (const int32_t n = MatchAt(word, p, table[i].name)) return p + n;
    bool tens = false;
    for (const char* w : kFrTensNormal)
      if (const int32_t n = MatchAt(word, p, w)) {
        p += n;
        tens = true;
        break;
      }
    bool units = false;
    for (int32_t i = 19; i >= 0 && !units; --i)
      if (const int32_t n = MatchAt(word, p, kFrUnitWords[i])) {
        q = p;
        p += n;
        units = true;
      }
    if (units) {
      // A unit word that reaches the end may go on in the next piece, so the cut falls before it:
      // with entries "deux" and "trois", "deuxtrois" gives 4.
      if (p >= length) return q;
      continue;
    }
    if (p >= length) return tens ? q : p;
    if (!tens) return p;
  }
}

int32_t FrNormWords_AppendEt(char* line) {
  if (line == nullptr) return 0;
  const size_t used = strnlen(line, kWordLineBytes);
  // Three bytes and the closing NUL must fit. A line with no NUL within its size is refused here
  // too.
  if (used + 3 >= static_cast<size_t>(kWordLineBytes)) return 0;
  std::memcpy(line + used, "et ", 4);
  return 1;
}

// Every piece of a cut word carries the same `start` and `end`. When the table fills up midway,
// the pieces already stored stay in it.
int32_t NormTokens_AddOne(NormContext* context, const char* word, int32_t start, int32_t end, int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr) return 0;
  if (TableFull(context)) return 0;
  if (word == nullptr || word[0] == '\0') return 1;
  if (std::strchr(word, static_cast<char>(kNormFieldSeparator)) != nullptr)
    return NormTokens_AddFieldSplit(context, word, static_cast<char>(kNormFieldSeparator), start, end, tokenClass);

  // The copy: at most 2,899 bytes, speller marks dropped from a marked word.
  char* copy = context->scratch->adder[1];
  const bool marked = U(word[0]) == kNormSpellerMark || NormTokens_HookMarkedWord(word) != 0;
  // Tokens of a fraction lose their marks too, but are not flagged as speller words.
  const int16_t speller = marked && tokenClass != kTokenFraction ? 1 : 0;
  int32_t length = 0;
  for (const char* p = word; *p != '\0' && length < kMaxWordLine; ++p)
    if (!marked || U(*p) != kNormSpellerMark) copy[length++] = *p;
  copy[length] = '\0';
  if (length == 0) return 1;

  // Pieces of at most 29 bytes while more than 29 are left.
  int32_t at = 0;
  // Each pass takes at most 29 bytes while more than 29 are left, so at least one byte remains for
  // the last token.
  while (length - at > kMaxTokenText) {
    if (TableFull(context)) return 0;
    const char* piece = copy + at;
    int32_t cut = -1;
    // Searches backwards for the last cut byte that leaves at least two bytes before it. With cut
    // bytes at 10 and 20, the token gets bytes 0 to 19, byte 20 is dropped and the next piece
    // starts at 21.
    for (int32_t k = kMaxTokenText - 1; k >= 2 && cut < 0; --k)
      if (IsPieceCut(piece[k])) cut = k;
    if (cut >= 0) {
      Store(context, piece, cut, start, end, tokenClass == kTokenWord ? kTokenWordPiece : tokenClass, speller);
      at += cut + 1;
      continue;
    }
    char head[kWordKeyBytes];
    // The scan sees only these 29 bytes, so a scale word that runs past them cannot match.
    std::memcpy(head, piece, kMaxTokenText);
    head[kMaxTokenText] = '\0';
    const int32_t scale = FrNormTokens_ScaleWordLength(head);
    // A length of 0 would never advance `at`, so the piece then takes the full 29 bytes.
    const int32_t n = scale > 0 && scale <= kMaxTokenText ? scale : kMaxTokenText;
    NormToken* t = Store(context, piece, n, start, end, tokenClass, speller);
    if (scale > 0 && t != nullptr) t->breakCode = kBreakCodeFieldSeparator;
    at += n;
  }

  if (TableFull(context)) return 0;
  NormToken* last = Store(context, copy + at, length - at, start, end, tokenClass, speller);
  if (last == nullptr) return 0;
  int32_t n = static_cast<int32_t>(std::strlen(last->text));
  // Trailing commas become a break code: "deux," is stored as "deux". A lone comma keeps its text.
  if (n > 1 && last->text[n - 1] == ',') {
    while (n > 0 && last->text[n - 1] == ',') last->text[--n] = '\0';
    last->breakCode = kBreakCodeComma;
  }
  return 1;
}

int32_t NormTokens_Add(NormContext* context, const char* words, int32_t start, int32_t end, int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr) return 0;
  if (words == nullptr || std::strpbrk(words, " \t") == nullptr)
    return NormTokens_AddOne(context, words, start, end, tokenClass);
  // AddOne copies into adder[1] while its word still points into this line, so the two buffers
  // must differ.
  char* line = context->scratch->adder[0];
  const int32_t length = static_cast<int32_t>(strnlen(words, kMaxWordLine));
  std::memcpy(line, words, static_cast<size_t>(length));
  line[length] = '\0';
  for (int32_t at = 0; at < length;) {
    int32_t stop = at;
    while (stop < length && !IsWordBreak(line[stop])) ++stop;
    // Ends the word in place; at the end of the line this only rewrites the NUL.
    line[stop] = '\0';
    if (stop > at && NormTokens_AddOne(context, line + at, start, end, tokenClass) == 0) return 0;
    at = stop + 1;
  }
  return 1;
}

int32_t NormTokens_AddWithCode(NormContext* context, const char* word, uint8_t code, int32_t start, int32_t end,
                               int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  if (TableFull(context)) return 0;
  // A word too long for one token is skipped with success, not cut into pieces.
  if (word == nullptr || word[0] == '\0' || strnlen(word, kWordKeyBytes) >= kWordKeyBytes) return 1;
  NormToken* t = Store(context, word, static_cast<int32_t>(std::strlen(word)), start, end, tokenClass, 0);
  if (t == nullptr) return 0;
  t->preClass = code;
  return 1;
}
