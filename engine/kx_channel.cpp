// Process-wide tables, block defaults, and the creation and release of
// synthesis channels.
#include <cstddef>
#include <cstring>

#include "engine/kx_engine.h"
#include "core/kx_mem.h"
#include "normalise/norm_context.h"

void* InstanceTable[kInstanceSlots];
uint8_t FixedLoaded[kSpeakerSlots];
uint8_t CommonLoaded;
TIB_Mcommon* CommonBlock;
char UserDataDir[kPathBytes];
char DbBuildDate[1024];
uint8_t FileLayerReady;
uint8_t HistoryMode;
pthread_mutex_t EngineMutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
pthread_mutex_t SettingsMutex = PTHREAD_MUTEX_INITIALIZER;
ChannelTableRecord ChannelTable;

namespace {

// Releases everything a channel holds; tolerates a partly built channel.
void Channel_ReleaseParts(TIB_variable* c) {
  TextNormaliser_Destroy(static_cast<NormContext*>(c->ownNormContext));
  Mem_Free(c->text);
  for (int32_t* map : c->positionMaps) Mem_Free(map);
  for (int32_t* map : c->previousMaps) Mem_Free(map);
  for (TagSpanList& list : c->tagSpans) TagSpanList_Free(&list);
  if (c->markupItems != nullptr) {
    Mem_Free(c->markupItems->items);
    Mem_Free(c->markupItems);
  }
  WaveChannel_Release(&c->wave);
  KX_FN(KX_FreeSyncInfo_New)(c->stream.syncNew);
  if (c->stream.opusDecoder != nullptr) opus_decoder_destroy(c->stream.opusDecoder);
  Mem_Free(c->outputBuffer);
  for (StageNode* node : c->stageNodes) {
    if (node == nullptr) continue;
    Mem_Free(node->buffer);
    Mem_Free(node);
  }
}

// The channel block is several megabytes (the unit search's candidate pool
// and sort order, the sentence record's syllables, the ranking tables), of
// which a synthesis writes a few hundred kilobytes. The first block is made
// of fresh pages, which start zeroed and cost memory only where written. A
// freed block is kept for the next channel, since faulting fresh pages in
// on every synthesis costs more than clearing a block whose pages are
// already there; the reused block is cleared except the candidate pool and
// its sort order, which the search writes for each target before it reads
// them (never past the count it gathered). Guarded by EngineMutex.
constexpr int32_t kChannelBlockBytes = static_cast<int32_t>(sizeof(TIB_variable));
TIB_variable* g_spareBlock = nullptr;

TIB_variable* Channel_AllocateBlock() {
  TIB_variable* c = g_spareBlock;
  if (c == nullptr) return static_cast<TIB_variable*>(Mem_AllocPages(kChannelBlockBytes));
  g_spareBlock = nullptr;
  auto* bytes = reinterpret_cast<uint8_t*>(c);
  const size_t skipFrom = offsetof(TIB_variable, search) + offsetof(UnitSearchWork, pool);
  const size_t skipTo = offsetof(TIB_variable, search) + offsetof(UnitSearchWork, order) + sizeof c->search.order;
  static_assert(offsetof(UnitSearchWork, order) >= offsetof(UnitSearchWork, pool) + sizeof(UnitSearchWork::pool));
  std::memset(bytes, 0, skipFrom);
  std::memset(bytes + skipTo, 0, sizeof(TIB_variable) - skipTo);
  return c;
}

void Channel_FreeBlock(TIB_variable* c) {
  if (g_spareBlock == nullptr) {
    g_spareBlock = c;
  } else {
    Mem_FreePages(c, kChannelBlockBytes);
  }
}

}  // namespace

void CommonBlock_SetDefaults(TIB_Mcommon* block) {
  std::memset(block, 0, sizeof *block);
  block->parenthesisCharNumber = 1;
  block->stressPrediction = 1;
  block->textTypeForHighlight = 0;
  block->firstPause = kFirstPauseDefault;
  block->lastPause = kLastPauseDefault;
}

void SpeakerBlock_SetDefaults(TIB_fixed* block) {
  std::memset(block, 0, sizeof *block);
  block->speed = kSpeedDefault;
  block->pitch = kPitchDefault;
  block->volume = kVolumeDefault;
  block->intonationRate = kRateDefault;
  block->formantRate = kRateDefault;
  block->emphasisFactor = 0;
  block->sentencePause = kSentencePauseDefault;
  block->commaPause = kCommaPauseDefault;
  block->shortPause = kShortPauseDefault;
  block->channelLimit = 2;
}

SpeakerSettings Speaker_ReadSettings(const TIB_fixed* speaker) {
  if (speaker == nullptr) {
    return {kSpeedDefault, kPitchDefault, kVolumeDefault, kRateDefault, kRateDefault,
            0, kSentencePauseDefault, kCommaPauseDefault, kShortPauseDefault};
  }
  SettingsLock lock;
  return {speaker->speed, speaker->pitch, speaker->volume, speaker->intonationRate, speaker->formantRate,
          speaker->emphasisFactor, speaker->sentencePause, speaker->commaPause, speaker->shortPause};
}

