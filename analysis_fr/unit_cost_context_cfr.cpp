// Context cost of a candidate unit in the French build: phones compared by
// their unstressed codes, neighbours graded by identity and broad class, a
// unit standing at a strong boundary of its own matching any neighbour
// there, and the French boundary strengths. No stress term: the unstressed
// codes already merge the stress forms.
#include "analysis_fr/prosody_cfr.h"

namespace {

constexpr int32_t kOtherPhone = 1000;
constexpr int32_t kLeftBoundary = 1, kLeftSameIdentity = 5, kLeftSameClass = 10, kLeftOther = 500;
constexpr int32_t kRightBeforeSentenceEnd = 100;  // inside the sentence, before an 'f' target context
constexpr int32_t kRightBoundary = 1, kRightSameIdentity = 5, kRightSameClass = 10, kRightOther = 500;
constexpr uint8_t kStrongBoundary = 3;
constexpr int32_t kOtherClassCost = 10;  // a unit of class code 100
constexpr int32_t kExpClassCost = 1000;  // an expressive unit for a word without pause code 12
constexpr int32_t kObstruentDurationDivisor = 5;
constexpr int32_t kExpPauseShift = 4;

// A unit's strengths come from the speaker's files (0-7); the left table
// covers 0-4, so a higher strength reads as 4.
inline uint8_t LeftRow(uint8_t strength) { return strength < kMaxLeftStrength ? strength : kMaxLeftStrength; }

}  // namespace

int32_t UnitSelect_ContextCost_Cfr(int32_t unit, const UnitSelectChannel* channel, int32_t target,
                                   const UnitTargetValues& values, int32_t runFactor,
                                   const UnitSelectSpeaker* speaker) {
  const UnitDatabase& db = *speaker->db;
  const SentenceWord* word = UnitSelect_TargetWord(channel, target);
  if (word == nullptr || unit < 0 || unit >= db.unitTotal) return 0;
  const UnitTarget& t = channel->targets[target];
  const uint8_t* r = word->targets[t.phone].bytes;
  const uint8_t* u = db.unitRecords[unit].bytes;
  const int8_t half = t.halfMode;
  const bool pause = word->pauseCode == kFrPauseCode;
  const uint8_t classCode = db.nameClassCodes[db.nameIndex[unit]];
  const uint8_t uMark = u[kUnitMarkByte];
  const uint8_t rMark = r[kUnitMarkByte];

  // 1. The phone, stress forms merged.
  const int32_t base = PhoneUnstressedCode[u[2]] == PhoneUnstressedCode[r[2]] ? 0 : kOtherPhone;
  int32_t c = base;

  // 2. Left neighbour (a right half does not show it).
  if (half != kUnitHalfRight && u[1] != r[1]) {
    if ((uMark & kMarkLeftEdge) != 0 && Mark_LeftStrength(uMark) >= kStrongBoundary) {
      c = base + kLeftBoundary;
    } else if (PhoneIdentity[u[1]] == PhoneIdentity[r[1]]) {
      c = base + kLeftSameIdentity;
    } else if (PhoneBroadClass[u[1]] == PhoneBroadClass[r[1]]) {
      c = base + kLeftSameClass;
    } else {
      c = base + kLeftOther;
    }
  }

  // 3. Right neighbour (a left half does not show it).
  if (half != kUnitHalfLeft && u[3] != r[3]) {
    if (channel->phraseType == kFrSentencePlain && r[3] == static_cast<uint8_t>(kFrLetterEnd)) {
      c += kRightBeforeSentenceEnd;
    } else if ((uMark & kMarkRightEdge) != 0 && Mark_RightStrength(uMark) >= kStrongBoundary) {
      c += kRightBoundary;
    } else if (PhoneIdentity[u[3]] == PhoneIdentity[r[3]]) {
      if (r[3] != static_cast<uint8_t>(kFrLetterMajor)) c += kRightSameIdentity;
    } else if (PhoneBroadClass[u[3]] == PhoneBroadClass[r[3]]) {
      c += kRightSameClass;
    } else {
      c += kRightOther;
    }
  }

  // 4. Boundary strengths.
  c += kUnitLeftStrengthCost[LeftRow(Mark_LeftStrength(rMark))][LeftRow(Mark_LeftStrength(uMark))];
  c += kUnitRightStrengthCost[Mark_RightStrength(rMark)][Mark_RightStrength(uMark)];

  // 5. The unit's database class.
  if (classCode == kClassCodeOther) c += kOtherClassCost;
  if (classCode == kClassCodeExp && !pause) c += kExpClassCost;

  // 6. An obstruent with the right following phone matters less.
  if (t.obstruent != 0 && u[3] == r[3]) c = (c + 1) / 2;

  // 7. Duration and F0.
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
    d = Mark_LeftStrength(uMark) < 2 && Mark_RightStrength(uMark) < 2 ? y / 2 + x : y / 8 + x / 8;
  }
  if (classCode == kClassCodeExp && pause) d >>= kExpPauseShift;

  // 8. Mismatch levels above the run-weighted distance term.
  return UnitSelect_CombineCost(c, d, runFactor);
}

int32_t UnitSelect_ContextCost(int32_t unit, const UnitSelectChannel* channel, int32_t target,
                               const UnitTargetValues& values, int32_t runFactor, const UnitSelectSpeaker* speaker) {
  return UnitSelect_ContextCost_Cfr(unit, channel, target, values, runFactor, speaker);
}
