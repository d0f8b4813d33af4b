/*
 * Judges one word by its spelling: whether a hyphen, an apostrophe or an inner capital divides it,
 * and whether its letters can be spoken as a word. The predicates combine small character and
 * affix helpers with a list, a few fixed spellings or the pronunciation dictionary.
 * Word_IsApostropheEnd and Word_IsHyphenBeforeCapital also look at the tokens stored so far, so
 * their answers depend on what was added before the call. A null word is accepted, but its default
 * differs: Word_IsNotHyphenCompound and Word_IsPronounceable give 1, while Word_IsKnownMixedCase
 * and Word_IsThAbbrev give 0.
 */
#include "normalise_en/word_shape.h"

#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

const char* const HyphenCompoundList[kHyphenCompoundCount] = {
    "Ashby-de-la-Zouch", "by-product",      "co-ordinates",    "dar-es-salaam",  "have-not",
    "have-nots",         "Inverness-shire", "Kinross-shire",   "might-have-been", "might-have-beens",
    "mother-in-law",     "Phnom-Penh",      "re-election",     "rock-and-roll",  "runner-up",
    "Saint-Germain-en-Laye", "self-involved", "self-tormented", "self-tormenting", "self-tormentor",
    "self-tormentors",   "Sierra-Leone",    "sub-lieutenant",  "sub-lieutenants", "Ulan-Bator",
};

// Word_IsPronounceable passes every row to strlen, so the count in the header must equal the rows
// written here; a larger count would leave null pointers at the end. The same holds for
// CodaClusterList.
const char* const OnsetClusterList[kOnsetClusterCount] = {
    "bh",   "bj",   "bl",  "br",  "ch",   "chl",  "chr",  "cl",  "cr",   "cz",   "dh",  "dr",  "dw",
    "dz",   "fl",   "fr",  "gh",  "gl",   "gn",   "gr",   "gw",  "kh",   "kl",   "kn",  "kr",  "kw",
    "ll",   "mc",   "mcb", "mccl", "mccr", "mcd",  "mcf",  "mcg", "mcgl", "mcgr", "mch", "mcl", "mcm",
    "mcn",  "mcp",  "mcph", "mcq", "mcr",  "mr",   "pf",   "ph",  "phr",  "pl",   "pr",  "ps",  "pt",
    "rh",   "sc",   "sch", "schl", "schm", "schn", "schr", "schw", "scr", "sh",   "shr", "sk",  "sl",
    "sm",   "sn",   "sp",  "spl", "spr",  "sq",   "sr",   "st",  "str",  "sv",   "sw",  "sz",  "th",
    "thr",  "tr",   "ts",  "tw",  "vl",   "vr",   "wh",   "wr",  "zh",   "zw",
};

const char* const CodaClusterList[kCodaClusterCount] = {
    "bb",   "bbs",  "bt",    "bts",    "ch",   "chs",  "ck",   "cks",   "cs",    "ct",   "cts",  "dd",
    "dds",  "ds",   "ff",    "ffs",    "fft",  "fs",   "ft",   "fth",   "fths",  "fts",  "gg",   "ggs",
    "gh",   "gs",   "gst",   "hn",     "hns",  "hs",   "ht",   "ks",    "lb",    "lbs",  "lch",  "ld",
    "lds",  "lf",   "lfs",   "lfth",   "lfths", "lk",  "lks",  "ll",    "lls",   "lm",   "lms",  "lp",
    "lph",  "lphs", "lps",   "ls",     "lsh",  "lt",   "lth",  "lths",  "lts",   "lvth", "mb",   "mbs",
    "mm",   "mms",  "mn",    "mns",    "mp",   "mps",  "mpt",  "mpts",  "ms",    "mt",   "nch",  "nct",
    "ncts", "nd",   "nds",   "ndth",   "ndths", "ng",  "ngs",  "ngth",  "ngths", "nk",   "nks",  "nn",
    "nns",  "ns",   "nst",   "nt",     "nth",  "nths", "nts",  "ph",    "phs",   "pp",   "pps",  "ps",
    "pts",  "rb",   "rbs",   "rch",    "rchs", "rcs",  "rd",   "rds",   "rf",    "rfs",  "rg",   "rgs",
    "rk",   "rks",  "rl",    "rld",    "rlds", "rls",  "rm",   "rms",   "rmth",  "rmths", "rn",  "rns",
    "rnt",  "rp",   "rph",   "rphs",   "rps",  "rpt",  "rpts", "rr",    "rrs",   "rs",   "rsh",  "rst",
    "rsts", "rt",   "rth",   "rths",   "rts",  "sc",   "scs",  "sh",    "sk",    "sks",  "sm",   "sms",
    "sp",   "sps",  "ss",    "st",     "sts",  "tch",  "th",   "thm",   "thms",  "ths",  "ts",   "tt",
    "tts",  "vs",   "wd",    "wds",    "wk",   "wks",  "wl",   "wlds",  "wls",   "wn",   "wns",  "ws",
    "wth",  "wths", "xt",    "xth",    "xths", "xts",
};