CommonSettings Common_ReadSettings() {
  SettingsLock lock;
  const TIB_Mcommon* c = CommonBlock;
  if (c == nullptr) return {};
  return {c->parenthesisCharNumber, c->stressPrediction, c->textTypeForHighlight, c->firstPause, c->lastPause};
}

TIB_fixed* Engine_LoadedSpeaker(int32_t slot) {
  EngineLock lock;
  if (slot < 0 || slot >= kSpeakerSlots || !FixedLoaded[slot]) return nullptr;
  return Engine_Speaker(slot);
}

bool Engine_AnyChannelTaken() {
  EngineLock lock;
  return InstanceTable[kChannelSlotFirst] != nullptr || InstanceTable[kChannelSlotFirst + 1] != nullptr;
}

bool Engine_SpeakerInUse(int32_t slot) {
  EngineLock lock;
  for (int32_t i = 0; i < 2; ++i) {
    void* p = InstanceTable[kChannelSlotFirst + i];
    if (Slot_IsLoading(p)) return true;  // a channel being made may be for this speaker
    auto* c = static_cast<TIB_variable*>(p);
    if (c != nullptr && c->speakerSlot == slot) return true;
  }
  return false;
}

TIB_variable* CreateVariableTIB(int16_t* status, int32_t userDictIndex, int32_t slot) {
  if (status != nullptr) *status = 0;
  // Callers clamp the host's slot; anything outside the table is refused
  // rather than read from before or past the loaded flags.
  if (slot < 0 || slot >= kSpeakerSlots) return nullptr;
  TIB_variable* c = nullptr;
  int32_t index = -1;
  // Read with the claim, under the engine mutex, so a load or unload on
  // another thread is wholly before or after it.
  CommonSettings common{};
  {
    EngineLock lock;
    if (InstanceTable[kChannelSlotFirst] == nullptr) {
      index = 0;
    } else if (InstanceTable[kChannelSlotFirst + 1] == nullptr) {
      index = 1;
    } else {
      return nullptr;
    }
    InstanceTable[kChannelSlotFirst + index] = kSlotLoadingMarker;
    c = Channel_AllocateBlock();
    InstanceTable[kChannelSlotFirst + index] = c;
    if (c == nullptr) return nullptr;
    c->channelIndex = index;
    c->speakerSlot = static_cast<uint8_t>(slot);
    c->speakerBlock = FixedLoaded[slot] ? Engine_Speaker(slot) : nullptr;
    common = Common_ReadSettings();
    // A dictionary still being loaded (the marker) counts as none.
    void* dict = (userDictIndex == 0 || userDictIndex == 1) ? InstanceTable[kUserDictSlotFirst + userDictIndex]
                                                            : nullptr;
    if (dict == nullptr) dict = InstanceTable[kUserDictSlotFirst];
    c->userDict = Slot_Get<UserDict>(dict);
  }

  c->depth = 4;
  c->currentMapLength = -1;
  c->stream.textStart = 1;
  c->callPause = -1;
  c->callSentencePause = -1;
  c->stream.callCommaPause = -1;
  c->stream.closingPause = -1;
  c->lastResolvedMark = -1;
  c->trailingPause = -1;
  for (TagSpanList& list : c->tagSpans) TagSpanList_Init(&list);
  c->markupItems = static_cast<MarkupItemList*>(Mem_AllocZero(1, sizeof(MarkupItemList)));
  if (c->markupItems != nullptr) {
    c->markupItems->first = -1;
    c->markupItems->last = -1;
  }
  // The channel's normaliser, with the channel's dictionary and the common settings.
  auto* context = TextNormaliser_Create();
  c->normContext = context;
  c->ownNormContext = context;
  if (context != nullptr) {
    context->userDict = c->userDict;
    TextNormaliser_SetMode(context, common.parenthesisCharNumber);
    {
      // Two channels made at once may share the dictionary.
      EngineLock lock;
      TextNormaliser_EnableRules(context);
    }
    TextNormaliser_SetOption(context, common.stressPrediction);
  }
  c->stream.syncNew = KX_FN(KX_AllocSyncInfo_New)();
  int opusError = 0;
  c->stream.opusDecoder = opus_decoder_create(kOpusSampleRate, 1, &opusError);
  bool ok = c->markupItems != nullptr && context != nullptr && c->stream.syncNew != nullptr &&
            c->stream.opusDecoder != nullptr;
  for (int32_t i = 0; ok && i < kStageNodeCount; ++i) {
    auto* node = static_cast<StageNode*>(Mem_AllocZero(1, sizeof(StageNode)));
    if (node == nullptr) {
      ok = false;
      break;
    }
    node->id = static_cast<uint8_t>(i);
    node->buffer = static_cast<int16_t*>(Mem_AllocZero(kFrameSamples, sizeof(int16_t)));
    c->stageNodes[i] = node;
    ok = node->buffer != nullptr;
  }
  if (ok) {
    for (int32_t i = 0; i < kStageNodeCount; ++i) c->stageNodes[i]->next = c->stageNodes[(i + 1) % kStageNodeCount];
    c->outputBuffer = static_cast<uint8_t*>(Mem_Alloc(kOutputBufferBytes));
    ok = c->outputBuffer != nullptr;
  }
  if (ok) {
    // The back end's records of this channel, linked to each other.
    c->sentence = &c->sentenceRecord;
    Sentence_LinkValueArrays(c->sentence, c->wordValues);
    c->select.sentence = c->sentence;
    c->select.search = &c->search;
    c->wave.out = &c->stream;
    c->wave.sentence = c->sentence;
    c->wave.select = &c->select;
    const TIB_fixed* speaker = c->speakerBlock;
    if (speaker != nullptr) {
      c->wave.selectSpeaker = &speaker->select;
      c->wave.cache = &speaker->unitCache;
      ok = WaveChannel_Init(&c->wave, speaker->waveLimits) == 1;
    }
  }
  if (!ok) {
    // Every failure gives the slot back.
    FreeVariableTIB(c);
    return nullptr;
  }
  if (status != nullptr) *status = 1;
  return c;
}

