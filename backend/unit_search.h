// Unit selection, second half: each target's candidate classes become at
// most 30 candidate units, priced by how well they fit the target (context
// cost) and by how well consecutive candidates join (join cost); each target
// is pruned, the cheapest path through all targets is traced back, the chosen
// units' audio records are unpacked into the chosen-unit list, the history
// counters are kept and halves that chose one unit merge.
//
// Runs of units that follow each other in one recording are counted before
// any cost is computed and lead the candidate lists; joins between them cost
// nothing.
//
// Working storage: the targets, their class lists and candidate units and
// the chosen-unit list live in the channel's UnitSelectChannel; the candidate
// pool, the path costs and back pointers live in the channel's
// UnitSearchWork. Nothing is allocated while a phrase is searched.
//
// Deliberate choices beyond plain 32-bit selection:
//   - path costs are 64-bit: a few hundred targets of 32-bit context and
//     join costs pass the 32-bit range, and a wrapped sum makes the worst
//     path win; wherever 32 bits would not overflow the results are the same;
//   - a target without candidates gets no unit; the path bridges it (its
//     neighbours are joined as if adjacent) and the chosen-unit list leaves
//     it out;
//   - a chosen unit whose audio record cannot be read (beyond its file's
//     end) gets a cleared record slot and is left out of the list too;
//   - contiguity runs stop at the last unit of the database;
//   - history counters are raised with relaxed atomic increments: still no
//     lock, but no increment of the other channel is lost.
#pragma once
#include <cstddef>
#include <cstdint>

#include "backend/unit_db.h"
#include "backend/unit_targets.h"
#include "core/kx_sort.h"

// ---- Limits -------------------------------------------------------------------------
inline constexpr int32_t kUnitCandidatePool = 100000;                  // units gathered for one target
inline constexpr int32_t kUnitKeptCandidates = kTargetCandidateUnits;  // 30
inline constexpr int32_t kUnitExactMarkGoal = 10;      // exact-class candidates pulled into the taken tiers
inline constexpr int32_t kUnitExactKeepGoal = 5;       // exact-class candidates kept after sorting by cost
inline constexpr int32_t kUnitPruneMinCount = 10;      // pruning only above this many candidates
inline constexpr int32_t kUnitCostScale = 32768;       // mismatch levels are scaled by this
inline constexpr int32_t kUnitRunFactorScale = 65536;
inline constexpr int32_t kUnitJoinBase = 65536;                   // every real join costs at least this
inline constexpr int32_t kUnitRunKeyWeight = 100;                 // run key = -100 W - T
inline constexpr uint32_t kUnitRunFilterBits = 65536;             // unit filters of the run counts
inline constexpr uint8_t kUnitKindContinues = kUnitContinuesBit;  // kind bit 7

// Sort-key factors when more than 30 taken candidates are ranked by cost
// (class codes of the unit's name).
inline constexpr int32_t kUnitOtherClassFactor = 5;  // class code 100
inline constexpr int32_t kUnitExpClassFactor = 10;   // class code 12, word without emotion mark

// ---- Cost tables (initialised data, never written) -----------------------------------
// [target's left strength][unit's left strength], 0-4.
inline constexpr int32_t kUnitLeftStrengthCost[5][5] = {
    {0, 20, 20, 50, 50},
    {20, 0, 2, 20, 50},
    {10, 2, 0, 5, 50},
    {10, 10, 2, 0, 5},
    {10, 10, 10, 2, 0},
};
// [target's right strength][unit's right strength], 0-7.
inline constexpr int32_t kUnitRightStrengthCost[8][8] = {
    {0, 20, 20, 100, 500, 500, 1000, 500},
    {20, 0, 5, 100, 500, 500, 1000, 500},
    {20, 5, 0, 5, 500, 500, 1000, 500},
    {100, 100, 100, 0, 20, 50, 1000, 500},
    {100, 100, 100, 5, 0, 20, 1000, 500},
    {100, 100, 100, 50, 20, 0, 1000, 500},
    {100, 100, 100, 100, 100, 500, 0, 100},
    {100, 100, 100, 100, 100, 20, 1000, 0},
};
// [target phone's stress level][unit phone's stress level].
inline constexpr int32_t kUnitStressCost[3][3] = {{0, 100, 50}, {100, 0, 20}, {50, 20, 0}};
// The same for the phones after, when the phones themselves agree.
inline constexpr int32_t kUnitRightStressCost[3][3] = {{0, 10, 5}, {10, 0, 1}, {5, 1, 0}};

