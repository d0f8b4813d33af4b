// The engine's blocks and process-wide tables: the common block, one speaker
// block per loaded slot, and the channel blocks of running syntheses, all
// reached through InstanceTable.
#pragma once
#include <opus/opus.h>
#include <pthread.h>

#include <array>
#include <cstdint>

#include "core/kx_limits.h"
#include "core/kx_codecs.h"
#include "core/kx_file.h"
#include "core/kx_regex.h"
#include "kx_tts.h"
#include "lang_build.h"

#include "backend/decision_tree.h"
#include "backend/prosodic_structure.h"
#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_search.h"
#include "backend/unit_targets.h"
#include "backend/wave.h"
#include "markup/tag_spans.h"
#include "core/kx_hashdict.h"

struct DecisionTree;
struct LengthSyncLog;
struct UserDict;

static_assert(kSpeakerSlots == KX_SPEAKER_SLOTS, "the exported slot count is the instance table's");
inline constexpr int32_t kChannelSlotFirst = 100;    // 100-101 channel blocks
inline constexpr int32_t kUserDictSlotFirst = 102;   // 102-103 user dictionaries
inline constexpr int32_t kUserConfigSlotFirst = 104; // 104-105 user configurations
inline constexpr int32_t kInstanceSlots = 106;

// A slot being filled outside the engine mutex holds this marker.
inline void* const kSlotLoadingMarker = reinterpret_cast<void*>(static_cast<intptr_t>(-255));
inline bool Slot_IsLoading(const void* p) { return p == kSlotLoadingMarker; }
// The slot's content as a pointer that may be followed: null for the marker.
template <typename T>
inline T* Slot_Get(void* p) {
  return Slot_IsLoading(p) ? nullptr : static_cast<T*>(p);
}

// Speaker settings: defaults (their ranges are in core/kx_limits.h).
inline constexpr int32_t kPitchDefault = 100;
inline constexpr int32_t kSpeedDefault = 100;
inline constexpr int32_t kVolumeDefault = 100;
inline constexpr int32_t kRateDefault = 100;
inline constexpr int32_t kSentencePauseDefault = 687;
inline constexpr int32_t kCommaPauseDefault = 200;
inline constexpr int32_t kShortPauseDefault = 50;
inline constexpr int32_t kFirstPauseDefault = 0;
inline constexpr int32_t kLastPauseDefault = 200;

inline constexpr int32_t kStageNodeCount = 10;
inline constexpr int32_t kOutputBufferBytes = 165374;
inline constexpr int32_t kMarkupStackBytes = 1024;
inline constexpr int32_t kOpusSampleRate = 24000;

struct TIB_Mcommon {
  char dataPath[kPathBytes];
  DecisionTree* breakTree;
  int32_t parenthesisCharNumber;
  int16_t stressPrediction;
  uint8_t textTypeForHighlight;
  int32_t firstPause;
  int32_t lastPause;
  RegexList* tagPatterns;
  TaggerData tagger;  // the tagger's dictionaries and word list
  int32_t dataSize;   // bytes of the common data files counted at load
};

// The six speaker folders, in order.
enum SpeakerPath : int32_t {
  kPathTtsData = 0,
  kPathTree3 = 1,
  kPathIndex = 2,
  kPathAudio = 3,
  kPathPitchMarks = 4,
  kPathSpeakerRoot = 5,
  kSpeakerPathCount = 6,
};

struct TIB_fixed {
  UnitDatabase unitDb;      // unit tables, distance tables and unit files
  UnitSelectSpeaker select; // what unit selection derives once per speaker
  WaveLimits waveLimits;    // longest unit and its packets, measured at load
  ProsodyTreeSet prosodyTrees;  // pitch then duration trees of the build
  char paths[kSpeakerPathCount][kPathBytes];
  char baseDir[kPathBytes];  // the database folder the speaker was loaded from
  int32_t speed;
  int32_t pitch;
  int32_t volume;
  int32_t intonationRate;
  int32_t formantRate;
  int32_t emphasisFactor;
  int32_t sentencePause;
  int32_t commaPause;
  int32_t shortPause;
  TIB_Mcommon* common;
  int32_t speakerId;
  int32_t channelLimit;
  int32_t dataSize;  // bytes of the speaker's data files counted at load
  // Decoded units shared by the speaker's channels, and its budget in sample
  // bytes (kUnitCacheOff, kUnitCacheWholeVoice or a byte count), a setting
  // like those above. Mutable: channels reach it through their const
  // speaker block, and it locks itself.
  mutable UnitCache unitCache;
  int64_t unitCacheBytes;
};

// One frame buffer in a channel's ring of ten.
struct StageNode {
  uint8_t id;
  int16_t* buffer;  // kFrameSamples samples
  StageNode* next;
};

