/*
 * Turns a unit's class key into a context key for its left or right side and finds keys in sorted
 * tables by bisection. A lookup goes from unit record to class key to context key, then to the run
 * of class numbers in that side's list whose keys share a leading part. Each search compares byte
 * by byte from the front, so it relies on tables sorted in that same order. The caller sets the
 * match length in the range before a lookup; the result points into the index itself.
 */
#include "backend/unit_keys.h"

#include "backend/unit_db.h"
#include "core/kx_mem.h"

// Type 1 builds the left key and type 2 the right; any other type returns 0 with the output
// untouched. The phone bytes index the phone tables directly, so they must already be valid phone
// codes.
int UnitContextKey_Make(const UnitClassKey& key, UnitContextKey* out, int32_t type) {
  if (type != 1 && type != 2) return 0;
  const uint8_t* k = key.bytes;
  const uint8_t mark = k[3];
  const bool left = type == 1;
  const uint8_t strengthL = Mark_LeftStrength(mark);
  const uint8_t strengthR = Mark_RightStrength(mark);
  // An edge flag counts only with a strength above 1: a marked edge of strength 1 gives 0 here.
  const bool edgeL = (mark & kMarkLeftEdge) != 0 && strengthL > 1;
  const bool edgeR = (mark & kMarkRightEdge) != 0 && strengthR > 1;

  // From here "near" is the side the key is made for and "other" the opposite one, so both types
  // share one byte layout.
  const uint8_t nearPhone = left ? k[0] : k[2];
  const uint8_t otherPhone = left ? k[2] : k[0];
  const uint8_t nearStrength = left ? strengthL : strengthR;
  const uint8_t otherStrength = left ? strengthR : strengthL;
  const uint8_t nearEdge = (left ? edgeL : edgeR) ? 1 : 0;
  const uint8_t otherEdge = (left ? edgeR : edgeL) ? 1 : 0;
  const uint8_t contextClass = left ? ContextKeyLeftClass[nearPhone] : ContextKeyRightClass[nearPhone];

  uint8_t* o = out->bytes;
  // Byte order is significance order: a match on the first n bytes ignores the later ones. Moving
  // a byte changes both the sort order the stored lists must have and what each match length
  // means.
  int32_t i = 0;
  o[i++] = static_cast<uint8_t>(type - 1);
  o[i++] = k[4];
  if constexpr (kUnitContextKeyBytes == 11) {
    o[i++] = PhoneIdentity[k[1]];
  } else {
    o[i++] = k[1];
  }
  o[i++] = PhoneBroadClass[nearPhone];
  o[i++] = nearEdge;
  if constexpr (kUnitContextKeyBytes == 11) o[i++] = k[1];
  o[i++] = contextClass;
  // Strength ranks first and the far edge only splits ties: strength 3 with an edge gives 31,
  // without one 30.
  o[i++] = static_cast<uint8_t>(10 * nearStrength + otherEdge);
  o[i++] = nearPhone;
  o[i++] = otherStrength;
  o[i++] = PhoneBroadClass[otherPhone];
  return 1;
}

int TargetPhone_LacksFeature(const UnitRecord& record) {
  return PhoneFeatureFlag[record.bytes[kUnitPhoneByte]] == 0 ? 1 : 0;
}

