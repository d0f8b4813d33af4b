// Unit selection, first half: the targets of the phrase being rendered (one
// whole-unit target per phone, or a left and a right half when its classes
// hold too few units), and for each target a short ranked list of candidate
// classes of the speaker database. The candidate units, their costs and the
// search fill the rest of the per-target records and the chosen-unit list.
//
// Everything here works in the channel's UnitSelectChannel, reused phrase
// after phrase; nothing is allocated per phrase. The speaker's tables are
// read-only; UnitSelectSpeaker adds what is made once at load.
//
// Class lists: while one target is built the channel keeps the class list
// under construction (classList/classCount; entries past the count keep what
// was last written there and are read again on purpose), the exact-key
// classes (what the target's own record found first) and the remembered
// classes (found while the phone was tried as a whole unit, preferred for its
// halves).
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "lang_build.h"

inline constexpr int32_t kTargetCandidateUnits = 30;
inline constexpr int32_t kClassesPerContextLookup = 10;
inline constexpr int32_t kClassesPerTarget = 30;
inline constexpr int32_t kWholeTargetMinUnits = 10;          // more than 9 units make a whole target
inline constexpr int32_t kContextMinUnits = 10;              // a context lookup is wide enough
inline constexpr uint8_t kEmotionMarkSet = 12;

// Half mode of a target.
inline constexpr int8_t kUnitHalfWhole = 0;
inline constexpr int8_t kUnitHalfLeft = 1;
inline constexpr int8_t kUnitHalfRight = 2;

// One target of the phrase (6 bytes).
struct UnitTarget {
  uint8_t word;         // index of the word in the SentenceRecord
  uint8_t syllable;     // syllable of the word that holds the phone (syllable count: none)
  uint8_t phone;        // index of the phone in the word; its record is words[word].targets[phone]
  uint8_t indexInWord;  // targets of the word before this one
  int8_t halfMode;      // kUnitHalfWhole, kUnitHalfLeft, kUnitHalfRight
  uint8_t obstruent;    // TargetPhone_LacksFeature of the phone's record
};
static_assert(sizeof(UnitTarget) == 6, "targets are 6-byte records");

// Candidate classes and units of one target, in step with the targets.
struct TargetCandidates {
  int16_t classCount;
  int16_t exactClassCount;  // the target's exact-key classes: the first ones of classes (also past
                            // classCount when the narrowing kept fewer classes than there are of them)
  int32_t classes[kMaxTargetClasses];
  int32_t units[kTargetCandidateUnits];  // filled by the candidate stage
  int32_t unitCount;
};

// The result of unit selection, read by the playback list: the targets after
// merging halves, each target's chosen unit and its unpacked audio record
// (consecutive targets that chose one unit share one record).
struct UnitSelectChosen {
  int32_t count;
  UnitTarget targets[kMaxUnitSelectTargets];
  int32_t units[kMaxUnitSelectTargets];
  UnitAudioRecord* records[kMaxUnitSelectTargets];
  UnitAudioRecord slots[kMaxUnitSelectTargets];
  UnitRecordBuffer buffer;  // the stored record being unpacked
};

struct UnitSearchWork;

// The channel's unit-selection work areas (about 0.8 MB on the target; the channel block
// embeds or allocates it zeroed and links the sentence record and the
// search's working storage).
struct UnitSelectChannel {
  SentenceRecord* sentence;  // the channel's sentence record; the current phrase is rendered
  UnitSearchWork* search;    // the search's working storage
  uint8_t phraseType;        // sentence type for the last phrase, 5 for the others

  int32_t targetCount;
  UnitTarget targets[kMaxUnitSelectTargets];
  TargetCandidates candidates[kMaxUnitSelectTargets];

  int16_t classCount;
  int32_t classList[kMaxClassWork];
  int16_t exactCount;
  int32_t exactClasses[kMaxExactClasses];
  int16_t rememberedCount;
  int32_t rememberedClasses[kMaxRememberedClasses];
  int32_t keptClasses[kClassesPerTarget];  // output of a target's narrowing

