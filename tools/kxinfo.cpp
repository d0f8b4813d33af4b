// kxinfo [--load FOLDER] LIB.so...: loads each engine library and prints its
// path, its version (from the exported version data) and the names of its KX_
// and KXDUMP_ exports; with --load it also loads speaker slot 0 from the
// database folder. The build's suffix is found from the library's own
// version data, so one kxinfo serves all three builds.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "elf_exports.h"

namespace {

constexpr const char* kVersionFirstPrefix = "KX_gVersionFirst";

bool Name_HasPrefix(const std::string& name, const char* prefix) {
  return name.rfind(prefix, 0) == 0;
}

// Reads one of the four version objects; -1 when the library lacks it.
int64_t Version_Read(void* library, const char* base, const std::string& suffix) {
  const std::string name = std::string(base) + suffix;
  const void* address = dlsym(library, name.c_str());
  if (address == nullptr) return -1;
  return *static_cast<const int32_t*>(address);
}

// Loads speaker slot 0 from the database folder, reports the load code and
// the database size, and unloads it again.
int Library_TryLoad(void* library, const std::string& suffix, const char* folder) {
  using LoadFn = int32_t (*)(int32_t, int32_t, const char*, int32_t, int32_t, void*, void*, int32_t);
  using SizeFn = int32_t (*)(int32_t*, int32_t);
  using NameFn = const char* (*)(int32_t);
  using UnloadFn = void (*)(int32_t);
  auto load = reinterpret_cast<LoadFn>(dlsym(library, ("KX_LOADTTS_EXT" + suffix).c_str()));
  auto size = reinterpret_cast<SizeFn>(dlsym(library, ("KX_GetDBSize" + suffix).c_str()));
  auto name = reinterpret_cast<NameFn>(dlsym(library, ("KX_GetSpeakerName" + suffix).c_str()));
  auto unload = reinterpret_cast<UnloadFn>(dlsym(library, ("KX_UNLOADTTS" + suffix).c_str()));
  if (load == nullptr || size == nullptr || name == nullptr || unload == nullptr) {
    std::printf("  load: the library lacks its load calls\n");
    return 1;
  }
  const int32_t code = load(0, 0, folder, 0, -1, nullptr, nullptr, -1);
  std::printf("  load %s: code %d%s\n", folder, code, code == 0 ? " (loaded)" : "");
  if (code != 0) return 1;
  int32_t bytes = 0;
  if (size(&bytes, 0) == 1) std::printf("  speaker \"%s\": %d bytes of data\n", name(0), bytes);
  unload(0);
  return 0;
}

int Library_Describe(const char* path, const char* folder) {
  std::printf("%s\n", path);
  // A bare file name means the file here, not a search of the library path.
  const std::string openPath = std::strchr(path, '/') != nullptr ? path : std::string("./") + path;
  void* library = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    std::printf("  cannot load: %s\n", reason != nullptr ? reason : "unknown error");
    return 1;
  }
  ElfSymbolList list;
  if (!ElfExports_ReadFile(path, &list)) {
    std::printf("  cannot read the symbol table: %s\n", list.error.c_str());
    dlclose(library);
    return 1;
  }
  std::vector<std::string> names;
  for (const std::string& name : ElfExports_DefinedNames(list)) {
    if (Name_HasPrefix(name, "KX")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());

  // The suffix is what follows "KX_gVersionFirst" ("_IRE", "_STE", "_CFR").
  std::string suffix;
  for (const std::string& name : names) {
    if (Name_HasPrefix(name, kVersionFirstPrefix)) {
      suffix = name.substr(std::string(kVersionFirstPrefix).size());
      break;
    }
  }
  int status = 0;
  if (suffix.empty()) {
    std::printf("  version: none (no version data exported)\n");
    status = 1;
  } else {
    const int64_t first = Version_Read(library, "KX_gVersionFirst", suffix);
    const int64_t second = Version_Read(library, "KX_gVersionSecond", suffix);
    const int64_t third = Version_Read(library, "KX_gVersionThird", suffix);
    const int64_t fourth = Version_Read(library, "KX_gVersionFourth", suffix);
    std::printf("  suffix: %s\n", suffix.c_str());
    std::printf("  version: %lld.%lld.%lld.%lld\n", static_cast<long long>(first),
                static_cast<long long>(second), static_cast<long long>(third),
                static_cast<long long>(fourth));
    if (first < 0 || second < 0 || third < 0 || fourth < 0) status = 1;
  }
  if (folder != nullptr && !suffix.empty() && Library_TryLoad(library, suffix, folder) != 0) status = 1;
  std::printf("  exports (%zu):\n", names.size());
  for (const std::string& name : names) std::printf("    %s\n", name.c_str());
  dlclose(library);
  return status;
}

}  // namespace

// kxinfo [--load FOLDER] LIB.so...
int main(int argc, char** argv) {
  const char* folder = nullptr;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--load") == 0) {
    folder = argv[2];
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--load FOLDER] LIB.so...\n", argc > 0 ? argv[0] : "kxinfo");
    return 2;
  }
  int status = 0;
  for (int i = first; i < argc; ++i) {
    if (Library_Describe(argv[i], folder) != 0) status = 1;
  }
  return status;
}
