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

template <typename T, typename Less>
void IntroSortImpl(int32_t count, T* a, Less less) {
  constexpr int32_t kStackSize = 32;
  int32_t stackLow[kStackSize];
  int32_t stackHigh[kStackSize];
  int32_t top = 0;
  int32_t low = 0;
  int32_t high = count - 1;
  if (count < 2) return;
  for (;;) {
    if (high - low < 17) {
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
      if (top == 0) return;
      --top;
      low = stackLow[top];
      high = stackHigh[top];
      continue;
    }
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
    int32_t left = j - low + 1;
    int32_t right = high - j;
    if (left < right) {
      if (left < right / 32) {
        if (right > 1) {
          ++g_heapSorts;
          HeapSortRange(a, j + 1, right, less);
        }
      } else {
        stackLow[top] = j + 1;
        stackHigh[top] = high;
        ++top;
      }
      high = j;
    } else {
      if (right < left / 32) {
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

void IntroSort_PtrsByKey(int32_t count, void** array) { IntroSortImpl(count, array, ByKeyLess{}); }
void IntroSort_PtrsCmp(int32_t count, void** array, SortRecordCmp compare) {
  IntroSortImpl(count, array, RecordLess{compare});
}
int32_t IntroSort_Ints(int32_t count, int32_t* array) {
  if (count < 2) return -1;
  IntroSortImpl(count, array, IntLess{});
  return 1;
}
void IntroSort_ShortsCmp(int32_t count, int16_t* array, SortShortCmp compare) {
  IntroSortImpl(count, array, ShortLess{compare});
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

int32_t Sort_HeapSortCount() { return g_heapSorts; }
void Sort_ResetHeapSortCount() { g_heapSorts = 0; }
