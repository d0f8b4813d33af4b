// The word adders of the English builds: word lines into words, letter
// groups and pieces, and the attachment of punctuation-only words. Kept in
// a file of its own: a build with other adding rules replaces this file.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_tokens_internal.h"

namespace {

bool IsLineBlank(unsigned char c) { return c == ' ' || c == 0xA0 || c == '\t' || c == '\n' || c == '\r'; }
// Compares the class as a number instead of testing bits, so the result rests on the order of the
// class values.
bool IsLetter(char c) { return Char_ClassU(static_cast<unsigned char>(c)) >= kCharSmall; }
bool IsCapital(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & kCharCapital) != 0; }
bool IsPieceCut(char c) { return c == '-' || c == '.' || c == '\''; }
// A range test: the classes meant here must keep their values next to each other between these
// two.
bool IsLanguageClass(int32_t c) { return c >= kTokenLanguageSpan && c <= kTokenSingleCapital; }

// Copies at most kMaxWordLine bytes of text into a line buffer.
int32_t CopyLine(char (&line)[kWordLineBytes], const char* text) {
  // Longer text is cut without notice. The buffer must have room for kMaxWordLine bytes and the
  // NUL.
  const int32_t n = static_cast<int32_t>(strnlen(text, kMaxWordLine));
  std::memcpy(line, text, static_cast<size_t>(n));
  line[n] = '\0';
  return n;
}

// The last token of a word (n bytes, at most 29): trailing commas become
// break code 1; for the language-span classes a final '.', '?' or '!'
// becomes the break code.
int32_t StoreLast(NormContext* context, const char* text, int32_t n, int32_t start, int32_t end,
                  int32_t storedClass, int32_t givenClass, int16_t speller) {
  NormToken* t = NormTokens_NextFree(context);
  if (t == nullptr) return 0;
  // Needs n of at least 1. Taken from the text as given, before commas are stripped, so "ab?,"
  // ends as "ab?" with the comma code and its '?' stays.
  const char last = text[n - 1];
  int32_t length = NormTokens_CopyText(t->text, text, n);
  t->start = start;
  t->end = end;
  t->tokenClass = storedClass;
  t->spellerWord = speller;
  // A lone "," keeps its text and gets no break code here.
  if (length >= 2 && t->text[length - 1] == ',') {
    while (length > 0 && t->text[length - 1] == ',') t->text[--length] = '\0';
    t->breakCode = kBreakCodeComma;
  }
  // The caller's class is tested because a language span is stored under kTokenCode.
  if (IsLanguageClass(givenClass) && (last == '.' || last == '?' || last == '!')) {
    t->breakCode = Punctuation_Code(last);
    while (length > 0 && t->text[length - 1] == last) t->text[--length] = '\0';
  }
  ++context->tokens->count;
  return 1;
}

}  // namespace

// Trims a copy of the line, then takes one of three ways: a line with blanks gives one token call
// per word, a spelled word goes in letter groups, and the rest goes in whole. All tokens get the
// same start and end. Gives 0 at the first failed add, with the earlier tokens left in the table;
// an empty line gives 1.
int32_t NormTokens_Add(NormContext* context, const char* words, int32_t start, int32_t end, int32_t tokenClass) {
  if (words == nullptr || words[0] == '\0') return 1;
  char line[kWordLineBytes];
  int32_t length = CopyLine(line, words);
  int32_t first = 0;
  while (first < length && IsLineBlank(static_cast<unsigned char>(line[first]))) ++first;
  while (length > first && IsLineBlank(static_cast<unsigned char>(line[length - 1]))) --length;
  line[length] = '\0';
  char* text = line + first;
  length -= first;

  // Tested after trimming, so " A " counts as a single capital too and takes the spelled way
  // below.
  if (tokenClass == kTokenLanguageSpan && length == 1 && IsCapital(text[0])) tokenClass = kTokenSingleCapital;

  // Only a space or tab splits here; 0xA0 or a line break inside the line stays in its word. Words
  // split here go straight to the adder, without the letter groups below.
  if (std::strpbrk(text, " \t") != nullptr) {
    char* at = text;
    while (*at != '\0') {
      char* stop = at;
      while (*stop != '\0' && *stop != ' ' && *stop != '\t') ++stop;
      // Noted before the blank is overwritten with a NUL, after which the end of a word and the
      // end of the line look alike.
      const bool more = *stop != '\0';
      *stop = '\0';
      // An empty stretch between two blanks is skipped.
      if (stop > at && NormTokens_AddOne(context, at, start, end, tokenClass) == 0) return 0;
      at = more ? stop + 1 : stop;
    }
    return 1;
  }

  const bool spelled = tokenClass == kTokenSpelled || tokenClass == kTokenSingleCapital ||
                       (tokenClass == kTokenWord && length > 0 && Pron_ShouldSpell(text) != 0);
  if (!spelled) return NormTokens_AddOne(context, text, start, end, tokenClass);
  // Letter groups whose spelled names fit one phone string each.
  for (int32_t at = 0; at < length;) {
    int32_t n = Spell_FittingLength(text + at);
    if (n < 1) n = 1;  // the walk always advances
    // Keeps the last group inside the word.
    if (n > length - at) n = length - at;
    char group[kWordLineBytes];
    std::memcpy(group, text + at, static_cast<size_t>(n));
    group[n] = '\0';
    if (NormTokens_AddOne(context, group, start, end, tokenClass) == 0) return 0;
    at += n;
  }
  return 1;
}

