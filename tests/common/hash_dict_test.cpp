// Hashed dictionary sets and the word list: every table form the writer
// makes is read back through the engine's loader from a container, broken
// sets are refused at load or read within their bounds, and "wab.txt2" is cut
// into entries within its text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/kx_file.h"
#include "core/kx_hashdict.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"
#include "kxdb/container.h"
#include "support/container_fixture.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Ends in a slash because file names are appended to it directly. Folder() below is the same place
// as the engine is given it, with the database folder in front and no slash at the end.
const std::string kTaggerFolder = "data-common/dict-ire/";

// Overwrites four bytes in place, little-endian, and does not grow the vector, so at + 4 must lie
// within it.
void PutU32(Bytes* b, size_t at, uint32_t v) { Le_PutU32(b->data() + at, v); }

std::vector<kxdb::DictRecord> FixtureRecords() {
  std::vector<kxdb::DictRecord> records;
  std::string error;
  EXPECT_TRUE(kxdb::FixtureTextAnalRecords(&records, &error)) << error;
  return records;
}

// Makes the four files of one set in memory. The seed is fixed by default, so a form gives the
// same files on each run. It uses EXPECT and not ASSERT because the ASSERT macros can only be used
// in functions that return void.
kxdb::DictSetFiles Build(const std::vector<kxdb::DictRecord>& records, kxdb::HashForm form, bool nlp = false,
                         uint32_t seed = 1) {
  kxdb::HashSetOptions options;
  options.form = form;
  options.nlpPrefix = nlp;
  options.seed = seed;
  kxdb::DictSetFiles files;
  std::string error;
  EXPECT_TRUE(kxdb::BuildDictSet(records, options, &files, &error)) << error;
  return files;
}

// Keys that are no key of the set: near misses of every key.
std::vector<std::string> NonKeys(const std::vector<kxdb::DictRecord>& records) {
  std::vector<std::string> out;
  // A near miss can itself be a word of the set, as a word without its first letter may be. Such
  // candidates have to be left out, or the callers would expect a real key to be absent.
  auto isKey = [&](const std::string& s) {
    for (const auto& r : records) {
      if (r.key == s) return true;
    }
    return false;
  };
  for (const auto& r : records) {
    std::string upper = r.key;
    // Flips the ASCII case bit of the first letter, so "read" becomes "Read". The key must not be
    // empty here, which holds for written sets because the writer refuses empty keys.
    upper[0] = static_cast<char>(upper[0] ^ 0x20);
    // For "cat" the candidates are "catz", "zcat", "at" and "Cat". A one-letter key leaves nothing
    // after its first letter is taken off, and that empty string is skipped.
    for (const std::string& m : {r.key + "z", "z" + r.key, r.key.substr(1), upper}) {
      if (!m.empty() && !isKey(m)) out.push_back(m);
    }
  }
  return out;
}

// Holds what the set tests share: the engine's names for the four files, and helpers that pack a
// set under those names and open it. PackSet must come before Open, since the engine finds the
// files only through the loaded container.
class HashDictTest : public ContainerFixture {
 protected:
  HashDictTest() : ContainerFixture("kx_hashdict_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    HashDict_TextAnalDicNames(&names_);
  }
  void TearDown() override {
    // The active data is a global pointer, and a test points it at a local variable. Clearing it
    // here also covers a test that stops at a failed ASSERT before its own reset; otherwise the
    // pointer would dangle into the next test.
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }

  void Pack(const std::vector<kxdb::ContainerEntry>& entries) { PackAndLoad(entries); }

  // The set under the ".rs" names; a null part is left out of the container.
  void PackSet(const Bytes* params, const Bytes* records, const Bytes* index, const Bytes* check) {
    std::vector<kxdb::ContainerEntry> entries;
    const std::pair<const char*, const Bytes*> parts[] = {
        {names_.params, params}, {names_.records, records}, {names_.index, index}, {names_.check, check}};
    for (const auto& [name, data] : parts) {
      if (data != nullptr) entries.push_back({kTaggerFolder + name, *data});
    }
    Pack(entries);
  }
  void PackSet(const kxdb::DictSetFiles& f) { PackSet(&f.params, &f.records, &f.index, &f.check); }

  // The limit is the largest record size the open accepts: with 5000, an index that states 5001 is
  // refused.
  int32_t Open(HashDict* dict, int32_t limit = 5000) { return HashDict_Open(dict, Folder().c_str(), &names_, limit); }
  std::string Folder() const { return folder_ + "data-common/dict-ire"; }

  HashDictFileNames names_;
};

TEST(DictHash, ToolAndEngineHashesAgree) {
  std::string key;
  // The key grows by one byte per round from empty to 70 bytes, so the two implementations are
  // compared at each length and not just at whole blocks. The four start values include 0 and the
  // largest 32-bit number.
  for (int len = 0; len <= 70; ++len) {
    const auto* k = reinterpret_cast<const uint8_t*>(key.data());
    for (uint32_t init : {0u, 1u, 0x9E3779B9u, 0xFFFFFFFFu}) {
      ASSERT_EQ(Hash_Lookup2(k, static_cast<uint32_t>(len), init), kxdb::DictHashLookup2(k, len, init)) << len;
      uint32_t engine[8], tool[8];
      // Hash_Checksum updates its eight words in place, so both sides need the same start values
      // before the call and all eight are compared after it.
      for (int i = 0; i < 8; ++i) engine[i] = tool[i] = init + static_cast<uint32_t>(i);
      Hash_Checksum(k, static_cast<uint32_t>(len), engine);
      kxdb::DictHashChecksum(k, len, tool);
      ASSERT_EQ(std::memcmp(engine, tool, sizeof engine), 0) << len;
    }
    // The bytes are 0x41, 0x66, 0x8B and so on. From the third on some are above 0x7F, where a
    // hash that read its key as signed char would give another result.
    key += static_cast<char>(0x41 + len * 37);  // high bytes included
  }
  // Neighbouring keys spread.
  const uint8_t ab[] = {'a', 'b'};
  const uint8_t ba[] = {'b', 'a'};
  EXPECT_NE(Hash_Lookup2(ab, 2, 7), Hash_Lookup2(ba, 2, 7));
}

