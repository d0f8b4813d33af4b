// Output modes 6 and 7: each word with its boundary, phone symbols, phone
// names and text positions. In a file of its own: the Scottish and French
// builds bind their own writer here.
#include "backend/analysis_text.h"

int32_t AnalysisTrace_TaggedWords(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  if (view != nullptr && view->outputMode == 7 && view->text != nullptr) {
    AnalysisText_AppendN(out, view->text, view->textLength);
    AnalysisText_Append(out, "\n");
  }
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t count = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    AnalysisText_Format(out, "%s ", word.tokenText != nullptr ? word.tokenText : "");
    AnalysisText_Format(out, "(%d) ", static_cast<unsigned char>(word.boundaryCode));
    // Symbols in the phoneme string's ASCII notation, a stress mark after the
    // phone that a stressed syllable follows.
    AnalysisText_Append(out, "[ ");
    for (int32_t k = 0; k < count; ++k) {
      AnalysisText_Append(out, PhonemeAlphabet_Symbol(word.phones[k], 0));
      if (word.stressMarks[k] == kStressPrimary) AnalysisText_Append(out, PhonemeAlphabet_Mark(kMarkPrimaryStress, 0));
      if (word.stressMarks[k] == kStressSecondary)
        AnalysisText_Append(out, PhonemeAlphabet_Mark(kMarkSecondaryStress, 0));
    }
    AnalysisText_Append(out, " ] [ ");
    for (int32_t k = 0; k < count; ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      if (StressMark_IsSet(word.stressMarks[k])) AnalysisText_Append(out, "# ");
    }
    AnalysisText_Append(out, "]  ");
    AnalysisText_Format(out, " (%d %d)\n", word.textStart, word.textEnd);
  }
  return 1;
}

int32_t AnalysisOutput_WriteTaggedWords(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_TaggedWords, view, sentence);
}
