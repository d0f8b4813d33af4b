// Language tables every build provides, in a form shared code reads without
// knowing which build it is compiled into.
//
// Each build has lang/<code>/lang_build.h (first on the include path); shared
// code includes "lang_build.h", never this file or a build macro directly.
// Every lang_build.h defines the same set of names:
//
//   Identity     kLangCode ("ire" / "ste" / "cfr"), kExportSuffix ("_IRE" ...),
//                kLibraryName, kTaggerFolderFormat, kBreakTreeFormat,
//                kLtsTreeFileFormat, kUserDictFileName ("userdict_ire.csv"),
//                kUserDictRelativeName ("userdict/userdict_ire.csv").
//   Voice table  SpeakerTableRows[kSpeakerTableRowCount] (constexpr): the
//                build's own voices in table order, row 0 first. The other
//                rows of the kSpeakerTableSize-row table are zero; a search
//                that finds nothing answers kSpeakerDefaultRow.
//   Phones       PhoneTable[kPhoneTableSize]: names by code, the pause and
//                boundary units included; codes 1..kPhoneCount-1 hold the
//                phone inventory (code 0 is the empty name). A phone string
//                and its source-mark string take kPhoneStringBytes with the
//                terminating 0, so a word holds at most kMaxPhonesPerWord.
//   Class flags  PhoneVowelFlags / PhoneConsonantFlags with kPhoneCodeTableSize
//                (256) entries, so any code byte is a valid index.
//   Codes        kPhoneCodeWordSeparator, kPhoneCodeSyllableBreak,
//                kPhoneCodePrimaryMark, kPhoneCodeSecondaryMark,
//                kPhoneCodeMorphemeSeparator, kPhoneCodeMultiwordSeparator,
//                kPhoneCodeNameHash / kPhoneCodeNameDash (what the phone names
//                "#" and "-" become), kPhoneCodeSilence, kPauseUnitFirst..
//                kPauseUnitLast, kZSetExtraCodes. A role the build has no code
//                for is 0 (0 never is a mark: it ends the string).
//   Counts       kPhoneSymbolCount, kLtsLetterCount, kLtsClassCount,
//                kFeatureNameCount, kTagNameCount, kOriginNameCount,
//                kMultiwordCount, kAccentFoldCount: 0 when the build has no such
//                table (the French front end has its own).
//   Bounds       kSyncPhonesPerWord (kSyncWordEntries is shared), kTaggerWordBytes,
//                kMorphNodeBytes, kWordCandidateBytes, kCandidateBlockBytes,
//                kTaggerStateBytes, kNormTokenBytes, kSentenceWordBytes,
//                kUnitContextKeyBytes; MultiwordRow is MultiwordRowT sized for
//                the build's phone strings.
//   Markup       kMarkupHasLangTag, kMarkupMarkWritesBlank, kMarkupSymbolPairs.
//
// The French build adds its class tables and data-file names (see
// cfr/lang_build.h). The tables are constant data in lang/<code>/lang_<code>.cpp.
#pragma once
#include <cstdint>

// One row of the voice table: identifier (matched on its low byte), language
// code, speaker folder, development path, speaker name (also the path key).
struct SpeakerTableRow {
  int32_t identifier;
  const char* languageCode;
  const char* speakerFolder;
  const char* devPath;
  const char* speakerName;
};

inline constexpr int32_t kSpeakerTableSize = 100;
inline constexpr SpeakerTableRow kSpeakerDefaultRow = {255, "", "", "", ""};

// Class-flag and code-map tables are indexed by any unsigned code byte.
inline constexpr int32_t kPhoneCodeTableSize = 256;

// Sync records: word entries per record (the same in every build).
inline constexpr int32_t kSyncWordEntries = 600;

// Shared with the record layouts of every build.
inline constexpr int32_t kFeatureBitsBytes = 34;

// Source marks of the English front end (one per phone, parallel string).
inline constexpr char kSourceMarkDictionary = 'E';
inline constexpr char kSourceMarkSpelled = 'S';
inline constexpr char kSourceMarkRule = 'A';
inline constexpr char kSourceMarkSpan = 'X';
inline constexpr char kSourceMarkGiven = 'P';
inline constexpr char kSourceMarkGivenHandOver = 'F';
// Source marks read by the French stages: 'F', 'P' and 'X' flag a foreign,
// spelled or English phone, 'L' a liaison consonant and 'W' a word-final phone
// kept only before a no-break boundary.
inline constexpr char kSourceMarkFrForeign = 'F';
inline constexpr char kSourceMarkFrSpelled = 'P';
inline constexpr char kSourceMarkFrEnglish = 'X';
inline constexpr char kSourceMarkFrLiaison = 'L';
inline constexpr char kSourceMarkFrDropFinal = 'W';

// ---- Tables of every build -------------------------------------------------
// Phone names by code; lang_build.h redeclares them with the build's bound.
extern const char* const PhoneTable[];
// 1 for a vowel code, 0 otherwise (kPhoneCodeTableSize entries).
extern const int16_t PhoneVowelFlags[];
// 1 for a consonant code, 0 otherwise (kPhoneCodeTableSize entries).
extern const int16_t PhoneConsonantFlags[];

// ---- Tables of the English builds ------------------------------------------
// Defined by the Irish and Scottish builds only; their counts are 0 in the
// French build, whose front end has its own tables.
extern const char* const PhoneSymbolTable[];
extern const char* const LtsClassNames[];
extern const char* const LtsLetters[];
extern const char* const FeatureNames[];
extern const char* const TagNames[];
extern const char* const OriginNames[];

// One multiword pronunciation row: the words joined by '_' (lower case), the
// bytes used in the phone field (separators included), the phone codes
// (zero-filled) and the class letter ('N' or 'R', read by nothing).
// lang_build.h names it MultiwordRow with the build's phone-string size.
inline constexpr int32_t kMultiwordTextBytes = 32;
template <int32_t PhoneBytes>
struct MultiwordRowT {
  char text[kMultiwordTextBytes];
  int32_t phoneCount;
  uint8_t phones[PhoneBytes];
  char classLetter;
};
// Scottish accent folding, by byte value less 0x80.
extern const char* const AccentFoldTable[];
// What a year read in pairs says for a zero tens digit (1905), in
// lang/<code>/number_words_<code>.cpp.
extern const char* const YearPairZeroWord;
// Written after each group of a telephone number that another group follows
// (the Scottish build pauses there), in lang/<code>/phone_groups_<code>.cpp:
// appends to the word line (kWordLineBytes); 1, 0 when it would not fit.
int32_t Phone_HookAfterGroup(char* line);

// ---- Tables of the French build --------------------------------------------
// Each indexed by code byte, kPhoneCodeTableSize entries.
extern const char* const PhoneBaseNameTable[];
extern const uint8_t PhoneBroadClass[];
extern const uint8_t PhoneVowelFlag[];
extern const uint8_t PhoneGlideFlag[];
extern const uint8_t PhoneLiquidFlag[];
extern const uint8_t PhoneClusterFlag[];
extern const uint8_t PhoneStressLevel[];
extern const uint8_t PhoneFeatureFlag[];
extern const uint8_t PhoneDurationClass[];
extern const uint8_t PhoneOutputCode[];
extern const uint8_t PhoneUnstressedCode[];
extern const uint8_t PhoneIdentity[];
extern const uint8_t ClassKeyLeftClass[];
extern const uint8_t ClassKeyRightClass[];
extern const uint8_t ContextKeyLeftClass[];
extern const uint8_t ContextKeyRightClass[];
extern const char* const DurationTreeNames[];
