// Two channels at once: the engine's two synthesis channels share the
// speaker and the common data, so speaking two texts on two threads must
// give each text exactly the speech and sync records it gets alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

// Different lengths and words, so that the two channels are at different
// points of their texts most of the time.
constexpr const char* kTextA = "hello world. hello, world! world hello.";
constexpr const char* kTextB = "world, world. hello hello world? hello.";

struct Speech {
  int32_t result = KX_BUFFER_MORE;  // the first call that was neither MORE nor DONE, else DONE
  std::vector<uint8_t> pcm;
  // Every buffer's sync record after the call, field by field (the ring's
  // filled words with their phones), so that two runs compare as bytes.
  std::vector<int32_t> sync;
};

void AppendPosition(std::vector<int32_t>& out, const SyncPosition& p) {
  out.insert(out.end(), {p.sample, p.word, p.sampleInWord, p.phone, p.sampleInPhone});
}

void AppendRecord(std::vector<int32_t>& out, const SyncInfo_New& r) {
  out.insert(out.end(), {r.wordCapacity, r.phoneCapacity, r.writeIndex});
  AppendPosition(out, r.frameStart);
  AppendPosition(out, r.frameEnd);
  const int32_t filled = std::min(r.writeIndex, r.wordCapacity);
  for (int32_t i = 0; i < filled; ++i) {
    const SyncWordEntry& w = r.words[i];
    out.insert(out.end(), {w.phoneCount, w.samples, w.textStart, w.textEnd, w.sentenceTextStart,
                           w.sentenceTextEnd, w.sentenceWordCount, w.wordIndex});
    const int32_t phones = std::min<int32_t>(w.phoneCount, r.phoneCapacity);
    for (int32_t k = 0; k < phones; ++k) {
      const SyncPhoneEntry& p = w.phones[k];
      out.insert(out.end(), {p.samples, p.phoneId, p.phoneId2, p.viseme});
    }
  }
}

// One whole frame-wise synthesis of the text on the channel number. With
// latches, once the first buffer is out (or the start failed) it counts
// down the first and waits for the second. No GoogleTest assertions here:
// it runs on the test's own threads.
Speech Speak(int32_t channel, const char* text, std::latch* started = nullptr, std::latch* resume = nullptr) {
  Speech s;
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  SyncInfo_New* mine = KX_FN(KX_AllocSyncInfo_New)();
  if (mine == nullptr) {
    s.result = KX_BUFFER_OVERFLOW;
    return s;
  }
  for (int32_t flag = KX_FLAG_START;; flag = KX_FLAG_NEXT) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    const int32_t r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text, buffer.data(), &bytes, flag, channel, 0,
                                               &sync, &marks, -1, -1, -1, -1, 0, 0);
    if (started != nullptr && flag == KX_FLAG_START) {
      started->count_down();
      resume->wait();
    }
    if (r != KX_BUFFER_MORE) {
      s.result = r;
      break;
    }
    if (bytes < 0 || bytes > KX_BUFFER_BYTES_PCM16 || sync == nullptr) {
      s.result = KX_BUFFER_OVERFLOW;
      KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text, buffer.data(), &bytes, KX_FLAG_STOP, channel, 0, &sync,
                               &marks, -1, -1, -1, -1, 0, 0);
      break;
    }
    s.pcm.insert(s.pcm.end(), buffer.begin(), buffer.begin() + bytes);
    KX_FN(KX_CopySyncInfo_New)(mine, sync);
    AppendRecord(s.sync, *mine);
  }
  KX_FN(KX_FreeSyncInfo_New)(mine);
  return s;
}

void ExpectSame(const Speech& alone, const Speech& together, const char* what) {
  ASSERT_EQ(alone.result, KX_BUFFER_DONE) << what;
  ASSERT_EQ(together.result, KX_BUFFER_DONE) << what;
  EXPECT_GT(alone.pcm.size(), 22050u / 5) << what;  // several words of speech
  EXPECT_TRUE(alone.pcm == together.pcm) << what << ": the speech differs (" << alone.pcm.size() << " and "
                                         << together.pcm.size() << " bytes)";
  EXPECT_TRUE(alone.sync == together.sync) << what << ": the sync records differ";
}

// Each text alone, one after the other, then both at once on two threads
// (each thread on its own channel number), and compares.
void ExpectTwoThreadsSpeakAsOne() {
  const Speech aloneA = Speak(0, kTextA);
  const Speech aloneB = Speak(1, kTextB);

  Speech togetherA, togetherB;
  std::latch ready(2);
  std::thread first([&] {
    ready.arrive_and_wait();
    togetherA = Speak(0, kTextA);
  });
  std::thread second([&] {
    ready.arrive_and_wait();
    togetherB = Speak(1, kTextB);
  });
  first.join();
  second.join();

  ExpectSame(aloneA, togetherA, "first text");
  ExpectSame(aloneB, togetherB, "second text");
  EXPECT_FALSE(aloneA.pcm == aloneB.pcm);  // the texts really differ
}

