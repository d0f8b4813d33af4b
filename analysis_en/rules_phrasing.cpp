// The sentence-wide handlers after the homographs: proper-noun and full-form
// readings from capitals and clause ends, phrase breaks in lists and
// coordinations, and capital words meant as letters.
#include <array>

#include "analysis_en/pron_text.h"
#include "analysis_en/rules_internal.h"

using namespace rules;

namespace {

// An empty mark string gives false, a single mark gives true, and a longer string is left to
// Str_RestIsZeros.
bool OneMorpheme(const char* marks) { return marks[0] != '\0' && (marks[1] == '\0' || Str_RestIsZeros(marks) != 0); }

// Word-initial letter clusters that, followed by a vowel, make a
// pronounceable first part of a hyphenated capital word.
constexpr std::array kOnsetClusters = {
    "bh",   "bj",  "bl",  "br",  "ch",   "chl",  "chr", "cl",  "cr",  "cz",  "dh",   "dr",   "dw",   "dz",   "fl",
    "fr",   "gh",  "gl",  "gn",  "gr",   "gw",   "kh",  "kl",  "kn",  "kr",  "kw",   "ll",   "mc",   "mcb",  "mccl",
    "mccr", "mcd", "mcf", "mcg", "mcgl", "mcgr", "mch", "mcl", "mcm", "mcn", "mcp",  "mcph", "mcq",  "mcr",  "mr",
    "pf",   "ph",  "phr", "pl",  "pr",   "ps",   "pt",  "rh",  "sc",  "sch", "schl", "schm", "schn", "schr", "schw",
    "scr",  "sh",  "shr", "sk",  "sl",   "sm",   "sn",  "sp",  "spl", "spr", "sq",   "sr",   "st",   "str",  "sv",
    "sw",   "sz",  "th",  "thr", "tr",   "ts",   "tw",  "vl",  "vr",  "wh",  "wr",   "zh",   "zw",
};
// A missing comma would join two neighbouring literals into one entry without a warning; the fixed
// count turns that slip into a build error.
static_assert(kOnsetClusters.size() == 88);

// Bytes from 0xC0 up count as vowels apart from the eight listed here. The parameter is unsigned
// because a plain char can be negative for such bytes, and the last comparison would then fail.
bool IsVowelLetter(unsigned char c) {
  switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
      return true;
    case 0xC7:
    case 0xD0:
    case 0xD1:
    case 0xD7:
    case 0xE7:
    case 0xF0:
    case 0xF1:
    case 0xF7:
      return false;
    default:
      return c >= 0xC0;
  }
}

// The search goes on after a cluster that matches but has no vowel behind it, since a longer one
// may still fit: in "Chlo-", "ch" is followed by l, but "chl" is followed by o and gives true.
// Single consonants are not in the table, so "Ta-" gives false.
bool OnsetBeforeVowel(const char* word) {
  for (const char* cluster : kOnsetClusters) {
    const int32_t n = static_cast<int32_t>(std::strlen(cluster));
    // The length test comes before word[n] is read, so the letter looked at lies within the word
    // and within kWordKeyBytes.
    if (Str_CaseCompareN(word, cluster, n) == 0 && static_cast<int32_t>(strnlen(word, kWordKeyBytes)) > n &&
        IsVowelLetter(static_cast<unsigned char>(word[n])))
      return true;
  }
  return false;
}

// A word counts if it is already marked as spelled or if Pron_ShouldSpell would have it so.
// Rules_SpellOut marks words from left to right, so a mark set earlier in the same pass counts
// here too.
bool IsSpelled(const TaggerState* s, int32_t k) {
  return Exists(s, k) && (s->words[k].tokenClass == kTokenSpelledWord || Pron_ShouldSpell(Text(s, k)) == 1);
}

// The whole field that holds the PN bit is compared with that one bit, so a second feature in the
// same field gives false. Features kept in other fields are not looked at.
bool FeaturesHoldOnlyPN(const FeatureBits* bits) {
  uint32_t bit = 0;
  const int32_t field = FeatureCode_Field(kFeatPN, &bit);
  return field > 0 && FeatureBits_Field(bits, field) == bit;
}

}  // namespace

void Rules_Capitalised(TaggerState* s) {
  if (s == nullptr) return;
  const int32_t words = Count(s);
  for (int32_t i = 0; i < words; ++i) {
    CandidateBlock& block = s->blocks[i];
    if (CandidateCount(&block) < 2) continue;
    const int32_t full = Find(s, i, 0, {kFeatFULL});
    const int32_t name = Find(s, i, kTagN, {kFeatPN});
    // The last word ends a clause, and so does a word with a clause mark if no break stands
    // directly before it. A lone word between two breaks therefore does not count, nor does the
    // first word of a longer sentence.
    const bool clauseEnd = i == words - 1 || (BreakCode_IsClauseMark(static_cast<uint32_t>(Break(s, i))) != 0 &&
                                              i > 0 && Break(s, i - 1) == 0);
    if (clauseEnd && full >= 0 && OneMorpheme(block.candidates[full].marks)) block.candidates[full].selected = 1;
    const char* text = Text(s, i);
    if (strnlen(text, kWordKeyBytes) < 2) continue;
    const bool nameOneStem = name >= 0 && BoundaryMarks_NotSingleStem(block.candidates[name].marks) == 0;
    if (BeginsCapital(s, i)) {
      // The first word has a capital whatever it is, so its capital is no evidence for a name.
      if (i == 0) continue;
      // A second capital points to an abbreviation or a word set in capitals, so the name reading
      // is not chosen from the first one.
      if ((Char_ClassU(static_cast<unsigned char>(text[1])) & kCharCapital) != 0) continue;
      if (nameOneStem && Str_IsRealOrReading(text) == 0) block.candidates[name].selected = 1;
      continue;
    }
    // A small-letter word is no name, unless a rule chose that reading.
    if (nameOneStem && block.candidates[0].tag != kTagN && block.candidates[name].selected != 1)
      block.candidates[name].selected = -1;
  }
}

