// libFuzzer entry for the database container's table reader. The input is
// the whole container file "tts_single_db.kxdb2" of a folder of its own (the
// entry table and the bytes it points at); its table is read as a speaker
// load reads it, then every kept entry is opened, read whole and read in
// pieces through the file layer. Every kept entry must be rooted at the
// folder and lie inside its holding file, and no read may hand over more
// than the entry's window holds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "fuzz_support.h"

namespace {

int64_t FileSize(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

void ReadEntry(const DbContainerEntry& e) {
  DbFile* f = DbFile_Open(e.name, "rb");
  if (f == nullptr) return;  // another entry of the same base name may be unreadable
  const int32_t window = f->size;
  Check(window >= 0);
  uint8_t buffer[96];
  // From the start, from the middle onward, back from the end, and on from
  // where the last read left the position.
  Check(DbFile_Read(f, 0, 0, buffer, 1, sizeof buffer) <= window);
  Check(DbFile_Read(f, window / 2, 0, buffer, 4, 24) * 4 <= window - window / 2);
  Check(DbFile_Read(f, -16, 2, buffer, 2, 8) <= 8);
  Check(DbFile_Read(f, 3, 1, buffer, 1, 5) <= 5);
  Check(DbFile_Read(f, window + 1, 0, buffer, 1, 1) == 0);
  DbFile_Close(f);

  int32_t length = -1;
  if (uint8_t* whole = DbFile_ReadWhole(e.name, &length, 1)) {
    Check(length >= 0 && length <= window);
    whole[length] = 0;  // the byte the call adds for the caller
    Mem_Free(whole);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile(fuzz::PathIn(kDefaultContainerName), data, size);
  DbContainer_Clear();
  DbContainer_Load(fuzz::Folder(), "", "sorrel");
  Check(DbContainer.count >= 0 && DbContainer.count <= kMaxContainerEntries);
  const size_t folderLength = std::strlen(fuzz::Folder());
  for (int32_t i = 0; i < DbContainer.count; ++i) {
    const DbContainerEntry& e = DbContainer.entries[i];
    Check(std::strncmp(e.name, fuzz::Folder(), folderLength) == 0);
    Check(std::strncmp(e.containerFile, fuzz::Folder(), folderLength) == 0);
    const int64_t holder = FileSize(e.containerFile);
    Check(e.offset >= 0 && e.size >= 0 && holder >= 0 && static_cast<int64_t>(e.offset) + e.size <= holder);
    ReadEntry(e);
  }
  DbContainer_Clear();
  return 0;
}
