// The French reading of the numbers no earlier rule took: "1 000 000",
// "3,14", "-5", ranges "10-20" and "10 à 20", "5 M", dotted numbers "1.2.3"
// and malformed digit strings, run by run. Class-2 tokens.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_fr/code_reader_cfr.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

constexpr int32_t kDigitGroupPatternCount = 8;
const char* const kDigitGroupPatternList[kDigitGroupPatternCount] = {"##NUM##", ",", "-", "\x96", "\x97",
                                                                     " \xe0 ", " ", "."};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDash(char c) { return c == '-' || static_cast<unsigned char>(c) == 0x96; }

// The significant digits of a number's whole part (leading zeros, blanks
// and '.' skipped) and where its decimal part begins.
struct NumberView {
  // Stays null when the whole part has no digit other than 0, as in "0,5".
  const char* whole = nullptr;  // first significant digit of the whole part
  int32_t wholeDigits = 0;
  const char* fraction = nullptr;  // after the decimal comma, or null
};

// For "007,50" the whole part starts at '7' with one digit and the fraction is "50"; "1 000"
// counts four digits, since the blank is skipped.
NumberView ViewOf(const char* text) {
  NumberView v;
  const char* p = text;
  for (; *p != '\0' && *p != ','; ++p) {
    if (!IsDigit(*p)) continue;
    // Drops leading zeros alone; once a digit has been counted, later zeros count as well.
    if (v.wholeDigits == 0 && *p == '0') continue;
    if (v.wholeDigits == 0) v.whole = p;
    ++v.wholeDigits;
  }
  if (*p == ',') v.fraction = p + 1;
  return v;
}

// The next digit at or after p that belongs to the whole part, '\0' at its end.
char NextWholeDigit(const char*& p) {
  while (*p != '\0' && *p != ',' && !IsDigit(*p)) ++p;
  // The pointer stays on the comma or the terminator, so the whole part cannot run on into the
  // fraction.
  if (*p == '\0' || *p == ',') return '\0';
  return *p++;
}

}  // namespace

// -1, 0 or 1 as the value of `a` is below, equal to or above that of `b`;
// exact for numbers of any length (no floating point).
int32_t FrDigitGroup_CompareValues(const char* a, const char* b) {
  const NumberView x = ViewOf(a);
  const NumberView y = ViewOf(b);
  // With leading zeros gone, more digits mean a larger value: "1 000" has four and exceeds "999".
  // Equal counts also let the loop below take digits from both sides in step, and a count of 0
  // keeps it from touching a null pointer.
  if (x.wholeDigits != y.wholeDigits) return x.wholeDigits < y.wholeDigits ? -1 : 1;
  const char* p = x.whole;
  const char* q = y.whole;
  for (int32_t i = 0; i < x.wholeDigits; ++i) {
    const char c = NextWholeDigit(p);
    const char d = NextWholeDigit(q);
    if (c != d) return c < d ? -1 : 1;
  }
  const char* f = x.fraction != nullptr ? x.fraction : "";
  const char* g = y.fraction != nullptr ? y.fraction : "";
  // The shorter fraction is filled up with zeros, so "3,5" equals "3,50", and "3,14" is below
  // "3,2" at the first decimal.
  while (IsDigit(*f) || IsDigit(*g)) {
    const char c = IsDigit(*f) ? *f++ : '0';
    const char d = IsDigit(*g) ? *g++ : '0';
    if (c != d) return c < d ? -1 : 1;
  }
  return 0;
}

