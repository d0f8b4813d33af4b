// The French tagger on the French fixture dictionary: a paragraph tagged
// sentence by sentence (lattice, candidates and context rules; every
// substring of every word is looked up), and the candidate area cleared as
// the run clears it per sentence.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_file.h"
#include "core/kx_hashdict.h"
#include "kxdb/container.h"
#include "kxdb/fixture_words_cfr.h"

namespace fs = std::filesystem;

namespace {

// A paragraph of five sentences, 40 words.
const std::vector<std::vector<const char*>> kParagraph = {
    {"Les", "amis", "du", "docteur", "Tremblay", "sont", "arriv\xe9s", "demain"},
    {"Le", "petit", "chat", "dort", "et", "les", "enfants", "regardent", "les", "chats"},
    {"Nous", "portions", "vingt", "et", "un", "cadeaux", "vers", "la", "compagnie"},
    {"Le", "pr\xe9sident", "ouvre", "la", "porte", "aux", "personnes"},
    {"Bonjour", "je", "regarde", "deux", "chevaux", "huit"},
};

struct Setup {
  fs::path dir;
  TaggerData data{};
  TaggerState* state = nullptr;
  bool ready = false;
  // Any failing step returns with ready still false. The destructor runs all the same, because a
  // constructor that returns early has still completed the object.
  Setup() {
    dir = fs::temp_directory_path() / ("kx_tagger_cfr_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    if (!kxdb::FixtureCfrTaggerFiles("data-common/dict-cfr/", {}, &files, &error)) return;
    // The container name and the data folder are joined on without a separator, so the slash
    // belongs here.
    const std::string folder = dir.string() + "/";
    if (!kxdb::WriteContainer(folder + kxdb::kDefaultContainerName, files, 0x5A, &error)) return;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", "linnet");
    char tagger[kPathBytes];
    if (!TaggerFolder_Build(tagger, (folder + "data-common/").c_str())) return;
    state = NewTagger_Create();
    // The null test comes first, so the dictionaries are not loaded without a state, and a true
    // ready also promises a usable state.
    ready = state != nullptr && Language_Tagger_Init(&data, tagger) == 1;
  }
  // The tagger data goes before the container and the files it was loaded from.
  ~Setup() {
    if (ready) Language_Tagger_Done(&data);
    NewTagger_Destroy(state);
    DbContainer_Clear();
    fs::remove_all(dir);
  }
};

Setup& TheSetup() {
  // Both benchmarks share this one object and its state. Each loads its own sentence before
  // tagging, so neither depends on which ran before.
  static Setup setup;
  return setup;
}

void LoadSentence(TaggerState* s, const std::vector<const char*>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    TaggerWord& w = s->words[i];
    std::memset(&w, 0, sizeof w);
    // The record was just zeroed and the copy stops one byte short of the field, so the text stays
    // terminated even when a long word is cut.
    std::strncpy(w.text, words[i], sizeof w.text - 1);
    w.tokenClass = kFrClassWord;
  }
  NewTagger_SetWordCount(s, static_cast<int32_t>(words.size()));
}

// What the run does per sentence, without the pronunciation builder.
void TagSentence(TaggerState* s) {
  // Resets the blocks of the whole state, not just those of this sentence, so a short sentence
  // after a long one finds no candidates left behind its last word.
  for (CandidateBlock& b : s->blocks) b.count = 0;
  for (int32_t i = 0; i < s->wordCount; ++i) {
    char lower[kMarkTextBytes + 2];
    // The lookup works on a lower-case copy; the word record keeps its capitals.
    FrStr_ToLowerCopy(lower, s->words[i].text, static_cast<int32_t>(sizeof lower));
    // A negative result ends the word loop. The words from here on keep their count of zero, and
    // the rules below still run over the sentence.
    if (NewTagger_BuildLattice_Cfr(lower, s, 0) < 0) break;
    NewTagger_PathsToCandidates_Cfr(s, i);
    NewTagger_SortCandidates_Cfr(s, i);
  }
  // Runs once after the loop, because context rules need the candidates of the neighbouring words
  // as well.
  NewTagger_ApplyClassAndRules_Cfr(s);
}

void BM_TagParagraph(benchmark::State& st) {
  Setup& setup = TheSetup();
  if (!setup.ready) {
    st.SkipWithError("fixture tagger data not loaded");
    return;
  }
  int64_t words = 0;
  for (auto _ : st) {
    for (const auto& sentence : kParagraph) {
      LoadSentence(setup.state, sentence);
      TagSentence(setup.state);
      // Adds 8 + 10 + 9 + 7 + 6 = 40 for each pass over the paragraph.
      words += static_cast<int64_t>(sentence.size());
    }
    benchmark::DoNotOptimize(setup.state->blocks[0].count);
  }
  // kIsRate divides the total by the measured time, which gives words per second.
  st.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TagParagraph)->Unit(benchmark::kMicrosecond);

// The whole run of one sentence: clearing all 100 candidate blocks and the
// pronunciation builder included.
void BM_RunSentence(benchmark::State& st) {
  Setup& setup = TheSetup();
  if (!setup.ready) {
    st.SkipWithError("fixture tagger data not loaded");
    return;
  }
  for (auto _ : st) {
    // The ten-word sentence, the longest of the five. It is reloaded inside the timing so that
    // each run starts from fresh word records.
    LoadSentence(setup.state, kParagraph[1]);
    benchmark::DoNotOptimize(NewTagger_Run_Cfr(setup.state));
  }
}
BENCHMARK(BM_RunSentence)->Unit(benchmark::kMicrosecond);

}  // namespace