TIB_variable* CreateVariableTIB_UserConfig(int16_t* status, int32_t userDictIndex, int32_t slot,
                                           int32_t userConfigIndex) {
  TIB_variable* c = CreateVariableTIB(status, userDictIndex, slot);
  if (c == nullptr) return nullptr;
  EngineLock lock;
  void* config = (userConfigIndex == 0 || userConfigIndex == 1)
                     ? InstanceTable[kUserConfigSlotFirst + userConfigIndex]
                     : nullptr;
  if (config == nullptr) config = InstanceTable[kUserConfigSlotFirst];
  c->userConfig = Slot_Get<void>(config);
  return c;
}

TIB_variable* CreateVariableTIB_Internal(int16_t* status, int32_t userDictIndex, int32_t slot, int32_t internal) {
  TIB_variable* c = CreateVariableTIB(status, userDictIndex, slot);
  if (c == nullptr || internal != 1) return c;
  c->internalSync = 1;
  c->stream.syncInternal = KX_FN(KX_AllocSyncInfo_Internal)();
  if (c->stream.syncInternal == nullptr) {
    FreeVariableTIB(c);
    if (status != nullptr) *status = 0;
    return nullptr;
  }
  return c;
}

int32_t FreeVariableTIB(TIB_variable* channel) {
  if (channel == nullptr) return 1;
  EngineLock lock;
  Channel_ReleaseParts(channel);
  InstanceTable[kChannelSlotFirst + channel->channelIndex] = nullptr;
  Channel_FreeBlock(channel);
  return 1;
}

void Channel_ReleaseSpareBlock() {
  EngineLock lock;
  Mem_FreePages(g_spareBlock, kChannelBlockBytes);
  g_spareBlock = nullptr;
}

int32_t Channel_Destroy(TIB_variable* channel) { return channel == nullptr ? 0 : FreeVariableTIB(channel); }

int32_t Channel_DestroyEx(TIB_variable* channel) {
  if (channel != nullptr) FreeVariableTIB(channel);
  return 1;
}

int32_t Channel_DestroyInternal(TIB_variable* channel, int32_t flag) {
  if (channel == nullptr) return 1;
  if (flag == 1) {
    KX_FN(KX_FreeSyncInfo_Internal)(channel->stream.syncInternal);
    channel->stream.syncInternal = nullptr;
  }
  FreeVariableTIB(channel);
  return 1;
}

int32_t Channel_SetCallSettings(const TIB_fixed*, TIB_variable* channel, int32_t pitch, int32_t speed,
                                int32_t volume, int32_t sentencePause, int32_t textMode) {
  if (channel == nullptr) return 1;
  CallSettings& s = channel->call;
  s.textMode = static_cast<uint8_t>(textMode < 0 ? 0 : textMode);
  if (s.textMode == 4 || s.textMode == 6) {
    s.pitch = s.speed = s.volume = -1;
    s.pitchSet = s.speedSet = s.volumeSet = 0;
    channel->callSentencePause = -1;
  } else {
    s.pitch = pitch;
    s.speed = speed == 0 ? 50 : speed;
    s.volume = volume;
    s.pitchSet = pitch >= 0;
    s.speedSet = speed >= 0;
    s.volumeSet = volume >= 0;
    channel->callSentencePause = sentencePause;
  }
  s.intonation = kRateDefault;
  s.formant = kRateDefault;
  s.intonationSet = 0;
  s.formantSet = 0;
  return 1;
}

int32_t Channel_SetCommaPause(const TIB_fixed* speaker, TIB_variable* channel, int32_t ms) {
  if (channel == nullptr) return 1;
  if (ms < 0) {
    channel->stream.callCommaPause = Speaker_ReadSettings(speaker).commaPause;
  } else {
    channel->stream.callCommaPause = ms > kMaxPause ? kMaxPause : ms;
  }
  return 1;
}
