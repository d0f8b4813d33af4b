// The search's quick paths against the plain ones, on a written speaker
// whose classes are full of ties: a speaker prepared at load (keys made
// once, rank keys, run filters, the continuation bits) chooses exactly what
// a bare one does, and one search step prices every join as the single-join
// cost does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_search.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"
#include "support/written_speaker.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kCopies = 40;  // recordings of the same phones: classes of 40 tied units

// The speaker is written, loaded and prepared once for the suite and held in static members, so
// both tests share one database, and a test that alters it must put it back.
class SearchPaths : public ::testing::Test {
 protected:
  // A failed assertion here returns from this function at once, leaving the later members null or
  // unset. The process id in the folder name keeps runs at the same time from deleting each
  // other's files.
  static void SetUpTestSuite() {
    ByteSwapFlag = 0;
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_search_paths_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    fs::create_directories(*dir_);
    const std::string folder = dir_->string() + "/";
    const kxdb::LangProfile* profile = kxdb::FindLangProfile("ire");
    ASSERT_NE(profile, nullptr);
    WrittenSpeaker_Load(*profile, WrittenSpeaker_Copies(*profile, kCopies), folder, &db_, &indexPath_);
    // A fatal assertion inside a called function ends only that function, so the failure has to be
    // asked for before db_ is used.
    ASSERT_FALSE(HasFatalFailure());
    prepared_ = new UnitSelectSpeaker{};
    ASSERT_EQ(UnitSelect_PrepareSpeaker(prepared_, db_), 1);
    // Set last, so it stays false after an early return above, and SetUp then fails each test
    // before its body can use a null pointer.
    loaded_ = true;
  }
  // The prepared speaker goes before the database it was made from, and indexPath_ is deleted last
  // because unloading still reads it. The null checks cover a set-up that stopped early.
  static void TearDownTestSuite() {
    if (prepared_ != nullptr) UnitSelect_FreeSpeaker(prepared_);
    delete prepared_;
    if (db_ != nullptr) UnitDatabase_Unload(db_, indexPath_->c_str());
    delete db_;
    DbContainer_Clear();
    fs::remove_all(*dir_);
    delete dir_;
    delete indexPath_;
  }
  void SetUp() override { ASSERT_TRUE(loaded_) << "the speaker did not load"; }

  static inline fs::path* dir_ = nullptr;
  static inline std::string* indexPath_ = nullptr;
  static inline UnitDatabase* db_ = nullptr;
  static inline UnitSelectSpeaker* prepared_ = nullptr;
  static inline bool loaded_ = false;
};

