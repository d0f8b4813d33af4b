// Base of the test suites that speak through the exported calls: the fixture
// database, with a user dictionary that gives "hello" and "world" their
// phones, written into a temporary folder and loaded into slot 0 once per
// suite; unloaded and removed after it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kx_tts.h"
#include "kxdb/fixture_db.h"

class SpeakerSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("kx_" + suite + "_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    std::ofstream(*folder_ / "userdict_ire.csv") << "hello,HH AX0 L OW1,P\nworld,W ER1 L D,P\n";
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    std::filesystem::remove_all(*folder_);
    delete folder_;
    folder_ = nullptr;
  }

  // Every buffer of one synthesis of the coding with the speaker's settings,
  // concatenated.
  static std::vector<uint8_t> Buffers(int32_t type, const char* text) {
    std::vector<uint8_t> all;
    std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
    for (int32_t flag = KX_FLAG_START;; flag = KX_FLAG_NEXT) {
      int32_t bytes = 0;
      const int32_t r = KX_FN(KX_TextToBufferExt)(type, text, buffer.data(), &bytes, flag, 0, 0, -1, -1, -1, -1,
                                                  -1, 0, 0);
      EXPECT_TRUE(r == KX_BUFFER_MORE || r == KX_BUFFER_DONE) << r;
      all.insert(all.end(), buffer.begin(), buffer.begin() + bytes);
      if (r != KX_BUFFER_MORE) break;
    }
    return all;
  }

  static inline std::filesystem::path* folder_ = nullptr;
};