namespace {

// Where char is signed, a byte above 0x7F would be negative; the cast keeps it in 0 to 255 for the
// class table and the range tests.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline bool IsLetter(char c) { return IsCapital(c) || IsSmall(c); }

// Non-empty and every byte a capital letter.
bool IsAllCapitals(const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsCapital(*p)) return false;
  }
  return true;
}

// The comparison stops at the end of a shorter text, which then counts as no match. Case matters
// here, unlike in EndsWithCI.
bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The last `suffix` bytes of the n-byte text equal the suffix, ignoring case.
bool EndsWithCI(const char* text, size_t n, const char* suffix) {
  const size_t k = std::strlen(suffix);
  // The length test comes first because text + n - k would point before the text when the suffix
  // is longer.
  return k <= n && Str_CaseCompareN(text + n - k, suffix, static_cast<int32_t>(k)) == 0;
}

// 'Y' counts as a vowel. strchr also finds the terminator of its list, so '\0' has to be refused
// separately. The upper ranges leave out consonants such as 0xC7 and 0xE7 (C with cedilla) and
// 0xD1 and 0xF1 (N with tilde).
bool IsVowel(char c) {
  const unsigned char u = U(c);
  if (u < 0x80) return std::strchr("AEIOUYaeiouy", c) != nullptr && c != '\0';
  return (u >= 0xC0 && u <= 0xC6) || (u >= 0xC8 && u <= 0xCF) || (u >= 0xD2 && u <= 0xD6) ||
         (u >= 0xD8 && u <= 0xE6) || (u >= 0xE8 && u <= 0xEF) || (u >= 0xF2 && u <= 0xF6) || u >= 0xF8;
}

}  // namespace

int32_t Word_IsApostropheForm(char c) {
  const unsigned char u = U(c);
  return (c == '\'' || c == '`' || u == 0x91 || u == 0x92) ? 1 : 0;
}

int32_t Word_IsNotHyphenCompound(const char* word, int32_t position) {
  if (word == nullptr) return 1;
  // These are compared byte for byte: "e-mail" stays whole, while "E-mail" passes all the tests
  // below and is split.
  static const char* const kExact[] = {"Wi-Fi", "Coca-Cola", "d\xE9j\xE0-vu", "e-mail"};
  for (const char* w : kExact) {
    if (std::strcmp(word, w) == 0) return 0;
  }
  if (NormList_FindStringLinearCI(HyphenCompoundList, word, kHyphenCompoundCount) >= 0) return 0;
  const auto length = static_cast<int32_t>(std::strlen(word));
  // The bounds test keeps word + position inside the word. The whole rest must equal "-X", so
  // "Model-X" is kept at position 5 but "Model-XY" is not.
  if (position >= 0 && position < length && std::strcmp(word + position, "-X") == 0) return 0;
  if (StartsWith(word, "re-")) return 0;
  return 1;
}

