// Exported load and unload: the folder and container handling around the
// common and speaker loaders (kx_loader.cpp), and the unload, which frees
// nothing that an open channel still uses.
#include <cstring>

#include "engine/kx_api_internal.h"
#include "engine/kx_engine.h"

#include "core/kx_mem.h"
#include "kx_tts.h"
#include "normalise/analysis_seam.h"
#include "normalise/user_dict.h"

namespace {

// Splits a container path into its folder (with the separator) and the file
// name after the last '/' or '\'. A path without separator is all folder.
// Both parts are cut to fit their 512-byte buffers.
void LoadPath_Split(const char* path, char* folder, char* name) {
  folder[0] = '\0';
  name[0] = '\0';
  if (path == nullptr || path[0] == '\0') return;
  const size_t length = std::strlen(path);
  size_t cut = length;  // no separator: the whole path names the folder
  for (size_t i = length; i > 0; --i) {
    if (path[i - 1] == '/' || path[i - 1] == '\\') {
      cut = i;
      break;
    }
  }
  const size_t limit = KX_PATH_SIZE - 1;
  const size_t folderCopy = cut < limit ? cut : limit;
  std::memcpy(folder, path, folderCopy);
  folder[folderCopy] = '\0';
  const size_t nameCopy = length - cut < limit ? length - cut : limit;
  std::memcpy(name, path + cut, nameCopy);
  name[nameCopy] = '\0';
}

}  // namespace

