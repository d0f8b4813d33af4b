// The French names of the marks between words and how each is read:
// silent (a break code on the word before), spoken by name, or spoken only
// where it stands as an operator. The names of the marks 0x82-0x9B are
// written for this engine; the others are the usual French typographic
// names. Latin-1 bytes (Windows-1252 for 0x80-0x9F).
#include "normalise_fr/symbols_cfr.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_lang_helpers.h"

// Gives the shared punctuation reader its French names for marks and decides, from the text after
// a mark and the token before it, when a slash or a pair such as "C++" is read differently.
// Symbol_NameList hands out the table; the slash test and the special readings look back at the
// last token of the context and change nothing in it. Entries must stay in unsigned byte order for
// the halving search. A name is split after \xe9 where the next letter is a hex digit, because the
// escape would otherwise swallow it.
const SymbolEntry SymbolList_Cfr[kSymbolListCountCfr] = {
    {'!', "point d'exclamation", kSymbolSilent},
    {'"', "guillemet droit", kSymbolSilent},
    {'#', "croisillon", kSymbolSpoken},
    {'$', "dollar", kSymbolSpoken},
    {'%', "pour cent", kSymbolSpoken},
    {'&', "esperluette", kSymbolSpoken},
    {'\'', "apostrophe", kSymbolSilent},
    {'(', "parenth\xe8se ouvrante", kSymbolSilent},
    {')', "parenth\xe8se fermante", kSymbolSilent},
    {'*', "ast\xe9risque", kSymbolSpoken},
    {'+', "plus", kSymbolSpoken},
    {',', "virgule", kSymbolSilent},
    {'-', "tiret", kSymbolSilent},
    {'.', "point", kSymbolSilent},
    {'/', "barre oblique", kSymbolOperator},
    {':', "deux points", kSymbolSilent},
    {';', "point virgule", kSymbolSilent},
    {'<', "chevron gauche", kSymbolSilent},
    {'=', "\xe9gal", kSymbolSpoken},
    {'>', "chevron droit", kSymbolSilent},
    {'?', "point d'interrogation", kSymbolSilent},
    {'@', "arobase", kSymbolOperator},
    {'[', "crochet ouvrant", kSymbolSilent},
    {'\\', "barre oblique invers\xe9" "e", kSymbolOperator},
    {']', "crochet fermant", kSymbolSilent},
    {'^', "accent circonflexe", kSymbolOperator},
    {'_', "tiret bas", kSymbolOperator},
    {'`', "accent grave", kSymbolSilent},
    {'{', "accolade ouvrante", kSymbolSilent},
    {'|', "ligne verticale", kSymbolOperator},
    {'}', "accolade fermante", kSymbolSilent},
    {'~', "tilde", kSymbolOperator},
    {0x80, "euro", kSymbolSilent},
    {0x82, "guillemet simple bas", kSymbolSilent},
    {0x84, "guillemet double bas", kSymbolSilent},
    {0x85, "points de suspension", kSymbolSilent},
    {0x86, "croix", kSymbolSilent},
    {0x87, "double croix", kSymbolSilent},
    {0x88, "accent circonflexe", kSymbolOperator},
    {0x89, "pour mille", kSymbolSpoken},
    {0x8B, "guillemet simple ouvrant", kSymbolSilent},
    {0x91, "apostrophe ouvrante", kSymbolSilent},
    {0x92, "apostrophe fermante", kSymbolSilent},
    {0x93, "guillemet anglais ouvrant", kSymbolSilent},
    {0x94, "guillemet anglais fermant", kSymbolSilent},
    {0x95, "puce", kSymbolSilent},
    {0x96, "tiret demi-cadratin", kSymbolOperator},
    {0x97, "tiret cadratin", kSymbolOperator},
    {0x98, "petit tilde", kSymbolOperator},
    {0x99, "marque de commerce", kSymbolSpoken},
    {0x9B, "guillemet simple fermant", kSymbolSilent},
    {0x9C, "o e", kSymbolSilent},
    {0xA1, "point d'exclamation invers\xe9", kSymbolSilent},
    {0xA2, "cent", kSymbolSpoken},
    {0xA3, "livre sterling", kSymbolSpoken},
    {0xA4, "mon\xe9taire", kSymbolSilent},
    {0xA5, "yen", kSymbolSpoken},
    {0xA6, "barre verticale bris\xe9" "e", kSymbolOperator},
    {0xA7, "paragraphe", kSymbolSpoken},
    {0xA8, "tr\xe9ma", kSymbolOperator},
    {0xA9, "droit d\x92" "auteur", kSymbolSpoken},
    {0xAA, "indicateur ordinal f\xe9minin", kSymbolSilent},
    {0xAB, "guillemet gauche", kSymbolSilent},
    {0xAC, "n\xe9gation", kSymbolSilent},
    {0xAD, "trait d\x92union conditionnel", kSymbolSilent},
    {0xAE, "marque", kSymbolSpoken},
    {0xAF, "macron", kSymbolSilent},
    {0xB0, "degr\xe9", kSymbolSpoken},
    {0xB1, "plus ou moins", kSymbolSpoken},
    {0xB2, "carr\xe9", kSymbolSilent},
    {0xB3, "cube", kSymbolSilent},
    {0xB4, "accent aigu", kSymbolOperator},
    {0xB5, "micro", kSymbolSpoken},
    {0xB6, "pied-de-mouche", kSymbolSilent},
    {0xB7, "point m\xe9" "dian", kSymbolSilent},
    {0xB8, "c\xe9" "dille", kSymbolSilent},
    {0xB9, "exposant un", kSymbolSpoken},
    {0xBA, "indicateur ordinal masculin", kSymbolSpoken},
    {0xBB, "guillemet droit", kSymbolSilent},
    {0xBC, "quart", kSymbolSpoken},
    {0xBD, "demi", kSymbolSpoken},
    {0xBE, "trois-quarts", kSymbolSpoken},
    {0xBF, "point d'interrogation invers\xe9", kSymbolSilent},
    {0xD0, "eth islandais", kSymbolSilent},
    {0xD7, "croix de multiplication", kSymbolSpoken},
    {0xDF, "esse dur allemand", kSymbolSilent},
    {0xF7, "ob\xe9lus", kSymbolSpoken},
    {0xFE, "thorn islandais", kSymbolSilent},
};

