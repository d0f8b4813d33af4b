// The French abbreviation reader: an elided article split off ("l'art."),
// abbreviations before a number ("art. 5"), titles opening a run of names
// and numerals ("Dr Tremblay", "M. Jean XXIII"), the multi-word form, the
// dotted and undotted lists and a few words read by their neighbours
// ("Cie" after "esperluette", "St-" before a name).
//
// A word here is what the abbreviation items take at the position: letters,
// dots, hyphens, slashes, apostrophes, colons and the degree and ordinal
// signs. Expansions are class-14 tokens over the abbreviation's bytes; an
// elided article before them is a class-10 token over its own bytes.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/abbrev_cfr.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }
inline bool SameCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }
inline bool IsApostrophe(char c) { return c == '\'' || c == '`' || U(c) == 0x91 || U(c) == 0x92; }
inline bool IsRomanCapital(char c) {
  return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}

// The proper-noun flag of the tagger's feature record (codes 40-49 in the
// fifth byte, the name feature 41 in bit 1).
constexpr int32_t kFrProperNounByte = 4;
constexpr uint8_t kFrProperNounBit = 0x02;
// The tagger's numeral tag.
constexpr uint8_t kFrTagNumeral = 7;

// ---- Small fixed lists ---------------------------------------------------------------

constexpr const char* kElisions[] = {"c'", "d'", "l'", "m'", "n'", "s'", "t'", "j'", "qu'", "q'"};

const char* const kElisionItems[] = {"##ALPHA##", "##HIGHAL##", "'", "\x92", "-", "\x96", "\x97", "\xad"};
constexpr int32_t kElisionItemCount = 8;

// What an abbreviation word is made of.
const char* const kWordItems[] = {
    "n\xb0", "n\xba", "B2B", "6'gar.", "6'gar", "##ALPHA##", ".", "-", "/", "'", ":", "\xb0", "\xba",
};
constexpr int32_t kWordItemCount = 13;

const char* const kNameItems[] = {"##ALPHA##"};

// The words that may stand first or second in a form of two words.
constexpr const char* kPairWords[] = {
    "c", "f", "k", "y", "C", "F", "K", "\xb0", "\xe0",
    "ad", "c.", "f.", "k.", "s.", "e.", "t.", "g.", "p.", "qq", "ch", "et", "en", "ex", "no", "nr", "de", "nf",
    "ap.", "ch.", "av.", "op.", "t\xe9l.", "par", "j-c", "al.", "ex.", "cis", "vol", "et.", "no.", "nr.",
    "apr.", "art.", "loc.", "lib.", "cit.", "vol.", "chf.", "anc.", "j.-c",
    "d'eau.", "avant.", "ccial.", "partic.", "christ", "comme", "d'hab", "ctre.", "j.-c.", "cuil.", "chbre",
    "cent.", "n.-o.", "cell.", "ccial",
};

// Number words after which an abbreviation reads as one before a number.
constexpr const char* kNumberWords[] = {
    "cent", "cents", "cinq", "deux", "dix", "dix-huit", "dix-neuf", "dix-sept", "douze", "huit", "neuf", "onze",
    "quatorze", "quatre", "quatre-vingt-dix", "quatre-vingts", "quinze", "seize", "sept", "six", "soixante-dix",
    "treize", "trois", "un", "une",
};

// ---- Words ------------------------------------------------------------------------------

struct Word {
  char text[kWordKeyBytes];
  int32_t length;  // source bytes
};

// The abbreviation word at `text` (at most 29 bytes): 0 when none. A word
// opening with a mark other than the degree or ordinal sign is none.
int32_t MatchWord(PatternMatch* match, const char* text, int32_t offset, Word& word) {
  word.text[0] = '\0';
  word.length = 0;
  const char c = text[0];
  if (c == '\0' || c == '.' || c == '-' || c == '/' || c == ':' || IsApostrophe(c)) return 0;
  const int32_t n = NormPattern_Match_Cfr(match, text, offset, kWordItems, kWordItemCount, kPatternModeAbbreviation);
  if (n <= 0 || n > kMaxTokenText || Length(match->text) != n) return 0;
  std::memcpy(word.text, match->text, static_cast<size_t>(n) + 1);
  word.length = n;
  return n;
}

