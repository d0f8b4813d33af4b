/*
 * Turns the sync entries that synthesis leaves in a channel's ring into log lines and running
 * sample totals. After a frame, one of the two writers asks Log_Range which entries are ready,
 * walks the ring from the channel's cursor up to that limit, and moves the cursor past each entry
 * it logs. Both writers share that cursor and the log's last seen write index, so an entry logged
 * by one is not logged again by the other. A log is opened before the writers run, and closing it
 * prints the totals before the sink and the memory go.
 */
#include "engine/kx_length_log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "backend/analysis_text.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "engine/kx_engine.h"
#include "lang_build.h"

namespace {

// Indexed by the sync phone id (the ids the playback stage gives each
// phone; every stress variant of a vowel shares its id).
constexpr std::array<const char*, kLengthLogPhoneNames> kPhoneNames = {
    "",   "P",  "B",  "T",  "D",  "K",   "G",  "CH", "JH", "F",  "V",  "TH", "DH", "S",  "Z",
    "SH", "ZH", "HH", "M",  "N",  "EN",  "NG", "R",  "L",  "W",  "Y",  "A",  "AH", "AX", "EH",
    "IH", "OH", "UH", "AXR", "AA", "II", "OO", "UU", "ER", "AY", "AW", "EY", "EU", "OW", "OY"};

// The stress marks that make a corpus phone a word-level stress.
bool Stressed(uint8_t mark) { return mark == '1' || mark == '2'; }

// The entries of the ring to log now, [from, upto) in ring order, and the
// log's remembered index moved on. False when there is nothing to log.
bool Log_Range(TIB_variable* channel, LengthSyncLog* log, bool holdInsidePhrase, int32_t ring, int32_t* upto) {
  // Not checked for null here: both writers do that before they call.
  const SyncInfo_New* sync = channel->stream.syncNew;
  const int32_t write = sync->writeIndex;
  if (write < 0 || write >= ring) return false;
  // At the end of the stream no later frame will complete the last words, so everything up to the
  // write index is released. A repeated call then finds the cursor at that index and logs nothing
  // twice.
  if (channel->stream.end != 0) {
    *upto = write;
  } else {
    // The cursor stays put while a phrase continues, so its words pile up for a later call. With
    // the cursor at 3 and the write index passing 5 and 8, a call after the phrase with index 9
    // logs entries 3 to 7.
    if (holdInsidePhrase && channel->stream.continuing != 0) {
      log->lastSeen = write;
      return false;
    }
    // The limit is the index of the previous change, not the current one. If lastSeen is 3 and the
    // write index is now 5, entries before 3 are released and 5 is remembered; entries 3 and 4
    // wait until the index moves again or the stream ends.
    if (write == log->lastSeen) return false;
    *upto = log->lastSeen;
    log->lastSeen = write;
  }
  if (*upto < 0 || *upto >= ring) return false;
  if (channel->syncCursor < 0 || channel->syncCursor >= ring) channel->syncCursor = 0;
  // The limit is exclusive, so a cursor that equals it means an empty range.
  return channel->syncCursor != *upto;
}

// The word's text: the bytes from its first to its last character, clipped
// to the text and to the copy buffer.
std::string_view Word_Text(const char* text, int32_t textLength, const SyncWordEntry& word, char* copy) {
  copy[0] = '\0';
  if (text == nullptr || word.textStart < 0 || word.textEnd < word.textStart || word.textStart >= textLength) {
    return {copy, 0};
  }
  // textEnd is the last byte of the word, hence the 1 added; 64 bits keep the sum from
  // overflowing. A word from 4 to 8 spans 5 bytes, but in a text of 7 bytes only 3 are copied.
  const int64_t span = static_cast<int64_t>(word.textEnd) - word.textStart + 1;
  const int32_t n = static_cast<int32_t>(
      std::min<int64_t>({span, textLength - word.textStart, kLengthLogTextBytes - 1}));
  std::memcpy(copy, text + word.textStart, static_cast<size_t>(n));
  copy[n] = '\0';
  return {copy, static_cast<size_t>(n)};
}

// The recorded count is held to the array's capacity, so a caller can index phones with any value
// below the result. A word without a phone array counts as 0.
int32_t Word_PhoneCount(const SyncInfo_New* sync, const SyncWordEntry& word) {
  if (word.phones == nullptr) return 0;
  const int32_t capacity = std::clamp<int32_t>(sync->phoneCapacity, 0, kSyncPhonesPerWord);
  return std::clamp<int32_t>(word.phoneCount, 0, capacity);
}

int32_t Text_Length(const char* text) {
  return text == nullptr ? 0 : static_cast<int32_t>(std::strlen(text));
}

}  // namespace

// Id 44 maps to itself, while 0 and 45 both give the silence entry, so the empty name at index 0
// is never reached through this map.
int32_t LengthLog_PhoneEntry(int32_t phoneId) {
  return phoneId > 0 && phoneId < kLengthLogPhoneNames ? phoneId : kLengthLogSilence;
}

const char* LengthLog_PhoneName(int32_t entry) {
  return entry >= 0 && entry < kLengthLogPhoneNames ? kPhoneNames[static_cast<size_t>(entry)] : "";
}

LengthSyncLog* LengthSyncLog_Open(const char* logName, int32_t /*slot*/) {
  if (logName == nullptr || logName[0] == '\0') return nullptr;
  if (std::strlen(logName) >= static_cast<size_t>(kPathBytes)) return nullptr;
  // Zeroed memory matters: the totals start at 0, and lastSeen at 0 matches a ring in which
  // nothing has been written.
  auto* log = static_cast<LengthSyncLog*>(Mem_AllocZero(1, sizeof(LengthSyncLog)));
  if (log == nullptr) return nullptr;
  log->sink = NullSink_Open(logName, "wt");
  if (log->sink == nullptr) {
    Mem_Free(log);
    return nullptr;
  }
  return log;
}

