// The decoded-unit cache: its replacement and budget on its own, and through
// the engine, where the speech and sync records must not change by a single
// sample whatever the budget, with two channels sharing it on two threads,
// and with units whose audio does not decode cleanly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend/unit_cache.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

// ---- The cache on its own ------------------------------------------------------

UnitAudioRecord Record(int32_t position, int16_t codedSize = 100, uint8_t file = 0) {
  UnitAudioRecord r{};
  r.audioPosition = position;
  r.codedSize = codedSize;
  r.nameIndex = file;
  return r;
}

// Stores `kept` samples valued position + i after a lead-in of 7.
void StoreUnit(UnitCache* c, const UnitAudioRecord& r, int32_t kept) {
  std::vector<int16_t> s(static_cast<size_t>(kept));
  for (int32_t i = 0; i < kept; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(r.audioPosition + i);
  UnitCache_Store(c, r, s.data(), kept + 7, kept);
}

bool Held(UnitCache* c, const UnitAudioRecord& r) {
  std::vector<int16_t> dest(4096);
  int32_t decoded = 0;
  return UnitCache_Fetch(c, r, dest.data(), 4096, &decoded) >= 0;
}

struct CacheFixture : ::testing::Test {
  void SetUp() override { ASSERT_EQ(UnitCache_Init(&cache, 1000, kUnitCacheDefaultBytes), 1); }
  void TearDown() override { UnitCache_Release(&cache); }
  UnitCache cache{};
};

TEST_F(CacheFixture, FetchGivesTheKeptSamplesAtTheEndOfTheDecodedOnes) {
  StoreUnit(&cache, Record(500), 10);
  std::vector<int16_t> dest(40, -1);
  int32_t decoded = 0;
  ASSERT_EQ(UnitCache_Fetch(&cache, Record(500), dest.data(), 40, &decoded), 10);
  EXPECT_EQ(decoded, 17);
  EXPECT_EQ(dest[6], -1);  // the lead-in is not held: untouched
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(dest[static_cast<size_t>(7 + i)], 500 + i);
  // A window too small for the decoded count, another coded size or another
  // file is no hit.
  EXPECT_EQ(UnitCache_Fetch(&cache, Record(500), dest.data(), 16, &decoded), -1);
  EXPECT_FALSE(Held(&cache, Record(500, 101)));
  EXPECT_FALSE(Held(&cache, Record(500, 100, 1)));
  const UnitCacheStats s = UnitCache_Stats(&cache);
  EXPECT_EQ(s.entries, 1);
  EXPECT_EQ(s.bytes, 20);
  EXPECT_EQ(s.hits, 1);
}

TEST_F(CacheFixture, BudgetsEvictOldestProbationFirstAndKeepHotUnits) {
  // Room for ten units of 100 samples.
  UnitCache_SetBudget(&cache, 10 * 200);
  for (int32_t u = 0; u < 4; ++u) StoreUnit(&cache, Record(u * 1000), 100);
  for (int32_t u = 0; u < 4; ++u) ASSERT_TRUE(Held(&cache, Record(u * 1000)));  // now hot
  // A scan of forty units used once each.
  for (int32_t u = 10; u < 50; ++u) StoreUnit(&cache, Record(u * 1000), 100);
  for (int32_t u = 0; u < 4; ++u) EXPECT_TRUE(Held(&cache, Record(u * 1000))) << u;
  EXPECT_TRUE(Held(&cache, Record(49000)));
  EXPECT_FALSE(Held(&cache, Record(10000)));
  EXPECT_LE(UnitCache_Stats(&cache).bytes, 2000);

  // A unit beyond the budget is not stored; one exactly as large pushes out
  // everything else.
  StoreUnit(&cache, Record(77000), 1001);
  EXPECT_FALSE(Held(&cache, Record(77000)));
  StoreUnit(&cache, Record(78000), 1000);
  EXPECT_TRUE(Held(&cache, Record(78000)));
  EXPECT_EQ(UnitCache_Stats(&cache).entries, 1);

  UnitCache_SetBudget(&cache, kUnitCacheOff);
  EXPECT_EQ(UnitCache_Stats(&cache).entries, 0);
  StoreUnit(&cache, Record(1), 1);
  EXPECT_FALSE(Held(&cache, Record(1)));

  UnitCache_SetBudget(&cache, kUnitCacheWholeVoice);
  const int64_t evictions = UnitCache_Stats(&cache).evictions;
  for (int32_t u = 0; u < 3000; ++u) StoreUnit(&cache, Record(u * 7), 50);  // more units than buckets
  EXPECT_EQ(UnitCache_Stats(&cache).entries, 3000);
  EXPECT_EQ(UnitCache_Stats(&cache).evictions, evictions);
  for (int32_t u = 0; u < 3000; u += 37) EXPECT_TRUE(Held(&cache, Record(u * 7))) << u;
}

TEST(UnitCache, AReleasedOrUnmadeCacheDoesNothing) {
  UnitCache c{};
  StoreUnit(&c, Record(5), 10);
  EXPECT_FALSE(Held(&c, Record(5)));
  UnitCache_SetBudget(&c, 100);
  EXPECT_EQ(UnitCache_Stats(&c).entries, 0);
  UnitCache_Release(&c);
  ASSERT_EQ(UnitCache_Init(&c, 0, 100), 1);
  UnitCache_Release(&c);
  UnitCache_Release(&c);
}

// ---- Through the engine --------------------------------------------------------

struct Speech {
  int32_t result = KX_BUFFER_MORE;
  std::vector<uint8_t> pcm;
  std::vector<int32_t> sync;  // each buffer's filled sync words and phones, field by field
};

void AppendRecord(std::vector<int32_t>& out, const SyncInfo_New& r) {
  out.insert(out.end(), {r.wordCapacity, r.phoneCapacity, r.writeIndex, r.frameStart.sample, r.frameEnd.sample,
                         r.frameEnd.word, r.frameEnd.phone, r.frameEnd.sampleInPhone});
  for (int32_t i = 0; i < std::min(r.writeIndex, r.wordCapacity); ++i) {
    const SyncWordEntry& w = r.words[i];
    out.insert(out.end(), {w.phoneCount, w.samples, w.textStart, w.textEnd, w.wordIndex});
    for (int32_t k = 0; k < std::min<int32_t>(w.phoneCount, r.phoneCapacity); ++k) {
      out.insert(out.end(), {w.phones[k].samples, w.phones[k].phoneId});
    }
  }
}

// A whole frame-wise synthesis on the channel number; no assertions (it
// runs on the test's threads too).
Speech Speak(int32_t channel, const std::string& text) {
  Speech s;
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  SyncInfo_New* mine = KX_FN(KX_AllocSyncInfo_New)();
  if (mine == nullptr) return s;
  for (int32_t flag = KX_FLAG_START;; flag = KX_FLAG_NEXT) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    const int32_t r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text.c_str(), buffer.data(), &bytes, flag, channel,
                                               0, &sync, &marks, -1, -1, -1, -1, 0, 0);
    if (r != KX_BUFFER_MORE || bytes < 0 || bytes > KX_BUFFER_BYTES_PCM16 || sync == nullptr) {
      s.result = r;
      break;
    }
    s.pcm.insert(s.pcm.end(), buffer.begin(), buffer.begin() + bytes);
    KX_FN(KX_CopySyncInfo_New)(mine, sync);
    AppendRecord(s.sync, *mine);
  }
  KX_FN(KX_FreeSyncInfo_New)(mine);
  return s;
}

