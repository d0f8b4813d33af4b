// The recognisers' built-in vocabulary: the shared list records and the one
// family of searches over them.
//
// Every search gives the index of the entry found, or -1. A null or empty
// search text (character 0 for symbols), a null list or a count below 1
// gives -1 at once. Lists of fewer than 50 entries are walked from the first
// entry to the last (the first match wins); lists of 50 or more are searched
// by halving and must be sorted in the order of the comparison used on them.
// The searches marked "linear" always walk the whole list.
//
// Comparison mode: 'I' compares without regard to case (the engine's
// folding, Str_CaseCompare), except that a search text beginning with an
// internal symbol 0x8F 0x9D is compared byte for byte (its code byte may be
// a letter, so folding would merge two symbols); any other mode compares
// byte for byte, bytes read unsigned. The case-insensitive linear searches
// ("CI") keep the same internal-symbol exception.
//
// Fixed-size text fields are read up to their NUL or the end of the field,
// whichever comes first. A null string in a string list compares as empty.
#pragma once
#include <cstdint>
#include <span>

// Units of measure and currencies.
struct UnitEntry {
  char key[30];
  char singular[90];
  char plural[90];
  char minor[90];
};

// Abbreviations, internal-symbol names and the like.
struct AbbrevEntry {
  char key[30];
  char expansion[90];
};

// What a mark is when it stands between words.
enum SymbolKind : int16_t {
  kSymbolSilent = 0,    // punctuation: a break code, no word
  kSymbolSpoken = 1,    // its name is read
  kSymbolOperator = 2,  // its name is read where it stands as an operator
};

// One mark of a symbol name list (sorted by the character, read unsigned).
struct SymbolEntry {
  uint8_t symbol;
  const char* name;
  int16_t kind;
};

// A scale name and its value.
struct ScaleNameEntry {
  char name[30];
  int16_t value;
};

// Key equals the text.
int32_t NormList_FindUnit(const UnitEntry* list, const char* text, int32_t count, char mode);
// A non-empty key is a prefix of the text (halving compares the key with the
// text's first key-length bytes).
int32_t NormList_FindUnitPrefix(const UnitEntry* list, const char* text, int32_t count, char mode);
// Singular, plural or minor-unit name equals the text (linear).
int32_t NormList_FindUnitByWord(const UnitEntry* list, const char* text, int32_t count, char mode);
// Key equals the text.
int32_t NormList_FindAbbrev(const AbbrevEntry* list, const char* text, int32_t count, char mode);
// A non-empty key is a prefix of the text.
int32_t NormList_FindAbbrevPrefix(const AbbrevEntry* list, const char* text, int32_t count, char mode);
// String equals the text.
int32_t NormList_FindString(const char* const* list, const char* text, int32_t count, char mode);
// The first n characters of the string equal the text's (n below 1: -1).
int32_t NormList_FindStringN(const char* const* list, const char* text, int32_t count, char mode, int32_t n);
// A non-empty string is a prefix of the text.
int32_t NormList_FindStringPrefix(const char* const* list, const char* text, int32_t count, char mode);
// Name equals the text.
int32_t NormList_FindScaleName(const ScaleNameEntry* list, const char* text, int32_t count, char mode);
// Name equals the text (linear).
int32_t NormList_FindScaleNameLinear(const ScaleNameEntry* list, const char* text, int32_t count, char mode);
// String equals the text (linear).
int32_t NormList_FindStringLinear(const char* const* list, const char* text, int32_t count, char mode);
// String equals the text without regard to case (linear).
int32_t NormList_FindStringLinearCI(const char* const* list, const char* text, int32_t count);
// A non-empty string is a prefix of the text without regard to case (linear).
int32_t NormList_FindPrefixLinearCI(const char* const* list, const char* text, int32_t count);
// Symbol character equals the character (read unsigned).
int32_t NormList_FindSymbolChar(char symbol, std::span<const SymbolEntry> list);
// Language code equals the text without regard to case (linear; null codes
// are skipped).
int32_t Language_FindCode(const char* text, std::span<const char* const> codes);

// 1 when this build's text coding has internal symbols 0x8F 0x9D c, so that
// mode 'I' compares a search text that begins with one byte for byte. In its
// own file (norm_list_coding.cpp) so that a build without such symbols can
// replace it.
int32_t NormList_HasCodedSymbols();
