/*
 * Checks the phone property tables, the class and context keys built from unit records, and the
 * searches over sorted keys. Data goes from a seven-byte record to a five-byte class key, and from
 * there to a context key for one of two types, each with its own sorted list. Fixed rows pin down
 * the byte layouts, while the fixture builds a small database whose look-ups are compared with a
 * linear scan. That database borrows its arrays from the fixture, so keys and lists must be filled
 * and sorted before their pointers are stored, and left unresized afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "lang_build.h"

namespace {

// Irish phone codes used below.
constexpr uint8_t A0 = 1, A1 = 2, AW1 = 11, AX0 = 13, AXR2 = 18, AY0 = 19, B = 22, EH0 = 26, EN0 = 29, ER0 = 30,
                  EY1 = 37, IH2 = 44, II0 = 45, L = 50, N = 52, OO0 = 57, OW0 = 60, OY2 = 65, P = 66, T = 70, UU0 = 75;

// Builds a record from raw bytes. In the key tests, byte 2 is the phone, bytes 1 and 3 its left
// and right neighbours, byte 5 the mark, and the low six bits of byte 6 the last class key byte.
UnitRecord Rec(std::array<uint8_t, 7> b) {
  UnitRecord r;
  std::memcpy(r.bytes, b.data(), 7);
  return r;
}

std::vector<uint8_t> ClassKeyOf(const UnitRecord& r) {
  UnitClassKey k;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
  // used in a function that returns one.
  EXPECT_EQ(UnitClassKey_Make(r, &k), 1);
  return {k.bytes, k.bytes + 5};
}

// Takes the class key bytes as given instead of deriving them from a record, so a test can pick
// any neighbour class and mark directly.
std::vector<uint8_t> ContextKeyOf(std::array<uint8_t, 5> k, int type) {
  UnitClassKey key;
  std::memcpy(key.bytes, k.data(), 5);
  UnitContextKey out;
  EXPECT_EQ(UnitContextKey_Make(key, &out, type), 1);
  return {out.bytes, out.bytes + kUnitContextKeyBytes};
}

TEST(UnitKeys, PropertyTablesFollowThePhoneRows) {
  struct Row {
    uint8_t code, stressless, leftNeighbour, rightNeighbour, leftContext, rightContext, manner, duration, stress;
  };
  // The left and right columns differ where a phone looks different from each side: AW1 counts as
  // UU0 when it is the left neighbour and as A0 when it is the right one. The bare 42 in the IH2
  // row is that phone's stressless code, 44 - 2.
  const Row rows[] = {
      {A1, 1, A0, A0, A0, A0, 1, 0, 1},         {AW1, 4, UU0, A0, UU0, A0, 1, 1, 1},
      {AXR2, 6, ER0, AX0, ER0, AX0, 1, 0, 2},   {AY0, 7, II0, A0, II0, A0, 1, 1, 0},
      {EN0, 13, N, EN0, N, AX0, 1, 0, 0},       {ER0, 14, ER0, ER0, ER0, AX0, 1, 0, 0},
      {EY1, 16, II0, EH0, II0, EH0, 1, 1, 1},   {IH2, 20, II0, 42, II0, II0, 1, 0, 2},
      {L, 24, L, L, N, L, 2, 6, 0},             {OW0, 30, UU0, OO0, UU0, OO0, 1, 1, 0},
      {OY2, 31, II0, OO0, II0, OO0, 1, 1, 2},   {P, 32, P, P, B, P, 3, 2, 0},
      {78 /* V */, 40, 78, 78, 78, 78, 2, 5, 0}, {82 /* ZH */, 44, 82, 82, 82, 82, 3, 5, 0},
  };
  for (const Row& r : rows) {
    // Names the phone in a failure message, since the expectations below would otherwise not show
    // which row failed.
    SCOPED_TRACE(PhoneTable[r.code]);
    EXPECT_EQ(PhoneIdentity[r.code], r.stressless);
    EXPECT_EQ(ClassKeyLeftClass[r.code], r.leftNeighbour);
    EXPECT_EQ(ClassKeyRightClass[r.code], r.rightNeighbour);
    EXPECT_EQ(ContextKeyLeftClass[r.code], r.leftContext);
    EXPECT_EQ(ContextKeyRightClass[r.code], r.rightContext);
    EXPECT_EQ(PhoneBroadClass[r.code], r.manner);
    EXPECT_EQ(PhoneDurationClass[r.code], r.duration);
    EXPECT_EQ(PhoneStressLevel[r.code], r.stress);
  }
  // Codes of no phone: 0 everywhere, duration class 255.
  for (int c : {0, 83, 100, 101, 108, 111, 200, 255}) {
    SCOPED_TRACE(c);
    for (const uint8_t* t : {PhoneIdentity, ClassKeyLeftClass, ClassKeyRightClass, ContextKeyLeftClass,
                             ContextKeyRightClass, PhoneBroadClass, PhoneFeatureFlag, PhoneStressLevel, PhoneVowelFlag}) {
      EXPECT_EQ(t[c], 0);
    }
    // 0 is a real duration class, as the A1 row shows, so a code without a phone needs a value of
    // its own here.
    EXPECT_EQ(PhoneDurationClass[c], 255);
  }
  // Whole-table relations: stress variants share all but the stress level,
  // the sonority flag follows the manner, the vowel flag matches the inventory's.
  for (int c = 0; c < kPhoneCodeTableSize; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(PhoneFeatureFlag[c], (PhoneBroadClass[c] == 1 || PhoneBroadClass[c] == 2) ? 1 : 0);
    EXPECT_EQ(PhoneVowelFlag[c], PhoneVowelFlags[c]);
    if (c >= 1 && c < kPhoneCount && PhoneStressLevel[c] > 0) {
      // Stress variants have consecutive codes, so subtracting the stress level gives the
      // stressless one: AXR2 is 18 with stress 2, which leads to 16. A new phone code that breaks
      // this numbering fails here.
      int base = c - PhoneStressLevel[c];
      EXPECT_EQ(PhoneIdentity[c], PhoneIdentity[base]);
      EXPECT_EQ(ClassKeyLeftClass[c], ClassKeyLeftClass[base]);
      EXPECT_EQ(ContextKeyRightClass[c], ContextKeyRightClass[base]);
      EXPECT_EQ(PhoneDurationClass[c], PhoneDurationClass[base]);
    }
  }
}

