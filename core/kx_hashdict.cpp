/*
 * Looks up words in dictionaries whose slots come from a perfect hash built beforehand. Loading
 * parses the hash parameters first, since their slot count fixes how large the index and check
 * files must be, then opens the other three files and tests that they cover the slots. A look-up
 * hashes the key to one slot, compares the two check bytes, follows the index to a record and
 * compares the whole key there, in memory if the three files are held, otherwise by file reads.
 * The named look-ups reach their dictionary through one atomic pointer to the published record.
 * Value decoding and a binary-searched word list stand apart from the hash.
 */
#include "core/kx_hashdict.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/kx_mem.h"
#include "core/kx_str.h"
#include "lang_build.h"

namespace {

// ---- Hash mixing -------------------------------------------------------------

// clang-format off
inline void Mix3(uint32_t& a, uint32_t& b, uint32_t& c) {
  // Subtractions and shifts wrap modulo 2^32 and must stay in this order: the parameter files were
  // computed for exactly this mix, so any change sends keys to other slots and stored words are no
  // longer found.
  a -= b; a -= c; a ^= (c >> 13);
  b -= c; b -= a; b ^= (a << 8);
  c -= a; c -= b; c ^= (b >> 13);
  a -= b; a -= c; a ^= (c >> 12);
  b -= c; b -= a; b ^= (a << 16);
  c -= a; c -= b; c ^= (b >> 5);
  a -= b; a -= c; a ^= (c >> 3);
  b -= c; b -= a; b ^= (a << 10);
  c -= a; c -= b; c ^= (b >> 15);
}

inline void Mix8(uint32_t* s) {
  uint32_t& a = s[0];
  uint32_t& b = s[1];
  uint32_t& c = s[2];
  uint32_t& d = s[3];
  uint32_t& e = s[4];
  uint32_t& f = s[5];
  uint32_t& g = s[6];
  uint32_t& h = s[7];
  // Each line feeds the words changed by the line before, so the eight steps cannot be reordered
  // or run side by side.
  a ^= b << 11; d += a; b += c;
  b ^= c >> 2;  e += b; c += d;
  c ^= d << 8;  f += c; d += e;
  d ^= e >> 16; g += d; e += f;
  e ^= f << 10; h += e; f += g;
  f ^= g >> 4;  a += f; g += h;
  g ^= h << 8;  b += g; h += a;
  h ^= a >> 9;  c += h; a += b;
}
// clang-format on

// The little-endian word of up to four key bytes (fewer at the key's end).
inline uint32_t KeyWord(const uint8_t* k, uint32_t n) {
  // Built byte by byte, so the result depends neither on the machine's byte order nor on
  // alignment. With n = 3 and bytes 01 02 03 the word is 0x00030201; the top byte stays 0.
  uint32_t w = 0;
  for (uint32_t i = 0; i < n && i < 4; ++i) w |= static_cast<uint32_t>(k[i]) << (8 * i);
  return w;
}

bool IsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// ---- Parameter tables --------------------------------------------------------

uint8_t HeldTabWidth(uint32_t tabSize) {
  // Tab sizes are powers of two by the time this is asked, so 1 to 8 give one byte, 16 to 1024
  // four bytes, 2048 alone two bytes, and 4096 upward one byte, which then is an index into the
  // scramble array.
  if (tabSize == 0) return 0;
  if (tabSize < kHashTabByteBelow) return 1;
  if (tabSize <= kHashTabWordUpTo) return 4;
  if (tabSize < kHashTabScrambleFrom) return 2;
  return 1;
}

uint32_t TabAt(const PerfectHashParams* p, uint32_t i) {
  // No bounds check on i: callers mask the hash with tabSize - 1, and parsing refuses a tab with
  // fewer than tabSize values.
  switch (p->tabWidth) {
    case 1:
      return static_cast<const uint8_t*>(p->tab)[i];
    case 2:
      return static_cast<const uint16_t*>(p->tab)[i];
    default:
      return static_cast<const uint32_t*>(p->tab)[i];
  }
}

void ClearParams(PerfectHashParams* p) {
  // Works on a half-parsed record too, because both entry points zero it before parsing and a
  // table not yet reached is still null. The final zeroing keeps a later free from seeing old
  // pointers.
  Mem_Free(p->scramble);
  Mem_Free(p->tab);
  Mem_Free(p->fileBytes);
  std::memset(p, 0, sizeof *p);
}

// Parses into `p` (already cleared); false leaves the tables for the caller
// to free.
bool ParseInto(PerfectHashParams* p, const uint8_t* b, int32_t length) {
  if (b == nullptr || length <= 0) return false;
  const int64_t n = length;
  // The mode byte sits just before base: at offset 3 after the tag, at offset 0 without it. Six
  // 32-bit words follow, so the shortest accepted file has 28 or 25 bytes.
  const int64_t base = (n >= 3 && b[0] == 'N' && b[1] == 'L' && b[2] == 'P') ? 4 : 1;
  if (base + 24 > n) return false;
  p->mode = b[base - 1];
  p->initialValue = Le_U32(b + base);
  p->rangeSize = Le_U32(b + base + 4);
  p->shift = Le_U32(b + base + 8);
  p->tabSize = Le_U32(b + base + 12);
  p->keyCount = Le_U32(b + base + 16);
  p->slotCount = Le_U32(b + base + 20);
  int64_t at = base + 24;

  const bool checksum = p->mode == kHashModeChecksum;
  // A slot's index entry lies at 4 * (slot + 1), which must stay a 32-bit
  // file offset.
  if (p->slotCount > (static_cast<uint32_t>(INT32_MAX) / 4) - 1) return false;
  // Each key needs a slot of its own.
  if (p->keyCount > p->slotCount) return false;
  // Shifting a 32-bit value by 32 or more is undefined in C++, and the slot computation shifts by
  // this amount.
  if (p->shift > 31) return false;
  // Slots are computed with the mask tabSize - 1, which reaches every entry only for a power of
  // two.
  if (p->tabSize != 0 && !IsPowerOfTwo(p->tabSize)) return false;
  // lookup2 with two or more keys, and the checksum hash always, read a tab.
  const bool needsTab = checksum || p->keyCount >= 2;
  if (needsTab && p->tabSize == 0) return false;
  // The checksum hash reads the range size and the scramble array.
  if (checksum && (!IsPowerOfTwo(p->rangeSize) || p->tabSize < kHashTabScrambleFrom)) return false;

  const bool scrambled = p->tabSize >= kHashTabScrambleFrom;
  if (scrambled) {
    if (at + 4 > n) return false;
    p->scrambleCount = Le_U32(b + at);
    at += 4;
    // Dividing the bytes left by 4, rather than multiplying the count, keeps a huge count from
    // wrapping. It also bounds the allocation below, and refusing 0 keeps scrambleCount - 1 from
    // wrapping to the largest value later on.
    if (p->scrambleCount == 0 || static_cast<int64_t>(p->scrambleCount) > (n - at) / 4) return false;
    p->scramble = static_cast<uint32_t*>(Mem_Alloc(static_cast<int32_t>(p->scrambleCount * 4)));
    for (uint32_t i = 0; i < p->scrambleCount; ++i) p->scramble[i] = Le_U32(b + at + 4 * i);
    at += 4 * static_cast<int64_t>(p->scrambleCount);
  }
  if (p->tabSize != 0) {
    if (at + 4 > n) return false;
    p->tabCount = Le_U32(b + at);
    at += 4;
    // Bytes per tab value in the file, which may differ from the width in memory: with tab size 8
    // each value takes four bytes in the file and one when held. The held width is at no point
    // larger, so the allocation cannot exceed the file's length.
    const int64_t stored = scrambled ? 1 : 4;
    // Every masked hash must find its tab value.
    if (p->tabCount < p->tabSize || static_cast<int64_t>(p->tabCount) > (n - at) / stored) return false;
    p->tabWidth = HeldTabWidth(p->tabSize);
    p->tab = Mem_Alloc(static_cast<int32_t>(p->tabCount * p->tabWidth));
    // For a scrambled tab this is the last valid scramble index, so the slot computation can index
    // the scramble array without a test of its own. As the indexes are single bytes, entries past
    // 255 cannot be reached.
    const uint32_t limit = scrambled ? p->scrambleCount - 1
                                     : (p->tabWidth == 1   ? 0xFFu
                                        : p->tabWidth == 2 ? 0xFFFFu
                                                           : 0xFFFFFFFFu);
    for (uint32_t i = 0; i < p->tabCount; ++i) {
      uint32_t v = scrambled ? b[at + i] : Le_U32(b + at + 4 * static_cast<int64_t>(i));
      // A value that does not fit its held width (or names no scramble
      // entry) would hash differently than the writer meant.
      if (v > limit) return false;
      switch (p->tabWidth) {
        case 1:
          static_cast<uint8_t*>(p->tab)[i] = static_cast<uint8_t>(v);
          break;
        case 2:
          static_cast<uint16_t*>(p->tab)[i] = static_cast<uint16_t>(v);
          break;
        default:
          static_cast<uint32_t*>(p->tab)[i] = v;
          break;
      }
    }
  }
  return true;
}

void PathOf(char (&out)[kPathBytes], const char* folder, const char* name, bool* ok) {
  // snprintf answers the length it wanted to write, so a result equal to the buffer size already
  // means a cut path. A cut path is emptied rather than used, since it could name another file.
  // The flag is only ever set to false, so a caller can build several paths and test it once.
  int n = std::snprintf(out, sizeof out, "%s/%s", folder, name);
  if (n < 0 || n >= static_cast<int>(sizeof out)) {
    out[0] = '\0';
    *ok = false;
  }
}

void Trace(bool traced, const char* message) {
  if (traced) Trace_TestOn(message);
}

void SetNames(HashDictFileNames* names, const char* params, const char* recordsSuffix, const char* index,
              const char* check) {
  std::snprintf(names->params, sizeof names->params, "%s", params);
  std::snprintf(names->records, sizeof names->records, "%sttsdict%s", kLangCode, recordsSuffix);
  std::snprintf(names->index, sizeof names->index, "%s", index);
  std::snprintf(names->check, sizeof names->check, "%s", check);
}

void ClearResult(HashDictResult* result) {
  if (result == nullptr) return;
  result->value[0] = 0;
  result->length = 0;
}

// 0 ends the whole value and 0xFF ends one field, so neither can occur as data.
inline bool IsDataByte(uint8_t b) { return b != 0 && b != 0xFF; }

// Every slot that the check file gives a key must have that key and its NUL
// inside the records file: a cut or emptied records file opens like a whole
// one and would only make words vanish at look-up time. Index and check are
// read in blocks, once per load.
bool RecordsCoverSlots(const HashDict* dict, uint32_t slots) {
  // Slots per block; the two buffers take 6 KB of stack. With 2500 slots the passes cover 1024,
  // 1024 and 452.
  constexpr uint32_t kBlock = 1024;
  uint8_t offsets[4 * kBlock];
  uint8_t checks[2 * kBlock];
  const int64_t recordsSize = dict->records->size;
  for (uint32_t first = 0; first < slots; first += kBlock) {
    const uint32_t n = slots - first < kBlock ? slots - first : kBlock;
    // Bytes, not words: Le_U32 puts them in order whatever the swap flag.
    const auto count = static_cast<int32_t>(n);
    // The index position is one entry further on than the slot, because the first word of that
    // file is the record size.
    if (DbFile_Read(dict->index, static_cast<int32_t>(4 * (first + 1)), SEEK_SET, offsets, 1, 4 * count) != 4 * count ||
        DbFile_Read(dict->check, static_cast<int32_t>(2 * first), SEEK_SET, checks, 1, 2 * count) != 2 * count) {
      return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
      const uint8_t keyLength = checks[2 * i];
      // A key length of 0 marks a slot without a key, whose offset is not examined.
      if (keyLength == 0) continue;
      // Summed in 64 bits so that an offset near 2^32 cannot wrap to a small number. A 5-byte key
      // at offset 100 needs bytes 100 to 105, so the file must have at least 106.
      if (static_cast<int64_t>(Le_U32(offsets + 4 * i)) + keyLength + 1 > recordsSize) return false;
    }
  }
  return true;
}

// HashDict_Find on held files: the same checks and answers as the reads
// through the file layer (a record cut by the end of its file is read as far
// as it goes), without copying the record first.
int32_t FindHeld(const HashDict* dict, const uint8_t* records, const uint8_t* index, const uint8_t* check,
                 const uint8_t* k, size_t keyLength, uint32_t slot, HashDictResult* result) {
  // Open checked that the index and check files cover every slot.
  if (static_cast<int64_t>(2) * slot + 2 > dict->check->size ||
      static_cast<int64_t>(4) * (slot + 1) + 4 > dict->index->size) {
    return -1;
  }
  const uint8_t* c = check + 2 * static_cast<size_t>(slot);
  // Turns most absent words away without touching the records: length and first byte must both
  // agree.
  if (c[0] != keyLength || c[1] != k[0]) return -1;
  const uint32_t offset = Le_U32(index + 4 * (static_cast<size_t>(slot) + 1));
  if (offset > static_cast<uint32_t>(INT32_MAX)) return -1;
  // Negative when the offset lies beyond the end, which the next line turns into 0 bytes. With
  // 1000 bytes of records, a record size of 200 and offset 950, got is 50, and a 4-byte key leaves
  // 45 bytes for the value.
  const int64_t room = static_cast<int64_t>(dict->records->size) - offset;
  const int64_t got = room < 0 ? 0 : (room < dict->recordSize ? room : static_cast<int64_t>(dict->recordSize));
  if (got < static_cast<int64_t>(keyLength) + 1) return -1;
  const uint8_t* record = records + offset;
  // The full comparison is required: the hash gives a slot to any string, also to words that were
  // not in the set. The NUL test keeps a key from matching the start of a longer one.
  if (std::memcmp(record, k, keyLength) != 0 || record[keyLength] != 0) return -1;
  const uint8_t* value = record + keyLength + 1;
  const size_t valueLength = strnlen(reinterpret_cast<const char*>(value), static_cast<size_t>(got) - keyLength - 1);
  if (result != nullptr) {
    // At least one byte of the record went to the key's NUL and the record size is capped by
    // kMaxHashDictRecord, so the value and its closing NUL fit the result buffer.
    std::memcpy(result->value, value, valueLength);
    result->value[valueLength] = 0;
    result->length = static_cast<int32_t>(valueLength);
  }
  return 1;
}

// Not an owning pointer: replacing it frees nothing. The release store and acquire load make a
// record's contents, written before publishing, visible to a thread that reads the pointer.
std::atomic<TaggerData*> g_active{nullptr};

}  // namespace

