#include "normalise/user_dict.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/kx_buffer.h"
#include "core/kx_csv.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"

namespace {

// ---- Characters ------------------------------------------------------------

// Blanks of the source check, the phone names and the word end.
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The trim of targets also removes the no-break space.
inline bool IsTrimBlank(char c) { return IsLineBlank(c) || static_cast<unsigned char>(c) == 0xA0; }

inline bool IsLetter(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & (kCharSmall | kCharCapital)) != 0; }

// The pairs that every text pass keeps whole; a dictionary entry must not
// hold one, or it would split or forge a mark.
inline bool IsMarkerPair(const char* p) {
  auto a = static_cast<unsigned char>(p[0]);
  if (a == 0) return false;
  auto b = static_cast<unsigned char>(p[1]);
  return (a == 0x9D && (b == 0x8D || b == 0x8F)) || (a == 0x8F && b == 0x9D);
}

// Removes blanks, no-break spaces, tabs and line ends at both ends in place.
char* TrimInPlace(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && IsTrimBlank(text[n - 1])) --n;
  text[n] = '\0';
  size_t lead = 0;
  while (lead < n && IsTrimBlank(text[lead])) ++lead;
  if (lead > 0) std::memmove(text, text + lead, n - lead + 1);
  return text;
}

// ---- Phone names -------------------------------------------------------------

// The Irish phone set names syllabic n only with its stress digit, while
// hosts write "EN" as in the other English sets. The alias therefore holds
// in an English build whose table has "EN0" and no "EN"; the French set's
// "EN0" is another phone and its names stay as written.
bool EnTakesStressDigit() {
  static const bool alias = [] {
    if (kPhoneSymbolCount == 0) return false;
    bool hasEn = false, hasEn0 = false;
    for (int32_t code = 1; code < kPhoneCount; ++code) {
      hasEn = hasEn || std::strcmp(PhoneTable[code], "EN") == 0;
      hasEn0 = hasEn0 || std::strcmp(PhoneTable[code], "EN0") == 0;
    }
    return hasEn0 && !hasEn;
  }();
  return alias;
}

// Code of a phone name, exact comparison over the phone inventory; 0 when
// the name is not a phone.
int32_t PhoneCodeOf(const char* name) {
  if (name[0] == '\0') return 0;
  for (int32_t code = 1; code < kPhoneCount; ++code) {
    if (std::strcmp(PhoneTable[code], name) == 0) return code;
  }
  return 0;
}

// Copies the name of `length` bytes at `from` into `out`; false (out empty)
// when it does not fit, which no phone name needs.
bool CopyName(char (&out)[kUserDictPhoneNameBytes], const char* from, size_t length) {
  if (length >= sizeof out) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, from, length);
  out[length] = '\0';
  return true;
}

// A name of the check: "#", "-" or a table name after the alias.
bool IsValidPhoneName(const char* from, size_t length) {
  char name[kUserDictPhoneNameBytes];
  if (!CopyName(name, from, length)) return false;
  UserDict_NormaliseTag(name, sizeof name);
  if (std::strcmp(name, "#") == 0 || std::strcmp(name, "-") == 0) return true;
  return PhoneCodeOf(name) != 0;
}

// True when `p` is "[CI]" (any case) and nothing follows it.
bool IsFinalCiFlag(const char* p) { return Str_CaseCompare(p, "[CI]") == 0; }

// ---- Index order ---------------------------------------------------------------

int CompareSources(const UserDictEntry& a, const UserDictEntry& b, char mode) {
  return mode == 'S' ? std::strcmp(a.source, b.source) : Str_CaseCompare(a.source, b.source);
}

// Length, then source, then the case-insensitive entry before the
// case-sensitive one; in mode 'I' sources equal but for case follow in byte
// order, so byte-equal ones meet; ties keep the text's order.
bool EntryBefore(const UserDictEntry& a, const UserDictEntry& b, char mode) {
  if (a.sourceLength != b.sourceLength) return a.sourceLength < b.sourceLength;
  int c = CompareSources(a, b, mode);
  if (c != 0) return c < 0;
  if (a.kind != b.kind) return a.kind > b.kind;
  if (mode != 'S') {
    c = std::strcmp(a.source, b.source);
    if (c != 0) return c < 0;
  }
  return a.order < b.order;
}

