// Waveform rendering and unit joins. A speaker written by the database tool
// from two synthetic recordings (constant pitch periods of 120 and 160
// samples) supplies real Opus units; a known-PCM unit source stands in for
// the decoder where the copy, PSOLA and join arithmetic is checked.
#include <gtest/gtest.h>
#include <opus/opus.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "backend/wave.h"
#include "engine/kx_engine.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kPeriodA = 120;  // recording 0
constexpr int32_t kPeriodB = 160;  // recording 1
constexpr int32_t kPhonePeriods = 10;
constexpr int32_t kPausePeriods = 8;

// A harmonic signal with an exact period.
std::vector<int16_t> Harmonic(int32_t period, int32_t samples) {
  std::vector<int16_t> s(static_cast<size_t>(samples));
  const double pi = std::acos(-1.0);
  for (int32_t t = 0; t < samples; ++t) {
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += 5000.0 / h * std::sin(2 * pi * h * t / period + 0.7 * h);
    s[static_cast<size_t>(t)] = static_cast<int16_t>(std::lround(v));
  }
  return s;
}

kxdb::SpeakerRecording Recording(const kxdb::LangProfile& p, int32_t period, const std::vector<const char*>& phones) {
  kxdb::SpeakerRecording rec;
  rec.label = "wave-" + std::to_string(period);
  int32_t at = kPausePeriods * period;
  rec.phones.push_back({kxdb::kPausePhone, at, false, '0'});
  for (size_t i = 0; i < phones.size(); ++i) {
    at += kPhonePeriods * period;
    rec.phones.push_back({static_cast<uint8_t>(kxdb::PhoneCodeOf(p, phones[i])), at, i % 3 == 0, '0'});
  }
  at += kPausePeriods * period;
  rec.phones.push_back({kxdb::kPausePhone, at, false, '0'});
  rec.samples = Harmonic(period, at);
  for (int32_t m = 0; m <= at; m += period) rec.pitchMarks.push_back(m);
  rec.periodVoiced.assign(rec.pitchMarks.size() - 1, 1);
  return rec;
}

// Known PCM in place of the decoder: the decoded samples of a unit are
// `leadIn` samples of noise and then the unit's samples, read from `pcm` at
// the record's audio position, less `missing` samples at the front.
struct KnownPcm {
  std::vector<int16_t> pcm;
  int32_t leadIn = 0;
  int32_t missing = 0;
};
int32_t KnownPcm_Source(void* context, const UnitAudioRecord& u, int16_t* dest, int32_t capacity) {
  const auto* k = static_cast<const KnownPcm*>(context);
  const int32_t f = u.firstHalfSamples + u.secondHalfSamples - 4 * u.middleLength;
  std::vector<int16_t> all(static_cast<size_t>(k->leadIn), 12345);
  for (int32_t i = 0; i < f; ++i) {
    const size_t at = static_cast<size_t>(u.audioPosition + i);
    all.push_back(at < k->pcm.size() ? k->pcm[at] : 0);
  }
  all.erase(all.begin(), all.begin() + std::min<size_t>(all.size(), static_cast<size_t>(k->missing)));
  const int32_t n = std::min(static_cast<int32_t>(all.size()), capacity);
  std::copy(all.begin(), all.begin() + n, dest);
  return n;
}

// A unit of `periods` periods of `period` samples (halves split in the
// middle) whose audio starts at `position` of the known PCM and whose periods
// are read from `markPosition` of the known pitch-mark file.
UnitAudioRecord KnownUnit(int32_t position, int32_t markPosition, int32_t period, int32_t periods) {
  UnitAudioRecord u{};
  const int32_t k1 = periods / 2 + 1, k2 = periods - k1 + 1;
  u.audioPosition = position;
  u.pitchMarkPosition = markPosition;
  u.startLength = u.middleLength = u.endLength = static_cast<uint8_t>(period / 4);
  u.firstHalfSamples = static_cast<int16_t>(k1 * period);
  u.secondHalfSamples = static_cast<int16_t>(k2 * period);
  u.firstHalfMarks = static_cast<uint8_t>(k1);
  u.secondHalfMarks = static_cast<uint8_t>(k2);
  return u;
}

// Pitch-mark file of the known units: 30 periods of 160, then 10 of 40.
constexpr int32_t kKnownLongMarks = 0, kKnownShortMarks = 30;
std::vector<uint8_t> KnownMarks() {
  std::vector<uint8_t> b(40, 160 / 4);
  std::fill(b.begin() + 30, b.end(), 40 / 4);
  return b;
}