// Join types: 0 sonorant to sonorant in one word, 1 obstruent to sonorant,
// 2 sonorant to obstruent, 3 obstruent to obstruent, 4 sonorant to sonorant
// across words.
inline constexpr int32_t kUnitJoinTypes = 5;
struct UnitJoinWeights {
  int32_t spectral;
  int32_t pitch;
  int32_t joinValue;
};
inline constexpr UnitJoinWeights kUnitJoinWeights[kUnitJoinTypes] = {
    {10, 10, 5}, {10, 5, 2}, {10, 5, 2}, {10, 2, 2}, {10, 5, 2},
};
// [spectral class of the earlier unit][of the later unit], 0-2.
inline constexpr int32_t kUnitSpectralClassCost[3][3] = {{0, 100, 0}, {100, 0, 0}, {0, 0, 0}};
// [earlier unit's right strength][later unit's left strength], 0-7, when
// both sides of the join are edges.
inline constexpr int32_t kUnitEdgeStrengthCost[8][8] = {
    {0, 20, 500, 1000, 1000, 1000, 5000, 1000},
    {20, 0, 500, 1000, 1000, 1000, 5000, 1000},
    {500, 500, 0, 50, 500, 1000, 5000, 1000},
    {1000, 1000, 50, 0, 10, 100, 5000, 1000},
    {1000, 1000, 500, 10, 0, 100, 5000, 1000},
    {1000, 1000, 1000, 500, 100, 0, 5000, 1000},
    {5000, 5000, 5000, 5000, 5000, 5000, 0, 1000},
    {1000, 1000, 1000, 1000, 1000, 100, 1000, 0},
};
// Extra join costs (units of 32768).
inline constexpr int32_t kUnitJoinSamePhoneHalves = 5;      // right half after a left half of the same phone
inline constexpr int32_t kUnitJoinOtherPhoneHalves = 1005;  // ... of another phone
inline constexpr int32_t kUnitJoinOneEdge = 1000;           // only one side of the join is an edge
inline constexpr int32_t kUnitJoinOneExpressive = 2000;     // only one unit is of an "EXP" name

// ---- Records ----------------------------------------------------------------------------
// One gathered candidate. The pool is reached through an array of pointers
// that the sorts reorder; IntroSort_PtrsByKey orders by the second field.
struct UnitCandidate {
  int32_t contextCost;
  int32_t sortKey;  // first the run key -100 W - T, later the adjusted context cost
  int32_t unit;
  int16_t forwardRun;   // following targets the unit's recording covers
  int16_t totalRun;     // T: backward run + 1 + forward run
  int16_t weightedRun;  // W
  uint8_t exactClass;   // 1: the unit's class is one of the target's exact-key classes
};
static_assert(offsetof(UnitCandidate, sortKey) == 4, "the sorts read the key as the second 32-bit field");

// What the costs compare a target with besides its record.
struct UnitTargetValues {
  uint8_t durationCode;
  uint8_t f0Start;
  uint8_t f0End;
};

// Search state of one target, in step with its candidate units.
struct UnitTargetPath {
  int64_t cost[kUnitKeptCandidates];  // accumulated path cost of each candidate
  int16_t back[kUnitKeptCandidates];  // its best candidate of the predecessor; -1 at a path start
  int16_t chosen;                     // candidate position on the cheapest path; -1 none
  int16_t predecessor;                // nearest earlier target with candidates; -1 none
  int16_t sortedClassCount;
  uint8_t classesSorted;              // sortedClasses ascending yet (sorted when first searched)
  int32_t sortedUnits[kUnitKeptCandidates];    // the candidate units ascending (backward runs)
  int32_t sortedClasses[kMaxTargetClasses];  // the class list, ascending once classesSorted (forward runs)
};

// The search's per-channel working storage (about 3 MB on the target; the
// channel block embeds or allocates it once).
struct UnitSearchWork {
  UnitCandidate pool[kUnitCandidatePool];
  void* order[kUnitCandidatePool];  // the pool's UnitCandidate records, as the sorts order them
  int32_t gathered;         // candidates in the pool for the current target
  UnitTargetValues values;  // of the current target
  // The current target's kept candidates, in step with its candidate units.
  int32_t keptContextCost[kUnitKeptCandidates];
  int16_t keptForwardRun[kUnitKeptCandidates];
  int32_t exactClasses[kMaxTargetClasses];  // the current target's exact-key classes, ascending
  int32_t exactClassCount;
  int64_t pathValues[kUnitKeptCandidates];  // one candidate against each predecessor candidate
  StepSortPtrsByKey runOrder;               // the order's sort, as far as it is read
  // Filters of the units the first step of a run reaches, by unit number
  // modulo kUnitRunFilterBits; all clear between targets.
  uint64_t previousUnits[kUnitRunFilterBits / 64];   // the previous target's candidates
  uint64_t nextClassUnits[kUnitRunFilterBits / 64];  // the members of the next target's classes
  // The spectral and pitch part of each join of the current step ([later][earlier]).
  int64_t joinSteps[kUnitKeptCandidates][kUnitKeptCandidates];
  UnitTargetPath paths[kMaxUnitSelectTargets];
};

