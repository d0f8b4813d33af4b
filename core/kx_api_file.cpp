// Exported synthesis to a file.
//
// The writers are not in this build yet: a type outside the table is
// refused, and any other call finds no speaker in the slot (no load succeeds
// yet), so no file is created.
#include "kx_tts.h"

namespace {

bool FileType_IsKnown(int32_t type) {
  switch (type) {
    case KX_FILE_RAW_PCM16:
    case KX_FILE_RAW_ALAW:
    case KX_FILE_RAW_MULAW:
    case KX_FILE_RAW_ADPCM:
    case KX_FILE_WAV_PCM16:
    case KX_FILE_WAV_PCM8:
    case KX_FILE_WAV_ALAW:
    case KX_FILE_WAV_MULAW:
    case KX_FILE_SND_MULAW: return true;
    default: return false;
  }
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_TextToFileExt)(int32_t type, const char*, const char*, int32_t, int32_t,
                                       int32_t, int32_t, int32_t, int32_t, int32_t,
                                       int32_t) KX_NOTHROW {
  if (!FileType_IsKnown(type)) return KX_FILE_BAD_TYPE;
  return KX_FILE_NO_SPEAKER;
}

KX_API int32_t KX_FN(KX_TextToFile)(int32_t type, const char* text, const char* fileName,
                                    int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                    int32_t sentencePause, int32_t userDict,
                                    int32_t textMode) KX_NOTHROW {
  return KX_FN(KX_TextToFileExt)(type, text, fileName, slot, pitch, speed, volume, sentencePause,
                                 -1, userDict, textMode);
}

}  // extern "C"
