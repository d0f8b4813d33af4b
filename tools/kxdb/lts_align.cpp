// Letter-to-sound tables of the Irish and Scottish builds and the letter-to-phone
// alignment: which classes each letter may take, EM estimates of how likely
// each is, and the best alignment of each pronunciation.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>

#include "kxdb/lts_lang_cfr.h"
#include "kxdb/lts_train.h"

namespace kxdb {
namespace {

// The Irish build's output classes, in the engine's order (tree leaves hold
// these indexes).
const char* const kIrishClassNames[] = {
    "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0", "AH1", "AH2", "AW1", "AX0", "AX1", "AX2", "AXR0", "AY0",
    "AY1", "AY2", "B", "CH", "D", "DH", "EH0", "EH1", "EH2", "EN0", "ER0", "ER1", "ER2", "EU0", "EU1", "EU2",
    "EY0", "EY1", "EY2", "F", "G", "HH", "IH0", "IH1", "IH2", "II0", "II1", "II2", "JH", "K", "L", "M",
    "N", "NG", "OH0", "OH1", "OH2", "OO0", "OO1", "OO2", "OW0", "OW1", "OW2", "OY0", "OY1", "OY2", "P", "R",
    "S", "SH", "T", "TH", "UH0", "UH1", "UH2", "UU0", "UU1", "UU2", "V", "W", "Y", "Z", "ZH", "^",
    "AX0_L", "AX0_M", "AX0_N", "AX0_R", "AX0_W", "AY0_AX0", "AY1_AX0", "AY2_AX0", "B_AX0", "D_AX0", "D_W", "D_Y",
    "F_AX0", "G_AX0", "G_W", "G_Y", "G_Z", "G_ZH", "HH_W", "IH0_Z", "K_AX0", "K_S", "K_SH", "K_W",
    "K_Y", "L_Y", "M_AX0", "M_Y", "N_Y", "P_AX0", "S_S", "T_AX0", "T_S", "UU0_W", "V_AX0", "V_Y",
    "W_AA0", "W_AA1", "W_AA2", "W_AH0", "W_AH1", "W_AH2", "W_AY1", "Y_AA0", "Y_AA2", "Y_AX0", "Y_AX1", "Y_AX2",
    "Y_EH0", "Y_EH1", "Y_EH2", "Y_II1", "Y_UH0", "Y_UH1", "Y_UH2", "Y_UU0", "Y_UU1", "Y_UU2", "ZH_AX0", "Z_AX0",
    "*",
};
static_assert(std::size(kIrishClassNames) == kLtsOutputClasses);

// The Scottish build's output classes: 0-77 its phones, "#" (code 253), two
// phones joined by '_', "*" (no phone; also at 134).
const char* const kScottishClassNames[] = {
    "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0", "AH1", "AH2", "AI0", "AI1", "AI2", "AU0", "AU1", "AU2",
    "AX0", "AX1", "AX2", "AXR0", "AXR1", "AXR2", "B", "CH", "D", "DH", "EE0", "EE1", "EE2", "EH0", "EH1", "EH2",
    "EN", "ER0", "ER1", "ER2", "F", "G", "H", "IH0", "IH1", "IH2", "II0", "II1", "II2", "J", "JH", "K",
    "L", "M", "N", "NG", "OH0", "OH1", "OH2", "OO0", "OO1", "OO2", "OOH0", "OOH1", "OOH2", "OY0", "OY1", "OY2",
    "P", "R", "S", "SH", "T", "TH", "V", "W", "X", "YH0", "YH1", "YH2", "Z", "ZH", "#", "*",
    "AI1_AX0", "AX0_L", "AXR0_R", "B_AX0", "B_J", "B_W", "D_AX0", "D_J", "DH_AX0", "F_AX0", "F_J", "G_AX0",
    "G_W", "G_J", "G_Z", "G_ZH", "H_J", "H_W", "J_AX0", "J_EE0", "J_EE1", "J_YH0", "J_YH1", "J_YH2",
    "K_AX0", "K_J", "K_S", "K_SH", "K_W", "L_J", "M_A1", "M_AX0", "M_J", "N_J", "N_W", "P_AX0",
    "P_J", "R_AX0", "R_W", "S_AX0", "S_J", "Z_AX0", "Z_J", "T_AX0", "T_J", "T_S", "TH_J", "V_AX0",
    "V_J", "W_AH0", "W_AH1", "W_AH2", "Z_AX0", "Z_J", "*",
};
constexpr int32_t kScottishClasses = 135;
static_assert(std::size(kScottishClassNames) == kScottishClasses);

// The alphabets: a-z, the Latin-1 letters with trees, four symbols.
constexpr unsigned char kIrishLetters[] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',  'q',
    'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9,
    0xEA, 0xEB, 0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFA, 0xFB, 0xFC, '-',  '_',  '\'', '`'};
static_assert(std::size(kIrishLetters) == kLtsAlphabetSize);
constexpr unsigned char kScottishLetters[] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',  'q',
    'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9,
    0xEA, 0xEB, 0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFB, 0xFC, '-',  '_',  '\'', '`'};
