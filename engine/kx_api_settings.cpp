// Exported settings, information calls and version data: the speaker
// settings of a loaded slot's block, the common settings of the common
// block, the information and voice-table queries, the calls kept for older
// hosts and the database I/O hook.
#include <cstdio>
#include <cstring>

#include "engine/kx_api_internal.h"
#include "engine/kx_engine.h"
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

// Process-wide texts of the pointer-returning queries, overwritten by each
// call of their export.
char gDefVersionText[KX_PATH_SIZE];
char gPathKeyText[KX_PATH_SIZE];

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Put(int32_t* out, int32_t value) {
  if (out != nullptr) *out = value;
}

// Numbers go out as one int32, only into outputs that hold one.
int32_t PutNumber(void* output, int32_t size, int32_t value) {
  if (size < 4) return KX_INFO_TOO_SMALL;
  std::memcpy(output, &value, sizeof value);
  return KX_INFO_OK;
}

int32_t PutText(void* output, int32_t size, const char* text) {
  size_t n = std::strlen(text) + 1;
  if (size < 0 || n > static_cast<size_t>(size)) return KX_INFO_TOO_SMALL;
  std::memcpy(output, text, n);
  return KX_INFO_OK;
}

// The speaker block of a loaded slot (slots outside 0..99 mean slot 0).
TIB_fixed* LoadedSpeaker(int32_t slot) {
  // Callers hold EngineMutex.
  const int32_t s = Api_ClampSlot(slot);
  return FixedLoaded[s] ? Engine_Speaker(s) : nullptr;
}

// Copies a voice-table text into a host buffer of KX_PATH_SIZE bytes.
void SpeakerRow_CopyText(char* out, const char* text) {
  if (out == nullptr) return;
  std::snprintf(out, KX_PATH_SIZE, "%s", text);
}

}  // namespace

extern "C" {

// Each setter and getter holds EngineMutex (the block stays loaded) and
// SettingsMutex (a channel reads the fields between sentences).

// ---- speaker settings ----

KX_API void KX_FN(KX_SetPitchSpeedVolumePause)(int32_t pitch, int32_t speed, int32_t volume,
                                               int32_t sentencePause, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  TIB_fixed* s = LoadedSpeaker(slot);
  if (s == nullptr) return;
  if (pitch >= 0) s->pitch = Clamp(pitch, kMinPitch, kMaxPitch);
  if (speed >= 0) s->speed = Clamp(speed, kMinSpeed, kMaxSpeed);
  if (volume >= 0) s->volume = Clamp(volume, 0, kMaxVolume);
  if (sentencePause >= 0) s->sentencePause = Clamp(sentencePause, 0, kMaxPause);
  s->intonationRate = kRateDefault;
  s->formantRate = kRateDefault;
}

KX_API int32_t KX_FN(KX_GetPitchSpeedVolumePause)(int32_t* pitch, int32_t* speed, int32_t* volume,
                                                  int32_t* sentencePause, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  const TIB_fixed* s = LoadedSpeaker(slot);
  if (s == nullptr) return KX_SETTING_NO_BLOCK;
  Put(pitch, s->pitch);
  Put(speed, s->speed);
  Put(volume, s->volume);
  Put(sentencePause, s->sentencePause);
  return KX_SETTING_OK;
}

KX_API void KX_FN(KX_SetCommaPause)(int32_t ms, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  TIB_fixed* s = LoadedSpeaker(slot);
  if (s != nullptr && ms >= 0) s->commaPause = Clamp(ms, 0, kMaxPause);
}

KX_API int32_t KX_FN(KX_GetCommaPause)(int32_t* ms, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  const TIB_fixed* s = LoadedSpeaker(slot);
  if (s == nullptr) return KX_SETTING_NO_BLOCK;
  Put(ms, s->commaPause);
  return KX_SETTING_OK;
}

// Answers KX_SETTING_OK also without a speaker in the slot.
KX_API int32_t KX_FN(KX_SetShortPause)(int32_t ms, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  TIB_fixed* s = LoadedSpeaker(slot);
  if (s != nullptr && ms >= 0) s->shortPause = Clamp(ms, 0, kMaxPause);
  return KX_SETTING_OK;
}

KX_API int32_t KX_FN(KX_GetShortPause)(int32_t* ms, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  const TIB_fixed* s = LoadedSpeaker(slot);
  if (s == nullptr) return KX_SETTING_NO_BLOCK;
  Put(ms, s->shortPause);
  return KX_SETTING_OK;
}

KX_API void KX_FN(KX_SetEmphasisFactor)(int32_t factor, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  TIB_fixed* s = LoadedSpeaker(slot);
  if (s != nullptr) s->emphasisFactor = Clamp(factor, -kMaxEmphasisFactor, kMaxEmphasisFactor);
}

// ---- common settings ----

KX_API void KX_FN(KX_SetFirstLastPause)(int32_t first, int32_t last) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  if (CommonBlock == nullptr) return;
  CommonBlock->firstPause = first < 0 ? kFirstPauseDefault : first;
  CommonBlock->lastPause = last < 0 ? kLastPauseDefault : last;
}

