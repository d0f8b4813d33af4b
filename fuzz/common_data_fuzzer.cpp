// libFuzzer entry for the common data as the whole engine reads it. Input:
// one byte choosing which common file of the fixture database the rest
// replaces (kxdb/fuzz_seeds.h kFuzzCommonFiles: the tagger folder's
// dictionaries, word list and letter-to-sound trees, the break tree, the
// build date; modulo 12), then that file. The database is written as a
// container and loaded through the exported load; the load succeeds or
// answers a common-data code (tagger data, break tree). A loaded database
// then reads sentences of the fixture's words through the exported phoneme
// call, which must measure and write within the sizes it is given, and is
// unloaded again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "kxdb/fuzz_seeds.h"

namespace {

constexpr size_t kFileCount = std::size(kxdb::kFuzzCommonFiles);

// Sentences over the fixture's dictionary, word list and spelled words.
constexpr const char* kSentences[] = {
    "The cat and the dog read it in Dublin, didn't they?",
    "I met 3 of them at 10:30 on the 2nd; TTS and kx, e.g. BBC.",
    "Unreadable zxqv words get spelled: mrph, Ngozi-Okafor.",
};

std::vector<kxdb::ContainerEntry> g_entries;

void Check(bool holds) {
  if (!holds) std::abort();
}

void Speak(const char* text) {
  int32_t length = 0;
  const int32_t measured = KX_FN(KX_TextToPhonemeExt)(text, nullptr, &length, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Check(measured == KX_PHONEME_OK || measured == KX_PHONEME_FAILED || measured == KX_PHONEME_BAD_TEXT);
  if (measured != KX_PHONEME_OK) return;
  Check(length >= 1);
  // Exactly the measured size, so a write past it is caught.
  std::vector<char> output(static_cast<size_t>(length));
  int32_t size = length;
  Check(KX_FN(KX_TextToPhonemeExt)(text, output.data(), &size, 1, 1, 1, 0, 0, 0, 0, 0, 0) == KX_PHONEME_OK);
  Check(size == length && std::strlen(output.data()) + 1 == static_cast<size_t>(length));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string error;
  if (!kxdb::FixtureDatabaseEntries("ire", &g_entries, &error)) fuzz::Fatal(error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<kxdb::ContainerEntry> entries = g_entries;
  const std::string name = kxdb::kFuzzCommonFiles[data[0] % kFileCount];
  bool replaced = false;
  for (kxdb::ContainerEntry& e : entries) {
    if (e.name == name) {
      e.data.assign(data + 1, data + size);
      replaced = true;
    }
  }
  Check(replaced);
  std::string error;
  if (!kxdb::WriteContainer(fuzz::PathIn(kDefaultContainerName), entries, kxdb::kDefaultKey, &error)) {
    fuzz::Fatal(error);
  }
  const int32_t loaded = KX_FN(KX_LOADTTS_EXT)(0, 0, fuzz::Folder(), 0, -1, nullptr, nullptr, -1);
  Check(loaded == KX_LOAD_OK || loaded == KX_LOAD_TAGGER || loaded == KX_LOAD_BREAK_TREE);
  if (loaded == KX_LOAD_OK) {
    for (const char* s : kSentences) Speak(s);
  }
  KX_FN(KX_UNLOADTTS)(0);
  return 0;
}
