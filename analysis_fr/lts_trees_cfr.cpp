// The two letter-to-sound tree sets of the French build, their alphabets
// and output classes, and their load with the tagger data.
#include "analysis_fr/lts_trees_cfr.h"

#include <cstdio>

#include "core/kx_str.h"
#include "lang_build.h"

// Maps a letter to the decision tree that predicts its phones, and holds the storage, class names
// and phone codes for a French and an English tree set. A character is lowered and searched in the
// alphabet of the set, and its position there is the index of its tree. Only the French lookup
// falls back to a base letter. Loading fills both global arrays or leaves both freed, so it has to
// run before the trees are walked.
DecisionTree FrLtsTrees[kFrLtsLetterCount];
DecisionTree FrEnglishLtsTrees[kFrEnglishLtsLetterCount];

// The order is fixed: position k selects tree k, and FrBaseLetterTree returns literal positions (0
// for 'a', 4 for 'e', 20 for 'u') that hold only while a-z come first.
const unsigned char FrLtsLetters[kFrLtsLetterCount] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',
    'q',  'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0x9C, 0xE0, 0xE2, 0xE4, 0xE5, 0xE6,
    0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF1, 0xF4, 0xF6, 0xF9, 0xFB, 0xFC, '-',  '\''};

const unsigned char FrEnglishLtsLetters[kFrEnglishLtsLetterCount] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',  'q',
    'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9,
    0xEA, 0xEB, 0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFB, 0xFC, '-',  '_',  '\'', '`'};

// Indexed by class number. An underscore joins two phones, so "DZ" (15) and "D_Z" (16) are
// different classes.
const char* const FrLtsClassNames[kFrLtsClassCount] = {
    "",     "A0",    "A0_J",  "AA0",   "AAL0", "AL0",   "AN0",   "ANL0",  "AO0",   "AOL0",  "AX0",  "AX0_L",
    "B",    "CH",    "D",     "DZ",    "D_Z",  "D_ZH",  "E0",    "EH0",   "EH0_J", "EHL0",  "EN0",  "ENL0",
    "EU0",  "EUL0",  "F",     "G",     "G_Z",  "HH",    "I0",    "I0_J",  "IH0",   "IL0",   "J",    "JH",
    "J_A0", "J_O0",  "J_U0",  "J_Y0",  "K",    "K_S",   "K_Z",   "L",     "M",     "N",     "NG",   "NY",
    "N_J",  "O0",    "OE0",   "OE0_L", "OEL0", "OL0",   "ON0",   "ONL0",  "P",     "R",     "RH",   "S",
    "SH",   "T",     "TS",    "T_S",   "U0",   "UH0",   "UL0",   "UN0",   "UNL0",  "V",     "W",    "WJ",
    "WJ_I0", "W_A0", "W_AA0", "W_AL0", "Y0",   "YH0",   "YL0",   "Z",     "ZH",    "#",     "*"};

const char* const FrEnglishPhoneNames[kFrEnglishPhoneNameCount] = {
    "",       "EUAA0",  "EUAA1",  "EUAA2",  "EUAE0",  "EUAE1",  "EUAE2",  "EUAH0",  "EUAH1",  "EUAH2",
    "EUAI0",  "EUAI1",  "EUAI2",  "EUAU0",  "EUAU1",  "EUAU2",  "EUAX0",  "EUAX1",  "EUAX2",  "EUAXR0",
    "EUAXR1", "EUAXR2", "EUB",    "EUCH",   "EUD",    "EUDH",   "EUE0",   "EUE1",   "EUE2",   "EUEAX0",
    "EUEAX1", "EUEAX2", "EUEI0",  "EUEI1",  "EUEI2",  "EUEN0",  "EUER0",  "EUER1",  "EUER2",  "EUF",
    "EUG",    "EUH",    "EUI0",   "EUI1",   "EUI2",   "EUIAX0", "EUIAX1", "EUIAX2", "EUII0",  "EUII1",
    "EUII2",  "EUJ",    "EUJH",   "EUK",    "EUL",    "EUM",    "EUN",    "EUNG",   "EUOH0",  "EUOH1",
    "EUOH2",  "EUOI0",  "EUOI1",  "EUOI2",  "EUOO0",  "EUOO1",  "EUOO2",  "EUOU0",  "EUOU1",  "EUOU2",
    "EUP",    "EUR",    "EUS",    "EUSH",   "EUT",    "EUTH",   "EUUAX0", "EUUAX1", "EUUAX2", "EUUH0",
    "EUUH1",  "EUUH2",  "EUUU0",  "EUUU1",  "EUUU2",  "EUV",    "EUW",    "EUZ",    "EUZH"};

