// Sync records handed to the host: allocation, reset, copy and release.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/kx_mem.h"
#include "engine/kx_sync_frame.h"
#include "kx_tts.h"
#include "lang_build.h"

namespace {

// The phone block of a record: several hundred kilobytes of which a text
// fills the entries of the words in flight, so it is made of pages that
// cost memory only once written.
template <typename Phone>
constexpr int32_t PhoneBlockBytes() {
  return static_cast<int32_t>(sizeof(Phone)) * kSyncWordEntries * kSyncPhonesPerWord;
}

// A record with its word ring and one block of phone entries for every word;
// null (nothing left allocated) when memory is refused.
template <typename Record, typename Word, typename Phone>
Record* AllocRecord() {
  auto* record = static_cast<Record*>(Mem_AllocZero(1, sizeof(Record)));
  if (record == nullptr) return nullptr;
  record->words = static_cast<Word*>(Mem_AllocZero(kSyncWordEntries, sizeof(Word)));
  auto* phones = static_cast<Phone*>(Mem_AllocPages(PhoneBlockBytes<Phone>()));
  if (record->words == nullptr || phones == nullptr) {
    Mem_FreePages(phones, PhoneBlockBytes<Phone>());
    Mem_Free(record->words);
    Mem_Free(record);
    return nullptr;
  }
  for (int32_t i = 0; i < kSyncWordEntries; ++i) record->words[i].phones = phones + i * kSyncPhonesPerWord;
  return record;
}

template <typename Record>
void FreeRecord(Record* record) {
  if (record == nullptr) return;
  if (record->words != nullptr) {
    auto* phones = record->words[0].phones;
    Mem_FreePages(phones, PhoneBlockBytes<std::remove_pointer_t<decltype(phones)>>());
  }
  Mem_Free(record->words);
  Mem_Free(record);
}

void ResetPosition(SyncPosition* p) {
  p->sample = -1;
  p->word = 0;
  p->sampleInWord = -1;
  p->phone = 0;
  p->sampleInPhone = -1;
}

// The fields an empty record holds besides its zeroed entries.
void SetEmptyFields(SyncInfo_New* record) {
  record->wordCapacity = kSyncWordEntries;
  record->phoneCapacity = kSyncPhonesPerWord;
  record->writeIndex = 0;
  ResetPosition(&record->frameStart);
  ResetPosition(&record->frameEnd);
}

}  // namespace

extern "C" {

// A new record's entries are already zero: clearing them again would make
// every page of the phone block resident though a short text fills few.
KX_API SyncInfo_New* KX_FN(KX_AllocSyncInfo_New)(void) KX_NOTHROW {
  auto* record = AllocRecord<SyncInfo_New, SyncWordEntry, SyncPhoneEntry>();
  if (record != nullptr) SetEmptyFields(record);
  return record;
}

KX_API void KX_FN(KX_InitSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW {
  if (record == nullptr) return;
  if (record->words != nullptr) {
    for (int32_t i = 0; i < kSyncWordEntries; ++i) {
      SyncWordEntry& w = record->words[i];
      SyncPhoneEntry* phones = w.phones;
      std::memset(&w, 0, sizeof w);
      w.phones = phones;
      if (phones != nullptr) std::memset(phones, 0, sizeof(SyncPhoneEntry) * kSyncPhonesPerWord);
    }
  }
  SetEmptyFields(record);
}

KX_API void KX_FN(KX_CopySyncInfo_New)(SyncInfo_New* dest, const SyncInfo_New* src) KX_NOTHROW {
  if (dest == nullptr || src == nullptr || dest == src) return;
  // The destination keeps its own arrays and capacities: only the entries
  // both records hold are copied, and a phone count never claims more
  // entries than were copied.
  const int32_t words = std::min(SyncRecord_WordCapacity(dest), SyncRecord_WordCapacity(src));
  const int32_t phones = std::min(SyncRecord_PhoneCapacity(dest), SyncRecord_PhoneCapacity(src));
  dest->writeIndex = src->writeIndex >= 0 && src->writeIndex < SyncRecord_WordCapacity(dest) ? src->writeIndex : 0;
  for (int32_t i = 0; i < words; ++i) {
    SyncWordEntry& d = dest->words[i];
    const SyncWordEntry& s = src->words[i];
    d.phoneCount = static_cast<int16_t>(std::clamp<int32_t>(s.phoneCount, 0, phones));
    d.samples = s.samples;
    d.textStart = s.textStart;
    d.textEnd = s.textEnd;
    d.sentenceTextStart = s.sentenceTextStart;
    d.sentenceTextEnd = s.sentenceTextEnd;
    d.sentenceWordCount = s.sentenceWordCount;
    d.wordIndex = s.wordIndex;
    if (d.phones == nullptr || s.phones == nullptr) continue;
    for (int32_t k = 0; k < phones; ++k) {
      d.phones[k].samples = s.phones[k].samples;
      d.phones[k].phoneId = s.phones[k].phoneId;
      d.phones[k].phoneId2 = s.phones[k].phoneId2;
      d.phones[k].viseme = s.phones[k].viseme;
    }
  }
  dest->frameStart = src->frameStart;
  dest->frameEnd = src->frameEnd;
}

KX_API void KX_FN(KX_FreeSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW { FreeRecord(record); }

KX_API SyncInfo_Internal* KX_FN(KX_AllocSyncInfo_Internal)(void) KX_NOTHROW {
  auto* record = AllocRecord<SyncInfo_Internal, SyncInternalWord, SyncInternalPhone>();
  KX_FN(KX_InitSyncInfo_Internal)(record);
  return record;
}

KX_API void KX_FN(KX_InitSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW {
  if (record == nullptr) return;
  record->wordCapacity = kSyncWordEntries;
  record->phoneCapacity = kSyncPhonesPerWord;
  record->writeIndex = 0;
  if (record->words == nullptr) return;
  for (int32_t i = 0; i < kSyncWordEntries; ++i) {
    record->words[i].boundaryCode = 0;
    if (record->words[i].phones != nullptr) {
      std::memset(record->words[i].phones, 0, sizeof(SyncInternalPhone) * kSyncPhonesPerWord);
    }
  }
}

KX_API void KX_FN(KX_FreeSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW { FreeRecord(record); }

}  // extern "C"
