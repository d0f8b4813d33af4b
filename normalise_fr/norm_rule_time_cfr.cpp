// French clock times: "14h30", "14 h 30", "14:30", "00:15", "10:15:20",
// "10.30", "5'30\"", "2h30m15s", "10:15:20.5", and ranges "14:00-16:30".
// Hours, minutes, seconds with "heure", "seconde", "et" and "minuit";
// class-4 tokens. A dotted pair is a time only when it looks like one
// (minutes 00 or 30, or 09.25) or after "il est", so "3.14" stays a number.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/time_fields.h"
#include "normalise_fr/date_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/time_cfr.h"

namespace {

constexpr int32_t kMaxTimeText = 60;
constexpr int32_t kBreakCodeAfterTime = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDash(char c) { return c == '-' || static_cast<unsigned char>(c) == 0x96; }
bool EqualsCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

int32_t ReadLetters(const char* p, char (&out)[kWordKeyBytes]) {
  int32_t n = 0;
  int32_t len = 0;
  while (FrChar_IsLetter(p[len]) != 0) {
    if (n < kMaxTokenText) out[n++] = p[len];
    ++len;
  }
  out[n] = '\0';
  return len;
}

int32_t Value(const char* field) {
  int32_t v = 0;
  for (const char* p = field; *p != '\0'; ++p)
    if (v < 100000) v = v * 10 + (*p - '0');
  return v;
}

bool IsZero(const char* f) { return std::strcmp(f, "0") == 0 || std::strcmp(f, "00") == 0; }
bool IsAbsent(const char* f) { return std::strcmp(f, "N") == 0; }

// One part of the time text: its fields and what separated them.
struct TimePart {
  FrTimeFields fields;
  int32_t count = 0;
  char separator = '\0';
  int32_t end = 0;       // bytes of the text consumed by the part
  char unitLetter = '\0';
  bool unitForm = false;   // rewritten from unit letters or quote signs
  bool fractional = false; // a fourth field after '.': "10:15:20.5"
};

// Reads the digits and separators of a part at `text`; an hour letter with
// minute digits after it ("14h30", "14 h 30") counts as ':'. -1 when the
// part is no time text, 0 when it is left to the measure reading.
int32_t ReadPart(const char* text, TimePart& part) {
  for (auto& f : part.fields) std::strcpy(f, "N");
  int32_t p = 0;
  while (part.count < kFrTimeFieldCount) {
    int32_t n = 0;
    while (IsDigit(text[p + n])) ++n;
    if (n == 0 || n > kMaxTokenText) return -1;
    std::memcpy(part.fields[part.count], text + p, static_cast<size_t>(n));
    part.fields[part.count][n] = '\0';
    ++part.count;
    p += n;
    if ((text[p] == ':' || text[p] == '.') && IsDigit(text[p + 1])) {
      if (part.separator == '\0') part.separator = text[p];
      ++p;
      continue;
    }
    // An hour letter after the hours.
    if (part.count == 1) {
      int32_t q = p;
      if (text[q] == ' ') ++q;
      if ((text[q] == 'h' || text[q] == 'H') && FrChar_IsLetter(text[q + 1]) == 0) {
        int32_t m = q + 1;
        if (text[m] == ' ') ++m;
        if (IsDigit(text[m])) {
          int32_t k = 0;
          while (IsDigit(text[m + k])) ++k;
          char word[kWordKeyBytes];
          int32_t w = m + k;
          if (text[w] == ' ') ++w;
          ReadLetters(text + w, word);
          if (EqualsCI(word, "min") || EqualsCI(word, "m")) return 0;  // 14 h 30 min: a measure
          if (part.separator == '\0') part.separator = ':';
          p = m;
          continue;
        }
      }
    }
    break;
  }
  if (p > kMaxTimeText) return -1;
  part.end = p;
  // Fractions of a second: '.' and one to three digits after three fields
  // that a colon began.
  if (part.count == kFrTimeFieldCount && part.separator == ':') {
    const size_t last = std::strlen(part.fields[3]);
    part.fractional = last <= 3 && text[p - static_cast<int32_t>(last) - 1] == '.';
  }
  // A unit word after the time: "h" or "min".
  int32_t q = p;
  if (text[q] == ' ') ++q;
  char word[kWordKeyBytes];
  const int32_t n = ReadLetters(text + q, word);
  if (n > 0 && (EqualsCI(word, "h") || EqualsCI(word, "min"))) {
    part.unitLetter = EqualsCI(word, "h") ? 'H' : 'M';
    part.end = q + n;
  }
  return 1;
}

bool IsClockTime(const NormContext* context, const char* hours, const char* minutes) {
  const NormTokenTable& t = *context->tokens;
  if (t.count > 0) {
    const char* last = t.tokens[t.count - 1].text;
    if (EqualsCI(last, "il est") || std::strcmp(last, "\xe0") == 0 || FrDate_IsWeekdayWord(last) != 0) return true;
  }
  if (std::strcmp(minutes, "00") == 0 || std::strcmp(minutes, "30") == 0) return true;
  const int32_t m = Value(minutes);
  return std::strlen(hours) == 2 && hours[0] == '0' && hours[1] >= '1' && hours[1] <= '9' &&
         std::strlen(minutes) == 2 && m % 5 == 0 && m >= 5 && m <= 55;
}

// The context that makes a lone number a time: "il est", a time before, or
// a time and "à" before.
bool HasTimeContext(const NormContext* context) {
  const NormTokenTable& t = *context->tokens;
  if (t.count == 0) return false;
  const NormToken& last = t.tokens[t.count - 1];
  if (EqualsCI(last.text, "il est")) return true;
  if (last.tokenClass == kTokenTimeOrDuration && last.breakCode == kBreakCodeAfterTime) return true;
  return t.count >= 2 && t.tokens[t.count - 2].tokenClass == kTokenTimeOrDuration &&
         std::strcmp(last.text, "\xe0") == 0;
}

// Checks one part; false when it is no time.
bool AcceptPart(const NormContext* context, TimePart& part, bool timeContext, bool range) {
  if (part.unitLetter == 'M' && part.count == 2) {
    std::strcpy(part.fields[2], part.fields[1]);
    std::strcpy(part.fields[1], part.fields[0]);
    std::strcpy(part.fields[0], "N");
    part.count = 3;
  }
  if (part.count < 2 && !timeContext && !range && part.unitLetter == '\0') return false;
  if (part.count < 2 && !timeContext && !range) return false;
  const char* hours = part.fields[0];
  const char* minutes = part.fields[1];
  const bool plain = !timeContext && part.unitLetter == '\0';
  if (part.separator == '.' && part.count == 2 && plain && !range && !IsClockTime(context, hours, minutes)) {
    const NormTokenTable& t = *context->tokens;
    if (!(t.count > 0 && t.tokens[t.count - 1].tokenClass == kTokenNumberOrDate && range)) return false;
  }
  if (part.separator == '.' && part.count == 3 && plain && !range) return false;
  if (part.count == kFrTimeFieldCount && !part.fractional && !range) return false;
  if (!IsAbsent(hours) && std::strlen(hours) > 2) return false;
  if (part.count >= 2 && !IsAbsent(minutes) && (plain ? std::strlen(minutes) != 2 : std::strlen(minutes) > 2))
    return false;
  if (!IsAbsent(hours) && Value(hours) > 24 && !part.unitForm) return false;
  if (part.count >= 2 && !IsAbsent(minutes) && Value(minutes) > 59) return false;
  if (part.count >= 3 && !IsAbsent(part.fields[2]) && Value(part.fields[2]) > 60) return false;
  return true;
}

// The words of one part.
bool ReadPartWords(char* line, const TimePart& part) {
  WordAttr attr{};
  attr.kind = kFrGenderFeminine;
  attr.reading = 2;
  bool numberRead = false;
  // The fourth field is read on its own; the words between the first three
  // are those of a three-field time.
  const int32_t count = part.count < 3 ? part.count : 3;
  for (int32_t i = 0; i < count; ++i) {
    const char* field = part.fields[i];
    if (IsAbsent(field)) continue;
    if (i == 0 && IsZero(field)) {
      if (Time_AppendZeroWord_Cfr(line, field, 0) == 0) return false;
    } else if (i > 0 && numberRead && IsZero(field)) {
      continue;
    } else {
      if (NumberSpeller_Cardinal_Cfr(line, field, 0, &attr, 0, nullptr) == 0) return false;
      numberRead = true;
    }
    if (Time_AppendClockWords_Cfr(count, part.fields, i, line) == 0) return false;
  }
  const char* fourth = part.fields[3];
  if (part.count == kFrTimeFieldCount && !IsAbsent(fourth) && !IsZero(fourth) && std::strcmp(fourth, "000") != 0)
    return NumberSpeller_Cardinal_Cfr(line, fourth, 0, &attr, 0, nullptr) != 0;
  return true;
}

// A time glued to unit letters or minute and second signs ("5'30\"",
// "2h30m15s") read through the shared rewrite into colon fields. 1 with the
// part filled and part.end the bytes of the original text; 0 when the text
// has no such form.
int32_t ReadUnitForm(const char* text, TimePart& part) {
  char run[kMaxTimeText + 1];
  int32_t n = 0;
  bool signs = false;
  while (n < kMaxTimeText) {
    const char c = text[n];
    const bool letter = c == 'h' || c == 'm' || c == 's';
    if (!IsDigit(c) && !letter && c != '\'' && c != '"') break;
    if (letter && (n == 0 || !IsDigit(text[n - 1]) || FrChar_IsLetter(text[n + 1]) != 0)) break;
    if (c == '\'' || c == '"' || c == 'm' || c == 's') signs = true;
    run[n++] = c;
  }
  run[n] = '\0';
  if (!signs || n >= kMaxTimeText) return 0;
  char fields[kMaxTimeText + 8];
  int32_t unitForm = 0;
  if (Time_NormaliseUnits(run, fields, sizeof fields, &unitForm) == 0 || unitForm == 0) return 0;
  if (ReadPart(fields, part) <= 0 || part.fields[0][0] == '\0') return 0;
  if (std::strcmp(part.fields[0], "99") == 0) std::strcpy(part.fields[0], "N");
  part.unitForm = true;
  part.unitLetter = '\0';
  part.end = n;
  return 1;
}

}  // namespace

