/*
 * Decides how an English abbreviation is read, from the word itself, the text that follows it and
 * the tokens made before it. The expanders put a reading in the caller's buffer and return 1; on 0
 * no rule gave a reading or it did not fit, and the buffer is unchanged. The tests answer 1 or 0
 * and write nothing. Token 0 back is taken as the word just before the abbreviation, so the calls
 * must come before the abbreviation has a token of its own.
 */
#include "normalise_en/abbrev_helpers.h"

#include <cstring>
#include <iterator>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_en/abbrev_lists.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/roman_reading.h"

namespace {

// Plain char may be signed, so a byte such as 0xA0 could be negative and never equal its constant;
// the character tests go through this cast.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return (Char_ClassU(U(c)) & kCharDigit) != 0; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsPunct(char c) { return (Char_ClassU(U(c)) & kCharPunct) != 0; }
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || U(c) == 0xA0; }
// 0x96 and 0x97 are the en dash and em dash of Windows-1252.
inline bool IsDashByte(char c) { return c == '-' || U(c) == 0x96 || U(c) == 0x97; }

// Is ignores case and Exactly does not. The choice matters per rule: with Is, the ordinary word
// "ad" would enter the "AD" era rule.
bool Is(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }
bool Exactly(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The second byte is read only after the first has matched a nonzero value, so a string ending
// after one marker byte is not read past its NUL.
bool IsMarkerPair(const char* p) {
  const unsigned char a = U(p[0]);
  if (a == 0x8F) return U(p[1]) == 0x9D;
  return (a == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F)) || (a == 0x8D && U(p[1]) == 0x8F);
}

// The following text after blanks and leading markers.
const char* SkipToNext(const char* text) {
  if (text == nullptr) return "";
  const char* p = text;
  while (*p != '\0' && IsLineBlank(*p)) ++p;
  // Markers are skipped once, after the blanks; blanks that follow the markers stay, and NextWord
  // then yields an empty word.
  return p + NormStr_SkipMarkers(p);
}

// The next word of the following text, up to a blank, a marker pair or one
// of `stops` (with `atPunct`, any punctuation), cut to 29 bytes.
void NextWord(const char* text, char (&word)[kWordKeyBytes], const char* stops = nullptr, bool atPunct = false) {
  const char* p = SkipToNext(text);
  int32_t n = 0;
  // The NUL test must come before strchr, which also finds the terminator of `stops`. With neither
  // `stops` nor `atPunct`, punctuation stays in the word, so "Hwy." keeps its dot.
  while (n < kMaxNextWord && p[n] != '\0' && !IsLineBlank(p[n]) && !IsMarkerPair(p + n) &&
         !(stops != nullptr && std::strchr(stops, p[n]) != nullptr) && !(atPunct && IsPunct(p[n]))) {
    ++n;
  }
  std::memcpy(word, p, static_cast<size_t>(n));
  word[n] = '\0';
}

// A missing table or a count outside 0 to kMaxSpanTokens is treated as no tokens, so the look-back
// helpers never index with a bad count.
int32_t Count(const NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  const int32_t n = context->tokens->count;
  return (n < 0 || n > kMaxSpanTokens) ? 0 : n;
}

// Token n - 1 - back; null past the first.
const NormToken* TokenBack(const NormContext* context, int32_t back) {
  const int32_t n = Count(context);
  if (back < 0 || back >= n) return nullptr;
  return &context->tokens->tokens[n - 1 - back];
}

// Past the first token this gives the empty text, which equals none of the words compared here, so
// callers may compare without checking the count first.
const char* TextBack(const NormContext* context, int32_t back) {
  const NormToken* t = TokenBack(context, back);
  return t != nullptr ? t->text : "";
}

// Copies all or nothing: "Street" needs an outSize of 7, and with 6 the result is 0 with `out`
// untouched.
int32_t Write(char* out, int32_t outSize, const char* text) {
  if (out == nullptr || text == nullptr) return 0;
  const size_t n = std::strlen(text);
  // The sign test comes first because a negative size cast to size_t would become huge and pass
  // the length test.
  if (outSize < 1 || n + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, text, n + 1);
  return 1;
}

