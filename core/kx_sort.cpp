#include "core/kx_sort.h"

#include <cstring>
#include <utility>

namespace {

int32_t g_heapSorts = 0;  // test seam only; racy counts are harmless

int32_t CostOf(const void* record) {
  int32_t cost;
  std::memcpy(&cost, static_cast<const char*>(record) + 4, sizeof cost);
  return cost;
}

struct ByKeyLess {
  bool operator()(void* x, void* y) const { return CostOf(x) < CostOf(y); }
};
struct HighKeyLess {
  bool operator()(uint64_t x, uint64_t y) const {
    return static_cast<int32_t>(static_cast<uint32_t>(x >> 32)) < static_cast<int32_t>(static_cast<uint32_t>(y >> 32));
  }
};
struct RecordLess {
  SortRecordCmp cmp;
  bool operator()(void* x, void* y) const { return cmp(y, x) > 0; }
};
struct IntLess {
  bool operator()(int32_t x, int32_t y) const { return x < y; }
};
struct ShortLess {
  SortShortCmp cmp;
  bool operator()(int16_t x, int16_t y) const { return cmp(&y, &x) > 0; }
};

// Sifts x from heap position k (1-based over a[first..]) within positions
// 1..s: down to a leaf first, then back up to where x belongs.
template <typename T, typename Less>
void Sift(T* a, int32_t first, int32_t k, int32_t s, T x, Less less) {
  T* h = a + first - 1;  // h[1..s]
  int32_t c = k;
  while (2 * c <= s) {
    int32_t child = 2 * c;
    if (child + 1 <= s && less(h[child], h[child + 1])) ++child;
    c = child;
  }
  while (c != k && less(h[c], x)) c /= 2;
  if (c == k) {
    h[k] = x;
    return;
  }
  // Every element on the path from k's child down to c moves up one level.
  T carry = h[c];
  h[c] = x;
  for (int32_t p = c / 2; p >= k; p /= 2) {
    std::swap(carry, h[p]);
    if (p == k) break;
  }
}

template <typename T, typename Less>
void HeapSortRange(T* a, int32_t first, int32_t n, Less less) {
  if (n < 2) return;
  T* h = a + first - 1;
  for (int32_t k = n / 2; k >= 1; --k) Sift(a, first, k, n, h[k], less);
  for (int32_t m = n; m >= 2; --m) {
    std::swap(h[1], h[m]);
    if (m - 1 >= 2) Sift(a, first, 1, m - 1, h[1], less);
  }
}

// Partitions [low, high] as the sort does: the median of three as pivot,
// then the two pointers meeting. Returns j: the left part is [low, j].
template <typename T, typename Less>
int32_t Partition(T* a, int32_t low, int32_t high, Less less) {
  if (less(a[high], a[low])) std::swap(a[high], a[low]);
  int32_t middle = low + (high - low) / 2;
  if (less(a[middle], a[low])) std::swap(a[middle], a[low]);
  if (less(a[high], a[middle])) std::swap(a[high], a[middle]);
  T p = a[middle];
  int32_t i = low;
  int32_t j = high;
  for (;;) {
    do ++i; while (less(a[i], p));
    do --j; while (less(p, a[j]));
    if (i >= j) break;
    std::swap(a[i], a[j]);
  }
  return j;
}

template <typename T, typename Less>
void InsertionSort(T* a, int32_t low, int32_t high, Less less) {
  for (int32_t i = low + 1; i <= high; ++i) {
    if (!less(a[i], a[i - 1])) continue;
    T x = a[i];
    int32_t j = i;
    while (j > low && less(x, a[j - 1])) {
      a[j] = a[j - 1];
      --j;
    }
    a[j] = x;
  }
}

constexpr int32_t kInsertionMax = 17;  // high - low below this: insertion sort
constexpr int32_t kLopsided = 32;      // a part this many times the other: heapsort the larger

// Every range is partitioned, heapsorted or insertion-sorted from its own
// contents alone, so a range that holds no position below `needed` can be
// left as it is without changing what the others end up holding.
template <typename T, typename Less>
void IntroSortImpl(int32_t count, T* a, Less less, int32_t needed) {
  constexpr int32_t kStackSize = 32;
  int32_t stackLow[kStackSize];
  int32_t stackHigh[kStackSize];
  int32_t top = 0;
  int32_t low = 0;
  int32_t high = count - 1;
  if (count < 2 || needed <= 0) return;
  for (;;) {
    if (low < needed && high - low < kInsertionMax) InsertionSort(a, low, high, less);
    if (low >= needed || high - low < kInsertionMax) {
      if (top == 0) return;
      --top;
      low = stackLow[top];
      high = stackHigh[top];
      continue;
    }
    const int32_t j = Partition(a, low, high, less);
    int32_t left = j - low + 1;
    int32_t right = high - j;
    if (left < right) {
      if (left < right / kLopsided) {
        if (right > 1 && j + 1 < needed) {
          ++g_heapSorts;
          HeapSortRange(a, j + 1, right, less);
        }
      } else if (j + 1 < needed) {
        stackLow[top] = j + 1;
        stackHigh[top] = high;
        ++top;
      }
      high = j;
    } else {
      if (right < left / kLopsided) {
        if (left >= 2) {
          ++g_heapSorts;
          HeapSortRange(a, low, left, less);
        }
      } else {
        stackLow[top] = low;
        stackHigh[top] = j;
        ++top;
      }
      low = j + 1;
    }
  }
}

}  // namespace

