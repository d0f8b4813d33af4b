/*
 * Copies, measures, searches and prints Latin-1 text and phone-code strings, keeping no state from
 * one call to the next. The two case copies share one loop, and the phone printers append through
 * a small bounded writer, so their cutting and termination rules live in one place. The suffix
 * list search hands each candidate to the single-suffix test. The phrase search halves a sorted
 * list by first word, then compares whole entries around the hit, so it depends on the list being
 * sorted the way its comparison orders words.
 */
#include "analysis_en/pron_text.h"

#include <cstring>

#include "analysis_en/pron_spell.h"
#include "core/kx_str.h"
#include "normalise/analysis_seam.h"

namespace {

// Plain char may be signed, which would make Latin-1 letters from 0x80 up negative; range tests
// such as c >= 0xC0 and the character tables need the unsigned value.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }

char* CaseCopy(char* dest, const char* text, int32_t destBytes, bool lower) {
  if (dest == nullptr || text == nullptr || text[0] == '\0' || destBytes < 1) return nullptr;
  int32_t i = 0;
  for (; i < destBytes - 1 && text[i] != '\0'; ++i) {
    const unsigned char c = U(text[i]);
    dest[i] = static_cast<char>(lower ? Char_ToLowerU(c) : Char_ToUpperU(c));
  }
  dest[i] = '\0';
  return dest;
}

// Output of the phone-string writers: appends while room is left, always
// terminated.
struct Out {
  char* text;
  int32_t size;
  // Bytes written before the terminator; it stays at or below size - 1, so text[used] is a valid
  // place for the NUL.
  int32_t used;
  // Adding an empty string writes just the terminator, which is how the callers start or reset a
  // buffer.
  void Add(const char* s) {
    if (text == nullptr || size < 1) return;
    for (; *s != '\0' && used < size - 1; ++s) text[used++] = *s;
    text[used] = '\0';
  }
};

bool IsCountedVowel(unsigned char c) {
  // strchr also finds the terminating NUL of its list, so c == 0 has to be ruled out separately.
  if (c < 0x80) return std::strchr("AEIOUYaeiouy", c) != nullptr && c != 0;
  // The gaps between the ranges leave out C and N with cedilla or tilde, eth, and the
  // multiplication and division signs (0xC7, 0xD0, 0xD1, 0xD7 and their partners 0x20 higher).
  return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xE6) || (c >= 0xE8 && c <= 0xEF) || (c >= 0xF2 && c <= 0xF6) || c >= 0xF8;
}

int Compare(const char* a, const char* b, int32_t n, bool ignoreCase) {
  return ignoreCase ? Str_CaseCompareN(a, b, n) : std::strncmp(a, b, static_cast<size_t>(n));
}

// How an entry's first word stands to the given word: 0 when it is the word,
// below 0 when it sorts before, above 0 after (a longer word counts after).
int CompareFirstWord(const char* entry, const char* word, int32_t wordLen, bool ignoreCase) {
  const int c = Compare(entry, word, wordLen, ignoreCase);
  if (c != 0) return c;
  // Equality over wordLen characters means the entry is at least that long, so this reads at worst
  // its terminator. For the word "new", the entry "new york" gives 0 and "newer" gives 1.
  const char next = entry[wordLen];
  return (next == '\0' || next == ' ') ? 0 : 1;
}

// Words of `words` the entry matches from the first; 0 when one of the
// entry's words is not matched.
int32_t MatchedWords(const char* entry, const char* const* words, bool ignoreCase) {
  int32_t k = 0;
  const char* p = entry;
  for (;;) {
    const char* w = words[k];
    // The given words ran out before the entry did: "new york times" against "new", "york" counts
    // as no match, not as two words.
    if (w == nullptr || w[0] == '\0') return 0;
    const char* end = std::strchr(p, ' ');
    const int32_t entryWordLen = end != nullptr ? static_cast<int32_t>(end - p) : Str_Length(p);
    // Lengths are compared first so that "york" does not match the start of "yorkshire".
    if (Str_Length(w) != entryWordLen || Compare(p, w, entryWordLen, ignoreCase) != 0) return 0;
    ++k;
    if (end == nullptr) return k;
    p = end + 1;
  }
}

}  // namespace

char* Str_ToLowerCopy(char* dest, const char* text, int32_t destBytes) { return CaseCopy(dest, text, destBytes, true); }

char* Str_ToUpperCopy(char* dest, const char* text, int32_t destBytes) {
  return CaseCopy(dest, text, destBytes, false);
}

int32_t Str_IsAllUpper(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (; *text != '\0'; ++text)
    if (!IsCapital(*text)) return 0;
  return 1;
}

