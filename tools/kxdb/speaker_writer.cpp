// Speaker database writer: build profiles, unit keys, boundary marks, unit
// cutting, boundary features, Opus coding and the file layouts. Everything
// is written byte by byte in little-endian order.
#include "kxdb/speaker_writer.h"

#include <opus/opus.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <set>

namespace kxdb {
namespace {

// Stores the message if the caller gave a place for it and returns false, so that a failing check
// can be a single return statement.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Folds only A to Z and leaves other bytes alone, so the result does not depend on the locale.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// ---- Profiles ----------------------------------------------------------------

// Name without its final stress digit.
std::string BaseOf(const std::string& name) {
  // At most one digit goes: AXR2 becomes AXR and K stays as it is. Names that are not vowels lose
  // theirs too (wb0 gives wb, t1 gives t), so a shortened name alone does not prove a vowel.
  if (!name.empty() && name.back() >= '0' && name.back() <= '9') return name.substr(0, name.size() - 1);
  return name;
}

// Turns the -1 of PhoneCodeOf into 0, the empty entry at the head of the phone tables, because the
// property tables hold unsigned bytes. A misspelt class name therefore shows up as class 0 and not
// as an error.
int32_t CodeOrZero(const LangProfile& p, const char* name) {
  int32_t c = PhoneCodeOf(p, name);
  return c < 0 ? 0 : c;
}

// One row of the English phone property tables: every code whose base name
// is `base` takes these classes (named by phones).
struct EnglishRow {
  const char* base;
  // Number of the base phone, shared by its stress variants. MakeUnitContextKey puts it into the
  // 11-byte key beside the full phone code.
  uint8_t stressless;
  const char* leftNeighbour;   // nullptr: the phone itself (its stress-0 form for a vowel)
  const char* rightNeighbour;
  const char* leftContext;
  const char* rightContext;
  // ApplyEnglishRows takes the value 1 as the sign of a vowel.
  uint8_t manner;
  // Must not be 0 for a spoken phone: WriteSpeakerDatabase refuses labels whose code has voicing
  // 0.
  uint8_t voicing;
};

// Fills the property tables for the codes whose base name has a row. The names and classKeyRule
// must be set before the call, because the classes are looked up by name and the phone map depends
// on the rule. Codes without a row, such as send or IP, are left untouched.
void ApplyEnglishRows(LangProfile* p, const EnglishRow* rows, size_t count) {
  for (int32_t code = 1; code < p->phoneTableSize && code < 256; ++code) {
    const std::string& name = p->phoneNames[static_cast<size_t>(code)];
    if (name.empty()) continue;
    std::string base = BaseOf(name);
    for (size_t i = 0; i < count; ++i) {
      const EnglishRow& r = rows[i];
      if (base != r.base) continue;
      bool isVowel = r.manner == 1;
      // Classes that point to the phone itself use the stress-0 form of a vowel, so IH2 refers to
      // IH0. The Scottish EN is a vowel without a digit; the length test keeps it as EN, since EN0
      // is not in that phone set and would give class 0.
      std::string self = isVowel && name.size() > base.size() ? base + "0" : name;
      auto cls = [&](const char* n) { return static_cast<uint8_t>(CodeOrZero(*p, n != nullptr ? n : self.c_str())); };
      size_t c = static_cast<size_t>(code);
      p->stressless[c] = r.stressless;
      p->leftNeighbour[c] = cls(r.leftNeighbour);
      p->rightNeighbour[c] = cls(r.rightNeighbour);
      p->leftContext[c] = cls(r.leftContext);
      p->rightContext[c] = cls(r.rightContext);
      p->manner[c] = r.manner;
      p->vowel[c] = isVowel ? 1 : 0;
      p->voicing[c] = r.voicing;
      // Only the mapped rule removes the stress here: A2 maps to A0 in the Scottish build and to
      // itself in the Irish one.
      p->phoneMap[c] = p->classKeyRule == ClassKeyRule::kMapped ? cls(nullptr) : static_cast<uint8_t>(code);
      p->unstressed[c] = p->phoneMap[c];
      break;
    }
  }
}

// The position in the list is the phone code that goes into the unit records, so entries must not
// be moved or taken out; an empty string holds the place of an unused code. count must fit the
// profile's name array.
void SetNames(LangProfile* p, const char* const* names, int32_t count) {
  p->phoneTableSize = count;
  for (int32_t i = 0; i < count; ++i) p->phoneNames[static_cast<size_t>(i)] = names[i];
}

// Irish English: the phone property tables of the unit keys.
const char* const kIrishNames[] = {
    "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0", "AH1", "AH2", "AW0", "AW1", "AW2", "AX0", "AX1", "AX2",
    "AXR0", "AXR1", "AXR2", "AY0", "AY1", "AY2", "B", "CH", "D", "DH", "EH0", "EH1", "EH2", "EN0", "ER0", "ER1",
    "ER2", "EU0", "EU1", "EU2", "EY0", "EY1", "EY2", "F", "G", "HH", "IH0", "IH1", "IH2", "II0", "II1", "II2",
    "JH", "K", "L", "M", "N", "NG", "OH0", "OH1", "OH2", "OO0", "OO1", "OO2", "OW0", "OW1", "OW2", "OY0",
    "OY1", "OY2", "P", "R", "S", "SH", "T", "TH", "UH0", "UH1", "UH2", "UU0", "UU1", "UU2", "V", "W",
    "Y", "Z", "ZH", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "send", "IP", "wend", "wb0", "qend", "IP", "send", "AP",
};

// A left context can be coarser than the left neighbour. L keeps L as its neighbour class but has
// N as its context, so the class key tells L from N on the left while byte 6 of the context key
// does not.
const EnglishRow kIrishRows[] = {
    {"A", 1, "A0", "A0", "A0", "A0", 1, 1},         {"AA", 2, "A0", "A0", "A0", "A0", 1, 1},
    {"AH", 3, "A0", "A0", "A0", "A0", 1, 1},        {"AW", 4, "UU0", "A0", "UU0", "A0", 1, 1},
    {"AX", 5, "AX0", "AX0", "AX0", "AX0", 1, 1},    {"AXR", 6, "ER0", "AX0", "ER0", "AX0", 1, 1},
    {"AY", 7, "II0", "A0", "II0", "A0", 1, 1},      {"B", 8, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"CH", 9, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"D", 10, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"DH", 11, nullptr, nullptr, nullptr, nullptr, 3, 3}, {"EH", 12, "EH0", "EH0", "EH0", "EH0", 1, 1},
    {"EN", 13, "N", "EN0", "N", "AX0", 1, 1},       {"ER", 14, "ER0", "ER0", "ER0", "AX0", 1, 1},
    {"EU", 15, "UU0", "A0", "UU0", "A0", 1, 1},     {"EY", 16, "II0", "EH0", "II0", "EH0", 1, 1},
    {"F", 17, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"G", 18, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"HH", 19, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"IH", 20, "II0", "IH0", "II0", "II0", 1, 1},
    {"II", 21, "II0", "II0", "II0", "II0", 1, 1},   {"JH", 22, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"K", 23, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"L", 24, "L", "L", "N", "L", 2, 1},
    {"M", 25, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"N", 26, nullptr, nullptr, nullptr, nullptr, 2, 1},
    {"NG", 27, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"OH", 28, "OO0", "OO0", "OO0", "OO0", 1, 1},
    {"OO", 29, "OO0", "OO0", "OO0", "OO0", 1, 1},   {"OW", 30, "UU0", "OO0", "UU0", "OO0", 1, 1},
    {"OY", 31, "II0", "OO0", "II0", "OO0", 1, 1},   {"P", 32, "P", "P", "B", "P", 3, 2},
    {"R", 33, nullptr, nullptr, nullptr, nullptr, 3, 1}, {"S", 34, nullptr, nullptr, nullptr, nullptr, 3, 2},
    {"SH", 35, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"T", 36, nullptr, nullptr, nullptr, nullptr, 3, 2},
    {"TH", 37, nullptr, nullptr, nullptr, nullptr, 3, 2}, {"UH", 38, "UU0", "UU0", "UU0", "UU0", 1, 1},
    {"UU", 39, "UU0", "UU0", "UU0", "UU0", 1, 1},   {"V", 40, nullptr, nullptr, nullptr, nullptr, 2, 3},
    {"W", 41, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"Y", 42, nullptr, nullptr, nullptr, nullptr, 2, 1},
    {"Z", 43, nullptr, nullptr, nullptr, nullptr, 3, 3}, {"ZH", 44, nullptr, nullptr, nullptr, nullptr, 3, 3},
};

// Scottish English: the build's own 78-entry phone set. Its key tables follow
// the Irish ones phone by phone (a diphthong's left class by how it ends, its
// right class by how it begins; OH and OY meet OOH); the class key's phone
// byte is the vowel's stress-0 form and the context keys' manner bytes are
// the broad classes (1 vowel, 2 sonorant, 3 voiced, 4 voiceless, 5 pause).
const char* const kScottishNames[] = {
    "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0", "AH1", "AH2", "AI0", "AI1", "AI2", "AU0", "AU1", "AU2",
    "AX0", "AX1", "AX2", "AXR0", "AXR1", "AXR2", "B", "CH", "D", "DH", "EE0", "EE1", "EE2", "EH0", "EH1", "EH2",
    "EN", "ER0", "ER1", "ER2", "F", "G", "H", "IH0", "IH1", "IH2", "II0", "II1", "II2", "J", "JH", "K",
    "L", "M", "N", "NG", "OH0", "OH1", "OH2", "OO0", "OO1", "OO2", "OOH0", "OOH1", "OOH2", "OY0", "OY1", "OY2",
    "P", "R", "S", "SH", "T", "TH", "V", "W", "X", "YH0", "YH1", "YH2", "Z", "ZH", "", "",
    "", "", "", "", "", "", "", "", "", "", "send", "IP", "wend", "wb0", "qend", "wl",
    "send", "AP",
};

const EnglishRow kScottishRows[] = {
    {"A", 1, "A0", "A0", "A0", "A0", 1, 1},         {"AA", 2, "A0", "A0", "A0", "A0", 1, 1},
    {"AH", 3, "A0", "A0", "A0", "A0", 1, 1},        {"AI", 4, "II0", "A0", "II0", "A0", 1, 1},
    {"AU", 5, "YH0", "A0", "YH0", "A0", 1, 1},      {"AX", 6, "AX0", "AX0", "AX0", "AX0", 1, 1},
    {"AXR", 7, "ER0", "AX0", "ER0", "AX0", 1, 1},   {"B", 8, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"CH", 9, nullptr, nullptr, nullptr, nullptr, 4, 2}, {"D", 10, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"DH", 11, nullptr, nullptr, nullptr, nullptr, 3, 3}, {"EE", 12, "EE0", "EE0", "EE0", "EE0", 1, 1},
    {"EH", 13, "EH0", "EH0", "EH0", "EH0", 1, 1},   {"EN", 14, "N", "EN", "N", "AX0", 1, 1},
    {"ER", 15, "ER0", "ER0", "ER0", "AX0", 1, 1},   {"F", 16, nullptr, nullptr, nullptr, nullptr, 4, 2},
    {"G", 17, nullptr, nullptr, nullptr, nullptr, 3, 3}, {"H", 18, nullptr, nullptr, nullptr, nullptr, 2, 2},
    {"IH", 19, "II0", "IH0", "II0", "II0", 1, 1},   {"II", 20, "II0", "II0", "II0", "II0", 1, 1},
    {"J", 21, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"JH", 22, nullptr, nullptr, nullptr, nullptr, 4, 3},
    {"K", 23, nullptr, nullptr, nullptr, nullptr, 4, 2}, {"L", 24, "L", "L", "N", "L", 2, 1},
    {"M", 25, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"N", 26, nullptr, nullptr, nullptr, nullptr, 2, 1},
    {"NG", 27, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"OH", 28, "OOH0", "OOH0", "OOH0", "OOH0", 1, 1},
    {"OO", 29, "OO0", "OO0", "OO0", "OO0", 1, 1},   {"OOH", 30, "OOH0", "OOH0", "OOH0", "OOH0", 1, 1},
    {"OY", 31, "II0", "OOH0", "II0", "OOH0", 1, 1}, {"P", 32, "P", "P", "B", "P", 4, 2},
    {"R", 33, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"S", 34, nullptr, nullptr, nullptr, nullptr, 4, 2},
    {"SH", 35, nullptr, nullptr, nullptr, nullptr, 4, 2}, {"T", 36, nullptr, nullptr, nullptr, nullptr, 4, 2},
    {"TH", 37, nullptr, nullptr, nullptr, nullptr, 4, 2}, {"V", 38, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"W", 39, nullptr, nullptr, nullptr, nullptr, 2, 1}, {"X", 40, nullptr, nullptr, nullptr, nullptr, 4, 2},
    {"YH", 41, "YH0", "YH0", "YH0", "YH0", 1, 1},   {"Z", 42, nullptr, nullptr, nullptr, nullptr, 3, 3},
    {"ZH", 43, nullptr, nullptr, nullptr, nullptr, 3, 3},
};

// Canadian French phone table.
const char* const kFrenchNames[] = {
    "", "A0", "A1", "AA0", "AA1", "AAL0", "AAL1", "AL0", "AL1", "AN0", "AN1", "ANL0", "ANL1", "AO0", "AO1", "AOL0",
    "AOL1", "AQ0", "AQ1", "AX0", "AX1", "B", "CH", "D", "DH", "DZ", "E0", "E1", "EH0", "EH1", "EHL0", "EHL1",
    "EL0", "EL1", "EN0", "EN1", "ENL0", "ENL1", "EU0", "EU1", "EUL0", "EUL1", "F", "G", "HH", "I0", "I1", "IH0",
    "IH1", "IL0", "IL1", "J", "JH", "K", "L", "M", "N", "NG", "NY", "O0", "O1", "OE0", "OE1", "OEL0",
    "OEL1", "OL0", "OL1", "ON0", "ON1", "ONL0", "ONL1", "P", "R", "RH", "S", "SH", "T", "TH", "TS", "U0",
    "U1", "UH0", "UH1", "UL0", "UL1", "UN0", "UN1", "UNL0", "UNL1", "V", "W", "WJ", "Y0", "Y1", "YH0", "YH1",
    "YL0", "YL1", "Z", "ZH", "", "", "send", "IP", "wend", "wb0", "qend", "send", "", "", "", "TX",
    "TD", "DN", "", "", "", "", "", "", "", "aa0", "aa1", "aa2", "ae0", "ae1", "ae2", "ah0",
    "ah1", "ah2", "ao0", "ao1", "ao2", "aw0", "aw1", "aw2", "ay0", "ay1", "ay2", "b", "ch", "d", "dh", "eh0",
    "eh1", "eh2", "er0", "er1", "er2", "ey0", "ey1", "ey2", "f", "g", "hh", "ih0", "ih1", "ih2", "iy0", "iy1",
    "iy2", "jh", "k", "l", "m", "n", "ng", "ow0", "ow1", "ow2", "oy0", "oy1", "oy2", "p", "r", "s",
    "sh", "t", "th", "uh0", "uh1", "uh2", "uw0", "uw1", "uw2", "v", "w", "y", "z", "zh", "kv", "pv",
    "tv", "dn", "tn", "tq", "t1", "td", "dv", "dj", "tc",
};

// The comparison is exact in case, which the French tables need: D is a French phone and d an
// English one.
bool InList(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* x : list) {
    if (s == x) return true;
  }
  return false;
}

// The ranges are positions in kFrenchNames: A0 to AX1, E0 to EUL1, I0 to IL1, O0 to ONL1, U0 to
// UNL1 and Y0 to YL1. A name inserted into that table shifts the codes behind it and breaks these
// ranges.
bool IsFrenchVowelCode(int32_t c) {
  return (c >= 1 && c <= 20) || (c >= 26 && c <= 41) || (c >= 45 && c <= 50) || (c >= 59 && c <= 70) ||
         (c >= 79 && c <= 88) || (c >= 92 && c <= 97);
}

// Derives the tables code by code from the names, so SetNames must have run. Each code gets its
// broad class and voicing, then the merged phone code of the unit key, then four neighbour maps.
// Many English phones (codes 121 to 200) map to French classes, so a unit beside an English phone
// can share a class with one beside a French phone.
void BuildFrenchTables(LangProfile* p) {
  auto code = [&](const char* n) { return static_cast<uint8_t>(CodeOrZero(*p, n)); };
  // Unnamed codes that become 0 in the key maps. Codes 100 and 101 have no name either but are
  // handled apart: the context maps send them to 104.
  auto isFree = [](int32_t c) { return (c >= 108 && c <= 110) || (c >= 114 && c <= 120) || c > 200; };
  for (int32_t c = 0; c < 256; ++c) {
    size_t i = static_cast<size_t>(c);
    const std::string& name = p->phoneNames[i];
    std::string base = BaseOf(name);
    bool english = c >= 121 && c <= 200;
    // An English vowel needs both a stress digit and a listed base. t1 also ends in a digit, but
    // its base t is not in the list, so it stays a consonant.
    bool englishVowel = english && base != name &&
                        InList(base, {"aa", "ae", "ah", "ao", "aw", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"});
    bool vowel = IsFrenchVowelCode(c) || englishVowel;
    p->vowel[i] = vowel ? 1 : 0;

    // Broad class (1 vowel, 2 sonorant, 3 voiced obstruent, 4 voiceless, 5 boundary).
    uint8_t broad = 0;
    if (vowel) broad = 1;
    else if (InList(name, {"HH", "J", "L", "M", "N", "NG", "NY", "R", "W", "WJ", "TX", "DN", "hh", "l", "m", "n",
                           "ng", "r", "w", "y", "dn", "tn"}))
      broad = 2;
    else if (InList(name, {"B", "D", "DH", "DZ", "G", "JH", "RH", "V", "Z", "ZH", "TD", "b", "d", "dh", "g", "v", "z",
                           "zh", "kv", "pv", "tv", "tq", "td", "dv", "dj"}))
      broad = 3;
    else if (InList(name, {"CH", "F", "K", "P", "S", "SH", "T", "TH", "TS", "ch", "f", "jh", "k", "p", "s", "sh", "t",
                           "th", "t1", "tc"}))
      broad = 4;
    else if (c >= 102 && c <= 107)
      broad = 5;
    p->manner[i] = broad;
    // Boundaries and unnamed codes get 0, and that value is what makes WriteSpeakerDatabase refuse
    // them as phones in a label.
    p->voicing[i] = broad == 1 || broad == 2 ? 1 : broad == 3 ? 3 : broad == 4 ? 2 : 0;

    // Phone code of a unit key: vowels lose their stress, with merges.
    uint8_t un = static_cast<uint8_t>(c);
    if (isFree(c)) {
      un = 0;
    } else if (IsFrenchVowelCode(c)) {
      // AA, EL, IH, UH and YH fold into A0, E0, I0, U0 and Y0; the other vowels only lose their
      // stress. IL, UL and YL keep a code of their own here (IL1 becomes IL0), although the
      // context maps below merge them with I0, U0 and Y0.
      std::string b = base;
      if (b == "AA" || b == "A") un = code("A0");
      else if (b == "EL") un = code("E0");
      else if (b == "IH") un = code("I0");
      else if (b == "UH") un = code("U0");
      else if (b == "YH") un = code("Y0");
      else un = code((b + "0").c_str());
    } else if (englishVowel) {
      // English vowels keep two stress levels: ah2 becomes ah1, while ah0 and ah1 stay apart.
      if (name.back() == '2') un = code((base + "1").c_str());
    } else if (name == "TD") {
      un = code("T");
    } else if (name == "DN") {
      un = code("D");
    } else if (name == "kv") {
      un = code("k");
    } else if (name == "pv") {
      un = code("p");
    } else if (InList(name, {"tv", "tn", "tq", "t1", "td", "tc"})) {
      // Variants count as their plain phone in the unit key. The broad class above was taken from
      // the original name, so the manner table still has tn as a sonorant and tq as voiced.
      un = code("t");
    } else if (InList(name, {"dn", "dv", "dj"})) {
      un = code("d");
    }
    // MakeUnitClassKey sends the phone and both neighbours through this table in the French build,
    // so the neighbour maps below are then read with codes that are already merged.
    p->unstressed[i] = un;
    p->phoneMap[i] = un;

    // The four context maps: common part, then the rows that differ.
    uint8_t common = static_cast<uint8_t>(c);
    // The first match wins, so the order of this chain is part of the result. A code that matches
    // nothing keeps itself: RH stays RH.
    if (isFree(c)) common = 0;
    else if (c == 103 || c == 106 || c == 107) common = 102;
    else if (c == 100 || c == 101 || c == 105) common = 104;
    else if (name == "A1" || base == "AA" || base == "AAL" || base == "AL") common = code("A0");
    else if (name == "AO1" || base == "AOL") common = code("AO0");
    else if (base == "AQ" || name == "AX1") common = code("AX0");
    else if (name == "E1" || base == "EL") common = code("E0");
    else if (name == "I1" || base == "IH" || base == "IL") common = code("I0");
    else if (name == "U1" || base == "UH" || base == "UL") common = code("U0");
    else if (name == "Y1" || base == "YH" || base == "YL") common = code("Y0");
    else if (name == "JH" || name == "jh" || name == "zh") common = code("ZH");
    else if (name == "DN" || name == "n" || name == "dn") common = code("N");
    else if (english && base == "aa") common = code("A0");
    else if (name == "ah0") common = code("AX0");
    else if (name == "ah1" || name == "ah2") common = code("A0");
    else if (english && base == "ao") common = code("AO0");
    else if (name == "b") common = code("B");
    else if (InList(name, {"d", "dv", "dj"})) common = code("D");
    else if (name == "f") common = code("F");
    else if (name == "hh") common = code("HH");
    else if (english && base == "ih") common = code("E0");
    else if (english && base == "iy") common = code("I0");
    else if (InList(name, {"k", "kv"})) common = code("K");
    else if (name == "l") common = code("L");
    else if (name == "m") common = code("M");
    else if (name == "ng") common = code("NG");
    else if (name == "r") common = code("R");
    else if (InList(name, {"t", "tv", "tn", "tq", "t1", "td", "tc"})) common = code("T");
    else if (english && (base == "uh" || base == "uw")) common = code("U0");
    else if (name == "v") common = code("V");

    // An exception to the common class: the phones in bases take four classes, in the order right
    // context, right neighbour, left context, left neighbour.
    struct Row {
      std::initializer_list<const char*> bases;
      const char *ctxRight, *clsRight, *ctxLeft, *clsLeft;
    };
    // O1 takes the row of O: it counts as O0 in both right-hand maps, as U0 in the left context
    // and as O0 as a left neighbour. ON1 gives AO0, ON0, AN0 and AN0.
    static const Row kRows[] = {
        {{"AN", "ANL"}, "AO0", "AO0", "AN0", "AN0"}, {{"ON", "ONL"}, "AO0", "ON0", "AN0", "AN0"},
        {{"EN", "ENL"}, "E0", "EH0", "AN0", "EN0"},  {{"UN", "UNL"}, "OE0", "OE0", "AN0", "EN0"},
        {{"EH", "EHL"}, "E0", "EH0", "EH0", "EH0"},  {{"EU", "EUL"}, "EU0", "EU0", "U0", "U0"},
        {{"O", "OL"}, "O0", "O0", "U0", "O0"},       {{"OE", "OEL"}, "OE0", "OE0", "EH0", "OE0"},
        {{"CH"}, "S", "S", "SH", "SH"},              {{"DZ"}, "S", "S", "Z", "Z"},
        {{"S"}, "S", "S", "Z", "Z"},                 {{"TS"}, "T", "T", "Z", "Z"},
        {{"SH"}, "S", "S", "SH", "SH"},              {{"Z"}, "S", "S", "Z", "Z"},
        {{"DH"}, "D", "D", "DH", "DH"},              {{"TH"}, "T", "T", "TH", "TH"},
        {{"G"}, "K", "G", "G", "G"},                 {{"P"}, "F", "P", "P", "P"},
        {{"V"}, "V", "V", "B", "V"},                 {{"NY"}, "NG", "NG", "NY", "NY"},
        {{"J"}, "J", "J", "I0", "J"},                {{"W"}, "W", "W", "U0", "W"},
        {{"WJ"}, "Y0", "Y0", "Y0", "WJ"},            {{"TX"}, "T", "TX", "T", "TX"},
        {{"TD"}, "T", "T", "D", "D"},                {{"ae"}, "A0", "A0", "EH0", "EH0"},
        {{"aw"}, "A0", "A0", "U0", "U0"},            {{"ay"}, "A0", "A0", "I0", "I0"},
        {{"ch"}, "S", "S", "SH", "SH"},              {{"dh"}, "D", "D", "DH", "DH"},
        {{"eh"}, "E0", "EH0", "EH0", "EH0"},         {{"er"}, "AX0", "AX0", "R", "R"},
        {{"ey"}, "E0", "E0", "I0", "I0"},            {{"g"}, "K", "G", "G", "G"},
        {{"ow"}, "O0", "O0", "U0", "O0"},            {{"oy"}, "AO0", "AO0", "E0", "E0"},
        {{"p", "pv"}, "F", "P", "P", "P"},           {{"s"}, "S", "S", "Z", "S"},
        {{"sh"}, "S", "S", "SH", "SH"},              {{"th"}, "T", "T", "TH", "TH"},
        {{"w"}, "W", "W", "U0", "W"},                {{"y"}, "J", "J", "I0", "J"},
        {{"z"}, "S", "S", "Z", "Z"},
    };
    uint8_t ctxRight = common, clsRight = common, ctxLeft = common, clsLeft = common;
    // Boundary and unnamed codes stay out of the search and keep the common class chosen above.
    if (!name.empty() && c <= 200 && c != 102 && !(c >= 103 && c <= 107)) {
      for (const Row& r : kRows) {
        bool hit = false;
        // Comparing the base lets one row cover both stress forms. Case counts, so the row of G
        // does not catch g.
        for (const char* b : r.bases) hit = hit || base == b || (english ? false : name == b);
        if (!hit) continue;
        ctxRight = code(r.ctxRight);
        clsRight = code(r.clsRight);
        ctxLeft = code(r.ctxLeft);
        clsLeft = code(r.clsLeft);
        break;
      }
    }
    p->rightContext[i] = ctxRight;
    p->rightNeighbour[i] = clsRight;
    p->leftContext[i] = ctxLeft;
    p->leftNeighbour[i] = clsLeft;
  }
}

// The boundary codes are positions in kIrishNames: 101 is send, 102 IP and 105 qend. A phrase
// start and a sentence end share the byte 101 and are told apart by the slot of the record in
// which they stand.
LangProfile MakeIrish() {
  LangProfile p{};
  p.code = "ire";
  p.speakerFolder = "sorrel";
  SetNames(&p, kIrishNames, static_cast<int32_t>(std::size(kIrishNames)));
  p.contextKeyBytes = 11;
  p.classSizeBytes = 4;
  p.engKeyword = true;
  p.classKeyRule = ClassKeyRule::kEnglish;
  ApplyEnglishRows(&p, kIrishRows, std::size(kIrishRows));
  p.beforePhrase = 101;
  p.sentenceEnd = 101;
  p.questionEnd = 105;
  p.phraseBreak = 102;
  // MarkPhrase stores these weights in the low three bits of record byte 5, where 7 is the largest
  // value that fits.
  p.weightSentenceEnd = 5;
  p.weightQuestionEnd = 6;
  p.weightPhraseBreak = 4;
  p.weightWordEnd = 1;
  p.leftAfterWord = 1;
  p.stressStepPrimary = 1;
  p.stressStepSecondary = 1;
  return p;
}

// The boundary codes are positions in kScottishNames: 90 send, 91 IP, 94 qend. Primary stress
// counts 2 here, so the joint after such a phone is strong for MakeUnitContextKey, which asks for
// more than 1; secondary stress counts 1 and is not.
LangProfile MakeScottish() {
  LangProfile p{};
  p.code = "ste";
  p.speakerFolder = "heath";
  SetNames(&p, kScottishNames, static_cast<int32_t>(std::size(kScottishNames)));
  p.contextKeyBytes = 10;
  p.classSizeBytes = 4;
  p.engKeyword = true;
  p.classKeyRule = ClassKeyRule::kMapped;
  ApplyEnglishRows(&p, kScottishRows, std::size(kScottishRows));
  for (size_t c : {90, 91, 93, 94, 95, 96, 97}) p.manner[c] = 5;
  p.beforePhrase = 90;  // 'Z'
  p.sentenceEnd = 90;
  p.questionEnd = 94;   // '^'
  p.phraseBreak = 91;   // '['
  p.weightSentenceEnd = 5;
  p.weightQuestionEnd = 6;
  p.weightPhraseBreak = 4;
  p.weightWordEnd = 1;  // ']'
  p.leftAfterWord = 1;
  p.stressStepPrimary = 2;
  p.stressStepSecondary = 1;
  return p;
}

// The boundary codes are positions in kFrenchNames: 102 send, 103 IP, 106 qend. Class sizes take
// two bytes in this build, so the writer refuses a class of more than 32767 units. With engKeyword
// off, the keyword ENG gets the code of an unknown one.
LangProfile MakeFrench() {
  LangProfile p{};
  p.code = "cfr";
  p.speakerFolder = "linnet";
  SetNames(&p, kFrenchNames, static_cast<int32_t>(std::size(kFrenchNames)));
  p.contextKeyBytes = 10;
  p.classSizeBytes = 2;
  p.engKeyword = false;
  p.classKeyRule = ClassKeyRule::kFrench;
  BuildFrenchTables(&p);
  p.beforePhrase = 102;  // 'f'
  p.sentenceEnd = 102;
  p.questionEnd = 106;   // 'j'
  p.phraseBreak = 103;   // 'g'
  p.weightSentenceEnd = 5;
  p.weightQuestionEnd = 6;
  p.weightPhraseBreak = 4;
  p.weightWordEnd = 1;   // 'i'
  p.leftAfterWord = 1;
  p.stressStepPrimary = 1;
  p.stressStepSecondary = 1;
  return p;
}

// ---- Little-endian output ----------------------------------------------------

struct ByteSink {
  // Bytes are only appended and nothing is patched later, so a count has to be known before the
  // data that it describes.
  std::vector<uint8_t> bytes;
  // Keeps the low eight bits only, so a value must be checked for range before it gets here.
  void U8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // The cast to uint16_t stops sign extension: -2 is written as the bytes FE FF.
  void I16(int32_t v) { U16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v)))); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Raw(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
};

// ---- Signal analysis -----------------------------------------------------------

double Sample(const std::vector<int16_t>& x, int64_t i) {
  // Outside the recording the signal counts as silence, so analysis windows and codec lead-ins may
  // reach past either end. The index has 64 bits so that a position plus an offset does not
  // overflow.
  return (i >= 0 && i < static_cast<int64_t>(x.size())) ? x[static_cast<size_t>(i)] : 0.0;
}

// Level of the 256 samples around centre. The + 1.0 puts digital silence at 0 dB instead of minus
// infinity; an RMS of 100 gives 40 dB and full scale about 90. At the edge of a recording the
// absent samples count as zeros and lower the result.
double EnergyDb(const std::vector<int16_t>& x, int32_t centre) {
  double sum = 0;
  for (int32_t i = -128; i < 128; ++i) {
    double v = Sample(x, static_cast<int64_t>(centre) + i);
    sum += v * v;
  }
  return 10.0 * std::log10(sum / 256.0 + 1.0);
}

// Forward radix-2 transform in place, without scaling. The size must be a power of two, since both
// the bit reversal and the doubling block length rest on it.
void Fft(std::vector<std::complex<double>>* data) {
  std::vector<std::complex<double>>& a = *data;
  size_t n = a.size();
  // Puts the input into bit-reversed order: j counts upward with its bits mirrored, for n = 8 as
  // 4, 2, 6, 1 and so on. The test i < j swaps each pair once; a second swap would undo the first.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    double ang = -2.0 * M_PI / static_cast<double>(len);
    std::complex<double> w(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u(1.0, 0.0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> t = a[i + k + len / 2] * u;
        // The upper element has to be written first, while a[i + k] still holds the old value.
        a[i + k + len / 2] = a[i + k] - t;
        a[i + k] += t;
        u *= w;
      }
    }
  }
}

