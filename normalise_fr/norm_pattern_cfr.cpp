// The French pattern matcher, in place of normalise/norm_pattern.cpp (this
// build's NormPattern_Match forwards here). One pass over the text, the
// items tried in list order at every position; the record's own text is the
// only buffer written.
#include "normalise_fr/norm_pattern_cfr.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/norm_text.h"

// " \xe0 " is the range joiner (a-grave).
const char* const FrPatternEndNumber[kFrPatternEndCountNumber] = {"##NUM##", ",", "-",   "\x96",
                                                                  "\x97",    " \xe0 ", " ", "."};
// The first item of an end list is never compared: TrimEnd starts at index 1, because the tail it
// tests begins after the last digit and so holds none.
const char* const FrPatternEndDate[kFrPatternEndCountDate] = {"##NUM##", ":", ".", "-", "'", "\"", "\x96", "\x97"};
const char* const FrPatternEndTime[kFrPatternEndCountTime] = {"##NUM##", "-", "\x96", "\x97", "/", "."};

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return (Char_ClassU(U(c)) & kCharDigit) != 0; }
// An ordered comparison, not a bit test like its neighbours: a class value of kCharSmall or above
// counts as a letter, so the result depends on the numeric order of the class constants.
inline bool IsLetter(char c) { return Char_ClassU(U(c)) >= kCharSmall; }
// The in-band bytes of the text coding are no symbols of a symbol run.
inline bool IsRunSymbol(char c) {
  const unsigned char u = U(c);
  return (Char_ClassU(u) & kCharPunct) != 0 && u != 0x8D && u != 0x8F && u != 0x90 && u != 0x9D;
}
inline bool IsRoman(char c) {
  return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}
inline bool IsDashByte(char c) { return c == '-' || U(c) == 0x96 || U(c) == 0x97; }
inline bool IsExponent(char c) { return c == '2' || c == '3' || U(c) == 0xB2 || U(c) == 0xB3; }
inline bool IsTrailingWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || U(c) == 0xA0;
}

enum class Kind : uint8_t { kNone, kLiteral, kNum, kRoman, kSym, kAlpha };

// Class names must match exactly, case included; another spelling becomes a literal. A null or
// empty item gives kNone, which Go passes over.
Kind KindOf(const char* item) {
  if (item == nullptr || item[0] == '\0') return Kind::kNone;
  if (std::strcmp(item, "##NUM##") == 0) return Kind::kNum;
  if (std::strcmp(item, "##ROMAN##") == 0) return Kind::kRoman;
  if (std::strcmp(item, "##SYM##") == 0) return Kind::kSym;
  if (std::strcmp(item, "##ALPHA##") == 0) return Kind::kAlpha;
  return Kind::kLiteral;
}

// Length of the literal when the text starts with it (ignoring case), else 0.
int32_t LiteralLength(const char* item, const char* text) {
  int32_t i = 0;
  // The end of the text is tested before the bytes are compared, so an item longer than the
  // remaining text gives 0 without reading past the terminator.
  for (; item[i] != '\0'; ++i)
    if (text[i] == '\0' || Char_ToLowerU(U(item[i])) != Char_ToLowerU(U(text[i]))) return 0;
  return i;
}

// What a mode makes of a literal that matched.
enum class Verdict : uint8_t { kRefuse, kTake, kSkip, kSkipBlank, kReplace };

// The state of one match. `pos` counts source bytes and `len` collected bytes; they drift apart
// when a verdict skips or replaces, so neither can stand in for the other. `out` must hold
// kMaxWordLine bytes and a terminator.
struct Walk {
  const char* text;
  int32_t mode;
  char* out;
  int32_t len = 0;
  int32_t pos = 0;
  int32_t digitRun = 0;      // digits at the end of the collected text
  int32_t skippedBlanks = 0;  // mode 3: blanks stepped over since the last byte collected
  bool stop = false;

  char Last() const { return len > 0 ? out[len - 1] : '\0'; }

  // The caller checks the room first. Collecting a byte clears skippedBlanks, so blanks stepped
  // over before it stay consumed; only those after the last collected byte are given back.
  void Put(char c) {
    out[len++] = c;
    out[len] = '\0';
    digitRun = IsDigit(c) ? digitRun + 1 : 0;
    skippedBlanks = 0;
  }

