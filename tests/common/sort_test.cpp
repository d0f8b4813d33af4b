/*
 * Runs the introsort and heapsort routines of core/kx_sort.h on generated arrays and checks the
 * order with std::sort, std::is_sorted or fixed expected values. MakeInts supplies the data, from
 * which the main test derives shorts and records, so that the int, short and pointer variants sort
 * related values. The tests about the heapsort fallback read a counter that outlives a single
 * call, so they reset it just before the sort they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/kx_sort.h"

namespace {

// The by-key sorts are given pointers and no comparator, yet must order by cost, so cost has to
// stay the second 32-bit field.
struct CostRecord {
  int32_t id;
  int32_t cost;
};

// The subtraction cannot overflow here, because the ids stay within 99999 of zero.
int CompareRecords(const void* a, const void* b) {
  return static_cast<const CostRecord*>(a)->id - static_cast<const CostRecord*>(b)->id;
}
// Both shorts are promoted to int first, so even -32768 minus 32767 fits.
int CompareShorts(const int16_t* a, const int16_t* b) { return *a - *b; }

enum class Shape { kRandom, kSorted, kReversed, kEqual, kFewValues };

// The same seed gives the same data on each run. With n = 100 the sorted shape runs from -50 to
// 247, and kFewValues yields just -2 to 1.
std::vector<int32_t> MakeInts(int n, Shape shape, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<int32_t> v(n);
  for (int i = 0; i < n; ++i) {
    switch (shape) {
      case Shape::kRandom: v[i] = static_cast<int32_t>(rng()); break;
      case Shape::kSorted: v[i] = i * 3 - 50; break;
      case Shape::kReversed: v[i] = 1000 - i; break;
      case Shape::kEqual: v[i] = 7; break;
      case Shape::kFewValues: v[i] = static_cast<int32_t>(rng() % 4) - 2; break;
    }
  }
  return v;
}

TEST(Sort, AllKindsSortEveryShapeAndSize) {
  const Shape shapes[] = {Shape::kRandom, Shape::kSorted, Shape::kReversed, Shape::kEqual, Shape::kFewValues};
  for (int n : {2, 3, 17, 18, 19, 33, 100, 1000, 5000}) {
    for (Shape shape : shapes) {
      std::vector<int32_t> ints = MakeInts(n, shape, static_cast<uint32_t>(n));
      std::vector<int32_t> expected = ints;
      std::sort(expected.begin(), expected.end());

      std::vector<int32_t> a = ints;
      EXPECT_EQ(IntroSort_Ints(n, a.data()), 1);
      EXPECT_EQ(a, expected) << "ints n=" << n;

      std::vector<int16_t> shorts(n);
      // The remainder keeps its sign and fits 16 bits: -2147483648 becomes -23648.
      for (int i = 0; i < n; ++i) shorts[i] = static_cast<int16_t>(ints[i] % 30000);
      std::vector<int16_t> shortsExpected = shorts;
      std::sort(shortsExpected.begin(), shortsExpected.end());
      IntroSort_ShortsCmp(n, shorts.data(), CompareShorts);
      EXPECT_EQ(shorts, shortsExpected) << "shorts n=" << n;

      std::vector<CostRecord> records(n);
      std::vector<void*> byKey(n);
      std::vector<void*> byCmp(n);
      for (int i = 0; i < n; ++i) {
        records[i] = {static_cast<int32_t>(ints[i] % 100000), ints[i]};
        byKey[i] = byCmp[i] = &records[i];
      }
      IntroSort_PtrsByKey(n, byKey.data());
      IntroSort_PtrsCmp(n, byCmp.data(), CompareRecords);
      for (int i = 1; i < n; ++i) {
        EXPECT_LE(static_cast<CostRecord*>(byKey[i - 1])->cost, static_cast<CostRecord*>(byKey[i])->cost);
        EXPECT_LE(static_cast<CostRecord*>(byCmp[i - 1])->id, static_cast<CostRecord*>(byCmp[i])->id);
      }
      // Sorting the pointers by address destroys the order checked above, so it comes last. A lost
      // or doubled pointer would then miss its slot.
      std::sort(byKey.begin(), byKey.end());
      for (int i = 0; i < n; ++i) EXPECT_EQ(byKey[i], &records[i]);  // a permutation
    }
  }
}

TEST(Sort, ShortCountsLeaveTheArrayAlone) {
  int32_t one[1] = {5};
  // Counts below two return before the array is touched, so null is accepted.
  EXPECT_EQ(IntroSort_Ints(0, nullptr), -1);
  EXPECT_EQ(IntroSort_Ints(1, one), -1);
  EXPECT_EQ(one[0], 5);
  IntroSort_PtrsByKey(0, nullptr);
  IntroSort_PtrsCmp(1, nullptr, CompareRecords);
  IntroSort_ShortsCmp(0, nullptr, CompareShorts);
}

TEST(Sort, EvenSplitsNeverFallBackToHeapsort) {
  for (Shape shape : {Shape::kSorted, Shape::kReversed, Shape::kEqual}) {
    std::vector<int32_t> v = MakeInts(4096, shape, 1);
    Sort_ResetHeapSortCount();
    IntroSort_Ints(4096, v.data());
    EXPECT_EQ(Sort_HeapSortCount(), 0);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  }
}

TEST(Sort, LopsidedPartitionIsFinishedByHeapsort) {
  // The median of three picks the second smallest value, so the left part
  // holds two elements and the right part 98.
  std::vector<int32_t> v(100);
  for (int i = 0; i < 100; ++i) v[i] = 1000 - i;
  // The other values lie between 902 and 999, and 49 is (0 + 99) / 2, the middle position.
  v[0] = 1;
  v[49] = 2;
  v[99] = 3;
  Sort_ResetHeapSortCount();
  IntroSort_Ints(100, v.data());
  EXPECT_EQ(Sort_HeapSortCount(), 1);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

TEST(Sort, HeapsortsOfASubrange) {
  int32_t ints[] = {9, 5, 4, 8, 1, 7, 0};
  HeapSort_Ints(ints, 1, 5);  // sorts positions 1..5 only
  const int32_t expected[] = {9, 1, 4, 5, 7, 8, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ints[i], expected[i]);

  int16_t shorts[] = {3, -1, 2, -7, 0};
  HeapSort_ShortsCmp(shorts, CompareShorts, 0, 5);
  EXPECT_TRUE(std::is_sorted(shorts, shorts + 5));

  CostRecord r[4] = {{0, 40}, {1, -3}, {2, 10}, {3, 0}};
  void* p[4] = {&r[0], &r[1], &r[2], &r[3]};
  HeapSort_PtrsByKey(p, 0, 4);
  // By cost the order is -3, 0, 10, 40, so r[1] comes first and r[0] last.
  EXPECT_EQ(p[0], &r[1]);
  EXPECT_EQ(p[3], &r[0]);
  HeapSort_PtrsCmp(p, CompareRecords, 0, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], &r[i]);
}

}  // namespace
