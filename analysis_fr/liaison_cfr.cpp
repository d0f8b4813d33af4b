// French word endings and liaison: for every word boundary whether liaison
// is wanted, forbidden or free, the latent consonant of a word that takes
// it (marked 'L', so the prosody can keep or drop it), the endings of a few
// number words, and the inner liaison points of compounds.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"

namespace {

constexpr uint8_t kInnerLiaison = 108;  // 'l'
constexpr uint8_t kFrAQ0 = 17, kFrW = 90;

// Feature codes the rules test (FeatureTokenTable_Cfr).
enum : int32_t {
  kFeatDemonstrative = 20,
  kFeatRelIntr = 23,
  kFeatReflexive = 24,
  kFeatProperNoun = 41,
  kFeatAux = 51,
  kFeatPlural = 71,
  kFeatForeign = 211,
};

enum : int32_t {
  kTagAJ = 1,
  kTagAV = 2,
  kTagAT = 3,
  kTagC = 4,
  kTagN = 6,
  kTagNU = 7,
  kTagAP = 9,
  kTagPD = 10,
  kTagV = 11,
  kTagUK = 13,
};

// A final nasal vowel of these stays nasal before the liaison N.
constexpr const char* FrNasalKeepWords[] = {"aucun", "bien", "en", "mon", "on", "rien", "son", "ton", "un"};

int32_t Len(const char* s) { return static_cast<int32_t>(std::strlen(s)); }
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool EndsWith(const char* text, const char* tail) {
  const int32_t n = Len(text), t = Len(tail);
  return n >= t && std::memcmp(text + n - t, tail, static_cast<size_t>(t)) == 0;
}
template <size_t N>
bool IsOneOf(const char* word, const char* const (&list)[N]) {
  for (const char* w : list)
    if (Is(word, w)) return true;
  return false;
}

bool IsNasal(uint8_t c) {
  return (c >= 9 && c <= 12) || (c >= 34 && c <= 37) || (c >= 67 && c <= 70) || (c >= 85 && c <= 88);
}

// The oral vowel of a nasal one, stress digit kept: AN to A, EN to EH, ON
// to AO, UN to OE (long forms alike).
uint8_t Denasalised(uint8_t c) {
  const int32_t stress = (c % 2 == 0) ? 1 : 0;  // the vowel pairs start at odd codes
  if (c >= 9 && c <= 12) return static_cast<uint8_t>(kFrA0 + stress);
  if (c >= 34 && c <= 37) return static_cast<uint8_t>(kFrEH0 + stress);
  if (c >= 67 && c <= 70) return static_cast<uint8_t>(kFrAO0 + stress);
  if (c >= 85 && c <= 88) return static_cast<uint8_t>(61 + stress);  // OE0 OE1
  return c;
}

// The latent consonant of a word by its last letter (r gives RH); 0 none.
uint8_t LatentConsonant(char last) {
  switch (last) {
    case 'c': return kFrK;
    case 'd': case 't': return kFrT;
    case 'f': return kFrV;
    case 'n': return kFrN;
    case 'p': return kFrP;
    case 'r': return kFrRH;
    case 's': case 'x': return kFrZ;
    default: return 0;
  }
}

// One word's phones and marks, edited in place within the word's room.
struct Phones {
  uint8_t* p;
  char* m;
  int32_t n;
  Phones(uint8_t* phones, char* marks, int32_t limit) : p(phones), m(marks), n(0) {
    while (n < limit && p[n] != 0) ++n;
    // Marks follow the phones one for one.
    for (int32_t k = Len(m); k < n; ++k) m[k] = 'E';
    m[n] = '\0';
  }
  uint8_t Last(int32_t back = 0) const { return n > back ? p[n - 1 - back] : 0; }
  bool Push(uint8_t code, char mark) {
    if (n >= kMaxPhonesPerWord) return false;
    p[n] = code;
    m[n] = mark;
    ++n;
    p[n] = 0;
    m[n] = '\0';
    return true;
  }
  bool Insert(int32_t at, uint8_t code, char mark) {
    if (n >= kMaxPhonesPerWord || at < 0 || at > n) return false;
    std::memmove(p + at + 1, p + at, static_cast<size_t>(n - at + 1));
    std::memmove(m + at + 1, m + at, static_cast<size_t>(n - at + 1));
    p[at] = code;
    m[at] = mark;
    ++n;
    return true;
  }
  void SetLast(uint8_t code, char mark) {
    if (n == 0) return;
    p[n - 1] = code;
    m[n - 1] = mark;
  }
};

bool IsVowel(uint8_t c) { return FrPhone_IsVowel(c); }
bool IsConsonant(uint8_t c) { return FrPhone_IsConsonant(c); }

// The word's phones begin with a vowel (or J before a vowel code above 38).
bool BeginsWithVowel(const TaggerWord& w) {
  const uint8_t first = w.phones[0];
  if (IsVowel(first)) return true;
  return first == kFrJ && w.phones[1] > 38;
}

bool IsCapitalised(const char* text) {
  return FrChar_IsCapital(static_cast<unsigned char>(text[0])) && FrChar_IsLetter(static_cast<unsigned char>(text[1]));
}

struct Sentence {
  const CandidateBlock* blocks;
  TaggerWord* words;
  int32_t count;
  char lower[kTaggerWordCount][kWordKeyBytes];
  const char* fFlags;
  const char* englishFlags;
  const char* spelledFlags;

