// French phoneme symbols (markup/phoneme_symbols.h): the SAMPA-family
// converters for clusters, geminates, diphthongs and syllabic consonants,
// the x-tasampa nasal vowels and the ipa nasal tilde, all writing French
// phones only (codes 1-99). The symbol tables themselves are still empty:
// a symbol that only a table row would give is declined, and a phoneme
// tag's word is then read as text.
//
// Phone names are resolved once against the build's PhoneTable. In a rule a
// name ending in '*' is a vowel given without stress: its 0 form, or its 1
// form under a pending primary stress. Only primary stress changes a French
// vowel; secondary and third-level marks add nothing.
#include <array>
#include <cstring>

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
    std::memcpy(name, p, length);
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

}  // namespace

const PhonemeBuildParams& PhonemeSymbols_Params() { return kParams; }
int32_t PhonemeSymbols_SampaRows(int32_t) { return 0; }
const char* PhonemeSymbols_SampaSymbol(int32_t, int32_t) { return nullptr; }
bool PhonemeSymbols_FindSampa(int32_t, const char*, PhonemeSymbolRecord*) { return false; }
const char* PhonemeSymbols_NtSampaRewrite(const char*, const char*, int32_t*) { return nullptr; }
int32_t PhonemeSymbols_IpaRows() { return 0; }
int32_t PhonemeSymbols_IpaCodePoint(int32_t) { return -1; }
int32_t Ipa_FindCodePoint(int32_t) { return -1; }
bool PhonemeSymbols_FindIpa(int32_t, PhonemeSymbolRecord*) { return false; }
int32_t PhonemeSymbols_SapiRows() { return 0; }
const char* PhonemeSymbols_SapiName(int32_t) { return nullptr; }
int32_t PhonemeSymbols_FindSapi(const char*, PhonemeSymbolRecord*) { return -1; }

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

// No x-sapi table yet, so no row is a modifier.
int32_t PhonemeSymbols_SapiModifier(int32_t, uint8_t*, int32_t, int32_t, int32_t) { return -1; }

int32_t PhonemeSymbols_IpaVowelToCode(int32_t codePoint, uint8_t* out, int32_t level, int32_t position,
                                      int32_t* written, int32_t, int32_t*, int32_t) {
  if (written != nullptr) *written = 0;
  if (codePoint != kCombiningTilde || out == nullptr) return -1;
  return ModifyLastVowel(kNasal, std::size(kNasal), out, position, level);
}

int32_t PhonemeSymbols_StressVariantsOn() { return 1; }
