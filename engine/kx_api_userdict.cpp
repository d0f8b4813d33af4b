// Exported user-dictionary and user-configuration slots, the entry checks
// and the entry limits.
//
// A slot being loaded holds the marker, so the load itself runs outside the
// engine mutex and a channel created meanwhile links no dictionary.
#include <pthread.h>

#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "normalise/user_dict.h"
#include "normalise/norm_userdict.h"

namespace {

// Loads and unloads user dictionaries and configurations in InstanceTable, and passes entry checks
// on to the dictionary code. Both kinds share two templates that differ only in first slot,
// loader, channel link and release function. A slot goes from empty to marker to loaded pointer,
// and back to empty on unload. Every change of a slot happens under EngineLock, the same mutex
// under which a new channel picks up its links.
constexpr uint32_t kUserSlots = KX_USER_DICT_SLOTS;

template <typename Load>
int32_t UserSlot_Load(int32_t firstSlot, uint32_t index, Load&& load) {
  // The index is unsigned, so a host's -1 arrives as 4294967295 and is refused here, before the
  // cast and the table access.
  if (index >= kUserSlots) return KX_USER_LOAD_BAD_INDEX;
  void** slot = &InstanceTable[firstSlot + static_cast<int32_t>(index)];
  {
    EngineLock lock;
    // The marker also keeps the last unload from freeing the common data
    // the load reads.
    if (!CommonLoaded) return KX_USER_LOAD_FAILED;
    // The marker is not null either, so a second load of the same slot is refused while the first
    // still runs. Replacing a dictionary takes an unload first.
    if (*slot != nullptr) return KX_USER_LOAD_TAKEN;
    *slot = kSlotLoadingMarker;
  }
  void* loaded = load();
  // A failed load stores null over the marker, which leaves the slot empty and open to another
  // try.
  EngineLock lock;
  *slot = loaded;
  return loaded == nullptr ? KX_USER_LOAD_FAILED : KX_USER_LOAD_OK;
}

// Channel links of a slot: the dictionary or the configuration field.
template <typename Linked, typename Release>
int32_t UserSlot_Unload(int32_t firstSlot, uint32_t index, Linked&& linkedBy, Release&& release) {
  if (index >= kUserSlots) return KX_USER_UNLOAD_BAD_INDEX;
  void** slot = &InstanceTable[firstSlot + static_cast<int32_t>(index)];
  // Held from the checks to the clearing of the slot, so no new channel can link the object
  // between the scan and its release.
  EngineLock lock;
  if (*slot == nullptr) return KX_USER_UNLOAD_EMPTY;
  // Must come before the release, which would otherwise be handed the marker as if it were a
  // loaded object.
  if (Slot_IsLoading(*slot)) return KX_USER_UNLOAD_IN_USE;  // still being loaded: in use
  for (int32_t i = 0; i < 2; ++i) {
    auto* c = Slot_Get<TIB_variable>(InstanceTable[kChannelSlotFirst + i]);
    // Compares the pointer the channel really holds, not the index its host asked for. A channel
    // started with userDict 1 while slot 1 was empty links slot 0, so unloading index 0 is refused
    // until that channel is freed.
    if (c != nullptr && linkedBy(c) == *slot) return KX_USER_UNLOAD_IN_USE;
  }
  release(*slot);
  *slot = nullptr;
  return KX_USER_UNLOAD_OK;
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_LOAD_UserDict_EXT)(uint32_t index, const char* fileName, const char* text,
                                           int32_t length) KX_NOTHROW {
  return UserSlot_Load(kUserDictSlotFirst, index,
                       [&]() -> void* { return UserDict_Load(fileName, text, length, 0, &TextNormaliser_UserDictReader); });
}

KX_API int32_t KX_FN(KX_LOAD_UserDict)(uint32_t index, const char* fileName) KX_NOTHROW {
  return KX_FN(KX_LOAD_UserDict_EXT)(index, fileName, nullptr, -1);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserDict_EXT)(uint32_t index) KX_NOTHROW {
  // A buffer synthesis keeps its channel between calls, so the dictionary stays in use until the
  // synthesis ends or is stopped.
  return UserSlot_Unload(
      kUserDictSlotFirst, index, [](const TIB_variable* c) -> const void* { return c->userDict; },
      [](void* d) { UserDict_Free(static_cast<UserDict*>(d)); });
}

KX_API int32_t KX_FN(KX_UNLOAD_UserDict)(uint32_t index) KX_NOTHROW {
  return KX_FN(KX_UNLOAD_UserDict_EXT)(index);
}

#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_LOAD_UserConfig_EXT)(uint32_t index, const char* fileName, int32_t a,
                                             int32_t b) KX_NOTHROW {
  return UserSlot_Load(kUserConfigSlotFirst, index, [&]() { return UserConfig_Load(fileName, 0, a, b); });
}

KX_API int32_t KX_FN(KX_LOAD_UserConfig)(uint32_t index, const char* fileName) KX_NOTHROW {
  return KX_FN(KX_LOAD_UserConfig_EXT)(index, fileName, 0, -1);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserConfig_EXT)(uint32_t index) KX_NOTHROW {
  // Channels of KX_TextToBufferEX can hold index 0 as well, through the fallback to the first
  // slot.
  return UserSlot_Unload(
      kUserConfigSlotFirst, index, [](const TIB_variable* c) -> const void* { return c->userConfig; },
      [](void* cfg) { UserConfig_Unload(cfg); });
}

KX_API int32_t KX_FN(KX_UNLOAD_UserConfig)(uint32_t index) KX_NOTHROW {
  return KX_FN(KX_UNLOAD_UserConfig_EXT)(index);
}
#endif

KX_API int32_t KX_FN(KX_CheckUserDict_SourceNorm)(const char* source) KX_NOTHROW {
  // The scratch space is on this call's stack, so threads checking at the same time do not share
  // it.
  char work[kUserDictSourceWorkBytes];
  return UserDict_CheckSourceNorm(work, source);
}

KX_API int32_t KX_FN(KX_CheckUserDict_TargetNorm)(char* target) KX_NOTHROW {
  // The host's own string goes on as a writable pointer, without the work buffer the source check
  // uses.
  return UserDict_CheckTargetNorm(target);
}

KX_API int32_t KX_FN(KX_CheckUserDict_TargetPhon)(char* target) KX_NOTHROW {
  return UserDict_CheckTargetPhon(target);
}

KX_API int32_t KX_FN(KX_CheckUserDict_Substitution)(const char* target) KX_NOTHROW {
  return UserDict_CheckSubstitution(target);
}

KX_API int32_t KX_FN(KX_GetUserDictLimit)(uint32_t index) KX_NOTHROW { return UserDict_Limit(index); }

}  // extern "C"
