// The frame-wise buffer calls on the fixture database, driven with a
// phone-text channel: the buffers of every coding against the frames the
// drivers give for the same text, the protocol of start, next and stop with
// its refusals, and the sync records and marks handed out with the buffers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/kx_codecs.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"
#include "engine/kx_buffer_synth.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

// One sentence over phones every Irish speaker has: several frames long.
constexpr const char* kPhrase = "HH EH0 L OW1 , | DH IH1 S | IH1 Z | AH0 | T EH1 S T .";

// A phone-text channel for the buffer calls, with marks at the given text
// positions.
struct PhoneTextSession {
  // The session owns the source, and prepare and done hand the channel the same bare pointer, so
  // the session must live as long as a channel it prepared.
  std::unique_ptr<PhoneTextSource> source = std::make_unique<PhoneTextSource>();
  // Character offsets into the text. Fill them before the start call, since prepare copies them
  // into the channel's list.
  std::vector<int32_t> marks;
  BufferSetup setup;

  // The callbacks capture nothing and reach the session through context, which holds the address
  // of this object. A session must therefore stay where it was built; a moved one would leave
  // context pointing at the old place.
  PhoneTextSession() {
    setup.prepare = [](TIB_variable* channel, void* context) {
      auto* s = static_cast<PhoneTextSession*>(context);
      PhoneText_Attach(channel, s->source.get());
      MarkupItemList* list = channel->markupItems;
      if (s->marks.empty()) return;
      // The array goes to the channel's list and the session keeps no pointer to it. Zeroed memory
      // leaves the fields not set below at 0.
      list->items = static_cast<MarkupItem*>(Mem_AllocZero(static_cast<int32_t>(s->marks.size()), sizeof(MarkupItem)));
      list->count = static_cast<int32_t>(s->marks.size());
      for (size_t i = 0; i < s->marks.size(); ++i) {
        list->items[i].textPosition = s->marks[i];
        // Sample 0 is a real answer, for a mark before the first word, so an unresolved mark
        // starts at -1.
        list->items[i].samplePosition = -1;
      }
    };
    setup.done = [](TIB_variable* channel, void* context) {
      PhoneText_Detach(channel, static_cast<PhoneTextSession*>(context)->source.get());
    };
    setup.context = this;
  }
};

// One call's arguments.
struct Call {
  // The defaults describe a good start of 16-bit PCM on channel 0, so a test sets just the fields
  // it is about.
  int32_t type = KX_BUFFER_PCM16;
  int32_t flag = KX_FLAG_START;
  int32_t channel = 0;
  int32_t slot = 0;
  const char* text = kPhrase;
  bool withSync = false;
  bool nullBuffer = false;
};

// What a call gave back.
struct Answer {
  int32_t result = 0;
  // No call stores -99, so a test can tell a byte count left alone from a stored 0.
  int32_t bytes = -99;
  // A copy, because the buffer the call wrote to lives only as long as Run.
  std::vector<uint8_t> data;
  // Borrowed from the running channel, as is marks: read them before a later call ends the
  // synthesis.
  SyncInfo_New* sync = nullptr;
  MarkupItemList* marks = nullptr;
};

