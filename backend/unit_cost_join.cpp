// Join cost and one step of the search: every candidate of a target against
// every candidate of the target before it, the cheapest predecessor kept.
// The build's constants (lang_build.h) set the divisor of the context cost
// and how halves of one phone and of one unit join.
#include "backend/unit_search.h"

namespace {

// Two halves' phones count as one phone when their codes are equal or, in a
// build that merges stress forms, their unstressed codes are.
bool SamePhone(uint8_t a, uint8_t b) {
  if (a == b) return true;
  if constexpr (kUnitJoinStressFormsOnePhone) return PhoneUnstressedCode[a] == PhoneUnstressedCode[b];
  return false;
}

inline int32_t Clamp(int32_t v, int32_t top) { return v < top ? v : top; }

// TriangleTable_Value without the row pointers: row i starts i(i+1)/2
// values in (both tables are laid out so), one load less per look-up.
inline int32_t Distance(const TriangleTable& t, int32_t a, int32_t b) {
  const int32_t hi = a >= b ? a : b;
  const int32_t lo = a >= b ? b : a;
  return t.values[hi * (hi + 1) / 2 + lo];
}

}  // namespace

int32_t UnitSelect_JoinType(uint8_t earlierObstruent, uint8_t laterObstruent, bool sameWord) {
  if (earlierObstruent == 0 && laterObstruent == 0) return sameWord ? 0 : 4;
  if (earlierObstruent != 0 && laterObstruent == 0) return 1;
  if (earlierObstruent == 0) return 2;
  return 3;
}

UnitJoinShape UnitSelect_JoinShape(const UnitSelectChannel* channel, int32_t earlier, int32_t later) {
  const UnitTarget& e = channel->targets[earlier];
  const UnitTarget& l = channel->targets[later];
  UnitJoinShape shape{};
  shape.joinType = UnitSelect_JoinType(e.obstruent, l.obstruent, e.word == l.word);
  shape.rightHalf = l.halfMode == kUnitHalfRight ? 1 : 0;
  // Neighbouring targets: a right half always follows its left half. Across
  // a bridged target each side keeps the boundary of its own half mode.
  shape.halvesOfOneUnit = shape.rightHalf != 0 && earlier == later - 1 && e.halfMode == kUnitHalfLeft ? 1 : 0;
  shape.earlierBoundary = e.halfMode == kUnitHalfLeft ? 1 : 2;
  shape.laterBoundary = l.halfMode == kUnitHalfRight ? 1 : 0;
  return shape;
}

UnitJoinEdge UnitSelect_JoinEdge(int32_t unit, int32_t boundary, const UnitDatabase& db) {
  UnitJoinEdge edge{};
  edge.unit = unit;
  const int16_t code = db.spectralCodes[boundary][unit];
  edge.cepstral = Spectral_Index(code);
  edge.spectralClass = static_cast<uint8_t>(Clamp(Spectral_Class(code), kMaxSpectralClass));
  edge.pitch = db.pitchValues[boundary][unit];
  edge.joinValue = db.joinValues[boundary][unit];
  const UnitRecord& record = db.unitRecords[unit];
  edge.phone = record.bytes[kUnitPhoneByte];
  edge.mark = record.bytes[kUnitMarkByte];
  edge.continues = (record.bytes[kUnitKindByte] & kUnitKindContinues) != 0 ? 1 : 0;
  edge.expressive = db.nameClassCodes[db.nameIndex[unit]] == kClassCodeExp ? 1 : 0;
  return edge;
}

