// Trace texts of the Scottish build that no output mode reaches, and what
// its writers share.
#pragma once
#include <cstdint>

#include "backend/analysis_text.h"

// Type of the sentence's end: 1 a comma (a cut sentence), 2 a full stop,
// 3 a question, 4 an exclamation; 0 for any other end.
int32_t Sentence_EndType_Ste(const SentenceRecord* sentence);

// The word texts with phrase commas, the source line first in mode 13.
int32_t AnalysisTrace_Words_Ste(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisOutput_WriteWords_Ste(const AnalysisSink* view, const SentenceRecord* sentence);
// The phrase-break features of every step of every phrase of two words or
// more, without asking the tree (so the count and sum never restart).
int32_t AnalysisTrace_BreakFeatures_Ste(const AnalysisSink* view, const SentenceRecord* sentence,
                                        AnalysisText* out);
int32_t AnalysisOutput_WriteBreakFeatures_Ste(const AnalysisSink* view, const SentenceRecord* sentence);
