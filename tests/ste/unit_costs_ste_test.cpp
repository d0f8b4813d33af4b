// Scottish context-cost grades and boundary-strength variants, on speakers
// and class tables held in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "backend/unit_search.h"
#include "backend/unit_targets.h"
#include "lang_build.h"

namespace {

// The search starts at 1, which leaves 0 to mean no match; the failure is recorded, but the test
// runs on with 0.
uint8_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}
// Bytes run from the outer left code through left neighbour, phone and right neighbour to the
// outer right code, then the mark; the seventh stays 0.
UnitRecord Record(uint8_t b0, uint8_t left, uint8_t phone, uint8_t right, uint8_t b4, uint8_t mark) {
  return UnitRecord{{b0, left, phone, right, b4, mark, 0}};
}
// Packs both edges and strengths into one byte: Mark(true, 3, false, 3) is 0x80 | 24 | 3 = 0x9B.
// Strengths must stay within 0 to 7, since a left of 8 would set the right-edge bit.
uint8_t Mark(bool leftEdge, int left, bool rightEdge, int right) {
  return static_cast<uint8_t>((leftEdge ? 0x80 : 0) | (rightEdge ? 0x40 : 0) | left << 3 | right);
}

constexpr uint8_t kSilence = 90;

// One target phone in a one-word sentence.
struct OneTarget {
  // The phrase, the word and the channel keep plain pointers into this sentence; as it lives on
  // the heap, they stay valid even if the OneTarget is moved.
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();

  explicit OneTarget(const UnitRecord& r, int8_t half = kUnitHalfWhole) {
    SentenceRecord& s = *sentence;
    s.wordCount = 1;
    s.phraseCount = 1;
    s.syllableTotal = 1;
    s.phrases[0] = PhraseRecord{0, 1, 1, &s.words[0], &s.syllables[0]};
    SentenceWord& w = s.words[0];
    w.phoneCount = 1;
    w.syllableCount = 1;
    w.syllables = &s.syllables[0];
    w.targets[0] = r;
    w.phones[0] = r.bytes[kUnitPhoneByte];
    w.stressMarks[0] = kStressNone;
    w.durations[0] = 1000;
    s.syllables[0].phones = w.phones;
    s.syllables[0].phoneCount = 1;
    channel->sentence = sentence.get();
    channel->targets[0] = UnitTarget{0, 0, 0, 0, half, static_cast<uint8_t>(TargetPhone_LacksFeature(r))};
    channel->targetCount = 1;
  }
};

// The columns the context cost reads: one unit, duration and F0 codes equal
// to the target values, so only the grades count.
struct OneUnit {
  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  UnitRecord record;
  // db points at these members, so an object must stay where it was built: a copy's db would still
  // read the first one's columns, and both destructors would free one classDistance.
  uint8_t duration = 10, pitch[3][1] = {{10}, {10}, {10}}, nameIndex = 0, nameCode = 0;
  std::vector<int32_t> cepValues;
  std::vector<int32_t*> cepRows;

  explicit OneUnit(const UnitRecord& r) : record(r) {
    db.unitTotal = 1;
    db.unitRecords = &record;
    db.durationCodes = &duration;
    db.nameIndex = &nameIndex;
    db.nameClassCodes = &nameCode;
    db.nameCount = 1;
    for (int b = 0; b < 3; ++b) db.pitchValues[b] = pitch[b];
    // Lower triangle, row i with i + 1 values: 0, then 1000 0, then 2000 1000 0, then 3000 2000
    // 1000 0.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j <= i; ++j) cepValues.push_back(1000 * (i - j));
    // Row i starts after the i * (i + 1) / 2 values before it, at 0, 1, 3 and 6. The addresses are
    // taken only once cepValues is complete, as a push_back could move its storage.
    for (int i = 0; i < 4; ++i) cepRows.push_back(cepValues.data() + i * (i + 1) / 2);
    db.cepstralDistance.count = 4;
    db.cepstralDistance.rows = cepRows.data();
    db.cepstralDistance.values = cepValues.data();
    EXPECT_EQ(Make_Dist_Table(&db), 1);
    speaker.db = &db;
  }
  // Only classDistance is released here; the cepstral rows and values belong to the vectors.
  ~OneUnit() { TriangleTable_Free(&db.classDistance); }
};

// Weighs the context by 32768 and divides that out again, so a cost of 327680 reads as grade 10. A
// remainder would mean that something other than whole grades got into the cost. The largest grade
// expected below, 1010, comes to 33095680, well inside int32_t.
int32_t Grade(const UnitRecord& target, const UnitRecord& unit, int8_t half = kUnitHalfWhole) {
  OneTarget t(target, half);
  OneUnit u(unit);
  const UnitTargetValues values{10, 10, 10};
  const int32_t cost = UnitSelect_ContextCost(0, t.channel.get(), 0, values, 32768, &u.speaker);
  EXPECT_EQ(cost % 32768, 0);
  return cost / 32768;
}