bool HasVowel(const char* word) {
  for (const char* p = word; *p != '\0'; ++p) {
    if (std::strchr("AEIOUYaeiouy", *p) != nullptr) return true;
    const unsigned char u = U(*p);
    // Bytes from 0xC0 up count as vowels except for these eight values, among them C and N with
    // their marks and the multiplication and division signs.
    if (u >= 0xC0 && u != 0xC7 && u != 0xD0 && u != 0xD1 && u != 0xD7 && u != 0xE7 && u != 0xF0 && u != 0xF1 &&
        u != 0xF7)
      return true;
  }
  return false;
}

// The joinable forms by length in bytes (index 1-6).
constexpr const char* kJoin1[] = {"\xB0", "#", "D", "c", "f", "k", "&"};
constexpr const char* kJoin2[] = {"2d", "3d", "E!", "F.", "L.", "M.", "PO", "S.", "U.", "Ed", "Ct", "Sc",
                                  "##", "ET", "PT", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "of", "al"};
constexpr const char* kJoin3[] = {"747", "787", "AM.", "App", "Co.", "Dr.", "Gen", "Ill", "Lt.", "PM.", "Ph.",
                                  "REV", "Sc.", "St.", "US.", "per", "web", "Ltd", "Col", "Hwy", "Rep", "jet",
                                  "EST", "GMT", "PST", "10s", "11s", "12s", "13s", "Va.", "Ct.", "al.", "et."};
constexpr const char* kJoin4[] = {"A.M.", "App.", "Euro", "M.S.", "Pty.", "Rev.", "U.S.", "UEFA", "rev.",
                                  "sec.", "Supp", "Xers", "Zers", "Navy", "News", "2012", "cent", "Ltd."};
constexpr const char* kJoin5[] = {"20/20", "Atty.", "state", "Supp."};
constexpr const char* kJoin6[] = {"boeing", "iphone", "vision", "Online"};
// An entry must stand in the list of its own byte length, since only that list is searched: "Ltd."
// has 4 bytes and would never be found in kJoin3. The total has to be changed along with the
// lists.
static_assert(std::size(kJoin1) + std::size(kJoin2) + std::size(kJoin3) + std::size(kJoin4) + std::size(kJoin5) +
                  std::size(kJoin6) ==
              90);

template <size_t N>
bool InCI(const char* const (&list)[N], const char* word) {
  for (const char* entry : list) {
    if (Is(entry, word)) return true;
  }
  return false;
}

constexpr const char* kCompassWords[] = {"East",      "North", "Northeast", "Northwest",
                                         "South",     "Southeast", "Southwest", "West"};

// The fixed firm and street names of the phrase rules.
constexpr const char* kFirmFamilyBeforeJunior = "Dombey";
constexpr const char* kFirmFirstName = "John";
constexpr const char* kFirmFamilyName = "Lewis";
constexpr const char* kCircleFirstName = "Anna";

}  // namespace

int32_t Abbrev_IsSentenceInternal(const char* word) {
  if (word == nullptr) return 0;
  switch (std::strlen(word)) {
    case 1:
      return InCI(kJoin1, word) ? 1 : 0;
    case 2:
      return InCI(kJoin2, word) ? 1 : 0;
    case 3:
      return InCI(kJoin3, word) ? 1 : 0;
    case 4:
      return InCI(kJoin4, word) ? 1 : 0;
    case 5:
      return InCI(kJoin5, word) ? 1 : 0;
    case 6:
      return InCI(kJoin6, word) ? 1 : 0;
    default:
      return 0;
  }
}

int32_t Abbrev_SecondIsNumeral(const char* first, const char* second) {
  if (first == nullptr || second == nullptr) return 0;
  // "D" is also the Roman numeral for 500, so the degree has to be ruled out before the numeral
  // test.
  if (Is(first, "Ph.") && Is(second, "D")) return 0;
  return Roman_IsNumeral(second) != 0 ? 1 : 0;
}

