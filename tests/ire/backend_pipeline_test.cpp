// The whole back end through the drivers, on the fixture database: phone-text
// sentences go through the sentence step, structure, boundaries, durations,
// F0, unit selection and rendering, and come out as frames of PCM whose
// samples the sync records account for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "kxdb/speaker_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSentencePauseSamples = kSentencePauseDefault * 22;
constexpr int32_t kCommaPauseSamples = kCommaPauseDefault * 22;

// Two sentences over phones every Irish speaker has; the first has a comma.
constexpr const char* kFirstSentence = "HH EH0 L OW1 , | DH IH1 S | IH1 Z | AH0 | T EH1 S T .";
constexpr const char* kSecondSentence = "S OW1 | M AA1 N II0 ?";

struct SyncWord {
  int32_t samples, textStart, textEnd, sentenceWords, wordIndex;
};

struct Rendering {
  int32_t start = 0;
  std::vector<int32_t> frameBytes;
  std::vector<uint8_t> endAfterFrame;
  std::vector<int16_t> samples;
  std::vector<SyncWord> sync;
  // The first sentence as the stages left it.
  int32_t phraseCount = 0;
  int32_t wordCount = 0;
  std::vector<int16_t> firstWordDurations;
  std::vector<int16_t> firstSyllableF0;

  int64_t SyncTotal() const {
    int64_t total = 0;
    for (const SyncWord& w : sync) total += w.samples;
    return total;
  }
  double Rms() const {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
  }
};

const std::vector<kxdb::ContainerEntry>& FixtureEntries() {
  static const std::vector<kxdb::ContainerEntry> entries = [] {
    std::vector<kxdb::ContainerEntry> e;
    std::string error;
    if (!kxdb::FixtureDatabaseEntries("ire", &e, &error)) ADD_FAILURE() << error;
    return e;
  }();
  return entries;
}

// The fixture with a speaker of every other phone in place of its own; the
// phones it has in *present.
std::vector<kxdb::ContainerEntry> HalfPhoneEntries(std::set<uint8_t>* present) {
  const kxdb::LangProfile& profile = *kxdb::FindLangProfile("ire");
  kxdb::SyntheticSpeakerOptions options;
  options.phoneStride = 2;
  kxdb::SpeakerDescription speaker = kxdb::MakeSyntheticSpeaker(profile, options);
  speaker.speakerFolder = kxdb::FindFixtureVoice("ire")->speakerFolder;
  for (const auto& sub : speaker.subDatabases)
    for (const auto& rec : sub.recordings)
      for (const auto& ph : rec.phones)
        if (ph.phone != kxdb::kPausePhone) present->insert(ph.phone);
  kxdb::SpeakerWriteResult written;
  std::string error;
  EXPECT_TRUE(kxdb::WriteSpeakerDatabase(profile, speaker, {}, &written, &error)) << error;

  const std::string root = "data-" + speaker.speakerFolder + "/P22/";
  std::vector<kxdb::ContainerEntry> entries;
  for (const kxdb::ContainerEntry& e : FixtureEntries()) {
    const bool speakerFile = e.name.rfind(root, 0) == 0 && e.name.rfind(root + "ttsdata/tree3/", 0) != 0;
    if (!speakerFile) entries.push_back(e);
  }
  entries.insert(entries.end(), written.entries.begin(), written.entries.end());
  return entries;
}

class BackendPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_pipeline_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(Folder("full"), "ire", &error, &FixtureEntries())) << error;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Folder(const std::string& name) { return (*dir_ / name).string() + "/"; }

  void SetUp() override { ASSERT_EQ(Load(Folder("full")), 0); }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }
  int32_t Load(const std::string& folder) {
    return KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1);
  }

  // Renders the phone text on a new channel of slot 0 through the drivers;
  // `configure` sets the channel up before the start.
  Rendering Render(const std::string& text, const std::function<void(TIB_variable*)>& configure = {}) {
    Rendering r;
    const TIB_fixed* speaker = Engine_Speaker(0);
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    EXPECT_NE(channel, nullptr);
    if (channel == nullptr || speaker == nullptr) return r;
    auto source = std::make_unique<PhoneTextSource>();
    PhoneText_Attach(channel, source.get());
    if (configure) configure(channel);
    r.start = Channel_Start(speaker, channel, Str_Dup(text.c_str()));
    const SentenceRecord& s = *channel->sentence;
    r.phraseCount = s.phraseCount;
    r.wordCount = s.wordCount;
    if (s.wordCount > 0) {
      r.firstWordDurations.assign(s.words[0].durations, s.words[0].durations + s.words[0].phoneCount);
      if (s.words[0].syllableCount > 0)
        r.firstSyllableF0.assign(s.words[0].syllables[0].f0, s.words[0].syllables[0].f0 + kSyllableF0Values);
    }
    std::vector<int16_t> frame(kFrameSamples);
    while (r.start == 0 && channel->stream.end == 0 && r.frameBytes.size() < 2000) {
      const int32_t bytes = Channel_NextFrame(speaker, channel, frame.data());
      r.frameBytes.push_back(bytes);
      r.endAfterFrame.push_back(channel->stream.end);
      r.samples.insert(r.samples.end(), frame.begin(), frame.begin() + bytes / 2);
    }
    const SyncInfo_New* sync = channel->stream.syncNew;
    EXPECT_LT(sync->writeIndex, sync->wordCapacity);  // no wrap in these texts
    for (int32_t i = 0; i < sync->writeIndex; ++i) {
      const SyncWordEntry& w = sync->words[i];
      r.sync.push_back({w.samples, w.textStart, w.textEnd, w.sentenceWordCount, w.wordIndex});
    }
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
    return r;
  }

  // Frames: all full but the last, which is not empty; the end flag only
  // after the last; the sync records hold every sample.
  static void ExpectWellFormed(const Rendering& r) {
    ASSERT_EQ(r.start, 0);
    ASSERT_FALSE(r.frameBytes.empty());
    for (size_t i = 0; i + 1 < r.frameBytes.size(); ++i) {
      EXPECT_EQ(r.frameBytes[i], kFrameBytes) << "frame " << i;
      EXPECT_EQ(r.endAfterFrame[i], 0) << "frame " << i;
    }
    EXPECT_GT(r.frameBytes.back(), 0);
    EXPECT_LE(r.frameBytes.back(), kFrameBytes);
    EXPECT_EQ(r.frameBytes.back() % 2, 0);
    EXPECT_EQ(r.endAfterFrame.back(), 1);
    EXPECT_EQ(r.SyncTotal(), static_cast<int64_t>(r.samples.size()));
  }

  static fs::path* dir_;
};
fs::path* BackendPipeline::dir_ = nullptr;

// The samples each word of each sentence received, by (sentence, word).
std::vector<std::vector<int64_t>> WordSamples(const Rendering& r) {
  std::vector<std::vector<int64_t>> out;
  int32_t previousIndex = -1;
  for (const SyncWord& w : r.sync) {
    if (out.empty() || w.wordIndex < previousIndex) out.emplace_back(static_cast<size_t>(w.sentenceWords), 0);
    if (w.wordIndex >= 0 && w.wordIndex < static_cast<int32_t>(out.back().size()))
      out.back()[static_cast<size_t>(w.wordIndex)] += w.samples;
    previousIndex = w.wordIndex;
  }
  return out;
}

TEST_F(BackendPipeline, SentenceRunsThroughEveryStageIntoFrames) {
  const Rendering r = Render(kFirstSentence);
  ExpectWellFormed(r);
  // About a tenth of a second per phone of the fixture's duration trees;
  // no sentence pause before the first sentence.
  EXPECT_GT(r.samples.size(), 12u * 1000u);
  EXPECT_LT(r.samples.size(), 12u * 6000u + kCommaPauseSamples);
  EXPECT_GT(r.Rms(), 200.0);
  EXPECT_GT(*std::max_element(r.samples.begin(), r.samples.end()), 2000);

  // The stages: the comma splits two phrases; durations from the duration
  // trees (1600 inside a phrase, 2400 at its end); F0 from the vector trees.
  EXPECT_EQ(r.wordCount, 5);
  EXPECT_EQ(r.phraseCount, 2);
  ASSERT_EQ(r.firstWordDurations.size(), 4u);
  for (int16_t d : r.firstWordDurations) EXPECT_TRUE(d == 1600 || d == 2400) << d;
  ASSERT_FALSE(r.firstSyllableF0.empty());
  EXPECT_NE(r.firstSyllableF0[0], kSyllableF0Preset);

  // Every word sounds, and the sync entries point at the words' phones in
  // the text (punctuation outside them).
  const auto words = WordSamples(r);
  ASSERT_EQ(words.size(), 1u);
  ASSERT_EQ(words[0].size(), 5u);
  for (int64_t n : words[0]) EXPECT_GT(n, 0);
  const std::string text = kFirstSentence;
  std::set<std::string> spans;
  for (const SyncWord& w : r.sync) spans.insert(text.substr(static_cast<size_t>(w.textStart),
                                                            static_cast<size_t>(w.textEnd - w.textStart + 1)));
  EXPECT_EQ(spans, (std::set<std::string>{"HH EH0 L OW1", "DH IH1 S", "IH1 Z", "AH0", "T EH1 S T"}));
}