void Time_HookAfterGroup_Cfr(int32_t) {}

int32_t FrTime_ReadCrowns(char* out, const char* after, const char* whole, const char* part) {
  if (out == nullptr || after == nullptr || whole == nullptr || part == nullptr) return 0;
  const char* p = after;
  while (*p == ' ') ++p;
  char word[kWordKeyBytes];
  int32_t n = 0;
  while (n < kMaxTokenText) {
    const auto c = static_cast<unsigned char>(p[n]);
    if (c == '\0' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '!' || c == '.' ||
        c == '?' || c == 0xA0 || (c == 0x9D && (static_cast<unsigned char>(p[n + 1]) == 0x8D ||
                                                static_cast<unsigned char>(p[n + 1]) == 0x8F)))
      break;
    word[n] = p[n];
    ++n;
  }
  word[n] = '\0';
  if (!EqualsCI(word, "kr") && !EqualsCI(word, "kronor") && !EqualsCI(word, "sek")) return 0;
  WordAttr attr{};
  attr.kind = kFrGenderFeminine;
  const size_t noted = std::strlen(out);
  const int32_t w = Value(whole);
  const int32_t f = Value(part);
  bool ok = true;
  if (w > 0)
    ok = NumberSpeller_Cardinal_Cfr(out, whole, 0, &attr, 0, nullptr) != 0 &&
         NormWords_Append(out, w > 1 ? "couronnes" : "couronne") != 0;
  if (ok && f > 0)
    ok = NumberSpeller_Cardinal_Cfr(out, part, 0, &attr, 0, nullptr) != 0 && NormWords_Append(out, "\xf6re") != 0;
  if (!ok) {
    out[noted] = '\0';
    return -1;
  }
  return static_cast<int32_t>(p + n - after);
}