TEST(UnitKeys, ClassKeyBytes) {
  struct Case {
    std::array<uint8_t, 7> record;
    std::vector<uint8_t> key;
  };
  // Expected bytes are left class, phone, right class, mark, and byte 6 of the record masked to
  // six bits. In the first row AW1 before B gives UU0 and EY1 after it gives EH0. For the last
  // byte, 0x81 becomes 1, 0x7F becomes 63 and 0xC0 becomes 0. Neighbour codes 101 and 102 have
  // class 0.
  const Case cases[] = {
      // Neighbour classes of the phones around the phone; bytes 0 and 4 do not count.
      {{9, AW1, B, EY1, 77, 0x0A, 0}, {UU0, B, EH0, 0x0A, 0}},
      {{0, AW1, B, EY1, 0, 0x0A, 0}, {UU0, B, EH0, 0x0A, 0}},
      // The phone keeps its stress; the continuation bit and bit 6 drop out.
      {{101, 101, A1, 102, 102, 0xD3, 0x81}, {0, A1, 0, 0xD3, 1}},
      {{101, P, A0, L, 102, 0x09, 0x7F}, {P, A0, L, 0x09, 63}},
      {{101, OW0, T, AXR2, 102, 0x00, 0xC0}, {UU0, T, AX0, 0x00, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassKeyOf(Rec(c.record)), c.key);
}

TEST(UnitKeys, ContextKeyBytes) {
  struct Case {
    std::array<uint8_t, 5> classKey;
    int type;
    std::vector<uint8_t> key;
  };
  // Type 1 describes the left side and type 2 the right, with byte 0 holding type - 1. In these
  // rows byte 7 is ten times the near side's strength plus the far side's edge flag: 0xD3 gives 2
  // * 10 + 1 = 21 for type 1 and 3 * 10 + 1 = 31 for type 2. Byte 4 is the near flag, byte 9 the
  // far strength, and byte 10 the manner of the far neighbour.
  const Case cases[] = {
      // Mark 0xD3: EL and ER set, L = 2, R = 3.
      {{P, L, ER0, 0xD3, 5}, 1, {0, 5, 24, 3, 1, L, B, 21, P, 3, 1}},
      {{P, L, ER0, 0xD3, 5}, 2, {1, 5, 24, 1, 1, L, AX0, 31, ER0, 2, 3}},
      // Mark 0x09: no edge flags, L = 1, R = 1.
      {{N, A1, T, 0x09, 0}, 1, {0, 0, 1, 2, 0, A1, N, 10, N, 1, 3}},
      {{N, A1, T, 0x09, 0}, 2, {1, 0, 1, 3, 0, A1, T, 10, T, 1, 2}},
      // An edge flag with strength 1 does not count; strength 2 does.
      {{A0, T, A0, 0xC9, 0}, 1, {0, 0, 36, 1, 0, T, A0, 10, A0, 1, 1}},
      {{A0, T, A0, 0xCA, 0}, 1, {0, 0, 36, 1, 0, T, A0, 11, A0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ContextKeyOf(c.classKey, c.type), c.key);
  }
  // Types other than 1 and 2 write nothing.
  UnitClassKey k = {{P, L, ER0, 0xD3, 5}};
  for (int type : {0, 3, -1}) {
    UnitContextKey out;
    // A filler that a successful call would overwrite, so the loop below can tell an untouched key
    // from one that was cleared or partly written.
    std::memset(out.bytes, 0xEE, sizeof out.bytes);
    EXPECT_EQ(UnitContextKey_Make(k, &out, type), 0);
    for (uint8_t b : out.bytes) EXPECT_EQ(b, 0xEE);
  }
}

TEST(UnitKeys, LacksFeatureAndCompareBytes) {
  // The answer is the inverse of the sonority flag of byte 2: vowels (manner 1) and N and L
  // (manner 2) give 0, while the stops and codes without a phone give 1.
  for (auto [phone, lacks] : std::vector<std::pair<uint8_t, int>>{{A0, 0}, {N, 0}, {L, 0}, {T, 1}, {P, 1}, {101, 1}, {0, 1}}) {
    // The cast makes a failure print the code as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(TargetPhone_LacksFeature(Rec({0, 0, phone, 0, 0, 0, 0})), lacks) << int(phone);
  }
  struct Case {
    std::vector<uint8_t> a, b;
    int n, expected;
  };
  // Results are exactly -1, 0 or 1, and the first differing byte decides: 9 against 2 wins
  // although 0 against 255 follows. The 0x80 and 0x7F rows fail if bytes are compared as signed. A
  // length of zero or less compares nothing and gives 0.
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 3, 0},   {{1, 2, 3}, {1, 2, 4}, 3, -1}, {{1, 9, 0}, {1, 2, 255}, 3, 1},
      {{1, 2, 3}, {1, 2, 4}, 2, 0},   {{0x80}, {0x7F}, 1, 1},        {{0x7F}, {0x80}, 1, -1},
      {{5}, {6}, 0, 0},               {{5}, {6}, -3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(UnitKey_CompareBytes(c.a.data(), c.b.data(), c.n), c.expected);
}

// A class table over sorted keys.
struct Classes {
  std::vector<UnitClassKey> keys;
  // Points into the storage of the keys vector above. A copied object would keep pointing at the
  // source's keys, so build it in place and leave the vector's size alone.
  UnitClassTable table{};
  explicit Classes(std::vector<std::array<uint8_t, 5>> raw) {
    // Arrays compare byte by byte from the first, unsigned, which is the order the bisection
    // relies on. Sorting must come before unique, which drops only adjacent duplicates.
    std::sort(raw.begin(), raw.end());
    raw.erase(std::unique(raw.begin(), raw.end()), raw.end());
    for (auto& r : raw) {
      UnitClassKey k;
      std::memcpy(k.bytes, r.data(), 5);
      keys.push_back(k);
    }
    table.count = static_cast<int32_t>(keys.size());
    // Taken after the last push_back, because growing the vector can move its storage.
    table.keys = keys.data();
  }
};

TEST(UnitKeys, ClassKeyFindBisects) {
  Classes c({{1, 1, 1, 0, 0}, {1, 1, 2, 0, 0}, {1, 2, 0, 0, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 9},
             {3, 0, 7, 0, 0}, {200, 0, 0, 0, 0}});
  for (int32_t i = 0; i < c.table.count; ++i) EXPECT_EQ(UnitClassKey_Find(c.table, c.keys[i]), i);
  // The absent keys fall before the first entry, between entries, next to keys that differ only in
  // the last byte, and after the last entry, so both ends of the bisection are exercised.
  for (std::array<uint8_t, 5> missing : std::vector<std::array<uint8_t, 5>>{
           {0, 0, 0, 0, 0}, {1, 1, 1, 0, 1}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 5}, {255, 255, 255, 255, 255}}) {
    UnitClassKey k;
    std::memcpy(k.bytes, missing.data(), 5);
    EXPECT_EQ(UnitClassKey_Find(c.table, k), -1);
  }
  // Tables of one and two keys, and an empty one.
  for (size_t size : {1u, 2u}) {
    Classes small({{4, 0, 0, 0, 0}, {6, 0, 0, 0, 0}});
    // Lowering the count hides the second key without removing it. With one key, 5 lies past the
    // end; with two, it lies between 4 and 6.
    small.table.count = static_cast<int32_t>(size);
    for (int32_t i = 0; i < small.table.count; ++i) EXPECT_EQ(UnitClassKey_Find(small.table, small.keys[i]), i);
    UnitClassKey k = {{5, 0, 0, 0, 0}};
    EXPECT_EQ(UnitClassKey_Find(small.table, k), -1);
  }
  UnitClassTable empty{};
  UnitClassKey k = {{1, 1, 1, 0, 0}};
  EXPECT_EQ(UnitClassKey_Find(empty, k), -1);
}

TEST(UnitKeys, ClassKeyEqualRange) {
  Classes c({{1, 1, 1, 0, 0}, {1, 1, 2, 0, 0}, {1, 2, 0, 0, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 9},
             {3, 0, 7, 0, 0}, {200, 0, 0, 0, 0}});
  struct Case {
    std::array<uint8_t, 5> key;
    int32_t n, count, first;
  };
  // Only the first n bytes are compared. {3, 0, 0, 0, 8} matches nothing on 5 bytes, but on 4
  // bytes it matches entries 3 and 4, so the count is 2 and the first is 3. With n = 0 all seven
  // entries match.
  const Case cases[] = {
      {{3, 0, 0, 0, 9}, 5, 1, 4}, {{3, 0, 0, 0, 8}, 5, 0, -1}, {{3, 0, 0, 0, 8}, 4, 2, 3},
      {{3, 9, 9, 9, 9}, 1, 3, 3}, {{1, 1, 9, 9, 9}, 2, 2, 0},  {{1, 0, 0, 0, 0}, 1, 3, 0},
      {{200, 1, 1, 1, 1}, 1, 1, 6}, {{9, 9, 9, 9, 9}, 0, 7, 0}, {{2, 0, 0, 0, 0}, 1, 0, -1},
  };
  for (const Case& cs : cases) {
    UnitClassKey k;
    std::memcpy(k.bytes, cs.key.data(), 5);
    int32_t first = -1;
    EXPECT_EQ(UnitClassKey_EqualRange(c.table, k, cs.n, &first), cs.count);
    // The start position is checked only for a non-empty range; the -1 in the rows with count 0 is
    // a placeholder.
    if (cs.count > 0) {
      EXPECT_EQ(first, cs.first);
    }
  }
  UnitClassTable empty{};
  UnitClassKey k = {{1, 1, 1, 0, 0}};
  int32_t first = -1;
  EXPECT_EQ(UnitClassKey_EqualRange(empty, k, 5, &first), 0);
}

// Context-key index over classes drawn from a few phones, so that many
// classes share a context key or a prefix of it; each look-up is checked
// against a linear scan of the sorted list.
class ContextIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = std::make_unique<UnitDatabase>();
    const uint8_t phones[] = {A0, A1, B, N, T, P, ER0, 101};
    const uint8_t marks[] = {0x09, 0xD3, 0x12, 0x5A};
    uint32_t seed = 12345;
    std::vector<std::array<uint8_t, 5>> raw;
    for (int i = 0; i < 120; ++i) {
      // A fixed seed and unsigned wrap-around give the same classes on each run. The shift drops
      // the low bits, which repeat after a few steps in such a generator and would otherwise
      // decide the small remainders below. Braced initialisers are evaluated left to right, so the
      // draws keep their order.
      auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
      raw.push_back({phones[next() % 8], phones[next() % 4], phones[next() % 8], marks[next() % 4],
                     static_cast<uint8_t>(next() % 2)});
    }
    // Duplicates are removed here, so there can be fewer than 120 classes. This must precede the
    // sorting below, because KeyOf reads the keys from classes_.
    classes_ = std::make_unique<Classes>(raw);
    db_->classes = classes_->table;
    for (int side = 0; side < 2; ++side) {
      auto& list = lists_[side];
      for (int32_t i = 0; i < classes_->table.count; ++i) list.push_back(i);
      // Equal context keys keep ascending class numbers, so the order of each list is fully
      // determined.
      std::stable_sort(list.begin(), list.end(), [&](int32_t a, int32_t b) {
        return KeyOf(a, side + 1) < KeyOf(b, side + 1);
      });
      db_->contextIndex.sides[side].count = static_cast<int32_t>(list.size());
      // The index borrows the list's storage, which is why it is stored only once the list is
      // complete and sorted.
      db_->contextIndex.sides[side].classes = list.data();
    }
  }

  std::vector<uint8_t> KeyOf(int32_t cls, int type) const {
    UnitContextKey k;
    UnitContextKey_Make(classes_->keys[cls], &k, type);
    return {k.bytes, k.bytes + kUnitContextKeyBytes};
  }

  // First position and count of the entries that match `key` on n bytes.
  std::pair<int32_t, int32_t> Scan(const UnitContextKey& key, int32_t n) const {
    // Byte 0 of the key selects the list, and adding 1 turns it back into the type. It must
    // therefore be 0 or 1 here.
    const auto& list = lists_[key.bytes[0]];
    int32_t first = -1, count = 0;
    for (int32_t p = 0; p < static_cast<int32_t>(list.size()); ++p) {
      // With n = 0 memcmp reports equality, so the whole list matches from position 0.
      if (std::memcmp(KeyOf(list[p], key.bytes[0] + 1).data(), key.bytes, static_cast<size_t>(n)) == 0) {
        if (first < 0) first = p;
        ++count;
      }
    }
    return {first, count};
  }

  std::unique_ptr<UnitDatabase> db_;
  std::unique_ptr<Classes> classes_;
  std::vector<int32_t> lists_[2];
};