TEST_F(BackendPipeline, PausesBetweenPhrasesAndSentences) {
  const std::string two = std::string(kFirstSentence) + " | " + kSecondSentence;
  // The pauses of the call; -1 takes the speaker's.
  struct Case {
    const char* text;
    int32_t sentencePause, commaPause;
    int64_t extra;  // samples beyond the rendering with both pauses 0
  };
  const Case cases[] = {
      {kFirstSentence, -1, 0, 0},  // no sentence pause before the first sentence
      {kFirstSentence, 2000, 0, 0},
      {kFirstSentence, 0, -1, kCommaPauseSamples},
      {kFirstSentence, 0, 300, 300 * 22},
      {two.c_str(), -1, 0, kSentencePauseSamples},
      {two.c_str(), 300, 0, 300 * 22},
      {two.c_str(), -1, -1, kSentencePauseSamples + kCommaPauseSamples},
  };
  auto pauses = [](int32_t sentencePause, int32_t commaPause) {
    return [=](TIB_variable* c) {
      c->callSentencePause = sentencePause;
      Channel_SetCommaPause(Engine_Speaker(0), c, commaPause);
    };
  };
  const Rendering oneBare = Render(kFirstSentence, pauses(0, 0));
  const Rendering twoBare = Render(two, pauses(0, 0));
  ExpectWellFormed(oneBare);
  ExpectWellFormed(twoBare);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.sentencePause) + " / " + std::to_string(c.commaPause));
    const Rendering r = Render(c.text, pauses(c.sentencePause, c.commaPause));
    ExpectWellFormed(r);
    const Rendering& bare = c.text == two.c_str() ? twoBare : oneBare;
    EXPECT_EQ(static_cast<int64_t>(r.samples.size()) - static_cast<int64_t>(bare.samples.size()), c.extra);
  }

  // Both sentences are in the sync records, each with its own words.
  const auto words = WordSamples(twoBare);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].size(), 5u);
  ASSERT_EQ(words[1].size(), 2u);
  for (const auto& sentence : words)
    for (int64_t n : sentence) EXPECT_GT(n, 0);
}

TEST_F(BackendPipeline, WordWhosePhoneTheSpeakerLacksStillRenders) {
  KX_FN(KX_UNLOADTTS)(0);
  std::set<uint8_t> present;
  std::string error;
  const std::vector<kxdb::ContainerEntry> entries = HalfPhoneEntries(&present);
  ASSERT_TRUE(kxdb::WriteFixtureDatabase(Folder("half"), "ire", &error, &entries)) << error;
  ASSERT_EQ(Load(Folder("half")), 0);

  // Names of phones the speaker has and of one it lacks (EN0 is split by
  // the loader, so it is not a phone of its own).
  std::vector<std::string> consonants, vowels;
  std::string missing;
  for (int32_t code = 1; code < kPhoneCount; ++code) {
    const std::string name = PhoneTable[code];
    if (name == "EN0") continue;
    const bool vowel = PhoneVowelFlags[code] != 0;
    if (present.count(static_cast<uint8_t>(code)) == 0) {
      if (missing.empty() && vowel) missing = name;
      continue;
    }
    (vowel ? vowels : consonants).push_back(name);
  }
  ASSERT_GE(consonants.size(), 3u);
  ASSERT_GE(vowels.size(), 2u);
  ASSERT_FALSE(missing.empty());
  const std::string before = consonants[0] + " " + vowels[0] + " " + consonants[1];
  const std::string mixed = consonants[2] + " " + missing + " " + consonants[0];
  const std::string after = vowels[1] + " " + consonants[1];
  const std::string text = before + " | " + missing + " | " + mixed + " | " + after + " .";
  SCOPED_TRACE(text);

  const Rendering r = Render(text);
  ExpectWellFormed(r);
  EXPECT_GT(r.Rms(), 200.0);
  const auto words = WordSamples(r);
  ASSERT_EQ(words.size(), 1u);
  ASSERT_EQ(words[0].size(), 4u);
  // Unit selection finds the lacking phone a unit of another class: every
  // word sounds, the one of the lacking phone alone too.
  for (int64_t n : words[0]) EXPECT_GT(n, 0);
}

