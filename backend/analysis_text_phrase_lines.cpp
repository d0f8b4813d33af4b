// Output mode 13: the word texts, one comma phrase per line. In a file of its
// own: the Scottish and French builds bind a writer that writes nothing here.
#include "backend/analysis_text.h"

int32_t AnalysisTrace_PhraseLines(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const char* text = word.tokenText != nullptr ? word.tokenText : "";
    if (i == words - 1) {
      AnalysisText_Append(out, text);
    } else if (word.boundaryCode == kBoundaryPhraseBreak) {
      AnalysisText_Format(out, "%s, ", text);
      AnalysisText_Append(out, "\n");
    } else {
      AnalysisText_Format(out, "%s ", text);
    }
  }
  const bool question = words > 0 && sentence->words[words - 1].breakCode == kBreakCodeQuestion;
  AnalysisText_Append(out, question ? "?" : ".");
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WritePhraseLines(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_PhraseLines, view, sentence);
}
