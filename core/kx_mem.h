// Memory, byte order and search helpers: the engine's only allocator, the
// element copy that every multi-byte file field passes through, and the
// little-endian field readers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/kx_limits.h"

// Process-wide byte-swap setting: -1 undecided, 0 copy as stored, other
// values reverse 2-, 4-, 6- and 8-byte elements.
extern int32_t ByteSwapFlag;

void* Mem_Alloc(int32_t size);
void* Mem_AllocZero(int32_t count, int32_t size);
void* Mem_Realloc(void* block, int32_t size);
void Mem_Free(void* block);
// A zeroed block of whole pages mapped from the system, for the large
// per-channel records: its pages cost memory only once written, and a new
// block needs no clearing, where a heap block may be reused and cleared
// whole. Freed only by Mem_FreePages with the size it was made with.
void* Mem_AllocPages(int32_t size);
void Mem_FreePages(void* block, int32_t size);

// Test seam: the next `failures` system allocations answer "no memory", and
// the retry sleep is replaced by `sleeper` (null restores nanosleep).
void Mem_SetTestFailures(int32_t failures);
void Mem_SetTestSleeper(void (*sleeper)(long nanoseconds));

int32_t ByteOrder_CopyElements(void* dest, const void* src, int32_t elementSize, int32_t count);

int32_t BinarySearch_Index(const void* key, const void* base, int32_t count, int32_t elementSize,
                           int (*compare)(const void* key, const void* element));

void Trace_TestOn(const char* message);

// Little-endian field readers and writers over byte buffers. They assemble
// the value byte by byte, so they never load through an unaligned pointer.
inline uint16_t Le_U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t Le_I16(const uint8_t* p) { return static_cast<int16_t>(Le_U16(p)); }
inline uint32_t Le_U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t Le_I32(const uint8_t* p) { return static_cast<int32_t>(Le_U32(p)); }
inline void Le_PutU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Le_PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
