// With KX_CFR_DEMO_VOICE naming a built French demo voice
// (bench/demo_voice_cfr), "vingt-huit" is selected from it: the TS the
// marks stage makes of the final T finds candidate classes, though the
// corpus never says TS (the voice builder files T's units under it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backend/unit_keys.h"
#include "support/fr_phone_sentence.h"

namespace {

TEST(DemoVoiceCfr, VingtHuitFindsUnitsForTS) {
  const char* demo = std::getenv("KX_CFR_DEMO_VOICE");
  if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_CFR_DEMO_VOICE is not set";
  FrPhoneSentence v;
  v.Load(std::string(demo) + "/", "linnet",
         {{"vingt", "V EN1 T", kBreakCodeNone}, {"huit", "WJ I1 T", kBreakCodeFullStop}});  // vingt-huit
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
