// French phoneme symbols (markup/phoneme_symbols.h): the SAMPA-family
// converters for clusters, geminates, diphthongs and syllabic consonants,
// the x-tasampa nasal vowels and the ipa nasal tilde, all writing French
// phones only (codes 1-99), and the x-sapi, ipa and SAMPA-family symbol
// tables the shared parsers search.
//
// Phone names are resolved once against the build's PhoneTable. In a rule a
// name ending in '*' is a vowel given without stress: its 0 form, or its 1
// form under a pending primary stress. Only primary stress changes a French
// vowel; secondary and third-level marks add nothing.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "core/kx_str.h"
#include "lang_build.h"
#include "markup/phoneme_symbols.h"

namespace {

// French bounds: a SAMPA chunk is cut at 100 codes and the spans after a
// string's first carry no word. No x-sapi placeholders (first above last).
constexpr PhonemeBuildParams kParams = {99, 100, 1, 0, false};

constexpr uint8_t kLastFrenchPhone = 99;

// 1 for the French vowels; English vowels (121-200) are not French.
bool IsFrenchVowel(uint8_t code) {
  return (code >= 1 && code <= 20) || (code >= 26 && code <= 41) || (code >= 45 && code <= 50) ||
         (code >= 59 && code <= 70) || (code >= 79 && code <= 88) || (code >= 92 && code <= 97);
}

uint8_t FindPhone(const char* name, size_t length) {
  for (int32_t c = 1; c <= kLastFrenchPhone && c < kPhoneTableSize; ++c) {
    const char* n = PhoneTable[c];
    if (std::strlen(n) == length && std::memcmp(n, name, length) == 0) return static_cast<uint8_t>(c);
  }
  return 0;
}

struct Rule {
  const char* symbol;
  const char* phones;  // blank-separated names; "" writes nothing
};

// A rule's phones as codes, with the index of the stressable one (-1 none).
struct Resolved {
  std::array<uint8_t, kMaxCodesPerSymbol> codes;
  int8_t count;     // -1: a name the build lacks
  int8_t stressAt;
};

Resolved Resolve(const char* phones) {
  Resolved r{{}, 0, -1};
  const char* p = phones;
  while (*p != '\0') {
    while (*p == ' ') ++p;
    if (*p == '\0') break;
    const char* end = p;
    while (*end != '\0' && *end != ' ') ++end;
    size_t length = static_cast<size_t>(end - p);
    char name[8] = {};
    const bool stressable = p[length - 1] == '*';
    if (stressable) --length;
    if (length + 2 > sizeof name || r.count >= kMaxCodesPerSymbol) return Resolved{{}, -1, -1};
    for (size_t i = 0; i < length; ++i) name[i] = p[i];
    if (stressable) name[length++] = '0';
    const uint8_t code = FindPhone(name, length);
    if (code == 0) return Resolved{{}, -1, -1};
    if (stressable) r.stressAt = r.count;
    r.codes[static_cast<size_t>(r.count++)] = code;
    p = end;
  }
  return r;
}

template <size_t N>
std::array<Resolved, N> ResolveAll(const Rule (&rules)[N]) {
  std::array<Resolved, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = Resolve(rules[i].phones);
  return out;
}

// Writes the codes at out + position: their count, or -1 without room.
int32_t Write(const Resolved& r, uint8_t* out, int32_t position, int32_t level, int32_t room) {
  if (r.count < 0 || r.count > room) return -1;
  for (int32_t i = 0; i < r.count; ++i) {
    uint8_t code = r.codes[static_cast<size_t>(i)];
    if (i == r.stressAt && level == 1) ++code;
    out[position + i] = code;
  }
  return r.count;
}

template <size_t N>
int32_t Apply(const Rule (&rules)[N], const std::array<Resolved, N>& resolved, const char* symbol, uint8_t* out,
              int32_t position, int32_t level, int32_t room) {
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(rules[i].symbol, symbol) == 0) return Write(resolved[i], out, position, level, room);
  return -1;
}