int32_t Abbrev_IsContextAbbrev(const char* word) {
  if (word == nullptr) return 0;
  // The bounded length stops the scan at kWordLineBytes; a word that reaches the bound is refused.
  const size_t n = strnlen(word, kWordLineBytes);
  if (n >= static_cast<size_t>(kWordLineBytes) || n == 0) return 0;
  if (NormList_FindAbbrev(ContextAbbrevList, word, kContextAbbrevCount, 'I') >= 0) return 1;
  // The list is tried with the dot first, then with one final dot removed. A length of
  // kWordKeyBytes is still allowed, because the dropped dot leaves room for the NUL in `bare`.
  if (word[n - 1] != '.' || n >= static_cast<size_t>(kWordKeyBytes) + 1) return 0;
  char bare[kWordKeyBytes];
  std::memcpy(bare, word, n - 1);
  bare[n - 1] = '\0';
  return NormList_FindAbbrev(ContextAbbrevList, bare, kContextAbbrevCount, 'I') >= 0 ? 1 : 0;
}

int32_t Abbrev_ExpandByNeighbours(char* out, int32_t outSize, const char* word, const char* following,
                                  const NormContext* context) {
  if (out == nullptr || word == nullptr) return 0;
  // Blanks and markers are already skipped here, so "AD 500" gives '5' and "p -" gives '-'.
  const char next = *SkipToNext(following);
  if (Exactly(word, "AD") || Exactly(word, "BC")) {
    // A number beside the era word: the expansion reads it.
    const NormToken* last = TokenBack(context, 0);
    if (last != nullptr && (last->tokenClass == kTokenRuleOutput || last->tokenClass == kTokenNumberOrDate)) return 0;
    if (IsDigit(next)) return 0;
    // With no number on either side the era word is written unchanged, and the 1 tells the caller
    // that it is settled.
    return Write(out, outSize, word);
  }
  if (Exactly(word, "St.")) {
    const char* last = TextBack(context, 0);
    // The word before decides first: "North St." is "Street" even when a highway word follows.
    // Only then can "St. Highway" become "State"; in other contexts the result is 0.
    for (const char* compass : kCompassWords) {
      if (Exactly(last, compass)) return Write(out, outSize, "Street");
    }
    char after[kWordKeyBytes];
    NextWord(following, after);
    if (Is(after, "Hwy.") || Is(after, "Highway")) return Write(out, outSize, "State");
    return 0;
  }
  if (Exactly(word, "yd.")) {
    if (Count(context) == 0) return 0;
    const char* last = TextBack(context, 0);
    return (Is(last, "a") || Is(last, "an")) ? Write(out, outSize, "yard") : 0;
  }
  if (Is(word, "p") && next == '-') return Write(out, outSize, word);
  return 0;
}