// Per-call settings of a channel (pitch, speed, volume, intonation, formant).
struct CallSettings {
  uint8_t textMode;
  uint8_t pitchSet, speedSet, volumeSet, intonationSet, formantSet;
  int32_t pitch, speed, volume, intonation, formant;
};

struct TIB_variable {
  // Text
  int32_t textLength;
  int32_t textPosition;
  char* text;  // the internal text, owned by the channel
  NullSink* traceSinks[4];
  uint8_t depth;
  uint8_t outputMode;
  LengthSyncLog* lengthLog;  // null: no log (the audio calls keep none)
  uint8_t* outputBuffer;  // kOutputBufferBytes
  int32_t outputPending;
  StageNode* stageNodes[kStageNodeCount];
  int32_t syncCursor;
  uint8_t speakerSlot;
  // The speaker block the slot held when the channel was made (null when
  // none was loaded), read under EngineMutex together with the claim: an
  // unload leaves it alone as long as the channel exists.
  const TIB_fixed* speakerBlock;
  int32_t normaliserArgument;
  uint8_t previousSpanCut;
  SpanCarry span;  // the structure stage's cut state
  int32_t* positionMaps[3];
  int32_t* previousMaps[2];
  int32_t currentMapLength;
  int32_t callerTextLength;  // bytes of the caller's text the unit map covers
  int32_t previousMapLength;
  AdpcmState adpcm;      // Dialogic ADPCM coder state of the buffer and file calls
  int32_t channelIndex;  // 0 or 1
  int16_t emphasisState;
  CallSettings call;
  int32_t resolvedSettings[2][5];
  WordValueArrays wordValues;
  MarkupItemList* markupItems;
  TagSpanList tagSpans[kTagKindCount];  // the markup values per tag kind
  int32_t trailingPause;  // ms of pause markup after the text's last word; -1 none
  uint8_t markupStack[kMarkupStackBytes];
  int32_t markupStackIndex;
  uint8_t internalSync;
  int32_t dumpFile[2];
  int16_t emphasisWork[kFrameSamples];
  // The context the sentence step reads: the channel's own normaliser
  // context, or that of a sentence source attached in its place.
  void* normContext;
  void* ownNormContext;  // made with the channel and freed with it
  void* taggerState;   // the tagger's working state, created with the tagger
  UserDict* userDict;
  void* userConfig;    // English builds: always null (the loader reads nothing)
  int32_t callPause;   // always -1
  int32_t callSentencePause;
  int32_t lastResolvedMark;
  int32_t samplesDelivered;
  uint8_t markupOpen[5];
  uint8_t previousCommaContinuation;
  // The frame, flow flags, sync records, decoder and pause state that the
  // playback and waveform stages share with the drivers.
  WaveOutput stream;
  // The back end's per-channel records.
  SentenceRecord* sentence;  // points at sentenceRecord
  SentenceRecord sentenceRecord;
  UnitSelectChannel select;
  UnitSearchWork search;
  WaveChannel wave;
  // Where the sentence step takes its spans from (core/kx_drivers.h); null:
  // the channel has no text to give.
  int32_t (*sentenceSource)(const TIB_fixed* speaker, TIB_variable* channel);
  void* sentenceSourceContext;
};

// Process-wide state.
extern void* InstanceTable[kInstanceSlots];
extern uint8_t FixedLoaded[kSpeakerSlots];
extern uint8_t CommonLoaded;
extern TIB_Mcommon* CommonBlock;
extern char UserDataDir[kPathBytes];
extern char DbBuildDate[1024];
extern uint8_t FileLayerReady;
extern uint8_t HistoryMode;
// Guards the slot tables, loads and unloads; recursive, since an unload
// runs the user-dictionary unload calls, which lock it too. Lock order:
// EngineMutex before SettingsMutex, never the other way.
extern pthread_mutex_t EngineMutex;
// Guards the settings fields of the speaker blocks and the common block,
// which the setters write while a channel reads them between sentences. A
// running synthesis takes only this one, so it never waits for a load.
extern pthread_mutex_t SettingsMutex;

struct EngineLock {
  EngineLock() { pthread_mutex_lock(&EngineMutex); }
  ~EngineLock() { pthread_mutex_unlock(&EngineMutex); }
  EngineLock(const EngineLock&) = delete;
  EngineLock& operator=(const EngineLock&) = delete;
};

struct SettingsLock {
  SettingsLock() { pthread_mutex_lock(&SettingsMutex); }
  ~SettingsLock() { pthread_mutex_unlock(&SettingsMutex); }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
};

