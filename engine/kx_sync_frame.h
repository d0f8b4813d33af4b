// The sync records of the frame-wise calls with timing: after every buffer
// the record's frame fields say which word and phone entries of the ring the
// buffer's first and last samples belong to, and the marks of the markup
// that fall into the buffer are given sample positions.
//
// Every index read from a record (write index, word entry, phone entry,
// phone count) is held inside the record's capacities before it is
// followed, and the capacities inside what KX_AllocSyncInfo_New makes, so a
// record a host has scribbled on is refused or read short, never overrun.
#pragma once
#include <algorithm>
#include <cstdint>

#include "kx_tts.h"
#include "lang_build.h"

struct TIB_variable;

// ---- Capacities --------------------------------------------------------------------
// Word entries of the record's ring that may be followed.
inline int32_t SyncRecord_WordCapacity(const SyncInfo_New* record) {
  if (record == nullptr || record->words == nullptr) return 0;
  return std::clamp<int32_t>(record->wordCapacity, 0, kSyncWordEntries);
}
// Phone entries of each word entry that may be followed.
inline int32_t SyncRecord_PhoneCapacity(const SyncInfo_New* record) {
  if (record == nullptr || record->words == nullptr) return 0;
  return std::clamp<int32_t>(record->phoneCapacity, 0, kSyncPhonesPerWord);
}

// Samples in a delivered buffer: two bytes a sample for 16-bit PCM (type
// 0), one byte for the G.711 codings.
int32_t SyncFrame_Samples(int32_t bytes, int32_t type);

// ---- Frame fields --------------------------------------------------------------------
// Moves the frame fields on to the next buffer of `bytes` bytes of coding
// `type`: the frame starts on the sample after the old frame end (on the
// next phone, or the next word entry of the ring, when the old end was a
// phone's last sample), and ends where the phone entries, walked in ring
// order from there, have given as many samples as the buffer holds. A ring
// that records fewer samples is walked one full turn at most: the end is
// then the last sample it records. A buffer of no samples leaves the end
// just before the start. 1; -1 (nothing changed) for a null record, one
// without a ring, or a frame end outside its capacities.
int32_t SyncInfo_AdvanceFrame(SyncInfo_New* record, int32_t bytes, int32_t type);

// ---- Marks -----------------------------------------------------------------------------
// Gives the marks that fall into the record's current frame their sample
// offset in the buffer and their sample position in the speech, and makes
// them the list's first..last (-1 both when none). `flag` is the call's: 0
// for the start call's first buffer, whose marks before the first word go
// to sample 0. 1 when marks were resolved; -1 otherwise (no marks, a frame
// inside one word that does not begin on its first sample, or a mark that
// lies inside a word of the frame: the buffer then resolves nothing).
int32_t MarkupItemList_ResolveFrame(MarkupItemList* list, const SyncInfo_New* record, int32_t flag);

// Gives every mark after index `lastResolved` the sample position
// `position` and offset 0 and makes them the list's first..last. The number
// of marks resolved (first and last -1 when 0).
int32_t MarkupItemList_ResolveRest(MarkupItemList* list, int32_t lastResolved, int32_t position);

// ---- Delivery on a channel -------------------------------------------------------------
// After a buffer of `bytes` bytes of coding `type` has been delivered by a
// call with `flag`: advances the channel's sync record to it, resolves the
// marks in it, remembers the last mark resolved and counts the delivered
// samples.
void SyncFrame_Deliver(TIB_variable* channel, int32_t bytes, int32_t type, int32_t flag);
// At the end of the text, and on a stop: the marks after the last resolved
// one go to the end of the delivered speech. true when there were any.
bool SyncFrame_ResolveRemaining(TIB_variable* channel);