constexpr int32_t kCepstrumOrder = 12;
// Goes to Fft as the size, so it must stay a power of two. At 22050 Hz the window is about 23 ms
// long.
constexpr int32_t kCepstrumWindow = 512;
using Cepstrum = std::array<double, kCepstrumOrder>;

// Coefficients 1 to 12 of the real cepstrum of a Hann-windowed frame. Scaling the signal adds a
// constant to its log spectrum, which ends up in coefficient 0 alone; that one is left out, so
// boundaries that differ mainly in loudness stay close together.
Cepstrum CepstrumAt(const std::vector<int16_t>& x, int32_t centre) {
  std::vector<std::complex<double>> buf(kCepstrumWindow);
  for (int32_t i = 0; i < kCepstrumWindow; ++i) {
    double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / kCepstrumWindow);
    buf[static_cast<size_t>(i)] = Sample(x, static_cast<int64_t>(centre) - kCepstrumWindow / 2 + i) * w;
  }
  Fft(&buf);
  const int32_t half = kCepstrumWindow / 2;
  std::vector<double> logMag(static_cast<size_t>(half) + 1);
  // The + 1.0 avoids the logarithm of zero. A silent frame gives 0 in each bin and so a cepstrum
  // of zeros.
  for (int32_t k = 0; k <= half; ++k) logMag[static_cast<size_t>(k)] = std::log(std::abs(buf[static_cast<size_t>(k)]) + 1.0);
  static const std::vector<double> kCos = [] {
    std::vector<double> t(kCepstrumWindow);
    for (int32_t i = 0; i < kCepstrumWindow; ++i) t[static_cast<size_t>(i)] = std::cos(2.0 * M_PI * i / kCepstrumWindow);
    return t;
  }();
  Cepstrum c{};
  for (int32_t n = 1; n <= kCepstrumOrder; ++n) {
    // The log spectrum of a real signal is symmetric, so the inverse transform needs bin 0, the
    // Nyquist bin with the sign of (-1)^n, and twice the bins in between.
    double s = logMag[0] + ((n % 2) == 0 ? 1.0 : -1.0) * logMag[static_cast<size_t>(half)];
    for (int32_t k = 1; k < half; ++k) {
      // The cosine repeats after the window length, so one table serves all coefficients: k = 100
      // and n = 6 read entry 600 - 512 = 88.
      s += 2.0 * logMag[static_cast<size_t>(k)] * kCos[static_cast<size_t>((k * n) % kCepstrumWindow)];
    }
    c[static_cast<size_t>(n - 1)] = s / kCepstrumWindow;
  }
  return c;
}

