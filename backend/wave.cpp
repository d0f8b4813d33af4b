#include "backend/wave.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "backend/analysis_text.h"
#include "core/kx_mem.h"
#include "kx_tts.h"

static_assert(kFrameBytes == kFrameBytes, "the renderer fills the channel's frame");

namespace {

WaveFadeTables FadeTables_Make() {
  WaveFadeTables t{};
  const double pi = std::acos(-1.0);
  for (int32_t k = 0; k <= kWaveFadeSteps; ++k) {
    const double c = std::cos(pi * k / kWaveFadeSteps);
    // The small bias keeps exact values (k = 2048 gives 8192) from truncating
    // one below through the rounding of cos.
    t.in[k] = static_cast<int16_t>(kWaveFadeOne * (1.0 - c) / 2.0 + 1e-9);
    t.out[k] = static_cast<int16_t>(kWaveFadeOne * (1.0 + c) / 2.0 + 1e-9);
  }
  return t;
}

const WaveFadeTables kFades = FadeTables_Make();

// i x kWaveFadeSteps / n; in 32 bits whenever the product fits (every fade
// of a period does), since a 64-bit division is a library call on MIPS.
inline int32_t FadeIndex(int32_t i, int32_t n) {
  if (i >= 0 && i < (INT32_MAX / kWaveFadeSteps)) return i * kWaveFadeSteps / n;
  return static_cast<int32_t>(static_cast<int64_t>(i) * kWaveFadeSteps / n);
}
inline int16_t FadeIn(int32_t sample, int32_t i, int32_t n) {
  return static_cast<int16_t>(Wave_Scale(sample, kFades.in[FadeIndex(i, n)]));
}
inline int16_t FadeOut(int32_t sample, int32_t i, int32_t n) {
  return static_cast<int16_t>(Wave_Scale(sample, kFades.out[FadeIndex(i, n)]));
}
inline int16_t Add16(int32_t a, int32_t b) { return static_cast<int16_t>(Wave_Saturate(a + b)); }

// Sample k of a buffer holding n valid samples; silence outside them.
inline int32_t At(const int16_t* s, int32_t n, int64_t k) { return k >= 0 && k < n ? s[k] : 0; }

SyncInfo_New* Sync(WaveChannel* wave) { return wave->out != nullptr ? wave->out->syncNew : nullptr; }

// Adds rendered samples to the segment's sync word and phone entries.
void Sync_Count(WaveChannel* wave, const PlaybackSegment& seg, int32_t samples) {
  SyncInfo_New* sync = Sync(wave);
  if (sync == nullptr || sync->words == nullptr || samples <= 0) return;
  if (seg.syncWord < 0 || seg.syncWord >= sync->wordCapacity) return;
  SyncWordEntry& w = sync->words[seg.syncWord];
  w.samples += samples;
  if (w.phones != nullptr && seg.syncPhone >= 0 && seg.syncPhone < sync->phoneCapacity) {
    w.phones[seg.syncPhone].samples += samples;
  }
}

// The next segment follows without a pause: the unit keeps its tail for it.
bool KeepsTail(const WaveChannel* wave, int32_t index) {
  return index + 1 < wave->list.count && wave->list.segments[index + 1].kind != kSegmentPause;
}

// Saves n samples as the tail for the next cross-fade; samples beyond the
// tail buffer are returned for output first (a period never is that long).
void Tail_Save(WaveChannel* wave, const int16_t* src, int32_t n) {
  n = std::clamp(n, 0, kWaveTailCapacity);
  std::memcpy(wave->savedTail, src, static_cast<size_t>(n) * sizeof(int16_t));
  wave->savedTailLength = static_cast<int16_t>(n);
  if (wave->sentence != nullptr) wave->sentence->pendingOverlap = static_cast<int16_t>(n);
}

int32_t PendingOverlap(const WaveChannel* wave) {
  if (wave->sentence == nullptr) return 0;
  return std::clamp<int32_t>(wave->sentence->pendingOverlap, 0, wave->savedTailLength);
}

void Overlap_Clear(WaveChannel* wave) {
  if (wave->sentence != nullptr) wave->sentence->pendingOverlap = 0;
  wave->savedTailLength = 0;
}

void Output_Set(WaveChannel* wave, int32_t samples) {
  wave->outputPending = 2 * std::clamp(samples, 0, wave->outputCapacity);
  wave->outputOffset = 0;
}

DbFile* File_At(DbFile* const* files, const UnitDatabase& db, int32_t index) {
  if (files == nullptr || index < 0 || index >= db.nameCount) return nullptr;
  return files[index];
}

int32_t UnitSampleCount(const UnitAudioRecord& u) {
  return u.firstHalfSamples + u.secondHalfSamples - kWavePeriodStep * u.middleLength;
}

}  // namespace

