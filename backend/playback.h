// Playback list and sync filling: the chosen units of a phrase become the
// phrase's playback segments (units, half units and pauses, each with the
// rates of its word), and the word and phone entries of the channel's sync
// records are opened for the renderer to fill with sample counts.
//
// Unit lengths: a unit's halves overlap by the middle length, so the whole
// unit has A + B - 4 x L1 samples, its second half starts 4 x L1 samples
// before the end of the first half, and the halves share one pitch mark.
// Pause lengths in milliseconds become samples at 22 per millisecond.
#pragma once
#include <array>
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence.h"
#include "backend/unit_db.h"
#include "backend/unit_targets.h"
#include "lang_build.h"

struct OpusDecoder;
struct SyncInfo_New;
struct SyncInfo_Internal;

inline constexpr int32_t kPauseSamplesPerMs = 22;
// Pause after a sentence end or a question, and before the first word of a
// later sentence.
inline constexpr int32_t kSentenceBoundaryPauseSamples = 15159;
// Comma pause when the channel's speaker block is gone.
inline constexpr int32_t kFallbackCommaPauseSamples = 4410;
inline constexpr uint8_t kPausePhoneCode = 101;
inline constexpr uint8_t kSegmentPause = 1;
inline constexpr uint8_t kSegmentUnit = 2;
inline constexpr int16_t kEmotionQuieter = 28;  // emotion code that lowers the volume

// What the playback and waveform stages share with the synthesis drivers:
// the frame being filled, the flow flags, the sync records and the decoder
// of the channel, and the pause state carried from sentence to sentence. The
// channel block holds one; the drivers set the links and read the flags.
struct WaveOutput {
  int16_t* frame;      // kFrameBytes bytes
  int32_t frameFill;   // bytes of the frame filled
  int16_t continuing;  // 1 while a phrase is under way
  uint8_t end;         // 1 when the text is finished
  uint8_t dumpInfo;    // 1: the phrase's units go to the dump file, no audio
  SyncInfo_New* syncNew;            // null: no sync records
  SyncInfo_Internal* syncInternal;  // null: no internal records
  OpusDecoder* opusDecoder;
  int32_t pauseWordPositions[2];  // text positions a pause entry takes
  uint8_t textStart;              // 1 until the first word's pause is taken
  int32_t callCommaPause;         // ms from the call; -1 takes the speaker's
  int32_t speakerCommaPause;      // ms of the channel's speaker; -1 when it is gone
  int32_t closingPause;           // ms after the text's last word; 0 or less none
};

struct PlaybackSegment {
  int32_t pitchRate;       // percent, of the segment's word
  int32_t speedRate;
  int32_t volumeRate;      // after the emotion volume rule
  int32_t intonationRate;
  int32_t formantRate;
  int32_t length;          // samples
  int16_t unitIndex;       // in the chosen-unit list; -1 for a pause
  int16_t fileIndex;       // selects the ".dat" / ".upm" pair
  int32_t audioPosition;   // second half: plus A - 4 x L1
  const UnitAudioRecord* unit;
  int32_t markPosition;    // second half: plus K1 - 1 (the shared mark)
  // K1, K2 or K1 + K2 - 1. Wider than a byte: a whole unit of two full
  // halves has up to 509 marks.
  uint16_t markCount;
  int16_t firstPeriod;     // samples
  int16_t lastPeriod;
  int8_t halfMode;         // kUnitHalfLeft, kUnitHalfRight; any other value: whole unit
  uint8_t kind;            // kSegmentPause or kSegmentUnit
  int16_t word;            // pauses: see Wave_BuildPlaybackList
  int16_t phone;           // -1 for a pause
  int16_t syncWord;        // entry of the sync word ring (Wave_FillSyncInfo)
  int16_t syncPhone;       // entry among that word's phone entries
  uint8_t phoneCode;       // kPausePhoneCode for a pause
};

// The channel's playback list of the current phrase; the channel embeds one.
struct PlaybackList {
  std::array<PlaybackSegment, kMaxPlaybackSegments> segments;
  int16_t count;
};

// Sync phone ids and visemes by phone code (kPhoneCodeTableSize entries):
// every stress variant of a vowel shares its values; codes that name no
// phone of the table (pause units included) give 0.
extern const std::array<int16_t, kPhoneCodeTableSize> SyncPhoneIds;
extern const std::array<int16_t, kPhoneCodeTableSize> SyncVisemes;

// (speed / 2 + 10000) / speed: the duration factor in percent of a speed in
// percent; a speed of 0 or less counts as 100.
int32_t Wave_DurationFactor(int32_t speed);
// The volume after the emotion rule: with emotion code 28, level 1 gives
// 4/5, 2 gives 3/5, 3 gives 2/5, any other positive level 1/5.
int32_t Wave_EmotionVolume(int32_t volume, int32_t emotionCode, int32_t emotionLevel);

// Fills the unit fields of a unit segment (file index, audio and mark
// positions, length, mark count, first and last periods) from the record by
// the segment's half mode; the segment keeps a pointer to the record. The
// join code makes a database neighbour's segment by copying the segment and
// setting the neighbour's own record here.
void PlaybackSegment_SetUnit(PlaybackSegment* segment, const UnitAudioRecord& audio);

// Samples of pause before the word, also stored as the sentence's boundary
// pause. Reads and clears the channel's text-start flag; may set its
// remembered word positions. 0 for a word outside the sentence.
int32_t Wave_BoundaryPause(WaveOutput* out, SentenceRecord* sentence, int32_t word);

// Builds the current phrase's list from the chosen units of unit selection
// (count, targets with word, phone and half mode, audio records). 1; 0 when
// the list reached kMaxPlaybackSegments (the remaining units are dropped). A
// chosen unit whose word or phone lies outside the sentence, or that has no
// audio record, is skipped. The word count is not used. The caller runs the unit
// list dump when the channel's dump-info flag is 1 and the result is 1.
int32_t Wave_BuildPlaybackList(PlaybackList* list, WaveOutput* out, SentenceRecord* sentence,
                               const UnitSelectChosen& chosen, int32_t firstWord, int32_t wordCount);

// Opens the sync word and phone entries of the list's segments in the
// channel's sync records and stores them in the segments. 1.
int32_t Wave_FillSyncInfo(WaveOutput* out, const SentenceRecord* sentence, PlaybackList* list);