// The nearest-entry searches would rank the same without the root, but the values themselves are
// stored in cepdist.tbl.
double Distance(const Cepstrum& a, const Cepstrum& b) {
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(s);
}

// k-means with a farthest-point start; deterministic.
std::vector<Cepstrum> TrainCodebook(const std::vector<Cepstrum>& v, int32_t wanted) {
  std::vector<Cepstrum> centres;
  if (v.empty()) return centres;
  // At least one entry and no more than there are vectors: for 5 vectors, 64 wanted gives 5 and 0
  // wanted gives 1.
  size_t k = std::min<size_t>(static_cast<size_t>(std::max(1, wanted)), v.size());
  std::vector<double> nearest(v.size(), std::numeric_limits<double>::max());
  size_t pick = 0;
  while (centres.size() < k) {
    centres.push_back(v[pick]);
    double best = -1;
    for (size_t i = 0; i < v.size(); ++i) {
      // nearest already holds the minimum over the older centres, so only the newest one has to be
      // compared.
      nearest[i] = std::min(nearest[i], Distance(v[i], centres.back()));
      if (nearest[i] > best) {
        best = nearest[i];
        pick = i;
      }
    }
    if (best <= 0) break;  // fewer distinct vectors than entries
  }
  std::vector<size_t> owner(v.size(), 0);
  // A fixed number of rounds without a convergence test, so the run time depends only on the
  // sizes.
  for (int iter = 0; iter < 15; ++iter) {
    for (size_t i = 0; i < v.size(); ++i) {
      double best = std::numeric_limits<double>::max();
      for (size_t c = 0; c < centres.size(); ++c) {
        double d = Distance(v[i], centres[c]);
        // On a tie the lower entry keeps the vector, which makes the result repeatable.
        if (d < best) {
          best = d;
          owner[i] = c;
        }
      }
    }
    std::vector<Cepstrum> sum(centres.size(), Cepstrum{});
    std::vector<int32_t> count(centres.size(), 0);
    for (size_t i = 0; i < v.size(); ++i) {
      for (size_t j = 0; j < kCepstrumOrder; ++j) sum[owner[i]][j] += v[i][j];
      ++count[owner[i]];
    }
    for (size_t c = 0; c < centres.size(); ++c) {
      // A centre that has lost its vectors stays where it was; dividing by its count of zero would
      // make it NaN.
      if (count[c] == 0) continue;
      for (size_t j = 0; j < kCepstrumOrder; ++j) centres[c][j] = sum[c][j] / count[c];
    }
  }
  return centres;
}

