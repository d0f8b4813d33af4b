// The database tool: container layout, pack/list/unpack round trip, the
// scrambled wrapping, and refusal of bad input without leftovers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kxdb/container.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes AllByteValues() {
  Bytes b(300);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
  for (int v = 0; v < 256; ++v) b.push_back(static_cast<uint8_t>(v));
  return b;
}

uint32_t Le32(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

struct RunResult {
  int rc;
  std::string out;
  std::string err;
};

RunResult Kxdb(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int rc = kxdb::RunCommand(args, out, err);
  return {rc, out.str(), err.str()};
}

// A failure is one "kxdb: ..." line on stderr and a non-zero status.
void ExpectOneLineFailure(const RunResult& r, const std::string& mentions) {
  EXPECT_NE(r.rc, 0);
  EXPECT_EQ(r.err.rfind("kxdb: ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

class KxdbTool : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("kxdb_test_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string P(const std::string& rel) const { return (dir_ / rel).string(); }

  void Put(const std::string& rel, const Bytes& bytes) {
    fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
  }

  static Bytes Get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Every regular file under `root`, by relative name.
  static std::map<std::string, Bytes> Tree(const fs::path& root) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_regular_file()) files[e.path().lexically_relative(root).generic_string()] = Get(e.path());
    }
    return files;
  }

  // Names directly in the test folder: shows leftovers (outputs, temp files).
  std::set<std::string> TopLevel() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  // A speaker database folder with common data, one speaker and a top-level file.
  std::map<std::string, Bytes> MakeDatabase(const std::string& folder) {
    const std::map<std::string, Bytes> files = {
        {"data-common/dict-ire/irebi.tree3", FromText("break tree\n")},
        {"data-common/wab.txt2", FromText("word list")},
        {"data-xP22/dblist.idx", FromText("ver.2013")},
        {"data-xP22/dist_tbl/cepdist.tbl", AllByteValues()},
        {"data-xP22/unit0.his", Bytes{}},
        {"db_build.date", FromText("2024-01-01")},
    };
    for (const auto& [name, bytes] : files) Put(folder + "/" + name, bytes);
    return files;
  }

  fs::path dir_;
};

TEST_F(KxdbTool, PackWritesTheEngineLayoutAndRoundTrips) {
  const auto files = MakeDatabase("db");
  const std::string out = P("db/tts_single_db.kxdb2");
  const uint8_t key = 0xC3;  // name bytes plus key wrap past 255
  ASSERT_EQ(Kxdb({"pack", P("db"), out, "--key", "0xC3"}).rc, 0);
  // Packing again into the same folder must not take in the older container.
  RunResult again = Kxdb({"pack", P("db"), out, "--key=195"});
  ASSERT_EQ(again.rc, 0) << again.err;

  // Read the bytes independently of the tool's reader.
  const Bytes c = Get(out);
  ASSERT_GE(c.size(), 524u);
  const uint32_t n = Le32(c, 0);
  ASSERT_EQ(n, files.size());
  EXPECT_EQ(Le32(c, 4), 512u);
  EXPECT_EQ(Le32(c, 8), key);  // key in the low byte, the rest zero
  EXPECT_TRUE(std::all_of(c.begin() + 12, c.begin() + 524, [](uint8_t b) { return b == 0; }));
  const size_t tableEnd = 524 + n * 1032;
  ASSERT_GE(c.size(), tableEnd);

  auto field = [&](size_t at) {
    std::string text;
    bool ended = false;
    for (size_t k = 0; k < 512; ++k) {
      char plain = static_cast<char>(c[at + k] - key);
      if (plain == '\0') ended = true;
      else if (ended) ADD_FAILURE() << "padding byte " << k << " is not a scrambled zero";
      else text += plain;
    }
    EXPECT_TRUE(ended);
    return text;
  };
  std::map<std::string, Bytes> stored;
  std::ostringstream expectedListing;
  size_t dataBytes = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const size_t rec = 524 + i * 1032;
    const std::string name = field(rec);
    EXPECT_EQ(field(rec + 512), "./tts_single_db.kxdb2");
    const uint32_t offset = Le32(c, rec + 1024), size = Le32(c, rec + 1028);
    ASSERT_GE(offset, tableEnd);
    ASSERT_LE(offset + size, c.size());
    stored[name] = Bytes(c.begin() + offset, c.begin() + offset + size);
    dataBytes += size;
    expectedListing << name << "\t./tts_single_db.kxdb2\t" << offset << "\t" << size << "\n";
  }
  EXPECT_EQ(stored, files);
  EXPECT_EQ(c.size(), tableEnd + dataBytes);  // nothing but the data after the table

  RunResult list = Kxdb({"list", out});
  ASSERT_EQ(list.rc, 0) << list.err;
  EXPECT_EQ(list.out, expectedListing.str());
  EXPECT_TRUE(list.err.empty());

  RunResult unpack = Kxdb({"unpack", out, P("copy/")});
  ASSERT_EQ(unpack.rc, 0) << unpack.err;
  EXPECT_EQ(Tree(dir_ / "copy"), files);
  EXPECT_EQ(TopLevel(), (std::set<std::string>{"db", "copy"}));

  // An existing empty folder is filled; a non-empty one is refused.
  fs::create_directory(dir_ / "empty");
  EXPECT_EQ(Kxdb({"unpack", out, P("empty")}).rc, 0);
  EXPECT_EQ(Tree(dir_ / "empty"), files);
  ExpectOneLineFailure(Kxdb({"unpack", out, P("copy")}), "not empty");
  EXPECT_EQ(Tree(dir_ / "copy"), files);
}

