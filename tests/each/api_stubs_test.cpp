// Behaviour of the exported calls that does not depend on loaded data: the
// calls kept for older hosts, the version data, the size queries, the voice
// table queries, the default names and the refusals of an engine with no
// speaker loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "kx_tts.h"
#include "lang_build.h"

namespace {

// Existence is judged by opening for reading, so a file that is there but cannot be opened counts
// as missing.
bool FileExists(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// Only builds the name and creates nothing. The language code in it keeps builds with different
// codes off each other's files in the shared temporary directory.
std::string TempPath(const char* name) {
  return ::testing::TempDir() + "kx_api_" + kLangCode + "_" + name;
}

// Every test here expects an engine without speakers.
class UnloadedEngine : public ::testing::Test {
 protected:
  // A size query that answers -1 is taken as the sign of an empty slot, and each slot is asked.
  // The fatal assertion matters: when it fails in SetUp, GoogleTest skips the test body, so the
  // refusal checks never run against a loaded voice.
  void SetUp() override {
    for (int32_t slot = 0; slot < KX_SPEAKER_SLOTS; ++slot) {
      int32_t size = 0;
      ASSERT_EQ(KX_FN(KX_GetDBSize)(&size, slot), -1) << "slot " << slot << " is loaded";
    }
  }
};

TEST(LegacyCalls, AnswerAsDocumentedAndChangeNothing) {
  EXPECT_EQ(KX_FN(KX_INIT)(), -1);
  EXPECT_EQ(KX_FN(KX_SetSpeechDbIoFunctions)(), 0);
  EXPECT_EQ(KX_FN(KX_TextToSampaLipSyncLog)(), 0);
  KX_FN(KX_DestroyWindow)();
  // The setters' results are not looked at; the loop shows only that they return for negative,
  // zero, small and larger values. The pause query below then checks that nothing became loaded.
  for (int32_t value : {-1, 0, 1, 255}) {
    KX_FN(KX_SetVirtualTagMode)(value);
    KX_FN(KX_SetPhone0Pron)(value);
    KX_FN(KX_SetDecimal0Pron)(value);
    KX_FN(KX_SetDigitsNumber)(value);
  }
  // Still no speaker and no common data afterwards.
  int32_t first = 7;
  // Both outputs start at 7 so that a refused query can be seen to leave them alone.
  int32_t last = 7;
  EXPECT_EQ(KX_FN(KX_GetFirstLastPause)(&first, &last), -1);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(last, 7);
}

TEST(VersionData, HoldsTheBuildsVersion) {
  struct Row {
    const char* suffix;
    int32_t first, second, third, fourth;
  };
  constexpr Row kVersions[] = {
      {"_IRE", 3, 12, 9, 0},
      {"_STE", 3, 12, 9, 1},
      {"_CFR", 3, 12, 7, 1},
  };
  const Row* row = nullptr;
  // The row is picked by the export suffix, compared as text. A build whose suffix has no row here
  // stops at the assertion below, before the null row could be read, so a new build needs its own
  // row.
  for (const Row& candidate : kVersions) {
    if (std::string(candidate.suffix) == kExportSuffix) row = &candidate;
  }
  ASSERT_NE(row, nullptr) << kExportSuffix;
  EXPECT_EQ(KX_FN(KX_gVersionFirst), row->first);
  EXPECT_EQ(KX_FN(KX_gVersionSecond), row->second);
  EXPECT_EQ(KX_FN(KX_gVersionThird), row->third);
  EXPECT_EQ(KX_FN(KX_gVersionFourth), row->fourth);
}

TEST_F(UnloadedEngine, BufferSizeQueriesNeedNoSpeaker) {
  struct Case {
    int32_t type;
    int32_t plain;  // KX_TextToBuffer / Ext
    int32_t sync;   // KX_TextToBufferEX
  };
  // The sizes halve from type 0 to types 1 and 2, and again for type 3: 8268, 4134, 2067. The EX
  // call refuses type 3, which the other two accept; 4 and -1 lie outside the range for all three.
  constexpr Case kCases[] = {
      {0, 8268, 8268}, {1, 4134, 4134}, {2, 4134, 4134}, {3, 2067, -1}, {4, -1, -1}, {-1, -1, -1},
  };
  for (const Case& c : kCases) {
    int32_t count = -99;
    EXPECT_EQ(KX_FN(KX_TextToBuffer)(c.type, nullptr, nullptr, &count, KX_FLAG_SIZE_QUERY, 0, 0,
                                     -1, -1, -1, -1, 0, 0),
              c.plain)
        << "type " << c.type;
    // The count is checked only where a size is expected; what a refused type leaves in it is left
    // open.
    if (c.plain > 0) {
      EXPECT_EQ(count, c.plain) << "type " << c.type;
    }
    // Ext takes one more argument than the plain call, and here gets a literal -5 in the place of
    // the flag. It must answer the same size.
    EXPECT_EQ(KX_FN(KX_TextToBufferExt)(c.type, nullptr, nullptr, &count, -5, 0, 0, -1, -1, -1,
                                        -1, -1, 0, 0),
              c.plain)
        << "type " << c.type;

    count = -99;
    // The two pointers start out at real objects, so finding them null after a successful query
    // proves that the call cleared them.
    SyncInfo_New dummySync{};
    MarkupItemList dummyMarks{};
    SyncInfo_New* sync = &dummySync;
    MarkupItemList* marks = &dummyMarks;
    EXPECT_EQ(KX_FN(KX_TextToBufferEX)(c.type, nullptr, nullptr, &count, KX_FLAG_SIZE_QUERY, 0,
                                       0, &sync, &marks, -1, -1, -1, -1, 0, 0),
              c.sync)
        << "type " << c.type;
    if (c.sync > 0) {
      EXPECT_EQ(count, c.sync) << "type " << c.type;
      EXPECT_EQ(sync, nullptr);
      EXPECT_EQ(marks, nullptr);
    }
  }
}

TEST_F(UnloadedEngine, SynthesisWithoutSpeakerIsRefused) {
  char buffer[KX_BUFFER_BYTES_PCM16];
  // The slots cover an ordinary empty one, a high one, one past 100 and a negative one; all must
  // give the same refusal. The count starts at 123, so the 0 afterwards must have been written by
  // the call.
  for (int32_t slot : {0, 99, 250, -1}) {
    int32_t count = 123;
    EXPECT_EQ(KX_FN(KX_TextToBuffer)(0, "Hello.", buffer, &count, KX_FLAG_START, 0, slot, -1, -1,
                                     -1, -1, 0, 0),
              KX_BUFFER_NO_SPEAKER);
    EXPECT_EQ(count, 0);
    count = 123;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    EXPECT_EQ(KX_FN(KX_TextToBufferEX)(0, "Hello.", buffer, &count, KX_FLAG_START, 0, slot, &sync,
                                       &marks, -1, -1, -1, -1, 0, 0),
              KX_BUFFER_NO_SPEAKER);
    EXPECT_EQ(count, 0);
  }

  // File calls: an unknown type is refused before anything else, a missing
  // speaker before the file is opened; neither creates the file.
  const std::string path = TempPath("refused.wav");
  // A file left by an earlier run would make the final existence check fail, so it is removed
  // first.
  std::remove(path.c_str());
  for (int32_t type : {6, 10, -1}) {
    EXPECT_EQ(KX_FN(KX_TextToFile)(type, "Hello.", path.c_str(), 0, -1, -1, -1, -1, 0, 0),
              KX_FILE_BAD_TYPE);
  }
  EXPECT_EQ(KX_FN(KX_TextToFile)(KX_FILE_WAV_PCM16, "Hello.", path.c_str(), 0, -1, -1, -1, -1, 0,
                                 0),
            KX_FILE_NO_SPEAKER);
  EXPECT_EQ(KX_FN(KX_TextToFileExt)(KX_FILE_RAW_PCM16, "Hello.", path.c_str(), 250, -1, -1, -1,
                                    -1, -1, 0, 0),
            KX_FILE_NO_SPEAKER);
  EXPECT_FALSE(FileExists(path.c_str()));

  // Analysis calls.
  int32_t length = 55;
  // The refusal code for a missing speaker differs from call to call: -6 here and for the
  // transcription, -4 for the verification, -5 for the logs and the dump. A host cannot test for
  // one shared value.
  EXPECT_EQ(KX_FN(KX_TextToPhoneme)("Hello.", nullptr, &length, 0, 0, 0, 0, 0, 0, 0), -6);
  EXPECT_EQ(length, 0);
  length = 55;
  EXPECT_EQ(KX_FN(KX_TextToTranscription)("Hello.", nullptr, &length, 0, -1, -1, -1, -1, 0, 0),
            -6);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(KX_FN(KX_VerifyTTS)("Hello.", 0, 0, 0), -4);
  EXPECT_EQ(KX_FN(KX_TextToLipSyncLog)("Hello.", "", 0, -1, -1, -1, -1, 0, 0), -5);
  const std::string dump = TempPath("dump");
  EXPECT_EQ(KX_FN(KXDUMP_MakeInfo)("Hello.", dump.c_str(), 0, -1, -1, -1, -1, 0, 0), -5);
  EXPECT_FALSE(FileExists((dump + ".bin.kxd").c_str()));
  // Preprocess mode 0 does nothing and succeeds, whatever the text.
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)(nullptr, nullptr, 0, 0, -1, -1, -1, -1, 0, 0), 1);
  // With mode 1 in the third argument the missing speaker counts again, unlike mode 0 above.
  EXPECT_EQ(KX_FN(KX_TextToPreprocessInfoFile)("Hello.", "x", 1, 0, -1, -1, -1, -1, 0, 0), -5);
}

