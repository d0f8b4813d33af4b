// The frame-wise buffer calls: the host starts a synthesis with one call,
// fetches one buffer of coded speech per further call, and may stop early.
// Between the calls the synthesis keeps its channel in ChannelTable under
// the caller's channel number (0 or 1), with the coded bytes of its last
// frame that did not fit the caller's buffer (the carry, kept at the start
// of the second stage node's buffer) and the coding it was started with.
//
// Per channel number: idle (no table entry) -> running after a start that
// delivered a buffer and returned KX_BUFFER_MORE -> idle again after a call
// that returned KX_BUFFER_DONE (or a stop). A synthesis the host abandons
// keeps its channel, and one of the two engine channel slots, until a stop
// on its channel number.
//
// Checks, in order: type (KX_BUFFER_BAD_TYPE), size query, speaker slot
// (KX_BUFFER_NO_SPEAKER), channel number (KX_BUFFER_NO_CHANNEL), buffer
// (KX_BUFFER_NULL_BUFFER); then a start checks the text (BAD_TEXT,
// EMPTY_TEXT), that the channel number is idle (BUSY), the channel creation
// (NO_CHANNEL) and the text preparation (BAD_TEXT); a next or stop checks
// that a synthesis runs on the channel number (NO_CHANNEL) and that the
// call's type is the one it was started with (BAD_TYPE, nothing changed).
//
// The calls with sync records (types 0 to 2 only) hand out the channel's
// SyncInfo_New and MarkupItemList with every buffer, advanced to it
// (engine/kx_sync_frame.h). Their last part buffer returns KX_BUFFER_MORE;
// the call after it resolves the marks after the last one a buffer resolved
// (KX_BUFFER_MORE, 0 bytes) or ends the synthesis (KX_BUFFER_DONE, 0 bytes).
#pragma once
#include <cstdint>

#include "kx_tts.h"

struct TIB_variable;

// Bytes of one buffer of a coding (one engine frame of 4134 samples): 0 for
// a type the call does not take. The plain calls take 0 to 3, the calls
// with sync records 0 to 2.
int32_t BufferSynth_SizeOfType(int32_t type);
int32_t SyncBuffer_SizeOfType(int32_t type);

// The arguments of one buffer call. Text, slot, settings, user dictionary,
// text mode and user configuration are read by the start call only (the
// slot also by the checks of every call).
struct BufferRequest {
  int32_t type = KX_BUFFER_PCM16;
  const char* text = nullptr;
  void* buffer = nullptr;
  int32_t* byteCount = nullptr;  // may be null: nothing stored
  int32_t flag = KX_FLAG_START;
  int32_t channel = 0;
  int32_t slot = 0;
  int32_t pitch = -1;
  int32_t speed = -1;
  int32_t volume = -1;
  int32_t sentencePause = -1;
  int32_t commaPause = -1;  // -1: the speaker's
  int32_t userDict = 0;
  int32_t textMode = 0;
  // The calls with sync records: the out-pointers (either may be null) and
  // the user-configuration index of the channel (-1: none asked for).
  bool withSync = false;
  SyncInfo_New** sync = nullptr;
  MarkupItemList** marks = nullptr;
  int32_t userConfig = -1;
};

// Seams for tests and tools; the exported calls pass none. `prepare` runs
// in a start call on the new channel after the call settings and before the
// text is prepared (it may give the channel a sentence source of its own);
// `done` runs just before the channel is freed, in whichever call frees it,
// so a caller that gave a setup to the start gives it to every call.
struct BufferSetup {
  void (*prepare)(TIB_variable* channel, void* context) = nullptr;
  void (*done)(TIB_variable* channel, void* context) = nullptr;
  void* context = nullptr;
};

// One buffer call: a KX_BUFFER_* result, or the buffer size for a size
// query.
int32_t BufferSynth_Run(const BufferRequest& request, const BufferSetup* setup = nullptr);
