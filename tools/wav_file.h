// A 22050 Hz 16-bit mono WAV file from samples, for the command-line tools.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

// Builds the header and all samples in memory and writes them with one fwrite, so memory grows
// with the sample count; WavStream below avoids that. Three samples give dataBytes 6, a RIFF size
// of 42 and a file of 50 bytes.
inline bool WavFile_Write(const char* path, const std::vector<int16_t>& samples) {
  constexpr uint32_t kRate = 22050;
  std::vector<uint8_t> b;
  b.reserve(44 + samples.size() * 2);
  auto u16 = [&](uint32_t v) {
    // Low byte first on every host, as WAV requires: the rate 22050 (0x5622) is stored as 22 56.
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // fclose comes first in the expression so that the file is closed after a short write too; it
  // can also report a failed flush.
  return std::fclose(f) == 0 && ok;
}

// The same file written as the samples arrive: the header first, with sizes
// patched in when the file is finished (a file that cannot seek, such as a
// pipe, keeps the streaming sizes 0xFFFFFFFF).
struct WavStream {
  FILE* file = nullptr;
  uint64_t dataBytes = 0;
  // Goes false at the first failed write and stays so until the next open, which turns later
  // appends into no-ops.
  bool ok = false;
};

// Runs twice per seekable file, at open and again at offset 0 on finish. Both headers must be the
// same 44 bytes long, or the second would overwrite samples.
inline void WavStream_PutHeader(FILE* f, uint32_t riffBytes, uint32_t dataBytes) {
  constexpr uint32_t kRate = 22050;
  uint8_t h[44];
  size_t at = 0;
  auto u16 = [&](uint32_t v) {
    h[at++] = static_cast<uint8_t>(v);
    h[at++] = static_cast<uint8_t>(v >> 8);
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) h[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  u32(riffBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  std::fwrite(h, 1, sizeof h, f);
}

inline bool WavStream_Open(WavStream* w, const char* path) {
  w->file = std::fopen(path, "wb");
  w->dataBytes = 0;
  w->ok = w->file != nullptr;
  if (w->ok) WavStream_PutHeader(w->file, 0xFFFFFFFFu, 0xFFFFFFFFu);
  return w->ok;
}

// Samples in host order, written little-endian.
inline bool WavStream_Append(WavStream* w, const int16_t* samples, size_t count) {
  if (!w->ok) return false;
  uint8_t b[8192];
  while (count > 0) {
    // The local buffer holds 4096 samples, so 10000 samples go out as 4096, 4096 and 1808.
    const size_t n = count < sizeof b / 2 ? count : sizeof b / 2;
    for (size_t i = 0; i < n; ++i) {
      const auto v = static_cast<uint16_t>(samples[i]);
      b[2 * i] = static_cast<uint8_t>(v);
      b[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    w->ok = std::fwrite(b, 1, 2 * n, w->file) == 2 * n;
    if (!w->ok) return false;
    w->dataBytes += 2 * n;
    samples += n;
    count -= n;
  }
  return true;
}

inline bool WavStream_Finish(WavStream* w) {
  if (w->file == nullptr) return false;
  // The limit keeps 36 + dataBytes within the 32-bit size field. Past it, or when the seek fails,
  // the streaming sizes stay and the result is not counted as a failure.
  if (w->ok && w->dataBytes <= 0xFFFFFFFFu - 36 && std::fseek(w->file, 0, SEEK_SET) == 0) {
    WavStream_PutHeader(w->file, static_cast<uint32_t>(36 + w->dataBytes), static_cast<uint32_t>(w->dataBytes));
  }
  const bool closed = std::fclose(w->file) == 0;
  w->file = nullptr;
  return closed && w->ok;
}
