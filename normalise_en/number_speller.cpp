// The English number speller: cardinals with scale words, "and" and year
// pairs, digit-by-digit readings, and ordinals. The words come from the
// tables of number_word_tables.cpp through the appenders of number_words.h.
#include <cstdlib>
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scale record of a power of ten (3, 6, 9, 12), 0 when none.
int32_t ScaleRecordOf(int32_t power) {
  // The first and last rows of the table are blank ends, so the search leaves them out, and 0 can
  // stand for "no scale word". The units place (power 0) gets 0 this way.
  for (int32_t r = 1; r < kScaleNameCount - 1; ++r) {
    if (ScaleNameTable[r].value == power) return r;
  }
  return 0;
}

// Appends " and " after a word when the group-case decision asks for it.
bool AskAnd(char* line, const char* digits, int32_t index, int32_t count) {
  char andWord[8];
  // A result other than 0 from NumberSpeller_GroupCase means that no "and" is wanted, which counts
  // as success here. Only a failed append makes this false, and the caller then gives up the whole
  // number.
  if (NumberSpeller_GroupCase(digits, index, count, andWord, sizeof andWord) != 0) return true;
  return NormWords_AppendRaw(line, andWord) == 1;
}

// What stays the same while one number is spelled, also through the pieces of a dotted number. A
// leadZero other than 0 has the first digit named even when it is a zero. numberText is needed
// beside the digits because they have lost their commas and blanks by then.
struct CardinalInput {
  int32_t style;
  const WordAttr* attr;
  int32_t leadZero;
  int32_t tokenClass;
  const char* numberText;  // the whole number as written, for the separator test
};

// The digits of an integer part, from `from` on, by places of three.
bool WalkDigits(char* words, const char* digits, int32_t count, int32_t from, bool yearPairs,
                const CardinalInput& in) {
  // For 1234 the walk gives "one", "thousand", "two hundred", "and", "thirty", "four". The rest of
  // power by 3 tells hundreds (2), tens (1) and units (0), so a first group of one or two digits
  // needs no padding.
  int32_t variant = 0;
  bool spokenInGroup = false;
  bool readNext = false;  // a zero hundreds digit read: the next digit is read too
  for (int32_t i = from; i < count; ++i) {
    const char d = digits[i];
    int32_t power = count - 1 - i;
    // Zeros are passed over unless asked for. With leadZero set, "007" reads its first zero in the
    // hundreds place, which makes the tens zero read too through readNext: "zero zero seven".
    const bool read = d != '0' || (in.leadZero != 0 && i == from) || readNext;
    readNext = false;
    if (read) variant = NumberWords_ScaleVariant(variant, power, d);
    switch (power % 3) {
      case 2:
        if (!read) break;
        spokenInGroup = true;
        if (d == '0') {
          if (NumberWords_AppendUnitDigit(words, '0', in.style, 0, digits, i, count, in.numberText) == 0) return false;
          readNext = true;
          break;
        }
        if (NumberWords_AppendHundreds(words, d, in.style) == 0) return false;
        if ((digits[i + 1] != '0' || digits[i + 2] != '0') && !AskAnd(words, digits, i, count)) return false;
        break;
      case 1:
        if (d == '1') {
          // The test for '1' comes before the one for read, since a 1 is read in any case. A units
          // digit always follows a tens digit, so digits[i + 1] is there. Lowering power with the
          // step of i lets the scale word below still follow: 12000 reaches power 3 and gets
          // "thousand".
          NumberSpeller_HookGroup(in.attr);
          if (NumberWords_AppendTeen(words, 10 + (digits[i + 1] - '0'), in.style) == 0) return false;
          spokenInGroup = true;
          ++i;  // the units digit is read with it
          --power;
          break;
        }
        if (!read) break;
        spokenInGroup = true;
        if (d == '0') {
          if (NumberWords_AppendUnitDigit(words, '0', in.style, 0, digits, i, count, in.numberText) == 0) return false;
          break;
        }
        if (NumberWords_AppendTens(words, d, in.style) == 0) return false;
        // With a units digit to come, the blank after the tens word is taken off again; a round
        // ten keeps it.
        NumberWords_JoinTensUnits(words, digits, i, count);
        break;
      default:
        NumberSpeller_HookDigitGroup();
        if (!read) break;
        spokenInGroup = true;
        if (NumberWords_AppendUnitDigit(words, d, in.style, yearPairs ? 1 : 0, digits, i, count, in.numberText) == 0)
          return false;
        break;
    }
    if (power % 3 != 0) continue;
    // The units digit of a group: its scale word, then perhaps "and".
    const int32_t record = ScaleRecordOf(power);
    // A group of zeros gets no scale word: in 1000005 nothing was spoken for the middle group, so
    // "thousand" is left out. In 20000 the units zero is silent, but "twenty" has set the flag and
    // "thousand" follows.
    if (record > 0 && spokenInGroup) {
      if (NumberWords_AppendScaleName(words, in.style, variant, record) == 0) return false;
      if (NumberWords_HookSeparator(words, digits, power) != 0 && NormWords_AppendRaw(words, " ") == 0) return false;
      NumberSpeller_HookPosition(digits, power, i, count);
      // An "and" straight after the scale name is considered only when the next group has no
      // hundreds; otherwise the hundreds branch asks for it. 1005 gives "one thousand and five",
      // 1050 gives "one thousand fifty".
      if (count - i - 1 >= 3 && digits[i + 1] == '0' && !AskAnd(words, digits, i, count)) return false;
    }
    spokenInGroup = false;
  }
  return true;
}