namespace {

// A run of digits: digit by digit when it begins with 0, else a cardinal.
bool ReadRun(char* line, const char* digits, const WordAttr* attr) {
  // The second test lets a lone "0" be read as a cardinal, while "007" is read digit by digit.
  if (digits[0] == '0' && digits[1] != '\0') return NumberSpeller_Digits(line, digits, attr) != 0;
  return NumberSpeller_Cardinal_Cfr(line, digits, 0, attr, 0, nullptr) != 0;
}

// Numbers, '.' read "point", ',' read "virgule", anything else skipped.
bool ReadRuns(char* line, const char* text, const WordAttr* attr, bool dotted) {
  char run[kWordKeyBytes];
  for (const char* p = text; *p != '\0';) {
    if (IsDigit(*p)) {
      int32_t n = 0;
      while (IsDigit(p[n])) ++n;
      // A run longer than the local buffer is not copied; it is read digit by digit from its place
      // in the text.
      if (n > kMaxTokenText) {
        if (NumberSpeller_Digits(line, p, attr) == 0) return false;
        p += n;
        continue;
      }
      std::memcpy(run, p, static_cast<size_t>(n));
      run[n] = '\0';
      // In dotted numbers a part with a leading zero is still read as a cardinal, whereas ReadRun
      // would give its digits singly.
      if (!(dotted ? NumberSpeller_Cardinal_Cfr(line, run, 0, attr, 0, nullptr) != 0 : ReadRun(line, run, attr)))
        return false;
      p += n;
    } else {
      if (*p == '.' && NormWords_Append(line, "point") == 0) return false;
      if (*p == ',' && NormWords_Append(line, "virgule") == 0) return false;
      ++p;
    }
  }
  return true;
}

int32_t CountChar(const char* text, char c) {
  int32_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) n += *p == c ? 1 : 0;
  return n;
}

// True for a number with one '.' and a final 0, such as "2.0", unless the last token is "web" in
// any case. It sends the number to the dotted reading.
bool IsVersionDotZero(const NormContext* context, const char* group) {
  const size_t n = std::strlen(group);
  if (CountChar(group, '.') != 1 || n < 3 || group[n - 2] != '.' || group[n - 1] != '0') return false;
  const NormTokenTable& t = *context->tokens;
  return !(t.count > 0 && Str_CaseCompare(t.tokens[t.count - 1].text, "web") == 0);
}

// "M" and "mil" read "million", "Md" and "md" "milliard"; the bytes taken.
int32_t ScaleAbbreviation(const char* text, const char** word) {
  int32_t p = text[0] == ' ' ? 1 : 0;
  static constexpr struct {
    const char* key;
    const char* word;
  } kScales[] = {{"mil", "million"}, {"Md", "milliard"}, {"md", "milliard"}, {"M", "million"}};
  for (const auto& s : kScales) {
    const auto n = static_cast<int32_t>(std::strlen(s.key));
    // The key must end there: "M" before 'o' or '.' is refused, and "mil" does not match the start
    // of "mille". The result counts the optional blank, so " M" gives 2.
    if (std::strncmp(text + p, s.key, static_cast<size_t>(n)) == 0 && FrChar_IsLetter(text[p + n]) == 0 &&
        text[p + n] != '.') {
      *word = s.word;
      return p + n;
    }
  }
  return 0;
}

}  // namespace