TEST(UnitContextCostSte, GradesOfThePhoneAndItsNeighbours) {
  const uint8_t A0 = Code("A0"), A1 = Code("A1"), AA1 = Code("AA1"), B = Code("B"), D = Code("D"), G = Code("G"),
                K = Code("K"), M = Code("M"), N = Code("N"), T = Code("T");
  // Strength 1 on both sides without an edge keeps the strong-boundary rule out, so rows with this
  // mark show the neighbour and phone grades alone.
  const uint8_t m = Mark(false, 1, false, 1);
  const UnitRecord target = Record(kSilence, K, A1, D, kSilence, m);
  struct Case {
    const char* what;
    UnitRecord target, unit;
    int32_t grade;
    int8_t half;
  };
  // Grades add up. T for K on the left costs 10 with the phone unchanged; AA1 for A1 on top makes
  // 1010, so the other phone accounts for 1000. Another class on the left is 500, which drops to 1
  // when the unit has a left edge of strength 3, stays 500 at strength 2, and is 0 for a right
  // half.
  const Case cases[] = {
      {"the same context", target, target, 0, kUnitHalfWhole},
      // Left T for K: another identity, the same broad class.
      {"same broad class on the left, same phone", target, Record(kSilence, T, A1, D, kSilence, m), 10, 0},
      // Same identity (15), and the stress of A0 for A1 (100).
      {"... same identity", target, Record(kSilence, T, A0, D, kSilence, m), 115, 0},
      {"... another phone", target, Record(kSilence, T, AA1, D, kSilence, m), 1010, 0},
      {"another class on the left", target, Record(kSilence, M, A1, D, kSilence, m), 500, 0},
      {"a right half ignores the left", target, Record(kSilence, M, A1, D, kSilence, m), 0, kUnitHalfRight},
      // A strong boundary of the unit's own stands for any neighbour.
      {"strong boundary before the unit",
       Record(kSilence, K, A1, D, kSilence, Mark(false, 3, false, 3)),
       Record(kSilence, M, A1, D, kSilence, Mark(true, 3, false, 3)), 1, 0},
      {"a weak boundary does not",
       Record(kSilence, K, A1, D, kSilence, Mark(false, 2, false, 1)),
       Record(kSilence, M, A1, D, kSilence, Mark(true, 2, false, 1)), 500, 0},
      {"strong boundary after the unit",
       Record(kSilence, K, A1, D, kSilence, Mark(false, 3, false, 3)),
       Record(kSilence, K, A1, N, kSilence, Mark(false, 3, true, 3)), 1, 0},
      // Right neighbours.
      {"same broad class on the right", target, Record(kSilence, K, A1, B, kSilence, m), 10, 0},
      {"same broad class on the right (G)", target, Record(kSilence, K, A1, G, kSilence, m), 10, 0},
      {"another class on the right", target, Record(kSilence, K, A1, N, kSilence, m), 500, 0},
      {"a left half ignores the right", target, Record(kSilence, K, A1, N, kSilence, m), 0, kUnitHalfLeft},
      {"same identity on the right", Record(kSilence, K, A1, A0, kSilence, m), Record(kSilence, K, A1, A1, kSilence, m),
       5, 0},
      // Before silence any other right phone pays 100, even a boundary unit.
      {"silence wanted, another boundary unit", Record(kSilence, K, A1, kSilence, kSilence, m),
       Record(kSilence, K, A1, 93, 93, m), 100, 0},
      {"silence wanted, a consonant", Record(kSilence, K, A1, kSilence, kSilence, m),
       Record(kSilence, K, A1, T, T, m), 100, 0},
      {"intonation boundary wanted, another boundary unit", Record(kSilence, K, A1, 91, 91, m),
       Record(kSilence, K, A1, 93, 93, m), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Grade(c.target, c.unit, c.half), c.grade);
  }
}

// The same swap of A0 for A1 costs only 5 as a right neighbour in the test above; to the left of R
// or L it also counts stress and vowel and reaches 205.
TEST(UnitContextCostSte, LiquidAfterAVowelWeighsThatVowelsStress) {
  const uint8_t A0 = Code("A0"), A1 = Code("A1"), D = Code("D"), L = Code("L"), R = Code("R"), T = Code("T");
  const uint8_t m = Mark(false, 1, false, 1);
  for (uint8_t liquid : {R, L}) {
    SCOPED_TRACE(PhoneTable[liquid]);
    const UnitRecord target = Record(kSilence, A1, liquid, D, kSilence, m);
    EXPECT_EQ(Grade(target, target), 0);
    // Left A0 for A1: same identity (5), stress 1 for 0 (100), another vowel (100).
    EXPECT_EQ(Grade(target, Record(kSilence, A0, liquid, D, kSilence, m)), 205);
    // After a consonant the rule does not apply.
    const UnitRecord afterT = Record(kSilence, T, liquid, D, kSilence, m);
    EXPECT_EQ(Grade(afterT, Record(kSilence, Code("K"), liquid, D, kSilence, m)), 10);
  }
}

