#include "normalise_en/number_words.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise_en/date_words.h"

static_assert(kNumberWordMark == kNormSpellerMark, "one mark before the number speller's words");


const char* const NumberWordList[kNumberWordCount] = {
    "zero",         "one",          "two",           "three",         "four",         "five",
    "six",          "seven",        "eight",         "nine",          "ten",          "eleven",
    "twelve",       "thirteen",     "fourteen",      "fifteen",       "sixteen",      "seventeen",
    "eighteen",     "nineteen",     "twenty",        "thirty",        "forty",        "fifty",
    "sixty",        "seventy",      "eighty",        "ninety",        "one hundred",  "two hundred",
    "three hundred", "four hundred", "five hundred", "six hundred",   "seven hundred", "eight hundred",
    "nine hundred",
};

const char* const TensWordList[kTensWordCount] = {
    "twenty",        "thirty",        "forty",        "fifty",       "sixty",        "seventy",
    "eighty",        "ninety",        "one hundred",  "two hundred", "three hundred", "four hundred",
    "five hundred",  "six hundred",   "seven hundred", "eight hundred", "nine hundred",
};

namespace {

// A word line being written: every piece is checked against the line's size
// and the line is put back as it was when one does not fit.
struct Line {
  char* text;
  int32_t size;
  size_t length;
  bool ok = true;

  void Add(const char* piece, size_t n) {
    if (!ok) return;
    if (length + n >= static_cast<size_t>(size)) {
      ok = false;
      return;
    }
    std::memcpy(text + length, piece, n);
    length += n;
    text[length] = '\0';
  }
  void Add(const char* piece) { Add(piece, std::strlen(piece)); }
  void Word(const char* word) {
    const char mark = static_cast<char>(kNumberWordMark);
    Add(&mark, 1);
    Add(word);
  }
  void TrimBlanks() {
    while (length > 0 && text[length - 1] == ' ') --length;
    text[length] = '\0';
  }
};

}  // namespace

int32_t NumberSpeller_Group(char* line, int32_t lineSize, const char* digits, int32_t /*style*/) {
  if (line == nullptr || lineSize < 1 || digits == nullptr) return 0;
  const void* nul = std::memchr(line, '\0', static_cast<size_t>(lineSize));
  if (nul == nullptr) return 0;
  const size_t count = std::strlen(digits);
  if (count < 1 || count > 3) return 0;
  for (size_t i = 0; i < count; ++i) {
    if (digits[i] < '0' || digits[i] > '9') return 0;
  }
  // Right-aligned hundreds, tens and units.
  int32_t d[3] = {0, 0, 0};
  for (size_t i = 0; i < count; ++i) d[3 - count + i] = digits[i] - '0';

  const size_t start = static_cast<size_t>(static_cast<const char*>(nul) - line);
  Line out{line, lineSize, start};
  if (d[0] > 0) {
    out.Word(TensWordList[8 + d[0] - 1]);
    out.Add(" ");
    if (d[1] != 0 || d[2] != 0) out.Add(" and ");
  }
  if (d[1] == 1) {
    out.Word(NumberWordList[10 + d[2]]);
    out.Add(" ");
  } else {
    if (d[1] >= 2) {
      out.Word(TensWordList[d[1] - 2]);
      out.Add("  ");
      if (d[2] != 0) out.TrimBlanks();  // the units word joins the tens word
    }
    if (d[2] != 0) {
      out.Word(NumberWordList[d[2]]);
      out.Add(" ");
    }
  }
  if (!out.ok) {
    line[start] = '\0';
    return 0;
  }
  return 1;
}

int32_t Ordinal_IsNotSuffix(const NormContext* context, const char* after) {
  if (context != nullptr && context->tokens != nullptr && context->tokens->count > 0 &&
      NormList_FindString(MonthWordList, context->tokens->tokens[context->tokens->count - 1].text, kMonthWordCount,
                          'I') >= 0) {
    return 0;
  }
  if (after == nullptr) return 1;
  if (after[0] == '.' && after[1] >= '0' && after[1] <= '9') return 0;
  static const char* const kSuffixes[] = {"st", "nd", "rd", "th"};
  bool suffix = false;
  for (const char* s : kSuffixes) suffix = suffix || Str_CaseCompareN(after, s, 2) == 0;
  if (!suffix) return 1;
  return (Char_ClassU(static_cast<unsigned char>(after[2])) & (kCharCapital | kCharSmall)) != 0 ? 1 : 0;
}
