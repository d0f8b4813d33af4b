// Loading and unloading a database the project's tool writes, through the
// exported calls of this build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"

namespace fs = std::filesystem;

namespace {

// Building the speaker encodes its audio: done once for all tests.
const std::vector<kxdb::ContainerEntry>& FixtureEntries() {
  static const std::vector<kxdb::ContainerEntry> entries = [] {
    std::vector<kxdb::ContainerEntry> e;
    std::string error;
    if (!kxdb::FixtureDatabaseEntries(kLangCode, &e, &error)) ADD_FAILURE() << error;
    return e;
  }();
  return entries;
}

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kx_load_" + std::string(kLangCode) + "_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    folder_ = dir_.string() + "/";
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_, kLangCode, &error, &FixtureEntries())) << error;
  }
  void TearDown() override {
    for (int32_t slot = 0; slot < kSpeakerSlots; ++slot) KX_FN(KX_UNLOADTTS)(slot);
    KX_FN(KX_SetUnitSelectHistoryMode)(0);  // it lasts for the process
    fs::remove_all(dir_);
  }
  int32_t Load(int32_t slot, const std::string& folder) {
    return KX_FN(KX_LOADTTS_EXT)(0, slot, folder.c_str(), 0, -1, nullptr, nullptr, -1);
  }
  // Rewrites the container with one entry replaced (or dropped when empty).
  void Replace(const std::string& baseName, const std::vector<uint8_t>& bytes, bool drop = false) {
    std::vector<kxdb::ContainerEntry> entries = FixtureEntries();
    std::string error;
    std::vector<kxdb::ContainerEntry> out;
    bool seen = false;
    for (auto& e : entries) {
      if (fs::path(e.name).filename() == baseName) {
        seen = true;
        if (drop) continue;
        e.data = bytes;
      }
      out.push_back(e);
    }
    ASSERT_TRUE(seen) << baseName;
    ASSERT_TRUE(kxdb::WriteContainer(folder_ + kDefaultContainerName, out, kxdb::kDefaultKey, &error)) << error;
  }

  fs::path dir_;
  std::string folder_;
};

TEST_F(LoadTest, FixtureLoadsThroughEveryLoadCall) {
  ASSERT_EQ(Load(0, folder_), 0);
  EXPECT_EQ(CommonLoaded, 1);
  EXPECT_EQ(FixedLoaded[0], 1);
  EXPECT_STREQ(DbBaseDir, folder_.c_str());
  int32_t size = 0;
  EXPECT_EQ(KX_FN(KX_GetDBSize)(&size, 0), 1);
  EXPECT_GT(size, 0);
  EXPECT_NE(InstanceTable[kUserDictSlotFirst], nullptr);  // the default user dictionary

  // Again from the same folder: 0; from another folder: 1 and nothing changes.
  EXPECT_EQ(Load(0, folder_), 0);
  fs::path other = dir_ / "other";
  EXPECT_EQ(Load(0, other.string()), 1);
  EXPECT_STREQ(DbBaseDir, folder_.c_str());
  // A folder that differs only in case is another folder.
  std::string upper = folder_;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Load(0, upper), 1);

  // Slots of 100 or more are slot 0; a folder without its trailing slash and
  // with backslashes is the same folder.
  std::string backslashed = dir_.string();
  for (char& c : backslashed) c = c == '/' ? '\\' : c;
  EXPECT_EQ(Load(250, backslashed), 0);

  KX_FN(KX_UNLOADTTS)(0);
  EXPECT_EQ(CommonLoaded, 0);
  EXPECT_EQ(FixedLoaded[0], 0);
  EXPECT_STREQ(DbBaseDir, "");
  EXPECT_EQ(DbContainer.count, 0);
  EXPECT_EQ(KX_FN(KX_GetDBSize)(&size, 0), -1);

  // The container-path form.
  std::string container = folder_ + kDefaultContainerName;
  ASSERT_EQ(KX_FN(KX_LOADTTS_EMB)(0, 0, container.c_str(), 0, -1, nullptr, nullptr, -1), 0);
  KX_FN(KX_UNLOADTTS_EXT)(0);
  ASSERT_EQ(KX_FN(KX_LOADTTS)(0, 0, folder_.c_str(), nullptr), 0);
}

