// Helpers shared by the exported entry points.
#pragma once
#include <cstdint>

#include "kx_tts.h"

// A speaker slot outside 0..99, taken unsigned (so negative slots too),
// stands for slot 0.
inline int32_t Api_ClampSlot(int32_t slot) {
  return static_cast<uint32_t>(slot) < static_cast<uint32_t>(KX_SPEAKER_SLOTS) ? slot : 0;
}
