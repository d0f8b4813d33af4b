// The French number speller, group splitter, validator and roman values
// (normalise_fr/number_speller_cfr.h). Words come from number_words_cfr.cpp.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends words to a caller's line; the first refused word marks the line
// failed and every later write is dropped, so Finish can undo the call.
// Remembers where the last word began and its ordinal stem, so that an
// ordinal can turn the last word of a cardinal into its "-ième" form.
struct FrLine {
  char* s;
  size_t start;
  size_t len;
  bool ok;
  size_t lastAt;
  const char* lastStem;
  bool lastEt;
};

FrLine Line_Open(char* s) {
  const size_t n = std::strlen(s);
  return FrLine{s, n, n, n <= static_cast<size_t>(kMaxWordLine), n, nullptr, false};
}

// 1 with the words kept, or 0 with the line cut back to its length at open.
int32_t Line_Finish(FrLine& line) {
  if (line.ok) return 1;
  line.s[line.start] = '\0';
  return 0;
}

void Line_PutParts(FrLine& line, bool et, const char* a, const char* b, const char* stem) {
  if (!line.ok) return;
  const size_t la = std::strlen(a);
  const size_t lb = b != nullptr ? std::strlen(b) : 0;
  const size_t need = 1 + (et ? 3 : 0) + la + lb + 1;
  if (line.len + need > static_cast<size_t>(kMaxWordLine)) {
    line.ok = false;
    return;
  }
  line.lastAt = line.len;
  line.lastStem = stem;
  line.lastEt = et;
  char* p = line.s + line.len;
  *p++ = static_cast<char>(kNormSpellerMark);
  if (et) {
    std::memcpy(p, "et ", 3);
    p += 3;
  }
  std::memcpy(p, a, la);
  p += la;
  if (lb > 0) std::memcpy(p, b, lb);
  p += lb;
  *p++ = ' ';
  *p = '\0';
  line.len = static_cast<size_t>(p - line.s);
}

void Line_Put(FrLine& line, const char* word, const char* stem) { Line_PutParts(line, false, word, nullptr, stem); }

// Digits among the bytes text[0..n).
int32_t CountDigits(const char* text, size_t n) {
  int32_t k = 0;
  for (size_t i = 0; i < n; ++i)
    if (IsDigit(text[i])) ++k;
  return k;
}

// The digits of text[0..n) after the first `skip` of them, at most `size`
// - 1, into `out`; returns how many were copied.
int32_t CopyDigits(const char* text, size_t n, int32_t skip, char* out, size_t size) {
  size_t k = 0;
  for (size_t i = 0; i < n && k + 1 < size; ++i) {
    if (!IsDigit(text[i])) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    out[k++] = text[i];
  }
  out[k] = '\0';
  return static_cast<int32_t>(k);
}

// Reads the digits of text[0..n), after the first `skip`, one by one; read
// from the source, so a run of any length needs no copy.
void ReadDigitByDigit(FrLine& line, const char* text, size_t n, int32_t skip) {
  for (size_t i = 0; i < n && line.ok; ++i) {
    if (!IsDigit(text[i])) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    const int32_t d = text[i] - '0';
    Line_Put(line, kFrUnitWords[d], kFrUnitStems[d]);
  }
}

// Scale record of a power of ten: the first whose digit count does not
// exceed it (the closing record, 0 digits, for the units group).
int32_t ScaleOf(int32_t power) {
  for (int32_t r = 0; r < kFrScaleCount; ++r)
    if (kFrScaleSingular[r].digits <= power) return r;
  return kFrScaleCount - 1;
}

bool IsFeminine(const WordAttr* attr) { return attr != nullptr && attr->kind == kFrGenderFeminine; }

struct ReadOptions {
  const WordAttr* attr;
  int32_t mode;
  const char* ordinalSuffix;
  bool decimal;  // a decimal part: no "et"
};

