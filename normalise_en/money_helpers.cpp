#include "normalise_en/money_helpers.h"

#include "normalise_en/currency_lists.h"

namespace {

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
