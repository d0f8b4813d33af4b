// French endings and liaison between words: the latent consonant marked
// 'L' before a vowel, none before a consonant, a break, a spelled word or a
// word that never takes liaison; nasal vowels, -er, final F and S; number
// words; the kept final consonant cluster before a consonant; inner liaison
// points of compounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis_fr/pron_cfr.h"
#include "fr_pron_support.h"

namespace {

using frpron::Bytes;
using frpron::Codes;
using frpron::Names;

// One input word: Latin-1 text, phone names separated by spaces, and a break code that stays 0
// unless a case gives one.
struct W {
  const char* text;
  const char* phones;
  int32_t breakCode = 0;
};

// The marks hold one character per phone. In "L E0 Z" with "EEL", the E phones were given and the
// Z marked L was added by the rules.
struct Result {
  std::string phones;
  std::string marks;
};

// The rules over words whose phones are given (marks 'E'); the first word's
// phones and marks after them.
Result First(const std::vector<W>& in, const char* spelled = "", const char* english = "") {
  std::vector<TaggerWord> words(in.size());
  for (size_t k = 0; k < in.size(); ++k) {
    // Clearing the record first leaves the phone and mark strings zero-terminated after the copies
    // below.
    std::memset(&words[k], 0, sizeof words[k]);
    std::strcpy(words[k].text, in[k].text);
    const Bytes codes = Codes(in[k].phones);
    std::memcpy(words[k].phones, codes.data(), codes.size());
    // The code string's size counts its terminating zero, so one less gives one mark per phone.
    std::memset(words[k].sourceMarks, 'E', codes.size() - 1);
    words[k].tokenClass = kFrClassWord;
    words[k].breakCode = in[k].breakCode;
  }
  // One flag character per word, all '0' to begin with. The caller's strings overwrite from the
  // front, so they must not be longer than the word list; "10" flags only the first of two.
  std::string fFlags(in.size(), '0'), spelledFlags(in.size(), '0'), englishFlags(in.size(), '0');
  for (size_t k = 0; spelled[k] != '\0'; ++k) spelledFlags[k] = spelled[k];
  for (size_t k = 0; english[k] != '\0'; ++k) englishFlags[k] = english[k];
  EXPECT_EQ(FrPron_SuffixRules(nullptr, words.data(), static_cast<int32_t>(words.size()), fFlags.c_str(),
                               englishFlags.c_str(), spelledFlags.c_str()),
            1);
  // Later words serve as context only; what the rules do to them is not checked here.
  return {Names(words[0].phones), words[0].sourceMarks};
}

TEST(FrLiaison, BetweenWords) {
  // Liaison can append a consonant (Z after "les"), replace one (F by V in "neuf") or change the
  // vowel too (E0 to EHL0 RH in "premier"). "homme" starts with the letter h but its phones start
  // with a vowel, so "grand" gains T. Before "chats", "quatre" keeps T R and gains two phones
  // marked W.
  struct Case {
    std::vector<W> words;
    const char* phones;
    const char* marks;
  } cases[] = {
      {{{"les", "L E0"}, {"amis", "A0 M I0"}}, "L E0 Z", "EEL"},
      {{{"Les", "L E0"}, {"amis", "A0 M I0"}}, "L E0 Z", "EEL"},
      {{{"les", "L E0"}, {"chats", "SH A0"}}, "L E0", "EE"},
      {{{"les", "L E0", 1}, {"amis", "A0 M I0"}}, "L E0", "EE"},  // a punctuation break
      {{{"les", "L E0"}}, "L E0", "EE"},
      {{{"bon", "B ON1"}, {"ami", "A0 M I0"}}, "B AO1 N", "EEL"},
      {{{"bien", "B J EN1"}, {"aim\xe9", "EH0 M E0"}}, "B J EN1 N", "EEEL"},
      {{{"tous", "T U0 S"}, {"ensemble", "AN0 S AN1 B L"}}, "T U0 Z", "EEL"},
      {{{"petit", "P AX0 T I0"}, {"ami", "A0 M I0"}}, "P AX0 T I0 T", "EEEEL"},
      {{{"premier", "P R AX0 M J E0"}, {"ami", "A0 M I0"}}, "P R AX0 M J EHL0 RH", "EEEEEEL"},
      {{{"neuf", "N EU0 F"}, {"ans", "AN0"}}, "N EU0 V", "EEL"},
      {{{"et", "E0"}, {"un", "UN1"}}, "E0", "E"},  // never before a vowel
      {{{"quatre", "K A0 T R"}, {"chats", "SH A0"}}, "K A0 <g> T R AQ0", "EEWEEW"},
      {{{"six", "S I0 S"}, {"chats", "SH A0"}}, "S I0", "EE"},
      {{{"six", "S I0 S"}, {"amis", "A0 M I0"}}, "S I0 Z", "EEL"},
      {{{"grand", "G R AN0"}, {"homme", "AO0 M"}}, "G R AN0 T", "EEEL"},
      {{{"il", "I0 L"}, {"a", "A0"}}, "I0 L", "EE"},
      {{{"bel", "B EH0 L"}, {"ami", "A0 M I0"}}, "B EH0 L", "EEE"},
      {{{"gentil", "ZH AN0 T I0"}, {"ami", "A0 M I0"}}, "ZH AN0 T I0 J", "EEEEL"},
  };
  for (const Case& c : cases) {
    const Result r = First(c.words);
    EXPECT_EQ(r.phones, c.phones) << c.words[0].text;
    EXPECT_EQ(r.marks, c.marks) << c.words[0].text;
  }
  // A spelled or English first word takes no liaison.
  EXPECT_EQ(First({{"les", "L E0"}, {"amis", "A0 M I0"}}, "10").phones, "L E0");
  // The empty spelled string leaves those flags at '0', so the English flag alone must block the
  // liaison.
  EXPECT_EQ(First({{"the", "dh ah0"}, {"amis", "A0 M I0"}}, "", "10").phones, "dh ah0");
}

TEST(FrLiaison, LatentConsonant) {
  // These cases call the helper directly, with no next word to consult. "grand" ends in T whether
  // its D was present or not, so a consonant already there is replaced and not doubled. "long" and
  // the empty word stay unchanged.
  struct Case {
    const char* word;
    const char* before;
    const char* after;
  } cases[] = {
      {"grand", "G R AN0 D", "G R AN0 T"}, {"grand", "G R AN0", "G R AN0 T"}, {"neuf", "N EU0 F", "N EU0 V"},
      {"gros", "G R O0", "G R O0 Z"},      {"gros", "G R O0 S", "G R O0 Z"},  {"long", "L ON0", "L ON0"},
      {"sept", "S EH0 T", "S EH0 T"},      {"bon", "B O0", "B O0 N"},         {"", "A0", "A0"},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes] = {};
    char marks[kPhoneStringBytes] = {};
    const Bytes codes = Codes(c.before);
    std::memcpy(phones, codes.data(), codes.size());
    std::memset(marks, 'E', codes.size() - 1);
    FrPron_AppendLiaisonConsonant(c.word, phones, marks);
    EXPECT_EQ(Names(phones), c.after) << c.word << " " << c.before;
    // The marks must keep the same length as the phones after either an append or a replacement.
    EXPECT_EQ(std::strlen(marks), std::strlen(reinterpret_cast<char*>(phones))) << c.word;
  }
}