const WaveFadeTables& Wave_FadeTables() { return kFades; }

// ---- Setting up ---------------------------------------------------------------------

int Wave_MeasureUnits(const UnitDatabase& db, WaveLimits* limits) {
  *limits = WaveLimits{};
  UnitRecordBuffer buffer{};
  for (int32_t u = 0; u < db.unitTotal; ++u) {
    UnitAudioRecord a{};
    if (UnitRecord_Load(&a, u, &buffer, db) != 1) return 0;
    limits->unitSamples = std::max(limits->unitSamples, UnitSampleCount(a));
    limits->codedBytes = std::max<int32_t>(limits->codedBytes, a.codedSize);
    limits->periods = std::max(limits->periods, a.firstHalfMarks + a.secondHalfMarks - 1);
  }
  return 1;
}

int WaveChannel_Init(WaveChannel* wave, const WaveLimits& limits) {
  WaveChannel_Release(wave);
  const int64_t read = std::max(limits.unitSamples, 1);
  const int64_t unit = read + kJoinGrowth;
  const int64_t decoded = read + kWaveOpusPacketSamples;
  const int64_t coded = std::max(limits.codedBytes, 1);
  const int64_t periods = std::max(limits.periods, 1);
  const int64_t output = unit * kMaxDurationFactor / 100 + 4 * kMaxWavePeriod;

  // One block: int16 buffers first, then the grains, then the bytes.
  const int64_t samples = unit + 3 * read + decoded + output + kWaveTailCapacity + 4 * periods + 3 * (periods + 1);
  const int64_t grainBytes = periods * static_cast<int64_t>(sizeof(WaveGrain));
  int64_t bytes = samples * 2;
  bytes = (bytes + 7) / 8 * 8;
  const int64_t grainsAt = bytes;
  bytes += grainBytes + coded + periods;
  if (bytes > kMaxMemRequest) return 0;
  auto* block = static_cast<uint8_t*>(Mem_AllocZero(1, static_cast<int32_t>(bytes)));
  if (block == nullptr) return 0;

  auto* p = reinterpret_cast<int16_t*>(block);
  auto take = [&p](int64_t n) {
    int16_t* at = p;
    p += n;
    return at;
  };
  wave->unitSamples = take(unit);
  wave->ownSamples = take(read);
  wave->leftSamples = take(read);
  wave->rightSamples = take(read);
  wave->decoded = take(decoded);
  wave->output = take(output);
  wave->savedTail = take(kWaveTailCapacity);
  wave->pitchPeriods = take(periods);
  wave->ownPeriods = take(periods);
  wave->leftPeriods = take(periods);
  wave->rightPeriods = take(periods);
  wave->weightLeft = take(periods + 1);
  wave->weightRight = take(periods + 1);
  wave->weightOwn = take(periods + 1);
  wave->grains = reinterpret_cast<WaveGrain*>(block + grainsAt);
  wave->codedBytes = block + grainsAt + grainBytes;
  wave->markBytes = wave->codedBytes + coded;

  wave->readCapacity = static_cast<int32_t>(read);
  wave->unitCapacity = static_cast<int32_t>(unit);
  wave->decodedCapacity = static_cast<int32_t>(decoded);
  wave->codedCapacity = static_cast<int32_t>(coded);
  wave->periodCapacity = static_cast<int32_t>(periods);
  wave->outputCapacity = static_cast<int32_t>(output);
  wave->grainCount = 0;
  wave->outputPending = 0;
  wave->outputOffset = 0;
  wave->savedTailLength = 0;
  wave->joinDone = 0;
  wave->block = block;
  return 1;
}