// Declared ahead because it and SpellDecimalPart call each other. The pieces passed back hold no
// '.', so the calls go no deeper than one more level.
bool SpellCardinal(char* words, const char* number, const CardinalInput& in);

// The part after the first '.': further dotted pieces each as a cardinal of
// its own, or else "point", the leading zeros and the digits one by one.
bool SpellDecimalPart(char* words, const char* rest, const CardinalInput& in) {
  // "1.2.3" is read as "one two three" with no "point" between. An empty piece, as in "1..2", adds
  // no words.
  if (std::strchr(rest, '.') != nullptr) {
    char piece[kWordLineBytes];
    const char* at = rest;
    for (;;) {
      const char* dot = std::strchr(at, '.');
      const size_t n = dot != nullptr ? static_cast<size_t>(dot - at) : std::strlen(at);
      if (n >= sizeof piece) return false;
      std::memcpy(piece, at, n);
      piece[n] = '\0';
      if (!SpellCardinal(words, piece, in)) return false;
      if (dot == nullptr) return true;
      at = dot + 1;
    }
  }
  char fraction[kWordLineBytes];
  // Without digits after the point nothing more is said: "5." reads as "five".
  if (NormStr_KeepDigits(fraction, sizeof fraction, rest) <= 0) return true;
  NumberWords_HookDecimalStart(in.attr);
  // A result other than 0 from this hook ends the decimal part as done, before "point" is written.
  if (NumberWords_HookDecimalWord(words, fraction) != 0) return true;
  if (NumberWords_AppendPoint(words) == 0) return false;
  const int32_t zeros = NumberWords_AppendZeros(words, fraction);
  // NumberWords_AppendZeros gives 0 both when there are no zeros and when they do not fit; the
  // first digit tells the two apart. For "05" it gives 1, and the digit reader goes on from the
  // "5".
  if (zeros == 0 && fraction[0] == '0') return false;
  if (NumberSpeller_Digits(words, fraction + zeros, in.attr) == 0) return false;
  return NumberWords_HookDecimalEnd(words, fraction) != 0;
}

bool SpellCardinal(char* words, const char* number, const CardinalInput& in) {
  const char* dot = std::strchr(number, '.');
  const size_t integerLength = dot != nullptr ? static_cast<size_t>(dot - number) : std::strlen(number);
  char integerText[kWordLineBytes];
  if (integerLength >= sizeof integerText) return NumberSpeller_Digits(words, number, in.attr) == 1;
  std::memcpy(integerText, number, integerLength);
  integerText[integerLength] = '\0';
  char digits[kWordLineBytes];
  const int32_t count = NormStr_KeepDigits(digits, sizeof digits, integerText);
  // Longer than the scale names reach: every digit, the decimals too.
  if (count < 0 || count > kSpellerDigitLimit) return NumberSpeller_Digits(words, number, in.attr) == 1;

  if (count > 0) {
    // Kept to see whether the walk wrote anything, so that a single 0 is named once, whether or
    // not leadZero had it read already.
    const size_t before = std::strlen(words);
    const bool pairs = count == 4 && NumberWords_UseYearPairs(digits, in.attr, in.numberText, in.tokenClass) != 0;
    if (pairs) {
      // 1999 is read as "nineteen" and then the digits from index 2, and 1900 as "nineteen
      // hundred". In 1905 the walk passes over the tens zero, and the units digit brings
      // YearPairZeroWord with it. The second walk therefore gets leadZero 0, or that zero would be
      // spoken twice.
      const char firstPair[3] = {digits[0], digits[1], '\0'};
      if (NumberSpeller_Group(words, kWordLineBytes, firstPair, in.style) == 0) return false;
      if (Year_EndsInDoubleZero(digits) != 0) {
        if (NormWords_Append(words, "hundred") == 0) return false;
      } else if (!WalkDigits(words, digits, count, 2, true, CardinalInput{in.style, in.attr, 0, in.tokenClass,
                                                                           in.numberText})) {
        return false;
      }
    } else if (!WalkDigits(words, digits, count, 0, false, in)) {
      return false;
    }
    // A lone zero that the walk passed over.
    if (count == 1 && digits[0] == '0' && std::strlen(words) == before &&
        NumberWords_AppendUnitDigit(words, '0', in.style, 0, digits, 0, 1, in.numberText) == 0) {
      return false;
    }
  }
  return dot == nullptr || SpellDecimalPart(words, dot + 1, in);
}

}  // namespace