TEST(DictHash, SetNamesOfTheBuild) {
  HashDictFileNames rs, tpp;
  HashDict_TextAnalDicNames(&rs);
  HashDict_TppDictNames(&tpp);
  // The writer and the engine each build the file names on their own. If one name differed, a set
  // made by the tool would not be found by the loader, so all eight are compared.
  const kxdb::DictSetNames toolRs = kxdb::TextAnalDicSetNames(kLangCode);
  const kxdb::DictSetNames toolTpp = kxdb::TppDictSetNames(kLangCode);
  EXPECT_STREQ(rs.records, (std::string(kLangCode) + "ttsdict.rs").c_str());
  EXPECT_STREQ(tpp.records, (std::string(kLangCode) + "ttsdict_tpp").c_str());
  EXPECT_EQ(toolRs.params, rs.params);
  EXPECT_EQ(toolRs.records, rs.records);
  EXPECT_EQ(toolRs.index, rs.index);
  EXPECT_EQ(toolRs.check, rs.check);
  EXPECT_EQ(toolTpp.params, tpp.params);
  EXPECT_EQ(toolTpp.records, tpp.records);
  EXPECT_EQ(toolTpp.index, tpp.index);
  EXPECT_EQ(toolTpp.check, tpp.check);
  EXPECT_STREQ(tpp.params, "hashparams_tpp");
  EXPECT_STREQ(rs.check, "hashcont.rs");
}

TEST_F(HashDictTest, EveryFormReadsBackThroughTheEngine) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  ASSERT_GT(all.size(), 250u);
  // The 8-bit forms are built from a short list, while the full list of more than 250 words goes
  // to the wider and the scrambled ones. The lists of one and of no records are the cases without
  // a tab.
  const std::vector<kxdb::DictRecord> few(all.begin(), all.begin() + 40);
  const std::vector<kxdb::DictRecord> one(all.begin(), all.begin() + 1);
  const std::vector<kxdb::DictRecord> none;
  struct Case {
    const char* name;
    kxdb::HashForm form;
    bool nlp;
    const std::vector<kxdb::DictRecord>* records;
    // In bytes per tab value: 4, 2 or 1, and 0 when the set has no tab because it holds at most
    // one key.
    uint8_t tabWidth;  // held width the engine chooses
    uint8_t mode;
  };
  const Case cases[] = {
      {"auto", kxdb::HashForm::kAuto, false, &all, 4, 0},
      {"auto-empty", kxdb::HashForm::kAuto, false, &none, 0, 0},
      {"single", kxdb::HashForm::kSingle, false, &one, 0, 0},
      {"tab8", kxdb::HashForm::kLookup2Tab8, false, &few, 1, 0},
      {"tab8-nlp", kxdb::HashForm::kLookup2Tab8, true, &few, 1, 0},
      {"tab32", kxdb::HashForm::kLookup2Tab32, false, &all, 4, 0},
      {"tab16", kxdb::HashForm::kLookup2Tab16, false, &all, 2, 0},
      {"scramble", kxdb::HashForm::kLookup2Scramble, false, &all, 1, 0},
      {"scramble-nlp", kxdb::HashForm::kLookup2Scramble, true, &all, 1, 0},
      {"checksum", kxdb::HashForm::kChecksum, false, &all, 1, 1},
      {"checksum-few", kxdb::HashForm::kChecksum, true, &few, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const kxdb::DictSetFiles files = Build(*c.records, c.form, c.nlp);
    PackSet(files);
    HashDict dict;
    ASSERT_EQ(Open(&dict), 1);
    EXPECT_EQ(dict.params.tabWidth, c.tabWidth);
    EXPECT_EQ(dict.params.mode, c.mode);
    EXPECT_EQ(dict.params.keyCount, c.records->size());
    // This condition picks the two scramble cases, since the other 1-byte cases have the short
    // list or mode 1.
    if (c.tabWidth == 1 && c.mode == 0 && c.records == &all) {
      EXPECT_GE(dict.params.tabSize, 4096u);
    }
    HashDictResult result;
    for (const auto& r : *c.records) {
      ASSERT_EQ(HashDict_Find(&dict, r.key.c_str(), &result), 1) << r.key;
      ASSERT_EQ(result.length, static_cast<int32_t>(r.value.size())) << r.key;
      EXPECT_EQ(std::memcmp(result.value, r.value.data(), r.value.size()), 0) << r.key;
      // The length leaves out the closing NUL, but the NUL has to be there, because callers read
      // the value as a C string.
      EXPECT_EQ(result.value[result.length], 0);
    }
    for (const std::string& miss : NonKeys(*c.records)) {
      // The same result object is used for hits and misses. A miss must therefore clear the length
      // and the text, or the value of the last word found would still stand in it.
      EXPECT_EQ(HashDict_Find(&dict, miss.c_str(), &result), -1) << miss;
      EXPECT_EQ(result.length, 0);
      EXPECT_EQ(result.value[0], 0);
    }
    EXPECT_EQ(HashDict_Find(&dict, "", &result), -1);
    // Far longer than the 29 bytes the writer allows for a key, so the look-up has to report a
    // miss without running over a buffer of its own.
    EXPECT_EQ(HashDict_Find(&dict, std::string(300, 'a').c_str(), &result), -1);
    // With a single key the hash gives slot 0 for whatever it is asked. The slot then says nothing
    // about the word, and a miss can only come from comparing it with what is stored.
    if (c.records->size() == 1) {
      for (const char* k : {"x", "another", "words"}) {
        EXPECT_EQ(PerfectHash_Slot(&dict.params, reinterpret_cast<const uint8_t*>(k), std::strlen(k)), 0u);
      }
    }
    HashDict_Close(&dict);
    EXPECT_EQ(dict.records, nullptr);
    EXPECT_EQ(dict.params.tab, nullptr);
  }
}

