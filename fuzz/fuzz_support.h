// Shared by the fuzz targets that read files: a folder of this process for
// the files (removed at exit), the container of a valid database written
// into it once, and one container entry that reads an input's bytes.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"
#include "kxdb/container.h"

namespace fuzz {

// A fault in the harness itself, not in the engine: stop with its reason.
[[noreturn]] inline void Fatal(const std::string& why) {
  std::fprintf(stderr, "fuzz harness: %s\n", why.c_str());
  std::abort();
}

namespace detail {
// A plain array: it must outlive every static object, since the exit
// handler that removes the folder may run after their destructors.
inline char g_folder[kPathBytes] = "";
inline void RemoveFolder() {
  std::error_code ec;
  if (g_folder[0] != '\0') std::filesystem::remove_all(g_folder, ec);
}
}  // namespace detail

// This process's folder, ending in '/' (parallel fuzzing runs one process
// per job, each with its own). Under TMPDIR when that is set.
inline const char* Folder() {
  if (detail::g_folder[0] == '\0') {
    std::string pattern = (std::filesystem::temp_directory_path() / "kx_fuzz_XXXXXX").string();
    if (pattern.size() + 2 > sizeof detail::g_folder) Fatal("temporary folder name too long");
    std::strcpy(detail::g_folder, pattern.c_str());
    if (mkdtemp(detail::g_folder) == nullptr) Fatal("cannot make " + pattern);
    std::strcat(detail::g_folder, "/");
    std::atexit(detail::RemoveFolder);
  }
  return detail::g_folder;
}

inline std::string PathIn(const std::string& name) { return std::string(Folder()) + name; }

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) Fatal("cannot write " + path);
  if (size > 0 && std::fwrite(data, 1, size, f) != size) Fatal("short write to " + path);
  std::fclose(f);
}

// What a load does before any reader runs: data files are little-endian
// (the flag starts as "swap" until the common data is loaded), and files
// are written only under the database folder.
inline void Init() {
  ByteSwapFlag = 0;
  DbFile_SetBaseDir(Folder());
}

// Writes the entries as the folder's container and reads its table, as a
// load of the speaker folder `speaker` does.
inline void LoadContainer(const std::vector<kxdb::ContainerEntry>& entries, const char* speaker = "sorrel") {
  std::string error;
  if (!kxdb::WriteContainer(PathIn(kDefaultContainerName), entries, kxdb::kDefaultKey, &error)) Fatal(error);
  DbContainer_Clear();
  DbContainer_Load(Folder(), "", speaker);
  if (DbContainer.count != static_cast<int32_t>(entries.size())) Fatal("container entries dropped");
}

// For one input: the container entry with the base name of `name` (a path
// under the folder; added when the table has none) reads the input's bytes.
// They lie in a file of their own between guard bytes, as an entry lies
// between others in a container, so a read past the window would find
// bytes rather than the file's end. The table is put back afterwards.
class EntryOverride {
 public:
  EntryOverride(const std::string& name, const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(INT32_MAX) - 2 * kGuard) Fatal("input too large");
    const std::string path = PathIn(name);
    const char* base = Path_BaseName(path.c_str());
    for (int32_t i = 0; i < DbContainer.count && index_ < 0; ++i) {
      if (Str_CaseCompare(base, Path_BaseName(DbContainer.entries[i].name)) == 0) index_ = i;
    }
    if (index_ < 0) {
      if (DbContainer.count >= kMaxContainerEntries) Fatal("container table full");
      index_ = DbContainer.count++;
      added_ = true;
    }
    // One holding file per entry, so several entries may be replaced at once.
    const std::string holder = PathIn("fuzz_input_" + std::to_string(index_) + ".bin");
    std::vector<uint8_t> bytes(kGuard, 0xA5);
    bytes.insert(bytes.end(), data, data + size);
    bytes.insert(bytes.end(), kGuard, 0x5A);
    WriteFile(holder, bytes.data(), bytes.size());
    DbContainerEntry& e = DbContainer.entries[index_];
    saved_ = e;
    if (!Path_Join(e.name, path.c_str(), "") || !Path_Join(e.containerFile, holder.c_str(), "")) {
      Fatal("path too long");
    }
    e.offset = kGuard;
    e.size = static_cast<int32_t>(size);
  }
  ~EntryOverride() {
    DbContainer.entries[index_] = saved_;
    if (added_) --DbContainer.count;
  }
  EntryOverride(const EntryOverride&) = delete;
  EntryOverride& operator=(const EntryOverride&) = delete;

 private:
  static constexpr int32_t kGuard = 64;
  int32_t index_ = -1;
  bool added_ = false;
  DbContainerEntry saved_{};
};

// The entry of a table by name; stops the harness when it is missing.
inline const kxdb::ContainerEntry& EntryNamed(const std::vector<kxdb::ContainerEntry>& entries,
                                              const std::string& name) {
  for (const kxdb::ContainerEntry& e : entries) {
    if (e.name == name) return e;
  }
  Fatal("no entry " + name);
}

}  // namespace fuzz