const std::vector<std::string> kPhrases = {
    "Hello, this is a test.",
    "The colonel thought the yacht looked beautiful in the morning light.",
    "The builders poured the concrete for the new school yard, and the rain drummed on the tin roof all "
    "through the night.",
    "Why?",
    // Spoken twice in one text: the second time from the cache.
    "Hello, this is a test. Hello, this is a test.",
};

UnitCache& Cache() { return Engine_Speaker(0)->unitCache; }

// The budgets the output must not depend on: none, the default, about one
// unit (the longest unit's samples), the whole voice.
struct Budget {
  const char* name;
  int64_t bytes;
};
std::vector<Budget> Budgets() {
  const int64_t oneUnit = int64_t{2} * Engine_Speaker(0)->waveLimits.unitSamples;
  return {{"off", kUnitCacheOff},
          {"default", kUnitCacheDefaultBytes},
          {"one unit", oneUnit},
          {"whole voice", kUnitCacheWholeVoice}};
}

void ExpectSame(const Speech& expected, const Speech& got, const std::string& what) {
  ASSERT_EQ(expected.result, KX_BUFFER_DONE) << what;
  ASSERT_EQ(got.result, KX_BUFFER_DONE) << what;
  EXPECT_GT(expected.pcm.size(), 2000u) << what;
  EXPECT_TRUE(expected.pcm == got.pcm) << what << ": the speech differs";
  EXPECT_TRUE(expected.sync == got.sync) << what << ": the sync records differ";
}