int32_t NormTokens_AddOne(NormContext* context, const char* word, int32_t start, int32_t end, int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  // Tested before the empty word, so a full table gives 0 for that as well; the flag tells the
  // caller why.
  if (context->tokens->count >= kMaxSpanTokens) {
    context->tableFullFlag = 1;
    return 0;
  }
  if (word == nullptr || word[0] == '\0') return 1;
  const int32_t stored = tokenClass == kTokenLanguageSpan ? kTokenCode : tokenClass;
  if (std::strchr(word, static_cast<char>(kNormFieldSeparator)) != nullptr)
    return NormTokens_AddFieldSplit(context, word, static_cast<char>(kNormFieldSeparator), start, end, stored);

  char copy[kWordLineBytes];
  int32_t length = 0;
  int16_t speller = 0;
  // A leading mark removes the marks throughout the word, while a word that starts otherwise keeps
  // them. A word of marks alone ends up empty and adds nothing.
  if (static_cast<unsigned char>(word[0]) == kNormSpellerMark) {
    speller = stored != kTokenFraction ? 1 : 0;
    for (const char* p = word; *p != '\0' && length < kMaxWordLine; ++p)
      if (static_cast<unsigned char>(*p) != kNormSpellerMark) copy[length++] = *p;
    copy[length] = '\0';
  } else {
    length = CopyLine(copy, word);
  }
  if (length == 0) return 1;

  if (length > kMaxTokenText) {
    // Pieces of at most 29 bytes, cut after the last '-', '.' or '\'' from
    // piece index 2 on when there is one (that byte dropped).
    int32_t at = 0;
    // In a 35-byte word whose last cut byte within the first 29 is a '-' at index 20, the first
    // piece has 20 bytes, the dash is dropped and 14 remain. A step takes at most 29 bytes while
    // more than 29 are left, so the last piece has at least one.
    while (length - at > kMaxTokenText) {
      NormToken* t = NormTokens_NextFree(context);
      if (t == nullptr) return 0;
      int32_t cut = -1;
      for (int32_t k = kMaxTokenText - 1; k >= 2 && cut < 0; --k)
        if (IsPieceCut(copy[at + k])) cut = k;
      const int32_t n = cut >= 0 ? cut : kMaxTokenText;
      NormTokens_CopyText(t->text, copy + at, n);
      t->start = start;
      t->end = end;
      // A plain word cut at a mark gives a word piece; a cut at the full 29 bytes keeps the class.
      t->tokenClass = cut >= 0 && stored == kTokenWord ? kTokenWordPiece : stored;
      t->spellerWord = speller;
      ++context->tokens->count;
      at += cut >= 0 ? cut + 1 : n;
    }
    return StoreLast(context, copy + at, length - at, start, end, stored, tokenClass, 0);
  }

  if (IsLanguageClass(tokenClass)) {
    bool letters = false;
    for (int32_t i = 0; i < length && !letters; ++i) letters = IsLetter(copy[i]);
    if (!letters) {
      // Punctuation of a language span belongs to the token before.
      if (NormToken* before = NormTokens_Last(context)) {
        // Such a word makes no token of its own. A single "?" passes on its own code, a longer run
        // such as "..." counts as a comma, and with no token before it the word is dropped.
        before->boundary = kNormBoundaryAttached;
        before->breakCode = length == 1 ? Punctuation_Code(copy[0]) : kBreakCodeComma;
      }
      return 1;
    }
  }
  return StoreLast(context, copy, length, start, end, stored, tokenClass, speller);
}

// Stores the word as one token, without splitting, spelling or break codes, and keeps the code in
// preClass.
int32_t NormTokens_AddWithCode(NormContext* context, const char* word, uint8_t code, int32_t start, int32_t end,
                               int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  if (context->tokens->count >= kMaxSpanTokens) {
    context->tableFullFlag = 1;
    return 0;
  }
  // A word too long for kWordKeyBytes with its NUL is skipped, not cut, and still gives 1; 0 means
  // that no slot was available.
  if (word == nullptr || word[0] == '\0' || strnlen(word, kWordKeyBytes) >= kWordKeyBytes) return 1;
  NormToken* t = NormTokens_NextFree(context);
  if (t == nullptr) return 0;
  NormTokens_CopyText(t->text, word, static_cast<int32_t>(std::strlen(word)));
  t->start = start;
  t->end = end;
  t->preClass = code;
  t->tokenClass = tokenClass;
  ++context->tokens->count;
  return 1;
}