// A tie goes to the lower index. The book must hold an entry for the result to mean anything,
// which is so once there is a unit, because TrainCodebook gives at least one entry for a non-empty
// input.
int32_t NearestEntry(const std::vector<Cepstrum>& book, const Cepstrum& v) {
  int32_t best = 0;
  double bestD = std::numeric_limits<double>::max();
  for (size_t c = 0; c < book.size(); ++c) {
    double d = Distance(v, book[c]);
    if (d < bestD) {
      bestD = d;
      best = static_cast<int32_t>(c);
    }
  }
  return best;
}

// ---- Units -------------------------------------------------------------------

struct PlannedUnit {
  // A unit refers to its recording by index. The samples are read from the speaker description
  // again for the codebook and for coding, so the description must not change while the writer
  // runs.
  int32_t subDb = 0;
  int32_t recording = 0;
  int32_t phoneIndex = 0;
  int32_t nameIndex = 0;  // within the sub-database
  UnitRecordBytes record{};
  uint8_t durationCode = 0;
  int32_t firstMark = 0, middleMark = 0, lastMark = 0;  // mark indices a, jm, z
  int32_t firstSample = 0, sampleCount = 0;
  // Both halves include the middle period, so their sum exceeds sampleCount by the length of that
  // period.
  int32_t halfA = 0, halfB = 0;
  // Periods in each half. The middle one counts twice, so the two numbers add up to one more than
  // periods.size().
  uint8_t marksFirst = 0, marksSecond = 0;
  // First, middle and last period, in the same steps of 4 samples as periods.
  uint8_t lengths[3] = {0, 0, 0};
  std::vector<uint8_t> periods;  // in steps of 4 samples
  // The arrays of three describe the first, middle and last period of the unit, in this order.
  int32_t boundaryCentre[3] = {0, 0, 0};
  uint8_t boundaryVoiced[3] = {0, 0, 0};
  uint8_t pitch[3] = {0, 0, 0};
  uint8_t join[3] = {0, 0, 0};
  uint8_t spectralClass[3] = {0, 0, 0};
  int32_t spectralIndex[3] = {0, 0, 0};
  // The packets one after another, each behind a byte with its length.
  std::vector<uint8_t> coded;
  // Offsets into the .dat and .upm data of the unit's type name, known only when the unit is
  // appended there.
  int32_t audioPosition = 0, markPosition = 0;
  bool voiced = false;
  double snrDb = 0;
  int32_t leadIn = 0, packets = 0;
};

// Corresponds to an RMS of about 32. An unvoiced boundary below it goes into spectral class 2, and
// a unit below it skips the codec check.
constexpr double kSilenceDb = 30.0;

// Index of the last mark at or before x (-1 when none).
int32_t MarkAtOrBefore(const std::vector<int32_t>& marks, int32_t x) {
  // A mark exactly at x counts: with marks 0, 200 and 400, x = 200 gives 1 and x = 199 gives 0.
  // The marks must ascend for the binary search.
  auto it = std::upper_bound(marks.begin(), marks.end(), x);
  return static_cast<int32_t>(it - marks.begin()) - 1;
}

int32_t BoundaryWeight(const LangProfile& p, uint8_t boundary) {
  if (boundary == p.sentenceEnd) return p.weightSentenceEnd;
  if (boundary == p.questionEnd) return p.weightQuestionEnd;
  if (boundary == p.phraseBreak) return p.weightPhraseBreak;
  return 2;
}

// Mark bytes and unit records of one phrase (phones [first, last] of the
// recording), the way the engine marks its targets.
void MarkPhrase(const LangProfile& p, const SpeakerRecording& rec, int32_t first, int32_t last, uint8_t boundary,
                std::vector<UnitRecordBytes>* records) {
  int32_t n = last - first + 1;
  // L and R hold the strength of the joint before and after each phone. They are set from phrase,
  // word and stress first, then spread over consonants, and end up cut to size in byte 5 of the
  // record.
  std::vector<int32_t> L(static_cast<size_t>(n), 0), R(static_cast<size_t>(n), 0);
  std::vector<uint8_t> edge(static_cast<size_t>(n), 0);
  auto ph = [&](int32_t j) { return rec.phones[static_cast<size_t>(first + j)]; };
  // The first test also keeps ph(j + 1) inside the phrase.
  auto wordLast = [&](int32_t j) { return j == n - 1 || ph(j + 1).wordStart; };
  for (int32_t j = 0; j < n; ++j) {
    size_t u = static_cast<size_t>(j);
    // The start of a phrase counts 4 whatever the phone's wordStart says; 4 is also the largest
    // left strength that a record keeps.
    if (j == 0) L[u] = 4;
    else if (ph(j).wordStart) L[u] = p.leftAfterWord;
  }
  for (int32_t j = 0; j < n; ++j) {
    size_t u = static_cast<size_t>(j);
    char mark = ph(j).stressMark;
    // A stress mark strengthens the joint between its phone and the next one on both sides. On the
    // last phone of a word it has no effect, because that joint gets the word or phrase weight.
    if (!wordLast(j) && (mark == '1' || mark == '2')) {
      int32_t step = mark == '1' ? p.stressStepPrimary : p.stressStepSecondary;
      R[u] += step;
      L[u + 1] += step;
    }
    if (wordLast(j)) R[u] += j == n - 1 ? BoundaryWeight(p, boundary) : p.weightWordEnd;
  }
  for (int32_t j = 0; j < n; ++j) {
    size_t u = static_cast<size_t>(j);
    // The flags are taken before the strengths spread, so they mark a phone that stands at a joint
    // itself and not one that merely inherits a strength. MakeUnitContextKey calls a side strong
    // only if the flag is set.
    edge[u] = static_cast<uint8_t>((L[u] > 0 ? 0x80 : 0) | (R[u] > 0 ? 0x40 : 0));
  }
  // Spread a consonant's left strength forward up to and including the next
  // vowel, and its right strength backward up to the previous vowel.
  std::vector<int32_t> ownR = R;
  for (int32_t j = 0; j < n; ++j) {
    if (p.vowel[ph(j).phone] != 0 || L[static_cast<size_t>(j)] == 0) continue;
    for (int32_t k = j + 1; k < n; ++k) {
      // The strength is assigned, not added, and replaces one that a later phone in the cluster
      // had of its own. The backward pass below behaves differently and stops at such a phone.
      L[static_cast<size_t>(k)] = L[static_cast<size_t>(j)];
      if (p.vowel[ph(k).phone] != 0) break;
    }
  }
  for (int32_t j = n - 1; j >= 1; --j) {
    if (p.vowel[ph(j).phone] != 0 || R[static_cast<size_t>(j)] == 0) continue;
    for (int32_t k = j - 1; k >= 0; --k) {
      // A phone with a strength of its own ends the spread and keeps its value. ownR is the state
      // from before this pass, so inherited strengths do not count as own.
      if (ownR[static_cast<size_t>(k)] != 0) break;
      R[static_cast<size_t>(k)] = R[static_cast<size_t>(j)];
      if (p.vowel[ph(k).phone] != 0) break;
    }
  }
  for (int32_t j = 0; j < n; ++j) {
    size_t u = static_cast<size_t>(j);
    UnitRecordBytes r{};
    // Two phones of context on each side. Places outside the phrase take beforePhrase on the left
    // and the phrase's boundary on the right, even if the recording goes on after a pause.
    r[0] = j >= 2 ? ph(j - 2).phone : p.beforePhrase;
    r[1] = j >= 1 ? ph(j - 1).phone : p.beforePhrase;
    r[2] = ph(j).phone;
    r[3] = j + 1 < n ? ph(j + 1).phone : boundary;
    r[4] = j + 2 < n ? ph(j + 2).phone : boundary;
    // In the Irish build take one word S T A1 N as a whole statement, with stress mark 1 on the
    // vowel. L becomes 4 4 4 1 and R 0 0 1 5; N does not pass its 5 back, because the vowel has a
    // strength of its own. The bytes are A0, 20, 61 and CD in hex.
    r[5] = static_cast<uint8_t>(edge[u] | (std::min(L[u], 4) << 3) | std::min(R[u], 7));
    // Left for WriteSpeakerDatabase, which adds the kind of the sub-database and the continuation
    // flag.
    r[6] = 0;
    (*records)[static_cast<size_t>(first + j)] = r;
  }
}

// Records of every phone of a recording (pauses keep a zero record).
std::vector<UnitRecordBytes> MarkRecording(const LangProfile& p, const SpeakerRecording& rec) {
  std::vector<UnitRecordBytes> records(rec.phones.size(), UnitRecordBytes{});
  int32_t count = static_cast<int32_t>(rec.phones.size());
  // Finds the phone that ends the sentence, so that pauses at the end of a recording do not turn
  // its last phrase into a mere phrase break.
  int32_t lastSpoken = -1;
  for (int32_t i = 0; i < count; ++i) {
    if (rec.phones[static_cast<size_t>(i)].phone != kPausePhone) lastSpoken = i;
  }
  int32_t i = 0;
  while (i < count) {
    if (rec.phones[static_cast<size_t>(i)].phone == kPausePhone) {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j + 1 < count && rec.phones[static_cast<size_t>(j + 1)].phone != kPausePhone) ++j;
    // A recording counts as one sentence however many pauses it has: only the phrase with the last
    // spoken phone gets the sentence or question end.
    uint8_t boundary = j == lastSpoken ? (rec.question ? p.questionEnd : p.sentenceEnd) : p.phraseBreak;
    MarkPhrase(p, rec, i, j, boundary, &records);
    i = j + 1;
  }
  return records;
}

