/*
 * Synthesises a text straight into one audio file: raw samples, a WAV file or a Sun-audio file. A
 * call's type number selects a table row that fixes the open mode, sample coding and header, and
 * one writer then does the work for every row. The writer pulls frames from a channel, converts
 * each one and appends it, while the run record counts the bytes for the headers. The header goes
 * out twice, first with zero sizes to reserve its place and again at the end with the real ones,
 * so its length must not change in between. A write, seek or close error is remembered in the
 * output record and decides the result only after the file is closed.
 */
#include "engine/kx_file_synth.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/kx_codecs.h"
#include "core/kx_file.h"
#include "core/kx_limits.h"
#include "core/kx_mem.h"
#include "engine/kx_api_internal.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_length_log.h"
#include "engine/kx_text_prepare.h"

namespace {

// ---- Header bytes ---------------------------------------------------------------
// Fields are laid out byte by byte so that the file is the same on any host.
struct ByteWriter {
  uint8_t* p;
  // The array type accepts just four-letter literals; their closing NUL is not copied.
  void Tag(const char (&tag)[5]) {
    std::memcpy(p, tag, 4);
    p += 4;
  }
  void Le16(uint16_t v) {
    Le_PutU16(p, v);
    p += 2;
  }
  void Le32(uint32_t v) {
    Le_PutU32(p, v);
    p += 4;
  }
  // The Sun-audio header needs the high byte first: 0x01020304 is stored as 01 02 03 04.
  void Be32(uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    p += 4;
  }
};

// The standard MS ADPCM coefficient pairs.
constexpr std::array<std::array<int16_t, 2>, 7> kMsAdpcmCoefficients = {
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// One WAV format as its "fmt " chunk states it. fmtSize must equal what WavHeader_Encode writes
// for the row: 16 bytes, plus 2 for the extension length, plus extraBytes when there is an
// extension.
struct WavFormatRow {
  int32_t code;
  uint16_t formatCode;
  uint32_t fmtSize;
  uint16_t blockAlign;
  uint16_t bits;
  uint32_t bytesPerSecond;
  uint16_t extraBytes;
  uint16_t samplesPerBlock;
};

// The MS ADPCM row shows how the sizes hang together: 2 bytes of samples per block, 2 of pair
// count and 7 pairs of 4 bytes make 32 extra bytes, and 16 + 2 + 32 gives the fmtSize of 50.
constexpr std::array<WavFormatRow, 7> kWavFormats = {{
    {kWavFormatPcm16, 1, 16, 2, 16, 2 * kAudioSampleRate, 0, 0},
    {kWavFormatPcm8, 1, 16, 1, 8, kAudioSampleRate, 0, 0},
    {kWavFormatALaw, 6, 18, 1, 8, kAudioSampleRate, 0, 0},
    {kWavFormatMuLaw, 7, 18, 1, 8, kAudioSampleRate, 0, 0},
    {kWavFormatMsAdpcm, 2, 50, 128, 4, 11567, 32, 244},
    {kWavFormatImaAdpcm, 17, 20, 256, 4, 11178, 2, 505},
    {kWavFormatGsm610, 49, 20, 65, 0, 4479, 2, 320},
}};

// The RIFF size leaves out the first 8 bytes of the file. The 20 is "WAVE" (4) and the heads of
// the fmt and data chunks (8 each); a fact chunk adds 12. For 16-bit PCM with 1000 data bytes this
// gives 1000 + 16 + 20 = 1036. The result is 64 bits wide so that WavHeader_AddData can see an
// overflow.
uint64_t WavHeader_RiffSize(const WavHeader& h, uint64_t dataSize) {
  return dataSize + h.fmtSize + 20 + (h.hasFact ? 12 : 0);
}

// ---- File types -----------------------------------------------------------------
enum class Coding : uint8_t {
  kPcm16Machine,  // the frame's bytes as they are
  kPcm16Le,       // 16-bit little-endian
  kPcm8,          // 8-bit unsigned
  kALaw,
  kMuLaw,
  kAdpcm,
};
// What stands before the samples; kRaw files have no header, so nothing in them is rewritten at
// the end.
enum class Wrapper : uint8_t { kRaw, kWav, kSnd };

// The mode may have at most six characters, since OutputFile_Open adds an "x" and a NUL in a
// buffer of eight.
struct FileTypeRow {
  int32_t type;
  const char* mode;
  Coding coding;
  Wrapper wrapper;
  int32_t wavFormat;  // kWavFormat* for WAV files
};

// A new file type needs a row here, and a WAV type also needs its wavFormat in kWavFormats, or its
// header would carry format code 0.
constexpr std::array<FileTypeRow, 9> kFileTypes = {{
    {KX_FILE_RAW_PCM16, "wb", Coding::kPcm16Machine, Wrapper::kRaw, 0},
    {KX_FILE_RAW_ALAW, "wb", Coding::kALaw, Wrapper::kRaw, 0},
    {KX_FILE_RAW_MULAW, "wb", Coding::kMuLaw, Wrapper::kRaw, 0},
    {KX_FILE_RAW_ADPCM, "wb", Coding::kAdpcm, Wrapper::kRaw, 0},
    {KX_FILE_WAV_PCM16, "wb+", Coding::kPcm16Le, Wrapper::kWav, kWavFormatPcm16},
    {KX_FILE_WAV_PCM8, "wb+", Coding::kPcm8, Wrapper::kWav, kWavFormatPcm8},
    {KX_FILE_WAV_ALAW, "wb+", Coding::kALaw, Wrapper::kWav, kWavFormatALaw},
    {KX_FILE_WAV_MULAW, "wb+", Coding::kMuLaw, Wrapper::kWav, kWavFormatMuLaw},
    {KX_FILE_SND_MULAW, "wb", Coding::kMuLaw, Wrapper::kSnd, 0},
}};

const FileTypeRow* FileType_Find(int32_t type) {
  for (const FileTypeRow& row : kFileTypes)
    if (row.type == type) return &row;
  return nullptr;
}

// Converts the S samples of a frame into `out`; the bytes of the coding.
// ADPCM leaves an odd last sample out.
int32_t Frame_Convert(Coding coding, const int16_t* frame, int32_t samples, int32_t frameNumber,
                      AdpcmState* state, uint8_t* out) {
  switch (coding) {
    case Coding::kPcm16Machine:
      std::memcpy(out, frame, static_cast<size_t>(samples) * 2);
      return samples * 2;
    case Coding::kPcm16Le:
      for (int32_t i = 0; i < samples; ++i) Le_PutU16(out + 2 * i, static_cast<uint16_t>(frame[i]));
      return samples * 2;
    // Full scale maps to the ends of the byte: -32768 / 256 + 128 is 0, and 32767 / 256 + 128 is
    // 255.
    case Coding::kPcm8:
      // Division truncates toward zero: -255..255 all become 128.
      for (int32_t i = 0; i < samples; ++i) out[i] = static_cast<uint8_t>((frame[i] / 256 + 128) & 0xFF);
      return samples;
    case Coding::kALaw: return ALaw_EncodeBuffer(frame, out, samples);
    case Coding::kMuLaw: return MuLaw_EncodeBuffer(frame, out, samples);
    case Coding::kAdpcm: return OkiAdpcm_Encode(frame, out, samples, frameNumber, state);
  }
  return 0;
}

// ---- The output file ------------------------------------------------------------
struct OutputFile {
  PlainFile* file = nullptr;
  bool created = false;  // the open made it: it did not exist before
  bool failed = false;   // a write, seek or close went wrong
};

// Opens the output in `mode`. An exclusive open first tells whether this
// call creates the file; only then may a failure remove it again.
bool OutputFile_Open(OutputFile* out, const char* path, const char* mode) {
  // A missing or empty name is refused before the file system is touched.
  if (path == nullptr || *path == '\0') return false;
  // "wb" is tried as "wbx" and "wb+" as "wb+x". When that fails, the plain mode opens the file and
  // empties one that already exists.
  char exclusive[8];
  std::snprintf(exclusive, sizeof exclusive, "%sx", mode);
  out->file = PlainFile_Open(path, exclusive);
  out->created = out->file != nullptr;
  if (out->file == nullptr) out->file = PlainFile_Open(path, mode);
  return out->file != nullptr;
}

// The first short write sets the failure for good, and later writes are refused, so no data
// follows a gap. A count of zero or less writes nothing and succeeds.
bool OutputFile_Write(OutputFile* out, const void* data, int32_t bytes) {
  if (out->failed) return false;
  if (bytes > 0 && PlainFile_Write(data, 1, bytes, out->file) != bytes) out->failed = true;
  return !out->failed;
}

// Closes the file; a failed close (the last buffered bytes not written)
// counts as a failed write.
void OutputFile_Close(OutputFile* out) {
  if (out->file == nullptr) return;
  if (PlainFile_Close(out->file) != 0) out->failed = true;
  out->file = nullptr;
}

// ---- The writer -----------------------------------------------------------------
struct FileSynthRun {
  const FileTypeRow* row;
  OutputFile out;
  WavHeader wav;
  uint32_t sndDataSize = 0;
  int64_t fileBytes = 0;  // header and data so far
};

// Runs before the first frame and again after the last. It does nothing once the output has
// failed, and an error here sets the same flag, so callers may ignore the returned value.
bool Run_WriteHeader(FileSynthRun* run) {
  if (run->out.failed) return false;
  bool ok = true;
  switch (run->row->wrapper) {
    case Wrapper::kRaw: return true;
    case Wrapper::kWav: ok = WavHeader_Write(&run->wav, run->out.file); break;
    case Wrapper::kSnd: ok = SndHeader_Write(run->out.file, run->sndDataSize); break;
  }
  // The header is rewritten in place, so the samples carry on after it.
  if (ok && PlainFile_Seek(run->out.file, 0, SEEK_END) != 0) ok = false;
  if (!ok) run->out.failed = true;
  return ok;
}

int32_t Run_HeaderBytes(const FileSynthRun& run) {
  switch (run.row->wrapper) {
    case Wrapper::kRaw: return 0;
    case Wrapper::kWav: return WavHeader_Size(&run.wav);
    case Wrapper::kSnd: return kSndHeaderBytes;
  }
  return 0;
}

// Converts and appends one frame of S samples. False when the file cannot
// take it: a write failed (out.failed) or the size limit is reached.
bool Run_AppendFrame(FileSynthRun* run, TIB_variable* channel, const int16_t* frame, int32_t samples,
                     int32_t frameNumber, int64_t limit) {
  // Machine-order PCM is written straight from the frame buffer. The other codings go through the
  // channel's output buffer, and ADPCM keeps its coder state in the channel so that it carries
  // over from frame to frame.
  const Coding coding = run->row->coding;
  const void* data = frame;
  int32_t bytes = samples * 2;
  if (coding != Coding::kPcm16Machine) {
    bytes = Frame_Convert(coding, frame, samples, frameNumber, &channel->adpcm, channel->outputBuffer);
    data = channel->outputBuffer;
  }
  // The check comes before anything is counted or written, so a file ends on a whole frame: with a
  // limit of 1000 and 944 bytes so far, a frame of 80 is refused. The failure flag stays clear, so
  // the run still ends with KX_FILE_OK.
  if (run->fileBytes + bytes > limit) return false;
  // The header counts the frame before it is written. If the write then fails, the header is not
  // written again, so the surplus count never reaches the file.
  if (run->row->wrapper == Wrapper::kWav &&
      !WavHeader_AddData(&run->wav, static_cast<uint32_t>(bytes), static_cast<uint32_t>(samples)))
    return false;
  if (run->row->wrapper == Wrapper::kSnd) run->sndDataSize += static_cast<uint32_t>(bytes);
  if (!OutputFile_Write(&run->out, data, bytes)) return false;
  run->fileBytes += bytes;
  return true;
}

int32_t TextToFile_Write(const FileTypeRow& row, const TextToFileCall& call, const TextToFileHooks* hooks) {
  // These checks come before the open, because opening empties an existing file: a call without a
  // speaker or text leaves that file as it was.
  const int32_t slot = Api_ClampSlot(call.slot);
  const TIB_fixed* speaker = Engine_LoadedSpeaker(slot);
  if (speaker == nullptr) return KX_FILE_NO_SPEAKER;
  if (call.text == nullptr) return KX_FILE_BAD_TEXT;
  if (call.text[0] == '\0') return KX_FILE_EMPTY_TEXT;

  FileSynthRun run;
  run.row = &row;
  if (!OutputFile_Open(&run.out, call.fileName, row.mode)) return KX_FILE_CANNOT_OPEN;

  // The speaker found above may be unloaded before the channel claims its slot. From the claim on,
  // the channel's own speakerBlock is used, which no unload frees while the channel exists.
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, call.userDict, slot);
  if (channel == nullptr || status != 1) {
    FreeVariableTIB(channel);
    OutputFile_Close(&run.out);
    return KX_FILE_NO_CHANNEL;
  }
  // The speaker the channel was made with (see the buffer calls).
  if ((speaker = channel->speakerBlock) == nullptr) {
    FreeVariableTIB(channel);
    OutputFile_Close(&run.out);
    return KX_FILE_NO_SPEAKER;
  }

  Channel_SetCommaPause(speaker, channel, call.commaPause);
  Channel_SetCallSettings(speaker, channel, call.pitch, call.speed, call.volume, call.sentencePause, call.textMode);
  // The log is attached before the channelReady hook runs, so the hook sees a channel with its
  // settings and log in place but no text yet.
  channel->lengthLog = LengthSyncLog_Create(slot);
  if (hooks != nullptr && hooks->channelReady != nullptr) hooks->channelReady(channel, hooks->context);
  // Clearing the pointer keeps the channel from holding a closed log when it is freed.
  auto closeLog = [&] {
    if (channel->lengthLog != nullptr) LengthSyncLog_Close(channel->lengthLog);
    channel->lengthLog = nullptr;
  };
  // Both ways out after channelReady go through here, so each channelReady is matched by one
  // channelDone. At that point the log and the file are closed but the channel is still alive.
  auto freeChannel = [&] {
    if (hooks != nullptr && hooks->channelDone != nullptr) hooks->channelDone(channel, hooks->context);
    FreeVariableTIB(channel);
  };

  if (row.wrapper == Wrapper::kWav) WavHeader_Init(&run.wav, row.wavFormat);

  char* internal = InitialTextProcess(channel, call.text, 0);
  if (internal == nullptr) {
    closeLog();
    OutputFile_Close(&run.out);
    freeChannel();
    return KX_FILE_BAD_TEXT;
  }
  Channel_Start(speaker, channel, internal);

  // Before the samples, with data size 0, so they land at their offset.
  Run_WriteHeader(&run);
  // The header counts towards the limit: a 16-bit WAV file starts at 44 bytes, a raw file at 0.
  run.fileBytes = Run_HeaderBytes(run);

  // A hook can only lower the built-in limit; zero, negative or larger values leave it as it is.
  int64_t limit = kFileSynthMaxBytes;
  if (hooks != nullptr && hooks->maxFileBytes > 0 && hooks->maxFileBytes < limit) limit = hooks->maxFileBytes;
  int16_t* frame = channel->stageNodes[0]->buffer;
  // A text with nothing to speak has its end flag set by the start, so the loop is skipped and the
  // file holds its header alone. The frame number starts at 0 and rises by one per appended frame,
  // as the ADPCM coder receives it.
  for (int32_t frameNumber = 0; !run.out.failed && channel->stream.end == 0; ++frameNumber) {
    const int32_t bytes = Channel_NextFrame(speaker, channel, frame);
    if (bytes <= 0) break;
    LengthSyncLog_WriteWords(channel, call.text);
    // The count is cut to the size of the frame buffer, so the conversion never reads past it.
    const int32_t samples = (bytes > kFrameBytes ? kFrameBytes : bytes) / 2;
    if (!Run_AppendFrame(&run, channel, frame, samples, frameNumber, limit)) break;
  }

  Run_WriteHeader(&run);  // the final sizes
  // The close must come before the test of the failure flag, since buffered bytes may fail to
  // reach the file only now.
  OutputFile_Close(&run.out);
  closeLog();  // writes its totals
  freeChannel();
  if (run.out.failed) {
    // A file that this call created is removed after a failure. One that existed before stays in
    // place, though the open has already emptied it of its old content.
    if (run.out.created) std::remove(call.fileName);
    return KX_FILE_CANNOT_OPEN;
  }
  return KX_FILE_OK;
}

int32_t TextToFile_WriteType(int32_t type, const char* text, const char* fileName, int32_t slot, int32_t pitch,
                             int32_t speed, int32_t volume, int32_t sentencePause, int32_t commaPause,
                             int32_t userDict, int32_t textMode) {
  const TextToFileCall call{text, fileName, slot, pitch, speed, volume, sentencePause, commaPause, userDict, textMode};
  return TextToFile_Run(type, call, nullptr);
}

}  // namespace

