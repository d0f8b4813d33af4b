// The calls that run a synthesis for something other than its audio, on the
// fixture database with plain text: preprocess traces (and the PCM of mode
// 6), lip-sync and corpus logs, and the unit dump file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "backend/playback.h"
#include "backend/unit_targets.h"
#include "engine/kx_dump_calls.h"
#include "engine/kx_engine.h"
#include "engine/kx_length_log.h"
#include "engine/kx_text_prepare.h"
#include "engine/kx_drivers.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "support/speaker_suite.h"

namespace fs = std::filesystem;

namespace {

// Several frames of speech over two sentences.
constexpr const char* kText = "hello world. hello, world!";

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the rest of a test in a fresh working folder (preprocess mode 6
// writes "test.pcm" into the working folder) and goes back afterwards.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()), folder_(folder) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  ~WorkingFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  const fs::path& path() const { return folder_; }

 private:
  fs::path previous_;
  fs::path folder_;
};

TEST(DumpCallsBeforeLoad, RefuseWithNoSpeakerButPreprocessModeZeroSucceedsEvenWithoutText) {
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(nullptr, nullptr, 0, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(kText, "trace", 3, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)(kText, "log", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, "log", "corpus.pcm", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, "dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KX_TextToSampaLipSyncLog)(), 0);
  EXPECT_FALSE(fs::exists("corpus.pcm"));
  EXPECT_FALSE(fs::exists("dump.bin.kxd"));
}

class DumpCalls : public SpeakerSuite {
 protected:
  // The 16-bit PCM the buffer calls give for a text with the speaker's
  // settings.
  static std::vector<uint8_t> BufferPcm(const char* text) { return Buffers(KX_BUFFER_PCM16, text); }

  static fs::path Scratch(const std::string& name) { return *folder_ / ("work_" + name); }
};

TEST_F(DumpCalls, EveryPreprocessModeRunsTheWholeText) {
  WorkingFolder work(Scratch("modes"));
  // One mode per row of the depth table, and modes outside it.
  for (int32_t mode : {1, 2, 3, 4, 5, 7, 9, 10, 12, 15, 6, 8, 11, 13, 14, 16, 99, -3}) {
    EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(kText, "trace", mode, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK)
        << "mode " << mode;
  }
  // The traces are discarded: only mode 6 leaves a file.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(work.path())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"test.pcm"});
}

TEST_F(DumpCalls, PreprocessModeSixAndTheCorpusWriteThePcmOfTheBufferCalls) {
  // Mode 6 sets its output mode before the text is prepared, so its text
  // gets no first and last pauses: compare without them.
  int32_t first = 0, last = 0;
  KX_FN(KX_GetFirstLastPause)(&first, &last);
  KX_FN(KX_SetFirstLastPause)(0, 0);
  struct Restore {
    int32_t first, last;
    ~Restore() { KX_FN(KX_SetFirstLastPause)(first, last); }
  } restore{first, last};
  const std::vector<uint8_t> expected = BufferPcm(kText);
  ASSERT_GT(expected.size(), static_cast<size_t>(KX_BUFFER_BYTES_PCM16)) << "the text should take several frames";
  WorkingFolder work(Scratch("pcm"));
  ASSERT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(kText, "trace", 6, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
  EXPECT_EQ(ReadBytes(work.path() / "test.pcm"), expected);

  // With a log, without one (an empty name) and with a null one.
  for (const char* log : {"corpus.log", "", static_cast<const char*>(nullptr)}) {
    const fs::path out = work.path() / "corpus.pcm";
    ASSERT_EQ(KX_FN(KX_TextToCorpus)(kText, log, out.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
    EXPECT_EQ(ReadBytes(out), expected) << (log ? log : "(null)");
  }
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)(kText, "", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)(kText, "lip.log", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
}

TEST_F(DumpCalls, RefusalsComeBeforeAnyFileIsWritten) {
  WorkingFolder work(Scratch("refusals"));
  const fs::path out = work.path() / "corpus.pcm";
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(nullptr, "", out.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_BAD_TEXT);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)("", "", out.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_EMPTY_TEXT);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, "", out.c_str(), 7, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(nullptr, "dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_BAD_TEXT);
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)("", "t", 6, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_EMPTY_TEXT);
  EXPECT_TRUE(fs::is_empty(work.path()));

  // Names that do not fit a path once joined: -6, and no file at all.
  const std::string tooLong(kPathBytes - 4, 'd');
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, tooLong.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_CANNOT_OPEN);
  const std::string splitTooLong(kPathBytes - 2, 's');  // fits alone, not with ".0"
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(kText, splitTooLong.c_str(), 4, 0, -1, -1, -1, -1, 0, 0),
            KX_ANALYSIS_CANNOT_OPEN);
  const std::string wayTooLong(kPathBytes, 'l');
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)(kText, wayTooLong.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_CANNOT_OPEN);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, wayTooLong.c_str(), out.c_str(), 0, -1, -1, -1, -1, 0, 0),
            KX_ANALYSIS_CANNOT_OPEN);
  EXPECT_TRUE(fs::is_empty(work.path()));