PlaybackSegment UnitSegment(const UnitAudioRecord& u, int32_t index, int8_t half = 0, int32_t pitch = 100,
                            int32_t speed = 100, int32_t volume = 100) {
  PlaybackSegment s{};
  s.pitchRate = pitch;
  s.speedRate = speed;
  s.volumeRate = volume;
  s.intonationRate = s.formantRate = 100;
  s.unitIndex = static_cast<int16_t>(index);
  s.halfMode = half;
  s.kind = kSegmentUnit;
  s.phone = 0;
  s.phoneCode = 5;
  PlaybackSegment_SetUnit(&s, u);
  return s;
}
PlaybackSegment PauseSegment(int32_t samples) {
  PlaybackSegment s{};
  s.pitchRate = s.speedRate = s.volumeRate = s.intonationRate = s.formantRate = 100;
  s.length = samples;
  s.unitIndex = -1;
  s.kind = kSegmentPause;
  s.phone = -1;
  s.phoneCode = kPausePhoneCode;
  return s;
}

// The speaker, written once for the suite, and the known pitch-mark file.
struct Voice {
  fs::path dir;
  std::string root;
  kxdb::SpeakerDescription description;
  kxdb::SpeakerWriteResult written;
  std::vector<uint8_t> datFile;  // the one unit-type file
  std::unique_ptr<TIB_fixed> speaker = std::make_unique<TIB_fixed>();
  std::unique_ptr<TIB_fixed> known = std::make_unique<TIB_fixed>();
  DbFile* knownMarks = nullptr;
  WaveLimits limits{};
};
Voice* gVoice = nullptr;

// One channel with its waveform part.
struct Rig {
  std::unique_ptr<TIB_variable> channel = std::make_unique<TIB_variable>();
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<WaveChannel> wave = std::make_unique<WaveChannel>();
  std::vector<int16_t> frame = std::vector<int16_t>(kFrameSamples);
  std::vector<int32_t> units;  // chosen database units
  KnownPcm pcm;

  explicit Rig(const WaveLimits& limits) {
    int error = 0;
    channel->stream.opusDecoder = opus_decoder_create(kOpusSampleRate, 1, &error);
    channel->stream.syncNew = KX_FN(KX_AllocSyncInfo_New)();
    wave->out = &channel->stream;
    wave->sentence = sentence.get();
    EXPECT_EQ(WaveChannel_Init(wave.get(), limits), 1);
  }
  ~Rig() {
    WaveChannel_Release(wave.get());
    opus_decoder_destroy(channel->stream.opusDecoder);
    KX_FN(KX_FreeSyncInfo_New)(channel->stream.syncNew);
  }
  void UseKnownPcm() {
    wave->unitSource = KnownPcm_Source;
    wave->unitSourceContext = &pcm;
  }
  // The list; each segment gets its own sync word entry.
  void SetList(const std::vector<PlaybackSegment>& segments) {
    for (size_t i = 0; i < segments.size(); ++i) {
      wave->list.segments[i] = segments[i];
      wave->list.segments[i].syncWord = static_cast<int16_t>(i);
      wave->list.segments[i].syncPhone = 0;
      channel->stream.syncNew->words[i].samples = 0;
      channel->stream.syncNew->words[i].phones[0].samples = 0;
    }
    wave->list.count = static_cast<int16_t>(segments.size());
    wave->chosenUnits = units.data();
    wave->chosenCount = static_cast<int32_t>(units.size());
    sentence->segmentCursor = 0;
    sentence->pendingOverlap = 0;
    channel->stream.continuing = 0;
  }
  // Renders the list frame by frame, the way the frame driver does.
  std::vector<int16_t> Render(const TIB_fixed* speaker, std::vector<int32_t>* frameBytes = nullptr) {
    std::vector<int16_t> all;
    for (int guard = 0; guard < 1000; ++guard) {
      channel->stream.frame = frame.data();
      channel->stream.frameFill = 0;
      Wave_RenderSegments(speaker != nullptr ? &speaker->unitDb : nullptr, wave.get());
      all.insert(all.end(), frame.begin(), frame.begin() + channel->stream.frameFill / 2);
      if (frameBytes != nullptr) frameBytes->push_back(channel->stream.frameFill);
      if (channel->stream.continuing != 1) break;
    }
    return all;
  }
};

class WaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto v = std::make_unique<Voice>();
    const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
    kxdb::SpeakerSubDatabase sub{"wave_gen", "GEN", {"wave_a"}, {}};
    sub.recordings.push_back(
        Recording(p, kPeriodA, {"AA1", "M", "IH1", "N", "OW1", "L", "AA1", "N", "IH1", "M", "OW1", "L"}));
    sub.recordings.push_back(Recording(p, kPeriodB, {"EH1", "N", "AA1", "L", "OW1", "M"}));
    v->description.subDatabases.push_back(sub);
    std::string error;
    ASSERT_TRUE(kxdb::WriteSpeakerDatabase(p, v->description, kxdb::SpeakerWriteOptions{}, &v->written, &error))
        << error;
    v->root = std::string("data-") + p.speakerFolder + "/P22/";
    std::vector<kxdb::ContainerEntry> entries = v->written.entries;
    for (const kxdb::ContainerEntry& e : entries) {
      if (e.name == v->root + "dat/wave_a.dat") v->datFile = e.data;
    }
    entries.push_back({v->root + "dat/known.upm", KnownMarks()});

    v->dir = fs::temp_directory_path() / ("kx_wave_" + std::to_string(::getpid()));
    fs::remove_all(v->dir);
    fs::create_directories(v->dir);
    const std::string folder = v->dir.string() + "/";
    ByteSwapFlag = 0;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    ASSERT_TRUE(kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, entries, kxdb::kDefaultKey, &error))
        << error;
    DbContainer_Load(folder.c_str(), "", p.speakerFolder);
    const std::string root = folder + v->root;
    UnitDatabase& db = v->speaker->unitDb;
    int16_t code = 0;
    ASSERT_EQ(load_dist_table(&db, (root + "ttsdata/").c_str(), &code), 1) << code;
    ASSERT_EQ(load_phone_idx(&db, root.c_str(), &code), 1) << code;
    ASSERT_EQ(load_main_db(&db, (root + "dat/").c_str(), (root + "dat/").c_str(), &code), 1) << code;
    ASSERT_EQ(Wave_MeasureUnits(db, &v->limits), 1);

    v->knownMarks = DbFile_Open((root + "dat/known.upm").c_str(), "rb");
    ASSERT_NE(v->knownMarks, nullptr);
    v->known->unitDb.nameCount = 1;
    v->known->unitDb.pitchMarkFiles = &v->knownMarks;
    gVoice = v.release();
  }
  static void TearDownTestSuite() {
    if (gVoice == nullptr) return;
    DbFile_Close(gVoice->knownMarks);
    UnitDatabase_Unload(&gVoice->speaker->unitDb, (gVoice->dir.string() + "/" + gVoice->root + "mc_idx_tbl/").c_str());
    DbContainer_Clear();
    fs::remove_all(gVoice->dir);
    delete gVoice;
    gVoice = nullptr;
  }
  void SetUp() override { ASSERT_NE(gVoice, nullptr); }

  static const UnitDatabase& Db() { return gVoice->speaker->unitDb; }
  // Buffers for the known units as well as the speaker's.
  static WaveLimits KnownLimits() {
    const WaveLimits& l = gVoice->limits;
    return {std::max(l.unitSamples, 4800), l.codedBytes, std::max(l.periods, 30)};
  }
  static UnitAudioRecord Record(int32_t unit) {
    UnitAudioRecord a{};
    UnitRecordBuffer b{};
    EXPECT_EQ(UnitRecord_Load(&a, unit, &b, Db()), 1);
    return a;
  }
  // Units of recording r, in unit-number order.
  static std::vector<int32_t> UnitsOf(int32_t r) {
    std::vector<int32_t> out;
    for (size_t u = 0; u < gVoice->written.units.size(); ++u) {
      if (gVoice->written.units[u].recording == r) out.push_back(static_cast<int32_t>(u));
    }
    return out;
  }
  // The unit's samples decoded here with a decoder of our own.
  static std::vector<int16_t> OwnDecode(const UnitAudioRecord& a) {
    int error = 0;
    OpusDecoder* d = opus_decoder_create(kOpusSampleRate, 1, &error);
    std::vector<int16_t> all;
    const uint8_t* p = gVoice->datFile.data() + a.audioPosition;
    for (int32_t at = 0; at < a.codedSize;) {
      const int n = p[at++];
      opus_int16 out[960];
      const int g = opus_decode(d, p + at, n, out, 960, 0);
      if (g > 0) all.insert(all.end(), out, out + g);
      at += n;
    }
    opus_decoder_destroy(d);
    const size_t f = static_cast<size_t>(a.firstHalfSamples + a.secondHalfSamples - 4 * a.middleLength);
    return std::vector<int16_t>(all.end() - static_cast<std::ptrdiff_t>(f), all.end());
  }
};

double FadeInValue(int32_t i, int32_t n) {
  return (1 - std::cos(std::acos(-1.0) * (static_cast<int64_t>(i) * 4096 / n) / 4096)) / 2;
}

// Positions of the pulse peaks: local maxima above half the largest sample.
std::vector<int32_t> Peaks(const std::vector<int16_t>& s) {
  const int32_t top = *std::max_element(s.begin(), s.end());
  std::vector<int32_t> peaks;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] > top / 2 && s[i] >= s[i - 1] && s[i] > s[i + 1]) peaks.push_back(static_cast<int32_t>(i));
  }
  return peaks;
}

// ---- Opus units ------------------------------------------------------------------

