// The sentence record: the one record through which the front end hands a
// sentence to the back end and through which every back-end stage passes its
// results to the next. Words with their phones, stress marks and boundary
// codes; syllables; phrases; per-phone durations and unit-selection targets;
// per-syllable F0 values; links to the per-word prosody values of the channel.
//
// One record lives in each channel block and is reused sentence after
// sentence. Per-word arrays hold kSentencePhonesPerWord entries, the build's
// phone-string size (100, or 65 in the Scottish build). The fields the
// Scottish and French stages add are kept in the same record so that every
// build's stages share one layout.
//
// Stress marks: '0' none, '1' a primary-stressed syllable begins after this
// phone, '2' a secondary-stressed one does.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence_handover.h"
#include "backend/unit_keys.h"
#include "lang_build.h"

struct UnitTarget;
struct DecisionTree;

inline constexpr int32_t kSentenceSyllablePool = 10000;
inline constexpr int32_t kSentencePhonesPerWord = kPhoneStringBytes;
inline constexpr int32_t kSyllableF0Values = 12;
// F0 value every syllable starts from before prediction.
inline constexpr int16_t kSyllableF0Preset = 50;

inline constexpr char kStressNone = '0';
inline constexpr char kStressPrimary = '1';
inline constexpr char kStressSecondary = '2';
inline constexpr bool StressMark_IsSet(char mark) { return mark == kStressPrimary || mark == kStressSecondary; }

// BoundaryCode: the byte after each word, stored as a character equal to the
// back-end code of its boundary unit. The units sit at the same offsets from
// kPauseUnitFirst in every build, so these are 'e' 'f' 'g' 'h' 'i' 'l' in the
// Irish build and 'Z' '[' '\' ']' '^' 'a' in the Scottish one.
inline constexpr char kBoundarySentenceEnd = static_cast<char>(kPauseUnitFirst + 0);
inline constexpr char kBoundaryPhraseBreak = static_cast<char>(kPauseUnitFirst + 1);
inline constexpr char kBoundaryMinorBreak = static_cast<char>(kPauseUnitFirst + 2);
inline constexpr char kBoundaryNoBreak = static_cast<char>(kPauseUnitFirst + 3);
inline constexpr char kBoundaryQuestionEnd = static_cast<char>(kPauseUnitFirst + 4);
inline constexpr char kBoundaryWeighed = static_cast<char>(kPauseUnitFirst + 7);

// Syllable roles of a phone.
enum : uint8_t { kRoleOnset = 1, kRoleNucleus = 2, kRoleCoda = 3 };

// WordValueArrays: nine arrays of kWordValueEntries int32 values in the
// channel block, one value per word, in this order.
inline constexpr int32_t kSentenceValueArrays = 9;
enum WordValueArray : int32_t {
  kValuePitch = 0,          // percent 50-200
  kValueSpeed = 1,          // percent 50-400
  kValueVolume = 2,         // percent 0-500
  kValuePauseBefore = 3,    // ms of pause markup before the word, -1 none
  kValueBreakStrength = 4,  // 0-3 markup break after the word, -1 none
  kValueIntonation = 5,     // percent 0-200
  kValueEmotion = 6,        // code + 100 x level, -1 none
  kValuePattern = 7,        // prosodic pattern: code + 100 x level, -1 none
  kValueFormant = 8,        // percent 50-200
};
using WordValueArrays = int32_t[kSentenceValueArrays][kMaxWordValues];

struct SyllableRecord {
  int16_t f0[kSyllableF0Values];
  uint8_t stressLevel;  // of its nucleus: 0, 1, 2
  uint8_t shape;        // 0 nucleus, 1 onset+nucleus, 2 nucleus+coda, 3 all three or no vowel
  uint8_t position;     // 1 first (also the only), 2 middle, 3 last
  uint8_t pitchClass;
  uint8_t* phones;  // inside the word's phones
  uint8_t* roles;   // inside the word's roles
  uint8_t phoneCount;
  uint8_t startIndex;  // index of its first phone in the word
};