// ---- WAV header -------------------------------------------------------------------
void WavHeader_Init(WavHeader* header, int32_t formatCode) {
  WavHeader& h = *header;
  // Starts from a blank header, so the data and sample counts of an earlier file do not carry
  // over.
  h = WavHeader{};
  h.channelFormat = formatCode;
  h.channels = 1;
  h.sampleRate = kAudioSampleRate;
  h.fmtSize = 16;
  for (const WavFormatRow& row : kWavFormats) {
    if (row.code != formatCode) continue;
    h.formatCode = row.formatCode;
    h.fmtSize = row.fmtSize;
    h.blockAlign = row.blockAlign;
    h.bitsPerSample = row.bits;
    h.bytesPerSecond = row.bytesPerSecond;
    h.extraBytes = row.extraBytes;
    h.samplesPerBlock = row.samplesPerBlock;
  }
  // An unknown code keeps format code 0 with no rate of bytes or block.
  h.hasFact = h.formatCode != 1;
  // With no data yet, this is 36 for 16-bit PCM and 50 for A-law, whose fmt chunk is 2 bytes
  // longer and which has a fact chunk.
  h.riffSize = static_cast<uint32_t>(WavHeader_RiffSize(h, 0));
}

// Adds one frame's sizes, or refuses and leaves the header unchanged. The sums are made in 64 bits
// and stored only after the check: for 16-bit PCM, 4294967200 bytes plus 60 gives a RIFF size of
// 4294967296, one more than the field can hold. The data size needs no check of its own because
// the RIFF size is always larger.
bool WavHeader_AddData(WavHeader* header, uint32_t dataBytes, uint32_t samples) {
  WavHeader& h = *header;
  const uint64_t data = static_cast<uint64_t>(h.dataSize) + dataBytes;
  // Plain PCM has no fact chunk, so its sample count stays 0.
  const uint64_t fact = static_cast<uint64_t>(h.factSamples) + (h.hasFact ? samples : 0);
  const uint64_t riff = WavHeader_RiffSize(h, data);
  if (riff > UINT32_MAX || fact > UINT32_MAX) return false;
  h.dataSize = static_cast<uint32_t>(data);
  h.factSamples = static_cast<uint32_t>(fact);
  h.riffSize = static_cast<uint32_t>(riff);
  return true;
}

