/*
 * Loads a speaker's unit database into parallel per-unit columns, verifies it, and later serves
 * single audio records for synthesis. Each sub-database sees its part of the columns through
 * pointers into arrays the UnitDatabase owns. The steps depend on each other: load_dist_table
 * comes first because the unit list checks spectral codes against the cepstral table, then
 * load_phone_idx builds units, classes and context order in that sequence, and load_main_db opens
 * one audio and one pitch-mark file per name found. File contents are checked against sizes and
 * ranges on loading, since later look-ups index tables with them directly.
 */
#include "backend/unit_db.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/kx_buffer.h"
#include "core/kx_mem.h"

namespace {

// Largest unit total whose widest column (7-byte records) fits one request.
constexpr int64_t kMaxUnitTotal = kMaxMemRequest / 8;
constexpr int32_t kColumnChunk = 512;

// Fields of a buffer that has not passed the byte-order step yet.
int16_t Field_I16(const uint8_t* p) {
  uint8_t t[2];
  ByteOrder_CopyElements(t, p, 2, 1);
  return Le_I16(t);
}
int32_t Field_I32(const uint8_t* p) {
  uint8_t t[4];
  ByteOrder_CopyElements(t, p, 4, 1);
  return Le_I32(t);
}

bool Join3(char (&out)[kPathBytes], const char* a, const char* b, const char* c) {
  // A null part counts as empty. snprintf returns the length it wanted without the terminator, so
  // a result equal to the buffer size was already cut; the path is then emptied rather than left
  // naming some other file.
  int n = std::snprintf(out, sizeof out, "%s%s%s", a ? a : "", b ? b : "", c ? c : "");
  if (n < 0 || n >= static_cast<int>(sizeof out)) {
    out[0] = '\0';
    return false;
  }
  return true;
}

// ---- Reader helpers (the reader has applied the byte-order step) ----------------

bool ReadBytes(DbReader* r, void* dest, int32_t n) {
  // Zero bytes succeed without a read, since DbReader_Read answers 0 for an empty request just as
  // it does for a failure.
  return n == 0 || DbReader_Read(dest, r, 1, n) == n;
}
bool ReadI16(DbReader* r, int16_t* v) {
  uint8_t b[2];
  if (DbReader_Read(b, r, 2, 1) != 2) return false;
  *v = Le_I16(b);
  return true;
}
bool ReadI32(DbReader* r, int32_t* v) {
  uint8_t b[4];
  if (DbReader_Read(b, r, 4, 1) != 4) return false;
  *v = Le_I32(b);
  return true;
}
bool ReadI16Column(DbReader* r, int16_t* dest, int32_t n) {
  // Values pass through a stack buffer of 512 elements at most: a column of 1200 is read as 512,
  // 512 and 176. A failure leaves the earlier chunks in dest, so callers drop the whole load.
  uint8_t chunk[2 * kColumnChunk];
  while (n > 0) {
    int32_t m = n < kColumnChunk ? n : kColumnChunk;
    if (DbReader_Read(chunk, r, 2, m) != 2 * m) return false;
    for (int32_t i = 0; i < m; ++i) dest[i] = Le_I16(chunk + 2 * i);
    dest += m;
    n -= m;
  }
  return true;
}
bool ReadI32Column(DbReader* r, int32_t* dest, int32_t n) {
  uint8_t chunk[4 * kColumnChunk];
  while (n > 0) {
    int32_t m = n < kColumnChunk ? n : kColumnChunk;
    if (DbReader_Read(chunk, r, 4, m) != 4 * m) return false;
    for (int32_t i = 0; i < m; ++i) dest[i] = Le_I32(chunk + 4 * i);
    dest += m;
    n -= m;
  }
  return true;
}
template <typename T>
bool ReadSizeColumn(DbReader* r, T* dest, int32_t n) {
  if constexpr (sizeof(T) == 4) {
    return ReadI32Column(r, reinterpret_cast<int32_t*>(dest), n);
  } else {
    return ReadI16Column(r, reinterpret_cast<int16_t*>(dest), n);
  }
}

// ---- Audio records ----------------------------------------------------------------

void UnpackCurrent(const uint8_t* rec, UnitAudioRecord* out) {
  // The fields are packed without padding (a 32-bit one starts at byte 10), so they are assembled
  // from bytes. The name index is not set here; UnitRecord_Load adds it from its own column.
  out->audioPosition = Field_I32(rec + 0);
  out->firstHalfSamples = Field_I16(rec + 4);
  out->secondHalfSamples = Field_I16(rec + 6);
  out->codedSize = Field_I16(rec + 8);
  out->pitchMarkPosition = Field_I32(rec + 10);
  out->firstHalfMarks = rec[14];
  out->secondHalfMarks = rec[15];
  out->startLength = rec[16];
  out->middleLength = rec[17];
  out->endLength = rec[18];
}

void UnpackOld(const uint8_t* rec, int32_t base, int32_t gap, UnitAudioRecord* out) {
  // The three lengths lie gap + 1 bytes apart: with a gap of 4 they are at base + 18, base + 23
  // and base + 28. The name index is left unset here too.
  out->audioPosition = Field_I32(rec + base + 1);
  out->firstHalfSamples = Field_I16(rec + base + 5);
  out->secondHalfSamples = Field_I16(rec + base + 7);
  out->codedSize = Field_I16(rec + base + 9);
  out->pitchMarkPosition = Field_I32(rec + base + 11);
  out->firstHalfMarks = rec[base + 15];
  out->secondHalfMarks = rec[base + 16];
  out->startLength = rec[base + 18];
  out->middleLength = rec[base + 18 + gap + 1];
  out->endLength = rec[base + 18 + 2 * (gap + 1)];
}

// Rendering cuts each half from its first period and starts the second half
// 4 x L1 samples before the first one ends; a record that breaks that would
// index outside the unit's samples.
bool AudioRecord_IsSound(const UnitAudioRecord& a) {
  if (a.audioPosition < 0 || a.pitchMarkPosition < 0) return false;
  if (a.firstHalfSamples < 0 || a.secondHalfSamples < 0 || a.codedSize < 0) return false;
  // A start length of 50 needs a first half of at least 200 samples. The middle length is tested
  // against both halves, because the second half starts that far back inside the first one and
  // then needs its own first period.
  if (a.firstHalfSamples < 4 * a.startLength) return false;
  if (a.secondHalfSamples < 4 * a.middleLength) return false;
  if (a.firstHalfSamples < 4 * a.middleLength) return false;
  return true;
}

// ---- Allocation of the unit columns ---------------------------------------------------

template <typename T>
T* AllocColumn(int32_t n) {
  return static_cast<T*>(Mem_AllocZero(n, static_cast<int32_t>(sizeof(T))));
}

// Clears each pointer it frees, as a reload or a failed load may release the same block again;
// columns that were never allocated are null here.
void FreeColumns(UnitDatabase* db) {
  Mem_Free(db->classIndex);
  Mem_Free(db->candidateCounts);
  Mem_Free(db->chosenCounts);
  for (int32_t b = 0; b < kBoundaryCount; ++b) {
    Mem_Free(db->spectralCodes[b]);
    Mem_Free(db->joinValues[b]);
    Mem_Free(db->pitchValues[b]);
    db->spectralCodes[b] = nullptr;
    db->joinValues[b] = nullptr;
    db->pitchValues[b] = nullptr;
  }
  Mem_Free(db->durationCodes);
  Mem_Free(db->unitRecords);
  Mem_Free(db->nameIndex);
  Mem_Free(db->audioRecords);
  db->audioRecords = nullptr;
  db->classIndex = db->candidateCounts = db->chosenCounts = nullptr;
  db->durationCodes = nullptr;
  db->unitRecords = nullptr;
  db->nameIndex = nullptr;
}

// The names a sub-database owns while its list is read (before the
// speaker-wide table takes them over).
void SubDb_FreeOwnNames(SubDbInfo* sub) {
  if (sub->names != nullptr) {
    for (int32_t k = 0; k < sub->nameCount; ++k) Mem_Free(sub->names[k]);
  }
  Mem_Free(sub->names);
  Mem_Free(sub->classCodes);
  sub->names = nullptr;
  sub->classCodes = nullptr;
}

// Everything Read_Total_Unit_List leaves in the block.
void UnitList_Release(UnitDatabase* db) {
  // Once the speaker-wide table exists, the names belong to it and each sub-database only points
  // into it, so freeing them per sub-database as well would free them twice. The flag is taken
  // before anything is cleared.
  const bool shared = db->names != nullptr;
  for (int32_t s = 0; s < kMaxSubDatabases; ++s) {
    SubDbInfo* sub = &db->subDbs[s];
    if (sub->file != nullptr) DbFile_Close(sub->file);
    if (!shared) SubDb_FreeOwnNames(sub);
    std::memset(sub, 0, sizeof *sub);
  }
  if (shared) {
    for (int32_t k = 0; k < db->nameCount; ++k) Mem_Free(db->names[k]);
  }
  Mem_Free(db->names);
  Mem_Free(db->nameClassCodes);
  db->names = nullptr;
  db->nameClassCodes = nullptr;
  db->nameCount = 0;
  db->subDbCount = 0;
  FreeColumns(db);
  db->unitTotal = 0;
  db->recordSize = 0;
  db->formatFlag = 0;
  db->oldFieldBase = 0;
  db->oldBoundaryGap = 0;
}

void ClassTable_Free(UnitClassTable* c) {
  // The firstMember pointers refer into members, so the two go together; the cleared count of 0 is
  // what HalfPhoneClass_Read takes as no class table.
  Mem_Free(c->sizes);
  Mem_Free(c->keys);
  Mem_Free(c->members);
  Mem_Free(c->firstMember);
  std::memset(c, 0, sizeof *c);
}

void PointSlices(UnitDatabase* db, SubDbInfo* sub) {
  // The slices own nothing. A sub-database whose first unit is 300 sees speaker unit 300 as its
  // own unit 0. Columns that are optional stay null here instead of becoming null plus an offset,
  // because later code tests them for null.
  const int32_t f = sub->firstUnit;
  sub->classIndex = db->classIndex + f;
  sub->candidateCounts = db->candidateCounts ? db->candidateCounts + f : nullptr;
  sub->chosenCounts = db->chosenCounts ? db->chosenCounts + f : nullptr;
  for (int32_t b = 0; b < kBoundaryCount; ++b) {
    sub->spectralCodes[b] = db->spectralCodes[b] + f;
    sub->joinValues[b] = db->joinValues[b] + f;
    sub->pitchValues[b] = db->pitchValues[b] + f;
  }
  sub->durationCodes = db->durationCodes + f;
  sub->unitRecords = db->unitRecords + f;
  sub->nameIndex = db->nameIndex + f;
  sub->audioRecords = db->audioRecords != nullptr
                          ? db->audioRecords + static_cast<int64_t>(f) * UnitDb_HeldRecordBytes(sub->formatFlag)
                          : nullptr;
}

// The count token of "dblist.idx": decimal digits only.
bool ParseCount(const char* token, int32_t* value) {
  int32_t v = 0;
  int32_t digits = 0;
  for (const char* p = token; *p != '\0'; ++p) {
    // Five digits at most keep v below 100000, so it cannot overflow; "007" gives 7, while "12a"
    // and an empty token are refused.
    if (*p < '0' || *p > '9' || ++digits > 5) return false;
    v = v * 10 + (*p - '0');
  }
  if (digits == 0) return false;
  *value = v;
  return true;
}

// Reads byte 0 and the version text of a sub-database index; false when
// the file is too short for its own header or names another version.
bool ReadIndexHeader(DbFile* f, int8_t* format, int16_t* headerSize) {
  uint8_t length = 0;
  if (f->size < 1 || DbFile_Read(f, 0, 0, &length, 1, 1) != 1) return false;
  char text[257] = {};
  int32_t available = f->size - 1 < length ? f->size - 1 : length;
  if (available > 0 && DbFile_Read(f, 1, 0, text, 1, available) != available) return false;
  // Without the version mark the file is in the old format and has no header: byte 0 was no length
  // but already belongs to the name list. The header size is then 0, so the list is read from the
  // start again.
  if (available >= 4 && std::memcmp(text, "ver.", 4) == 0) {
    if (available < length) return false;
    if (std::strcmp(text, kIndexVersionText) != 0) return false;
    *format = 1;
    *headerSize = static_cast<int16_t>(length + 1);
  } else {
    *format = 0;
    *headerSize = 0;
  }
  return true;
}

// First pass over one sub-database: header, names, unit count and record
// size, checked against the file's size.
bool SubDb_Survey(SubDbInfo* sub, DbFile* f, uint8_t* buffer) {
  if (!ReadIndexHeader(f, &sub->formatFlag, &sub->headerSize)) return false;
  DbReader reader;
  DbReader_Init(&reader, f, sub->headerSize, buffer, kDbReaderBufferBytes);
  int32_t listBytes = SubDb_ReadNameList(sub, &reader, 0);
  // Even an empty name list takes the two bytes of its count, so 0 can only mean failure.
  if (listBytes <= 0) return false;
  int32_t units = 0;
  if (!ReadI32(&reader, &units) || units < 0) return false;
  if (sub->formatFlag == 1) {
    int16_t recordSize = 0;
    if (!ReadI16(&reader, &recordSize)) return false;
    if (recordSize < kMinRecordSize || recordSize > kMaxRecordSize) return false;
    // Six bytes stand between the names and the records: the 4-byte unit count and the 2-byte
    // record size.
    sub->dataStart = sub->headerSize + listBytes + 6;
    // Computed in 64 bits and compared with the file before any column is allocated, so a wrong
    // unit count cannot lead to a huge request or a read past the end.
    int64_t needed = static_cast<int64_t>(units) * (recordSize + kColumnBytesPerUnit);
    if (needed > static_cast<int64_t>(f->size) - sub->dataStart) return false;
    sub->recordSize = recordSize;
  } else {
    sub->dataStart = listBytes + 4;
    // The record size follows from the file's size; no units would divide by 0.
    if (units < 1) return false;
    // Integer division lets the file end in fewer spare bytes than it has units: 100 units
    // tolerate up to 99.
    int64_t recordSize = (static_cast<int64_t>(f->size) - sub->dataStart) / units;
    if (recordSize != kOldRecordSize) return false;
    sub->recordSize = kOldRecordSize;
  }
  sub->unitCount = units;
  return true;
}

// The unit-record fields that index phone tables.
bool UnitRecord_IsSound(const UnitRecord& r) {
  // UnitClassKey_Make and the join cost use some of these bytes as table indexes without a test of
  // their own.
  for (int32_t i = 0; i <= 4; ++i) {
    if (r.bytes[i] >= kUnitKeyPhoneCodes) return false;
  }
  return Mark_LeftStrength(r.bytes[kUnitMarkByte]) <= kMaxLeftStrength;
}


int Fail(int16_t* error, int16_t code) {
  if (error != nullptr) *error = code;
  return -1;
}

}  // namespace

