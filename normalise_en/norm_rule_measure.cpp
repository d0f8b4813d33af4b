// Quantities with a unit of measure: a number and a unit (5 km, 12.5kg,
// 20%, 5'10"), a scale word between them (2 million km), a unit after a
// number an earlier rule read (five km, ½ mi), compound units (km/h, sq ft,
// m²), dotted abbreviations (5 Sq.Km.), ranges (5-10 km, 5 km-10 km) and
// two measures joined by a slash (10 km/2 h).
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/abbrev_lists.h"
#include "normalise_en/address_helpers.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/money_rules.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/quantity_text.h"
#include "normalise_en/symbol_reading.h"
#include "normalise_en/token_pattern_list.h"
#include "normalise_en/unit_lists.h"
#include "normalise_en/word_attr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }

constexpr int32_t kMeasureGroups = 3;
// The break code a '/' after a token gives it.
constexpr int32_t kBreakCodeSlash = 8;

enum class Way { kAfterToken, kDigits, kSpelled };

struct MeasureState {
  Way way = Way::kDigits;
  int32_t rangeMode = 0;
  char groups[kMeasureGroups][kWordLineBytes];
  int32_t groupCount = 0;
  char joinerWord[kWordKeyBytes] = "";
  int32_t joinerSeen = 0;
  bool spaced = false;
  bool scaled = false;
  char scale[kWordKeyBytes] = "";
  WordAttr attr{};
  int32_t start = 0;  // the measure's first byte, from the cursor (moves to a range dash)
};

const NormToken* LastToken(const NormContext* context) {
  const int32_t count = context->tokens->count;
  if (count < 1 || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - 1];
}

bool SingleChar(const char* unit) { return unit[0] != '\0' && unit[1] == '\0'; }

int32_t FindKey(const char* unit) { return NormList_FindUnit(UnitList, unit, UnitListCount, 'S'); }

// The number words of the digit groups (way 2): 1, 0 on overflow, -1 for a
// group that is no well-formed number.
int32_t ReadNumbers(char* line, const MeasureState& s, const NormContext* context, int32_t offset) {
  const NormToken* last = LastToken(context);
  for (int32_t g = 0; g < s.groupCount; ++g) {
    if (g > 0 && s.joinerWord[0] != '\0') {
      char joiner[kWordKeyBytes];
      std::strcpy(joiner, s.joinerWord);
      NormHook_RangeJoiner(joiner, context);
      if (NormWords_Append(line, joiner) == 0) return 0;
    }
    const char* digits = s.groups[g];
    if (digits[0] == '+' || digits[0] == '-') {
      const bool dropped = g == 0 && last != nullptr && last->end == offset + s.start;
      if (!dropped && NumberWords_AppendSign(line, digits[0]) == 0) return 0;
      ++digits;
    }
    if (Number_IsGroupedThousands(digits) == 0) return -1;
    if (NumberSpeller_Cardinal(line, digits, 0, &s.attr, 0, kTokenMeasure) == 0) return 0;
  }
  return 1;
}

// The number text that chooses the unit's singular or plural.
const char* NumberForUnit(const MeasureState& s, const NormContext* context) {
  if (s.scaled) return "";
  if (s.way != Way::kDigits) {
    const NormToken* last = LastToken(context);
    return (last != nullptr && last->tokenClass == kTokenFraction) ? "1" : "";
  }
  const char* digits = s.groups[s.groupCount - 1];
  return (digits[0] == '+' || digits[0] == '-') ? digits + 1 : digits;
}

// A one-letter unit and '.' that begin a listed abbreviation (500 B.C.).
bool StartsAbbreviation(const char* unitText) {
  PatternMatch m;
  if (NormPattern_Match(&m, unitText, 0, SpecialTokenPattern, SpecialTokenPatternCount, kPatternModeAbbreviation) <= 0)
    return false;
  return NormList_FindAbbrev(EraAbbrevList, m.text, kEraAbbrevCount, 'I') >= 0 ||
         NormList_FindAbbrev(PeriodAbbrevList, m.text, kPeriodAbbrevCount, 'S') >= 0;
}

