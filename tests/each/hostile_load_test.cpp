// Damaged databases through the exported load: every file the fixture
// writes cut to half its size, emptied, or filled with 0xFF at its own size,
// the container itself damaged the same ways, the default user dictionary
// damaged, and folders that are not folders. A damaged file gives the load
// code of its step and leaves the slot empty; a load that succeeds speaks.
#include <gtest/gtest.h>
#include <unistd.h>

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

const std::vector<kxdb::ContainerEntry>& FixtureEntries() {
  static const std::vector<kxdb::ContainerEntry> entries = [] {
    std::vector<kxdb::ContainerEntry> e;
    std::string error;
    if (!kxdb::FixtureDatabaseEntries(kLangCode, &e, &error)) ADD_FAILURE() << error;
    return e;
  }();
  return entries;
}

enum class Damage { kHalf, kEmpty, kFilled };
const char* const kDamageNames[] = {"cut to half", "emptied", "filled with 0xFF"};

std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, Damage d) {
  switch (d) {
    case Damage::kHalf: bytes.resize(bytes.size() / 2); break;
    case Damage::kEmpty: bytes.clear(); break;
    case Damage::kFilled: bytes.assign(bytes.size(), 0xFF); break;
  }
  return bytes;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The load code of a fixture file damaged so.
int32_t ExpectedCode(const std::string& name, Damage d) {
  const std::string base = fs::path(name).filename().string();
  const bool filled = d == Damage::kFilled;
  // Read for the information call only.
  if (base == "db_build.date") return KX_LOAD_OK;
  if (name.rfind("data-common/", 0) == 0) {
    if (EndsWith(base, "bi.tree3")) return KX_LOAD_BREAK_TREE;
    // A cut word list is a shorter list, and 0xFF bytes one odd entry; the
    // French tagger reads no word list.
    if (base == "wab.txt2") {
      return d == Damage::kEmpty && std::string(kLangCode) != "cfr" ? KX_LOAD_TAGGER : KX_LOAD_OK;
    }
    // Records of 0xFF hold no key: every look-up misses and words are read
    // by their letters.
    if (base.find("ttsdict") != std::string::npos && filled) return KX_LOAD_OK;
    return KX_LOAD_TAGGER;
  }
  // Coded audio and pitch marks carry no checks of their own: 0xFF bytes at
  // the right extent are noise and the longest periods.
  if (EndsWith(base, ".dat")) return filled ? KX_LOAD_OK : KX_LOAD_UNIT_DATA;
  if (EndsWith(base, ".upm")) return filled ? KX_LOAD_OK : KX_LOAD_PITCH_MARKS;
  if (EndsWith(base, ".tree3")) return KX_LOAD_PROSODY_TREES;
  if (base == "cepdist.tbl") return KX_LOAD_DIST_TABLE;
  if (EndsWith(base, ".idx")) return KX_LOAD_PHONE_INDEX;
  ADD_FAILURE() << "no rule for " << name;
  return -100;
}

class HostileLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kx_hostile_" + std::string(kLangCode) + "_" + std::to_string(::getpid()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    folder_ = dir_.string() + "/";
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_, kLangCode, &error, &FixtureEntries())) << error;
  }
  void TearDown() override {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(dir_);
  }
  int32_t Load(const std::string& folder) {
    return KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1);
  }
  void WriteEntries(const std::vector<kxdb::ContainerEntry>& entries) {
    std::string error;
    ASSERT_TRUE(kxdb::WriteContainer(folder_ + kxdb::kDefaultContainerName, entries, kxdb::kDefaultKey, &error))
        << error;
  }
  static void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The result of a load: a failed one left the slot empty (and no common
  // data when the common step failed); a loaded speaker speaks to the end.
  void ExpectLoadResult(int32_t result, int32_t expected) {
    ASSERT_EQ(result, expected);
    if (result != KX_LOAD_OK) {
      EXPECT_EQ(FixedLoaded[0], 0);
      EXPECT_EQ(InstanceTable[0], nullptr);
      if (result == KX_LOAD_TAGGER || result == KX_LOAD_BREAK_TREE) {
        EXPECT_EQ(CommonLoaded, 0);
      }
      return;
    }
    EXPECT_EQ(FixedLoaded[0], 1);
    std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
    int32_t r = KX_BUFFER_MORE;
    for (int32_t flag = KX_FLAG_START, calls = 0; r == KX_BUFFER_MORE && calls < 200; flag = KX_FLAG_NEXT, ++calls) {
      int32_t bytes = 0;
      r = KX_FN(KX_TextToBuffer)(KX_BUFFER_PCM16, "hello world. the cat sat on the mat.", buffer.data(), &bytes,
                                 flag, 0, 0, -1, -1, -1, -1, 0, 0);
    }
    EXPECT_EQ(r, KX_BUFFER_DONE);
  }

  fs::path dir_;
  std::string folder_;
};