void SortEntries(UserDictEntry* entries, int32_t n, char mode) {
  std::sort(entries, entries + n,
            [mode](const UserDictEntry& a, const UserDictEntry& b) { return EntryBefore(a, b, mode); });
}

void FreeEntryTexts(UserDictEntry& e) {
  Mem_Free(e.source);
  Mem_Free(e.target);
  e.source = nullptr;
  e.target = nullptr;
}

void FreeIndex(UserDictIndex* index, int32_t count) {
  if (index == nullptr) return;
  if (index->entries != nullptr) {
    for (int32_t i = 0; i < count; ++i) FreeEntryTexts(index->entries[i]);
  }
  Mem_Free(index->entries);
  Mem_Free(index->first);
  Mem_Free(index->last);
  Mem_Free(index);
}

// ---- Search ----------------------------------------------------------------------

// How one bisection step judges an entry equal to the text's first l bytes.
struct Matcher {
  bool noCase;
  bool substitutionsOnly;
  bool wordEnd;
  UserDictSpanTest coversSpan;

  int Compare(const char* text, const UserDictEntry& e, int32_t l) const {
    return noCase ? Str_CaseCompareN(text, e.source, l) : std::strncmp(text, e.source, static_cast<size_t>(l));
  }
  bool Counts(const char* text, const UserDictEntry& e, int32_t l) const {
    if (e.sourceLength != l || Compare(text, e, l) != 0) return false;
    if (substitutionsOnly && e.substitution != 1) return false;
    if (wordEnd) {
      char next = text[l];
      if (next != '\0' && !IsLineBlank(next) && (coversSpan == nullptr || coversSpan(text, l) == 0)) return false;
    }
    return true;
  }
};

