// The word and phone length log of a synthesis call.
//
// A log belongs to one channel (channel->lengthLog) and reads what the
// waveform stage has recorded in the channel's sync records after each
// frame: the word entries of the ring from the channel's cursor
// (channel->syncCursor) on, one frame behind the renderer, so that a word is
// logged once it is complete. Its lines go to a sink that discards them; the
// totals are what the log keeps.
//
// The audio calls keep no log (LengthSyncLog_Create answers none); the
// lip-sync, preprocess, corpus and dump calls open one by name.
#pragma once
#include <cstdint>

struct TIB_variable;
struct NullSink;

// Word entries of the sync ring, and the bytes of a word's text a log line
// takes (the rest of a longer word is clipped).
inline constexpr int32_t kLengthLogRing = 600;
inline constexpr int32_t kLengthLogTextBytes = 2048;

// The phone names the log prints, without stress digit, indexed by the
// phone id of the sync records; entry 0 is the empty name.
inline constexpr int32_t kLengthLogPhoneNames = 45;
// What the map gives for a silence (pauses, boundary units, any id outside
// the list).
inline constexpr int32_t kLengthLogSilence = 49;

struct LengthSyncLog {
  int32_t wordTotal;   // samples of the logged words
  int32_t phoneTotal;  // samples of the logged phones
  int32_t lastSeen;    // the sync write index at the previous frame
  int32_t unused;
  NullSink* sink;
};

// The list entry of a sync phone id, or kLengthLogSilence.
int32_t LengthLog_PhoneEntry(int32_t phoneId);
// The name of a list entry ("" outside the list).
const char* LengthLog_PhoneName(int32_t entry);

// A new log with zero totals writing to `logName`; none for a null or
// empty name, or a name of kPathBytes bytes or more.
LengthSyncLog* LengthSyncLog_Open(const char* logName, int32_t slot);
// The log of an audio call for the speaker slot: always none.
LengthSyncLog* LengthSyncLog_Create(int32_t slot);
// Writes the totals, closes the log's sink and frees it; none is ignored.
void LengthSyncLog_Close(LengthSyncLog* log);
// Closes the sink and frees the log without writing the totals; none is
// ignored.
void LengthSyncLog_Discard(LengthSyncLog* log);

// The third field of a log line of a phone that is not its word's last:
// "wl" after a stress mark ('1' or '2'), "NB" otherwise; the Scottish build
// names a primary stress "wb0".
const char* LengthLog_PhoneMark(uint8_t stressMark);

// Logs the words the frames so far completed, from the channel's
// SyncInfo_New; nothing when the channel has no log. `text` is the text the
// word positions refer to (null: the words are logged without their text).
void LengthSyncLog_WriteWords(TIB_variable* channel, const char* text);
// The same from the internal sync records (phone codes and stress marks),
// for the corpus call: while a phrase is still under way the write index is
// only remembered.
void LengthSyncLog_WritePhones(TIB_variable* channel, const char* text);
