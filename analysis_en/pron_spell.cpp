#include "analysis_en/pron_spell.h"

#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

// ---- Tables ------------------------------------------------------------------------

const LetterNameRow LetterNameTable[kLetterNameRowCount] = {
    /*  0 a */ {1, "EY1"},
    /*  1 b */ {2, "B II1"},
    /*  2 c */ {2, "S II1"},
    /*  3 d */ {2, "D II1"},
    /*  4 e */ {1, "II1"},
    /*  5 f */ {2, "EH1 F"},
    /*  6 g */ {2, "JH II1"},
    /*  7 h */ {3, "HH EY1 CH"},
    /*  8 i */ {1, "AY1"},
    /*  9 j */ {2, "JH EY1"},
    /* 10 k */ {2, "K EY1"},
    /* 11 l */ {2, "EH1 L"},
    /* 12 m */ {2, "EH1 M"},
    /* 13 n */ {2, "EH1 N"},
    /* 14 o */ {1, "OW1"},
    /* 15 p */ {2, "P II1"},
    /* 16 q */ {3, "K Y UU1"},
    /* 17 r */ {2, "AA1 R"},
    /* 18 s */ {2, "EH1 S"},
    /* 19 t */ {2, "T II1"},
    /* 20 u */ {2, "Y UU1"},
    /* 21 v */ {2, "V II1"},
    /* 22 w */ {7, "D AH1 B AX0 L Y UU2"},
    /* 23 x */ {3, "EH1 K S"},
    /* 24 y */ {2, "W AY1"},
    /* 25 z */ {2, "Z II1"},
    /* 26 a grave */ {1, "AA1"},
    /* 27 a acute */ {1, "AA1"},
    /* 28 a circumflex */ {1, "AA1"},
    /* 29 a tilde */ {1, "AA1"},
    /* 30 a diaeresis */ {1, "AA1"},
    /* 31 c cedilla */ {0, ""},
    /* 32 e grave */ {1, "EH1"},
    /* 33 e acute */ {1, "EH1"},
    /* 34 e circumflex */ {1, "EH1"},
    /* 35 e diaeresis */ {1, "EH1"},
    /* 36 i acute */ {1, "II1"},
    /* 37 i circumflex */ {1, "II1"},
    /* 38 i diaeresis */ {1, "II1"},
    /* 39 n tilde */ {0, ""},
    /* 40 o acute */ {1, "OH1"},
    /* 41 o circumflex */ {1, "OH1"},
    /* 42 o diaeresis */ {1, "OH1"},
    /* 43 u acute */ {1, "UU1"},
    /* 44 u circumflex */ {1, "UU1"},
    /* 45 u diaeresis */ {1, "UU1"},
    /* 46 - */ {0, ""},
    /* 47 _ */ {0, ""},
    /* 48 ' */ {0, ""},
    /* 49 ` */ {0, ""},
};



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
  return std::strchr("aeiouy", lower) == nullptr;
}

bool IsAllUpperN(const char* text, int32_t n) {
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!IsCapital(text[i])) return false;
  return true;
}

bool IsAllUpper(const char* text) { return IsAllUpperN(text, Str_Length(text)); }

bool IsQwxz(char c) { return c == 'Q' || c == 'W' || c == 'X' || c == 'Z'; }

// Letters joined by '.' or '-', at least two of them, each alone, the last
// character a letter or '.'; "I'd" and "I'm" excluded.
bool IsInitialism(const char* word) {
  const int32_t len = Str_Length(word);
  if (len < 2 || (ClassOf(word[0]) & (kCharSmall | kCharCapital)) == 0) return false;
  if (Str_CaseCompare(word, "I'd") == 0 || Str_CaseCompare(word, "I'm") == 0) return false;
  int32_t letters = 0;
  bool lastWasLetter = false;
  for (int32_t i = 0; i < len; ++i) {
    const char c = word[i];
    if ((ClassOf(c) & (kCharSmall | kCharCapital)) != 0) {
      if (lastWasLetter) return false;  // a group of two letters
      lastWasLetter = true;
      ++letters;
    } else if (c == '.' || c == '-') {
      if (!lastWasLetter) return false;  // two separators in a row
      lastWasLetter = false;
    } else {
      return false;
    }
  }
  const char last = word[len - 1];
  if (last == '-') return false;
  return letters >= 2;
}