void WaveChannel_Release(WaveChannel* wave) {
  if (wave->block != nullptr) Mem_Free(wave->block);
  wave->block = nullptr;
  wave->unitSamples = wave->ownSamples = wave->leftSamples = wave->rightSamples = nullptr;
  wave->decoded = wave->output = wave->savedTail = nullptr;
  wave->pitchPeriods = wave->ownPeriods = wave->leftPeriods = wave->rightPeriods = nullptr;
  wave->weightLeft = wave->weightRight = wave->weightOwn = nullptr;
  wave->grains = nullptr;
  wave->codedBytes = wave->markBytes = nullptr;
  wave->readCapacity = wave->unitCapacity = wave->decodedCapacity = 0;
  wave->codedCapacity = wave->periodCapacity = wave->outputCapacity = 0;
  wave->outputPending = wave->outputOffset = 0;
  wave->savedTailLength = 0;
  wave->grainCount = 0;
}

// ---- Unit audio ------------------------------------------------------------------------

namespace {

// Wave_DecodeOpusUnit; *clean is set when every packet framed and decoded
// and the stream ended exactly at its last byte.
int32_t DecodeOpus(int32_t codedSize, WaveChannel* wave, bool* clean) {
  *clean = false;
  OpusDecoder* decoder = wave->out != nullptr ? wave->out->opusDecoder : nullptr;
  if (decoder == nullptr || wave->decoded == nullptr) return 0;
  opus_decoder_ctl(decoder, OPUS_RESET_STATE);
  const int32_t size = std::clamp(codedSize, 0, wave->codedCapacity);
  const int32_t keep = wave->decodedCapacity - kWaveOpusPacketSamples;  // at least the longest unit
  int32_t held = 0;
  int32_t at = 0;
  bool failed = false;
  while (at < size) {
    const int32_t n = wave->codedBytes[at++];
    if (n == 0 || n > size - at) {  // the stream cannot be framed beyond this byte
      failed = true;
      break;
    }
    if (held > keep) {
      // Only the last samples are the unit's: slide the window.
      std::memmove(wave->decoded, wave->decoded + held - keep, static_cast<size_t>(keep) * sizeof(int16_t));
      held = keep;
    }
    const int g = opus_decode(decoder, wave->codedBytes + at, n, wave->decoded + held, kWaveOpusPacketSamples, 0);
    if (g > 0) {
      held += g;
    } else {
      failed = true;
    }
    at += n;
  }
  *clean = !failed && size == codedSize;
  return held;
}

// Wave_UnitDecodedSamples from the unit's packets; *clean as DecodeOpus,
// and false when the coded bytes could not all be read.
int32_t DecodeUnit(WaveChannel* wave, const UnitDatabase& db, const UnitAudioRecord& unit, bool* clean) {
  *clean = false;
  DbFile* file = File_At(db.audioFiles, db, unit.nameIndex);
  if (file == nullptr || unit.codedSize <= 0 || unit.codedSize > wave->codedCapacity) return 0;
  const int32_t got = DbFile_Read(file, unit.audioPosition, SEEK_SET, wave->codedBytes, 1, unit.codedSize);
  const int32_t g = DecodeOpus(std::max(got, 0), wave, clean);
  *clean = *clean && got == unit.codedSize;
  return g;
}

// The first decoded sample a read of `length` samples from `start` looks at
// (g when it looks at none).
int32_t FirstRead(int32_t start, int32_t length, int32_t g) {
  const int64_t lo = std::max<int64_t>(start, 0);
  const int64_t hi = std::min<int64_t>(static_cast<int64_t>(start) + length, g);
  return hi > lo ? static_cast<int32_t>(lo) : g;
}

int32_t ReadStart(const PlaybackSegment& segment, int32_t g, int32_t f) {
  return segment.halfMode == kUnitHalfRight ? g - segment.length : g - f;
}

// dest[i] = sample start + i of the samples [lo, hi) (first holding sample
// lo; silence outside them) for i in [begin, end), scaled by the volume;
// the rest of dest is not touched.
void CopyScaled(int16_t* dest, const int16_t* first, int32_t lo, int32_t hi, int64_t start, int32_t begin,
                int32_t end, int32_t volume) {
  begin = std::max(begin, 0);
  end = std::max(end, begin);
  const auto a = static_cast<int32_t>(std::clamp<int64_t>(lo - start, begin, end));
  const auto b = static_cast<int32_t>(std::clamp<int64_t>(hi - start, a, end));
  std::fill(dest + begin, dest + a, int16_t{0});
  if (b > a) {
    const int16_t* src = first + (start + a - lo);
    if (volume == 100) {
      std::memcpy(dest + a, src, static_cast<size_t>(b - a) * sizeof(int16_t));
    } else {
      for (int32_t i = a; i < b; ++i) {
        const int64_t v = static_cast<int64_t>(src[i - a]) * volume / 100;
        dest[i] = static_cast<int16_t>(Wave_Saturate(static_cast<int32_t>(v)));
      }
    }
  }
  std::fill(dest + b, dest + end, int16_t{0});
}

// A cache hit copied straight from the entry into dest, when the entry's
// samples cover what the segment reads.
struct CachedCopy {
  int16_t* dest;
  const PlaybackSegment* segment;
  int32_t begin;  // only dest[begin, end) is written
  int32_t end;
};
int32_t CachedCopy_Use(void* context, const int16_t* samples, int32_t g, int32_t kept) {
  const auto* c = static_cast<const CachedCopy*>(context);
  const PlaybackSegment& s = *c->segment;
  const int32_t start = ReadStart(s, g, UnitSampleCount(*s.unit));
  if (FirstRead(start, s.length, g) < g - kept) return 0;
  CopyScaled(c->dest, samples, g - kept, g, start, c->begin, c->end, s.volumeRate);
  return 1;
}

// The segment's samples dest[begin, end) from the channel's cache: true when
// it held the unit with the samples the segment reads.
bool FromCache(int16_t* dest, WaveChannel* wave, const PlaybackSegment& segment, int32_t begin, int32_t end) {
  CachedCopy copy{dest, &segment, begin, end};
  return UnitCache_Use(wave->cache, *segment.unit, wave->decodedCapacity, CachedCopy_Use, &copy) == 1;
}

// dest[0, needed) of the segment's samples, decoding only the packets they
// lie in: the stream's total sample count (which places the unit's samples
// at its end) is taken from the packets' headers; the rest of dest is
// silence. 1 when done; 0 when the stream does not allow it (a packet the
// headers cannot vouch for, one that decodes to another count than its
// header says, a front longer than the decode window): the caller then
// decodes it all.
int32_t ReadFront(int16_t* dest, const PlaybackSegment& segment, WaveChannel* wave, const UnitDatabase& db,
                  int32_t needed) {
  const UnitAudioRecord& unit = *segment.unit;
  OpusDecoder* decoder = wave->out != nullptr ? wave->out->opusDecoder : nullptr;
  DbFile* file = File_At(db.audioFiles, db, unit.nameIndex);
  if (decoder == nullptr || file == nullptr || unit.codedSize <= 0 || unit.codedSize > wave->codedCapacity) return 0;
  const int32_t size =
      std::max(DbFile_Read(file, unit.audioPosition, SEEK_SET, wave->codedBytes, 1, unit.codedSize), 0);
  // The whole stream's count, as the decoder would deliver it.
  int64_t total = 0;
  for (int32_t at = 0; at < size;) {
    const int32_t n = wave->codedBytes[at++];
    if (n == 0 || n > size - at) break;  // where the full decode stops too
    const uint8_t* packet = wave->codedBytes + at;
    unsigned char toc = 0;
    const unsigned char* frames[48];
    opus_int16 sizes[48];
    int offset = 0;
    const int nb = opus_packet_get_nb_samples(packet, n, kWaveOpusSampleRate);
    if (nb <= 0 || nb > kWaveOpusPacketSamples || opus_packet_parse(packet, n, &toc, frames, sizes, &offset) <= 0) {
      return 0;
    }
    total += nb;
    at += n;
  }
  const int32_t f = UnitSampleCount(unit);
  const int64_t first = total - (segment.halfMode == kUnitHalfRight ? segment.length : f);  // dest[0]'s sample
  const int64_t end = needed > 0 ? std::min<int64_t>(first + needed, total) : 0;  // nothing needed: no decoding
  if (end + kWaveOpusPacketSamples > wave->decodedCapacity) return 0;
  opus_decoder_ctl(decoder, OPUS_RESET_STATE);
  int32_t held = 0;
  for (int32_t at = 0; at < size && held < end;) {
    const int32_t n = wave->codedBytes[at++];
    const int nb = opus_packet_get_nb_samples(wave->codedBytes + at, n, kWaveOpusSampleRate);
    const int g = opus_decode(decoder, wave->codedBytes + at, n, wave->decoded + held, kWaveOpusPacketSamples, 0);
    if (g != nb) return 0;
    held += g;
    at += n;
  }
  CopyScaled(dest, wave->decoded, 0, held, first, 0, needed, segment.volumeRate);
  std::fill(dest + needed, dest + segment.length, int16_t{0});
  return 1;
}

// Wave_ReadUnit for a reader of dest[begin, end) only: a cached unit is
// copied for that range alone; a front (begin 0) may be decoded alone.
int32_t ReadUnit(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units,
                 int32_t begin, int32_t end) {
  segment->length = std::clamp(segment->length, 0, wave->readCapacity);
  const int32_t length = segment->length;
  if (segment->unit == nullptr) {
    std::fill(dest, dest + length, int16_t{0});
    return 1;
  }
  const UnitAudioRecord& unit = *segment->unit;
  const int32_t f = UnitSampleCount(unit);
  end = std::clamp(end, 0, length);
  begin = std::clamp(begin, 0, end);
  const int32_t needed = begin == 0 ? end : length;
  const bool front = needed < length && wave->unitSource == nullptr && units != nullptr;
  int32_t g = 0;
  if (wave->unitSource != nullptr || units == nullptr || wave->cache == nullptr) {
    if (front && ReadFront(dest, *segment, wave, *units, needed) == 1) return 1;
    g = Wave_UnitDecodedSamples(wave, units, unit);
  } else if (FromCache(dest, wave, *segment, begin, end)) {
    return 1;
  } else {
    // A front is read alone only when the cache could not keep the whole
    // unit anyway: a budget holding the voice never decodes a unit twice.
    if (front && !UnitCache_HasRoom(wave->cache, int64_t{2} * f) &&
        ReadFront(dest, *segment, wave, *units, needed) == 1) {
      return 1;
    }
    bool clean = false;
    g = DecodeUnit(wave, *units, unit, &clean);
    const int32_t keep = std::min(g, f);
    if (clean && keep > 0) UnitCache_Store(wave->cache, unit, wave->decoded + (g - keep), g, keep);
  }
  // The unit's samples are the last f decoded ones; what a short decode lacks
  // is silence at the front, so the unit keeps its length and its end.
  CopyScaled(dest, wave->decoded, 0, g, ReadStart(*segment, g, f), 0, length, segment->volumeRate);
  return 1;
}

}  // namespace

