// Tense of "read"-like verbs, adjectives before nouns, "minute" and the
// teen numerals read as the first half of a year.
#include <array>

#include "analysis_en/rules_internal.h"

using namespace rules;

namespace {

constexpr std::array kModals = {"can",  "cannot", "can't",  "could", "couldn't", "will",   "may", "might",
                                "must", "ought",  "oughta", "shall", "would",    "should", "to",  "did"};
constexpr std::array kShortModals = {"can",   "could",  "will",  "may",   "might",  "must",
                                     "ought", "oughta", "shall", "would", "should", "to"};
constexpr std::array kPronouns = {"I", "he", "she", "it", "we", "they", "you"};
// The first sixteen entries are the have list without its adverbs.
constexpr std::array kHave = {"have", "having", "has", "had",  "he", "she",   "it",     "it's", "been",
                              "was",  "is",     "are", "were", "be", "being", "having", "well", "badly"};
// The count depends on the order of kHave: an entry added before "well" must raise it, and one
// added behind must not, or InHaveVerbs would gain or lose words.
constexpr size_t kHaveVerbCount = 16;
constexpr std::array kLongHave = {"have", "haven't", "has",    "hasn't", "had",  "hadn't", "he",  "she",
                                  "it",   "it's",    "having", "been",   "was",  "is",     "are", "were",
                                  "be",   "being",   "well",   "badly",  "want", "while"};
constexpr std::array kBe = {"was", "am", "is", "were", "are"};
constexpr std::array kBeOrWas = {"was", "am", "be", "is", "were", "are"};
constexpr std::array kSentenceEndModals = {"can",   "cannot", "can't", "could", "couldn't", "will",
                                           "may",   "might",  "must",  "ought", "oughta",   "shall",
                                           "would", "should", "was",   "is",    "be",       "are"};
constexpr std::array kCountWords = {"one",     "two",     "three",     "four",     "five",     "six",      "seven",
                                    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
                                    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "last"};
constexpr std::array kTeens = {"nineteen", "eighteen", "seventeen", "sixteen", "fifteen", "fourteen", "thirteen"};
constexpr std::array kTens = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array kPastAfter = {"yesterday", "last"};
constexpr std::array kRecentAfter = {"recently", "already", "ago"};
constexpr std::array kPastBefore = {"yesterday", "last", "recently"};
constexpr std::array kJustPhrases = {"have just", "had just", "I just",    "you just",
                                     "he just",   "she just", "they just", "we just"};

bool IsCopulaOrS(const TaggerState* s, int32_t k) { return In(s, k, {"am", "are", "is"}) || EndsWith(s, k, "'s"); }

// "Did" is in kModals to hold off the past reading when a time word follows, but directly before
// the word it is not enough to choose the present.
bool IsModalNotDid(const TaggerState* s, int32_t k) { return In(s, k, kModals) && !Is(s, k, "did"); }

bool InHaveVerbs(const TaggerState* s, int32_t k) {
  for (size_t n = 0; n < kHaveVerbCount; ++n)
    if (Is(s, k, kHave[n])) return true;
  return false;
}

}  // namespace

