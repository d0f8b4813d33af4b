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

// Pitch-mark file of the known units: 30 periods of 160, then 10 of 40;
// then the short units of the exact fixtures: 4 periods of 8; periods 4, 4,
// 4, 16, 16, 16; and the join units: 8 periods of 8, 3 of 4, 3 of 12, 6 of 12.
constexpr int32_t kKnownLongMarks = 0, kKnownShortMarks = 30;
constexpr int32_t kKnownEights = 40, kKnownMixed = 44;
constexpr int32_t kJoinOwnMarks = 50, kJoinLeftMarks = 58, kJoinRight3Marks = 61, kJoinRight6Marks = 64;
std::vector<uint8_t> KnownMarks() {
  std::vector<uint8_t> b(40, 160 / 4);
  std::fill(b.begin() + 30, b.end(), 40 / 4);
  for (uint8_t m : {2, 2, 2, 2, 1, 1, 1, 4, 4, 4}) b.push_back(m);  // 40, 44
  for (uint8_t m : {2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3}) b.push_back(m);  // 50, 58, 61, 64
  return b;
}
// A whole unit of the given periods, whose halves share one period of
// `overlap` samples: only its length, mark count and first and last
// periods matter to the renderer.
UnitAudioRecord MixedUnit(int32_t position, int32_t markPosition, const std::vector<int32_t>& periods,
                          int32_t overlap) {
  UnitAudioRecord u{};
  const int32_t total = std::accumulate(periods.begin(), periods.end(), 0);
  const int32_t k1 = static_cast<int32_t>(periods.size()) / 2 + 1;
  u.audioPosition = position;
  u.pitchMarkPosition = markPosition;
  u.startLength = static_cast<uint8_t>(periods.front() / 4);
  u.middleLength = static_cast<uint8_t>(overlap / 4);
  u.endLength = static_cast<uint8_t>(periods.back() / 4);
  u.firstHalfSamples = static_cast<int16_t>(total / 2 + overlap);
  u.secondHalfSamples = static_cast<int16_t>(total - total / 2);
  u.firstHalfMarks = static_cast<uint8_t>(k1);
  u.secondHalfMarks = static_cast<uint8_t>(static_cast<int32_t>(periods.size()) - k1 + 1);
  return u;
}