struct SentenceWord {
  int32_t textStart;  // first and last character, inclusive
  int32_t textEnd;
  SyllableRecord* syllables;  // first syllable in the pool
  UnitTarget* firstTarget;    // first entry in unit selection's target list
  int16_t durations[kSentencePhonesPerWord];
  int16_t targetCount;
  uint8_t syllableCount;
  uint8_t phoneCount;
  int16_t emotionCode;  // value % 100, -1 none
  int16_t emotionLevel;  // value / 100, -1 none
  int16_t patternCode;
  int16_t patternLevel;
  UnitRecord targets[kSentencePhonesPerWord];
  uint8_t phoneWeights[kSentencePhonesPerWord];  // boundary weights for unit selection
  uint8_t emotionMark;  // 12 when the word has an emotion value
  const char* tokenText;
  uint8_t roles[kSentencePhonesPerWord];
  const uint8_t* tokenPhones;
  uint8_t phones[kSentencePhonesPerWord];
  char stressMarks[kSentencePhonesPerWord];
  int16_t wordMarkA;  // the token's second word-mark byte
  int16_t breakCode;  // the token's BreakCode
  uint8_t boundaryByte;
  uint8_t tag;
  uint8_t capital;    // 1 when the token text begins with a capital letter
  uint8_t wordMarkB;  // the token's first word-mark byte
  uint8_t markupBreak;  // 1 when a markup break of strength 0 or 1 set the boundary
  char boundaryCode;

  // Read by the Scottish and French stages.
  const NormToken* token;
  char sourceMarks[kSentencePhonesPerWord];  // the token's mark at each phone's character
  uint8_t foreign;    // a phone of foreign, spelled or English origin
  uint8_t languageCode;
  uint8_t tokenFlag;  // the token's mark value is 1
  uint8_t pauseCode;
  uint8_t strongBreak;
  int16_t liaison;  // the last phone is a liaison consonant
  int16_t breakTreeValue;
};

// A run of words ended by a boundary other than a minor break or no break.
struct PhraseRecord {
  int16_t firstWordIndex;
  int16_t wordCount;
  int16_t syllableCount;
  SentenceWord* firstWord;
  SyllableRecord* firstSyllable;
};

struct SentenceRecord {
  int16_t phraseCount;
  int16_t wordCount;      // 0..kMaxSentenceWords
  int16_t syllableTotal;  // pool entries in use
  int32_t boundaryPause;  // samples, from the last boundary-pause computation
  PhraseRecord phrases[kMaxSentencePhrases];
  SentenceWord words[kMaxSentenceWords];
  SyllableRecord syllables[kSentenceSyllablePool];
  int16_t currentPhrase;   // phrase being rendered
  int16_t segmentCursor;   // next playback segment of the current phrase
  int16_t pendingOverlap;  // samples of the previous unit's tail awaiting the cross-fade
  // The channel's WordValueArrays, by WordValueArray; null until linked.
  int32_t* values[kSentenceValueArrays];
  uint8_t sentenceType;  // Scottish and French stages: type of the sentence's end
  // The common break tree, linked by the drivers before the structure stage;
  // null when none.
  const DecisionTree* breakTree;
};

// Points the record's value links at the channel's WordValueArrays.
void Sentence_LinkValueArrays(SentenceRecord* sentence, WordValueArrays& values);
// The word's value of one array; -1 when the array is not linked or the word
// is outside the arrays.
int32_t Sentence_WordValue(const SentenceRecord* sentence, WordValueArray array, int32_t word);
// Index of the phone inside its word, read from a syllable's phone pointer;
// -1 when the pointer is not inside the word's phones.
int32_t Sentence_PhoneIndex(const SentenceWord& word, const uint8_t* phone);

// Bounded views for the readers of a built sentence: counts are clamped to
// the record, and a pointer that does not lie where it should gives nothing.
int32_t Sentence_WordCount(const SentenceRecord* sentence);
int32_t Sentence_PhraseCount(const SentenceRecord* sentence);
// Number of words of the phrase (its first word's index in *first).
int32_t Sentence_PhraseWords(const SentenceRecord* sentence, int32_t phrase, int32_t* first);
// The word's syllables in the pool (count in *count); null and 0 when they
// are not inside the pool.
const SyllableRecord* Sentence_WordSyllables(const SentenceRecord* sentence, const SentenceWord& word,
                                             int32_t* count);
// Number of phones of the syllable inside its word (first index in *first).
int32_t Sentence_SyllablePhones(const SentenceWord& word, const SyllableRecord& syllable, int32_t* first);

// Copies the pronunciation of token i into word i for every word of the
// sentence. The caller has set the word count (the number of tokens) and the
// text positions. 1 on success, also for a sentence of no words; 0 when a word
// yields no phone, which empties the sentence (word count 0, that word's
// syllable count 0). A word without a token yields no phone.
//
// Codes 1..kPhoneCount-1 are phones; the build's primary and secondary marks
// set '1' or '2' on the phone before them (a mark before any phone is
// ignored); the syllable break is skipped; any other code ends the word. The
// Irish build also reads its word separator as a primary mark and stores EN0
// as AX0 N. At most kSentencePhonesPerWord characters are read and at most
// kSentencePhonesPerWord phones stored.
//
// The French build binds its own loader to this name (one source file each).
int32_t Sentence_LoadPhones(SentenceRecord* sentence, const NormContext* context);
