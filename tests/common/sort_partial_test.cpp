// The sorts that stop early: whatever positions they finish must hold the
// very records the whole sort puts there, ties included, since callers keep
// the order of equal keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/kx_sort.h"

namespace {

struct CostRecord {
  int32_t id;
  int32_t cost;
};

// Keys of several shapes; few distinct values make long runs of ties.
std::vector<int32_t> Keys(int32_t n, int32_t shape, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<int32_t> keys(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    switch (shape) {
      case 0:
        keys[static_cast<size_t>(i)] = static_cast<int32_t>(rng());
        break;  // distinct, any sign
      case 1:
        keys[static_cast<size_t>(i)] = static_cast<int32_t>(rng() % 3) - 1;
        break;  // three values
      case 2:
        keys[static_cast<size_t>(i)] = -1;
        break;  // all equal
      case 3:
        keys[static_cast<size_t>(i)] = i % 7 == 0 ? -100 * (i % 5) - 1 : -1;
        break;  // run keys
      default:
        keys[static_cast<size_t>(i)] = 1000 - i;
        break;  // descending
    }
  }
  // The lopsided split that sends the whole sort to heapsort.
  if (shape == 4 && n >= 100) {
    keys[0] = 1;
    keys[static_cast<size_t>((n - 1) / 2)] = 2;
    keys[static_cast<size_t>(n - 1)] = 3;
  }
  return keys;
}

struct Sorted {
  std::vector<CostRecord> records;
  std::vector<void*> whole;  // the whole sort's order
  std::vector<void*> Fresh() {
    std::vector<void*> p(records.size());
    for (size_t i = 0; i < records.size(); ++i) p[i] = &records[i];
    return p;
  }
  explicit Sorted(const std::vector<int32_t>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) records.push_back({static_cast<int32_t>(i), keys[i]});
    whole = Fresh();
    IntroSort_PtrsByKey(static_cast<int32_t>(whole.size()), whole.data());
  }
};

TEST(PartialSort, FinishedPositionsHoldWhatTheWholeSortPutsThere) {
  for (int32_t n : {2, 17, 18, 40, 100, 1000, 6000}) {
    for (int32_t shape = 0; shape < 5; ++shape) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " shape=" << shape);
      Sorted s(Keys(n, shape, static_cast<uint32_t>(n * 7 + shape)));

      for (int32_t first : {1, 10, 30, n / 2, n}) {
        std::vector<void*> p = s.Fresh();
        IntroSort_PtrsByKeyFirst(n, p.data(), first);
        for (int32_t i = 0; i < first && i < n; ++i)
          ASSERT_EQ(p[static_cast<size_t>(i)], s.whole[static_cast<size_t>(i)]) << i;

        // The same keys as 64-bit items, the record's number riding along.
        std::vector<uint64_t> items(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
          const CostRecord& r = s.records[static_cast<size_t>(i)];
          items[static_cast<size_t>(i)] =
              static_cast<uint64_t>(static_cast<uint32_t>(r.cost)) << 32 | static_cast<uint32_t>(r.id);
        }
        IntroSort_KeyedFirst(n, items.data(), first);
        for (int32_t i = 0; i < first && i < n; ++i) {
          ASSERT_EQ(static_cast<int32_t>(static_cast<uint32_t>(items[static_cast<size_t>(i)])),
                    static_cast<const CostRecord*>(s.whole[static_cast<size_t>(i)])->id)
              << i;
        }
      }

      // In steps, asked for in jumps, then for everything.
      auto step = std::make_unique<StepSortPtrsByKey>();
      std::vector<void*> p = s.Fresh();
      StepSort_Begin(step.get(), n, p.data());
      std::mt19937 rng(static_cast<uint32_t>(n + shape));
      for (int32_t at = 0; at < n; at += 1 + static_cast<int32_t>(rng() % 40)) {
        StepSort_Through(step.get(), at);
        ASSERT_GT(step->ready, at);
        for (int32_t i = 0; i < step->ready; ++i)
          ASSERT_EQ(p[static_cast<size_t>(i)], s.whole[static_cast<size_t>(i)]) << i;
      }
      StepSort_Through(step.get(), n + 5);
      EXPECT_EQ(step->ready, n);
      EXPECT_EQ(p, s.whole);
    }
  }
}

TEST(PartialSort, NothingAskedLeavesTheArrayAlone) {
  CostRecord r[3] = {{0, 3}, {1, 2}, {2, 1}};
  void* p[3] = {&r[0], &r[1], &r[2]};
  IntroSort_PtrsByKeyFirst(3, p, 0);
  EXPECT_EQ(p[0], &r[0]);
  EXPECT_EQ(p[2], &r[2]);
  StepSortPtrsByKey step;
  StepSort_Begin(&step, 1, p);
  EXPECT_EQ(step.ready, 1);
  StepSort_Begin(&step, 0, nullptr);
  StepSort_Through(&step, 10);
  EXPECT_EQ(step.ready, 0);
}

}  // namespace