// ---- Names -------------------------------------------------------------------

void HashDict_TextAnalDicNames(HashDictFileNames* names) {
  if (names != nullptr) SetNames(names, "hashparams.rs", ".rs", "hashidx.rs", "hashcont.rs");
}

void HashDict_TppDictNames(HashDictFileNames* names) {
  if (names != nullptr) SetNames(names, "hashparams_tpp", "_tpp", "hashidx_tpp", "hashcont_tpp");
}

// ---- Hashes ------------------------------------------------------------------

uint32_t Hash_Lookup2(const uint8_t* key, uint32_t length, uint32_t initial) {
  // The golden-ratio constant of lookup2; like the mix, it is part of the agreement with the
  // stored parameters.
  uint32_t a = 0x9E3779B9u;
  uint32_t b = 0x9E3779B9u;
  uint32_t c = initial;
  const uint8_t* k = key;
  uint32_t len = length;
  // Leaves 0 to 11 bytes for the tail, which is mixed even when it is empty.
  while (len >= 12) {
    a += KeyWord(k, 4);
    b += KeyWord(k + 4, 4);
    c += KeyWord(k + 8, 4);
    Mix3(a, b, c);
    k += 12;
    len -= 12;
  }
  // The full length, not the remainder. It occupies the low byte of c, so in an 11-byte key bytes
  // 8 to 10 go to bits 8 to 31.
  c += length;
  // The last bytes: the first byte of c is taken by the length.
  if (len > 8) c += KeyWord(k + 8, len - 8) << 8;
  if (len > 4) b += KeyWord(k + 4, len - 4);
  if (len > 0) a += KeyWord(k, len);
  Mix3(a, b, c);
  return c;
}

