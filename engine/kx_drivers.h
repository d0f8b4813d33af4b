// The synthesis drivers: they move a channel through its text sentence by
// sentence (the sentence step, then the prosody stages) and frame by frame
// (the waveform stage), and filter each frame for emphasis.
//
// Channel lifecycle. A channel block lives in one of the two channel slots
// (InstanceTable 100-101) for one synthesis:
//
//   (free) --CreateVariableTIB--> CREATED --Channel_Start--> SPEAKING
//   SPEAKING --Channel_NextFrame, end flag 0--> SPEAKING
//   SPEAKING --Channel_NextFrame, end flag 1--> FINISHED
//   CREATED | SPEAKING | FINISHED --FreeVariableTIB--> (free)
//
// The analysis calls take CREATED to FINISHED through Channel_AnalyseOnly
// instead of Channel_NextFrame.
//
// Invariants:
//   1. A slot is claimed and its block allocated under EngineMutex, and
//      released under it; nothing else of a channel is locked. A failed
//      creation gives the slot back. Loads and unloads run whole under
//      EngineMutex, and an unload frees nothing while a channel of its
//      speaker holds a slot; so a synthesis works with the speaker block its
//      channel recorded when it was claimed (speakerBlock; null when the
//      slot held none, and the call then reports no speaker).
//   2. A channel is driven by one thread at a time, the caller's; the
//      drivers start no thread. They touch their own channel and only read
//      the speaker and common blocks; the settings fields, which setters
//      write meanwhile, only as a copy under SettingsMutex
//      (Speaker_ReadSettings, Common_ReadSettings), once per sentence or
//      frame.
//   3. The channel owns its text (Channel_Start takes it), its sentence
//      record, sync records, decoder and every stage buffer; all are freed
//      with the block and nothing is allocated while a frame is rendered.
//   4. The text position only grows; a sentence step that consumes nothing
//      sets the end flag, so every loop over Channel_NextFrame ends.
//   5. While SPEAKING, channel->stream.frame points at the caller's frame
//      for the duration of one Channel_NextFrame call only.
//   6. A frame-wise synthesis keeps its block in ChannelTable between calls
//      and holds its slot until it is finished or stopped: a host that
//      abandons it keeps the slot taken.
//
// The sentence step (Channel_NextSentence) asks the channel's sentence
// source for the next span of the text. The text front end will be that
// source for every synthesis call; until then tests and tools give the
// channel a source of their own, such as the phone-text source below, which
// reads words written as phone names.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence_handover.h"

struct TIB_fixed;
struct TIB_variable;

// How far a sentence is processed (the channel's depth).
inline constexpr uint8_t kDepthNormaliseOnly = 0;  // the text is only normalised
inline constexpr uint8_t kDepthNoBackEnd = 1;      // a sentence is prepared without any back-end stage
inline constexpr uint8_t kDepthBackEnd = 2;        // 2 and above: structure, boundaries and sentence stages

// Results of preparing a sentence.
inline constexpr int32_t kSentencePrepared = 0;
inline constexpr int32_t kSentenceFailed = -1;


// ---- Drivers ---------------------------------------------------------------------
// Gives the channel its text (NUL-terminated, from Mem_Alloc: the channel
// owns it, frees it with itself and frees a text it held before) and prepares the first speakable sentence. 0 when a
// sentence with words is prepared; -1 when the text ended before one was.
int32_t Channel_Start(const TIB_fixed* speaker, TIB_variable* channel, char* text);

// Fills one frame of 16-bit PCM (kFrameBytes bytes at `frame`), going on to
// the next phrases and sentences as needed, then filters it for emphasis.
// The bytes written (even, 0..kFrameBytes); a frame is short only at the end
// of the text, and the end flag tells whether the text is finished.
int32_t Channel_NextFrame(const TIB_fixed* speaker, TIB_variable* channel, int16_t* frame);

// Prepares one sentence without waveform: 0 when prepared (also at depth 1
// and at the end of the text), -1 when a stage failed. It does not retry an
// empty or failed sentence; callers loop until the end flag is set. At depth
// 0 one call normalises the whole text.
int32_t Channel_AnalyseOnly(const TIB_fixed* speaker, TIB_variable* channel);