// ---- Buffered reader ------------------------------------------------------------------

void DbReader_Init(DbReader* reader, DbFile* file, int32_t start, uint8_t* buffer, int32_t capacity) {
  reader->file = file;
  reader->buffer = buffer;
  reader->filled = 0;
  reader->capacity = capacity;
  reader->bufferStart = start;
  reader->position = start;
  reader->fileEnd = file != nullptr ? file->size : 0;
}

// Returns bytes, not elements: 512 two-byte elements give 1024. A request that runs past the end
// of the file yields 0 and moves nothing, so callers compare the result with the full byte count.
int32_t DbReader_Read(void* dest, DbReader* reader, int32_t size, int32_t count) {
  if (size <= 0 || count <= 0 || reader->file == nullptr) return 0;
  const int64_t need = static_cast<int64_t>(size) * count;
  if (reader->position < 0 || reader->position + need > reader->fileEnd) return 0;
  auto* out = static_cast<uint8_t*>(dest);
  int64_t done = 0;
  while (done < need) {
    int64_t inBuffer = static_cast<int64_t>(reader->bufferStart) + reader->filled - reader->position;
    // Refilling starts at the read position, not at the end of the buffer. If 2 bytes of a 4-byte
    // element are left over, they are read again with the rest, so the byte-order step gets whole
    // elements.
    if (reader->position < reader->bufferStart || inBuffer < size) {
      int32_t left = reader->fileEnd - reader->position;
      int32_t n = left < reader->capacity ? left : reader->capacity;
      if (n < size || DbFile_Read(reader->file, reader->position, 0, reader->buffer, 1, n) != n) return 0;
      reader->bufferStart = reader->position;
      reader->filled = n;
      inBuffer = n;
    }
    int64_t whole = inBuffer / size;
    int64_t wanted = (need - done) / size;
    int32_t elements = static_cast<int32_t>(whole < wanted ? whole : wanted);
    ByteOrder_CopyElements(out + done, reader->buffer + (reader->position - reader->bufferStart), size, elements);
    reader->position += elements * size;
    done += static_cast<int64_t>(elements) * size;
  }
  return static_cast<int32_t>(need);
}