// ---- x-ntsampa with a language -------------------------------------------------
// Symbols whose reading depends on the language are handled in code.
constexpr Rule kNtRules[] = {
    // Five characters.
    {"ttS_j", "CH CH"}, {"tts_j", "TS TS"}, {"r_-_r", "O0 R"}, {"r___r", "O0 R"},
    // Four: doubled consonants with a diacritic.
    {"SS_j", "SH SH"}, {"TT_j", "TH TH"}, {"ZZ_j", "ZH ZH"}, {"bb_j", "B B"}, {"dd_j", "D D"}, {"ff_j", "F F"},
    {"gg_j", "G G"}, {"kk_j", "K K"}, {"ll_j", "L L"}, {"mm_j", "M M"}, {"nn_j", "N N"}, {"pp_j", "P P"},
    {"rr_j", "R R"}, {"ss_j", "S S"}, {"tt_j", "T T"}, {"vv_j", "V V"}, {"xx_j", "HH HH"}, {"zz_j", "Z Z"},
    {"DD_?", "DH DH"}, {"dd_?", "D D"}, {"ss_?", "S S"}, {"tt_?", "T T"}, {"tts\\", "TS TS"}, {"J\\J\\", "J J"},
    // Three.
    {"ddZ", "JH JH"}, {"ddz", "DZ DZ"}, {"ttS", "CH CH"}, {"tts", "TS TS"}, {"M:a", "W A*"}, {"i:a", "J A*"},
    {"u:a", "W A*"}, {"l:=", "AX0 L"}, {"r:=", "AX0 R"}, {"rl=", "AX0 L"}, {"rn=", "AX0 N"}, {"x_j", ""},
    // Two equal: geminates ("jj" and "rr" depend on the language).
    {"JJ", "NY NY"}, {"SS", "SH SH"}, {"ZZ", "ZH ZH"}, {"bb", "B B"}, {"cc", "JH JH"}, {"dd", "D D"},
    {"ff", "F F"}, {"gg", "G G"}, {"LL", "J J"}, {"kk", "K K"}, {"ll", "L L"}, {"mm", "M M"}, {"nn", "N N"},
    {"pp", "P P"}, {"ss", "S S"}, {"tt", "T T"}, {"vv", "V V"}, {"zz", "Z Z"}, {"xx", ""},
    // Two different: diphthongs and syllabic consonants.
    {"$=", "AX* R"}, {"2Y", "EU* Y0"}, {"3:", "AX* R"}, {"3`", "AX* R"}, {"@`", "AX* R"}, {"@r", "AX* R"},
    {"@U", "AX0 U*"}, {"AI", "AA* J"}, {"Ai", "AA* J"}, {"Au", "AA* W"}, {"A}", "A* U0"}, {"Ei", "EH* J"},
    {"EU", "EH* U0"}, {"Ma", "W A*"}, {"OI", "AO* J"}, {"Oi", "AO* J"}, {"OY", "AO* Y0"}, {"Ou", "AO* W"},
    {"Q\\", "O0 R"}, {"U@", "U* AX0"}, {"I@", "I* AX0"}, {"aI", "A* J"}, {"ai", "A* J"}, {"aU", "A* W"},
    {"au", "A* W"}, {"e@", "E* AX0"}, {"eI", "E* J"}, {"ei", "E* J"}, {"eU", "E* W"}, {"eu", "E* W"},
    {"ia", "J A*"}, {"iE", "I0 E*"}, {"ie", "I0 E*"}, {"iu", "I0 U*"}, {"iy", "I* Y0"}, {"j~", "J NG"},
    {"l=", "AX0 L"}, {"n=", "AX0 N"}, {"r=", "AX0 R"}, {"oU", "O* W"}, {"oi", "O* J"}, {"ua", "W A*"},
    {"uo", "U0 O*"}, {"uO", "U0 AO*"}, {"ui", "U* J"}, {"w~", "W NG"}, {"yi", "Y* I0"}, {"{I", "EH* I0"},
    {"{i", "EH* I0"}, {"{}", "A* U0"}, {"=m", "AX0 M"}, {"=n", "AX0 N"}, {"=l", "AX0 L"}, {"?\\", ""},
    // One.
    {"J", "NY"}, {"X", ""}, {"x", ""}, {"?", ""}, {"3", "AX* R"},
};

// ---- x-sampa with a language ----------------------------------------------------
constexpr Rule kLangRules[] = {
    // One character ("e" is handled in code).
    {"3", "AX* R"}, {"?", ""}, {"A", "AA*"}, {"I", "I*"}, {"i", "I*"}, {"J", "NY"}, {"O", "AO*"}, {"S", "SH"},
    {"u", "U*"},
    // Two equal.
    {"55", "L L"}, {"ll", "L L"}, {"DD", "DH DH"}, {"GG", "G G"}, {"gg", "G G"}, {"JJ", "NY NY"}, {"LL", "J J"},
    {"jj", "J J"}, {"NN", "N N"}, {"nn", "N N"}, {"PP", "V V"}, {"SS", "SH SH"}, {"TT", "TH TH"}, {"ZZ", "ZH ZH"},
    {"bb", "B B"}, {"cc", "JH JH"}, {"dd", "D D"}, {"ff", "F F"}, {"hh", "HH HH"}, {"kk", "K K"}, {"qq", "K K"},
    {"mm", "M M"}, {"pp", "P P"}, {"rr", "R R"}, {"ss", "S S"}, {"tt", "T T"}, {"vv", "V V"}, {"ww", "W W"},
    {"zz", "Z Z"}, {"xx", ""}, {"??", ""},
    // Two different.
    {"D=", "AX0 DH"}, {"N=", "AX0 NG"}, {"j=", "AX0 J"}, {"l=", "AX0 L"}, {"m=", "AX0 M"}, {"n=", "AX0 N"},
    {"r=", "AX0 R"}, {"w=", "AX0 W"}, {"=m", "AX0 M"}, {"nj", "N J"}, {"j~", "J NG"}, {"w~", "W NG"},
    {"Q\\", "O0 R"}, {"?\\", ""}, {"3:", "AX* R"}, {"3`", "AX* R"}, {"@`", "AX* R"}, {"2Y", "EU* Y0"},
    {"9y", "OE* Y0"}, {"@U", "AX0 U*"}, {"I@", "I* AX0"}, {"U@", "U* AX0"}, {"AI", "AA* J"}, {"Ai", "AA* J"},
    {"Au", "AA* W"}, {"EU", "EH* U0"}, {"OI", "AO* J"}, {"Oi", "AO* J"}, {"OY", "AO* Y0"}, {"Ou", "AO* W"},
    {"aI", "A* J"}, {"ai", "A* J"}, {"aU", "A* W"}, {"au", "A* W"}, {"e@", "E* AX0"}, {"eI", "E* J"},
    {"ei", "E* J"}, {"eU", "E* W"}, {"eu", "E* W"}, {"ia", "J A*"}, {"iE", "I0 E*"}, {"ie", "I0 E*"},
    {"iu", "J U*"}, {"iy", "I* Y0"}, {"oU", "O* W"}, {"oi", "O* J"}, {"ua", "W A*"}, {"uO", "W O*"},
    {"uo", "W O*"}, {"ui", "U* J"}, {"yi", "Y* I0"}, {"{I", "EH* I0"}, {"{i", "EH* I0"}, {"{}", "A* U0"},
    {"Ma", "W A*"},
    // Three.
    {"ddZ", "JH JH"}, {"ddz", "DZ DZ"}, {"dd`", "D D"}, {"ttS", "CH CH"}, {"tts", "TS TS"}, {"tt`", "T T"},
    {"M:a", "W A*"}, {"u:a", "W A*"}, {"i:a", "J A*"}, {"l:=", "AX0 L"}, {"l`=", "AX0 L"}, {"n`=", "AX0 N"},
    {"n_j", "N J"}, {"r:=", "AX0 R"}, {"rl=", "AX0 L"}, {"rn=", "AX0 N"}, {"3_^", "AX* R"},
    // Four.
    {"SS_j", "SH SH"}, {"ZZ_j", "ZH ZH"}, {"bb_j", "B B"}, {"dd_j", "D D"}, {"ff_j", "F F"}, {"gg_j", "G G"},
    {"kk_j", "K K"}, {"ll_j", "L L"}, {"mm_j", "M M"}, {"nn_j", "N N"}, {"pp_j", "P P"}, {"rr_j", "R R"},
    {"ss_j", "S S"}, {"tt_j", "T T"}, {"vv_j", "V V"}, {"xx_j", "HH HH"}, {"zz_j", "Z Z"}, {"dd_h", "D D"},
    {"gg_h", "G G"}, {"kk_h", "K K"}, {"pp_h", "P P"}, {"tt_h", "T T"}, {"DD_?", "DH DH"}, {"dd_?", "D D"},
    {"ss_?", "S S"}, {"tt_?", "T T"}, {"J\\J\\", "J J"}, {"X\\X\\", "HH HH"}, {"tts\\", "CH CH"}, {"?\\?\\", ""},
    // Five.
    {"r_-_r", "O0 R"}, {"r___r", "O0 R"}, {"ttS_j", "CH CH"}, {"tts_j", "TS TS"}, {"ttS_h", "CH CH"},
    {"tt`_h", "T T"}, {"ddZ_h", "JH JH"}, {"dd`_h", "D D"}, {"DD_?\\", "DH DH"}, {"dd_?\\", "D D"},
    {"ss_?\\", "S S"}, {"tt_?\\", "T T"},
};