int32_t Word_IsPluralPossessiveAt(const char* word, int32_t position) {
  if (word == nullptr || position < 1) return 0;
  const auto length = static_cast<int32_t>(std::strlen(word));
  // With position between 1 and length - 2, both neighbours read below exist. In "parents'Day" the
  // apostrophe is at 7, between 's' at 6 and 'D' at 8.
  if (position >= length - 1) return 0;
  if (Word_IsApostropheForm(word[position]) == 0) return 0;
  return (word[position - 1] == 's' && IsCapital(word[position + 1])) ? 1 : 0;
}

int32_t Word_IsKnownMixedCase(const char* word, int32_t position) {
  if (word == nullptr) return 0;
  char folded[kWordKeyBytes];
  size_t n = 0;
  for (; word[n] != '\0'; ++n) {
    // The length limit comes before the fixed forms too, so a very long word beginning with "Mc"
    // also gives 0.
    if (n >= static_cast<size_t>(kWordKeyBytes - 1)) return 0;  // 30 bytes or more
    folded[n] = static_cast<char>(Char_ToLowerU(U(word[n])));
  }
  folded[n] = '\0';
  if (TextAnalDic_FindWord(folded, nullptr) > 0) return 1;
  // The position of the capital selects which fixed forms can apply: "iPhone" has it at 1,
  // "McDonald" at 2. A listed form with a different capital position given falls to another case
  // and is split.
  switch (position) {
    case 1:
      return (StartsWith(word, "iPad") || StartsWith(word, "iPhone")) ? 1 : 0;
    case 2:
      return (StartsWith(word, "Mc") || StartsWith(word, "PhD") || std::strcmp(word, "PoC") == 0 ||
              std::strcmp(word, "PoC's") == 0)
                 ? 1
                 : 0;
    case 3:
      return Str_CaseCompare(word, "TamBriar") == 0 ? 1 : 0;
    case 4:
      return Str_CaseCompare(word, "Quillon") == 0 ? 1 : 0;
    default:
      return 0;
  }
}

void Word_ErSuffixApostrophe(char* word, int32_t size) {
  if (word == nullptr || size < 1) return;
  const size_t n = strnlen(word, static_cast<size_t>(size));
  // If no terminator lies within size bytes the buffer is left alone, since its end is unknown.
  if (n >= static_cast<size_t>(size) || n > 28) return;
  size_t stem = 0;
  // The minimum lengths leave at least two characters before the ending, so "Aer" stays as it is.
  // A stem of 0 means that neither ending was found.
  if (n >= 4 && std::strcmp(word + n - 2, "er") == 0) {
    stem = n - 2;
  } else if (n >= 5 && std::strcmp(word + n - 3, "ers") == 0) {
    stem = n - 3;
  }
  // The result has n + 1 characters and a terminator, hence n + 2 bytes.
  if (stem == 0 || n + 2 > static_cast<size_t>(size)) return;
  for (size_t i = 0; i < stem; ++i) {
    if (!IsCapital(word[i])) return;
  }
  // Moves the ending with its terminator one place right before the gap is filled. For "ABCer", n
  // is 5 and stem is 3, so 3 bytes go from index 3 to 4 and the apostrophe lands at 3.
  std::memmove(word + stem + 1, word + stem, n - stem + 1);
  word[stem] = '\'';
}

int32_t Word_IsApostropheEnd(const NormContext* context, const char* word) {
  if (context == nullptr || context->tokens == nullptr || context->tokens->count <= 0) return 1;
  if (word != nullptr) {
    const size_t n = std::strlen(word);
    // These endings are decided before the tokens are searched, so "dogs'" keeps its apostrophe
    // even after a quotation mark.
    if (EndsWithCI(word, n, "s'")) return 1;
    if (n >= 3 && EndsWithCI(word, n, "in'")) return 1;
  }
  const NormTokenTable& table = *context->tokens;
  // The whole table is searched, not just the last token, because the quotation may have begun
  // several words earlier.
  for (int32_t i = table.count - 1; i >= 0; --i) {
    if (table.tokens[i].breakCode == kBreakCodeQuote) return 0;
  }
  return 1;
}