TEST_F(HashDictTest, PrefixedParametersHashTheSame) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  for (kxdb::HashForm form : {kxdb::HashForm::kLookup2Tab32, kxdb::HashForm::kChecksum}) {
    // Both builds use seed 7, so the tables should be equal byte for byte and the prefix is the
    // only difference.
    const kxdb::DictSetFiles plain = Build(all, form, false, 7);
    const kxdb::DictSetFiles prefixed = Build(all, form, true, 7);
    ASSERT_EQ(prefixed.params.size(), plain.params.size() + 3);
    EXPECT_TRUE(std::equal(plain.params.begin(), plain.params.end(), prefixed.params.begin() + 3));
    PerfectHashParams a, b;
    ASSERT_EQ(PerfectHashParams_Parse(&a, plain.params.data(), static_cast<int32_t>(plain.params.size())), 1);
    ASSERT_EQ(PerfectHashParams_Parse(&b, prefixed.params.data(), static_cast<int32_t>(prefixed.params.size())), 1);
    for (const auto& r : all) {
      const auto* k = reinterpret_cast<const uint8_t*>(r.key.data());
      // Parsing has to step over the three prefix bytes before it reads the fields. If it did not,
      // each field would be read three bytes early and the slots would differ.
      ASSERT_EQ(PerfectHash_Slot(&a, k, r.key.size()), PerfectHash_Slot(&b, k, r.key.size()));
    }
    PerfectHashParams_Free(&a);
    PerfectHashParams_Free(&b);
  }
}

// A parameter file is binary: one whose last three bytes repeat its first
// three is still read as it stands, not unwrapped as scrambled text.
TEST_F(HashDictTest, ParametersEndingLikeTheirStartAreReadAsTheyStand) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  kxdb::DictSetFiles files = Build(all, kxdb::HashForm::kLookup2Tab32, true);
  ASSERT_EQ(std::string(files.params.begin(), files.params.begin() + 3), "NLP");
  // Copied out first because inserting a vector's own range into itself is undefined: the insert
  // may move the elements while the iterators still point at the old place.
  const Bytes head(files.params.begin(), files.params.begin() + 3);
  files.params.insert(files.params.end(), head.begin(), head.end());
  PackSet(files);
  HashDict dict;
  ASSERT_EQ(Open(&dict), 1);
  EXPECT_EQ(dict.params.keyCount, all.size());
  // The length counts the three bytes added at the end. Unwrapping would have taken 7 bytes off,
  // so an equal length shows that the file came through unchanged, and bytes after the tab do not
  // stop the load.
  EXPECT_EQ(dict.params.fileLength, static_cast<int32_t>(files.params.size()));
  HashDictResult result;
  for (const auto& r : all) ASSERT_EQ(HashDict_Find(&dict, r.key.c_str(), &result), 1) << r.key;
  HashDict_Close(&dict);
}

