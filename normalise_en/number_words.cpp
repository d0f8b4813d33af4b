/*
 * Supplies the words and decisions from which the English number speller builds its readings, and
 * tests whether a text is an ordinal suffix or a spelled number. The appenders look up a table
 * word, put the speller mark before it and a blank after it, and add it to a line of
 * kWordLineBytes only when it fits whole. Joiners later take that blank away where a units word
 * belongs to the tens word before it. No state is kept between calls: what matters is the line,
 * the digits and the index passed in.
 */
#include "normalise_en/number_words.h"

#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "lang_build.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_en/date_words.h"
#include "normalise_en/norm_rule_word.h"

// The build stops if the mark written here and the mark known to the rest of the normaliser ever
// differ.
static_assert(kNumberWordMark == kNormSpellerMark, "one mark before the number speller's words");

namespace {

// Plain char may be signed, and a byte from 0x80 up would then be negative and fail the
// comparisons and the class lookup.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsThousandsSeparator(char c) { return c == ',' || c == ' ' || U(c) == 0xA0; }

// Both scale name slots hold the same table, so the variant worked out by NumberWords_ScaleVariant
// does not change the words in this style.
constexpr NumberWordStyle kStyle0 = {NumberWordList, TensWordList, {ScaleNameTable, ScaleNameTable}};

// Length of the line within kWordLineBytes; -1 when it holds no NUL there.
int32_t LineLength(const char* line) {
  if (line == nullptr) return -1;
  // The search stops at kWordLineBytes, so each line passed in must be a buffer of that size. A
  // line without a NUL gives -1, and the appenders then leave it alone.
  const void* nul = std::memchr(line, '\0', static_cast<size_t>(kWordLineBytes));
  return nul == nullptr ? -1 : static_cast<int32_t>(static_cast<const char*>(nul) - line);
}

// Appends the pieces (each may be null) when the whole stays within
// kMaxWordLine; else nothing.
bool AppendPieces(char* line, std::initializer_list<const char*> pieces) {
  const int32_t used = LineLength(line);
  if (used < 0) return false;
  size_t total = static_cast<size_t>(used);
  // All pieces are measured before the first is copied, so a reading that is too long never leaves
  // half a word in the line.
  for (const char* p : pieces) total += p != nullptr ? strnlen(p, kWordLineBytes) : 0;
  if (total > static_cast<size_t>(kMaxWordLine)) return false;
  size_t at = static_cast<size_t>(used);
  for (const char* p : pieces) {
    if (p == nullptr) continue;
    const size_t n = std::strlen(p);
    std::memcpy(line + at, p, n);
    at += n;
  }
  line[at] = '\0';
  return true;
}

// The mark as a string of its own, so that it can be passed as one of the pieces.
constexpr char kMark[] = {static_cast<char>(kNumberWordMark), '\0'};

// Mark, word and blank.
int32_t AppendMarked(char* line, const char* word) {
  // The blank written after the word parts it from the next one; AppendPieces counts it, so a word
  // that would fit only without its blank is refused.
  if (word == nullptr) return 0;
  return AppendPieces(line, {kMark, word, " "}) ? 1 : 0;
}

// Meant for the number as it was written. The bare digits kept for spelling no longer hold any
// separator. A null text counts as having none.
bool HasThousandsSeparator(const char* text) {
  if (text == nullptr) return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (IsThousandsSeparator(*p)) return true;
  }
  return false;
}

// Removes the blanks at the end of the line.
void TrimLineEnd(char* line) {
  const int32_t used = LineLength(line);
  if (used < 0) return;
  int32_t n = used;
  while (n > 0 && line[n - 1] == ' ') --n;
  line[n] = '\0';
}

// Whether `word` (any case) ends in `tail`; the length before it.
bool EndsWithCI(const char* word, size_t length, const char* tail, size_t& before) {
  const size_t n = std::strlen(tail);
  if (n == 0 || n > length) return false;
  // The comparison runs to the NUL of the word, so length must be its full length. before is set
  // only on a match, and is 0 when the word is nothing but the tail.
  if (Str_CaseCompare(word + length - n, tail) != 0) return false;
  before = length - n;
  return true;
}

