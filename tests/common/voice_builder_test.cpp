// The voice builder's parts on synthetic signals and data: the resampler,
// the pitch-epoch tracker, the regression-tree fitter (its trees walked by
// the engine's own reader), the phone map, and the sentence structure and
// features the prosody trees are fitted with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "backend/decision_tree.h"
#include "core/kx_mem.h"
#include "kxdb/pitch_track.h"
#include "kxdb/resample.h"
#include "kxdb/speaker_writer.h"
#include "kxdb/tree_fit.h"
#include "kxdb/tree_writer.h"
#include "kxdb/voice_builder.h"

namespace {

using kxdb::TreeDesc;

// ---- Resampler ------------------------------------------------------------------

std::vector<double> Sine(int32_t rate, double hz, double amplitude, double seconds) {
  std::vector<double> x(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < x.size(); ++i) x[i] = amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate);
  return x;
}

// Frequency and amplitude of a sine over the middle half (away from the
// edges, where the kernel runs out of input): upward zero crossings placed
// by linear interpolation, and the RMS over the whole periods between the
// first and the last.
void MeasureSine(const std::vector<double>& y, int32_t rate, double* hz, double* amplitude) {
  const size_t from = y.size() / 4, to = 3 * y.size() / 4;
  std::vector<double> crossings;
  for (size_t i = from; i + 1 < to; ++i) {
    if (y[i] < 0 && y[i + 1] >= 0) crossings.push_back(static_cast<double>(i) + y[i] / (y[i] - y[i + 1]));
  }
  ASSERT_GE(crossings.size(), 3u);
  *hz = static_cast<double>(crossings.size() - 1) * rate / (crossings.back() - crossings.front());
  double sum = 0;
  const size_t a = static_cast<size_t>(std::ceil(crossings.front())), b = static_cast<size_t>(std::floor(crossings.back()));
  for (size_t i = a; i <= b; ++i) sum += y[i] * y[i];
  *amplitude = std::sqrt(2.0 * sum / static_cast<double>(b - a + 1));
}

TEST(Resample, SineKeepsItsFrequencyAndAmplitude) {
  struct Case {
    int32_t in, out;
    double hz;
  };
  const Case cases[] = {
      {32000, 22050, 1000.0}, {44100, 22050, 3150.0}, {16000, 22050, 440.0}, {8000, 22050, 2900.0}, {48000, 22050, 9000.0},
  };
  for (const Case& c : cases) {
    const std::vector<double> x = Sine(c.in, c.hz, 10000.0, 0.1);
    const std::vector<double> y = kxdb::Resample(x, c.in, c.out);
    const size_t expected = (x.size() * static_cast<size_t>(c.out) + static_cast<size_t>(c.in) / 2) / static_cast<size_t>(c.in);
    ASSERT_EQ(y.size(), expected) << c.in << " -> " << c.out;
    double hz = 0, amp = 0;
    MeasureSine(y, c.out, &hz, &amp);
    EXPECT_NEAR(hz, c.hz, c.hz * 0.0005) << c.in << " -> " << c.out;
    EXPECT_NEAR(20 * std::log10(amp / 10000.0), 0.0, 0.05) << c.in << " -> " << c.out << " amplitude " << amp;
  }
}

TEST(Resample, KeepsTimeAndRemovesWhatTheNewRateCannotHold) {
  // A click at 0.1 s stays at 0.1 s.
  std::vector<double> click(32000 / 4, 0.0);
  click[3200] = 20000.0;
  const std::vector<double> y = kxdb::Resample(click, 32000, 22050);
  const size_t peak = static_cast<size_t>(std::max_element(y.begin(), y.end()) - y.begin());
  EXPECT_EQ(peak, 2205u);
  // A 14 kHz tone is above 11025 Hz: it must not fold back into the band.
  const std::vector<double> high = kxdb::Resample(Sine(32000, 14000.0, 10000.0, 0.1), 32000, 22050);
  double rms = 0;
  for (size_t i = high.size() / 4; i < 3 * high.size() / 4; ++i) rms += high[i] * high[i];
  rms = std::sqrt(rms / static_cast<double>(high.size() / 2));
  EXPECT_LT(20 * std::log10(rms / (10000.0 / std::sqrt(2.0))), -60.0);
  // Equal rates change nothing; the 16-bit form rounds and limits.
  const std::vector<int16_t> s = {1, -2, 32767, -32768};
  EXPECT_EQ(kxdb::Resample16(s, 22050, 22050), s);
  const std::vector<int16_t> loud(2000, 32767);
  for (int16_t v : kxdb::Resample16(loud, 16000, 22050)) ASSERT_LE(v, 32767);
}