void Rules_FunctionWords(TaggerState* s) {
  if (s == nullptr) return;
  const int32_t words = Count(s);
  auto conjunction = [&](int32_t k) { return In(s, k, {"and", "or"}); };
  auto plainClass = [&](int32_t k) { return s->words[k].tokenClass != 2 && s->words[k].tokenClass != 7; };
  for (int32_t j = 2; j < words; ++j) {
    TaggerWord& w = s->words[j];
    // This closes a list before its last conjunction: in "apples, pears, plums and figs", the
    // commas give code 1 after the first two words and "plums" has no break, so "plums" gets a
    // phrase break.
    if (Break(s, j - 2) == 1 && Break(s, j - 1) == 1 && w.breakCode == 0 && conjunction(j + 1)) {
      w.breakCode = kBreakPhrase;
      continue;
    }
    if (!Exists(s, j + 2)) continue;
    if (Break(s, j - 2) != 0 || Break(s, j - 1) != 0 || w.breakCode != 0) continue;
    if (!BeginsSmall(s, j) || !Is(s, j + 1, "and") || !BeginsSmall(s, j + 2)) continue;
    if (!plainClass(j) || !plainClass(j + 2)) continue;
    if (FirstTag(s, j) != kTagN || FirstTag(s, j + 2) == kTagN || Is(s, j + 2, "or")) continue;
    // With another small-letter word after the coordination, an adjective or a following noun
    // suggests one joined noun phrase and prevents the break: "bread and cold milk" stays whole,
    // while "the house and ran quickly" is split after "house". Without such a word the break is
    // set at once.
    if (Exists(s, j + 3) && BeginsSmall(s, j + 3)) {
      if (FirstTag(s, j + 2) != kTagAdjective && FirstTag(s, j + 3) != kTagN) w.breakCode = kBreakPhrase;
    } else {
      w.breakCode = kBreakPhrase;
    }
  }
}

// The tests are independent and can only raise the flag, so their order does not matter and a word
// already marked as spelled is never unmarked.
void Rules_SpellOut(TaggerState* s) {
  if (s == nullptr) return;
  const int32_t words = Count(s);
  for (int32_t i = 0; i < words; ++i) {
    const char* w = Text(s, i);
    const int32_t p = i - 1, q = i - 2, n1 = i + 1, n2 = i + 2;
    const bool isA = std::strcmp(w, "A") == 0;
    bool spell = false;
    // Two leading capitals in a hyphenated word are read as letters unless they open a
    // pronounceable syllable: "TV-set" is spelled, but "SHAPE-like" is not, because "sh" stands
    // before a vowel.
    if (std::strchr(w, '-') != nullptr && Str_HasCapitalPrefix(w, 2) == 1 && !OnsetBeforeVowel(w)) spell = true;
    // These capitals also form ordinary words, so a capital must follow, or the sentence must end:
    // "US Army" is spelled by this test, "US forces" is not.
    if ((IsExactly(s, i, "US") || IsExactly(s, i, "ACT") || IsExactly(s, i, "IT") || IsExactly(s, i, "AM") ||
         IsExactly(s, i, "AT")) &&
        (i == words - 1 || BeginsCapital(s, n1)))
      spell = true;
    if (isA && i >= 2 && Is(s, p, "and") && IsSpelled(s, q)) spell = true;
    if (isA && Is(s, n1, "to") && Exists(s, n2) && Pron_ShouldSpell(Text(s, n2)) == 1) spell = true;
    if (isA && Is(s, n1, "levels")) spell = true;
    if (isA && i >= 2 && Is(s, p, "triple")) spell = true;
    if (isA && Is(s, p, "the") && Is(s, n1, "was")) spell = true;
    if (isA && BeginsCapital(s, p) && (Break(s, p) == 0 || Break(s, p) == 1)) {
      const TaggerWord& pw = s->words[p];
      if (pw.tag == kTagArticle || IsExactly(s, p, "Airbus") || FeaturesHoldOnlyPN(&pw.features) ||
          (Exists(s, n1) && pw.breakCode == 1))
        spell = true;
    }
    if (std::strcmp(w, "a") == 0 && Is(s, p, "letter") && Break(s, p) == Break(s, i) && Break(s, i) != 0) spell = true;
    if (IsExactly(s, i, "UN") && Is(s, p, "at")) spell = true;
    if (IsExactly(s, i, "AT") && Is(s, n1, "and") && BeginsCapital(s, n2)) spell = true;
    if (IsExactly(s, i, "WHO") && Is(s, p, "the")) spell = true;
    if (spell) s->words[i].tokenClass = kTokenSpelledWord;
  }
}