int32_t Wave_DecodeOpusUnit(int32_t /*expected*/, int32_t codedSize, WaveChannel* wave) {
  bool clean = false;
  return DecodeOpus(codedSize, wave, &clean);
}

int32_t Wave_UnitDecodedSamples(WaveChannel* wave, const UnitDatabase* units, const UnitAudioRecord& unit) {
  if (wave->unitSource != nullptr) {
    const int32_t g = wave->unitSource(wave->unitSourceContext, unit, wave->decoded, wave->decodedCapacity);
    return std::clamp(g, 0, wave->decodedCapacity);
  }
  if (units == nullptr) return 0;
  bool clean = false;
  return DecodeUnit(wave, *units, unit, &clean);
}

int32_t Wave_ReadUnit(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units) {
  return ReadUnit(dest, segment, wave, units, 0, segment->length);
}

int32_t Wave_ReadUnitFront(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units,
                           int32_t needed) {
  return ReadUnit(dest, segment, wave, units, 0, needed);
}

int32_t Wave_ReadUnitBack(int16_t* dest, PlaybackSegment* segment, WaveChannel* wave, const UnitDatabase* units,
                          int32_t from) {
  return ReadUnit(dest, segment, wave, units, from, segment->length);
}

int32_t Wave_ReadPitchMarks(int16_t* dest, const PlaybackSegment* segment, WaveChannel* wave,
                            const UnitDatabase* units) {
  const int32_t count = std::min<int32_t>(segment->markCount, wave->periodCapacity);
  int32_t got = 0;
  if (units != nullptr && count > 0) {
    const UnitDatabase& db = *units;
    DbFile* file = File_At(db.pitchMarkFiles, db, segment->fileIndex);
    const uint8_t* held = DbFile_HeldBytes(file);
    if (held != nullptr) {
      // What the read would give: the bytes from the position up to the file's end.
      const int32_t at = segment->markPosition;
      if (at >= 0 && at <= file->size) {
        got = std::min(count, file->size - at);
        for (int32_t i = 0; i < got; ++i) dest[i] = static_cast<int16_t>(kWavePeriodStep * held[at + i]);
      }
      std::fill(dest + got, dest + count, int16_t{0});
      return count;
    }
    if (file != nullptr) got = std::max(DbFile_Read(file, segment->markPosition, SEEK_SET, wave->markBytes, 1, count), 0);
  }
  for (int32_t i = 0; i < count; ++i) {
    dest[i] = static_cast<int16_t>(i < got ? kWavePeriodStep * wave->markBytes[i] : 0);
  }
  return count;
}