TEST_F(UnloadedEngine, LoadFromAMissingFolderFailsAndLoadsNothing) {
  const std::string folder = TempPath("no-such-db");
  // Any code from the tagger to the pitch marks is accepted, so the test does not fix which part
  // of the load fails first.
  const int32_t code = KX_FN(KX_LOADTTS)(0, 0, folder.c_str(), nullptr);
  EXPECT_GE(code, KX_LOAD_TAGGER);
  EXPECT_LE(code, KX_LOAD_PITCH_MARKS);
  const std::string container = folder + "/voice.kxdb2";
  const int32_t embedded = KX_FN(KX_LOADTTS_EMB)(0, 0, container.c_str(), 0, -1, nullptr,
                                                  nullptr, -1);
  EXPECT_GE(embedded, KX_LOAD_TAGGER);
  EXPECT_LE(embedded, KX_LOAD_PITCH_MARKS);

  int32_t size = 0;
  EXPECT_EQ(KX_FN(KX_GetDBSize)(&size, 0), -1);
  int32_t value = 0;
  // One variable serves all four outputs because only the return value is of interest.
  EXPECT_EQ(KX_FN(KX_GetPitchSpeedVolumePause)(&value, &value, &value, &value, 0), -1);
  EXPECT_EQ(KX_FN(KX_GetCommaPause)(&value, 0), -1);
  EXPECT_EQ(KX_FN(KX_GetShortPause)(&value, 0), -1);
  // The short-pause setter answers 1 with or without a speaker.
  EXPECT_EQ(KX_FN(KX_SetShortPause)(10, 0), 1);
  KX_FN(KX_UNLOADTTS)(0);
}

