// In-place sorting: quicksort on an explicit 32-entry range stack, insertion
// sort for short ranges, heapsort for a badly unbalanced partition. No
// allocation, no recursion.
#pragma once
#include <cstdint>

// Comparators answer > 0 when the first argument belongs after the second.
using SortRecordCmp = int (*)(const void* a, const void* b);
using SortShortCmp = int (*)(const int16_t* a, const int16_t* b);

// Records whose second 32-bit field is a signed cost, ascending by cost.
void IntroSort_PtrsByKey(int32_t count, void** array);
// The first `first` positions exactly as IntroSort_PtrsByKey leaves them (the
// same ranges partitioned alike, ties included); the rest in some order.
void IntroSort_PtrsByKeyFirst(int32_t count, void** array, int32_t first);
// Items whose top 32 bits are a signed key (the low bits ride along, never
// compared): the first `first` positions end up with the keys and the low
// bits that IntroSort_PtrsByKey gives records of those keys in that order.
void IntroSort_KeyedFirst(int32_t count, uint64_t* items, int32_t first);
void IntroSort_PtrsCmp(int32_t count, void** array, SortRecordCmp compare);
int32_t IntroSort_Ints(int32_t count, int32_t* array);
void IntroSort_ShortsCmp(int32_t count, int16_t* array, SortShortCmp compare);

void HeapSort_PtrsByKey(void** array, int32_t first, int32_t count);
void HeapSort_Ints(int32_t* array, int32_t first, int32_t count);
void HeapSort_PtrsCmp(void** array, SortRecordCmp compare, int32_t first, int32_t count);
void HeapSort_ShortsCmp(int16_t* array, SortShortCmp compare, int32_t first, int32_t count);

// IntroSort_PtrsByKey in steps, for a caller that learns only while reading
// how far it needs the order: each step finishes the positions asked for
// with exactly what the whole sort puts there; the ranges beyond wait.
inline constexpr int32_t kStepSortPending = 640;  // pending ranges; ample for any 32-bit count
struct StepSortPtrsByKey {
  void** array;
  int32_t count;
  int32_t ready;  // positions below this are final
  int32_t top;
  int32_t low[kStepSortPending];
  int32_t high[kStepSortPending];
  uint8_t heap[kStepSortPending];  // 1: a range the whole sort heapsorts
};
void StepSort_Begin(StepSortPtrsByKey* sort, int32_t count, void** array);
// Makes positions up to and including `position` final (all of them when it
// is past the count).
void StepSort_Through(StepSortPtrsByKey* sort, int32_t position);

// Test seam: counts the heapsorts started by the sorts since the last reset.
int32_t Sort_HeapSortCount();
void Sort_ResetHeapSortCount();
