// French context rules: the reading of a homograph ("Est", "un", "vers",
// "portions", "président", "boxer", "plus" ...) chosen from its neighbours,
// and the phones of the chosen reading of the words ending in "ions" and
// "ent".
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

namespace {

// Matched as whole words, ignoring case, against the lowercased token. A literal is split where a
// hex escape is followed by a letter that is itself a hex digit: in "exp\xe9" "dient" the d would
// otherwise be read into the escape.
constexpr const char* kEntWords[] = {
    "affluent", "confluent", "content", "convergent", "couvent", "co\xefncident", "divergent", "d\xe9tergent",
    "excellent", "exp\xe9" "dient", "ferment", "fluent", "f\xe9" "culent", "influent", "insolent", "n\xe9gligent",
    "parent", "pr\xe9sident", "r\xe9sident", "r\xe9silient", "somnolent", "talents", "urgent", "violent",
    "\xe9mergent", "\xe9quivalent", "\xe9vident",
};
// Limits rules 18 and 19 and the cue table to these words. FrRules_Handler lets every word in
// "ions" through, so an unlisted one still runs the other rules but never has its phones changed.
constexpr const char* kIonsWords[] = {
    "ablations", "acceptions", "accr\xe9tions", "actions", "adoptions", "affections", "auditions", "contractions",
    "dations", "diffractions", "disjonctions", "d\xe9sinfections", "exceptions", "excr\xe9tions", "ex\xe9" "cutions",
    "formations", "inspections", "intentions", "interceptions", "inventions", "mentions", "notions", "objections",
    "options", "portions", "pr\xe9" "emptions", "prospections", "rations", "relations", "r\xe9" "fractions",
    "r\xe9tractions", "s\xe9lections", "\xe9" "ditions", "\xe9jections",
};
constexpr const char* kErWords[] = {
    "boxer", "carter", "challenger", "chopper", "corner", "driver", "ester", "interviewer", "manager", "mixer",
    "palmer", "placer", "pointer", "porter", "ranger", "reporter", "scanner", "sprinter", "supporter",
};
// Stems are what remains once the final "ème" is cut off, so "vingtième" is looked up as "vingti".
// Entries of several words match only a token whose text holds the spaces.
constexpr const char* kOrdinalTensStems[] = {
    "vingti", "trenti", "quaranti", "cinquanti", "soixanti", "soixante dixi", "quatre vingti", "quatre vingt dixi",
    "centi", "deux centi", "trois centi", "quatre centi", "cinq centi", "six centi", "sept centi", "huit centi",
    "neuf centi",
};
constexpr const char* kOrdinalUnitStems[] = {
    "z\xe9ro", "uni", "deuxi", "troisi", "quatri", "cinqui", "sixi", "septi", "huiti", "neuvi",
    "dixi", "onzi", "douzi", "treizi", "quatorzi", "quinzi", "seizi", "dix septi", "dix huiti", "dix neuvi",
};
// "milli" stands for "millième" and "millioni" for "millionième"; whole stems are compared, so the
// shorter entry does not catch the longer word.
constexpr const char* kLargeOrdinalStems[] = {"billiardi", "billioni", "milliardi", "millioni", "milli"};
constexpr const char* kEtreForms[] = {
    "\xeatre", "suis", "es", "est", "sommes", "\xeates", "sont", "\xe9tais", "\xe9tait", "\xe9tions", "\xe9tiez",
    "\xe9taient", "sera", "serai", "seras", "serais", "serons", "seront", "serez", "fus", "fut", "f\xfbmes",
    "f\xfbtes", "furent",
};
constexpr const char* kUnPronounFollowers[] = {"et", "ou", "\xe0", "sur", "dans", "en", "pour", "chez", "sous"};

// Before a word of the "ions" or "ent" lists: a subject or object pronoun
// asks for the verb, a determiner or preposition for the noun (or
// adjective).
struct ReadingCue {
  const char* word;
  // kTagVerb or kTagN; for an "ent" word a kTagN cue also accepts the adjective when no noun
  // reading exists.
  int16_t tag;
};
constexpr ReadingCue kIonsEntCues[] = {
    {"ils", kTagVerb},  {"elles", kTagVerb}, {"qui", kTagVerb},   {"ne", kTagVerb},    {"se", kTagVerb},
    {"me", kTagVerb},   {"n'", kTagVerb},    {"s'", kTagVerb},    {"m'", kTagVerb},    {"nous", kTagVerb},
    {"vous", kTagVerb}, {"le", kTagN},       {"les", kTagN},      {"la", kTagN},       {"notre", kTagN},
    {"votre", kTagN},   {"leur", kTagN},     {"au", kTagN},       {"de", kTagN},       {"du", kTagN},
    {"son", kTagN},     {"quel", kTagN},     {"cet", kTagN},      {"ce", kTagN},       {"ces", kTagN},
};

// The reading of "plus" from one neighbour: offset -1 the word before, +1
// the word after.
struct PlusCue {
  int8_t offset;
  const char* word;
  int16_t tag;
};
// Order decides: the first row whose neighbour matches and whose reading the word has wins. In
// "signe plus que" the "signe" row comes before the "que" row, so the noun is taken; without a
// noun reading the search goes on and "que" gives the adverb.
constexpr PlusCue kPlusCues[] = {
    {-1, "signe", kTagN},    {-1, "au", kTagAdverb},   {-1, "de", kTagAdverb},     {-1, "d'", kTagAdverb},
    {-1, "bien", kTagAdverb}, {-1, "encore", kTagAdverb}, {-1, "n'a", kTagAdverb}, {-1, "qui", kTagAdverb},
    {-1, "il", kTagAdverb},  {-1, "a", kTagAdverb},    {-1, "fait", kTagAdverb},   {-1, "savoir", kTagAdverb},
    {-1, "'en", kTagAdverb}, {-1, "ou", kTagAdverb},   {-1, "moins", kTagAdverb},  {1, "que", kTagAdverb},
    {1, "ou", kTagAdverb},   {1, "de", kTagAdverb},    {1, "d'", kTagAdverb},      {1, "d'un", kTagAdverb},
    {1, "d'une", kTagAdverb}, {1, "des", kTagAdverb},  {1, "pressant", kTagAdjective}, {1, "vrai", kTagAdjective},
};

// Number recogniser classes whose words the rules read as numbers.
constexpr int32_t kNumberLikeClasses[] = {3, 4, 5, 6, 7, 8, 12, 18, 21};

template <size_t N>
bool InList(const char* const (&list)[N], const char* text) {
  for (const char* item : list)
    if (Str_CaseCompare(item, text) == 0) return true;
  return false;
}

// Compares bytes and so depends on case; callers pass lowercased text. A suffix longer than the
// text gives false.
bool EndsWith(const char* text, const char* suffix) {
  const size_t n = std::strlen(text), m = std::strlen(suffix);
  return n >= m && std::memcmp(text + n - m, suffix, m) == 0;
}

bool StartsWithCI(const char* text, const char* prefix) {
  return Str_CaseCompareN(text, prefix, static_cast<int32_t>(std::strlen(prefix))) == 0;
}

// A bounded view of the tagger state that owns nothing. Its methods are const, yet Select writes
// into the candidate blocks through the pointer. The tests that go through Has answer false
// outside the sentence, so rules may ask about i - 2 or i + 7 freely; Text and Block do no such
// check and need a valid index.
struct Sentence {
  TaggerState* state;
  int32_t count;
  bool Has(int32_t k) const { return k >= 0 && k < count; }
  const char* Text(int32_t k) const { return state->words[k].text; }
  bool Is(int32_t k, const char* w) const { return Has(k) && Str_CaseCompare(Text(k), w) == 0; }
  bool IsExactly(int32_t k, const char* w) const { return Has(k) && std::strcmp(Text(k), w) == 0; }
  bool Plain(int32_t k) const { return Has(k) && FrPron_IsPlainWordClass(state->words[k].tokenClass); }
  bool NumberLike(int32_t k) const {
    if (!Has(k)) return false;
    // A word flagged by the speller counts as a number whatever its token class.
    if (state->words[k].spellerWord == 1) return true;
    for (int32_t c : kNumberLikeClasses)
      if (state->words[k].tokenClass == c) return true;
    return false;
  }
  CandidateBlock* Block(int32_t k) const { return &state->blocks[k]; }
  bool HasReading(int32_t k, int32_t tag) const {
    return Has(k) && CandidateBlock_FindByTag_Cfr(Block(k), tag, nullptr) >= 0;
  }
  // Marks the first candidate of that tag (and features) chosen.
  WordCandidate* Select(int32_t k, int32_t tag, const FeatureBits* request = nullptr) const {
    // On failure nothing is marked and null comes back, which lets a rule end its condition with
    // Select and fall through to the next rule when the reading is absent. Other candidates keep
    // their marks, so a word that is already decided should not be sent here again.
    if (!Has(k)) return nullptr;
    const int32_t j = CandidateBlock_FindByTag_Cfr(Block(k), tag, request);
    if (j < 0) return nullptr;
    Block(k)->candidates[j].selected = 1;
    return &Block(k)->candidates[j];
  }
};

// With both flags set, a candidate must carry both features to match, not just one of them.
FeatureBits Request(bool properNoun, bool classBit) {
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  if (properNoun) FeatureBits_SetCode(&bits, kFeatCfrPN);
  if (classBit) FeatureBits_SetCode(&bits, kFeatCfrClass213);
  return bits;
}

const ReadingCue* IonsEntCue(const char* word) {
  for (const ReadingCue& cue : kIonsEntCues)
    if (Str_CaseCompare(cue.word, word) == 0) return &cue;
  return nullptr;
}

bool IsOrdinalNext(const char* next) {
  const size_t n = std::strlen(next);
  // At least four bytes are needed so that a stem remains before the three bytes of "ème".
  // "deuxième" has 8 bytes, leaving the 5 of "deuxi", which is in the unit list.
  if (n < 4 || !EndsWith(next, "\xe8me")) return false;
  char stem[kWordKeyBytes];
  const size_t length = n - 3 < sizeof stem - 1 ? n - 3 : sizeof stem - 1;
  std::memcpy(stem, next, length);
  stem[length] = '\0';
  return InList(kLargeOrdinalStems, stem) || InList(kOrdinalUnitStems, stem) || InList(kOrdinalTensStems, stem);
}

// Verb, or the only analysis there is, with its phones fixed.
bool SelectIonsVerb(const Sentence& s, int32_t i, const char* lower) {
  WordCandidate* c = s.Select(i, kTagVerb);
  // A lone candidate is accepted whatever its tag and is then given the verb phones. With several
  // candidates and no verb among them, the result is false and nothing is marked.
  if (c == nullptr && s.Block(i)->count == 1) {
    c = &s.Block(i)->candidates[0];
    c->selected = 1;
  }
  if (c == nullptr) return false;
  FrRules_IonsPhones(c, lower, kTagVerb);
  return true;
}

}  // namespace

