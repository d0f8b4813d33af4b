// Exported synthesis to a buffer, frame by frame: thin wrappers over the
// buffer calls of engine/kx_buffer_synth.h.
#include "engine/kx_buffer_synth.h"
#include "kx_tts.h"

extern "C" {

// Plain synthesis without sync records: both exports end in one BufferSynth_Run call, the shorter
// one by way of the longer, so a change to the request here reaches both.
KX_API int32_t KX_FN(KX_TextToBufferExt)(int32_t type, const char* text, void* buffer,
                                         int32_t* byteCount, int32_t flag, int32_t channel,
                                         int32_t slot, int32_t pitch, int32_t speed,
                                         int32_t volume, int32_t sentencePause,
                                         int32_t commaPause, int32_t userDict,
                                         int32_t textMode) KX_NOTHROW {
  // withSync stays false, so the comma pause is honoured and the synthesis ends with the call that
  // delivers the last bytes. The start call caps a comma pause above kMaxPause to that value.
  return BufferSynth_Run({.type = type, .text = text, .buffer = buffer, .byteCount = byteCount,
                          .flag = flag, .channel = channel, .slot = slot, .pitch = pitch,
                          .speed = speed, .volume = volume, .sentencePause = sentencePause,
                          .commaPause = commaPause, .userDict = userDict, .textMode = textMode});
}

KX_API int32_t KX_FN(KX_TextToBuffer)(int32_t type, const char* text, void* buffer,
                                      int32_t* byteCount, int32_t flag, int32_t channel,
                                      int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW {
  // The -1 stands for the comma pause: any negative value makes the start call take the speaker's
  // own setting.
  return KX_FN(KX_TextToBufferExt)(type, text, buffer, byteCount, flag, channel, slot, pitch,
                                   speed, volume, sentencePause, -1, userDict, textMode);
}

}  // extern "C"
