/*
 * Converts 16-bit PCM to and from A-law, mu-law and 4-bit Oki ADPCM. The two law codecs keep no
 * state: encoding computes each byte, and decoding looks it up in a table built at compile time.
 * ADPCM codes each sample against a prediction, so every code moves the AdpcmState that the next
 * one depends on. A stream must therefore be processed in order, with its own state for each
 * direction.
 */
#include "core/kx_codecs.h"

namespace {

constexpr std::array<int, 8> kALawSegmentEnd = {31, 63, 127, 255, 511, 1023, 2047, 4095};

// Undoes the 0x55 mask and returns the middle of the code's interval: 0xFA becomes 0xAF, segment 2
// with low bits 15, so (240 + 264) << 1 = 1008.
constexpr int16_t ALawLevel(uint8_t code) {
  const int v = code ^ 0x55;
  const int segment = (v >> 4) & 7;
  int t = (v & 0x0F) << 4;
  if (segment == 0) {
    t += 8;
  } else {
    t = (t + 0x108) << (segment - 1);
  }
  return static_cast<int16_t>((v & 0x80) ? t : -t);
}

// Code 0xCE inverts to 0x31, exponent 3 and mantissa 1: (8 + 132) << 3 = 1120, less the bias of
// 132 gives 988.
constexpr int16_t MuLawLevel(uint8_t code) {
  const int v = static_cast<uint8_t>(~code);
  const int t = (((v & 0x0F) << 3) + 132) << ((v >> 4) & 7);
  return static_cast<int16_t>((v & 0x80) ? 132 - t : t - 132);
}

template <int16_t (*Level)(uint8_t)>
constexpr std::array<int16_t, 256> MakeDecodeTable() {
  std::array<int16_t, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = Level(static_cast<uint8_t>(i));
  return table;
}

constexpr std::array<int16_t, 256> kALawDecode = MakeDecodeTable<ALawLevel>();
constexpr std::array<int16_t, 256> kMuLawDecode = MakeDecodeTable<MuLawLevel>();

// Moves the state on by one code; shared by the encoder and the decoder so
// both track the same reconstruction.
void OkiAdpcm_Update(uint8_t code, AdpcmState* state) {
  const int step = kOkiStepTable[state->stepIndex];
  // The constant step / 8 lifts the result off the interval's lower edge: with a step of 16, code
  // 5 gives 2 + 4 + 16 = 22.
  int delta = step / 8;
  if (code & 1) delta += step / 4;
  if (code & 2) delta += step / 2;
  if (code & 4) delta += step;
  int predictor = state->predictor + ((code & 8) ? -delta : delta);
  if (predictor > 2048) predictor = 2048;
  if (predictor < -2048) predictor = -2048;
  int index = state->stepIndex + kOkiIndexChange[code & 7];
  if (index < 0) index = 0;
  if (index > kOkiStepCount - 1) index = kOkiStepCount - 1;
  state->predictor = static_cast<int16_t>(predictor);
  state->stepIndex = static_cast<int16_t>(index);
}

// A state read from a channel block is trusted only within its ranges.
void OkiAdpcm_Sanitise(AdpcmState* state) {
  if (state->stepIndex < 0 || state->stepIndex >= kOkiStepCount) state->stepIndex = 0;
  if (state->predictor > 2048) state->predictor = 2048;
  if (state->predictor < -2048) state->predictor = -2048;
}

}  // namespace

// Sample 1000 shifts to 125, which falls in segment 2 with low bits 15; 0x2F ^ 0xD5 gives 0xFA.
uint8_t ALaw_Encode(int sample) {
  int value = sample >> 3;
  int mask = 0xD5;
  if (value < 0) {
    // The complement maps -1 to 0 and -4096 to 4095, so the lowest 16-bit sample still fits the
    // last segment.
    value = ~value;
    mask = 0x55;
  }
  for (int segment = 0; segment < 8; ++segment) {
    if (value <= kALawSegmentEnd[segment]) {
      const int bits = (value >> (segment < 2 ? 1 : segment)) & 0x0F;
      return static_cast<uint8_t>(((segment << 4) | bits) ^ mask);
    }
  }
  // Reached only by input wider than 16 bits, which saturates at the largest code of its sign.
  return static_cast<uint8_t>(0x7F ^ mask);
}