  // The general rule: a literal ending in a letter needs a non-letter after it.
  Verdict General(const char* item, int32_t n) const {
    return IsLetter(item[n - 1]) && IsLetter(text[pos + n]) ? Verdict::kRefuse : Verdict::kTake;
  }

  bool ThreeDigitsAfter(int32_t at) const {
    // The chain stops at the first byte that is no digit, so a short text is not read beyond its
    // terminator.
    return IsDigit(text[at]) && IsDigit(text[at + 1]) && IsDigit(text[at + 2]) && !IsDigit(text[at + 3]);
  }

  Verdict NumberLiteral(const char* item, int32_t n) {
    const char next = text[pos + n];
    if (len == 0) {
      const bool dash = n == 1 && IsDashByte(item[0]);
      return dash && (next == '\0' || IsDigit(next)) ? Verdict::kTake : Verdict::kRefuse;
    }
    if (n == 1 && item[0] == ',') return IsDigit(next) && !IsLetter(Last()) ? Verdict::kTake : Verdict::kRefuse;
    if (n == 1 && item[0] == ' ') {
      // With "12 345" digitRun is 2 and exactly three digits follow, so the blank is taken. It
      // also resets digitRun, which is 3 again at the next blank, so "12 345 678" goes on. "1234
      // 567" stops at the blank with digitRun 4, and "12 3456" stops because a fourth digit
      // follows.
      if (IsDigit(Last()) && digitRun <= 3 && ThreeDigitsAfter(pos + 1)) return Verdict::kTake;
      // The blank before a range sign, as in "10 - 20". The blank after the sign is judged below,
      // where the sign is already the last collected byte.
      const bool rangeNext = IsDashByte(next) || (mode == kPatternModeGroupedNumber && next == 'x');
      if (rangeNext && NormStr_IsNumberPrefix(out, len) != 0) return Verdict::kTake;
      const char last = Last();
      if ((IsDashByte(last) || last == 'x') && len >= 2) {
        // The collected text before the separator, cut in place for the test.
        out[len - 1] = '\0';
        const bool number = NormPattern_IsNumberBeforeSep(out, last, text + pos + 1) != 0;
        // Restored before either return, since `len` still counts this byte and later items read
        // it through Last().
        out[len - 1] = last;
        if (number) return Verdict::kTake;
      }
      return Verdict::kRefuse;
    }
    return General(item, n);
  }

  Verdict Judge(const char* item, int32_t n) {
    const char first = item[0];
    const char next = text[pos + n];
    switch (mode) {
      case kPatternModeDimension:
        // Tested before the rule for the start, so a literal whose first byte the hook accepts is
        // taken even when nothing has been collected.
        if (NormPattern_HookSymbolClass(first) != 0) return Verdict::kTake;
        if (len == 0 && !(n == 1 && IsDashByte(first))) return Verdict::kRefuse;
        if (n == 1 && first == ',') return IsDigit(next) && !IsLetter(Last()) ? Verdict::kTake : Verdict::kRefuse;
        return General(item, n);
      case kPatternModeGroupedNumber:
      case kPatternModeOrdinal:
        return NumberLiteral(item, n);
      case kPatternModeDate:
        if (n == 1 && first == ' ') {
          // In "12: 30" the blank follows a symbol and is left out: the text becomes "12:30" while
          // six source bytes are consumed.
          if (len > 0 && !IsRunSymbol(Last())) return Verdict::kTake;
          return Verdict::kSkipBlank;
        }
        return General(item, n);
      case kPatternModeMeasure:
        if (IsExponent(first)) {
          const char c = text[pos];
          // With "m2" the '2' is taken at the end of the text; with "m23" it is refused, because
          // another exponent byte follows.
          return len > 0 && IsExponent(c) && (next == '\0' || (!IsLetter(next) && !IsExponent(next)))
                     ? Verdict::kTake
                     : Verdict::kRefuse;
        }
        if (n == 1 && first == '/')
          return len > 0 && !IsExponent(next) && next != '/' ? Verdict::kTake : Verdict::kRefuse;
        return General(item, n);
      case kPatternModeAbbreviation:
        if (n == 1 && first == '/') return len > 0 ? Verdict::kTake : Verdict::kRefuse;
        return General(item, n);
      case kPatternModePhone:
        if (n == 1 && first == '+') {
          if (len == 0) return Verdict::kTake;
          // "(+" collects as "+": the sign overwrites the parenthesis, so `len` stays 1 while
          // `pos` reaches 2.
          return len == 1 && out[0] == '(' ? Verdict::kReplace : Verdict::kRefuse;
        }
        if (n == 1 && (first == '-' || U(first) == 0x96)) return len > 0 ? Verdict::kTake : Verdict::kRefuse;
        return General(item, n);
      case 20:
        // Unlike kSkipBlank, these bytes are not counted in skippedBlanks, so they stay consumed
        // even at the end: letters and dots in "a.b." leave "ab" with four bytes consumed. Only
        // the first byte is looked at, so a longer literal opening with either is skipped whole.
        if (first == ' ' || first == '.') return Verdict::kSkip;
        return General(item, n);
      default:
        return General(item, n);
    }
  }

