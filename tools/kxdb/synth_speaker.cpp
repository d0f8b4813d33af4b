// The synthetic test speaker, the reader of labelled recording folders, and
// the two kxdb commands that write a speaker container from them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"

namespace kxdb {
namespace {

namespace fs = std::filesystem;

// Returns false on every path, so a failing function can report and leave in one statement,
// `return Fail(...)`. A null error pointer drops the message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// 'text', for messages.
std::string Q(const std::string& text) {
  std::string q;
  q += '\'';
  q += text;
  q += '\'';
  return q;
}

// Rounds to the nearest multiple of 4 and never goes below 4, so a period cannot become zero. For
// 130 Hz the period is 22050 / 130 = 169.6 samples; a quarter of it, 42.4, rounds to 42, which
// gives 168.
int32_t Round4(double samples) { return std::max<int32_t>(4, static_cast<int32_t>(std::lround(samples / 4.0)) * 4); }

// Deterministic noise in [-1, 1].
struct Noise {
  // A linear congruential generator that relies on unsigned wrap-around. The low 8 bits are
  // dropped; the other 24, divided by 2^23, cover 0 to just under 2 before 1 is subtracted. The
  // same starting state always gives the same sequence.
  uint32_t state = 12345;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
};

// Stress marks of one word from its vowels' stress digits: the mark goes on
// the phone before the stressed syllable, which takes one consonant before
// its vowel as onset (never NG).
void MarkWordStress(const LangProfile& p, std::vector<SpeakerPhone>* phones, size_t first, size_t last) {
  // The scan starts at the second phone because a mark needs an earlier phone of the same word to
  // sit on. A stressed vowel that opens the word therefore leaves no mark.
  for (size_t k = first + 1; k <= last; ++k) {
    uint8_t code = (*phones)[k].phone;
    if (p.vowel[code] == 0) continue;
    const std::string& name = p.phoneNames[code];
    // The digit is the last character of the phone name. Names that end in anything but 1 or 2 are
    // skipped below, so a build without such names gets no marks.
    char digit = name.empty() ? '0' : name.back();
    if (digit != '1' && digit != '2') continue;
    size_t at = k - 1;
    uint8_t before = (*phones)[k - 1].phone;
    // Stepping back over the onset is allowed only while the mark stays inside the word. With
    // phones vowel, B, stressed vowel, the mark goes on the first vowel; with K, stressed vowel,
    // it stays on K, since nothing precedes K in the word.
    if (k - 1 > first && p.vowel[before] == 0 && p.phoneNames[before] != "NG") at = k - 2;
    (*phones)[at].stressMark = digit;
  }
}

// Cuts the phones into words and marks each one. A word runs until the next pause, the next phone
// flagged wordStart or the end of the list, so the wordStart flags must be final before this call.
void MarkAllWordStress(const LangProfile& p, std::vector<SpeakerPhone>* phones) {
  size_t i = 0;
  while (i < phones->size()) {
    if ((*phones)[i].phone == kPausePhone) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < phones->size() && (*phones)[j + 1].phone != kPausePhone && !(*phones)[j + 1].wordStart) ++j;
    MarkWordStress(p, phones, i, j);
    i = j + 1;
  }
}

// Formant-like spectral envelope of a phone, from its code.
struct Envelope {
  double f[3];
  double gain;
};

// Derives three resonance frequencies from the code alone, so a phone sounds the same wherever it
// occurs. Code 10 gives 280 + 10 = 290 Hz, 900 + 1310 = 2210 Hz and 2300 + 710 = 3010 Hz. Vowels
// are loudest, then plain voiced consonants, then the rest.
Envelope EnvelopeOf(const LangProfile& p, uint8_t code) {
  Envelope e;
  e.f[0] = 280 + (code * 53) % 520;
  e.f[1] = 900 + (code * 131) % 1500;
  e.f[2] = 2300 + (code * 71) % 900;
  e.gain = p.vowel[code] != 0 ? 1.0 : (p.voicing[code] == 1 ? 0.6 : 0.35);
  return e;
}

// Adds three bell-shaped peaks. Each gives its full weight at its centre and half of it one
// bandwidth away. The constant 0.02 keeps harmonics far from all peaks from vanishing.
double EnvelopeAt(const Envelope& e, double hz) {
  double a = 0;
  const double bw[3] = {90, 140, 220};
  const double g[3] = {1.0, 0.6, 0.3};
  for (int i = 0; i < 3; ++i) {
    double d = (hz - e.f[i]) / bw[i];
    a += g[i] / (1.0 + d * d);
  }
  return e.gain * (a + 0.02);
}

// Fills samples, pitch marks and voicing flags from the phone list, whose ends must already be
// final and ascending. It works in two passes: the first lays out the periods, the second renders
// each period between its two marks.
void SynthesiseRecording(const LangProfile& p, int32_t index, SpeakerRecording* rec) {
  const int32_t n = rec->phones.empty() ? 0 : rec->phones.back().end;
  rec->samples.assign(static_cast<size_t>(n), 0);
  std::vector<uint8_t> phoneAt(static_cast<size_t>(n), kPausePhone);
  int32_t start = 0;
  for (const SpeakerPhone& ph : rec->phones) {
    for (int32_t t = start; t < ph.end; ++t) phoneAt[static_cast<size_t>(t)] = ph.phone;
    start = ph.end;
  }
  auto voicedAt = [&](int32_t t) {
    // The index is limited because the mark loop also asks about t == n, when the last period ends
    // exactly at the end of the recording.
    uint8_t c = phoneAt[static_cast<size_t>(std::min(t, n - 1))];
    return c != kPausePhone && (p.voicing[c] == 1 || p.voicing[c] == 3);
  };
  // Pitch marks: pulses on the F0 contour where there is voice, fixed
  // spacing elsewhere.
  rec->pitchMarks.clear();
  // There is always one flag fewer than there are marks, since a flag describes the stretch
  // between two marks. The rendering loop depends on this when it reads mark k + 1.
  rec->periodVoiced.clear();
  int32_t t = 0;
  while (true) {
    bool v = voicedAt(t);
    // Voicing is read only at the period's start, so a period that crosses into another phone
    // keeps the kind it began with. Both spacings are multiples of 4 (112 = 28 x 4) and the first
    // mark is 0, so every mark is a multiple of 4 as well.
    int32_t period = v ? Round4(kSpeakerSampleRate / SyntheticF0(index, t)) : kUnvoicedMarkSpacing;
    rec->pitchMarks.push_back(t);
    // A period that would pass the end is not opened. The samples after the last mark keep the
    // zeros they were assigned above.
    if (t + period > n) break;
    rec->periodVoiced.push_back(v ? 1 : 0);
    t += period;
  }

  // The size must stay a power of two, because the phase is wrapped below with a bit mask instead
  // of a division.
  constexpr int32_t kTable = 4096;
  std::vector<double> cosTable(kTable);
  for (int32_t i = 0; i < kTable; ++i) cosTable[static_cast<size_t>(i)] = std::cos(2.0 * M_PI * i / kTable);
  Noise noise;
  // Each recording gets its own noise sequence, yet repeated runs produce identical samples.
  noise.state = 777u + static_cast<uint32_t>(index) * 9973u;
  double prevNoise = 0;
  const size_t periods = rec->periodVoiced.size();
  std::vector<double> amp, nextAmp;
  // Computes the harmonic amplitudes of period k, up to but not including 5000 Hz. A 168-sample
  // period is 131.25 Hz and gets 38 harmonics, the last at 4987.5 Hz. The list stays empty for an
  // unvoiced period and past the last one, which the caller uses for k + 1 at the end.
  auto harmonics = [&](size_t k, std::vector<double>* out) {
    out->clear();
    if (k >= periods || rec->periodVoiced[k] == 0) return;
    int32_t a = rec->pitchMarks[k], b = rec->pitchMarks[k + 1];
    double f0 = static_cast<double>(kSpeakerSampleRate) / (b - a);
    Envelope e = EnvelopeOf(p, phoneAt[static_cast<size_t>(a)]);
    for (int32_t h = 1; h * f0 < 5000.0; ++h) out->push_back(2600.0 * EnvelopeAt(e, h * f0));
  };
  for (size_t k = 0; k < periods; ++k) {
    int32_t a = rec->pitchMarks[k], b = rec->pitchMarks[k + 1];
    const int32_t len = b - a;
    harmonics(k, &amp);
    harmonics(k + 1, &nextAmp);
    for (int32_t s = a; s < b; ++s) {
      uint8_t code = phoneAt[static_cast<size_t>(s)];
      double w = static_cast<double>(s - a) / len;
      double v = 0;
      if (!amp.empty()) {
        // The phase of the first harmonic runs from 0 to just under one table length over the
        // period. Adding it once per harmonic yields its multiples, so all cosines start at their
        // peak on the mark, which puts the pulse exactly there.
        const uint32_t phase = static_cast<uint32_t>((s - a) * kTable / len);
        uint32_t at = 0;
        for (size_t h = 0; h < amp.size(); ++h) {
          at += phase;
          // Amplitudes glide linearly to those of the next period, which avoids steps at the
          // marks. A harmonic the next period lacks fades to zero, as do all of them before an
          // unvoiced period.
          double target = h < nextAmp.size() ? nextAmp[h] : 0.0;
          double level = (1.0 - w) * amp[h] + w * target;
          v += level * cosTable[at & (kTable - 1)];
        }
      }
      // Noise is drawn for every sample, even where its gain is 0, so the sequence position
      // depends only on the sample number and not on the phones.
      double raw = noise.Next();
      double gain = 0;
      double colour = 0;
      if (code == kPausePhone) {
        // Pauses get faint noise instead of digital silence. Uniform noise of +-6 has a mean
        // square of 12, about 11 dB on the header's energy scale and so well under its 30 dB limit
        // for silence.
        gain = 6;
      } else if (p.voicing[code] == 2) {
        // The gain lies between 1400 and 2999 and, like the filter, depends on the code. Code 40
        // gives 1400 + 1480 = 2880, and 40 % 3 = 1 selects 0.5. A negative colour favours high
        // frequencies, a positive one low frequencies.
        gain = 1400 + (code * 37) % 1600;
        colour = ((code % 3) == 0) ? -0.7 : ((code % 3) == 1 ? 0.5 : 0.0);
      } else if (p.voicing[code] == 3) {
        gain = 500;
        colour = -0.5;
      }
      double shaped = raw + colour * prevNoise;
      prevNoise = raw;
      v += gain * shaped;
      // Limiting comes before the cast because a sum beyond the 16-bit range would not survive the
      // narrowing.
      rec->samples[static_cast<size_t>(s)] = static_cast<int16_t>(std::clamp(std::lround(v), -32000L, 32000L));
    }
  }
}

// Accepts a string only if all of it is a finite number, so "0.5s", "nan" and "inf" are refused.
// The output is left untouched on failure.
bool ParseNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> f;
  std::string w;
  while (in >> w) f.push_back(w);
  return f;
}

