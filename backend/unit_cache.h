// Decoded-unit cache of a speaker: the samples a unit's Opus packets decode
// to, kept so that a unit spoken again (by either channel) is not decoded
// again. One cache per speaker block, shared by its channels; every call
// takes the cache's own mutex, so the channels may call it from their
// threads at the same time.
//
// An entry holds the last `kept` of the `decoded` samples a unit's stream
// gave (the unit's own samples; the codec's lead-in before them is dropped)
// and is found by the unit's ".dat" file and audio position, its coded size
// checked as well. Only decodes that went through cleanly are stored: a
// stream that could not be read whole, framed to its end or decoded packet
// by packet is decoded again each time, as without a cache.
//
// The budget counts sample bytes (2 per kept sample); each entry adds
// kUnitCacheEntryOverhead bytes of bookkeeping on top. Replacement is a
// segmented LRU: a new entry starts on probation, a hit moves it to the
// protected list (at most kUnitCacheProtectedShare percent of the budget,
// its oldest entries falling back to probation), and the oldest entry on
// probation is the first to go. A unit used once therefore never pushes out
// one used twice while probation has entries to give.
#pragma once
#include <pthread.h>

#include <cstdint>

#include "backend/unit_db.h"

inline constexpr int64_t kUnitCacheDefaultBytes = int64_t{8} * 1024 * 1024;
inline constexpr int64_t kUnitCacheOff = 0;
inline constexpr int64_t kUnitCacheWholeVoice = -1;  // no limit: nothing is ever evicted
inline constexpr int32_t kUnitCacheProtectedShare = 80;
inline constexpr int32_t kUnitCacheMaxBuckets = 1 << 20;

struct UnitCacheEntry;

struct UnitCacheList {
  UnitCacheEntry* newest;
  UnitCacheEntry* oldest;
  int64_t bytes;
};

struct UnitCacheStats {
  int64_t hits;
  int64_t misses;
  int64_t stores;
  int64_t evictions;
  int64_t bytes;    // sample bytes held
  int32_t entries;
};

struct UnitCache {
  pthread_mutex_t mutex;
  int8_t ready;             // 1 between UnitCache_Init and UnitCache_Release
  int64_t budget;           // sample bytes; kUnitCacheWholeVoice: no limit
  uint32_t bucketMask;
  UnitCacheEntry** buckets;
  UnitCacheList probation;
  UnitCacheList protectedList;
  UnitCacheStats stats;
};

// Bookkeeping bytes of one entry beyond its samples.
extern const int32_t kUnitCacheEntryOverhead;

// Buckets for a database of unitTotal units; 1, or 0 with nothing allocated
// (the cache then stays unusable and every call on it does nothing).
int UnitCache_Init(UnitCache* cache, int32_t unitTotal, int64_t budget);
// Frees every entry and the buckets. Safe on a zeroed or released cache.
void UnitCache_Release(UnitCache* cache);
// A new budget; entries beyond it are evicted at once (0 empties the cache).
void UnitCache_SetBudget(UnitCache* cache, int64_t budget);
int64_t UnitCache_Budget(UnitCache* cache);
// The unit's entry: its kept samples copied into dest[decoded - kept ..
// decoded) and *decoded set; returns kept. -1 when the unit is not held or
// its decoded count passes capacity (dest is then untouched).
int32_t UnitCache_Fetch(UnitCache* cache, const UnitAudioRecord& unit, int16_t* dest, int32_t capacity,
                        int32_t* decoded);
// The unit's entry handed to `use` while the cache is locked: its kept
// samples (samples[0] is decoded sample decoded - kept) for `use` to copy
// out, in place of UnitCache_Fetch's copy into a decode window. Returns what
// `use` returned; -1 when the unit is not held or its decoded count passes
// capacity (`use` is then not called). Counted and ranked as a fetch.
using UnitCacheUse = int32_t (*)(void* context, const int16_t* samples, int32_t decoded, int32_t kept);
int32_t UnitCache_Use(UnitCache* cache, const UnitAudioRecord& unit, int32_t capacity, UnitCacheUse use,
                      void* context);
// Stores the last `kept` of `decoded` samples (samples points at the first
// kept one) unless the unit is held already or they do not fit the budget.
void UnitCache_Store(UnitCache* cache, const UnitAudioRecord& unit, const int16_t* samples, int32_t decoded,
                     int32_t kept);
// True when `bytes` more sample bytes fit the budget without evicting.
bool UnitCache_HasRoom(UnitCache* cache, int64_t bytes);
UnitCacheStats UnitCache_Stats(UnitCache* cache);
