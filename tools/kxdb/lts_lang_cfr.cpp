// Letter-to-sound tables of the French build's two sets (French words, and
// words read as English) and the reader of the French dictionary source
// text that trains them.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "kxdb/lts_lang_cfr.h"
#include "kxdb/lts_train.h"
#include "kxdb/speaker_writer.h"

namespace kxdb {

// The engine's French classes, in its order (tree leaves hold the indexes).
const char* const kLtsFrClassNames[kLtsFrClassCount] = {
    "",     "A0",    "A0_J",  "AA0",   "AAL0", "AL0",   "AN0",   "ANL0",  "AO0",   "AOL0",  "AX0",  "AX0_L",
    "B",    "CH",    "D",     "DZ",    "D_Z",  "D_ZH",  "E0",    "EH0",   "EH0_J", "EHL0",  "EN0",  "ENL0",
    "EU0",  "EUL0",  "F",     "G",     "G_Z",  "HH",    "I0",    "I0_J",  "IH0",   "IL0",   "J",    "JH",
    "J_A0", "J_O0",  "J_U0",  "J_Y0",  "K",    "K_S",   "K_Z",   "L",     "M",     "N",     "NG",   "NY",
    "N_J",  "O0",    "OE0",   "OE0_L", "OEL0", "OL0",   "ON0",   "ONL0",  "P",     "R",     "RH",   "S",
    "SH",   "T",     "TS",    "T_S",   "U0",   "UH0",   "UL0",   "UN0",   "UNL0",  "V",     "W",    "WJ",
    "WJ_I0", "W_A0", "W_AA0", "W_AL0", "Y0",   "YH0",   "YL0",   "Z",     "ZH",    "#",     "*"};

// The engine's English classes of the French build.
const char* const kLtsFrEnglishClassNames[kLtsFrEnglishClassCount] = {
    "",
    "EUAA0", "EUAA1", "EUAA2", "EUAE0", "EUAE1", "EUAE2", "EUAH0", "EUAH1", "EUAH2", "EUAI0", "EUAI1", "EUAI2",
    "EUAU0", "EUAU1", "EUAU2", "EUAX0", "EUAX1", "EUAX2", "EUAXR0", "EUAXR1", "EUAXR2", "EUB", "EUCH", "EUD",
    "EUDH", "EUE0", "EUE1", "EUE2", "EUEAX0", "EUEAX1", "EUEAX2", "EUEI0", "EUEI1", "EUEI2", "EUEN0", "EUER0",
    "EUER1", "EUER2", "EUF", "EUG", "EUH", "EUI0", "EUI1", "EUI2", "EUIAX0", "EUIAX1", "EUIAX2", "EUII0",
    "EUII1", "EUII2", "EUJ", "EUJH", "EUK", "EUL", "EUM", "EUN", "EUNG", "EUOH0", "EUOH1", "EUOH2", "EUOI0",
    "EUOI1", "EUOI2", "EUOO0", "EUOO1", "EUOO2", "EUOU0", "EUOU1", "EUOU2", "EUP", "EUR", "EUS", "EUSH", "EUT",
    "EUTH", "EUUAX0", "EUUAX1", "EUUAX2", "EUUH0", "EUUH1", "EUUH2", "EUUU0", "EUUU1", "EUUU2", "EUV", "EUW",
    "EUZ", "EUZH",
    "#",
    "EUAI0_EUAX0", "EUAI1_EUAX0", "EUAI2_EUAX0", "EUB_EUAX0", "EUB_EUJ", "EUD_EUAX0", "EUD_EUJ", "EUD_EUW",
    "EUDH_EUAX0", "EUF_EUAX0", "EUF_EUJ", "EUG_EUAX0", "EUG_EUJ", "EUG_EUW", "EUG_EUZ", "EUG_EUZH", "EUH_EUJ",
    "EUH_EUW", "EUJ_EUAX0", "EUJ_EUUAX0", "EUJ_EUUAX1", "EUJ_EUUAX2", "EUJ_EUUH0", "EUJ_EUUH1", "EUJ_EUUH2",
    "EUJ_EUUU0", "EUJ_EUUU1", "EUJ_EUUU2", "EUK_EUAX0", "EUK_EUJ", "EUK_EUS", "EUK_EUSH", "EUK_EUW", "EUL_EUJ",
    "EUM_EUAE1", "EUM_EUAX0", "EUM_EUJ", "EUN_EUJ", "EUP_EUAX0", "EUP_EUJ", "EUS_EUAX0", "EUS_EUJ", "EUT_EUAX0",
    "EUT_EUJ", "EUT_EUS", "EUTH_EUJ", "EUV_EUAX0", "EUV_EUJ", "EUW_EUAH0", "EUW_EUAH1", "EUW_EUAH2",
    "EUZ_EUAX0", "EUZ_EUJ", "EUZH_EUAX0",
    "*"};

// The French walk's alphabet: a-z, the ligature oe (0x9C), the accented
// letters, '-' and the apostrophe.
const unsigned char kLtsFrLetters[kLtsFrLetterCount] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',
    'q',  'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0x9C, 0xE0, 0xE2, 0xE4, 0xE5, 0xE6,
    0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF1, 0xF4, 0xF6, 0xF9, 0xFB, 0xFC, '-',  '\''};
