// The splitter of a numeric expression into digit groups, their separator
// and the joiner that ties the expression to what follows, under the rules
// of the caller's class (the mode): 2 digit groups, 3 number/date, 4 time,
// 5 money, 7 ordinal, 8 fraction, 13 measure, 18 telephone, 21 score.
#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/number_words.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsRomanCapital(char c) { return c != '\0' && std::strchr("IVXLCDM", c) != nullptr; }
inline bool IsBlankOrNoBreak(char c) { return c == ' ' || U(c) == 0xA0; }
inline bool IsDashByte(char c) { return NormChar_IsDash(c) != 0 || U(c) == 0xAD; }

// The letter items of the digit-group suffixes (1960s, 1990ers) and of the
// ordinal suffixes (21st), and the extension words of a telephone number,
// each read "extension".
constexpr const char* kGroupLetterSuffixes[] = {"ers", "s"};
constexpr const char* kPhoneExtensionWords[] = {"extension", "ext.", "ext", "ex.", "ex", "xt.", "xt", "x"};

bool InModes(int32_t mode, std::initializer_list<int32_t> modes) {
  for (int32_t m : modes) {
    if (m == mode) return true;
  }
  return false;
}

// Length of an item of `items` (any case) that begins the text, 0 for none;
// with `wholeWord` no letter may follow it.
template <size_t N>
int32_t MatchItem(const char* text, const char* const (&items)[N], bool wholeWord, const char** found) {
  for (const char* item : items) {
    const auto n = static_cast<int32_t>(std::strlen(item));
    if (Str_CaseCompareN(text, item, n) != 0) continue;
    if (wholeWord && IsLetter(text[n])) continue;
    if (found != nullptr) *found = item;
    return n;
  }
  return 0;
}

class Splitter {
 public:
  Splitter(char (*groups)[kWordLineBytes], int32_t limit, int32_t* count)
      : groups_(groups), limit_(limit), count_(count) {}

  bool open() const { return open_; }
  const char* Open() const { return groups_[*count_]; }

  // Adds a byte to the open group, opening one when none is.
  bool Add(char c) {
    if (!open_) {
      if (*count_ >= limit_) return false;
      open_ = true;
      length_ = 0;
    }
    if (length_ >= kMaxWordLine) return false;
    groups_[*count_][length_++] = c;
    groups_[*count_][length_] = '\0';
    return true;
  }
  bool AddText(const char* text, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      if (!Add(text[i])) return false;
    }
    return true;
  }
  void Close(bool trimBlanks) {
    if (!open_) return;
    if (trimBlanks) {
      while (length_ > 0 && IsBlankOrNoBreak(groups_[*count_][length_ - 1])) --length_;
      groups_[*count_][length_] = '\0';
    }
    open_ = false;
    ++*count_;
  }
  // Appends a suffix to the open group and to every earlier group that does
  // not end in letters already.
  bool AppendToAll(const char* suffix, int32_t n) {
    const int32_t last = *count_ + (open_ ? 1 : 0);
    for (int32_t g = 0; g < last; ++g) {
      const auto have = static_cast<int32_t>(std::strlen(groups_[g]));
      if (g < last - 1 && have > 0 && IsLetter(groups_[g][have - 1])) continue;
      if (have + n > kMaxWordLine) return false;
      std::memcpy(groups_[g] + have, suffix, static_cast<size_t>(n));
      groups_[g][have + n] = '\0';
      if (g == *count_ && open_) length_ = have + n;
    }
    return true;
  }

 private:
  char (*groups_)[kWordLineBytes];
  int32_t limit_;
  int32_t* count_;
  bool open_ = false;
  int32_t length_ = 0;
};

bool FourDigitsFollow(const char* p) {
  for (int32_t k = 0; k < 4; ++k) {
    if (!IsDigit(p[k])) return false;
  }
  return !IsDigit(p[4]);
}

}  // namespace

