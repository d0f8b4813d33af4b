// The word recogniser's lists and the small routines that other
// recognisers take from it.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_text.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/word_shape.h"

// The keys have two to four letters, the only lengths Word_ExtensionExpansion looks up; a longer
// key added here would not be found through it.
const AbbrevEntry FileExtensionList[kFileExtensionCount] = {
    {"aac", "A.A.C"}, {"avi", "A.V.I"}, {"bin", "bin"},    {"biz", "biz"},   {"bmp", "BMP"},   {"css", "CSS"},
    {"doc", "doc"},   {"docx", "docx"}, {"edu", "edu"},    {"epub", "epub"}, {"exe", "E.X.E"}, {"flac", "flac"},
    {"flv", "FLV"},   {"gif", "G.I.F"}, {"gz", "GZ"},      {"htm", "HTM"},   {"html", "HTML"}, {"iso", "iso"},
    {"java", "java"}, {"jpeg", "jpeg"}, {"jpg", "JPG"},    {"js", "JS"},     {"me", "M.E"},    {"mov", "M.O.V"},
    {"mpg", "MPG"},   {"odp", "O.D.P"}, {"ods", "O.D.S"},  {"odt", "O.D.T"}, {"oz", "O.Z"},    {"pdf", "PDF"},
    {"php", "PHP"},   {"png", "PNG"},   {"pro", "pro"},    {"ps", "PS"},     {"rar", "R.A.R"}, {"root", "root"},
    {"rtf", "RTF"},   {"tar", "T.A.R"}, {"tmp", "TMP"},    {"txt", "TXT"},   {"wav", "W.A.V"}, {"wma", "W.M.A"},
    {"xls", "XLS"},   {"xlsx", "XLSX"}, {"xml", "XML"},    {"zip", "zip"},
};

const char* const WordCompoundTailPatterns[kWordCompoundTailPatternCount] = {"##ALPHA##", "-", "."};
const char* const WordNumberPatterns[kWordNumberPatternCount] = {"##NUM##"};

namespace {

// Plain char may be signed, and a byte such as 0x8F would then compare as a negative number; byte
// codes are therefore compared through this.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }

// One part of a hyphenated word: the ending cut off as the splitter says.
// `suffix` receives what is given back ("'s", "'ers" or nothing).
bool SplitPart(char* part, size_t& n, const char*& suffix) {
  size_t run = 0;
  while (run < n && IsLetter(part[n - 1 - run])) ++run;
  // With no letters at the end there is no ending to cut, and a part made only of letters is an
  // ordinary word. Past this test at least one character stands before the run, so the reads of
  // part[n - 1 - run] and, after the cut, part[n - 1] stay inside the part.
  if (run == 0 || run == n) return false;
  const char before = part[n - 1 - run];
  if (!IsDigit(before) && Word_IsApostropheForm(before) == 0) return false;
  const char* letters = part + n - run;
  if (Str_CaseCompare(letters, "s") == 0) {
    suffix = "'s";
  } else if (Str_CaseCompare(letters, "ers") == 0) {
    suffix = "'ers";
  } else if (Str_CaseCompare(letters, "th") == 0 || Str_CaseCompare(letters, "rd") == 0 ||
             Str_CaseCompare(letters, "st") == 0) {
    // The ordinal ending is dropped and nothing is given back: "20th" becomes "20" with an empty
    // suffix, yet it still counts as a cut.
    suffix = "";
  } else {
    return false;
  }
  // An apostrophe before the ending goes with it.
  n -= run;
  // "dog's" first loses the "s" and then the apostrophe, leaving "dog"; "1990s" has no apostrophe
  // to lose and leaves "1990".
  if (Word_IsApostropheForm(part[n - 1]) != 0) --n;
  part[n] = '\0';
  return true;
}

}  // namespace