constexpr int32_t kScottishAlphabet = 49;
static_assert(std::size(kScottishLetters) == kScottishAlphabet);

// Base letter of each accented letter (from letter 26 on).
constexpr char kIrishAccentBase[] = {'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e',
                                     'i', 'i', 'i', 'n', 'o', 'o', 'o', 'u', 'u', 'u'};
constexpr char kScottishAccentBase[] = {'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e',
                                        'i', 'i', 'i', 'n', 'o', 'o', 'o', 'u', 'u'};

// Classes each letter may take, by name without stress digits: a name
// stands for every class that differs from it only in its digits. Vowel
// letters take any vowel (@V) and the glides of a y (@Y) or w (@W) before
// one; consonant letters their usual phones, the two-phone classes they
// spell and silence.
using AllowRow = LtsFrAllowRow;
const AllowRow kIrishAllowRows[] = {
    {'a', "* @V AY_AX"},
    {'b', "* B P B_AX"},
    {'c', "* K S CH SH Z G K_S K_SH T_S"},
    {'d', "* D T JH ZH D_AX D_Y D_W"},
    {'e', "* @V @Y Y"},
    {'f', "* F V F_AX"},
    {'g', "* G JH ZH K F NG Y HH G_AX G_Z G_W G_Y"},
    {'h', "* HH"},
    {'i', "* @V @Y Y AY_AX"},
    {'j', "* JH Y HH ZH"},
    {'k', "* K K_AX"},
    {'l', "* L Y AX_L L_Y"},
    {'m', "* M AX_M M_AX M_Y"},
    {'n', "* N NG AX_N N_Y"},
    {'o', "* @V @W W"},
    {'p', "* P F P_AX"},
    {'q', "* K K_W K_Y"},
    {'r', "* R ER AXR AX_R"},
    {'s', "* S Z SH ZH CH Z_AX ZH_AX IH_Z S_S"},
    {'t', "* T CH SH DH TH D ZH T_S T_AX"},
    {'u', "* @V @Y @W W Y UU_W AX_W"},
    {'v', "* V F V_AX V_Y"},
    {'w', "* W V F HH UU_W AX_W HH_W"},
    {'x', "* K_S G_Z K_SH G_ZH Z S K SH HH"},
    {'y', "* @V @Y Y AY_AX"},
    {'z', "* Z S ZH T_S Z_AX"},
};
// The Scottish rows: H for HH, J for Y, X where "ch" and "gh" read it.
const AllowRow kScottishAllowRows[] = {
    {'a', "* @V AI_AX"},
    {'b', "* B P B_AX B_J B_W"},
    {'c', "* K S CH SH Z G X K_S K_SH T_S"},
    {'d', "* D T JH ZH D_AX D_J"},
    {'e', "* @V @Y J"},
    {'f', "* F V F_AX F_J"},
    {'g', "* G JH ZH K F NG J H X G_AX G_Z G_W G_J G_ZH"},
    {'h', "* H X H_J H_W"},
    {'i', "* @V @Y J AI_AX"},
    {'j', "* JH J H ZH"},
    {'k', "* K K_AX"},
    {'l', "* L J AX_L L_J"},
    {'m', "* M M_AX M_J M_A"},
    {'n', "* N NG EN N_J N_W"},
    {'o', "* @V @W W"},
    {'p', "* P F P_AX P_J"},
    {'q', "* K K_W K_J"},
    {'r', "* R ER AXR AXR_R R_AX R_W"},
    {'s', "* S Z SH ZH CH S_AX S_J Z_AX Z_J"},
    {'t', "* T CH SH DH TH D ZH T_S T_AX T_J TH_J DH_AX"},
    {'u', "* @V @Y @W W J"},
    {'v', "* V F V_AX V_J"},
    {'w', "* W V F H H_W"},
    {'x', "* K_S G_Z K_SH G_ZH Z S K SH H"},
    {'y', "* @V @Y J AI_AX"},
    {'z', "* Z S ZH T_S Z_AX Z_J"},
};

