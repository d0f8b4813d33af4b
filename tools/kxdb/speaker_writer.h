// Speaker database writer of the kxdb tool: turns labelled 22050 Hz
// recordings into the speaker files the engine loads (unit lists, class
// files, distance table, Opus unit audio and pitch marks).
//
// The tool is the engine's independent writer: the unit keys, the boundary
// marks and the file layouts are re-implemented here from the same rules, so
// a disagreement between writer and reader shows up in the tests instead of
// being shared silently.
//
// Units of the written values. The duration and F0 trees of a voice must
// predict in the same units, since unit selection compares their leaves with
// these columns:
//   - Durations are counted in samples at 22050 Hz. A unit's duration code is
//     its labelled phone duration in samples divided by 50, rounded half up
//     (remainder 25 or more rounds up) and limited to 255, exactly as the
//     engine turns a predicted duration into a target code. One code step is
//     50 samples (about 2.3 ms); code 255 is 12750 samples (about 0.58 s).
//   - Pitch values are F0 in Hz (22050 / the boundary's pitch period),
//     rounded and limited to 1-255 for a voiced boundary; 0 marks an unvoiced
//     or silent boundary.
//   - The three boundaries of a unit are its first period (shared with the
//     unit before it in the recording), its middle period (shared by its two
//     halves) and its last period (shared with the unit after it); features
//     are measured around the centre of that period, so a unit and its
//     recorded neighbour carry the same values at their common boundary.
//   - Join values are the boundary's energy in dB (10 log10 of 1 + the mean
//     square of the 16-bit samples over 256 samples), rounded and limited to
//     0-255.
//   - Spectral codes: low 14 bits the nearest entry of a cepstral codebook
//     (12 real-cepstrum coefficients of a 512-sample Hann window; k-means over
//     all boundaries of the speaker, 64 entries by default); top 2 bits the
//     spectral class 0 voiced, 1 unvoiced, 2 silent (below 30 dB).
//     "cepdist.tbl" holds 10000 x the Euclidean distance between entries.
//   - Pitch periods in ".upm" are bytes in steps of 4 samples; every pitch
//     mark the writer uses lies on a multiple of 4 samples, so the periods add
//     up to the unit lengths exactly.
//
// Folder layout (entry names inside the container), speaker folder S:
//   data-S/P22/dblist.idx, data-S/P22/class.idx, data-S/P22/classhp.idx,
//   data-S/P22/mc_idx_tbl/<sub-database>.idx,
//   data-S/P22/ttsdata/dist_tbl/cepdist.tbl,
//   data-S/P22/dat/<unit-type name>.dat and .upm.
#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "kxdb/container.h"

namespace kxdb {

inline constexpr int32_t kSpeakerSampleRate = 22050;
inline constexpr int32_t kOpusCodecRate = 24000;      // the engine's decoder rate
inline constexpr int32_t kOpusMaxPacketSamples = 960;
inline constexpr int32_t kOpusMaxPacketBytes = 255;   // one length byte per packet
inline constexpr int32_t kUnitRecordBytes = 7;
inline constexpr int32_t kUnitClassKeyBytes = 5;
inline constexpr int32_t kMaxContextKeyBytes = 11;
inline constexpr int32_t kAudioRecordBytes = 19;      // R of every sub-database written
inline constexpr int32_t kMaxSubDatabases = 30;
inline constexpr int32_t kMaxUnitTypeNames = 256;
inline constexpr int32_t kSubDbNameField = 512;
inline constexpr int32_t kClassKeywordField = 20;
inline constexpr int32_t kDurationStep = 50;          // samples per duration code step
inline constexpr int32_t kUnvoicedMarkSpacing = 112;  // pitch-mark spacing where there is no voice
inline constexpr uint8_t kPausePhone = 0;             // label code of a pause (no unit)
inline constexpr const char* kIndexVersion = "ver.2013";

// ---- Build profiles ----------------------------------------------------------

enum class ClassKeyRule : uint8_t {
  kEnglish,  // neighbour classes around the phone itself
  kMapped,   // phone byte mapped too (the Scottish build)
  kFrench,   // unstressed codes, then class maps, English-phone edge rule
};

// What the tool needs to know about one build: phone names, the per-code
// tables the keys are made from, boundary codes and strengths, and the shapes
// of the written files. Tables have 256 entries so any code byte indexes them.
struct LangProfile {
  const char* code;            // "ire", "ste", "cfr"
  const char* speakerFolder;   // default speaker folder (row 0 of the build's voice table)
  int32_t phoneTableSize;      // codes below it may have names
  std::array<std::string, 256> phoneNames;
  int32_t contextKeyBytes;     // 11 (Irish) or 10
  int32_t classSizeBytes;      // 4, or 2 in the French build
  bool engKeyword;             // "ENG" is a class keyword of the build
  ClassKeyRule classKeyRule;