// Returns the bytes read, -1 when the text is left to others, and 0 when the line or the table has
// no more room. The text is matched, split into at most two groups, and each group is added to one
// line that becomes a single token.
int32_t NormRule_DigitGroups_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr ||
      match == nullptr)
    return -1;
  // Code words come first, since the pattern below would take the digits of "7-eleven" away from
  // the name.
  const int32_t code = DigitGroup_ReadCode_Cfr(context, match, text, offset);
  if (code > 0) return code;
  if (context->tableFullFlag != 0) return 0;
  const int32_t matched =
      NormPattern_Match_Cfr(match, text, offset, kDigitGroupPatternList, kDigitGroupPatternCount, 2);
  if (matched <= 0) return -1;
  const bool sign = IsDash(match->text[0]);
  const char* body = match->text + (sign ? 1 : 0);
  if (!IsDigit(body[0])) return -1;

  // Line rule[0] collects the words, so the groups use the scratch lines from rule[1] on.
  char (*groups)[kWordLineBytes] = &context->scratch->rule[1];
  char separator = '\0';
  int32_t count = 0;
  char joiner = '\0';
  char rangeWord[kWordKeyBytes] = "";
  int32_t rangeSeen = 0;
  int32_t consumed = matched;
  if (NumberGroups_Split_Cfr(body, groups, 2, kTokenRuleOutput, &separator, &count, &joiner, rangeWord,
                             kWordKeyBytes, &rangeSeen) < 0) {
    // When the split fails, just the first digit run is kept as a single group, and consumed
    // shrinks to it and the sign.
    int32_t n = 0;
    while (IsDigit(body[n]) && n < kMaxWordLine) ++n;
    std::memcpy(groups[0], body, static_cast<size_t>(n));
    groups[0][n] = '\0';
    count = 1;
    consumed = n + (sign ? 1 : 0);
  }

  WordAttr attr{};
  ReadingMode_Decide_Cfr(context, body, text + consumed, &attr, 0, offset);
  const char* scaleWord = nullptr;
  // Measured from the present value of consumed; the loop may still shorten that, which is why the
  // scale word is checked again before it is used.
  const int32_t scaleLength = ScaleAbbreviation(text + consumed, &scaleWord);

  char* const line = context->scratch->rule[0];
  line[0] = '\0';
  const NormTokenTable& table = *context->tokens;
  const NormToken* last = table.count > 0 ? &table.tokens[table.count - 1] : nullptr;
  bool wellFormed = false;
  for (int32_t g = 0; g < count; ++g) {
    const char* group = groups[g];
    if (g == 0 && sign) {
      // A dash that touches the last token is no minus. After a number, time, fraction or score
      // the text is refused; after other classes the number is read without "moins".
      if (last != nullptr && last->end == offset) {
        const int32_t c = last->tokenClass;
        if (c == kTokenNumberOrDate || c == kTokenTimeOrDuration || c == kTokenFraction || c == kTokenScore)
          return -1;
      } else if (last == nullptr || offset == 0 || text[-1] == ' ' || text[-1] == '(') {
        // "moins" is spoken at the start, after a blank or after '('. The offset test comes before
        // text[-1] so that nothing ahead of the line's first byte is read.
        if (NormWords_Append(line, "moins") == 0) return 0;
      }
    }
    if (g > 0) {
      if (IsDash(separator)) {
        const bool leadingZero = group[0] == '0' && group[1] != '\0' && group[1] != ',';
        // A dash is read as a range when the values rise: "10-20" gets the range word, "20-10"
        // does not. A second number such as "05" is excluded too, but "0,5" is allowed. The append
        // stands last in the condition because it changes the line.
        if (wellFormed && FrDigitGroup_CompareValues(groups[0], group) < 0 && !leadingZero && rangeSeen != 0 &&
            NormWords_Append(line, rangeWord) == 0)
          return 0;
      } else if (rangeSeen != 0 && NormWords_Append(line, rangeWord) == 0) {
        // With a separator that is not a dash, as in "10 à 20", the range word is added without
        // comparing the values.
        return 0;
      }
    }
    if (Number_IsGroupedThousands_Cfr(group, 0, 0) != 0) {
      if (NumberSpeller_Cardinal_Cfr(line, group, 0, &attr, 0, nullptr) == 0) return 0;
      // Remembered for the next group, whose range test requires a well-formed first number.
      wellFormed = true;
    } else if (CountChar(group, '.') > 1 || IsVersionDotZero(context, group)) {
      if (!ReadRuns(line, group, &attr, true)) return 0;
    } else if (NormStr_NumberThenBlank(match->text) != 0) {
      if (g > 0) break;
      int32_t n = 0;
      while (IsDigit(body[n])) ++n;
      char run[kWordKeyBytes];
      if (n > kMaxTokenText) return -1;
      std::memcpy(run, body, static_cast<size_t>(n));
      run[n] = '\0';
      if (!ReadRun(line, run, &attr)) return 0;
      // Just the first digit run was read, so consumed is cut back to it and the rest of the match
      // stays in the text for a later call.
      consumed = n + (sign ? 1 : 0);
      break;
    } else if (sign && g == 0) {
      // "moins" may already be in the line, but no token has been stored, and the line is cleared
      // at the next use.
      return -1;
    } else if (!ReadRuns(line, group, &attr, false)) {
      return 0;
    }
  }
  int32_t end = consumed;
  // The scale word belongs directly after the full match, so it is dropped if consumed was
  // shortened. With 1 byte matched and " M" after it, end becomes 3.
  if (scaleWord != nullptr && consumed == matched) {
    if (NormWords_Append(line, scaleWord) == 0) return 0;
    end += scaleLength;
  }
  if (NormTokens_Add(context, line, offset, offset + end, kTokenRuleOutput) == 0) return 0;
  return end;
}
