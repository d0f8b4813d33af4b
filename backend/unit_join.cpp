// Unit joins: where two units that follow each other in the output were not
// recorded one after the other, the first and last few pitch periods of the
// unit are blended, period by period, with the database unit that naturally
// followed the previous chosen unit and the one that naturally preceded the
// next, with weights falling linearly from the join into the unit.
#include <algorithm>
#include <cstring>

#include "backend/wave.h"

namespace {

constexpr JoinSide kNoJoin = {kJoinNone, 0, -1};
constexpr JoinSide kNoAudio = {kJoinNoAudio, 3, -1};
JoinSide Blend(int16_t weight, int32_t neighbour) { return {kJoinBlend, weight, neighbour}; }

bool Unit_InDatabase(const UnitDatabase& db, int32_t unit) {
  return db.unitRecords != nullptr && unit >= 0 && unit < db.unitTotal;
}
// The recording runs on into the next unit (bit 7 of the kind byte); a unit
// outside the database has no such flag.
bool Unit_Continues(const UnitDatabase& db, int32_t unit) {
  return Unit_InDatabase(db, unit) && (db.unitRecords[unit].bytes[kUnitKindByte] & kUnitContinuesBit) != 0;
}

JoinSide LeftSide(const UnitDatabase& db, int32_t x, int32_t p, int8_t halfMode, uint8_t marks) {
  if ((marks & kMarkLeftEdge) != 0 && Mark_LeftStrength(marks) >= 3) return kNoJoin;
  if (!Unit_InDatabase(db, p)) return kNoJoin;
  const int32_t last = db.unitTotal - 1;
  if (halfMode == kUnitHalfRight) {
    if (x == p) return kNoJoin;
    if (p == last) return kNoAudio;
    return Blend(2, p);
  }
  if (p == last) return kNoAudio;
  if (x == p + 1) return Unit_Continues(db, p) ? kNoJoin : kNoAudio;
  if (!Unit_Continues(db, p)) return kNoAudio;
  return Blend(Unit_Continues(db, x - 1) ? 2 : 1, p + 1);
}

JoinSide RightSide(const UnitDatabase& db, int32_t x, int32_t n, int8_t halfMode, uint8_t marks) {
  if ((marks & kMarkRightEdge) != 0 && Mark_RightStrength(marks) >= 3) return kNoJoin;
  if (!Unit_InDatabase(db, n)) return kNoJoin;
  if (halfMode == kUnitHalfLeft) {
    if (n == x) return kNoJoin;
    return n != 0 ? Blend(2, n) : kNoAudio;
  }
  if (n == 0) return kNoAudio;
  if (n == x + 1 && Unit_Continues(db, x)) return kNoJoin;
  if (!Unit_Continues(db, n - 1)) return kNoAudio;
  return Blend(Unit_Continues(db, x) ? 2 : 1, n - 1);
}

// Fade values are gathered a chunk at a time, so that the arithmetic over
// them runs as a plain loop a compiler can vectorise.
constexpr int32_t kFadeChunk = 256;

// dest[j] += s[j] faded by fades[j] (the whole weight).
void FadedChunk_AddWhole(int16_t* __restrict dest, const int16_t* __restrict s, const int16_t* __restrict fades,
                         int32_t m) {
  for (int32_t j = 0; j < m; ++j) dest[j] = static_cast<int16_t>(Wave_Saturate(dest[j] + Wave_Scale(s[j], fades[j])));
}

// dest[j] += s[j] faded by fades[j], x weight / total. weight < total: the
// part is smaller than the faded sample, so it needs no saturation.
void FadedChunk_AddWeighted(int16_t* __restrict dest, const int16_t* __restrict s, const int16_t* __restrict fades,
                            int32_t m, int32_t weight, WaveDivider total) {
  for (int32_t j = 0; j < m; ++j) {
    const int32_t v = Wave_Scale(s[j], fades[j]);
    dest[j] = static_cast<int16_t>(Wave_Saturate(dest[j] + WaveDivider_Divide(v * weight, total)));
  }
}

// Adds src[k0 + j] faded by table[j x kWaveFadeSteps / n] and weighted by
// weight / total (0 < weight <= total) into dest[j] for j in [0, n), samples
// outside [0, valid) adding nothing (dest holds saturated sums, which adding
// 0 leaves as they are).
void Faded_Add(int16_t* dest, int32_t n, const int16_t* src, int32_t valid, int64_t k0, const int16_t* table,
               int32_t weight, int32_t total) {
  const int32_t lo = static_cast<int32_t>(std::clamp<int64_t>(-k0, 0, n));
  const int32_t hi = static_cast<int32_t>(std::clamp<int64_t>(valid - k0, lo, n));
  const WaveDivider divider = WaveDivider_Make(std::max(total, 2));
  // Fade indexes by a reciprocal of n: no chain from one to the next.
  const bool divided = n <= kWaveFadeDividedLength;
  const WaveDivider byLength = WaveDivider_Make(std::max(n, 2));  // n = 1 has only index 0
  WaveFadeStep step = WaveFadeStep_Make(lo, n);
  int16_t fades[kFadeChunk];
  for (int32_t at = lo; at < hi; at += kFadeChunk) {
    const int32_t m = std::min(kFadeChunk, hi - at);
    if (divided) {
      for (int32_t j = 0; j < m; ++j) {
        fades[j] = table[WaveDivider_DivideUnsigned(static_cast<uint32_t>(at + j) * kWaveFadeSteps, byLength)];
      }
    } else {
      for (int32_t j = 0; j < m; ++j) fades[j] = table[WaveFadeStep_Next(&step)];
    }
    if (weight >= total) {
      FadedChunk_AddWhole(dest + at, src + (k0 + at), fades, m);
    } else {
      FadedChunk_AddWeighted(dest + at, src + (k0 + at), fades, m, weight, divider);
    }
  }
}

// Source period laid into a window of w samples twice: fading out from its
// start with weight w0 and fading in toward the window's end with weight w1,
// each over min(len, w) samples. Contributions are added into dest.
void Window_Add(int16_t* dest, int32_t w, const int16_t* src, int32_t valid, int32_t from, int32_t len, int32_t w0,
                int32_t w1, int32_t total) {
  const int32_t n = std::min(len, w);
  if (n <= 0) return;
  const WaveFadeTables& fade = Wave_FadeTables();
  if (w0 > 0) Faded_Add(dest, n, src, valid, from, fade.out.data(), w0, total);
  if (w1 > 0) Faded_Add(dest + (w - n), n, src, valid, int64_t{from} + len - n, fade.in.data(), w1, total);
}

// Reads database unit `unit` as a neighbour of the segment: the segment's
// half mode and rates with the neighbour's own audio record. Its period count,
// 0 when it cannot be read. Only the samples of its first (left neighbour)
// or last (right) `used` periods are read: the blend looks at no others.
int32_t Neighbour_Read(WaveChannel* wave, const UnitDatabase* units, const PlaybackSegment& seg, int32_t unit,
                       UnitAudioRecord* record, int16_t* samples, int16_t* periods, int32_t* length, bool left,
                       int32_t used) {
  if (UnitRecord_Load(record, unit, &wave->recordBuffer, *units) != 1) return 0;
  PlaybackSegment n = seg;
  PlaybackSegment_SetUnit(&n, *record);
  const int32_t count = Wave_ReadPitchMarks(periods, &n, wave, units);
  // Left: the read ends after its first used periods; right: it starts
  // after the periods before its last used ones.
  const int32_t periodsBefore = left ? std::min(used, count) : count - std::min(used, count);
  int32_t edge = 0;
  for (int32_t t = 0; t < periodsBefore; ++t) edge += std::max<int32_t>(periods[t], 0);
  if (left) {
    Wave_ReadUnitFront(samples, &n, wave, units, edge);
  } else {
    Wave_ReadUnitBack(samples, &n, wave, units, edge);
  }
  *length = n.length;
  return count;
}

}  // namespace

