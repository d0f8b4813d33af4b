// Speaker unit database: the sub-database list, the sub-database index files
// (current "ver.2013" form and old form), the unit classes, the classes in
// context-key order, the cepstral distance table, the class distance table
// made at load, the usage-history files, the unit and pitch-mark files, and
// the reading of one unit's audio record at synthesis time.
//
// Files (little-endian, packed; every multi-byte field passes the byte-order
// step of the file layer):
//
// "dblist.idx"  text: count (1-30), then per sub-database its name (".idx"
//               cut off; < 512 bytes) and class keyword (< 20 bytes).
// <name>.idx    current form:
//                 u8 L | L bytes "ver.2013" (to its first NUL) |
//                 name list | i32 U | i16 R (19-200, the same in every
//                 sub-database) | U x R audio records | U name indexes |
//                 7U unit records | U duration codes |
//                 for boundaries 0, 1, 2: 2U spectral codes, U join values,
//                 U pitch values.
//               name list: i16 count (0-256) | per name i16 n, n bytes (no
//               NUL), u8 (not used).
//               audio record (first 19 of R bytes): i32 audio position |
//                 i16 first-half samples A | i16 second-half samples B |
//                 i16 coded size | i32 pitch-mark position | u8 first-half
//                 marks | u8 second-half marks | u8 start, middle, end length.
//               old form: name list | i32 U (>= 1) | U records of 40 bytes
//                 (the rest of the file / U must be 40): 0 unit record (7) |
//                 7 name index | 9 i32 audio position | 13, 15 i16 A, B |
//                 17 i16 coded size | 19 i32 pitch-mark position | 23, 24
//                 marks (24 also the duration code) | 26, 31, 36 i16 spectral
//                 codes (their first bytes also the start, middle and end
//                 lengths) | 28, 33, 38 join values | 29, 34, 39 pitch values.
// "class.idx"   i32 unit total | i32 M | u8 key size 5 | M class sizes
//               (UnitClassSize: i32, i16 in builds that say so) | 5M keys,
//               strictly ascending | unit total i32 members, class after class.
// "classhp.idx" left side then right side: i32 count (= M) | count i32 class
//               numbers, each class once, ascending by its context key.
// "cepdist.tbl" i16 N (>= 1) | N(N+1)/2 i32 values, row i holding columns 0-i.
// <name>.his    i32 U | per unit i32 candidate counter, i32 chosen counter.
//
// The loader refuses, besides what the format above forbids: a unit whose
// spectral code indexes beyond the cepstral table (so that table is read
// first) or has spectral class 3, a unit record with a left strength above 4
// or a phone code of bytes 0-4 at or above kUnitKeyPhoneCodes, a name index
// not below its sub-database's name count, and an audio record with a
// negative position, length or size, or whose halves are shorter than their
// first period (A < 4 x start length, B < 4 x middle length) or whose first
// half is shorter than the halves' overlap (A < 4 x middle length). It clears
// the continuation bit of the last unit. All readers return 1 on success and
// 0 on failure unless said otherwise, and leave nothing allocated on failure.
#pragma once
#include <cstdint>

#include "backend/unit_keys.h"
#include "core/kx_file.h"

inline constexpr int32_t kMaxSubDatabases = 30;
inline constexpr int32_t kSubDbNameBytes = 512;
inline constexpr int32_t kClassKeywordBytes = 20;
inline constexpr int32_t kMaxUnitTypeNames = 256;
inline constexpr int32_t kMinRecordSize = 19;
inline constexpr int32_t kMaxRecordSize = 200;
inline constexpr int32_t kOldRecordSize = 40;
inline constexpr int16_t kOldFieldBase = 8;
inline constexpr int16_t kOldBoundaryGap = 4;
inline constexpr int32_t kDbReaderBufferBytes = 10000;
inline constexpr int32_t kClassDistanceCount = 256;
inline constexpr int32_t kBoundaryCount = 3;   // 0 start, 1 middle, 2 end
inline constexpr int32_t kColumnBytesPerUnit = 21;  // columns after the records, per unit
inline constexpr const char* kIndexVersionText = "ver.2013";

// Spectral code: low 14 bits index the cepstral table, top 2 bits a class 0-2.
inline constexpr int32_t Spectral_Index(int16_t code) { return code & 0x3FFF; }
inline constexpr int32_t Spectral_Class(int16_t code) { return static_cast<uint16_t>(code) >> 14; }
inline constexpr int32_t kMaxSpectralClass = 2;

// Class codes of "dblist.idx" keywords (ClassKeyword_Code).
inline constexpr uint8_t kClassCodeExp = 12;
inline constexpr uint8_t kClassCodeOther = 100;

