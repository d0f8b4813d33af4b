// Telephone numbers (555-1234, +44 20 7946 0958, (01) 234 567 ext 12): the
// digits are read one by one, a leading '+' as "plus" and an extension word
// as "extension". The group lengths, or a telephone word next to the number,
// decide whether digits in groups are a telephone number.
#include <cstring>

#include "core/kx_str.h"
#include "lang_build.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/digit_groups.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_speller_en.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int32_t kPhonePatternCount = 14;
constexpr const char* kPhonePatterns[kPhonePatternCount] = {
    "##NUM##", " ", "-", "\x96", "\x97", ".", "(", ")", "/", "+", "ext", "ex", "xt", "x",
};

bool IsExtensionForm(const char* word) {
  char probe[kWordLineBytes] = "";
  Phone_AppendExtensionWord(word, probe);
  return probe[0] != '\0';
}

// The word after the number (one blank allowed before it): when it is an
// extension form, "extension" goes to extensionWords and the result is the
// bytes it takes (its '.' too); else 0.
int32_t ExtensionAfter(const char* after, char* extensionWords) {
  const int32_t blank = after[0] == ' ' ? 1 : 0;
  PatternMatch word;
  const int32_t n =
      NormPattern_Match(&word, after + blank, 0, NormWordPatterns, kNormWordPatternCount, kPatternModeWord);
  if (n <= 0) return 0;
  Phone_AppendExtensionWord(word.text, extensionWords);
  if (extensionWords[0] == '\0') return 0;
  return blank + n + (after[blank + n] == '.' ? 1 : 0);
}

// The number for the splitter: a blank before a letter goes, so that an
// extension word after dashed groups (555-123-4567 ext 12) does not count as
// a second separator. 0 when the copy does not fit.
bool SplitCopy(const char* number, char (&out)[kWordLineBytes]) {
  size_t k = 0;
  for (const char* p = number; *p != '\0'; ++p) {
    if (*p == ' ' && (Char_ClassU(U(p[1])) & (kCharCapital | kCharSmall)) != 0) continue;
    if (k + 1 >= sizeof out) return false;
    out[k++] = *p;
  }
  out[k] = '\0';
  return true;
}

}  // namespace

int32_t NormRule_PhoneNumber(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr) return -1;
  int32_t n = NormPattern_Match(match, text, offset, kPhonePatterns, kPhonePatternCount, kPatternModePhone);
  if (n <= 0) return -1;

  char extensionWords[kWordLineBytes] = "";
  const int32_t extensionBytes = ExtensionAfter(text + n, extensionWords);

  char words[kWordLineBytes] = "";
  const bool plus = match->text[0] == '+';
  const char* number = match->text;
  if (plus) {
    if (NormWords_Append(words, "plus") == 0) return 0;
    ++number;
    while (NormChar_IsBlank(*number) != 0) ++number;
  }

  char split[kWordLineBytes];
  if (!SplitCopy(number, split)) return -1;
  char groups[kMaxPhoneGroups][kWordLineBytes];
  char separator = '\0';
  int32_t count = 0;
  char joiner = '\0';
  const int32_t used =
      NumberGroups_Split(split, groups, kMaxPhoneGroups, kTokenTelephone, &separator, &count, &joiner, nullptr, 0,
                         nullptr);
  if (used < 0 || count < 1) return -1;
  const auto numberLength = static_cast<int32_t>(std::strlen(split));
  if (count == kMaxPhoneGroups && joiner == '-' && used < numberLength) n -= numberLength - used;

  const int32_t inContext = Phone_HasContext(context, text + n);
  if (Phone_IsGroupPattern(count, groups, plus ? 1 : 0, inContext, match->text) == 0) return -1;
  // Two groups split only by '.' are a decimal (123.4567) unless a
  // telephone word says otherwise.
  if (inContext == 0 && count == 2 && separator == '.') return -1;
  // Two numbers side by side before an operator ("12 34+5") are no
  // telephone number.
  const char* after = text + n;
  if (inContext == 0 && count <= 2 && separator == ' ' && (Char_ClassU(U(after[0])) & kCharPunct) != 0 &&
      IsDigit(after[1])) {
    return -1;
  }
  if (plus) {
    const size_t codeLength = strnlen(groups[0], 5);
    const bool countryCode = codeLength >= 1 && codeLength <= 4 && NormStr_IsAllDigits(groups[0]) != 0;
    if (!countryCode && !(count == 1 && strnlen(groups[0], 13) >= 12 && inContext == 1)) return -1;
  }

  if (count == 1) {
    int32_t numberMode = 0;
    Phone_HookDigitRun(groups[0], &numberMode);
    if (NumberSpeller_Digits(words, groups[0], nullptr) == 0) return 0;
  } else {
    for (int32_t g = 0; g < count; ++g) {
      if (NumberSpeller_Digits(words, groups[g], nullptr) == 0) return 0;
      if (IsExtensionForm(groups[g])) Phone_AppendExtensionWord(groups[g], words);
      if (g + 1 < count && Phone_HookAfterGroup(words) == 0) return 0;
    }
  }

  int32_t consumed = n;
  if (extensionBytes > 0) {
    if (NormWords_Append(words, "extension") == 0) return 0;
    consumed += extensionBytes;
  }
  if (NormTokens_Add(context, words, offset, offset + consumed, kTokenTelephone) == 0) return 0;
  return consumed;
}
