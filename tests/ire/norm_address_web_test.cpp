// Web and e-mail addresses, street addresses and postal codes read through
// the normaliser's run: one table of texts and the words they give, with
// the refusals beside the readings; then the web rule on its own (bytes
// taken, carry, classes) and the tables it searches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kx_str.h"
#include "ire/norm_fixture.h"
#include "normalise/domain_lists.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/url_segment.h"
#include "normalise_en/address_helpers.h"
#include "normalise_en/address_lists.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/postal_code.h"

namespace {

// Puts one blank between token texts, so an expected string in the tables below must use single
// blanks, and a run that adds no token gives an empty string.
std::string Words(const NormFixture& f) {
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// The classes of the tokens, as one letter each: 'a' address part (11), 's'
// spelled (23), '.' any other.
std::string ClassLetters(const NormFixture& f) {
  // The string has one letter for each token in order, so a letter's place is the token's index.
  // The path test further down relies on this when it cuts the string after the seventh token.
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    const int32_t c = f.Token(i).tokenClass;
    out += c == kTokenAddressPart ? 'a' : c == kTokenSpelled ? 's' : '.';
  }
  return out;
}

struct RunCase {
  const char* text;
  const char* words;    // every token of the run, joined by blanks
  const char* classes = "";  // as ClassLetters; empty: not checked
};

// Each call builds a fresh fixture, so a row sees no tokens, carry or consumed count from the row
// before it. The text of the row is printed on a failure because many rows share these lines.
void ExpectRun(const RunCase& c) {
  NormFixture f;
  TextNormaliser_Run(c.text, f.context, 0);
  EXPECT_EQ(Words(f), c.words) << c.text;
  if (c.classes[0] != '\0') {
    EXPECT_EQ(ClassLetters(f), c.classes) << c.text;
  }
}

// ---- Web and e-mail addresses through the run ----------------------------------------

TEST(WebAddressRun, AddressesReadSegmentBySegment) {
  const RunCase cases[] = {
      {"www.example.com", "www dot example dot com"},
      {"Go to www.example.com.", "Go to www dot example dot com"},
      {"mail john.smith@example.co.uk today", "mail john dot smith at example dot co dot uk today"},
      {"info@example.com", "info at example dot com"},
      {"http://www.example.com", "http colon slash slash www dot example dot com"},
      {"http://www.example.com/index.html", "http colon slash slash www dot example dot com slash index dot html"},
      {"see example.com/news now", "see example dot com slash news now"},
      {"www.example.com:8080", "www dot example dot com colon eight zero eight zero"},
      {"example.ie", "example dot ie"},
      {"shop4you.net", "shop four you dot net"},
  };
  for (const RunCase& c : cases) ExpectRun(c);
}

TEST(WebAddressRun, WhatIsNoAddressIsLeftToTheOtherRules) {
  const RunCase cases[] = {
      {"example.xyz", "example xyz"},  // top-level name in neither list
      {"e.g. this", "for example this"},
      {"well-known", "well known"},
      {"hello", "hello"},
  };
  for (const RunCase& c : cases) ExpectRun(c);
  // Dotted words and numbers that other rules read: no address part among
  // their tokens, whatever those rules make of them.
  for (const char* text : {"3.14", "1.2.3", "the U.S.A. team", "i.e. not", "v1.0", "x.y", "node.js", "a-b-c"}) {
    // Only the absence of the letter 'a' is checked. A spelled token is allowed here, since
    // another rule may well spell the letters of a text such as "x.y"; the words go into the
    // failure message only.
    NormFixture f;
    TextNormaliser_Run(text, f.context, 0);
    EXPECT_EQ(ClassLetters(f).find('a'), std::string::npos) << text << ": " << Words(f);
  }
}

TEST(WebAddressRun, APathGoesOnOnlyRightAfterItsAddress) {
  ExpectRun({"http://example.ie/a/b.", "http colon slash slash example dot ie slash a slash b"});
  // A blank ends the address: what follows is no part of it.
  NormFixture f;
  // The address itself gives seven tokens: http, colon, slash, slash, example, dot, ie. The scheme
  // and the country domain are spelled and the five between them are address parts, hence
  // "saaaaas". The two tokens left come from "/a" after the blank, and neither may be an address
  // part.
  TextNormaliser_Run("http://example.ie /a", f.context, 0);
  const std::string classes = ClassLetters(f);
  // The count is asserted, not just expected, because substr(7) throws on a string shorter than
  // seven letters. Stopping here reports the words instead of an exception.
  ASSERT_EQ(classes.size(), 9u) << Words(f);
  EXPECT_EQ(classes.substr(0, 7), "saaaaas") << Words(f);
  EXPECT_EQ(classes.substr(7).find('a'), std::string::npos) << Words(f);
}

// ---- Street addresses and postal codes through the run --------------------------------

// The words of the class-17 tokens only.
std::string AddressWords(const NormFixture& f) {
  // Tokens of other classes are skipped, so a result of "" means that no token was read as a
  // street address or postal code, whatever else the run produced. These tokens have a different
  // class from the web address parts that ClassLetters marks with 'a'.
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (f.Token(i).tokenClass != kTokenAddress) continue;
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

// The build's chain with the address reader moved before the number and
// measure readers, which in the build take a house number first.
std::vector<NormRule> AddressFirstChain() {
  // The address rule goes in first and is then skipped in the copy, so it is not tried a second
  // time later on. The other rules keep their order among themselves, which leaves the place of
  // the address reader as the one difference from the build's chain.
  std::vector<NormRule> chain;
  chain.push_back(NormRule_Address);
  for (int32_t i = 0; i < NormDispatch_BuildSlots.chainCount; ++i)
    if (NormDispatch_BuildSlots.chain[i] != NormRule_Address) chain.push_back(NormDispatch_BuildSlots.chain[i]);
  return chain;
}

void RunAddressFirst(NormFixture& f, const char* text) {
  // The slots hold only a pointer to the chain's data, so the vector has to outlive the run. As a
  // static it is built on the first call and never changed afterwards, which keeps that pointer
  // valid for later calls too.
  static const std::vector<NormRule> chain = AddressFirstChain();
  // Works on a copy of the build's slots: the chain and its count are replaced together, every
  // other slot stays as built, and tests that use TextNormaliser_Run still get the normal order.
  NormDispatchSlots slots = NormDispatch_BuildSlots;
  slots.chain = chain.data();
  slots.chainCount = static_cast<int32_t>(chain.size());
  TextNormaliser_RunWith(text, f.context, 0, &slots);
}

TEST(StreetAddressRun, AddressesWithoutAHouseNumberInTheBuildsOrder) {
  // Only the address tokens are compared, so "Ottawa" and "Springfield" are missing from the
  // expected words: the address there starts at the region. A zero is "zero" in the code K1A 0B1
  // but "oh" in an all-digit code such as 62704, and the hyphen in 90210-1234 gives no word. The
  // last row counts as an address because of the "on" before the name.
  const struct {
    const char* text;
    const char* address;
  } cases[] = {
      {"Turn onto 5th Ave. now", "fifth Avenue"},
      {"Ottawa ON K1A 0B1", "Ontario K one A zero B one"},
      {"Springfield, IL 62704", "Illinois six two seven oh four"},
      {"Calif. 90210-1234", "California nine oh two one oh one two three four"},
      {"New York 10001", "New York one oh oh oh one"},
      {"OR 12345", "Oregon one two three four five"},
      {"a walk on Lake Shore Blvd", "Lake Shore Boulevard"},
  };
  for (const auto& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    EXPECT_EQ(AddressWords(f), c.address) << c.text << ": " << Words(f);
  }
  // Names and street words with no number, ordinal or "at", "on", "onto"
  // before them are left to the abbreviation reader.
  for (const char* text : {"a Lake Shore Blvd walk", "West St. Hwy.", "St. Mary", "Va. Ct. App"}) {
    NormFixture f;
    TextNormaliser_Run(text, f.context, 0);
    EXPECT_EQ(AddressWords(f), "") << text << ": " << Words(f);
  }
}

TEST(StreetAddressRun, AddressesReadAsTheyAreSaid) {
  // The same abbreviation depends on its place: in "12 St. Mary's Rd" the "St." before a name is
  // "Saint", while after a name it is "Street". A unit after the street belongs to the address and
  // may go on with "or", as in "Suite 4 or 5", but a town after the unit does not, so
  // "Springfield" is left out.
  const struct {
    const char* text;
    const char* address;  // the words of the address tokens
  } cases[] = {
      {"He lives at 1234 Main St. now", "twelve thirty four Main Street"},
      {"305 Elm Ave.", "three oh five Elm Avenue"},
      {"12 N Oak Rd", "twelve North Oak Road"},
      {"2005 Lake Shore Blvd", "two thousand five Lake Shore Boulevard"},
      {"1905 W 5th St", "nineteen oh five West fifth Street"},
      {"10 Downing Street", "ten Downing Street"},
      {"1200 Elm St. Apt 4", "twelve hundred Elm Street Apartment four"},
      {"12 St. Mary's Rd", "twelve Saint Mary's Road"},
      {"12-14 High St", "twelve to fourteen High Street"},
      {"12 Main St Apt 4 Springfield", "twelve Main Street Apartment four"},
      {"12 Main St Suite 4 or 5", "twelve Main Street Suite four or five"},
      {"7 Elm Rd No 5", "seven Elm Road Number five"},
      {"2000 Elm St", "two thousand Elm Street"},
      {"1010 Elm St", "ten ten Elm Street"},
      {"12000 Elm St", "twelve thousand Elm Street"},
  };
  for (const auto& c : cases) {
    NormFixture f;
    RunAddressFirst(f, c.text);
    EXPECT_EQ(AddressWords(f), c.address) << c.text << ": " << Words(f);
  }
}

TEST(StreetAddressRun, WhatIsNoAddressIsLeftToTheOtherRules) {
  // Each text lacks one thing an address needs. "12 main st" has no capitals, "OK 123" and
  // "Ontario 1234" have too few digits after the region, "K1D" has a letter that such a code may
  // not use, and "5 S. Main" has neither a street word nor an "at" before it. The address rule
  // runs first here, so an empty result is its own refusal and not another rule getting there
  // earlier.
  for (const char* text : {"Dr. Smith drove 12 km", "I have 12 Apples", "the Supreme Court", "12 main st",
                           "OK 123", "Main", "5 S. Main", "Ontario 1234", "ON K1D 0B1", "12 Main---St"}) {
    NormFixture f;
    RunAddressFirst(f, text);
    EXPECT_EQ(AddressWords(f), "") << text << ": " << Words(f);
  }
}

TEST(StreetAddressRun, ContextCommasAndSentenceEnds) {
  {
    // A house number and one name only after "at".
    NormFixture f;
    RunAddressFirst(f, "meet at 12 Baker");
    EXPECT_EQ(AddressWords(f), "twelve Baker") << Words(f);
    NormFixture g;
    RunAddressFirst(g, "meet by 12 Baker");
    EXPECT_EQ(AddressWords(g), "") << Words(g);
  }
  {
    // A comma after the street gives its last token a break.
    NormFixture f;
    RunAddressFirst(f, "12 Main St., Apt 4");
    EXPECT_EQ(AddressWords(f), "twelve Main Street Apartment four") << Words(f);
    // Starts at -1 so that a run without a "Street" token is caught by the assertion below, before
    // the value is used as an index into the tokens.
    int32_t streetToken = -1;
    for (int32_t i = 0; i < f.Count(); ++i)
      if (std::string(f.Token(i).text) == "Street") streetToken = i;
    ASSERT_GE(streetToken, 0);
    EXPECT_EQ(f.Token(streetToken).breakCode, 1);
  }
  {
    // The full stop after the last abbreviation still ends the sentence.
    NormFixture f;
    RunAddressFirst(f, "Go to 5 Elm Ave. Then stop.");
    EXPECT_EQ(AddressWords(f), "five Elm Avenue") << Words(f);
    // "Go to 5 Elm Ave." is 16 bytes and the whole text is 27. A count below 20 shows that the run
    // stopped at the full stop after "Ave"; had the abbreviation swallowed it, the run would have
    // gone on into "Then stop."
    EXPECT_LT(f.context->consumedCount, 20) << Words(f);
  }
}

TEST(StreetAddressRule, RefusalsAddNothingAndAFullTableStops) {
  {
    NormFixture f;
    PatternMatch match{};
    // A refusal is -1 and must leave the table empty, because the rules after this one read the
    // same text again and any token left behind would be spoken as well.
    EXPECT_EQ(NormRule_Address(f.context, &match, "12 Apples and pears", 0), -1);
    EXPECT_EQ(f.Count(), 0);
  }
  {
    NormFixture f;
    f.Fill(kMaxSpanTokens - 1);
    PatternMatch match{};
    // With the table almost full the result is 0, not -1. The two differ: -1 means the text is no
    // address, while 0 is given for text that reads as an address when there is room for its
    // tokens.
    EXPECT_EQ(NormRule_Address(f.context, &match, "12 Main St", 0), 0);
    EXPECT_EQ(NormRule_Address(f.context, &match, "ON K1A 0B1", 0), 0);
  }
  {
    // Bytes taken: the final full stop stays for the sentence end.
    NormFixture f;
    PatternMatch match{};
    // "12 Main St." has 11 bytes and 10 are taken. In the next line the region and code are also
    // 10 bytes, and the comma before "Canada" is left for whatever reads on from there.
    EXPECT_EQ(NormRule_Address(f.context, &match, "12 Main St.", 0), 10);
    EXPECT_EQ(NormRule_Address(f.context, &match, "ON K1A 0B1, Canada", 0), 10);
  }
}

// ---- The web rule on its own -----------------------------------------------------------

struct RuleCase {
  const char* text;
  int32_t carryIn;
  int32_t taken;     // the rule's result
  int32_t carryOut;  // the carry after it
  // Letters as ClassLetters gives them; an empty string means the classes are not checked, which
  // the refusals and the scheme row use.
  const char* classes;
};

TEST(WebAddressRule, BytesTakenCarryAndClasses) {
  const RuleCase cases[] = {
      // A domain name of three names sets the carry; a name without vowels
      // is spelled, and so is a country's domain.
      {"bbc.co.uk", 0, 9, 1, "sasas"},
      {"www.example.com", 0, 15, 1, "aaaaa"},
      // A port after the top-level name.
      {"example.ie:80", 0, 13, 1, "aasaaa"},
      // The full stop that ends the sentence stays for the sentence end.
      {"example.com.", 0, 11, 1, "aaa"},
      {"info@example.com?", 0, 16, 1, "aaaaa"},
      // A scheme keeps the carry for the path at the next position.
      {"http://x.ie/a", 0, 11, 1, ""},
      // A continued path: "slash" and what follows, the carry kept.
      {"/docs here", 1, 5, 1, "aa"},
      // Text after an address that is no path clears the carry.
      {" and", 1, -1, 0, ""},
      {"example.xyz", 0, -1, 0, ""},
      {"x.y", 0, -1, 0, ""},
      {"plain", 0, -1, 0, ""},
      {"3.14", 0, -1, 0, ""},
      {"a-b", 0, -1, 0, ""},
  };
  for (const RuleCase& c : cases) {
    NormFixture f;
    PatternMatch match{};
    // The carry goes in and comes out through the same variable, so it is set anew from the row
    // each time. Otherwise a row that sets it would let the next text be read as a continued path.
    int32_t carry = c.carryIn;
    EXPECT_EQ(NormRule_Url(f.context, &match, c.text, 0, &carry), c.taken) << c.text;
    EXPECT_EQ(carry, c.carryOut) << c.text;
    if (c.taken < 0) {
      EXPECT_EQ(f.Count(), 0) << c.text;
    }
    if (c.classes[0] != '\0') {
      EXPECT_EQ(ClassLetters(f), c.classes) << c.text;
    }
  }
}

TEST(WebAddressRule, AFullTableStopsTheSpanAndKeepsTheCarry) {
  NormFixture f;
  f.Fill(kMaxSpanTokens - 2);
  PatternMatch match{};
  int32_t carry = 0;
  EXPECT_EQ(NormRule_Url(f.context, &match, "www.example.com", 0, &carry), 0);
  EXPECT_EQ(carry, 0);
}

// ---- Noise ----------------------------------------------------------------------------

// Address-shaped noise: neither reader may take more than the text, add
// tokens when it refuses, or run past a buffer (the sanitizer build).
TEST(AddressReaders, NoiseNeverOverrunsOrTakesTooMuch) {
  static const char* const kPieces[] = {"12", "0", "305", "-", "~", "--", ".", ",", " ", "  ", "St", "Main", "Ave",
                                        "Apt", "N", "W", "5th", "ON", "K1A", "0B1", "12345", "www", "com", "ie",
                                        "@", ":", "//", "/", "http", "a", "'", "No", "or", "&", "x.y", "Calif"};
  constexpr int32_t kPieceCount = static_cast<int32_t>(sizeof kPieces / sizeof kPieces[0]);
  // The seed is fixed, so every run makes the same texts and a failure can be repeated. The
  // arithmetic is unsigned, where overflow wraps by definition, and the result comes from the
  // higher bits because the low bits of such a generator repeat after few steps. Values run from 0
  // to 32767.
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  NormFixture f;  // one context, its table cleared before each reading
  for (int32_t round = 0; round < 3000; ++round) {
    std::string text;
    const int32_t pieces = 1 + static_cast<int32_t>(next() % 12);
    for (int32_t i = 0; i < pieces; ++i) text += kPieces[next() % kPieceCount];
    // About one text in eight ends in 40 copies of one letter, to reach the readers' handling of
    // words much longer than the pieces above can give.
    if (next() % 8 == 0) text += std::string(40, static_cast<char>('a' + next() % 26));
    const auto length = static_cast<int32_t>(text.size());
    PatternMatch match{};
    // The one context is reused for all rounds, so the table must be emptied before each reader.
    // Without this the check that a refusal adds nothing would count tokens of an earlier reading.
    TextNormaliser_ResetTokens(f.context);
    const int32_t r = NormRule_Address(f.context, &match, text.c_str(), 0);
    EXPECT_LE(r, length) << text;
    if (r < 0) {
      EXPECT_EQ(f.Count(), 0) << text;
    }
    // Both states are tried on the same text, since the carry decides whether a text may be read
    // as the continued path of an address before it.
    for (int32_t carryIn = 0; carryIn <= 1; ++carryIn) {
      TextNormaliser_ResetTokens(f.context);
      int32_t carry = carryIn;
      const int32_t u = NormRule_Url(f.context, &match, text.c_str(), 0, &carry);
      EXPECT_LE(u, length) << text;
      if (u < 0) {
        EXPECT_EQ(f.Count(), 0) << text;
      }
    }
  }
  // A segment longer than a token is cut into pieces, not past its buffers.
  const std::string longName = "www." + std::string(3000, 'b') + ".com";
  // The text is 3008 bytes with one segment of 3000 letters. Only the bound on the token count is
  // checked, not the words or the number of pieces.
  TextNormaliser_Run(longName.c_str(), f.context, 0);
  EXPECT_LE(f.Count(), kMaxSpanTokens);
}

// ---- Tables ------------------------------------------------------------------------------

TEST(WebAddressTables, ListsAreSortedAndSearchable) {
  // Strictly less, so a duplicate row fails as well as a misplaced one. The rows are wrapped in
  // std::string because comparing the bare pointers would compare addresses, not text.
  for (int32_t i = 0; i + 1 < CountryDomainCount; ++i)
    EXPECT_LT(std::string(CountryDomainList[i]), std::string(CountryDomainList[i + 1])) << i;
  for (int32_t i = 0; i < CountryDomainCount; ++i)
    EXPECT_EQ(NormList_FindString(CountryDomainList, CountryDomainList[i], CountryDomainCount, 'I'), i);
  for (int32_t i = 0; i < UrlSchemeCount; ++i) {
    const std::string scheme = UrlSchemeList[i];
    EXPECT_EQ(scheme.substr(scheme.size() - 3), "://") << scheme;
  }
}

// ---- Postal codes and house numbers --------------------------------------------------

TEST(PostalCodes, ClassesByShape) {
  // The expected kinds: 1 is the first half of a letter and digit code, 2 the second half, 3 both
  // halves joined by a blank or a hyphen, 4 and 5 are that many digits, 10 is five and four
  // digits, and 0 is no code. Some letters are refused by place, as in W1A, K1D and 0O1. A caller
  // that already has a telephone number gets 0 even for a well-formed code.
  const struct {
    const char* code;
    int32_t callerClass;
    int32_t kind;
  } cases[] = {
      {"K1A 0B1", 0, 3}, {"K1A-0B1", 0, 3}, {"K1A", 0, 1},   {"0B1", 0, 2},        {"W1A", 0, 0},
      {"K1D", 0, 0},     {"0D1", 0, 0},     {"Z1A 0B1", 0, 0}, {"K1A 0O1", 0, 0},  {"12345-6789", 0, 10},
      {"12345 6789", 0, 10}, {"12345-678a", 0, 0}, {"1234", 0, 4}, {"12345", 0, 5}, {"123456", 0, 0},
      {"12a4", 0, 0},    {"K1A 0B1", kTokenTelephone, 0}, {"12345", kTokenTelephone, 0}, {"", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PostalCode_Classify(c.code, c.callerClass), c.kind) << c.code;
}

TEST(HouseNumbers, ReadAsAddressesSayThem) {
  // Up to four digits are read in groups from the right: 1234 is 12 and 34, 305 is 3 and 05, 0123
  // is a lone zero and then 1 and 23. Round hundreds and thousands have their own reading, and
  // 2005 is "two thousand five" while 1905 is "nineteen oh five". With five digits, 12000 is still
  // a thousand but 12345 goes digit by digit. The mode changes only how a zero is said: 07 is "oh
  // seven" with 0 and "zero seven" with 1.
  const struct {
    const char* digits;
    int32_t zeroMode;
    const char* words;
  } cases[] = {
      {"7", 0, "seven"},
      {"0", 0, "oh"},
      {"07", 1, "zero seven"},
      {"07", 0, "oh seven"},
      {"00", 0, "oh oh"},
      {"42", 0, "forty two"},
      {"305", 0, "three oh five"},
      {"123", 0, "one twenty three"},
      {"500", 0, "five hundred"},
      {"1200", 0, "twelve hundred"},
      {"2000", 0, "two thousand"},
      {"2005", 0, "two thousand five"},
      {"1905", 0, "nineteen oh five"},
      {"1010", 0, "ten ten"},
      {"1234", 0, "twelve thirty four"},
      {"0123", 0, "oh one twenty three"},
      {"12000", 0, "twelve thousand"},
      {"12345", 0, "one two three four five"},
      {"123456", 0, "one two three four five six"},
  };
  for (const auto& c : cases) {
    // The buffer starts with "x" so that the comparison also proves the words replace what was
    // there and are not appended to it.
    char out[kWordLineBytes] = "x";
    EXPECT_EQ(Address_NumberToWords(out, sizeof out, c.digits, c.zeroMode), 1) << c.digits;
    EXPECT_STREQ(out, c.words) << c.digits;
  }
  char out[kWordLineBytes];
  EXPECT_EQ(HouseNumber_ToWords(out, sizeof out, "305", 0), 1);
  EXPECT_STREQ(out, "three oh five");
  EXPECT_EQ(HouseNumber_ToWords(out, sizeof out, "305", 2), 1);  // a spelling class
  EXPECT_STREQ(out, "three oh five");
  EXPECT_EQ(HouseNumber_ToWords(out, sizeof out, "1200", 2), 1);
  EXPECT_STREQ(out, "one two oh oh");
  // Too small an output: nothing written, whatever part would have fitted.
  char small[12] = "x";
  // "twelve thirty four" needs 19 bytes with its end mark and the buffer has 12. The word "twelve"
  // alone would fit, but the output must be empty, so a caller cannot speak half a number.
  EXPECT_EQ(Address_NumberToWords(small, sizeof small, "1234", 0), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(Address_NumberToWords(out, sizeof out, "12a", 0), 0);
}

TEST(HouseNumbers, SpellingAndTypeStrings) {
  char out[kWordLineBytes];
  EXPECT_EQ(Address_SpellCharacters(out, sizeof out, "12B", 0), 1);
  EXPECT_STREQ(out, "one two B");
  EXPECT_EQ(Address_SpellCharacters(out, sizeof out, "A-10", 1), 1);
  EXPECT_STREQ(out, "A  one zero");  // the hyphen is a blank of its own
  EXPECT_EQ(Address_SpellCharacters(out, sizeof out, "4/5", 0), 1);
  EXPECT_STREQ(out, "four");  // any other mark ends the spelling
  char small[8];
  EXPECT_EQ(Address_SpellCharacters(small, sizeof small, "123", 0), 0);
  EXPECT_STREQ(small, "");

  // In a type string a run of digits is a single N, each letter is its own A, a separator is S and
  // any other mark is X: "12" gives "N" but "ab" gives "AA". The type does not show case, which is
  // why "B" and "b" share the type "A" and still differ in kind. '&' counts as a separator too,
  // yet only a hyphen makes a range of kind 4.
  const struct {
    const char* item;
    const char* type;
    int32_t kind;
  } items[] = {
      {"12", "N", 2},       {"B", "A", 1},        {"b", "A", 0},      {"B12", "AN", 3},
      {"12-14", "NSN", 4},  {"A-B", "ASA", 4},    {"A1-B2", "ANSAN", 4}, {"12&14", "NSN", 0},  // '&' is no range mark
      {"12.5", "NXN", 0},   {"ab", "AA", 0},
  };
  for (const auto& c : items) {
    EXPECT_EQ(Address_TypeString(out, sizeof out, c.item, kAddressItemSeparators), 1) << c.item;
    EXPECT_STREQ(out, c.type) << c.item;
    EXPECT_EQ(Address_ItemKind(c.item), c.kind) << c.item;
  }
  EXPECT_EQ(Address_TypeString(out, sizeof out, "", kAddressItemSeparators), 0);
  // Thirty digits would be just one N, so this refusal comes from the length of the item and not
  // from the length of the result.
  EXPECT_EQ(Address_TypeString(out, sizeof out, "123456789012345678901234567890", kAddressItemSeparators), 0);
  EXPECT_EQ(Address_ItemKind("123456789012345678901234567890"), 0);

  // The pattern and its length are both changed in place: the Q at the end is cut off and the
  // length falls from 5 to 4. On a refusal both stay as they were, which the lower-case pattern
  // shows before the last argument of 1 lets it match.
  char pattern[8] = "SNZZQ";
  int32_t length = 5;
  EXPECT_EQ(HouseNumber_MatchReadingPattern(pattern, &length, 0), 1);
  EXPECT_EQ(length, 4);
  EXPECT_STREQ(pattern, "SNZZ");
  char lower[4] = "sq";
  length = 2;
  EXPECT_EQ(HouseNumber_MatchReadingPattern(lower, &length, 0), 0);
  EXPECT_STREQ(lower, "sq");
  EXPECT_EQ(HouseNumber_MatchReadingPattern(lower, &length, 1), 1);
  EXPECT_EQ(length, 1);

  EXPECT_EQ(Address_NumberWord(out, sizeof out, "no"), 1);
  EXPECT_STREQ(out, "Number");
  EXPECT_EQ(Address_NumberWord(out, sizeof out, "#"), 1);
  EXPECT_EQ(Address_NumberWord(out, sizeof out, "Nos"), 0);
  EXPECT_EQ(Address_NumberWord(out, 4, "No"), 0);
}

TEST(AddressItems, NumbersJoinedByOrAndOrARange) {
  // The result is the 10 bytes already consumed plus those of the joiner and the second item: " or
  // 14" has 6, giving 16, and "/14 Main" gives 13 because only "/14" is taken. A plain 10 means
  // nothing after the item was joined, and -1 means no reading, with the words left empty.
  const struct {
    const char* item;
    const char* after;
    int32_t result;  // with 10 bytes consumed before
    const char* words;
  } cases[] = {
      {"12", " or 14", 16, "twelve or fourteen"},
      {"12", " & 14", 15, "twelve and fourteen"},
      {"12", "-14", 13, "twelve to fourteen"},
      {"12", "/14 Main", 13, "twelve and fourteen"},
      {"B", "-C", 12, "B to C"},
      {"B12", " and B14", 18, "B twelve and B fourteen"},
      {"12", "", 10, "twelve"},
      {"12", ".", 10, "twelve"},
      {"12", "  or 14", 10, "twelve"},  // two blanks end it
      {"12", " or B", 10, "twelve"},    // a number joins only a number
      {"12", " -14", 10, "twelve"},     // a blank before the joiner and none after it
      {"12", " Main", -1, ""},          // no joiner
      {"12-14", "", 10, ""},            // a whole range item is read elsewhere
      {"ab", " or 14", -1, ""},
  };
  for (const auto& c : cases) {
    char words[kWordLineBytes] = "";
    EXPECT_EQ(Address_ReadItems(words, sizeof words, c.item, 10, c.after), c.result) << c.item << c.after;
    EXPECT_STREQ(words, c.words) << c.item << c.after;
  }
  char small[16] = "";
  // "twelve or fourteen" needs 19 bytes and the buffer has 16. The result is 0 and nothing is
  // written, so too little room can be told from the -1 for text that does not read as items.
  EXPECT_EQ(Address_ReadItems(small, sizeof small, "12", 2, " or 14"), 0);
  EXPECT_STREQ(small, "");
}

TEST(StreetWords, OrdinalsAndNameWords) {
  // The suffix must agree with the number: 21 takes "st" but 11, 12 and 13 take "th", also at the
  // end of a longer number such as 112. A comma between digits is allowed; a mark after the
  // suffix, capitals, or a suffix without a digit before it are not.
  for (const char* yes : {"21st", "112th", "1,003rd", "2nd", "11th", "13th", "100th", "4th"})
    EXPECT_EQ(Street_OrdinalSuffix(yes), 1) << yes;
  for (const char* no : {"11st", "12nd", "13rd", "3th", "st", "1st.", "a1st", "21ST", ",st"})
    EXPECT_EQ(Street_OrdinalSuffix(no), 0) << no;

  // These are arrays and not pointers to literals because the functions write into their argument:
  // a hyphen becomes a blank, as "O'Neil-Smith" shows, and writing to a string literal is
  // undefined.
  char the[] = "The";
  char small[] = "the";
  char hyphened[] = "O'Neil-Smith";
  char dotted[] = "St.";
  char digits[] = "Main2";
  EXPECT_EQ(Street_IsNameWord(the), 0);
  EXPECT_EQ(Street_IsNameWord(small), 1);
  EXPECT_EQ(Street_IsNameWord(hyphened), 1);
  EXPECT_STREQ(hyphened, "O'Neil Smith");
  EXPECT_EQ(Street_IsNameWord(dotted), 1);
  EXPECT_EQ(Street_IsNameWord(digits), 0);
  char plain[] = "Wilkes-Barre";
  char withDot[] = "St.-Jean";
  EXPECT_EQ(Street_HyphensToBlanks(plain), 1);
  EXPECT_STREQ(plain, "Wilkes Barre");
  EXPECT_EQ(Street_HyphensToBlanks(withDot), 0);
  char empty[] = "";
  EXPECT_EQ(Street_HyphensToBlanks(empty), 0);
}

// ---- Street and region lists --------------------------------------------------------------

struct AbbrevTable {
  const char* name;
  const AbbrevEntry* rows;
  int32_t count;
  // Written out by hand in the test, apart from the count the table itself exports, so a row lost
  // or added by mistake shows up. A deliberate change to a table has to change this number too.
  int32_t expected;
};

struct StringTable {
  const char* name;
  const char* const* rows;
  int32_t count;
  int32_t expected;
};

TEST(AddressLists, RowCountsSizesAndOrder) {
  const AbbrevTable abbrevs[] = {
      {"street", StreetAbbrevList, kStreetAbbrevCount, 346},   {"compass", AddressCompassAbbrevList, kAddressCompassAbbrevCount, 12},
      {"unit", AddressUnitAbbrevList, kAddressUnitAbbrevCount, 13}, {"floor", AddressFloorAbbrevList, kAddressFloorAbbrevCount, 7},
      {"mount", AddressMountSaintList, kAddressMountSaintCount, 2},   {"state", StateCodeList, kStateCodeCount, 60},
      {"province", ProvinceCodeList, kProvinceCodeCount, 13},
  };
  for (const AbbrevTable& t : abbrevs) {
    EXPECT_EQ(t.count, t.expected) << t.name;
    for (int32_t i = 0; i < t.count; ++i) {
      const AbbrevEntry& e = t.rows[i];
      EXPECT_GT(std::strlen(e.key), 0u) << t.name << " " << i;
      // strnlen stops at the size of the field, so a result equal to that size means the text
      // fills it and has no end mark.
      EXPECT_LT(strnlen(e.key, sizeof e.key), sizeof e.key) << t.name << " " << i;
      EXPECT_LT(strnlen(e.expansion, sizeof e.expansion), sizeof e.expansion) << t.name << " " << i;
      EXPECT_GT(std::strlen(e.expansion), 0u) << t.name << " " << e.key;
      if (i > 0) {
        // The comparison ignores case, as the search with 'I' does, so two keys that differ only
        // in case fail here as duplicates.
        EXPECT_LT(Str_CaseCompare(t.rows[i - 1].key, e.key), 0) << t.name << " " << e.key;
      }
      EXPECT_EQ(NormList_FindAbbrev(t.rows, e.key, t.count, 'I'), i) << t.name << " " << e.key;
    }
  }
  const StringTable strings[] = {
      {"street words", StreetWordList, kStreetWordCount, 211}, {"compass words", AddressCompassWords, kAddressCompassWordCount, 8},
      {"unit words", AddressUnitWords, kAddressUnitWordCount, 23}, {"floor words", AddressFloorWords, kAddressFloorWordCount, 9},
      {"state names", StateNameList, kStateNameCount, 61},       {"province names", ProvinceNameList, kProvinceNameCount, 13},
      {"australia", StateNameListAustralia, kAustralianStateCount, 8},
  };
  for (const StringTable& t : strings) {
    EXPECT_EQ(t.count, t.expected) << t.name;
    for (int32_t i = 0; i < t.count; ++i) {
      EXPECT_LT(std::strlen(t.rows[i]), sizeof AbbrevEntry{}.expansion) << t.name << " " << t.rows[i];
      if (i > 0) {
        EXPECT_LT(Str_CaseCompare(t.rows[i - 1], t.rows[i]), 0) << t.name << " " << t.rows[i];
      }
      EXPECT_EQ(NormList_FindString(t.rows, t.rows[i], t.count, 'I'), i) << t.name << " " << t.rows[i];
    }
  }
}

TEST(AddressLists, TellingRowsAndStateRows) {
  const struct {
    const char* key;
    const char* word;
  } street[] = {{"ALLEE", "Alley"}, {"AVE", "Avenue"}, {"BLVD", "Boulevard"}, {"CIR", "Circle"}, {"CT", "Court"},
                {"DR", "Drive"},    {"HWY", "Highway"}, {"LN", "Lane"},         {"PKWY", "Parkway"}, {"RD", "Road"},
                {"ST", "Street"},   {"STR", "Street"},  {"XRD", "Crossroad"},   {"ave", "Avenue"}};
  for (const auto& c : street) {
    const int32_t i = NormList_FindAbbrev(StreetAbbrevList, c.key, kStreetAbbrevCount, 'I');
    // Asserted because the index is used right below, and a key that is not found gives a negative
    // one.
    ASSERT_GE(i, 0) << c.key;
    EXPECT_STREQ(StreetAbbrevList[i].expansion, c.word) << c.key;
  }
  EXPECT_LT(NormList_FindAbbrev(StreetAbbrevList, "AVENUEX", kStreetAbbrevCount, 'I'), 0);
  // Every street expansion but the bayou's spelling is itself a street word
  // (the plural abbreviations of trails and tunnels read the singular).
  for (const AbbrevEntry& e : StreetAbbrevList) {
    if (std::strcmp(e.expansion, "Bayou") == 0) continue;
    EXPECT_GE(NormList_FindString(StreetWordList, e.expansion, kStreetWordCount, 'I'), 0) << e.key;
  }

  EXPECT_STREQ(StateCodeList[0].key, "AK");
  EXPECT_STREQ(StateCodeList[kStateCodeCount - 1].key, "WY");
  EXPECT_STREQ(StateCodeList[NormList_FindAbbrev(StateCodeList, "DC", kStateCodeCount, 'I')].expansion, "D.C.");
  // Each entry stores the index of its state in StateCodeList, so inserting or moving a row there
  // means these indexes must be updated too. The order here is by strcmp, which respects case,
  // unlike the tables above, and the search is exact to match: "Ala" is found and "ala" is not.
  for (int32_t i = 0; i < kStateAbbrevCount; ++i) {
    const StateAbbrevEntry& e = StateAbbrevList[i];
    EXPECT_GE(e.row, 0) << e.key;
    EXPECT_LT(e.row, kStateCodeCount) << e.key;
    if (i > 0) {
      EXPECT_LT(std::strcmp(StateAbbrevList[i - 1].key, e.key), 0) << e.key;
    }
    EXPECT_EQ(StateAbbrev_FindRow(e.key), e.row) << e.key;
  }
  const struct {
    const char* abbrev;
    const char* code;
  } rows[] = {{"Ala", "AL"}, {"Ariz", "AZ"}, {"Wyo", "WY"}, {"N.Mex", "NM"}, {"Penna", "PA"}, {"W.Va", "WV"}};
  for (const auto& c : rows) {
    const int32_t row = StateAbbrev_FindRow(c.abbrev);
    ASSERT_GE(row, 0) << c.abbrev;
    EXPECT_STREQ(StateCodeList[row].key, c.code) << c.abbrev;
  }
  // Pins the indexes themselves: AK is row 0, so Alabama is 1, and Wyoming is the last of 60 rows
  // at 59.
  EXPECT_EQ(StateAbbrev_FindRow("Ala"), 1);
  EXPECT_EQ(StateAbbrev_FindRow("Ariz"), 4);
  EXPECT_EQ(StateAbbrev_FindRow("Wyo"), 59);
  EXPECT_EQ(StateAbbrev_FindRow("ala"), -1);  // exact
  EXPECT_EQ(StateAbbrev_FindRow("Xyz"), -1);
}

}  // namespace
