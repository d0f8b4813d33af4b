// Exported settings, information calls and version data.
//
// The speaker and common blocks are not in this build yet, so no speaker
// and no common data is ever loaded: the setters have nothing to change and
// the getters report the missing block. The voice-table queries, the calls
// kept for older hosts, the database I/O hook and the version data are
// complete.
#include <cstdio>
#include <cstring>

#include "core/kx_api_internal.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "lang_build.h"

extern "C" {

const int32_t KX_FN(KX_gVersionFirst) = KX_VERSION_FIRST;
const int32_t KX_FN(KX_gVersionSecond) = KX_VERSION_SECOND;
const int32_t KX_FN(KX_gVersionThird) = KX_VERSION_THIRD;
const int32_t KX_FN(KX_gVersionFourth) = KX_VERSION_FOURTH;

}  // extern "C"

namespace {

constexpr int32_t kNoBlock = -1;  // getters without speaker or common block

// Information codes.
constexpr int32_t kInfoNothing = 2;     // nothing can be reported
constexpr int32_t kInfoNullOutput = 3;  // null output, whatever the type

// Process-wide texts of the pointer-returning queries, overwritten by each
// call of their export.
char gDefVersionText[KX_PATH_SIZE];
char gPathKeyText[KX_PATH_SIZE];

// The voice-table row of a speaker slot: the first row whose identifier's
// low byte, read as a signed byte, equals the slot; else the default row.
// The rows after the build's own voices are zero and can never be found
// first, so only the build's rows are searched.
const SpeakerTableRow& SpeakerRow_Find(int32_t slot) {
  for (const SpeakerTableRow& row : SpeakerTableRows) {
    if (static_cast<int8_t>(row.identifier & 0xFF) == slot) return row;
  }
  return kSpeakerDefaultRow;
}

// Copies a voice-table text into a host buffer of KX_PATH_SIZE bytes.
void SpeakerRow_CopyText(char* out, const char* text) {
  if (out == nullptr) return;
  std::snprintf(out, KX_PATH_SIZE, "%s", text);
}

}  // namespace

extern "C" {

// ---- speaker settings ----

KX_API void KX_FN(KX_SetPitchSpeedVolumePause)(int32_t, int32_t, int32_t, int32_t,
                                               int32_t) KX_NOTHROW {}

KX_API int32_t KX_FN(KX_GetPitchSpeedVolumePause)(int32_t*, int32_t*, int32_t*, int32_t*,
                                                  int32_t) KX_NOTHROW {
  return kNoBlock;
}

KX_API void KX_FN(KX_SetCommaPause)(int32_t, int32_t) KX_NOTHROW {}

KX_API int32_t KX_FN(KX_GetCommaPause)(int32_t*, int32_t) KX_NOTHROW { return kNoBlock; }

// Answers 1 also without a speaker in the slot.
KX_API int32_t KX_FN(KX_SetShortPause)(int32_t, int32_t) KX_NOTHROW { return 1; }

KX_API int32_t KX_FN(KX_GetShortPause)(int32_t*, int32_t) KX_NOTHROW { return kNoBlock; }

KX_API void KX_FN(KX_SetEmphasisFactor)(int32_t, int32_t) KX_NOTHROW {}

// ---- common settings ----

KX_API void KX_FN(KX_SetFirstLastPause)(int32_t, int32_t) KX_NOTHROW {}

KX_API int32_t KX_FN(KX_GetFirstLastPause)(int32_t*, int32_t*) KX_NOTHROW { return kNoBlock; }

KX_API void KX_FN(KX_SetTextTypeForHighlight)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetParenthesisCharNumber)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetStressPrediction)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetUnitSelectHistoryMode)(int32_t) KX_NOTHROW {}

// ---- calls kept for older hosts: no effect ----

KX_API void KX_FN(KX_SetVirtualTagMode)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetPhone0Pron)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetDecimal0Pron)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_SetDigitsNumber)(int32_t) KX_NOTHROW {}

KX_API void KX_FN(KX_DestroyWindow)(void) KX_NOTHROW {}

KX_API int32_t KX_FN(KX_INIT)(void) KX_NOTHROW { return -1; }

// The database is always read through the engine's own file layer.
KX_API int32_t KX_FN(KX_SetSpeechDbIoFunctions)(void) KX_NOTHROW { return 0; }

// ---- information ----

KX_API int32_t KX_FN(KX_GetTTSInfo)(uint32_t, const char*, void* output, int32_t) KX_NOTHROW {
  if (ByteSwapFlag < 0) ByteSwapFlag = 0;  // data files are little-endian
  if (output == nullptr) return kInfoNullOutput;
  return kInfoNothing;
}

KX_API int32_t KX_FN(KX_GetDBSize)(int32_t*, int32_t) KX_NOTHROW { return kNoBlock; }

KX_API const char* KX_FN(KX_GetDefVersion)(void) KX_NOTHROW {
  std::snprintf(gDefVersionText, sizeof gDefVersionText, "%s-P22-FileIO",
                SpeakerTableRows[0].speakerName);
  return gDefVersionText;
}

KX_API const char* KX_FN(KX_GetSpeakerName)(int32_t slot) KX_NOTHROW {
  return SpeakerRow_Find(Api_ClampSlot(slot)).speakerName;
}

#if KX_HAS_SPEAKER_ID
KX_API int32_t KX_FN(KX_GetSpeakerID)(const char* name) KX_NOTHROW {
  if (name == nullptr || name[0] == '\0') return -1;
  for (int32_t slot = 0; slot < KX_SPEAKER_SLOTS; ++slot) {
    if (Str_CaseCompare(SpeakerRow_Find(slot).speakerName, name) == 0) return slot;
  }
  return -1;
}
#endif

// The slot is not clamped: a slot without its own row gets the default row.
KX_API int32_t KX_FN(KX_SpeakersInfo)(int32_t slot, char* folder, char* path) KX_NOTHROW {
  const SpeakerTableRow& row = SpeakerRow_Find(slot);
  SpeakerRow_CopyText(folder, row.speakerFolder);
  SpeakerRow_CopyText(path, row.devPath);
  return kSpeakerTableSize;
}

KX_API const char* KX_FN(KX_GetPathKey)(int32_t slot) KX_NOTHROW {
  const SpeakerTableRow& row = SpeakerRow_Find(slot);
  if (row.speakerName[0] == '\0') return nullptr;
  std::snprintf(gPathKeyText, sizeof gPathKeyText, "SOFTWARE\\YB\\KX\\%s\\P22",
                row.speakerName);
  return gPathKeyText;
}

}  // extern "C"
