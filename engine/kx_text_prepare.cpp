#include "engine/kx_text_prepare.h"

#include <cstring>

#include "core/kx_mem.h"
#include "engine/kx_engine.h"

char* InitialTextProcess(TIB_variable* channel, const char* text, int32_t /*flag*/) {
  if (channel == nullptr || text == nullptr) return nullptr;
  for (int32_t*& map : channel->positionMaps) {
    Mem_Free(map);
    map = nullptr;
  }
  channel->currentMapLength = -1;
  channel->callerTextLength = 0;
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(INT32_MAX / 4 - 1)) return nullptr;
  const auto n = static_cast<int32_t>(length);
  auto* internal = static_cast<char*>(Mem_Alloc(n + 1));
  if (internal == nullptr) return nullptr;
  std::memcpy(internal, text, length + 1);
  // Each map has at least one entry, so an empty text still maps byte 0.
  const int32_t entries = n > 0 ? n : 1;
  for (int32_t*& map : channel->positionMaps) {
    map = static_cast<int32_t*>(Mem_Alloc(entries * static_cast<int32_t>(sizeof(int32_t))));
    if (map == nullptr) {
      for (int32_t*& m : channel->positionMaps) {
        Mem_Free(m);
        m = nullptr;
      }
      Mem_Free(internal);
      return nullptr;
    }
    for (int32_t i = 0; i < entries; ++i) map[i] = i < n ? i : 0;
  }
  channel->currentMapLength = n;
  channel->callerTextLength = n;
  return internal;
}