int32_t SearchIndex(const UserDictIndex* index, const char* text, const Matcher& m) {
  if (index == nullptr || text == nullptr) return -1;
  for (int32_t l = index->longest; l >= 1; --l) {
    int32_t lo = index->first[l - 1];
    int32_t hi = index->last[l - 1];
    if (lo < 0 || hi < 0) continue;
    if (static_cast<int32_t>(strnlen(text, static_cast<size_t>(l))) < l) continue;
    const UserDictEntry* e = index->entries;
    for (;;) {
      if (m.Counts(text, e[lo], l)) return lo;
      if (m.Counts(text, e[hi], l)) return hi;
      if (hi - lo < 2) break;
      int32_t mid = lo + (hi - lo) / 2;
      if (m.Counts(text, e[mid], l)) return mid;
      if (m.Compare(text, e[mid], l) >= 0) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
  }
  return -1;
}

// ---- Loading -----------------------------------------------------------------------

// Reads the whole text, NUL-ended at its first NUL; null when nothing came.
char* ReadText(const char* fileName, const char* text, int32_t length, int32_t containerFlag, int32_t* textLength) {
  int32_t n = 0;
  uint8_t* bytes = nullptr;
  if (text != nullptr && length > 0) {
    bytes = Memory_ReadWhole(reinterpret_cast<const uint8_t*>(text), length, &n, 1);
  } else if (fileName != nullptr) {
    bytes = containerFlag != 0 ? DbFile_ReadWhole(fileName, &n, 1) : PlainFile_ReadWhole(fileName, &n, 1);
  }
  if (bytes == nullptr) return nullptr;
  auto* out = reinterpret_cast<char*>(bytes);
  out[n] = '\0';
  *textLength = static_cast<int32_t>(std::strlen(out));
  if (*textLength == 0) {
    Mem_Free(out);
    return nullptr;
  }
  return out;
}

int32_t CountLines(const char* text, int32_t length) {
  int32_t lines = 1;
  for (int32_t i = 0; i < length; ++i) {
    if (text[i] == '\n' || text[i] == '\r') ++lines;
  }
  return lines;
}

char* CopyText(const char* text, int32_t length) {
  auto* out = static_cast<char*>(Mem_Alloc(length + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, text, static_cast<size_t>(length));
  out[length] = '\0';
  return out;
}

// The loader's state over one text.
struct Loader {
  UserDict* dict;
  const UserDictWordReader* reader;
  void* context = nullptr;
  bool contextTried = false;
  UserDictEntry* entries = nullptr;
  int32_t count = 0;
};

// Joins the pronunciations of the target's words; false when the reader is
// missing or fails, or the result would not fit a phone string.
bool ReadWordTarget(Loader& ld, const char* target, char (&out)[kUserDictPronBytes + 1]) {
  out[0] = '\0';
  // The skip form needs no words: a word in '[' ']' gives no token.
  if (target[0] == '[') return true;
  if (ld.reader == nullptr) return false;
  if (!ld.contextTried) {
    ld.contextTried = true;
    ld.context = ld.reader->create(ld.dict);
  }
  if (ld.context == nullptr) return false;
  int32_t tokens = ld.reader->read(ld.context, target);
  if (tokens < 0) return false;
  // Without a separator code the build cannot keep words apart.
  if (tokens > 1 && kPhoneCodeWordSeparator == 0) return false;
  int32_t total = 0;
  for (int32_t t = 0; t < tokens; ++t) {
    const char* phones = ld.reader->phones(ld.context, t);
    int32_t n = phones == nullptr ? 0 : static_cast<int32_t>(strnlen(phones, kUserDictPronBytes + 1));
    if (t == 0) {
      if (n > kUserDictPronBytes) return false;
    } else {
      if (total + 1 + n > kUserDictPronBytes) return false;
      out[total++] = static_cast<char>(kPhoneCodeWordSeparator);
    }
    if (n > 0) std::memcpy(out + total, phones, static_cast<size_t>(n));
    total += n;
    out[total] = '\0';
  }
  return true;
}

// One line of the text: an entry added, or nothing.
void LoadLine(Loader& ld, CsvParser* parser, char* line, int32_t order) {
  int32_t rc = CsvParser_Parse(parser, line, 2);
  int32_t fields = CsvParser_FieldCount(parser);
  if (rc != 1 || fields < 3 || fields > 4) return;
  const char* typeField = CsvParser_GetField(parser, 2);
  if (typeField[0] == '\0' || typeField[1] != '\0') return;
  char source[kUserDictSourceBytes];
  int32_t sourceLength = UserDict_CheckSourceNorm(source, CsvParser_GetField(parser, 0));
  if (sourceLength < 0) return;
  char* target = CsvParser_GetField(parser, 1);
  int type = Char_ToUpperU(static_cast<unsigned char>(typeField[0]));

  uint8_t kind = kUserDictCaseSensitive;
  uint8_t substitution = 0;
  const char* stored = nullptr;
  char words[kUserDictPronBytes + 1];
  uint8_t codes[kUserDictCodeBytes];
  switch (type) {
    case 'A': {
      // From the first A line on the dictionary asks for plain splitting.
      ld.dict->mode = 0;
      int32_t check = UserDict_CheckTargetNorm(target);
      if (check < 0 || !ReadWordTarget(ld, target, words)) return;
      if (check == 2) kind = kUserDictCaseInsensitive;
      stored = words;
      break;
    }
    case 'P':
    case 'W': {
      int32_t check = UserDict_CheckTargetPhon(target);
      if (check < 0 || UserDict_PhonesToCodes(codes, target) == 0) return;
      if (check == 2) kind = kUserDictCaseInsensitive;
      stored = reinterpret_cast<const char*>(codes);
      break;
    }
    case 'T':
      TrimInPlace(target);
      if (UserDict_CheckSubstitution(target) != 1) return;
      substitution = 1;
      stored = target;
      break;
    default:
      return;
  }

  UserDictEntry& e = ld.entries[ld.count];
  e.kind = kind;
  e.substitution = substitution;
  e.sourceLength = sourceLength;
  e.targetLength = static_cast<int32_t>(std::strlen(stored));
  e.source = CopyText(source, sourceLength);
  e.target = CopyText(stored, e.targetLength);
  e.order = order;
  if (e.source == nullptr || e.target == nullptr) {
    FreeEntryTexts(e);
    return;
  }
  ++ld.count;
  if (kind == kUserDictCaseSensitive) {
    ++ld.dict->caseCount;
  } else {
    ++ld.dict->noCaseCount;
  }
}

// Drops later duplicates: byte-equal case-sensitive sources, or sources
// equal ignoring case where one entry is case-insensitive. `entries` are in
// mode-'I' order. A dropped entry (source length 0) keeps its source and
// kind and still serves as the one before the next.
void DropDuplicates(UserDict* dict, UserDictEntry* entries, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    const UserDictEntry& prev = entries[i - 1];
    UserDictEntry& cur = entries[i];
    bool bothCase = prev.kind == kUserDictCaseSensitive && cur.kind == kUserDictCaseSensitive;
    bool same = bothCase ? std::strcmp(prev.source, cur.source) == 0 : Str_CaseCompare(prev.source, cur.source) == 0;
    if (!same) continue;
    if (cur.kind == kUserDictCaseSensitive) {
      --dict->caseCount;
    } else {
      --dict->noCaseCount;
    }
    cur.sourceLength = 0;
  }
}

// Moves the kept entries of one kind into a new index of their own.
UserDictIndex* MakeIndex(UserDictEntry* entries, int32_t n, uint8_t kind, int32_t count, char mode) {
  if (count <= 0) return nullptr;
  auto* index = static_cast<UserDictIndex*>(Mem_AllocZero(1, sizeof(UserDictIndex)));
  if (index == nullptr) return nullptr;
  index->entries = static_cast<UserDictEntry*>(Mem_AllocZero(count, sizeof(UserDictEntry)));
  if (index->entries == nullptr) {
    Mem_Free(index);
    return nullptr;
  }
  int32_t k = 0;
  for (int32_t i = 0; i < n && k < count; ++i) {
    if (entries[i].kind != kind || entries[i].sourceLength == 0) continue;
    index->entries[k++] = entries[i];
    entries[i].source = nullptr;
    entries[i].target = nullptr;
  }
  if (UserDict_BuildIndex(index, count, mode) != 1) {
    FreeIndex(index, count);
    return nullptr;
  }
  return index;
}

}  // namespace