void Hash_Checksum(const uint8_t* key, uint32_t length, uint32_t state[8]) {
  uint32_t s[8];
  // Mixing is done on a copy, and the caller's state is written once at the end.
  std::memcpy(s, state, sizeof s);
  const uint8_t* k = key;
  uint32_t len = length;
  while (len >= 32) {
    for (int i = 0; i < 8; ++i) s[i] += KeyWord(k + 4 * i, 4);
    for (int r = 0; r < 4; ++r) Mix8(s);
    k += 32;
    len -= 32;
  }
  s[7] += length;
  // Takes just the words that begin inside the tail. A 40-byte key runs one full block, then has 8
  // bytes left that go to s[0] and s[1]. Word 7 is reached with 29 to 31 bytes left, so it has at
  // most three bytes and the shift by 8 drops none.
  for (uint32_t i = 0; i < 8 && 4 * i < len; ++i) {
    uint32_t word = KeyWord(k + 4 * i, len - 4 * i);
    // The last word's low byte is taken by the length.
    s[i] += (i == 7) ? (word << 8) : word;
  }
  for (int r = 0; r < 4; ++r) Mix8(s);
  std::memcpy(state, s, sizeof s);
}

// ---- Parameters ----------------------------------------------------------------

int32_t PerfectHashParams_Parse(PerfectHashParams* params, const uint8_t* bytes, int32_t length) {
  if (params == nullptr) return -1;
  // Zeroes without freeing, so the record may be uninitialised, but one that still owns tables
  // must go through PerfectHashParams_Free first or they leak.
  std::memset(params, 0, sizeof *params);
  if (!ParseInto(params, bytes, length)) {
    ClearParams(params);
    return -1;
  }
  params->fileBytes = static_cast<uint8_t*>(Mem_Alloc(length));
  std::memcpy(params->fileBytes, bytes, static_cast<size_t>(length));
  params->fileLength = length;
  return 1;
}