int32_t NumberSpeller_Cardinal(char* out, const char* number, int32_t style, const WordAttr* attr, int32_t leadZero,
                               int32_t tokenClass) {
  if (out == nullptr || number == nullptr) return 0;
  if (std::memchr(out, '\0', static_cast<size_t>(kWordLineBytes)) == nullptr) return 0;
  // Collected apart, so that a number that does not fit leaves out as it was.
  char words[kWordLineBytes] = "";
  // The number goes in as written, so that "1,999" is still known by its comma and not read as a
  // year.
  const CardinalInput in{style, attr, leadZero, tokenClass, number};
  if (!SpellCardinal(words, number, in)) return 0;
  return NormStr_Append(out, kWordLineBytes, words);
}

int32_t NumberSpeller_Ordinal(char* out, const char* number, const char* suffix, const WordAttr* attr,
                              int32_t leadZero, int32_t tokenClass) {
  if (out == nullptr || number == nullptr) return 0;
  if (std::memchr(out, '\0', static_cast<size_t>(kWordLineBytes)) == nullptr) return 0;
  // With a '.' the number is read as a cardinal under blank attributes, and no ordinal ending or
  // suffix is added.
  if (std::strchr(number, '.') != nullptr) {
    const WordAttr cleared{};
    NumberSpeller_Cardinal(out, number, 0, &cleared, leadZero, tokenClass);
    return 1;
  }
  char digits[kWordLineBytes];
  const int32_t count = NormStr_KeepDigits(digits, sizeof digits, number);
  if (count == 0) return 1;
  if (count < 0 || count > kSpellerDigitLimit) {
    char words[kWordLineBytes] = "";
    if (NumberSpeller_Digits(words, number, attr) == 0) return 0;
    return NormStr_Append(out, kWordLineBytes, words);
  }
  const int32_t style = NumberWords_HookOrdinalMode(digits, attr);

  char head[kWordKeyBytes];
  char tail[kWordLineBytes];
  // The head is read as a cardinal and only the tail as an ordinal: 1234 splits into "1,230" and
  // "4", 5000 into "5,000" and "1000".
  if (NumberWords_SplitThousands(digits, head, sizeof head, tail, sizeof tail) == 0) return 0;

  char ending[kWordKeyBytes];
  // The ending is made ready before anything is appended, so a suffix that is too long leaves out
  // as it was.
  if (suffix != nullptr && suffix[0] != '\0') {
    if (NumberWords_CopyWord(ending, sizeof ending, suffix) == 0) return 0;
  } else if (NumberWords_FractionPluralS(ending, sizeof ending, attr, tokenClass) == 0) {
    return 0;
  }

  if (head[0] != '\0' && NumberSpeller_Cardinal(out, head, style, attr, 0, tokenClass) == 0) return 0;
  const size_t tailLength = std::strlen(tail);
  if (tailLength > 0 && tailLength < 4) {
    // A tail of up to three digits is a value from 0 to 19, a round ten or a round hundred, which
    // keeps the indexes below inside their lists. 300 gives row 300 / 100 + 7 = 10, "three
    // hundredth"; 20 gives row 0, "twentieth".
    const int32_t value = static_cast<int32_t>(std::strtol(tail, nullptr, 10));
    NumberWords_HookOrdinal();
    const char* word = nullptr;
    if (value >= 100) {
      word = OrdinalTensWordList[value / 100 + 7];
    } else if (value >= 20) {
      word = OrdinalTensWordList[value / 10 - 2];
    } else if (value == 2 && head[0] == '\0' && tokenClass == kTokenFraction) {
      word = "half";
    } else {
      NumberWords_JoinTensUnitsShort(out, value, head);
      word = OrdinalWordList[value];
    }
    char marked[kWordKeyBytes];
    marked[0] = static_cast<char>(kNumberWordMark);
    std::memcpy(marked + 1, word, std::strlen(word) + 1);
    if (NormWords_Append(out, marked) == 0) return 0;
  } else if (tailLength >= 4) {
    // The ordinal scale name of the largest power below the tail's length.
    int32_t record = 0;
    // The rows run from the largest power down, so the first that fits is the largest: "1000000"
    // has 7 characters and takes "millionth" (6), "1000" has 4 and takes "thousandth" (3).
    for (int32_t r = 1; r < kScaleNameCount - 1 && record == 0; ++r) {
      if (OrdinalScaleNameTable[r].value < static_cast<int32_t>(tailLength)) record = r;
    }
    if (record == 0) return 0;
    if (head[0] != '\0') {
      // "five thousand" becomes "five" before "thousandth".
      NormStr_CutLastWord(out);
      if (out[0] != '\0' && NormWords_AppendRaw(out, " ") == 0) return 0;
    }
    char marked[kWordKeyBytes];
    marked[0] = static_cast<char>(kNumberWordMark);
    const ScaleNameEntry& entry = OrdinalScaleNameTable[record];
    // The name is measured within its field and the NUL is added by hand, so a name that fills the
    // whole field is copied correctly too.
    const size_t n = strnlen(entry.name, sizeof entry.name);
    std::memcpy(marked + 1, entry.name, n);
    marked[n + 1] = '\0';
    if (NormWords_Append(out, marked) == 0) return 0;
  }
  NormStr_TrimRight(out);
  NumberWords_HookSuffix();
  return NormWords_Append(out, ending);
}
