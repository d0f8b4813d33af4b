// Irish English build: identity, voice table, phone inventory and bounds.
#pragma once
#include <array>

#include "lang_common.h"

// ---- Identity --------------------------------------------------------------
inline constexpr const char* kLangCode = "ire";
inline constexpr const char* kExportSuffix = "_IRE";
inline constexpr const char* kLibraryName = "libkx_ire";
inline constexpr const char* kTaggerFolderFormat = "%sdict-ire";
inline constexpr const char* kBreakTreeFormat = "%sdict-ire/irebi.tree3";
// Letter-to-sound tree set: tagger folder and language code.
inline constexpr const char* kLtsTreeFileFormat = "%s/atmt.%s.tree3";
inline constexpr const char* kUserDictFileName = "userdict_ire.csv";
inline constexpr const char* kUserDictRelativeName = "userdict/userdict_ire.csv";

// ---- Voice table -----------------------------------------------------------
inline constexpr SpeakerTableRow SpeakerTableRows[] = {
    {0, "ire", "sorrel", "d:/ire/db/sorrel/pcm/", "sorrel"},
};
inline constexpr int32_t kSpeakerTableRowCount = 1;

// ---- Phones ----------------------------------------------------------------
// Codes 1-82 are phones; 83-100 are empty; 101-108 name the pause and
// boundary units.
inline constexpr int32_t kPhoneCount = 83;
inline constexpr int32_t kPhoneTableSize = 109;
inline constexpr int32_t kPhoneStringBytes = 100;
inline constexpr int32_t kMaxPhonesPerWord = kPhoneStringBytes - 1;

// Codes above the phones inside front-end phone strings.
inline constexpr uint8_t kPhoneCodeWordSeparator = 103;   // 'g', between a replacement's words
inline constexpr uint8_t kPhoneCodeSyllableBreak = 104;   // 'h', "-" in phone names
inline constexpr uint8_t kPhoneCodePrimaryMark = 106;     // 'j', "#" in phone names
inline constexpr uint8_t kPhoneCodeSecondaryMark = 107;   // 'k', "^": morpheme or syllable boundary
inline constexpr uint8_t kPhoneCodeMorphemeSeparator = 254;
inline constexpr uint8_t kPhoneCodeMultiwordSeparator = 0;  // no multiword rows in this build
// What the phone names "#" and "-" become in a phone string.
inline constexpr uint8_t kPhoneCodeNameHash = 106;
inline constexpr uint8_t kPhoneCodeNameDash = 104;

// Pause and boundary units of the back end.
inline constexpr uint8_t kPhoneCodeSilence = 101;
inline constexpr uint8_t kPauseUnitFirst = 101;
inline constexpr uint8_t kPauseUnitLast = 108;

// Codes that the English front end groups with Z (besides Z itself).
inline constexpr std::array<uint8_t, 3> kZSetExtraCodes = {87, 88, 90};

// ---- English front-end tables ----------------------------------------------
inline constexpr int32_t kPhoneSymbolCount = 83;
inline constexpr int32_t kLtsLetterCount = 50;
inline constexpr int32_t kLtsClassCount = 141;
inline constexpr int32_t kFeatureNameCount = 82;
inline constexpr int32_t kTagNameCount = 20;
inline constexpr int32_t kOriginNameCount = 11;
inline constexpr int32_t kMultiwordCount = 0;
inline constexpr int32_t kAccentFoldCount = 0;

// ---- Record bounds ---------------------------------------------------------
inline constexpr int32_t kSyncPhonesPerWord = 100;
inline constexpr int32_t kTaggerWordBytes = 316;
inline constexpr int32_t kMorphNodeBytes = 2640;
inline constexpr int32_t kWordCandidateBytes = 256;
inline constexpr int32_t kCandidateBlockBytes = 10244;
inline constexpr int32_t kTaggerStateBytes = 1848008;
inline constexpr int32_t kNormTokenBytes = 332;
inline constexpr int32_t kSentenceWordBytes = 1560;
inline constexpr int32_t kUnitContextKeyBytes = 11;

using MultiwordRow = MultiwordRowT<kPhoneStringBytes>;

extern const char* const PhoneTable[kPhoneTableSize];
extern const int16_t PhoneVowelFlags[kPhoneCodeTableSize];
extern const int16_t PhoneConsonantFlags[kPhoneCodeTableSize];
extern const MultiwordRow MultiwordList[];
