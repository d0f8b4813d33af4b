/*
 * Turns 16-bit samples into one F0 value per frame and then into a list of epochs, one sample
 * position per pitch period. TrackF0 comes first: it scores correlation lags frame by frame, picks
 * one path through them by dynamic programming and prunes doubtful frames. TrackPitchEpochs calls
 * it, takes a linear-prediction residual of the same samples and, in each voiced run, chains
 * residual peaks spaced about one period apart. The two stages share the track's frame step and f0
 * array, where 0 marks an unvoiced frame and frame f is centred on sample f * frameStep.
 */
#include "kxdb/pitch_track.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kxdb/resample.h"

namespace kxdb {
namespace {

// With the unvoiced state this bounds a frame at 7 states, so the path search tries at most 49
// transitions per frame.
constexpr int32_t kMaxCandidates = 6;
// As a cost it means not yet reached; negated, it marks an epoch candidate that no chain from the
// run's start can reach.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Candidate {
  double lag = 0;  // full-rate samples, fractional
  // Correlation at the best whole lag, above 0.25; the parabola moves the lag but not this value.
  double r = 0;
};

// Normalised cross-correlation of x[c-w/2 .. c+w/2) with the same stretch
// `lag` samples later.
double Nccf(const std::vector<double>& x, int64_t start, int32_t w, int32_t lag) {
  // `start` is the first sample of the stretch, so callers subtract half the window from the
  // centre themselves. Positions outside the signal read as zero, which lets frames at either end
  // use a full window.
  const int64_t n = static_cast<int64_t>(x.size());
  double r = 0, e0 = 0, e1 = 0;
  for (int32_t i = 0; i < w; ++i) {
    const int64_t a = start + i, b = a + lag;
    const double xa = (a >= 0 && a < n) ? x[static_cast<size_t>(a)] : 0.0;
    const double xb = (b >= 0 && b < n) ? x[static_cast<size_t>(b)] : 0.0;
    r += xa * xb;
    e0 += xa * xa;
    e1 += xb * xb;
  }
  // A stretch of pure zeros has no energy; answering 0 avoids a 0/0 whose NaN would spoil the
  // comparisons in the peak search.
  const double d = std::sqrt(e0 * e1);
  return d > 0 ? r / d : 0.0;
}

// Lag candidates of one frame: local correlation maxima on the half-rate
// signal, refined at the full rate with a parabola through three lags.
void FrameCandidates(const std::vector<double>& full, const std::vector<double>& half, int32_t factor,
                     int64_t centre, int32_t minLag, int32_t maxLag, int32_t window, std::vector<Candidate>* out) {
  out->clear();
  // One lag of slack at each end keeps a peak that rounding to the coarse grid would push out:
  // lags 40 to 320 with factor 2 search 19 to 161. The floor of 2 keeps the left neighbour at lag
  // 1 or more.
  const int32_t hMin = std::max(2, minLag / factor - 1), hMax = maxLag / factor + 1;
  const int32_t hw = window / factor;
  const int64_t hStart = centre / factor - hw / 2;
  // Indexed directly by lag; the extra entries hold the right neighbour of hMax, which the peak
  // test reads.
  std::vector<double> r(static_cast<size_t>(hMax + 2), 0.0);
  for (int32_t k = hMin - 1; k <= hMax + 1; ++k) r[static_cast<size_t>(k)] = Nccf(half, hStart, hw, k);
  std::vector<std::pair<double, int32_t>> peaks;
  for (int32_t k = hMin; k <= hMax; ++k) {
    const double v = r[static_cast<size_t>(k)];
    // The test is strict on one side only, so a flat top of equal values counts once, at its last
    // lag.
    if (v > 0.25 && v >= r[static_cast<size_t>(k) - 1] && v > r[static_cast<size_t>(k) + 1]) peaks.push_back({v, k});
  }
  // Sorted by strength before the cut, so the cap drops the weakest peaks rather than the longest
  // lags.
  std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (peaks.size() > static_cast<size_t>(kMaxCandidates)) peaks.resize(kMaxCandidates);
  const int64_t fStart = centre - window / 2;
  for (const auto& [value, k] : peaks) {
    (void)value;
    // A coarse lag is good to about `factor` full-rate samples: k = 50 with factor 2 gives 100,
    // and lags 97 to 103 are tried.
    const int32_t guess = k * factor;
    int32_t best = guess;
    double bestR = -2;
    for (int32_t lag = std::max(minLag, guess - factor - 1); lag <= std::min(maxLag, guess + factor + 1); ++lag) {
      const double v = Nccf(full, fStart, window, lag);
      if (v > bestR) {
        bestR = v;
        best = lag;
      }
    }
    if (bestR <= 0.25) continue;
    const double a = Nccf(full, fStart, window, best - 1), c = Nccf(full, fStart, window, best + 1);
    double shift = 0;
    // With neighbours 0.80 and 0.86 around 0.90, denom is -0.14 and the shift 0.21, so lag 100
    // becomes 100.21. A denom of 0 or more has no maximum and leaves the whole lag. The clamp
    // matters at minLag or maxLag, where the neighbour outside the range may be the higher one.
    const double denom = a - 2 * bestR + c;
    if (denom < 0) shift = std::clamp(0.5 * (a - c) / denom, -0.5, 0.5);
    bool dup = false;
    // Neighbouring coarse peaks can refine to the same lag. The one from the stronger coarse peak
    // came first and is kept.
    for (const Candidate& have : *out) dup = dup || std::fabs(have.lag - (best + shift)) < 1.0;
    if (!dup) out->push_back({best + shift, bestR});
  }
}

// Levinson-Durbin: predictor a[1..p] of the autocorrelation r[0..p].
void Levinson(const std::vector<double>& r, int32_t p, std::vector<double>* a) {
  // Coefficients predict a sample as the sum of a[j] * x[t - j], so the caller subtracts them.
  // With no energy they stay zero and the residual is then the input itself.
  a->assign(static_cast<size_t>(p) + 1, 0.0);
  (*a)[0] = 1.0;
  double err = r[0];
  if (err <= 0) return;
  std::vector<double> prev(static_cast<size_t>(p) + 1);
  for (int32_t i = 1; i <= p; ++i) {
    double acc = r[static_cast<size_t>(i)];
    for (int32_t j = 1; j < i; ++j) acc -= (*a)[static_cast<size_t>(j)] * r[static_cast<size_t>(i - j)];
    const double k = acc / err;
    // The update reads the lower-order coefficients in mirrored order, so it needs a copy that is
    // not being overwritten.
    prev = *a;
    (*a)[static_cast<size_t>(i)] = k;
    for (int32_t j = 1; j < i; ++j) {
      (*a)[static_cast<size_t>(j)] = prev[static_cast<size_t>(j)] - k * prev[static_cast<size_t>(i - j)];
    }
    err *= (1.0 - k * k);
    // Once almost nothing is left to predict, the next division by err would be meaningless; the
    // higher coefficients stay 0.
    if (err <= r[0] * 1e-9) break;
  }
}

// Linear-prediction residual of the pre-emphasised signal, predictor
// updated every `step` samples from a 25 ms Hann window around the block.
std::vector<double> Residual(const std::vector<double>& x, int32_t rate, int32_t step) {
  const int64_t n = static_cast<int64_t>(x.size());
  std::vector<double> y(x.size());
  // Pre-emphasis flattens the spectrum before the prediction and cuts a constant offset to 3
  // percent, which matters because the caller passes raw samples.
  for (int64_t i = 0; i < n; ++i) y[static_cast<size_t>(i)] = x[static_cast<size_t>(i)] - (i > 0 ? 0.97 * x[static_cast<size_t>(i) - 1] : 0.0);
  const int32_t order = 18;
  const int32_t window = static_cast<int32_t>(0.025 * rate);
  std::vector<double> win(static_cast<size_t>(window));
  for (int32_t i = 0; i < window; ++i) win[static_cast<size_t>(i)] = 0.5 - 0.5 * std::cos(2 * M_PI * (i + 0.5) / window);
  std::vector<double> e(x.size(), 0.0), seg(static_cast<size_t>(window)), r(order + 1), a;
  for (int64_t block = 0; block < n; block += step) {
    // Centres the window on the block: step 80 and window 400 at block 0 start at -160, and the
    // part before the signal counts as zero.
    const int64_t from = block + step / 2 - window / 2;
    for (int32_t i = 0; i < window; ++i) {
      const int64_t at = from + i;
      seg[static_cast<size_t>(i)] = (at >= 0 && at < n) ? y[static_cast<size_t>(at)] * win[static_cast<size_t>(i)] : 0.0;
    }
    for (int32_t lag = 0; lag <= order; ++lag) {
      double s = 0;
      for (int32_t i = lag; i < window; ++i) s += seg[static_cast<size_t>(i)] * seg[static_cast<size_t>(i - lag)];
      r[static_cast<size_t>(lag)] = s;
    }
    r[0] *= 1.0 + 1e-6;  // a touch of white noise keeps the recursion stable
    Levinson(r, order, &a);
    const int64_t end = std::min(n, block + step);
    for (int64_t t = block; t < end; ++t) {
      double v = y[static_cast<size_t>(t)];
      // The history comes from the unwindowed signal and crosses block borders, so a change of
      // predictor does not restart the filter. Near the start the sum uses just the samples that
      // exist.
      for (int32_t j = 1; j <= order && t - j >= 0; ++j) v -= a[static_cast<size_t>(j)] * y[static_cast<size_t>(t - j)];
      e[static_cast<size_t>(t)] = v;
    }
  }
  return e;
}

}  // namespace