TEST_F(BackendPipeline, TextsWithoutWordsGiveNoSentence) {
  for (const char* text : {"", "   ", " | | ", ". | ,", "XX YY | QQ ."}) {
    SCOPED_TRACE(text);
    const Rendering r = Render(text);
    EXPECT_EQ(r.start, -1);
    EXPECT_TRUE(r.frameBytes.empty());
  }
  // Words without phones are passed over; the sentence after them speaks.
  const Rendering r = Render(std::string("XX . | ") + kSecondSentence);
  ExpectWellFormed(r);
  EXPECT_EQ(WordSamples(r).size(), 1u);
}

TEST_F(BackendPipeline, EmphasisFilterRunsOnAcrossFrames) {
  TIB_fixed* speaker = Engine_Speaker(0);
  ASSERT_NE(speaker, nullptr);
  const std::string two = std::string(kFirstSentence) + " | " + kSecondSentence;
  const Rendering plain = Render(two);
  for (int32_t factor : {60, -60}) {
    SCOPED_TRACE(factor);
    speaker->emphasisFactor = factor;
    const Rendering filtered = Render(two);
    speaker->emphasisFactor = 0;
    ExpectWellFormed(filtered);
    ASSERT_EQ(filtered.frameBytes, plain.frameBytes);
    ASSERT_GT(plain.frameBytes.size(), 2u);
    // The plain frames through the filter, its state carried from frame to
    // frame, are the filtered frames.
    std::vector<int16_t> expected = plain.samples;
    std::vector<int16_t> work(kFrameSamples);
    int16_t state = 0;
    size_t at = 0;
    for (int32_t bytes : plain.frameBytes) {
      Channel_EmphasisFilter(expected.data() + at, bytes / 2, factor, &state, work.data());
      at += static_cast<size_t>(bytes / 2);
    }
    EXPECT_TRUE(expected == filtered.samples);
    EXPECT_FALSE(expected == plain.samples);
  }
}

TEST_F(BackendPipeline, AnalyseOnlyByDepth) {
  const TIB_fixed* speaker = Engine_Speaker(0);
  const std::string two = std::string(kFirstSentence) + " | " + kSecondSentence;
  struct Case {
    uint8_t depth;
    int32_t callsToEnd;  // calls until the end flag is set
    int32_t phrases;     // of the sentence the first call leaves
  };
  for (const Case c : {Case{0, 1, 0}, Case{1, 3, 0}, Case{4, 3, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.depth));
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    ASSERT_NE(channel, nullptr);
    auto source = std::make_unique<PhoneTextSource>();
    PhoneText_Attach(channel, source.get());
    channel->depth = c.depth;
    channel->text = Str_Dup(two.c_str());
    channel->textLength = static_cast<int32_t>(two.size());
    channel->sentence->phraseCount = 0;
    int32_t calls = 0;
    int32_t phrases = -1;
    while (channel->stream.end == 0 && calls < 10) {
      EXPECT_EQ(Channel_AnalyseOnly(speaker, channel), 0);
      if (calls++ == 0) phrases = channel->sentence->phraseCount;
    }
    EXPECT_EQ(calls, c.callsToEnd);
    EXPECT_EQ(phrases, c.phrases);
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
  }
}

