// Voice table, speaker folders, and the data of the common and speaker
// blocks.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backend/decision_tree.h"
#include "engine/kx_engine.h"
#include "core/kx_mem.h"
#include "core/kx_regex.h"
#include "markup/tag_patterns.h"
#include "normalise/user_dict.h"
#include "normalise/norm_userdict.h"

const SpeakerTableRow& SpeakerTable_Find(int32_t slot) {
  // Rows after the build's own voices are zero and never found first.
  for (const SpeakerTableRow& row : SpeakerTableRows) {
    if (static_cast<int8_t>(row.identifier & 0xFF) == slot) return row;
  }
  return kSpeakerDefaultRow;
}

bool DbPaths_Build(TIB_fixed* block, int32_t slot) {
  const SpeakerTableRow& row = SpeakerTable_Find(slot);
  block->speakerId = slot;
  char root[kPathBytes];
  int n = std::snprintf(root, sizeof root, "%sdata-%s/P22/", DbBaseDir, row.speakerFolder);
  if (n < 0 || n >= static_cast<int>(sizeof root)) return false;
  std::memcpy(block->baseDir, DbBaseDir, sizeof block->baseDir);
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
  DbBuildDate[got > 0 ? got : 0] = '\0';
  DbFile_Close(f);
  return true;
}

void Folder_Normalise(char (&folder)[kPathBytes]) {
  for (char* p = folder; *p != '\0'; ++p) {
    if (*p == '\\') *p = '/';
  }
  size_t n = std::strlen(folder);
  if ((n == 0 || folder[n - 1] != '/') && n < kPathBytes - 1) {
    folder[n] = '/';
    folder[n + 1] = '\0';
  }
}

void Load_ProgressHook(int32_t, int32_t, int32_t) {}

void* UserConfig_Load(const char*, int32_t, int32_t, int32_t) { return nullptr; }
void UserConfig_Unload(void*) {}

int32_t load_CommonDB(TIB_Mcommon* block, int16_t* error, int32_t progress) {
  auto fail = [&](int16_t code) {
    if (error != nullptr) *error = code;
    return -1;
  };
  std::memset(&DbSizeTally, 0, sizeof DbSizeTally);
  block->dataSize = 0;
  Load_ProgressHook(1, progress, 0);
  Trace_TestOn("load_CommonDB[ load_tagger ]");
  char folder[kPathBytes];
  if (!TaggerFolder_Build(folder, block->dataPath) || Language_Tagger_Init(&block->tagger, folder) < 0) {
    return fail(KX_LOAD_TAGGER);
  }
  Trace_TestOn("load_CommonDB[ Break ]");
  char breakTree[kPathBytes];
  int n = std::snprintf(breakTree, sizeof breakTree, kBreakTreeFormat, block->dataPath);
  if (n < 0 || n >= static_cast<int>(sizeof breakTree) || BreakTree_Load(&block->breakTree, breakTree) < 0) {
    return fail(KX_LOAD_BREAK_TREE);
  }
  Load_ProgressHook(1, progress, 10);
  Load_ProgressHook(1, progress, 20);
  Trace_TestOn("load_CommonDB[ Userdict ]");
  if (InstanceTable[kUserDictSlotFirst] == nullptr) {
    char name[kPathBytes];
    char relative[kPathBytes];
    if (Path_Join(relative, block->dataPath, kUserDictRelativeName) &&
        Path_Join(name, UserDataDir, Path_BaseName(relative))) {
      InstanceTable[kUserDictSlotFirst] = UserDict_Load(name, nullptr, -1, 0, &TextNormaliser_UserDictReader);
    }
  }
  Load_ProgressHook(1, progress, 30);
  if (InstanceTable[kUserConfigSlotFirst] == nullptr) {
    char name[kPathBytes];
    if (Path_Join(name, UserDataDir, "uservoice.cfg")) {
      InstanceTable[kUserConfigSlotFirst] = UserConfig_Load(name, 0, -1, 0);
    }
  }
  Load_ProgressHook(1, progress, 33);
  Load_ProgressHook(1, progress, 35);
  Trace_TestOn("load_CommonDB[ Regex ]");
  block->tagPatterns = Regex_CompileList(MarkupTagPatterns);
  Trace_TestOn("test on[After Regex]");
  Load_ProgressHook(1, progress, 40);
  block->dataSize = DbSizeTally.total;
  return 1;
}

void CommonDB_Unload(TIB_Mcommon* block) {
  if (block == nullptr) return;
  Language_Tagger_Done(&block->tagger);
  BreakTree_Free(&block->breakTree);
  if (auto* dict = Slot_Get<UserDict>(InstanceTable[kUserDictSlotFirst])) {
    UserDict_Free(dict);
    InstanceTable[kUserDictSlotFirst] = nullptr;
  }
  if (InstanceTable[kUserConfigSlotFirst] != nullptr) {
    UserConfig_Unload(InstanceTable[kUserConfigSlotFirst]);
    InstanceTable[kUserConfigSlotFirst] = nullptr;
  }
  Regex_FreeList(block->tagPatterns);
  block->tagPatterns = nullptr;
}

