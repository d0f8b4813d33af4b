// The full pronouncing dictionary (`kxdb lexicon FOLDER`, named by the
// environment variable KX_LEXICON; the benchmarks skip without it): look-ups
// of dictionary words (hits), of words it lacks (misses) and of every
// substring of a word as the lattice asks them, and the time to analyse and
// pronounce one word. The tagger folder's other files (trees) come from the
// fixture unless the lexicon folder holds them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_file.h"
#include "core/kx_hashdict.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/fixture_words.h"
#include "kxdb/lexicon.h"

namespace fs = std::filesystem;

namespace {

// Builds a temporary tagger folder from the fixture's files and those of the lexicon folder, loads
// it, and times dictionary look-ups and the pronunciation of single words on a sample of the word
// list. The set-up runs once, on the first call of Setup, and all four benchmarks share its sample
// and the loaded tagger. Each passes through Ready first, which turns a failed set-up into a skip
// with its reason. The look-ups take no handle, so they depend on the process-wide state that the
// constructor loads and the destructor releases.
struct LexiconSetup {
  fs::path dir;
  TaggerData data{};
  bool ready = false;
  std::string why = "KX_LEXICON names no lexicon folder (kxdb lexicon FOLDER)";
  std::vector<std::string> words;  // a sample of the dictionary's words, lower case
  LexiconSetup() {
    const char* lexicon = std::getenv("KX_LEXICON");
    if (lexicon == nullptr || *lexicon == '\0') return;
    std::vector<kxdb::ContainerEntry> files;
    std::vector<std::string> taken;
    std::string error;
    if (!kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error) ||
        !kxdb::TakeCommonTaggerFiles(lexicon, "ire", &files, &taken, &error)) {
      why = error;
      return;
    }
    std::vector<uint8_t> wab;
    if (!kxdb::ReadFile((fs::path(lexicon) / "wab.txt2").string(), &wab, &error)) {
      why = error;
      return;
    }
    std::string word;
    size_t line = 0;
    for (uint8_t b : wab) {
      if (b != '\n') {
        // Only ASCII capitals are folded; other bytes, accented letters included, pass through
        // unchanged.
        word += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
        continue;
      }
      if (line++ % 97 == 0 && word.size() <= static_cast<size_t>(kMaxTokenText)) words.push_back(word);
      word.clear();
    }
    // The process id keeps the folders of runs at the same time apart. An earlier return leaves
    // dir empty, which tells the destructor that there is nothing to remove.
    dir = fs::temp_directory_path() / ("kx_lexicon_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string folder = dir.string() + "/";
    if (!kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, files, 0x5A, &error)) {
      why = error;
      return;
    }
    ByteSwapFlag = 0;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", "sorrel");
    char tagger[kPathBytes];
    if (!TaggerFolder_Build(tagger, (folder + "data-common/").c_str())) return;
    ready = Language_Tagger_Init(&data, tagger) == 1;
    if (!ready) why = "the lexicon's tagger folder does not load";
  }
  // The tagger is released only if its initialisation succeeded, and before the containers are
  // cleared.
  ~LexiconSetup() {
    if (ready) Language_Tagger_Done(&data);
    DbContainer_Clear();
    if (!dir.empty()) fs::remove_all(dir);
  }
};

// A failed set-up is kept too: later calls return the same object and do not try again.
LexiconSetup& Setup() {
  static LexiconSetup setup;
  return setup;
}

bool Ready(benchmark::State& st) {
  if (Setup().ready) return true;
  st.SkipWithError(Setup().why.c_str());
  return false;
}

void BM_LexiconHits(benchmark::State& st) {
  if (!Ready(st)) return;
  const std::vector<std::string>& words = Setup().words;
  HashDictResult hit;
  int64_t found = 0;
  for (auto _ : st) {
    for (const std::string& w : words) found += TextAnalDic_FindWord(w.c_str(), &hit) == 1 ? 1 : 0;
  }
  // The share of look-ups that hit: 1 means that every sampled word was found.
  st.counters["found"] = static_cast<double>(found) / static_cast<double>(st.iterations() * words.size());
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_LexiconHits);

void BM_LexiconMisses(benchmark::State& st) {
  if (!Ready(st)) return;
  std::vector<std::string> misses;
  // "house" becomes "zqhouse"; a word of 28 bytes or more loses its first byte and gains a final
  // q, so its length stays the same. The "found" counter shows whether some of these are words
  // after all.
  for (const std::string& w : Setup().words) misses.push_back(w.size() < 28 ? "zq" + w : w.substr(1) + "q");
  HashDictResult hit;
  int64_t found = 0;
  for (auto _ : st) {
    for (const std::string& w : misses) found += TextAnalDic_FindWord(w.c_str(), &hit) == 1 ? 1 : 0;
  }
  st.counters["found"] = static_cast<double>(found) / static_cast<double>(st.iterations() * misses.size());
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(misses.size()));
}
BENCHMARK(BM_LexiconMisses);

// Every substring of each word, the look-ups of one lattice build.
void BM_LexiconLatticeSubstrings(benchmark::State& st) {
  if (!Ready(st)) return;
  const std::vector<std::string>& words = Setup().words;
  HashDictResult hit;
  char sub[kWordKeyBytes];
  int64_t lookups = 0, found = 0;
  for (auto _ : st) {
    for (const std::string& w : words) {
      const size_t n = w.size();
      for (size_t j = 0; j < n; ++j) {
        // A word of n bytes gives n(n+1)/2 look-ups: "cat" asks for c, ca, cat, a, at and t, six
        // in all.
        for (size_t len = 1; len <= n - j; ++len) {
          std::memcpy(sub, w.data() + j, len);
          sub[len] = '\0';
          found += TextAnalDic_FindWord(sub, &hit) == 1 ? 1 : 0;
          ++lookups;
        }
      }
    }
  }
  st.counters["hit share"] = static_cast<double>(found) / static_cast<double>(lookups);
  // The count already runs over all iterations, so it is not multiplied by them.
  st.SetItemsProcessed(lookups);
}
BENCHMARK(BM_LexiconLatticeSubstrings);

struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};

// One word through the tagger run: lattice, candidates, rules and
// pronunciation.
void BM_LexiconPronounceWord(benchmark::State& st) {
  if (!Ready(st)) return;
  std::unique_ptr<TaggerState, StateDeleter> state(NewTagger_Create());
  const std::vector<std::string>& words = Setup().words;
  size_t next = 0;
  for (auto _ : st) {
    const std::string& w = words[next];
    // One word per iteration, starting again at the first after the last, so the mean time covers
    // the sample evenly only over many iterations.
    next = next + 1 == words.size() ? 0 : next + 1;
    TaggerWord* word = NewTagger_Word(state.get(), 0);
    // The state is reused, so the record is zeroed to keep fields of the previous word out of this
    // run.
    std::memset(word, 0, sizeof *word);
    std::memcpy(word->text, w.c_str(), w.size() + 1);
    word->tokenClass = kTokenWord;
    NewTagger_SetWordCount(state.get(), 1);
    benchmark::DoNotOptimize(NewTagger_Run(state.get()));
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_LexiconPronounceWord);

}  // namespace