int32_t PerfectHashParams_Load(PerfectHashParams* params, const char* path) {
  if (params == nullptr) return -1;
  std::memset(params, 0, sizeof *params);
  // A binary file: read as it stands, never through the whole-file readers,
  // which would take some parameter files for scrambled text.
  DbFile* f = DbFile_Open(path, "rb");
  if (f == nullptr) return -1;
  const int32_t length = f->size;
  // One byte more than the file for the closing NUL; a length of INT32_MAX is refused because
  // adding 1 would overflow.
  uint8_t* bytes = length > 0 && length < INT32_MAX ? static_cast<uint8_t*>(Mem_Alloc(length + 1)) : nullptr;
  const bool read = bytes != nullptr && DbFile_Read(f, 0, 0, bytes, 1, length) == length;
  // Closed before the result is examined, so every return below leaves no open file.
  DbFile_Close(f);
  if (!read) {
    Mem_Free(bytes);
    return -1;
  }
  bytes[length] = 0;
  if (!ParseInto(params, bytes, length)) {
    // The buffer does not belong to the record until parsing has succeeded, so it is freed
    // separately here.
    Mem_Free(bytes);
    ClearParams(params);
    return -1;
  }
  // From here on the record owns the buffer, and ClearParams releases it.
  params->fileBytes = bytes;
  params->fileLength = length;
  return 1;
}

