// French currency look-ups and the writers of currency names, minor units,
// signs and scale words.
#include "normalise_fr/money_helpers_cfr.h"

#include <cstring>

#include "normalise/norm_context.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

// Currency symbols, read before or after an amount. Names written for this
// engine; the forms of the rows ("Franc belges", "Couronne") are kept as the
// readings have them. Windows-1252 keys: 0x80 euro, 0x83 florin, 0xA3 pound,
// 0xA5 yen. "$ US" and "US $" never match: blanks leave a symbol before its
// search.
const UnitEntry CurrencySymbolList_Cfr[kCurrencySymbolCountCfr] = {
    {"$", "dollar", "dollars", "centime"},
    {"$A", "dollar australien", "dollars australiens", "centime"},
    {"$ US", "dollar am\xe9ricain", "dollars am\xe9ricains", "centime"},
    {"$US", "dollar am\xe9ricain", "dollars am\xe9ricains", "centime"},
    {"M$", "million de dollar", "millions de dollars", ""},
    {"A$", "dollar australien", "dollars australiens", "centime"},
    {"FB", "Franc belges", "Francs belges", "centime"},
    {"FF", "Franc fran\xe7" "ais", "Francs fran\xe7" "ais", "centime"},
    {"FR", "Franc", "Francs", "centime"},
    {"US $", "dollar am\xe9ricain", "dollars am\xe9ricains", "centime"},
    {"US$", "dollar am\xe9ricain", "dollars am\xe9ricains", "centime"},
    {"kronor", "Couronne", "Couronnes", ""},
    {"\x80", "euro", "euros", "centime"},
    {"\x83", "franc", "francs", "centime"},
    {"\xa3", "livre", "livres", ""},
    {"\xa5", "yen", "", ""},
};

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDash(char c) { return c == '-' || static_cast<unsigned char>(c) == 0x96; }

// Latin-1 small letter of a capital (the accented capitals too).
unsigned char Lower(unsigned char c) {
  // In Latin-1 the accented capitals also lie 32 below their small letters (0xC9 becomes 0xE9);
  // 0xD7 is the multiplication sign and has no small form.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
  return c;
}

// Only `text` is folded, so `word` must already be in small letters. The match may start anywhere:
// "Couronne" contains "couronne".
bool ContainsFolded(const char* text, const char* word) {
  const size_t n = std::strlen(word);
  for (const char* p = text; *p != '\0'; ++p) {
    size_t i = 0;
    while (i < n && p[i] != '\0' && Lower(static_cast<unsigned char>(p[i])) == static_cast<unsigned char>(word[i])) ++i;
    if (i == n) return true;
  }
  return false;
}

// The shared bounds check of the writers below: an unknown list or an index outside it, such as
// the -1 of a failed look-up, gives null, which they turn into a return of 0.
const UnitEntry* Entry(int32_t list, int32_t index) {
  if (list == kFrCurrencyBySymbol && index >= 0 && index < kCurrencySymbolCountCfr)
    return &CurrencySymbolList_Cfr[index];
  if (list == kFrCurrencyByCode && index >= 0 && index < kCurrencyListCountCfr) return &CurrencyList_Cfr[index];
  return nullptr;
}

// Sets feminine but never resets it to masculine, so an attribute reused from an earlier amount
// keeps its old gender. WordAttr_SetMoneyNumber_Cfr relies on the mark and leaves it in place,
// which lets the look-up run first.
void MarkFeminine(const UnitEntry& entry, WordAttr* attr) {
  if (attr != nullptr && Money_IsFeminineName_Cfr(entry.singular) != 0) attr->kind = kFrGenderFeminine;
}

// Appends a name and a blank, glued after `prefix` when one is given.
int32_t AppendName(char* out, const char* prefix, const char* name) {
  const size_t have = std::strlen(out);
  const size_t add = std::strlen(prefix) + std::strlen(name) + 1;
  // The sum includes the trailing blank but not the terminator, so `out` needs at least
  // kMaxWordLine + 1 bytes. Testing before the first strcat keeps the line unchanged on failure.
  if (have + add > static_cast<size_t>(kMaxWordLine)) return 0;
  std::strcat(out, prefix);
  std::strcat(out, name);
  std::strcat(out, " ");
  return 1;
}

int32_t AppendCurrency(char* out, const char* amount, const UnitEntry& entry, const char* prefix) {
  // Only the integer part decides: "1,50" gives 1 and the singular, "2,50" the plural. The yen row
  // has an empty plural, so its singular serves every amount.
  const bool singular = Money_IntegerValue_Cfr(amount) == 1 || entry.plural[0] == '\0';
  return AppendName(out, prefix, singular ? entry.singular : entry.plural);
}

}  // namespace

