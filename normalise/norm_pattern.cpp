// The pattern matcher of the English builds (a build with its own matcher
// replaces this file). One pass over the text; items are tried in list
// order at every position, so callers put the most specific items first.
#include "normalise/norm_pattern.h"

#include "normalise/norm_dispatch.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_text.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsAlnum(char c) { return IsDigit(c) || IsLetter(c); }
inline bool IsSymbolClass(char c) { return (Char_ClassU(U(c)) & kCharPunct) != 0; }
inline int Fold(char c) { return Char_ToLowerU(U(c)); }
inline bool IsCodedStart(const char* p) { return U(p[0]) == 0x8F && U(p[1]) == 0x9D; }
inline bool IsSentenceMark(char c) { return c == '.' || c == '!' || c == '?' || c == ';'; }

// The in-band bytes of the text coding are no symbols of a symbol run.
inline bool IsRunSymbol(char c) {
  const unsigned char u = U(c);
  return IsSymbolClass(c) && u != 0x8D && u != 0x8F && u != 0x90 && u != 0x9D;
}

inline bool IsRomanCapital(char c) {
  return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}

// The operators of the measure mode.
inline bool IsMeasureOperator(char c) {
  const unsigned char u = U(c);
  return c == '-' || c == '+' || c == '*' || c == '/' || c == '^' || c == '=' || u == 0x96 || u == 0x97 ||
         u == 0xD7 || u == 0xF7;
}

enum class ItemKind : uint8_t { kNone, kLiteral, kNum, kAlpha, kCodedAlpha, kSym, kRoman };

ItemKind KindOf(const char* item) {
  if (item == nullptr || item[0] == '\0') return ItemKind::kNone;
  if (item[0] != '#' || item[1] != '#') return ItemKind::kLiteral;
  switch (item[2]) {
    case 'N':
      if (std::strcmp(item, "##NUM##") == 0) return ItemKind::kNum;
      break;
    case 'A':
      if (std::strcmp(item, "##ALPHA##") == 0) return ItemKind::kAlpha;
      break;
    case 'U':
      if (std::strcmp(item, "##UTF8AL##") == 0) return ItemKind::kCodedAlpha;
      break;
    case 'S':
      if (std::strcmp(item, "##SYM##") == 0) return ItemKind::kSym;
      break;
    case 'R':
      if (std::strcmp(item, "##ROMAN##") == 0) return ItemKind::kRoman;
      break;
    default:
      break;
  }
  return ItemKind::kLiteral;  // "##HIGHAL##" among them
}

// What the matcher keeps of an item: its kind and, for a literal, its first
// byte folded, which rejects most literals at a position at once.
struct ItemInfo {
  ItemKind kind;
  int16_t first;
};

ItemInfo InfoOf(const char* item) {
  const ItemKind kind = KindOf(item);
  return {kind, static_cast<int16_t>(kind == ItemKind::kLiteral ? Char_ToLowerU(static_cast<unsigned char>(item[0])) : -1)};
}

// Length of the literal when the text starts with it (ignoring case), else 0.
int32_t LiteralLength(const char* item, const char* text) {
  int32_t i = 0;
  for (; item[i] != '\0'; ++i) {
    if (text[i] == '\0' || Fold(item[i]) != Fold(text[i])) return 0;
  }
  return i;
}

