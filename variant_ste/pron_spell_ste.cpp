// Scottish spelling: the Scottish letter names, the token speller, the
// spell-or-say decision and the cut of a spelled token into pieces whose
// names fit one word's 64 codes. The letters' names are joined by 252, which
// the sentence loader also reads as primary stress on the phone before it:
// a spelled "UK" loads with the stress on the U.
#include "variant_ste/pron_spell_ste.h"

#include <cstring>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_spell.h"
#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"

namespace {

// Scottish phone codes of the letter names.
enum : uint8_t {
  AA1 = 5, AH1 = 8, AI1 = 11, AX0 = 16, B = 22, CH = 23, D = 24, EE1 = 27, EH1 = 30, F = 36, II1 = 43, J = 45,
  JH = 46, K = 47, L = 48, M = 49, N = 50, OH1 = 53, OO1 = 56, P = 64, R = 65, S = 66, T = 68, V = 70, W = 71,
  YH0 = 73, YH1 = 74, Z = 76,
  Brk = kPhoneCodeSyllableBreak,
};

constexpr uint8_t kLetterJoin = kPhoneCodePrimaryMark;

constexpr char kSeparators[] = "._-'/";

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
bool IsSeparator(unsigned char c) { return c != 0 && std::strchr(kSeparators, c) != nullptr; }

// The accented letters of rows 26-44, in row order.
constexpr unsigned char kAccentedLetters[] = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB,
                                              0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFB, 0xFC};
static_assert(sizeof kAccentedLetters == 19);

// Row of a letter already small: a-z, then the accented letters; -1 else.
int32_t RowOfSmall(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  for (int32_t i = 0; i < static_cast<int32_t>(sizeof kAccentedLetters); ++i) {
    if (kAccentedLetters[i] == c) return 26 + i;
  }
  return -1;
}

// A character as the speller reads it: bytes of 0x80 and above through the
// accent folding (0 when the fold deletes it), the rest lower-cased.
unsigned char Folded(unsigned char c) {
  if (c >= 0x80) return static_cast<unsigned char>(AccentFoldTable[c - 0x80][0]);
  return static_cast<unsigned char>(Char_ToLowerU(c));
}

// The same vowel at another stress level; other codes stay.
uint8_t WithLevel(uint8_t code, int level) {
  const int now = PhoneCode_StressLevel(code);
  if (now == 0) return code;
  return static_cast<uint8_t>(code - now + level);
}

// A spelled letter's codes with the stress of its place: the first of
// several lowers each stress one step, the inner ones lose theirs, the last
// (or a letter alone) keeps the table's.
int32_t PlacedName(int32_t row, int32_t index, int32_t letters, uint8_t* codes) {
  const LetterNameCodes& name = LetterNameTable_Ste[row];
  for (int32_t k = 0; k < name.count; ++k) {
    uint8_t code = name.codes[k];
    const int level = PhoneCode_StressLevel(code);
    if (letters > 1 && index < letters - 1 && level != 0) {
      code = index == 0 ? WithLevel(code, level == 1 ? 2 : 0) : WithLevel(code, 0);
    }
    codes[k] = code;
  }
  return name.count;
}

// Positions of the letters to spell in `text` (rows given by `row`): from
// the first letter, each next letter directly after it or after a run of
// separators; the first other character ends the spelling.
// A spelled part is read up to a token's length.
template <typename RowOf>
int32_t LetterChain(const unsigned char* text, int32_t length, RowOf row, int32_t* at, int32_t room) {
  int32_t i = 0;
  while (i < length && row(text[i]) < 0) ++i;
  int32_t count = 0;
  while (i < length && count < room) {
    at[count++] = i;
    int32_t next = i + 1;
    while (next < length && IsSeparator(text[next])) ++next;
    if (next >= length || row(text[next]) < 0) break;
    i = next;
  }
  return count;
}

