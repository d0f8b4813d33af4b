// Phoneme string, transcription and the helpers every analysis text shares.
#include "backend/analysis_text.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "backend/phone_rows.h"
#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"

namespace {

// Symbols by phone id: ASCII notation, hexadecimal and decimal IPA.
struct AlphabetRow {
  // Columns follow the result of PhonemeAlphabet_Normalise: 0 for ASCII notation, 1 for
  // hexadecimal and 2 for decimal.
  const char* symbol[kPhonemeAlphabetCount];
};
// The row position is the phone id, so rows must stay in the order that kPhoneIds refers to. Row 0
// holds empty strings and serves every code without an id, which then adds nothing to the output.
constexpr AlphabetRow kPhonemeAlphabets[kPhonemePhoneIds] = {
    {{"", "", ""}},
    {{"p", "&#x0070;", "112;"}},
    {{"b", "&#x0062;", "98;"}},
    {{"t", "&#x0074;", "116;"}},
    {{"d", "&#x0064;", "100;"}},
    {{"k", "&#x006B;", "107;"}},
    {{"g", "&#x0067;", "103;"}},
    {{"tS", "&#x02A7;", "679;"}},
    {{"dZ", "&#x02A4;", "676;"}},
    {{"f", "&#x0066;", "102;"}},
    {{"v", "&#x0076;", "118;"}},
    {{"T", "&#x03B8;", "952;"}},
    {{"D", "&#x00F0;", "240;"}},
    {{"s", "&#x0073;", "115;"}},
    {{"z", "&#x007A;", "122;"}},
    {{"S", "&#x0283;", "643;"}},
    {{"Z", "&#x0292;", "658;"}},
    {{"h", "&#x0068;", "104;"}},
    {{"m", "&#x006D;", "109;"}},
    {{"n", "&#x006E;", "110;"}},
    {{"n=", "&#x006E;&#x0329;", "110;809;"}},
    {{"N", "&#x014B;", "331;"}},
    {{"r", "&#x0072;", "114;"}},
    {{"l", "&#x006C;", "108;"}},
    {{"w", "&#x0077;", "119;"}},
    {{"j", "&#x006A;", "106;"}},
    {{"a", "&#x0061;", "97;"}},
    {{"V", "&#x028C;", "652;"}},
    {{"@", "&#x0259;", "601;"}},
    {{"E", "&#x025B;", "603;"}},
    {{"I", "&#x026A;", "618;"}},
    {{"Q", "&#x0252;", "594;"}},
    {{"U", "&#x028A;", "650;"}},
    {{"3_^", "&#x025C;&#x032F;", "604;815;"}},
    {{"A:", "&#x0251;&#x02D0;", "593;720;"}},
    {{"i:", "&#x0069;&#x02D0;", "105;720;"}},
    {{"O:", "&#x0254;&#x02D0;", "596;720;"}},
    {{"u:", "&#x0075;&#x02D0;", "117;720;"}},
    {{"3:", "&#x025C;&#x02D0;", "604;720;"}},
    {{"aI", "&#x0061;&#x026A;", "97;618;"}},
    {{"aU", "&#x0061;&#x028A;", "97;650;"}},
    {{"eI", "&#x0065;&#x026A;", "101;618;"}},
    {{"EU", "&#x025B;&#x028A;", "603;650;"}},
    {{"oU", "&#x006F;&#x028A;", "111;650;"}},
    {{"OI", "&#x0254;&#x026A;", "596;618;"}},
};

// Indexed directly by PhonemeMark, so the row order must match that enum.
constexpr AlphabetRow kPhonemeMarks[] = {
    {{"'", "&#x02C8;", "712;"}},  // primary stress
    {{"%", "&#x02CC;", "716;"}},  // secondary stress
    {{"|", "&#x002E;", "46;"}},   // syllable separator
    {{" ", " ", "32;"}},          // word separator
    {{" ", " ", " "}},            // phrase separator
    {{"\n", "\n", "\n"}},         // end of sentence
};

// Phone id of each phoneme, by its name without the stress digit. Every
// stress form of a vowel shares its id; the syllabic n is named with its
// digit in the Irish inventory and without one in the Scottish.
struct PhoneIdRow {
  const char* base;
  uint8_t id;
};
// Several names can be missing here without harm to the lookup: a name not listed keeps id 0 and
// so prints as an empty symbol.
constexpr PhoneIdRow kPhoneIds[] = {
    {"A", 26},  {"AA", 34}, {"AH", 27}, {"AW", 40}, {"AX", 28}, {"AXR", 33}, {"AY", 39}, {"B", 2},
    {"CH", 7},  {"D", 4},   {"DH", 12}, {"EH", 29}, {"EN", 20}, {"ER", 38},  {"EU", 42}, {"EY", 41},
    {"F", 9},   {"G", 6},   {"HH", 17}, {"IH", 30}, {"II", 35}, {"JH", 8},   {"K", 5},   {"L", 23},
    {"M", 18},  {"N", 19},  {"NG", 21}, {"OH", 31}, {"OO", 36}, {"OW", 43},  {"OY", 44}, {"P", 1},
    {"R", 22},  {"S", 13},  {"SH", 15}, {"T", 3},   {"TH", 11}, {"UH", 32},  {"UU", 37}, {"V", 10},
    {"W", 24},  {"Y", 25},  {"Z", 14},  {"ZH", 16},
};

using CodeTable = std::array<uint8_t, kPhoneCodeTableSize>;

// Per code: the trailing stress digit of its name and its phone id.
struct PhoneFacts {
  // 0 stands both for a name ending in 0 and for a name without a stress digit.
  CodeTable stress{};
  CodeTable id{};
};

// Built on the first call from the names in PhoneTable and kept for the rest of the run. Both
// tables are indexed by phone code, so later lookups need no string work.
const PhoneFacts& Facts() {
  static const PhoneFacts facts = [] {
    PhoneFacts f;
    // Code 0 is skipped and keeps stress 0 and id 0.
    for (int32_t code = 1; code < kPhoneCount && code < kPhoneTableSize; ++code) {
      const char* name = PhoneTable[code];
      size_t len = std::strlen(name);
      // An empty name has no last character to look at.
      if (len == 0) continue;
      const char last = name[len - 1];
      // A name such as "AH1" stores stress 1 and leaves "AH" for the lookup. A final digit above 2
      // is not a stress digit and stays part of the name.
      if (last >= '0' && last <= '2') {
        f.stress[code] = static_cast<uint8_t>(last - '0');
        --len;
      }
      // The view ends before the stress digit, and PhoneRow_Name is applied to it before the
      // comparison with kPhoneIds.
      const std::string_view base = PhoneRow_Name(std::string_view(name, len));
      for (const PhoneIdRow& row : kPhoneIds)
        if (base == row.base) f.id[code] = row.id;
    }
    return f;
  }();
  return facts;
}

}  // namespace

