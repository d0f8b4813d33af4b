// Waveform rendering and unit joins: the playback list of the phrase being
// rendered becomes 22050 Hz 16-bit PCM in the channel's frame of 8268 bytes.
// Pauses are silence; units are read from the speaker's ".dat" files
// (length-prefixed Opus packets, decoded at 24000 Hz mono and used one for one
// as 22050 Hz samples; a unit's samples are the last f decoded ones), joined
// to their database neighbours where the recording did not run on, and played
// unchanged with raised-cosine cross-fades or re-timed by pitch-synchronous
// overlap-add. Every rendered sample is counted into the segment's sync word
// and phone entries.
//
// All buffers belong to the channel's WaveChannel and are allocated once, at
// channel creation, from the longest unit of the speaker (Wave_MeasureUnits);
// nothing is allocated while rendering. Every index into them is checked:
// sample arithmetic saturates to -32767..32766, reads outside a buffer's
// valid samples give silence, and output never passes its buffer.
#pragma once
#include <opus/opus.h>

#include <array>
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/playback.h"
#include "backend/sentence.h"
#include "backend/unit_cache.h"
#include "backend/unit_db.h"
#include "backend/unit_targets.h"
#include "core/kx_file.h"


// Fade tables: 4097 Q14 values of a raised-cosine ramp.
inline constexpr int32_t kWaveFadeSteps = 4096;
inline constexpr int32_t kWaveFadeOne = 16384;
struct WaveFadeTables {
  std::array<int16_t, kWaveFadeSteps + 1> in;   // 16384 (1 - cos(pi k / 4096)) / 2
  std::array<int16_t, kWaveFadeSteps + 1> out;  // 16384 (1 + cos(pi k / 4096)) / 2
};
const WaveFadeTables& Wave_FadeTables();

// Opus: one length byte before each packet, at most 960 samples per packet.
inline constexpr int32_t kWaveOpusPacketSamples = 960;
inline constexpr int32_t kWaveOpusSampleRate = 24000;
// A joined unit may grow by at most the blended periods of both ends.
inline constexpr int32_t kJoinGrowth = 2 * kMaxJoinPeriods * kMaxWavePeriod;
// A saved tail is the last period of a unit (or a PSOLA grain's right part).
inline constexpr int32_t kWaveTailCapacity = kMaxWavePeriod + 4;

// Channel status byte. Nothing sets it (it stays 0); its values stop the
// renderer as listed.
enum WaveStatus : uint8_t {
  kWaveStatusRun = 0,
  kWaveStatusSilent = 1,       // render nothing
  kWaveStatusNoNewPhrase = 2,  // start no new phrase
  kWaveStatusSelectOnly = 3,   // render nothing after the phrase's unit selection
};

// One PSOLA grain: its mark lies at start + leftPeriod in the unit samples.
struct WaveGrain {
  int32_t start;
  int32_t leftPeriod;
  int32_t rightPeriod;
  int32_t durationFactor;
  int32_t pitchRate;
};

// What the longest unit of a speaker needs; sizes every buffer of a channel.
struct WaveLimits {
  int32_t unitSamples;  // largest A + B - 4 x L1
  int32_t codedBytes;   // largest coded size
  int32_t periods;      // largest K1 + K2 - 1
};

// Where the decoded samples of a unit come from when not from its Opus
// packets: fills dest (capacity samples) with the unit's decoded samples (the
// unit's own samples last) and returns their number. Tests put known PCM here.
using WaveUnitSource = int32_t (*)(void* context, const UnitAudioRecord& unit, int16_t* dest, int32_t capacity);

