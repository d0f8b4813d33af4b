// French unit costs, strength variants, joins and the back-end tables the
// French build reads (context keys, the target test, sync phone rows), on
// speakers and class tables held in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fr/prosody_cfr.h"
#include "backend/playback.h"
#include "backend/unit_db.h"
#include "lang_build.h"

namespace {

uint8_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}
UnitRecord Record(uint8_t b0, uint8_t left, uint8_t phone, uint8_t right, uint8_t b4, uint8_t mark,
                  uint8_t kind = 0) {
  return UnitRecord{{b0, left, phone, right, b4, mark, kind}};
}
uint8_t Mark(bool leftFlag, int left, bool rightFlag, int right) {
  return static_cast<uint8_t>((leftFlag ? 0x80 : 0) | (rightFlag ? 0x40 : 0) | left << 3 | right);
}
constexpr uint8_t F = 'f', G = 'g', H = 'h', L = 'l';

// One target phone in a one-word sentence.
struct OneTarget {
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();

  explicit OneTarget(const UnitRecord& r, int8_t half = kUnitHalfWhole, uint8_t phraseType = kFrSentencePlain) {
    SentenceRecord& s = *sentence;
    s.wordCount = 1;
    s.phraseCount = 1;
    s.phrases[0] = PhraseRecord{0, 1, 1, &s.words[0], &s.syllables[0]};
    SentenceWord& w = s.words[0];
    w.phoneCount = 1;
    w.syllableCount = 1;
    w.syllables = &s.syllables[0];
    w.targets[0] = r;
    w.phones[0] = r.bytes[kUnitPhoneByte];
    w.durations[0] = 1000;
    s.syllables[0].phones = w.phones;
    s.syllables[0].phoneCount = 1;
    channel->sentence = sentence.get();
    channel->phraseType = phraseType;
    channel->targets[0] = UnitTarget{0, 0, 0, 0, half, static_cast<uint8_t>(TargetPhone_LacksFeature(r))};
    channel->targetCount = 1;
  }
};

// A speaker of a few units whose duration and F0 codes equal the target
// values, so only the grades count; classes from the given keys.
struct Speaker {
  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  std::vector<UnitRecord> records;
  std::vector<uint8_t> duration, pitch[3], join[3], nameIndex, nameCodes;
  std::vector<int16_t> spectral[3];
  std::vector<int32_t> cepValues;
  std::vector<int32_t*> cepRows;
  std::vector<UnitClassKey> keys;
  std::vector<UnitClassSize> sizes;

  explicit Speaker(const std::vector<UnitRecord>& units, const std::vector<UnitRecord>& classRecords = {},
                   uint8_t nameCode = 0)
      : records(units) {
    const size_t n = units.size();
    duration.assign(n, 10);
    nameIndex.assign(n, 0);
    nameCodes.assign(1, nameCode);
    for (int b = 0; b < 3; ++b) {
      pitch[b].assign(n, 10);
      join[b].assign(n, 0);
      spectral[b].assign(n, 0);
      db.pitchValues[b] = pitch[b].data();
      db.joinValues[b] = join[b].data();
      db.spectralCodes[b] = spectral[b].data();
    }
    db.unitTotal = static_cast<int32_t>(n);
    db.unitRecords = records.data();
    db.durationCodes = duration.data();
    db.nameIndex = nameIndex.data();
    db.nameClassCodes = nameCodes.data();
    db.nameCount = 1;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j <= i; ++j) cepValues.push_back(1000 * (i - j));
    for (int i = 0; i < 4; ++i) cepRows.push_back(cepValues.data() + i * (i + 1) / 2);
    db.cepstralDistance.count = 4;
    db.cepstralDistance.rows = cepRows.data();
    db.cepstralDistance.values = cepValues.data();
    EXPECT_EQ(Make_Dist_Table(&db), 1);
    for (const UnitRecord& r : classRecords) {
      UnitClassKey k{};
      UnitClassKey_Make(r, &k);
      keys.push_back(k);
      sizes.push_back(20);
    }
    db.classes.count = static_cast<int32_t>(keys.size());
    db.classes.keys = keys.data();
    db.classes.sizes = sizes.data();
    speaker.db = &db;
  }
  ~Speaker() { TriangleTable_Free(&db.classDistance); }
};