// Must agree with the length WavHeader_Encode returns, since the size limit relies on it. 16-bit
// PCM gives 20 + 16 + 8 = 44 and A-law 20 + 18 + 12 + 8 = 58.
int32_t WavHeader_Size(const WavHeader* header) {
  return static_cast<int32_t>(20 + header->fmtSize + (header->hasFact ? 12 : 0) + 8);
}

// Writes the chunks in the order RIFF, fmt, fact, data and returns their length. The data size
// comes last, so the samples can follow directly. The caller's buffer must hold the longest
// header, 90 bytes for MS ADPCM.
int32_t WavHeader_Encode(const WavHeader* header, uint8_t* out) {
  const WavHeader& h = *header;
  ByteWriter w{out};
  w.Tag("RIFF");
  w.Le32(h.riffSize);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.Le32(h.fmtSize);
  w.Le16(h.formatCode);
  w.Le16(h.channels);
  w.Le32(h.sampleRate);
  w.Le32(h.bytesPerSecond);
  w.Le16(h.blockAlign);
  w.Le16(h.bitsPerSample);
  // A 16-byte chunk ends here. Longer ones carry the extension length even when it is 0, as for
  // A-law and mu-law, and the coefficient table belongs to MS ADPCM (format code 2) alone.
  if (h.fmtSize > 16) {
    w.Le16(h.extraBytes);
    if (h.extraBytes >= 2) w.Le16(h.samplesPerBlock);
    if (h.formatCode == 2) {
      w.Le16(static_cast<uint16_t>(kMsAdpcmCoefficients.size()));
      for (const auto& pair : kMsAdpcmCoefficients) {
        w.Le16(static_cast<uint16_t>(pair[0]));
        w.Le16(static_cast<uint16_t>(pair[1]));
      }
    }
  }
  if (h.hasFact) {
    w.Tag("fact");
    w.Le32(4);
    w.Le32(h.factSamples);
  }
  w.Tag("data");
  w.Le32(h.dataSize);
  return static_cast<int32_t>(w.p - out);
}