int32_t Money_IsFeminineName_Cfr(const char* singular) {
  static const char* const kFeminine[] = {"livre",  "roupie", "rupiah", "ouguiya",
                                          "couronne", "gourde", "dobra",  "hryvnia"};
  if (singular == nullptr) return 0;
  for (const char* word : kFeminine)
    if (ContainsFolded(singular, word)) return 1;
  return 0;
}

int32_t Money_FindSymbol_Cfr(int32_t after, const char* symbol, int32_t* index, WordAttr* attr) {
  // Set before any test, so every failing return leaves -1 rather than an old index.
  if (index != nullptr) *index = -1;
  if (symbol == nullptr) return 0;
  char key[kWordKeyBytes];
  size_t n = 0;
  for (const char* p = symbol; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    // Keeps one byte for the terminator; a symbol too long for the key is reported as absent
    // instead of being cut and matched.
    if (n + 1 >= sizeof key) return 0;
    key[n++] = *p;
  }
  key[n] = '\0';
  const int32_t found = NormList_FindUnit(CurrencySymbolList_Cfr, key, kCurrencySymbolCountCfr, 'I');
  if (found < 0 || found >= kCurrencySymbolCountCfr) return 0;
  if (n == 2 && IsDash(key[after == 1 ? 0 : 1])) return 0;
  if (index != nullptr) *index = found;
  // The attribute is touched only once the symbol is accepted, so a failed look-up leaves its
  // gender alone.
  MarkFeminine(CurrencySymbolList_Cfr[found], attr);
  return 1;
}

int32_t Money_FindCode_Cfr(const char* word, int32_t* index, WordAttr* attr) {
  if (index != nullptr) *index = -1;
  if (word == nullptr || word[0] == '\0' || std::strlen(word) >= kWordKeyBytes) return 0;
  const int32_t found = NormList_FindUnit(CurrencyList_Cfr, word, kCurrencyListCountCfr, 'I');
  if (found < 0 || found >= kCurrencyListCountCfr) return 0;
  if (index != nullptr) *index = found;
  MarkFeminine(CurrencyList_Cfr[found], attr);
  return 1;
}

int32_t Money_HasMinorUnit_Cfr(int32_t list, int32_t index, const char* decimals) {
  const UnitEntry* entry = Entry(list, index);
  if (entry == nullptr || entry->minor[0] == '\0') return 0;
  const size_t n = decimals != nullptr ? std::strlen(decimals) : 0;
  // Fewer than three digits, including none or a null pointer, suit any entry that has a minor
  // unit. "$" with "50" gives 1, but with "125" it falls through to the final 0.
  if (n < 3) return 1;
  static const char* const kThree[] = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
  // These codes return at once: "KWD" accepts "250" and refuses "2500". The keys are compared with
  // case, so they must stand in capitals in the list.
  for (const char* code : kThree)
    if (std::strcmp(entry->key, code) == 0) return n == 3 ? 1 : 0;
  // Only three or more digits reach this test, so in effect these two codes accept three or four
  // here.
  if (std::strcmp(entry->key, "CLF") == 0 || std::strcmp(entry->key, "UYW") == 0) return n < 5 ? 1 : 0;
  return 0;
}

int32_t Money_AppendSymbolCurrency_Cfr(char* out, const char* amount, int32_t index, int32_t afterScale) {
  const UnitEntry* entry = Entry(kFrCurrencyBySymbol, index);
  if (out == nullptr || entry == nullptr) return 0;
  // Only the euro symbol takes the elision: amount "3" after a scale word appends "d'euros ",
  // without one "euros ". The code writer below always passes an empty prefix.
  const bool elided = afterScale > 0 && std::strcmp(entry->key, "\x80") == 0;
  return AppendCurrency(out, amount, *entry, elided ? "d'" : "");
}

int32_t Money_AppendCodeCurrency_Cfr(char* out, const char* amount, int32_t index) {
  const UnitEntry* entry = Entry(kFrCurrencyByCode, index);
  if (out == nullptr || entry == nullptr) return 0;
  return AppendCurrency(out, amount, *entry, "");
}

