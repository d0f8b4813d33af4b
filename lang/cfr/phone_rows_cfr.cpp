// The sync-table row of each French and English phone of the French build:
// the row of the nearest sound of the shared table (its names are the
// English phones of the Irish inventory), so hosts read the phone ids and
// visemes they know. Nasal vowels take the row of their oral vowel, the long
// vowels that of the short one, the French front rounded vowels the nearest
// English rounded or central vowel.
#include <string_view>
#include <utility>

#include "backend/phone_rows.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kRows[] = {
    // French vowels (names without the stress digit).
    {"A", "A"}, {"AA", "AA"}, {"AAL", "AA"}, {"AL", "A"}, {"AN", "AA"}, {"ANL", "AA"}, {"AO", "OO"},
    {"AOL", "OO"}, {"AQ", "AX"}, {"AX", "AX"}, {"E", "EY"}, {"EH", "EH"}, {"EHL", "EH"}, {"EL", "EY"},
    {"EN", "EH"}, {"ENL", "EH"}, {"EU", "ER"}, {"EUL", "ER"}, {"I", "II"}, {"IH", "IH"}, {"IL", "II"},
    {"O", "OW"}, {"OE", "ER"}, {"OEL", "ER"}, {"OL", "OW"}, {"ON", "OO"}, {"ONL", "OO"}, {"U", "UU"},
    {"UH", "UH"}, {"UL", "UU"}, {"UN", "ER"}, {"UNL", "ER"}, {"Y", "UU"}, {"YH", "UH"}, {"YL", "UU"},
    // French consonants.
    {"B", "B"}, {"CH", "CH"}, {"D", "D"}, {"DH", "DH"}, {"DZ", "JH"}, {"F", "F"}, {"G", "G"}, {"HH", "HH"},
    {"J", "Y"}, {"JH", "JH"}, {"K", "K"}, {"L", "L"}, {"M", "M"}, {"N", "N"}, {"NG", "NG"}, {"NY", "N"},
    {"P", "P"}, {"R", "R"}, {"RH", "R"}, {"S", "S"}, {"SH", "SH"}, {"T", "T"}, {"TH", "TH"}, {"TS", "CH"},
    {"V", "V"}, {"W", "W"}, {"WJ", "W"}, {"Z", "Z"}, {"ZH", "ZH"}, {"TX", "T"}, {"TD", "T"}, {"DN", "D"},
    // English phones of English words inside French text.
    {"aa", "AA"}, {"ae", "A"}, {"ah", "AH"}, {"ao", "OO"}, {"aw", "AW"}, {"ay", "AY"}, {"b", "B"},
    {"ch", "CH"}, {"d", "D"}, {"dh", "DH"}, {"eh", "EH"}, {"er", "ER"}, {"ey", "EY"}, {"f", "F"},
    {"g", "G"}, {"hh", "HH"}, {"ih", "IH"}, {"iy", "II"}, {"jh", "JH"}, {"k", "K"}, {"l", "L"},
    {"m", "M"}, {"n", "N"}, {"ng", "NG"}, {"ow", "OW"}, {"oy", "OY"}, {"p", "P"}, {"r", "R"},
    {"s", "S"}, {"sh", "SH"}, {"t", "T"}, {"th", "TH"}, {"uh", "UH"}, {"uw", "UU"}, {"v", "V"},
    {"w", "W"}, {"y", "Y"}, {"z", "Z"}, {"zh", "ZH"}, {"kv", "K"}, {"pv", "P"}, {"tv", "T"},
    {"dn", "D"}, {"tn", "T"}, {"tq", "T"}, {"td", "T"}, {"dv", "D"}, {"dj", "D"}, {"tc", "T"},
};

}  // namespace

std::string_view PhoneRow_NameCfr(std::string_view base) {
  for (const auto& [name, row] : kRows)
    if (base == name) return row;
  return {};
}