// Holds one fixture database for the suite and loads it afresh for each test, so a changed speaker
// does not carry over. Tests go through Run, which turns a Call into a request and collects what
// came back, and compare the bytes with DriverSamples, which speaks the same text without the
// buffer layer.
class BufferSynthesis : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_buffer_synth_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(dir_->string() + "/", "ire", &error)) << error;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (dir_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  void TearDown() override {
    // Whatever a failed test left running.
    for (int32_t n = 0; n < 2; ++n) {
      // The speaker allows channel numbers 0 and 1, so these two entries cover what a test can
      // have started.
      if (ChannelTable.channel[n] == nullptr) continue;
      Call stop;
      stop.flag = KX_FLAG_STOP;
      stop.channel = n;
      // A stop of another coding is refused with KX_BUFFER_BAD_TYPE and leaves the channel
      // running, so the stop takes the type the channel was started with.
      stop.type = ChannelTable.type[n];
      Run(stop);
    }
    KX_FN(KX_UNLOADTTS)(0);
  }

  Answer Run(const Call& c) {
    Answer a;
    BufferRequest r;
    // Room for a full PCM16 buffer, the largest of the codings; the law codings need half of it
    // and ADPCM a quarter.
    std::vector<uint8_t> buffer(kFrameBytes, 0xEE);
    r.type = c.type;
    r.text = c.text;
    r.buffer = c.nullBuffer ? nullptr : buffer.data();
    r.byteCount = &a.bytes;
    r.flag = c.flag;
    r.channel = c.channel;
    r.slot = c.slot;
    r.withSync = c.withSync;
    r.sync = &a.sync;
    r.marks = &a.marks;
    // Without withSync these stale pointers may still be there after the call, so tests look at
    // sync and marks only when they asked for them.
    a.sync = reinterpret_cast<SyncInfo_New*>(&a);  // stale values the call must replace
    a.marks = reinterpret_cast<MarkupItemList*>(&a);
    a.result = BufferSynth_Run(r, &session_.setup);
    // A count of -99 or 0 leaves data empty, and one above the buffer's size is not copied, as
    // that would read past its end.
    if (a.bytes > 0 && a.bytes <= kFrameBytes) a.data.assign(buffer.begin(), buffer.begin() + a.bytes);
    return a;
  }

  // Start, then next until the synthesis ends; every answer in order.
  std::vector<Answer> RunToEnd(Call c) {
    // The limit of 500 answers in the loop stops a synthesis that never ends from hanging the
    // test; its last answer is then still KX_BUFFER_MORE, which ExpectWholeSynthesis reports.
    std::vector<Answer> answers;
    c.flag = KX_FLAG_START;
    answers.push_back(Run(c));
    c.flag = KX_FLAG_NEXT;
    while (answers.back().result == KX_BUFFER_MORE && answers.size() < 500) answers.push_back(Run(c));
    return answers;
  }

  static std::vector<uint8_t> Joined(const std::vector<Answer>& answers) {
    std::vector<uint8_t> all;
    for (const Answer& a : answers) all.insert(all.end(), a.data.begin(), a.data.end());
    return all;
  }

  // The samples the drivers give for the text on a channel set up as the
  // buffer calls set theirs up.
  std::vector<int16_t> DriverSamples(const char* text) {
    std::vector<int16_t> samples;
    const TIB_fixed* speaker = Engine_Speaker(0);
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    EXPECT_NE(channel, nullptr);
    if (channel == nullptr) return samples;
    auto source = std::make_unique<PhoneTextSource>();
    PhoneText_Attach(channel, source.get());
    // Here and in the next call -1 takes the speaker's own setting. The comparisons are byte for
    // byte, so any difference from the settings of the buffer calls would make them fail.
    Channel_SetCommaPause(speaker, channel, -1);
    Channel_SetCallSettings(speaker, channel, -1, -1, -1, -1, 0);
    std::vector<int16_t> frame(kFrameSamples);
    if (Channel_Start(speaker, channel, Str_Dup(text)) == 0) {
      while (channel->stream.end == 0) {
        const int32_t bytes = Channel_NextFrame(speaker, channel, frame.data());
        // A count of 0 or less ends the loop even when the end flag was never set, so a failing
        // driver cannot keep it running.
        if (bytes <= 0) break;
        samples.insert(samples.end(), frame.begin(), frame.begin() + bytes / 2);
      }
    }
    // Detach comes while both sides still exist: the channel is freed next, and the source goes
    // when the function returns.
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
    return samples;
  }

  // GoogleTest builds a new fixture object for each test, so marks set in one do not reach the
  // next. The member also outlives TearDown, whose stops still need the source.
  PhoneTextSession session_;
  static fs::path* dir_;
};
fs::path* BufferSynthesis::dir_ = nullptr;