void PerfectHashParams_Free(PerfectHashParams* params) {
  if (params != nullptr) ClearParams(params);
}

uint32_t PerfectHash_Slot(const PerfectHashParams* p, const uint8_t* key, uint32_t length) {
  if (p->mode == kHashModeChecksum) {
    uint32_t state[8];
    // The one initial value seeds all eight words.
    for (uint32_t& w : state) w = p->initialValue;
    Hash_Checksum(key, length, state);
    // Word 1 picks the tab entry and word 0 supplies the low bits. With a range size of 256,
    // state[0] = 0x1234 gives 0x34, and a scramble value of 0x0F makes the slot 0x3B.
    uint32_t index = TabAt(p, state[1] & (p->tabSize - 1));
    return (state[0] & (p->rangeSize - 1)) ^ p->scramble[index];
  }
  // A single key needs no hashing, and parsing allows the tab to be absent in this case, so it
  // must not be read.
  if (p->keyCount < 2) return 0;
  uint32_t v = Hash_Lookup2(key, length, p->initialValue);
  // The low bits pick the tab entry, the high bits the base slot. With tab size 256, shift 24 and
  // v = 0xABCD1234, entry 0x34 is read; if it holds 5, the slot is 0xAB ^ 5 = 0xAE.
  uint32_t t = TabAt(p, v & (p->tabSize - 1));
  if (p->tabSize >= kHashTabScrambleFrom) t = p->scramble[t];
  return (v >> p->shift) ^ t;
}

// ---- Sets ----------------------------------------------------------------------

int32_t HashDict_Open(HashDict* dict, const char* folder, const HashDictFileNames* names, int32_t recordLimit,
                      bool traced) {
  if (dict == nullptr) return -1;
  // Nothing is closed here, so a set that is already open must be closed before it is opened
  // again. The zeroed pointers also let the failure path tell which files were opened.
  std::memset(dict, 0, sizeof *dict);
  if (folder == nullptr || names == nullptr || recordLimit <= 0 || recordLimit > kMaxHashDictRecord) return -1;
  bool ok = true;
  char paramsPath[kPathBytes], recordsPath[kPathBytes], indexPath[kPathBytes], checkPath[kPathBytes];
  PathOf(paramsPath, folder, names->params, &ok);
  PathOf(recordsPath, folder, names->records, &ok);
  PathOf(indexPath, folder, names->index, &ok);
  PathOf(checkPath, folder, names->check, &ok);
  if (!ok) return -1;

  // One exit for every later failure: it closes what has been opened so far and leaves the record
  // zeroed.
  auto fail = [&] {
    HashDict_Close(dict);
    return -1;
  };
  if (PerfectHashParams_Load(&dict->params, paramsPath) != 1) return fail();
  Trace(traced, "test on[After loadparams]");
  const uint32_t slots = dict->params.slotCount;

  dict->records = DbFile_Open(recordsPath, "rb");
  if (dict->records == nullptr) return fail();
  Trace(traced, "test on[After frettsdict]");

  dict->index = DbFile_Open(indexPath, "rb");
  if (dict->index == nullptr) return fail();
  uint8_t word[4];
  if (DbFile_Read(dict->index, 0, SEEK_SET, word, 1, 4) != 4) return fail();
  dict->recordSize = Le_U32(word);
  // The limit is at most kMaxHashDictRecord, so this test is what keeps a record read within the
  // look-up's stack buffer.
  if (dict->recordSize > static_cast<uint32_t>(recordLimit)) return fail();
  // Every slot's offset must be in the index.
  if (static_cast<int64_t>(dict->index->size) < 4 * (static_cast<int64_t>(slots) + 1)) return fail();
  Trace(traced, "test on[After hashidx]");

  dict->check = DbFile_Open(checkPath, "rb");
  if (dict->check == nullptr) return fail();
  // Two bytes per slot: 1000 slots need 2000 bytes here and 4004 in the index, which has the extra
  // leading word.
  if (static_cast<int64_t>(dict->check->size) < 2 * static_cast<int64_t>(slots)) return fail();
  // The three files are small beside the voice and read on every look-up:
  // held in memory, a look-up is a few loads. A set that cannot be held
  // reads its files as before.
  DbFile_Hold(dict->records);
  DbFile_Hold(dict->index);
  DbFile_Hold(dict->check);
  // Comes last because it needs all three files open and the index and check sizes already tested.
  if (!RecordsCoverSlots(dict, slots)) return fail();
  Trace(traced, "test on[After hashcont]");
  return 1;
}