// ---- Pitch-epoch tracker ------------------------------------------------------------

struct PulseSignal {
  std::vector<int16_t> samples;
  std::vector<int32_t> pulses;  // true epochs
  std::vector<double> f0At;     // per sample, 0 where unvoiced
};

// Silence, a voiced stretch (a pulse train through two resonances) whose F0
// glides from f0a to f0b, a burst of noise, and silence again.
PulseSignal MakePulseSignal(double f0a, double f0b) {
  const int32_t rate = kxdb::kSpeakerSampleRate;
  const int32_t lead = 1100, voiced = 4410, noise = 1600, tail = 1100;
  PulseSignal s;
  std::vector<double> exc(static_cast<size_t>(lead + voiced + noise + tail), 0.0);
  s.f0At.assign(exc.size(), 0.0);
  double t = lead;
  while (t < lead + voiced) {
    const double f0 = f0a + (f0b - f0a) * (t - lead) / voiced;
    const int32_t at = static_cast<int32_t>(std::lround(t));
    s.pulses.push_back(at);
    exc[static_cast<size_t>(at)] = 1.0;
    t += rate / f0;
  }
  for (int32_t i = lead; i < lead + voiced; ++i) s.f0At[static_cast<size_t>(i)] = f0a + (f0b - f0a) * (i - lead) / voiced;
  // Two-pole resonators at 700 and 1200 Hz in cascade.
  std::vector<double> y = exc;
  for (double hz : {700.0, 1200.0}) {
    const double r = std::exp(-M_PI * 90.0 / rate), th = 2 * M_PI * hz / rate;
    const double a1 = 2 * r * std::cos(th), a2 = -r * r;
    double y1 = 0, y2 = 0;
    for (double& v : y) {
      const double out = v + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = out;
      v = out;
    }
  }
  double peak = 0;
  for (double v : y) peak = std::max(peak, std::fabs(v));
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  s.samples.resize(y.size());
  for (size_t i = 0; i < y.size(); ++i) {
    double v = 12000.0 * y[i] / peak;
    if (static_cast<int32_t>(i) >= lead + voiced && static_cast<int32_t>(i) < lead + voiced + noise) v += 3000.0 * u(rng);
    v += 3.0 * u(rng);  // a little background noise everywhere
    s.samples[i] = static_cast<int16_t>(std::lround(v));
  }
  return s;
}

TEST(PitchTrack, FindsOneEpochPerPulseAndTheF0) {
  const struct {
    double f0a, f0b;
  } cases[] = {{85.0, 130.0}, {220.0, 180.0}, {320.0, 300.0}};
  for (const auto& c : cases) {
    const PulseSignal s = MakePulseSignal(c.f0a, c.f0b);
    const kxdb::PitchTrack t = kxdb::TrackPitchEpochs(s.samples, kxdb::kSpeakerSampleRate);
    const std::string what = std::to_string(c.f0a) + " -> " + std::to_string(c.f0b) + " Hz";
    // F0 in the voiced frames away from the edges.
    int32_t frames = 0, good = 0;
    for (size_t f = 0; f < t.f0.size(); ++f) {
      const size_t at = f * static_cast<size_t>(t.frameStep);
      if (at < 660 || at + 660 >= s.f0At.size()) continue;
      const double truth = s.f0At[at];
      if (truth == 0 || s.f0At[at - 660] == 0 || s.f0At[at + 660] == 0) continue;
      ++frames;
      good += std::fabs(t.f0[f] - truth) <= 0.03 * truth ? 1 : 0;
    }
    EXPECT_GE(good, frames * 95 / 100) << what;
    // Epochs: one within 1 ms of each pulse (the first and last 15 ms of
    // the voice may go without: the voicing decision trims weak edges),
    // none elsewhere, at a steady distance from the pulses.
    int32_t hits = 0, inner = 0;
    std::vector<int32_t> offsets;
    for (int32_t p : s.pulses) {
      int32_t best = 1 << 30;
      for (int32_t e : t.epochs) {
        if (std::abs(e - p) < std::abs(best)) best = e - p;
      }
      const bool edge = p - s.pulses.front() < 331 || s.pulses.back() - p < 331;
      inner += edge ? 0 : 1;
      if (std::abs(best) <= 22) {
        hits += edge ? 0 : 1;
        offsets.push_back(best);
      }
    }
    int32_t stray = 0;
    for (int32_t e : t.epochs) {
      bool near = false;
      for (int32_t p : s.pulses) near = near || std::abs(e - p) <= 22;
      stray += near ? 0 : 1;
    }
    EXPECT_GE(hits, inner - 1) << what;
    EXPECT_GE(offsets.size(), s.pulses.size() * 8 / 10) << what;
    EXPECT_LE(stray, 1) << what;
    ASSERT_FALSE(offsets.empty());
    std::sort(offsets.begin(), offsets.end());
    const int32_t median = offsets[offsets.size() / 2];
    int32_t steady = 0;
    for (int32_t o : offsets) steady += std::abs(o - median) <= 2 ? 1 : 0;
    EXPECT_GE(steady, static_cast<int32_t>(offsets.size()) * 9 / 10) << what;
  }
}