TEST_F(UnloadedEngine, UserDictionarySlotsBeforeAnyLoad) {
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(0, "userdict.csv"), -3);  // no common data
  // The codes change meaning between calls: -1 from a load is a slot out of range, but from an
  // unload it is an empty slot, and out of range is -2. Slots 0 and 1 exist; 2 is the first beyond
  // them, and -1 cast to unsigned becomes 4294967295.
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict)(2, "userdict.csv"), -1);
  EXPECT_EQ(KX_FN(KX_LOAD_UserDict_EXT)(static_cast<uint32_t>(-1), nullptr, "a,b,W", 5), -1);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(0), -1);  // slot empty
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), -1);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict_EXT)(2), -2);
  EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict_EXT)(static_cast<uint32_t>(-1)), -2);

  constexpr int32_t kLimits[] = {30, 10, 50, 100, 100, 500};
  for (uint32_t index = 0; index < 6; ++index) {
    EXPECT_EQ(KX_FN(KX_GetUserDictLimit)(index), kLimits[index]) << index;
  }
  EXPECT_EQ(KX_FN(KX_GetUserDictLimit)(6), -1);
  EXPECT_EQ(KX_FN(KX_GetUserDictLimit)(static_cast<uint32_t>(-1)), -1);
}

#if KX_HAS_USER_CONFIG
TEST(UserConfiguration, EnglishBuildsRefuseEveryLoad) {
  auto load = KX_FN(KX_LOAD_UserConfig);
  auto unload = KX_FN(KX_UNLOAD_UserConfig);
  auto relative = KX_FN(KX_GetDefUserConfigRelativeName);
  auto absolute = KX_FN(KX_GetDefUserConfigAbsoluteName);
  // The codes follow the user dictionary's: -3 for a valid slot, -1 for loading beyond the last
  // slot, then -1 for an empty slot and -2 for one out of range when unloading.
  EXPECT_EQ(load(0, "uservoice.cfg"), -3);
  EXPECT_EQ(load(2, "uservoice.cfg"), -1);
  EXPECT_EQ(unload(0), -1);
  EXPECT_EQ(unload(2), -2);
  ASSERT_NE(relative(), nullptr);
  EXPECT_STREQ(relative(), "data-common/uservoice.cfg");
  EXPECT_EQ(absolute(), nullptr);  // before the first load
}
#endif

