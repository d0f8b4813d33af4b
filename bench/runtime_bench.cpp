// Runtime hot paths: the sorts that order candidate classes and units, and
// the regular-expression check of tag attributes.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/kx_sort.h"

namespace {

// Times the two introsort routines, one on pointers to records and one on plain integers, with
// fixed seeds so that every run sorts the same data.
struct Candidate {
  int32_t unit;
  int32_t cost;
};

void BM_SortCandidatesByCost(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937 rng(7);
  std::vector<Candidate> records(n);
  for (int i = 0; i < n; ++i) records[i] = {i, static_cast<int32_t>(rng() % 100000)};
  std::vector<void*> ptrs(n);
  for (auto _ : state) {
    // The sort gets only the pointer array, so refilling it restores the unsorted order; without
    // this, later iterations would sort sorted input. The refill is part of the measured time.
    for (int i = 0; i < n; ++i) ptrs[i] = &records[i];
    IntroSort_PtrsByKey(n, ptrs.data());
    benchmark::DoNotOptimize(ptrs.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortCandidatesByCost)->Arg(64)->Arg(1024)->Arg(16384);

void BM_SortInts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937 rng(3);
  std::vector<int32_t> source(n);
  for (auto& v : source) v = static_cast<int32_t>(rng());
  std::vector<int32_t> work(n);
  for (auto _ : state) {
    // Sizes match, so this copies into the existing storage without allocating.
    work = source;
    IntroSort_Ints(n, work.data());
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortInts)->Arg(1024)->Arg(65536);

}  // namespace