// The choice runs as a chain of steps, each of which returns or names a later one. No path leads
// back to a step already taken, and that is what ends the loop; a new transition must keep to
// this. The result is 0 when no cue decides.
int32_t Rules_ReadTense(TaggerState* s, int32_t i) {
  if (!Exists(s, i)) return 0;
  const int32_t pres = Find(s, i, kTagVerb, {kReading1});
  const int32_t past = Find(s, i, kTagVerb, {kReading2});
  if (pres < 0 && past < 0) return 0;
  if (Is(s, i, "putting")) return 0;
  if (TextAnalDic_WordHasFlags(Text(s, i), 0x20, 0) == 0) return 0;
  const bool first = i == 0;
  const bool read = Is(s, i, "read");
  const int32_t prev = i - 1, prev2 = i - 2, prev3 = i - 3;
  // The time words are looked for in a window of 8 to the right. The result is kept because it is
  // used both for "read" and for the other verbs.
  const bool pastCue = Window(s, i, 8, kPastAfter, +1);
  int32_t tested = prev;

  enum Step {
    kFollowing,
    kModalTest,
    kTimeWords,
    kPreceding,
    kPresent,
    kModalBefore,
    kPerfect,
    kPerfectWord,
    kPhraseEnd,
    kName
  };
  // A word without a past reading skips the steps that could only choose it and starts with the
  // tests for the present.
  Step step = past < 0 ? kPresent : kFollowing;
  for (;;) {
    switch (step) {
      case kFollowing:
        step = kTimeWords;
        if (!read) {
          if (pastCue) {
            if (first) return Select(s, i, past);
            step = kModalTest;
          }
        } else if (!first) {
          if (Is(s, prev, "text") && Is(s, i + 1, "out")) return Select(s, i, past);
          // The verb tag is needed because a word in 's may be a possessive: only one with a verb
          // reading counts like "is" in "is read".
          if (IsCopulaOrS(s, prev) && Has(s, prev, kTagVerb)) return Select(s, i, past);
          if (i >= 2 && Is(s, prev, "ever") && IsCopulaOrS(s, prev2) && Has(s, prev2, kTagVerb))
            return Select(s, i, past);
          if (pastCue) step = kModalTest;
        } else if (pastCue) {
          return Select(s, i, past);
        }
        break;
      case kTimeWords:
        if (!Window(s, i, 8, kRecentAfter, +1) && Rules_ContextHasPhrase(s, i, 9, "this morning", +1) == 0) {
          step = kPreceding;
          break;
        }
        if (first) return Select(s, i, past);
        step = kModalTest;
        break;
      case kModalTest:
        if (!In(s, prev, kModals) &&
            (i < 2 || !Is(s, prev, "not") || !In(s, prev2, {"could", "should", "would", "did"})))
          return Select(s, i, past);
        step = kPreceding;
        break;
      case kPreceding:
        if (Window(s, i, 8, kPastBefore, -1)) return Select(s, i, past);
        for (const char* phrase : kJustPhrases)
          if (Rules_ContextHasPhrase(s, i, 8, phrase, -1) != 0) return Select(s, i, past);
        // The subject or "not" may stand between the auxiliary and its participle, as in "have you
        // read" or "have not read". The next test covers both together, as in "have you not read".
        if (i >= 2 && In(s, prev2, {"have", "has"}) && (In(s, prev, kPronouns) || Is(s, prev, "not")))
          return Select(s, i, past);
        if (i >= 3 && In(s, prev3, {"have", "has"}) && In(s, prev2, kPronouns) && Is(s, prev, "not"))
          return Select(s, i, past);
        step = kPresent;
        break;
      case kPresent:
        if (pres < 0) {
          if (past < 0) return 0;
          step = kPerfect;
          break;
        }
        // An inverted modal must be tested before the perfect steps. In "Did he read" the word
        // before is "he", which is also in kLongHave, so the later test would choose the past.
        if (i >= 2 && In(s, prev2, kModals) && In(s, prev, kPronouns)) return Select(s, i, pres);
        if (i >= 3 && In(s, prev3, kShortModals) && In(s, prev2, kPronouns) && Is(s, prev, "not"))
          return Select(s, i, pres);
        if (past >= 0) {
          step = kPerfect;
          break;
        }
        if (first) return read && EndsPhrase(s, i) ? Select(s, i, pres) : 0;
        step = kModalBefore;
        break;
      case kModalBefore:
        if (IsModalNotDid(s, prev)) return Select(s, i, pres);
        // Without a stronger cue, a phrase end means the present for "read" and the past for the
        // other verbs, which is why the two part here.
        if (!read) {
          step = kPhraseEnd;
          break;
        }
        if (EndsPhrase(s, i)) return Select(s, i, pres);
        if (past < 0) return 0;
        step = kName;
        break;
      case kPerfect:
        if (!first) {
          if (EndsWith(s, prev, "'ve")) return Select(s, i, past);
          // The auxiliary carries over the conjunction, as in "have bought and read". The list
          // also contains "he", "she" and "it", so "she sat and read" is past as well.
          if (i >= 3 && In(s, prev3, kHave) && Is(s, prev, "and") && BeginsLetter(s, prev2) && Has(s, prev2, kTagVerb))
            return Select(s, i, past);
        } else {
          // The first word has nothing before it to test, so its place at a phrase end decides.
          // With both readings present, "read" becomes present and another verb past.
          if (pres < 0) {
            step = kPhraseEnd;
            break;
          }
          if (read && EndsPhrase(s, i)) return Select(s, i, pres);
          if (!read && EndsPhrase(s, i)) return Select(s, i, past);
          return 0;
        }
        if (i >= 2) {
          // One hyphenated adverb may stand between, as in "has half-heartedly read". InHaveVerbs
          // leaves out "well" and "badly", which are not auxiliaries.
          if (InHaveVerbs(s, prev2) && BeginsLetter(s, prev) && Contains(s, prev, '-') && Has(s, prev, kTagAdverb))
            return Select(s, i, past);
          if (In(s, prev2, kLongHave) && Is(s, prev, "not")) return Select(s, i, past);
        }
        tested = prev;
        step = kPerfectWord;
        break;
      case kPerfectWord:
        // Besides the auxiliaries, kLongHave holds "he", "she" and "it". In the present these
        // would need an -s, so "she read" must be past, while "they read" stays open and goes on
        // to the next steps.
        if (In(s, tested, kLongHave)) return Select(s, i, past);
        step = pres >= 0 ? kModalBefore : kPhraseEnd;
        break;
      case kPhraseEnd:
        if (past < 0) return 0;
        if (EndsPhrase(s, i)) return Select(s, i, past);
        step = kName;
        break;
      case kName:
        // A name is a third person subject as well, so the bare form after it is taken as past.
        if (!first && BeginsCapital(s, prev) && Has(s, prev, kTagN, {kFeatPN})) return Select(s, i, past);
        return 0;
    }
  }
}