// ---- Variants ------------------------------------------------------------------------------------

UnitClassKey KeyOf(const UnitRecord& r) {
  UnitClassKey k;
  UnitClassKey_Make(r, &k);
  return k;
}

// Classes of the given keys, in key order, with their context lists.
struct MemoryClasses {
  std::unique_ptr<UnitDatabase> db = std::make_unique<UnitDatabase>();
  std::vector<UnitClassSize> sizes;
  std::vector<UnitClassKey> keys;
  std::vector<int32_t> sides[2];
  UnitSelectSpeaker speaker{};

  // Sorts the keys bytewise and drops repeats, so a class's number is its place in that list.
  // Sorting comes first because std::unique removes only adjacent equals. Repeats do occur: the
  // strength test passes a record's key together with that of its own-strength variant, which is
  // the same key.
  explicit MemoryClasses(std::vector<UnitClassKey> in) {
    std::sort(in.begin(), in.end(), [](const UnitClassKey& a, const UnitClassKey& b) {
      return UnitKey_CompareBytes(a.bytes, b.bytes, kUnitClassKeyBytes) < 0;
    });
    in.erase(std::unique(in.begin(), in.end(),
                         [](const UnitClassKey& a, const UnitClassKey& b) {
                           return UnitKey_CompareBytes(a.bytes, b.bytes, kUnitClassKeyBytes) == 0;
                         }),
             in.end());
    keys = in;
    sizes.assign(keys.size(), 1);
    db->classes.count = static_cast<int32_t>(keys.size());
    db->classes.sizes = sizes.data();
    db->classes.keys = keys.data();
    for (int32_t side = 0; side < 2; ++side) {
      std::vector<std::pair<UnitContextKey, int32_t>> order;
      for (int32_t c = 0; c < db->classes.count; ++c) {
        UnitContextKey k;
        UnitContextKey_Make(keys[static_cast<size_t>(c)], &k, side + 1);
        order.push_back({k, c});
      }
      std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const int c = UnitKey_CompareBytes(a.first.bytes, b.first.bytes, kUnitContextKeyBytes);
        // If two classes share a context key, the class number decides, which fixes the order
        // although std::sort is not stable.
        return c != 0 ? c < 0 : a.second < b.second;
      });
      for (const auto& entry : order) sides[side].push_back(entry.second);
      db->contextIndex.sides[side] = ContextKeyList{db->classes.count, sides[side].data()};
    }
    // Comes last, once the classes and both context lists are in place; the destructor frees the
    // speaker's data before db goes.
    UnitSelect_PrepareSpeaker(&speaker, db.get());
  }
  int32_t Find(const UnitRecord& r) const { return UnitClassKey_Find(db->classes, KeyOf(r)); }
  ~MemoryClasses() { UnitSelect_FreeSpeaker(&speaker); }
};

// The record variant (f, g) of r stands for: the build's boundary units at
// a strong edge that is not the record's own strength.
UnitRecord VariantOf(const UnitRecord& r, int f, int g, bool leftOwn, bool rightOwn) {
  // Indexed by strength; the first three entries are never read, because only strengths above 2 at
  // an edge bring in a unit.
  static constexpr uint8_t kUnits[8] = {0, 0, 0, 97, 91, 90, 94, 96};
  UnitRecord v = r;
  const uint8_t mark = r.bytes[kUnitMarkByte];
  const bool el = (mark & kMarkLeftEdge) != 0, er = (mark & kMarkRightEdge) != 0;
  if (!leftOwn && el && f > 2) v.bytes[0] = v.bytes[1] = kUnits[f];
  if (!rightOwn && er && g > 2) v.bytes[3] = v.bytes[4] = kUnits[g];
  // Rebuilds the mark from the new strengths, keeping an edge bit only if its strength is above 0.
  // For a right edge of strength 3 tried as 5, with 0 on the left, bytes 3 and 4 become 90 and the
  // mark 5 + 64 = 69.
  v.bytes[kUnitMarkByte] = static_cast<uint8_t>(8 * f + g + (er && g > 0 ? 64 : 0) + (el && f > 0 ? 128 : 0));
  return v;
}

std::vector<int32_t> ClassList(const UnitSelectChannel& c) {
  return std::vector<int32_t>(c.classList, c.classList + c.classCount);
}

