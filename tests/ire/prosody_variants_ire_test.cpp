// The Irish stages keep their own rules where the Scottish build replaces
// them: no break tree refines its phrases, the transcription marks every
// stress with "^", and both stress marks weigh the same.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "backend/analysis_text.h"
#include "backend/decision_tree.h"
#include "backend/prosodic_structure.h"
#include "engine/kx_length_log.h"
#include "lang_build.h"

namespace {

uint8_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneCount; ++c)
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

TEST(ProsodyVariantsIre, IrishStagesAreUnchanged) {
  auto sentence = std::make_unique<SentenceRecord>();
  SentenceRecord& s = *sentence;
  // Six words "B AA1 # T" without punctuation, the last with a full stop.
  s.wordCount = 6;
  for (int32_t w = 0; w < 6; ++w) {
    SentenceWord& word = s.words[w];
    const uint8_t phones[] = {Code("B"), Code("AA1"), Code("T")};
    std::memcpy(word.phones, phones, 3);
    std::memcpy(word.stressMarks, "010", 3);
    word.phoneCount = 3;
    word.breakCode = static_cast<int16_t>(w == 5 ? kBreakCodeFullStop : kBreakCodeNone);
  }
  // A break tree that always asks for a break: the Irish stage never walks it.
  int16_t leaf[1] = {600};
  DecisionTree always{};
  always.leafValues = leaf;
  always.valuesPerLeaf = 1;
  s.breakTree = &always;
  ASSERT_EQ(Prosody_BuildStructure(nullptr, nullptr, sentence.get()), 1);
  std::string marks;
  for (int32_t w = 0; w < 6; ++w) marks += s.words[w].boundaryCode;
  EXPECT_EQ(marks, "hhhhhe");
  ASSERT_EQ(Prosody_MarkBoundaries(sentence.get()), 1);
  // A primary mark weighs 1 on each side of the cut, as a secondary one would.
  EXPECT_EQ(Mark_RightStrength(s.words[0].targets[1].bytes[kUnitMarkByte]), 1);
  EXPECT_EQ(s.words[0].phoneWeights[1], 0);

  char text[256] = {};
  const int32_t n = Transcription_WriteSection(sentence.get(), text, 1, 0, "phone_string", 6);
  std::string expected = "[6] ";
  for (int32_t w = 0; w < 6; ++w) expected += w < 5 ? "B AA1 ^ T - " : "B AA1 ^ T .\n";
  EXPECT_EQ(std::string(text, static_cast<size_t>(n)), expected);
}

TEST(ProsodyVariantsIre, LengthLogNamesBothStressesWl) {
  EXPECT_STREQ(LengthLog_PhoneMark('1'), "wl");
  EXPECT_STREQ(LengthLog_PhoneMark('2'), "wl");
  EXPECT_STREQ(LengthLog_PhoneMark('0'), "NB");
}

}  // namespace