void HashDict_Close(HashDict* dict) {
  if (dict == nullptr) return;
  if (dict->records != nullptr) DbFile_Close(dict->records);
  if (dict->index != nullptr) DbFile_Close(dict->index);
  if (dict->check != nullptr) DbFile_Close(dict->check);
  PerfectHashParams_Free(&dict->params);
  // The null file pointers make a look-up on a closed set answer -1.
  std::memset(dict, 0, sizeof *dict);
}

int32_t HashDict_Find(const HashDict* dict, const char* key, HashDictResult* result) {
  // Done before any test, so each -1 below leaves an empty result rather than the previous answer.
  ClearResult(result);
  if (dict == nullptr || key == nullptr || dict->records == nullptr || dict->index == nullptr ||
      dict->check == nullptr) {
    return -1;
  }
  // Looking one byte past the limit tells a key of exactly the greatest length from a longer one,
  // without scanning a long string to its end.
  const size_t keyLength = strnlen(key, kMaxHashDictKeyLength + 1);
  if (keyLength > static_cast<size_t>(kMaxHashDictKeyLength)) return -1;
  const auto* k = reinterpret_cast<const uint8_t*>(key);
  const uint32_t slot = PerfectHash_Slot(&dict->params, k, static_cast<uint32_t>(keyLength));
  // A word outside the set can hash to any number, so this is an ordinary miss and also the bound
  // for the reads below.
  if (slot >= dict->params.slotCount) return -1;

  const uint8_t* heldRecords = DbFile_HeldBytes(dict->records);
  const uint8_t* heldIndex = DbFile_HeldBytes(dict->index);
  const uint8_t* heldCheck = DbFile_HeldBytes(dict->check);
  // Memory is used when all three files are held; if even one is not, the whole look-up goes
  // through file reads.
  if (heldRecords != nullptr && heldIndex != nullptr && heldCheck != nullptr) {
    return FindHeld(dict, heldRecords, heldIndex, heldCheck, k, keyLength, slot, result);
  }

  uint8_t check[2];
  // Neither 2 * slot nor 4 * (slot + 1) can overflow the 32-bit offset, because parsing caps the
  // slot count.
  if (DbFile_Read(dict->check, static_cast<int32_t>(2 * slot), SEEK_SET, check, 1, 2) != 2) return -1;
  if (check[0] != keyLength || check[1] != k[0]) return -1;

  uint8_t word[4];
  if (DbFile_Read(dict->index, static_cast<int32_t>(4 * (slot + 1)), SEEK_SET, word, 1, 4) != 4) return -1;
  const uint32_t offset = Le_U32(word);
  if (offset > static_cast<uint32_t>(INT32_MAX)) return -1;

  // One byte beyond the record stays 0, so the record's last string always
  // ends inside the buffer.
  uint8_t record[kMaxHashDictRecord + 1];
  const int32_t size = static_cast<int32_t>(dict->recordSize);
  std::memset(record, 0, static_cast<size_t>(size) + 1);
  const int32_t got = DbFile_Read(dict->records, static_cast<int32_t>(offset), SEEK_SET, record, 1, size);
  // A short read is accepted, as the last record may end with the file, provided the key and its
  // NUL arrived.
  if (got < static_cast<int32_t>(keyLength) + 1) return -1;
  if (std::memcmp(record, k, keyLength) != 0 || record[keyLength] != 0) return -1;

  const uint8_t* value = record + keyLength + 1;
  // Bounded by the bytes really read, so a value without a NUL ends where the record does.
  const size_t valueLength = strnlen(reinterpret_cast<const char*>(value), static_cast<size_t>(got) - keyLength - 1);
  if (result != nullptr) {
    std::memcpy(result->value, value, valueLength);
    result->value[valueLength] = 0;
    result->length = static_cast<int32_t>(valueLength);
  }
  return 1;
}

// ---- Values --------------------------------------------------------------------