int32_t Str_HasCapitalPrefix(const char* word, int32_t n) {
  if (word == nullptr || word[0] == '\0') return 0;
  if (n <= 0) return 1;
  // The NUL test stops the scan at the end of a word shorter than n, which then answers 0.
  for (int32_t i = 0; i < n; ++i)
    if (word[i] == '\0' || !IsCapital(word[i])) return 0;
  return 1;
}

int32_t Str_ReverseRange(char* text, int32_t from, int32_t to) {
  if (text == nullptr || from < 0 || to >= Str_Length(text)) return 0;
  // A range with from at or past to, including a negative to, swaps nothing and still answers 1.
  for (; from < to; ++from, --to) {
    const char c = text[from];
    text[from] = text[to];
    text[to] = c;
  }
  return 1;
}

int32_t Str_CountVowels(const char* text) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  for (; *text != '\0'; ++text)
    if (IsCountedVowel(U(*text))) ++n;
  return n;
}

int32_t Str_CountChar(const char* text, char byte) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  for (; *text != '\0'; ++text)
    if (*text == byte) ++n;
  return n;
}

int32_t Str_CountLines(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  const int32_t len = Str_Length(text);
  // An unfinished last line counts too: "a\nb" gives 1 + 1 = 2, and "a\nb\n" gives 2 + 0 = 2.
  return Str_CountChar(text, '\n') + (text[len - 1] != '\n' ? 1 : 0);
}

void Str_FillAt(char* text, int32_t position, int32_t n, char fill, int32_t textBytes) {
  if (text == nullptr || position < 0 || position >= textBytes) return;
  int32_t end = position + (n > 0 ? n : 0);
  // Keeps one byte for the terminator: position 3, n 10 and textBytes 8 bring end from 13 down to
  // 7, so bytes 3 to 6 are filled and the NUL lands at 7.
  if (end > textBytes - 1) end = textBytes - 1;
  for (int32_t i = position; i < end; ++i) text[i] = fill;
  text[end] = '\0';
}

int32_t Str_EndsWithEx(const char* text, const char* suffix, int32_t length, char mode) {
  if (text == nullptr || suffix == nullptr || text[0] == '\0' || suffix[0] == '\0' || length == 0) return 0;
  const int32_t textLen = Str_Length(text);
  if (length < 0 || length > textLen) length = textLen;
  const int32_t suffixLen = Str_Length(suffix);
  // Without this test the start of the comparison below could lie before the text.
  if (suffixLen > length) return 0;
  return Compare(text + length - suffixLen, suffix, suffixLen, mode == 'I') == 0 ? 1 : 0;
}

int32_t List_FindLongestSuffix(const char* const* list, const char* text, int32_t count, int32_t length, char mode) {
  if (list == nullptr || text == nullptr || text[0] == '\0' || length == 0) return -1;
  const int32_t textLen = Str_Length(text);
  if (length < 0 || length > textLen) length = textLen;
  int32_t best = -1;
  int32_t bestLen = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (list[i] == nullptr) continue;
    const int32_t len = Str_Length(list[i]);
    // Skipping equal lengths keeps the first of equally long entries, and with bestLen starting at
    // 0 it also drops empty entries.
    if (len > length || len <= bestLen) continue;
    if (Str_EndsWithEx(text, list[i], length, mode) == 1) {
      best = i;
      bestLen = len;
    }
  }
  return best;
}

// An unknown name and the name of tag 0 both answer 0, so a caller cannot tell them apart by the
// result.
int32_t PosTag_IndexOf(const char* name) {
  if (name == nullptr) return 0;
  for (int32_t i = 0; i < kTagNameCount; ++i)
    if (std::strcmp(TagNames[i], name) == 0) return i;
  return 0;
}

const char* PosTag_NameOf(int32_t tag) { return (tag >= 0 && tag < kTagNameCount) ? TagNames[tag] : "UNKNOWN"; }

void PhoneStr_ToNames(char* out, int32_t outBytes, const uint8_t* phones) {
  Out o{out, outBytes, 0};
  // Leaves a terminated empty string even when phones is null or no code has a name.
  o.Add("");
  if (phones == nullptr) return;
  bool first = true;
  for (; *phones != 0; ++phones) {
    const uint8_t code = *phones;
    const char* name = nullptr;
    // The boundary codes are tested before the table, so a name the table may hold for them is not
    // used.
    if (code == kPhoneCodeWordSeparator || code == kPhoneCodePrimaryMark) {
      name = "#";
    } else if (code == kPhoneCodeSyllableBreak) {
      name = "-";
    } else if (code == kPhoneCodeSecondaryMark) {
      name = "^";
    } else if (code < kPhoneCount && PhoneTable[code][0] != '\0') {
      name = PhoneTable[code];
    }
    if (name == nullptr) continue;
    // The blank goes before each name but the first, so skipped codes leave no doubled or trailing
    // blanks.
    if (!first) o.Add(" ");
    o.Add(name);
    first = false;
  }
}

