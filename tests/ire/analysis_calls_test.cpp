// The calls that return text instead of speech, through the exports, on the
// fixture database: the phoneme string and the transcription (measured, then
// written into a bounded buffer), the verification call, the default names,
// and what the calls leave of the two synthesis channels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

constexpr char kGuard = 0x5A;
constexpr int32_t kGuardBytes = 16;

// One analysis call with its options fixed: text, buffer, out length, write flag.
using TextCall = int32_t (*)(const char*, char*, int32_t*, int32_t);

int32_t Phoneme(const char* t, char* o, int32_t* n, int32_t w, int32_t stress, int32_t syllable, int32_t alphabet) {
  return KX_FN(KX_TextToPhonemeExt)(t, o, n, w, stress, syllable, 0, 0, 0, 0, 0, alphabet);
}
struct NamedCall {
  const char* name;
  TextCall call;
};
const NamedCall kCalls[] = {
    {"phoneme, alphabet 0", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 0, 0, 0); }},
    {"phoneme, alphabet 1", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 0, 0, 1); }},
    {"phoneme, alphabet 2", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 0, 0, 2); }},
    {"phoneme, alphabet 5", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 0, 0, 5); }},
    {"phoneme, stress marks", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 1, 0, 0); }},
    {"phoneme, syllables", [](const char* t, char* o, int32_t* n, int32_t w) { return Phoneme(t, o, n, w, 1, 1, 1); }},
    {"phoneme without options",
     [](const char* t, char* o, int32_t* n, int32_t w) {
       return KX_FN(KX_TextToPhoneme)(t, o, n, w, 0, 0, 0, 0, 0, 0);
     }},
    {"transcription",
     [](const char* t, char* o, int32_t* n, int32_t w) {
       return KX_FN(KX_TextToTranscription)(t, o, n, w, -1, -1, -1, -1, 0, 0);
     }},
};

const char* const kTexts[] = {
    "Hello world.",
    "Hello world. Good day. Fine.",
    "Is it fine?",
    "Hello world. . Good day.",
};

// The measured length, then the text written into a buffer of exactly that
// size (which the write pass is told).
std::string Transcribe(const char* text) {
  int32_t length = 0;
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  if (length <= 0) return "";
  std::vector<char> out(static_cast<size_t>(length), kGuard);
  EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
  return std::string(out.data(), strnlen(out.data(), out.size()));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(text.substr(at, nl - at));
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

fs::path MakeFixture(const char* tag) {
  const fs::path folder = fs::temp_directory_path() / (std::string("kx_analysis_") + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::string error;
  EXPECT_TRUE(kxdb::WriteFixtureDatabase(folder.string(), "ire", &error)) << error;
  return folder;
}

bool AnySpeakerLoaded() {
  for (int32_t slot = 0; slot < KX_SPEAKER_SLOTS; ++slot) {
    if (FixedLoaded[slot]) return true;
  }
  return false;
}

class AnalysisCalls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(MakeFixture("loaded"));
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }
  static fs::path* folder_;
};
fs::path* AnalysisCalls::folder_ = nullptr;

TEST_F(AnalysisCalls, MeasuredLengthIsExactlyTheBufferAWriteNeeds) {
  for (const NamedCall& c : kCalls) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(std::string(c.name) + " / " + text);
      int32_t length = -1;
      ASSERT_EQ(c.call(text, nullptr, &length, 0), KX_PHONEME_OK);
      ASSERT_GT(length, 1);

      // Exactly the measured size: the text and its NUL, nothing after.
      std::vector<char> buffer(static_cast<size_t>(length + kGuardBytes), kGuard);
      int32_t size = length;
      ASSERT_EQ(c.call(text, buffer.data(), &size, 1), KX_PHONEME_OK);
      EXPECT_EQ(size, length);
      EXPECT_EQ(static_cast<int32_t>(std::strlen(buffer.data())), length - 1);
      const std::string full(buffer.data());
      for (int32_t i = length; i < length + kGuardBytes; ++i) ASSERT_EQ(buffer[i], kGuard) << i;

      // The unchecked form of older hosts writes the same text.
      std::vector<char> unbounded(static_cast<size_t>(length), kGuard);
      int32_t zero = 0;
      ASSERT_EQ(c.call(text, unbounded.data(), &zero, 1), KX_PHONEME_OK);
      EXPECT_EQ(zero, length);
      EXPECT_EQ(std::string(unbounded.data()), full);

      // One byte short: refused with the size needed, the text cut and
      // terminated inside the buffer, the bytes after it untouched.
      std::fill(buffer.begin(), buffer.end(), kGuard);
      size = length - 1;
      ASSERT_EQ(c.call(text, buffer.data(), &size, 1), KX_PHONEME_TOO_SMALL);
      EXPECT_EQ(size, length);
      EXPECT_EQ(std::string(buffer.data()), full.substr(0, static_cast<size_t>(length - 2)));
      for (int32_t i = length - 1; i < length + kGuardBytes; ++i) ASSERT_EQ(buffer[i], kGuard) << i;
    }
  }
}