int32_t Money_AppendMinorUnit_Cfr(char* out, int32_t list, int32_t index, const char* minor) {
  const UnitEntry* entry = Entry(list, index);
  if (out == nullptr || entry == nullptr) return 0;
  const size_t have = std::strlen(out);
  // Leading zeros do not matter: "01" has the value 1 and gives "centime ", "50" gives "centimes
  // ".
  const bool plural = Money_IntegerValue_Cfr(minor) > 1;
  // The 2 covers the "s" and the blank, even when no "s" is written. An entry with an empty minor
  // unit would still get its blank or "s ", so Money_HasMinorUnit_Cfr should be asked first.
  if (have + std::strlen(entry->minor) + 2 > static_cast<size_t>(kMaxWordLine)) return 0;
  std::strcat(out, entry->minor);
  std::strcat(out, plural ? "s " : " ");
  return 1;
}

int32_t NumberWords_AppendSign_Cfr(char* out, char sign) {
  if (out == nullptr) return 0;
  return IsDash(sign) ? NormWords_Append(out, "moins") : NormWords_AppendRaw(out, " ");
}

int32_t NumberWords_AppendScaleWord_Cfr(char* out, const char* word) {
  if (out == nullptr || word == nullptr) return 0;
  const char* reading = word;
  // Compared with case, so a small "m" is not a million and passes through as it stands.
  if (std::strcmp(word, "M") == 0 || std::strcmp(word, "mil") == 0) {
    reading = "million";
  } else if (std::strlen(word) == 2 && Lower(static_cast<unsigned char>(word[0])) == 'm' &&
             Lower(static_cast<unsigned char>(word[1])) == 'd') {
    reading = "milliard";
  }
  return NormWords_Append(out, reading);
}

int32_t Money_IsScaleLetter_Cfr(const char* word) { return word != nullptr && std::strcmp(word, "M") == 0 ? 1 : 0; }

int32_t Money_IsNotDashSuffix_Cfr(const char* text) {
  if (text == nullptr) return 1;
  // A null text has already given 1, the same answer as a text without either suffix.
  return std::strcmp(text, ":-") == 0 || std::strcmp(text, ",-") == 0 ? 0 : 1;
}

int32_t NormHook_JoinNextWord_Cfr(const char* word) { return word != nullptr && std::strcmp(word, ":s") == 0 ? 1 : 0; }

int32_t FrMoney_PerUnitWord(const char* word, char* out, int32_t outSize) {
  if (word == nullptr || out == nullptr || outSize <= 0) return 0;
  const char* reading = nullptr;
  // The unit list is asked first; the fixed words below count only when it has no such key.
  const int32_t unit = NormList_FindUnit(UnitList_Cfr, word, kUnitListCountCfr, 'S');
  if (unit >= 0 && unit < kUnitListCountCfr) {
    reading = UnitList_Cfr[unit].plural;
  } else if (std::strcmp(word, "pers") == 0 || std::strcmp(word, "person") == 0) {
    reading = "person";
  } else if (std::strcmp(word, "min") == 0) {
    reading = "minute";
  }
  // A unit whose plural is empty gives 0; its singular is not tried. The strict size test leaves
  // room for the terminator of strcpy.
  if (reading == nullptr || reading[0] == '\0' || std::strlen(reading) >= static_cast<size_t>(outSize)) return 0;
  std::strcpy(out, reading);
  return 1;
}

int64_t Money_IntegerValue_Cfr(const char* amount) {
  if (amount == nullptr) return 0;
  int64_t value = 0;
  for (const char* p = amount; *p != '\0' && *p != ','; ++p) {
    // Everything but digits is skipped, signs and letters too: "1.250,75" gives 1250, "-5" gives
    // 5.
    if (!IsDigit(*p)) continue;
    value = value * 10 + (*p - '0');
    // Tested after each digit, so the value is at most 1,000,000,000 before the next step and the
    // multiplication cannot overflow however long the amount is.
    if (value > 1000000000) return 1000000000;
  }
  return value;
}

int32_t WordAttr_SetMoneyNumber_Cfr(const char* amount, WordAttr* attr) {
  if (attr == nullptr) return 0;
  // Keeps the feminine set by a look-up; any other kind, also an unset one, becomes masculine.
  if (attr->kind != kFrGenderFeminine) attr->kind = kFrGenderMasculine;
  const bool blank = amount != nullptr && std::strchr(amount, ' ') != nullptr;
  // "1,99" has the integer value 1 and is singular. The text "1 million" also has the value 1, but
  // its blank makes it plural. A null amount counts as 0 and is singular.
  attr->grammaticalNumber = Money_IntegerValue_Cfr(amount) <= 1 && !blank ? 1 : 2;
  attr->yearCode = 0;
  attr->spare = 0;
  return 0;
}