void PhoneStr_ToSymbols(char* out, int32_t outBytes, const uint8_t* phones) {
  Out o{out, outBytes, 0};
  o.Add("");
  if (phones == nullptr) return;
  // The syllable under construction and its stress mark.
  char syllable[kPhoneStringBytes * 8];
  Out s{syllable, static_cast<int32_t>(sizeof syllable), 0};
  s.Add("");
  // Room for a mark of two characters and its NUL.
  char prefix[3] = "";
  // Writes mark, syllable and separator, then empties both buffers so a stress mark cannot carry
  // over into the next syllable. The mark is held back until here because it belongs before the
  // syllable but is found on a phone inside it.
  auto flush = [&](const char* after) {
    o.Add(prefix);
    o.Add(syllable);
    o.Add(after);
    s.used = 0;
    s.Add("");
    prefix[0] = '\0';
  };
  for (; *phones != 0; ++phones) {
    const uint8_t code = *phones;
    if (code == kPhoneCodeWordSeparator || code == kPhoneCodePrimaryMark || code == kPhoneCodeSecondaryMark) {
      flush(" - ");
      continue;
    }
    if (code == kPhoneCodeSyllableBreak) {
      flush(" . ");
      continue;
    }
    if (code >= kPhoneSymbolCount) continue;
    char symbol[16];
    std::strncpy(symbol, PhoneSymbolTable[code], sizeof symbol - 1);
    symbol[sizeof symbol - 1] = '\0';
    int32_t len = Str_Length(symbol);
    int32_t mark = 0;
    // The double quote pair must be tested first, since the single-mark test would match it as
    // well. A symbol spelled AE" is split into AE and the mark ", so K, AE", T prints as "K AE T
    // with the mark in front.
    if (len >= 2 && symbol[len - 1] == '"' && symbol[len - 2] == '"') {
      mark = 2;
    } else if (len >= 1 && (symbol[len - 1] == '"' || symbol[len - 1] == '%')) {
      mark = 1;
    }
    if (mark > 0) {
      std::memcpy(prefix, symbol + len - mark, static_cast<size_t>(mark));
      prefix[mark] = '\0';
      symbol[len - mark] = '\0';
    }
    // A symbol that was nothing but a mark has set the prefix and adds no phone of its own.
    if (symbol[0] == '\0') continue;
    if (s.used > 0) s.Add(" ");
    s.Add(symbol);
  }
  // The last syllable has no boundary code after it, so it is written here.
  flush("");
}

int32_t List_FindSortedPhrase(const char* const* words, const char* const* list, int32_t count, int32_t ignoreCase,
                              int32_t* matched) {
  if (matched != nullptr) *matched = 0;
  if (words == nullptr || words[0] == nullptr || words[0][0] == '\0' || list == nullptr || count <= 0) return -1;
  const bool fold = ignoreCase != 0;
  const char* first = words[0];
  const int32_t firstLen = Str_Length(first);
  int32_t low = 0;
  int32_t high = count - 1;
  int32_t hit = -1;
  // The search needs the list in the order the comparison uses; with case ignored, that means
  // sorted without regard to case. Any entry with the right first word will do as a hit.
  while (low <= high) {
    const int32_t middle = (low + high) / 2;
    const int c = CompareFirstWord(list[middle], first, firstLen, fold);
    if (c == 0) {
      hit = middle;
      break;
    }
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (hit < 0) return -1;
  // The entries that begin with the word lie together around the hit.
  int32_t begin = hit;
  while (begin > 0 && CompareFirstWord(list[begin - 1], first, firstLen, fold) == 0) --begin;
  int32_t best = -1;
  int32_t bestWords = 0;
  for (int32_t i = begin; i < count && CompareFirstWord(list[i], first, firstLen, fold) == 0; ++i) {
    const int32_t n = MatchedWords(list[i], words, fold);
    // For "new", "york", "city" the entries "new", "new york" and "new york times" score 1, 2 and
    // 0, so "new york" wins with 2 words. A score of 0 never wins, so a shared first word alone
    // can still end in -1.
    if (n > bestWords) {
      best = i;
      bestWords = n;
    }
  }
  if (matched != nullptr) *matched = bestWords;
  return best;
}