// Base letter of each accented letter, whose tree it shares (the letter
// itself stays a feature value, so the tree still tells them apart).
const char kLtsFrAccentBase[kLtsFrAccentCount] = {'o', 'a', 'a', 'a', 'a', 'e', 'c', 'e', 'e', 'e',
                                                  'e', 'i', 'i', 'n', 'o', 'o', 'u', 'u', 'u'};

// Alphabet of the words read as English, one byte per letter. It drops 0x9C, 0xE5, 0xE6 and 0xF9
// from the French list and adds 0xE1, 0xE3, 0xED and 0xF3, and after the hyphen also the
// underscore and the backquote. The order matters: a-z fill positions 0 to 25 and the accented
// letters follow directly, in step with the base letters below.
const unsigned char kLtsFrEnglishLetters[kLtsFrEnglishLetterCount] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',  'q',
    'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9,
    0xEA, 0xEB, 0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFB, 0xFC, '-',  '_',  '\'', '`'};
// Runs parallel to the accented part of the list above, starting at its position 26. For example
// 0xE7 stands at position 31, so its base is entry 31 - 26 = 5, 'c'. A letter added to one list
// needs its partner at the same place in the other.
const char kLtsFrEnglishAccentBase[kLtsFrEnglishAccentCount] = {'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e',
                                                                'i', 'i', 'i', 'n', 'o', 'o', 'o', 'u', 'u'};

// Classes per letter, by name without stress digits (see lts_align.cpp):
// one class per letter, "*" for a silent one, two-phone classes where one
// letter spells two phones (x: K_S, G_Z).
const LtsFrAllowRow kLtsFrAllowRows[26] = {
    {'a', "* @V A_J"},
    {'b', "* B P"},
    {'c', "* K S G SH CH K_S"},
    {'d', "* D T DZ D_Z D_ZH"},
    {'e', "* @V EH_J"},
    {'f', "* F V"},
    {'g', "* G ZH K NG G_Z"},
    {'h', "* HH"},
    {'i', "* @V @Y J I_J"},
    {'j', "* ZH JH DZ D_ZH J"},
    {'k', "* K"},
    {'l', "* L J AX_L OE_L"},
    {'m', "* M"},
    {'n', "* N NG NY N_J"},
    {'o', "* @V @W W"},
    {'p', "* P"},
    {'q', "* K"},
    {'r', "* R RH"},
    {'s', "* S Z SH"},
    {'t', "* T TS T_S S"},
    {'u', "* @V @Y @W W WJ WJ_I"},
    {'v', "* V W"},
    {'w', "* W V"},
    {'x', "* K_S G_Z K_Z S Z K"},
    {'y', "* @V @Y J I_J"},
    {'z', "* Z S DZ"},
};
// Names carry no stress digit, as in the rows above; A here corresponds to class A0. Classes that
// join a vowel to a following J or L are not in this list but named in the rows of single letters,
// such as A_J under 'a' and AX_L under 'l'.
const char* const kLtsFrVowels =
    "A AA AAL AL AN ANL AO AOL AX E EH EHL EN ENL EU EUL I IH IL O OE OEL OL ON ONL U UH UL UN UNL Y YH YL";
