// What the back end receives from the text front end: the normaliser's
// context and token table of one span, each token tagged and given its
// pronunciation by the tagger hand-over.
//
// These are the one definition of the normaliser's records: the normaliser
// (normalise/) fills them, the sentence loader (backend/sentence.h), the
// structure stages and the phone-text source read them. The operations on
// them are the normaliser's (normalise/norm_context.h). Phone strings are
// sized by the build (kPhoneStringBytes, lang_build.h).
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "lang_build.h"

struct TaggerState;
struct UserDict;
struct NormScratch;

// The tagger's boundary-mark string of a word: one mark per letter.
inline constexpr int32_t kNormBoundaryMarkBytes = 30;
// Per-phone source marks, with room past the phone string's NUL.
inline constexpr int32_t kNormSourceMarkBytes = kPhoneStringBytes + 3;
// Pause time of a token: none, else milliseconds after the token.
inline constexpr int32_t kNormPauseNone = -1;

// The code a recogniser gives its tokens; 0, 1, 19 and 20 are not produced.
enum TokenClass : int32_t {
  kTokenRuleOutput = 2,  // plain word, digit-group and punctuation words
  kTokenNumberOrDate = 3,
  kTokenTimeOrDuration = 4,
  kTokenMoney = 5,
  kTokenCardinal = 6,
  kTokenOrdinal = 7,
  kTokenFraction = 8,
  kTokenDigitsOrCharacters = 9,
  kTokenWord = 10,  // spelled when the pronunciation rules say so
  kTokenAddressPart = 11,  // web address, e-mail and path parts
  kTokenDigitGroup = 12,
  kTokenMeasure = 13,
  kTokenExpansion = 14,  // abbreviation or date expansion
  kTokenSymbolWord = 15,
  kTokenDimension = 16,
  kTokenAddress = 17,
  kTokenTelephone = 18,
  kTokenScore = 21,
  kTokenWordPiece = 22,  // piece of a long class-10 word cut at '-', '.' or '\''
  kTokenSpelled = 23,
  kTokenUserDictOrPhoneme = 24,  // phones given; the tagger keeps them
  kTokenWordRule = 25,  // roman numeral read as a number word
  kTokenCode = 26,
  kTokenLanguageSpan = 27,  // stored as 26
  kTokenLanguageSpanEnd = 28,
  kTokenSingleCapital = 29,
};

// Punctuation codes after a token (0-18) that other stages test by value.
enum BreakCode : int32_t {
  kBreakCodeNone = 0,
  kBreakCodeComma = 1,
  kBreakCodeFullStop = 2,
  kBreakCodeQuestion = 3,
  kBreakCodeExclamation = 4,
  kBreakCodeQuote = 9,
  kBreakCodeFieldSeparator = 15,
  kBreakCodeLast = 18,
};

// Boundary byte of a token that an adder gave punctuation to.
inline constexpr uint8_t kNormBoundaryAttached = 3;

// Part-of-speech tags (0-19) tested by value.
inline constexpr uint8_t kTagNoun = 6;
inline constexpr uint8_t kTagUnknown = 13;

// The tagger's feature record of a word.
struct FeatureBits {
  uint8_t bytes[kFeatureBitsBytes];
};

// One token, fields in record order.
struct NormToken {
  int32_t start;  // offset of the token's source in the span
  int32_t end;    // one past it; tokens from one source share both
  int32_t pauseTime;   // kNormPauseNone, or ms after the token (say-as pause)
  int32_t tokenClass;  // TokenClass
  int16_t spellerWord;  // 1 for a word made by the number speller (0x90 mark), not class 8
  char text[kWordKeyBytes];
  // Phone codes ending in 0, with the build's stress and syllable marks:
  // given for class 24, else the tagger's.
  uint8_t phones[kPhoneStringBytes];
  char boundaryMarks[kNormBoundaryMarkBytes];  // the tagger's, one per letter
  uint8_t languageCode;  // Language_Code unless a say-as span sets another
  uint8_t tag;           // part-of-speech tag from the tagger (0-19)
  // Word-list index plus 1, 0 when not listed (NormToken_SetWordListIndex);
  // the back end reads it as the first word-mark byte.
  uint8_t wordListIndex;
  // 1 last token of a word opening a listed phrase, 2 or 3 (hyphen or dash)
  // the token before a word joined to it; the second word-mark byte.
  uint8_t wordMark;
  int32_t breakCode;  // BreakCode of the punctuation after the token, 15 after a field separator
  uint8_t boundary;   // 3 punctuation attached by an adder; the sentence end sets it too
  FeatureBits features;
  int16_t markValue;     // the tagger's carried 16-bit value; the French loader tests 1
  int16_t functionWord;  // the tagger's function-word flag
  uint8_t preClass;      // part-of-speech constraint for the tagger (say-as "pos")
  char sourceMarks[kNormSourceMarkBytes];  // per-phone source marks from the tagger
};

struct NormTokenTable {
  int32_t count;  // 0..kMaxSpanTokens; token i gives word i
  NormToken tokens[kMaxSpanTokens];
};

// One normaliser context: per synthesis channel, and per user-dictionary
// load. Fields in record order.
struct NormContext {
  int32_t consumedCount;     // bytes of the span the last run used; 0: nothing left
  int32_t parenthesisLimit;  // the common parenthesis character number
  int16_t carryFlag;         // the dispatcher's carry at its last stop
  int16_t tableFullFlag;     // 1 when an adder found the table full
  int16_t reserved;
  int16_t stressOption;  // 1: given phones get primary stress
  // 1 when the last sentence that ended in '?' was a wh-question; kept
  // across sentences that end otherwise.
  uint32_t whQuestion;
  NormTokenTable* tokens;  // owned
  UserDict* userDict;      // not owned; its mode byte chooses plain splitting or the rules
  TaggerState* tagger;     // owned; null when the build has no tagger yet
  NormScratch* scratch;    // owned work lines (normalise/norm_context.h); null: none
};
