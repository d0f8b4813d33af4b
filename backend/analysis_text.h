// Texts made from an analysed sentence: the phoneme string of the phoneme
// call, the transcription of the transcription call, and the trace texts the
// sentence stages give the channel's trace sinks by output mode.
//
// All of them read the SentenceRecord after the structure and boundary stages
// (phrases, words, syllables, phones, stress marks, boundary codes, token
// texts and the linked WordValueArrays).
//
// Measuring and writing run the same code: an AnalysisText either appends at
// the end of a NUL-terminated buffer or only counts, so a measured length is
// exactly what the write appends. The writers take no buffer size: the
// phoneme and transcription calls count each sentence first and write it
// only where it fits the caller's buffer.
//
// The trace writers and the transcription section are bound per build: the
// Scottish and French builds replace them (each lives in a file of its own).
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "backend/sentence.h"

struct NullSink;

// ---- Appending or counting --------------------------------------------------
struct AnalysisText {
  char* end;       // where the next text goes; null: count only
  int32_t length;  // characters appended or counted
};
// Writes at the end of the buffer's text when write is 1 and the buffer is
// not null; otherwise only counts.
AnalysisText AnalysisText_Begin(char* buffer, int32_t write);
void AnalysisText_Append(AnalysisText* out, const char* text);
// At most n characters of text (stopping at a NUL).
void AnalysisText_AppendN(AnalysisText* out, const char* text, int32_t n);
void AnalysisText_Format(AnalysisText* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- Phoneme alphabets --------------------------------------------------------
// Alphabet 0 an ASCII phonetic notation, 1 IPA as hexadecimal character
// references, 2 IPA as decimal code points each followed by ';'. Any other
// alphabet reads as 0.
inline constexpr int32_t kPhonemeAlphabetCount = 3;
inline constexpr int32_t kPhonemePhoneIds = 45;  // phone id 0 (none) and 1-44
int32_t PhonemeAlphabet_Normalise(int32_t alphabet);
// The phone id of a phone code (the stressless phoneme, 1 "p" to 44 "OI" in
// the alphabet tables); 0 for every code without one.
int32_t PhonemeAlphabet_PhoneId(uint8_t code);
// The symbol of a phone code; "" for a code without a phone id.
const char* PhonemeAlphabet_Symbol(uint8_t code, int32_t alphabet);
enum PhonemeMark : int32_t {
  kMarkPrimaryStress = 0,
  kMarkSecondaryStress = 1,
  kMarkSyllable = 2,
  kMarkWord = 3,
  kMarkPhrase = 4,
  kMarkSentenceEnd = 5,
};
const char* PhonemeAlphabet_Mark(PhonemeMark mark, int32_t alphabet);
// Stress level 0, 1 or 2 of a phone code.
int32_t Phone_StressLevel(uint8_t code);
// The back end's name of a phone or boundary code; "" for a code without one.
const char* Phone_Name(uint8_t code);

// ---- Phoneme string and transcription -------------------------------------------
// The sentence's phoneme string, phrase by phrase, word by word, syllable by
// syllable; with the stress flag 1 the mark of the syllable's last stressed
// phone goes before the syllable, with the syllable flag 1 the syllable
// separator goes between syllables. Appended when write is 1; the length.
int32_t PhonemeString_Build(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t stress,
                            int32_t syllable, int32_t alphabet);
// One transcription section, "norm_text" (token texts) or "phone_string"
// (phone names with "^ " after a syllable ending in a stress mark), opened by
// "[total] " and closed by a newline. The fourth argument is not used.
int32_t Transcription_WriteSection(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t unused,
                                   const char* section, int32_t wordTotal);
// Both sections, then "[words] " and per word pitch/speed/volume/pause-before/
// text start/text end joined by " - ", and a newline.
int32_t Transcription_Build(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t unused);

// ---- Trace texts ------------------------------------------------------------------

// What the trace writers read of a channel: its trace sinks, its output mode
// and its text up to the position the sentence step reached. The drivers make
// one for each sentence.
struct AnalysisSink {
  NullSink* traceSinks[4];
  uint8_t outputMode;
  const char* text;  // null: no text
  int32_t textLength;
  int32_t textPosition;
};

// The sentence's source text in the channel text: from the first word's start
// to the channel's position, without the last `cut` characters. False when the
// stretch is longer than kMaxTraceSource.
bool AnalysisTrace_SourceText(const AnalysisSink* view, const SentenceRecord* sentence, int32_t cut,
                              const char** text, int32_t* length);
using AnalysisTraceText = int32_t (*)(const AnalysisSink* view, const SentenceRecord* sentence,
                                      AnalysisText* out);
// Makes the text (counted, then written into a buffer of that size) and gives
// it to the sink; the text function's result (0: nothing printed).
int32_t AnalysisTrace_Print(NullSink* sink, AnalysisTraceText text, const AnalysisSink* view,
                            const SentenceRecord* sentence);

int32_t AnalysisTrace_WordCodes(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_Phones(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_TaggedWords(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_Words(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_PhrasedPhones(const AnalysisSink* view, const SentenceRecord* sentence,
                                    AnalysisText* out);
int32_t AnalysisTrace_PhraseLines(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);

// The writers, chosen by the channel's output mode before the duration stage.
int32_t AnalysisOutput_WriteWordCodes(const AnalysisSink* view,
                                      const SentenceRecord* sentence);
int32_t AnalysisOutput_WritePhones(const AnalysisSink* view, const SentenceRecord* sentence);
int32_t AnalysisOutput_WriteTaggedWords(const AnalysisSink* view,
                                        const SentenceRecord* sentence);
int32_t AnalysisOutput_WriteWords(const AnalysisSink* view, const SentenceRecord* sentence);
int32_t AnalysisOutput_WritePhrasedPhones(const AnalysisSink* view,
                                          const SentenceRecord* sentence);
int32_t AnalysisOutput_WritePhraseLines(const AnalysisSink* view,
                                        const SentenceRecord* sentence);