TEST(PitchTrack, SilenceAndNoiseHaveNoEpochs) {
  std::vector<int16_t> x(6615, 0);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> u(-4000, 4000);
  for (size_t i = 3000; i < x.size(); ++i) x[i] = static_cast<int16_t>(u(rng));
  const kxdb::PitchTrack t = kxdb::TrackPitchEpochs(x, kxdb::kSpeakerSampleRate);
  EXPECT_TRUE(t.epochs.empty()) << t.epochs.size() << " epochs";
  for (double f : t.f0) ASSERT_EQ(f, 0.0);
  EXPECT_TRUE(kxdb::TrackPitchEpochs({}, kxdb::kSpeakerSampleRate).epochs.empty());
}

// ---- Tree fitter ------------------------------------------------------------------------

struct Sample {
  std::vector<int16_t> f;
  std::vector<double> y;
};

kxdb::TreeFitData DataOf(const std::vector<Sample>& samples, int32_t features, int32_t targets,
                         std::vector<uint8_t> categorical = {}) {
  kxdb::TreeFitData d;
  d.featureCount = features;
  d.targetCount = targets;
  d.categorical = std::move(categorical);
  for (const Sample& s : samples) {
    d.features.insert(d.features.end(), s.f.begin(), s.f.end());
    d.targets.insert(d.targets.end(), s.y.begin(), s.y.end());
  }
  return d;
}

// The engine's reader parses the serialised tree and must walk every
// sample to the same leaf values as the fitter's own walk.
void ExpectEngineAgrees(const TreeDesc& tree, const kxdb::TreeFitData& d) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(kxdb::SerialiseTree(tree, kxdb::TreeForm::kNarrow, &bytes, &error)) << error;
  ByteSwapFlag = 0;
  DecisionTree t{};
  t.parseBuffer = bytes.data();
  t.parseLength = static_cast<int32_t>(bytes.size());
  t.parsePosition = 0;
  ASSERT_EQ(DecisionTree_Parse(&t, d.featureCount), 1);
  for (int32_t i = 0; i < d.SampleCount(); ++i) {
    const int16_t* f = &d.features[static_cast<size_t>(i) * static_cast<size_t>(d.featureCount)];
    const std::vector<int32_t>& leaf = tree.leaves[static_cast<size_t>(kxdb::TreeLeafOf(tree, f))];
    int16_t out[kMaxTreeVectorWidth] = {};
    DecisionTree_LookupVector(&t, f, out);
    for (size_t k = 0; k < leaf.size(); ++k) ASSERT_EQ(out[k], leaf[k]) << "sample " << i;
  }
  DecisionTree_Free(&t);
}

