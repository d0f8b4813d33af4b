// Corpus reader of the voice builder: WAV files at any rate, phone and word
// labels through the phone map, sentence texts, pitch marks given or
// tracked.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "kxdb/pitch_track.h"
#include "kxdb/resample.h"
#include "kxdb/voice_builder.h"

namespace kxdb {
namespace {

namespace fs = std::filesystem;

// Turns a folder of WAV recordings and their label files into one speaker sub-database. Worker
// threads take one recording at a time, decode it to 16-bit mono at the speaker rate, then add
// phones, word starts, stress marks, the question flag and pitch marks; stress comes after word
// starts because it reads them. Results stay in separate jobs, so the workers share just an atomic
// counter and read-only inputs. After the join the jobs are walked in path order to fill the
// statistics and number the recordings, and the first failed job ends the read with its error.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string Q(const std::string& s) { return "'" + s + "'"; }

// The caller must have checked that four bytes exist from `at` on. Shifting the bytes together
// gives the same value on hosts of either byte order.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

bool ReadLines(const std::string& path, std::vector<std::string>* lines, std::string* error) {
  std::ifstream in(path);
  if (!in) return Fail(error, "cannot read " + Q(path));
  std::string line;
  while (std::getline(in, line)) {
    // getline takes off just the line feed; dropping the carriage return gives callers the same
    // text for both kinds of line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(line);
  }
  return true;
}

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> f;
  std::string w;
  while (in >> w) f.push_back(w);
  return f;
}

// Accepts a field only if strtod consumes all of it: `0.25` passes, while `0.25s`, `nan` and `inf`
// are refused and `*out` keeps its old value.
bool ParseSeconds(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// `end-time label` lines after an optional header closed by "#"; the label
// is the last field. Times in seconds, turned into samples at `rate`.
bool ReadTimed(const std::string& path, int32_t rate, std::vector<std::pair<int32_t, std::string>>* out,
               std::string* error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, &lines, error)) return false;
  size_t from = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last line holding nothing but `#` closes the header. Without such a line, reading starts
    // at the top and the filter below skips what is not a timed label.
    if (Fields(lines[i]) == std::vector<std::string>{"#"}) from = i + 1;
  }
  for (size_t i = from; i < lines.size(); ++i) {
    const std::vector<std::string> f = Fields(lines[i]);
    double seconds = 0;
    // Middle fields are ignored: `0.5 121 aa` gives 0.5 s and `aa`. A line that has one field or
    // does not open with a number is passed over without an error.
    if (f.size() < 2 || !ParseSeconds(f[0], &seconds)) continue;
    // The one-hour limit also keeps the product below inside int32: at 48000 Hz, 3600 s is 172.8
    // million samples.
    if (seconds < 0 || seconds > 3600) return Fail(error, Q(path) + " line " + std::to_string(i + 1) + ": bad time");
    out->push_back({static_cast<int32_t>(std::lround(seconds * rate)), f.back()});
  }
  if (out->empty()) return Fail(error, Q(path) + " holds no labels");
  return true;
}

bool IsQuestionText(const std::string& text) {
  // Closing quotes, brackets and blanks may follow the question mark, so `(Is it?)` still counts.
  // Text made up of nothing else gives npos and is no question.
  size_t end = text.find_last_not_of(" \t\r\n\"')");
  if (end == std::string::npos || text[end] != '?') return false;
  // A question that opens with a question word ends like a statement.
  std::string first;
  // Collects the first run of ASCII letters in lower case, skipping whatever precedes it. An
  // apostrophe ends the run, so `"What's that?"` yields `what` and is answered with false below.
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) first += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!first.empty()) break;
  }
  static const char* const kWh[] = {"what", "who", "whom", "whose", "which", "where", "when", "why", "how"};
  for (const char* w : kWh) {
    if (first == w) return false;
  }
  return true;
}

