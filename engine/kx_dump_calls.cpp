// Preprocess traces, lip-sync and corpus logs, and unit dumps.
#include "engine/kx_dump_calls.h"

#include <cstdio>
#include <cstring>

#include "core/kx_file.h"
#include "engine/kx_api_internal.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_length_log.h"
#include "engine/kx_text_prepare.h"

namespace {

// An output file of a call; a failed write or close marks it failed.
struct OutputFile {
  PlainFile* file = nullptr;
  bool failed = false;

  bool Open(const char* path) {
    file = PlainFile_Open(path, "wb");
    return file != nullptr;
  }
  void Write(const void* data, int32_t bytes) {
    if (file == nullptr || failed || bytes <= 0) return;
    if (PlainFile_Write(data, 1, bytes, file) != bytes) failed = true;
  }
  // Writes made behind the file's back (the waveform stage's dump records)
  // leave their errors on the stream.
  void Close() {
    if (file == nullptr) return;
    if (std::ferror(file->stream) != 0) failed = true;
    if (PlainFile_Close(file) != 0) failed = true;
    file = nullptr;
  }
};

// Everything one call holds; the destructor gives all of it back, so every
// path out of a call frees its channel, files, sinks and log.
struct AnalysisRun {
  TIB_variable* channel = nullptr;
  OutputFile out;
  NullSink* sinks[4] = {};
  NullSink* twin = nullptr;
  bool internalSync = false;
  bool logTotals = true;  // the corpus log is freed without its totals

  AnalysisRun() = default;
  AnalysisRun(const AnalysisRun&) = delete;
  AnalysisRun& operator=(const AnalysisRun&) = delete;
  ~AnalysisRun() {
    out.Close();
    Release();
  }
  // Closes the sinks and the log and frees the channel (the output file
  // stays open for the caller to close and check).
  void Release() {
    for (NullSink*& sink : sinks) {
      NullSink_Close(sink);
      sink = nullptr;
    }
    NullSink_Close(twin);
    twin = nullptr;
    if (channel == nullptr) return;
    for (NullSink*& sink : channel->traceSinks) sink = nullptr;
    channel->wave.dumpFile = nullptr;
    if (logTotals) {
      LengthSyncLog_Close(channel->lengthLog);
    } else {
      LengthSyncLog_Discard(channel->lengthLog);
    }
    channel->lengthLog = nullptr;
    if (internalSync) {
      Channel_DestroyInternal(channel, 1);
    } else {
      FreeVariableTIB(channel);
    }
    channel = nullptr;
  }
};

// The speaker of the call's slot, or null.
const TIB_fixed* Call_Speaker(const AnalysisCall& call, int32_t* slot) {
  *slot = Api_ClampSlot(call.slot);
  return Engine_LoadedSpeaker(*slot);
}

// The checks before anything is opened: 1 or the call's code.
int32_t Call_Check(const AnalysisCall& call, const TIB_fixed* speaker) {
  if (speaker == nullptr) return KX_ANALYSIS_NO_SPEAKER;
  if (call.text == nullptr) return KX_ANALYSIS_BAD_TEXT;
  if (call.text[0] == '\0') return KX_ANALYSIS_EMPTY_TEXT;
  return KX_ANALYSIS_OK;
}

// A name used as it stands must fit a path buffer; null is no name.
bool Name_Fits(const char* name) { return name == nullptr || std::strlen(name) < static_cast<size_t>(kPathBytes); }

// Fails too when the slot no longer holds the speaker the call checked
// (unloaded or reloaded before the channel took hold of it).
bool Channel_Create(AnalysisRun* run, const AnalysisCall& call, int32_t slot, bool internal,
                    const TIB_fixed* speaker) {
  int16_t status = 0;
  TIB_variable* channel = internal ? CreateVariableTIB_Internal(&status, call.userDict, slot, 1)
                                   : CreateVariableTIB(&status, call.userDict, slot);
  if (channel != nullptr && (status != 1 || channel->speakerBlock != speaker)) {
    if (internal) {
      Channel_DestroyInternal(channel, 1);
    } else {
      FreeVariableTIB(channel);
    }
    channel = nullptr;
  }
  run->channel = channel;
  run->internalSync = internal;
  return channel != nullptr;
}

// How a run hands on each frame.
enum class FrameLog : uint8_t { kWords, kPhones };

// Call settings (no comma pause: the channel keeps the speaker's), the text
// preparation and the start, then every frame to the end of the text: each
// one to the length log, and its PCM to `pcm` unless that is null.
// 1, or BAD_TEXT when the text cannot be prepared.
int32_t Run_Frames(AnalysisRun* run, const TIB_fixed* speaker, const AnalysisCall& call, FrameLog log,
                   OutputFile* pcm) {
  TIB_variable* channel = run->channel;
  Channel_SetCallSettings(speaker, channel, call.pitch, call.speed, call.volume, call.sentencePause, call.textMode);
  char* internal = InitialTextProcess(channel, call.text, 0);
  if (internal == nullptr) return KX_ANALYSIS_BAD_TEXT;
  // A text without a speakable sentence has its end flag set: no frames.
  Channel_Start(speaker, channel, internal);
  int16_t* frame = channel->stageNodes[0]->buffer;
  while (channel->stream.end == 0) {
    const int32_t bytes = Channel_NextFrame(speaker, channel, frame);
    if (bytes < 1) break;
    if (log == FrameLog::kPhones) {
      LengthSyncLog_WritePhones(channel, call.text);
    } else {
      LengthSyncLog_WriteWords(channel, call.text);
    }
    if (pcm != nullptr) pcm->Write(frame, bytes > kFrameBytes ? kFrameBytes : bytes);
  }
  return KX_ANALYSIS_OK;
}

// The output file's fate decides the result of a run that got to its end.
int32_t Run_Finish(AnalysisRun* run, int32_t result) {
  run->Release();
  run->out.Close();
  if (result == KX_ANALYSIS_OK && run->out.failed) return KX_ANALYSIS_CANNOT_OPEN;
  return result;
}

// The dump header: magic, version, the count of unit-type names and the
// names, each with its NUL; its text twin gets the same as lines.
void Dump_WriteHeader(AnalysisRun* run, const TIB_fixed* speaker, int32_t count) {
  run->out.Write(kDumpMagic, static_cast<int32_t>(sizeof kDumpMagic));
  const uint8_t head[2] = {kDumpVersion, static_cast<uint8_t>(count)};
  run->out.Write(head, 2);
  NullSink_Printf(run->twin, "KXDUMP ASCII\n%d\n", count);
  for (int32_t i = 0; i < count; ++i) {
    const char* name = speaker->unitDb.names != nullptr && speaker->unitDb.names[i] != nullptr
                           ? speaker->unitDb.names[i]
                           : "";
    run->out.Write(name, static_cast<int32_t>(std::strlen(name)) + 1);
    NullSink_Printf(run->twin, "%s\n", name);
  }
}

}  // namespace