TEST_F(WaveTest, RunOfUnitsReproducesItsRecordingInFullFrames) {
  const std::vector<int32_t> run = UnitsOf(0);
  ASSERT_GE(run.size(), 10u);
  Rig rig(gVoice->limits);
  rig.units = run;
  std::vector<UnitAudioRecord> records;
  for (int32_t u : run) records.push_back(Record(u));
  const int32_t pause = 9000;  // longer than a frame: split across calls
  std::vector<PlaybackSegment> list = {PauseSegment(pause)};
  for (size_t j = 0; j < run.size(); ++j) list.push_back(UnitSegment(records[j], static_cast<int32_t>(j)));
  rig.SetList(list);
  std::vector<int32_t> frames;
  const std::vector<int16_t> out = rig.Render(gVoice->speaker.get(), &frames);

  // Every frame is full but the last.
  ASSERT_GE(frames.size(), 4u);
  for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i], kFrameBytes) << "frame " << i;
  EXPECT_GT(frames.back(), 0);
  EXPECT_LE(frames.back(), kFrameBytes);
  EXPECT_EQ(rig.channel->stream.continuing, 0);

  // The expected speech: each unit's own decode, cross-faded over the period
  // that neighbours in the recording share; the run fades in and out.
  std::vector<double> expected(static_cast<size_t>(pause), 0.0);
  std::vector<double> tail;
  for (size_t j = 0; j < run.size(); ++j) {
    const std::vector<int16_t> d = OwnDecode(records[j]);
    const int32_t first = 4 * records[j].startLength, last = 4 * records[j].endLength;
    for (int32_t i = 0; i < first; ++i) {
      const double fade = FadeInValue(i, first);
      const double before = i < static_cast<int32_t>(tail.size()) ? tail[static_cast<size_t>(i)] * (1 - fade) : 0;
      expected.push_back(before + d[static_cast<size_t>(i)] * fade);
    }
    const int32_t n = static_cast<int32_t>(d.size());
    for (int32_t i = first; i < n - last; ++i) expected.push_back(d[static_cast<size_t>(i)]);
    tail.assign(d.end() - last, d.end());
    ASSERT_EQ(last, 4 * records[j + 1 < run.size() ? j + 1 : j].startLength) << "neighbours share one period";
  }
  for (size_t i = 0; i < tail.size(); ++i) {
    expected.push_back(tail[i] * (1 - FadeInValue(static_cast<int32_t>(i), static_cast<int32_t>(tail.size()))));
  }
  ASSERT_EQ(out.size(), expected.size());
  int32_t worst = 0;
  for (size_t i = 0; i < out.size(); ++i) worst = std::max<int32_t>(worst, static_cast<int32_t>(std::lround(std::abs(out[i] - expected[i]))));
  EXPECT_LE(worst, 2);

  // And that is the recording, up to the codec, from the first unit's start.
  const kxdb::SpeakerRecording& rec = gVoice->description.subDatabases[0].recordings[0];
  const int32_t start = gVoice->written.units[static_cast<size_t>(run.front())].firstSample;
  double sig = 0, noise = 0;
  for (size_t i = static_cast<size_t>(pause) + 200; i + 200 < out.size(); ++i) {
    const double x = rec.samples[static_cast<size_t>(start) + i - static_cast<size_t>(pause)];
    sig += x * x;
    noise += (x - out[i]) * (x - out[i]);
  }
  EXPECT_GT(10 * std::log10(sig / noise), 15.0);

  // Sync: the pause's samples stay in one entry; the entries add up to the frames.
  const SyncInfo_New& sync = *rig.channel->stream.syncNew;
  EXPECT_EQ(sync.words[0].samples, pause);
  int64_t words = 0, phones = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    words += sync.words[i].samples;
    phones += sync.words[i].phones[0].samples;
  }
  EXPECT_EQ(words, static_cast<int64_t>(out.size()));
  EXPECT_EQ(phones, words);

  // The buffers were sized from the longest unit.
  int32_t longest = 0;
  for (const kxdb::WrittenUnit& w : gVoice->written.units) longest = std::max(longest, w.sampleCount);
  EXPECT_EQ(gVoice->limits.unitSamples, longest);
}

