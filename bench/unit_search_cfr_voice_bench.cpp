// French unit selection of the benchmark sentence on the French demo voice
// "linnet" (bench/demo_voice_cfr; its folder in KX_CFR_VOICE): the French
// class keys, context costs, strength variants and joins over a real unit
// inventory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "unit_search_cfr_sentence.h"

namespace {

frbench::Bench& VoiceBench() {
  static frbench::Bench bench;
  static const bool loaded = [] {
    const char* given = std::getenv("KX_CFR_VOICE");
    if (given == nullptr || *given == 0) {
      bench.error = "set KX_CFR_VOICE to the demo voice's folder (bench/demo_voice_cfr/build_demo_voice.sh)";
      return false;
    }
    bench.Load(std::string(given) + "/", "linnet", frbench::kWords);
    return true;
  }();
  (void)loaded;
  return bench;
}

void BM_FrenchUnitSelectionOnTheDemoVoice(benchmark::State& state) { frbench::RunSentence(VoiceBench(), state); }
BENCHMARK(BM_FrenchUnitSelectionOnTheDemoVoice)->Unit(benchmark::kMillisecond);

}  // namespace
