// The time recogniser: clock times and short durations at the cursor
// (10:30, 7.45 am, 10:30:15, 10h30, 5'30", 5:30 min), read as words and
// added as time tokens. Digit pairs that are no time (a chapter and verse,
// a '.' number without a time word near, a dash range) are left to the
// later rules.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/time_helpers.h"
#include "normalise_en/token_pattern_list.h"
#include "normalise_en/word_attr.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) {
  return (Char_ClassU(static_cast<unsigned char>(c)) & (kCharCapital | kCharSmall)) != 0;
}

constexpr const char* kTimePattern[] = {"##NUM##", ":", ".", "'", "\"", "h", "hr", "hrs", "m", "min", "s"};
constexpr int32_t kTimePatternCount = static_cast<int32_t>(sizeof kTimePattern / sizeof kTimePattern[0]);
// The break code of a token that a dash follows.
constexpr int32_t kBreakCodeDash = 7;

bool IsAbsent(const char* field) { return std::strcmp(field, "N") == 0; }
bool IsZeroField(const char* field) { return std::strcmp(field, "0") == 0 || std::strcmp(field, "00") == 0; }
int32_t Length(const char* s) { return static_cast<int32_t>(std::strlen(s)); }
int32_t Value(const char* field) {
  int32_t v = 0;
  for (int32_t i = 0; IsDigit(field[i]) && i < 6; ++i) v = v * 10 + (field[i] - '0');
  return v;
}

// The buffers of one call, on the rule's stack.
struct TimeWork {
  char text[kWordLineBytes];        // the time as written, 'h' read as ':'
  char normalised[kWordLineBytes];  // colon fields
  char ending[kWordKeyBytes];       // a letter ending cut off the time
  char suffix[kWordKeyBytes];       // the clock word after it, as written
  char line[kWordLineBytes];        // the words
  char scratch[kWordLineBytes];
  TimeFields fields;
};

// The clock word after one blank: its bytes (with a final '.' unless the
// next word begins a sentence), 0 when the word is no clock word.
int32_t MatchSuffix(const char* after, PatternMatch* work, char* suffix, char* letter) {
  suffix[0] = '\0';
  *letter = 0;
  if (NormPattern_Match(work, after, 0, SpecialTokenPattern, SpecialTokenPatternCount, kPatternModeAbbreviation) <= 0)
    return 0;
  int32_t n = 0;
  while (n < kMaxTokenText && (IsLetter(work->text[n]) || work->text[n] == '.') && after[n] == work->text[n]) ++n;
  while (n > 0 && after[n - 1] == '.' && (n < 2 || after[n - 2] == '.')) --n;
  if (n == 0) return 0;
  if (after[n - 1] != '.' && after[n] == '.' && n < kMaxTokenText) ++n;
  if (after[n - 1] == '.' && NormStr_NextWordIsCapitalised(after + n) != 0) --n;
  if (n == 0 || IsLetter(after[n]) || IsDigit(after[n])) return 0;
  char word[kWordKeyBytes];
  std::memcpy(word, after, static_cast<size_t>(n));
  word[n] = '\0';
  char key[kWordKeyBytes];
  if (word[n - 1] == '.') {
    if (NormStr_RemoveChars(word, key, sizeof key, ".") < 0) return 0;
  } else {
    std::memcpy(key, word, static_cast<size_t>(n) + 1);
  }
  if (NormList_FindStringLinearCI(ClockWordList, key, kClockWordCount) < 0) return 0;
  std::memcpy(suffix, word, static_cast<size_t>(n) + 1);
  *letter = Time_UnitLetter(key);
  return n;
}

bool InTimeContext(const NormContext* context) {
  const int32_t n = context->tokens->count;
  if (n < 1) return false;
  const NormToken& last = context->tokens->tokens[n - 1];
  // A comma ends the phrase of the word before it: "5 km/h, 1.5 km" is no
  // time after "hour".
  if (last.text[0] != '\0' && last.breakCode != kBreakCodeComma &&
      NormList_FindStringLinearCI(TimeContextWords, last.text, kTimeContextWordCount) >= 0)
    return true;
  if (last.tokenClass == kTokenTimeOrDuration && last.breakCode == kBreakCodeDash) return true;
  return n >= 2 && context->tokens->tokens[n - 2].tokenClass == kTokenTimeOrDuration && last.text[0] == '\0';
}

