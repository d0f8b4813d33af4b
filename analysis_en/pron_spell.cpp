/*
 * Judges whether an English token is said letter by letter, and supplies fixed readings for a few
 * tokens that depend on their neighbours. Spell_LetterPatternsSay decides from the letters of one
 * token and is the last step of Pron_ShouldSpell. Pron_LetterInContext works on a sentence: it
 * tries the contexts that force spelling, then the fixed context readings, then the table of
 * tokens read as words, and writes to the work record once one of them has matched. While weighing
 * a lone "A" it may ask Pron_ShouldSpell about the neighbours, so a change to the letter patterns
 * also shifts the context rules.
 */
#include "analysis_en/pron_spell.h"

#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

namespace {

// A surname of two letters read SH II1 when one given name follows it.
struct SurnamePair {
  const char* surname;
  const char* givenName;
};
constexpr SurnamePair kShSurnames[] = {{"Xi", "Mei"}};

// The words before a lone "A" that make it the letter.
constexpr const char* kLetterAAfter[] = {"list",     "choice", "distance", "the",     "terminal",
                                         "line",     "type",   "group",    "double",  "page",
                                         "Class",    "vitamin", "picture", "exhibit"};

constexpr int32_t kFeatureCodeCit = 231;

constexpr int32_t kTokenClassSpelled = 23;
constexpr int32_t kTokenClassSingleCapital = 29;
constexpr int32_t kTokenClassAbbreviation = 14;
constexpr int32_t kTokenClassLetterA = 22;
constexpr uint8_t kWordMarkBeforeHyphenPiece = 3;

inline uint8_t ClassOf(char c) { return Char_ClassU(static_cast<unsigned char>(c)); }
inline bool IsCapital(char c) { return (ClassOf(c) & kCharCapital) != 0; }
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

// Vowels of the spelling test: A E I O U (Y when asked) in both cases and the
// accented vowels.
bool IsVowelLetter(char ch, bool withY) {
  const unsigned char c = U(ch);
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 'A': case 'E': case 'I': case 'O': case 'U':
      return true;
    case 'y': case 'Y':
      return withY;
    default:
      break;
  }
  return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xE6) || c >= 0xF8;
}

// The twenty Latin consonants (Y is none) in both cases and S/Z with caron.
bool IsConsonantLetter(char ch) {
  const unsigned char c = U(ch);
  if (c == 0x8A || c == 0x8E || c == 0x9A || c == 0x9E) return true;
  const int lower = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  if (lower < 'a' || lower > 'z') return false;
  // lower lies within a to z here, so strchr cannot match the terminating zero of its list.
  return std::strchr("aeiouy", lower) == nullptr;
}

bool IsAllUpperN(const char* text, int32_t n) {
  // An empty text does not count as capitals, which keeps the capital-only patterns from firing on
  // it.
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!IsCapital(text[i])) return false;
  return true;
}

bool IsAllUpper(const char* text) { return IsAllUpperN(text, Str_Length(text)); }

// Capitals alone count, so a small "wx" does not trigger the pair rule.
bool IsQwxz(char c) { return c == 'Q' || c == 'W' || c == 'X' || c == 'Z'; }

// Leading run of consonant letters, copied small into out (kWordKeyBytes).
int32_t ConsonantRun(const char* word, int32_t from, int32_t to, char* out) {
  // Copies whatever lies in [from, to) without testing it; the callers have already found where
  // the run starts and ends. They also refuse runs of kWordKeyBytes or more, so the length limit
  // here does not cut a cluster short.
  int32_t n = 0;
  for (int32_t i = from; i < to && n < kWordKeyBytes - 1; ++i) out[n++] = static_cast<char>(Char_ToLowerU(U(word[i])));
  out[n] = '\0';
  return n;
}

bool InClusters(const char* const* list, int32_t count, const char* cluster) {
  return cluster[0] != '\0' && NormList_FindString(list, cluster, count, 'I') >= 0;
}

// Read as a word when the word begins with an onset cluster followed by a
// vowel (the cluster being its whole leading consonant run).
bool OnsetFits(const char* word, int32_t len) {
  int32_t run = 0;
  while (run < len && IsConsonantLetter(word[run])) ++run;
  // A run reaching the end of the word has no vowel after it and cannot be an onset. Y is taken as
  // a vowel here, so it both ends the run and satisfies the test.
  if (run >= len || !IsVowelLetter(word[run], true) || run >= kWordKeyBytes) return false;
  char cluster[kWordKeyBytes];
  ConsonantRun(word, 0, run, cluster);
  return InClusters(OnsetClusterList, kOnsetClusterCount, cluster);
}