int64_t UnitSelect_JointCost(const UnitJoinEdge& earlier, const UnitJoinEdge& later, const UnitJoinShape& shape,
                             const UnitDatabase& db) {
  // Both halves from one unit, or units recorded one after the other: the
  // join is the recording itself.
  const uint8_t sameUnitHalves = kUnitJoinAnyRightHalfOfItsUnit ? shape.rightHalf : shape.halvesOfOneUnit;
  if (sameUnitHalves != 0 && later.unit == earlier.unit) return 0;
  if (earlier.unit == later.unit - 1 && earlier.continues != 0) return 0;

  const UnitJoinWeights& w = kUnitJoinWeights[shape.joinType];
  int64_t j1 =
      static_cast<int64_t>(w.spectral) * Distance(db.cepstralDistance, earlier.cepstral, later.cepstral) +
      static_cast<int64_t>(w.pitch) * Distance(db.classDistance, earlier.pitch, later.pitch) +
      static_cast<int64_t>(w.joinValue) * Distance(db.classDistance, earlier.joinValue, later.joinValue) +
      kUnitJoinBase;
  int32_t j2 = kUnitSpectralClassCost[earlier.spectralClass][later.spectralClass];
  if (shape.rightHalf != 0) {
    j2 += SamePhone(earlier.phone, later.phone) ? kUnitJoinSamePhoneHalves : kUnitJoinOtherPhoneHalves;
  } else {
    const bool laterEdge = (later.mark & kMarkLeftEdge) != 0;
    const bool earlierEdge = (earlier.mark & kMarkRightEdge) != 0;
    if (laterEdge != earlierEdge) {
      j2 += kUnitJoinOneEdge;
    } else if (laterEdge) {
      const uint8_t left = Mark_LeftStrength(later.mark);
      j2 += kUnitEdgeStrengthCost[Mark_RightStrength(earlier.mark)][left];
      // A join at a strong boundary hides its spectral and pitch step.
      if (left > 2) {
        j1 /= 8;
      } else if (left == 2) {
        j1 /= 2;
      }
    }
  }
  if (earlier.expressive != later.expressive) j2 += kUnitJoinOneExpressive;
  return j1 + static_cast<int64_t>(kUnitCostScale) * j2;
}

namespace {

// The join-side fields of a target's candidates as columns, the cepstral
// code with the start of its triangle row beside it.
struct EdgeColumns {
  int32_t unit[kUnitKeptCandidates];
  int32_t cepstral[kUnitKeptCandidates];
  int32_t cepstralRow[kUnitKeptCandidates];  // cepstral (cepstral + 1) / 2
  int32_t pitchRow[kUnitKeptCandidates];     // the same for the pitch value
  int32_t joinRow[kUnitKeptCandidates];      // ... and the join value
  uint8_t pitch[kUnitKeptCandidates];
  uint8_t joinValue[kUnitKeptCandidates];
  uint8_t spectralClass[kUnitKeptCandidates];
  uint8_t phone[kUnitKeptCandidates];
  uint8_t mark[kUnitKeptCandidates];
  uint8_t continues[kUnitKeptCandidates];
  uint8_t expressive[kUnitKeptCandidates];
};

void FillColumns(EdgeColumns* c, const int32_t* units, int32_t count, int32_t boundary, const UnitDatabase& db) {
  for (int32_t i = 0; i < count; ++i) {
    const UnitJoinEdge e = UnitSelect_JoinEdge(units[i], boundary, db);
    c->unit[i] = e.unit;
    c->cepstral[i] = e.cepstral;
    c->cepstralRow[i] = e.cepstral * (e.cepstral + 1) / 2;
    c->pitch[i] = e.pitch;
    c->pitchRow[i] = e.pitch * (e.pitch + 1) / 2;
    c->joinValue[i] = e.joinValue;
    c->joinRow[i] = e.joinValue * (e.joinValue + 1) / 2;
    c->spectralClass[i] = e.spectralClass;
    c->phone[i] = e.phone;
    c->mark[i] = e.mark;
    c->continues[i] = e.continues;
    c->expressive[i] = e.expressive;
  }
}

// A join at a strong boundary hides its spectral and pitch step.
inline int64_t Hidden(int64_t j1, uint8_t leftStrength) {
  if (leftStrength > 2) return j1 / 8;
  return leftStrength == 2 ? j1 / 2 : j1;
}

// Distance from a triangle table, each side with its row start made.
inline int32_t RowDistance(const int32_t* values, int32_t a, int32_t aRow, int32_t b, int32_t bRow) {
  return values[a >= b ? aRow + b : bRow + a];
}

}  // namespace

