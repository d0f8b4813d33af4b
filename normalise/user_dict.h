// User dictionary: a CSV text of entries that change how words are read.
//
// Each line is source, target, type (one letter, either case) and an optional
// fourth field that is not read. Types:
//   A  ordinary words read with the engine's pronunciations, or "[SKIP]"
//   P, W  phone names of the build's phone table ('#' and '-' as names too)
//   T  plain text substituted anywhere in the caller's text
// "[CI]" at the end of an A, P or W target makes the entry case-insensitive;
// "[SKIP]" (or "[SKIP][CI]") as an A target makes the source silent.
//
// A loaded dictionary keeps two indexes (case-sensitive and case-insensitive),
// each grouped by source length with the first and last entry of every
// length, so a look-up is one bisection per length from the longest down.
// After loading it is read-only except for its mode byte, and may be searched
// by both channels at once.
//
// How the exported calls use this module (slot handling is the caller's):
//   KX_LOAD_UserDict_EXT(i, name, text, len): UserDict_Load(name, text, len, 0)
//     with the slot marker around it; null means "nothing could be loaded".
//   KX_UNLOAD_UserDict_EXT(i):           UserDict_Free(slot dictionary).
//   KX_CheckUserDict_SourceNorm(s):      char work[kUserDictSourceWorkBytes];
//                                        UserDict_CheckSourceNorm(work, s).
//   KX_CheckUserDict_TargetNorm(t):      UserDict_CheckTargetNorm(t).
//   KX_CheckUserDict_TargetPhon(t):      UserDict_CheckTargetPhon(t).
//   KX_CheckUserDict_Substitution(t):    UserDict_CheckSubstitution(t).
//   KX_GetUserDictLimit(i):              UserDict_Limit(i).
#pragma once
#include <cstdint>

#include "lang_build.h"

// ---- Limits ------------------------------------------------------------------
// A source has at most 49 bytes once trimmed, and at most 50 (its trailing
// blanks counted) before; its buffer holds the 50.
inline constexpr int32_t kUserDictSourceBytes = 50;
// The work buffer the source check export keeps of its own.
inline constexpr int32_t kUserDictSourceWorkBytes = 52;
// Letters of one word and words of a normalised (type A) target.
inline constexpr int32_t kUserDictWordLetters = 30;
inline constexpr int32_t kUserDictTargetWords = 10;
// Bytes of a normalised target ("[CI]" not counted); also the bound below
// which a stored target is applied as words.
inline constexpr int32_t kUserDictTargetBytes = 100;
// Phones of a phonetic target: fewer than this many (the build's phone-string
// size: 100, or 65 in the Scottish English build).
inline constexpr int32_t kMaxUserDictPhones = kPhoneStringBytes;
// Codes that UserDict_PhonesToCodes writes at most, and its output buffer,
// which also holds the NUL after a full run of codes.
inline constexpr int32_t kMaxUserDictCodes = kPhoneStringBytes;
inline constexpr int32_t kUserDictCodeBytes = kMaxUserDictCodes + 1;
// Bytes of a joined type-A pronunciation, the NUL not counted.
inline constexpr int32_t kUserDictPronBytes = kPhoneStringBytes - 1;
// A substitution (type T) target is shorter than this.
inline constexpr int32_t kUserDictSubstitutionBytes = 500;
// Token class of the words that a dictionary entry adds.
inline constexpr int32_t kUserDictTokenClass = 24;
// Room for one phone name while it is checked or converted: the longest
// table name (4 characters), the '0' that "EN" may get and the NUL, with
// margin; a longer name is simply not a phone.
inline constexpr int32_t kUserDictPhoneNameBytes = 8;

// ---- Records -----------------------------------------------------------------
enum : uint8_t {
  kUserDictCaseSensitive = 1,
  kUserDictCaseInsensitive = 2,
};

struct UserDictEntry {
  uint8_t kind;          // kUserDictCaseSensitive or kUserDictCaseInsensitive
  uint8_t substitution;  // 1 for a type-T entry
  int32_t sourceLength;  // 0 marks an entry dropped as a duplicate while loading
  int32_t targetLength;
  char* source;          // NUL-ended, Mem_Alloc
  char* target;          // NUL-ended, Mem_Alloc: T text, or phone codes (see below)
  int32_t order;         // line order in the text: equal entries keep the first
};
// A stored target is: for T the text itself; for P and W one phone code per
// byte (the index in PhoneTable; '#' and '-' become kPhoneCodeNameHash and
// kPhoneCodeNameDash); for A the pronunciations of its words joined by
// kPhoneCodeWordSeparator, or the empty text for "[SKIP]".

struct UserDictIndex {
  int32_t longest;         // longest source length L
  int32_t* first;          // L entries: first index with a source of l bytes at l-1, or -1
  int32_t* last;           // L entries: last index of that run, or -1
  UserDictEntry* entries;  // sorted by length, then source, then kind
};

struct UserDict {
  int32_t caseCount;     // entries of the case-sensitive index
  int32_t noCaseCount;   // entries of the case-insensitive index
  uint8_t mode;          // 255 made; 0 once an A target was read; 1 linked by a channel
  UserDictIndex* caseIndex;    // null when empty
  UserDictIndex* noCaseIndex;  // null when empty
  UserDictEntry* entries;      // the case-sensitive index's entries (null when empty)
};