namespace {

// The decoded-unit cache budget a load starts with: KX_UNIT_CACHE_BYTES when
// it is a whole number (negative: the whole voice), else the default.
int64_t UnitCacheBytes_FromEnvironment() {
  const char* text = std::getenv("KX_UNIT_CACHE_BYTES");
  if (text == nullptr || text[0] == '\0') return kUnitCacheDefaultBytes;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0') return kUnitCacheDefaultBytes;
  return value < 0 ? kUnitCacheWholeVoice : static_cast<int64_t>(value);
}

int32_t FixedDB_LoadSteps(TIB_fixed* block, int16_t* error, int32_t progress) {
  block->dataSize = 0;
  std::memset(&DbSizeTally, 0, sizeof DbSizeTally);
  Load_ProgressHook(1, progress, 50);
  Trace_TestOn("load_FixedDB[ load_pitch_duration_trees ]");
  if (load_pitch_duration_trees(block->paths[kPathTree3], &block->prosodyTrees) < 0) {
    if (error != nullptr) *error = KX_LOAD_PROSODY_TREES;
    return -1;
  }
  Load_ProgressHook(1, progress, 60);
  Trace_TestOn("load_FixedDB[ load_dist_table ]");
  if (load_dist_table(&block->unitDb, block->paths[kPathTtsData], error) < 0) return -1;
  Trace_TestOn("test on[After Read_Dist_Table]");
  Load_ProgressHook(1, progress, 70);
  Trace_TestOn("load_FixedDB[ load_phone_idx ]");
  // The unit lists allocate the usage counters only when the database itself
  // is in history mode; the history step below needs them.
  block->unitDb.historyMode = HistoryMode == 1 ? 1 : 0;
  if (load_phone_idx(&block->unitDb, block->paths[kPathSpeakerRoot], error) < 0) return -1;
  if (block->unitDb.historyMode == 1 && UnitHistory_Load(&block->unitDb, block->paths[kPathIndex]) < 0) {
    // History files that cannot be read fail the load with a code of its own.
    if (error != nullptr) *error = KX_LOAD_HISTORY;
    return -1;
  }
  Load_ProgressHook(1, progress, 80);
  Trace_TestOn("load_FixedDB[ load_main_db ]");
  if (load_main_db(&block->unitDb, block->paths[kPathAudio], block->paths[kPathPitchMarks], error) < 0) return -1;
  // Derived once per speaker: the classes' context keys and the longest unit.
  UnitSelect_PrepareSpeaker(&block->select, &block->unitDb);
  if (Wave_MeasureUnits(block->unitDb, &block->waveLimits) != 1) {
    if (error != nullptr) *error = KX_LOAD_UNIT_DATA;
    return -1;
  }
  block->unitCacheBytes = UnitCacheBytes_FromEnvironment();
  // Without its buckets the speaker only decodes every unit each time.
  UnitCache_Init(&block->unitCache, block->unitDb.unitTotal, block->unitCacheBytes);
  Load_ProgressHook(1, progress, 100);
  Trace_TestOn("test on[fixed last]");
  block->dataSize = DbSizeTally.total;
  return 1;
}

}  // namespace

int32_t load_FixedDB(TIB_fixed* block, int16_t* error, int32_t, int32_t progress) {
  const int32_t result = FixedDB_LoadSteps(block, error, progress);
  // A speaker that failed to load writes no history at its release: it would
  // overwrite the files with counters it never read.
  if (result < 0) block->unitDb.historyMode = 0;
  return result;
}

void FixedDB_Release(TIB_fixed* block) {
  if (block == nullptr) return;
  ProsodyTreeSet_Free(&block->prosodyTrees);
  UnitSelect_FreeSpeaker(&block->select);
  UnitCache_Release(&block->unitCache);
  // The database's own flag decides whether its history is written. Files
  // are written only inside the database folder, and a later load of another
  // slot may have moved that away from this speaker's: write under its own.
  const bool history = block->unitDb.historyMode == 1;
  char current[kPathBytes];
  std::memcpy(current, DbBaseDir, sizeof current);
  if (history) DbFile_SetBaseDir(block->baseDir);
  UnitDatabase_Unload(&block->unitDb, block->paths[kPathIndex]);
  if (history) DbFile_SetBaseDir(current);
}

void FixedDB_Unload(int32_t, int32_t slot) { FixedDB_Release(Engine_Speaker(slot)); }
