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

// ---- Prosody trees ---------------------------------------------------------
// Speaker tree files in load order ("%s" the speaker's tree folder, ending in
// '/'); the tree loader opens each ".tree2" name as ".tree3". Class tree and
// F0-vector tree alternate, one pair per boundary context.
// Unit selection: a unit's context cost enters its path halved; a join of
// two halves counts only equal phone codes as one phone, and costs nothing
// when both halves come from one unit at neighbouring targets.
inline constexpr int32_t kUnitContextCostDivisor = 2;
inline constexpr bool kUnitJoinStressFormsOnePhone = false;
inline constexpr bool kUnitJoinAnyRightHalfOfItsUnit = false;

inline constexpr int32_t kPitchTreeCount = 8;
inline constexpr const char* const PitchTreeFiles[kPitchTreeCount] = {
    "%spitch/nbt.tree2", "%spitch/nbf.tree2", "%spitch/bt.tree2", "%spitch/bf.tree2",
    "%spitch/qbt.tree2", "%spitch/qbf.tree2", "%spitch/sbt.tree2", "%spitch/sbf.tree2",
};
inline constexpr int32_t kDurationTreeCount = 7;
inline constexpr const char* const DurationTreeFiles[kDurationTreeCount] = {
    "%sduration/vmono.tree2", "%sduration/vdiph.tree2", "%sduration/cstop.tree2", "%sduration/cfri.tree2",
    "%sduration/caff.tree2",  "%sduration/cnas.tree2",  "%sduration/capp.tree2",
};
// Duration class (0 vmono, 1 vdiph, 2 cstop, 3 cnas, 4 caff, 5 cfri, 6 capp)
// to its place in DurationTreeFiles.
inline constexpr std::array<uint8_t, kDurationTreeCount> kDurationTreeSlotByClass = {0, 1, 2, 5, 4, 3, 6};
// Feature vector lengths the trees are walked with; the loaders refuse a tree
// that tests a feature beyond them. The break tree is loaded but not walked
// in this build; it is checked as the English break features (12).
inline constexpr int32_t kBreakTreeFeatureCount = 12;
inline constexpr int32_t kPitchTreeFeatureCount = 12;
inline constexpr int32_t kDurationTreeFeatureCount = 9;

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

// ---- Unit keys and the speaker unit database -------------------------------
// Phone property tables (lang_common.h declares them; kPhoneCodeTableSize
// entries each): PhoneIdentity is the stressless phone number 1-44,
// ClassKeyLeftClass / ClassKeyRightClass the left- and right-neighbour
// classes, ContextKeyLeftClass / ContextKeyRightClass the context classes,
// PhoneBroadClass the manner class (1 vowel, 2 sonorant, 3 obstruent),
// PhoneFeatureFlag the sonority flag, plus PhoneDurationClass,
// PhoneStressLevel and PhoneVowelFlag. They describe the codes below
// kUnitKeyPhoneCodes; the unit loader refuses a unit record with a higher code.
inline constexpr int32_t kUnitKeyPhoneCodes = 112;
// Byte 1 of a unit class key is the phone itself.
inline constexpr bool kUnitClassKeyMapsPhone = false;
// Members per class, as "class.idx" stores them and the speaker block keeps them.
using UnitClassSize = int32_t;
// "ENG" is a class keyword of "dblist.idx" (code 9).
inline constexpr bool kClassKeywordHasEng = true;

// ---- Markup pass -----------------------------------------------------------
// The language tag kxml_lang is read (its two rows are in the tag table).
inline constexpr bool kMarkupHasLangTag = true;
// A mark leaves a blank between the words around it; otherwise a tag point.
inline constexpr bool kMarkupMarkWritesBlank = true;
// 0x8F 0x9D is a marker pair that opens a special symbol, and a '>' right
// after '_' does not end a tag body; the French coding knows neither.
inline constexpr bool kMarkupSymbolPairs = true;