int32_t Rules_AdjectiveBeforeNoun(TaggerState* s, int32_t i) {
  const int32_t adjective = Find(s, i, kTagAdjective);
  if (adjective < 0) return 0;
  if (TextAnalDic_WordHasFlags(Text(s, i), 0x10, 0) == 0) return 0;
  const int32_t next = i + 1;
  if (!Exists(s, next) || !BeginsLetter(s, next)) return 0;
  // "Can" is decided by its verb reading alone: if it has one it may be the modal, and nothing is
  // chosen here.
  if (IsExactly(s, next, "can")) return Has(s, next, kTagVerb) ? 0 : Select(s, i, adjective);
  const int32_t noun = Find(s, next, kTagN);
  // A following noun with the PN feature does not count, so the adjective is not chosen before a
  // name.
  if (noun >= 0 && FeatureBits_Has(&s->blocks[next].candidates[noun].features, kFeatPN) == 0)
    return Select(s, i, adjective);
  return 0;
}

// Noun and adjective tests alternate, and their order matters: "ten minute walk" is settled as a
// noun by the number before the later test can see the noun "walk" and choose the adjective, as it
// does in "minute details".
int32_t Rules_Minute(TaggerState* s, int32_t i) {
  const int32_t noun = Find(s, i, kTagN);
  const int32_t adjective = Find(s, i, kTagAdjective);
  if (noun < 0 && adjective < 0) return 0;
  const int32_t prev = i - 1, prev2 = i - 2, next = i + 1;
  const bool first = i == 0;
  const bool hasBreak = Break(s, i) != 0;
  if (noun >= 0 && !first) {
    if (hasBreak && In(s, prev, {"the", "an"})) return Select(s, i, noun);
    if (Is(s, i, "minute") && In(s, prev, kCountWords)) return Select(s, i, noun);
  }
  if (adjective >= 0 && !first) {
    if (Is(s, prev, "be") && Is(s, next, "with")) return Select(s, i, adjective);
    if (i >= 2 && In(s, prev2, kPronouns) && In(s, prev, kBe)) return Select(s, i, adjective);
    // One adjective or adverb may stand between, so "is very minute" is the adjective like "it is
    // minute".
    if (i >= 2 && In(s, prev2, kBeOrWas) && BeginsLetter(s, prev) &&
        (Has(s, prev, kTagAdjective) || Has(s, prev, kTagAdverb)))
      return Select(s, i, adjective);
  }
  if (noun >= 0 && !first && BeginsLetter(s, prev) && !Has(s, prev, kTagN)) {
    if (Has(s, prev, kTagVerb) || (hasBreak && Has(s, prev, kTagAdverb))) return Select(s, i, noun);
  }
  if (adjective >= 0 && BeginsLetter(s, next) && Has(s, next, kTagN)) return Select(s, i, adjective);
  if (noun < 0) return 0;
  if (BeginsLetter(s, next) && Has(s, next, kTagPreposition)) return Select(s, i, noun);
  // A modal or form of "be" counts here only as the last word of the sentence, with the noun as
  // its subject.
  if (next == Count(s) - 1 && In(s, next, kSentenceEndModals)) return Select(s, i, noun);
  return 0;
}

int32_t Rules_TeenNumbers(TaggerState* s, int32_t i) {
  if (!Exists(s, i)) return 0;
  const int32_t number = Find(s, i, kTagNumeral, {kFeatCARD, kPrefixFeature});
  const int32_t next = i + 1;
  // The next word must be able to finish a year: "nineteen oh five", "nineteen eighty" and
  // "eighteen fourteen" qualify, while "fifteen hundred" does not.
  if (In(s, i, kTeens) && Exists(s, next) && number >= 0) {
    if (Is(s, next, "oh")) return Select(s, i, number);
    if (In(s, next, kTens) || EndsWith(s, next, "teen")) return Select(s, i, number);
  }
  // Two other words share the numeral lookup, but they take that reading only at a phrase end. A
  // teen without a fitting next word leaves here with 0.
  if (!Is(s, i, "bimodal") && !Is(s, i, "nearby")) return 0;
  return EndsPhrase(s, i) && number >= 0 ? Select(s, i, number) : 0;
}
