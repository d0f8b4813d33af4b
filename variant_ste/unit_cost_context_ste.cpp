// Context cost of a candidate unit in the Scottish build: the phone and its
// neighbours are graded by phone identity and broad class, a unit that
// stands at a strong boundary of its own matches any neighbour there, and a
// target before silence wants the silence. The rest is the shared cost.
#include "backend/unit_search.h"

namespace {

// Mismatch levels by how the phones compare: base, then the left grades
// (strong boundary before the unit, same identity, same broad class, other).
struct PhoneLevels {
  int32_t base, boundary, sameIdentity, sameClass, other;
};
constexpr PhoneLevels kSamePhone = {0, 1, 5, 10, 500};
constexpr PhoneLevels kSameIdentity = {5, 6, 10, 15, 505};
constexpr PhoneLevels kOtherPhone = {1000, 1001, 1005, 1010, 1500};

constexpr int32_t kRightBeforeSilence = 100;
constexpr int32_t kRightBoundary = 1;
constexpr int32_t kRightSameIdentity = 5;
constexpr int32_t kRightSameClass = 10;
constexpr int32_t kRightOther = 500;
// A boundary weight from which a unit's own edge stands for any neighbour.
constexpr uint8_t kStrongBoundaryWeight = 3;
// R or L after a vowel depends on that vowel's stress; a unit cut from
// another vowel pays this much more.
constexpr int32_t kLiquidOtherVowelCost = 100;
constexpr uint8_t kPhoneR = 65;
constexpr uint8_t kPhoneL = 48;
constexpr uint8_t kPhoneSilence = 90;
constexpr uint8_t kPhoneIntonationBoundary = 91;
constexpr int32_t kOtherClassCost = 10;  // a unit of class code 100
constexpr int32_t kExpClassCost = 1000;  // an "EXP" unit for a word without emotion mark
constexpr int32_t kObstruentDurationDivisor = 5;
constexpr int32_t kExpEmotionShift = 4;  // an "EXP" unit for a word with emotion mark: d / 16

inline int32_t Clamp(int32_t v, int32_t top) { return v < top ? v : top; }
inline int32_t StressOf(uint8_t phone) { return Clamp(PhoneStressLevel[phone], 2); }

}  // namespace

int32_t UnitSelect_ContextCost(int32_t unit, const UnitSelectChannel* channel, int32_t target,
                               const UnitTargetValues& values, int32_t runFactor, const UnitSelectSpeaker* speaker) {
  const UnitDatabase& db = *speaker->db;
  const SentenceWord* word = UnitSelect_TargetWord(channel, target);
  if (word == nullptr || unit < 0 || unit >= db.unitTotal) return 0;
  const UnitTarget& t = channel->targets[target];
  const uint8_t* r = word->targets[t.phone].bytes;
  const uint8_t* u = db.unitRecords[unit].bytes;
  const int8_t half = t.halfMode;
  const bool emotion = word->emotionMark == kEmotionMarkSet;
  const uint8_t classCode = db.nameClassCodes[db.nameIndex[unit]];

  // 1. The phone.
  const PhoneLevels& levels = u[2] == r[2]                                 ? kSamePhone
                              : PhoneIdentity[u[2]] == PhoneIdentity[r[2]] ? kSameIdentity
                                                                           : kOtherPhone;
  int32_t c = levels.base;
  const uint8_t uMark = u[kUnitMarkByte];

  // 2. Left neighbour (the right half of a phone does not show it).
  if (half != kUnitHalfRight && u[1] != r[1]) {
    if ((uMark & kMarkLeftEdge) != 0 && Mark_LeftStrength(uMark) >= kStrongBoundaryWeight) {
      c = levels.boundary;
    } else if (PhoneIdentity[u[1]] == PhoneIdentity[r[1]]) {
      c = levels.sameIdentity;
    } else if (PhoneBroadClass[u[1]] == PhoneBroadClass[r[1]]) {
      c = levels.sameClass;
    } else {
      c = levels.other;
    }
  }

  // 3. Right neighbour (not shown by a left half).
  if (half != kUnitHalfLeft && u[3] != r[3]) {
    if (r[3] == kPhoneSilence) {
      c += kRightBeforeSilence;
    } else if ((uMark & kMarkRightEdge) != 0 && Mark_RightStrength(uMark) >= kStrongBoundaryWeight) {
      c += kRightBoundary;
    } else if (PhoneIdentity[u[3]] == PhoneIdentity[r[3]]) {
      if (r[3] != kPhoneIntonationBoundary) c += kRightSameIdentity;
    } else if (PhoneBroadClass[u[3]] == PhoneBroadClass[r[3]]) {
      c += kRightSameClass;
    } else {
      c += kRightOther;
    }
  }

  // 4. Boundary strengths. A target's left strength is 0-4 like a unit's;
  // anything above reads as 4.
  const uint8_t rMark = r[kUnitMarkByte];
  c += kUnitLeftStrengthCost[Clamp(Mark_LeftStrength(rMark), 4)][Clamp(Mark_LeftStrength(uMark), 4)];
  c += kUnitRightStrengthCost[Mark_RightStrength(rMark)][Mark_RightStrength(uMark)];

  // 5. Stress of the phone, else of the vowel after an unbroken unit.
  const int32_t rStress = StressOf(r[2]);
  const int32_t uStress = StressOf(u[2]);
  if (rStress != uStress) {
    c += kUnitStressCost[rStress][uStress];
  } else if ((r[2] == kPhoneR || r[2] == kPhoneL) && PhoneVowelFlag[r[1]] != 0) {
    c += kUnitStressCost[StressOf(r[1])][StressOf(u[1])];
    if (u[1] != r[1]) c += kLiquidOtherVowelCost;
  } else if (Mark_RightStrength(uMark) == 0 && PhoneVowelFlag[r[3]] != 0) {
    c += kUnitRightStressCost[StressOf(r[3])][StressOf(u[3])];
  }

  // 6. The unit's database class.
  if (classCode == kClassCodeOther) c += kOtherClassCost;
  if (classCode == kClassCodeExp && !emotion) c += kExpClassCost;

  // 7. An obstruent with the right following phone matters less.
  if (t.obstruent != 0 && u[3] == r[3]) c = (c + 1) / 2;

  // 8. Duration and F0.
  const TriangleTable& dist = db.classDistance;
  const int32_t x = TriangleTable_Value(dist, values.durationCode, db.durationCodes[unit]);
  int32_t d;
  if (t.obstruent != 0) {
    d = x / kObstruentDurationDivisor;
  } else {
    const int32_t startBoundary = half == kUnitHalfRight ? 1 : 0;
    const int32_t endBoundary = half == kUnitHalfLeft ? 1 : 2;
    const int32_t y = TriangleTable_Value(dist, values.f0Start, db.pitchValues[startBoundary][unit]) +
                      TriangleTable_Value(dist, values.f0End, db.pitchValues[endBoundary][unit]);
    if (Mark_LeftStrength(uMark) < 2 && Mark_RightStrength(uMark) < 2) {
      d = y / 2 + x;
    } else {
      d = y / 8 + x / 8;
    }
  }
  if (classCode == kClassCodeExp && emotion) d >>= kExpEmotionShift;

  // 9. Mismatch levels above the run-weighted prosodic part.
  return UnitSelect_CombineCost(c, d, runFactor);
}