// An ASCII foot mark in "a 75' boat": after "a" or "an" and before a word
// in small letters the measure describes a thing, and its mark is a length.
bool AsciiFeetBeforeNoun(const NormContext* context, const char* after) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return false;
  const NormToken& last = table->tokens[table->count - 1];
  if (last.breakCode != 0 || (Str_CaseCompare(last.text, "a") != 0 && Str_CaseCompare(last.text, "an") != 0))
    return false;
  return after[0] == ' ' && (Char_ClassS(after[1]) & kCharSmall) != 0;
}

// Hosts type the foot and inch marks as ASCII quotes, which also open and
// close quotations and stand for minutes and seconds: such a mark is a
// unit only where it reads feet or inches (6'2" tall, 5' tall, a 75' boat).
bool AsciiMarkIsLength(char mark, const NormContext* context, const char* after) {
  if (mark == '\'' && AsciiFeetBeforeNoun(context, after)) return true;
  const char key[2] = {mark, '\0'};
  const int32_t index = FindKey(key);
  if (index < 0) return false;
  char line[kWordLineBytes] = "";
  if (Measure_PrimeUnitWord(line, "2", index, context, after) <= 0) return false;
  return std::strncmp(line, "feet", 4) == 0 || std::strncmp(line, "inch", 4) == 0;
}

// The measure after a '/' that follows a measure or a unit word (10 km/2 h):
// the earlier tokens stretch over this measure and "per" leads it.
bool JoinPerAfterSlash(NormContext* context, int32_t start, int32_t end) {
  NormTokenTable* table = context->tokens;
  if (table->count < 1) return false;
  NormToken& last = table->tokens[table->count - 1];
  bool unitWord = last.tokenClass == kTokenMeasure;
  if (!unitWord && last.tokenClass == kTokenWord)
    unitWord = NormList_FindUnitByWord(UnitList, last.text, UnitListCount, 'I') >= 0;
  if (!unitWord || last.breakCode != kBreakCodeSlash || start != last.end + 1) return false;
  const int32_t first = last.start;
  const int32_t oldEnd = last.end;
  for (int32_t i = table->count - 1; i >= 0; --i) {
    NormToken& t = table->tokens[i];
    if (t.start != first) break;
    if (t.end == oldEnd || t.tokenClass == kTokenMeasure) t.end = end;
  }
  return true;
}

// Adds the measure's tokens. 1, or 0 when the table is full.
int32_t AddTokens(NormContext* context, const MeasureState& s, const char* rangeWord, const char* numbers,
                  const char* units, int32_t offset, int32_t end) {
  Measure_HookWeekday();
  Measure_FixOperatorWords(context);
  const int32_t start = offset + s.start;
  if (JoinPerAfterSlash(context, start, offset + end)) {
    const int32_t from = LastToken(context)->start;
    return (NormTokens_Add(context, "per", from, offset + end, kTokenMeasure) != 0 &&
            NormTokens_Add(context, numbers, from, offset + end, kTokenMeasure) != 0 &&
            NormTokens_Add(context, units, from, offset + end, kTokenMeasure) != 0)
               ? 1
               : 0;
  }
  if (rangeWord[0] != '\0' && NormTokens_Add(context, rangeWord, offset, offset + 1, kTokenMeasure) == 0) return 0;
  return (NormTokens_Add(context, numbers, start, offset + end, kTokenMeasure) != 0 &&
          NormTokens_Add(context, units, start, offset + end, kTokenMeasure) != 0)
             ? 1
             : 0;
}

// The bytes a '.' right after the unit adds to the measure (0 or 1).
int32_t DotAfterUnit(const char* after, const char* unit) {
  if (after[0] != '.') return 0;
  if (NormStr_NextWordIsCapitalised(after + 1) == 0) return 1;
  char dotted[kWordKeyBytes + 1];
  if (std::strlen(unit) + 2 > sizeof dotted) return 0;
  std::strcpy(dotted, unit);
  std::strcat(dotted, ".");
  if (Measure_IsDotNotSentenceEnd(after) != 0 && NormList_FindUnit(DottedUnitList, dotted, DottedUnitCount, 'S') >= 0)
    return 1;
  return 0;
}

}  // namespace