  // The classes being ranked: cost (signed) in the top 32 bits, class
  // number below, ordered by IntroSort_KeyedFirst.
  uint64_t rankItems[kMaxRankRange];

  UnitSelectChosen chosen;
};

// A class key and a context key side by side (zero bytes after them), the
// form in which the ranking compares a class with a target: 16 bytes, read
// as two 64-bit words.
inline constexpr int32_t kUnitRankKeyBytes = 16;
static_assert(kUnitClassKeyBytes + kUnitContextKeyBytes <= kUnitRankKeyBytes, "both keys fit a rank key");
struct UnitRankKey {
  uint8_t bytes[kUnitRankKeyBytes];
};

// What unit selection derives once per speaker: every class's context keys
// of both types (made from the class keys, which never change after load).
struct UnitSelectSpeaker {
  const UnitDatabase* db;
  int32_t classCount;                 // classes the keys below cover
  // [0] type 1 (left half), [1] type 2, by class number; [2], [3] the same
  // keys in the order of the database's context-key index lists (entry p of
  // [2 + side]: the key of sides[side].classes[p]). Null: made when needed.
  UnitContextKey* contextKeys[4];
  // Beside [2] and [3], each listed class's class key and context key of
  // that side in one record, as a ranking of a list's range compares them.
  // Null where [2 + side] is.
  UnitRankKey* rankKeysInListOrder[2];
  // Bit u (word u / 64, bit u % 64): unit u's recording runs on into unit
  // u + 1 (its kind byte's top bit). Null: read from the unit records.
  uint64_t* continuesBits;
  // 1: every unit is a member of the class its class number names, so a
  // filter made from class members holds every unit of those classes.
  uint8_t classesHoldEveryUnit;
};
inline constexpr int32_t kContextKeysInListOrder = 2;

// 1 with the context keys made; 0 (db still linked, keys made when needed)
// when the class table is empty or the memory is refused. Call after the
// class files and the context-key index are loaded (neither may change
// after); UnitSelect_FreeSpeaker before they are freed.
int UnitSelect_PrepareSpeaker(UnitSelectSpeaker* speaker, const UnitDatabase* db);
void UnitSelect_FreeSpeaker(UnitSelectSpeaker* speaker);

// ---- Selection constants --------------------------------------------------------
inline constexpr int32_t kClassKeyMismatchWeights[kUnitClassKeyBytes] = {40, 1, 40, 10, 1000};
// By context-key byte. The 10-byte key lacks the 11-byte key's byte 5 (the
// phone itself); every other byte keeps the weight of what it describes.
inline constexpr int32_t kContextKeyMismatchWeights11[11] = {50000, 20000, 10000, 5000, 500, 2000,
                                                              1000,  200,   100,   50,   20};
inline constexpr int32_t kContextKeyMismatchWeights10[10] = {50000, 20000, 10000, 5000, 500,
                                                              1000,  200,   100,   50,   20};
inline constexpr const int32_t* kContextKeyMismatchWeights =
    kUnitContextKeyBytes == 11 ? kContextKeyMismatchWeights11 : kContextKeyMismatchWeights10;

struct StrengthAlternatives {
  uint8_t count;
  uint8_t values[4];
};
// [left-edge flag][L 0-4], the strength itself first.
inline constexpr StrengthAlternatives kLeftStrengthAlternatives[2][5] = {
    {{2, {0, 1}}, {2, {1, 2}}, {2, {2, 1}}, {4, {3, 4, 2, 1}}, {4, {4, 3, 2, 1}}},
    {{1, {0}}, {2, {1, 2}}, {2, {2, 1}}, {3, {3, 4, 2}}, {3, {4, 3, 2}}},
};
// [R 0-7], the same for both right-edge flags.
inline constexpr StrengthAlternatives kRightStrengthAlternatives[8] = {
    {1, {0}}, {2, {1, 2}}, {2, {2, 1}}, {3, {3, 4, 5}}, {3, {4, 3, 5}}, {1, {5}}, {1, {6}}, {2, {7, 5}},
};
// Next to a stressed syllable.
inline constexpr StrengthAlternatives kStressedNeighbourAlternatives = {2, {1, 0}};

