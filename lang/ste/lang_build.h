// Scottish English build: identity, voice table, phone inventory and bounds.
#pragma once
#include <array>

#include "lang_common.h"

// ---- Identity --------------------------------------------------------------
inline constexpr const char* kLangCode = "ste";
inline constexpr const char* kExportSuffix = "_STE";
inline constexpr const char* kLibraryName = "libkx_ste";
inline constexpr const char* kTaggerFolderFormat = "%sdict-ste";
inline constexpr const char* kBreakTreeFormat = "%sdict-ste/stebi.tree3";
// Letter-to-sound tree set: tagger folder and language code.
inline constexpr const char* kLtsTreeFileFormat = "%s/atmt.%s.tree3";
inline constexpr const char* kUserDictFileName = "userdict_ste.csv";
inline constexpr const char* kUserDictRelativeName = "userdict/userdict_ste.csv";

// ---- Voice table -----------------------------------------------------------
inline constexpr SpeakerTableRow SpeakerTableRows[] = {
    {0, "ste", "heath", "d:/ste/db/heath/pcm/", "heath"},
};
inline constexpr int32_t kSpeakerTableRowCount = 1;

// ---- Phones ----------------------------------------------------------------
// Codes 1-77 are phones; 78-89 are empty; 90-97 name the pause and boundary
// units.
inline constexpr int32_t kPhoneCount = 78;
inline constexpr int32_t kPhoneTableSize = 98;
inline constexpr int32_t kPhoneStringBytes = 65;
inline constexpr int32_t kMaxPhonesPerWord = kPhoneStringBytes - 1;

// Codes above the phones inside front-end phone strings.
inline constexpr uint8_t kPhoneCodeWordSeparator = 249;   // "#", between a user-dictionary entry's words
inline constexpr uint8_t kPhoneCodeSyllableBreak = 250;   // "-", skipped by the sentence loader
inline constexpr uint8_t kPhoneCodePrimaryMark = 252;     // "#", primary stress on the phone before
inline constexpr uint8_t kPhoneCodeSecondaryMark = 253;   // "^", secondary stress / morpheme boundary
inline constexpr uint8_t kPhoneCodeMorphemeSeparator = 254;
inline constexpr uint8_t kPhoneCodeMultiwordSeparator = 246;  // between a multiword row's words
// What the phone names "#" and "-" become in a phone string.
inline constexpr uint8_t kPhoneCodeNameHash = 252;
inline constexpr uint8_t kPhoneCodeNameDash = 250;

// Pause and boundary units of the back end.
inline constexpr uint8_t kPhoneCodeSilence = 90;
inline constexpr uint8_t kPauseUnitFirst = 90;
inline constexpr uint8_t kPauseUnitLast = 97;

// Codes that the English front end groups with Z (besides Z itself).
inline constexpr std::array<uint8_t, 0> kZSetExtraCodes = {};

// ---- English front-end tables ----------------------------------------------
inline constexpr int32_t kPhoneSymbolCount = 78;
inline constexpr int32_t kLtsLetterCount = 49;
inline constexpr int32_t kLtsClassCount = 135;
inline constexpr int32_t kFeatureNameCount = 76;
inline constexpr int32_t kTagNameCount = 20;
inline constexpr int32_t kOriginNameCount = 11;
inline constexpr int32_t kMultiwordCount = 58;
inline constexpr int32_t kAccentFoldCount = 128;

// ---- Record bounds ---------------------------------------------------------
inline constexpr int32_t kSyncPhonesPerWord = 65;
inline constexpr int32_t kTaggerWordBytes = 244;
inline constexpr int32_t kMorphNodeBytes = 2604;
inline constexpr int32_t kWordCandidateBytes = 220;
inline constexpr int32_t kCandidateBlockBytes = 8804;
inline constexpr int32_t kTaggerStateBytes = 1686008;
inline constexpr int32_t kNormTokenBytes = 256;
inline constexpr int32_t kSentenceWordBytes = 1036;
inline constexpr int32_t kUnitContextKeyBytes = 10;

using MultiwordRow = MultiwordRowT<kPhoneStringBytes>;

extern const char* const PhoneTable[kPhoneTableSize];
extern const int16_t PhoneVowelFlags[kPhoneCodeTableSize];
extern const int16_t PhoneConsonantFlags[kPhoneCodeTableSize];
extern const MultiwordRow MultiwordList[kMultiwordCount];
