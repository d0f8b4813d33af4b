// The suffix and clitic rules of the morpheme assembly: a stem read whole
// and its ending by the stem's last phone. Shared by the builds through a
// variant record.
#include "analysis_en/pron_suffix_steps.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/tagger.h"
#include "core/kx_str.h"

namespace {

// Phones are compared by name through the build's table, so the rules do not depend on code
// numbers. Code 0 and codes from kPhoneCount up, such as boundaries, match no name.
bool PhoneIs(uint8_t code, const char* name) {
  return code != 0 && code < kPhoneCount && std::strcmp(PhoneTable[code], name) == 0;
}

bool PhoneIsAny(uint8_t code, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (PhoneIs(code, name)) return true;
  return false;
}

uint8_t Code(const char* name) { return static_cast<uint8_t>(PhoneName_ToCode(name)); }

// Last phone of a string, boundary codes passed over.
uint8_t LastPhone(const uint8_t* phones) {
  int32_t n = PronPhones_Length(phones, kPronWorkPhoneBytes - 1);
  for (int32_t i = n - 1; i >= 0; --i)
    if (phones[i] < kPhoneCount) return phones[i];
  // With 0 the tests below find neither a vowel nor a listed phone, so an ending takes its default
  // form, such as Z for "'s".
  return 0;
}

// The table is indexed without a range check; the code handed in comes from LastPhone, which
// returns values below kPhoneCount.
bool IsVowelCode(uint8_t code) { return code != 0 && PhoneVowelFlags[code] != 0; }

bool EndsWithCI(const char* text, int32_t length, const char* suffix) {
  return Str_EndsWithEx(text, suffix, length, 'I') == 1;
}

// Appends phone names ("SH IH2 P") to a phone string of kPronWorkPhoneBytes,
// keeping it within kMaxPhonesPerWord: 1, or 0 when it would not fit.
int32_t AppendNames(uint8_t* phones, std::initializer_list<const char*> names) {
  int32_t n = PronPhones_Length(phones, kPronWorkPhoneBytes - 1);
  // The room is checked for all names together before the first is written, so a refused ending
  // leaves the string as it was.
  if (n + static_cast<int32_t>(names.size()) > kMaxPhonesPerWord) return 0;
  for (const char* name : names) phones[n++] = Code(name);
  phones[n] = 0;
  return 1;
}

// Spells a stem into phones: 'S', or -1 when it gives nothing.
int32_t SpellStem(const char* stem, uint8_t* phones) {
  char folded[kWordKeyBytes];
  PronText_Fold(folded, stem);
  // The speller needs buffers of kPhoneStringBytes. Its marks are dropped, because FillMarks later
  // gives the whole word one mark.
  uint8_t spelled[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  Pron_SpellLetters(spelled, folded, marks, stem);
  int32_t n = PronPhones_Length(spelled, kMaxPhonesPerWord);
  // A stem without letters, such as "24", yields no phones.
  if (n == 0) return -1;
  std::memcpy(phones, spelled, static_cast<size_t>(n));
  phones[n] = 0;
  return 'S';
}

// The stem before an ending: spelled, or from the dictionary (the past
// reading, tag 11, before "ed"), or read whole. Its source mark, 0 when
// nothing reads it, -1 when its spell-out failed.
int32_t StemReading(const char* stem, bool past, uint8_t* phones, const PronSuffixVariant& v) {
  phones[0] = 0;
  int32_t length = Str_Length(stem);
  if (length == 0) return 0;
  DictEntry entry;
  bool spellMark = PronDict_Lookup(stem, &entry, nullptr) == 1 && entry.spellMark == 'E';
  // Four separate grounds for spelling: a single character, the spelling test, the spell mark of
  // the entry for the stem as written, and the stem the variant names. They come before the
  // dictionary and whole-word readings, so a spelled stem is not looked up for its sound.
  if (length == 1 || Pron_ShouldSpell(stem) == 1 || spellMark || Str_CaseCompare(stem, v.spelledStem) == 0)
    return SpellStem(stem, phones);
  if (past) {
    char folded[kWordKeyBytes];
    PronText_Fold(folded, stem);
    uint8_t pron[kPhoneStringBytes];
    int32_t pronTag = 0;
    // Looks up the folded stem, unlike the spell mark test above. A result of 0 from
    // DictEntry_PronForTag is taken as success; otherwise the stem goes on to the whole-word
    // reading.
    if (PronDict_Lookup(folded, &entry, nullptr) == 1 && DictEntry_PronForTag(pron, &entry, 11, &pronTag) == 0) {
      // Caps the string at the word limit before the whole buffer is copied, so `phones` must have
      // room for kPhoneStringBytes.
      pron[kMaxPhonesPerWord] = 0;
      std::memcpy(phones, pron, kPhoneStringBytes);
      return 'E';
    }
  }
  return v.wholeWord(stem, phones);
}

// The stem of "ed": a final i read as y (carried), a doubled last consonant
// single (stopped) when the stem as it stands reads nothing.
int32_t PastStemReading(const char* stem, uint8_t* phones, const PronSuffixVariant& v) {
  char variant[kWordKeyBytes];
  int32_t n = Str_Length(stem);
  // The stem lost at least the two letters of "ed" from a text that fitted kWordKeyBytes, so the
  // copy fits.
  std::memcpy(variant, stem, static_cast<size_t>(n) + 1);
  // "carried" arrives as "carri" and is tried as "carry" first, with the case of the letter kept.
  // The stem as it stands is tried when that gives 0; a failure of -1 is handed back at once.
  if (n >= 2 && (stem[n - 1] == 'i' || stem[n - 1] == 'I')) {
    variant[n - 1] = stem[n - 1] == 'i' ? 'y' : 'Y';
    int32_t mark = StemReading(variant, true, phones, v);
    if (mark != 0) return mark;
    return StemReading(stem, true, phones, v);
  }
  int32_t mark = StemReading(stem, true, phones, v);
  if (mark != 0) return mark;
  // "stopped" arrives as "stopp". Once that has given 0, the last letter is cut and "stop" is
  // tried. Doubled vowels, y among them, are left alone.
  if (n >= 3 && Char_ToLowerU(static_cast<unsigned char>(stem[n - 1])) ==
                    Char_ToLowerU(static_cast<unsigned char>(stem[n - 2]))) {
    static constexpr char kVowels[] = "aeiouyAEIOUY";
    if (std::strchr(kVowels, stem[n - 1]) == nullptr) {
      variant[n - 1] = '\0';
      return StemReading(variant, true, phones, v);
    }
  }
  return 0;
}

// Phones of a clitic or ending after a stem whose last phone is `last`.
int32_t AppendEnding(uint8_t* phones, const char* ending, uint8_t last) {
  bool vowel = IsVowelCode(last);
  if (std::strcmp(ending, "ship") == 0) return AppendNames(phones, {"SH", "IH2", "P"});
  // "stopped" ends its stem in P and takes T, "added" ends in D and takes IH0 D, "called" ends in
  // L and takes D. T is missing from the first list because it needs the extra syllable of the
  // second.
  if (std::strcmp(ending, "ed") == 0) {
    if (PhoneIsAny(last, {"CH", "F", "K", "P", "S", "SH", "TH"})) return AppendNames(phones, {"T"});
    if (PhoneIsAny(last, {"T", "D"})) return AppendNames(phones, {"IH0", "D"});
    return AppendNames(phones, {"D"});
  }
  // "bus's" ends its stem in S and takes IH0 Z, "cat's" ends in T and takes S, "dog's" takes Z.
  // The plural and the possessive sound alike, so both share these lines.
  if (std::strcmp(ending, "'s") == 0 || std::strcmp(ending, "s") == 0) {
    if (PhoneIsAny(last, {"CH", "JH", "S", "SH", "Z", "ZH"})) return AppendNames(phones, {"IH0", "Z"});
    if (PhoneIsAny(last, {"F", "K", "P", "T", "TH"})) return AppendNames(phones, {"S"});
    return AppendNames(phones, {"Z"});
  }
  // After a vowel the clitic is its bare consonant, after a consonant it gains a weak vowel:
  // "they've" adds V, "could've" adds AH0 V. The lines below follow the same split, with ER0 as
  // the full form of "'re".
  if (std::strcmp(ending, "'ve") == 0) return vowel ? AppendNames(phones, {"V"}) : AppendNames(phones, {"AH0", "V"});
  if (std::strcmp(ending, "'re") == 0) return vowel ? AppendNames(phones, {"R"}) : AppendNames(phones, {"ER0"});
  if (std::strcmp(ending, "'ll") == 0) return vowel ? AppendNames(phones, {"L"}) : AppendNames(phones, {"AH0", "L"});
  if (std::strcmp(ending, "'d") == 0) return vowel ? AppendNames(phones, {"D"}) : AppendNames(phones, {"AH0", "D"});
  if (std::strcmp(ending, "'m") == 0) return vowel ? AppendNames(phones, {"M"}) : AppendNames(phones, {"AH0", "M"});
  if (std::strcmp(ending, "'n") == 0) return vowel ? AppendNames(phones, {"N"}) : AppendNames(phones, {"AH0", "N"});
  if (std::strcmp(ending, "'ee") == 0) return AppendNames(phones, {"II0"});
  if (std::strcmp(ending, "'er") == 0) return AppendNames(phones, {"ER0"});
  if (std::strcmp(ending, "'ers") == 0) return AppendNames(phones, {"ER0", "Z"});
  // "liness" and "in'" are absent because PronSuffix_Run handles them itself. The caller cannot
  // tell this 0 from an ending that found no room.
  return 0;
}

// Endings, longer ones first so that the longest that ends the rest wins.
constexpr const char* kEndings[] = {"liness", "'ers", "ship", "in'", "'ve", "'re", "'ll", "'ee",
                                    "'er",    "ed",   "'s",   "'d",  "'m",  "'n",  "s"};

void FillMarks(PronWorkRecord* out, char mark) {
  // The count comes from the finished phones, so this must run after the ending is appended. Stem
  // and ending share the one mark.
  int32_t n = PronWork_PhoneCount(out);
  for (int32_t i = 0; i < n; ++i) out->sourceMarks[i] = mark;
  out->sourceMarks[n] = '\0';
}

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool MixedCase(const char* text) {
  bool small = false, capital = false;
  for (; *text != '\0'; ++text) {
    small = small || IsSmall(*text);
    capital = capital || IsCapital(*text);
  }
  return small && capital;
}

}  // namespace

int32_t Pron_FixedSuffixPhones(const char* text, uint8_t* phones) {
  if (phones == nullptr) return 0;
  // Emptied first, so a text that is no fixed suffix leaves an empty string. The match is exact in
  // case, and `phones` needs kPronWorkPhoneBytes, the size AppendNames works with.
  phones[0] = 0;
  if (text == nullptr) return 0;
  if (std::strcmp(text, ":er") == 0 || std::strcmp(text, "er") == 0) return AppendNames(phones, {"AX0", "R"});
  if (std::strcmp(text, ":en") == 0 || std::strcmp(text, "en") == 0) return AppendNames(phones, {"AX0", "N"});
  return 0;
}

int32_t PronSuffix_Run(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                       int32_t* phoneCount, int32_t tag, const PronSuffixVariant& variant) {
  // The outputs are reset before anything can fail, so a result of 0 or -1 leaves both counts at
  // 0. The phones may by then hold a stem whose ending did not fit, so they mean something after a
  // result of 1 alone.
  if (consumed != nullptr) *consumed = 0;
  if (phoneCount != nullptr) *phoneCount = 0;
  if (out == nullptr || word == nullptr) return 0;
  out->phones[0] = 0;
  out->sourceMarks[0] = '\0';
  int32_t wordLength = Str_Length(word);
  if (position < 0 || position >= wordLength) return 0;

  char rest[kWordKeyBytes];
  int32_t restLength = wordLength - position;
  if (restLength > kWordKeyBytes - 1) restLength = kWordKeyBytes - 1;
  std::memcpy(rest, word + position, static_cast<size_t>(restLength));
  rest[restLength] = '\0';

  char stem[kWordKeyBytes + 2] = {};
  const char* ending = nullptr;
  // The plural or possessive of capitals ("BBCs", "BBC's") reads as the
  // possessive of the capitals.
  if (position == 0 && restLength >= 3) {
    // "BBCs" and "BBC's" both cut to the stem "BBC". The bare plural needs a small s, while "'S"
    // is accepted in either case. "boss" cuts to "bos", which is not all capitals, so the stem is
    // cleared and the general endings get their turn.
    int32_t cut = EndsWithCI(rest, restLength, "'s") ? restLength - 2 : (rest[restLength - 1] == 's' ? restLength - 1 : -1);
    if (cut > 0) {
      std::memcpy(stem, rest, static_cast<size_t>(cut));
      stem[cut] = '\0';
      if (Str_IsAllUpper(stem) == 1)
        ending = "'s";
      else
        stem[0] = '\0';
    }
  }
  // Counts letters of the word as written; it shrinks below when just one case segment is read.
  int32_t taken = wordLength - position;
  // The always-spelled stem keeps its ending though its case turns inside it.
  const bool spelledStemFirst =
      std::strncmp(rest, variant.spelledStem, std::strlen(variant.spelledStem)) == 0;
  if (ending == nullptr && variant.caseSegments && !spelledStemFirst && MixedCase(rest)) {
    // "McLeod's" reads as "Mc" and "Leod's", each offered on its own.
    int32_t at = 0;
    // Source and target are the same buffer, which works because the function builds the segment
    // in a buffer of its own.
    restLength = PronText_NextCaseSegment(rest, &at, rest);
    taken = restLength;
    if (restLength == 0) return 0;
  }
  if (ending == nullptr) {
    for (const char* candidate : kEndings) {
      int32_t m = Str_Length(candidate);
      // The ending must leave at least one character of stem, so a rest that is just "ed" or "'s"
      // is not split.
      if (restLength <= m || !EndsWithCI(rest, restLength, candidate)) continue;
      // The length includes the ending, so the stem has three or four letters: "kinship" (7) and
      // "township" (8) pass, "friendship" (10) does not.
      if (std::strcmp(candidate, "ship") == 0 && (restLength < 7 || restLength > 8)) continue;
      // This limit also counts the whole rest. The English variant passes 0, which leaves the
      // non-empty stem as the one condition.
      if (std::strcmp(candidate, "liness") == 0 && restLength <= variant.linessMinLetters) continue;
      // Points at the table's lower-case string, not at the text, so the exact comparisons further
      // down also work for a word written with "'S".
      ending = candidate;
      std::memcpy(stem, rest, static_cast<size_t>(restLength - m));
      stem[restLength - m] = '\0';
      break;
    }
  }

  if (ending == nullptr) {
    // An unknown word that no ending fits may still be an acronym.
    if (tag == 13 && Pron_ShouldSpell(rest) == 1) {
      if (SpellStem(rest, out->phones) != 'S') return -1;
      FillMarks(out, 'S');
      if (phoneCount != nullptr) *phoneCount = PronWork_PhoneCount(out);
      return 1;
    }
    return 0;
  }

  int32_t mark = 0;
  int32_t stemLength = Str_Length(stem);
  if (std::strcmp(ending, "in'") == 0) {
    // goin' is going with its final NG made N.
    std::memcpy(stem + stemLength, "ing", 4);
    mark = variant.wholeWord(stem, out->phones);
    if (mark <= 0) return mark;
    int32_t n = PronPhones_Length(out->phones, kMaxPhonesPerWord);
    out->phones[n] = 0;
    if (n > 0 && PhoneIs(out->phones[n - 1], "NG")) out->phones[n - 1] = Code("N");
  } else if (std::strcmp(ending, "liness") == 0) {
    // "friendliness" is first read as "friendly" plus N IH0 S. When that gives no reading or
    // fails, "friend" is read and takes L II0 N IH0 S. Trying the "ly" word first lets its own
    // reading decide the middle of the word.
    char withY[kWordKeyBytes + 2];
    std::memcpy(withY, stem, static_cast<size_t>(stemLength));
    std::memcpy(withY + stemLength, "ly", 3);
    mark = Str_Length(withY) < kWordKeyBytes ? variant.wholeWord(withY, out->phones) : 0;
    if (mark > 0) {
      if (AppendNames(out->phones, {"N", "IH0", "S"}) == 0) return 0;
    } else {
      mark = variant.wholeWord(stem, out->phones);
      if (mark <= 0) return mark;
      if (AppendNames(out->phones, {"L", "II0", "N", "IH0", "S"}) == 0) return 0;
    }
  } else {
    // The stem has to be read before the ending, whose sound hangs on the stem's last phone.
    // Changed spellings of the stem are tried for "ed" alone.
    mark = std::strcmp(ending, "ed") == 0 ? PastStemReading(stem, out->phones, variant) : StemReading(stem, false, out->phones, variant);
    if (mark <= 0) return mark;
    // Cuts the stem to the word limit before its last phone is looked at and the ending's room is
    // measured.
    out->phones[kMaxPhonesPerWord] = 0;
    if (AppendEnding(out->phones, ending, LastPhone(out->phones)) == 0) return 0;
  }
  FillMarks(out, static_cast<char>(mark));
  // The letters consumed are those of the written text, not of the rebuilt stem: "goin'" consumes
  // 5 although "going" was read.
  if (consumed != nullptr) *consumed = taken;
  if (phoneCount != nullptr) *phoneCount = PronWork_PhoneCount(out);
  return 1;
}

int32_t PronText_NextCaseSegment(const char* word, int32_t* position, char* out) {
  if (word == nullptr || position == nullptr || out == nullptr) return 0;
  const int32_t length = Str_Length(word);
  int32_t i = *position;
  if (i < 0 || i >= length) {
    out[0] = '\0';
    return 0;
  }
  // A separate buffer lets `out` be the same memory as `word`. `out` needs room for kWordKeyBytes.
  char segment[kWordKeyBytes];
  int32_t n = 0;
  // An overlong segment stops at the buffer's limit, and *position moves by just what was copied,
  // so the next call goes on from there.
  while (i < length && n < kWordKeyBytes - 1) {
    segment[n++] = word[i++];
    if (i >= length) break;
    const char here = word[i - 1], next = word[i];
    // "Bob'sHouse" gives "Bob's" and "House"; without this the apostrophe and s would not end a
    // segment before the capital is tested.
    if (next == '\'' && i + 2 < length && (word[i + 1] == 's' || word[i + 1] == 'S') && IsCapital(word[i + 2])) {
      // "'s" before a capital closes this segment.
      for (int32_t k = 0; k < 2 && n < kWordKeyBytes - 1; ++k) segment[n++] = word[i++];
      break;
    }
    if (IsSmall(here) && IsCapital(next)) break;
    // The last capital of a run belongs to the small letter after it: in "XMLFile" the break falls
    // between L and F because i follows, giving "XML" and "File".
    if (IsCapital(here) && IsCapital(next) && i + 1 < length && IsSmall(word[i + 1])) break;
  }
  segment[n] = '\0';
  std::memcpy(out, segment, static_cast<size_t>(n) + 1);
  *position = i;
  return n;
}