// The waveform stage's part of a channel: zeroed when the channel is
// created, then its links are set and its buffers made by WaveChannel_Init.
struct WaveChannel {
  // ---- Links -------------------------------------------------------------
  WaveOutput* out;                  // frame, frame fill, continuing, end, sync records, decoder, dump flag
  SentenceRecord* sentence;         // current phrase, segment cursor, pending overlap
  UnitSelectChannel* select;        // the phrase's unit selection (Wave_Step)
  const UnitSelectSpeaker* selectSpeaker;
  PlainFile* dumpFile;              // the dump-info file of a dump call
  WaveUnitSource unitSource;        // null: decode the unit's Opus packets
  void* unitSourceContext;
  UnitCache* cache;                 // the speaker's decoded units (null: none); not used with a unit source
  uint8_t status;                   // WaveStatus; nothing sets it

  // ---- The phrase ------------------------------------------------------------
  PlaybackList list;
  const int32_t* chosenUnits;       // database unit of each chosen unit (unit selection's)
  int32_t chosenCount;

  // ---- Buffers (capacities in elements) -------------------------------------------
  int32_t readCapacity;     // own and neighbour samples as read: the longest unit
  int32_t unitCapacity;     // unit samples: the longest unit plus what a join adds
  int32_t decodedCapacity;  // decode window: the longest unit plus one packet
  int32_t codedCapacity;
  int32_t periodCapacity;
  int32_t outputCapacity;

  int16_t* unitSamples;     // the current unit (also the result of a join)
  int16_t* pitchPeriods;    // its periods in samples
  WaveGrain* grains;
  int16_t grainCount;
  int16_t* output;          // rendered samples of the current segment
  int32_t outputPending;    // bytes of output not yet copied into the frame
  int32_t outputOffset;     // samples of output already copied
  int16_t* savedTail;       // the previous unit's tail, kWaveTailCapacity samples
  int16_t savedTailLength;
  int32_t joinDone;         // Wave_JoinUnits prepared the unit being rendered
  uint8_t* codedBytes;      // one unit's packets
  int16_t* decoded;         // one unit's decoded samples (the last ones)
  uint8_t* markBytes;

  // Join work: the unit as read and its two database neighbours.
  int16_t* ownSamples;
  int16_t* leftSamples;
  int16_t* rightSamples;
  int16_t* ownPeriods;
  int16_t* leftPeriods;
  int16_t* rightPeriods;
  int16_t* weightLeft;      // periodCapacity + 1 boundaries each
  int16_t* weightRight;
  int16_t* weightOwn;
  UnitAudioRecord leftRecord;
  UnitAudioRecord rightRecord;
  UnitRecordBuffer recordBuffer;

  void* block;  // the one allocation behind every buffer
};

// ---- Setting up --------------------------------------------------------------------
// Scans every unit's audio record of the database; 1, or 0 when a record
// cannot be read (the limits then cover the records read before it).
int Wave_MeasureUnits(const UnitDatabase& db, WaveLimits* limits);
// Allocates the buffers for the limits (links and settings are left as they
// are); 1, or 0 with nothing allocated.
int WaveChannel_Init(WaveChannel* wave, const WaveLimits& limits);
void WaveChannel_Release(WaveChannel* wave);

// ---- Rendering -----------------------------------------------------------------------
// Renders the current phrase into the channel's frame: starts the phrase when
// none is under way (unit selection, playback list, sync entries), then the
// segments from the cursor until the frame is full or the phrase is done.
// Always 0.
int32_t Wave_Step(const UnitDatabase* units, WaveChannel* wave);
// The rendering part of Wave_Step over the list already built: segments from
// the cursor on. Always 0.
int32_t Wave_RenderSegments(const UnitDatabase* units, WaveChannel* wave);

// The decoded samples of the unit: from the unit source when there is one,
// else its coded bytes read at the record's own audio position and decoded.
// Their number; the samples are in wave->decoded.
int32_t Wave_UnitDecodedSamples(WaveChannel* wave, const UnitDatabase* units, const UnitAudioRecord& unit);
// Reads, decodes, cuts and scales one segment's samples into dest (readCapacity
// samples); a segment longer than that is shortened to it. Samples the
// decoder did not deliver (a unit decoding shorter than its record says) are
// silence at the unit's start. The decoded samples come from the channel's
// cache when it holds the unit, and a clean decode is stored there; the
// result is the same either way. 1.
int32_t Wave_ReadUnit(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units);
// Wave_ReadUnit for a reader that looks only at dest[0, needed): those
// samples are the same; the rest may be silence or left as it was. A unit
// the cache does not hold is decoded only as far as they reach, and is not
// stored.
int32_t Wave_ReadUnitFront(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units,
                           int32_t needed);
