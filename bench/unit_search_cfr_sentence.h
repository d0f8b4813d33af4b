// The French unit-selection benchmarks' sentence: "Les amis sont arrivés
// hier soir, et le petit chat dort dans la grande maison de ses voisins."
// given as French phone strings and taken through the French stages, on a
// voice loaded from a database folder.
#pragma once
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "analysis_fr/prosody_cfr.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"

namespace frbench {

inline constexpr const char* kWords[][2] = {
    {"les", "L E0 Z"},      {"amis", "A0 M I1"},     {"sont", "S ON1 T"},    {"arriv\xe9s", "A0 R I0 V E1"},
    {"hier", "J EH1 R"},    {"soir", "S W A1 R"},    {"et", "E0"},           {"le", "L AX0"},
    {"petit", "P AX0 T I1"}, {"chat", "SH A1"},      {"dort", "D AO1 R"},    {"dans", "D AN0"},
    {"la", "L A0"},         {"grande", "G R AN1 D"}, {"maison", "M EH0 Z ON1"}, {"de", "D AX0"},
    {"ses", "S E0"},        {"voisins", "V W A0 Z EN1"},
};
inline constexpr int32_t kWordCount = sizeof kWords / sizeof kWords[0];

inline uint8_t Code(const std::string& name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  return 0;
}

struct Bench {
  std::string folder;
  UnitDatabase db{};
  UnitSelectSpeaker speaker{};
  ProsodyTreeSet trees{};
  std::string indexPath;
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<NormTokenTable> tokens = std::make_unique<NormTokenTable>();
  WordValueArrays values;
  NormContext context{};
  SpanCarry span{};
  std::unique_ptr<UnitSelectChannel> channel = std::make_unique<UnitSelectChannel>();
  std::unique_ptr<UnitSearchWork> work = std::make_unique<UnitSearchWork>();
  double speechSeconds = 0;
  bool ready = false;
  std::string error;

  // Loads the speaker `voice` of the database in `databaseFolder` (ending
  // in '/'); `error` says why when it cannot.
  void Load(const std::string& databaseFolder, const std::string& voice) {
    folder = databaseFolder;
    ByteSwapFlag = 0;
    DbContainer_Clear();
    DbFile_SetBaseDir(folder.c_str());
    DbContainer_Load(folder.c_str(), "", voice.c_str());
    const std::string root = folder + "data-" + voice + "/P22/";
    indexPath = root + "mc_idx_tbl/";
    int16_t code = 0;
    if (load_dist_table(&db, (root + "ttsdata/").c_str(), &code) != 1 ||
        load_phone_idx(&db, root.c_str(), &code) != 1 ||
        load_main_db(&db, (root + "dat/").c_str(), (root + "dat/").c_str(), &code) != 1 ||
        load_pitch_duration_trees((root + "ttsdata/tree3/").c_str(), &trees) != 1) {
      error = "load failed with code " + std::to_string(code);
      return;
    }
    UnitSelect_PrepareSpeaker(&speaker, &db);

    for (auto& array : values)
      for (int32_t& v : array) v = -1;
    Sentence_LinkValueArrays(sentence.get(), values);
    context.tokens = tokens.get();
    tokens->count = kWordCount;
    for (int32_t w = 0; w < kWordCount; ++w) {
      NormToken& t = tokens->tokens[w];
      std::strcpy(t.text, kWords[w][0]);
      std::istringstream in(kWords[w][1]);
      std::string name;
      int32_t n = 0;
      while (in >> name) t.phones[n++] = Code(name);
      t.pauseTime = kNormPauseNone;
      t.breakCode = w == 5 ? kBreakCodeComma : (w == kWordCount - 1 ? kBreakCodeFullStop : kBreakCodeNone);
    }
    tokens->tokens[0].sourceMarks[2] = kSourceMarkFrLiaison;
    sentence->wordCount = kWordCount;
    if (Sentence_LoadPhones(sentence.get(), &context) != 1 ||
        Prosody_BuildStructure(&context, &span, sentence.get()) != 1 ||
        Prosody_MarkBoundaries(sentence.get()) != 1) {
      error = "the sentence did not build";
      return;
    }
    Prosody_PredictDurations(&trees, sentence.get());
    Prosody_PredictF0(&trees, sentence.get());
    for (int32_t w = 0; w < sentence->wordCount; ++w)
      for (int32_t k = 0; k < sentence->words[w].phoneCount; ++k) speechSeconds += sentence->words[w].durations[k];
    speechSeconds /= 22050.0;
    channel->sentence = sentence.get();
    channel->search = work.get();
    ready = true;
  }
  ~Bench() {
    UnitSelect_FreeSpeaker(&speaker);
    UnitDatabase_Unload(&db, indexPath.c_str());
    ProsodyTreeSet_Free(&trees);
    DbContainer_Clear();
  }
};

// Targets, classes, costs and the search of every phrase of the sentence.
inline void RunSentence(Bench& b, benchmark::State& state) {
  if (!b.ready) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  int64_t targets = 0, chosen = 0;
  for (auto _ : state) {
    for (int16_t phrase = 0; phrase < b.sentence->phraseCount; ++phrase) {
      b.sentence->currentPhrase = phrase;
      UnitSelect_Run(b.channel.get(), &b.speaker);
      targets += b.channel->targetCount;
      chosen += b.channel->chosen.count;
    }
  }
  state.counters["units"] = static_cast<double>(b.db.unitTotal);
  state.counters["phrases"] = b.sentence->phraseCount;
  state.counters["targets"] = static_cast<double>(targets) / static_cast<double>(state.iterations());
  state.counters["chosen"] = static_cast<double>(chosen) / static_cast<double>(state.iterations());
  state.counters["speech_s"] = b.speechSeconds;
}

}  // namespace frbench
