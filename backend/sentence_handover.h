// What the back end receives from the text front end: the normaliser's
// context and token table of one span, each token tagged and given its
// pronunciation by the tagger hand-over.
//
// The normaliser fills these records; the sentence loader (backend/sentence.h)
// and the structure stages read them. Only the fields that the back end and
// the normaliser's callers touch are here; the normaliser's own working state
// lives in its module. Phone strings and their source-mark strings are sized
// by the build (kPhoneStringBytes, lang_build.h).
#pragma once
#include <cstdint>

#include "lang_build.h"

struct TaggerState;
struct UserDict;

inline constexpr int32_t kNormTokenTableSize = 100;
// A token's text: at most 29 bytes and the NUL.
inline constexpr int32_t kNormTokenTextBytes = 30;
// Pause time of a token: none, or a pause without a given length.
inline constexpr int32_t kNormPauseNone = -1;
inline constexpr int32_t kNormPauseUnsized = -2;

// The int code each recogniser gives its tokens.
enum TokenClass : int32_t {
  kTokenRuleOutput = 2,  // word, digit-group and punctuation rules
  kTokenNumberOrDate = 3,
  kTokenTimeOrDuration = 4,
  kTokenMoney = 5,
  kTokenOrdinal = 7,
  kTokenFraction = 8,
  kTokenDigitsOrCharacters = 9,
  kTokenWord = 10,
  kTokenAddressPart = 11,
  kTokenDigitGroup = 12,
  kTokenMeasure = 13,
  kTokenExpansion = 14,
  kTokenSymbolWord = 15,
  kTokenDimension = 16,
  kTokenAddress = 17,
  kTokenTelephone = 18,
  kTokenScore = 21,
  kTokenWordPiece = 22,
  kTokenSpelled = 23,
  kTokenUserDictOrPhoneme = 24,
  kTokenWordRule = 25,
  kTokenCode = 26,
  kTokenLanguageSpan = 27,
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
  kBreakCodeLast = 18,
};

// Part-of-speech tags (0-19) tested by value.
inline constexpr uint8_t kTagNoun = 6;
inline constexpr uint8_t kTagUnknown = 13;

// The tagger's feature record of a word.
struct FeatureBits {
  uint8_t bytes[kFeatureBitsBytes];
};

struct NormToken {
  int32_t start;  // offsets of the token in the span
  int32_t end;
  int32_t tokenClass;  // TokenClass
  int16_t spellerWord;  // 1 for a word made by the number speller (0x90 mark)
  char text[kNormTokenTextBytes];
  // Phone codes ending in 0, with the build's stress and syllable marks; a
  // parallel source mark per character position.
  uint8_t phones[kPhoneStringBytes];
  char sourceMarks[kPhoneStringBytes];
  int32_t pauseTime;  // kNormPauseNone, kNormPauseUnsized or ms after the token
  uint8_t tag;
  uint8_t wordMarks[2];  // copied as they are
  int32_t breakCode;  // BreakCode of the punctuation after the token
  uint8_t boundary;   // 0-3
  uint8_t languageCode;  // the French front end's language byte of the token
  int16_t markValue;     // 16-bit mark of the token; the French loader tests 1
  FeatureBits features;
};

struct NormTokenTable {
  int32_t count;  // 0..kNormTokenTableSize; token i gives word i
  NormToken tokens[kNormTokenTableSize];
};

struct NormContext {
  int32_t consumedCount;
  int16_t carryFlag;
  int16_t tableFullFlag;  // 1 when the span ended because the table was full
  NormTokenTable* tokens;
  TaggerState* tagger;
  UserDict* userDict;  // its mode byte chooses plain splitting or the rules
  int32_t modeWord;
  int16_t option;
  int16_t whQuestion;  // 1 for a question that opens with a question word
};
