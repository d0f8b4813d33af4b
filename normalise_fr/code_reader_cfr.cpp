// Numbers glued to a code word. English ordinal suffixes ("20th") are read
// as French ordinals; a digit before a name ("7-eleven") is read as its
// cardinal followed by the name. Both are rare names in French text, so
// only the listed cases are taken.
#include "normalise_fr/code_reader_cfr.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

// The digit loop in DigitGroup_ReadCode_Cfr may count one past this limit, so that a fifth digit
// is noticed and the text refused.
constexpr int32_t kMaxCodeDigits = 4;
constexpr const char* kEnglishSuffixes[] = {"nd", "rd", "st", "th"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool EqualsCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

// '-' and '.' are not among the ending characters, so "-eleven" comes back from NextWord as one
// word with its hyphen.
bool EndsWord(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == '\0' || std::strchr("?!:;\",`'()[]{}<> \t\n\r", c) != nullptr || u == 0xA0 || u == 0x9D;
}

// The word after one optional blank, cut at 29 bytes, its final '.' left
// out; its length in the text.
int32_t NextWord(const char* after, char (&word)[kWordKeyBytes]) {
  const char* p = after;
  if (*p == ' ') ++p;
  int32_t n = 0;
  while (!EndsWord(p[n]) && n < kMaxTokenText) {
    word[n] = p[n];
    ++n;
  }
  // One final '.' is dropped from both the word and the count. The result includes a skipped
  // blank: "-eleven." gives 7 and " -eleven" gives 8. Without a word it is 0, even if a blank was
  // there.
  if (n > 0 && word[n - 1] == '.') --n;
  word[n] = '\0';
  return n == 0 ? 0 : static_cast<int32_t>(p - after) + n;
}

// The suffix English writes after these digits ("21st", "12th").
const char* ExpectedSuffix(const char* number, size_t length) {
  // The length includes the two suffix letters, so the last digit is at length - 3. "12th" takes
  // the teens rule, while "21st" has '2' in front and goes by its final 1. The caller must have
  // checked that length is 3 or 4.
  const char last = number[length - 3];
  if (length == 4 && number[0] == '1' && last >= '1' && last <= '3') return "th";
  if (last == '1') return "st";
  if (last == '2') return "nd";
  if (last == '3') return "rd";
  return "th";
}

}  // namespace

int32_t Ordinal_CheckSuffixWord_Cfr(const char* number, int32_t* consumed, const char* after,
                                    const NormContext* context) {
  if (number == nullptr || consumed == nullptr || after == nullptr) return 0;
  const size_t length = std::strlen(number);
  // Three or four characters mean one or two digits and a suffix; longer numbers are refused.
  if ((length != 3 && length != 4) || number[0] == '0') return 0;
  for (size_t i = 0; i + 2 < length; ++i)
    if (!IsDigit(number[i])) return 0;
  if (context != nullptr && context->tokens != nullptr && context->tokens->count > 0) {
    const NormToken& last = context->tokens->tokens[context->tokens->count - 1];
    // "the" must be the last token with break code 0 after it, and the suffix must suit the
    // digits: after "the", "21st" passes and "21th" does not.
    if (EqualsCI(last.text, "the") && last.breakCode == 0 &&
        EqualsCI(number + length - 2, ExpectedSuffix(number, length))) {
      *consumed = 0;
      return 1;
    }
  }
  char word[kWordKeyBytes];
  NextWord(after, word);
  // This case needs no "the". "Century" is just looked at: *consumed stays 0, so the word is left
  // in the text for a later reading.
  if (EqualsCI(number, "20th") && EqualsCI(word, "Century")) {
    *consumed = 0;
    return 1;
  }
  return 0;
}

int32_t DigitGroup_MatchDigitName_Cfr(const char* number, char* span, int32_t spanSize, int32_t* consumed,
                                      const char* after) {
  if (number == nullptr || span == nullptr || spanSize < 1 || consumed == nullptr || after == nullptr) return 0;
  if (!IsDigit(number[0]) || number[0] == '0' || number[1] != '\0') return 0;
  char word[kWordKeyBytes];
  const int32_t n = NextWord(after, word);
  if (std::strcmp(number, "7") != 0 || !EqualsCI(word, "-eleven")) return 0;
  const auto bytes = static_cast<int32_t>(std::strlen(word));
  // n counts a skipped blank and bytes does not, so start is 1 after a blank and 0 otherwise.
  const int32_t start = n - bytes;
  // Equality is refused as well, because the terminator needs a byte.
  if (bytes >= spanSize) return 0;
  std::memcpy(span, after + start, static_cast<size_t>(bytes));
  span[bytes] = '\0';
  *consumed = n;
  return 1;
}

// Takes the digits and an optional suffix, lets one of the two checks above decide, builds the
// words in scratch line rule[0] and stores them as one token. A 0 can mean no code word or no
// room; NormRule_DigitGroups_Cfr tells these apart by tableFullFlag.
int32_t DigitGroup_ReadCode_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr) return 0;
  // Up to four digits and an English suffix, no letter after them.
  int32_t digits = 0;
  while (IsDigit(text[digits]) && digits <= kMaxCodeDigits) ++digits;
  if (digits == 0 || digits > kMaxCodeDigits) return 0;
  int32_t length = digits;
  for (const char* s : kEnglishSuffixes)
    if (Str_CaseCompareN(text + digits, s, 2) == 0) length = digits + 2;
  // A letter or digit running on refuses the text: "20x" stops at the 'x', and "20the" at the 'e'
  // after its suffix.
  if (FrChar_IsLetter(text[length]) != 0 || IsDigit(text[length])) return 0;
  char number[kWordKeyBytes];
  std::memcpy(number, text, static_cast<size_t>(length));
  number[length] = '\0';
  char digitText[kWordKeyBytes];
  std::memcpy(digitText, text, static_cast<size_t>(digits));
  digitText[digits] = '\0';

  const char* after = text + length;
  char* const words = context->scratch->rule[0];
  words[0] = '\0';
  WordAttr attr{};
  int32_t consumed = 0;
  if (length > digits && Ordinal_CheckSuffixWord_Cfr(number, &consumed, after, context) == 1) {
    // French writes "er" for the first and "ème" for the other ordinals, so the English suffix is
    // used for the check alone and is not spoken.
    const char* suffix = std::strcmp(digitText, "1") == 0 ? "er" : "\xe8me";
    if (NumberSpeller_Ordinal_Cfr(words, digitText, suffix, 0, &attr, 0, 0) == 0) return 0;
  } else if (length == digits) {
    char span[kWordKeyBytes];
    if (DigitGroup_MatchDigitName_Cfr(number, span, sizeof span, &consumed, after) == 0) return 0;
    if (NumberSpeller_Cardinal_Cfr(words, digitText, 0, &attr, 0, nullptr) == 0) return 0;
    // The hyphen belongs to the source span but not to the reading: "7-eleven" becomes the
    // cardinal of 7 and then "eleven".
    const char* name = span;
    while (*name == '-') ++name;
    if (*name != '\0' && NormWords_Append(words, name) == 0) return 0;
  } else {
    return 0;
  }
  // "7-eleven" gives 1 + 7 = 8 bytes; "20th" before "Century" gives 4 + 0.
  const int32_t end = length + consumed;
  if (match != nullptr) {
    std::memcpy(match->text, text, static_cast<size_t>(end));
    match->text[end] = '\0';
    match->start = offset;
    match->end = offset + end;
  }
  if (NormTokens_Add(context, words, offset, offset + end, kTokenCode) == 0) return 0;
  return end;
}
