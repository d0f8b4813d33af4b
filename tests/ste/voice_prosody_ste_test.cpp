// The voice builder fits a Scottish speaker's trees with the Scottish
// duration classes and word-edge features, and the engine loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kxdb/speaker_writer.h"
#include "kxdb/voice_builder.h"

namespace {

const kxdb::LangProfile& Scottish() { return *kxdb::FindLangProfile("ste"); }

kxdb::SpeakerRecording Recording(const std::vector<std::pair<const char*, bool>>& phones, int32_t step) {
  kxdb::SpeakerRecording rec;
  int32_t at = 0;
  for (const auto& [name, wordStart] : phones) {
    kxdb::SpeakerPhone ph;
    ph.phone = std::string(name) == "pau" ? kxdb::kPausePhone : static_cast<uint8_t>(kxdb::PhoneCodeOf(Scottish(), name));
    at += step;
    ph.end = at;
    ph.wordStart = wordStart;
    rec.phones.push_back(ph);
  }
  kxdb::MarkStressFromDigits(Scottish(), &rec.phones);
  for (int32_t m = 0; m + 150 <= at; m += 152) {
    rec.pitchMarks.push_back(m);
    if (rec.pitchMarks.size() > 1) rec.periodVoiced.push_back(1);
  }
  return rec;
}

TEST(VoiceProsodySte, ScottishClassesAndWordEdges) {
  struct Class {
    const char* phone;
    uint8_t cls;
  };
  for (const Class& c : {Class{"A1", 0}, Class{"EE1", 1}, Class{"AI1", 2}, Class{"AX0", 3}, Class{"K", 4},
                         Class{"X", 5}, Class{"H", 5}, Class{"JH", 6}, Class{"L", 7}, Class{"J", 8}}) {
    EXPECT_EQ(kxdb::DurationClassOf(Scottish(), static_cast<uint8_t>(kxdb::PhoneCodeOf(Scottish(), c.phone))), c.cls)
        << c.phone;
  }
  // "B A1 T", "S EE1" without a pause, then a pause and "N OY1".
  const kxdb::SpeakerRecording rec = Recording({{"pau", false},
                                                {"B", true},
                                                {"A1", false},
                                                {"T", false},
                                                {"S", true},
                                                {"EE1", false},
                                                {"pau", false},
                                                {"N", true},
                                                {"OY1", false},
                                                {"pau", false}},
                                               1000);
  std::vector<kxdb::PhoneSample> phones;
  std::vector<kxdb::SyllableSample> syllables;
  kxdb::RecordingProsodySamples(Scottish(), rec, &phones, &syllables);
  ASSERT_EQ(phones.size(), 7u);
  ASSERT_EQ(syllables.size(), 3u);
  EXPECT_EQ(phones[0].features[1], 44);  // B opens the sentence
  EXPECT_EQ(phones[2].features[2], 45);  // T: no pause before S
  EXPECT_EQ(phones[3].features[1], 45);  // S: no pause after T
  EXPECT_EQ(phones[4].features[2], 44);  // EE1 before the pause
  EXPECT_EQ(phones[5].features[1], 44);  // N after the pause
  EXPECT_EQ(phones[4].durationClass, 1);
  EXPECT_EQ(phones[6].durationClass, 2);
  // The F0 features see no other word's syllables.
  EXPECT_EQ(syllables[1].features[3], 3);
  EXPECT_EQ(syllables[0].features[4], 3);
}

TEST(VoiceProsodySte, FitsTheNineScottishDurationTrees) {
  kxdb::SpeakerDescription speaker;
  kxdb::SpeakerSubDatabase sub;
  sub.name = "gen";
  for (int i = 0; i < 20; ++i) {
    sub.recordings.push_back(Recording(
        {{"pau", false}, {"B", true}, {"A1", false}, {"T", false}, {"S", true}, {"EE1", false}, {"pau", false}}, 900 + 20 * i));
  }
  speaker.subDatabases.push_back(sub);
  std::vector<kxdb::ContainerEntry> entries;
  std::vector<kxdb::ProsodyFitLine> report;
  std::string error;
  ASSERT_TRUE(kxdb::FitProsodyTrees(Scottish(), speaker, {}, &entries, &report, &error)) << error;
  std::set<std::string> names;
  for (const kxdb::ContainerEntry& e : entries) names.insert(e.name.substr(e.name.rfind("tree3/") + 6));
  for (const char* tree : {"vshort", "vlong", "vdi", "vsch", "cstop", "cfri", "caff", "cnas", "capp"})
    EXPECT_EQ(names.count(std::string("duration/") + tree + ".tree3"), 1u) << tree;
  EXPECT_EQ(names.count("duration/vmono.tree3"), 0u);
  EXPECT_EQ(names.size(), 17u);
}

}  // namespace