namespace {

// Bytes from 0x80 up are negative where char is signed, so they are converted before a class
// lookup or a comparison with a code such as 0xA0.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharSmall | kCharCapital)) != 0; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The no-break space 0xA0 is not a blank here; StopsWord adds it for itself.
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Null stands for "no token before": a missing context or table, an empty table, or a count beyond
// kMaxSpanTokens, which would index past the valid tokens.
const NormToken* LastToken(const NormContext* context) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// The match is exact and case-sensitive, so a token "c" does not count as "C".
bool LastTextIs(const NormContext* context, const char* text) {
  const NormToken* last = LastToken(context);
  return last != nullptr && std::strcmp(last->text, text) == 0;
}

// The length is checked first, reading at most as many bytes as the prefix has: "j" against "j7"
// gives 1 instead of 2 and fails without a comparison.
bool BeginsWithCI(const char* text, const char* prefix) {
  const int32_t n = static_cast<int32_t>(std::strlen(prefix));
  return static_cast<int32_t>(strnlen(text, static_cast<size_t>(n))) == n && Str_CaseCompareN(text, prefix, n) == 0;
}

// Where the word of a special reading stops: a blank, no-break space,
// in-band marker or one of ", ! . ?".
bool StopsWord(char c) {
  const unsigned char u = U(c);
  return c == '\0' || IsLineBlank(c) || u == 0xA0 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D ||
         std::strchr(",!.?", c) != nullptr;
}

// Replaces what `out` holds, terminator included, without a size check, so it suits only short
// literals. The constant 1 lets a caller return the result directly as "reading found".
int32_t Write(char* out, const char* words) {
  std::memcpy(out, words, std::strlen(words) + 1);
  return 1;
}

}  // namespace

std::span<const SymbolEntry> Symbol_NameList() { return SymbolList_Cfr; }

// The shared hook's names differ from those below: `text` is the run of marks, `position` the
// slash's index in it, and `startOffset` the run's offset in the span.
int32_t Symbol_IsSlashOperator(const NormContext* context, const char* text, int32_t position, const char* after,
                               int32_t startOffset) {
  return Symbol_IsSlashOperator_Cfr(context, text, position, after, startOffset);
}