// Parallel to FrEnglishPhoneNames, so both tables must change together. Codes are not unique:
// EUAH0 and EUAX0 both give 127, so a code cannot be turned back into one name. An entry of -1 has
// to be tested before use: EUEAX0 has index 29, and its split key 29 + 120 = 149 is also the plain
// code of EUEI0.
const int16_t FrEnglishPhoneCodes[kFrEnglishPhoneNameCount] = {
    -1,  121, 122, 123, 124, 125, 126, 127, 128, 129,  // "" aa ae ah
    136, 137, 138, 133, 134, 135, 127, 128, 129, 146,  // ay aw ah(ax) er(axr)
    147, 148, 139, 140, 141, 142, 143, 144, 145, -1,   // b ch d dh eh, EUEAX0
    -1,  -1,  149, 150, 151, -1,  146, 147, 148, 152,  // ey, EUEN0, er, f
    153, 154, 155, 156, 157, -1,  -1,  -1,  158, 159,  // g hh ih, EUIAX, iy
    160, 187, 161, 162, 163, 164, 165, 166, 130, 131,  // y jh k l m n ng ao
    132, 170, 171, 172, 130, 131, 132, 167, 168, 169,  // oy ao(oo) ow
    173, 174, 175, 176, 177, 178, -1,  -1,  -1,  179,  // p r s sh t th, EUUAX, uh
    180, 181, 182, 183, 184, 185, 186, 188, 189};       // uw v w z zh

// Classes 1-88 keep the numbering of FrEnglishPhoneNames, so such a class also indexes
// FrEnglishPhoneCodes: class 22 is EUB, code 139. Classes from 89 up lie outside that table.
const char* const FrEnglishLtsClassNames[kFrEnglishLtsClassCount] = {
    "",
    // 1-88: the English phone names
    "EUAA0", "EUAA1", "EUAA2", "EUAE0", "EUAE1", "EUAE2", "EUAH0", "EUAH1", "EUAH2", "EUAI0", "EUAI1", "EUAI2",
    "EUAU0", "EUAU1", "EUAU2", "EUAX0", "EUAX1", "EUAX2", "EUAXR0", "EUAXR1", "EUAXR2", "EUB", "EUCH", "EUD",
    "EUDH", "EUE0", "EUE1", "EUE2", "EUEAX0", "EUEAX1", "EUEAX2", "EUEI0", "EUEI1", "EUEI2", "EUEN0", "EUER0",
    "EUER1", "EUER2", "EUF", "EUG", "EUH", "EUI0", "EUI1", "EUI2", "EUIAX0", "EUIAX1", "EUIAX2", "EUII0",
    "EUII1", "EUII2", "EUJ", "EUJH", "EUK", "EUL", "EUM", "EUN", "EUNG", "EUOH0", "EUOH1", "EUOH2", "EUOI0",
    "EUOI1", "EUOI2", "EUOO0", "EUOO1", "EUOO2", "EUOU0", "EUOU1", "EUOU2", "EUP", "EUR", "EUS", "EUSH", "EUT",
    "EUTH", "EUUAX0", "EUUAX1", "EUUAX2", "EUUH0", "EUUH1", "EUUH2", "EUUU0", "EUUU1", "EUUU2", "EUV", "EUW",
    "EUZ", "EUZH",
    // 89
    "#",
    // 90-143: two phones
    "EUAI0_EUAX0", "EUAI1_EUAX0", "EUAI2_EUAX0", "EUB_EUAX0", "EUB_EUJ", "EUD_EUAX0", "EUD_EUJ", "EUD_EUW",
    "EUDH_EUAX0", "EUF_EUAX0", "EUF_EUJ", "EUG_EUAX0", "EUG_EUJ", "EUG_EUW", "EUG_EUZ", "EUG_EUZH", "EUH_EUJ",
    "EUH_EUW", "EUJ_EUAX0", "EUJ_EUUAX0", "EUJ_EUUAX1", "EUJ_EUUAX2", "EUJ_EUUH0", "EUJ_EUUH1", "EUJ_EUUH2",
    "EUJ_EUUU0", "EUJ_EUUU1", "EUJ_EUUU2", "EUK_EUAX0", "EUK_EUJ", "EUK_EUS", "EUK_EUSH", "EUK_EUW", "EUL_EUJ",
    "EUM_EUAE1", "EUM_EUAX0", "EUM_EUJ", "EUN_EUJ", "EUP_EUAX0", "EUP_EUJ", "EUS_EUAX0", "EUS_EUJ", "EUT_EUAX0",
    "EUT_EUJ", "EUT_EUS", "EUTH_EUJ", "EUV_EUAX0", "EUV_EUJ", "EUW_EUAH0", "EUW_EUAH1", "EUW_EUAH2",
    "EUZ_EUAX0", "EUZ_EUJ", "EUZH_EUAX0",
    // 144
    "*"};