// The pause before the sentence, the analysis writers of the output mode,
// then durations and F0. 0, or -1 when a prediction failed.
int32_t Channel_SentenceStages(const TIB_fixed* speaker, TIB_variable* channel);

// Filters n samples in place for the emphasis factor (clamped to
// -95..95): positive factors feed the previous output back, negative ones
// the previous input; 0 leaves the samples alone. *state is the sample
// before the first (output or input by the factor's sign) and becomes the
// last one; n of 0 changes nothing. `work` holds n samples.
void Channel_EmphasisFilter(int16_t* samples, int32_t n, int32_t factor, int16_t* state, int16_t* work);

// ---- The sentence step -----------------------------------------------------------------
// A sentence source: fills the channel's sentence record from the next span
// of the channel's text and returns the new text position (the contract of
// Channel_NextSentence).
using ChannelSentenceSource = int32_t (*)(const TIB_fixed* speaker, TIB_variable* channel);

// Sets the channel's sentence source and the context it reads
// (channel->sentenceSourceContext); a null source leaves the channel with
// no text to give.
void Channel_SetSentenceSource(TIB_variable* channel, ChannelSentenceSource source, void* context);

// The sentence step for one span of the channel's text: fills the sentence
// record and returns the new text position. At the end of the text (nothing
// consumed) it sets the end flag and returns the position unchanged. A span
// may give no word.
int32_t Channel_NextSentence(const TIB_fixed* speaker, TIB_variable* channel);

// What the sentence step does with the hand-over records of one span that a
// normaliser has filled into `context` (token offsets relative to the span,
// which starts at the channel's text position and is `consumed` bytes long):
// the word count and text positions, the phones (Sentence_LoadPhones), each
// word's values from the effective settings, the closing pause and the span
// flag; then the text position moves on. `context` must stay valid while the
// sentence is rendered (the words point at its tokens) and is the channel's
// normaliser context, which the structure stage reads. With consumed 0 the
// text has ended: the end flag is set. The new text position.
int32_t Channel_HandOverSpan(const TIB_fixed* speaker, TIB_variable* channel, const NormContext* context,
                             int32_t consumed);

// The effective setting of a sentence: the channel's call setting where its
// flag is set, else the speaker's, clamped to the setting's range.
struct EffectiveSettings {
  int32_t pitch, speed, volume, intonation, formant;
};
EffectiveSettings Channel_EffectiveSettings(const TIB_fixed* speaker, const TIB_variable* channel);

// ---- Phone-text source ------------------------------------------------------------------
// Reads the channel's text as words written in phone names, one sentence per
// step: words are separated by '|', the items of a word by blanks. An item is
// a phone name of the build's phone table with its stress digit ("HH",
// "OW1"), a mark ("#" a primary-stressed syllable follows, "^" a
// secondary-stressed one, "-" a plain syllable boundary), or punctuation
// after the word ("," ";" ":" "." "?" "!"; it may be written against the last
// name). A word of punctuation alone gives it to the word before. A sentence
// ends after a word with ".", "?" or "!", after 100 words (the span counts as
// cut) or at the end of the text. Unknown items are passed over
// (PhoneText_FindUnknown finds them first).
//
// The source keeps the hand-over records of the current sentence; while it
// is attached it is the channel's normaliser context.
struct PhoneTextSource {
  NormContext context;
  NormTokenTable table;
  void* savedContext;  // the channel's context before attaching
};
// Clears the source, makes it the channel's sentence source and its
// normaliser context.
void PhoneText_Attach(TIB_variable* channel, PhoneTextSource* source);
// Gives the channel back the context it had and no source.
void PhoneText_Detach(TIB_variable* channel, PhoneTextSource* source);
// The sentence source (context: the PhoneTextSource).
int32_t PhoneText_NextSentence(const TIB_fixed* speaker, TIB_variable* channel);
// The offset of the first item of the text that is no phone name, mark or
// punctuation, its length in *length; -1 when there is none.
int32_t PhoneText_FindUnknown(const char* text, int32_t* length);
// The build's phone code of a phone name or mark (n characters); 0 when none.
uint8_t PhoneText_Code(const char* name, int32_t n);
