// Unit selection search and costs: the pure cost helpers, the candidate
// tiers and pruning on a speaker built in memory, and whole searches on a
// synthetic speaker written by the database tool and loaded by the engine.
#include "backend/unit_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"
#include "support/written_speaker.h"

namespace fs = std::filesystem;

namespace {

// Irish phone codes used below.
constexpr uint8_t A0 = 1, A1 = 2, AA1 = 5, B = 22, D = 24, EH1 = 27, K = 49, L = 50, M = 51, N = 52, S = 68, T = 70;
constexpr uint8_t kBefore = 101;  // boundary code before a phrase

UnitRecord Record(uint8_t b0, uint8_t b1, uint8_t phone, uint8_t b3, uint8_t b4, uint8_t mark = 0, uint8_t kind = 0) {
  return UnitRecord{{b0, b1, phone, b3, b4, mark, kind}};
}
// Field by field: the record has padding.
bool SameAudio(const UnitAudioRecord& a, const UnitAudioRecord& b) {
  return a.audioPosition == b.audioPosition && a.pitchMarkPosition == b.pitchMarkPosition &&
         a.startLength == b.startLength && a.middleLength == b.middleLength && a.endLength == b.endLength &&
         a.firstHalfSamples == b.firstHalfSamples && a.secondHalfSamples == b.secondHalfSamples &&
         a.codedSize == b.codedSize && a.firstHalfMarks == b.firstHalfMarks &&
         a.secondHalfMarks == b.secondHalfMarks && a.nameIndex == b.nameIndex;
}
uint8_t Mark(int left, int right, bool leftEdge = false, bool rightEdge = false) {
  return static_cast<uint8_t>((leftEdge ? 0x80 : 0) | (rightEdge ? 0x40 : 0) | (left << 3) | right);
}

// ---- The pure helpers -------------------------------------------------------------------

TEST(UnitCostHelpers, MagnitudeClassDurationCodeAndRunFactor) {
  struct Magnitude {
    int64_t value;
    int32_t cls;
  };
  for (const Magnitude& m : std::vector<Magnitude>{{-5, 0},
                                                   {0, 0},
                                                   {32768, 0},
                                                   {32769, 1},
                                                   {65536, 1},
                                                   {65537, 2},
                                                   {int64_t{1} << 29, 14},
                                                   {(int64_t{1} << 29) + 1, 15},
                                                   {int64_t{1} << 30, 15},
                                                   {(int64_t{1} << 30) + 1, 16},
                                                   {int64_t{1} << 40, 16}}) {
    EXPECT_EQ(UnitSelect_MagnitudeClass(m.value), m.cls) << m.value;
  }
  struct Duration {
    int32_t duration;
    uint8_t code;
  };
  for (const Duration& d :
       std::vector<Duration>{{124, 2}, {125, 3}, {20000, 255}, {24, 0}, {25, 1}, {0, 0}, {-60, 0}}) {
    EXPECT_EQ(UnitSelect_DurationCode(d.duration), d.code) << d.duration;
  }
  struct Run {
    int32_t total, weighted, factor;
  };
  for (const Run& r : std::vector<Run>{{1, 0, 32768}, {2, 0, 32768}, {3, 0, 21845}, {5, 3, 5957}, {1000, 1000, 21}}) {
    EXPECT_EQ(UnitSelect_RunFactor(r.total, r.weighted), r.factor) << r.total << " " << r.weighted;
  }
}

TEST(UnitCostHelpers, ScaledProductAndCombinedCost) {
  struct Case {
    int32_t c, d, a;
    int64_t product;
    int32_t cost;
  };
  const std::vector<Case> cases = {
      {0, 100, 32768, 100, 100},
      {0, 32768, 32768, 32768, 32768},
      // d of class 1 loses its lowest bit before the product.
      {0, 32769, 32768, 32768, 32768},
      {0, 65537, 16384, 32768, 32768},
      {2, 13107, 32768, 13107, 2 * 32768 + 13107},
      {1000, 0, 32768, 0, 32768000},
      {0, -4096, 32768, -4096, 0},  // a negative result gives 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitSelect_ScaledProduct(c.d, c.a), c.product) << c.d << " " << c.a;
    EXPECT_EQ(UnitSelect_CombineCost(c.c, c.d, c.a), c.cost) << c.c << " " << c.d << " " << c.a;
  }
  EXPECT_EQ(UnitSelect_CombineCost(100000, 0, 1), INT32_MAX);
}

TEST(UnitCostHelpers, F0PositionsArgMinAndJoinTypes) {
  struct Positions {
    int32_t u, w, v, start, end;
  };
  for (const Positions& p : std::vector<Positions>{{0, 0, 0, 0, 0},
                                                   {100, 0, 100, 0, 11},
                                                   {100, 50, 75, 6, 8},
                                                   {100, 99, 100, 11, 11},
                                                   {100, 40, 0, 4, 4},    // an obstruent: v = 0
                                                   {100, 0, 5, 0, 0}}) {  // end never before start
    int32_t start = -1, end = -1;
    UnitSelect_F0Positions(p.u, p.w, p.v, &start, &end);
    EXPECT_EQ(start, p.start) << p.u << " " << p.w << " " << p.v;
    EXPECT_EQ(end, p.end) << p.u << " " << p.w << " " << p.v;
  }

  const int64_t values[] = {5, 3, 3, 7, 1, 1};
  EXPECT_EQ(UnitSelect_ArgMin(0, 3, values), 1);  // the first of equal smallest
  EXPECT_EQ(UnitSelect_ArgMin(2, 3, values), 2);
  EXPECT_EQ(UnitSelect_ArgMin(0, 5, values), 4);
  EXPECT_EQ(UnitSelect_ArgMin(3, 3, values), 3);

  EXPECT_EQ(UnitSelect_JoinType(0, 0, true), 0);
  EXPECT_EQ(UnitSelect_JoinType(0, 0, false), 4);
  EXPECT_EQ(UnitSelect_JoinType(1, 0, true), 1);
  EXPECT_EQ(UnitSelect_JoinType(0, 1, false), 2);
  EXPECT_EQ(UnitSelect_JoinType(1, 1, true), 3);
}

// ---- A speaker built in memory -------------------------------------------------------------

struct MemUnit {
  UnitRecord record;
  uint8_t duration = 0;
  uint8_t pitch[3] = {0, 0, 0};
  uint8_t join[3] = {0, 0, 0};
  int16_t spectral[3] = {0, 0, 0};
  uint8_t nameIndex = 0;
};

// Columns and classes of a UnitDatabase, owned by the test. No unit files:
// audio records cannot be read from it.
struct MemorySpeaker {
  std::vector<MemUnit> units;
  std::vector<std::vector<int32_t>> classMembers;
  std::vector<uint8_t> nameCodes = {0, kClassCodeOther, kClassCodeExp};  // names 0 GEN, 1 other, 2 EXP

  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  std::vector<UnitRecord> records;
  std::vector<uint8_t> durations, nameIndex, pitch[3], join[3];
  std::vector<int16_t> spectral[3];
  std::vector<int32_t> classIndex, members, cepValues;
  std::vector<int32_t*> cepRows, firstMember;
  std::vector<UnitClassSize> sizes;
  std::vector<UnitClassKey> keys;