bool ReadLines(const std::string& path, std::vector<std::string>* lines, std::string* error) {
  std::ifstream in(path);
  if (!in) return Fail(error, "cannot read '" + path + "'");
  std::string line;
  while (std::getline(in, line)) {
    // Files with Windows line ends would otherwise keep a carriage return at the end of each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(line);
  }
  return true;
}

// `end-time label` lines (an optional middle column is ignored); a line that
// is just "#" ends a header. Times in seconds.
bool ReadTimedLabels(const std::string& path, std::vector<std::pair<int32_t, std::string>>* out, std::string* error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, &lines, error)) return false;
  size_t from = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The whole line must be "#", so a label line such as "0.5 #", where # names a pause, does not
    // count. The last such line wins.
    if (Fields(lines[i]) == std::vector<std::string>{"#"}) from = i + 1;
  }
  for (size_t i = from; i < lines.size(); ++i) {
    std::vector<std::string> f = Fields(lines[i]);
    double seconds = 0;
    // Lines without a leading number and a label are skipped silently; only an out-of-range time
    // is an error. "0.25 125 ah" becomes sample 5513 (5512.5 rounded) with the label "ah".
    if (f.size() < 2 || !ParseNumber(f[0], &seconds)) continue;
    // The limit of one hour also keeps the sample position, at most 79380000, well inside 32 bits.
    if (seconds < 0 || seconds > 3600) return Fail(error, "'" + path + "' line " + std::to_string(i + 1) + ": bad time");
    out->push_back({static_cast<int32_t>(std::lround(seconds * kSpeakerSampleRate)), f.back()});
  }
  if (out->empty()) return Fail(error, "'" + path + "' holds no labels");
  return true;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Walks the RIFF chunks, remembers format and data, and checks them only after the walk, so their
