// Exported synthesis to a file: each call is the writer of its file type
// (engine/kx_file_synth.h), which refuses a type outside the table with
// KX_FILE_BAD_TYPE before anything else.
#include "engine/kx_file_synth.h"
#include "kx_tts.h"

extern "C" {

KX_API int32_t KX_FN(KX_TextToFileExt)(int32_t type, const char* text, const char* fileName,
                                       int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                       int32_t sentencePause, int32_t commaPause,
                                       int32_t userDict, int32_t textMode) KX_NOTHROW {
  return TextToFile_Dispatch(type, text, fileName, slot, pitch, speed, volume, sentencePause,
                             commaPause, userDict, textMode);
}

KX_API int32_t KX_FN(KX_TextToFile)(int32_t type, const char* text, const char* fileName,
                                    int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                    int32_t sentencePause, int32_t userDict,
                                    int32_t textMode) KX_NOTHROW {
  return KX_FN(KX_TextToFileExt)(type, text, fileName, slot, pitch, speed, volume, sentencePause,
                                 -1, userDict, textMode);
}

}  // extern "C"