// The mismatch level of the unit against the target (the distance term is 0).
int32_t Grade(const UnitRecord& target, const UnitRecord& unit, int8_t half = kUnitHalfWhole,
              uint8_t phraseType = kFrSentencePlain, uint8_t nameCode = 0) {
  OneTarget t(target, half, phraseType);
  Speaker s({unit}, {}, nameCode);
  const UnitTargetValues values{10, 10, 10};
  const int32_t cost = UnitSelect_ContextCost(0, t.channel.get(), 0, values, 32768, &s.speaker);
  EXPECT_EQ(cost % 32768, 0);
  return cost / 32768;
}

TEST(UnitContextCostCfr, PhonesByUnstressedCodeAndNeighbourGrades) {
  const uint8_t A0 = Code("A0"), A1 = Code("A1"), AA0 = Code("AA0"), AN0 = Code("AN0"), B = Code("B"),
                D = Code("D"), K = Code("K"), T = Code("T"), M = Code("M");
  const uint8_t m = Mark(false, 1, false, 1);
  const UnitRecord target = Record(F, K, A0, D, F, m);
  struct Case {
    const char* what;
    UnitRecord target, unit;
    int32_t grade;
    int8_t half;
  };
  const Case cases[] = {
      {"A1 for A0", target, Record(F, K, A1, D, F, m), 0, kUnitHalfWhole},
      {"A1 for AA0", Record(F, K, AA0, D, F, m), Record(F, K, A1, D, F, m), 0, kUnitHalfWhole},
      {"another phone", target, Record(F, K, AN0, D, F, m), 1000, kUnitHalfWhole},
      {"left of the same broad class", target, Record(F, T, A1, D, F, m), 10, kUnitHalfWhole},
      {"... and another phone", target, Record(F, T, AN0, D, F, m), 1010, kUnitHalfWhole},
      {"left of another class", target, Record(F, M, A0, D, F, m), 500, kUnitHalfWhole},
      {"a right half shows no left", target, Record(F, M, A0, D, F, m), 0, kUnitHalfRight},
      // The unit's own word edge of strength 3 matches any left phone
      // (its left strength 3 against the target's 1 costs 20).
      {"unit edge on the left", target, Record(F, M, A0, D, F, Mark(true, 3, false, 1)), 1 + 20, kUnitHalfWhole},
      {"right of the same class", target, Record(F, K, A0, B, F, m), 10, kUnitHalfWhole},
      {"a left half shows no right", target, Record(F, K, A0, B, F, m), 0, kUnitHalfLeft},
      // Right 'g' of the same identity (0) as 'h' adds nothing; 'h' for 'g' adds 5.
      {"right 'g' target", Record(F, K, A0, G, F, m), Record(F, K, A0, H, F, m), 0, kUnitHalfWhole},
      {"right 'h' target", Record(F, K, A0, H, F, m), Record(F, K, A0, G, F, m), 5, kUnitHalfWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Grade(c.target, c.unit, c.half), c.grade);
  }
}

TEST(UnitContextCostCfr, SentenceEndInsideAPhraseAndClassCodes) {
  const uint8_t A0 = Code("A0"), K = Code("K"), B = Code("B");
  const uint8_t m = Mark(false, 1, false, 1);
  const UnitRecord target = Record(F, K, A0, F, F, m);
  const UnitRecord unit = Record(F, K, A0, B, F, m);
  // 'f' on the right of a target of a non-final phrase: 100; in the last
  // phrase of a question the plain grade (another broad class).
  EXPECT_EQ(Grade(target, unit, kUnitHalfWhole, kFrSentencePlain), 100);
  EXPECT_EQ(Grade(target, unit, kUnitHalfWhole, kFrSentenceQuestion), 500);
  EXPECT_EQ(Grade(target, target, kUnitHalfWhole, kFrSentencePlain), 0);
  EXPECT_EQ(Grade(target, target, kUnitHalfWhole, kFrSentencePlain, kClassCodeOther), 10);
  EXPECT_EQ(Grade(target, target, kUnitHalfWhole, kFrSentencePlain, kClassCodeExp), 1000);
}

TEST(UnitContextCostCfr, UnitLeftStrengthAboveFourReadsAsFour) {
  const uint8_t A0 = Code("A0"), K = Code("K"), D = Code("D");
  for (int targetLeft = 0; targetLeft <= 4; ++targetLeft) {
    SCOPED_TRACE(targetLeft);
    const UnitRecord target = Record(F, K, A0, D, F, Mark(false, targetLeft, false, 1));
    const int32_t four = Grade(target, Record(F, K, A0, D, F, Mark(false, 4, false, 1)));
    for (int unitLeft = 5; unitLeft <= 7; ++unitLeft)
      EXPECT_EQ(Grade(target, Record(F, K, A0, D, F, Mark(false, unitLeft, false, 1))), four);
  }
  EXPECT_EQ(Grade(Record(F, K, A0, D, F, Mark(false, 0, false, 1)), Record(F, K, A0, D, F, Mark(false, 7, false, 1))),
            50);
}

