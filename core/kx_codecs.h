// Sample codecs for the coded outputs: G.711 A-law and mu-law, and the
// Dialogic (OKI) 4-bit ADPCM at two samples a byte. The encoders work one
// frame at a time on 16-bit PCM; the decoders exist for checking the output
// and for hosts that want it back as PCM. No allocation anywhere.
#pragma once
#include <array>
#include <cstdint>

#include "core/kx_limits.h"

// Coder state of one channel; lives in the channel block and is carried from
// frame to frame of one synthesis.
struct AdpcmState {
  int16_t predictor;  // 12-bit reconstruction, -2048..2048
  int16_t stepIndex;  // 0..48
};

inline constexpr int32_t kOkiStepCount = 49;
inline constexpr std::array<int16_t, kOkiStepCount> kOkiStepTable = {
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,  45,   50,   55,   60,   66,   73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209, 230,  253,  279,  307,  337,  371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1408, 1552};
// Step-index change by code magnitude (the three low bits of a code).
inline constexpr std::array<int8_t, 8> kOkiIndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};


uint8_t ALaw_Encode(int sample);
uint8_t MuLaw_Encode(int sample);
int16_t ALaw_Decode(uint8_t code);
int16_t MuLaw_Decode(uint8_t code);

// One byte per sample; return the number of bytes written (0 for a negative
// count or a null pointer).
int32_t ALaw_EncodeBuffer(const int16_t* samples, uint8_t* out, int32_t count);
int32_t MuLaw_EncodeBuffer(const int16_t* samples, uint8_t* out, int32_t count);

void AdpcmState_Reset(AdpcmState* state);

// Single-sample forms: a 4-bit code (bit 8 the sign) in, the state moved on.
uint8_t OkiAdpcm_EncodeSample(int16_t sample, AdpcmState* state);
int16_t OkiAdpcm_DecodeSample(uint8_t code, AdpcmState* state);

// Encodes count samples two at a time (an odd last sample is left out), the
// first of a pair in the high nibble. Frame number 0 starts from a fresh
// state; any other carries on. Returns count / 2 bytes written.
int32_t OkiAdpcm_Encode(const int16_t* samples, uint8_t* out, int32_t count, int32_t frameNumber,
                        AdpcmState* state);
// Decodes byteCount bytes to 2 * byteCount samples (high nibble first), the
// 12-bit reconstruction times 16. Frame number 0 resets the state.
int32_t OkiAdpcm_Decode(const uint8_t* in, int16_t* out, int32_t byteCount, int32_t frameNumber,
                        AdpcmState* state);