int32_t NormRule_Time_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || text == nullptr) return -1;
  if (!IsDigit(text[0])) return -1;
  char* const line = context->scratch->rule[0];
  line[0] = '\0';
  const bool timeContext = HasTimeContext(context);
  int32_t pos = 0;
  bool range = false;
  TimePart previous;
  while (true) {
    TimePart part;
    int32_t read = range ? 0 : ReadUnitForm(text + pos, part);
    if (read == 0) {
      part = TimePart{};
      read = ReadPart(text + pos, part);
    }
    if (read <= 0) {
      if (!range) return -1;
      break;
    }
    if (!range && part.count == 2 && part.separator == ':' && part.unitLetter == '\0') {
      // Swedish crowns written like a time: 12:50 kr.
      const int32_t crowns = FrTime_ReadCrowns(line, text + part.end, part.fields[0], part.fields[1]);
      if (crowns < 0) return 0;
      if (crowns > 0) {
        const int32_t end = part.end + crowns;
        if (NormTokens_Add(context, line, offset, offset + end, kTokenMoney) == 0) return 0;
        return end;
      }
    }
    if (!AcceptPart(context, part, timeContext, range)) {
      if (!range) return -1;
      break;
    }
    const int32_t noted = static_cast<int32_t>(std::strlen(line));
    if (range) {
      const char* before[kFrTimeFieldCount];
      const char* now[kFrTimeFieldCount];
      for (int32_t f = 0; f < kFrTimeFieldCount; ++f) {
        before[f] = previous.fields[f];
        now[f] = part.fields[f];
      }
      Time_HookAfterGroup_Cfr(Time_CompareEach(before, now, 0));
      if (NormWords_Append(line, "\xe0") == 0) return 0;
    }
    if (!ReadPartWords(line, part)) {
      line[noted] = '\0';
      return 0;
    }
    pos += part.end;
    previous = part;
    // A dash and another time make a range.
    if (IsDash(text[pos]) && IsDigit(text[pos + 1])) {
      TimePart next;
      if (ReadPart(text + pos + 1, next) > 0 && AcceptPart(context, next, true, true)) {
        ++pos;
        range = true;
        continue;
      }
    }
    break;
  }
  if (match != nullptr) {
    const int32_t n = pos < kMaxWordLine ? pos : kMaxWordLine;
    std::memcpy(match->text, text, static_cast<size_t>(n));
    match->text[n] = '\0';
    match->start = offset;
    match->end = offset + pos;
  }
  Date_ExpandWeekdayToken_Cfr(context);
  if (NormTokens_Add(context, line, offset, offset + pos, kTokenTimeOrDuration) == 0) return 0;
  return pos;
}
