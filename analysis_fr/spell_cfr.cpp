// French spelling: letter names (French and English), the spell-or-say
// decision, one-letter words, and the spelling calls of the token adders.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "core/kx_str.h"

namespace {

// Decides whether a French token is read letter by letter, and turns letters into phone codes with
// a parallel string of source marks. Pron_ShouldSpell_Cfr only answers yes or no; the writing is
// left to two spellers, which share SpellWalk and SpellOut and differ in name table, letter-to-row
// mapping and mark. FrPron_LetterBeforeWord handles a one-letter word and falls back on the French
// speller. Spell_FittingLength_Cfr counts with the French table and the same break rule, so a
// change to either has to keep the two in step.
struct LetterName {
  uint8_t count;
  uint8_t phones[9];
};

// a-z, then a-umlaut, a-ring and o-umlaut, which are read as a, a and o (a
// word made of them must still have phones).
constexpr LetterName FrLetterNames[29] = {
    {1, {kFrAA0}},
    {2, {kFrB, kFrE0}},
    {2, {kFrS, kFrE0}},
    {2, {kFrD, kFrE0}},
    {1, {kFrAX0}},
    {2, {kFrEH0, kFrF}},
    {2, {kFrZH, kFrE0}},
    {2, {kFrAA0, kFrSH}},
    {1, {kFrI0}},
    {2, {kFrZH, kFrI0}},
    {2, {kFrK, kFrAA0}},
    {2, {kFrEH0, kFrL}},
    {2, {kFrEH0, kFrM}},
    {2, {kFrEH0, kFrN}},
    {1, {kFrO0}},
    {2, {kFrP, kFrE0}},
    {2, {kFrK, kFrY0}},
    {2, {kFrEHL0, kFrRH}},
    {2, {kFrEH0, kFrS}},
    {2, {kFrT, kFrE0}},
    {1, {kFrY0}},
    {2, {kFrV, kFrE0}},
    {9, {kFrD, kFrU0, kFrSyllableBreak, kFrB, kFrL, kFrAX0, kFrSyllableBreak, kFrV, kFrE0}},
    {3, {kFrI0, kFrK, kFrS}},
    {6, {kFrI0, kFrSyllableBreak, kFrG, kFrRH, kFrEH0, kFrK}},
    {3, {kFrZ, kFrEH0, kFrD}},
    {1, {kFrAA0}},
    {1, {kFrAA0}},
    {1, {kFrO0}},
};
// These index the three rows after z, which is row 25, so a row added or moved in FrLetterNames
// has to be matched here.
constexpr int32_t kRowAUmlaut = 26, kRowARing = 27, kRowOUmlaut = 28;

// English phones: ey1 b iy1 s d eh1 f jh ch ay1 k l m n ow1 p r aa1 t uw0 v
// ah1 ah0 uw0 w z.
constexpr LetterName FrEnglishLetterNames[26] = {
    {1, {150}},           {2, {139, 159}},      {2, {175, 159}},           {2, {141, 159}},
    {1, {159}},           {2, {144, 152}},      {2, {161, 159}},           {2, {150, 140}},
    {1, {137}},           {2, {161, 159}},      {2, {162, 150}},           {2, {144, 163}},
    {2, {144, 164}},      {2, {144, 165}},      {1, {168}},                {2, {173, 159}},
    {2, {162, 150}},      {2, {122, 174}},      {2, {144, 175}},           {2, {177, 159}},
    {1, {182}},           {2, {185, 159}},      {6, {141, 128, 139, 127, 163, 182}},
    {3, {144, 162, 175}}, {2, {186, 137}},      {2, {188, 159}},
};

// A match here answers before the length and capital tests. Without it a lower-case "dna" would
// reach the test for four letters or fewer and be said as a word.
constexpr const char* FrSpellAcronyms[] = {"eu", "dna", "abc", "hiv", "cee", "tpe", "pme", "cic", "aac"};

constexpr const char* FrSpellOnsets[] = {"bl",  "br",   "ch",   "chl", "chn", "chr", "cl", "cr", "dr", "fl",
                                         "fr",  "gl",   "gn",   "gr",  "ph",  "phr", "pl", "pr", "ps", "rh",
                                         "sc",  "sch",  "schl", "schn", "scr", "sh", "sk", "sl", "sm", "sn",
                                         "sp",  "sq",   "st",   "str", "th",  "tr",  "vr"};

constexpr const char* FrSpellCodas[] = {
    "bs", "ch",  "ck", "cks", "cs", "ct", "cts", "dd", "ds",  "ff",  "fs", "gs", "hs", "ks", "lf",
    "ll", "lls", "lm", "lms", "ls", "lt", "mm",  "mp", "mps", "mpt", "mpts", "ms", "nc", "ncs", "nd",
    "nds", "ng", "ngs", "ns", "nt", "nts", "pp", "ps", "pt", "pts", "rc", "rcs", "rd", "rds", "rf",
    "rg", "rgs", "rm", "rn", "rs", "rt", "rts", "sc", "sh", "sk", "ss", "st", "sts", "ts", "tt"};
static_assert(sizeof FrSpellOnsets / sizeof FrSpellOnsets[0] == 37);
static_assert(sizeof FrSpellCodas / sizeof FrSpellCodas[0] == 60);

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

// The two spellers differ here: the French one passes slashToo, so "a/b" reads both letters, while
// the English-name one stops after the first.
bool IsSpellSeparator(char c, bool slashToo) {
  return c == '.' || c == '_' || c == '-' || c == '\'' || (slashToo && c == '/');
}

// Byte values are Latin-1. From 0xC0 up, the gaps in the ranges are c-cedilla, eth, n-tilde and
// the multiplication and division signs; every other code there counts as a vowel letter.
bool IsVowelLetter(unsigned char c) {
  switch (c) {
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
      return true;
    default:
      break;
  }
  return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xE6) || (c >= 0xE8 && c <= 0xEF) || (c >= 0xF2 && c <= 0xF6) || c >= 0xF8;
}