TEST_F(HostileLoad, EveryFileDamagedGivesTheCodeOfItsStep) {
  const std::vector<kxdb::ContainerEntry>& fixture = FixtureEntries();
  for (size_t k = 0; k < fixture.size(); ++k) {
    for (Damage d : {Damage::kHalf, Damage::kEmpty, Damage::kFilled}) {
      SCOPED_TRACE(fixture[k].name + " " + kDamageNames[static_cast<int>(d)]);
      std::vector<kxdb::ContainerEntry> entries = fixture;
      entries[k].data = Damaged(entries[k].data, d);
      WriteEntries(entries);
      ExpectLoadResult(Load(folder_), ExpectedCode(fixture[k].name, d));
      KX_FN(KX_UNLOADTTS)(0);
    }
  }
  WriteEntries(fixture);
  EXPECT_EQ(Load(folder_), KX_LOAD_OK);
}

TEST_F(HostileLoad, ADamagedContainerGivesTheCodeOfTheFirstFileItLacks) {
  const fs::path container = dir_ / kxdb::kDefaultContainerName;
  const std::vector<uint8_t> whole = ReadBytes(container);
  const size_t table = size_t{kxdb::kHeaderBytes} + kxdb::kEntryBytes * FixtureEntries().size();
  ASSERT_GT(whole.size() / 2, table);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t code;
  };
  const std::vector<Case> cases = {
      // The table is whole; entries whose bytes lie past the end are dropped.
      // The common files come first, so the speaker's first step lacks its
      // files.
      {"cut to half", Damaged(whole, Damage::kHalf), KX_LOAD_PROSODY_TREES},
      {"emptied", Damaged(whole, Damage::kEmpty), KX_LOAD_TAGGER},
      {"filled with 0xFF", Damaged(whole, Damage::kFilled), KX_LOAD_TAGGER},
      {"cut inside the first entry of the table",
       {whole.begin(), whole.begin() + kxdb::kHeaderBytes + kxdb::kEntryBytes / 2}, KX_LOAD_TAGGER},
      {"the table without the files", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(table)},
       KX_LOAD_TAGGER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(container, c.bytes);
    ExpectLoadResult(Load(folder_), c.code);
    KX_FN(KX_UNLOADTTS)(0);
    EXPECT_EQ(CommonLoaded, 0);
  }
}

TEST_F(HostileLoad, ADamagedDefaultUserDictionaryIsSkippedAndTheLoadSucceeds) {
  const fs::path dict = dir_ / (std::string("userdict_") + kLangCode + ".csv");
  // Substitutions, which every build loads; the first line is the shorter.
  const std::string text = "\"kx\",\"kay ex\",\"T\"\n\"TTS\",\"text to speech\",\"T\"\n";
  const std::vector<uint8_t> whole(text.begin(), text.end());
  struct Case {
    Damage damage;
    bool loaded;  // the half keeps its first line whole
  };
  for (const Case& c : {Case{Damage::kHalf, true}, Case{Damage::kEmpty, false}, Case{Damage::kFilled, false}}) {
    SCOPED_TRACE(kDamageNames[static_cast<int>(c.damage)]);
    WriteBytes(dict, Damaged(whole, c.damage));
    ExpectLoadResult(Load(folder_), KX_LOAD_OK);
    EXPECT_EQ(InstanceTable[kUserDictSlotFirst] != nullptr, c.loaded);
    KX_FN(KX_UNLOADTTS)(0);
  }
}

TEST_F(HostileLoad, FoldersThatAreFilesLoadNothing) {
  const std::string container = folder_ + kxdb::kDefaultContainerName;
  // The container file given as the folder, with and without a final '/'.
  EXPECT_EQ(Load(container), KX_LOAD_TAGGER);
  EXPECT_EQ(Load(container + "/"), KX_LOAD_TAGGER);
  EXPECT_EQ(CommonLoaded, 0);
  // A folder given as the container file.
  fs::create_directories(dir_ / "sub");
  EXPECT_EQ(KX_LOADTTS_COMMON(0, 0, folder_.c_str(), "sub", 0, -1, nullptr, nullptr, -1), KX_LOAD_TAGGER);
  const std::string emb = folder_ + "sub/";
  EXPECT_EQ(KX_FN(KX_LOADTTS_EMB)(0, 0, emb.c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_TAGGER);
  EXPECT_EQ(CommonLoaded, 0);
  EXPECT_EQ(FixedLoaded[0], 0);
  // The real folder still loads.
  EXPECT_EQ(Load(folder_), KX_LOAD_OK);
}

}  // namespace
