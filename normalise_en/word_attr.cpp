/*
 * Chooses how a number is spoken by filling in a WordAttr: its reading, grammatical number and
 * year code. ReadingMode_Decide clears the attribute first and then weighs the number's text, the
 * text after it and the last two tokens of the context, so a setter called earlier on the same
 * attribute loses its effect. The denominator setter reads the grammatical number of the
 * numerator, which must therefore be set before it. No state is kept between calls, and the
 * context is only read.
 */
#include "normalise_en/word_attr.h"

#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "normalise_en/context_names.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsPunct(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & kCharPunct) != 0; }

bool Is(const char* word, const char* text) { return Str_CaseCompare(word, text) == 0; }

bool IsAnyOf(const char* word, std::initializer_list<const char*> texts) {
  for (const char* t : texts) {
    if (Is(word, t)) return true;
  }
  return false;
}

// The value of the leading digits, held at a ceiling well above 2.
int32_t LeadingValue(const char* text) {
  int32_t value = 0;
  for (const char* p = text; p != nullptr && IsDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    // Stopping here keeps the next step inside int32_t however long the digit string is: at most
    // 1000000 * 10 + 9.
    if (value > 1000000) return value;
  }
  return value;
}

uint8_t NumberOf(const char* digits) { return LeadingValue(digits) < 2 ? 1 : 2; }

// `back` counts from 1 for the last token. A count above kMaxSpanTokens is treated like a missing
// token, so it never becomes an index.
const NormToken* TokenFromEnd(const NormContext* context, int32_t back) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  const int32_t count = context->tokens->count;
  if (count < back || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - back];
}

// A missing token reads as the empty string, so the callers compare context words without null
// tests.
const char* TextOf(const NormToken* token) { return token != nullptr ? token->text : ""; }

bool AllDigits(const char* text) {
  if (text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsDigit(*p)) return false;
  }
  return true;
}

bool IsAircraftModel(const char* t) {
  static constexpr const char* kModels[] = {"787", "777", "767", "757", "747", "737", "727", "717", "707"};
  for (const char* m : kModels) {
    // "747" and "747-400" match, "7478" does not. t[3] is read only after three characters have
    // matched, so a shorter text is not overrun.
    if (std::strncmp(t, m, 3) == 0 && (t[3] == '\0' || t[3] == '-')) return true;
  }
  return false;
}

// A nine-character ISBN ends in a check letter X before the end or a mark.
bool IsIsbnCheckLetter(const char* after) {
  return (after[0] == 'X' || after[0] == 'x') && (after[1] == '\0' || IsPunct(after[1]));
}

}  // namespace