// The words of a run of digits of at most kFrMaxNumberDigits.
void ReadInteger(FrLine& line, const char* digits, int32_t n, const ReadOptions& opt) {
  if (n == 1 && digits[0] == '0' && opt.mode != 1) {
    Line_Put(line, kFrUnitWords[0], kFrUnitStems[0]);
    return;
  }
  bool anyRead = false;
  int32_t group = -1;       // scale record of the group being read
  int32_t groupValue = 0;   // its digits so far as a number
  bool groupRead = false;   // a word of the group was (or stands) read
  int32_t tens = 0;         // its tens digit
  for (int32_t i = 0; i < n; ++i) {
    int32_t power = n - 1 - i;
    const int32_t scale = ScaleOf(power);
    if (scale != group) {
      group = scale;
      groupValue = 0;
      groupRead = false;
      tens = 0;
    }
    const int32_t place = power - kFrScaleSingular[scale].digits;
    const int32_t d = digits[i] - '0';
    groupValue = groupValue * 10 + d;
    if (d == 0) {
      if (opt.mode == 1 && !anyRead) Line_Put(line, kFrUnitWords[0], kFrUnitStems[0]);
    } else if (place == 2) {
      // "cents" only for an exact hundred standing alone (deux cents).
      const bool plural = n == 3 && d >= 2 && digits[1] == '0' && digits[2] == '0';
      Line_PutParts(line, false, kFrTensNormal[8 + d - 1], plural ? "s" : nullptr, kFrHundredStems[d - 1]);
      groupRead = anyRead = true;
    } else if (place == 1) {
      const int32_t next = digits[i + 1] - '0';
      tens = d;
      if (d == 1) {
        Line_Put(line, kFrUnitWords[10 + next], kFrUnitStems[10 + next]);
        groupValue = groupValue * 10 + next;
        ++i;
        --power;
      } else {
        const bool combining = ((d == 7 || d == 9) && next != 0) || (d == 8 && next == 0);
        Line_Put(line, combining ? kFrTensCombining[d - 2] : kFrTensNormal[d - 2], kFrTensStems[d - 2]);
      }
      groupRead = anyRead = true;
    } else {
      const bool teen = tens == 7 || tens == 9;
      const char* one = power >= 6 ? "un" : IsFeminine(opt.attr) ? "une" : "un";
      if (d == 1 && tens >= 2 && tens <= 7 && !opt.decimal) {
        Line_PutParts(line, true, teen ? kFrTeenWords[1] : one, nullptr, teen ? kFrUnitStems[11] : kFrUnitStems[1]);
      } else if (d == 1 && power == 3 && groupValue == 1) {
        // "mille", never "un mille": the scale word stands alone.
      } else if (teen) {
        Line_Put(line, kFrTeenWords[d], kFrUnitStems[10 + d]);
      } else {
        Line_Put(line, d == 1 ? one : kFrUnitWords[d], kFrUnitStems[d]);
      }
      groupRead = anyRead = true;
    }
    if (power == kFrScaleSingular[scale].digits && kFrScaleSingular[scale].digits > 0 && groupRead) {
      if (opt.ordinalSuffix != nullptr)
        Line_PutParts(line, false, kFrScaleStems[scale], opt.ordinalSuffix, kFrScaleStems[scale]);
      else
        Line_Put(line, groupValue == 1 ? kFrScaleSingular[scale].name : kFrScalePlural[scale].name,
                 kFrScaleStems[scale]);
    }
  }
}

// The integer in the bytes text[0..n) (other bytes dropped), read as a
// number up to kFrMaxNumberDigits digits, else digit by digit.
void ReadRun(FrLine& line, const char* text, size_t n, int32_t skip, const ReadOptions& opt) {
  const int32_t count = CountDigits(text, n) - skip;
  if (count <= 0) return;
  if (count > kFrMaxNumberDigits) {
    ReadDigitByDigit(line, text, n, skip);
    return;
  }
  char digits[kFrMaxNumberDigits + 1];
  const int32_t m = CopyDigits(text, n, skip, digits, sizeof digits);
  ReadInteger(line, digits, m, opt);
}