// Works on the first one or two characters after the run. A letter and a digit follow separate
// rules, and anything else, including the end of the text, leaves the slash unread.
int32_t Symbol_IsSlashOperator_Cfr(const NormContext* context, const char* run, int32_t index, const char* after,
                                   int32_t position) {
  if (run == nullptr || index < 0 || after == nullptr || run[index] != '/') return 0;
  const NormToken* last = LastToken(context);
  // The token must end exactly where the run of marks begins. The comparison uses the run's
  // offset, not the slash's own, so marks standing before the slash in the same run do not break
  // the contact.
  const bool lastHere = last != nullptr && last->end == position;
  const char a = after[0];
  if (IsLetter(a)) {
    const char b = after[1];
    // "/s" counts whatever non-letter follows, the end of the text included, while "/sec" fails
    // here because 'e' is a letter.
    if (a == 's' && !IsLetter(b)) return 1;
    // A single letter before a blank or a closing bracket is a unit, as in "/h " or "/h)". The
    // '\0' test is needed because strchr also finds the terminator of its list.
    if (IsLineBlank(b) || (b != '\0' && std::strchr(")]}>", b) != nullptr)) return 1;
    // Before punctuation, as in "/h.", the slash counts only when no token touches the run.
    if (b != '\0' && std::strchr(",:.?!", b) != nullptr && (last == nullptr || last->end < position)) return 1;
    if (lastHere) {
      if (BeginsWithCI(after, "j7") || BeginsWithCI(after, "millio")) return 1;
      return 0;
    }
    return 0;
  }
  if (IsDigit(a)) {
    // Before a digit the slash needs a touching token that is rule output, a measure or the word
    // "jours" in any case; after any other word, "/2" stays unread.
    if (!lastHere) return 0;
    if (last->tokenClass == kTokenRuleOutput || last->tokenClass == kTokenMeasure) return 1;
    return Str_CaseCompare(last->text, "jours") == 0 ? 1 : 0;
  }
  return 0;
}

// Takes the whole word at `text` up to a stop character and tries the fixed cases in turn. The
// first match wins, and a result of 0 leaves `words` empty once both pointers are known to be
// valid.
int32_t FrSymbol_SpecialReading(const NormContext* context, int32_t, const char* text, char* words,
                                int32_t* extra) {
  if (extra != nullptr) *extra = 0;
  if (text == nullptr || words == nullptr) return 0;
  words[0] = '\0';
  char word[kWordKeyBytes];
  // The count is capped at kMaxNextWord, which must stay below kWordKeyBytes because word[n] takes
  // the terminator.
  int32_t n = 0;
  while (n < kMaxNextWord && !StopsWord(text[n])) ++n;
  std::memcpy(word, text, static_cast<size_t>(n));
  word[n] = '\0';
  // The word must be exactly "++": "C++," matches since the comma stops the word, but "++i" does
  // not.
  if (std::strcmp(word, "++") == 0 && LastTextIs(context, "C")) return Write(words, "plus plus");
  if (n >= 2 && word[0] == '/') {
    // "/24" and "/J7" both give "sur" whatever token precedes. *extra stays 0, so the digits or
    // "j7" remain to be read after it.
    if (IsDigit(word[1]) || BeginsWithCI(word + 1, "j7")) return Write(words, "sur");
    if (std::strcmp(word, "/s") == 0) {
      // The 's' lies past the run of marks and is already covered by "sous"; counting it as taken
      // keeps it from being read again.
      if (extra != nullptr) *extra = 1;
      return Write(words, "sous");
    }
  }
  if (std::strcmp(word, "#") == 0 && LastTextIs(context, "C")) return Write(words, "sharp");
  // Needs some token before it, of any text. Only the slash is replaced: *extra stays 0 and
  // "millions" is still to be read.
  if (std::strcmp(word, "/millions") == 0 && LastToken(context) != nullptr) return Write(words, "par");
  return 0;
}

// The tests run left to right, so a shorter word stops at its terminator before a later byte is
// read. "l'" gives 1; "qu'" gives 0 because its second byte is not the apostrophe.
int32_t FrPunct_LastIsElision(const NormContext*, const char* word) {
  if (word == nullptr || word[0] == '\0' || word[1] != '\'' || word[2] != '\0') return 0;
  return std::strchr("cdlmnstjq", word[0]) != nullptr ? 1 : 0;
}
