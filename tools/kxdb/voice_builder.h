// Voice building: from a folder of labelled recordings to a complete
// database (the common data and one speaker with its prosody trees).
//
// The corpus folder holds, per recording BASE:
//   BASE.wav  PCM (8, 16, 24 or 32-bit) or float WAV, mono or stereo, at any
//             rate; resampled to 22050 Hz when needed
//   BASE.lab  phone labels, one `end-time phone` line each (seconds; a
//             header ending in a line "#" and a middle column are allowed);
//             pause labels (pau, sil, sp, ...) separate phrases
//   BASE.wrd  optional word labels, `end-time word` lines: a phone that
//             starts where a word ends starts a word (without them each
//             stretch between pauses is one word)
//   BASE.txt  optional sentence text: a final '?' marks a question that
//             keeps its rise (not one that opens with a question word)
//   BASE.pm   optional pitch marks, one time in seconds per line; without
//             them the pitch-epoch tracker places them
// Corpus phone names go through a phone map (text, see ParsePhoneMap) to
// the build's phone names; without a map they must be build names already.
//
// The speaker's prosody trees are fitted to the corpus with the features
// the engine walks them with:
//   - duration trees, one per duration class (vmono, vdiph, cstop, cfri,
//     caff, cnas, capp): nine phone features, leaf = duration in samples at
//     22050 Hz;
//   - pitch-class trees (nbt, bt, qbt, sbt): twelve syllable features, the
//     last the class of the syllable before; leaf = class. The classes are
//     k-means clusters of the corpus's syllable contours;
//   - F0 trees (nbf, bf, qbf, sbf): the same features with the syllable's
//     own class last; leaf = 12 F0 values in Hz spread over the syllable's
//     sonorant phones, as unit selection reads them.
#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"

