// A speaker description written by the database tool into a container in
// `folder` (ending in '/') and read back by the engine's unit readers: the
// unit database and the index folder its unload needs. Fatal test failures
// leave *db null.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "backend/unit_db.h"
#include "core/kx_file.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"

// `copies` identical recordings (the synthetic speaker's first one, whose
// phones each occur once), so every class has `copies` tied units.
inline kxdb::SpeakerDescription WrittenSpeaker_Copies(const kxdb::LangProfile& profile, int32_t copies) {
  const kxdb::SpeakerDescription synthetic = kxdb::MakeSyntheticSpeaker(profile, kxdb::SyntheticSpeakerOptions{});
  kxdb::SpeakerDescription speaker;
  kxdb::SpeakerSubDatabase sub{"rep_gen", "GEN", {}, {}};
  for (int32_t i = 0; i < copies; ++i) {
    kxdb::SpeakerRecording rec = synthetic.subDatabases[0].recordings[0];
    rec.label = "copy-" + std::to_string(i);
    rec.nameIndex = i;
    sub.unitTypeNames.push_back("rep_" + std::to_string(i));
    sub.recordings.push_back(std::move(rec));
  }
  speaker.subDatabases.push_back(std::move(sub));
  return speaker;
}

inline void WrittenSpeaker_Load(const kxdb::LangProfile& profile, const kxdb::SpeakerDescription& description,
                                const std::string& folder, UnitDatabase** db, std::string** indexPath) {
  *db = nullptr;
  kxdb::SpeakerWriteResult result;
  std::string error;
  ASSERT_TRUE(kxdb::WriteSpeakerDatabase(profile, description, kxdb::SpeakerWriteOptions{}, &result, &error))
      << error;
  ASSERT_TRUE(kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, result.entries, kxdb::kDefaultKey, &error))
      << error;
  DbContainer_Clear();
  DbFile_SetBaseDir(folder.c_str());
  DbContainer_Load(folder.c_str(), "", profile.speakerFolder);
  const std::string root = folder + "data-" + profile.speakerFolder + "/P22/";
  *indexPath = new std::string(root + "mc_idx_tbl/");
  auto* loaded = new UnitDatabase{};
  *db = loaded;
  int16_t code = 0;
  ASSERT_EQ(load_dist_table(loaded, (root + "ttsdata/").c_str(), &code), 1) << code;
  ASSERT_EQ(load_phone_idx(loaded, root.c_str(), &code), 1) << code;
  ASSERT_EQ(load_main_db(loaded, (root + "dat/").c_str(), (root + "dat/").c_str(), &code), 1) << code;
}
