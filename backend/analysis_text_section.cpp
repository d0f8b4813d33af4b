// One section of the transcription. In a file of its own: the Scottish build
// binds its own section writer here.
#include <cstring>

#include "backend/analysis_text.h"

// For "norm_text", one phrase of the words "hello" and "world", with no minor break or question
// boundary and a total of 2, gives "[2] hello - world ." and a newline.
int32_t Transcription_WriteSection(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t,
                                   const char* section, int32_t wordTotal) {
  AnalysisText out = AnalysisText_Begin(buffer, write);
  // The total is the caller's figure and is printed as given; it is not compared with the words
  // written below.
  AnalysisText_Format(&out, "[%d] ", wordTotal);
  const int32_t phrases = Sentence_PhraseCount(sentence);
  if (phrases == 0) {
    AnalysisText_Append(&out, "\n");
    return out.length;
  }
  // A null or unknown section name sets neither flag, so the text then holds just the total, the
  // separators and the end marks.
  const bool normText = section != nullptr && std::strcmp(section, "norm_text") == 0;
  const bool phoneString = section != nullptr && std::strcmp(section, "phone_string") == 0;

  for (int32_t p = 0; p < phrases; ++p) {
    int32_t firstWord = 0;
    const int32_t words = Sentence_PhraseWords(sentence, p, &firstWord);
    // Stays 0 for a phrase without words, so a last phrase of that kind closes with a full stop.
    char lastBoundary = 0;
    for (int32_t w = 0; w < words; ++w) {
      const SentenceWord& word = sentence->words[firstWord + w];
      if (normText) {
        AnalysisText_Append(&out, word.tokenText);
        AnalysisText_Append(&out, " ");
      }
      if (phoneString) {
        int32_t syllables = 0;
        const SyllableRecord* syl = Sentence_WordSyllables(sentence, word, &syllables);
        for (int32_t s = 0; s < syllables; ++s) {
          int32_t first = 0;
          // The offset is relative to this word, so it indexes both its phones and its stress
          // marks.
          const int32_t phones = Sentence_SyllablePhones(word, syl[s], &first);
          for (int32_t k = 0; k < phones; ++k) {
            AnalysisText_Append(&out, Phone_Name(word.phones[first + k]));
            AnalysisText_Append(&out, " ");
          }
          // The syllable's last phone decides; a mark on an earlier phone adds nothing here.
          if (phones > 0 && StressMark_IsSet(word.stressMarks[first + phones - 1])) AnalysisText_Append(&out, "^ ");
        }
      }
      if (w < words - 1) AnalysisText_Append(&out, word.boundaryCode == kBoundaryMinorBreak ? "/ " : "- ");
      lastBoundary = word.boundaryCode;
    }
    if (p == phrases - 1)
      AnalysisText_Append(&out, lastBoundary == kBoundaryQuestionEnd ? "?" : ".");
    else
      AnalysisText_Append(&out, ", ");
  }
  AnalysisText_Append(&out, "\n");
  return out.length;
}