TEST_F(ContextIndexTest, RangesMatchALinearScan) {
  // Guards the fixture itself: if too few distinct classes were left, the comparisons below would
  // prove little.
  ASSERT_GT(classes_->table.count, 50);
  int32_t widest = 0;
  for (int type : {1, 2}) {
    for (int32_t cls = 0; cls < classes_->table.count; ++cls) {
      UnitContextKey key;
      UnitContextKey_Make(classes_->keys[cls], &key, type);
      for (int32_t n = 0; n <= kUnitContextKeyBytes; ++n) {
        // The third field is the match length passed in; the first two are filled by the search.
        ContextKeyRange range{nullptr, 0, static_cast<uint8_t>(n)};
        ASSERT_EQ(ContextKeyIndex_Find(&range, key, *db_), 1);
        auto [first, count] = Scan(key, n);
        ASSERT_EQ(range.count, count) << "type " << type << " class " << cls << " n " << n;
        // The range must point into the index's own list, not at a copy, so the address is
        // compared as well as the contents' position.
        ASSERT_EQ(range.first, lists_[type - 1].data() + first);
        // Only full-length matches count, since short prefixes are shared anyway. Whole keys
        // coincide because the far neighbour enters only by manner: {N, A1, T, 0x09, 0} and {N,
        // A1, P, 0x09, 0} have the same type 1 key.
        if (n == kUnitContextKeyBytes) widest = std::max(widest, count);
      }
    }
  }
  EXPECT_GT(widest, 1);  // some classes share a whole context key
}

