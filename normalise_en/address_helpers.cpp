#include "normalise_en/address_helpers.h"

#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise_en/address_lists.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_words.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassS(c) & (kCharSmall | kCharCapital)) != 0; }
inline bool IsCapital(char c) { return (Char_ClassS(c) & kCharCapital) != 0; }
inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

const char* DigitWord(char digit, int32_t zeroMode) {
  if (digit == '0') return zeroMode == 1 ? "zero" : "oh";
  return NumberWordList[digit - '0'];
}

// Appends `word` to the NUL-ended text in out (size bytes), after a blank
// when the text is not empty; false with the text unchanged when it would
// not fit.
bool Join(char* out, int32_t size, const char* word) {
  const int32_t used = Length(out);
  const int32_t gap = used > 0 ? 1 : 0;
  const int32_t n = Length(word);
  if (used + gap + n >= size) return false;
  if (gap != 0) out[used] = ' ';
  std::memcpy(out + used + gap, word, static_cast<size_t>(n) + 1);
  return true;
}

// Appends raw bytes with no blank before them.
bool Put(char* out, int32_t size, const char* text) {
  const int32_t used = Length(out);
  const int32_t n = Length(text);
  if (used + n >= size) return false;
  std::memcpy(out + used, text, static_cast<size_t>(n) + 1);
  return true;
}

bool AllDigits(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text)
    if (!IsDigit(*text)) return false;
  return true;
}

// One or two digits as a group (the text of `from`, `n` bytes).
bool Group(char* out, int32_t size, const char* from, int32_t n, int32_t zeroMode) {
  char group[3] = {};
  if (n < 1 || n > 2) return true;
  std::memcpy(group, from, static_cast<size_t>(n));
  return Address_GroupToWords(out, size, group, zeroMode) != 0;
}

constexpr const char* kReadingPatterns[] = {"SNZLZ", "SZLZ", "SNZZ", "SZZ", "SNZ", "SZ", "SN"};
constexpr const char* kItemTemplates[] = {"ANSAN", "ANSN", "ASAN", "ASA", "ASN", "NSN"};

bool IsItemTemplate(const char* item) {
  if (Length(item) <= 2 || std::strpbrk(item, "-~/") == nullptr) return false;
  char type[kWordKeyBytes];
  if (Address_TypeString(type, kWordKeyBytes, item, kAddressItemSeparators) == 0) return false;
  for (const char* t : kItemTemplates)
    if (std::strcmp(type, t) == 0) return true;
  return false;
}

// The words of an item of kind 1 to 3, appended after a blank.
bool ItemWords(char* out, int32_t size, const char* item, int32_t kind) {
  char number[kWordLineBytes];
  switch (kind) {
    case 1: {
      const char letter[2] = {item[0], '\0'};
      return Join(out, size, letter);
    }
    case 2:
      return Address_NumberToWords(number, kWordLineBytes, item, 0) != 0 && Join(out, size, number);
    case 3: {
      const char letter[2] = {item[0], '\0'};
      return Join(out, size, letter) && Address_NumberToWords(number, kWordLineBytes, item + 1, 0) != 0 &&
             Join(out, size, number);
    }
    default:
      return false;
  }
}

// The stop after an item or joiner: 0 when one blank (or none) comes
// before more text, else the reading stops there. *blanks gets 1 for the
// blank taken.
bool StopsAfter(const char* at, int32_t* blanks) {
  *blanks = 0;
  if (*at == ' ') {
    *blanks = 1;
    ++at;
  }
  return *at == '\0' || *at == ' ' || (at[0] == '.' && at[1] == '\0');
}

// The next item: a run of letters and digits, its length (0 when none).
int32_t ItemLength(const char* at) {
  int32_t n = 0;
  while (at[n] != '\0' && (IsLetter(at[n]) || IsDigit(at[n]))) ++n;
  return n;
}

// The word count a place-name record gives its name ('1' to '5'), 0 when
// the name is no key.
char NameWordCount(const char* name) {
  if (strnlen(name, kWordKeyBytes) >= static_cast<size_t>(kWordKeyBytes)) return 0;
  HashDictResult hit;
  if (TppDict_Find(name, &hit) != 1 || hit.length < 2) return 0;
  return static_cast<char>(hit.value[1]);
}

