#include <gtest/gtest.h>

#include "engine/kx_engine.h"
#include "normalise/user_dict.h"

namespace {

// Empty dictionaries: a channel links one and its normaliser sets its mode.
UserDict gDicts[3];
UserDict* FakeDict(uintptr_t n) { return &gDicts[n]; }

class ChannelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int32_t i = kChannelSlotFirst; i < kInstanceSlots; ++i) InstanceTable[i] = nullptr;
  }
};

TEST_F(ChannelTest, TwoChannelsAndAThirdRefused) {
  int16_t status = -1;
  TIB_variable* a = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(status, 1);
  TIB_variable* b = CreateVariableTIB(&status, 0, 3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->channelIndex, 0);
  EXPECT_EQ(b->channelIndex, 1);
  EXPECT_EQ(b->speakerSlot, 3);
  EXPECT_TRUE(Engine_AnyChannelTaken());
  EXPECT_TRUE(Engine_SpeakerInUse(3));
  EXPECT_FALSE(Engine_SpeakerInUse(4));

  EXPECT_EQ(CreateVariableTIB(&status, 0, 0), nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(InstanceTable[100], a);  // both channels untouched

  // A slot outside the speaker table is refused before any slot is taken.
  EXPECT_EQ(FreeVariableTIB(b), 1);
  for (int32_t slot : {-1, -1000, kSpeakerSlots, 255}) {
    status = 1;
    EXPECT_EQ(CreateVariableTIB(&status, 0, slot), nullptr) << slot;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(InstanceTable[101], nullptr) << slot;
  }
  b = CreateVariableTIB(&status, 0, 3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(InstanceTable[101], b);

  EXPECT_EQ(FreeVariableTIB(a), 1);
  EXPECT_EQ(InstanceTable[100], nullptr);
  TIB_variable* c = CreateVariableTIB(&status, 0, 0);  // the freed slot is taken again
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->channelIndex, 0);
  EXPECT_EQ(Channel_Destroy(c), 1);
  EXPECT_EQ(Channel_Destroy(nullptr), 0);
  EXPECT_EQ(Channel_DestroyEx(b), 1);
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

TEST_F(ChannelTest, NewChannelInitialValues) {
  int16_t status = 0;
  TIB_variable* c = CreateVariableTIB_Internal(&status, 0, 0, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->depth, 4);
  EXPECT_EQ(c->outputMode, 0);
  EXPECT_EQ(c->stream.textStart, 1);
  EXPECT_EQ(c->emphasisState, 0);
  EXPECT_EQ(c->currentMapLength, -1);
  EXPECT_EQ(c->stream.closingPause, -1);
  EXPECT_EQ(c->stream.callCommaPause, -1);
  EXPECT_EQ(c->lastResolvedMark, -1);
  ASSERT_NE(c->stream.syncNew, nullptr);
  ASSERT_NE(c->stream.syncInternal, nullptr);
  EXPECT_EQ(c->internalSync, 1);
  ASSERT_NE(c->stream.opusDecoder, nullptr);
  ASSERT_NE(c->outputBuffer, nullptr);
  // The stage nodes form a ring in id order.
  StageNode* node = c->stageNodes[0];
  for (int i = 0; i < kStageNodeCount; ++i) {
    EXPECT_EQ(node->id, i);
    node = node->next;
  }
  EXPECT_EQ(node, c->stageNodes[0]);
  EXPECT_EQ(Channel_DestroyInternal(c, 1), 1);
}

TEST_F(ChannelTest, UserDictionaryLinks) {
  struct Case {
    void* slot102;
    void* slot103;
    int32_t index;
    UserDict* linked;
  };
  const Case cases[] = {
      {FakeDict(1), FakeDict(2), 0, FakeDict(1)},  {FakeDict(1), FakeDict(2), 1, FakeDict(2)},
      {FakeDict(1), nullptr, 1, FakeDict(1)},      {FakeDict(1), FakeDict(2), 7, FakeDict(1)},
      {kSlotLoadingMarker, nullptr, 0, nullptr},   // being loaded: no dictionary
      {FakeDict(1), kSlotLoadingMarker, 1, nullptr},
      {nullptr, nullptr, 0, nullptr},
  };
  for (const Case& k : cases) {
    InstanceTable[102] = k.slot102;
    InstanceTable[103] = k.slot103;
    int16_t status = 0;
    TIB_variable* c = CreateVariableTIB(&status, k.index, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->userDict, k.linked) << k.index;
    FreeVariableTIB(c);
  }
}

TEST_F(ChannelTest, CallSettingsAndCommaPause) {
  TIB_fixed speaker;
  SpeakerBlock_SetDefaults(&speaker);
  int16_t status = 0;
  TIB_variable* c = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(c, nullptr);

  Channel_SetCallSettings(&speaker, c, 120, 0, -1, 300, 0);
  EXPECT_EQ(c->call.pitch, 120);
  EXPECT_EQ(c->call.pitchSet, 1);
  EXPECT_EQ(c->call.speed, 50);  // speed 0 is stored as 50
  EXPECT_EQ(c->call.speedSet, 1);
  EXPECT_EQ(c->call.volumeSet, 0);
  EXPECT_EQ(c->callSentencePause, 300);
  EXPECT_EQ(c->call.intonation, 100);
  EXPECT_EQ(c->call.formant, 100);

  Channel_SetCallSettings(&speaker, c, 120, 150, 80, 300, 6);
  EXPECT_EQ(c->call.textMode, 6);
  EXPECT_EQ(c->call.pitch, -1);
  EXPECT_EQ(c->call.pitchSet, 0);
  EXPECT_EQ(c->callSentencePause, -1);
  Channel_SetCallSettings(&speaker, c, 1, 1, 1, 1, -3);
  EXPECT_EQ(c->call.textMode, 0);

  struct PauseCase {
    int32_t ms;
    int32_t stored;
  };
  for (const PauseCase& p : {PauseCase{-1, 200}, PauseCase{70000, 65535}, PauseCase{0, 0}, PauseCase{500, 500}}) {
    Channel_SetCommaPause(&speaker, c, p.ms);
    EXPECT_EQ(c->stream.callCommaPause, p.stored) << p.ms;
  }
  speaker.commaPause = 333;
  Channel_SetCommaPause(&speaker, c, -5);
  EXPECT_EQ(c->stream.callCommaPause, 333);
  EXPECT_EQ(Channel_SetCommaPause(&speaker, nullptr, 10), 1);
  FreeVariableTIB(c);
}

}  // namespace