TEST_F(ContextIndexTest, EdgesOfTheSearch) {
  // A match length of 0 gives the whole side.
  UnitContextKey key;
  UnitContextKey_Make(classes_->keys[0], &key, 2);
  ContextKeyRange all{nullptr, 0, 0};
  EXPECT_EQ(ContextKeyIndex_Find(&all, key, *db_), 1);
  EXPECT_EQ(all.first, lists_[1].data());
  EXPECT_EQ(all.count, classes_->table.count);

  // Keys before the first entry, after the last, and with an unknown side.
  for (uint8_t fill : {uint8_t{0}, uint8_t{0xFF}}) {
    UnitContextKey k;
    std::memset(k.bytes, fill, sizeof k.bytes);
    // Restores a valid side, so the search fails because of the remaining bytes and not because of
    // the side.
    k.bytes[0] = 0;
    // The count starts at 7 to show that a failed search resets it to 0.
    ContextKeyRange r{nullptr, 7, static_cast<uint8_t>(kUnitContextKeyBytes)};
    EXPECT_EQ(ContextKeyIndex_Find(&r, k, *db_), 0);
    EXPECT_EQ(r.count, 0);
  }
  key.bytes[0] = 2;
  ContextKeyRange r{nullptr, 7, 3};
  EXPECT_EQ(ContextKeyIndex_Find(&r, key, *db_), 0);
  EXPECT_EQ(r.count, 0);

  // A match length beyond the key is the whole key.
  UnitContextKey_Make(classes_->keys[3], &key, 1);
  ContextKeyRange longer{nullptr, 0, 200};
  ContextKeyRange exact{nullptr, 0, static_cast<uint8_t>(kUnitContextKeyBytes)};
  ASSERT_EQ(ContextKeyIndex_Find(&longer, key, *db_), 1);
  ASSERT_EQ(ContextKeyIndex_Find(&exact, key, *db_), 1);
  EXPECT_EQ(longer.first, exact.first);
  EXPECT_EQ(longer.count, exact.count);
}