// "twenty" to "ninety": the rows of TensWordList before the hundreds.
constexpr int32_t kPlainTensCount = 8;

// The first `length` bytes of word equal a row of the list (any case).
bool IsListedCI(const char* const* list, int32_t count, const char* word, size_t length) {
  // The list search takes a string that ends in NUL, hence the copy of the first part: for
  // "twentyone" with length 6 it looks up "twenty".
  char copy[kWordKeyBytes];
  if (length == 0 || length >= sizeof copy) return false;
  std::memcpy(copy, word, length);
  copy[length] = '\0';
  return NormList_FindStringLinearCI(list, copy, count) >= 0;
}

// The ordinal suffix that agrees with the last digits of a number.
const char* AgreeingSuffix(const char* digits, size_t length) {
  // Needs at least one digit. The tens digit is tested first because 11, 12 and 13 take "th", as
  // do 111 and 212, while 21 takes "st" and 102 "nd".
  const char last = digits[length - 1];
  if (length >= 2 && digits[length - 2] == '1') return "th";
  if (last == '1') return "st";
  if (last == '2') return "nd";
  if (last == '3') return "rd";
  return "th";
}

}  // namespace

// Every style number gives the same word set.
const NumberWordStyle& NumberWords_Style(int32_t /*style*/) { return kStyle0; }

// ---- Appenders of marked table words ----------------------------------------

int32_t NumberWords_AppendUnitDigit(char* line, char digit, int32_t style, int32_t yearPairs, const char* digits,
                                    int32_t index, int32_t count, const char* numberText) {
  if (!IsDigit(digit)) return 0;
  const char* word = NumberWords_Style(style).numberWords[digit - '0'];
  // True for the last digit of a pair-read year such as 1905: YearPairZeroWord goes in front of
  // "five". In 1915 the tens digit is spoken, and in 1900 there is no units digit to name, so
  // neither gets it. The index and count tests keep it out of other numbers.
  const bool zeroFirst = yearPairs != 0 && digits != nullptr && count == 4 && index == 3 &&
                         static_cast<int32_t>(strnlen(digits, 5)) == 4 && digits[1] != '0' && digits[2] == '0' &&
                         digits[3] != '0' && !HasThousandsSeparator(numberText);
  if (zeroFirst) return AppendPieces(line, {YearPairZeroWord, " ", kMark, word, " "}) ? 1 : 0;
  return AppendMarked(line, word);
}

// Takes the value, not the digit: the caller adds 10 to the units digit, so 10 to 19 index the
// list directly.
int32_t NumberWords_AppendTeen(char* line, int32_t value, int32_t style) {
  if (value < 10 || value > 19) return 0;
  return AppendMarked(line, NumberWords_Style(style).numberWords[value]);
}

// '0' and '1' are refused: a zero has no tens word, and a one is read together with its units
// digit as a teen.
int32_t NumberWords_AppendTens(char* line, char digit, int32_t style) {
  if (digit < '2' || digit > '9') return 0;
  return AppendMarked(line, NumberWords_Style(style).tensWords[digit - '2']);
}

// The hundreds follow the eight tens in the list: '1' gives index 8, "one hundred", and '9' gives
// 16, "nine hundred".
int32_t NumberWords_AppendHundreds(char* line, char digit, int32_t style) {
  if (digit < '1' || digit > '9') return 0;
  return AppendMarked(line, NumberWords_Style(style).tensWords[digit - '1' + 8]);
}

// Unlike the other marked words, the scale name gets no blank after it; the caller adds that. The
// blank rows at both ends of the table are refused.
int32_t NumberWords_AppendScaleName(char* line, int32_t style, int32_t variant, int32_t record) {
  if (record < 1 || record > kScaleNameCount - 2) return 0;
  const ScaleNameEntry& entry = NumberWords_Style(style).scaleNames[variant != 0 ? 1 : 0][record];
  // One byte longer than the field, so there is room for a NUL even when the name fills it.
  char name[sizeof entry.name + 1];
  const size_t n = strnlen(entry.name, sizeof entry.name);
  std::memcpy(name, entry.name, n);
  name[n] = '\0';
  // Room for the blank the speller adds after the name.
  const int32_t used = LineLength(line);
  // The 2 counts the mark before the name and the blank the caller will add.
  if (used < 0 || static_cast<size_t>(used) + n + 2 > static_cast<size_t>(kMaxWordLine)) return 0;
  return AppendPieces(line, {kMark, name}) ? 1 : 0;
}