// ---- Appending or counting --------------------------------------------------
AnalysisText AnalysisText_Begin(char* buffer, int32_t write) {
  // A null end pointer selects counting: the append functions then add to the length and write
  // nothing. When writing, new text goes after what the buffer already holds, so the buffer must
  // be terminated beforehand. The length starts at 0 either way and covers only the new text.
  if (write != 1 || buffer == nullptr) return {nullptr, 0};
  return {buffer + Str_Length(buffer), 0};
}

// Takes at most n characters and stops early at a terminator. It has no capacity to check against,
// so the caller must provide enough room, terminator included.
void AnalysisText_AppendN(AnalysisText* out, const char* text, int32_t n) {
  if (text == nullptr || n <= 0) return;
  int32_t len = 0;
  while (len < n && text[len] != '\0') ++len;
  if (out->end != nullptr) {
    std::memcpy(out->end, text, static_cast<size_t>(len));
    out->end += len;
    *out->end = '\0';
  }
  // Grows in both modes, which lets a counting pass predict the size of the writing pass.
  out->length += len;
}

void AnalysisText_Append(AnalysisText* out, const char* text) {
  if (text != nullptr) AnalysisText_AppendN(out, text, Str_Length(text));
}

void AnalysisText_Format(AnalysisText* out, const char* format, ...) {
  char local[128];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(local, sizeof local, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the full length without the terminator, so 127 characters still fit in the
  // local buffer and 128 take the longer path.
  if (n < static_cast<int>(sizeof local)) {
    AnalysisText_AppendN(out, local, n);
    return;
  }
  // Longer than the local buffer: format again into one that fits.
  auto* wide = static_cast<char*>(Mem_Alloc(n + 1));
  if (wide == nullptr) return;
  // The first vsnprintf used up the argument list, so it has to be started again.
  va_start(args, format);
  std::vsnprintf(wide, static_cast<size_t>(n) + 1, format, args);
  va_end(args);
  AnalysisText_AppendN(out, wide, n);
  Mem_Free(wide);
}

// ---- Phoneme alphabets --------------------------------------------------------
int32_t PhonemeAlphabet_Normalise(int32_t alphabet) { return (alphabet == 1 || alphabet == 2) ? alphabet : 0; }

int32_t PhonemeAlphabet_PhoneId(uint8_t code) { return Facts().id[code]; }

// An unknown code has id 0 and an unknown alphabet becomes 0, so neither indexes outside the
// table.
const char* PhonemeAlphabet_Symbol(uint8_t code, int32_t alphabet) {
  return kPhonemeAlphabets[PhonemeAlphabet_PhoneId(code)].symbol[PhonemeAlphabet_Normalise(alphabet)];
}

const char* PhonemeAlphabet_Mark(PhonemeMark mark, int32_t alphabet) {
  if (mark < kMarkPrimaryStress || mark > kMarkSentenceEnd) return "";
  return kPhonemeMarks[mark].symbol[PhonemeAlphabet_Normalise(alphabet)];
}

int32_t Phone_StressLevel(uint8_t code) { return Facts().stress[code]; }

const char* Phone_Name(uint8_t code) { return code < kPhoneTableSize ? PhoneTable[code] : ""; }

// ---- Phoneme string and transcription -------------------------------------------
int32_t PhonemeString_Build(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t stress,
                            int32_t syllable, int32_t alphabet) {
  // With stress and syllable at 1 and alphabet 0, a word of phone ids 3, 27 and 4, 28, its first
  // syllable at stress 1, becomes "'tV|d@" and a newline, and 7 is returned.
  AnalysisText out = AnalysisText_Begin(buffer, write);
  const int32_t phrases = Sentence_PhraseCount(sentence);
  for (int32_t p = 0; p < phrases; ++p) {
    int32_t firstWord = 0;
    const int32_t words = Sentence_PhraseWords(sentence, p, &firstWord);
    for (int32_t w = 0; w < words; ++w) {
      const SentenceWord& word = sentence->words[firstWord + w];
      int32_t syllables = 0;
      const SyllableRecord* syl = Sentence_WordSyllables(sentence, word, &syllables);
      for (int32_t s = 0; s < syllables; ++s) {
        int32_t first = 0;
        const int32_t phones = Sentence_SyllablePhones(word, syl[s], &first);
        // The mark goes before the whole syllable, so its phones are scanned for a stress level
        // before any of them is written.
        if (stress == 1) {
          int32_t level = 0;
          for (int32_t k = 0; k < phones; ++k) {
            const int32_t l = Phone_StressLevel(word.phones[first + k]);
            // The last phone at level 1 or 2 decides; levels 0, 2, 1 give primary stress.
            if (l == 1 || l == 2) level = l;
          }
          if (level != 0)
            AnalysisText_Append(&out, PhonemeAlphabet_Mark(level == 1 ? kMarkPrimaryStress : kMarkSecondaryStress,
                                                           alphabet));
        }
        for (int32_t k = 0; k < phones; ++k)
          AnalysisText_Append(&out, PhonemeAlphabet_Symbol(word.phones[first + k], alphabet));
        // Separators stand between items only, so the last syllable gets none; words and phrases
        // below follow the same rule.
        if (syllable == 1 && s < syllables - 1) AnalysisText_Append(&out, PhonemeAlphabet_Mark(kMarkSyllable, alphabet));
      }
      if (w < words - 1) AnalysisText_Append(&out, PhonemeAlphabet_Mark(kMarkWord, alphabet));
    }
    if (p < phrases - 1) AnalysisText_Append(&out, PhonemeAlphabet_Mark(kMarkPhrase, alphabet));
  }
  // Added even when there are no phrases, so the result is never empty.
  AnalysisText_Append(&out, PhonemeAlphabet_Mark(kMarkSentenceEnd, alphabet));
  return out.length;
}

int32_t Transcription_Build(const SentenceRecord* sentence, char* buffer, int32_t write, int32_t unused) {
  int32_t total = 0;
  for (int32_t p = 0; p < Sentence_PhraseCount(sentence); ++p) {
    int32_t first = 0;
    total += Sentence_PhraseWords(sentence, p, &first);
  }
  int32_t length = Transcription_WriteSection(sentence, buffer, write, unused, "norm_text", total);
  length += Transcription_WriteSection(sentence, buffer, write, unused, "phone_string", total);

  // Must come after the two sections, because the write position is taken from the buffer's text
  // length at this moment.
  AnalysisText out = AnalysisText_Begin(buffer, write);
  const int32_t words = Sentence_WordCount(sentence);
  // The line reads word count, then pitch/speed/volume/pause before/text start/text end per word,
  // for example "[2] 5/5/5/0/0/3 - 5/5/5/0/4/9".
  AnalysisText_Format(&out, "[%d] ", words);
  for (int32_t i = 0; i < words; ++i) {
    const SentenceWord& word = sentence->words[i];
    if (i > 0) AnalysisText_Append(&out, " - ");
    AnalysisText_Format(&out, "%d/%d/%d", Sentence_WordValue(sentence, kValuePitch, i),
                        Sentence_WordValue(sentence, kValueSpeed, i), Sentence_WordValue(sentence, kValueVolume, i));
    AnalysisText_Format(&out, "/%d", Sentence_WordValue(sentence, kValuePauseBefore, i));
    AnalysisText_Format(&out, "/%d/%d", word.textStart, word.textEnd);
  }
  AnalysisText_Append(&out, "\n");
  return length + out.length;
}

// ---- Trace texts ------------------------------------------------------------------
bool AnalysisTrace_SourceText(const AnalysisSink* view, const SentenceRecord* sentence, int32_t cut,
                              const char** text, int32_t* length) {
  *text = "";
  *length = 0;
  // Having no source text counts as success, with an empty result.
  if (view == nullptr || view->text == nullptr) return true;
  int32_t end = view->textPosition;
  if (end > view->textLength) end = view->textLength;
  if (end < 0) end = 0;
  // Without words the start equals the end, which gives an empty span. The clamps keep 0 <= start
  // <= end <= textLength.
  int32_t start = Sentence_WordCount(sentence) > 0 ? sentence->words[0].textStart : end;
  if (start < 0) start = 0;
  if (start > end) start = end;
  // The limit applies to the span before the cut is taken off, and the outputs stay empty on
  // failure. Otherwise a span from 10 to 50 with a cut of 3 gives length 37, and a cut larger than
  // the span gives 0. The text is not terminated at that length.
  if (end - start > kMaxTraceSource) return false;
  *text = view->text + start;
  *length = end - start - cut > 0 ? end - start - cut : 0;
  return true;
}

// Calls the text function twice, first to count and then to write, so it must produce the same
// text both times. Returns the result of the first call.
int32_t AnalysisTrace_Print(NullSink* sink, AnalysisTraceText text, const AnalysisSink* view,
                            const SentenceRecord* sentence) {
  AnalysisText count{nullptr, 0};
  const int32_t result = text(view, sentence, &count);
  if (result == 0) return 0;
  auto* buffer = static_cast<char*>(Mem_Alloc(count.length + 1));
  if (buffer == nullptr) return result;
  // Keeps the buffer a valid empty string if the text function appends nothing.
  buffer[0] = '\0';
  AnalysisText out{buffer, 0};
  text(view, sentence, &out);
  // Passed as an argument rather than as the format, so percent signs in the text are not read as
  // conversions.
  NullSink_Printf(sink, "%s", buffer);
  Mem_Free(buffer);
  return result;
}
