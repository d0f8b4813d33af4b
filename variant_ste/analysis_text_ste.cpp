// The Scottish trace writers and transcription section: the build's own
// boundary codes, stress marks (a primary stress prints "-") and sentence
// ends.
#include "variant_ste/analysis_text_ste.h"

#include <cstring>

#include "backend/sentence_handover.h"
#include "lang_build.h"
#include "variant_ste/prosody_ste.h"

// The code the word-code writer prints for a boundary code.
const uint8_t PhoneOutputCode[kPhoneCodeTableSize] = {
    /*   0 */ 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
    /*  16 */ 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    /*  32 */ 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    /*  48 */ 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    /*  64 */ 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 0,  0,
    /*  80 */ 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  90, 91, 92, 92, 94, 95,
    /*  96 */ 96, 96, 0,  0,
    // 100-255: 0
};

namespace {

// Limits the count to the size of the per-word arrays, so loops over phones, stressMarks and
// targets stay inside them even when phoneCount is larger.
int32_t PhonesOf(const SentenceWord& word) {
  return word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
}
const char* TextOf(const char* text) { return text != nullptr ? text : ""; }
// Most codes up to 77 and from 90 to 97 print as themselves, but 93 prints as 92 and 97 as 96;
// codes 78 to 89 and those from 98 up print as 0.
uint8_t OutputCode(uint8_t code) { return PhoneOutputCode[code]; }

// A phone ending in a boundary of strength 1 of its own inside a word.
bool EndsWithWeakEdge(uint8_t mark) { return (mark & kMarkRightEdge) != 0 && (mark & 7) == 1; }

}  // namespace

// An explicit sentenceType wins; only when it is 0 does the last word's break code decide. The
// result is 0 for no mark, 1 comma, 2 full stop, 3 question, 4 exclamation, and the kEnds tables
// in this file are laid out in that order.
int32_t Sentence_EndType_Ste(const SentenceRecord* sentence) {
  if (sentence == nullptr) return 0;
  if (sentence->sentenceType != 0) return sentence->sentenceType;
  const int32_t words = Sentence_WordCount(sentence);
  if (words == 0) return 0;
  switch (sentence->words[words - 1].breakCode) {
    case kBreakCodeComma:
      return 1;
    case kBreakCodeFullStop:
      return 2;
    case kBreakCodeQuestion:
      return 3;
    case kBreakCodeExclamation:
      return 4;
    default:
      return 0;
  }
}

// ---- Modes 3 and 4 ---------------------------------------------------------------------------

int32_t AnalysisTrace_WordCodes(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  const char* source = nullptr;
  int32_t sourceLength = 0;
  if (!AnalysisTrace_SourceText(view, sentence, 0, &source, &sourceLength)) return 0;
  AnalysisText_AppendN(out, source, sourceLength);
  AnalysisText_Append(out, "\n");

  const int32_t words = Sentence_WordCount(sentence);
  int32_t phones = 0;
  for (int32_t i = 0; i < words; ++i) phones += PhonesOf(sentence->words[i]);
  // Counts the leading silence, the phones and one end code per word, but not the inner edge
  // codes. Two words of 3 and 2 phones give 2 + 5 + 1 = 8.
  AnalysisText_Format(out, "%d :", words + phones + 1);
  AnalysisText_Format(out, " %d", kPhoneCodeSilence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const int32_t count = PhonesOf(word);
    for (int32_t k = 0; k < count; ++k) {
      AnalysisText_Format(out, " %d", word.phones[k]);
      // The last phone is left out because the word's end code, printed after this loop, already
      // stands for its boundary.
      if (k + 1 < count && EndsWithWeakEdge(word.targets[k].bytes[kUnitMarkByte]))
        AnalysisText_Format(out, " %d", OutputCode(static_cast<uint8_t>(kPauseUnitFirst + 3)));
    }
    // A question end marked on the last phone overrides the word's own boundaryCode; any other
    // value in that byte is ignored. A word without phones has no target to read and falls back to
    // boundaryCode.
    const uint8_t right = count > 0 ? word.targets[count - 1].bytes[3] : 0;
    const auto end = right == static_cast<uint8_t>(kBoundaryQuestionEnd)
                         ? static_cast<uint8_t>(kBoundaryQuestionEnd)
                         : static_cast<uint8_t>(word.boundaryCode);
    AnalysisText_Format(out, " %d", OutputCode(end));
  }
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WriteWordCodes(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  const int32_t words = Sentence_WordCount(sentence);
  const bool question = words > 0 && sentence->words[words - 1].boundaryCode == kBoundaryQuestionEnd;
  // Mode 4 splits the output: sentences whose last word has the question boundary go to sink 1,
  // the rest to sink 0. Every other mode uses sink 0, so sink 1 is only read in mode 4.
  NullSink* sink = view->traceSinks[view->outputMode == 4 && question ? 1 : 0];
  return AnalysisTrace_Print(sink, AnalysisTrace_WordCodes, view, sentence);
}

// ---- Mode 5 ------------------------------------------------------------------------------------

int32_t AnalysisTrace_Phones(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  // Primary and secondary stress are not told apart here: any set mark prints "^ " after its
  // phone. Phones A and B (stressed), then a second word C and a full stop, print as "A B ^ - C .
  // ".
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    for (int32_t k = 0; k < PhonesOf(word); ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      if (StressMark_IsSet(word.stressMarks[k])) AnalysisText_Append(out, "^ ");
    }
    if (i < words - 1) AnalysisText_Append(out, "- ");
  }
  const int32_t type = Sentence_EndType_Ste(sentence);
  // An exclamation prints as a full stop in this mode, and a comma end or no end prints no mark at
  // all.
  if (type == 2 || type == 4) AnalysisText_Append(out, ". ");
  if (type == 3) AnalysisText_Append(out, "? ");
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WritePhones(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_Phones, view, sentence);
}