// File and folder names below the speaker folders.
inline constexpr const char* kDbListFileName = "dblist.idx";
inline constexpr const char* kClassFileName = "class.idx";
inline constexpr const char* kHalfPhoneClassFileName = "classhp.idx";
inline constexpr const char* kCepstralTableFileName = "dist_tbl/cepdist.tbl";
inline constexpr const char* kIndexFolderName = "mc_idx_tbl/";
inline constexpr const char* kIndexFileSuffix = ".idx";
inline constexpr const char* kHistoryFileSuffix = ".his";
inline constexpr const char* kAudioFileSuffix = ".dat";
inline constexpr const char* kPitchMarkFileSuffix = ".upm";

// Speaker load error codes of these steps.
inline constexpr int16_t kLoadErrorDistanceTable = 6;
inline constexpr int16_t kLoadErrorPhoneIndex = 7;
inline constexpr int16_t kLoadErrorAudioFile = 9;
inline constexpr int16_t kLoadErrorPitchMarkFile = 10;

// A symmetric matrix stored as its lower triangle: row i holds columns 0..i
// and starts after the i(i+1)/2 values of the rows before it.
struct TriangleTable {
  int16_t count;    // N
  int32_t** rows;   // N row pointers into values
  int32_t* values;  // N(N+1)/2 values
};
// Value for (a, b), both below count.
inline int32_t TriangleTable_Value(const TriangleTable& t, int32_t a, int32_t b) {
  return a >= b ? t.rows[a][b] : t.rows[b][a];
}

// A buffered positioned reader over an open database file.
struct DbReader {
  DbFile* file;
  uint8_t* buffer;
  int32_t filled;       // bytes in the buffer
  int32_t capacity;
  int32_t bufferStart;  // file offset of buffer[0]
  int32_t position;     // reading position (file offset)
  int32_t fileEnd;      // the file's size
};

// One sub-database. Column slices point into the speaker-wide columns at
// the sub-database's first unit.
struct SubDbInfo {
  int16_t nameCount;
  char** names;          // slice of the speaker-wide name table after loading
  uint8_t* classCodes;   // slice of the class codes per name after loading
  int16_t nameBase;      // names of the sub-databases before it
  int32_t* classIndex;
  int32_t* candidateCounts;  // history mode only
  int32_t* chosenCounts;     // history mode only
  int16_t* spectralCodes[kBoundaryCount];
  uint8_t* joinValues[kBoundaryCount];
  uint8_t* pitchValues[kBoundaryCount];
  uint8_t* durationCodes;
  UnitRecord* unitRecords;
  uint8_t* nameIndex;
  uint8_t* audioRecords;  // the audio records as stored, UnitDb_HeldRecordBytes each
  int32_t unitCount;     // U
  int32_t dataStart;     // file offset of the first audio record
  int16_t recordSize;    // R
  DbFile* file;          // its ".idx", open from load to unload
  int32_t firstUnit;
  int16_t headerSize;    // L + 1, or 0 in the old form
  int8_t formatFlag;     // 1 "ver.2013", 0 old form
};

// Bytes of a unit's stored audio record kept in memory for the format.
inline constexpr int32_t UnitDb_HeldRecordBytes(int8_t formatFlag) {
  return formatFlag == 1 ? kMinRecordSize : kOldRecordSize;
}

// One unit's audio description, unpacked from its stored record.
struct UnitAudioRecord {
  int32_t audioPosition;      // byte offset in its ".dat"
  int32_t pitchMarkPosition;  // byte offset in its ".upm"
  uint8_t startLength;        // L0, steps of 4 samples
  uint8_t middleLength;       // L1: overlap of the two halves
  uint8_t endLength;          // L2
  int16_t firstHalfSamples;   // A
  int16_t secondHalfSamples;  // B
  int16_t codedSize;
  uint8_t firstHalfMarks;
  uint8_t secondHalfMarks;
  uint8_t nameIndex;          // selects the ".dat" / ".upm" pair
};

// The channel's buffer for one stored audio record.
struct UnitRecordBuffer {
  uint8_t bytes[kMaxRecordSize];
};

// Every speaker-wide table of the unit database. Zero it before loading;
// set historyMode before Read_Total_Unit_List.
struct UnitDatabase {
  TriangleTable cepstralDistance;  // "cepdist.tbl"
  TriangleTable classDistance;     // Make_Dist_Table, N = 256
  int16_t subDbCount;
  char subDbNames[kMaxSubDatabases][kSubDbNameBytes];
  char classKeywords[kMaxSubDatabases][kClassKeywordBytes];
  int8_t historyMode;  // 1: allocate and keep the usage counters
  int32_t unitTotal;
  int16_t nameCount;   // unit-type names over all sub-databases
  char** names;
  uint8_t* nameClassCodes;
  int32_t* classIndex;
  int32_t* candidateCounts;
  int32_t* chosenCounts;
  int16_t* spectralCodes[kBoundaryCount];
  uint8_t* joinValues[kBoundaryCount];
  uint8_t* pitchValues[kBoundaryCount];
  uint8_t* durationCodes;
  UnitRecord* unitRecords;
  uint8_t* nameIndex;
  // Every unit's stored audio record, read at load so that synthesis reads
  // no index file: the 19 bytes used of a current record, or a whole old one.
  uint8_t* audioRecords;
  int16_t recordSize;
  int16_t oldFieldBase;
  int16_t oldBoundaryGap;
  int8_t formatFlag;
  SubDbInfo subDbs[kMaxSubDatabases];
  UnitClassTable classes;
  ContextKeyIndex contextIndex;
  DbFile** audioFiles;      // one per unit-type name (load_main_db)
  DbFile** pitchMarkFiles;  // one per unit-type name
};