TEST(UnitVariantsCfr, StrengthFiveOnTheRightOfAWordEndTurnsTheRightPhonesIntoF) {
  const uint8_t A0 = Code("A0"), K = Code("K"), D = Code("D"), T = Code("T");
  // A word-final phone before a major break: right strength 4, flagged.
  const UnitRecord target = Record(F, K, A0, D, T, Mark(false, 0, true, 4));
  {
    OneTarget t(target);
    Speaker s({target}, {Record(F, K, A0, F, F, Mark(false, 0, true, 5))});
    t.channel->classCount = 0;
    EXPECT_EQ(UnitSelect_Variants(target, 0, t.channel.get(), &s.speaker, 1), 1);
    EXPECT_EQ(t.channel->classCount, 1);
    EXPECT_EQ(t.channel->classList[0], 0);
  }
  {  // Strength 3 stands in with 'l'; unflagged sides keep their phones.
    OneTarget t(target);
    Speaker s({target}, {Record(F, K, A0, L, L, Mark(false, 0, true, 3))});
    EXPECT_EQ(UnitSelect_Variants(target, 0, t.channel.get(), &s.speaker, 1), 1);
  }
  {  // Nothing found: the class count is restored and 0 returned (mode 1);
     // mode 2 keeps what it has and answers 1.
    OneTarget t(target);
    Speaker s({target}, {Record(F, K, A0, D, T, Mark(false, 0, false, 5))});
    t.channel->classCount = 0;
    EXPECT_EQ(UnitSelect_Variants(target, 0, t.channel.get(), &s.speaker, 1), 0);
    EXPECT_EQ(t.channel->classCount, 0);
    EXPECT_EQ(UnitSelect_Variants(target, 0, t.channel.get(), &s.speaker, 2), 1);
  }
  {  // A junction mark on the right keeps a weak side weak: right 1 is not
     // tried as 2 (crossing 2) for a whole target.
    const UnitRecord weak = Record(F, K, A0, D, T, Mark(false, 0, true, 1));
    OneTarget t(weak);
    Speaker s({weak}, {Record(F, K, A0, D, T, Mark(false, 0, true, 2))});
    EXPECT_EQ(UnitSelect_Variants(weak, 0, t.channel.get(), &s.speaker, 2), 1);
    EXPECT_EQ(t.channel->classCount, 1);  // tried, but as a class change
    OneTarget marked(weak);
    marked.sentence->words[0].phoneWeights[0] = 1;
    EXPECT_EQ(UnitSelect_Variants(weak, 0, marked.channel.get(), &s.speaker, 2), 1);
    EXPECT_EQ(marked.channel->classCount, 0);
  }
  EXPECT_EQ(UnitSelect_BoundaryPhone_Cfr(4), 'g');
  EXPECT_EQ(UnitSelect_BoundaryPhone_Cfr(6), 0);
}