int32_t NormRule_Measure(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  if (text[0] == '\0' || NormChar_IsBlank(text[0]) != 0) return -1;
  // "12 N Oak Rd": a compass letter after a house number is no unit.
  if (Address_StreetFollows(context, text) == 1) return -1;
  MeasureState s;
  const NormToken* last = LastToken(context);
  int32_t p = 0;  // bytes read from the cursor

  // ---- 1. The number ---------------------------------------------------------------
  const bool afterToken = last != nullptr &&
                          (last->tokenClass == kTokenDimension || last->tokenClass == kTokenOrdinal ||
                           last->tokenClass == kTokenFraction) &&
                          (last->end == offset || (last->end == offset - 1 && offset > 0 && text[-1] == ' '));
  if (afterToken) {
    s.way = Way::kAfterToken;
  } else {
    Measure_HookPreviousToken(context, text);
    NormHook_LeadingItem();
    if (offset > 0 && NormChar_IsDash(text[0]) != 0 && last != nullptr && last->tokenClass == kTokenMeasure &&
        last->breakCode == kBreakCodeNone) {
      if (IsDigit(text[1]) && last->end == offset) {
        s.rangeMode = 1;
        p = 1;
      } else if (text[1] == ' ' && IsDigit(text[2]) && last->end == offset - 1) {
        s.rangeMode = 2;
        p = 2;
      }
    }
    const int32_t n = NormPattern_Match(match, text + p, offset + p, MeasureNumberPattern, kMeasureNumberPatternCount,
                                        kPatternModeGroupedNumber);
    if (n > 0) {
      char separator = '\0';
      char joiner = '\0';
      if (NumberGroups_Split(match->text, s.groups, kMeasureGroups, kTokenMeasure, &separator, &s.groupCount, &joiner,
                             s.joinerWord, sizeof s.joinerWord, &s.joinerSeen) < 0 ||
          s.groupCount < 1)
        return -1;
      p += n;
      s.start = s.rangeMode;
      s.way = Way::kDigits;
      if (text[p] == ' ') {
        s.spaced = true;
        ++p;
      }
    } else {
      if (s.rangeMode != 0 || last == nullptr || last->breakCode != kBreakCodeNone ||
          (last->tokenClass != kTokenWord && last->tokenClass != kTokenExpansion) ||
          NumberWords_IsSpelledNumber(context, last->text, &s.attr) == 0)
        return -1;
      s.way = Way::kSpelled;
      p = 0;
    }
  }

  // ---- 2. A scale word -------------------------------------------------------------
  char unitLine[kWordLineBytes] = "";
  int32_t scaleStart = -1;
  int32_t scaleBytes = 0;
  {
    PatternMatch m;
    int32_t n = NormPattern_Match(&m, text + p, offset + p, ScaleWordList, kScaleWordCount, kPatternModeAbbreviation);
    if (n <= 0) n = Measure_MatchScaleWord(&m, text + p, offset + p);
    if (n > 0 && text[p + n] == ' ' && std::strlen(m.text) < sizeof s.scale &&
        Measure_NotUnitContext(m.text, text + p) != 0) {
      if (s.way != Way::kDigits) {
        if (Measure_IsFractionWordNext(context, last->text, &s.attr) != 1) return -1;
      } else {
        WordAttr_SetMeasureReading(context, &s.attr);
      }
      std::strcpy(s.scale, m.text);
      s.scaled = true;
      scaleStart = p;
      scaleBytes = n;
      p += n + 1;
    }
  }

  // ---- 3. The unit -----------------------------------------------------------------
  if (text[p] == ' ') ++p;
  char unit[kWordLineBytes] = "";
  int32_t unitBytes =
      NormPattern_Match(match, text + p, offset + p, CompoundUnitList, CompoundUnitCount, kPatternModeMeasure);
  if (unitBytes > 0) std::strcpy(unit, match->text);
  if (unitBytes <= 0 && s.way == Way::kDigits && !s.spaced && !s.scaled && (text[p] == '\'' || text[p] == '"') &&
      AsciiMarkIsLength(text[p], context, text + p + 1)) {
    unit[0] = text[p];
    unit[1] = '\0';
    unitBytes = 1;
  }
  if (unitBytes > 0 && (unit[0] == '\'' || unit[0] == '"') && IsDigit(unit[1])) {
    // A foot or minute mark before digits (5'10"): the matcher's power
    // items "2" and "3" would glue the inches to it; the mark is the unit.
    unit[1] = '\0';
    unitBytes = 1;
  }
  int32_t index = -1;
  auto scaleAsUnit = [&]() {
    // "m", "t", "b": the word read as a scale is the unit after all.
    if (!s.scaled || FindKey(s.scale) < 0) return false;
    std::strcpy(unit, s.scale);
    index = FindKey(unit);
    s.scaled = false;
    s.scale[0] = '\0';
    p = scaleStart;
    unitBytes = scaleBytes;
    return true;
  };
  bool dottedWay = false;
  if (unitBytes <= 0) {
    if (!scaleAsUnit()) dottedWay = true;
  } else {
    if (SingleChar(unit) && IsDigit(text[p + unitBytes]) && Measure_IsTimeLikeWord(text + p + unitBytes) == 0)
      return -1;
    index = FindKey(unit);
    if (index < 0 && !scaleAsUnit()) index = -1;
  }
  const int32_t uStart = p;  // where the unit's text begins (the scale word when it became the unit)

  // The unit's word and how it is found.
  int32_t wordIndex = -1;  // unit named by its singular or plural (5 meters)
  int32_t slash = -1;      // compound with '/'
  int32_t dottedIndex = -1;
  if (!dottedWay && index < 0) {
    wordIndex = NormList_FindUnitByWord(UnitList, unit, UnitListCount, 'S');
    if (wordIndex < 0) {
      const char* sl = std::strchr(unit, '/');
      if (sl != nullptr && sl != unit) {
        char first[kWordKeyBytes];
        const auto n = static_cast<size_t>(sl - unit);
        if (n < sizeof first) {
          std::memcpy(first, unit, n);
          first[n] = '\0';
          int32_t k = FindKey(first);
          if (k < 0 && n > 1 && first[n - 1] == '.') {
            first[n - 1] = '\0';
            k = FindKey(first);
          }
          if (k >= 0) {
            index = k;
            slash = static_cast<int32_t>(sl - unit);
          }
        }
      }
      if (slash < 0) dottedWay = true;
    }
  }
  if (dottedWay) {
    const int32_t n = NormPattern_Match(match, text + uStart, offset + uStart, PerUnitPattern, kPerUnitPatternCount,
                                        kPatternModeMeasure);
    if (n <= 0) return -1;
    dottedIndex = NormList_FindUnit(DottedUnitList, match->text, DottedUnitCount, 'S');
    if (dottedIndex < 0) return -1;
    std::strcpy(unit, match->text);
    unitBytes = n;
  }

  // A one-letter unit glued to a word before it, or before '.' and a digit.
  if (SingleChar(unit) && dottedIndex < 0) {
    if (last != nullptr && last->tokenClass != kTokenMeasure && last->end == offset &&
        NormTokens_LastIsPlusMinus(context) == 0)
      return -1;
    if (text[uStart + unitBytes] == '.' && IsDigit(text[uStart + unitBytes + 1])) return -1;
  }

  // ---- 4. Checks and number words ---------------------------------------------------
  int32_t end = uStart + unitBytes;  // bytes from the cursor
  if (slash >= 0) {
    // The part after '/': a number or nothing ends the measure before it.
    const char* second = unit + slash + 1;
    if (second[0] == '\0' || NormStr_IsAllDigits(second) != 0) {
      end = uStart + slash;
      unit[slash] = '\0';
      slash = -1;
    }
  }
  const char* after = text + end;
  char rangeWord[kWordKeyBytes] = "";
  if (s.rangeMode != 0) {
    // The unit before the dash must be this one ("5 km-10 km").
    const char* span = text - offset;
    const auto n = static_cast<int32_t>(std::strlen(unit));
    const bool same = last->end - n >= 0 && last->end <= offset && std::strncmp(span + last->end - n, unit, static_cast<size_t>(n)) == 0;
    if (same) {
      Range_JoinWord(rangeWord, context, after);
    } else if (s.rangeMode == 2) {
      return -1;
    } else {
      // The dash is this number's own: not spoken, and the measure starts at it.
      char signedGroup[kWordLineBytes];
      if (std::strlen(s.groups[0]) + 2 > sizeof signedGroup) return -1;
      signedGroup[0] = '-';
      std::strcpy(signedGroup + 1, s.groups[0]);
      std::strcpy(s.groups[0], signedGroup);
      s.start = 0;
    }
  }
  const int32_t checkIndex = index >= 0 ? index : wordIndex;
  if (dottedIndex < 0) {
    const char* number = s.way == Way::kDigits ? s.groups[0] : "";
    // A foot mark before a noun reads feet, so the minute-mark tests do not
    // apply to it.
    const bool feetBeforeNoun = std::strcmp(unit, "'") == 0 && AsciiFeetBeforeNoun(context, text + uStart + unitBytes);
    if (!feetBeforeNoun &&
        Measure_IsUnitException(checkIndex, s.spaced ? 1 : 0, number, s.way == Way::kDigits ? s.groupCount : 0,
                                context, text + uStart + unitBytes) != 0)
      return -1;
    if (SingleChar(unit) && text[uStart + 1] == '.' && IsLetter(text[uStart + 2]) && StartsAbbreviation(text + uStart))
      return -1;
  }

  char numbers[kWordLineBytes] = "";
  if (s.way != Way::kDigits) {
    if (!s.scaled && Measure_IsFractionWordNext(context, last->text, &s.attr) != 1) return -1;
  } else {
    WordAttr_SetMeasureReading(context, &s.attr);
    const int32_t r = ReadNumbers(numbers, s, context, offset);
    if (r < 0) return -1;
    if (r == 0) return 0;
  }
  Measure_HookCompound();
  Measure_HookUnit();
  Measure_HookUnitWord();
  if (s.scaled && NumberWords_AppendScaleWord(unitLine, s.scale, kTokenMeasure) == 0) return 0;

  // ---- 5. Unit words ---------------------------------------------------------------------
  const char* number = NumberForUnit(s, context);
  if (dottedIndex >= 0) {
    int32_t adjust = 0;
    if (Measure_AppendDottedUnit(unitLine, number, dottedIndex, after, &adjust) <= 0) return 0;
    end += adjust;
  } else if (wordIndex >= 0) {
    if (NormWords_Append(unitLine, unit) == 0) return 0;
  } else if (std::strcmp(unit, "'") == 0 && AsciiFeetBeforeNoun(context, after)) {
    if (NormWords_Append(unitLine, "feet") == 0) return 0;
  } else {
    if (Measure_PrimeUnitWord(unitLine, number, index, context, after) <= 0) return 0;
    if (slash >= 0) {
      const int32_t r = Measure_AppendPerUnit(unitLine, unit + slash + 1, context);
      if (r == 0) return 0;
    }
  }

  // ---- 6. After the unit ----------------------------------------------------------------
  if (dottedIndex < 0) {
    if (text[end] == '.') {
      end += DotAfterUnit(text + end, unit);
    } else if (text[end] != '\0' && NormChar_IsBlank(text[end]) == 0) {
      // A letter opening a hyphenated word ("3 t-shirts") is no unit.
      if (SingleChar(unit) && text[end] == '-' && IsLetter(text[end + 1])) return -1;
      PatternMatch m;
      if (NormPattern_Match(&m, text + end, offset + end, JoinedWordPattern, kJoinedWordPatternCount,
                            kPatternModeMeasure) > 0)
        NormHook_JoinNextWord(m.text);
    }
  }
  if (AddTokens(context, s, rangeWord, numbers, unitLine, offset, end) == 0) return 0;
  return end;
}