int32_t NumberWords_AppendDigitName(char* line, char digit) {
  if (!IsDigit(digit)) return 0;
  return AppendMarked(line, NumberWordList[digit - '0']);
}

int32_t NumberWords_AppendPoint(char* line) { return AppendMarked(line, "point"); }

// Gives the number of zeros named, so that the caller can go on behind them. A zero that does not
// fit also gives 0, so a caller must look at the first digit to tell this from a fraction without
// leading zeros.
int32_t NumberWords_AppendZeros(char* line, const char* fraction) {
  if (fraction == nullptr) return 0;
  int32_t n = 0;
  while (fraction[n] == '0') {
    if (AppendMarked(line, "zero") == 0) return 0;
    ++n;
  }
  return n;
}

// ---- Appenders of plain words -------------------------------------------------

int32_t NumberWords_AppendSign(char* line, char sign) {
  // The sign word carries no speller mark.
  const char* word = sign == '-' ? "minus" : sign == '+' ? "plus" : "";
  return AppendPieces(line, {word, " "}) ? 1 : 0;
}

int32_t NumberWords_AppendScaleWord(char* line, const char* word, int32_t tokenClass) {
  if (word == nullptr) return 0;
  // A single letter from rule output stays as it is, so "m" is not turned into "million" there.
  if (tokenClass == kTokenRuleOutput && strnlen(word, 2) == 1) return NormWords_Append(line, word);
  int32_t found = -1;
  for (int32_t i = 0; i < kScaleWordCount; ++i) {
    if (ScaleWordList[i][0] != '\0' && Str_CaseCompare(ScaleWordList[i], word) == 0) found = i;
  }
  // Taking off the rest of the division by kScaleWordForms leads from a short form to the full
  // word in its row: "tn" at 13 goes back to 12, "trillion". A word that is not listed is appended
  // unchanged.
  return NormWords_Append(line, found >= 0 ? ScaleWordList[found - found % kScaleWordForms] : word);
}

// ---- Decisions of the cardinal speller ---------------------------------------

int32_t NumberWords_ScaleVariant(int32_t previous, int32_t position, char digit) {
  // The result is 0 only for a one in a units place with nothing but such ones read before it, as
  // in 1000. In 21000 the 2 gives 1, and previous carries that past the 1.
  return (previous == 1 || position % 3 != 0 || digit != '1') ? 1 : 0;
}

// Decides between "nineteen ninety nine" and a full cardinal for four digits. Both the shape of
// the number and its context must allow pairs.
int32_t NumberWords_UseYearPairs(const char* digits, const WordAttr* attr, const char* numberText,
                                 int32_t tokenClass) {
  if (digits == nullptr || strnlen(digits, 5) != 4) return 0;
  for (int32_t i = 0; i < 4; ++i) {
    if (!IsDigit(digits[i])) return 0;
  }
  // 2005 and 2000 are refused because their second and third digits are zeros; 2010 passes and can
  // become "twenty ten". 1900 passes too, and the caller reads its end as "hundred".
  if (digits[0] == '0' || (digits[1] == '0' && digits[2] == '0')) return 0;
  if (HasThousandsSeparator(numberText)) return 0;
  const int16_t yearCode = attr != nullptr ? attr->yearCode : 0;
  // This code is tested before the token class, so it wins even over a token that may be a date.
  // Without attributes the code counts as 0.
  if (yearCode == kYearCodeNever) return 0;
  return (yearCode == kYearCodeContext || tokenClass == kTokenNumberOrDate) ? 1 : 0;
}

// True only at the first of four digits, when the third is a zero and the fourth is not: 1905
// passes, 1900 and 1915 do not.
int32_t NumberSpeller_IsYearPair(int32_t position, const char* digits, int32_t count) {
  if (digits == nullptr || count != 4 || position != 0 || strnlen(digits, 5) < 4) return 0;
  return (digits[2] == '0' && digits[3] != '0') ? 1 : 0;
}