// Writes the names of the chained letters joined by 252, at most `limit`
// codes; marks (may be null) get `mark` for every code. The count written.
template <typename RowOf>
int32_t WriteNames(const unsigned char* text, int32_t length, RowOf row, uint8_t* phones, char* marks, char mark,
                   int32_t limit) {
  int32_t at[kWordKeyBytes];
  const int32_t letters = LetterChain(text, length, row, at, kWordKeyBytes);
  int32_t n = 0;
  auto append = [&](uint8_t code) {
    if (n >= limit) return false;
    phones[n] = code;
    if (marks) marks[n] = mark;
    ++n;
    return true;
  };
  for (int32_t t = 0; t < letters; ++t) {
    if (t > 0 && !append(kLetterJoin)) break;
    uint8_t codes[kLetterNameMaxCodesSte];
    const int32_t count = PlacedName(row(text[at[t]]), t, letters, codes);
    bool full = false;
    for (int32_t k = 0; k < count && !full; ++k) full = !append(codes[k]);
    if (full) break;
  }
  return n;
}

bool AllCapitalsOrDots(const char* text, int32_t n) {
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!IsCapital(text[i]) && text[i] != '.') return false;
  return true;
}

bool AllCapitals(const char* text, int32_t n) {
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!IsCapital(text[i])) return false;
  return true;
}

bool EndsWith(const char* text, int32_t length, const char* ending) {
  const int32_t n = static_cast<int32_t>(std::strlen(ending));
  return length >= n && std::strcmp(text + length - n, ending) == 0;
}

}  // namespace

const LetterNameCodes LetterNameTable_Ste[kLetterNameRowCountSte] = {
    /*  0 a */ {1, {EE1}},
    /*  1 b */ {2, {B, II1}},
    /*  2 c */ {2, {S, II1}},
    /*  3 d */ {2, {D, II1}},
    /*  4 e */ {1, {II1}},
    /*  5 f */ {2, {EH1, F}},
    /*  6 g */ {2, {JH, II1}},
    /*  7 h */ {2, {EE1, CH}},
    /*  8 i */ {1, {AI1}},
    /*  9 j */ {2, {JH, EE1}},
    /* 10 k */ {2, {K, EE1}},
    /* 11 l */ {2, {EH1, L}},
    /* 12 m */ {2, {EH1, M}},
    /* 13 n */ {2, {EH1, N}},
    /* 14 o */ {1, {OO1}},
    /* 15 p */ {2, {P, II1}},
    /* 16 q */ {3, {K, J, YH1}},
    /* 17 r */ {2, {AA1, R}},
    /* 18 s */ {2, {EH1, S}},
    /* 19 t */ {2, {T, II1}},
    /* 20 u */ {2, {J, YH1}},
    /* 21 v */ {2, {V, II1}},
    /* 22 w */ {9, {D, AH1, Brk, B, AX0, Brk, L, J, YH0}},
    /* 23 x */ {3, {EH1, K, S}},
    /* 24 y */ {2, {W, AI1}},
    /* 25 z */ {3, {Z, EH1, D}},
    /* 26 a grave */ {1, {AA1}},
    /* 27 a acute */ {1, {AA1}},
    /* 28 a circumflex */ {1, {AA1}},
    /* 29 a tilde */ {1, {AA1}},
    /* 30 a diaeresis */ {1, {AA1}},
    /* 31 c cedilla */ {2, {S, II1}},
    /* 32 e grave */ {1, {EH1}},
    /* 33 e acute */ {1, {EH1}},
    /* 34 e circumflex */ {1, {EH1}},
    /* 35 e diaeresis */ {1, {EH1}},
    /* 36 i acute */ {1, {II1}},
    /* 37 i circumflex */ {1, {II1}},
    /* 38 i diaeresis */ {1, {II1}},
    /* 39 n tilde */ {2, {EH1, N}},
    /* 40 o acute */ {1, {OH1}},
    /* 41 o circumflex */ {1, {OH1}},
    /* 42 o diaeresis */ {1, {OH1}},
    /* 43 u circumflex */ {1, {YH1}},
    /* 44 u diaeresis */ {1, {YH1}},
    /* 45 (unused) */ {1, {YH1}},
};

// ---- Letter rows -------------------------------------------------------------------

int32_t Spell_LetterRow(unsigned char c) {
  // The engine's case table folds ASCII only; accented capitals take the
  // rows of their small forms here.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
  return RowOfSmall(static_cast<unsigned char>(Char_ToLowerU(c)));
}