void ReadCardinal(FrLine& line, const char* text, const WordAttr* attr, int32_t mode, const char* ordinalSuffix) {
  const char* comma = std::strchr(text, ',');
  const size_t intLen = comma != nullptr ? static_cast<size_t>(comma - text) : std::strlen(text);
  if (CountDigits(text, intLen) == 0) return;
  ReadRun(line, text, intLen, 0, ReadOptions{attr, mode, ordinalSuffix, false});
  if (comma == nullptr) return;

  const char* part = comma + 1;
  if (std::strchr(part, ',') == nullptr) {
    Line_Put(line, "virgule", nullptr);
    const size_t len = std::strlen(part);
    const int32_t m = CountDigits(part, len);
    int32_t zeros = 0;
    for (size_t i = 0; i < len; ++i) {
      if (!IsDigit(part[i])) continue;
      if (part[i] != '0') break;
      Line_Put(line, kFrUnitWords[0], kFrUnitStems[0]);
      ++zeros;
    }
    if (m <= 3)
      ReadRun(line, part, len, zeros, ReadOptions{attr, 0, nullptr, true});
    else
      ReadDigitByDigit(line, part, len, zeros);
    return;
  }
  // Several commas: each further part is read as a number of its own.
  while (part != nullptr) {
    const char* end = std::strchr(part, ',');
    const size_t len = end != nullptr ? static_cast<size_t>(end - part) : std::strlen(part);
    ReadRun(line, part, len, 0, ReadOptions{attr, 0, nullptr, false});
    part = end != nullptr ? end + 1 : nullptr;
  }
}

// Latin-1 spellings of the endings.
constexpr const char* kEndingSingular = "\xe8me";
constexpr const char* kEndingPlural = "\xe8mes";

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The written suffix of a number other than 1: the usual abbreviations give
// "ème"/"èmes"; any other text is used as it stands.
const char* EndingOf(const char* suffix) {
  if (suffix == nullptr || suffix[0] == '\0') return kEndingSingular;
  static constexpr const char* kSingular[] = {"e", "\xe8", "\xe8me", "i\xe8me", "eme", "ieme", "me", "er", "re",
                                              "\xe8re"};
  static constexpr const char* kPlural[] = {"es", "\xe8mes", "i\xe8mes", "emes", "iemes", "ers", "res", "\xe8res"};
  for (const char* s : kSingular)
    if (Equals(suffix, s)) return kEndingSingular;
  for (const char* s : kPlural)
    if (Equals(suffix, s)) return kEndingPlural;
  return suffix;
}

// "premier" and its forms for the number 1, or null.
const char* FirstWord(const char* suffix) {
  if (suffix == nullptr || suffix[0] == '\0' || Equals(suffix, "er")) return "premier";
  if (Equals(suffix, "ers")) return "premiers";
  if (Equals(suffix, "\xe8re") || Equals(suffix, "re")) return "premi\xe8re";
  if (Equals(suffix, "\xe8res") || Equals(suffix, "res")) return "premi\xe8res";
  return nullptr;
}

bool IsRomanLetter(char c) {
  return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}
bool IsDash(char c) { return c == '-' || static_cast<unsigned char>(c) == 0x96; }
bool IsGroupByte(char c) { return IsDigit(c) || IsRomanLetter(c); }

// Types whose numbers carry blank or '.' thousands separators.
bool KeepsThousandsSeparators(int32_t type) {
  return type == kTokenRuleOutput || type == kTokenMoney || type == kTokenOrdinal || type == kTokenFraction ||
         type == kTokenMeasure;
}
bool DashIsRange(int32_t type) { return type == kTokenRuleOutput || type == kTokenMeasure; }

int32_t RomanLetterValue(char c) {
  switch (c) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
  }
}