// The mirror of OnsetFits, working back from the end of the word. A tail of two or more consonants
// must be a listed coda, and the character before the tail must be a vowel, so a word of
// consonants alone fails.
bool CodaFits(const char* word, int32_t len) {
  int32_t start = len;
  while (start > 0 && IsConsonantLetter(word[start - 1])) --start;
  const int32_t run = len - start;
  if (start == 0 || !IsVowelLetter(word[start - 1], true)) return false;
  if (run <= 1) return true;  // ends in a vowel, or a vowel and one consonant
  if (run >= kWordKeyBytes) return false;
  char cluster[kWordKeyBytes];
  ConsonantRun(word, start, len, cluster);
  return InClusters(CodaClusterList, kCodaClusterCount, cluster);
}

bool Is(const char* a, const char* b) { return a != nullptr && Str_CaseCompare(a, b) == 0; }

const TaggerWord* WordAt(const TaggerWord* words, int32_t index, int32_t count) {
  // Null outside the sentence lets the rules ask for words two places away without checking the
  // bounds themselves; TextIs, StartsCapital and IsSpelledWord all take null as no match.
  return (index >= 0 && index < count) ? &words[index] : nullptr;
}

bool TextIs(const TaggerWord* w, const char* text) { return w != nullptr && Is(w->text, text); }

bool StartsCapital(const TaggerWord* w) { return w != nullptr && IsCapital(w->text[0]); }

// A neighbour that is (or will be) spelled: spelled already, a spelled or
// single-capital token, or a word the spelling test spells.
bool IsSpelledWord(const TaggerWord* w) {
  if (w == nullptr || w->text[0] == '\0') return false;
  if (w->sourceMarks[0] == kSourceMarkSpelled) return true;
  if (w->tokenClass == kTokenClassSpelled || w->tokenClass == kTokenClassSingleCapital) return true;
  return Pron_ShouldSpell(w->text) == 1;
}

bool HasCit(const FeatureBits& bits) { return FeatureBits_Has(&bits, kFeatureCodeCit) == 1; }

// Rules 2 and 3: the word is to be spelled here.
bool SpelledInContext(const TaggerWord* words, int32_t i, int32_t count) {
  const TaggerWord& w = words[i];
  const TaggerWord* prev = WordAt(words, i - 1, count);
  const TaggerWord* prev2 = WordAt(words, i - 2, count);
  const TaggerWord* next = WordAt(words, i + 1, count);
  const TaggerWord* next2 = WordAt(words, i + 2, count);
  // The word itself is compared with its case, so the article "a" does not enter these rules,
  // while TextIs compares the neighbours without regard to case.
  if (std::strcmp(w.text, "A") == 0) {
    // The list applies from the third word on; a sentence opening with "Type A" falls through to
    // the tests below.
    if (i >= 2 && prev != nullptr) {
      for (const char* before : kLetterAAfter)
        if (TextIs(prev, before)) return true;
    }
    // In "B and A" the letter B is itself spelled, so A is too. The next line is the mirror image
    // for "A and B".
    if ((TextIs(prev, "equals") || TextIs(prev, "and") || TextIs(prev, "or")) && IsSpelledWord(prev2)) return true;
    if ((TextIs(next, "and") || TextIs(next, "or") || TextIs(next, "equals")) && IsSpelledWord(next2)) return true;
    if (TextIs(prev2, "bottom") && TextIs(prev, "of")) return true;
    if ((w.tokenClass == kTokenClassLetterA || w.wordMark == kWordMarkBeforeHyphenPiece) && StartsCapital(next))
      return true;
    return false;
  }
  if (std::strcmp(w.text, "UN") == 0 || std::strcmp(w.text, "UQ") == 0)
    return TextIs(prev, "a") || TextIs(prev, "the");
  if (std::strcmp(w.text, "OS") == 0) return true;
  if (std::strcmp(w.text, "MA") == 0) return StartsCapital(next) || HasCit(w.features);
  return false;
}

