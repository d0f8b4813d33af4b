#include "core/kx_mem.h"

#include <cstdlib>
#include <ctime>

#include <sys/mman.h>

int32_t ByteSwapFlag = -1;

namespace {

// Test seam; both are only touched by single-threaded tests.
int32_t g_testFailures = 0;
void (*g_sleeper)(long) = nullptr;

void SleepBeforeRetry() {
  constexpr long kRetryNanoseconds = 10'000'000;
  if (g_sleeper != nullptr) {
    g_sleeper(kRetryNanoseconds);
    return;
  }
  timespec ts{0, kRetryNanoseconds};
  nanosleep(&ts, nullptr);  // a sleep cut short by a signal is not resumed
}

bool SimulateFailure() {
  if (g_testFailures <= 0) return false;
  --g_testFailures;
  return true;
}

// One request of the retry loop: the system call, or a simulated failure.
template <typename Fn>
void* AllocateWithRetry(Fn&& request) {
  for (;;) {
    void* p = SimulateFailure() ? nullptr : request();
    if (p != nullptr) return p;
    SleepBeforeRetry();
  }
}

}  // namespace

void Mem_SetTestFailures(int32_t failures) { g_testFailures = failures; }
void Mem_SetTestSleeper(void (*sleeper)(long)) { g_sleeper = sleeper; }

void* Mem_Alloc(int32_t size) {
  if (size < 0 || size > kMaxMemRequest) return nullptr;
  size_t request = size == 0 ? 2 : static_cast<size_t>(size);
  return AllocateWithRetry([&] { return std::malloc(request); });
}

void* Mem_AllocZero(int32_t count, int32_t size) {
  if (count < 0 || size < 0) return nullptr;
  int64_t product = static_cast<int64_t>(count) * size;
  // A product beyond the cap (also one beyond 32 bits) is refused, never
  // truncated into a small block.
  if (product > kMaxMemRequest) return nullptr;
  size_t request = product == 0 ? 2 : static_cast<size_t>(product);
  // calloc leaves pages fresh from the system untouched (they read as zero),
  // so a large block costs memory only where it is written.
  return AllocateWithRetry([&] { return std::calloc(1, request); });
}

void* Mem_Realloc(void* block, int32_t size) {
  if (size < 0 || size > kMaxMemRequest) return nullptr;
  // realloc(p, 0) may free the block and answer null; retrying that would
  // reuse a freed block, so size 0 is a request of 2 bytes.
  size_t request = size == 0 ? 2 : static_cast<size_t>(size);
  return AllocateWithRetry([&] { return std::realloc(block, request); });
}

void Mem_Free(void* block) { std::free(block); }

void* Mem_AllocPages(int32_t size) {
  if (size < 0 || size > kMaxMemRequest) return nullptr;
  const size_t request = size == 0 ? 1 : static_cast<size_t>(size);
  return AllocateWithRetry([&]() -> void* {
    void* p = mmap(nullptr, request, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  });
}

void Mem_FreePages(void* block, int32_t size) {
  if (block != nullptr) munmap(block, size <= 0 ? 1 : static_cast<size_t>(size));
}

int32_t ByteOrder_CopyElements(void* dest, const void* src, int32_t elementSize, int32_t count) {
  if (count <= 0 || elementSize <= 0) return 1;
  if (ByteSwapFlag == 0 || (elementSize & 1) != 0 || elementSize > 8) {
    if (dest != src) {
      std::memmove(dest, src, static_cast<size_t>(elementSize) * static_cast<size_t>(count));
    }
    return 1;
  }
  auto* d = static_cast<uint8_t*>(dest);
  const auto* s = static_cast<const uint8_t*>(src);
  for (int32_t i = 0; i < count; ++i) {
    uint8_t tmp[8];
    for (int32_t b = 0; b < elementSize; ++b) tmp[b] = s[elementSize - 1 - b];
    std::memcpy(d, tmp, static_cast<size_t>(elementSize));
    d += elementSize;
    s += elementSize;
  }
  return 1;
}

int32_t BinarySearch_Index(const void* key, const void* base, int32_t count, int32_t elementSize,
                           int (*compare)(const void*, const void*)) {
  const auto* table = static_cast<const uint8_t*>(base);
  int32_t low = 0;
  int32_t high = count - 1;
  while (low <= high) {
    int32_t middle = low + (high - low) / 2;
    const void* element = table + static_cast<size_t>(middle) * static_cast<size_t>(elementSize);
    int result = compare(key, element);
    if (result == 0) return middle;
    if (result < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}

void Trace_TestOn(const char*) {}