bool IsConsonantLetter(unsigned char c) {
  const int lower = (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return lower >= 'a' && lower <= 'z' && std::strchr("aeiouy", lower) == nullptr;
}

// The base letter of a Latin-1 letter for the French names: the row of
// FrLetterNames, or -1 to skip the character.
int32_t FrenchRow(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  // The three special letters have to be tested before the wide a and o ranges below, which
  // contain their codes and would give row 0 or 14 instead.
  if (c == 0xE4 || c == 0xC4) return kRowAUmlaut;
  if (c == 0xE5 || c == 0xC5) return kRowARing;
  if (c == 0xF6 || c == 0xD6) return kRowOUmlaut;
  if ((c >= 0xC0 && c <= 0xC5) || (c >= 0xE0 && c <= 0xE5)) return 'a' - 'a';
  if (c == 0xC7 || c == 0xE7) return 'c' - 'a';
  if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB)) return 'e' - 'a';
  if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF)) return 'i' - 'a';
  if (c == 0xD0 || c == 0xF0) return 'd' - 'a';
  if (c == 0xD1 || c == 0xF1) return 'n' - 'a';
  if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8 || (c >= 0xF2 && c <= 0xF6) || c == 0xF8) return 'o' - 'a';
  if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) return 'u' - 'a';
  if (c == 0xDD || c == 0xFD || c == 0xFF) return 'y' - 'a';
  if (c == 0xDE || c == 0xFE || c == 0xDF) return 'b' - 'a';
  return -1;  // capitals A-Z and other letters
}

