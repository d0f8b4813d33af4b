// Nominal against verbal reading of words whose two readings differ in
// stress (record, present, repeat, can), from the words around them.
#include <array>

#include "analysis_en/rules_internal.h"

using namespace rules;

namespace {

// The table holds more than prepositions: forms of "be" and words such as "but" are in it as well.
// ContextCue uses all of it for the word directly before, so "is" there asks for the nominal
// reading; ShortPreposition takes seven entries out again.
constexpr std::array kPrepositions = {
    "abaft",      "aboard",     "about",      "above",
    "absent",     "according",  "across",     "ad",
    "afore",      "after",      "against",    "along",
    "alongside",  "am",         "amid",       "amidst",
    "among",      "amongst",    "anti",       "are",
    "around",     "as",         "aside",      "astride",
    "at",         "athwart",    "atop",       "att",
    "barring",    "be",         "before",     "behind",
    "below",      "beneath",    "beside",     "besides",
    "between",    "betwixt",    "beyond",     "but",
    "by",         "circa",      "concerning", "considering",
    "consisting", "depending",  "despite",    "down",
    "during",     "except",     "excluding",  "failing",
    "following",  "for",        "from",       "given",
    "including",  "inside",     "inter",      "into",
    "is",         "like",       "lookit",     "minus",
    "near",       "nearer",     "nearest",    "notwithstanding",
    "next",       "of",         "off",        "on",
    "onto",       "opposite",   "out",        "outside",
    "over",       "pace",       "par",        "past",
    "pendant",    "per",        "plus",       "post",
    "pour",       "pro",        "pursuant",   "rather",
    "regarding",  "round",      "save",       "since",
    "sine",       "spite",      "sub",        "super",
    "than",       "through",    "throughout", "thru",
    "till",       "times",      "toward",     "towards",
    "under",      "underneath", "unlike",     "until",
    "unto",       "up",         "upon",       "uppon",
    "versus",     "via",        "was",        "were",
    "with",       "within",     "without",    "worth",
};
static_assert(kPrepositions.size() == 120);
constexpr std::array kNotShortPrepositions = {"am", "are", "be", "is", "like", "was", "were"};
constexpr std::array kPossessives = {"his", "her", "my", "your", "their"};
constexpr std::array kBe = {"is", "are", "am", "was", "were", "be"};
constexpr std::array kModalsAndPronouns = {
    "can",   "cannot", "can't", "could", "couldn't", "will", "may",   "might", "must", "ought", "oughta", "shall",
    "would", "should", "was",   "am",    "be",       "is",   "were",  "are",   "he",   "it",    "i",      "she",
    "they",  "we",     "you",   "who",   "us",       "to",   "there", "how",   "why",  "when",  "have",   "has"};
static_assert(kModalsAndPronouns.size() == 36);
constexpr std::array kSubjects = {"he",  "it",    "i",    "she",    "they",   "we",    "you",      "who",
                                  "us",  "when",  "can",  "cannot", "can't",  "could", "couldn't", "will",
                                  "may", "might", "must", "ought",  "oughta", "shall", "would",    "should",
                                  "was", "am",    "be",   "is",     "were",   "are",   "how",      "why"};
static_assert(kSubjects.size() == 32);
// The five pronouns in this list have no effect at present, because the step in ContextCue that
// uses it excludes them again. What remains are the modals, forms of "be", "how", "why", "when"
// and "of".
constexpr std::array kFollowingVerbs = {"can",  "cannot", "can't",  "could", "couldn't", "will",   "may", "might",
                                        "must", "ought",  "oughta", "shall", "would",    "should", "was", "am",
                                        "be",   "is",     "were",   "are",   "he",       "i",      "she", "they",
                                        "we",   "how",    "why",    "when",  "of"};
static_assert(kFollowingVerbs.size() == 29);
constexpr std::array kObjects = {"me",       "us",      "my",          "your",       "his",      "her",
                                 "their",    "our",     "it",          "him",        "the",      "these",
                                 "those",    "this",    "a",           "them",       "myself",   "itself",
                                 "yourself", "herself", "theirselves", "themselves", "ourselves"};
static_assert(kObjects.size() == 23);
constexpr std::array kModals = {"can",   "cannot", "can't", "could", "couldn't", "will",  "may",     "might", "must",
                                "ought", "oughta", "shall", "would", "should",   "don't", "doesn't", "do"};
constexpr std::array kDeterminers = {
    "a",        "all",  "an",       "any",       "as",     "eight",   "eighteen", "eleven", "few",   "fifteen",
    "five",     "four", "fourteen", "her",       "his",    "is",      "its",      "made",   "make",  "many",
    "more",     "most", "much",     "my",        "new",    "nine",    "nineteen", "no",     "of",    "one",
    "one's",    "our",  "seven",    "seventeen", "six",    "sixteen", "ten",      "the",    "their", "these",
    "thirteen", "this", "three",    "twelve",    "twenty", "two",     "when",     "while",  "whose", "your"};
static_assert(kDeterminers.size() == 50);
// One matching ending is enough and each leads to the same answer, so the order of the entries is
// free.
constexpr std::array kAdjectiveSuffixes = {"ate",    "oid", "able", "ible", "ive", "rous", "ious", "tive", "sive",
                                           "escent", "ful", "fy",   "ize",  "ise", "ic",   "iest", "ile",  "il"};
// Words that, found going back over adverbs and "not", ask for the verb.
constexpr std::array kVerbCues = {"can",   "cannot", "can't", "could",  "couldn't", "will",  "may",
                                  "might", "must",   "ought", "oughta", "shall",    "would", "should",
                                  "he",    "it",     "i",     "she",    "they",     "we",    "you",
                                  "who",   "us",     "to",    "there",  "how",      "why",   "when"};

bool ShortPreposition(const TaggerState* s, int32_t k) {
  return In(s, k, kPrepositions) && !In(s, k, kNotShortPrepositions);
}
bool Article(const TaggerState* s, int32_t k) { return In(s, k, {"a", "an", "the"}); }
// This holds back the nominal reading of "uses" in "the process uses" or "that uses". Two steps of
// ContextCue ask for it, the one for a verb before the word and the one for an article reading
// before it.
bool UsesAfterProcess(const TaggerState* s, int32_t i) { return Is(s, i, "uses") && In(s, i - 1, {"process", "that"}); }

// The context cues, in order: 1 NOM, 2 VERB, 0 none.
// The context cues in order, each passed over when the reading it asks
// for is missing: 1 NOM, 2 VERB, 0 none.
int32_t ContextCue(const TaggerState* s, int32_t i, bool hasNom, bool hasVerb) {
  // The caller compares the result with the plain numbers 1 and 2, so these values cannot change
  // here alone. The order of the steps is their precedence: the first match whose reading the word
  // has decides, so moving a step can change the result for words that match several.
  enum { kNone = 0, kNom = 1, kVerb = 2 };
  const int32_t prev = i - 1, prev2 = i - 2, next = i + 1, next2 = i + 2;
  // Two of the modal and adverb steps below skip words in -s, since a bare verb is expected there.
  // "He often records" can still get its verb reading from the backward search at the end of
  // Rules_StressHomographs.
  const bool wEndsS = Str_EndsWith(Text(s, i), "s") != 0;
  const bool wEndsIng = Str_EndsWith(Text(s, i), "ing") != 0;
  // An object after the word makes it a verb, as in "record the song". An article before the word
  // blocks this, since the word is then more likely a noun.
  if (BeginsLetter(s, next) && BeginsLetter(s, next2) && !Article(s, prev) &&
      (Has(s, next, kTagArticle) || IsExactly(s, next, "as")) && Has(s, next2, kTagN))
    if (hasVerb) return kVerb;
  // Here "to" counts as the infinitive marker because something that can be an object follows, as
  // in "to present awards".
  if (Is(s, prev, "to") && BeginsLetter(s, next) &&
      (Has(s, next, kTagPronoun) || Has(s, next, kTagArticle) || Has(s, next, kTagN) || Has(s, next, kTagNumeral)))
    if (hasVerb) return kVerb;
  // A noun before and a verb after make the word the end of a compound subject, as in "the world
  // record stands". "Can", "will" and "do" are excluded because they may have a noun reading too,
  // and "be" is left to the next step, whose list contains it.
  if (BeginsLetter(s, prev) && BeginsLetter(s, next) && Has(s, prev, kTagN) && !In(s, prev, {"can", "will", "do"}) &&
      Has(s, next, kTagVerb) && !Is(s, next, "be"))
    if (hasNom) return kNom;
  // "IT" in capitals is not taken for the pronoun, so it does not count as a new subject.
  if (BeginsLetter(s, prev) && BeginsLetter(s, next) && (Has(s, prev, kTagN) || Has(s, prev, kTagArticle)) &&
      !IsExactly(s, next, "IT") && In(s, next, kSubjects))
    if (hasNom) return kNom;
  if (Has(s, prev, kTagArticle) && Has(s, next, kTagVerb))
    if (hasNom) return kNom;
  // The two possessive steps differ in the middle word: "his new record" is nominal, while in "his
  // father records" the masculine noun is a subject and asks for the verb.
  if (In(s, prev2, kPossessives) && Has(s, prev, kTagAdjective))
    if (hasNom) return kNom;
  if (BeginsLetter(s, prev) && In(s, prev2, kPossessives) && Has(s, prev, kTagN, {kMasculine}))
    if (hasVerb) return kVerb;
  // This has to stand before the modal and pronoun step, whose list also contains each form of
  // "be". In the other order "is now present" would become a verb.
  if (BeginsLetter(s, prev) && (In(s, prev2, kBe) || EndsWith(s, prev2, "'s")) && Has(s, prev, kTagAdverb))
    if (hasNom) return kNom;
  if (BeginsLetter(s, prev2) && BeginsLetter(s, prev) && !Is(s, prev, "to") && Has(s, prev2, kTagN) &&
      Has(s, prev, kTagPreposition))
    if (hasNom) return kNom;
  if (BeginsLetter(s, prev) && ShortPreposition(s, prev2) && Has(s, prev, kTagPreposition))
    if (hasNom) return kNom;
  // A modal or pronoun with an adverb between asks for the verb, as in "they often record". Forms
  // of "be" get this far only when the word has no nominal reading.
  if (BeginsLetter(s, prev2) && BeginsLetter(s, prev) && !wEndsS && In(s, prev2, kModalsAndPronouns) &&
      Has(s, prev, kTagAdverb))
    if (hasVerb) return kVerb;
  if (BeginsLetter(s, prev2) && BeginsLetter(s, prev) && !wEndsS && Has(s, prev2, kTagVerb, {kAux}) &&
      Has(s, prev, kTagAdverb))
    if (hasVerb) return kVerb;
  if (Has(s, prev2, kTagAdverb) && Has(s, prev, kTagAdverb) &&
      !(IsExactly(s, prev, "overnight") || IsExactly(s, prev, "overseas") || IsExactly(s, prev, "worse") ||
        IsExactly(s, prev, "this")))
    if (hasVerb) return kVerb;
  if (Has(s, prev2, kTagConjunction) && Has(s, prev, kTagAdverb) && !Is(s, prev, "other"))
    if (hasVerb) return kVerb;
  if (BeginsLetter(s, prev2) && BeginsLetter(s, prev) && Has(s, prev2, kTagArticle) && Has(s, prev, kTagAdjective))
    if (hasNom) return kNom;
  // A word directly before a modal, a form of "be" or "of" is nominal even with nothing in front
  // of it, as in "Records were broken" at the start of a sentence.
  if (BeginsLetter(s, next) && In(s, next, kFollowingVerbs) && !In(s, next, {"he", "i", "she", "they", "we"}))
    if (hasNom) return kNom;
  if (BeginsLetter(s, next) && Has(s, next, kTagVerb) && !Has(s, next, kTagN) && !Is(s, next, "it's"))
    if (hasNom) return kNom;
  // An object word behind asks for the verb, as in "present them", unless an article stands
  // before.
  if (BeginsLetter(s, next) && In(s, next, kObjects) && !Article(s, prev) && !Is(s, i, "house"))
    if (hasVerb) return kVerb;
  // After a preposition an -ing form is taken as a verb if it has that reading, as in "by
  // recording"; other words become nominal, as in "on record". An -ing form without a verb reading
  // falls through to the nominal answer.
  if (BeginsLetter(s, prev) && In(s, prev, kPrepositions)) {
    if (wEndsIng && hasVerb) return kVerb;
    if (hasNom) return kNom;
  }
  // "To" is not in kPrepositions and is kept from giving the nominal reading here. In "wants to
  // record", with no other cue, the function returns 0 and the caller's backward search then finds
  // "to" and chooses the verb.
  if (BeginsLetter(s, prev) && Has(s, prev, kTagPreposition)) {
    if (wEndsIng && hasVerb) return kVerb;
    if (!wEndsIng && !Is(s, prev, "to") && hasNom) return kNom;
  }
  // A full verb before the word takes it as its object, as in "broke records". The break test
  // keeps a verb that closes the phrase before from counting, and modals and auxiliaries are
  // excluded because they call for a verb.
  if (BeginsLetter(s, prev) && !In(s, prev, kModals) && Has(s, prev, kTagVerb) && !Has(s, prev, kTagVerb, {kAux}) &&
      Break(s, prev) == 0 && !Is(s, prev, "please") && !Is(s, i, "Reading") && !UsesAfterProcess(s, i))
    if (hasNom) return kNom;
  if (In(s, prev, kDeterminers) || BeginsDigit(s, prev)) {
    // The numeral test matters for "lives" alone: "my lives" is nominal, but "one lives" goes on
    // to the next line and becomes a verb. Other words are nominal after a numeral as well.
    if (!Has(s, prev, kTagNumeral) && hasNom) return kNom;
    if (IsExactly(s, i, "lives") ? hasVerb : hasNom) return IsExactly(s, i, "lives") ? kVerb : kNom;
  }
  // A word before that may also be a pronoun is passed over in this step and the next, because it
  // could be the subject of a verb.
  if (Exists(s, prev) && !Has(s, prev, kTagPronoun) && Has(s, prev, kTagArticle) && !UsesAfterProcess(s, i))
    if (hasNom) return kNom;
  if (Exists(s, prev) && !Has(s, prev, kTagPronoun) && !Has(s, prev, kTagArticle) && Has(s, prev, kTagAdjective) &&
      !IsExactly(s, prev, "still"))
    if (hasNom) return kNom;
  if (EndsWith(s, prev, "'s"))
    if (hasNom) return kNom;
  for (const char* suffix : kAdjectiveSuffixes)
    if (EndsWith(s, prev, suffix))
      if (hasNom) return kNom;
  return kNone;
}

}  // namespace