// ---- Loading -------------------------------------------------------------------------

UserDict* UserDict_Load(const char* fileName, const char* text, int32_t length, int32_t containerFlag,
                        const UserDictWordReader* reader) {
  auto* dict = static_cast<UserDict*>(Mem_AllocZero(1, sizeof(UserDict)));
  if (dict == nullptr) return nullptr;
  dict->mode = 255;

  int32_t textLength = 0;
  char* buffer = ReadText(fileName, text, length, containerFlag, &textLength);
  // Counted before the CSV test, which cuts the first line in place.
  int32_t lines = buffer == nullptr ? 0 : CountLines(buffer, textLength);
  if (buffer == nullptr || Csv_IsCsv(buffer, 3, textLength) != 1) {
    Mem_Free(buffer);
    Mem_Free(dict);
    return nullptr;
  }

  Loader ld{dict, reader};
  ld.entries = static_cast<UserDictEntry*>(Mem_AllocZero(lines, sizeof(UserDictEntry)));
  CsvParser* parser = CsvParser_Create();
  if (ld.entries != nullptr && parser != nullptr) {
    char* end = buffer + textLength;
    char* cursor = buffer;
    int32_t order = 0;
    // The first line ends in a NUL already (the CSV test cut it there).
    while (ld.count < lines) {
      char* line = Buffer_NextLine(&cursor, end);
      if (line == nullptr) break;
      LoadLine(ld, parser, line, order++);
    }
  }
  CsvParser_Destroy(parser);
  if (ld.context != nullptr) reader->destroy(ld.context);
  Mem_Free(buffer);

  UserDictEntry* entries = ld.entries;
  int32_t n = ld.count;
  bool ok = n > 0;
  if (ok) {
    SortEntries(entries, n, 'I');
    DropDuplicates(dict, entries, n);
    dict->caseIndex = MakeIndex(entries, n, kUserDictCaseSensitive, dict->caseCount, 'S');
    dict->noCaseIndex = MakeIndex(entries, n, kUserDictCaseInsensitive, dict->noCaseCount, 'I');
    ok = (dict->caseCount == 0 || dict->caseIndex != nullptr) && (dict->noCaseCount == 0 || dict->noCaseIndex != nullptr);
  }
  // What no index took: dropped duplicates, or everything after a failure.
  for (int32_t i = 0; i < n; ++i) FreeEntryTexts(entries[i]);
  Mem_Free(entries);
  if (!ok) {
    UserDict_Free(dict);
    return nullptr;
  }
  dict->entries = dict->caseIndex == nullptr ? nullptr : dict->caseIndex->entries;
  return dict;
}

