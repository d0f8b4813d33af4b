// Lexical homographs: the letter "a" against the article, place names
// against common words, and the written forms whose readings the dictionary
// keeps apart by reading marks (bow, row, wind, lead, bass, sake ...). One
// fixed chain; the first rule that fires decides the word.
#include <array>

#include "analysis_en/rules_internal.h"
#include "normalise/norm_text.h"

using namespace rules;

namespace {

// ---- Word lists ------------------------------------------------------------------------
constexpr std::array kHuntingWords = {"arrow", "arrows", "hunt", "hunts", "hunter", "hunters", "hunting"};
// Cues for the plural and singular forms of "defence" and "defense". They are searched in a window
// of six words, so they need not touch the word.
constexpr std::array kGameWords = {"play", "playing", "played", "plays", "game", "games", "ball", "balls"};
constexpr std::array kQuarrelWords = {"dispute",     "disputes",     "brawl",     "brawls",
                                      "quarrel",     "quarrels",     "squabble",  "squabbles",
                                      "disturbance", "disturbances", "commotion", "commotions"};
// Words that must stand directly before "bases". Two- and three-word cues such as "day to day"
// can't go in this list, because each entry is compared with one word; rule 41 tests those
// separately.
constexpr std::array kPeriodWords = {"regular",  "another",   "no",     "neural",   "voluntary", "technical",
                                     "economic", "daily",     "yearly", "monthly",  "molecular", "genetic",
                                     "rational", "empirical", "global", "national", "military"};
constexpr std::array kReflexives = {"myself",     "yourself",  "himself",   "herself",
                                    "yourselves", "ourselves", "themselves"};
// Words that, directly after "content", make it a noun. The comparison takes whole words, so
// singular and plural need an entry each.
constexpr std::array kContentObjects = {
    "guidelines", "guideline", "folders",    "folder",     "links",    "link",    "makers",        "maker",
    "producers",  "producer",  "providers",  "provider",   "owners",   "owner",   "papers",        "paper",
    "teachers",   "teacher",   "developers", "developer",  "filters",  "filter",  "suppliers",     "supplier",
    "managers",   "manager",   "partners",   "partner",    "projects", "project", "presentations", "presentation",
    "consumers",  "consumer",  "uses",       "use",        "creators", "creator", "standards",     "standard",
    "management", "culture",   "of",         "consumption"};
// The counterpart of the list above for the word directly before "content".
constexpr std::array kContentSources = {"web", "online", "textual", "informative", "my",      "your",
                                        "his", "her",    "their",   "our",         "bimodal", "social"};
constexpr std::array kOrganWords = {"hair",     "organ",     "kidney", "liver", "heart",  "lung",
                                    "pancreas", "intestine", "thymus", "bone",  "cornea", "skin"};
constexpr std::array kProjectFields = {
    "energy",  "environmental", "management", "infrastructure", "art",      "welfare",     "research",
    "housing", "community",     "science",    "construction",   "building", "maintenance", "development",
    "control", "conservation",  "protection", "student",        "aid",      "plant",       "mining",
    "coal",    "oil",           "university", "school",         "charity",  "water",       "security",
    "design",  "engineering",   "software",   "backstage"};
// Anything that makes a directly preceding "live" an adjective, which is why "from", "cattle" and
// "ammunition" stand among the broadcasting words.
constexpr std::array kBroadcastWords = {
    "shows",      "show",      "broadcasts", "broadcast", "broadcastings", "broadcasting", "streams",  "stream",
    "streamings", "streaming", "videos",     "video",     "tiles",         "tile",         "feeds",    "feed",
    "webinars",   "webinar",   "coverages",  "coverage",  "performances",  "performance",  "concerts", "concert",
    "gigs",       "gig",       "cattle",     "from",      "music",         "ammunition"};
// These are compared with the word two places before "record", not with its direct neighbour.
constexpr std::array kRecordFields = {
    "identification", "season",    "league",    "match",    "game",       "win",
    "world",          "speed",     "school",    "class",    "club",       "criminal",
    "home",           "admission", "prebendal", "college",  "historical", "epidemiological",
    "administrative", "medical",   "hundred",   "thousand", "million",    "billion",
    "series",         "serie"};
constexpr std::array kDrinkWords = {"Japans",     "Japan",    "drinks", "drink", "Japanese", "drinking", "drank",
                                    "ceremonial", "ceremony", "liquor", "rice",  "sushi",    "wine",     "fermented"};
constexpr std::array kPaintWords = {"undercoats", "undercoat", "paints", "paint",  "painters",
                                    "painter",    "painting",  "wood",   "surface"};
constexpr std::array kSchoolbookWords = {"reads",    "read",    "books",    "book",    "basics", "basic",
                                         "elements", "element", "subjects", "subject", "reading"};
// Direct followers of "bass" that choose reading 1. The longer music list below does another job:
// it blocks reading 2 from a distance.
constexpr std::array kInstrumentWords = {"guitars",     "guitar",     "drums",   "drum",   "notes", "note",
                                         "tones",       "tone",       "players", "player", "plays", "play",
                                         "instruments", "instrument", "singing", "playing"};
// Stop words for rule 103: one of these near "bass" keeps the fish words on the same side from
// choosing reading 2.
constexpr std::array kMusicWords = {
    "double", "piano",    "baritone",   "singing",   "playing",     "music",      "musical",     "deep",
    "pitch",  "voice",    "frequence",  "reverb",    "pop",         "reggae",     "rock",        "metal",
    "punk",   "electric", "electrical", "amplified", "distortions", "distortion", "guitars",     "guitar",
    "drums",  "drum",     "trumpets",   "trumpet",   "notes",       "note",       "sings",       "sing",
    "tones",  "tone",     "players",    "player",    "plays",       "play",       "instruments", "instrument"};
// The sizes of the window lists are checked at compile time, so adding or dropping a word means
// changing the number here as well.
static_assert(kMusicWords.size() == 40);
constexpr std::array kFishWords = {"percoidean", "percoid", "~fish",   "fishing", "fished", "fishes",
                                   "freshwater", "~gill",   "cooking", "eating",  "swam",   "swimming",
                                   "carps",      "carp",    "lakes",   "lake",    "seas",   "sea",
                                   "waters",     "water",   "oceans",  "ocean",   "swims",  "swim"};
static_assert(kFishWords.size() == 24);
// Stop words for "axes": a tool word on one side cancels the axis words on that side.
constexpr std::array kToolWords = {"knife",  "knives",  "wielded", "stone",       "wood",       "chopping", "weapons",
                                   "weapon", "hammers", "hammer",  "wields",      "wield",      "swords",   "sword",
                                   "guns",   "gun",     "shovels", "shovel",      "blades",     "blade",    "bows",
                                   "bow",    "arrows",  "arrow",   "lumberjacks", "lumberjack", "chopps",   "chopp"};
static_assert(kToolWords.size() == 28);
constexpr std::array kAxisWords = {
    "stele",       "stalk",     "stem",   "vertebra",  "rotation",   "bloc",      "vertical", "horizontal", "east",
    "west",        "north",     "south",  "central",   "along",      "figure",    "aligned",  "spin",       "focal",
    "geometrical", "bisecting", "lines",  "line",      "directions", "direction", "aligns",   "align",      "angles",
    "angle",       "bisects",   "bisect", "equations", "equation",   "graphical"};
static_assert(kAxisWords.size() == 33);
// Stop words for "sardine", tested against the gem words below.
constexpr std::array kFoodWords = {"fish",    "fishing",   "fishes",   "freshwater", "cooking", "eating", "cans",
                                   "canned",  "clupeidae", "anchovy",  "trout",      "hake",    "food",   "grilled",
                                   "pickled", "smoked",    "seas",     "sea",        "waters",  "water",  "oceans",
                                   "ocean",   "pilchards", "pilchard", "herrings",   "herring"};
static_assert(kFoodWords.size() == 26);
constexpr std::array kGemWords = {"jewelry",  "chalcedony", "semi-precious", "carnelian", "gems",
                                  "gem",      "gemstones",  "gemstone",      "stones",    "stone",
                                  "minerals", "mineral",    "necklaces",     "necklace"};
static_assert(kGemWords.size() == 14);

// ---- Rule context ----------------------------------------------------------------------
struct Word {
  // Borrowed from the caller. The helpers read through it, and pick is the one member that writes
  // to it.
  TaggerState* s;
  int32_t i;
  // May be -1 for the first word, and next may equal the word count. The neighbour tests answer
  // false for both, but direct use of s->words needs an Exists check first.
  int32_t prev() const { return i - 1; }
  int32_t next() const { return i + 1; }
  bool first() const { return i == 0; }
  bool hasNext() const { return Exists(s, i + 1); }
  bool is(const char* w) const { return Is(s, i, w); }
  bool isAny(std::initializer_list<const char*> ws) const { return In(s, i, ws); }
  bool exactly(const char* w) const { return IsExactly(s, i, w); }
  bool prevIs(std::initializer_list<const char*> ws) const { return In(s, i - 1, ws); }
  bool nextIs(std::initializer_list<const char*> ws) const { return In(s, i + 1, ws); }
  // "at least n words precede it" and words i-n .. i-1 equal the given ones.
  bool before(std::initializer_list<const char*> ws) const {
    // With i = 5 and {"real", "world"}, n is 2, so word 3 must be "real" and word 4 "world". With
    // i = 1 the test fails before any word is read.
    const int32_t n = static_cast<int32_t>(ws.size());
    if (i < n) return false;
    int32_t k = i - n;
    for (const char* w : ws)
      if (!Is(s, k++, w)) return false;
    return true;
  }
  // Chooses the first candidate of tag with the codes; 0 when none.
  int32_t pick(int32_t tag, std::initializer_list<int32_t> codes = {}) const {
    // A missing candidate gives -1 from Find, which Select turns into 0 without writing. The rules
    // test Has with the same tag and codes beforehand, because a 0 returned here would leave the
    // section early and skip its remaining rules.
    return Select(s, i, Find(s, i, tag, codes));
  }
};

// Stop words against trigger words, after the word and then before it.
template <typename Stop, typename Trigger>
bool TwoStages(const TaggerState* s, int32_t i, const Stop& stop, int32_t stopAfter, int32_t stopBefore,
               const Trigger& trigger, int32_t triggerAfter, int32_t triggerBefore, bool after, bool beforeStage) {
  // A stop word after the word cancels only this stage. With "guitar" three words after "bass" and
  // "lake" two words before it, this line fails but the search backwards can still answer true.
  if (after && !Window(s, i, stopAfter, stop, +1) && Window(s, i, triggerAfter, trigger, +1)) return true;
  if (!beforeStage) return false;
  // The stop window and the trigger window may differ in length. With 7 and 8, a trigger eight
  // words away counts, while a stop word at that distance does not block it.
  if (Window(s, i, stopBefore, stop, -1)) return false;
  return Window(s, i, triggerBefore, trigger, -1);
}

// ---- First section: the letter "a", capitalised names, short cues ---------------------------
int32_t LetterAndNames(const Word& w) {
  // The rules are tried from top to bottom and each returns as soon as it fires, so an earlier
  // line wins where two would match. The state is unchanged until a pick succeeds.
  TaggerState* s = w.s;
  const int32_t p = w.prev(), n = w.next();
  // Without a noun candidate the whole block is skipped, and "a" keeps whatever other reading it
  // has. The test ignores case, so rules that need the capital ask for it again with exactly.
  if (w.is("a") && Has(s, w.i, kTagN)) {
    // An article can't be followed by another article, so in "an a" or "the a" the second word
    // must be the letter.
    if (!w.first() && w.prevIs({"an", "the"})) return w.pick(kTagN);                            // 1
    // An article needs something to belong to, and a conjunction can't be that: in "a and b" the
    // "a" is the letter.
    if (w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagConjunction)) return w.pick(kTagN);  // 2
    if (w.hasNext() && (w.nextIs({"am", "are", "be", "been", "being", "is", "was", "were", "of"}) ||
                        EndsWith(s, n, "'m") || EndsWith(s, n, "'re")))
      return w.pick(kTagN);  // 3
    // "can" and "must" are also nouns, so "a can" must stay an article with its noun. Only the
    // capital, as in "A can be", counts as the letter before these two; other auxiliaries work
    // with either case.
    if (w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagVerb, {kAux}) &&
        (!w.nextIs({"can", "must"}) || w.exactly("A")))
      return w.pick(kTagN);                        // 4
    if (Break(s, w.i) == 1) return w.pick(kTagN);  // 5
    // A capital in the middle of small-letter words is not there because a sentence begins, as in
    // "grade A students". Both neighbours must be purely letters, so a number or a hyphenated word
    // beside it does not count.
    if (w.exactly("A") && !w.first() && w.hasNext() && NormStr_IsAllLetters(Text(s, p)) == 1 &&
        NormStr_IsAllLetters(Text(s, n)) == 1 && BeginsSmall(s, p) && BeginsSmall(s, n))
      return w.pick(kTagN);                                                                                        // 6
    // A single letter just before suggests a run of letters, as in "B A".
    if (w.exactly("A") && !w.first() && std::strlen(Text(s, p)) == 1 && BeginsLetter(s, p)) return w.pick(kTagN);  // 7
    // With nothing after it, an article would have no noun, so the last word of a sentence is the
    // letter.
    if (w.i == Count(s) - 1) return w.pick(kTagN);                                                                 // 8
  }
  // Each of these is also an ordinary word, or part of one reading of it, when written small. They
  // are compared with exact case, so "nice" and "NICE" do not match.
  static constexpr std::array kPlaceNames = {"Close",   "Job",   "Job's", "Liege",   "Nice",
                                             "Rainier", "Scone", "Trier", "Valence", "Polish"};
  // The capital is evidence only inside running text. At the start of a sentence any word has one,
  // and before another capitalised word it may belong to a title, so both cases are left out: "in
  // Nice last year" passes, "Nice weather" at the start does not.
  const bool smallNext = w.hasNext() && BeginsSmall(s, n);
  if (!w.first() && smallNext) {
    for (const char* name : kPlaceNames)
      if (w.exactly(name) && Has(s, w.i, kTagN, {kFeatPN})) return w.pick(kTagN, {kFeatPN});  // 9
    if ((w.exactly("Reading's") || w.exactly("Reading")) && Has(s, w.i, kTagN, {kFeatPN}))
      return w.pick(kTagN, {kFeatPN});  // 10
  }
  // Unlike the place names above, these need no small word after them and accept any noun
  // candidate, not only one with kFeatPN.
  if (!w.first() && (w.exactly("Converse") || w.exactly("Transport") || w.exactly("Records")) && Has(s, w.i, kTagN))
    return w.pick(kTagN);  // 11, 12
  // The break code is read from the previous word, since it describes what follows that word. At
  // the start of a sentence or clause the capital tells nothing, and reading 2 is chosen there. A
  // negative code becomes a large number in the cast and matches no clause mark.
  if (w.exactly("Bass") && Has(s, w.i, kTagN, {kReading2}) &&
      (w.first() || BreakCode_IsClauseMark(static_cast<uint32_t>(Break(s, p))) != 0))
    return w.pick(kTagN, {kReading2});  // 13
  // One proper-noun candidate among several is enough. The next word is normally still undecided
  // at this point, because the dispatcher goes from left to right.
  const bool nameNext = w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagN, {kFeatPN});
  if ((w.exactly("Job") || w.exactly("August")) && nameNext && Has(s, w.i, kTagN, {kFeatPN}))
    return w.pick(kTagN, {kFeatPN});  // 14
  if ((w.exactly("Resign") || w.exactly("resign")) && nameNext && Has(s, w.i, kTagVerb, {kReading2}))
    return w.pick(kTagVerb, {kReading2});  // 15
  if (w.exactly("Job") && w.i >= 3 && IsExactly(s, p - 1, "Book") && IsExactly(s, p, "of") &&
      Has(s, w.i, kTagN, {kFeatPN}))
    return w.pick(kTagN, {kFeatPN});  // 16
  if (w.exactly("Reading") && w.i >= 3 && IsExactly(s, p - 1, "University") && IsExactly(s, p, "of") &&
      Has(s, w.i, kTagN, {kFeatPN}))
    return w.pick(kTagN, {kFeatPN});                                                                               // 17
  // The two halves of "won tons" are decided in separate calls. Each looks at the other's text and
  // not at its chosen candidate, so neither depends on the other being decided first.
  if (w.is("won") && w.nextIs({"tons", "ton"}) && Has(s, w.i, kTagN, {kFeatPN})) return w.pick(kTagN, {kFeatPN});  // 18
  if (w.is("tons") && !w.first() && w.prevIs({"won"}) && Has(s, w.i, kTagN, {kFeatPN}))
    return w.pick(kTagN, {kFeatPN});  // 19
  if (w.exactly("tower") && !w.first() && (IsExactly(s, p, "Car") || IsExactly(s, p, "car")) &&
      Has(s, w.i, kTagN, {kReading2}))
    return w.pick(kTagN, {kReading2});  // 20
  // Both cues rule out the verb: "is it appropriate" and "most appropriate".
  if (w.is("appropriate") && Has(s, w.i, kTagAdjective) && (w.before({"is", "it"}) || w.prevIs({"most"})))
    return w.pick(kTagAdjective);  // 21
  return 0;
}

