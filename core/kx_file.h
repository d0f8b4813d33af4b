// File layer: database files read as windows of the single-file container,
// plain files opened by name, and text sinks that discard what they get.
#pragma once
#include <pthread.h>

#include <cstdint>
#include <cstdio>

#include "core/kx_limits.h"

inline constexpr int32_t kContainerNameField = 512;
inline constexpr const char* kDefaultContainerName = "tts_single_db.kxdb2";

// One open file. PlainFile uses the same record (stream, position, size and
// mutex only).
struct DbFile {
  FILE* stream;
  int32_t position;     // logical position, as the layer last set or read it
  int32_t size;         // window size (container) or file size (direct)
  char mode[8];
  int16_t entryIndex;   // container entry; -1 look-up failed; 0 direct file
  uint8_t inContainer;  // 1 for a window inside a container file
  pthread_mutex_t mutex;
  int32_t windowStart;  // entry offset in the holding file (container only)
  int32_t streamPos;    // where the stream really stands; -1 unknown
  uint8_t* held;        // the window's bytes when held in memory, else null
};
using PlainFile = DbFile;

struct NullSink {
  char mode[8];
};

struct DbContainerEntry {
  char name[kPathBytes];           // rooted at the database folder
  char containerFile[kPathBytes];  // rooted path of the file holding the bytes
  int32_t offset;
  int32_t size;
};

struct DbContainerTable {
  int32_t count;
  DbContainerEntry entries[kMaxContainerEntries];
};
extern DbContainerTable DbContainer;

struct DbSizeTallyRecord {
  int32_t total;
  int32_t count;
  int32_t sizes[128];
};
extern DbSizeTallyRecord DbSizeTally;

// The normalised database folder (ending in '/'); write and append opens
// must stay under it.
extern char DbBaseDir[kPathBytes];
void DbFile_SetBaseDir(const char* folder);
// True for a path under DbBaseDir with no ".." component and no backslash
// after it: the only paths files are written to (and history files read
// from) directly.
bool DbFile_IsInsideBaseDir(const char* path);

int32_t DbFileIo_Init();
void DbFileIo_Deinit();

// Reads the container's entry table and roots the entries at `folder` (which
// ends in '/'); `containerName` may be empty for the default name;
// `speakerFolder` is the folder name of the speaker being loaded.
void DbContainer_Load(const char* folder, const char* containerName, const char* speakerFolder);
// Empties the table (the last unload).
void DbContainer_Clear();

DbFile* DbFile_Open(const char* path, const char* mode);
int DbFile_Close(DbFile* file);
int32_t DbFile_Read(DbFile* file, int32_t offset, int32_t whence, void* buffer, int32_t elementSize,
                    int32_t count);
int32_t DbFile_Write(DbFile* file, int32_t offset, int32_t whence, const void* data, int32_t elementSize,
                     int32_t count);
// Reads a container window opened for reading whole into memory; its reads
// are then served from there, with the same answers, and no longer touch the
// stream. 1, or -1 (nothing held: the handle reads its file as before).
int32_t DbFile_Hold(DbFile* file);
// The held window (file->size bytes), or null when the handle is not held.
// Read-only; safe to read from several threads without the handle's mutex.
inline const uint8_t* DbFile_HeldBytes(const DbFile* file) { return file != nullptr ? file->held : nullptr; }

const char* Path_BaseName(const char* path);
// Bounded "%s%s" join; false (and an empty output) when it does not fit.
bool Path_Join(char (&out)[kPathBytes], const char* a, const char* b);

PlainFile* PlainFile_Open(const char* path, const char* mode);
int PlainFile_Close(PlainFile* file);
int PlainFile_Seek(PlainFile* file, int32_t offset, int32_t whence);
int32_t PlainFile_Read(void* buffer, int32_t elementSize, int32_t count, PlainFile* file);
int32_t PlainFile_Write(const void* data, int32_t elementSize, int32_t count, PlainFile* file);
int32_t PlainFile_WriteSwapped(const void* data, int32_t elementSize, int32_t count, PlainFile* file);

NullSink* NullSink_Open(const char* name, const char* mode);
int NullSink_Close(NullSink* sink);
int NullSink_Printf(NullSink* sink, const char* format, ...);

// Whole-file readers: a new Mem_Alloc buffer (one byte longer when addByte
// is 1, left unset for the caller's NUL) holding the file, unwrapped when it
// is a scrambled file (7 bytes or more, the same three ASCII letters at both
// ends); null on failure.
uint8_t* DbFile_ReadWhole(const char* path, int32_t* length, int32_t addByte);
uint8_t* PlainFile_ReadWhole(const char* path, int32_t* length, int32_t addByte);
uint8_t* Memory_ReadWhole(const uint8_t* source, int32_t sourceLength, int32_t* length, int32_t addByte);