int32_t Word_MatchPossessive(char* out, int32_t outSize, const char* text) {
  if (text == nullptr) return 0;
  auto ends = [](char c) { return c == '\0' || U(c) == 0x9D || !IsLetter(c); };
  int32_t taken = 0;
  // The tests run left to right and stop at the first failure, so no byte after the terminator is
  // read.
  if (text[0] == '\'' && text[1] == 's' && ends(text[2])) {
    taken = 2;
  } else if (text[0] == 's' && ends(text[1])) {
    taken = 1;
  }
  if (taken == 0 || out == nullptr || outSize < 3) return 0;
  std::memcpy(out, "'s", 3);
  // Returns the bytes taken from the text, not those written: for the "s" of "1990s" that is 1,
  // although out receives "'s".
  return taken;
}

int32_t Word_IsHyphenBeforeCapital(const char* text, const char* nextPart, const NormContext* context) {
  if (text == nullptr || nextPart == nullptr || text[0] != '-' || !IsCapital(nextPart[0])) return 0;
  if (context == nullptr || context->tokens == nullptr || context->tokens->count <= 0) return 0;
  const char* last = context->tokens->tokens[context->tokens->count - 1].text;
  // A token wholly in capitals is refused, which includes a single capital: "Jean" before "-Paul"
  // gives 1, "ABC" or "A" gives 0.
  return (!IsAllCapitals(last) && IsCapital(last[0])) ? 1 : 0;
}

int32_t Word_IsPossessiveS(const char* word) {
  if (word == nullptr) return 0;
  return (Str_CaseCompare(word, "'s") == 0 || Str_CaseCompare(word, "s") == 0) ? 1 : 0;
}

int32_t Word_IsThAbbrev(const char* word) {
  if (word == nullptr || word[0] != 'T' || word[1] != 'h') return 0;
  // "Th." and "Th" pass; "The" fails because a letter follows.
  return (word[2] == '\0' || !IsLetter(word[2])) ? 1 : 0;
}

int32_t Word_IsPronounceable(const char* letters) {
  if (letters == nullptr) return 1;
  const size_t n = std::strlen(letters);
  if (n <= 1) return 1;
  // Both exceptions must precede the general rules: "co" would pass as a two-letter string with a
  // vowel, and "www" would fail because no listed onset fits it.
  if (Str_CaseCompare(letters, "co") == 0) return 0;
  if (Str_CaseCompare(letters, "www") == 0) return 1;
  if (!IsVowel(letters[0]) && !IsVowel(letters[1])) {
    // Onset rule: a listed consonant group, then a vowel; the ending is not
    // looked at.
    for (const char* onset : OnsetClusterList) {
      const size_t k = std::strlen(onset);
      // k < n makes letters[k] a real character. For "string", "st" fails because 'r' follows,
      // then "str" succeeds before 'i'. "html" fits no onset and gives 0.
      if (k < n && Str_CaseCompareN(letters, onset, static_cast<int32_t>(k)) == 0 && IsVowel(letters[k])) return 1;
    }
    return 0;
  }
  if (n <= 2) return 1;
  // At least three letters remain here, so index n - 3 is valid. "zz" is not in the coda list, so
  // "jazz" is accepted by this line.
  if (EndsWithCI(letters, n, "zz") && IsVowel(letters[n - 3])) return 1;
  // A vowel in second-last place covers a single final consonant, as in "act" reversed to "tca" or
  // plain "cat", which is why the coda list holds only groups.
  if (IsVowel(letters[n - 1]) || IsVowel(letters[n - 2])) return 1;
  for (const char* coda : CodaClusterList) {
    const size_t k = std::strlen(coda);
    // k < n leaves a letter before the coda. In "arms", "ms" fails because 'r' precedes it, then
    // "rms" succeeds after 'a'; "abcd" ends in no listed coda and gives 0.
    if (k < n && EndsWithCI(letters, n, coda) && IsVowel(letters[n - k - 1])) return 1;
  }
  return 0;
}
