// The database tool's speaker writer: the synthetic speaker it writes is read
// back byte by byte and checked against what the speaker files must agree
// on; every unit's audio is decoded again; and the engine's own reader loads
// the speaker and must see what was written.
#include <gtest/gtest.h>
#include <opus/opus.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/unit_db.h"
#include "backend/unit_keys.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"
#include "kxdb/speaker_writer.h"
#include "lang_build.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// ---- Reading the written files back ----------------------------------------

// Little-endian reads that remember an overrun instead of reading past the end.
struct Cursor {
  // Held by reference, so the byte vector must outlive the cursor.
  const Bytes& b;
  size_t at = 0;
  bool ok = true;
  explicit Cursor(const Bytes& bytes, size_t from = 0) : b(bytes), at(from) {}
  // The failure is sticky. After one read that does not fit, later reads return zero or an empty
  // string even if they would fit, and the position stays put. With two bytes left, I32 fails and
  // a following U8 gives 0 as well. Parsers can therefore read a whole section and test ok once at
  // the end.
  bool Have(size_t n) {
    if (at + n > b.size()) ok = false;
    return ok;
  }
  uint32_t U8() {
    if (!Have(1)) return 0;
    return b[at++];
  }
  int32_t I16() {
    if (!Have(2)) return 0;
    // The cast to 16 bits restores the sign, so the bytes FF FF read as -1. Values that are really
    // bit fields come back sign-extended and have to be masked by the caller.
    int16_t v = static_cast<int16_t>(b[at] | b[at + 1] << 8);
    at += 2;
    return v;
  }
  int32_t I32() {
    if (!Have(4)) return 0;
    // Assembled in unsigned arithmetic, because shifting a high byte into the sign bit of a signed
    // int is a trap for the top byte.
    uint32_t v = static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                 static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    at += 4;
    return static_cast<int32_t>(v);
  }
  std::string Text(size_t n) {
    if (!Have(n)) return "";
    std::string s(reinterpret_cast<const char*>(b.data() + at), n);
    at += n;
    return s;
  }
};

// The two halves overlap in the middle period, so both halfA and halfB count it. l0, l1 and l2 are
// the first, middle and last period in units of four samples.
struct AudioRecord {
  int32_t audioPos = 0, halfA = 0, halfB = 0, codedSize = 0, markPos = 0;
  int32_t marksFirst = 0, marksSecond = 0, l0 = 0, l1 = 0, l2 = 0;
  // Takes the shared middle period out once. With halfA 400, halfB 440 and l1 50 the unit has 400
  // + 440 - 200 = 640 samples.
  int32_t Samples() const { return halfA + halfB - 4 * l1; }
};

// One sub-database index file in the current form.
struct IndexFile {
  std::string header;
  std::vector<std::string> names;
  int32_t units = 0, recordSize = 0;
  size_t dataStart = 0;
  std::vector<AudioRecord> audio;
  // From here on the vectors are columns with one entry per unit, all indexed by the unit's number
  // within this sub-database.
  std::vector<uint8_t> nameIndex, duration;
  std::vector<kxdb::UnitRecordBytes> records;
  std::array<std::vector<int32_t>, 3> spectral;
  std::array<std::vector<uint8_t>, 3> join, pitch;
  bool complete = false;  // parsed to the last byte and no further
};

// Walks the file front to back: a header with its length in front, the names, the unit count and
// record size, the fixed-size audio records, and then one column after another. Bad or short input
// does not stop the caller; it returns with complete still false, so that flag must be looked at
// before the columns are relied on.
IndexFile ParseIndex(const Bytes& b) {
  IndexFile f;
  Cursor c(b);
  uint32_t length = c.U8();
  f.header = c.Text(length);
  int32_t names = c.I16();
  for (int32_t i = 0; i < names && c.ok; ++i) {
    int32_t n = c.I16();
    // A negative length would turn into a huge size_t, so it is raised to zero first.
    f.names.push_back(c.Text(static_cast<size_t>(std::max(0, n))));
    // One more byte follows each name and is passed over; without this read the next length would
    // be taken one byte too early.
    c.U8();
  }
  f.units = c.I32();
  f.recordSize = c.I16();
  f.dataStart = c.at;
  // 19 is the sum of the fields read below: two 32-bit positions, three 16-bit sizes and five
  // single bytes, 8 + 6 + 5.
  if (!c.ok || f.units < 0 || f.recordSize < 19) return f;
  for (int32_t u = 0; u < f.units; ++u) {
    // The fields are read with a cursor of their own, while the main one moves on by recordSize.
    // Records longer than 19 bytes would thus still be stepped over correctly.
    Cursor r(b, c.at);
    AudioRecord a;
    a.audioPos = r.I32();
    a.halfA = r.I16();
    a.halfB = r.I16();
    a.codedSize = r.I16();
    a.markPos = r.I32();
    a.marksFirst = static_cast<int32_t>(r.U8());
    a.marksSecond = static_cast<int32_t>(r.U8());
    a.l0 = static_cast<int32_t>(r.U8());
    a.l1 = static_cast<int32_t>(r.U8());
    a.l2 = static_cast<int32_t>(r.U8());
    f.audio.push_back(a);
    if (!c.Have(static_cast<size_t>(f.recordSize))) return f;
    c.at += static_cast<size_t>(f.recordSize);
  }
  // The per-unit data is stored by column, not by unit, so each loop must run over all units
  // before the next column starts.
  for (int32_t u = 0; u < f.units; ++u) f.nameIndex.push_back(static_cast<uint8_t>(c.U8()));
  for (int32_t u = 0; u < f.units; ++u) {
    kxdb::UnitRecordBytes r{};
    for (auto& x : r) x = static_cast<uint8_t>(c.U8());
    f.records.push_back(r);
  }
  for (int32_t u = 0; u < f.units; ++u) f.duration.push_back(static_cast<uint8_t>(c.U8()));
  // Spectral, join and pitch columns come as a group, repeated three times, and the spectral codes
  // take two bytes where the others take one.
  for (int k = 0; k < 3; ++k) {
    for (int32_t u = 0; u < f.units; ++u) f.spectral[k].push_back(c.I16());
    for (int32_t u = 0; u < f.units; ++u) f.join[k].push_back(static_cast<uint8_t>(c.U8()));
    for (int32_t u = 0; u < f.units; ++u) f.pitch[k].push_back(static_cast<uint8_t>(c.U8()));
  }
  // Requiring the exact end catches both a short file and surplus bytes, either of which would
  // mean that a column was read at the wrong width.
  f.complete = c.ok && c.at == b.size();
  return f;
}

struct ClassFile {
  int32_t total = 0, count = 0, keySize = 0;
  std::vector<int32_t> sizes, members;
  std::vector<kxdb::UnitClassKeyBytes> keys;
  bool complete = false;
};

// The sizes are the one part whose width depends on the build, two or four bytes each. A wrong
// sizeBytes shifts everything behind them, which shows up as complete staying false. The members
// of all classes lie in one list at the end, cut into runs by the sizes.
ClassFile ParseClasses(const Bytes& b, int32_t sizeBytes) {
  ClassFile f;
  Cursor c(b);
  f.total = c.I32();
  f.count = c.I32();
  f.keySize = static_cast<int32_t>(c.U8());
  if (!c.ok || f.count < 0 || f.total < 0) return f;
  for (int32_t i = 0; i < f.count; ++i) f.sizes.push_back(sizeBytes == 2 ? c.I16() : c.I32());
  for (int32_t i = 0; i < f.count; ++i) {
    kxdb::UnitClassKeyBytes k{};
    for (auto& x : k) x = static_cast<uint8_t>(c.U8());
    f.keys.push_back(k);
  }
  for (int32_t i = 0; i < f.total; ++i) f.members.push_back(c.I32());
  f.complete = c.ok && c.at == b.size();
  return f;
}

// A written speaker and everything read back from it.
struct Written {
  // Units are numbered straight through all sub-databases in dblist order. unitFile, audio,
  // records and subOf share that numbering with result.units, which is what lets the tests compare
  // a parsed unit with what the writer reported about it. The profile comes from FindLangProfile
  // and is not owned here.
  const kxdb::LangProfile* profile = nullptr;
  kxdb::SpeakerDescription description;
  kxdb::SpeakerWriteResult result;
  std::string root;  // "data-<folder>/P22/"
  std::map<std::string, Bytes> files;
  std::vector<std::pair<std::string, std::string>> dblist;  // name, keyword
  std::vector<IndexFile> indexes;
  std::vector<std::string> unitFile;  // per unit: its unit-type name
  std::vector<AudioRecord> audio;     // per unit
  std::vector<kxdb::UnitRecordBytes> records;
  std::vector<int32_t> subOf;
  ClassFile classes;

