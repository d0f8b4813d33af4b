// libFuzzer entry for the whole-file readers that unwrap scrambled files.
// The input is one file's bytes, read three ways: from memory
// (Memory_ReadWhole), as a plain file (PlainFile_ReadWhole) and as a
// container entry (DbFile_ReadWhole). All three must take the same bytes for
// wrapped or plain and hand over the same text; none may be longer than the
// input.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"

namespace {

constexpr const char* kEntryName = "data-common/fuzz.txt";

struct Text {
  uint8_t* bytes = nullptr;
  int32_t length = -1;
  ~Text() { Mem_Free(bytes); }
};

bool Same(const Text& a, const Text& b) {
  if ((a.bytes == nullptr) != (b.bytes == nullptr)) return false;
  if (a.bytes == nullptr) return true;
  return a.length == b.length && std::memcmp(a.bytes, b.bytes, static_cast<size_t>(a.length)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const int32_t n = static_cast<int32_t>(size);
  Text memory, plain, packed;
  memory.bytes = Memory_ReadWhole(data, n, &memory.length, 1);
  const std::string path = fuzz::PathIn("plain.txt");
  fuzz::WriteFile(path, data, size);
  plain.bytes = PlainFile_ReadWhole(path.c_str(), &plain.length, 1);
  {
    fuzz::EntryOverride entry(kEntryName, data, size);
    packed.bytes = DbFile_ReadWhole(fuzz::PathIn(kEntryName).c_str(), &packed.length, 1);
  }
  // An empty file is no file to the file readers; memory hands over an
  // empty text.
  if (size == 0) {
    if (plain.bytes != nullptr || packed.bytes != nullptr) std::abort();
    return 0;
  }
  if (memory.bytes == nullptr || !Same(memory, plain) || !Same(memory, packed)) std::abort();
  if (memory.length < 0 || memory.length > n) std::abort();
  // Each reader left room for the caller's NUL.
  for (Text* t : {&memory, &plain, &packed}) t->bytes[t->length] = 0;
  return 0;
}