struct LangData {
  const char* code;
  const char* treeFile;
  const char* const* classNames;
  int32_t classCount;
  const unsigned char* letters;
  int32_t letterCount;
  const char* accentBase;  // from letter kLtsTreeLetters on
  int32_t accentCount;
  int16_t silentClass;
  const char* boundaryName;  // the class that gives boundaryPhone
  uint8_t boundaryPhone;
  int32_t phoneCodes;        // codes below it are phones
  const AllowRow* allowRows;
  const char* vowels;
  const char* yGlides;
  const char* wGlides;
  bool stressStep;           // the walk settles the stress of its phones
  int32_t maxLetters;        // letters the walk visits (the last ones)
  int32_t maxPhones;
  bool englishNames = false; // class parts are the French build's English names
};

const LangData kIrish = {"ire", "atmt.ire.tree3", kIrishClassNames, kLtsOutputClasses, kIrishLetters,
                         kLtsAlphabetSize, kIrishAccentBase, 20, kLtsSilentClass, "^", kLtsBoundaryPhone, 83,
                         kIrishAllowRows, "A AA AH AW AX AXR AY EH ER EU EY IH II OH OO OW OY UH UU",
                         "Y_AA Y_AX Y_EH Y_II Y_UH Y_UU", "W_AA W_AH W_AY", true, kLtsMaxWordClasses,
                         kLtsMaxPhones};
const LangData kScottish = {"ste", "atmt.ste.tree3", kScottishClassNames, kScottishClasses, kScottishLetters,
                            kScottishAlphabet, kScottishAccentBase, 19, 79, "#", 253, 78, kScottishAllowRows,
                            "A AA AH AI AU AX AXR EE EH ER IH II OH OO OOH OY YH", "J_AX J_EE J_YH", "W_AH",
                            false, 64, 64};

// The French sets: their walks settle no stress (the French one keeps the
// last stressed vowel, and its classes are unstressed).
const LangData kFrench = {"cfr", "atmt.cfr.tree3", kLtsFrClassNames, kLtsFrClassCount, kLtsFrLetters,
                          kLtsFrLetterCount, kLtsFrAccentBase, kLtsFrAccentCount, kLtsFrSilentClass, "#",
                          kLtsFrLetterBreak, 100, kLtsFrAllowRows, kLtsFrVowels, kLtsFrYGlides, kLtsFrWGlides,
                          false, kLtsMaxWordClasses, kLtsMaxPhones};
const LangData kFrenchEnglish = {"cfr", "atmt.eur.us.tree3", kLtsFrEnglishClassNames, kLtsFrEnglishClassCount,
                                 kLtsFrEnglishLetters, kLtsFrEnglishLetterCount, kLtsFrEnglishAccentBase,
                                 kLtsFrEnglishAccentCount, kLtsFrEnglishSilentClass, "#", kLtsFrEnglishLetterBreak,
                                 190, kLtsFrEnglishAllowRows, kLtsFrEnglishVowels, kLtsFrEnglishYGlides,
                                 kLtsFrEnglishWGlides, false, kLtsMaxWordClasses, kLtsMaxPhones, true};
static_assert(kLtsFrEnglishClassCount <= kLtsMaxClasses && kLtsFrLetterCount <= kLtsAlphabetSize);