// Standard form of 1-3999 (at most 15 letters and a NUL).
void RomanStandard(int32_t value, char* out) {
  static constexpr int32_t kValues[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
  static constexpr const char* kLetters[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
  char* p = out;
  for (size_t k = 0; k < sizeof kValues / sizeof kValues[0]; ++k) {
    while (value >= kValues[k]) {
      for (const char* l = kLetters[k]; *l != '\0'; ++l) *p++ = *l;
      value -= kValues[k];
    }
  }
  *p = '\0';
}

}  // namespace

int32_t NumberSpeller_Cardinal_Cfr(char* line, const char* digits, int32_t, const WordAttr* attr, int32_t mode,
                                   const char* ordinalSuffix) {
  if (line == nullptr) return 0;
  if (digits == nullptr) return 1;
  FrLine out = Line_Open(line);
  if (!out.ok) return 0;
  ReadCardinal(out, digits, attr, mode, ordinalSuffix);
  return Line_Finish(out);
}

int32_t NumberSpeller_Ordinal_Cfr(char* line, const char* digits, const char* suffix, int32_t, const WordAttr* attr,
                                  int32_t mode, int32_t kind) {
  if (line == nullptr) return 0;
  if (digits == nullptr) return 1;
  if (std::strchr(digits, ',') != nullptr) return NumberSpeller_Cardinal_Cfr(line, digits, 0, attr, mode, nullptr);
  FrLine out = Line_Open(line);
  if (!out.ok) return 0;
  const size_t n = std::strlen(digits);
  const int32_t count = CountDigits(digits, n);
  if (count == 0) return 1;
  // The value without leading zeros, when it is short enough to matter.
  char value[4] = "";
  int32_t lead = 0;
  for (size_t i = 0; i < n && lead < count - 1; ++i) {
    if (!IsDigit(digits[i])) continue;
    if (digits[i] != '0') break;
    ++lead;
  }
  if (count - lead <= 3) CopyDigits(digits, n, lead, value, sizeof value);
  if (Equals(value, "1")) {
    const char* first = FirstWord(suffix);
    if (first != nullptr) {
      Line_Put(out, first, nullptr);
      return Line_Finish(out);
    }
  }
  if (kind == kFrOrdinalKindDenominator && Equals(value, "2")) {
    Line_Put(out, "demi", nullptr);
    return Line_Finish(out);
  }
  // The cardinal, then its last word in ordinal form: "deux cent quinze" ->
  // "deux cent quinzième", "quatre vingts" -> "quatre vingtième",
  // "deux millions" -> "deux millionième", "vingt et un" -> "vingt et unième".
  ReadRun(out, digits, n, lead, ReadOptions{attr, mode, nullptr, false});
  if (!out.ok || out.lastStem == nullptr) return Line_Finish(out);
  const char* stem = out.lastStem;
  const bool et = out.lastEt;
  out.len = out.lastAt;
  out.s[out.len] = '\0';
  Line_PutParts(out, et, stem, EndingOf(suffix), stem);
  return Line_Finish(out);
}

int32_t NumberGroups_Split_Cfr(const char* text, char (*groups)[kWordLineBytes], int32_t groupLimit, int32_t mode,
                               char* separator, int32_t* groupCount, char* joiner, char* joinerWord,
                               int32_t joinerWordSize, int32_t* joinerSeen) {
  if (groupCount != nullptr) *groupCount = 0;
  if (text == nullptr || groups == nullptr || groupLimit <= 0) return -1;
  for (int32_t g = 0; g < groupLimit; ++g) groups[g][0] = '\0';
  const char demanded = separator != nullptr ? *separator : '\0';
  if (joinerSeen != nullptr) *joinerSeen = 0;
  if (joinerWord != nullptr && joinerWordSize > 0) joinerWord[0] = '\0';

  const bool separators = KeepsThousandsSeparators(mode);
  int32_t pos = 0;
  int32_t consumed = 0;
  int32_t count = 0;
  if (IsDash(text[0]) && IsGroupByte(text[1])) {
    if (joiner != nullptr) *joiner = '-';
    pos = 1;
  }
  auto setJoiner = [&](const char* word) {
    if (joinerWord != nullptr && joinerWordSize > 0) {
      std::strncpy(joinerWord, word, static_cast<size_t>(joinerWordSize) - 1);
      joinerWord[joinerWordSize - 1] = '\0';
    }
    if (joinerSeen != nullptr) *joinerSeen = 1;
  };
  while (count < groupLimit) {
    char* g = groups[count];
    int32_t len = 0;
    while (len < kMaxWordLine) {
      const char c = text[pos];
      const bool inner = c == ',' || (separators && (c == ' ' || c == '.'));
      if (IsGroupByte(c) || (len > 0 && inner && IsDigit(text[pos + 1]))) {
        g[len++] = c;
        ++pos;
      } else {
        break;
      }
    }
    while (len > 0 && g[len - 1] == ' ') --len;
    g[len] = '\0';
    if (len == 0) break;
    ++count;
    consumed = pos;
    if (count >= groupLimit) break;

    // What joins this group to the next one.
    const char c = text[pos];
    int32_t step = 0;
    char sep = '\0';
    if (IsDash(c)) {
      step = 1;
      sep = c;
      if (DashIsRange(mode)) setJoiner("\xe0");
    } else if (std::strncmp(text + pos, kFrRangeJoiners[0], 3) == 0) {
      step = 3;
      sep = ' ';
      setJoiner("\xe0");
    } else if (std::strncmp(text + pos, kFrRangeJoiners[1], 3) == 0) {
      step = 3;
      sep = '.';
    } else if (std::strncmp(text + pos, kFrRangeJoiners[2], 2) == 0) {
      step = 2;
      sep = '.';
    } else if (mode == kTokenTelephone && (c == '(' || c == ')')) {
      step = 1;
      sep = c;
      while (text[pos + step] == ' ') ++step;
    } else if (mode == kTokenScore && (c == ':' || c == '/')) {
      step = 1;
      sep = c;
    }
    if (step == 0 || !IsGroupByte(text[pos + step])) break;
    if (demanded != '\0' && sep != demanded) break;
    if (count == 1 && separator != nullptr) *separator = sep;
    pos += step;
  }
  if (groupCount != nullptr) *groupCount = count;
  return count == 0 ? -1 : consumed;
}

int32_t Number_IsGroupedThousands_Cfr(const char* text, int32_t, int32_t) {
  if (text == nullptr || text[0] == '\0' || text[0] == ' ' || text[0] == '.') return 0;
  size_t i = 0;
  int32_t groups = 0;
  int32_t run = 0;
  int32_t firstRun = 0;
  size_t intChars = 0;
  for (; text[i] != '\0' && text[i] != ','; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++run;
    } else if (c == ' ' || c == '.') {
      if (run == 0) return 0;
      if (groups == 0 ? run > 3 : run != 3) return 0;
      if (groups == 0) firstRun = run;
      ++groups;
      run = 0;
    } else {
      return 0;
    }
    ++intChars;
  }
  if (run == 0) return 0;
  if (groups == 0 ? run > 3 : run != 3) return 0;
  if (groups == 0) firstRun = run;
  // "0123" is no number; "0.123" is.
  if (intChars >= 2 && text[0] == '0' && !(text[1] == '.' && firstRun == 1)) return 0;
  if (text[i] == ',') {
    ++i;
    if (text[i] == '\0') return 0;
    for (; text[i] != '\0'; ++i)
      if (!IsDigit(text[i])) return 0;
  }
  return 1;
}

