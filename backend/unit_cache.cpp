/*
 * Keeps decoded samples in a hash table whose entries also sit on one of two recency lists, so an
 * entry can be found by key and evicted by age. Storing links a new entry into its bucket and onto
 * probation; a hit relinks it onto the protected list, whose overflow drops back to probation, the
 * first place eviction looks. Buckets, lists and statistics describe the same entries and must
 * change together under the mutex, which the internal helpers leave to their callers. Init and
 * Release must not overlap other calls, because ready is read outside the mutex.
 */
#include "backend/unit_cache.h"

#include <algorithm>
#include <cstring>

#include "core/kx_mem.h"

// One held unit; its samples follow the record in the same allocation.
struct UnitCacheEntry {
  UnitCacheEntry* chain;  // next in its bucket
  UnitCacheEntry* newer;  // neighbours in its list
  UnitCacheEntry* older;
  int32_t audioPosition;
  int16_t codedSize;
  uint8_t nameIndex;
  uint8_t isProtected;
  int32_t decoded;
  int32_t kept;
};

const int32_t kUnitCacheEntryOverhead = static_cast<int32_t>(sizeof(UnitCacheEntry));

namespace {

struct CacheLock {
  explicit CacheLock(UnitCache* c) : cache(c) { pthread_mutex_lock(&cache->mutex); }
  ~CacheLock() { pthread_mutex_unlock(&cache->mutex); }
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;
  UnitCache* cache;
};

int16_t* Samples(UnitCacheEntry* e) { return reinterpret_cast<int16_t*>(e + 1); }
// Widened before the doubling, so a kept count above 2^30 does not overflow 32 bits. The lists and
// the total both count with this figure, so kept must not change while an entry is linked.
int64_t SampleBytes(const UnitCacheEntry* e) { return int64_t{2} * e->kept; }

uint32_t Bucket(const UnitCache& c, uint8_t nameIndex, int32_t audioPosition) {
  // The coded size is left out of the hash, so units that differ only in it share a chain and
  // Matches tells them apart. The fold by 15 bits matters because the mask keeps only low bits,
  // four of them with 16 buckets.
  const uint32_t h = (static_cast<uint32_t>(audioPosition) * 2654435761u) ^ (nameIndex * 40503u);
  return (h ^ (h >> 15)) & c.bucketMask;
}

bool Matches(const UnitCacheEntry* e, const UnitAudioRecord& u) {
  return e->audioPosition == u.audioPosition && e->nameIndex == u.nameIndex && e->codedSize == u.codedSize;
}

UnitCacheEntry* Find(const UnitCache& c, const UnitAudioRecord& u) {
  for (UnitCacheEntry* e = c.buckets[Bucket(c, u.nameIndex, u.audioPosition)]; e != nullptr; e = e->chain) {
    if (Matches(e, u)) return e;
  }
  return nullptr;
}

UnitCacheList& ListOf(UnitCache* c, const UnitCacheEntry* e) {
  return e->isProtected != 0 ? c->protectedList : c->probation;
}

// A missing neighbour means e is an end of the list, so the list's own end pointer moves instead.
// The list passed must be the one e is on, or the wrong ends and byte count change.
void List_Remove(UnitCacheList* list, UnitCacheEntry* e) {
  (e->newer != nullptr ? e->newer->older : list->newest) = e->older;
  (e->older != nullptr ? e->older->newer : list->oldest) = e->newer;
  e->newer = e->older = nullptr;
  list->bytes -= SampleBytes(e);
}

void List_PushNewest(UnitCacheList* list, UnitCacheEntry* e) {
  e->newer = nullptr;
  e->older = list->newest;
  if (list->newest != nullptr) list->newest->newer = e;
  list->newest = e;
  if (list->oldest == nullptr) list->oldest = e;
  list->bytes += SampleBytes(e);
}

void Unlink_Bucket(UnitCache* c, UnitCacheEntry* e) {
  UnitCacheEntry** at = &c->buckets[Bucket(*c, e->nameIndex, e->audioPosition)];
  while (*at != nullptr && *at != e) at = &(*at)->chain;
  if (*at == e) *at = e->chain;
}

void Evict(UnitCache* c, UnitCacheEntry* e) {
  List_Remove(&ListOf(c, e), e);
  Unlink_Bucket(c, e);
  c->stats.bytes -= SampleBytes(e);
  c->stats.entries -= 1;
  c->stats.evictions += 1;
  Mem_Free(e);
}

bool Limited(const UnitCache& c) { return c.budget != kUnitCacheWholeVoice; }

// Protected entries beyond their share fall back to probation, newest there.
void Protected_Trim(UnitCache* c) {
  if (!Limited(*c)) return;
  // Dividing first keeps the product from overflowing and rounds down: 8388608 bytes give 83886 *
  // 80 = 6710880. A budget under 100 bytes gives a share of 0, so nothing stays protected.
  const int64_t share = c->budget / 100 * kUnitCacheProtectedShare;
  while (c->protectedList.bytes > share && c->protectedList.oldest != nullptr) {
    UnitCacheEntry* e = c->protectedList.oldest;
    List_Remove(&c->protectedList, e);
    e->isProtected = 0;
    List_PushNewest(&c->probation, e);
  }
}

// Evicts oldest entries, probation first, until the budget holds; `keep` is
// never evicted.
void Budget_Enforce(UnitCache* c, const UnitCacheEntry* keep) {
  if (!Limited(*c)) return;
  while (c->stats.bytes > c->budget) {
    UnitCacheEntry* victim = c->probation.oldest;
    if (victim == keep) victim = victim->newer;
    if (victim == nullptr) victim = c->protectedList.oldest;
    if (victim == nullptr || victim == keep) return;
    Evict(c, victim);
  }
}

void Clear(UnitCache* c) {
  for (UnitCacheList* list : {&c->probation, &c->protectedList}) {
    while (list->oldest != nullptr) Evict(c, list->oldest);
  }
}

}  // namespace

