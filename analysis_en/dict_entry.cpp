#include "analysis_en/dict_entry.h"

#include <cstring>

#include "core/kx_hashdict.h"

namespace {

constexpr uint8_t kFieldEnd = 0xFF;
constexpr uint8_t kPronTagMark = 254;
constexpr uint8_t kNoTag = 128;

inline bool IsData(uint8_t b) { return b != 0 && b != kFieldEnd; }
inline bool IsPhoneCode(uint8_t b) { return b >= 1 && b <= 253; }

// After the phones: 254, a tag byte and a feature number. Answers where the
// field goes on; stores into the slot when one is given.
const uint8_t* ReadPronTail(const uint8_t* p, uint8_t* tag, int32_t* feature) {
  if (*p != kPronTagMark) return p;
  ++p;
  if (!IsData(*p)) return p;
  if (*p != kNoTag && tag != nullptr) *tag = *p;
  ++p;
  int32_t value = 0;
  p += DictNumber_Decode(p, &value);
  if (value != 0 && feature != nullptr) *feature = value;
  return p;
}

const uint8_t* ReadPron(DictEntry* e, const uint8_t* p) {
  if (e->pronCount >= kDictEntryPronCount) {
    // No room: only the phone codes go; the byte after them is read as the
    // next field code, so a tag mark is a stray byte and a tag byte or
    // number after it may open a field.
    while (IsPhoneCode(*p)) ++p;
    return p;
  }
  const int32_t k = e->pronCount;
  uint8_t* out = e->prons[k];
  int32_t n = 0;
  for (; IsPhoneCode(*p); ++p) {
    if (n < kMaxPhonesPerWord) out[n++] = *p;
  }
  out[n] = 0;
  e->pronTags[k] = 0;
  e->pronFeatures[k] = 0;
  p = ReadPronTail(p, &e->pronTags[k], &e->pronFeatures[k]);
  e->pronCount = k + 1;
  return p;
}

}  // namespace

int32_t DictEntry_ParseOrigin(DictEntry* entry, const uint8_t* field) {
  if (field == nullptr || field[0] == 0) return 0;
  if (!IsData(field[1])) return 1;
  if (entry != nullptr) entry->originCode = field[1];
  int32_t value = 0;
  const int32_t used = DictNumber_Decode(field + 2, &value);
  if (used > 0 && value != 0 && entry != nullptr) entry->originNumber = value;
  return 2 + used;
}

int32_t DictEntry_Parse(DictEntry* entry, const uint8_t* value) {
  if (entry == nullptr) return 0;
  std::memset(entry, 0, sizeof *entry);
  if (value == nullptr || value[0] == 0) return 0;

  const uint8_t* p = value;
  // The analyses come first; the tagger reads them itself.
  while (*p == 'L') {
    ++p;
    while (IsData(*p)) ++p;
    if (*p == kFieldEnd) ++p;
  }
  while (*p != 0) {
    const uint8_t code = *p;
    switch (code) {
      case 'P':
        p = ReadPron(entry, p + 1);
        break;
      case 'S':
        entry->spellMark = 'E';
        for (++p; IsData(*p); ++p) {
          if (*p == 'A') entry->spellMark = 'A';
          if (*p == '*') entry->starFlag = 1;
        }
        break;
      case 'M': {
        int32_t n = 0;
        for (++p; IsPhoneCode(*p); ++p) {
          if (n < kDictEntryMarkBytes - 1) entry->marks[n++] = static_cast<char>(*p);
        }
        entry->marks[n] = '\0';
        break;
      }
      case 'O':
        p += DictEntry_ParseOrigin(entry, p);
        break;
      case 'R':
        for (++p; IsData(*p); ++p) entry->rByte = *p;
        break;
      case 'D':
        for (++p; IsData(*p); ++p) entry->dByte = static_cast<uint8_t>(entry->dByte + *p);
        break;
      default:
        // A field end between fields, a stray byte, or the code of an
        // analysis after other fields: skipped alone, and the byte after it
        // is read as a code (an analysis's bytes may so open fields).
        ++p;
        break;
    }
  }
  return 1;
}