KX_API int32_t KX_FN(KX_GetFirstLastPause)(int32_t* first, int32_t* last) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  if (CommonBlock == nullptr) return KX_SETTING_NO_BLOCK;
  Put(first, CommonBlock->firstPause);
  Put(last, CommonBlock->lastPause);
  return KX_SETTING_OK;
}

KX_API void KX_FN(KX_SetTextTypeForHighlight)(int32_t type) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  if (CommonBlock != nullptr) CommonBlock->textTypeForHighlight = (type & 0xFF) != 0 ? 1 : 0;
}

KX_API void KX_FN(KX_SetParenthesisCharNumber)(int32_t number) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  if (CommonBlock != nullptr) CommonBlock->parenthesisCharNumber = number < 0 ? 0 : number;
}

KX_API void KX_FN(KX_SetStressPrediction)(int32_t value) KX_NOTHROW {
  EngineLock engine;
  SettingsLock settings;
  if (CommonBlock != nullptr) CommonBlock->stressPrediction = value > 0 ? 1 : 0;
}

KX_API void KX_FN(KX_SetUnitSelectHistoryMode)(int32_t mode) KX_NOTHROW {
  EngineLock engine;
  if (CommonLoaded) return;  // only before the common data is loaded
  HistoryMode = mode == 1 ? 1 : 0;
}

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

KX_API int32_t KX_FN(KX_GetTTSInfo)(uint32_t type, const char*, void* output, int32_t outputSize) KX_NOTHROW {
  EngineLock engine;
  if (ByteSwapFlag < 0) ByteSwapFlag = 0;  // data files are little-endian
  if (!FileLayerReady) {
    DbFileIo_Init();
    FileLayerReady = 1;
  }
  if (output == nullptr) return KX_INFO_NULL_OUTPUT;
  switch (type) {
    case 0: return PutText(output, outputSize, KX_BUILD_DATE);
    case 3: case 7: return KX_INFO_NOTHING_WRITTEN;
    case 4: case 6: case 8: return PutNumber(output, outputSize, 0);
    case 5: return PutNumber(output, outputSize, 100);
    case 9: return PutNumber(output, outputSize, 1);
    case 10: return PutNumber(output, outputSize, 22050);
    case 11: return PutNumber(output, outputSize, kMaxPitch);
    case 12: return PutNumber(output, outputSize, kPitchDefault);
    case 13: return PutNumber(output, outputSize, kMinPitch);
    case 14: return PutNumber(output, outputSize, kMaxSpeed);
    case 15: return PutNumber(output, outputSize, kSpeedDefault);
    case 16: return PutNumber(output, outputSize, kMinSpeed);
    case 17: return PutNumber(output, outputSize, kMaxVolume);
    case 18: return PutNumber(output, outputSize, kVolumeDefault);
    case 19: return PutNumber(output, outputSize, 0);
    case 20: case 24: return PutNumber(output, outputSize, kMaxPause);
    case 21: return PutNumber(output, outputSize, kSentencePauseDefault);
    case 22: case 26: return PutNumber(output, outputSize, 0);
    case 25: return PutNumber(output, outputSize, kCommaPauseDefault);
    case 23: {
      // Read anew; a file that cannot be opened is reported, not a success
      // with nothing written.
      char path[kPathBytes];
      if (!Path_Join(path, DbBaseDir[0] != '\0' ? DbBaseDir : "../", "db_build.date")) return KX_INFO_UNAVAILABLE;
      if (!Engine_ReadBuildDate(path)) return KX_INFO_UNAVAILABLE;
      return PutText(output, outputSize, DbBuildDate);
    }
    case 101: return KX_INFO_OK;
    default: return KX_INFO_UNAVAILABLE;
  }
}

