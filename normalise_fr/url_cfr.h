// French reading of web and e-mail addresses: the lists it reads, the word
// tests that decide between a word and spelled letters, the segment cutter
// and the segment speaker.
//
// Separator names, lists and tests are Latin-1; the recogniser itself is
// NormRule_Url_Cfr (normalise_fr/norm_rules_cfr.h). Every token is class 11
// (address part) or 23 (spelled).
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"

// ---- Lists (url_lists_cfr.cpp) -------------------------------------------------
// The matcher items of an address (mode kPatternModeUrl): letter and digit
// runs and the marks that may stand inside one. A lone '/' is no item.
inline constexpr int32_t kFrUrlPatternCount = 19;
extern const char* const FrUrlPatternList[kFrUrlPatternCount];
// Two-letter country domains, sorted; searched without regard to case.
inline constexpr int32_t kFrCountryDomainCount = 248;
extern const char* const FrCountryDomainList[kFrCountryDomainCount];
// Generic domain words, sorted.
inline constexpr int32_t kFrGenericDomainCount = 14;
extern const char* const FrGenericDomainList[kFrGenericDomainCount];
// The spoken names of the separators ("//" "double slash"), sorted by key.
inline constexpr int32_t kFrUrlSeparatorNameCount = 19;
extern const AbbrevEntry FrUrlSeparatorNames[kFrUrlSeparatorNameCount];
// Consonant clusters that may open or close a readable word, sorted.
inline constexpr int32_t kFrOnsetClusterCount = 37;
extern const char* const FrOnsetClusters[kFrOnsetClusterCount];
inline constexpr int32_t kFrCodaClusterCount = 60;
extern const char* const FrCodaClusters[kFrCodaClusterCount];

// ---- Word tests -----------------------------------------------------------------
// 1 when the letters can be read as a French word, 0 when they are spelled.
int32_t Word_IsPronounceable_Cfr(const char* word);
// 1 when the mixed-case word is read as one word: a dictionary word (type
// above 0), "Mc..." (type 2), a few brand forms, or (type 1) "iPod",
// "iPad", "iPhone", "iOS", "iTun...", "iMac...". A word of 30 bytes or more: 0.
int32_t Word_IsKnownMixedCase_Cfr(const char* word, int32_t type);
// 1 for a two-letter country domain (any case).
int32_t FrUrl_IsCountryDomain(const char* word);

// ---- Segments -------------------------------------------------------------------
// Cuts the next segment off `text` as UrlSegment_Next does (up to the first
// separator or the end, cut to segmentSize, *allDigits 1 for digits only),
// but "//" at the start is a segment of its own: an empty segment whose
// separator is "//". `separator` (3 bytes) receives the separator as a
// string, empty at the end. The bytes taken, 0 for an empty text.
int32_t UrlSegment_Next_Cfr(char* segment, int32_t segmentSize, const char* text, char* separator,
                            int32_t* allDigits);
// Speaks a segment then its separator's French name over [start, start +
// length): digits one by one, letter runs (cut where a small letter meets a
// capital, unless the word keeps its mixed case) as a word or spelled; with
// `final` 1 a country domain is spelled. 1; 0 when the table is full. It
// writes work lines 1 and 2 of the context (line 0 is the recogniser's
// segment), so a caller hands it no text held in those two.
int32_t UrlSegment_Speak_Cfr(NormContext* context, int32_t start, int32_t length, const char* segment,
                             const char* separator, int32_t final);