// One unit's side of a join, read once per candidate.
struct UnitJoinEdge {
  int32_t unit;
  int32_t cepstral;       // low 14 bits of the spectral code at the boundary
  uint8_t spectralClass;  // top 2 bits
  uint8_t pitch;
  uint8_t joinValue;
  uint8_t phone;
  uint8_t mark;
  uint8_t continues;   // the recording runs on into the next unit
  uint8_t expressive;  // its name has class code 12 ("EXP")
};

// How two consecutive targets join.
struct UnitJoinShape {
  int32_t joinType;         // 0-4
  int32_t earlierBoundary;  // 1 middle (before a right half), else 2 end
  int32_t laterBoundary;    // 1 middle (a right half), else 0 start
  uint8_t rightHalf;        // the later target is a right half
  uint8_t halvesOfOneUnit;  // ... and the earlier one is its left half
};

// ---- Target cost helpers (shared by every build's context cost) --------------------------
// UnitSelect_MagnitudeClass and UnitSelect_DurationCode: see unit_targets.h.

// 65536 / (max(T, 2) + 2 W).
int32_t UnitSelect_RunFactor(int32_t totalRun, int32_t weightedRun);
// d x a / 32768 formed as ((d >> m) x (a >> n)) shifted right by 15 - m - n
// (left when negative), m and n the magnitude classes of d and a.
int64_t UnitSelect_ScaledProduct(int32_t d, int32_t a);
// c x 32768 plus the scaled product of d and a; 0 when negative, at most
// INT32_MAX.
int32_t UnitSelect_CombineCost(int32_t c, int32_t d, int32_t a);
// F0 positions (0-11) of a target from the non-obstruent durations of its
// syllable: u in all, w before the target, v up to and including it (0 for
// an obstruent target). Both 0 when u is 0.
void UnitSelect_F0Positions(int32_t u, int32_t w, int32_t v, int32_t* start, int32_t* end);
// The word of target t; null for a target or word outside the sentence.
SentenceWord* UnitSelect_TargetWord(const UnitSelectChannel* channel, int32_t target);
// Duration code and F0 values of target t. F0 values are 0 when the target's
// syllable is not one of its word's syllables.
UnitTargetValues UnitSelect_TargetValues(int32_t target, const UnitSelectChannel* channel);

// The context cost of a unit for target t (0 or more). The Scottish and
// French builds bind their own.
int32_t UnitSelect_ContextCost(int32_t unit, const UnitSelectChannel* channel, int32_t target,
                               const UnitTargetValues& values, int32_t runFactor, const UnitSelectSpeaker* speaker);

// ---- Join cost -----------------------------------------------------------------------------
int32_t UnitSelect_JoinType(uint8_t earlierObstruent, uint8_t laterObstruent, bool sameWord);
// The shape of the join from target `earlier` into target `later`.
UnitJoinShape UnitSelect_JoinShape(const UnitSelectChannel* channel, int32_t earlier, int32_t later);
UnitJoinEdge UnitSelect_JoinEdge(int32_t unit, int32_t boundary, const UnitDatabase& db);
// Cost of joining the earlier edge to the later one: 0 for the two halves of
// one unit and for units recorded one after the other, else J1 + 32768 J2.
int64_t UnitSelect_JointCost(const UnitJoinEdge& earlier, const UnitJoinEdge& later, const UnitJoinShape& shape,
                             const UnitDatabase& db);
// One step of the search for target t (its predecessor set in
// work->paths[t].predecessor): every candidate's accumulated cost and back
// pointer. 1. The French build binds its own.
int UnitSelect_JoinCost(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                        const UnitSelectSpeaker* speaker);

// ---- Candidates, pruning and the search -------------------------------------------------------
// Fills target t's candidate units and count (and the current target's kept
// costs in work). May clear the emotion mark of t's word.
void UnitSelect_Candidates(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                           const UnitSelectSpeaker* speaker);
// 1: run fields and run key of every gathered candidate, sorted by the key.
int UnitSelect_ContiguityRuns(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                              const UnitSelectSpeaker* speaker);
// Prunes target t's candidates (factor 1 in the search).
void UnitSelect_Prune(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work, int32_t factor);
// Index of the first smallest value in values[first..last] (inclusive);
// first when the range is empty.
int32_t UnitSelect_ArgMin(int32_t first, int32_t last, const int64_t* values);

// Prepares the per-target search state (class lists indexed, paths cleared)
// for the channel's targetCount targets. UnitSelect_Search calls it.
void UnitSearch_Begin(UnitSelectChannel* channel, UnitSearchWork* work);
// The search after the targets are built: candidates and costs of every
// target, pruning, the cheapest path, the chosen units' audio records, the
// history counters, merging of halves. Fills channel->chosen and returns its
// count.
int32_t UnitSelect_Search(UnitSelectChannel* channel, UnitSearchWork* work, const UnitSelectSpeaker* speaker);