TEST_F(KxdbTool, WrapRoundTripsForEveryKey) {
  const Bytes payload = AllByteValues();
  const size_t n = payload.size();
  for (int k = 0; k < 256; ++k) {
    const uint8_t key = static_cast<uint8_t>(k);
    const Bytes w = kxdb::Wrap(payload, key);
    ASSERT_EQ(w.size(), n + 7);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 3), "KXW");
    EXPECT_EQ(std::string(w.end() - 3, w.end()), "KXW");
    EXPECT_EQ(w[n + 3], key);
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(w[3 + i], static_cast<uint8_t>(payload[i] + key)) << "key " << k;
    Bytes back;
    ASSERT_TRUE(kxdb::Unwrap(w, &back));
    ASSERT_EQ(back, payload) << "key " << k;
  }
  Bytes back;
  EXPECT_TRUE(kxdb::Unwrap(kxdb::Wrap({}, 9), &back));
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(kxdb::Unwrap(FromText("KXWKXW"), &back));     // 6 bytes: too short
  EXPECT_FALSE(kxdb::Unwrap(FromText("plain text"), &back));  // ends differ
  // A user's one-line dictionary begins and ends alike but carries no
  // letter marker: plain, as the engine reads it.
  EXPECT_FALSE(kxdb::Unwrap(FromText("\"T\",\"tee\",\"T\""), &back));

  Put("in.bin", payload);
  ASSERT_EQ(Kxdb({"wrap", P("in.bin"), P("w.bin"), "--key", "200"}).rc, 0);
  EXPECT_EQ(Get(P("w.bin")), kxdb::Wrap(payload, 200));
  ASSERT_EQ(Kxdb({"unwrap", P("w.bin"), P("out.bin")}).rc, 0);
  EXPECT_EQ(Get(P("out.bin")), payload);
  EXPECT_EQ(Kxdb({"wrap", P("in.bin"), P("d.bin")}).rc, 0);
  EXPECT_EQ(Get(P("d.bin")).at(n + 3), kxdb::kDefaultKey);
}

TEST_F(KxdbTool, DuplicateBaseNamesAreRefusedWithinOneGroupOnly) {
  struct Case {
    std::string a, b;
    bool refused;
  };
  const Case cases[] = {
      {"data-common/a/wab.txt2", "data-common/b/WAB.TXT2", true},
      {"data-xP22/dblist.idx", "data-xP22/sub/dblist.idx", true},
      {"data-xP22/dblist.idx", "data-xP22/dblist.idx", true},
      {"data-common/dblist.idx", "data-xP22/dblist.idx", false},
      {"data-xP22/dblist.idx", "data-yP22/dblist.idx", false},
      {"db_build.date", "data-common/db_build.date", false},
      {"data-common/x.idx", "data-common/x.idy", false},
  };
  for (const Case& c : cases) {
    std::string error;
    bool ok = kxdb::WriteContainer(P("c.kxdb2"), {{c.a, {1}}, {c.b, {2}}}, 1, &error);
    EXPECT_EQ(ok, !c.refused) << c.a << " / " << c.b;
    if (c.refused) {
      EXPECT_NE(error.find("duplicate"), std::string::npos) << error;
      EXPECT_TRUE(TopLevel().empty());  // neither output nor temp file
    }
    fs::remove(P("c.kxdb2"));
  }

  Put("db/data-common/a/x.idx", {1});
  Put("db/data-common/b/X.IDX", {2});
  ExpectOneLineFailure(Kxdb({"pack", P("db"), P("out.kxdb2")}), "duplicate base name");
  EXPECT_EQ(TopLevel(), std::set<std::string>{"db"});
}

