// Say-as converters of dates, clock times, durations and telephone numbers.
// Each writes its fields in one fixed layout whatever the order of the
// input, so the normaliser reads them without guessing: a date as day,
// month, year; a time as hour, minute, second and an optional half-day
// mark; a duration as hours, minutes, seconds ("N" for a field not given).
#include <cstring>

#include "core/kx_str.h"
#include "markup/say_as_fields.h"
#include "markup/say_as_internal.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsPlainBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline char Upper(char c) { return static_cast<char>(Char_ToUpperU(static_cast<unsigned char>(c))); }

// Field texts: "N" stands for a field not given.
constexpr char kAbsent[] = "N";
constexpr int32_t kDayBytes = 3, kMonthBytes = 3, kYearBytes = 5;
constexpr int32_t kHourBytes = 3, kMinuteBytes = 3, kSecondBytes = 10;

constexpr int32_t kDateOrderCount = 10;
const char* const DateOrderList[kDateOrderCount] = {"D", "DM", "DMY", "M", "MD", "MDY", "MY", "Y", "YM", "YMD"};
constexpr int32_t kDurationFormatCount = 6;
const char* const DurationFormatList[kDurationFormatCount] = {"H", "HM", "HMS", "M", "MS", "S"};
// The first four mark the first half of the day.
constexpr int32_t kAmPmWordCount = 8;
const char* const AmPmWordList[kAmPmWordCount] = {"A", "A.M", "A.M.", "AM", "P", "P.M", "P.M.", "PM"};

// Year modes of the date converters: mode 1 takes 2 digits, 3 digits from
// 100 or 4 digits; mode 2 only 2 or 4 digits.
constexpr int32_t kYearModeAny = 1;
constexpr int32_t kYearModeSapi = 2;