JoinPlan Wave_JoinDecide(const UnitDatabase& db, const int32_t* chosenUnits, int32_t count, int32_t j,
                         int8_t halfMode) {
  JoinPlan plan{kNoJoin, kNoJoin};
  if (chosenUnits == nullptr || j < 0 || j >= count) return plan;
  const int32_t x = chosenUnits[j];
  if (!Unit_InDatabase(db, x)) return plan;
  const uint8_t marks = db.unitRecords[x].bytes[kUnitMarkByte];
  if (j > 0) plan.left = LeftSide(db, x, chosenUnits[j - 1], halfMode, marks);
  if (j + 1 < count) plan.right = RightSide(db, x, chosenUnits[j + 1], halfMode, marks);
  return plan;
}

int32_t Wave_JoinUnits(WaveChannel* wave, const UnitDatabase* units, int32_t segmentIndex) {
  if (units == nullptr || segmentIndex < 0 || segmentIndex >= wave->list.count) return 0;
  PlaybackSegment& seg = wave->list.segments[segmentIndex];
  if (seg.kind != kSegmentUnit || seg.unit == nullptr) return 0;
  const JoinPlan plan = Wave_JoinDecide(*units, wave->chosenUnits, wave->chosenCount, seg.unitIndex,
                                        seg.halfMode);
  if (plan.left.kind == kJoinNone && plan.right.kind == kJoinNone) return 0;
  // Without pitch marks there are no periods to blend: the caller reads it.
  const int32_t s = std::min<int32_t>(seg.markCount, wave->periodCapacity);
  if (s <= 0) return 0;

  Wave_ReadUnit(wave->ownSamples, &seg, wave, units);
  const int32_t ownLength = seg.length;
  const int16_t* v = wave->ownPeriods;
  Wave_ReadPitchMarks(wave->ownPeriods, &seg, wave, units);

  int32_t kL = 0, kR = 0, leftLength = 0, rightLength = 0, rightCount = 0;
  if (plan.left.kind == kJoinBlend) {
    // Its first min(s, kMaxJoinPeriods) periods are all the blend reads.
    const int32_t a = Neighbour_Read(wave, units, seg, plan.left.neighbour, &wave->leftRecord, wave->leftSamples,
                                     wave->leftPeriods, &leftLength, true, std::min(s, kMaxJoinPeriods));
    kL = std::min({a, s, kMaxJoinPeriods});
  }
  if (plan.right.kind == kJoinBlend) {
    // Its last min(s, kMaxJoinPeriods) periods are all the blend reads.
    rightCount = Neighbour_Read(wave, units, seg, plan.right.neighbour, &wave->rightRecord, wave->rightSamples,
                                wave->rightPeriods, &rightLength, false, std::min(s, kMaxJoinPeriods));
    kR = std::min({rightCount, s, kMaxJoinPeriods});
  }

  // Weights at the period boundaries 0..s.
  const int32_t wL = plan.left.weight, wR = plan.right.weight;
  const int32_t hL = kL > 0 ? wL * kL : 1;
  const int32_t hR = kR > 0 ? wR * kR : 1;
  const int32_t total = Wave_JoinTotal(wL, kL, wR, kR);
  int16_t* WL = wave->weightLeft;
  int16_t* WR = wave->weightRight;
  int16_t* WC = wave->weightOwn;
  for (int32_t b = 0; b <= s; ++b) {
    WL[b] = static_cast<int16_t>(b < kL ? hR * (kL - b) : 0);
    WR[b] = static_cast<int16_t>(s - b < kR ? hL * (kR - (s - b)) : 0);
    WC[b] = static_cast<int16_t>(total - WL[b] - WR[b]);
  }
  // The right neighbour's periods are aligned from its end.
  const int32_t rightShift = rightCount - s;
  auto c = [&](int32_t t) -> int32_t {
    const int32_t k = t + rightShift;
    return k >= 0 && k < rightCount ? wave->rightPeriods[k] : 0;
  };
  auto touched = [&](int32_t t) { return WL[t] > 0 || WR[t + 1] > 0; };

  int16_t* np = wave->pitchPeriods;
  for (int32_t t = 0; t < s; ++t) {
    if (!touched(t)) {
      np[t] = v[t];
      continue;
    }
    int64_t sum = total + static_cast<int64_t>(v[t]) * (WC[t] + WC[t + 1]);
    if (t < kL) sum += static_cast<int64_t>(wave->leftPeriods[t]) * (WL[t] + WL[t + 1]);
    if (WR[t] > 0 || WR[t + 1] > 0) sum += static_cast<int64_t>(c(t)) * (WR[t] + WR[t + 1]);
    np[t] = static_cast<int16_t>(sum / (2 * total));
  }

  // Samples, period by period, into the cleared unit buffer.
  int16_t* out = wave->unitSamples;
  const int32_t cap = wave->unitCapacity;
  int32_t own = 0, left = 0, right = 0, written = 0;
  for (int32_t t = 0; t < rightShift + s - kR && t < rightCount; ++t) right += std::max<int32_t>(wave->rightPeriods[t], 0);
  int32_t periods = 0;
  for (int32_t t = 0; t < s; ++t) {
    const int32_t w = std::min<int32_t>(std::max<int32_t>(np[t], 0), cap - written);
    if (w <= 0 && np[t] > 0) break;  // the buffer is full: the unit ends here
    int16_t* dest = out + written;
    if (!touched(t) && np[t] == v[t]) {
      for (int32_t i = 0; i < w; ++i) dest[i] = static_cast<int16_t>(own + i < ownLength ? wave->ownSamples[own + i] : 0);
    } else {
      std::fill(dest, dest + w, int16_t{0});
      Window_Add(dest, w, wave->ownSamples, ownLength, own, v[t], WC[t], WC[t + 1], total);
      if (t < kL) {
        Window_Add(dest, w, wave->leftSamples, leftLength, left, wave->leftPeriods[t], WL[t], WL[t + 1], total);
      }
      if (WR[t] > 0 || WR[t + 1] > 0) {
        Window_Add(dest, w, wave->rightSamples, rightLength, right, c(t), WR[t], WR[t + 1], total);
      }
    }
    own += v[t];
    if (t < kL) left += wave->leftPeriods[t];
    if (WR[t] > 0 || WR[t + 1] > 0) right += c(t);
    written += w;
    np[t] = static_cast<int16_t>(w);
    periods = t + 1;
  }

  seg.length = written;
  seg.markCount = static_cast<uint16_t>(periods);
  seg.firstPeriod = periods > 0 ? np[0] : 0;
  seg.lastPeriod = periods > 0 ? np[periods - 1] : 0;
  return 1;
}
