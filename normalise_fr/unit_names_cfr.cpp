// Writing a French unit after its number: singular or plural name, the
// minutes and seconds of "5 h 30 m" and "5 m 30 s", "par" and a unit after
// a slash, the short unit list, and the gender a unit gives its number.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

// Units the long list lacks, searched case-sensitively from the first entry.
// Names written for this engine. "pdls" has no plural of its own: the
// singular is read.
const UnitEntry ShortUnitList_Cfr[kShortUnitListCountCfr] = {
    {"a", "are", "ares", ""},
    {"acs", "acres", "acres", ""},
    {"cd", "candela", "candelas", ""},
    {"ct", "carat", "carats", ""},
    {"dyn", "dine", "dines", ""},
    {"f", "fahrenheit", "fahrenheits", ""},
    {"fahr.", "fahrenheit", "fahrenheits", ""},
    {"h", "heure", "heures", ""},
    {"h/", "heure sur", "heures sur", ""},
    {"j", "joule", "joules", ""},
    {"j/", "jour sur", "jours sur", ""},
    {"k", "kelvin", "kelvins", ""},
    {"kcal", "kilocalorie", "kilocalories", ""},
    {"kgf", "kilogramme force", "kilogrammes force", ""},
    {"l", "litre", "litres", ""},
    {"lbf", "livre force", "livres force", ""},
    {"m", "m\xe8tre", "m\xe8tres", ""},
    {"m.", "m\xe8tre", "m\xe8tres", ""},
    {"mbar", "millibar", "millibars", ""},
    {"min", "minute", "minutes", "F"},
    {"min.", "minute", "minutes", "F"},
    {"ms", "milliseconde", "millisecondes", "F"},
    {"ns", "nanoseconde", "nanosecondes", "F"},
    {"pdl", "poundal", "poundals", ""},
    {"pdls", "poundals", "", ""},
    {"r", "rankine", "rankine", ""},
    {"s", "seconde", "secondes", "F"},
    {"st", "st\xe8re", "st\xe8res", ""},
    {"st.", "st\xe8re", "st\xe8res", ""},
    {"t", "tonne", "tonnes", ""},
    {"w", "watt", "watts", ""},
};

// The array size comes from the header, so a string added here needs its count raised there; with
// fewer strings than the count the list still compiles and ends in null pointers. The accented
// letters and signs are single Latin-1 bytes.
const char* const UnitPatternList_Cfr[kUnitPatternCountCfr] = {
    "degr\xe9s C", "\xb0 C", "\xb0 F", "\xb0 K", "A.M", "##ALPHA##", "/", "%", "2", "3", "\xb0", "\xb2", "\xb3",
    "\xb5",
};
const char* const ShortUnitPatternList_Cfr[kShortUnitPatternCountCfr] = {"/", ".", "##ALPHA##"};
const char* const MeasureScaleAbbrevList_Cfr[kMeasureScaleAbbrevCountCfr] = {"M", "Md", "md", "mil"};
// The apostrophe and the hyphen are listed in several byte forms: "'" and 0x92, then "-", the
// Windows-1252 dashes 0x96 and 0x97, and the soft hyphen 0xAD.
const char* const WordJoinPatternList_Cfr[kWordJoinPatternCountCfr] = {
    "##ALPHA##", "##HIGHAL##", "'", "\x92", "-", "\x96", "\x97", "\xad",
};

