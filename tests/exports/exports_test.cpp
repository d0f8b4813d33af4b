// The shared library of this build exports exactly the engine's interface:
// the calls and version data under the build's suffix (the French build
// without the user-configuration calls and the speaker-identifier query),
// KX_LOADTTS_COMMON, and the libopus decoder functions; nothing else.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <opus/opus.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../../tools/elf_exports.h"
#include "kx_tts.h"
#include "lang_build.h"

namespace {

// Every export that carries the build's suffix, in every build.
constexpr const char* kSuffixedExports[] = {
    // load and unload
    "KX_LOADTTS", "KX_LOADTTS_EXT", "KX_LOADTTS_EMB", "KX_UNLOADTTS", "KX_UNLOADTTS_EXT",
    // synthesis to a buffer and to a file
    "KX_TextToBuffer", "KX_TextToBufferExt", "KX_TextToBufferEX", "KX_TextToFile",
    "KX_TextToFileExt",
    // analysis and dumps
    "KX_TextToPhoneme", "KX_TextToPhonemeExt", "KX_TextToTranscription", "KX_TextToLipSyncLog",
    "KX_TextToSampaLipSyncLog", "KX_TextToCorpus", "KX_TextToPreprocessInfoFile",
    "KXDUMP_MakeInfo", "KX_VerifyTTS",
    // sync records
    "KX_AllocSyncInfo_New", "KX_InitSyncInfo_New", "KX_CopySyncInfo_New", "KX_FreeSyncInfo_New",
    "KX_AllocSyncInfo_Internal", "KX_InitSyncInfo_Internal", "KX_FreeSyncInfo_Internal",
    // user dictionaries
    "KX_LOAD_UserDict", "KX_LOAD_UserDict_EXT", "KX_UNLOAD_UserDict", "KX_UNLOAD_UserDict_EXT",
    "KX_CheckUserDict_SourceNorm", "KX_CheckUserDict_TargetNorm", "KX_CheckUserDict_TargetPhon",
    "KX_CheckUserDict_Substitution", "KX_GetUserDictLimit", "KX_GetDefUserDictAbsoluteName",
    "KX_GetDefUserDictRelativeName",
    // settings and queries
    "KX_SetPitchSpeedVolumePause", "KX_GetPitchSpeedVolumePause", "KX_SetCommaPause",
    "KX_GetCommaPause", "KX_SetShortPause", "KX_GetShortPause", "KX_SetFirstLastPause",
    "KX_GetFirstLastPause", "KX_SetEmphasisFactor", "KX_SetParenthesisCharNumber",
    "KX_SetStressPrediction", "KX_SetTextTypeForHighlight", "KX_SetUnitSelectHistoryMode",
    "KX_SetVirtualTagMode", "KX_SetPhone0Pron", "KX_SetDecimal0Pron", "KX_SetDigitsNumber",
    "KX_GetTTSInfo", "KX_GetDBSize", "KX_GetDefVersion", "KX_GetSpeakerName", "KX_SpeakersInfo",
    "KX_GetPathKey", "KX_INIT", "KX_DestroyWindow", "KX_SetSpeechDbIoFunctions",
    // CSV helpers
    "KX_CsvParser_Init", "KX_CsvParser_Parsing", "KX_CsvParser_Exit", "KX_CsvParser_GetNfields",
    "KX_CsvParser_GetField", "KX_CsvParser_MakeCsv", "KX_CsvParser_IsCsv",
};

// Data objects; every other export is a function.
constexpr const char* kVersionObjects[] = {
    "KX_gVersionFirst", "KX_gVersionSecond", "KX_gVersionThird", "KX_gVersionFourth"};

// Only in the builds that have user configurations (not the French build).
constexpr const char* kUserConfigExports[] = {
    "KX_TextToBufferEX_UserConfig",   "KX_LOAD_UserConfig",
    "KX_LOAD_UserConfig_EXT",         "KX_UNLOAD_UserConfig",
    "KX_UNLOAD_UserConfig_EXT",       "KX_GetDefUserConfigAbsoluteName",
    "KX_GetDefUserConfigRelativeName"};

// Only in the builds that have the speaker-identifier query.
constexpr const char* kSpeakerIdExports[] = {"KX_GetSpeakerID"};

constexpr bool kHasUserConfig = KX_HAS_USER_CONFIG != 0;
constexpr bool kHasSpeakerId = KX_HAS_SPEAKER_ID != 0;

// The libopus decoder functions a host of the library reaches through it.
constexpr const char* kOpusDecoderFunctions[] = {"opus_decoder_create", "opus_decode",
                                                 "opus_decoder_destroy"};

std::string Suffixed(const char* base) { return std::string(base) + kExportSuffix; }

std::set<std::string> ExpectedFunctions() {
  std::set<std::string> names{"KX_LOADTTS_COMMON"};
  for (const char* base : kSuffixedExports) names.insert(Suffixed(base));
  if (kHasUserConfig) {
    for (const char* base : kUserConfigExports) names.insert(Suffixed(base));
  }
  if (kHasSpeakerId) {
    for (const char* base : kSpeakerIdExports) names.insert(Suffixed(base));
  }
  return names;
}

std::set<std::string> ExpectedObjects() {
  std::set<std::string> names;
  for (const char* base : kVersionObjects) names.insert(Suffixed(base));
  return names;
}

bool HasPrefix(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

bool IsEngineName(const std::string& name) {
  return HasPrefix(name, "KX_") || HasPrefix(name, "KXDUMP_");
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

class LibraryExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new ElfSymbolList;
    readOk_ = ElfExports_ReadFile(KX_TEST_LIBRARY_PATH, table_);
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(readOk_) << KX_TEST_LIBRARY_PATH << ": " << table_->error;
  }
  static ElfSymbolList* table_;
  static bool readOk_;
};

ElfSymbolList* LibraryExports::table_ = nullptr;
bool LibraryExports::readOk_ = false;

TEST(ExportNames, SuffixOfTheHeaderIsTheBuildsSuffix) {
  EXPECT_STREQ(KX_SUFFIX_STRING, kExportSuffix);
  EXPECT_EQ(std::string(KX_FN_NAME(KX_TextToBuffer)), Suffixed("KX_TextToBuffer"));
  EXPECT_EQ(std::string(KX_FN_NAME(KXDUMP_MakeInfo)), Suffixed("KXDUMP_MakeInfo"));
  // The French build is the one without user configurations and speaker ids.
  const bool french = std::string(kExportSuffix) == "_CFR";
  EXPECT_EQ(kHasUserConfig, !french);
  EXPECT_EQ(kHasSpeakerId, !french);
}

TEST_F(LibraryExports, ExportsExactlyTheEngineInterface) {
  std::set<std::string> expected = ExpectedFunctions();
  const std::set<std::string> objects = ExpectedObjects();
  expected.insert(objects.begin(), objects.end());

  std::set<std::string> found;
  for (const std::string& name : ElfExports_DefinedNames(*table_)) {
    if (IsEngineName(name)) found.insert(name);
  }
  std::vector<std::string> missing;
  std::vector<std::string> unexpected;
  std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                      std::back_inserter(missing));
  std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                      std::back_inserter(unexpected));
  EXPECT_TRUE(missing.empty()) << "not exported:" << Join(missing);
  EXPECT_TRUE(unexpected.empty()) << "exported but not in the interface:" << Join(unexpected);
}

