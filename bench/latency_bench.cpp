// First-frame latency: the time from the buffer call that starts a synthesis
// to its return with the first frame of speech, for a short, a medium (12
// words, no comma) and a long (40 words) sentence of plain text: the whole
// engine (normaliser, tagger, pronunciation, back end) up to the first
// frame. The decoded-unit cache is emptied before every start, so each frame
// pays for its decoding.
//
// The voice is the demo voice named by KX_DEMO_VOICE, else the fixture
// database, loaded into speaker slot 1 (the back-end benchmark keeps slot 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/unit_cache.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSlot = 1;

// The thread's CPU time: on a loaded host the wall time mostly measures the
// scheduler.
double CpuMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

const char* const kSentences[3] = {
    "Hello there.",
    "The old fisherman carried his heavy nets down to the quiet harbour today.",
    "When the morning train finally arrived at the small station near the river, the tired passengers "
    "gathered their bags and coats, stepped out onto the cold platform, and walked slowly toward the town "
    "where their families had been waiting for them since early yesterday evening.",
};
constexpr const char* kSentenceNames[3] = {"short", "medium (12 words)", "long (40 words)"};

struct Voice {
  bool ready = false;
  std::string kind, error, folder;
  bool ownsFolder = false;
  Voice() {
    if (const char* demo = std::getenv("KX_DEMO_VOICE"); demo != nullptr && demo[0] != '\0') {
      folder = demo;
      kind = "demo voice";
    } else {
      folder = (fs::temp_directory_path() / "kx_latency_bench").string() + "/";
      fs::remove_all(folder);
      if (!kxdb::WriteFixtureDatabase(folder, "ire", &error)) return;
      ownsFolder = true;
      kind = "fixture database";
    }
    if (KX_FN(KX_LOADTTS_EXT)(0, kSlot, folder.c_str(), 0, -1, nullptr, nullptr, -1) != KX_LOAD_OK) {
      error = "the voice did not load";
      return;
    }
    ready = true;
  }
  ~Voice() {
    KX_FN(KX_UNLOADTTS)(kSlot);
    if (ownsFolder) fs::remove_all(folder);
  }
};

void BM_FirstFrameLatency(benchmark::State& state) {
  static Voice voice;
  if (!voice.ready) {
    state.SkipWithError(voice.error.c_str());
    return;
  }
  const char* text = kSentences[state.range(0)];
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  std::vector<double> ms, cpuMs;
  for (auto _ : state) {
    state.PauseTiming();
    Speaker_SetUnitCacheBytes(kSlot, kUnitCacheOff);
    Speaker_SetUnitCacheBytes(kSlot, kUnitCacheDefaultBytes);
    state.ResumeTiming();
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    const double c0 = CpuMilliseconds();
    const auto t0 = std::chrono::steady_clock::now();
    int32_t r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text, buffer.data(), &bytes, KX_FLAG_START, 0, kSlot,
                                         &sync, &marks, -1, -1, -1, -1, 0, 0);
    const auto t1 = std::chrono::steady_clock::now();
    cpuMs.push_back(CpuMilliseconds() - c0);
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    state.PauseTiming();
    if (r != KX_BUFFER_MORE || bytes <= 0) {
      state.SkipWithError("no first frame");
      break;
    }
    KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text, buffer.data(), &bytes, KX_FLAG_STOP, 0, kSlot, &sync, &marks, -1,
                             -1, -1, -1, 0, 0);
    state.ResumeTiming();
  }
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  std::sort(cpuMs.begin(), cpuMs.end());
  state.SetLabel(voice.kind + ", " + kSentenceNames[state.range(0)]);
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["cpu_median_ms"] = cpuMs[cpuMs.size() / 2];
}
BENCHMARK(BM_FirstFrameLatency)->ArgName("sentence")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