TEST_F(UnloadedEngine, InformationWithNullOutputIsCode3ForEveryType) {
  for (uint32_t type : {0u, 3u, 5u, 10u, 23u, 26u, 27u, 101u, 1000u}) {
    EXPECT_EQ(KX_FN(KX_GetTTSInfo)(type, nullptr, nullptr, 64), 3) << type;
  }
}

TEST_F(UnloadedEngine, DefaultUserDictionaryNames) {
  const char* relative = KX_FN(KX_GetDefUserDictRelativeName)();
  ASSERT_NE(relative, nullptr);
  // The first comparison ties the name to the build's constant, the second spells the pattern out,
  // so changing the constant alone is noticed.
  EXPECT_EQ(std::string(relative), std::string("data-common/") + kUserDictRelativeName);
  EXPECT_EQ(std::string(relative), std::string("data-common/userdict/userdict_") + kLangCode +
                                       ".csv");
  EXPECT_EQ(KX_FN(KX_GetDefUserDictAbsoluteName)(), nullptr);  // before the first load
}

TEST(VoiceTable, QueriesFindTheBuildsVoices) {
  char folder[KX_PATH_SIZE];
  char path[KX_PATH_SIZE];
  for (const SpeakerTableRow& row : SpeakerTableRows) {
    // The slot is the identifier's low byte read as signed: 0x105 gives 5, while 0x1C8 gives 200,
    // which becomes -56.
    const int32_t slot = static_cast<int8_t>(row.identifier & 0xFF);
    EXPECT_STREQ(KX_FN(KX_GetSpeakerName)(slot), row.speakerName) << slot;
    EXPECT_EQ(KX_FN(KX_SpeakersInfo)(slot, folder, path), 100);
    EXPECT_STREQ(folder, row.speakerFolder);
    EXPECT_STREQ(path, row.devPath);
    const char* key = KX_FN(KX_GetPathKey)(slot);
    ASSERT_NE(key, nullptr) << slot;
    EXPECT_EQ(std::string(key), std::string("SOFTWARE\\YB\\KX\\") + row.speakerName + "\\P22");
  }
  // Slots of 100 or more are slot 0 for the name; the path queries take the
  // slot as it is and find the default row.
  EXPECT_STREQ(KX_FN(KX_GetSpeakerName)(250), KX_FN(KX_GetSpeakerName)(0));
  EXPECT_STREQ(KX_FN(KX_GetSpeakerName)(-1), KX_FN(KX_GetSpeakerName)(0));
  EXPECT_STREQ(KX_FN(KX_GetSpeakerName)(50), "");
  EXPECT_EQ(KX_FN(KX_GetPathKey)(50), nullptr);
  // 256 has a low byte of 0, yet it must not be answered as slot 0.
  EXPECT_EQ(KX_FN(KX_GetPathKey)(256), nullptr);
  // The markers show that the empty strings below were written by the call. Its result is 100 for
  // an unknown slot as for a known one, so a caller has to look at the strings.
  folder[0] = 'x';
  path[0] = 'x';
  EXPECT_EQ(KX_FN(KX_SpeakersInfo)(50, folder, path), 100);
  EXPECT_STREQ(folder, "");
  EXPECT_STREQ(path, "");
  // The version text takes its name from the first row, so the order of the speaker table matters.
  EXPECT_EQ(std::string(KX_FN(KX_GetDefVersion)()),
            std::string(SpeakerTableRows[0].speakerName) + "-P22-FileIO");
}

#if KX_HAS_SPEAKER_ID
TEST(VoiceTable, SpeakerIdMatchesNamesWithoutCase) {
  auto speakerId = KX_FN(KX_GetSpeakerID);
  for (const SpeakerTableRow& row : SpeakerTableRows) {
    std::string upper = row.speakerName;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(speakerId(upper.c_str()), static_cast<int8_t>(row.identifier & 0xFF)) << upper;
    EXPECT_EQ(speakerId(row.speakerName), static_cast<int8_t>(row.identifier & 0xFF));
  }
  // Null, empty and unknown names share the answer -1, so a row whose low byte is 0xFF could not
  // be told from a failed search.
  EXPECT_EQ(speakerId(nullptr), -1);
  EXPECT_EQ(speakerId(""), -1);
  EXPECT_EQ(speakerId("nobody"), -1);
}
#endif

// There is no result to compare: the test passes if all three calls return. The copy is tried only
// with both records null, not with just one.
TEST(SyncRecords, NullRecordsAreIgnored) {
  KX_FN(KX_InitSyncInfo_New)(nullptr);
  KX_FN(KX_CopySyncInfo_New)(nullptr, nullptr);
  KX_FN(KX_FreeSyncInfo_New)(nullptr);
  SUCCEED();
}

}  // namespace