// order does not matter and unknown chunks are passed over.
bool ReadWav(const std::string& path, std::vector<int16_t>* samples, std::string* error) {
  std::vector<uint8_t> b;
  if (!ReadFile(path, &b, error)) return false;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return Fail(error, "'" + path + "' is not a WAV file");
  }
  size_t at = 12;
  int32_t channels = 0, rate = 0, bits = 0, format = 0;
  const uint8_t* data = nullptr;
  size_t dataBytes = 0;
  while (at + 8 <= b.size()) {
    uint32_t size = Le32(b, at + 4);
    size_t body = at + 8;
    // Shortening the size to what the file holds also bounds every later read from the chunk,
    // including the frame count taken from dataBytes.
    if (size > b.size() - body) size = static_cast<uint32_t>(b.size() - body);  // a truncated last chunk
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = Le16(b, body);
      channels = Le16(b, body + 2);
      rate = static_cast<int32_t>(Le32(b, body + 4));
      bits = Le16(b, body + 14);
      if (format == 0xFFFE && size >= 26) format = Le16(b, body + 24);  // extensible: the sub-format
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      data = b.data() + body;
      dataBytes = size;
    }
    // RIFF chunks start at even offsets, so an odd-sized one is followed by a padding byte that
    // its size does not count.
    at = body + size + (size & 1);
  }
  if (format != 1 || bits != 16 || channels < 1 || channels > 2 || data == nullptr) {
    return Fail(error, "'" + path + "': only 16-bit PCM WAV, mono or stereo, is read");
  }
  if (rate != kSpeakerSampleRate) {
    return Fail(error, "'" + path + "' is at " + std::to_string(rate) + " Hz; resample it to 22050 Hz first");
  }
  // The channel check above rules out a division by zero. An incomplete frame at the end is
  // dropped.
  size_t frames = dataBytes / (2 * static_cast<size_t>(channels));
  samples->resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    // Stereo is mixed down by averaging in 32 bits, where two 16-bit values cannot overflow. Left
    // 100 and right 103 give 203 / 2 = 101; the division truncates toward zero.
    int32_t sum = 0;
    for (int32_t c = 0; c < channels; ++c) {
      size_t o = (i * static_cast<size_t>(channels) + static_cast<size_t>(c)) * 2;
      sum += static_cast<int16_t>(data[o] | data[o + 1] << 8);
    }
    (*samples)[i] = static_cast<int16_t>(sum / channels);
  }
  return true;
}