  // A class run at the position; false when the byte cannot start it.
  bool Run(Kind kind) {
    // Go calls Run only while there is room, so a run that starts collects at least one byte; a
    // run that meets the limit is cut there.
    auto fits = [&] { return len < kMaxWordLine; };
    const char c = text[pos];
    switch (kind) {
      case Kind::kNum: {
        if (!IsDigit(c)) return false;
        int32_t run = 0;
        while (IsDigit(text[pos]) && run < kMaxPatternDigitRun && fits()) {
          Put(text[pos++]);
          ++run;
        }
        // Ends the whole match, otherwise the next round would carry on with the remaining digits
        // as a new run.
        if (run >= kMaxPatternDigitRun) stop = true;
        return true;
      }
      case Kind::kRoman:
        if (!IsRoman(c)) return false;
        while (IsRoman(text[pos]) && fits()) Put(text[pos++]);
        return true;
      case Kind::kSym:
        if (!IsRunSymbol(c)) return false;
        while (IsRunSymbol(text[pos]) && fits()) Put(NormChar_FoldTypographic(text[pos++]));
        return true;
      case Kind::kAlpha:
        if (!IsLetter(c)) return false;
        while (IsLetter(text[pos]) && fits()) Put(text[pos++]);
        return true;
      default:
        return false;
    }
  }

  // False means only that this item does not apply; Go then tries the next one at the same
  // position.
  bool Literal(const char* item) {
    const int32_t n = LiteralLength(item, text + pos);
    if (n == 0) return false;
    const Verdict v = Judge(item, n);
    switch (v) {
      case Verdict::kRefuse:
        return false;
      case Verdict::kSkip:
        pos += n;
        return true;
      case Verdict::kSkipBlank:
        pos += n;
        skippedBlanks += n;
        return true;
      case Verdict::kReplace:
        out[0] = NormChar_FoldTypographic(text[pos]);
        pos += n;
        return true;
      case Verdict::kTake:
        // A literal that does not fit is refused whole, never copied in part.
        if (len + n > kMaxWordLine) return false;
        // Only a literal of one byte is folded; longer ones are copied with the bytes and case of
        // the source.
        if (n == 1) {
          Put(NormChar_FoldTypographic(text[pos++]));
        } else {
          for (int32_t i = 0; i < n; ++i) Put(text[pos++]);
        }
        return true;
    }
    return false;
  }

  // The list restarts from its first item after every success, and the first item that takes the
  // position wins. A longer literal must therefore stand before an item that would take its
  // opening: were "##ALPHA##" ahead of "n\xb0", it would take the "n" alone. Every success moves
  // `pos` forward, so the loop ends.
  void Go(const char* const* list, int32_t count) {
    while (!stop && text[pos] != '\0' && len < kMaxWordLine) {
      // Checked between items, so a single run can still carry the text beyond this length.
      if (mode == kPatternModeSymbol && len > kMaxTokenText) break;
      bool taken = false;
      for (int32_t i = 0; i < count && !taken; ++i) {
        const Kind kind = KindOf(list[i]);
        if (kind == Kind::kNone) continue;
        taken = kind == Kind::kLiteral ? Literal(list[i]) : Run(kind);
      }
      if (!taken) break;
    }
  }
};