// One phrase of words shaped after runs of the speaker's units: their
// records (some phones and strengths changed), so that runs, halves and
// long tiers of equal run keys all occur.
void BuildPhrase(const UnitDatabase& db, std::mt19937& rng, SentenceRecord* s) {
  *s = SentenceRecord{};
  // 2 to 5 words of 1 to 4 phones each, so a phrase has between 2 and 20 phones.
  const int32_t words = 2 + static_cast<int32_t>(rng() % 4);
  int32_t unit = static_cast<int32_t>(rng() % static_cast<uint32_t>(db.unitTotal));
  for (int32_t w = 0; w < words; ++w) {
    SentenceWord& word = s->words[w];
    SyllableRecord& syllable = s->syllables[w];
    const int32_t phones = 1 + static_cast<int32_t>(rng() % 4);
    word.phoneCount = static_cast<uint8_t>(phones);
    // The record points into itself: the word to its entry in s->syllables, the syllable to the
    // word's phones. It must be filled in place, since a copy would keep pointers into the old
    // record.
    word.syllables = &syllable;
    word.syllableCount = 1;
    syllable.phones = word.phones;
    syllable.phoneCount = word.phoneCount;
    for (int32_t i = 0; i < kSyllableF0Values; ++i) syllable.f0[i] = static_cast<int16_t>(90 + rng() % 60);
    for (int32_t j = 0; j < phones; ++j) {
      // One phone in five jumps to a random unit. The others take the unit after the last one, and
      // since the position carries over from word to word, a run can cross word boundaries.
      if (rng() % 5 == 0) unit = static_cast<int32_t>(rng() % static_cast<uint32_t>(db.unitTotal));
      UnitRecord r = db.unitRecords[unit];
      // r is a copy, so the changes here and below shape the target only and leave the database
      // record as it was.
      r.bytes[kUnitKindByte] &= kUnitKindMask;
      if (rng() % 6 == 0)
        r.bytes[kUnitPhoneByte] = db.unitRecords[rng() % static_cast<uint32_t>(db.unitTotal)].bytes[kUnitPhoneByte];
      if (rng() % 6 == 0) r.bytes[kUnitMarkByte] = static_cast<uint8_t>(rng() & 0xE7);  // left strength 0-4
      word.targets[j] = r;
      word.phones[j] = r.bytes[kUnitPhoneByte];
      word.stressMarks[j] = kStressNone;
      word.durations[j] = static_cast<int16_t>(500 + rng() % 1200);
      // The walk goes on from the unit even when its phone or strengths were changed above, so a
      // changed target sits inside an otherwise matching run. After the last unit it wraps to 0.
      unit = (unit + 1) % db.unitTotal;
    }
  }
  s->wordCount = static_cast<int16_t>(words);
  s->syllableTotal = static_cast<int16_t>(words);
  s->phraseCount = 1;
  s->phrases[0] =
      PhraseRecord{0, static_cast<int16_t>(words), static_cast<int16_t>(words), &s->words[0], &s->syllables[0]};
  s->currentPhrase = 0;
}

// Everything the selection leaves for the rest of the engine and the next
// target to read.
struct Outcome {
  std::vector<std::vector<int32_t>> classes, units;
  std::vector<int32_t> halves, chosen;
  // The vectors compare element by element, so the same classes or units in another order count as
  // a difference.
  bool operator==(const Outcome&) const = default;
};

// Channel and work storage are new for each call, so nothing left there by one run can reach the
// next. The results are copied out before both are destroyed.
Outcome Select(SentenceRecord* sentence, const UnitSelectSpeaker* speaker) {
  auto channel = std::make_unique<UnitSelectChannel>();
  auto work = std::make_unique<UnitSearchWork>();
  channel->sentence = sentence;
  channel->search = work.get();
  UnitSelect_Run(channel.get(), speaker);
  Outcome o;
  for (int32_t t = 0; t < channel->targetCount; ++t) {
    const TargetCandidates& c = channel->candidates[t];
    o.classes.emplace_back(c.classes, c.classes + c.classCount);
    o.units.emplace_back(c.units, c.units + c.unitCount);
    o.halves.push_back(channel->targets[t].halfMode);
  }
  // The chosen list has its own count, which can be below targetCount: two halves that choose one
  // unit merge, and a target without candidates is left out.
  for (int32_t k = 0; k < channel->chosen.count; ++k) o.chosen.push_back(channel->chosen.units[k]);
  return o;
}

TEST_F(SearchPaths, PreparedSpeakerChoosesWhatABareOneDoes) {
  // These three checks make sure the quick paths are really there. Without them the test could
  // compare the plain path with itself and pass.
  ASSERT_EQ(prepared_->classesHoldEveryUnit, 1);
  ASSERT_NE(prepared_->continuesBits, nullptr);
  ASSERT_NE(prepared_->rankKeysInListOrder[0], nullptr);
  // Only the database: keys made when compared, no filters, records read.
  const UnitSelectSpeaker bare{db_, db_->classes.count, {}, {}, nullptr, 0};
  std::mt19937 rng(2027);
  auto sentence = std::make_unique<SentenceRecord>();
  int32_t halves = 0, candidates = 0;
  for (int32_t phrase = 0; phrase < 60; ++phrase) {
    SCOPED_TRACE(phrase);
    BuildPhrase(*db_, rng, sentence.get());
    const Outcome quick = Select(sentence.get(), prepared_);
    // Both calls get the same writable sentence, so anything the first run changes in it is input
    // to the second.
    const Outcome plain = Select(sentence.get(), &bare);
    // Two empty outcomes would be equal too, so an empty choice has to fail by itself.
    ASSERT_FALSE(quick.chosen.empty());
    EXPECT_EQ(quick, plain);
    for (int32_t h : quick.halves) halves += h != kUnitHalfWhole;
    for (const auto& u : quick.units) candidates += static_cast<int32_t>(u.size());
  }
  EXPECT_GT(halves, 0);         // half targets were ranked by context
  EXPECT_GT(candidates, 3000);  // and full candidate lists searched
}

