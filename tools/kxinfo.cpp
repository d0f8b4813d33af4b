// kxinfo LIB.so...: loads each engine library and prints its path, its
// version (from the exported version data) and the names of its KX_ and
// KXDUMP_ exports. The build's suffix is found from the library's own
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

int Library_Describe(const char* path) {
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
  std::printf("  exports (%zu):\n", names.size());
  for (const std::string& name : names) std::printf("    %s\n", name.c_str());
  dlclose(library);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s LIB.so...\n", argc > 0 ? argv[0] : "kxinfo");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    if (Library_Describe(argv[i]) != 0) status = 1;
  }
  return status;
}