// ---- Mode 12 -----------------------------------------------------------------------------------

int32_t AnalysisTrace_PhrasedPhones(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  // Unlike mode 5, this keeps the two stress levels apart and shows the kind of break between
  // words. A reader of the output must note that "- " stands both for a primary stress and for a
  // plain word gap.
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    for (int32_t k = 0; k < PhonesOf(word); ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      if (word.stressMarks[k] == kStressPrimary) AnalysisText_Append(out, "- ");
      if (word.stressMarks[k] == kStressSecondary) AnalysisText_Append(out, "^ ");
    }
    // The last word's boundaryCode is not printed; the sentence end comes from
    // Sentence_EndType_Ste instead.
    if (i < words - 1) {
      AnalysisText_Append(out, word.boundaryCode == kBoundaryPhraseBreak   ? ", "
                               : word.boundaryCode == kBoundaryMinorBreak ? "/ "
                                                                          : "- ");
    }
  }
  static constexpr const char* kEnds[5] = {"", "", ". ", "? ", "! "};
  // The remainder folds a sentenceType above 4 back into the table, so 7 prints as 2 does, ". ". A
  // comma end prints nothing here, while AppendEnd prints it.
  AnalysisText_Append(out, kEnds[Sentence_EndType_Ste(sentence) % 5]);
  AnalysisText_Append(out, "\n");
  return 1;
}

int32_t AnalysisOutput_WritePhrasedPhones(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_PhrasedPhones, view, sentence);
}

// ---- Mode 10 (the slot of the word writer) -------------------------------------------------------

namespace {

// The marks carry no blank, since the last word is normally printed without one and the mark must
// sit directly against it.
void AppendEnd(const SentenceRecord* sentence, AnalysisText* out) {
  static constexpr const char* kEnds[5] = {"", ",", ".", "?", "!"};
  AnalysisText_Append(out, kEnds[Sentence_EndType_Ste(sentence) % 5]);
  AnalysisText_Append(out, "\n");
}

}  // namespace

// Starts a new line after each word with a phrase break. Words "one" (phrase break), "two" and
// "three" with a full stop print as "one, " on the first line and "two three." on the second.
int32_t AnalysisTrace_PhraseLines(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    if (word.boundaryCode == kBoundaryPhraseBreak) {
      AnalysisText_Format(out, "%s, ", TextOf(word.tokenText));
      AnalysisText_Append(out, "\n");
    } else {
      AnalysisText_Format(out, i == words - 1 ? "%s" : "%s ", TextOf(word.tokenText));
    }
  }
  AppendEnd(sentence, out);
  return 1;
}

// Mode 10 prints the phrase lines; modes 13 and 15 print nothing.
int32_t AnalysisOutput_WriteWords(const AnalysisSink* view, const SentenceRecord* sentence) {
  // Returning 1 without printing is the normal result for the other modes, the same value a
  // missing view gives.
  if (view == nullptr || view->outputMode != 10) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_PhraseLines, view, sentence);
}

// Kept empty because AnalysisOutput_WriteWords already prints the phrase lines in mode 10;
// printing here too would repeat them if both were called for a sentence.
int32_t AnalysisOutput_WritePhraseLines(const AnalysisSink*, const SentenceRecord*) { return 1; }

