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
inline constexpr int32_t kDurationTreeCount = 9;
inline constexpr const char* const DurationTreeFiles[kDurationTreeCount] = {
    "%sduration/vshort.tree2", "%sduration/vlong.tree2", "%sduration/vdi.tree2",
    "%sduration/vsch.tree2",   "%sduration/cstop.tree2", "%sduration/cfri.tree2",
    "%sduration/caff.tree2",   "%sduration/cnas.tree2",  "%sduration/capp.tree2",
};
// Duration class to its place in DurationTreeFiles (the class is the place).
inline constexpr std::array<uint8_t, kDurationTreeCount> kDurationTreeSlotByClass = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Feature vector lengths the trees are walked with; the loaders refuse a tree
// that tests a feature beyond them.
inline constexpr int32_t kBreakTreeFeatureCount = 12;
inline constexpr int32_t kPitchTreeFeatureCount = 12;
inline constexpr int32_t kDurationTreeFeatureCount = 9;

// ---- Record bounds ---------------------------------------------------------
inline constexpr int32_t kSyncPhonesPerWord = 65;
inline constexpr int32_t kTaggerWordBytes = 244;
inline constexpr int32_t kMorphNodeBytes = 2596;
inline constexpr int32_t kWordCandidateBytes = 220;
inline constexpr int32_t kCandidateBlockBytes = 8804;
inline constexpr int32_t kTaggerStateBytes = 1683608;
inline constexpr int32_t kNormTokenBytes = 256;
inline constexpr int32_t kSentenceWordBytes = 1036;
inline constexpr int32_t kUnitContextKeyBytes = 10;

using MultiwordRow = MultiwordRowT<kPhoneStringBytes>;

extern const char* const PhoneTable[kPhoneTableSize];
extern const int16_t PhoneVowelFlags[kPhoneCodeTableSize];
extern const int16_t PhoneConsonantFlags[kPhoneCodeTableSize];
extern const MultiwordRow MultiwordList[kMultiwordCount];

// ---- Unit keys and the speaker unit database -------------------------------
// Phone property tables of the unit keys (lang_common.h declares them;
// kPhoneCodeTableSize entries each): ClassKeyLeftClass / ClassKeyRightClass
// (context bytes of a class key), PhoneUnstressedCode (its phone byte),
// ContextKeyLeftClass / ContextKeyRightClass (context classes of a context
// key), PhoneBroadClass (its manner bytes) and PhoneFeatureFlag (sonority of a
// target). They describe the codes below kUnitKeyPhoneCodes; the unit loader
// refuses a unit record with a higher code.
inline constexpr int32_t kUnitKeyPhoneCodes = 100;
// Byte 1 of a unit class key is PhoneUnstressedCode of the phone.
inline constexpr bool kUnitClassKeyMapsPhone = true;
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

// ---- Phone property tables of the prosody stages ---------------------------
// PhoneIdentity (the phone without its stress digit, 0-43), PhoneStressLevel,
// PhoneVowelFlag and PhoneDurationClass (the duration tree slot, 0 to
// kDurationTreeCount - 1 for every code); lang_common.h declares them,
// kPhoneCodeTableSize entries each.
inline constexpr int32_t kPhoneIdentityCount = 44;