// ---- What the normaliser lends ----------------------------------------------
// Type-A targets are read by the normaliser's plain word splitting. The loader
// makes one context for the whole text, linked to the dictionary being built
// (whose mode byte is 0 by then, which asks for plain splitting).
struct UserDictWordReader {
  // A context linked to `dict`; null when none can be made.
  void* (*create)(UserDict* dict);
  void (*destroy)(void* context);
  // Clears the context's tokens and reads `target` into them: a word in '<'
  // '>' is spelled, a word in '[' ']' is dropped. The token count, negative
  // on failure.
  int32_t (*read)(void* context, const char* target);
  // NUL-ended phone codes of token `token` of the last read.
  const char* (*phones)(void* context, int32_t token);
};

// The normaliser's word-end test: 1 when its symbol patterns let a word end
// after the first n bytes of text (NormPattern_CoversSpan).
using UserDictSpanTest = int32_t (*)(const char* text, int32_t n);

// The normaliser's token adder for the word rule (NormTokens_AddUserDictWord):
// 0 when the token table is full, else 1.
using UserDictAddWord = int32_t (*)(void* context, const char* word, const char* target, int32_t start,
                                    int32_t end, int32_t tokenClass);

// ---- Loading -----------------------------------------------------------------
// Loads a dictionary from `text` when it is not null and `length` is positive
// (the bytes are copied; a scrambled buffer is unwrapped), else from the file
// `fileName` (through the database container when containerFlag is 1, as a
// plain file otherwise; the exported calls and the common load pass 0). A
// NUL ends the text. Null when nothing could be read, the first line has
// fewer than 3 fields, no line gives an entry, or memory runs out. Type-A
// word targets need `reader`; without one only "[SKIP]" A lines load.
UserDict* UserDict_Load(const char* fileName, const char* text, int32_t length, int32_t containerFlag,
                        const UserDictWordReader* reader = nullptr);
// Frees both indexes, every entry's source and target, and the dictionary
// (null: nothing).
void UserDict_Free(UserDict* dict);
// Sorts index->entries (n of them) and fills longest/first/last; mode 'S'
// orders equal-length sources by byte, 'I' ignoring case, and equal sources
// put case-insensitive entries first. 1; 0 when an array cannot be allocated.
int32_t UserDict_BuildIndex(UserDictIndex* index, int32_t n, char mode);

// ---- Entry checks (also answered to the host) -----------------------------------
// output: kUserDictSourceBytes at least. Leading blanks are skipped, then
// at most 50 bytes are copied and the trailing blanks trimmed off the copy:
// the trimmed length 1-49 with the trimmed source in output; -1 empty; -3
// marker pair; -5 more than 50 bytes after the leading blanks, or 50 bytes
// after trimming (output then holds the empty text).
int32_t UserDict_CheckSourceNorm(char* output, const char* source);
// 1; -1 null or empty after trimming; -3 marker pair; -5 500 bytes or more
// after trimming. The target is not changed.
int32_t UserDict_CheckSubstitution(const char* target);
// Trims the target in place and cuts a final "[CI]" off. 1 case-sensitive,
// 2 case-insensitive; -1 null or empty; -2 a byte out of place; -3 marker
// pair; -4 blank inside '<' '>'; -5 more than 100 bytes; -6 a word of more
// than 30 letters; -7 more than 10 words; -8 unclosed '<'; -11 a '[' target
// other than "[SKIP]" / "[SKIP][CI]"; -12 a '[' that does not begin a final
// "[CI]".
int32_t UserDict_CheckTargetNorm(char* target);
// Trims the target in place and cuts a final "[CI]" off. 1, or 2 with
// "[CI]"; -1 null or empty; -2 a name (not the last) outside the phone table;
// -9 too many names, or a last name outside the table; -12 a '[' that does
// not begin a final "[CI]".
int32_t UserDict_CheckTargetPhon(char* target);
// output: kUserDictCodeBytes. 1 with the NUL-ended codes; 0 (output empty) on
// a name outside the phone table or more than kMaxUserDictCodes names.
int32_t UserDict_PhonesToCodes(uint8_t* output, const char* target);
// In the Irish English build a name "EN" (any case) becomes "EN0"; names stay
// as written in the other builds. `size` is the name buffer's size; a name
// that cannot take the extra byte is left alone.
void UserDict_NormaliseTag(char* name, int32_t size);
// Limit `index` of an entry (0 letters of a word, 1 words, 2 source bytes
// with the NUL, 3 normalised-target bytes, 4 phones, 5 substitution bytes);
// -1 for an index above 5.
int32_t UserDict_Limit(uint32_t index);

// ---- Look-ups -----------------------------------------------------------------
// Index in the case-sensitive entries of the longest substitution (type T)
// source that begins `text`, or -1. No word boundary is needed.
int32_t UserDict_FindLongest(const UserDict* dict, const char* text);
// Index in the case-sensitive entries of the longest source that begins
// `text` and ends at a word end (NUL, blank, tab, line feed, carriage return,
// or where `coversSpan`, when given, lets a word end), or -1.
int32_t UserDict_FindWord(const UserDict* dict, const char* text, UserDictSpanTest coversSpan = nullptr);
// The same on the case-insensitive entries, comparing ignoring case.
int32_t UserDict_FindWordNoCase(const UserDict* dict, const char* text, UserDictSpanTest coversSpan = nullptr);

// The body of the normaliser's rule NormRule_UserDict: `text` is the text at
// the rule's position, `position` that position's offset for the token. Bytes
// consumed (the white space skipped plus the source); 0 when the token table
// is full; -1 when no entry applies. The word is added through addWord with
// `context`; an empty target adds nothing (the source is silent).
int32_t UserDict_ApplyWordRule(const UserDict* dict, const char* text, int32_t position, void* context,
                               UserDictAddWord addWord, UserDictSpanTest coversSpan);