// The settings of a speaker block and of the common block, copied under
// SettingsMutex: one call's change is seen whole or not at all.
struct SpeakerSettings {
  int32_t speed, pitch, volume, intonationRate, formantRate;
  int32_t emphasisFactor, sentencePause, commaPause, shortPause;
};
struct CommonSettings {
  int32_t parenthesisCharNumber;
  int16_t stressPrediction;
  uint8_t textTypeForHighlight;
  int32_t firstPause, lastPause;
};
// Null speaker: the defaults. Null common block: all 0.
SpeakerSettings Speaker_ReadSettings(const TIB_fixed* speaker);
// The decoded-unit cache budget of a loaded slot (no exported call: tools and
// tests set it; the load takes KX_UNIT_CACHE_BYTES from the environment when
// given, a byte count, -1 for the whole voice). 1, or 0 without a speaker.
int32_t Speaker_SetUnitCacheBytes(int32_t slot, int64_t bytes);
int64_t Speaker_UnitCacheBytes(int32_t slot);
CommonSettings Common_ReadSettings();

// The syntheses of the frame-wise buffer calls between their calls, by the
// caller's channel number: the channel, the coded bytes of its last frame
// that did not fit the caller's buffer (they wait in the second stage
// node's buffer), and the sample coding the synthesis was started with.
struct ChannelTableRecord {
  TIB_variable* channel[2];
  int32_t carry[2];
  int32_t type[2];
};
extern ChannelTableRecord ChannelTable;

inline TIB_fixed* Engine_Speaker(int32_t slot) {
  if (slot < 0 || slot >= kSpeakerSlots) return nullptr;
  return static_cast<TIB_fixed*>(InstanceTable[slot]);
}
// The block of a loaded speaker slot, or null, read under EngineMutex. A
// synthesis then works with its channel's speakerBlock, which the claim
// recorded under the same lock and which no unload frees while the channel
// exists.
TIB_fixed* Engine_LoadedSpeaker(int32_t slot);

// Blocks and channels.
void CommonBlock_SetDefaults(TIB_Mcommon* block);
void SpeakerBlock_SetDefaults(TIB_fixed* block);
TIB_variable* CreateVariableTIB(int16_t* status, int32_t userDictIndex, int32_t slot);
TIB_variable* CreateVariableTIB_UserConfig(int16_t* status, int32_t userDictIndex, int32_t slot,
                                           int32_t userConfigIndex);
TIB_variable* CreateVariableTIB_Internal(int16_t* status, int32_t userDictIndex, int32_t slot, int32_t internal);
int32_t FreeVariableTIB(TIB_variable* channel);
// Frees the block a freed channel left for the next one (the full unload).
void Channel_ReleaseSpareBlock();
int32_t Channel_Destroy(TIB_variable* channel);
int32_t Channel_DestroyEx(TIB_variable* channel);
int32_t Channel_DestroyInternal(TIB_variable* channel, int32_t flag);
int32_t Channel_SetCallSettings(const TIB_fixed* speaker, TIB_variable* channel, int32_t pitch, int32_t speed,
                                int32_t volume, int32_t sentencePause, int32_t textMode);
int32_t Channel_SetCommaPause(const TIB_fixed* speaker, TIB_variable* channel, int32_t ms);
// 1 when a channel block is in slot 100 or 101 (or being created there).
bool Engine_AnyChannelTaken();
// 1 when a channel of the given speaker slot exists.
bool Engine_SpeakerInUse(int32_t slot);

// Loader steps: 1, or -1 with the step's load code in *error.
int32_t load_CommonDB(TIB_Mcommon* block, int16_t* error, int32_t progress);
int32_t load_FixedDB(TIB_fixed* block, int16_t* error, int32_t slot, int32_t progress);
void CommonDB_Unload(TIB_Mcommon* block);
void FixedDB_Unload(int32_t ignored, int32_t slot);
// Releases what a speaker load put into the block (also after a failed load).
void FixedDB_Release(TIB_fixed* block);

// Loader helpers.
const SpeakerTableRow& SpeakerTable_Find(int32_t slot);
// Speaker folders of the slot's voice into the block; false when a folder
// does not fit the path buffers.
bool DbPaths_Build(TIB_fixed* block, int32_t slot);
// The common data path: base (DbBaseDir when null) + "data-common/".
bool CommonPath_Build(TIB_Mcommon* block, const char* base);
// Reads at most 1023 bytes of the named "db_build.date" into DbBuildDate.
bool Engine_ReadBuildDate(const char* path);
// '\' to '/', and a trailing '/' appended when missing and there is room.
void Folder_Normalise(char (&folder)[kPathBytes]);
void Load_ProgressHook(int32_t one, int32_t progress, int32_t percent);
// The user-configuration loader reads nothing: null in every build.
void* UserConfig_Load(const char* fileName, int32_t a, int32_t b, int32_t c);
void UserConfig_Unload(void* config);