// Boundary pseudo-phone of a strength: 3 "AP", 4 "IP", 5 "send", 6 "qend";
// 0 for the others.
uint8_t UnitSelect_BoundaryPhone(int32_t strength);
// The stress-1 form of a stress-2 vowel; 0 for every other code.
uint8_t UnitSelect_AlternativePhone(uint8_t phone);

// ---- Operations ---------------------------------------------------------------------
// Sets the phrase type, builds the targets and their classes, then runs the
// search (UnitSelect_Search with channel->search); 1 when the phrase has
// targets and the chosen-unit list is filled, 0 when it has none (or the
// channel has no search storage).
int UnitSelect_Run(UnitSelectChannel* channel, const UnitSelectSpeaker* speaker);
// Number of targets built for the sentence's current phrase (also stored in
// targetCount); every word of the phrase gets its first target and count.
int32_t UnitSelect_BuildTargets(UnitSelectChannel* channel, const UnitSelectSpeaker* speaker);
// 2: target t becomes a left half and slot t + 1 its right half.
int32_t UnitSelect_SplitTarget(int32_t target, UnitSelectChannel* channel, const UnitSelectSpeaker* speaker);
// mode 1: first attempt (exact-key classes kept, a failure drops the classes);
// 2: classes kept whatever is found; 0: a retry inside the stage. 1 when
// classes were kept, 0 when none were accepted. The Scottish and French
// builds bind their own.
int UnitSelect_Variants(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                        const UnitSelectSpeaker* speaker, int32_t mode);
// Classes appended to the class list under construction.
int32_t UnitSelect_AddKeyClasses(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                                 const UnitSelectSpeaker* speaker, int32_t mode);
// Classes written at classList[position] (a half target's context lookup).
int32_t UnitSelect_ContextClasses(const UnitRecord& record, int32_t position, int32_t target,
                                  UnitSelectChannel* channel, const UnitSelectSpeaker* speaker, int32_t mode);
// Ranks a range of classes (class-key mismatch, plus context-key mismatch of
// the given type 1 or 2) and writes the best first, at most maxClasses and
// until the units pass maxUnits; the number written.
int32_t UnitSelect_RankClasses(int32_t maxClasses, int32_t maxUnits, int32_t* out, const UnitRecord& record,
                               int32_t contextType, const int32_t* range, int32_t rangeCount,
                               UnitSelectChannel* channel, const UnitSelectSpeaker* speaker);
// The same over the class list under construction, by class key alone.
int32_t UnitSelect_RankKeyClasses(int32_t maxClasses, int32_t maxUnits, int32_t* out, const UnitRecord& record,
                                  UnitSelectChannel* channel, const UnitSelectSpeaker* speaker);

// ---- Helpers of the search ------------------------------------------------------------
// 0 for values up to 32768 (and negative ones); k for 2^(14+k) < v <= 2^(15+k),
// k = 1..15; 16 above 2^30.
int32_t UnitSelect_MagnitudeClass(int64_t value);
// A predicted duration as a duration code: / 50 rounded half up, 0-255.
uint8_t UnitSelect_DurationCode(int32_t duration);
// The phone's record of a target; null for a target outside the sentence.
const UnitRecord* UnitSelect_TargetRecord(const UnitSelectChannel* channel, int32_t target);
// Total units of the classes (sizes from the speaker's class table).
int64_t UnitSelect_ClassUnits(const int32_t* classes, int32_t count, const UnitSelectSpeaker* speaker);