int32_t AnalysisTrace_Words(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  return AnalysisTrace_Words_Ste(view, sentence, out);
}

// Same words and marks as the phrase lines, but a phrase break adds only ", " and the sentence
// stays on one line. Mode 13 puts the source text on a line before it and gives up with 0 when
// that text cannot be had; a null view just skips that step.
int32_t AnalysisTrace_Words_Ste(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  if (view != nullptr && view->outputMode == 13) {
    const char* source = nullptr;
    int32_t sourceLength = 0;
    if (!AnalysisTrace_SourceText(view, sentence, 0, &source, &sourceLength)) return 0;
    AnalysisText_AppendN(out, source, sourceLength);
    AnalysisText_Append(out, "\n");
  }
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    if (word.boundaryCode == kBoundaryPhraseBreak)
      AnalysisText_Format(out, "%s, ", TextOf(word.tokenText));
    else
      AnalysisText_Format(out, i == words - 1 ? "%s" : "%s ", TextOf(word.tokenText));
  }
  AppendEnd(sentence, out);
  return 1;
}

// Has no mode test, unlike AnalysisOutput_WriteWords, so the caller decides when it runs.
int32_t AnalysisOutput_WriteWords_Ste(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_Words_Ste, view, sentence);
}

// ---- Modes 6 and 7 -----------------------------------------------------------------------------

namespace {

// Grades a boundary for the tagged lines: 0 no break, 1 minor, 2 phrase, 4 question end. Any code
// not listed, a zero included, counts as 3.
int32_t BreakValue(char mark) {
  if (mark == kBoundaryPhraseBreak) return 2;
  if (mark == kBoundaryMinorBreak) return 1;
  if (mark == kBoundaryNoBreak) return 0;
  if (mark == kBoundaryQuestionEnd) return 4;
  return 3;
}

}  // namespace

// Prints one line per word. A flagged word with a phrase break, phones A (primary stress) and B,
// and text range 0 to 4 gives "*word(2) [ A # B ] (word) (TAG) (0 4)", where the second "word" is
// the token's own text and TAG its tag name.
int32_t AnalysisTrace_TaggedWords(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out) {
  // Mode 7 puts the view's whole text first, and does so for each sentence traced; without a text
  // the step is skipped.
  if (view != nullptr && view->outputMode == 7 && view->text != nullptr) {
    AnalysisText_AppendN(out, view->text, view->textLength);
    AnalysisText_Append(out, "\n");
  }
  const int32_t words = Sentence_WordCount(sentence);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    const NormToken* token = word.token;
    const bool flagged = token != nullptr && token->markValue == 1;
    AnalysisText_Format(out, flagged ? "*%s(%d) [ " : "%s(%d) [ ", TextOf(word.tokenText),
                        BreakValue(word.boundaryCode));
    for (int32_t k = 0; k < PhonesOf(word); ++k) {
      AnalysisText_Format(out, "%s ", Phone_Name(word.phones[k]));
      const char mark = word.stressMarks[k];
      if (mark == kStressPrimary) AnalysisText_Append(out, "# ");
      if (mark == kStressSecondary) AnalysisText_Append(out, "^ ");
      if (mark == '3') AnalysisText_Append(out, "- ");
    }
    // The token's own text (its text field is zero-terminated within it).
    char text[kWordKeyBytes + 1] = {};
    // Copies the full field width, so the spare zero byte in the local array ends the string even
    // when the field is completely filled. A word without a token prints empty parentheses.
    if (token != nullptr) std::memcpy(text, token->text, kWordKeyBytes);
    // A missing token, or a tag at or past kTagNameCount, uses entry 0, which keeps the lookup
    // below the table's end.
    const int32_t tag = token != nullptr && token->tag < kTagNameCount ? token->tag : 0;
    AnalysisText_Format(out, "] (%s) (%s)", text, TagNames[tag]);
    AnalysisText_Format(out, " (%d %d)\n", word.textStart, word.textEnd);
  }
  return 1;
}

int32_t AnalysisOutput_WriteTaggedWords(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_TaggedWords, view, sentence);
}

// ---- Break features ----------------------------------------------------------------------------

