// The sentence step after the normaliser: settings resolved per sentence,
// markup values spread over words, positions mapped to the caller's text.
#include <gtest/gtest.h>

#include <vector>

#include "core/kx_mem.h"
#include "engine/kx_engine.h"
#include "engine/kx_sentence_step.h"
#include "engine/kx_text_prepare.h"

namespace {

struct Word {
  int32_t start, end;  // internal-text offsets, inclusive
};

// A channel with a sentence of the given words, every value preset as the
// sentence step presets it, and tag lists given as (position, value) pairs.
class SentenceStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int16_t status = 0;
    channel_ = CreateVariableTIB(&status, 0, 0);
    ASSERT_NE(channel_, nullptr);
  }
  void TearDown() override {
    FreeVariableTIB(channel_);
    for (int32_t i = kChannelSlotFirst; i < kInstanceSlots; ++i) InstanceTable[i] = nullptr;
  }

  void Sentence(const std::vector<Word>& words, int32_t textLength) {
    channel_->textLength = textLength;
    SentenceRecord* s = channel_->sentence;
    s->wordCount = static_cast<int16_t>(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      s->words[i].textStart = words[i].start;
      s->words[i].textEnd = words[i].end;
      for (int32_t a = 0; a < kSentenceValueArrays; ++a) channel_->wordValues[a][i] = -1;
      channel_->wordValues[kValuePitch][i] = 100;
      channel_->wordValues[kValueSpeed][i] = 100;
    }
  }
  void Tags(TagKind kind, const std::vector<std::pair<int32_t, int32_t>>& entries) {
    TagSpanList& list = channel_->tagSpans[kind];
    ASSERT_EQ(TagSpanList_Reset(&list, static_cast<int32_t>(entries.size())), 1);
    for (size_t i = 0; i < entries.size(); ++i) {
      list.positions[i] = entries[i].first;
      list.values[i] = entries[i].second;
    }
  }
  std::vector<int32_t> Values(WordValueArray a) const {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < channel_->sentence->wordCount; ++i) v.push_back(channel_->wordValues[a][i]);
    return v;
  }

  TIB_variable* channel_ = nullptr;
};

// "aa bb cc dd": words at 0-1, 3-4, 6-7, 9-10.
const std::vector<Word> kFourWords = {{0, 1}, {3, 4}, {6, 7}, {9, 10}};

TEST_F(SentenceStepTest, RangeSpansAreClampedAndEndAtTheirClosingTag) {
  Sentence(kFourWords, 11);
  // A pitch span of 300 over words 1 and 2, closed before word 3.
  Tags(kTagKindPitch, {{3, 300}, {8, -1}});
  // A speed span of 30 from word 2 to the end of the text.
  Tags(kTagKindSpeed, {{6, 30}, {11, -1}});
  // Emotion 205 (id 5, level 2) on the first two words.
  Tags(kTagKindEmotion, {{0, 205}, {5, -1}});
  EXPECT_EQ(Channel_ApplyMarkupProsody(channel_, 11), 1);
  EXPECT_EQ(Values(kValuePitch), (std::vector<int32_t>{100, 200, 200, 100}));
  EXPECT_EQ(Values(kValueSpeed), (std::vector<int32_t>{100, 100, 50, 50}));
  // An unset emotion stays unset after the closing tag.
  EXPECT_EQ(Values(kValueEmotion), (std::vector<int32_t>{205, 205, -1, -1}));
}

