// The language codes of say-as spans, in the order that gives each its
// number (tokens store the index).
#include "normalise/language_codes.h"

#include <span>

#include "normalise/norm_lists.h"

const char* const LanguageCodeTable[kLanguageCodeCount] = {
    "KOR", "ENG", "JPN", "CHI", "SPA", "BRE", "CFR", "TWN", "YUE", "THA", "BPT", "GER", "FRE",
    "ITA", "ESP", "SWE", "RUS", "DUT", "POR", "AUE", "HUN", "IND", "RON", "SLK", "NOR", "DAN",
    "FIN", "ARB", "INE", "CES", "ASP", "POL", "HIN", "TUR", "LAV", "HEB", "BDU",
};

int32_t LanguageCode_Find(const char* code) {
  if (code == nullptr) return -1;
  return Language_FindCode(code, std::span<const char* const>(LanguageCodeTable, kLanguageCodeCount));
}

const char* LanguageCode_Name(int32_t code) {
  return code >= 0 && code < kLanguageCodeCount ? LanguageCodeTable[code] : nullptr;
}
