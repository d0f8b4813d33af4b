// French unit selection of a sentence: the French class keys, context
// costs, strength variants and joins on the French fixture voice (written by
// the database tool into a temporary folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "unit_search_cfr_sentence.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

struct FixtureBench {
  std::string folder =
      (fs::temp_directory_path() / ("kx_unit_search_cfr_bench_" + std::to_string(::getpid()))).string() + "/";
  frbench::Bench bench;
  FixtureBench() {
    if (!kxdb::WriteFixtureDatabase(folder, "cfr", &bench.error)) return;
    bench.Load(folder, kxdb::FindFixtureVoice("cfr")->speakerFolder, frbench::kWords);
  }
  ~FixtureBench() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

void BM_FrenchUnitSelectionOfASentence(benchmark::State& state) {
  static FixtureBench fixture;
  frbench::RunSentence(fixture.bench, state);
}
BENCHMARK(BM_FrenchUnitSelectionOfASentence)->Unit(benchmark::kMillisecond);

}  // namespace
