// Phoneme symbols of one language build: the symbol tables of the x-sapi,
// ipa and SAMPA-family alphabets and the converters for symbols that need
// more than one table row (diphthongs, nasal vowels, syllabic consonants,
// clusters, vowel placeholders, ipa vowels that depend on the next mark).
//
// The parsers of markup/phoneme_input.cpp are shared; what they read here is
// per build: normalise_en/phoneme_symbols_en.cpp (Irish),
// variant_ste/phoneme_symbols_ste.cpp (Scottish) and
// normalise_fr/phoneme_symbols_cfr.cpp (French).
//
// Every converter writes phone codes at `out + position` and never more than
// `room` of them; one that would needs more room answers -1.
#pragma once
#include <cstdint>

// ---- SAMPA-family symbols ----------------------------------------------------
// Mode-mask bits of a symbol record: which alphabets may use it.
inline constexpr uint8_t kSampaMaskSampa = 1;         // x-sampa without a language
inline constexpr uint8_t kSampaMaskNtSampa = 2;       // x-ntsampa (also with a language)
inline constexpr uint8_t kSampaMaskTaSampa = 4;       // x-tasampa: no symbol has it
inline constexpr uint8_t kSampaMaskNtSampaLang = 8;   // x-ntsampa with a language
inline constexpr uint8_t kSampaMaskSampaLang = 16;    // x-sampa with a language

// Parser modes (the mode argument of the converters).
inline constexpr int32_t kSampaModeSampa = 0;
inline constexpr int32_t kSampaModeNtSampa = 1;
inline constexpr int32_t kSampaModeTaSampa = 2;

// Kinds of a symbol record: none is never usable; a phone writes its code;
// a convert symbol goes to PhonemeSymbols_ToCode / _ToCodeLang.
inline constexpr uint8_t kSymbolKindNone = 0;
inline constexpr uint8_t kSymbolKindPhone = 1;
inline constexpr uint8_t kSymbolKindConvert = 2;

// One table row's record. `phone` is the build's code for kind 1; a kind-1
// row whose phone the build's phone table lacks reads as kind none.
struct PhonemeSymbolRecord {
  uint8_t mask;
  uint8_t kind;
  uint8_t phone;
};

// The ten SAMPA tables in the order the parsers try them (longest first,
// consonants before vowels of one length).
enum SampaTable : int32_t {
  kSampaConsonants7,
  kSampaConsonants5,
  kSampaConsonants4,
  kSampaVowels4,
  kSampaConsonants3,
  kSampaVowels3,
  kSampaConsonants2,
  kSampaVowels2,
  kSampaConsonants1,
  kSampaVowels1,
  kSampaTableCount
};
inline constexpr int32_t kSampaTableSymbolLength[kSampaTableCount] = {7, 5, 4, 4, 3, 3, 2, 2, 1, 1};
// The most codes one symbol, converter or modifier writes.
inline constexpr int32_t kMaxCodesPerSymbol = 4;

// Rows of a table, the symbol of one row (nullptr outside the table).
int32_t PhonemeSymbols_SampaRows(int32_t table);
const char* PhonemeSymbols_SampaSymbol(int32_t table, int32_t row);
// Looks the table's symbol length of `text` up, case-sensitively (halving
// from 50 rows). true with the row's record when found, whatever its kind.
bool PhonemeSymbols_FindSampa(int32_t table, const char* text, PhonemeSymbolRecord* record);
// The x-ntsampa rewrite for `language` (case-insensitive) whose symbol begins
// `text`: its replacement, with the symbol's length in `symbolLength`, or
// nullptr.
const char* PhonemeSymbols_NtSampaRewrite(const char* text, const char* language, int32_t* symbolLength);

// ---- ipa -------------------------------------------------------------------
// Rows of the code-point table and the code point of one row (-1 outside).
int32_t PhonemeSymbols_IpaRows();
int32_t PhonemeSymbols_IpaCodePoint(int32_t row);
// Row of a code point by halving; -1 when absent or negative.
int32_t Ipa_FindCodePoint(int32_t codePoint);
// true with the record (mask 0) of a code point in the table.
bool PhonemeSymbols_FindIpa(int32_t codePoint, PhonemeSymbolRecord* record);

// ---- x-sapi ----------------------------------------------------------------
int32_t PhonemeSymbols_SapiRows();
const char* PhonemeSymbols_SapiName(int32_t row);
// Row of a phone name (exact, case-sensitive), or -1; `record` gets its kind
// and phone (a placeholder code for the vowels a modifier completes).
int32_t PhonemeSymbols_FindSapi(const char* name, PhonemeSymbolRecord* record);

// ---- Converters ------------------------------------------------------------
// Multi-code SAMPA symbols. Codes written (0 for a glottal stop in the
// language form), or -1: mode not x-ntsampa (x-sampa for _ToCodeLang), a
// level above 2, no rule, or no room. `language` null or empty: none.
int32_t PhonemeSymbols_ToCode(const char* symbol, uint8_t* out, int32_t mode, int32_t level, int32_t position,
                              const char* language, int32_t room);
int32_t PhonemeSymbols_ToCodeLang(const char* symbol, uint8_t* out, int32_t mode, int32_t level, int32_t position,
                                  const char* language, int32_t room);
// x-ntsampa's vowels and syllabic pairs read outside the tables, for the
// `length` (1 or 2) characters at `text`. Codes written (1 to 3) with `kind`
// set to kSymbolKindPhone, or -1.
int32_t PhonemeSymbols_VowelVariant(int32_t mode, const char* text, int32_t length, uint8_t* out, int32_t level,
                                    int32_t position, uint8_t* kind, int32_t room);
// An x-sapi modifier (by its row) on the codes written so far: 1 when it wrote
// one new phone at `count`, 0 when it changed the phone before (or "lng" came
// first), -1 at level 3 or more, on a phone it cannot modify or without room.
int32_t PhonemeSymbols_SapiModifier(int32_t row, uint8_t* out, int32_t level, int32_t count, int32_t room);
// An ipa code point of kind 2 with the one after it (0 at the end): 1 with one
// phone written at `position` (`index` advanced when the next code point was
// used up), 0 when a mark changed the phone before, -1 otherwise.
int32_t PhonemeSymbols_IpaVowelToCode(int32_t codePoint, uint8_t* out, int32_t level, int32_t position,
                                      int32_t* written, int32_t nextCodePoint, int32_t* index, int32_t room);
// Whether the parsers add a pending stress level to vowel codes (1: on).
int32_t PhonemeSymbols_StressVariantsOn();

// ---- Per-build bounds --------------------------------------------------------
struct PhonemeBuildParams {
  int32_t ipaMaxCodePoints;  // code points of one ipa string
  int32_t chunkMaxCodes;     // a SAMPA chunk is cut when it reaches this many codes
  uint8_t placeholderFirst;  // x-sapi vowel placeholders (none when first > last)
  uint8_t placeholderLast;
  bool repeatSpansCarryWord;  // the spans after a string's first repeat its word
};
const PhonemeBuildParams& PhonemeSymbols_Params();

// ---- Shared helpers (markup/phoneme_input.cpp) ---------------------------------
// A vowel code with a stress level 1 or 2 added when the build's phone table
// has the forms up to that level right after it (name ending in 0, then 1,
// then 2); any other code or level unchanged. EN0 and the like have no
// variants; the French vowels have a 1 form only.
uint8_t PhonemeCode_AddStress(uint8_t code, int32_t level);
// Vowel test by the build's flags; any byte is a valid index.
bool PhonemeCode_IsVowel(uint8_t code);
