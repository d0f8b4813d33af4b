// Unit-selection targets and their candidate classes: class ranking with the
// design's worked numbers over small class tables, the boundary-strength
// variants, and whole versus half targets on speakers written by the
// database tool and loaded by the engine's reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "backend/unit_targets.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"
#include "support/written_speaker.h"
#include "lang_build.h"

namespace fs = std::filesystem;

namespace {

uint8_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c) {
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  }
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

UnitRecord Record(uint8_t before, uint8_t phone, uint8_t after, uint8_t mark, uint8_t kind = 0) {
  return UnitRecord{{before, before, phone, after, after, mark, kind}};
}
uint8_t Mark(bool leftEdge, int left, bool rightEdge, int right) {
  return static_cast<uint8_t>((leftEdge ? 0x80 : 0) | (rightEdge ? 0x40 : 0) | left << 3 | right);
}
UnitClassKey KeyOf(const UnitRecord& r) {
  UnitClassKey k;
  UnitClassKey_Make(r, &k);
  return k;
}

// A sentence of one phrase and one word, the channel around it.
struct Phrase {
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();

  explicit Phrase(const std::vector<UnitRecord>& phones, uint8_t emotionMark = 0) {
    SentenceRecord& s = *sentence;
    s.phraseCount = 1;
    s.wordCount = 1;
    s.syllableTotal = 1;
    s.phrases[0] = PhraseRecord{0, 1, 1, &s.words[0], &s.syllables[0]};
    SentenceWord& w = s.words[0];
    w.phoneCount = static_cast<uint8_t>(phones.size());
    w.syllableCount = 1;
    w.syllables = &s.syllables[0];
    w.emotionMark = emotionMark;
    for (size_t j = 0; j < phones.size(); ++j) {
      w.targets[j] = phones[j];
      w.phones[j] = phones[j].bytes[kUnitPhoneByte];
      w.stressMarks[j] = kStressNone;
      w.durations[j] = 1000;
    }
    s.syllables[0].phones = w.phones;
    s.syllables[0].phoneCount = w.phoneCount;
    channel->sentence = sentence.get();
  }
  SentenceWord& Word() { return sentence->words[0]; }
  // Target slot 0 as the given phone, before any class is found.
  void Aim(int32_t phone, int8_t half = kUnitHalfWhole) {
    channel->targets[0] = UnitTarget{0, 0, static_cast<uint8_t>(phone), 0, half, 0};
    channel->classCount = channel->exactCount = channel->rememberedCount = 0;
  }
  std::vector<int32_t> ClassList() const {
    return std::vector<int32_t>(channel->classList, channel->classList + channel->classCount);
  }
  std::vector<int32_t> TargetClasses(int32_t t) const {
    const TargetCandidates& c = channel->candidates[t];
    return std::vector<int32_t>(c.classes, c.classes + c.classCount);
  }
};

// ---- Class tables held in memory (sizes no written speaker could reach) ------------

struct MemoryClasses {
  std::unique_ptr<UnitDatabase> db = std::make_unique<UnitDatabase>();
  std::vector<UnitClassSize> sizes;
  std::vector<UnitClassKey> keys;
  std::vector<int32_t> sides[2];
  UnitSelectSpeaker speaker{};