  // Outputs that cannot be opened.
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, "no-such-folder/dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_CANNOT_OPEN);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, "", "no-such-folder/c.pcm", 0, -1, -1, -1, -1, 0, 0),
            KX_ANALYSIS_CANNOT_OPEN);
}

TEST_F(DumpCalls, AFullDeviceIsAWriteErrorNotASuccess) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, "", "/dev/full", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_CANNOT_OPEN);
}

TEST_F(DumpCalls, WithBothChannelsTakenEveryCallIsRefusedAndFreesWhatItOpened) {
  WorkingFolder work(Scratch("busy"));
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  for (int32_t number : {0, 1}) {
    int32_t bytes = 0;
    ASSERT_EQ(KX_FN(KX_TextToBuffer)(KX_BUFFER_PCM16, kText, buffer.data(), &bytes, KX_FLAG_START, number, 0, -1, -1,
                                     -1, -1, 0, 0),
              KX_BUFFER_MORE);
  }
  const fs::path out = work.path() / "corpus.pcm";
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, "dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_CHANNEL);
  EXPECT_EQ(KX_FN(KX_TextToCorpus)(kText, "log", out.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_CHANNEL);
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)(kText, "log", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_CHANNEL);
  for (int32_t mode : {4, 6}) {
    EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(kText, "t", mode, 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_NO_CHANNEL);
  }
  for (int32_t number : {0, 1}) {
    int32_t bytes = 0;
    EXPECT_EQ(KX_FN(KX_TextToBuffer)(KX_BUFFER_PCM16, kText, buffer.data(), &bytes, KX_FLAG_STOP, number, 0, -1, -1,
                                     -1, -1, 0, 0),
              KX_BUFFER_DONE);
  }
  // The refused calls gave their files back, and the channels are free.
  EXPECT_EQ(ReadBytes(out).size(), 0u);
  EXPECT_FALSE(Engine_AnyChannelTaken());
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, "dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
}

// A reader of the dump that knows only the file's layout.
struct DumpReader {
  const std::vector<uint8_t>& b;
  size_t at = 0;
  bool ok = true;
  bool Has(size_t n) { return ok = ok && at + n <= b.size(); }
  void Skip(size_t n) {
    if (Has(n)) at += n;
  }
  // A little-endian field of n bytes; the bytes past the fourth are read
  // and passed over (the dump keeps no field wider than 32 bits).
  uint32_t U(size_t n) {
    if (!Has(n)) return 0;
    uint32_t v = 0;
    for (size_t i = 0; i < n && i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    at += n;
    return v;
  }
  std::string Text() {
    std::string s;
    while (Has(1) && b[at] != 0) s.push_back(static_cast<char>(b[at++]));
    if (Has(1)) ++at;
    return s;
  }
};

TEST_F(DumpCalls, TheDumpNamesTheSpeakersUnitTypesAndItsRecordsParseToTheEnd) {
  WorkingFolder work(Scratch("dump"));
  const TIB_fixed* speaker = Engine_Speaker(0);
  ASSERT_NE(speaker, nullptr);
  const int32_t count = speaker->unitDb.nameCount;
  ASSERT_GT(count, 0);
  ASSERT_EQ(KX_FN(KXDUMP_MakeInfo)(kText, "dump", 0, -1, -1, -1, -1, 0, 0), KX_ANALYSIS_OK);
  const std::vector<uint8_t> b = ReadBytes(work.path() / "dump.bin.kxd");
  EXPECT_FALSE(fs::exists(work.path() / "dump.asc.kxd")) << "the text twin is discarded";

  ASSERT_GE(b.size(), 16u);
  EXPECT_EQ(std::memcmp(b.data(), "KXDUMP BINARY\0", 14), 0);
  EXPECT_EQ(b[14], 0x0A);
  EXPECT_EQ(b[15], count);
  DumpReader r{b, 16};
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = r.Text();
    EXPECT_EQ(name, speaker->unitDb.names[i]) << "name " << i;
    // The name is the base name of a ".dat" file of the speaker.
    EXPECT_FALSE(name.empty());
  }

  // The phone names a unit record may carry.
  std::vector<std::string> phones;
  for (int32_t code = 1; code < 256; ++code) {
    if (Phone_Name(static_cast<uint8_t>(code))[0] != '\0') phones.emplace_back(Phone_Name(static_cast<uint8_t>(code)));
  }
  int32_t pauses = 0, units = 0;
  while (r.ok && r.at < b.size()) {
    const uint32_t kind = r.U(1);
    if (kind == kSegmentPause) {
      EXPECT_GT(r.U(4), 0u);
      ++pauses;
      continue;
    }
    ASSERT_EQ(kind, kSegmentUnit) << "at byte " << r.at - 1;
    const std::string phone = r.Text();
    EXPECT_NE(std::find(phones.begin(), phones.end(), phone), phones.end()) << phone;
    EXPECT_LT(r.U(1), static_cast<uint32_t>(count)) << "file index";
    r.U(4);                        // PCM position
    EXPECT_GT(r.U(2), 0u);         // PCM size
    r.U(2);                        // coded size
    const uint32_t mode = r.U(1);  // half mode
    if (mode == static_cast<uint32_t>(kUnitHalfRight)) r.U(2);
    r.Skip(2 + 2 + 4 + 2 + 2);     // pitch first and last, marks position and count, pitch rate
    EXPECT_GT(r.U(2), 0u);         // duration rate
    r.U(2);                        // volume rate
    ++units;
  }
  EXPECT_TRUE(r.ok) << "a record runs past the end of the file";
  EXPECT_EQ(r.at, b.size());
  EXPECT_GT(units, 0);
  EXPECT_GT(pauses, 0) << "the second sentence begins after a pause";
}