bool SameText(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

// What a mode makes of a literal that matched.
enum class Verdict : uint8_t {
  kRefuse,     // the next item is tried
  kGeneral,    // the general rule decides
  kTake,       // taken: the input bytes are collected
  kSpecial,    // taken: one given byte is collected for the whole item
  kSkip,       // taken: consumed without being collected
  kSkipBlank,  // as kSkip, and given back when nothing is collected after it
};

struct Decision {
  Verdict verdict;
  char special = '\0';
  bool replaceLast = false;  // the special byte replaces the last collected one
};

constexpr int32_t kKindCacheSize = 128;

class Matcher {
 public:
  Matcher(const char* text, int32_t mode, char* out, int32_t* ends) : text_(text), mode_(mode), out_(out), ends_(ends) {
    out_[0] = '\0';
  }

  void Run(const char* const* list, int32_t count) {
    // Items are classified when first reached; every position tries them
    // from the first, so the known ones are always a prefix of the list.
    ItemInfo infos[kKindCacheSize];
    int32_t known = 0;
    while (!done_) {
      if (text_[pos_] == '\0' || len_ >= kMaxWordLine) break;
      if (mode_ == kPatternModeSymbol && len_ > kMaxPatternSymbolRun) break;
      const int here = Fold(text_[pos_]);
      bool taken = false;
      for (int32_t i = 0; i < count && !taken; ++i) {
        ItemInfo info;
        if (i < known) {
          info = infos[i];
        } else {
          info = InfoOf(list[i]);
          if (i == known && known < kKindCacheSize) infos[known++] = info;
        }
        if (info.kind == ItemKind::kLiteral && info.first != here) continue;
        taken = TryItem(info.kind, list[i]);
      }
      if (!taken) break;
    }
  }

  int32_t Length() const { return len_; }
  int32_t Position() const { return pos_; }
  int32_t Skipped() const { return skipped_; }

 private:
  // Room for n more collected bytes within the run limit of the mode.
  int32_t RunLimit() const { return mode_ == kPatternModeSymbol ? kMaxPatternSymbolRun : kMaxWordLine; }
  bool Room(int32_t n) const { return len_ + n <= kMaxWordLine; }
  char Last() const { return len_ > 0 ? out_[len_ - 1] : '\0'; }

  // Collects one byte; `end` is the input position after the item it ends,
  // -1 for a byte inside a longer item.
  void Put(char c, int32_t end) {
    out_[len_] = c;
    ends_[len_] = end;
    ++len_;
    out_[len_] = '\0';
    skipped_ = 0;
  }

  bool TryItem(ItemKind kind, const char* item) {
    switch (kind) {
      case ItemKind::kNone:
        return false;
      case ItemKind::kNum:
        return NumRun();
      case ItemKind::kAlpha:
        return Run([](const char* p) { return IsLetter(*p) ? 1 : 0; }, [](const char* p) { return *p; });
      case ItemKind::kCodedAlpha:
        return Run(
            [](const char* p) {
              char letter;
              return NormPattern_DecodeCodedLetter(&letter, p);
            },
            [](const char* p) {
              char letter = '\0';
              NormPattern_DecodeCodedLetter(&letter, p);
              return letter;
            });
      case ItemKind::kSym:
        return Run([](const char* p) { return IsRunSymbol(*p) ? 1 : 0; },
                   [](const char* p) { return NormChar_FoldTypographic(*p); });
      case ItemKind::kRoman:
        return RomanRun();
      case ItemKind::kLiteral:
        return TryLiteral(item);
    }
    return false;
  }

  // A run of one-byte results: `width` gives the input bytes of the element
  // at p (0: the run ends), `value` the byte collected for it.
  template <typename Width, typename Value>
  bool Run(Width width, Value value) {
    const int32_t limit = RunLimit();
    const int32_t before = len_;
    while (len_ < limit) {
      const int32_t w = width(text_ + pos_);
      if (w == 0) break;
      Put(value(text_ + pos_), pos_ + w);
      pos_ += w;
    }
    return len_ > before;
  }

  bool NumRun() {
    const int32_t limit = RunLimit();
    int32_t digits = 0;
    while (digits < kMaxPatternDigitRun && len_ < limit && IsDigit(text_[pos_])) {
      Put(text_[pos_], pos_ + 1);
      ++pos_;
      ++digits;
    }
    // A run of the longest length ends the whole match.
    if (digits == kMaxPatternDigitRun) done_ = true;
    return digits > 0;
  }

  bool RomanRun() {
    const int32_t limit = RunLimit();
    const int32_t before = len_;
    while (len_ < limit) {
      if (IsRomanCapital(text_[pos_])) {
        Put(text_[pos_], pos_ + 1);
        ++pos_;
        continue;
      }
      if (mode_ != kPatternModeDate || !IsCodedStart(text_ + pos_)) break;
      int32_t length = len_;
      const int32_t added = Roman_AppendCodedChar(out_, limit + 1, text_ + pos_, &length);
      if (added == 0) break;
      for (int32_t i = len_; i < length - 1; ++i) ends_[i] = -1;
      ends_[length - 1] = pos_ + 3;
      len_ = length;
      skipped_ = 0;
      pos_ += 3;
    }
    return len_ > before;
  }

  bool TryLiteral(const char* item) {
    const char* at = text_ + pos_;
    const int32_t n = LiteralLength(item, at);
    if (n == 0) return false;
    const char* next = at + n;
    Decision d = ModeRule(item, n, next);
    if (d.verdict == Verdict::kGeneral) d.verdict = GeneralRule(item[n - 1], next);
    switch (d.verdict) {
      case Verdict::kRefuse:
      case Verdict::kGeneral:
        return false;
      case Verdict::kTake:
        if (!Room(n)) return false;
        if (n == 1) {
          Put(NormChar_FoldTypographic(at[0]), pos_ + 1);
        } else {
          for (int32_t i = 0; i < n; ++i) Put(at[i], pos_ + i + 1);
        }
        break;
      case Verdict::kSpecial:
        if (d.replaceLast && len_ > 0) {
          out_[len_ - 1] = d.special;
          ends_[len_ - 1] = pos_ + n;
        } else {
          if (!Room(1)) return false;
          Put(d.special, pos_ + n);
        }
        break;
      case Verdict::kSkip:
        // Consumed with the byte collected before it.
        if (len_ > 0) ends_[len_ - 1] = pos_ + n;
        break;
      case Verdict::kSkipBlank:
        skipped_ += n;
        break;
    }
    pos_ += n;
    return true;
  }

  // An item ending in a letter or digit must not run into one (in the
  // abbreviation mode also not into a full stop and one).
  Verdict GeneralRule(char lastOfItem, const char* next) const {
    if (!IsAlnum(lastOfItem)) return Verdict::kTake;
    if (IsAlnum(next[0])) return Verdict::kRefuse;
    if (mode_ == kPatternModeAbbreviation && next[0] == '.' && IsAlnum(next[1])) return Verdict::kRefuse;
    return Verdict::kTake;
  }

  // A thousands separator: three digits after it and no fourth, and one to
  // three digits collected since the previous separator.
  bool IsThousandsSeparator(const char* next) const {
    if (!IsDigit(next[0]) || !IsDigit(next[1]) || !IsDigit(next[2]) || IsDigit(next[3])) return false;
    int32_t digits = 0;
    while (digits < len_ && IsDigit(out_[len_ - 1 - digits])) ++digits;
    return digits >= 1 && digits <= 3;
  }

  Decision ModeRule(const char* item, int32_t n, const char* next) const {
    const char input = text_[pos_];
    const bool single = n == 1;
    switch (mode_) {
      case kPatternModeGroupedNumber:
      case kPatternModeOrdinal: {
        if (len_ == 0 && !(single && input == '.')) return {Verdict::kRefuse};
        if (mode_ == kPatternModeGroupedNumber) {
          if (const Decision d = DashItem(item); d.verdict != Verdict::kGeneral) return d;
        }
        if (single && input == '.') {
          if (IsDigit(next[0])) return {(len_ == 0 || !IsLetter(Last())) ? Verdict::kTake : Verdict::kRefuse};
          return {len_ == 0 ? Verdict::kTake : Verdict::kRefuse};
        }
        const bool blank = input == ' ' || U(input) == 0xA0;
        if (single && (blank || (input == ',' && mode_ == kPatternModeGroupedNumber))) {
          return {IsThousandsSeparator(next) ? Verdict::kTake : Verdict::kRefuse};
        }
        if (single && (NormChar_IsDash(input) != 0 || input == 'x' || input == 'X')) {
          return {NormPattern_IsNumberBeforeSep(out_, input, next) != 0 ? Verdict::kTake : Verdict::kRefuse};
        }
        return {Verdict::kGeneral};
      }
      case kPatternModeDate: {
        if (const Decision d = DashItem(item); d.verdict != Verdict::kGeneral) return d;
        if (single && input == ' ') {
          return {(len_ == 0 || IsSymbolClass(Last())) ? Verdict::kSkipBlank : Verdict::kTake};
        }
        if (n == 2 && input == '.' && item[1] == ' ') {
          if (len_ > 0 && !IsSymbolClass(Last()) && IsDigit(next[0])) return {Verdict::kSpecial, '.'};
          return {Verdict::kRefuse};
        }
        return {Verdict::kGeneral};
      }
      case kPatternModeMeasure: {
        if (single && input == '/') {
          const bool ok = len_ > 0 && next[0] != '\0' && !IsMeasureOperator(next[0]);
          return {ok ? Verdict::kTake : Verdict::kRefuse};
        }
        if (IsMeasureOperator(input)) {
          const bool ok = len_ > 0 && !IsMeasureOperator(next[0]) && !IsCodedStart(next) && !IsAlnum(next[0]);
          return {ok ? Verdict::kTake : Verdict::kRefuse};
        }
        return {Verdict::kGeneral};
      }
      case kPatternModeAbbreviation:
        if (single && input == '/') return {len_ > 0 ? Verdict::kTake : Verdict::kRefuse};
        return {Verdict::kGeneral};
      case kPatternModeDimension: {
        if (len_ == 0) {
          if (single && NormChar_IsDash(input) != 0) {
            return {NormChar_IsBlank(next[0]) != 0 ? Verdict::kRefuse : Verdict::kTake};
          }
          const bool codedSign = n == 3 && IsCodedStart(item) && U(item[2]) == 0x1A;
          return {codedSign ? Verdict::kTake : Verdict::kRefuse};
        }
        if (single && input == '.') {
          return {(IsDigit(next[0]) && !IsLetter(Last())) ? Verdict::kTake : Verdict::kRefuse};
        }
        if (single && (input == '(' || input == ')')) return {Verdict::kSkip};
        return {Verdict::kGeneral};
      }
      case kPatternModePhone: {
        if (single && input == '+') {
          if (len_ == 0) return {Verdict::kTake};
          if (len_ == 1 && out_[0] == '(') return {Verdict::kSpecial, '+', true};
          return {Verdict::kRefuse};
        }
        if (single && NormChar_IsDash(input) != 0) return {len_ > 0 ? Verdict::kTake : Verdict::kRefuse};
        return {Verdict::kGeneral};
      }
      default:
        return {Verdict::kGeneral};
    }
  }

  // The spaced dash of the number and date modes (kGeneral: not one).
  Decision DashItem(const char* item) const {
    int32_t accept = 1;
    char dash[2];
    if (NormPattern_DashItem(mode_, item, dash, sizeof dash, out_, &accept) == 0) return {Verdict::kGeneral};
    if (accept == 0) return {Verdict::kRefuse};
    return {Verdict::kSpecial, dash[0]};
  }

  const char* text_;
  int32_t mode_;
  char* out_;
  int32_t* ends_;
  int32_t pos_ = 0;
  int32_t len_ = 0;
  int32_t skipped_ = 0;  // date-mode blanks skipped since the last collected byte
  bool done_ = false;
};

// ---- End step ------------------------------------------------------------------

// The byte at index i of the collected text followed by `after` (0 past the
// end of both).
char ByteAt(const char* text, int32_t len, const char* after, int32_t i) {
  if (i < len) return text[i];
  for (int32_t k = len; after != nullptr; ++k, ++after) {
    if (*after == '\0') return '\0';
    if (k == i) return *after;
  }
  return '\0';
}

// Letter suffixes kept right after the last digit.
int32_t SuffixAfterDigits(int32_t mode, const char* tail) {
  static const char* const kGroup[] = {"ers", "s"};
  static const char* const kDate[] = {"nd", "rd", "st", "s", "th"};
  static const char* const kTime[] = {"hrs", "hr", "h", "min", "m", "s"};
  const char* const* list = kGroup;
  int32_t count = 2;
  if (mode == kPatternModeDate) {
    list = kDate;
    count = 5;
  } else if (mode == kPatternModeTime) {
    list = kTime;
    count = 6;
  }
  int32_t best = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t n = LiteralLength(list[i], tail);
    if (n > best) best = n;
  }
  return best;
}