  // Classes in the given order; the keys must ascend (strictly, unless
  // classes may share a key).
  explicit MemoryClasses(const std::vector<std::pair<UnitClassKey, int32_t>>& classes, bool sharedKeys = false) {
    for (const auto& [key, size] : classes) {
      if (!keys.empty()) {
        const int order = UnitKey_CompareBytes(keys.back().bytes, key.bytes, kUnitClassKeyBytes);
        if (sharedKeys) {
          EXPECT_LE(order, 0);
        } else {
          EXPECT_LT(order, 0);
        }
      }
      keys.push_back(key);
      sizes.push_back(static_cast<UnitClassSize>(size));
    }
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
        return c != 0 ? c < 0 : a.second < b.second;
      });
      for (const auto& entry : order) sides[side].push_back(entry.second);
      db->contextIndex.sides[side] = ContextKeyList{db->classes.count, sides[side].data()};
    }
    UnitSelect_PrepareSpeaker(&speaker, db.get());
  }
  // Keys ascending with their sizes, from unordered (key, size) pairs; the
  // class numbers of the input order in *numbers.
  static std::vector<std::pair<UnitClassKey, int32_t>> Sorted(std::vector<std::pair<UnitClassKey, int32_t>> in,
                                                              std::vector<int32_t>* numbers) {
    std::vector<std::pair<UnitClassKey, int32_t>> out = in;
    auto less = [](const auto& a, const auto& b) {
      return UnitKey_CompareBytes(a.first.bytes, b.first.bytes, kUnitClassKeyBytes) < 0;
    };
    std::sort(out.begin(), out.end(), less);
    out.erase(std::unique(out.begin(), out.end(),
                          [](const auto& a, const auto& b) {
                            return UnitKey_CompareBytes(a.first.bytes, b.first.bytes, kUnitClassKeyBytes) == 0;
                          }),
              out.end());
    numbers->clear();
    for (const auto& x : in) {
      numbers->push_back(static_cast<int32_t>(std::lower_bound(out.begin(), out.end(), x, less) - out.begin()));
    }
    return out;
  }
  ~MemoryClasses() { UnitSelect_FreeSpeaker(&speaker); }
};

TEST(UnitTargetHelpers, MagnitudeClassesDurationCodesAndTables) {
  const std::pair<int64_t, int32_t> magnitudes[] = {
      {-5, 0}, {0, 0}, {32768, 0}, {32769, 1}, {65536, 1}, {65537, 2}, {1 << 30, 15}, {(1 << 30) + 1, 16},
      {int64_t{1} << 40, 16}};
  for (const auto& [value, expected] : magnitudes) EXPECT_EQ(UnitSelect_MagnitudeClass(value), expected) << value;
  const std::pair<int32_t, int32_t> durations[] = {{-3, 0}, {0, 0}, {24, 0}, {25, 1}, {124, 2}, {125, 3}, {20000, 255}};
  for (const auto& [d, code] : durations) EXPECT_EQ(UnitSelect_DurationCode(d), code) << d;

  EXPECT_EQ(UnitSelect_BoundaryPhone(3), 108);
  EXPECT_EQ(UnitSelect_BoundaryPhone(4), 102);
  EXPECT_EQ(UnitSelect_BoundaryPhone(5), 101);
  EXPECT_EQ(UnitSelect_BoundaryPhone(6), 105);
  for (int s : {0, 1, 2, 7}) EXPECT_EQ(UnitSelect_BoundaryPhone(s), 0);

  for (const char* v : {"A", "AA", "AH", "AW", "AX", "AXR", "AY", "EH", "ER", "EU", "EY", "IH", "II", "OH", "OO", "OW",
                        "OY", "UH", "UU"}) {
    EXPECT_EQ(UnitSelect_AlternativePhone(Code((std::string(v) + "2").c_str())), Code((std::string(v) + "1").c_str()))
        << v;
    EXPECT_EQ(UnitSelect_AlternativePhone(Code((std::string(v) + "1").c_str())), 0) << v;
  }
  for (const char* p : {"EN0", "B", "NG", "AX0"}) EXPECT_EQ(UnitSelect_AlternativePhone(Code(p)), 0) << p;
  EXPECT_EQ(UnitSelect_AlternativePhone(0), 0);
  EXPECT_EQ(UnitSelect_AlternativePhone(102), 0);
}

// ---- Ranking ---------------------------------------------------------------------------

