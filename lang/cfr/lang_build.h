// Canadian French build: identity, voice table, phone inventory and bounds.
#pragma once
#include <array>

#include "lang_common.h"

// ---- Identity --------------------------------------------------------------
inline constexpr const char* kLangCode = "cfr";
inline constexpr const char* kExportSuffix = "_CFR";
inline constexpr const char* kLibraryName = "libkx_cfr";
inline constexpr const char* kTaggerFolderFormat = "%sdict-cfr";
inline constexpr const char* kBreakTreeFormat = "%sdict-cfr/cfrbi.tree2";
// French words; English words inside French text use kLtsEnglishTreeFileFormat.
inline constexpr const char* kLtsTreeFileFormat = "%s/atmt.cfr.tree3";
inline constexpr const char* kLtsEnglishTreeFileFormat = "%s/atmt.eur.us.tree3";
inline constexpr const char* kUserDictFileName = "userdict_cfr.csv";
inline constexpr const char* kUserDictRelativeName = "userdict/userdict_cfr.csv";

// ---- Voice table -----------------------------------------------------------
inline constexpr SpeakerTableRow SpeakerTableRows[] = {
    {0, "cfr", "linnet", "d:/cfr/db/fennel/pcm_nor/16k/", "Linnet"},
    {257, "cfr", "plover", "d:/cfr/db/plover/pcm_nor/16k/", "Plover"},
};
inline constexpr int32_t kSpeakerTableRowCount = 2;

// ---- Phones ----------------------------------------------------------------
// Codes 1-99 French phones, 102-107 boundary units, 111-113 consonant units,
// 121-200 English phones; the other codes below 201 have empty names.
inline constexpr int32_t kPhoneCount = 201;
inline constexpr int32_t kPhoneTableSize = 201;
inline constexpr int32_t kPhoneNameBytes = 5;
inline constexpr int32_t kPhoneStringBytes = 100;
inline constexpr int32_t kMaxPhonesPerWord = kPhoneStringBytes - 1;
// Accepted as a phone by the sentence loader; no name, 0 in every class table.
inline constexpr uint8_t kPhoneCodeNamelessPhone = 201;

// Codes above the phones inside front-end phone strings: the letters 'f'-'l'.
// 'f', 'h' and 'i' mark an inner word boundary, 'g' a syllable break, 'j'-'l'
// are skipped by the sentence loader. The English roles below have no code
// here (0).
inline constexpr uint8_t kPhoneCodeWordSeparator = 0;
inline constexpr uint8_t kPhoneCodeSyllableBreak = 103;   // 'g'
inline constexpr uint8_t kPhoneCodePrimaryMark = 0;
inline constexpr uint8_t kPhoneCodeSecondaryMark = 0;
inline constexpr uint8_t kPhoneCodeMorphemeSeparator = 0;
inline constexpr uint8_t kPhoneCodeMultiwordSeparator = 0;
// What the phone names "#" and "-" become in a phone string.
inline constexpr uint8_t kPhoneCodeNameHash = 105;  // 'i'
inline constexpr uint8_t kPhoneCodeNameDash = 103;  // 'g'
// Break letters written after every word.
inline constexpr char kBreakSentenceEnd = 'f';
inline constexpr char kBreakMajor = 'g';
inline constexpr char kBreakMinor = 'h';
inline constexpr char kBreakNone = 'i';
inline constexpr char kBreakQuestionEnd = 'j';

// Boundary units 102-107 ("send" "IP" "wend" "wb0" "qend" "send"); the build
// has no separate silence code (0).
inline constexpr uint8_t kPhoneCodeSilence = 0;
inline constexpr uint8_t kPauseUnitFirst = 102;
inline constexpr uint8_t kPauseUnitLast = 107;

// Codes that the English front end groups with Z (besides Z itself).
inline constexpr std::array<uint8_t, 0> kZSetExtraCodes = {};

// ---- English front-end tables (none: the French front end has its own) -----
inline constexpr int32_t kPhoneSymbolCount = 0;
inline constexpr int32_t kLtsLetterCount = 0;
inline constexpr int32_t kLtsClassCount = 0;
inline constexpr int32_t kFeatureNameCount = 0;
inline constexpr int32_t kTagNameCount = 0;
inline constexpr int32_t kOriginNameCount = 0;
inline constexpr int32_t kMultiwordCount = 0;
inline constexpr int32_t kAccentFoldCount = 0;

