// Hashed dictionaries and the word list of the tagger folder, shared by every
// build: the perfect-hash parameter, index, check and records files of the
// ".rs" set (TextAnalDic) and the "_tpp" set (TppDict), their look-up, the
// field walk over a dictionary value, and the sorted word list "wab.txt2".
//
// Set files (all numbers little-endian), in the tagger folder:
//   parameters  optional "NLP", mode byte, then 32-bit initial value, range
//               size, shift, tab size, key count, slot count; from tab size
//               4096 a scramble count S and S 32-bit values; when the tab size
//               is not 0 a tab count T and T values (32-bit below tab size
//               4096, single-byte scramble indexes from 4096).
//   index       record size, then one 32-bit record offset per slot.
//   check       two bytes per slot: key length without NUL, first key byte.
//   records     key NUL value NUL at each record offset.
// Every count, size and offset is checked before it is used: a parameter
// file whose counts, shift, mode or tables do not hold together, an index or
// check file shorter than its slot count asks, a records file that does not
// hold the key of every slot the check file fills, or a record size above
// the build's limit refuses the load.
//
// The loaded dictionaries and word list live in a TaggerData record (held by
// the common block). The loader publishes it with TaggerData_SetActive; the
// named look-ups (TextAnalDic_Find, TppDict_Find, TextAnalDic_FindWord) read
// the published record, so the tagger needs no pointer of its own. The
// record is read-only while published.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "core/kx_file.h"

inline constexpr int32_t kHashDictValueBytes = kMaxHashDictRecord;
// Tab sizes at which the held width of the tab changes.
inline constexpr uint32_t kHashTabByteBelow = 16;       // 8-bit values below
inline constexpr uint32_t kHashTabWordUpTo = 1024;      // 32-bit values up to
inline constexpr uint32_t kHashTabScrambleFrom = 4096;  // scramble indexes from
inline constexpr uint8_t kHashModeChecksum = 1;

struct PerfectHashParams {
  uint8_t mode;  // 1 checksum hash, anything else lookup2
  uint32_t initialValue;
  uint32_t rangeSize;  // power of two (read in checksum mode)
  uint32_t shift;      // 0-31
  uint32_t tabSize;    // 0 or a power of two
  uint32_t keyCount;
  uint32_t slotCount;
  uint32_t scrambleCount;
  uint32_t* scramble;  // scrambleCount values (tab size 4096 or more)
  uint32_t tabCount;
  uint8_t tabWidth;    // bytes per held tab value: 1, 2 or 4; 0 without tab
  void* tab;           // tabCount values of tabWidth bytes
  uint8_t* fileBytes;  // the parameter file, kept while the set is open
  int32_t fileLength;
};

struct HashDict {
  PerfectHashParams params;
  uint32_t recordSize;  // bytes read per record, at most the build's limit
  DbFile* records;
  DbFile* index;
  DbFile* check;
};

// A look-up's answer: the value bytes with their NUL, and the length without.
struct HashDictResult {
  uint8_t value[kHashDictValueBytes];
  int32_t length;
};

// The four base names of one set.
inline constexpr int32_t kHashDictNameBytes = 32;
struct HashDictFileNames {
  char params[kHashDictNameBytes];
  char records[kHashDictNameBytes];
  char index[kHashDictNameBytes];
  char check[kHashDictNameBytes];
};
// The build's names: "hashparams.rs", the language code + "ttsdict.rs",
// "hashidx.rs", "hashcont.rs"; and "hashparams_tpp", the language code +
// "ttsdict_tpp", "hashidx_tpp", "hashcont_tpp".
void HashDict_TextAnalDicNames(HashDictFileNames* names);
void HashDict_TppDictNames(HashDictFileNames* names);

// ---- Hashes ------------------------------------------------------------------
// Bob Jenkins' lookup2 hash of the key bytes.
uint32_t Hash_Lookup2(const uint8_t* key, uint32_t length, uint32_t initial);
// Bob Jenkins' 256-bit checksum: runs the key through the eight-word state.
void Hash_Checksum(const uint8_t* key, uint32_t length, uint32_t state[8]);

// ---- One set -----------------------------------------------------------------
// Parses and checks a parameter file image (copied: the caller keeps bytes).
// 1, or -1 with the record cleared.
int32_t PerfectHashParams_Parse(PerfectHashParams* params, const uint8_t* bytes, int32_t length);
// Reads the parameter file whole through the file layer and parses it.
int32_t PerfectHashParams_Load(PerfectHashParams* params, const char* path);
void PerfectHashParams_Free(PerfectHashParams* params);
// The slot of a key (bytes without NUL) under checked parameters; may be at
// or beyond the slot count, which means absent.
uint32_t PerfectHash_Slot(const PerfectHashParams* params, const uint8_t* key, uint32_t length);