TEST_F(AnalysisCalls, EverySentenceOfTheTextIsInTheTranscription) {
  // Three lines per sentence; the empty sentence between gives none.
  EXPECT_EQ(Lines(Transcribe(kTexts[1])).size(), 9u);
  EXPECT_EQ(Lines(Transcribe(kTexts[3])).size(), 6u);
  int32_t length = 0;
  ASSERT_EQ(KX_FN(KX_TextToPhoneme)(kTexts[1], nullptr, &length, 0, 0, 0, 0, 0, 0, 0), KX_PHONEME_OK);
  int32_t first = 0;
  ASSERT_EQ(KX_FN(KX_TextToPhoneme)(kTexts[0], nullptr, &first, 0, 0, 0, 0, 0, 0, 0), KX_PHONEME_OK);
  EXPECT_GT(length, first);
}

TEST_F(AnalysisCalls, TranscriptionShowsTheWordsTheirPhonesAndTheirValues) {
  EXPECT_EQ(Transcribe("Hello world."),
            "[2] Hello - world .\n"
            "[2] HH AX0 L OW1 - W ER1 L D .\n"
            "[2] 100/100/100/0/0/4 - 100/100/100/-1/6/10\n");

  const std::vector<std::string> question = Lines(Transcribe("Is it fine?"));
  ASSERT_EQ(question.size(), 3u);
  EXPECT_EQ(question[0].back(), '?');
  EXPECT_EQ(question[1].back(), '?');

  // A word read by letter to sound, and an acronym spelled by letter names.
  EXPECT_EQ(Lines(Transcribe("blick")).at(1), "[1] B L IH1 K K .");
  EXPECT_TRUE(std::regex_search(Lines(Transcribe("BBC")).at(1), std::regex(R"(^\[1\] B II\d \^ B II\d \^ S II\d)")))
      << Transcribe("BBC");

  // The call's own settings show in the word values.
  int32_t length = 0;
  ASSERT_EQ(KX_FN(KX_TextToTranscription)("Hello.", nullptr, &length, 0, 120, 150, 80, -1, 0, 0), KX_PHONEME_OK);
  std::vector<char> out(static_cast<size_t>(length));
  ASSERT_EQ(KX_FN(KX_TextToTranscription)("Hello.", out.data(), &length, 1, 120, 150, 80, -1, 0, 0), KX_PHONEME_OK);
  EXPECT_EQ(Lines(out.data()).at(2).substr(0, 15), "[1] 120/150/80/");
}

TEST_F(AnalysisCalls, BadArgumentsAreRefusedWithTheirCodes) {
  for (const NamedCall& c : kCalls) {
    SCOPED_TRACE(c.name);
    int32_t length = 77;
    EXPECT_EQ(c.call(nullptr, nullptr, &length, 0), KX_PHONEME_BAD_TEXT);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(c.call("", nullptr, &length, 0), KX_PHONEME_EMPTY_TEXT);
    EXPECT_EQ(c.call("Hello.", nullptr, &length, 1), KX_PHONEME_NULL_OUTPUT);
    char buffer[8];
    EXPECT_EQ(c.call("Hello.", buffer, nullptr, 1), KX_PHONEME_NULL_OUTPUT);
    EXPECT_EQ(c.call("Hello.", nullptr, nullptr, 0), KX_PHONEME_NULL_OUTPUT);
  }
}

TEST_F(AnalysisCalls, VerificationTellsWhetherATextCanBeSpoken) {
  struct Case {
    const char* text;
    int32_t slot;
    int32_t expected;
  } const cases[] = {
      {"Hello world.", 0, KX_VERIFY_OK},
      {"Hello world.", 100, KX_VERIFY_OK},  // slot 100 and above read as 0
      {"", 0, KX_VERIFY_EMPTY_TEXT},
      {nullptr, 0, KX_VERIFY_BAD_TEXT},
      {" . ", 0, KX_VERIFY_NO_SENTENCE},
      {"Hello world.", 5, KX_VERIFY_NO_SPEAKER},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KX_FN(KX_VerifyTTS)(c.text, c.slot, 0, 0), c.expected) << (c.text ? c.text : "(null)") << " " << c.slot;
  }
}

