// The French trace texts of the output modes: word codes (3, 4), phones (5)
// and tagged words (6, 7). Mode 12 writes nothing, and the English modes 10,
// 13 and 15 have no French text. Every text goes to the channel's trace
// sink, which discards it; the tests read the texts themselves.
#include "analysis_fr/prosody_cfr.h"

namespace {

// The stored count is capped at the array size, so loops over phones, targets or stress marks stay
// inside the word's arrays even when the count is larger.
int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}

// The parameter is a byte, so callers cast their char letters to uint8_t first; where char is
// signed, a letter above 127 would otherwise become a negative index.
int32_t OutputCode(uint8_t code) { return PhoneOutputCode[code]; }

// The right context of the word's last phone.
uint8_t LastRightContext(const SentenceWord& word) {
  // A word without phones answers 0, which keeps the read from falling on targets[-1].
  const int32_t n = PhonesOf(word);
  return n > 0 ? word.targets[n - 1].bytes[3] : 0;
}

// Only the last word decides; a question context on an earlier word does not count, and an empty
// sentence is no question.
bool EndsInQuestion(const SentenceRecord* sentence) {
  const int32_t words = Sentence_WordCount(sentence);
  return words > 0 && LastRightContext(sentence->words[words - 1]) == static_cast<uint8_t>(kFrLetterQuestion);
}

}  // namespace

int32_t AnalysisTrace_WordCodes_Cfr(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  const char* source = nullptr;
  int32_t sourceLength = 0;
  // Without a source text the function answers 0 before anything is appended, so out is left as it
  // was.
  if (!AnalysisTrace_SourceText(view, sentence, 0, &source, &sourceLength)) return 0;
  AnalysisText_AppendN(out, source, sourceLength);
  AnalysisText_Append(out, "\n");

  const int32_t words = Sentence_WordCount(sentence);
  int32_t phones = 0;
  for (int32_t i = 0; i < words; ++i) phones += PhonesOf(sentence->words[i]);
  // The number covers the phones, one closing code for each word and the leading end code; the
  // minor codes between phones are not in it. Two words of 3 and 2 phones print 2 + 5 + 1 = 8.
  AnalysisText_Format(out, "%d :", words + phones + 1);
  AnalysisText_Format(out, " %d", OutputCode(static_cast<uint8_t>(kFrLetterEnd)));
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t n = PhonesOf(word);
    for (int32_t k = 0; k < n; ++k) {
      AnalysisText_Format(out, " %d", OutputCode(word.targets[k].bytes[kUnitPhoneByte]));
      // The minor code stands only between two phones of a word. After the last phone comes the
      // word's closing code, so a word of 3 phones gives phone, minor, phone, minor, phone,
      // closing code.
      if (k + 1 < n) AnalysisText_Format(out, " %d", OutputCode(static_cast<uint8_t>(kFrLetterMinor)));
    }
    // A question context on the last phone takes precedence over the word's own boundary code. A
    // word without phones still writes its closing code, which keeps the one code per word counted
    // above.
    const bool question = LastRightContext(word) == static_cast<uint8_t>(kFrLetterQuestion);
    const char end = question ? kFrLetterQuestion : word.boundaryCode;
    AnalysisText_Format(out, " %d", OutputCode(static_cast<uint8_t>(end)));
  }
  AnalysisText_Append(out, "\n");
  return 1;
}