PreprocessDepth Preprocess_DepthOfMode(int32_t mode) {
  switch (mode) {
    case 1: return {kDepthNoBackEnd, 1};
    case 2: return {kDepthNormaliseOnly, 1};
    case 3:
    case 5:
    case 7:
    case 10:
    case 12:
    case 15: return {kDepthBackEnd, 1};
    case kPreprocessSplitMode: return {kDepthBackEnd, 4};
    case 9: return {3, 1};
    default: return {4, 1};
  }
}

int32_t TextToPreprocessInfo_Run(const AnalysisCall& call) {
  // Mode 0 asks for nothing and reads nothing.
  if (call.mode == 0) return KX_ANALYSIS_OK;
  int32_t slot = 0;
  const TIB_fixed* speaker = Call_Speaker(call, &slot);
  const int32_t checked = Call_Check(call, speaker);
  if (checked != KX_ANALYSIS_OK) return checked;

  const PreprocessDepth depth = Preprocess_DepthOfMode(call.mode);
  char names[4][kPathBytes] = {};
  if (depth.sinks == 4) {
    const char* base = call.name != nullptr ? call.name : "";
    for (int32_t i = 0; i < 4; ++i) {
      const int n = std::snprintf(names[i], sizeof names[i], "%s.%d", base, static_cast<int>(i));
      if (n < 0 || n >= kPathBytes) return KX_ANALYSIS_CANNOT_OPEN;
    }
  } else if (!Name_Fits(call.name)) {
    return KX_ANALYSIS_CANNOT_OPEN;
  }

  AnalysisRun run;
  if (call.mode == kPreprocessPcmMode && !run.out.Open(kPreprocessPcmName)) return KX_ANALYSIS_CANNOT_OPEN;
  if (!Channel_Create(&run, call, slot, false, speaker)) return KX_ANALYSIS_NO_CHANNEL;
  TIB_variable* channel = run.channel;
  channel->outputMode = call.mode > 0 && call.mode <= 255 ? static_cast<uint8_t>(call.mode) : 255;
  channel->depth = depth.depth;
  for (int32_t i = 0; i < depth.sinks; ++i) {
    run.sinks[i] = NullSink_Open(depth.sinks == 4 ? names[i] : call.name, "wt");
    channel->traceSinks[i] = run.sinks[i];
  }
  OutputFile* pcm = call.mode == kPreprocessPcmMode ? &run.out : nullptr;
  return Run_Finish(&run, Run_Frames(&run, speaker, call, FrameLog::kWords, pcm));
}