// Here the glide comes before the vowel, so J_A matches class J_A0, while A_J in the row of 'a'
// matches A0_J.
const char* const kLtsFrYGlides = "J_A J_O J_U J_Y";
// WJ_I is not listed here; the row of 'u' names it directly.
const char* const kLtsFrWGlides = "W_A W_AA W_AL";

// English rows over the English names; of the names that give the same
// phone (AX and AH, OH and OO, AXR and ER) only one is trained, and the
// names read as a vowel and r are left to the dictionary.
const LtsFrAllowRow kLtsFrEnglishAllowRows[26] = {
    {'a', "* @V EUAI_EUAX"},
    {'b', "* EUB EUP EUB_EUAX EUB_EUJ"},
    {'c', "* EUK EUS EUCH EUSH EUZ EUG EUK_EUS EUK_EUSH EUT_EUS"},
    {'d', "* EUD EUT EUJH EUZH EUD_EUAX EUD_EUJ EUD_EUW"},
    {'e', "* @V @Y EUJ"},
    {'f', "* EUF EUV EUF_EUAX EUF_EUJ"},
    {'g', "* EUG EUJH EUZH EUK EUF EUNG EUJ EUH EUG_EUAX EUG_EUZ EUG_EUW EUG_EUJ EUG_EUZH"},
    {'h', "* EUH EUH_EUJ EUH_EUW"},
    {'i', "* @V @Y EUJ EUAI_EUAX"},
    {'j', "* EUJH EUJ EUH EUZH"},
    {'k', "* EUK EUK_EUAX EUK_EUJ"},
    {'l', "* EUL EUJ EUL_EUJ"},
    {'m', "* EUM EUM_EUAX EUM_EUJ EUM_EUAE"},
    {'n', "* EUN EUNG EUN_EUJ"},
    {'o', "* @V @W EUW"},
    {'p', "* EUP EUF EUP_EUAX EUP_EUJ"},
    {'q', "* EUK EUK_EUW EUK_EUJ"},
    {'r', "* EUR EUER"},
    {'s', "* EUS EUZ EUSH EUZH EUCH EUS_EUAX EUS_EUJ EUZ_EUAX EUZH_EUAX"},
    {'t', "* EUT EUCH EUSH EUDH EUTH EUD EUZH EUT_EUS EUT_EUAX EUT_EUJ EUTH_EUJ EUDH_EUAX"},
    {'u', "* @V @Y @W EUW EUJ"},
    {'v', "* EUV EUF EUV_EUAX EUV_EUJ"},
    {'w', "* EUW EUV EUF EUH EUH_EUW"},
    {'x', "* EUK_EUS EUG_EUZ EUK_EUSH EUG_EUZH EUZ EUS EUK EUSH EUH"},
    {'y', "* @V @Y EUJ EUAI_EUAX"},
    {'z', "* EUZ EUS EUZH EUT_EUS EUZ_EUAX EUZ_EUJ"},
};
const char* const kLtsFrEnglishVowels = "EUAA EUAE EUAH EUAI EUAU EUE EUEI EUER EUI EUII EUOI EUOO EUOU EUUH EUUU";
// EUJ_EUUU and EUJ_EUUH have classes for the digits 0 to 2, EUJ_EUAX only for 0. The EUJ_EUUAX
// classes are left out, in line with the rule for vowel and r above.
const char* const kLtsFrEnglishYGlides = "EUJ_EUUU EUJ_EUUH EUJ_EUAX";
const char* const kLtsFrEnglishWGlides = "EUW_EUAH";