int32_t EnglishRow(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' : -1; }

// Writes codes while room is left below kMaxPhonesPerWord.
struct SpellOut {
  uint8_t* phones;
  char* marks;
  int32_t n = 0;
  // Refuses a code once the room is used up and leaves n unchanged, so phones and marks keep the
  // same length and the caller can stop in the middle of a name.
  bool Put(uint8_t code, char mark) {
    if (n >= kMaxPhonesPerWord) return false;
    phones[n] = code;
    marks[n] = mark;
    ++n;
    return true;
  }
  // The terminator goes at index n, which can equal kMaxPhonesPerWord, so both buffers need one
  // entry more than that limit.
  void End() {
    phones[n] = 0;
    marks[n] = '\0';
  }
};

// The walk shared by both spellers: rows from rowOf (-1 skips a character,
// -2 stops), a break between letters, separators skipped as the spellers
// allow. Answers false when the phone room ran out.
template <typename RowOf>
bool SpellWalk(SpellOut& out, const char* letters, int32_t length, const LetterName* names, RowOf rowOf, char mark,
               bool slashToo) {
  for (int32_t i = 0; i < length; ++i) {
    const unsigned char c = U(letters[i]);
    if (!FrChar_IsLetter(c)) continue;
    const int32_t row = rowOf(c);
    if (row == -2) return true;
    if (row >= 0) {
      for (int32_t k = 0; k < names[row].count; ++k)
        if (!out.Put(names[row].phones[k], mark)) return false;
    }
    if (i + 1 >= length) break;
    int32_t next = i + 1;
    if (!FrChar_IsLetter(U(letters[next]))) {
      // A run of separators is crossed only when a letter follows it. For "a.-b" next moves from 1
      // to 3 and b is read; a separator at the end of the text finishes the walk with the names
      // written so far.
      if (!IsSpellSeparator(letters[next], slashToo) || next + 1 >= length) return true;
      const char after = letters[next + 1];
      if (!FrChar_IsLetter(U(after)) && !IsSpellSeparator(after, slashToo)) return true;
      while (next < length && IsSpellSeparator(letters[next], slashToo)) ++next;
      if (next >= length || !FrChar_IsLetter(U(letters[next]))) return true;
    }
    if (rowOf(U(letters[next])) == -2) return true;  // the next letter stops the walk: no break
    if (row >= 0 && !out.Put(kFrLetterBreak, mark)) return false;
    i = next - 1;
  }
  return true;
}

bool EndsWith(const char* text, int32_t n, const char* tail) {
  const int32_t t = static_cast<int32_t>(std::strlen(tail));
  return n >= t && std::memcmp(text + n - t, tail, static_cast<size_t>(t)) == 0;
}

bool AllCapitals(const char* text, int32_t n) {
  // An empty stretch does not count as capitals. This keeps a bare "s" or "'s" from being taken
  // for a capital word with an ending, since nothing is left before it.
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!FrChar_IsCapital(U(text[i]))) return false;
  return true;
}

int32_t LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : U(c); }

bool StartsWithCI(const char* text, const char* head) {
  for (; *head != '\0'; ++head, ++text)
    if (*text == '\0' || LowerAscii(*text) != *head) return false;
  return true;
}

bool EndsWithCI(const char* text, int32_t n, const char* tail) {
  const int32_t t = static_cast<int32_t>(std::strlen(tail));
  if (n < t) return false;
  for (int32_t k = 0; k < t; ++k)
    if (LowerAscii(text[n - t + k]) != tail[k]) return false;
  return true;
}

bool IsCQWXZ(char c) { return c == 'C' || c == 'Q' || c == 'W' || c == 'X' || c == 'Z'; }

// A letter that may follow an onset: a vowel letter or an accented letter
// other than the c-cedilla, eth and n-tilde.
bool FollowsOnset(unsigned char c) {
  if (IsVowelLetter(c)) return true;
  if (c < 0xC0 || !FrChar_IsLetter(c)) return false;
  return c != 0xC7 && c != 0xD0 && c != 0xD1 && c != 0xE7 && c != 0xF0 && c != 0xF1;
}

}  // namespace

// The text in letters is what gets read; word is the token as written, consulted only for a final
// s after capitals. For word "PMEs" with letters "pmes" the length drops from 4 to 3, p, m and e
// are spelled with two breaks, and one S phone closes the string.
int32_t Pron_SpellLetters_Cfr(uint8_t* phones, const char* letters, char* marks, const char* word) {
  if (phones == nullptr || marks == nullptr) return 1;
  SpellOut out{phones, marks};
  if (letters == nullptr) letters = "";
  if (word == nullptr) word = letters;
  int32_t length = static_cast<int32_t>(std::strlen(letters));
  const int32_t wordLength = static_cast<int32_t>(std::strlen(word));
  bool finalS = false;
  if (wordLength > 0 && word[wordLength - 1] == 's') {
    const int32_t cut = EndsWith(word, wordLength, "'s") ? 2 : 1;
    if (AllCapitals(word, wordLength - cut)) {
      finalS = true;
      const char* tail = cut == 2 ? "'s" : "s";
      if (EndsWith(letters, length, tail))
        length -= cut;
      else if (EndsWith(letters, length, "s"))
        length -= 1;
    }
  }
  const bool room = SpellWalk(out, letters, length, FrLetterNames, FrenchRow, 'S', true);
  // The ending belongs to the last letter, so no break precedes it, and it has its own mark 'A'.
  // It is dropped when the names have already filled the room.
  if (finalS && room) out.Put(kFrS, 'A');
  out.End();
  return 1;
}

