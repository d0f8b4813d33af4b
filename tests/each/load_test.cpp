// Loading and unloading a database the project's tool writes, through the
// exported calls of this build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/kx_engine.h"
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

}  // namespace
