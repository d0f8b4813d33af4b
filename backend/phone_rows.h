// The row of the sync and phoneme-alphabet tables that a phone of the build
// takes. Hosts read the phone ids of those tables, so a build with phones of
// its own maps each one to the row of the same sound rather than adding ids.
#pragma once
#include <string_view>
#include <utility>

#include "lang_build.h"

// The French build maps its phones through a table of its own (lang/cfr):
// the row name, empty when the phone has none.
std::string_view PhoneRow_NameCfr(std::string_view base);

// `base` is a phone name without its stress digit; the name of its row.
inline std::string_view PhoneRow_Name(std::string_view base) {
  if constexpr (std::string_view(kLangCode) == "cfr") return PhoneRow_NameCfr(base);
  // The Scottish vowels and consonants by the sound they share with a row.
  static constexpr std::pair<std::string_view, std::string_view> kScottishRows[] = {
      {"AI", "AY"}, {"AU", "AW"}, {"EE", "EY"}, {"OO", "OW"}, {"OOH", "OO"},
      {"YH", "UU"}, {"J", "Y"},   {"H", "HH"},  {"X", "K"},
  };
  if (std::string_view(kLangCode) != "ste") return base;
  for (const auto& [name, row] : kScottishRows)
    if (base == name) return row;
  return base;
}