// Reads only plain a-z: any other letter maps to -2, which ends the walk there instead of skipping
// the letter, and the names written before it are kept.
int32_t Pron_SpellLetterNames_Cfr(uint8_t* phones, const char* letters, char* marks) {
  if (phones == nullptr || marks == nullptr) return 1;
  SpellOut out{phones, marks};
  if (letters == nullptr) letters = "";
  const int32_t length = static_cast<int32_t>(std::strlen(letters));
  SpellWalk(out, letters, length, FrEnglishLetterNames, [](unsigned char c) {
    const int32_t row = EnglishRow(c);
    return row >= 0 ? row : -2;
  }, 'P', false);
  out.End();
  return 1;
}

// The tests run in order and the first that applies answers, 1 for spelling and 0 for saying.
// Moving one changes results: "CDs" has to leave with 0 as capitals plus an ending, because the
// consonant test further down would answer 1.
int32_t Pron_ShouldSpell_Cfr(const char* token, int32_t tag) {
  if (token == nullptr || token[0] == '\0') return 0;
  const int32_t n = static_cast<int32_t>(std::strlen(token));
  const bool allCaps = FrStr_IsAllUpper(token) != 0;
  if (n == 1) return 1;

  if (n == 3 && (EndsWith(token, n, "'s") || EndsWith(token, n, ":s") ||
                 (token[2] == 's' && AllCapitals(token, 2))))
    return 0;
  if (n > 3 && (EndsWith(token, n, ":s") || (token[n - 1] == 's' && AllCapitals(token, n - 1)))) return 0;

  for (const char* acronym : FrSpellAcronyms)
    if (Str_CaseCompare(token, acronym) == 0) return 1;

  {
    bool dot = false, capsAndDots = true;
    for (int32_t i = 0; i < n && capsAndDots; ++i) {
      if (token[i] == '.')
        dot = true;
      else if (!FrChar_IsCapital(U(token[i])))
        capsAndDots = false;
    }
    if (capsAndDots && dot) return 1;
  }

  {
    int32_t i = 0;
    while (i < n && IsConsonantLetter(U(token[i]))) ++i;
    if (i < n && token[i] == '-') return 0;
    if (i == n) return 1;  // n >= 2 here
  }

  if (allCaps) {
    bool consonants = true;
    for (int32_t i = 0; i < n; ++i) consonants = consonants && IsConsonantLetter(U(token[i]));
    if (consonants || token[0] == token[1]) return 1;
  }

  bool toRule9 = false;
  // Up to four letters only capitals remain candidates, and they skip the run tests below, which
  // read token[n - 5] and therefore need five letters or more.
  if (n <= 4) {
    if (!allCaps) return 0;
    toRule9 = true;
  }
  if (!toRule9) {
    if (n >= 6) {
      bool lastSix = true;
      for (int32_t i = n - 6; i < n; ++i) lastSix = lastSix && IsConsonantLetter(U(token[i]));
      if (lastSix) return 1;
    }
    bool lastFourVowels = true;
    for (int32_t i = n - 4; i < n; ++i) lastFourVowels = lastFourVowels && IsVowelLetter(U(token[i]));
    if (lastFourVowels && IsVowelLetter(U(token[n - 5]))) return 1;
  }

  // IsCQWXZ knows capitals only, but this line comes before the allCaps test, so a mixed-case
  // token can still be spelled for such a pair at either end.
  if ((IsCQWXZ(token[0]) && IsCQWXZ(token[1])) || (IsCQWXZ(token[n - 2]) && IsCQWXZ(token[n - 1]))) return 1;
  if (!allCaps) return 0;

  if (tag != kFrTagUnknown) return 0;
  // Two non-vowels at the start have to begin with a listed onset that leads into a vowel. "TRAM"
  // matches "tr" before A and is said; "BDAL" matches nothing and is spelled.
  if (!IsVowelLetter(U(token[0])) && !IsVowelLetter(U(token[1]))) {
    for (const char* onset : FrSpellOnsets) {
      const int32_t k = static_cast<int32_t>(std::strlen(onset));
      if (StartsWithCI(token, onset) && k < n && FollowsOnset(U(token[k]))) return 0;
    }
    return 1;
  }
  if (IsVowelLetter(U(token[n - 1]))) return 0;
  // The same kind of test at the end of the word. "OUEST" has the coda "st" after E and is said;
  // for "ISBN" no listed coda fits the final "BN", so it is spelled.
  if (!IsVowelLetter(U(token[n - 2]))) {
    for (const char* coda : FrSpellCodas) {
      const int32_t k = static_cast<int32_t>(std::strlen(coda));
      if (EndsWithCI(token, n, coda) && k < n && IsVowelLetter(U(token[n - k - 1]))) return 0;
    }
    return 1;
  }
  return 0;
}

