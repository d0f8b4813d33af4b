// French words of clock times and durations ("dix heures quinze et vingt
// secondes", "minuit quinze", "deux heures et trente secondes") and the
// say-as time and duration spans.
#include <cstring>

#include "normalise/norm_context.h"
#include "normalise/number_speller.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/time_cfr.h"

namespace {

// Turns blank-separated hours, minutes and seconds into one line of French words and adds it as a
// single token. ReadSpan splits the content, spells each number and then calls the clock or
// duration step, which appends the unit and any "et" for that field. The fields must be handled in
// order, since "et" depends on what the line already holds. The word steps return 0 only when the
// line is full; having nothing to add counts as success.
bool Is(const char* field, const char* s) { return std::strcmp(field, s) == 0; }
bool IsAbsent(const char* field) { return Is(field, "N"); }
// Only these two spellings are zero; "000" is not.
bool IsZero(const char* field) { return Is(field, "0") || Is(field, "00"); }

// A non-digit anywhere gives 0. Digits stop being added once the value reaches 100000, so
// "1234567" yields 123456 and cannot overflow; callers only compare the result with 0 and 1.
int32_t Value(const char* field) {
  int32_t v = 0;
  for (const char* p = field; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return 0;
    if (v < 100000) v = v * 10 + (*p - '0');
  }
  return v;
}

// "et" only once words have been written.
bool AppendEt(char* line) { return line[0] == '\0' || NormWords_Append(line, "et") != 0; }

// The plural starts at 2: "01" gives "heure", "10" gives "heures".
bool AppendUnit(char* line, const char* unit, const char* field) {
  char word[kWordKeyBytes];
  std::strcpy(word, unit);
  if (Value(field) > 1) std::strcat(word, "s");
  return NormWords_Append(line, word) != 0;
}

}  // namespace

int32_t Time_AppendClockWords_Cfr(int32_t count, const FrTimeFields& fields, int32_t i, char* line) {
  if (line == nullptr || i < 0 || i > 2) return 1;
  const char* field = fields[i];
  // A zero hour gets no unit here, because "minuit" stands for hour and unit together.
  if (IsAbsent(field) || Value(field) <= 0) return 1;
  const char* minutes = fields[1];
  const char* seconds = fields[2];
  if (i == 0) {
    if (!AppendUnit(line, "heure", field)) return 0;
    // With no minutes to speak, "et" has to come right after the hours: "10 00 30" reads "dix
    // heures et trente secondes".
    if (count == 3 && (IsAbsent(minutes) || IsZero(minutes)) && !IsAbsent(seconds) && !IsZero(seconds))
      return AppendEt(line) ? 1 : 0;
    return 1;
  }
  if (i == 1) {
    // Clock minutes get no unit word, only the joining "et": "10 15 20" reads "dix heures quinze
    // et vingt secondes".
    if (count == 3 && !Is(seconds, "00") && !IsAbsent(seconds) && !Is(seconds, "0")) return AppendEt(line) ? 1 : 0;
    return 1;
  }
  return AppendUnit(line, "seconde", field) ? 1 : 0;
}

int32_t Time_AppendDurationUnit_Cfr(int32_t count, const FrTimeFields& fields, int32_t i, char* line) {
  if (line == nullptr || count != 3 || i < 0 || i > 2) return 1;
  const char* field = fields[i];
  if (IsAbsent(field)) return 1;
  const char* minutes = fields[1];
  const char* seconds = fields[2];
  if (i == 0) {
    if (!IsZero(field) && !AppendUnit(line, "heure", field)) return 0;
    // AppendEt writes nothing on an empty line, so an unspoken hour cannot leave a leading "et".
    if ((IsAbsent(minutes) || IsZero(minutes)) && !IsAbsent(seconds) && !IsZero(seconds))
      return AppendEt(line) ? 1 : 0;
    return 1;
  }
  if (i == 1) {
    if (!IsZero(field) && !AppendUnit(line, "minute", field)) return 0;
    // Zero minutes add no "et", since the hour step has already placed it before the seconds.
    if (!IsZero(minutes) && !IsAbsent(seconds) && !IsZero(seconds)) return AppendEt(line) ? 1 : 0;
    return 1;
  }
  if (!IsZero(field) && !AppendUnit(line, "seconde", field)) return 0;
  return 1;
}