int DbReader_Skip(DbReader* reader, int64_t bytes) {
  if (bytes < 0 || reader->position + bytes > reader->fileEnd) return 0;
  reader->position = static_cast<int32_t>(reader->position + bytes);
  return 1;
}

// ---- Sub-database index ---------------------------------------------------------------

int32_t SubDb_ReadNameList(SubDbInfo* sub, DbReader* reader, int32_t reuse) {
  // With reuse 0 the names are allocated and kept; with reuse 1, on the second pass, they are only
  // compared, so a file whose names changed between the passes is refused. The result is the
  // list's size in bytes: a single five-letter name takes 2 + 2 + 5 + 1 = 10.
  const int32_t start = reader->position;
  int16_t count = 0;
  if (!ReadI16(reader, &count) || count < 0 || count > kMaxUnitTypeNames) return 0;
  if (reuse == 1) {
    if (count != sub->nameCount || (count > 0 && sub->names == nullptr)) return 0;
  } else {
    // The count is set before the names are read so that SubDb_FreeOwnNames can clear up after a
    // failure part-way.
    sub->nameCount = count;
    sub->names = static_cast<char**>(Mem_AllocZero(count, static_cast<int32_t>(sizeof(char*))));
    sub->classCodes = static_cast<uint8_t*>(Mem_AllocZero(count, 1));
  }
  char name[kPathBytes];
  for (int32_t k = 0; k < count; ++k) {
    int16_t n = 0;
    if (!ReadI16(reader, &n) || n < 0 || n >= kPathBytes) return 0;
    if (!ReadBytes(reader, name, n)) return 0;
    name[n] = '\0';
    // A name is a file's base name: a NUL inside it is no name.
    if (static_cast<int32_t>(std::strlen(name)) != n) return 0;
    uint8_t unused = 0;
    if (!ReadBytes(reader, &unused, 1)) return 0;
    if (reuse == 1) {
      if (std::strcmp(sub->names[k], name) != 0) return 0;
    } else {
      sub->names[k] = static_cast<char*>(Mem_Alloc(n + 1));
      std::memcpy(sub->names[k], name, static_cast<size_t>(n) + 1);
      // Held only until the speaker-wide table is built, which gives all names of a sub-database
      // the code of its keyword.
      sub->classCodes[k] = unused;
    }
  }
  return reader->position - start;
}

// The file holds whole columns one after another and the reader only goes forward, so the reads
// must keep this order: audio records, name indexes, unit records, duration codes, then for each
// boundary its spectral codes, join values and pitch values.
int SubDb_ReadColumns(SubDbInfo* sub, DbReader* reader) {
  const int32_t units = sub->unitCount;
  uint8_t record[kMaxRecordSize];
  for (int32_t i = 0; i < units; ++i) {
    if (!ReadBytes(reader, record, sub->recordSize)) return 0;
    UnitAudioRecord audio;
    UnpackCurrent(record, &audio);
    if (!AudioRecord_IsSound(audio)) return 0;
    if (sub->audioRecords != nullptr) {
      // Only the first kMinRecordSize bytes are held; a longer record's tail is read to stay in
      // step and then dropped.
      std::memcpy(sub->audioRecords + int64_t{i} * kMinRecordSize, record, kMinRecordSize);
    }
  }
  if (!ReadBytes(reader, sub->nameIndex, units)) return 0;
  if (!ReadBytes(reader, sub->unitRecords, units * kUnitRecordBytes)) return 0;
  if (!ReadBytes(reader, sub->durationCodes, units)) return 0;
  for (int32_t b = 0; b < kBoundaryCount; ++b) {
    if (!ReadI16Column(reader, sub->spectralCodes[b], units)) return 0;
    if (!ReadBytes(reader, sub->joinValues[b], units)) return 0;
    if (!ReadBytes(reader, sub->pitchValues[b], units)) return 0;
  }
  return 1;
}