  const char* W(int32_t k) const { return k >= 0 && k < count ? lower[k] : ""; }
  bool Exists(int32_t k) const { return k >= 0 && k < count; }
  const CandidateBlock* Block(int32_t k) const { return blocks != nullptr && Exists(k) ? &blocks[k] : nullptr; }
  // A candidate with the tag (0: any) carrying the feature (0: none asked).
  bool Has(int32_t k, int32_t tag, int32_t feature = 0) const {
    const CandidateBlock* b = Block(k);
    if (b == nullptr) return false;
    const int32_t n = b->count < kMaxWordCandidates ? b->count : kMaxWordCandidates;
    for (int32_t j = 0; j < n; ++j) {
      const WordCandidate& c = b->candidates[j];
      if (tag != 0 && c.tag != tag) continue;
      if (feature == 0 || FeatureBits_Has(&c.features, feature)) return true;
    }
    return false;
  }
  bool Carries(int32_t k, int32_t feature) const { return Has(k, 0, feature); }
  bool Plain(int32_t k) const { return Exists(k) && FrPron_IsPlainWordClass(words[k].tokenClass); }
  bool English(int32_t k) const { return Exists(k) && englishFlags[k] == '1'; }
  bool Spelled(int32_t k) const { return Exists(k) && spelledFlags[k] == '1'; }
};

// A pattern word of the fixed expressions: nullptr any word, "^" a
// capitalised word, "*x" a word ending in x, else the word itself.
bool Matches(const Sentence& s, int32_t k, const char* pattern) {
  if (pattern == nullptr) return true;
  if (!s.Exists(k)) return false;
  if (Is(pattern, "^")) return IsCapitalised(s.words[k].text);
  if (pattern[0] == '*') return EndsWith(s.W(k), pattern + 1);
  return Is(s.W(k), pattern);
}

// Fixed expressions, as the word before the liaison point (self) with the
// word before it and the two after it.
struct Expression {
  const char* before;
  const char* self;
  const char* next;
  const char* afterNext;
};
constexpr Expression FrFixedExpressions[] = {
    {"de", "temps", "en", "temps"},  {"de", "plus", "en", "plus"},
    {nullptr, "nuit", "et", "jour"}, {nullptr, "mesdames", "et", "messieurs"},
    {nullptr, "quand", "est-ce", nullptr}, {nullptr, "quand", "est", "-ce"},
    {nullptr, "peut", "\xeatre", nullptr}, {nullptr, "peuvent", "\xeatre", nullptr},
    {nullptr, "tout", "autant", nullptr}, {nullptr, "tout", "\xe0", "fait"},
    {nullptr, "tout", "\xe0", "coup"},   {nullptr, "tout", "\xe0", "l'heure"},
    {nullptr, "d'ores", "et", "d\xe9j\xe0"}, {nullptr, "mis", "en", nullptr},
    {nullptr, "met", "en", nullptr},     {nullptr, "dans", "un", nullptr},
    {nullptr, "dans", "une", nullptr},   {nullptr, "chez", "un", nullptr},
    {nullptr, "chez", "une", nullptr},   {nullptr, "quelques", "uns", nullptr},
    {nullptr, "quelques", "unes", nullptr}, {nullptr, "sous", "uns", nullptr},
    {nullptr, "huit", "cents", nullptr}, {nullptr, "saint", "^", nullptr},
    {nullptr, "buenos", "aires", nullptr}, {nullptr, "est", "^", nullptr},
    {nullptr, "est", "avec", nullptr},   {nullptr, "en", "^", nullptr},
    {nullptr, "en", "avec", nullptr},    {nullptr, "*'en", "^", nullptr},
    {nullptr, "*'en", "avec", nullptr},  {nullptr, "*'est", "^", nullptr},
    {nullptr, "*'est", "avec", nullptr}, {nullptr, "haut", "et", "bas"},
    {nullptr, "nous", "sommes", nullptr}, {nullptr, "vous", "\xeates", nullptr},
    {nullptr, "rend", "-il", nullptr},   {nullptr, "sont", "ils", nullptr},
    {nullptr, "sont", "elles", nullptr}, {nullptr, "vont", "ils", nullptr},
    {nullptr, "ont", "ils", nullptr},    {nullptr, "ont", "elles", nullptr},
    {nullptr, "eut", "il", nullptr},     {nullptr, "veut", "il", nullptr},
    {nullptr, "puis", "il", nullptr},    {nullptr, "rien", "\xe0", nullptr},
    {nullptr, "pas", "encore", nullptr}, {nullptr, "quant", "\xe0", nullptr},
    {nullptr, "quant", "aux", nullptr},  {nullptr, "tous", "ensemble", nullptr},
    {nullptr, "d\xe8s", "aujourd'hui", nullptr}, {nullptr, "celles", "-ci", nullptr},
    {nullptr, "*ant", "-il", nullptr},   {nullptr, "*ent", "-il", nullptr},
    {nullptr, "*int", "-il", nullptr},   {nullptr, "*it", "-il", nullptr},
    {nullptr, "*ais", "-je", nullptr},
};

int32_t ShortPartLength(const char* word) {
  const char* apostrophe = std::strrchr(word, '\'');
  return Len(apostrophe != nullptr ? apostrophe + 1 : word);
}

bool FollowUp(const Sentence& s, int32_t i, bool fixed) {
  if (s.English(i)) return true;
  if (!s.Exists(i + 1)) return false;
  const int32_t j = i + 1;
  const char* w = s.W(i);
  const char* next = s.W(j);
  const bool shortWord = ShortPartLength(w) < 6;
  if (EndsWith(next, "er") && s.Has(i, kTagPD, kFeatReflexive) && s.Has(j, kTagV)) return true;
  if (s.Has(i, kTagN, kFeatPlural) && s.Has(j, kTagAJ, kFeatPlural)) return true;
  if (shortWord && s.Has(i, kTagAV) && (s.Has(j, kTagAJ) || s.Has(j, kTagAT))) return true;
  if ((s.Carries(i, kFeatAux) || s.Carries(i, kFeatRelIntr)) && s.Carries(j, kFeatReflexive)) return true;
  if ((Is(next, "en") || Is(next, "y")) && s.Carries(i, kFeatReflexive)) return true;
  if ((s.Has(i, kTagPD) || s.Has(i, kTagAP) || s.Has(i, kTagNU) || s.Has(i, kTagAJ)) &&
      (s.Has(j, kTagN) || s.Has(j, kTagUK)))
    return true;
  if (shortWord && (s.Has(i, kTagPD) || s.Has(i, kTagAV) || s.Has(i, kTagUK)) &&
      (s.Has(j, kTagPD) || s.Has(j, kTagAT) || s.Has(j, kTagV)))
    return true;
  if ((s.Carries(i, kFeatAux) || s.Has(i, kTagAP)) && s.Has(j, kTagV) && !s.Has(j, kTagV, kFeatAux)) return true;
  if (s.Carries(i, kFeatAux) && (s.Has(j, kTagAV) || s.Has(j, kTagAT) || s.Has(j, kTagAJ) || s.Has(j, kTagN)))
    return true;
  if (Is(w, "plus") && (s.Has(j, kTagAV) || s.Has(j, kTagAJ))) return true;
  if (Is(w, "chez") && s.Carries(j, kFeatReflexive)) return true;
  if ((Is(w, "en") || Is(w, "est") || EndsWith(w, "'en") || EndsWith(w, "'est")) && s.Carries(j, kFeatProperNoun))
    return true;
  if ((Is(w, "sans") || Is(w, "d\xe8s")) &&
      (s.Carries(j, kFeatAux) || Is(next, "en") || Is(next, "y") || Is(next, "\xe0") || Is(next, "une") ||
       Is(next, "aucun")))
    return true;
  if ((Is(w, "peut") || Is(w, "peuvent")) && (s.Has(j, kTagAV) || (EndsWith(next, "er") && s.Has(j, kTagV))))
    return true;
  if ((s.Has(i, kTagAT) || s.Carries(i, kFeatDemonstrative)) && s.words[i].tokenClass != kTokenRuleOutput &&
      !s.Has(j, kTagAP) && !s.Has(j, kTagC))
    return true;
  if (fixed && EndsWith(w, "es")) return true;
  return s.Plain(i);
}

bool ExceptionContext(const Sentence& s, int32_t i) {
  static constexpr const char* kAlways[] = {"et", "ceux", "alors", "selon", "vers", "envers", "certes", "chacun",
                                            "griefs", "plan", "fin"};
  const char* w = s.W(i);
  const char* prev = s.W(i - 1);
  const char* next = s.W(i + 1);
  const bool hasNext = s.Exists(i + 1);
  if (IsOneOf(w, kAlways)) return true;
  if (Is(w, "tout") && ((Is(prev, "du") && Is(s.W(i - 2), "plus")) || Is(prev, "le"))) return true;
  if (Is(w, "produit") && hasNext) return true;
  if (Is(w, "chaud") && s.Exists(i + 2)) return true;
  if (Is(w, "non") && (Is(prev, "ou") || Is(next, "un") || Is(next, "une"))) return true;
  if ((Is(w, "bien") || Is(w, "loin")) && Is(next, "ou")) return true;
  if ((Is(w, "en") || Is(w, "on") || Is(w, "plus") || EndsWith(w, "'en") || EndsWith(w, "'on")) && Is(next, "est"))
    return true;
  if (hasNext && s.fFlags[i + 1] == '1') return true;
  if (s.English(i) || s.Spelled(i)) return true;
  if (s.Carries(i, kFeatForeign)) return true;
  if (hasNext && IsCapitalised(s.words[i + 1].text) && s.Has(i + 1, kTagN, kFeatForeign)) return true;
  if (Is(w, "eaux") && Is(next, "us\xe9" "es")) return true;
  if (s.words[i].tokenClass == kTokenAddressPart || s.words[i].tokenClass == kTokenSymbolWord) return true;
  if (Is(w, "on") && s.Plain(i - 1)) return true;
  if (Is(w, "moins") && Is(prev, "au")) return true;
  if ((Is(w, "\xe9mirats") && Is(next, "arabes")) || (Is(w, "arabes") && Is(next, "unis")) ||
      (Is(w, "germain") && Is(next, "en")))
    return true;
  if (IsCapitalised(s.words[i].text)) {
    if (s.Has(i, kTagN, kFeatForeign) || s.words[i].tag == kTagUK) return true;
    if (hasNext && IsCapitalised(s.words[i + 1].text) && TppDict_Find(s.words[i + 1].text, nullptr) >= 0) return true;
  }
  return false;
}

bool FixedExpression(const Sentence& s, int32_t i) {
  for (const Expression& e : FrFixedExpressions) {
    if (Matches(s, i, e.self) && Matches(s, i - 1, e.before) && Matches(s, i + 1, e.next) &&
        Matches(s, i + 2, e.afterNext))
      return true;
  }
  return false;
}

// Around "nous" and "vous" (no break on either side of the word after them):
// a pronoun there that wants liaison forbids it for the word after it; a
// verb form ending in re, er, ir or ez there takes none itself, unless it
// is "en" or "est".
void NousVousWalk(const Sentence& s, char* classes) {
  for (int32_t k = 1; k + 1 < s.count; ++k) {
    const char* prev = s.W(k - 1);
    if (!Is(prev, "nous") && !Is(prev, "vous")) continue;
    if (s.words[k - 1].breakCode != 0 || s.words[k].breakCode != 0) continue;
    const char* w = s.W(k);
    if (s.Has(k, kTagPD) && classes[k] == '1') {
      classes[k + 1] = '2';
    } else if (s.Has(k, kTagV) && !s.Has(k, kTagAP) && !s.Has(k, kTagPD) && !Is(w, "en") && !Is(w, "est") &&
               (EndsWith(w, "re") || EndsWith(w, "er") || EndsWith(w, "ir") || EndsWith(w, "ez"))) {
      classes[k] = '2';
    }
  }
}

// Number words and a few fixed readings by their neighbours.
void NumberWordEndings(const Sentence& s, int32_t j, Phones& ph) {
  const char* w = s.W(j);
  const char* next = s.W(j + 1);
  const char* prev = s.W(j - 1);
  const bool hasNext = s.Exists(j + 1);
  if (Is(w, "huit") || Is(w, "dix") || Is(w, "six") || Is(w, "cinq")) {
    if (Is(next, "neuf") || Is(next, "neuvi\xe8me")) {
      // dix-neuf: the S is voiced; the others keep their consonant.
      if (ph.Last() == kFrS) ph.SetLast(kFrZ, ph.m[ph.n - 1]);
    } else if (hasNext && s.words[j].breakCode == 0 && !Is(w, "cinq") && IsConsonant(s.words[j + 1].phones[0]) &&
               IsConsonant(ph.Last()) && IsVowel(ph.Last(1))) {
      --ph.n;  // six chats: the final consonant is silent
      ph.p[ph.n] = 0;
      ph.m[ph.n] = '\0';
    }
  } else if (Is(w, "vingt") && (Is(prev, "quatre") || Is(next, "deux") || Is(next, "deuxi\xe8me"))) {
    if (ph.Last() != kFrT) ph.Push(kFrT, 'A');
  } else if (Is(w, "tous") && (Is(next, "les") || Is(next, "deux"))) {
    if (ph.Last() != kFrS) ph.Push(kFrS, 'A');
  } else if (Is(w, "de") && Is(next, "facto")) {
    if (IsVowel(ph.Last())) ph.SetLast(kFrE0, ph.m[ph.n - 1]);
  } else if (Is(w, "bis") && (Is(prev, "du") || Is(prev, "pain"))) {
    if (ph.Last() != kFrS) ph.Push(kFrS, 'A');
  } else if (Is(w, "seller") && Is(prev, "best")) {
    static constexpr uint8_t kSeller[] = {kFrS, kFrEH0, kFrSyllableBreak, kFrL, 62, kFrR};  // OE1 is 62
    ph.n = 0;
    for (uint8_t c : kSeller) ph.Push(c, 'A');
  }
}

void EndingRules(const Sentence& s, int32_t j, Phones& ph) {
  const char* w = s.W(j);
  const int32_t n = Len(w);
  bool skipSibilant = false;
  // es + two consonants: a break before them, then AQ0 Z.
  if (EndsWith(w, "es") && ph.n >= 2 && IsConsonant(ph.Last()) && IsConsonant(ph.Last(1)) && ph.Last() != kFrS) {
    if (ph.Insert(ph.n - 2, kFrSyllableBreak, 'W')) {
      ph.Push(kFrAQ0, 'W');
      ph.Push(kFrZ, 'W');
    }
  }
  if ((EndsWith(w, "st") || EndsWith(w, "t")) && IsVowel(ph.Last())) ph.Push(kFrT, 'L');
  if (EndsWith(w, "ent") && !Is(w, "cent") && n >= 4) {
    const uint8_t last = ph.Last();
    const char before = w[n - 4];
    if ((last == kFrR && before == 'r') || (last == kFrV && before == 'v') || (last == kFrN && before == 'n') ||
        (last == kFrK && n >= 5 && EndsWith(w, "quent")))
      ph.Push(kFrT, 'L');
  }
  if (EndsWith(w, "n") && !EndsWith(w, "ion") && !EndsWith(w, "in") && IsNasal(ph.Last())) {
    if (!IsOneOf(w, FrNasalKeepWords)) ph.SetLast(Denasalised(ph.Last()), ph.m[ph.n - 1]);
    ph.Push(kFrN, 'L');
  }
  if (ph.Last() == kFrE0 && (EndsWith(w, "er") || EndsWith(w, "ers"))) {
    ph.SetLast(kFrEHL0, ph.m[ph.n - 1]);
    ph.Push(kFrRH, 'L');
    skipSibilant = true;
  }
  if (ph.Last() == kFrF && IsVowel(ph.Last(1))) {
    ph.SetLast(kFrV, 'L');
    skipSibilant = true;
  }
  if (!skipSibilant && (EndsWith(w, "s") || EndsWith(w, "z") || EndsWith(w, "x"))) {
    if (ph.Last() == kFrS)
      ph.SetLast(kFrZ, 'L');
    else if (ph.Last() != kFrZ)
      ph.Push(kFrZ, 'L');
  }
  if (IsVowel(ph.Last()) && EndsWith(w, "d")) ph.Push(kFrT, 'L');
  if (ph.Last() == kFrR && EndsWith(w, "t")) ph.Push(kFrT, 'L');
  if ((EndsWith(w, "s") || EndsWith(w, "sse") || EndsWith(w, "sses")) && IsVowel(ph.Last())) ph.Push(kFrZ, 'L');
  // A spoken final l takes no liaison ("il a", "bel ami"); the silent l of
  // "gentil" is heard as a glide before a vowel.
  if (Is(w, "gentil") && IsVowel(ph.Last())) ph.Push(kFrJ, 'L');
  if (IsVowel(ph.Last()) && EndsWith(w, "p")) ph.Push(kFrP, 'L');
}

}  // namespace