// Rule 5: fixed readings in context; the phone count, 0 when none applies.
int32_t ContextReading(const TaggerWord* words, int32_t i, int32_t count, uint8_t* phones) {
  // The phones written here carry no terminating zero; Pron_LetterInContext adds it from the
  // returned count.
  const TaggerWord& w = words[i];
  const TaggerWord* prev = WordAt(words, i - 1, count);
  const TaggerWord* next = WordAt(words, i + 1, count);
  if (w.tokenClass == kTokenClassAbbreviation && std::strcmp(w.text, "Ms") == 0 && next != nullptr &&
      next->text[0] != '\0') {
    const SpellAsWordPron* r = SpellAsWord_Find("ms");
    if (r == nullptr) return 0;
    int32_t n = 0;
    // Stops at the row's count, the row's width or the first 0, whichever comes first, so an empty
    // row returns 0 and counts as no reading.
    for (; n < r->phoneCount && n < kSpellAsWordPhoneBytes && r->phones[n] != 0; ++n) phones[n] = r->phones[n];
    return n;
  }
  if (std::strcmp(w.text, "ee") == 0 && (TextIs(prev, "ah") || TextIs(prev, "sigh"))) {
    phones[0] = static_cast<uint8_t>(PhoneName_ToCode("II1"));
    // Code 0 ends a phone string, so a name that resolves to 0 is treated as no reading.
    return phones[0] != 0 ? 1 : 0;
  }
  for (const SurnamePair& pair : kShSurnames) {
    if (std::strcmp(w.text, pair.surname) == 0 && next != nullptr && std::strcmp(next->text, pair.givenName) == 0) {
      phones[0] = static_cast<uint8_t>(PhoneName_ToCode("SH"));
      phones[1] = static_cast<uint8_t>(PhoneName_ToCode("II1"));
      return (phones[0] != 0 && phones[1] != 0) ? 2 : 0;
    }
  }
  return 0;
}

}  // namespace

// ---- Letter patterns ------------------------------------------------------------

int32_t Spell_LetterPatternsSay(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t len = Str_Length(word);
  const bool allUpper = IsAllUpper(word);

  // Letter counts.
  int32_t vowels = 0, consonants = 0, dots = 0, apostrophes = 0;
  for (int32_t i = 0; i < len; ++i) {
    const char c = word[i];
    // A hyphen settles the matter at once, before any of the counts are looked at.
    if (c == '-') return 0;
    if (IsVowelLetter(c, true)) {
      ++vowels;
    } else if (IsConsonantLetter(c)) {
      ++consonants;
    } else if (c == '.') {
      ++dots;
    } else if (c == '\'') {
      ++apostrophes;
    }
  }
  // The sum must account for every character. "Mr." has 2 consonants and 1 dot for a length of 3
  // and is spelled; a digit would leave the sum short.
  if (consonants > 0 && consonants + dots + apostrophes == len) return 1;
  if (vowels == 1 && dots > 0 && vowels + dots == len) return 1;

  // Letter patterns.
  if (allUpper && len >= 2 && word[0] == word[1]) return 1;
  // Y counted as a vowel in the tally above, but here it belongs to neither kind of run and stops
  // both.
  int32_t leadC = 0, tailC = 0, leadV = 0, tailV = 0;
  while (leadC < len && IsConsonantLetter(word[leadC])) ++leadC;
  while (tailC < len && IsConsonantLetter(word[len - 1 - tailC])) ++tailC;
  while (leadV < len && IsVowelLetter(word[leadV], false)) ++leadV;
  while (tailV < len && IsVowelLetter(word[len - 1 - tailV], false)) ++tailV;
  if (len >= 5 && leadC >= 5) return 1;
  if (len >= 6 && tailC >= 6) return 1;
  // Capitals are spelled at much shorter runs than other words: "lengths" ends in five consonants
  // and stays below the limit of six, while a word in capitals is spelled from a tail of three.
  if (allUpper && (leadC >= 4 || tailC >= 3)) return 1;
  if (len >= 5 && (leadV >= 5 || tailV >= 5)) return 1;
  if (len >= 2 && ((IsQwxz(word[0]) && IsQwxz(word[1])) || (IsQwxz(word[len - 2]) && IsQwxz(word[len - 1]))))
    return 1;

  // Mixed or small letters are read.
  if (!allUpper) return 0;

  // Capitals.
  if (std::strcmp(word, "EU") == 0 || std::strcmp(word, "CO") == 0 || std::strcmp(word, "AD") == 0) return 1;
  // Two opening consonants leave the decision to the onset; otherwise the coda decides. "NATO"
  // opens with one consonant and ends in a vowel, so it is read. "IBM" opens with a vowel, so its
  // tail "bm" is looked up among the codas. The three words named above would pass the coda test
  // and be read, hence their own line.
  if (len >= 2 && IsConsonantLetter(word[0]) && IsConsonantLetter(word[1])) return OnsetFits(word, len) ? 0 : 1;
  return CodaFits(word, len) ? 0 : 1;
}


