// Exported user-dictionary and user-configuration slots and entry checks.
//
// The dictionary loader and checks are not in this build yet. The slot calls
// answer as the engine does before any load: loads are refused for want of
// common data, unloads find the slot empty. The limits are complete.
#include <array>

#include "kx_tts.h"

namespace {

constexpr uint32_t kUserSlots = KX_USER_DICT_SLOTS;

// Limits of a dictionary entry, by index: letters of a word of a normalised
// target; (no check uses index 1); bytes of a source with its NUL; bytes of a
// normalised target; phones of a phonetic target; bytes of a substitution.
constexpr std::array<int32_t, 6> kUserDictLimits = {30, 10, 50, 100, 100, 500};

int32_t UserSlot_RefuseLoad(uint32_t index) {
  if (index >= kUserSlots) return -1;  // bad index
  return -3;                           // common data not loaded
}

int32_t UserSlot_RefuseUnload(uint32_t index) {
  if (index >= kUserSlots) return -2;  // bad index
  return -1;                           // slot empty
}

}  // namespace

extern "C" {

KX_API int32_t KX_FN(KX_LOAD_UserDict_EXT)(uint32_t index, const char*, const char*,
                                           int32_t) KX_NOTHROW {
  return UserSlot_RefuseLoad(index);
}

KX_API int32_t KX_FN(KX_LOAD_UserDict)(uint32_t index, const char* fileName) KX_NOTHROW {
  return KX_FN(KX_LOAD_UserDict_EXT)(index, fileName, nullptr, -1);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserDict_EXT)(uint32_t index) KX_NOTHROW {
  return UserSlot_RefuseUnload(index);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserDict)(uint32_t index) KX_NOTHROW {
  return KX_FN(KX_UNLOAD_UserDict_EXT)(index);
}

#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_LOAD_UserConfig_EXT)(uint32_t index, const char*, int32_t,
                                             int32_t) KX_NOTHROW {
  return UserSlot_RefuseLoad(index);
}

KX_API int32_t KX_FN(KX_LOAD_UserConfig)(uint32_t index, const char* fileName) KX_NOTHROW {
  return KX_FN(KX_LOAD_UserConfig_EXT)(index, fileName, 0, -1);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserConfig_EXT)(uint32_t index) KX_NOTHROW {
  return UserSlot_RefuseUnload(index);
}

KX_API int32_t KX_FN(KX_UNLOAD_UserConfig)(uint32_t index) KX_NOTHROW {
  return KX_FN(KX_UNLOAD_UserConfig_EXT)(index);
}
#endif

// Without the entry checks no entry is accepted.
KX_API int32_t KX_FN(KX_CheckUserDict_SourceNorm)(const char*) KX_NOTHROW { return -1; }

KX_API int32_t KX_FN(KX_CheckUserDict_TargetNorm)(char*) KX_NOTHROW { return -1; }

KX_API int32_t KX_FN(KX_CheckUserDict_TargetPhon)(char*) KX_NOTHROW { return -1; }

KX_API int32_t KX_FN(KX_CheckUserDict_Substitution)(const char*) KX_NOTHROW { return -1; }

KX_API int32_t KX_FN(KX_GetUserDictLimit)(uint32_t index) KX_NOTHROW {
  if (index >= kUserDictLimits.size()) return -1;
  return kUserDictLimits[index];
}

}  // extern "C"
