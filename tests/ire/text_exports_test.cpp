// Plain text through the exported calls, end to end: the fixture database
// with a user dictionary that gives "hello" and "world" their phones. The
// buffer calls, the frame-wise calls with sync records and the file calls
// must tell one story about the same speech.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/kx_codecs.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "support/speaker_suite.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kText = "hello world. hello, world!";

class TextExports : public SpeakerSuite {
 protected:
  static std::vector<uint8_t> Buffers(int32_t type, const char* text = kText) {
    return SpeakerSuite::Buffers(type, text);
  }
  static std::vector<uint8_t> File(int32_t type, const std::string& name) {
    const fs::path path = *folder_ / name;
    EXPECT_EQ(KX_FN(KX_TextToFileExt)(type, kText, path.c_str(), 0, -1, -1, -1, -1, -1, 0, 0), KX_FILE_OK);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(TextExports, BuffersAndFilesHoldTheSameSpeech) {
  const std::vector<uint8_t> pcm = Buffers(KX_BUFFER_PCM16);
  ASSERT_GT(pcm.size(), 2u * 22050 / 10);  // both sentences, a few tenths of a second
  int32_t peak = 0;
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    int16_t s;
    std::memcpy(&s, &pcm[i], 2);
    peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
  }
  EXPECT_GT(peak, 1000);

  EXPECT_EQ(File(KX_FILE_RAW_PCM16, "raw.pcm"), pcm);
  const std::vector<uint8_t> wav = File(KX_FILE_WAV_PCM16, "hello.wav");
  ASSERT_EQ(wav.size(), pcm.size() + 44);
  EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), wav.begin() + 44));  // little-endian host and target

  // The coded buffers are the codings of the same samples; ADPCM is one
  // stream across the buffer boundaries.
  std::vector<uint8_t> alaw, mulaw;
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    int16_t s;
    std::memcpy(&s, &pcm[i], 2);
    alaw.push_back(ALaw_Encode(s));
    mulaw.push_back(MuLaw_Encode(s));
  }
  EXPECT_EQ(Buffers(KX_BUFFER_ALAW), alaw);
  EXPECT_EQ(Buffers(KX_BUFFER_MULAW), mulaw);
  EXPECT_EQ(Buffers(KX_BUFFER_ADPCM), File(KX_FILE_RAW_ADPCM, "raw.adpcm"));
}

TEST_F(TextExports, SyncWordsCoverTheSpeechAndPointIntoTheText) {
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  int64_t samples = 0;
  int64_t covered = 0;
  std::vector<std::string> words;
  SyncInfo_New* mine = KX_FN(KX_AllocSyncInfo_New)();
  for (int32_t flag = KX_FLAG_START;; flag = KX_FLAG_NEXT) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    const int32_t r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, kText, buffer.data(), &bytes, flag, 0, 0, &sync,
                                               &marks, -1, -1, -1, -1, 0, 0);
    ASSERT_TRUE(r == KX_BUFFER_MORE || r == KX_BUFFER_DONE) << r;
    if (r == KX_BUFFER_DONE) break;
    ASSERT_NE(sync, nullptr);
    samples += bytes / 2;
    if (bytes > 0) {
      EXPECT_EQ(sync->frameEnd.sample - sync->frameStart.sample + 1, bytes / 2);
      KX_FN(KX_CopySyncInfo_New)(mine, sync);
    }
  }
  // The words the ring recorded: the samples they hold add up to the
  // speech, and each names its word's bytes in the caller's text.
  for (int32_t i = 0; i < mine->writeIndex; ++i) {
    const SyncWordEntry& w = mine->words[i];
    covered += w.samples;
    if (w.textEnd >= w.textStart && w.textStart >= 0) {
      words.emplace_back(kText + w.textStart, kText + w.textEnd + 1);
    }
  }
  EXPECT_EQ(covered, samples);
  for (const std::string& w : words) EXPECT_TRUE(w == "hello" || w == "world") << w;
  EXPECT_GE(words.size(), 4u);
  KX_FN(KX_FreeSyncInfo_New)(mine);
}

}  // namespace