int32_t Word_EndsWithClitic(const char* word, int32_t length) {
  // A `length` beyond the end of the word gives 0, so both characters tested below belong to the
  // text.
  if (word == nullptr || length < 2 || strnlen(word, static_cast<size_t>(length)) < static_cast<size_t>(length)) {
    return 0;
  }
  if (word[length - 2] != '\'') return 0;
  const int c = Char_ToLowerU(U(word[length - 1]));
  return (c == 'd' || c == 's' || c == 'm') ? 1 : 0;
}

int32_t Word_IsIdOrIm(const char* word) {
  if (word == nullptr) return 0;
  return (Str_CaseCompare(word, "I'd") == 0 || Str_CaseCompare(word, "I'm") == 0) ? 1 : 0;
}

int32_t Word_HookSkip() { return 0; }

int32_t Word_ArticleThe(char* buffer, int32_t size) {
  // sizeof counts the closing NUL, so the buffer needs at least 5 bytes; a smaller one is left
  // unwritten.
  static constexpr char kThe[] = "the ";
  if (buffer == nullptr || size < static_cast<int32_t>(sizeof kThe)) return 0;
  std::memcpy(buffer, kThe, sizeof kThe);
  return 1;
}

// Cuts the ending of each part between hyphens and rewrites `word` in place. "1980s-1990s" becomes
// "1980-1990" with the suffix "'s". The result 1 means that something was cut, even when the
// suffix is empty, as for "20th"; on 0 the word reads as before.
int32_t Word_SplitSuffixes(char* word, int32_t wordSize, char* suffix, int32_t suffixSize) {
  if (suffix != nullptr && suffixSize > 0) suffix[0] = '\0';
  // Five bytes hold the longest ending, "'ers", with its NUL, so the copy into `suffix` at the end
  // needs no further check.
  if (word == nullptr || wordSize < 1 || suffix == nullptr || suffixSize < 5) return 0;
  const size_t length = strnlen(word, static_cast<size_t>(wordSize));
  if (length >= static_cast<size_t>(wordSize)) return 0;
  // The pieces are split in place and joined again: the result is never longer.
  char out[kWordLineBytes];
  // `out` and `part` have the same size, so this one test covers the copies into both.
  if (length >= sizeof out) return 0;
  size_t written = 0;
  bool cut = false;
  const char* ending = nullptr;
  size_t at = 0;
  while (true) {
    size_t end = at;
    while (end < length && word[end] != '-') ++end;
    char part[kWordLineBytes];
    size_t n = end - at;
    std::memcpy(part, word + at, n);
    part[n] = '\0';
    const char* partSuffix = nullptr;
    if (SplitPart(part, n, partSuffix)) {
      cut = true;
      // One suffix serves the whole word: a later part's ending replaces an earlier one, but an
      // ordinal part, which gives nothing back, does not erase it.
      if (partSuffix[0] != '\0') ending = partSuffix;
    }
    std::memcpy(out + written, part, n);
    written += n;
    // Tested before the hyphen is written, so none is added after the last part. A word that ends
    // in '-' keeps it and goes round once more with an empty part.
    if (end >= length) break;
    out[written++] = '-';
    at = end + 1;
  }
  out[written] = '\0';
  std::memcpy(word, out, written + 1);
  if (ending != nullptr) std::memcpy(suffix, ending, std::strlen(ending) + 1);
  return cut ? 1 : 0;
}

int32_t NormChar_AfterSymbolPrefix(const char* text, int32_t position) {
  // The two prefix bytes stand at position - 2 and position - 1, so a smaller position has no room
  // for them.
  if (text == nullptr || position < 2) return 0;
  if (NormStr_HasNoNul(text, position) == 0) return 0;
  if (U(text[position - 2]) != 0x8F || U(text[position - 1]) != 0x9D) return 0;
  const unsigned char c = U(text[position]);
  return ((c >= 0xA0 && c <= 0xBF) || c == 0x14) ? 1 : 0;
}

int32_t Measure_IsRoomWith(const char* word, int32_t tokenClass) {
  return (tokenClass == kTokenExpansion && word != nullptr && Str_CaseCompare(word, "room w/") == 0) ? 1 : 0;
}