const std::array<Resolved, std::size(kNtRules)>& NtResolved() {
  static const auto resolved = ResolveAll(kNtRules);
  return resolved;
}
const std::array<Resolved, std::size(kLangRules)>& LangResolved() {
  static const auto resolved = ResolveAll(kLangRules);
  return resolved;
}

// The phones of one fixed code list (for the language-dependent symbols).
int32_t WriteNames(const char* names, uint8_t* out, int32_t position, int32_t level, int32_t room) {
  return Write(Resolve(names), out, position, level, room);
}

// An "e..." symbol that matched nothing still leaves its E at the position
// (the parser overwrites or drops it); the answer stays -1.
int32_t FailedE(const char* symbol, uint8_t* out, int32_t position, int32_t level, int32_t room) {
  if (symbol[0] == 'e' && std::strlen(symbol) == 2 && room >= 1) WriteNames("E*", out, position, level, 1);
  return -1;
}

bool HasLanguage(const char* language) { return language != nullptr && language[0] != '\0'; }

// The vowel at the end of the phones written, replaced through `pairs`
// (from, to), then raised to its stress-1 form under a pending primary
// stress when it is still a 0 form.
int32_t ModifyLastVowel(const uint8_t (*pairs)[2], size_t count, uint8_t* out, int32_t length, int32_t level) {
  if (length <= 0 || !IsFrenchVowel(out[length - 1])) return 0;
  uint8_t code = out[length - 1];
  for (size_t i = 0; i < count; ++i) {
    if (pairs[i][0] == code) {
      code = pairs[i][1];
      break;
    }
  }
  if (level == 1) {
    const char* name = PhoneTable[code];
    const size_t n = std::strlen(name);
    if (n > 0 && name[n - 1] == '0') ++code;
  }
  out[length - 1] = code;
  return 0;
}

constexpr int32_t kCombiningTilde = 771;

// Nasal vowel of each oral vowel that takes the tilde.
constexpr uint8_t kNasal[][2] = {{1, 9},   {3, 9},   {2, 10},  {4, 10},  {13, 67}, {59, 67}, {14, 68}, {60, 68},
                                 {26, 34}, {28, 34}, {27, 35}, {29, 35}, {61, 85}, {62, 86}};

// ---- Symbol tables ---------------------------------------------------------------
// Phones are named here and resolved once against the build's PhoneTable, so
// a table can never write a code the build does not know. Every table is
// stored sorted byte by byte (unsigned), which is the order its search uses.
// Symbols from X-SAMPA/SAMPA conventions for French and the IPA chart, mapped
// onto the French inventory by this project.

// Mask letters: S x-sampa, N x-ntsampa, n x-ntsampa with a language, s x-sampa
// with a language.
constexpr uint8_t S = kSampaMaskSampa;
constexpr uint8_t N = kSampaMaskNtSampa;
constexpr uint8_t n = kSampaMaskNtSampaLang;
constexpr uint8_t s = kSampaMaskSampaLang;
constexpr uint8_t ns = n | s;
constexpr uint8_t SN = S | N;
constexpr uint8_t SNn = S | N | n;
constexpr uint8_t SNns = S | N | n | s;

