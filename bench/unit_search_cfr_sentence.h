// The French unit-selection benchmarks' sentence: "Les amis sont arrivés
// hier soir, et le petit chat dort dans la grande maison de ses voisins."
// given as French phone strings and taken through the French stages, on a
// voice loaded from a database folder.
#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/fr_phone_sentence.h"

namespace frbench {

// The sentence, a comma after "soir"; the Z of "les" is a liaison consonant.
inline const std::vector<FrPhoneWord> kWords = {
    {"les", "L E0 Z", kBreakCodeNone, 2},   {"amis", "A0 M I1", kBreakCodeNone},
    {"sont", "S ON1 T", kBreakCodeNone},    {"arriv\xe9s", "A0 R I0 V E1", kBreakCodeNone},
    {"hier", "J EH1 R", kBreakCodeNone},    {"soir", "S W A1 R", kBreakCodeComma},
    {"et", "E0", kBreakCodeNone},           {"le", "L AX0", kBreakCodeNone},
    {"petit", "P AX0 T I1", kBreakCodeNone}, {"chat", "SH A1", kBreakCodeNone},
    {"dort", "D AO1 R", kBreakCodeNone},    {"dans", "D AN0", kBreakCodeNone},
    {"la", "L A0", kBreakCodeNone},         {"grande", "G R AN1 D", kBreakCodeNone},
    {"maison", "M EH0 Z ON1", kBreakCodeNone}, {"de", "D AX0", kBreakCodeNone},
    {"ses", "S E0", kBreakCodeNone},        {"voisins", "V W A0 Z EN1", kBreakCodeFullStop},
};

// The sentence on a voice: Load(folder, voice, kWords).
using Bench = FrPhoneSentence;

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