int32_t KeepNumberTail(char* text, int32_t len, int32_t mode, const char* after) {
  int32_t lastDigit = -1;
  for (int32_t i = 0; i < len; ++i) {
    if (IsDigit(text[i])) lastDigit = i;
  }
  if (lastDigit < 0) return 0;
  int32_t keep = lastDigit + 1;
  const char* tail = text + keep;
  if (const int32_t suffix = SuffixAfterDigits(mode, tail); suffix > 0) return keep + suffix;
  if ((tail[0] == '\'' || tail[0] == '"') && std::strchr(text, ':') == nullptr) return keep + 1;
  if (mode == kPatternModeDate && tail[0] == '.') {
    // A full stop that ends a date written before a comma, or before a blank
    // and two more characters that are no letters.
    const char c1 = ByteAt(text, len, after, keep + 1);
    const char c2 = c1 != '\0' ? ByteAt(text, len, after, keep + 2) : '\0';
    const char c3 = c2 != '\0' ? ByteAt(text, len, after, keep + 3) : '\0';
    auto plain = [](char c) { return c != '\0' && NormChar_IsBlank(c) == 0 && !IsLetter(c); };
    if ((c1 == ',' && c2 == ' ') || (c1 == ' ' && plain(c2) && plain(c3))) return keep + 1;
  }
  return keep;
}

