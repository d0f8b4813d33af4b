// The small fixture dictionary of the Canadian French build: words in the
// French value layout (analyses with the required previous tag, tagged
// pronunciations in French phone names, F and O fields) chosen for the
// tagger's lattice, candidate and context-rule cases and for a few short
// sentences: articles and pronouns, homographs ("Est", "portions",
// "pr\xe9sident", "un", "vers", "boxer", "plus"), numbers, nouns with their
// plural through the suffix "s", a proper noun, an unknown-tag stem for
// compounds, English words, and the suffix and prefix morphemes.
#pragma once
#include <string>
#include <vector>

#include "kxdb/container.h"
#include "kxdb/dict_writer.h"

namespace kxdb {

const std::string& FixtureCfrTextAnalSource();
bool FixtureCfrTextAnalRecords(std::vector<DictRecord>* records, std::string* error);

// The French tagger folder's files: both dictionary sets, "wab.txt2" and the
// two letter-to-sound tree sets, named `folder` + file name.
bool FixtureCfrTaggerFiles(const std::string& folder, const HashSetOptions& options,
                           std::vector<ContainerEntry>* entries, std::string* error);

}  // namespace kxdb
