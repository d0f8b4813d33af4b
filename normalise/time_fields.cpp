/*
 * Turns times written with unit letters or quote signs into colon fields and orders two times. The
 * rewrite first looks for a unit mark outside a word, then walks the text once, each digit run
 * taking its meaning from the character after it. The comparison works on numeric field values,
 * and both entry points end in Time_CompareEach. Nothing is kept between calls.
 */
#include "normalise/time_fields.h"

#include <cstring>

#include "core/kx_str.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & (kCharCapital | kCharSmall)) != 0; }

// Leading digits as a value ("N" and no digits: 0); long runs saturate.
int32_t FieldValue(const char* field) {
  int32_t v = 0;
  // A digit is taken only while the value is below 100,000,000, so it stays within nine digits and
  // cannot overflow: 1234567890 reads as 123456789.
  for (int32_t i = 0; field != nullptr && IsDigit(field[i]); ++i) v = v < 100000000 ? v * 10 + (field[i] - '0') : v;
  return v;
}
bool IsAbsent(const char* field) { return field == nullptr || std::strcmp(field, "N") == 0; }

}  // namespace

int32_t Time_NormaliseUnits(const char* text, char* out, int32_t outSize, int32_t* unitForm) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (text == nullptr) return 0;
  const auto n = static_cast<int32_t>(std::strlen(text));
  bool unitLetters = std::strchr(text, '\'') != nullptr || std::strchr(text, '"') != nullptr;
  for (int32_t i = 0; i < n && !unitLetters; ++i) {
    const char c = text[i];
    if (c != 'h' && c != 'm' && c != 's') continue;
    // The m of "pm" follows a letter and is no unit. At the last character, text[i + 1] is the
    // NUL.
    const bool inWord = (i > 0 && IsLetter(text[i - 1])) || IsLetter(text[i + 1]);
    if (!inWord) unitLetters = true;
  }
  if (!unitLetters) {
    if (n >= outSize) return 0;
    std::memcpy(out, text, static_cast<size_t>(n) + 1);
    return 1;
  }
  int32_t length = 0;
  bool hours = false;
  auto put = [&](const char* s, int32_t len) {
    // Keeps one byte for the NUL, so at most outSize - 1 characters are written.
    if (length + len >= outSize) return false;
    std::memcpy(out + length, s, static_cast<size_t>(len));
    length += len;
    out[length] = '\0';
    return true;
  };
  auto putField = [&](const char* digits, int32_t len) {
    if (len == 1 && !put("0", 1)) return false;
    return put(digits, len);
  };
  int32_t i = 0;
  while (i < n) {
    const int32_t start = i;
    while (IsDigit(text[i])) ++i;
    const int32_t digits = i - start;
    if (i >= n) break;  // digits at the end are dropped
    const char c = text[i++];
    bool ok = digits > 0;
    if (ok && c == 'h') {
      ok = putField(text + start, digits) && put(":", 1);
      hours = true;
    } else if (ok && (c == '\'' || c == 'm')) {
      // The 99 goes in only when no hour or minute came before: 1h5m30s gives 01:05:30.
      ok = (hours || put("99:", 3)) && putField(text + start, digits) && put(":", 1);
      hours = true;
    } else if (ok && (c == '"' || c == 's')) {
      ok = putField(text + start, digits);
    } else {
      ok = false;
    }
    if (!ok) {
      out[0] = '\0';
      return 0;
    }
  }
  // A closing colon means no seconds followed: 5h30m builds 05:30: and is refused.
  if (length == 0 || !IsDigit(out[length - 1])) {
    out[0] = '\0';
    return 0;
  }
  if (unitForm != nullptr) *unitForm = 1;
  return 1;
}

int32_t Time_CompareEach(const char* const* first, const char* const* second, int32_t flag) {
  if (flag != 0 || first == nullptr || second == nullptr) return 0;
  for (int32_t f = 0; f < kTimeFieldCount; ++f) {
    const int32_t a = IsAbsent(first[f]) ? 0 : FieldValue(first[f]);
    const int32_t b = IsAbsent(second[f]) ? 0 : FieldValue(second[f]);
    // The first unequal field decides, by value and not by text, so 9 comes before 10.
    if (a < b) return 1;
    if (a > b) return -1;
  }
  return 0;
}

int32_t Time_Compare(const TimeFields& first, const TimeFields& second, int32_t flag) {
  const char* a[kTimeFieldCount];
  const char* b[kTimeFieldCount];
  for (int32_t f = 0; f < kTimeFieldCount; ++f) {
    a[f] = first[f];
    b[f] = second[f];
  }
  return Time_CompareEach(a, b, flag);
}