// Every phrase with every budget, each budget starting from an empty cache
// and then again with what the phrases before left in it, against the
// speech without a cache.
void ExpectBudgetsSpeakAlike() {
  std::vector<Speech> plain;
  ASSERT_EQ(Speaker_SetUnitCacheBytes(0, kUnitCacheOff), 1);
  for (const std::string& p : kPhrases) plain.push_back(Speak(0, p));
  for (const Budget& b : Budgets()) {
    Speaker_SetUnitCacheBytes(0, kUnitCacheOff);  // empties it
    ASSERT_EQ(Speaker_SetUnitCacheBytes(0, b.bytes), 1);
    EXPECT_EQ(Speaker_UnitCacheBytes(0), b.bytes);
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < kPhrases.size(); ++i) {
        ExpectSame(plain[i], Speak(0, kPhrases[i]), std::string(b.name) + " pass " + std::to_string(pass) + ": " +
                                                        kPhrases[i]);
      }
    }
    const UnitCacheStats s = UnitCache_Stats(&Cache());
    if (b.bytes == kUnitCacheOff) {
      EXPECT_EQ(s.entries, 0);
    } else {
      EXPECT_GT(s.hits, 0) << b.name;
      if (b.bytes > 0) {
        EXPECT_LE(s.bytes, b.bytes) << b.name;
      }
    }
  }
  // With the whole voice held, speaking everything again decodes nothing.
  const int64_t misses = UnitCache_Stats(&Cache()).misses;
  for (const std::string& p : kPhrases) Speak(0, p);
  EXPECT_EQ(UnitCache_Stats(&Cache()).misses, misses);
}

class UnitCacheSpeech : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_unit_cache_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }
  static int32_t Load(const std::string& folder) {
    return KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1);
  }
  static fs::path* folder_;
};
fs::path* UnitCacheSpeech::folder_ = nullptr;

TEST_F(UnitCacheSpeech, EveryBudgetGivesTheSameSpeech) {
  ASSERT_EQ(Load(folder_->string()), KX_LOAD_OK);
  EXPECT_EQ(Speaker_UnitCacheBytes(0), kUnitCacheDefaultBytes);
  ExpectBudgetsSpeakAlike();
}

TEST_F(UnitCacheSpeech, EveryBudgetGivesTheSameSpeechWithTheDemoVoice) {
  const char* demo = std::getenv("KX_DEMO_VOICE");
  if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_DEMO_VOICE is not set";
  ASSERT_EQ(Load(demo), KX_LOAD_OK);
  ExpectBudgetsSpeakAlike();
}

TEST_F(UnitCacheSpeech, NoSpeakerNoSetting) {
  EXPECT_EQ(Speaker_SetUnitCacheBytes(0, 100), 0);
  EXPECT_EQ(Speaker_UnitCacheBytes(0), kUnitCacheOff);
}