// The log's totals over a whole synthesis: every rendered sample is counted
// once into its word and once into its phone.
struct LogRun {
  int32_t samples = 0;
  int32_t words = 0;
  int32_t phones = 0;
  int32_t cursor = -1;
  int32_t writeIndex = -2;
};

LogRun RunWithLog(const char* text, bool internal) {
  LogRun run;
  const TIB_fixed* speaker = Engine_Speaker(0);
  int16_t status = 0;
  TIB_variable* channel = internal ? CreateVariableTIB_Internal(&status, 0, 0, 1) : CreateVariableTIB(&status, 0, 0);
  if (channel == nullptr) return run;
  Channel_SetCallSettings(speaker, channel, -1, -1, -1, -1, 0);
  channel->lengthLog = LengthSyncLog_Open("test.log", 0);
  char* prepared = InitialTextProcess(channel, text, 0);
  if (prepared != nullptr) {
    Channel_Start(speaker, channel, prepared);
    int16_t* frame = channel->stageNodes[0]->buffer;
    while (channel->stream.end == 0) {
      const int32_t bytes = Channel_NextFrame(speaker, channel, frame);
      if (bytes < 1) break;
      run.samples += bytes / 2;
      if (internal) {
        LengthSyncLog_WritePhones(channel, text);
      } else {
        LengthSyncLog_WriteWords(channel, text);
      }
    }
  }
  run.words = channel->lengthLog->wordTotal;
  run.phones = channel->lengthLog->phoneTotal;
  run.cursor = channel->syncCursor;
  run.writeIndex = channel->stream.syncNew->writeIndex;
  LengthSyncLog_Close(channel->lengthLog);
  channel->lengthLog = nullptr;
  Channel_DestroyInternal(channel, internal ? 1 : 0);
  return run;
}

TEST_F(DumpCalls, TheLengthLogsCountEverySampleOnceByTheEndOfTheText) {
  // Long enough for many frames and many word entries.
  std::string text;
  for (int i = 0; i < 6; ++i) text += "hello world, hello world. ";
  for (bool internal : {false, true}) {
    const LogRun run = RunWithLog(text.c_str(), internal);
    EXPECT_GT(run.samples, 3 * 4134) << internal;
    EXPECT_EQ(run.words, run.samples) << internal;
    EXPECT_EQ(run.phones, run.samples) << internal;
    EXPECT_EQ(run.cursor, run.writeIndex) << "every word entry logged";
  }
}

TEST(LengthLog, PhoneIdsMapToNamesWithoutStressAndEverythingElseToSilence) {
  EXPECT_STREQ(LengthLog_PhoneName(LengthLog_PhoneEntry(17)), "HH");
  EXPECT_STREQ(LengthLog_PhoneName(LengthLog_PhoneEntry(43)), "OW");
  EXPECT_STREQ(LengthLog_PhoneName(LengthLog_PhoneEntry(1)), "P");
  EXPECT_STREQ(LengthLog_PhoneName(LengthLog_PhoneEntry(44)), "OY");
  for (int32_t id : {0, 45, -1, 101, 32767}) EXPECT_EQ(LengthLog_PhoneEntry(id), kLengthLogSilence) << id;
  // Every id the playback stage gives a phone has its own name.
  for (int32_t code = 0; code < kPhoneCodeTableSize; ++code) {
    const int32_t id = SyncPhoneIds[static_cast<size_t>(code)];
    if (id == 0) continue;
    EXPECT_STRNE(LengthLog_PhoneName(LengthLog_PhoneEntry(id)), "") << code;
    const std::string name = Phone_Name(static_cast<uint8_t>(code));
    const std::string bare = name.empty() || !isdigit(static_cast<unsigned char>(name.back()))
                                 ? name
                                 : name.substr(0, name.size() - 1);
    EXPECT_EQ(bare, LengthLog_PhoneName(LengthLog_PhoneEntry(id))) << code;
  }
  EXPECT_EQ(LengthSyncLog_Open("", 0), nullptr);
  EXPECT_EQ(LengthSyncLog_Open(nullptr, 0), nullptr);
  EXPECT_EQ(LengthSyncLog_Create(0), nullptr);
}

}  // namespace