TEST(UnitJoinCfr, ContinuityJoinsAtZeroAndHalvesMergeStress) {
  const uint8_t A0 = Code("A0"), A1 = Code("A1"), AN0 = Code("AN0"), K = Code("K"), D = Code("D");
  const uint8_t m = Mark(false, 1, false, 1);
  Speaker s({Record(F, K, A0, D, F, m, kUnitContinuesBit), Record(F, K, A1, D, F, m), Record(F, K, AN0, D, F, m)});
  const UnitJoinShape whole{0, 2, 0, 0, 0};
  const UnitJoinShape right{0, 1, 1, 1, 1};
  auto edge = [&](int32_t unit) { return UnitSelect_JoinEdge(unit, 2, s.db); };
  EXPECT_EQ(UnitSelect_JointCost(edge(0), edge(1), whole, s.db), 0);  // recorded one after the other
  EXPECT_EQ(UnitSelect_JointCost(edge(1), edge(1), right, s.db), 0);  // both halves of one unit
  EXPECT_EQ(UnitSelect_JointCost(edge(1), edge(0), right, s.db), 65536 + 5LL * 32768);     // A1 then A0
  EXPECT_EQ(UnitSelect_JointCost(edge(1), edge(2), right, s.db), 65536 + 1005LL * 32768);  // A1 then AN0

  // One Viterbi step: the continuing pair costs the target cost / 10 plus
  // the path before it.
  auto sentence = std::make_unique<SentenceRecord>();
  auto channel = std::make_unique<UnitSelectChannel>();
  auto work = std::make_unique<UnitSearchWork>();
  channel->sentence = sentence.get();
  sentence->wordCount = 1;
  channel->targets[0] = UnitTarget{0, 0, 0, 0, kUnitHalfWhole, 0};
  channel->targets[1] = UnitTarget{0, 0, 1, 1, kUnitHalfWhole, 0};
  channel->targetCount = 2;
  channel->candidates[0].units[0] = 0;
  channel->candidates[0].unitCount = 1;
  channel->candidates[1].units[0] = 1;
  channel->candidates[1].units[1] = 2;
  channel->candidates[1].unitCount = 2;
  work->paths[0].cost[0] = 777;
  work->paths[1].predecessor = 0;
  work->keptContextCost[0] = 55;
  work->keptContextCost[1] = 0;
  ASSERT_EQ(UnitSelect_JoinCost(1, channel.get(), work.get(), &s.speaker), 1);
  EXPECT_EQ(work->paths[1].cost[0], 777 + 5);
  EXPECT_EQ(work->paths[1].back[0], 0);
  EXPECT_EQ(work->paths[1].cost[1], 777 + 65536);  // a plain join inside a word
  // A path start takes the target cost / 10 alone.
  work->paths[1].predecessor = -1;
  ASSERT_EQ(UnitSelect_JoinCost(1, channel.get(), work.get(), &s.speaker), 1);
  EXPECT_EQ(work->paths[1].cost[0], 5);
}

TEST(UnitKeysCfr, TenByteContextKeyAndTheTargetTest) {
  const uint8_t A0 = Code("A0"), B = Code("B"), ON1 = Code("ON1");
  UnitClassKey key{};
  UnitClassKey_Make(Record(F, ON1, A0, B, F, Mark(true, 3, false, 1), 0x07), &key);
  UnitContextKey left{}, right{};
  ASSERT_EQ(UnitContextKey_Make(key, &left, 1), 1);
  ASSERT_EQ(UnitContextKey_Make(key, &right, 2), 1);
  const uint8_t on = ClassKeyLeftClass[PhoneUnstressedCode[ON1]];  // AN0
  EXPECT_EQ(std::vector<uint8_t>(left.bytes, left.bytes + 10),
            (std::vector<uint8_t>{0, 7, A0, 1, 1, ContextKeyLeftClass[on], 30, on, 1, PhoneBroadClass[B]}));
  EXPECT_EQ(std::vector<uint8_t>(right.bytes, right.bytes + 10),
            (std::vector<uint8_t>{1, 7, A0, 3, 0, ContextKeyRightClass[B], 10 + 1, B, 3, 1}));
  EXPECT_EQ(UnitContextKey_Make(key, &left, 3), 0);

  EXPECT_EQ(TargetPhone_LacksFeature(Record(0, 0, B, 0, 0, 0)), 0);
  EXPECT_EQ(TargetPhone_LacksFeature(Record(0, 0, Code("P"), 0, 0, 0)), 1);
  EXPECT_EQ(TargetPhone_LacksFeature(Record(0, 0, Code("TD"), 0, 0, 0)), 0);
  EXPECT_EQ(TargetPhone_LacksFeature(Record(0, 0, Code("tq"), 0, 0, 0)), 1);
}

TEST(SyncRowsCfr, EveryNamedPhoneHasARow) {
  for (int32_t code = 1; code < kPhoneTableSize; ++code) {
    if (PhoneTable[code][0] == '\0' || (code >= kPauseUnitFirst && code <= kPauseUnitLast)) continue;
    SCOPED_TRACE(PhoneTable[code]);
    EXPECT_NE(SyncPhoneIds[static_cast<size_t>(code)], 0);
    EXPECT_NE(SyncVisemes[static_cast<size_t>(code)], 0);
  }
  // Stress forms share a row; the nearest sounds of the shared table.
  EXPECT_EQ(SyncPhoneIds[Code("A1")], SyncPhoneIds[Code("A0")]);
  EXPECT_EQ(SyncPhoneIds[Code("aa2")], SyncPhoneIds[Code("AA0")]);
  EXPECT_EQ(SyncPhoneIds[Code("TX")], SyncPhoneIds[Code("T")]);
  EXPECT_EQ(SyncPhoneIds[Code("J")], SyncPhoneIds[Code("y")]);
  EXPECT_EQ(SyncPhoneIds[Code("send")], 0);
}

}  // namespace