namespace {

// The position returned doubles as the tree index, hence -1 rather than 0 for a miss, as 0 is the
// tree of 'a'.
int32_t IndexIn(const unsigned char* alphabet, int32_t count, unsigned char c) {
  for (int32_t k = 0; k < count; ++k)
    if (alphabet[k] == c) return k;
  return -1;
}

// Tree of the base letter of an accented letter outside the French
// alphabet (first matching group wins).
int32_t FrBaseLetterTree(unsigned char c) {
  if (c >= 0xE0 && c <= 0xE5) return 0;   // a
  if (c >= 0xE6 && c <= 0xEB) return 4;   // e
  if (c >= 0xEC && c <= 0xEF) return 8;   // i
  if (c == 0xF1) return 13;               // n
  // 0xF1 lies inside this range too, so the test for n has to stay ahead of it.
  if (c >= 0xF0 && c <= 0xF6) return 14;  // o
  if (c >= 0xF9 && c <= 0xFC) return 20;  // u
  if (c == 0xFD || c == 0xFF) return 24;  // y
  // Reached for instance by digits, and by 0xF7, 0xF8 and 0xFE, which no group covers.
  return -1;
}

unsigned char LowerLatin1(unsigned char c) { return static_cast<unsigned char>(Char_ToLowerU(c)); }

// Puts the folder into the file name format and reduces the loader's result to 1 or -1, the only
// values LtsTrees_Load_Cfr tests for.
int32_t LoadSet(DecisionTree* trees, const char* format, const char* folder, int32_t count) {
  char name[kPathBytes];
  const int n = std::snprintf(name, sizeof name, format, folder);
  // snprintf returns the length the full path would need, so a value at or above the buffer size
  // means the path was cut and must not be opened.
  if (n < 0 || n >= static_cast<int>(sizeof name)) return -1;
  return DecisionTree_LoadSet(trees, name, count, kFrLtsFeatureCount) > 0 ? 1 : -1;
}

}  // namespace

// The alphabet is searched first, so an accented letter with a tree of its own keeps it: 0xE0
// gives 27, while 0xE1 is not listed and falls back to 0, the tree of 'a'.
int32_t FrLts_TreeIndex(unsigned char c) {
  const unsigned char lower = LowerLatin1(c);
  const int32_t own = IndexIn(FrLtsLetters, kFrLtsLetterCount, lower);
  return own >= 0 ? own : FrBaseLetterTree(lower);
}

// No base letter fallback here: 0xF9 gives -1, although the French lookup finds it at 42.
int32_t FrLts_EnglishTreeIndex(unsigned char c) {
  return IndexIn(FrEnglishLtsLetters, kFrEnglishLtsLetterCount, LowerLatin1(c));
}

// Both sets are freed before the folder is checked, so even a call with null discards trees loaded
// earlier.
int32_t LtsTrees_Load_Cfr(const char* folder) {
  LtsTrees_Free_Cfr();
  if (folder == nullptr) return -1;
  // The French set is not tried once the English one has failed.
  if (LoadSet(FrEnglishLtsTrees, kLtsEnglishTreeFileFormat, folder, kFrEnglishLtsLetterCount) != 1 ||
      LoadSet(FrLtsTrees, kLtsTreeFileFormat, folder, kFrLtsLetterCount) != 1) {
    // When the French set fails, the English set is already loaded; freeing both keeps the two
    // from being used apart.
    LtsTrees_Free_Cfr();
    return -1;
  }
  return 1;
}

// Also runs before the first load, when both arrays are still empty.
void LtsTrees_Free_Cfr() {
  DecisionTree_FreeSet(FrLtsTrees, kFrLtsLetterCount);
  DecisionTree_FreeSet(FrEnglishLtsTrees, kFrEnglishLtsLetterCount);
}