// The same "- " follows a phone with primary stress and separates two words, so a word that ends
// in a stressed phone is followed by it twice unless it is the last word.
int32_t AnalysisTrace_Phones_Cfr(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t n = PhonesOf(word);
    for (int32_t k = 0; k < n; ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      if (word.stressMarks[k] == kStressPrimary) AnalysisText_Append(out, "- ");
    }
    if (i + 1 < words) AnalysisText_Append(out, "- ");
  }
  if (words > 0) {
    // Only the last word's break code gives a closing mark; values other than full stop and
    // question add nothing.
    const int16_t value = sentence->words[words - 1].breakCode;
    if (value == kBreakCodeFullStop) AnalysisText_Append(out, ". ");
    if (value == kBreakCodeQuestion) AnalysisText_Append(out, "? ");
  }
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisTrace_TaggedWords_Cfr(const AnalysisSink* view, const SentenceRecord* sentence,
                                      AnalysisText* out) {
  // Mode 7 puts the source text on a line of its own before the words; other modes, or a view
  // without text, start directly with the words.
  if (view != nullptr && view->outputMode == 7 && view->text != nullptr) {
    AnalysisText_Append(out, "\n");
    AnalysisText_AppendN(out, view->text, view->textLength);
    AnalysisText_Append(out, "\n");
  }
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    // A null token text is printed as an empty string, because passing null for %s is undefined.
    AnalysisText_Format(out, "%s(%d) [ ", word.tokenText != nullptr ? word.tokenText : "", word.breakCode);
    int32_t syllables = 0;
    // Phones are reached through the word's syllables, so a word with no syllables prints empty
    // brackets. The index k counts within the word, not within the syllable, and therefore fits
    // both phones and stressMarks.
    const SyllableRecord* syllable = Sentence_WordSyllables(sentence, word, &syllables);
    for (int32_t s = 0; s < syllables; ++s) {
      int32_t first = 0;
      const int32_t n = Sentence_SyllablePhones(word, syllable[s], &first);
      for (int32_t k = first; k < first + n; ++k) {
        AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
        // Primary stress is shown as "# " here, after the phone, where the plain phone text uses
        // "- ".
        if (word.stressMarks[k] == kStressPrimary) AnalysisText_Append(out, "# ");
      }
    }
    AnalysisText_Append(out, "]  ");
    AnalysisText_Format(out, " (%d %d)\n", word.textStart, word.textEnd);
  }
  return 1;
}

int32_t AnalysisOutput_WriteWordCodes_Cfr(const AnalysisSink* view, const SentenceRecord* sentence) {
  // A null view counts as done and must be caught before traceSinks is read.
  if (view == nullptr) return 1;
  // Mode 4 keeps questions apart in the second sink.
  NullSink* sink = view->traceSinks[view->outputMode == 4 && EndsInQuestion(sentence) ? 1 : 0];
  // The text function is handed over with its arguments, so it has to keep the parameter list it
  // shares with the other two text functions.
  return AnalysisTrace_Print(sink, AnalysisTrace_WordCodes_Cfr, view, sentence);
}

int32_t AnalysisOutput_WritePhones_Cfr(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_Phones_Cfr, view, sentence);
}

int32_t AnalysisOutput_WriteTaggedWords_Cfr(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_TaggedWords_Cfr, view, sentence);
}

int32_t AnalysisOutput_WritePhrasedPhones_Cfr(const AnalysisSink*, const SentenceRecord*) { return 1; }

// The slots of the output modes.
int32_t AnalysisOutput_WriteWordCodes(const AnalysisSink* view, const SentenceRecord* sentence) {
  return AnalysisOutput_WriteWordCodes_Cfr(view, sentence);
}
int32_t AnalysisOutput_WritePhones(const AnalysisSink* view, const SentenceRecord* sentence) {
  return AnalysisOutput_WritePhones_Cfr(view, sentence);
}
int32_t AnalysisOutput_WriteTaggedWords(const AnalysisSink* view, const SentenceRecord* sentence) {
  return AnalysisOutput_WriteTaggedWords_Cfr(view, sentence);
}
int32_t AnalysisOutput_WritePhrasedPhones(const AnalysisSink* view, const SentenceRecord* sentence) {
  return AnalysisOutput_WritePhrasedPhones_Cfr(view, sentence);
}
// These modes answer 1 without writing, the same answer the other writers give for a null view.
int32_t AnalysisOutput_WriteWords(const AnalysisSink*, const SentenceRecord*) { return 1; }
int32_t AnalysisOutput_WritePhraseLines(const AnalysisSink*, const SentenceRecord*) { return 1; }