// Each broken set is refused by the load, nothing left open.
TEST_F(HashDictTest, BrokenSetsAreRefused) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  const std::vector<kxdb::DictRecord> few(all.begin(), all.begin() + 40);
  // Three forms serve as bases because a field can only be damaged where it exists: 32-bit tab
  // values, 8-bit tab values and scramble values.
  const kxdb::DictSetFiles tab32 = Build(all, kxdb::HashForm::kLookup2Tab32);
  const kxdb::DictSetFiles tab8 = Build(few, kxdb::HashForm::kLookup2Tab8);
  const kxdb::DictSetFiles scramble = Build(few, kxdb::HashForm::kLookup2Scramble);
  // Parameter offsets without the prefix: mode 0, tab size 13, key count 17,
  // slot count 21, then scramble count or tab count 25.
  const uint32_t slots = Le_U32(tab32.params.data() + 21);
  const uint32_t scrambleCount = Le_U32(scramble.params.data() + 25);
  // A case below stores this count in a single tab byte. At 256 the cast would give 0, which is a
  // valid index, and the case would no longer test anything.
  ASSERT_LT(scrambleCount, 256u);

  struct Case {
    const char* name;
    const kxdb::DictSetFiles* base;
    std::function<void(kxdb::DictSetFiles&)> breakIt;
    int32_t limit;
  };
  // Each case damages one thing and leaves the rest of the set intact. Tab values start at 29, so
  // a tab of n 4-byte values ends at 29 + 4 * n, and the cut tab case keeps one byte less. A slot
  // count of 0x40000000 times 4 bytes is 2 to the power 32, which no longer fits 32 bits. In the
  // scramble form the tab starts after the scramble values and a 4-byte tab count, and an index
  // equal to the scramble count is one past the last.
  const Case cases[] = {
      {"parameters cut in the fixed fields", &tab32, [](auto& f) { f.params.resize(20); }, 5000},
      {"parameters without their tab", &tab32, [](auto& f) { f.params.resize(25); }, 5000},
      {"parameters with a cut tab", &tab32, [](auto& f) { f.params.resize(29 + 4 * Le_U32(f.params.data() + 13) - 1); },
       5000},
      {"empty parameters", &tab32, [](auto& f) { f.params.clear(); }, 5000},
      {"shift of 32", &tab32, [](auto& f) { PutU32(&f.params, 9, 32); }, 5000},
      {"tab size not a power of two", &tab32, [](auto& f) { PutU32(&f.params, 13, 48); }, 5000},
      {"no tab for several keys", &tab32, [](auto& f) { PutU32(&f.params, 13, 0); }, 5000},
      {"more keys than slots", &tab32, [=](auto& f) { PutU32(&f.params, 17, slots + 1); }, 5000},
      {"slot count past 32-bit offsets", &tab32, [](auto& f) { PutU32(&f.params, 21, 0x40000000); }, 5000},
      {"tab count below the tab size", &tab32, [](auto& f) { PutU32(&f.params, 25, Le_U32(f.params.data() + 13) - 1); },
       5000},
      {"tab count past the file", &tab32, [](auto& f) { PutU32(&f.params, 25, 0x7FFFFFFF); }, 5000},
      {"8-bit tab value of 256", &tab8, [](auto& f) { PutU32(&f.params, 29, 256); }, 5000},
      {"checksum mode without scramble", &tab32, [](auto& f) { f.params[0] = 1; }, 5000},
      {"checksum mode with a bad range", &scramble,
       [](auto& f) {
         // The scramble set is the base here because it has scramble values. On a set without them
         // this would repeat the case above instead of testing the range at offset 5.
         f.params[0] = 1;
         PutU32(&f.params, 5, 3);
       },
       5000},
      {"no scramble values", &scramble, [](auto& f) { PutU32(&f.params, 25, 0); }, 5000},
      {"scramble count past the file", &scramble, [](auto& f) { PutU32(&f.params, 25, 0x10000000); }, 5000},
      {"scramble index out of range", &scramble,
       [=](auto& f) { f.params[29 + 4 * scrambleCount + 4] = static_cast<uint8_t>(scrambleCount); }, 5000},
      {"index without a record size", &tab32, [](auto& f) { f.index.resize(2); }, 5000},
      {"index one slot short", &tab32, [](auto& f) { f.index.resize(f.index.size() - 4); }, 5000},
      {"check file one byte short", &tab32, [](auto& f) { f.check.resize(f.check.size() - 1); }, 5000},
      {"record size above the limit", &tab32, [](auto& f) { PutU32(&f.index, 0, 5001); }, 5000},
      {"record size above a lower limit", &tab32, [](auto& f) { PutU32(&f.index, 0, 2001); }, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, so that the damage of one case does not reach the next one that has the same base.
    kxdb::DictSetFiles f = *c.base;
    c.breakIt(f);
    PackSet(f);
    HashDict dict;
    EXPECT_EQ(Open(&dict, c.limit), -1);
    // After a refusal the handles and the parameter bytes are null. This is why the loop does not
    // call HashDict_Close.
    EXPECT_EQ(dict.records, nullptr);
    EXPECT_EQ(dict.index, nullptr);
    EXPECT_EQ(dict.check, nullptr);
    EXPECT_EQ(dict.params.fileBytes, nullptr);
  }

  // A missing file of the four.
  for (int missing = 0; missing < 4; ++missing) {
    SCOPED_TRACE(missing);
    const Bytes* parts[4] = {&tab32.params, &tab32.records, &tab32.index, &tab32.check};
    // The others stay in place, so each round lacks exactly one file, and PackSet leaves a null
    // part out of the container.
    parts[missing] = nullptr;
    PackSet(parts[0], parts[1], parts[2], parts[3]);
    HashDict dict;
    EXPECT_EQ(Open(&dict), -1);
  }
  // The intact set opens, also under the lower limit when its records fit.
  PackSet(tab32);
  HashDict dict;
  // The counterpart of the refusals: without it, a loader that refused whatever it was given would
  // pass all the cases above.
  ASSERT_EQ(Open(&dict, 2000), 1);
  HashDict_Close(&dict);
}

