// Pitch-epoch tracker of the voice builder: finds where the voice is, its F0
// frame by frame, and one epoch (glottal closure) per pitch period, so that
// units can be cut at the pitch marks and their boundary F0 read from the
// mark spacing.
//
// Two passes:
//   - F0: normalised cross-correlation of the signal (low-passed and halved
//     in rate for speed, the best lag refined at the full rate) every 5 ms;
//     up to six lag candidates per frame and an unvoiced hypothesis; a
//     dynamic-programming path over all frames that prefers strong
//     correlation, smooth log-F0 and few voicing changes (octave jumps cost
//     the most).
//   - Epochs: the linear-prediction residual (order 18, 25 ms frames) peaks
//     once per period at the glottal closure; its polarity is taken from the
//     recording. In each voiced stretch a second dynamic-programming pass
//     chooses one residual peak per period: strong peaks, spaced as the F0
//     track says.
#pragma once
#include <cstdint>
#include <vector>

namespace kxdb {

struct PitchTrackOptions {
  double minF0 = 60.0;
  double maxF0 = 420.0;
  double frameSeconds = 0.005;
  double silenceDb = 40.0;     // frames quieter than this (dB of 16-bit mean square) are unvoiced
  double voicingBias = 0.0;    // > 0 makes "voiced" easier, < 0 harder
};

struct PitchTrack {
  int32_t sampleRate = 0;
  int32_t frameStep = 0;          // samples between frame centres; frame k is centred at k * frameStep
  std::vector<double> f0;         // per frame; 0 where unvoiced
  std::vector<double> strength;   // per frame: correlation of the chosen lag (0-1)
  std::vector<int32_t> epochs;    // sample positions of voiced epochs, ascending
};

// F0 per frame only.
void TrackF0(const std::vector<int16_t>& samples, int32_t sampleRate, const PitchTrackOptions& options,
             PitchTrack* track);
// F0 and epochs.
PitchTrack TrackPitchEpochs(const std::vector<int16_t>& samples, int32_t sampleRate,
                            const PitchTrackOptions& options = {});

}  // namespace kxdb
