// Prosodic structure of a sentence: the boundary code after every word, the
// phrases, the boundary mark of every phone and the unit-selection target
// (UnitRecord) of every phone with the phone weights unit selection reads.
//
// The drivers run Prosody_BuildStructure and then Prosody_MarkBoundaries once
// per sentence, after the phones are loaded and before the durations. Both
// work on the sentence record and the WordValueArrays linked from it; the
// structure stage also reads the channel's normaliser context (token pause
// times, the question flag) and span-cut flag, and writes its
// comma-continuation flag.
//
// Each stage a variant build replaces lives in a source file of its own:
// prosodic_structure.cpp (the structure driver), phrase_breaks.cpp (boundary
// codes and phrase breaks), prosody_marks.cpp (boundary marks); the phrase
// grouping and the target writer (prosody_phrases.cpp, prosody_targets.cpp)
// serve every build's stages.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence.h"


// Break table: one row per BreakCode, one column per boundary byte.
inline constexpr int32_t kBreakTableRows = 19;
inline constexpr int32_t kBreakTableColumns = 4;

// A word with an emotion value: its emotion mark, and the kind its targets carry.
inline constexpr uint8_t kEmotionMark = 12;
inline constexpr uint8_t kEmotionTargetKind = 63;

// Break strength that a pause before the next word gives a word.
inline constexpr int32_t kPauseBreakStrength = 2;


// Left strength of a phrase's first phone.
inline constexpr uint8_t kPhraseStartStrength = 4;
// Left strength of a word's first phone after the boundary code of the word before.
inline constexpr uint8_t Boundary_LeftStrength(char before) {
  return before == kBoundaryWeighed ? 3 : (before == kBoundaryNoBreak ? 1 : 2);
}
// Right strength a word's last phone gets from the boundary code after it.
inline constexpr uint8_t Boundary_RightWeight(char after) {
  if (after == kBoundarySentenceEnd) return 5;
  if (after == kBoundaryQuestionEnd) return 6;
  if (after == kBoundaryPhraseBreak) return 4;
  if (after == kBoundaryWeighed) return 3;
  if (after == kBoundaryNoBreak) return 1;
  return 2;
}
// A boundary that ends a phrase (anything but a minor break or no break).
inline constexpr bool Boundary_EndsPhrase(char code) {
  return code != kBoundaryMinorBreak && code != kBoundaryNoBreak;
}
// A boundary that restarts the phrase-length sum.
inline constexpr bool Boundary_IsMajor(char code) {
  return code == kBoundarySentenceEnd || code == kBoundaryPhraseBreak || code == kBoundaryQuestionEnd;
}

// Working value of a phone's mark byte (byte 5 of its target): right
// strength R in bits 0-2, left strength L in bits 3-5, the right-edge flag
// (own R before spreading) in bit 6, the left-edge flag (own L) in bit 7.
inline constexpr uint8_t Mark_Make(uint8_t edges, uint8_t left, uint8_t right) {
  return static_cast<uint8_t>((edges & (kMarkLeftEdge | kMarkRightEdge)) | ((left & 7) << 3) | (right & 7));
}

// ---- Structure -------------------------------------------------------------
// What the structure stage carries from span to span of the channel's text:
// whether the normaliser cut the current span at a full token table, and
// whether a comma there lets the next span continue the phrase.
struct SpanCarry {
  uint8_t currentSpanCut;
  uint8_t commaContinuation;
};

// Syllables, emotion marks, boundary codes, phrase breaks and phrases of the
// sentence. 0 when the sentence has no words, or when the phrase-length rule
// cannot place a break; else 1. `context` is the span's normaliser context
// (its question flag; null: none); `span` may be null.
int32_t Prosody_BuildStructure(const NormContext* context, SpanCarry* span, SentenceRecord* sentence);

// The boundary code of a word from its BreakCode (row) and its token's
// boundary byte (column). A code or byte outside the table reads as row or
// column 0.
char Prosody_BreakBoundary(int32_t breakCode, int32_t boundaryByte);

// Boundary codes after every word: the break table, the sentence's last word,
// the normaliser's pauses, markup breaks, a sentence cut by a full token
// table, and the phrase-length limit (a first phrase grouping on the way). 0
// when the phrase-length rule cannot place a break, else 1.
int32_t Prosody_PhraseBreaks(const NormContext* context, SpanCarry* span, SentenceRecord* sentence);

// Groups the words into phrases: a word whose boundary ends a phrase, and the
// last word, close one. Sets each phrase's words and syllables and the phrase
// count; returns the phrase count.
int32_t Prosody_GroupPhrases(SentenceRecord* sentence);

// ---- Boundary marks and targets ----------------------------------------------
// The phone weights, the boundary mark of every phone and the target of
// every phone, phrase by phrase. Always 1.
int32_t Prosody_MarkBoundaries(SentenceRecord* sentence);

// One phone of a phrase: its word (index in the sentence) and its index there.
struct PhrasePhone {
  uint8_t word;
  uint8_t phone;
};
struct PhrasePhones {
  int32_t count;
  PhrasePhone at[kMaxPhrasePhones];
};
// The phones of the phrase, its words' phones end to end (at most
// kMaxPhrasePhones). Their number.
int32_t Prosody_PhrasePhones(const SentenceRecord* sentence, int32_t phrase, PhrasePhones* out);

// Completes the targets of the phrase's phones around the mark bytes already
// in byte 5: two phones of context each side (the sentence-end code before the
// phrase, the phrase's last boundary code after it) and the kind byte.
void Prosody_WriteTargets(SentenceRecord* sentence, int32_t phrase, const PhrasePhones& phones);