// Sets whose records do not match their index are read within their files:
// absent words, or values cut at the end of what was read. Records that do
// not hold the key of every slot the check file fills refuse the open; the
// look-ups are then run on them behind the open of the intact set.
TEST_F(HashDictTest, DamagedRecordsAreReadWithinBounds) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  const kxdb::DictSetFiles good = Build(all, kxdb::HashForm::kLookup2Tab32);
  const std::string changed = "record";  // its record's key is altered below

  struct Case {
    const char* name;
    std::function<void(kxdb::DictSetFiles&)> breakIt;
    // When true, a look-up of any word must miss. Otherwise only the changed word has to, and a
    // word that is found may have a shortened value.
    bool allAbsent;
    bool opens = true;
  };
  const Case cases[] = {
      {"offsets past the records",
       [](auto& f) {
         // The loop starts at 4 because the first four bytes of the index are the record size; the
         // slot offsets follow. The value is close to the 32-bit limit, so adding 16 or more to it
         // in 32 bits wraps round to a small number that looks valid.
         for (size_t at = 4; at + 4 <= f.index.size(); at += 4) PutU32(&f.index, at, 0xFFFFFFF0u);
       },
       true, false},
      {"offsets at the last byte",
       [](auto& f) {
         for (size_t at = 4; at + 4 <= f.index.size(); at += 4) {
           // A single byte is left to read at this offset, too little for a key with its NUL and a
           // value.
           PutU32(&f.index, at, static_cast<uint32_t>(f.records.size() - 1));
         }
       },
       true, false},
      {"records without NULs", [](auto& f) { std::fill(f.records.begin(), f.records.end(), 'x'); }, true},
      {"every slot beyond the slot count",
       [](auto& f) {
         const size_t tabSize = Le_U32(f.params.data() + 13);
         // The tab values of this form are 4 bytes each from offset 29. With all of them this
         // large the computed slot lies past the slot count, and the look-up must miss instead of
         // reading the index there.
         for (size_t i = 0; i < tabSize; ++i) PutU32(&f.params, 29 + 4 * i, 0x7FFFFFFF);
       },
       true},
      {"records cut in half", [](auto& f) { f.records.resize(f.records.size() / 2); }, false, false},
      {"one record's key changed",
       [&](auto& f) {
         // The NUL is part of the search text so that a longer word beginning with "record" does
         // not match. It is added as a one-character string because appending the literal "\0"
         // would add nothing.
         const std::string needle = changed + std::string(1, '\0');
         auto it = std::search(f.records.begin(), f.records.end(), needle.begin(), needle.end());
         ASSERT_NE(it, f.records.end());
         it[2] = 'X';  // same length and first byte: the check bytes still match
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kxdb::DictSetFiles f = good;
    c.breakIt(f);
    PackSet(f);
    HashDict dict;
    ASSERT_EQ(Open(&dict), c.opens ? 1 : -1);
    if (!c.opens) {
      // Holds the intact set under its usual names and the damaged records and index under extra
      // names. The open then succeeds on the good files, and the damaged ones can be put in its
      // place afterwards.
      std::vector<kxdb::ContainerEntry> entries = {{kTaggerFolder + names_.params, good.params},
                                                   {kTaggerFolder + names_.records, good.records},
                                                   {kTaggerFolder + names_.index, good.index},
                                                   {kTaggerFolder + names_.check, good.check},
                                                   {kTaggerFolder + "damaged_records", f.records},
                                                   {kTaggerFolder + "damaged_index", f.index}};
      Pack(entries);
      ASSERT_EQ(Open(&dict), 1);
      // The handles of the intact files are closed before they are replaced, or they would be
      // lost. The new ones belong to the dictionary from here on and go with HashDict_Close below.
      DbFile_Close(dict.records);
      DbFile_Close(dict.index);
      dict.records = DbFile_Open((Folder() + "/damaged_records").c_str(), "rb");
      dict.index = DbFile_Open((Folder() + "/damaged_index").c_str(), "rb");
      ASSERT_NE(dict.records, nullptr);
      ASSERT_NE(dict.index, nullptr);
    }
    HashDictResult result;
    for (const auto& r : all) {
      int32_t found = HashDict_Find(&dict, r.key.c_str(), &result);
      // Holds for hits and misses alike, also when the records end in the middle of a value.
      ASSERT_EQ(result.value[result.length], 0);
      if (c.allAbsent || r.key == changed) {
        EXPECT_EQ(found, -1) << r.key;
        continue;
      }
      // With the records cut in half, a word may be missing, whole or cut short. Whatever is
      // returned must be a beginning of the true value and not longer than it.
      if (found == 1) {
        ASSERT_LE(static_cast<size_t>(result.length), r.value.size()) << r.key;
        EXPECT_EQ(std::memcmp(result.value, r.value.data(), result.length), 0) << r.key;
      }
    }
    HashDict_Close(&dict);
  }
}

TEST_F(HashDictTest, NamedLookupsReadThePublishedData) {
  const std::vector<kxdb::DictRecord> all = FixtureRecords();
  PackSet(Build(all, kxdb::HashForm::kAuto));
  TaggerData data{};
  ASSERT_EQ(LoadFtaTextAnalDic(&data, Folder().c_str(), 5000), 1);
  HashDictResult result;
  EXPECT_EQ(TextAnalDic_Find("read", &result), -1);  // nothing published yet
  // Only the pointer is published, so data has to stay alive and open while look-ups by name can
  // happen.
  TaggerData_SetActive(&data);
  EXPECT_EQ(TextAnalDic_Find("read", &result), 1);
  EXPECT_EQ(TextAnalDic_FindWord("read", &result), 1);
  EXPECT_EQ(TextAnalDic_FindWord("Read", &result), -1);  // keys are case-sensitive
  EXPECT_EQ(TppDict_Find("read", &result), -1);          // that set is not open
  // The two lengths lie on both sides of the longest key the writer accepts, 29 bytes. Neither
  // word is in the set, so both must miss.
  const std::string word29(29, 'a');
  const std::string word30(30, 'a');
  EXPECT_EQ(TextAnalDic_FindWord(word29.c_str(), &result), -1);
  EXPECT_EQ(TextAnalDic_FindWord(word30.c_str(), &result), -1);
  EXPECT_EQ(TextAnalDic_FindWord(nullptr, &result), -1);
  EXPECT_EQ(TextAnalDic_Find("read", nullptr), 1);
  // Taken back before the close, so that no look-up can reach a set that is already closed.
  TaggerData_SetActive(nullptr);
  TextAnalDic_Close(&data);

  // The loaders of the parameter files alone.
  EXPECT_EQ(loadparams(&data, Folder().c_str()), 1);
  EXPECT_EQ(data.textAnalDic.params.keyCount, all.size());
  EXPECT_EQ(TppDict_LoadParams(&data, Folder().c_str()), -1);
  // Only the parameters were loaded here, without the three other files, so they are released by
  // themselves and not through TextAnalDic_Close.
  PerfectHashParams_Free(&data.textAnalDic.params);

  char folder[kPathBytes];
  ASSERT_TRUE(TaggerFolder_Build(folder, "/db/data-common/"));
  EXPECT_EQ(std::string(folder), std::string("/db/data-common/dict-") + kLangCode);
  EXPECT_FALSE(TaggerFolder_Build(folder, std::string(600, 'x').c_str()));
  EXPECT_STREQ(folder, "");
}

TEST(DictValue, FieldsAreReadWithinTheValue) {
  struct Case {
    const char* name;
    Bytes value;
    uint8_t code;
    int32_t capacity;
    int32_t result;
    int32_t consumed;
    std::string copied;
  };
  // The result is the length of the field's content and consumed is how far to step to the next
  // field, the code and the 0xFF included. In the last case capacity 3 leaves room for "ab" and a
  // NUL, yet the result is 4 and consumed is 1 + 4 + 1 = 6. A field with another code gives 0 but
  // still reports its length, so a caller can walk on. A closing NUL is not counted, so the next
  // call stops there.
  const Case cases[] = {
      {"matching field", {'L', 0x86, 6, 0x81, 0xFF, 'P', 1, 0}, 'L', 30, 3, 5, "\x86\x06\x81"},
      {"other code", {'P', 1, 2, 0xFF, 0}, 'L', 30, 0, 4, ""},
      {"last field ends at the NUL", {'L', 0x86, 6, 0}, 'L', 30, 2, 3, "\x86\x06"},
      {"field ends at its code byte", {'L', 0}, 'L', 30, 0, 1, ""},
      {"at the value's end", {0}, 'L', 30, 0, 0, ""},
      {"cut to the output", {'S', 'a', 'b', 'c', 'd', 0xFF, 0}, 'S', 3, 4, 6, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t out[32];
    // Filled with a non-zero byte, so that the end of the text compared below must have been
    // written by the call itself.
    std::memset(out, 0x55, sizeof out);
    int32_t consumed = -1;
    EXPECT_EQ(DictEntry_GetField(out, c.capacity, c.value.data(), c.code, &consumed), c.result);
    EXPECT_EQ(consumed, c.consumed);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), c.copied);
  }
  EXPECT_EQ(DictEntry_GetField(nullptr, 0, nullptr, 'L', nullptr), 0);

  struct Number {
    Bytes bytes;
    int32_t used;
    int32_t value;
  };
  // Bytes 1 to 127 stand for themselves and 128 stands for 0, since a real 0 would end the value.
  // A larger first byte starts a two-byte number: 0x81 0x05 is (0x81 - 0x80) * 128 + 5 = 133. The
  // one-byte vectors have nothing behind them, so for those the decoder must not look further.
  const Number numbers[] = {
      {{128}, 1, 0},          {{5}, 1, 5}, {{127}, 1, 127}, {{0x81, 0x05}, 2, 133}, {{0xFE, 0xFE}, 2, 126 * 128 + 126},
      {{0x81, 0}, 1, 128},  // cut by the NUL: never read past it
      {{0x81, 0xFF}, 1, 128}, {{0}, 0, 0}, {{0xFF}, 0, 0},
  };
  for (const Number& n : numbers) {
    int32_t v = -1;
    EXPECT_EQ(DictNumber_Decode(n.bytes.data(), &v), n.used);
    EXPECT_EQ(v, n.value);
  }
  // The writer's numbers read back.
  for (uint32_t v : {0u, 1u, 127u, 128u, 129u, 255u, 256u, 1000u, 9000u, kxdb::kDictNumberMax}) {
    Bytes b;
    kxdb::AppendDictNumber(&b, v);
    b.push_back(0);
    // Inside a stored value 0 ends the value and 0xFF ends a field. A number containing either
    // byte would cut the field short.
    for (size_t i = 0; i + 1 < b.size(); ++i) EXPECT_TRUE(b[i] != 0 && b[i] != 0xFF) << v;
    int32_t got = -1;
    EXPECT_EQ(DictNumber_Decode(b.data(), &got), static_cast<int32_t>(b.size() - 1));
    EXPECT_EQ(got, static_cast<int32_t>(v));
  }
}

