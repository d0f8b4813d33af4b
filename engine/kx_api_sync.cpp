// Exported frame-wise synthesis with sync records and marks: thin wrappers
// over the buffer calls of engine/kx_buffer_synth.h (the record exports
// themselves are in kx_sync_records.cpp).
#include "engine/kx_buffer_synth.h"
#include "kx_tts.h"

namespace {

// Turns the flat C argument lists of the sync exports into one BufferRequest and passes it to
// BufferSynth_Run, whose result code goes back to the host unchanged. One call is one step of a
// synthesis: flag picks size query, start, next buffer or stop. Nothing is kept here between
// calls; the running channel sits in ChannelTable under the channel number, so a host repeats the
// same channel and type until the synthesis ends.
BufferRequest SyncBuffer_Request(int32_t type, const char* text, void* buffer, int32_t* byteCount,
                                 int32_t flag, int32_t channel, int32_t slot, SyncInfo_New** sync,
                                 MarkupItemList** marks, int32_t pitch, int32_t speed,
                                 int32_t volume, int32_t sentencePause, int32_t userDict,
                                 int32_t textMode, int32_t userConfig) {
  // The initialisers must follow the field order of BufferRequest, or this does not compile. No
  // comma pause is passed, so the field keeps its default -1. withSync also narrows the accepted
  // types: KX_BUFFER_ADPCM is refused here though the plain calls take it.
  return {.type = type, .text = text, .buffer = buffer, .byteCount = byteCount, .flag = flag,
          .channel = channel, .slot = slot, .pitch = pitch, .speed = speed, .volume = volume,
          .sentencePause = sentencePause, .userDict = userDict, .textMode = textMode,
          .withSync = true, .sync = sync, .marks = marks, .userConfig = userConfig};
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_TextToBufferEX)(int32_t type, const char* text, void* buffer,
                                        int32_t* byteCount, int32_t flag, int32_t channel,
                                        int32_t slot, SyncInfo_New** sync,
                                        MarkupItemList** marks, int32_t pitch, int32_t speed,
                                        int32_t volume, int32_t sentencePause, int32_t userDict,
                                        int32_t textMode) KX_NOTHROW {
  // The -1 does not mean that no configuration is used: channel creation falls back to the first
  // configuration slot, so one loaded at index 0 still applies.
  return BufferSynth_Run(SyncBuffer_Request(type, text, buffer, byteCount, flag, channel, slot,
                                            sync, marks, pitch, speed, volume, sentencePause,
                                            userDict, textMode, -1));
}

#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_TextToBufferEX_UserConfig)(int32_t type, const char* text, void* buffer,
                                                   int32_t* byteCount, int32_t flag,
                                                   int32_t channel, int32_t slot,
                                                   SyncInfo_New** sync, MarkupItemList** marks,
                                                   int32_t pitch, int32_t speed, int32_t volume,
                                                   int32_t sentencePause, int32_t userDict,
                                                   int32_t textMode,
                                                   int32_t userConfig) KX_NOTHROW {
  // Only the start call uses userConfig. Index 1 links slot 1 if it is filled; an empty slot or
  // any other index falls back to slot 0.
  return BufferSynth_Run(SyncBuffer_Request(type, text, buffer, byteCount, flag, channel, slot,
                                            sync, marks, pitch, speed, volume, sentencePause,
                                            userDict, textMode, userConfig));
}
#endif

}  // extern "C"