TEST(UnitClassRanking, WorkedLimitsAndTheOrderOfCosts) {
  const UnitRecord r = Record(Code("T"), Code("AA1"), Code("M"), Mark(false, 2, false, 1));
  const UnitClassKey k0 = KeyOf(r);
  // Twelve distinct mismatch costs: bytes 1, 3, 0, 2 and 4 weigh 1, 10, 40, 40, 1000.
  const std::vector<std::vector<int>> differing = {{4},    {0, 1, 2, 3}, {1},    {0, 2, 3}, {3},    {0, 1, 2},
                                                   {1, 3}, {0, 2},       {0},    {0, 1, 3}, {0, 1}, {0, 3}};
  std::vector<std::pair<UnitClassKey, int32_t>> input;
  std::vector<int32_t> costs;
  for (const auto& bytes : differing) {
    UnitClassKey k = k0;
    int32_t cost = 0;
    for (int b : bytes) {
      k.bytes[b] = static_cast<uint8_t>(k.bytes[b] + 1);
      cost += kClassKeyMismatchWeights[b];
    }
    input.push_back({k, 50000 / 12});
    costs.push_back(cost);
  }
  std::vector<int32_t> numbers;
  MemoryClasses mem(MemoryClasses::Sorted(input, &numbers));
  Phrase phrase({r});
  std::vector<int32_t> byCost(numbers.size());
  for (size_t i = 0; i < byCost.size(); ++i) byCost[i] = static_cast<int32_t>(i);
  std::sort(byCost.begin(), byCost.end(), [&](int32_t a, int32_t b) { return costs[a] < costs[b]; });

  // 12 classes of 50,000 units for at most 10: the 10 cheapest, cheapest first.
  int32_t out[30] = {};
  ASSERT_EQ(UnitSelect_RankClasses(10, kMaxRankUnits, out, r, 0, numbers.data(), 12, phrase.channel.get(),
                                   &mem.speaker),
            10);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(out[i], numbers[byCost[i]]) << i;

  // The class list under construction, by class key alone, keeps the same.
  std::copy(numbers.begin(), numbers.end(), phrase.channel->classList);
  phrase.channel->classCount = 12;
  ASSERT_EQ(UnitSelect_RankKeyClasses(10, kMaxRankUnits, out, r, phrase.channel.get(), &mem.speaker), 10);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(out[i], numbers[byCost[i]]) << i;

  // Few enough classes and units: the range unchanged, in its own order.
  ASSERT_EQ(UnitSelect_RankClasses(12, kMaxRankUnits, out, r, 0, numbers.data(), 12, phrase.channel.get(),
                                   &mem.speaker),
            12);
  EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), out));

  // A remembered class costs nothing and is moved up in the list under
  // construction.
  const int32_t dearest = numbers[byCost[10]];  // not first in the list
  ASSERT_NE(phrase.channel->classList[0], dearest);
  phrase.channel->rememberedClasses[0] = dearest;
  phrase.channel->rememberedCount = 1;
  ASSERT_EQ(UnitSelect_RankClasses(1, kMaxRankUnits, out, r, 0, numbers.data(), 12, phrase.channel.get(),
                                   &mem.speaker),
            1);
  EXPECT_EQ(out[0], dearest);
  EXPECT_EQ(phrase.channel->classList[0], dearest);
}

TEST(UnitClassRanking, RememberedClassesTakeTheirRanksWhereverTheyAreListed) {
  // Five classes of a few units each: few enough that the ranking hands the
  // list on in its own order, after the remembered classes are moved.
  const UnitRecord r = Record(Code("T"), Code("AA1"), Code("M"), Mark(false, 2, false, 1));
  std::vector<std::pair<UnitClassKey, int32_t>> input;
  for (int b = 0; b < 5; ++b) {
    UnitClassKey k = KeyOf(r);
    k.bytes[1] = static_cast<uint8_t>(k.bytes[1] + 1 + b);
    input.push_back({k, 3});
  }
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted(input, &n));
  const int32_t A = n[0], B = n[1], C = n[2], X = n[3], Y = n[4];
  struct Case {
    const char* what;
    std::vector<int32_t> list, remembered, promoted;
  } cases[] = {
      {"one remembered class moves to the front", {X, Y, C}, {C}, {C, Y, X}},
      {"in remembered order", {X, B, Y, A}, {A, B}, {A, B, Y, X}},
      // Rank 2 is taken by C although it was listed before that position:
      // the earlier remembered classes are missing from the list.
      {"listed before its rank", {X, C, Y}, {A, B, C}, {X, Y, C}},
      {"listed first, rank 1", {C, X}, {A, C}, {X, C}},
      {"a rank past the list's end leaves it", {C}, {A, B, C}, {C}},
      {"none listed", {X, Y}, {A, B}, {X, Y}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phrase phrase({r});
    UnitSelectChannel& ch = *phrase.channel;
    std::copy(c.list.begin(), c.list.end(), ch.classList);
    ch.classCount = static_cast<int16_t>(c.list.size());
    std::copy(c.remembered.begin(), c.remembered.end(), ch.rememberedClasses);
    ch.rememberedCount = static_cast<int16_t>(c.remembered.size());
    int32_t out[30] = {};
    const int32_t kept = UnitSelect_RankClasses(kClassesPerTarget, kMaxRankUnits, out, r, kUnitHalfLeft, ch.classList,
                                                ch.classCount, &ch, &mem.speaker);
    EXPECT_EQ(phrase.ClassList(), c.promoted);
    EXPECT_EQ(std::vector<int32_t>(out, out + kept), c.promoted);
  }
}