namespace kxdb {

// ---- Phone map ------------------------------------------------------------------
//
// Text, one row per line: `CORPUS BUILD`; '#' starts a comment. BUILD is a
// phone name of the build or "pau" (the label becomes a pause). A row for a
// vowel may leave the stress digit out on both sides: "ae A" maps "ae1" to
// "A1" and "ae0" to "A0" (a digit the build lacks falls back to 0). A row
// naming the digit ("ah0 AX0") wins over the digit-less row of its base.
// CORPUS may name the next label too, "aa+r AA": the row then holds only
// before that phone (its digit ignored) and wins over rows without one.
// Corpus names compare exactly, then ignoring ASCII case; names no row maps
// are taken as build names.
struct PhoneMapRow {
  std::string corpus;
  std::string next;  // empty: any next label
  std::string build;
  int32_t line = 0;
};
struct PhoneMap {
  std::vector<PhoneMapRow> rows;
};

bool ParsePhoneMap(std::string_view text, const LangProfile& profile, PhoneMap* map, std::string* error);

enum class MappedKind : uint8_t { kPhone, kPause, kUnknown };
struct MappedPhone {
  MappedKind kind = MappedKind::kUnknown;
  uint8_t code = kPausePhone;
};
// A corpus phone name through the map (or, without a row, as a build name);
// `next` is the label after it (empty at the end).
MappedPhone MapCorpusPhone(const PhoneMap& map, const LangProfile& profile, std::string_view name,
                           std::string_view next = {});
// True for the usual pause labels (pau, sil, sp, #, h#, ...).
bool IsPauseLabel(std::string_view name);

// ---- Corpus ----------------------------------------------------------------------

struct VoiceBuildOptions {
  int32_t unitTypeNames = 16;  // audio files the units are spread over
  int32_t pitchClasses = 6;
  int32_t threads = 0;         // 0: one per processor
};

struct VoiceCorpusStats {
  int32_t recordings = 0;
  int32_t resampled = 0;       // recordings not at 22050 Hz
  int32_t trackedMarks = 0;    // recordings whose pitch marks the tracker placed
  int32_t phones = 0;          // labelled phones (not pauses)
  double seconds = 0;
};

// Reads the corpus folder into a speaker description (one "GEN"
// sub-database). `map` may be null.
bool ReadVoiceCorpus(const LangProfile& profile, const std::string& folder, const PhoneMap* map,
                     const VoiceBuildOptions& options, SpeakerDescription* speaker, VoiceCorpusStats* stats,
                     std::vector<std::string>* notes, std::string* error);

// Reads a WAV file (PCM 8/16/24/32-bit or float 32/64-bit, channels mixed to
// mono) as 16-bit samples and its rate.
bool ReadAnyWav(const std::string& path, std::vector<int16_t>* samples, int32_t* rate, std::string* error);

// Stress marks from the vowels' stress digits: the mark goes on the phone
// before the stressed syllable, which takes one consonant before its vowel
// as onset (never NG); a stressed syllable that opens its word gets none.
// Every other phone's mark is reset to '0'; French phones all keep '0'.
void MarkStressFromDigits(const LangProfile& profile, std::vector<SpeakerPhone>* phones);

// French: every phone the build's stages write but the corpus never says
// gets the units of its nearest recorded phone (a few recordings copied with
// that phone relabelled; TS from T, DZ from D, a long vowel from its short
// one, ...). Returns the phones filed; a note for each. Other builds: 0.
int32_t FileNearestUnits(const LangProfile& profile, SpeakerDescription* speaker, std::vector<std::string>* notes);

// ---- Sentence structure and prosody features ----------------------------------------

inline constexpr int32_t kDurationFeatures = 9;
inline constexpr int32_t kPitchFeatures = 12;
inline constexpr int32_t kF0Values = 12;
inline constexpr int32_t kDurationClasses = 7;
inline constexpr uint8_t kNoDurationClass = 255;
// The French pitch vector: ten features, the pitch class in slot 9.
inline constexpr int32_t kFrPitchFeatures = 10;

// The French build's phone tables (per code), as the engine's French stages
// read them: phone identity, stress level, duration class (255: no tree),
// vowel, glide, liquid and cluster flags.
extern const std::array<uint8_t, 256> kFrPhoneIdentity;
extern const std::array<uint8_t, 256> kFrPhoneStressLevel;
extern const std::array<uint8_t, 256> kFrPhoneDurationClass;
extern const std::array<uint8_t, 256> kFrPhoneVowelFlag;
extern const std::array<uint8_t, 256> kFrPhoneGlideFlag;
extern const std::array<uint8_t, 256> kFrPhoneLiquidFlag;
extern const std::array<uint8_t, 256> kFrPhoneClusterFlag;

// Duration class of a code of the Irish build (0-6, kNoDurationClass for
// codes that are not phones).
uint8_t IrishDurationClass(const LangProfile& profile, uint8_t code);
// Duration class of a code of the Scottish build (0-8: vshort, vlong, vdi,
// vsch, cstop, cfri, caff, cnas, capp), kNoDurationClass for codes that are
// not phones.
uint8_t ScottishDurationClass(const LangProfile& profile, uint8_t code);
// The class by the profile's build: the Scottish classes for "ste", the
// French build's own table for "cfr" (0-8: vshort, vlong, vsch, cplos, cnas,
// ctril, cfri, caff, capp), the Irish ones otherwise.
uint8_t DurationClassOf(const LangProfile& profile, uint8_t code);

// One phone of a recording with its duration-tree features.
struct PhoneSample {
  int32_t phoneIndex = 0;  // within the recording's phones
  uint8_t durationClass = kNoDurationClass;
  std::array<int16_t, kDurationFeatures> features{};
  int32_t duration = 0;    // samples
};
// One syllable with its pitch-tree features (feature 11 left 0) and tree row:
// 0 nbt/nbf, 1 bt/bf (before a comma break), 2 qbt/qbf (question end),
// 3 sbt/sbf (sentence end).
struct SyllableSample {
  int32_t row = 0;
  std::array<int16_t, kPitchFeatures> features{};
  std::array<double, kF0Values> f0{};  // Hz
  bool hasF0 = false;
};

// Syllables, words and phrases of one recording the way the engine builds
// them for a sentence, and the features of its phones and syllables.
void RecordingProsodySamples(const LangProfile& profile, const SpeakerRecording& rec,
                             std::vector<PhoneSample>* phones, std::vector<SyllableSample>* syllables);

struct ProsodyFitLine {
  std::string tree;
  int32_t samples = 0;
  int32_t leaves = 0;
  double meanRms = 0, treeRms = 0, heldOutRms = 0;  // classes: share wrong
};

// The pitch and duration tree files of the speaker, 15 Irish or 17
// Scottish (entry names below "data-<folder>/P22/ttsdata/tree3/").
bool FitProsodyTrees(const LangProfile& profile, const SpeakerDescription& speaker, const VoiceBuildOptions& options,
                     std::vector<ContainerEntry>* entries, std::vector<ProsodyFitLine>* report, std::string* error);

// kxdb voice CORPUS FOLDER [--lang ire] [--map MAPFILE]
int VoiceCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