TEST_F(WaveTest, DecodeGuardsThePacketStreamAndKeepsTheLastSamples) {
  // Five packets of 480 samples, coded here.
  int error = 0;
  OpusEncoder* enc = opus_encoder_create(kOpusSampleRate, 1, OPUS_APPLICATION_AUDIO, &error);
  const std::vector<int16_t> pcm = Harmonic(kPeriodA, 5 * 480);
  std::vector<uint8_t> stream;
  for (int k = 0; k < 5; ++k) {
    uint8_t packet[255];
    const int n = opus_encode(enc, pcm.data() + 480 * k, 480, packet, 255);
    ASSERT_GT(n, 0);
    stream.push_back(static_cast<uint8_t>(n));
    stream.insert(stream.end(), packet, packet + n);
  }
  opus_encoder_destroy(enc);
  OpusDecoder* own = opus_decoder_create(kOpusSampleRate, 1, &error);
  std::vector<int16_t> reference;
  for (size_t at = 0; at < stream.size();) {
    const int n = stream[at++];
    opus_int16 out[960];
    const int g = opus_decode(own, stream.data() + at, n, out, 960, 0);
    reference.insert(reference.end(), out, out + std::max(g, 0));
    at += static_cast<size_t>(n);
  }
  opus_decoder_destroy(own);
  std::vector<size_t> lengthAt;  // where each packet's length byte is
  for (size_t at = 0; at < stream.size(); at += 1 + stream[at]) lengthAt.push_back(at);
  const size_t second = lengthAt[1], last = lengthAt[4];

  struct Case {
    const char* what;
    int32_t longestUnit;
    int32_t cut;       // bytes of the stream used; -1 all
    size_t pokeAt;
    int32_t poke;      // value written at pokeAt; -1 none
    int32_t expected;  // samples held
  } cases[] = {
      {"the whole stream", 2400, -1, 0, -1, 2400},
      {"a zero length ends it", 2400, -1, second, 0, 480},
      {"a length beyond the bytes left ends it", 2400, -1, last, static_cast<int32_t>(stream.size() - last), 1920},
      {"a stream cut inside a packet", 2400, static_cast<int32_t>(second) + 3, 0, -1, 480},
      {"a window shorter than the stream keeps its end", 1000, -1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig({c.longestUnit, static_cast<int32_t>(stream.size()), 10});
    std::vector<uint8_t> s = stream;
    if (c.poke >= 0) s[c.pokeAt] = static_cast<uint8_t>(c.poke);
    const int32_t size = c.cut >= 0 ? c.cut : static_cast<int32_t>(s.size());
    std::copy(s.begin(), s.end(), rig.wave->codedBytes);
    const int32_t g = Wave_DecodeOpusUnit(0, size, rig.wave.get());
    if (c.expected >= 0) {
      EXPECT_EQ(g, c.expected);
      EXPECT_TRUE(std::equal(rig.wave->decoded, rig.wave->decoded + g, reference.begin()));
    } else {
      EXPECT_GE(g, c.longestUnit);
      EXPECT_LE(g, rig.wave->decodedCapacity);
      EXPECT_TRUE(std::equal(rig.wave->decoded, rig.wave->decoded + g, reference.end() - g));
    }
  }
}

// ---- Known PCM through the one decode function ---------------------------------------

TEST_F(WaveTest, CopyCrossFadesItsHeadAndFadesOutBeforeAPause) {
  // Units of 4 periods of 40: constant 1000, then 1000 again, a pause, -2000.
  Rig rig(KnownLimits());
  rig.UseKnownPcm();
  rig.pcm.pcm.assign(160, 1000);
  rig.pcm.pcm.insert(rig.pcm.pcm.end(), 160, -2000);
  rig.pcm.leadIn = 50;
  const UnitAudioRecord a = KnownUnit(0, kKnownShortMarks, 40, 4), b = KnownUnit(160, kKnownShortMarks, 40, 4);
  rig.units = {1, 7, 9, 3};  // apart in the database: no join applies to the known units
  rig.SetList({UnitSegment(a, 0), UnitSegment(a, 1), PauseSegment(30), UnitSegment(b, 3)});
  const std::vector<int16_t> out = rig.Render(gVoice->known.get());
  ASSERT_EQ(out.size(), 120u + 160u + 30u + 160u);

  const WaveFadeTables& fade = Wave_FadeTables();
  EXPECT_EQ(fade.in[0], 0);
  EXPECT_EQ(fade.in[2048], 8192);
  EXPECT_EQ(fade.in[4096], 16384);
  EXPECT_EQ(fade.out[0], 16384);
  for (int32_t i = 0; i < 40; ++i) {
    // The run fades in from silence; inside it the previous tail fading out
    // and the head fading in add up to the signal.
    EXPECT_EQ(out[static_cast<size_t>(i)], 1000 * fade.in[static_cast<size_t>(i * 4096 / 40)] / 16384);
    EXPECT_NEAR(out[static_cast<size_t>(120 + i)], 1000, 2);
    // Before the pause the tail fades out; after it the head fades in.
    EXPECT_EQ(out[static_cast<size_t>(240 + i)], 1000 * fade.out[static_cast<size_t>(i * 4096 / 40)] / 16384);
    EXPECT_EQ(out[static_cast<size_t>(310 + i)], -2000 * fade.in[static_cast<size_t>(i * 4096 / 40)] / 16384);
  }
  for (size_t i = 40; i < 120; ++i) EXPECT_EQ(out[i], 1000);
  for (size_t i = 280; i < 310; ++i) EXPECT_EQ(out[i], 0);
  EXPECT_EQ(rig.sentence->pendingOverlap, 0);
}

TEST_F(WaveTest, UnitReadCutsTheLastSamplesPadsAShortDecodeAndSaturates) {
  Rig rig(KnownLimits());
  rig.UseKnownPcm();
  for (int32_t i = 0; i < 4800; ++i) rig.pcm.pcm.push_back(static_cast<int16_t>((i % 2000 - 1000) * 16));
  const UnitAudioRecord u = KnownUnit(0, kKnownLongMarks, 160, 30);  // A 2560, B 2400, f 4800
  struct Case {
    const char* what;
    int8_t half;
    int32_t leadIn, missing, volume;
  } cases[] = {
      {"whole unit after a lead-in", 0, 300, 0, 100},
      {"first half", 1, 300, 0, 100},
      {"second half", 2, 300, 0, 100},
      {"decoded 100 samples short", 0, 0, 100, 100},
      {"first half decoded short", 1, 0, 100, 100},
      {"volume 500 saturates", 0, 0, 0, 500},
      {"volume 30", 2, 0, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.pcm.leadIn = c.leadIn;
    rig.pcm.missing = c.missing;
    PlaybackSegment s = UnitSegment(u, 0, c.half, 100, 100, c.volume);
    const int32_t offset = c.half == 2 ? 2560 - 160 : 0;
    ASSERT_EQ(Wave_ReadUnit(rig.wave->unitSamples, &s, rig.wave.get(), &gVoice->known->unitDb), 1);
    for (int32_t i = 0; i < s.length; ++i) {
      const int32_t k = offset + i;
      int32_t v = k < c.missing ? 0 : rig.pcm.pcm[static_cast<size_t>(k)];
      v = std::clamp(v * c.volume / 100, -32767, 32766);
      ASSERT_EQ(rig.wave->unitSamples[i], v) << i;
    }
  }
}

TEST_F(WaveTest, SpeedAndPitchRatesScaleDurationAndPeriods) {
  // One unit of 30 periods of 160 samples, a narrow pulse at every mark.
  Rig rig(KnownLimits());
  rig.UseKnownPcm();
  rig.pcm.pcm.assign(4800, 0);
  for (int32_t m = 0; m < 4800; m += 160) {
    for (int32_t k = -8; k <= 8; ++k) {
      if (m + k >= 0) rig.pcm.pcm[static_cast<size_t>(m + k)] = static_cast<int16_t>(20000 - 2000 * std::abs(k));
    }
  }
  const UnitAudioRecord u = KnownUnit(0, kKnownLongMarks, 160, 30);
  struct Case {
    int32_t pitch, speed;
    double duration, period;  // relative to the unit
  } cases[] = {{100, 100, 1.0, 1.0}, {100, 200, 0.5, 1.0}, {200, 100, 1.0, 0.5}, {100, 50, 2.0, 1.0}, {50, 100, 1.0, 1.93}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " speed " + std::to_string(c.speed));
    rig.units = {4};
    rig.SetList({UnitSegment(u, 0, 0, c.pitch, c.speed)});
    const std::vector<int16_t> out = rig.Render(gVoice->known.get());
    EXPECT_NEAR(static_cast<double>(out.size()) / 4800, c.duration, 0.08);
    EXPECT_LE(static_cast<int32_t>(out.size()), rig.wave->outputCapacity);
    const std::vector<int32_t> peaks = Peaks(out);
    ASSERT_GE(peaks.size(), 8u);
    std::vector<int32_t> gaps;
    for (size_t i = 1; i < peaks.size(); ++i) gaps.push_back(peaks[i] - peaks[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    EXPECT_NEAR(gaps[gaps.size() / 2] / 160.0, c.period, 0.05);
  }
  // A speed the settings never give would need ten times the unit: the
  // output stops at its buffer.
  rig.SetList({UnitSegment(u, 0, 0, 100, 10)});
  const std::vector<int16_t> slow = rig.Render(gVoice->known.get());
  EXPECT_GT(slow.size(), 3u * 4800u);
  EXPECT_LE(static_cast<int32_t>(slow.size()), rig.wave->outputCapacity);
}

TEST_F(WaveTest, DumpRecordsGiveEachFieldItsWidth) {
  Rig rig(KnownLimits());
  const std::string path = (gVoice->dir / "unit.bin.kxd").string();
  rig.wave->dumpFile = PlainFile_Open(path.c_str(), "wb");
  ASSERT_NE(rig.wave->dumpFile, nullptr);
  const UnitAudioRecord u = KnownUnit(1000, 7, 40, 4);  // A 120, B 80, L1 10
  PlaybackSegment half = UnitSegment(u, 0, 2, 150, 200, 90);
  half.phoneCode = static_cast<uint8_t>(kxdb::PhoneCodeOf(*kxdb::FindLangProfile("ire"), "AA1"));
  rig.SetList({PauseSegment(0), PauseSegment(3300), half});
  Wave_DumpUnitList(rig.wave.get(), &gVoice->known->unitDb);
  PlainFile_Close(rig.wave->dumpFile);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(kxdb::ReadFile(path, &bytes, &error)) << error;
  const std::vector<uint8_t> expected = {
      1, 0xE4, 0x0C, 0, 0,                   // the pause of 3300; the empty one is left out
      2, 'A', 'A', '1', 0,                   // kind, phone name
      0, 0x38, 0x04, 0, 0,                   // file index, PCM position 1000 + 120 - 40
      80, 0, 0, 0,                           // samples, coded size
      2, 80, 0,                              // half mode, shift: A - first period
      40, 0, 40, 0,                          // first and last period
      9, 0, 0, 0, 2, 0,                      // mark position 7 + K1 - 1, mark count
      150, 0, 50, 0, 90, 0,                  // pitch, duration factor, volume
  };
  EXPECT_EQ(bytes, expected);
}

// ---- Joins -------------------------------------------------------------------------

TEST(WaveJoinDecision, Table) {
  constexpr int32_t kUnits = 10;
  std::vector<UnitRecord> records(kUnits);
  UnitDatabase db{};
  db.unitTotal = kUnits;
  db.unitRecords = records.data();
  auto flags = [&](std::initializer_list<int32_t> on) {
    for (UnitRecord& r : records) r.bytes[kUnitKindByte] = 0;
    for (int32_t u : on) records[static_cast<size_t>(u)].bytes[kUnitKindByte] = kUnitContinuesBit;
  };
  struct Side {
    JoinSideKind kind;
    int16_t weight;
    int32_t neighbour;
  };
  struct Case {
    const char* what;
    std::vector<int32_t> chosen;
    int32_t j;
    int8_t half;
    std::initializer_list<int32_t> continues;
    uint8_t marks;  // of X
    Side left, right;
  };
  const Side none{kJoinNone, 0, -1}, noAudio{kJoinNoAudio, 3, -1};
  const Case cases[] = {
      {"first and last chosen unit", {5}, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, none, none},
      {"continues the previous unit", {4, 5}, 1, 0, {4}, 0, none, none},
      {"follows a unit that does not run on", {4, 5}, 1, 0, {}, 0, noAudio, none},
      {"previous runs on elsewhere, X-1 does not", {2, 6}, 1, 0, {2}, 0, {kJoinBlend, 1, 3}, none},
      {"previous runs on elsewhere, X-1 too", {2, 6}, 1, 0, {2, 5}, 0, {kJoinBlend, 2, 3}, none},
      {"previous does not run on", {2, 6}, 1, 0, {5}, 0, noAudio, none},
      {"previous is the last unit", {9, 6}, 1, 0, {9, 5}, 0, noAudio, none},
      {"unit 0 has no unit before it", {2, 0}, 1, 0, {2}, 0, {kJoinBlend, 1, 3}, none},
      {"phrase start in the marks", {2, 6}, 1, 0, {2}, 0x80 | (3 << 3), none, none},
      {"weak left edge still joins", {2, 6}, 1, 0, {2}, 0x80 | (2 << 3), {kJoinBlend, 1, 3}, none},
      {"second half of the same unit", {6, 6}, 1, 2, {}, 0, none, none},
      {"second half after another unit", {3, 6}, 1, 2, {}, 0, {kJoinBlend, 2, 3}, none},
      {"second half after the last unit", {9, 6}, 1, 2, {}, 0, noAudio, none},
      {"next unit continues this one", {5, 6}, 0, 0, {5}, 0, none, none},
      {"next unit is 0", {5, 0}, 0, 0, {5}, 0, none, noAudio},
      {"next unit's predecessor does not run on", {5, 8}, 0, 0, {5}, 0, none, noAudio},
      {"next unit's predecessor runs on, X does not", {5, 8}, 0, 0, {7}, 0, none, {kJoinBlend, 1, 7}},
      {"next unit's predecessor runs on, X too", {5, 8}, 0, 0, {5, 7}, 0, none, {kJoinBlend, 2, 7}},
      {"phrase end in the marks", {5, 8}, 0, 0, {5, 7}, 0x40 | 3, none, none},
      {"first half before the same unit", {5, 5}, 0, 1, {}, 0, none, none},
      {"first half before another unit", {5, 8}, 0, 1, {}, 0, none, {kJoinBlend, 2, 8}},
      {"first half before unit 0", {5, 0}, 0, 1, {}, 0, none, noAudio},
      {"chosen unit outside the database", {2, 12}, 1, 0, {2}, 0, none, none},
      {"previous unit outside the database", {-1, 6}, 1, 0, {}, 0, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flags(c.continues);
    for (int32_t u : c.chosen) {
      if (u >= 0 && u < kUnits) records[static_cast<size_t>(u)].bytes[kUnitMarkByte] = 0;
    }
    const int32_t x = c.chosen[static_cast<size_t>(c.j)];
    if (x >= 0 && x < kUnits) records[static_cast<size_t>(x)].bytes[kUnitMarkByte] = c.marks;
    const JoinPlan plan = Wave_JoinDecide(db, c.chosen.data(), static_cast<int32_t>(c.chosen.size()), c.j, c.half);
    EXPECT_EQ(plan.left.kind, c.left.kind);
    EXPECT_EQ(plan.right.kind, c.right.kind);
    if (c.left.kind != kJoinNone) {
      EXPECT_EQ(plan.left.weight, c.left.weight);
    }
    if (c.right.kind != kJoinNone) {
      EXPECT_EQ(plan.right.weight, c.right.weight);
    }
    if (c.left.kind == kJoinBlend) {
      EXPECT_EQ(plan.left.neighbour, c.left.neighbour);
    }
    if (c.right.kind == kJoinBlend) {
      EXPECT_EQ(plan.right.neighbour, c.right.neighbour);
    }
  }
}

TEST_F(WaveTest, LeftJoinBlendsTheFirstPeriodsWithTheRecordedSuccessor) {
  // X: a unit inside recording 1 (periods of 160); P: a unit inside
  // recording 0 (periods of 120), so X is blended with P + 1. The unit before
  // X runs on into X: weight 2; with that flag cleared here, weight 1.
  const std::vector<int32_t> r0 = UnitsOf(0), r1 = UnitsOf(1);
  const int32_t p = r0[2], x = r1[2];
  UnitRecord* records = gVoice->speaker->unitDb.unitRecords;
  const uint8_t kind = records[x - 1].bytes[kUnitKindByte];
  struct Case {
    int16_t weight;
    std::vector<int16_t> periods;  // the first five; (M + 160 WC + 120 WL) / 2M
  } cases[] = {{2, {142, 146, 150, 154, 158}}, {1, {124, 132, 140, 148, 156}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weight " + std::to_string(c.weight));
    records[x - 1].bytes[kUnitKindByte] = c.weight == 2 ? kind : static_cast<uint8_t>(kind & ~kUnitContinuesBit);
    Rig rig(gVoice->limits);
    rig.units = {p, x};
    const UnitAudioRecord px = Record(p), xx = Record(x), next = Record(p + 1);
    rig.SetList({UnitSegment(px, 0), UnitSegment(xx, 1)});
    const JoinPlan plan = Wave_JoinDecide(Db(), rig.units.data(), 2, 1, 0);
    ASSERT_EQ(plan.left.kind, kJoinBlend);
    ASSERT_EQ(plan.left.weight, c.weight);
    ASSERT_EQ(plan.left.neighbour, p + 1);
    ASSERT_EQ(plan.right.kind, kJoinNone);

    // The unit and its neighbour as read without a join.
    PlaybackSegment plain = UnitSegment(xx, 1), neighbour = UnitSegment(next, 1);
    std::vector<int16_t> own(static_cast<size_t>(plain.length)), successor(static_cast<size_t>(neighbour.length));
    Wave_ReadUnit(own.data(), &plain, rig.wave.get(), &gVoice->speaker->unitDb);
    Wave_ReadUnit(successor.data(), &neighbour, rig.wave.get(), &gVoice->speaker->unitDb);

    ASSERT_NE(Wave_JoinUnits(rig.wave.get(), &gVoice->speaker->unitDb, 1), 0);
    const PlaybackSegment& seg = rig.wave->list.segments[1];
    ASSERT_EQ(seg.markCount, plain.markCount);
    for (int32_t t = 0; t < seg.markCount; ++t) {
      EXPECT_EQ(rig.wave->pitchPeriods[t], t < 5 ? c.periods[static_cast<size_t>(t)] : kPeriodB) << t;
    }
    const int32_t shift = 5 * kPeriodB - std::accumulate(c.periods.begin(), c.periods.end(), 0);
    EXPECT_EQ(seg.length, plain.length - shift);
    EXPECT_EQ(seg.firstPeriod, c.periods[0]);
    EXPECT_EQ(seg.lastPeriod, plain.lastPeriod);
    // The join's first sample: all neighbour with weight 1, half with weight 2.
    if (c.weight == 1) {
      EXPECT_EQ(rig.wave->unitSamples[0], successor[0]);
    } else {
      EXPECT_NEAR(rig.wave->unitSamples[0], (own[0] + successor[0]) / 2, 1);
    }
    // The periods no weight touches keep their samples.
    for (int32_t i = 5 * kPeriodB; i < plain.length; ++i) {
      ASSERT_EQ(rig.wave->unitSamples[i - shift], own[static_cast<size_t>(i)]) << i;
    }
    const int32_t joinedLength = seg.length;

    // The renderer plays the joined units: the first one (joined at its end
    // when weight 2 leaves its successor's predecessor running on) keeps its
    // tail for the second.
    rig.SetList({UnitSegment(px, 0), UnitSegment(xx, 1)});
    Wave_JoinUnits(rig.wave.get(), &gVoice->speaker->unitDb, 0);
    const PlaybackSegment first = rig.wave->list.segments[0];
    rig.SetList({UnitSegment(px, 0), UnitSegment(xx, 1)});
    const std::vector<int16_t> out = rig.Render(gVoice->speaker.get());
    EXPECT_EQ(static_cast<int32_t>(out.size()), first.length - first.lastPeriod + joinedLength);
  }
  records[x - 1].bytes[kUnitKindByte] = kind;

  // A run that continues its recording is not joined.
  Rig rig(gVoice->limits);
  rig.units = {r1[1], r1[2]};
  rig.SetList({UnitSegment(Record(r1[1]), 0), UnitSegment(Record(r1[2]), 1)});
  EXPECT_EQ(Wave_JoinUnits(rig.wave.get(), &gVoice->speaker->unitDb, 1), 0);
}

}  // namespace