// The mark after period must exist, and the two must differ; CheckRecording demands at least 4
// samples between them. A period of 220 samples at 22050 Hz is 100.2 Hz and is stored as 100.
// Values above 255 Hz are held at 255, and a voiced period gets at least 1, so 0 means unvoiced.
void PeriodFeatures(const SpeakerRecording& rec, int32_t period, int32_t* centre, uint8_t* voiced, uint8_t* pitch) {
  int32_t a = rec.pitchMarks[static_cast<size_t>(period)];
  int32_t b = rec.pitchMarks[static_cast<size_t>(period) + 1];
  *centre = (a + b) / 2;
  *voiced = rec.periodVoiced[static_cast<size_t>(period)] != 0 ? 1 : 0;
  double f0 = static_cast<double>(kSpeakerSampleRate) / (b - a);
  *pitch = *voiced != 0 ? static_cast<uint8_t>(std::clamp(std::lround(f0), 1L, 255L)) : 0;
}

// Runs before the first unit is planned, so that CutUnit and PeriodFeatures can count on ascending
// marks and on one voicing flag per period.
bool CheckRecording(const SpeakerRecording& rec, std::string* error) {
  const std::string where = "recording '" + rec.label + "'";
  if (rec.pitchMarks.size() < 2) return Fail(error, where + " has fewer than two pitch marks");
  if (rec.periodVoiced.size() + 1 != rec.pitchMarks.size()) {
    return Fail(error, where + ": one voicing flag per pitch period is needed");
  }
  for (size_t k = 0; k < rec.pitchMarks.size(); ++k) {
    int32_t m = rec.pitchMarks[k];
    // Periods are stored in steps of 4 samples. A mark off this grid would be rounded, and the
    // marks summed up after it would shift.
    if (m < 0 || m % 4 != 0) return Fail(error, where + ": pitch mark " + std::to_string(m) + " is not a multiple of 4");
    if (k > 0) {
      int32_t period = m - rec.pitchMarks[k - 1];
      // A period has to fit one byte in steps of 4, so the longest is 255 * 4 = 1020 samples. The
      // lower limit also makes the marks ascend strictly, which the binary search needs.
      if (period < 4 || period > 255 * 4) {
        return Fail(error, where + ": pitch period of " + std::to_string(period) + " samples at " +
                               std::to_string(m) + " (4 to 1020 fit)");
      }
    }
  }
  int32_t prev = 0;
  for (const SpeakerPhone& ph : rec.phones) {
    // A phone begins where the one before it ends, and the first at sample 0, so this test gives
    // each phone at least one sample.
    if (ph.end <= prev) return Fail(error, where + ": phone ends do not increase");
    prev = ph.end;
  }
  if (prev > static_cast<int32_t>(rec.samples.size())) return Fail(error, where + ": labels run past the audio");
  return true;
}

// Cuts a phone into a unit at the pitch marks: from the mark at or before its
// start to the mark after the one at or before its end, so that neighbouring
// units share exactly one period. false when the phone cannot make a unit.
bool CutUnit(const SpeakerRecording& rec, int32_t start, int32_t end, PlannedUnit* u) {
  const std::vector<int32_t>& m = rec.pitchMarks;
  // With a mark every 200 samples, a phone from 250 to 700 takes marks 1 to 4, that is samples 200
  // to 800. The next phone starts at 700 and takes mark 3 first, so the two units share 600 to
  // 800.
  int32_t a = MarkAtOrBefore(m, start);
  int32_t z = MarkAtOrBefore(m, end) + 1;
  // A phone that starts before the first mark, or ends at or after the last one, has no period to
  // close it on that side.
  if (a < 0 || z >= static_cast<int32_t>(m.size()) || m[static_cast<size_t>(z)] > static_cast<int32_t>(rec.samples.size())) {
    return false;
  }
  if (z - a < 3) return false;  // a half needs its own period besides the shared ones
  int32_t jm = MarkAtOrBefore(m, (start + end) / 2);
  // Leaves at least one period on each side of the middle one. In the example the middle, 475,
  // falls to mark 2, and the allowed range is 2 to 2. With z - a of at least 3 the range is not
  // empty, as std::clamp requires.
  jm = std::clamp(jm, a + 1, z - 2);
  int32_t k1 = jm - a + 1, k2 = z - jm;
  // The halves overlap in the middle period: 200 to 600 and 400 to 800 in the example, 400 samples
  // each in a unit of 600.
  int32_t halfA = m[static_cast<size_t>(jm) + 1] - m[static_cast<size_t>(a)];
  int32_t halfB = m[static_cast<size_t>(z)] - m[static_cast<size_t>(jm)];
  // Limits of the index record, which has one byte for each count and a signed 16-bit number for
  // each half. An overlong phone is not an error; the caller counts it as dropped.
  if (k1 > 255 || k2 > 255 || halfA > 32767 || halfB > 32767) return false;
  u->firstMark = a;
  u->middleMark = jm;
  u->lastMark = z;
  u->firstSample = m[static_cast<size_t>(a)];
  u->sampleCount = m[static_cast<size_t>(z)] - m[static_cast<size_t>(a)];
  u->halfA = halfA;
  u->halfB = halfB;
  u->marksFirst = static_cast<uint8_t>(k1);
  u->marksSecond = static_cast<uint8_t>(k2);
  u->periods.clear();
  int32_t voicedPeriods = 0;
  for (int32_t k = a; k < z; ++k) {
    u->periods.push_back(static_cast<uint8_t>((m[static_cast<size_t>(k) + 1] - m[static_cast<size_t>(k)]) / 4));
    voicedPeriods += rec.periodVoiced[static_cast<size_t>(k)] != 0 ? 1 : 0;
  }
  // Needs a strict majority: 2 voiced periods out of 4 make the unit unvoiced. The flag only
  // serves the reported figures, not the files.
  u->voiced = 2 * voicedPeriods > z - a;
  u->lengths[0] = u->periods.front();
  u->lengths[1] = u->periods[static_cast<size_t>(jm - a)];
  u->lengths[2] = u->periods.back();
  // Measures the two outer boundaries in the periods that neighbouring units share, so the end of
  // one unit and the start of the next get the same centre, pitch and energy.
  int32_t periodAt[3] = {a, jm, z - 1};
  for (int b = 0; b < 3; ++b) {
    PeriodFeatures(rec, periodAt[b], &u->boundaryCentre[b], &u->boundaryVoiced[b], &u->pitch[b]);
    double db = EnergyDb(rec.samples, u->boundaryCentre[b]);
    u->join[b] = static_cast<uint8_t>(std::clamp(std::lround(db), 0L, 255L));
    // A voiced period stays in class 0 however quiet it is; the silence limit only splits the
    // unvoiced ones.
    u->spectralClass[b] = u->boundaryVoiced[b] != 0 ? 0 : (db < kSilenceDb ? 2 : 1);
  }
  return true;
}

// ---- Opus ------------------------------------------------------------------------

struct OpusCoder {
  // Both handles belong to this object. The destructor frees whichever of them Open created, so a
  // failed Open needs no cleanup; a copy of the object would free them a second time.
  OpusEncoder* enc = nullptr;
  OpusDecoder* dec = nullptr;
  // Samples by which the decoded signal lags behind the input; EncodeUnit feeds this many more to
  // get the end of the unit out.
  int32_t lookahead = 0;
  ~OpusCoder() {
    if (enc != nullptr) opus_encoder_destroy(enc);
    if (dec != nullptr) opus_decoder_destroy(dec);
  }
  bool Open(const SpeakerWriteOptions& o, std::string* error) {
    int err = 0;
    // With 60 samples to 2.5 ms these are frames of 5, 10, 20 and 40 ms. They are multiples of 60,
    // which the split into frames in EncodeUnit depends on.
    if (o.frameSamples != 120 && o.frameSamples != 240 && o.frameSamples != 480 && o.frameSamples != 960) {
      return Fail(error, "Opus frames of " + std::to_string(o.frameSamples) + " samples: give 120, 240, 480 or 960");
    }
    // CELT only: one mode for every unit, any frame size from 2.5 ms.
    enc = opus_encoder_create(kOpusCodecRate, 1, OPUS_APPLICATION_RESTRICTED_LOWDELAY, &err);
    if (enc == nullptr || err != OPUS_OK) return Fail(error, std::string("cannot create the Opus encoder: ") + opus_strerror(err));
    dec = opus_decoder_create(kOpusCodecRate, 1, &err);
    if (dec == nullptr || err != OPUS_OK) return Fail(error, std::string("cannot create the Opus decoder: ") + opus_strerror(err));
    if (opus_encoder_ctl(enc, OPUS_SET_BITRATE(o.bitrate)) != OPUS_OK ||
        opus_encoder_ctl(enc, OPUS_SET_COMPLEXITY(o.complexity)) != OPUS_OK ||
        opus_encoder_ctl(enc, OPUS_SET_DTX(0)) != OPUS_OK) {
      return Fail(error, "the Opus encoder refused the bit rate or complexity");
    }
    opus_int32 la = 0;
    opus_encoder_ctl(enc, OPUS_GET_LOOKAHEAD(&la));
    lookahead = la;
    return true;
  }
};

// Compares count decoded samples with the recording shifted by lag; from + count must lie inside
// decoded. Lag 1 fits best if the decoded sound is one sample early. A perfect match returns 200,
// and the 1e-9 keeps the logarithm finite for a silent recording.
double SnrDb(const std::vector<int16_t>& rec, int32_t first, const std::vector<int16_t>& decoded, size_t from,
             int32_t count, int32_t lag) {
  double sig = 0, noise = 0;
  for (int32_t i = 0; i < count; ++i) {
    double x = Sample(rec, static_cast<int64_t>(first) + i + lag);
    double y = decoded[from + static_cast<size_t>(i)];
    sig += x * x;
    noise += (x - y) * (x - y);
  }
  if (noise <= 0) return 200.0;
  return 10.0 * std::log10((sig + 1e-9) / noise);
}