int32_t Pron_LetterInContext(const TaggerWord* words, int32_t index, int32_t count, PronWorkRecord* work) {
  if (words == nullptr || work == nullptr || index < 0 || index >= count) return 0;
  const TaggerWord& w = words[index];
  if (w.text[0] == '\0') return 0;

  if (SpelledInContext(words, index, count)) {
    // The speller needs both forms: the folded text gives the letters, and the text as written
    // shows whether a final "s" follows capitals.
    char folded[kWordKeyBytes];
    int32_t k = 0;
    for (; k < kWordKeyBytes - 1 && w.text[k] != '\0'; ++k) folded[k] = static_cast<char>(Char_ToLowerU(U(w.text[k])));
    folded[k] = '\0';
    Pron_SpellLetters(work->phones, folded, work->sourceMarks, w.text);
    return 1;
  }

  // The reading is gathered in a local buffer, so the record stays untouched when nothing applies.
  uint8_t phones[kPhoneStringBytes];
  int32_t n = ContextReading(words, index, count, phones);
  if (n == 0) {
    // A listed word whose row is empty (a build without its reading) has none.
    const SpellAsWordPron* r = SpellAsWord_Find(w.text);
    if (r == nullptr) return 0;
    for (; n < r->phoneCount && n < kSpellAsWordPhoneBytes && n < kMaxPhonesPerWord && r->phones[n] != 0; ++n)
      phones[n] = r->phones[n];
    if (n == 0) return 0;
  }
  // The same phones go into the candidate phones, and every phone is marked as coming from the
  // dictionary.
  for (int32_t k = 0; k < n; ++k) {
    work->phones[k] = phones[k];
    work->candidatePhones[k] = phones[k];
    work->sourceMarks[k] = kSourceMarkDictionary;
  }
  work->phones[n] = 0;
  work->candidatePhones[n] = 0;
  work->sourceMarks[n] = '\0';
  // The reading covers the whole word, so each letter gets a '1' whatever the phone count: "Ms"
  // gives "11".
  int32_t letters = 0;
  for (; letters < kWordKeyBytes - 1 && w.text[letters] != '\0'; ++letters) work->letterMarks[letters] = '1';
  work->letterMarks[letters] = '\0';
  return 1;
}

int32_t TextAnalDic_IsSpellWord(const char* word, int32_t* starFlag) {
  if (word == nullptr || word[0] == '\0') return 0;
  HashDictResult result;
  if (TextAnalDic_FindWord(word, &result) != 1) return 0;
  DictEntry entry;
  if (DictEntry_Parse(&entry, result.value) != 1 || entry.spellMark != 'E') return 0;
  // The flag is raised here but not cleared, so the caller must set it to 0 beforehand.
  if (starFlag != nullptr && entry.starFlag != 0) *starFlag = 1;
  return 1;
}

int32_t Str_IsMixedCase(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  // Names such as "McLeod" would otherwise count as mixed case because of the small c before the
  // L. The prefixes are matched with their case.
  if (std::strncmp(word, "Mac", 3) == 0 || std::strncmp(word, "Mc", 2) == 0) return 0;
  int32_t len = Str_Length(word);
  if (len >= 2 && word[len - 2] == '\'' && (word[len - 1] == 's' || word[len - 1] == 'S')) len -= 2;
  // Looks for a small letter directly before a capital: "kHz" has one at k and H, "London" and
  // "NATO" have none.
  for (int32_t i = 1; i < len; ++i)
    if ((ClassOf(word[i - 1]) & kCharSmall) != 0 && IsCapital(word[i])) return 1;
  return 0;
}