// The join fixtures' database: stored audio records of small known units
// and their kind bytes. P 0 runs on; its successor 1 is a left neighbour of
// 3 periods of 4. X 3 (8 periods of 8) runs on, 2 before it does not. The
// right neighbour 5 (3 periods of 12) runs on into N 6. X 7 (the same audio
// as 3) does not run on; its right neighbour 9 (6 periods of 12) runs on
// into N 10. 11 is the last unit.
constexpr int32_t kJoinOwnAudio = 1000, kJoinLeftAudio = 1100, kJoinRight3Audio = 1200, kJoinRight6Audio = 1300;
constexpr int32_t kJoinUnits = 12;
constexpr int32_t kJoinRecordBytes = 19;
UnitAudioRecord JoinUnit(int32_t unit) {
  switch (unit) {
    case 1: return KnownUnit(kJoinLeftAudio, kJoinLeftMarks, 4, 3);
    case 5: return KnownUnit(kJoinRight3Audio, kJoinRight3Marks, 12, 3);
    case 9: return KnownUnit(kJoinRight6Audio, kJoinRight6Marks, 12, 6);
    default: return KnownUnit(kJoinOwnAudio, kJoinOwnMarks, 8, 8);
  }
}
bool JoinUnitRunsOn(int32_t unit) { return unit == 0 || unit == 3 || unit == 5 || unit == 9; }
std::vector<uint8_t> JoinRecords() {
  std::vector<uint8_t> b;
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  for (int32_t u = 0; u < kJoinUnits; ++u) {
    const UnitAudioRecord a = JoinUnit(u);
    put(static_cast<uint32_t>(a.audioPosition), 4);
    put(static_cast<uint16_t>(a.firstHalfSamples), 2);
    put(static_cast<uint16_t>(a.secondHalfSamples), 2);
    put(0, 2);  // coded size: the known PCM stands in for the decoder
    put(static_cast<uint32_t>(a.pitchMarkPosition), 4);
    for (uint8_t v : {a.firstHalfMarks, a.secondHalfMarks, a.startLength, a.middleLength, a.endLength}) put(v, 1);
  }
  return b;
}
// The join fixtures' samples: affine ramps, so that where each sample of a
// joined unit comes from can be worked out by hand.
std::vector<int16_t> JoinPcm() {
  std::vector<int16_t> pcm(1400, 0);
  auto ramp = [&pcm](int32_t at, int32_t count, int32_t first, int32_t step) {
    for (int32_t k = 0; k < count; ++k) pcm[static_cast<size_t>(at + k)] = static_cast<int16_t>(first + step * k);
  };
  ramp(kJoinOwnAudio, 64, 1500, -40);
  ramp(kJoinLeftAudio, 12, -3000, 500);
  ramp(kJoinRight3Audio, 36, 4000, -200);
  ramp(kJoinRight6Audio, 72, -1000, 30);
  return pcm;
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
  // The join fixtures' database (JoinRecords), with the known pitch marks.
  std::unique_ptr<TIB_fixed> joins = std::make_unique<TIB_fixed>();
  DbFile* joinRecords = nullptr;
  std::vector<UnitRecord> joinKinds = std::vector<UnitRecord>(kJoinUnits);
  std::vector<uint8_t> joinNames = std::vector<uint8_t>(kJoinUnits, 0);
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
    entries.push_back({v->root + "dat/known.rec", JoinRecords()});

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

    v->joinRecords = DbFile_Open((root + "dat/known.rec").c_str(), "rb");
    ASSERT_NE(v->joinRecords, nullptr);
    UnitDatabase& joins = v->joins->unitDb;
    joins.formatFlag = 1;
    joins.unitTotal = kJoinUnits;
    joins.nameCount = 1;
    joins.subDbCount = 1;
    joins.subDbs[0].unitCount = kJoinUnits;
    joins.subDbs[0].recordSize = kJoinRecordBytes;
    joins.subDbs[0].file = v->joinRecords;
    for (int32_t u = 0; u < kJoinUnits; ++u) {
      if (JoinUnitRunsOn(u)) v->joinKinds[static_cast<size_t>(u)].bytes[kUnitKindByte] = kUnitContinuesBit;
    }
    joins.unitRecords = v->joinKinds.data();
    joins.nameIndex = v->joinNames.data();
    joins.pitchMarkFiles = &v->knownMarks;
    gVoice = v.release();
  }
  static void TearDownTestSuite() {
    if (gVoice == nullptr) return;
    DbFile_Close(gVoice->knownMarks);
    DbFile_Close(gVoice->joinRecords);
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

// The table entries the exact fixtures below use: ramps over 4, 8 and 16
// samples read the tables at multiples of 1024, 512 and 256;
// 16384 (1 -+ cos(pi k / 16)) / 2, truncated.
constexpr int16_t kFadeIn16[16] = {0,    157,   623,   1380,  2399,  3640,  5057,  6593,
                                   8192, 9790,  11326, 12743, 13984, 15003, 15760, 16226};
constexpr int16_t kFadeOut16[16] = {16384, 16226, 15760, 15003, 13984, 12743, 11326, 9790,
                                    8192,  6593,  5057,  3640,  2399,  1380,  623,   157};

TEST(WaveFades, TablesAtTheFixturesSteps) {
  const WaveFadeTables& fade = Wave_FadeTables();
  for (int32_t k = 0; k < 16; ++k) {
    EXPECT_EQ(fade.in[static_cast<size_t>(256 * k)], kFadeIn16[k]) << k;
    EXPECT_EQ(fade.out[static_cast<size_t>(256 * k)], kFadeOut16[k]) << k;
  }
  EXPECT_EQ(fade.in[4096], 16384);
  EXPECT_EQ(fade.out[4096], 0);
}

// Overlap-add, sample for sample. The expected samples were worked out by
// hand from the rendering rules (grain marks, the nearest grain to the source
// time, output periods from the pitch rate with their bounds, the overlap of
// the previous right part fading out under the grain's left part fading in,
// the right part copied, the last unit's fade-out), with the table values
// above: a sample s faded at table value f is s x f / 16384 truncated toward
// zero.
TEST_F(WaveTest, OverlapAddGivesTheWorkedSamples) {
  struct Case {
    const char* what;
    std::vector<int16_t> pcm;               // the known units' samples, from position 0
    std::vector<UnitAudioRecord> units;     // in list order
    std::vector<std::pair<int32_t, int32_t>> rates;  // pitch, speed of each
    std::vector<int16_t> expected;
  };
  std::vector<int16_t> ramps;
  for (int32_t k = 0; k < 32; ++k) ramps.push_back(static_cast<int16_t>(100 * (k + 1)));   // U0 at 0
  for (int32_t k = 0; k < 32; ++k) ramps.push_back(static_cast<int16_t>(2000 - 150 * k));  // U1 at 32
  std::vector<int16_t> mixed, slow;
  for (int32_t k = 0; k < 60; ++k) mixed.push_back(static_cast<int16_t>(3000 - 100 * k));
  for (int32_t k = 0; k < 32; ++k) slow.push_back(static_cast<int16_t>(1000 + 100 * k));
  const Case cases[] = {
      // U0 (4 periods of 8) plays unchanged: [0, 8) its head fading in from
      // silence, [8, 24) copied, its last period kept as the tail. U1 at
      // pitch 200: grains marked at 8, 16, 24; output periods J = 8 x 100 /
      // 200 = 4. The source time goes 8, 12, ..., 28 and takes grains 0, 0,
      // 1, 1, 2, 2 (12 lies between 8 and 16: the first of equals); each
      // step writes [i, i + 4): the previous material's first 4 samples
      // faded out over 4 (at i = 0 the tail of U0, 2500 2600 2700 2800 ->
      // 2500 2219 1350 409) plus the 4 samples before the grain's mark faded
      // in over 4 (1400 1250 1100 950 -> 0 183 550 810), then copies the 8
      // after the mark. The last right part, U1[24, 32), fades out over 8.
      {"copy, then pitch 200 over the kept tail", ramps,
       {KnownUnit(0, kKnownEights, 8, 4), KnownUnit(32, kKnownEights, 8, 4)},
       {{100, 100}, {200, 100}},
       {0,    7,    43,   123,  250,  414,  597,  769,   900,   1000,  1100,  1200,  1300,  1400,  1500,  1600,
        1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400,  2500,  2402,  1900,  1219,  800,   737,   800,   861,
        800,  561,  200,  -162, -400, -462, -400, -337,  -400,  -637,  -1000, -1361, -1600, -1661, -1600, -1537,
        -1600, -1683, -1621, -1417, -1100, -725, -366, -100}},
      // Periods 4 4 4 16 16 16 (grains marked at 4, 8, 12, 28, 44), pitch
      // 50, speed 200 (duration factor 50: the source time is twice the
      // written end). Step 1: source time 8, grain 1 (left 4, right 4);
      // J = 8 lowered to 31 x 4 / 16 = 7: 3 zeros, then the 4 samples before
      // the mark (2600 2500 2400 2300) faded in over 4; its right part
      // 2200..1900 at [7, 11). Step 2: source time 22, grain 3 (left 16,
      // right 16); J = 31 would put the mark 16 past the written end 11, so
      // the mark moves to 11 + 16 = 27 (J = 20): the previous right part
      // faded out over its 4 samples, then zeros, under 4 zeros and the 16
      // samples before the mark (1800..300) faded in over 16; then its right
      // part (200..-1300) faded out over 16 as the list's last.
      {"pitch 50, speed 200, a mark held back to the written end", mixed,
       {MixedUnit(0, kKnownMixed, {4, 4, 4, 16, 16, 16}, 4)},
       {{50, 200}},
       {0,    0,    0,    0,    366,  1200, 1963, 2200, 1792, 1000, 278, 0,   16,  60,  126, 204,
        288,  370,  442,  500,  537,  553,  544,  512,  457,  384,  297, 200, 99,  0,   -91, -170,
        -233, -276, -298, -300, -281, -246, -199, -146, -92,  -45,  -12}},
      // Speed 50 (duration factor 200): the source time goes 4, 8, ..., 28
      // for written ends 8, 16, ..., 56, so grains 0, 0, 0, 1, 1, 2, 2 are
      // laid one period apart (J = I = 8: each left part faded in over 8
      // under the previous right part faded out over 8); twice the length.
      {"speed 50", slow,
       {KnownUnit(0, kKnownEights, 8, 4)},
       {{100, 50}},
       {0,    41,   175,  401,  700,  1036, 1365, 1635, 1800, 1868, 1882, 1852, 1800, 1745, 1716, 1730,
        1800, 1868, 1882, 1852, 1800, 1745, 1716, 1730, 1800, 1899, 1999, 2099, 2200, 2298, 2399, 2499,
        2600, 2669, 2681, 2652, 2600, 2545, 2516, 2529, 2600, 2699, 2798, 2899, 3000, 3098, 3199, 3299,
        3400, 3468, 3481, 3452, 3400, 3345, 3316, 3329, 3400, 3366, 3072, 2557, 1900, 1203, 585,  155}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(KnownLimits());
    rig.UseKnownPcm();
    rig.pcm.pcm = c.pcm;
    std::vector<PlaybackSegment> list;
    for (size_t j = 0; j < c.units.size(); ++j) {
      rig.units.push_back(static_cast<int32_t>(10 * j + 1));  // apart: no join
      list.push_back(UnitSegment(c.units[j], static_cast<int32_t>(j), 0, c.rates[j].first, c.rates[j].second));
    }
    rig.SetList(list);
    EXPECT_EQ(rig.Render(gVoice->known.get()), c.expected);
    EXPECT_EQ(rig.sentence->pendingOverlap, 0);
  }
}

TEST_F(WaveTest, OutputStopsAtItsBuffer) {
  // A speed the settings never give would need ten times the unit.
  Rig rig(KnownLimits());
  rig.UseKnownPcm();
  rig.pcm.pcm.assign(4800, 1000);
  const UnitAudioRecord u = KnownUnit(0, kKnownLongMarks, 160, 30);
  rig.units = {4};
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

// Right-side and two-sided joins on the join fixtures' database, sample for
// sample. Expected values were worked out by hand from the join rules: the
// boundary weights WL, WR and WC (their total M), the new periods
// (M + v (WC[t] + WC[t+1]) + a (WL[t] + WL[t+1]) + c (WR[t] + WR[t+1])) / 2M,
// and each touched period laid into its new length: every source period
// faded out from its start with the weight at the period's start and faded
// in toward its end with the weight at its end (a sample's share s x f /
// 16384 x weight / M, each truncated toward zero), with the table values
// above (windows of 5, 6, 7, 9, 10, 11 and 12 samples read them at
// i x 4096 / w).
struct JoinCase {
  const char* what;
  std::vector<int32_t> chosen;  // database units of the chosen-unit list
  int32_t j;                    // the joined one
  JoinSide left, right;
  std::vector<int16_t> periods;
  std::vector<int16_t> samples;
};

TEST_F(WaveTest, RightAndTwoSidedJoinsGiveTheWorkedSamples) {
  const JoinSide none{kJoinNone, 0, -1};
  const JoinCase cases[] = {
      // X 7 (8 periods of 8) before N 10, whose predecessor 9 runs on and X
      // does not: weight 1 with 9 (6 periods of 12), the last five periods
      // blended: M = 5, WR = 0 0 0 0 1 2 3 4 5 over the boundaries 0..8, so
      // the last boundary is all neighbour. Periods 0-2 are copied
      // (1500 - 40 k); period 3 keeps its length 8 but fades into the
      // neighbour's fifth-last period; then 9 10 11 12.
      {"right side, weight 1",
       {7, 10},
       0,
       none,
       {kJoinBlend, 1, 9},
       {8, 8, 8, 8, 9, 10, 11, 12},
       {1500, 1460, 1420, 1380, 1340, 1300, 1260, 1220, 1180, 1140, 1100, 1060, 1020, 980,  940,  900,
        860,  820,  780,  740,  700,  660,  620,  580,  540,  492,  432,  367,  302,  241,  189,  150,
        120,  89,   54,   30,   13,   3,    -1,   -6,   -15,  -28,  -36,  -30,  -11,  17,   52,   79,
        99,   101,  96,   96,   108,  138,  189,  255,  324,  384,  430,  454,  465,  477,  492,  516,
        559,  619,  691,  771,  854,  927,  987,  1037, 1084, 1125}},
      // X 3 between P 0 and N 6. On the left P runs on elsewhere and 2 does
      // not run into X: weight 1 with P + 1 (3 periods of 4). On the right
      // 5 runs into N and X runs on: weight 2 with 5 (3 periods of 12,
      // aligned from its end). kL = kR = 3, hL = 3, hR = 6, M = 18:
      // WL = 18 12 6 0 ..., WR = ... 0 3 6 9, WC = 0 6 12 18 18 18 15 12 9.
      // The first sample is all neighbour (-3000), the last boundary half;
      // periods 3 and 4 are copied (1500 - 40 k from k = 24).
      {"both sides, weights 1 and 2",
       {0, 3, 6},
       1,
       {kJoinBlend, 1, 1},
       {kJoinBlend, 2, 5},
       {5, 6, 7, 8, 8, 8, 9, 10},
       {-3000, -2091, -1095, -611, -486, -273, 116,  444,  526,  554,  722,  906,  983,   894,   694,   584,
        585,   571,   540,   500,  460,  420,  380,  340,  300,  260,  220,  180,  140,   100,   60,    20,
        -20,   -60,   -100,  -119, -106, -74,  -38,  -11,  -6,   -30,  -84,  -134, -167,  -200,  -246,  -311,
        -398,  -510,  -641,  -759, -842, -903, -965, -1054, -1175, -1335, -1531, -1760, -1974}},
  };
  const UnitDatabase& db = gVoice->joins->unitDb;
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(KnownLimits());
    rig.UseKnownPcm();
    rig.pcm.pcm = JoinPcm();
    rig.units = c.chosen;
    std::vector<UnitAudioRecord> records;
    for (int32_t u : c.chosen) {
      UnitAudioRecord a{};
      UnitRecordBuffer b{};
      ASSERT_EQ(UnitRecord_Load(&a, u, &b, db), 1) << u;
      records.push_back(a);
    }
    std::vector<PlaybackSegment> list;
    for (size_t k = 0; k < records.size(); ++k) list.push_back(UnitSegment(records[k], static_cast<int32_t>(k)));
    rig.SetList(list);

    const JoinPlan plan = Wave_JoinDecide(db, c.chosen.data(), static_cast<int32_t>(c.chosen.size()), c.j, 0);
    EXPECT_EQ(plan.left.kind, c.left.kind);
    EXPECT_EQ(plan.right.kind, c.right.kind);
    if (c.left.kind == kJoinBlend) {
      EXPECT_EQ(plan.left.weight, c.left.weight);
      EXPECT_EQ(plan.left.neighbour, c.left.neighbour);
    }
    EXPECT_EQ(plan.right.weight, c.right.weight);
    EXPECT_EQ(plan.right.neighbour, c.right.neighbour);

    ASSERT_NE(Wave_JoinUnits(rig.wave.get(), &db, c.j), 0);
    const PlaybackSegment& seg = rig.wave->list.segments[c.j];
    ASSERT_EQ(seg.markCount, c.periods.size());
    EXPECT_EQ(std::vector<int16_t>(rig.wave->pitchPeriods, rig.wave->pitchPeriods + seg.markCount), c.periods);
    EXPECT_EQ(seg.length, std::accumulate(c.periods.begin(), c.periods.end(), 0));
    EXPECT_EQ(seg.firstPeriod, c.periods.front());
    EXPECT_EQ(seg.lastPeriod, c.periods.back());
    EXPECT_EQ(std::vector<int16_t>(rig.wave->unitSamples, rig.wave->unitSamples + seg.length), c.samples);
  }
}

}  // namespace
