// Jumps between neighbouring samples in the demo voice's speech. With
// KX_DEMO_VOICE naming a built demo voice (bench/demo_voice), every demo
// sentence (sentences.txt and the word-error test set) is spoken through the
// drivers and scanned for neighbouring samples more than 6000 apart.
//
// The demo voice's own recordings have such jumps: its S and Z carry noise
// of 6-10 kHz whose samples alternate by more than 6000 (the source
// synthesiser's speech, resampled to 22050 Hz, already does), so the speech
// has them too wherever those units play; they are counted and reported.
// What the renderer must not add is a jump of its own: at a join, an
// overlap, a unit's first decoded samples, or by clipping. The copy, join
// and overlap-add arithmetic is linear in the unit samples, so each sentence
// is spoken a second time from the same decoded units with their fast part
// taken out (a 32-sample moving average, whose neighbouring samples differ
// by at most 65534 / 32). Cross-fades and blends of such material change no
// faster than the material itself; a step the renderer made (audio laid at
// the wrong place, a missing fade, a wrapped sum) does. That speech must stay
// within the material's bound, at the default rates and with rates that
// re-time every unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "backend/wave.h"
#include "core/kx_str.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kJumpLimit = 6000;
constexpr int32_t kSmoothWidth = 32;
// The largest neighbour difference the smoothed material can have.
constexpr int32_t kSmoothLimit = (65534 + kSmoothWidth - 1) / kSmoothWidth;

// The demo sentences, from the demo voice's folder of the source tree.
std::vector<std::string> DemoSentences() {
  const fs::path folder = fs::path(__FILE__).parent_path().parent_path().parent_path() / "bench" / "demo_voice";
  std::vector<std::string> out;
  std::ifstream plain(folder / "sentences.txt");
  for (std::string line; std::getline(plain, line);) {
    if (!line.empty() && line[0] != '#') out.push_back(line);
  }
  std::ifstream test(folder / "wer_sentences.data");
  const std::regex quoted("\"(.*)\"");
  for (std::string line; std::getline(test, line);) {
    std::smatch m;
    if (std::regex_search(line, m, quoted)) out.push_back(m[1]);
  }
  return out;
}

struct Jumps {
  int32_t count = 0;    // neighbouring samples more than the limit apart
  int32_t largest = 0;  // the largest neighbour difference
  int64_t at = -1;      // where it is
};
Jumps Scan(const std::vector<int16_t>& s, int32_t limit) {
  Jumps j;
  for (size_t i = 1; i < s.size(); ++i) {
    const int32_t d = std::abs(s[i] - s[i - 1]);
    if (d > limit) ++j.count;
    if (d > j.largest) {
      j.largest = d;
      j.at = static_cast<int64_t>(i);
    }
  }
  return j;
}

// A unit source that decodes the unit as the renderer would and hands on its
// moving average; it keeps the largest neighbour difference it handed on.
struct SmoothSource {
  WaveChannel* wave = nullptr;
  const UnitDatabase* units = nullptr;
  std::vector<int16_t> raw;
  int32_t largest = 0;
};
int32_t SmoothSource_Decode(void* context, const UnitAudioRecord& unit, int16_t* dest, int32_t capacity) {
  auto* s = static_cast<SmoothSource*>(context);
  s->wave->unitSource = nullptr;
  const int32_t g = std::min(Wave_UnitDecodedSamples(s->wave, s->units, unit), capacity);
  s->wave->unitSource = SmoothSource_Decode;
  s->raw.assign(s->wave->decoded, s->wave->decoded + g);
  int32_t sum = 0;
  for (int32_t i = 0; i < g; ++i) {
    sum += s->raw[static_cast<size_t>(i)];
    if (i >= kSmoothWidth) sum -= s->raw[static_cast<size_t>(i - kSmoothWidth)];
    dest[i] = static_cast<int16_t>(sum / kSmoothWidth);
    if (i > 0) s->largest = std::max(s->largest, std::abs(dest[i] - dest[i - 1]));
  }
  return g;
}