// Returns the lowest matching index, or -1. Without a request the tag alone decides; with one, the
// candidate must have every requested bit and may have more.
int32_t CandidateBlock_FindByTag_Cfr(const CandidateBlock* block, int32_t tag, const FeatureBits* requested) {
  if (block == nullptr) return -1;
  const int32_t count = block->count < kMaxWordCandidates ? block->count : kMaxWordCandidates;
  for (int32_t j = 0; j < count; ++j) {
    const WordCandidate& c = block->candidates[j];
    if (c.tag != tag) continue;
    bool holds = true;
    for (int32_t b = 0; requested != nullptr && b < kFeatureBitsBytes && holds; ++b)
      holds = (c.features.bytes[b] & requested->bytes[b]) == requested->bytes[b];
    if (holds) return j;
  }
  return -1;
}

int32_t CandidateBlock_HasSelected_Cfr(const CandidateBlock* block) {
  if (block == nullptr) return 0;
  const int32_t count = block->count < kMaxWordCandidates ? block->count : kMaxWordCandidates;
  // Both 1 and -1 count as a decision already made; the rules in this file write only 1.
  for (int32_t j = 0; j < count; ++j)
    if (block->candidates[j].selected == 1 || block->candidates[j].selected == -1) return 1;
  return 0;
}