TEST_F(LibraryExports, CallsAreFunctionsAndVersionDataAreObjects) {
  const std::set<std::string> functions = ExpectedFunctions();
  const std::set<std::string> objects = ExpectedObjects();
  constexpr uint8_t kTypeObject = 1;
  constexpr uint8_t kTypeFunction = 2;
  for (const ElfSymbol& symbol : table_->symbols) {
    if (!ElfSymbol_IsExported(symbol)) continue;
    if (functions.count(symbol.name) != 0) {
      EXPECT_EQ(symbol.type, kTypeFunction) << symbol.name;
    } else if (objects.count(symbol.name) != 0) {
      EXPECT_EQ(symbol.type, kTypeObject) << symbol.name;
    }
  }
}

TEST_F(LibraryExports, DefinesNoOtherGlobalSymbol) {
  std::vector<std::string> strays;
  for (const std::string& name : ElfExports_DefinedNames(*table_)) {
    if (!IsEngineName(name) && !HasPrefix(name, "opus_")) strays.push_back(name);
  }
  EXPECT_TRUE(strays.empty()) << "global symbols outside the interface:" << Join(strays);
}

TEST(LibraryLoading, DlopenFindsTheLoaderAndTheOpusDecoder) {
  void* library = dlopen(KX_TEST_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_NE(dlsym(library, "KX_LOADTTS_COMMON"), nullptr);
  for (const char* name : kOpusDecoderFunctions) {
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  }

  // The decoder found through the library works: 24000 Hz, one channel, as
  // the engine uses it; decoding a lost packet yields silence of the
  // requested length.
  auto create = reinterpret_cast<decltype(&opus_decoder_create)>(
      dlsym(library, "opus_decoder_create"));
  auto decode = reinterpret_cast<decltype(&opus_decode)>(dlsym(library, "opus_decode"));
  auto destroy = reinterpret_cast<decltype(&opus_decoder_destroy)>(
      dlsym(library, "opus_decoder_destroy"));
  ASSERT_NE(create, nullptr);
  ASSERT_NE(decode, nullptr);
  ASSERT_NE(destroy, nullptr);
  int error = -1;
  OpusDecoder* decoder = create(24000, 1, &error);
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(error, OPUS_OK);
  std::vector<opus_int16> pcm(480, 1);
  EXPECT_EQ(decode(decoder, nullptr, 0, pcm.data(), 480, 0), 480);
  destroy(decoder);
  dlclose(library);
}

TEST(LibraryLoading, VersionDataReadThroughTheLibrary) {
  void* library = dlopen(KX_TEST_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const int32_t expected[] = {KX_VERSION_FIRST, KX_VERSION_SECOND, KX_VERSION_THIRD,
                              KX_VERSION_FOURTH};
  for (int i = 0; i < 4; ++i) {
    const std::string name = Suffixed(kVersionObjects[i]);
    const void* address = dlsym(library, name.c_str());
    ASSERT_NE(address, nullptr) << name;
    EXPECT_EQ(*static_cast<const int32_t*>(address), expected[i]) << name;
  }
  dlclose(library);
}

// The reader refuses damaged images instead of reading outside them.
TEST(ElfReader, RefusesDamagedImages) {
  std::FILE* file = std::fopen(KX_TEST_LIBRARY_PATH, "rb");
  ASSERT_NE(file, nullptr);
  std::vector<uint8_t> image;
  int c;
  while ((c = std::fgetc(file)) != EOF) image.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  ASSERT_GT(image.size(), 64u);

  ElfSymbolList list;
  ASSERT_TRUE(ElfExports_Parse(image.data(), image.size(), &list)) << list.error;
  EXPECT_EQ(list.elfClass, static_cast<int32_t>(sizeof(void*) * 8));
  EXPECT_FALSE(list.symbols.empty());

  const bool is64 = image[4] == 2;
  const size_t shoffAt = is64 ? 40 : 32;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only", std::vector<uint8_t>(image.begin(), image.begin() + 16)});
  cases.push_back({"cut in half", std::vector<uint8_t>(image.begin(),
                                                       image.begin() + image.size() / 2)});
  {
    std::vector<uint8_t> bad = image;
    bad[0] = 0;
    cases.push_back({"bad magic", bad});
  }
  {
    std::vector<uint8_t> bad = image;
    bad[5] = 2;
    cases.push_back({"big-endian", bad});
  }
  {
    std::vector<uint8_t> bad = image;
    for (size_t i = 0; i < (is64 ? 8u : 4u); ++i) bad[shoffAt + i] = 0xFF;
    cases.push_back({"section table beyond the end", bad});
  }
  for (const Case& test : cases) {
    ElfSymbolList out;
    EXPECT_FALSE(ElfExports_Parse(test.bytes.data(), test.bytes.size(), &out)) << test.what;
    EXPECT_FALSE(out.error.empty()) << test.what;
  }
  ElfSymbolList missing;
  EXPECT_FALSE(ElfExports_ReadFile("/nonexistent/libkx_none.so", &missing));
}

}  // namespace
