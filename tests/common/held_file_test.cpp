// Windows held in memory answer exactly as the same windows read from their
// file: every read shape of the file layer, and every look-up of a hashed
// dictionary set (whose files the loader holds).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kx_file.h"
#include "core/kx_hashdict.h"
#include "core/kx_mem.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "support/container_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Drops a handle's memory copy: it reads its file again.
void Unhold(DbFile* f) {
  Mem_Free(f->held);
  f->held = nullptr;
}

class HeldFileTest : public ContainerFixture {
 protected:
  HeldFileTest() : ContainerFixture("kx_held_") {}
};

TEST_F(HeldFileTest, HeldWindowReadsAsItsFile) {
  Bytes pad(37), data(300);
  for (size_t i = 0; i < pad.size(); ++i) pad[i] = static_cast<uint8_t>(200 - i);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 13 + 5);
  PackAndLoad({{"data-common/pad.bin", pad}, {"data-common/win.bin", data}, {"data-common/tail.bin", pad}});
  DbFile* file = DbFile_Open("/win.bin", "rb");
  DbFile* held = DbFile_Open("/win.bin", "rb");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(DbFile_Hold(held), 1);
  ASSERT_NE(DbFile_HeldBytes(held), nullptr);
  EXPECT_EQ(std::memcmp(DbFile_HeldBytes(held), data.data(), data.size()), 0);
  EXPECT_EQ(DbFile_HeldBytes(file), nullptr);

  // In order: the relative reads depend on where the one before left off.
  struct Read {
    int32_t offset, whence, elementSize, count;
  };
  const Read reads[] = {
      {0, 0, 1, 16},   {4, 1, 1, 8},     {-20, 1, 2, 5},   {0, 0, 4, 100},   {280, 0, 4, 10},  {0, 1, 1, 4},
      {-10, 2, 1, 20}, {10, 2, 2, 3},    {300, 0, 1, 1},   {301, 0, 1, 1},   {-1, 0, 1, 1},    {-301, 2, 1, 1},
      {150, 0, 3, 60}, {0, 1, 1, 1},     {2, 0, 1, 0},     {299, 0, 1, 5},   {-5, 1, 1, 2},    {0, 0, 300, 2},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(testing::Message() << r.offset << " from " << r.whence << ", " << r.count << " x " << r.elementSize);
    Bytes a(1000, 0xEE), b(1000, 0xEE);
    const int32_t gotFile = DbFile_Read(file, r.offset, r.whence, a.data(), r.elementSize, r.count);
    const int32_t gotHeld = DbFile_Read(held, r.offset, r.whence, b.data(), r.elementSize, r.count);
    EXPECT_EQ(gotHeld, gotFile);
    EXPECT_EQ(b, a);
    EXPECT_EQ(held->position, file->position);
  }
  DbFile_Close(file);
  DbFile_Close(held);

  // Only windows opened for reading are held.
  DbFile* written = DbFile_Open((folder_ + "out.bin").c_str(), "wb");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(DbFile_Hold(written), -1);
  EXPECT_EQ(DbFile_HeldBytes(written), nullptr);
  DbFile_Close(written);
  EXPECT_EQ(DbFile_Hold(nullptr), -1);
}

TEST_F(HeldFileTest, HeldSetsLookUpAsTheirFiles) {
  std::vector<kxdb::DictRecord> records;
  std::string error;
  ASSERT_TRUE(kxdb::FixtureTextAnalRecords(&records, &error)) << error;
  std::vector<std::string> keys;
  for (const auto& r : records) {
    keys.push_back(r.key);
    keys.push_back(r.key + "s");
    keys.push_back(r.key.substr(0, r.key.size() / 2));
    std::string flipped = r.key;
    flipped.back() = static_cast<char>(flipped.back() ^ 1);
    keys.push_back(flipped);
  }
  HashDictFileNames names;
  HashDict_TextAnalDicNames(&names);
  const std::string folder = "data-common/dict-ire/";
  for (kxdb::HashForm form : {kxdb::HashForm::kLookup2Tab32, kxdb::HashForm::kLookup2Scramble,
                              kxdb::HashForm::kChecksum}) {
    SCOPED_TRACE(static_cast<int>(form));
    kxdb::HashSetOptions options;
    options.form = form;
    kxdb::DictSetFiles set;
    ASSERT_TRUE(kxdb::BuildDictSet(records, options, &set, &error)) << error;
    // The last record also ends before a whole record size: the look-up
    // reads it as far as the file goes.
    PackAndLoad({{folder + names.params, set.params},
                 {folder + names.records, set.records},
                 {folder + names.index, set.index},
                 {folder + names.check, set.check}});
    HashDict dict;
    ASSERT_EQ(HashDict_Open(&dict, (folder_ + folder).c_str(), &names, kMaxHashDictRecord), 1);
    ASSERT_NE(DbFile_HeldBytes(dict.records), nullptr);
    ASSERT_NE(DbFile_HeldBytes(dict.index), nullptr);
    ASSERT_NE(DbFile_HeldBytes(dict.check), nullptr);
    std::vector<std::pair<int32_t, std::string>> held;
    for (const std::string& k : keys) {
      HashDictResult r;
      const int32_t found = HashDict_Find(&dict, k.c_str(), &r);
      held.emplace_back(found, std::string(reinterpret_cast<const char*>(r.value), static_cast<size_t>(r.length)));
    }
    Unhold(dict.records);
    Unhold(dict.index);
    Unhold(dict.check);
    int32_t hits = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      HashDictResult r;
      const int32_t found = HashDict_Find(&dict, keys[i].c_str(), &r);
      EXPECT_EQ(found, held[i].first) << keys[i];
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.value), static_cast<size_t>(r.length)), held[i].second)
          << keys[i];
      hits += found == 1 ? 1 : 0;
    }
    EXPECT_GE(hits, static_cast<int32_t>(records.size()));
    HashDict_Close(&dict);
  }
}

}  // namespace
