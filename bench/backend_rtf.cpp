// The back end's real-time factor as a plain program, so that it runs where
// Google Benchmark does not (the MIPS build under qemu): the speaker and the
// random phone text of the back-end benchmark, spoken through the drivers with
// the decoded-unit cache off, at the load's budget (empty at the start of each
// run) and holding the whole voice (filled by an untimed run first). For each
// it prints the seconds of speech, the CPU seconds of the fastest run and
// their ratio, and a hash of the output, which must be the same in every
// mode (the exit status says when it is not). One more row ("select") times
// the stages up to and including unit selection, rendering nothing, so that
// a slower platform shows whether the selection or the waveform is slower.
//
// Usage: kx_backend_rtf [--sentences N] [--runs R] [VOICE_FOLDER]
//   N sentences of text (default 20), the best of R timed runs (default 3);
//   VOICE_FOLDER a built voice (bench/demo_voice), else a synthetic speaker.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/unit_cache.h"
#include "backend/wave.h"
#include "backend_setup.h"
#include "core/kx_str.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"

namespace {

using backend_setup::CpuSeconds;
using backend_setup::SetBudget;
using backend_setup::SpeakText;

bool ParseCount(const char* s, int32_t* out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || v < 1 || v > 100000) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: kx_backend_rtf [--sentences N] [--runs R] [VOICE_FOLDER]\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t sentences = 20, runs = 3;
  const char* voice = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sentences") == 0 && i + 1 < argc) {
      if (!ParseCount(argv[++i], &sentences)) return Usage();
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      if (!ParseCount(argv[++i], &runs)) return Usage();
    } else if (argv[i][0] != '-' && voice == nullptr) {
      voice = argv[i];
    } else {
      return Usage();
    }
  }
  backend_setup::Bench bench(voice, sentences);
  if (!bench.ready) {
    std::fprintf(stderr, "kx_backend_rtf: %s\n", bench.error.c_str());
    return 1;
  }
  // The load's budget stands for the default: KX_UNIT_CACHE_BYTES may try others.
  const int64_t loaded = Speaker_UnitCacheBytes(0);
  // The three cache modes render the text; the last row stops after each
  // phrase's unit selection, so the back end's time splits into the stages up
  // to selection and the waveform. Rates are the text's speech seconds per
  // CPU second.
  struct Row {
    const char* name;
    int64_t budget;
    uint8_t status;
    uint64_t hash;
    double speech, bestCpu;
    int64_t hits, asked;
  };
  Row rows[] = {{"off", kUnitCacheOff, kWaveStatusRun, 0, 0, 0, 0, 0},
                {"default", loaded, kWaveStatusRun, 0, 0, 0, 0, 0},
                {"whole", kUnitCacheWholeVoice, kWaveStatusRun, 0, 0, 0, 0, 0},
                {"select", kUnitCacheOff, kWaveStatusSelectOnly, 0, 0, 0, 0, 0}};
  constexpr int32_t kModes = 3;
  // An untimed run of each mode gives its output's hash.
  for (int32_t i = 0; i < kModes; ++i) {
    SetBudget(rows[i].budget);
    rows[i].hash = 14695981039346656037ull;
    rows[i].speech = static_cast<double>(SpeakText(bench.text, kWaveStatusRun, nullptr, nullptr, &rows[i].hash)) / 22050.0;
  }
  // The timed runs alternate the rows, so a change in the host's load
  // reaches them alike.
  UnitCache* cache = &Engine_Speaker(0)->unitCache;
  for (int32_t r = 0; r < runs; ++r) {
    for (Row& row : rows) {
      SetBudget(row.budget);
      if (row.budget == kUnitCacheWholeVoice) SpeakText(bench.text, kWaveStatusRun);
      const UnitCacheStats before = UnitCache_Stats(cache);
      const double t0 = CpuSeconds();
      SpeakText(bench.text, row.status);
      const double cpu = CpuSeconds() - t0;
      const UnitCacheStats after = UnitCache_Stats(cache);
      row.hits += after.hits - before.hits;
      row.asked += after.hits - before.hits + after.misses - before.misses;
      if (r == 0 || cpu < row.bestCpu) row.bestCpu = cpu;
    }
  }
  SetBudget(loaded);
  std::printf("speaker: %s, %d units; text: %d sentences; best of %d runs; default budget %lld bytes\n",
              bench.speakerKind.c_str(), bench.units, sentences, runs, static_cast<long long>(loaded));
  std::printf("%-8s %10s %10s %10s %9s  %s\n", "mode", "speech_s", "cpu_s", "rtf", "hit_rate", "output");
  bool same = true;
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(rows)); ++i) {
    const Row& row = rows[i];
    const double speech = rows[0].speech;
    const double rate = row.bestCpu > 0 ? speech / row.bestCpu : 0.0;
    if (i >= kModes) {
      std::printf("%-8s %10.2f %10.4f %10.1f %9s  %s\n", row.name, speech, row.bestCpu, rate, "-", "-");
      continue;
    }
    const double hitRate = row.asked > 0 ? static_cast<double>(row.hits) / static_cast<double>(row.asked) : 0.0;
    std::printf("%-8s %10.2f %10.4f %10.1f %9.3f  %016llx\n", row.name, row.speech, row.bestCpu, rate, hitRate,
                static_cast<unsigned long long>(row.hash));
    same = same && row.hash == rows[0].hash && row.speech == rows[0].speech;
  }
  if (!same) {
    std::fprintf(stderr, "kx_backend_rtf: the output differs between cache modes\n");
    return 2;
  }
  return 0;
}