// The comparison is exact, case included: "sil" and "SIL" are listed, "Sil" is not and would be
// looked up as a phone.
bool IsPauseName(const std::string& s) {
  static const char* const kPauses[] = {"pau", "sil", "sp", "#", "h#", "_", "silence", "spn", "SIL", "PAU"};
  for (const char* p : kPauses) {
    if (s == p) return true;
  }
  return false;
}

struct CommandLine {
  std::vector<std::string> operands;
  std::string lang = "ire";
  std::string speakerFolder;
};

// Sorts the arguments into options and operands. An option may be written "--lang cfr" or
// "--lang=cfr", and a repeated one overrides the earlier value. A lone "-" counts as an operand.
// Where allowSpeaker is false, --speaker is reported as unknown.
bool ParseCommandLine(const std::vector<std::string>& args, bool allowSpeaker, CommandLine* cl, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* option, std::string* out) {
      std::string prefix = std::string(option) + "=";
      if (a == option) {
        // The value is taken by advancing the outer loop's index, which the lambda holds by
        // reference, so the loop does not see it again as an operand.
        if (i + 1 >= args.size()) return Fail(error, std::string(option) + " needs a value");
        *out = args[++i];
        return true;
      }
      *out = a.substr(prefix.size());
      return true;
    };
    if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
      if (!value("--lang", &cl->lang)) return false;
    } else if (allowSpeaker && (a == "--speaker" || a.rfind("--speaker=", 0) == 0)) {
      if (!value("--speaker", &cl->speakerFolder)) return false;
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail(error, "unknown option '" + a + "'");
    } else {
      cl->operands.push_back(a);
    }
  }
  return true;
}

