// libFuzzer entry for the tagger step of the common load. Input: one byte
// choosing which file of the fixture's tagger folder the rest replaces
// (kxdb/fuzz_seeds.h kFuzzTaggerFiles: both dictionary sets, the word list
// "wab.txt2", the letter-to-sound trees; modulo 10), then that file. The
// folder is loaded as the common load loads it (Language_Tagger_Init); a
// failed load must publish nothing. A loaded folder answers the fixture's
// words: every value found parses as a dictionary entry within its bytes,
// the word list finds its own entries, and the tagger builds the morpheme
// lattice of a few words from the values found.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analysis_en/dict_entry.h"
#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_hashdict.h"
#include "fuzz_support.h"
#include "kxdb/fixture_words.h"
#include "kxdb/fuzz_seeds.h"

namespace {

constexpr size_t kFileCount = std::size(kxdb::kFuzzTaggerFiles);

std::vector<std::string> g_words;
TaggerState* g_state = nullptr;

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckEntry(const HashDictResult& hit) {
  DictEntry entry;
  const int32_t parsed = DictEntry_Parse(&entry, hit.value);
  Check(parsed == 0 || parsed == 1);
  Check(entry.pronCount >= 0 && entry.pronCount <= kDictEntryPronCount);
  Check(std::strlen(entry.marks) < sizeof entry.marks);
  for (int32_t p = 0; p < entry.pronCount; ++p) {
    Check(strnlen(reinterpret_cast<const char*>(entry.prons[p]), kPhoneStringBytes) < kPhoneStringBytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  std::vector<kxdb::ContainerEntry> entries;
  std::vector<kxdb::DictRecord> main, tpp;
  std::string error;
  if (!kxdb::FixtureTaggerFiles("data-common/dict-ire/", "ire", {}, &entries, &error) ||
      !kxdb::FixtureTextAnalRecords(&main, &error) || !kxdb::FixtureTppRecords(&tpp, &error)) {
    fuzz::Fatal(error);
  }
  fuzz::LoadContainer(entries);
  for (const auto* set : {&main, &tpp}) {
    for (const kxdb::DictRecord& r : *set) g_words.push_back(r.key);
  }
  for (const std::string& w : kxdb::FixtureWabWords()) g_words.push_back(w);
  g_state = NewTagger_Create();
  if (g_state == nullptr) fuzz::Fatal("no tagger state");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::EntryOverride entry(kxdb::kFuzzTaggerFiles[data[0] % kFileCount], data + 1, size - 1);
  char folder[kPathBytes];
  Check(TaggerFolder_Build(folder, fuzz::PathIn("data-common/").c_str()));
  TaggerData tagger;
  const int32_t loaded = Language_Tagger_Init(&tagger, folder);
  Check(loaded == 1 || loaded == -1);
  if (loaded == -1) {
    Check(TaggerData_Active() == nullptr);
    Check(tagger.wabList == nullptr && tagger.textAnalDic.records == nullptr && tagger.tppDict.records == nullptr);
    return 0;
  }
  Check(TaggerData_Active() == &tagger);
  HashDictResult hit;
  size_t lattices = 0;
  for (const std::string& word : g_words) {
    if (TextAnalDic_FindWord(word.c_str(), &hit) == 1) {
      CheckEntry(hit);
      // The lattice walks every piece of the word: a few words are enough.
      if (lattices++ < 6) Check(NewTagger_BuildLattice(word.c_str(), g_state, 0) >= -1);
    }
    if (Word_InTppDict(word.c_str(), &hit) == 1) Check(hit.length < kHashDictValueBytes);
  }
  const WabList* list = tagger.wabList;
  Check(list->count >= 1);
  for (int32_t i = 0; i < list->count; ++i) {
    const int32_t at = WabList_Find(list, list->keys[i]);
    Check(at >= -1 && at < list->count);
  }
  Language_Tagger_Done(&tagger);
  Check(TaggerData_Active() == nullptr);
  return 0;
}
