// Candidate gathering, contiguity runs, pruning, the search and its
// back-trace, the chosen units' audio records, the history counters and the
// merging of halves.
#include "backend/unit_search.h"

#include <atomic>
#include <climits>
#include <cstring>

#include "core/kx_sort.h"

namespace {

int32_t TargetTotal(const UnitSelectChannel* channel) {
  if (channel->targetCount <= 0) return 0;
  return channel->targetCount < kMaxUnitSelectTargets ? channel->targetCount : kMaxUnitSelectTargets;
}

bool SortedContains(const int32_t* values, int32_t count, int32_t value) {
  int32_t lo = 0;
  int32_t hi = count - 1;
  while (lo <= hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (values[mid] == value) return true;
    if (values[mid] < value) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return false;
}

// Run weight of a covered target: 2 for a whole unit, 1 for a half.
int32_t RunWeight(const UnitTarget& t) { return t.halfMode == kUnitHalfWhole ? 2 : 1; }

bool Continues(const UnitDatabase& db, int32_t unit) {
  return (db.unitRecords[unit].bytes[kUnitKindByte] & kUnitKindContinues) != 0;
}

uint8_t NameClassCode(const UnitDatabase& db, int32_t unit) { return db.nameClassCodes[db.nameIndex[unit]]; }

// The candidate units of a target, ascending, for the backward runs of the
// targets after it.
void IndexUnits(UnitTargetPath& path, const TargetCandidates& candidates) {
  for (int32_t k = 0; k < candidates.unitCount; ++k) path.sortedUnits[k] = candidates.units[k];
  IntroSort_Ints(candidates.unitCount, path.sortedUnits);
}

bool IsExact(const UnitSearchWork* work, const UnitDatabase& db, int32_t unit) {
  return SortedContains(work->exactClasses, work->exactClassCount, db.classIndex[unit]);
}

// The pool in its sorted order (the sorts move the records' pointers as void*).
struct CandidateOrder {
  void** slots;
  UnitCandidate* operator[](int32_t i) const { return static_cast<UnitCandidate*>(slots[i]); }
};

void Increment(int32_t* counter) { std::atomic_ref<int32_t>(*counter).fetch_add(1, std::memory_order_relaxed); }

// The first `count` candidates become the target's units.
void StoreKept(int32_t count, TargetCandidates& candidates, UnitSearchWork* work, UnitTargetPath& path) {
  const CandidateOrder order{work->order};
  for (int32_t k = 0; k < count; ++k) {
    candidates.units[k] = order[k]->unit;
    work->keptContextCost[k] = order[k]->contextCost;
    work->keptForwardRun[k] = order[k]->forwardRun;
  }
  candidates.unitCount = count;
  IndexUnits(path, candidates);
}

}  // namespace

int32_t UnitSelect_ArgMin(int32_t first, int32_t last, const int64_t* values) {
  int32_t best = first;
  for (int32_t i = first + 1; i <= last; ++i) {
    if (values[i] < values[best]) best = i;
  }
  return best;
}

void UnitSearch_Begin(UnitSelectChannel* channel, UnitSearchWork* work) {
  const int32_t n = TargetTotal(channel);
  work->gathered = 0;
  for (int32_t t = 0; t < n; ++t) {
    UnitTargetPath& path = work->paths[t];
    TargetCandidates& candidates = channel->candidates[t];
    path.chosen = -1;
    path.predecessor = -1;
    candidates.unitCount = 0;
    int32_t count = candidates.classCount;
    if (count < 0) count = 0;
    if (count > kMaxTargetClasses) count = kMaxTargetClasses;
    for (int32_t i = 0; i < count; ++i) path.sortedClasses[i] = candidates.classes[i];
    path.sortedClassCount = static_cast<int16_t>(count);
    path.classesSorted = 0;  // most targets' lists are never searched
  }
}

namespace {

// Members of the target's classes (those of the table).
int64_t MemberCount(const UnitTargetPath& q, const UnitDatabase& db) {
  int64_t units = 0;
  for (int32_t k = 0; k < q.sortedClassCount; ++k) {
    const int32_t cls = q.sortedClasses[k];
    if (cls >= 0 && cls < db.classes.count) units += db.classes.sizes[cls];
  }
  return units;
}

bool FilterHas(const uint64_t* filter, int32_t unit) {
  const uint32_t bit = static_cast<uint32_t>(unit) % kUnitRunFilterBits;
  return ((filter[bit / 64] >> (bit % 64)) & 1u) != 0;
}
void FilterAdd(uint64_t* filter, int32_t unit) {
  const uint32_t bit = static_cast<uint32_t>(unit) % kUnitRunFilterBits;
  filter[bit / 64] |= uint64_t{1} << (bit % 64);
}
void FilterClear(uint64_t* filter, int32_t unit) { filter[static_cast<uint32_t>(unit) % kUnitRunFilterBits / 64] = 0; }

// Adds (or clears) the members of the classes target q may take.
void FilterClassMembers(uint64_t* filter, const UnitTargetPath& q, const UnitDatabase& db, bool add) {
  if (!add && MemberCount(q, db) > static_cast<int64_t>(kUnitRunFilterBits / 64)) {
    std::memset(filter, 0, kUnitRunFilterBits / 8);  // fewer stores than one per member
    return;
  }
  for (int32_t k = 0; k < q.sortedClassCount; ++k) {
    const int32_t cls = q.sortedClasses[k];
    if (cls < 0 || cls >= db.classes.count) continue;  // no unit is of such a class
    const int32_t* members = db.classes.firstMember[cls];
    const int32_t size = static_cast<int32_t>(db.classes.sizes[cls]);
    for (int32_t m = 0; m < size; ++m) {
      if (add) {
        FilterAdd(filter, members[m]);
      } else {
        FilterClear(filter, members[m]);
      }
    }
  }
}

// Run fields and run key of every gathered candidate, in pool order.
void RunKeys(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work, const UnitSelectSpeaker* speaker) {
  const UnitDatabase& db = *speaker->db;
  const int32_t n = TargetTotal(channel);
  const UnitTarget* targets = channel->targets;

  // Nearly every run ends at its first step, whose test reads the unit
  // records and class numbers of the database at random: a filter of the
  // units that step can reach answers most candidates first. It is made
  // from the class members, so only for a speaker whose class table lists
  // every unit as a member of its own class.
  const bool filters = speaker->classesHoldEveryUnit != 0;
  const TargetCandidates* previous = filters && target >= 1 ? &channel->candidates[target - 1] : nullptr;
  const UnitTargetPath* next = filters && target + 1 < n ? &work->paths[target + 1] : nullptr;
  if (previous != nullptr) {
    for (int32_t k = 0; k < previous->unitCount; ++k) FilterAdd(work->previousUnits, previous->units[k]);
  }
  if (next != nullptr) FilterClassMembers(work->nextClassUnits, *next, db, true);
  // With no more units than filter bits the filters answer exactly.
  const bool exact = filters && static_cast<uint32_t>(db.unitTotal) <= kUnitRunFilterBits;
  const uint64_t* continuesBits = speaker->continuesBits;
  auto continues = [&](int32_t unit) {
    return continuesBits != nullptr ? ((continuesBits[unit / 64] >> (unit % 64)) & 1u) != 0 : Continues(db, unit);
  };

  for (int32_t g = 0; g < work->gathered; ++g) {
    UnitCandidate* c = static_cast<UnitCandidate*>(work->order[g]);

    // Backward: the earlier targets whose candidates hold the units recorded
    // just before this one.
    int32_t b = 0, weightB = 0;
    int32_t j = c->unit;
    for (int32_t p = target - 1; p >= 0; --p) {
      const bool first = p == target - 1;
      if (first && filters) {
        const int32_t reached = targets[p].halfMode != kUnitHalfLeft ? j - 1 : j;
        if (reached < 0 || !FilterHas(work->previousUnits, reached)) break;
      }
      if (targets[p].halfMode != kUnitHalfLeft) {
        if (j < 1 || !continues(j - 1)) break;
        --j;
      }
      const TargetCandidates& earlier = channel->candidates[p];
      if (!(first && exact) &&
          (earlier.unitCount <= 0 || !SortedContains(work->paths[p].sortedUnits, earlier.unitCount, j))) {
        break;
      }
      ++b;
      weightB += RunWeight(targets[p]);
    }

    // Forward: the later targets whose classes hold the units recorded just
    // after it (their candidates are not gathered yet). Never past the last
    // unit of the database.
    int32_t f = 0, weightF = 0;
    int32_t i = c->unit;
    for (int32_t q = target + 1; q < n; ++q) {
      const bool first = q == target + 1;
      if (first && filters) {
        const int32_t reached = targets[q].halfMode != kUnitHalfRight ? i + 1 : i;
        if (reached >= db.unitTotal || !FilterHas(work->nextClassUnits, reached)) break;
      }
      if (targets[q].halfMode != kUnitHalfRight) {
        if (i + 1 >= db.unitTotal || !continues(i)) break;
        ++i;
      }
      UnitTargetPath& later = work->paths[q];
      if (!(first && exact)) {
        if (later.sortedClassCount <= 0) break;
        if (later.classesSorted == 0) {
          IntroSort_Ints(later.sortedClassCount, later.sortedClasses);
          later.classesSorted = 1;
        }
        if (!SortedContains(later.sortedClasses, later.sortedClassCount, db.classIndex[i])) break;
      }
      ++f;
      weightF += RunWeight(targets[q]);
    }

    const int32_t total = b + 1 + f;
    int32_t weighted;
    if (total == n) {
      weighted = weightF / 2 + weightB / 2 + 1;
    } else if (b == target) {
      weighted = weightF / 2;
    } else if (weightF / 2 < weightB / 2 && target + f < n - 1) {
      weighted = weightF / 2;
    } else {
      weighted = weightB / 2;
    }
    c->forwardRun = static_cast<int16_t>(f);
    c->totalRun = static_cast<int16_t>(total);
    c->weightedRun = static_cast<int16_t>(weighted);
    c->sortKey = -kUnitRunKeyWeight * weighted - total;
  }

  if (previous != nullptr) {
    for (int32_t k = 0; k < previous->unitCount; ++k) FilterClear(work->previousUnits, previous->units[k]);
  }
  if (next != nullptr) FilterClassMembers(work->nextClassUnits, *next, db, false);
}

// The candidate at position r of the run order, sorted that far first.
UnitCandidate* RunOrderAt(UnitSearchWork* work, int32_t r) {
  if (r >= work->runOrder.ready) StepSort_Through(&work->runOrder, r);
  return static_cast<UnitCandidate*>(work->order[r]);
}

// Asks for the unit columns a context cost reads, ahead of the pricing.
void PrefetchUnit(const UnitDatabase& db, int32_t unit) {
#if defined(__GNUC__)
  if (unit < 0 || unit >= db.unitTotal || db.unitRecords == nullptr || db.nameIndex == nullptr ||
      db.durationCodes == nullptr)
    return;
  __builtin_prefetch(&db.unitRecords[unit]);
  __builtin_prefetch(&db.nameIndex[unit]);
  __builtin_prefetch(&db.durationCodes[unit]);
  for (const uint8_t* column : db.pitchValues) {
    if (column != nullptr) __builtin_prefetch(&column[unit]);
  }
#else
  (void)db;
  (void)unit;
#endif
}

// The context costs of the first `count` candidates in order. Their units
// lie anywhere in the database: the columns of a few candidates ahead are
// fetched while one is priced.
void PriceTaken(int32_t count, int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                const UnitSelectSpeaker* speaker) {
  constexpr int32_t kAhead = 4;
  const CandidateOrder order{work->order};
  const UnitDatabase& db = *speaker->db;
  for (int32_t k = 0; k < kAhead && k < count; ++k) PrefetchUnit(db, order[k]->unit);
  for (int32_t k = 0; k < count; ++k) {
    if (k + kAhead < count) PrefetchUnit(db, order[k + kAhead]->unit);
    UnitCandidate* c = order[k];
    c->contextCost = UnitSelect_ContextCost(c->unit, channel, target, work->values,
                                            UnitSelect_RunFactor(c->totalRun, c->weightedRun), speaker);
  }
}

}  // namespace

int UnitSelect_ContiguityRuns(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                              const UnitSelectSpeaker* speaker) {
  RunKeys(target, channel, work, speaker);
  IntroSort_PtrsByKey(work->gathered, work->order);
  return 1;
}

void UnitSelect_Candidates(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                           const UnitSelectSpeaker* speaker) {
  const UnitDatabase& db = *speaker->db;
  TargetCandidates& candidates = channel->candidates[target];
  UnitTargetPath& path = work->paths[target];
  candidates.unitCount = 0;
  work->gathered = 0;
  SentenceWord* word = UnitSelect_TargetWord(channel, target);
  if (word == nullptr) return;

  // 1. Target values.
  work->values = UnitSelect_TargetValues(target, channel);

  // 2. Gather the member units of the classes, in class-list order.
  int32_t classCount = candidates.classCount;
  if (classCount < 0) classCount = 0;
  if (classCount > kMaxTargetClasses) classCount = kMaxTargetClasses;
  int32_t g = 0;
  for (int32_t ci = 0; ci < classCount && g < kUnitCandidatePool; ++ci) {
    const int32_t cls = candidates.classes[ci];
    if (cls < 0 || cls >= db.classes.count) continue;
    const int32_t* members = db.classes.firstMember[cls];
    const int32_t size = static_cast<int32_t>(db.classes.sizes[cls]);
    for (int32_t m = 0; m < size && g < kUnitCandidatePool; ++m) {
      UnitCandidate& c = work->pool[g];
      c = UnitCandidate{0, 0, members[m], 0, 0, 0, 0};
      work->order[g] = &c;
      ++g;
    }
  }
  work->gathered = g;
  if (g == 0) {
    if (word->emotionMark == kEmotionMarkSet) word->emotionMark = 0;
    IndexUnits(path, candidates);
    return;
  }

  // 3. Longest recorded runs first. The order is read from its start and
  // seldom far: it is sorted only as far as it is read (the positions read
  // hold what the whole sort would put there).
  RunKeys(target, channel, work, speaker);
  StepSort_Begin(&work->runOrder, g, work->order);
  const CandidateOrder order{work->order};
  const int32_t n = TargetTotal(channel);

  // 4-5. The tiers of run keys that are taken to the costs.
  int32_t taken = 0;
  int32_t s = 0;
  bool direct = false;  // kept in run order, no cost sort
  if (RunOrderAt(work, 0)->totalRun == n) {
    while (taken < g && RunOrderAt(work, taken)->totalRun >= n) ++taken;
    direct = taken <= kUnitKeptCandidates;
  } else {
    if (word->emotionMark == kEmotionMarkSet) word->emotionMark = 0;
    if (g <= kUnitKeptCandidates) {
      taken = g;
      direct = true;
      StepSort_Through(&work->runOrder, g - 1);
    } else {
      StepSort_Through(&work->runOrder, kUnitKeptCandidates);
      for (int32_t p = 1; p < kUnitKeptCandidates; ++p) {
        if (order[p]->sortKey != order[p - 1]->sortKey) s = p;
      }
      if (order[kUnitKeptCandidates]->sortKey != order[kUnitKeptCandidates - 1]->sortKey) {
        taken = kUnitKeptCandidates;
        direct = true;
      } else {
        taken = kUnitKeptCandidates + 1;
        while (taken < g && RunOrderAt(work, taken)->sortKey == order[taken - 1]->sortKey) ++taken;
      }
    }
  }

  if (direct) {
    PriceTaken(taken, target, channel, work, speaker);
    StoreKept(taken, candidates, work, path);
    return;
  }

  // 6. Exact-class marks; pull marked candidates up behind the taken ones
  // until 10 are marked (and the rest of the 10th's tier). The exact-key
  // classes lead the class list's storage; when the narrowing kept fewer
  // classes than there are exact-key ones, the rest follow past its count.
  int32_t exactCount = candidates.exactClassCount;
  if (exactCount < 0) exactCount = 0;
  if (exactCount > kMaxExactClasses) exactCount = kMaxExactClasses;
  int64_t exactUnits = 0;
  for (int32_t i = 0; i < exactCount; ++i) {
    work->exactClasses[i] = candidates.classes[i];
    const int32_t cls = candidates.classes[i];
    if (cls >= 0 && cls < db.classes.count) exactUnits += db.classes.sizes[cls];
  }
  IntroSort_Ints(exactCount, work->exactClasses);
  work->exactClassCount = exactCount;
  int32_t marked = 0;
  for (int32_t k = 0; k < taken; ++k) {
    order[k]->exactClass = IsExact(work, db, order[k]->unit) ? 1 : 0;
    marked += order[k]->exactClass;
  }
  if (marked < kUnitExactMarkGoal && exactUnits >= kUnitExactMarkGoal && taken < g) {
    int32_t tenthKey = 0;
    for (int32_t r = taken; r < g; ++r) {
      UnitCandidate* c = RunOrderAt(work, r);
      if (marked >= kUnitExactMarkGoal && c->sortKey != tenthKey) break;
      if (!IsExact(work, db, c->unit)) continue;
      c->exactClass = 1;
      order.slots[r] = order.slots[taken];
      order.slots[taken] = c;
      ++taken;
      if (++marked == kUnitExactMarkGoal) tenthKey = c->sortKey;
    }
  }

  // 7. Context costs of everything taken.
  PriceTaken(taken, target, channel, work, speaker);

  // 8. From the last tier start before 30 on, cheapest first; keep 30.
  const bool emotion = word->emotionMark == kEmotionMarkSet;
  for (int32_t k = s; k < taken; ++k) {
    UnitCandidate* c = order[k];
    const uint8_t code = NameClassCode(db, c->unit);
    int64_t key = c->contextCost;
    if (code == kClassCodeOther) {
      key *= kUnitOtherClassFactor;
    } else if (code == kClassCodeExp && !emotion) {
      key *= kUnitExpClassFactor;
    }
    c->sortKey = key > INT32_MAX ? INT32_MAX : static_cast<int32_t>(key);
  }
  // The candidates past the 30th are read only when step 9 needs them.
  StepSort_Begin(&work->runOrder, taken - s, order.slots + s);
  StepSort_Through(&work->runOrder, kUnitKeptCandidates - 1 - s);

  // 9. Keep at least 5 exact-class candidates when the dropped ones hold
  // them: each replaces the last kept one without a mark.
  int32_t keptMarks = 0;
  for (int32_t k = 0; k < kUnitKeptCandidates; ++k) keptMarks += order[k]->exactClass;
  if (keptMarks < kUnitExactKeepGoal && keptMarks < marked) {
    StepSort_Through(&work->runOrder, taken);
    int32_t below = kUnitKeptCandidates;
    for (int32_t r = kUnitKeptCandidates; r < taken && keptMarks < kUnitExactKeepGoal; ++r) {
      if (order[r]->exactClass == 0) continue;
      int32_t at = below - 1;
      while (at >= 0 && order[at]->exactClass != 0) --at;
      if (at < 0) break;
      order.slots[at] = order.slots[r];
      below = at;
      ++keptMarks;
    }
  }

  // The kept candidates become the target's units.
  StoreKept(kUnitKeptCandidates, candidates, work, path);
}

void UnitSelect_Prune(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work, int32_t factor) {
  TargetCandidates& candidates = channel->candidates[target];
  UnitTargetPath& path = work->paths[target];
  const int32_t count = candidates.unitCount;
  if (count <= kUnitPruneMinCount) return;

  // The mean is summed in shifted form, as 32-bit sums need it, so that the
  // threshold is the same wherever 32 bits would not overflow.
  const int32_t k = UnitSelect_MagnitudeClass(path.cost[0]);
  const int32_t shift = k > 10 ? k - 10 : 0;
  int64_t sum = 0;
  int64_t smallest = path.cost[0];
  for (int32_t i = 0; i < count; ++i) {
    sum += path.cost[i] >> shift;
    if (path.cost[i] < smallest) smallest = path.cost[i];
  }
  const int64_t mean = (sum / count) * (int64_t{1} << shift);
  const int64_t threshold = mean + factor * ((mean - smallest) / 4);

  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (path.cost[i] > threshold && work->keptForwardRun[i] == 0) continue;
    path.cost[kept] = path.cost[i];
    path.back[kept] = path.back[i];
    candidates.units[kept] = candidates.units[i];
    work->keptContextCost[kept] = work->keptContextCost[i];
    work->keptForwardRun[kept] = work->keptForwardRun[i];
    ++kept;
  }
  candidates.unitCount = kept;
  IndexUnits(path, candidates);
}

