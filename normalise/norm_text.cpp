/*
 * Tests and edits NUL-ended byte strings, keeping no state between calls. The small predicates at
 * the top classify single bytes, and the text tests walk a string with them or ask the pattern
 * matcher. Trimming and cutting work in place and need no size, since they can only shorten the
 * text. Append and replace first measure the text inside its buffer and check the room before
 * changing a byte, while digit keeping and character removal share one filtered copy that empties
 * its output on overflow. The next-word copy differs: it cuts the word to the buffer.
 */
#include "normalise/norm_text.h"

#include <cstring>

#include "core/kx_str.h"
#include "lang_build.h"
#include "normalise/norm_pattern.h"

namespace {

// Where plain char is signed, a byte such as 0xA0 is negative and would not equal the constant
// 0xA0, so bytes go through here before a comparison with the upper range or a class look-up.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSymbol(char c) { return (Char_ClassU(U(c)) & kCharPunct) != 0; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of a NUL-ended text held in `size` bytes; -1 when it has no NUL there.
int32_t BoundedLength(const char* text, int32_t size) {
  // A null text or a size below 1 gives the same -1 as a text without a NUL, so callers need one
  // test. The search stays within size bytes even when the text is not ended.
  if (text == nullptr || size < 1) return -1;
  const void* nul = std::memchr(text, '\0', static_cast<size_t>(size));
  return nul == nullptr ? -1 : static_cast<int32_t>(static_cast<const char*>(nul) - text);
}

// p[1] is read only after p[0] matched a non-zero byte, so at worst it is the ending NUL and p may
// point at the last byte of a text.
bool IsMarkerPairAt(const char* p) {
  const unsigned char a = U(p[0]);
  if (a == 0x9D) return U(p[1]) == 0x8D || U(p[1]) == 0x8F;
  return a == 0x8F && U(p[1]) == 0x9D;
}

}  // namespace

// ---- Characters ------------------------------------------------------------

int32_t NormChar_IsBlank(char c) {
  const unsigned char u = U(c);
  return (u == ' ' || u == 0xA0 || u == '\t' || u == '\n' || u == '\r') ? 1 : 0;
}

int32_t NormChar_IsDash(char c) {
  const unsigned char u = U(c);
  return (u == '-' || u == 0x96 || u == 0x97) ? 1 : 0;
}

char NormChar_FoldTypographic(char c) {
  switch (U(c)) {
    case 0x60:
    case 0x82:
    case 0x91:
    case 0x92:
      return '\'';
    case 0x84:
    case 0x93:
    case 0x94:
    case 0xAB:
    case 0xBB:
      return '"';
    case 0x8B:
      return '<';
    case 0x9B:
      return '>';
    case 0x96:
    case 0x97:
    case 0xAD:
      return '-';
    default:
      return c;
  }
}

// ---- Predicates ----------------------------------------------------------------

int32_t NormStr_EndsAtBreak(const char* text, int32_t n) {
  // The NUL test has to come before text[n] is read: once the first n bytes hold no NUL, byte n is
  // at worst the end of the text.
  if (text == nullptr || n < 0 || NormStr_HasNoNul(text, n) == 0) return 0;
  if (text[n] == '\0' || NormChar_IsBlank(text[n]) != 0) return 1;
  return NormPattern_CoversSpan(text, n);
}

int32_t NormStr_HasNoNul(const char* text, int32_t n) {
  if (text == nullptr) return 0;
  for (int32_t i = 0; i < n; ++i) {
    // Stopping here keeps the read inside the text when n is larger than its length.
    if (text[i] == '\0') return 0;
  }
  return 1;
}

int32_t NormStr_IsAllLetters(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsLetter(*p)) return 0;
  }
  return 1;
}

int32_t NormStr_IsLettersAndSymbols(const char* text) {
  if (text == nullptr) return 0;
  bool letter = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (IsAsciiLetter(*p)) {
      letter = true;
    } else if (!IsSymbol(*p)) {
      return 0;
    }
  }
  // An empty text gives 0, because no letter was seen.
  return letter ? 1 : 0;
}

