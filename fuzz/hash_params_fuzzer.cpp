// libFuzzer entry for the perfect-hash parameter reader. The input is one
// parameter file, parsed from memory (PerfectHashParams_Parse) and read as a
// container entry (PerfectHashParams_Load): both must accept or refuse it
// alike and build the same tables. Accepted parameters then hash keys of
// every length from 0 to 40 bytes, whose tab and scramble reads must stay
// inside the tables.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/kx_hashdict.h"
#include "fuzz_support.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameParams(const PerfectHashParams& a, const PerfectHashParams& b) {
  if (a.mode != b.mode || a.initialValue != b.initialValue || a.rangeSize != b.rangeSize || a.shift != b.shift ||
      a.tabSize != b.tabSize || a.keyCount != b.keyCount || a.slotCount != b.slotCount ||
      a.scrambleCount != b.scrambleCount || a.tabCount != b.tabCount || a.tabWidth != b.tabWidth ||
      a.fileLength != b.fileLength) {
    return false;
  }
  if (a.scrambleCount > 0 && std::memcmp(a.scramble, b.scramble, 4 * static_cast<size_t>(a.scrambleCount)) != 0) {
    return false;
  }
  return a.tabCount == 0 ||
         std::memcmp(a.tab, b.tab, static_cast<size_t>(a.tabCount) * static_cast<size_t>(a.tabWidth)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  PerfectHashParams parsed;
  const int32_t fromMemory = PerfectHashParams_Parse(&parsed, data, static_cast<int32_t>(size));
  PerfectHashParams loaded;
  int32_t fromFile;
  {
    fuzz::EntryOverride entry("data-common/dict-ire/hashparams.rs", data, size);
    fromFile = PerfectHashParams_Load(&loaded, fuzz::PathIn("data-common/dict-ire/hashparams.rs").c_str());
  }
  Check(fromMemory == 1 || fromMemory == -1);
  Check(fromMemory == fromFile);
  if (fromMemory == 1) {
    Check(SameParams(parsed, loaded));
    uint8_t key[40];
    for (size_t i = 0; i < sizeof key; ++i) key[i] = size > 0 ? data[i % size] : static_cast<uint8_t>(i);
    for (uint32_t length = 0; length <= sizeof key; ++length) {
      const uint32_t slot = PerfectHash_Slot(&parsed, key, length);
      Check(slot == PerfectHash_Slot(&loaded, key, length));
    }
  }
  PerfectHashParams_Free(&parsed);
  PerfectHashParams_Free(&loaded);
  return 0;
}