uint8_t MuLaw_Encode(int sample) {
  // Unsigned so that the magnitude of INT_MIN does not overflow.
  const unsigned magnitude = sample < 0 ? 0u - static_cast<unsigned>(sample) : static_cast<unsigned>(sample);
  const int sign = sample < 0 ? 0x80 : 0;
  // The bias guarantees a set bit at position 7 or above for the exponent search; the cap keeps
  // the sum within 15 bits. Sample 1000 becomes 1132, exponent 3.
  const int biased = magnitude < 32636u ? static_cast<int>(magnitude) + 132 : 32767;
  int exponent = 7;
  while (exponent > 0 && !(biased & (0x80 << exponent))) --exponent;
  const int mantissa = (biased >> (exponent + 3)) & 0x0F;
  return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

int16_t ALaw_Decode(uint8_t code) { return kALawDecode[code]; }
int16_t MuLaw_Decode(uint8_t code) { return kMuLawDecode[code]; }

int32_t ALaw_EncodeBuffer(const int16_t* samples, uint8_t* out, int32_t count) {
  if (!samples || !out || count <= 0) return 0;
  for (int32_t i = 0; i < count; ++i) out[i] = ALaw_Encode(samples[i]);
  return count;
}

int32_t MuLaw_EncodeBuffer(const int16_t* samples, uint8_t* out, int32_t count) {
  if (!samples || !out || count <= 0) return 0;
  for (int32_t i = 0; i < count; ++i) out[i] = MuLaw_Encode(samples[i]);
  return count;
}

void AdpcmState_Reset(AdpcmState* state) {
  if (!state) return;
  state->predictor = 0;
  state->stepIndex = 0;
}

uint8_t OkiAdpcm_EncodeSample(int16_t sample, AdpcmState* state) {
  if (!state) return 0;
  OkiAdpcm_Sanitise(state);
  const int step = kOkiStepTable[state->stepIndex];
  // The predictor works on a 12-bit scale, hence the shift; the decoder multiplies by 16 to
  // return.
  int d = (sample >> 4) - state->predictor;
  uint8_t code = 0;
  if (d < 0) {
    code = 8;
    d = -d;
  }
  if (d >= step) {
    code |= 4;
    d -= step;
  }
  if (d >= step / 2) {
    code |= 2;
    d -= step / 2;
  }
  if (d >= step / 4) code |= 1;
  // The state follows the quantised code, not the true sample, so rounding errors do not make
  // encoder and decoder drift apart.
  OkiAdpcm_Update(code, state);
  return code;
}

int16_t OkiAdpcm_DecodeSample(uint8_t code, AdpcmState* state) {
  if (!state) return 0;
  OkiAdpcm_Sanitise(state);
  OkiAdpcm_Update(code & 0x0F, state);
  // 2048 * 16 would leave the engine's sample range.
  int value = state->predictor * 16;
  if (value > kSampleMax) value = kSampleMax;
  if (value < kSampleMin) value = kSampleMin;
  return static_cast<int16_t>(value);
}

// Packs two samples per byte, the first in the high four bits; an odd last sample is dropped.
// Frame 0 resets the state, and other frames continue from it.
int32_t OkiAdpcm_Encode(const int16_t* samples, uint8_t* out, int32_t count, int32_t frameNumber,
                        AdpcmState* state) {
  if (!samples || !out || !state || count <= 0) return 0;
  if (frameNumber == 0) AdpcmState_Reset(state);
  const int32_t bytes = count / 2;
  for (int32_t i = 0; i < bytes; ++i) {
    const uint8_t high = OkiAdpcm_EncodeSample(samples[2 * i], state);
    const uint8_t low = OkiAdpcm_EncodeSample(samples[2 * i + 1], state);
    out[i] = static_cast<uint8_t>((high << 4) | low);
  }
  return bytes;
}

// Writes two samples per input byte, so out needs room for 2 * byteCount samples.
int32_t OkiAdpcm_Decode(const uint8_t* in, int16_t* out, int32_t byteCount, int32_t frameNumber,
                        AdpcmState* state) {
  if (!in || !out || !state || byteCount <= 0) return 0;
  if (frameNumber == 0) AdpcmState_Reset(state);
  for (int32_t i = 0; i < byteCount; ++i) {
    out[2 * i] = OkiAdpcm_DecodeSample(static_cast<uint8_t>(in[i] >> 4), state);
    out[2 * i + 1] = OkiAdpcm_DecodeSample(static_cast<uint8_t>(in[i] & 0x0F), state);
  }
  return 2 * byteCount;
}
