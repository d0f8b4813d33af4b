// The analysis calls that return text instead of speech: the phoneme string
// and the transcription of a text, the check that a text can be spoken, and
// the default user-file names.
//
// The phoneme and transcription calls analyse with the speaker of the first
// loaded slot (they take no slot). Each sentence's text is appended in turn;
// a measuring pass (write flag 0 or less) only counts. *outLength is the
// buffer's size on entry of a writing pass: at most size - 1 characters and
// a NUL are written, and a text that does not fit gives
// KX_PHONEME_TOO_SMALL with the length it needs. A size of 0 or less keeps
// the unbounded write of hosts that measured first. On success *outLength
// is the text's length + 1.
//
// Every call frees the channel it created on every path.
#pragma once
#include <cstdint>

// The phoneme call's arguments that are read.
struct PhonemeCall {
  const char* text;
  char* output;
  int32_t* outLength;
  int32_t writeFlag;
  int32_t stress;    // 1: a stress mark before each stressed syllable
  int32_t syllable;  // 1: separators between syllables
  int32_t userDict;
  int32_t alphabet;  // the text-mode argument: 0, 1 or 2, anything else 0
};
int32_t TextToPhoneme_Run(const PhonemeCall& call);

// The transcription call's arguments.
struct TranscriptionCall {
  const char* text;
  char* output;
  int32_t* outLength;
  int32_t writeFlag;
  int32_t pitch, speed, volume, sentencePause;  // -1: the speaker's
  int32_t userDict;
  int32_t textMode;
};
int32_t TextToTranscription_Run(const TranscriptionCall& call);

// KX_VERIFY_*: 1 when the text can be prepared and yields a sentence.
int32_t VerifyTTS_Run(const char* text, int32_t slot, int32_t userDict, int32_t textMode);

// The default user dictionary and user configuration names: relative (1)
// "data-common/" and the file name, at any time; absolute (0) the common
// data path and the file name, null while no common data is loaded. The
// result points into a process-wide buffer of the pair, which the next call
// of the pair overwrites; null also when the name does not fit it.
const char* DefaultUserDict_Name(int32_t relative);
const char* DefaultUserConfig_Name(int32_t relative);