// The old format stores each unit as one row, so every row is split over the columns here. If the
// block for held records was allocated, the row is also kept whole in it for UnitRecord_LoadOld.
int SubDb_ReadColumnsOld(SubDbInfo* sub, DbReader* reader) {
  uint8_t rec[kOldRecordSize];
  for (int32_t i = 0; i < sub->unitCount; ++i) {
    if (DbReader_Read(rec, reader, 1, kOldRecordSize) != kOldRecordSize) return 0;
    UnitAudioRecord audio;
    UnpackOld(rec, kOldFieldBase, kOldBoundaryGap, &audio);
    if (!AudioRecord_IsSound(audio)) return 0;
    if (sub->audioRecords != nullptr) {
      std::memcpy(sub->audioRecords + int64_t{i} * kOldRecordSize, rec, kOldRecordSize);
    }
    std::memcpy(sub->unitRecords[i].bytes, rec, kUnitRecordBytes);
    sub->nameIndex[i] = rec[7];
    sub->durationCodes[i] = rec[24];
    for (int32_t b = 0; b < kBoundaryCount; ++b) {
      // Boundaries repeat every five bytes: for b = 1 the code is at 31 and 32, the join value at
      // 33 and the pitch value at 34.
      const int32_t at = 26 + 5 * b;
      sub->spectralCodes[b][i] = Field_I16(rec + at);
      sub->joinValues[b][i] = rec[at + 2];
      sub->pitchValues[b][i] = rec[at + 3];
    }
  }
  return 1;
}

int32_t ClassKeyword_Code(const char* keyword) {
  struct Entry {
    const char* keyword;
    int32_t code;
  };
  static constexpr Entry kTable[] = {
      {"GEN", 0}, {"DOMAIN", 1}, {"ABC", 2}, {"NUM", 3}, {"SYL", 7}, {"NUM_SPLIT", 8}, {"ENG", 9}, {"EXP", 12},
  };
  // Matching is exact and case matters; a missing or unknown keyword is not an error but gets the
  // catch-all code.
  if (keyword == nullptr) return kClassCodeOther;
  for (const Entry& e : kTable) {
    if (std::strcmp(keyword, e.keyword) != 0) continue;
    if (e.code == 9 && !kClassKeywordHasEng) return kClassCodeOther;
    return e.code;
  }
  return kClassCodeOther;
}

// Works in two passes over the index files. The first only measures them, since the column sizes
// and each sub-database's first unit depend on the unit counts; the second fills the columns and
// leaves the files open for reading single records later.
int Read_Total_Unit_List(UnitDatabase* db, const char* dblistPath) {
  if (db == nullptr || dblistPath == nullptr) return 0;
  // A reload replaces what an earlier load left.
  UnitFiles_Close(db);
  UnitList_Release(db);

  // 1. The list.
  int32_t length = 0;
  uint8_t* text = DbFile_ReadWhole(dblistPath, &length, 1);
  if (text == nullptr) return 0;
  text[length] = '\0';
  char* cursor = reinterpret_cast<char*>(text);
  char* end = cursor + length;
  int32_t count = 0;
  const char* token = Buffer_NextToken(&cursor, end);
  bool ok = token != nullptr && ParseCount(token, &count) && count >= 1 && count <= kMaxSubDatabases;
  for (int32_t s = 0; ok && s < count; ++s) {
    const char* name = Buffer_NextToken(&cursor, end);
    const char* keyword = name ? Buffer_NextToken(&cursor, end) : nullptr;
    if (keyword == nullptr || std::strlen(name) >= kSubDbNameBytes || std::strlen(keyword) >= kClassKeywordBytes) {
      ok = false;
      break;
    }
    std::strcpy(db->subDbNames[s], name);
    std::strcpy(db->classKeywords[s], keyword);
    size_t n = std::strlen(db->subDbNames[s]);
    // The list may name an index with or without its suffix; a name that is nothing but the suffix
    // becomes empty and fails below.
    if (n >= 4 && std::strcmp(db->subDbNames[s] + n - 4, kIndexFileSuffix) == 0) db->subDbNames[s][n - 4] = '\0';
    if (db->subDbNames[s][0] == '\0') ok = false;
  }
  Mem_Free(text);
  if (!ok) return 0;
  db->subDbCount = static_cast<int16_t>(count);

  // The index files lie in "mc_idx_tbl" beside the list.
  char folder[kPathBytes] = "";
  const char* base = Path_BaseName(dblistPath);
  size_t folderLen = static_cast<size_t>(base - dblistPath);
  if (folderLen + std::strlen(kIndexFolderName) >= sizeof folder) return 0;
  std::memcpy(folder, dblistPath, folderLen);
  std::strcpy(folder + folderLen, kIndexFolderName);

  // 2.-3. First pass: headers, names and unit counts.
  auto* buffer = static_cast<uint8_t*>(Mem_Alloc(kDbReaderBufferBytes));
  auto fail = [&] {
    Mem_Free(buffer);
    UnitList_Release(db);
    return 0;
  };
  int64_t total = 0;
  int32_t names = 0;
  for (int32_t s = 0; s < count; ++s) {
    SubDbInfo* sub = &db->subDbs[s];
    char path[kPathBytes];
    if (!Join3(path, folder, db->subDbNames[s], kIndexFileSuffix)) return fail();
    DbFile* f = DbFile_Open(path, "rb");
    if (f == nullptr) return fail();
    bool surveyed = SubDb_Survey(sub, f, buffer);
    DbFile_Close(f);
    if (!surveyed) return fail();
    const SubDbInfo& first = db->subDbs[0];
    // The block keeps one format and one record size for all units, so the sub-databases have to
    // agree on both.
    if (sub->formatFlag != first.formatFlag || sub->recordSize != first.recordSize) return fail();
    // Units are numbered on across sub-databases: with 300 and 200 units the second starts at unit
    // 300 of 500.
    sub->firstUnit = static_cast<int32_t>(total);
    sub->nameBase = static_cast<int16_t>(names);
    total += sub->unitCount;
    names += sub->nameCount;
    if (total > kMaxUnitTotal || names > kMaxUnitTypeNames) return fail();
  }
  if (total < 1) return fail();
  db->unitTotal = static_cast<int32_t>(total);

  // 4. The per-unit columns.
  const int32_t units = db->unitTotal;
  db->classIndex = AllocColumn<int32_t>(units);
  // Outside history mode the counters stay null, and the history functions take null as a reason
  // to refuse.
  if (db->historyMode == 1) {
    db->candidateCounts = AllocColumn<int32_t>(units);
    db->chosenCounts = AllocColumn<int32_t>(units);
  }
  for (int32_t b = 0; b < kBoundaryCount; ++b) {
    db->spectralCodes[b] = AllocColumn<int16_t>(units);
    db->joinValues[b] = AllocColumn<uint8_t>(units);
    db->pitchValues[b] = AllocColumn<uint8_t>(units);
  }
  db->durationCodes = AllocColumn<uint8_t>(units);
  db->unitRecords = AllocColumn<UnitRecord>(units);
  db->nameIndex = AllocColumn<uint8_t>(units);
  // Without this block the records are read from the index files instead.
  db->audioRecords = static_cast<uint8_t*>(Mem_AllocZero(units, UnitDb_HeldRecordBytes(db->subDbs[0].formatFlag)));

  // 5. Second pass: the columns; the file stays open for the audio records.
  for (int32_t s = 0; s < count; ++s) {
    SubDbInfo* sub = &db->subDbs[s];
    char path[kPathBytes];
    if (!Join3(path, folder, db->subDbNames[s], kIndexFileSuffix)) return fail();
    sub->file = DbFile_Open(path, "rb");
    if (sub->file == nullptr) return fail();
    DbReader reader;
    DbReader_Init(&reader, sub->file, sub->headerSize, buffer, kDbReaderBufferBytes);
    int32_t listBytes = SubDb_ReadNameList(sub, &reader, 1);
    int32_t unitCount = 0;
    if (listBytes <= 0 || !ReadI32(&reader, &unitCount) || unitCount != sub->unitCount) return fail();
    PointSlices(db, sub);
    if (sub->formatFlag == 1) {
      int16_t recordSize = 0;
      if (!ReadI16(&reader, &recordSize) || recordSize != sub->recordSize) return fail();
      if (sub->headerSize + listBytes + 6 != sub->dataStart) return fail();
      if (!SubDb_ReadColumns(sub, &reader)) return fail();
    } else {
      if (listBytes + 4 != sub->dataStart) return fail();
      if (!SubDb_ReadColumnsOld(sub, &reader)) return fail();
    }
    // Name indexes count within the sub-database; they become speaker-wide.
    for (int32_t i = 0; i < sub->unitCount; ++i) {
      // Checked before the shift: afterwards an index past this list would pass as a name of the
      // next sub-database. With a base of 5, local index 2 becomes 7.
      if (sub->nameIndex[i] >= sub->nameCount) return fail();
      sub->nameIndex[i] = static_cast<uint8_t>(sub->nameIndex[i] + sub->nameBase);
    }
  }

  // 6. The speaker-wide name table takes over the sub-databases' names.
  db->nameCount = static_cast<int16_t>(names);
  // The name strings move here by pointer, not by copy. From this line on UnitList_Release treats
  // the names as shared, so no failure return may come before the loop below has taken all of them
  // over.
  db->names = static_cast<char**>(Mem_AllocZero(names, static_cast<int32_t>(sizeof(char*))));
  db->nameClassCodes = static_cast<uint8_t*>(Mem_AllocZero(names, 1));
  for (int32_t s = 0; s < count; ++s) {
    SubDbInfo* sub = &db->subDbs[s];
    const uint8_t code = static_cast<uint8_t>(ClassKeyword_Code(db->classKeywords[s]));
    for (int32_t k = 0; k < sub->nameCount; ++k) {
      db->names[sub->nameBase + k] = sub->names[k];
      db->nameClassCodes[sub->nameBase + k] = code;
    }
    Mem_Free(sub->names);
    Mem_Free(sub->classCodes);
    sub->names = db->names + sub->nameBase;
    sub->classCodes = db->nameClassCodes + sub->nameBase;
  }

  // 7.-8. One format and one record size for all.
  Mem_Free(buffer);
  // Set to null because the checks below can still call fail, which frees buffer again.
  buffer = nullptr;
  db->formatFlag = db->subDbs[0].formatFlag;
  if (db->formatFlag == 0) {
    db->oldFieldBase = kOldFieldBase;
    db->oldBoundaryGap = kOldBoundaryGap;
  }
  db->recordSize = db->subDbs[0].recordSize;

  // 9.-10. Per-unit checks and the kind of expressive units.
  const int32_t cepstralCount = db->cepstralDistance.count;
  for (int32_t u = 0; u < units; ++u) {
    if (db->nameIndex[u] >= db->nameCount) return fail();
    UnitRecord& r = db->unitRecords[u];
    if (!UnitRecord_IsSound(r)) return fail();
    for (int32_t b = 0; b < kBoundaryCount; ++b) {
      const int16_t code = db->spectralCodes[b][u];
      if (Spectral_Index(code) >= cepstralCount || Spectral_Class(code) > kMaxSpectralClass) return fail();
    }
    // Only the masked bits count as the kind. The change has to happen before PhoneClass_Read,
    // which compares the file's keys with keys made from this byte.
    if (db->nameClassCodes[db->nameIndex[u]] == kClassCodeExp && (r.bytes[kUnitKindByte] & kUnitKindMask) == 0) {
      r.bytes[kUnitKindByte] = static_cast<uint8_t>(r.bytes[kUnitKindByte] | 1);
    }
  }
  // Nothing follows the last unit.
  db->unitRecords[units - 1].bytes[kUnitKindByte] &= static_cast<uint8_t>(~kUnitContinuesBit);
  return 1;
}