namespace {

// A fixed-size name field as a NUL-ended word.
struct Name {
  // Room for a field filled to its last byte plus the NUL added after it. The plural goes through
  // the same buffer, so its field may be at most one byte longer than the singular's.
  char text[sizeof UnitEntry::singular + 2];
};

// The length search stops at the field's own size, because a name that fills its field has no NUL
// there.
Name FieldText(const char* field, size_t size) {
  Name name{};
  const size_t n = strnlen(field, size);
  std::memcpy(name.text, field, n);
  name.text[n] = '\0';
  return name;
}

// The singular, or the plural when asked and there is one.
Name UnitName(const UnitEntry& unit, bool plural) {
  // An empty plural falls through to the singular: "pdls" after 5 gives "poundals".
  if (plural && unit.plural[0] != '\0') return FieldText(unit.plural, sizeof unit.plural);
  return FieldText(unit.singular, sizeof unit.singular);
}

// The number's value with its group blanks removed; saturates instead of
// overflowing, since only "is it 1" and "is it above 1" are asked.
int64_t NumberValue(const char* number) {
  int64_t value = 0;
  for (const char* p = number; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == ' ' || c == 0xA0) continue;
    // Stops at the first other character, so "1,5" gives 1, "1 000" gives 1000, and an empty text
    // or one that starts with a sign gives 0.
    if (c < '0' || c > '9') break;
    // The largest value still multiplied is 10^12, which gives at most 10^13 + 9, far inside 64
    // bits; above that the value stays as it is.
    value = value > 1000000000000LL ? value : value * 10 + (c - '0');
  }
  return value;
}