// Looks at the first four characters only; anything shorter gives 0.
int32_t Year_EndsInDoubleZero(const char* digits) {
  if (digits == nullptr || strnlen(digits, 4) < 4) return 0;
  return (digits[2] == '0' && digits[3] == '0') ? 1 : 0;
}

// Tests length and zeros, not whether the characters are digits. 1915 and 1905 pass, 1900 and 2005
// do not.
int32_t Year_IsPairReadable(const char* text) {
  if (text == nullptr || strnlen(text, 5) != 4) return 0;
  if (text[2] != '0') return 1;
  return (text[3] != '0' && text[1] != '0') ? 1 : 0;
}

int32_t NumberWords_JoinTensUnits(char* line, const char* digits, int32_t index, int32_t count) {
  if (line == nullptr || digits == nullptr || index < 0 || index + 1 >= count) return 1;
  // Only a tens place leaves 2 here, counted from the right: in 1234 it is index 2, where 4 - 2 =
  // 2.
  if ((count - index) % 3 != 2) return 1;
  const char d = digits[index];
  const char next = digits[index + 1];
  // Without its blank, "twenty" is followed directly by the mark of the units word, which ties the
  // two together. In 30 the units zero is silent, so the blank stays to part "thirty" from what
  // follows.
  if (d >= '2' && d <= '9' && IsDigit(next) && next != '0') TrimLineEnd(line);
  return 1;
}

// Here 0 means that " and " was written to andWord, and 1 that no "and" is wanted, which is also
// the answer to unusable input. andWord needs 6 bytes, five characters and the NUL.
int32_t NumberSpeller_GroupCase(const char* digits, int32_t index, int32_t end, char* andWord, int32_t andWordSize) {
  if (andWord != nullptr && andWordSize > 0) andWord[0] = '\0';
  if (digits == nullptr || andWord == nullptr || andWordSize < 6) return 1;
  const int32_t n = static_cast<int32_t>(strnlen(digits, kWordLineBytes));
  if (index < 0 || index >= n) return 1;
  // p is the place counted from the end of the string (0 for units), r the distance to the given
  // end. When end is the length of the digits, r is p + 1.
  const int32_t p = n - 1 - index;
  const int32_t r = end - index;
  auto restZero = [&](int32_t from) {
    for (int32_t i = from; i < n; ++i) {
      if (digits[i] != '0') return false;
    }
    return true;
  };
  const char current = digits[index];
  const char next = index + 1 < n ? digits[index + 1] : '\0';
  // Outside the hundreds places, a digit followed by another that is not zero gets no "and": in
  // 1234 it comes after "two hundred", not after "one thousand".
  if (n >= 4 && p != 2 && p != 5 && p != 8 && p != 11 && current != '0' && next != '\0' && next != '0') return 1;
  // Nothing is left to say after the scale name, as in 1000 or 2000000, so an "and" would hang at
  // the end.
  if ((r == 4 || r == 7 || r == 10 || r == 13 || r == 16) && restZero(index + 1)) return 1;
  // Four digits take "and" after "thousand" only when hundreds and tens are both zero: 1005 does,
  // 1050 does not. In longer numbers the thousands place never takes it, so 10005 is "ten thousand
  // five", while 1000005 still gets its "and" after "million".
  if (p == 3 && end == 4) {
    const bool twoZeros = index + 2 < n && digits[index + 1] == '0' && digits[index + 2] == '0';
    if (!twoZeros) return 1;
  } else if (p == 3) {
    if (!restZero(index + 1)) return 1;
  } else if (index < end && r == 2 && p == 1) {
    return 1;
  }
  std::memcpy(andWord, " and ", 6);
  return 0;
}

// ---- Ordinals -----------------------------------------------------------------