// Encodes [lead-in][unit][look-ahead padding] so that the unit is the last f
// decoded samples, then decodes it the way the engine does and checks that.
bool EncodeUnit(OpusCoder* coder, const SpeakerWriteOptions& o, const SpeakerRecording& rec, PlannedUnit* u,
                std::string* error) {
  const int32_t f = u->sampleCount;
  int32_t total = o.leadInSamples + f + coder->lookahead;
  // The samples added by rounding up all go to the lead-in. A lead-in of 240, a unit of 610 and a
  // look-ahead of 60 make 910, rounded to 960; leadIn becomes 290, and the unit still ends 60
  // samples before the end of the input.
  total = (total + 59) / 60 * 60;  // sums of 2.5 ms frames
  const int32_t leadIn = total - f - coder->lookahead;
  std::vector<int16_t> input(static_cast<size_t>(total));
  // Lead-in and padding are the recording's own sound around the unit, so the codec starts on what
  // really comes before it; past the ends of the recording they are zeros.
  for (int32_t i = 0; i < total; ++i) {
    input[static_cast<size_t>(i)] = static_cast<int16_t>(Sample(rec.samples, static_cast<int64_t>(u->firstSample) - leadIn + i));
  }
  // Small frames first (inside the lead-in), then frames of the chosen size.
  const int32_t frame = o.frameSamples;
  std::vector<int32_t> frames;
  int32_t rest = total % frame;
  // The remainder is a multiple of 60 below the frame size, so each smaller size is needed at most
  // once. 1140 samples with frames of 480 leave 180, which gives 120 and 60, followed by 480
  // twice.
  for (int32_t size : {480, 240, 120, 60}) {
    if (size < frame && rest >= size) {
      frames.push_back(size);
      rest -= size;
    }
  }
  for (int32_t n = total / frame; n > 0; --n) frames.push_back(frame);

  // Both states start afresh, so the unit's packets can be decoded without those of the unit
  // before.
  opus_encoder_ctl(coder->enc, OPUS_RESET_STATE);
  opus_decoder_ctl(coder->dec, OPUS_RESET_STATE);
  u->coded.clear();
  std::vector<int16_t> decoded;
  decoded.reserve(static_cast<size_t>(total));
  int32_t pos = 0;
  for (int32_t size : frames) {
    unsigned char packet[kOpusMaxPacketBytes];
    int n = opus_encode(coder->enc, &input[static_cast<size_t>(pos)], size, packet, kOpusMaxPacketBytes);
    if (n <= 0) return Fail(error, std::string("Opus encoding failed: ") + opus_strerror(n < 0 ? n : OPUS_INTERNAL_ERROR));
    // The length has a single byte in the file, so kOpusMaxPacketBytes must not exceed 255.
    u->coded.push_back(static_cast<uint8_t>(n));
    u->coded.insert(u->coded.end(), packet, packet + n);
    opus_int16 out[kOpusMaxPacketSamples];
    int g = opus_decode(coder->dec, packet, n, out, kOpusMaxPacketSamples, 0);
    if (g > 0) decoded.insert(decoded.end(), out, out + g);
    pos += size;
  }
  // The index file holds the coded size as a signed 16-bit number.
  if (u->coded.size() > 32767) {
    return Fail(error, "a unit of '" + rec.label + "' at sample " + std::to_string(u->firstSample) +
                           " codes to more than 32767 bytes");
  }
  if (decoded.size() < static_cast<size_t>(f)) return Fail(error, "Opus decoding gave fewer samples than a unit holds");
  // The padding equals the codec's delay, so the unit is the tail of the output and the length of
  // the lead-in is not needed to find it.
  size_t from = decoded.size() - static_cast<size_t>(f);
  u->snrDb = SnrDb(rec.samples, u->firstSample, decoded, from, f, 0);
  u->leadIn = leadIn;
  u->packets = static_cast<int32_t>(frames.size());
  double db = 0;
  {
    double sum = 0;
    for (int32_t i = 0; i < f; ++i) {
      double v = Sample(rec.samples, static_cast<int64_t>(u->firstSample) + i);
      sum += v * v;
    }
    db = 10.0 * std::log10(sum / std::max(1, f) + 1.0);
  }
  // Near-silent units skip both checks, because lag and SNR say little where there is hardly a
  // signal.
  if (db >= kSilenceDb) {
    // The decoded samples must line up with the unit: the error is least
    // near lag 0, and the match is clearly above chance. The codec's phase
    // leaves up to about a sample of delay in the low-frequency part of real
    // speech (vowels), where neighbouring lags differ little, so the test
    // takes the minimum of a parabola through lags -1, 0, 1 and allows it
    // up to 1.5 samples away; a shifted unit has its minimum at lag 2 or
    // beyond.
    double snr[5];
    for (int32_t lag = -2; lag <= 2; ++lag) snr[lag + 2] = lag == 0 ? u->snrDb : SnrDb(rec.samples, u->firstSample, decoded, from, f, lag);
    const int32_t best = static_cast<int32_t>(std::max_element(snr, snr + 5) - snr) - 2;
    double vertex = best;
    if (best == -1 || best == 1) {
      auto err = [&](int32_t lag) { return std::pow(10.0, -snr[lag + 2] / 10.0); };  // error relative to the signal
      // Errors of 0.5, 0.2 and 0.1 at lags -1, 0 and 1 give a curve of 0.2 and a vertex at 1.0,
      // which passes. Errors of 0.5, 0.3 and 0.15 put it at 3.5, which fails. Without an upward
      // curve there is no minimum, and best stands.
      const double curve = err(-1) - 2 * err(0) + err(1);
      vertex = curve > 0 ? 0.5 * (err(-1) - err(1)) / curve : best;
    }
    if (best == -2 || best == 2 || std::fabs(vertex) >= 1.5) {
      return Fail(error, "codec check failed in '" + rec.label + "': decoded unit at sample " +
                             std::to_string(u->firstSample) + " is shifted by " + std::to_string(best));
    }
    // At 3 dB the error has about half the power of the signal.
    if (u->snrDb < 3.0) {
      return Fail(error, "codec check failed in '" + rec.label + "': unit at sample " + std::to_string(u->firstSample) +
                             " decodes with only " + std::to_string(u->snrDb) + " dB");
    }
  }
  return true;
}

// A blank would split a line of dblist.idx, where it separates name and keyword, and a slash would
// change the path of a container entry. Bytes from 0x80 up are accepted.
bool ValidName(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s) {
    if (c <= ' ' || c == '/' || c == '\\' || c == 0x7F) return false;
  }
  return true;
}

