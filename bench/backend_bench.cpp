// The whole back end, from sentence records to PCM frames, on a large
// synthetic speaker: seconds of speech rendered per CPU second.
//
// With KX_DEMO_VOICE naming a built demo-voice folder, that voice is
// measured. Otherwise the speaker is the one the unit-selection benchmark caches (about 30,000
// units over every phone of the build) when that cache is there, else the
// database tool's small synthetic speaker. It is packed with the fixture's
// common data and prosody trees and loaded through the load call. The text is
// random phone words in sentences of 6-12 words with commas, spoken through
// the drivers from the phone-text sentence source: structure, durations,
// F0, unit selection, joins, PSOLA or copying, emphasis filter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "kxdb/speaker_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCachedSpeakerStamp = "unit-search-bench 4 1200x24";
constexpr int32_t kSentences = 40;

struct Random {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
};

// Random words of 2-5 phones over the build's phones, consonants and vowels
// mostly alternating; a comma after some words, a full stop or a question
// mark after the last of each sentence.
std::string RandomPhoneText(const kxdb::LangProfile& p) {
  std::vector<std::string> vowels, consonants;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (p.voicing[static_cast<size_t>(c)] == 0 || std::string(PhoneTable[c]) == "EN0") continue;
    (p.vowel[static_cast<size_t>(c)] != 0 ? vowels : consonants).push_back(PhoneTable[c]);
  }
  Random r{4242u};
  std::string text;
  for (int32_t s = 0; s < kSentences; ++s) {
    const int32_t words = 6 + r.Below(7);
    for (int32_t w = 0; w < words; ++w) {
      const int32_t phones = 2 + r.Below(4);
      bool vowel = r.Below(3) == 0;
      for (int32_t i = 0; i < phones; ++i) {
        const std::vector<std::string>& from = vowel ? vowels : consonants;
        text += from[static_cast<size_t>(r.Below(static_cast<int32_t>(from.size())))] + " ";
        vowel = r.Below(5) == 0 ? vowel : !vowel;
      }
      if (w + 1 == words)
        text += r.Below(4) == 0 ? "? | " : ". | ";
      else
        text += r.Below(5) == 0 ? ", | " : "| ";
    }
  }
  return text;
}

struct Bench {
  std::string folder;
  std::string text;
  std::string speakerKind;
  int32_t units = 0;
  bool ready = false;
  bool ownsFolder = false;
  std::string error;

  Bench() {
    const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
    // The demo voice, when it has been built (bench/demo_voice), is the
    // speaker to measure.
    if (const char* demo = std::getenv("KX_DEMO_VOICE"); demo != nullptr && demo[0] != '\0') {
      folder = demo;
      if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != 0) {
        error = "the demo voice in KX_DEMO_VOICE did not load";
        return;
      }
      speakerKind = "demo voice";
      units = Engine_Speaker(0)->unitDb.unitTotal;
      text = RandomPhoneText(p);
      ready = true;
      return;
    }
    ownsFolder = true;
    std::vector<kxdb::ContainerEntry> speaker;
    const fs::path cache = fs::temp_directory_path() / "kx_unit_search_bench";
    std::string stamp;
    {
      std::ifstream in(cache / "stamp.txt");
      std::getline(in, stamp);
    }
    std::vector<kxdb::ContainerListing> listing;
    if (stamp == kCachedSpeakerStamp &&
        kxdb::ReadContainer((cache / kxdb::kDefaultContainerName).string(), &listing, &speaker, &error)) {
      speakerKind = "cached large speaker";
    } else {
      speaker.clear();
      kxdb::SpeakerDescription d = kxdb::MakeSyntheticSpeaker(p, {});
      kxdb::SpeakerWriteResult written;
      if (!kxdb::WriteSpeakerDatabase(p, d, {}, &written, &error)) return;
      speaker = written.entries;
      speakerKind = "small synthetic speaker";
    }
    std::vector<kxdb::ContainerEntry> entries;
    if (!kxdb::FixtureDatabaseEntries("ire", &entries, &error)) return;
    // The fixture's speaker files give way to the benchmark speaker's; its
    // prosody trees stay.
    const std::string root = std::string("data-") + kxdb::FindFixtureVoice("ire")->speakerFolder + "/P22/";
    std::vector<kxdb::ContainerEntry> merged;
    for (kxdb::ContainerEntry& e : entries) {
      if (e.name.rfind(root, 0) != 0 || e.name.rfind(root + "ttsdata/tree3/", 0) == 0) merged.push_back(std::move(e));
    }
    for (kxdb::ContainerEntry& e : speaker) {
      if (e.name.rfind(root, 0) == 0) merged.push_back(std::move(e));
    }
    folder = (fs::temp_directory_path() / "kx_backend_bench").string() + "/";
    fs::remove_all(folder);
    if (!kxdb::WriteFixtureDatabase(folder, "ire", &error, &merged)) return;
    if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != 0) {
      error = "the benchmark database did not load";
      return;
    }
    units = Engine_Speaker(0)->unitDb.unitTotal;
    text = RandomPhoneText(p);
    ready = true;
  }
  ~Bench() {
    KX_FN(KX_UNLOADTTS)(0);
    if (ownsFolder) fs::remove_all(folder);
  }
};

// Speaks the whole text on one channel; the samples rendered.
int64_t SpeakText(const std::string& text) {
  const TIB_fixed* speaker = Engine_Speaker(0);
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
  if (channel == nullptr) return 0;
  auto source = std::make_unique<PhoneTextSource>();
  PhoneText_Attach(channel, source.get());
  std::vector<int16_t> frame(kFrameSamples);
  int64_t samples = 0;
  if (Channel_Start(speaker, channel, Str_Dup(text.c_str())) == 0) {
    while (channel->stream.end == 0) samples += Channel_NextFrame(speaker, channel, frame.data()) / 2;
  }
  PhoneText_Detach(channel, source.get());
  FreeVariableTIB(channel);
  return samples;
}

void BM_BackEndSpeechPerCpuSecond(benchmark::State& state) {
  static Bench bench;
  if (!bench.ready) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  double speech = 0;
  for (auto _ : state) speech += static_cast<double>(SpeakText(bench.text)) / 22050.0;
  state.SetLabel(bench.speakerKind);
  state.counters["units"] = bench.units;
  state.counters["speech_s"] = speech / static_cast<double>(state.iterations());
  // Rate counters are divided by the CPU time of the runs.
  state.counters["speech_s_per_cpu_s"] = benchmark::Counter(speech, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BackEndSpeechPerCpuSecond)->Unit(benchmark::kMillisecond);

}  // namespace