// Given names that open a person's name rather than a street's.
constexpr const char* kGivenNames[] = {"Henry", "Louis", "Mary", "Patrick"};

}  // namespace

int32_t Street_ClassifyName(const char* classes, int32_t* count, const char (*slots)[kStreetSlotBytes]) {
  if (classes == nullptr || count == nullptr || slots == nullptr) return 0;
  const int32_t total = *count;
  if (total < 1 || total > kStreetNameMaxWords) return 0;
  if (static_cast<int32_t>(strnlen(classes, kStreetNameMaxWords + 1)) < total) return 0;
  for (int32_t i = 0; i < total; ++i)
    if (strnlen(slots[i], kStreetSlotBytes) >= static_cast<size_t>(kStreetSlotBytes)) return 0;
  for (int32_t n = total; n >= 1; --n) {
    bool names = true;
    for (int32_t i = 0; i < n; ++i) names = names && classes[i] == 'N';
    if (!names) continue;
    char name[kWordLineBytes] = "";
    for (int32_t i = 0; i < n; ++i)
      if (!(i == 0 || Put(name, kWordLineBytes, "-")) || !Put(name, kWordLineBytes, slots[i])) return 0;
    const char found = NameWordCount(name);
    if (n >= 3) {
      if (found != static_cast<char>('0' + n)) continue;
    } else if (n == 2) {
      const bool sainteMarie = found == 0 && Str_CaseCompare(name, "Sainte-Marie") == 0;
      if (!sainteMarie && found != '2') continue;
    } else {
      if (found != '1') continue;
      // A company's initials, never a street.
      if (std::strcmp(name, "EADS") == 0) return 0;
      if (total > 1) {
        bool refused = NormList_FindAbbrev(StreetAbbrevList, name, kStreetAbbrevCount, 'I') >= 0 ||
                       NormList_FindString(StreetWordList, name, kStreetWordCount, 'I') >= 0 ||
                       Roman_IsNumeral(slots[1]) == 1;
        for (const char* given : kGivenNames) refused = refused || Str_CaseCompare(name, given) == 0;
        if (refused) return 0;
      }
    }
    *count = n;
    return 1;
  }
  return 0;
}

int32_t Address_SpellCharacters(char* out, int32_t outSize, const char* item, int32_t zeroMode) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (item == nullptr) return 1;
  for (const char* p = item; *p != '\0'; ++p) {
    bool fits;
    if (IsLetter(*p)) {
      const char letter[3] = {*p, ' ', '\0'};
      fits = Put(out, outSize, letter);
    } else if (IsDigit(*p)) {
      fits = Put(out, outSize, DigitWord(*p, zeroMode)) && Put(out, outSize, " ");
    } else if (*p == '-') {
      fits = Put(out, outSize, " ");
    } else {
      break;
    }
    if (!fits) {
      out[0] = '\0';
      return 0;
    }
  }
  const int32_t n = Length(out);
  if (n > 0 && out[n - 1] == ' ') out[n - 1] = '\0';
  return 1;
}

int32_t Address_GroupToWords(char* out, int32_t outSize, const char* group, int32_t zeroMode) {
  if (out == nullptr || outSize < 1 || group == nullptr) return 0;
  const int32_t n = Length(group);
  if (n < 1 || n > 2 || !AllDigits(group)) return 1;
  const int32_t used = Length(out);
  bool fits;
  if (n == 1) {
    fits = Join(out, outSize, DigitWord(group[0], zeroMode));
  } else if (group[0] == '0') {
    fits = Join(out, outSize, DigitWord('0', zeroMode)) && Join(out, outSize, DigitWord(group[1], zeroMode));
  } else {
    const int32_t value = (group[0] - '0') * 10 + (group[1] - '0');
    if (value < kNumberWordCount) {
      fits = Join(out, outSize, NumberWordList[value]);
    } else {
      fits = Join(out, outSize, TensWordList[group[0] - '2']);
      if (fits && group[1] != '0') fits = Join(out, outSize, NumberWordList[group[1] - '0']);
    }
  }
  if (!fits) {
    out[used] = '\0';
    return 0;
  }
  return 1;
}