class TwoChannels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_two_channels_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    std::ofstream(*folder_ / "userdict_ire.csv") << "hello,HH AX0 L OW1,P\nworld,W ER1 L D,P\n";
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }

  static fs::path* folder_;
};
fs::path* TwoChannels::folder_ = nullptr;

TEST_F(TwoChannels, SpeakingAtOnceGivesTheSpeechOfEachAlone) {
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  ExpectTwoThreadsSpeakAsOne();
}

// With KX_DEMO_VOICE naming a built demo voice (bench/demo_voice), the same
// with its real units, longer joins and its own user dictionary.
TEST_F(TwoChannels, DemoVoiceSpeakingAtOnceGivesTheSpeechOfEachAlone) {
  const char* demo = std::getenv("KX_DEMO_VOICE");
  if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_DEMO_VOICE is not set";
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, demo, 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  ExpectTwoThreadsSpeakAsOne();
}

// While one channel speaks (held between its first and second buffer),
// another thread unloads its speaker: the unload does nothing until the
// synthesis ends, and the speech is exactly the speech without it.
TEST_F(TwoChannels, UnloadFromAnotherThreadWaitsForTheSynthesis) {
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  int32_t comma = 0;
  ASSERT_EQ(KX_FN(KX_GetCommaPause)(&comma, 0), KX_SETTING_OK);
  const Speech alone = Speak(0, kTextA);

  std::latch started(1), resume(1);
  Speech together;
  std::thread speaker([&] { together = Speak(0, kTextA, &started, &resume); });
  // The channel is held between its first and second buffer here.
  started.wait();
  KX_FN(KX_UNLOADTTS)(0);
  int32_t value = -1;
  EXPECT_EQ(KX_FN(KX_GetCommaPause)(&value, 0), KX_SETTING_OK) << "the speaker was freed under its synthesis";
  EXPECT_EQ(value, comma);
  resume.count_down();
  speaker.join();
  ExpectSame(alone, together, "text under unload");
  // Once the synthesis has ended the unload takes effect.
  KX_FN(KX_UNLOADTTS)(0);
  EXPECT_EQ(KX_FN(KX_GetCommaPause)(&value, 0), KX_SETTING_NO_BLOCK);
}

// One thread speaks the same text again and again while another unloads
// and reloads its speaker, loads and unloads a second slot and writes the
// settings (with the values they hold). Each synthesis either finds no
// speaker (the defined code, no speech) or gives exactly the speech alone.
TEST_F(TwoChannels, LoadsUnloadsAndSettingsFromAnotherThreadNeverTearTheSpeech) {
  const char* folder = folder_->c_str();
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder, 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  const Speech alone = Speak(0, kTextA);
  ASSERT_EQ(alone.result, KX_BUFFER_DONE);
  int32_t pitch = 0, speed = 0, volume = 0, pause = 0, comma = 0;
  ASSERT_EQ(KX_FN(KX_GetPitchSpeedVolumePause)(&pitch, &speed, &volume, &pause, 0), KX_SETTING_OK);
  ASSERT_EQ(KX_FN(KX_GetCommaPause)(&comma, 0), KX_SETTING_OK);

  std::atomic<bool> done{false};
  std::vector<int32_t> loadResults;
  std::thread other([&] {
    while (!done.load()) {
      KX_FN(KX_UNLOADTTS)(0);
      loadResults.push_back(KX_FN(KX_LOADTTS_EXT)(0, 0, folder, 0, -1, nullptr, nullptr, -1));
      KX_FN(KX_SetPitchSpeedVolumePause)(pitch, speed, volume, pause, 0);
      KX_FN(KX_SetCommaPause)(comma, 0);
      loadResults.push_back(KX_FN(KX_LOADTTS_EXT)(0, 1, folder, 0, -1, nullptr, nullptr, -1));
      KX_FN(KX_UNLOADTTS)(1);
    }
  });
  int32_t spoken = 0, refused = 0;
  for (int32_t attempt = 0; attempt < 400 && spoken < 4; ++attempt) {
    const Speech s = Speak(0, kTextA);
    if (s.result == KX_BUFFER_NO_SPEAKER) {
      EXPECT_TRUE(s.pcm.empty());
      ++refused;
      continue;
    }
    ASSERT_EQ(s.result, KX_BUFFER_DONE) << "attempt " << attempt;
    EXPECT_TRUE(s.pcm == alone.pcm) << "attempt " << attempt << ": the speech differs";
    EXPECT_TRUE(s.sync == alone.sync) << "attempt " << attempt << ": the sync records differ";
    ++spoken;
  }
  done.store(true);
  other.join();
  EXPECT_EQ(spoken, 4) << refused << " refused";
  for (int32_t r : loadResults) EXPECT_EQ(r, KX_LOAD_OK);
  // The other thread's last load left the speaker in place.
  EXPECT_EQ(KX_FN(KX_GetCommaPause)(&comma, 0), KX_SETTING_OK);
}

}  // namespace