class DemoVoiceJumps : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* demo = std::getenv("KX_DEMO_VOICE");
    if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_DEMO_VOICE is not set";
    sentences_ = DemoSentences();
    ASSERT_FALSE(sentences_.empty()) << "no demo sentences beside " << __FILE__;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, demo, 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
    speaker_ = Engine_Speaker(0);
    ASSERT_NE(speaker_, nullptr);
    int16_t status = 0;
    channel_ = CreateVariableTIB(&status, 0, 0);
    ASSERT_NE(channel_, nullptr);
  }
  void TearDown() override {
    if (channel_ != nullptr) FreeVariableTIB(channel_);
    KX_FN(KX_UNLOADTTS)(0);
  }

  // The sentence's speech through the drivers; from the smoothed units when
  // `smooth` is set.
  std::vector<int16_t> Speak(const std::string& text, SmoothSource* smooth) {
    WaveChannel& wave = channel_->wave;
    wave.unitSource = smooth != nullptr ? SmoothSource_Decode : nullptr;
    wave.unitSourceContext = smooth;
    if (smooth != nullptr) {
      smooth->wave = &wave;
      smooth->units = &speaker_->unitDb;
    }
    std::vector<int16_t> samples;
    std::vector<int16_t> frame(kFrameSamples);
    EXPECT_EQ(Channel_Start(speaker_, channel_, Str_Dup(text.c_str())), 0) << text;
    for (int guard = 0; channel_->stream.end == 0 && guard < 100000; ++guard) {
      const int32_t bytes = Channel_NextFrame(speaker_, channel_, frame.data());
      samples.insert(samples.end(), frame.begin(), frame.begin() + bytes / 2);
    }
    wave.unitSource = nullptr;
    wave.unitSourceContext = nullptr;
    return samples;
  }

  // Every sentence from the smoothed units stays within their bound. With
  // `spoken`, the speech as it is spoken is scanned too and its jumps over
  // 6000 reported (they are the recordings').
  void ExpectNoJumpOfTheRenderer(const char* rates, bool spoken) {
    int32_t spokenJumps = 0, sentencesWithJumps = 0, worst = 0;
    int32_t material = 0, rendered = 0;
    for (const std::string& text : sentences_) {
      SCOPED_TRACE(text);
      if (spoken) {
        const Jumps plain = Scan(Speak(text, nullptr), kJumpLimit);
        spokenJumps += plain.count;
        sentencesWithJumps += plain.count > 0 ? 1 : 0;
        worst = std::max(worst, plain.count);
      }
      SmoothSource smooth;
      const std::vector<int16_t> samples = Speak(text, &smooth);
      ASSERT_FALSE(samples.empty());
      const Jumps own = Scan(samples, kSmoothLimit);
      EXPECT_EQ(own.count, 0) << "largest neighbour difference " << own.largest << " at sample " << own.at
                              << "; the material's largest " << smooth.largest;
      material = std::max(material, smooth.largest);
      rendered = std::max(rendered, own.largest);
    }
    // The material of the second rendering really is smooth.
    EXPECT_LE(material, kSmoothLimit);
    std::printf("[ %s ] %zu sentences", rates, sentences_.size());
    if (spoken) {
      std::printf("; spoken, %d jumps over %d in %d sentences (at most %d in one)", spokenJumps, kJumpLimit,
                  sentencesWithJumps, worst);
    }
    std::printf("; from the smoothed units none over %d (largest difference %d, of the units themselves %d)\n",
                kSmoothLimit, rendered, material);
  }

  std::vector<std::string> sentences_;
  const TIB_fixed* speaker_ = nullptr;
  TIB_variable* channel_ = nullptr;
};

TEST_F(DemoVoiceJumps, DefaultRatesAddNoJump) { ExpectNoJumpOfTheRenderer("pitch 100, speed 100", true); }

TEST_F(DemoVoiceJumps, ReTimedUnitsAddNoJump) {
  // Every unit through overlap-add: higher and faster, lower and slower.
  KX_FN(KX_SetPitchSpeedVolumePause)(130, 150, -1, -1, 0);
  ExpectNoJumpOfTheRenderer("pitch 130, speed 150", false);
  KX_FN(KX_SetPitchSpeedVolumePause)(70, 60, -1, -1, 0);
  ExpectNoJumpOfTheRenderer("pitch 70, speed 60", false);
}

}  // namespace