int32_t NumberWords_SplitThousands(const char* digits, char* head, int32_t headSize, char* tail, int32_t tailSize) {
  if (head == nullptr || tail == nullptr || headSize < 1 || tailSize < 1) return 0;
  // Both parts are emptied first and filled only at the very end, so a failure after this point
  // leaves two empty strings.
  head[0] = '\0';
  tail[0] = '\0';
  if (digits == nullptr) return 0;
  const int32_t length = static_cast<int32_t>(strnlen(digits, kWordLineBytes));
  if (length >= kWordLineBytes) return 0;
  for (int32_t i = 0; i < length; ++i) {
    if (!IsDigit(digits[i])) return 0;
  }
  // k ends on the last digit that is not zero; the zeros behind it decide how the number is split.
  int32_t k = length - 1;
  while (k >= 0 && digits[k] == '0') --k;
  char h[kWordLineBytes];
  char t[kWordLineBytes];
  // Zeros only: with an empty head and the tail "0" the ordinal becomes "zeroth".
  if (k < 0) {
    h[0] = '\0';
    std::memcpy(t, "0", 2);
  } else {
    const int32_t zeros = length - 1 - k;
    if (zeros < 3) {
      // 112 ends in a teen, so k steps back and the tail is "12" with the head "100". 121 keeps
      // the tail "1" and the head "120".
      if (zeros == 0 && length >= 2 && k >= 1 && digits[k - 1] == '1') --k;  // a teen stays whole
      std::memcpy(t, digits + k, static_cast<size_t>(length - k));
      t[length - k] = '\0';
      if (k == 0) {
        h[0] = '\0';
      } else {
        std::memcpy(h, digits, static_cast<size_t>(k));
        // The digits moved to the tail are filled with zeros so that the head keeps its place
        // values: 1234 gives 1230, not 123.
        std::memset(h + k, '0', static_cast<size_t>(length - k));
        h[length] = '\0';
      }
    } else {
      std::memcpy(h, digits, static_cast<size_t>(length) + 1);
      // With three or more zeros the tail is a 1 and only the full groups of zeros, since it just
      // names the scale: 50000 has four zeros, one group, and the tail "1000". The head keeps all
      // digits, and its own scale word is cut off later by the ordinal reader.
      const int32_t groups = zeros / 3;
      if (1 + 3 * groups >= static_cast<int32_t>(sizeof t)) return 0;
      t[0] = '1';
      std::memset(t + 1, '0', static_cast<size_t>(3 * groups));
      t[1 + 3 * groups] = '\0';
    }
  }
  // Leading zeros of the head go; four digits take a comma (never a year).
  const char* start = h;
  while (*start == '0') ++start;
  char headText[kWordLineBytes];
  const size_t headLength = std::strlen(start);
  if (headLength == 4) {
    headText[0] = start[0];
    headText[1] = ',';
    // The four bytes are the last three digits and the NUL, so 1230 becomes "1,230".
    std::memcpy(headText + 2, start + 1, 4);
  } else {
    std::memcpy(headText, start, headLength + 1);
  }
  // A tail beyond the reach of the scale names is dropped, and the head takes the whole number.
  if (std::strlen(t) > static_cast<size_t>(kSpellerDigitLimit)) {
    std::memcpy(headText, digits, static_cast<size_t>(length) + 1);
    t[0] = '\0';
  }
  if (std::strlen(headText) >= static_cast<size_t>(headSize) || std::strlen(t) >= static_cast<size_t>(tailSize))
    return 0;
  std::memcpy(head, headText, std::strlen(headText) + 1);
  std::memcpy(tail, t, std::strlen(t) + 1);
  return 1;
}

// The ordinal reader's counterpart of NumberWords_JoinTensUnits. The head ends in a zero in the
// units place, so its last digit but one is the tens digit: "1,230" has a 3 there, and "thirty" is
// joined to "fourth". After "100" the blank stays.
int32_t NumberWords_JoinTensUnitsShort(char* line, int32_t tailValue, const char* head) {
  if (line == nullptr || head == nullptr || tailValue >= 10) return 1;
  const size_t n = std::strlen(head);
  if (n >= 2 && head[n - 2] >= '2' && head[n - 2] <= '9') TrimLineEnd(line);
  return 1;
}

// Makes the "s" of "two thirds". An empty ending is also a success; 0 comes only from an unusable
// buffer.
int32_t NumberWords_FractionPluralS(char* suffix, int32_t suffixSize, const WordAttr* attr, int32_t tokenClass) {
  if (suffix == nullptr || suffixSize < 2) return 0;
  const bool plural = tokenClass == kTokenFraction && attr != nullptr && attr->grammaticalNumber == 2;
  suffix[0] = plural ? 's' : '\0';
  suffix[1] = '\0';
  return 1;
}

