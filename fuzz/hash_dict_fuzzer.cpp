// libFuzzer entry for the hashed dictionary sets. Input: one byte choosing
// which of the eight files of the fixture's two sets the rest replaces
// (kxdb/fuzz_seeds.h kFuzzTaggerFiles: parameters, records, index, check of
// TextAnalDic, then of TppDict; modulo 8), then that file. The set is opened
// as the tagger load opens it and every fixture key, near misses of them and
// a key from the input are looked up. An open succeeds or fails whole (a
// failure leaves nothing open); a look-up answers found or absent, and a
// found value ends within the value buffer and holds no NUL.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/kx_hashdict.h"
#include "fuzz_support.h"
#include "kxdb/fixture_words.h"
#include "kxdb/fuzz_seeds.h"

namespace {

std::vector<std::string> g_keys;

void Check(bool holds) {
  if (!holds) std::abort();
}

void Look(const HashDict& dict, const std::string& key) {
  HashDictResult result;
  const int32_t found = HashDict_Find(&dict, key.c_str(), &result);
  Check(found == 1 || found == -1);
  Check(result.length >= 0 && result.length < kHashDictValueBytes);
  Check(result.value[result.length] == 0);
  Check(std::strlen(reinterpret_cast<const char*>(result.value)) == static_cast<size_t>(result.length));
  if (found == -1) Check(result.length == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  std::vector<kxdb::ContainerEntry> entries;
  std::vector<kxdb::DictRecord> main, tpp;
  std::string error;
  if (!kxdb::FixtureTaggerFiles("data-common/dict-ire/", "ire", {}, &entries, &error) ||
      !kxdb::FixtureTextAnalRecords(&main, &error) || !kxdb::FixtureTppRecords(&tpp, &error)) {
    fuzz::Fatal(error);
  }
  fuzz::LoadContainer(entries);
  for (const auto* set : {&main, &tpp}) {
    for (const kxdb::DictRecord& r : *set) {
      g_keys.push_back(r.key);
      g_keys.push_back(r.key + "s");
      g_keys.push_back(r.key.substr(0, r.key.size() / 2 + 1));
    }
  }
  g_keys.push_back(std::string(300, 'x'));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t pick = data[0] % kxdb::kFuzzHashDictFileCount;
  fuzz::EntryOverride entry(kxdb::kFuzzTaggerFiles[pick], data + 1, size - 1);
  HashDictFileNames names;
  if (pick < 4) {
    HashDict_TextAnalDicNames(&names);
  } else {
    HashDict_TppDictNames(&names);
  }
  const std::string folder = fuzz::PathIn("data-common/dict-ire");
  HashDict dict;
  const int32_t opened = HashDict_Open(&dict, folder.c_str(), &names, kMaxHashDictRecord);
  Check(opened == 1 || opened == -1);
  if (opened == -1) {
    Check(dict.records == nullptr && dict.index == nullptr && dict.check == nullptr);
    Check(dict.params.tab == nullptr && dict.params.scramble == nullptr && dict.params.fileBytes == nullptr);
    return 0;
  }
  for (const std::string& key : g_keys) Look(dict, key);
  // A key from the input's own bytes (up to its first NUL).
  std::string own(reinterpret_cast<const char*>(data + 1), size - 1);
  own.resize(std::strlen(own.c_str()));
  Look(dict, own.substr(0, 40));
  HashDict_Close(&dict);
  return 0;
}
