// The benchmarks' random numbers: a linear congruential generator, so every
// run and every platform makes the same text and speakers.
#pragma once
#include <cstdint>

struct BenchRandom {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
};