const LangData& L(LtsLang lang) {
  switch (lang) {
    case LtsLang::kScottish: return kScottish;
    case LtsLang::kFrench: return kFrench;
    case LtsLang::kFrenchEnglish: return kFrenchEnglish;
    case LtsLang::kIrish: break;
  }
  return kIrish;
}

std::string Undigited(std::string_view name) {
  std::string s;
  for (char c : name)
    if (c < '0' || c > '9') s += c;
  return s;
}

struct Tables {
  // Phones each class gives (0-2 codes).
  std::array<std::array<uint8_t, 3>, kLtsMaxClasses> phones{};
  std::array<uint8_t, kLtsMaxClasses> phoneCount{};
  std::array<std::vector<int16_t>, kLtsAlphabetSize> allowed;
  // Per phone code of the build: its stress digit, -1 without stress forms.
  std::array<int8_t, 256> digit{};
  // The code a reference phone is aligned as: itself, or for a vowel form
  // no class gives alone, the nearest form one does.
  std::array<uint8_t, 256> alignAs{};
};

Tables MakeTables(const LangData& lang) {
  Tables t;
  const LangProfile& p = *FindLangProfile(lang.code);
  const int32_t codes = lang.phoneCodes;
  t.digit.fill(-1);
  for (int c = 1; c < codes; ++c) {
    const std::string& name = p.phoneNames[static_cast<size_t>(c)];
    if (name.empty()) continue;
    const char last = name.back();
    if (last < '0' || last > '2') continue;
    const int d = last - '0';
    const int base = c - d;
    bool forms = base >= 1 && base + 2 < codes;
    for (int k = 0; k < 3 && forms; ++k) {
      const std::string& f = p.phoneNames[static_cast<size_t>(base + k)];
      forms = f.size() == name.size() && f.compare(0, f.size() - 1, name, 0, name.size() - 1) == 0 &&
              f.back() == '0' + k;
    }
    if (forms) t.digit[static_cast<size_t>(c)] = static_cast<int8_t>(d);
  }
  for (int32_t k = 0; k < lang.classCount; ++k) {
    const std::string_view name = lang.classNames[k];
    if (name.empty() || name == "*") continue;
    if (name == lang.boundaryName) {
      t.phones[static_cast<size_t>(k)][0] = lang.boundaryPhone;
      t.phoneCount[static_cast<size_t>(k)] = 1;
      continue;
    }
    const size_t join = name.find('_');
    const std::string_view parts[2] = {name.substr(0, join),
                                       join == std::string_view::npos ? std::string_view{} : name.substr(join + 1)};
    for (std::string_view part : parts) {
      if (part.empty()) continue;
      std::istringstream phoneNames(lang.englishNames ? LtsFrEnglishPhones(part) : std::string(part));
      std::string one;
      while (phoneNames >> one) {
        const int32_t code = PhoneCodeOf(p, one);
        uint8_t& used = t.phoneCount[static_cast<size_t>(k)];
        if (code > 0 && code < codes && used < 3) t.phones[static_cast<size_t>(k)][used++] = static_cast<uint8_t>(code);
      }
    }
  }
  // Alignment forms of the reference phones.
  std::array<bool, 256> single{};
  for (int32_t k = 0; k < lang.classCount; ++k)
    if (t.phoneCount[static_cast<size_t>(k)] == 1) single[t.phones[static_cast<size_t>(k)][0]] = true;
  for (int c = 0; c < 256; ++c) {
    t.alignAs[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
    const int d = t.digit[static_cast<size_t>(c)];
    if (d < 0 || single[static_cast<size_t>(c)]) continue;
    for (int dist = 1; dist <= 2; ++dist) {
      bool found = false;
      for (int other : {d - dist, d + dist}) {
        if (other < 0 || other > 2 || !single[static_cast<size_t>(c - d + other)]) continue;
        t.alignAs[static_cast<size_t>(c)] = static_cast<uint8_t>(c - d + other);
        found = true;
        break;
      }
      if (found) break;
    }
  }
  // Allowables: names expand over their stress digits; a class repeating an
  // earlier class's name is left out (the first one is the one trained).
  for (int32_t r = 0; r < kLtsTreeLetters; ++r) {
    const AllowRow& row = lang.allowRows[r];
    std::string expanded;
    std::istringstream in(row.names);
    std::string w;
    while (in >> w) {
      expanded += ' ';
      expanded += w == "@V" ? lang.vowels : w == "@Y" ? lang.yGlides : w == "@W" ? lang.wGlides : w;
    }
    std::istringstream names(expanded);
    std::vector<std::string> bases;
    while (names >> w) bases.push_back(w);
    auto& list = t.allowed[static_cast<size_t>(row.letter - 'a')];
    for (int32_t k = 1; k < lang.classCount; ++k) {
      const std::string base = Undigited(lang.classNames[k]);
      bool repeat = false;
      for (int32_t e = 0; e < k && !repeat; ++e) repeat = std::strcmp(lang.classNames[e], lang.classNames[k]) == 0;
      if (!repeat && std::find(bases.begin(), bases.end(), base) != bases.end())
        list.push_back(static_cast<int16_t>(k));
    }
  }
  const LtsLang which = &lang == &kScottish  ? LtsLang::kScottish
                       : &lang == &kFrench  ? LtsLang::kFrench
                       : &lang == &kFrenchEnglish ? LtsLang::kFrenchEnglish
                                            : LtsLang::kIrish;
  for (int32_t l = kLtsTreeLetters; l < lang.letterCount; ++l) {
    const int32_t src = LtsTreeSource(l, which);
    t.allowed[static_cast<size_t>(l)] = src == l ? std::vector<int16_t>{kLtsEmptyClass} : t.allowed[static_cast<size_t>(src)];
  }
  return t;
}

const Tables& T(LtsLang lang = LtsLang::kIrish) {
  if (lang == LtsLang::kScottish) {
    static const Tables scottish = MakeTables(kScottish);
    return scottish;
  }
  if (lang == LtsLang::kFrench) {
    static const Tables french = MakeTables(kFrench);
    return french;
  }
  if (lang == LtsLang::kFrenchEnglish) {
    static const Tables frenchEnglish = MakeTables(kFrenchEnglish);
    return frenchEnglish;
  }
  static const Tables irish = MakeTables(kIrish);
  return irish;
}

// ---- EM over the alignment lattice ---------------------------------------------

// One pronunciation to align: letters of the key (alphabet index or -1) and
// the phones in their alignment forms.
struct Pair {
  std::vector<int8_t> letters;
  std::vector<uint8_t> phones;
};

Pair MakePair(const std::string& key, const std::vector<uint8_t>& pron, LtsLang lang) {
  const Tables& t = T(lang);
  Pair p;
  for (char c : key) p.letters.push_back(static_cast<int8_t>(LtsLetterIndexOf(static_cast<unsigned char>(c), lang)));
  for (uint8_t c : pron) p.phones.push_back(t.alignAs[c]);
  return p;
}

// Whether class k of a letter fits the phones at j, and how many it takes.
inline int Fits(const Tables& t, int16_t k, const Pair& p, size_t j) {
  const int n = t.phoneCount[static_cast<size_t>(k)];
  if (j + static_cast<size_t>(n) > p.phones.size()) return -1;
  for (int i = 0; i < n; ++i)
    if (p.phones[j + static_cast<size_t>(i)] != t.phones[static_cast<size_t>(k)][static_cast<size_t>(i)]) return -1;
  return n;
}

using ProbTable = std::vector<double>;  // [letter * kLtsMaxClasses + class]

// Adds the expected class counts of one pair to `counts`; false when the
// pair has no alignment.
bool Expect(const Tables& t, const Pair& p, const ProbTable& prob, std::vector<double>* alpha,
            std::vector<double>* beta, std::vector<double>* counts) {
  const size_t n = p.letters.size(), m = p.phones.size(), w = m + 1;
  alpha->assign((n + 1) * w, 0.0);
  beta->assign((n + 1) * w, 0.0);
  double* a = alpha->data();
  double* b = beta->data();
  a[0] = 1.0;
  for (size_t i = 0; i < n; ++i) {
    const int l = p.letters[i];
    for (size_t j = 0; j <= m; ++j) {
      const double here = a[i * w + j];
      if (here == 0.0) continue;
      if (l < 0) {
        a[(i + 1) * w + j] += here;
        continue;
      }
      for (int16_t k : t.allowed[static_cast<size_t>(l)]) {
        const int took = Fits(t, k, p, j);
        if (took < 0) continue;
        a[(i + 1) * w + j + static_cast<size_t>(took)] += here * prob[static_cast<size_t>(l) * kLtsMaxClasses + static_cast<size_t>(k)];
      }
    }
  }
  const double total = a[n * w + m];
  if (!(total > 0.0)) return false;
  b[n * w + m] = 1.0;
  for (size_t i = n; i-- > 0;) {
    const int l = p.letters[i];
    for (size_t j = 0; j <= m; ++j) {
      if (l < 0) {
        b[i * w + j] = b[(i + 1) * w + j];
        continue;
      }
      double sum = 0.0;
      for (int16_t k : t.allowed[static_cast<size_t>(l)]) {
        const int took = Fits(t, k, p, j);
        if (took < 0) continue;
        const double after = b[(i + 1) * w + j + static_cast<size_t>(took)];
        if (after == 0.0) continue;
        const double pk = prob[static_cast<size_t>(l) * kLtsMaxClasses + static_cast<size_t>(k)];
        sum += pk * after;
        const double post = a[i * w + j] * pk * after / total;
        if (post > 0.0) (*counts)[static_cast<size_t>(l) * kLtsMaxClasses + static_cast<size_t>(k)] += post;
      }
      b[i * w + j] = sum;
    }
  }
  return true;
}

// The most likely alignment under `prob` (classes per key byte, -1 outside
// the alphabet); empty when there is none. Scores within 1e-9 count as
// equal, so rounding never decides between two alignments.
std::vector<int16_t> Best(const Tables& t, const Pair& p, const ProbTable& prob) {
  const size_t n = p.letters.size(), m = p.phones.size(), w = m + 1;
  std::vector<double> score((n + 1) * w, -1.0);
  std::vector<int16_t> choice((n + 1) * w, -1);
  score[0] = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const int l = p.letters[i];
    // From the most phones taken down: on equal scores the earlier letter
    // keeps the phones, so a double letter reads "T *", never "* T".
    for (size_t left = 0; left <= m; ++left) {
      const size_t j = m - left;
      const double here = score[i * w + j];
      if (here < 0.0) continue;
      if (l < 0) {
        double& to = score[(i + 1) * w + j];
        if (here > to + 1e-9) {
          to = here;
          choice[(i + 1) * w + j] = -1;
        }
        continue;
      }
      for (int16_t k : t.allowed[static_cast<size_t>(l)]) {
        const int took = Fits(t, k, p, j);
        if (took < 0) continue;
        // Log probabilities, shifted to stay positive for the "unset" test.
        const double pk = prob[static_cast<size_t>(l) * kLtsMaxClasses + static_cast<size_t>(k)];
        const double s = here + 1000.0 + std::log(pk);
        double& to = score[(i + 1) * w + j + static_cast<size_t>(took)];
        if (s > to + 1e-9) {
          to = s;
          choice[(i + 1) * w + j + static_cast<size_t>(took)] = k;
        }
      }
    }
  }
  if (score[n * w + m] < 0.0) return {};
  std::vector<int16_t> out(n, -1);
  size_t j = m;
  for (size_t i = n; i-- > 0;) {
    const int16_t k = choice[(i + 1) * w + j];
    out[i] = k;
    if (k >= 0) j -= t.phoneCount[static_cast<size_t>(k)];
  }
  return out;
}