TEST_F(HashDictTest, WordListIsCutWithinItsText) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> entries;  // empty: the load fails
  };
  // In these cases a list has no more entries than the text has lines. A bar or a NUL ends an
  // entry as a line feed does, so "alpha|beta" uses up both entries of the two lines and gamma is
  // dropped. The text with the NUL gives its length, 5 + 1 + 4 + 1 + 5 + 1 = 17, because a plain
  // literal would stop at the NUL.
  const Case cases[] = {
      {"lines", "alpha\nbeta\ngamma\n", {"alpha", "beta", "gamma"}},
      {"no final line feed", "alpha\nbeta\ngamma", {"alpha", "beta", "gamma"}},
      {"a bar ends an entry", "alpha|beta\ngamma\n", {"alpha", "beta"}},
      {"blanks, tabs and CR", "  alpha \t\r\n\tbeta\r\n", {"alpha", "beta"}},
      {"an empty line", "alpha\n\nbeta\n", {"alpha", "beta"}},
      {"empty lines at the end", "alpha\nbeta\n\n\n", {"alpha", "beta"}},
      {"blanks after the last line feed", "alpha\nbeta\n   ", {"alpha", "beta"}},
      {"a NUL ends an entry", std::string("alpha\0beta\ngamma\n", 17), {"alpha", "beta"}},
      {"one word", "x", {"x"}},
      {"only line ends", "\n\n\n", {}},
      {"only blanks", "  \t ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack({{kTaggerFolder + kWabListFileName, Bytes(c.text.begin(), c.text.end())}});
    WabList* list = WabList_Load(Folder().c_str());
    if (c.entries.empty()) {
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->mode, 'I');
    ASSERT_EQ(list->count, static_cast<int32_t>(c.entries.size()));
    for (int32_t i = 0; i < list->count; ++i) {
      EXPECT_EQ(std::string(list->keys[i]), c.entries[i]);
      // These are char pointers, so the addresses are compared: key and value of an entry are the
      // same text, not two copies.
      EXPECT_EQ(list->values[i], list->keys[i]);
    }
    WabList_Free(list);
  }
  // An empty file and a missing one.
  Pack({{kTaggerFolder + kWabListFileName, Bytes()}});
  EXPECT_EQ(WabList_Load(Folder().c_str()), nullptr);
  Pack({{kTaggerFolder + "other.txt", Bytes{'a'}}});
  EXPECT_EQ(WabList_Load(Folder().c_str()), nullptr);
  EXPECT_EQ(WabList_Load(nullptr), nullptr);
  WabList_Free(nullptr);
}

