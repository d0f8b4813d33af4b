#include "core/kx_file.h"

#include <cstdarg>
#include <cstring>
#include <new>

#include "core/kx_mem.h"
#include "core/kx_str.h"

DbContainerTable DbContainer;
DbSizeTallyRecord DbSizeTally;
char DbBaseDir[kPathBytes];

namespace {

// The names as stored in the container (unscrambled), kept so that every
// load roots them afresh, also when a later load finds no container.
struct StoredNames {
  char name[kContainerNameField];
  char containerFile[kContainerNameField];
  int32_t offset;
  int32_t size;
};
StoredNames g_stored[kMaxContainerEntries];
int32_t g_storedCount = 0;

void CopyMode(char (&dst)[8], const char* mode) {
  std::strncpy(dst, mode, sizeof dst - 1);
  dst[sizeof dst - 1] = '\0';
}

DbFile* NewHandle(const char* mode) {
  auto* f = static_cast<DbFile*>(Mem_AllocZero(1, sizeof(DbFile)));
  CopyMode(f->mode, mode);
  pthread_mutex_init(&f->mutex, nullptr);
  f->streamPos = -1;
  return f;
}

void FreeHandle(DbFile* f) {
  Mem_Free(f->held);
  pthread_mutex_destroy(&f->mutex);
  Mem_Free(f);
}

// Size of an open stream, or -1 when it does not fit 31 bits.
int32_t StreamSize(FILE* s) {
  if (std::fseek(s, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(s);
  std::fseek(s, 0, SEEK_SET);
  if (end < 0 || end > INT32_MAX) return -1;
  return static_cast<int32_t>(end);
}

int64_t FileSizeOf(const char* path) {
  FILE* s = std::fopen(path, "rb");
  if (s == nullptr) return -1;
  int32_t size = StreamSize(s);
  std::fclose(s);
  return size;
}

bool IsTextMode(const char* mode) {
  static const char* const kTextModes[] = {"r", "rt", "r+", "rt+", "w", "wt",
                                           "w+", "wt+", "a", "at", "a+", "at+"};
  for (const char* m : kTextModes) {
    if (std::strcmp(mode, m) == 0) return true;
  }
  return false;
}

}  // namespace

bool DbFile_IsInsideBaseDir(const char* path) {
  size_t baseLen = std::strlen(DbBaseDir);
  if (baseLen == 0 || std::strncmp(path, DbBaseDir, baseLen) != 0) return false;
  const char* rest = path + baseLen;
  if (*rest == '\0' || std::strchr(rest, '\\') != nullptr) return false;
  for (const char* p = rest; *p != '\0';) {
    const char* slash = std::strchr(p, '/');
    size_t len = slash ? static_cast<size_t>(slash - p) : std::strlen(p);
    if (len == 2 && p[0] == '.' && p[1] == '.') return false;
    if (slash == nullptr) break;
    p = slash + 1;
  }
  return true;
}

namespace {

void TallyAdd(int32_t size) {
  if (DbSizeTally.count >= 128) return;
  for (int32_t i = 0; i < DbSizeTally.count; ++i) {
    if (DbSizeTally.sizes[i] == size) return;
  }
  DbSizeTally.sizes[DbSizeTally.count++] = size;
  DbSizeTally.total += size;
}

bool ReadInt32(PlainFile* f, int32_t* out) {
  uint8_t b[4];
  if (PlainFile_Read(b, 1, 4, f) != 4) return false;
  *out = Le_I32(b);
  return true;
}

// Roots the stored entries at the folder and keeps those whose bytes lie
// inside their holding file.
void RootEntries(const char* folder, const char* containerName, const char* speakerFolder) {
  char speakerMarker[kPathBytes];
  std::snprintf(speakerMarker, sizeof speakerMarker, "data-%s", speakerFolder ? speakerFolder : "");
  const char* markers[] = {"db_build.date", "data-common", speakerMarker};

  // Holding-file sizes, looked up once per distinct path.
  char lastHolder[kPathBytes] = "";
  int64_t lastHolderSize = -1;

  int32_t kept = 0;
  for (int32_t i = 0; i < g_storedCount; ++i) {
    const StoredNames& s = g_stored[i];
    const char* from = s.name;
    for (const char* m : markers) {
      if (const char* hit = std::strstr(s.name, m)) {
        from = hit;
        break;
      }
    }
    DbContainerEntry& e = DbContainer.entries[kept];
    const char* holder = (containerName != nullptr && *containerName != '\0')
                             ? containerName
                             : Path_BaseName(s.containerFile);
    // A name that does not fit the path buffer is unusable, never cut short.
    if (!Path_Join(e.name, folder, from) || !Path_Join(e.containerFile, folder, holder)) continue;
    if (std::strcmp(e.containerFile, lastHolder) != 0) {
      std::memcpy(lastHolder, e.containerFile, sizeof lastHolder);
      lastHolderSize = FileSizeOf(lastHolder);
    }
    if (s.offset < 0 || s.size < 0 || lastHolderSize < 0 ||
        static_cast<int64_t>(s.offset) + s.size > lastHolderSize) {
      continue;  // outside its file: dropped
    }
    e.offset = s.offset;
    e.size = s.size;
    ++kept;
  }
  for (int32_t i = kept; i < kMaxContainerEntries; ++i) std::memset(&DbContainer.entries[i], 0, sizeof(DbContainerEntry));
  DbContainer.count = kept;
}

// The wrapping adds a marker at both ends and the key byte before the last.
constexpr int32_t kWrapOverhead = 7;

// A wrapped file opens and closes with the same three-letter marker, the only
// mark the wrapping carries; its writers always use letters. Anything else is
// plain, so a user's text that merely begins and ends alike (the one-line
// dictionary "T","tee","T" without a line end) is read as it stands. Both the
// file and the memory readers decide here, byte by byte.
bool Wrap_IsMarked(const uint8_t head[3], const uint8_t tail[3]) {
  for (int32_t i = 0; i < 3; ++i) {
    // Read signed: bytes above 0x7F have no class, so only ASCII letters count.
    if (head[i] != tail[i] || (Char_ClassS(static_cast<char>(head[i])) & (kCharSmall | kCharCapital)) == 0) return false;
  }
  return true;
}

uint8_t* ReadWholeHandle(DbFile* f, bool inContainer, int32_t* length, int32_t addByte) {
  int32_t size = f->size;
  auto closeIt = [&] { inContainer ? DbFile_Close(f) : PlainFile_Close(f); };
  auto readAt = [&](int32_t offset, void* buf, int32_t n) -> int32_t {
    if (inContainer) return DbFile_Read(f, offset, 0, buf, 1, n);
    if (PlainFile_Seek(f, offset, 0) != 0) return 0;
    return PlainFile_Read(buf, 1, n, f);
  };
  if (size <= 0 || size > INT32_MAX - 1) {
    closeIt();
    return nullptr;
  }
  int32_t extra = addByte == 1 ? 1 : 0;
  bool wrapped = false;
  if (size >= kWrapOverhead) {
    uint8_t head[3] = {};
    uint8_t tail[3] = {};
    wrapped = readAt(0, head, 3) == 3 && readAt(size - 3, tail, 3) == 3 && Wrap_IsMarked(head, tail);
  }
  int32_t payload = wrapped ? size - kWrapOverhead : size;
  auto* buf = static_cast<uint8_t*>(Mem_Alloc(payload + extra));
  bool ok = readAt(wrapped ? 3 : 0, buf, payload) == payload;
  if (ok && wrapped) {
    uint8_t key = 0;
    ok = readAt(payload + 3, &key, 1) == 1;
    for (int32_t i = 0; i < payload; ++i) buf[i] = static_cast<uint8_t>(buf[i] - key);
  }
  closeIt();
  if (!ok) {
    Mem_Free(buf);
    return nullptr;
  }
  if (length != nullptr) *length = payload;
  return buf;
}

}  // namespace

void DbFile_SetBaseDir(const char* folder) {
  if (folder == nullptr || std::strlen(folder) >= sizeof DbBaseDir) {
    DbBaseDir[0] = '\0';
    return;
  }
  std::strcpy(DbBaseDir, folder);
}

int32_t DbFileIo_Init() { return 1; }
void DbFileIo_Deinit() {}

const char* Path_BaseName(const char* path) {
  if (path == nullptr) return "";
  const char* slash = std::strrchr(path, '/');
  const char* back = std::strrchr(path, '\\');
  const char* last = slash > back ? slash : back;
  return last == nullptr ? "" : last + 1;
}

bool Path_Join(char (&out)[kPathBytes], const char* a, const char* b) {
  int n = std::snprintf(out, sizeof out, "%s%s", a ? a : "", b ? b : "");
  if (n < 0 || n >= static_cast<int>(sizeof out)) {
    out[0] = '\0';
    return false;
  }
  return true;
}

void DbContainer_Clear() {
  std::memset(&DbContainer, 0, sizeof DbContainer);
  g_storedCount = 0;
}

void DbContainer_Load(const char* folder, const char* containerName, const char* speakerFolder) {
  if (folder == nullptr) return;
  char path[kPathBytes];
  const char* name = (containerName != nullptr && *containerName != '\0') ? containerName : kDefaultContainerName;
  if (Path_Join(path, folder, name)) {
    if (PlainFile* f = PlainFile_Open(path, "rb")) {
      int32_t count = 0;
      int32_t fieldLength = 0;
      int32_t keyWord = 0;
      bool ok = ReadInt32(f, &count) && ReadInt32(f, &fieldLength);
      if (!ok || fieldLength != kContainerNameField) {
        g_storedCount = 0;  // refused
      } else {
        ok = ReadInt32(f, &keyWord) && PlainFile_Seek(f, 12 + kContainerNameField, 0) == 0;
        const uint8_t key = static_cast<uint8_t>(keyWord & 0xFF);
        // The table holds 128 entries; the rest of a longer container is refused.
        int32_t wanted = count < 0 ? 0 : (count > kMaxContainerEntries ? kMaxContainerEntries : count);
        int32_t got = 0;
        for (; ok && got < wanted; ++got) {
          StoredNames& s = g_stored[got];
          if (PlainFile_Read(s.name, 1, kContainerNameField, f) != kContainerNameField ||
              PlainFile_Read(s.containerFile, 1, kContainerNameField, f) != kContainerNameField ||
              !ReadInt32(f, &s.offset) || !ReadInt32(f, &s.size)) {
            break;  // a truncated table keeps the entries read whole
          }
          for (int32_t b = 0; b < kContainerNameField; ++b) {
            s.name[b] = static_cast<char>(static_cast<uint8_t>(s.name[b]) - key);
            s.containerFile[b] = static_cast<char>(static_cast<uint8_t>(s.containerFile[b]) - key);
          }
          s.name[kContainerNameField - 1] = '\0';
          s.containerFile[kContainerNameField - 1] = '\0';
        }
        g_storedCount = got;
      }
      PlainFile_Close(f);
    }
  }
  RootEntries(folder, containerName, speakerFolder);
}

DbFile* DbFile_Open(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || *path == '\0') return nullptr;
  char kind = mode[0];
  if ((kind != 'r' && kind != 'w' && kind != 'a') || IsTextMode(mode)) return nullptr;

  const char* openPath = path;
  int16_t entry = 0;
  if (kind == 'r') {
    entry = -1;
    const char* base = Path_BaseName(path);
    for (int32_t i = 0; i < DbContainer.count; ++i) {
      if (Str_CaseCompare(base, Path_BaseName(DbContainer.entries[i].name)) == 0) {
        entry = static_cast<int16_t>(i);
        break;
      }
    }
    if (entry < 0) return nullptr;
    openPath = DbContainer.entries[entry].containerFile;
  } else if (!DbFile_IsInsideBaseDir(path)) {
    return nullptr;
  }

  FILE* stream = std::fopen(openPath, mode);
  if (stream == nullptr) return nullptr;
  DbFile* f = NewHandle(mode);
  f->stream = stream;
  f->entryIndex = entry;
  if (kind == 'r') {
    const DbContainerEntry& e = DbContainer.entries[entry];
    f->inContainer = 1;
    f->windowStart = e.offset;
    f->size = e.size;
    f->position = e.offset;
    f->streamPos = std::fseek(stream, e.offset, SEEK_SET) == 0 ? e.offset : -1;
    TallyAdd(f->size);
  } else {
    int32_t size = StreamSize(stream);
    f->size = size < 0 ? 0 : size;
    f->position = 0;
    f->streamPos = 0;
  }
  return f;
}

int DbFile_Close(DbFile* file) {
  if (file == nullptr) return EOF;
  int rc = std::fclose(file->stream);
  FreeHandle(file);
  return rc;
}

namespace {

// Positions the handle for a transfer of `bytes`; answers the number of
// bytes the transfer may move (never past a container window), or -1.
int64_t PositionFor(DbFile* f, int32_t offset, int32_t whence, int64_t bytes) {
  if (f->inContainer) {
    int64_t target;
    switch (whence) {
      case 1: target = static_cast<int64_t>(f->position) + offset; break;
      case 2: {
        int64_t magnitude = offset < 0 ? -static_cast<int64_t>(offset) : offset;
        target = static_cast<int64_t>(f->windowStart) + f->size - magnitude;
        break;
      }
      default: target = static_cast<int64_t>(f->windowStart) + offset; break;
    }
    int64_t inWindow = target - f->windowStart;
    if (inWindow < 0 || inWindow > f->size) return -1;
    if (f->held == nullptr && (whence != 0 || target != f->streamPos)) {
      if (std::fseek(f->stream, static_cast<long>(target), SEEK_SET) != 0) return -1;
    }
    f->position = static_cast<int32_t>(target);
    f->streamPos = static_cast<int32_t>(target);
    int64_t room = f->size - inWindow;
    return bytes < room ? bytes : room;
  }
  if (whence == 0) {
    if (offset != f->position || f->streamPos != f->position) {
      if (std::fseek(f->stream, offset, SEEK_SET) != 0) return -1;
      long at = std::ftell(f->stream);
      f->position = f->streamPos = static_cast<int32_t>(at);
    }
  } else {
    if (std::fseek(f->stream, offset, whence) != 0) return -1;
    long at = std::ftell(f->stream);
    f->position = f->streamPos = static_cast<int32_t>(at);
  }
  return bytes;
}

template <typename Move>
int32_t Transfer(DbFile* f, int32_t offset, int32_t whence, int32_t elementSize, int32_t count, Move&& move) {
  if (f == nullptr || elementSize <= 0 || count <= 0) return 0;
  const int64_t requested = static_cast<int64_t>(elementSize) * count;
  pthread_mutex_lock(&f->mutex);
  int64_t allowed = PositionFor(f, offset, whence, requested);
  int32_t done = 0;
  if (allowed >= 0) {
    int32_t whole = static_cast<int32_t>(allowed / elementSize);
    done = whole > 0 ? static_cast<int32_t>(move(whole)) : 0;
    // The logical position moves by the request; where the stream really
    // stands is kept apart so that the next read seeks when it must.
    f->position = static_cast<int32_t>(f->position + requested);
    f->streamPos = (done == count) ? f->position : -1;
  }
  pthread_mutex_unlock(&f->mutex);
  return done;
}

}  // namespace

int32_t DbFile_Read(DbFile* file, int32_t offset, int32_t whence, void* buffer, int32_t elementSize,
                    int32_t count) {
  if (buffer == nullptr) return 0;
  int32_t done = Transfer(file, offset, whence, elementSize, count, [&](int32_t n) -> size_t {
    if (file->held == nullptr) {
      return std::fread(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(n), file->stream);
    }
    // PositionFor kept the whole run inside the window.
    std::memcpy(buffer, file->held + (file->position - file->windowStart),
                static_cast<size_t>(elementSize) * static_cast<size_t>(n));
    return static_cast<size_t>(n);
  });
  if (file != nullptr && ByteSwapFlag != 0 && elementSize > 0 && count > 0) {
    ByteOrder_CopyElements(buffer, buffer, elementSize, count);
  }
  return done;
}

int32_t DbFile_Hold(DbFile* file) {
  if (file == nullptr || !file->inContainer || file->mode[0] != 'r' || file->size <= 0) return -1;
  if (file->held != nullptr) return 1;
  auto* bytes = static_cast<uint8_t*>(Mem_Alloc(file->size));
  if (bytes == nullptr) return -1;
  pthread_mutex_lock(&file->mutex);
  bool ok = std::fseek(file->stream, file->windowStart, SEEK_SET) == 0 &&
            std::fread(bytes, 1, static_cast<size_t>(file->size), file->stream) == static_cast<size_t>(file->size);
  // The stream moved; the next unheld read seeks again.
  file->streamPos = -1;
  if (ok) file->held = bytes;
  pthread_mutex_unlock(&file->mutex);
  if (!ok) {
    Mem_Free(bytes);
    return -1;
  }
  return 1;
}

int32_t DbFile_Write(DbFile* file, int32_t offset, int32_t whence, const void* data, int32_t elementSize,
                     int32_t count) {
  if (data == nullptr) return 0;
  return Transfer(file, offset, whence, elementSize, count, [&](int32_t n) {
    return std::fwrite(data, static_cast<size_t>(elementSize), static_cast<size_t>(n), file->stream);
  });
}

PlainFile* PlainFile_Open(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || *path == '\0') return nullptr;
  FILE* stream = std::fopen(path, mode);
  if (stream == nullptr) return nullptr;
  PlainFile* f = NewHandle(mode);
  f->stream = stream;
  int32_t size = StreamSize(stream);
  f->size = size < 0 ? 0 : size;
  f->position = 0;
  f->streamPos = 0;
  return f;
}

