/*
 * Builds small speaker databases in memory, serialises and packs them into a container, and checks
 * what the loader makes of them. A TSpeaker passes through Serialise to a map of file names and
 * bytes, Pack stores that map, and Load runs the loading steps in order and returns the first
 * error code. Expected values are derived from the same TSpeaker, with units numbered across all
 * its sub-databases. Broken inputs come from editing the description before serialising or the
 * bytes after it. History counters reach the disk when the database is unloaded, so those tests
 * unload before they look at the files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "support/container_fixture.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void PutU8(Bytes& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
void PutI16(Bytes& b, int32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Writes four bytes, lowest first. The 64-bit parameter takes unsigned counts and negative values
// alike: -1 becomes FF FF FF FF.
void PutI32(Bytes& b, int64_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Overwrites two bytes in place, lowest first, without growing the buffer; both at and at + 1 must
// already exist.
void SetI16(Bytes& b, size_t at, int32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void SetI32(Bytes& b, size_t at, int64_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// ---- A speaker database described in memory, serialised by the test ---------------

struct TUnit {
  // Byte 6 holds the kind in its low six bits and the continuation bit in bit 7; the class keys
  // are made from these seven bytes.
  std::array<uint8_t, 7> record;
  uint8_t nameIndex;  // within its sub-database
  uint8_t duration;   // also the second-half marks (the old form shares the byte)
  // The top two bits carry the spectral class and the low bits an index: 0x4007 is class 1, index
  // 7. The current form also stores the low byte separately as a length.
  std::array<int16_t, 3> spectral;  // low bytes are the three lengths (old form)
  std::array<uint8_t, 3> join, pitch;
  int32_t audioPos, pmPos;
  int16_t a, b, coded;
  uint8_t firstMarks;
  uint8_t Length(int i) const { return static_cast<uint8_t>(spectral[i] & 0xFF); }
};

struct TSub {
  std::string name;     // file base name without ".idx"
  std::string listed;   // as written in dblist.idx (empty: name)
  std::string keyword;
  std::vector<std::string> names;
  std::vector<TUnit> units;
  // Selects which of the two index layouts IndexFile writes. The old one has neither a version
  // string nor a record size field, so version and recordSize have no effect on its bytes.
  bool old = false;
  std::string version = "ver.2013";
  int16_t recordSize = 24;
};

struct TSpeaker {
  std::vector<TSub> subs;
  int16_t cepstralCount = 64;
  bool unitFiles = true;
};

// The record the loader keeps: expressive units get kind 1 at least, and the
// last unit loses its continuation bit.
std::vector<UnitRecord> LoadedRecords(const TSpeaker& s) {
  std::vector<UnitRecord> out;
  for (const TSub& sub : s.subs) {
    for (const TUnit& u : sub.units) {
      UnitRecord r;
      std::memcpy(r.bytes, u.record.data(), 7);
      // A record ending in 0x80 has kind 0 with the continuation bit set, and becomes 0x81; one
      // ending in 0x05 already has a kind and stays as it is.
      if (sub.keyword == "EXP" && (r.bytes[6] & 0x3F) == 0) r.bytes[6] |= 1;
      out.push_back(r);
    }
  }
  // This applies to the last unit of the whole speaker, not of each sub-database, so it has to
  // wait until all the records are joined.
  if (!out.empty()) out.back().bytes[6] &= 0x7F;
  return out;
}

// Writes a 16-bit count, then for each name a 16-bit length, the characters and one more byte. A
// 7-character name therefore takes 2 + 7 + 1 = 10 bytes, which the patch offsets rely on.
Bytes NameList(const TSub& sub) {
  Bytes b;
  PutI16(b, static_cast<int32_t>(sub.names.size()));
  for (const std::string& n : sub.names) {
    PutI16(b, static_cast<int32_t>(n.size()));
    b.insert(b.end(), n.begin(), n.end());
    // The byte after the name is not zero, so a loaded name compares equal as a C string only if
    // the loader ends it itself.
    PutU8(b, 0x77);
  }
  return b;
}

// The old form is a name list, a unit count and one 40-byte record per unit holding every field.
// The current form puts a version string in front and a record size after the unit count, keeps
// only the audio fields in the records, and stores the other values as columns, one after another
// for all units.
Bytes IndexFile(const TSub& sub) {
  Bytes b;
  const uint32_t units = static_cast<uint32_t>(sub.units.size());
  if (sub.old) {
    b = NameList(sub);
    PutI32(b, units);
    for (const TUnit& u : sub.units) {
      Bytes r(40, 0);
      std::memcpy(r.data(), u.record.data(), 7);
      r[7] = u.nameIndex;
      SetI32(r, 9, u.audioPos);
      SetI16(r, 13, u.a);
      SetI16(r, 15, u.b);
      SetI16(r, 17, u.coded);
      SetI32(r, 19, u.pmPos);
      r[23] = u.firstMarks;
      r[24] = u.duration;
      // Three groups of five bytes start at 26, 31 and 36. Each uses two bytes for the spectral
      // code, one for join and one for pitch, so the last pitch value lands on byte 39, the final
      // byte of the record.
      for (int k = 0; k < 3; ++k) {
        SetI16(r, 26 + 5 * k, u.spectral[k]);
        r[28 + 5 * k] = u.join[k];
        r[29 + 5 * k] = u.pitch[k];
      }
      b.insert(b.end(), r.begin(), r.end());
    }
    return b;
  }
  PutU8(b, static_cast<uint32_t>(sub.version.size()));
  b.insert(b.end(), sub.version.begin(), sub.version.end());
  Bytes names = NameList(sub);
  b.insert(b.end(), names.begin(), names.end());
  PutI32(b, units);
  PutI16(b, sub.recordSize);
  for (const TUnit& u : sub.units) {
    // The fields add up to 19 bytes: 4 + 2 + 2 + 2 + 4 + 1 + 1 and three lengths. A record size of
    // 24 leaves five bytes of padding.
    Bytes r;
    PutI32(r, u.audioPos);
    PutI16(r, u.a);
    PutI16(r, u.b);
    PutI16(r, u.coded);
    PutI32(r, u.pmPos);
    PutU8(r, u.firstMarks);
    PutU8(r, u.duration);
    for (int k = 0; k < 3; ++k) PutU8(r, u.Length(k));
    // Padding is 0xAB rather than zero, so reading it as data would show. The second resize cuts
    // the record when the requested size is below 19, as in the variant with 18, and a negative
    // size counts as 0.
    r.resize(std::max<size_t>(r.size(), static_cast<size_t>(std::max<int16_t>(sub.recordSize, 0))), 0xAB);
    r.resize(static_cast<size_t>(std::max<int16_t>(sub.recordSize, 0)));
    b.insert(b.end(), r.begin(), r.end());
  }
  // The column order is fixed: name indices, unit records, durations, then spectral, join and
  // pitch for each of the three positions. That is 1 + 7 + 1 + 3 * 4 = 21 bytes per unit, and the
  // loader finds a column only by the sizes of those before it.
  for (const TUnit& u : sub.units) PutU8(b, u.nameIndex);
  for (const TUnit& u : sub.units) b.insert(b.end(), u.record.begin(), u.record.end());
  for (const TUnit& u : sub.units) PutU8(b, u.duration);
  for (int k = 0; k < 3; ++k) {
    for (const TUnit& u : sub.units) PutI16(b, u.spectral[k]);
    for (const TUnit& u : sub.units) PutU8(b, u.join[k]);
    for (const TUnit& u : sub.units) PutU8(b, u.pitch[k]);
  }
  return b;
}

// The two vectors run in parallel: members[i] lists the units whose key is keys[i], and i is the
// class number used in the class files.
struct ClassLayout {
  std::vector<UnitClassKey> keys;
  std::vector<std::vector<int32_t>> members;
};

// Groups units by the key that UnitClassKey_Make gives them. The map sorts the five key bytes as
// unsigned values, so classes come out in ascending key order, and units are added in ascending
// order within each class. No class is empty, because a group first appears when a unit is put
// into it.
ClassLayout Classify(const TSpeaker& s) {
  std::map<std::array<uint8_t, 5>, std::vector<int32_t>> groups;
  // The keys must come from the records as the loader adjusts them, not as the index file stores
  // them, or an expressive unit of kind 0 could land in the wrong class.
  std::vector<UnitRecord> records = LoadedRecords(s);
  for (int32_t u = 0; u < static_cast<int32_t>(records.size()); ++u) {
    UnitClassKey k;
    UnitClassKey_Make(records[u], &k);
    std::array<uint8_t, 5> a;
    std::memcpy(a.data(), k.bytes, 5);
    groups[a].push_back(u);
  }
  ClassLayout out;
  for (auto& [key, members] : groups) {
    UnitClassKey k;
    std::memcpy(k.bytes, key.data(), 5);
    out.keys.push_back(k);
    out.members.push_back(members);
  }
  return out;
}

// Layout: unit total, class count, a key size byte, the class sizes, the keys, then the members
// class by class. With 6 classes the sizes start at 9, the keys at 9 + 24 = 33 and the members at
// 33 + 30 = 63; the class file variants patch at these offsets.
Bytes ClassFile(const TSpeaker& s) {
  ClassLayout c = Classify(s);
  Bytes b;
  int32_t total = 0;
  for (auto& m : c.members) total += static_cast<int32_t>(m.size());
  PutI32(b, total);
  PutI32(b, static_cast<int32_t>(c.keys.size()));
  PutU8(b, 5);
  for (auto& m : c.members) PutI32(b, static_cast<int32_t>(m.size()));
  for (auto& k : c.keys) b.insert(b.end(), k.bytes, k.bytes + 5);
  for (auto& m : c.members) {
    for (int32_t u : m) PutI32(b, u);
  }
  return b;
}

// Returns the class numbers sorted by their context key of the given type. Several classes can
// share a context key, and the stable sort then keeps them in class number order, so the expected
// list is unambiguous.
std::vector<int32_t> ContextOrder(const ClassLayout& c, int type) {
  std::vector<int32_t> order(c.keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  auto keyOf = [&](int32_t i) {
    UnitContextKey k;
    UnitContextKey_Make(c.keys[i], &k, type);
    return Bytes(k.bytes, k.bytes + kUnitContextKeyBytes);
  };
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return keyOf(a) < keyOf(b); });
  return order;
}

// Writes the list for type 1 and then the one for type 2, each preceded by its count. With 6
// classes a list takes 4 + 24 = 28 bytes, so the second count is at 28 and its entries start at
// 32.
Bytes HalfPhoneFile(const TSpeaker& s) {
  ClassLayout c = Classify(s);
  Bytes b;
  for (int type : {1, 2}) {
    std::vector<int32_t> order = ContextOrder(c, type);
    PutI32(b, static_cast<int32_t>(order.size()));
    for (int32_t i : order) PutI32(b, i);
  }
  return b;
}

// Symmetric in its arguments and different for each pair of indices below 1000: (5, 3) and (3, 5)
// both give 5003. A lookup that mixes up rows and columns of the triangle therefore returns a
// visibly different number.
int32_t CepstralValue(int a, int b) { return 1000 * std::max(a, b) + std::min(a, b); }

// Stores a 16-bit size and the lower triangle with its diagonal, row by row. For n = 64 that is 64
// * 65 / 2 = 2080 values, or 8322 bytes with the size.
Bytes CepstralFile(int32_t n) {
  Bytes b;
  PutI16(b, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= i; ++j) PutI32(b, CepstralValue(i, j));
  }
  return b;
}

// Mixes "\r\n", tabs and "\n" as separators, so the list loads only if the parser accepts each of
// them as white space.
std::string DbList(const TSpeaker& s) {
  std::string t = std::to_string(s.subs.size()) + "\r\n";
  for (const TSub& sub : s.subs) t += (sub.listed.empty() ? sub.name : sub.listed) + "\t" + sub.keyword + "\n";
  return t;
}

const std::string kRoot = "data-sorrel/P22/";
using Files = std::map<std::string, Bytes>;

// Index files are named after sub.name even when the list spells the name differently; that lets a
// test list "beta.idx" while the file stays the same.
Files Serialise(const TSpeaker& s) {
  Files f;
  f[kRoot + "dblist.idx"] = Text(DbList(s));
  f[kRoot + "class.idx"] = ClassFile(s);
  f[kRoot + "classhp.idx"] = HalfPhoneFile(s);
  f[kRoot + "ttsdata/dist_tbl/cepdist.tbl"] = CepstralFile(s.cepstralCount);
  for (const TSub& sub : s.subs) {
    f[kRoot + "mc_idx_tbl/" + sub.name + ".idx"] = IndexFile(sub);
    if (!s.unitFiles) continue;
    for (size_t k = 0; k < sub.names.size(); ++k) {
      // Each file reaches just as far as its units' audio and pitch marks
      // (the right half starts on the left half's last mark).
      int64_t audio = 0, marks = 0;
      for (const TUnit& u : sub.units) {
        // A name index that matches no name of its own sub-database adds to no file here, so that
        // fault is left for the index reader to detect.
        if (u.nameIndex != k) continue;
        audio = std::max<int64_t>(audio, int64_t{u.audioPos} + u.coded);
        const int32_t first = u.firstMarks;
        // For unit 2 the marks start at 20, with 7 in the first half and 12 in the second: 20 +
        // max(7, 6 + 12) = 38, which is the size of alpha_a.upm. The outer max covers a second
        // half without marks.
        marks = std::max<int64_t>(marks, int64_t{u.pmPos} + std::max(first, std::max(first - 1, 0) + u.duration));
      }
      const std::string& n = sub.names[k];
      Bytes dat = Text("coded " + n), upm = Text("marks " + n);
      // The size is the larger of the label text and the reach of the units, so the label is never
      // cut. Where the units reach further, the file has no spare byte, and removing one is enough
      // to break it.
      dat.resize(std::max<size_t>(dat.size(), static_cast<size_t>(audio)), 0);
      upm.resize(std::max<size_t>(upm.size(), static_cast<size_t>(marks)), 0);
      f[kRoot + "dat/" + n + ".dat"] = dat;
      f[kRoot + "dat/" + n + ".upm"] = upm;
    }
  }
  return f;
}

// Unit g of the speaker: distinct field values, lengths within the halves.
TUnit MakeUnit(int g, std::array<uint8_t, 7> record, uint8_t nameIndex) {
  TUnit u{};
  u.record = record;
  u.nameIndex = nameIndex;
  u.duration = static_cast<uint8_t>(10 + g);
  for (int k = 0; k < 3; ++k) {
    // For g = 1 and k = 0 this gives class 1 and index 7, or 0x4007. The index stays below 64, the
    // size of the cepstral table, and four times it is at most 252, which fits into halves of at
    // least 320 samples.
    u.spectral[k] = static_cast<int16_t>((((g + k) % 3) << 14) | ((g * 7 + k * 3) % 64));
    // 3 * g + k differs for every unit and position, so a column read at the wrong unit or
    // position cannot match by chance.
    u.join[k] = static_cast<uint8_t>(100 + 3 * g + k);
    u.pitch[k] = static_cast<uint8_t>(50 + 3 * g + k);
  }
  // Audio ranges of different units do not overlap for small g, since each coded size is only 60 +
  // g.
  u.audioPos = 1000 * g;
  u.pmPos = 10 * g;
  u.a = static_cast<int16_t>(400 + g);
  u.b = static_cast<int16_t>(320 + g);
  u.coded = static_cast<int16_t>(60 + g);
  u.firstMarks = static_cast<uint8_t>(5 + g);
  return u;
}

// Two sub-databases of 3 and 5 units with 2 and 4 names; the second is
// expressive. Units 0 and 1, and 5 and 6, share a class.
TSpeaker TwoSubDatabases(bool old = false) {
  TSpeaker s;
  TSub a;
  a.name = "alpha";
  a.keyword = "GEN";
  a.names = {"alpha_a", "alpha_b"};
  // Units 0 and 1 differ in byte 3 and in the continuation bit and still share a class, so neither
  // of these differences may reach the class key.
  a.units = {MakeUnit(0, {101, 101, 22, 1, 52, 0x0A, 0x00}, 0), MakeUnit(1, {101, 101, 22, 2, 52, 0x0A, 0x80}, 1),
             MakeUnit(2, {22, 1, 52, 70, 101, 0x11, 0x00}, 0)};
  TSub b;
  b.name = "beta";
  b.keyword = "EXP";
  b.names = {"beta_a", "beta_b", "beta_c", "beta_d"};
  // Units 3 and 4 are alike except for byte 6. After loading their kinds are 1 and 5, which puts
  // them into different classes.
  b.units = {MakeUnit(3, {101, 22, 1, 52, 101, 0x09, 0x80}, 0), MakeUnit(4, {101, 22, 1, 52, 101, 0x09, 0x05}, 1),
             MakeUnit(5, {1, 52, 70, 45, 101, 0xD3, 0x01}, 2), MakeUnit(6, {1, 52, 70, 46, 101, 0xD3, 0x01}, 3),
             MakeUnit(7, {52, 70, 45, 101, 101, 0x58, 0x82}, 1)};
  a.old = b.old = old;
  if (old) a.recordSize = b.recordSize = 40;
  s.subs = {a, b};
  return s;
}

// n sub-databases of one unit and one name each.
TSpeaker ManySubDatabases(int n) {
  TSpeaker s;
  // No .dat or .upm files are written for this speaker, so Load has to be called with unitFiles
  // false.
  s.unitFiles = false;
  for (int i = 0; i < n; ++i) {
    TSub sub;
    sub.name = "s" + std::to_string(i);
    sub.keyword = "GEN";
    sub.names = {"t" + std::to_string(i)};
    // The third record byte differs from one sub-database to the next, so the units do not share
    // one record.
    sub.units = {MakeUnit(i, {101, 101, static_cast<uint8_t>(1 + i), 101, 101, 0x09, 0}, 0)};
    s.subs.push_back(sub);
  }
  return s;
}

// Owns the database under test and the folder paths handed to the loader. The database stays in
// db_ after a failed load too, so that tests can inspect what is left; the next Load or TearDown
// unloads it.
class UnitDbTest : public ContainerFixture {
 protected:
  UnitDbTest() : ContainerFixture("kx_unitdb_") {}
  void SetUp() override {
    // The base class has to run first, because the paths below are built from folder_.
    ContainerFixture::SetUp();
    root_ = folder_ + kRoot;
    ttsdata_ = root_ + "ttsdata/";
    index_ = root_ + "mc_idx_tbl/";
    dat_ = root_ + "dat/";
  }
  void TearDown() override {
    if (db_) {
      // In history mode unloading writes counter files below index_, so it comes before the base
      // class takes down its own setup.
      UnitDatabase_Unload(db_.get(), index_.c_str());
    }
    ContainerFixture::TearDown();
  }

  void Pack(const Files& files) {
    std::vector<kxdb::ContainerEntry> entries;
    for (auto& [name, data] : files) entries.push_back({name, data});
    PackAndLoad(entries);
  }

  // Runs the speaker loader's unit-database steps in their order; 0 or the
  // failing step's error code.
  int16_t Load(bool history = false, bool unitFiles = true) {
    // The previous database is unloaded before its object is replaced; dropping the pointer alone
    // would skip the write-back of its counters.
    if (db_) UnitDatabase_Unload(db_.get(), index_.c_str());
    db_ = std::make_unique<UnitDatabase>();
    // The mode has to be set before the index files are loaded, because UnitHistory_Load
    // afterwards reads into counters that exist only in history mode.
    db_->historyMode = history ? 1 : 0;
    int16_t error = 0;
    if (load_dist_table(db_.get(), ttsdata_.c_str(), &error) != 1) return error;
    if (load_phone_idx(db_.get(), root_.c_str(), &error) != 1) return error;
    // This step has no error output, so its failure is reported as -1, apart from the loader's
    // codes 6, 7, 9 and 10 used in the variants.
    if (history && UnitHistory_Load(db_.get(), index_.c_str()) != 1) return -1;
    if (unitFiles && load_main_db(db_.get(), dat_.c_str(), dat_.c_str(), &error) != 1) return error;
    return 0;
  }

  std::string root_, ttsdata_, index_, dat_;
  std::unique_ptr<UnitDatabase> db_;
};

void ExpectColumns(const UnitDatabase& db, const TSpeaker& s) {
  std::vector<UnitRecord> records = LoadedRecords(s);
  int32_t g = 0;
  // Name indices in the files count from 0 within each sub-database, while the loaded ones count
  // across all of them. The base grows by each sub-database's name count: alpha has 2 names, so
  // beta's index 1 becomes 3.
  int32_t nameBase = 0;
  for (const TSub& sub : s.subs) {
    for (const TUnit& u : sub.units) {
      SCOPED_TRACE(g);
      EXPECT_EQ(0, std::memcmp(db.unitRecords[g].bytes, records[g].bytes, 7));
      EXPECT_EQ(db.nameIndex[g], nameBase + u.nameIndex);
      EXPECT_EQ(db.durationCodes[g], u.duration);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(db.spectralCodes[k][g], u.spectral[k]);
        EXPECT_EQ(db.joinValues[k][g], u.join[k]);
        EXPECT_EQ(db.pitchValues[k][g], u.pitch[k]);
      }
      ++g;
    }
    nameBase += static_cast<int32_t>(sub.names.size());
  }
  EXPECT_EQ(db.unitTotal, g);
}

TEST_F(UnitDbTest, LoadsTwoSubDatabases) {
  TSpeaker s = TwoSubDatabases();
  Pack(Serialise(s));
  ASSERT_EQ(Load(), 0);
  const UnitDatabase& db = *db_;

  EXPECT_EQ(db.subDbCount, 2);
  EXPECT_EQ(db.formatFlag, 1);
  EXPECT_EQ(db.recordSize, 24);
  ASSERT_EQ(db.nameCount, 6);
  const char* names[] = {"alpha_a", "alpha_b", "beta_a", "beta_b", "beta_c", "beta_d"};
  // One code per name, taken from the keyword of its sub-database: "GEN" is 0 and "EXP" is 12.
  const uint8_t codes[] = {0, 0, 12, 12, 12, 12};
  for (int k = 0; k < 6; ++k) {
    EXPECT_STREQ(db.names[k], names[k]);
    EXPECT_EQ(db.nameClassCodes[k], codes[k]);
    EXPECT_NE(db.audioFiles[k], nullptr);
    EXPECT_NE(db.pitchMarkFiles[k], nullptr);
  }
  const SubDbInfo& beta = db.subDbs[1];
  EXPECT_EQ(beta.firstUnit, 3);
  EXPECT_EQ(beta.unitCount, 5);
  EXPECT_EQ(beta.nameBase, 2);
  EXPECT_EQ(beta.names, db.names + 2);
  EXPECT_EQ(beta.unitRecords, db.unitRecords + 3);
  // The header is the length byte and the eight characters of "ver.2013".
  EXPECT_EQ(beta.headerSize, 9);
  // The records start after the header, the name count, four names of 2 + 6 + 1 bytes, and the
  // unit count with the record size: 9 + 2 + 36 + 6 = 53.
  EXPECT_EQ(beta.dataStart, 9 + 2 + 4 * (2 + 6 + 1) + 6);

  ExpectColumns(db, s);
  // Unit 4 is the second sub-database's unit 1: name index 1 becomes 3.
  EXPECT_EQ(db.nameIndex[4], 3);
  // Expressive units: kind 0 with the continuation bit becomes 0x81, kind 5 stays.
  EXPECT_EQ(db.unitRecords[3].bytes[6], 0x81);
  EXPECT_EQ(db.unitRecords[4].bytes[6], 0x05);
  // The ordinary sub-database keeps kind 0; the last unit loses its continuation bit.
  EXPECT_EQ(db.unitRecords[1].bytes[6], 0x80);
  EXPECT_EQ(db.unitRecords[7].bytes[6], 0x02);

  // Classes and the class index of every unit.
  ClassLayout c = Classify(s);
  ASSERT_EQ(db.classes.count, static_cast<int32_t>(c.keys.size()));
  // Eight units form six classes, because units 0 and 1 and units 5 and 6 are pairs.
  EXPECT_EQ(db.classes.count, 6);
  for (int32_t i = 0; i < db.classes.count; ++i) {
    EXPECT_EQ(0, std::memcmp(db.classes.keys[i].bytes, c.keys[i].bytes, 5));
    ASSERT_EQ(db.classes.sizes[i], static_cast<int32_t>(c.members[i].size()));
    for (size_t m = 0; m < c.members[i].size(); ++m) {
      EXPECT_EQ(db.classes.firstMember[i][m], c.members[i][m]);
      EXPECT_EQ(db.classIndex[c.members[i][m]], i);
    }
  }
  EXPECT_EQ(db.classIndex[0], db.classIndex[1]);
  EXPECT_EQ(db.classIndex[5], db.classIndex[6]);
  for (int side = 0; side < 2; ++side) {
    // Side 0 holds the order for key type 1 and side 1 the order for type 2, the order in which
    // HalfPhoneFile writes them.
    std::vector<int32_t> order = ContextOrder(c, side + 1);
    const ContextKeyList& list = db.contextIndex.sides[side];
    ASSERT_EQ(list.count, static_cast<int32_t>(order.size()));
    EXPECT_TRUE(std::equal(order.begin(), order.end(), list.classes));
  }

  // Distance tables.
  ASSERT_EQ(db.cepstralDistance.count, 64);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {5, 3}, {3, 5}, {63, 63}, {63, 0}}) {
    EXPECT_EQ(TriangleTable_Value(db.cepstralDistance, x, y), CepstralValue(x, y));
  }
  ASSERT_EQ(db.classDistance.count, 256);
  struct Distance {
    int a, b;
    int32_t value;
  };
  // The values follow 2 * ((a - b)^2 * 32768 / (a + b)): for 10 and 6 that is 2 * (16 * 32768 /
  // 16) = 65536. The pair 0, 0 would divide by zero and is expected to be 0. The largest product,
  // 255 * 255 * 32768 = 2130739200, still fits in 32 bits.
  for (Distance d : {Distance{10, 6, 65536}, Distance{6, 10, 65536}, Distance{255, 255, 0}, Distance{0, 0, 0},
                     Distance{255, 0, 2 * (255 * 255 * 32768 / 255)}, Distance{3, 1, 2 * (4 * 32768 / 4)}}) {
    EXPECT_EQ(TriangleTable_Value(db.classDistance, d.a, d.b), d.value) << d.a << "," << d.b;
  }
}

TEST_F(UnitDbTest, AudioRecordsAtSynthesisTime) {
  for (bool old : {false, true}) {
    SCOPED_TRACE(old ? "old form" : "current form");
    TSpeaker s = TwoSubDatabases(old);
    Pack(Serialise(s));
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(db_->formatFlag, old ? 0 : 1);
    EXPECT_EQ(db_->recordSize, old ? 40 : 24);
    if (old) {
      EXPECT_EQ(db_->oldFieldBase, 8);
      EXPECT_EQ(db_->oldBoundaryGap, 4);
      ExpectColumns(*db_, s);
    }
    UnitRecordBuffer buffer;
    // Synthesis reads the records held at load: the same with every index
    // file's bytes swapped for zeros.
    for (bool zeroed : {false, true}) {
      SCOPED_TRACE(zeroed ? "index files zeroed" : "as loaded");
      for (int32_t k = 0; zeroed && k < db_->subDbCount; ++k) {
        SubDbInfo& sub = db_->subDbs[k];
        const std::string path = folder_ + "zeroed_" + std::to_string(k) + ".idx";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is opened again below.
        std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(sub.file->size), '\0');
        DbFile* zeros = PlainFile_Open(path.c_str(), "rb");
        ASSERT_NE(zeros, nullptr);
        // With equal sizes, a read from the file would still succeed but deliver zeros, and the
        // comparisons below would expose it.
        ASSERT_EQ(zeros->size, sub.file->size);
        DbFile_Close(sub.file);
        // The database takes over the replacement in place of the file closed above, so the later
        // unload closes the new one.
        sub.file = zeros;
      }
      int32_t g = 0;
      for (const TSub& sub : s.subs) {
        for (const TUnit& u : sub.units) {
          UnitAudioRecord r{};
          ASSERT_EQ(UnitRecord_Load(&r, g, &buffer, *db_), 1) << g;
          EXPECT_EQ(r.audioPosition, u.audioPos);
          EXPECT_EQ(r.pitchMarkPosition, u.pmPos);
          EXPECT_EQ(r.firstHalfSamples, u.a);
          EXPECT_EQ(r.secondHalfSamples, u.b);
          EXPECT_EQ(r.codedSize, u.coded);
          EXPECT_EQ(r.firstHalfMarks, u.firstMarks);
          EXPECT_EQ(r.secondHalfMarks, u.duration);
          EXPECT_EQ(r.startLength, u.Length(0));
          EXPECT_EQ(r.middleLength, u.Length(1));
          EXPECT_EQ(r.endLength, u.Length(2));
          EXPECT_EQ(r.nameIndex, db_->nameIndex[g]);
          ++g;
        }
      }
      UnitAudioRecord r{};
      // After the loops g equals the number of units, which makes it the first number past the
      // end. All three must be refused.
      for (int32_t bad : {-1, g, 1 << 30}) EXPECT_EQ(UnitRecord_Load(&r, bad, &buffer, *db_), 0);
    }
  }
}

TEST_F(UnitDbTest, SubDatabaseCountAndListedNames) {
  struct Case {
    int count;
    int16_t expected;
  };
  // Thirty sub-databases are the most that load; the thirty-first gives the index step's error 7.
  for (Case c : {Case{30, 0}, Case{31, 7}, Case{1, 0}}) {
    SCOPED_TRACE(c.count);
    TSpeaker s = ManySubDatabases(c.count);
    Pack(Serialise(s));
    EXPECT_EQ(Load(false, false), c.expected);
    if (c.expected == 0) {
      EXPECT_EQ(db_->unitTotal, c.count);
    }
  }
  // A listed name that already ends in ".idx" opens that file.
  TSpeaker s = TwoSubDatabases();
  s.subs[1].listed = "beta.idx";
  Pack(Serialise(s));
  ASSERT_EQ(Load(), 0);
  // The stored name has lost its extension, the same result as when "beta" is listed.
  EXPECT_STREQ(db_->subDbNames[1], "beta");
  EXPECT_EQ(db_->unitTotal, 8);
}

// One broken variant per check of the loader; each must fail with its
// step's error code and leave nothing behind.
struct Variant {
  const char* what;
  // Runs on the description before it is serialised, so the other files are built from the same
  // change and stay consistent with it. patch runs afterwards on the finished bytes and alters
  // just the files it names.
  std::function<void(TSpeaker&)> edit;
  std::function<void(Files&)> patch;
  int16_t expected;
};

// These names are built from kRoot at start-up. Objects in one source file are initialised in the
// order they are defined, so kRoot has to stay above them.
const std::string kDbList = kRoot + "dblist.idx";
const std::string kClass = kRoot + "class.idx";
const std::string kClassHp = kRoot + "classhp.idx";
const std::string kCep = kRoot + "ttsdata/dist_tbl/cepdist.tbl";
const std::string kAlpha = kRoot + "mc_idx_tbl/alpha.idx";
const std::string kBeta = kRoot + "mc_idx_tbl/beta.idx";

// Offsets in the current form of "alpha" (header 9, names of 7 bytes).
constexpr size_t kAlphaUnitCount = 9 + 2 + 2 * (2 + 7 + 1);
// Alpha's two names end at 9 + 2 + 20 = 31, where the unit count is; the record size follows at
// 35.
constexpr size_t kAlphaRecordSize = kAlphaUnitCount + 4;
constexpr size_t kAlphaRecords = kAlphaRecordSize + 2;

std::vector<Variant> Variants() {
  auto none = [](TSpeaker&) {};
  auto same = [](Files&) {};
  // Wraps a change to one unit as a change to the speaker. The inner lambda captures by copy,
  // because it outlives this call inside the returned variant.
  auto unit = [](int sub, int u, std::function<void(TUnit&)> f) {
    return [=](TSpeaker& s) { f(s.subs[sub].units[u]); };
  };
  return {
      // "dblist.idx"
      {"no dblist", none, [](Files& f) { f.erase(kDbList); }, 7},
      {"count 0", none, [](Files& f) { f[kDbList] = Text("0\n"); }, 7},
      {"count not a number", none, [](Files& f) { f[kDbList] = Text("two alpha GEN beta EXP\n"); }, 7},
      {"missing keyword", none, [](Files& f) { f[kDbList] = Text("2 alpha GEN beta\n"); }, 7},
      {"keyword too long", [](TSpeaker& s) { s.subs[0].keyword = std::string(20, 'K'); }, same, 7},
      {"name too long", none,
       [](Files& f) { f[kDbList] = Text("2 " + std::string(512, 'n') + " GEN beta EXP\n"); }, 7},
      // Sub-database index
      {"missing index file", none, [](Files& f) { f.erase(kBeta); }, 7},
      {"other version", [](TSpeaker& s) { s.subs[1].version = "ver.2014"; }, same, 7},
      {"mixed formats", [](TSpeaker& s) { s.subs[1].old = true; }, same, 7},
      {"record sizes differ", [](TSpeaker& s) { s.subs[1].recordSize = 26; }, same, 7},
      {"record size 18", [](TSpeaker& s) { s.subs[0].recordSize = s.subs[1].recordSize = 18; }, same, 7},
      {"record size 201", [](TSpeaker& s) { s.subs[0].recordSize = s.subs[1].recordSize = 201; }, same, 7},
      {"file ends in the columns", none, [](Files& f) { f[kAlpha].pop_back(); }, 7},
      {"unit count negative", none, [](Files& f) { SetI32(f[kAlpha], kAlphaUnitCount, -1); }, 7},
      {"unit count huge", none, [](Files& f) { SetI32(f[kAlpha], kAlphaUnitCount, 0x7FFFFFFF); }, 7},
      {"record size negative", none, [](Files& f) { SetI16(f[kAlpha], kAlphaRecordSize, -24); }, 7},
      {"name count negative", none, [](Files& f) { SetI16(f[kAlpha], 9, -2); }, 7},
      {"name count 300", none, [](Files& f) { SetI16(f[kAlpha], 9, 300); }, 7},
      {"name length negative", none, [](Files& f) { SetI16(f[kAlpha], 11, -7); }, 7},
      {"more than 256 names",
       [](TSpeaker& s) {
         // 129 + 130 names: each list fits, the two do not.
         for (int k = 0; k < 127; ++k) s.subs[0].names.push_back("more" + std::to_string(k));
         for (int k = 0; k < 126; ++k) s.subs[1].names.push_back("extra" + std::to_string(k));
         s.unitFiles = false;
       },
       same, 7},
      {"name index beyond its sub-database",
       [](TSpeaker& s) {
         s.subs[1].keyword = "GEN";  // the name it reaches has the same class code
         // Alpha has only names 0 and 1. Index 2 would reach beta_a in the joined list, a name
         // that exists, so the limit has to be the sub-database's own count.
         s.subs[0].units[2].nameIndex = 2;
       },
       same, 7},
      {"negative first half", unit(0, 1, [](TUnit& u) { u.a = -400; }), same, 7},
      {"negative coded size", unit(1, 0, [](TUnit& u) { u.coded = -1; }), same, 7},
      {"negative audio position", unit(1, 4, [](TUnit& u) { u.audioPos = -5; }), same, 7},
      {"first half shorter than its first period", unit(0, 1,
            [](TUnit& u) {
              // The first half becomes 4 * 50 - 1 = 199 samples: enough for the overlap, which
              // needs 4 * 10 = 40, but one short of the 200 needed for the first period.
              u.spectral[0] = 50;  // start length 50 above the middle length 10
              u.a = 4 * u.Length(0) - 1;
            }), same, 7},
      {"first half shorter than the overlap", unit(0, 1, [](TUnit& u) { u.a = 4 * u.Length(1) - 1; }), same, 7},
      {"second half shorter than its first period",
       unit(1, 2, [](TUnit& u) { u.b = 4 * u.Length(1) - 1; }), same, 7},
      {"left strength 5", unit(1, 1, [](TUnit& u) { u.record[5] = 0x29; }), same, 7},
      {"phone code beyond the tables", unit(0, 2, [](TUnit& u) { u.record[0] = 112; }), same, 7},
      {"spectral index beyond the table", unit(1, 3, [](TUnit& u) { u.spectral[2] = 64; }), same, 7},
      {"spectral class 3", unit(1, 3, [](TUnit& u) { u.spectral[1] = static_cast<int16_t>(0xC001); }), same, 7},
      {"old form without units",
       [](TSpeaker& s) {
         for (TSub& sub : s.subs) sub.old = true;
         s.subs[0].units.clear();
       },
       same, 7},
      {"old form with 41-byte records",
       [](TSpeaker& s) {
         for (TSub& sub : s.subs) sub.old = true;
       },
       [](Files& f) {
         // The old form stores no record size. Three extra bytes over alpha's three units leave
         // 123 / 3 = 41 bytes for each.
         for (int i = 0; i < 3; ++i) f[kAlpha].push_back(0);
       },
       7},
      // "class.idx"
      {"no class file", none, [](Files& f) { f.erase(kClass); }, 7},
      {"key size 4", none, [](Files& f) { f[kClass][8] = 4; }, 7},
      {"other unit total", none, [](Files& f) { SetI32(f[kClass], 0, 9); }, 7},
      {"class count huge", none, [](Files& f) { SetI32(f[kClass], 4, 0x40000000); }, 7},
      {"class 2 has the key of class 3's first member", none,
       [](Files& f) {
         Bytes& b = f[kClass];
         // Keys follow the 9 header bytes and six 4-byte sizes, at 33. Copying key 3 over key 2
         // gives two neighbouring classes the same key.
         const size_t keys = 9 + 4 * 6;
         std::memcpy(&b[keys + 5 * 2], &b[keys + 5 * 3], 5);
       },
       7},
      {"sizes do not add up", none, [](Files& f) { SetI32(f[kClass], 9, 3); }, 7},
      {"empty class", none,
       [](Files& f) {
         // Offsets 9 and 13 are the sizes of classes 0 and 1. Classify cannot produce an empty
         // class itself, so the bytes are changed directly.
         SetI32(f[kClass], 9, 0);
         SetI32(f[kClass], 13, 3);
       },
       7},
      {"member out of range", none, [](Files& f) { SetI32(f[kClass], 9 + 9 * 6, 8); }, 7},
      {"member twice", none, [](Files& f) { SetI32(f[kClass], 9 + 9 * 6 + 4, 0); }, 7},
      {"class file short", none, [](Files& f) { f[kClass].resize(f[kClass].size() - 4); }, 7},
      // "classhp.idx"
      {"no half-phone class file", none, [](Files& f) { f.erase(kClassHp); }, 7},
      {"left count differs", none, [](Files& f) { SetI32(f[kClassHp], 0, 5); }, 7},
      {"right list unsorted", none,
       [](Files& f) {
         Bytes& b = f[kClassHp];
         const size_t right = 4 + 4 * 6 + 4;
         // Swapping 4-byte entries from both ends reverses the right list. It keeps the same class
         // numbers and count, so only the order is wrong.
         for (size_t i = right, j = b.size() - 4; i < j; i += 4, j -= 4) {
           std::swap_ranges(b.begin() + i, b.begin() + i + 4, b.begin() + j);
         }
       },
       7},
      {"class number out of range", none, [](Files& f) { SetI32(f[kClassHp], 4, 6); }, 7},
      {"class number twice", none,
       [](Files& f) {
         Bytes& b = f[kClassHp];
         // Entry 1 of the left list becomes a copy of entry 0, so one class is listed twice and
         // another is missing while the count still fits.
         std::memcpy(&b[8], &b[4], 4);
       },
       7},
      // "cepdist.tbl"
      {"no cepstral table", none, [](Files& f) { f.erase(kCep); }, 6},
      {"cepstral table short", none, [](Files& f) { f[kCep].resize(f[kCep].size() - 1); }, 6},
      {"cepstral size 0", none, [](Files& f) { SetI16(f[kCep], 0, 0); }, 6},
      {"cepstral size negative", none, [](Files& f) { SetI16(f[kCep], 0, -3); }, 6},
      // Unit files
      {"missing .dat", none, [](Files& f) { f.erase(kRoot + "dat/beta_c.dat"); }, 9},
      {"missing .upm", none, [](Files& f) { f.erase(kRoot + "dat/alpha_a.upm"); }, 10},
      {".dat one byte short of its last unit's audio", none,
       [](Files& f) { f[kRoot + "dat/alpha_a.dat"].pop_back(); }, 9},
      {"emptied .dat", none, [](Files& f) { f[kRoot + "dat/beta_d.dat"].clear(); }, 9},
      {".upm one byte short of its last unit's marks", none, [](Files& f) { f[kRoot + "dat/beta_b.upm"].pop_back(); },
       10},
  };
}

TEST_F(UnitDbTest, BrokenDatabasesFailWithTheirStepsCode) {
  // The unsorted-list variant needs a right list that reversal unsorts.
  {
    TSpeaker s = TwoSubDatabases();
    ClassLayout c = Classify(s);
    std::vector<int32_t> right = ContextOrder(c, 2);
    // If the reversed list were still sorted, for instance because all its keys were equal, the
    // unsorted variant would be a valid database and prove nothing.
    ASSERT_FALSE(std::is_sorted(right.rbegin(), right.rend(), [&](int32_t a, int32_t b) {
      UnitContextKey ka, kb;
      UnitContextKey_Make(c.keys[a], &ka, 2);
      UnitContextKey_Make(c.keys[b], &kb, 2);
      return UnitKey_CompareBytes(ka.bytes, kb.bytes, kUnitContextKeyBytes) < 0;
    }));
  }
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.what);
    // Each variant starts from a fresh speaker, since edit changes it in place.
    TSpeaker s = TwoSubDatabases();
    v.edit(s);
    Files f = Serialise(s);
    v.patch(f);
    Pack(f);
    EXPECT_EQ(Load(), v.expected);
    if (v.expected == 7) {
      // The failing reader left nothing of its own behind.
      EXPECT_EQ(db_->contextIndex.sides[0].classes, nullptr);
      EXPECT_EQ(db_->contextIndex.sides[1].classes, nullptr);
      // Unit records that are still present belong to an index step that had completed before a
      // class file failed, so these fields are checked only when the records are gone.
      if (db_->unitRecords == nullptr) {
        EXPECT_EQ(db_->names, nullptr);
        EXPECT_EQ(db_->subDbs[0].file, nullptr);
        EXPECT_EQ(db_->classes.keys, nullptr);
      }
    }
  }
}

Bytes ReadDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
void WriteDisk(const std::string& path, const Bytes& b) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// The count is written as given and need not match the number of pairs, which is how the short and
// mismatched files are made. Each pair is a candidate count followed by a chosen count.
Bytes History(int32_t count, std::vector<std::pair<int32_t, int32_t>> counters) {
  Bytes b;
  PutI32(b, count);
  for (auto [c, k] : counters) {
    PutI32(b, c);
    PutI32(b, k);
  }
  return b;
}

TEST_F(UnitDbTest, HistoryFilesKeepTheirCountsAcrossRuns) {
  TSpeaker s = TwoSubDatabases();
  Pack(Serialise(s));
  // The database itself lives in the container, so the plain folder for the .his files has to be
  // created before an unload can write there.
  fs::create_directories(index_);

  // No history file: every counter starts at 0.
  ASSERT_EQ(Load(true), 0);
  for (int32_t u = 0; u < db_->unitTotal; ++u) {
    EXPECT_EQ(db_->candidateCounts[u], 0);
    EXPECT_EQ(db_->chosenCounts[u], 0);
    // Each unit gets its own values, so the files show which units they cover: alpha holds units 0
    // to 2 and beta starts at unit 3 with 4 and 6.
    db_->candidateCounts[u] = u + 1;
    db_->chosenCounts[u] = 2 * u;
  }
  UnitDatabase_Unload(db_.get(), index_.c_str());
  // Dropping the object keeps the next Load from unloading the same database a second time.
  db_.reset();
  EXPECT_EQ(ReadDisk(index_ + "alpha.his"), History(3, {{1, 0}, {2, 2}, {3, 4}}));
  EXPECT_EQ(ReadDisk(index_ + "beta.his"), History(5, {{4, 6}, {5, 8}, {6, 10}, {7, 12}, {8, 14}}));

  // The next run reads the files it wrote.
  ASSERT_EQ(Load(true), 0);
  for (int32_t u = 0; u < db_->unitTotal; ++u) {
    EXPECT_EQ(db_->candidateCounts[u], u + 1);
    EXPECT_EQ(db_->chosenCounts[u], 2 * u);
  }

  // A short file or one for other units fails the load. (Unloading writes
  // the counters back, so the files are replaced after it.)
  auto unload = [&] {
    UnitDatabase_Unload(db_.get(), index_.c_str());
    db_.reset();
  };
  unload();
  // The count of 5 is right for beta, but only one pair follows. The second bad file has all five
  // pairs and a count of 4.
  WriteDisk(index_ + "beta.his", History(5, {{1, 1}}));
  EXPECT_EQ(Load(true), -1);
  unload();
  WriteDisk(index_ + "beta.his", History(4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
  EXPECT_EQ(Load(true), -1);
  unload();

  // Without history mode nothing is read or written.
  fs::remove(index_ + "alpha.his");
  fs::remove(index_ + "beta.his");
  ASSERT_EQ(Load(false), 0);
  EXPECT_EQ(db_->candidateCounts, nullptr);
  unload();
  EXPECT_FALSE(fs::exists(index_ + "alpha.his"));
}

TEST_F(UnitDbTest, HistoryFromTheContainerAndOnlyInsideTheDatabaseFolder) {
  TSpeaker s = TwoSubDatabases();
  Files f = Serialise(s);
  f[kRoot + "mc_idx_tbl/alpha.his"] = History(3, {{7, 1}, {8, 2}, {9, 3}});
  Pack(f);
  // No plain file: the container's copy.
  ASSERT_EQ(Load(true), 0);
  EXPECT_EQ(db_->candidateCounts[2], 9);
  EXPECT_EQ(db_->chosenCounts[2], 3);
  // The container has no beta.his, so beta's first unit starts at 0.
  EXPECT_EQ(db_->candidateCounts[3], 0);

  // A plain file outside the database folder is never read.
  fs::path outside = dir_.parent_path() / ("kx_unitdb_outside_" + std::to_string(::getpid()));
  fs::create_directories(outside);
  std::string outsidePath = (outside / "alpha.his").string();
  WriteDisk(outsidePath, History(3, {{1, 1}, {1, 1}, {1, 1}}));
  // The call succeeds although the given path is not used: it falls back to the container's file
  // of the same base name, so unit 0 reads 7 and not the 1 stored outside.
  EXPECT_EQ(UnitHistory_ReadFile(&db_->subDbs[0], outsidePath.c_str()), 1);
  EXPECT_EQ(db_->candidateCounts[0], 7);  // the container's copy of that base name
  fs::remove_all(outside);
  // History mode off: no counters to read into.
  SubDbInfo plain{};
  plain.unitCount = 3;
  EXPECT_EQ(UnitHistory_ReadFile(&plain, (index_ + "alpha.his").c_str()), 0);
}

TEST_F(UnitDbTest, BufferedReaderAcrossItsWindow) {
  Bytes blob(50);
  // Every byte has a different value, from 1 to 148, so a read from the wrong position cannot
  // match.
  for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<uint8_t>(3 * i + 1);
  Pack({{kRoot + "blob.bin", blob}});
  DbFile* f = DbFile_Open((root_ + "blob.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  uint8_t window[7];
  DbReader r;
  // Reading starts at offset 2. The steps deliver 12 + 5 + 8 + 20 + 3 = 48 bytes and end exactly
  // at 50.
  DbReader_Init(&r, f, 2, window, sizeof window);
  struct Step {
    int32_t size, count, expected;
  };
  // Elements straddle the 7-byte window; the last read asks past the end.
  const Step steps[] = {{4, 3, 12}, {1, 5, 5}, {2, 4, 8}, {4, 5, 20}, {1, 3, 3}, {1, 1, 0}};
  int32_t at = 2;
  for (const Step& st : steps) {
    uint8_t out[32] = {};
    ASSERT_EQ(DbReader_Read(out, &r, st.size, st.count), st.expected) << at;
    for (int32_t i = 0; i < st.expected; ++i) EXPECT_EQ(out[i], blob[at + i]);
    at += st.expected;
  }
  EXPECT_EQ(r.position, 50);
  // Skipping, and a read that would pass the end delivers nothing.
  DbReader_Init(&r, f, 0, window, sizeof window);
  EXPECT_EQ(DbReader_Skip(&r, 45), 1);
  uint8_t out[8];
  // Three elements of 2 bytes need 6, but 5 are left. The reader gives nothing rather than two
  // whole elements, and its position stays at 45.
  EXPECT_EQ(DbReader_Read(out, &r, 2, 3), 0);
  EXPECT_EQ(r.position, 45);
  EXPECT_EQ(DbReader_Skip(&r, 6), 0);
  // A window smaller than one element cannot deliver it.
  uint8_t tiny[3];
  DbReader_Init(&r, f, 0, tiny, sizeof tiny);
  // The file has enough bytes here; the read fails because a 4-byte element does not fit into the
  // 3-byte window.
  EXPECT_EQ(DbReader_Read(out, &r, 4, 1), 0);
  DbFile_Close(f);
}

TEST(UnitDbKeywords, ClassKeywordCodes) {
  const std::pair<const char*, int32_t> cases[] = {
      {"GEN", 0}, {"DOMAIN", 1}, {"ABC", 2}, {"NUM", 3},  {"SYL", 7},  {"NUM_SPLIT", 8},
      {"ENG", 9}, {"EXP", 12},   {"exp", 100}, {"EXPR", 100}, {"", 100}, {"NUM_", 100},
  };
  // Keywords must match exactly, including case. Unknown ones give 100, among them "exp", the
  // longer "EXPR" and the incomplete "NUM_".
  for (auto [keyword, code] : cases) EXPECT_EQ(ClassKeyword_Code(keyword), code) << keyword;
}

}  // namespace