void FrPron_AppendLiaisonConsonant(const char* word, uint8_t* phones, char* marks) {
  if (word == nullptr || word[0] == '\0' || phones == nullptr || marks == nullptr) return;
  Phones ph(phones, marks, kMaxPhonesPerWord);
  const char last = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(word[Len(word) - 1])));
  switch (last) {
    case 'd':
      if (ph.Last() == kFrD)
        ph.SetLast(kFrT, 'L');
      else
        ph.Push(kFrT, 'L');
      break;
    case 'f':
      if (ph.Last() == kFrF)
        ph.SetLast(kFrV, 'L');
      else
        ph.Push(kFrV, 'L');
      break;
    case 's':
    case 'x':
      if (ph.Last() == kFrS || ph.Last() == kFrZ)
        ph.SetLast(kFrZ, 'L');
      else
        ph.Push(kFrZ, 'L');
      break;
    case 'c':
    case 'n':
    case 'p':
    case 't': {
      const uint8_t c = LatentConsonant(last);
      if (ph.Last() != c) ph.Push(c, 'L');
      break;
    }
    default:
      break;
  }
}

void FrPron_ResolveInnerLiaison(PronWork* work) {
  if (work == nullptr) return;
  int32_t n = PronWork_PhoneCount(work);
  for (int32_t k = Len(work->sourceMarks); k < n; ++k) work->sourceMarks[k] = 'A';
  for (int32_t at = 0; at < n; ++at) {
    if (work->phones[at] != kInnerLiaison) continue;
    bool replaced = false;
    if (at > 0 && at + 1 < n) {
      // The letters so far: as many as the phones before the point stand for
      // is not known, so the letters run to the first 'x' boundary mark.
      char letters[kFrWorkLetterBytes];
      int32_t end = Len(work->letters);
      const char* x = std::strchr(work->boundaryMarks, 'x');
      if (x != nullptr && x - work->boundaryMarks < end) end = static_cast<int32_t>(x - work->boundaryMarks);
      std::memcpy(letters, work->letters, static_cast<size_t>(end));
      letters[end] = '\0';
      uint8_t c = end > 0 ? LatentConsonant(letters[end - 1]) : 0;
      const uint8_t before = work->phones[at - 1];
      const uint8_t after = work->phones[at + 1];
      if (c != 0 && c != before && (IsVowel(after) || after == kFrW)) {
        if (IsVowel(before)) {
          work->phones[at] = c;
          work->sourceMarks[at] = 'L';
          if (EndsWith(letters, "er") && before == kFrE0) work->phones[at - 1] = kFrAX0;
          if (EndsWith(letters, "ain") && before == kFrEN0) work->phones[at - 1] = kFrEH0;
          if (EndsWith(letters, "eais") && before == kFrE0) work->phones[at - 1] = kFrEH0;
          replaced = true;
        } else if (!EndsWith(letters, "f")) {
          // After a consonant: the point goes and the consonant is appended or
          // substituted at the end of what comes before it.
          uint8_t head[kFrWorkPhoneBytes];
          char headMarks[kFrWorkPhoneBytes];
          std::memcpy(head, work->phones, static_cast<size_t>(at));
          std::memcpy(headMarks, work->sourceMarks, static_cast<size_t>(at));
          head[at] = 0;
          headMarks[at] = '\0';
          FrPron_AppendLiaisonConsonant(letters, head, headMarks);
          const int32_t headLength = Len(reinterpret_cast<const char*>(head));
          const int32_t tail = n - at - 1;
          if (headLength + tail <= kMaxPhonesPerWord) {
            uint8_t phones[kFrWorkPhoneBytes];
            char marks[kFrWorkPhoneBytes];
            std::memcpy(phones, head, static_cast<size_t>(headLength));
            std::memcpy(marks, headMarks, static_cast<size_t>(headLength));
            std::memcpy(phones + headLength, work->phones + at + 1, static_cast<size_t>(tail));
            std::memcpy(marks + headLength, work->sourceMarks + at + 1, static_cast<size_t>(tail));
            n = headLength + tail;
            std::memcpy(work->phones, phones, static_cast<size_t>(n));
            std::memcpy(work->sourceMarks, marks, static_cast<size_t>(n));
            work->phones[n] = 0;
            work->sourceMarks[n] = '\0';
            at = headLength - 1;
            continue;
          }
        }
      }
    }
    if (!replaced) {
      std::memmove(work->phones + at, work->phones + at + 1, static_cast<size_t>(n - at));
      std::memmove(work->sourceMarks + at, work->sourceMarks + at + 1, static_cast<size_t>(n - at));
      --n;
      --at;
    }
  }
}

