/*
 * Supplies the words that go with the numbers of a clock time or duration, and the tests that
 * decide whether a piece of text is a time at all. The clock and duration functions are called per
 * field, with the field's index, and add what follows that field to the word line: "o'clock", a
 * unit, "and" or the suffix. They return 0 when a word does not fit and 1 otherwise, also when
 * there was nothing to add. The tests look at the last tokens, the text after the candidate or the
 * marks inside it.
 */
#include "normalise_en/time_helpers.h"

#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/context_names.h"
#include "normalise_en/date_helpers.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && Str_CaseCompare(a, b) == 0; }

// Leading digits as a value ("N" and no digits: 0); long runs saturate.
int32_t FieldValue(const char* field) {
  int32_t v = 0;
  // The limit is tested before the multiplication, so the largest result is 999999999 and int32_t
  // cannot overflow. Later digits are passed over: "1234567890" gives 123456789.
  for (int32_t i = 0; field != nullptr && IsDigit(field[i]); ++i) v = v < 100000000 ? v * 10 + (field[i] - '0') : v;
  return v;
}
// "0" is a present field and is not absent, although FieldValue gives 0 for both "0" and "N".
bool IsAbsent(const char* field) { return field == nullptr || std::strcmp(field, "N") == 0; }

constexpr const char* kAmForms[] = {"A.M.", "A.M", "AM", "AM."};
constexpr const char* kPmForms[] = {"P.M.", "P.M", "PM", "PM."};
constexpr const char* kPstForms[] = {"PST", "PST."};

template <size_t N>
bool InForms(const char* word, const char* const (&forms)[N]) {
  for (const char* f : forms)
    if (Same(word, f)) return true;
  return false;
}
bool IsZoneSuffix(const char* s) { return InForms(s, kAmForms) || InForms(s, kPmForms) || InForms(s, kPstForms); }

// Appends each word with a blank; 0 with the line as it was when one does
// not fit.
bool AppendWords(char* line, std::initializer_list<const char*> words) {
  // If no NUL is found within kWordLineBytes this equals that size, and the restore below then
  // writes nothing. The restore covers the words of one call only; words added by an earlier call
  // stay.
  const auto before = static_cast<int32_t>(strnlen(line, kWordLineBytes));
  for (const char* w : words) {
    if (NormWords_Append(line, w) == 0) {
      if (before < kWordLineBytes) line[before] = '\0';
      return false;
    }
  }
  return true;
}

bool IsTimeContextWord(const char* word) {
  return word != nullptr && word[0] != '\0' &&
         NormList_FindStringLinearCI(TimeContextWords, word, kTimeContextWordCount) >= 0;
}

}  // namespace

int32_t Time_AppendZeroWord(char* line, const char* field, int32_t suppress) {
  if (line == nullptr || field == nullptr) return 0;
  // Only these two spellings get the word. A suppressed or other field is a success with nothing
  // added, so 0 is left to mean a null argument or a full line.
  if (suppress != 0 || !(std::strcmp(field, "0") == 0 || std::strcmp(field, "00") == 0)) return 1;
  return NormWords_Append(line, "zero");
}