int32_t Wave_MakeGrains(WaveChannel* wave, const PlaybackSegment& segment) {
  const int32_t h = std::min<int32_t>(segment.markCount, wave->periodCapacity);
  const int32_t d = Wave_DurationFactor(segment.speedRate);
  int32_t n = 0;
  if (h >= 2) {
    int32_t start = 0;
    for (int32_t k = 0; k + 1 < h; ++k) {
      wave->grains[n++] = {start, wave->pitchPeriods[k], wave->pitchPeriods[k + 1], d, segment.pitchRate};
      start += wave->pitchPeriods[k];
    }
  } else if (h == 1) {
    wave->grains[n++] = {0, std::max(segment.firstPeriod - 1, 0), 1, d, segment.pitchRate};
  }
  wave->grainCount = static_cast<int16_t>(n);
  return n;
}

// ---- Copy and PSOLA ------------------------------------------------------------------

int32_t Wave_CopyUnchanged(WaveChannel* wave, int32_t segmentIndex) {
  PlaybackSegment& seg = wave->list.segments[segmentIndex];
  const int16_t* unit = wave->unitSamples;
  int16_t* out = wave->output;
  const int32_t n = std::clamp(seg.length, 0, std::min(wave->unitCapacity, wave->outputCapacity));
  const int32_t first = std::clamp<int32_t>(seg.firstPeriod, 0, n);
  const int32_t last = std::max<int32_t>(seg.lastPeriod, 0);
  const int32_t q = PendingOverlap(wave);

  // Head: the previous tail fading out over its first min(q, first) samples
  // under this unit's head fading in.
  if (first > 0) {
    const int32_t m = std::min(q, first);
    WaveFadeStep in = WaveFadeStep_Make(0, first);
    WaveFadeStep fade = WaveFadeStep_Make(0, std::max(m, 1));
    for (int32_t i = 0; i < first; ++i) {
      const int32_t tail = i < m ? Wave_Scale(wave->savedTail[i], kFades.out[WaveFadeStep_Next(&fade)]) : 0;
      out[i] = Add16(tail, Wave_Scale(unit[i], kFades.in[WaveFadeStep_Next(&in)]));
    }
  }
  const int32_t middle = std::max(n - first - last, 0);
  std::memcpy(out + first, unit + first, static_cast<size_t>(middle) * sizeof(int16_t));
  int32_t written = first + middle;
  const int32_t e = n - written;
  const int16_t* tail = unit + written;
  if (KeepsTail(wave, segmentIndex)) {
    // A tail longer than the tail buffer plays its front unchanged.
    const int32_t extra = std::max(e - kWaveTailCapacity, 0);
    std::memcpy(out + written, tail, static_cast<size_t>(extra) * sizeof(int16_t));
    written += extra;
    Tail_Save(wave, tail + extra, e - extra);
  } else {
    WaveFadeStep fade = WaveFadeStep_Make(0, std::max(e, 1));
    for (int32_t i = 0; i < e; ++i) {
      out[written + i] = static_cast<int16_t>(Wave_Scale(tail[i], kFades.out[WaveFadeStep_Next(&fade)]));
    }
    written += e;
    Overlap_Clear(wave);
  }
  Output_Set(wave, written);
  return 1;
}