// A name-run word (letters only) after one blank at `text`: its length, 0
// when none or longer than 29 bytes.
int32_t MatchName(PatternMatch* match, const char* text, int32_t offset, char* out) {
  out[0] = '\0';
  const int32_t n = NormPattern_Match_Cfr(match, text, offset, kNameItems, 1, kPatternModeAbbreviation);
  if (n <= 0 || n > kMaxTokenText || Length(match->text) != n) return 0;
  std::memcpy(out, match->text, static_cast<size_t>(n) + 1);
  return n;
}

// The word without the characters of `set`.
void WithoutChars(const char* word, const char* set, char* out) {
  int32_t k = 0;
  for (const char* p = word; *p != '\0' && k < kMaxTokenText; ++p)
    if (std::strchr(set, *p) == nullptr) out[k++] = *p;
  out[k] = '\0';
}

bool OnlyDots(const char* word) {
  for (const char* p = word; *p != '\0'; ++p)
    if (*p != '.') return false;
  return true;
}

bool IsRomanWord(const char* word) {
  if (word[0] == '\0') return false;
  for (const char* p = word; *p != '\0'; ++p)
    if (!IsRomanCapital(*p)) return false;
  return true;
}

// The last token's text, "" when the table is empty.
const char* LastToken(const NormContext* context) {
  const NormTokenTable* t = context->tokens;
  return (t != nullptr && t->count > 0 && t->count <= kMaxSpanTokens) ? t->tokens[t->count - 1].text : "";
}

bool TableEmpty(const NormContext* context) { return context->tokens == nullptr || context->tokens->count == 0; }

// ---- Reading ------------------------------------------------------------------------------

// What one step produced: the reading and the bytes it covers from the
// abbreviation's start (elision excluded).
struct Reading {
  char* line;  // a work line of the context
  int32_t covered;
};

int32_t Append(Reading& r, const char* words) { return NormWords_Append(r.line, words); }

// The roman numeral as words: "premier" for I, else the cardinal.
int32_t AppendNumeral(Reading& r, const char* numeral) {
  const int32_t value = Roman_Value_Cfr(numeral, Length(numeral));
  if (value <= 0) return -1;
  if (value == 1) return Append(r, "premier");
  char digits[8];
  int32_t k = 0;
  char reversed[8];
  for (int32_t v = value; v > 0 && k < 7; v /= 10) reversed[k++] = static_cast<char>('0' + v % 10);
  for (int32_t i = 0; i < k; ++i) digits[i] = reversed[k - 1 - i];
  digits[k] = '\0';
  return NumberSpeller_Cardinal_Cfr(r.line, digits, 0, nullptr, 0, nullptr);
}

// A number word after an abbreviation: one of the listed words (not "un",
// which is as often the article), or a word the tagger tags as a numeral.
bool IsNumberWordAt(NormContext* context, const char* text) {
  char word[kWordKeyBytes];
  int32_t n = 0;
  while (text[n] != '\0' && (IsLetter(text[n]) || text[n] == '-') && n < kMaxTokenText) {
    word[n] = text[n];
    ++n;
  }
  word[n] = '\0';
  if (n == 0 || IsLetter(text[n])) return false;
  for (const char* w : kNumberWords)
    if (std::strcmp(w, "un") != 0 && std::strcmp(word, w) == 0) return true;
  if (context->tagger == nullptr || TextNormaliser_TagWords(context, word) != 1) return false;
  const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
  return tagged != nullptr && tagged->tag == kFrTagNumeral;
}

// Before a number: the abbreviation as written, then without '.', '/' and
// ':'. A roman numeral after it ("chap. IV") is read with it.
int32_t ReadNumberContext(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                          const char* key, int32_t keyLength, Reading& r) {
  const char* after = text + keyLength;
  if (IsLetter(after[0])) return -1;
  int32_t at = NormList_FindAbbrev(FrAbbrevNumberContext, key, kFrAbbrevNumberContextCount, 'I');
  if (at < 0) {
    char bare[kWordKeyBytes];
    WithoutChars(key, "./:", bare);
    at = NormList_FindAbbrev(FrAbbrevNumberContext, bare, kFrAbbrevNumberContextCount, 'I');
  }
  if (at < 0) return -1;
  const char* next = after[0] == ' ' ? after + 1 : after;
  char roman[kWordKeyBytes] = "";
  int32_t romanLength = 0;
  if (!IsDigit(next[0]) && !IsNumberWordAt(context, next)) {
    if (after[0] != ' ' || !IsRomanCapital(next[0])) return -1;
    romanLength = MatchName(match, next, offset + keyLength + 1, roman);
    if (romanLength == 0 || !IsRomanWord(roman) || Roman_Value_Cfr(roman, romanLength) <= 0) return -1;
  }
  if (Append(r, FrAbbrevNumberContext[at].expansion) == 0) return 0;
  r.covered = keyLength;
  if (romanLength > 0) {
    if (AppendNumeral(r, roman) <= 0) return 0;
    r.covered = keyLength + 1 + romanLength;
  }
  return 1;
}