// ---- French class tables ---------------------------------------------------
inline constexpr int32_t kPhoneBaseNameCount = 139;
// Duration classes 0-8 select DurationTreeNames / DurationTreeFiles; 255 asks
// no tree.
inline constexpr int32_t kDurationTreeCount = 9;
inline constexpr uint8_t kDurationClassNone = 255;

// ---- French data files -----------------------------------------------------
// Speaker folder formats ("%s" the speaker's tree folder); the tree loader
// opens each ".tree2" name with its last character turned into '3'.
// Unit selection: a unit's context cost enters its path divided by 10; a
// join of two halves counts the stress forms of a phone as one phone, and a
// right half joins its own unit for nothing wherever that unit was chosen.
inline constexpr int32_t kUnitContextCostDivisor = 10;
inline constexpr bool kUnitJoinStressFormsOnePhone = true;
inline constexpr bool kUnitJoinAnyRightHalfOfItsUnit = true;

inline constexpr int32_t kPitchTreeCount = 8;
extern const char* const PitchTreeFiles[kPitchTreeCount];
extern const char* const DurationTreeFiles[kDurationTreeCount];
// Duration class to its place in DurationTreeFiles (the class is the place).
inline constexpr std::array<uint8_t, kDurationTreeCount> kDurationTreeSlotByClass = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Feature vector lengths the trees are walked with; the loaders refuse a tree
// that tests a feature beyond them.
inline constexpr int32_t kBreakTreeFeatureCount = 11;
inline constexpr int32_t kPitchTreeFeatureCount = 10;
inline constexpr int32_t kDurationTreeFeatureCount = 9;
// Hashed dictionaries in the tagger folder ("%s" the folder).
inline constexpr int32_t kHashedDictFileCount = 8;
extern const char* const HashedDictFiles[kHashedDictFileCount];
inline constexpr const char* kTaggerLoadTrace = "load_tagger[ Cfr_Tagger_Init ]";

// ---- Record bounds ---------------------------------------------------------
inline constexpr int32_t kSyncPhonesPerWord = 100;
inline constexpr int32_t kTaggerWordBytes = 312;
inline constexpr int32_t kMorphNodeBytes = 2640;
inline constexpr int32_t kWordCandidateBytes = 288;
inline constexpr int32_t kCandidateBlockBytes = 11524;
inline constexpr int32_t kTaggerStateBytes = 1975608;
inline constexpr int32_t kNormTokenBytes = 328;
inline constexpr int32_t kNormTokenTableBytes = 32800;
inline constexpr int32_t kSentenceWordBytes = 1452;
inline constexpr int32_t kUnitContextKeyBytes = 10;

using MultiwordRow = MultiwordRowT<kPhoneStringBytes>;

extern const char* const PhoneTable[kPhoneTableSize];
extern const int16_t PhoneVowelFlags[kPhoneCodeTableSize];
extern const int16_t PhoneConsonantFlags[kPhoneCodeTableSize];
extern const MultiwordRow MultiwordList[];

// ---- Unit keys and the speaker unit database -------------------------------
// The unit keys read ClassKeyLeftClass, ClassKeyRightClass,
// PhoneUnstressedCode, ContextKeyLeftClass, ContextKeyRightClass,
// PhoneBroadClass and PhoneFeatureFlag; they describe the codes below
// kUnitKeyPhoneCodes, and the unit loader refuses a unit record with a higher
// code.
inline constexpr int32_t kUnitKeyPhoneCodes = 204;
// Byte 1 of a unit class key is PhoneUnstressedCode of the phone.
inline constexpr bool kUnitClassKeyMapsPhone = true;
// "class.idx" stores 16-bit class sizes; the speaker block keeps them so.
using UnitClassSize = int16_t;
// "ENG" is no class keyword in this build (it gets 100).
inline constexpr bool kClassKeywordHasEng = false;

// ---- Markup pass -----------------------------------------------------------
// The language tag kxml_lang is read (its two rows are in the tag table).
inline constexpr bool kMarkupHasLangTag = false;
// A mark leaves a blank between the words around it; otherwise a tag point.
inline constexpr bool kMarkupMarkWritesBlank = false;
// 0x8F 0x9D is a marker pair that opens a special symbol, and a '>' right
// after '_' does not end a tag body; the French coding knows neither.
inline constexpr bool kMarkupSymbolPairs = false;