int32_t DictEntry_GetField(uint8_t* out, int32_t capacity, const uint8_t* field, uint8_t code, int32_t* consumed) {
  // Outputs are set before the early return, so a caller walking the fields sees 0 consumed at the
  // value's end and can stop there.
  if (consumed != nullptr) *consumed = 0;
  if (out != nullptr && capacity > 0) out[0] = 0;
  if (field == nullptr || field[0] == 0) return 0;
  // Starts after the code byte, which is compared as a code and not scanned as data.
  int32_t end = 1;
  while (IsDataByte(field[end])) ++end;
  const int32_t dataLength = end - 1;
  // Set before the code is compared, so a caller can step over a field it did not ask for. For
  // code, 'a', 'b', 0xFF the data length is 2 and 4 bytes are consumed; if a NUL ends the field
  // instead, 3, which leaves the next call on the NUL.
  if (consumed != nullptr) *consumed = end + (field[end] == 0xFF ? 1 : 0);
  if (field[0] != code) return 0;
  if (out != nullptr && capacity > 0) {
    // Keeps room for the NUL. With capacity 2 and two data bytes one is copied, yet 2 is returned,
    // which shows the caller that the data was cut.
    const int32_t n = dataLength < capacity - 1 ? dataLength : capacity - 1;
    std::memcpy(out, field + 1, static_cast<size_t>(n));
    out[n] = 0;
  }
  return dataLength;
}

int32_t DictNumber_Decode(const uint8_t* p, int32_t* value) {
  int32_t v = 0;
  int32_t used = 0;
  if (p != nullptr && IsDataByte(p[0])) {
    const uint8_t first = p[0];
    if (first < 128) {
      v = first;
      used = 1;
    } else if (first == 128) {
      // Zero needs a code of its own because a 0 byte would end the value; v is already 0.
      used = 1;
    } else {
      // Bytes 130 and 133 give 2 * 128 + 5 = 261 with two bytes used; 130 followed by 0xFF gives
      // 256 with one used. As 0xFF cannot be a first byte, the largest number is 126 * 128 + 127 =
      // 16255.
      v = (first & 0x7F) * 128;
      used = 1;
      // Reading p[1] relies on the value being NUL-terminated: p[0] was not the NUL, so one more
      // byte exists.
      if (IsDataByte(p[1])) {
        v += p[1] & 0x7F;
        used = 2;
      }
    }
  }
  if (value != nullptr) *value = v;
  return used;
}

// ---- Word list -------------------------------------------------------------------

WabList* WabList_Load(const char* folder) {
  if (folder == nullptr) return nullptr;
  char path[kPathBytes];
  bool ok = true;
  PathOf(path, folder, kWabListFileName, &ok);
  if (!ok) return nullptr;
  int32_t length = 0;
  uint8_t* raw = DbFile_ReadWhole(path, &length, 1);
  if (raw == nullptr) return nullptr;
  // Ends the last entry when the file has no final line end.
  raw[length] = 0;
  char* text = reinterpret_cast<char*>(raw);

  // The line count sizes the pointer array before any entry is parsed. "a\nb" has one line feed
  // and an unfinished last line, so it counts 2.
  int32_t lines = 0;
  for (int32_t i = 0; i < length; ++i) lines += text[i] == '\n';
  if (length > 0 && text[length - 1] != '\n') ++lines;
  // The upper limit keeps the array's byte size within 32 bits.
  if (lines <= 0 || lines > INT32_MAX / static_cast<int32_t>(sizeof(char*))) {
    Mem_Free(raw);
    return nullptr;
  }

  auto** keys = static_cast<char**>(Mem_Alloc(lines * static_cast<int32_t>(sizeof(char*))));
  int32_t found = 0;
  int32_t pos = 0;
  // This bound protects the array, since '|' ends an entry too and one line can hold several: a
  // file of the single line "a|b" yields just "a".
  while (found < lines) {
    while (pos < length &&
           (text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == ' ' || text[pos] == '\0')) {
      ++pos;
    }
    // Fewer entries than lines (an empty line): the text ends here.
    if (pos >= length) break;
    const int32_t start = pos;
    while (pos < length && text[pos] != '|' && text[pos] != '\0' && text[pos] != '\n' && text[pos] != '\r') ++pos;
    int32_t end = pos;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    if (pos < length) ++pos;  // past the byte that ended the entry
    // Entries are cut in place and the keys point into the text, so the text must live as long as
    // the list. Because pos has already moved on, a '|' after trimmed blanks is not taken as the
    // start of another entry.
    text[end] = '\0';
    keys[found++] = text + start;
  }
  if (found == 0) {
    Mem_Free(keys);
    Mem_Free(raw);
    return nullptr;
  }
  auto* list = static_cast<WabList*>(Mem_AllocZero(1, sizeof(WabList)));
  list->count = found;
  list->mode = kWabListModeIgnoreCase;
  list->text = text;
  list->keys = keys;
  list->values = keys;  // a copy would double the pointers of a 100,000-word list
  return list;
}