// ---- Classes ----------------------------------------------------------------------------

int PhoneClass_Read(UnitDatabase* db, const char* path) {
  if (db == nullptr || db->unitRecords == nullptr) return 0;
  ClassTable_Free(&db->classes);
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return 0;
  const int32_t size = f->size;
  const int32_t capacity = size < kDbReaderBufferBytes ? size : kDbReaderBufferBytes;
  if (capacity <= 0) {
    DbFile_Close(f);
    return 0;
  }
  auto* buffer = static_cast<uint8_t*>(Mem_Alloc(capacity));
  DbReader reader;
  DbReader_Init(&reader, f, 0, buffer, capacity);
  UnitClassTable& c = db->classes;
  const int32_t total = db->unitTotal;
  int32_t fileTotal = 0;
  int32_t classCount = 0;
  uint8_t keySize = 0;
  bool ok = ReadI32(&reader, &fileTotal) && fileTotal == total && ReadI32(&reader, &classCount) &&
            ReadBytes(&reader, &keySize, 1) && keySize == kUnitClassKeyBytes;
  // Every class has a member, and the file must hold all it declares.
  ok = ok && classCount >= 1 && classCount <= total &&
       9 + static_cast<int64_t>(classCount) * (static_cast<int64_t>(sizeof(UnitClassSize)) + kUnitClassKeyBytes) +
               4 * static_cast<int64_t>(total) <=
           size;
  // The fixed part is 9 bytes, two 4-byte counts and the key size. The file was measured against
  // its declared arrays before this point, so nothing is allocated from counts it cannot back.
  if (ok) {
    c.count = classCount;
    c.sizes = AllocColumn<UnitClassSize>(classCount);
    c.keys = AllocColumn<UnitClassKey>(classCount);
    c.members = AllocColumn<int32_t>(total);
    c.firstMember = static_cast<int32_t**>(Mem_AllocZero(classCount, static_cast<int32_t>(sizeof(int32_t*))));
    ok = ReadSizeColumn(&reader, c.sizes, classCount) && ReadBytes(&reader, c.keys, classCount * kUnitClassKeyBytes) &&
         ReadI32Column(&reader, c.members, total);
  }
  Mem_Free(buffer);
  DbFile_Close(f);

  // Sizes add up, keys ascend, every unit is a member of exactly one class.
  int64_t running = 0;
  for (int32_t i = 0; ok && i < c.count; ++i) {
    if (c.sizes[i] < 1) ok = false;
    // Equal neighbours fail as well, so a key names one class.
    if (i > 0 && UnitKey_CompareBytes(c.keys[i - 1].bytes, c.keys[i].bytes, kUnitClassKeyBytes) >= 0) ok = false;
    // Sizes 3, 2 and 4 put the first members at 0, 3 and 5. The pointer is set only while the sum
    // stays within members, and the sum is 64 bits wide so that bad sizes cannot wrap it back into
    // range.
    if (ok && running + c.sizes[i] <= total) c.firstMember[i] = c.members + running;
    running += c.sizes[i];
  }
  ok = ok && running == total;
  if (ok) {
    auto* seen = static_cast<uint8_t*>(Mem_AllocZero(total, 1));
    for (int32_t m = 0; ok && m < total; ++m) {
      const int32_t u = c.members[m];
      // There are exactly total members, so if none is out of range or seen twice, none is missing
      // either.
      if (u < 0 || u >= total || seen[u] != 0) {
        ok = false;
      } else {
        seen[u] = 1;
      }
    }
    Mem_Free(seen);
  }
  // Each class holds the units of its own key.
  for (int32_t i = 0; ok && i < c.count; ++i) {
    UnitClassKey key;
    UnitClassKey_Make(db->unitRecords[c.firstMember[i][0]], &key);
    // Looking up the first member's key proves that the search finds this class; the others then
    // need just a comparison with the class key.
    if (UnitClassKey_Find(c, key) != i) ok = false;
    for (int32_t m = 1; ok && m < c.sizes[i]; ++m) {
      UnitClassKey_Make(db->unitRecords[c.firstMember[i][m]], &key);
      if (UnitKey_CompareBytes(key.bytes, c.keys[i].bytes, kUnitClassKeyBytes) != 0) ok = false;
    }
  }
  if (!ok) {
    ClassTable_Free(&c);
    return 0;
  }
  return 1;
}

