// Output mode 12: phone names with stress marks and the break between words.
// In a file of its own: the Scottish and French builds bind their own writer
// here.
#include "backend/analysis_text.h"

namespace {

const char* BetweenWords(char boundary) {
  if (boundary == kBoundaryPhraseBreak) return ", ";
  if (boundary == kBoundaryMinorBreak) return "/ ";
  if (boundary == kBoundaryNoBreak) return "^ ";
  return "- ";
}

}  // namespace

int32_t AnalysisTrace_PhrasedPhones(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t count = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    for (int32_t k = 0; k < count; ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      if (k < count - 1 && StressMark_IsSet(word.stressMarks[k])) AnalysisText_Append(out, "^ ");
    }
    if (i < words - 1) AnalysisText_Append(out, BetweenWords(word.boundaryCode));
  }
  const bool question = words > 0 && sentence->words[words - 1].boundaryCode == kBoundaryQuestionEnd;
  AnalysisText_Append(out, question ? "? " : ". ");
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WritePhrasedPhones(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_PhrasedPhones, view, sentence);
}