// Fixed phrases and coordinations are tested first, then ContextCue, and last a backward search
// for a verb cue. The early tests must stay ahead, since several of them overrule what a general
// cue would give. Hyphenated words are left alone, and 0 means that nothing was chosen.
int32_t Rules_StressHomographs(TaggerState* s, int32_t i) {
  if (!Exists(s, i) || Contains(s, i, '-')) return 0;
  // The nominal side falls back on the adjective, so a word like "present" can still be decided
  // when it has no noun candidate. The verb side prefers kReading1 and takes another verb
  // candidate only without it.
  int32_t nom = Find(s, i, kTagN);
  if (nom < 0) nom = Find(s, i, kTagAdjective);
  int32_t verb = Find(s, i, kTagVerb, {kReading1});
  if (verb < 0) verb = Find(s, i, kTagVerb);
  if (nom < 0 && verb < 0) return 0;
  // Select returns 0 for a missing candidate, so a step that would choose
  // one passes on to the next.
  const int32_t prev = i - 1, prev2 = i - 2, prev3 = i - 3, next = i + 1, next2 = i + 2;
  // "On" is in kPrepositions, so ContextCue would make "on repeat" nominal; this exception has to
  // come first.
  if (Is(s, i, "repeat") && verb >= 0 && Is(s, prev, "on")) return Select(s, i, verb);
  if (Is(s, i, "can") && verb >= 0 && BeginsLetter(s, prev) && BeginsLetter(s, next)) {
    // A subject before and a full verb after show the modal, as in "we can go". A following verb
    // in -s does not fit a modal, so "tin can leaks" is not decided here and later gets the
    // nominal reading from ContextCue.
    if (Has(s, prev, kTagPronoun) || Has(s, prev, kTagNumeral) || Has(s, prev, kTagN)) {
      bool ingAdjective = Has(s, next, kTagAdjective) && EndsWith(s, next, "ing");
      if (Has(s, next, kTagVerb) && !EndsWith(s, next, "s") && !ingAdjective && !Has(s, next, kTagVerb, {kAux}))
        return Select(s, i, verb);
    }
    if (!Has(s, prev, kTagConjunction) && Has(s, next, kTagVerb, {kAux})) return Select(s, i, verb);
    if (In(s, next, {"be", "not"}) || Has(s, next, kTagPronoun)) return Select(s, i, verb);
  }
  if (Is(s, i, "can") && nom >= 0) {
    if (BeginsLetter(s, prev) && Has(s, prev, kTagArticle)) return Select(s, i, nom);
    if (BeginsLetter(s, next) && Has(s, next, kTagPreposition)) return Select(s, i, nom);
  }
  if (nom >= 0) {
    // "Is not currently present" is nominal. Without this early test, the step for two adverbs
    // could ask for the verb if "not" is tagged as one.
    if (i >= 3 && In(s, prev3, {"are", "is"}) && Is(s, prev2, "not") && BeginsLetter(s, prev) &&
        Has(s, prev, kTagAdverb))
      return Select(s, i, nom);
    if (Is(s, prev2, "aren't") && BeginsLetter(s, prev) && Has(s, prev, kTagAdverb)) return Select(s, i, nom);
    if (Is(s, prev2, "are") && Is(s, prev, "not")) return Select(s, i, nom);
    // In "due to repeat failures", "to" is a preposition. Tested later, "to" before a noun would
    // be taken for an infinitive.
    if (Is(s, prev2, "due") && Is(s, prev, "to")) return Select(s, i, nom);
    if (In(s, next, {"of", "will"})) return Select(s, i, nom);
    // When the same word stands twice in a row, the first one is made nominal here and the second
    // becomes the verb in the matching test below. An adjective reading of the second word stops
    // both.
    if (Exists(s, next) && Str_CaseCompare(Text(s, next), Text(s, i)) == 0 && !Has(s, next, kTagAdjective))
      return Select(s, i, nom);
  }
  if (Exists(s, prev) && Str_CaseCompare(Text(s, prev), Text(s, i)) == 0 && verb >= 0 && !Has(s, i, kTagAdjective))
    return Select(s, i, verb);
  const bool nounNotVerb2 = BeginsLetter(s, next2) && Has(s, next2, kTagN) && !Has(s, next2, kTagVerb);
  if (nom >= 0 && In(s, next, {"and", "or"}) && nounNotVerb2) return Select(s, i, nom);
  // Coordinated words tend to be of one kind, so a clear noun before the conjunction makes this
  // word nominal too. Prev2 must have no verb reading, or it would prove nothing.
  if (In(s, prev, {"and", "or"})) {
    if (nom >= 0 && BeginsLetter(s, prev2) && Has(s, prev2, kTagN) && !Has(s, prev2, kTagVerb))
      return Select(s, i, nom);
    if (verb >= 0 && BeginsLetter(s, prev2) && Has(s, prev2, kTagPreposition)) return Select(s, i, verb);
  }
  if (i >= 3 && BeginsLetter(s, prev3)) {
    // The infinitive marker reaches across the conjunction: "to play and record" gives the verb.
    if (verb >= 0 && Is(s, prev3, "to") && In(s, prev, {"and", "or"})) return Select(s, i, verb);
    // The list break after the first noun allows a middle word that may also be a verb, which the
    // test above refuses: "tapes, films and records" is nominal even if "films" has a verb
    // reading.
    if (nom >= 0 && Break(s, prev3) == 1 && In(s, prev, {"and", "or"}) && BeginsLetter(s, prev2) &&
        Has(s, prev3, kTagN) && Has(s, prev2, kTagN))
      return Select(s, i, nom);
  }
  const int32_t cue = ContextCue(s, i, nom >= 0, verb >= 0);
  if (cue == 1 && nom >= 0) return Select(s, i, nom);
  if (cue == 2 && verb >= 0) return Select(s, i, verb);
  // The last cue: back over adverbs and "not" to a modal, pronoun or "to".
  if (verb >= 0) {
    // In "will not always record" the search passes "always" and "not" and stops at "will", which
    // gives the verb. A break or some other kind of word ends it, so a cue from an earlier phrase
    // has no effect.
    for (int32_t k = i - 1; k >= 0; --k) {
      if (Break(s, k) != 0) break;
      if (In(s, k, kVerbCues)) return Select(s, i, verb);
      if (!Is(s, k, "not") && !Has(s, k, kTagAdverb)) break;
    }
  }
  return 0;
}
