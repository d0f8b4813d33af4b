// The whole engine from plain text: the demo corpus's written sentences
// (bench/demo_voice/sentences.txt, 300-odd sentences, about 16 KB) spoken
// through the buffer call, in paragraphs of eight sentences, as a host would.
// Prints seconds of speech per CPU second and the share of the CPU time each
// stage takes.
//
// The shares come from timing hooks wrapped around the stage functions at
// link time (this program only is linked with --wrap; the library carries no
// timing code). The hooks nest: a stage's share is its own time, without the
// stages it calls, and "engine" is what is left (text preparation, markup,
// hand-over, channel set-up, frames).
//
// The voice is the demo voice named by KX_DEMO_VOICE, else the fixture
// database. The decoded-unit cache keeps its default budget.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "backend/prosodic_structure.h"
#include "engine/kx_engine.h"
#include "normalise/norm_dispatch.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

// ---- Stage hooks -----------------------------------------------------------------------------

namespace {

enum Stage : int32_t {
  kStageNormaliser,
  kStageTagger,
  kStagePronunciation,
  kStageProsody,
  kStageUnitSearch,
  kStageWaveform,
  kStageCount
};
constexpr const char* kStageNames[kStageCount] = {"normaliser", "tagger", "pronunciation",
                                                  "prosody", "unit search", "waveform"};

int64_t CpuNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Own time per stage; the open scopes, innermost last, each with the time
// its callees took.
std::array<int64_t, kStageCount> g_own{};
struct Open {
  int64_t start;
  int64_t inner;
};
std::array<Open, 16> g_open{};
int32_t g_depth = 0;

template <typename Fn>
auto Timed(Stage stage, Fn&& fn) {
  if (g_depth >= static_cast<int32_t>(g_open.size())) return fn();
  g_open[g_depth++] = {CpuNanoseconds(), 0};
  auto result = fn();
  const int64_t elapsed = CpuNanoseconds() - g_open[--g_depth].start;
  g_own[stage] += elapsed - g_open[g_depth].inner;
  if (g_depth > 0) g_open[g_depth - 1].inner += elapsed;
  return result;
}

}  // namespace