// Each round sets up two targets by hand, lets UnitSelect_JoinCost fill the path of the second,
// then works out every cost again from UnitSelect_JointCost and compares both the cost and the
// back pointer.
TEST_F(SearchPaths, SearchStepPricesEveryJoinAsTheSingleJoinCost) {
  UnitDatabase& db = *db_;
  // Marks of every kind on the units, put back afterwards.
  struct Restore {
    UnitDatabase& db;
    std::vector<UnitRecord> saved;
    // Done in a destructor because a failed ASSERT returns from the middle of the test, and the
    // database is shared with the other test.
    ~Restore() { std::memcpy(db.unitRecords, saved.data(), saved.size() * sizeof(UnitRecord)); }
  } restore{db, std::vector<UnitRecord>(db.unitRecords, db.unitRecords + db.unitTotal)};
  std::mt19937 rng(7);
  for (int32_t u = 0; u < db.unitTotal; ++u) {
    // About half of the units get a new mark byte. The mask clears bits 3 and 4, so the left
    // strength in bits 3 to 5 comes out as 0 or 4.
    if (rng() % 2 == 0) db.unitRecords[u].bytes[kUnitMarkByte] = static_cast<uint8_t>(rng() & 0xE7);
  }
  auto channel = std::make_unique<UnitSelectChannel>();
  auto work = std::make_unique<UnitSearchWork>();
  for (int32_t round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int32_t earlierCount = 1 + static_cast<int32_t>(rng() % kUnitKeptCandidates);
    const int32_t laterCount = 1 + static_cast<int32_t>(rng() % kUnitKeptCandidates);
    channel->targets[0] = UnitTarget{0, 0, 0, 0, static_cast<int8_t>(rng() % 2), static_cast<uint8_t>(rng() % 2)};
    // After a left half the later target gets half mode 2, the right half; otherwise it gets 0 or
    // 1.
    channel->targets[1] = UnitTarget{static_cast<uint8_t>(rng() % 2),
                                     0,
                                     0,
                                     0,
                                     static_cast<int8_t>(channel->targets[0].halfMode == kUnitHalfLeft ? 2 : rng() % 2),
                                     static_cast<uint8_t>(rng() % 2)};
    TargetCandidates& before = channel->candidates[0];
    TargetCandidates& current = channel->candidates[1];
    before.unitCount = earlierCount;
    current.unitCount = laterCount;
    for (int32_t j = 0; j < earlierCount; ++j) {
      // The last unit is left out so that from + 1 below is still a unit: with 100 units this
      // draws 0 to 98, and the follower is at most 99.
      before.units[j] = static_cast<int32_t>(rng() % static_cast<uint32_t>(db.unitTotal - 1));
      work->paths[0].cost[j] = static_cast<int64_t>(rng() % 4) << (rng() % 30);  // ties and wide sums
    }
    for (int32_t k = 0; k < laterCount; ++k) {
      const uint32_t pick = rng() % 3;
      const int32_t from = before.units[rng() % static_cast<uint32_t>(earlierCount)];
      // A third of the later candidates repeat an earlier unit and a third are the unit right
      // after one. Purely random picks would seldom give these pairs, which can join at no cost.
      current.units[k] = pick == 0   ? from
                         : pick == 1 ? from + 1
                                     : static_cast<int32_t>(rng() % static_cast<uint32_t>(db.unitTotal));
      work->keptContextCost[k] = static_cast<int32_t>(rng() % 100000);
    }
    // Names target 0 as the one to join to; in a full search this can lie further back, when
    // targets between have no candidates.
    work->paths[1].predecessor = 0;
    ASSERT_EQ(UnitSelect_JoinCost(1, channel.get(), work.get(), prepared_), 1);

    const UnitJoinShape shape = UnitSelect_JoinShape(channel.get(), 0, 1);
    for (int32_t k = 0; k < laterCount; ++k) {
      const UnitJoinEdge start = UnitSelect_JoinEdge(current.units[k], shape.laterBoundary, db);
      int64_t values[kUnitKeptCandidates];
      for (int32_t j = 0; j < earlierCount; ++j) {
        const UnitJoinEdge end = UnitSelect_JoinEdge(before.units[j], shape.earlierBoundary, db);
        // Only the context cost is divided, before the path and join costs are added, so the
        // rounding matches only if the search step divides at the same place.
        values[j] = work->keptContextCost[k] / kUnitContextCostDivisor + work->paths[0].cost[j] +
                    UnitSelect_JointCost(end, start, shape, db);
      }
      // UnitSelect_ArgMin takes an inclusive last index and returns the first of equal smallest
      // values, so the back pointer is checked on ties as well.
      const int32_t best = UnitSelect_ArgMin(0, earlierCount - 1, values);
      ASSERT_EQ(work->paths[1].back[k], best) << k;
      ASSERT_EQ(work->paths[1].cost[k], values[best]) << k;
    }
  }
}