int PlainFile_Close(PlainFile* file) { return DbFile_Close(file); }

int PlainFile_Seek(PlainFile* file, int32_t offset, int32_t whence) {
  if (file == nullptr) return -1;
  int rc = std::fseek(file->stream, offset, whence);
  file->position = file->streamPos = static_cast<int32_t>(std::ftell(file->stream));
  return rc;
}

int32_t PlainFile_Read(void* buffer, int32_t elementSize, int32_t count, PlainFile* file) {
  if (file == nullptr || buffer == nullptr || elementSize <= 0 || count <= 0) return 0;
  size_t n = std::fread(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(count), file->stream);
  if (ByteSwapFlag != 0) ByteOrder_CopyElements(buffer, buffer, elementSize, static_cast<int32_t>(n));
  file->position = file->streamPos = static_cast<int32_t>(std::ftell(file->stream));
  return static_cast<int32_t>(n);
}

int32_t PlainFile_Write(const void* data, int32_t elementSize, int32_t count, PlainFile* file) {
  if (file == nullptr || data == nullptr || elementSize <= 0 || count <= 0) return 0;
  size_t n = std::fwrite(data, static_cast<size_t>(elementSize), static_cast<size_t>(count), file->stream);
  file->position = file->streamPos = static_cast<int32_t>(std::ftell(file->stream));
  return static_cast<int32_t>(n);
}