  ~MemorySpeaker() { TriangleTable_Free(&db.classDistance); }

  // Cepstral distance 1000 x |a - b| over 4 codebook entries.
  void Finish() {
    const size_t n = units.size();
    db.unitTotal = static_cast<int32_t>(n);
    for (const MemUnit& u : units) {
      records.push_back(u.record);
      durations.push_back(u.duration);
      nameIndex.push_back(u.nameIndex);
      for (int b = 0; b < 3; ++b) {
        pitch[b].push_back(u.pitch[b]);
        join[b].push_back(u.join[b]);
        spectral[b].push_back(u.spectral[b]);
      }
    }
    db.unitRecords = records.data();
    db.durationCodes = durations.data();
    db.nameIndex = nameIndex.data();
    db.nameClassCodes = nameCodes.data();
    db.nameCount = static_cast<int16_t>(nameCodes.size());
    for (int b = 0; b < 3; ++b) {
      db.pitchValues[b] = pitch[b].data();
      db.joinValues[b] = join[b].data();
      db.spectralCodes[b] = spectral[b].data();
    }
    classIndex.assign(n, -1);
    for (size_t c = 0; c < classMembers.size(); ++c) {
      for (int32_t u : classMembers[c]) {
        classIndex[static_cast<size_t>(u)] = static_cast<int32_t>(c);
        members.push_back(u);
      }
      sizes.push_back(static_cast<UnitClassSize>(classMembers[c].size()));
    }
    size_t at = 0;
    for (size_t c = 0; c < classMembers.size(); ++c) {
      firstMember.push_back(members.data() + at);
      at += classMembers[c].size();
    }
    keys.resize(classMembers.size());
    db.classIndex = classIndex.data();
    db.classes.count = static_cast<int32_t>(classMembers.size());
    db.classes.sizes = sizes.data();
    db.classes.members = members.data();
    db.classes.firstMember = firstMember.data();
    db.classes.keys = keys.data();
    constexpr int kCodebook = 4;
    for (int i = 0; i < kCodebook; ++i) {
      for (int j = 0; j <= i; ++j) cepValues.push_back(1000 * (i - j));
    }
    for (int i = 0; i < kCodebook; ++i) cepRows.push_back(cepValues.data() + i * (i + 1) / 2);
    db.cepstralDistance.count = kCodebook;
    db.cepstralDistance.rows = cepRows.data();
    db.cepstralDistance.values = cepValues.data();
    ASSERT_EQ(Make_Dist_Table(&db), 1);
    speaker.db = &db;
    speaker.classCount = db.classes.count;
  }
};

// One target of a hand-built phrase.
struct TargetSpec {
  UnitRecord record;
  std::vector<int32_t> classes;
  int16_t exact = 0;  // leading classes that are exact-key classes
  int8_t half = kUnitHalfWhole;
  int32_t word = 0;
  int16_t duration = 100;
  bool samePhone = false;           // the right half of the phone before
  int16_t f0[3] = {100, 100, 100};  // the word's F0 at its start, middle and end
};

// A channel, its sentence and its search storage.
struct Phrase {
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();
  std::unique_ptr<UnitSearchWork> work = std::make_unique<UnitSearchWork>();

  // Every word has one syllable over all its phones, F0 100 throughout.
  explicit Phrase(const std::vector<TargetSpec>& specs) {
    channel->sentence = sentence.get();
    int32_t words = 0;
    for (const TargetSpec& s : specs) words = std::max(words, s.word + 1);
    sentence->wordCount = static_cast<int16_t>(words);
    for (int32_t w = 0; w < words; ++w) {
      SentenceWord& word = sentence->words[w];
      word.syllables = &sentence->syllables[w];
      word.syllableCount = 1;
    }
    int32_t t = 0;
    for (const TargetSpec& s : specs) {
      SentenceWord& word = sentence->words[s.word];
      // A whole target alone in its syllable reads F0 values 0 and 11, a
      // left half 0 and 5, a right half 6 and 11.
      int16_t* f0 = sentence->syllables[s.word].f0;
      for (int32_t i = 0; i < kSyllableF0Values; ++i) f0[i] = s.f0[i < 5 ? 0 : i < 7 ? 1 : 2];
      if (!s.samePhone) {
        const int32_t phone = word.phoneCount++;
        word.targets[phone] = s.record;
        word.phones[phone] = s.record.bytes[kUnitPhoneByte];
        word.durations[phone] = s.duration;
      }
      UnitTarget& target = channel->targets[t];
      target.word = static_cast<uint8_t>(s.word);
      target.syllable = 0;
      target.phone = static_cast<uint8_t>(word.phoneCount - 1);
      target.indexInWord = static_cast<uint8_t>(word.targetCount++);
      target.halfMode = s.half;
      target.obstruent = static_cast<uint8_t>(TargetPhone_LacksFeature(s.record));
      TargetCandidates& c = channel->candidates[t];
      c.classCount = static_cast<int16_t>(s.classes.size());
      c.exactClassCount = s.exact;
      std::copy(s.classes.begin(), s.classes.end(), c.classes);
      ++t;
    }
    channel->targetCount = t;
  }

