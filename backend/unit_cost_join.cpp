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
  UnitJoinEdge ends[kUnitKeptCandidates];
  for (int32_t j = 0; j < beforeCount; ++j) ends[j] = UnitSelect_JoinEdge(before.units[j], shape.earlierBoundary, db);

  int64_t* values = work->pathValues;
  for (int32_t k = 0; k < count; ++k) {
    const UnitJoinEdge start = UnitSelect_JoinEdge(current.units[k], shape.laterBoundary, db);
    const int64_t own = work->keptContextCost[k] / kUnitContextCostDivisor;
    for (int32_t j = 0; j < beforeCount; ++j) {
      values[j] = own + beforePath.cost[j] + UnitSelect_JointCost(ends[j], start, shape, db);
    }
    const int32_t best = UnitSelect_ArgMin(0, beforeCount - 1, values);
    path.back[k] = static_cast<int16_t>(best);
    path.cost[k] = values[best];
  }
  return 1;
}
