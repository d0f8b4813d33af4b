// French text through the exported calls on the French fixture voice: the
// French front end, the French sentence stages and unit selection give
// speech whose length follows the text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace {

class FrenchSpeech : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("kx_french_speech_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "cfr", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    std::filesystem::remove_all(*folder_);
    delete folder_;
    folder_ = nullptr;
  }
  // 16-bit samples of one synthesis.
  static size_t Samples(const char* text) {
    size_t bytes = 0;
    std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
    for (int32_t flag = KX_FLAG_START;; flag = KX_FLAG_NEXT) {
      int32_t n = 0;
      const int32_t r = KX_FN(KX_TextToBufferExt)(KX_BUFFER_PCM16, text, buffer.data(), &n, flag, 0, 0, -1, -1, -1,
                                                  -1, -1, 0, 0);
      EXPECT_TRUE(r == KX_BUFFER_MORE || r == KX_BUFFER_DONE) << r;
      bytes += static_cast<size_t>(n);
      if (r != KX_BUFFER_MORE) break;
    }
    return bytes / 2;
  }
  static inline std::filesystem::path* folder_ = nullptr;
};

TEST_F(FrenchSpeech, LongerTextGivesLongerSpeech) {
  const size_t one = Samples("Les amis sont arriv\xe9s.");
  // About the sentence's length at 22050 Hz: more than a third of a second,
  // less than five seconds.
  EXPECT_GT(one, 22050u / 3);
  EXPECT_LT(one, 5u * 22050u);
  const size_t two = Samples("Les amis sont arriv\xe9s. Le petit chat dort, et le chien mange?");
  EXPECT_GT(two, one + 22050u / 3);
}

}  // namespace