int UnitCache_Init(UnitCache* cache, int32_t unitTotal, int64_t budget) {
  UnitCache_Release(cache);
  // The bucket count is a power of two so that a mask can pick the bucket: 1000 units get 1024
  // buckets, 0 units get 16.
  uint32_t buckets = 16;
  while (buckets < static_cast<uint32_t>(std::max(unitTotal, 1)) && buckets < kUnitCacheMaxBuckets) buckets *= 2;
  auto* table = static_cast<UnitCacheEntry**>(
      Mem_AllocZero(static_cast<int32_t>(buckets), static_cast<int32_t>(sizeof(UnitCacheEntry*))));
  if (table == nullptr) return 0;
  if (pthread_mutex_init(&cache->mutex, nullptr) != 0) {
    Mem_Free(table);
    return 0;
  }
  cache->buckets = table;
  cache->bucketMask = buckets - 1;
  cache->budget = budget < 0 ? kUnitCacheWholeVoice : budget;
  cache->probation = {};
  cache->protectedList = {};
  cache->stats = {};
  cache->ready = 1;
  return 1;
}

void UnitCache_Release(UnitCache* cache) {
  if (cache->ready != 1) return;
  Clear(cache);
  Mem_Free(cache->buckets);
  cache->buckets = nullptr;
  pthread_mutex_destroy(&cache->mutex);
  cache->ready = 0;
}

void UnitCache_SetBudget(UnitCache* cache, int64_t budget) {
  if (cache->ready != 1) return;
  CacheLock lock(cache);
  cache->budget = budget < 0 ? kUnitCacheWholeVoice : budget;
  // The trim has to come first. It leaves at most the share protected, so a total still over
  // budget means probation has an entry; Budget_Enforce, called here with no entry to keep, relies
  // on that for its first victim.
  Protected_Trim(cache);
  Budget_Enforce(cache, nullptr);
}

int64_t UnitCache_Budget(UnitCache* cache) {
  if (cache->ready != 1) return kUnitCacheOff;
  CacheLock lock(cache);
  return cache->budget;
}

