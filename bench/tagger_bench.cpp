// The tagger's per-word analysis on the fixture dictionary: a word of n
// bytes asks the dictionary n(n+1)/2 times, then its lattice paths become
// sorted candidates. Measured on a 29-letter word, on a 20-word sentence
// word by word, and on the whole run of that sentence with pronunciations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_file.h"
#include "core/kx_str.h"
#include "kxdb/container.h"
#include "kxdb/fixture_words.h"

namespace fs = std::filesystem;

namespace {

// With n = 29 the dictionary is asked 29 * 30 / 2 = 435 times for this one word.
constexpr const char* kLongWord = "floccinaucinihilipilification";  // 29 letters
const char* const kSentence[] = {"the",    "children", "walked",  "to",      "school", "in",    "the",
                                 "morning", "and",     "played",  "football", "with",  "their", "friends",
                                 "while",   "the",     "weather", "stayed",  "quite",  "cold"};

// The fixture tagger folder in a temporary database folder, loaded once.
struct TaggerSetup {
  // The destructor removes this whole folder, so nothing else may be kept in it.
  fs::path dir;
  TaggerData data{};
  bool ready = false;
  // A step that fails returns early and leaves ready false, which the benchmarks turn into a skip.
  // The object still counts as constructed, so the destructor runs and removes the folder.
  TaggerSetup() {
    // The process id keeps two runs at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("kx_tagger_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    if (!kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) return;
    // File names are appended to this string directly, so it has to end in a slash.
    const std::string folder = dir.string() + "/";
    if (!kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, files, 0x5A, &error)) return;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", "sorrel");
    char tagger[kPathBytes];
    if (!TaggerFolder_Build(tagger, (folder + "data-common/").c_str())) return;
    ready = Language_Tagger_Init(&data, tagger) == 1;
  }
  // Tears down in reverse order: the tagger data first, and only if its loading succeeded, then
  // the loaded container, then the files on disk.
  ~TaggerSetup() {
    if (ready) Language_Tagger_Done(&data);
    DbContainer_Clear();
    fs::remove_all(dir);
  }
};

TaggerSetup& Setup() {
  // Built on the first call and shared by the three benchmarks, so the load happens once and
  // outside their timed loops.
  static TaggerSetup setup;
  return setup;
}

// Lets a unique_ptr give the state back through NewTagger_Destroy instead of delete.
struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};

// Clears each word record before filling it, so nothing from an earlier run stays in its other
// fields. Text longer than kMaxTokenText bytes is cut there, and the terminator then lands at
// index kMaxTokenText, so the text field needs one byte more than that.
void PlaceWords(TaggerState* state, const char* const* words, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    TaggerWord* w = NewTagger_Word(state, i);
    std::memset(w, 0, sizeof *w);
    const size_t n = strnlen(words[i], kMaxTokenText);
    std::memcpy(w->text, words[i], n);
    w->text[n] = '\0';
    w->tokenClass = kTokenWord;
  }
  NewTagger_SetWordCount(state, count);
}

// Lattice, candidates and order of word i, as the run makes them.
void AnalyseWord(TaggerState* state, int32_t i) {
  CandidateBlock& block = state->blocks[i];
  // The same word is analysed again in each iteration, so its candidate count has to start from
  // zero.
  block.count = 0;
  // The lattice call gets no word index: its paths belong to the state, not to word i. They must
  // become candidates before the next word's lattice is built.
  NewTagger_BuildLattice(state->words[i].text, state, 0);
  NewTagger_PathsToCandidates(state, i);
  NewTagger_SortCandidates(state, i);
}

void BM_TaggerLongWord(benchmark::State& st) {
  if (!Setup().ready) {
    st.SkipWithError("no tagger data");
    return;
  }
  std::unique_ptr<TaggerState, StateDeleter> state(NewTagger_Create());
  // The address of the single pointer serves as an array of one word.
  PlaceWords(state.get(), &kLongWord, 1);
  for (auto _ : st) {
    AnalyseWord(state.get(), 0);
    benchmark::DoNotOptimize(state->blocks[0].count);
  }
  const int64_t n = static_cast<int64_t>(std::strlen(kLongWord));
  // Computed from the length, not counted in the dictionary.
  st.counters["lookups"] = static_cast<double>(n * (n + 1) / 2);
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_TaggerLongWord);

void BM_TaggerSentenceWords(benchmark::State& st) {
  if (!Setup().ready) {
    st.SkipWithError("no tagger data");
    return;
  }
  constexpr int32_t kWords = static_cast<int32_t>(sizeof kSentence / sizeof kSentence[0]);
  std::unique_ptr<TaggerState, StateDeleter> state(NewTagger_Create());
  // Placed once before the timing, so the loop measures the analysis alone.
  PlaceWords(state.get(), kSentence, kWords);
  for (auto _ : st) {
    for (int32_t i = 0; i < kWords; ++i) AnalyseWord(state.get(), i);
    benchmark::DoNotOptimize(state->blocks[kWords - 1].count);
  }
  // One item is one word, so the items per second compare directly with those of the whole run
  // below.
  st.SetItemsProcessed(st.iterations() * kWords);
}
BENCHMARK(BM_TaggerSentenceWords);

void BM_TaggerSentenceRun(benchmark::State& st) {
  if (!Setup().ready) {
    st.SkipWithError("no tagger data");
    return;
  }
  constexpr int32_t kWords = static_cast<int32_t>(sizeof kSentence / sizeof kSentence[0]);
  std::unique_ptr<TaggerState, StateDeleter> state(NewTagger_Create());
  for (auto _ : st) {
    // Placed anew in each iteration, so that each run starts from records holding just text and
    // class. The copying is part of the measured time.
    PlaceWords(state.get(), kSentence, kWords);
    benchmark::DoNotOptimize(NewTagger_Run(state.get()));
  }
  st.SetItemsProcessed(st.iterations() * kWords);
}
BENCHMARK(BM_TaggerSentenceRun);

}  // namespace