// A word that does not fit whole is not cut short: out is left empty and the result is 0.
int32_t NumberWords_CopyWord(char* out, int32_t outSize, const char* word) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (word == nullptr) return 0;
  const size_t n = strnlen(word, static_cast<size_t>(outSize));
  if (n >= static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, word, n + 1);
  return 1;
}

// ---- Joiners, spelled numbers, suffixes ---------------------------------------

int32_t NumberWords_RangeJoinWord(const char* separator, int32_t* joined, char* word, int32_t wordSize,
                                  int32_t tokenClass) {
  // For other token classes, joined is left as it was; it is set to 0 only when the class is right
  // but the separator is not known.
  if (tokenClass != kTokenRuleOutput && tokenClass != kTokenOrdinal && tokenClass != kTokenMeasure) return 0;
  // "times", the longest of the words, needs 6 bytes with its NUL.
  if (separator == nullptr || joined == nullptr || word == nullptr || wordSize < 6) return 0;
  const unsigned char c = U(separator[0]);
  const char* joining = nullptr;
  if (c == '-' || c == 0xAD || c == 0x96 || c == 0x97) joining = "to";
  if (c == '&') joining = "and";
  if (c == 'x') joining = "times";
  if (joining == nullptr) {
    *joined = 0;
    return 0;
  }
  std::memcpy(word, joining, std::strlen(joining) + 1);
  *joined = 1;
  return 1;
}

// Takes a listed word, or a units word tied to what stands before it. "twenty-one" passes by its
// hyphen, "twentyone" because "twenty" is a listed ten. The attributes are touched only when the
// word passes.
int32_t NumberWords_IsSpelledNumber(const NormContext*, const char* word, WordAttr* attr) {
  if (word == nullptr || word[0] == '\0') return 0;
  const size_t length = strnlen(word, kWordKeyBytes);
  if (length >= static_cast<size_t>(kWordKeyBytes)) return 0;
  bool spelled = IsListedCI(NumberWordList, kNumberWordCount, word, length) ||
                 IsListedCI(TensWordList, kTensWordCount, word, length);
  // A units word after a tens word or a hyphen; a bare ending such as the
  // "one" of "someone" does not count.
  for (int32_t i = 1; i < 10 && !spelled; ++i) {
    size_t before = 0;
    // A units word that is the whole word was already found in the list above, so an empty front
    // part can be passed over.
    if (!EndsWithCI(word, length, NumberWordList[i], before) || before == 0) continue;
    spelled = word[before - 1] == '-' || IsListedCI(TensWordList, kPlainTensCount, word, before);
  }
  if (!spelled) return 0;
  if (attr != nullptr) {
    attr->grammaticalNumber = 2;
    attr->reading = 2;
  }
  return 1;
}

void NumberToken_SplitSuffix(char* word, int32_t wordSize, char* suffix, int32_t suffixSize) {
  NumberToken_SplitSuffixTest(nullptr, word, wordSize, suffix, suffixSize);
}

// Works in place: on success the word is shortened and the suffix moved to its own buffer. "12-th"
// becomes "12" and "th", with the hyphen dropped.
int32_t NumberToken_SplitSuffixTest(const NormContext*, char* word, int32_t wordSize, char* suffix,
                                    int32_t suffixSize) {
  if (suffix != nullptr && suffixSize > 0) suffix[0] = '\0';
  if (word == nullptr || wordSize < 1 || suffix == nullptr || suffixSize < 5) return 0;
  const size_t length = strnlen(word, static_cast<size_t>(wordSize));
  if (length >= static_cast<size_t>(wordSize)) return 0;
  size_t i = length;
  while (i > 0 && IsLetter(word[i - 1])) --i;
  if (i > 0 && word[i - 1] == '-') {
    const size_t n = length - i;
    // Checked before anything is changed, so a suffix that is too long leaves the word whole.
    if (n >= static_cast<size_t>(suffixSize)) return 0;
    std::memcpy(suffix, word + i, n + 1);
    word[i - 1] = '\0';
    return n > 0 ? 1 : 0;
  }
  // Without a hyphen before the last letters, the general suffix splitter decides.
  Word_SplitSuffixes(word, wordSize, suffix, suffixSize);
  return suffix[0] != '\0' ? 1 : 0;
}