// A null result tells TrimEnd that the mode has no end items, which leaves at most the white space
// to trim.
const char* const* EndListOf(int32_t mode, int32_t* count) {
  switch (mode) {
    case kPatternModeGroupedNumber:
      *count = kFrPatternEndCountNumber;
      return FrPatternEndNumber;
    case kPatternModeDate:
      *count = kFrPatternEndCountDate;
      return FrPatternEndDate;
    case kPatternModeTime:
      *count = kFrPatternEndCountTime;
      return FrPatternEndTime;
    default:
      *count = 0;
      return nullptr;
  }
}

// The modes of the French recognisers whose trailing white space goes back;
// the shared callers' modes (sentence marks, scores, say-as content) keep it.
bool TrimsWhiteSpace(int32_t mode) {
  return (mode >= kPatternModeOrdinal && mode <= 20 && mode != 9 && mode != 12 && mode != kPatternModeAddress) ||
         mode == kPatternModeRomanOrdinal;
}

// Bytes given back at the end of the collected text.
int32_t TrimEnd(char* text, int32_t len, int32_t mode) {
  int32_t endCount = 0;
  const char* const* ends = EndListOf(mode, &endCount);
  int32_t keep = len;
  if (ends != nullptr) {
    while (keep > 0 && !IsDigit(text[keep - 1])) --keep;
    const char* tail = text + keep;
    const int32_t tailLength = len - keep;
    bool kept = false;
    if (tailLength > 0 && len > 1) {
      // The whole tail must equal one end item. In time mode "12-" keeps its dash, but "12--" is
      // cut back to "12". Without a digit the tail is the entire text, and a lone byte is given
      // back.
      for (int32_t i = 1; i < endCount && !kept; ++i)
        kept = static_cast<int32_t>(std::strlen(ends[i])) == tailLength && Str_CaseCompare(ends[i], tail) == 0;
      // A minute or second mark stays only when no colon was collected: "5'" is kept whole, while
      // "5:30'" loses its mark.
      if (!kept && mode == kPatternModeTime && tailLength == 1 && (tail[0] == '\'' || tail[0] == '"'))
        kept = std::memchr(text, ':', static_cast<size_t>(len)) == nullptr;
    }
    if (kept) keep = len;
  } else if (TrimsWhiteSpace(mode)) {
    while (keep > 0 && IsTrailingWhite(text[keep - 1])) --keep;
  }
  text[keep] = '\0';
  return len - keep;
}

}  // namespace

int32_t NormPattern_Match_Cfr(PatternMatch* match, const char* text, int32_t offset, const char* const* list,
                              int32_t count, int32_t mode) {
  if (match == nullptr) return 0;
  // The record is emptied before the arguments are tested, so a refused call leaves no earlier
  // match in it. `text` must not point at the record's own text, which is overwritten from here
  // on.
  match->text[0] = '\0';
  match->start = offset;
  match->end = offset;
  if (text == nullptr || list == nullptr || count < 1) return 0;

  Walk walk{text, mode, match->text};
  walk.Go(list, count);
  int32_t consumed = walk.pos - walk.skippedBlanks;  // blanks stepped over at the end go back
  consumed -= TrimEnd(match->text, walk.len, mode);
  // Bytes can be consumed with nothing collected, as when mode 20 only skipped; that counts as no
  // match.
  if (consumed <= 0 || match->text[0] == '\0') {
    match->text[0] = '\0';
    return 0;
  }
  // The end is measured in source bytes, so the collected text can be shorter than end - start.
  match->end = offset + consumed;
  return consumed;
}

int32_t NormPattern_Match(PatternMatch* match, const char* text, int32_t offset, const char* const* list,
                          int32_t count, int32_t mode) {
  return NormPattern_Match_Cfr(match, text, offset, list, count, mode);
}

// True when repeated symbol matches cover exactly the first n bytes.
int32_t NormPattern_CoversSpan(const char* text, int32_t n) {
  if (text == nullptr || n < 1 || NormStr_HasNoNul(text, n) == 0) return 0;
  PatternMatch match;
  int32_t p = 0;
  while (p < n) {
    // The text is not cut at n, so the last match may run past it; `p` then exceeds n and the span
    // counts as not covered.
    const int32_t m = NormPattern_Match_Cfr(&match, text + p, p, NormSymbolPatterns, kNormSymbolPatternCount,
                                            kPatternModeSymbolCover);
    if (m <= 0) return 0;
    p += m;
  }
  return p == n ? 1 : 0;
}
