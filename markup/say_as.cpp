// Say-as conversion: the dispatcher over the interpret-as names, the span
// writer every converter shares, and the converters of numbers, characters,
// truth values, currencies, postal codes and web addresses, with the
// part-of-speech and language span writers. Dates, times, durations and
// telephone numbers are in say_as_datetime.cpp.
//
// A converter checks the whole request before it writes: a refusal leaves
// the output as it was, so the tag handler can put the enclosed text back.
#include "markup/say_as.h"

#include <cstdio>
#include <cstring>

#include "core/kx_str.h"
#include "lang_build.h"
#include "markup/say_as_internal.h"
#include "markup/say_as_lang.h"
#include "normalise/currency_sign_pattern.h"
#include "normalise/domain_lists.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/url_segment.h"

namespace {

// Where char is signed, bytes from 0x80 up are negative; the cast gives 128 to 255, which the
// range test in IsLetterCode and the character table calls rely on.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The four ranges together are the printable ASCII characters that are neither letter, digit nor
// space.
inline bool IsAsciiPunct(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}
// A letter of the character table, ASCII or the upper Latin-1 range.
inline bool IsLatinLetter(char c) { return (Char_ClassU(U(c)) & (kCharSmall | kCharCapital)) != 0; }
// As IsLatinLetter, and an upper-range byte must fold to a letter value.
inline bool IsLetterCode(char c) {
  if (IsAsciiLetter(c)) return true;
  return U(c) >= 0x80 && IsLatinLetter(c) && Char_ToLowerU(U(c)) > 63;
}
// The blanks of the language span writer (no no-break space).
inline bool IsPlainBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A null on either side compares as different, even null with null, so callers may pass an absent
// format without testing it first.
bool SameCI(const char* a, const char* b) { return a != nullptr && b != nullptr && Str_CaseCompare(a, b) == 0; }

int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// Copies as much of `text` as fits into `out` (outSize bytes), NUL-ended.
void CopyBounded(const char* text, char* out, int32_t outSize) {
  // Without room for even the NUL, out is left alone. A null text becomes the empty string, and a
  // long one is cut: "abcdef" with outSize 4 leaves "abc". Callers also use outSize to cut a piece
  // out of a longer text.
  if (out == nullptr || outSize < 1) return;
  int32_t n = text != nullptr ? Length(text) : 0;
  if (n > outSize - 1) n = outSize - 1;
  if (n > 0) std::memmove(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

// Writes a default into a format or detail buffer the caller lent (at least
// 5 bytes by contract).
void WriteDefault(char* buffer, const char* value) {
  // The length of the buffer is not checked here, so a value may have at most four characters and
  // its NUL. A null buffer means that the caller does not want the default back.
  if (buffer != nullptr) std::memcpy(buffer, value, std::strlen(value) + 1);
}

// The request takes neither a format nor a detail.
bool NoFormatNoDetail(const char* format, const char* detail) {
  // Converters without options call this first, so an option they do not know refuses the request
  // instead of being silently ignored.
  return SayAs_IsEmpty(format) && SayAs_IsEmpty(detail);
}

// The shared opening of most converters: pause time, trim, non-empty.
bool OpenContent(char* content, const char* pauseTime, int32_t* pause) {
  // The trim changes the caller's content in place, and comes after the pause check, so a bad
  // pause leaves the content untrimmed. Content that is empty after the trim is refused.
  if (content == nullptr || SayAs_ReadPause(pauseTime, pause) == 0) return false;
  NormStr_Trim(content);
  return content[0] != '\0';
}

const char* SkipBlanks(const char* p) {
  while (NormChar_IsBlank(*p) != 0) ++p;
  return p;
}

// A span whose content is the text as it stands.
int32_t WriteWhole(char* out, int32_t outSize, const char* head, int32_t pause, const char* content,
                   int32_t margin = kSpanMargin) {
  return SayAs_WriteSpan(out, outSize, head, pause, content, margin);
}

// A span whose content was built.
int32_t WriteBuilt(char* out, int32_t outSize, const char* head, int32_t pause, const SayAsText& text,
                   int32_t margin = kSpanMargin) {
  return SayAs_WriteSpan(out, outSize, head, pause, text.text, margin);
}

}  // namespace

// ---- Shared steps ---------------------------------------------------------------

bool SayAs_IsEmpty(const char* text) { return text == nullptr || text[0] == '\0'; }

// Gives 1 with -1 in pause when no pause was asked for, 1 with the value when one was read, and 0
// when it is out of range. Zero is a real pause and differs from -1: SayAs_WriteSpan writes marks
// for 0 but not for -1. Reading stops at the first character that is not a digit, and what follows
// is not looked at.
int32_t SayAs_ReadPause(const char* pauseTime, int32_t* pause) {
  *pause = -1;
  if (SayAs_IsEmpty(pauseTime)) return 1;
  const char* p = pauseTime;
  while (NormChar_IsBlank(*p) != 0) ++p;
  bool negative = false;
  // The comparison tests the sign before the increment steps over it, so '+' is skipped as well
  // and leaves negative false.
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; IsDigit(*p); ++p) {
    // Digits stop adding once the value has passed kMaxPause, so a very long number cannot
    // overflow; the value stays above the limit and the test below refuses it.
    if (value <= kMaxPause) value = value * 10 + (*p - '0');
  }
  // A negative pause is refused, but "-0" counts as 0. On both refusals pause still holds the -1
  // set at the start.
  if (negative && value != 0) return 0;
  if (value > kMaxPause) return 0;
  *pause = static_cast<int32_t>(value);
  return 1;
}

// Builds head, then the pause digits between two marks if pause is not negative, then content and
// the end mark. Sizes and content are checked before the first byte is written, which is how the
// converters leave the output alone on a refusal. Returns 1 when written, -1 when refused.
int32_t SayAs_WriteSpan(char* out, int32_t outSize, const char* head, int32_t pause, const char* content,
                        int32_t margin) {
  if (out == nullptr || head == nullptr || content == nullptr) return -1;
  // An end mark inside the content would close the span early and leave the rest outside it.
  if (std::strstr(content, kSpanEnd) != nullptr) return -1;
  // Twelve bytes hold the ten digits of the largest 32-bit pause and the NUL.
  char digits[12] = "";
  const int32_t digitCount = pause >= 0 ? std::snprintf(digits, sizeof digits, "%d", pause) : 0;
  const int32_t headLength = Length(head);
  const int32_t contentLength = Length(content);
  const int32_t endLength = static_cast<int32_t>(sizeof kSpanEnd) - 1;
  const int32_t asked = headLength + digitCount + contentLength + margin;
  // Exact need in bytes: a pause of 250 takes 3 digits and 2 marks, so 5 bytes, and the last 1 is
  // for the NUL. The asked size above counts no marks, end mark or NUL but adds the caller's
  // margin; the output must satisfy both, so a small margin cannot cause an overrun.
  const int32_t own = headLength + (pause >= 0 ? digitCount + 2 : 0) + contentLength + endLength + 1;
  if (outSize < asked || outSize < own) return -1;
  char* p = out;
  std::memcpy(p, head, static_cast<size_t>(headLength));
  p += headLength;
  if (pause >= 0) {
    *p++ = kSpanPauseMark;
    std::memcpy(p, digits, static_cast<size_t>(digitCount));
    p += digitCount;
    *p++ = kSpanPauseMark;
  }
  std::memmove(p, content, static_cast<size_t>(contentLength));
  p += contentLength;
  // The extra byte copies the NUL of kSpanEnd, which ends the output string.
  std::memcpy(p, kSpanEnd, static_cast<size_t>(endLength) + 1);
  return 1;
}

// Must run before the first append to a local SayAsText, since appending starts from length. The
// first byte is set too, so the text reads as an empty string even if nothing is added.
void SayAsText_Clear(SayAsText* t) {
  t->length = 0;
  t->text[0] = '\0';
}

// Adds all n bytes or none: a piece that would pass kMaxWordLine leaves the text unchanged and
// gives false. The bytes need no NUL of their own, so part of a longer string can be added. A NUL
// is kept after the text at all times, which WriteBuilt needs because it measures with strlen.
bool SayAsText_Append(SayAsText* t, const char* bytes, int32_t n) {
  if (n < 0 || t->length + n > kMaxWordLine) return false;
  std::memcpy(t->text + t->length, bytes, static_cast<size_t>(n));
  t->length += n;
  t->text[t->length] = '\0';
  return true;
}

bool SayAsText_AppendChar(SayAsText* t, char c) { return SayAsText_Append(t, &c, 1); }

bool SayAsText_AppendString(SayAsText* t, const char* s) { return SayAsText_Append(t, s, Length(s)); }

// ---- Tables -------------------------------------------------------------------------

const char* const NumberPatternList[1] = {"##NUM##"};
const char* const LetterRunPatternList[3] = {"##ALPHA##", "-", "."};
const char* const PostalPatternList[4] = {"##NUM##", "##ALPHA##", " ", "-"};

// The position in this list is what SayAs_PosCode turns into the code byte of a span, so moving or
// inserting a name changes the codes written. The empty name at 0 keeps that index free to mean no
// tag.
const char* const PosTagNameList[PosTagNameCount] = {
    "",   "CC",  "CD",  "DT",  "EX",   "FW",  "IN",  "JJ", "JJR", "JJS", "LS",  "MD", "NN",
    "NNS", "NNP", "NNPS", "PDT", "POS", "PRP", "PRP$", "RB", "RBR", "RBS", "RP",  "SYM", "TO",
    "UH", "VB",  "VBD", "VBG", "VBN", "VBP", "VBZ", "WDT", "WP",  "WP$", "WRB",
};

// Index 13 ("NNS") keeps its number, while 14 ("NNP") becomes 16, so the codes 14 and 15 are not
// produced. An index outside the names gives 0.
uint8_t SayAs_PosCode(int32_t index) {
  if (index < 1 || index >= PosTagNameCount) return 0;
  return static_cast<uint8_t>(index <= 13 ? index : index + 2);
}

// SayAs_Convert searches these rows from the top, ignoring case, and stops at the first equal
// name. The converters share one signature so that the rows can hold plain function pointers.
const InterpretAsRow InterpretAsTable[InterpretAsCount] = {
    {"sapi:address", SayAs_SapiAddress},       {"sapi:currency", SayAs_SapiCurrency},
    {"sapi:date", SayAs_SapiDate},             {"sapi:email", SayAs_SapiEmail},
    {"sapi:number", SayAs_SapiNumber},         {"sapi:phone", SayAs_SapiPhone},
    {"sapi:time", SayAs_SapiTime},             {"sapi:web", SayAs_SapiWeb},
    {"ssml:cardinal", SayAs_SsmlCardinal},     {"ssml:characters", SayAs_SsmlCharacters},
    {"ssml:date", SayAs_SsmlDate},             {"ssml:ordinal", SayAs_SsmlOrdinal},
    {"ssml:telephone", SayAs_SsmlTelephone},   {"ssml:time", SayAs_SsmlTime},
    {"kxml:duration", SayAs_Duration},         {"vxml:boolean", SayAs_VxmlBoolean},
    {"vxml:currency", SayAs_VxmlCurrency},     {"vxml:date", SayAs_VxmlDate},
    {"vxml:digits", SayAs_VxmlDigits},         {"vxml:number", SayAs_VxmlNumber},
    {"vxml:phone", SayAs_VxmlPhone},           {"vxml:time", SayAs_VxmlTime},
};

// ---- Dispatcher ---------------------------------------------------------------------

int32_t SayAs_Convert(char* content, char* out, int32_t outSize, const char* interpretAs, char* format, char* detail,
                      const char* pauseTime, NormContext*) {
  // With no room for a NUL, neither a span nor the fallback text can be written.
  if (out == nullptr || outSize < 1) return -1;
  if (content != nullptr && !SayAs_IsEmpty(interpretAs)) {
    for (const InterpretAsRow& row : InterpretAsTable) {
      if (!SameCI(row.name, interpretAs)) continue;
      if (row.convert(content, out, outSize, format, detail, pauseTime) == 1) return 1;
      // A name has one converter; when that refuses, no other row is tried and the plain text is
      // used.
      break;
    }
  }
  // Reached for a missing or unknown name, null content or a refusal. The text copied is content
  // as the converter left it, so it may already be trimmed, and it is cut to outSize. The result
  // is still -1, which tells the caller that no span was made.
  CopyBounded(content, out, outSize);
  return -1;
}

// ---- Forwarders ---------------------------------------------------------------------

int32_t SayAs_SapiAddress(char* content, char* out, int32_t outSize, char* format, char* detail,
                          const char* pauseTime) {
  return SayAs_AddressText(content, out, outSize, format, detail, pauseTime);
}

// E-mail and web requests run the same test, so either name accepts both kinds of address.
int32_t SayAs_SapiEmail(char* content, char* out, int32_t outSize, char* format, char* detail, const char* pauseTime) {
  return SayAs_UrlEmail(content, out, outSize, format, detail, pauseTime);
}

int32_t SayAs_SapiWeb(char* content, char* out, int32_t outSize, char* format, char* detail, const char* pauseTime) {
  return SayAs_UrlEmail(content, out, outSize, format, detail, pauseTime);
}

// Tries the amount with a currency sign in front, then the amount with a three-letter code in
// front. Working on a copy also means the caller's content is not trimmed, unlike with the other
// converters.
int32_t SayAs_SapiCurrency(char* content, char* out, int32_t outSize, char* format, char* detail,
                           const char* pauseTime) {
  if (content == nullptr) return -1;
  // Each converter trims its content in place; both read the same copy.
  char work[kWordLineBytes];
  if (Length(content) > kMaxWordLine) return -1;
  std::memcpy(work, content, std::strlen(content) + 1);
  // A refusal writes nothing to out, so the second attempt starts from an untouched buffer.
  if (SayAs_CurrencyAmount(work, out, outSize, format, detail, pauseTime) == 1) return 1;
  return SayAs_VxmlCurrency(work, out, outSize, format, detail, pauseTime);
}

int32_t SayAs_SapiNumber(char* content, char* out, int32_t outSize, char* format, char* detail,
                         const char* pauseTime) {
  // SayAs_VxmlNumber and SayAs_VxmlDigits refuse a non-empty format. The format has done its work
  // once the converter is chosen here, so an empty one is passed in its place; the detail is
  // passed on, and those two refuse it if it is not empty.
  char none[1] = "";
  if (SayAs_IsEmpty(format) || SameCI(format, "cardinal") || SameCI(format, "decimal")) {
    return SayAs_VxmlNumber(content, out, outSize, none, detail, pauseTime);
  }
  if (SameCI(format, "digit")) return SayAs_VxmlDigits(content, out, outSize, none, detail, pauseTime);
  // The format goes through unchanged here, because SayAs_Fraction refuses any other word than
  // "fraction".
  if (SameCI(format, "fraction")) return SayAs_Fraction(content, out, outSize, format, detail, pauseTime);
  return -1;
}

// ---- Numbers ------------------------------------------------------------------------

int32_t SayAs_SsmlCardinal(char* content, char* out, int32_t outSize, char* format, char* detail,
                           const char* pauseTime) {
  // The format is the decimal separator, one character, and the detail is a set of group
  // separators, each character counting by itself. A format alone leaves the default groups in
  // force; a detail alone leaves no decimal separator; with neither, both defaults apply and are
  // written back to the caller's buffers.
  const SayAsNumberSeparators defaults = SayAs_HookNumberSeparators();
  const bool hasFormat = !SayAs_IsEmpty(format);
  const bool hasDetail = !SayAs_IsEmpty(detail);
  // The decimal separator is compared with single characters below, so a longer format could not
  // match.
  if (hasFormat && std::strlen(format) != 1) return -1;
  char decimal = hasFormat ? format[0] : '\0';
  const char* groups = hasDetail ? detail : defaults.groups;
  if (!hasFormat && !hasDetail) {
    decimal = defaults.decimal;
    const char written[2] = {decimal, '\0'};
    // This happens before the content is read, so the caller receives the defaults even when the
    // content is then refused.
    WriteDefault(format, written);
    WriteDefault(detail, defaults.groups);
  }

  int32_t pause;
  if (!OpenContent(content, pauseTime, &pause)) return -1;

  // The output drops group separators and writes the decimal separator as '.'. With ',' for groups
  // and '.' for decimals, "1,234.5" becomes "1234.5", while "1,23" and "12,34,567" are refused
  // because a group after the first separator has two digits.
  SayAsText t;
  SayAsText_Clear(&t);
  int32_t groupsMet = 0;
  int32_t digits = 0;               // digits of the current group
  bool decimalSinceGroup = false;   // a decimal separator followed the last group separator
  const int32_t n = Length(content);
  for (int32_t i = 0; i < n; ++i) {
    const char c = content[i];
    // A sign is taken as the first character only; later it falls through to the separator tests.
    if (i == 0 && (c == '+' || c == '-')) {
      if (!SayAsText_AppendChar(&t, c)) return -1;
      continue;
    }
    if (IsDigit(c)) {
      if (!SayAsText_AppendChar(&t, c)) return -1;
      ++digits;
      continue;
    }
    const bool afterDigit = t.length > 0 && IsDigit(t.text[t.length - 1]);
    // A decimal separator needs a digit on both sides, and a complete group of three if groups
    // were used. Reading content[i + 1] is within bounds, since at the last character it is the
    // NUL. This test comes before the group test, so a character given as both is tried as a
    // decimal first.
    if (decimal != '\0' && c == decimal && afterDigit && IsDigit(content[i + 1]) && (groupsMet == 0 || digits == 3)) {
      if (!SayAsText_AppendChar(&t, '.')) return -1;
      decimalSinceGroup = true;
      continue;
    }
    // The first group may have any length, so digits is tested only from the second separator on.
    if (std::strchr(groups, c) != nullptr && (groupsMet == 0 || digits == 3)) {
      ++groupsMet;
      decimalSinceGroup = false;
      // A separator that ends the content closes the group before it.
      if (i + 1 == n) break;
      // Not reached for a separator at the very end: the break keeps the count for the last check,
      // so "1,234," passes with 3.
      digits = 0;
      continue;
    }
    return -1;
  }
  // The last group has to be checked here, as no separator follows it. Once a decimal separator
  // has come after the last group separator, the count includes decimals and that group was
  // already checked.
  if (groupsMet > 0 && !decimalSinceGroup && digits != 3) return -1;
  return WriteBuilt(out, outSize, kSpanHeadCardinal, pause, t);
}

// The sign is taken off because the number check is given the bare number, and blanks after it are
// dropped: "- 1,234" is written as "-1,234". Unlike SayAs_SsmlCardinal, this keeps the separators
// as they were typed.
int32_t SayAs_VxmlNumber(char* content, char* out, int32_t outSize, char* format, char* detail,
                         const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  const char* rest = content;
  if (*rest == '+' || *rest == '-') {
    SayAsText_AppendChar(&t, *rest);
    rest = SkipBlanks(rest + 1);
  }
  if (Number_IsGroupedThousands(rest) == 0 || !SayAsText_AppendString(&t, rest)) return -1;
  return WriteBuilt(out, outSize, kSpanHeadCardinal, pause, t);
}

int32_t SayAs_SsmlOrdinal(char* content, char* out, int32_t outSize, char* format, char* detail,
                          const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  if (Number_IsGroupedThousands(content) == 0) return -1;
  return WriteWhole(out, outSize, kSpanHeadOrdinal, pause, content);
}

// The digits are written as typed after the trim, so leading zeros survive: "007" stays "007".
int32_t SayAs_VxmlDigits(char* content, char* out, int32_t outSize, char* format, char* detail,
                         const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  if (NormStr_IsAllDigits(content) == 0) return -1;
  return WriteWhole(out, outSize, kSpanHeadDigits, pause, content);
}

// Copies the numbers one by one and turns the first slash into a blank, dropping blanks around it:
// "3 / 4" is written as "3 4".
int32_t SayAs_Fraction(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  if (!SayAs_IsEmpty(detail) || !SameCI(format, "fraction")) return -1;
  int32_t pause;
  if (!OpenContent(content, pauseTime, &pause)) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  PatternMatch match;
  bool slash = false;
  int32_t at = 0;
  while (content[at] != '\0') {
    const int32_t taken = NormPattern_Match(&match, content + at, at, NumberPatternList, 1, kPatternModeGroupedNumber);
    // Stopping on a match of zero length also ensures that the loop moves forward on each round.
    if (taken <= 0 || !SayAsText_Append(&t, content + at, taken)) return -1;
    at += taken;
    at = static_cast<int32_t>(SkipBlanks(content + at) - content);
    // Only the first slash is consumed here. A second stays in place and the number pattern has to
    // deal with it on the next round.
    if (!slash && content[at] == '/') {
      slash = true;
      if (!SayAsText_AppendChar(&t, ' ')) return -1;
      at = static_cast<int32_t>(SkipBlanks(content + at + 1) - content);
    }
  }
  return WriteBuilt(out, outSize, kSpanHeadFraction, pause, t, kSpanMarginWide);
}

// ---- Characters and truth values -----------------------------------------------------

namespace {

// Group sizes of the characters converter: positive decimal numbers
// separated by single blanks, a trailing blank allowed.
bool IsGroupSizeList(const char* p) {
  if (*p == '\0') return false;
  while (*p != '\0') {
    if (!IsDigit(*p)) return false;
    int64_t value = 0;
    for (; IsDigit(*p); ++p) {
      // The value stops growing once it reaches kWordLineBytes, so a long run of digits cannot
      // overflow.
      if (value < kWordLineBytes) value = value * 10 + (*p - '0');
    }
    // A size of zero is refused because NextGroupSize uses 0 to say that the list is finished.
    if (value < 1) return false;
    if (*p == ' ') {
      // One blank is stepped over; a second one fails the digit test at the top of the loop.
      ++p;
    } else if (*p != '\0') {
      return false;
    }
  }
  return true;
}

// The next group size of a checked list, 0 when none is left.
int64_t NextGroupSize(const char** p) {
  // Moves the caller's pointer past one number and its blank, so "3 2" gives 3, then 2, then 0. It
  // checks nothing itself and needs a list that IsGroupSizeList accepted.
  if (**p == '\0') return 0;
  int64_t value = 0;
  for (; IsDigit(**p); ++*p) {
    if (value < kWordLineBytes) value = value * 10 + (**p - '0');
  }
  if (**p == ' ') ++*p;
  return value;
}

}  // namespace

// Copies the characters and puts a blank after each full group. "AB12C" with the detail "2 3"
// gives "AB 12C ", with a blank at the end as well. The detail "2 2" is refused at the C, which no
// group covers, and "2 4" at the end, where one place is left unfilled.
int32_t SayAs_SsmlCharacters(char* content, char* out, int32_t outSize, char* format, char* detail,
                             const char* pauseTime) {
  if (!SayAs_IsEmpty(format) && !SameCI(format, "characters")) return -1;
  if (content == nullptr) return -1;
  NormStr_Trim(content);

  // Group sizes; the detail "0" makes a group of every character.
  bool grouped = false;
  bool eachAlone = false;
  const char* sizes = "";
  if (!SayAs_IsEmpty(detail)) {
    NormStr_Trim(detail);
    grouped = true;
    // When the hook gives 0, a detail of "0" falls to the list check, which refuses a zero size.
    if (std::strcmp(detail, "0") == 0 && SayAs_HookZeroDetailGroups() != 0) {
      eachAlone = true;
    } else if (IsGroupSizeList(detail)) {
      sizes = detail;
    } else {
      return -1;
    }
  }

  int32_t pause;
  if (SayAs_ReadPause(pauseTime, &pause) == 0 || content[0] == '\0') return -1;

  SayAsText t;
  SayAsText_Clear(&t);
  // left counts the places still open in the current group. Without groups it stays 0 and is not
  // consulted.
  int64_t left = eachAlone ? 1 : grouped ? NextGroupSize(&sizes) : 0;
  for (const char* p = content; *p != '\0'; ++p) {
    const char c = *p;
    if (IsPlainBlank(c)) return -1;
    // The double quote, control characters and bytes outside ASCII pass only if the hook allows
    // them.
    const bool plain = IsAsciiLetter(c) || IsDigit(c) || (IsAsciiPunct(c) && c != '"');
    if (!plain && SayAs_HookCharacters() == 0) return -1;
    if (grouped && left == 0) return -1;  // more characters than the groups cover
    if (!SayAsText_AppendChar(&t, c)) return -1;
    if (grouped && --left == 0) {
      if (!SayAsText_AppendChar(&t, ' ')) return -1;
      left = eachAlone ? 1 : NextGroupSize(&sizes);
    }
  }
  // The text ends with the last group, and every group is used.
  if (grouped && !eachAlone && (left != 0 || *sizes != '\0')) return -1;
  return WriteBuilt(out, outSize, kSpanHeadCharacters, pause, t);
}

int32_t SayAs_VxmlBoolean(char* content, char* out, int32_t outSize, char* format, char* detail,
                          const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  // The case of the content is ignored, and the span gets the lower-case word: "True" is written
  // as "true".
  const char* word = SameCI(content, "TRUE") ? "true" : SameCI(content, "FALSE") ? "false" : nullptr;
  if (word == nullptr) return -1;
  return WriteWhole(out, outSize, kSpanHeadBoolean, pause, word);
}

// ---- Currencies -------------------------------------------------------------------------

int32_t SayAs_VxmlCurrency(char* content, char* out, int32_t outSize, char* format, char* detail,
                           const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  PatternMatch match;
  const int32_t taken = NormPattern_Match(&match, content, 0, LetterRunPatternList, 3, kPatternModeWord);
  // The letter run must be exactly three bytes, so a longer word that merely begins with a
  // currency code is refused instead of being split.
  if (taken != 3 || std::strlen(match.text) != 3) return -1;
  char code[4];
  // Upper case comes first, so the code check and the span both see one spelling.
  for (int32_t i = 0; i < 3; ++i) code[i] = static_cast<char>(Char_ToUpperU(U(content[i])));
  code[3] = '\0';
  if (SayAs_IsCurrencyCode(code) == 0) return -1;
  // Blanks between code and amount are dropped: if "usd" is a known code, "usd 1,234" becomes
  // "USD1,234".
  const char* amount = SkipBlanks(content + 3);
  if (Number_IsGroupedThousands(amount) == 0) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  if (!SayAsText_AppendString(&t, code) || !SayAsText_AppendString(&t, amount)) return -1;
  return WriteBuilt(out, outSize, kSpanHeadCurrency, pause, t);
}

int32_t SayAs_CurrencyAmount(char* content, char* out, int32_t outSize, char* format, char* detail,
                             const char* pauseTime) {
  int32_t pause;
  if (!NoFormatNoDetail(format, detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  PatternMatch match;
  const int32_t taken =
      NormPattern_Match(&match, content, 0, CurrencySignPattern, CurrencySignPatternCount, kPatternModeMoney);
  if (taken <= 0) return -1;
  const char* amount = SkipBlanks(content + taken);
  if (Number_IsGroupedThousands(amount) == 0) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  // The sign is copied from the content as typed, for the length the pattern matched; the blanks
  // skipped after it are left out.
  if (!SayAsText_Append(&t, content, taken) || !SayAsText_AppendString(&t, amount)) return -1;
  return WriteBuilt(out, outSize, kSpanHeadCurrency, pause, t);
}

// ---- Postal codes ---------------------------------------------------------------------

int32_t SayAs_AddressText(char* content, char* out, int32_t outSize, char* format, char* detail,
                          const char* pauseTime) {
  if (!SayAs_IsEmpty(detail) || (!SayAs_IsEmpty(format) && !SameCI(format, "postal"))) return -1;
  int32_t pause;
  if (!OpenContent(content, pauseTime, &pause)) return -1;
  SayAsText t;
  SayAsText_Clear(&t);
  PatternMatch match;
  int32_t at = 0;
  // Splits the content into pieces, each of which must pass the postal code check; one failing
  // piece refuses the whole text.
  while (content[at] != '\0') {
    const int32_t taken = NormPattern_Match(&match, content + at, at, PostalPatternList, 4, kPatternModeAddress);
    if (taken <= 0 || SayAs_IsPostalCode(match.text) == 0) return -1;
    // The text from the match is written, while the position moves by the bytes taken from the
    // content, since the two are tracked separately.
    if (!SayAsText_AppendString(&t, match.text)) return -1;
    at += taken;
    // Blanks between pieces keep their number, but a tab or line break is written as a space.
    for (; IsPlainBlank(content[at]); ++at) {
      if (!SayAsText_AppendChar(&t, ' ')) return -1;
    }
  }
  return WriteBuilt(out, outSize, kSpanHeadAddress, pause, t, kSpanMarginWide);
}

// ---- Web and e-mail addresses -------------------------------------------------------------

namespace {

// One piece of the address between separators. start is an offset into the content, and length
// leaves out the separator that follows.
struct UrlSegment {
  int32_t start;
  int32_t length;
  bool digits;  // digits only, or empty
};

constexpr int32_t kMaxUrlSegments = 5;

// Where the segment walk goes next.
enum class UrlStep : uint8_t { kCut, kAddressTest, kFlagTest, kLengthTest, kFinalTest };

}  // namespace

// First the URL pattern must match the content to its end. Then the walk cuts it into segments and
// notes dots, '@' and numbers, and the tests after it decide whether the last name is a known
// domain or the flag vouches for the text. The content is written unchanged.
int32_t SayAs_UrlEmail(char* content, char* out, int32_t outSize, char* format, char* detail,
                       const char* pauseTime) {
  // Unlike most formats here, these two words are compared with case. Either is accepted, but
  // neither changes the tests that follow.
  if (!SayAs_IsEmpty(format) && std::strcmp(format, "url") != 0 && std::strcmp(format, "email") != 0) return -1;
  int32_t pause;
  if (!SayAs_IsEmpty(detail) || !OpenContent(content, pauseTime, &pause)) return -1;
  const int32_t length = Length(content);
  PatternMatch match;
  if (NormPattern_Match(&match, content, 0, UrlPatternList, UrlPatternCount, kPatternModeUrl) != length) return -1;

  UrlSegment segments[kMaxUrlSegments];
  char scratch[kWordLineBytes];
  int32_t n = 0;       // segments cut
  int32_t dots = 0;    // '.' separators met
  int32_t numeric = 0; // digit segments
  bool flag = false;   // an '@', or a path after a dotted name, was met
  char lastSeparator = '\0';
  int32_t at = 0;
  UrlStep step = UrlStep::kCut;
  while (step == UrlStep::kCut) {
    char separator = '\0';
    int32_t digits = 0;
    const int32_t taken = UrlSegment_Next(scratch, kWordLineBytes, content + at, &separator, &digits);
    // Stays within the array because the loop always ends or returns once n reaches
    // kMaxUrlSegments.
    UrlSegment& s = segments[n++];
    s.start = at;
    s.length = taken - (separator != '\0' ? 1 : 0);
    s.digits = digits != 0;
    if (s.digits) ++numeric;
    at += taken;
    if (separator != '\0') lastSeparator = separator;
    // Two numbers are not enough to be treated as a numeric address; at least three segments must
    // be cut, all of them digits.
    const bool allNumeric = numeric == n && n >= 3;
    if (separator == '/') {
      // A slash after two or more dots starts a path, and the walk stops without cutting it:
      // "a.b.c/d" ends with three segments and the flag set. With fewer dots, a slash is refused
      // unless an '@' came earlier.
      if (dots >= 2) {
        flag = true;
        step = allNumeric ? UrlStep::kAddressTest : UrlStep::kFinalTest;
        break;
      }
      if (!flag) return -1;
    }
    if (separator == '@') flag = true;
    if (separator == '.') ++dots;
    if (content[at] == '\0') {
      step = allNumeric ? UrlStep::kAddressTest : UrlStep::kFlagTest;
    } else if (n == kMaxUrlSegments) {
      // Five segments are cut and text remains. It goes on to the final tests, except that a fifth
      // segment shorter than two bytes is refused when the flag is not set and not all five are
      // numeric.
      if (numeric == kMaxUrlSegments) {
        step = UrlStep::kAddressTest;
      } else if (flag) {
        step = UrlStep::kFinalTest;
      } else if (s.length < 2) {
        return -1;
      } else {
        step = UrlStep::kFinalTest;
      }
    }
  }
  if (step == UrlStep::kAddressTest) {
    // Every segment so far is numeric: a dotted quad when the first number
    // has three digits and only dots separate the numbers.
    if (segments[0].length < 3) {
      step = UrlStep::kFlagTest;
    } else if (n - 1 == dots) {
      flag = true;
      step = UrlStep::kFinalTest;
    } else {
      step = UrlStep::kLengthTest;
    }
  }
  if (step == UrlStep::kFlagTest) step = flag ? UrlStep::kFinalTest : UrlStep::kLengthTest;
  if (step == UrlStep::kLengthTest) {
    if (segments[n - 1].length < 2) return -1;
    // Clearing the flag leaves the domain lists as the only way to be accepted below.
    flag = false;
  }
  // One segment alone is no address, and the choice of the top segment below reads segments[n -
  // 2].
  if (n < 2) return -1;
  // The top-level candidate; a numeric port after ':' stands after it.
  const UrlSegment& top = (lastSeparator == ':' && segments[n - 1].digits) ? segments[n - 2] : segments[n - 1];
  // CopyBounded keeps one byte less than the size it is given, so length + 1 cuts the copy exactly
  // at the end of the segment.
  CopyBounded(content + top.start, scratch, top.length + 1 < kWordLineBytes ? top.length + 1 : kWordLineBytes);
  const bool generic = NormList_FindString(DomainWordList, scratch, DomainWordCount, 'I') >= 0;
  const bool country = NormList_FindString(CountryDomainList, scratch, CountryDomainCount, 'I') >= 0;
  // With two or more dots, a country or generic domain or the flag is enough. With one dot, a
  // country domain alone does not count. Without dots, the flag must be set.
  const bool known = dots >= 2 ? (country || generic || flag) : dots == 1 ? (generic || flag) : flag;
  if (!known) return -1;
  return WriteWhole(out, outSize, kSpanHeadNet, pause, content, kSpanMarginWide);
}

// ---- Part-of-speech and language spans ----------------------------------------------------

int32_t SayAs_PartOfSpeech(const char* tagName, char* word, char* out, int32_t outSize) {
  // Writes head, one code byte, the word and the end mark, without a pause. Most refusals copy the
  // trimmed word to out, unlike in the converters; a null word or too small an output returns -1
  // and leaves out untouched.
  if (word == nullptr) return -1;
  NormStr_Trim(word);
  auto refuse = [&]() {
    CopyBounded(word, out, outSize);
    return -1;
  };
  if (SayAs_HookWordSpans() == 0) return refuse();
  // The word and the code byte fit a token's text.
  const int32_t length = Length(word);
  // The added 1 is the code byte, which shares the token's text with the word.
  if (length < 1 || length + 1 > kMaxTokenText) return refuse();
  for (int32_t i = 0; i < length; ++i) {
    const char c = word[i];
    if (IsLetterCode(c) || c == ' ' || c == '\t') continue;
    const bool joiner = c == '\'' || c == '_' || c == '-';
    // An apostrophe, underscore or hyphen must stand between two letters: "well-known" passes,
    // "-known" and "well--known" do not.
    if (joiner && i > 0 && i + 1 < length && IsLetterCode(word[i - 1]) && IsLetterCode(word[i + 1])) continue;
    return refuse();
  }
  const int32_t index = NormList_FindString(PosTagNameList, tagName, PosTagNameCount, 'I');
  // Covers both a name that was not found and the empty name at index 0.
  if (index < 1) return refuse();
  // Head, code byte, word, end and NUL.
  const int32_t headLength = Length(kSpanHeadPartOfSpeech);
  const int32_t endLength = static_cast<int32_t>(sizeof kSpanEnd) - 1;
  if (out == nullptr || outSize < headLength + 1 + length + endLength + 1) return -1;
  char* p = out;
  std::memcpy(p, kSpanHeadPartOfSpeech, static_cast<size_t>(headLength));
  p += headLength;
  *p++ = static_cast<char>(SayAs_PosCode(index));
  std::memcpy(p, word, static_cast<size_t>(length));
  p += length;
  std::memcpy(p, kSpanEnd, static_cast<size_t>(endLength) + 1);
  return 1;
}

// Wraps a text as English for "eng" and as the built-in language for "native" or kLangCode,
// compared with case. The text is checked but not trimmed, so leading blanks go into the span. A
// refusal leaves out untouched.
int32_t SayAs_Language(const char* language, const char* text, char* out, int32_t outSize) {
  if (SayAs_HookWordSpans() == 0 || language == nullptr || text == nullptr) return -1;
  const bool english = std::strcmp(language, "eng") == 0;
  if (!english && std::strcmp(language, "native") != 0 && std::strcmp(language, kLangCode) != 0) return -1;
  const char* p = text;
  while (IsPlainBlank(*p)) ++p;
  const char* first = p;
  // At most 100 words: fewer than 100 runs of blanks after the first word.
  constexpr int32_t kMaxBlankRuns = 100;
  int32_t runs = 0;
  for (; *p != '\0'; ++p) {
    if (IsPlainBlank(*p)) {
      // A run is counted at its first blank, so several blanks together count once. Blanks after
      // the last word make a run as well.
      if (p > first && !IsPlainBlank(p[-1]) && ++runs >= kMaxBlankRuns) return -1;
      continue;
    }
    // English takes ASCII letters only, while the local language also takes the letters of the
    // upper Latin-1 range. Digits are refused for both.
    const bool letter = english ? IsAsciiLetter(*p) : IsLatinLetter(*p);
    if (!letter && !IsAsciiPunct(*p)) return -1;
  }
  const char* head = english ? kSpanHeadEnglish : kSpanHeadLocal;
  const int32_t headLength = Length(head);
  const int32_t textLength = Length(text);
  const int32_t endLength = static_cast<int32_t>(sizeof kSpanEnd) - 1;
  if (out == nullptr || outSize < headLength + textLength + endLength + 1) return -1;
  // As in SayAs_WriteSpan, an end mark within the text would close the span too soon. The
  // punctuation test alone is not relied on to keep it out.
  if (std::strstr(text, kSpanEnd) != nullptr) return -1;
  std::memcpy(out, head, static_cast<size_t>(headLength));
  std::memcpy(out + headLength, text, static_cast<size_t>(textLength));
  std::memcpy(out + headLength + textLength, kSpanEnd, static_cast<size_t>(endLength) + 1);
  return 1;
}