int32_t Address_NumberToWords(char* out, int32_t outSize, const char* digits, int32_t zeroMode) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (digits == nullptr || !AllDigits(digits)) return 0;
  const char* d = digits;
  const int32_t n = Length(digits);
  bool fits = true;
  if (n < 3) {
    fits = Group(out, outSize, d, n, zeroMode);
  } else if (n == 3) {
    fits = Group(out, outSize, d, 1, zeroMode) &&
           (d[1] == '0' && d[2] == '0' ? Join(out, outSize, "hundred") : Group(out, outSize, d + 1, 2, zeroMode));
  } else if (n == 4 && d[0] != '0' && d[1] == '0' && d[2] == '0') {
    fits = Group(out, outSize, d, 1, zeroMode) && Join(out, outSize, "thousand") &&
           (d[3] == '0' || Group(out, outSize, d + 3, 1, zeroMode));
  } else if (n == 4 && d[0] != '0' && d[1] != '0' && d[2] == '0' && d[3] == '0') {
    fits = Group(out, outSize, d, 2, zeroMode) && Join(out, outSize, "hundred");
  } else if (n == 4) {
    fits = Group(out, outSize, d, 2, zeroMode) && Group(out, outSize, d + 2, 2, zeroMode);
  } else if (n == 5 && d[0] != '0' && d[2] == '0' && d[3] == '0' && d[4] == '0') {
    fits = Group(out, outSize, d, 2, zeroMode) && Join(out, outSize, "thousand");
  } else {
    for (int32_t i = 0; i < n && fits; ++i) fits = Group(out, outSize, d + i, 1, zeroMode);
  }
  if (!fits) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int32_t HouseNumber_ToWords(char* out, int32_t outSize, const char* digits, uint16_t readingClass) {
  if (readingClass >= 1 && readingClass <= 3) return Address_SpellCharacters(out, outSize, digits, 0);
  return Address_NumberToWords(out, outSize, digits, 0);
}

int32_t HouseNumber_MatchReadingPattern(char* pattern, int32_t* length, int32_t lowerS) {
  if (pattern == nullptr || length == nullptr) return 0;
  int32_t n = *length;
  const int32_t full = Length(pattern);
  if (n > full) n = full;
  for (; n >= 1; --n) {
    bool match = false;
    for (const char* p : kReadingPatterns)
      match = match || (Length(p) == n && Str_CaseCompareN(pattern, p, n) == 0);
    if (n == 1) match = pattern[0] == 'S' || (lowerS == 1 && pattern[0] == 's');
    if (match) {
      pattern[n] = '\0';
      *length = n;
      return 1;
    }
  }
  return 0;
}

int32_t Address_NumberWord(char* out, int32_t outSize, const char* word) {
  if (out == nullptr || word == nullptr) return 0;
  if (Str_CaseCompare(word, "No") != 0 && std::strcmp(word, "#") != 0) return 0;
  if (outSize < 7) return 0;
  std::memcpy(out, "Number", 7);
  return 1;
}

int32_t Address_TypeString(char* out, int32_t outSize, const char* item, const char* separators) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (item == nullptr || separators == nullptr) return 0;
  const int32_t n = Length(item);
  if (n == 0 || n > kMaxTokenText) return 0;
  int32_t w = 0;
  for (int32_t i = 0; i < n; ++i) {
    char type = 'X';
    if (IsLetter(item[i]))
      type = 'A';
    else if (IsDigit(item[i]))
      type = 'N';
    else if (std::strchr(separators, item[i]) != nullptr)
      type = 'S';
    if (type == 'N' && w > 0 && out[w - 1] == 'N') continue;
    if (w + 1 >= outSize) {
      out[0] = '\0';
      return 0;
    }
    out[w++] = type;
    out[w] = '\0';
  }
  return 1;
}

int32_t Address_ItemKind(const char* item) {
  if (item == nullptr) return 0;
  const int32_t n = Length(item);
  if (n == 0 || n >= kWordKeyBytes) return 0;
  if (AllDigits(item)) return 2;
  if (n == 1) return IsCapital(item[0]) ? 1 : 0;
  if (IsCapital(item[0]) && AllDigits(item + 1)) return 3;
  return IsItemTemplate(item) ? 4 : 0;
}