// Wave_ReadUnit for a reader that looks only at dest[from, length): those
// samples are the same; the rest may be left as it was.
int32_t Wave_ReadUnitBack(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units,
                          int32_t from);
// Decodes codedSize bytes of wave->codedBytes into wave->decoded; the number
// of decoded samples held (when a stream decodes to more than the window
// holds, the last ones). A packet length of 0 or beyond the bytes left ends
// the stream; a packet that fails to decode adds nothing. expected: not used.
int32_t Wave_DecodeOpusUnit(int32_t expected, int32_t codedSize, WaveChannel* wave);
// The segment's pitch periods in samples into dest (periodCapacity entries);
// the number read (periods the file does not hold are 0).
int32_t Wave_ReadPitchMarks(int16_t* dest, const PlaybackSegment* segment, WaveChannel* wave,
                            const UnitDatabase* units);
// Grains of the segment from wave->pitchPeriods; their number.
int32_t Wave_MakeGrains(WaveChannel* wave, const PlaybackSegment& segment);
// Head cross-fade, unchanged middle, tail kept or faded out; 1.
int32_t Wave_CopyUnchanged(WaveChannel* wave, int32_t segmentIndex);
// Pitch-synchronous overlap-add of the grains; 1.
int32_t Wave_Psola(WaveChannel* wave, int32_t segmentIndex, int32_t unused);
// Appends the playback list's records to the dump-info file.
void Wave_DumpUnitList(WaveChannel* wave, const UnitDatabase* units);

// ---- Joins -------------------------------------------------------------------------------
enum JoinSideKind : uint8_t {
  kJoinNone = 0,     // no join at this side
  kJoinNoAudio = 1,  // weight 3 without neighbour audio (counts as a join)
  kJoinBlend = 2,    // blended with a database neighbour
};
struct JoinSide {
  JoinSideKind kind;
  int16_t weight;      // 1, 2 (blend) or 3 (no audio)
  int32_t neighbour;   // database unit read for a blend
};
struct JoinPlan {
  JoinSide left;
  JoinSide right;
};
// The join decision for chosen unit j (of count) with its half mode, from the
// chosen database units and the database's unit records. Only units inside
// the database are looked at.
JoinPlan Wave_JoinDecide(const UnitDatabase& db, const int32_t* chosenUnits, int32_t count, int32_t j,
                         int8_t halfMode);
// Blends the segment's unit with its database neighbours; nonzero when the
// unit was prepared (samples in unitSamples, periods in pitchPeriods, the
// segment's length, mark count and first and last periods updated), 0 when no
// join applies at either side or the unit has no pitch marks.
int32_t Wave_JoinUnits(WaveChannel* wave, const UnitDatabase* units, int32_t segmentIndex);

// ---- Sample arithmetic ----------------------------------------------------------------
inline int32_t Wave_Saturate(int32_t v) {
  return v < kSampleMin ? kSampleMin : (v > kSampleMax ? kSampleMax : v);
}
// sample x table value / 16384, truncating, saturated.
inline int32_t Wave_Scale(int32_t sample, int32_t q14) { return Wave_Saturate(sample * q14 / kWaveFadeOne); }

