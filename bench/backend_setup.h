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
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "kxdb/speaker_writer.h"

namespace backend_setup {

inline constexpr const char* kCachedSpeakerStamp = "unit-search-bench 4 1200x24";
inline constexpr int32_t kSentences = 40;

struct Random {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
};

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

}  // namespace backend_setup