// Gives the token written last, open to change because the "m" and "s" case below rewrites it. A
// missing table, or a count outside 1 to kMaxSpanTokens, gives null, and the callers then read the
// unit without looking back.
NormToken* LastToken(NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  NormTokenTable* table = context->tokens;
  if (table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// Only the first bytes are compared, so "heure" also matches "heures". A text shorter than the
// prefix does not match.
bool BeginsWith(const char* text, const char* prefix) {
  const int32_t n = static_cast<int32_t>(std::strlen(prefix));
  return static_cast<int32_t>(strnlen(text, kWordKeyBytes)) >= n && Str_CaseCompareN(text, prefix, n) == 0;
}

// Copies without a length check: the text must fit the token's field together with its NUL. The
// caller passes only "minute" or "minutes".
void SetText(NormToken* token, const char* text) {
  const size_t n = std::strlen(text);
  std::memcpy(token->text, text, n + 1);
}

// Appends a word and, when `plural`, an "s" to it.
int32_t AppendWord(char* words, const char* word, bool plural) {
  // The word, its "s" and the NUL must fit in kWordKeyBytes; the words passed here are "minute"
  // and "seconde".
  char buffer[kWordKeyBytes];
  const size_t n = std::strlen(word);
  std::memcpy(buffer, word, n);
  if (plural) buffer[n] = 's';
  buffer[n + (plural ? 1 : 0)] = '\0';
  return NormWords_Append(words, buffer);
}

}  // namespace

// Looks at the last token to settle what "m" and "s" mean. In "5 h 30 m" the token "heures" turns
// "m" into "minutes". In "5 m 30 s" the "m" was already written as "m\xe8tres", so it is changed
// to "minutes" before "secondes" is added. With any other last token, or none, the unit's own name
// is used. Returns 0 when an argument is bad or the word was not added.
int32_t Measure_PrimeUnitWord_Cfr(char* words, const char* number, int32_t unitIndex, const WordAttr*,
                                  NormContext* context) {
  if (words == nullptr || number == nullptr || unitIndex < 0 || unitIndex >= kUnitListCountCfr) return 0;
  const UnitEntry& unit = UnitList_Cfr[unitIndex];
  const int64_t value = NumberValue(number);
  NormToken* last = LastToken(context);
  if (last != nullptr && std::strcmp(unit.key, "m") == 0 && BeginsWith(last->text, "heure"))
    return AppendWord(words, "minute", value > 1);
  if (last != nullptr && std::strcmp(unit.key, "s") == 0) {
    if (BeginsWith(last->text, "minute")) return AppendWord(words, "seconde", value > 1);
    if (std::strcmp(last->text, "m\xe8tre") == 0 || std::strcmp(last->text, "m\xe8tres") == 0) {
      // Written before it is known the line fits, so undone when it does not.
      char kept[kWordKeyBytes];
      std::memcpy(kept, last->text, sizeof kept);
      // The accented letter is one byte, so index 5 is the "s" of the plural and the NUL of the
      // singular; the new word keeps the same number.
      SetText(last, last->text[5] == 's' ? "minutes" : "minute");
      if (AppendWord(words, "seconde", value > 1) != 0) return 1;
      std::memcpy(last->text, kept, sizeof kept);
      return 0;
    }
  }
  // A comma, a point or any value but 1 asks for the plural, so "0" and "1,5" take it. The minute
  // and second cases above take it only when the whole part is above 1.
  const bool plural = std::strchr(number, ',') != nullptr || std::strchr(number, '.') != nullptr || value != 1;
  return NormWords_Append(words, UnitName(unit, plural).text);
}

// Returns 1 when "par" and the unit were added, 0 when they do not fit, and -1 for a null argument
// or a unit the long list lacks. On 0 and -1 the line keeps its old text.
int32_t Measure_AppendPerUnit_Cfr(char* words, const char* unit, const char* number, const WordAttr* attr,
                                  NormContext* context) {
  (void)number;
  if (words == nullptr || unit == nullptr) return -1;
  const size_t kept = strnlen(words, kWordLineBytes);
  if (kept >= static_cast<size_t>(kWordLineBytes)) return 0;
  if (std::strcmp(unit, "millions") == 0) {
    if (NormWords_Append(words, "par") != 0 && NormWords_Append(words, "millions") != 0) return 1;
    // Cutting at the old length also removes a "par" already added, so no half phrase stays in the
    // line.
    words[kept] = '\0';
    return 0;
  }
  const int32_t index = NormList_FindUnit(UnitList_Cfr, unit, kUnitListCountCfr, 'S');
  if (index < 0) return -1;
  // The number passed is "1", so the unit after "par" is singular whatever the number before it:
  // "par heure", not "par heures".
  if (NormWords_Append(words, "par") != 0 && Measure_PrimeUnitWord_Cfr(words, "1", index, attr, context) != 0)
    return 1;
  words[kept] = '\0';
  return 0;
}

void NormHook_RangeJoiner_Cfr(char*, NormContext*) {}

// Takes an index into the short list, not the long one. The number is compared as text, so only
// exactly "1" gives the singular; "01" and "1,0" give the plural.
int32_t FrMeasure_AppendShortUnitWord(char* words, const char* number, int32_t index, int32_t, const char* after,
                                      NormContext*, int32_t* sentenceEnd) {
  if (sentenceEnd != nullptr) *sentenceEnd = 0;
  if (words == nullptr || number == nullptr || index < 0 || index >= kShortUnitListCountCfr) return 0;
  const UnitEntry& unit = ShortUnitList_Cfr[index];
  if (NormWords_Append(words, UnitName(unit, std::strcmp(number, "1") != 0).text) == 0) return 0;
  const size_t keyLength = strnlen(unit.key, sizeof unit.key);
  // The point of a key such as "min." may also close the sentence. It counts as the end when the
  // next character after blanks is a capital: "5 min. Il part" sets 1, "5 min. plus tard" leaves
  // 0.
  if (sentenceEnd != nullptr && after != nullptr && keyLength > 1 && unit.key[keyLength - 1] == '.') {
    const char* p = after;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || static_cast<unsigned char>(*p) == 0xA0) ++p;
    if ((Char_ClassU(static_cast<unsigned char>(*p)) & kCharCapital) != 0) *sentenceEnd = 1;
  }
  return 1;
}

// The index belongs to the long list; one from the short list would give another unit's gender.
// Every unit not marked "F" counts as masculine, and a bad index leaves `attr` unchanged.
void FrMeasure_SetUnitGender(WordAttr* attr, int32_t, int32_t unitIndex, int32_t) {
  if (attr == nullptr || unitIndex < 0 || unitIndex >= kUnitListCountCfr) return;
  attr->kind = std::strcmp(UnitList_Cfr[unitIndex].minor, "F") == 0 ? kFrGenderFeminine : kFrGenderMasculine;
}
