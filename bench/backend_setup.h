// The back-end benchmarks' speaker and text, shared by the Google Benchmark
// program and the plain real-time-factor program (which also runs under
// qemu, so nothing here may need more than the engine and the database tool).
//
// The speaker is a voice folder when one is named; otherwise the one the
// unit-selection benchmark caches (about 30,000 units over every phone of the
// build) when that cache is there, else the database tool's small synthetic
// speaker, packed with the fixture's common data and prosody trees into a
// temporary folder and loaded through the load call into slot 0. The text is
// random phone words in sentences of 6-12 words with commas, for the
// phone-text sentence source.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_random.h"
#include "backend/unit_cache.h"
#include "core/kx_str.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "kxdb/speaker_writer.h"

namespace backend_setup {

inline constexpr const char* kCachedSpeakerStamp = "unit-search-bench 4 1200x24";
inline constexpr int32_t kSentences = 40;

using Random = BenchRandom;

// Random words of 2-5 phones over the build's phones, consonants and vowels
// mostly alternating; a comma after some words, a full stop or a question
// mark after the last of each sentence. The same seed every time, so a
// longer text starts with a shorter one's sentences.
inline std::string RandomPhoneText(const kxdb::LangProfile& p, int32_t sentences = kSentences) {
  std::vector<std::string> vowels, consonants;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (p.voicing[static_cast<size_t>(c)] == 0 || std::string(PhoneTable[c]) == "EN0") continue;
    (p.vowel[static_cast<size_t>(c)] != 0 ? vowels : consonants).push_back(PhoneTable[c]);
  }
  Random r{4242u};
  std::string text;
  for (int32_t s = 0; s < sentences; ++s) {
    const int32_t words = 6 + r.Below(7);
    for (int32_t w = 0; w < words; ++w) {
      const int32_t phones = 2 + r.Below(4);
      bool vowel = r.Below(3) == 0;
      for (int32_t i = 0; i < phones; ++i) {
        const std::vector<std::string>& from = vowel ? vowels : consonants;
        text += from[static_cast<size_t>(r.Below(static_cast<int32_t>(from.size())))] + " ";
        vowel = r.Below(5) == 0 ? vowel : !vowel;
      }
      if (w + 1 == words)
        text += r.Below(4) == 0 ? "? | " : ". | ";
      else
        text += r.Below(5) == 0 ? ", | " : "| ";
    }
  }
  return text;
}

// Loads the speaker into slot 0 and makes the text; `ready` says whether it
// worked, `error` why not. A folder it wrote is removed with it.
struct Bench {
  std::string folder;
  std::string text;
  std::string speakerKind;
  int32_t units = 0;
  bool ready = false;
  bool ownsFolder = false;
  std::string error;

  // `voice`: a built voice folder (bench/demo_voice), or null or empty for
  // the synthetic speaker.
  explicit Bench(const char* voice, int32_t sentences = kSentences) {
    namespace fs = std::filesystem;
    const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
    if (voice != nullptr && voice[0] != '\0') {
      folder = voice;
      if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != 0) {
        error = "the voice in " + folder + " did not load";
        return;
      }
      speakerKind = "demo voice";
      units = Engine_Speaker(0)->unitDb.unitTotal;
      text = RandomPhoneText(p, sentences);
      ready = true;
      return;
    }
    ownsFolder = true;
    std::vector<kxdb::ContainerEntry> speaker;
    const fs::path cache = fs::temp_directory_path() / "kx_unit_search_bench";
    std::string stamp;
    {
      std::ifstream in(cache / "stamp.txt");
      std::getline(in, stamp);
    }
    std::vector<kxdb::ContainerListing> listing;
    if (stamp == kCachedSpeakerStamp &&
        kxdb::ReadContainer((cache / kxdb::kDefaultContainerName).string(), &listing, &speaker, &error)) {
      speakerKind = "cached large speaker";
    } else {
      speaker.clear();
      kxdb::SpeakerDescription d = kxdb::MakeSyntheticSpeaker(p, {});
      kxdb::SpeakerWriteResult written;
      if (!kxdb::WriteSpeakerDatabase(p, d, {}, &written, &error)) return;
      speaker = written.entries;
      speakerKind = "small synthetic speaker";
    }
    std::vector<kxdb::ContainerEntry> entries;
    if (!kxdb::FixtureDatabaseEntries("ire", &entries, &error)) return;
    // The fixture's speaker files give way to the benchmark speaker's; its
    // prosody trees stay.
    const std::string root = std::string("data-") + kxdb::FindFixtureVoice("ire")->speakerFolder + "/P22/";
    std::vector<kxdb::ContainerEntry> merged;
    for (kxdb::ContainerEntry& e : entries) {
      if (e.name.rfind(root, 0) != 0 || e.name.rfind(root + "ttsdata/tree3/", 0) == 0) merged.push_back(std::move(e));
    }
    for (kxdb::ContainerEntry& e : speaker) {
      if (e.name.rfind(root, 0) == 0) merged.push_back(std::move(e));
    }
    // One folder per process: two programs may run at once.
    folder = (fs::temp_directory_path() / ("kx_backend_bench-" + std::to_string(getpid()))).string() + "/";
    fs::remove_all(folder);
    if (!kxdb::WriteFixtureDatabase(folder, "ire", &error, &merged)) return;
    if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != 0) {
      error = "the benchmark database did not load";
      return;
    }
    units = Engine_Speaker(0)->unitDb.unitTotal;
    text = RandomPhoneText(p, sentences);
    ready = true;
  }
  ~Bench() {
    KX_FN(KX_UNLOADTTS)(0);
    if (ownsFolder) std::filesystem::remove_all(folder);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;
};

// Speaks the whole text on one channel; the samples rendered. `status`
// stops the renderer where WaveStatus says. `prepare`, when given, sees the
// channel before it starts (with `context`); with `hash`, every sample is
// folded into it (FNV-1a over the little-endian bytes).
inline int64_t SpeakText(const std::string& text, uint8_t status = kWaveStatusRun,
                         void (*prepare)(TIB_variable*, void*) = nullptr, void* context = nullptr,
                         uint64_t* hash = nullptr) {
  const TIB_fixed* speaker = Engine_Speaker(0);
  int16_t error = 0;
  TIB_variable* channel = CreateVariableTIB(&error, 0, 0);
  if (channel == nullptr) return 0;
  auto source = std::make_unique<PhoneTextSource>();
  PhoneText_Attach(channel, source.get());
  channel->wave.status = status;
  if (prepare != nullptr) prepare(channel, context);
  std::vector<int16_t> frame(kFrameSamples);
  int64_t samples = 0;
  if (Channel_Start(speaker, channel, Str_Dup(text.c_str())) == 0) {
    while (channel->stream.end == 0) {
      const int32_t n = Channel_NextFrame(speaker, channel, frame.data()) / 2;
      if (hash != nullptr) {
        for (int32_t i = 0; i < n; ++i) {
          const auto u = static_cast<uint16_t>(frame[static_cast<size_t>(i)]);
          *hash = (*hash ^ (u & 0xFFu)) * 1099511628211ull;
          *hash = (*hash ^ (u >> 8)) * 1099511628211ull;
        }
      }
      samples += n;
    }
  }
  PhoneText_Detach(channel, source.get());
  FreeVariableTIB(channel);
  return samples;
}

// CPU seconds of the process so far.
inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A new budget for speaker 0, its cache emptied first.
inline void SetBudget(int64_t bytes) {
  Speaker_SetUnitCacheBytes(0, kUnitCacheOff);
  Speaker_SetUnitCacheBytes(0, bytes);
}

}  // namespace backend_setup

