#include "markup/say_as_fields.h"

#include <cstring>

#include "normalise/norm_text.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a number with thousands separators and one decimal point,
// the separators passed over. Saturates far above any limit tested here.
double NumberValue(const char* text) {
  double whole = 0.0;
  double scale = 0.0;  // 0 before the point, then the place of the next digit
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.') {
      scale = 0.1;
      continue;
    }
    if (!IsDigit(*p)) continue;
    const int digit = *p - '0';
    if (scale == 0.0) {
      if (whole < 1e12) whole = whole * 10.0 + digit;
    } else {
      whole += digit * scale;
      scale /= 10.0;
    }
  }
  return whole;
}

}  // namespace

int32_t SayAs_CheckTimeField(const char* field, char letter, int32_t mode) {
  if (field == nullptr || mode < kSayAsClock12 || mode > kSayAsDuration) return 0;
  if (letter != 'H' && letter != 'M' && letter != 'S') return 0;
  const size_t length = std::strlen(field);
  if (length == 1 && IsDigit(field[0])) return 1;
  if (length == 2 && IsDigit(field[0]) && IsDigit(field[1])) {
    static constexpr int32_t kHourLimit[] = {13, 24, 25, 100};
    const int32_t value = (field[0] - '0') * 10 + (field[1] - '0');
    const bool duration = mode == kSayAsDuration;
    const int32_t limit = letter == 'H' ? kHourLimit[mode] : letter == 'M' ? (duration ? 100 : 60) : (duration ? 100 : 61);
    return value < limit ? 1 : 0;
  }
  if (letter != 'S' || NormStr_IsNumberWithSeparators(field) == 0) return 0;
  const double value = NumberValue(field);
  return value <= (mode == kSayAsDuration ? 100.0 : 60.0) ? 1 : 0;
}

char Phone_KeypadDigit(char c) {
  //                                    a    b    c    d    e    f    g    h    i    j    k    l    m
  static constexpr char kKeys[26] = {'2', '2', '2', '3', '3', '3', '4', '4', '4', '5', '5', '5', '6',
                                     //  n    o    p    q    r    s    t    u    v    w    x    y    z
                                     '6', '6', '7', '7', '7', '7', '8', '8', '8', '9', '9', '9', '9'};
  if (c >= 'a' && c <= 'z') return kKeys[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kKeys[c - 'A'];
  return '0';
}
