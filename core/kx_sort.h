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
void IntroSort_PtrsCmp(int32_t count, void** array, SortRecordCmp compare);
int32_t IntroSort_Ints(int32_t count, int32_t* array);
void IntroSort_ShortsCmp(int32_t count, int16_t* array, SortShortCmp compare);

void HeapSort_PtrsByKey(void** array, int32_t first, int32_t count);
void HeapSort_Ints(int32_t* array, int32_t first, int32_t count);
void HeapSort_PtrsCmp(void** array, SortRecordCmp compare, int32_t first, int32_t count);
void HeapSort_ShortsCmp(int16_t* array, SortShortCmp compare, int32_t first, int32_t count);

// Test seam: counts the heapsorts started by the sorts since the last reset.
int32_t Sort_HeapSortCount();
void Sort_ResetHeapSortCount();
