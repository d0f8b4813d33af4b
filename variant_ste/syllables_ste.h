// Maximal-onset syllabification over the legal Scottish onsets.
//
// Every vowel is a nucleus. The consonants before a nucleus join it as long
// as the cluster is a legal onset (a single consonant other than NG, or a
// listed two-consonant cluster); the rest close the syllable before. The
// first syllable starts at the word's first phone and the last one ends at
// its last phone. A stress mark cuts the word into stretches that are
// syllabified one by one.
#pragma once
#include <cstdint>

#include "backend/sentence.h"

inline constexpr int32_t kOnsetMaxSyllables = 65;
inline constexpr int32_t kOnsetMaxPhones = 66;
// Longest joined onset text (three two-letter names and two blanks fit well
// inside it).
inline constexpr int32_t kOnsetTextBytes = 19;
inline constexpr int32_t kLegalOnsetCount = 81;

// The legal onsets as blank-joined phone names, ended by an empty string.
// The three-name entries are written without their middle blank, so they
// never equal a joined cluster: no three-consonant onset is legal.
extern const char* const LegalOnsetList[kLegalOnsetCount + 1];

// Vowel flag by phone identity (0-43).
extern const uint8_t PhoneIdentityVowel[kPhoneIdentityCount];

// The working record of one stretch: positions are 1-based in the stretch.
struct OnsetSearchResult {
  int32_t count;                      // phones copied
  int32_t identities[kOnsetMaxPhones];
  struct Syllable {
    int32_t nucleus, start, end, stress;
  } syllable[kOnsetMaxSyllables + 1];  // entries 1..65
  int32_t syllables;
};

// Fills `result` for the stretch ids[0..n-1] (stress levels alongside);
// syllables is 0 when the stretch has no vowel or no phone. Always 1. The
// fourth argument is not read.
int32_t Syllabify_AssignOnsets(OnsetSearchResult* result, const uint8_t* identities, const uint8_t* stress,
                               int32_t unused, int32_t n);
// The same for fewer than kOnsetMaxPhones phones; otherwise no syllable and 0.
int32_t Syllabify_AssignOnsetsBounded(OnsetSearchResult* result, const uint8_t* identities, const uint8_t* stress,
                                      int32_t unused, int32_t n);
// 1 when ids[first..last] (1-based, at most three) is a legal onset; 0 otherwise.
int32_t OnsetList_Contains(const uint8_t* identities, int32_t first, int32_t last);

// Turns one stretch of n phones (starting at phone index `startIndex` of its
// word, whose phone and role bytes are `phones` and `roles`) into
// consecutive syllable records from `first`, at most `room` of them. Their
// number (at least 1 when room allows).
int32_t Syllabify_MaxOnset(const uint8_t* identities, const uint8_t* stress, int32_t n, SyllableRecord* first,
                           uint8_t* phones, uint8_t* roles, int32_t startIndex, int32_t room);