// Call it for the fields in rising order: index 0 reads the suffix to decide on "o'clock", and the
// last index may empty it. For 10:05:30 with the suffix "pm" and a count of 3, index 0 adds
// nothing, index 1 adds "and", and index 2 adds "seconds" and "PM".
int32_t Time_AppendClockWords(int32_t count, const TimeFields& fields, int32_t index, char* line, int32_t sayAs,
                              char* suffix) {
  if (line == nullptr) return 0;
  const int32_t minutes = FieldValue(fields[1]);
  const int32_t seconds = FieldValue(fields[2]);
  if (sayAs != 0) {
    if (count != 3) return 1;
    if (index == 0 && minutes == 0 && std::strcmp(fields[3], "A") != 0 && std::strcmp(fields[3], "P") != 0)
      return AppendWords(line, {"o'clock"}) ? 1 : 0;
    if (index == 1) {
      // The minutes get their unit only when no hour was given.
      if (IsAbsent(fields[0]) && !AppendWords(line, {minutes < 2 ? "minute" : "minutes"})) return 0;
      if (seconds > 0 && !AppendWords(line, {"and"})) return 0;
      return 1;
    }
    if (index == 2 && seconds > 0) return AppendWords(line, {seconds < 2 ? "second" : "seconds"}) ? 1 : 0;
    return 1;
  }
  if (count >= 4) return 1;
  const char* s = suffix != nullptr ? suffix : "";
  // A suffix that will be spoken as AM, PM or Pacific Standard Time rules out "o'clock"; an
  // unknown suffix does not.
  if ((count == 2 || count == 3) && index == 0 && minutes == 0 && (s[0] == '\0' || !IsZoneSuffix(s)) &&
      !AppendWords(line, {"o'clock"}))
    return 0;
  if (count == 3 && index == 1 && seconds > 0 && !AppendWords(line, {"and"})) return 0;
  if (count == 3 && index == 2 && seconds > 0 && !AppendWords(line, {seconds < 2 ? "second" : "seconds"})) return 0;
  if (index == count - 1 && s[0] != '\0') {
    bool ok = true;
    bool said = true;
    if (InForms(s, kAmForms)) ok = AppendWords(line, {"AM"});
    else if (InForms(s, kPmForms)) ok = AppendWords(line, {"PM"});
    else if (InForms(s, kPstForms)) ok = AppendWords(line, {"Pacific", "Standard", "Time"});
    else said = false;
    if (!ok) return 0;
    // The caller's buffer is changed, so it must be writable. Emptied means the suffix has been
    // said; an unknown suffix is left as it was, and the caller can tell the two apart.
    if (said && suffix != nullptr) suffix[0] = '\0';
  }
  return 1;
}

int32_t Time_AppendDurationUnit(int32_t count, const TimeFields& fields, int32_t index, char* line) {
  if (line == nullptr || index < 0 || index >= kTimeFieldCount) return 0;
  const char* field = fields[index];
  // An absent minutes field leaves here, before the "and": the fields "1", "N", "5" add "hour",
  // nothing and "seconds".
  if (IsAbsent(field)) return 1;
  // Goes by spelling, not value, so "0" takes the plural.
  const bool one = std::strcmp(field, "1") == 0 || std::strcmp(field, "01") == 0;
  if (index == 0) return AppendWords(line, {one ? "hour" : "hours"}) ? 1 : 0;
  if (index == 1) {
    if (!AppendWords(line, {one ? "minute" : "minutes"})) return 0;
    // Tests presence, not value: seconds of "0" still bring the "and", unlike in the clock words.
    if (count > 2 && !IsAbsent(fields[2]) && !AppendWords(line, {"and"})) return 0;
    return 1;
  }
  return AppendWords(line, {one ? "second" : "seconds"}) ? 1 : 0;
}

char Time_UnitLetter(const char* word) {
  if (Same(word, "h")) return 'H';
  if (Same(word, "min")) return 'M';
  // The longer forms get a letter of their own, so callers can tell "hr" from "h".
  if (Same(word, "hr") || Same(word, "hrs")) return 'A';
  return 0;
}

int32_t Time_IsNotClockTime(const NormContext* context, int32_t kind, char separator, const char* after,
                            int32_t afterLength) {
  if (kind == 2) {
    if (separator != ':' || afterLength > 0) return 0;
    const char* last = Date_TokenText(context, 0);
    // A colon pair with nothing after it, straight after one of these book names, is taken as a
    // verse reference.
    return (ContextName_Is(last, kContextNameVerseBookA) != 0 || ContextName_Is(last, kContextNameVerseBookB) != 0)
               ? 1
               : 0;
  }
  if (kind == 1 && separator == '\0') {
    char word[kWordKeyBytes];
    Date_NextWord(after, word, sizeof word);
    // A bare number passes as a time only when the next word is a time context word.
    return IsTimeContextWord(word) ? 0 : 1;
  }
  return 0;
}