// Class ranking by the rank keys made at load against keys made when
// compared, over a large table of random classes and slices of its
// context-key lists, with remembered classes among them.
TEST(RankKeys, RankingReadsTheSameCostsAsTheKeysMadeWhenCompared) {
  std::mt19937 rng(99);
  auto randomRecord = [&] {
    UnitRecord r;
    // Phone bytes run from 1 to kPhoneCount - 1, never 0; the mark and kind bytes are then
    // overwritten with values of their own.
    for (int32_t i = 0; i < kUnitRecordBytes; ++i) r.bytes[i] = static_cast<uint8_t>(1 + rng() % (kPhoneCount - 1));
    r.bytes[kUnitMarkByte] = static_cast<uint8_t>(rng() & 0xE7);
    r.bytes[kUnitKindByte] = static_cast<uint8_t>(rng() % 3);
    return r;
  };
  std::vector<UnitClassKey> keys;
  for (int32_t i = 0; i < 6000; ++i) {
    UnitClassKey k;
    UnitClassKey_Make(randomRecord(), &k);
    keys.push_back(k);
  }
  auto keyLess = [](const UnitClassKey& a, const UnitClassKey& b) {
    return UnitKey_CompareBytes(a.bytes, b.bytes, kUnitClassKeyBytes) < 0;
  };
  std::sort(keys.begin(), keys.end(), keyLess);
  // std::unique removes only neighbouring equals, so the sort has to come first. The table may end
  // up with fewer than 6000 classes.
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const UnitClassKey& a, const UnitClassKey& b) {
                           return UnitKey_CompareBytes(a.bytes, b.bytes, kUnitClassKeyBytes) == 0;
                         }),
             keys.end());
  const auto count = static_cast<int32_t>(keys.size());
  std::vector<UnitClassSize> sizes;
  for (int32_t c = 0; c < count; ++c) sizes.push_back(static_cast<UnitClassSize>(1 + rng() % 20));
  auto db = std::make_unique<UnitDatabase>();
  db->classes.count = count;
  // The database borrows the vectors' storage, so none of them may grow once its pointer is taken.
  // Only the class table and the context lists are filled in.
  db->classes.sizes = sizes.data();
  db->classes.keys = keys.data();
  std::vector<int32_t> sides[2];
  for (int32_t side = 0; side < 2; ++side) {
    std::vector<std::pair<UnitContextKey, int32_t>> order;
    for (int32_t c = 0; c < count; ++c) {
      UnitContextKey k;
      UnitContextKey_Make(keys[static_cast<size_t>(c)], &k, side + 1);
      order.push_back({k, c});
    }
    // Entries were added in class order and the sort is stable, so classes with equal context keys
    // stay in ascending class number.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return UnitKey_CompareBytes(a.first.bytes, b.first.bytes, kUnitContextKeyBytes) < 0;
    });
    for (const auto& entry : order) sides[side].push_back(entry.second);
    db->contextIndex.sides[side] = ContextKeyList{count, sides[side].data()};
  }
  UnitSelectSpeaker prepared{};
  ASSERT_EQ(UnitSelect_PrepareSpeaker(&prepared, db.get()), 1);
  ASSERT_NE(prepared.rankKeysInListOrder[1], nullptr);
  const UnitSelectSpeaker bare{db.get(), count, {}, {}, nullptr, 0};

  auto a = std::make_unique<UnitSelectChannel>();
  auto b = std::make_unique<UnitSelectChannel>();
  int32_t reordered = 0;
  for (int32_t round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const int32_t type = 1 + static_cast<int32_t>(rng() % 2);
    const std::vector<int32_t>& list = sides[type - 1];
    const int32_t length = 1 + static_cast<int32_t>(rng() % 600);
    // The slice must be shorter than the table, or the modulus would not be positive. With 6000
    // classes and a length of 600, from is 0 to 5399 and the slice ends at index 5998 at the
    // latest.
    const int32_t from = static_cast<int32_t>(rng() % static_cast<uint32_t>(count - length));
    const int32_t maxClasses = rng() % 2 == 0 ? kClassesPerContextLookup : kClassesPerTarget;
    // Classes hold 1 to 20 units, so two classes of 20 already reach a limit of 40; a third of the
    // rounds use it to bring the unit limit into play.
    const int32_t maxUnits = rng() % 3 == 0 ? 40 : kMaxRankUnits;
    const UnitRecord record = randomRecord();
    const int16_t remembered = static_cast<int16_t>(rng() % 4 == 0 ? 1 + rng() % 5 : 0);
    // The channels are reused from round to round, so both are put back to the same state before
    // ranking.
    for (UnitSelectChannel* ch : {a.get(), b.get()}) {
      ch->rememberedCount = remembered;
      ch->classCount = 0;
    }
    for (int32_t i = 0; i < remembered; ++i) {
      // One draw goes to both channels. It comes from the slice being ranked, so a remembered
      // class is among the candidates, and the same one may be drawn twice.
      a->rememberedClasses[i] = b->rememberedClasses[i] =
          list[static_cast<size_t>(from) + rng() % static_cast<uint32_t>(length)];
    }
    int32_t outA[kClassesPerTarget], outB[kClassesPerTarget];
    const int32_t n = UnitSelect_RankClasses(maxClasses, maxUnits, outA, record, type, list.data() + from, length,
                                             a.get(), &prepared);
    ASSERT_EQ(
        UnitSelect_RankClasses(maxClasses, maxUnits, outB, record, type, list.data() + from, length, b.get(), &bare),
        n);
    ASSERT_EQ(std::vector<int32_t>(outA, outA + n), std::vector<int32_t>(outB, outB + n));
    // Counts the rounds whose result differs from the plain start of the slice; if ranking merely
    // copied its input, the two speakers would agree without proving anything.
    reordered += n > 1 && !std::equal(outA, outA + n, list.data() + from);
  }
  EXPECT_GT(reordered, 100);  // the ranking did reorder, most rounds
  UnitSelect_FreeSpeaker(&prepared);
}

}  // namespace