TEST_F(KxdbTool, EntryCountAndNameLengthLimits) {
  auto entries = [](size_t count, size_t nameLength) {
    std::vector<kxdb::ContainerEntry> v;
    for (size_t i = 0; i < count; ++i) {
      std::string name = "data-common/" + std::to_string(i) + ".idx";
      if (i == 0) name.insert(0, nameLength - name.size(), 'd');
      v.push_back({name, {static_cast<uint8_t>(i)}});
    }
    return v;
  };
  std::string error;
  EXPECT_TRUE(kxdb::WriteContainer(P("ok.kxdb2"), entries(128, 511), 7, &error)) << error;
  std::vector<kxdb::ContainerEntry> back;
  ASSERT_TRUE(kxdb::ReadContainer(P("ok.kxdb2"), nullptr, &back, &error)) << error;
  ASSERT_EQ(back.size(), 128u);
  EXPECT_EQ(back[0].name.size(), 511u);
  fs::remove(P("ok.kxdb2"));

  EXPECT_FALSE(kxdb::WriteContainer(P("bad.kxdb2"), entries(129, 20), 7, &error));
  EXPECT_NE(error.find("too many entries"), std::string::npos) << error;
  EXPECT_FALSE(kxdb::WriteContainer(P("bad.kxdb2"), entries(1, 512), 7, &error));
  EXPECT_NE(error.find("name too long"), std::string::npos) << error;
  EXPECT_TRUE(TopLevel().empty());

  for (int i = 0; i < 129; ++i) Put("db/data-common/f" + std::to_string(i), {1});
  ExpectOneLineFailure(Kxdb({"pack", P("db"), P("out.kxdb2")}), "too many entries");
  EXPECT_EQ(TopLevel(), std::set<std::string>{"db"});
}

TEST_F(KxdbTool, BadInputFailsWithOneLineAndLeavesNothing) {
  MakeDatabase("db");
  ASSERT_EQ(Kxdb({"pack", P("db"), P("good.kxdb2")}).rc, 0);
  Bytes good = Get(P("good.kxdb2"));
  Put("garbage.kxdb2", Bytes(600, 0x41));
  Bytes field511 = good;
  field511[4] = 0xFF;  // name-field length 511
  field511[5] = 0x01;
  Put("field511.kxdb2", field511);
  Put("table_cut.kxdb2", Bytes(good.begin(), good.begin() + 524 + 1032));
  // Cut short under its own name, so its entries still point at itself.
  ASSERT_EQ(Kxdb({"pack", P("db"), P("data_cut.kxdb2")}).rc, 0);
  fs::resize_file(P("data_cut.kxdb2"), good.size() - 1);
  Put("plain.txt", FromText("not wrapped"));
  const std::set<std::string> inputs = TopLevel();

  struct Case {
    std::vector<std::string> args;
    std::string mentions;
    std::string output;  // must not exist afterwards
  };
  const Case cases[] = {
      {{"list", P("garbage.kxdb2")}, "not a container", ""},
      {{"unpack", P("garbage.kxdb2"), P("o")}, "not a container", "o"},
      {{"unpack", P("field511.kxdb2"), P("o")}, "name-field length 511", "o"},
      {{"list", P("table_cut.kxdb2")}, "runs past the end", ""},
      {{"unpack", P("data_cut.kxdb2"), P("o")}, "outside its holding file", "o"},
      {{"list", P("missing.kxdb2")}, "cannot read", ""},
      {{"unpack", P("missing.kxdb2"), P("o")}, "cannot read", "o"},
      {{"pack", P("missing"), P("o.kxdb2")}, "cannot read folder", "o.kxdb2"},
      {{"wrap", P("missing"), P("o.bin")}, "cannot read", "o.bin"},
      {{"unwrap", P("missing"), P("o.bin")}, "cannot read", "o.bin"},
      {{"unwrap", P("plain.txt"), P("o.bin")}, "not a wrapped file", "o.bin"},
      {{"wrap", P("plain.txt"), P("o.bin"), "--key", "256"}, "bad key", "o.bin"},
      {{"wrap", P("plain.txt"), P("o.bin"), "--key", "0x"}, "bad key", "o.bin"},
      {{"pack", P("db"), P("o.kxdb2"), "--key"}, "--key needs a value", "o.kxdb2"},
      {{"list", P("good.kxdb2"), "--key", "1"}, "takes no --key", ""},
      {{"pack", P("db")}, "usage: kxdb pack", ""},
      {{"frob"}, "unknown command", ""},
      {{}, "no command", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0] + " " + c.mentions);
    ExpectOneLineFailure(Kxdb(c.args), c.mentions);
    EXPECT_EQ(TopLevel(), inputs);
  }
  EXPECT_EQ(Kxdb({"help"}).rc, 0);
}

TEST_F(KxdbTool, UnpackKeepsEntriesInsideTheFolder) {
  const std::string evil = "kxdb_evil_" + std::to_string(getpid()) + ".idx";
  // Prefixes joined with += (GCC 12 misreports "literal" + string here).
  std::vector<std::string> names;
  for (std::string prefix : {"../", "data-common/../../", "data-common\\..\\"}) names.push_back(prefix += evil);
  names.push_back((dir_ / evil).string());  // absolute
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string error;
    ASSERT_TRUE(kxdb::WriteContainer(P("c.kxdb2"), {{"data-common/ok.idx", {1}}, {name, {2}}}, 3, &error)) << error;
    ExpectOneLineFailure(Kxdb({"unpack", P("c.kxdb2"), P("out/sub")}), "refusing");
    EXPECT_EQ(TopLevel(), std::set<std::string>{"c.kxdb2"});
    EXPECT_FALSE(fs::exists(dir_.parent_path() / evil));
    EXPECT_FALSE(fs::exists(dir_ / evil));
  }
}

}  // namespace