int32_t WabList_Find(const WabList* list, const char* word) {
  if (list == nullptr || list->count <= 0 || list->keys == nullptr || word == nullptr) return -1;
  // The file must already be sorted in the order of the comparison used below, since loading does
  // not sort it; an entry out of order can be missed. Among equal entries the answer is whichever
  // one is probed first.
  int32_t low = 0;
  int32_t high = list->count - 1;
  while (low <= high) {
    // The sum cannot overflow: loading caps the count at INT32_MAX divided by the pointer size.
    const int32_t middle = (low + high) / 2;
    const char* key = list->keys[middle];
    const int c = list->mode == kWabListModeIgnoreCase ? Str_CaseCompare(word, key) : std::strcmp(word, key);
    if (c == 0) return middle;
    if (c < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}

void WabList_Free(WabList* list) {
  if (list == nullptr) return;
  // The values pointer is this same array, so freeing it as well would be a double free.
  Mem_Free(list->keys);
  Mem_Free(list->text);
  Mem_Free(list);
}

// ---- Tagger data -------------------------------------------------------------------

void TaggerData_SetActive(TaggerData* data) { g_active.store(data, std::memory_order_release); }

TaggerData* TaggerData_Active() { return g_active.load(std::memory_order_acquire); }

bool TaggerFolder_Build(char (&out)[kPathBytes], const char* commonPath) {
  // A null common path is formatted as an empty string.
  int n = std::snprintf(out, sizeof out, kTaggerFolderFormat, commonPath != nullptr ? commonPath : "");
  if (n < 0 || n >= static_cast<int>(sizeof out)) {
    out[0] = '\0';
    return false;
  }
  return true;
}

int32_t loadparams(TaggerData* data, const char* folder) {
  if (data == nullptr || folder == nullptr) return -1;
  HashDictFileNames names;
  HashDict_TextAnalDicNames(&names);
  char path[kPathBytes];
  bool ok = true;
  PathOf(path, folder, names.params, &ok);
  // The load zeroes the parameters without freeing them, so the old tables must go first. They are
  // gone even if the path turns out too long or the load fails.
  PerfectHashParams_Free(&data->textAnalDic.params);
  return ok ? PerfectHashParams_Load(&data->textAnalDic.params, path) : -1;
}

int32_t TppDict_LoadParams(TaggerData* data, const char* folder) {
  if (data == nullptr || folder == nullptr) return -1;
  HashDictFileNames names;
  HashDict_TppDictNames(&names);
  char path[kPathBytes];
  bool ok = true;
  PathOf(path, folder, names.params, &ok);
  PerfectHashParams_Free(&data->tppDict.params);
  return ok ? PerfectHashParams_Load(&data->tppDict.params, path) : -1;
}

int32_t LoadFtaTextAnalDic(TaggerData* data, const char* folder, int32_t recordLimit) {
  if (data == nullptr) return -1;
  HashDictFileNames names;
  HashDict_TextAnalDicNames(&names);
  // Replaces the whole set, including parameters loaded on their own by loadparams, so the set
  // must be closed beforehand or its tables and files leak.
  if (HashDict_Open(&data->textAnalDic, folder, &names, recordLimit, true) != 1) return -1;
  Trace_TestOn("test on[After LoadFtaTextAnalDic]");
  return 1;
}

int32_t TppDict_Load(TaggerData* data, const char* folder, int32_t recordLimit) {
  if (data == nullptr) return -1;
  HashDictFileNames names;
  HashDict_TppDictNames(&names);
  // The traced argument is left at its default, so this set loads without trace messages.
  return HashDict_Open(&data->tppDict, folder, &names, recordLimit);
}

void TextAnalDic_Close(TaggerData* data) {
  if (data != nullptr) HashDict_Close(&data->textAnalDic);
}

void TppDict_Close(TaggerData* data) {
  if (data != nullptr) HashDict_Close(&data->tppDict);
}

int32_t TextAnalDic_Find(const char* key, HashDictResult* result) {
  // The pointer is read once, so the null test and the look-up use the same record even if another
  // is published in between. That record must stay open until the look-up returns.
  TaggerData* data = TaggerData_Active();
  if (data == nullptr) {
    ClearResult(result);
    return -1;
  }
  return HashDict_Find(&data->textAnalDic, key, result);
}

int32_t TppDict_Find(const char* key, HashDictResult* result) {
  TaggerData* data = TaggerData_Active();
  if (data == nullptr) {
    ClearResult(result);
    return -1;
  }
  return HashDict_Find(&data->tppDict, key, result);
}

int32_t TextAnalDic_FindWord(const char* word, HashDictResult* result) {
  if (word == nullptr || strnlen(word, kWordKeyBytes) >= static_cast<size_t>(kWordKeyBytes)) {
    ClearResult(result);
    return -1;
  }
  char key[kWordKeyBytes] = {};
  // The length test above leaves room for the NUL, so the copy fits.
  std::strcpy(key, word);
  return TextAnalDic_Find(key, result);
}