// Overwrites the start of the file and leaves the position just after the header, which is why
// Run_WriteHeader then seeks to the end.
bool WavHeader_Write(const WavHeader* header, DbFile* file) {
  uint8_t bytes[kWavHeaderMaxBytes];
  const int32_t n = WavHeader_Encode(header, bytes);
  if (PlainFile_Seek(file, 0, SEEK_SET) != 0) return false;
  return PlainFile_Write(bytes, 1, n, file) == n;
}

// ---- Sun-audio header -------------------------------------------------------------
void SndHeader_Encode(uint32_t dataSize, uint32_t sampleRate, uint8_t* out) {
  ByteWriter w{out};
  w.Tag(".snd");
  // This field is the offset of the samples. It equals the header's length, seven fields of 4
  // bytes, because the samples follow at once.
  w.Be32(kSndHeaderBytes);
  w.Be32(dataSize);
  w.Be32(kSndEncodingMuLaw);
  w.Be32(sampleRate);
  w.Be32(1);  // channels
  w.Be32(0);  // an empty annotation
}

// Like its WAV counterpart, it rewrites from offset 0 and leaves the position behind the header.
bool SndHeader_Write(DbFile* file, uint32_t dataSize) {
  uint8_t bytes[kSndHeaderBytes];
  SndHeader_Encode(dataSize, kAudioSampleRate, bytes);
  if (PlainFile_Seek(file, 0, SEEK_SET) != 0) return false;
  return PlainFile_Write(bytes, 1, kSndHeaderBytes, file) == kSndHeaderBytes;
}