// Opens the set's four files from `folder` ("%s/%s"). 1, or -1 with nothing
// left open. `recordLimit` is the build's largest record size (at most
// kMaxHashDictRecord). With `traced` the load steps report to Trace_TestOn.
int32_t HashDict_Open(HashDict* dict, const char* folder, const HashDictFileNames* names, int32_t recordLimit,
                      bool traced = false);
void HashDict_Close(HashDict* dict);
// Looks a NUL-terminated key up (case-sensitive). 1 found, the value copied
// to `result`; -1 absent, `result` empty. `result` may be null.
int32_t HashDict_Find(const HashDict* dict, const char* key, HashDictResult* result);

// ---- Dictionary values -------------------------------------------------------
// A value is a run of fields: a code byte, data bytes 1-254, and 0xFF (the
// last field may end at the value's NUL instead).
//
// Examines the one field at `field`: when its code is `code`, copies its data
// bytes (at most capacity - 1 of them, then a NUL) to `out`. Answers the
// field's data length when the code matches (more than capacity - 1 means it
// was cut), else 0. `consumed` receives the bytes the field occupies (code,
// data and a 0xFF terminator; a NUL is not counted, so 0 at the value's end).
int32_t DictEntry_GetField(uint8_t* out, int32_t capacity, const uint8_t* field, uint8_t code, int32_t* consumed);
// Reads a 7/14-bit number: 128 is 0, a byte below 128 its value, a byte above
// 128 starts (first & 0x7F) * 128 + (second & 0x7F). Answers the bytes used:
// 0 at a NUL or 0xFF (no number); a two-byte number cut by a NUL or 0xFF uses
// only its first byte (second taken as 0).
int32_t DictNumber_Decode(const uint8_t* p, int32_t* value);

// ---- Word list "wab.txt2" ------------------------------------------------------
inline constexpr const char* kWabListFileName = "wab.txt2";
inline constexpr uint8_t kWabListModeIgnoreCase = 'I';

struct WabList {
  int32_t count;
  uint8_t mode;   // 'I': search ignoring case
  char* text;     // the file, NUL-terminated, each entry's end overwritten by NUL
  char** keys;    // count entries into text
  char** values;  // the same pointers: the keys array itself, never freed apart
};

// Reads "%s/wab.txt2" whole: one entry per line, leading tabs, line ends,
// blanks and NULs skipped, an entry ending at '|', NUL, line feed or carriage
// return, trailing blanks and tabs dropped. The list takes as many entries as
// the file has lines; a file with fewer entries than lines (empty lines) keeps
// those it has. Null when the file is missing, empty or holds no entry.
WabList* WabList_Load(const char* folder);
// Binary search; index of the entry equal to the word, or -1.
int32_t WabList_Find(const WabList* list, const char* word);
void WabList_Free(WabList* list);

// ---- Tagger data -------------------------------------------------------------
// What the tagger step of the common load reads from the tagger folder.
struct TaggerData {
  HashDict textAnalDic;
  HashDict tppDict;
  WabList* wabList;
};

// The record the named look-ups read; null when none is loaded.
void TaggerData_SetActive(TaggerData* data);
TaggerData* TaggerData_Active();

// The tagger folder of the build: kTaggerFolderFormat with the common data
// path. false (and an empty output) when it does not fit.
bool TaggerFolder_Build(char (&out)[kPathBytes], const char* commonPath);

// The tagger step of the common load, defined by each build's front end (the
// English builds in analysis_en/tagger_data.cpp): loads the tagger folder into
// `data` and publishes it, 1 or -1 (load code 3) with nothing left loaded;
// Done withdraws and releases it.
int32_t Language_Tagger_Init(TaggerData* data, const char* folder);
void Language_Tagger_Done(TaggerData* data);

// Set loaders on a record; 1 or -1. `recordLimit` as for HashDict_Open.
int32_t loadparams(TaggerData* data, const char* folder);
int32_t TppDict_LoadParams(TaggerData* data, const char* folder);
int32_t LoadFtaTextAnalDic(TaggerData* data, const char* folder, int32_t recordLimit);
int32_t TppDict_Load(TaggerData* data, const char* folder, int32_t recordLimit);
void TextAnalDic_Close(TaggerData* data);
void TppDict_Close(TaggerData* data);

// Look-ups on the published record: 1 found, -1 absent (also when nothing is
// published).
int32_t TextAnalDic_Find(const char* key, HashDictResult* result);
int32_t TppDict_Find(const char* key, HashDictResult* result);
// A word of at most 29 bytes; longer words are absent without a look-up.
int32_t TextAnalDic_FindWord(const char* word, HashDictResult* result);