  // A name that is not there gives an empty vector, so a missing file and an empty one look alike.
  // The vector is static because a reference to it is returned.
  const Bytes& File(const std::string& relative) const {
    static const Bytes kNone;
    auto it = files.find(root + relative);
    return it == files.end() ? kNone : it->second;
  }
  const kxdb::SpeakerRecording& RecordingOf(size_t unit) const {
    const kxdb::WrittenUnit& w = result.units[unit];
    return description.subDatabases[static_cast<size_t>(w.subDatabase)].recordings[static_cast<size_t>(w.recording)];
  }
  // Goes from the unit to the labelled phone it was cut from, by the sub-database, recording and
  // phone numbers that the writer noted for it.
  const kxdb::SpeakerPhone& PhoneOf(size_t unit) const {
    return RecordingOf(unit).phones[static_cast<size_t>(result.units[unit].phoneIndex)];
  }
  // Phones store just their end. The start is the end of the phone before, or 0 for the first one.
  int32_t PhoneStart(size_t unit) const {
    int32_t i = result.units[unit].phoneIndex;
    return i == 0 ? 0 : RecordingOf(unit).phones[static_cast<size_t>(i - 1)].end;
  }
};

// Makes a synthetic speaker, writes it in memory and parses the resulting entries again. Returns
// null when the language is unknown or the writer refuses; in the second case the failure is
// already recorded. stride is passed on as phoneStride.
std::unique_ptr<Written> WriteAndRead(const char* lang, int32_t stride) {
  auto w = std::make_unique<Written>();
  w->profile = kxdb::FindLangProfile(lang);
  if (w->profile == nullptr) return nullptr;
  kxdb::SyntheticSpeakerOptions so;
  so.phoneStride = stride;
  w->description = kxdb::MakeSyntheticSpeaker(*w->profile, so);
  std::string error;
  if (!kxdb::WriteSpeakerDatabase(*w->profile, w->description, kxdb::SpeakerWriteOptions{}, &w->result, &error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  w->root = std::string("data-") + w->profile->speakerFolder + "/P22/";
  for (const kxdb::ContainerEntry& e : w->result.entries) w->files[e.name] = e.data;
  // Both File calls return the same stored vector, so the two iterators belong to one range.
  std::istringstream list(std::string(w->File("dblist.idx").begin(), w->File("dblist.idx").end()));
  int count = 0;
  list >> count;
  std::string name, keyword;
  while (list >> name >> keyword) w->dblist.push_back({name, keyword});
  // The first token of the list is a count, which must agree with the name and keyword pairs that
  // follow it.
  if (static_cast<size_t>(count) != w->dblist.size()) ADD_FAILURE() << "dblist count " << count;
  for (size_t s = 0; s < w->dblist.size(); ++s) {
    w->indexes.push_back(ParseIndex(w->File("mc_idx_tbl/" + w->dblist[s].first + ".idx")));
    const IndexFile& f = w->indexes.back();
    // An index that did not parse to its last byte adds no units. The per-unit vectors then fall
    // short of result.units, and the test of the sub-database list reports the difference.
    for (int32_t u = 0; u < f.units && static_cast<size_t>(u) < f.audio.size() && f.complete; ++u) {
      // The index byte selects a name within this one file; at() throws if it points past the
      // names.
      w->unitFile.push_back(f.names.at(f.nameIndex[static_cast<size_t>(u)]));
      w->audio.push_back(f.audio[static_cast<size_t>(u)]);
      w->records.push_back(f.records[static_cast<size_t>(u)]);
      w->subOf.push_back(static_cast<int32_t>(s));
    }
  }
  w->classes = ParseClasses(w->File("class.idx"), w->profile->classSizeBytes);
  return w;
}

// Built on the first call and then shared by the tests, hence const. A reference has to be
// returned, so there is nothing to go on with if the writing failed and the process is aborted.
const Written& Irish() {
  static std::unique_ptr<Written> w = WriteAndRead("ire", 1);
  if (w == nullptr) {
    ADD_FAILURE() << "the synthetic Irish speaker was not written";
    std::abort();
  }
  return *w;
}

// The shortest recording of the first sub-database (for the slower checks).
const kxdb::SpeakerRecording& ShortRecording(const Written& w) {
  // Returns a reference into w, so w must outlive it. The first sub-database needs at least one
  // recording, since the iterator is dereferenced without a test.
  const auto& recs = w.description.subDatabases[0].recordings;
  return *std::min_element(recs.begin(), recs.end(), [](const auto& a, const auto& b) { return a.samples.size() < b.samples.size(); });
}

std::string BaseName(const std::string& path) {
  size_t at = path.find_last_of('/');
  return at == std::string::npos ? path : path.substr(at + 1);
}

// prefix + number (built by appending: GCC 12 warns falsely about "x" + string).
std::string Numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// ---- Rule 1: the container ----------------------------------------------------

TEST(SpeakerWriter, ContainerEntriesFitAndHaveUniqueBaseNames) {
  const Written& w = Irish();
  EXPECT_LE(w.result.entries.size(), static_cast<size_t>(kxdb::kMaxEntries));
  std::set<std::string> bases;
  for (const kxdb::ContainerEntry& e : w.result.entries) {
    // rfind with start 0 can match at the very front only, which makes it a test for the prefix.
    EXPECT_EQ(e.name.rfind(w.root, 0), 0u) << e.name;
    // Compared in lower case and without the folder, so A.dat in one folder and a.dat in another
    // count as the same name.
    EXPECT_TRUE(bases.insert(Lower(BaseName(e.name))).second) << "base name twice: " << e.name;
  }
  for (const char* needed : {"dblist.idx", "class.idx", "classhp.idx", "ttsdata/dist_tbl/cepdist.tbl"}) {
    EXPECT_FALSE(w.File(needed).empty()) << needed;
  }

  // The command writes the same files into a container in the folder.
  fs::path dir = fs::temp_directory_path() / ("kx_synth_speaker_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::ostringstream out, err;
  ASSERT_EQ(kxdb::RunCommand({"synth-speaker", dir.string(), "--lang", "ire"}, out, err), 0) << err.str();
  std::vector<kxdb::ContainerListing> listing;
  std::vector<kxdb::ContainerEntry> entries;
  std::string error;
  ASSERT_TRUE(kxdb::ReadContainer((dir / kxdb::kDefaultContainerName).string(), &listing, &entries, &error)) << error;
  // Base names were found to be unique above, so equal counts together with a match for every
  // entry mean that the two sets of files are the same.
  ASSERT_EQ(entries.size(), w.result.entries.size());
  for (const kxdb::ContainerEntry& e : entries) {
    auto it = w.files.find(e.name);
    ASSERT_NE(it, w.files.end()) << e.name;
    EXPECT_EQ(it->second, e.data) << e.name;
  }
  fs::remove_all(dir);
}

// ---- Rule 2: the sub-database list and index files ----------------------------

TEST(SpeakerWriter, SubDatabaseListNamesEveryIndexWithOneRecordSize) {
  const Written& w = Irish();
  ASSERT_EQ(w.dblist.size(), 2u);
  EXPECT_EQ(w.dblist[0].second, "GEN");
  EXPECT_EQ(w.dblist[1].second, "NUM");
  std::set<int32_t> recordSizes;
  size_t total = 0;
  for (size_t s = 0; s < w.indexes.size(); ++s) {
    const IndexFile& f = w.indexes[s];
    SCOPED_TRACE(w.dblist[s].first);
    EXPECT_TRUE(f.complete);
    // c_str() cuts the header at its first zero byte, so padding behind the version text does not
    // take part in the comparison.
    EXPECT_EQ(std::string(f.header.c_str()), kxdb::kIndexVersion);
    EXPECT_GT(f.units, 0);
    recordSizes.insert(f.recordSize);
    total += static_cast<size_t>(f.units);
    for (const std::string& n : f.names) {
      EXPECT_FALSE(w.File("dat/" + n + ".dat").empty()) << n;
      EXPECT_FALSE(w.File("dat/" + n + ".upm").empty()) << n;
    }
    for (uint8_t n : f.nameIndex) EXPECT_LT(n, f.names.size());
    for (const kxdb::UnitRecordBytes& r : f.records) {
      // Byte 5 of a record packs several values; bits 3 to 5 hold the strength of the left
      // boundary. For 0x09 this gives 1.
      EXPECT_LE((r[5] >> 3) & 7, 4) << "left strength";
      for (int i = 0; i < 5; ++i) EXPECT_LT(r[i], kUnitKeyPhoneCodes);
    }
  }
  // Comparing with a set of one element checks two things at once: the files agree on the record
  // size, and it is the expected one.
  EXPECT_EQ(recordSizes, std::set<int32_t>{kxdb::kAudioRecordBytes});
  EXPECT_EQ(total, w.result.units.size());
  EXPECT_EQ(w.audio.size(), total);
}

// ---- Rule 3: classes and the context-key lists ----------------------------------

// The Irish neighbour classes, by base name (how a phone ends, how it begins).
uint8_t IrishNeighbour(uint8_t code, bool left) {
  // Works out the neighbour class from phone names, apart from the tables in the profile, so that
  // it can serve as a check on them. The stress digit is dropped and vowels are looked up by base
  // name. AY1 to the left of a unit counts as II0, the way it ends, and to the right as A0, the
  // way it begins. Other phones stand for themselves, and codes outside the phone table give 0.
  if (code == 0 || code >= kPhoneCount) return 0;
  std::string name = PhoneTable[code];
  std::string base = name;
  if (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
  static const std::map<std::string, std::pair<const char*, const char*>> kVowels = {
      {"A", {"A0", "A0"}},     {"AA", {"A0", "A0"}},   {"AH", {"A0", "A0"}},   {"AW", {"UU0", "A0"}},
      {"AX", {"AX0", "AX0"}},  {"AXR", {"ER0", "AX0"}}, {"AY", {"II0", "A0"}},  {"EH", {"EH0", "EH0"}},
      {"EN", {"N", "EN0"}},    {"ER", {"ER0", "ER0"}}, {"EU", {"UU0", "A0"}},  {"EY", {"II0", "EH0"}},
      {"IH", {"II0", "IH0"}},  {"II", {"II0", "II0"}}, {"OH", {"OO0", "OO0"}}, {"OO", {"OO0", "OO0"}},
      {"OW", {"UU0", "OO0"}},  {"OY", {"II0", "OO0"}}, {"UH", {"UU0", "UU0"}}, {"UU", {"UU0", "UU0"}},
  };
  auto it = kVowels.find(base);
  if (it == kVowels.end()) return code;
  const char* target = left ? it->second.first : it->second.second;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (std::strcmp(PhoneTable[c], target) == 0) return static_cast<uint8_t>(c);
  }
  return 0;
}

// The member list is walked once, with at running on across the classes while the sizes say where
// each class stops. Counting the visits per unit then proves that no unit is left out or listed
// twice.
TEST(SpeakerWriter, ClassesPartitionTheUnitsInKeyOrder) {
  const Written& w = Irish();
  const ClassFile& c = w.classes;
  ASSERT_TRUE(c.complete);
  EXPECT_EQ(c.keySize, 5);
  EXPECT_EQ(c.total, static_cast<int32_t>(w.records.size()));
  int64_t sum = 0;
  for (int32_t s : c.sizes) {
    EXPECT_GE(s, 1);
    sum += s;
  }
  EXPECT_EQ(sum, c.total);
  std::vector<int> seen(static_cast<size_t>(c.total), 0);
  size_t at = 0;
  bool someClassHasSeveral = false;
  for (int32_t k = 0; k < c.count; ++k) {
    const kxdb::UnitClassKeyBytes& key = c.keys[static_cast<size_t>(k)];
    if (k > 0) {
      // Strictly ascending also rules out the same key for two classes.
      EXPECT_LT(c.keys[static_cast<size_t>(k) - 1], key) << "keys strictly ascending at " << k;
    }
    someClassHasSeveral = someClassHasSeveral || c.sizes[static_cast<size_t>(k)] > 1;
    for (int32_t m = 0; m < c.sizes[static_cast<size_t>(k)]; ++m, ++at) {
      int32_t unit = c.members[at];
      // These two stop the test before the number is used as an index into seen and records.
      ASSERT_GE(unit, 0);
      ASSERT_LT(unit, c.total);
      ++seen[static_cast<size_t>(unit)];
      if (m > 0) {
        EXPECT_LT(c.members[at - 1], unit) << "members ascending";
      }
      const kxdb::UnitRecordBytes& r = w.records[static_cast<size_t>(unit)];
      // The key keeps the unit's own phone and its boundary byte but reduces the neighbours to
      // classes. The mask drops the top two bits of byte 6; bit 7 says whether the next unit
      // continues this one, and units that differ just in that must still share a class.
      kxdb::UnitClassKeyBytes expected = {IrishNeighbour(r[1], true), r[2], IrishNeighbour(r[3], false), r[5],
                                          static_cast<uint8_t>(r[6] & 0x3F)};
      EXPECT_EQ(key, expected) << "unit " << unit;
    }
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
  EXPECT_TRUE(someClassHasSeveral) << "the repeated phrase should share classes";
}

TEST(SpeakerWriter, HalfPhoneListsSortTheClassesByContextKey) {
  const Written& w = Irish();
  const Bytes& b = w.File("classhp.idx");
  Cursor c(b);
  // The file holds two lists one after the other, for key types 1 and 2, each with its own count
  // in front. The values are class numbers, not units.
  for (int32_t type = 1; type <= 2; ++type) {
    SCOPED_TRACE(type);
    int32_t count = c.I32();
    ASSERT_EQ(count, w.classes.count);
    std::vector<int32_t> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(c.I32());
    std::vector<int32_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the list must read 0, 1, 2 and so on, which it can do only if each class occurs
    // exactly once.
    for (int32_t i = 0; i < count; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i) << "a permutation of the classes";
    for (size_t i = 1; i < list.size(); ++i) {
      kxdb::UnitContextKeyBytes a{}, z{};
      ASSERT_TRUE(kxdb::MakeUnitContextKey(*w.profile, w.classes.keys[static_cast<size_t>(list[i - 1])], type, &a));
      ASSERT_TRUE(kxdb::MakeUnitContextKey(*w.profile, w.classes.keys[static_cast<size_t>(list[i])], type, &z));
      // Equal neighbours are allowed, because different classes can have the same context key. 11
      // is the key length of the Irish build; other builds use 10.
      EXPECT_LE(std::memcmp(a.data(), z.data(), 11), 0) << "position " << i;
    }
  }
  EXPECT_TRUE(c.ok && c.at == b.size());
}

// ---- Rule 4: spectral codes ------------------------------------------------------

TEST(SpeakerWriter, SpectralCodesIndexTheDistanceTable) {
  const Written& w = Irish();
  const Bytes& t = w.File("ttsdata/dist_tbl/cepdist.tbl");
  Cursor c(t);
  int32_t n = c.I16();
  ASSERT_GE(n, 2);
  // After a 16-bit count come the 32-bit distances of the lower triangle with its diagonal, row by
  // row. For n = 3 that is 2 + 4 * 6 = 26 bytes. Each pair is stored once, so the inner loop runs
  // to i and not to n.
  ASSERT_EQ(t.size(), 2u + 4u * static_cast<size_t>(n) * static_cast<size_t>(n + 1) / 2);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j <= i; ++j) {
      int32_t v = c.I32();
      if (i == j) EXPECT_EQ(v, 0);
      else EXPECT_GT(v, 0);
    }
  }
  std::set<int32_t> used;
  for (const IndexFile& f : w.indexes) {
    for (int k = 0; k < 3; ++k) {
      for (int32_t code : f.spectral[k]) {
        // The low 14 bits are the row in the distance table, and the two above them a separate
        // value from 0 to 2.
        EXPECT_LT(code & 0x3FFF, n);
        // The code was read as a signed number, so it goes back to 16 unsigned bits before the
        // shift. 0x8005 arrives as -32763 and gives 2; without the cast the shift would keep the
        // sign, and a forbidden 3 would turn into -1 and pass.
        EXPECT_LE(static_cast<uint16_t>(code) >> 14, 2);
        used.insert(code & 0x3FFF);
      }
    }
  }
  EXPECT_GT(used.size(), 8u) << "the codebook is used, not one entry";
}

// ---- Rule 5: unit audio ---------------------------------------------------------

struct Decoded {
  std::vector<int16_t> samples;
  int32_t packets = 0;
  bool wellFormed = true;  // every packet non-empty, at most 960 samples, inside the bytes
};

// Decodes one unit by itself. The decoder is reset first, so nothing carries over from the unit
// before and the order of calls does not matter. The coded bytes are a row of Opus packets, each
// with its length in a single byte in front. On a bad position or length the samples decoded so
// far are returned with wellFormed false.
Decoded DecodeUnit(OpusDecoder* dec, const Bytes& dat, const AudioRecord& a) {
  Decoded d;
  opus_decoder_ctl(dec, OPUS_RESET_STATE);
  // The signs are tested before the casts, since a negative position would become a huge size_t.
  if (a.audioPos < 0 || a.codedSize <= 0 || static_cast<size_t>(a.audioPos) + static_cast<size_t>(a.codedSize) > dat.size()) {
    d.wellFormed = false;
    return d;
  }
  size_t at = static_cast<size_t>(a.audioPos), end = at + static_cast<size_t>(a.codedSize);
  while (at < end) {
    size_t n = dat[at++];
    // A packet must end within this unit's own bytes, not just within the file, or it would run
    // into the next unit.
    if (n == 0 || at + n > end) {
      d.wellFormed = false;
      return d;
    }
    // 960 samples are 40 ms at 24000 Hz and also all that the buffer below can take.
    if (opus_packet_get_nb_samples(&dat[at], static_cast<opus_int32>(n), 24000) > 960) d.wellFormed = false;
    opus_int16 out[960];
    int g = opus_decode(dec, &dat[at], static_cast<opus_int32>(n), out, 960, 0);
    // A negative result is an Opus error code and adds no samples, so the caller sees it as audio
    // that is too short or does not match.
    if (g > 0) d.samples.insert(d.samples.end(), out, out + g);
    at += n;
    ++d.packets;
  }
  return d;
}

// Signal-to-noise ratio in decibels over n samples. An error of a tenth of the amplitude gives 20.
// Positions of the reference before or after the recording count as silence, which the shifted
// comparisons may need at either end. got must hold from + n samples. An exact match returns 200
// instead of dividing by zero, and the tiny addend keeps the logarithm finite for a silent
// reference.
double SnrDb(const std::vector<int16_t>& ref, int64_t first, const std::vector<int16_t>& got, size_t from, int32_t n) {
  double sig = 0, err = 0;
  for (int32_t i = 0; i < n; ++i) {
    int64_t k = first + i;
    double x = (k >= 0 && k < static_cast<int64_t>(ref.size())) ? ref[static_cast<size_t>(k)] : 0.0;
    double y = got[from + static_cast<size_t>(i)];
    sig += x * x;
    err += (x - y) * (x - y);
  }
  return err <= 0 ? 200.0 : 10.0 * std::log10((sig + 1e-9) / err);
}

TEST(SpeakerWriter, UnitAudioDecodesToTheUnitAsItsLastSamples) {
  const Written& w = Irish();
  int err = 0;
  // The recordings have 22050 samples per second, but the decoder runs at 24000, a rate Opus
  // supports. No resampling takes place: decoded samples are compared one to one with the recorded
  // ones.
  std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> dec(opus_decoder_create(24000, 1, &err), opus_decoder_destroy);
  ASSERT_EQ(err, OPUS_OK);
  for (size_t u = 0; u < w.audio.size(); ++u) {
    SCOPED_TRACE("unit " + std::to_string(u));
    const AudioRecord& a = w.audio[u];
    const kxdb::WrittenUnit& unit = w.result.units[u];
    const int32_t f = a.Samples();
    ASSERT_EQ(f, unit.sampleCount);
    Decoded d = DecodeUnit(dec.get(), w.File("dat/" + w.unitFile[u] + ".dat"), a);
    ASSERT_TRUE(d.wellFormed);
    ASSERT_GE(d.samples.size(), static_cast<size_t>(f));
    const std::vector<int16_t>& rec = w.RecordingOf(u).samples;
    // The unit is the tail of what was decoded. If 1440 samples come out for a unit of 1000, it
    // starts at 440, and the ones before it are not part of the unit.
    size_t from = d.samples.size() - static_cast<size_t>(f);
    double snr = SnrDb(rec, unit.firstSample, d.samples, from, f);
    // Aligned to the sample: a neighbouring shift matches worse.
    for (int32_t lag : {-1, 1}) EXPECT_GT(snr, SnrDb(rec, unit.firstSample + lag, d.samples, from, f)) << lag;
    bool vowel = w.profile->vowel[w.PhoneOf(u).phone] != 0;
    // Vowels have to come back clearly closer to the recording than other phones.
    EXPECT_GE(snr, vowel ? 15.0 : 6.0) << w.profile->phoneNames[w.PhoneOf(u).phone];
  }
}

// ---- Rule 6: pitch marks and continuity -------------------------------------------

TEST(SpeakerWriter, PitchMarksAddUpToTheHalvesAndNeighboursShareOnePeriod) {
  const Written& w = Irish();
  size_t continuing = 0;
  for (size_t u = 0; u < w.audio.size(); ++u) {
    SCOPED_TRACE("unit " + std::to_string(u));
    const AudioRecord& a = w.audio[u];
    const Bytes& upm = w.File("dat/" + w.unitFile[u] + ".upm");
    // Both halves count the middle period, so it is taken off once. With 3 and 4 there are 6
    // periods: the first half is 0 to 2, the second 2 to 5.
    const int32_t marks = a.marksFirst + a.marksSecond - 1;
    ASSERT_GE(a.marksFirst, 2);
    ASSERT_GE(a.marksSecond, 2);
    ASSERT_LE(static_cast<size_t>(a.markPos) + static_cast<size_t>(marks), upm.size());
    std::vector<int32_t> p;
    // A stored byte counts steps of four samples, so one period can be at most 1020 samples long.
    for (int32_t i = 0; i < marks; ++i) p.push_back(4 * upm[static_cast<size_t>(a.markPos + i)]);
    int32_t first = 0, second = 0;
    for (int32_t i = 0; i < a.marksFirst; ++i) first += p[static_cast<size_t>(i)];
    // Starts at the last period of the first half, the one that both sums contain.
    for (int32_t i = a.marksFirst - 1; i < marks; ++i) second += p[static_cast<size_t>(i)];
    EXPECT_EQ(first, a.halfA);
    EXPECT_EQ(second, a.halfB);
    // The three lengths in the record repeat periods from the .upm file and must be the first, the
    // shared middle and the last one.
    EXPECT_EQ(4 * a.l0, p.front());
    EXPECT_EQ(4 * a.l1, p[static_cast<size_t>(a.marksFirst - 1)]);
    EXPECT_EQ(4 * a.l2, p.back());
    EXPECT_EQ(a.halfA + a.halfB - 4 * a.l1, w.result.units[u].sampleCount);

    // The unit runs from a pitch mark at or before its phone's start to the
    // mark after the one at or before its end.
    const kxdb::SpeakerRecording& rec = w.RecordingOf(u);
    const std::vector<int32_t>& m = rec.pitchMarks;
    int32_t start = w.result.units[u].firstSample;
    // The unit has to begin exactly on a pitch mark of its recording; the periods are then checked
    // against the distances between the marks that follow.
    auto at = std::find(m.begin(), m.end(), start);
    ASSERT_NE(at, m.end());
    EXPECT_LE(start, w.PhoneStart(u));
    EXPECT_GT(*(at + 1), w.PhoneStart(u));
    for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(*(at + static_cast<std::ptrdiff_t>(i) + 1) - *(at + static_cast<std::ptrdiff_t>(i)), p[i]);
    int32_t end = start + w.result.units[u].sampleCount;
    // The end lies past the phone's end, but by no more than the last period.
    EXPECT_GT(end, w.PhoneOf(u).end);
    EXPECT_LE(end - p.back(), w.PhoneOf(u).end);

    // Bit 7 of byte 6 says that the following unit continues this one in the recording.
    bool flag = (w.records[u][6] & 0x80) != 0;
    bool last = u + 1 == w.audio.size();
    if (last) {
      EXPECT_FALSE(flag) << "never on the last unit";
      continue;
    }
    const kxdb::WrittenUnit& x = w.result.units[u];
    const kxdb::WrittenUnit& y = w.result.units[u + 1];
    // Being next in the list is not enough. The following unit must also come from the same
    // recording and hold the very next phone; after a pause the phone number jumps.
    bool next = x.subDatabase == y.subDatabase && x.recording == y.recording && y.phoneIndex == x.phoneIndex + 1;
    EXPECT_EQ(flag, next);
    if (next) {
      ++continuing;
      // Neighbours overlap by one period. A unit from 1000 with 640 samples and a last period of
      // 200 ends at 1640, and the next one starts at 1440. This is why l2 here equals l0 there.
      EXPECT_EQ(y.firstSample, end - p.back()) << "one shared period";
      EXPECT_EQ(w.audio[u + 1].l0, a.l2);
    }
  }
  EXPECT_GT(continuing, w.audio.size() / 2);
}

TEST(SpeakerWriter, SyntheticPitchMarksSitAtThePulsesOfTheContour) {
  const Written& w = Irish();
  for (size_t s = 0; s < w.description.subDatabases.size(); ++s) {
    for (size_t r = 0; r < w.description.subDatabases[s].recordings.size(); ++r) {
      const kxdb::SpeakerRecording& rec = w.description.subDatabases[s].recordings[r];
      // SyntheticF0 numbers the recordings through all sub-databases, so those of the second one
      // come after the count of the first.
      int32_t index = static_cast<int32_t>(s == 0 ? r : w.description.subDatabases[0].recordings.size() + r);
      for (size_t k = 0; k + 1 < rec.pitchMarks.size(); ++k) {
        int32_t period = rec.pitchMarks[k + 1] - rec.pitchMarks[k];
        EXPECT_EQ(period % 4, 0);
        // Periods marked as unvoiced need not follow the contour, so they are held to the grid of
        // four samples only.
        if (rec.periodVoiced[k] == 0) continue;
        // A frequency becomes a period in samples: 110.25 Hz gives 200. Rounding to a multiple of
        // four moves a period by up to 2, which is the tolerance.
        double expected = 22050.0 / kxdb::SyntheticF0(index, rec.pitchMarks[k]);
        EXPECT_NEAR(period, expected, 2.0) << rec.label << " mark " << k;
        // A pulse: the waveform peaks at the mark within its period.
        const int16_t* x = rec.samples.data();
        int32_t at = rec.pitchMarks[k];
        int32_t peak = at;
        for (int32_t i = at; i < at + period; ++i) {
          if (x[i] > x[peak]) peak = i;
        }
        // The distance is taken to the nearer end, as a peak just before the next mark belongs to
        // that mark. In a period of 200 the peak may be 25 samples away from either one.
        EXPECT_LE(std::min(peak - at, at + period - peak), period / 8) << rec.label << " mark " << k;
      }
    }
  }
}

// ---- Rule 7: duration codes and pitch values ---------------------------------------

TEST(SpeakerWriter, DurationCodesCountSamplesAndPitchValuesAreHz) {
  const Written& w = Irish();
  // A code counts 50 samples, rounded to the nearest: (124 + 25) / 50 is 2 and (125 + 25) / 50 is
  // 3. 20000 samples would give 400, so the code stops at 255, the most a byte can hold.
  EXPECT_EQ(kxdb::DurationCodeOf(124), 2);
  EXPECT_EQ(kxdb::DurationCodeOf(125), 3);
  EXPECT_EQ(kxdb::DurationCodeOf(20000), 255);
  size_t voicedVowels = 0;
  for (size_t u = 0; u < w.audio.size(); ++u) {
    SCOPED_TRACE("unit " + std::to_string(u));
    const IndexFile& f = w.indexes[static_cast<size_t>(w.subOf[u])];
    // Turns the running unit number into one within its index file. Taking off the first file's
    // units is enough because there are two sub-databases.
    size_t local = u - (w.subOf[u] == 0 ? 0 : static_cast<size_t>(w.indexes[0].units));
    int32_t duration = w.PhoneOf(u).end - w.PhoneStart(u);
    // Compared without the upper limit, which holds for phones of up to 12774 samples.
    EXPECT_EQ(f.duration[local], (duration + 25) / 50);
    uint8_t phone = w.PhoneOf(u).phone;
    uint8_t middle = f.pitch[1][local];
    if (w.profile->voicing[phone] == 2) {
      EXPECT_EQ(middle, 0) << "a voiceless middle has no pitch";
    } else if (w.profile->vowel[phone] != 0) {
      ++voicedVowels;
      const kxdb::SpeakerRecording& rec = w.RecordingOf(u);
      int32_t centre = (w.PhoneStart(u) + w.PhoneOf(u).end) / 2;
      // The recording number counted through both sub-databases, as SyntheticF0 expects it.
      int32_t index = w.result.units[u].subDatabase == 0
                          ? w.result.units[u].recording
                          : static_cast<int32_t>(w.description.subDatabases[0].recordings.size()) + w.result.units[u].recording;
      (void)rec;
      // The pitch is stored as whole Hz in a byte and belongs to the middle of the phone, so it is
      // compared with the contour at the phone's centre.
      EXPECT_NEAR(middle, kxdb::SyntheticF0(index, centre), 6.0);
    }
  }
  EXPECT_GT(voicedVowels, 50u);
}

// ---- Boundary marks, phrase contexts, keys ------------------------------------------

TEST(SpeakerWriter, RecordsCarryPhraseEdgesAndBoundaryCodes) {
  const Written& w = Irish();
  for (size_t u = 0; u < w.records.size(); ++u) {
    SCOPED_TRACE("unit " + std::to_string(u));
    const kxdb::SpeakerRecording& rec = w.RecordingOf(u);
    size_t i = static_cast<size_t>(w.result.units[u].phoneIndex);
    const kxdb::UnitRecordBytes& r = w.records[u];
    EXPECT_EQ(r[2], rec.phones[i].phone);
    // Reading one phone back and one ahead relies on each recording having a pause before its
    // first unit and after its last.
    bool phraseStart = rec.phones[i - 1].phone == kxdb::kPausePhone;
    bool phraseEnd = rec.phones[i + 1].phone == kxdb::kPausePhone;
    if (phraseStart) {
      EXPECT_EQ(r[0], 101);
      EXPECT_EQ(r[1], 101);
      // In byte 5, bit 7 marks the start of a phrase and bit 6 its end; bits 3 to 5 hold the left
      // strength and bits 0 to 2 the right one.
      EXPECT_EQ(r[5] & 0x80, 0x80);
      EXPECT_EQ((r[5] >> 3) & 7, 4);
    } else {
      EXPECT_EQ(r[1], rec.phones[i - 1].phone);
    }
    if (phraseEnd) {
      // The phone after the unit is a pause. If that pause is also the last phone of the
      // recording, no further phrase follows.
      bool lastPhrase = i + 2 == rec.phones.size();
      // The boundary code tells how the phrase ends: 102 before another phrase, 105 at the end of
      // a question, 101 at the end of any other recording.
      uint8_t boundary = !lastPhrase ? 102 : (rec.question ? 105 : 101);
      EXPECT_EQ(r[3], boundary);
      EXPECT_EQ(r[4], boundary);
      EXPECT_EQ(r[5] & 0x40, 0x40);
      int32_t strength = !lastPhrase ? 4 : (rec.question ? 6 : 5);
      // A lower bound, so a stronger boundary than the phrase end alone asks for is accepted.
      EXPECT_GE(r[5] & 7, strength);
    } else {
      EXPECT_EQ(r[3], rec.phones[i + 1].phone);
    }
    EXPECT_EQ(r[6] & 0x3F, 0) << "GEN and NUM units are of kind 0";
  }
}

TEST(SpeakerWriter, KeysReproduceTheWorkedBytes) {
  const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
  kxdb::UnitRecordBytes r = {101, 101, 1, 22, 23, 0x09, 0x81};
  // 0x81 & 0x3F is 1, and 0x7F below gives 63: the two top bits never reach the class key.
  EXPECT_EQ(kxdb::MakeUnitClassKey(p, r)[4], 1);
  r[6] = 0x7F;
  EXPECT_EQ(kxdb::MakeUnitClassKey(p, r)[4], 63);
  struct Case {
    uint8_t mark;
    int32_t type;
    uint8_t byte4, byte7, byte9;
  };
  // 0xD3 is 11 010 011 in binary: both phrase bits set, left strength 2 and right strength 3. Byte
  // 9 is expected to be 3 for type 1 and 2 for type 2. 0x09 has strength 1 on both sides, so there
  // the two types agree.
  const Case cases[] = {{0xD3, 1, 1, 21, 3}, {0xD3, 2, 1, 31, 2}, {0x09, 1, 0, 10, 1}, {0x09, 2, 0, 10, 1}};
  for (const Case& c : cases) {
    kxdb::UnitClassKeyBytes k = {1, 2, 22, c.mark, 0};
    kxdb::UnitContextKeyBytes out{};
    ASSERT_TRUE(kxdb::MakeUnitContextKey(p, k, c.type, &out));
    EXPECT_EQ(out[0], c.type - 1);
    EXPECT_EQ(out[4], c.byte4);
    EXPECT_EQ(out[7], c.byte7);
    EXPECT_EQ(out[9], c.byte9);
  }
  kxdb::UnitContextKeyBytes out{};
  // A fill value that differs from zero, so that a write by a refused call would show. The valid
  // types are 1 and 2, and the calls below try the numbers on either side.
  out.fill(0xEE);
  EXPECT_FALSE(kxdb::MakeUnitContextKey(p, {1, 2, 22, 0x09, 0}, 0, &out));
  EXPECT_FALSE(kxdb::MakeUnitContextKey(p, {1, 2, 22, 0x09, 0}, 3, &out));
  EXPECT_EQ(out[0], 0xEE) << "nothing written";
}

// The tool keeps its own copy of the Irish phone property tables; it must
// agree with the engine's, entry by entry.
TEST(SpeakerWriter, IrishKeyTablesAgreeWithTheEngineTables) {
  const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
  EXPECT_EQ(p.contextKeyBytes, kUnitContextKeyBytes);
  EXPECT_EQ(p.phoneTableSize, kPhoneTableSize);
  for (int32_t c = 0; c < kPhoneTableSize; ++c) EXPECT_EQ(p.phoneNames[static_cast<size_t>(c)], PhoneTable[c]) << c;
  // Goes through all 256 values a byte can take and not just the codes of real phones, so a lookup
  // with any record byte gives the same result in the tool and the engine.
  for (size_t c = 0; c < 256; ++c) {
    SCOPED_TRACE("code " + std::to_string(c));
    EXPECT_EQ(p.leftNeighbour[c], ClassKeyLeftClass[c]);
    EXPECT_EQ(p.rightNeighbour[c], ClassKeyRightClass[c]);
    EXPECT_EQ(p.leftContext[c], ContextKeyLeftClass[c]);
    EXPECT_EQ(p.rightContext[c], ContextKeyRightClass[c]);
    EXPECT_EQ(p.stressless[c], PhoneIdentity[c]);
    EXPECT_EQ(p.manner[c], PhoneBroadClass[c]);
    EXPECT_EQ(p.vowel[c], PhoneVowelFlags[c]);
  }
}

// ---- The other builds' shapes ------------------------------------------------------

TEST(SpeakerWriter, EachBuildWritesItsOwnShapes) {
  struct Case {
    const char* lang;
    const char* folder;
    int32_t contextBytes;
    int32_t classSizeBytes;
    uint8_t beforePhrase;
  };
  // The builds differ in the length of the context key, in the width of the class sizes and in the
  // boundary code before a phrase. The Irish build, tested above, has 11 key bytes and the code
  // 101.
  const Case cases[] = {{"ste", "heath", 10, 4, 90}, {"cfr", "linnet", 10, 2, 102}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    std::unique_ptr<Written> w = WriteAndRead(c.lang, 5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->root, std::string("data-") + c.folder + "/P22/");
    EXPECT_EQ(w->profile->contextKeyBytes, c.contextBytes);
    const ClassFile& cls = w->classes;
    ASSERT_TRUE(cls.complete) << "class sizes of " << c.classSizeBytes << " bytes";
    EXPECT_EQ(cls.total, static_cast<int32_t>(w->records.size()));
    // Nine bytes of head, then for each class its size and a key of 5 bytes, then 4 bytes per
    // member. With sizes of two bytes a class takes 7, with four bytes 9.
    EXPECT_EQ(w->File("class.idx").size(), 9u + static_cast<size_t>(cls.count) * static_cast<size_t>(c.classSizeBytes + 5) +
                                               4u * static_cast<size_t>(cls.total));
    size_t at = 0;
    for (int32_t k = 0; k < cls.count; ++k) {
      for (int32_t m = 0; m < cls.sizes[static_cast<size_t>(k)]; ++m, ++at) {
        // Every member's own record must lead back to the key of the class that lists it.
        EXPECT_EQ(kxdb::MakeUnitClassKey(*w->profile, w->records[static_cast<size_t>(cls.members[at])]),
                  cls.keys[static_cast<size_t>(k)]);
      }
    }
    // Half-phone lists ordered on the build's key length only.
    Cursor hp(w->File("classhp.idx"));
    for (int32_t type = 1; type <= 2; ++type) {
      ASSERT_EQ(hp.I32(), cls.count);
      std::vector<kxdb::UnitContextKeyBytes> keys;
      for (int32_t i = 0; i < cls.count; ++i) {
        kxdb::UnitContextKeyBytes k{};
        kxdb::MakeUnitContextKey(*w->profile, cls.keys[static_cast<size_t>(hp.I32())], type, &k);
        // Bytes past the build's key length stay zero, so comparing the whole arrays below gives
        // the same order as comparing the used bytes alone.
        for (size_t b = static_cast<size_t>(c.contextBytes); b < k.size(); ++b) EXPECT_EQ(k[b], 0);
        keys.push_back(k);
      }
      EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    }
    for (size_t u = 0; u < w->records.size(); ++u) {
      bool phraseStart = w->RecordingOf(u).phones[static_cast<size_t>(w->result.units[u].phoneIndex) - 1].phone ==
                         kxdb::kPausePhone;
      if (phraseStart) {
        EXPECT_EQ(w->records[u][1], c.beforePhrase);
      }
    }
  }
  EXPECT_EQ(kxdb::ClassKeywordCode(*kxdb::FindLangProfile("ire"), "ENG"), 9);
  EXPECT_EQ(kxdb::ClassKeywordCode(*kxdb::FindLangProfile("cfr"), "ENG"), 100);
  // A keyword that is not matched comes back as 100 and not as an error.
  EXPECT_EQ(kxdb::ClassKeywordCode(*kxdb::FindLangProfile("ste"), "gen"), 100) << "keywords are case-sensitive";
}

TEST(SpeakerWriter, FrenchClassKeyMapsStressAndEnglishEdges) {
  const kxdb::LangProfile& p = *kxdb::FindLangProfile("cfr");
  auto code = [&](const char* n) { return static_cast<uint8_t>(kxdb::PhoneCodeOf(p, n)); };
  // AA1 between S and TD: the phone loses its stress (A0), the contexts go
  // through the unstressed code and then the class maps.
  kxdb::UnitRecordBytes r = {102, code("S"), code("AA1"), code("TD"), 102, 0x09, 0x80};
  kxdb::UnitClassKeyBytes k = kxdb::MakeUnitClassKey(p, r);
  EXPECT_EQ(k[0], code("Z"));
  EXPECT_EQ(k[1], code("A0"));
  EXPECT_EQ(k[2], code("T"));
  EXPECT_EQ(k[4], 0);
  EXPECT_EQ(p.unstressed[code("aa2")], code("aa1"));
  // An English phone with a strong left edge loses its left class; a French
  // one keeps it.
  kxdb::UnitRecordBytes e = {102, code("S"), code("iy1"), code("T"), 102, 0x80 | (2 << 3), 0};
  EXPECT_EQ(kxdb::MakeUnitClassKey(p, e)[0], 0);
  e[2] = code("I1");
  EXPECT_EQ(kxdb::MakeUnitClassKey(p, e)[0], code("Z"));
}

// ---- Refusals ------------------------------------------------------------------

TEST(SpeakerWriter, RefusesWhatTheFilesCannotHold) {
  const kxdb::LangProfile& p = *kxdb::FindLangProfile("ire");
  kxdb::SyntheticSpeakerOptions so;
  so.phoneStride = 9;
  const kxdb::SpeakerDescription base = kxdb::MakeSyntheticSpeaker(p, so);
  struct Case {
    const char* what;
    std::function<void(kxdb::SpeakerDescription*)> breakIt;
    const char* mentions;
  };
  const Case cases[] = {
      {"no sub-database", [](kxdb::SpeakerDescription* d) { d->subDatabases.clear(); }, "1 to 30"},
      {"31 sub-databases",
       [](kxdb::SpeakerDescription* d) {
         for (int i = 0; i < 30; ++i) {
           kxdb::SpeakerSubDatabase s = d->subDatabases[0];
           // New sub-database and unit-type names keep the refusals for repeated names out of the
           // way, leaving the count as what is wrong. The copy is made first because push_back may
           // move the elements.
           s.name += std::to_string(i);
           for (std::string& n : s.unitTypeNames) n += Numbered("_", i);
           d->subDatabases.push_back(s);
         }
       },
       "1 to 30"},
      {"blank in a name", [](kxdb::SpeakerDescription* d) { d->subDatabases[0].name = "syn gen"; }, "sub-database name"},
      {"name ending in .idx", [](kxdb::SpeakerDescription* d) { d->subDatabases[0].name = "syn.idx"; }, ".idx"},
      {"keyword of 20 bytes",
       [](kxdb::SpeakerDescription* d) { d->subDatabases[0].keyword = std::string(20, 'K'); }, "keyword"},
      {"clash with class.idx", [](kxdb::SpeakerDescription* d) { d->subDatabases[0].name = "CLASS"; }, "clashes"},
      {"unit-type name twice",
       [](kxdb::SpeakerDescription* d) { d->subDatabases[1].unitTypeNames[0] = d->subDatabases[0].unitTypeNames[0]; },
       "twice"},
      {"257 unit-type names",
       [](kxdb::SpeakerDescription* d) {
         // A unit stores its unit-type name as one byte, so an index file can address 256 names at
         // most.
         for (int i = 0; i < 257; ++i) d->subDatabases[0].unitTypeNames.push_back(Numbered("n", i));
       },
       "256"},
      {"too many container entries",
       [](kxdb::SpeakerDescription* d) {
         // Each name needs a .dat and a .upm file, so 70 names ask for 140 more entries while
         // staying under 256 names. They hold no units either, so the entry count has to be
         // refused before unused names are.
         for (int i = 0; i < 70; ++i) d->subDatabases[0].unitTypeNames.push_back(Numbered("n", i));
       },
       "container entries"},
      {"unused unit-type name", [](kxdb::SpeakerDescription* d) { d->subDatabases[0].unitTypeNames.push_back("idle"); },
       "holds no units"},
      {"mark off the 4-sample grid",
       [](kxdb::SpeakerDescription* d) { d->subDatabases[0].recordings[0].pitchMarks[3] += 2; }, "multiple of 4"},
      {"period too long for a byte",
       [](kxdb::SpeakerDescription* d) {
         kxdb::SpeakerRecording& r = d->subDatabases[0].recordings[0];
         // Removes marks 1 to 11, so the first period now reaches to what was mark 12 and no
         // longer fits 255 steps of four samples. The voicing entries are cut the same way, as
         // there must stay one fewer of them than marks.
         r.pitchMarks.erase(r.pitchMarks.begin() + 1, r.pitchMarks.begin() + 12);
         r.periodVoiced.erase(r.periodVoiced.begin() + 1, r.periodVoiced.begin() + 12);
       },
       "pitch period"},
      {"labels past the audio",
       [](kxdb::SpeakerDescription* d) { d->subDatabases[0].recordings[0].phones.back().end += 1000; }, "past the audio"},
      {"boundary code as a phone",
       [](kxdb::SpeakerDescription* d) { d->subDatabases[0].recordings[0].phones[1].phone = 101; }, "not a phone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kxdb::SpeakerDescription d = base;
    c.breakIt(&d);
    kxdb::SpeakerWriteResult r;
    std::string error;
    EXPECT_FALSE(kxdb::WriteSpeakerDatabase(p, d, kxdb::SpeakerWriteOptions{}, &r, &error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// ---- Labelled recordings -------------------------------------------------------------

void PutLe(std::ofstream& o, uint32_t v, int bytes) {
  // Writes the low byte first whatever the byte order of the machine.
  for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Writes a plain PCM file with one channel of 16 bits at 22050 Hz, so 44100 bytes per second. The
// RIFF size leaves out its own first 8 bytes: 100 samples make 200 bytes of data, a RIFF size of
// 236 and a file of 244 bytes.
void WriteWav(const fs::path& path, const std::vector<int16_t>& x) {
  std::ofstream o(path, std::ios::binary);
  uint32_t data = static_cast<uint32_t>(x.size() * 2);
  o.write("RIFF", 4);
  PutLe(o, 36 + data, 4);
  o.write("WAVEfmt ", 8);
  PutLe(o, 16, 4);
  PutLe(o, 1, 2);
  PutLe(o, 1, 2);
  PutLe(o, 22050, 4);
  PutLe(o, 44100, 4);
  PutLe(o, 2, 2);
  PutLe(o, 16, 2);
  o.write("data", 4);
  PutLe(o, data, 4);
  for (int16_t s : x) PutLe(o, static_cast<uint16_t>(s), 2);
}

TEST(SpeakerWriter, LabelledFolderBecomesASpeakerContainer) {
  const Written& w = Irish();
  fs::path dir = fs::temp_directory_path() / ("kx_labelled_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "in");
  // Two recordings of the synthetic speaker: one with its pitch marks, one
  // without (the tool estimates them).
  for (int r = 0; r < 2; ++r) {
    // The second take uses the shortest recording, because its pitch marks have to be estimated.
    const kxdb::SpeakerRecording& rec = r == 0 ? w.description.subDatabases[0].recordings[0] : ShortRecording(w);
    std::string base = (dir / "in" / ("take" + std::to_string(r))).string();
    WriteWav(base + ".wav", rec.samples);
    std::ofstream lab(base + ".lab");
    lab << "#\n";
    for (const kxdb::SpeakerPhone& ph : rec.phones) {
      // A label line holds the end of the phone in seconds, a number and the phone name, with pau
      // for a pause. Sample positions are divided by the rate to get seconds, and the stream's
      // default six digits round them slightly.
      lab << ph.end / 22050.0 << " 125 " << (ph.phone == kxdb::kPausePhone ? "pau" : w.profile->phoneNames[ph.phone]) << "\n";
    }
    if (r == 0) {
      std::ofstream pm(base + ".pm");
      pm << "EST_File Track\nEST_Header_End\n";
      // The last mark only closes the final period and has no voicing entry, so the loop stops
      // before it. Marks of unvoiced periods are left out.
      for (size_t k = 0; k + 1 < rec.pitchMarks.size(); ++k) {
        if (rec.periodVoiced[k] != 0) pm << rec.pitchMarks[k] / 22050.0 << " 1\n";
      }
    }
  }
  std::ostringstream out, err;
  ASSERT_EQ(kxdb::RunCommand({"speaker", (dir / "in").string(), (dir / "out").string(), "--speaker", "wren"}, out, err), 0)
      << err.str();
  // The second take has no .pm file, and the command must say that it estimated the marks.
  EXPECT_NE(out.str().find("estimated"), std::string::npos) << out.str();
  std::vector<kxdb::ContainerListing> listing;
  std::string error;
  ASSERT_TRUE(kxdb::ReadContainer((dir / "out" / kxdb::kDefaultContainerName).string(), &listing, nullptr, &error)) << error;
  std::set<std::string> names;
  for (const kxdb::ContainerListing& l : listing) names.insert(l.name);
  EXPECT_TRUE(names.count("data-wren/P22/dblist.idx"));
  EXPECT_TRUE(names.count("data-wren/P22/mc_idx_tbl/speech.idx"));
  EXPECT_TRUE(names.count("data-wren/P22/dat/part00.dat"));

  // Refusals: an unknown phone, a rate other than 22050 Hz.
  {
    // Opened for appending, so the valid labels stay and one bad line follows them. The block
    // closes the stream, which gets the line onto disk before the command reads it.
    std::ofstream lab(dir / "in" / "take1.lab", std::ios::app);
    lab << "9.0 125 QQ\n";
  }
  std::ostringstream out2, err2;
  EXPECT_EQ(kxdb::RunCommand({"speaker", (dir / "in").string(), (dir / "out2").string()}, out2, err2), 1);
  EXPECT_NE(err2.str().find("'QQ' is not a phone"), std::string::npos) << err2.str();
  // An unknown language ends with 2, while input that was read and refused ends with 1.
  EXPECT_EQ(kxdb::RunCommand({"speaker", (dir / "in").string(), (dir / "out2").string(), "--lang", "xx"}, out2, err2), 2);
  fs::remove_all(dir);
}

TEST(SpeakerWriter, EstimatedPitchMarksFindTheVoicedPulses) {
  const Written& w = Irish();
  const kxdb::SpeakerRecording& rec = ShortRecording(w);
  std::vector<int32_t> estimated = kxdb::EstimateVoicedPitchMarks(rec.samples);
  std::vector<int32_t> pulses;
  for (size_t k = 0; k + 1 < rec.pitchMarks.size(); ++k) {
    if (rec.periodVoiced[k] != 0) pulses.push_back(rec.pitchMarks[k]);
  }
  ASSERT_FALSE(estimated.empty());
  size_t near = 0;
  for (int32_t m : estimated) {
    // Finds the first pulse not before m - 8 and accepts it up to m + 8. For a mark at 1000 a
    // pulse at 1007 counts and one at 1010 does not. The search needs the pulses in ascending
    // order, as they were collected.
    auto it = std::lower_bound(pulses.begin(), pulses.end(), m - 8);
    if (it != pulses.end() && std::abs(*it - m) <= 8) ++near;
  }
  // At least 80 percent of the estimated marks must lie at a pulse, and the next check asks for at
  // least 70 percent as many marks as pulses. Multiplying both sides avoids the rounding of an
  // integer division.
  EXPECT_GE(near * 10, estimated.size() * 8) << near << " of " << estimated.size();
  EXPECT_GE(estimated.size() * 10, pulses.size() * 7);

  std::vector<int32_t> marks;
  std::vector<uint8_t> voiced;
  kxdb::CompletePitchMarks(static_cast<int32_t>(rec.samples.size()), estimated, &marks, &voiced);
  // Voicing belongs to the periods between marks, so there is one entry fewer than there are
  // marks.
  ASSERT_EQ(voiced.size() + 1, marks.size());
  EXPECT_EQ(marks.front(), 0);
  for (size_t k = 1; k < marks.size(); ++k) {
    EXPECT_EQ(marks[k] % 4, 0);
    EXPECT_GE(marks[k] - marks[k - 1], 4);
    // 1020 is 255 * 4, the longest period that a byte of the .upm file can express.
    EXPECT_LE(marks[k] - marks[k - 1], 1020);
  }
}

// ---- The engine's reader -------------------------------------------------------------

class EngineLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The byte order flag, the loaded container and the base folder are state of the engine
    // outside this fixture. They are set or cleared before each test, and the container is cleared
    // again afterwards.
    ByteSwapFlag = 0;
    dir_ = fs::temp_directory_path() / ("kx_spkw_engine_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    folder_ = dir_.string() + "/";
    DbContainer_Clear();
    DbFile_SetBaseDir(folder_.c_str());
  }
  void TearDown() override {
    // Also reached when an ASSERT ended the test early, so db_ may still be null. Unloading comes
    // first, while the container is loaded and the folder exists.
    if (db_) UnitDatabase_Unload(db_.get(), (folder_ + Irish().root + "mc_idx_tbl/").c_str());
    DbContainer_Clear();
    fs::remove_all(dir_);
  }
  fs::path dir_;
  // dir_ with a slash at the end, because the paths are made by plain appending.
  std::string folder_;
  std::unique_ptr<UnitDatabase> db_;
};

TEST_F(EngineLoad, EngineReaderSeesWhatWasWritten) {
  const Written& w = Irish();
  std::string error;
  ASSERT_TRUE(kxdb::WriteContainer(folder_ + kxdb::kDefaultContainerName, w.result.entries, kxdb::kDefaultKey, &error))
      << error;
  DbContainer_Load(folder_.c_str(), "", "sorrel");
  const std::string root = folder_ + w.root;
  db_ = std::make_unique<UnitDatabase>();
  int16_t code = 0;
  // The loaders return 1 on success and otherwise leave an error number in code. The three calls
  // fill the same database object, and the checks below need all of them.
  ASSERT_EQ(load_dist_table(db_.get(), (root + "ttsdata/").c_str(), &code), 1) << "error " << code;
  ASSERT_EQ(load_phone_idx(db_.get(), root.c_str(), &code), 1) << "error " << code;
  ASSERT_EQ(load_main_db(db_.get(), (root + "dat/").c_str(), (root + "dat/").c_str(), &code), 1) << "error " << code;
  const UnitDatabase& db = *db_;

  ASSERT_EQ(db.unitTotal, static_cast<int32_t>(w.records.size()));
  ASSERT_EQ(db.subDbCount, static_cast<int16_t>(w.dblist.size()));
  EXPECT_EQ(db.formatFlag, 1);
  EXPECT_EQ(db.recordSize, kxdb::kAudioRecordBytes);
  EXPECT_EQ(db.classes.count, w.classes.count);
  EXPECT_EQ(db.cepstralDistance.count, Cursor(w.File("ttsdata/dist_tbl/cepdist.tbl")).I16());

  // The engine joins the names of all sub-databases into one list, while each index file counts
  // from zero. If the first file has 5 names, index 2 in the second file is name 7 in the engine.
  // unit likewise runs on across the files.
  int32_t nameBase = 0, unit = 0;
  for (size_t s = 0; s < w.indexes.size(); ++s) {
    const IndexFile& f = w.indexes[s];
    EXPECT_STREQ(db.subDbNames[s], w.dblist[s].first.c_str());
    for (size_t n = 0; n < f.names.size(); ++n) EXPECT_STREQ(db.names[nameBase + static_cast<int32_t>(n)], f.names[n].c_str());
    for (int32_t u = 0; u < f.units; ++u, ++unit) {
      SCOPED_TRACE("unit " + std::to_string(unit));
      size_t l = static_cast<size_t>(u);
      EXPECT_EQ(0, std::memcmp(db.unitRecords[unit].bytes, f.records[l].data(), 7));
      EXPECT_EQ(db.nameIndex[unit], nameBase + f.nameIndex[l]);
      EXPECT_EQ(db.durationCodes[unit], f.duration[l]);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(db.spectralCodes[k][unit], f.spectral[k][l]);
        EXPECT_EQ(db.joinValues[k][unit], f.join[k][l]);
        EXPECT_EQ(db.pitchValues[k][unit], f.pitch[k][l]);
      }
      UnitAudioRecord a{};
      UnitRecordBuffer buffer{};
      ASSERT_EQ(UnitRecord_Load(&a, unit, &buffer, db), 1);
      const AudioRecord& x = f.audio[l];
      EXPECT_EQ(a.audioPosition, x.audioPos);
      EXPECT_EQ(a.pitchMarkPosition, x.markPos);
      EXPECT_EQ(a.firstHalfSamples, x.halfA);
      EXPECT_EQ(a.secondHalfSamples, x.halfB);
      EXPECT_EQ(a.codedSize, x.codedSize);
      EXPECT_EQ(a.firstHalfMarks, x.marksFirst);
      EXPECT_EQ(a.secondHalfMarks, x.marksSecond);
      EXPECT_EQ(a.startLength, x.l0);
      EXPECT_EQ(a.middleLength, x.l1);
      EXPECT_EQ(a.endLength, x.l2);
      EXPECT_EQ(a.nameIndex, nameBase + f.nameIndex[l]);
      // The coded bytes and the periods, through the engine's open files.
      std::vector<uint8_t> coded(static_cast<size_t>(a.codedSize));
      // Reading through the handles the engine opened checks that the position in the record leads
      // to the right bytes inside the container, not just that the numbers were copied.
      ASSERT_EQ(DbFile_Read(db.audioFiles[a.nameIndex], a.audioPosition, 0, coded.data(), 1, a.codedSize), a.codedSize);
      const Bytes& dat = w.File("dat/" + w.unitFile[static_cast<size_t>(unit)] + ".dat");
      EXPECT_TRUE(std::equal(coded.begin(), coded.end(), dat.begin() + a.audioPosition));
      int32_t marks = a.firstHalfMarks + a.secondHalfMarks - 1;
      std::vector<uint8_t> periods(static_cast<size_t>(marks));
      ASSERT_EQ(DbFile_Read(db.pitchMarkFiles[a.nameIndex], a.pitchMarkPosition, 0, periods.data(), 1, marks), marks);
      int32_t sum = 0;
      for (uint8_t p : periods) sum += 4 * p;
      // Sums the periods and compares them with the sample count from the record, where the shared
      // middle period is again taken off once.
      EXPECT_EQ(sum, a.firstHalfSamples + a.secondHalfSamples - 4 * a.middleLength);

      // The engine's class key of the unit is its class's key.
      UnitClassKey key{};
      // The engine builds the key from the unit's record and finds the class through classIndex.
      // Both ways must meet at the same five bytes.
      UnitClassKey_Make(db.unitRecords[unit], &key);
      int32_t cls = db.classIndex[unit];
      ASSERT_GE(cls, 0);
      ASSERT_LT(cls, db.classes.count);
      EXPECT_EQ(0, std::memcmp(key.bytes, db.classes.keys[cls].bytes, 5));
    }
    nameBase += static_cast<int32_t>(f.names.size());
  }

  // Classes as written, and every class found again by its own context keys.
  for (int32_t c = 0; c < db.classes.count; ++c) {
    EXPECT_EQ(0, std::memcmp(db.classes.keys[c].bytes, w.classes.keys[static_cast<size_t>(c)].data(), 5));
    EXPECT_EQ(db.classes.sizes[c], w.classes.sizes[static_cast<size_t>(c)]);
    for (int32_t type = 1; type <= 2; ++type) {
      UnitContextKey engineKey{};
      ASSERT_EQ(UnitContextKey_Make(db.classes.keys[c], &engineKey, type), 1);
      kxdb::UnitContextKeyBytes toolKey{};
      kxdb::MakeUnitContextKey(*w.profile, w.classes.keys[static_cast<size_t>(c)], type, &toolKey);
      EXPECT_EQ(0, std::memcmp(engineKey.bytes, toolKey.data(), kUnitContextKeyBytes)) << "class " << c;
      ContextKeyRange range{};
      // Asks for a match over the full key length. Several classes can share a context key, so the
      // result is a range, and the class only has to be somewhere in it.
      range.matchLength = kUnitContextKeyBytes;
      ASSERT_EQ(ContextKeyIndex_Find(&range, engineKey, db), 1);
      EXPECT_TRUE(std::find(range.first, range.first + range.count, c) != range.first + range.count) << "class " << c;
    }
  }
  int32_t lastUnit = db.unitTotal - 1;
  // No unit follows the last one, so its continuation bit must be clear in the loaded data too.
  EXPECT_EQ(db.unitRecords[lastUnit].bytes[6] & 0x80, 0);
}

}  // namespace
