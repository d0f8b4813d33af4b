// Exported load and unload.
//
// The common and speaker data loaders are not in this build yet: every load
// fails at the first step of the common load (tagger data), so no slot is
// ever loaded and the unload finds nothing to release.
#include <cstring>

#include "core/kx_mem.h"
#include "kx_tts.h"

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

KX_API int32_t KX_LOADTTS_COMMON(int32_t, int32_t, const char*, const char*, int32_t, int32_t,
                                 void*, void*, int32_t) KX_NOTHROW {
  if (ByteSwapFlag < 0) ByteSwapFlag = 0;  // data files are little-endian
  // Without the common data loader the first step fails.
  return KX_LOAD_TAGGER;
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

KX_API void KX_FN(KX_UNLOADTTS_EXT)(int32_t) KX_NOTHROW {
  // No slot can be loaded yet: nothing to release.
}

KX_API void KX_FN(KX_UNLOADTTS)(int32_t slot) KX_NOTHROW { KX_FN(KX_UNLOADTTS_EXT)(slot); }

}  // extern "C"