// Full buffers with 0, then the last part with 1 and the channel freed.
void ExpectWholeSynthesis(const std::vector<Answer>& answers, int32_t size) {
  // Needs a start that returned KX_BUFFER_MORE and at least one more call. As an example, 10000
  // samples of PCM16 come as 8268, 8268 and 3464 bytes, the last with KX_BUFFER_DONE.
  ASSERT_GE(answers.size(), 2u);
  for (size_t i = 0; i + 1 < answers.size(); ++i) {
    EXPECT_EQ(answers[i].result, KX_BUFFER_MORE) << "buffer " << i;
    EXPECT_EQ(answers[i].bytes, size) << "buffer " << i;
  }
  EXPECT_EQ(answers.back().result, KX_BUFFER_DONE);
  EXPECT_LT(answers.back().bytes, size);
}

TEST_F(BufferSynthesis, BuffersOfEveryCodingHoldTheDriversSpeech) {
  const std::vector<int16_t> pcm = DriverSamples(kPhrase);
  // More than three frames give several full buffers before the last, so state that has to run on
  // between calls is put to use.
  ASSERT_GT(pcm.size(), 3u * kFrameSamples);
  // ADPCM packs two samples into a byte; an odd count would leave half a byte over and spoil the
  // sizes below.
  ASSERT_EQ(pcm.size() % 2, 0u);

  // 16-bit PCM is the frames as they are.
  std::vector<uint8_t> expected(pcm.size() * 2);
  std::memcpy(expected.data(), pcm.data(), expected.size());
  struct Case {
    int32_t type, size;
  };
  // The sizes all stand for the same 4134 samples: two bytes each for PCM16, one for the law
  // codings, half a byte for ADPCM.
  for (const Case c : {Case{KX_BUFFER_PCM16, 8268}, Case{KX_BUFFER_ALAW, 4134}, Case{KX_BUFFER_MULAW, 4134},
                       Case{KX_BUFFER_ADPCM, 2067}}) {
    SCOPED_TRACE(c.type);
    Call call;
    call.type = c.type;
    const std::vector<Answer> answers = RunToEnd(call);
    ExpectWholeSynthesis(answers, c.size);
    const std::vector<uint8_t> got = Joined(answers);
    std::vector<uint8_t> want;
    switch (c.type) {
      case KX_BUFFER_PCM16: want = expected; break;
      case KX_BUFFER_ALAW:
        for (int16_t s : pcm) want.push_back(ALaw_Encode(s));
        break;
      case KX_BUFFER_MULAW:
        for (int16_t s : pcm) want.push_back(MuLaw_Encode(s));
        break;
      default: {
        // One ADPCM stream: the coder state runs on from buffer to buffer.
        AdpcmState state{};
        want.resize(pcm.size() / 2);
        // The whole speech is coded in one call here, while the buffer calls code it frame by
        // frame. The bytes agree only if the step and predictor are kept from one buffer to the
        // next.
        OkiAdpcm_Encode(pcm.data(), want.data(), static_cast<int32_t>(pcm.size()), 0, &state);
      }
    }
    EXPECT_EQ(got, want);
    // Two separate records must both be clear: the table of channel numbers the buffer calls keep,
    // and the engine's own channel slots.
    EXPECT_EQ(ChannelTable.channel[0], nullptr);
    EXPECT_FALSE(Engine_AnyChannelTaken());

    if (c.type == KX_BUFFER_ADPCM) {
      // Decoded as one stream, the buffers follow the speech closely.
      AdpcmState state{};
      std::vector<int16_t> decoded(got.size() * 2);
      OkiAdpcm_Decode(got.data(), decoded.data(), static_cast<int32_t>(got.size()), 0, &state);
      double error = 0, signal = 0;
      for (size_t i = 0; i < pcm.size(); ++i) {
        error += std::pow(static_cast<double>(decoded[i]) - pcm[i], 2);
        signal += std::pow(static_cast<double>(pcm[i]), 2);
      }
      // ADPCM is lossy, so the samples cannot be compared for equality. An error energy below a
      // tenth of the signal's means a signal-to-noise ratio better than 10 dB.
      EXPECT_LT(error, 0.1 * signal);
    }
    // The synthesis is over: a next finds nothing running.
    call.flag = KX_FLAG_NEXT;
    EXPECT_EQ(Run(call).result, KX_BUFFER_NO_CHANNEL);
  }
}