// ---- Calls --------------------------------------------------------------------------
int32_t TextToFile_Run(int32_t type, const TextToFileCall& call, const TextToFileHooks* hooks) {
  // An unknown type is turned away before the speaker, the text or the file is looked at.
  const FileTypeRow* row = FileType_Find(type);
  if (row == nullptr) return KX_FILE_BAD_TYPE;
  return TextToFile_Write(*row, call, hooks);
}

// The entry for a type chosen at run time; it takes the same path as the fixed-type writers below
// and passes no hooks.
int32_t TextToFile_Dispatch(int32_t type, const char* text, const char* fileName, int32_t slot, int32_t pitch,
                            int32_t speed, int32_t volume, int32_t sentencePause, int32_t commaPause,
                            int32_t userDict, int32_t textMode) {
  return TextToFile_WriteType(type, text, fileName, slot, pitch, speed, volume, sentencePause, commaPause,
                              userDict, textMode);
}

// Generates the fixed-type writers, which share one signature and differ only in the type they
// pass on. Most arguments are plain integers, so a swapped pair would still compile; their order
// must match TextToFile_WriteType.
#define KX_FILE_WRITER_BODY(name, type)                                                                \
  int32_t name(const char* text, const char* fileName, int32_t slot, int32_t pitch, int32_t speed,    \
               int32_t volume, int32_t sentencePause, int32_t commaPause, int32_t userDict,           \
               int32_t textMode) {                                                                    \
    return TextToFile_WriteType(type, text, fileName, slot, pitch, speed, volume, sentencePause,      \
                                commaPause, userDict, textMode);                                      \
  }
KX_FILE_WRITER_BODY(TextToFile_RawPcm, KX_FILE_RAW_PCM16)
KX_FILE_WRITER_BODY(TextToFile_RawALaw, KX_FILE_RAW_ALAW)
KX_FILE_WRITER_BODY(TextToFile_RawMuLaw, KX_FILE_RAW_MULAW)
KX_FILE_WRITER_BODY(TextToFile_RawAdpcm, KX_FILE_RAW_ADPCM)
KX_FILE_WRITER_BODY(TextToFile_WavPcm16, KX_FILE_WAV_PCM16)
KX_FILE_WRITER_BODY(TextToFile_WavPcm8, KX_FILE_WAV_PCM8)
KX_FILE_WRITER_BODY(TextToFile_WavALaw, KX_FILE_WAV_ALAW)
KX_FILE_WRITER_BODY(TextToFile_WavMuLaw, KX_FILE_WAV_MULAW)
KX_FILE_WRITER_BODY(TextToFile_SndMuLaw, KX_FILE_SND_MULAW)
#undef KX_FILE_WRITER_BODY