TEST(FrLiaison, InnerPoints) {
  // The 'x' mark sits on the first letter of the second part: in "vingtet" that is index 5, the e.
  // The <l> phone is the point to resolve. Before a vowel it yields a consonant marked L; before a
  // consonant, or at either end of the word, it is removed together with its mark. In "grandami"
  // the D also goes, so eight phones become seven.
  struct Case {
    const char* letters;
    const char* marks;
    const char* phones;
    const char* out;
    const char* sourceOut;
  } cases[] = {
      {"vingtet", "s0000x0", "V EN0 <l> E0", "V EN0 T E0", "AALA"},
      {"grandami", "s0000x00", "G R AN0 D <l> A0 M I0", "G R AN0 T A0 M I0", "AAALAAA"},
      {"vingtdeux", "s0000x000", "V EN0 <l> D EU0", "V EN0 D EU0", "AAAA"},
      {"ab", "s0", "<l> A0", "A0", "A"},
      {"ab", "s0", "A0 <l>", "A0", "A"},
  };
  for (const Case& c : cases) {
    // Value initialisation zeroes the buffers, which terminates the phones and marks filled below.
    PronWork work{};
    std::strcpy(work.letters, c.letters);
    std::strcpy(work.boundaryMarks, c.marks);
    const Bytes codes = Codes(c.phones);
    std::memcpy(work.phones, codes.data(), codes.size());
    std::memset(work.sourceMarks, 'A', codes.size() - 1);
    FrPron_ResolveInnerLiaison(&work);
    EXPECT_EQ(Names(work.phones), c.out) << c.letters;
    EXPECT_STREQ(work.sourceMarks, c.sourceOut) << c.letters;
  }
}

}  // namespace
