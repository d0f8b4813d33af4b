// kxsay-phones-<code>: speaks words written in phone names through one
// build's back end; `kxsay --phones` runs it. It reaches the drivers
// directly (no exported call takes phone names), so each build has its own.
//
//   kxsay-phones-<code> DBFOLDER OUT.wav "PH1 PH2 ... | PH ... | ..."
//   kxsay-phones-<code> --transcribe DBFOLDER "PH1 PH2 ... | ..."
//
// Loads the database in DBFOLDER into speaker slot 0, gives a channel the
// phone text (words separated by '|', phone names of the build with their
// stress digits, e.g. "HH EH0 L OW1 , | W ER1 L D ."), renders it frame by
// frame through the synthesis drivers and writes a 22050 Hz 16-bit mono WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "wav_file.h"

namespace {

constexpr int32_t kSampleRate = 22050;


int Usage() {
  std::fprintf(stderr,
               "usage: kxsay --phones DBFOLDER OUT.wav \"PH1 PH2 ... | PH ... | ...\"\n"
               "       kxsay --transcribe --phones DBFOLDER \"PH1 PH2 ... | ...\"\n"
               "  words are separated by '|', phones by blanks; phone names carry their stress\n"
               "  digit (HH EH0 L OW1); '#' '^' '-' mark syllables; , ; : . ? ! follow a word\n");
  return 2;
}

// Measures the sentence's transcription, then writes and prints it.
void PrintTranscription(const SentenceRecord* sentence) {
  if (sentence == nullptr || sentence->wordCount <= 0) return;
  const int32_t length = Transcription_Build(sentence, nullptr, 0, 0);
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  Transcription_Build(sentence, text.data(), 1, 0);
  std::fputs(text.data(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const bool transcribe = std::strcmp(argv[1], "--transcribe") == 0;
  const char* folder = transcribe ? argv[2] : argv[1];
  const char* out = transcribe ? nullptr : argv[2];
  // "-": the phone text comes on standard input (kxsay passes it so, since
  // one argument is limited in size).
  std::string piped;
  if (std::strcmp(argv[3], "-") == 0)
    piped.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  const char* text = std::strcmp(argv[3], "-") == 0 ? piped.c_str() : argv[3];

  int32_t unknownLength = 0;
  const int32_t unknown = PhoneText_FindUnknown(text, &unknownLength);
  if (unknown >= 0) {
    std::fprintf(stderr, "kxsay: '%.*s' at offset %d is no phone name, mark or punctuation\n", unknownLength,
                 text + unknown, unknown);
    return 2;
  }

  const int32_t loaded = KX_FN(KX_LOADTTS_EXT)(0, 0, folder, 0, -1, nullptr, nullptr, -1);
  const TIB_fixed* speaker = Engine_Speaker(0);
  if (loaded != 0 || speaker == nullptr) {
    std::fprintf(stderr, "kxsay: cannot load the database in '%s' (code %d)\n", folder, loaded);
    return 1;
  }
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
  if (channel == nullptr) {
    std::fprintf(stderr, "kxsay: no synthesis channel\n");
    KX_FN(KX_UNLOADTTS)(0);
    return 1;
  }
  auto source = std::make_unique<PhoneTextSource>();
  PhoneText_Attach(channel, source.get());

  if (transcribe) {
    const bool ready = Channel_Start(speaker, channel, Str_Dup(text)) >= 0;
    if (ready) PrintTranscription(channel->sentence);
    int32_t result = 0;
    while (channel->stream.end == 0) {
      result = Channel_AnalyseOnly(speaker, channel);
      if (channel->stream.end != 0) break;
      if (result >= 0) PrintTranscription(channel->sentence);
    }
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
    KX_FN(KX_UNLOADTTS)(0);
    return ready && result >= 0 ? 0 : 1;
  }

  // Each frame goes into the file as it arrives, so memory does not grow
  // with the text; the level figures are kept as running totals.
  std::vector<int16_t> frame(kFrameSamples);
  WavStream wav;
  uint64_t count = 0;
  double sum = 0;
  int32_t peak = 0;
  const bool spoke = Channel_Start(speaker, channel, Str_Dup(text)) == 0;
  const bool opened = spoke && WavStream_Open(&wav, out);
  if (opened) {
    while (channel->stream.end == 0) {
      const int32_t bytes = Channel_NextFrame(speaker, channel, frame.data());
      const size_t n = bytes > 0 ? static_cast<size_t>(bytes / 2) : 0;
      WavStream_Append(&wav, frame.data(), n);
      for (size_t i = 0; i < n; ++i) {
        const int16_t s = frame[i];
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
      }
      count += n;
    }
  }
  PhoneText_Detach(channel, source.get());
  FreeVariableTIB(channel);
  KX_FN(KX_UNLOADTTS)(0);
  if (!spoke) {
    std::fprintf(stderr, "kxsay: the text has no word to speak\n");
    return 1;
  }
  if (!opened || !WavStream_Finish(&wav)) {
    std::fprintf(stderr, "kxsay: cannot write '%s'\n", out);
    return 1;
  }
  const double rms = count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
  std::printf("%s: %llu samples, %.3f s, RMS %.0f, peak %d\n", out, static_cast<unsigned long long>(count),
              static_cast<double>(count) / kSampleRate, rms, peak);
  return 0;
}
