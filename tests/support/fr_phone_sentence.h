// A French sentence given as words with French phone strings, taken through
// the French sentence stages (loading, structure, marks, durations, F0) on
// a voice read from a database folder, ready for unit selection: the
// French build's tests and benchmarks select from it.
#pragma once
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

struct FrPhoneWord {
  const char* text;
  const char* phones;  // phone names separated by blanks
  int32_t breakCode;   // kBreakCodeNone, kBreakCodeComma, kBreakCodeFullStop
  int32_t liaisonPhone = -1;  // the phone marked as a liaison consonant, or -1
};

inline uint8_t FrPhoneSentence_Code(const std::string& name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  return 0;
}

struct FrPhoneSentence {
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

  // Loads the speaker `voice` of the database in `folder` (ending in '/')
  // and builds the sentence of `words`; `error` says why when it cannot.
  void Load(const std::string& folder, const std::string& voice, const std::vector<FrPhoneWord>& words) {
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
    const auto count = static_cast<int32_t>(words.size());
    tokens->count = count;
    for (int32_t w = 0; w < count; ++w) {
      NormToken& t = tokens->tokens[w];
      std::strcpy(t.text, words[static_cast<size_t>(w)].text);
      std::istringstream in(words[static_cast<size_t>(w)].phones);
      std::string name;
      int32_t n = 0;
      while (in >> name) t.phones[n++] = FrPhoneSentence_Code(name);
      t.pauseTime = kNormPauseNone;
      t.breakCode = words[static_cast<size_t>(w)].breakCode;
      if (words[static_cast<size_t>(w)].liaisonPhone >= 0) {
        t.sourceMarks[words[static_cast<size_t>(w)].liaisonPhone] = kSourceMarkFrLiaison;
      }
    }
    sentence->wordCount = count;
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
  ~FrPhoneSentence() {
    UnitSelect_FreeSpeaker(&speaker);
    UnitDatabase_Unload(&db, indexPath.c_str());
    ProsodyTreeSet_Free(&trees);
    DbContainer_Clear();
  }
};