// Hand-over records prepared by hand: two spans, the first cut by a full
// token table, with a pause after a token.
struct PreparedSpans {
  NormContext context{};
  NormTokenTable table{};
  int32_t next = 0;
  // The second sentence as the stages left it, seen when the end is asked for.
  int32_t words = -1, textStart = -1, textEnd = -1, pauseBefore = -2;
};
void AddToken(NormTokenTable& table, int32_t start, int32_t end, std::vector<uint8_t> phones, int32_t breakCode,
              int32_t pauseTime) {
  NormToken& t = table.tokens[table.count++];
  t = NormToken{};
  t.start = start;
  t.end = end;
  t.tokenClass = kTokenWord;
  std::strcpy(t.text, "w");
  std::copy(phones.begin(), phones.end(), t.phones);
  t.breakCode = breakCode;
  t.pauseTime = pauseTime;
}
int32_t PreparedSource(const TIB_fixed* speaker, TIB_variable* channel) {
  auto* p = static_cast<PreparedSpans*>(channel->sentenceSourceContext);
  p->table = NormTokenTable{};
  p->context.tokens = &p->table;
  p->context.tableFullFlag = 0;
  const uint8_t hh = PhoneText_Code("HH", 2), ow = PhoneText_Code("OW1", 3), s = PhoneText_Code("S", 1);
  int32_t consumed = 0;
  if (p->next == 2) {
    const SentenceRecord& s = *channel->sentence;
    p->words = s.wordCount;
    p->textStart = s.words[0].textStart;
    p->textEnd = s.words[0].textEnd;
    p->pauseBefore = channel->wordValues[kValuePauseBefore][0];
  }
  if (p->next == 0) {
    AddToken(p->table, 0, 3, {hh, ow}, kBreakCodeNone, 300);  // 300 ms after the word
    AddToken(p->table, 4, 6, {s, ow}, kBreakCodeNone, kNormPauseNone);
    p->context.tableFullFlag = 1;
    consumed = 10;
  } else if (p->next == 1) {
    AddToken(p->table, 2, 2, {s, ow, s}, kBreakCodeFullStop, kNormPauseNone);
    consumed = 5;
  }
  ++p->next;
  return Channel_HandOverSpan(speaker, channel, &p->context, consumed);
}

TEST_F(BackendPipeline, PreparedHandOverRecords) {
  const TIB_fixed* speaker = Engine_Speaker(0);
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(channel, nullptr);
  PreparedSpans spans;
  channel->normContext = &spans.context;
  Channel_SetSentenceSource(channel, PreparedSource, &spans);
  Channel_SetCallSettings(speaker, channel, 300, 150, -1, -1, 0);  // pitch above its range

  ASSERT_EQ(Channel_Start(speaker, channel, Str_Dup("0123456789abcde")), 0);
  const SentenceRecord& s = *channel->sentence;
  ASSERT_EQ(s.wordCount, 2);
  EXPECT_EQ(s.words[0].textStart, 0);
  EXPECT_EQ(s.words[0].textEnd, 2);
  EXPECT_EQ(s.words[1].textStart, 4);
  EXPECT_EQ(s.words[1].textEnd, 5);
  EXPECT_EQ(channel->textPosition, 10);
  EXPECT_EQ(channel->wordValues[kValuePitch][0], kMaxPitch);
  EXPECT_EQ(channel->wordValues[kValueSpeed][1], 150);
  EXPECT_EQ(channel->wordValues[kValueVolume][1], speaker->volume);
  EXPECT_EQ(channel->wordValues[kValueEmotion][1], -1);
  EXPECT_EQ(s.words[1].emotionCode, -1);
  // The token's pause became a pause before the next word and a break.
  EXPECT_EQ(channel->wordValues[kValuePauseBefore][1], 300);
  EXPECT_EQ(s.words[0].boundaryCode, kBoundaryPhraseBreak);
  EXPECT_EQ(s.phraseCount, 2);
  EXPECT_EQ(channel->wordValues[kValuePauseBefore][0], 0);  // the start of the text
  EXPECT_EQ(channel->previousSpanCut, 1);

  std::vector<int16_t> frame(kFrameSamples);
  int32_t frames = 0;
  while (channel->stream.end == 0 && frames < 500) {
    Channel_NextFrame(speaker, channel, frame.data());
    ++frames;
  }
  EXPECT_EQ(channel->stream.end, 1);
  // The second span: offsets from its place in the text, and no sentence
  // pause after the cut span.
  EXPECT_EQ(spans.words, 1);
  EXPECT_EQ(spans.textStart, 12);
  EXPECT_EQ(spans.textEnd, 12);
  EXPECT_EQ(spans.pauseBefore, 0);
  EXPECT_EQ(channel->textPosition, 15);
  EXPECT_EQ(spans.next, 3);  // asked once more, for the end

  channel->normContext = nullptr;
  FreeVariableTIB(channel);
}