// Compares unsigned bytes, the first one weighing most. This is the order of the classes in
// class.idx and of the lists in classhp.idx.
int CompareKeys(const uint8_t* a, const uint8_t* b, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace

// ---- Public: profiles and keys ---------------------------------------------------

const LangProfile* FindLangProfile(std::string_view code) {
  // The first call builds the three profiles, whichever code is asked for. They last until the
  // program ends, so the returned pointer can be kept and must not be freed.
  static const LangProfile kIrish = MakeIrish();
  static const LangProfile kScottish = MakeScottish();
  static const LangProfile kFrench = MakeFrench();
  if (code == "ire") return &kIrish;
  if (code == "ste") return &kScottish;
  if (code == "cfr") return &kFrench;
  return nullptr;
}

// The exact spelling is tried first, because the French table holds both K and k as different
// phones. Of equal names the lowest code wins: IP in the Irish table gives 102, not 106. Code 0 is
// not returned, and an empty name is turned away early because it would match an unused code.
int32_t PhoneCodeOf(const LangProfile& profile, std::string_view name) {
  if (name.empty()) return -1;
  for (int32_t c = 1; c < profile.phoneTableSize; ++c) {
    if (profile.phoneNames[static_cast<size_t>(c)] == name) return c;
  }
  // Only names without an exact match get here. AW0 is not in the French table, so there it finds
  // the English aw0.
  for (int32_t c = 1; c < profile.phoneTableSize; ++c) {
    if (EqualIgnoringCase(profile.phoneNames[static_cast<size_t>(c)], name)) return c;
  }
  return -1;
}

// 100 stands for a keyword that the build does not know. The comparison is exact in case.
int32_t ClassKeywordCode(const LangProfile& profile, std::string_view keyword) {
  struct Row {
    const char* keyword;
    int32_t code;
  };
  static const Row kRows[] = {{"GEN", 0}, {"DOMAIN", 1}, {"ABC", 2}, {"NUM", 3}, {"SYL", 7},
                              {"NUM_SPLIT", 8}, {"ENG", 9}, {"EXP", 12}};
  for (const Row& r : kRows) {
    if (keyword == r.keyword) return (r.code == 9 && !profile.engKeyword) ? 100 : r.code;
  }
  return 100;
}

// The key consists of left neighbour class, phone, right neighbour class, the strength byte and
// the low bits of byte 6. Units with equal keys form one class. The outer context in r[0] and r[4]
// does not enter.
UnitClassKeyBytes MakeUnitClassKey(const LangProfile& p, const UnitRecordBytes& r) {
  UnitClassKeyBytes k{};
  if (p.classKeyRule == ClassKeyRule::kFrench) {
    uint8_t f = r[5];
    bool english = r[2] >= 121;
    k[0] = p.leftNeighbour[p.unstressed[r[1]]];
    // Across a joint of strength 2 or more an English phone disregards its neighbour: class 0
    // replaces it, so units after different phones can share a class. French phones keep the
    // neighbour class.
    if ((f & 0x80) != 0 && ((f >> 3) & 7) >= 2 && english) k[0] = 0;
    k[1] = p.unstressed[r[2]];
    k[2] = p.rightNeighbour[p.unstressed[r[3]]];
    if ((f & 0x40) != 0 && (f & 7) >= 2 && english) k[2] = 0;
  } else {
    k[0] = p.leftNeighbour[r[1]];
    k[1] = p.classKeyRule == ClassKeyRule::kMapped ? p.phoneMap[r[2]] : r[2];
    k[2] = p.rightNeighbour[r[3]];
  }
  k[3] = r[5];
  // The mask removes the continuation flag 0x80. Whether the next phone follows directly must not
  // split a class.
  k[4] = static_cast<uint8_t>(r[6] & 0x3F);
  return k;
}

// Type 1 describes the left side of a class and type 2 the right side, by swapping near and far.
// Another type returns false and leaves out untouched.
bool MakeUnitContextKey(const LangProfile& p, const UnitClassKeyBytes& k, int32_t type, UnitContextKeyBytes* out) {
  if (type != 1 && type != 2) return false;
  const uint8_t v = k[3];
  const int32_t L = (v >> 3) & 7, R = v & 7;
  const bool el = (v & 0x80) != 0, er = (v & 0x40) != 0;
  // A side is strong if the phone stands at the joint itself and the strength is at least 2. The
  // end of a word (1) is not strong, a phrase break (4) is.
  const uint8_t leftStrong = el && L > 1 ? 1 : 0, rightStrong = er && R > 1 ? 1 : 0;
  const bool left = type == 1;
  const uint8_t near = left ? k[0] : k[2], far = left ? k[2] : k[0];
  // The full (11-byte) form first; the 10-byte builds keep bytes 0, 1, the
  // phone byte and bytes 3, 4, 6-10.
  std::array<uint8_t, 11> full{};
  full[0] = left ? 0 : 1;
  full[1] = k[4];
  full[2] = p.stressless[k[1]];
  full[3] = p.manner[near];
  full[4] = left ? leftStrong : rightStrong;
  full[5] = k[1];
  full[6] = left ? p.leftContext[near] : p.rightContext[near];
  // The strength takes the tens and the flag of the other side the units: L = 4 with a strong
  // right side gives 41. With strengths up to 7 the largest value is 71.
  full[7] = static_cast<uint8_t>(left ? 10 * L + rightStrong : 10 * R + leftStrong);
  full[8] = near;
  full[9] = static_cast<uint8_t>(left ? R : L);
  full[10] = p.manner[far];
  // Bytes that the short form does not use get a fixed value.
  out->fill(0);
  if (p.contextKeyBytes == 11) {
    std::copy(full.begin(), full.end(), out->begin());
  } else {
    // The short form drops the stressless number and puts the phone byte in its place, so the
    // bytes behind it stand one or two places earlier than in the full form.
    const uint8_t shortForm[10] = {full[0], full[1], k[1], full[3], full[4], full[6], full[7], full[8], full[9], full[10]};
    std::copy(std::begin(shortForm), std::end(shortForm), out->begin());
  }
  return true;
}

// Rounds to the nearest step, so a phone shorter than half a step gets 0, as do zero and negative
// lengths. Long phones stay at 255 instead of wrapping round.
uint8_t DurationCodeOf(int32_t samples) {
  if (samples <= 0) return 0;
  int64_t code = (static_cast<int64_t>(samples) + kDurationStep / 2) / kDurationStep;
  return static_cast<uint8_t>(std::min<int64_t>(code, 255));
}

// ---- Public: the writer ------------------------------------------------------------

bool WriteSpeakerDatabase(const LangProfile& profile, const SpeakerDescription& speaker,
                          const SpeakerWriteOptions& options, SpeakerWriteResult* result, std::string* error) {
  *result = SpeakerWriteResult{};
  const std::string folder = speaker.speakerFolder.empty() ? profile.speakerFolder : speaker.speakerFolder;
  if (!ValidName(folder)) return Fail(error, "bad speaker folder name '" + folder + "'");
  const size_t subCount = speaker.subDatabases.size();
  if (subCount < 1 || subCount > static_cast<size_t>(kMaxSubDatabases)) {
    return Fail(error, "a speaker needs 1 to 30 sub-databases, not " + std::to_string(subCount));
  }

  // Names: fields of the speaker block, tokens of "dblist.idx", base names of
  // container entries that must not collide.
  std::vector<std::string> baseNames = {"dblist.idx", "class.idx", "classhp.idx", "cepdist.tbl"};
  // Takes a name unless it is in use already, ignoring case. The directory is left out of the
  // comparison, so files in different folders need different names too, and the four fixed names
  // are reserved from the start.
  auto claim = [&](const std::string& base) {
    for (const std::string& b : baseNames) {
      if (EqualIgnoringCase(b, base)) return false;
    }
    baseNames.push_back(base);
    return true;
  };
  size_t nameTotal = 0;
  for (const SpeakerSubDatabase& sub : speaker.subDatabases) {
    // The name must be shorter than its field, which leaves a byte for a terminating zero.
    if (!ValidName(sub.name) || sub.name.size() >= static_cast<size_t>(kSubDbNameField)) {
      return Fail(error, "bad sub-database name '" + sub.name + "' (1-511 bytes, no blanks or slashes)");
    }
    if (sub.name.size() > 4 && EqualIgnoringCase(sub.name.substr(sub.name.size() - 4), ".idx")) {
      return Fail(error, "sub-database name '" + sub.name + "' must be given without \".idx\"");
    }
    if (!ValidName(sub.keyword) || sub.keyword.size() >= static_cast<size_t>(kClassKeywordField)) {
      return Fail(error, "bad class keyword '" + sub.keyword + "' of sub-database '" + sub.name + "' (1-19 bytes)");
    }
    if (!claim(sub.name + ".idx")) return Fail(error, "sub-database name '" + sub.name + "' clashes with another file");
    if (sub.unitTypeNames.empty()) return Fail(error, "sub-database '" + sub.name + "' has no unit-type names");
    for (const std::string& n : sub.unitTypeNames) {
      if (!ValidName(n) || n.size() > 32767) return Fail(error, "bad unit-type name '" + n + "'");
      if (!claim(n + ".dat") || !claim(n + ".upm")) return Fail(error, "unit-type name '" + n + "' is used twice");
    }
    nameTotal += sub.unitTypeNames.size();
    for (const SpeakerRecording& rec : sub.recordings) {
      if (rec.nameIndex < 0 || static_cast<size_t>(rec.nameIndex) >= sub.unitTypeNames.size()) {
        return Fail(error, "recording '" + rec.label + "' names no unit-type name of its sub-database");
      }
      if (!CheckRecording(rec, error)) return false;
      for (const SpeakerPhone& ph : rec.phones) {
        // Voicing 0 belongs to boundary marks and unused codes. In a label such a code would end
        // up in the phone slots of the records.
        if (ph.phone != kPausePhone && profile.voicing[ph.phone] == 0) {
          return Fail(error, "recording '" + rec.label + "' holds phone code " + std::to_string(ph.phone) +
                                 ", which is not a phone of the " + profile.code + " build");
        }
      }
    }
  }
  if (nameTotal > static_cast<size_t>(kMaxUnitTypeNames)) {
    return Fail(error, "at most 256 unit-type names fit, not " + std::to_string(nameTotal));
  }
  // Four fixed files, one index per sub-database and a .dat and .upm pair per type name: 2
  // sub-databases with 3 names in all make 4 + 2 + 6 = 12.
  const size_t entryCount = 4 + subCount + 2 * nameTotal;
  if (entryCount > static_cast<size_t>(kMaxEntries)) {
    return Fail(error, "the speaker needs " + std::to_string(entryCount) + " container entries; at most " +
                           std::to_string(kMaxEntries) + " fit (with the common data)");
  }

  // Plan the units: records, cuts, boundary features.
  std::vector<PlannedUnit> units;
  for (size_t s = 0; s < subCount; ++s) {
    const SpeakerSubDatabase& sub = speaker.subDatabases[s];
    // 12 is the code of EXP. The kind goes into record byte 6 and from there into the class key,
    // so EXP units have classes of their own.
    const uint8_t kind = ClassKeywordCode(profile, sub.keyword) == 12 ? 1 : 0;
    for (size_t r = 0; r < sub.recordings.size(); ++r) {
      const SpeakerRecording& rec = sub.recordings[r];
      std::vector<UnitRecordBytes> records = MarkRecording(profile, rec);
      int32_t start = 0;
      for (size_t i = 0; i < rec.phones.size(); ++i) {
        const SpeakerPhone& ph = rec.phones[i];
        int32_t phoneStart = start;
        // Must come before the pause test; otherwise the length of a pause would be added to the
        // phone after it.
        start = ph.end;
        if (ph.phone == kPausePhone) continue;
        PlannedUnit u;
        // A phone that cannot be cut is counted and left out without an error. The records were
        // made before, so its neighbours still name it in their context.
        if (!CutUnit(rec, phoneStart, ph.end, &u)) {
          ++result->droppedPhones;
          continue;
        }
        u.subDb = static_cast<int32_t>(s);
        u.recording = static_cast<int32_t>(r);
        u.phoneIndex = static_cast<int32_t>(i);
        u.nameIndex = rec.nameIndex;
        u.record = records[i];
        u.record[6] = kind;
        u.durationCode = DurationCodeOf(ph.end - phoneStart);
        units.push_back(std::move(u));
      }
    }
  }
  if (units.empty()) return Fail(error, "the speaker has no units");
  // Continuation: the next unit is the next phone of the same recording.
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const PlannedUnit& a = units[i];
    const PlannedUnit& b = units[i + 1];
    // A dropped phone breaks the chain: if phone 4 is gone, the units of phones 3 and 5 are
    // adjacent in the list, but their indices differ by 2 and the flag stays clear.
    if (a.subDb == b.subDb && a.recording == b.recording && b.phoneIndex == a.phoneIndex + 1) units[i].record[6] |= 0x80;
  }
  for (size_t s = 0; s < subCount; ++s) {
    bool any = false;
    for (const PlannedUnit& u : units) any = any || u.subDb == static_cast<int32_t>(s);
    if (!any) return Fail(error, "sub-database '" + speaker.subDatabases[s].name + "' has no units");
    // Each type name must be used, so that its .dat and .upm files have content.
    for (size_t n = 0; n < speaker.subDatabases[s].unitTypeNames.size(); ++n) {
      bool used = false;
      for (const PlannedUnit& u : units) used = used || (u.subDb == static_cast<int32_t>(s) && u.nameIndex == static_cast<int32_t>(n));
      if (!used) return Fail(error, "unit-type name '" + speaker.subDatabases[s].unitTypeNames[n] + "' holds no units");
    }
  }

  // Spectral codes from one codebook over every boundary.
  std::vector<Cepstrum> vectors;
  for (const PlannedUnit& u : units) {
    const SpeakerRecording& rec = speaker.subDatabases[static_cast<size_t>(u.subDb)].recordings[static_cast<size_t>(u.recording)];
    // Three vectors per unit, in unit order. The loop below relies on it: the middle boundary of
    // unit 5 is vector 3 * 5 + 1 = 16.
    for (int b = 0; b < 3; ++b) vectors.push_back(CepstrumAt(rec.samples, u.boundaryCentre[b]));
  }
  // An index must fit 14 bits, since the index file packs it with the two-bit spectral class into
  // 16.
  int32_t wanted = std::clamp(options.codebookSize, 1, (1 << 14) - 1);
  std::vector<Cepstrum> book = TrainCodebook(vectors, wanted);
  for (size_t i = 0; i < units.size(); ++i) {
    for (int b = 0; b < 3; ++b) units[i].spectralIndex[b] = NearestEntry(book, vectors[3 * i + static_cast<size_t>(b)]);
  }

  // Audio.
  OpusCoder coder;
  if (!coder.Open(options, error)) return false;
  result->opusLookahead = coder.lookahead;
  std::vector<std::vector<uint8_t>> dat(nameTotal), upm(nameTotal);
  std::vector<size_t> nameBase(subCount, 0);
  // Number of each sub-database's first type name in dat and upm: with 2, 3 and 1 names they start
  // at 0, 2 and 5.
  for (size_t s = 1; s < subCount; ++s) nameBase[s] = nameBase[s - 1] + speaker.subDatabases[s - 1].unitTypeNames.size();
  for (PlannedUnit& u : units) {
    const SpeakerRecording& rec = speaker.subDatabases[static_cast<size_t>(u.subDb)].recordings[static_cast<size_t>(u.recording)];
    if (!EncodeUnit(&coder, options, rec, &u, error)) return false;
    size_t file = nameBase[static_cast<size_t>(u.subDb)] + static_cast<size_t>(u.nameIndex);
    // Positions are signed 32-bit numbers. A unit adds at most 255 + 255 - 1 = 509 mark bytes, as
    // its halves share a period, so the 512 kept free are enough.
    if (dat[file].size() + u.coded.size() > static_cast<size_t>(INT32_MAX) || upm[file].size() > static_cast<size_t>(INT32_MAX) - 512) {
      return Fail(error, "unit audio file too large");
    }
    // Read before the append, so that it points to the unit's first byte.
    u.audioPosition = static_cast<int32_t>(dat[file].size());
    dat[file].insert(dat[file].end(), u.coded.begin(), u.coded.end());
    u.markPosition = static_cast<int32_t>(upm[file].size());
    upm[file].insert(upm[file].end(), u.periods.begin(), u.periods.end());
  }

  const std::string root = "data-" + folder + "/P22/";
  std::vector<ContainerEntry>& entries = result->entries;

  // dblist.idx
  {
    std::string text = std::to_string(subCount) + "\n";
    for (const SpeakerSubDatabase& sub : speaker.subDatabases) text += sub.name + " " + sub.keyword + "\n";
    entries.push_back({root + "dblist.idx", std::vector<uint8_t>(text.begin(), text.end())});
  }

  // Sub-database index files, current form.
  for (size_t s = 0; s < subCount; ++s) {
    const SpeakerSubDatabase& sub = speaker.subDatabases[s];
    // Holds pointers into units, so that vector must not grow while they are in use.
    std::vector<const PlannedUnit*> mine;
    for (const PlannedUnit& u : units) {
      if (u.subDb == static_cast<int32_t>(s)) mine.push_back(&u);
    }
    ByteSink o;
    const std::string version = kIndexVersion;
    // This length counts the terminating zero, whereas the name lengths below leave it out.
    o.U8(static_cast<uint32_t>(version.size() + 1));
    o.Raw(version.c_str(), version.size() + 1);  // with its NUL
    o.I16(static_cast<int32_t>(sub.unitTypeNames.size()));
    for (const std::string& n : sub.unitTypeNames) {
      o.I16(static_cast<int32_t>(n.size()));
      o.Raw(n.data(), n.size());
      o.U8(0);
    }
    o.I32(static_cast<int32_t>(mine.size()));
    // The fields written per unit below add up to 4 + 2 + 2 + 2 + 4 + 5 = 19 bytes, and the size
    // announced here has to agree with them.
    o.I16(kAudioRecordBytes);
    for (const PlannedUnit* u : mine) {
      o.I32(u->audioPosition);
      o.I16(u->halfA);
      o.I16(u->halfB);
      o.I16(static_cast<int32_t>(u->coded.size()));
      o.I32(u->markPosition);
      o.U8(u->marksFirst);
      o.U8(u->marksSecond);
      o.U8(u->lengths[0]);
      o.U8(u->lengths[1]);
      o.U8(u->lengths[2]);
    }
    // From here on the file is laid out in columns, each in the order of mine, so the n-th entries
    // belong to the same unit. One byte is enough for the name, as the whole speaker has at most
    // 256.
    for (const PlannedUnit* u : mine) o.U8(static_cast<uint32_t>(u->nameIndex));
    for (const PlannedUnit* u : mine) o.Raw(u->record.data(), u->record.size());
    for (const PlannedUnit* u : mine) o.U8(u->durationCode);
    for (int b = 0; b < 3; ++b) {
      // The class takes the top two bits: class 1 with entry 5 is 4005 in hex. Class 2 sets the
      // sign bit of the field, but the bits are written as they are.
      for (const PlannedUnit* u : mine) o.I16((u->spectralClass[b] << 14) | u->spectralIndex[b]);
      for (const PlannedUnit* u : mine) o.U8(u->join[b]);
      for (const PlannedUnit* u : mine) o.U8(u->pitch[b]);
    }
    entries.push_back({root + "mc_idx_tbl/" + sub.name + ".idx", std::move(o.bytes)});
  }

  // Classes: units grouped by class key, keys ascending, members ascending.
  const int32_t total = static_cast<int32_t>(units.size());
  std::vector<UnitClassKeyBytes> unitKeys;
  // Has to follow the steps that fill record byte 6. A unit's number is its position in this list,
  // counted across the sub-databases.
  for (const PlannedUnit& u : units) unitKeys.push_back(MakeUnitClassKey(profile, u.record));
  std::vector<int32_t> order(static_cast<size_t>(total));
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps unit numbers ascending within a class. It also brings equal keys
  // together, without which the loop below would open the same class more than once.
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return CompareKeys(unitKeys[static_cast<size_t>(a)].data(), unitKeys[static_cast<size_t>(b)].data(), 5) < 0;
  });
  std::vector<UnitClassKeyBytes> classKeys;
  std::vector<int32_t> classSizes;
  for (int32_t u : order) {
    if (classKeys.empty() || classKeys.back() != unitKeys[static_cast<size_t>(u)]) {
      classKeys.push_back(unitKeys[static_cast<size_t>(u)]);
      classSizes.push_back(0);
    }
    ++classSizes.back();
  }
  const int32_t M = static_cast<int32_t>(classKeys.size());
  result->classCount = M;
  {
    ByteSink o;
    o.I32(total);
    o.I32(M);
    o.U8(kUnitClassKeyBytes);
    for (int32_t size : classSizes) {
      if (profile.classSizeBytes == 2) {
        if (size > 32767) return Fail(error, "a class of more than 32767 units does not fit the build's class file");
        o.I16(size);
      } else {
        o.I32(size);
      }
    }
    for (const UnitClassKeyBytes& k : classKeys) o.Raw(k.data(), k.size());
    // The members follow class after class without offsets, so a class starts at the sum of the
    // sizes before it: sizes 3, 1 and 4 start at 0, 3 and 4.
    for (int32_t u : order) o.I32(u);
    entries.push_back({root + "class.idx", std::move(o.bytes)});
  }
  {
    ByteSink o;
    // Writes two orderings of the class numbers, first by left and then by right context key. The
    // keys are not stored; a reader can derive them from the class keys in class.idx as
    // MakeUnitContextKey does.
    for (int32_t type = 1; type <= 2; ++type) {
      std::vector<UnitContextKeyBytes> ctx(static_cast<size_t>(M));
      for (int32_t c = 0; c < M; ++c) MakeUnitContextKey(profile, classKeys[static_cast<size_t>(c)], type, &ctx[static_cast<size_t>(c)]);
      std::vector<int32_t> list(static_cast<size_t>(M));
      std::iota(list.begin(), list.end(), 0);
      std::stable_sort(list.begin(), list.end(), [&](int32_t a, int32_t b) {
        return CompareKeys(ctx[static_cast<size_t>(a)].data(), ctx[static_cast<size_t>(b)].data(), profile.contextKeyBytes) < 0;
      });
      o.I32(M);
      for (int32_t c : list) o.I32(c);
    }
    entries.push_back({root + "classhp.idx", std::move(o.bytes)});
  }
  {
    ByteSink o;
    const int32_t n = static_cast<int32_t>(book.size());
    o.I16(n);
    for (int32_t i = 0; i < n; ++i) {
      // Distances are symmetric, so only the lower triangle with its diagonal is written. The pair
      // i, j with j up to i is entry i * (i + 1) / 2 + j: 3 and 1 are at 7.
      for (int32_t j = 0; j <= i; ++j) {
        // Fixed point in steps of 1/10000: a distance of 0.25 is stored as 2500.
        double d = 10000.0 * Distance(book[static_cast<size_t>(i)], book[static_cast<size_t>(j)]);
        o.I32(static_cast<int32_t>(std::min<double>(std::lround(d), INT32_MAX)));
      }
    }
    entries.push_back({root + "ttsdata/dist_tbl/cepdist.tbl", std::move(o.bytes)});
  }
  for (size_t s = 0; s < subCount; ++s) {
    const SpeakerSubDatabase& sub = speaker.subDatabases[s];
    for (size_t n = 0; n < sub.unitTypeNames.size(); ++n) {
      size_t file = nameBase[s] + n;
      // Moves the data out, so dat and upm must not be read after this loop.
      entries.push_back({root + "dat/" + sub.unitTypeNames[n] + ".dat", std::move(dat[file])});
      entries.push_back({root + "dat/" + sub.unitTypeNames[n] + ".upm", std::move(upm[file])});
    }
  }

  result->minSnrDb = std::numeric_limits<double>::max();
  result->minVoicedSnrDb = std::numeric_limits<double>::max();
  for (const PlannedUnit& u : units) {
    WrittenUnit w;
    w.subDatabase = u.subDb;
    w.recording = u.recording;
    w.phoneIndex = u.phoneIndex;
    w.firstSample = u.firstSample;
    w.sampleCount = u.sampleCount;
    w.leadIn = u.leadIn;
    w.packets = u.packets;
    w.snrDb = u.snrDb;
    w.voiced = u.voiced;
    result->units.push_back(w);
    result->minSnrDb = std::min(result->minSnrDb, u.snrDb);
    if (u.voiced) result->minVoicedSnrDb = std::min(result->minVoicedSnrDb, u.snrDb);
  }
  // Without a voiced unit the start value would remain, and 0 is reported instead. minSnrDb needs
  // no such step, because there is at least one unit by now.
  if (result->minVoicedSnrDb == std::numeric_limits<double>::max()) result->minVoicedSnrDb = 0;
  return true;
}