// ---- Second section: supply to Mobile ------------------------------------------------------
int32_t SupplyToMobile(const Word& w) {
  TaggerState* s = w.s;
  const int32_t p = w.prev(), n = w.next();
  // An adverb candidate before the word asks for the adverb reading of "supply". "because" is left
  // out since it introduces a clause in which "supply" is usually the noun.
  if (w.is("supply") && !w.first() && BeginsLetter(s, p) && Has(s, p, kTagAdverb) && !w.prevIs({"because"}) &&
      Has(s, w.i, kTagAdverb))
    return w.pick(kTagAdverb);  // 22
  // The final 's' is cut for the lookup, so "records" is tested through the entry for "record".
  // Both pronoun rules depend on bit 4 in that entry's D flags as well as on a verb candidate.
  if (Has(s, w.i, kTagVerb) && TextAnalDic_WordHasFlags(Text(s, w.i), 4, 1) != 0) {
    // prevIs ignores case, so "IT" in capitals has to be excluded first, or "IT records" would be
    // read like "it records". In "is it" plus a word with an adjective candidate the pronoun is
    // not the subject of that word, so the verb is not forced.
    if (!w.first() && !IsExactly(s, p, "IT") && w.prevIs({"he", "she", "it"}) && !w.is("winds") &&
        !(Has(s, w.i, kTagAdjective) && w.i >= 2 && Is(s, p - 1, "is")))
      return w.pick(kTagVerb);  // 23
    // Steps over one adverb between pronoun and verb, as in "she quickly records". The "ly" ending
    // serves for adverbs whose entry lacks the adverb tag.
    if (w.i >= 2 && In(s, p - 1, {"he", "she", "it"}) && BeginsLetter(s, p) &&
        (Has(s, p, kTagAdverb) || EndsWith(s, p, "ly")))
      return w.pick(kTagVerb);  // 24
  }
  if (w.is("and") && !w.first() && w.hasNext() && w.prevIs({"rock"}) && w.nextIs({"roll"}) &&
      Has(s, w.i, kTagConjunction, {kReading1}))
    return w.pick(kTagConjunction, {kReading1});                                                                   // 25
  if (w.is("real") && w.nextIs({"madrid"}) && Has(s, w.i, kTagN, {kReading2})) return w.pick(kTagN, {kReading2});  // 28
  // "absent" with a reflexive object, as in "absent themselves", can only be the verb.
  if (w.is("absent") && w.hasNext() && In(s, n, kReflexives) && Has(s, w.i, kTagVerb)) return w.pick(kTagVerb);    // 29
  // A modal before or a direction after marks the movement: "will bow", "bow down". Other uses of
  // "bow" are left undecided here.
  if (w.is("bow") && Has(s, w.i, kTagVerb, {kReading2}) &&
      ((!w.first() && w.prevIs({"could", "would", "should", "will", "can", "might"})) ||
       w.nextIs({"down", "low", "wow"})))
    return w.pick(kTagVerb, {kReading2});  // 30, 31
  // "bows and arrows" fires on the cue two words after. The second window covers the opposite
  // order, such as "hunters with bows".
  if (w.is("bows") && Has(s, w.i, kTagN, {kReading2}) &&
      (Window(s, w.i, 6, kHuntingWords, +1) || Window(s, w.i, 6, kHuntingWords, -1)))
    return w.pick(kTagN, {kReading2});  // 32, 33
  // With the cue after the word only the plural spellings qualify. The next rule takes singular
  // and plural, but wants the cue before, as in "play good defense".
  if (w.isAny({"defences", "defenses"}) && Has(s, w.i, kTagN, {kReading2}) && Window(s, w.i, 6, kGameWords, +1))
    return w.pick(kTagN, {kReading2});  // 34
  if (w.isAny({"defence", "defense", "defences", "defenses"}) && Has(s, w.i, kTagN, {kReading2}) &&
      Window(s, w.i, 6, kGameWords, -1))
    return w.pick(kTagN, {kReading2});  // 35
  // A quarrel word or the phrase "broke out" within six words gives reading 2. The words after are
  // searched before those in front.
  if (w.is("row") && Has(s, w.i, kTagN, {kReading2})) {
    for (const int32_t step : {+1, -1})
      if (Window(s, w.i, 6, kQuarrelWords, step) || Rules_ContextHasPhrase(s, w.i, 6, "broke out", step) != 0)
        return w.pick(kTagN, {kReading2});  // 36, 37
  }
  if (w.is("agape") && Has(s, w.i, kTagAdjective) &&
      (Rules_ContextHasWord(s, w.i, 9, "eros", +1) != 0 || Rules_ContextHasWord(s, w.i, 9, "eros", -1) != 0))
    return w.pick(kTagAdjective);  // 38, 39
  // A following "for" or "of" is enough by itself; otherwise the word before must describe a
  // basis, as in "daily bases" or "day to day bases".
  if (w.is("bases") && Has(s, w.i, kTagN, {kReading2})) {
    if (w.nextIs({"for", "of"})) return w.pick(kTagN, {kReading2});  // 40
    if (!w.first() && (In(s, p, kPeriodWords) || w.before({"part", "time"}) || w.before({"day", "to", "day"}) ||
                       w.before({"year", "by", "year"})))
      return w.pick(kTagN, {kReading2});  // 41
  }
  if (w.is("mobile") && w.nextIs({"black", "alabama"}) && Has(s, w.i, kTagN, {kFeatPN}))
    return w.pick(kTagN, {kFeatPN});  // 42
  return 0;
}