int32_t PlainFile_WriteSwapped(const void* data, int32_t elementSize, int32_t count, PlainFile* file) {
  if (file == nullptr || data == nullptr || elementSize <= 0 || count <= 0) return 0;
  if (elementSize == 1 || elementSize > 8) return PlainFile_Write(data, elementSize, count, file);
  const auto* src = static_cast<const uint8_t*>(data);
  int64_t bytes = 0;
  for (int32_t i = 0; i < count; ++i) {
    uint8_t tmp[8];
    for (int32_t b = 0; b < elementSize; ++b) tmp[b] = src[i * elementSize + elementSize - 1 - b];
    bytes += static_cast<int64_t>(std::fwrite(tmp, 1, static_cast<size_t>(elementSize), file->stream));
    file->position = file->streamPos = static_cast<int32_t>(std::ftell(file->stream));
  }
  return static_cast<int32_t>(bytes / elementSize);
}

NullSink* NullSink_Open(const char*, const char* mode) {
  auto* sink = static_cast<NullSink*>(Mem_AllocZero(1, sizeof(NullSink)));
  CopyMode(sink->mode, mode ? mode : "");
  return sink;
}

int NullSink_Close(NullSink* sink) {
  Mem_Free(sink);
  return 1;
}

int NullSink_Printf(NullSink*, const char*, ...) { return 0; }