// Turns the class lists round, so that a unit's class is found by one index into classIndex. Every
// entry is set, because the read has proved that each unit is in one class.
int Make_PhoneClass(UnitDatabase* db, const char* path) {
  if (PhoneClass_Read(db, path) != 1) return 0;
  const UnitClassTable& c = db->classes;
  for (int32_t i = 0; i < c.count; ++i) {
    for (int32_t m = 0; m < c.sizes[i]; ++m) db->classIndex[c.firstMember[i][m]] = i;
  }
  return 1;
}

int HalfPhoneClass_Read(UnitDatabase* db, const char* path) {
  if (db == nullptr || db->classes.count <= 0) return 0;
  ContextKeyIndex_Free(&db->contextIndex);
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return 0;
  const int32_t classCount = db->classes.count;
  const int32_t size = f->size;
  // Two lists of a count and classCount entries, 4 bytes each: 100 classes need 808 bytes.
  bool ok = 8 + 8 * static_cast<int64_t>(classCount) <= size;
  const int32_t capacity = size < kDbReaderBufferBytes ? size : kDbReaderBufferBytes;
  uint8_t* buffer = ok ? static_cast<uint8_t*>(Mem_Alloc(capacity)) : nullptr;
  DbReader reader;
  DbReader_Init(&reader, f, 0, buffer, capacity);
  auto* seen = static_cast<uint8_t*>(Mem_AllocZero(classCount, 1));
  for (int32_t side = 0; ok && side < 2; ++side) {
    ContextKeyList& list = db->contextIndex.sides[side];
    int32_t n = 0;
    if (!ReadI32(&reader, &n) || n != classCount) {
      ok = false;
      break;
    }
    list.classes = AllocColumn<int32_t>(classCount);
    list.count = classCount;
    if (!ReadI32Column(&reader, list.classes, classCount)) {
      ok = false;
      break;
    }
    // Every class once, in context-key order.
    std::memset(seen, 0, static_cast<size_t>(classCount));
    UnitContextKey before;
    UnitContextKey here;
    for (int32_t p = 0; ok && p < classCount; ++p) {
      const int32_t cls = list.classes[p];
      if (cls < 0 || cls >= classCount || seen[cls] != 0) {
        ok = false;
        break;
      }
      seen[cls] = 1;
      UnitContextKey_Make(db->classes.keys[cls], &here, side + 1);
      // Equal context keys may follow each other, so classes can share one; only a descending step
      // is wrong. Class keys, by contrast, must strictly ascend.
      if (p > 0 && UnitKey_CompareBytes(before.bytes, here.bytes, kUnitContextKeyBytes) > 0) ok = false;
      before = here;
    }
  }
  Mem_Free(seen);
  Mem_Free(buffer);
  DbFile_Close(f);
  if (!ok) {
    ContextKeyIndex_Free(&db->contextIndex);
    return 0;
  }
  return 1;
}

int Make_HalfPhoneClass(UnitDatabase* db, const char* path) { return HalfPhoneClass_Read(db, path); }

// ---- Distance tables ---------------------------------------------------------------------

int Read_Dist_Table(TriangleTable* table, const char* path) {
  if (table == nullptr) return -1;
  TriangleTable_Free(table);
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return -1;
  uint8_t head[2];
  int16_t n = 0;
  if (f->size >= 2 && DbFile_Read(f, 0, 0, head, 2, 1) == 1) n = Le_I16(head);
  // A lower triangle with its diagonal: n = 3 gives 6 values, so the file needs 2 + 24 = 26 bytes.
  const int64_t valueCount = static_cast<int64_t>(n) * (n + 1) / 2;
  if (n < 1 || 2 + 4 * valueCount > f->size || 4 * valueCount > kMaxMemRequest) {
    DbFile_Close(f);
    return -1;
  }
  table->values = AllocColumn<int32_t>(static_cast<int32_t>(valueCount));
  table->rows = static_cast<int32_t**>(Mem_AllocZero(n, static_cast<int32_t>(sizeof(int32_t*))));
  uint8_t chunk[4 * kColumnChunk];
  bool ok = true;
  for (int64_t at = 0; ok && at < valueCount;) {
    int32_t m = valueCount - at < kColumnChunk ? static_cast<int32_t>(valueCount - at) : kColumnChunk;
    if (DbFile_Read(f, static_cast<int32_t>(2 + 4 * at), 0, chunk, 4, m) != m) {
      ok = false;
      break;
    }
    for (int32_t i = 0; i < m; ++i) table->values[at + i] = Le_I32(chunk + 4 * i);
    at += m;
  }
  DbFile_Close(f);
  if (!ok) {
    TriangleTable_Free(table);
    return -1;
  }
  // The count is set only when all values are in, so a table that failed keeps a count of 0.
  table->count = n;
  // Row 2 starts at value 3, after rows of one and two values. The join cost computes the same
  // starts without these pointers, so the layout cannot change here alone.
  for (int32_t i = 0; i < n; ++i) table->rows[i] = table->values + static_cast<int64_t>(i) * (i + 1) / 2;
  return 1;
}

int Make_Dist_Table(UnitDatabase* db) {
  TriangleTable* t = &db->classDistance;
  TriangleTable_Free(t);
  constexpr int32_t n = kClassDistanceCount;
  t->values = AllocColumn<int32_t>(n * (n + 1) / 2);
  t->rows = static_cast<int32_t**>(Mem_AllocZero(n, static_cast<int32_t>(sizeof(int32_t*))));
  t->count = n;
  for (int32_t a = 0; a < n; ++a) {
    int32_t* row = t->values + a * (a + 1) / 2;
    t->rows[a] = row;
    for (int32_t b = 0; b <= a; ++b) {
      const uint32_t diff = static_cast<uint32_t>(a - b);
      const uint32_t sum = static_cast<uint32_t>(a + b);
      // The squared difference over the sum, scaled: for 200 and 100, 10000 * 32768 / 300 =
      // 1092266, doubled to 2184532. Unsigned 32 bits suffice for indexes up to 255, where the
      // product peaks at 65025 * 32768 = 2130739200. A sum of 0 occurs only at row 0 and would
      // divide by zero.
      row[b] = sum == 0 ? 0 : static_cast<int32_t>(2 * (diff * diff * 32768u / sum));
    }
  }
  return 1;
}

