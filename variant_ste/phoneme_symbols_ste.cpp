// The Scottish build's phoneme symbols: the x-sapi, ipa and SAMPA-family
// tables with Scottish phones, and the Scottish converters of the symbols
// that need more than one row. Against the Irish converters these take no
// account of the alphabet (a convert symbol converts in x-sampa too), know a
// few languages by name, read no vowel outside the tables and leave the
// parsers' stress switch at -1 (which the parsers take as on).
//
// Phones are named and looked up by name in the build's phone table, so a
// row can never write a code the build does not know.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "core/kx_str.h"
#include "lang_build.h"
#include "markup/phoneme_symbols.h"

namespace {

// ---- Phones the tables name ------------------------------------------------
enum class Ph : uint8_t {
  // Each value is an index into kPhNames and into the array of resolved codes, so a new phone
  // needs its name at the same place in kPhNames. None stays at 0, because a zeroed phone field
  // then means no phone. Count stays last, as it sizes the code array.
  None, A0, AA0, AH0, AI0, AU0, AX0, AXR0, B, CH, D, DH, EE0, EH0, EN, ER0, F, G, H, IH0, II0, J, JH, K,
  L, M, N, NG, OH0, OO0, OOH0, OY0, P, R, S, SH, T, TH, V, W, X, YH0, Z, ZH,
  Count
};
constexpr const char* kPhNames[] = {
    "", "A0", "AA0", "AH0", "AI0", "AU0", "AX0", "AXR0", "B", "CH", "D", "DH", "EE0", "EH0", "EN", "ER0",
    "F", "G", "H", "IH0", "II0", "J", "JH", "K", "L", "M", "N", "NG", "OH0", "OO0", "OOH0", "OY0",
    "P", "R", "S", "SH", "T", "TH", "V", "W", "X", "YH0", "Z", "ZH",
};
// This catches a missing or extra name but not two swapped ones, which would make rows write each
// other's phones. Ph::B has the value 8 and must find "B" at kPhNames[8].
static_assert(std::size(kPhNames) == static_cast<size_t>(Ph::Count));

using PhCodeMap = std::array<uint8_t, static_cast<size_t>(Ph::Count)>;

PhCodeMap ResolvePhones() {
  PhCodeMap codes{};
  // Index 0 is left at 0 for Ph::None, and the search of PhoneTable begins at 1, so a result of 0
  // can only mean that no entry has the name. The comparison is exact, case included, and the
  // first entry with the name wins.
  for (size_t p = 1; p < codes.size(); ++p) {
    for (int32_t c = 1; c < kPhoneCount; ++c) {
      if (std::strcmp(PhoneTable[c], kPhNames[p]) == 0) {
        codes[p] = static_cast<uint8_t>(c);
        break;
      }
    }
  }
  return codes;
}

// The build's code of a phone, 0 when its phone table has no such name.
uint8_t Code(Ph p) {
  // The name search runs once, on the first call, and the language guarantees that threads
  // arriving together wait for it. After that a look-up is one array read. Callers must test for 0
  // before writing the result.
  static const PhCodeMap codes = ResolvePhones();
  return codes[static_cast<size_t>(p)];
}

// x-sapi vowels that only a following modifier completes, each with its two
// stress variants after it: "AA", "AO", "E", "I" and "O" take the length
// mark; the second block is the one the "YX" mark makes a diphthong of, and
// no name writes it. They lie above the phone table and below the marks.
constexpr uint8_t kPlaceholderAA = 101;
// The blocks follow each other in steps of three: the plain vowel, then its variants for stress 1
// and 2. This one covers 104 to 106. InBlock and Complete depend on that layout, so a new block
// needs three free codes of its own.
constexpr uint8_t kPlaceholderAU = 104;
constexpr uint8_t kPlaceholderAO = 107;
constexpr uint8_t kPlaceholderE = 110;
constexpr uint8_t kPlaceholderI = 113;
constexpr uint8_t kPlaceholderO = 116;
constexpr uint8_t kPlaceholderLast = 118;
// Were the phone table to grow past 101 entries, a real phone code could fall into a placeholder
// block, and a length mark after it would turn it into another vowel.
static_assert(kPlaceholderAA >= kPhoneTableSize);

constexpr PhonemeBuildParams kParams = {
    kMaxPhonesPerWord,  // an ipa string gives at most one word's phones
    kMaxPhonesPerWord,  // so does one SAMPA chunk
    kPlaceholderAA,
    kPlaceholderLast,
    true,
};

// Code points the ipa converter reads after a vowel.
constexpr int32_t kIpaSmallCapitalI = 618;   // small capital I
constexpr int32_t kIpaBarredU = 649;         // barred u
constexpr int32_t kIpaLength = 720;          // length mark
constexpr int32_t kIpaSyllabic = 809;        // combining syllabic mark
constexpr int32_t kIpaRhoticHook = 815;      // the mark after an r-coloured vowel

// ---- Table rows ----------------------------------------------------------------
struct SymbolRow {
  // The mask says which alphabets the row is meant for. The search does not test it;
  // PhonemeSymbols_FindSampa passes it on, so the choice is left to the caller.
  uint8_t mask;
  uint8_t kind;
  Ph phone;
};
struct SampaRow {
  // The symbol must be as long as kSampaTableSymbolLength says for its table, since the search
  // compares up to that many bytes. A shorter one would match only text that ends where it ends.
  const char* symbol;
  SymbolRow record;
};
constexpr SymbolRow Phone(uint8_t mask, Ph p) { return {mask, kSymbolKindPhone, p}; }
constexpr SymbolRow Conv(uint8_t mask) { return {mask, kSymbolKindConvert, Ph::None}; }
// A row of this kind is still found, with mask 0 and nothing to write. That differs from an absent
// row, which makes the search return false.
constexpr SymbolRow None() { return {0, kSymbolKindNone, Ph::None}; }

// Mask letters: S x-sampa, N x-ntsampa, n x-ntsampa with a language, s x-sampa
// with a language.
constexpr uint8_t S = kSampaMaskSampa;
constexpr uint8_t n = kSampaMaskNtSampaLang;
constexpr uint8_t s = kSampaMaskSampaLang;
constexpr uint8_t N = kSampaMaskNtSampa;
// The joined masks name the alphabets a row serves. Sns on "i:", for example, leaves out x-ntsampa
// without a language, while SNns on "tS" takes in all four.
constexpr uint8_t ns = n | s;
constexpr uint8_t Nns = N | n | s;
constexpr uint8_t SNns = S | N | n | s;
constexpr uint8_t Sns = S | n | s;
constexpr uint8_t Ss = S | s;

// x-sapi rows: kind, phone or placeholder code, and which modifier.
enum class SapiMod : uint8_t { None, S1, S2, lng, nsy, syl, YX };
struct SapiEntry {
  // The defaults describe a name that is known but has no phone here: a row such as {"AE"} is
  // found with kind none. A phone row sets either the phone or a non-zero placeholder, and the
  // placeholder is the one that counts when it is set.
  uint8_t kind = kSymbolKindNone;
  Ph phone = Ph::None;
  uint8_t placeholder = 0;
  SapiMod modifier = SapiMod::None;
};
struct SapiRow {
  const char* name;
  SapiEntry entry = {};
};
constexpr SapiEntry Phone(Ph p) { return {kSymbolKindPhone, p, 0, SapiMod::None}; }
constexpr SapiEntry Placeholder(uint8_t code) { return {kSymbolKindPhone, Ph::None, code, SapiMod::None}; }
constexpr SapiEntry Modifier(SapiMod m) { return {kSymbolKindConvert, Ph::None, 0, m}; }

// ---- ipa -------------------------------------------------------------------------
struct IpaRow {
  uint16_t codePoint;
  uint8_t kind;
  Ph phone;
};
constexpr uint8_t K1 = kSymbolKindPhone;
constexpr uint8_t K2 = kSymbolKindConvert;
// 46 rows, sorted by code point (searched by halving). Kind 2 goes to
// PhonemeSymbols_IpaVowelToCode.
constexpr IpaRow kIpaSymbols[] = {
    {97, K2, Ph::None},   {98, K1, Ph::B},      {100, K1, Ph::D},     {101, K2, Ph::None},  {102, K1, Ph::F},
    {103, K1, Ph::G},     {104, K1, Ph::H},     {105, K2, Ph::None},  {106, K1, Ph::J},     {107, K1, Ph::K},
    {108, K1, Ph::L},     {109, K1, Ph::M},     {110, K2, Ph::None},  {111, K2, Ph::None},  {112, K1, Ph::P},
    {114, K1, Ph::R},     {115, K1, Ph::S},     {116, K1, Ph::T},     {117, K1, Ph::YH0},   {118, K1, Ph::V},
    {119, K1, Ph::W},     {120, K1, Ph::X},     {122, K1, Ph::Z},     {240, K1, Ph::DH},    {331, K1, Ph::NG},
    {592, K2, Ph::None},  {593, K2, Ph::None},  {594, K1, Ph::OH0},   {596, K2, Ph::None},  {601, K1, Ph::AX0},
    {603, K1, Ph::EH0},   {604, K2, Ph::None},  {618, K1, Ph::IH0},   {643, K1, Ph::SH},    {649, K1, Ph::YH0},
    {650, K1, Ph::YH0},   {652, K1, Ph::AH0},   {658, K1, Ph::ZH},    {676, K1, Ph::JH},    {679, K1, Ph::CH},
    {712, K2, Ph::None},  {716, K2, Ph::None},  {720, K2, Ph::None},  {809, K2, Ph::None},  {815, K2, Ph::None},
    {952, K1, Ph::TH},
};
// The count is checked, the order is not. Ipa_FindCodePoint halves the table, so a row put out of
// order can make itself or its neighbours impossible to find without any error.
static_assert(std::size(kIpaSymbols) == 46);

// ---- SAMPA-family tables ------------------------------------------------------------
// One table per symbol length, consonants and vowels apart. Tables of 50 rows
// or more are searched by halving and stored sorted byte by byte; shorter
// ones are walked. Masks: S x-sampa, N x-ntsampa, n x-ntsampa with a language,
// s x-sampa with a language.
// 3 rows, grouped by mask (walked).
constexpr SampaRow kConsonants7[] = {
    {"g_0!\\_h", Phone(s, Ph::G)}, {"k|\\|\\_>", Phone(s, Ph::K)}, {"k|\\|\\_h", Phone(s, Ph::K)},
};

// 14 rows, grouped by mask (walked).
constexpr SampaRow kConsonants5[] = {
    {"DD_\?\\", Conv(ns)}, {"dd_\?\\", Conv(ns)}, {"r_0_r", Phone(ns, Ph::R)}, {"ss_\?\\", Conv(ns)},
    {"ts\\_h", Phone(ns, Ph::CH)}, {"N|\\_h", Phone(s, Ph::NG)}, {"ddZ_h", Conv(s)}, {"k!\\_>", Phone(s, Ph::K)},
    {"ttS_h", Conv(s)}, {"ttS_j", Conv(s)}, {"tt_\?\\", Conv(s)}, {"tts_j", Conv(s)}, {"dd`_h", Conv(s)},
    {"tt`_h", Conv(s)},
};

// 47 rows, grouped by mask (walked).
constexpr SampaRow kConsonants4[] = {
    {"DD_\?", Conv(n)}, {"X\\X\\", Conv(ns)}, {"dZ_h", Phone(ns, Ph::JH)}, {"dZ_j", Phone(ns, Ph::JH)},
    {"d_\?\\", Phone(ns, Ph::D)}, {"s_\?\\", Phone(ns, Ph::S)}, {"tS_h", Phone(ns, Ph::CH)},
    {"tS_j", Phone(ns, Ph::CH)}, {"t_\?\\", Phone(ns, Ph::T)}, {"ts_j", Phone(ns, Ph::CH)},
    {"z_\?\\", Phone(ns, Ph::Z)}, {"D_\?\\", Phone(s, Ph::DH)}, {"ZZ_j", Conv(s)}, {"bb_j", Conv(s)},
    {"dd_h", Conv(s)}, {"dd_j", Conv(s)}, {"ff_j", Conv(s)}, {"gg_h", Conv(s)}, {"gg_j", Conv(s)},
    {"kk_h", Conv(s)}, {"kk_j", Conv(s)}, {"ll_j", Conv(s)}, {"mm_j", Conv(s)}, {"nn_j", Conv(s)},
    {"pp_h", Conv(s)}, {"pp_j", Conv(s)}, {"rr_j", Conv(s)}, {"ss_j", Conv(s)}, {"tS_>", Phone(s, Ph::CH)},
    {"ts_>", Phone(s, Ph::CH)}, {"tt_h", Conv(s)}, {"tt_j", Conv(s)}, {"tts\\", Conv(s)}, {"vv_j", Conv(s)},
    {"xx_j", Conv(s)}, {"zz_j", Conv(s)}, {"\?\\\?\\", Conv(s)}, {"J\\J\\", Conv(s)}, {"SS_j", Conv(s)},
    {"dd_\?", Conv(s)}, {"dz_j", None()}, {"rt_h", None()}, {"ss_\?", Conv(s)}, {"tt_\?", Conv(s)},
    {"d`_h", Phone(ns, Ph::D)}, {"r`_t", Phone(ns, Ph::R)}, {"t`_h", Phone(ns, Ph::T)},
};

// 2 rows, grouped by mask (walked).
constexpr SampaRow kVowels4[] = {
    {"6_^\?", Phone(s, Ph::R)}, {"a_':", Phone(s, Ph::AA0)},
};

// 54 rows, sorted byte by byte (searched by halving).
constexpr SampaRow kConsonants3[] = {
    {"D_\?", Phone(ns, Ph::DH)}, {"N!\\", Phone(s, Ph::NG)}, {"S_j", Phone(ns, Ph::SH)}, {"Z_j", Phone(ns, Ph::ZH)},
    {"b_<", Phone(s, Ph::B)}, {"b_h", Phone(s, Ph::B)}, {"b_j", Phone(ns, Ph::B)}, {"c_h", Phone(s, Ph::JH)},
    {"d_<", Phone(s, Ph::D)}, {"d_\?", Phone(s, Ph::D)}, {"d_h", Phone(s, Ph::D)}, {"d_j", Phone(ns, Ph::D)},
    {"ddZ", Conv(ns)}, {"dd`", Conv(s)}, {"ddz", Conv(ns)}, {"dz\\", Phone(s, Ph::JH)}, {"dz`", Phone(s, Ph::JH)},
    {"f_j", Phone(ns, Ph::F)}, {"g_h", Phone(s, Ph::G)}, {"g_j", Phone(ns, Ph::G)}, {"h_j", Phone(s, Ph::H)},
    {"k_>", Phone(s, Ph::K)}, {"k_h", Phone(s, Ph::K)}, {"k_j", Phone(ns, Ph::K)}, {"l:=", Conv(ns)},
    {"l_j", Phone(ns, Ph::L)}, {"l`=", Conv(s)}, {"m_j", Phone(ns, Ph::M)}, {"n_j", Conv(ns)},
    {"n`=", Conv(s)}, {"p_>", Phone(s, Ph::P)}, {"p_h", Phone(s, Ph::P)}, {"p_j", Phone(ns, Ph::P)},
    {"r:=", Conv(ns)}, {"r\\`", None()}, {"r_j", Phone(ns, Ph::R)}, {"r_r", Phone(s, Ph::R)}, {"rl=", Conv(n)},
    {"rn=", Conv(n)}, {"s_\?", Phone(ns, Ph::S)}, {"s_j", Conv(ns)}, {"t_>", Phone(s, Ph::T)},
    {"t_\?", Phone(ns, Ph::S)}, {"t_h", Phone(s, Ph::T)}, {"t_j", Phone(ns, Ph::T)}, {"t_v", None()},
    {"ts\\", Phone(ns, Ph::CH)}, {"ts`", Phone(s, Ph::CH)}, {"ttS", Conv(ns)}, {"tt`", Conv(s)}, {"tts", Conv(ns)},
    {"v_j", Phone(ns, Ph::V)}, {"x_j", Phone(ns, Ph::X)}, {"z_j", Phone(ns, Ph::Z)},
};

// 25 rows, grouped by mask (walked).
constexpr SampaRow kVowels3[] = {
    {"3_^", Phone(S, Ph::ER0)}, {"u_^", Phone(n, Ph::YH0)}, {"9~:", Conv(ns)}, {"M:a", Conv(ns)}, {"a~:", Conv(ns)},
    {"e~:", Conv(ns)}, {"i:a", Conv(ns)}, {"o~:", Conv(ns)}, {"u:a", Conv(ns)}, {"2:\?", Phone(s, Ph::YH0)},
    {"6_^", Phone(s, Ph::R)}, {"9:\?", Phone(s, Ph::AX0)}, {"A:\?", Phone(s, Ph::AA0)}, {"E:\?", Phone(s, Ph::EH0)},
    {"O:\?", Phone(s, Ph::OOH0)}, {"Q:\?", Phone(s, Ph::OOH0)}, {"a_'", Phone(s, Ph::A0)},
    {"e:\?", Phone(s, Ph::EE0)}, {"e_^", Phone(s, Ph::EH0)}, {"i:\?", Phone(s, Ph::II0)},
    {"o:\?", Phone(s, Ph::OO0)}, {"o_^", Phone(s, Ph::OH0)}, {"u:\?", Phone(s, Ph::YH0)},
    {"y:\?", Phone(s, Ph::II0)}, {"{:\?", Phone(s, Ph::EH0)},
};

// 87 rows, sorted byte by byte (searched by halving).
constexpr SampaRow kConsonants2[] = {
    {"55", Conv(s)}, {"=l", Conv(n)}, {"=m", Conv(n)}, {"=n", Phone(n, Ph::EN)}, {"\?\?", Conv(s)},
    {"\?\\", Conv(ns)}, {"D=", Conv(s)}, {"D\?", Phone(s, Ph::DH)}, {"DD", Conv(s)}, {"GG", Conv(s)},
    {"JJ", Conv(ns)}, {"J\\", Phone(ns, Ph::J)}, {"LL", Conv(ns)}, {"N=", Conv(ns)}, {"N\?", Phone(s, Ph::NG)},
    {"NN", Conv(ns)}, {"PP", Conv(ns)}, {"P\\", Conv(n)}, {"Q\\", Conv(n)}, {"R\\", Phone(ns, Ph::R)},
    {"SS", Conv(ns)}, {"TT", Conv(s)}, {"X\\", Phone(ns, Ph::X)}, {"ZZ", Conv(ns)}, {"bb", Conv(ns)},
    {"cc", Conv(ns)}, {"ch", Phone(n, Ph::JH)}, {"dZ", Phone(SNns, Ph::JH)}, {"d`", Phone(s, Ph::D)},
    {"dd", Conv(ns)}, {"dz", Conv(ns)}, {"ff", Conv(ns)}, {"gg", Conv(ns)}, {"h\\", Phone(ns, Ph::H)},
    {"hh", Conv(s)}, {"j=", Conv(s)}, {"j\?", Phone(s, Ph::J)}, {"j\\", Phone(s, Ph::J)}, {"jj", Conv(ns)},
    {"j~", Conv(ns)}, {"kh", Phone(n, Ph::K)}, {"kk", Conv(ns)}, {"l=", Conv(s)}, {"l\?", Phone(s, Ph::L)},
    {"l`", Phone(s, Ph::L)}, {"ll", Conv(ns)}, {"m=", Conv(s)}, {"m\?", Phone(s, Ph::M)}, {"mm", Conv(ns)},
    {"n=", Phone(Ss, Ph::EN)}, {"n\?", Phone(s, Ph::N)}, {"n`", Phone(s, Ph::N)}, {"nj", Conv(n)},
    {"nn", Conv(ns)}, {"pf", Conv(ns)}, {"ph", Phone(n, Ph::P)}, {"pp", Conv(ns)}, {"qq", Conv(s)},
    {"r=", Conv(ns)}, {"r\\", Phone(s, Ph::R)}, {"r`", Phone(s, Ph::R)}, {"rd", Conv(n)}, {"rl", Conv(n)},
    {"rn", Conv(n)}, {"rr", Conv(ns)}, {"rs", Conv(n)}, {"rt", Conv(n)}, {"s\\", Phone(ns, Ph::SH)},
    {"s`", Phone(s, Ph::S)}, {"ss", Conv(ns)}, {"tS", Phone(SNns, Ph::CH)}, {"t`", Phone(s, Ph::T)},
    {"th", Phone(n, Ph::T)}, {"tj", Phone(n, Ph::T)}, {"ts", Conv(ns)}, {"tt", Conv(ns)}, {"v\\", Phone(n, Ph::V)},
    {"vv", Conv(ns)}, {"w=", Conv(s)}, {"w\?", Phone(s, Ph::W)}, {"ww", Conv(s)}, {"w~", Conv(s)},
    {"x\\", Phone(s, Ph::X)}, {"xx", Conv(s)}, {"z\\", Phone(s, Ph::Z)}, {"z`", Phone(s, Ph::ZH)}, {"zz", Conv(s)},
};

// 94 rows, sorted byte by byte (searched by halving).
constexpr SampaRow kVowels2[] = {
    {"$=", Phone(n, Ph::ER0)}, {"1@", Conv(s)}, {"2:", Phone(ns, Ph::YH0)}, {"2Y", Conv(s)}, {"2i", Conv(ns)},
    {"2y", Conv(ns)}, {"3:", Phone(Sns, Ph::ER0)}, {"3`", Phone(s, Ph::ER0)}, {"6\?", Phone(s, Ph::R)},
    {"6}", Conv(s)}, {"6~", Conv(ns)}, {"7:", Phone(ns, Ph::AX0)}, {"9:", Phone(ns, Ph::YH0)}, {"9y", Conv(ns)},
    {"9~", Conv(ns)}, {"@:", Phone(ns, Ph::AX0)}, {"@U", Conv(Nns)}, {"@\\", Phone(s, Ph::AX0)},
    {"@`", Phone(s, Ph::AX0)}, {"@r", Conv(n)}, {"@~", Conv(s)}, {"A:", Phone(Sns, Ph::AA0)},
    {"AI", Phone(s, Ph::AI0)}, {"Ai", Phone(ns, Ph::AI0)}, {"Au", Phone(ns, Ph::AU0)}, {"A}", Conv(n)},
    {"A~", Conv(s)}, {"E:", Phone(ns, Ph::EH0)}, {"E@", Conv(s)}, {"EU", Conv(Ss)},
    {"Ei", Conv(ns)}, {"Eu", Conv(s)}, {"E~", Conv(ns)}, {"I:", Phone(ns, Ph::II0)},
    {"I@", Conv(Nns)}, {"IU", Conv(s)}, {"I~", Conv(s)}, {"M:", Phone(ns, Ph::YH0)}, {"Ma", Conv(ns)},
    {"O:", Phone(Sns, Ph::OOH0)}, {"OI", Phone(SNns, Ph::OY0)}, {"OY", Phone(ns, Ph::OY0)},
    {"Oi", Phone(ns, Ph::OY0)}, {"Ou", Phone(ns, Ph::OO0)}, {"O~", Conv(ns)}, {"Q:", Phone(ns, Ph::OOH0)},
    {"U@", Conv(Nns)}, {"Ui", Conv(s)}, {"U~", Conv(s)}, {"Y~", Conv(ns)}, {"a:", Phone(ns, Ph::AA0)},
    {"aI", Phone(SNns, Ph::AI0)}, {"aU", Phone(SNns, Ph::AU0)}, {"ai", Phone(ns, Ph::AI0)},
    {"au", Phone(ns, Ph::AU0)}, {"a~", Conv(ns)}, {"e:", Phone(ns, Ph::EE0)}, {"e@", Conv(Nns)},
    {"eI", Phone(SNns, Ph::EE0)}, {"eU", Conv(ns)}, {"e^", None()}, {"ei", Conv(ns)},
    {"eu", Conv(ns)}, {"e~", Conv(ns)}, {"i:", Phone(Sns, Ph::II0)}, {"i@", Conv(ns)}, {"iE", Conv(ns)},
    {"ia", Conv(ns)}, {"ie", Conv(ns)}, {"iu", Conv(ns)}, {"iy", Conv(ns)}, {"i~", Conv(ns)},
    {"o:", Phone(ns, Ph::OO0)}, {"oU", Phone(Sns, Ph::OO0)}, {"o^", None()}, {"oi", Phone(ns, Ph::OY0)},
    {"ou", Phone(ns, Ph::OO0)}, {"o~", Conv(ns)}, {"u:", Phone(Sns, Ph::YH0)}, {"u@", Conv(s)}, {"uO", Conv(ns)},
    {"ua", Conv(ns)}, {"ui", Conv(ns)}, {"uo", Conv(ns)}, {"u~", Conv(ns)}, {"y2", Conv(ns)},
    {"y:", Phone(ns, Ph::II0)}, {"yi", Conv(ns)}, {"{:", Phone(ns, Ph::EH0)}, {"{I", Conv(s)}, {"{i", Conv(ns)},
    {"{y", Conv(ns)}, {"{}", Conv(s)}, {"}:", Phone(ns, Ph::YH0)},
};

// 40 rows, grouped by mask (walked).
constexpr SampaRow kConsonants1[] = {
    {"G", Phone(Nns, Ph::G)}, {"x", Phone(Nns, Ph::X)}, {"D", Phone(SNns, Ph::DH)}, {"N", Phone(SNns, Ph::NG)},
    {"S", Phone(SNns, Ph::SH)}, {"T", Phone(SNns, Ph::TH)}, {"Z", Phone(SNns, Ph::ZH)}, {"b", Phone(SNns, Ph::B)},
    {"d", Phone(SNns, Ph::D)}, {"f", Phone(SNns, Ph::F)}, {"g", Phone(SNns, Ph::G)}, {"h", Phone(SNns, Ph::H)},
    {"j", Phone(SNns, Ph::J)}, {"k", Phone(SNns, Ph::K)}, {"l", Phone(SNns, Ph::L)}, {"m", Phone(SNns, Ph::M)},
    {"n", Phone(SNns, Ph::N)}, {"p", Phone(SNns, Ph::P)}, {"r", Phone(SNns, Ph::R)}, {"s", Phone(SNns, Ph::S)},
    {"t", Phone(SNns, Ph::T)}, {"v", Phone(SNns, Ph::V)}, {"w", Phone(SNns, Ph::W)}, {"z", Phone(SNns, Ph::Z)},
    {"W", Conv(n)}, {"\?", Conv(ns)}, {"B", Phone(ns, Ph::V)}, {"F", Phone(ns, Ph::M)},
    {"H", Phone(ns, Ph::W)}, {"J", Conv(ns)}, {"K", Phone(ns, Ph::SH)}, {"L", Conv(ns)}, {"R", Phone(ns, Ph::R)},
    {"X", Phone(ns, Ph::X)}, {"c", Phone(ns, Ph::JH)}, {"q", Phone(ns, Ph::K)}, {"4", Phone(s, Ph::R)},
    {"5", Phone(s, Ph::L)}, {"C", Conv(s)}, {"P", Phone(s, Ph::V)},
};

// 26 rows, grouped by mask (walked).
constexpr SampaRow kVowels1[] = {
    {"e", Phone(Nns, Ph::EH0)}, {"{", Phone(Nns, Ph::EH0)}, {"@", Phone(SNns, Ph::AX0)},
    {"E", Phone(SNns, Ph::EH0)}, {"I", Conv(SNns)}, {"Q", Phone(SNns, Ph::OH0)},
    {"U", Phone(SNns, Ph::YH0)}, {"V", Phone(SNns, Ph::AH0)}, {"a", Phone(SNns, Ph::A0)}, {"$", Phone(n, Ph::IH0)},
    {"1", Phone(ns, Ph::IH0)}, {"2", Phone(ns, Ph::AX0)}, {"3", Phone(ns, Ph::ER0)}, {"6", Phone(ns, Ph::A0)},
    {"7", Phone(ns, Ph::AX0)}, {"8", Phone(ns, Ph::YH0)}, {"9", Phone(ns, Ph::AX0)}, {"A", Conv(ns)},
    {"M", Phone(ns, Ph::YH0)}, {"O", Conv(ns)}, {"Y", Phone(ns, Ph::IH0)}, {"i", Conv(ns)},
    {"o", Phone(ns, Ph::EH0)}, {"u", Conv(ns)}, {"y", Phone(ns, Ph::IH0)}, {"}", Phone(ns, Ph::YH0)},
};

// 207 rows, sorted byte by byte (searched by halving).
constexpr SapiRow kSapiPhones[] = {
    {"+"}, {"."}, {"A", Phone(Ph::A0)}, {"AA", Placeholder(kPlaceholderAA)}, {"AE"}, {"AEX"},
    {"AH", Phone(Ph::AH0)}, {"AI", Phone(Ph::AI0)}, {"AN"}, {"AO", Placeholder(kPlaceholderAO)}, {"AOE"}, {"AOX"},
    {"AU", Phone(Ph::AU0)}, {"AX", Phone(Ph::AX0)}, {"AXR"}, {"B", Phone(Ph::B)}, {"BB"}, {"BH"}, {"BIM"}, {"C"},
    {"CC"}, {"CC2"}, {"CCK"}, {"CH", Phone(Ph::CH)}, {"CH2", Phone(Ph::CH)}, {"CJ"}, {"CT"}, {"D", Phone(Ph::D)},
    {"DH", Phone(Ph::DH)}, {"DIM"}, {"DR"}, {"DX"}, {"DXR"}, {"DZ"}, {"DZ2"}, {"E", Placeholder(kPlaceholderE)}, {"EH", Phone(Ph::EH0)},
    {"EHX"}, {"EI", Phone(Ph::EE0)}, {"EN"}, {"ER", Phone(Ph::ER0)}, {"ERR"}, {"ESH"}, {"ET"}, {"EU"},
    {"EX"}, {"EZH"}, {"F", Phone(Ph::F)}, {"G", Phone(Ph::G)}, {"G2"}, {"GA"}, {"GH"}, {"GIM"}, {"GL"}, {"GT"},
    {"H", Phone(Ph::H)}, {"HG"}, {"HH"}, {"HZ"}, {"I", Placeholder(kPlaceholderI)}, {"IH", Phone(Ph::IH0)}, {"IX"},
    {"IYX"}, {"J", Phone(Ph::J)}, {"JC"}, {"JC2"}, {"JD"}, {"JH", Phone(Ph::JH)}, {"JH2", Phone(Ph::JH)}, {"JIM"},
    {"JJ"}, {"K", Phone(Ph::K)}, {"L", Phone(Ph::L)}, {"LCK"}, {"LCK2"}, {"LG"}, {"LH"}, {"LJ"}, {"LR"}, {"LSH"},
    {"LT"}, {"M", Phone(Ph::M)}, {"MF"}, {"N", Phone(Ph::N)}, {"NCK"}, {"NCK2"}, {"NCK3"}, {"NG", Phone(Ph::NG)},
    {"NJ"}, {"NR"}, {"O", Placeholder(kPlaceholderO)}, {"OE"}, {"OEN"}, {"OI", Phone(Ph::OY0)}, {"ON"}, {"OU"},
    {"OWX"}, {"OX"}, {"P", Phone(Ph::P)}, {"PCK"}, {"PF"}, {"PH"}, {"Q", Phone(Ph::OH0)}, {"QD"}, {"QH"}, {"QIM"},
    {"QN"}, {"QOM"}, {"QQ"}, {"QT"}, {"R"}, {"RA"}, {"RH"}, {"RR", Phone(Ph::R)}, {"S", Phone(Ph::S)},
    {"S1", Modifier(SapiMod::S1)}, {"S2", Modifier(SapiMod::S2)}, {"SC"}, {"SH", Phone(Ph::SH)}, {"SHC"}, {"SHX"},
    {"SR"}, {"T", Phone(Ph::T)}, {"T+"}, {"T-"}, {"T1"}, {"T2"}, {"T3"}, {"T4"}, {"T5"}, {"T="}, {"TCK"}, {"TCK2"},
    {"TH", Phone(Ph::TH)}, {"TR"}, {"TS"}, {"TS2"}, {"TSR"}, {"U", Phone(Ph::YH0)},
    {"UH", Phone(Ph::YH0)}, {"UR"}, {"UU"}, {"UWX"}, {"UYX"}, {"V", Phone(Ph::V)}, {"VA"},
    {"W", Phone(Ph::W)}, {"WH"}, {"WJ"}, {"X", Phone(Ph::X)}, {"Y"}, {"YH", Phone(Ph::YH0)}, {"YX", Modifier(SapiMod::YX)}, {"Z", Phone(Ph::Z)}, {"ZC"},
    {"ZH", Phone(Ph::ZH)}, {"ZHJ"}, {"ZR"}, {"_!"}, {"_&"}, {"_,"}, {"_."}, {"_\?"}, {"_^"}, {"_s"}, {"_|"},
    {"_||"}, {"adv"}, {"api"}, {"asp"}, {"atr"}, {"bva"}, {"bvd"}, {"cen"}, {"cvd"}, {"den"}, {"ejc"}, {"hlg"},
    {"lab"}, {"lam"}, {"lar"}, {"lla"}, {"lng", Modifier(SapiMod::lng)}, {"low"}, {"lrd"}, {"mcn"}, {"mrd"},
    {"nar"}, {"nas"}, {"nsr"}, {"nsy", Modifier(SapiMod::nsy)}, {"pal"}, {"phr"}, {"rai"}, {"ret"}, {"rho"},
    {"rhz"}, {"rte"}, {"rtr"}, {"syl", Modifier(SapiMod::syl)}, {"vcd"}, {"vel"}, {"vls"}, {"vph"}, {"vsl"},
    {"xsh"}, {"xst"},
};
// ---- SAMPA tables in search order ------------------------------------------------
struct SampaTableRef {
  const SampaRow* rows;
  int32_t count;
};
// The position in this list is the table number callers pass, and it also indexes
// kSampaTableSymbolLength, so moving or adding a table means changing both. The list goes from
// seven characters down to one, with consonants before vowels at equal length; a walk from the
// front meets "tS_h" before "tS" and "tS" before "t".
constexpr SampaTableRef kSampaTables[kSampaTableCount] = {
    {kConsonants7, static_cast<int32_t>(std::size(kConsonants7))},
    {kConsonants5, static_cast<int32_t>(std::size(kConsonants5))},
    {kConsonants4, static_cast<int32_t>(std::size(kConsonants4))},
    {kVowels4, static_cast<int32_t>(std::size(kVowels4))},
    {kConsonants3, static_cast<int32_t>(std::size(kConsonants3))},
    {kVowels3, static_cast<int32_t>(std::size(kVowels3))},
    {kConsonants2, static_cast<int32_t>(std::size(kConsonants2))},
    {kVowels2, static_cast<int32_t>(std::size(kVowels2))},
    {kConsonants1, static_cast<int32_t>(std::size(kConsonants1))},
    {kVowels1, static_cast<int32_t>(std::size(kVowels1))},
};

// Tables of this many rows are searched by halving, shorter ones walked.
constexpr int32_t kHalvingFrom = 50;

// The first n bytes of a row's symbol against the text, bytes unsigned.
int CompareSymbol(const char* symbol, const char* text, int32_t length) {
  // Bytes are compared as unsigned values, the order in which the larger tables are sorted. For
  // the row "tS" and the text "ts" the first bytes agree and the second give 83 - 115 = -32, so
  // the search moves to later rows.
  for (int32_t i = 0; i < length; ++i) {
    const int a = static_cast<unsigned char>(symbol[i]);
    const int b = static_cast<unsigned char>(text[i]);
    if (a != b) return a - b;
    if (a == 0) return 0;
  }
  return 0;
}

// Matches the start of the text, which may go on after the symbol: with length 2, "tSa" finds the
// row "tS". The result is a row number, or -1.
int32_t FindSampaRow(const SampaTableRef& table, const char* text, int32_t length) {
  // The row count alone picks the method. kConsonants4 has 47 rows grouped by mask; three more
  // would bring it to 50 and switch it to halving, which fails unless the rows are sorted by byte
  // first.
  if (table.count < kHalvingFrom) {
    for (int32_t i = 0; i < table.count; ++i) {
      if (CompareSymbol(table.rows[i].symbol, text, length) == 0) return i;
    }
    return -1;
  }
  int32_t low = 0;
  int32_t high = table.count - 1;
  // In kConsonants3, with 54 rows, the text "k_h" is compared with rows 26 ("l`="), 12 ("ddZ"), 19
  // ("g_j") and then 22, where it is found. When low passes high the symbol is absent.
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

// ---- x-ntsampa rewrites by language -------------------------------------------------
struct RewriteRow {
  // The symbol is matched with its case, because "t_S" and "t_s" lead to different replacements
  // for the same language; the language is matched without case.
  const char* symbol;
  const char* replacement;
  const char* language;
};
constexpr RewriteRow kNtSampaRewrites[] = {
    {"a_u", "aU", "ces"},  {"b'", "b_j", "pol"},  {"d'", "d_j", "pol"},  {"d_Z'", "dZ", "ces"},
    {"d_z'", "dz", "ces"}, {"dz'", "dz\\", "pol"}, {"e:u", "eU", "swe"}, {"e_u", "EU", "ces"},
    {"f'", "f_j", "pol"},  {"g'", "g_j", "pol"},  {"iE", "ie", "slk"},   {"k'", "k_j", "pol"},
    {"l'", "l_j", "pol"},  {"m'", "m_j", "pol"},  {"n'", "J", "pol"},    {"o_u", "oU", "ces"},
    {"p'", "p_j", "pol"},  {"r'", "r_j", "pol"},  {"s'", "s\\", "pol"},  {"ss'", "ss", "pol"},
    {"t'", "t_j", "pol"},  {"t_S", "tS", "ces"},  {"t_s", "ts", "ces"},  {"ts'", "ts\\", "pol"},
    {"v'", "v_j", "pol"},  {"x'", "x_j", "pol"},  {"z'", "z\\", "pol"},  {"zz'", "zz", "pol"},
};
static_assert(std::size(kNtSampaRewrites) == 28);

// ---- Multi-code rules ---------------------------------------------------------------
// A symbol's phones (Ph::None ends them) and which of them takes the stress
// (-1: none). `forms` says which converter knows the symbol.
constexpr uint8_t kPlain = 1;  // PhonemeSymbols_ToCode
constexpr uint8_t kLang = 2;   // PhonemeSymbols_ToCodeLang
constexpr uint8_t kBoth = kPlain | kLang;
// WriteRule compares this with a count that starts at 0, so -1 matches no phone.
constexpr int8_t kNoStress = -1;

struct CodeRule {
  const char* symbol;
  // Two phones are the limit of a rule. A single one leaves the second at Ph::None, which
  // WriteRule reads as the end; with two, the array's size ends the loop.
  std::array<Ph, 2> phones;
  int8_t stressAt;
  uint8_t forms;
};
// A vowel symbol: the first phone takes the stress.
constexpr CodeRule V(const char* symbol, std::initializer_list<Ph> phones, uint8_t forms = kBoth) {
  // The empty braces set both phones to Ph::None before the list is copied in. A list of three
  // would index past the array, which the compiler rejects while it evaluates the constexpr
  // tables.
  CodeRule rule{symbol, {}, 0, forms};
  size_t i = 0;
  for (Ph p : phones) rule.phones[i++] = p;
  return rule;
}
// A consonant symbol: no phone takes the stress.
constexpr CodeRule C(const char* symbol, std::initializer_list<Ph> phones, uint8_t forms = kBoth) {
  CodeRule rule = V(symbol, phones, forms);
  rule.stressAt = kNoStress;
  return rule;
}
// The second phone takes the stress.
constexpr CodeRule V2(const char* symbol, std::initializer_list<Ph> phones, uint8_t forms = kBoth) {
  // Serves a symbol that begins with a glide: "yi" at level 1 becomes a plain J followed by IH0
  // with stress 1.
  CodeRule rule = V(symbol, phones, forms);
  rule.stressAt = 1;
  return rule;
}

// FindRule walks these rows from the top and compares whole strings, so a symbol must have the
// same bytes as in its table. The spellings "dd_?" here and "dd_\?" there are the same string. A
// new convert row in the tables needs a rule here or among the language forms.
constexpr CodeRule kRules[] = {
    // Single symbols (their language forms are read before the table).
    V("A", {Ph::A0}), C("C", {Ph::CH}), V("I", {Ph::IH0}), V("O", {Ph::OH0}), C("W", {Ph::W}),
    V("i", {Ph::IH0}), V("u", {Ph::YH0}),
    // Doubled consonants.
    C("bb", {Ph::B, Ph::B}), C("dd", {Ph::D, Ph::D}), C("ff", {Ph::F, Ph::F}), C("gg", {Ph::G, Ph::G}),
    C("GG", {Ph::G, Ph::G}), C("hh", {Ph::H, Ph::H}), C("kk", {Ph::K, Ph::K}), C("qq", {Ph::K, Ph::K}),
    C("ll", {Ph::L, Ph::L}), C("LL", {Ph::L, Ph::L}), C("mm", {Ph::M, Ph::M}), C("nn", {Ph::N, Ph::N}),
    C("NN", {Ph::NG, Ph::NG}), C("pp", {Ph::P, Ph::P}), C("PP", {Ph::V, Ph::V}), C("vv", {Ph::V, Ph::V}),
    C("ss", {Ph::S, Ph::S}), C("SS", {Ph::SH, Ph::SH}), C("tt", {Ph::T, Ph::T}), C("TT", {Ph::TH, Ph::TH}),
    C("DD", {Ph::DH, Ph::DH}), C("ZZ", {Ph::ZH, Ph::ZH}), C("zz", {Ph::Z, Ph::Z}), C("xx", {Ph::X, Ph::X}),
    C("ww", {Ph::W, Ph::W}), C("cc", {Ph::JH, Ph::JH}), C("JJ", {Ph::J, Ph::J}), C("55", {Ph::L, Ph::L}),
    C("jj", {Ph::J}),
    // Syllabic consonants: the build has a syllabic n of its own.
    C("m=", {Ph::AX0, Ph::M}), C("=m", {Ph::AX0, Ph::M}), C("n=", {Ph::EN}), C("N=", {Ph::AX0, Ph::NG}),
    C("D=", {Ph::AX0, Ph::DH}), C("j=", {Ph::AX0, Ph::J}), C("w=", {Ph::AX0, Ph::W}), C("r=", {Ph::AX0, Ph::R}),
    // Nasal vowels.
    V("A~", {Ph::A0, Ph::NG}), V("E~", {Ph::EH0, Ph::NG}), V("I~", {Ph::IH0, Ph::NG}), V("O~", {Ph::OH0, Ph::NG}),
    V("U~", {Ph::YH0, Ph::NG}), V("Y~", {Ph::YH0, Ph::NG}), V("9~", {Ph::AX0, Ph::NG}), V("e~", {Ph::EH0, Ph::NG}),
    V("i~", {Ph::IH0, Ph::NG}), V("o~", {Ph::OH0, Ph::NG}), V("u~", {Ph::YH0, Ph::NG}), C("j~", {Ph::J, Ph::NG}),
    C("w~", {Ph::W, Ph::NG}),
    // Diphthongs and vowel pairs.
    V("2Y", {Ph::AX0, Ph::IH0}), V("2y", {Ph::AX0, Ph::IH0}), V("2i", {Ph::AX0, Ph::IH0}),
    V("9y", {Ph::AX0, Ph::IH0}), V("@U", {Ph::AX0, Ph::YH0}),
    V("E@", {Ph::EH0, Ph::AX0}), V("EU", {Ph::EH0, Ph::YH0}), V("Ei", {Ph::EH0, Ph::IH0}),
    V("Eu", {Ph::EH0, Ph::YH0}, kPlain), V("I@", {Ph::IH0, Ph::AX0}), V("IU", {Ph::IH0, Ph::YH0}, kPlain),
    V("Ma", {Ph::YH0, Ph::A0}), V("OU", {Ph::OH0, Ph::YH0}), V("U@", {Ph::YH0, Ph::AX0}),
    V("Ui", {Ph::YH0, Ph::IH0}, kPlain), V("e@", {Ph::EH0, Ph::AX0}, kPlain), V("eI", {Ph::EH0, Ph::IH0}),
    V("eU", {Ph::EH0, Ph::YH0}), V("ei", {Ph::EH0, Ph::IH0}), V("eu", {Ph::EH0, Ph::YH0}),
    V("i@", {Ph::IH0, Ph::AX0}), V("iE", {Ph::IH0, Ph::EH0}), V("ia", {Ph::IH0, Ph::A0}),
    V("ie", {Ph::IH0, Ph::EH0}), V("iu", {Ph::IH0, Ph::YH0}), V("iy", {Ph::IH0, Ph::J}),
    V("oU", {Ph::OH0, Ph::YH0}), V("oi", {Ph::OH0, Ph::IH0}), V("ou", {Ph::OH0, Ph::YH0}),
    V("u@", {Ph::YH0, Ph::AX0}, kPlain), V("uO", {Ph::YH0, Ph::OH0}), V("ua", {Ph::YH0, Ph::A0}),
    V("ui", {Ph::YH0, Ph::IH0}), V("uo", {Ph::YH0, Ph::OH0}), V("{I", {Ph::EH0, Ph::IH0}),
    V("{i", {Ph::EH0, Ph::IH0}), V("{y", {Ph::EH0, Ph::IH0}), V("{}", {Ph::EH0, Ph::YH0}),
    // The language form reads its "y" pairs only after a second "y", which
    // neither symbol has.
    V("y2", {Ph::IH0, Ph::AX0}, kPlain), V2("yi", {Ph::J, Ph::IH0}, kPlain), V("1@", {Ph::IH0, Ph::AX0}, kLang),
    // r clusters (their language forms are read before the table).
    C("rd", {Ph::R, Ph::D}), C("rl", {Ph::R, Ph::L}), C("rn", {Ph::R, Ph::N}), C("rt", {Ph::R, Ph::T}),
    C("rr", {Ph::R, Ph::R}), C("rs", {Ph::R, Ph::S}),
    // Three characters.
    V("9~:", {Ph::AX0, Ph::NG}), V("M:a", {Ph::YH0, Ph::A0}), V("u:a", {Ph::YH0, Ph::A0}),
    V("i:a", {Ph::II0, Ph::A0}), V("o~=", {Ph::OO0, Ph::NG}), C("ddZ", {Ph::JH, Ph::JH}),
    C("ddz", {Ph::JH, Ph::JH}), C("dd`", {Ph::D, Ph::D}), C("ttS", {Ph::CH, Ph::CH}), C("tts", {Ph::CH, Ph::CH}),
    C("tt`", {Ph::T, Ph::T}), C("l:=", {Ph::AX0, Ph::L}), C("r:=", {Ph::AX0, Ph::R}), C("rl=", {Ph::AX0, Ph::L}),
    C("rn=", {Ph::AX0, Ph::N}), C("n_j", {Ph::N}), C("s_j", {Ph::S}),
    // Four characters: geminates with a palatal, aspiration or glottal mark.
    C("bb_j", {Ph::B, Ph::B}), C("ff_j", {Ph::F, Ph::F}), C("ll_j", {Ph::L, Ph::L}), C("mm_j", {Ph::M, Ph::M}),
    C("nn_j", {Ph::N, Ph::N}), C("rr_j", {Ph::R, Ph::R}), C("vv_j", {Ph::V, Ph::V}), C("xx_j", {Ph::X, Ph::X}),
    C("zz_j", {Ph::Z, Ph::Z}), C("SS_j", {Ph::SH, Ph::SH}), C("ZZ_j", {Ph::ZH, Ph::ZH}),
    C("dd_?", {Ph::D, Ph::D}), C("dd_h", {Ph::D, Ph::D}), C("dd_j", {Ph::D, Ph::D}), C("tt_?", {Ph::T, Ph::T}),
    C("tt_h", {Ph::T, Ph::T}), C("tt_j", {Ph::T, Ph::T}), C("gg_h", {Ph::G, Ph::G}), C("gg_j", {Ph::G, Ph::G}),
    C("kk_h", {Ph::K, Ph::K}), C("kk_j", {Ph::K, Ph::K}), C("pp_h", {Ph::P, Ph::P}), C("pp_j", {Ph::P, Ph::P}),
    C("ss_?", {Ph::S, Ph::S}), C("ss_j", {Ph::S, Ph::S}), C("DD_?", {Ph::DH, Ph::DH}),
    C("tts\\", {Ph::CH, Ph::CH}), C("J\\J\\", {Ph::J, Ph::J}), C("X\\X\\", {Ph::X, Ph::X}),
    // Five characters.
    C("ss_?\\", {Ph::S, Ph::S}), C("DD_?\\", {Ph::DH, Ph::DH}), C("dd_?\\", {Ph::D, Ph::D}),
    C("tt_?\\", {Ph::T, Ph::T}), C("ddZ_h", {Ph::D, Ph::DH}), C("dd`_h", {Ph::D, Ph::D}),
    C("tt`_h", {Ph::T, Ph::T}), C("ttS_h", {Ph::CH, Ph::CH}), C("ttS_j", {Ph::CH, Ph::CH}),
    C("tts_j", {Ph::CH, Ph::CH}),
};

bool LanguageIs(const char* language, const char* code) {
  return language != nullptr && *language != '\0' && Str_CaseCompare(language, code) == 0;
}

// The language forms of a few symbols: the rule to use in place of the
// table's, or nullptr when the language changes nothing.
const CodeRule* LanguageRule(const char* symbol, const char* language) {
  // These arrays are static because the function returns pointers into them, and WriteRule reads
  // the rule after the return.
  static constexpr CodeRule kBreton[] = {V("A", {Ph::AA0}), V("O", {Ph::OO0}), V("i", {Ph::II0})};
  static constexpr CodeRule kSwedish[] = {C("C", {Ph::S}),  C("rd", {Ph::D}), C("rl", {Ph::L}),
                                          C("rn", {Ph::N}), C("rt", {Ph::T}), C("rs", {Ph::SH})};
  static constexpr CodeRule kNorwegian[] = {C("rd", {Ph::D}), C("rl", {Ph::L}), C("rn", {Ph::N}),
                                            C("rt", {Ph::T})};
  static constexpr CodeRule kPortuguese[] = {C("W", {Ph::L})};
  static constexpr CodeRule kSpanish[] = {C("rr", {Ph::R})};
  static constexpr CodeRule kPolish[] = {C("n_j", {Ph::J}), C("s_j", {Ph::SH})};
  struct LanguageRules {
    const char* language;
    const CodeRule* rules;
    size_t count;
  };
  static constexpr LanguageRules kLanguages[] = {
      {"bre", kBreton, std::size(kBreton)},       {"swe", kSwedish, std::size(kSwedish)},
      {"nor", kNorwegian, std::size(kNorwegian)}, {"por", kPortuguese, std::size(kPortuguese)},
      {"spa", kSpanish, std::size(kSpanish)},     {"esp", kSpanish, std::size(kSpanish)},
      {"pol", kPolish, std::size(kPolish)},
  };
  for (const LanguageRules& l : kLanguages) {
    // For "rd", Swedish gives the single phone D, while a language not listed ends with nullptr
    // and kRules gives R and D. "rs" in Norwegian has no row either, so it also takes the general
    // R and S.
    if (!LanguageIs(language, l.language)) continue;
    for (size_t i = 0; i < l.count; ++i) {
      if (std::strcmp(l.rules[i].symbol, symbol) == 0) return &l.rules[i];
    }
  }
  return nullptr;
}

const CodeRule* FindRule(const char* symbol, uint8_t form) {
  for (const CodeRule& rule : kRules) {
    // A rule that does not know the asking form counts as absent: "Eu" is marked kPlain, so it
    // gives EH0 and YH0 through PhonemeSymbols_ToCode and -1 through PhonemeSymbols_ToCodeLang.
    // "1@" is the reverse case.
    if ((rule.forms & form) != 0 && std::strcmp(rule.symbol, symbol) == 0) return &rule;
  }
  return nullptr;
}

// Writes a rule's codes at out + position; the codes written, or -1 when
// they would pass `room` or the build lacks one of the phones. A vowel takes
// stress 1 or 2; any other level leaves it unstressed.
int32_t WriteRule(const CodeRule& rule, uint8_t* out, int32_t position, int32_t level, int32_t room) {
  // The codes are gathered here first and copied only when all phones are known and fit. A failed
  // call therefore leaves out as it was.
  std::array<uint8_t, 2> codes{};
  int32_t count = 0;
  for (Ph p : rule.phones) {
    if (p == Ph::None) break;
    uint8_t code = Code(p);
    if (code == 0) return -1;
    // The stress goes to one phone, chosen by its place. "I@" at level 2 gives IH0 with stress 2
    // and a plain AX0; a consonant rule has -1 here and ignores the level.
    if (count == rule.stressAt) code = PhonemeCode_AddStress(code, level);
    codes[static_cast<size_t>(count++)] = code;
  }
  // The room counts from position, not from the start of out. "bb" needs two codes, so with room
  // for one nothing is written, not even the first B. No terminator is added, and advancing
  // position is left to the caller.
  if (count > room) return -1;
  std::memcpy(out + position, codes.data(), static_cast<size_t>(count));
  return count;
}

// The language form's four-character geminates of b, f, v and Z: any mark
// after the '_'.
const CodeRule* AnyMarkGeminate(const char* symbol) {
  static constexpr CodeRule kGeminates[] = {C("bb", {Ph::B, Ph::B}), C("ff", {Ph::F, Ph::F}),
                                            C("vv", {Ph::V, Ph::V}), C("ZZ", {Ph::ZH, Ph::ZH})};
  // The length is tested first, so symbol[2] lies within the string. "bb_x" passes and gives B B,
  // though no table row or general rule names it; "bb_" and "bb_hh" do not pass.
  if (std::strlen(symbol) != 4 || symbol[2] != '_') return nullptr;
  for (const CodeRule& rule : kGeminates) {
    if (symbol[0] == rule.symbol[0] && symbol[1] == rule.symbol[1]) return &rule;
  }
  return nullptr;
}

// Answers with the number of codes written, 0 for a symbol that is silent, or -1 for one it cannot
// write. Callers must keep 0 and -1 apart: the first is a success that adds nothing.
int32_t ConvertSymbol(const char* symbol, uint8_t* out, int32_t level, int32_t position, const char* language,
                      int32_t room, uint8_t form) {
  if (symbol == nullptr || out == nullptr || position < 0 || room < 0) return -1;
  // A glottal stop writes nothing.
  if (std::strcmp(symbol, "?") == 0) return 0;
  // The doubled form is silent in the plain converter alone. In the language form no rule knows
  // it, and the answer is -1.
  if (form == kPlain && std::strcmp(symbol, "?\\?\\") == 0) return 0;
  // The language's own rule comes first, then the any-mark geminates, then the general list. Asked
  // the other way round, "rd" would find its general rule at once and Swedish could not change it.
  const CodeRule* rule = LanguageRule(symbol, language);
  if (rule == nullptr && form == kLang) rule = AnyMarkGeminate(symbol);
  if (rule == nullptr) rule = FindRule(symbol, form);
  return rule != nullptr ? WriteRule(*rule, out, position, level, room) : -1;
}

// The sum is worked out as int, so a high first code does not wrap round. A caller that passes a
// looked-up code must first rule out 0, or codes 0 to 2 would pass as a block.
bool InBlock(uint8_t code, uint8_t first) { return code >= first && code <= first + 2; }

// A placeholder completed as the vowel `base`: the placeholder's own stress
// variant, or the pending level on the plain one.
uint8_t Complete(uint8_t placeholder, uint8_t first, Ph base, int32_t level) {
  const uint8_t code = Code(base);
  if (code == 0) return 0;
  // A stress variant carries its own level, which beats the pending one: placeholder 111 in the
  // "E" block is 111 - 110 = 1, so EE0 gets stress 1 whatever level says. Only the plain 110 takes
  // the pending level.
  const int32_t offset = placeholder - first;
  return PhonemeCode_AddStress(code, offset == 0 ? level : offset);
}

// The r-coloured form a level-3 ipa mark makes of a vowel: the code three on
// when its name extends the vowel's (AX0 to AXR0); otherwise the vowel.
uint8_t RColoured(uint8_t code) {
  const int32_t next = code + 3;
  // The bound is tested before the cast and before PhoneTable[next] is read. A code too near the
  // end of the table, or one with no vowel three places on, is returned unchanged.
  if (next >= kPhoneTableSize || !PhonemeCode_IsVowel(static_cast<uint8_t>(next))) return code;
  const char* name = PhoneTable[code];
  const size_t stem = std::strlen(name);
  // Only a name ending in '0', the unstressed form, can change; a stressed vowel keeps its code.
  // For "AX0" the stem without the digit is "AX", and "AXR0" begins with it.
  if (stem < 2 || name[stem - 1] != '0') return code;
  return std::strncmp(PhoneTable[next], name, stem - 1) == 0 ? static_cast<uint8_t>(next) : code;
}

}  // namespace

// ---- Tables --------------------------------------------------------------------------
const PhonemeBuildParams& PhonemeSymbols_Params() { return kParams; }

int32_t PhonemeSymbols_SampaRows(int32_t table) {
  // An unknown table has 0 rows. PhonemeSymbols_SampaSymbol relies on this: with 0 rows every row
  // number fails its range test, so the table list is not indexed.
  return table >= 0 && table < kSampaTableCount ? kSampaTables[table].count : 0;
}

const char* PhonemeSymbols_SampaSymbol(int32_t table, int32_t row) {
  if (row < 0 || row >= PhonemeSymbols_SampaRows(table)) return nullptr;
  return kSampaTables[table].rows[row].symbol;
}

// True means that a row exists, not that it gives a phone. The caller must read record->kind,
// which can be none, and check the mask against its alphabet. On false the record is left as it
// was.
bool PhonemeSymbols_FindSampa(int32_t table, const char* text, PhonemeSymbolRecord* record) {
  if (text == nullptr || record == nullptr || table < 0 || table >= kSampaTableCount) return false;
  const int32_t row = FindSampaRow(kSampaTables[table], text, kSampaTableSymbolLength[table]);
  if (row < 0) return false;
  const SymbolRow& found = kSampaTables[table].rows[row].record;
  *record = {found.mask, found.kind, 0};
  if (found.kind == kSymbolKindPhone) {
    record->phone = Code(found.phone);
    // A phone this build lacks turns the row into one with nothing to write, so code 0 is not
    // handed out as a phone.
    if (record->phone == 0) record->kind = kSymbolKindNone;
  }
  return true;
}

const char* PhonemeSymbols_NtSampaRewrite(const char* text, const char* language, int32_t* symbolLength) {
  if (text == nullptr || language == nullptr || *language == '\0') return nullptr;
  for (const RewriteRow& row : kNtSampaRewrites) {
    const size_t length = std::strlen(row.symbol);
    // Only the start of the text has to match. For "t_Sa" with "ces" the answer is "tS" and the
    // length 3, which counts the bytes being replaced, not those of the replacement. No symbol in
    // the list begins another, so the order of the rows does not matter.
    if (std::strncmp(text, row.symbol, length) == 0 && Str_CaseCompare(language, row.language) == 0) {
      if (symbolLength) *symbolLength = static_cast<int32_t>(length);
      return row.replacement;
    }
  }
  return nullptr;
}

int32_t PhonemeSymbols_IpaRows() { return static_cast<int32_t>(std::size(kIpaSymbols)); }

int32_t PhonemeSymbols_IpaCodePoint(int32_t row) {
  return row >= 0 && row < PhonemeSymbols_IpaRows() ? kIpaSymbols[row].codePoint : -1;
}

int32_t Ipa_FindCodePoint(int32_t codePoint) {
  if (codePoint < 0) return -1;
  const IpaRow* end = std::end(kIpaSymbols);
  const IpaRow* at = std::lower_bound(std::begin(kIpaSymbols), end, codePoint,
                                      [](const IpaRow& row, int32_t cp) { return row.codePoint < cp; });
  // lower_bound stops at the first row that is not below the code point, which need not be equal:
  // 602 lands on the row for 603 and is refused. Past the last row it gives end, which must be
  // ruled out before the row is read.
  return at != end && at->codePoint == codePoint ? static_cast<int32_t>(at - std::begin(kIpaSymbols)) : -1;
}

bool PhonemeSymbols_FindIpa(int32_t codePoint, PhonemeSymbolRecord* record) {
  const int32_t row = Ipa_FindCodePoint(codePoint);
  if (row < 0 || record == nullptr) return false;
  *record = {0, kIpaSymbols[row].kind, 0};
  if (record->kind == kSymbolKindPhone) {
    record->phone = Code(kIpaSymbols[row].phone);
    if (record->phone == 0) record->kind = kSymbolKindNone;
  }
  return true;
}

int32_t PhonemeSymbols_SapiRows() { return static_cast<int32_t>(std::size(kSapiPhones)); }

const char* PhonemeSymbols_SapiName(int32_t row) {
  return row >= 0 && row < PhonemeSymbols_SapiRows() ? kSapiPhones[row].name : nullptr;
}

// Unlike the other two finders this one answers with the row number, because
// PhonemeSymbols_SapiModifier needs the row to know which modifier was meant. The record is
// optional. Names are compared with their case, and an empty name is refused.
int32_t PhonemeSymbols_FindSapi(const char* name, PhonemeSymbolRecord* record) {
  if (name == nullptr || *name == '\0') return -1;
  const SapiRow* end = std::end(kSapiPhones);
  // strcmp compares unsigned bytes, the order the table is stored in: capitals before '_' and '_'
  // before small letters, so "ZR" comes before "_!" and "_||" before "adv".
  auto before = [](const SapiRow& row, const char* key) { return std::strcmp(row.name, key) < 0; };
  const SapiRow* at = std::lower_bound(std::begin(kSapiPhones), end, name, before);
  if (at == end || std::strcmp(at->name, name) != 0) return -1;
  if (record) {
    const SapiEntry& e = at->entry;
    *record = {0, e.kind, e.placeholder};
    // A placeholder code goes out as it is: "AA" gives kind phone and phone 101, which is no entry
    // of the phone table and still has to be completed by a modifier. Looking it up through Code()
    // would give 0, since its Ph is None, and lose it.
    if (e.kind == kSymbolKindPhone && e.placeholder == 0) {
      record->phone = Code(e.phone);
      if (record->phone == 0) record->kind = kSymbolKindNone;
    }
  }
  return static_cast<int32_t>(at - std::begin(kSapiPhones));
}

// ---- Converters ------------------------------------------------------------------------
// The alphabet (mode) is not read: a convert symbol converts in every form.
int32_t PhonemeSymbols_ToCode(const char* symbol, uint8_t* out, int32_t, int32_t level, int32_t position,
                              const char* language, int32_t room) {
  return ConvertSymbol(symbol, out, level, position, language, room, kPlain);
}

int32_t PhonemeSymbols_ToCodeLang(const char* symbol, uint8_t* out, int32_t, int32_t level, int32_t position,
                                  const char* language, int32_t room) {
  // The language form also accepts any mark in geminates such as "bb_x" and reads "1@", but it
  // does not know the rules marked kPlain. A null language is allowed and only switches the
  // language rules off.
  return ConvertSymbol(symbol, out, level, position, language, room, kLang);
}

// No vowel is read outside the tables here.
int32_t PhonemeSymbols_VowelVariant(int32_t, const char*, int32_t, uint8_t*, int32_t, int32_t, uint8_t*, int32_t) {
  return -1;
}

int32_t PhonemeSymbols_SapiModifier(int32_t row, uint8_t* out, int32_t level, int32_t count, int32_t) {
  // A modifier works on the phone before it, so it needs at least one code in out; count is the
  // number already there, and the last one is at count - 1.
  if (out == nullptr || row < 0 || row >= PhonemeSymbols_SapiRows() || count <= 0) return -1;
  const uint8_t previous = out[count - 1];
  // The phone before becomes `code` in place.
  auto change = [&](uint8_t code) -> int32_t {
    // Code 0 means the build lacks the target phone. The phone before is then kept, and the caller
    // gets -1. Success is 0, not 1, because a code is replaced and none is added.
    if (code == 0) return -1;
    out[count - 1] = code;
    return 0;
  };
  switch (kSapiPhones[row].entry.modifier) {
    case SapiMod::lng: {
      // Adding a level of 3 would name another vowel.
      if (level < 0 || level > 2) return -1;
      struct Long {
        uint8_t placeholder;
        Ph phone;
      };
      constexpr Long kLong[] = {{kPlaceholderAA, Ph::AA0}, {kPlaceholderAO, Ph::OOH0}, {kPlaceholderE, Ph::EE0},
                                {kPlaceholderI, Ph::II0},  {kPlaceholderO, Ph::OO0}};
      for (const Long& l : kLong) {
        // When "lng" follows "E", out ends in 110, the third row's block matches, and the code is
        // replaced by EE0 with the pending level. A vowel that is already complete, such as AH0,
        // is in no block, and the answer is -1.
        if (InBlock(previous, l.placeholder)) return change(Complete(previous, l.placeholder, l.phone, level));
      }
      return -1;
    }
    case SapiMod::YX:
      if (level < 0 || level > 2 || !InBlock(previous, kPlaceholderAU)) return -1;
      return change(Complete(previous, kPlaceholderAU, Ph::AU0, level));
    case SapiMod::syl:
      // Without the first test, a build lacking N would treat a code of 0 as an n. Other
      // consonants are refused, as EN is the only syllabic phone named here.
      if (Code(Ph::N) == 0 || previous != Code(Ph::N)) return -1;
      return change(Code(Ph::EN));
    case SapiMod::nsy: {
      const uint8_t er = Code(Ph::ER0);
      if (er == 0 || !InBlock(previous, er)) return -1;
      // The distance from ER0 is the stress to carry over: the second variant, er + 2, becomes
      // AXR0 with stress 2. The pending level is not used here.
      return change(PhonemeCode_AddStress(Code(Ph::AXR0), previous - er));
    }
    default:
      // Rows of plain phones and of names without a phone end here, since their modifier is None.
      // So do S1 and S2, for which this function has no change to make.
      return -1;
  }
}

int32_t PhonemeSymbols_IpaVowelToCode(int32_t codePoint, uint8_t* out, int32_t level, int32_t position,
                                      int32_t* written, int32_t nextCodePoint, int32_t* index, int32_t room) {
  // Cleared before any test, so after a refusal or a mark the caller reads 0 and not a count from
  // an earlier call.
  if (written) *written = 0;
  if (out == nullptr || position < 0) return -1;
  Ph phone = Ph::None;
  bool usesNext = false;
  // `withNext` when the next code point is `next` (and used up), else `otherwise`.
  auto pick = [&](int32_t next, Ph withNext, Ph otherwise) {
    // Ph::None as `otherwise` marks a vowel that is incomplete alone. It leads to -1 below, so 'e'
    // without a length mark is refused, while 'a' without a following 618 is still A0.
    usesNext = nextCodePoint == next;
    phone = usesNext ? withNext : otherwise;
  };
  switch (codePoint) {
    case 'a': pick(kIpaSmallCapitalI, Ph::AI0, Ph::A0); break;
    case 'e': pick(kIpaLength, Ph::EE0, Ph::None); break;
    case 'i': pick(kIpaLength, Ph::II0, Ph::None); break;
    case 'n': pick(kIpaSyllabic, Ph::EN, Ph::N); break;
    case 'o': pick(kIpaLength, Ph::OO0, Ph::None); break;
    case 592: pick(kIpaBarredU, Ph::AU0, Ph::None); break;  // turned a
    case 593: pick(kIpaLength, Ph::AA0, Ph::None); break;   // open back a
    case 596:                                               // open o
      pick(kIpaLength, Ph::OOH0, Ph::None);
      // The second call must be guarded. pick sets both usesNext and phone afresh, so after a
      // length mark it would throw away OOH0 and leave None.
      if (!usesNext) pick(kIpaSmallCapitalI, Ph::OY0, Ph::None);
      break;
    case 604:  // reversed open e
      pick(kIpaRhoticHook, Ph::AXR0, Ph::None);
      if (!usesNext) pick(kIpaLength, Ph::ER0, Ph::None);
      break;
    default: {
      // A mark: the pending level goes onto the vowel before, if any.
      if (position > 0 && PhonemeCode_IsVowel(out[position - 1])) {
        uint8_t& previous = out[position - 1];
        // Level 3 is no stress here but a request for the r-coloured form, as from AX0 to AXR0.
        // Any other level goes to PhonemeCode_AddStress.
        previous = level == 3 ? RColoured(previous) : PhonemeCode_AddStress(previous, level);
      }
      return 0;
    }
  }
  const uint8_t code = Code(phone);
  if (phone == Ph::None || code == 0 || room < 1) return -1;
  // The phone is written without stress even when a level is pending; level is read only in the
  // mark branch above.
  out[position] = code;
  if (written) *written = 1;
  // Moved on only after the code is written, so a refused pair leaves the caller's place alone.
  // For 'a' followed by 618 the index goes up by one, which counts the second code point as used;
  // a plain 'a' leaves it unchanged.
  if (usesNext && index) ++*index;
  return 1;
}

// The parsers take any non-zero answer as on.
int32_t PhonemeSymbols_StressVariantsOn() { return -1; }