TEST(UnitVariantsSte, StrengthListsAndBoundaryUnits) {
  struct Case {
    const char* what;
    bool leftEdge;
    int left;
    bool rightEdge;
    int right;
    bool afterStress;
    std::vector<std::pair<int, int>> tried;
  };
  // Pairs are left and right strengths in the order their classes must come out, the record's own
  // first. An edge shortens the list of L3: 2 and 1 are tried only without it.
  const Case cases[] = {
      {"L3", false, 3, false, 0, false, {{3, 0}, {4, 0}, {2, 0}, {1, 0}}},
      {"L3 at an edge", true, 3, false, 0, false, {{3, 0}, {4, 0}}},
      {"L4 at an edge", true, 4, false, 0, false, {{4, 0}, {3, 0}}},
      // A stress mark before the phone chooses no list of its own.
      {"after a stressed syllable", false, 3, false, 0, true, {{3, 0}, {4, 0}, {2, 0}, {1, 0}}},
      {"R7 at an edge", false, 0, true, 7, false, {{0, 7}, {0, 5}}},
      {"R6 at an edge", false, 0, true, 6, false, {{0, 6}}},
      {"R3 at an edge", false, 0, true, 3, false, {{0, 3}, {0, 4}, {0, 5}}},
  };
  const uint8_t before = Code("T"), phone = Code("S"), after = Code("M");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitRecord r = Record(before, before, phone, after, after, Mark(c.leftEdge, c.left, c.rightEdge, c.right));
    std::vector<UnitClassKey> input{KeyOf(r)};
    // A side is its own when the strength equals the record's, and then keeps its neighbour codes.
    // For R7 at an edge, (0, 7) gives back the record itself, while (0, 5) puts code 90 on the
    // right.
    for (const auto& [f, g] : c.tried) input.push_back(KeyOf(VariantOf(r, f, g, f == c.left, g == c.right)));
    MemoryClasses mem(input);
    std::vector<int32_t> expected;
    // Class numbers depend on the sorted list, so they can be looked up only after mem is built.
    for (const auto& [f, g] : c.tried) expected.push_back(mem.Find(VariantOf(r, f, g, f == c.left, g == c.right)));
    // The sentence starts as T alone, with S as its right neighbour; S then goes in as the second
    // phone, so stressMarks[0] is the mark of the phone before it.
    OneTarget t(Record(before, before, before, phone, phone, 0));
    SentenceWord& w = t.sentence->words[0];
    w.phoneCount = 2;
    w.targets[1] = r;
    w.phones[1] = phone;
    w.stressMarks[0] = c.afterStress ? kStressPrimary : kStressNone;
    w.stressMarks[1] = kStressNone;
    t.channel->targets[0] = UnitTarget{0, 0, 1, 0, kUnitHalfWhole, 0};
    t.channel->classCount = t.channel->exactCount = t.channel->rememberedCount = 0;
    EXPECT_EQ(UnitSelect_Variants(r, 0, t.channel.get(), &mem.speaker, 2), 1);
    EXPECT_EQ(ClassList(*t.channel), expected);
  }
  // Weight 7 stands in as code 96, weight 4 as 91, 3 as 97.
  const UnitRecord r7 = Record(before, before, phone, after, after, Mark(false, 0, true, 5));
  EXPECT_EQ(VariantOf(r7, 0, 7, true, false).bytes[3], 96);
}

TEST(UnitVariantsSte, NoRetryAndNothingFoundRestoresTheCount) {
  const uint8_t T = Code("T"), M = Code("M");
  const UnitRecord r = Record(T, T, Code("AA2"), M, M, Mark(false, 0, false, 0));
  UnitRecord one = r;
  // Differs from r in the phone alone, so its class is there to be found if mode 1 went on to
  // another stress.
  one.bytes[kUnitPhoneByte] = Code("AA1");
  MemoryClasses mem({KeyOf(r), KeyOf(one)});
  OneTarget t(r);
  EXPECT_EQ(UnitSelect_Variants(r, 0, t.channel.get(), &mem.speaker, 1), 1);
  // Only the record's own class: the stress-1 form is not tried.
  EXPECT_EQ(ClassList(*t.channel), (std::vector<int32_t>{mem.Find(r)}));

  // No class for the key: modes 0 and 1 give 0 and leave the count.
  UnitRecord s = r;
  s.bytes[kUnitPhoneByte] = Code("S");
  MemoryClasses other({KeyOf(s)});
  for (int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    OneTarget u(r);
    u.channel->classCount = 0;
    EXPECT_EQ(UnitSelect_Variants(r, 0, u.channel.get(), &other.speaker, mode), 0);
    EXPECT_EQ(u.channel->classCount, 0);
  }
  OneTarget v(r);
  // With the same lone class of S, mode 2 reports 1 where modes 0 and 1 gave 0.
  EXPECT_EQ(UnitSelect_Variants(r, 0, v.channel.get(), &other.speaker, 2), 1);
}

}  // namespace