// Work and result of one recording. A single worker writes it, and the main thread reads it only
// after the join, so it needs no lock.
struct Job {
  fs::path wav;
  SpeakerRecording rec;
  bool resampled = false;
  bool tracked = false;
  bool withoutWords = false;
  int32_t droppedLabels = 0;
  std::string error;
  // Set as the last step of ReadOne; every early return leaves it false with the reason in
  // `error`.
  bool ok = false;
};

// Fills one job from the files that share the WAV's base name. The audio and `.lab` are required;
// `.wrd`, `.txt` and `.pm` are optional, and an unreadable one is treated as absent.
void ReadOne(const LangProfile& profile, const PhoneMap* map, Job* job) {
  Job& j = *job;
  SpeakerRecording& rec = j.rec;
  rec.label = j.wav.filename().string();
  std::vector<int16_t> raw;
  int32_t rate = 0;
  if (!ReadAnyWav(j.wav.string(), &raw, &rate, &j.error)) return;
  j.resampled = rate != kSpeakerSampleRate;
  rec.samples = j.resampled ? Resample16(raw, rate, kSpeakerSampleRate) : std::move(raw);
  const int32_t n = static_cast<int32_t>(rec.samples.size());

  fs::path base = j.wav;
  base.replace_extension();
  const std::string lab = base.string() + ".lab";
  std::vector<std::pair<int32_t, std::string>> labels;
  if (!ReadTimed(lab, kSpeakerSampleRate, &labels, &j.error)) return;
  const PhoneMap none;
  int32_t prevEnd = 0;
  bool afterPause = true;
  for (size_t li = 0; li < labels.size(); ++li) {
    const auto& [end, name] = labels[li];
    // The following label is passed on because a map row can depend on it; the last label gets an
    // empty one.
    const std::string_view next = li + 1 < labels.size() ? std::string_view(labels[li + 1].second) : std::string_view();
    const MappedPhone m = MapCorpusPhone(map != nullptr ? *map : none, profile, name, next);
    if (m.kind == MappedKind::kUnknown) {
      j.error = Q(lab) + ": " + Q(name) + " is not a phone of the " + profile.code + " build" +
                (map != nullptr ? " and the phone map has no row for it" : " (give a phone map with --map)");
      return;
    }
    const bool pause = m.kind == MappedKind::kPause;
    // Labels running past the audio are cut to its end. Later ones then also clip to `n`, which is
    // no longer above `prevEnd`, so they are dropped and the phone ends stay strictly ascending.
    const int32_t clipped = std::min(end, n);
    if (clipped <= prevEnd) {
      ++j.droppedLabels;  // zero-length labels carry no audio
      // A dropped label leaves `prevEnd` and `afterPause` untouched, so the next phone is judged
      // as if the label had not been there.
      continue;
    }
    if (pause && !rec.phones.empty() && rec.phones.back().phone == kPausePhone) {
      rec.phones.back().end = clipped;  // two pauses in a row are one
    } else {
      SpeakerPhone ph;
      ph.end = clipped;
      ph.phone = pause ? kPausePhone : m.code;
      // First guess at word starts: a phone opens a word when it follows a pause or begins the
      // recording. Word labels, if present, can only add starts to these.
      ph.wordStart = !pause && afterPause;
      rec.phones.push_back(ph);
    }
    afterPause = pause;
    prevEnd = clipped;
  }
  // Reached when every label was dropped, for example when the audio holds no samples.
  if (rec.phones.empty()) {
    j.error = Q(lab) + " labels no audio";
    return;
  }
  std::vector<std::pair<int32_t, std::string>> words;
  std::string ignored;
  if (fs::exists(base.string() + ".wrd") && ReadTimed(base.string() + ".wrd", kSpeakerSampleRate, &words, &ignored)) {
    // A phone starts a word when a word ends where it starts (within 1 ms).
    std::vector<int32_t> ends;
    for (const auto& w : words) ends.push_back(w.first);
    // The binary search below needs ascending ends, and the file's order is not checked.
    std::sort(ends.begin(), ends.end());
    int32_t start = 0;
    for (SpeakerPhone& ph : rec.phones) {
      // Finds the first word end no more than 22 samples before the phone start. With an end at
      // 1000 and a phone starting at 1015, the search from 993 finds 1000, which is below 1037, so
      // the phone opens a word.
      auto it = std::lower_bound(ends.begin(), ends.end(), start - 22);
      const bool atEnd = it != ends.end() && *it <= start + 22;
      if (ph.phone != kPausePhone && atEnd) ph.wordStart = true;
      start = ph.end;
    }
  } else {
    j.withoutWords = true;
  }
  // Must follow the word-label step, since `wordStart` bounds the words that the marks are placed
  // in.
  MarkStressFromDigits(profile, &rec.phones);

  std::vector<std::string> text;
  std::string textError;
  if (fs::exists(base.string() + ".txt") && ReadLines(base.string() + ".txt", &text, &textError)) {
    std::string joined;
    // The lines are joined with blanks so that a sentence broken over several lines is judged as
    // one text.
    for (const std::string& l : text) joined += l + " ";
    rec.question = IsQuestionText(joined);
  }

  std::vector<int32_t> voiced;
  std::vector<std::string> pmLines;
  std::string pmError;
  if (fs::exists(base.string() + ".pm") && ReadLines(base.string() + ".pm", &pmLines, &pmError)) {
    for (const std::string& l : pmLines) {
      const std::vector<std::string> f = Fields(l);
      double seconds = 0;
      // Header lines and negative times are skipped, and fields after the time are not used.
      if (!f.empty() && ParseSeconds(f[0], &seconds) && seconds >= 0) {
        voiced.push_back(static_cast<int32_t>(std::lround(seconds * kSpeakerSampleRate)));
      }
    }
  } else {
    // Tracking runs only when no `.pm` file could be read; a readable file without usable times
    // gives an empty list of voiced marks instead.
    voiced = TrackPitchEpochs(rec.samples, kSpeakerSampleRate).epochs;
    j.tracked = true;
  }
  CompletePitchMarks(n, voiced, &rec.pitchMarks, &rec.periodVoiced);
  j.ok = true;
}

}  // namespace