int32_t Abbrev_ExpandByPhrase(char* out, int32_t outSize, const char* word, const char* following,
                              NormContext* context) {
  if (out == nullptr || word == nullptr || word[0] == '\0') return 0;
  const char* rest = following != nullptr ? following : "";
  const int32_t n = Count(context);
  const char* L = TextBack(context, 0);
  const char* P = TextBack(context, 1);

  // A month after a preposition or after an ordinal and "of".
  if (const int32_t at = Date_FindDottedMonth(word); at >= 0 && n >= 1 && (Is(L, "in") || Is(L, "last") || Is(L, "of"))) {
    char month[kWordKeyBytes];
    // The month name is fetched before the weekday call, so a failed look-up returns with the
    // context still unchanged.
    if (Date_MonthNameByIndex(at, month, sizeof month) == 0) return 0;
    Date_ExpandWeekdayToken(context);
    return Write(out, outSize, month);
  }
  // Without the dot the evidence must be stronger: "of" as the last token and an ordinal before
  // it, as in "4th of Jan". The n >= 2 test keeps TokenBack from returning null here.
  if (const int32_t at = Date_FindMonth(word);
      at >= 0 && n >= 2 && TokenBack(context, 1)->tokenClass == kTokenOrdinal && Is(L, "of")) {
    char month[kWordKeyBytes];
    if (Date_MonthNameByIndex(at, month, sizeof month) == 0) return 0;
    Date_ExpandWeekdayToken(context);
    return Write(out, outSize, month);
  }
  // "no" before a signed number.
  if (Is(word, "no") && IsDashByte(rest[0]) && IsDigit(rest[1])) return Write(out, outSize, "number");
  // "Tel", unless it names the city or leads a hyphenated word.
  if (Is(word, "Tel") && !(IsDashByte(rest[0]) && IsLetter(rest[1]))) {
    char after[kWordKeyBytes];
    // The dot is not among the stops, so it remains on the word and both spellings are compared
    // below; a comma or bracket is cut off.
    NextWord(rest, after, "?!:;\",`'()[]{}<>");
    if (Is(after, "Aviv") || Is(after, "Aviv.")) return 0;
    return Write(out, outSize, "telephone");
  }
  // The rules from here on all look at a preceding word; those above check the count themselves or
  // need only the following text.
  if (n < 1) return 0;

  if (Is(L, "a") || Is(L, "an")) {
    if (Exactly(word, "in.") || Exactly(word, "in..")) return Write(out, outSize, "inch");
    if (Exactly(word, "ft") || Exactly(word, "ft.")) return Write(out, outSize, "foot");
  }
  if (Exactly(word, "Hq") && (Is(L, "department") || (n >= 2 && Is(P, "department"))))
    return Write(out, outSize, "headquarters");
  if (Is(word, "no.") && (Is(L, "call") || Is(L, "serial"))) return Write(out, outSize, "number");
  if (Is(word, "Co.")) {
    // The counts ask for one token more than the words compared: 3 for two words here, 4 for three
    // words in the next test. The phrase alone at the start of the tokens does not match.
    const bool junior = n >= 3 && Is(P, kFirmFamilyBeforeJunior) && Is(L, "Junior");
    const bool partners =
        n >= 4 && Is(TextBack(context, 2), kFirmFirstName) && Is(P, kFirmFamilyName) && Is(L, "and");
    if (junior || partners) return Write(out, outSize, "Company");
  }
  if (Exactly(word, "NW") && n >= 3 && Is(P, kCircleFirstName) && Is(L, "Circle")) return Write(out, outSize, "Northwest");
  if (Exactly(word, "in")) {
    // The last word not made by the number speller must be a foot word.
    int32_t k = 0;
    while (k < n && TokenBack(context, k)->spellerWord != 0) ++k;
    if (k >= n) return 0;
    const char* unit = TextBack(context, k);
    if (!Is(unit, "foot") && !Is(unit, "feet")) return 0;
    // "five foot one in" has k = 1 and "one", giving "inch". "five foot twenty one in" has k = 2
    // if the speller made both words, so it gives "inches" although the last word is "one".
    const bool single = k == 0 || (k == 1 && Is(L, "one"));
    return Write(out, outSize, single ? "inch" : "inches");
  }
  return 0;
}

int32_t Abbrev_ExpandNameSuffix(char* out, int32_t outSize, const char* word) {
  if (word == nullptr) return 0;
  // Full forms are written back in the caller's own case, while the short forms below get a fixed
  // spelling. None of the forms carries a dot, so "Jr." gives 0.
  if (Is(word, "Esquire") || Is(word, "Junior") || Is(word, "Senior")) return Write(out, outSize, word);
  if (Is(word, "Esq") || Is(word, "Esqr")) return Write(out, outSize, "Esquire");
  if (Is(word, "Jr") || Is(word, "Jnr")) return Write(out, outSize, "Junior");
  if (Is(word, "Sr") || Is(word, "Snr")) return Write(out, outSize, "Senior");
  return 0;
}

int32_t Abbrev_IsRomanInitial(NormContext* context, const char* item, const char* following) {
  if (item == nullptr) return 0;
  // These initials are accepted whatever stands around them, even with a null context or following
  // text.
  if (Exactly(item, "L.") || Exactly(item, "M.") || Exactly(item, "D.")) return 1;
  if (Exactly(item, "V.")) {
    char after[kWordKeyBytes];
    // Here punctuation ends the word, so a comma or dot after the name is not passed on to the
    // name test.
    NextWord(following, after, nullptr, true);
    // Before a name: a capitalised word with a vowel that the tagger reads
    // as a name.
    if (std::strlen(after) < 2 || !IsCapital(after[0]) || !HasVowel(after)) return 0;
    return Roman_IsNameBefore(context, after) != 0 ? 1 : 0;
  }
  if (Exactly(item, "I.") || Exactly(item, "II.")) {
    // Both tokens just before must be "World" and "War", in that order and in any case; "War I."
    // alone gives 0.
    return (Count(context) >= 2 && Is(TextBack(context, 1), "World") && Is(TextBack(context, 0), "War")) ? 1 : 0;
  }
  return 0;
}
