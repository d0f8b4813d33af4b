/*
 * Finds a currency sign or code in its list and writes the spoken names of its major and minor
 * units onto a word line. A find hands back a list index, and the appenders turn that index into
 * an entry through one bounds-checked accessor, so the -1 of a failed find is refused there. The
 * caller must pair the index with the list it came from, because the same number is a different
 * currency in the other list.
 */
#include "normalise_en/money_helpers.h"

#include <cstring>

#include "normalise/norm_context.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/quantity_text.h"

namespace {

// The raw result goes into *index even on failure, so a caller that skips the return value still
// holds a negative index that Money_Entry rejects.
int32_t Find(const UnitEntry* list, int32_t count, char mode, const char* text, int32_t* index) {
  const int32_t found = NormList_FindUnit(list, text, count, mode);
  if (index != nullptr) *index = found;
  return found >= 0 ? 1 : 0;
}

}  // namespace

int32_t Money_FindSymbol(const char* text, int32_t* index) {
  return Find(CurrencySymbolList, CurrencySymbolCount, 'I', text, index);
}

int32_t Money_FindCode(const char* text, int32_t* index) {
  return Find(CurrencyCodeList, CurrencyCodeCount, 'S', text, index);
}

const UnitEntry* Money_Entry(CurrencyListId list, int32_t index) {
  switch (list) {
    case kCurrencyBySymbol:
      return (index >= 0 && index < CurrencySymbolCount) ? &CurrencySymbolList[index] : nullptr;
    case kCurrencyByCode:
      return (index >= 0 && index < CurrencyCodeCount) ? &CurrencyCodeList[index] : nullptr;
  }
  return nullptr;
}

int32_t Money_HasMinorUnit(CurrencyListId list, int32_t index) {
  const UnitEntry* entry = Money_Entry(list, index);
  return (entry != nullptr && entry->minor[0] != '\0') ? 1 : 0;
}

namespace {

// A name may fill its 90 bytes with no NUL, so the count stops at the field's width. The array
// reference fixes that width: a field of another size does not compile.
size_t FieldLength(const char (&field)[90]) { return strnlen(field, sizeof field); }

// Appends a field of a list record (not NUL-ended at its full width) and a
// blank.
int32_t AppendField(char* line, const char* field, size_t n) {
  char word[sizeof(UnitEntry::singular) + 8];
  if (n + 1 > sizeof word) return 0;
  std::memcpy(word, field, n);
  word[n] = '\0';
  return NormWords_Append(line, word);
}

}  // namespace

// A bad index is tested before a null line, so it gives -1 even when there is no line to write to.
int32_t Money_AppendCurrency(char* line, const char* amount, CurrencyListId list, int32_t index) {
  const UnitEntry* entry = Money_Entry(list, index);
  if (entry == nullptr) return -1;
  if (line == nullptr) return 0;
  const bool one = QText_IntegerValue(amount) == 1;
  const size_t plural = FieldLength(entry->plural);
  if (one || plural == 0) return AppendField(line, entry->singular, FieldLength(entry->singular));
  return AppendField(line, entry->plural, plural);
}

int32_t Money_AppendSymbolCurrency(char* line, const char* amount, int32_t index) {
  return Money_AppendCurrency(line, amount, kCurrencyBySymbol, index);
}

int32_t Money_AppendCodeCurrency(char* line, const char* amount, int32_t index) {
  return Money_AppendCurrency(line, amount, kCurrencyByCode, index);
}

int32_t Money_AppendMinorUnit(char* line, CurrencyListId list, int32_t index, const char* minor) {
  const UnitEntry* entry = Money_Entry(list, index);
  if (entry == nullptr) return -1;
  if (line == nullptr) return 0;
  const size_t n = FieldLength(entry->minor);
  // The minor amount has no '.'; all its digits count.
  int64_t value = 0;
  // Growth stops once the value passes 1000, so a long digit string cannot overflow; only "above 1
  // or not" matters. "01" gives 1 and keeps the listed name, "50" gives 50 and takes the plural,
  // and null counts as 0.
  for (const char* p = minor != nullptr ? minor : ""; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') value = value > 1000 ? value : value * 10 + (*p - '0');
  }
  if (value <= 1 || n == 0) return AppendField(line, entry->minor, n);
  if (n == 5 && std::memcmp(entry->minor, "penny", 5) == 0) return NormWords_Append(line, "pence");
  // Two spare bytes hold the "s" and the NUL, so even a name of the full field width fits.
  char word[sizeof(UnitEntry::minor) + 2];
  std::memcpy(word, entry->minor, n);
  word[n] = 's';
  word[n + 1] = '\0';
  return NormWords_Append(line, word);
}

// The whole text must equal an ending: ":-" gives 0, while "5:-" and null give 1.
int32_t Money_IsNotDashSuffix(const char* text) {
  if (text == nullptr) return 1;
  return (std::strcmp(text, ":-") == 0 || std::strcmp(text, ",-") == 0) ? 0 : 1;
}

int32_t Money_IsSlash(const char* text) { return (text != nullptr && text[0] == '/') ? 1 : 0; }

int32_t Money_IsScaleLetter(const char* text) {
  if (text == nullptr) return 0;
  return (std::strcmp(text, "M") == 0 || std::strcmp(text, "B") == 0 || std::strcmp(text, "T") == 0) ? 1 : 0;
}