int32_t AnalysisTrace_BreakFeatures_Ste(const AnalysisSink*, const SentenceRecord* sentence, AnalysisText* out) {
  // Goes through each phrase from its end: k is the number of words after a possible break and
  // total their syllables. For four words of 2, 1, 3 and 2 syllables the pairs are (1, 2), (2, 5)
  // and (3, 6). A phrase of one word has no inner break and prints nothing.
  const int32_t phrases = Sentence_PhraseCount(sentence);
  int16_t f[kRefineFeatureCount];
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t first = 0;
    const int32_t n = Sentence_PhraseWords(sentence, p, &first);
    int32_t total = 0;
    for (int32_t k = 1; k <= n - 1; ++k) {
      total += sentence->words[first + n - k].syllableCount;
      // The array f is not cleared between rounds, so this call has to set all kRefineFeatureCount
      // values before they are printed.
      Prosody_RefineFeatures_Ste(sentence, p, k, total, k, total, f);
      for (int16_t v : f) AnalysisText_Format(out, "%d ", v);
      // "#" stands only between candidates of one phrase; the next phrase follows without a mark
      // or newline.
      if (k < n - 1) AnalysisText_Append(out, "#");
    }
  }
  return 1;
}

int32_t AnalysisOutput_WriteBreakFeatures_Ste(const AnalysisSink* view, const SentenceRecord* sentence) {
  if (view == nullptr) return 1;
  return AnalysisTrace_Print(view->traceSinks[0], AnalysisTrace_BreakFeatures_Ste, view, sentence);
}

// ---- Transcription section ---------------------------------------------------------------------

int32_t Transcription_WriteSection(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t,
                                   const char* section, int32_t wordTotal) {
  // Returns the text length whatever the write flag is, so a caller can measure first and write
  // second. What is appended must therefore depend only on the sentence, section and wordTotal,
  // never on write, or the two passes would disagree.
  AnalysisText out = AnalysisText_Begin(buffer, write);
  AnalysisText_Format(&out, "[%d] ", wordTotal);
  const int32_t phrases = Sentence_PhraseCount(sentence);
  // A sentence without phrases still gives its count and a newline, for example "[0] ".
  if (phrases == 0) {
    AnalysisText_Append(&out, "\n");
    return out.length;
  }
  // A null or other section name matches neither test, and then only the word separators and
  // phrase ends are written. With norm_text, two words "a" and "b" in one phrase give "[2] a - b
  // .".
  const bool normText = section != nullptr && std::strcmp(section, "norm_text") == 0;
  const bool phoneString = section != nullptr && std::strcmp(section, "phone_string") == 0;
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t firstWord = 0;
    const int32_t words = Sentence_PhraseWords(sentence, p, &firstWord);
    char lastBoundary = 0;
    for (int32_t w = 0; w < words; ++w) {
      const SentenceWord& word = sentence->words[firstWord + w];
      if (normText) {
        AnalysisText_Append(&out, TextOf(word.tokenText));
        AnalysisText_Append(&out, " ");
      }
      if (phoneString) {
        int32_t syllables = 0;
        // Goes by syllable rather than straight through the phones because the stress sign belongs
        // after the whole syllable, not after the phone that carries it.
        const SyllableRecord* syl = Sentence_WordSyllables(sentence, word, &syllables);
        for (int32_t s = 0; s < syllables; ++s) {
          int32_t first = 0;
          const int32_t phones = Sentence_SyllablePhones(word, syl[s], &first);
          for (int32_t k = 0; k < phones; ++k) {
            AnalysisText_Append(&out, Phone_Name(word.phones[first + k]));
            AnalysisText_Append(&out, " ");
          }
          // Without phones there is no last one to read a stress mark from, and the index below
          // could fall before the syllable.
          if (phones == 0) continue;
          const char mark = word.stressMarks[first + phones - 1];
          if (mark == kStressPrimary) AnalysisText_Append(&out, "- ");
          if (mark == kStressSecondary) AnalysisText_Append(&out, "^ ");
        }
      }
      if (w < words - 1) AnalysisText_Append(&out, word.boundaryCode == kBoundaryMinorBreak ? "/ " : "- ");
      // Kept for the end mark after the loop; in an empty phrase it stays 0, which ends the
      // section with a full stop if that phrase is the last.
      lastBoundary = word.boundaryCode;
    }
    // Only the last phrase gets a sentence end, and only a question differs: an exclamation also
    // prints ".". Earlier phrases end in ", " whatever their last boundary is.
    if (p == phrases - 1)
      AnalysisText_Append(&out, lastBoundary == kBoundaryQuestionEnd ? "?" : ".");
    else
      AnalysisText_Append(&out, ", ");
  }
  AnalysisText_Append(&out, "\n");
  return out.length;
}