void TriangleTable_Free(TriangleTable* table) {
  if (table == nullptr) return;
  Mem_Free(table->rows);
  Mem_Free(table->values);
  table->rows = nullptr;
  table->values = nullptr;
  table->count = 0;
}

// ---- Usage history -----------------------------------------------------------------------

int UnitHistory_ReadFile(SubDbInfo* sub, const char* path) {
  if (sub == nullptr || path == nullptr || sub->candidateCounts == nullptr || sub->chosenCounts == nullptr) return 0;
  const int32_t units = sub->unitCount;
  // The counters are written to a plain file at this path; read that one
  // when it is there, the container's copy otherwise.
  PlainFile* plain = DbFile_IsInsideBaseDir(path) ? PlainFile_Open(path, "rb") : nullptr;
  // At most one of the two is opened, and which one decides below how it is read and closed.
  DbFile* packed = plain == nullptr ? DbFile_Open(path, "rb") : nullptr;
  if (plain == nullptr && packed == nullptr) {
    // No file is a normal start, not an error: counting begins at zero.
    std::memset(sub->candidateCounts, 0, sizeof(int32_t) * static_cast<size_t>(units));
    std::memset(sub->chosenCounts, 0, sizeof(int32_t) * static_cast<size_t>(units));
    return 1;
  }
  DbFile* f = plain != nullptr ? plain : packed;
  const int64_t bytes = 4 + 8 * static_cast<int64_t>(units);
  bool ok = f->size >= bytes;
  uint8_t* data = ok ? static_cast<uint8_t*>(Mem_Alloc(static_cast<int32_t>(bytes))) : nullptr;
  if (ok && plain != nullptr) {
    ok = PlainFile_Seek(plain, 0, 0) == 0 && PlainFile_Read(data, 1, static_cast<int32_t>(bytes), plain) == bytes;
  } else if (ok) {
    ok = DbFile_Read(packed, 0, 0, data, 1, static_cast<int32_t>(bytes)) == bytes;
  }
  // A file for another number of units is refused before any counter is touched, since its pairs
  // would belong to other units.
  ok = ok && Field_I32(data) == units;
  for (int32_t i = 0; ok && i < units; ++i) {
    // Each unit has a pair of 4-byte counters after the 4-byte unit count: unit 3 is at bytes 28
    // and 32.
    sub->candidateCounts[i] = Field_I32(data + 4 + 8 * i);
    sub->chosenCounts[i] = Field_I32(data + 8 + 8 * i);
  }
  Mem_Free(data);
  if (plain != nullptr) {
    PlainFile_Close(plain);
  } else {
    DbFile_Close(packed);
  }
  return ok ? 1 : 0;
}

// Writes the layout that UnitHistory_ReadFile expects, including the unit count, which the reader
// compares with its own.
int UnitHistory_WriteFile(const SubDbInfo* sub, const char* path) {
  if (sub == nullptr || sub->candidateCounts == nullptr || sub->chosenCounts == nullptr) return 0;
  DbFile* f = DbFile_Open(path, "wb");
  if (f == nullptr) return 0;
  const int32_t units = sub->unitCount;
  const int32_t bytes = 4 + 8 * units;
  auto* data = static_cast<uint8_t*>(Mem_Alloc(bytes));
  Le_PutU32(data, static_cast<uint32_t>(units));
  for (int32_t i = 0; i < units; ++i) {
    Le_PutU32(data + 4 + 8 * i, static_cast<uint32_t>(sub->candidateCounts[i]));
    Le_PutU32(data + 8 + 8 * i, static_cast<uint32_t>(sub->chosenCounts[i]));
  }
  const bool ok = DbFile_Write(f, 0, 0, data, 1, bytes) == bytes;
  Mem_Free(data);
  DbFile_Close(f);
  return ok ? 1 : 0;
}

// ---- Audio records at synthesis time -------------------------------------------------------

namespace {

const SubDbInfo* SubDbOfUnit(const UnitDatabase& db, int32_t unit) {
  if (unit < 0 || unit >= db.unitTotal || db.subDbCount < 1) return nullptr;
  // Going from the last back matters when a sub-database is empty: it has the same first unit as
  // the one after it, and the later one is the owner. With first units 0, 300 and 300, unit 300
  // belongs to the third.
  for (int32_t s = db.subDbCount - 1; s >= 0; --s) {
    if (db.subDbs[s].firstUnit <= unit) return &db.subDbs[s];
  }
  return nullptr;
}

// Reads unit u's stored record; null when it lies beyond its file's end.
// The records held at load are served from memory.
const uint8_t* ReadStoredRecord(const UnitDatabase& db, int32_t unit, UnitRecordBuffer* buffer) {
  const SubDbInfo* sub = SubDbOfUnit(db, unit);
  if (sub == nullptr || sub->file == nullptr || sub->recordSize < 1 || sub->recordSize > kMaxRecordSize) return nullptr;
  const int64_t offset = sub->dataStart + static_cast<int64_t>(unit - sub->firstUnit) * sub->recordSize;
  if (offset + sub->recordSize > sub->file->size) return nullptr;
  // The held block has its own stride, which can be shorter than the file's record size, so the
  // offset is counted again. The copy goes into the caller's buffer, and that buffer's next use
  // overwrites the result.
  if (sub->audioRecords != nullptr && db.audioRecords != nullptr) {
    const int32_t bytes = UnitDb_HeldRecordBytes(sub->formatFlag);
    std::memcpy(buffer->bytes, sub->audioRecords + static_cast<int64_t>(unit - sub->firstUnit) * bytes,
                static_cast<size_t>(bytes));
    return buffer->bytes;
  }
  if (DbFile_Read(sub->file, static_cast<int32_t>(offset), 0, buffer->bytes, 1, sub->recordSize) != sub->recordSize) {
    return nullptr;
  }
  return buffer->bytes;
}

}  // namespace

int UnitRecord_Load(UnitAudioRecord* dest, int32_t unit, UnitRecordBuffer* buffer, const UnitDatabase& db) {
  // Both formats end in the same steps: dest is written only after the record passed its checks,
  // so a failure leaves it as it was, and the name index comes from the column, where it already
  // counts speaker-wide.
  if (db.formatFlag == 0) return UnitRecord_LoadOld(dest, unit, buffer, db);
  const uint8_t* rec = ReadStoredRecord(db, unit, buffer);
  if (rec == nullptr) return 0;
  UnitAudioRecord audio;
  UnpackCurrent(rec, &audio);
  if (!AudioRecord_IsSound(audio)) return 0;
  audio.nameIndex = db.nameIndex[unit];
  *dest = audio;
  return 1;
}