// Walks the RIFF chunks, keeps the format and the place of the sample data, then decodes each
// frame to one 16-bit value by averaging its channels. `*samples` is changed only once the format
// has been accepted, while `*rate` is reset earlier.
bool ReadAnyWav(const std::string& path, std::vector<int16_t>* samples, int32_t* rate, std::string* error) {
  std::vector<uint8_t> b;
  if (!ReadFile(path, &b, error)) return false;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return Fail(error, Q(path) + " is not a WAV file");
  }
  size_t at = 12;
  int32_t channels = 0, bits = 0, format = 0, blockAlign = 0;
  *rate = 0;
  size_t dataAt = 0, dataBytes = 0;
  bool haveData = false;
  while (at + 8 <= b.size()) {
    uint32_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    // Clipping the size to the bytes left keeps the reads below inside the buffer and ends the
    // walk after this chunk.
    if (size > b.size() - body) size = static_cast<uint32_t>(b.size() - body);  // a truncated last chunk
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = Le16(b, body);
      channels = Le16(b, body + 2);
      *rate = static_cast<int32_t>(Le32(b, body + 4));
      blockAlign = Le16(b, body + 12);
      bits = Le16(b, body + 14);
      // The sub-format identifier starts at offset 24 of the chunk body, and its first two bytes
      // hold the ordinary format code.
      if (format == 0xFFFE && size >= 26) format = Le16(b, body + 24);  // extensible: the sub-format
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      dataAt = body;
      dataBytes = size;
      haveData = true;
    }
    // RIFF chunks are padded to an even length: a body of 5 bytes moves the position by 6.
    at = body + size + (size & 1);
  }
  const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool flt = format == 3 && (bits == 32 || bits == 64);
  if (!haveData || (!pcm && !flt) || channels < 1 || channels > 16 || *rate < 4000 || *rate > 384000) {
    return Fail(error, Q(path) + ": only PCM (8-32 bit) or float WAV at 4-384 kHz is read");
  }
  const int32_t bytesPer = bits / 8;
  // A header value that disagrees with the sample width is replaced. The result is at least 1, so
  // the division below is defined, and an incomplete last frame is dropped.
  if (blockAlign != bytesPer * channels) blockAlign = bytesPer * channels;
  const size_t frames = dataBytes / static_cast<size_t>(blockAlign);
  samples->resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    double sum = 0;
    for (int32_t c = 0; c < channels; ++c) {
      const size_t o = dataAt + i * static_cast<size_t>(blockAlign) + static_cast<size_t>(c * bytesPer);
      double v = 0;
      if (pcm) {
        if (bits == 8) {
          // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768 and 255
          // becomes 32512.
          v = (b[o] - 128) * 256.0;
        } else {
          int64_t x = 0;
          for (int32_t k = 0; k < bytesPer; ++k) x |= static_cast<int64_t>(b[o + static_cast<size_t>(k)]) << (8 * k);
          const int64_t sign = int64_t{1} << (bits - 1);
          // Extends the sign from the sample's own width: for 24 bits, 0xFFFFFF xor 0x800000 is
          // 0x7FFFFF, and subtracting 0x800000 gives -1.
          x = (x ^ sign) - sign;
          // Scales to the 16-bit range: 24-bit values are divided by 256, 32-bit ones by 65536,
          // and 16-bit ones stay as they are.
          v = static_cast<double>(x) / static_cast<double>(int64_t{1} << (bits - 16));
        }
      } else if (bits == 32) {
        const uint32_t pattern = Le32(b, o);  // the IEEE bits, whatever the host's byte order
        float f;
        std::memcpy(&f, &pattern, 4);
        v = f * 32768.0;
      } else {
        const uint64_t pattern = static_cast<uint64_t>(Le32(b, o)) | static_cast<uint64_t>(Le32(b, o + 4)) << 32;
        double d;
        std::memcpy(&d, &pattern, 8);
        v = d * 32768.0;
      }
      sum += v;
    }
    (*samples)[i] = static_cast<int16_t>(std::clamp<long>(std::lround(sum / channels), -32768L, 32767L));
  }
  return true;
}

