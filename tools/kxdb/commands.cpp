/*
 * Maps further command names to the functions that carry them out, each with the synopsis line
 * shown in the help text. ExtraCommands hands out the table and RunCommand walks it: help prints
 * the synopses in table order, and otherwise the first entry whose name equals the first argument
 * runs with the remaining arguments. That search comes before the built-in commands, so a name
 * listed here takes precedence over a built-in one.
 */
#include "kxdb/commands.h"

#include "kxdb/dict_writer.h"
#include "kxdb/fixture_db.h"
#include "kxdb/lexicon.h"
#include "kxdb/lts_train.h"
#include "kxdb/fuzz_seeds.h"
#include "kxdb/speaker_writer.h"
#include "kxdb/tree_writer.h"
#include "kxdb/voice_builder.h"

namespace kxdb {

const ExtraCommand* ExtraCommands() {
  // Static storage keeps the table valid after the return. Callers get no count and stop at the
  // null name, so new entries go above that last one.
  static const ExtraCommand kTable[] = {
      {"synth-speaker", "kxdb synth-speaker FOLDER [--lang ire|ste|cfr]  write the synthetic test speaker's container",
       SynthSpeakerCommand},
      {"speaker", "kxdb speaker LABELLED_FOLDER OUT_FOLDER [--lang ire|ste|cfr] [--speaker NAME]  speaker container from WAV + labels",
       SpeakerCommand},
      {"tree", "kxdb tree IN.txt OUT.tree3 [--wide]  decision tree(s) from a text description", RunTreeCommand},
      {"dict", "kxdb dict IN.csv OUT_FOLDER [--set rs|tpp] [--lang ire|ste|cfr] [--form F] [--nlp]  hashed dictionary set",
       DictCommand},
      {"fixture", "kxdb fixture FOLDER [--lang ire|ste|cfr] [--common LEXFOLDER]  complete small database (common data and test speaker)",
       FixtureCommand},
      {"voice", "kxdb voice CORPUS FOLDER [--lang ire|ste|cfr] [--map MAPFILE] [--common LEXFOLDER]  whole database from labelled recordings (any rate)",
       VoiceCommand},
      {"lts-train", "kxdb lts-train OUT_FOLDER [--lang ire|ste|cfr] [--cmu FILE] [--map MAPFILE] [--csv FILE] [--holdout N] [--set-values N] [--threads N]  letter-to-sound trees from the CMU dictionary (cfr: from the French dictionary source text)",
       LtsTrainCommand},
      {"fuzz-seeds", "kxdb fuzz-seeds OUTDIR  valid inputs of every fuzz target, OUTDIR/<target>/", FuzzSeedsCommand},
      {"lexicon", "kxdb lexicon OUT_FOLDER [--lang ire|ste] [--cmu FILE] [--poslex FILE] [--map FILE] [--sentences FILE]...  pronouncing dictionary from festlex-cmu and festlex-poslex",
       LexiconCommand},
      {nullptr, nullptr, nullptr},
  };
  return kTable;
}

}  // namespace kxdb
