// The calls that run a whole synthesis for something other than its audio:
// a preprocess trace, a lip-sync length log, a raw PCM corpus with its phone
// log, and the dump of the chosen units of every sentence.
//
// Each claims one channel for its whole length and frees it, with every file
// and sink it opened, on every path. Checks, in order: slot (100 or more is
// slot 0; no speaker KX_ANALYSIS_NO_SPEAKER), null text (BAD_TEXT), empty
// text (EMPTY_TEXT), names that do not fit kPathBytes with what is joined to
// them (CANNOT_OPEN, before any file is opened), the call's own files
// (CANNOT_OPEN), the channel (NO_CHANNEL), the text preparation (BAD_TEXT).
// A failed write to the dump, corpus or "test.pcm" file gives CANNOT_OPEN
// after the run, with the file left as far as it was written. Traces and
// logs go to sinks that discard them.
#pragma once
#include <cstdint>

#include "kx_tts.h"

struct TIB_fixed;

// What the dump file begins with.
inline constexpr char kDumpMagic[] = "KXDUMP BINARY";  // with its NUL: 14 bytes
inline constexpr uint8_t kDumpVersion = 0x0A;
// The raw PCM file of preprocess mode 6, in the working folder.
inline constexpr const char* kPreprocessPcmName = "test.pcm";
inline constexpr int32_t kPreprocessPcmMode = 6;
inline constexpr int32_t kPreprocessSplitMode = 4;  // four sinks, "%s.0" to "%s.3"

// The arguments of the calls; `name` is the trace, log or dump base name,
// `outputFile` the corpus PCM file.
struct AnalysisCall {
  const char* text = nullptr;
  const char* name = nullptr;
  const char* outputFile = nullptr;
  int32_t mode = 0;
  int32_t slot = 0;
  int32_t pitch = -1;
  int32_t speed = -1;
  int32_t volume = -1;
  int32_t sentencePause = -1;
  int32_t userDict = 0;
  int32_t textMode = 0;
};

// The analysis depth and the number of trace sinks of a preprocess mode.
struct PreprocessDepth {
  uint8_t depth;
  int32_t sinks;
};
PreprocessDepth Preprocess_DepthOfMode(int32_t mode);

int32_t TextToPreprocessInfo_Run(const AnalysisCall& call);
int32_t TextToLipSyncLog_Run(const AnalysisCall& call);
int32_t TextToCorpus_Run(const AnalysisCall& call);
int32_t DumpInfo_Make(const AnalysisCall& call);

// Unit-type names a dump header can count in its one byte.
inline constexpr int32_t kDumpMaxNames = 255;