// The sense is negative: 0 means the word does start a listed unit, as "t" does in "t oz", and 1
// covers everything else, null included. Only the first four characters of `text` are compared, so
// what follows them has no influence.
int32_t Measure_NotUnitContext(const char* word, const char* text) {
  if (word == nullptr || text == nullptr) return 1;
  if (Str_CaseCompare(word, "t") == 0 && Str_CaseCompareN(text, "t oz", 4) == 0) return 0;
  if (Str_CaseCompare(word, "MN") == 0 && Str_CaseCompareN(text, "MN m", 4) == 0) return 0;
  return 1;
}

int32_t NumberDate_HookZero() { return 0; }
int32_t SayAs_HookCharacters() { return 0; }
int32_t Url_HookZero() { return 0; }
int32_t Punctuation_HookZero() { return 0; }

int32_t Address_IsSaintContext(const char* word, const char* after) {
  // The word "st" is enough by itself; the text after it is examined only for other words.
  if (word != nullptr && Str_CaseCompare(word, "st") == 0) return 1;
  if (after == nullptr) return 0;
  const char* p = after;
  while (NormChar_IsBlank(*p) != 0) ++p;
  char next[kWordKeyBytes];
  int32_t n = 0;
  // The next word ends at a blank, a listed mark or one of the three code bytes, so "Petersburg,
  // Florida" yields "Petersburg" and matches. The length limit also ends it, and a longer word is
  // compared cut short.
  while (n < kMaxNextWord && p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && std::strchr("!.?,", p[n]) == nullptr &&
         U(p[n]) != 0x9D && U(p[n]) != 0x8D && U(p[n]) != 0x8F) {
    next[n] = p[n];
    ++n;
  }
  next[n] = '\0';
  return Str_CaseCompare(next, "Petersburg") == 0 ? 1 : 0;
}

int32_t Phone_IsHomeCountryCode(int32_t flag, int32_t groupCount, const char* number) {
  if (flag == 0 || groupCount != 1 || number == nullptr) return 0;
  // More than 10 characters means that at least eight must follow "354"; with seven the result is
  // 0.
  return (std::strlen(number) > 10 && std::strncmp(number, "354", 3) == 0) ? 1 : 0;
}

int32_t Char_ScriptClass(const char* text) {
  if (text == nullptr) return kScriptOther;
  const unsigned char c = U(text[0]);
  // The second byte is read only after 0x8F and the third only after 0x9D, so a text that ends
  // early is not overrun.
  if (c == 0x8F && U(text[1]) == 0x9D) {
    const unsigned char code = U(text[2]);
    // Capitals and small letters alternate from 0xD0: 0xD2 is at offset 2 and a capital, 0xD3 at
    // offset 3 and small.
    if (code >= 0xD0 && code <= 0xD9) return (code - 0xD0) % 2 == 0 ? kScriptCodedCapital : kScriptCodedSmall;
    return kScriptOther;
  }
  if (!IsLetter(text[0])) return kScriptOther;
  return c < 0x80 ? kScriptAscii : kScriptUpperRange;
}

int32_t Word_ExtensionExpansion(const char* extension, char* out, int32_t outSize) {
  if (extension == nullptr || out == nullptr || outSize < 1) return 0;
  const size_t n = std::strlen(extension);
  if (n < 2 || n > 4) return 0;
  const int32_t at = NormList_FindAbbrev(FileExtensionList, extension, kFileExtensionCount, 'I');
  if (at < 0) return 0;
  // The expansion is a fixed-size array, so the length is bounded by its size and the NUL is added
  // separately after the copy.
  const size_t length = strnlen(FileExtensionList[at].expansion, sizeof FileExtensionList[at].expansion);
  // "PDF" needs 4 bytes with its NUL. When the room is too small the result is 0 and `out` is left
  // untouched, so read it only after a 1.
  if (length + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, FileExtensionList[at].expansion, length);
  out[length] = '\0';
  return 1;
}