KX_API int32_t KX_FN(KX_GetDBSize)(int32_t* size, int32_t slot) KX_NOTHROW {
  EngineLock engine;
  int32_t s = Api_ClampSlot(slot);
  const TIB_fixed* speaker = Engine_Speaker(s);
  if (speaker == nullptr || CommonBlock == nullptr || !CommonLoaded || !FixedLoaded[s]) return KX_SETTING_NO_BLOCK;
  Put(size, speaker->dataSize + CommonBlock->dataSize);
  return KX_SETTING_OK;
}

KX_API const char* KX_FN(KX_GetDefVersion)(void) KX_NOTHROW {
  std::snprintf(gDefVersionText, sizeof gDefVersionText, "%s-P22-FileIO",
                SpeakerTableRows[0].speakerName);
  return gDefVersionText;
}

KX_API const char* KX_FN(KX_GetSpeakerName)(int32_t slot) KX_NOTHROW {
  return SpeakerTable_Find(Api_ClampSlot(slot)).speakerName;
}

#if KX_HAS_SPEAKER_ID
KX_API int32_t KX_FN(KX_GetSpeakerID)(const char* name) KX_NOTHROW {
  if (name == nullptr || name[0] == '\0') return -1;
  for (int32_t slot = 0; slot < KX_SPEAKER_SLOTS; ++slot) {
    if (Str_CaseCompare(SpeakerTable_Find(slot).speakerName, name) == 0) return slot;
  }
  return -1;
}
#endif

// The slot is not clamped: a slot without its own row gets the default row.
KX_API int32_t KX_FN(KX_SpeakersInfo)(int32_t slot, char* folder, char* path) KX_NOTHROW {
  const SpeakerTableRow& row = SpeakerTable_Find(slot);
  SpeakerRow_CopyText(folder, row.speakerFolder);
  SpeakerRow_CopyText(path, row.devPath);
  return kSpeakerTableSize;
}

KX_API const char* KX_FN(KX_GetPathKey)(int32_t slot) KX_NOTHROW {
  const SpeakerTableRow& row = SpeakerTable_Find(slot);
  if (row.speakerName[0] == '\0') return nullptr;
  std::snprintf(gPathKeyText, sizeof gPathKeyText, "SOFTWARE\\YB\\KX\\%s\\P22",
                row.speakerName);
  return gPathKeyText;
}

}  // extern "C"

// ---- internal settings ----

int32_t Speaker_SetUnitCacheBytes(int32_t slot, int64_t bytes) {
  EngineLock engine;
  SettingsLock settings;
  TIB_fixed* s = LoadedSpeaker(slot);
  if (s == nullptr) return 0;
  s->unitCacheBytes = bytes < 0 ? kUnitCacheWholeVoice : bytes;
  // The cache takes its own lock; channels running now see the new budget
  // from their next unit on.
  UnitCache_SetBudget(&s->unitCache, s->unitCacheBytes);
  return 1;
}

int64_t Speaker_UnitCacheBytes(int32_t slot) {
  EngineLock engine;
  SettingsLock settings;
  const TIB_fixed* s = LoadedSpeaker(slot);
  return s != nullptr ? s->unitCacheBytes : kUnitCacheOff;
}