  // Per-code tables (0 for codes that are not phones).
  std::array<uint8_t, 256> vowel{};        // 1 vowel
  std::array<uint8_t, 256> voicing{};      // 0 none, 1 voiced, 2 voiceless, 3 voiced with noise
  std::array<uint8_t, 256> phoneMap{};     // class key byte 1 (identity outside the mapped rules)
  std::array<uint8_t, 256> leftNeighbour{};   // class key byte 0 from record byte 1
  std::array<uint8_t, 256> rightNeighbour{};  // class key byte 2 from record byte 3
  std::array<uint8_t, 256> stressless{};      // Irish context key byte 2
  std::array<uint8_t, 256> leftContext{};     // context class, type 1
  std::array<uint8_t, 256> rightContext{};    // context class, type 2
  std::array<uint8_t, 256> manner{};          // manner (or broad) class of a context phone
  std::array<uint8_t, 256> unstressed{};      // French: phone code of a unit key

  // Boundary codes that stand in the context bytes at phrase edges, and the
  // strengths of the boundaries the writer marks.
  uint8_t beforePhrase;        // both context bytes before a phrase
  uint8_t sentenceEnd;         // after the last phrase of a statement
  uint8_t questionEnd;         // after the last phrase of a question
  uint8_t phraseBreak;         // after a phrase that a pause ends
  int32_t weightSentenceEnd, weightQuestionEnd, weightPhraseBreak, weightWordEnd;
  int32_t leftAfterWord;       // left strength of a word's first phone inside a phrase
  int32_t stressStepPrimary;   // added to R (and L of the next phone) by a '1' mark
  int32_t stressStepSecondary; // the same for '2'
};

// nullptr for an unknown code.
const LangProfile* FindLangProfile(std::string_view code);
// Phone code of a name in the profile's phone table (exact, then ignoring
// ASCII case); -1 when there is none.
int32_t PhoneCodeOf(const LangProfile& profile, std::string_view name);
int32_t ClassKeywordCode(const LangProfile& profile, std::string_view keyword);

// ---- Unit keys ---------------------------------------------------------------

using UnitRecordBytes = std::array<uint8_t, kUnitRecordBytes>;
using UnitClassKeyBytes = std::array<uint8_t, kUnitClassKeyBytes>;
using UnitContextKeyBytes = std::array<uint8_t, kMaxContextKeyBytes>;  // first contextKeyBytes used

UnitClassKeyBytes MakeUnitClassKey(const LangProfile& profile, const UnitRecordBytes& record);
// type 1 (left half) or 2 (right half); false for any other type.
bool MakeUnitContextKey(const LangProfile& profile, const UnitClassKeyBytes& key, int32_t type,
                        UnitContextKeyBytes* out);

// ---- Speaker description -------------------------------------------------------

struct SpeakerPhone {
  uint8_t phone = kPausePhone;  // build phone code, or kPausePhone
  int32_t end = 0;              // end sample (exclusive); phones follow each other from sample 0
  bool wordStart = false;       // first phone of a word
  char stressMark = '0';        // '1' / '2': a stressed syllable begins after this phone
};

struct SpeakerRecording {
  std::string label;               // for messages
  int32_t nameIndex = 0;           // unit-type name (within the sub-database) that holds its units
  std::vector<int16_t> samples;    // 22050 Hz
  std::vector<SpeakerPhone> phones;
  // Pitch marks (sample positions, ascending, multiples of 4, first at 0)
  // and one voicing flag per period between consecutive marks.
  std::vector<int32_t> pitchMarks;
  std::vector<uint8_t> periodVoiced;
  bool question = false;           // the last phrase ends as a question
};

struct SpeakerSubDatabase {
  std::string name;      // without ".idx"
  std::string keyword;   // "GEN", "NUM", "EXP", ...
  std::vector<std::string> unitTypeNames;
  std::vector<SpeakerRecording> recordings;
};

struct SpeakerDescription {
  std::string speakerFolder;  // empty: the profile's
  std::vector<SpeakerSubDatabase> subDatabases;
};

struct SpeakerWriteOptions {
  int32_t bitrate = 64000;
  int32_t complexity = 10;
  int32_t codebookSize = 64;
  int32_t leadInSamples = 180;  // at least this much audio before each unit's samples
  int32_t frameSamples = 240;   // packet size after the lead-in: 120, 240, 480 or 960
};

// One written unit, in unit-number order, for reports and tests.
struct WrittenUnit {
  int32_t subDatabase = 0;
  int32_t recording = 0;          // within its sub-database
  int32_t phoneIndex = 0;         // within the recording's phones
  int32_t firstSample = 0;        // unit start in the recording (a pitch mark)
  int32_t sampleCount = 0;        // f = A + B - 4 x L1
  int32_t leadIn = 0;             // samples encoded before the unit
  int32_t packets = 0;
  double snrDb = 0;               // decoded last f samples against the unit
  bool voiced = false;            // most of its periods are voiced
};

struct SpeakerWriteResult {
  std::vector<ContainerEntry> entries;  // names "data-<folder>/P22/..."
  std::vector<WrittenUnit> units;
  int32_t classCount = 0;
  int32_t droppedPhones = 0;            // phones too short (fewer than 3 periods) or too long
  double minVoicedSnrDb = 0;
  double minSnrDb = 0;
  int32_t opusLookahead = 0;
};

// Builds every speaker file. false with *error set when the description
// breaks a limit of the files or the codec check fails.
bool WriteSpeakerDatabase(const LangProfile& profile, const SpeakerDescription& speaker,
                          const SpeakerWriteOptions& options, SpeakerWriteResult* result, std::string* error);

// Duration code of a duration in samples (round half up, 0-255).
uint8_t DurationCodeOf(int32_t samples);

// Marks that fill the recording: the given voiced marks (rounded to
// multiples of 4) where they are no more than 20 ms apart, fixed spacing
// elsewhere; the voicing flags follow. Used for labelled recordings.
void CompletePitchMarks(int32_t sampleCount, const std::vector<int32_t>& voicedMarks,
                        std::vector<int32_t>* marks, std::vector<uint8_t>* periodVoiced);
// Simple estimate of voiced pitch marks: autocorrelation F0 per 10 ms frame
// and peak picking along the found periods.
std::vector<int32_t> EstimateVoicedPitchMarks(const std::vector<int16_t>& samples);

// ---- Synthetic speaker and labelled folders -------------------------------------

struct SyntheticSpeakerOptions {
  int32_t phoneStride = 1;  // take every n-th phone of the build (1: all of them)
};
// A small speaker covering the build's phones: harmonic voiced segments on a
// known F0 contour, noise for voiceless ones, pitch marks at the pulses.
SpeakerDescription MakeSyntheticSpeaker(const LangProfile& profile, const SyntheticSpeakerOptions& options);
// The F0 (Hz) the synthetic speaker follows at sample t of recording r.
double SyntheticF0(int32_t recording, int32_t sample);

// Reads a folder of WAV recordings (22050 Hz 16-bit PCM) with phone labels
// ("<base>.lab": `end-time phone` lines, times in seconds), optional word
// labels ("<base>.wrd") and optional pitch marks ("<base>.pm", one time in
// seconds per line). Without pitch marks they are estimated.
bool ReadLabelledFolder(const LangProfile& profile, const std::string& folder, SpeakerDescription* speaker,
                        std::vector<std::string>* notes, std::string* error);

// Commands: kxdb synth-speaker FOLDER [--lang L]; kxdb speaker IN OUT [--lang L].
int SynthSpeakerCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);
int SpeakerCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
