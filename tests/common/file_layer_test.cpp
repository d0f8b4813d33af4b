/*
 * Writes containers and plain files into a scratch folder and reads them back through the engine's
 * file layer. Well-formed containers come from the tool's writer, and a raw byte builder makes the
 * tables that writer would refuse. Loading fills the global DbContainer table and read opens
 * search that table, so a test that reads has to write, load and open in this order. The later
 * tests use no container and cover plain files, path helpers and the line reader.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/kx_buffer.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "support/container_fixture.h"

namespace fs = std::filesystem;

namespace {

// Byte i is seed + 7 * i modulo 256, so seed 1 gives 1, 8, 15. As 7 is odd, no value repeats
// within 256 bytes, and a read that starts a few bytes off compares unequal.
std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
  return v;
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A raw container, for the shapes the tool refuses to write.
struct RawEntry {
  std::string name;
  std::string holder;
  // Signed, so that a table with a negative offset can be written, as the "neg" entry needs.
  int32_t offset;
  int32_t size;
};
// Lays out a 12-byte header, 512 zero bytes and one 1032-byte record per entry, so record i starts
// at 524 + 1032 * i. Count and field length are written as passed and not checked against the
// entries, which lets a test promise three records and give two.
std::vector<uint8_t> RawContainer(int32_t count, int32_t fieldLength, uint8_t key, const std::vector<RawEntry>& entries,
                                  int unterminatedEntry = -1) {
  std::vector<uint8_t> out(12 + 512, 0);
  Le_PutU32(out.data(), static_cast<uint32_t>(count));
  Le_PutU32(out.data() + 4, static_cast<uint32_t>(fieldLength));
  Le_PutU32(out.data() + 8, key);
  for (size_t i = 0; i < entries.size(); ++i) {
    const RawEntry& e = entries[i];
    std::vector<uint8_t> rec(1032, 0);
    // The fill comes before the name is copied in. With an empty name all 512 bytes stay 'a',
    // which leaves the field without a NUL.
    if (static_cast<int>(i) == unterminatedEntry) std::memset(rec.data(), 'a', 512);
    std::memcpy(rec.data(), e.name.data(), e.name.size());
    std::memcpy(rec.data() + 512, e.holder.data(), e.holder.size());
    // The key is added modulo 256 to both text fields, padding included, so a NUL is stored as the
    // key itself; with key 200 a 'd' (100) becomes 300 - 256 = 44. The offset and size behind them
    // stay plain, hence the stop at 1024.
    for (int b = 0; b < 1024; ++b) rec[b] = static_cast<uint8_t>(rec[b] + key);
    Le_PutU32(rec.data() + 1024, static_cast<uint32_t>(e.offset));
    Le_PutU32(rec.data() + 1028, static_cast<uint32_t>(e.size));
    out.insert(out.end(), rec.begin(), rec.end());
  }
  return out;
}

class FileLayerTest : public ContainerFixture {
 protected:
  FileLayerTest() : ContainerFixture("kx_file_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    // The tally outlives a test, so a size already seen by an earlier one in the same process
    // would be missing from the next one's count.
    std::memset(&DbSizeTally, 0, sizeof DbSizeTally);
  }

  void Pack(const std::vector<kxdb::ContainerEntry>& entries, uint8_t key = 0x5A) { WriteContainer(entries, key); }
  void Load() { DbContainer_Load(folder_.c_str(), "", "sorrel"); }
  std::string Path(const std::string& name) const { return folder_ + name; }
};

TEST_F(FileLayerTest, OpensEntriesByBaseNameOnly) {
  Pack({{"data-sorrelP22/dblist.idx", Pattern(100, 1)},
        {"data-common/dict-ire/irebi.tree3", Pattern(50, 2)},
        {"data-common/x/dup.bin", Pattern(10, 3)},
        {"data-sorrelP22/dup.bin", Pattern(20, 4)}});
  Load();
  ASSERT_EQ(DbContainer.count, 4);
  EXPECT_EQ(std::string(DbContainer.entries[0].name), Path("data-sorrelP22/dblist.idx"));
  EXPECT_EQ(std::string(DbContainer.entries[0].containerFile), Path(kDefaultContainerName));

  struct Case {
    const char* path;
    const char* mode;
    int32_t size;  // -1: the open fails
  };
  // The directory part of a request is dropped and the case of the rest is ignored; both slashes
  // end a directory. Sizes tell entries apart: dup.bin exists with 10 and with 20 bytes. The modes
  // "r", "rt" and "xb" fail although the name is in the table.
  const Case cases[] = {
      {"/anywhere/dblist.idx", "rb", 100}, {"x/DBLIST.IDX", "rb", 100}, {"q\\irebi.tree3", "rb+", 50},
      {"/anywhere/dblist.idx", "r", -1},   {"/anywhere/dblist.idx", "rt", -1},
      {"dblist.idx", "rb", -1},  // a bare name has an empty base name
      {"/a/dup.bin", "rb", 10},            // the first entry with the base name wins
      {"/a/missing.bin", "rb", -1},        {"", "rb", -1},
      {"/a/dblist.idx", "xb", -1},
  };
  for (const Case& c : cases) {
    DbFile* f = DbFile_Open(c.path, c.mode);
    if (c.size < 0) {
      EXPECT_EQ(f, nullptr) << c.path << " " << c.mode;
      continue;
    }
    ASSERT_NE(f, nullptr) << c.path << " " << c.mode;
    EXPECT_EQ(f->size, c.size);
    EXPECT_EQ(f->inContainer, 1);
    DbFile_Close(f);
  }
  EXPECT_EQ(DbFile_Open(nullptr, "rb"), nullptr);
  EXPECT_EQ(DbFile_Open(nullptr, "wb"), nullptr);

  // A read open never looks at the disk under the requested name.
  WriteBytes(dir_ / "ondisk.bin", Pattern(5, 0));
  EXPECT_EQ(DbFile_Open(Path("ondisk.bin").c_str(), "rb"), nullptr);
}

// Reads one entry as if it were a file of its own. The arguments after the handle are offset,
// origin (0 start, 1 current, 2 end), buffer, element size and element count; the result counts
// elements.
TEST_F(FileLayerTest, WindowedReads) {
  const auto first = Pattern(64, 9);
  const auto data = Pattern(100, 1);
  Pack({{"data-common/pad.bin", first}, {"data-sorrelP22/win.bin", data}});
  Load();
  DbFile* f = DbFile_Open("/x/win.bin", "rb");
  ASSERT_NE(f, nullptr);
  uint8_t buf[200];

  ASSERT_EQ(DbFile_Read(f, 0, 0, buf, 1, 4), 4);
  EXPECT_EQ(std::memcmp(buf, data.data(), 4), 0);
  ASSERT_EQ(DbFile_Read(f, 2, 1, buf, 1, 4), 4);  // from the current position
  EXPECT_EQ(std::memcmp(buf, data.data() + 6, 4), 0);
  // From the end both signs count backwards: -10 and 10 each give 100 - 10 = 90.
  for (int32_t offset : {-10, 10}) {
    ASSERT_EQ(DbFile_Read(f, offset, 2, buf, 1, 10), 10);
    EXPECT_EQ(std::memcmp(buf, data.data() + 90, 10), 0);
  }
  // Whole elements only, and never beyond the window.
  EXPECT_EQ(DbFile_Read(f, 90, 0, buf, 4, 5), 2);
  EXPECT_EQ(DbFile_Read(f, 0, 0, buf, 1, 200), 100);
  EXPECT_EQ(std::memcmp(buf, data.data(), 100), 0);
  EXPECT_EQ(DbFile_Read(f, 101, 0, buf, 1, 1), 0);
  EXPECT_EQ(DbFile_Read(f, -1, 0, buf, 1, 1), 0);
  // After a clipped read the next read seeks again.
  ASSERT_EQ(DbFile_Read(f, 96, 0, buf, 1, 2), 2);
  EXPECT_EQ(buf[0], data[96]);
  DbFile_Close(f);
}

// Both threads move the position of the same handle, so a seek and the read after it have to act
// as one step. If the other thread got in between, the bytes would come from its offset and the
// compare would fail.
TEST_F(FileLayerTest, OneHandleSharedByTwoThreads) {
  const auto data = Pattern(4096, 5);
  Pack({{"data-sorrelP22/units.dat", data}});
  Load();
  DbFile* f = DbFile_Open("/units.dat", "rb");
  ASSERT_NE(f, nullptr);
  auto reader = [&](int seed, int* failures) {
    uint8_t buf[16];
    for (int i = 0; i < 2000; ++i) {
      // The modulus 4080 keeps at + 16 within the 4096 bytes. For i = 40 and seed 1 it is (5240 +
      // 17) % 4080 = 1177.
      int32_t at = (i * 131 + seed * 17) % (4096 - 16);
      if (DbFile_Read(f, at, 0, buf, 1, 16) != 16 || std::memcmp(buf, data.data() + at, 16) != 0) ++*failures;
    }
  };
  int failuresA = 0;
  int failuresB = 0;
  std::thread a(reader, 1, &failuresA);
  std::thread b(reader, 2, &failuresB);
  a.join();
  b.join();
  EXPECT_EQ(failuresA + failuresB, 0);
  DbFile_Close(f);
}

TEST_F(FileLayerTest, BrokenContainersAreRefusedOrTrimmed) {
  const std::string holder = std::string("./") + kDefaultContainerName;
  const auto write = [&](const std::vector<uint8_t>& bytes) { WriteBytes(dir_ / kDefaultContainerName, bytes); };

  // A good container is loaded first in each round, so the count of 0 shows that a bad header
  // empties the table and is not just left over from the start.
  for (int32_t length : {511, 513}) {
    Pack({{"data-common/a.bin", Pattern(8, 0)}});
    Load();
    ASSERT_EQ(DbContainer.count, 1);
    write(RawContainer(1, length, 3, {{"data-common/a.bin", holder, 0, 8}}));
    Load();
    EXPECT_EQ(DbContainer.count, 0) << length;
  }

  // A missing container leaves the table as it was; entries whose holding
  // file is gone with it can no longer be used.
  WriteBytes(dir_ / "held.bin", Pattern(16, 0));
  write(RawContainer(2, 512, 5, {{"data-common/a.bin", "./held.bin", 0, 8}, {"data-common/b.bin", holder, 0, 8}}));
  Load();
  ASSERT_EQ(DbContainer.count, 2);
  fs::remove(dir_ / kDefaultContainerName);
  Load();
  ASSERT_EQ(DbContainer.count, 1);
  EXPECT_EQ(std::string(DbContainer.entries[0].name), Path("data-common/a.bin"));
  EXPECT_EQ(std::string(DbContainer.entries[0].containerFile), Path("held.bin"));

  // More entries than the table holds: the first 128 are kept.
  std::vector<RawEntry> many;
  for (int i = 0; i < 130; ++i) many.push_back({"data-common/f" + std::to_string(i), holder, 0, 4});
  write(RawContainer(130, 512, 7, many));
  Load();
  EXPECT_EQ(DbContainer.count, 128);

  // Entries outside their holding file, or with a negative offset or size,
  // are dropped; the others stay in order.
  std::vector<uint8_t> bytes = RawContainer(4, 512, 9,
                                            {{"data-common/ok1", holder, 0, 10},
                                             {"data-common/huge", holder, 0, 0x7FFFFFF0},
                                             {"data-common/neg", holder, -5, 4},
                                             {"data-common/ok2", holder, 10, 10}});
  // The file is 524 + 4 * 1032 = 4652 bytes long, so the ranges 0 to 10 and 10 to 20 lie inside it
  // and 0x7FFFFFF0 bytes do not.
  write(bytes);
  Load();
  ASSERT_EQ(DbContainer.count, 2);
  EXPECT_STREQ(Path_BaseName(DbContainer.entries[1].name), "ok2");

  // A name field without NUL is cut at its last byte; rooted at the folder
  // it no longer fits the path buffer and the entry is skipped.
  write(RawContainer(2, 512, 11, {{"", holder, 0, 4}, {"data-common/fine", holder, 0, 4}}, 0));
  Load();
  ASSERT_EQ(DbContainer.count, 1);
  EXPECT_STREQ(Path_BaseName(DbContainer.entries[0].name), "fine");

  // A truncated table keeps the entries read whole.
  bytes = RawContainer(3, 512, 1, {{"data-common/a", holder, 0, 4}, {"data-common/b", holder, 0, 4}});
  // The header promises three records and two are present, ending at 524 + 2 * 1032 = 2588. Cut to
  // 2488, only the first, which ends at 1556, is whole.
  bytes.resize(bytes.size() - 100);
  write(bytes);
  Load();
  EXPECT_EQ(DbContainer.count, 1);

  // A valid container fills the table again.
  Pack({{"data-common/a.bin", Pattern(8, 0)}, {"data-common/b.bin", Pattern(8, 1)}});
  Load();
  EXPECT_EQ(DbContainer.count, 2);
}

// What stands before the marker (db_build.date, data-common or data-sorrelP22) is replaced by the
// folder given to the load; a name without a marker just gets the folder in front. Key 200 makes
// the stored letters wrap past 255.
TEST_F(FileLayerTest, NamesAreRootedAtTheFolderFromTheirMarker) {
  const std::string holder = std::string("./") + kDefaultContainerName;
  WriteBytes(dir_ / kDefaultContainerName, RawContainer(4, 512, 200,
                                         {{"/build/db_build.date", "/elsewhere/" + holder, 0, 4},
                                          {"old/data-common/dict-ire/wab.txt2", holder, 0, 4},
                                          {"x/data-sorrelP22/class.idx", holder, 0, 4},
                                          {"plain.bin", holder, 0, 4}}));
  Load();
  ASSERT_EQ(DbContainer.count, 4);
  EXPECT_EQ(std::string(DbContainer.entries[0].name), Path("db_build.date"));
  EXPECT_EQ(std::string(DbContainer.entries[0].containerFile), Path(kDefaultContainerName));
  EXPECT_EQ(std::string(DbContainer.entries[1].name), Path("data-common/dict-ire/wab.txt2"));
  EXPECT_EQ(std::string(DbContainer.entries[2].name), Path("data-sorrelP22/class.idx"));
  EXPECT_EQ(std::string(DbContainer.entries[3].name), Path("plain.bin"));

  // A folder too long for the path buffer makes every entry unusable.
  std::string longFolder = folder_ + std::string(600, 'd') + "/";
  DbContainer_Load(longFolder.c_str(), "", "sorrel");
  EXPECT_EQ(DbContainer.count, 0);
}

TEST_F(FileLayerTest, SizeTallyCountsEachSizeOnce) {
  Pack({{"data-common/a.bin", Pattern(4096, 1)}, {"data-common/b.bin", Pattern(4096, 2)},
        {"data-common/c.bin", Pattern(10, 3)}});
  Load();
  for (const char* name : {"/a.bin", "/b.bin", "/a.bin", "/c.bin"}) DbFile_Close(DbFile_Open(name, "rb"));
  // Four opens, but a.bin and b.bin have the same size: 4096 is counted once and 10 once, which
  // gives two sizes and 4096 + 10 = 4106 in total.
  EXPECT_EQ(DbSizeTally.count, 2);
  EXPECT_EQ(DbSizeTally.total, 4106);
}

TEST_F(FileLayerTest, WriteModesStayUnderTheDatabaseFolder) {
  const std::string inside = Path("history.his");
  DbFile* f = DbFile_Open(inside.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(DbFile_Write(f, 0, 0, bytes, 2, 2), 2);
  EXPECT_EQ(f->inContainer, 0);
  DbFile_Close(f);
  EXPECT_EQ(fs::file_size(inside), 4u);
  // The first two start with the folder and climb out of it through "..", so a plain prefix test
  // would let them pass. The others are a path elsewhere, a backslash in the name, and the folder
  // without a file name.
  for (const std::string& bad : {folder_ + "../escape.his", folder_ + "a/../../b.his", std::string("/tmp/kx_out.his"),
                                 folder_ + "a\\b.his", folder_}) {
    EXPECT_EQ(DbFile_Open(bad.c_str(), "wb"), nullptr) << bad;
  }
  EXPECT_EQ(DbFile_Open(inside.c_str(), "w"), nullptr);  // text modes are refused
}

TEST_F(FileLayerTest, WholeFileReadersUnwrap) {
  // Every key round-trips through both readers.
  std::vector<uint8_t> payload = Pattern(300, 17);
  std::vector<kxdb::ContainerEntry> entries;
  // Steps of 51 give the container the six keys 0, 51, 102, 153, 204 and 255; the memory reader
  // below goes through all 256.
  for (int key = 0; key < 256; key += 51) {
    entries.push_back({"data-common/w" + std::to_string(key), kxdb::Wrap(payload, static_cast<uint8_t>(key))});
  }
  Pack(entries);
  Load();
  for (int key = 0; key < 256; ++key) {
    std::vector<uint8_t> wrapped = kxdb::Wrap(payload, static_cast<uint8_t>(key));
    int32_t len = -1;
    uint8_t* got = Memory_ReadWhole(wrapped.data(), static_cast<int32_t>(wrapped.size()), &len, 1);
    ASSERT_EQ(len, 300);
    EXPECT_EQ(std::memcmp(got, payload.data(), 300), 0) << key;
    Mem_Free(got);
  }
  for (const auto& e : entries) {
    int32_t len = -1;
    uint8_t* got = DbFile_ReadWhole(("/" + e.name).c_str(), &len, 0);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(len, 300);
    EXPECT_EQ(std::memcmp(got, payload.data(), 300), 0) << e.name;
    Mem_Free(got);
  }

  // One rule for the file and the memory readers: the same three ASCII
  // letters at both ends of 7 bytes or more.
  struct Case {
    std::vector<uint8_t> bytes;
    bool wrapped;
  };
  const auto text = [](const char* t) { return std::vector<uint8_t>(t, t + std::strlen(t)); };
  const Case cases[] = {
      {{'K', 'X', 'W', 5, 'K', 'X', 'W'}, true},                   // seven bytes: empty payload
      {{1, 2, 3}, false},                                          // shorter than 7: as it is
      {{1, 2, 3, 4, 5, 6}, false},
      {{'a', 'b', 'c', 'x', 'y', 'z', 'a', 'b', 'c'}, true},       // the marker is all a wrapping carries
      {{'a', 0, 'x', 1, 2, 3, 4, 'a', 0, 'y'}, false},             // equal only up to the NUL
      {{0, 0, 0, 1, 2, 3, 4, 0, 0, 0}, false},                     // NUL is no letter
      {{0xC9, 'b', 'c', 1, 2, 3, 4, 0xC9, 'b', 'c'}, false},       // nor is a byte above 0x7F
      {text("\"T\",\"tee\",\"T\""), false},                       // a user's one-line dictionary
      {text("123,4,123"), false},
      {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes.begin(), c.bytes.end()));
    WriteBytes(dir_ / "plain.bin", c.bytes);
    const int32_t n = static_cast<int32_t>(c.bytes.size());
    // A wrapping costs 7 bytes: three letters, one byte, the three letters again. The nine-byte
    // case therefore leaves 2, and the seven-byte one leaves 0 but still gives a non-null block.
    const int32_t want = c.wrapped ? n - 7 : n;
    int32_t len = -1;
    uint8_t* got = PlainFile_ReadWhole(Path("plain.bin").c_str(), &len, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(len, want);
    if (!c.wrapped) {
      EXPECT_EQ(std::memcmp(got, c.bytes.data(), static_cast<size_t>(n)), 0);
    }
    Mem_Free(got);
    got = Memory_ReadWhole(c.bytes.data(), n, &len, 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(len, want);
    if (!c.wrapped) {
      EXPECT_EQ(std::memcmp(got, c.bytes.data(), static_cast<size_t>(n)), 0);
    }
    Mem_Free(got);
  }
  WriteBytes(dir_ / "empty.bin", {});
  // An empty file gives null just as a missing one does, unlike an empty payload inside a
  // wrapping.
  EXPECT_EQ(PlainFile_ReadWhole(Path("empty.bin").c_str(), nullptr, 0), nullptr);
  EXPECT_EQ(PlainFile_ReadWhole(Path("none.bin").c_str(), nullptr, 0), nullptr);
  EXPECT_EQ(Memory_ReadWhole(nullptr, 4, nullptr, 0), nullptr);
  EXPECT_EQ(Memory_ReadWhole(payload.data(), -1, nullptr, 0), nullptr);
}

TEST_F(FileLayerTest, PlainFilesAndSinks) {
  PlainFile* out = PlainFile_Open(Path("out.raw").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  const uint8_t words[4] = {1, 2, 3, 4};
  EXPECT_EQ(PlainFile_WriteSwapped(words, 2, 2, out), 2);
  EXPECT_EQ(PlainFile_Write(words, 1, 4, out), 4);
  EXPECT_EQ(out->position, 8);
  PlainFile_Close(out);
  PlainFile* in = PlainFile_Open(Path("out.raw").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->size, 8);
  uint8_t back[8];
  EXPECT_EQ(PlainFile_Read(back, 1, 8, in), 8);
  const uint8_t expected[8] = {2, 1, 4, 3, 1, 2, 3, 4};
  EXPECT_EQ(std::memcmp(back, expected, 8), 0);
  EXPECT_EQ(PlainFile_Seek(in, 2, 0), 0);
  EXPECT_EQ(in->position, 2);
  PlainFile_Close(in);
  EXPECT_EQ(PlainFile_Open(nullptr, "rb"), nullptr);

  // The sink takes the calls and drops the text: the print returns 0 though "x 1" has three
  // characters, and no file appears on disk.
  NullSink* sink = NullSink_Open("trace.log", "w");
  EXPECT_EQ(NullSink_Printf(sink, "%s %d", "x", 1), 0);
  EXPECT_EQ(NullSink_Close(sink), 1);
  EXPECT_FALSE(fs::exists("trace.log"));
}

// The base name starts after the last separator of either kind. Without a separator the result is
// an empty string and not the name itself, which is why a bare name cannot be opened from the
// container.
TEST(PathBaseName, Cases) {
  EXPECT_STREQ(Path_BaseName("a/b\\c.tree3"), "c.tree3");
  EXPECT_STREQ(Path_BaseName("a\\b/c"), "c");
  EXPECT_STREQ(Path_BaseName("bare.idx"), "");
  EXPECT_STREQ(Path_BaseName("dir/"), "");
  EXPECT_STREQ(Path_BaseName(nullptr), "");
  char out[kPathBytes];
  EXPECT_TRUE(Path_Join(out, "a/", "b"));
  EXPECT_STREQ(out, "a/b");
  // These kPathBytes - 2 characters, one more and the NUL fill the buffer exactly. One character
  // further the join fails and leaves an empty string, not a cut path.
  std::string big(kPathBytes - 2, 'x');
  EXPECT_TRUE(Path_Join(out, big.c_str(), "y"));
  EXPECT_FALSE(Path_Join(out, big.c_str(), "yz"));
  EXPECT_STREQ(out, "");
}

TEST(Tokenisers, LineReaderKeepsTrailingBlanks) {
  char text[] = "  abc \n\n def";
  char* end = text + sizeof text - 1;
  char* cursor = text;
  EXPECT_STREQ(Buffer_NextLine(&cursor, end), "abc ");
  EXPECT_STREQ(Buffer_NextLine(&cursor, end), "def");
  EXPECT_EQ(Buffer_NextLine(&cursor, end), nullptr);
}

}  // namespace