TEST_F(BufferSynthesis, ASpeechShorterThanABufferEndsWithTheStart) {
  Call call;
  call.text = "AH0 .";
  // A single phone fits in one frame of 4134 samples, so the start itself returns KX_BUFFER_DONE
  // and frees the channel. ExpectWholeSynthesis does not suit this, as it wants two answers or
  // more.
  const Answer a = Run(call);
  EXPECT_EQ(a.result, KX_BUFFER_DONE);
  EXPECT_GT(a.bytes, 0);
  EXPECT_LT(a.bytes, kFrameBytes);
  EXPECT_EQ(ChannelTable.channel[0], nullptr);
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

TEST_F(BufferSynthesis, RefusalsComeInTheOrderOfTheChecks) {
  struct Case {
    const char* name;
    Call call;
    int32_t result;
    int32_t bytes;  // -99: not stored
  };
  auto call = [](int32_t flag, int32_t channel, int32_t slot, const char* text, bool nullBuffer) {
    Call c;
    c.flag = flag;
    c.channel = channel;
    c.slot = slot;
    c.text = text;
    c.nullBuffer = nullBuffer;
    return c;
  };
  // Several cases carry more than one fault, and the result tells which check came first. The
  // first has an empty slot, a bad channel, no text and no buffer, and must answer
  // KX_BUFFER_NO_SPEAKER, the one refusal here that stores a byte count. In the second, slot 100
  // falls back to slot 0, which has a speaker, so the bad channel 2 is what gets reported.
  const Case cases[] = {
      {"no speaker before a bad channel", call(KX_FLAG_START, 2, 5, nullptr, true), KX_BUFFER_NO_SPEAKER, 0},
      {"a slot of 100 or more is slot 0", call(KX_FLAG_START, 2, 100, kPhrase, false), KX_BUFFER_NO_CHANNEL, -99},
      {"channel 2 before a null buffer", call(KX_FLAG_START, 2, 0, nullptr, true), KX_BUFFER_NO_CHANNEL, -99},
      {"a negative channel", call(KX_FLAG_NEXT, -1, 0, kPhrase, false), KX_BUFFER_NO_CHANNEL, -99},
      {"a null buffer before the text", call(KX_FLAG_START, 0, 0, nullptr, true), KX_BUFFER_NULL_BUFFER, -99},
      {"a null text", call(KX_FLAG_START, 0, 0, nullptr, false), KX_BUFFER_BAD_TEXT, -99},
      {"an empty text", call(KX_FLAG_START, 0, 0, "", false), KX_BUFFER_EMPTY_TEXT, -99},
      {"a next with nothing running", call(KX_FLAG_NEXT, 1, 0, kPhrase, false), KX_BUFFER_NO_CHANNEL, -99},
      {"a stop with nothing running", call(3, 0, 0, kPhrase, false), KX_BUFFER_NO_CHANNEL, -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool withSync : {false, true}) {
      Call k = c.call;
      k.withSync = withSync;
      const Answer a = Run(k);
      EXPECT_EQ(a.result, c.result);
      EXPECT_EQ(a.bytes, c.bytes);
      if (withSync) {
        EXPECT_EQ(a.sync, nullptr);
      }
      // A refused call must not leave an engine channel taken, or the cases after it would run
      // short of slots.
      EXPECT_FALSE(Engine_AnyChannelTaken());
    }
  }

  // The speaker's channel limit bounds the channel numbers.
  Engine_Speaker(0)->channelLimit = 1;
  // Channel 1 is a good number under the usual limit of 2, so the lowered limit alone causes this
  // refusal.
  EXPECT_EQ(Run(call(KX_FLAG_START, 1, 0, kPhrase, false)).result, KX_BUFFER_NO_CHANNEL);
  Engine_Speaker(0)->channelLimit = 2;

  // No engine channel slot free: the start fails and its number stays idle.
  int16_t status = 0;
  // These two take the engine's slots directly, without entering ChannelTable. Channel number 0 is
  // thus idle and valid, and the start fails for want of a slot.
  TIB_variable* a = CreateVariableTIB(&status, 0, 0);
  TIB_variable* b = CreateVariableTIB(&status, 0, 0);
  EXPECT_EQ(Run(call(KX_FLAG_START, 0, 0, kPhrase, false)).result, KX_BUFFER_NO_CHANNEL);
  EXPECT_EQ(ChannelTable.channel[0], nullptr);
  // TearDown stops only what ChannelTable lists, so these channels have to be freed here.
  FreeVariableTIB(a);
  FreeVariableTIB(b);
}

TEST_F(BufferSynthesis, TwoChannelNumbersRunSideBySide) {
  const std::vector<int16_t> pcm = DriverSamples(kPhrase);
  Call first, second;
  second.channel = 1;
  // Both starts come before any next, so the two syntheses overlap from the first buffer on.
  std::vector<Answer> answers[2] = {{Run(first)}, {Run(second)}};
  // A start on a running channel number is refused and changes nothing.
  EXPECT_EQ(Run(second).result, KX_BUFFER_BUSY);
  first.flag = second.flag = KX_FLAG_NEXT;
  while (answers[0].back().result == KX_BUFFER_MORE || answers[1].back().result == KX_BUFFER_MORE) {
    // A number that has finished must not be asked again: the next would answer
    // KX_BUFFER_NO_CHANNEL and spoil its list of answers.
    if (answers[0].back().result == KX_BUFFER_MORE) answers[0].push_back(Run(first));
    if (answers[1].back().result == KX_BUFFER_MORE) answers[1].push_back(Run(second));
  }
  for (const auto& one : answers) {
    ExpectWholeSynthesis(one, kFrameBytes);
    const std::vector<uint8_t> got = Joined(one);
    // The sizes are checked first because memcmp reads got.size() bytes from both sides.
    ASSERT_EQ(got.size(), pcm.size() * 2);
    EXPECT_EQ(std::memcmp(got.data(), pcm.data(), got.size()), 0);
  }
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

TEST_F(BufferSynthesis, ACallOfAnotherCodingIsRefusedAndTheSynthesisGoesOn) {
  const std::vector<int16_t> pcm = DriverSamples(kPhrase);
  Call call;
  std::vector<Answer> answers = {Run(call)};
  ASSERT_EQ(answers[0].result, KX_BUFFER_MORE);
  // Kept to show that a refused call neither frees the running channel nor puts another in its
  // place.
  const TIB_variable* channel = ChannelTable.channel[0];
  for (const int32_t flag : {KX_FLAG_NEXT, KX_FLAG_STOP}) {
    Call other = call;
    other.flag = flag;
    other.type = KX_BUFFER_ALAW;
    const Answer a = Run(other);
    EXPECT_EQ(a.result, KX_BUFFER_BAD_TYPE);
    EXPECT_EQ(a.bytes, -99);
    EXPECT_EQ(ChannelTable.channel[0], channel);
  }
  call.flag = KX_FLAG_NEXT;
  while (answers.back().result == KX_BUFFER_MORE) answers.push_back(Run(call));
  ExpectWholeSynthesis(answers, kFrameBytes);
  const std::vector<uint8_t> got = Joined(answers);
  ASSERT_EQ(got.size(), pcm.size() * 2);
  // Equality with the drivers' speech shows that the refused next used up no frame; otherwise 4134
  // samples would be missing.
  EXPECT_EQ(std::memcmp(got.data(), pcm.data(), got.size()), 0);
}

TEST_F(BufferSynthesis, AStopEndsTheSynthesis) {
  for (const bool withSync : {false, true}) {
    SCOPED_TRACE(withSync);
    Call call;
    call.withSync = withSync;
    ASSERT_EQ(Run(call).result, KX_BUFFER_MORE);
    call.flag = KX_FLAG_NEXT;
    ASSERT_EQ(Run(call).result, KX_BUFFER_MORE);
    // The plain number 7 must be taken as a stop. It ends the synthesis with KX_BUFFER_DONE like a
    // natural end, but hands out no more speech.
    call.flag = 7;
    const Answer stop = Run(call);
    EXPECT_EQ(stop.result, KX_BUFFER_DONE);
    EXPECT_EQ(stop.bytes, 0);
    if (withSync) {
      EXPECT_EQ(stop.sync, nullptr);
    }
    EXPECT_EQ(ChannelTable.channel[0], nullptr);
    EXPECT_FALSE(Engine_AnyChannelTaken());
    call.flag = KX_FLAG_NEXT;
    EXPECT_EQ(Run(call).result, KX_BUFFER_NO_CHANNEL);
  }
}

TEST_F(BufferSynthesis, TheExportsHandTheirArgumentsOn) {
  // Each case differs from a good call in one argument, so a wrapper that
  // mixes two of them up gives another answer.
  struct Case {
    const char* name;
    int32_t type, flag, channel, slot;
    const char* text;
    bool nullBuffer;
    int32_t result;
  };
  // The exports take no BufferSetup, so no phone-text source can be attached. The cases are
  // therefore chosen to be answered before any speech is made: refusals, and a size query whose
  // answer is the return value itself.
  const Case cases[] = {
      {"type", 4, KX_FLAG_START, 0, 0, kPhrase, false, KX_BUFFER_BAD_TYPE},
      {"flag", 1, KX_FLAG_SIZE_QUERY, 0, 0, kPhrase, false, KX_BUFFER_BYTES_LAW},
      {"channel", 0, KX_FLAG_START, 2, 0, kPhrase, false, KX_BUFFER_NO_CHANNEL},
      {"slot", 0, KX_FLAG_START, 0, 3, kPhrase, false, KX_BUFFER_NO_SPEAKER},
      {"text", 0, KX_FLAG_START, 0, 0, "", false, KX_BUFFER_EMPTY_TEXT},
      {"buffer", 0, KX_FLAG_START, 0, 0, kPhrase, true, KX_BUFFER_NULL_BUFFER},
      {"next", 0, KX_FLAG_NEXT, 1, 0, kPhrase, false, KX_BUFFER_NO_CHANNEL},
  };
  std::vector<uint8_t> buffer(kFrameBytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* out = c.nullBuffer ? nullptr : buffer.data();
    int32_t count = -99;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    // The four parameter lists differ: Ext has one more -1 setting, EX adds the sync and mark
    // pointers, and UserConfig adds a last argument to those. All must give the same answer.
    EXPECT_EQ(KX_FN(KX_TextToBuffer)(c.type, c.text, out, &count, c.flag, c.channel, c.slot, -1, -1, -1, -1, 0, 0),
              c.result);
    EXPECT_EQ(KX_FN(KX_TextToBufferExt)(c.type, c.text, out, &count, c.flag, c.channel, c.slot, -1, -1, -1, -1, -1,
                                        0, 0),
              c.result);
    EXPECT_EQ(KX_FN(KX_TextToBufferEX)(c.type, c.text, out, &count, c.flag, c.channel, c.slot, &sync, &marks, -1,
                                       -1, -1, -1, 0, 0),
              c.result);
    EXPECT_EQ(KX_FN(KX_TextToBufferEX_UserConfig)(c.type, c.text, out, &count, c.flag, c.channel, c.slot, &sync,
                                                  &marks, -1, -1, -1, -1, 0, 0, 1),
              c.result);
  }
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

// ---- Sync records ---------------------------------------------------------------------

// The samples of the ring between the frame's first and last sample.
int64_t CoveredSamples(const SyncInfo_New& r) {
  // The loop counts the first word whole, so the part before the frame is taken off in advance.
  // With words of 5000 and 4000 samples and a frame from sample 4134 of the first to sample 3267
  // of the second, the sum is -4134 + 5000 + 3268 = 4134.
  int64_t total = -r.frameStart.sampleInWord;
  // The index wraps at wordCapacity because the records form a ring: a frame may start near its
  // end and finish at its beginning.
  for (int32_t w = r.frameStart.word;; w = (w + 1) % r.wordCapacity) {
    total += w == r.frameEnd.word ? r.frameEnd.sampleInWord + 1 : r.words[w].samples;
    if (w == r.frameEnd.word) break;
  }
  return total;
}

TEST_F(BufferSynthesis, SyncRecordsFollowEveryBuffer) {
  const std::vector<int16_t> pcm = DriverSamples(kPhrase);
  for (const int32_t type : {KX_BUFFER_PCM16, KX_BUFFER_ALAW}) {
    SCOPED_TRACE(type);
    const int32_t bytesPerSample = type == KX_BUFFER_PCM16 ? 2 : 1;
    Call call;
    call.type = type;
    call.withSync = true;
    // Makes the check below demand that the first buffer start at sample 0.
    int32_t previousEnd = -1;
    int64_t delivered = 0;
    std::vector<Answer> answers;
    for (call.flag = KX_FLAG_START;; call.flag = KX_FLAG_NEXT) {
      const TIB_variable* channel = ChannelTable.channel[0];
      answers.push_back(Run(call));
      const Answer& a = answers.back();
      if (a.result != KX_BUFFER_MORE) break;
      // Before the start the table entry was still empty, so the channel is looked up again after
      // the call that filled it.
      if (channel == nullptr) channel = ChannelTable.channel[0];
      ASSERT_NE(channel, nullptr);
      // The call hands out the channel's own records and not copies, so they are checked here,
      // before the next call moves them on.
      ASSERT_EQ(a.sync, channel->stream.syncNew);
      ASSERT_EQ(a.marks, channel->markupItems);
      // A text without marks resolves none.
      EXPECT_EQ(a.marks->first, -1);
      EXPECT_EQ(a.marks->last, -1);
      const int32_t samples = a.bytes / bytesPerSample;
      ASSERT_GT(samples, 0) << "a buffer without marks to resolve is never empty";
      const SyncInfo_New& r = *a.sync;
      EXPECT_EQ(r.frameStart.sample, previousEnd + 1);
      // Both ends are inclusive: a full first buffer covers samples 0 to 4133 and the second
      // starts at 4134.
      EXPECT_EQ(r.frameEnd.sample, r.frameStart.sample + samples - 1);
      EXPECT_EQ(CoveredSamples(r), samples);
      EXPECT_LT(r.frameEnd.sampleInPhone, r.words[r.frameEnd.word].phones[r.frameEnd.phone].samples);
      previousEnd = r.frameEnd.sample;
      delivered += samples;
      if (answers.size() > 500) break;
    }
    // The last part buffer returned 0 like the others; the call after it
    // ended the synthesis with no bytes and no records.
    ASSERT_GE(answers.size(), 3u);
    // With sync asked for, the short buffer still returns KX_BUFFER_MORE, so it is the last but
    // one answer. Without sync it comes together with KX_BUFFER_DONE.
    EXPECT_LT(answers[answers.size() - 2].bytes, kFrameSamples * bytesPerSample);
    EXPECT_EQ(answers.back().result, KX_BUFFER_DONE);
    EXPECT_EQ(answers.back().bytes, 0);
    EXPECT_EQ(answers.back().sync, nullptr);
    EXPECT_EQ(answers.back().marks, nullptr);
    EXPECT_EQ(delivered, static_cast<int64_t>(pcm.size()));
    EXPECT_FALSE(Engine_AnyChannelTaken());
  }
}

TEST_F(BufferSynthesis, MarksResolveToTheSamplesOfTheirPlaces) {
  // Two blanks before the first word; marks before it, between words and
  // after the last one (on the full stop).
  const std::string text = std::string("  ") + kPhrase;
  // With the two blanks in front, the marks fall at 0, 17, 42 and 54, the last being the index of
  // the full stop.
  const int32_t between1 = static_cast<int32_t>(text.find('|'));
  const int32_t between4 = static_cast<int32_t>(text.rfind('|'));
  const int32_t after = static_cast<int32_t>(text.size()) - 1;
  // Must be set before the first Run, as the start builds the channel's mark list from it.
  session_.marks = {0, between1, between4, after};

  struct Resolved {
    int32_t position = -1, offset = -1;
    int32_t bufferStart = -1;  // the first sample of the buffer that resolved it
    bool byExtraCall = false;
  };
  std::vector<Resolved> resolved(session_.marks.size());
  // The channel's records go away with the channel, yet samplesBefore needs them after the loop.
  // This copy is allocated and freed through the exported pair of functions.
  std::unique_ptr<SyncInfo_New, void (*)(SyncInfo_New*)> ring(KX_FN(KX_AllocSyncInfo_New)(),
                                                               [](SyncInfo_New* r) { KX_FN(KX_FreeSyncInfo_New)(r); });
  Call call;
  call.text = text.c_str();
  call.withSync = true;
  int64_t delivered = 0;
  std::vector<Answer> answers;
  for (call.flag = KX_FLAG_START; answers.size() < 500; call.flag = KX_FLAG_NEXT) {
    answers.push_back(Run(call));
    const Answer& a = answers.back();
    if (a.result != KX_BUFFER_MORE) break;
    ASSERT_NE(a.marks, nullptr);
    // No bytes together with KX_BUFFER_MORE marks a call made just to resolve marks. It has no
    // frame, so the ring is not copied and no buffer start is noted.
    const bool extra = a.bytes == 0;
    if (!extra) KX_FN(KX_CopySyncInfo_New)(ring.get(), a.sync);
    // first is -1 when the call resolved nothing, which skips the loop; last is inclusive.
    for (int32_t i = a.marks->first; i >= 0 && i <= a.marks->last; ++i) {
      EXPECT_EQ(resolved[i].position, -1) << "mark " << i << " resolved twice";
      resolved[i] = {a.marks->items[i].samplePosition, a.marks->items[i].sampleOffset,
                     extra ? -1 : a.sync->frameStart.sample, extra};
    }
    delivered += a.bytes / 2;
  }
  ASSERT_GE(answers.size(), 3u);
  // The extra call after the last buffer gave the last mark its place with
  // no bytes; the call after that ended the synthesis.
  EXPECT_EQ(answers[answers.size() - 2].result, KX_BUFFER_MORE);
  EXPECT_EQ(answers[answers.size() - 2].bytes, 0);
  EXPECT_EQ(answers.back().result, KX_BUFFER_DONE);
  EXPECT_EQ(answers.back().bytes, 0);

  // Where each mark belongs: after every word entry that ends before it.
  auto samplesBefore = [&](int32_t position) {
    // Entries are summed from index 0, which holds as long as the ring has not wrapped for this
    // short text. For the mark at 17, the first word ends at 13 and counts, while the second ends
    // at 26 and does not.
    int64_t total = 0;
    for (int32_t w = 0; w < ring->writeIndex; ++w)
      if (ring->words[w].textEnd < position) total += ring->words[w].samples;
    return total;
  };
  // The last word ends at 52, before the full stop at 54, so the sum takes in all entries and must
  // equal the samples delivered. This also confirms the copied ring is complete before the marks
  // are measured against it.
  EXPECT_EQ(samplesBefore(after), delivered);
  for (size_t i = 0; i < resolved.size(); ++i) {
    SCOPED_TRACE(i);
    const Resolved& r = resolved[i];
    EXPECT_EQ(r.position, samplesBefore(session_.marks[i]));
    // Only the mark after the last word has to wait for the call without bytes; the other three
    // come with a buffer.
    EXPECT_EQ(r.byExtraCall, i + 1 == resolved.size());
    // The offset counts from the start of the buffer: a mark at sample 5000 in a buffer starting
    // at 4134 has offset 866. For the extra call the check comes down to an offset of 0.
    EXPECT_EQ(r.position - r.offset, r.byExtraCall ? r.position : r.bufferStart);
  }
  // A mark before the leading blanks has no word entry ahead of it and so sits at the very first
  // sample.
  EXPECT_EQ(resolved[0].position, 0);
  EXPECT_GT(resolved[1].position, 0);
  EXPECT_GT(resolved[2].position, resolved[1].position);
}

}  // namespace
