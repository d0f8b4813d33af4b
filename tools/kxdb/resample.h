// Sample-rate conversion for the voice builder: recordings come at whatever
// rate the user has, the speaker database wants 22050 Hz.
//
// Band-limited interpolation with a Kaiser-windowed sinc kernel. The kernel
// is tabulated once per conversion at a fine step and read with linear
// interpolation, so any pair of rates works (32000 -> 22050 is 441/640, not a
// small ratio). When the rate goes down the cut-off follows the new Nyquist
// frequency, so nothing above it folds back into the band.
#pragma once
#include <cstdint>
#include <vector>

namespace kxdb {

struct ResampleOptions {
  int32_t zeroCrossings = 24;  // kernel half-length, in zero crossings of the lower rate
  double passBand = 0.94;      // cut-off as a fraction of the lower Nyquist frequency
  double kaiserBeta = 8.6;     // stop-band attenuation of about 85 dB
};

// Converts `in` (at inRate) to outRate; the output has
// round(in.size() * outRate / inRate) samples and the same start time.
// Rates must be positive; equal rates return the input unchanged.
std::vector<double> Resample(const std::vector<double>& in, int32_t inRate, int32_t outRate,
                             const ResampleOptions& options = {});
// The same for 16-bit samples, rounded and limited to the 16-bit range.
std::vector<int16_t> Resample16(const std::vector<int16_t>& in, int32_t inRate, int32_t outRate,
                                const ResampleOptions& options = {});

}  // namespace kxdb