LengthSyncLog* LengthSyncLog_Create(int32_t /*slot*/) { return nullptr; }

void LengthSyncLog_Close(LengthSyncLog* log) {
  if (log == nullptr) return;
  NullSink_Printf(log->sink, "Total  Word Length : %d\n", log->wordTotal);
  NullSink_Printf(log->sink, "Total Phone Length : %d\n", log->phoneTotal);
  LengthSyncLog_Discard(log);
}

void LengthSyncLog_Discard(LengthSyncLog* log) {
  if (log == nullptr) return;
  NullSink_Close(log->sink);
  Mem_Free(log);
}

void LengthSyncLog_WriteWords(TIB_variable* channel, const char* text) {
  if (channel == nullptr || channel->lengthLog == nullptr) return;
  LengthSyncLog* log = channel->lengthLog;
  const SyncInfo_New* sync = channel->stream.syncNew;
  if (sync == nullptr || sync->words == nullptr) return;
  // A capacity of 0 or less becomes a ring of 1, where 0 is the only valid index; the cursor then
  // equals the limit and no entry is read.
  const int32_t ring = std::clamp<int32_t>(sync->wordCapacity, 1, kLengthLogRing);
  int32_t upto = 0;
  if (!Log_Range(channel, log, false, ring, &upto)) return;

  const int32_t textLength = Text_Length(text);
  char copy[kLengthLogTextBytes];
  // The cursor wraps at the ring size: in a ring of 600, a cursor at 598 with limit 2 logs 598,
  // 599, 0 and 1. The count bounds the walk to one turn.
  for (int32_t n = 0; n < ring && channel->syncCursor != upto; ++n) {
    const SyncWordEntry& word = sync->words[channel->syncCursor];
    const int32_t phones = Word_PhoneCount(sync, word);
    for (int32_t k = 0; k < phones; ++k) {
      const SyncPhoneEntry& phone = word.phones[k];
      const int32_t entry = LengthLog_PhoneEntry(phone.phoneId);
      if (entry == kLengthLogSilence) {
        NullSink_Printf(log->sink, "%2d (sil) : %d \n", entry, phone.samples);
      } else {
        NullSink_Printf(log->sink, "%2d (%3s) : %d \n", entry, LengthLog_PhoneName(entry), phone.samples);
      }
      // Silences count towards the phone total too.
      log->phoneTotal += phone.samples;
    }
    const std::string_view said = Word_Text(text, textLength, word, copy);
    NullSink_Printf(log->sink, "-------------------------------\n");
    NullSink_Printf(log->sink, "%d - %d %s : %d \n", word.textStart, word.textEnd, said.data(), word.samples);
    NullSink_Printf(log->sink, "===============================\n\n");
    log->wordTotal += word.samples;
    channel->syncCursor = channel->syncCursor + 1 == ring ? 0 : channel->syncCursor + 1;
  }
}

const char* LengthLog_PhoneMark(uint8_t stressMark) {
  // The Scottish log tells the stresses apart by the names of their
  // boundary units: "wb0" primary, "wl" secondary.
  if (std::string_view(kLangCode) == "ste" && stressMark == '1') return "wb0";
  return Stressed(stressMark) ? "wl" : "NB";
}

void LengthSyncLog_WritePhones(TIB_variable* channel, const char* /*text*/) {
  if (channel == nullptr || channel->lengthLog == nullptr) return;
  LengthSyncLog* log = channel->lengthLog;
  const SyncInfo_New* sync = channel->stream.syncNew;
  const SyncInfo_Internal* internal = channel->stream.syncInternal;
  if (sync == nullptr || sync->words == nullptr || internal == nullptr || internal->words == nullptr) return;
  // One cursor indexes both record arrays, so the smaller capacity sets the ring.
  const int32_t ring = std::clamp<int32_t>(std::min(sync->wordCapacity, internal->wordCapacity), 1, kLengthLogRing);
  int32_t upto = 0;
  if (!Log_Range(channel, log, true, ring, &upto)) return;

  for (int32_t n = 0; n < ring && channel->syncCursor != upto; ++n) {
    const SyncWordEntry& word = sync->words[channel->syncCursor];
    const SyncInternalWord& codes = internal->words[channel->syncCursor];
    // Lengths come from one record and codes from the other, so only phones present in both are
    // logged.
    const int32_t phones = codes.phones == nullptr
                               ? 0
                               : std::min<int32_t>(Word_PhoneCount(sync, word), std::max(internal->phoneCapacity, 0));
    for (int32_t k = 0; k < phones; ++k) {
      const int32_t samples = word.phones[k].samples;
      const SyncInternalPhone& phone = codes.phones[k];
      const char* name = Phone_Name(static_cast<uint8_t>(phone.phoneCode));
      if (phone.phoneCode == kPausePhoneCode) {
        NullSink_Printf(log->sink, "%d sil ", samples);
      } else if (k == phones - 1) {
        // No mark and no line break here: the word's boundary, printed after the loop, completes
        // this line. A pause leaves its line open in the same way, so a phone after it continues
        // on that line.
        NullSink_Printf(log->sink, "%d %s ", samples, name);
      } else {
        NullSink_Printf(log->sink, "%d %s %s\n", samples, name, LengthLog_PhoneMark(phone.stressMark));
      }
      log->phoneTotal += samples;
    }
    NullSink_Printf(log->sink, "%s\n", codes.boundaryCode == 0 ? "NB" : Phone_Name(codes.boundaryCode));
    log->wordTotal += word.samples;
    channel->syncCursor = channel->syncCursor + 1 == ring ? 0 : channel->syncCursor + 1;
  }
}