namespace {

// Returns 0 for a name not in the table. Since 0 also ends a phone string, names passed to
// SetPhones must exist in PhoneTable or the string stops at that point.
uint8_t Code(const char* name) {
  for (int32_t code = 1; code < kPhoneTableSize; ++code)
    if (std::strcmp(PhoneTable[code], name) == 0) return static_cast<uint8_t>(code);
  return 0;
}

void MarkLastLetters(WordCandidate* c, const char* word, int32_t count) {
  const int32_t n = static_cast<int32_t>(strnlen(word, kMaxTaggedWordBytes));
  // One mark per letter, with '1' on the last count letters: "portions" with 4 gives 00001111. A
  // word shorter than count is marked throughout.
  for (int32_t k = 0; k < n; ++k) c->letterMarks[k] = k >= n - count ? '1' : '0';
}

void SetPhones(WordCandidate* c, std::initializer_list<const char*> names) {
  int32_t n = 0;
  for (const char* name : names) c->phones[n++] = Code(name);
  c->phones[n] = 0;
}

}  // namespace

// Settles the ending by the chosen reading. For a verb, stored phones ending in S J ON0 get T in
// place of S; for a noun, stored phones stay as they are. When there are no phones, only the
// ending is written and its four letters are marked.
void FrRules_IonsPhones(WordCandidate* c, const char* word, int32_t tag) {
  if (c == nullptr || word == nullptr) return;
  const int32_t n = static_cast<int32_t>(strnlen(reinterpret_cast<const char*>(c->phones), kPhoneStringBytes));
  if (tag == kTagVerb) {
    // The length test comes first so that n - 3 stays inside the string.
    if (n >= 3 && c->phones[n - 3] == Code("S") && c->phones[n - 2] == Code("J") && c->phones[n - 1] == Code("ON0")) {
      c->phones[n - 3] = Code("T");
    } else if (n == 0) {
      MarkLastLetters(c, word, 4);
      SetPhones(c, {"T", "J", "ON0"});
    }
  } else if (tag == kTagN && n == 0) {
    MarkLastLetters(c, word, 4);
    SetPhones(c, {"S", "J", "ON0"});
  }
}

