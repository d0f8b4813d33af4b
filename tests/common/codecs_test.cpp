/*
 * Checks the sample coders against known codes, full sweeps and round trips: first the stateless
 * G.711 A-law and mu-law functions, then the Oki ADPCM coder, where each 4-bit code depends on the
 * predictor and step index left by the one before. The ADPCM tests therefore follow an AdpcmState
 * through single samples, across calls and from encoder to decoder. Frame number 0 resets that
 * state and another number carries it on, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/kx_codecs.h"

namespace {

// Read in both directions: the encode tests feed sample and expect code, the decode test feeds
// code and expects sample. The sample is an int so that inputs beyond 16 bits, such as 100000, can
// be listed.
struct LawCase {
  int sample;
  uint8_t code;
};

// G.711 reference points: zero and its sign, the segment boundaries on both
// sides, the clip region and the ends of the engine's sample range.
TEST(G711, ALawKnownCodes) {
  // In the lowest segments A-law drops four bits, sets the top bit for non-negative input and
  // flips the result with 0x55: 16 gives 1, then 0x81, then 0xD4. Negative input is moved up by
  // one first, so -16 shares a code with -1 and -17 is the first to differ.
  const LawCase cases[] = {
      {0, 0xD5},      {15, 0xD5},     {16, 0xD4},     {-1, 0x55},     {-16, 0x55},    {-17, 0x54},
      {255, 0xDA},    {256, 0xC5},    {511, 0xCA},    {512, 0xF5},    {-256, 0x5A},   {-257, 0x45},
      {1024, 0xE5},   {2048, 0x95},   {4096, 0x85},   {8192, 0xB5},   {16383, 0xBA},
      {16384, 0xA5},  {32766, 0xAA},  {-32767, 0x2A}, {32767, 0xAA},  {-32768, 0x2A}, {100000, 0xAA},
      {-100000, 0x2A},
  };
  for (const auto& c : cases) EXPECT_EQ(ALaw_Encode(c.sample), c.code) << c.sample;
}

TEST(G711, MuLawKnownCodes) {
  // Mu-law adds a bias of 132 to the magnitude before picking the segment, so segments change at
  // 124 (256 with the bias) and 380 (512). Magnitudes above 32635 are clipped. The last entry is
  // the smallest int, whose negation does not fit an int.
  const LawCase cases[] = {
      {0, 0xFF},      {3, 0xFF},      {4, 0xFE},      {-1, 0x7F},     {123, 0xF0},    {124, 0xEF},
      {-123, 0x70},   {-124, 0x6F},   {379, 0xE0},    {380, 0xDF},    {892, 0xCF},    {1916, 0xBF},
      {3964, 0xAF},   {8060, 0x9F},   {16251, 0x90},  {16252, 0x8F},  {32635, 0x80},  {32636, 0x80},
      {32766, 0x80},  {-32767, 0x00}, {-32768, 0x00}, {-2147483647 - 1, 0x00},
  };
  for (const auto& c : cases) EXPECT_EQ(MuLaw_Encode(c.sample), c.code) << c.sample;
}

TEST(G711, DecodeKnownLevels) {
  // A code decodes to the middle of its interval: 0xC5 covers 256 to 271 and gives 264, 0xE5
  // covers 1024 to 1087 and gives 1056.
  const LawCase alaw[] = {{8, 0xD5}, {-8, 0x55}, {264, 0xC5}, {32256, 0xAA}, {-32256, 0x2A}, {1056, 0xE5}};
  for (const auto& c : alaw) EXPECT_EQ(ALaw_Decode(c.code), c.sample) << int(c.code);
  const LawCase mulaw[] = {{0, 0xFF}, {0, 0x7F}, {8, 0xFE}, {132, 0xEF}, {32124, 0x80}, {-32124, 0x00}};
  for (const auto& c : mulaw) EXPECT_EQ(MuLaw_Decode(c.code), c.sample) << int(c.code);
}

// Over the whole sample range: the reconstruction never steps back as the
// input grows, and stays within half the quantisation step of its segment.
TEST(G711, RoundTripIsMonotonicAndWithinHalfStep) {
  int previousA = -40000, previousMu = -40000;
  for (int x = kSampleMin; x <= kSampleMax; ++x) {
    const uint8_t a = ALaw_Encode(x);
    const int ya = ALaw_Decode(a);
    // Undo the 0x55 mask to read the segment: 0xE5 becomes 0xB0, segment 3, step 64, so the error
    // may reach 32. Segments 0 and 1 share step 16.
    const int segA = ((a ^ 0x55) >> 4) & 7;
    const int stepA = segA < 2 ? 16 : 16 << (segA - 1);
    ASSERT_LE(std::abs(ya - x), stepA / 2) << x;
    ASSERT_GE(ya, previousA) << x;
    previousA = ya;

    const uint8_t m = MuLaw_Encode(x);
    const int ym = MuLaw_Decode(m);
    const int expMu = ((~m) >> 4) & 7;
    // Clipped input is exempt from the bound: 32766 decodes to 32124, an error of 642 where the
    // top segment allows 512.
    if (std::abs(x) <= 32635) {
      ASSERT_LE(std::abs(ym - x), 4 << expMu) << x;
    }
    ASSERT_GE(ym, previousMu) << x;
    previousMu = ym;
  }
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(ALaw_Encode(ALaw_Decode(uint8_t(c))), c);
    EXPECT_EQ(MuLaw_Encode(MuLaw_Decode(uint8_t(c))), c == 0x7F ? 0xFF : c);  // -0 comes back as +0
  }
}

TEST(G711, BufferFormsMatchSampleForms) {
  const int16_t in[5] = {0, -1, 32766, -32767, 1234};
  // The sixth byte is a guard: five samples must write five bytes and leave 0x11 in place.
  uint8_t a[6] = {0, 0, 0, 0, 0, 0x11}, m[6] = {0, 0, 0, 0, 0, 0x11};
  EXPECT_EQ(ALaw_EncodeBuffer(in, a, 5), 5);
  EXPECT_EQ(MuLaw_EncodeBuffer(in, m, 5), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a[i], ALaw_Encode(in[i]));
    EXPECT_EQ(m[i], MuLaw_Encode(in[i]));
  }
  EXPECT_EQ(a[5], 0x11);
  EXPECT_EQ(ALaw_EncodeBuffer(in, a, -3), 0);
  EXPECT_EQ(MuLaw_EncodeBuffer(nullptr, m, 5), 0);
}

TEST(OkiAdpcm, SilentFrameGivesAlternatingZeroAndEight) {
  std::vector<int16_t> frame(4134, 0);
  // The fill differs from the expected 0x08, so a byte left unwritten fails the test.
  std::vector<uint8_t> out(2067, 0xEE);
  AdpcmState state{1000, 30};  // left over from an earlier synthesis
  EXPECT_EQ(OkiAdpcm_Encode(frame.data(), out.data(), 4134, 0, &state), 2067);
  // Code 0 still moves the predictor by an eighth of the step, 16 / 8 = 2. The next sample then
  // sees -2, and code 8 takes the predictor back to 0.
  for (uint8_t b : out) ASSERT_EQ(b, 0x08);
  EXPECT_EQ(state.predictor, 0);
  EXPECT_EQ(state.stepIndex, 0);
}

// Full-scale step, worked by hand: the index climbs by 8 per code 7, the
// predictor is held at 2048 (not 2047) and a small overshoot gives code 8.
TEST(OkiAdpcm, StepAdaptationOnFullScaleStep) {
  struct Expect {
    uint8_t code;
    int16_t predictor, stepIndex;
  };
  // On the predictor's scale 32766 is 2047. In the sixth row 894 remain and the step is 724, so
  // code 4 adds 724 + 90 and reaches 1967. In the seventh, code 0 adds 876 / 8 = 109, and 2076 is
  // held at 2048.
  const Expect expected[] = {{7, 30, 8},     {7, 93, 16},   {7, 229, 24}, {7, 522, 32},
                             {7, 1153, 40},  {4, 1967, 42}, {0, 2048, 41}, {8, 1949, 40}};
  AdpcmState state{0, 0};
  for (const auto& e : expected) {
    EXPECT_EQ(OkiAdpcm_EncodeSample(32766, &state), e.code);
    EXPECT_EQ(state.predictor, e.predictor);
    EXPECT_EQ(state.stepIndex, e.stepIndex);
  }
  const int16_t in[8] = {32766, 32766, 32766, 32766, 32766, 32766, 32766, 32766};
  uint8_t out[4];
  // The same codes packed two to a byte, earlier sample in the high half. Frame number 0 must
  // first discard the state the loop left behind.
  EXPECT_EQ(OkiAdpcm_Encode(in, out, 8, 0, &state), 4);
  const uint8_t bytes[4] = {0x77, 0x77, 0x74, 0x08};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], bytes[i]) << i;
}

TEST(OkiAdpcm, OddCountsAndFrameContinuation) {
  std::vector<int16_t> pcm(4134);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(12000 * std::sin(0.07 * double(i)));

  // An odd last sample is neither coded nor allowed to move the state.
  AdpcmState two{0, 0}, three{0, 0};
  uint8_t b2[2] = {0, 0x55}, b3[2] = {0, 0x55};
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data(), b2, 2, 0, &two), 1);
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data(), b3, 3, 0, &three), 1);
  EXPECT_EQ(b2[0], b3[0]);
  EXPECT_EQ(b3[1], 0x55);
  EXPECT_EQ(three.predictor, two.predictor);
  EXPECT_EQ(three.stepIndex, two.stepIndex);
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data(), b3, 1, 0, &three), 0);
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data(), b3, -2, 0, &three), 0);

  // A frame number other than 0 carries the state on: two frames code the
  // same as one.
  std::vector<uint8_t> whole(2067), split(2067);
  AdpcmState a{0, 0}, b{0, 0};
  OkiAdpcm_Encode(pcm.data(), whole.data(), 4134, 0, &a);
  // The split falls on an even sample, so no sample is dropped and the second part starts at byte
  // 1000.
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data(), split.data(), 2000, 0, &b), 1000);
  EXPECT_EQ(OkiAdpcm_Encode(pcm.data() + 2000, split.data() + 1000, 2134, 1, &b), 1067);
  EXPECT_EQ(split, whole);
  // Frame number 0 starts afresh whatever came before.
  OkiAdpcm_Encode(pcm.data(), split.data(), 4134, 0, &b);
  EXPECT_EQ(split, whole);
}

TEST(OkiAdpcm, DecoderTracksEncoderAndStaysClose) {
  std::vector<int16_t> pcm(4134);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(8000 * std::sin(2 * 3.14159265358979 * 440.0 * double(i) / 22050));
  std::vector<int16_t> reconstruction;
  AdpcmState enc{0, 0};
  std::vector<uint8_t> coded(2067);
  for (size_t i = 0; i < pcm.size(); i += 2) {
    const uint8_t hi = OkiAdpcm_EncodeSample(pcm[i], &enc);
    // After each sample the encoder's predictor is what a decoder would have rebuilt, so its
    // values times 16 are the exact output to expect from the decoder below.
    reconstruction.push_back(int16_t(enc.predictor * 16));
    const uint8_t lo = OkiAdpcm_EncodeSample(pcm[i + 1], &enc);
    reconstruction.push_back(int16_t(enc.predictor * 16));
    coded[i / 2] = uint8_t(hi << 4 | lo);
  }
  std::vector<int16_t> decoded(4134);
  AdpcmState dec{5, 5};
  EXPECT_EQ(OkiAdpcm_Decode(coded.data(), decoded.data(), 2067, 0, &dec), 4134);
  EXPECT_EQ(decoded, reconstruction);
  EXPECT_EQ(dec.predictor, enc.predictor);
  EXPECT_EQ(dec.stepIndex, enc.stepIndex);

  double signal = 0, noise = 0;
  // The first 200 samples are left out, as the step size is still adapting there. The limit of 30
  // dB means noise power below a thousandth of the signal's.
  for (size_t i = 200; i < pcm.size(); ++i) {
    signal += double(pcm[i]) * pcm[i];
    noise += double(decoded[i] - pcm[i]) * (decoded[i] - pcm[i]);
  }
  EXPECT_GT(10 * std::log10(signal / noise), 30.0);
}

TEST(OkiAdpcm, DecoderSaturatesAtTheEnds) {
  // The predictor is held at +-2048; times 16 that would be 32768.
  uint8_t up[40], down[40];
  // Each byte holds two codes of the largest size: 7 upwards, and 15, which is 7 with the sign
  // bit, downwards.
  for (int i = 0; i < 40; ++i) up[i] = 0x77, down[i] = 0xFF;
  int16_t out[80];
  AdpcmState state{0, 0};
  OkiAdpcm_Decode(up, out, 40, 0, &state);
  EXPECT_EQ(state.predictor, 2048);
  EXPECT_EQ(out[79], kSampleMax);
  OkiAdpcm_Decode(down, out, 40, 0, &state);
  EXPECT_EQ(state.predictor, -2048);
  EXPECT_EQ(out[79], kSampleMin);
  for (int16_t s : out) ASSERT_GE(s, kSampleMin);
}

TEST(OkiAdpcm, CorruptStateNeverIndexesOutsideTheTable) {
  // Both fields start far out of range, and one call must bring them back. The decoder is then
  // tried with the opposite signs, where code 7 pushes an already excessive predictor further up.
  AdpcmState state{-30000, 200};
  OkiAdpcm_EncodeSample(0, &state);
  EXPECT_GE(state.stepIndex, 0);
  EXPECT_LT(state.stepIndex, kOkiStepCount);
  EXPECT_GE(state.predictor, -2048);
  state = {30000, -5};
  OkiAdpcm_DecodeSample(0x7, &state);
  EXPECT_LE(state.predictor, 2048);
  EXPECT_GE(state.stepIndex, 0);
}

}  // namespace