// Strips the "EU" prefix, sets a final stress digit aside, looks up the rest by exact match and
// puts the digit back behind the first phone. EUEAX1 becomes EAX with digit 1, finds "eh r" and
// returns "eh1 r"; EUB has no digit and returns "b". A name without a row gives an empty string,
// and so does a joined class such as EUB_EUJ, which is looked up as B_EUJ.
std::string LtsFrEnglishPhones(std::string_view name) {
  // English name (without "EU") to the profile's phone names; the stress
  // digit carries over to the vowel.
  struct Row {
    const char* name;
    // One phone, or two separated by a space. With two, the vowel must come first, because the
    // stress digit is inserted before the space.
    const char* phones;
  };
  static constexpr Row kRows[] = {
      {"AA", "aa"}, {"AE", "ae"}, {"AH", "ah"}, {"AI", "ay"}, {"AU", "aw"}, {"AX", "ah"}, {"AXR", "er"},
      {"B", "b"},   {"CH", "ch"}, {"D", "d"},   {"DH", "dh"}, {"E", "eh"},  {"EAX", "eh r"}, {"EI", "ey"},
      {"ER", "er"}, {"F", "f"},   {"G", "g"},   {"H", "hh"},  {"I", "ih"},  {"IAX", "ih r"}, {"II", "iy"},
      {"J", "y"},   {"JH", "jh"}, {"K", "k"},   {"L", "l"},   {"M", "m"},   {"N", "n"},   {"NG", "ng"},
      {"OH", "ao"}, {"OI", "oy"}, {"OO", "ao"}, {"OU", "ow"}, {"P", "p"},   {"R", "r"},   {"S", "s"},
      {"SH", "sh"}, {"T", "t"},   {"TH", "th"}, {"UAX", "uh r"}, {"UH", "uh"}, {"UU", "uw"}, {"V", "v"},
      {"W", "w"},   {"Z", "z"},   {"ZH", "zh"},
  };
  // The prefix does not prove that a name is English: the French EUL0 passes too and would be read
  // as L with a digit. Callers must pass names of the English set only.
  if (name.size() < 3 || name.substr(0, 2) != "EU") return {};
  name.remove_prefix(2);
  std::string digit;
  // Only 0, 1 and 2 count as stress. Another final digit stays in the name, which then matches no
  // row.
  if (!name.empty() && name.back() >= '0' && name.back() <= '2') {
    digit = std::string(1, name.back());
    name.remove_suffix(1);
  }
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    std::string out = r.phones;
    const size_t space = out.find(' ');
    // Without a digit this inserts an empty string, so consonants come out unchanged.
    out.insert(space == std::string::npos ? out.size() : space, digit);
    return out;
  }
  return {};
}