// A row with a phone writes it; a row without hands the symbol to
// PhonemeSymbols_ToCode (n) or PhonemeSymbols_ToCodeLang (s). A symbol whose
// converter reading differs from its phone has its converter row among the
// consonants of its length and its phone row among the vowels, which the
// parser tries after them.
struct SampaRow {
  const char* symbol;
  uint8_t mask;
  const char* phone;
};

// 12 rows.
constexpr SampaRow kConsonants5[] = {
    {"DD_?\\", s, nullptr}, {"ddZ_h", s, nullptr}, {"dd_?\\", s, nullptr}, {"dd`_h", s, nullptr},
    {"r_-_r", ns, nullptr}, {"r___r", ns, nullptr}, {"ss_?\\", s, nullptr}, {"ttS_h", s, nullptr},
    {"ttS_j", ns, nullptr}, {"tt_?\\", s, nullptr}, {"tt`_h", s, nullptr}, {"tts_j", ns, nullptr},
};
// 31 rows.
constexpr SampaRow kConsonants4[] = {
    {"?\\?\\", s, nullptr}, {"DD_?", ns, nullptr}, {"J\\J\\", ns, nullptr}, {"SS_j", ns, nullptr},
    {"TT_j", n, nullptr}, {"X\\X\\", s, nullptr}, {"ZZ_j", ns, nullptr}, {"bb_j", ns, nullptr},
    {"dd_?", ns, nullptr}, {"dd_h", s, nullptr}, {"dd_j", ns, nullptr}, {"ff_j", ns, nullptr}, {"gg_h", s, nullptr},
    {"gg_j", ns, nullptr}, {"kk_h", s, nullptr}, {"kk_j", ns, nullptr}, {"ll_j", ns, nullptr},
    {"mm_j", ns, nullptr}, {"nn_j", ns, nullptr}, {"pp_h", s, nullptr}, {"pp_j", ns, nullptr},
    {"rr_j", ns, nullptr}, {"ss_?", ns, nullptr}, {"ss_j", ns, nullptr}, {"tt_?", ns, nullptr},
    {"tt_h", s, nullptr}, {"tt_j", ns, nullptr}, {"tts\\", ns, nullptr}, {"vv_j", ns, nullptr},
    {"xx_j", ns, nullptr}, {"zz_j", ns, nullptr},
};
// 18 rows.
constexpr SampaRow kConsonants3[] = {
    {"3_^", s, nullptr}, {"M:a", ns, nullptr}, {"ddZ", ns, nullptr}, {"dd`", s, nullptr}, {"ddz", ns, nullptr},
    {"i:a", ns, nullptr}, {"l:=", ns, nullptr}, {"l`=", s, nullptr}, {"n_j", s, nullptr}, {"n`=", s, nullptr},
    {"r:=", ns, nullptr}, {"rl=", ns, nullptr}, {"rn=", ns, nullptr}, {"ttS", ns, nullptr}, {"tt`", s, nullptr},
    {"tts", ns, nullptr}, {"u:a", ns, nullptr}, {"x_j", n, nullptr},
};
// 4 rows.
constexpr SampaRow kVowels3[] = {
    {"9~:", SNns, "UNL0"}, {"a~:", SNns, "ANL0"}, {"e~:", SNns, "ENL0"}, {"o~:", SNns, "ONL0"},
};
// 96 rows.
constexpr SampaRow kConsonants2[] = {
    {"$=", n, nullptr}, {"2Y", ns, nullptr}, {"3:", ns, nullptr}, {"3`", ns, nullptr}, {"55", s, nullptr},
    {"9y", s, nullptr}, {"=l", n, nullptr}, {"=m", ns, nullptr}, {"=n", n, nullptr}, {"??", s, nullptr},
    {"?\\", ns, nullptr}, {"@U", ns, nullptr}, {"@`", ns, nullptr}, {"@r", n, nullptr}, {"AI", ns, nullptr},
    {"Ai", ns, nullptr}, {"Au", ns, nullptr}, {"A}", n, nullptr}, {"D=", s, nullptr}, {"DD", s, nullptr},
    {"EU", ns, nullptr}, {"Ei", n, nullptr}, {"GG", s, nullptr}, {"I@", ns, nullptr}, {"JJ", ns, nullptr},
    {"LL", ns, nullptr}, {"Ma", ns, nullptr}, {"N=", s, nullptr}, {"NN", s, nullptr}, {"OI", ns, nullptr},
    {"OY", ns, nullptr}, {"Oi", ns, nullptr}, {"Ou", ns, nullptr}, {"PP", s, nullptr}, {"Q\\", ns, nullptr},
    {"SS", ns, nullptr}, {"TT", s, nullptr}, {"U@", ns, nullptr}, {"ZZ", ns, nullptr}, {"aI", ns, nullptr},
    {"aU", ns, nullptr}, {"ai", ns, nullptr}, {"au", ns, nullptr}, {"bb", ns, nullptr}, {"cc", ns, nullptr},
    {"dZ", SNns, "JH"}, {"dd", ns, nullptr}, {"dz", SNns, "DZ"}, {"e@", ns, nullptr}, {"eI", ns, nullptr},
    {"eU", ns, nullptr}, {"ei", ns, nullptr}, {"eu", ns, nullptr}, {"ff", ns, nullptr}, {"gg", ns, nullptr},
    {"hh", s, nullptr}, {"iE", ns, nullptr}, {"ia", ns, nullptr}, {"ie", ns, nullptr}, {"iu", ns, nullptr},
    {"iy", ns, nullptr}, {"j=", s, nullptr}, {"jj", ns, nullptr}, {"j~", ns, nullptr}, {"kk", ns, nullptr},
    {"l=", ns, nullptr}, {"ll", ns, nullptr}, {"m=", s, nullptr}, {"mm", ns, nullptr}, {"n=", ns, nullptr},
    {"nj", s, nullptr}, {"nn", ns, nullptr}, {"oU", ns, nullptr}, {"oi", ns, nullptr}, {"pp", ns, nullptr},
    {"qq", s, nullptr}, {"r=", ns, nullptr}, {"rr", ns, nullptr}, {"ss", ns, nullptr}, {"tS", SNns, "CH"},
    {"ts", SNns, "TS"}, {"tt", ns, nullptr}, {"uO", ns, nullptr}, {"ua", ns, nullptr}, {"ui", ns, nullptr},
    {"uo", ns, nullptr}, {"vv", ns, nullptr}, {"w=", s, nullptr}, {"ww", s, nullptr}, {"w~", ns, nullptr},
    {"xx", ns, nullptr}, {"yi", ns, nullptr}, {"zz", ns, nullptr}, {"{I", ns, nullptr}, {"{i", ns, nullptr},
    {"{}", ns, nullptr},
};
// 15 rows.
constexpr SampaRow kVowels2[] = {
    {"2:", SNns, "EUL0"}, {"9:", SNns, "OEL0"}, {"9~", SNns, "UN0"}, {"A:", SNns, "AAL0"}, {"E:", SNns, "EHL0"},
    {"O:", SNns, "AOL0"}, {"a:", SNns, "AL0"}, {"a~", SNns, "AN0"}, {"e:", SNns, "EL0"}, {"e~", SNns, "EN0"},
    {"i:", SNns, "IL0"}, {"o:", SNns, "OL0"}, {"o~", SNns, "ON0"}, {"u:", SNns, "UL0"}, {"y:", SNns, "YL0"},
};
// 36 rows.
constexpr SampaRow kConsonants1[] = {
    {"3", ns, nullptr}, {"?", ns, nullptr}, {"A", s, nullptr}, {"D", SNns, "DH"}, {"H", SNns, "WJ"},
    {"I", ns, nullptr}, {"J", SNns, "NY"}, {"N", SNns, "NG"}, {"O", s, nullptr}, {"R", SNns, "R"},
    {"S", SNns, "SH"}, {"T", SNns, "TH"}, {"W", n, nullptr}, {"X", n, nullptr}, {"Z", SNns, "ZH"}, {"b", SNns, "B"},
    {"d", SNns, "D"}, {"e", s, nullptr}, {"f", SNns, "F"}, {"g", SNns, "G"}, {"h", SNns, "HH"}, {"i", s, nullptr},
    {"j", SNns, "J"}, {"k", SNns, "K"}, {"l", SNns, "L"}, {"m", SNns, "M"}, {"n", SNns, "N"}, {"p", SNns, "P"},
    {"r", SNns, "RH"}, {"s", SNns, "S"}, {"t", SNns, "T"}, {"u", s, nullptr}, {"v", SNns, "V"}, {"w", SNns, "W"},
    {"x", n, nullptr}, {"z", SNns, "Z"},
};
// 15 rows.
constexpr SampaRow kVowels1[] = {
    {"2", SNns, "EU0"}, {"9", SNns, "OE0"}, {"@", SNns, "AX0"}, {"A", SNn, "AA0"}, {"E", SNns, "EH0"},
    {"I", SN, "IH0"}, {"O", SNn, "AO0"}, {"U", SNns, "UH0"}, {"Y", SNns, "YH0"}, {"a", SNns, "A0"},
    {"e", SNn, "E0"}, {"i", SNn, "I0"}, {"o", SNns, "O0"}, {"u", SNn, "U0"}, {"y", SNns, "Y0"},
};