// Cuts before the letters at the end: "21st" gives "21" and "st". The first part is not tested for
// digits, and a token without such letters goes there whole. A null token gives two empty parts
// and counts as success.
int32_t Ordinal_SplitDigitsLetters(const char* token, char* digits, int32_t digitsSize, char* letters,
                                   int32_t lettersSize) {
  if (digits == nullptr || letters == nullptr || digitsSize < 1 || lettersSize < 1) return 0;
  digits[0] = '\0';
  letters[0] = '\0';
  if (token == nullptr) return 1;
  const size_t length = strnlen(token, kWordLineBytes);
  size_t i = length;
  while (i > 0 && IsLetter(token[i - 1])) --i;
  if (i >= static_cast<size_t>(digitsSize) || length - i >= static_cast<size_t>(lettersSize)) return 0;
  std::memcpy(digits, token, i);
  digits[i] = '\0';
  std::memcpy(letters, token + i, length - i);
  letters[length - i] = '\0';
  return 1;
}

// The suffix must be one of the four and also agree with the number: "22" takes "nd" but not "th",
// "112" takes "th". suffixBuffer is emptied only when all tests pass.
int32_t Ordinal_IsSuffix(const char* number, const char* suffix, char* suffixBuffer, const char* matched) {
  if (number == nullptr || suffix == nullptr || matched == nullptr) return 0;
  if (strnlen(matched, 3) <= 2) return 0;
  if (NormList_FindStringLinearCI(OrdinalSuffixList, suffix, kOrdinalSuffixCount) < 0) return 0;
  const size_t length = strnlen(number, kWordLineBytes);
  if (length == 0) return 0;
  for (size_t i = 0; i < length; ++i) {
    if (!IsDigit(number[i]) && number[i] != ',' && number[i] != '.') return 0;
  }
  // A comma or point may stand inside the number but not at its end, since the last digit decides
  // the suffix.
  if (!IsDigit(number[length - 1])) return 0;
  if (Str_CaseCompare(suffix, AgreeingSuffix(number, length)) != 0) return 0;
  if (suffixBuffer != nullptr) suffixBuffer[0] = '\0';
  return 1;
}

// 1 means that the text behind the number does not begin with an ordinal suffix. A month name as
// the last token gives 0 before that text is looked at.
int32_t Ordinal_IsNotSuffix(const NormContext* context, const char* after) {
  if (context != nullptr && context->tokens != nullptr && context->tokens->count > 0 &&
      NormList_FindString(MonthWordList, context->tokens->tokens[context->tokens->count - 1].text, kMonthWordCount,
                          'I') >= 0) {
    return 0;
  }
  if (after == nullptr) return 1;
  // A point with a digit behind it carries the number on, so this gives 0 as well.
  if (after[0] == '.' && IsDigit(after[1])) return 0;
  if (strnlen(after, 2) < 2) return 1;
  char two[3] = {after[0], after[1], '\0'};
  if (NormList_FindStringLinearCI(OrdinalSuffixList, two, kOrdinalSuffixCount) < 0) return 1;
  // Two matching letters count as a suffix only when the word ends there: "st" does, the start of
  // "street" does not.
  return IsLetter(after[2]) ? 1 : 0;
}

int32_t Ordinal_IsSuffixNext(const char* text) {
  if (text == nullptr || text[0] == '\0' || NormChar_IsBlank(text[0]) != 0) return 0;
  const char* p = text + NormStr_SkipMarkers(text);
  char word[kWordKeyBytes];
  int32_t n = 0;
  // The whole run of letters is collected, so "thing" is compared as a word and not taken for
  // "th". A blank in front has already given 0.
  while (IsLetter(p[n]) && n < kMaxNextWord) {
    word[n] = p[n];
    ++n;
  }
  word[n] = '\0';
  return NormList_FindStringLinearCI(OrdinalSuffixList, word, kOrdinalSuffixCount) >= 0 ? 1 : 0;
}