  std::vector<int32_t> Units(int32_t target) const {
    const TargetCandidates& c = channel->candidates[target];
    return std::vector<int32_t>(c.units, c.units + c.unitCount);
  }
  std::vector<int32_t> Chosen() const {
    const UnitSelectChosen& c = channel->chosen;
    return std::vector<int32_t>(c.units, c.units + c.count);
  }
};

// ---- Context cost -------------------------------------------------------------------------------

TEST(UnitContextCost, MismatchLevelsAndProsodicPart) {
  // The target: A1 between B and D, strengths L 1 / R 1, duration code 10,
  // F0 10 at both ends.
  const UnitRecord target = Record(kBefore, B, A1, D, kBefore, Mark(1, 1));
  struct Case {
    const char* what;
    UnitRecord unit;
    uint8_t duration = 10;
    uint8_t pitch[3] = {10, 10, 10};
    uint8_t name = 0;
    int8_t half = kUnitHalfWhole;
    uint8_t emotion = 0;
    int32_t cost;
  };
  const int32_t kS = 32768;
  std::vector<Case> cases = {
      {"the same unit", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 0, 0, 0, 0},
      // Same phone without stress: base 5, stress cost [1][0] 100.
      {"stress only", Record(kBefore, B, A0, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 0, 0, 0, 105 * kS},
      {"another phone", Record(kBefore, B, AA1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 0, 0, 0, 1000 * kS},
      // Left neighbours of the same manner (stops): the manner level.
      {"left neighbour", Record(kBefore, K, A1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 0, 0, 0, 100 * kS},
      {"left neighbour, right half",
       Record(kBefore, K, A1, D, kBefore, Mark(1, 1)),
       10,
       {10, 10, 10},
       0,
       kUnitHalfRight,
       0,
       0},
      // Right neighbours of different manner: 500 more.
      {"right neighbour", Record(kBefore, B, A1, N, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 0, 0, 0, 500 * kS},
      {"right neighbour, left half",
       Record(kBefore, B, A1, N, kBefore, Mark(1, 1)),
       10,
       {10, 10, 10},
       0,
       kUnitHalfLeft,
       0,
       0},
      // Strengths: left [1][3] 20, right [1][4] 500.
      {"strengths", Record(kBefore, B, A1, D, kBefore, Mark(3, 4)), 10, {10, 10, 10}, 0, 0, 0, 520 * kS},
      {"other class name", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 1, 0, 0, 10 * kS},
      {"EXP name, no emotion", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 2, 0, 0, 1000 * kS},
      {"EXP name, emotion", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {10, 10, 10}, 2, 0, 12, 0},
      // Prosody (run factor 32768 keeps d): duration codes 10 and 6 are
      // 65536 apart; L and R below 2 give d = y / 2 + x.
      {"duration", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 6, {10, 10, 10}, 0, 0, 0, 65536},
      {"F0 at the start", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {6, 10, 10}, 0, 0, 0, 32768},
      // A right half starts at the middle boundary, a left half ends there.
      {"F0 of a right half", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 10, {6, 10, 10}, 0, kUnitHalfRight, 0, 0},
      {"F0 of a left half",
       Record(kBefore, B, A1, D, kBefore, Mark(1, 1)),
       10,
       {10, 6, 10},
       0,
       kUnitHalfLeft,
       0,
       32768},
      // EXP unit on a word with emotion: d / 16.
      {"duration, EXP with emotion", Record(kBefore, B, A1, D, kBefore, Mark(1, 1)), 6, {10, 10, 10}, 2, 0, 12, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySpeaker m;
    MemUnit u;
    u.record = c.unit;
    u.duration = c.duration;
    std::copy(c.pitch, c.pitch + 3, u.pitch);
    u.nameIndex = c.name;
    m.units = {u};
    m.classMembers = {{0}};
    m.Finish();
    Phrase p({TargetSpec{target, {0}, 1, c.half}});
    p.sentence->words[0].emotionMark = c.emotion;
    const UnitTargetValues values{10, 10, 10};
    EXPECT_EQ(UnitSelect_ContextCost(0, p.channel.get(), 0, values, 32768, &m.speaker), c.cost);
  }
}

TEST(UnitContextCost, StrongBoundariesAndObstruents) {
  const int32_t kS = 32768;
  MemorySpeaker m;
  MemUnit strong;  // A1 with L 2, R 2: the prosodic part is d = y / 8 + x / 8
  strong.record = Record(kBefore, B, A1, D, kBefore, Mark(2, 2));
  strong.duration = 6;
  std::fill(strong.pitch, strong.pitch + 3, 10);
  MemUnit stop;  // T before A1, its right neighbour as in the target
  stop.record = Record(kBefore, S, T, A1, D, Mark(1, 1));
  stop.duration = 6;
  MemUnit stopOther = stop;  // ... before another vowel
  stopOther.record = Record(kBefore, S, T, EH1, D, Mark(1, 1));
  m.units = {strong, stop, stopOther};
  m.classMembers = {{0}, {1}, {2}};
  m.Finish();
  const UnitTargetValues values{10, 10, 10};

  Phrase vowel({TargetSpec{Record(kBefore, B, A1, D, kBefore, Mark(2, 2)), {0}}});
  EXPECT_EQ(UnitSelect_ContextCost(0, vowel.channel.get(), 0, values, 32768, &m.speaker), 65536 / 8);

  // Obstruent target: d = x / 5; the same following phone halves c
  // (left neighbour of another manner: 500, halved to 250).
  Phrase obstruent({TargetSpec{Record(kBefore, M, T, A1, D, Mark(1, 1)), {1}}});
  ASSERT_EQ(obstruent.channel->targets[0].obstruent, 1);
  EXPECT_EQ(UnitSelect_ContextCost(1, obstruent.channel.get(), 0, values, 32768, &m.speaker), 250 * kS + 13107);
  // Another following vowel: 500 + 100 (same manner only), not halved.
  EXPECT_EQ(UnitSelect_ContextCost(2, obstruent.channel.get(), 0, values, 32768, &m.speaker), 600 * kS + 13107);
}

// ---- Join cost ----------------------------------------------------------------------------------

TEST(UnitJoinCost, RecordedNeighboursAndBoundaryPenalties) {
  MemorySpeaker m;
  m.units.resize(503);
  for (int32_t u = 0; u < 503; ++u) {
    m.units[static_cast<size_t>(u)].record = Record(kBefore, B, A1, D, kBefore, Mark(1, 1));
    for (int b = 0; b < 3; ++b) {
      m.units[static_cast<size_t>(u)].pitch[b] = 100;
      m.units[static_cast<size_t>(u)].join[b] = 60;
    }
  }
  m.units[500].record.bytes[kUnitKindByte] = 0x80;                                   // runs on into 501
  m.units[10].record = Record(kBefore, B, A1, D, kBefore, Mark(1, 1, false, true));  // right edge
  m.units[11].record = Record(kBefore, B, A1, D, kBefore, Mark(3, 1, true, false));  // left edge, L 3
  m.units[12].record = Record(kBefore, B, A1, D, kBefore, Mark(2, 1, true, false));  // left edge, L 2
  m.units[13].record = Record(kBefore, B, EH1, D, kBefore, Mark(1, 1));
  m.units[14].nameIndex = 2;                                      // "EXP"
  m.units[15].spectral[2] = static_cast<int16_t>((1 << 14) | 3);  // unvoiced class, codebook entry 3
  m.units[16].spectral[0] = 2;                                    // voiced, codebook entry 2
  m.units[17].pitch[0] = 106;                                     // pitch step 100 -> 106
  m.Finish();
  const UnitDatabase& db = m.db;
  auto edge = [&](int32_t unit, int32_t boundary) { return UnitSelect_JoinEdge(unit, boundary, db); };
  UnitJoinShape whole{0, 2, 0, 0, 0};
  UnitJoinShape right{0, 1, 1, 1, 1};
  const int64_t kS = 32768, base = 65536;
  const int64_t pitchStep = 10 * 2 * (36 * 32768 / 206);  // join type 0 weighs pitch by 10

  struct Case {
    const char* what;
    int32_t earlier, later;
    UnitJoinShape shape;
    int64_t cost;
  };
  const std::vector<Case> cases = {
      {"500 runs on into 501", 500, 501, whole, 0},
      {"500 does not run on into 502", 500, 502, whole, base},
      {"501 does not run on into 502", 501, 502, whole, base},
      {"the two halves of one unit", 7, 7, right, 0},
      {"halves of two units, same phone", 7, 8, right, base + 5 * kS},
      {"halves of two units, other phone", 7, 13, right, base + 1005 * kS},
      {"one side an edge", 10, 20, whole, base + 1000 * kS},
      {"both sides edges, L 3", 10, 11, whole, base / 8 + 1000 * kS},  // edge cost [1][3]
      {"both sides edges, L 2", 10, 12, whole, base / 2 + 500 * kS},   // edge cost [1][2]
      {"one EXP unit", 14, 20, whole, base + 2000 * kS},
      {"spectral classes and distance", 15, 16, whole, 10 * 1000 + base + 100 * kS},
      {"pitch step", 20, 17, whole, pitchStep + base},
  };
  for (const Case& c : cases) {
    const UnitJoinEdge e = edge(c.earlier, c.shape.earlierBoundary);
    const UnitJoinEdge l = edge(c.later, c.shape.laterBoundary);
    EXPECT_EQ(UnitSelect_JointCost(e, l, c.shape, db), c.cost) << c.what;
  }
}

// ---- Pruning ------------------------------------------------------------------------------------

TEST(UnitPrune, KeepsCandidatesWithinAQuarterOfTheSpreadAboveTheMean) {
  struct Case {
    const char* what;
    std::vector<int64_t> costs;
    int32_t forwardAt;  // candidate with a nonzero forward run, -1 none
    std::vector<int32_t> kept;
  };
  const std::vector<int64_t> tenAndOne = {100, 100, 100, 100, 100, 1100, 100, 100, 100, 100, 100};
  const std::vector<Case> cases = {
      // Mean 190, threshold 212: the 1100 goes.
      {"ten of 100 and one of 1100", tenAndOne, -1, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
      {"... unless its forward run is nonzero", tenAndOne, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"ten candidates are never pruned",
       {100, 100, 100, 100, 100, 1100, 100, 100, 100, 100},
       -1,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Large costs: the mean is summed shifted by k - 10.
      {"large costs",
       {int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40,
        int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40, int64_t{3} << 40, int64_t{9} << 40},
       -1,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phrase p({TargetSpec{Record(kBefore, B, A1, D, kBefore), {}}});
    TargetCandidates& tc = p.channel->candidates[0];
    UnitTargetPath& path = p.work->paths[0];
    tc.unitCount = static_cast<int32_t>(c.costs.size());
    for (int32_t i = 0; i < tc.unitCount; ++i) {
      tc.units[i] = 1000 + i;
      path.cost[i] = c.costs[static_cast<size_t>(i)];
      path.back[i] = static_cast<int16_t>(i % 3);
      p.work->keptForwardRun[i] = static_cast<int16_t>(i == c.forwardAt ? 2 : 0);
      p.work->keptContextCost[i] = 7 * i;
    }
    const bool pruned = tc.unitCount > 10;
    UnitSelect_Prune(0, p.channel.get(), p.work.get(), 1);
    ASSERT_EQ(tc.unitCount, static_cast<int32_t>(c.kept.size()));
    for (size_t k = 0; k < c.kept.size(); ++k) {
      const int32_t from = c.kept[k];
      EXPECT_EQ(tc.units[k], 1000 + from);
      EXPECT_EQ(path.cost[k], c.costs[static_cast<size_t>(from)]);
      EXPECT_EQ(path.back[k], from % 3);
      EXPECT_EQ(p.work->keptContextCost[k], 7 * from);
    }
    // The sorted copy for the backward runs follows the pruning.
    if (!pruned) continue;
    std::vector<int32_t> sorted(tc.units, tc.units + tc.unitCount);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::vector<int32_t>(path.sortedUnits, path.sortedUnits + tc.unitCount), sorted);
  }
}

// ---- Candidate tiers ------------------------------------------------------------------------------

// Class 0 holds the even units 0, 2, ..., 2(n - 1); unit 2k runs on into
// 2k + 1 (class 1) for k below `runs`. Unit 2k has duration code k + 1, so the
// cheaper ones come first. Class 2 holds one unit of another phone.
void TierSpeaker(MemorySpeaker* m, int32_t n, int32_t runs) {
  for (int32_t k = 0; k < n; ++k) {
    MemUnit even;
    even.record = Record(kBefore, B, A1, D, kBefore, 0, k < runs ? 0x80 : 0);
    even.duration = static_cast<uint8_t>(k + 1);
    MemUnit odd;
    odd.record = Record(B, A1, D, kBefore, kBefore);
    m->units.push_back(even);
    m->units.push_back(odd);
  }
  MemUnit other;
  other.record = Record(kBefore, kBefore, S, kBefore, kBefore);
  m->units.push_back(other);
  m->classMembers.assign(3, {});
  for (int32_t k = 0; k < n; ++k) {
    m->classMembers[0].push_back(2 * k);
    m->classMembers[1].push_back(2 * k + 1);
  }
  m->classMembers[2].push_back(2 * n);
  m->Finish();
}

std::set<int32_t> Evens(int32_t from, int32_t to) {
  std::set<int32_t> s;
  for (int32_t k = from; k < to; ++k) s.insert(2 * k);
  return s;
}

TEST(UnitCandidates, TiersOfRunKeysAreTakenToTheCosts) {
  struct Case {
    const char* what;
    int32_t units, runs;
    std::set<int32_t> kept;
  };
  const std::vector<Case> cases = {
      // Tiers at 0 and 20: the runs stay, the ten cheapest others follow.
      {"a tier starts before 30", 40, 20,
       [] {
         std::set<int32_t> s = Evens(0, 20);
         std::set<int32_t> r = Evens(20, 30);
         s.insert(r.begin(), r.end());
         return s;
       }()},
      // A tier starts exactly at 30: the first 30 in run order.
      {"a tier starts at 30", 40, 30, Evens(0, 30)},
      // One tier of 40: the 30 cheapest.
      {"one tier", 40, 0, Evens(0, 30)},
      {"30 or fewer are all kept", 25, 5, Evens(0, 25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySpeaker m;
    TierSpeaker(&m, c.units, c.runs);
    const UnitRecord r = Record(kBefore, B, A1, D, kBefore);
    Phrase p({TargetSpec{r, {0}}, TargetSpec{Record(B, A1, D, kBefore, kBefore), {1}},
              TargetSpec{Record(A1, D, S, kBefore, kBefore), {2}}});
    p.sentence->words[0].durations[0] = 1;  // duration code 0
    UnitSearch_Begin(p.channel.get(), p.work.get());
    UnitSelect_Candidates(0, p.channel.get(), p.work.get(), &m.speaker);
    const std::vector<int32_t> units = p.Units(0);
    EXPECT_EQ(std::set<int32_t>(units.begin(), units.end()), c.kept);
    EXPECT_EQ(units.size(), c.kept.size());
    // Run units lead the list.
    for (int32_t k = 0; k < std::min<int32_t>(c.runs, 30); ++k) EXPECT_LT(units[static_cast<size_t>(k)], 2 * c.runs);
  }
}

TEST(UnitCandidates, ExactClassCandidatesReplaceTheLastKeptOnes) {
  // Class 0: 40 cheap units of the target's own key; class 1 (the exact-key
  // class): 10 dearer ones (duration far off).
  MemorySpeaker m;
  for (int32_t k = 0; k < 50; ++k) {
    MemUnit u;
    u.record = Record(kBefore, B, A1, D, kBefore);
    u.duration = static_cast<uint8_t>(k < 40 ? 1 + k / 4 : 200 + k);
    m.units.push_back(u);
  }
  m.classMembers.assign(2, {});
  for (int32_t k = 0; k < 50; ++k) m.classMembers[k < 40 ? 0 : 1].push_back(k);
  m.Finish();
  Phrase p({TargetSpec{Record(kBefore, B, A1, D, kBefore), {1, 0}, 1}});
  p.sentence->words[0].durations[0] = 1;
  UnitSearch_Begin(p.channel.get(), p.work.get());
  UnitSelect_Candidates(0, p.channel.get(), p.work.get(), &m.speaker);
  const std::vector<int32_t> units = p.Units(0);
  ASSERT_EQ(units.size(), 30u);
  // The 25 cheapest of class 0 first, then the five cheapest of class 1,
  // which replaced the last kept ones from the end backwards.
  for (size_t k = 0; k < 25; ++k) EXPECT_LT(units[k], 40) << k;
  EXPECT_EQ(std::vector<int32_t>(units.begin() + 25, units.end()), (std::vector<int32_t>{44, 43, 42, 41, 40}));
  // Costs go with their units (a whole phrase run: T 1, W 1).
  for (size_t k = 0; k < 30; ++k) {
    EXPECT_EQ(p.work->keptContextCost[k], UnitSelect_ContextCost(units[k], p.channel.get(), 0, p.work->values,
                                                                 UnitSelect_RunFactor(1, 1), &m.speaker));
  }
}

TEST(UnitCandidates, NoClassGivesNoCandidateAndClearsTheEmotionMark) {
  MemorySpeaker m;
  TierSpeaker(&m, 3, 0);
  Phrase p({TargetSpec{Record(kBefore, B, A1, D, kBefore), {}}});
  p.sentence->words[0].emotionMark = kEmotionMarkSet;
  UnitSearch_Begin(p.channel.get(), p.work.get());
  UnitSelect_Candidates(0, p.channel.get(), p.work.get(), &m.speaker);
  EXPECT_EQ(p.channel->candidates[0].unitCount, 0);
  EXPECT_EQ(p.sentence->words[0].emotionMark, 0);
}

TEST(UnitContiguity, RunsStopAtTheLastUnitOfTheDatabase) {
  MemorySpeaker m;
  TierSpeaker(&m, 2, 0);
  // The last unit claims to run on into a unit that does not exist.
  const int32_t last = m.db.unitTotal - 1;
  m.records[static_cast<size_t>(last)].bytes[kUnitKindByte] |= 0x80;
  Phrase p({TargetSpec{Record(kBefore, kBefore, S, kBefore, kBefore), {2}},
            TargetSpec{Record(kBefore, B, A1, D, kBefore), {0, 1, 2}}});
  UnitSearch_Begin(p.channel.get(), p.work.get());
  UnitSelect_Candidates(0, p.channel.get(), p.work.get(), &m.speaker);
  ASSERT_EQ(p.Units(0), std::vector<int32_t>{last});
  EXPECT_EQ(p.work->keptForwardRun[0], 0);
}

// ---- Whole searches on a written speaker ----------------------------------------------------------

// The tool's synthetic speaker over every second phone (so it lacks the
// others), written into a container and loaded by the engine's readers.
class SearchOnWrittenSpeaker : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ByteSwapFlag = 0;
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_unit_search_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    fs::create_directories(*dir_);
    const std::string folder = dir_->string() + "/";
    const kxdb::LangProfile* profile = kxdb::FindLangProfile("ire");
    ASSERT_NE(profile, nullptr);
    kxdb::SyntheticSpeakerOptions options;
    options.phoneStride = 2;
    const kxdb::SpeakerDescription description = kxdb::MakeSyntheticSpeaker(*profile, options);
    WrittenSpeaker_Load(*profile, description, folder, &db_, &indexPath_);
    ASSERT_FALSE(HasFatalFailure());
    speaker_ = UnitSelectSpeaker{};
    speaker_.db = db_;
    speaker_.classCount = db_->classes.count;
    loaded_ = true;
  }
  static void TearDownTestSuite() {
    if (db_ != nullptr) UnitDatabase_Unload(db_, indexPath_->c_str());
    delete db_;
    db_ = nullptr;
    DbContainer_Clear();
    fs::remove_all(*dir_);
    delete dir_;
    delete indexPath_;
  }

  void SetUp() override { ASSERT_TRUE(loaded_) << "the synthetic speaker did not load"; }

  const UnitDatabase& Db() const { return *db_; }
  bool Continues(int32_t u) const { return (Db().unitRecords[u].bytes[kUnitKindByte] & 0x80) != 0; }

  // The longest run of units recorded one after the other whose sequence of
  // phones occurs nowhere else in the database, at most `limit` long.
  std::vector<int32_t> UniqueRun(int32_t limit) const {
    std::vector<int32_t> best;
    const UnitDatabase& db = Db();
    for (int32_t i = 0; i < db.unitTotal; ++i) {
      int32_t n = 1;
      while (n < limit && i + n < db.unitTotal && Continues(i + n - 1)) ++n;
      bool unique = true;
      for (int32_t j = 0; j + n <= db.unitTotal && unique; ++j) {
        if (j == i) continue;
        bool same = true;
        for (int32_t k = 0; k < n && same; ++k) {
          same = db.unitRecords[j + k].bytes[kUnitPhoneByte] == db.unitRecords[i + k].bytes[kUnitPhoneByte];
        }
        unique = !same;
      }
      if (unique && n > static_cast<int32_t>(best.size())) {
        best.clear();
        for (int32_t k = 0; k < n; ++k) best.push_back(i + k);
      }
    }
    return best;
  }

  // A target shaped after a unit: its record (kind cleared), its duration
  // and F0 (the target has a word of its own), its own class as the
  // exact-key class and the classes of other phones of its manner.
  TargetSpec TargetFor(int32_t unit, int32_t word, int8_t half = kUnitHalfWhole) const {
    const UnitDatabase& db = Db();
    TargetSpec s;
    s.record = db.unitRecords[unit];
    s.record.bytes[kUnitKindByte] = 0;
    s.word = word;
    s.half = half;
    s.duration = static_cast<int16_t>(50 * db.durationCodes[unit]);
    for (int b = 0; b < 3; ++b) s.f0[b] = db.pitchValues[b][unit];
    const int32_t own = OwnClass(s.record);
    s.classes = {own};
    const uint8_t manner = PhoneBroadClass[s.record.bytes[kUnitPhoneByte]];
    for (int32_t c = 0; c < db.classes.count && s.classes.size() < 30; ++c) {
      if (c != own && PhoneBroadClass[db.classes.keys[c].bytes[1]] == manner) s.classes.push_back(c);
    }
    s.exact = 1;
    return s;
  }
  // The class of the record's own key; -1 when the database has none.
  int32_t OwnClass(const UnitRecord& record) const {
    UnitClassKey key{};
    UnitClassKey_Make(record, &key);
    int32_t own = -1;
    return UnitClassKey_EqualRange(Db().classes, key, 5, &own) == 1 ? own : -1;
  }
  // Whether the database has a unit of the phone.
  bool HasPhone(uint8_t phone) const {
    for (int32_t u = 0; u < Db().unitTotal; ++u) {
      if (Db().unitRecords[u].bytes[kUnitPhoneByte] == phone) return true;
    }
    return false;
  }
  int32_t Search(Phrase& p) { return UnitSelect_Search(p.channel.get(), p.work.get(), &speaker_); }

  static fs::path* dir_;
  static std::string* indexPath_;
  static UnitDatabase* db_;
  static UnitSelectSpeaker speaker_;
  static bool loaded_;
};

fs::path* SearchOnWrittenSpeaker::dir_ = nullptr;
std::string* SearchOnWrittenSpeaker::indexPath_ = nullptr;
UnitDatabase* SearchOnWrittenSpeaker::db_ = nullptr;
UnitSelectSpeaker SearchOnWrittenSpeaker::speaker_{};
bool SearchOnWrittenSpeaker::loaded_ = false;

TEST_F(SearchOnWrittenSpeaker, APhraseFromOneRecordingPicksItsUnitsWithZeroJoinCost) {
  const std::vector<int32_t> run = UniqueRun(8);
  ASSERT_GE(run.size(), 5u);
  std::vector<TargetSpec> specs;
  for (size_t k = 0; k < run.size(); ++k) specs.push_back(TargetFor(run[k], static_cast<int32_t>(k)));
  Phrase p(specs);
  ASSERT_EQ(Search(p), static_cast<int32_t>(run.size()));
  EXPECT_EQ(p.Chosen(), run);
  const UnitSelectChosen& chosen = p.channel->chosen;
  for (int32_t t = 0; t < chosen.count; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(chosen.targets[t].halfMode, kUnitHalfWhole);
    EXPECT_EQ(chosen.targets[t].phone, p.channel->targets[t].phone);
    ASSERT_NE(chosen.records[t], nullptr);
    UnitAudioRecord expected{};
    UnitRecordBuffer buffer{};
    ASSERT_EQ(UnitRecord_Load(&expected, run[static_cast<size_t>(t)], &buffer, Db()), 1);
    EXPECT_TRUE(SameAudio(*chosen.records[t], expected));
    if (t == 0) continue;
    const UnitJoinShape shape = UnitSelect_JoinShape(p.channel.get(), t - 1, t);
    const UnitJoinEdge e = UnitSelect_JoinEdge(chosen.units[t - 1], shape.earlierBoundary, Db());
    const UnitJoinEdge l = UnitSelect_JoinEdge(chosen.units[t], shape.laterBoundary, Db());
    EXPECT_EQ(UnitSelect_JointCost(e, l, shape, Db()), 0);
  }
  // Only whole-phrase runs are kept; the recording's own is one of them.
  for (int32_t t = 0; t < p.channel->targetCount; ++t) {
    const std::vector<int32_t> units = p.Units(t);
    EXPECT_NE(std::find(units.begin(), units.end(), run[static_cast<size_t>(t)]), units.end()) << t;
  }

  // The same run after a target from elsewhere: no candidate covers the
  // phrase, the run tiers lead and the costs decide among the rest.
  int32_t other = (run[0] + Db().unitTotal / 2) % Db().unitTotal;
  if (other + 1 == run[0]) other = (other + 5) % Db().unitTotal;
  std::vector<TargetSpec> longer = {TargetFor(other, 0)};
  longer[0].classes = {Db().classIndex[other]};  // nothing of it runs on into the run
  for (size_t k = 0; k < run.size(); ++k) longer.push_back(TargetFor(run[k], 1 + static_cast<int32_t>(k)));
  Phrase q(longer);
  ASSERT_EQ(Search(q), static_cast<int32_t>(longer.size()));
  // The chosen units after the first follow each other in one recording.
  const std::vector<int32_t> units = q.Chosen();
  for (size_t k = 2; k < units.size(); ++k) {
    EXPECT_EQ(units[k], units[k - 1] + 1) << k;
    EXPECT_TRUE(Continues(units[k - 1])) << k;
  }
  EXPECT_EQ(q.channel->chosen.targets[1].word, 1);
}

TEST_F(SearchOnWrittenSpeaker, HalvesThatChooseOneUnitMerge) {
  const std::vector<int32_t> run = UniqueRun(4);
  ASSERT_GE(run.size(), 3u);
  // The middle unit's phone as a left and a right half.
  Phrase p({TargetFor(run[0], 0), TargetFor(run[1], 1, kUnitHalfLeft),
            [&] {
              TargetSpec s = TargetFor(run[1], 1, kUnitHalfRight);
              s.samePhone = true;
              return s;
            }(),
            TargetFor(run[2], 2)});
  ASSERT_EQ(Search(p), 3);
  EXPECT_EQ(p.Chosen(), (std::vector<int32_t>{run[0], run[1], run[2]}));
  const UnitSelectChosen& chosen = p.channel->chosen;
  EXPECT_EQ(chosen.targets[1].halfMode, kUnitHalfWhole);
  EXPECT_EQ(chosen.targets[1].word, 1);
  EXPECT_EQ(chosen.targets[2].word, 2);
  EXPECT_EQ(chosen.records[1], &chosen.slots[1]);
}

TEST_F(SearchOnWrittenSpeaker, AMissingPhoneIsBridged) {
  const std::vector<int32_t> run = UniqueRun(6);
  ASSERT_GE(run.size(), 4u);
  // A phone the speaker lacks: its own key finds no class.
  uint8_t phone = 1;
  while (phone < 83 && HasPhone(phone)) ++phone;
  ASSERT_LT(phone, 83);
  TargetSpec gap;
  gap.record = Record(kBefore, kBefore, phone, kBefore, kBefore);
  ASSERT_EQ(OwnClass(gap.record), -1);
  gap.word = 2;
  Phrase p({TargetFor(run[0], 0), TargetFor(run[1], 1), gap, TargetFor(run[2], 3), TargetFor(run[3], 4)});
  ASSERT_EQ(Search(p), 4);
  EXPECT_EQ(p.channel->candidates[2].unitCount, 0);
  const UnitSelectChosen& chosen = p.channel->chosen;
  const std::vector<int32_t> units = p.Chosen();
  EXPECT_EQ(units, (std::vector<int32_t>{run[0], run[1], run[2], run[3]}));
  EXPECT_EQ(chosen.targets[2].word, 3);  // the target after the gap
  EXPECT_EQ(p.work->paths[3].predecessor, 1);
  for (int32_t t = 0; t < chosen.count; ++t) EXPECT_NE(chosen.records[t], nullptr);

  // A phrase of nothing but missing phones gives no unit.
  gap.word = 0;
  Phrase none({gap});
  EXPECT_EQ(Search(none), 0);
}

TEST_F(SearchOnWrittenSpeaker, LongPhrasesKeepTheirPathCostsExact) {
  // 400 targets whose phone no candidate has: every context cost is above
  // 1000 x 32768, so the path passes the 32-bit range within 140 targets.
  const std::vector<int32_t> run = UniqueRun(3);
  ASSERT_GE(run.size(), 2u);
  const UnitDatabase& db = Db();
  std::vector<TargetSpec> specs;
  for (int32_t k = 0; k < 400; ++k) {
    TargetSpec s;
    s.record = Record(kBefore, kBefore, L, kBefore, kBefore);
    s.classes = {db.classIndex[run[static_cast<size_t>(k % 2)]]};
    s.word = k / 50;
    specs.push_back(s);
  }
  ASSERT_NE(db.unitRecords[run[0]].bytes[2], L);
  Phrase p(specs);
  ASSERT_EQ(Search(p), 400);
  const UnitTargetPath& last = p.work->paths[399];
  const int64_t best = last.cost[last.chosen];
  EXPECT_GT(best, int64_t{INT32_MAX});
  for (int32_t k = 0; k < p.channel->candidates[399].unitCount; ++k) EXPECT_GE(last.cost[k], best);
  // Costs only grow along the path.
  for (int32_t t = 1; t < 400; ++t) {
    const UnitTargetPath& a = p.work->paths[t - 1];
    const UnitTargetPath& b = p.work->paths[t];
    EXPECT_GT(b.cost[b.chosen], a.cost[a.chosen]) << t;
  }
}

TEST_F(SearchOnWrittenSpeaker, AnUnreadableRecordIsDroppedWithItsSlotCleared) {
  const std::vector<int32_t> run = UniqueRun(4);
  ASSERT_GE(run.size(), 3u);
  UnitDatabase& db = *db_;
  // Move the first sub-database's records beyond its file's end.
  int32_t s = 0;
  while (s + 1 < db.subDbCount && db.subDbs[s + 1].firstUnit <= run[1]) ++s;
  SubDbInfo& sub = db.subDbs[s];
  const int32_t dataStart = sub.dataStart;
  Phrase p({TargetFor(run[0], 0), TargetFor(run[1], 1), TargetFor(run[2], 2)});
  std::memset(static_cast<void*>(p.channel->chosen.slots), 0xAB, sizeof p.channel->chosen.slots);
  sub.dataStart = 0x7FFF0000;
  const int32_t count = Search(p);
  sub.dataStart = dataStart;
  EXPECT_EQ(count, 0);
  const std::vector<uint8_t> cleared(sizeof(UnitAudioRecord), 0);
  for (int32_t t = 0; t < 3; ++t) {
    EXPECT_EQ(0, std::memcmp(&p.channel->chosen.slots[t], cleared.data(), cleared.size())) << t;
  }
  ASSERT_EQ(Search(p), 3);
}

TEST_F(SearchOnWrittenSpeaker, HistoryModeCountsCandidatesAndChoices) {
  const std::vector<int32_t> run = UniqueRun(4);
  ASSERT_GE(run.size(), 3u);
  UnitDatabase& db = *db_;
  std::vector<int32_t> candidates(static_cast<size_t>(db.unitTotal), 0), chosen(candidates);
  db.historyMode = 1;
  db.candidateCounts = candidates.data();
  db.chosenCounts = chosen.data();
  Phrase p({TargetFor(run[0], 0), TargetFor(run[1], 1, kUnitHalfLeft),
            [&] {
              TargetSpec s = TargetFor(run[1], 1, kUnitHalfRight);
              s.samePhone = true;
              return s;
            }(),
            TargetFor(run[2], 2)});
  Search(p);
  Search(p);
  db.historyMode = 0;
  db.candidateCounts = nullptr;
  db.chosenCounts = nullptr;
  std::vector<int32_t> expectCandidates(candidates.size(), 0);
  for (int32_t t = 0; t < p.channel->targetCount; ++t) {
    for (int32_t u : p.Units(t)) expectCandidates[static_cast<size_t>(u)] += 2;
  }
  EXPECT_EQ(candidates, expectCandidates);
  // Both halves count their unit before they merge.
  EXPECT_EQ(chosen[static_cast<size_t>(run[0])], 2);
  EXPECT_EQ(chosen[static_cast<size_t>(run[1])], 4);
  EXPECT_EQ(chosen[static_cast<size_t>(run[2])], 2);
}

TEST_F(SearchOnWrittenSpeaker, TheSearchAllocatesNothing) {
  const std::vector<int32_t> run = UniqueRun(8);
  std::vector<TargetSpec> specs;
  for (size_t k = 0; k < run.size(); ++k) specs.push_back(TargetFor(run[k], static_cast<int32_t>(k)));
  Phrase p(specs);
  // Any allocation through the engine's allocator would fail once and call
  // the sleeper before retrying.
  static int32_t sleeps = 0;
  sleeps = 0;
  Mem_SetTestSleeper([](long) { ++sleeps; });
  Mem_SetTestFailures(1);
  Search(p);
  Mem_SetTestFailures(0);
  Mem_SetTestSleeper(nullptr);
  EXPECT_EQ(sleeps, 0);
  EXPECT_EQ(p.Chosen(), run);
}

}  // namespace