// A noun or adjective without phones gets the nasal vowel for its last two letters. A verb loses
// that vowel, as its plural ending is not spoken. Other tags change nothing.
void FrRules_EntPhones(WordCandidate* c, const char* word, int32_t tag) {
  if (c == nullptr || word == nullptr) return;
  const int32_t n = static_cast<int32_t>(strnlen(reinterpret_cast<const char*>(c->phones), kPhoneStringBytes));
  if (tag == kTagN || tag == kTagAdjective) {
    if (n == 0) {
      MarkLastLetters(c, word, 2);
      SetPhones(c, {"AN0"});
    }
  } else if (tag == kTagVerb) {
    if (n == 0) {
      MarkLastLetters(c, word, 2);  // the ending is silent
    } else if (c->phones[n - 1] == Code("AN1")) {
      // The syllable break before the vowel goes too, or the string would end in a break with no
      // syllable after it. With the break at index 4 and the vowel at 5, cut moves from 5 to 4.
      int32_t cut = n - 1;
      if (cut > 0 && c->phones[cut - 1] == kPhoneCodeSyllableBreak) --cut;
      c->phones[cut] = 0;
    }
  }
}

// Tries the rules from top to bottom and returns 1 at the first that marks a reading, 0 when none
// does. Order matters: the specific contexts stand before the general capital rule at the end.
// Some rules also mark neighbouring words.
int32_t FrRules_ContextVariants(TaggerState* state, int32_t i) {
  if (state == nullptr) return 0;
  const Sentence s{state, state->wordCount < kTaggerWordCount ? state->wordCount : kTaggerWordCount};
  if (!s.Has(i)) return 0;
  const char* w = s.Text(i);
  // Stays empty for a word of kWordKeyBytes or more, so the tests on its ending simply fail.
  char lower[kMarkTextBytes] = "";
  if (strnlen(w, kWordKeyBytes) < static_cast<size_t>(kWordKeyBytes)) FrStr_ToLowerCopy(lower, w, kMarkTextBytes);
  const FeatureBits pn = Request(true, false);
  const FeatureBits pnClass = Request(true, true);
  const FeatureBits classOnly = Request(false, true);
  const bool first = i == 0;

  // Case counts here: only "Est" with one capital is read as the noun; "est" and "EST" pass on.
  if (std::strcmp(w, "Est") == 0 && s.Select(i, kTagN)) return 1;  // 1
  if (s.Is(i, "chut") && std::strcmp(w, "Chut") != 0 && !s.NumberLike(i) && (first || !s.Is(i - 1, "chut")) &&
      s.Select(i, kTagInterjection))
    return 1;  // 2
  if (s.Is(i, "un")) {
    if (s.Plain(i) && s.Has(i + 1)) {
      const char* next = s.Text(i + 1);
      // "des" is tested as a prefix, so a longer word such as "dessus" also asks for the pronoun;
      // the listed followers must match whole.
      if ((StartsWithCI(next, "des") || InList(kUnPronounFollowers, next)) && s.Select(i, kTagPronoun)) return 1;  // 3
      char nextLower[kMarkTextBytes] = "";
      if (strnlen(next, kWordKeyBytes) < static_cast<size_t>(kWordKeyBytes))
        FrStr_ToLowerCopy(nextLower, next, kMarkTextBytes);
      if (IsOrdinalNext(nextLower) && s.Select(i, kTagPronoun)) return 1;  // 4
    }
    if (((s.Plain(i - 1) && s.Is(i - 1, "de")) || s.NumberLike(i)) && s.Select(i, kTagNumeral)) return 1;  // 5
    if (i >= 2 && s.Plain(i - 1) && s.Is(i - 1, "et")) {
      // "trente" has to be named here because it ends in "ente" and the "ante" test below, meant
      // for "quarante", "cinquante" and "soixante", does not catch it.
      if (s.Plain(i - 2) && (s.Is(i - 2, "vingt") || s.Is(i - 2, "trente") || s.Is(i - 2, "mille") || s.Is(i - 2, "cent")) &&
          s.Select(i, kTagNumeral))
        return 1;  // 6
      char before[kMarkTextBytes] = "";
      if (strnlen(s.Text(i - 2), kWordKeyBytes) < static_cast<size_t>(kWordKeyBytes))
        FrStr_ToLowerCopy(before, s.Text(i - 2), kMarkTextBytes);
      // Both readings are checked before either is marked, so a failure leaves the two words
      // untouched.
      if (EndsWith(before, "ante") && s.HasReading(i - 2, kTagNumeral) && s.HasReading(i, kTagNumeral)) {
        s.Select(i, kTagNumeral);
        s.Select(i - 2, kTagNumeral);
        return 1;  // 7
      }
    }
  }
  if (s.Is(i, "vers") && s.HasReading(i, kTagN)) {
    if (s.NumberLike(i) && s.Select(i, kTagN)) return 1;  // 8
    if (!first && s.Plain(i - 1) && s.HasReading(i - 1, kTagArticle)) {
      s.Select(i, kTagN);
      s.Select(i - 1, kTagArticle);
      return 1;  // 9
    }
  }
  if ((s.Is(i, "las") || s.Is(i, "los")) && s.Has(i + 1) && s.Plain(i) &&
      s.Is(i + 1, s.Is(i, "las") ? "vegas" : "angeles") && s.Select(i, kTagN, &pn))
    return 1;  // 10
  if (s.Is(i, "damas")) {
    // Looks up to seven words to each side; positions beyond the sentence count as no match.
    for (int32_t d = 1; d <= 7; ++d) {
      const bool near = s.Is(i + d, "capitale") || s.Is(i + d, "syrie") || s.Is(i - d, "capitale") || s.Is(i - d, "syrie");
      if (near && s.Select(i, kTagN, &pnClass)) return 1;  // 11
    }
  }
  // The first word is left out because a capital there says nothing about the word itself.
  if (std::strcmp(w, "Damas") == 0 && !first && s.Select(i, kTagN, &pnClass)) return 1;  // 12
  if (s.Is(i, "convient") && i >= 2 && s.Plain(i) && s.Plain(i - 1) && s.Plain(i - 2)) {
    const bool object = s.Is(i - 1, "ne") || s.Is(i - 1, "nous") || s.Is(i - 1, "vous") || s.Is(i - 1, "lui") ||
                        s.Is(i - 1, "leur") || s.Is(i - 1, "me") || s.Is(i - 1, "te");
    if (object && (s.Is(i - 2, "ils") || s.Is(i - 2, "elles")) && s.Select(i, kTagVerb, &classOnly)) return 1;  // 13
  }
  if (EndsWith(lower, "er") && InList(kErWords, lower) && !first && s.Plain(i - 1)) {
    // "de boxer" takes the noun, but "poste de" before the word blocks that; at the start of the
    // sentence the i - 2 test is false and the noun stands.
    if (((s.Is(i - 1, "de") && !s.Is(i - 2, "poste")) || s.Is(i - 1, "assistant")) && s.Select(i, kTagN)) return 1;  // 14
    if (InList(kEtreForms, s.Text(i - 1)) && s.Select(i, kTagAdjective)) return 1;  // 15
    // A word between a possible noun and a possible verb: all three readings are confirmed before
    // any is marked. The noun is preferred for the middle word and the adjective is the fallback.
    if (s.Has(i + 1) && s.Plain(i + 1) && s.HasReading(i - 1, kTagN) && s.HasReading(i + 1, kTagVerb) &&
        (s.HasReading(i, kTagN) || s.HasReading(i, kTagAdjective))) {
      s.Select(i - 1, kTagN);
      if (!s.Select(i, kTagN)) s.Select(i, kTagAdjective);
      s.Select(i + 1, kTagVerb);
      return 1;  // 16
    }
    if ((s.Is(i - 1, "et") || s.Is(i - 1, "ou") || s.Is(i + 1, "et") || s.Is(i + 1, "ou")) && s.Select(i, kTagVerb))
      return 1;  // 17
  }
  const bool ions = EndsWith(lower, "ions") && InList(kIonsWords, lower);
  if (ions && !first && s.Plain(i - 1)) {
    if ((s.Is(i - 1, "nous") || s.Is(i - 1, "qui")) && SelectIonsVerb(s, i, lower)) return 1;  // 18
    // Covers a pronoun standing between subject and verb, as in "nous les portions", where the
    // word just before would otherwise point to the noun through the "les" cue. It therefore has
    // to run before the cue table.
    if (i >= 2 && s.Plain(i - 2) && s.Is(i - 2, "nous")) {
      static constexpr const char* kBetween[] = {"ne", "le", "les", "la", "lui", "en", "y", "te", "vous", "nous"};
      if (InList(kBetween, s.Text(i - 1)) && SelectIonsVerb(s, i, lower)) return 1;  // 19
    }
  }
  if ((s.Is(i, "lis") || s.Is(i, "bus") || s.Is(i, "but")) && !first && s.Plain(i - 1) &&
      (s.Is(i - 1, "je") || s.Is(i - 1, "il")) && s.Select(i, kTagVerb))
    return 1;  // 20
  if (std::strcmp(w, "jean") == 0 && !first && s.Select(i, kTagN, &pnClass)) return 1;  // 21

  // The other contexts of the "ions" and "ent" words, from the word before.
  const bool ent = EndsWith(lower, "ent") && InList(kEntWords, lower);
  if ((ions || ent) && !first && s.Plain(i - 1)) {
    if (const ReadingCue* cue = IonsEntCue(s.Text(i - 1)); cue != nullptr) {
      if (cue->tag == kTagVerb) {
        if (ions && SelectIonsVerb(s, i, lower)) return 1;
        if (ent) {
          if (WordCandidate* c = s.Select(i, kTagVerb); c != nullptr) {
            FrRules_EntPhones(c, lower, kTagVerb);
            return 1;
          }
        }
      } else {
        WordCandidate* c = s.Select(i, kTagN);
        int32_t tag = kTagN;
        // Only "ent" words fall back to the adjective; tag follows the choice so that the phones
        // are set for the reading really marked.
        if (c == nullptr && ent) {
          c = s.Select(i, kTagAdjective);
          tag = kTagAdjective;
        }
        if (c != nullptr) {
          if (ions) FrRules_IonsPhones(c, lower, tag);
          if (ent) FrRules_EntPhones(c, lower, tag);
          return 1;
        }
      }
    }
  }
  if (s.Is(i, "plus")) {
    for (const PlusCue& cue : kPlusCues) {
      if (s.Is(i + cue.offset, cue.word) && s.Select(i, cue.tag)) return 1;
    }
  }

  // Last resort for a capitalised word inside the sentence: the noun reading with the proper noun
  // feature, if there is one.
  if (!first && s.Plain(i - 1) && w[0] != '\0' && (Char_ClassU(static_cast<unsigned char>(w[0])) & kCharCapital) != 0 &&
      s.Select(i, kTagN, &pn))
    return 1;  // 22
  return 0;
}