// Work is cut into a fixed number of shares, whatever the thread count, so
// that the sums (and with them the alignments) do not depend on it.
constexpr size_t kShares = 32;

// Runs fn(share) for shares 0..kShares-1 on up to `threads` threads.
template <typename Fn>
void RunShares(int32_t threads, Fn fn) {
  size_t n = threads > 0 ? static_cast<size_t>(threads) : std::max(1u, std::thread::hardware_concurrency());
  n = std::max<size_t>(1, std::min(n, kShares));
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t s = next++; s < kShares; s = next++) fn(s);
  };
  std::vector<std::thread> pool;
  try {
    for (size_t k = 1; k < n; ++k) pool.emplace_back(worker);
  } catch (const std::system_error&) {
    // Without more threads the calling thread takes every share.
  }
  worker();
  for (std::thread& th : pool) th.join();
}

// EM passes over the pairs marked in `train` until the log likelihood
// settles; each letter's row of `prob` is normalised over its allowables.
// Returns the passes made.
int32_t RunEm(const Tables& t, const std::vector<Pair>& pairs, const std::vector<uint8_t>& train, int32_t threads,
              ProbTable* prob) {
  constexpr double kFloor = 1e-7;  // keeps every allowed class possible
  constexpr int32_t kMaxPasses = 30;
  constexpr double kStopGain = 1e-5;  // relative change of the log likelihood
  double lastLike = 0.0;
  int32_t passes = 0;
  for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
    std::vector<std::vector<double>> partial(kShares, std::vector<double>(prob->size(), 0.0));
    std::vector<double> like(kShares, 0.0);
    RunShares(threads, [&](size_t share) {
      std::vector<double> alpha, beta;
      for (size_t i = share; i < pairs.size(); i += kShares) {
        if (train[i] == 0 || !Expect(t, pairs[i], *prob, &alpha, &beta, &partial[share])) continue;
        const size_t n = pairs[i].letters.size(), m = pairs[i].phones.size();
        like[share] += std::log(alpha[n * (m + 1) + m]);
      }
    });
    std::vector<double> sum(prob->size(), 0.0);
    double total = 0.0;
    for (size_t s = 0; s < kShares; ++s) {
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += partial[s][i];
      total += like[s];
    }
    for (size_t l = 0; l < static_cast<size_t>(kLtsAlphabetSize); ++l) {
      double z = 0.0;
      for (int16_t k : t.allowed[l]) z += sum[l * kLtsMaxClasses + static_cast<size_t>(k)] + kFloor;
      for (int16_t k : t.allowed[l]) {
        const size_t i = l * kLtsMaxClasses + static_cast<size_t>(k);
        (*prob)[i] = (sum[i] + kFloor) / z;
      }
    }
    passes = pass + 1;
    if (pass > 0 && std::fabs(total - lastLike) <= kStopGain * std::fabs(lastLike)) break;
    lastLike = total;
  }
  return passes;
}

}  // namespace