int32_t NumberGroups_Split(const char* text, char (*groups)[kWordLineBytes], int32_t groupLimit, int32_t mode,
                           char* separator, int32_t* groupCount, char* joiner, char* joinerWord, int32_t joinerWordSize,
                           int32_t* joinerSeen) {
  if (text == nullptr || groups == nullptr || groupLimit < 1 || separator == nullptr || groupCount == nullptr ||
      joiner == nullptr)
    return -1;
  char unusedWord[8] = "";
  int32_t unusedSeen = 0;
  if (joinerWord == nullptr || joinerWordSize < 6) {
    joinerWord = unusedWord;
    joinerWordSize = sizeof unusedWord;
  }
  if (joinerSeen == nullptr) joinerSeen = &unusedSeen;
  for (int32_t g = 0; g < groupLimit; ++g) groups[g][0] = '\0';
  *groupCount = 0;
  *joiner = '\0';

  const bool rangeModes = InModes(mode, {kTokenRuleOutput, kTokenOrdinal, kTokenMeasure});
  const bool commaInside =
      InModes(mode, {kTokenRuleOutput, kTokenMoney, kTokenOrdinal, kTokenFraction, kTokenMeasure});
  const bool dotSeparates = InModes(mode, {kTokenNumberOrDate, kTokenTimeOrDuration, kTokenTelephone});
  Splitter split(groups, groupLimit, groupCount);
  int32_t afterSeparator = 0;  // the bytes up to and including the last separator

  if (text[0] == '\0') return (mode == kTokenNumberOrDate && *separator == '.') ? 0 : -1;

  int32_t i = 0;
  while (text[i] != '\0') {
    const char c = text[i];
    // The groups are all taken: only a dash may end the expression.
    if (*groupCount >= groupLimit) {
      if (*separator == '-') return -1;
      if (c == '-' || U(c) == 0x96) {
        *joiner = '-';
        return i + 1;
      }
      return -1;
    }
    if (IsDigit(c) || IsRomanCapital(c)) {
      if (!split.Add(c)) return -1;
      ++i;
      continue;
    }
    // A range joiner between two groups ("to", "and", "times").
    if (split.open() && rangeModes &&
        NumberWords_RangeJoinWord(text + i, joinerSeen, joinerWord, joinerWordSize, mode) == 1) {
      if (*groupCount == 0 && split.Open()[0] == '-' && IsDashByte(c)) return -1;
      if (*separator != '\0' && *separator != c) {
        split.Close(false);
        return i + 1;
      }
      *separator = c;
      split.Close(true);
      afterSeparator = ++i;
      continue;
    }
    if (c == '.' && !dotSeparates) {
      // A decimal point inside the group.
      if (!split.Add(c)) return -1;
      ++i;
      continue;
    }
    if ((c == ',' || IsBlankOrNoBreak(c)) && commaInside) {
      if (!split.open() && IsBlankOrNoBreak(c)) {
        ++i;
        continue;
      }
      if (mode == kTokenRuleOutput && IsBlankOrNoBreak(c) && *separator != '\0' && split.open() &&
          !IsDigit(text[i + 1])) {
        split.Close(false);
        return i;
      }
      if (!split.Add(c)) return -1;
      ++i;
      continue;
    }
    if (mode == kTokenTelephone && (c == '(' || c == ')')) {
      if (*groupCount + (split.open() ? 1 : 0) > 1) return -1;
      if (split.open()) {
        split.Close(false);
        if (text[i + 1] == '\0') return -1;
      }
      ++i;
      if (text[i] == ' ') ++i;
      continue;
    }
    if ((c == '-' || U(c) == 0x96) && !split.open()) {
      if (mode == kTokenNumberOrDate) {
        if (*separator == '.' && *groupCount == 1) {
          *separator = '-';
          afterSeparator = ++i;
          continue;
        }
        if (*separator != '-') {
          if (*groupCount == 0) return -1;
          *joiner = '-';
          return i + 1;
        }
        // The separator itself with no group before it: refused below.
      } else if (mode == kTokenOrdinal) {
        if (*groupCount == 1) *joiner = '-';
        ++i;
        continue;
      } else {
        // A minus sign starts the group.
        if (!split.Add('-')) return -1;
        ++i;
        continue;
      }
    }
    if (IsLetter(c) && (mode == kTokenRuleOutput || mode == kTokenMoney) &&
        (split.open() || *groupCount > 0)) {
      const char* suffix = nullptr;
      const int32_t n = MatchItem(text + i, kGroupLetterSuffixes, false, &suffix);
      if (n > 0) {
        if (!split.AppendToAll(text + i, n)) return -1;
        split.Close(false);
        return static_cast<int32_t>(std::strlen(text));
      }
    }
    if (mode == kTokenOrdinal && !(c == ',' || c == '.' || IsDashByte(c) || IsBlankOrNoBreak(c))) {
      const int32_t n = MatchItem(text + i, OrdinalSuffixList, false, nullptr);
      if (n == 0) {
        ++i;
        continue;
      }
      if (!split.open()) return -1;
      const char next = text[i + n];
      if (IsDigit(next) || IsDashByte(next)) {
        // The suffix closes its own group; another group follows.
        if (!split.AddText(text + i, n)) return -1;
        split.Close(false);
        i += n;
        continue;
      }
      if (!split.AppendToAll(text + i, n)) return -1;
      split.Close(false);
      return static_cast<int32_t>(std::strlen(text));
    }
    if (mode == kTokenNumberOrDate && c == '\'') {
      if (split.open()) return -1;
      ++i;
      continue;
    }
    if (IsLetter(c)) {
      // An extension word is a group of its own; another letter ends the
      // open group and is passed over.
      const int32_t n = MatchItem(text + i, kPhoneExtensionWords, true, nullptr);
      if (n > 0) {
        split.Close(false);
        if (*groupCount >= groupLimit) return -1;
        if (!split.AddText(text + i, n)) return -1;
        split.Close(false);
        i += n;
        if (text[i] == ' ') ++i;
        continue;
      }
      if (!split.open()) return -1;
      split.Close(false);
      ++i;
      continue;
    }
    if (*separator == '\0' || *separator == c) {
      if (!split.open()) return -1;
      *separator = c;
      split.Close(*groupCount == 0 && IsDashByte(c));
      afterSeparator = ++i;
      continue;
    }
    // A byte other than the separator.
    if (IsDashByte(c) && !IsDashByte(*separator)) {
      if (mode == kTokenNumberOrDate && FourDigitsFollow(text + i + 1)) {
        split.Close(false);
        ++i;
        continue;
      }
      *joiner = c;
      split.Close(false);
      return i + 1;
    }
    if (mode == kTokenNumberOrDate && *separator == '-' && *groupCount == 1 && !split.open()) {
      if (c == ' ') {
        ++i;
        continue;
      }
      *joiner = '-';
      *separator = '\0';
      return afterSeparator;
    }
    if (mode == kTokenTimeOrDuration && IsDashByte(c)) return -1;
    if (mode == kTokenTimeOrDuration && c == '.' && *groupCount >= 1) {
      // Fractions of seconds.
      if (!split.Add(c)) return -1;
      ++i;
      continue;
    }
    if (mode == kTokenRuleOutput && IsBlankOrNoBreak(c) && split.open()) {
      split.Close(false);
      return i;
    }
    return -1;
  }
  if (split.open()) {
    split.Close(false);
    return i;
  }
  return (mode == kTokenNumberOrDate && *separator == '.') ? i : -1;
}