// The longest shared prefix found by one bisection is the longest match
// length whose look-up finds a range, for keys in the list and keys that
// differ from every entry at some byte.
TEST_F(ContextIndexTest, LongestMatchIsTheLongestLengthWithARange) {
  std::vector<UnitContextKey> listKeys[2];
  for (int side = 0; side < 2; ++side) {
    // Walks the sorted list, not the class numbers, so that entry p here is the context key of
    // list position p, as the search requires.
    for (int32_t cls : lists_[side]) {
      UnitContextKey k;
      UnitContextKey_Make(classes_->keys[cls], &k, side + 1);
      listKeys[side].push_back(k);
    }
  }
  int32_t shortened = 0;
  for (int type : {1, 2}) {
    for (int32_t cls = 0; cls < classes_->table.count; cls += 3) {
      for (int32_t at = 0; at <= kUnitContextKeyBytes; ++at) {
        for (uint8_t fill : {uint8_t{0}, uint8_t{0x7F}, uint8_t{0xFF}}) {
          UnitContextKey key;
          UnitContextKey_Make(classes_->keys[cls], &key, type);
          // Positions 0 and kUnitContextKeyBytes leave the key unchanged, which covers full
          // matches. Elsewhere the original key is still in the list, so at least the first `at`
          // bytes must match.
          if (at > 0 && at < kUnitContextKeyBytes) key.bytes[at] = fill;  // byte 0 keeps the side
          int32_t expected = 0;
          // Tries lengths from longest to shortest and stops at the first that the scan finds.
          // Byte 0 is a valid side shared by its whole list, so the result is at least 1.
          for (int32_t n = kUnitContextKeyBytes; n > 0 && expected == 0; --n) {
            if (Scan(key, n).second > 0) expected = n;
          }
          ASSERT_EQ(ContextKeyIndex_LongestMatch(key, *db_, listKeys[type - 1].data()), expected)
              << "type " << type << " class " << cls << " byte " << at;
          if (expected < kUnitContextKeyBytes) ++shortened;
        }
      }
    }
  }
  // Makes sure that some altered keys really missed a full match; otherwise only the trivial case
  // would have been tested.
  EXPECT_GT(shortened, 0);
  UnitContextKey key;
  UnitContextKey_Make(classes_->keys[0], &key, 1);
  // -1 marks a search that could not run, without list keys or with an unknown side, and is
  // distinct from any match length.
  EXPECT_EQ(ContextKeyIndex_LongestMatch(key, *db_, nullptr), -1);
  key.bytes[0] = 2;
  EXPECT_EQ(ContextKeyIndex_LongestMatch(key, *db_, listKeys[0].data()), -1);
}

