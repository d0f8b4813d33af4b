/*
 * Converts a signal between two sample rates by evaluating a tabulated, windowed sinc at the input
 * position of each output sample. Resample builds the table with the Bessel series, then sums the
 * input samples under the kernel and takes the signal as zero beyond both ends. Resample16 widens
 * to double, goes through Resample and rounds back. No state is kept between calls, so a signal
 * has to be passed whole and not in blocks.
 */
#include "kxdb/resample.h"

#include <algorithm>
#include <cmath>

namespace kxdb {
namespace {

// Modified Bessel function of the first kind, order 0 (series; converges
// fast for the arguments a Kaiser window uses).
double BesselI0(double x) {
  double sum = 1.0, term = 1.0;
  const double q = x * x / 4.0;
  for (int k = 1; k < 200; ++k) {
    term *= q / (static_cast<double>(k) * k);
    sum += term;
    if (term < sum * 1e-17) break;
  }
  return sum;
}

constexpr int32_t kTableSteps = 512;  // kernel samples per input sample

}  // namespace

std::vector<double> Resample(const std::vector<double>& in, int32_t inRate, int32_t outRate,
                             const ResampleOptions& options) {
  if (inRate <= 0 || outRate <= 0 || inRate == outRate || in.empty()) return in;
  // Cut-off in cycles per input sample times two (1.0 is the input Nyquist).
  const double cutoff = options.passBand * std::min(1.0, static_cast<double>(outRate) / inRate);
  const double half = std::max(1, options.zeroCrossings) / cutoff;  // kernel half-width in input samples
  // The two extra entries let the interpolation read i + 1 up to the kernel's edge; further out h
  // returns 0.
  const int32_t tableSize = static_cast<int32_t>(std::ceil(half * kTableSteps)) + 2;
  std::vector<double> kernel(static_cast<size_t>(tableSize));
  const double i0Beta = BesselI0(options.kaiserBeta);
  for (int32_t k = 0; k < tableSize; ++k) {
    const double tau = static_cast<double>(k) / kTableSteps;
    double v = 0;
    if (tau < half) {
      const double x = M_PI * cutoff * tau;
      const double sinc = tau == 0 ? 1.0 : std::sin(x) / x;
      const double r = tau / half;
      // The factor cutoff keeps the sum of the kernel near 1, so the level of the signal is kept.
      v = cutoff * sinc * BesselI0(options.kaiserBeta * std::sqrt(1.0 - r * r)) / i0Beta;
    }
    kernel[static_cast<size_t>(k)] = v;
  }
  auto h = [&](double tau) {
    tau = std::fabs(tau) * kTableSteps;
    const int32_t i = static_cast<int32_t>(tau);
    if (i + 1 >= tableSize) return 0.0;
    const double f = tau - i;
    return kernel[static_cast<size_t>(i)] * (1.0 - f) + kernel[static_cast<size_t>(i) + 1] * f;
  };

  const int64_t n = static_cast<int64_t>(in.size());
  // Adding half of inRate rounds to the nearest count: 1000 samples from 32000 to 22050 Hz give
  // 689.
  const int64_t outCount = (n * outRate + inRate / 2) / inRate;
  const int64_t reach = static_cast<int64_t>(std::ceil(half));
  std::vector<double> out(static_cast<size_t>(outCount));
  for (int64_t m = 0; m < outCount; ++m) {
    // Exact input position m * inRate / outRate: whole part and fraction.
    const int64_t num = m * inRate;
    // Integer arithmetic keeps a long signal from drifting. From 32000 to 22050 Hz, m = 1 gives
    // base 1 and frac 9950 / 22050, about 0.451.
    const int64_t base = num / outRate;
    const double frac = static_cast<double>(num % outRate) / outRate;
    const int64_t from = std::max<int64_t>(0, base - reach);
    const int64_t to = std::min<int64_t>(n - 1, base + reach + 1);
    double acc = 0;
    for (int64_t i = from; i <= to; ++i) acc += in[static_cast<size_t>(i)] * h(static_cast<double>(base - i) + frac);
    out[static_cast<size_t>(m)] = acc;
  }
  return out;
}

std::vector<int16_t> Resample16(const std::vector<int16_t>& in, int32_t inRate, int32_t outRate,
                                const ResampleOptions& options) {
  if (inRate <= 0 || outRate <= 0 || inRate == outRate) return in;
  std::vector<double> x(in.begin(), in.end());
  std::vector<double> y = Resample(x, inRate, outRate, options);
  std::vector<int16_t> out(y.size());
  for (size_t i = 0; i < y.size(); ++i) {
    out[i] = static_cast<int16_t>(std::clamp<long>(std::lround(y[i]), -32768L, 32767L));
  }
  return out;
}

}  // namespace kxdb
