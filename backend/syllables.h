// Syllables of the words of a sentence.
//
// Every vowel is a nucleus; a single consonant before a vowel is its onset
// (never "NG"), and the other consonants of a cluster close the syllable
// before. A stress mark on a phone other than the word's last ends a stretch:
// the stressed syllable begins after it, so the stretches are syllabified one
// by one and a stretch without a vowel is a syllable of its own.
//
// The Scottish and French builds bind their own syllabifiers to
// Prosody_BuildSyllables (this file's source is swapped as a whole).
#pragma once
#include <cstdint>

#include "backend/sentence.h"

// "NG": a consonant that never opens a syllable.
inline constexpr uint8_t kPhoneNg = 53;

// Syllable numbers (0-based) of one stretch p[0..count-1], one per phone, in
// out. The number of vowels of the stretch, or 1 when it has none.
int32_t Prosody_SyllabifyStretch(const uint8_t* phones, int32_t count, uint8_t* out);

// Syllable numbers (0-based) of one word, one per phone, in out; the stress
// marks (one per phone) cut the word into stretches. The number of syllables.
int32_t Prosody_Syllabify(const uint8_t* phones, int32_t count, const char* stressMarks, uint8_t* out);

// Divides every word of the sentence into syllables in the pool: the words'
// syllables lie back to back in word order from pool entry 0; each syllable
// points at its phones and roles inside its word and has its stress level,
// shape and position. Sets the syllable total. Always 1.
int32_t Prosody_BuildSyllables(SentenceRecord* sentence);
