// Writers of the tagger folder's data: the hashed dictionary sets (".rs" and
// "_tpp") with a perfect-hash builder, the word list "wab.txt2" and the
// build-date file "db_build.date", and a reader of the dictionary source
// text that the fixtures and `kxdb dict` share.
//
// The tool links no engine code: the two hashes, the look-up that checks a
// written set and the case folding of the word list's order are done here
// again, byte for byte as the engine does them.
//
// Set files (little-endian):
//   parameters  ["NLP"] mode(1) initial range shift tabSize keyCount
//               slotCount (4 each) [S scramble[S] when tabSize >= 4096]
//               [T tab[T] when tabSize != 0: 4-byte values below 4096,
//               1-byte scramble indexes from 4096]
//   index       recordSize(4), offset(4) per slot
//   check       keyLength(1) firstByte(1) per slot (0 0 for an empty slot)
//   records     key NUL value NUL, back to back, in key order
// The engine reads the parameter file, "wab.txt2" and "db_build.date" whole,
// and its whole-file reader unwraps any file whose first three bytes equal
// its last three (compared as texts): the parameter writer pads such a file
// with three bytes after the tab, the other two writers refuse it.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kxdb {

// ---- Hashes (the engine's) ---------------------------------------------------
uint32_t DictHashLookup2(const uint8_t* key, size_t length, uint32_t initial);
void DictHashChecksum(const uint8_t* key, size_t length, uint32_t state[8]);

// ---- Values --------------------------------------------------------------------
inline constexpr uint32_t kDictNumberMax = 16255;  // largest 7/14-bit number
inline constexpr uint8_t kDictFieldEnd = 0xFF;

// Morpheme kinds of an analysis ('t' 'c' 'd' 'x' 'p' 's' = 1..6).
inline constexpr uint8_t kDictKindSuffix = 4;
inline constexpr uint8_t kDictKindPrefix = 5;
inline constexpr uint8_t kDictKindStem = 6;

struct DictAnalysis {
  uint8_t tag = 0;
  uint8_t kind = kDictKindStem;
  uint16_t feature = 0;
  uint16_t cost = 0;
  int16_t previousTag = -1;  // the Scottish fourth number (0 none); -1: not written
};

struct DictPron {
  std::vector<uint8_t> phones;  // codes 1-253
  int16_t tag = -1;             // -1: no tag byte
  uint16_t feature = 0;
};

struct DictEntrySource {
  std::string key;
  std::vector<DictAnalysis> analyses;
  std::vector<DictPron> prons;
  bool hasSpell = false;
  std::string spell;    // S data ('A', '*' count; may be empty)
  std::string marks;    // M data, at most 29 bytes; empty: no field
  int16_t origin = -1;  // O code; -1: no field
  uint16_t originNumber = 0;
  int16_t rByte = -1;  // R; -1: no field
  uint8_t dFlags = 0;  // D; 0: no field
  bool hasF = false;   // F (the French flag field; its data may be empty)
  std::string fData;
  bool raw = false;    // the value is rawValue as it stands
  std::string rawValue;
};

// Appends one 7/14-bit number (0..kDictNumberMax).
void AppendDictNumber(std::vector<uint8_t>* out, uint32_t value);
// The value bytes (without the NUL): L fields, P fields, then S M O R D.
bool EncodeDictValue(const DictEntrySource& entry, std::vector<uint8_t>* value, std::string* error);

// ---- Source text -------------------------------------------------------------
// One entry per line, four comma-separated columns (the last two optional):
//   key,analyses,prons,extras
// analyses  ';'-separated TAG[/FEATURE][@KIND][=COST], KIND one of t c d x p s
//           (default s), e.g. "V/VB1=10;N/NN1@s=20"; in a build whose
//           analyses carry a required previous tag, "<TAG" (a tag name or
//           a number such as 102) ends the item, and an item without it
//           stores 0
// prons     ';'-separated phone names with an optional ":TAG[/FEATURE]",
//           e.g. "R II1 D:V/VB1;R EH1 D:V/VB2"; "^" "#" "-" are the
//           boundary codes
// extras    blank-separated S=chars (S= alone: an empty S field), M=marks,
//           O=ORIGIN[/number] (name or code), R=n, D=n (0x.. hex allowed),
//           F=data (an F field; F= alone: an empty one)
// A second column starting with '=' gives the whole value as text instead
// ("Dublin,=C1"). Empty lines and lines starting with '#' are skipped.
struct DictNameTables {
  const char* const* tags;
  int32_t tagCount;
  const char* const* features;
  int32_t featureCount;
  const char* const* phones;  // by code; only codes 1..phoneCount-1 are phones
  int32_t phoneCount;
  const char* const* origins;
  int32_t originCount;
  uint8_t syllableBreak;     // code of "-"
  uint8_t partBoundary;      // code of "#"
  uint8_t morphemeBoundary;  // code of "^"
  bool previousTags = false;  // analyses carry a fourth number, the required previous tag
};
// The Irish English build's names.
const DictNameTables& IrishDictNames();
// The Scottish English build's names (dict_names_ste.cpp): its phone codes
// and feature indexes, and analyses with the fourth number.
const DictNameTables& ScottishDictNames();
// The Canadian French build's names (dict_names_cfr.cpp): its phone codes,
// FeatureNames_Cfr indexes and analyses with the fourth number.
const DictNameTables& FrenchDictNames();

