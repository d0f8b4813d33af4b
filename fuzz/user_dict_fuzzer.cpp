// libFuzzer entry for the user dictionary loader. The input is a dictionary
// file (CSV text, plain or wrapped), loaded three ways: from memory, from a
// plain file and from a container entry, with the normaliser's word reader
// over the fixture's tagger data for type-A targets. All three must load the
// same entries or all refuse the text. A loaded dictionary then finds each
// of its sources, every index a look-up answers lies inside its index, and
// the normaliser reads the text of all its sources with the dictionary's
// word rule: every span consumes bytes and the token table keeps its
// bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/kx_hashdict.h"
#include "fuzz_support.h"
#include "kxdb/fixture_words.h"
#include "normalise/user_dict.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_userdict.h"

namespace {

constexpr const char* kEntryName = "userdict_fuzz.csv";
TaggerData g_tagger;
NormContext* g_context = nullptr;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameIndex(const UserDictIndex* a, const UserDictIndex* b, int32_t count) {
  if ((a == nullptr) != (b == nullptr)) return false;
  if (a == nullptr) return true;
  if (a->longest != b->longest) return false;
  for (int32_t i = 0; i < count; ++i) {
    const UserDictEntry& x = a->entries[i];
    const UserDictEntry& y = b->entries[i];
    if (x.kind != y.kind || x.substitution != y.substitution || x.sourceLength != y.sourceLength ||
        x.targetLength != y.targetLength || std::memcmp(x.source, y.source, x.sourceLength + 1) != 0 ||
        std::memcmp(x.target, y.target, x.targetLength + 1) != 0) {
      return false;
    }
  }
  return true;
}

bool Same(const UserDict* a, const UserDict* b) {
  if ((a == nullptr) != (b == nullptr)) return false;
  if (a == nullptr) return true;
  return a->caseCount == b->caseCount && a->noCaseCount == b->noCaseCount &&
         SameIndex(a->caseIndex, b->caseIndex, a->caseCount) &&
         SameIndex(a->noCaseIndex, b->noCaseIndex, a->noCaseCount);
}

void LookUp(const UserDict* dict, const UserDictIndex* index, int32_t count) {
  if (index == nullptr) return;
  Check(count > 0 && index->longest >= 1);
  for (int32_t i = 0; i < count; ++i) {
    const char* source = index->entries[i].source;
    const int32_t word = UserDict_FindWord(dict, source);
    const int32_t noCase = UserDict_FindWordNoCase(dict, source);
    const int32_t longest = UserDict_FindLongest(dict, source);
    Check(word >= -1 && word < dict->caseCount);
    Check(noCase >= -1 && noCase < dict->noCaseCount);
    Check(longest >= -1 && longest < dict->caseCount);
  }
}

// The sources one after the other, as a text the dictionary's rule reads.
void Normalise(UserDict* dict) {
  std::string text;
  for (const UserDictIndex* index : {dict->caseIndex, dict->noCaseIndex}) {
    const int32_t count = index == dict->caseIndex ? dict->caseCount : dict->noCaseCount;
    for (int32_t i = 0; index != nullptr && i < count && text.size() < 2000; ++i) {
      text += index->entries[i].source;
      text += i % 3 == 0 ? ", " : " ";
    }
  }
  g_context->userDict = dict;
  TextNormaliser_EnableRules(g_context);
  for (size_t at = 0; at < text.size();) {
    TextNormaliser_Run(text.c_str() + at, g_context, 0);
    const int32_t consumed = g_context->consumedCount;
    Check(consumed > 0 && static_cast<size_t>(consumed) <= text.size() - at);
    const NormTokenTable* table = g_context->tokens;
    Check(table->count >= 0 && table->count <= kMaxSpanTokens);
    for (int32_t t = 0; t < table->count; ++t) Check(std::strlen(table->tokens[t].text) <= static_cast<size_t>(kMaxTokenText));
    at += static_cast<size_t>(consumed);
  }
  g_context->userDict = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  std::vector<kxdb::ContainerEntry> entries;
  std::string error;
  if (!kxdb::FixtureTaggerFiles("data-common/dict-ire/", "ire", {}, &entries, &error)) fuzz::Fatal(error);
  fuzz::LoadContainer(entries);
  char folder[kPathBytes];
  if (!TaggerFolder_Build(folder, fuzz::PathIn("data-common/").c_str()) ||
      Language_Tagger_Init(&g_tagger, folder) != 1) {
    fuzz::Fatal("fixture tagger data does not load");
  }
  g_context = TextNormaliser_Create();
  if (g_context == nullptr) fuzz::Fatal("no normaliser context");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > (1u << 16)) return 0;
  const UserDictWordReader* reader = &TextNormaliser_UserDictReader;
  const auto* text = reinterpret_cast<const char*>(data);
  UserDict* fromMemory = UserDict_Load(nullptr, text, static_cast<int32_t>(size), 0, reader);
  const std::string path = fuzz::PathIn("userdict_plain.csv");
  fuzz::WriteFile(path, data, size);
  UserDict* fromFile = UserDict_Load(path.c_str(), nullptr, 0, 0, reader);
  UserDict* fromContainer;
  {
    fuzz::EntryOverride entry(kEntryName, data, size);
    fromContainer = UserDict_Load(fuzz::PathIn(kEntryName).c_str(), nullptr, 0, 1, reader);
  }
  Check(Same(fromMemory, fromFile));
  Check(Same(fromMemory, fromContainer));
  if (fromMemory != nullptr) {
    Check(fromMemory->caseCount > 0 || fromMemory->noCaseCount > 0);
    LookUp(fromMemory, fromMemory->caseIndex, fromMemory->caseCount);
    LookUp(fromMemory, fromMemory->noCaseIndex, fromMemory->noCaseCount);
    Normalise(fromMemory);
  }
  UserDict_Free(fromMemory);
  UserDict_Free(fromFile);
  UserDict_Free(fromContainer);
  return 0;
}