int32_t NormStr_IsWordChars(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsLetter(*p) && !IsDigit(*p) && *p != '\'' && *p != '-' && *p != '.') return 0;
  }
  return 1;
}

int32_t NormStr_IsAllDigits(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsDigit(*p)) return 0;
  }
  return 1;
}

int32_t NormStr_StartsWithDigits(const char* text, int32_t n) {
  if (text == nullptr) return 0;
  if (n < 1) return text[0] != '\0' ? 1 : 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!IsDigit(text[i])) return 0;  // also stops at the NUL
  }
  return 1;
}

int32_t NormStr_NumberThenBlank(const char* text) {
  static const char* const kNumber[] = {"##NUM##"};
  if (text == nullptr) return 0;
  PatternMatch match;
  const int32_t n = NormPattern_Match(&match, text, 0, kNumber, 1, kPatternModeGroupedNumber);
  // A number that ends the text gives 0, since the NUL is not a blank.
  return (n > 0 && NormChar_IsBlank(text[n]) != 0) ? 1 : 0;
}

int32_t NormStr_IsAllZeros(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '0') return 0;
  }
  return 1;
}

int32_t NormStr_IsAcronymLike(const char* text) {
  if (text == nullptr || !IsCapital(text[0])) return 0;
  for (const char* p = text + 1; *p != '\0'; ++p) {
    // The loop ends at the NUL, so strchr is not asked for it; it would find the set's own
    // terminator. "U.S." passes, "Us" fails at the 's', and a single capital passes without
    // entering the loop.
    if (!IsCapital(*p) && std::strchr(".-_&'", *p) == nullptr) return 0;
  }
  return 1;
}

int32_t NormStr_IsDashWord(const char* text) {
  // text[1] may be read only once text[0] is known not to be the NUL.
  if (text == nullptr || text[0] == '\0' || text[1] != '\0') return 0;
  return (NormChar_IsDash(text[0]) != 0 || static_cast<unsigned char>(text[0]) == 0xB1) ? 1 : 0;
}

int32_t NormStr_IsQuestionExclamation(const char* text) {
  if (text == nullptr) return 0;
  bool question = false;
  bool exclamation = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '?') {
      question = true;
    } else if (*p == '!') {
      exclamation = true;
    } else {
      return 0;
    }
  }
  return (question && exclamation) ? 1 : 0;
}

int32_t NormPattern_IsNumberBeforeSep(const char* collected, char /*separator*/, const char* rest) {
  // "12" before a separator with "5 km" after it gives 1; with " 5" after it the blank fails here.
  if (rest == nullptr || !IsDigit(rest[0])) return 0;
  return NormStr_IsNumberWithSeparators(collected);
}

int32_t Phones_HasForeignMark(const char* marks) {
  if (marks == nullptr) return 0;
  for (const char* p = marks; *p != '\0'; ++p) {
    if (*p == kSourceMarkFrForeign || *p == kSourceMarkFrSpelled || *p == kSourceMarkFrEnglish) return 1;
  }
  return 0;
}

// ---- String helpers ----------------------------------------------------------------

char* NormStr_TrimLeft(char* text) {
  if (text == nullptr) return text;
  size_t lead = 0;
  while (text[lead] != '\0' && NormChar_IsBlank(text[lead]) != 0) ++lead;
  // The ranges overlap, hence memmove. With two leading blanks in "  ab", three bytes move: the
  // two letters and the NUL.
  if (lead > 0) std::memmove(text, text + lead, std::strlen(text + lead) + 1);
  return text;
}

char* NormStr_TrimRight(char* text) {
  if (text == nullptr) return text;
  size_t n = std::strlen(text);
  while (n > 0 && NormChar_IsBlank(text[n - 1]) != 0) --n;
  text[n] = '\0';
  return text;
}

// The right end goes first, so the move on the left carries no trailing blanks, and a text of
// blanks alone is already empty by then.
char* NormStr_Trim(char* text) { return NormStr_TrimLeft(NormStr_TrimRight(text)); }

char* NormStr_TrimLeftChar(char* text, char c) {
  // A NUL as c would match the text's own end and carry the loop below past it.
  if (text == nullptr || c == '\0') return text;
  size_t lead = 0;
  while (text[lead] == c) ++lead;
  if (lead > 0) std::memmove(text, text + lead, std::strlen(text + lead) + 1);
  return text;
}