// ---- Third section: content to sake -----------------------------------------------------------
int32_t ContentToSake(const Word& w) {
  // The flags are taken once for the whole section. They stay true because every rule that writes
  // to the block also returns.
  TaggerState* s = w.s;
  const int32_t p = w.prev(), n = w.next();
  const bool hasN = Has(s, w.i, kTagN), hasAJ = Has(s, w.i, kTagAdjective), hasV = Has(s, w.i, kTagVerb);
  // A single verb candidate on the next word is enough to make "content" the noun, even if that
  // word has other readings. The narrower word lists matter only when this test fails.
  if (w.is("content") && hasN) {
    if (w.hasNext() && Has(s, n, kTagVerb)) return w.pick(kTagN);        // 43
    if (w.hasNext() && In(s, n, kContentObjects)) return w.pick(kTagN);  // 44
    if (!w.first() && (In(s, p, kContentSources) || w.before({"real", "world"}) || w.before({"well", "written"})))
      return w.pick(kTagN);                                                                            // 45
    // A weaker cue than the lists above, so it comes last: a word before and a capitalised word
    // after.
    if (!w.first() && BeginsLetter(s, p) && w.hasNext() && BeginsCapital(s, n)) return w.pick(kTagN);  // 46
  }
  if (w.is("transplant") && hasN && !w.first() && In(s, p, kOrganWords)) return w.pick(kTagN);                    // 47
  if (w.is("document") && hasN && w.nextIs({"numbers", "number", "types", "type", "URL"})) return w.pick(kTagN);  // 48
  if (w.is("present")) {
    if (hasN && (w.nextIs({"location"}) ||
                 (Exists(s, w.i + 3) && Is(s, n, "at") && Is(s, n + 1, "the") && Is(s, n + 2, "scene"))))
      return w.pick(kTagN);                                                                                 // 49
    // After a form of "be" the word describes its subject: "they are present".
    if (hasAJ && !w.first() && w.prevIs({"are", "is", "be"})) return w.pick(kTagAdjective);                 // 50
    if (hasAJ && !w.first() && w.prevIs({"only"}) && w.nextIs({"in", "at"})) return w.pick(kTagAdjective);  // 51
  }
  // "IT" must match in capitals. Compared without case, "it projects" would become a noun here
  // although it is a pronoun with its verb.
  if (w.isAny({"projects", "project"}) && hasN && !w.first() && (In(s, p, kProjectFields) || IsExactly(s, p, "IT")))
    return w.pick(kTagN);  // 52
  if (w.is("project") && hasN &&
      w.nextIs(
          {"managers", "manager", "management", "managing", "infrastructure", "maintenance", "development", "staff"}))
    return w.pick(kTagN);                                                                                    // 53
  // After "didn't" only a verb can follow.
  if (w.is("desert") && hasV && !w.first() && w.prevIs({"didn't"})) return w.pick(kTagVerb);                 // 54
  if (w.is("invalid") && hasAJ && w.before({"argument", "is"})) return w.pick(kTagAdjective);                // 55
  if (w.is("subject") && hasV && w.nextIs({"to"})) return w.pick(kTagVerb);                                  // 56, 57
  if (w.isAny({"surveys", "survey"}) && hasN && !w.first() && w.prevIs({"consumer"})) return w.pick(kTagN);  // 58
  // The adjective comes from a direct follower ("live music"), from a form of "be" before it ("is
  // live"), or from the fixed phrase "saturday night live".
  if (w.is("live") && hasAJ) {
    if (w.hasNext() && In(s, n, kBroadcastWords)) return w.pick(kTagAdjective);                                    // 59
    if ((!w.first() && w.prevIs({"are", "is"})) || w.before({"saturday", "night"})) return w.pick(kTagAdjective);  // 60
  }
  if (w.is("record") && hasN && w.nextIs({"company", "companies"})) return w.pick(kTagN);  // 61
  // The word directly before must have token class 6, and the cue stands in front of that one. For
  // "record" at index 3, index 2 carries the class and index 1 holds a word such as "world". For
  // "home run" the two cue words are at i-3 and i-2.
  if (w.isAny({"records", "record"}) && hasN && Exists(s, p) && s->words[p].tokenClass == 6 &&
      ((w.i >= 2 && In(s, p - 1, kRecordFields)) || (w.i >= 3 && Is(s, p - 2, "home") && Is(s, p - 1, "run"))))
    return w.pick(kTagN);  // 62
  // Whole words are compared, so "wind farm" matches here and "wind farms" does not.
  if (w.is("wind") && hasN &&
      w.nextIs({"farm", "force", "power", "energy", "field", "gust", "turbine", "condition", "industry", "variability",
                "data"}))
    return w.pick(kTagN);  // 63
  // Helper verbs, pronouns or a following direction mark the past form of "wind": "was wound",
  // "wound up". An article before it, as in "the wound", gives no match unless a direction
  // follows.
  if (w.is("wound") && Has(s, w.i, kTagVerb, {kReading2}) &&
      ((!w.first() &&
        w.prevIs({"have", "has", "had", "he", "she", "it", "been", "was", "is", "are", "were", "be", "having"})) ||
       w.nextIs({"up", "down", "into", "onto"})))
    return w.pick(kTagVerb, {kReading2});  // 64, 65
  if (w.isAny({"winds", "wind"}) && Has(s, w.i, kTagVerb, {kReading1}) && w.nextIs({"up", "down", "into", "onto"}))
    return w.pick(kTagVerb, {kReading1});                                                           // 66
  // "the road winds" has the road as its subject, so the noun reading is excluded.
  if (w.is("winds") && hasV && !w.first() && w.prevIs({"roads", "road"})) return w.pick(kTagVerb);  // 67
  // "unused to" means not accustomed, which is kept apart from "not in use" by the reading mark.
  if (w.is("unused") && Has(s, w.i, kTagAdjective, {kReading2}) && w.nextIs({"to"}))
    return w.pick(kTagAdjective, {kReading2});  // 68
  // The following noun is tested first, so in "an upset victory" the adjective wins although "an"
  // would also satisfy the noun rule. "an upset" with no noun after it reaches the second rule.
  if (w.is("upset")) {
    if (hasAJ && w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagN)) return w.pick(kTagAdjective);              // 69
    if (hasN && !w.first() && BeginsLetter(s, p) && (Has(s, p, kTagN) || w.prevIs({"an"}))) return w.pick(kTagN);  // 70
  }
  // Only a noun can take the place after a preposition, as in "in converse". The other cue is a
  // noun candidate directly after the word.
  if (w.is("converse") && hasN &&
      ((w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagN)) ||
       (!w.first() && BeginsLetter(s, p) && Has(s, p, kTagPreposition))))
    return w.pick(kTagN);                                                // 71, 72
  if (w.is("pussy") && hasN && w.nextIs({"cat"})) return w.pick(kTagN);  // 73
  // "to" is tested before nouns in general, so "close to" is an adverb and "close friends" an
  // adjective.
  if (w.is("close")) {
    if (Has(s, w.i, kTagAdverb) && w.nextIs({"to"})) return w.pick(kTagAdverb);                        // 74
    if (hasAJ && w.hasNext() && BeginsLetter(s, n) && Has(s, n, kTagN)) return w.pick(kTagAdjective);  // 75
  }
  // A capital "Will" before an auxiliary or a conjunction is a name, as in "Will has" or "Will
  // and": the auxiliary "will" would need a main verb to follow.
  if (w.exactly("Will") && hasN && w.hasNext() && BeginsLetter(s, n) &&
      (Has(s, n, kTagVerb, {kAux}) || Has(s, n, kTagConjunction)))
    return w.pick(kTagN);  // 76
  // Cues for reading 1 are tested before those for the drink, so "for his sake" keeps reading 1
  // even with "wine" a few words earlier.
  if (w.is("sake")) {
    const bool one = Has(s, w.i, kTagN, {kReading1}), two = Has(s, w.i, kTagN, {kReading2});
    if (one && !w.first() && w.prevIs({"own", "my", "their", "your", "his", "her"}))
      return w.pick(kTagN, {kReading1});                                                                    // 77
    // Only the small-letter spelling qualifies, as in "for heaven's sake"; a capitalised "Sake"
    // after a possessive is left to the rules below.
    if (one && w.exactly("sake") && !w.first() && EndsWith(s, p, "'s")) return w.pick(kTagN, {kReading1});  // 78
    if (one && !w.first() && w.prevIs({"the"}) && w.nextIs({"of"})) return w.pick(kTagN, {kReading1});      // 79
    if (two && !w.first() && w.prevIs({"Japanese", "drinking", "drank", "ceremonial", "drinks", "drink"}))
      return w.pick(kTagN, {kReading2});                                               // 80
    // The drink words are searched only before the word. One that comes after it does not count.
    if (two && Window(s, w.i, 6, kDrinkWords, -1)) return w.pick(kTagN, {kReading2});  // 81
  }
  return 0;
}

