// The value lists the markup pass collects per tag kind: from internal-text
// position positions[i] on, the kind's value is values[i]; -1 means no
// markup value is in force. Entries stand in text order. The channel holds
// one list per kind; the sentence step reads them word by word.
#pragma once
#include <cstdint>

enum TagKind : int32_t {
  kTagKindPitch = 0,
  kTagKindSpeed = 1,
  kTagKindVolume = 2,
  kTagKindPause = 3,
  kTagKindBreak = 4,
  kTagKindLevelA = 5,  // no tag fills it
  kTagKindLevelB = 6,  // no tag fills it
  kTagKindEmotion = 7,
  kTagKindIntonation = 8,
  kTagKindPattern = 9,
  kTagKindFormant = 10,
  kTagKindCount = 11,
};

struct TagSpanList {
  int32_t count;      // entries in both arrays
  int32_t readIndex;  // the next entry a reader looks at
  int32_t* positions;
  int32_t* values;
};

// 1; clears the read index and both array pointers (the count is left).
int32_t TagSpanList_Init(TagSpanList* list);
// 1; frees both arrays, clears the read index, sets the count and allocates
// both arrays with that many values when it is positive. On a refused
// allocation the list is left empty (count 0) and -1 is returned.
int32_t TagSpanList_Reset(TagSpanList* list, int32_t count);
// 1; frees both arrays and clears the pointers, the count and the read index.
int32_t TagSpanList_Free(TagSpanList* list);