void TrackF0(const std::vector<int16_t>& samples, int32_t rate, const PitchTrackOptions& o, PitchTrack* track) {
  track->sampleRate = rate;
  // At least one sample, since the frame count divides by it.
  track->frameStep = std::max(1, static_cast<int32_t>(std::lround(o.frameSeconds * rate)));
  // Cleared before the early return, so a reused track keeps no old frames or epochs when the
  // input is empty or the rate is not positive.
  track->f0.clear();
  track->strength.clear();
  track->epochs.clear();
  const int64_t n = static_cast<int64_t>(samples.size());
  if (n == 0 || rate <= 0) return;
  // DC blocker, then a half-rate copy for the coarse lag search.
  std::vector<double> x(samples.size());
  // With zero initial state a constant offset of 100 comes out as 100, 99.5, 99.0 and so on,
  // fading instead of adding to every correlation.
  double px = 0, py = 0;
  for (int64_t i = 0; i < n; ++i) {
    const double v = samples[static_cast<size_t>(i)];
    py = v - px + 0.995 * py;
    px = v;
    x[static_cast<size_t>(i)] = py;
  }
  const int32_t factor = rate >= 16000 ? 2 : 1;
  const std::vector<double> half = factor == 2 ? Resample(x, rate, rate / 2) : x;
  // Rounding down here and up for maxLag keeps both F0 limits inside the search; at 16000 Hz a
  // maxF0 of 400 gives lag 40.
  const int32_t minLag = std::max(4, static_cast<int32_t>(std::floor(rate / o.maxF0)));
  const int32_t maxLag = static_cast<int32_t>(std::ceil(rate / o.minF0));
  // Rounded down to a multiple of the factor so the coarse and fine windows span the same time: at
  // 44100 Hz 661 becomes 660, or 330 at half rate.
  const int32_t window = static_cast<int32_t>(0.015 * rate) / factor * factor;
  const int32_t step = track->frameStep;
  // The last centre may lie at n, just past the last sample. There is at least one frame for
  // non-empty input, which the backtrace relies on.
  const int64_t frames = n / step + 1;

  std::vector<std::vector<Candidate>> cands(static_cast<size_t>(frames));
  std::vector<uint8_t> loud(static_cast<size_t>(frames), 0);
  for (int64_t f = 0; f < frames; ++f) {
    const int64_t centre = f * step;
    double e = 0;
    for (int32_t i = -window / 2; i < window / 2; ++i) {
      const int64_t at = centre + i;
      const double v = (at >= 0 && at < n) ? x[static_cast<size_t>(at)] : 0.0;
      e += v * v;
    }
    // The added 1 keeps digital silence at 0 dB instead of minus infinity; an RMS of 100 reads as
    // about 40 dB.
    const double db = 10.0 * std::log10(e / window + 1.0);
    // A quiet frame keeps an empty candidate list and so has just the unvoiced state, at no cost.
    if (db < o.silenceDb) continue;
    loud[static_cast<size_t>(f)] = 1;
    FrameCandidates(x, half, factor, centre, minLag, maxLag, window, &cands[static_cast<size_t>(f)]);
  }

  // Viterbi over (candidates..., unvoiced) per frame.
  auto localCost = [&](const Candidate& c) { return 1.0 - c.r * (1.0 - 0.3 * c.lag / maxLag); };
  // Going unvoiced and back costs 0.5, as much as one octave jump, while a drift from lag 100 to
  // 110 costs about 0.07.
  const double voicingChange = 0.25, octaveWeight = 0.5;
  std::vector<std::vector<double>> cost(static_cast<size_t>(frames));
  std::vector<std::vector<int32_t>> back(static_cast<size_t>(frames));
  for (int64_t f = 0; f < frames; ++f) {
    const std::vector<Candidate>& c = cands[static_cast<size_t>(f)];
    double maxR = 0;
    for (const Candidate& k : c) maxR = std::max(maxR, k.r);
    const size_t states = c.size() + 1;  // last state: unvoiced
    std::vector<double>& cf = cost[static_cast<size_t>(f)];
    std::vector<int32_t>& bf = back[static_cast<size_t>(f)];
    cf.assign(states, kInf);
    bf.assign(states, -1);
    for (size_t s = 0; s < states; ++s) {
      const bool voiced = s + 1 < states;
      // The lag term in localCost favours short lags, since multiples of the true period correlate
      // as well: r = 0.9 costs 0.235 at half maxLag but 0.37 at maxLag. With no bias the unvoiced
      // state costs 0.65 there, so voicing wins. With a best r of 0.3 it costs 0.35 against 0.745,
      // and unvoiced wins.
      const double local = voiced ? localCost(c[s]) : (loud[static_cast<size_t>(f)] ? 0.5 * maxR + 0.2 - o.voicingBias : 0.0);
      if (f == 0) {
        cf[s] = local;
        continue;
      }
      const std::vector<Candidate>& pc = cands[static_cast<size_t>(f - 1)];
      const std::vector<double>& pcost = cost[static_cast<size_t>(f - 1)];
      for (size_t q = 0; q < pcost.size(); ++q) {
        const bool pVoiced = q + 1 < pcost.size();
        double t = 0;
        if (voiced && pVoiced) t = octaveWeight * std::fabs(std::log2(c[s].lag / pc[q].lag));
        else if (voiced != pVoiced) t = voicingChange;
        const double total = pcost[q] + t + local;
        // The strict test keeps the first of equal predecessors; voiced states come before the
        // unvoiced one, so ties lean to voicing.
        if (total < cf[s]) {
          cf[s] = total;
          bf[s] = static_cast<int32_t>(q);
        }
      }
    }
  }
  track->f0.assign(static_cast<size_t>(frames), 0.0);
  track->strength.assign(static_cast<size_t>(frames), 0.0);
  {
    const std::vector<double>& last = cost.back();
    // The first minimum is taken, so here too a tie goes to a voiced state.
    int32_t s = static_cast<int32_t>(std::min_element(last.begin(), last.end()) - last.begin());
    for (int64_t f = frames - 1; f >= 0; --f) {
      const std::vector<Candidate>& c = cands[static_cast<size_t>(f)];
      if (s >= 0 && static_cast<size_t>(s) < c.size()) {
        track->f0[static_cast<size_t>(f)] = rate / c[static_cast<size_t>(s)].lag;
        track->strength[static_cast<size_t>(f)] = c[static_cast<size_t>(s)].r;
      }
      // Frame 0 has -1 as its back pointer, which ends the walk together with the loop.
      s = back[static_cast<size_t>(f)][static_cast<size_t>(std::max(0, s))];
    }
  }
  // Weak frames at the edges of a voiced run whose F0 strays from the run's
  // first (last) strong frame are the onset or decay of voice, where the
  // correlation is unreliable: they become unvoiced.
  for (int64_t f = 0; f < frames;) {
    if (track->f0[static_cast<size_t>(f)] == 0) {
      ++f;
      continue;
    }
    int64_t g = f;
    while (g < frames && track->f0[static_cast<size_t>(g)] > 0) ++g;
    // A run without a frame of 0.8 or more has no reference to compare with, and this pass leaves
    // it as it is.
    int64_t firstStrong = -1, lastStrong = -1;
    for (int64_t k = f; k < g; ++k) {
      if (track->strength[static_cast<size_t>(k)] < 0.8) continue;
      if (firstStrong < 0) firstStrong = k;
      lastStrong = k;
    }
    // 0.15 octave is a ratio of about 1.11: against a strong frame at 200 Hz, a weak frame strays
    // below about 180 or above about 222 Hz.
    auto strays = [&](int64_t k, int64_t ref) {
      return track->strength[static_cast<size_t>(k)] < 0.6 &&
             std::fabs(std::log2(track->f0[static_cast<size_t>(k)] / track->f0[static_cast<size_t>(ref)])) > 0.15;
    };
    if (firstStrong >= 0) {
      // Walking outwards from the strong frame, the first stray cuts everything from there to the
      // run's edge, even frames beyond it that agree. The strength values stay, so voicing must be
      // read from f0.
      for (int64_t k = firstStrong - 1; k >= f; --k) {
        if (strays(k, firstStrong)) {
          for (int64_t q = f; q <= k; ++q) track->f0[static_cast<size_t>(q)] = 0;
          break;
        }
      }
      for (int64_t k = lastStrong + 1; k < g; ++k) {
        if (strays(k, lastStrong)) {
          for (int64_t q = k; q < g; ++q) track->f0[static_cast<size_t>(q)] = 0;
          break;
        }
      }
    }
    f = g;
  }
  // Weak frames at the very edges of a run mostly hear the neighbouring
  // silence or noise: trimmed, so that epochs are not looked for there.
  for (int64_t f = 0; f < frames;) {
    if (track->f0[static_cast<size_t>(f)] == 0) {
      ++f;
      continue;
    }
    int64_t g = f;
    while (g < frames && track->f0[static_cast<size_t>(g)] > 0) ++g;
    // Trims from both ends until a frame of 0.6 or more. Weak frames inside the run stay, and a
    // run with no such frame vanishes.
    int64_t a = f, b = g;
    while (a < b && track->strength[static_cast<size_t>(a)] < 0.6) track->f0[static_cast<size_t>(a++)] = 0;
    while (b > a && track->strength[static_cast<size_t>(b - 1)] < 0.6) track->f0[static_cast<size_t>(--b)] = 0;
    f = g;
  }
  // Voiced runs shorter than three frames are noise.
  for (int64_t f = 0; f < frames;) {
    if (track->f0[static_cast<size_t>(f)] == 0) {
      ++f;
      continue;
    }
    int64_t g = f;
    while (g < frames && track->f0[static_cast<size_t>(g)] > 0) ++g;
    // Runs after the two trimming passes because they can leave such short remains.
    if (g - f < 3) {
      for (int64_t k = f; k < g; ++k) track->f0[static_cast<size_t>(k)] = 0;
    }
    f = g;
  }
}