TEST_F(AnalysisCalls, BothChannelsTakenRefusesEveryCallAndNoCallKeepsOne) {
  int16_t status = 0;
  TIB_variable* first = CreateVariableTIB(&status, 0, 0);
  TIB_variable* second = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  char buffer[64];
  for (const NamedCall& c : kCalls) {
    int32_t length = 0;
    EXPECT_EQ(c.call("Hello.", nullptr, &length, 0), KX_PHONEME_NO_CHANNEL) << c.name;
    length = sizeof buffer;
    EXPECT_EQ(c.call("Hello.", buffer, &length, 1), KX_PHONEME_NO_CHANNEL) << c.name;
  }
  EXPECT_EQ(KX_FN(KX_VerifyTTS)("Hello.", 0, 0, 0), KX_VERIFY_NO_CHANNEL);
  FreeVariableTIB(first);
  FreeVariableTIB(second);

  // Every outcome frees its channel: successes, refusals and a cut write.
  for (int32_t i = 0; i < 100; ++i) {
    const NamedCall& c = kCalls[i % std::size(kCalls)];
    int32_t length = i % 3 == 0 ? 4 : static_cast<int32_t>(sizeof buffer);
    c.call(i % 5 == 0 ? " . " : "Hello world.", buffer, &length, i % 2);
    KX_FN(KX_VerifyTTS)(i % 4 == 0 ? " . " : "Hi.", 0, 0, 0);
  }
  EXPECT_FALSE(Engine_AnyChannelTaken());
  int32_t length = 0;
  EXPECT_EQ(KX_FN(KX_TextToPhoneme)("Hello.", nullptr, &length, 0, 0, 0, 0, 0, 0, 0), KX_PHONEME_OK);
}

TEST_F(AnalysisCalls, AbsoluteDefaultNamesLieBelowTheLoadedCommonData) {
  const std::string common = folder_->string() + "/data-common/";
  const char* dict = KX_FN(KX_GetDefUserDictAbsoluteName)();
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(std::string(dict), common + "userdict/userdict_ire.csv");
  const char* config = KX_FN(KX_GetDefUserConfigAbsoluteName)();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(std::string(config), common + "uservoice.cfg");
  // Each pair shares one buffer.
  EXPECT_EQ(KX_FN(KX_GetDefUserDictRelativeName)(), dict);
  EXPECT_STREQ(dict, "data-common/userdict/userdict_ire.csv");
}

// Without any speaker loaded: the suites before and after unload theirs.
TEST(AnalysisCallsUnloaded, CallsBeforeAnyLoadTouchNothing) {
  ASSERT_FALSE(AnySpeakerLoaded());
  for (const NamedCall& c : kCalls) {
    SCOPED_TRACE(c.name);
    char buffer[8];
    std::memset(buffer, kGuard, sizeof buffer);
    int32_t length = sizeof buffer;
    EXPECT_EQ(c.call("Hello.", buffer, &length, 1), KX_PHONEME_NO_SPEAKER);
    EXPECT_EQ(length, 0);
    for (char b : buffer) EXPECT_EQ(b, kGuard);
  }
  EXPECT_EQ(KX_FN(KX_VerifyTTS)("Hello.", 0, 0, 0), KX_VERIFY_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KX_GetDefUserDictAbsoluteName)(), nullptr);
  EXPECT_EQ(KX_FN(KX_GetDefUserConfigAbsoluteName)(), nullptr);
  EXPECT_STREQ(KX_FN(KX_GetDefUserDictRelativeName)(), "data-common/userdict/userdict_ire.csv");
  EXPECT_STREQ(KX_FN(KX_GetDefUserConfigRelativeName)(), "data-common/uservoice.cfg");
}

TEST(AnalysisCallsUnloaded, TheFirstLoadedSlotAnalysesAndUnloadEndsTheAbsoluteNames) {
  ASSERT_FALSE(AnySpeakerLoaded());
  const fs::path folder = MakeFixture("slots");
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 7, folder.c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 3, folder.c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  // Told apart by their pitch, which the transcription shows.
  KX_FN(KX_SetPitchSpeedVolumePause)(130, -1, -1, -1, 3);
  KX_FN(KX_SetPitchSpeedVolumePause)(70, -1, -1, -1, 7);
  EXPECT_EQ(Lines(Transcribe("Hello.")).at(2).substr(0, 8), "[1] 130/");
  EXPECT_EQ(KX_FN(KX_VerifyTTS)("Hello.", 7, 0, 0), KX_VERIFY_OK);
  EXPECT_EQ(KX_FN(KX_VerifyTTS)("Hello.", 0, 0, 0), KX_VERIFY_NO_SPEAKER);
  EXPECT_NE(KX_FN(KX_GetDefUserDictAbsoluteName)(), nullptr);

  KX_FN(KX_UNLOADTTS)(3);
  EXPECT_EQ(Lines(Transcribe("Hello.")).at(2).substr(0, 7), "[1] 70/");
  KX_FN(KX_UNLOADTTS)(7);
  EXPECT_EQ(KX_FN(KX_GetDefUserDictAbsoluteName)(), nullptr);
  EXPECT_EQ(KX_FN(KX_GetDefUserConfigAbsoluteName)(), nullptr);
  int32_t length = 5;
  EXPECT_EQ(KX_FN(KX_TextToTranscription)("Hello.", nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_NO_SPEAKER);
  EXPECT_EQ(length, 0);
  fs::remove_all(folder);
}

}  // namespace
