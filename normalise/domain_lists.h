// The endings of web and e-mail addresses: country-code domains and the
// generic domain words. Both are searched without regard to case
// (NormList_FindString, mode 'I'); the country list is long enough to be
// searched by halving and is stored sorted.
#pragma once
#include <cstdint>

// Two-letter country-code domains, "ac" to "zw", lower case, sorted.
inline constexpr int32_t CountryDomainCount = 248;
extern const char* const CountryDomainList[CountryDomainCount];

// Generic domain words, "arts" to "web".
inline constexpr int32_t DomainWordCount = 14;
extern const char* const DomainWordList[DomainWordCount];