// The title a word opens a run with: its reading, or null.
const char* TitleOf(const char* word) {
  if (!IsCapital(word[0])) return nullptr;
  int32_t at = NormList_FindUnit(FrTitlesCivil, word, kFrTitleCivilCount, 'S');
  if (at >= 0) return FrTitlesCivil[at].singular;
  at = NormList_FindUnit(FrTitlesUndotted, word, kFrTitleUndottedCount, 'I');
  if (at >= 0) return FrTitlesUndotted[at].singular;
  return nullptr;
}

const char* DottedTitleOf(const char* word) {
  const int32_t at = NormList_FindUnit(FrTitlesDotted, word, kFrTitleDottedCount, 'S');
  return at >= 0 ? FrTitlesDotted[at].singular : nullptr;
}

// A title, then names, generation words and numerals after a name.
int32_t ReadTitleRun(NormContext* context, PatternMatch* match, const char* text, int32_t offset, const Word& word,
                     Reading& r) {
  char title[kWordKeyBytes];
  std::memcpy(title, word.text, sizeof title);
  int32_t n = word.length;
  // A final '.' after a letter belongs to the title ("M.", "Dr.").
  if (n > 1 && title[n - 1] == '.' && IsLetter(title[n - 2])) title[n - 1] = '\0';
  const char* reading = TitleOf(title);
  if (reading == nullptr) reading = DottedTitleOf(word.text);
  if (reading == nullptr) {
    // "Dr.Tremblay": the title cut after its inner dot.
    const char* dot = std::strchr(word.text, '.');
    if (dot == nullptr || dot == word.text || !IsLetter(dot[-1]) || !IsLetter(dot[1])) return -1;
    char cut[kWordKeyBytes];
    const auto k = static_cast<size_t>(dot - word.text) + 1;
    std::memcpy(cut, word.text, k);
    cut[k] = '\0';
    reading = DottedTitleOf(cut);
    if (reading == nullptr) return -1;
    n = static_cast<int32_t>(k);
  }
  if (Append(r, reading) == 0) return 0;
  r.covered = n;
  const bool afterMonsieur = std::strcmp(title, "M") == 0;

  bool afterName = false;
  int32_t at = n;
  while (text[at] == ' ') {
    const char* next = text + at + 1;
    char name[kWordKeyBytes];
    const int32_t m = MatchName(match, next, offset + at + 1, name);
    if (m == 0) break;
    const char follow = next[m];
    // A word glued to more than its final dot ("Jean-Pierre", "Tremblay's")
    // is left to the word reader.
    if (follow != '\0' && follow != ' ' && follow != '.' && follow != ',' && follow != ';' && follow != ':' &&
        follow != '!' && follow != '?' && follow != ')')
      break;
    if (SameCI(name, "jr") || SameCI(name, "junior")) {
      if (!afterName || Append(r, "Junior") == 0) break;
    } else if (SameCI(name, "sr") || SameCI(name, "senior")) {
      if (!afterName || Append(r, "Senior") == 0) break;
    } else if (afterName && IsRomanWord(name) && name[0] != 'A') {
      // A numeral after a name; an initial before another name is no numeral.
      if (afterMonsieur && std::strcmp(name, "I") == 0) break;
      const char* rest = next + m;
      if (rest[0] == ' ' && FrNorm_NextWordIsName(context, rest + 1) != 0) break;
      const int32_t before = Length(r.line);
      if (AppendNumeral(r, name) <= 0) {
        r.line[before] = '\0';
        break;
      }
    } else if (IsCapital(name[0]) && !IsRomanWord(name)) {
      if (std::strcmp(name, "Pour") == 0 || Append(r, name) == 0) break;
      afterName = true;
    } else {
      break;
    }
    at += 1 + m;
    r.covered = at;
  }
  return 1;
}