struct SampaTableRef {
  const SampaRow* rows;
  int32_t count;
};
template <size_t Count>
constexpr SampaTableRef Ref(const SampaRow (&rows)[Count]) {
  return {rows, static_cast<int32_t>(Count)};
}
// No French symbol has seven characters, nor a vowel four.
constexpr SampaTableRef kSampaTables[kSampaTableCount] = {
    {nullptr, 0},      Ref(kConsonants5), Ref(kConsonants4), {nullptr, 0},      Ref(kConsonants3),
    Ref(kVowels3),     Ref(kConsonants2), Ref(kVowels2),     Ref(kConsonants1), Ref(kVowels1),
};

constexpr int32_t kMaxRowsPerTable = 128;

// The phone code of every row, resolved once (0: converter row or a name the
// build lacks).
using ResolvedSampa = std::array<std::array<uint8_t, kMaxRowsPerTable>, kSampaTableCount>;
const ResolvedSampa& SampaCodes() {
  static const ResolvedSampa codes = [] {
    ResolvedSampa r{};
    for (int32_t t = 0; t < kSampaTableCount; ++t) {
      for (int32_t i = 0; i < kSampaTables[t].count && i < kMaxRowsPerTable; ++i) {
        const char* phone = kSampaTables[t].rows[i].phone;
        r[static_cast<size_t>(t)][static_cast<size_t>(i)] =
            phone != nullptr ? FindPhone(phone, std::strlen(phone)) : 0;
      }
    }
    return r;
  }();
  return codes;
}

// The first `length` bytes of a row's symbol against the text, unsigned.
int CompareSymbol(const char* symbol, const char* text, int32_t length) {
  for (int32_t i = 0; i < length; ++i) {
    const int a = static_cast<unsigned char>(symbol[i]);
    const int b = static_cast<unsigned char>(text[i]);
    if (a != b) return a - b;
    if (a == 0) return 0;
  }
  return 0;
}

