/* Mean mel-cepstral distance between two 16-bit mono WAV files of the same
 * sentence, after aligning their frames by dynamic time warping.
 *
 *   frmcd A.wav B.wav      prints: frames-of-A frames-of-B distance-in-dB
 *
 * Frames: 25 ms Hann windows every 5 ms; 26 mel bands up to 8 kHz; cepstral
 * coefficients 1-12 of the log band energies (c0, the level, is left out);
 * distance (10 / ln 10) sqrt(2 sum (ca - cb)^2), averaged along the path.
 * Frames quieter than 35 dB below the loudest of their file are dropped
 * first, so leading and trailing silence does not count. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NFFT 1024
#define BANDS 26
#define CEPS 12

static int16_t *ReadWav(const char *path, int *n, int *rate) {
  FILE *f = fopen(path, "rb");
  if (!f) return NULL;
  unsigned char h[12];
  if (fread(h, 1, 12, f) != 12 || memcmp(h, "RIFF", 4) || memcmp(h + 8, "WAVE", 4)) {
    fclose(f);
    return NULL;
  }
  int16_t *x = NULL;
  *rate = 0;
  for (;;) {
    unsigned char c[8];
    if (fread(c, 1, 8, f) != 8) break;
    unsigned len = c[4] | c[5] << 8 | c[6] << 16 | (unsigned)c[7] << 24;
    if (!memcmp(c, "fmt ", 4)) {
      unsigned char fmt[16];
      if (len < 16 || fread(fmt, 1, 16, f) != 16) break;
      *rate = fmt[4] | fmt[5] << 8 | fmt[6] << 16 | fmt[7] << 24;
      if ((fmt[2] | fmt[3] << 8) != 1 || (fmt[14] | fmt[15] << 8) != 16) break;
      fseek(f, (long)(len - 16 + (len & 1)), SEEK_CUR);
    } else if (!memcmp(c, "data", 4)) {
      *n = (int)(len / 2);
      x = malloc((size_t)*n * 2 + 2);
      if (x && fread(x, 2, (size_t)*n, f) != (size_t)*n) *n = 0;
      break;
    } else {
      fseek(f, (long)(len + (len & 1)), SEEK_CUR);
    }
  }
  fclose(f);
  return *rate > 0 ? x : NULL;
}

static void Fft(double *re, double *im, int n) {
  for (int i = 1, j = 0; i < n; ++i) {
    int bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      double t = re[i]; re[i] = re[j]; re[j] = t;
      t = im[i]; im[i] = im[j]; im[j] = t;
    }
  }
  for (int len = 2; len <= n; len <<= 1) {
    const double a = -2 * M_PI / len;
    for (int i = 0; i < n; i += len)
      for (int k = 0; k < len / 2; ++k) {
        const double wr = cos(a * k), wi = sin(a * k);
        const int p = i + k, q = p + len / 2;
        const double tr = re[q] * wr - im[q] * wi, ti = re[q] * wi + im[q] * wr;
        re[q] = re[p] - tr; im[q] = im[p] - ti;
        re[p] += tr; im[p] += ti;
      }
  }
}

static double Mel(double hz) { return 2595 * log10(1 + hz / 700); }

/* Cepstra of the voiced-or-loud frames; returns the frame count. */
static int Cepstra(const int16_t *x, int n, int rate, double (**out)[CEPS]) {
  const int win = rate / 40, hop = rate / 200;
  const int frames = n > win ? (n - win) / hop + 1 : 0;
  double (*c)[CEPS] = malloc(sizeof *c * (size_t)(frames + 1));
  double *energy = malloc(sizeof *energy * (size_t)(frames + 1));
  static double re[NFFT], im[NFFT];
  double top = -1e9;
  const double lo = Mel(60), hi = Mel(rate / 2 < 8000 ? rate / 2 : 8000);
  for (int t = 0; t < frames; ++t) {
    double e = 0;
    for (int i = 0; i < NFFT; ++i) {
      const double v = i < win ? x[t * hop + i] * (0.5 - 0.5 * cos(2 * M_PI * i / (win - 1))) : 0;
      re[i] = v; im[i] = 0; e += v * v;
    }
    energy[t] = 10 * log10(e / win + 1);
    if (energy[t] > top) top = energy[t];
    Fft(re, im, NFFT);
    double band[BANDS];
    for (int b = 0; b < BANDS; ++b) {
      const double m0 = lo + (hi - lo) * b / (BANDS + 1), m1 = lo + (hi - lo) * (b + 1) / (BANDS + 1),
                   m2 = lo + (hi - lo) * (b + 2) / (BANDS + 1);
      double s = 0;
      for (int k = 1; k < NFFT / 2; ++k) {
        const double m = Mel((double)k * rate / NFFT);
        const double w = m < m0 || m > m2 ? 0 : m < m1 ? (m - m0) / (m1 - m0) : (m2 - m) / (m2 - m1);
        s += w * (re[k] * re[k] + im[k] * im[k]);
      }
      band[b] = 0.5 * log(s + 1e-3); /* log amplitude */
    }
    for (int q = 0; q < CEPS; ++q) {
      double s = 0;
      for (int b = 0; b < BANDS; ++b) s += band[b] * cos(M_PI * (q + 1) * (b + 0.5) / BANDS);
      c[t][q] = s * sqrt(2.0 / BANDS);
    }
  }
  int kept = 0;
  for (int t = 0; t < frames; ++t)
    if (energy[t] > top - 35) memmove(c[kept++], c[t], sizeof c[t]);
  free(energy);
  *out = c;
  return kept;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: frmcd A.wav B.wav\n");
    return 2;
  }
  int na = 0, nb = 0, ra = 0, rb = 0;
  int16_t *a = ReadWav(argv[1], &na, &ra), *b = ReadWav(argv[2], &nb, &rb);
  if (!a || !b || ra != rb) {
    fprintf(stderr, "frmcd: cannot read both files as 16-bit PCM of one rate\n");
    return 1;
  }
  double (*ca)[CEPS], (*cb)[CEPS];
  const int fa = Cepstra(a, na, ra, &ca), fb = Cepstra(b, nb, rb, &cb);
  if (fa == 0 || fb == 0) {
    fprintf(stderr, "frmcd: no speech frames\n");
    return 1;
  }
  /* DTW: steps (1,0), (0,1), (1,1); the mean along the best path. */
  double *cost = malloc(sizeof *cost * (size_t)fa * fb);
  int *len = malloc(sizeof *len * (size_t)fa * fb);
  const double k = 10 / log(10) * sqrt(2.0);
  for (int i = 0; i < fa; ++i)
    for (int j = 0; j < fb; ++j) {
      double s = 0;
      for (int q = 0; q < CEPS; ++q) s += (ca[i][q] - cb[j][q]) * (ca[i][q] - cb[j][q]);
      /* Natural-log cepstra to dB cepstra: the usual 10/ln10 sqrt(2 sum d^2). */
      const double d = k * sqrt(s);
      double best = 0;
      int bl = 0;
      if (i > 0 || j > 0) {
        best = 1e300;
        if (i > 0 && cost[(i - 1) * fb + j] < best) { best = cost[(i - 1) * fb + j]; bl = len[(i - 1) * fb + j]; }
        if (j > 0 && cost[i * fb + j - 1] < best) { best = cost[i * fb + j - 1]; bl = len[i * fb + j - 1]; }
        if (i > 0 && j > 0 && cost[(i - 1) * fb + j - 1] <= best) { best = cost[(i - 1) * fb + j - 1]; bl = len[(i - 1) * fb + j - 1]; }
      }
      cost[i * fb + j] = best + d;
      len[i * fb + j] = bl + 1;
    }
  printf("%d %d %.3f\n", fa, fb, cost[(size_t)fa * fb - 1] / len[(size_t)fa * fb - 1]);
  return 0;
}