TEST_F(LoadTest, SettingsAndInformationAnswerFromTheLoadedSpeaker) {
  ASSERT_EQ(Load(0, folder_), 0);
  int32_t pitch = 0, speed = 0, volume = 0, pause = 0;
  ASSERT_EQ(KX_FN(KX_GetPitchSpeedVolumePause)(&pitch, &speed, &volume, &pause, 0), 1);
  EXPECT_EQ(pitch, 100);
  EXPECT_EQ(speed, 100);
  EXPECT_EQ(volume, 100);
  EXPECT_EQ(pause, 687);
  KX_FN(KX_SetPitchSpeedVolumePause)(10, 1000, 700, 100000, 0);
  KX_FN(KX_GetPitchSpeedVolumePause)(&pitch, &speed, &volume, &pause, 0);
  EXPECT_EQ(pitch, 50);
  EXPECT_EQ(speed, 400);
  EXPECT_EQ(volume, 500);
  EXPECT_EQ(pause, 65535);
  KX_FN(KX_SetPitchSpeedVolumePause)(-1, -1, -1, -1, 0);
  KX_FN(KX_GetPitchSpeedVolumePause)(&pitch, &speed, &volume, &pause, 0);
  EXPECT_EQ(pitch, 50);  // negative arguments leave the values
  EXPECT_EQ(Engine_Speaker(0)->intonationRate, 100);

  KX_FN(KX_SetEmphasisFactor)(-200, 0);
  EXPECT_EQ(Engine_Speaker(0)->emphasisFactor, -95);
  KX_FN(KX_SetEmphasisFactor)(96, 0);
  EXPECT_EQ(Engine_Speaker(0)->emphasisFactor, 95);
  int32_t ms = 0;
  KX_FN(KX_SetCommaPause)(70000, 0);
  ASSERT_EQ(KX_FN(KX_GetCommaPause)(&ms, 0), 1);
  EXPECT_EQ(ms, 65535);
  EXPECT_EQ(KX_FN(KX_SetShortPause)(-3, 0), 1);
  ASSERT_EQ(KX_FN(KX_GetShortPause)(&ms, 0), 1);
  EXPECT_EQ(ms, 50);
  EXPECT_EQ(KX_FN(KX_GetCommaPause)(&ms, 5), -1);  // no speaker in slot 5

  int32_t first = 1, last = 1;
  KX_FN(KX_SetFirstLastPause)(-5, -5);
  ASSERT_EQ(KX_FN(KX_GetFirstLastPause)(&first, &last), 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 200);

  char text[64];
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(23, nullptr, text, sizeof text), 0);
  EXPECT_STREQ(text, (std::string("kxdb fixture ") + kLangCode + "\n").c_str());
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(23, nullptr, text, 4), 4);
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(0, nullptr, text, 11), 4);
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(0, nullptr, text, 12), 0);
  int32_t number = 0;
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(10, nullptr, &number, 4), 0);
  EXPECT_EQ(number, 22050);
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(10, nullptr, &number, 3), 4);  // too small for a number
  EXPECT_EQ(KX_FN(KX_GetTTSInfo)(999, nullptr, &number, 4), 2);

  // History mode can be changed only before the common data is loaded.
  KX_FN(KX_SetUnitSelectHistoryMode)(1);
  EXPECT_EQ(HistoryMode, 0);
}

TEST_F(LoadTest, BrokenStepsGiveTheirCodes) {
  struct Case {
    const char* file;
    bool drop;
    std::vector<uint8_t> bytes;
    int32_t code;
  };
  const std::string breakTree = std::string(kLangCode) + "bi.tree3";
  const std::string textAnal = std::string(kLangCode) + "ttsdict.rs";
  const std::vector<Case> cases = {
      {textAnal.c_str(), true, {}, KX_LOAD_TAGGER},
      {"hashparams_tpp", false, {1, 2, 3}, KX_LOAD_TAGGER},
      {breakTree.c_str(), true, {}, KX_LOAD_BREAK_TREE},
      {breakTree.c_str(), false, {0xFF, 0xFF, 0xFF, 0x7F}, KX_LOAD_BREAK_TREE},
      {"nbf.tree3", true, {}, KX_LOAD_PROSODY_TREES},
      {"capp.tree3", false, {9}, KX_LOAD_PROSODY_TREES},
      {"cepdist.tbl", true, {}, KX_LOAD_DIST_TABLE},
      {"cepdist.tbl", false, {0, 0}, KX_LOAD_DIST_TABLE},
      {"dblist.idx", true, {}, KX_LOAD_PHONE_INDEX},
      {"class.idx", false, {1, 0, 0, 0}, KX_LOAD_PHONE_INDEX},
      {"classhp.idx", true, {}, KX_LOAD_PHONE_INDEX},
      {"syn_b0.dat", true, {}, KX_LOAD_UNIT_DATA},
      {"syn_c0.upm", true, {}, KX_LOAD_PITCH_MARKS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.drop ? " missing" : " broken"));
    Replace(c.file, c.bytes, c.drop);
    EXPECT_EQ(Load(0, folder_), c.code);
    EXPECT_EQ(FixedLoaded[0], 0);
    EXPECT_EQ(InstanceTable[0], nullptr);
    KX_FN(KX_UNLOADTTS)(0);
  }
  // The whole fixture again: the load works after the failures.
  Replace("db_build.date", {'x', '\n'});
  EXPECT_EQ(Load(0, folder_), 0);
}

