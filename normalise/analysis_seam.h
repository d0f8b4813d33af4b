// What the normaliser asks of the analysis: the tagger's word records and
// run, and three pronunciation helpers the token adders use.
//
// The analysis of each build owns these functions. What it does not make
// yet comes from its stand-in file (analysis_en/analysis_standin.cpp,
// analysis_fr/analysis_standin_cfr.cpp): there no context gets tagger state
// (NewTagger_IsLinked answers 0) and the hand-over does nothing.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// One word of the tagger, fields in record order. The hand-over fills class,
// speller flag, text, break code, pre-class and word mark, and reads the
// results back.
struct TaggerWord {
  uint8_t tag;         // part-of-speech tag settled by the pronunciation builder
  int32_t breakCode;   // carried from the token and back
  int32_t tokenClass;  // 24: phones given, not analysed; 23: spelled
  int16_t spellerWord;
  char text[kWordKeyBytes];
  uint8_t phones[kPhoneStringBytes];
  char sourceMarks[kPhoneStringBytes];
  char boundaryMarks[kNormBoundaryMarkBytes];
  FeatureBits features;
  int16_t markValue;     // carried back to the token unchanged
  int16_t functionWord;  // 1 for a function word
  uint8_t preClass;      // part-of-speech constraint 0-38
  uint8_t wordMark;
};

inline constexpr int32_t kTaggerWordCount = 100;

// 1 when the build links the tagger; 0 under the stand-in.
int32_t NewTagger_IsLinked();
// A cleared state, or null.
TaggerState* NewTagger_Create();
void NewTagger_Destroy(TaggerState* state);
// Frees a state a destroyed one left for the next (the full unload).
void NewTagger_ReleaseSpare();
// Analyses the words the hand-over placed in the state: 1, or -1 on failure.
int32_t NewTagger_Run(TaggerState* state);
// Word record `index` (0-99) of the state, null outside.
TaggerWord* NewTagger_Word(TaggerState* state, int32_t index);
// Sets the state's word count (0-100).
void NewTagger_SetWordCount(TaggerState* state, int32_t count);

// 1 when the word as written is to be spelled letter by letter.
int32_t Pron_ShouldSpell(const char* word);
// How many leading characters of the word can be spelled within one phone
// string.
int32_t Spell_FittingLength(const char* word);
// Copies the phone string (NUL-ended, at most kPhoneStringBytes with the NUL)
// to out and, when no phone of it is stressed, gives its first vowel primary
// stress. out holds kPhoneStringBytes.
void Pron_EnsurePrimaryStress(const uint8_t* phones, uint8_t* out, const char* word);