TEST(UnitClassRanking, UnitLimitKeepsTheClassThatCrossesIt) {
  const UnitRecord r = Record(Code("T"), Code("AA1"), Code("M"), Mark(false, 2, false, 1));
  UnitClassKey cheap = KeyOf(r), middle = KeyOf(r), dear = KeyOf(r);
  cheap.bytes[1] += 1;   // 1
  middle.bytes[3] += 1;  // 10
  dear.bytes[0] += 1;    // 40
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{cheap, 60000}, {middle, 50000}, {dear, 10}}, &n));
  Phrase phrase({r});
  const int32_t range[] = {n[2], n[1], n[0]};
  int32_t out[30] = {};
  ASSERT_EQ(UnitSelect_RankClasses(30, kMaxRankUnits, out, r, 0, range, 3, phrase.channel.get(), &mem.speaker), 2);
  EXPECT_EQ(out[0], n[0]);
  EXPECT_EQ(out[1], n[1]);
}

TEST(UnitClassRanking, ContextTypeWeighsTheHalfsOwnSide) {
  const UnitRecord r = Record(Code("T"), Code("AA1"), Code("M"), Mark(false, 2, false, 1));
  // A differs on the left context, B on the right; both cost 40 by class key.
  UnitClassKey a = KeyOf(r), b = KeyOf(r);
  a.bytes[0] = KeyOf(Record(Code("II1"), Code("AA1"), Code("M"), 0)).bytes[0];
  b.bytes[2] = KeyOf(Record(Code("T"), Code("AA1"), Code("II1"), 0)).bytes[2];
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{a, 5}, {b, 5}}, &n));
  Phrase phrase({r});
  const int32_t range[] = {n[0], n[1]};
  int32_t out[2] = {};
  ASSERT_EQ(UnitSelect_RankClasses(1, kMaxRankUnits, out, r, kUnitHalfLeft, range, 2, phrase.channel.get(),
                                   &mem.speaker),
            1);
  EXPECT_EQ(out[0], n[1]);
  ASSERT_EQ(UnitSelect_RankClasses(1, kMaxRankUnits, out, r, kUnitHalfRight, range, 2, phrase.channel.get(),
                                   &mem.speaker),
            1);
  EXPECT_EQ(out[0], n[0]);
}

// ---- Boundary-strength variants ----------------------------------------------------------------

// The record that the variant (f, g) of r stands for; a strength that is
// its list's first keeps its context phones.
UnitRecord VariantOf(const UnitRecord& r, int f, int g, bool leftFirst, bool rightFirst) {
  UnitRecord v = r;
  const uint8_t mark = r.bytes[kUnitMarkByte];
  const bool el = (mark & kMarkLeftEdge) != 0, er = (mark & kMarkRightEdge) != 0;
  if (!leftFirst && el && f > 2) v.bytes[0] = v.bytes[1] = UnitSelect_BoundaryPhone(f);
  if (!rightFirst && er && g > 2 && UnitSelect_BoundaryPhone(g) != 0) {
    v.bytes[3] = v.bytes[4] = UnitSelect_BoundaryPhone(g);
  }
  v.bytes[kUnitMarkByte] = static_cast<uint8_t>(8 * f + g + (er && g > 0 ? 64 : 0) + (el && f > 0 ? 128 : 0));
  return v;
}

struct VariantCase {
  const char* what;
  bool leftEdge;
  int left;
  bool rightEdge;
  int right;
  bool afterStress;     // the phone before carries a stress mark
  uint8_t weight;       // markup-break weight of the phone
  std::vector<std::pair<int, int>> tried;  // (f, g) in order; the first is the record itself
};

