// Synthesis of a whole text into one audio file in a single call.
//
// Every file type has its writer; each runs the frame loop of the buffer
// calls on a channel of its own, converts each 16-bit frame to the file's
// coding and appends it. WAV and Sun-audio files get their header before
// the samples (so the samples land at their final offset) and again with
// the final sizes at the end. Output is mono at 22050 Hz.
//
// Steps of a writer, in order:
//   1. slot (100 or more, taken unsigned, is 0); no speaker -5, null text
//      -3, empty text -4: nothing is opened before these checks pass;
//   2. the output file is opened (-6 when it cannot be);
//   3. a channel is created (-2: the file stays, empty);
//   4. the call settings and the length log (none for these calls);
//   5. the WAV header is set up for the file's format code;
//   6. the text is prepared (-3: the file stays, empty);
//   7. the channel is started;
//   8. the header goes out with data size 0;
//   9. frames until the end of the text, each converted and appended;
//  10. the header goes out again with the final sizes;
//  11. the file is closed, the log closed, the channel freed: 1.
//
// A failed write, seek or close ends the call with -6; the file is then
// removed when this call created it (it did not exist before the open), and
// left as it is otherwise (an existing file or a device is never removed).
// A file never grows past kFileSynthMaxBytes: the frame that would take it
// past stays out, the speech ends there, the header holds what was written
// and the call returns 1.
#pragma once
#include <cstdint>

#include "kx_tts.h"

struct TIB_variable;
struct DbFile;

inline constexpr int32_t kAudioSampleRate = 22050;

// WAV format codes of a file being written. 153 is this engine's own code
// for 8-bit PCM (written to the file as format code 1).
inline constexpr int32_t kWavFormatPcm16 = 1;
inline constexpr int32_t kWavFormatMsAdpcm = 2;
inline constexpr int32_t kWavFormatALaw = 6;
inline constexpr int32_t kWavFormatMuLaw = 7;
inline constexpr int32_t kWavFormatImaAdpcm = 17;
inline constexpr int32_t kWavFormatGsm610 = 49;
inline constexpr int32_t kWavFormatPcm8 = 153;

inline constexpr int32_t kWavHeaderMaxBytes = 90;  // MS ADPCM, the longest
inline constexpr int32_t kSndHeaderBytes = 28;
inline constexpr uint32_t kSndEncodingMuLaw = 1;

// The largest audio file the writers produce: the file layer keeps 32-bit
// signed positions, and a 32-bit target without large-file support cannot
// go further either.
inline constexpr int64_t kFileSynthMaxBytes = INT32_MAX;

// The header of a WAV file being written; values as numbers, laid out
// little-endian by WavHeader_Encode.
struct WavHeader {
  int32_t channelFormat;  // the code it was made for (kWavFormat*)
  uint32_t riffSize;      // file size - 8
  uint32_t fmtSize;       // 16, 18, 20 or 50
  uint16_t formatCode;    // written: 153 becomes 1; unknown codes 0
  uint16_t channels;
  uint32_t sampleRate;
  uint32_t bytesPerSecond;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
  uint16_t extraBytes;       // count of format bytes after the basic 16 and this word
  uint16_t samplesPerBlock;  // ADPCM and GSM only
  uint8_t hasFact;           // a fact chunk (every format code but 1)
  uint32_t factSamples;
  uint32_t dataSize;
};

// Fills the header for a format code with data size 0.
void WavHeader_Init(WavHeader* header, int32_t formatCode);
// Adds a frame's coded bytes (and its samples to the fact count) and
// recomputes the RIFF size. False, with nothing changed, when the sizes
// would pass 32 bits.
bool WavHeader_AddData(WavHeader* header, uint32_t dataBytes, uint32_t samples);
// Bytes of the header in the file (44, 58, 60 or 90).
int32_t WavHeader_Size(const WavHeader* header);
// The header as it stands in the file, into `out` (kWavHeaderMaxBytes);
// returns its size.
int32_t WavHeader_Encode(const WavHeader* header, uint8_t* out);
// Seeks to 0 and writes the header; false when the seek or a write fails.
bool WavHeader_Write(const WavHeader* header, DbFile* file);

// The Sun-audio header, every word big-endian, into `out` (28 bytes).
void SndHeader_Encode(uint32_t dataSize, uint32_t sampleRate, uint8_t* out);
// Seeks to 0 and writes the header for 22050 Hz mu-law; false on failure.
bool SndHeader_Write(DbFile* file, uint32_t dataSize);

// The arguments every writer takes.
struct TextToFileCall {
  const char* text;
  const char* fileName;
  int32_t slot;
  int32_t pitch;
  int32_t speed;
  int32_t volume;
  int32_t sentencePause;
  int32_t commaPause;  // -1: the speaker's
  int32_t userDict;
  int32_t textMode;
};

// Seams for tests and tools: the exports pass none.
struct TextToFileHooks {
  // After the call settings (step 4), before the text is prepared: may give
  // the channel a sentence source of its own.
  void (*channelReady)(TIB_variable* channel, void* context);
  // Just before the channel is freed, on every path that created it.
  void (*channelDone)(TIB_variable* channel, void* context);
  void* context;
  int64_t maxFileBytes;  // 0 or less: kFileSynthMaxBytes
};

// The writer of a file type (KX_FILE_*); -1 for a type outside the table.
int32_t TextToFile_Run(int32_t type, const TextToFileCall& call, const TextToFileHooks* hooks);

// What the exports call: the writer of the type with the call's arguments.
int32_t TextToFile_Dispatch(int32_t type, const char* text, const char* fileName, int32_t slot,
                            int32_t pitch, int32_t speed, int32_t volume, int32_t sentencePause,
                            int32_t commaPause, int32_t userDict, int32_t textMode);

// The writers, one per file type, all of this form.
using TextToFileWriter = int32_t(const char* text, const char* fileName, int32_t slot, int32_t pitch,
                                 int32_t speed, int32_t volume, int32_t sentencePause, int32_t commaPause,
                                 int32_t userDict, int32_t textMode);
TextToFileWriter TextToFile_RawPcm;    // type 0: 16-bit PCM in machine order
TextToFileWriter TextToFile_RawALaw;   // type 1: A-law bytes
TextToFileWriter TextToFile_RawMuLaw;  // type 2: mu-law bytes
TextToFileWriter TextToFile_RawAdpcm;  // type 3: Dialogic ADPCM, high nibble first
TextToFileWriter TextToFile_WavPcm16;  // type 4
TextToFileWriter TextToFile_WavPcm8;   // type 5
TextToFileWriter TextToFile_WavALaw;   // type 7, with a fact chunk
TextToFileWriter TextToFile_WavMuLaw;  // type 8, with a fact chunk
TextToFileWriter TextToFile_SndMuLaw;  // type 9: Sun audio, mu-law