// Turns the stress digits of vowel names into marks, each set on the phone just before the
// stressed syllable. In AH0 B AW1 T the onset B belongs to AW1, so AH0 gets '1'; in B AW1 T the
// syllable opens the word and no mark is set.
void MarkStressFromDigits(const LangProfile& p, std::vector<SpeakerPhone>* phones) {
  for (SpeakerPhone& ph : *phones) ph.stressMark = '0';
  // French words carry no stress marks: there a mark is an inner word
  // boundary, which a labelled word never holds.
  if (std::string_view(p.code) == "cfr") return;
  size_t i = 0;
  while (i < phones->size()) {
    if ((*phones)[i].phone == kPausePhone) {
      ++i;
      continue;
    }
    size_t last = i;
    while (last + 1 < phones->size() && (*phones)[last + 1].phone != kPausePhone && !(*phones)[last + 1].wordStart) ++last;
    // Starts at the second phone, because a vowel that opens the word has no phone before it to
    // carry a mark.
    for (size_t k = i + 1; k <= last; ++k) {
      const uint8_t code = (*phones)[k].phone;
      if (p.vowel[code] == 0) continue;
      const std::string& name = p.phoneNames[code];
      const char digit = name.empty() ? '0' : name.back();
      if (digit != '1' && digit != '2') continue;
      // A consonant before the vowel (not NG) is its onset: the mark goes
      // before that, and a syllable that opens the word needs none.
      const uint8_t before = (*phones)[k - 1].phone;
      const bool onset = p.vowel[before] == 0 && p.phoneNames[before] != "NG";
      if (!onset) (*phones)[k - 1].stressMark = digit;
      else if (k - 1 > i) (*phones)[k - 2].stressMark = digit;
    }
    i = last + 1;
  }
}