bool IsFixedItem(const char* text, const char* const* list, int32_t count) {
  if (list == nullptr) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (KindOf(list[i]) == ItemKind::kLiteral && SameText(list[i], text)) return true;
  }
  return false;
}

template <typename Pred>
int32_t StripWhile(const char* text, int32_t keep, Pred gives) {
  while (keep > 0 && gives(text[keep - 1])) --keep;
  return keep;
}

int32_t KeepSymbols(const char* text, int32_t len, const char* after) {
  int32_t keep = len;
  while (keep > 0) {
    // An internal symbol at the end goes back to be read on its own (a
    // currency sign before its amount), unless it is all there is.
    if (keep >= 3 && IsCodedStart(text + keep - 3)) {
      if (keep == 3) break;
      keep -= 3;
      continue;
    }
    const char c = text[keep - 1];
    if (IsSentenceMark(c) || c == ' ' || U(c) == 0xA0) {
      --keep;
      continue;
    }
    if (c == '-' || c == '+') {
      // A sign stays before the digits it belongs to.
      if (IsDigit(ByteAt(text, len, after, keep))) break;
      --keep;
      continue;
    }
    break;
  }
  return keep;
}

}  // namespace

int32_t NormPattern_TrimMatch(char* text, int32_t mode, const char* after, const char* const* list, int32_t count) {
  if (text == nullptr) return 0;
  const int32_t len = static_cast<int32_t>(std::strlen(text));
  int32_t keep = len;
  auto blank = [](char c) { return NormChar_IsBlank(c) != 0; };
  switch (mode) {
    case kPatternModeGroupedNumber:
    case kPatternModeDate:
    case kPatternModeTime:
      keep = KeepNumberTail(text, len, mode, after);
      break;
    case kPatternModeOrdinal:
      keep = StripWhile(text, len, [&](char c) { return blank(c) || NormChar_IsDash(c) != 0 || U(c) == 0xAD || c == ','; });
      break;
    case kPatternModeFraction:
      keep = StripWhile(text, len, [](char c) { return c == ',' || c == '.'; });
      break;
    case kPatternModeWord:
      while (keep > 0 && !IsLetter(text[keep - 1]) && !(text[keep - 1] == '\'' && keep >= 2 && IsLetter(text[keep - 2]))) {
        --keep;
      }
      break;
    case kPatternModeUrl:
    case kPatternModeDimension:
      keep = StripWhile(text, len, [&](char c) { return blank(c) || c == ',' || c == '.'; });
      break;
    case kPatternModeAbbreviation:
      if (!IsFixedItem(text, list, count)) {
        keep = StripWhile(text, len, [&](char c) { return blank(c) || c == '/' || c == ':' || IsSentenceMark(c); });
      }
      break;
    case kPatternModeSymbol:
      keep = KeepSymbols(text, len, after);
      break;
    case kPatternModePhone:
      keep = StripWhile(text, len, [](char c) { return !IsDigit(c); });
      break;
    case kPatternModeScore:
      keep = StripWhile(text, len, [](char c) { return c == ','; });
      break;
    default:
      break;
  }
  text[keep] = '\0';
  return len - keep;
}