char* NormStr_TrimRightChar(char* text, char c) {
  if (text == nullptr || c == '\0') return text;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == c) --n;
  text[n] = '\0';
  return text;
}

char* NormStr_TrimChar(char* text, char c) { return NormStr_TrimLeftChar(NormStr_TrimRightChar(text, c), c); }

int32_t NormStr_FindCharN(const char* text, char c, int32_t n) {
  if (text == nullptr) return -1;
  // The bound is inclusive, so up to n + 1 bytes are looked at. The match is tested before the end
  // of the text, so searching "ab" for NUL with n = 5 gives its length, 2.
  for (int32_t i = 0; i <= n; ++i) {
    if (text[i] == c) return i;
    if (text[i] == '\0') break;
  }
  return -1;
}

int32_t NormStr_Append(char* text, int32_t textSize, const char* addition) {
  const int32_t length = BoundedLength(text, textSize);
  if (length < 0) return 0;
  if (addition == nullptr) return 1;
  const size_t extra = std::strlen(addition);
  // The room left includes the byte for the NUL: 5 characters in 8 bytes leave 3, so an addition
  // of 2 fits and one of 3 is refused.
  if (extra >= static_cast<size_t>(textSize - length)) return 0;
  // The addition must not overlap the place it is copied to, so a text cannot be appended to
  // itself.
  std::memcpy(text + length, addition, extra + 1);
  return 1;
}

int32_t NormStr_AppendChar(char* text, int32_t textSize, char c) {
  // A NUL as c makes an empty addition: a properly ended text stays as it is and the result is 1.
  const char addition[2] = {c, '\0'};
  return NormStr_Append(text, textSize, addition);
}

char* NormStr_CutLastWord(char* text) {
  if (text == nullptr) return text;
  // Trailing blanks must go first, or the last blank found would be one of them and no word would
  // be cut. "one two " becomes "one two" and then "one". Only one blank goes with the word, so two
  // blanks before it leave one behind.
  NormStr_TrimRight(text);
  size_t n = std::strlen(text);
  while (n > 0 && NormChar_IsBlank(text[n - 1]) == 0) --n;
  // n is now just after the last blank, or 0: the word goes with that blank.
  text[n > 0 ? n - 1 : 0] = '\0';
  return text;
}

namespace {

// Copies the bytes of text that `keep` accepts into output (outputSize bytes
// with the NUL): their number, or -1 with output empty when they do not fit.
template <typename Keep>
int32_t CopyKept(const char* text, char* output, int32_t outputSize, Keep keep) {
  if (output == nullptr || outputSize < 1) return -1;
  // Emptied before the text is read, so text and output must be different buffers.
  output[0] = '\0';
  if (text == nullptr) return 0;
  int32_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!keep(*p)) continue;
    // One byte is kept for the NUL: an output of 3 bytes holds two characters, and a third
    // accepted one empties it and gives -1.
    if (n + 1 >= outputSize) {
      output[0] = '\0';
      return -1;
    }
    output[n++] = *p;
  }
  output[n] = '\0';
  return n;
}

}  // namespace

int32_t NormStr_RemoveChars(const char* text, char* output, int32_t outputSize, const char* set) {
  // A null set removes nothing, so the whole text is copied.
  return CopyKept(text, output, outputSize, [set](char c) { return set == nullptr || std::strchr(set, c) == nullptr; });
}

char NormStr_LastChar(const char* text) {
  if (text == nullptr || text[0] == '\0') return '\0';
  return text[std::strlen(text) - 1];
}

int32_t NormStr_KeepDigits(char* output, int32_t outputSize, const char* text) {
  return CopyKept(text, output, outputSize, [](char c) { return IsDigit(c); });
}

int32_t NormStr_SkipMarkers(const char* text) {
  if (text == nullptr) return 0;
  int32_t i = 0;
  // The second byte is read only after the first matched, so a 0x9D at the end of the text is
  // handled. Pair, blank, pair, letter gives 5.
  while (U(text[i]) == 0x9D && U(text[i + 1]) == 0x8F) {
    i += 2;
    while (text[i] != '\0' && NormChar_IsBlank(text[i]) != 0) ++i;
  }
  return i;
}

