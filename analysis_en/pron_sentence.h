// Pronunciation of a tagged sentence: every word gets a phone string and a
// parallel source-mark string, from spelling, context readings, its chosen
// candidate, the dictionary, the morpheme assembly or letter-to-sound; then
// the post-rules run on each word and the cross-word rules between
// neighbours.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"

struct CandidateBlock;

inline constexpr int32_t kPronWorkPhoneBytes = 230;  // room for a long build; at most kMaxPhonesPerWord used

// Working record of one word (or of one stem or morpheme), cleared before use.
struct PronWorkRecord {
  int32_t tag;                                // tag of the chosen candidate
  char text[kWordKeyBytes];                   // the word folded to lower case
  uint8_t phones[kPronWorkPhoneBytes];        // phones under construction
  char marks[kWordKeyBytes];                  // boundary marks of the candidate, one per letter
  uint8_t candidatePhones[kPhoneStringBytes]; // candidate phones, morphemes split by 254
  char letterMarks[kWordKeyBytes];            // '1' per letter the candidate phones cover
  char sourceMarks[kPhoneStringBytes];        // one source mark per phone of `phones`
};

// Gives every word its phones and source marks. 1 when every word was
// handled (also for a count of 0 or less), -1 when a morpheme assembly
// overflowed (words already done keep their phones). `blocks` holds one
// candidate block per word.
int32_t Pron_BuildSentence(const CandidateBlock* blocks, TaggerWord* words, int32_t wordCount);

// Fills work->phones (from its current end) from the dictionary: 1 filled,
// 0 not given, -1 when the spell-out of a possessive stem failed. *spellFlag
// is set to 1 / 0 from the spell mark of the entry of the word as written
// (untouched when that look-up fails). `words` and `index` are not read.
int32_t Pron_FromDictionary(PronWorkRecord* work, const char* word, const TaggerWord* words, int32_t index,
                            int32_t* spellFlag);

// Full form of a function word: the first pronunciation carrying the feature
// FULL, with its tag byte. 1 found; -1 not in the dictionary, no
// pronunciation or none marked FULL; 0 for a word of 30 characters or more.
// `phones` holds kPhoneStringBytes.
int32_t Pron_FunctionWordForm(uint8_t* phones, uint8_t* tagOut, const char* word);

// Whole-word reading for the suffix rules: 'E' dictionary, 'S' spelled, 'A'
// letter-to-sound, 0 none. `phones` holds kPronWorkPhoneBytes.
int32_t Pron_WholeWord(const char* word, uint8_t* phones);

// 1 when the word is one of FunctionWords (case-insensitive).
int32_t FunctionWords_Contains(const char* word);

// ---- Built-in tables -------------------------------------------------------------
inline constexpr int32_t kFunctionWordCount = 148;
extern const char* const FunctionWords[kFunctionWordCount];

// Tokens read as words although they look like acronyms or hold digits,
// sorted, searched without regard to case; the pronunciation table holds
// their readings row for row.
inline constexpr int32_t kSpellAsWordCount = 51;
inline constexpr int32_t kSpellAsWordPhoneBytes = 16;
struct SpellAsWordPron {
  char text[32];
  int32_t phoneCount;
  uint8_t phones[kSpellAsWordPhoneBytes];  // phoneCount codes and a 0
};
extern const char* const SpellAsWordList[kSpellAsWordCount];
// Build data (lang/<code>/spell_as_word_prons.cpp); a build that reads none
// of these tokens as words holds empty rows.
extern const SpellAsWordPron SpellAsWordPronTable[kSpellAsWordCount];
// The reading of a token of SpellAsWordList (case-insensitive); null when the
// token is not listed or its row is empty.
const SpellAsWordPron* SpellAsWord_Find(const char* word);