int32_t Time_AppendZeroWord_Cfr(char* line, const char* field, int32_t position) {
  if (line == nullptr || field == nullptr) return 1;
  if (position == 0 && Is(field, "00")) return NormWords_Append(line, "minuit");
  return 1;
}

namespace {

// The fields of a span; -1 when one does not fit its buffer.
int32_t SplitSpanFields(const char* content, FrTimeFields& fields) {
  // Fields the content does not reach stay empty strings, which ReadSpan skips just like "N".
  for (auto& f : fields) f[0] = '\0';
  const char* p = content;
  for (int32_t i = 0; i < kFrTimeFieldCount; ++i) {
    while (*p == ' ') ++p;
    int32_t n = 0;
    while (p[n] != '\0' && p[n] != ' ') ++n;
    if (n == 0) break;
    // A field that is too long refuses the whole span. The terminator goes at index n, so
    // kMaxTokenText must be below kWordKeyBytes.
    if (n > kMaxTokenText) return -1;
    std::memcpy(fields[i], p, static_cast<size_t>(n));
    fields[i][n] = '\0';
    p += n;
  }
  return 1;
}

// One span of hours, minutes and seconds; `duration` picks the unit words.
int32_t ReadSpan(NormContext* context, const char* content, int32_t offset, bool duration) {
  if (context == nullptr || context->scratch == nullptr || content == nullptr) return 0;
  FrTimeFields fields;
  if (SplitSpanFields(content, fields) < 0) return -1;
  // The line is borrowed from the context's scratch space and emptied first; a failure midway
  // leaves partial words there but adds no token.
  char* const line = context->scratch->rule[1];
  line[0] = '\0';
  WordAttr attr{};
  // Heure, minute and seconde are feminine, so 1 must be spelled "une".
  attr.kind = kFrGenderFeminine;
  attr.reading = 2;
  bool numberRead = false;
  for (int32_t i = 0; i < 3; ++i) {
    const char* field = fields[i];
    if (field[0] == '\0' || IsAbsent(field)) continue;
    if (i == 0 && IsZero(field)) {
      if (Time_AppendZeroWord_Cfr(line, field, 0) == 0) return 0;
    } else if (i > 0 && numberRead && IsZero(field)) {
      // Once a number has been spoken, a zero field is dropped with its unit: "10 00 00" reads
      // "dix heures".
      continue;
    } else {
      if (NumberSpeller_Cardinal_Cfr(line, field, 0, &attr, 0, nullptr) == 0) return 0;
      numberRead = true;
    }
    // The unit follows its number, so this step must come after the speller.
    const int32_t ok = duration ? Time_AppendDurationUnit_Cfr(3, fields, i, line)
                                : Time_AppendClockWords_Cfr(3, fields, i, line);
    if (ok == 0) return 0;
  }
  if (!duration) {
    if (Is(fields[3], "A") && NormWords_Append(line, "A.M") == 0) return 0;
    if (Is(fields[3], "P") && NormWords_Append(line, "P.M") == 0) return 0;
  }
  // The token and the result cover the whole content, including blanks and any text after the
  // fourth field.
  const auto length = static_cast<int32_t>(std::strlen(content));
  if (NormTokens_Add(context, line, offset, offset + length, kTokenTimeOrDuration) == 0) return 0;
  return length;
}

}  // namespace

int32_t SayAsSpan_Time_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  return ReadSpan(context, content, offset, false);
}

int32_t SayAsSpan_Duration_Cfr(NormContext* context, PatternMatch*, const char* content, int32_t offset) {
  return ReadSpan(context, content, offset, true);
}