// The first differing byte decides, compared unsigned. A length of 0 makes any two keys equal.
int UnitKey_CompareBytes(const uint8_t* a, const uint8_t* b, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// Returns the class number, or -1 when the key is absent or the table is empty.
int32_t UnitClassKey_Find(const UnitClassTable& classes, const UnitClassKey& key) {
  if (classes.count <= 0 || classes.keys == nullptr) return -1;
  auto cmp = [&](int32_t i) { return UnitKey_CompareBytes(key.bytes, classes.keys[i].bytes, kUnitClassKeyBytes); };
  int32_t lo = 0;
  int32_t hi = classes.count - 1;
  for (;;) {
    if (cmp(lo) == 0) return lo;
    if (cmp(hi) == 0) return hi;
    // Both ends have been ruled out, so adjacent ends leave nothing between them. Without this
    // stop, lo 4 and hi 5 would give mid 4 again and the loop could run forever.
    if (hi - lo < 2) return -1;
    int32_t mid = lo + (hi - lo) / 2;
    int c = cmp(mid);
    if (c == 0) return mid;
    if (c > 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
}

// Matches on the first n bytes only and returns how many classes agree; *first is written only
// when there is a hit.
int32_t UnitClassKey_EqualRange(const UnitClassTable& classes, const UnitClassKey& key, int32_t n, int32_t* first) {
  if (classes.count <= 0 || classes.keys == nullptr) return 0;
  if (n > kUnitClassKeyBytes) n = kUnitClassKeyBytes;
  auto cmp = [&](int32_t i) { return UnitKey_CompareBytes(key.bytes, classes.keys[i].bytes, n); };
  int32_t lo = 0;
  int32_t hi = classes.count - 1;
  int32_t hit = -1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = cmp(mid);
    if (c == 0) {
      hit = mid;
      break;
    }
    if (c > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (hit < 0) return 0;
  // The bisection may land anywhere in the run, so it is widened one entry at a time in both
  // directions.
  int32_t from = hit;
  int32_t to = hit;
  while (from > 0 && cmp(from - 1) == 0) --from;
  while (to + 1 < classes.count && cmp(to + 1) == 0) ++to;
  if (first != nullptr) *first = from;
  return to - from + 1;
}

int ContextKeyIndex_Find(ContextKeyRange* range, const UnitContextKey& key, const UnitDatabase& db) {
  return ContextKeyIndex_FindWith(range, key, db, nullptr);
}

// The range is input and output: matchLength is read, first and count are overwritten. Given
// listKeys must belong to the key's own side and follow list order; with null, each comparison
// rebuilds the entry's key.
int ContextKeyIndex_FindWith(ContextKeyRange* range, const UnitContextKey& key, const UnitDatabase& db,
                             const UnitContextKey* listKeys) {
  range->first = nullptr;
  range->count = 0;
  const uint8_t side = key.bytes[0];
  if (side > 1) return 0;
  const ContextKeyList& list = db.contextIndex.sides[side];
  if (list.count <= 0 || list.classes == nullptr || db.classes.keys == nullptr) return 0;
  int32_t n = range->matchLength;
  if (n > kUnitContextKeyBytes) n = kUnitContextKeyBytes;

  // The index holds only class numbers: the entry's context key is the
  // speaker's, made at load in list order, or made when it is compared.
  auto cmp = [&](int32_t p) {
    if (listKeys != nullptr) return UnitKey_CompareBytes(key.bytes, listKeys[p].bytes, n);
    int32_t cls = list.classes[p];
    if (cls < 0 || cls >= db.classes.count) return -1;  // never stored: the loader checks the numbers
    UnitContextKey entry;
    UnitContextKey_Make(db.classes.keys[cls], &entry, side + 1);
    return UnitKey_CompareBytes(key.bytes, entry.bytes, n);
  };

  // The list is in ascending context-key order (the loader checks it), so
  // the keys that agree on their first n bytes form one run: its bounds by
  // bisection.
  int32_t lo = 0, hi = list.count;  // first entry not below the key
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (cmp(mid) > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const int32_t from = lo;
  // lo stays at the run's start, since the upper bound cannot lie before it. If entries 3-5 of 8
  // match, the first search ends at 3 and this one at 6, giving to = 5 and a count of 3.
  hi = list.count;  // first entry above the key
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (cmp(mid) >= 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const int32_t to = lo - 1;
  // With no match both searches stop at the same place, which leaves to one below from.
  if (to < from) return 0;
  range->first = list.classes + from;
  range->count = to - from + 1;
  return 1;
}

int UnitContextKey_Lookup(ContextKeyRange* range, const UnitRecord& record, int32_t type, const UnitDatabase& db) {
  return UnitContextKey_LookupWith(range, record, type, db, nullptr);
}

// listKeys holds the left side's keys at 0 and the right side's at 1; a null entry falls back to
// rebuilding keys. The caller must have set range->matchLength.
int UnitContextKey_LookupWith(ContextKeyRange* range, const UnitRecord& record, int32_t type, const UnitDatabase& db,
                              const UnitContextKey* const listKeys[2]) {
  UnitClassKey classKey;
  UnitContextKey contextKey;
  UnitClassKey_Make(record, &classKey);
  if (UnitContextKey_Make(classKey, &contextKey, type) == 0) {
    range->first = nullptr;
    range->count = 0;
    return 0;
  }
  const UnitContextKey* keys = listKeys != nullptr ? listKeys[contextKey.bytes[0] & 1] : nullptr;
  return ContextKeyIndex_FindWith(range, contextKey, db, keys);
}

// Returns the number of leading bytes shared with the closest entry, or -1 without an index or
// listKeys. A positive result used as matchLength finds at least one entry, while one byte more
// finds none.
int32_t ContextKeyIndex_LongestMatch(const UnitContextKey& key, const UnitDatabase& db,
                                     const UnitContextKey* listKeys) {
  const uint8_t side = key.bytes[0];
  if (side > 1 || listKeys == nullptr) return -1;
  const ContextKeyList& list = db.contextIndex.sides[side];
  if (list.count <= 0 || list.classes == nullptr || db.classes.keys == nullptr) return -1;
  // In a sorted list the entry sharing the longest prefix sits next to the
  // key's insertion point.
  int32_t lo = 0, hi = list.count;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (UnitKey_CompareBytes(key.bytes, listKeys[mid].bytes, kUnitContextKeyBytes) > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  auto shared = [&](int32_t p) {
    int32_t n = 0;
    while (n < kUnitContextKeyBytes && key.bytes[n] == listKeys[p].bytes[n]) ++n;
    return n;
  };
  // The insertion point may be 0 or the list's end, so each neighbour is checked for existence
  // before it is compared.
  int32_t best = 0;
  if (lo < list.count) best = shared(lo);
  if (lo > 0) {
    const int32_t before = shared(lo - 1);
    if (before > best) best = before;
  }
  return best;
}

// Resetting pointer and count makes later lookups report no match; ranges handed out earlier point
// into the freed lists and must not be used.
void ContextKeyIndex_Free(ContextKeyIndex* index) {
  if (index == nullptr) return;
  for (ContextKeyList& side : index->sides) {
    Mem_Free(side.classes);
    side.classes = nullptr;
    side.count = 0;
  }
}