// Does two separate things: it copies the word that follows into word, and it tests number. The
// copy is made whatever the test gives.
int32_t Ordinal_CheckSuffixWord(const char* number, char* word, int32_t wordSize, const char* after) {
  if (word != nullptr && wordSize > 0) word[0] = '\0';
  if (word != nullptr && wordSize > 0 && after != nullptr) {
    static constexpr char kStops[] = "?!:;\",`'()[]{}<>";
    // Only one blank is skipped; with two, the copied word is empty.
    const char* p = after[0] == ' ' ? after + 1 : after;
    int32_t n = 0;
    while (p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && std::strchr(kStops, p[n]) == nullptr &&
           n < kMaxNextWord && n < wordSize - 1) {
      word[n] = p[n];
      ++n;
    }
    word[n] = '\0';
  }
  if (number == nullptr) return 0;
  // Counting up to 7 is enough to know longer texts. Lengths 5 and 6 mean three or four digits and
  // a suffix of two letters: "101st" passes, "21st" is too short and "101th" does not agree.
  const size_t length = strnlen(number, 7);
  if (length != 5 && length != 6) return 0;
  const size_t digits = length - 2;
  for (size_t i = 0; i < digits; ++i) {
    if (!IsDigit(number[i])) return 0;
  }
  if (number[0] == '0') return 0;
  return Str_CaseCompare(number + digits, AgreeingSuffix(number, digits)) == 0 ? 1 : 0;
}

// ---- The group reader -----------------------------------------------------------

int32_t NumberSpeller_Group(char* line, int32_t lineSize, const char* digits, int32_t style) {
  if (line == nullptr || lineSize < 1 || digits == nullptr) return 0;
  // The line must already end in NUL within lineSize, because the words are added behind what it
  // holds.
  const void* nul = std::memchr(line, '\0', static_cast<size_t>(lineSize));
  if (nul == nullptr) return 0;
  const size_t count = std::strlen(digits);
  if (count < 1 || count > 3) return 0;
  for (size_t i = 0; i < count; ++i) {
    if (!IsDigit(digits[i])) return 0;
  }
  // Right-aligned hundreds, tens and units.
  char d[3] = {'0', '0', '0'};
  // "19" becomes 0, 1, 9, so the steps below need not ask how many digits came in.
  for (size_t i = 0; i < count; ++i) d[3 - count + i] = digits[i];

  const NumberWordStyle& words = NumberWords_Style(style);
  const size_t start = static_cast<size_t>(static_cast<const char*>(nul) - line);
  size_t length = start;
  bool ok = true;
  auto add = [&](const char* piece, bool marked) {
    const size_t n = std::strlen(piece) + (marked ? 1 : 0);
    // One byte is kept for the NUL. After the first piece that does not fit, ok stays false and
    // later calls add nothing, so the result need be tested only once at the end.
    if (!ok || length + n >= static_cast<size_t>(lineSize)) {
      ok = false;
      return;
    }
    if (marked) line[length++] = static_cast<char>(kNumberWordMark);
    std::memcpy(line + length, piece, n - (marked ? 1 : 0));
    length += n - (marked ? 1 : 0);
    line[length] = '\0';
  };
  if (d[0] != '0') {
    // The hundreds sit behind the eight tens in the list, so '1' gives index 8.
    add(words.tensWords[d[0] - '1' + 8], true);
    add(" ", false);
    if (d[1] != '0' || d[2] != '0') add(" and ", false);
  }
  if (d[1] == '1') {
    add(words.numberWords[10 + d[2] - '0'], true);
    add(" ", false);
  } else {
    if (d[1] != '0') {
      add(words.tensWords[d[1] - '2'], true);
      add("  ", false);
      // 23 becomes "twenty" and "three" with only the mark between them, as
      // NumberWords_JoinTensUnits does for the digit walk. Stopping at start keeps blanks that
      // were in the line before.
      if (d[2] != '0' && ok) {  // the units word joins the tens word
        while (length > start && line[length - 1] == ' ') --length;
        line[length] = '\0';
      }
    }
    // A zero here is silent, so "0" or "000" adds no words and still gives 1.
    if (d[2] != '0') {
      add(words.numberWords[d[2] - '0'], true);
      add(" ", false);
    }
  }
  if (!ok) {
    // Cutting the line back to its old end takes away any words of the group already written.
    line[start] = '\0';
    return 0;
  }
  return 1;
}