PitchTrack TrackPitchEpochs(const std::vector<int16_t>& samples, int32_t rate, const PitchTrackOptions& o) {
  PitchTrack track;
  // Must come first: the frame step and voiced runs it sets drive everything below.
  TrackF0(samples, rate, o, &track);
  const int64_t n = static_cast<int64_t>(samples.size());
  if (n == 0 || rate <= 0) return track;
  const int32_t step = track.frameStep;
  const int64_t frames = static_cast<int64_t>(track.f0.size());

  std::vector<double> x(samples.begin(), samples.end());
  std::vector<double> e = Residual(x, rate, step);
  // Polarity: the closure peaks stand out on one side of the residual.
  // Each voiced frame votes for the side of its largest excursion (a vote,
  // not a sum, so a few wild values at the edges of the voice decide
  // nothing).
  int64_t votes = 0;
  for (int64_t f = 0; f < frames; ++f) {
    if (track.f0[static_cast<size_t>(f)] == 0) continue;
    double hi = 0, lo = 0;
    for (int64_t t = f * step - step / 2; t < f * step + step / 2; ++t) {
      if (t < 0 || t >= n) continue;
      hi = std::max(hi, e[static_cast<size_t>(t)]);
      lo = std::min(lo, e[static_cast<size_t>(t)]);
    }
    // The residual changes sign with the recording's polarity, so the two sides are compared by
    // size; equal sides vote positive.
    votes += hi >= -lo ? 1 : -1;
  }
  const double sign = votes >= 0 ? 1.0 : -1.0;
  // Flipped where needed so that the wanted peaks are positive and the search below looks for
  // maxima alone.
  std::vector<double> g(e.size(), 0.0);
  for (int64_t t = 0; t < n; ++t) g[static_cast<size_t>(t)] = sign * e[static_cast<size_t>(t)];
  // Period at sample t from the F0 track (linear between frame centres).
  auto periodAt = [&](double t) {
    const double fpos = std::clamp(t / step, 0.0, static_cast<double>(frames - 1));
    const int64_t f0i = static_cast<int64_t>(fpos);
    const int64_t f1i = std::min(frames - 1, f0i + 1);
    double a = track.f0[static_cast<size_t>(f0i)], b = track.f0[static_cast<size_t>(f1i)];
    // An unvoiced neighbour borrows the voiced value. Blending 200 Hz with 0 would give 100 Hz
    // halfway and double the period at a run's edge.
    if (a == 0) a = b;
    if (b == 0) b = a;
    const double w = fpos - f0i;
    const double f = a * (1 - w) + b * w;
    // 120 Hz stands in where both frames are unvoiced, so the period stays finite.
    return f > 0 ? rate / f : rate / 120.0;
  };

  for (int64_t f = 0; f < frames;) {
    if (track.f0[static_cast<size_t>(f)] == 0) {
      ++f;
      continue;
    }
    int64_t last = f;
    while (last + 1 < frames && track.f0[static_cast<size_t>(last) + 1] > 0) ++last;
    // The run reaches half a frame beyond its outer centres, cut to the signal.
    const int64_t runStart = std::max<int64_t>(0, f * step - step / 2);
    const int64_t runEnd = std::min<int64_t>(n - 1, last * step + step / 2);
    // Advanced before the work starts, so that the early `continue` for a run without candidates
    // still moves on.
    f = last + 1;

    // Candidates: positive residual peaks that are the largest within 0.3
    // periods either side.
    std::vector<int64_t> peaks;
    for (int64_t t = std::max<int64_t>(runStart, 1); t < std::min<int64_t>(runEnd, n - 1); ++t) {
      const double v = g[static_cast<size_t>(t)];
      if (v > 0 && v >= g[static_cast<size_t>(t) - 1] && v > g[static_cast<size_t>(t) + 1]) peaks.push_back(t);
    }
    std::vector<int64_t> cand;
    for (size_t i = 0; i < peaks.size(); ++i) {
      const double reach = 0.3 * periodAt(static_cast<double>(peaks[i]));
      const double v = g[static_cast<size_t>(peaks[i])];
      bool top = true;
      // Earlier peaks may equal this one but later ones may not, so of two equal peaks within
      // reach the later survives.
      for (size_t j = i; j-- > 0 && peaks[i] - peaks[j] <= reach && top;) top = g[static_cast<size_t>(peaks[j])] <= v;
      for (size_t j = i + 1; j < peaks.size() && peaks[j] - peaks[i] <= reach && top; ++j) top = g[static_cast<size_t>(peaks[j])] < v;
      if (top) cand.push_back(peaks[i]);
    }
    if (cand.empty()) continue;
    // Amplitudes relative to the strongest candidate within two periods, or
    // within 15 ms (the span by which the voicing decision may run past the
    // voice) when that is more.
    std::vector<double> amp(cand.size());
    for (size_t i = 0; i < cand.size(); ++i) {
      // At 16000 Hz the 15 ms are 240 samples, so two periods take over below about 133 Hz.
      const double reach = std::max(2.0 * periodAt(static_cast<double>(cand[i])), 0.015 * rate);
      double ref = 0;
      for (size_t j = i; j-- > 0 && cand[i] - cand[j] <= reach;) ref = std::max(ref, g[static_cast<size_t>(cand[j])]);
      // Starts at the candidate itself, so the reference is at least its own height and amp lies
      // between 0 and 1.
      for (size_t j = i; j < cand.size() && cand[j] - cand[i] <= reach; ++j) ref = std::max(ref, g[static_cast<size_t>(cand[j])]);
      amp[i] = ref > 0 ? g[static_cast<size_t>(cand[i])] / ref : 0.0;
    }
    // One candidate per period: gain for strong peaks, cost for spacing
    // away from the period; a missed epoch (about two periods) costs extra.
    const double spacingWeight = 4.0, skipCost = 0.5;
    std::vector<double> score(cand.size(), -kInf);
    std::vector<int32_t> from(cand.size(), -1);
    for (size_t i = 0; i < cand.size(); ++i) {
      const double p = periodAt(static_cast<double>(cand[i]));
      // A chain may begin only within 1.6 periods of the run's start; later candidates need a
      // predecessor.
      if (cand[i] - runStart <= 1.6 * p) score[i] = amp[i];
      for (size_t j = i; j-- > 0;) {
        const double d = static_cast<double>(cand[i] - cand[j]);
        const double pm = periodAt(0.5 * static_cast<double>(cand[i] + cand[j]));
        // Candidates are in time order, so looking further back only widens the gap.
        if (d > 2.6 * pm) break;
        if (d < 0.5 * pm || score[j] == -kInf) continue;
        // For a period of 80 a gap of 88 costs 0.4, a gap of 160 costs 0.5 and one of 168 costs
        // 0.9. A peak gains at most 1, so badly spaced peaks do not pay for themselves.
        const double t = d <= 1.6 * pm ? spacingWeight * std::fabs(d - pm) / pm
                                        : skipCost + spacingWeight * std::fabs(d - 2 * pm) / pm;
        const double s = score[j] - t + amp[i];
        if (s > score[i]) {
          score[i] = s;
          from[i] = static_cast<int32_t>(j);
        }
      }
    }
    int32_t end = -1;
    for (size_t i = 0; i < cand.size(); ++i) {
      if (score[i] == -kInf) continue;
      // Without this limit a chain could stop early wherever the score peaks and leave the rest of
      // the run without epochs.
      const bool nearEnd = runEnd - cand[i] <= 1.6 * periodAt(static_cast<double>(cand[i]));
      if (!nearEnd) continue;
      if (end < 0 || score[i] > score[static_cast<size_t>(end)]) end = static_cast<int32_t>(i);
    }
    // A gap too wide to bridge can leave no reachable candidate near the end. The latest reachable
    // one then closes the chain, and if none exists the run gives no epochs.
    if (end < 0) {
      for (size_t i = 0; i < cand.size(); ++i) {
        if (score[i] != -kInf && (end < 0 || cand[i] > cand[static_cast<size_t>(end)])) end = static_cast<int32_t>(i);
      }
    }
    std::vector<int32_t> picked;
    for (int32_t i = end; i >= 0; i = from[static_cast<size_t>(i)]) picked.push_back(i);
    std::reverse(picked.begin(), picked.end());
    // The path must start near the run's start and end near its end, which
    // the voicing decision places up to half an analysis window early or
    // late: weak peaks at either end are the silence or noise around the
    // voice, not epochs.
    size_t head = 0, tail = picked.size();
    while (head < tail && amp[static_cast<size_t>(picked[head])] < 0.25) ++head;
    while (tail > head && amp[static_cast<size_t>(picked[tail - 1])] < 0.25) --tail;
    // Weak peaks between the trimmed ends are kept, since dropping them would open holes in the
    // chain.
    std::vector<int64_t> chain;
    for (size_t k = head; k < tail; ++k) chain.push_back(cand[static_cast<size_t>(picked[k])]);
    for (size_t i = 0; i < chain.size(); ++i) {
      if (i > 0) {
        const double d = static_cast<double>(chain[i] - chain[i - 1]);
        // A gap bridged as a skipped epoch gets one at its midpoint: 1000 and 1160 with period 80
        // add 1080. It is pushed before the later peak, which keeps the epochs ascending.
        if (d > 1.6 * periodAt(0.5 * static_cast<double>(chain[i] + chain[i - 1]))) {
          track.epochs.push_back(static_cast<int32_t>((chain[i] + chain[i - 1]) / 2));
        }
      }
      track.epochs.push_back(static_cast<int32_t>(chain[i]));
    }
  }
  return track;
}

}  // namespace kxdb
