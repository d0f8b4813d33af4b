// Output modes 10 and 15: the word texts with phrase commas. In a file of its
// own: the Scottish build binds its phrase-line writer here and the French
// build one that writes nothing.
#include "backend/analysis_text.h"

int32_t AnalysisTrace_Words(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  if (view != nullptr && view->outputMode == 15) {
    const char* source = nullptr;
    int32_t sourceLength = 0;
    if (!AnalysisTrace_SourceText(view, sentence, 0, &source, &sourceLength)) return 0;
    AnalysisText_AppendN(out, source, sourceLength);
    AnalysisText_Append(out, "\n");
  }
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const char* text = word.tokenText != nullptr ? word.tokenText : "";
    if (word.boundaryCode == kBoundaryPhraseBreak)
      AnalysisText_Format(out, "%s, ", text);
    else
      AnalysisText_Format(out, i == words - 1 ? "%s" : "%s ", text);
  }
  const bool question = words > 0 && sentence->words[words - 1].breakCode == kBreakCodeQuestion;
  AnalysisText_Append(out, question ? "?" : ".");
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WriteWords(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_Words, view, sentence);
}