void UserDict_Free(UserDict* dict) {
  if (dict == nullptr) return;
  FreeIndex(dict->caseIndex, dict->caseCount);
  FreeIndex(dict->noCaseIndex, dict->noCaseCount);
  Mem_Free(dict);
}

int32_t UserDict_BuildIndex(UserDictIndex* index, int32_t n, char mode) {
  if (index == nullptr || n <= 0 || index->entries == nullptr) return 0;
  UserDictEntry* e = index->entries;
  if (n > 1) SortEntries(e, n, mode);
  int32_t longest = e[n - 1].sourceLength;
  if (longest <= 0 || longest > kMaxMemRequest / static_cast<int32_t>(sizeof(int32_t))) return 0;
  index->longest = longest;
  index->first = static_cast<int32_t*>(Mem_Alloc(longest * static_cast<int32_t>(sizeof(int32_t))));
  index->last = static_cast<int32_t*>(Mem_Alloc(longest * static_cast<int32_t>(sizeof(int32_t))));
  if (index->first == nullptr || index->last == nullptr) return 0;
  for (int32_t l = 0; l < longest; ++l) index->first[l] = index->last[l] = -1;
  for (int32_t i = 0; i < n; ++i) {
    int32_t l = e[i].sourceLength;
    if (l < 1) continue;
    if (index->first[l - 1] < 0) index->first[l - 1] = i;
    index->last[l - 1] = i;
  }
  return 1;
}

// ---- Entry checks -----------------------------------------------------------------------

int32_t UserDict_CheckSourceNorm(char* output, const char* source) {
  output[0] = '\0';
  if (source == nullptr) return -1;
  while (IsLineBlank(*source)) ++source;
  if (*source == '\0') return -1;
  // The limit holds for the bytes the buffer takes, trailing blanks
  // included: they are copied first and trimmed after, so a source padded
  // past the buffer is refused even when its words would fit.
  size_t n = 0;
  for (; source[n] != '\0'; ++n) {
    if (n == static_cast<size_t>(kUserDictSourceBytes)) {  // a 51st byte
      output[0] = '\0';
      return -5;
    }
    if (IsMarkerPair(source + n)) {
      output[0] = '\0';
      return -3;
    }
    output[n] = source[n];
  }
  while (n > 0 && IsLineBlank(output[n - 1])) --n;
  // 50 bytes left have no room for the NUL.
  if (n == static_cast<size_t>(kUserDictSourceBytes)) {
    output[0] = '\0';
    return -5;
  }
  output[n] = '\0';
  return static_cast<int32_t>(n);
}