// The multi-word form: the key's length in *consumed.
int32_t ReadMultiWord(const char* text, const Word& word, Reading& r) {
  if (text[word.length] != ' ') return -1;
  const int32_t at = Abbrev_FindMultiWordEntry_Cfr(word.text, kFrAbbrevMultiWordCount, text + word.length);
  if (at < 0) return -1;
  if (Append(r, FrAbbrevMultiWord[at].expansion) == 0) return 0;
  r.covered = Length(FrAbbrevMultiWord[at].key);
  return 1;
}

// The word with its case turned at the first letter ("Auj." -> "auj.").
void TurnFirstCase(const char* word, char* out) {
  std::memcpy(out, word, static_cast<size_t>(Length(word)) + 1);
  const auto c = U(out[0]);
  out[0] = static_cast<char>(IsCapital(out[0]) ? Char_ToLowerU(c) : Char_ToUpperU(c));
}

int32_t FindAcronym(const char* key, bool spanStart) {
  int32_t at = NormList_FindAbbrev(FrAbbrevDottedAcronyms, key, kFrAbbrevDottedAcronymCount, 'S');
  if (at < 0 && spanStart && IsCapital(key[0])) {
    char turned[kWordKeyBytes];
    TurnFirstCase(key, turned);
    at = NormList_FindAbbrev(FrAbbrevDottedAcronyms, turned, kFrAbbrevDottedAcronymCount, 'S');
  }
  return at;
}

int32_t FindTitle(const char* key, bool spanStart) {
  int32_t at = NormList_FindAbbrev(FrAbbrevTitles, key, kFrAbbrevTitleCount, 'S');
  if (at < 0 && spanStart && IsCapital(key[0])) {
    char turned[kWordKeyBytes];
    TurnFirstCase(key, turned);
    at = NormList_FindAbbrev(FrAbbrevTitles, turned, kFrAbbrevTitleCount, 'S');
  }
  return at;
}