int UnitRecord_LoadOld(UnitAudioRecord* dest, int32_t unit, UnitRecordBuffer* buffer, const UnitDatabase& db) {
  const int32_t base = db.oldFieldBase;
  const int32_t gap = db.oldBoundaryGap;
  // The fields must lie inside the record.
  if (base < 0 || gap < 0 || base + 18 + 2 * (gap + 1) >= db.recordSize) return 0;
  const uint8_t* rec = ReadStoredRecord(db, unit, buffer);
  if (rec == nullptr) return 0;
  UnitAudioRecord audio;
  UnpackOld(rec, base, gap, &audio);
  if (!AudioRecord_IsSound(audio)) return 0;
  audio.nameIndex = db.nameIndex[unit];
  *dest = audio;
  return 1;
}

int SpeechUnitDb_Free(UnitDatabase* db) {
  if (db == nullptr) return 1;
  UnitList_Release(db);
  ClassTable_Free(&db->classes);
  ContextKeyIndex_Free(&db->contextIndex);
  return 1;
}

// ---- Loader steps ------------------------------------------------------------------------

int load_dist_table(UnitDatabase* db, const char* ttsdataPath, int16_t* error) {
  char path[kPathBytes];
  if (!Path_Join(path, ttsdataPath, kCepstralTableFileName)) return Fail(error, kLoadErrorDistanceTable);
  if (Read_Dist_Table(&db->cepstralDistance, path) < 0) return Fail(error, kLoadErrorDistanceTable);
  if (Make_Dist_Table(db) < 0) return Fail(error, kLoadErrorDistanceTable);
  return 1;
}

// The order is fixed: classes are checked against the unit records, and the half-phone lists
// against the class table.
int load_phone_idx(UnitDatabase* db, const char* speakerRoot, int16_t* error) {
  char path[kPathBytes];
  if (!Path_Join(path, speakerRoot, kDbListFileName) || Read_Total_Unit_List(db, path) == 0) {
    return Fail(error, kLoadErrorPhoneIndex);
  }
  if (!Path_Join(path, speakerRoot, kClassFileName) || Make_PhoneClass(db, path) == 0) {
    return Fail(error, kLoadErrorPhoneIndex);
  }
  if (!Path_Join(path, speakerRoot, kHalfPhoneClassFileName) || Make_HalfPhoneClass(db, path) == 0) {
    return Fail(error, kLoadErrorPhoneIndex);
  }
  return 1;
}

int UnitHistory_Load(UnitDatabase* db, const char* indexPath) {
  for (int32_t s = 0; s < db->subDbCount; ++s) {
    char path[kPathBytes];
    // The parts are joined without a separator, so indexPath has to bring its own.
    if (!Join3(path, indexPath, db->subDbNames[s], kHistoryFileSuffix)) return -1;
    if (UnitHistory_ReadFile(&db->subDbs[s], path) != 1) return -1;
  }
  return 1;
}

// A file that cannot be written is passed over and the others are still saved.
void UnitHistory_Save(const UnitDatabase* db, const char* indexPath) {
  for (int32_t s = 0; s < db->subDbCount; ++s) {
    char path[kPathBytes];
    if (Join3(path, indexPath, db->subDbNames[s], kHistoryFileSuffix)) UnitHistory_WriteFile(&db->subDbs[s], path);
  }
}

namespace {

// Each unit's coded audio (codedSize bytes at its audio position) must lie
// inside its ".dat" and its pitch marks (one byte each; the right half starts
// on the last mark of the left) inside its ".upm": a cut or emptied file
// opens like a whole one, and would be read past its end at synthesis time.
int UnitFiles_CoverUnits(const UnitDatabase* db, int16_t* error) {
  UnitRecordBuffer buffer{};
  for (int32_t u = 0; u < db->unitTotal; ++u) {
    UnitAudioRecord a{};
    if (UnitRecord_Load(&a, u, &buffer, *db) != 1 || a.nameIndex >= db->nameCount) {
      return Fail(error, kLoadErrorAudioFile);
    }
    const int64_t audioEnd = static_cast<int64_t>(a.audioPosition) + a.codedSize;
    if (audioEnd > db->audioFiles[a.nameIndex]->size) return Fail(error, kLoadErrorAudioFile);
    // The halves share one mark: 5 left and 4 right need 5 - 1 + 4 = 8. The outer maximum covers a
    // right half without marks, where all 5 left ones still count, and the inner one keeps an
    // empty left half from giving -1.
    const int32_t marks = std::max<int32_t>(a.firstHalfMarks, std::max(a.firstHalfMarks - 1, 0) + a.secondHalfMarks);
    const int64_t marksEnd = static_cast<int64_t>(a.pitchMarkPosition) + marks;
    if (marksEnd > db->pitchMarkFiles[a.nameIndex]->size) return Fail(error, kLoadErrorPitchMarkFile);
  }
  return 1;
}

}  // namespace

int load_main_db(UnitDatabase* db, const char* audioPath, const char* pitchMarkPath, int16_t* error) {
  UnitFiles_Close(db);
  const int32_t n = db->nameCount;
  struct Kind {
    DbFile*** files;
    const char* folder;
    const char* suffix;
    int16_t code;
  };
  const Kind kinds[] = {{&db->audioFiles, audioPath, kAudioFileSuffix, kLoadErrorAudioFile},
                        {&db->pitchMarkFiles, pitchMarkPath, kPitchMarkFileSuffix, kLoadErrorPitchMarkFile}};
  for (const Kind& kind : kinds) {
    *kind.files = static_cast<DbFile**>(Mem_AllocZero(n, static_cast<int32_t>(sizeof(DbFile*))));
    for (int32_t k = 0; k < n; ++k) {
      char path[kPathBytes];
      if (Join3(path, kind.folder, db->names[k], kind.suffix)) (*kind.files)[k] = DbFile_Open(path, "rb");
      // A path too long to build leaves the slot null and so counts like a file that would not
      // open; the files opened so far are closed again.
      if ((*kind.files)[k] == nullptr) {
        UnitFiles_Close(db);
        return Fail(error, kind.code);
      }
    }
  }
  if (UnitFiles_CoverUnits(db, error) != 1) {
    UnitFiles_Close(db);
    return -1;
  }
  // A window that cannot be held is read from its file as before.
  for (int32_t k = 0; k < n; ++k) DbFile_Hold(db->pitchMarkFiles[k]);
  return 1;
}

// Also serves a load that stopped half-way, where one array or some slots are still null.
void UnitFiles_Close(UnitDatabase* db) {
  for (DbFile** files : {db->audioFiles, db->pitchMarkFiles}) {
    if (files == nullptr) continue;
    for (int32_t k = 0; k < db->nameCount; ++k) {
      if (files[k] != nullptr) DbFile_Close(files[k]);
    }
    Mem_Free(files);
  }
  db->audioFiles = nullptr;
  db->pitchMarkFiles = nullptr;
}

void UnitDatabase_Unload(UnitDatabase* db, const char* indexPath) {
  TriangleTable_Free(&db->cepstralDistance);
  TriangleTable_Free(&db->classDistance);
  // The counters are written while the sub-databases still hold them; SpeechUnitDb_Free releases
  // both the columns and the list they belong to.
  if (db->historyMode == 1) UnitHistory_Save(db, indexPath);
  // The unit files are counted by the name table, so they go first.
  UnitFiles_Close(db);
  SpeechUnitDb_Free(db);
}
