// kxdb voice: a whole database from a labelled corpus.
#include <cstdio>
#include <filesystem>

#include "kxdb/dict_writer.h"
#include "kxdb/fixture_db.h"
#include "kxdb/lexicon.h"
#include "kxdb/voice_builder.h"

namespace kxdb {
namespace {

constexpr const char* kUsage = "usage: kxdb voice CORPUS FOLDER [--lang ire] [--map MAPFILE] [--common LEXFOLDER]";

// Returns 2 for a bad command line, as opposed to 1 for work that fails later. An empty reason
// prints the usage line.
int BadArguments(std::ostream& err, const std::string& why) {
  err << "kxdb: " << (why.empty() ? kUsage : why) << " (try 'kxdb help')\n";
  return 2;
}

}  // namespace

// Gathers all container entries in memory (common data, then units, then trees) and uses the
// output folder only at the end, so a corpus or fitting error comes before any output is written.
int VoiceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> operands;
  std::string lang = "ire", mapFile, common;
  VoiceBuildOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes both "--map FILE" and "--map=FILE". The separate form advances i so that the loop does
    // not read the value as an operand; it returns false when the option is the last argument. An
    // empty value after '=' is accepted and counts as the option not given.
    auto value = [&](const char* name, std::string* v) {
      const std::string eq = std::string(name) + "=";
      if (a == name) {
        if (i + 1 >= args.size()) return false;
        *v = args[++i];
        return true;
      }
      if (a.rfind(eq, 0) == 0) {
        *v = a.substr(eq.size());
        return true;
      }
      return false;
    };
    std::string v;
    if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
      if (!value("--lang", &lang)) return BadArguments(err, "--lang needs a value");
    } else if (a == "--map" || a.rfind("--map=", 0) == 0) {
      if (!value("--map", &mapFile)) return BadArguments(err, "--map needs a value");
    } else if (a == "--common" || a.rfind("--common=", 0) == 0) {
      if (!value("--common", &common)) return BadArguments(err, "--common needs a value");
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not get here: the size test lets it through as an operand.
      return BadArguments(err, "unknown option '" + a + "'");
    } else {
      operands.push_back(a);
    }
  }
  if (operands.size() != 2) return BadArguments(err, "");
  const LangProfile* profile = FindLangProfile(lang);
  if (profile == nullptr) return BadArguments(err, "unknown language '" + lang + "': give ire, ste or cfr");
  const std::string& corpus = operands[0];
  const std::string& folder = operands[1];

  std::string error;
  PhoneMap map;
  if (!mapFile.empty()) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(mapFile, &bytes, &error)) {
      err << "kxdb: " << error << "\n";
      return 1;
    }
    // The parser sees only the text, so the file name is put before its message here.
    if (!ParsePhoneMap(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), *profile, &map, &error)) {
      err << "kxdb: " << mapFile << " " << error << "\n";
      return 1;
    }
  }

  SpeakerDescription speaker;
  VoiceCorpusStats stats;
  std::vector<std::string> notes;
  if (!ReadVoiceCorpus(*profile, corpus, mapFile.empty() ? nullptr : &map, options, &speaker, &stats, &notes, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  // Shared by the report lines below; snprintf cuts a longer text to 255 characters.
  char line[256];
  std::snprintf(line, sizeof line, "read %d recordings: %.1f minutes, %d phones (%d resampled to 22050 Hz, %d with tracked pitch marks)\n",
                stats.recordings, stats.seconds / 60.0, stats.phones, stats.resampled, stats.trackedMarks);
  out << line;

  // Common data: the fixture's, without its synthetic speaker.
  std::vector<ContainerEntry> entries, fixture;
  if (!FixtureDatabaseEntries(lang, &fixture, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  // The closing slash keeps the prefix from matching another folder whose name merely begins the
  // same way.
  const std::string speakerPrefix = std::string("data-") + profile->speakerFolder + "/";
  for (ContainerEntry& e : fixture) {
    if (e.name.rfind(speakerPrefix, 0) == 0) continue;
    // The build-date entry is made anew to name this run: language ire with corpus "data/mary"
    // gives the text "kxdb voice ire mary".
    if (e.name == "db_build.date") {
      std::vector<uint8_t> bytes;
      if (!DbBuildDateFile("kxdb voice " + lang + " " + std::filesystem::path(corpus).filename().string() + "\n", &bytes, &error)) {
        err << "kxdb: " << error << "\n";
        return 1;
      }
      e.data = std::move(bytes);
    }
    entries.push_back(std::move(e));
  }
  // --common: the tagger folder's files from a lexicon folder.
  std::vector<std::string> taken;
  if (!common.empty() && !TakeCommonTaggerFiles(common, lang, &entries, &taken, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  if (!taken.empty()) out << "common data from " << common << ": " << taken.size() << " tagger files\n";

  // The units are written with the borrowed ones; the trees are fitted to
  // the corpus as said.
  SpeakerDescription withNearest;
  // The borrowed units go into a copy because they are recordings repeated under another phone's
  // label; in speaker itself they would count as extra samples when the trees are fitted.
  if (lang == "cfr") {
    withNearest = speaker;
    FileNearestUnits(*profile, &withNearest, &notes);
  }
  // Both arms are objects of the same type, so the reference binds to the chosen one without
  // copying it.
  const SpeakerDescription& units = lang == "cfr" ? withNearest : speaker;
  SpeakerWriteResult written;
  if (!WriteSpeakerDatabase(*profile, units, SpeakerWriteOptions{}, &written, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  std::snprintf(line, sizeof line, "speaker %s: %zu units in %d classes; %d phones made no unit; lowest codec SNR %.1f dB (voiced %.1f dB)\n",
                profile->speakerFolder, written.units.size(), written.classCount, written.droppedPhones, written.minSnrDb,
                written.minVoicedSnrDb);
  out << line;
  // Only the entries are moved out; written.units must stay intact for the check that follows.
  entries.insert(entries.end(), std::make_move_iterator(written.entries.begin()), std::make_move_iterator(written.entries.end()));
  // Runs once the common data and the units are both in entries. A missing phone is reported but
  // does not stop the build.
  if (const std::string missing = DictionaryPhonesWithoutUnits(entries, lang, *profile, units, written.units);
      !missing.empty()) {
    out << "dictionary phones without a unit (words using them): " << missing << "\n";
  }

  std::vector<ProsodyFitLine> report;
  // Takes speaker, not units, so the fit sees only what the corpus holds.
  if (!FitProsodyTrees(*profile, speaker, options, &entries, &report, &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  out << "tree              samples leaves   mean-only  fitted  held-out\n";
  for (const ProsodyFitLine& r : report) {
    // Pitch trees ending in 't' predict classes, so their error is a share and is printed as a
    // percentage: 0.25 shows as 25.0%. The other trees keep their own unit.
    const bool classes = r.tree.back() == 't' && r.tree.rfind("pitch/", 0) == 0;
    std::snprintf(line, sizeof line, "%-18s %6d %6d %10.1f%s %6.1f%s %7.1f%s\n", r.tree.c_str(), r.samples, r.leaves,
                  classes ? 100 * r.meanRms : r.meanRms, classes ? "%" : " ", classes ? 100 * r.treeRms : r.treeRms,
                  classes ? "%" : " ", classes ? 100 * r.heldOutRms : r.heldOutRms, classes ? "%" : " ");
    out << line;
  }
  // The count is final only here, after the trees have been added, and it must be checked before
  // the container is written.
  if (entries.size() > static_cast<size_t>(kMaxEntries)) {
    err << "kxdb: the database needs " << entries.size() << " container entries; at most " << kMaxEntries << " fit\n";
    return 1;
  }
  // The notice is copied only with --common and only after the database has been written. If that
  // copy fails the command returns 1, although the database is already in the folder.
  if (!WriteFixtureDatabase(folder, lang, &error, &entries) ||
      (!common.empty() && !CopyLexiconNotice(common, folder, &error))) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  // Notes from reading the corpus and from borrowing units are held back until now, so a run that
  // fails prints none of them.
  for (const std::string& n : notes) out << "note: " << n << "\n";
  out << "wrote " << (std::filesystem::path(folder) / kDefaultContainerName).string() << " (" << entries.size()
      << " entries)\n";
  return 0;
}

}  // namespace kxdb