TEST(TreeFit, RecoversAStepFunction) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> x0(0, 20), x1(0, 9);
  std::normal_distribution<double> noise(0.0, 5.0);
  std::vector<Sample> samples;
  for (int i = 0; i < 600; ++i) {
    const int16_t a = static_cast<int16_t>(x0(rng)), b = static_cast<int16_t>(x1(rng));
    samples.push_back({{b, a}, {(a <= 7 ? 100.0 : 300.0) + noise(rng)}});
  }
  const kxdb::TreeFitData d = DataOf(samples, 2, 1);
  kxdb::TreeFitOptions o;
  o.maxLeaves = 8;
  o.minGainFraction = 0.01;
  TreeDesc tree;
  kxdb::TreeFitReport report;
  std::string error;
  ASSERT_TRUE(kxdb::FitTree(d, o, &tree, &report, &error)) << error;
  ASSERT_EQ(tree.nodes.size(), 1u);  // the noise feature earns no split
  EXPECT_EQ(tree.nodes[0].feature, 1);
  EXPECT_NE(tree.nodes[0].kind, 'D');
  EXPECT_EQ(tree.nodes[0].threshold, 7);
  ASSERT_EQ(tree.leaves.size(), 2u);
  EXPECT_NEAR(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].yes)][0], 100, 2);
  EXPECT_NEAR(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].no)][0], 300, 2);
  EXPECT_LT(report.treeRms, 6.0);
  EXPECT_GT(report.rootRms, 90.0);
  ExpectEngineAgrees(tree, d);
}

TEST(TreeFit, SplitsCategoriesBySetsAndFitsVectorsAndClasses) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> phone(1, 44), level(0, 3);
  std::vector<Sample> vec, cls;
  for (int i = 0; i < 900; ++i) {
    const int16_t p = static_cast<int16_t>(phone(rng)), l = static_cast<int16_t>(level(rng));
    const bool member = p == 2 || p == 5 || p == 11;
    // Vector target: a rising contour for the three phones, falling for the rest.
    vec.push_back({{p, l}, member ? std::vector<double>{100, 150, 200} : std::vector<double>{180, 140, 100}});
    cls.push_back({{p, l}, {static_cast<double>(l >= 2 ? 2 : 0)}});
  }
  kxdb::TreeFitOptions o;
  o.minGainFraction = 0.01;
  TreeDesc tree;
  kxdb::TreeFitReport report;
  std::string error;
  const kxdb::TreeFitData dv = DataOf(vec, 2, 3, {1, 0});
  ASSERT_TRUE(kxdb::FitTree(dv, o, &tree, &report, &error)) << error;
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].kind, 'D');
  EXPECT_EQ(tree.nodes[0].feature, 0);
  EXPECT_EQ(tree.nodes[0].set, (std::vector<int32_t>{2, 5, 11}));  // the smaller side
  EXPECT_EQ(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].yes)], (std::vector<int32_t>{100, 150, 200}));
  EXPECT_EQ(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].no)], (std::vector<int32_t>{180, 140, 100}));
  ExpectEngineAgrees(tree, dv);
  // A phone number never seen in training takes the larger side.
  const int16_t unseen[2] = {40, 0};
  EXPECT_EQ(tree.leaves[static_cast<size_t>(kxdb::TreeLeafOf(tree, unseen))], (std::vector<int32_t>{180, 140, 100}));

  kxdb::TreeFitOptions co = o;
  co.classify = true;
  co.classCount = 3;
  const kxdb::TreeFitData dc = DataOf(cls, 2, 1, {1, 0});
  ASSERT_TRUE(kxdb::FitTree(dc, co, &tree, &report, &error)) << error;
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].feature, 1);
  EXPECT_EQ(tree.nodes[0].threshold, 1);
  EXPECT_EQ(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].yes)][0], 0);
  EXPECT_EQ(tree.leaves[static_cast<size_t>(-1 - tree.nodes[0].no)][0], 2);
  EXPECT_EQ(report.treeRms, 0.0);  // nothing misclassified
}