TEST_F(LoadTest, UnloadWaitsForRunningChannelsAndUserDictionarySlots) {
  ASSERT_EQ(Load(0, folder_), 0);
  // The default dictionary took slot 102: index 0 is taken, index 1 is free.
  std::string dict = folder_ + "userdict_" + kLangCode + ".csv";
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(0, dict.c_str()), -2);
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(1, dict.c_str()), 1);
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(2, dict.c_str()), -1);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(static_cast<uint32_t>(-1)), -2);
  const char* text = "\"NASA\",\"national aeronautics\",\"T\"\n";
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), 1);
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict_EXT)(1, "", text, static_cast<int32_t>(std::strlen(text))), 1);

  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, 1, 0);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), -3);  // in use
  KX_FN(KX_UNLOADTTS)(0);                       // refused while the channel runs
  EXPECT_EQ(FixedLoaded[0], 1);
  EXPECT_EQ(CommonLoaded, 1);
  FreeVariableTIB(channel);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), 1);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), -1);
  KX_FN(KX_UNLOADTTS)(0);
  EXPECT_EQ(CommonLoaded, 0);
  EXPECT_EQ(InstanceTable[kUserDictSlotFirst], nullptr);
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(1, dict.c_str()), -3);  // no common data
}

// Each history file of a loaded speaker: path and the units it counts.
struct HistoryFile {
  std::string path;
  int32_t units;
};
std::vector<HistoryFile> HistoryFiles(const TIB_fixed& speaker) {
  std::vector<HistoryFile> files;
  const UnitDatabase& db = speaker.unitDb;
  for (int32_t s = 0; s < db.subDbCount; ++s) {
    files.push_back({std::string(speaker.paths[kPathIndex]) + db.subDbNames[s] + ".his", db.subDbs[s].unitCount});
  }
  return files;
}

TEST_F(LoadTest, HistoryModeKeepsTheUsageCountersFromUnloadToReload) {
  KX_FN(KX_SetUnitSelectHistoryMode)(1);
  ASSERT_EQ(HistoryMode, 1);
  ASSERT_EQ(Load(0, folder_), 0);
  TIB_fixed* speaker = Engine_Speaker(0);
  ASSERT_NE(speaker, nullptr);
  UnitDatabase* db = &speaker->unitDb;
  ASSERT_EQ(db->historyMode, 1);
  ASSERT_NE(db->candidateCounts, nullptr);
  ASSERT_NE(db->chosenCounts, nullptr);
  const int32_t units = db->unitTotal;
  ASSERT_GT(units, 0);
  for (int32_t i = 0; i < units; ++i) {
    ASSERT_EQ(db->candidateCounts[i], 0);  // no history files yet
    ASSERT_EQ(db->chosenCounts[i], 0);
    db->candidateCounts[i] = 3 * i + 1;
    db->chosenCounts[i] = i;
  }
  const std::vector<HistoryFile> files = HistoryFiles(*speaker);
  ASSERT_FALSE(files.empty());
  fs::create_directories(speaker->paths[kPathIndex]);
  KX_FN(KX_UNLOADTTS)(0);
  for (const HistoryFile& f : files) {
    ASSERT_TRUE(fs::exists(f.path)) << f.path;
    EXPECT_EQ(fs::file_size(f.path), 4u + 8u * static_cast<uint32_t>(f.units)) << f.path;
  }

  // History mode lasts for the process: the reload reads the counters back.
  ASSERT_EQ(Load(0, folder_), 0);
  db = &Engine_Speaker(0)->unitDb;
  ASSERT_EQ(db->unitTotal, units);
  for (int32_t i = 0; i < units; ++i) {
    ASSERT_EQ(db->candidateCounts[i], 3 * i + 1) << i;
    ASSERT_EQ(db->chosenCounts[i], i) << i;
  }
  KX_FN(KX_UNLOADTTS)(0);

  // A history file that is there but short fails the load with its own code,
  // and the failed load leaves every file as it was.
  std::vector<uintmax_t> sizes;
  for (const HistoryFile& f : files) sizes.push_back(fs::file_size(f.path));
  fs::resize_file(files[0].path, 3);
  sizes[0] = 3;
  EXPECT_EQ(Load(0, folder_), KX_LOAD_HISTORY);
  EXPECT_EQ(FixedLoaded[0], 0);
  EXPECT_EQ(InstanceTable[0], nullptr);
  KX_FN(KX_UNLOADTTS)(0);
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(fs::file_size(files[i].path), sizes[i]) << files[i].path;

  // History mode off: no counters and no history read.
  KX_FN(KX_SetUnitSelectHistoryMode)(0);
  ASSERT_EQ(Load(0, folder_), 0);
  EXPECT_EQ(Engine_Speaker(0)->unitDb.historyMode, 0);
  EXPECT_EQ(Engine_Speaker(0)->unitDb.candidateCounts, nullptr);
}

