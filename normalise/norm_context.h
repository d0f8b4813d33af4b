// The normaliser's context and token table, and the token adders through
// which every recogniser writes its words.
//
// The records themselves are the back end's hand-over records
// (backend/sentence_handover.h). The adders keep the table's limits: 100
// tokens, 29 bytes of text a token, 2,899 bytes a word line. A full table is
// reported by a 0 result and the context's table-full flag; the dispatcher
// then ends the span at the last whole token. Nothing here allocates except
// creation.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

#include "backend/sentence_handover.h"
#include "normalise/norm_pattern.h"

// Bytes of the in-band coding that adders look at.
inline constexpr unsigned char kNormSpellerMark = 0x90;     // before a word of the number speller
inline constexpr unsigned char kNormFieldSeparator = 0x0F;  // between the fields of a say-as span

// ---- Work lines ---------------------------------------------------------------
// Word-line work buffers of one context, so that the adders and recognisers
// keep no 2,900-byte arrays on the stack. Each use owns its lines only while
// it runs: the dispatcher owns `match` (lent to each recogniser it calls),
// the adders own `adder`, a recogniser (or say-as reader) owns `rule` and
// must not hand them to another recogniser.
inline constexpr int32_t kNormScratchRuleLines = 4;
struct NormScratch {
  PatternMatch match;
  char adder[2][kWordLineBytes];
  char rule[kNormScratchRuleLines][kWordLineBytes];
};

// ---- Context and table ------------------------------------------------------
// A new context with every field 0, a new cleared table and its work lines;
// the tagger state comes from NewTagger_Create when the build links a tagger
// (else none).
// Null when the tagger state cannot be made.
NormContext* TextNormaliser_Create();
// Frees the tagger state, the table and the context (null: nothing).
void TextNormaliser_Destroy(NormContext* context);
// The parenthesis limit (common parenthesis character number).
void TextNormaliser_SetMode(NormContext* context, int32_t value);
// The stress option (common stress prediction: 1 on, 0 off).
void TextNormaliser_SetOption(NormContext* context, int32_t value);
// Sets the mode byte of the context's user dictionary, when it has one, to 1,
// so that its spans go through the full dispatcher.
void TextNormaliser_EnableRules(NormContext* context);
// The clearing step of a run: consumed, carry and table-full flags 0, the
// table cleared, every token's pause time none and language code the build's.
void TextNormaliser_ResetTokens(NormContext* context);
// A cleared table (count and every token 0), and its release (null allowed).
NormTokenTable* NormTokenTable_Create();
void NormTokenTable_Free(NormTokenTable* table);

// Stores a word-list index (0-based) as index plus 1; an index that does not
// fit the byte (255 and above) or none (negative) stores 0.
void NormToken_SetWordListIndex(NormToken* token, int32_t index);

// ---- Word lines -----------------------------------------------------------------
// Appends word and one blank to a line of kWordLineBytes. 0 with the
// line unchanged when line + word + 1 would pass 2,899 bytes (or the line
// holds no NUL within its buffer); else 1.
int32_t NormWords_Append(char* line, const char* word);
// Appends the text as it stands, no blank; 0 with the line unchanged when it
// would pass 2,899 bytes (or the line holds no NUL within its buffer).
int32_t NormWords_AppendRaw(char* line, const char* text);

// ---- Token adders ---------------------------------------------------------------
// Every adder takes the source span [start, end) of its tokens in the span
// and the TokenClass; 1 on success, 0 when the table is full.

// A word line as tokens: trimmed, split at blanks and tabs (0xA0 does not
// split); a class-10 word that the pronunciation rules spell, and classes 23
// and 29, in letter groups that fit one phone string; a class-27 single
// capital becomes class 29.
int32_t NormTokens_Add(NormContext* context, const char* words, int32_t start, int32_t end, int32_t tokenClass);
// One word (an empty word gives 1 and adds nothing): 0x0F fields through
// NormTokens_AddFieldSplit, a 0x90 speller mark dropped and flagged, a word
// longer than 29 bytes cut into pieces (class 22 for a class-10 piece cut at
// '-', '.' or '\''), trailing commas turned into break code 1; for classes
// 27-29 a word without letters attaches to the token before as punctuation
// instead, and a final '.', '?' or '!' becomes the break code.
int32_t NormTokens_AddOne(NormContext* context, const char* word, int32_t start, int32_t end, int32_t tokenClass);
// One token with given phones (at most 99 codes; with class 24 and the
// stress option on they get primary stress). The word is cut to 29 bytes.
int32_t NormTokens_AddPhonemeWord(NormContext* context, const char* word, const uint8_t* phones, int32_t start,
                                  int32_t end, int32_t tokenClass);
// A user-dictionary replacement: one token per phone string of `phones`
// (strings separated by the build's word-separator code, 'g' in the Irish
// build), each with the word as text.
int32_t NormTokens_AddUserDictWord(NormContext* context, const char* word, const uint8_t* phones, int32_t start,
                                   int32_t end, int32_t tokenClass);
// The parts of a word divided at `separator`: each non-empty part (speller
// marks before it flagged, blanks dropped) a token with break code 15 when a
// separator ended it; an empty part gives the token before break code 15;
// the last token added has break code 0. A full table with text left sets the
// table-full flag and gives 0.
int32_t NormTokens_AddFieldSplit(NormContext* context, const char* word, char separator, int32_t start,
                                 int32_t end, int32_t tokenClass);
// One token with a pre-class code; an empty word or one of 30 bytes or more
// is ignored (1).
int32_t NormTokens_AddWithCode(NormContext* context, const char* word, uint8_t code, int32_t start, int32_t end,
                               int32_t tokenClass);
