// Exported analysis and dump calls, and the default user-file names.
//
// The phoneme, transcription and verification calls and the default names
// are thin wrappers over engine/kx_analysis_calls.h.
// The preprocess, lip-sync, corpus and dump calls are thin wrappers over
// engine/kx_dump_calls.h.
#include "engine/kx_analysis_calls.h"
#include "engine/kx_dump_calls.h"
#include "kx_tts.h"

extern "C" {

// The four unnamed arguments are accepted and dropped, so their values change nothing. The other
// two options matter only when they are exactly 1: option1 = 1 with option2 = 0 asks for stress
// marks without syllable separators.
KX_API int32_t KX_FN(KX_TextToPhonemeExt)(const char* text, char* output, int32_t* outLength,
                                          int32_t writeFlag, int32_t option1, int32_t option2, int32_t,
                                          int32_t, int32_t, int32_t, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW {
  // The braces fill PhonemeCall by position: option1 lands in stress, option2 in syllable and
  // textMode in alphabet. The five int32_t members accept each other's values, so reordering the
  // struct or this list would still compile and silently swap options.
  return TextToPhoneme_Run({text, output, outLength, writeFlag, option1, option2, userDict, textMode});
}

// The plain form goes through the extended one, so both follow the same length and write-flag
// rules.
KX_API int32_t KX_FN(KX_TextToPhoneme)(const char* text, char* output, int32_t* outLength,
                                       int32_t writeFlag, int32_t reserved1, int32_t reserved2,
                                       int32_t reserved3, int32_t reserved4, int32_t userDict,
                                       int32_t textMode) KX_NOTHROW {
  // The two zeros switch off stress marks and syllable separators. The reserved values land in the
  // unnamed parameters and go no further.
  return KX_FN(KX_TextToPhonemeExt)(text, output, outLength, writeFlag, 0, 0, reserved1,
                                    reserved2, reserved3, reserved4, userDict, textMode);
}

// Pitch, speed, volume and sentence pause each fall back on their own: a pitch of 110 with -1 for
// the other three overrides the pitch alone.
KX_API int32_t KX_FN(KX_TextToTranscription)(const char* text, char* output, int32_t* outLength,
                                             int32_t writeFlag, int32_t pitch, int32_t speed,
                                             int32_t volume, int32_t sentencePause, int32_t userDict,
                                             int32_t textMode) KX_NOTHROW {
  // Filled by position as well, with seven int32_t members in a row after outLength; keep this
  // list in the order of TranscriptionCall.
  return TextToTranscription_Run(
      {text, output, outLength, writeFlag, pitch, speed, volume, sentencePause, userDict, textMode});
}

// Unlike the phoneme and transcription calls, this one takes a slot, so the host chooses which
// speaker the text is checked against.
KX_API int32_t KX_FN(KX_VerifyTTS)(const char* text, int32_t slot, int32_t userDict,
                                   int32_t textMode) KX_NOTHROW {
  return VerifyTTS_Run(text, slot, userDict, textMode);
}

KX_API int32_t KX_FN(KX_TextToPreprocessInfoFile)(const char* text, const char* outputName, int32_t mode,
                                                  int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                                  int32_t sentencePause, int32_t userDict,
                                                  int32_t textMode) KX_NOTHROW {
  // Designated initialisers must follow the declaration order of the members, and a member not
  // named here gets its default or zero. A setting added to the struct therefore has to be added
  // here too, or the host's value never arrives.
  return TextToPreprocessInfo_Run({.text = text, .name = outputName, .mode = mode, .slot = slot, .pitch = pitch,
                                   .speed = speed, .volume = volume, .sentencePause = sentencePause,
                                   .userDict = userDict, .textMode = textMode});
}

KX_API int32_t KX_FN(KX_TextToLipSyncLog)(const char* text, const char* logName, int32_t slot, int32_t pitch,
                                          int32_t speed, int32_t volume, int32_t sentencePause, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW {
  return TextToLipSyncLog_Run({.text = text, .name = logName, .slot = slot, .pitch = pitch, .speed = speed,
                               .volume = volume, .sentencePause = sentencePause, .userDict = userDict,
                               .textMode = textMode});
}

// Does no work and writes no log; the answer is 0 whatever is loaded.
KX_API int32_t KX_FN(KX_TextToSampaLipSyncLog)(void) KX_NOTHROW { return 0; }

// Takes two file names: logName travels as name, as in the lip-sync call, and outputFile has a
// member of its own.
KX_API int32_t KX_FN(KX_TextToCorpus)(const char* text, const char* logName, const char* outputFile, int32_t slot,
                                      int32_t pitch, int32_t speed, int32_t volume, int32_t sentencePause,
                                      int32_t userDict, int32_t textMode) KX_NOTHROW {
  return TextToCorpus_Run({.text = text, .name = logName, .outputFile = outputFile, .slot = slot,
                           .pitch = pitch, .speed = speed, .volume = volume, .sentencePause = sentencePause,
                           .userDict = userDict, .textMode = textMode});
}

KX_API int32_t KX_FN(KXDUMP_MakeInfo)(const char* text, const char* baseName, int32_t slot, int32_t pitch,
                                      int32_t speed, int32_t volume, int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW {
  return DumpInfo_Make({.text = text, .name = baseName, .slot = slot, .pitch = pitch, .speed = speed,
                        .volume = volume, .sentencePause = sentencePause, .userDict = userDict,
                        .textMode = textMode});
}

// The host gets a borrowed pointer: it must not free it, and should copy the text before asking
// for another default name. Null is a normal answer before a load.
KX_API const char* KX_FN(KX_GetDefUserDictAbsoluteName)(void) KX_NOTHROW {
  return DefaultUserDict_Name(0);
}

// Needs no loaded data, so a host can ask for this name before its first load.
KX_API const char* KX_FN(KX_GetDefUserDictRelativeName)(void) KX_NOTHROW {
  return DefaultUserDict_Name(1);
}

#if KX_HAS_USER_CONFIG
// Exported only in builds where KX_HAS_USER_CONFIG is set; a host shared between builds cannot
// count on finding this symbol.
KX_API const char* KX_FN(KX_GetDefUserConfigAbsoluteName)(void) KX_NOTHROW {
  return DefaultUserConfig_Name(0);
}

KX_API const char* KX_FN(KX_GetDefUserConfigRelativeName)(void) KX_NOTHROW {
  return DefaultUserConfig_Name(1);
}
#endif

}  // extern "C"