// Answers -1 and writes nothing unless word is exactly one character and both buffers are given.
// An e, or a listed consonant before a word starting with a vowel letter, becomes a single phone;
// other letters go to the French speller, and only then is spelledFlag set to '1'.
int32_t FrPron_LetterBeforeWord(const char* word, uint8_t* phones, char* marks, const char* nextWord,
                                char* spelledFlag) {
  if (word == nullptr || word[0] == '\0' || word[1] != '\0' || phones == nullptr || marks == nullptr) return -1;
  const unsigned char c = U(word[0]);
  uint8_t code = 0;
  if (c == 'e') {
    code = kFrI0;
  } else if (nextWord != nullptr && IsVowelLetter(U(nextWord[0]))) {
    switch (c) {
      case 'b': code = kFrB; break;
      case 'c': case 's': code = kFrS; break;
      case 'd': case 'f': case 'g': case 'h': code = kFrD; break;
      case 'k': case 'q': code = kFrK; break;
      case 'l': code = kFrL; break;
      case 'm': code = kFrM; break;
      case 'n': code = kFrN; break;
      case 'p': code = kFrP; break;
      case 'r': code = kFrR; break;
      case 't': code = kFrT; break;
      case 'v': code = kFrV; break;
      default: break;
    }
  }
  if (code != 0) {
    phones[0] = code;
    phones[1] = 0;
    marks[0] = 'A';
    marks[1] = '\0';
    return 1;
  }
  // FrenchRow has no row for the capitals A-Z, so without the lowering a capital letter would end
  // up with no phones.
  const char lowered[2] = {static_cast<char>(Char_ToLowerU(c)), '\0'};
  Pron_SpellLetters_Cfr(phones, lowered, marks, word);
  if (spelledFlag != nullptr) *spelledFlag = '1';
  return 1;
}

// Answers how many leading characters can be spelled within kMaxPhonesPerWord, or the full length
// if all fit. Each name after the first costs one code more for the break: "www" takes 9 + 10 + 10
// = 29.
int32_t Spell_FittingLength_Cfr(const char* word) {
  if (word == nullptr) return 0;
  const int32_t n = static_cast<int32_t>(std::strlen(word));
  int32_t codes = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t row = FrenchRow(static_cast<unsigned char>(Char_ToLowerU(U(word[i]))));
    if (row < 0) continue;
    const int32_t need = FrLetterNames[row].count + (codes > 0 ? 1 : 0);
    if (codes + need > kMaxPhonesPerWord) return i;
    codes += need;
  }
  return n;
}

// ---- Calls of the token adders ---------------------------------------------------
int32_t Pron_ShouldSpell(const char* word) { return Pron_ShouldSpell_Cfr(word, 0); }

int32_t Spell_FittingLength(const char* word) { return Spell_FittingLength_Cfr(word); }

void Pron_EnsurePrimaryStress(const uint8_t* phones, uint8_t* out, const char*) {
  Pron_EnsurePrimaryStress_Cfr(phones, out);
}