namespace {

// The grain whose mark is nearest to x, the first of equals; marks never
// decrease, so the two grains around x are the only candidates.
int32_t Grain_Nearest(const WaveGrain* g, int32_t count, int64_t x) {
  auto mark = [g](int32_t k) { return static_cast<int64_t>(g[k].start) + g[k].leftPeriod; };
  int32_t lo = 0, hi = count;  // first grain with mark >= x
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (mark(mid) < x) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  int64_t best = 20000;
  int32_t chosen = 0;
  if (lo > 0) {
    int32_t k = lo - 1;
    while (k > 0 && mark(k - 1) == mark(k)) --k;
    if (x - mark(k) < best) {
      best = x - mark(k);
      chosen = k;
    }
  }
  if (lo < count && mark(lo) - x < best) chosen = lo;
  return chosen;
}

}  // namespace

int32_t Wave_Psola(WaveChannel* wave, int32_t segmentIndex, int32_t /*unused*/) {
  PlaybackSegment& seg = wave->list.segments[segmentIndex];
  const int32_t r = seg.pitchRate > 0 ? seg.pitchRate : 100;
  const int32_t d = Wave_DurationFactor(seg.speedRate);
  const int32_t count = wave->grainCount;
  // Without grains there is nothing to re-time: the unit plays unchanged.
  if ((r == 100 && d == 100) || count <= 0) return Wave_CopyUnchanged(wave, segmentIndex);

  const WaveGrain* g = wave->grains;
  const int16_t* src = wave->unitSamples;
  const int32_t n = std::clamp(seg.length, 0, wave->unitCapacity);
  int16_t* out = wave->output;
  const int32_t cap = wave->outputCapacity;
  const int64_t end = static_cast<int64_t>(g[count - 1].start) + g[count - 1].leftPeriod + g[count - 1].rightPeriod;

  int64_t x = static_cast<int64_t>(g[0].leftPeriod) * 100 / d;
  Output_Set(wave, 0);
  if (x >= end) return 1;
  int32_t e = g[0].leftPeriod;
  int32_t i = 0;
  int32_t m = 0, right = 0;     // the last grain written: its mark and right part
  int32_t previous = 0;         // length of the right part written before i (0 at the start)
  const int32_t q = PendingOverlap(wave);
  for (;;) {
    const WaveGrain& k = g[Grain_Nearest(g, count, x)];
    const int32_t left = std::max(k.leftPeriod, 0);
    const int32_t rp = std::max(k.rightPeriod, 0);
    int32_t j = left * 100 / r;
    j = std::max(j, left / 16);
    j = std::min(j, 31 * left / 16);
    int32_t mk = i + j;
    if (mk - left > e) {
      mk = e + left;
      j = mk - i;
    }
    // Every step moves on, and none writes past the output.
    if (mk <= i) {
      mk = i + 1;
      j = 1;
    }
    if (static_cast<int64_t>(mk) + rp > cap) break;
    const int64_t mark = static_cast<int64_t>(k.start) + left;

    // Overlap [i, mk): what was there fading out, the grain's left part fading in.
    for (int32_t t = 0; t < j; ++t) {
      int32_t before = 0;
      if (i > 0) {
        if (previous > 0) {
          before = j >= previous ? (t < previous ? FadeOut(out[i + t], t, previous) : 0) : FadeOut(out[i + t], t, j);
        }
      } else if (q > 0) {
        before = j >= q ? (t < q ? FadeOut(wave->savedTail[t], t, q) : 0) : FadeOut(wave->savedTail[t], t, j);
      }
      int32_t part = 0;
      if (j < left) {
        part = FadeIn(At(src, n, mark - j + t), t, j);
      } else if (t >= j - left) {
        const int32_t u = t - (j - left);
        part = FadeIn(At(src, n, mark - left + u), u, left);
      }
      out[i + t] = Add16(before, part);
    }
    for (int32_t t = 0; t < rp; ++t) out[mk + t] = static_cast<int16_t>(At(src, n, mark + t));
    m = mk;
    right = rp;
    previous = rp;
    e = mk + rp;
    x = static_cast<int64_t>(e) * 100 / d;
    if (x >= end) break;
    i = mk;
  }

  if (m == 0) return 1;
  if (KeepsTail(wave, segmentIndex)) {
    const int32_t extra = std::max(right - kWaveTailCapacity, 0);
    Tail_Save(wave, out + m + extra, right - extra);
    Output_Set(wave, m + extra);
  } else {
    for (int32_t t = 0; t < right; ++t) out[m + t] = FadeOut(out[m + t], t, right);
    Overlap_Clear(wave);
    Output_Set(wave, m + right);
  }
  return 1;
}