// UnitSelect_JointCost for every pair of candidates, in columns: the table
// distances, which miss the cache, are all read first so that their loads
// overlap, then the rest is added with few branches on the data. Same sums,
// same first-smallest choice.
int UnitSelect_JoinCost(int32_t target, UnitSelectChannel* channel, UnitSearchWork* work,
                        const UnitSelectSpeaker* speaker) {
  const UnitDatabase& db = *speaker->db;
  UnitTargetPath& path = work->paths[target];
  const TargetCandidates& current = channel->candidates[target];
  const int32_t count = current.unitCount;
  const int32_t earlier = path.predecessor;
  if (earlier < 0) {
    // Nothing before it has a unit: a path starts here.
    for (int32_t k = 0; k < count; ++k) {
      path.cost[k] = work->keptContextCost[k] / kUnitContextCostDivisor;
      path.back[k] = -1;
    }
    return 1;
  }

  const UnitJoinShape shape = UnitSelect_JoinShape(channel, earlier, target);
  const TargetCandidates& before = channel->candidates[earlier];
  const UnitTargetPath& beforePath = work->paths[earlier];
  const int32_t beforeCount = before.unitCount;
  if (beforeCount <= 0) {
    // Never from the search (a predecessor keeps a candidate); the first of
    // no values is the one left from the last step.
    for (int32_t k = 0; k < count; ++k) {
      path.back[k] = 0;
      path.cost[k] = work->pathValues[0];
    }
    return 1;
  }
  EdgeColumns ends;
  EdgeColumns starts;
  FillColumns(&ends, before.units, beforeCount, shape.earlierBoundary, db);
  FillColumns(&starts, current.units, count, shape.laterBoundary, db);

  // The distances first, all of them: table loads that miss the cache and
  // depend on nothing but the columns, so that they overlap.
  const UnitJoinWeights& w = kUnitJoinWeights[shape.joinType];
  const int32_t* cepstral = db.cepstralDistance.values;
  const int32_t* classes = db.classDistance.values;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t c = starts.cepstral[k], cRow = starts.cepstralRow[k];
    const int32_t p = starts.pitch[k], pRow = starts.pitchRow[k];
    const int32_t v = starts.joinValue[k], vRow = starts.joinRow[k];
    int64_t* row = work->joinSteps[k];
    for (int32_t j = 0; j < beforeCount; ++j) {
      const int32_t spectral = RowDistance(cepstral, ends.cepstral[j], ends.cepstralRow[j], c, cRow);
      const int32_t pitch = RowDistance(classes, ends.pitch[j], ends.pitchRow[j], p, pRow);
      const int32_t joinValue = RowDistance(classes, ends.joinValue[j], ends.joinRow[j], v, vRow);
      row[j] = static_cast<int64_t>(w.spectral) * spectral + static_cast<int64_t>(w.pitch) * pitch +
               static_cast<int64_t>(w.joinValue) * joinValue + kUnitJoinBase;
    }
  }

  const bool sameUnitHalves = (kUnitJoinAnyRightHalfOfItsUnit ? shape.rightHalf : shape.halvesOfOneUnit) != 0;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t unit = starts.unit[k];
    const int32_t* classRow = kUnitSpectralClassCost[starts.spectralClass[k]];
    const uint8_t mark = starts.mark[k];
    const uint8_t phone = starts.phone[k];
    const bool laterEdge = (mark & kMarkLeftEdge) != 0;
    const uint8_t left = Mark_LeftStrength(mark);
    const uint8_t expressive = starts.expressive[k];
    const int64_t own = work->keptContextCost[k] / kUnitContextCostDivisor;
    const int64_t* steps = work->joinSteps[k];

    int64_t best = 0;
    int32_t at = 0;
    int64_t scratch[kUnitKeptCandidates];
    int64_t* values = k == count - 1 ? work->pathValues : scratch;  // the last row stays, as it always has
    for (int32_t j = 0; j < beforeCount; ++j) {
      int64_t j1 = steps[j];
      int32_t j2 = classRow[ends.spectralClass[j]];
      if (shape.rightHalf != 0) {
        j2 += SamePhone(ends.phone[j], phone) ? kUnitJoinSamePhoneHalves : kUnitJoinOtherPhoneHalves;
      } else {
        const bool earlierEdge = (ends.mark[j] & kMarkRightEdge) != 0;
        const bool bothEdges = laterEdge && earlierEdge;
        j2 += laterEdge != earlierEdge ? kUnitJoinOneEdge : 0;
        j2 += bothEdges ? kUnitEdgeStrengthCost[Mark_RightStrength(ends.mark[j])][left] : 0;
        if (bothEdges) j1 = Hidden(j1, left);
      }
      j2 += ends.expressive[j] != expressive ? kUnitJoinOneExpressive : 0;
      const int64_t joint = j1 + static_cast<int64_t>(kUnitCostScale) * j2;
      // Both halves from one unit, or units recorded one after the other:
      // the join is the recording itself.
      const bool recorded =
          (sameUnitHalves && unit == ends.unit[j]) || (ends.unit[j] == unit - 1 && ends.continues[j] != 0);
      const int64_t value = own + beforePath.cost[j] + (recorded ? 0 : joint);
      values[j] = value;
      if (j == 0 || value < best) {
        best = value;
        at = j;
      }
    }
    path.back[k] = static_cast<int16_t>(at);
    path.cost[k] = best;
  }
  return 1;
}
