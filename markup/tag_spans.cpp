/*
 * Makes and releases the two parallel arrays of a value list; a reset first frees what the list
 * holds, so the pointers must be null or owned by then, which TagSpanList_Init sees to.
 */
#include "markup/tag_spans.h"

#include "core/kx_mem.h"

int32_t TagSpanList_Init(TagSpanList* list) {
  if (list == nullptr) return 1;
  list->readIndex = 0;
  list->positions = nullptr;
  list->values = nullptr;
  return 1;
}

int32_t TagSpanList_Reset(TagSpanList* list, int32_t count) {
  if (list == nullptr) return 1;
  TagSpanList_Free(list);
  if (count <= 0) return 1;
  list->positions = static_cast<int32_t*>(Mem_AllocZero(count, sizeof(int32_t)));
  list->values = static_cast<int32_t*>(Mem_AllocZero(count, sizeof(int32_t)));
  // One array may exist when the other was refused, so both are given up.
  if (list->positions == nullptr || list->values == nullptr) {
    TagSpanList_Free(list);
    return -1;
  }
  list->count = count;
  return 1;
}

int32_t TagSpanList_Free(TagSpanList* list) {
  if (list == nullptr) return 1;
  Mem_Free(list->positions);
  Mem_Free(list->values);
  list->positions = nullptr;
  list->values = nullptr;
  list->count = 0;
  list->readIndex = 0;
  return 1;
}