// ---- The frame -------------------------------------------------------------------------

int32_t Wave_RenderSegments(const UnitDatabase* units, WaveChannel* wave) {
  WaveOutput* ch = wave->out;
  SentenceRecord* sentence = wave->sentence;
  if (ch == nullptr || sentence == nullptr || ch->frame == nullptr) return 0;
  PlaybackList& list = wave->list;
  const int32_t count = std::clamp<int32_t>(list.count, 0, kMaxPlaybackSegments);
  ch->frameFill = std::clamp(ch->frameFill & ~1, 0, kFrameBytes);

  for (; sentence->segmentCursor >= 0 && sentence->segmentCursor < count; ++sentence->segmentCursor) {
    const int32_t index = sentence->segmentCursor;
    PlaybackSegment& seg = list.segments[index];
    const int32_t begin = ch->frameFill;
    int16_t* frame = ch->frame + ch->frameFill / 2;
    const int32_t room = (kFrameBytes - ch->frameFill) / 2;
    if (seg.kind == kSegmentPause) {
      const int32_t length = std::max(seg.length, 0);
      if (length > room) {
        std::fill(frame, frame + room, int16_t{0});
        seg.length = length - room;
        ch->frameFill = kFrameBytes;
        Sync_Count(wave, seg, room);
        ch->continuing = 1;
        return 0;
      }
      std::fill(frame, frame + length, int16_t{0});
      ch->frameFill += 2 * length;
      Overlap_Clear(wave);
    } else {
      if (wave->outputPending <= 0) {
        wave->joinDone = Wave_JoinUnits(wave, units, index);
        if (wave->joinDone == 0) Wave_ReadUnit(wave->unitSamples, &seg, wave, units);
        if (seg.pitchRate == 100 && Wave_DurationFactor(seg.speedRate) == 100) {
          wave->grainCount = 0;
        } else {
          if (wave->joinDone == 0) Wave_ReadPitchMarks(wave->pitchPeriods, &seg, wave, units);
          Wave_MakeGrains(wave, seg);
        }
        Wave_Psola(wave, index, 0);
        wave->joinDone = 0;
      }
      const int32_t pending = wave->outputPending / 2;
      const int32_t n = std::min(pending, room);
      std::memcpy(frame, wave->output + wave->outputOffset, static_cast<size_t>(n) * sizeof(int16_t));
      ch->frameFill += 2 * n;
      wave->outputOffset += n;
      wave->outputPending -= 2 * n;
      if (wave->outputPending > 0) {
        Sync_Count(wave, seg, n);
        ch->continuing = 1;
        return 0;
      }
    }
    Sync_Count(wave, seg, (ch->frameFill - begin) / 2);
  }
  ch->continuing = 0;
  if (count == 0) {
    ch->continuing = 1;
    ch->end = 1;
  }
  return 0;
}