bool WriteSpeakerContainer(const std::string& folder, const SpeakerWriteResult& r, std::string* path, std::string* error) {
  std::error_code ec;
  // An existing folder is no error here, so a container can be written into a folder that is
  // already in use.
  fs::create_directories(folder, ec);
  if (ec) return Fail(error, "cannot create '" + folder + "': " + ec.message());
  *path = (fs::path(folder) / kDefaultContainerName).string();
  return WriteContainer(*path, r.entries, kDefaultKey, error);
}

void Summarise(std::ostream& out, const std::string& path, const SpeakerWriteResult& r) {
  out << "wrote " << r.units.size() << " units in " << r.classCount << " classes (" << r.entries.size()
      << " entries) to " << path << "\n";
  char line[160];
  std::snprintf(line, sizeof line, "lowest codec SNR %.1f dB (voiced units %.1f dB); %d phones made no unit\n",
                r.minSnrDb, r.minVoicedSnrDb, r.droppedPhones);
  out << line;
}

}  // namespace

double SyntheticF0(int32_t recording, int32_t sample) {
  // A slow fall and rise between about 100 and 160 Hz, shifted per recording.
  double t = static_cast<double>(sample) / kSpeakerSampleRate;
  // The extremes are 155 Hz and 130 - 25 - 8 = 97 Hz, which Round4 turns into periods of 144 to
  // 228 samples. The recording number shifts the cosine by that many radians and lowers the level
  // by 0, 4 or 8 Hz.
  return 130.0 + 25.0 * std::cos(2.0 * M_PI * t / 1.7 + recording) - 4.0 * (recording % 3);
}