TEST_F(HashDictTest, WrittenWordListIsFoundByTheBinarySearch) {
  Bytes wab;
  std::string error;
  ASSERT_TRUE(kxdb::WabListFile(kxdb::FixtureWabWords(), &wab, &error)) << error;
  Pack({{kTaggerFolder + kWabListFileName, wab}});
  WabList* list = WabList_Load(Folder().c_str());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, static_cast<int32_t>(kxdb::FixtureWabWords().size()));
  for (const std::string& w : kxdb::FixtureWabWords()) {
    std::string upper = w, lower = w;
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // values, which a plain char above 0x7F can have.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const int32_t at = WabList_Find(list, w.c_str());
    ASSERT_GE(at, 0) << w;
    EXPECT_EQ(std::string(list->keys[at]), w);
    // Mode 'I' ignores case, so the other spellings must give the same index and not merely some
    // match.
    EXPECT_EQ(WabList_Find(list, upper.c_str()), at) << upper;
    EXPECT_EQ(WabList_Find(list, lower.c_str()), at) << lower;
  }
  for (const char* miss : {"", "aaa", "zzz", "accordin", "accordingly", "Galwa"}) {
    EXPECT_EQ(WabList_Find(list, miss), -1) << miss;
  }
  // Exact comparison in any other mode (the first probe is the middle entry).
  list->mode = 'L';
  // The list is sorted by folded letters, and an exact comparison can turn the search the wrong
  // way. Only the entry of the first probe, (count - 1) / 2, is sure to be reached; with 9 entries
  // that is index 4.
  const int32_t middle = (list->count - 1) / 2;
  std::string flipped = list->keys[middle];
  flipped[0] = static_cast<char>(flipped[0] ^ 0x20);
  EXPECT_EQ(WabList_Find(list, list->keys[middle]), middle);
  EXPECT_EQ(WabList_Find(list, flipped.c_str()), -1);
  EXPECT_EQ(WabList_Find(list, nullptr), -1);
  WabList_Free(list);
  EXPECT_EQ(WabList_Find(nullptr, "yet"), -1);

  // The writer refuses what would change the cut or the order.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"a|b"}, {"a\nb"}, {""}, {" a"}, {"tab\t"}, {"Same", "same"}}) {
    // A bar or a line feed would split the word when it is read, outer blanks and tabs would be
    // trimmed, and an empty word would vanish. "Same" and "same" are equal once folded, so the
    // search could not tell them apart.
    EXPECT_FALSE(kxdb::WabListFile(bad, &wab, &error)) << bad[0];
  }
}

