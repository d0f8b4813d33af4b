/*
 * Turns a dictionary value, a NUL-terminated run of letter-tagged fields, into an FrDictEntry, and
 * later picks one of its pronunciations by tag. The parser walks a single pointer through the
 * value: each field reader returns or adds how far it got, and the main loop steps over whatever
 * byte stopped it. Since the entry is zeroed first, a field that is absent reads as 0, and the
 * choice by tag relies on that for untagged pronunciations. The possessive ending works on phone
 * strings alone and needs no entry.
 */
#include "analysis_fr/dict_entry_cfr.h"

#include <cstring>

#include "core/kx_hashdict.h"

namespace {

constexpr uint8_t kFieldEnd = 0xFF;
constexpr uint8_t kPronTagMark = 254;
constexpr uint8_t kNoTag = 128;

// Both tests fail on 0, so no scan built on them runs past the end of the value. They differ at
// 254: it is data, but it ends a run of phones so that the tag tail can be read.
inline bool IsData(uint8_t b) { return b != 0 && b != kFieldEnd; }
inline bool IsPhoneCode(uint8_t b) { return b >= 1 && b <= 253; }

// After the phones: 254, a tag byte and a feature number.
const uint8_t* ReadPronTail(const uint8_t* p, uint8_t* tag, int32_t* feature) {
  // Tag and feature are written only when present; otherwise they keep the 0 from the cleared
  // entry.
  if (*p != kPronTagMark) return p;
  ++p;
  if (!IsData(*p)) return p;
  // Byte 128 is consumed but not stored, so the tag stays 0, which the choice by tag treats as
  // untagged.
  if (*p != kNoTag) *tag = *p;
  ++p;
  int32_t value = 0;
  p += DictNumber_Decode(p, &value);
  if (value != 0) *feature = value;
  return p;
}

const uint8_t* ReadPron(FrDictEntry* e, const uint8_t* p) {
  if (e->pronCount >= kFrDictPronCount) {
    while (IsPhoneCode(*p)) ++p;
    return p;
  }
  const int32_t k = e->pronCount;
  uint8_t* out = e->prons[k];
  int32_t n = 0;
  for (; IsPhoneCode(*p); ++p) {
    // Phones beyond the limit are dropped while p still moves on, so the tail after a long
    // pronunciation is still found.
    if (n < kMaxPhonesPerWord) out[n++] = *p;
  }
  out[n] = 0;
  p = ReadPronTail(p, &e->pronTags[k], &e->pronFeatures[k]);
  e->pronCount = k + 1;
  return p;
}

}  // namespace

// Here field points at the letter 'O' itself, and the result counts that letter. It is at least 1
// for any non-empty field, which keeps the caller's loop moving.
int32_t DictEntry_ParseOrigin_Cfr(FrDictEntry* entry, const uint8_t* field) {
  if (field == nullptr || field[0] == 0) return 0;
  if (!IsData(field[1])) return 1;
  if (entry != nullptr) entry->originCode = field[1];
  int32_t value = 0;
  const int32_t used = DictNumber_Decode(field + 2, &value);
  if (used > 0 && value != 0 && entry != nullptr) entry->originNumber = value;
  return 2 + used;
}

int32_t DictEntry_Parse_Cfr(FrDictEntry* entry, const uint8_t* value) {
  if (entry == nullptr) return 0;
  // Everything is cleared: an entry reused for the next word must not keep
  // the base form, F flag, origin or R byte of the last one.
  std::memset(entry, 0, sizeof *entry);
  if (value == nullptr || value[0] == 0) return 0;

  const uint8_t* p = value;
  // Analyses are passed over whole, so a letter such as 'P' inside one is not taken for the start
  // of a field.
  while (*p == 'L') {
    entry->hasAnalyses = 1;
    ++p;
    while (IsData(*p)) ++p;
    if (*p == kFieldEnd) ++p;
  }
  // Each case must move p by at least one byte, or the loop would not end.
  while (*p != 0) {
    switch (*p) {
      case 'P':
        p = ReadPron(entry, p + 1);
        break;
      case 'S':
        entry->spellMark = 'E';
        // The order of the marks does not matter: "S*A" and "SA*" both give 'A' with the star
        // flag, and "S*" gives 'E' with it.
        for (++p; IsData(*p); ++p) {
          if (*p == 'A') entry->spellMark = 'A';
          if (*p == '*') entry->starFlag = 1;
        }
        break;
      case 'M': {
        int32_t n = 0;
        for (++p; IsPhoneCode(*p); ++p) {
          if (n < kFrDictBaseFormBytes - 1) entry->baseForm[n++] = static_cast<char>(*p);
        }
        entry->baseForm[n] = '\0';
        break;
      }
      case 'O':
        p += DictEntry_ParseOrigin_Cfr(entry, p);
        break;
      case 'R':
        for (++p; IsPhoneCode(*p); ++p) entry->rByte = *p;
        break;
      case 'F':
        entry->fFlag = 1;
        for (++p; IsPhoneCode(*p); ++p) {
        }
        break;
      default:
        // A field end between fields or a stray byte: skipped alone.
        ++p;
        break;
    }
  }
  return 1;
}

int32_t DictEntry_PronForTag_Cfr(uint8_t* out, const FrDictEntry* entry, int32_t tag, uint8_t* outTag) {
  if (out != nullptr) out[0] = 0;
  if (outTag != nullptr) *outTag = 0;
  if (entry == nullptr || entry->pronCount <= 0) return -1;
  const int32_t count = entry->pronCount < kFrDictPronCount ? entry->pronCount : kFrDictPronCount;
  int32_t chosen = -1;
  // Tag 0 skips the search and looks at the first pronunciation only. With tags {12, 0}, asking
  // for 12 or 13 gives the first, while asking for 0 or 5 gives -1, although the second is
  // untagged.
  if (tag != 0) {
    for (int32_t k = 0; k < count && chosen < 0; ++k)
      if (entry->pronTags[k] == tag) chosen = k;
  }
  if (chosen < 0 && (tag == kFrDictUnknownTag || entry->pronTags[0] == 0)) chosen = 0;
  if (chosen < 0) return -1;
  if (out != nullptr) {
    std::memcpy(out, entry->prons[chosen], kPhoneStringBytes);
    out[kPhoneStringBytes - 1] = 0;
  }
  if (outTag != nullptr) *outTag = entry->pronTags[chosen];
  return 0;
}

int32_t PhoneStr_AppendPossessiveS_Cfr(uint8_t* phones, char* marks) {
  if (phones == nullptr || marks == nullptr) return 0;
  // No phone code is 0, so strlen gives the phone count, and marks is written from that same index
  // to stay in step with phones.
  const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(phones)));
  if (n == 0) return 0;
  constexpr uint8_t kS = 175, kZ = 188, kIh0 = 155;
  uint8_t add[2] = {kZ, 0};
  int32_t count = 1;
  switch (phones[n - 1]) {
    case 152:  // f
    case 162:  // k
    case 173:  // p
    case 177:  // t
      add[0] = kS;
      break;
    case 140:  // ch
    case 161:  // jh
    case 175:  // s
    case 176:  // sh
    case 188:  // z
      add[0] = kIh0;
      add[1] = kZ;
      count = 2;
      break;
    default:
      break;
  }
  // The room is checked before either buffer is written, so an ending of two phones is added whole
  // or not at all.
  if (n + count > kMaxPhonesPerWord) return 0;
  for (int32_t k = 0; k < count; ++k) {
    phones[n + k] = add[k];
    marks[n + k] = 'F';
  }
  phones[n + count] = 0;
  marks[n + count] = '\0';
  return count;
}