bool LtsLangOf(std::string_view code, LtsLang* lang) {
  if (code == "ire") *lang = LtsLang::kIrish;
  else if (code == "ste") *lang = LtsLang::kScottish;
  else if (code == "cfr") *lang = LtsLang::kFrench;
  else return false;
  return true;
}
int32_t LtsClassCountOf(LtsLang lang) { return L(lang).classCount; }
int32_t LtsAlphabetSizeOf(LtsLang lang) { return L(lang).letterCount; }
int16_t LtsSilentClassOf(LtsLang lang) { return L(lang).silentClass; }
const char* LtsTreeFileOf(LtsLang lang) { return L(lang).treeFile; }
const char* LtsLangCode(LtsLang lang) { return L(lang).code; }

const char* LtsClassName(int32_t cls, LtsLang lang) {
  const LangData& d = L(lang);
  return cls >= 0 && cls < d.classCount ? d.classNames[cls] : "";
}

int32_t LtsLetterIndexOf(unsigned char c, LtsLang lang) {
  const LangData& d = L(lang);
  // The engine folds only ASCII capitals before the look-up.
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
  for (int32_t k = 0; k < d.letterCount; ++k)
    if (d.letters[k] == c) return k;
  return -1;
}

int32_t LtsTreeSource(int32_t letter, LtsLang lang) {
  const LangData& d = L(lang);
  if (letter >= kLtsTreeLetters && letter < kLtsTreeLetters + d.accentCount)
    return d.accentBase[letter - kLtsTreeLetters] - 'a';
  return letter;
}