// ---- Loader steps ------------------------------------------------------------
// 1, or -1 with *error set (6, 7, 9, 10). Paths are folders ending in '/'.
// A failing step keeps what the readers before it loaded (UnitDatabase_Unload
// or SpeechUnitDb_Free releases it); the failing reader itself keeps nothing.
// Distance step: ttsdata folder + "dist_tbl/cepdist.tbl", then the class table.
int load_dist_table(UnitDatabase* db, const char* ttsdataPath, int16_t* error);
// Phone-index step: speaker root + "dblist.idx", "class.idx", "classhp.idx".
int load_phone_idx(UnitDatabase* db, const char* speakerRoot, int16_t* error);
// History mode: every sub-database's index folder + name + ".his"; 1 / -1.
int UnitHistory_Load(UnitDatabase* db, const char* indexPath);
void UnitHistory_Save(const UnitDatabase* db, const char* indexPath);
// Opens every unit-type name + ".dat" in the audio folder (error 9), then
// every name + ".upm" in the pitch-mark folder (error 10); then every unit's
// coded audio must lie inside its ".dat" (error 9) and its pitch marks inside
// its ".upm" (error 10). The ".upm" windows of a container are then held in
// memory (DbFile_Hold): synthesis reads marks for every unit it renders.
int load_main_db(UnitDatabase* db, const char* audioPath, const char* pitchMarkPath, int16_t* error);
void UnitFiles_Close(UnitDatabase* db);
// Unload in the speaker unloader's order: both distance tables, the history
// files (history mode), the unit database, the unit files.
void UnitDatabase_Unload(UnitDatabase* db, const char* indexPath);

// ---- Readers -------------------------------------------------------------------
int32_t ClassKeyword_Code(const char* keyword);
int Read_Total_Unit_List(UnitDatabase* db, const char* dblistPath);
int PhoneClass_Read(UnitDatabase* db, const char* path);
int Make_PhoneClass(UnitDatabase* db, const char* path);
int HalfPhoneClass_Read(UnitDatabase* db, const char* path);
int Make_HalfPhoneClass(UnitDatabase* db, const char* path);
// 1 loaded; -1 missing, too short or N below 1.
int Read_Dist_Table(TriangleTable* table, const char* path);
int Make_Dist_Table(UnitDatabase* db);
void TriangleTable_Free(TriangleTable* table);
// 1 loaded, or no file (counters zero); 0 short, other unit count, or no
// counters (history mode off). A plain file at the path, inside the database
// folder, is read before the container's.
int UnitHistory_ReadFile(SubDbInfo* sub, const char* path);
// 1 written; 0 when the file cannot be created or written.
int UnitHistory_WriteFile(const SubDbInfo* sub, const char* path);
// 1 and the unpacked record; 0 for a unit number out of range, a record
// beyond its file's end or a record the loader would refuse.
int UnitRecord_Load(UnitAudioRecord* dest, int32_t unit, UnitRecordBuffer* buffer, const UnitDatabase& db);
int UnitRecord_LoadOld(UnitAudioRecord* dest, int32_t unit, UnitRecordBuffer* buffer, const UnitDatabase& db);
// Frees everything the readers above loaded except the distance tables and
// the unit files; 1. Safe on a partly loaded or already freed database.
int SpeechUnitDb_Free(UnitDatabase* db);

// ---- Buffered reader -----------------------------------------------------------
// Reads from `start` to the file's end through `buffer` of `capacity` bytes.
void DbReader_Init(DbReader* reader, DbFile* file, int32_t start, uint8_t* buffer, int32_t capacity);
// size x count bytes delivered through the byte-order step; 0 (nothing
// delivered) when the file ends first.
int32_t DbReader_Read(void* dest, DbReader* reader, int32_t size, int32_t count);
// 1 after moving the position on by `bytes`; 0 when that passes the end.
int DbReader_Skip(DbReader* reader, int64_t bytes);
// Bytes consumed, 0 on failure. With reuse 0 it allocates the names (NUL
// added) and the per-name bytes; with reuse 1 it reads into them and fails
// unless the list is the one read before.
int32_t SubDb_ReadNameList(SubDbInfo* sub, DbReader* reader, int32_t reuse);
// Current form, reader at the first audio record: checks the records, reads
// the columns into the slices.
int SubDb_ReadColumns(SubDbInfo* sub, DbReader* reader);
// Old form: reads the columns from the 40-byte records.
int SubDb_ReadColumnsOld(SubDbInfo* sub, DbReader* reader);