int32_t UnitSelect_Search(UnitSelectChannel* channel, UnitSearchWork* work, const UnitSelectSpeaker* speaker) {
  UnitSelectChosen& chosen = channel->chosen;
  chosen.count = 0;
  if (speaker == nullptr || speaker->db == nullptr) return 0;
  const UnitDatabase& db = *speaker->db;
  const int32_t n = TargetTotal(channel);
  if (n == 0) return 0;
  UnitSearch_Begin(channel, work);

  // Candidates, costs and pruning, target by target. A target without
  // candidates is bridged: the next one joins the last one that has some.
  int32_t last = -1;
  for (int32_t t = 0; t < n; ++t) {
    UnitSelect_Candidates(t, channel, work, speaker);
    UnitTargetPath& path = work->paths[t];
    path.predecessor = static_cast<int16_t>(last);
    const int32_t count = channel->candidates[t].unitCount;
    if (count == 0) continue;
    if (last < 0) {
      for (int32_t k = 0; k < count; ++k) {
        path.cost[k] = work->keptContextCost[k] / kUnitContextCostDivisor;
        path.back[k] = -1;
      }
    } else {
      UnitSelect_JoinCost(t, channel, work, speaker);
      UnitSelect_Prune(t, channel, work, 1);
    }
    last = t;
  }

  // The cheapest path, traced back from the last target with candidates.
  if (last >= 0) {
    int32_t k = UnitSelect_ArgMin(0, channel->candidates[last].unitCount - 1, work->paths[last].cost);
    for (int32_t t = last; t >= 0 && k >= 0;) {
      UnitTargetPath& path = work->paths[t];
      path.chosen = static_cast<int16_t>(k);
      k = path.back[k];
      t = path.predecessor;
    }
  }

  // The chosen units and their audio records, by target; a unit that
  // repeats the previous target's shares its record. A record that cannot
  // be read leaves its slot cleared and the target without unit.
  for (int32_t t = 0; t < n; ++t) {
    const int16_t at = work->paths[t].chosen;
    int32_t unit = at >= 0 ? channel->candidates[t].units[at] : -1;
    UnitAudioRecord* record = nullptr;
    if (unit >= 0) {
      if (t > 0 && unit == chosen.units[t - 1]) {
        record = chosen.records[t - 1];
      } else if (UnitRecord_Load(&chosen.slots[t], unit, &chosen.buffer, db) != 0) {
        record = &chosen.slots[t];
      } else {
        std::memset(&chosen.slots[t], 0, sizeof chosen.slots[t]);
        unit = -1;
      }
    }
    chosen.units[t] = unit;
    chosen.records[t] = record;
  }

  // History mode: both channels count into the speaker's shared columns.
  if (db.historyMode != 0 && db.candidateCounts != nullptr && db.chosenCounts != nullptr) {
    for (int32_t t = 0; t < n; ++t) {
      const TargetCandidates& candidates = channel->candidates[t];
      for (int32_t k = 0; k < candidates.unitCount; ++k) Increment(&db.candidateCounts[candidates.units[k]]);
      if (chosen.units[t] >= 0) Increment(&db.chosenCounts[chosen.units[t]]);
    }
  }

  // Merge halves that chose one unit; leave out targets without a unit.
  int32_t kept = 0;
  int32_t previousUnit = -1;
  for (int32_t t = 0; t < n; ++t) {
    const int32_t unit = chosen.units[t];
    UnitAudioRecord* record = chosen.records[t];
    const int32_t before = previousUnit;
    previousUnit = unit;
    if (unit < 0) continue;
    if (channel->targets[t].halfMode == kUnitHalfRight && unit == before && kept > 0) {
      chosen.targets[kept - 1].halfMode = kUnitHalfWhole;
      continue;
    }
    chosen.targets[kept] = channel->targets[t];
    chosen.units[kept] = unit;
    chosen.records[kept] = record;
    ++kept;
  }
  chosen.count = kept;
  return kept;
}