TEST_F(ContextIndexTest, LookupFromARecord) {
  // A class whose context phones are their own neighbour classes, so that a
  // record with those phones has exactly that class key.
  int32_t cls = -1;
  for (int32_t i = 0; i < classes_->table.count && cls < 0; ++i) {
    const uint8_t* k = classes_->keys[i].bytes;
    // Making a class key replaces each neighbour by its class, so only phones that map to
    // themselves survive: P stays P, but A1 would turn into A0 and lead to another class.
    if (k[0] != 0 && ClassKeyLeftClass[k[0]] == k[0] && ClassKeyRightClass[k[2]] == k[2]) cls = i;
  }
  ASSERT_GE(cls, 0);
  const uint8_t* k = classes_->keys[cls].bytes;
  // The mark is copied unchanged and the last byte is 0 or 1, which the six-bit mask keeps, so the
  // record leads back to this class key.
  UnitRecord r = Rec({0, k[0], k[1], k[2], 0, k[3], k[4]});
  for (int type : {1, 2}) {
    ContextKeyRange range{nullptr, 0, static_cast<uint8_t>(kUnitContextKeyBytes)};
    ASSERT_EQ(UnitContextKey_Lookup(&range, r, type, *db_), 1);
    // Several classes can share the context key, so the class is looked for anywhere in the range
    // rather than expected at its start.
    EXPECT_TRUE(std::find(range.first, range.first + range.count, cls) != range.first + range.count);
  }
  ContextKeyRange none{nullptr, 0, 11};
  EXPECT_EQ(UnitContextKey_Lookup(&none, r, 3, *db_), 0);
  EXPECT_EQ(none.count, 0);
}

}  // namespace