int32_t NormPattern_Match(PatternMatch* match, const char* text, int32_t offset, const char* const* list,
                          int32_t count, int32_t mode) {
  if (match == nullptr) return 0;
  match->text[0] = '\0';
  match->start = offset;
  match->end = offset;
  if (text == nullptr || list == nullptr || count < 1) return 0;

  // Per collected byte, the input position after the item it ends; only the
  // bytes written are ever read.
  int32_t ends[kWordLineBytes];
  Matcher matcher(text, mode, match->text, ends);
  matcher.Run(list, count);
  const int32_t len = matcher.Length();
  if (len == 0) return 0;

  const int32_t given = NormPattern_TrimMatch(match->text, mode, text + ends[len - 1], list, count);
  int32_t consumed;
  if (given > 0) {
    // Give back whole items only.
    int32_t keep = len - given;
    while (keep > 0 && ends[keep - 1] < 0) --keep;
    match->text[keep] = '\0';
    consumed = keep > 0 ? ends[keep - 1] : 0;
  } else {
    consumed = matcher.Position() - matcher.Skipped();
  }
  if (consumed <= 0) {
    match->text[0] = '\0';
    return 0;
  }
  match->end = offset + consumed;
  return consumed;
}

// ---- Helpers of the matcher ----------------------------------------------------------