// Feet and inches take the same marks as minutes and seconds: before
// "tall" or "high" they are a height (6'2" tall), which the measure rule
// reads.
bool IsHeightAfter(const char* after) {
  const char* p = after;
  while (NormChar_IsBlank(*p) != 0) ++p;
  char word[8];
  int32_t n = 0;
  while (n < 7 && IsLetter(p[n])) {
    word[n] = p[n];
    ++n;
  }
  word[n] = '\0';
  if (IsLetter(p[n])) return false;
  return Str_CaseCompare(word, "tall") == 0 || Str_CaseCompare(word, "high") == 0;
}

// Appends a field's number words: 1, or 0 when they do not fit.
bool AppendNumber(char* line, const char* field, const WordAttr* attr) {
  return NumberSpeller_Cardinal(line, field, 0, attr, 0, kTokenTimeOrDuration) != 0;
}

}  // namespace

int32_t NormRule_Time(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  // A dash between two times joins them: 10:30-11:30 is ten thirty to
  // eleven thirty.
  const int32_t tokenCount = context->tokens->count;
  int32_t lead = 0;
  if ((text[0] == '-' || static_cast<unsigned char>(text[0]) == 0x96) && IsDigit(text[1]) && tokenCount > 0 &&
      context->tokens->tokens[tokenCount - 1].tokenClass == kTokenTimeOrDuration &&
      context->tokens->tokens[tokenCount - 1].end == offset)
    lead = 1;
  if (!IsDigit(text[lead])) return -1;
  // The time text.
  int32_t consumed =
      NormPattern_Match(match, text + lead, offset + lead, kTimePattern, kTimePatternCount, kPatternModeTime);
  if (consumed <= 0) return -1;
  consumed += lead;
  TimeWork w;
  std::strcpy(w.line, lead > 0 ? "to " : "");
  w.suffix[0] = '\0';
  w.ending[0] = '\0';
  std::memcpy(w.text, match->text, sizeof w.text);
  int32_t k = Length(w.text);
  bool hourLetter = false;
  while (Time_HourLetterToColon(w.text, sizeof w.text, &k, text + consumed) == 1) {
    PatternMatch rest{};
    const int32_t m =
        NormPattern_Match(&rest, text + consumed + 1, 0, kTimePattern, kTimePatternCount, kPatternModeTime);
    if (m <= 0 || NormStr_Append(w.text, sizeof w.text, rest.text) == 0) return -1;
    consumed += 1 + m;
    k = Length(w.text);
    hourLetter = true;
  }
  // Unit letters glued on with more digits after them (5h30m20s) are no
  // clock time this rule reads.
  {
    int32_t i = consumed;
    while (IsLetter(text[i])) ++i;
    if (i > consumed && IsDigit(text[i])) return -1;
  }
  NumberToken_SplitSuffix(w.text, sizeof w.text, w.ending, sizeof w.ending);
  int32_t unitForm = 0;
  if (w.text[0] == '\0' || Time_NormaliseUnits(w.text, w.normalised, sizeof w.normalised, &unitForm) == 0) return -1;
  const int32_t timeEnd = consumed;
  if (unitForm != 0 && std::strchr(w.text, '\'') != nullptr && IsHeightAfter(text + timeEnd)) return -1;

  // A clock word after one blank.
  char letter = 0;
  if (text[consumed] == ' ') {
    PatternMatch work{};
    const int32_t n = MatchSuffix(text + consumed + 1, &work, w.suffix, &letter);
    if (n > 0) consumed += 1 + n;
  }
  const bool hasSuffix = w.suffix[0] != '\0';

  // Time context.
  bool timeContext = lead > 0 || InTimeContext(context);

  // Fields and tests.
  char separator = '\0';
  int32_t g = 0;
  char joiner = '\0';
  char joinerWord[8] = "";
  int32_t joinerSeen = 0;
  if (NumberGroups_Split(w.normalised, w.fields, kTimeFieldCount, kTokenTimeOrDuration, &separator, &g, &joiner,
                         joinerWord, sizeof joinerWord, &joinerSeen) < 0 ||
      g < 1)
    return -1;
  if (NormChar_IsDash(separator) != 0) return -1;
  const bool rangeDash = joiner == '-';
  for (int32_t f = g; f < kTimeFieldCount; ++f) std::strcpy(w.fields[f], "N");
  const bool fieldMark = separator == ':' || separator == '.' || separator == '\'' || separator == '"';
  if (!fieldMark && !rangeDash && !timeContext) return -1;
  if (g == 1 && !timeContext && !rangeDash) return -1;
  if (letter == 'M' && g == 2) {
    std::memcpy(w.fields[2], w.fields[1], sizeof w.fields[2]);
    std::memcpy(w.fields[1], w.fields[0], sizeof w.fields[1]);
    std::strcpy(w.fields[0], "N");
    g = 3;
  }
  if (unitForm != 0 && std::strcmp(w.fields[0], "99") == 0) std::strcpy(w.fields[0], "N");
  if (g == 2 && separator == '.' && !timeContext && letter == 0) {
    int32_t found = 0;
    if (Time_HasContextWord(context, text + timeEnd, &found) == 1) {
      timeContext = true;
    } else {
      if (!(tokenCount > 0 && context->tokens->tokens[tokenCount - 1].tokenClass == kTokenNumberOrDate && rangeDash)) return -1;
    }
  }
  const int32_t hoursLength = IsAbsent(w.fields[0]) ? 0 : Length(w.fields[0]);
  const int32_t minutesLength = Length(w.fields[1]);
  if (!timeContext && letter == 0) {
    if (hoursLength > 2) return -1;
    if (g == 2 && (separator == '.' || minutesLength != 2)) return -1;
    if (g > 2 && minutesLength != 2 && !(hourLetter && std::strchr(w.normalised, ':') != nullptr)) return -1;
  } else if (hoursLength > 2 || (g >= 2 && !IsAbsent(w.fields[1]) && minutesLength > 2)) {
    return -1;
  }
  if (g == 3) {
    const char* s = w.fields[2];
    if (Length(s) >= 3 && !(IsDigit(s[0]) && IsDigit(s[1]) && s[2] == '.' && s[3] != '\0')) return -1;
    if (separator == '.' && !timeContext && letter == 0 && !rangeDash) return -1;
  }
  if (unitForm == 0 && !IsAbsent(w.fields[0]) && Value(w.fields[0]) > 24) return -1;
  if (g >= 2 && !IsAbsent(w.fields[1]) && Value(w.fields[1]) > 59) return -1;
  if (g >= 3 && !IsAbsent(w.fields[2]) && Value(w.fields[2]) > 60) return -1;
  if (unitForm == 0 && (g == 2 || g == 3) && fieldMark && !timeContext && letter == 0 &&
      Time_IsNotClockTime(context, 2, separator, nullptr, hasSuffix ? Length(w.suffix) : 0) == 1)
    return -1;
  if (g == 1 && Time_IsNotClockTime(context, 1, '\0', text + timeEnd, Length(text + timeEnd)) == 1) return -1;
  if (Time_HookAccept() == 0) return -1;

  // Words.
  WordAttr attr{};
  WordAttr_SetTimeReading(context, &attr);
  char* line = w.line;
  if (!IsAbsent(w.fields[0])) {
    if (IsZeroField(w.fields[0])) {
      if (Time_AppendZeroWord(line, w.fields[0], 0) == 0) return 0;
    } else if (!AppendNumber(line, w.fields[0], &attr)) {
      return 0;
    }
  }
  if (Time_AppendClockWords(g, w.fields, 0, line, 0, w.suffix) == 0) return 0;
  for (int32_t f = 1; f < g; ++f) {
    const char* field = w.fields[f];
    if (!IsAbsent(field) && !IsZeroField(field)) {
      w.scratch[0] = '\0';
      // "oh five" only after an hour: 5'05" is five minutes, not oh five.
      if (!IsAbsent(w.fields[0]) && Time_AppendOhMinutes(w.scratch, field, f) == 1) {
        if (NormStr_Append(line, kWordLineBytes, w.scratch) == 0) return 0;
      } else if (!AppendNumber(line, field, &attr)) {
        return 0;
      }
    }
    if (Time_AppendClockWords(g, w.fields, f, line, 0, w.suffix) == 0) return 0;
  }
  NormHook_AcceptFollowing();

  // Tokens.
  Date_ExpandWeekdayToken(context);
  if (NormTokens_Add(context, line, offset, offset + consumed, kTokenTimeOrDuration) == 0) return 0;
  return consumed;
}
