// libFuzzer entry for the speaker's unit database readers and its unit
// records. Input: one byte choosing the file of the fixture speaker that the
// rest of the input replaces (kxdb/fuzz_seeds.h kFuzzUnitDbFiles: distance
// table, unit list, class files, sub-database indexes, usage history; the
// low six bits modulo the list's length), with bit 6 for a speaker whose
// sub-database indexes are in the old form and bit 7 for history mode; then
// that file. The
// speaker is loaded as the loader loads it (load_FixedDB, through the
// container) and released again. A load succeeds or fails with a speaker
// load code; after a success every unit's audio record reads back and
// names an open unit file, and records outside the database are refused.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backend/unit_db.h"
#include "engine/kx_engine.h"
#include "fuzz_support.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "kxdb/fuzz_seeds.h"

namespace {

constexpr size_t kFileCount = std::size(kxdb::kFuzzUnitDbFiles);

// The fixture's sub-database indexes in the old form, by name.
std::vector<kxdb::ContainerEntry> g_oldForm;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsSpeakerCode(int16_t code) {
  switch (code) {
    case KX_LOAD_DIST_TABLE:
    case KX_LOAD_PHONE_INDEX:
    case KX_LOAD_PROSODY_TREES:
    case KX_LOAD_UNIT_DATA:
    case KX_LOAD_PITCH_MARKS:
    case KX_LOAD_HISTORY:
      return true;
    default:
      return false;
  }
}

void CheckLoaded(const UnitDatabase& db) {
  Check(db.unitTotal >= 1 && db.nameCount >= 1);
  UnitRecordBuffer buffer{};
  for (int32_t u = 0; u < db.unitTotal; ++u) {
    UnitAudioRecord audio{};
    Check(UnitRecord_Load(&audio, u, &buffer, db) == 1);
    Check(audio.nameIndex < db.nameCount);
    Check(db.audioFiles[audio.nameIndex] != nullptr && db.pitchMarkFiles[audio.nameIndex] != nullptr);
  }
  UnitAudioRecord audio{};
  Check(UnitRecord_Load(&audio, -1, &buffer, db) == 0);
  Check(UnitRecord_Load(&audio, db.unitTotal, &buffer, db) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  std::vector<kxdb::ContainerEntry> entries;
  std::string error;
  if (!kxdb::FixtureDatabaseEntries("ire", &entries, &error)) fuzz::Fatal(error);
  fuzz::LoadContainer(entries);
  for (const char* name : kxdb::kFuzzUnitDbFiles) {
    const std::string n = name;
    if (n.find("/mc_idx_tbl/") == std::string::npos || n.compare(n.size() - 4, 4, ".idx") != 0) continue;
    kxdb::ContainerEntry old{n, {}};
    if (!kxdb::OldFormIndex(fuzz::EntryNamed(entries, n).data, &old.data, &error)) fuzz::Fatal(error);
    g_oldForm.push_back(old);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string name = kxdb::kFuzzUnitDbFiles[(data[0] & kxdb::kFuzzUnitDbFileMask) % kFileCount];
  HistoryMode = (data[0] & kxdb::kFuzzHistoryBit) != 0 ? 1 : 0;
  std::vector<std::unique_ptr<fuzz::EntryOverride>> oldForm;
  if ((data[0] & kxdb::kFuzzOldFormBit) != 0) {
    for (const kxdb::ContainerEntry& e : g_oldForm) {
      if (e.name != name) oldForm.push_back(std::make_unique<fuzz::EntryOverride>(e.name, e.data.data(), e.data.size()));
    }
  }
  fuzz::EntryOverride entry(name, data + 1, size - 1);

  auto* speaker = static_cast<TIB_fixed*>(Mem_AllocZero(1, sizeof(TIB_fixed)));
  SpeakerBlock_SetDefaults(speaker);
  Check(DbPaths_Build(speaker, 0));
  int16_t error = 0;
  const int32_t loaded = load_FixedDB(speaker, &error, 0, 0);
  if (loaded == 1) {
    Check(error == 0);
    CheckLoaded(speaker->unitDb);
  } else {
    Check(loaded == -1 && IsSpeakerCode(error));
  }
  // History counters are written only into folders that exist; the speaker
  // folders live in the container, so nothing is left for the next input.
  FixedDB_Release(speaker);
  Mem_Free(speaker);
  HistoryMode = 0;
  return 0;
}