extern "C" {

KX_API int32_t KX_LOADTTS_COMMON(int32_t progress, int32_t slot, const char* folder, const char* containerName,
                                 int32_t, int32_t, void*, void*, int32_t) KX_NOTHROW {
  // A whole load under the engine mutex: channels are made only between
  // loads, and two loads never interleave.
  EngineLock engine;
  Trace_TestOn("heap init");
  if (ByteSwapFlag < 0) ByteSwapFlag = 0;  // data files are little-endian
  slot = Api_ClampSlot(slot);
  const bool haveFolder = folder != nullptr && folder[0] != '\0';
  if (haveFolder) {
    char given[kPathBytes];
    if (std::strlen(folder) >= sizeof given) return KX_LOAD_TAGGER;  // no room for the paths below it
    std::strcpy(given, folder);
    Folder_Normalise(given);
    // Folders are compared exactly: on this system a folder that differs
    // only in case is another folder.
    if (CommonLoaded && std::strcmp(given, DbBaseDir) != 0) {
      if (FixedLoaded[slot]) return KX_LOAD_OTHER_FOLDER;
      DbFile_SetBaseDir(given);
    } else if (!CommonLoaded) {
      DbFile_SetBaseDir(given);
    }
  } else {
    DbFile_SetBaseDir("../");
  }
  char base[kPathBytes];
  std::strcpy(base, DbBaseDir);
  Folder_Normalise(base);
  DbFile_SetBaseDir(base);

  if (haveFolder) {
    DbContainer_Load(DbBaseDir, containerName != nullptr ? containerName : "", SpeakerTable_Find(slot).speakerFolder);
    std::strcpy(UserDataDir, DbBaseDir);
  } else if (!Path_Join(UserDataDir, DbBaseDir, "fixed_db/")) {
    UserDataDir[0] = '\0';
  }

  if (!CommonLoaded) {
    if (!FileLayerReady) {
      DbFileIo_Init();
      FileLayerReady = 1;
    }
    char datePath[kPathBytes];
    if (Path_Join(datePath, DbBaseDir, "db_build.date")) Engine_ReadBuildDate(datePath);
    // Anything left in the user slots from an earlier life is released, not lost.
    for (int32_t i = kUserDictSlotFirst; i < kUserDictSlotFirst + 2; ++i) {
      if (auto* d = Slot_Get<UserDict>(InstanceTable[i])) UserDict_Free(d);
      InstanceTable[i] = nullptr;
    }
    for (int32_t i = kUserConfigSlotFirst; i < kInstanceSlots; ++i) {
      if (InstanceTable[i] != nullptr && !Slot_IsLoading(InstanceTable[i])) UserConfig_Unload(InstanceTable[i]);
      InstanceTable[i] = nullptr;
    }
    auto* common = static_cast<TIB_Mcommon*>(Mem_AllocZero(1, sizeof(TIB_Mcommon)));
    if (common == nullptr) return KX_LOAD_NO_MEMORY;
    CommonBlock_SetDefaults(common);
    int16_t error = KX_LOAD_TAGGER;
    if (!CommonPath_Build(common, nullptr) || load_CommonDB(common, &error, progress) < 0) {
      CommonDB_Unload(common);
      Mem_Free(common);
      return error;
    }
    CommonBlock = common;
    CommonLoaded = 1;
    for (int32_t i = 0; i < kUserDictSlotFirst; ++i) InstanceTable[i] = nullptr;
    std::memset(FixedLoaded, 0, sizeof FixedLoaded);
    // No channel outlives the common data (the last unload waits for
    // them), so the frame-wise table is empty; it is written only if not,
    // since a synthesis call may be reading it on another thread.
    for (TIB_variable*& channel : ChannelTable.channel) {
      if (channel != nullptr) channel = nullptr;
    }
  }

  if (InstanceTable[slot] == nullptr) {
    auto* speaker = static_cast<TIB_fixed*>(Mem_AllocZero(1, sizeof(TIB_fixed)));
    if (speaker == nullptr) return KX_LOAD_NO_MEMORY;
    SpeakerBlock_SetDefaults(speaker);
    int16_t error = KX_LOAD_PROSODY_TREES;
    if (!DbPaths_Build(speaker, slot) || load_FixedDB(speaker, &error, slot, progress) < 0) {
      FixedDB_Release(speaker);
      Mem_Free(speaker);
      return error;
    }
    speaker->common = CommonBlock;
    speaker->channelLimit = 2;
    InstanceTable[slot] = speaker;
    FixedLoaded[slot] = 1;
  }
  return KX_LOAD_OK;
}

KX_API int32_t KX_FN(KX_LOADTTS_EXT)(int32_t progress, int32_t slot, const char* folder,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW {
  return KX_LOADTTS_COMMON(progress, slot, folder, "", reserved1, reserved2, reserved3, reserved4,
                           reserved5);
}

KX_API int32_t KX_FN(KX_LOADTTS_EMB)(int32_t progress, int32_t slot, const char* containerPath,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW {
  char folder[KX_PATH_SIZE];
  char name[KX_PATH_SIZE];
  LoadPath_Split(containerPath, folder, name);
  return KX_LOADTTS_COMMON(progress, slot, folder, name, reserved1, reserved2, reserved3,
                           reserved4, reserved5);
}

KX_API int32_t KX_FN(KX_LOADTTS)(int32_t progress, int32_t slot, const char* folder,
                                 void* reserved) KX_NOTHROW {
  return KX_FN(KX_LOADTTS_EXT)(progress, slot, folder, 0, -1, reserved, nullptr, -1);
}

KX_API void KX_FN(KX_UNLOADTTS_EXT)(int32_t slot) KX_NOTHROW {
  slot = Api_ClampSlot(slot);
  // The check and the release under one lock: a channel is made either
  // before (and the unload does nothing) or after (and finds no speaker).
  EngineLock engine;
  // Never free data under a running synthesis.
  if (Engine_SpeakerInUse(slot)) return;
  bool otherSpeaker = false;
  for (int32_t i = 0; i < kSpeakerSlots; ++i) otherSpeaker |= i != slot && InstanceTable[i] != nullptr;
  if (!otherSpeaker && Engine_AnyChannelTaken()) return;
  // Nor the common data under a user-dictionary load.
  if (!otherSpeaker) {
    for (int32_t i = kUserDictSlotFirst; i < kInstanceSlots; ++i) {
      if (Slot_IsLoading(InstanceTable[i])) return;
    }
  }

  if (auto* speaker = Engine_Speaker(slot)) {
    FixedDB_Unload(0, slot);
    Mem_Free(speaker);
    InstanceTable[slot] = nullptr;
    FixedLoaded[slot] = 0;
  }
  if (otherSpeaker) return;

  KX_FN(KX_UNLOAD_UserDict)(0);
  KX_FN(KX_UNLOAD_UserDict)(1);
  for (int32_t i = kUserConfigSlotFirst; i < kInstanceSlots; ++i) {
    if (InstanceTable[i] != nullptr && !Slot_IsLoading(InstanceTable[i])) UserConfig_Unload(InstanceTable[i]);
    InstanceTable[i] = nullptr;
  }
  if (CommonBlock != nullptr) {
    CommonDB_Unload(CommonBlock);
    Mem_Free(CommonBlock);
    CommonBlock = nullptr;
  }
  CommonLoaded = 0;
  Channel_ReleaseSpareBlock();
  NewTagger_ReleaseSpare();
  DbFile_SetBaseDir("");
  if (FileLayerReady) {
    DbFileIo_Deinit();
    FileLayerReady = 0;
  }
  DbContainer_Clear();
  Trace_TestOn("exit");
}

KX_API void KX_FN(KX_UNLOADTTS)(int32_t slot) KX_NOTHROW { KX_FN(KX_UNLOADTTS_EXT)(slot); }

}  // extern "C"