// ---- Dump info ------------------------------------------------------------------------------

void Wave_DumpUnitList(WaveChannel* wave, const UnitDatabase* /*units*/) {
  if (wave->dumpFile == nullptr) return;
  const int32_t count = std::clamp<int32_t>(wave->list.count, 0, kMaxPlaybackSegments);
  for (int32_t s = 0; s < count; ++s) {
    const PlaybackSegment& seg = wave->list.segments[s];
    if (seg.length == 0) continue;
    uint8_t record[64];
    int32_t at = 0;
    auto u8 = [&](uint32_t v) { record[at++] = static_cast<uint8_t>(v); };
    auto u16 = [&](int32_t v) {
      Le_PutU16(record + at, static_cast<uint16_t>(v));
      at += 2;
    };
    auto u32 = [&](int32_t v) {
      Le_PutU32(record + at, static_cast<uint32_t>(v));
      at += 4;
    };
    u8(seg.kind);
    if (seg.kind == kSegmentPause) {
      u32(seg.length);
      PlainFile_Write(record, 1, at, wave->dumpFile);
      continue;
    }
    const char* name = Phone_Name(seg.phoneCode);
    PlainFile_Write(record, 1, at, wave->dumpFile);
    PlainFile_Write(name, 1, static_cast<int32_t>(std::strlen(name)) + 1, wave->dumpFile);
    at = 0;
    const UnitAudioRecord* unit = seg.unit;
    u8(static_cast<uint32_t>(seg.fileIndex));
    u32(seg.audioPosition);
    u16(seg.length);
    u16(unit != nullptr ? unit->codedSize : 0);
    u8(static_cast<uint32_t>(seg.halfMode));
    if (seg.halfMode == kUnitHalfRight) u16((unit != nullptr ? unit->firstHalfSamples : 0) - seg.firstPeriod);
    u16(seg.firstPeriod);
    u16(seg.lastPeriod);
    u32(seg.markPosition);
    u16(seg.markCount);
    u16(seg.pitchRate);
    u16(Wave_DurationFactor(seg.speedRate));
    u16(seg.volumeRate);
    PlainFile_Write(record, 1, at, wave->dumpFile);
  }
}