TEST_F(SentenceStepTest, PausesAddUpBeforeTheirWordAndBreaksFollowTheirWord) {
  // " aa bb cc dd  ": words at 1-2, 4-5, 7-8, 10-11.
  Sentence({{1, 2}, {4, 5}, {7, 8}, {10, 11}}, 13);
  // Two pauses before word 1 (sum clamped), one before word 0, one after the
  // last word: the trailing pause, since the span reaches the text end.
  Tags(kTagKindPause, {{0, 40}, {3, 60000}, {3, 9000}, {12, 250}});
  // Breaks after word 0 (the later one wins) and after the last word.
  Tags(kTagKindBreak, {{3, 1}, {3, 3}, {12, 2}});
  EXPECT_EQ(Channel_ApplyMarkupProsody(channel_, 13), 1);
  EXPECT_EQ(Values(kValuePauseBefore), (std::vector<int32_t>{40, 65535, -1, -1}));
  EXPECT_EQ(channel_->trailingPause, 250);
  EXPECT_EQ(Values(kValueBreakStrength), (std::vector<int32_t>{3, -1, -1, 2}));
  EXPECT_EQ(channel_->tagSpans[kTagKindPause].readIndex, 4);
  EXPECT_EQ(channel_->tagSpans[kTagKindBreak].readIndex, 3);
}

TEST_F(SentenceStepTest, PausesOfALaterSentenceWaitForIt) {
  // The first sentence ends before the text does: the pause after its last
  // word belongs to the next sentence's first word, not to the trailing pause.
  Sentence({{0, 1}, {3, 4}}, 20);
  Tags(kTagKindPause, {{6, 300}});
  Channel_ApplyMarkupProsody(channel_, 7);
  EXPECT_EQ(Values(kValuePauseBefore), (std::vector<int32_t>{-1, -1}));
  EXPECT_EQ(channel_->trailingPause, -1);
  Sentence({{8, 9}, {11, 12}}, 20);
  Channel_ApplyMarkupProsody(channel_, 20);
  EXPECT_EQ(Values(kValuePauseBefore), (std::vector<int32_t>{300, -1}));
}

TEST_F(SentenceStepTest, SettingsAreClampedToTheirRanges) {
  TIB_fixed speaker{};
  SpeakerBlock_SetDefaults(&speaker);
  speaker.volume = 700;
  channel_->call.pitchSet = 1;
  channel_->call.pitch = 30;
  channel_->call.speedSet = 1;
  channel_->call.speed = 900;
  channel_->callPause = 5;
  EXPECT_EQ(ChannelSettings_Resolve(&speaker, channel_), 1);
  for (int32_t copy = 0; copy < 2; ++copy) {
    EXPECT_EQ(channel_->resolvedSettings[copy][0], 50);
    EXPECT_EQ(channel_->resolvedSettings[copy][1], 400);
    EXPECT_EQ(channel_->resolvedSettings[copy][2], 500);
  }
  EXPECT_EQ(channel_->callPause, -1);
}

TEST_F(SentenceStepTest, PositionsMapThroughThePreparedText) {
  char* text = InitialTextProcess(channel_, "aa bb", 0);
  ASSERT_NE(text, nullptr);
  channel_->textLength = 5;
  // Shift every internal byte by 10 in the caller's text, as a pass that
  // dropped ten bytes before it would.
  for (int32_t i = 0; i < 5; ++i) {
    channel_->positionMaps[kMapStart][i] = i + 10;
    channel_->positionMaps[kMapEnd][i] = i + 10;
  }
  Sentence({{0, 1}, {3, 40}}, 5);  // an end past the text clamps to its last byte
  Channel_MapWordPositions(channel_);
  EXPECT_EQ(channel_->sentence->words[0].textStart, 10);
  EXPECT_EQ(channel_->sentence->words[0].textEnd, 11);
  EXPECT_EQ(channel_->sentence->words[1].textStart, 13);
  EXPECT_EQ(channel_->sentence->words[1].textEnd, 14);
  Mem_Free(text);

  // An empty text maps nothing.
  text = InitialTextProcess(channel_, "", 0);
  ASSERT_NE(text, nullptr);
  channel_->textLength = 0;
  Sentence({{3, 4}}, 0);
  Channel_MapWordPositions(channel_);
  EXPECT_EQ(channel_->sentence->words[0].textStart, 3);
  Mem_Free(text);
}

}  // namespace
