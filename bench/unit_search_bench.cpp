// Unit selection on a large synthetic speaker: the time to select the units
// of a long text's worth of phrases, per second of the speech selected.
//
// Two speakers of about 30,000 units each (1,200 recordings of random phone
// sequences): one over every phone of the build, whose classes hold one or
// two units, and one over 14 phones, whose classes are large. Each is written
// once by the database tool into a cache folder below the temporary
// directory (about 40 s) and loaded by the engine's readers. The text is
// another set of random phone sequences over the same phones, marked the way
// the front end marks its targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/unit_search.h"
#include "bench_random.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"

namespace fs = std::filesystem;

namespace {

// 1200 recordings of at least 24 phones make 28,800 phones. Words that run past the 24th phone and
// the pauses bring the total to about 30,000.
constexpr int32_t kRecordings = 1200;
constexpr int32_t kPhonesPerRecording = 24;
constexpr int32_t kTextPhrases = 120;
// A cached speaker is reused as long as its stamp file holds exactly this line. The numbers in it
// are plain text, not derived from the constants above, so any change to how the speaker is made
// needs a new stamp, or the old database is loaded again.
constexpr const char* kCacheStamp = "unit-search-bench 4 1200x24";

using Random = BenchRandom;

struct PhoneSet {
  std::vector<uint8_t> vowels, consonants;
};

// The build's phones; with `few`, only 6 vowels and 8 consonants.
PhoneSet PhonesOf(const kxdb::LangProfile& p, bool few) {
  PhoneSet s;
  // Code 0 is left out, and codes stop at 255 because the lists hold them as bytes.
  for (int32_t c = 1; c < p.phoneTableSize && c < 256; ++c) {
    // A phone with voicing 0 goes into neither list.
    if (p.voicing[static_cast<size_t>(c)] == 0) continue;
    (p.vowel[static_cast<size_t>(c)] != 0 ? s.vowels : s.consonants).push_back(static_cast<uint8_t>(c));
  }
  // Takes every third phone, so the small set is spread over the table instead of being its first
  // entries. The vowels come from indexes 0, 3, 6, 9, 12 and 15; a list too short for that yields
  // fewer.
  if (few) {
    std::vector<uint8_t> v, c;
    for (size_t i = 0; i < s.vowels.size() && v.size() < 6; i += 3) v.push_back(s.vowels[i]);
    for (size_t i = 0; i < s.consonants.size() && c.size() < 8; i += 3) c.push_back(s.consonants[i]);
    s.vowels = v;
    s.consonants = c;
  }
  return s;
}

// A word of 2-5 phones, consonants and vowels mostly alternating.
std::vector<uint8_t> RandomWord(const PhoneSet& set, Random& r) {
  // Below(4) adds 0 to 3, which gives the 2 to 5 phones. One word in three starts with a vowel.
  const int32_t n = 2 + r.Below(4);
  bool vowel = r.Below(3) == 0;
  std::vector<uint8_t> w;
  for (int32_t i = 0; i < n; ++i) {
    const std::vector<uint8_t>& from = vowel ? set.vowels : set.consonants;
    // Neither list may be empty here, since a phone is drawn from whichever kind is due.
    w.push_back(from[static_cast<size_t>(r.Below(static_cast<int32_t>(from.size())))]);
    // One time in five the kind is kept, which produces clusters such as two consonants in a row.
    vowel = r.Below(5) == 0 ? vowel : !vowel;
  }
  return w;
}

// Length in samples: a base by phone kind plus a step from -96 to +96 in multiples of 24. A vowel
// thus lasts 1104 to 1296 samples, and the shortest possible phone 804.
int32_t PhoneSamples(const kxdb::LangProfile& p, uint8_t code, Random& r) {
  const int32_t base = p.vowel[code] != 0 ? 1200 : (p.voicing[code] == 2 ? 980 : 900);
  return base + r.Below(9) * 24 - 96;
}

// Harmonic voiced phones on a slow F0 contour, coloured noise elsewhere.
void Synthesise(const kxdb::LangProfile& p, int32_t index, kxdb::SpeakerRecording* rec) {
  const int32_t n = rec->phones.back().end;
  // One phone code per sample, so the steps below can ask for the phone at any time without
  // searching the list.
  std::vector<uint8_t> phoneAt(static_cast<size_t>(n), kxdb::kPausePhone);
  int32_t start = 0;
  for (const kxdb::SpeakerPhone& ph : rec->phones) {
    std::fill(phoneAt.begin() + start, phoneAt.begin() + ph.end, ph.phone);
    start = ph.end;
  }
  auto voiced = [&](int32_t t) {
    // The clamp keeps a time at or past the end on the last sample.
    const uint8_t c = phoneAt[static_cast<size_t>(std::min(t, n - 1))];
    return c != kxdb::kPausePhone && (p.voicing[c] == 1 || p.voicing[c] == 3);
  };
  // The contour stays between 97 and 157 Hz: 115 plus 0 to 24 by recording, plus or minus 18 from
  // the slow sine.
  auto f0 = [&](int32_t t) { return 115.0 + 6.0 * (index % 5) + 18.0 * std::sin(t / 4000.0 + index); };
  std::vector<int32_t> voicedMarks;
  for (int32_t t = 0; t < n;) {
    if (voiced(t)) {
      // Marks are rounded down to a multiple of four, for example 203 to 200. The position t
      // itself stays unrounded, so this rounding does not add up from period to period.
      voicedMarks.push_back(t / 4 * 4);
      t += static_cast<int32_t>(kxdb::kSpeakerSampleRate / f0(t));
    } else {
      // Unvoiced stretches are scanned in steps of 16 samples. A voiced phone is found at most 15
      // samples late and cannot be stepped over, as it lasts at least 804.
      t += 16;
    }
  }
  kxdb::CompletePitchMarks(n, voicedMarks, &rec->pitchMarks, &rec->periodVoiced);

  rec->samples.assign(static_cast<size_t>(n), 0);
  // Seeded by the recording's index, 777 for the first and 10750 for the second, so its noise does
  // not depend on which recordings were made before it.
  Random noise{777u + static_cast<uint32_t>(index) * 9973u};
  double previous = 0;
  // Written as k + 1 < size because size - 1 would wrap to a huge number on an empty list.
  for (size_t k = 0; k + 1 < rec->pitchMarks.size(); ++k) {
    const int32_t a = rec->pitchMarks[k], b = rec->pitchMarks[k + 1];
    // The phone at the start of the period colours all of it, even where the next phone begins
    // inside it.
    const uint8_t code = phoneAt[static_cast<size_t>(a)];
    const bool v = k < rec->periodVoiced.size() && rec->periodVoiced[k] != 0;
    const double period = b - a;
    // Each code gets its own pair of resonances, 400 to 899 Hz and 1200 to 2399 Hz. Code 10 gives
    // 400 + 30 = 430 and 1200 + 970 = 2170. This makes the phones differ in spectrum.
    const double formant1 = 400.0 + (code * 53) % 500, formant2 = 1200.0 + (code * 97) % 1200;
    for (int32_t s = a; s < b; ++s) {
      double x = 0;
      if (v) {
        for (int32_t h = 1; h * kxdb::kSpeakerSampleRate / period < 4500.0; ++h) {
          const double hz = h * kxdb::kSpeakerSampleRate / period;
          // Two bell curves around the resonances, the second weaker; the 0.02 keeps a little of
          // each harmonic far from both.
          const double level = 2600.0 * (std::exp(-std::pow((hz - formant1) / 250.0, 2)) +
                                         0.6 * std::exp(-std::pow((hz - formant2) / 350.0, 2)) + 0.02);
          // The phase counts from the period's start, so all harmonics peak together at the pitch
          // mark.
          x += level * std::cos(2.0 * M_PI * h * (s - a) / period);
        }
      }
      const double raw = static_cast<double>(noise.Next() % 2001) - 1000.0;
      // The default noise level; the tests below replace it by voicing. With voicing 2 it lies
      // between 1.4 and 2.9, for example 1.4 + 0.9 = 2.3 for code 5. A pause gets 0.006, which
      // leaves about ten sample steps of noise at most.
      double gain = 6;
      if (code != kxdb::kPausePhone && p.voicing[code] == 2) gain = 1.4 + (code * 37) % 16 / 10.0;
      if (code != kxdb::kPausePhone && p.voicing[code] == 3) gain = 0.5;
      if (code == kxdb::kPausePhone) gain = 0.006;
      // Mixing in the previous noise value tilts the spectrum: subtracting 0.7 of it favours high
      // frequencies, adding 0.5 favours low ones. The choice depends on whether the code divides
      // by three.
      x += 1000.0 * gain * (raw / 1000.0 + ((code % 3) == 0 ? -0.7 : 0.5) * previous / 1000.0);
      previous = raw;
      // std::clamp needs one type for all its arguments, and lround returns long, hence the long
      // limits.
      rec->samples[static_cast<size_t>(s)] = static_cast<int16_t>(std::clamp(std::lround(x), -32000L, 32000L));
    }
  }
}

kxdb::SpeakerDescription LargeSpeaker(const kxdb::LangProfile& p, const PhoneSet& set) {
  // A fixed seed, so rebuilding the cache gives the same speaker and timings stay comparable.
  Random r{12345u};
  kxdb::SpeakerDescription speaker;
  kxdb::SpeakerSubDatabase gen{"big_gen", "GEN", {}, {}};
  constexpr int32_t kNames = 24;  // unit-type names (".dat" / ".upm" pairs)
  for (int32_t k = 0; k < kNames; ++k) gen.unitTypeNames.push_back("big_" + std::to_string(k));
  for (int32_t i = 0; i < kRecordings; ++i) {
    kxdb::SpeakerRecording rec;
    rec.label = "big-" + std::to_string(i);
    // The names are dealt out in turn, so each of the 24 covers 1200 / 24 = 50 recordings.
    rec.nameIndex = i % kNames;
    // The running end position in samples. It starts with the leading pause and is advanced before
    // each phone is stored, because a phone records its end.
    int32_t at = 2646;
    rec.phones.push_back({kxdb::kPausePhone, at, false, '0'});
    int32_t phones = 0;
    while (phones < kPhonesPerRecording) {
      // Tested between words only, so a pause never splits one. It can come where the phone count
      // modulo 12 is below 4, one time in three, and never directly after the leading pause.
      // Pauses do not count towards the 24 phones.
      if (phones > 0 && phones % 12 < 4 && r.Below(3) == 0) {
        at += 1985;  // a pause between phrases
        rec.phones.push_back({kxdb::kPausePhone, at, false, '0'});
      }
      const std::vector<uint8_t> word = RandomWord(set, r);
      for (size_t j = 0; j < word.size(); ++j) {
        at += PhoneSamples(p, word[j], r);
        // The flag marks the first phone of a word.
        rec.phones.push_back({word[j], at, j == 0, '0'});
        ++phones;
      }
    }
    at += 2646;
    rec.phones.push_back({kxdb::kPausePhone, at, false, '0'});
    // Has to follow the closing pause, whose end sets the length of the audio.
    Synthesise(p, i, &rec);
    gen.recordings.push_back(std::move(rec));
  }
  speaker.subDatabases.push_back(std::move(gen));
  return speaker;
}

// One phrase of the text: its words' phones, the targets marked as the
// front end marks them (strength 4 at the phrase start, 1 at word edges,
// the phrase end's weight at its last phone).
struct TextWord {
  std::vector<uint8_t> phones;
};

// Works on one phrase at a time. It first joins the phones of all its words into one list, so that
// a target's neighbours reach across word borders, and then writes the result back word by word.
// The words' phones and phone counts must be filled before the call.
void MarkText(const kxdb::LangProfile& p, SentenceRecord* sentence, int32_t firstWord, int32_t words, uint8_t boundary,
              int32_t boundaryWeight) {
  std::vector<uint8_t> phones;
  std::vector<bool> wordStart;
  for (int32_t w = firstWord; w < firstWord + words; ++w) {
    for (int32_t j = 0; j < sentence->words[w].phoneCount; ++j) {
      phones.push_back(sentence->words[w].phones[j]);
      wordStart.push_back(j == 0);
    }
  }
  const int32_t n = static_cast<int32_t>(phones.size());
  std::vector<int32_t> L(static_cast<size_t>(n), 0), R(static_cast<size_t>(n), 0);
  for (int32_t j = 0; j < n; ++j) {
    if (j == 0)
      L[static_cast<size_t>(j)] = 4;
    else if (wordStart[static_cast<size_t>(j)])
      L[static_cast<size_t>(j)] = p.leftAfterWord;
    // The test for the phrase's last phone stands first and keeps j + 1 inside the list.
    const bool last = j == n - 1 || wordStart[static_cast<size_t>(j + 1)];
    // At the phrase end the boundary's weight replaces the plain word-end weight.
    if (last) R[static_cast<size_t>(j)] = j == n - 1 ? boundaryWeight : p.weightWordEnd;
  }
  std::vector<uint8_t> edge(static_cast<size_t>(n));
  for (int32_t j = 0; j < n; ++j) {
    // Bit 7 says that the phone has a left edge, bit 6 that it has a right edge; a phone that is a
    // whole word by itself could carry both.
    edge[static_cast<size_t>(j)] =
        static_cast<uint8_t>((L[static_cast<size_t>(j)] > 0 ? 0x80 : 0) | (R[static_cast<size_t>(j)] > 0 ? 0x40 : 0));
  }
  int32_t at = 0;
  // Here at runs on through the phrase while j starts again in each word, because the targets are
  // stored per word.
  for (int32_t w = firstWord; w < firstWord + words; ++w) {
    SentenceWord& word = sentence->words[w];
    for (int32_t j = 0; j < word.phoneCount; ++j, ++at) {
      uint8_t* r = word.targets[j].bytes;
      // Bytes 0 to 4 hold the phone in the middle with two neighbours on either side. Positions
      // before the phrase get beforePhrase and positions after it the boundary phone, so the last
      // phone has the boundary in both byte 3 and byte 4.
      r[0] = at >= 2 ? phones[static_cast<size_t>(at - 2)] : p.beforePhrase;
      r[1] = at >= 1 ? phones[static_cast<size_t>(at - 1)] : p.beforePhrase;
      r[2] = phones[static_cast<size_t>(at)];
      r[3] = at + 1 < n ? phones[static_cast<size_t>(at + 1)] : boundary;
      r[4] = at + 2 < n ? phones[static_cast<size_t>(at + 2)] : boundary;
      // Packs the edge bits, the left strength in bits 3 to 5 and the right weight in bits 0 to 2.
      // The caps of 4 and 7 keep each value inside its field. The first phone of a longer word at
      // the phrase start gives 0x80 | 4 << 3 = 0xA0.
      r[5] = static_cast<uint8_t>(edge[static_cast<size_t>(at)] | (std::min(L[static_cast<size_t>(at)], 4) << 3) |
                                  std::min(R[static_cast<size_t>(at)], 7));
      r[6] = 0;
    }
  }
}

// Sentences of phrases of 3-6 words; returns the seconds of speech.
double BuildText(const kxdb::LangProfile& p, const PhoneSet& set, std::vector<std::unique_ptr<SentenceRecord>>* text) {
  // A different seed from the speaker's, so the text is not a replay of the recordings.
  Random r{987654u};
  double samples = 0;
  int32_t phrases = 0;
  while (phrases < kTextPhrases) {
    auto sentence = std::make_unique<SentenceRecord>();
    int32_t words = 0, syllables = 0;
    // A sentence takes at most 12 phrases, so the 120 phrases fill ten sentences. With up to six
    // words each, a sentence can reach 72 words, which the record's arrays have to hold.
    while (phrases < kTextPhrases && sentence->phraseCount < 12) {
      const int32_t count = 3 + r.Below(4);
      PhraseRecord& phrase = sentence->phrases[sentence->phraseCount++];
      phrase.firstWordIndex = static_cast<int16_t>(words);
      phrase.wordCount = static_cast<int16_t>(count);
      for (int32_t k = 0; k < count; ++k, ++words) {
        SentenceWord& word = sentence->words[words];
        const std::vector<uint8_t> phones = RandomWord(set, r);
        word.phoneCount = static_cast<uint8_t>(phones.size());
        SyllableRecord& syllable = sentence->syllables[syllables++];
        // Words and syllables point into the same record. The record lives on the heap and just
        // its owning pointer is moved into the list, so these pointers stay valid.
        word.syllables = &syllable;
        word.syllableCount = 1;
        syllable.phones = word.phones;
        syllable.phoneCount = word.phoneCount;
        for (int32_t i = 0; i < kSyllableF0Values; ++i) syllable.f0[i] = static_cast<int16_t>(110 + r.Below(30));
        for (size_t j = 0; j < phones.size(); ++j) {
          word.phones[j] = phones[j];
          word.stressMarks[j] = '0';
          // The lengths follow the same rule as the recordings'. Their sum gives the seconds of
          // speech that the timings are divided by.
          word.durations[j] = static_cast<int16_t>(PhoneSamples(p, phones[j], r));
          samples += word.durations[j];
        }
      }
      // phraseCount already includes this phrase, while phrases does not yet, hence the + 1 on one
      // side only.
      const bool lastOfText = phrases + 1 == kTextPhrases || sentence->phraseCount == 12;
      MarkText(p, sentence.get(), phrase.firstWordIndex, count, lastOfText ? p.sentenceEnd : p.phraseBreak,
               lastOfText ? p.weightSentenceEnd : p.weightPhraseBreak);
      ++phrases;
    }
    sentence->wordCount = static_cast<int16_t>(words);
    sentence->syllableTotal = static_cast<int16_t>(syllables);
    text->push_back(std::move(sentence));
  }
  return samples / kxdb::kSpeakerSampleRate;
}

// The loaded speaker, the text and one channel's selection storage.
struct Bench {
  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  // Kept as a member because unloading the database in the destructor needs the path again.
  std::string indexPath;
  std::vector<std::unique_ptr<SentenceRecord>> text;
  double speechSeconds = 0;
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();
  std::unique_ptr<UnitSearchWork> work = std::make_unique<UnitSearchWork>();
  bool ready = false;
  std::string error;

