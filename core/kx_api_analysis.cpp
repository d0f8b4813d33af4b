// Exported analysis and dump calls, and the default user-file names.
//
// The analysis drivers are not in this build yet. No speaker can be loaded
// yet, so every call that needs one reports the missing speaker. The
// default names are complete: the absolute forms need the common data
// folder, which exists only after a load.
#include <cstdio>

#include "kx_tts.h"
#include "lang_build.h"

namespace {

// Results of the calls that need a speaker.
constexpr int32_t kAnalysisNoSpeaker = -5;        // calls with a speaker slot
constexpr int32_t kAnalysisNoLoadedSpeaker = -6;  // phoneme and transcription calls
constexpr int32_t kVerifyNoSpeaker = -4;

int32_t Analysis_RefuseText(int32_t* outLength) {
  if (outLength != nullptr) *outLength = 0;
  return kAnalysisNoLoadedSpeaker;
}

// The default user configuration below the common data folder (the French
// build has no user configurations).
[[maybe_unused]] constexpr const char* kUserConfigFileName = "uservoice.cfg";

// One buffer for the two user-dictionary name calls, one for the two
// user-configuration name calls; each call overwrites its pair's text.
char gUserDictNameText[KX_PATH_SIZE];
[[maybe_unused]] char gUserConfigNameText[KX_PATH_SIZE];

// The name of a default file: relative (1) "data-common/" and the file
// name; absolute (0) the common data path and the file name, which needs
// the common block (none exists yet).
const char* DefaultName_Format(char* out, int32_t relative, const char* fileName) {
  if (relative != 1) return nullptr;
  std::snprintf(out, KX_PATH_SIZE, "data-common/%s", fileName);
  return out;
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_TextToPhonemeExt)(const char*, char*, int32_t* outLength, int32_t,
                                          int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                          int32_t, int32_t) KX_NOTHROW {
  return Analysis_RefuseText(outLength);
}

KX_API int32_t KX_FN(KX_TextToPhoneme)(const char* text, char* output, int32_t* outLength,
                                       int32_t writeFlag, int32_t reserved1, int32_t reserved2,
                                       int32_t reserved3, int32_t reserved4, int32_t userDict,
                                       int32_t textMode) KX_NOTHROW {
  return KX_FN(KX_TextToPhonemeExt)(text, output, outLength, writeFlag, 0, 0, reserved1,
                                    reserved2, reserved3, reserved4, userDict, textMode);
}

KX_API int32_t KX_FN(KX_TextToTranscription)(const char*, char*, int32_t* outLength, int32_t,
                                             int32_t, int32_t, int32_t, int32_t, int32_t,
                                             int32_t) KX_NOTHROW {
  return Analysis_RefuseText(outLength);
}

KX_API int32_t KX_FN(KX_VerifyTTS)(const char*, int32_t, int32_t, int32_t) KX_NOTHROW {
  return kVerifyNoSpeaker;
}

KX_API int32_t KX_FN(KX_TextToPreprocessInfoFile)(const char*, const char*, int32_t mode,
                                                  int32_t, int32_t, int32_t, int32_t, int32_t,
                                                  int32_t, int32_t) KX_NOTHROW {
  // Mode 0 asks for nothing.
  if (mode == 0) return 1;
  return kAnalysisNoSpeaker;
}

KX_API int32_t KX_FN(KX_TextToLipSyncLog)(const char*, const char*, int32_t, int32_t, int32_t,
                                          int32_t, int32_t, int32_t, int32_t) KX_NOTHROW {
  return kAnalysisNoSpeaker;
}

KX_API int32_t KX_FN(KX_TextToSampaLipSyncLog)(void) KX_NOTHROW { return 0; }

KX_API int32_t KX_FN(KX_TextToCorpus)(const char*, const char*, const char*, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t, int32_t) KX_NOTHROW {
  return kAnalysisNoSpeaker;
}

KX_API int32_t KX_FN(KXDUMP_MakeInfo)(const char*, const char*, int32_t, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t) KX_NOTHROW {
  return kAnalysisNoSpeaker;
}

KX_API const char* KX_FN(KX_GetDefUserDictAbsoluteName)(void) KX_NOTHROW {
  return DefaultName_Format(gUserDictNameText, 0, kUserDictRelativeName);
}

KX_API const char* KX_FN(KX_GetDefUserDictRelativeName)(void) KX_NOTHROW {
  return DefaultName_Format(gUserDictNameText, 1, kUserDictRelativeName);
}

#if KX_HAS_USER_CONFIG
KX_API const char* KX_FN(KX_GetDefUserConfigAbsoluteName)(void) KX_NOTHROW {
  return DefaultName_Format(gUserConfigNameText, 0, kUserConfigFileName);
}

KX_API const char* KX_FN(KX_GetDefUserConfigRelativeName)(void) KX_NOTHROW {
  return DefaultName_Format(gUserConfigNameText, 1, kUserConfigFileName);
}
#endif

}  // extern "C"
