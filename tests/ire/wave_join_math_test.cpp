// The join's sample arithmetic without divisions must give exactly what the
// divisions give, over every value it can meet.
#include <gtest/gtest.h>

#include <set>

#include "backend/wave.h"

namespace {

// Every weight total a join can make: both sides' blend weights (1, 2; a
// side without blended periods counts 1 whatever its weight) and blended
// period counts 0..kMaxJoinPeriods.
std::set<int32_t> JoinTotals() {
  std::set<int32_t> totals;
  for (int32_t wL = 1; wL <= 2; ++wL) {
    for (int32_t wR = 1; wR <= 2; ++wR) {
      for (int32_t kL = 0; kL <= kMaxJoinPeriods; ++kL) {
        for (int32_t kR = 0; kR <= kMaxJoinPeriods; ++kR) totals.insert(Wave_JoinTotal(wL, kL, wR, kR));
      }
    }
  }
  return totals;
}

TEST(WaveJoinMath, ReciprocalDivisionMatchesDivisionForEveryWeightedSample) {
  const std::set<int32_t> totals = JoinTotals();
  ASSERT_GT(totals.size(), 10u);
  for (const int32_t total : totals) {
    ASSERT_GE(total, 1);
    ASSERT_LE(total, kMaxJoinTotal);
    // A weight equal to the total is added undivided.
    if (total == 1) continue;
    const WaveDivider divider = WaveDivider_Make(total);
    int64_t wrong = 0;
    for (int32_t weight = 0; weight < total; ++weight) {
      for (int32_t sample = kSampleMin; sample <= kSampleMax; ++sample) {
        const int32_t n = sample * weight;
        wrong += WaveDivider_Divide(n, divider) != n / total;
      }
    }
    EXPECT_EQ(wrong, 0) << "total " << total;
  }
}

TEST(WaveJoinMath, ReciprocalDivisionAtTheEdgesOfItsRange) {
  // Beyond the join's own totals: the bounds the proof claims.
  for (const int32_t d : {2, 3, 7, 64, 100, 101, 127, 999, kWaveDivideMaxDivisor}) {
    const WaveDivider divider = WaveDivider_Make(d);
    for (int32_t m = 0; m <= 3 * d; ++m) {
      for (const int32_t n : {kWaveDivideMaxNumerator - m, -(kWaveDivideMaxNumerator - m), m, -m}) {
        ASSERT_EQ(WaveDivider_Divide(n, divider), n / d) << n << " / " << d;
      }
    }
  }
}

TEST(WaveJoinMath, FadeStepsMatchTheDividedIndex) {
  // Every fade length a period (or a saved tail) can have, from the start and
  // from inside it.
  for (int32_t n = 1; n <= kWaveTailCapacity; ++n) {
    for (const int32_t first : {0, n / 3, n - 1}) {
      WaveFadeStep step = WaveFadeStep_Make(first, n);
      int32_t wrong = 0;
      for (int32_t i = first; i < n; ++i) {
        wrong += WaveFadeStep_Next(&step) != static_cast<int32_t>(static_cast<int64_t>(i) * kWaveFadeSteps / n);
      }
      ASSERT_EQ(wrong, 0) << "length " << n << " from " << first;
    }
  }
  // And by a reciprocal of the length, for every length it is used for.
  for (int32_t n = 1; n <= kWaveFadeDividedLength; ++n) {
    const WaveDivider byLength = WaveDivider_Make(std::max(n, 2));
    int32_t wrong = 0;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t index = WaveDivider_DivideUnsigned(static_cast<uint32_t>(i) * kWaveFadeSteps, byLength);
      wrong += index != i * kWaveFadeSteps / n;
    }
    ASSERT_EQ(wrong, 0) << "length " << n;
  }
}

}  // namespace
