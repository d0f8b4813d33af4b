// The small fixture dictionary of the Scottish English build: words with
// tags, Scottish feature indexes, costs and Scottish pronunciations, chosen
// so that every path of the build's pronunciation and tagger rules can be
// tried: the function words those rules read, verbs and nouns for the
// contexts of "a", WHO and IS, spelled acronyms, a word found only in lower
// case, stems for each suffix rule and phone group, clitics after nouns,
// unknown-tag words ending in "er"/"en", compound parts, analyses that ask
// for the tag before them, and the words of some multiword expressions.
//
// The data is text in the source format of dict_writer.h, read with the
// Scottish names (ScottishDictNames): every analysis carries the fourth
// number, the required previous tag.
#pragma once
#include <string>
#include <vector>

#include "kxdb/container.h"
#include "kxdb/dict_writer.h"

namespace kxdb {

const std::string& FixtureSteTextAnalSource();
const std::string& FixtureSteTppSource();
const std::vector<std::string>& FixtureSteWabWords();

bool FixtureSteTextAnalRecords(std::vector<DictRecord>* records, std::string* error);
bool FixtureSteTppRecords(std::vector<DictRecord>* records, std::string* error);

// The Scottish tagger folder's files: both dictionary sets, "wab.txt2" and
// "atmt.ste.tree3", named `folder` + file name.
bool FixtureSteTaggerFiles(const std::string& folder, const HashSetOptions& options,
                           std::vector<ContainerEntry>* entries, std::string* error);

}  // namespace kxdb