TEST_F(LoadTest, SlotsFromTwoFoldersKeepTheirOwnHistory) {
  const std::string second = (dir_ / "second").string() + "/";
  std::string error;
  ASSERT_TRUE(kxdb::WriteFixtureDatabase(second, kLangCode, &error, &FixtureEntries())) << error;
  KX_FN(KX_SetUnitSelectHistoryMode)(1);
  ASSERT_EQ(Load(0, folder_), 0);
  ASSERT_EQ(Load(1, second), 0);
  EXPECT_STREQ(DbBaseDir, second.c_str());
  EXPECT_EQ(Load(0, folder_), KX_LOAD_OTHER_FOLDER);  // the folder has moved on; slot 0 stays
  std::vector<HistoryFile> files;
  for (int32_t slot : {0, 1}) {
    TIB_fixed* speaker = Engine_Speaker(slot);
    ASSERT_NE(speaker, nullptr);
    ASSERT_EQ(speaker->unitDb.historyMode, 1);
    const std::string root = slot == 0 ? folder_ : second;
    EXPECT_EQ(std::string(speaker->paths[kPathIndex]).rfind(root, 0), 0u) << speaker->paths[kPathIndex];
    // Each slot marks its counters with its slot number.
    for (int32_t i = 0; i < speaker->unitDb.unitTotal; ++i) speaker->unitDb.chosenCounts[i] = slot + 1;
    fs::create_directories(speaker->paths[kPathIndex]);
    for (const HistoryFile& f : HistoryFiles(*speaker)) files.push_back(f);
  }
  // Slot 0 goes first, while the folder is the second one's.
  KX_FN(KX_UNLOADTTS)(0);
  EXPECT_STREQ(DbBaseDir, second.c_str());
  KX_FN(KX_UNLOADTTS)(1);
  ASSERT_EQ(CommonLoaded, 0);
  for (size_t k = 0; k < files.size(); ++k) {
    const int32_t slot = files[k].path.rfind(second, 0) == 0 ? 1 : 0;
    std::ifstream in(files[k].path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 4u + 8u * static_cast<uint32_t>(files[k].units)) << files[k].path;
    EXPECT_EQ(bytes[8], static_cast<char>(slot + 1)) << files[k].path;  // unit 0's chosen counter
  }
}

TEST_F(LoadTest, FoldersAtAndPastTheirLimitAndALongBuildDateInHistoryMode) {
  KX_FN(KX_SetUnitSelectHistoryMode)(1);
  // A missing folder: no container, so the first data file is missing.
  EXPECT_EQ(Load(0, (dir_ / "missing").string()), KX_LOAD_TAGGER);
  EXPECT_EQ(CommonLoaded, 0);

  // 511 characters fill the folder buffer: no '/' is added and no path
  // below it fits, so the load fails without writing past the buffer.
  std::string atLimit = folder_;
  while (atLimit.size() < kPathBytes - 1) atLimit += atLimit.size() % 200 == 0 ? '/' : 'f';
  ASSERT_EQ(atLimit.size(), 511u);
  EXPECT_EQ(Load(0, atLimit), KX_LOAD_TAGGER);
  EXPECT_EQ(CommonLoaded, 0);
  EXPECT_EQ(std::string(DbBaseDir), atLimit);
  EXPECT_EQ(Load(0, atLimit + "f"), KX_LOAD_TAGGER);  // one past: refused at once
  EXPECT_EQ(CommonLoaded, 0);
  KX_FN(KX_UNLOADTTS)(0);

  // A build-date file of 5,000 bytes gives its first 1,023.
  std::vector<uint8_t> date(5000);
  for (size_t i = 0; i < date.size(); ++i) date[i] = static_cast<uint8_t>('a' + i % 26);
  Replace("db_build.date", date);
  ASSERT_EQ(Load(0, folder_), 0);
  EXPECT_EQ(Engine_Speaker(0)->unitDb.historyMode, 1);
  EXPECT_EQ(std::strlen(DbBuildDate), 1023u);
  EXPECT_EQ(std::memcmp(DbBuildDate, date.data(), 1023), 0);
}

}  // namespace