void IntroSort_PtrsByKey(int32_t count, void** array) { IntroSortImpl(count, array, ByKeyLess{}, count); }
void IntroSort_PtrsByKeyFirst(int32_t count, void** array, int32_t first) {
  IntroSortImpl(count, array, ByKeyLess{}, first < count ? first : count);
}
void IntroSort_KeyedFirst(int32_t count, uint64_t* items, int32_t first) {
  IntroSortImpl(count, items, HighKeyLess{}, first < count ? first : count);
}
void IntroSort_PtrsCmp(int32_t count, void** array, SortRecordCmp compare) {
  IntroSortImpl(count, array, RecordLess{compare}, count);
}
int32_t IntroSort_Ints(int32_t count, int32_t* array) {
  if (count < 2) return -1;
  IntroSortImpl(count, array, IntLess{}, count);
  return 1;
}
void IntroSort_ShortsCmp(int32_t count, int16_t* array, SortShortCmp compare) {
  IntroSortImpl(count, array, ShortLess{compare}, count);
}

void HeapSort_PtrsByKey(void** array, int32_t first, int32_t count) {
  HeapSortRange(array, first, count, ByKeyLess{});
}
void HeapSort_Ints(int32_t* array, int32_t first, int32_t count) {
  HeapSortRange(array, first, count, IntLess{});
}
void HeapSort_PtrsCmp(void** array, SortRecordCmp compare, int32_t first, int32_t count) {
  HeapSortRange(array, first, count, RecordLess{compare});
}
void HeapSort_ShortsCmp(int16_t* array, SortShortCmp compare, int32_t first, int32_t count) {
  HeapSortRange(array, first, count, ShortLess{compare});
}

void StepSort_Begin(StepSortPtrsByKey* sort, int32_t count, void** array) {
  sort->array = array;
  sort->count = count > 0 ? count : 0;
  sort->ready = 0;
  sort->top = 0;
  if (count < 2) {
    sort->ready = sort->count;
    return;
  }
  sort->low[0] = 0;
  sort->high[0] = count - 1;
  sort->heap[0] = 0;
  sort->top = 1;
}

void StepSort_Through(StepSortPtrsByKey* sort, int32_t position) {
  // The pending ranges lie side by side from `ready` on, the leftmost on
  // top: finishing them in that order keeps everything below `ready` final.
  void** a = sort->array;
  const ByKeyLess less{};
  while (sort->ready <= position && sort->top > 0) {
    --sort->top;
    const int32_t low = sort->low[sort->top];
    const int32_t high = sort->high[sort->top];
    if (sort->heap[sort->top] != 0) {
      if (high - low + 1 >= 2) {
        ++g_heapSorts;
        HeapSortRange(a, low, high - low + 1, less);
      }
      sort->ready = high + 1;
      continue;
    }
    if (high - low < kInsertionMax) {
      InsertionSort(a, low, high, less);
      sort->ready = high + 1;
      continue;
    }
    if (sort->top + 2 > kStepSortPending) {
      // Never reached by a count that fits 32 bits (each range kept pending
      // beside another is at most 32/33 of its parent); finish it whole.
      IntroSortImpl(high - low + 1, a + low, less, high - low + 1);
      sort->ready = high + 1;
      continue;
    }
    const int32_t j = Partition(a, low, high, less);
    const int32_t left = j - low + 1;
    const int32_t right = high - j;
    const bool heapRight = left < right && left < right / kLopsided;
    const bool heapLeft = left >= right && right < left / kLopsided;
    sort->low[sort->top] = j + 1;
    sort->high[sort->top] = high;
    sort->heap[sort->top] = heapRight ? 1 : 0;
    ++sort->top;
    sort->low[sort->top] = low;
    sort->high[sort->top] = j;
    sort->heap[sort->top] = heapLeft ? 1 : 0;
    ++sort->top;
  }
}

int32_t Sort_HeapSortCount() { return g_heapSorts; }
void Sort_ResetHeapSortCount() { g_heapSorts = 0; }