// Every other unit's stream loses its framing at its last packet (its length
// byte becomes 0): it decodes short, the same way each time, and must never
// be held; the speech is the same with and without the cache.
TEST_F(UnitCacheSpeech, AUnitThatDoesNotDecodeCleanlyIsNotHeld) {
  ASSERT_EQ(Load(folder_->string()), KX_LOAD_OK);
  const UnitDatabase& db = Engine_Speaker(0)->unitDb;
  std::vector<std::string> names(db.names, db.names + db.nameCount);  // kept past the unload
  struct Damage {
    UnitAudioRecord record;
    std::string file;
    int32_t at;
  };
  std::vector<Damage> damage;
  std::vector<UnitAudioRecord> whole;
  UnitRecordBuffer buffer{};
  for (int32_t u = 0; u < db.unitTotal; ++u) {
    UnitAudioRecord r{};
    ASSERT_EQ(UnitRecord_Load(&r, u, &buffer, db), 1);
    if (u % 2 == 1) {
      damage.push_back(Damage{r, db.names[r.nameIndex], -1});
    } else {
      whole.push_back(r);
    }
  }
  KX_FN(KX_UNLOADTTS)(0);

  std::vector<kxdb::ContainerEntry> entries;
  std::string error;
  ASSERT_TRUE(kxdb::FixtureDatabaseEntries("ire", &entries, &error)) << error;
  std::set<std::pair<std::string, int32_t>> cut;  // (file, byte) set to 0
  for (Damage& d : damage) {
    for (kxdb::ContainerEntry& e : entries) {
      const std::string suffix = "/" + d.file + kAudioFileSuffix;
      if (e.name.size() < suffix.size() || e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      // Walk the packets to the last one's length byte.
      int32_t at = d.record.audioPosition, last = -1;
      const int32_t end = d.record.audioPosition + d.record.codedSize;
      while (at < end && at < static_cast<int32_t>(e.data.size()) && e.data[static_cast<size_t>(at)] != 0) {
        last = at;
        at += 1 + e.data[static_cast<size_t>(at)];
      }
      if (last > d.record.audioPosition) {
        e.data[static_cast<size_t>(last)] = 0;
        d.at = last;
        cut.insert({d.file, last});
      }
    }
  }
  ASSERT_FALSE(cut.empty());
  const fs::path damaged = *folder_ / "damaged";
  ASSERT_TRUE(kxdb::WriteFixtureDatabase(damaged.string(), "ire", &error, &entries)) << error;
  ASSERT_EQ(Load(damaged.string()), KX_LOAD_OK);

  // A unit is spoilt when any byte set to 0 lies inside its stream.
  auto spoilt = [&](const UnitAudioRecord& r) {
    for (const auto& [file, at] : cut) {
      if (file == names[r.nameIndex] && at >= r.audioPosition && at < r.audioPosition + r.codedSize) return true;
    }
    return false;
  };
  Speaker_SetUnitCacheBytes(0, kUnitCacheOff);
  std::vector<Speech> plain;
  for (const std::string& p : kPhrases) plain.push_back(Speak(0, p));
  Speaker_SetUnitCacheBytes(0, kUnitCacheWholeVoice);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < kPhrases.size(); ++i) ExpectSame(plain[i], Speak(0, kPhrases[i]), kPhrases[i]);
  }
  int32_t heldWhole = 0, spoiltSeen = 0;
  for (const Damage& d : damage) {
    if (spoilt(d.record)) {
      ++spoiltSeen;
      EXPECT_FALSE(Held(&Cache(), d.record)) << d.record.audioPosition;
    }
  }
  for (const UnitAudioRecord& r : whole) {
    if (!spoilt(r) && Held(&Cache(), r)) ++heldWhole;
  }
  EXPECT_GT(spoiltSeen, 0);
  EXPECT_GT(heldWhole, 0);
  // Spoilt units were asked for and decoded each time: more misses than stores.
  const UnitCacheStats s = UnitCache_Stats(&Cache());
  EXPECT_GT(s.misses, s.stores);
  KX_FN(KX_UNLOADTTS)(0);
  fs::remove_all(damaged);
}

// Both channels on two threads at once on one cold shared cache give each
// text the speech it gets alone without a cache (named so that the thread
// sanitizer step runs it with the other channel tests).
class TwoChannelsSharedCache : public UnitCacheSpeech {};

TEST_F(TwoChannelsSharedCache, SpeakAsAloneWithEveryBudget) {
  ASSERT_EQ(Load(folder_->string()), KX_LOAD_OK);
  const std::string a = kPhrases[2] + " " + kPhrases[0];
  const std::string b = kPhrases[1] + " " + kPhrases[4];
  Speaker_SetUnitCacheBytes(0, kUnitCacheOff);
  const Speech aloneA = Speak(0, a), aloneB = Speak(1, b);
  for (const Budget& budget : Budgets()) {
    if (budget.bytes == kUnitCacheOff) continue;
    Speaker_SetUnitCacheBytes(0, kUnitCacheOff);
    Speaker_SetUnitCacheBytes(0, budget.bytes);
    Speech togetherA, togetherB;
    std::latch ready(2);
    std::thread first([&] {
      ready.arrive_and_wait();
      togetherA = Speak(0, a);
    });
    std::thread second([&] {
      ready.arrive_and_wait();
      togetherB = Speak(1, b);
    });
    first.join();
    second.join();
    ExpectSame(aloneA, togetherA, std::string(budget.name) + ", first channel");
    ExpectSame(aloneB, togetherB, std::string(budget.name) + ", second channel");
  }
}

}  // namespace