int32_t Address_ReadItems(char* words, int32_t wordsSize, const char* item, int32_t consumed, const char* after) {
  if (words == nullptr || item == nullptr || after == nullptr) return -1;
  const int32_t kind = Address_ItemKind(item);
  if (kind == 0) return -1;
  if (kind == 4) return consumed;
  const int32_t start = Length(words);
  if (!ItemWords(words, wordsSize, item, kind)) {
    words[start] = '\0';
    return 0;
  }
  auto refuse = [&]() {
    words[start] = '\0';
    return -1;
  };

  const char* at = after;
  int32_t blankBefore = 0;
  if (StopsAfter(at, &blankBefore)) return consumed;
  at += blankBefore;

  // The joiner: "or", "and", or one joining mark.
  int32_t joinerLength = 0;
  char joiner[kWordKeyBytes] = "";
  if (IsLetter(at[0])) {
    joinerLength = ItemLength(at);
    if (joinerLength >= kWordKeyBytes) return consumed;
    std::memcpy(joiner, at, static_cast<size_t>(joinerLength));
    joiner[joinerLength] = '\0';
    if (Str_CaseCompare(joiner, "or") != 0 && Str_CaseCompare(joiner, "and") != 0) return refuse();
  } else if (at[0] != '\0' && std::strchr(kAddressItemSeparators, at[0]) != nullptr) {
    joinerLength = 1;
    joiner[0] = at[0];
  } else {
    return refuse();
  }
  at += joinerLength;
  int32_t blankAfter = 0;
  if (StopsAfter(at, &blankAfter) || blankAfter != blankBefore) return consumed;
  at += blankAfter;

  char second[kWordKeyBytes];
  const int32_t secondLength = ItemLength(at);
  if (secondLength == 0 || secondLength >= kWordKeyBytes) return consumed;
  std::memcpy(second, at, static_cast<size_t>(secondLength));
  second[secondLength] = '\0';
  const int32_t secondKind = Address_ItemKind(second);
  const bool accepted = (kind == 1 && secondKind >= 1 && secondKind <= 3) || (kind == 2 && secondKind == 2) ||
                        (kind == 3 && (secondKind == 2 || secondKind == 3));
  if (!accepted) return consumed;

  const char* joinerWord = IsLetter(joiner[0]) ? joiner : (joiner[0] == '&' || joiner[0] == '/') ? "and" : "to";
  if (!Join(words, wordsSize, joinerWord) || !ItemWords(words, wordsSize, second, secondKind)) {
    words[start] = '\0';
    return 0;
  }
  return consumed + blankBefore + joinerLength + blankAfter + secondLength;
}

int32_t Street_HyphensToBlanks(char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  for (char* p = word; *p != '\0'; ++p) {
    if (*p == '-')
      *p = ' ';
    else if (!IsLetter(*p) && *p != '\'')
      return 0;
  }
  return 1;
}

int32_t Street_IsNameWord(char* word) {
  if (word == nullptr || word[0] == '\0' || std::strcmp(word, "The") == 0) return 0;
  for (char* p = word; *p != '\0'; ++p) {
    if (*p == '-')
      *p = ' ';
    else if (!IsLetter(*p) && *p != '\'' && *p != '.')
      return 0;
  }
  return 1;
}

int32_t Street_OrdinalSuffix(const char* word) {
  if (word == nullptr) return 0;
  const int32_t n = Length(word);
  if (n <= 2) return 0;
  const char* suffix = word + n - 2;
  int32_t u = -1;
  int32_t t = -1;
  for (int32_t i = 0; i < n - 2; ++i) {
    const char c = word[i];
    if (!IsDigit(c) && c != ',' && c != '.') return 0;
    t = u;
    u = static_cast<unsigned char>(c);
  }
  if (u < '0' || u > '9') return 0;
  const char* right = "th";
  if (t != '1') {
    if (u == '1') right = "st";
    if (u == '2') right = "nd";
    if (u == '3') right = "rd";
  }
  return std::strcmp(suffix, right) == 0 ? 1 : 0;
}

int32_t StateAbbrev_FindRow(const char* word) {
  if (word == nullptr) return -1;
  int32_t low = 0;
  int32_t high = kStateAbbrevCount - 1;
  while (low <= high) {
    const int32_t mid = (low + high) / 2;
    const int c = std::strcmp(StateAbbrevList[mid].key, word);
    if (c == 0) {
      const int32_t row = StateAbbrevList[mid].row;
      return row >= 0 && row < kStateCodeCount ? row : -1;
    }
    if (c < 0)
      low = mid + 1;
    else
      high = mid - 1;
  }
  return -1;
}