TEST(TreeFit, KeepsLeavesLargeEnoughAndRefusesBadData) {
  // A target that changes with every value of the feature: the minimum leaf
  // size is what stops the splitting.
  std::vector<Sample> samples;
  for (int i = 0; i < 400; ++i) samples.push_back({{static_cast<int16_t>(i % 40)}, {static_cast<double>(i % 40) * 10}});
  const kxdb::TreeFitData d = DataOf(samples, 1, 1);
  kxdb::TreeFitOptions o;
  o.minLeafSamples = 30;
  o.maxLeaves = 100;
  TreeDesc tree;
  kxdb::TreeFitReport report;
  std::string error;
  ASSERT_TRUE(kxdb::FitTree(d, o, &tree, &report, &error)) << error;
  std::vector<int32_t> perLeaf(tree.leaves.size(), 0);
  for (int32_t i = 0; i < d.SampleCount(); ++i) ++perLeaf[static_cast<size_t>(kxdb::TreeLeafOf(tree, &d.features[static_cast<size_t>(i)]))];
  EXPECT_GT(tree.leaves.size(), 4u);
  for (int32_t n : perLeaf) EXPECT_GE(n, 30);

  kxdb::TreeFitData bad = d;
  bad.targets.pop_back();
  EXPECT_FALSE(kxdb::FitTree(bad, o, &tree, &report, &error));
  kxdb::TreeFitData none;
  none.featureCount = 1;
  EXPECT_FALSE(kxdb::FitTree(none, o, &tree, &report, &error));
  kxdb::TreeFitOptions co;
  co.classify = true;
  co.classCount = 3;
  EXPECT_FALSE(kxdb::FitTree(d, co, &tree, &report, &error));  // classes up to 390
  EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

// ---- Phone map ------------------------------------------------------------------------------

const kxdb::LangProfile& Irish() { return *kxdb::FindLangProfile("ire"); }

TEST(PhoneMap, ParsesRowsAndMapsWithDigitsAndContext) {
  const char* text =
      "# corpus -> build\n"
      "ae   A\n"
      "ah   AH   # stressed\n"
      "ah0  AX0\n"
      "aa   OH\n"
      "aa+r AA\n"
      "en   EN\n"
      "b    B\n"
      "h#   pau\n";
  kxdb::PhoneMap map;
  std::string error;
  ASSERT_TRUE(kxdb::ParsePhoneMap(text, Irish(), &map, &error)) << error;
  EXPECT_EQ(map.rows.size(), 8u);
  const struct {
    const char* name;
    const char* next;
    const char* build;  // "" pause, nullptr unknown
  } cases[] = {
      {"ae1", "", "A1"},   {"ae0", "t", "A0"},  {"ah1", "", "AH1"},  {"ah0", "", "AX0"}, {"aa1", "t", "OH1"},
      {"aa1", "r", "AA1"}, {"aa0", "r", "AA0"}, {"en1", "", "EN0"},  {"b", "", "B"},     {"h#", "", ""},
      {"sil", "", ""},     {"A2", "", "A2"},    {"t", "", "T"},      {"xx", "", nullptr}, {"ae", "", "A0"},
      {"AA1", "R", "AA1"}, {"AA1", "T", "OH1"}, {"AH0", "", "AX0"},
  };
  for (const auto& c : cases) {
    const kxdb::MappedPhone m = kxdb::MapCorpusPhone(map, Irish(), c.name, c.next);
    if (c.build == nullptr) {
      EXPECT_EQ(m.kind, kxdb::MappedKind::kUnknown) << c.name;
    } else if (*c.build == '\0') {
      EXPECT_EQ(m.kind, kxdb::MappedKind::kPause) << c.name;
    } else {
      ASSERT_EQ(m.kind, kxdb::MappedKind::kPhone) << c.name;
      EXPECT_EQ(m.code, kxdb::PhoneCodeOf(Irish(), c.build)) << c.name << "+" << c.next << " -> " << c.build;
    }
  }
}

TEST(PhoneMap, RefusesBadRowsNamingTheLine) {
  const struct {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"ae A\nih\n", "line 2: a row is"},
      {"ae A\nae AA\n", "line 2: 'ae' is mapped already on line 1"},
      {"ae A extra\n", "line 1: a row is"},
      {"\n\nae QQ\n", "line 3: 'QQ' is not a phone of the ire build"},
      {"aa+ AA\n", "line 1: 'aa+' names no phone after"},
  };
  for (const auto& c : cases) {
    kxdb::PhoneMap map;
    std::string error;
    EXPECT_FALSE(kxdb::ParsePhoneMap(c.text, Irish(), &map, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
  }
  // Rows with and without a next phone are different rows.
  kxdb::PhoneMap map;
  std::string error;
  EXPECT_TRUE(kxdb::ParsePhoneMap("aa OH\naa+r AA\n# only a comment\n", Irish(), &map, &error)) << error;
}

// ---- Sentence structure and features ------------------------------------------------------------

kxdb::SpeakerRecording Recording(const std::vector<std::pair<const char*, bool>>& phones, int32_t step) {
  kxdb::SpeakerRecording rec;
  int32_t at = 0;
  for (const auto& [name, wordStart] : phones) {
    kxdb::SpeakerPhone ph;
    ph.phone = std::string(name) == "pau" ? kxdb::kPausePhone : static_cast<uint8_t>(kxdb::PhoneCodeOf(Irish(), name));
    at += step;
    ph.end = at;
    ph.wordStart = wordStart;
    rec.phones.push_back(ph);
  }
  kxdb::MarkStressFromDigits(Irish(), &rec.phones);
  // Voiced throughout at 147 Hz (150-sample periods).
  for (int32_t m = 0; m + 150 <= at; m += 152) {
    rec.pitchMarks.push_back(m);
    if (rec.pitchMarks.size() > 1) rec.periodVoiced.push_back(1);
  }
  return rec;
}

TEST(VoiceProsody, FeaturesFollowTheEnginesSyllablesAndPhrases) {
  // "AX0 B AW1 T" then, after a pause, "N OW1": the stress mark before "B"
  // makes two syllables of the first word.
  const kxdb::SpeakerRecording rec = Recording(
      {{"pau", false}, {"AX0", true}, {"B", false}, {"AW1", false}, {"T", false}, {"pau", false}, {"N", true}, {"OW1", false},
       {"pau", false}},
      1000);
  EXPECT_EQ(rec.phones[1].stressMark, '1');
  std::vector<kxdb::PhoneSample> phones;
  std::vector<kxdb::SyllableSample> syllables;
  kxdb::RecordingProsodySamples(Irish(), rec, &phones, &syllables);
  ASSERT_EQ(phones.size(), 6u);
  ASSERT_EQ(syllables.size(), 3u);
  auto sl = [&](const char* n) { return static_cast<int16_t>(Irish().stressless[static_cast<size_t>(kxdb::PhoneCodeOf(Irish(), n))]); };
  // B: prev AX, next AW, consonant, syllable shape 3 at word position 3,
  // phrase position 3 (last syllable before the break), 2 syllables, onset.
  const std::array<int16_t, 9> b = {sl("B"), sl("AX0"), sl("AW1"), 0, 3, 3, 3, 2, 1};
  EXPECT_EQ(phones[1].features, b);
  EXPECT_EQ(phones[1].durationClass, 2);
  EXPECT_EQ(phones[1].duration, 1000);
  // AX0 opens the sentence: no previous phone, phrase position 1, shape 0.
  const std::array<int16_t, 9> ax = {sl("AX0"), 0, sl("B"), 0, 0, 1, 1, 2, 2};
  EXPECT_EQ(phones[0].features, ax);
  // T closes the phrase before a pause: no next phone, coda.
  EXPECT_EQ(phones[3].features[2], 0);
  EXPECT_EQ(phones[3].features[8], 3);
  // N opens the second phrase: no previous phone, phrase position 1.
  EXPECT_EQ(phones[4].features[1], 0);
  EXPECT_EQ(phones[4].features[6], 1);

  // Syllable B AW1 T: before a comma break (row 1).
  const std::array<int16_t, 12> second = {2, sl("AW1"), 1, 0, 3, 3, 1, 4, 3, 3, 2, 0};
  EXPECT_EQ(syllables[1].features, second);
  EXPECT_EQ(syllables[1].row, 1);
  EXPECT_EQ(syllables[0].row, 0);
  EXPECT_EQ(syllables[0].features[3], 3);  // sentence start
  EXPECT_EQ(syllables[0].features[6], 0);
  // N OW1 ends the sentence (row 3); after a break its previous stress is 3.
  EXPECT_EQ(syllables[2].row, 3);
  EXPECT_EQ(syllables[2].features[3], 3);
  EXPECT_EQ(syllables[2].features[8], 1);  // first syllable of a phrase wins over its last
  EXPECT_EQ(syllables[2].features[0], 3);  // N is a nasal
  ASSERT_TRUE(syllables[2].hasF0);
  for (double f : syllables[2].f0) EXPECT_NEAR(f, 22050.0 / 152, 0.5);
}

}  // namespace