int32_t FrPron_SuffixRules(const CandidateBlock* blocks, TaggerWord* words, int32_t count, const char* fFlags,
                           const char* englishFlags, const char* spelledFlags) {
  if (words == nullptr || count <= 0) return 1;
  if (count > kTaggerWordCount) count = kTaggerWordCount;
  static constexpr char kNone[kTaggerWordCount + 1] = {};
  Sentence s{blocks, words, count, {}, fFlags != nullptr ? fFlags : kNone,
             englishFlags != nullptr ? englishFlags : kNone, spelledFlags != nullptr ? spelledFlags : kNone};
  for (int32_t k = 0; k < count; ++k) FrStr_ToLowerCopy(s.lower[k], words[k].text, kWordKeyBytes);

  char classes[kTaggerWordCount + 1] = {};
  char decided[kTaggerWordCount + 1] = {};
  classes[0] = '0';
  decided[0] = '0';
  for (int32_t i = 0; i < count; ++i) {
    const bool fixed = FixedExpression(s, i);
    if (!ExceptionContext(s, i)) {
      const bool follow = FollowUp(s, i, fixed);
      if (!fixed && !follow)
        classes[i] = '2';
      else if (fixed && follow)
        classes[i] = '3';
      else if (follow)
        classes[i] = '1';
    } else if (fixed) {
      if (FollowUp(s, i, fixed)) classes[i] = '3';
    } else {
      classes[i] = '2';
      decided[i] = '1';
    }
    if (i + 1 < count) {
      classes[i + 1] = '0';
      decided[i + 1] = '0';
      if (s.Plain(i) && !s.Has(i + 1, kTagNU) && std::strchr(words[i + 1].text, '\'') == nullptr) classes[i + 1] = '2';
    }
  }
  NousVousWalk(s, classes);

  for (int32_t j = 0; j < count; ++j) {
    if (s.Spelled(j) || words[j].tokenClass == kFrClassGivenPhones) continue;
    Phones ph(words[j].phones, words[j].sourceMarks, kMaxPhonesPerWord);
    NumberWordEndings(s, j, ph);
    if (!s.Exists(j + 1) || words[j].breakCode != 0) continue;
    const char* w = s.W(j);
    const bool nextVowel = BeginsWithVowel(words[j + 1]);
    if ((EndsWith(w, "e") || EndsWith(w, "es") || EndsWith(w, "ent")) && ph.n >= 2 && IsConsonant(ph.Last()) &&
        IsConsonant(ph.Last(1)) && IsConsonant(words[j + 1].phones[0])) {
      if (ph.Insert(ph.n - 2, kFrSyllableBreak, 'W')) ph.Push(kFrAQ0, 'W');
    }
    if (nextVowel && (classes[j] == '0' || classes[j] == '1' || classes[j] == '3')) EndingRules(s, j, ph);
    // A word takes one latent consonant: none here when an ending rule gave it.
    const bool hasLatent = ph.n > 0 && ph.m[ph.n - 1] == 'L';
    if (nextVowel && !hasLatent && (s.Plain(j) || words[j].tag == kTagNU) && decided[j] == '0' &&
        IsConsonant(ph.Last())) {
      const int32_t before = ph.n;
      const uint8_t last = ph.Last();
      if (EndsWith(w, "ent")) {
        const bool after = last == kFrR || last == kFrV || last == kFrN || (last == kFrK && EndsWith(w, "quent"));
        if (after) ph.Push(kFrT, 'L');
      } else {
        FrPron_AppendLiaisonConsonant(w, ph.p, ph.m);
        ph.n = Len(reinterpret_cast<const char*>(ph.p));
      }
      for (int32_t k = before; k < ph.n; ++k) ph.m[k] = 'L';
    }
  }
  return 1;
}