int32_t UserDict_CheckSubstitution(const char* target) {
  if (target == nullptr || *target == '\0') return -1;
  // Trimmed view: [begin, begin + n).
  const char* begin = target;
  while (IsTrimBlank(*begin)) ++begin;
  size_t n = std::strlen(begin);
  while (n > 0 && IsTrimBlank(begin[n - 1])) --n;
  if (n == 0) return -1;
  for (size_t i = 0; i + 1 < n; ++i) {
    if (IsMarkerPair(begin + i)) return -3;
  }
  if (n >= static_cast<size_t>(kUserDictSubstitutionBytes)) return -5;
  return 1;
}

int32_t UserDict_CheckTargetNorm(char* target) {
  if (target == nullptr || *target == '\0') return -1;
  TrimInPlace(target);
  if (*target == '\0') return -1;
  if (target[0] == '[') {
    if (Str_CaseCompare(target, "[SKIP]") == 0) return 1;
    if (Str_CaseCompare(target, "[SKIP][CI]") == 0) return 2;
    return -11;
  }
  int32_t result = 1;
  int32_t letters = 0;  // of the current word
  int32_t words = 0;
  int32_t bytes = 0;
  bool spelled = false;
  for (char* p = target; *p != '\0'; ++p) {
    char c = *p;
    bool afterLetter = p > target && (IsLetter(p[-1]) || p[-1] == '-');
    if (IsMarkerPair(p)) return -3;
    if (IsLetter(c)) {
      ++letters;
    } else if (c == '-') {
      if (!afterLetter || !IsLetter(p[1])) return -2;
      ++letters;
    } else if (c == '<') {
      if (spelled) return -2;
      bool placeOk = p == target || p[-1] == ' ' || afterLetter;
      if (!placeOk || !IsLetter(p[1])) return -2;
      spelled = true;
    } else if (c == '>') {
      if (!spelled || !afterLetter) return -2;
      spelled = false;
    } else if (c == ' ') {
      if (spelled) return -4;
      if (letters > kUserDictWordLetters) return -6;
      if (++words > kUserDictTargetWords) return -7;
      letters = 0;
    } else if (c == '[') {
      if (!IsFinalCiFlag(p)) return -12;
      *p = '\0';
      result = 2;
      break;
    } else {
      return -2;
    }
    if (++bytes > kUserDictTargetBytes) return -5;
  }
  if (letters > kUserDictWordLetters) return -6;
  if (words + (letters > 0 ? 1 : 0) > kUserDictTargetWords) return -7;
  if (spelled) return -8;
  return result;
}

int32_t UserDict_CheckTargetPhon(char* target) {
  if (target == nullptr || *target == '\0') return -1;
  TrimInPlace(target);
  if (*target == '\0') return -1;
  auto isSplit = [](char c) { return c == ' ' || c == '\t' || c == '['; };
  int32_t names = 0;
  char* p = target;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return names > 0 ? 1 : -1;
    if (*p == '[') {
      // A flag before any name leaves no name to read.
      if (!IsFinalCiFlag(p)) return -12;
      return -1;
    }
    char* name = p;
    while (*p != '\0' && !isSplit(*p)) ++p;
    size_t length = static_cast<size_t>(p - name);
    bool valid = IsValidPhoneName(name, length);
    char* after = p;
    while (*after == ' ' || *after == '\t') ++after;
    bool flag = *after == '[';
    if (flag && !IsFinalCiFlag(after)) return -12;
    bool lastName = flag || *after == '\0';
    if (++names >= kMaxUserDictPhones) return -9;
    if (lastName) {
      if (!valid) return -9;
      if (flag) {
        *after = '\0';
        return 2;
      }
      return 1;
    }
    if (!valid) return -2;
    p = after;
  }
}