// ---- Pitch marks of labelled recordings -----------------------------------------------

void CompletePitchMarks(int32_t sampleCount, const std::vector<int32_t>& voicedMarks, std::vector<int32_t>* marks,
                        std::vector<uint8_t>* periodVoiced) {
  marks->clear();
  periodVoiced->clear();
  const int32_t maxVoicedPeriod = kSpeakerSampleRate / 50;  // 20 ms: below 50 Hz is no voice
  // Rounded down to a multiple of 4, so that the last mark is on the grid and does not lie beyond
  // the audio.
  const int32_t end = sampleCount / 4 * 4;
  std::vector<int32_t> given;
  // Rounds to the nearest multiple of 4: 101 gives 100 and 102 gives 104.
  for (int32_t m : voicedMarks) given.push_back((m + 2) / 4 * 4);
  std::sort(given.begin(), given.end());
  // Fills (from, to] with fixed unvoiced periods, the last absorbing the rest.
  auto fill = [&](int32_t from, int32_t to) {
    int32_t gap = to - from;
    int32_t count = std::max(1, (gap + kUnvoicedMarkSpacing / 2) / kUnvoicedMarkSpacing);
    // A step that is a multiple of 4 keeps the inner marks on the grid that CheckRecording asks
    // for.
    int32_t step = gap / count / 4 * 4;
    for (int32_t i = 1; i < count; ++i) {
      marks->push_back(from + i * step);
      periodVoiced->push_back(0);
    }
    marks->push_back(to);
    periodVoiced->push_back(0);
  };
  // With a mark at 0, a phone that starts at the beginning of the recording has a mark at or
  // before it.
  marks->push_back(0);
  bool lastGiven = false;
  for (int32_t m : given) {
    int32_t last = marks->back();
    if (m < last + 8 || m >= end) continue;  // marks at least 8 samples apart, inside the audio
    // A voiced period needs a given mark at both ends, not more than 20 ms apart, which is 441
    // samples at 22050 Hz. Given marks at 1000, 1200, 1400 and 2400 make two voiced periods; the
    // stretches before 1000 and after 1400 are filled as unvoiced.
    if (lastGiven && m - last <= maxVoicedPeriod) {
      marks->push_back(m);
      periodVoiced->push_back(1);
    } else {
      fill(last, m);
    }
    // fill ends on m as well, so from here on the last mark is a given one.
    lastGiven = true;
  }
  // Covers the rest up to the end as unvoiced. Audio of fewer than 4 samples keeps only the mark
  // at 0.
  if (end > marks->back()) fill(marks->back(), end);
}

// First finds a pitch lag for each 10 ms frame, 0 meaning unvoiced, then walks through the signal
// and puts a mark on the highest sample about one lag after the last mark. The result covers
// voiced parts only and lies on no grid, which is the input that CompletePitchMarks takes.
std::vector<int32_t> EstimateVoicedPitchMarks(const std::vector<int16_t>& x) {
  const int32_t n = static_cast<int32_t>(x.size());
  const int32_t frame = 221;             // 10 ms hop
  const int32_t window = 662;            // 30 ms analysis
  // At 22050 Hz the lags run from 55 to 367 samples.
  const int32_t minLag = kSpeakerSampleRate / 400, maxLag = kSpeakerSampleRate / 60;
  std::vector<int32_t> lagOf(static_cast<size_t>(n / frame + 1), 0);
  for (int32_t f = 0; f * frame < n; ++f) {
    // The window is centred on the frame's start and may reach past the ends, where Sample gives
    // 0.
    const int32_t start = f * frame - window / 2;
    double energy = 0;
    for (int32_t i = 0; i < window; ++i) energy += Sample(x, start + i) * Sample(x, start + i);
    // A mean square of 1e4 is an RMS of 100.
    if (energy / window < 1e4) continue;  // too quiet to be voice
    // Normalised autocorrelation: every other lag on every other sample, then
    // the best lag refined to the sample.
    auto score = [&](int32_t lag, int32_t step) {
      double r = 0, e1 = 0, e2 = 0;
      for (int32_t i = 0; i + lag < window; i += step) {
        double a = Sample(x, start + i), b = Sample(x, start + i + lag);
        r += a * b;
        e1 += a * a;
        e2 += b * b;
      }
      // Dividing by the energy of both parts makes the score independent of loudness, so a fixed
      // limit can be used below; the + 1.0 prevents a division by zero.
      return r / std::sqrt(e1 * e2 + 1.0);
    };
    double bestR = 0;
    int32_t bestLag = 0;
    for (int32_t lag = minLag; lag <= maxLag; lag += 2) {
      double r = score(lag, 2);
      if (r > bestR) {
        bestR = r;
        bestLag = lag;
      }
    }
    if (bestLag == 0) continue;
    int32_t coarse = bestLag;
    // Starts again from 0, because scores over every sample cannot be compared with those of the
    // coarse pass.
    bestR = 0;
    for (int32_t lag = std::max(minLag, coarse - 2); lag <= std::min(maxLag, coarse + 2); ++lag) {
      double r = score(lag, 1);
      if (r > bestR) {
        bestR = r;
        bestLag = lag;
      }
    }
    // At 0.6 or less the entry stays 0, and the walk below passes the frame as unvoiced.
    if (bestR > 0.6) lagOf[static_cast<size_t>(f)] = bestLag;
  }
  std::vector<int32_t> marks;
  int32_t t = 0;
  while (t < n) {
    int32_t lag = lagOf[static_cast<size_t>(std::min(t / frame, n / frame))];
    if (lag == 0) {
      t += frame / 2;
      continue;
    }
    int32_t from, to;
    // More than two periods after the last mark, its position no longer helps, so a whole period
    // from t is searched for a new start.
    if (marks.empty() || t - marks.back() > 2 * lag) {
      from = t;
      to = t + lag;
    } else {
      // Looks 80 to 120 percent of a lag after the last mark: for a lag of 200 and a mark at 1000,
      // from 1160 to 1240. A peak at 1200 then moves t to 1360.
      from = marks.back() + lag * 8 / 10;
      to = marks.back() + lag * 12 / 10;
    }
    int32_t best = from;
    double bestV = -1e18;
    for (int32_t i = from; i <= to && i < n; ++i) {
      // Only a higher sample replaces the peak, so the first of equal ones is kept. Negative peaks
      // are not considered.
      if (Sample(x, i) > bestV) {
        bestV = Sample(x, i);
        best = i;
      }
    }
    // Keeps the marks strictly ascending.
    if (marks.empty() || best > marks.back()) marks.push_back(best);
    t = best + lag * 8 / 10;
  }
  return marks;
}

}  // namespace kxdb