SpeakerDescription MakeSyntheticSpeaker(const LangProfile& p, const SyntheticSpeakerOptions& options) {
  std::vector<uint8_t> vowels, consonants;
  int32_t seen = 0;
  for (int32_t c = 1; c < p.phoneTableSize && c < 256; ++c) {
    // Codes without a voicing value are not phones. They are skipped before counting, so the
    // stride below steps over real phones only; a stride under 1 is treated as 1.
    if (p.voicing[static_cast<size_t>(c)] == 0) continue;
    if (seen++ % std::max(1, options.phoneStride) != 0) continue;
    (p.vowel[static_cast<size_t>(c)] != 0 ? vowels : consonants).push_back(static_cast<uint8_t>(c));
  }
  // Every phone once: each consonant followed by its share of the vowels.
  std::vector<uint8_t> sequence;
  size_t v = 0;
  for (size_t c = 0; c < consonants.size(); ++c) {
    sequence.push_back(consonants[c]);
    size_t left = consonants.size() - c;
    // Rounds the remaining vowels up over the remaining consonants, so the shares stay even and
    // the last consonant takes what is left. Three consonants and seven vowels give shares of 3, 2
    // and 2. The loop that follows adds vowels only when there are no consonants at all.
    size_t take = (vowels.size() - v + left - 1) / left;
    for (size_t k = 0; k < take && v < vowels.size(); ++k) sequence.push_back(vowels[v++]);
  }
  while (v < vowels.size()) sequence.push_back(vowels[v++]);

  // Words of three phones, phrases of four words, recordings of two phrases.
  const int32_t kWord = 3, kPhrase = 4 * kWord, kRecording = 2 * kPhrase;
  std::vector<std::vector<uint8_t>> recordings;
  for (size_t i = 0; i < sequence.size(); i += kRecording) {
    recordings.emplace_back(sequence.begin() + static_cast<std::ptrdiff_t>(i),
                            sequence.begin() + static_cast<std::ptrdiff_t>(std::min(sequence.size(), i + kRecording)));
  }
  // The first phrase once more, so that some classes have several members.
  recordings.emplace_back(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(kPhrase, sequence.size())));

  SpeakerDescription speaker;
  SpeakerSubDatabase gen{"syn_gen", "GEN", {}, {}};
  SpeakerSubDatabase num{"syn_num", "NUM", {}, {}};
  for (size_t r = 0; r < recordings.size(); ++r) {
    SpeakerRecording rec;
    rec.label = "synthetic-" + std::to_string(r + 1);
    rec.question = r == 1;
    const int32_t pause = 2646;  // 120 ms
    int32_t at = pause;
    rec.phones.push_back({kPausePhone, at, false, '0'});
    const std::vector<uint8_t>& phones = recordings[r];
    for (size_t i = 0; i < phones.size(); ++i) {
      if (i > 0 && i % kPhrase == 0) {
        at += 1985;  // 90 ms between phrases
        rec.phones.push_back({kPausePhone, at, false, '0'});
      }
      uint8_t code = phones[i];
      int32_t base = p.vowel[code] != 0 ? 1213 : (p.voicing[code] == 2 ? 970 : 882);
      // Varies the length in steps of 24 samples, from -96 to +96, so durations differ between
      // phones and positions. A vowel with code 10 at i = 2 has (290 + 14) % 9 = 7, hence 1213 +
      // 168 - 96 = 1285 samples. The shortest phone, 786 samples, is longer than three of the
      // longest pitch periods (228).
      at += base + static_cast<int32_t>((code * 29 + i * 7) % 9) * 24 - 96;
      rec.phones.push_back({code, at, i % kWord == 0, '0'});
    }
    at += pause;
    rec.phones.push_back({kPausePhone, at, false, '0'});
    // Both calls need the finished phone list: the first looks ahead for word ends, the second
    // takes the recording's length from the final pause.
    MarkAllWordStress(p, &rec.phones);
    SynthesiseRecording(p, static_cast<int32_t>(r), &rec);
    // The repeated first phrase goes to the NUM sub-database, everything else to GEN. A lone
    // recording stays in GEN.
    bool last = r + 1 == recordings.size() && recordings.size() > 1;
    SpeakerSubDatabase& sub = last ? num : gen;
    rec.nameIndex = static_cast<int32_t>(sub.unitTypeNames.size());
    // The name is built from the overall recording number, not the position in the sub-database,
    // so the two sub-databases never share a name: 0 gives "syn_a0", 27 gives "syn_b1". Unit files
    // are named after it in one common folder.
    sub.unitTypeNames.push_back("syn_" + std::string(1, static_cast<char>('a' + r % 26)) + std::to_string(r / 26));
    sub.recordings.push_back(std::move(rec));
  }
  if (!gen.recordings.empty()) speaker.subDatabases.push_back(std::move(gen));
  if (!num.recordings.empty()) speaker.subDatabases.push_back(std::move(num));
  return speaker;
}