// Tables of this many rows are searched by halving, shorter ones walked.
constexpr int32_t kHalvingFrom = 50;

int32_t FindSampaRow(const SampaTableRef& table, const char* text, int32_t length) {
  if (table.count < kHalvingFrom) {
    for (int32_t i = 0; i < table.count; ++i)
      if (CompareSymbol(table.rows[i].symbol, text, length) == 0) return i;
    return -1;
  }
  int32_t low = 0;
  int32_t high = table.count - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int result = CompareSymbol(table.rows[middle].symbol, text, length);
    if (result == 0) return middle;
    if (result < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

// ---- ipa: code points, sorted ascending (searched by halving). The
// combining tilde (kind 2) goes to PhonemeSymbols_IpaVowelToCode; the stress
// marks are read by the parser before this table.
constexpr uint8_t K1 = kSymbolKindPhone;
constexpr uint8_t K2 = kSymbolKindConvert;
struct IpaRow {
  uint16_t codePoint;
  uint8_t kind;
  const char* phone;
};
constexpr IpaRow kIpaSymbols[] = {
    {97, K1, "A0"},    {98, K1, "B"},     {100, K1, "D"},    {101, K1, "E0"},   {102, K1, "F"},
    {103, K1, "G"},    {104, K1, "HH"},   {105, K1, "I0"},   {106, K1, "J"},    {107, K1, "K"},
    {108, K1, "L"},    {109, K1, "M"},    {110, K1, "N"},    {111, K1, "O0"},   {112, K1, "P"},
    {114, K1, "RH"},   {115, K1, "S"},    {116, K1, "T"},    {117, K1, "U0"},   {118, K1, "V"},
    {119, K1, "W"},    {121, K1, "Y0"},   {122, K1, "Z"},    {240, K1, "DH"},   {248, K1, "EU0"},
    {331, K1, "NG"},   {339, K1, "OE0"},  {593, K1, "AA0"},  {596, K1, "AO0"},  {601, K1, "AX0"},
    {603, K1, "EH0"},  {609, K1, "G"},    {613, K1, "WJ"},   {618, K1, "IH0"},  {626, K1, "NY"},
    {638, K1, "RH"},   {640, K1, "R"},    {641, K1, "R"},    {643, K1, "SH"},   {650, K1, "UH0"},
    {655, K1, "YH0"},  {658, K1, "ZH"},   {675, K1, "DZ"},   {676, K1, "JH"},   {678, K1, "TS"},
    {679, K1, "CH"},   {771, K2, nullptr}, {952, K1, "TH"},
};

const std::array<uint8_t, std::size(kIpaSymbols)>& IpaCodes() {
  static const auto codes = [] {
    std::array<uint8_t, std::size(kIpaSymbols)> r{};
    for (size_t i = 0; i < r.size(); ++i)
      r[i] = kIpaSymbols[i].phone != nullptr ? FindPhone(kIpaSymbols[i].phone, std::strlen(kIpaSymbols[i].phone)) : 0;
    return r;
  }();
  return codes;
}

// ---- x-sapi: the 207 symbol names every build shares, sorted by strcmp;
// kind 1 writes the phone, kind 2 is a stress mark or the length modifier
// "lng", the rest are never usable in French.
struct SapiRow {
  const char* name;
  uint8_t kind = kSymbolKindNone;
  const char* phone = nullptr;
};
constexpr SapiRow kSapiPhones[] = {
    {"+"}, {"."}, {"A", K1, "A0"}, {"AA", K1, "AA0"}, {"AE"}, {"AEX"}, {"AH"}, {"AI"}, {"AN", K1, "AN0"},
    {"AO", K1, "AO0"}, {"AOE"}, {"AOX"}, {"AU"}, {"AX", K1, "AX0"}, {"AXR"}, {"B", K1, "B"}, {"BB"}, {"BH"},
    {"BIM"}, {"C"}, {"CC"}, {"CC2"}, {"CCK"}, {"CH"}, {"CH2", K1, "CH"}, {"CJ"}, {"CT"}, {"D", K1, "D"},
    {"DH", K1, "DH"}, {"DIM"}, {"DR"}, {"DX"}, {"DXR"}, {"DZ"}, {"DZ2", K1, "DZ"}, {"E", K1, "E0"},
    {"EH", K1, "EH0"}, {"EHX"}, {"EI"}, {"EN", K1, "EN0"}, {"ER"}, {"ERR"}, {"ESH"}, {"ET"}, {"EU", K1, "EU0"},
    {"EX"}, {"EZH"}, {"F", K1, "F"}, {"G", K1, "G"}, {"G2"}, {"GA"}, {"GH"}, {"GIM"}, {"GL"}, {"GT"},
    {"H", K1, "HH"}, {"HG"}, {"HH"}, {"HZ"}, {"I", K1, "I0"}, {"IH", K1, "IH0"}, {"IX"}, {"IYX"}, {"J", K1, "J"},
    {"JC"}, {"JC2"}, {"JD"}, {"JH"}, {"JH2", K1, "JH"}, {"JIM"}, {"JJ"}, {"K", K1, "K"}, {"L", K1, "L"}, {"LCK"},
    {"LCK2"}, {"LG"}, {"LH"}, {"LJ"}, {"LR"}, {"LSH"}, {"LT"}, {"M", K1, "M"}, {"MF"}, {"N", K1, "N"}, {"NCK"},
    {"NCK2"}, {"NCK3"}, {"NG", K1, "NG"}, {"NJ", K1, "NY"}, {"NR"}, {"O", K1, "O0"}, {"OE", K1, "OE0"},
    {"OEN", K1, "UN0"}, {"OI"}, {"ON", K1, "ON0"}, {"OU"}, {"OWX"}, {"OX"}, {"P", K1, "P"}, {"PCK"}, {"PF"}, {"PH"},
    {"Q"}, {"QD"}, {"QH"}, {"QIM"}, {"QN"}, {"QOM"}, {"QQ"}, {"QT"}, {"R"}, {"RA"}, {"RH", K1, "RH"}, {"RR"},
    {"S", K1, "S"}, {"S1", K2, nullptr}, {"S2", K2, nullptr}, {"SC"}, {"SH", K1, "SH"}, {"SHC"}, {"SHX"}, {"SR"},
    {"T", K1, "T"}, {"T+"}, {"T-"}, {"T1"}, {"T2"}, {"T3"}, {"T4"}, {"T5"}, {"T="}, {"TCK"}, {"TCK2"},
    {"TH", K1, "TH"}, {"TR"}, {"TS"}, {"TS2", K1, "TS"}, {"TSR"}, {"U", K1, "U0"}, {"UH", K1, "UH0"}, {"UR"},
    {"UU"}, {"UWX"}, {"UYX"}, {"V", K1, "V"}, {"VA"}, {"W", K1, "W"}, {"WH"}, {"WJ", K1, "WJ"}, {"X"},
    {"Y", K1, "Y0"}, {"YH", K1, "YH0"}, {"YX"}, {"Z", K1, "Z"}, {"ZC"}, {"ZH", K1, "ZH"}, {"ZHJ"}, {"ZR"}, {"_!"},
    {"_&"}, {"_,"}, {"_."}, {"_\?"}, {"_^"}, {"_s"}, {"_|"}, {"_||"}, {"adv"}, {"api"}, {"asp"}, {"atr"}, {"bva"},
    {"bvd"}, {"cen"}, {"cvd"}, {"den"}, {"ejc"}, {"hlg"}, {"lab"}, {"lam"}, {"lar"}, {"lla"}, {"lng", K2, nullptr},
    {"low"}, {"lrd"}, {"mcn"}, {"mrd"}, {"nar"}, {"nas"}, {"nsr"}, {"nsy"}, {"pal"}, {"phr"}, {"rai"}, {"ret"},
    {"rho"}, {"rhz"}, {"rte"}, {"rtr"}, {"syl"}, {"vcd"}, {"vel"}, {"vls"}, {"vph"}, {"vsl"}, {"xsh"}, {"xst"},
};
static_assert(std::size(kSapiPhones) == 207);

constexpr int32_t kSapiLengthRow = 182;

const std::array<uint8_t, std::size(kSapiPhones)>& SapiCodes() {
  static const auto codes = [] {
    std::array<uint8_t, std::size(kSapiPhones)> r{};
    for (size_t i = 0; i < r.size(); ++i)
      r[i] = kSapiPhones[i].phone != nullptr ? FindPhone(kSapiPhones[i].phone, std::strlen(kSapiPhones[i].phone)) : 0;
    return r;
  }();
  return codes;
}

// Long form of each French vowel that has one.
constexpr uint8_t kLong[][2] = {{1, 7},   {2, 8},   {3, 5},   {4, 6},   {9, 11},  {10, 12}, {13, 15}, {14, 16},
                                {26, 32}, {27, 33}, {28, 30}, {29, 31}, {34, 36}, {35, 37}, {38, 40}, {39, 41},
                                {45, 49}, {46, 50}, {59, 65}, {60, 66}, {61, 63}, {62, 64}, {67, 69}, {68, 70},
                                {79, 83}, {80, 84}, {85, 87}, {86, 88}, {92, 96}, {93, 97}};

}  // namespace

const PhonemeBuildParams& PhonemeSymbols_Params() { return kParams; }

int32_t PhonemeSymbols_SampaRows(int32_t table) {
  return table >= 0 && table < kSampaTableCount ? kSampaTables[table].count : 0;
}

const char* PhonemeSymbols_SampaSymbol(int32_t table, int32_t row) {
  if (row < 0 || row >= PhonemeSymbols_SampaRows(table)) return nullptr;
  return kSampaTables[table].rows[row].symbol;
}

bool PhonemeSymbols_FindSampa(int32_t table, const char* text, PhonemeSymbolRecord* record) {
  if (text == nullptr || record == nullptr || table < 0 || table >= kSampaTableCount) return false;
  const int32_t row = FindSampaRow(kSampaTables[table], text, kSampaTableSymbolLength[table]);
  if (row < 0) return false;
  const SampaRow& found = kSampaTables[table].rows[row];
  if (found.phone == nullptr) {
    *record = {found.mask, kSymbolKindConvert, 0};
  } else {
    const uint8_t code = SampaCodes()[static_cast<size_t>(table)][static_cast<size_t>(row)];
    *record = {found.mask, code != 0 ? kSymbolKindPhone : kSymbolKindNone, code};
  }
  return true;
}

// French needs no x-ntsampa rewrites.
const char* PhonemeSymbols_NtSampaRewrite(const char*, const char*, int32_t*) { return nullptr; }

int32_t PhonemeSymbols_IpaRows() { return static_cast<int32_t>(std::size(kIpaSymbols)); }

int32_t PhonemeSymbols_IpaCodePoint(int32_t row) {
  return row >= 0 && row < PhonemeSymbols_IpaRows() ? kIpaSymbols[row].codePoint : -1;
}

int32_t Ipa_FindCodePoint(int32_t codePoint) {
  if (codePoint < 0) return -1;
  const IpaRow* end = std::end(kIpaSymbols);
  const IpaRow* at = std::lower_bound(std::begin(kIpaSymbols), end, codePoint,
                                      [](const IpaRow& row, int32_t cp) { return row.codePoint < cp; });
  return at != end && at->codePoint == codePoint ? static_cast<int32_t>(at - std::begin(kIpaSymbols)) : -1;
}

bool PhonemeSymbols_FindIpa(int32_t codePoint, PhonemeSymbolRecord* record) {
  const int32_t row = Ipa_FindCodePoint(codePoint);
  if (row < 0 || record == nullptr) return false;
  *record = {0, kIpaSymbols[row].kind, 0};
  if (record->kind == kSymbolKindPhone) {
    record->phone = IpaCodes()[static_cast<size_t>(row)];
    if (record->phone == 0) record->kind = kSymbolKindNone;
  }
  return true;
}

int32_t PhonemeSymbols_SapiRows() { return static_cast<int32_t>(std::size(kSapiPhones)); }

const char* PhonemeSymbols_SapiName(int32_t row) {
  return row >= 0 && row < PhonemeSymbols_SapiRows() ? kSapiPhones[row].name : nullptr;
}

int32_t PhonemeSymbols_FindSapi(const char* name, PhonemeSymbolRecord* record) {
  if (name == nullptr) return -1;
  const SapiRow* end = std::end(kSapiPhones);
  auto before = [](const SapiRow& row, const char* key) { return std::strcmp(row.name, key) < 0; };
  const SapiRow* at = std::lower_bound(std::begin(kSapiPhones), end, name, before);
  if (at == end || std::strcmp(at->name, name) != 0) return -1;
  const int32_t row = static_cast<int32_t>(at - std::begin(kSapiPhones));
  if (record != nullptr) {
    *record = {0, at->kind, 0};
    if (at->kind == kSymbolKindPhone) {
      record->phone = SapiCodes()[static_cast<size_t>(row)];
      if (record->phone == 0) record->kind = kSymbolKindNone;
    }
  }
  return row;
}

int32_t PhonemeSymbols_ToCode(const char* symbol, uint8_t* out, int32_t mode, int32_t level, int32_t position,
                              const char* language, int32_t room) {
  if (symbol == nullptr || out == nullptr || position < 0) return -1;
  if (!HasLanguage(language)) return mode == kSampaModeTaSampa && std::strcmp(symbol, "?") == 0 ? 0 : -1;
  if (mode != kSampaModeNtSampa) return -1;
  if (std::strcmp(symbol, "jj") == 0)
    return WriteNames(std::strcmp(language, "hun") == 0 ? "J J" : "J", out, position, level, room);
  if (std::strcmp(symbol, "rr") == 0) {
    const bool single = std::strcmp(language, "spa") == 0 || std::strcmp(language, "esp") == 0;
    return WriteNames(single ? "R" : "R R", out, position, level, room);
  }
  if (std::strcmp(symbol, "W") == 0)
    return WriteNames(Str_CaseCompare(language, "spa") == 0 ? "W" : "L", out, position, level, room);
  if (std::strcmp(symbol, "I") == 0)
    return WriteNames(Str_CaseCompare(language, "rus") == 0 ? "AX*" : "I*", out, position, level, room);
  const int32_t r = Apply(kNtRules, NtResolved(), symbol, out, position, level, room);
  return r >= 0 ? r : FailedE(symbol, out, position, level, room);
}

int32_t PhonemeSymbols_ToCodeLang(const char* symbol, uint8_t* out, int32_t mode, int32_t level, int32_t position,
                                  const char* language, int32_t room) {
  if (symbol == nullptr || out == nullptr || position < 0) return -1;
  if (mode != kSampaModeSampa || !HasLanguage(language)) return -1;
  if (std::strcmp(symbol, "e") == 0) return WriteNames(level == 1 ? "E1" : "EH0", out, position, 0, room);
  const int32_t r = Apply(kLangRules, LangResolved(), symbol, out, position, level, room);
  return r >= 0 ? r : FailedE(symbol, out, position, level, room);
}

int32_t PhonemeSymbols_VowelVariant(int32_t mode, const char* text, int32_t length, uint8_t* out, int32_t,
                                    int32_t position, uint8_t* kind, int32_t room) {
  if (mode != kSampaModeTaSampa || length != 2 || text == nullptr || out == nullptr || position < 0) return -1;
  if (text[0] == '\0' || text[1] == '\0' || text[1] != '~') return -1;
  const char* name = text[0] == '{' ? "AN0" : text[0] == '2' ? "UN0" : nullptr;
  if (name == nullptr) return -1;
  const int32_t written = WriteNames(name, out, position, 0, room);
  if (written == 1 && kind != nullptr) *kind = kSymbolKindPhone;
  return written == 1 ? 1 : -1;
}

// "lng" lengthens the French vowel before it; after anything else, or first,
// it is accepted and changes nothing. It never writes a new code.
int32_t PhonemeSymbols_SapiModifier(int32_t row, uint8_t* out, int32_t level, int32_t count, int32_t) {
  if (row != kSapiLengthRow || out == nullptr) return -1;
  return ModifyLastVowel(kLong, std::size(kLong), out, count, level);
}

int32_t PhonemeSymbols_IpaVowelToCode(int32_t codePoint, uint8_t* out, int32_t level, int32_t position,
                                      int32_t* written, int32_t, int32_t*, int32_t) {
  if (written != nullptr) *written = 0;
  if (codePoint != kCombiningTilde || out == nullptr) return -1;
  return ModifyLastVowel(kNasal, std::size(kNasal), out, position, level);
}

int32_t PhonemeSymbols_StressVariantsOn() { return 1; }