bool OnlyBlanksFrom(const char* text) {
  for (; *text != '\0'; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r' && U(*text) != 0xA0) return false;
  return true;
}

// The dotted, acronym, title and undotted lists. A dotted form that ends the
// text leaves its dot to the sentence end ("... svp.").
int32_t ExpandFromLists(const char* text, const Word& word, bool spanStart, Reading& r) {
  char key[kWordKeyBytes];
  std::memcpy(key, word.text, sizeof key);
  int32_t n = word.length;
  if (n > 0 && key[n - 1] == '.') {
    for (int32_t k = n; k > 0 && key[k - 1] == '.'; --k) {
      key[k] = '\0';
      int32_t at = FindAcronym(key, spanStart);
      const AbbrevEntry* found = at >= 0 ? &FrAbbrevDottedAcronyms[at] : nullptr;
      if (found == nullptr && (at = NormList_FindAbbrev(FrAbbrevDotted, key, kFrAbbrevDottedCount, 'I')) >= 0)
        found = &FrAbbrevDotted[at];
      if (found != nullptr) {
        if (Append(r, found->expansion) == 0) return 0;
        r.covered = OnlyBlanksFrom(text + k) ? k - 1 : k;
        return 1;
      }
    }
    // The final dot is left to the sentence end.
    key[--n] = '\0';
  }
  if (n == 0) return -1;
  const AbbrevEntry* found = nullptr;
  int32_t at = FindTitle(key, spanStart);
  if (at >= 0) found = &FrAbbrevTitles[at];
  if (found == nullptr && (at = NormList_FindAbbrev(FrAbbrevUndotted, key, kFrAbbrevUndottedCount, 'I')) >= 0)
    found = &FrAbbrevUndotted[at];
  if (found == nullptr) return -1;
  if (Append(r, found->expansion) == 0) return 0;
  r.covered = n;
  return 1;
}

bool EndsWord(char c) {
  return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || U(c) == 0xA0 ||
         std::strchr(")]}>,:.?!", c) != nullptr;
}

bool ContainsCI(const char* text, const char* part) {
  const int32_t n = Length(part);
  for (const char* p = text; *p != '\0'; ++p)
    if (Str_CaseCompareN(p, part, n) == 0 && Length(p) >= n) return true;
  return false;
}

// Words read by what stands around them.
int32_t ReadSpecialWord(NormContext* context, const char* text, const Word& word, Reading& r) {
  char bare[kWordKeyBytes];
  WithoutChars(word.text, "./:", bare);
  const char* last = LastToken(context);
  auto read = [&](const char* words, int32_t covered) {
    if (Append(r, words) == 0) return 0;
    r.covered = covered;
    return 1;
  };
  // "s" after "per" (a rate): seconds.
  const bool afterPer = std::strcmp(last, "per") == 0;
  if (std::strcmp(bare, "s") == 0 && afterPer) return read("seconde", 1);
  // "c/" and "s/" standing alone: against, on.
  if ((bare[0] == 'c' || bare[0] == 's') && bare[1] == '\0' && text[1] == '/' && EndsWord(text[2]))
    return read(bare[0] == 'c' ? "contre" : "sur", 2);
  if (Str_CaseCompareN(text, "toys'r' us", 10) == 0 && Length(text) >= 10) return read("to\xefzarosse", 10);
  if (SameCI(bare, "rdv") && ContainsCI(text + word.length, "heure")) return read("rendez-vous", word.length);
  if (SameCI(bare, "Cie") && std::strcmp(last, "esperluette") == 0) return read("compagnie", 3);
  if (std::strncmp(word.text, "St-", 3) == 0 && IsCapital(word.text[3]) &&
      FrNorm_NextWordIsName(context, text + 3) != 0) {
    // "St-Laurent": the name up to its end.
    int32_t n = 3;
    while (IsLetter(text[n]) || text[n] == '-') ++n;
    while (n > 3 && text[n - 1] == '-') --n;
    char rest[kWordKeyBytes];
    if (n - 3 > kMaxTokenText) return -1;
    std::memcpy(rest, text + 3, static_cast<size_t>(n - 3));
    rest[n - 3] = '\0';
    if (Append(r, "saint") == 0 || Append(r, rest) == 0) return 0;
    r.covered = n;
    return 1;
  }
  // After "per" a unit reads its plural name ("per h": heures); the first
  // record of the unit list is no unit of its own.
  if (afterPer) {
    const int32_t at = NormList_FindUnit(UnitList_Cfr + 1, bare, kUnitListCountCfr - 1, 'S');
    if (at >= 0) {
      const UnitEntry& unit = UnitList_Cfr[at + 1];
      return read(unit.plural[0] != '\0' ? unit.plural : unit.singular, word.length);
    }
  }
  return -1;
}

// The steps after the number context, for one word or a joined pair.
int32_t ReadWord(NormContext* context, PatternMatch* match, const char* text, int32_t offset, const Word& word,
                 bool spanStart, Reading& r) {
  int32_t got = ReadNumberContext(context, match, text, offset, word.text, word.length, r);
  if (got < 0) got = ReadTitleRun(context, match, text, offset, word, r);
  if (got < 0) got = ReadMultiWord(text, word, r);
  if (got < 0) got = ExpandFromLists(text, word, spanStart, r);
  if (got < 0) got = ReadSpecialWord(context, text, word, r);
  return got;
}

}  // namespace

int32_t FrWord_SplitElision(const char* word, char* elided, int32_t elidedSize, int32_t* length) {
  if (elided != nullptr && elidedSize > 0) elided[0] = '\0';
  if (length != nullptr) *length = 0;
  if (word == nullptr) return 0;
  int32_t i = 0;
  while (word[i] != '\0' && !IsApostrophe(word[i])) ++i;
  if (word[i] == '\0' || i == 0 || i > 2) return 0;
  char key[4];
  std::memcpy(key, word, static_cast<size_t>(i));
  key[i] = '\'';
  key[i + 1] = '\0';
  for (const char* e : kElisions) {
    if (std::strcmp(e, key) != 0) continue;
    if (elided != nullptr && elidedSize > i + 1) std::memcpy(elided, key, static_cast<size_t>(i) + 2);
    if (length != nullptr) *length = i + 1;
    return 1;
  }
  return 0;
}

int32_t FrAbbrev_IsPairWord(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  for (const char* w : kPairWords)
    if (SameCI(w, word)) return 1;
  return 0;
}