// Fade-table indexes i x kWaveFadeSteps / n for i = first, first + 1, ...,
// stepped by quotient and remainder instead of a division per sample.
struct WaveFadeStep {
  int32_t index;      // the current i x kWaveFadeSteps / n
  int32_t remainder;  // and its remainder
  int32_t n;
  int32_t stepIndex;  // kWaveFadeSteps / n
  int32_t stepRemainder;
};
// n above 0, first at least 0.
inline WaveFadeStep WaveFadeStep_Make(int32_t first, int32_t n) {
  const int64_t at = static_cast<int64_t>(first) * kWaveFadeSteps;
  return {static_cast<int32_t>(at / n), static_cast<int32_t>(at % n), n, kWaveFadeSteps / n, kWaveFadeSteps % n};
}
// The current index; moves on to the next i.
inline int32_t WaveFadeStep_Next(WaveFadeStep* s) {
  const int32_t k = s->index;
  s->index += s->stepIndex;
  s->remainder += s->stepRemainder;
  // Without a branch: where the remainder wraps follows no pattern.
  const int32_t wraps = s->remainder >= s->n ? 1 : 0;
  s->remainder -= s->n & -wraps;
  s->index += wraps;
  return k;
}

// The weight total of a join's blend: the product of both sides' weight x
// blended periods (a side without blended periods counts 1).
inline int32_t Wave_JoinTotal(int32_t leftWeight, int32_t leftPeriods, int32_t rightWeight, int32_t rightPeriods) {
  const int32_t hL = leftPeriods > 0 ? leftWeight * leftPeriods : 1;
  return rightPeriods > 0 ? rightWeight * hL * rightPeriods : hL;
}
// Blend weights are 1 or 2 per period.
inline constexpr int32_t kMaxJoinTotal = (2 * kMaxJoinPeriods) * (2 * kMaxJoinPeriods);

// Truncating division by a join total d through a reciprocal, exact for
// |n| < 2^22 and 2 <= d <= 1024 (a weight equal to the total needs no
// division). With m = ceil(2^32 / d) = (2^32 + e) / d, 0 <= e < d, and a = |n|:
// a m / 2^32 = a / d + a e / (d 2^32), and a e < 2^32 keeps the second term
// below 1/d, too little to reach the next multiple of 1/d above a / d; so
// floor(a m / 2^32) = floor(a / d), and the sign is put back. A weighted join
// sample is at most 32767 x kMaxJoinTotal in size. Written in unsigned 32 x
// 32 -> 64 bit steps so that a compiler can run it on vector lanes.
inline constexpr int32_t kWaveDivideMaxNumerator = (1 << 22) - 1;
inline constexpr int32_t kWaveDivideMaxDivisor = 1024;
static_assert(kMaxJoinTotal <= kWaveDivideMaxDivisor && int64_t{32767} * kMaxJoinTotal <= kWaveDivideMaxNumerator,
              "every weighted join sample divides exactly");
struct WaveDivider {
  uint32_t reciprocal;
};
inline WaveDivider WaveDivider_Make(int32_t d) {
  return {static_cast<uint32_t>(((uint64_t{1} << 32) + static_cast<uint64_t>(d) - 1) / static_cast<uint64_t>(d))};
}
// a / d for 0 <= a < 2^22.
inline int32_t WaveDivider_DivideUnsigned(uint32_t a, WaveDivider d) {
  return static_cast<int32_t>((static_cast<uint64_t>(a) * d.reciprocal) >> 32);
}
inline int32_t WaveDivider_Divide(int32_t n, WaveDivider d) {
  const auto sign = static_cast<uint32_t>(n >> 31);
  const uint32_t magnitude = (static_cast<uint32_t>(n) ^ sign) - sign;
  const auto q = static_cast<uint32_t>(WaveDivider_DivideUnsigned(magnitude, d));
  return static_cast<int32_t>((q ^ sign) - sign);
}
// Fade lengths whose indexes i x kWaveFadeSteps / n (i < n) a WaveDivider
// of n gives exactly: every period and saved tail is this short.
inline constexpr int32_t kWaveFadeDividedLength = kWaveDivideMaxDivisor;
static_assert((kWaveFadeDividedLength - 1) * kWaveFadeSteps <= kWaveDivideMaxNumerator &&
              kWaveTailCapacity <= kWaveFadeDividedLength);
