// A channel's blocks outlive it: the next channel takes the freed channel
// block and tagger state, cleared only where they are read before written.
// Nothing of an earlier synthesis may reach a later one, so every text
// speaks the same whatever was spoken before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/speaker_suite.h"

namespace {

class ChannelReuse : public SpeakerSuite {};

TEST_F(ChannelReuse, EveryTextSpeaksTheSameWhateverWasSpokenBefore) {
  const char* const texts[] = {
      "hello world.",
      "On 12 March 2024 at 9:30 am, Dr Smith paid $1,250.75 for 3.5 kg of tea at 221B Baker St, "
      "and the colonel thought the yacht looked beautiful in the morning light.",
      "Is it raining? No; it is not! hello, world.",
  };
  std::vector<std::vector<uint8_t>> first;
  for (const char* text : texts) first.push_back(Buffers(KX_BUFFER_PCM16, text));
  for (int32_t i = 2; i >= 0; --i) {
    SCOPED_TRACE(texts[i]);
    const std::vector<uint8_t> again = Buffers(KX_BUFFER_PCM16, texts[i]);
    ASSERT_GT(again.size(), 2000u);
    EXPECT_EQ(again, first[static_cast<size_t>(i)]);
  }
}

}  // namespace
