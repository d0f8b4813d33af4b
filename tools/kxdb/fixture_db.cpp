#include "kxdb/fixture_db.h"

#include <filesystem>

#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "kxdb/fixture_words_cfr.h"
#include "kxdb/fixture_words_ste.h"
#include "kxdb/lexicon.h"
#include "kxdb/speaker_writer.h"
#include "kxdb/tree_writer.h"
#include "kxdb/userdict_writer.h"

namespace kxdb {

namespace {

// Joins texts by appending; GCC 12 warns wrongly about "literal" + string.
template <typename... Parts>
std::string Cat(const Parts&... parts) {
  std::string out;
  (out.append(parts), ...);
  return out;
}

constexpr FixtureVoice kVoices[] = {{"ire", "sorrel"}, {"ste", "heath"}, {"cfr", "linnet"}};

const char* const kPitchTrees[] = {"nbt", "nbf", "bt", "bf", "qbt", "qbf", "sbt", "sbf"};

std::vector<std::string> DurationTrees(const std::string& language) {
  if (language == "ste") return {"vshort", "vlong", "vdi", "vsch", "cstop", "cfri", "caff", "cnas", "capp"};
  if (language == "cfr") return {"vshort", "vlong", "vsch", "cplos", "cnas", "ctril", "cfri", "caff", "capp"};
  return {"vmono", "vdiph", "cstop", "cfri", "caff", "cnas", "capp"};
}

bool Leaf(const std::vector<int32_t>& values, std::vector<uint8_t>* out, std::string* error) {
  TreeDesc tree;
  tree.valuesPerLeaf = static_cast<int32_t>(values.size());
  tree.leaves = {values};
  return SerialiseTree(tree, TreeForm::kNarrow, out, error);
}

// A tree of one test: feature 0 at or below the threshold gives the first
// value, else the second.
bool Split(int32_t threshold, int32_t low, int32_t high, std::vector<uint8_t>* out, std::string* error) {
  TreeDesc tree;
  TreeNodeDesc node;
  node.feature = 0;
  node.threshold = threshold;
  node.yes = TreeLeafRef(0);
  node.no = TreeLeafRef(1);
  tree.nodes = {node};
  tree.leaves = {{low}, {high}};
  return SerialiseTree(tree, TreeForm::kNarrow, out, error);
}

// The Scottish duration trees read the left word-edge context (feature 1):
// 44, a pause before the word, lengthens the phone; 45 and the phone
// identities 0-43 do not.
bool PauseEdgeSplit(std::vector<uint8_t>* out, std::string* error) {
  TreeDesc tree;
  TreeNodeDesc identity;
  identity.feature = 1;
  identity.threshold = 43;
  identity.yes = TreeLeafRef(0);
  identity.no = 1;
  TreeNodeDesc pause;
  pause.feature = 1;
  pause.threshold = 44;
  pause.yes = TreeLeafRef(1);
  pause.no = TreeLeafRef(2);
  tree.nodes = {identity, pause};
  tree.leaves = {{1600}, {2400}, {1600}};
  return SerialiseTree(tree, TreeForm::kNarrow, out, error);
}

// The Scottish break tree answers 600 (a minor break) once the count of
// words since the last break (feature 6) reaches 4.
bool CountBreakTree(std::vector<uint8_t>* out, std::string* error) {
  TreeDesc tree;
  TreeNodeDesc count;
  count.feature = 6;
  count.threshold = 3;
  count.yes = TreeLeafRef(0);
  count.no = TreeLeafRef(1);
  tree.nodes = {count};
  tree.leaves = {{0}, {600}};
  return SerialiseTree(tree, TreeForm::kNarrow, out, error);
}

// The French break tree answers 600 (above the "et" rule's 500) for a word
// with three or more words after it in its phrase (feature 9), else 0.
bool WordsAfterBreakTree(std::vector<uint8_t>* out, std::string* error) {
  TreeDesc tree;
  TreeNodeDesc after;
  after.feature = 9;
  after.threshold = 2;
  after.yes = TreeLeafRef(0);
  after.no = TreeLeafRef(1);
  tree.nodes = {after};
  tree.leaves = {{0}, {600}};
  return SerialiseTree(tree, TreeForm::kNarrow, out, error);
}

}  // namespace

const FixtureVoice* FindFixtureVoice(const std::string& language) {
  for (const FixtureVoice& v : kVoices) {
    if (language == v.language) return &v;
  }
  return nullptr;
}

bool FixtureDatabaseEntries(const std::string& language, std::vector<ContainerEntry>* entries, std::string* error) {
  const FixtureVoice* voice = FindFixtureVoice(language);
  const LangProfile* profile = FindLangProfile(language);
  if (voice == nullptr || profile == nullptr) {
    if (error != nullptr) *error = Cat("unknown language '", language, "' (give ire, ste or cfr)");
    return false;
  }
  entries->clear();
  std::vector<uint8_t> bytes;
  if (!DbBuildDateFile(Cat("kxdb fixture ", language, "\n"), &bytes, error)) return false;
  entries->push_back({"db_build.date", bytes});

  const std::string tagger = Cat("data-common/dict-", language, "/");
  // The Scottish and French builds read their own phone codes and feature indexes.
  if (!(language == "ste"   ? FixtureSteTaggerFiles(tagger, {}, entries, error)
        : language == "cfr" ? FixtureCfrTaggerFiles(tagger, {}, entries, error)
                            : FixtureTaggerFiles(tagger, language, {}, entries, error)))
    return false;
  const bool breakTree = language == "ste"   ? CountBreakTree(&bytes, error)
                         : language == "cfr" ? WordsAfterBreakTree(&bytes, error)
                                             : Leaf({0}, &bytes, error);
  if (!breakTree) return false;
  entries->push_back({Cat(tagger, language, "bi.tree3"), bytes});

  SpeakerDescription speaker = MakeSyntheticSpeaker(*profile, {});
  speaker.speakerFolder = voice->speakerFolder;
  SpeakerWriteResult written;
  if (!WriteSpeakerDatabase(*profile, speaker, {}, &written, error)) return false;
  entries->insert(entries->end(), written.entries.begin(), written.entries.end());

  // Prosody trees: pitch classes and F0 vectors (Hz) alternate; durations
  // in samples, longer for a phone at the end of a phrase (feature 0 high;
  // the Scottish trees: after a pause at the word edge).
  const std::string trees = Cat("data-", voice->speakerFolder, "/P22/ttsdata/tree3/");
  for (int i = 0; i < 8; ++i) {
    bool ok = i % 2 == 0 ? Leaf({1}, &bytes, error) : Leaf({130, 120, 110}, &bytes, error);
    if (!ok) return false;
    entries->push_back({Cat(trees, "pitch/", kPitchTrees[i], ".tree3"), bytes});
  }
  for (const std::string& name : DurationTrees(language)) {
    if (!(language == "ste" ? PauseEdgeSplit(&bytes, error) : Split(0, 1600, 2400, &bytes, error))) return false;
    entries->push_back({Cat(trees, "duration/", name, ".tree3"), bytes});
  }
  return true;
}

bool WriteFixtureDatabase(const std::string& folder, const std::string& language, std::string* error,
                          const std::vector<ContainerEntry>* given) {
  std::vector<ContainerEntry> built;
  if (given == nullptr && !FixtureDatabaseEntries(language, &built, error)) return false;
  const std::vector<ContainerEntry>& entries = given != nullptr ? *given : built;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string base = folder.empty() || folder.back() == '/' ? folder : Cat(folder, "/");
  if (!WriteContainer(base + kDefaultContainerName, entries, kDefaultKey, error)) return false;
  // The default user dictionary is a plain file in the database folder.
  std::vector<UserDictRow> rows = {
      {"kx", "kay ex", "A", false, "", 0},
      {"TTS", "text to speech", "T", false, "", 0},
  };
  // A Scottish phone entry without a stressed vowel.
  if (language == "ste") rows.push_back({"kat", "K AX0 T", "P", false, "", 0});
  return WriteUserDict(Cat(base, "userdict_", language, ".csv"), rows, false, 0, error);
}

int FixtureCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  std::string folder, common;
  std::string language = "ire";
  for (size_t i = 0; i < operands.size(); ++i) {
    if (operands[i] == "--lang" && i + 1 < operands.size()) {
      language = operands[++i];
    } else if (operands[i] == "--common" && i + 1 < operands.size()) {
      common = operands[++i];
    } else if (operands[i].rfind("--", 0) == 0 || !folder.empty()) {
      err << "kxdb: usage: kxdb fixture FOLDER [--lang ire|ste|cfr] [--common LEXFOLDER]\n";
      return 2;
    } else {
      folder = operands[i];
    }
  }
  if (folder.empty()) {
    err << "kxdb: usage: kxdb fixture FOLDER [--lang ire|ste|cfr] [--common LEXFOLDER]\n";
    return 2;
  }
  std::string error;
  // --common: the tagger folder's files from a lexicon folder, the rest the fixture's.
  std::vector<ContainerEntry> entries;
  std::vector<std::string> taken;
  if (!FixtureDatabaseEntries(language, &entries, &error) ||
      (!common.empty() && !TakeCommonTaggerFiles(common, language, &entries, &taken, &error)) ||
      !WriteFixtureDatabase(folder, language, &error, &entries) ||
      (!common.empty() && !CopyLexiconNotice(common, folder, &error))) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  if (!taken.empty()) out << "common data from " << common << ": " << taken.size() << " tagger files\n";
  out << "wrote " << folder << "/" << kDefaultContainerName << "\n";
  return 0;
}

}  // namespace kxdb
