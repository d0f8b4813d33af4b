/*
 * Funnels most lookups into Find, which gets only a count and a comparison by index and so needs
 * no knowledge of the record types. The public functions pick the comparison and the walk; the
 * helpers behind them turn away unusable input, settle once whether case is folded, and pass
 * CompareKey or CompareN, whose sign steers the halving. The searches by unit word and by language
 * code run loops of their own. Nothing is kept between calls, and the result is an index into the
 * caller's list.
 */
#include "normalise/norm_lists.h"

#include <climits>
#include <cstddef>

#include "core/kx_str.h"

namespace {

// From this many entries a list is searched by halving.
constexpr int32_t kHalvingFrom = 50;

// Field bound of a plain NUL-ended string.
constexpr size_t kUnbounded = static_cast<size_t>(-1);

bool IsEmpty(const char* text) { return text == nullptr || text[0] == '\0'; }

// The second byte is read only after the first has matched, so a one-byte text is not read past
// its NUL.
bool StartsWithCodedSymbol(const char* text) {
  return static_cast<unsigned char>(text[0]) == 0x8F && static_cast<unsigned char>(text[1]) == 0x9D;
}

// How a search compares, decided once per search from the mode and the
// search text: an internal symbol is never folded.
bool FoldsCI(const char* text) { return !(NormList_HasCodedSymbols() != 0 && StartsWithCodedSymbol(text)); }
bool FoldsFor(char mode, const char* text) { return mode == 'I' && FoldsCI(text); }

inline int Byte(const char* p, bool fold) {
  const auto c = static_cast<unsigned char>(*p);
  return fold ? Char_ToLowerU(c) : c;
}

// Compares `entry` (read up to its NUL or entryMax bytes) with `text`; with
// `prefix` only the entry's own length is compared, so an entry that is a
// prefix of the text compares equal. Sign as strcmp (entry against text).
int Compare(const char* entry, size_t entryMax, const char* text, bool fold, bool prefix) {
  if (entry == nullptr) entry = "";
  for (size_t i = 0;; ++i) {
    // A field filled to its last byte has no NUL; a 30-byte key counts as ended at i = 30, so the
    // next field is not read as part of it.
    const int e = (i < entryMax) ? Byte(entry + i, fold) : 0;
    // Must come before the text's byte is compared: key "km" against "km/h" ends at i = 2 and
    // matches, while without `prefix` the result there is 0 - '/' = -47.
    if (e == 0 && prefix) return 0;
    const int t = Byte(text + i, fold);
    if (e != t) return e - t;
    if (e == 0) return 0;
  }
}

// With n = 2, "abc" and "abd" compare equal. Strings that both end before n bytes are equal too,
// and the loop stops at that shared NUL rather than reading on.
int CompareN(const char* entry, const char* text, int32_t n, bool fold) {
  if (entry == nullptr) entry = "";
  for (int32_t i = 0; i < n; ++i) {
    const int e = Byte(entry + i, fold);
    const int t = Byte(text + i, fold);
    if (e != t) return e - t;
    if (e == 0) return 0;
  }
  return 0;
}

// The walk (short lists, linear searches) or the halving over entry
// comparisons cmp(i): entry against the search text, sign as strcmp.
template <typename Cmp>
int32_t Find(int32_t count, Cmp cmp, bool linearOnly) {
  // A walk returns the lowest matching index, so in a short prefix list "km" must stand before "k"
  // to be found for "km/h".
  if (linearOnly || count < kHalvingFrom) {
    for (int32_t i = 0; i < count; ++i) {
      if (cmp(i) == 0) return i;
    }
    return -1;
  }
  int32_t low = 0;
  int32_t high = count - 1;
  while (low <= high) {
    // For 50 entries the first probe is 0 + 49 / 2 = 24. Halving returns whichever match it probes
    // first, so with duplicates, or several keys that are prefixes of the text, the index need not
    // be the lowest.
    const int32_t middle = low + (high - low) / 2;
    const int result = cmp(middle);
    if (result == 0) return middle;
    // A negative result means the entry sorts below the text, so the search goes on above it.
    // Swapping the operands of a comparison would send the halving the wrong way.
    if (result < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

// Entry comparison for an equality or prefix search. A prefix search never
// takes an empty key, which would be a prefix of every text; it counts as
// below the text.
int CompareKey(const char* entry, size_t entryMax, const char* text, bool fold, bool prefix) {
  // Compare would return 0 for such a key at its first byte. Returning -1 instead also moves a
  // halving search upwards, which fits a sorted list, where empty keys come first.
  if (prefix && (entry == nullptr || entry[0] == '\0' || entryMax == 0)) return -1;
  return Compare(entry, entryMax, text, fold, prefix);
}

// Refusing an empty text also keeps it from matching entries or name fields that are themselves
// empty.
bool Refused(const void* list, const char* text, int32_t count) { return list == nullptr || count < 1 || IsEmpty(text); }

int32_t FindUnitKey(const UnitEntry* list, const char* text, int32_t count, char mode, bool prefix) {
  if (Refused(list, text, count)) return -1;
  // Fixed before the search starts, so that all probes of one halving use the same order. The test
  // reads the text's first bytes and therefore follows the null check.
  const bool fold = FoldsFor(mode, text);
  return Find(
      count, [&](int32_t i) { return CompareKey(list[i].key, sizeof list[i].key, text, fold, prefix); }, false);
}

int32_t FindAbbrevKey(const AbbrevEntry* list, const char* text, int32_t count, char mode, bool prefix) {
  if (Refused(list, text, count)) return -1;
  const bool fold = FoldsFor(mode, text);
  return Find(
      count, [&](int32_t i) { return CompareKey(list[i].key, sizeof list[i].key, text, fold, prefix); }, false);
}

int32_t FindStringIn(const char* const* list, const char* text, int32_t count, bool fold, bool prefix, bool linear) {
  if (Refused(list, text, count)) return -1;
  return Find(count, [&](int32_t i) { return CompareKey(list[i], kUnbounded, text, fold, prefix); }, linear);
}

int32_t FindScaleIn(const ScaleNameEntry* list, const char* text, int32_t count, char mode, bool linear) {
  if (Refused(list, text, count)) return -1;
  const bool fold = FoldsFor(mode, text);
  return Find(
      count, [&](int32_t i) { return CompareKey(list[i].name, sizeof list[i].name, text, fold, false); }, linear);
}

}  // namespace

int32_t NormList_FindUnit(const UnitEntry* list, const char* text, int32_t count, char mode) {
  return FindUnitKey(list, text, count, mode, false);
}

int32_t NormList_FindUnitPrefix(const UnitEntry* list, const char* text, int32_t count, char mode) {
  return FindUnitKey(list, text, count, mode, true);
}

int32_t NormList_FindUnitByWord(const UnitEntry* list, const char* text, int32_t count, char mode) {
  if (Refused(list, text, count)) return -1;
  const bool fold = FoldsFor(mode, text);
  for (int32_t i = 0; i < count; ++i) {
    const UnitEntry& e = list[i];
    // Record order decides, not field order: if entry 3 matches by its minor name and entry 5 by
    // its singular, 3 is returned. Sorting by key says nothing about the order of these names, so
    // halving could not be used.
    if (Compare(e.singular, sizeof e.singular, text, fold, false) == 0 ||
        Compare(e.plural, sizeof e.plural, text, fold, false) == 0 ||
        Compare(e.minor, sizeof e.minor, text, fold, false) == 0) {
      return i;
    }
  }
  return -1;
}

int32_t NormList_FindAbbrev(const AbbrevEntry* list, const char* text, int32_t count, char mode) {
  return FindAbbrevKey(list, text, count, mode, false);
}

int32_t NormList_FindAbbrevPrefix(const AbbrevEntry* list, const char* text, int32_t count, char mode) {
  return FindAbbrevKey(list, text, count, mode, true);
}

int32_t NormList_FindString(const char* const* list, const char* text, int32_t count, char mode) {
  return FindStringIn(list, text, count, FoldsFor(mode, text), false, false);
}

int32_t NormList_FindStringN(const char* const* list, const char* text, int32_t count, char mode, int32_t n) {
  // With n below 1 CompareN would compare no bytes and return 0, making the first entry probed a
  // match.
  if (Refused(list, text, count) || n < 1) return -1;
  const bool fold = FoldsFor(mode, text);
  return Find(count, [&](int32_t i) { return CompareN(list[i], text, n, fold); }, false);
}

int32_t NormList_FindStringPrefix(const char* const* list, const char* text, int32_t count, char mode) {
  return FindStringIn(list, text, count, FoldsFor(mode, text), true, false);
}

int32_t NormList_FindScaleName(const ScaleNameEntry* list, const char* text, int32_t count, char mode) {
  return FindScaleIn(list, text, count, mode, false);
}

int32_t NormList_FindScaleNameLinear(const ScaleNameEntry* list, const char* text, int32_t count, char mode) {
  return FindScaleIn(list, text, count, mode, true);
}

int32_t NormList_FindStringLinear(const char* const* list, const char* text, int32_t count, char mode) {
  return FindStringIn(list, text, count, FoldsFor(mode, text), false, true);
}

int32_t NormList_FindStringLinearCI(const char* const* list, const char* text, int32_t count) {
  // FoldsCI reads the text while the arguments below are being evaluated, before FindStringIn can
  // refuse a null one.
  if (IsEmpty(text)) return -1;
  return FindStringIn(list, text, count, FoldsCI(text), false, true);
}

int32_t NormList_FindPrefixLinearCI(const char* const* list, const char* text, int32_t count) {
  if (IsEmpty(text)) return -1;
  return FindStringIn(list, text, count, FoldsCI(text), true, true);
}

int32_t NormList_FindSymbolChar(char symbol, std::span<const SymbolEntry> list) {
  const auto c = static_cast<unsigned char>(symbol);
  if (c == 0 || list.empty() || list.size() > static_cast<size_t>(INT32_MAX)) return -1;
  // Both bytes are promoted to int, so the difference keeps its sign: '/' against 0xA0 gives 47 -
  // 160 = -113 and the search moves up.
  return Find(
      static_cast<int32_t>(list.size()), [&](int32_t i) { return list[static_cast<size_t>(i)].symbol - c; }, false);
}

int32_t Language_FindCode(const char* text, std::span<const char* const> codes) {
  if (IsEmpty(text)) return -1;
  const bool fold = FoldsCI(text);
  for (size_t i = 0; i < codes.size(); ++i) {
    // Compare would take a null code as an empty string, so it is passed over here; it still
    // counts in the index returned, which stays a position in `codes`.
    if (codes[i] != nullptr && Compare(codes[i], kUnbounded, text, fold, false) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}