int32_t LetterName_Codes(int32_t row, uint8_t* codes) {
  if (row < 0 || row >= kLetterNameRowCountSte || codes == nullptr) return 0;
  const LetterNameCodes& name = LetterNameTable_Ste[row];
  std::memcpy(codes, name.codes, name.count);
  return name.count;
}

// ---- Spellers ----------------------------------------------------------------------

int32_t Pron_SpellLetters(uint8_t* phones, const char* text, char* marks, const char* word) {
  if (phones == nullptr || marks == nullptr) return -1;
  phones[0] = 0;
  marks[0] = '\0';
  if (text == nullptr || text[0] == '\0') return 1;
  const char* written = word != nullptr ? word : text;
  const int32_t textLength = Str_Length(text);
  const int32_t writtenLength = Str_Length(written);

  // The part to spell, and whether an s follows it.
  int32_t part = writtenLength;
  bool plural = false;
  if (EndsWith(written, writtenLength, "'s") && AllCapitalsOrDots(written, writtenLength - 2)) {
    part = writtenLength - 2;
    plural = true;
  } else if (EndsWith(written, writtenLength, "s") && AllCapitals(written, writtenLength - 1)) {
    part = writtenLength - 1;
    plural = true;
  } else if (EndsWith(written, writtenLength, ".")) {
    part = writtenLength - 1;
  }
  if (part > textLength) part = textLength;
  if (part > kMaxTokenText) part = kMaxTokenText;

  unsigned char folded[kWordKeyBytes];
  int32_t length = 0;
  for (int32_t i = 0; i < part; ++i) {
    const unsigned char c = Folded(U(text[i]));
    if (c != 0) folded[length++] = c;
  }

  int32_t n = WriteNames(folded, length, RowOfSmall, phones, marks, kSourceMarkSpelled, kMaxPhonesPerWord);
  if (plural && n < kMaxPhonesPerWord) {
    phones[n] = static_cast<uint8_t>(PhoneName_ToCode("S"));
    marks[n] = kSourceMarkRule;
    ++n;
  }
  phones[n] = 0;
  marks[n] = '\0';
  return 1;
}

int32_t Pron_SpellLetterNames(uint8_t* phones, const char* word) {
  if (phones == nullptr) return 1;
  phones[0] = 0;
  if (word == nullptr) return 1;
  const int32_t length = Str_Length(word) < kMaxTokenText ? Str_Length(word) : kMaxTokenText;
  const auto smallLetter = [](unsigned char c) -> int32_t { return c >= 'a' && c <= 'z' ? c - 'a' : -1; };
  const int32_t n = WriteNames(reinterpret_cast<const unsigned char*>(word), length, smallLetter, phones, nullptr,
                               0, kMaxPhonesPerWord - 1);
  phones[n] = 0;
  return 1;
}

// ---- Spell or say ------------------------------------------------------------------

int32_t Pron_ShouldSpell(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t length = Str_Length(word);
  if (length == 1) return 1;
  if (length == 3 && EndsWith(word, length, "'s")) return 0;
  if ((length >= 5 && EndsWith(word, length, "'ers")) || (length >= 4 && EndsWith(word, length, "'er"))) return 0;
  // Capitals with dots; dots alone are no letters to spell.
  if (AllCapitalsOrDots(word, length) && std::strchr(word, '.') != nullptr) {
    for (int32_t i = 0; i < length; ++i)
      if (IsCapital(word[i])) return 1;
  }
  if (std::strcmp(word, "Mr") == 0) return 1;
  return Spell_LetterPatternsSay(word);
}

int32_t Spell_FittingLength(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t length = Str_Length(word);
  int32_t sum = 0;
  for (int32_t i = 1; i <= length; ++i) {
    // Counted as the speller reads it, so that a piece is never cut there.
    const int32_t row = RowOfSmall(Folded(U(word[i - 1])));
    if (row < 0) continue;
    sum += LetterNameTable_Ste[row].count;
    if (sum > kMaxPhonesPerWord) return i - 1;
    if (i == length) return length;
    if (sum == kMaxPhonesPerWord) return i - 1;
    sum += 1;  // the 252 after the letter
  }
  return length;
}