int32_t Abbrev_FindMultiWordEntry_Cfr(const char* word, int32_t count, const char* after) {
  if (word == nullptr || after == nullptr || word[0] == '\0' || after[0] == '\0' || count < 1) return -1;
  if (count > kFrAbbrevMultiWordCount) count = kFrAbbrevMultiWordCount;
  const int32_t w = Length(word);
  for (int32_t i = 0; i < count; ++i) {
    const char* key = FrAbbrevMultiWord[i].key;
    const int32_t k = static_cast<int32_t>(strnlen(key, sizeof FrAbbrevMultiWord[i].key));
    if (k <= w || Str_CaseCompareN(key, word, w) != 0) continue;
    const int32_t rest = k - w;
    if (Length(after) < rest || Str_CaseCompareN(after, key + w, rest) != 0) continue;
    const char next = after[rest];
    if (next == '\0') return i;
    if (!IsLetter(next) && !IsDigit(next) && next != '.') return i;
    // The same key with a final '.' may follow as the next entry.
    if (i + 1 < count) {
      const char* dotted = FrAbbrevMultiWord[i + 1].key;
      const int32_t d = Length(dotted);
      if (d == k + 1 && dotted[k] == '.' && Str_CaseCompareN(dotted, key, k) == 0 && next == '.' &&
          !IsLetter(after[rest + 1]))
        return i + 1;
    }
    if (next == '.') return i;  // the dot is left to the sentence end
  }
  return -1;
}

int32_t FrNorm_NextWordIsName(NormContext* context, const char* text) {
  if (text == nullptr) return 0;
  char word[kWordKeyBytes];
  int32_t n = 0;
  while (text[n] != '\0' && IsLetter(text[n]) && n < kMaxTokenText) {
    word[n] = text[n];
    ++n;
  }
  word[n] = '\0';
  if (n < 2 || std::strcmp(word, "Pour") == 0 || !IsCapital(word[0])) return 0;
  bool acronym = true;
  for (int32_t i = 0; i < n; ++i) acronym = acronym && IsCapital(word[i]);
  if (acronym) return 1;
  // The tagger's name feature when it is there; else the capital decides.
  if (context != nullptr && context->tagger != nullptr && TextNormaliser_TagWords(context, word) == 1) {
    const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
    if (tagged != nullptr) return (tagged->features.bytes[kFrProperNounByte] & kFrProperNounBit) != 0 ? 1 : 0;
  }
  return IsSmall(word[1]) ? 1 : 0;
}

int32_t NormRule_Abbreviation_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr || text[0] == '\0') return -1;

  // 1. An elided article or pronoun.
  char elided[4] = "";
  int32_t elision = 0;
  if (NormPattern_Match_Cfr(match, text, offset, kElisionItems, kElisionItemCount, kPatternModeWord) > 0)
    FrWord_SplitElision(match->text, elided, sizeof elided, &elision);
  const char* at = text + elision;
  const int32_t atOffset = offset + elision;

  // 2. The abbreviation word.
  Word first;
  if (MatchWord(match, at, atOffset, first) == 0 || OnlyDots(first.text)) return -1;
  const bool spanStart = offset == 0 && elision == 0 && TableEmpty(context);

  if (context->scratch == nullptr) return -1;
  Reading reading;
  reading.line = context->scratch->rule[0];
  reading.line[0] = '\0';
  reading.covered = 0;

  // 3. A form of two words: tried joined first, then the word alone.
  int32_t got = -1;
  if (FrAbbrev_IsPairWord(first.text) != 0 && at[first.length] == ' ') {
    Word second;
    char bareFirst[kWordKeyBytes];
    WithoutChars(first.text, ".", bareFirst);
    if (MatchWord(match, at + first.length + 1, atOffset + first.length + 1, second) > 0 &&
        FrAbbrev_IsPairWord(second.text) != 0 && !IsRomanWord(bareFirst) &&
        first.length + 1 + second.length <= kMaxTokenText) {
      Word pair;
      std::memcpy(pair.text, first.text, static_cast<size_t>(first.length));
      pair.text[first.length] = ' ';
      std::memcpy(pair.text + first.length + 1, second.text, static_cast<size_t>(second.length) + 1);
      pair.length = first.length + 1 + second.length;
      got = ReadWord(context, match, at, atOffset, pair, spanStart, reading);
      if (got < 0) {
        reading.line[0] = '\0';
        reading.covered = 0;
      }
    }
  }
  if (got < 0) got = ReadWord(context, match, at, atOffset, first, spanStart, reading);
  if (got <= 0) return got;

  if (elision > 0 && NormTokens_Add(context, elided, offset, atOffset, kTokenWord) == 0) return 0;
  if (NormTokens_Add(context, reading.line, atOffset, atOffset + reading.covered, kTokenExpansion) == 0) return 0;
  match->start = offset;
  match->end = atOffset + reading.covered;
  return elision + reading.covered;
}