TEST(DictWriter, WordListOrderFollowsTheEngineFolding) {
  // The tool folds as the engine's table does, so its order is the order the
  // binary search compares in.
  for (int a = 1; a < 256; ++a) {
    // The second bytes sit at the edges of the letter ranges. '_' (0x5F) lies between the upper
    // and the lower case letters: it sorts after 'a' when letters are folded up to 0x41 and before
    // it when they are folded down to 0x61, so the direction of the folding shows.
    for (int b : {1, int{'A'}, int{'Z'}, int{'_'}, int{'a'}, int{'z'}, 0x7F, 0xC0, 0xE0, 0xFF}) {
      const char sa[2] = {static_cast<char>(a), 0};
      const char sb[2] = {static_cast<char>(b), 0};
      const int engine = Str_CaseCompare(sa, sb);
      const int tool = kxdb::CompareFolded(sa, sb);
      // Only the sign is compared, since the two functions may return different amounts for the
      // same order.
      ASSERT_EQ(engine < 0, tool < 0) << a << " " << b;
      ASSERT_EQ(engine == 0, tool == 0) << a << " " << b;
    }
  }
  // A word that is the beginning of another sorts before it, whatever the case of its letters.
  EXPECT_LT(kxdb::CompareFolded("ab", "abc"), 0);
  EXPECT_GT(kxdb::CompareFolded("ABC", "ab"), 0);
}

TEST(DictWriter, RefusesWhatASetCannotHold) {
  struct Case {
    const char* name;
    std::vector<kxdb::DictRecord> records;
    int32_t limit;
  };
  const Case cases[] = {
      {"empty key", {{"", {'x'}}}, 5000},
      {"repeated key", {{"a", {'x'}}, {"a", {'y'}}}, 5000},
      {"key of 30 bytes", {{std::string(30, 'k'), {'x'}}}, 5000},
      {"key holding a NUL", {{std::string("a\0b", 3), {'x'}}}, 5000},
      {"value holding a NUL", {{"a", {'x', 0, 'y'}}}, 5000},
      {"record above the limit", {{"a", Bytes(2000, 'v')}}, 2000},
  };
  for (const Case& c : cases) {
    kxdb::HashSetOptions options;
    options.recordLimit = c.limit;
    kxdb::DictSetFiles files;
    std::string error;
    EXPECT_FALSE(kxdb::BuildDictSet(c.records, options, &files, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  // A record of exactly the limit is written.
  kxdb::HashSetOptions options;
  options.recordLimit = 2000;
  kxdb::DictSetFiles files;
  std::string error;
  // The record takes the key (1), a NUL, the value (1997) and a NUL, which is 2000 bytes. With the
  // 2000-byte value of the refused case it would be 2003.
  EXPECT_TRUE(kxdb::BuildDictSet({{"a", Bytes(1997, 'v')}}, options, &files, &error)) << error;
}

}  // namespace

namespace {

TEST_F(HashDictTest, DictCommandWritesASetTheEngineReads) {
  const std::string csv = folder_ + "in.csv";
  {
    // The inner block closes the stream, so the text is on disk before the command reads it.
    std::ofstream f(csv);
    f << "# two words and a name\nread,V/VB1=10;V/VB2=12,R II1 D:V/VB1;R EH1 D:V/VB2,D=0x24\ncat,N,K A1 T\n"
         "Dublin,=C1\n";
  }
  const std::string out = folder_ + "set";
  std::ostringstream so, se;
  ASSERT_EQ(kxdb::RunCommand({"dict", csv, out, "--set", "tpp", "--form", "checksum", "--nlp"}, so, se), 0) << se.str();
  HashDictFileNames tpp;
  HashDict_TppDictNames(&tpp);
  std::vector<kxdb::ContainerEntry> entries;
  // The command writes loose files, but the engine opens names only through the container, so the
  // four are read back and packed first.
  for (const char* name : {tpp.params, tpp.records, tpp.index, tpp.check}) {
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(kxdb::ReadFile(out + "/" + name, &bytes, &error)) << error;
    entries.push_back({kTaggerFolder + name, bytes});
  }
  Pack(entries);
  HashDict dict;
  ASSERT_EQ(HashDict_Open(&dict, Folder().c_str(), &tpp, 5000), 1);
  // Mode 1 comes from "--form checksum", which shows that the option reached the writer.
  EXPECT_EQ(dict.params.mode, 1);
  HashDictResult result;
  ASSERT_EQ(HashDict_Find(&dict, "Dublin", &result), 1);
  // A source field that starts with "=" is stored as it stands without the sign, so "=C1" reads
  // back as "C1" with no field code in front.
  EXPECT_STREQ(reinterpret_cast<char*>(result.value), "C1");
  EXPECT_EQ(HashDict_Find(&dict, "cat", &result), 1);
  EXPECT_EQ(HashDict_Find(&dict, "dog", &result), -1);
  HashDict_Close(&dict);

  struct Bad {
    std::vector<std::string> args;
    // In these cases 2 means that the command line itself is wrong, and 1 that a well-formed
    // command failed, here on a missing input.
    int rc;
  };
  const Bad bads[] = {
      {{"dict", csv}, 2},
      {{"dict", csv, out, "--set", "xx"}, 2},
      {{"dict", csv, out, "--form", "nope"}, 2},
      {{"dict", csv, out, "--what"}, 2},
      {{"dict", folder_ + "missing.csv", out}, 1},
  };
  for (const Bad& b : bads) {
    std::ostringstream o, e;
    EXPECT_EQ(kxdb::RunCommand(b.args, o, e), b.rc) << b.args.back();
    // rfind with position 0 can only match at the start, so this tests that the message begins
    // with the prefix.
    EXPECT_EQ(e.str().rfind("kxdb: ", 0), 0u) << e.str();
  }
}

}  // namespace