bool ParseDictSourceLine(const std::string& line, const DictNameTables& names, DictEntrySource* entry,
                         std::string* error);
// Lines of a whole text; false names the first bad line.
bool ParseDictSource(const std::string& text, const DictNameTables& names, std::vector<DictEntrySource>* entries,
                     std::string* error);

// ---- Sets ----------------------------------------------------------------------
// The table form of the parameters. kAuto: one key or none without a tab,
// 32-bit tab up to 2048 keys, scrambled tab beyond.
enum class HashForm {
  kAuto,
  kSingle,           // lookup2, key count below 2: every key in slot 0
  kLookup2Tab8,      // tab size below 16 (at most 256 keys)
  kLookup2Tab32,     // tab size 16-1024
  kLookup2Tab16,     // tab size 2048
  kLookup2Scramble,  // tab size 4096 or more, scramble indexes
  kChecksum,         // mode 1: checksum hash, scrambled tab
};

struct HashSetOptions {
  HashForm form = HashForm::kAuto;
  bool nlpPrefix = false;
  uint32_t seed = 1;
  int32_t recordLimit = 5000;  // the build's record size limit (French 2000)
  int32_t maxKeyBytes = 29;
};

struct DictRecord {
  std::string key;
  std::vector<uint8_t> value;  // without the NUL
};

struct DictSetFiles {
  std::vector<uint8_t> params, records, index, check;
};

struct DictSetNames {
  std::string params, records, index, check;
};
DictSetNames TextAnalDicSetNames(const std::string& languageCode);
DictSetNames TppDictSetNames(const std::string& languageCode);

// Builds a perfect hash over the keys and the four files, then reads every
// key back (and a set of near-miss non-keys) through DictSetFind. false with
// *error for an empty, repeated, NUL-holding or over-long key, a value
// holding a NUL, a record above the limit, or no hash found.
bool BuildDictSet(const std::vector<DictRecord>& records, const HashSetOptions& options, DictSetFiles* files,
                  std::string* error);
// The engine's look-up over the four files' bytes; false when absent or the
// files do not hold together.
bool DictSetFind(const DictSetFiles& files, const std::string& key, std::vector<uint8_t>* value);
// Every record found with its value, and near misses absent.
bool VerifyDictSet(const DictSetFiles& files, const std::vector<DictRecord>& records, std::string* error);

// Encodes the entries into records (sorted by key).
bool DictRecordsFromEntries(const std::vector<DictEntrySource>& entries, std::vector<DictRecord>* records,
                            std::string* error);

// ---- Word list and build date ----------------------------------------------------
// The engine's Str_CaseCompare order (bytes through its case-folding table).
int CompareFolded(const std::string& a, const std::string& b);
// "wab.txt2": the words sorted for the engine's binary search, one per line,
// each line ended by '\n'. Refuses an empty word, a word holding '|', a line
// end, a NUL or tab, or with blanks at either end, and two words equal but
// for case, and a list that would read as a wrapped file.
bool WabListFile(const std::vector<std::string>& words, std::vector<uint8_t>* bytes, std::string* error);
// "db_build.date": the text as it stands (at most 1023 bytes, no NUL).
bool DbBuildDateFile(const std::string& text, std::vector<uint8_t>* bytes, std::string* error);

// `kxdb dict IN.csv OUT_FOLDER [--set rs|tpp] [--lang CODE] [--form F] [--nlp]`
int DictCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