namespace {

// The held entry of a fetch, ranked as used; null (a miss) when not held or
// its decoded count passes capacity. Under the lock.
UnitCacheEntry* Hit(UnitCache* cache, const UnitAudioRecord& unit, int32_t capacity) {
  UnitCacheEntry* e = Find(*cache, unit);
  if (e == nullptr || e->decoded > capacity) {
    cache->stats.misses += 1;
    return nullptr;
  }
  if (e->isProtected == 0 || cache->protectedList.newest != e) {
    // ListOf reads the flag, so the entry leaves its old list before the flag changes.
    List_Remove(&ListOf(cache, e), e);
    e->isProtected = 1;
    List_PushNewest(&cache->protectedList, e);
    // The trim may move e itself back to probation, when it alone is larger than the share, but it
    // frees nothing, so e stays valid.
    Protected_Trim(cache);
  }
  cache->stats.hits += 1;
  return e;
}

}  // namespace

int32_t UnitCache_Fetch(UnitCache* cache, const UnitAudioRecord& unit, int16_t* dest, int32_t capacity,
                        int32_t* decoded) {
  if (cache->ready != 1) return -1;
  CacheLock lock(cache);
  UnitCacheEntry* e = Hit(cache, unit, capacity);
  if (e == nullptr) return -1;
  // With 960 decoded and 648 kept, samples go to dest[312] up to dest[959]; Hit has checked that
  // capacity reaches that far.
  std::memcpy(dest + (e->decoded - e->kept), Samples(e), static_cast<size_t>(e->kept) * sizeof(int16_t));
  *decoded = e->decoded;
  return e->kept;
}

int32_t UnitCache_Use(UnitCache* cache, const UnitAudioRecord& unit, int32_t capacity, UnitCacheUse use,
                      void* context) {
  if (cache->ready != 1) return -1;
  CacheLock lock(cache);
  UnitCacheEntry* e = Hit(cache, unit, capacity);
  if (e == nullptr) return -1;
  // The callback runs with the mutex held: it must not call this cache again, as a default mutex
  // cannot be taken twice, and must not keep the pointer, which an eviction may free later.
  return use(context, Samples(e), e->decoded, e->kept);
}

void UnitCache_Store(UnitCache* cache, const UnitAudioRecord& unit, const int16_t* samples, int32_t decoded,
                     int32_t kept) {
  if (cache->ready != 1 || kept <= 0 || kept > decoded) return;
  const int64_t bytes = int64_t{2} * kept;
  {
    CacheLock lock(cache);
    if (Limited(*cache) && bytes > cache->budget) return;
    if (Find(*cache, unit) != nullptr) return;
  }
  // Allocated outside the lock; the other channel may store the unit
  // meanwhile, which the second look below finds.
  auto* e = static_cast<UnitCacheEntry*>(Mem_Alloc(kUnitCacheEntryOverhead + static_cast<int32_t>(bytes)));
  if (e == nullptr) return;
  *e = UnitCacheEntry{nullptr, nullptr, nullptr, unit.audioPosition, unit.codedSize, unit.nameIndex, 0, decoded, kept};
  std::memcpy(Samples(e), samples, static_cast<size_t>(bytes));
  CacheLock lock(cache);
  // The budget may have shrunk while the lock was dropped, so both tests are made again.
  if (Find(*cache, unit) != nullptr || (Limited(*cache) && bytes > cache->budget)) {
    Mem_Free(e);
    return;
  }
  UnitCacheEntry** bucket = &cache->buckets[Bucket(*cache, unit.nameIndex, unit.audioPosition)];
  e->chain = *bucket;
  *bucket = e;
  List_PushNewest(&cache->probation, e);
  cache->stats.bytes += bytes;
  cache->stats.entries += 1;
  cache->stats.stores += 1;
  Budget_Enforce(cache, e);
}

bool UnitCache_HasRoom(UnitCache* cache, int64_t bytes) {
  if (cache->ready != 1) return false;
  CacheLock lock(cache);
  return !Limited(*cache) || cache->stats.bytes + bytes <= cache->budget;
}

UnitCacheStats UnitCache_Stats(UnitCache* cache) {
  if (cache->ready != 1) return UnitCacheStats{};
  CacheLock lock(cache);
  return cache->stats;
}
