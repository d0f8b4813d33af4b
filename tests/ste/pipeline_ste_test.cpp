// Scottish sentences from phone names through the channel and every stage,
// on the fixture database: its duration trees lengthen a phone after a
// pause at the word edge, and its break tree asks for a minor break once
// four words have passed without one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "backend/playback.h"
#include "core/kx_str.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_length_log.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

struct Rendering {
  int32_t start = -1;
  std::string marks;  // boundary mark of each word of the first sentence
  int32_t phraseCount = 0;
  std::vector<std::vector<int16_t>> durations;
  size_t samples = 0;
  std::vector<int32_t> wordSamples;
};

class PipelineSte : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_pipeline_ste_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(dir_->string(), "ste", &error)) << error;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (dir_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }

  static Rendering Render(const std::string& text) {
    Rendering r;
    const TIB_fixed* speaker = Engine_Speaker(0);
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    EXPECT_NE(channel, nullptr);
    if (channel == nullptr || speaker == nullptr) return r;
    auto source = std::make_unique<PhoneTextSource>();
    PhoneText_Attach(channel, source.get());
    r.start = Channel_Start(speaker, channel, Str_Dup(text.c_str()));
    const SentenceRecord& s = *channel->sentence;
    r.phraseCount = s.phraseCount;
    for (int32_t w = 0; w < s.wordCount; ++w) {
      r.marks += s.words[w].boundaryCode;
      r.durations.emplace_back(s.words[w].durations, s.words[w].durations + s.words[w].phoneCount);
    }
    std::vector<int16_t> frame(kFrameSamples);
    for (int32_t n = 0; r.start == 0 && channel->stream.end == 0 && n < 2000; ++n)
      r.samples += static_cast<size_t>(Channel_NextFrame(speaker, channel, frame.data()) / 2);
    const SyncInfo_New* sync = channel->stream.syncNew;
    for (int32_t i = 0; i < sync->writeIndex; ++i) r.wordSamples.push_back(sync->words[i].samples);
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
    return r;
  }
  static fs::path* dir_;
};
fs::path* PipelineSte::dir_ = nullptr;

TEST_F(PipelineSte, CommaPhrasesAndWordEdgeDurations) {
  const Rendering r = Render("B A1 , | W AA1 # T ER0 | S A1 .");
  ASSERT_EQ(r.start, 0);
  EXPECT_EQ(r.marks, "[]Z");
  EXPECT_EQ(r.phraseCount, 2);
  // 2400 where a pause lies before the word, 1600 everywhere else.
  const std::vector<std::vector<int16_t>> expected = {{2400, 1600}, {2400, 1600, 1600, 1600}, {1600, 1600}};
  EXPECT_EQ(r.durations, expected);
  EXPECT_GT(r.samples, 8u * 1000u);
  ASSERT_FALSE(r.wordSamples.empty());
  for (int32_t n : r.wordSamples) EXPECT_GT(n, 0);
}

TEST_F(PipelineSte, BreakTreeAddsMinorBreaksFromTheEnd) {
  const Rendering r = Render("B A1 | D A1 | G A1 | B A1 | D A1 | G A1 .");
  ASSERT_EQ(r.start, 0);
  // Asked from the last word back: the fourth step breaks before word 2.
  EXPECT_EQ(r.marks, "]\\]]]Z");
  EXPECT_EQ(r.phraseCount, 1);
  EXPECT_GT(r.samples, 0u);
}

TEST_F(PipelineSte, QuestionsAndExclamations) {
  const Rendering q = Render("W AA1 T | S A1 ?");
  ASSERT_EQ(q.start, 0);
  EXPECT_EQ(q.marks, "]^");
  const Rendering e = Render("S A1 !");
  ASSERT_EQ(e.start, 0);
  EXPECT_EQ(e.marks, "Z");
  EXPECT_EQ(e.durations, (std::vector<std::vector<int16_t>>{{2400, 1600}}));
}

TEST(LengthLogSte, PrimaryStressIsNamedWb0) {
  EXPECT_STREQ(LengthLog_PhoneMark('1'), "wb0");
  EXPECT_STREQ(LengthLog_PhoneMark('2'), "wl");
  EXPECT_STREQ(LengthLog_PhoneMark('0'), "NB");
}

TEST(PhoneRowsSte, ScottishPhonesTakeTheRowOfTheSameSound) {
  struct Row {
    const char* phone;
    int32_t id;
  };
  // AY 39, AW 40, EY 41, OW 43, OO 36, UU 37, Y 25, HH 17, K 5; the rest by name.
  for (const Row& r : {Row{"AI1", 39}, Row{"AU0", 40}, Row{"EE2", 41}, Row{"OO1", 43}, Row{"OOH1", 36},
                       Row{"YH0", 37}, Row{"J", 25}, Row{"H", 17}, Row{"X", 5}, Row{"K", 5}, Row{"AA1", 34}}) {
    uint8_t code = 0;
    for (int32_t c = 1; c < kPhoneCount; ++c)
      if (std::string(PhoneTable[c]) == r.phone) code = static_cast<uint8_t>(c);
    ASSERT_NE(code, 0) << r.phone;
    EXPECT_EQ(PhonemeAlphabet_PhoneId(code), r.id) << r.phone;
    EXPECT_EQ(SyncPhoneIds[code], r.id) << r.phone;
  }
}

}  // namespace
