// Voice table, speaker folders, and the data of the common and speaker
// blocks.
#include <cstdio>
#include <cstring>

#include "core/kx_engine.h"
#include "core/kx_mem.h"

// Turns a speaker slot into the folder paths of its data, and fills in the common data path and
// the build date text. A slot that matches no row gets the default row. DbBaseDir must already end
// in a slash, as folder names are appended to it directly.
const SpeakerTableRow& SpeakerTable_Find(int32_t slot) {
  // Rows after the build's own voices are zero and never found first.
  for (const SpeakerTableRow& row : SpeakerTableRows) {
    // The low byte compares as signed: 0xFF reads as -1, so slots above 127 never match.
    if (static_cast<int8_t>(row.identifier & 0xFF) == slot) return row;
  }
  return kSpeakerDefaultRow;
}

bool DbPaths_Build(TIB_fixed* block, int32_t slot) {
  const SpeakerTableRow& row = SpeakerTable_Find(slot);
  // Keeps the requested slot even when the default row supplies the folder.
  block->speakerId = slot;
  char root[kPathBytes];
  int n = std::snprintf(root, sizeof root, "%sdata-%s/P22/", DbBaseDir, row.speakerFolder);
  // snprintf returns the untruncated length, so 512 or more means the root was cut.
  if (n < 0 || n >= static_cast<int>(sizeof root)) return false;
  const char* const tails[kSpeakerPathCount] = {"ttsdata/", "ttsdata/tree3/", "mc_idx_tbl/", "dat/", "dat/", ""};
  for (int32_t i = 0; i < kSpeakerPathCount; ++i) {
    if (!Path_Join(block->paths[i], root, tails[i])) return false;
  }
  return true;
}

bool CommonPath_Build(TIB_Mcommon* block, const char* base) {
  return Path_Join(block->dataPath, base != nullptr ? base : DbBaseDir, "data-common/");
}

bool Engine_ReadBuildDate(const char* path) {
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return false;
  int32_t want = f->size < 1023 ? f->size : 1023;
  int32_t got = want > 0 ? DbFile_Read(f, 0, 0, DbBuildDate, 1, want) : 0;
  // An empty or failed read leaves an empty string and still returns true.
  DbBuildDate[got > 0 ? got : 0] = '\0';
  DbFile_Close(f);
  return true;
}

void Folder_Normalise(char (&folder)[kPathBytes]) {
  for (char* p = folder; *p != '\0'; ++p) {
    if (*p == '\\') *p = '/';
  }
  size_t n = std::strlen(folder);
  // A 511-byte folder stays without its slash, having no room for it; an empty one becomes "/".
  if ((n == 0 || folder[n - 1] != '/') && n < kPathBytes - 1) {
    folder[n] = '/';
    folder[n + 1] = '\0';
  }
}

void Load_ProgressHook(int32_t, int32_t, int32_t) {}

void* UserConfig_Load(const char*, int32_t, int32_t, int32_t) { return nullptr; }
void UserConfig_Unload(void*) {}
