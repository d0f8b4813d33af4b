#include "normalise_en/measure_helpers.h"

#include <cstring>

#include "normalise_en/unit_lists.h"

int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed) {
  if (text == nullptr || out == nullptr || consumed == nullptr) return 0;
  const auto u = [text](int i) { return static_cast<unsigned char>(text[i]); };
  const char* words = nullptr;
  int32_t bytes = 0;
  if (u(0) == 0xB2) {
    words = "squared ";
    bytes = 1;
  } else if (u(0) == 0xB3) {
    words = "cubed ";
    bytes = 1;
  } else if (u(0) == 0x8F && u(1) == 0x9D && u(2) >= 0x94 && u(2) <= 0x99) {
    words = "";
    bytes = 3;
  } else {
    return 0;
  }
  const size_t n = std::strlen(words);
  if (outSize < 1 || n + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, words, n + 1);
  *consumed += bytes;
  return 1;
}

int32_t Unit_CopySingular(const char* word, char* out, int32_t outSize) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t index = NormList_FindUnit(UnitList, word, UnitListCount, 'S');
  const char* name = word;
  size_t length = std::strlen(word);
  if (index >= 0) {
    name = UnitList[index].singular;
    length = strnlen(name, sizeof UnitList[index].singular);
  }
  if (length + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, name, length);
  out[length] = '\0';
  return 1;
}

int32_t Measure_FindDottedUnit(const char* text, int32_t start, int32_t end, int32_t* index) {
  if (index != nullptr) *index = -1;
  if (text == nullptr || start < 0 || end <= start) return 0;
  const int32_t length = end - start;
  char key[sizeof DottedUnitList[0].key];
  if (length >= static_cast<int32_t>(sizeof key)) return 0;
  // The span must lie within the text: no NUL before its end.
  if (strnlen(text, static_cast<size_t>(end)) < static_cast<size_t>(end)) return 0;
  std::memcpy(key, text + start, static_cast<size_t>(length));
  key[length] = '\0';
  const int32_t found = NormList_FindUnit(DottedUnitList, key, DottedUnitCount, 'S');
  if (found < 0) return 0;
  if (index != nullptr) *index = found;
  return length;
}
