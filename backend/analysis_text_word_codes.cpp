// Output modes 3 and 4: the source text and the sentence as numbers. In a
// file of its own: the Scottish and French builds bind their own writer here.
#include "backend/analysis_text.h"

namespace {

// The unit code printed after a word for its boundary.
int32_t WordEndCode(char boundary) {
  if (boundary == kBoundarySentenceEnd || boundary == kBoundaryQuestionEnd || boundary == kBoundaryPhraseBreak)
    return static_cast<unsigned char>(boundary);
  return static_cast<unsigned char>(kBoundaryMinorBreak);
}

}  // namespace

int32_t AnalysisTrace_WordCodes(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  // The source line leaves out the last three characters of the stretch.
  const char* source = nullptr;
  int32_t sourceLength = 0;
  if (!AnalysisTrace_SourceText(view, sentence, 3, &source, &sourceLength)) return 0;
  AnalysisText_AppendN(out, source, sourceLength);
  AnalysisText_Append(out, "\n");

  const int32_t words = Sentence_WordCount(sentence);
  int32_t phones = 0;
  for (int32_t i = 0; i < words; ++i) phones += sentence->words[i].phoneCount;
  AnalysisText_Format(out, "%d :", words + phones + 1);
  AnalysisText_Format(out, " %d", kPauseUnitFirst);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t count = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    for (int32_t k = 0; k < count; ++k) AnalysisText_Format(out, " %d", word.phones[k]);
    AnalysisText_Format(out, i == words - 1 ? " %d\n" : " %d", WordEndCode(word.boundaryCode));
  }
  return 1;
}

int32_t AnalysisOutput_WriteWordCodes(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  // Mode 4 keeps questions apart in the second sink.
  const int32_t words = Sentence_WordCount(sentence);
  const bool question = words > 0 && sentence->words[words - 1].boundaryCode == kBoundaryQuestionEnd;
  NullSink* sink = view->traceSinks[view->outputMode == 4 && question ? 1 : 0];
  return AnalysisTrace_Print(sink, AnalysisTrace_WordCodes, view, sentence);
}
