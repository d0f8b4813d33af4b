// With KX_CFR_DEMO_VOICE naming a built French demo voice
// (bench/demo_voice_cfr), "vingt-huit" is selected from it: the TS the
// marks stage makes of the final T finds candidate classes, though the
// corpus never says TS (the voice builder files T's units under it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "analysis_fr/prosody_cfr.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "core/kx_file.h"
#include "backend/unit_keys.h"
#include "core/kx_mem.h"

namespace {

const char* const kWords[][2] = {{"vingt", "V EN1 T"}, {"huit", "WJ I1 T"}};  // vingt-huit
constexpr int32_t kWordCount = 2;

uint8_t Code(const std::string& name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  return 0;
}

struct Voice {
  std::string folder;
  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  ProsodyTreeSet trees{};
  std::string indexPath;
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<NormTokenTable> tokens = std::make_unique<NormTokenTable>();
  WordValueArrays values;
  NormContext context{};
  SpanCarry span{};
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();
  std::unique_ptr<UnitSearchWork> work = std::make_unique<UnitSearchWork>();
  double speechSeconds = 0;
  bool ready = false;
  std::string error;

  explicit Voice(const std::string& given) {
    folder = given + "/";
    const std::string voice = "linnet";
    ByteSwapFlag = 0;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", voice.c_str());
    const std::string root = folder + "data-" + voice + "/P22/";
    indexPath = root + "mc_idx_tbl/";
    int16_t code = 0;
    if (load_dist_table(&db, (root + "ttsdata/").c_str(), &code) != 1 ||
        load_phone_idx(&db, root.c_str(), &code) != 1 ||
        load_main_db(&db, (root + "dat/").c_str(), (root + "dat/").c_str(), &code) != 1 ||
        load_pitch_duration_trees((root + "ttsdata/tree3/").c_str(), &trees) != 1) {
      error = "load failed with code " + std::to_string(code);
      return;
    }
    UnitSelect_PrepareSpeaker(&speaker, &db);

    for (auto& array : values)
      for (int32_t& v : array) v = -1;
    Sentence_LinkValueArrays(sentence.get(), values);
    context.tokens = tokens.get();
    tokens->count = kWordCount;
    for (int32_t w = 0; w < kWordCount; ++w) {
      NormToken& t = tokens->tokens[w];
      std::strcpy(t.text, kWords[w][0]);
      std::istringstream in(kWords[w][1]);
      std::string name;
      int32_t n = 0;
      while (in >> name) t.phones[n++] = Code(name);
      t.pauseTime = kNormPauseNone;
      t.breakCode = w == kWordCount - 1 ? kBreakCodeFullStop : kBreakCodeNone;
    }
    sentence->wordCount = kWordCount;
    if (Sentence_LoadPhones(sentence.get(), &context) != 1 ||
        Prosody_BuildStructure(&context, &span, sentence.get()) != 1 ||
        Prosody_MarkBoundaries(sentence.get()) != 1) {
      error = "the sentence did not build";
      return;
    }
    Prosody_PredictDurations(&trees, sentence.get());
    Prosody_PredictF0(&trees, sentence.get());
    for (int32_t w = 0; w < sentence->wordCount; ++w)
      for (int32_t k = 0; k < sentence->words[w].phoneCount; ++k) speechSeconds += sentence->words[w].durations[k];
    speechSeconds /= 22050.0;
    channel->sentence = sentence.get();
    channel->search = work.get();
    ready = true;
  }
  ~Voice() {
    UnitSelect_FreeSpeaker(&speaker);
    UnitDatabase_Unload(&db, indexPath.c_str());
    ProsodyTreeSet_Free(&trees);
    DbContainer_Clear();
  }
};

TEST(DemoVoiceCfr, VingtHuitFindsUnitsForTS) {
  const char* demo = std::getenv("KX_CFR_DEMO_VOICE");
  if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_CFR_DEMO_VOICE is not set";
  Voice v(demo);
  ASSERT_TRUE(v.ready) << v.error;
  bool sawTS = false;
  for (int16_t phrase = 0; phrase < v.sentence->phraseCount; ++phrase) {
    v.sentence->currentPhrase = phrase;
    UnitSelect_Run(v.channel.get(), &v.speaker);
    for (int32_t t = 0; t < v.channel->targetCount; ++t) {
      const UnitTarget& target = v.channel->targets[t];
      const uint8_t phone = v.sentence->words[target.word].phones[target.phone];
      if (phone != kFrPhoneTS) continue;
      sawTS = true;
      EXPECT_GT(v.channel->candidates[t].classCount, 0) << "target " << t;
    }
    EXPECT_GT(v.channel->chosen.count, 0);
    // The unit chosen for TS is one filed under TS, not a fallback class's.
    const UnitSelectChosen& chosen = v.channel->chosen;
    for (int32_t k = 0; k < chosen.count; ++k) {
      const UnitTarget& target = chosen.targets[k];
      if (v.sentence->words[target.word].phones[target.phone] != kFrPhoneTS) continue;
      EXPECT_EQ(v.db.unitRecords[chosen.units[k]].bytes[kUnitPhoneByte], kFrPhoneTS) << "chosen " << k;
    }
  }
  EXPECT_TRUE(sawTS);
}

}  // namespace
