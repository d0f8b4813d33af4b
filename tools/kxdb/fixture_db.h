// A complete small database for one build: the common data (build date,
// tagger dictionaries, word list, letter-to-sound trees, break tree) and the
// synthetic test speaker under the build's first voice with its prosody
// trees, packed into "tts_single_db.kxdb2", plus the default user
// dictionary as a plain file beside it.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "kxdb/container.h"

namespace kxdb {

struct FixtureVoice {
  const char* language;       // "ire", "ste", "cfr"
  const char* speakerFolder;  // the build's first voice
};
// The build's fixture voice; null for an unknown language.
const FixtureVoice* FindFixtureVoice(const std::string& language);

// The container entries of the fixture database.
bool FixtureDatabaseEntries(const std::string& language, std::vector<ContainerEntry>* entries, std::string* error);
// Writes the container and the default user dictionary into folder; with
// `entries` (from FixtureDatabaseEntries) the speaker is not built again.
bool WriteFixtureDatabase(const std::string& folder, const std::string& language, std::string* error,
                          const std::vector<ContainerEntry>* entries = nullptr);

// kxdb fixture FOLDER [--lang ire|ste|cfr]
int FixtureCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