  explicit Bench(bool few) {
    const kxdb::LangProfile* p = kxdb::FindLangProfile("ire");
    const PhoneSet set = PhonesOf(*p, few);
    // Each speaker has its own cache folder, so switching between them does not force a rebuild.
    const fs::path dir = fs::temp_directory_path() / (few ? "kx_unit_search_bench_few" : "kx_unit_search_bench");
    const std::string folder = dir.string() + "/";
    std::string stamp;
    {
      std::ifstream in(dir / "stamp.txt");
      // Without a stamp file the string stays empty, which differs from the stamp and leads to a
      // fresh write.
      std::getline(in, stamp);
    }
    if (stamp != kCacheStamp) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      const auto start = std::chrono::steady_clock::now();
      kxdb::SpeakerWriteOptions options;
      options.complexity = 0;
      kxdb::SpeakerWriteResult result;
      if (!kxdb::WriteSpeakerDatabase(*p, LargeSpeaker(*p, set), options, &result, &error) ||
          !kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, result.entries, kxdb::kDefaultKey, &error)) {
        // No stamp has been written at this point, so the next start writes the speaker again.
        return;
      }
      // Written last, after both writers succeeded. A run that is interrupted earlier leaves a
      // folder without a stamp, which is not taken for a finished cache.
      std::ofstream(dir / "stamp.txt") << kCacheStamp << "\n";
      std::fprintf(stderr, "wrote %zu units, %d classes in %.1f s\n", result.units.size(), result.classCount,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    ByteSwapFlag = 0;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", p->speakerFolder);
    const std::string root = folder + "data-" + p->speakerFolder + "/P22/";
    indexPath = root + "mc_idx_tbl/";
    int16_t code = 0;
    // The three loads run in this order and stop at the first that fails, so the code reported is
    // the one from that step.
    if (load_dist_table(&db, (root + "ttsdata/").c_str(), &code) != 1 ||
        load_phone_idx(&db, root.c_str(), &code) != 1 ||
        load_main_db(&db, (root + "dat/").c_str(), (root + "dat/").c_str(), &code) != 1) {
      error = "load failed with code " + std::to_string(code);
      return;
    }
    // Prepares the speaker from the database, so it comes after the loads.
    UnitSelect_PrepareSpeaker(&speaker, &db);
    speechSeconds = BuildText(*p, set, &text);
    // UnitSelect_Run takes no work area as an argument, so the channel is given one here. The
    // channel only borrows it; Bench owns both.
    channel->search = work.get();
    ready = true;
  }
  ~Bench() {
    // The speaker was prepared from the database and is therefore freed before it.
    UnitSelect_FreeSpeaker(&speaker);
    UnitDatabase_Unload(&db, indexPath.c_str());
    DbContainer_Clear();
  }
};

// Each branch has its own static, so a speaker is written or loaded only when a benchmark first
// asks for it, and later calls get the same object.
Bench& TheBench(int64_t few) {
  if (few != 0) {
    static Bench bench(true);
    return bench;
  }
  static Bench bench(false);
  return bench;
}

// The whole selection of every phrase: targets and classes, then the search.
void BM_UnitSelectionPerSpeechSecond(benchmark::State& state) {
  Bench& b = TheBench(state.range(0));
  if (!b.ready) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  int64_t chosen = 0, targets = 0, candidates = 0;
  for (auto _ : state) {
    for (const auto& sentence : b.text) {
      b.channel->sentence = sentence.get();
      for (int16_t phrase = 0; phrase < sentence->phraseCount; ++phrase) {
        // The channel carries the sentence and the sentence carries the phrase to work on, so both
        // are set before the call.
        sentence->currentPhrase = phrase;
        UnitSelect_Run(b.channel.get(), &b.speaker);
        // These sums are read right after each phrase, as the channel is used again for the next.
        chosen += b.channel->chosen.count;
        targets += b.channel->targetCount;
        for (int32_t t = 0; t < b.channel->targetCount; ++t) candidates += b.channel->candidates[t].unitCount;
      }
    }
  }
  state.counters["units"] = static_cast<double>(b.db.unitTotal);
  state.counters["speech_s"] = b.speechSeconds;
  // The sums cover all iterations, so they are divided by the iterations times the 120 phrases of
  // the text.
  state.counters["chosen/phrase"] =
      static_cast<double>(chosen) / static_cast<double>(state.iterations() * kTextPhrases);
  state.counters["targets/phrase"] =
      static_cast<double>(targets) / static_cast<double>(state.iterations() * kTextPhrases);
  state.counters["kept/target"] = static_cast<double>(candidates) / static_cast<double>(targets);
  state.counters["classes"] = static_cast<double>(b.db.classes.count);
  // Seconds of selection per second of speech.
  state.counters["per_speech_s"] =
      benchmark::Counter(b.speechSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Argument 0 runs the speaker over all phones, argument 1 the one over 14 phones.
BENCHMARK(BM_UnitSelectionPerSpeechSecond)->ArgName("few_phones")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The search alone (the targets and classes built outside the timing).
void BM_UnitSearchPerSpeechSecond(benchmark::State& state) {
  Bench& b = TheBench(state.range(0));
  if (!b.ready) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  for (auto _ : state) {
    double seconds = 0;
    for (const auto& sentence : b.text) {
      b.channel->sentence = sentence.get();
      for (int16_t phrase = 0; phrase < sentence->phraseCount; ++phrase) {
        sentence->currentPhrase = phrase;
        // Fills the channel's targets and candidate classes that the search then reads; it has to
        // run before the clock is started to stay out of the result.
        UnitSelect_BuildTargets(b.channel.get(), &b.speaker);
        const auto start = std::chrono::steady_clock::now();
        UnitSelect_Search(b.channel.get(), b.work.get(), &b.speaker);
        // Adds up the search time of every phrase, so one iteration reports the whole text.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
    }
    // Replaces the library's own clock for this iteration, which would include building the
    // targets.
    state.SetIterationTime(seconds);
  }
  // The inverted rate is time divided by speech. If a pass over 300 seconds of speech took 0.6
  // seconds of search, it would show 0.002.
  state.counters["per_speech_s"] =
      benchmark::Counter(b.speechSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// UseManualTime makes the library take the times set in the loop, for the iteration count as well
// as for the counter.
BENCHMARK(BM_UnitSearchPerSpeechSecond)
    ->ArgName("few_phones")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