int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// The value of a text of `minDigits` to `maxDigits` digits, else -1.
int32_t DigitsValue(const char* text, int32_t minDigits, int32_t maxDigits) {
  const int32_t n = Length(text);
  if (n < minDigits || n > maxDigits || NormStr_IsAllDigits(text) == 0) return -1;
  int32_t value = 0;
  for (int32_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

int32_t ParseDay(const char* text) {
  const int32_t v = DigitsValue(text, 1, 2);
  return (v >= 1 && v <= 31) ? v : -1;
}

int32_t ParseMonth(const char* text) {
  const int32_t v = DigitsValue(text, 1, 2);
  return (v >= 1 && v <= 12) ? v : -1;
}

int32_t ParseYear(const char* text, int32_t mode) {
  const int32_t v = DigitsValue(text, 2, 4);
  if (v < 0) return -1;
  const int32_t n = Length(text);
  if (n == 3) return (mode == kYearModeAny && v >= 100) ? v : -1;
  return v;
}

// Copies a field text into its buffer; false when it does not fit.
bool SetField(char* field, int32_t fieldBytes, const char* text, int32_t n) {
  if (n < 0 || n >= fieldBytes) return false;
  std::memcpy(field, text, static_cast<size_t>(n));
  field[n] = '\0';
  return true;
}

const char* FieldOrAbsent(const char* field) { return field[0] != '\0' ? field : kAbsent; }

// The three fields and an optional mark, blank-separated.
bool BuildFields(SayAsText* t, const char* a, const char* b, const char* c, const char* mark = "") {
  SayAsText_Clear(t);
  return SayAsText_AppendString(t, FieldOrAbsent(a)) && SayAsText_AppendChar(t, ' ') &&
         SayAsText_AppendString(t, FieldOrAbsent(b)) && SayAsText_AppendChar(t, ' ') &&
         SayAsText_AppendString(t, FieldOrAbsent(c)) && SayAsText_AppendString(t, mark);
}

// The run of digits at content + at, as the matcher takes it (1-29 digits);
// its length, 0 when none stands there.
int32_t DigitRun(PatternMatch* match, const char* content, int32_t at, int32_t mode) {
  return NormPattern_Match(match, content + at, at, NumberPatternList, 1, mode);
}

bool OpenContent(char* content, const char* pauseTime, int32_t* pause) {
  if (content == nullptr || SayAs_ReadPause(pauseTime, pause) == 0) return false;
  NormStr_Trim(content);
  return content[0] != '\0';
}

void WriteDefault(char* buffer, const char* value) {
  if (buffer != nullptr) std::memcpy(buffer, value, std::strlen(value) + 1);
}

// 1 to 4 digits.
bool IsShortNumber(const char* text) { return DigitsValue(text, 1, 4) >= 0; }

bool EndsWithBlank(const SayAsText& t) { return t.length > 0 && t.text[t.length - 1] == ' '; }

}  // namespace

// ---- Dates --------------------------------------------------------------------------

int32_t SayAs_SsmlDate(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  if (SayAs_IsEmpty(format)) WriteDefault(format, "DMY");
  const char* order = SayAs_IsEmpty(format) ? "DMY" : format;
  if (NormList_FindString(DateOrderList, order, kDateOrderCount, 'I') < 0) return -1;
  int32_t yearMode;
  if (SayAs_IsEmpty(detail)) {
    yearMode = kYearModeAny;
  } else if (std::strcmp(detail, "SAPI") == 0) {
    yearMode = kYearModeSapi;
  } else {
    return -1;
  }
  int32_t pause;
  if (!OpenContent(content, pauseTime, &pause)) return -1;

  char day[kDayBytes] = "", month[kMonthBytes] = "", year[kYearBytes] = "";
  PatternMatch match;
  int32_t at = 0;
  for (const char* letter = order; *letter != '\0'; ++letter) {
    const int32_t n = DigitRun(&match, content, at, kPatternModeGroupedNumber);
    if (n <= 0) return -1;
    const char* run = match.text;
    switch (Upper(*letter)) {
      case 'D':
        if (day[0] != '\0' || ParseDay(run) < 0 || !SetField(day, kDayBytes, run, n)) return -1;
        break;
      case 'M':
        if (month[0] != '\0' || ParseMonth(run) < 0 || !SetField(month, kMonthBytes, run, n)) return -1;
        break;
      default:  // 'Y': the orders hold no other letter
        if (year[0] != '\0' || ParseYear(run, yearMode) < 0 || !SetField(year, kYearBytes, run, n)) return -1;
        break;
    }
    at += n;
    while (IsPlainBlank(content[at])) ++at;
    if (content[at] != '\0' && std::strchr("./-", content[at]) != nullptr) ++at;
    if (content[at] == '\0') break;
  }
  if (content[at] != '\0') return -1;
  SayAsText t;
  if (!BuildFields(&t, day, month, year)) return -1;
  return SayAs_WriteSpan(out, outSize, kSpanHeadDate, pause, t.text, kSpanMarginDate);
}

int32_t SayAs_SapiDate(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  if (!SayAs_IsEmpty(detail)) return -1;
  if (SayAs_IsEmpty(format)) WriteDefault(format, "DMY");
  char sapi[] = "SAPI";
  return SayAs_SsmlDate(content, out, outSize, format, sapi, pauseTime);
}

int32_t SayAs_VxmlDate(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  int32_t pause;
  if (!SayAs_IsEmpty(format) || !SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  if (Length(content) != 8) return -1;
  // YYYYMMDD; a part whose first character is '?' is not given.
  char year[kYearBytes] = "", month[kMonthBytes] = "", day[kDayBytes] = "";
  if (content[0] != '?') {
    SetField(year, kYearBytes, content, 4);
    if (ParseYear(year, kYearModeAny) < 0) return -1;
  }
  if (content[4] != '?') {
    SetField(month, kMonthBytes, content + 4, 2);
    if (ParseMonth(month) < 0) return -1;
  }
  if (content[6] != '?') {
    SetField(day, kDayBytes, content + 6, 2);
    if (ParseDay(day) < 0) return -1;
  }
  SayAsText t;
  if (!BuildFields(&t, day, month, year)) return -1;
  return SayAs_WriteSpan(out, outSize, kSpanHeadDate, pause, t.text, kSpanMarginDate);
}

// ---- Times and durations --------------------------------------------------------------

namespace {

struct TimeFields {
  char hour[kHourBytes] = "";
  char minute[kMinuteBytes] = "";
  char second[kSecondBytes] = "";
};

// Splits a digit run that starts at the hour field: 1-2 digits the hour,
// 3-4 hour and minute, 5-6 hour, minute and second (the hour taking the
// odd digit), 7 or more the seconds. *next is the field to fill next (1
// minute, 2 second, 3 none).
bool SplitHourRun(TimeFields* f, const char* run, int32_t n, int32_t* next) {
  if (n <= 2) {
    *next = 1;
    return SetField(f->hour, kHourBytes, run, n);
  }
  if (n <= 6) {
    const int32_t h = n % 2 == 1 ? 1 : 2;
    const bool withSeconds = n >= 5;
    *next = withSeconds ? 3 : 2;
    return SetField(f->hour, kHourBytes, run, h) && SetField(f->minute, kMinuteBytes, run + h, 2) &&
           (!withSeconds || SetField(f->second, kSecondBytes, run + h + 2, 2));
  }
  *next = 3;
  return SetField(f->second, kSecondBytes, run, n);
}

}  // namespace

int32_t SayAs_SsmlTime(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  int32_t clock;
  if (SayAs_IsEmpty(format) || Str_CaseCompare(format, "hms12") == 0) {
    clock = kSayAsClock12;
  } else if (Str_CaseCompare(format, "hms24") == 0) {
    clock = kSayAsClock24;
  } else {
    return -1;
  }
  int32_t pause;
  if (!SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;

  TimeFields f;
  const char* half = "";
  const int32_t length = Length(content);
  int32_t at = 0;
  int32_t next = 0;  // 0 hour, 1 minute, 2 second, 3 the seconds are filled
  if (std::strncmp(content, "NN", 2) == 0) {
    // No hour: "NN" and its separator count as read.
    at = length < 3 ? length : 3;
    next = 1;
  }
  PatternMatch match;
  while (content[at] != '\0' && next < 3) {
    const int32_t n = DigitRun(&match, content, at, kPatternModeTime);
    if (n <= 0) return -1;
    const char* run = match.text;
    if (next == 0) {
      if (!SplitHourRun(&f, run, n, &next)) return -1;
    } else if (n >= 3 || next == 2) {
      if (!SetField(f.second, kSecondBytes, run, n)) return -1;
      next = 3;
    } else {
      if (!SetField(f.minute, kMinuteBytes, run, n)) return -1;
      next = 2;
    }
    at += n;
    while (NormChar_IsBlank(content[at]) != 0) ++at;
    if (content[at] == ':' || content[at] == '.') {
      ++at;
      continue;
    }
    if (content[at] == '\0' || IsDigit(content[at])) continue;
    // Anything else must be a half-day word, and all that is left.
    const int32_t word = NormList_FindString(AmPmWordList, content + at, kAmPmWordCount, 'I');
    if (word < 0) return -1;
    half = word < kAmPmWordCount / 2 ? " A" : " P";
    at = length;
  }
  if ((f.hour[0] != '\0' && SayAs_CheckTimeField(f.hour, 'H', clock) == 0) ||
      (f.minute[0] != '\0' && SayAs_CheckTimeField(f.minute, 'M', clock) == 0) ||
      (f.second[0] != '\0' && SayAs_CheckTimeField(f.second, 'S', clock) == 0)) {
    return -1;
  }
  SayAsText t;
  if (!BuildFields(&t, f.hour, f.minute, f.second, half)) return -1;
  return SayAs_WriteSpan(out, outSize, kSpanHeadTime, pause, t.text, kSpanMarginWide);
}

int32_t SayAs_SapiTime(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  if (content == nullptr || Length(content) > kMaxWordLine) return -1;
  // Minutes and seconds written 5'30" are a duration.
  char work[kWordLineBytes];
  bool turned = false;
  int32_t n = 0;
  for (int32_t i = 0; content[i] != '\0'; ++i) {
    char c = content[i];
    if (i > 0 && c == '"') continue;
    if (i > 0 && c == '\'') {
      c = ':';
      turned = true;
    }
    work[n++] = c;
  }
  work[n] = '\0';
  if (turned) {
    char minutesSeconds[] = "MS";
    return SayAs_Duration(work, out, outSize, minutesSeconds, detail, pauseTime);
  }
  return SayAs_SsmlTime(work, out, outSize, format, detail, pauseTime);
}

int32_t SayAs_VxmlTime(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  int32_t pause;
  if (!SayAs_IsEmpty(format) || !SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  const int32_t length = Length(content);
  if (length != 4 && length != 5) return -1;
  // hhmm and a suffix: '?' or 'h' a 24-hour clock, 'a' and 'p' the half of
  // the day, anything else a 12-hour clock.
  const char suffix = length == 5 ? content[4] : '\0';
  const int32_t clock = (suffix == '?' || suffix == 'h') ? kSayAsClock24 : kSayAsClock12;
  TimeFields f;
  SetField(f.hour, kHourBytes, content, 2);
  SetField(f.minute, kMinuteBytes, content + 2, 2);
  if (SayAs_CheckTimeField(f.hour, 'H', clock) == 0 || SayAs_CheckTimeField(f.minute, 'M', clock) == 0) return -1;
  SayAsText t;
  const char* half = suffix == 'a' ? " A" : suffix == 'p' ? " P" : "";
  if (!BuildFields(&t, f.hour, f.minute, f.second, half)) return -1;
  return SayAs_WriteSpan(out, outSize, kSpanHeadTime, pause, t.text, kSpanMarginWide);
}

int32_t SayAs_Duration(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  if (SayAs_IsEmpty(format)) WriteDefault(format, "HMS");
  const char* order = SayAs_IsEmpty(format) ? "HMS" : format;
  if (NormList_FindString(DurationFormatList, order, kDurationFormatCount, 'I') < 0) return -1;
  int32_t pause;
  if (!SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;

  TimeFields f;
  PatternMatch match;
  int32_t at = 0;
  for (const char* letter = order; *letter != '\0'; ++letter) {
    const int32_t n = DigitRun(&match, content, at, kPatternModeTime);
    if (n <= 0) return -1;
    const char* run = match.text;
    const char which = Upper(*letter);
    char* field = which == 'H' ? f.hour : which == 'M' ? f.minute : f.second;
    const int32_t bytes = which == 'S' ? kSecondBytes : kHourBytes;
    if (field[0] != '\0' || SayAs_CheckTimeField(run, which, kSayAsDuration) == 0 || !SetField(field, bytes, run, n)) {
      return -1;
    }
    at += n;
    while (IsPlainBlank(content[at])) ++at;
    const unsigned char c = static_cast<unsigned char>(content[at]);
    if (c == ':' || c == '\'' || c == '"' || c == 0x92 || c == 0x94) ++at;
    if (content[at] == '\0') break;
  }
  // Whatever follows the last field is not read.
  SayAsText t;
  if (!BuildFields(&t, f.hour, f.minute, f.second)) return -1;
  return SayAs_WriteSpan(out, outSize, kSpanHeadDuration, pause, t.text, kSpanMarginWide);
}

// ---- Telephone numbers ----------------------------------------------------------------

int32_t SayAs_SapiPhone(char* content, char* out, int32_t outSize, char* format, char* detail,
                        const char* pauseTime) {
  return SayAs_SsmlTelephone(content, out, outSize, format, detail, pauseTime);
}

int32_t SayAs_SsmlTelephone(char* content, char* out, int32_t outSize, char* format, char* detail,
                            const char* pauseTime) {
  // A country code given as the format is not read further.
  if (!SayAs_IsEmpty(format) && !IsShortNumber(format)) return -1;
  int32_t pause;
  if (!SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;

  SayAsText t;
  SayAsText_Clear(&t);
  PatternMatch match;
  int32_t at = 0;
  if (content[0] == '+') {
    SayAsText_AppendChar(&t, '+');
    at = 1;
  }
  while (content[at] != '\0') {
    if (content[at] == '(') ++at;
    int32_t n = DigitRun(&match, content, at, kPatternModePhone);
    if (n > 0) {
      if (!SayAsText_Append(&t, content + at, n)) return -1;
    } else {
      // Letters of a keypad number, each as its digit.
      n = NormPattern_Match(&match, content + at, at, LetterRunPatternList, 3, kPatternModeWord);
      if (n <= 0) return -1;
      for (int32_t i = 0; i < n; ++i) {
        if (!SayAsText_AppendChar(&t, Phone_KeypadDigit(content[at + i]))) return -1;
      }
    }
    at += n;
    for (; NormChar_IsBlank(content[at]) != 0; ++at) {
      if (!EndsWithBlank(t) && !SayAsText_AppendChar(&t, ' ')) return -1;
    }
    const char c = content[at];
    if (c == '\0' || std::strchr("()-./*#", c) == nullptr) continue;  // the next group
    // One blank between groups: a star or hash after a blank needs no other.
    if (!EndsWithBlank(t) && !SayAsText_AppendChar(&t, ' ')) return -1;
    if ((c == '*' || c == '#') && !SayAsText_AppendChar(&t, c)) return -1;
    for (++at; NormChar_IsBlank(content[at]) != 0; ++at) {
    }
  }
  return SayAs_WriteSpan(out, outSize, kSpanHeadTelephone, pause, t.text, kSpanMargin);
}

int32_t SayAs_VxmlPhone(char* content, char* out, int32_t outSize, char* format, char* detail,
                        const char* pauseTime) {
  int32_t pause;
  if (!SayAs_IsEmpty(format) || !SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  PatternMatch match;
  int32_t at = 0;
  if (content[0] == 'x') {
    SayAsText_AppendString(&t, " $");
    at = 1;
  }
  bool first = true;
  while (content[at] != '\0') {
    const int32_t n = DigitRun(&match, content, at, kPatternModePhone);
    if (n <= 0) return -1;
    // After the first number only an extension follows.
    if (!first && (t.length == 0 || t.text[t.length - 1] != '$')) return -1;
    if (!SayAsText_Append(&t, content + at, n)) return -1;
    first = false;
    at += n;
    while (NormChar_IsBlank(content[at]) != 0) ++at;
    if (content[at] == 'x') {
      if (!SayAsText_AppendString(&t, " $")) return -1;
      ++at;
    }
  }
  return SayAs_WriteSpan(out, outSize, kSpanHeadTelephone, pause, t.text, kSpanMargin);
}