uint8_t LtsWithStress(uint8_t code, int digit, LtsLang lang) {
  const int d = T(lang).digit[code];
  if (d < 0 || digit < 0 || digit > 2) return code;
  return static_cast<uint8_t>(code - d + digit);
}

int LtsStressDigit(uint8_t code, LtsLang lang) { return T(lang).digit[code]; }

std::vector<uint8_t> LtsClassesToPhones(const std::vector<int16_t>& classes, std::string_view word, LtsLang lang) {
  const Tables& t = T(lang);
  const LangData& d = L(lang);
  std::vector<uint8_t> out;
  for (int16_t k : classes) {
    if (k < 0 || k >= d.classCount) continue;
    for (int i = 0; i < t.phoneCount[static_cast<size_t>(k)]; ++i) out.push_back(t.phones[static_cast<size_t>(k)][static_cast<size_t>(i)]);
  }
  if (out.size() > static_cast<size_t>(d.maxPhones)) out.resize(static_cast<size_t>(d.maxPhones));
  if (!d.stressStep) return out;
  auto level = [&](uint8_t c) { return t.digit[c] > 0 ? t.digit[c] : 0; };
  if (!word.empty() && word[0] == ':') {
    for (uint8_t& c : out)
      if (level(c) == 1) {
        c = LtsWithStress(c, 0, lang);
        break;
      }
  } else if (std::any_of(out.begin(), out.end(), [&](uint8_t c) { return level(c) > 0; })) {
    bool seen[3] = {false, false, false};
    for (uint8_t& c : out) {
      const int s = level(c);
      if (s == 0) continue;
      if (seen[s]) c = LtsWithStress(c, 0, lang);
      seen[s] = true;
    }
  } else {
    for (uint8_t& c : out)
      if (t.digit[c] == 0) {
        c = LtsWithStress(c, 1, lang);
        break;
      }
  }
  return out;
}

