// The small fixture dictionary of the English builds: a few hundred words
// with tags, feature names, costs and Irish English pronunciations, chosen
// for the tagger and pronunciation tests (function words, numerals, the
// homographs the context rules separate, inflection and prefix morphemes,
// spelled acronyms, names), the second dictionary's place and person names
// with their word-count class, and the word list.
//
// The data is text in the source format of dict_writer.h, read with the
// Irish build's names (IrishDictNames).
#pragma once
#include <string>
#include <vector>

#include "kxdb/container.h"
#include "kxdb/dict_writer.h"

namespace kxdb {

// The source texts.
const std::string& FixtureTextAnalSource();
const std::string& FixtureTppSource();
const std::vector<std::string>& FixtureWabWords();

// The parsed and encoded records of each set.
bool FixtureTextAnalRecords(std::vector<DictRecord>* records, std::string* error);
bool FixtureTppRecords(std::vector<DictRecord>* records, std::string* error);

// The files of a tagger folder: both dictionary sets and "wab.txt2", named
// `folder` + file name (e.g. folder "data-common/dict-ire/"), for the build
// with `languageCode`.
bool FixtureTaggerFiles(const std::string& folder, const std::string& languageCode, const HashSetOptions& options,
                        std::vector<ContainerEntry>* entries, std::string* error);

}  // namespace kxdb