int32_t Time_HasContextWord(const NormContext* context, const char* after, int32_t* found) {
  const int32_t n = (context != nullptr && context->tokens != nullptr) ? context->tokens->count : 0;
  // Looks back at two tokens at most and never reaches the first one in the table: with 3 tokens
  // it examines the third and second, with 2 only the second.
  const int32_t examined = n >= 3 ? 2 : (n == 2 ? 1 : 0);
  for (int32_t back = 0; back < examined; ++back) {
    const NormToken& t = context->tokens->tokens[n - 1 - back];
    // A token with a break ends the search back before its own text is compared; the word after is
    // still tried.
    if (t.breakCode != 0) break;
    if (IsTimeContextWord(t.text)) {
      if (found != nullptr) *found = 1;
      return 1;
    }
  }
  char word[kWordKeyBytes];
  Date_NextWord(after, word, sizeof word);
  if (IsTimeContextWord(word)) {
    if (found != nullptr) *found = 1;
    return 1;
  }
  return 0;
}

int32_t Time_HourLetterToColon(char* buffer, int32_t bufferSize, int32_t* k, const char* text) {
  if (buffer == nullptr || buffer[0] == '\0' || k == nullptr || text == nullptr) return 0;
  // Keeps room for the colon and the NUL behind it.
  if (*k >= bufferSize - 1) return 0;
  if (*k >= 1) {
    if (!IsDigit(buffer[*k - 1]) || text[0] != 'h') return 0;
    // A digit must follow the 'h' directly or after one character, so both "10h30" and "10h 30"
    // turn the buffer "10" into "10:". The NUL test keeps text[2] from being read past the end.
    if (!(IsDigit(text[1]) || (text[1] != '\0' && IsDigit(text[2])))) return 0;
    buffer[*k] = ':';
    buffer[*k + 1] = '\0';
    ++*k;
    return 1;
  }
  if (IsDigit(text[0]) || (text[0] != '\0' && IsDigit(text[1]))) {
    buffer[0] = ':';
    buffer[1] = '\0';
    *k = 1;
  }
  return 0;
}

int32_t Time_IsValueOne(int32_t value) { return value == 1 ? 1 : 0; }

int32_t Time_AppendOhMinutes(char* line, const char* minutes, int32_t index) {
  if (line == nullptr || minutes == nullptr || index != 1 || minutes[0] != '0') return 0;
  // Takes "01" to "09" only; "00" is refused by its value and "5" by its first character.
  if (NormStr_IsAllDigits(minutes) == 0 || std::strlen(minutes) != 2 || FieldValue(minutes) < 1) return 0;
  char words[kWordLineBytes] = "";
  WordAttr attr{};
  // Spelled into a local buffer, so a failure leaves `line` untouched. Only the second digit is
  // passed: "05" gives "oh " and the word for 5.
  if (NumberSpeller_Cardinal(words, minutes + 1, 0, &attr, 0, kTokenTimeOrDuration) == 0) return 0;
  if (std::strlen(words) + 3 > static_cast<size_t>(kMaxWordLine)) return 0;
  // Writes from the start of the line, replacing what it held.
  std::strcpy(line, "oh ");
  std::strcat(line, words);
  return 1;
}

int32_t Time_HasPointAtTwo(const char* text) {
  if (text == nullptr) return 0;
  const char* dot = std::strchr(text, '.');
  // Only the first point counts: "10.30" passes, while "9.30" has it at 1 and "10." has nothing
  // after it.
  return (dot != nullptr && dot - text == 2 && dot[1] != '\0') ? 1 : 0;
}

int32_t Time_HasNoFieldMark(const char* text, char separator) {
  if (separator != '.' || text == nullptr) return 0;
  // Empty text has no mark and gives 1.
  return std::strpbrk(text, ":.'\"") == nullptr ? 1 : 0;
}
