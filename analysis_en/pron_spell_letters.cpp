// The English letter names, the token speller, the spell-or-say decision
// and the cut of a spelled token into pieces that fit one word. The Scottish
// build has its own (variant_ste/pron_spell_ste.cpp); the letter-pattern
// steps of the decision are shared (pron_spell.cpp).
#include <cstring>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/pron_text.h"
#include "core/kx_str.h"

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

inline uint8_t ClassOf(char c) { return Char_ClassU(static_cast<unsigned char>(c)); }
inline bool IsCapital(char c) { return (ClassOf(c) & kCharCapital) != 0; }
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

bool IsAllUpperN(const char* text, int32_t n) {
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!IsCapital(text[i])) return false;
  return true;
}

bool Is(const char* a, const char* b) { return a != nullptr && Str_CaseCompare(a, b) == 0; }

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

  // 1. Single characters.
  if (len == 1 && (IsAllUpperN(word, len) || U(word[0]) < 192)) return 1;
  // 2. "X's" is read.
  if (len == 3 && word[1] == '\'' && (word[2] == 's' || word[2] == 'S')) return 0;
  // 3. Initialisms.
  if (Is(word, "-tv") || IsInitialism(word)) return 1;

  return Spell_LetterPatternsSay(word);
}

int32_t Spell_FittingLength(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t len = Str_Length(word);
  int32_t sum = 0;
  for (int32_t i = 1; i <= len; ++i) {
    const char c = word[i - 1];
    const int32_t row = Spell_LetterRow(U(c));
    if (row < 0) continue;  // not a letter: counted, adds nothing
    sum += LetterNameTable[row].count;
    if (sum >= 100) return i - 1;
    if (i == len) return len;
    if (sum == 99) return i - 1;
    sum += 1;  // the boundary after the letter
  }
  return len;
}