// On success `speaker` holds exactly one sub-database in place of those it had; on failure its
// sub-databases are left as they were.
bool ReadVoiceCorpus(const LangProfile& profile, const std::string& folder, const PhoneMap* map,
                     const VoiceBuildOptions& options, SpeakerDescription* speaker, VoiceCorpusStats* stats,
                     std::vector<std::string>* notes, std::string* error) {
  std::error_code ec;
  std::vector<fs::path> wavs;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (e.is_regular_file() && ext == ".wav") wavs.push_back(e.path());
  }
  if (ec) return Fail(error, "cannot read folder " + Q(folder) + ": " + ec.message());
  if (wavs.empty()) return Fail(error, "no WAV files in " + Q(folder));
  // Directory order is unspecified. Sorting makes the recording numbers, the part names and the
  // first reported error the same on each run.
  std::sort(wavs.begin(), wavs.end());

  std::vector<Job> jobs(wavs.size());
  for (size_t i = 0; i < wavs.size(); ++i) jobs[i].wav = wavs[i];
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to one worker; a worker stops when its index passes
    // the last job.
    for (size_t i = next++; i < jobs.size(); i = next++) ReadOne(profile, map, &jobs[i]);
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  size_t threads = options.threads > 0 ? static_cast<size_t>(options.threads) : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min(threads, jobs.size());
  std::vector<std::thread> pool;
  try {
    // Counts from 1 because the calling thread is a worker too. If starting a thread throws, those
    // already running still take jobs and are joined below.
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  } catch (const std::system_error&) {
    // No threads to be had: the calling thread does all the work.
  }
  worker();
  for (std::thread& t : pool) t.join();

  *stats = VoiceCorpusStats{};
  const int32_t names = std::clamp(options.unitTypeNames, 1, kMaxUnitTypeNames);
  // Rounded up so that the names used never exceed `names`. Five recordings over 4 names give 2
  // per name, so the parts get 2, 2 and 1 and the fourth name is not used.
  const size_t perName = (jobs.size() + static_cast<size_t>(names) - 1) / static_cast<size_t>(names);
  SpeakerSubDatabase sub{"speech", "GEN", {}, {}};
  int32_t withoutWords = 0, dropped = 0;
  for (size_t w = 0; w < jobs.size(); ++w) {
    Job& j = jobs[w];
    if (!j.ok) return Fail(error, j.error);
    ++stats->recordings;
    stats->resampled += j.resampled ? 1 : 0;
    stats->trackedMarks += j.tracked ? 1 : 0;
    withoutWords += j.withoutWords ? 1 : 0;
    dropped += j.droppedLabels;
    for (const SpeakerPhone& ph : j.rec.phones) stats->phones += ph.phone != kPausePhone ? 1 : 0;
    stats->seconds += static_cast<double>(j.rec.samples.size()) / kSpeakerSampleRate;
    const size_t name = w / perName;
    if (name >= sub.unitTypeNames.size()) {
      // Pads to two digits: index 3 becomes `part03` and index 12 `part12`.
      sub.unitTypeNames.push_back((name < 10 ? "part0" : "part") + std::to_string(name));
    }
    j.rec.nameIndex = static_cast<int32_t>(name);
    // The move empties the job's recording, so the statistics above have to be taken first.
    sub.recordings.push_back(std::move(j.rec));
  }
  if (withoutWords > 0) {
    notes->push_back(std::to_string(withoutWords) +
                     " recordings had no word labels: each stretch between pauses was taken as one word");
  }
  if (dropped > 0) notes->push_back(std::to_string(dropped) + " labels of no length were skipped");
  speaker->subDatabases.clear();
  speaker->subDatabases.push_back(std::move(sub));
  return true;
}

}  // namespace kxdb