int32_t UserDict_PhonesToCodes(uint8_t* output, const char* target) {
  output[0] = 0;
  if (target == nullptr) return 0;
  int32_t count = 0;
  const char* p = target;
  for (;;) {
    while (IsLineBlank(*p)) ++p;
    if (*p == '\0') break;
    const char* from = p;
    while (*p != '\0' && !IsLineBlank(*p)) ++p;
    if (count == kMaxUserDictCodes) {
      output[0] = 0;
      return 0;
    }
    char name[kUserDictPhoneNameBytes];
    int32_t code = 0;
    if (CopyName(name, from, static_cast<size_t>(p - from))) {
      UserDict_NormaliseTag(name, sizeof name);
      if (std::strcmp(name, "#") == 0) {
        code = kPhoneCodeNameHash;
      } else if (std::strcmp(name, "-") == 0) {
        code = kPhoneCodeNameDash;
      } else {
        // The check has matched the name exactly; a capitalised match still
        // serves names written in small letters.
        code = PhoneCodeOf(name);
        if (code == 0) {
          for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(Char_ToUpperU(static_cast<unsigned char>(*c)));
          code = PhoneCodeOf(name);
        }
      }
    }
    if (code == 0) {
      output[0] = 0;
      return 0;
    }
    output[count++] = static_cast<uint8_t>(code);
  }
  output[count] = 0;
  return 1;
}

void UserDict_NormaliseTag(char* name, int32_t size) {
  if (name == nullptr || size < 4 || !EnTakesStressDigit()) return;
  if (Str_CaseCompare(name, "EN") == 0) {
    name[2] = '0';
    name[3] = '\0';
  }
}

int32_t UserDict_Limit(uint32_t index) {
  // The limits hosts are told are the same in every build; a build whose
  // phone strings are shorter cuts a longer phonetic target when it is used.
  static constexpr int32_t kMaxReportedPhones = 100;
  static constexpr std::array<int32_t, 6> kLimits = {
      kUserDictWordLetters, kUserDictTargetWords, kUserDictSourceBytes, kUserDictTargetBytes,
      kMaxReportedPhones,  kUserDictSubstitutionBytes};
  return index < kLimits.size() ? kLimits[index] : -1;
}

// ---- Look-ups -----------------------------------------------------------------------------

int32_t UserDict_FindLongest(const UserDict* dict, const char* text) {
  if (dict == nullptr) return -1;
  return SearchIndex(dict->caseIndex, text, Matcher{false, true, false, nullptr});
}

int32_t UserDict_FindWord(const UserDict* dict, const char* text, UserDictSpanTest coversSpan) {
  if (dict == nullptr) return -1;
  return SearchIndex(dict->caseIndex, text, Matcher{false, false, true, coversSpan});
}

int32_t UserDict_FindWordNoCase(const UserDict* dict, const char* text, UserDictSpanTest coversSpan) {
  if (dict == nullptr) return -1;
  return SearchIndex(dict->noCaseIndex, text, Matcher{true, false, true, coversSpan});
}

int32_t UserDict_ApplyWordRule(const UserDict* dict, const char* text, int32_t position, void* context,
                               UserDictAddWord addWord, UserDictSpanTest coversSpan) {
  if (dict == nullptr || text == nullptr || (dict->caseCount == 0 && dict->noCaseCount == 0)) return -1;
  int32_t skipped = 0;
  while (IsTrimBlank(text[skipped])) ++skipped;
  const char* word = text + skipped;
  const UserDictEntry* e = nullptr;
  int32_t i = UserDict_FindWord(dict, word, coversSpan);
  if (i >= 0) {
    e = &dict->caseIndex->entries[i];
  } else {
    i = UserDict_FindWordNoCase(dict, word, coversSpan);
    if (i < 0) return -1;
    e = &dict->noCaseIndex->entries[i];
  }
  if (e->substitution == 1 || e->targetLength >= kUserDictTargetBytes) return -1;
  if (e->targetLength > 0) {
    if (addWord == nullptr) return -1;
    // A token's text holds 29 bytes; a longer source is named by a stand-in.
    const char* tokenText = e->sourceLength < 30 ? e->source : "source";
    // The token spans the source itself, after the blanks skipped before it.
    const int32_t start = position + skipped;
    if (addWord(context, tokenText, e->target, start, start + e->sourceLength, kUserDictTokenClass) == 0) {
      return 0;
    }
  }
  return skipped + e->sourceLength;
}
