// Exported synthesis to a buffer, frame by frame.
//
// The synthesis drivers are not in this build yet. The calls answer what
// they can without them: the type check and the size query; any other call
// finds no speaker in the slot (no load succeeds yet).
#include "kx_tts.h"

namespace {

// Bytes of one delivered buffer for a sample coding; 0 for an unknown type.
int32_t Buffer_SizeOfType(int32_t type) {
  switch (type) {
    case KX_BUFFER_PCM16: return KX_BUFFER_BYTES_PCM16;
    case KX_BUFFER_ALAW:
    case KX_BUFFER_MULAW: return KX_BUFFER_BYTES_LAW;
    case KX_BUFFER_ADPCM: return KX_BUFFER_BYTES_ADPCM;
    default: return 0;
  }
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_TextToBufferExt)(int32_t type, const char*, void*, int32_t* byteCount,
                                         int32_t flag, int32_t, int32_t, int32_t, int32_t,
                                         int32_t, int32_t, int32_t, int32_t,
                                         int32_t) KX_NOTHROW {
  const int32_t size = Buffer_SizeOfType(type);
  if (size == 0) return KX_BUFFER_BAD_TYPE;
  if (flag < 0) {
    if (byteCount != nullptr) *byteCount = size;
    return size;
  }
  if (byteCount != nullptr) *byteCount = 0;
  return KX_BUFFER_NO_SPEAKER;
}

KX_API int32_t KX_FN(KX_TextToBuffer)(int32_t type, const char* text, void* buffer,
                                      int32_t* byteCount, int32_t flag, int32_t channel,
                                      int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW {
  return KX_FN(KX_TextToBufferExt)(type, text, buffer, byteCount, flag, channel, slot, pitch,
                                   speed, volume, sentencePause, -1, userDict, textMode);
}

}  // extern "C"
