// Unit keys: the 7-byte description of a target or a recorded unit, the
// 5-byte class key that groups the speaker's units into classes, and the
// context key that describes one half of a phone with the context on that
// side; their comparison and the searches in the sorted class keys and in the
// context-key index.
//
// UnitRecord bytes: 0 second phone before, 1 phone before, 2 the phone,
// 3 phone after, 4 second phone after, 5 mark byte, 6 kind byte.
// Mark byte: bits 0-2 right strength R, bits 3-5 left strength L, bit 6
// right-edge flag ER, bit 7 left-edge flag EL. Kind byte: bits 0-5 kind, bit 7
// (database units) the recording runs on into the next unit.
//
// UnitClassKey (UnitClassKey_Make, record r): ClassKeyLeftClass[r1], the phone
// (PhoneUnstressedCode of it where kUnitClassKeyMapsPhone), ClassKeyRightClass[r3],
// r5, r6 & 0x3F.
//
// UnitContextKey of class key k, type 1 (left half) / type 2 (right half),
// kUnitContextKeyBytes long. "near" is k0 for type 1 and k2 for type 2,
// "other" the opposite side; edge(x) = edge flag of side x set and strength of
// side x above 1. Eleven-byte form:
//   0 type - 1 | 1 k4 | 2 PhoneIdentity[k1] | 3 PhoneBroadClass[near] |
//   4 edge(near) | 5 k1 | 6 context class of near | 7 10 x strength(near) +
//   edge(other) | 8 near | 9 strength(other) | 10 PhoneBroadClass[other]
// Ten-byte form: the same without byte 5, and byte 2 is k1 itself (the class
// key's phone byte is already the merged phone there).
#pragma once
#include <cstdint>

#include "lang_build.h"

inline constexpr int32_t kUnitRecordBytes = 7;
inline constexpr int32_t kUnitClassKeyBytes = 5;
static_assert(kUnitContextKeyBytes == 10 || kUnitContextKeyBytes == 11, "context key layouts are 10 or 11 bytes");

// UnitRecord byte positions and fields.
inline constexpr int32_t kUnitPhoneByte = 2;
inline constexpr int32_t kUnitMarkByte = 5;
inline constexpr int32_t kUnitKindByte = 6;
inline constexpr uint8_t kUnitKindMask = 0x3F;
inline constexpr uint8_t kUnitContinuesBit = 0x80;
inline constexpr uint8_t kMarkLeftEdge = 0x80;
inline constexpr uint8_t kMarkRightEdge = 0x40;
inline constexpr uint8_t Mark_LeftStrength(uint8_t mark) { return static_cast<uint8_t>((mark >> 3) & 7); }
inline constexpr uint8_t Mark_RightStrength(uint8_t mark) { return static_cast<uint8_t>(mark & 7); }
// Left strengths run 0-4; the loader refuses units with more.
inline constexpr uint8_t kMaxLeftStrength = 4;

struct UnitRecord {
  uint8_t bytes[kUnitRecordBytes];
};
struct UnitClassKey {
  uint8_t bytes[kUnitClassKeyBytes];
};
struct UnitContextKey {
  uint8_t bytes[kUnitContextKeyBytes];
};
static_assert(sizeof(UnitRecord) == kUnitRecordBytes && sizeof(UnitClassKey) == kUnitClassKeyBytes,
              "unit records and class keys are packed byte arrays");

// The speaker's classes ("class.idx"): M classes in ascending key order, the
// members of all classes back to back (class after class, ascending units),
// and each class's first member.
struct UnitClassTable {
  int32_t count;               // M
  UnitClassSize* sizes;        // M member counts
  UnitClassKey* keys;          // M keys, strictly ascending
  int32_t* members;            // unit total unit numbers
  int32_t** firstMember;       // M pointers into members
};

// "classhp.idx": the classes ordered by their context keys, side 0 the left
// halves (type 1), side 1 the right halves (type 2).
struct ContextKeyList {
  int32_t count;
  int32_t* classes;
};
struct ContextKeyIndex {
  ContextKeyList sides[2];
};

// A range of one side's class list; the caller sets matchLength (the number
// of leading key bytes that must agree) before the look-up.
struct ContextKeyRange {
  const int32_t* first;
  int32_t count;
  uint8_t matchLength;
};

struct UnitDatabase;

// 1; fills the 5-byte key.
int UnitClassKey_Make(const UnitRecord& record, UnitClassKey* key);
// 1 for types 1 and 2 (key filled); 0 for any other type (nothing written).
int UnitContextKey_Make(const UnitClassKey& key, UnitContextKey* out, int32_t type);
// 1 when the sonority flag of the record's phone is 0 (an obstruent or no phone).
int TargetPhone_LacksFeature(const UnitRecord& record);
// -1, 0 or 1: the first n bytes compared unsigned; 0 for n <= 0.
int UnitKey_CompareBytes(const uint8_t* a, const uint8_t* b, int32_t n);
// Index of the class with exactly this key, or -1.
int32_t UnitClassKey_Find(const UnitClassTable& classes, const UnitClassKey& key);
// Number of classes whose keys share the key's first n bytes (consecutive
// indices, the first stored in *first); 0 when none.
int32_t UnitClassKey_EqualRange(const UnitClassTable& classes, const UnitClassKey& key, int32_t n, int32_t* first);
// 1 when ContextKeyIndex_Find finds a range for the record's context key of
// the given type (match length taken from the range), else 0.
int UnitContextKey_Lookup(ContextKeyRange* range, const UnitRecord& record, int32_t type, const UnitDatabase& db);
// The same with each side's context keys made beforehand in the order of
// that side's index list (null, or a null side: made when compared); they
// must be the keys UnitContextKey_Make gives for the listed classes.
int UnitContextKey_LookupWith(ContextKeyRange* range, const UnitRecord& record, int32_t type, const UnitDatabase& db,
                              const UnitContextKey* const listKeys[2]);
// Byte 0 of the key picks the side (0 left, 1 right). 1 and the range of the
// side's list whose context keys equal the key on its first matchLength bytes
// (at most the key's length); 0 and count 0 when none.
int ContextKeyIndex_Find(ContextKeyRange* range, const UnitContextKey& key, const UnitDatabase& db);
int ContextKeyIndex_FindWith(ContextKeyRange* range, const UnitContextKey& key, const UnitDatabase& db,
                             const UnitContextKey* listKeys);
// The most leading bytes (0 to the key's length) that some entry of the key's
// side shares with it, found with one bisection over the side's context keys
// made in list order (listKeys, not null); -1 when the side has no list.
int32_t ContextKeyIndex_LongestMatch(const UnitContextKey& key, const UnitDatabase& db,
                                     const UnitContextKey* listKeys);
void ContextKeyIndex_Free(ContextKeyIndex* index);