void FrRules_Handler(TaggerState* state) {
  if (state == nullptr) return;
  const int32_t count = state->wordCount < kTaggerWordCount ? state->wordCount : kTaggerWordCount;
  for (int32_t i = 0; i < count; ++i) {
    CandidateBlock* block = &state->blocks[i];
    // Skips words decided earlier, including those a rule marked as the neighbour of a previous
    // word, such as the verb after an "er" word.
    if (CandidateBlock_HasSelected_Cfr(block) != 0) continue;
    char lower[kMarkTextBytes] = "";
    if (strnlen(state->words[i].text, kWordKeyBytes) < static_cast<size_t>(kWordKeyBytes))
      FrStr_ToLowerCopy(lower, state->words[i].text, kMarkTextBytes);
    const int32_t candidates = block->count < kMaxWordCandidates ? block->count : kMaxWordCandidates;
    for (int32_t j = 0; j < candidates; ++j) {
      const WordCandidate& c = block->candidates[j];
      // Any word in "ions" qualifies, but one in "ent" needs a candidate tagged kTagUK, unless its
      // marks let it in below.
      bool qualifies = EndsWith(lower, "ions") || (c.tag == kTagUK && EndsWith(lower, "ent"));
      if (!qualifies && c.marks[0] != '\0') {
        qualifies = true;
        // Starts at 1, so the first mark may be anything but the end of the string: "1000"
        // qualifies and "0100" does not.
        for (int32_t k = 1; k < kMarkTextBytes && c.marks[k] != '\0'; ++k)
          if (c.marks[k] != '0') qualifies = false;
      }
      // The rules look at the word, not at candidate j, so one success settles it and the
      // remaining candidates are skipped.
      if (qualifies && FrRules_ContextVariants(state, i) != 0) break;
    }
  }
}

const LanguageRuleHandler LanguageRuleHook = FrRules_Handler;

// Returns 1 whether or not a rule applied; a null state passes through the handler unchanged.
int32_t NewTagger_ApplyClassAndRules_Cfr(TaggerState* state) {
  LanguageRuleHook(state);
  return 1;
}