int32_t TextToLipSyncLog_Run(const AnalysisCall& call) {
  int32_t slot = 0;
  const TIB_fixed* speaker = Call_Speaker(call, &slot);
  const int32_t checked = Call_Check(call, speaker);
  if (checked != KX_ANALYSIS_OK) return checked;
  if (!Name_Fits(call.name)) return KX_ANALYSIS_CANNOT_OPEN;

  AnalysisRun run;
  if (!Channel_Create(&run, call, slot, false, speaker)) return KX_ANALYSIS_NO_CHANNEL;
  run.channel->lengthLog = LengthSyncLog_Open(call.name, slot);
  return Run_Finish(&run, Run_Frames(&run, speaker, call, FrameLog::kWords, nullptr));
}

int32_t TextToCorpus_Run(const AnalysisCall& call) {
  int32_t slot = 0;
  const TIB_fixed* speaker = Call_Speaker(call, &slot);
  const int32_t checked = Call_Check(call, speaker);
  if (checked != KX_ANALYSIS_OK) return checked;
  if (!Name_Fits(call.name)) return KX_ANALYSIS_CANNOT_OPEN;

  AnalysisRun run;
  run.logTotals = false;
  if (!run.out.Open(call.outputFile)) return KX_ANALYSIS_CANNOT_OPEN;
  if (!Channel_Create(&run, call, slot, true, speaker)) return KX_ANALYSIS_NO_CHANNEL;
  run.channel->lengthLog = LengthSyncLog_Open(call.name, slot);
  return Run_Finish(&run, Run_Frames(&run, speaker, call, FrameLog::kPhones, &run.out));
}

int32_t DumpInfo_Make(const AnalysisCall& call) {
  int32_t slot = 0;
  const TIB_fixed* speaker = Call_Speaker(call, &slot);
  const int32_t checked = Call_Check(call, speaker);
  if (checked != KX_ANALYSIS_OK) return checked;

  // A count byte cannot say 256 names: such a dump could not be read. Read
  // under the engine mutex: no channel holds the speaker yet, so an unload
  // on another thread could free it after the check above.
  int32_t count = 0;
  {
    EngineLock lock;
    if (Engine_LoadedSpeaker(slot) != speaker) return KX_ANALYSIS_NO_SPEAKER;
    count = speaker->unitDb.nameCount < 0 ? 0 : speaker->unitDb.nameCount;
  }
  if (count > kDumpMaxNames) return KX_ANALYSIS_CANNOT_OPEN;
  if (call.name == nullptr) return KX_ANALYSIS_CANNOT_OPEN;
  char binaryName[kPathBytes];
  char textName[kPathBytes];
  if (!Path_Join(binaryName, call.name, ".bin.kxd") || !Path_Join(textName, call.name, ".asc.kxd")) {
    return KX_ANALYSIS_CANNOT_OPEN;
  }

  AnalysisRun run;
  if (!Channel_Create(&run, call, slot, false, speaker)) return KX_ANALYSIS_NO_CHANNEL;
  if (!run.out.Open(binaryName)) return KX_ANALYSIS_CANNOT_OPEN;
  run.twin = NullSink_Open(textName, "wt");
  Dump_WriteHeader(&run, speaker, count);

  // From here the waveform stage appends each phrase's units to the file
  // and renders no audio.
  run.channel->stream.dumpInfo = 1;
  run.channel->wave.dumpFile = run.out.file;
  return Run_Finish(&run, Run_Frames(&run, speaker, call, FrameLog::kWords, nullptr));
}