const std::vector<int16_t>& LtsAllowedClasses(int32_t letter, LtsLang lang) {
  static const std::vector<int16_t> kNone;
  return letter >= 0 && letter < L(lang).letterCount ? T(lang).allowed[static_cast<size_t>(letter)] : kNone;
}

void LtsAlignLexicon(const std::vector<LtsWord>& words, const std::vector<uint8_t>& use, int32_t threads,
                     std::vector<std::vector<std::vector<int16_t>>>* alignments, LtsAlignCounts* counts,
                     LtsLang lang) {
  const Tables& t = T(lang);
  *counts = LtsAlignCounts{};
  std::vector<Pair> pairs;
  std::vector<uint8_t> train;
  for (size_t w = 0; w < words.size(); ++w) {
    for (const auto& pron : words[w].prons) {
      pairs.push_back(MakePair(words[w].key, pron, lang));
      train.push_back(use.empty() || (w < use.size() && use[w] != 0) ? 1 : 0);
    }
  }
  counts->prons = static_cast<int32_t>(pairs.size());

  // Uniform start over each letter's allowables.
  ProbTable prob(static_cast<size_t>(kLtsAlphabetSize) * kLtsMaxClasses, 0.0);
  for (int32_t l = 0; l < kLtsAlphabetSize; ++l)
    for (int16_t k : t.allowed[static_cast<size_t>(l)])
      prob[static_cast<size_t>(l) * kLtsMaxClasses + static_cast<size_t>(k)] = 1.0 / static_cast<double>(t.allowed[static_cast<size_t>(l)].size());
  counts->iterations = RunEm(t, pairs, train, threads, &prob);

  std::vector<std::vector<int16_t>> best(pairs.size());
  RunShares(threads, [&](size_t share) {
    for (size_t i = share; i < pairs.size(); i += kShares) best[i] = Best(t, pairs[i], prob);
  });
  alignments->assign(words.size(), {});
  size_t i = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    for (size_t k = 0; k < words[w].prons.size(); ++k, ++i) {
      if (best[i].empty()) ++counts->failed;
      else ++counts->aligned;
      (*alignments)[w].push_back(std::move(best[i]));
    }
  }
}

}  // namespace kxdb