// ---- Last section: topic windows, place words, lead, the fall-back ---------------------------------
int32_t TopicsAndFallBack(const Word& w) {
  // Words reach this section only when no earlier rule chose a candidate. Its cues are mostly
  // looser, with topic words several places away, so they must not run before the direct-neighbour
  // rules.
  TaggerState* s = w.s;
  const int32_t p = w.prev(), n = w.next();
  const bool two = Has(s, w.i, kTagN, {kReading2});
  // The topic word may be up to eleven words away on either side, nearly double the six used for
  // most other words.
  if (w.is("sewer") && two &&
      (Window(s, w.i, 11, {"threads", "thread", "needles", "needle", "sowing"}, +1) ||
       Window(s, w.i, 11, {"threads", "thread", "needles", "needle", "sowing"}, -1)))
    return w.pick(kTagN, {kReading2});  // 82, 83
  if (w.is("putting") && Has(s, w.i, kTagVerb, {kReading2}) &&
      (Window(s, w.i, 6, {"putters", "putter", "golf"}, +1) || Window(s, w.i, 6, {"putters", "putter", "golf"}, -1)))
    return w.pick(kTagVerb, {kReading2});  // 84, 85
  // The three steps go from narrow to general. In "inside or outside the house" each word finds
  // the other two places away and takes reading 2. Alone before a noun candidate the word takes
  // reading 3, and otherwise reading 1. A reading absent from the block lets the next step try.
  if (w.isAny({"inside", "outside"})) {
    const char* other = w.is("inside") ? "outside" : "inside";
    if (Has(s, w.i, kTagPreposition, {kReading2}) &&
        (Rules_ContextHasWord(s, w.i, 6, other, +1) != 0 || Rules_ContextHasWord(s, w.i, 6, other, -1) != 0))
      return w.pick(kTagPreposition, {kReading2});  // 86-89
    if (Has(s, w.i, kTagPreposition, {kReading3}) && w.hasNext() && Has(s, n, kTagN))
      return w.pick(kTagPreposition, {kReading3});                                               // 90
    if (Has(s, w.i, kTagPreposition, {kReading1})) return w.pick(kTagPreposition, {kReading1});  // 91
  }
  // The noun may follow directly or after one adjective: "overseas trade" and "overnight cheap
  // flights" both give the adjective.
  if (w.isAny({"overseas", "overnight"}) && Has(s, w.i, kTagAdjective, {kReading2}) &&
      ((Exists(s, n + 1) && Has(s, n, kTagAdjective) && Has(s, n + 1, kTagN)) || (w.hasNext() && Has(s, n, kTagN))))
    return w.pick(kTagAdjective, {kReading2});  // 92, 93
  // After a word that can be a verb, as in "flew overhead", the word tells where.
  if (w.is("overhead") && !w.first() && Has(s, p, kTagVerb) && Has(s, w.i, kTagAdverb))
    return w.pick(kTagAdverb);  // 94
  // If the next word can be both noun and adjective, the noun test wins, provided "underground"
  // has an adjective candidate; otherwise the adverb is tried.
  if (w.is("underground") && w.hasNext()) {
    if (Has(s, n, kTagN) && Has(s, w.i, kTagAdjective)) return w.pick(kTagAdjective);    // 95
    if (Has(s, n, kTagAdjective) && Has(s, w.i, kTagAdverb)) return w.pick(kTagAdverb);  // 96
  }
  // Schoolbook words give reading 2 unless a paint word lies on the same side. With no schoolbook
  // word nearby nothing is chosen here.
  if (w.isAny({"primers", "primer"}) && two && TwoStages(s, w.i, kPaintWords, 6, 6, kSchoolbookWords, 6, 6, true, true))
    return w.pick(kTagN, {kReading2});  // 97, 98
  // Direct neighbours decide before distant topics. In "playing bass by the lake" the word before
  // gives reading 1, and the lake is never looked at. If no cue fits, the word stays undecided,
  // since it has no place in the fall-back list.
  if (w.is("bass")) {
    const bool one = Has(s, w.i, kTagN, {kReading1});
    if (one && w.hasNext() && In(s, n, kInstrumentWords)) return w.pick(kTagN, {kReading1});  // 99
    if (one && !w.first() &&
        w.prevIs({"double", "baritone", "playing", "deep", "electric", "electrical", "amplified", "distorted", "plays",
                  "play"}))
      return w.pick(kTagN, {kReading1});  // 100
    if (two && !w.first() &&
        w.prevIs({"percoidean", "percoid", "fishing", "fishes", "fished", "freshwater", "cooking", "eating", "seas",
                  "sea", "waters", "water", "oceans", "ocean"}))
      return w.pick(kTagN, {kReading2});  // 101
    if (two && w.nextIs({"fishing", "fishes", "cooking", "eating", "swam", "swimming", "swims", "swim"}))
      return w.pick(kTagN, {kReading2});  // 102
    // This step can only choose reading 2. A music word that blocks it does not choose reading 1
    // in return.
    if (two && TwoStages(s, w.i, kMusicWords, 7, 7, kFishWords, 8, 8, true, true))
      return w.pick(kTagN, {kReading2});  // 103
  }
  // Works like "bass": tool words block, and words of geometry, direction or rotation give reading
  // 2, the plural of "axis".
  if (w.is("axes") && two && TwoStages(s, w.i, kToolWords, 7, 7, kAxisWords, 8, 8, true, true))
    return w.pick(kTagN, {kReading2});  // 104
  // The windows before the word are two shorter than those after it: 5 against 7 for the food
  // words and 6 against 8 for the gem words.
  if (w.is("sardine") && two && TwoStages(s, w.i, kFoodWords, 7, 5, kGemWords, 8, 6, true, true))
    return w.pick(kTagN, {kReading2});                                                                 // 105
  if (w.is("progress") && Has(s, w.i, kTagN) && !w.first() && w.prevIs({"in"})) return w.pick(kTagN);  // 106
  // "took the lead" needs the verb two places back and a determiner between.
  if (w.is("lead")) {
    const bool one = Has(s, w.i, kTagN, {kReading1});
    if (one && w.i >= 2 &&
        In(s, p - 1, {"following", "followed", "taking", "took", "follows", "follow", "takes", "take"}) &&
        w.prevIs({"a", "the", "that", "this", "her", "his", "my", "your", "their", "our"}))
      return w.pick(kTagN, {kReading1});                                                   // 107
    if (one && !w.first() && w.prevIs({"a"})) return w.pick(kTagN, {kReading1});           // 108
    if (two && w.nextIs({"based", "paint", "hazard"})) return w.pick(kTagN, {kReading2});  // 109
  }
  // After "the" the word can't be the verb, so it is the plural of "doe". This has to come before
  // the fall-back, which also lists "does" and takes its first candidate.
  if (w.is("does") && Has(s, w.i, kTagN) && !w.first() && w.prevIs({"the"})) return w.pick(kTagN);  // 110
  // These words always leave the chain decided if they have any candidate: the first one is taken
  // whatever its tag. The line must stay last, or it would hide the more exact rules for "absent",
  // "upset" and "does".
  if (w.isAny({"absent", "alloy", "concerts", "concert", "does", "essays", "essay", "upset", "nice"}))
    return Select(s, w.i, 0);  // 111
  return 0;
}

}  // namespace

// Checks the state and index once for all sections. A section answering 0 has set no flag, so the
// next one starts from the same block, and the first success ends the chain with one new flag set.
// Moving a section therefore changes results for words handled in two of them, such as "Converse"
// and "upset".
int32_t Rules_LexicalHomographs(TaggerState* state, int32_t i) {
  if (state == nullptr || !Exists(state, i)) return 0;
  const Word w{state, i};
  if (LetterAndNames(w) != 0) return 1;
  if (SupplyToMobile(w) != 0) return 1;
  if (ContentToSake(w) != 0) return 1;
  return TopicsAndFallBack(w);
}