int32_t ReadingMode_Decide(const NormContext* context, const char* number, const char* after, WordAttr* attr,
                           int32_t* numberMode, int32_t start, int32_t neverYear) {
  if (attr == nullptr) return 0;
  *attr = WordAttr{};
  const char* t = number != nullptr ? number : "";
  const char* f = after != nullptr ? after : "";
  const NormToken* last = TokenFromEnd(context, 1);
  const char* w1 = TextOf(last);
  const char* w2 = TextOf(TokenFromEnd(context, 2));
  const size_t length = std::strlen(t);
  // Sets the caller's mode and the attribute's reading together. Returning through it skips the
  // year test at the end, so yearCode keeps its cleared value.
  auto digits = [&]() {
    if (numberMode != nullptr) *numberMode = kNumberModeDigits;
    attr->reading = kWordAttrDigits;
    return 0;
  };

  // A caller that asks for an ordinal bypasses all the context rules below except the year test.
  if (numberMode != nullptr && *numberMode == kNumberModeOrdinal) {
    attr->reading = kWordAttrOrdinal;
  } else {
    attr->reading = kWordAttrNumber;
    if (length >= 2 && length <= 5 && Is(w1, "PostBus")) return digits();
    const char* dot = std::strchr(t, '.');
    const bool oneDot = dot != nullptr && std::strchr(dot + 1, '.') == nullptr;
    // "2.0" qualifies; "2.0.0" has a second point and ".0" is too short. Only the mode changes:
    // the reading stays kWordAttrNumber.
    if (oneDot && length >= 3 && std::strcmp(t + length - 2, ".0") == 0 && !Is(w1, "Web")) {
      // A version number: read digit by digit, kept a number.
      if (numberMode != nullptr) *numberMode = kNumberModeDigits;
      return 0;
    }
    // Set once w1 is an ISBN or aircraft word, even if the number does not fit it, so that the
    // later word rules are passed over and the plain number reading stands.
    bool decided = false;
    if (Is(w1, "ISBN") || std::strcmp(w1, "ISBNs") == 0) {
      if (length == 10 || length == 13 || (length == 9 && IsIsbnCheckLetter(f))) return digits();
      decided = true;
    } else if (Is(w1, "Boeing") || Is(w1, "Airbus")) {
      if (IsAircraftModel(t)) return digits();
      decided = true;
    }
    if (!decided) {
      if (std::strcmp(t, "1st") == 0 && ContextName_Is(w1, kContextNameFirstDigits) != 0) {
        if (numberMode != nullptr) *numberMode = kNumberModeDigits;
        return 2;
      }
      if (length == 2 || length == 3) {
        const int final = Char_ToLowerU(static_cast<unsigned char>(t[length - 1]));
        // "4s" after "iPhone" or "3G" after "iPad" keeps the number reading and leaves before the
        // year test.
        if ((final == 's' && Is(w1, "iPhone")) || (final == 'g' && Is(w1, "iPad"))) return 0;
      }
      if (AllDigits(t) && w1[0] != '\0' && w2[0] != '\0' && IsAnyOf(w2, {"PostOffice", "P.O", "P.O.", "Office"}) &&
          Is(w1, "Box")) {
        return digits();
      }
    }
  }

  // Numbers that are never years.
  const bool afterMid = last != nullptr && last->end == start && Is(w1, "mid");
  // In "mid-1990" the '-' touches "mid" and is a hyphen, not a minus sign, so it does not rule out
  // a year.
  if ((t[0] == '-' && !afterMid) || IsAnyOf(w1, {"plus", "minus", "equals", "times"}) ||
      (Is(w2, "divided") && Is(w1, "by")) || (Is(w2, "less") && Is(w1, "than")) ||
      (Is(w2, "equal") && Is(w1, "to")) || (Is(w2, "greater") && Is(w1, "than")) || neverYear == 1) {
    attr->yearCode = kYearCodeNever;
  }
  return 0;
}

int32_t WordAttr_SetTimeReading(const NormContext*, WordAttr* attr) {
  if (attr != nullptr) attr->reading = kWordAttrNumber;
  return 0;
}

int32_t WordAttr_SetMeasureReading(const NormContext*, WordAttr* attr) {
  if (attr != nullptr) {
    attr->reading = kWordAttrNumber;
    attr->yearCode = kYearCodeNever;
  }
  return 0;
}

// Only the leading digits count: "1.50" gives 1 and is singular, "12" is plural, and null or empty
// text gives 0, also singular.
int32_t WordAttr_SetMoneyNumber(const NormContext*, const char* digits, WordAttr* attr) {
  if (attr != nullptr) {
    attr->grammaticalNumber = NumberOf(digits);
    attr->reading = kWordAttrNumber;
    attr->yearCode = kYearCodeNever;
  }
  return 0;
}

int32_t WordAttr_SetFractionNumber(const NormContext*, const char* numerator, WordAttr* attr) {
  if (attr != nullptr) {
    attr->grammaticalNumber = NumberOf(numerator);
    attr->reading = kWordAttrNumber;
  }
  return 0;
}

// 1/4 takes a singular denominator and 3/4 a plural one; a null numerator counts as plural.
int32_t WordAttr_SetDenominatorNumber(const NormContext*, const WordAttr* numerator, WordAttr* denominator) {
  if (denominator != nullptr) {
    denominator->grammaticalNumber = (numerator != nullptr && numerator->grammaticalNumber == 1) ? 1 : 2;
    denominator->reading = kWordAttrOrdinal;
  }
  return 0;
}

int32_t WordAttr_MarkNotYearDimension(const NormContext*, WordAttr* attr) {
  WordAttr_MarkNotYear(attr);
  return 0;
}

// Adjusts an attribute that is already filled and does not clear it, so after "mid" it replaces
// whatever year code was there.
int32_t WordAttr_SetForWord(const NormContext* context, const char* number, WordAttr* attr) {
  if (attr == nullptr) return 0;
  if (number != nullptr && number[0] == '0') attr->reading = kWordAttrDigits;
  if (Is(TextOf(TokenFromEnd(context, 1)), "mid")) attr->yearCode = kYearCodeContext;
  return 0;
}