bool ReadLabelledFolder(const LangProfile& profile, const std::string& folder, SpeakerDescription* speaker,
                        std::vector<std::string>* notes, std::string* error) {
  std::error_code ec;
  std::vector<fs::path> wavs;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (e.is_regular_file() && ext == ".wav") wavs.push_back(e.path());
  }
  if (ec) return Fail(error, "cannot read folder '" + folder + "': " + ec.message());
  if (wavs.empty()) return Fail(error, "no WAV files in '" + folder + "'");
  // Directory order is unspecified; sorting makes the grouping and numbering of the recordings
  // repeatable.
  std::sort(wavs.begin(), wavs.end());

  // Unit-type names group the recordings so that the container keeps room
  // for the common data and the trees.
  constexpr size_t kMaxNames = 16;
  // Rounded up, so that no more than 16 names arise. 40 files give 3 per name and 14 names; 16
  // files or fewer get one name each.
  const size_t perName = (wavs.size() + kMaxNames - 1) / kMaxNames;
  SpeakerSubDatabase sub{"speech", "GEN", {}, {}};
  int32_t estimated = 0, withoutWords = 0;
  for (size_t w = 0; w < wavs.size(); ++w) {
    SpeakerRecording rec;
    rec.label = wavs[w].filename().string();
    if (!ReadWav(wavs[w].string(), &rec.samples, error)) return false;
    fs::path base = wavs[w];
    base.replace_extension();
    std::vector<std::pair<int32_t, std::string>> labels;
    if (!ReadTimedLabels(base.string() + ".lab", &labels, error)) return false;
    int32_t prevEnd = 0;
    bool afterPause = true;
    for (const auto& [end, name] : labels) {
      bool pause = IsPauseName(name);
      int32_t code = pause ? kPausePhone : PhoneCodeOf(profile, name);
      // The sign is tested first because -1 must not reach the table. One unknown label rejects
      // the whole folder.
      if (!pause && (code < 0 || profile.voicing[static_cast<size_t>(code)] == 0)) {
        return Fail(error, Q(base.string() + ".lab") + ": " + Q(name) + " is not a phone of the " + profile.code + " build");
      }
      int32_t clipped = std::min<int32_t>(end, static_cast<int32_t>(rec.samples.size()));
      // This also drops labels that run backwards or begin past the end of the audio, which keeps
      // the phone ends strictly ascending. A dropped pause does not set afterPause, so it starts
      // no new word.
      if (clipped <= prevEnd) continue;  // zero-length labels carry no audio
      SpeakerPhone ph;
      ph.end = clipped;
      ph.phone = static_cast<uint8_t>(code);
      ph.wordStart = !pause && afterPause;
      afterPause = pause;
      rec.phones.push_back(ph);
      prevEnd = clipped;
    }
    if (rec.phones.empty()) return Fail(error, Q(base.string() + ".lab") + " labels no audio");
    std::vector<std::pair<int32_t, std::string>> words;
    std::string ignored;
    // The word file is optional to the point that an unreadable or malformed one counts as absent;
    // its error text is discarded.
    if (fs::exists(base.string() + ".wrd") && ReadTimedLabels(base.string() + ".wrd", &words, &ignored)) {
      // A phone starts a word when a word ends where it starts.
      int32_t start = 0;
      for (SpeakerPhone& ph : rec.phones) {
        for (const auto& wd : words) {
          // The tolerance of 22 samples is about 1 ms and absorbs rounding between the two label
          // files. A word ending at 11025 makes a phone starting at 11030 a word start. Word
          // starts already set after pauses remain.
          if (std::abs(wd.first - start) <= 22) ph.wordStart = ph.phone != kPausePhone;
        }
        start = ph.end;
      }
    } else {
      ++withoutWords;
    }
    // Must come after the word labels are applied, since the stress marks are placed within the
    // words those flags delimit.
    MarkAllWordStress(profile, &rec.phones);
    std::vector<int32_t> voiced;
    std::vector<std::string> pmLines;
    std::string pmError;
    if (fs::exists(base.string() + ".pm") && ReadLines(base.string() + ".pm", &pmLines, &pmError)) {
      for (const std::string& l : pmLines) {
        std::vector<std::string> f = Fields(l);
        double seconds = 0;
        // Only the first field of a line counts; blank lines, text and negative times are ignored.
        if (!f.empty() && ParseNumber(f[0], &seconds) && seconds >= 0) {
          voiced.push_back(static_cast<int32_t>(std::lround(seconds * kSpeakerSampleRate)));
        }
      }
    } else {
      voiced = EstimateVoicedPitchMarks(rec.samples);
      ++estimated;
    }
    CompletePitchMarks(static_cast<int32_t>(rec.samples.size()), voiced, &rec.pitchMarks, &rec.periodVoiced);
    size_t name = w / perName;
    // The group number grows by at most one per file, so appending a single name keeps it equal to
    // the name's index.
    if (name >= sub.unitTypeNames.size()) {
      sub.unitTypeNames.push_back((name < 10 ? "part0" : "part") + std::to_string(name));
    }
    rec.nameIndex = static_cast<int32_t>(name);
    sub.recordings.push_back(std::move(rec));
  }
  if (estimated > 0) {
    notes->push_back(std::to_string(estimated) +
                     " recordings had no pitch-mark file: marks were estimated (autocorrelation F0, peak picking)");
  }
  if (withoutWords > 0) {
    notes->push_back(std::to_string(withoutWords) +
                     " recordings had no word labels: each stretch between pauses was taken as one word");
  }
  // Earlier sub-databases are replaced only once every recording has been read, so a failed read
  // leaves the description as it was. The speaker folder name is not touched here.
  speaker->subDatabases.clear();
  speaker->subDatabases.push_back(std::move(sub));
  return true;
}

int SynthSpeakerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLine cl;
  std::string error;
  // A parse failure fills the error text, while a wrong operand count leaves it empty, which
  // selects the usage line. Such command-line mistakes return 2; failures while building or
  // writing return 1.
  if (!ParseCommandLine(args, false, &cl, &error) || cl.operands.size() != 1) {
    err << "kxdb: " << (error.empty() ? "usage: kxdb synth-speaker FOLDER [--lang ire|ste|cfr]" : error)
        << " (try 'kxdb help')\n";
    return 2;
  }
  const LangProfile* profile = FindLangProfile(cl.lang);
  if (profile == nullptr) {
    err << "kxdb: unknown language '" << cl.lang << "': give ire, ste or cfr (try 'kxdb help')\n";
    return 2;
  }
  SpeakerDescription speaker = MakeSyntheticSpeaker(*profile, SyntheticSpeakerOptions{});
  SpeakerWriteResult result;
  std::string path;
  // The container is written only if the database was built, and the two share one error text
  // because at most one of them can fail.
  if (!WriteSpeakerDatabase(*profile, speaker, SpeakerWriteOptions{}, &result, &error) ||
      !WriteSpeakerContainer(cl.operands[0], result, &path, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  Summarise(out, path, result);
  return 0;
}

int SpeakerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(args, true, &cl, &error) || cl.operands.size() != 2) {
    err << "kxdb: "
        << (error.empty() ? "usage: kxdb speaker LABELLED_FOLDER OUT_FOLDER [--lang ire|ste|cfr] [--speaker NAME]" : error)
        << " (try 'kxdb help')\n";
    return 2;
  }
  const LangProfile* profile = FindLangProfile(cl.lang);
  if (profile == nullptr) {
    err << "kxdb: unknown language '" << cl.lang << "': give ire, ste or cfr (try 'kxdb help')\n";
    return 2;
  }
  SpeakerDescription speaker;
  std::vector<std::string> notes;
  SpeakerWriteResult result;
  std::string path;
  speaker.speakerFolder = cl.speakerFolder;
  if (!ReadLabelledFolder(*profile, cl.operands[0], &speaker, &notes, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  speaker.speakerFolder = cl.speakerFolder;
  if (!WriteSpeakerDatabase(*profile, speaker, SpeakerWriteOptions{}, &result, &error) ||
      !WriteSpeakerContainer(cl.operands[1], result, &path, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  // Notes are printed only after the container has been written, so a failed run shows just its
  // error.
  for (const std::string& n : notes) out << "note: " << n << "\n";
  Summarise(out, path, result);
  return 0;
}

}  // namespace kxdb