// The linker sends the library's calls of these functions to the hooks
// (--wrap in bench/CMakeLists.txt, by mangled name) and the hooks on to them.
#define KX_STAGE_HOOK(stage, ret, name, mangled, params, args)                   \
  ret Real_##name params asm("__real_" mangled);                                 \
  ret Wrap_##name params asm("__wrap_" mangled);                                 \
  ret Wrap_##name params {                                                        \
    return Timed(stage, [&] { return Real_##name args; });                       \
  }

KX_STAGE_HOOK(kStageNormaliser, int32_t, TextNormaliser_Run, "_Z18TextNormaliser_RunPKcP11NormContexti",
              (const char* text, NormContext* context, int32_t carry), (text, context, carry))
KX_STAGE_HOOK(kStageTagger, int32_t, NewTagger_Run, "_Z13NewTagger_RunP11TaggerState", (TaggerState * state),
              (state))
KX_STAGE_HOOK(kStagePronunciation, int32_t, Pron_BuildSentence, "_Z18Pron_BuildSentencePK14CandidateBlockP10TaggerWordi",
              (const CandidateBlock* blocks, TaggerWord* words, int32_t count), (blocks, words, count))
KX_STAGE_HOOK(kStageProsody, int32_t, Prosody_BuildStructure,
              "_Z22Prosody_BuildStructurePK11NormContextP9SpanCarryP14SentenceRecord",
              (const NormContext* context, SpanCarry* span, SentenceRecord* sentence), (context, span, sentence))
KX_STAGE_HOOK(kStageProsody, int32_t, Prosody_MarkBoundaries, "_Z22Prosody_MarkBoundariesP14SentenceRecord",
              (SentenceRecord * sentence), (sentence))
KX_STAGE_HOOK(kStageProsody, int32_t, Prosody_PredictDurations,
              "_Z24Prosody_PredictDurationsPK14ProsodyTreeSetP14SentenceRecord",
              (const ProsodyTreeSet* trees, SentenceRecord* sentence), (trees, sentence))
KX_STAGE_HOOK(kStageProsody, int32_t, Prosody_PredictF0, "_Z17Prosody_PredictF0PK14ProsodyTreeSetP14SentenceRecord",
              (const ProsodyTreeSet* trees, SentenceRecord* sentence), (trees, sentence))
KX_STAGE_HOOK(kStageUnitSearch, int, UnitSelect_Run, "_Z14UnitSelect_RunP17UnitSelectChannelPK17UnitSelectSpeaker",
              (UnitSelectChannel * channel, const UnitSelectSpeaker* speaker), (channel, speaker))
KX_STAGE_HOOK(kStageWaveform, int32_t, Wave_Step, "_Z9Wave_StepPK12UnitDatabaseP11WaveChannel",
              (const UnitDatabase* units, WaveChannel* wave), (units, wave))

namespace {

constexpr int32_t kSentencesPerParagraph = 8;

std::vector<std::string> Paragraphs() {
  std::ifstream in(std::string(KX_BENCH_DIR) + "/demo_voice/sentences.txt");
  std::vector<std::string> out;
  std::string line, paragraph;
  int32_t n = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    paragraph += (paragraph.empty() ? "" : " ") + line;
    if (++n % kSentencesPerParagraph == 0) {
      out.push_back(paragraph);
      paragraph.clear();
    }
  }
  if (!paragraph.empty()) out.push_back(paragraph);
  return out;
}

struct Voice {
  bool ready = false;
  std::string kind, error, folder;
  bool ownsFolder = false;
  Voice() {
    if (const char* demo = std::getenv("KX_DEMO_VOICE"); demo != nullptr && demo[0] != '\0') {
      folder = demo;
      if (folder.back() != '/') folder += '/';
      kind = "demo voice";
    } else {
      folder = (fs::temp_directory_path() / "kx_text_bench").string() + "/";
      fs::remove_all(folder);
      if (!kxdb::WriteFixtureDatabase(folder, "ire", &error)) return;
      ownsFolder = true;
      kind = "fixture database";
    }
    if (KX_FN(KX_LOADTTS_EXT)(0, 0, folder.c_str(), 0, -1, nullptr, nullptr, -1) != KX_LOAD_OK) {
      error = "the voice did not load";
      return;
    }
    ready = true;
  }
  ~Voice() {
    KX_FN(KX_UNLOADTTS)(0);
    if (ownsFolder) fs::remove_all(folder);
  }
};

// Speaks one paragraph; its sample count, or -1.
int64_t Speak(const std::string& text, std::vector<uint8_t>* buffer) {
  int64_t samples = 0;
  int32_t flag = KX_FLAG_START;
  for (;;) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    const int32_t r = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text.c_str(), buffer->data(), &bytes, flag, 0, 0,
                                               &sync, &marks, -1, -1, -1, -1, 0, 0);
    if (r != KX_BUFFER_MORE && r != KX_BUFFER_DONE) return -1;
    samples += bytes / 2;
    if (r == KX_BUFFER_DONE) return samples;
    flag = KX_FLAG_NEXT;
  }
}

void BM_TextWholeEngine(benchmark::State& state) {
  static Voice voice;
  if (!voice.ready) {
    state.SkipWithError(voice.error.c_str());
    return;
  }
  static const std::vector<std::string> paragraphs = Paragraphs();
  if (paragraphs.empty()) {
    state.SkipWithError("no sentences (bench/demo_voice/sentences.txt)");
    return;
  }
  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  int64_t samples = 0;
  int64_t cpu = 0;
  g_own.fill(0);
  for (auto _ : state) {
    const int64_t t0 = CpuNanoseconds();
    for (const std::string& p : paragraphs) {
      const int64_t n = Speak(p, &buffer);
      if (n < 0) {
        state.SkipWithError("a synthesis failed");
        return;
      }
      samples += n;
    }
    cpu += CpuNanoseconds() - t0;
  }
  const double speech = static_cast<double>(samples) / 22050.0;
  const double seconds = static_cast<double>(cpu) * 1e-9;
  state.SetLabel(voice.kind);
  state.counters["speech_s"] = speech / static_cast<double>(state.iterations());
  state.counters["xRT"] = seconds > 0 ? speech / seconds : 0;
  int64_t staged = 0;
  for (int32_t s = 0; s < kStageCount; ++s) {
    staged += g_own[s];
    state.counters[std::string("%") + kStageNames[s]] = 100.0 * static_cast<double>(g_own[s]) / static_cast<double>(cpu);
  }
  state.counters["%engine"] = 100.0 * static_cast<double>(cpu - staged) / static_cast<double>(cpu);
}
BENCHMARK(BM_TextWholeEngine)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
