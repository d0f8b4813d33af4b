// The Scottish word rule's phrase step: a phrase of JoinedPhraseList after a
// word is joined into that word ("Q and A" becomes Q_and_A, "AT and T's"
// AT_and_T's), which then covers the phrase's text. Other words go to the
// English phrase test, which marks a word that begins a listed phrase.
#include <cstring>

#include "analysis_en/pron_text.h"
#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/word_shape.h"
#include "variant_ste/norm_variants_ste.h"

const char* const JoinedPhraseList[kJoinedPhraseCount] = {"at and t", "q and a"};

namespace {

// Words looked at after the current one.
constexpr int32_t kMaxFollowingWords = 4;
// A phrase this long or longer is joined with '-'.
constexpr size_t kLongPhrase = 30;

bool IsLetter(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & (kCharSmall | kCharCapital)) != 0; }

// How many leading words equal, whole and in any case, the leading words of
// the row. The sorted search reports no words for a row it did not match
// whole, but a last word that runs past the row ("T's") still counts here.
int32_t LeadingWordsMatched(const char* row, const char* const* words) {
  int32_t k = 0;
  const char* p = row;
  while (words[k] != nullptr) {
    const char* blank = std::strchr(p, ' ');
    const size_t rowWord = blank != nullptr ? static_cast<size_t>(blank - p) : std::strlen(p);
    if (std::strlen(words[k]) != rowWord || Str_CaseCompareN(p, words[k], static_cast<int32_t>(rowWord)) != 0) break;
    ++k;
    if (blank == nullptr) break;
    p = blank + 1;
  }
  return k;
}

}  // namespace

int32_t Word_FindPhrase_Ste(const char* after, char* word, int32_t wordSize) {
  if (after == nullptr || word == nullptr || wordSize < 1 || after[0] != ' ') return 0;
  const void* end = std::memchr(word, '\0', static_cast<size_t>(wordSize));
  if (end == nullptr) return 0;
  const auto wordLength = static_cast<size_t>(static_cast<const char*>(end) - word);
  const size_t limit = static_cast<size_t>(wordSize - 1 < kMaxWordLine ? wordSize - 1 : kMaxWordLine);

  // Word 0 is the current word; each following word starts right after one
  // blank and must be followed by a blank for the next to be looked at.
  char store[kMaxFollowingWords][kWordKeyBytes];
  const char* words[kMaxFollowingWords + 2] = {word};
  int32_t n = 1;
  const char* p = after;
  while (n <= kMaxFollowingWords && *p == ' ') {
    const char* start = p + 1;
    size_t length = 0;
    while (length < static_cast<size_t>(kWordKeyBytes) &&
           (IsLetter(start[length]) || Word_IsApostropheForm(start[length]) != 0)) {
      ++length;
    }
    if (length == 0 || length >= static_cast<size_t>(kWordKeyBytes)) break;
    char* slot = store[n - 1];
    for (size_t i = 0; i < length; ++i) slot[i] = Word_IsApostropheForm(start[i]) != 0 ? '\'' : start[i];
    slot[length] = '\0';
    words[n++] = slot;
    p = start + length;
  }
  if (n == 1) return 0;
  words[n] = nullptr;

  int32_t count = 0;
  const int32_t row = List_FindSortedPhrase(words, JoinedPhraseList, kJoinedPhraseCount, 1, &count);
  if (row >= 0) {
    if (count < 2) return 0;
    const char separator = std::strlen(JoinedPhraseList[row]) < kLongPhrase ? '_' : '-';
    size_t length = wordLength;
    for (int32_t k = 1; k < count && k < n; ++k) {
      const size_t add = std::strlen(words[k]);
      if (length + 1 + add > limit) break;
      word[length] = separator;
      std::memcpy(word + length + 1, words[k], add);
      length += 1 + add;
      word[length] = '\0';
    }
    return static_cast<int32_t>(length - wordLength);
  }

  // No row matched whole: the words that matched and the one after them, as
  // far as they fit, may still begin with a row that no letter follows.
  count = 0;
  for (const char* r : JoinedPhraseList) {
    const int32_t k = LeadingWordsMatched(r, words);
    if (k > count) count = k;
  }
  char work[kWordLineBytes];
  size_t workLength = 0;
  for (int32_t k = 0; k <= count && k < n; ++k) {
    const size_t add = std::strlen(words[k]);
    const size_t blank = k > 0 ? 1 : 0;
    if (workLength + blank + add > limit) break;
    if (blank != 0) work[workLength] = ' ';
    std::memcpy(work + workLength + blank, words[k], add);
    workLength += blank + add;
  }
  work[workLength] = '\0';
  for (const char* r : JoinedPhraseList) {
    const size_t rowLength = std::strlen(r);
    if (rowLength >= workLength || Str_CaseCompareN(work, r, static_cast<int32_t>(rowLength)) != 0 ||
        IsLetter(work[rowLength])) {
      continue;
    }
    const char separator = workLength < kLongPhrase ? '_' : '-';
    for (size_t i = 0; i < workLength; ++i)
      if (work[i] == ' ') work[i] = separator;
    std::memcpy(word, work, workLength + 1);
    return static_cast<int32_t>(workLength - wordLength);
  }
  return 0;
}

int32_t Word_HookSkip_Ste(const char*, const char*) { return 0; }

int32_t Word_PhraseStep(const NormContext* context, const char* after, char* word, int32_t wordSize, int32_t* mark) {
  if (mark != nullptr) *mark = 0;
  const int32_t joined = Word_FindPhrase_Ste(after, word, wordSize);
  if (joined > 0) return joined;
  const int32_t skip = Word_HookSkip_Ste(after, word);
  if (skip != 0) return skip > 0 ? skip : 0;
  if (mark != nullptr) *mark = Word_FindPhrase(context, after, word);
  return 0;
}