int32_t Roman_Value_Cfr(const char* letters, int32_t length) {
  if (letters == nullptr || length <= 0 || length > 15) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < length; ++i) {
    const int32_t v = RomanLetterValue(letters[i]);
    if (v == 0) return 0;
    const int32_t next = i + 1 < length ? RomanLetterValue(letters[i + 1]) : 0;
    total += next > v ? -v : v;
  }
  if (total <= 0 || total >= 4000) return 0;
  // Only the standard form is a numeral: this bounds repetitions and allows
  // just the pairs IV IX XL XC CD CM.
  char standard[16];
  RomanStandard(total, standard);
  if (std::strlen(standard) != static_cast<size_t>(length) ||
      std::memcmp(standard, letters, static_cast<size_t>(length)) != 0)
    return 0;
  return total;
}

// ---- The shared slots of normalise/number_speller.h ----------------------------
int32_t NumberSpeller_Cardinal(char* out, const char* number, int32_t style, const WordAttr* attr, int32_t leadZero,
                               int32_t) {
  return NumberSpeller_Cardinal_Cfr(out, number, style, attr, leadZero, nullptr);
}

int32_t NumberGroups_Split(const char* text, char (*groups)[kWordLineBytes], int32_t groupLimit, int32_t mode,
                           char* separator, int32_t* groupCount, char* joiner, char* joinerWord, int32_t joinerWordSize,
                           int32_t* joinerSeen) {
  return NumberGroups_Split_Cfr(text, groups, groupLimit, mode, separator, groupCount, joiner, joinerWord,
                                joinerWordSize, joinerSeen);
}
