// The whole back end, from sentence records to PCM frames, on a large
// synthetic speaker: seconds of speech rendered per CPU second, with the
// decoded-unit cache off, at its default budget (empty at the start of each
// run), holding the whole voice (filled by a run before the timed ones) and
// at its default budget kept from run to run, as a long-running host keeps
// it (after one untimed run);
// bare Opus decoding of exactly the units the engine decoded without a
// cache; and the unit selection's share (the stages up to selection, less the
// stages without it) in ms per second of speech.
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

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/unit_cache.h"
#include "backend_setup.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "kxdb/speaker_writer.h"

namespace fs = std::filesystem;

namespace {

using backend_setup::Bench;
using backend_setup::CpuSeconds;
using backend_setup::SetBudget;
using backend_setup::SpeakText;

// What the unit source saw: every unit the renderer decoded.
struct DecodeLog {
  WaveChannel* wave = nullptr;
  const UnitDatabase* units = nullptr;
  std::vector<UnitAudioRecord> records;
};
int32_t DecodeLog_Decode(void* context, const UnitAudioRecord& unit, int16_t* dest, int32_t capacity) {
  auto* log = static_cast<DecodeLog*>(context);
  log->records.push_back(unit);
  log->wave->unitSource = nullptr;
  const int32_t g = std::min(Wave_UnitDecodedSamples(log->wave, log->units, unit), capacity);
  log->wave->unitSource = DecodeLog_Decode;
  std::copy(log->wave->decoded, log->wave->decoded + g, dest);
  return g;
}

// The decode log as a channel's preparation: the channel's units are decoded
// through it.
void DecodeLog_Attach(TIB_variable* channel, void* context) {
  auto* log = static_cast<DecodeLog*>(context);
  log->wave = &channel->wave;
  log->units = &Engine_Speaker(0)->unitDb;
  channel->wave.unitSource = DecodeLog_Decode;
  channel->wave.unitSourceContext = log;
}

// Figures kept for the summary line.
struct Figures {
  double speech = 0;  // seconds of speech of the text
  double rate[4] = {0, 0, 0, 0};  // off, default, whole voice, default kept
  double hitRate[4] = {0, 0, 0, 0};
  double bare = 0, bareDistinct = 0;
  double selectMsPerSecond = 0;
};
Figures& Results() {
  static Figures f;
  return f;
}

Bench& TheBench() {
  static Bench bench(std::getenv("KX_DEMO_VOICE"));
  return bench;
}

constexpr const char* kModeNames[4] = {"no cache", "default budget", "whole voice cached",
                                       "default budget kept across runs"};
constexpr int64_t kModeBudgets[4] = {kUnitCacheOff, kUnitCacheDefaultBytes, kUnitCacheWholeVoice,
                                     kUnitCacheDefaultBytes};

void BM_BackEndSpeechPerCpuSecond(benchmark::State& state) {
  Bench& bench = TheBench();
  if (!bench.ready) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  const auto mode = static_cast<int32_t>(state.range(0));
  // The load's budget stands for the default: KX_UNIT_CACHE_BYTES may try others.
  static const int64_t loaded = Speaker_UnitCacheBytes(0);
  const int64_t budget = mode == 1 || mode == 3 ? loaded : kModeBudgets[mode];
  SetBudget(budget);
  UnitCache* cache = &Engine_Speaker(0)->unitCache;
  if (mode >= 2) SpeakText(bench.text);  // fills it
  const UnitCacheStats before = UnitCache_Stats(cache);
  double speech = 0, cpu = 0;
  for (auto _ : state) {
    // The default budget starts each run empty.
    if (mode == 1) {
      state.PauseTiming();
      SetBudget(budget);
      state.ResumeTiming();
    }
    const double t0 = CpuSeconds();
    speech += static_cast<double>(SpeakText(bench.text)) / 22050.0;
    cpu += CpuSeconds() - t0;
  }
  const UnitCacheStats after = UnitCache_Stats(cache);
  const double hits = static_cast<double>(after.hits - before.hits);
  const double asked = hits + static_cast<double>(after.misses - before.misses);
  state.SetLabel(bench.speakerKind + ", " + kModeNames[mode]);
  state.counters["units"] = bench.units;
  state.counters["speech_s"] = speech / static_cast<double>(state.iterations());
  state.counters["hit_rate"] = asked > 0 ? hits / asked : 0.0;
  state.counters["cache_MB"] = static_cast<double>(after.bytes) / (1024.0 * 1024.0);
  // Rate counters are divided by the CPU time of the runs.
  state.counters["speech_s_per_cpu_s"] = benchmark::Counter(speech, benchmark::Counter::kIsRate);
  Results().speech = speech / static_cast<double>(state.iterations());
  Results().rate[mode] = cpu > 0 ? speech / cpu : 0;
  Results().hitRate[mode] = asked > 0 ? hits / asked : 0.0;
  SetBudget(loaded);
}
BENCHMARK(BM_BackEndSpeechPerCpuSecond)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Bare Opus decoding of the units the engine decoded without a cache, from
// coded bytes already in memory, each stream from a reset decoder: every
// decode the engine made (arg 0), and each of those units once (arg 1).
// Speech seconds of the engine's output per CPU second of decoding.
void BM_BareDecodeOfTheEnginesUnits(benchmark::State& state) {
  Bench& bench = TheBench();
  if (!bench.ready) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  static std::vector<std::vector<uint8_t>> every, once;
  static double speech = 0;
  if (every.empty()) {
    SetBudget(kUnitCacheOff);
    DecodeLog log;
    speech = static_cast<double>(SpeakText(bench.text, kWaveStatusRun, DecodeLog_Attach, &log)) / 22050.0;
    SetBudget(kUnitCacheDefaultBytes);
    const UnitDatabase& db = Engine_Speaker(0)->unitDb;
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const UnitAudioRecord& r : log.records) {
      if (r.nameIndex >= db.nameCount || r.codedSize <= 0) continue;
      std::vector<uint8_t> bytes(static_cast<size_t>(r.codedSize));
      if (DbFile_Read(db.audioFiles[r.nameIndex], r.audioPosition, SEEK_SET, bytes.data(), 1, r.codedSize) !=
          r.codedSize)
        continue;
      if (seen.insert({r.nameIndex, r.audioPosition}).second) once.push_back(bytes);
      every.push_back(std::move(bytes));
    }
  }
  const std::vector<std::vector<uint8_t>>& streams = state.range(0) == 1 ? once : every;
  int err = 0;
  OpusDecoder* decoder = opus_decoder_create(kOpusSampleRate, 1, &err);
  std::vector<int16_t> pcm(kWaveOpusPacketSamples);
  double cpu = 0, total = 0;
  int64_t samples = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    for (const std::vector<uint8_t>& s : streams) {
      opus_decoder_ctl(decoder, OPUS_RESET_STATE);
      for (size_t at = 0; at < s.size();) {
        const size_t n = s[at++];
        if (n == 0 || n > s.size() - at) break;
        const int g = opus_decode(decoder, s.data() + at, static_cast<opus_int32>(n), pcm.data(),
                                  kWaveOpusPacketSamples, 0);
        if (g > 0) samples += g;
        at += n;
      }
    }
    cpu += CpuSeconds() - t0;
    total += speech;
  }
  opus_decoder_destroy(decoder);
  state.SetLabel(state.range(0) == 1 ? "each unit once" : "every decode of the engine without a cache");
  state.counters["streams"] = static_cast<double>(streams.size());
  state.counters["decoded_per_output_sample"] =
      static_cast<double>(samples) / static_cast<double>(state.iterations()) / (speech * 22050.0);
  state.counters["speech_s_per_cpu_s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  (state.range(0) == 1 ? Results().bareDistinct : Results().bare) = cpu > 0 ? total / cpu : 0;
}
BENCHMARK(BM_BareDecodeOfTheEnginesUnits)->ArgName("once")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The unit search and costs: the stages up to and including unit selection
// less the stages without it (WaveStatus stops the renderer there), in ms
// per second of the text's speech.
void BM_UnitSelectionMsPerSpeechSecond(benchmark::State& state) {
  Bench& bench = TheBench();
  if (!bench.ready) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  if (Results().speech <= 0) Results().speech = static_cast<double>(SpeakText(bench.text)) / 22050.0;
  double with = 0, without = 0;
  for (auto _ : state) {
    double t0 = CpuSeconds();
    SpeakText(bench.text, kWaveStatusSelectOnly);
    with += CpuSeconds() - t0;
    t0 = CpuSeconds();
    SpeakText(bench.text, kWaveStatusNoNewPhrase);
    without += CpuSeconds() - t0;
  }
  const double n = static_cast<double>(state.iterations());
  const double ms = (with - without) / n * 1000.0 / Results().speech;
  state.counters["select_ms_per_speech_s"] = ms;
  state.counters["front_stages_ms_per_speech_s"] = without / n * 1000.0 / Results().speech;
  Results().selectMsPerSecond = ms;
}
BENCHMARK(BM_UnitSelectionMsPerSpeechSecond)->Unit(benchmark::kMillisecond);

// One line with the figures of the runs above and the ratio of the engine
// (default budget) to bare decoding.
void BM_Summary(benchmark::State& state) {
  for (auto _ : state) {
  }
  static bool printed = false;  // once, also with repetitions
  if (printed) return;
  printed = true;
  const Figures& f = Results();
  std::printf(
      "\nback end, %.1f s of speech (real time factors, CPU): default budget %.0fx (hit rate %.3f), no cache %.0fx, "
      "whole voice %.0fx, default budget kept across runs %.0fx (hit rate %.3f); bare decoding of the engine's "
      "units %.0fx (each unit once %.0fx); engine / bare decode %.2f; unit selection %.3f ms per s of speech\n",
      f.speech, f.rate[1], f.hitRate[1], f.rate[0], f.rate[2], f.rate[3], f.hitRate[3], f.bare, f.bareDistinct,
      f.bare > 0 ? f.rate[1] / f.bare : 0.0, f.selectMsPerSecond);
}
BENCHMARK(BM_Summary)->Iterations(1);

}  // namespace