TEST(UnitTargetVariants, StrengthsAreTriedInListOrder) {
  const std::vector<VariantCase> cases = {
      {"L3", false, 3, false, 0, false, 0, {{3, 0}, {4, 0}, {2, 0}, {1, 0}}},
      {"L3 at an edge", true, 3, false, 0, false, 0, {{3, 0}, {4, 0}, {2, 0}}},
      {"L4 at an edge", true, 4, false, 0, false, 0, {{4, 0}, {3, 0}, {2, 0}}},
      {"R3 at an edge", false, 0, true, 3, false, 0, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}}},
      {"after a stressed syllable", false, 3, false, 0, true, 0, {{3, 0}, {0, 0}}},
      {"markup break on the left", false, 2, false, 2, false, 10, {{2, 2}, {2, 1}}},
      {"markup break on the right", false, 2, false, 2, false, 1, {{2, 2}, {1, 2}}},
  };
  const uint8_t before = Code("T"), phone = Code("S"), after = Code("M");
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitRecord r = Record(before, phone, after, Mark(c.leftEdge, c.left, c.rightEdge, c.right));
    // A class for every strength pair, so that any pair tried finds one.
    std::vector<std::pair<UnitClassKey, int32_t>> input{{KeyOf(r), 1}};
    for (int f = 0; f <= 4; ++f) {
      for (int g = 0; g <= 7; ++g) {
        for (int firsts = 0; firsts < 4; ++firsts) {
          input.push_back({KeyOf(VariantOf(r, f, g, (firsts & 1) != 0, (firsts & 2) != 0)), 1});
        }
      }
    }
    std::vector<int32_t> numbers;
    MemoryClasses mem(MemoryClasses::Sorted(input, &numbers));
    std::vector<int32_t> expected{numbers[0]};
    const auto [firstLeft, firstRight] = c.tried[0];
    for (size_t i = 1; i < c.tried.size(); ++i) {
      const auto [f, g] = c.tried[i];
      const UnitRecord v = VariantOf(r, f, g, f == firstLeft, g == firstRight);
      expected.push_back(UnitClassKey_Find(mem.db->classes, KeyOf(v)));
    }
    Phrase phrase({Record(before, before, phone, 0), r});
    phrase.Word().stressMarks[0] = c.afterStress ? kStressPrimary : kStressNone;
    phrase.Word().phoneWeights[1] = c.weight;
    phrase.Aim(1);
    EXPECT_EQ(UnitSelect_Variants(r, 0, phrase.channel.get(), &mem.speaker, 2), 1);
    EXPECT_EQ(phrase.ClassList(), expected);
  }
}

TEST(UnitTargetVariants, LooseStrengthsAloneFailTheFirstAttempt) {
  // After a stressed syllable a phone of L = 3 tries L 1 and 0: both on the
  // other side of 2, so what they find does not count.
  const UnitRecord r = Record(Code("T"), Code("S"), Code("M"), Mark(false, 3, false, 0));
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{KeyOf(r), 4}, {KeyOf(VariantOf(r, 0, 0, false, true)), 4}}, &n));
  Phrase phrase({Record(Code("T"), Code("T"), Code("S"), 0), r});
  phrase.Word().stressMarks[0] = kStressPrimary;
  phrase.Aim(1);
  EXPECT_EQ(UnitSelect_Variants(r, 0, phrase.channel.get(), &mem.speaker, 1), 0);
  EXPECT_EQ(phrase.channel->classCount, 0);
  EXPECT_EQ(phrase.channel->rememberedCount, 2);  // what was found stays in the storage
  EXPECT_EQ(phrase.channel->classList[0], n[0]);
  EXPECT_EQ(phrase.channel->classList[1], n[1]);
  ASSERT_EQ(phrase.channel->exactCount, 1);
  EXPECT_EQ(phrase.channel->exactClasses[0], n[0]);

  // Without the stress mark the record itself is accepted.
  phrase.Word().stressMarks[0] = kStressNone;
  phrase.Aim(1);
  EXPECT_EQ(UnitSelect_Variants(r, 0, phrase.channel.get(), &mem.speaker, 1), 1);
  EXPECT_EQ(phrase.ClassList(), (std::vector<int32_t>{n[0]}));
}