// Collects the pronunciations of one set from comma-separated rows: the spelling is the first
// field, the pronunciations are the third, separated by semicolons, with phone names separated by
// spaces. The second field and those after the third are ignored. Both outputs are reset first, so
// a call replaces earlier results, and reading both sets takes two calls on the same text. Words
// keep the order in which their first accepted pronunciation appears.
void LtsReadFrenchCsv(std::string_view text, LtsLang lang, std::vector<LtsWord>* words, FrCsvCounts* counts) {
  *counts = FrCsvCounts{};
  words->clear();
  const LangProfile& profile = *FindLangProfile("cfr");
  const bool english = lang == LtsLang::kFrenchEnglish;
  // Maps a spelling to its position in the word list. Positions stay valid when the vector
  // reallocates; pointers to its elements would not.
  std::unordered_map<std::string, size_t> index;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(pos, end - pos);
    pos = end + 1;
    // With CRLF line ends the carriage return would otherwise stick to the last phone name or hide
    // a final ":R" tag.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.empty() || row[0] == '#') continue;
    const size_t c1 = row.find(',');
    const size_t c2 = c1 == std::string_view::npos ? c1 : row.find(',', c1 + 1);
    // Rows with fewer than two commas are dropped before the line count, so they leave no trace in
    // the counts.
    if (c2 == std::string_view::npos) continue;
    ++counts->lines;
    const size_t c3 = row.find(',', c2 + 1);
    const std::string_view phonesField =
        row.substr(c2 + 1, c3 == std::string_view::npos ? std::string_view::npos : c3 - c2 - 1);
    std::string key(row.substr(0, c1));
    bool keyOk = !key.empty() && key.size() <= 29;
    for (char& ch : key) {
      // Folds ASCII capitals only. An accented capital such as 0xC9 goes to the letter lookup
      // unchanged, and the alphabets above list only the lowercase forms.
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
      // The cast matters where char is signed: 0xE9 would otherwise arrive as a negative number.
      keyOk = keyOk && LtsLetterIndexOf(static_cast<unsigned char>(ch), lang) >= 0;
    }
    size_t p = 0;
    bool counted = false;
    // A trailing semicolon leaves p equal to the field size; that last pass finds an empty piece
    // and skips it. After it p exceeds the size and the loop ends.
    while (p <= phonesField.size()) {
      size_t semi = phonesField.find(';', p);
      if (semi == std::string_view::npos) semi = phonesField.size();
      std::string_view pron = phonesField.substr(p, semi - p);
      p = semi + 1;
      if (pron.empty()) continue;
      const bool tagged = pron.size() > 2 && pron.substr(pron.size() - 2) == ":R";
      if (tagged) pron.remove_suffix(2);
      // The ":R" tag marks the words read as English. From "X;Y:R" the French run takes X and the
      // English run takes Y.
      if (tagged != english) continue;
      // Tested after the tag, so a bad spelling counts only if its row has a pronunciation for
      // this set, and then once per row however many there are.
      if (!keyOk) {
        if (!counted) ++counts->skippedKeys;
        counted = true;
        continue;
      }
      std::vector<uint8_t> codes;
      bool known = true;
      size_t q = 0;
      while (q < pron.size() && known) {
        size_t sp = pron.find(' ', q);
        if (sp == std::string_view::npos) sp = pron.size();
        std::string name(pron.substr(q, sp - q));
        q = sp + 1;
        if (name.empty()) continue;
        // The French walk gives unstressed vowels: train on those.
        if (!english && name.size() > 1 && name.back() == '1') {
          std::string bare = name;
          bare.back() = '0';
          // The stressed name is kept when the profile has no code for the unstressed one.
          if (PhoneCodeOf(profile, bare) > 0) name = bare;
        }
        const int32_t code = PhoneCodeOf(profile, name);
        // One profile serves both sets, so the code range tells them apart. A single phone outside
        // the range rejects the whole pronunciation.
        const bool inSet = english ? code >= 121 && code <= 189 : code > 0 && code < 100;
        known = inSet;
        // An out-of-range code may be truncated here, but the list is then discarded below.
        codes.push_back(static_cast<uint8_t>(code));
      }
      // A pronunciation made only of spaces yields no codes and is counted here as well.
      if (!known || codes.empty()) {
        ++counts->unknownPhones;
        continue;
      }
      // The word is created only once a pronunciation has passed, so no entry stays without one.
      // Rows that differ only in ASCII case, such as "Port" and "port", share an entry.
      auto [it, fresh] = index.emplace(key, words->size());
      if (fresh) words->push_back({key, {}});
      // Taken after the push_back, which may move the elements.
      LtsWord& w = (*words)[it->second];
      // Compares codes, not text, so French pronunciations that differ only in a stress digit
      // reduced above count as repeats.
      if (std::find(w.prons.begin(), w.prons.end(), codes) != w.prons.end()) {
        ++counts->repeats;
        continue;
      }
      w.prons.push_back(std::move(codes));
      ++counts->prons;
    }
  }
  counts->words = static_cast<int32_t>(words->size());
}

}  // namespace kxdb