int32_t NormStr_CopyNextWord(const char* text, char* buffer, int32_t bufferSize, int32_t offset) {
  if (buffer == nullptr || bufferSize < 1) return 0;
  buffer[0] = '\0';
  if (text == nullptr) return 0;
  int32_t i = 0;
  while (text[i] != '\0' && NormChar_IsBlank(text[i]) != 0) ++i;
  // The offset is compared with the leading blanks alone, before marker pairs are skipped: "  ab"
  // has its word at 2, and an offset of 1 finds none.
  if (offset != -1 && i != offset) return 0;
  i += NormStr_SkipMarkers(text + i);
  const char* word = text + i;
  int32_t n = 0;
  while (word[n] != '\0' && NormChar_IsBlank(word[n]) == 0 && !IsMarkerPairAt(word + n)) ++n;
  // The cut comes before the trimming of non-letters below, so a word cut after a digit or sign
  // still loses those bytes.
  if (n > kMaxNextWord) {
    const void* dash = std::memchr(word, '-', static_cast<size_t>(kMaxNextWord));
    n = dash != nullptr ? static_cast<int32_t>(static_cast<const char*>(dash) - word) : kMaxNextWord;
  }
  while (n > 0 && !IsLetter(word[n - 1])) --n;
  // This cut follows the trimming, so a small buffer can end in a non-letter: "ab-cd" in 4 bytes
  // gives "ab-".
  if (n > bufferSize - 1) n = bufferSize - 1;
  std::memcpy(buffer, word, static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

// Works in two passes, the first counting without changing the text, so that -1 leaves it
// untouched. Neither old nor word may point into text, because the second pass still reads both
// while it overwrites the buffer.
int32_t NormStr_ReplaceAll(char* text, int32_t textSize, const char* old, const char* word) {
  const int32_t length = BoundedLength(text, textSize);
  if (length < 0) return -1;
  if (old == nullptr || old[0] == '\0') return 0;
  // With an empty word each occurrence becomes a single blank.
  if (word == nullptr) word = "";
  const size_t oldLength = std::strlen(old);
  const size_t newLength = std::strlen(word) + 1;  // the word and its blank

  // First pass: count, and check that the result fits.
  int32_t count = 0;
  // Occurrences are taken from the left without overlap, as in the second pass: "aaa" holds "aa"
  // once.
  for (const char* p = std::strstr(text, old); p != nullptr; p = std::strstr(p + oldLength, old)) ++count;
  if (count == 0) return 0;
  // "a-b-c" with "-" replaced by "to" gives 5 + 2 * (3 - 1) = 9 characters, "ato bto c", so the
  // buffer must have at least 10 bytes. The signed type lets the difference be negative when the
  // text shrinks.
  const long long result = static_cast<long long>(length) +
                           static_cast<long long>(count) * (static_cast<long long>(newLength) -
                                                            static_cast<long long>(oldLength));
  if (result >= textSize) return -1;

  // Growing, the text is first moved to the end of the buffer and then read
  // from there while the result is written from the start: the writer never
  // passes the reader, since it gains at most the room the move left.
  const char* in = text;
  // When the replacement is no longer than old, the writer cannot overtake the reader and the text
  // is read where it stands.
  if (newLength > oldLength) {
    const size_t room = static_cast<size_t>(textSize - 1 - length);
    std::memmove(text + room, text, static_cast<size_t>(length) + 1);
    in = text + room;
  }
  char* out = text;
  for (const char* p = std::strstr(in, old); p != nullptr; p = std::strstr(in, old)) {
    const size_t keep = static_cast<size_t>(p - in);
    // Reader and writer share one buffer and their ranges may overlap, which rules out memcpy.
    std::memmove(out, in, keep);
    out += keep;
    in = p + oldLength;
    std::memmove(out, word, newLength - 1);
    out[newLength - 1] = ' ';
    out += newLength;
  }
  // The rest after the last occurrence goes over together with its NUL.
  std::memmove(out, in, std::strlen(in) + 1);
  return count;
}