// With KX_DEMO_VOICE naming a built demo voice (bench/demo_voice), the
// sentence is spoken with it: well-formed frames, speech in every word.
TEST_F(BackendPipeline, DemoVoiceSpeaksWhenBuilt) {
  const char* demo = std::getenv("KX_DEMO_VOICE");
  if (demo == nullptr || demo[0] == '\0') GTEST_SKIP() << "KX_DEMO_VOICE is not set";
  KX_FN(KX_UNLOADTTS)(0);
  ASSERT_EQ(Load(demo), 0);
  const Rendering r = Render(kFirstSentence);
  ExpectWellFormed(r);
  for (const auto& word : WordSamples(r)) {
    for (int64_t phoneSamples : word) EXPECT_GT(phoneSamples, 0);
  }
}

TEST(EmphasisFilter, RecursiveAndNonRecursive) {
  struct Case {
    int32_t factor;
    int16_t input;
    std::vector<int16_t> head;
  };
  const Case cases[] = {
      {95, 1000, {1000, 1950, 2853, 3710}},
      {-95, 1000, {1000, 51, 51, 51}},
      {0, 1000, {1000, 1000, 1000, 1000}},
      {95, 30000, {30000, 32766, 32766}},
      {-95, -30000, {-30000, -1500}},
      {500, 1000, {1000, 1950, 2853}},  // beyond the range: the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    std::vector<int16_t> x(400, c.input), work(400);
    int16_t state = 0;
    Channel_EmphasisFilter(x.data(), static_cast<int32_t>(x.size()), c.factor, &state, work.data());
    EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), x.begin()));
    EXPECT_EQ(state, c.factor > 0 ? x.back() : (c.factor < 0 ? c.input : 0));
  }
  // It settles just below 20000 with 95.
  std::vector<int16_t> x(2000, 1000), work(2000);
  int16_t state = 0;
  Channel_EmphasisFilter(x.data(), 2000, 95, &state, work.data());
  EXPECT_LT(x.back(), 20000);
  EXPECT_GT(x.back(), 19900);
  // The state carries on; no samples change nothing.
  int16_t one = 1000;
  Channel_EmphasisFilter(&one, 1, -95, &state, work.data());
  EXPECT_EQ(one, 1000 + (-95 * x.back() + 50) / 100);
  state = 123;
  Channel_EmphasisFilter(&one, 0, 95, &state, work.data());
  EXPECT_EQ(state, 123);
}

TEST(PhoneText, NamesMarksAndUnknownItems) {
  EXPECT_EQ(PhoneText_Code("OW1", 3), 61);
  EXPECT_EQ(PhoneText_Code("OW1x", 3), 61);  // only the n characters count
  EXPECT_EQ(PhoneText_Code("ow1", 3), 0);
  EXPECT_EQ(PhoneText_Code("#", 1), kPhoneCodePrimaryMark);
  EXPECT_EQ(PhoneText_Code("^", 1), kPhoneCodeSecondaryMark);
  EXPECT_EQ(PhoneText_Code("-", 1), kPhoneCodeSyllableBreak);
  EXPECT_EQ(PhoneText_Code("send", 4), 0);  // boundary units are not phones
  struct Case {
    const char* text;
    int32_t offset, length;
  };
  const Case cases[] = {
      {"HH EH0 L OW1, | W ER1 L D .", -1, 0},
      {"HH # EH0 ^ L - OW1?!", -1, 0},
      {"HH EH0 | W XX1 L D", 11, 3},
      {"HH|EH9", 3, 3},
      {"", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t length = -5;
    EXPECT_EQ(PhoneText_FindUnknown(c.text, &length), c.offset);
    EXPECT_EQ(length, c.length);
  }
}

}  // namespace