int32_t NormPattern_DashItem(int32_t mode, const char* item, char* output, int32_t outputSize,
                             const char* collected, int32_t* accept) {
  if ((mode != kPatternModeGroupedNumber && mode != kPatternModeDate) || item == nullptr) return 0;
  const unsigned char dash = U(item[1]);
  if (item[0] != ' ' || !(dash == '-' || dash == 0x96 || dash == 0x97 || dash == 0xAD) || item[2] != ' ' ||
      item[3] != '\0') {
    return 0;
  }
  if (mode == kPatternModeDate && collected != nullptr && std::strchr(collected, '-') != nullptr) {
    if (accept != nullptr) *accept = 0;
    return 1;
  }
  if (output != nullptr && outputSize >= 2) {
    output[0] = '-';
    output[1] = '\0';
  }
  return 1;
}

int32_t NormPattern_DecodeCodedLetter(char* letter, const char* text) {
  static constexpr char kVowels[] = "AaEeIiOoUu";
  if (text == nullptr || !IsCodedStart(text)) return 0;
  const unsigned char code = U(text[2]);
  if (code < 0xD0 || code > 0xD9) return 0;
  if (letter != nullptr) *letter = kVowels[code - 0xD0];
  return 3;
}

int32_t Roman_AppendCodedChar(char* buffer, int32_t bufferSize, const char* text, int32_t* length) {
  static const char* const kGroups[16] = {"I",  "II", "III", "IV", "V",  "VI", "VII", "VIII",
                                          "IX", "X",  "XI",  "XII", "L", "C",  "D",   "M"};
  if (buffer == nullptr || length == nullptr || text == nullptr || !IsCodedStart(text)) return 0;
  const unsigned char code = U(text[2]);
  if (code < 0x60 || code > 0x7F) return 0;
  const char* letters = kGroups[code & 0x0F];
  const auto n = static_cast<int32_t>(std::strlen(letters));
  if (*length < 0 || *length + n >= bufferSize) return 0;
  std::memcpy(buffer + *length, letters, static_cast<size_t>(n) + 1);
  *length += n;
  return n;
}

int32_t NormPattern_CoversSpan(const char* text, int32_t n) {
  if (text == nullptr || n < 1 || NormStr_HasNoNul(text, n) == 0) return 0;
  PatternMatch match;
  int32_t p = 0;
  while (p < n) {
    const int32_t k =
        NormPattern_Match(&match, text + p, p, NormSymbolPatterns, kNormSymbolPatternCount, kPatternModeSymbolCover);
    if (k <= 0) break;
    p += k;
  }
  if (p > n) return IsSentenceMark(text[n]) ? 1 : 0;
  // A word (nothing of it a symbol) ends where a symbol follows it: "hello,"
  // ends after "hello" as "hello " does.
  if (p == 0) {
    return NormPattern_Match(&match, text + n, n, NormSymbolPatterns, kNormSymbolPatternCount,
                             kPatternModeSymbolCover) > 0
               ? 1
               : 0;
  }
  if (p < n) return 0;
  const char c = text[n];
  if (c == '\0' || NormChar_IsBlank(c) != 0 || IsSentenceMark(c)) return 1;
  const bool markerPair = (U(c) == 0x9D && (U(text[n + 1]) == 0x8D || U(text[n + 1]) == 0x8F)) || IsCodedStart(text + n);
  return markerPair ? 1 : 0;
}
