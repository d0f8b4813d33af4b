// Load, speak and unload again and again: nothing of a cycle may stay
// behind. Under LeakSanitizer every allocation of the cycles must be freed
// again; without it the heap in use after an unload and the peak resident
// size must not grow from the tenth cycle on.
//
// The cycle count is KX_LOAD_CYCLES from the environment (default 20, at
// least 11), so a long run is one command:
//   KX_LOAD_CYCLES=1000 kx_tests_ire --gtest_filter='LoadCycles.*'
// The figures are printed and recorded as test properties. For the exact
// heap figure, run without the allocator's caches:
//   GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KX_TEST_ASAN 1
#endif
#if defined(KX_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int32_t kMeasuredFrom = 10;
constexpr long long kHeapMarginBytes = 16 * 1024;
constexpr long kPeakMarginKb = 1024;

int32_t CycleCount() {
  const char* text = std::getenv("KX_LOAD_CYCLES");
  const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 20;
  return static_cast<int32_t>(n < kMeasuredFrom + 1 ? kMeasuredFrom + 1 : (n > 1000000 ? 1000000 : n));
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Heap bytes in use; -1 where the allocator cannot tell.
long long HeapInUse() {
#if !defined(KX_TEST_ASAN) && defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  return static_cast<long long>(mallinfo2().uordblks);
#else
  return -1;
#endif
}

// One cycle: load, a user dictionary, speech with sync records, a
// transcription, unload. False (with a failure reported) when a call fails.
bool Cycle(const std::string& folder, std::vector<uint8_t>* buffer, std::vector<char>* text) {
  if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != KX_LOAD_OK) {
    ADD_FAILURE() << "load";
    return false;
  }
  static const char kDict[] = "\"NASA\",\"national aeronautics\",\"T\"\nworld,W ER1 L D,P\n";
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict_EXT)(1, "", kDict, static_cast<int32_t>(sizeof kDict - 1)), KX_USER_LOAD_OK);
  int32_t r = KX_BUFFER_MORE;
  for (int32_t flag = KX_FLAG_START; r == KX_BUFFER_MORE; flag = KX_FLAG_NEXT) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, "hello world. hello, world!", buffer->data(), &bytes, flag, 0, 0,
                                 &sync, &marks, -1, -1, -1, -1, 1, 0);
  }
  EXPECT_EQ(r, KX_BUFFER_DONE);
  auto length = static_cast<int32_t>(text->size());
  EXPECT_EQ(KX_FN(KX_TextToTranscription)("hello world.", text->data(), &length, 1, -1, -1, -1, -1, 0, 0),
            KX_PHONEME_OK);
  KX_FN(KX_UNLOADTTS)(0);
  EXPECT_EQ(CommonLoaded, 0);
  return r == KX_BUFFER_DONE && CommonLoaded == 0;
}

TEST(LoadCycles, LeaveNoLeakAndNoGrowth) {
  const fs::path dir = fs::temp_directory_path() / ("kx_cycles_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string error;
  ASSERT_TRUE(kxdb::WriteFixtureDatabase(dir.string(), "ire", &error)) << error;
  std::ofstream(dir / "userdict_ire.csv") << "hello,HH AX0 L OW1,P\n";
  const std::string folder = dir.string() + "/";
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  std::vector<char> text(4096);

  const int32_t cycles = CycleCount();
  long peakAt10 = 0;
  long long heapAt10 = 0;
  for (int32_t i = 1; i <= cycles; ++i) {
    ASSERT_TRUE(Cycle(folder, &buffer, &text)) << "cycle " << i;
    if (i == kMeasuredFrom) {
      peakAt10 = PeakResidentKb();
      heapAt10 = HeapInUse();
    }
  }
  const long peak = PeakResidentKb();
  const long long heap = HeapInUse();
  std::printf("load cycles: %d; peak resident %ld kB after %d, %ld kB after %d; heap in use %lld after %d, "
              "%lld after %d\n",
              cycles, peakAt10, kMeasuredFrom, peak, cycles, heapAt10, kMeasuredFrom, heap, cycles);
  ::testing::Test::RecordProperty("cycles", cycles);
  ::testing::Test::RecordProperty("peak_kb_at_10", static_cast<int>(peakAt10));
  ::testing::Test::RecordProperty("peak_kb_at_end", static_cast<int>(peak));
  fs::remove_all(dir);

#if defined(KX_TEST_ASAN)
  // Whatever the cycles allocated and no longer reach is a leak.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#else
  // Every block the engine takes in a cycle is back by its unload, and the
  // peak was reached in the first cycles. The allocator counts the blocks
  // it caches per thread as in use, and resident pages move a little: the
  // margins allow for that, not for a leak of a cycle times the cycles.
  if (heap >= 0) {
    EXPECT_LE(heap - heapAt10, kHeapMarginBytes);
  }
  EXPECT_LE(peak - peakAt10, kPeakMarginKb);
#endif
}

}  // namespace