TEST(UnitTargetVariants, StressTwoVowelRetriesItsStressOneForm) {
  const UnitRecord r = Record(Code("T"), Code("AA2"), Code("M"), Mark(false, 0, false, 0));
  UnitRecord one = r;
  one.bytes[kUnitPhoneByte] = Code("AA1");
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{KeyOf(r), 3}, {KeyOf(one), 3}}, &n));
  Phrase phrase({r});
  phrase.Aim(0);
  EXPECT_EQ(UnitSelect_Variants(r, 0, phrase.channel.get(), &mem.speaker, 1), 1);
  EXPECT_EQ(phrase.ClassList(), (std::vector<int32_t>{n[0], n[1]}));
}

// ---- Half-target look-ups -----------------------------------------------------------------------

TEST(UnitHalfClasses, ContextLookupShortensOnlyOnTheFirstAttempt) {
  // The only class agrees with the record's left context key on 4 bytes
  // (its byte 4, the left edge, differs).
  const UnitRecord r = Record(Code("T"), Code("S"), Code("M"), Mark(false, 2, false, 1));
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{KeyOf(Record(Code("T"), Code("S"), Code("M"), Mark(true, 2, false, 1))), 3}}, &n));
  Phrase phrase({r});
  phrase.Aim(0, kUnitHalfLeft);
  EXPECT_EQ(UnitSelect_ContextClasses(r, 0, 0, phrase.channel.get(), &mem.speaker, 2), 0);
  EXPECT_EQ(UnitSelect_ContextClasses(r, 0, 0, phrase.channel.get(), &mem.speaker, 0), 0);
  EXPECT_EQ(UnitSelect_ContextClasses(r, 0, 0, phrase.channel.get(), &mem.speaker, 1), 1);
  EXPECT_EQ(phrase.channel->classList[0], n[0]);
}

TEST(UnitHalfClasses, ClassListStopsAtItsLimits) {
  const UnitRecord r = Record(Code("T"), Code("S"), Code("M"), Mark(false, 2, false, 1));
  std::vector<int32_t> n;
  MemoryClasses mem(MemoryClasses::Sorted({{KeyOf(r), 3}}, &n));
  Phrase phrase({r});
  struct Limit {
    int8_t half;
    int16_t listed;
    int32_t added;
  };
  for (const Limit& l : {Limit{kUnitHalfWhole, 299, 1}, Limit{kUnitHalfWhole, 300, 0}, Limit{kUnitHalfLeft, 289, 1},
                         Limit{kUnitHalfLeft, 290, 0}, Limit{kUnitHalfRight, 290, 0}}) {
    phrase.Aim(0, l.half);
    phrase.channel->classCount = l.listed;
    EXPECT_EQ(UnitSelect_AddKeyClasses(r, 0, phrase.channel.get(), &mem.speaker, 1), l.added) << l.listed;
    EXPECT_EQ(phrase.channel->classCount, l.listed + l.added);
    EXPECT_LE(phrase.channel->classCount, kMaxClassWork);
  }
}