uint8_t* DbFile_ReadWhole(const char* path, int32_t* length, int32_t addByte) {
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return nullptr;
  return ReadWholeHandle(f, true, length, addByte);
}

uint8_t* PlainFile_ReadWhole(const char* path, int32_t* length, int32_t addByte) {
  char copy[kPathBytes];
  if (path == nullptr || std::strlen(path) >= sizeof copy) return nullptr;
  std::strcpy(copy, path);
  PlainFile* f = PlainFile_Open(copy, "rb");
  if (f == nullptr) return nullptr;
  return ReadWholeHandle(f, false, length, addByte);
}

uint8_t* Memory_ReadWhole(const uint8_t* source, int32_t sourceLength, int32_t* length, int32_t addByte) {
  if (source == nullptr || sourceLength < 0 || sourceLength > INT32_MAX - 1) return nullptr;
  int32_t extra = addByte == 1 ? 1 : 0;
  const bool wrapped = sourceLength >= kWrapOverhead && Wrap_IsMarked(source, source + sourceLength - 3);
  int32_t payload = wrapped ? sourceLength - kWrapOverhead : sourceLength;
  auto* buf = static_cast<uint8_t*>(Mem_Alloc(payload + extra));
  if (wrapped) {
    uint8_t key = source[sourceLength - 4];
    for (int32_t i = 0; i < payload; ++i) buf[i] = static_cast<uint8_t>(source[3 + i] - key);
  } else if (payload > 0) {
    std::memcpy(buf, source, static_cast<size_t>(payload));
  }
  if (length != nullptr) *length = payload;
  return buf;
}