// Leading run of consonant letters, copied small into out (kWordKeyBytes).
int32_t ConsonantRun(const char* word, int32_t from, int32_t to, char* out) {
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
  if (run >= len || !IsVowelLetter(word[run], true) || run >= kWordKeyBytes) return false;
  char cluster[kWordKeyBytes];
  ConsonantRun(word, 0, run, cluster);
  return InClusters(OnsetClusterList, kOnsetClusterCount, cluster);
}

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
  if (std::strcmp(w.text, "A") == 0) {
    if (i >= 2 && prev != nullptr) {
      for (const char* before : kLetterAAfter)
        if (TextIs(prev, before)) return true;
    }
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
  const TaggerWord& w = words[i];
  const TaggerWord* prev = WordAt(words, i - 1, count);
  const TaggerWord* next = WordAt(words, i + 1, count);
  if (w.tokenClass == kTokenClassAbbreviation && std::strcmp(w.text, "Ms") == 0 && next != nullptr &&
      next->text[0] != '\0') {
    const SpellAsWordPron* r = SpellAsWord_Find("ms");
    if (r == nullptr) return 0;
    int32_t n = 0;
    for (; n < r->phoneCount && n < kSpellAsWordPhoneBytes && r->phones[n] != 0; ++n) phones[n] = r->phones[n];
    return n;
  }
  if (std::strcmp(w.text, "ee") == 0 && (TextIs(prev, "ah") || TextIs(prev, "sigh"))) {
    phones[0] = static_cast<uint8_t>(PhoneName_ToCode("II1"));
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

// ---- Letter rows -------------------------------------------------------------------

int32_t Spell_LetterRow(unsigned char c) {
  switch (c) {  // capitals the case table may leave alone
    case 0x8A: return 's' - 'a';  // S caron
    case 0x8C: return 'e' - 'a';  // OE
    case 0x8E: return 'z' - 'a';  // Z caron
    case 0x9F: return 'y' - 'a';  // Y diaeresis
    default: break;
  }
  // The engine's case table folds ASCII only; accented capitals take the
  // rows of their small forms here.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
  const int lower = Char_ToLowerU(c);
  if (lower >= 'a' && lower <= 'z') return lower - 'a';
  switch (lower) {
    case 0xE5: return kLetterRowARing;
    case 0xE4: return kLetterRowADiaeresis;
    case 0xF6: return kLetterRowODiaeresis;
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: return 'a' - 'a';
    case 0xE6: case 0xE8: case 0xE9: case 0xEA: case 0xEB: case 0x9C: case 0x8C: return 'e' - 'a';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 'i' - 'a';
    case 0xF0: return 'd' - 'a';
    case 0xF1: return 'n' - 'a';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF8: return 'o' - 'a';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return 'u' - 'a';
    case 0xFD: case 0xFF: case 0x9F: return 'y' - 'a';
    case 0xDF: case 0xFE: return 'b' - 'a';
    case 0xE7: case 0x9A: case 0x8A: return 's' - 'a';
    case 0x9E: case 0x8E: return 'z' - 'a';
    default: return -1;
  }
}

int32_t LetterName_Codes(int32_t row, uint8_t* codes) {
  if (row < 0 || row >= kLetterNameRowCount || codes == nullptr) return 0;
  const LetterNameRow& r = LetterNameTable[row];
  int32_t n = 0;
  const char* p = r.phones;
  while (n < r.count && n < kLetterNameMaxPhones && *p != '\0') {
    char name[8];
    int32_t k = 0;
    while (*p != '\0' && *p != ' ') {
      if (k < static_cast<int32_t>(sizeof name) - 1) name[k++] = *p;
      ++p;
    }
    name[k] = '\0';
    while (*p == ' ') ++p;
    const int code = PhoneName_ToCode(name);
    if (code > 0 && code < kPhoneCount) codes[n++] = static_cast<uint8_t>(code);
  }
  return n;
}

// ---- Spelling ----------------------------------------------------------------------

int32_t Pron_SpellLetters(uint8_t* phones, const char* text, char* marks, const char* word) {
  if (phones == nullptr || marks == nullptr) return 1;
  phones[0] = 0;
  marks[0] = '\0';
  if (text == nullptr || text[0] == '\0') return 1;
  const char* written = word != nullptr ? word : text;
  const int32_t textLen = Str_Length(text);
  const int32_t writtenLen = Str_Length(written);

  // A plural or possessive of capitals spells what comes before the ending.
  int32_t spellLen = textLen;
  bool plural = false;
  if (writtenLen >= 2 && written[writtenLen - 2] == '\'' && written[writtenLen - 1] == 's' &&
      (writtenLen == 2 || IsAllUpperN(written, writtenLen - 2))) {
    plural = true;
    spellLen = writtenLen - 2;
  } else if (writtenLen >= 2 && written[writtenLen - 1] == 's' && IsAllUpperN(written, writtenLen - 1)) {
    plural = true;
    spellLen = writtenLen - 1;
  }
  if (spellLen > textLen) spellLen = textLen;

  int32_t n = 0;
  auto append = [&](uint8_t code, char mark) {
    if (n >= kMaxPhonesPerWord) return false;
    phones[n] = code;
    marks[n] = mark;
    ++n;
    phones[n] = 0;
    marks[n] = '\0';
    return true;
  };
  auto isLetter = [&](int32_t i) { return i < spellLen && Spell_LetterRow(U(text[i])) >= 0; };

  const bool acronym = spellLen > 1;
  int32_t i = 0;
  while (i < spellLen && !isLetter(i)) ++i;
  bool first = true;
  bool full = false;
  while (i < spellLen && !full) {
    // Where the spelling goes on after this letter, or -1 when it ends.
    int32_t next = -1;
    if (isLetter(i + 1)) {
      next = i + 1;
    } else if (i + 1 < spellLen && std::strchr("._-'/", text[i + 1]) != nullptr && isLetter(i + 2)) {
      next = i + 2;
    }
    const bool last = next < 0;
    const bool beforeFinalDot = i + 2 == spellLen && text[i + 1] == '.';
    uint8_t codes[kLetterNameMaxPhones];
    const int32_t count = LetterName_Codes(Spell_LetterRow(U(text[i])), codes);
    for (int32_t k = 0; k < count; ++k) {
      if (!append(codes[k], kSourceMarkSpelled)) {
        full = true;
        break;
      }
      const int level = PhoneCode_StressLevel(codes[k]);
      if (!acronym || last || beforeFinalDot || level == 0) continue;
      if (first) {
        if (level == 1) PhoneStr_SetStressAt(phones, n - 1, 2);
      } else {
        PhoneStr_SetStressAt(phones, n - 1, 0);
      }
    }
    first = false;
    if (last || full) break;
    if (!append(kPhoneCodeSecondaryMark, kSourceMarkSpelled)) break;
    i = next;
  }
  if (plural) append(static_cast<uint8_t>(PhoneName_ToCode("S")), kSourceMarkRule);
  return 1;
}

int32_t Pron_ShouldSpell(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t len = Str_Length(word);
  const bool allUpper = IsAllUpper(word);

  // 1. Single characters.
  if (len == 1 && (allUpper || U(word[0]) < 192)) return 1;
  // 2. "X's" is read.
  if (len == 3 && word[1] == '\'' && (word[2] == 's' || word[2] == 'S')) return 0;
  // 3. Initialisms.
  if (Is(word, "-tv") || IsInitialism(word)) return 1;

  // 4. Letter counts.
  int32_t vowels = 0, consonants = 0, dots = 0, apostrophes = 0;
  for (int32_t i = 0; i < len; ++i) {
    const char c = word[i];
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
  if (consonants > 0 && consonants + dots + apostrophes == len) return 1;
  if (vowels == 1 && dots > 0 && vowels + dots == len) return 1;

  // 5. Letter patterns.
  if (allUpper && len >= 2 && word[0] == word[1]) return 1;
  int32_t leadC = 0, tailC = 0, leadV = 0, tailV = 0;
  while (leadC < len && IsConsonantLetter(word[leadC])) ++leadC;
  while (tailC < len && IsConsonantLetter(word[len - 1 - tailC])) ++tailC;
  while (leadV < len && IsVowelLetter(word[leadV], false)) ++leadV;
  while (tailV < len && IsVowelLetter(word[len - 1 - tailV], false)) ++tailV;
  if (len >= 5 && leadC >= 5) return 1;
  if (len >= 6 && tailC >= 6) return 1;
  if (allUpper && (leadC >= 4 || tailC >= 3)) return 1;
  if (len >= 5 && (leadV >= 5 || tailV >= 5)) return 1;
  if (len >= 2 && ((IsQwxz(word[0]) && IsQwxz(word[1])) || (IsQwxz(word[len - 2]) && IsQwxz(word[len - 1]))))
    return 1;

  // 6. Mixed or small letters are read.
  if (!allUpper) return 0;

  // 7. Capitals.
  if (std::strcmp(word, "EU") == 0 || std::strcmp(word, "CO") == 0 || std::strcmp(word, "AD") == 0) return 1;
  if (len >= 2 && IsConsonantLetter(word[0]) && IsConsonantLetter(word[1])) return OnsetFits(word, len) ? 0 : 1;
  return CodaFits(word, len) ? 0 : 1;
}

int32_t Pron_LetterInContext(const TaggerWord* words, int32_t index, int32_t count, PronWorkRecord* work) {
  if (words == nullptr || work == nullptr || index < 0 || index >= count) return 0;
  const TaggerWord& w = words[index];
  if (w.text[0] == '\0') return 0;

  if (SpelledInContext(words, index, count)) {
    char folded[kWordKeyBytes];
    int32_t k = 0;
    for (; k < kWordKeyBytes - 1 && w.text[k] != '\0'; ++k) folded[k] = static_cast<char>(Char_ToLowerU(U(w.text[k])));
    folded[k] = '\0';
    Pron_SpellLetters(work->phones, folded, work->sourceMarks, w.text);
    return 1;
  }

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
  for (int32_t k = 0; k < n; ++k) {
    work->phones[k] = phones[k];
    work->candidatePhones[k] = phones[k];
    work->sourceMarks[k] = kSourceMarkDictionary;
  }
  work->phones[n] = 0;
  work->candidatePhones[n] = 0;
  work->sourceMarks[n] = '\0';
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
  if (starFlag != nullptr && entry.starFlag != 0) *starFlag = 1;
  return 1;
}

int32_t Str_IsMixedCase(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  if (std::strncmp(word, "Mac", 3) == 0 || std::strncmp(word, "Mc", 2) == 0) return 0;
  int32_t len = Str_Length(word);
  if (len >= 2 && word[len - 2] == '\'' && (word[len - 1] == 's' || word[len - 1] == 'S')) len -= 2;
  for (int32_t i = 1; i < len; ++i)
    if ((ClassOf(word[i - 1]) & kCharSmall) != 0 && IsCapital(word[i])) return 1;
  return 0;
}