TEST(UnitWholeTarget, MoreExactKeyClassesThanKeptAreAllCounted) {
  // Three classes share the record's key: the record's own look-up finds all
  // three, its exact-key classes. Their 180,000 units pass the narrowing's
  // limit after the second, so two are kept; the target lists those two and
  // counts three exact-key classes, the third following in the storage.
  const UnitRecord r = Record(Code("T"), Code("S"), Code("M"), Mark(false, 0, false, 0));
  const UnitClassKey key = KeyOf(r);
  MemoryClasses mem({{key, 60000}, {key, 60000}, {key, 60000}}, true);
  Phrase phrase({r});
  ASSERT_EQ(UnitSelect_BuildTargets(phrase.channel.get(), &mem.speaker), 1);
  const TargetCandidates& t = phrase.channel->candidates[0];
  EXPECT_EQ(phrase.channel->targets[0].halfMode, kUnitHalfWhole);
  ASSERT_EQ(t.classCount, 2);
  EXPECT_EQ(t.exactClassCount, 3);
  EXPECT_EQ(std::vector<int32_t>(t.classes, t.classes + 3), (std::vector<int32_t>{0, 1, 2}));

  // With room for all three, the count is the same and all are listed.
  MemoryClasses small({{key, 6}, {key, 6}, {key, 6}}, true);
  ASSERT_EQ(UnitSelect_BuildTargets(phrase.channel.get(), &small.speaker), 1);
  EXPECT_EQ(phrase.TargetClasses(0), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(t.exactClassCount, 3);
}

// ---- Whole and half targets on a written speaker ---------------------------------------------------

class WrittenSpeaker : public ::testing::Test {
 protected:
  void SetUp() override {
    ByteSwapFlag = 0;
    dir_ = fs::temp_directory_path() / ("kx_unit_targets_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    folder_ = dir_.string() + "/";
    profile_ = kxdb::FindLangProfile(kLangCode);
    ASSERT_NE(profile_, nullptr);
  }
  void TearDown() override {
    UnitSelect_FreeSpeaker(&speaker_);
    if (db_) UnitDatabase_Unload(db_.get(), (root_ + kIndexFolderName).c_str());
    DbContainer_Clear();
    fs::remove_all(dir_);
  }

  // A speaker of `copies` identical recordings (the synthetic speaker's
  // first one, whose phones each occur once): every class has `copies` units.
  void Load(int32_t copies) {
    const kxdb::SpeakerDescription speaker = WrittenSpeaker_Copies(*profile_, copies);
    recording_ = speaker.subDatabases[0].recordings[0];
    kxdb::SpeakerWriteResult result;
    std::string error;
    ASSERT_TRUE(kxdb::WriteSpeakerDatabase(*profile_, speaker, kxdb::SpeakerWriteOptions{}, &result, &error)) << error;
    ASSERT_TRUE(kxdb::WriteContainer(folder_ + kxdb::kDefaultContainerName, result.entries, kxdb::kDefaultKey, &error))
        << error;
    DbFile_SetBaseDir(folder_.c_str());
    DbContainer_Load(folder_.c_str(), "", profile_->speakerFolder);
    root_ = folder_ + "data-" + profile_->speakerFolder + "/P22/";
    db_ = std::make_unique<UnitDatabase>();
    int16_t code = 0;
    ASSERT_EQ(load_dist_table(db_.get(), (root_ + "ttsdata/").c_str(), &code), 1) << code;
    ASSERT_EQ(load_phone_idx(db_.get(), root_.c_str(), &code), 1) << code;
    ASSERT_EQ(UnitSelect_PrepareSpeaker(&speaker_, db_.get()), 1);
    unitsPerCopy_ = db_->unitTotal / copies;
    ASSERT_EQ(unitsPerCopy_ * copies, db_->unitTotal);
  }
  // The records of the first copy's first two consonants, as targets
  // (without the recording's continuation bit).
  std::vector<UnitRecord> Consonants() {
    std::vector<UnitRecord> out;
    for (int32_t u = 0; u < unitsPerCopy_ && out.size() < 2; ++u) {
      UnitRecord r = db_->unitRecords[u];
      r.bytes[kUnitKindByte] &= kUnitKindMask;
      if (PhoneVowelFlags[r.bytes[kUnitPhoneByte]] == 0) out.push_back(r);
    }
    EXPECT_EQ(out.size(), 2u);
    return out;
  }
  int32_t ClassOf(const UnitRecord& r) { return UnitClassKey_Find(db_->classes, KeyOf(r)); }

  fs::path dir_;
  std::string folder_, root_;
  const kxdb::LangProfile* profile_ = nullptr;
  std::unique_ptr<UnitDatabase> db_;
  UnitSelectSpeaker speaker_{};
  kxdb::SpeakerRecording recording_;
  int32_t unitsPerCopy_ = 0;
};

TEST_F(WrittenSpeaker, TenUnitsMakeWholeTargets) {
  ASSERT_NO_FATAL_FAILURE(Load(10));
  const std::vector<UnitRecord> phones = Consonants();
  Phrase phrase(phones);
  ASSERT_EQ(UnitSelect_BuildTargets(phrase.channel.get(), &speaker_), 2);
  EXPECT_EQ(phrase.channel->targetCount, 2);
  EXPECT_EQ(phrase.Word().targetCount, 2);
  EXPECT_EQ(phrase.Word().firstTarget, &phrase.channel->targets[0]);
  for (int32_t t = 0; t < 2; ++t) {
    const UnitTarget& target = phrase.channel->targets[t];
    EXPECT_EQ(target.halfMode, kUnitHalfWhole);
    EXPECT_EQ(target.phone, t);
    EXPECT_EQ(target.indexInWord, t);
    EXPECT_EQ(target.syllable, 0);
    EXPECT_EQ(target.obstruent, TargetPhone_LacksFeature(phones[static_cast<size_t>(t)]));
    EXPECT_EQ(phrase.TargetClasses(t), (std::vector<int32_t>{ClassOf(phones[static_cast<size_t>(t)])}));
    EXPECT_EQ(phrase.channel->candidates[t].exactClassCount, 1);
  }

  // An emotion word's targets carry kind 63, which no unit has: the record
  // without its kind bits finds the class.
  std::vector<UnitRecord> marked = phones;
  for (UnitRecord& r : marked) r.bytes[kUnitKindByte] = 63;
  Phrase emotion(marked, kEmotionMarkSet);
  ASSERT_EQ(UnitSelect_BuildTargets(emotion.channel.get(), &speaker_), 2);
  EXPECT_EQ(emotion.TargetClasses(0), (std::vector<int32_t>{ClassOf(phones[0])}));
}

TEST_F(WrittenSpeaker, NineUnitsMakeHalvesAndMissingPhonesStillFindClasses) {
  ASSERT_NO_FATAL_FAILURE(Load(9));
  std::vector<UnitRecord> phones = Consonants();
  // A third phone that no unit of the speaker has.
  uint8_t missing = 0;
  for (int32_t c = 1; c < kPhoneCount && missing == 0; ++c) {
    bool used = false;
    for (const kxdb::SpeakerPhone& p : recording_.phones) used = used || p.phone == c;
    if (!used && PhoneVowelFlags[c] == 0) missing = static_cast<uint8_t>(c);
  }
  ASSERT_NE(missing, 0);
  UnitRecord absent = phones[0];
  absent.bytes[kUnitPhoneByte] = missing;
  phones.push_back(absent);
  Phrase phrase(phones);
  phrase.Word().durations[1] = 0;  // no target for the second phone
  ASSERT_EQ(UnitSelect_BuildTargets(phrase.channel.get(), &speaker_), 4);
  EXPECT_EQ(phrase.Word().targetCount, 4);
  const UnitSelectChannel& ch = *phrase.channel;
  const uint8_t expectedPhone[] = {0, 0, 2, 2};
  for (int32_t t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(ch.targets[t].phone, expectedPhone[t]);
    EXPECT_EQ(ch.targets[t].indexInWord, t);
    EXPECT_EQ(ch.targets[t].halfMode, t % 2 == 0 ? kUnitHalfLeft : kUnitHalfRight);
    const std::vector<int32_t> classes = phrase.TargetClasses(t);
    ASSERT_FALSE(classes.empty());
    EXPECT_LE(classes.size(), static_cast<size_t>(kClassesPerTarget));
    EXPECT_GE(ch.candidates[t].exactClassCount, 1);
    EXPECT_LE(ch.candidates[t].exactClassCount, ch.candidates[t].classCount);
    for (int32_t c : classes) {
      EXPECT_GE(c, 0);
      EXPECT_LT(c, db_->classes.count);
    }
    std::vector<int32_t> unique = classes;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
  }
  // The phone's own class, remembered from the whole-unit attempt, leads
  // both halves' narrowing.
  const int32_t own = ClassOf(phones[0]);
  for (int32_t t = 0; t < 2; ++t) {
    const std::vector<int32_t> classes = phrase.TargetClasses(t);
    EXPECT_NE(std::find(classes.begin(), classes.end(), own), classes.end()) << t;
  }
  EXPECT_EQ(ch.rememberedCount, 0);  // the missing phone found nothing whole

  // A phrase whose phones all last 0 has no target.
  for (int32_t j = 0; j < 3; ++j) phrase.Word().durations[j] = 0;
  EXPECT_EQ(UnitSelect_BuildTargets(phrase.channel.get(), &speaker_), 0);
  EXPECT_EQ(UnitSelect_Run(phrase.channel.get(), &speaker_), 0);
  EXPECT_EQ(phrase.Word().targetCount, 0);
}

}  // namespace
