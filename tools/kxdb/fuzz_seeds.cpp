/*
 * Writes starting inputs for a group of fuzz targets, one folder for each target and one file for
 * each seed. WriteFuzzSeeds runs the groups in turn through a shared SeedSink; one group cuts its
 * seeds out of a complete fixture database, the others make theirs from small hand-made trees,
 * records, rows and texts. Many seeds begin with selector bytes that tell the target which file or
 * routine the rest is for, so the order of the shared file lists is part of the seed format. The
 * first failure ends the run, and seeds already written stay on disk.
 */
#include "kxdb/fuzz_seeds.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "kxdb/container.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_db.h"
#include "kxdb/tree_writer.h"
#include "kxdb/userdict_writer.h"

namespace fs = std::filesystem;

namespace kxdb {

namespace {

using Bytes = std::vector<uint8_t>;

// No terminating zero is added, and a literal passed here ends at its first zero byte; a seed that
// needs a zero inside has to append it by hand, as RegexSeeds does.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The head holds the selector bytes a target takes off before it reads the body: {kFuzzTreeNarrow,
// 9, 0} puts three bytes in front of the tree file.
Bytes Prefixed(std::initializer_list<uint8_t> head, const Bytes& body) {
  Bytes out(head);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The result points into the vector, so it holds only while the vector is unchanged. Null means
// that no entry has exactly this name.
const ContainerEntry* Find(const std::vector<ContainerEntry>& entries, const std::string& name) {
  for (const ContainerEntry& e : entries) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

// Returns false in every case, so a caller can set the message and leave in one statement; a null
// error just drops the message.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Writes the seeds of one target into folder/target/.
class SeedSink {
 public:
  // The sink keeps the error pointer, which is how groups without an error parameter still report
  // a failed write. The string must outlive the sink.
  SeedSink(std::string folder, std::string* error) : folder_(std::move(folder)), error_(error) {}
  // Folders are made on demand. The error code only keeps create_directories from throwing; the
  // result comes from the write. Two seeds of one target must not share a name, since they would
  // share a path.
  bool Put(const std::string& target, const std::string& name, const Bytes& bytes) {
    std::error_code ec;
    const fs::path dir = fs::path(folder_) / target;
    fs::create_directories(dir, ec);
    return WriteFileAtomic((dir / name).string(), bytes, error_);
  }

 private:
  std::string folder_;
  std::string* error_;
};

// The bytes of a container holding the entries, under the engine's default
// name (the targets read their input under that name, and an entry's holding
// file is named after the container).
bool ContainerBytes(const std::vector<ContainerEntry>& entries, Bytes* out, std::string* error) {
  // The process id keeps two runs at the same time apart. Calls within one process share the
  // folder, so they must follow one another.
  const fs::path dir = fs::temp_directory_path() / ("kxdb_seeds_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string path = (dir / kDefaultContainerName).string();
  // WriteContainer works on a path, so the bytes take a detour through a real file. The folder is
  // removed whether or not this succeeded.
  const bool ok = WriteContainer(path, entries, kDefaultKey, error) && ReadFile(path, out, error);
  fs::remove_all(dir, ec);
  return ok;
}

// Trees with threshold and set nodes over features 0-9, one and three
// values per leaf.
TreeDesc SampleTree(int32_t width, int32_t salt) {
  // The root leads to node 1 or node 2, and each of these ends in two of the four leaves, so every
  // leaf has one path. Plain numbers in yes and no are positions in t.nodes; leaves go through
  // TreeLeafRef.
  TreeDesc t;
  t.valuesPerLeaf = width;
  TreeNodeDesc root;
  // The remainder keeps features within 0-9, which fits the byte 9 (feature count - 1) that
  // TreeSeeds puts in front.
  root.feature = salt % 10;
  root.threshold = 3 + salt;
  root.yes = 1;
  root.no = 2;
  TreeNodeDesc set;
  set.feature = (salt + 1) % 10;
  set.kind = 'D';
  set.set = {1, 4, 9, 16 + salt};
  set.yes = TreeLeafRef(0);
  set.no = TreeLeafRef(1);
  TreeNodeDesc last;
  last.feature = (salt + 2) % 10;
  last.threshold = -1;
  last.yes = TreeLeafRef(2);
  last.no = TreeLeafRef(3);
  t.nodes = {root, set, last};
  for (int32_t l = 0; l < 4; ++l) {
    std::vector<int32_t> values;
    // Values differ between leaves and between salts, so a wrong leaf shows: width 3 and salt 1
    // give leaf 2 the values 21, 22, 23.
    for (int32_t v = 0; v < width; ++v) values.push_back(10 * l + v + salt);
    t.leaves.push_back(values);
  }
  return t;
}

// All five files are serialised before the first is written. The third head byte has to equal the
// number of trees given to SerialiseTreeSet, 3 for the narrow set and 2 for the wide one, and is 0
// for a single tree.
bool TreeSeeds(SeedSink& sink, std::string* error) {
  const std::string target = "decision_tree";
  Bytes narrow, vector, wide, narrowSet, wideSet;
  if (!SerialiseTree(SampleTree(1, 0), TreeForm::kNarrow, &narrow, error) ||
      !SerialiseTree(SampleTree(3, 1), TreeForm::kNarrow, &vector, error) ||
      !SerialiseTree(SampleTree(1, 2), TreeForm::kWide, &wide, error) ||
      !SerialiseTreeSet({SampleTree(1, 0), SampleTree(2, 3), SampleTree(1, 5)}, TreeForm::kNarrow, &narrowSet,
                        error) ||
      !SerialiseTreeSet({SampleTree(1, 4), SampleTree(1, 6)}, TreeForm::kWide, &wideSet, error)) {
    return false;
  }
  // Routine, feature count - 1, tree count of a set, then the file.
  return sink.Put(target, "narrow", Prefixed({kFuzzTreeNarrow, 9, 0}, narrow)) &&
         sink.Put(target, "vector", Prefixed({kFuzzTreeVector, 9, 0}, vector)) &&
         sink.Put(target, "wide", Prefixed({kFuzzTreeWide, 9, 0}, wide)) &&
         sink.Put(target, "narrow_set", Prefixed({kFuzzTreeNarrowSet, 9, 3}, narrowSet)) &&
         sink.Put(target, "wide_set", Prefixed({kFuzzTreeWideSet, 9, 2}, wideSet));
}

// A letter-to-sound set whose trees test the letter context: every letter's
// tree asks about its neighbours before it gives a class.
bool RichLtsSet(Bytes* out, std::string* error) {
  std::vector<TreeDesc> trees;
  for (int32_t letter = 0; letter < 50; ++letter) {
    TreeDesc t;
    TreeNodeDesc before;
    before.feature = 2;  // the letter before, alphabet index + 1
    before.kind = 'D';
    // With the index counted from 1 these are a, e, i, o and u, so the first question is whether a
    // vowel stands before the letter. A "no" goes on to node 1, the question about the next
    // letter.
    before.set = {1, 5, 9, 15, 21};
    before.yes = TreeLeafRef(0);
    before.no = 1;
    TreeNodeDesc after;
    after.feature = 7;  // the class chosen for the next letter
    after.threshold = 0;
    after.yes = TreeLeafRef(1);
    after.no = TreeLeafRef(2);
    t.nodes = {before, after};
    // The 26 letters get 11 to 36, so letter 0 has the leaves 11, 12 and 0. The other 24 trees
    // have 0 in all three leaves but keep the same shape.
    const int32_t base = letter < 26 ? 11 + letter % 60 : 0;
    t.leaves = {{base}, {base == 0 ? 0 : base + 1}, {0}};
    trees.push_back(t);
  }
  return SerialiseTreeSet(trees, TreeForm::kWide, out, error);
}

// The unit count of a current-form sub-database index: after the version
// header and the name list.
bool IndexUnitCount(const Bytes& idx, int32_t* units) {
  // Walks the file by its own lengths: a length byte and the header, a two-byte name count, then
  // for each name a two-byte length, the text and one more byte. With idx[0] = 3 and no names, the
  // name count is at 4 and the unit count at 6.
  size_t at = 0;
  // Asked before every read. A skip may carry the position past the end, and the next check then
  // catches it.
  auto need = [&](size_t n) { return at + n <= idx.size(); };
  if (!need(1)) return false;
  at += 1 + idx[0];
  if (!need(2)) return false;
  const int32_t names = idx[at] | (idx[at + 1] << 8);
  at += 2;
  for (int32_t k = 0; k < names; ++k) {
    if (!need(2)) return false;
    const int32_t n = idx[at] | (idx[at + 1] << 8);
    at += 2 + static_cast<size_t>(n) + 1;
  }
  // The top byte is shifted as unsigned, because 128 or more shifted by 24 does not fit a signed
  // 32-bit number. The result can be negative, so ReadIndexLayout refuses anything below 1.
  if (!need(4)) return false;
  *units = static_cast<int32_t>(idx[at] | (idx[at + 1] << 8) | (idx[at + 2] << 16) |
                                (static_cast<uint32_t>(idx[at + 3]) << 24));
  return true;
}

// Writes the low byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
void PutLe32(Bytes* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Where the parts of a current-form index start.
struct IndexLayout {
  size_t nameList = 0;  // first byte of the name list
  size_t records = 0;   // first audio record
  int32_t units = 0;
  // Bytes per audio record, taken from the two bytes just before the first record; at least 19
  // once ReadIndexLayout has returned true.
  int32_t recordSize = 0;
};

// The layout may be partly filled on failure, so its fields count only after true.
bool ReadIndexLayout(const Bytes& idx, IndexLayout* layout) {
  if (idx.empty()) return false;
  layout->nameList = 1 + static_cast<size_t>(idx[0]);
  int32_t units = 0;
  // This call must come first: it has checked every length up to the unit count, which is why the
  // second walk over the names below reads without checks.
  if (!IndexUnitCount(idx, &units) || units < 1) return false;
  size_t at = layout->nameList;
  const int32_t names = idx[at] | (idx[at + 1] << 8);
  at += 2;
  for (int32_t k = 0; k < names; ++k) at += 2 + static_cast<size_t>(idx[at] | (idx[at + 1] << 8)) + 1;
  at += 4;  // the unit count
  if (at + 2 > idx.size()) return false;
  layout->recordSize = idx[at] | (idx[at + 1] << 8);
  layout->records = at + 2;
  layout->units = units;
  // Besides its audio record a unit takes 21 bytes in the columns after it: 1 + 7 + 1 and three
  // groups of 4. Ten units with 19-byte records therefore need 400 bytes.
  const size_t columns = static_cast<size_t>(units) * (static_cast<size_t>(layout->recordSize) + 21);
  // The minimum of 19 covers the highest audio byte OldFormIndex reads, audio[18].
  return layout->recordSize >= 19 && layout->records + columns <= idx.size();
}

}  // namespace

// Regroups data stored column by column into one 40-byte row per unit. The output must be a
// different object from the input, which is read throughout the loop.
bool OldFormIndex(const Bytes& current, Bytes* old, std::string* error) {
  IndexLayout l;
  if (!ReadIndexLayout(current, &l)) return Fail(error, "not a current-form sub-database index");
  const size_t u = static_cast<size_t>(l.units);
  // Each start follows from the size of the column before it: the audio records, then one byte per
  // unit, then seven per unit.
  const size_t names = l.records + u * static_cast<size_t>(l.recordSize);
  const size_t records = names + u;
  const size_t durations = records + 7 * u;
  // The version header in front and the two-byte record size behind this range are left out.
  old->assign(current.begin() + static_cast<std::ptrdiff_t>(l.nameList),
              current.begin() + static_cast<std::ptrdiff_t>(l.records - 2));  // name list and unit count
  for (size_t i = 0; i < u; ++i) {
    const uint8_t* audio = current.data() + l.records + i * static_cast<size_t>(l.recordSize);
    // Bytes 8, 25, 30 and 35 are not assigned below and stay zero.
    Bytes r(40, 0);
    std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(records + 7 * i), 7, r.begin());
    r[7] = current[names + i];
    std::copy_n(audio, 14, r.begin() + 9);  // positions, halves, coded size
    r[23] = audio[14];                      // first-half marks
    r[24] = audio[15];                      // second-half marks, also the duration code
    for (size_t b = 0; b < 3; ++b) {
      // One byte per unit is stepped over at durations, then each group takes 4 * u bytes: two per
      // unit, then one, then one. For u = 10, b = 1 and i = 3 the bytes read are at durations +
      // 57, + 73 and + 83.
      const size_t column = durations + u + b * 4 * u;
      const size_t at = 26 + 5 * b;
      r[at] = audio[16 + b];                    // the length, low byte of the code
      r[at + 1] = current[column + 2 * i + 1];  // spectral class and index high bits
      r[at + 2] = current[column + 2 * u + i];  // join value
      r[at + 3] = current[column + 3 * u + i];  // pitch value
    }
    old->insert(old->end(), r.begin(), r.end());
  }
  return true;
}

namespace {

bool DatabaseSeeds(SeedSink& sink, std::string* error) {
  std::vector<ContainerEntry> entries;
  if (!FixtureDatabaseEntries("ire", &entries, error)) return false;

  // Unit database: each file the speaker load reads, and history counters.
  constexpr int32_t kUnitFiles = static_cast<int32_t>(std::size(kFuzzUnitDbFiles));
  // The position in kFuzzUnitDbFiles becomes the selector byte, so reordering that list changes
  // the meaning of seeds already written.
  for (int32_t i = 0; i < kUnitFiles; ++i) {
    const std::string name = kFuzzUnitDbFiles[i];
    const std::string seed = fs::path(name).filename().string();
    Bytes file;
    if (const ContainerEntry* e = Find(entries, name)) {
      file = e->data;
    } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".his") == 0) {
      // A history file missing from the fixture is made up here, and its unit count has to come
      // from the index of the same base name.
      const ContainerEntry* idx = Find(entries, name.substr(0, name.size() - 4) + ".idx");
      int32_t units = 0;
      if (idx == nullptr || !IndexUnitCount(idx->data, &units)) return Fail(error, "no unit count for " + name);
      PutLe32(&file, static_cast<uint32_t>(units));
      // Two small counters follow for each unit, so the file is 4 + 8 * units bytes long; unit 8
      // gets 1 and 2.
      for (int32_t u = 0; u < units; ++u) {
        PutLe32(&file, static_cast<uint32_t>(u % 7));
        PutLe32(&file, static_cast<uint32_t>(u % 3));
      }
    } else {
      return Fail(error, "the fixture has no " + name);
    }
    // The flag bits are joined to this number with |, so the file list must stay short enough to
    // leave them clear.
    const uint8_t pick = static_cast<uint8_t>(i);
    if (!sink.Put("unit_db", seed, Prefixed({pick}, file)) ||
        !sink.Put("unit_db", seed + ".history", Prefixed({static_cast<uint8_t>(pick | kFuzzHistoryBit)}, file))) {
      return false;
    }
    // The speaker with both indexes in the old form, this one from the input.
    if (name.find("/mc_idx_tbl/") != std::string::npos && seed.size() > 4 &&
        seed.compare(seed.size() - 4, 4, ".idx") == 0) {
      Bytes old;
      if (!OldFormIndex(file, &old, error) ||
          !sink.Put("unit_db", seed + ".old", Prefixed({static_cast<uint8_t>(pick | kFuzzOldFormBit)}, old))) {
        return false;
      }
    }
  }

  // Tagger folder: every file, for the tagger data target; the two sets'
  // files for the hashed dictionary target; the parameter files alone.
  constexpr int32_t kTaggerFiles = static_cast<int32_t>(std::size(kFuzzTaggerFiles));
  // The positions carry meaning here: the dictionary files come first, with a parameter file at 0
  // and 4, and the letter-to-sound trees come last. A file added to the list has to respect this.
  for (int32_t i = 0; i < kTaggerFiles; ++i) {
    const ContainerEntry* e = Find(entries, kFuzzTaggerFiles[i]);
    if (e == nullptr) return Fail(error, std::string("the fixture has no ") + kFuzzTaggerFiles[i]);
    const std::string seed = fs::path(e->name).filename().string();
    const Bytes input = Prefixed({static_cast<uint8_t>(i)}, e->data);
    if (!sink.Put("tagger_data", seed, input)) return false;
    if (i < kFuzzHashDictFileCount && !sink.Put("hash_dict", seed, input)) return false;
    // These go out without a selector byte, because the target reads nothing but a parameter file.
    if (i == 0 || i == 4) {
      if (!sink.Put("hash_params", seed, e->data)) return false;
    }
    if (i == kTaggerFiles - 1 && !sink.Put("lts_trees", "fixture", e->data)) return false;
  }

  // The whole database with one common file from the input.
  constexpr int32_t kCommonFiles = static_cast<int32_t>(std::size(kFuzzCommonFiles));
  for (int32_t i = 0; i < kCommonFiles; ++i) {
    const ContainerEntry* e = Find(entries, kFuzzCommonFiles[i]);
    if (e == nullptr) return Fail(error, std::string("the fixture has no ") + kFuzzCommonFiles[i]);
    if (!sink.Put("common_data", fs::path(e->name).filename().string(), Prefixed({static_cast<uint8_t>(i)}, e->data))) {
      return false;
    }
  }

  // Container: the common data of the fixture, and a small one of three
  // entries (one of them wrapped).
  std::vector<ContainerEntry> common, small;
  // The rfind call with position 0 tests only the start of the name, so it is a prefix check.
  for (const ContainerEntry& e : entries) {
    if (e.name == "db_build.date" || e.name.rfind("data-common/", 0) == 0) common.push_back(e);
  }
  small.push_back({"db_build.date", Text("kxdb fuzz seed\n")});
  small.push_back({"data-common/dict-ire/wab.txt2", Wrap(Text("alpha\nbeta\n"), 0x21)});
  const ContainerEntry* tree = Find(entries, "data-sorrel/P22/ttsdata/tree3/duration/cstop.tree3");
  if (tree == nullptr) return Fail(error, "the fixture has no duration tree");
  small.push_back(*tree);
  Bytes bytes;
  if (!ContainerBytes(common, &bytes, error) || !sink.Put("container", "common", bytes)) return false;
  if (!ContainerBytes(small, &bytes, error) || !sink.Put("container", "small", bytes)) return false;
  // A container without entries is a seed of its own.
  if (!ContainerBytes({}, &bytes, error) || !sink.Put("container", "empty", bytes)) return false;
  return true;
}

bool HashParamSeeds(SeedSink& sink, std::string* error) {
  // One set per table form, over a handful of keys.
  std::vector<DictRecord> records;
  // Ten keys, each with a value of byte 1 followed by the key, so no two records are alike.
  for (const char* key : {"a", "be", "cat", "dog", "eel", "fox", "gnu", "hen", "ibis", "jay"}) {
    records.push_back({key, Text(std::string("\x01") + key)});
  }
  struct Form {
    const char* name;
    HashForm form;
    bool nlp;
    size_t keys;
  };
  // The last field says how many of the leading records a form gets; the single form takes one,
  // and none may exceed the ten above.
  const Form forms[] = {
      {"single", HashForm::kSingle, false, 1},        {"tab8", HashForm::kLookup2Tab8, false, 10},
      {"tab32_nlp", HashForm::kLookup2Tab32, true, 10}, {"tab16", HashForm::kLookup2Tab16, false, 10},
      {"scramble", HashForm::kLookup2Scramble, false, 10}, {"checksum", HashForm::kChecksum, false, 10},
  };
  for (const Form& f : forms) {
    HashSetOptions options;
    options.form = f.form;
    options.nlpPrefix = f.nlp;
    DictSetFiles files;
    const std::vector<DictRecord> some(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(f.keys));
    // Only the parameter file is kept; the set's other files are built and dropped.
    if (!BuildDictSet(some, options, &files, error) || !sink.Put("hash_params", f.name, files.params)) return false;
  }
  return true;
}

bool UserDictSeeds(SeedSink& sink, std::string* error) {
  // The same rows are written plain and wrapped, so both seeds carry equal content. They vary the
  // type letter and the flags, and one row has an empty second field.
  const std::vector<UserDictRow> rows = {
      {"kx", "kay ex", "A", false, "", 0},
      {"TTS", "text to speech", "T", false, "", 0},
      {"Dr", "doctor", "a", true, "note", kUserDictFlagCaseInsensitive},
      {"hello", "HH AX0 L OW1", "P", false, "", 0},
      {"world", "W ER1 L D", "W", false, "", kUserDictFlagCaseInsensitive},
      {"shh", "", "A", false, "", kUserDictFlagSkip},
      {"<b>", "bold", "T", false, "", 0},
  };
  Bytes plain, wrapped;
  if (!UserDictBytes(rows, false, 0, &plain, error) || !UserDictBytes(rows, true, 0x37, &wrapped, error)) return false;
  return sink.Put("user_dict", "rows", plain) && sink.Put("user_dict", "rows_wrapped", wrapped) &&
         sink.Put("user_dict", "one_line", Text("\"T\",\"tee\",\"T\"")) &&
         sink.Put("user_dict", "unquoted", Text("hello,HH AX0 L OW1,P\r\nworld,W ER1 L D,P\n"));
}

bool TextSeeds(SeedSink& sink) {
  // The literal in the last text is split before "5", because that digit would otherwise be read
  // as part of the hex escape.
  const char* const texts[] = {
      "hello world. hello, world!",
      "Dr. Smith paid $12.50 on 3/4/2021 at 12:30pm; call 555-0100.",
      "The 1st and 22nd items cost 7% more (approx.) than \"last\" year's.",
      "Is it? Yes -- it is... maybe. e.g. TTS & kx, www.example.com",
      ("caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC" "5 \x9D\x8D odd bytes \xFF\xFE"),
  };
  int n = 0;
  for (const char* t : texts) {
    // The increment happens here, so the lines below see a number one higher than the name: text0
    // has n = 1 and options 5, while text1 has n = 2, options 2 and the 400 percent speed.
    const std::string name = "text" + std::to_string(n++);
    // The text synthesis target's options (coding, call kind, text mode),
    // then pitch, speed and volume: the speaker's, or 4 x (byte - 1) percent.
    const uint8_t options = static_cast<uint8_t>(n % 4 | (n % 2) << 2);
    const uint8_t speed = n == 2 ? 101 : n == 3 ? 13 : 0;  // 400 and 48 percent
    if (!sink.Put("norm_dispatch", name, Text(t)) ||
        !sink.Put("text_synth", name, Prefixed({options, 0, speed, 0}, Text(t)))) {
      return false;
    }
  }
  // Letter readers: no node, one leaf, the word.
  for (const char* word : {"hello", "XYZZY", "aeiou", "strengths"}) {
    if (!sink.Put("pron_letters", word, Prefixed({0, 12, 0}, Text(word)))) return false;
  }
  return true;
}

bool RegexSeeds(SeedSink& sink) {
  // Patterns, one a line, then a NUL and the text they are matched against.
  const std::string patterns =
      "^[ \t]*$\n"
      "[ \t]*([Ll][Ee][Vv][Ee][Ll])[ \t]*=[ \t]*\"[ \t]*([0]|[1]|[2]|[3])[ \t]*\"[ \t]*$\n"
      "^=([+-]?[0-9]+)$\n"
      "a(b|c)*d+e?\n"
      "[^a-z]x.y\\.z\n";
  // Every seed carries all five patterns, and each text is made for one of the last four:
  // "abcbcdde", for instance, runs through a, the repeated group, d twice and the optional e.
  const std::string texts[] = {" level = \"2\" ", "=+42", "abcbcdde", "Qx-y.z"};
  int n = 0;
  for (const std::string& t : texts) {
    Bytes b = Text(patterns);
    // The zero marks where the patterns end, so no pattern may contain one.
    b.push_back(0);
    b.insert(b.end(), t.begin(), t.end());
    if (!sink.Put("regex", "case" + std::to_string(n++), b)) return false;
  }
  return true;
}

// Wrapped and plain forms of the same row stand side by side, so the target starts with input for
// both cases.
bool WrappedSeeds(SeedSink& sink) {
  const std::string csv = "\"kx\",\"kay ex\",\"A\"\n";
  return sink.Put("wrapped", "wrapped_text", Wrap(Text("alpha\nbeta\n"), 0x21)) &&
         sink.Put("wrapped", "wrapped_csv", Wrap(Text(csv), 0x90, "UDW")) &&
         sink.Put("wrapped", "plain_csv", Text(csv)) && sink.Put("wrapped", "one_line", Text("\"T\",\"tee\",\"T\""));
}

}  // namespace

// The groups do not depend on one another. The tree set is made here at the end because RichLtsSet
// only returns bytes and leaves the writing to its caller.
bool WriteFuzzSeeds(const std::string& folder, std::string* error) {
  SeedSink sink(folder, error);
  Bytes lts;
  return DatabaseSeeds(sink, error) && TreeSeeds(sink, error) && HashParamSeeds(sink, error) &&
         UserDictSeeds(sink, error) && TextSeeds(sink) && RegexSeeds(sink) && WrappedSeeds(sink) &&
         RichLtsSet(&lts, error) && sink.Put("lts_trees", "context", lts);
}

// Returns 2 for a wrong number of operands, before anything is written, 1 when a seed could not be
// made or written, and 0 on success.
int FuzzSeedsCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  if (operands.size() != 1) {
    err << "kxdb: usage: kxdb fuzz-seeds OUTDIR\n";
    return 2;
  }
  std::string error;
  if (!WriteFuzzSeeds(operands[0], &error)) {
    err << "kxdb: " << error << "\n";
    return 1;
  }
  out << "wrote fuzz seeds under " << operands[0] << "\n";
  return 0;
}

}  // namespace kxdb
