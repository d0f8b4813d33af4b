/*
 * Checks the regular-expression code from pattern text to result code. Regex_CompileList turns an
 * array of patterns, ended by an empty string, into a RegexList with one entry per pattern, null
 * where a pattern is malformed. Regex_ExecList then runs one entry by index on a text and returns
 * 1 for a match, 0 for none and a negative code for a refused call. Most tests go through
 * MatchOne, which does both steps for a single pattern; others inspect the compiled entries or
 * walk the program bytes. The last tests run the built-in attribute patterns, where an index is a
 * position in MarkupTagPatterns.
 */
#include "core/kx_regex.h"
#include "markup/tag_patterns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Lets ListPtr own what Regex_CompileList returns. A list put together by hand from local objects
// must not be given to it.
struct ListDeleter {
  void operator()(RegexList* list) const { Regex_FreeList(list); }
};
using ListPtr = std::unique_ptr<RegexList, ListDeleter>;

// Compiles the patterns as one list (the terminating empty string is added).
ListPtr CompileList(std::vector<const char*> patterns) {
  // Without the terminator the compiler would read past the array. An empty string passed by the
  // caller ends the list sooner, and the patterns after it are dropped.
  patterns.push_back("");
  return ListPtr(Regex_CompileList(patterns.data()));
}

// A result of -3 means the pattern did not compile and -5 that the text is empty. An empty pattern
// yields a null list, so a non-empty text then gives -1.
int32_t MatchOne(const std::string& pattern, const std::string& text) {
  ListPtr list = CompileList({pattern.c_str()});
  return Regex_ExecList(text.c_str(), list.get(), 0);
}

// Groups(3) is "(a)(a)(a)", which needs three 'a' bytes to match.
std::string Groups(int count) {
  std::string pattern;
  for (int i = 0; i < count; ++i) pattern += "(a)";
  return pattern;
}

const char* const* const kTagAttributePatterns = MarkupTagPatterns;
// The ending empty string is not counted. The two indexes below depend on the order of the table,
// so moving or inserting a pattern there means changing them here.
constexpr int32_t kTagAttributePatternCount = 29;
constexpr int32_t kPartOfSpeechPattern = 5;  // 38 groups
constexpr int32_t kEmotionPattern = 24;      // 19 groups

// ---------------------------------------------------------------------------

TEST(RegexExec, ArgumentCodesInCheckOrder) {
  // The unclosed "[" gives a failed entry between two good ones, so index 1 is in range yet cannot
  // be run.
  ListPtr list = CompileList({"a", "[", "b"});
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 3);
  // Several rows break more than one rule, to pin down which check wins. Null text gives -4
  // although the list is null too; empty text gives -5 ahead of the null list (-1) and ahead of
  // the failed entry (-3). Index -1 and index 3 lie just outside a list of three and give -2.
  struct Case {
    const char* text;
    const RegexList* list;
    int32_t index;
    int32_t expected;
  } cases[] = {
      {nullptr, nullptr, -7, -4}, {"", nullptr, -7, -5},    {"a", nullptr, 0, -1},
      {"a", list.get(), -1, -2},  {"a", list.get(), 3, -2}, {"", list.get(), 1, -5},
      {"a", list.get(), 1, -3},   {"xa", list.get(), 0, 1}, {"xb", list.get(), 0, 0},
      {"b", list.get(), 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Regex_ExecList(c.text, c.list, c.index), c.expected)
        << (c.text ? c.text : "(null)") << " index " << c.index;
  }
}

TEST(RegexExec, EmptyTextIsRefusedEvenWherePatternMatchesEmpty) {
  for (const char* pattern : {"^", "[a]*", "$", "^$"}) EXPECT_EQ(MatchOne(pattern, ""), -5) << pattern;
}

TEST(RegexExec, ProgramWithoutMarkerNeverMatches) {
  // The smallest program: the marker byte and one end node, which is a code and two more bytes, so
  // the size is 4.
  const uint8_t withMarker[] = {kRegexMarker, kRegexEnd, 0, 0};
  const uint8_t withoutMarker[] = {0x00, kRegexEnd, 0, 0};
  // Both entries have no first byte, no anchor and no required literal, so no shortcut can reject
  // the text and the marker alone decides the result.
  RegexPattern good{0, 0, nullptr, 4, withMarker};
  RegexPattern bad{0, 0, nullptr, 4, withoutMarker};
  RegexPattern* entries[] = {&good, &bad};
  RegexList list{2, entries};
  EXPECT_EQ(Regex_ExecList("x", &list, 0), 1);
  EXPECT_EQ(Regex_ExecList("x", &list, 1), 0);
}

TEST(RegexList, BuildsOneEntryPerPatternUpToTheEmptyOne) {
  EXPECT_EQ(Regex_CompileList(nullptr), nullptr);
  const char* emptyFirst[] = {"", "a", ""};
  // An array that starts with the empty string gives a null list, not a list of zero entries. The
  // next call therefore returns -1 and there is nothing to free.
  EXPECT_EQ(Regex_CompileList(emptyFirst), nullptr);
  EXPECT_EQ(Regex_ExecList("a", Regex_CompileList(emptyFirst), 0), -1);
  Regex_FreeList(nullptr);

  const char* stopsEarly[] = {"a", "", "b", ""};
  ListPtr shortList(Regex_CompileList(stopsEarly));
  ASSERT_NE(shortList, nullptr);
  EXPECT_EQ(shortList->count, 1);
  // "b" stands after the terminator and is not compiled, so index 1 is out of range (-2), not a
  // failed entry (-3).
  EXPECT_EQ(Regex_ExecList("b", shortList.get(), 1), -2);

  // A null entry is a pattern that fails; it neither ends the array nor
  // disturbs its neighbours.
  ListPtr withNull = CompileList({"a", nullptr, "(", "b"});
  ASSERT_NE(withNull, nullptr);
  EXPECT_EQ(withNull->count, 4);
  EXPECT_EQ(Regex_ExecList("ab", withNull.get(), 0), 1);
  EXPECT_EQ(Regex_ExecList("ab", withNull.get(), 1), -3);
  EXPECT_EQ(Regex_ExecList("ab", withNull.get(), 2), -3);
  EXPECT_EQ(Regex_ExecList("ab", withNull.get(), 3), 1);
}

TEST(RegexCompile, MalformedPatternsLeaveAFailedEntry) {
  // The kinds of error are: an operator with nothing before it ("*a"), an operator on an operator
  // ("a**"), * or + on something that can match nothing ("(a*)+", "(|a)+"), a range that runs
  // backwards ("[z-a]"), an unclosed set, unbalanced parentheses and a backslash at the end.
  const char* const failing[] = {
      "a**",   "*a",   "^*",   "(a*)+", "[z-a]", "[b-a]", "a+?",  "a?*", "a|*b", "(*a)", "(+)", "$+", "()*",
      "(|a)+", "(a|)*", "[abc", "[]",    "[^]",  "[a-",  "ab\\", "\\",   "(a",  "a)", ")", "((a)",
  };
  for (const char* pattern : failing) EXPECT_EQ(MatchOne(pattern, "a"), -3) << pattern;

  // Unlike * and +, the ? operator may follow something that can match nothing. An alternative may
  // be empty, and a ] directly after [ or [^ is an ordinary member of the set.
  const char* const accepted[] = {"^?", "$?", "()?", "(a*)?", "[a-a]", "\\*", "a|", "|", "()", "[]]", "[^]]"};
  // Only -3 is ruled out, since some of these compile and still do not match: "\\*" wants a star
  // and gives 0 on "a".
  for (const char* pattern : accepted) EXPECT_NE(MatchOne(pattern, "a"), -3) << pattern;
}

TEST(RegexExec, MatchingSemantics) {
  // Two rows traced: in "(^a|b)c" on "xac" the ^ holds only at the start of the text, so the 'a'
  // at offset 1 does not count and the result is 0. In "^(a|ab)(c|bcd)$" on "abcd" the first group
  // takes "a", then "c" fails on 'b' and "bcd" reaches the end, giving 1.
  struct Case {
    const char* pattern;
    const char* text;
    int32_t expected;
  } cases[] = {
      // Anchors: without ^ anywhere, without $ the text may go on.
      {"bc", "abcd", 1}, {"^bc", "abcd", 0}, {"bc$", "abcd", 0}, {"cd$", "abcd", 1}, {"^abcd$", "abcd", 1},
      {"a^b", "a^b", 0}, {"(^a|b)c", "xac", 0}, {"(^a|b)c", "ac", 1}, {"(^a|b)c", "xbc", 1},
      {"a$|b", "ca", 1}, {"a$|b", "ac", 0},
      // A starred one-byte literal matches every text at its first position.
      {"a*", "b", 1}, {"a*", "xyz", 1}, {"^a*$", "aaa", 1}, {"^a*$", "aab", 0},
      // An operator governs only the last byte of a run.
      {"^ab*c$", "ac", 1}, {"^ab*c$", "abbbc", 1}, {"^ab*c$", "abab", 0},
      {"^abc+$", "abccc", 1}, {"^abc+$", "ab", 0}, {"^ab?$", "a", 1}, {"^ab?$", "ab", 1}, {"^ab?$", "abb", 0},
      // One-byte atoms, which never match the terminating NUL.
      {"^a.c$", "abc", 1}, {"^a.c$", "ac", 0}, {"x.", "x", 0}, {"x[^a]", "x", 0}, {"x[a]", "x", 0},
      {"^[^a]$", "b", 1}, {"^[^a]$", "a", 0},
      // Sets.
      {"^[]a]+$", "]a]", 1}, {"^[]a]+$", "b", 0}, {"^[-a]$", "-", 1}, {"^[a-]$", "-", 1},
      {"^[a-c]+$", "abcb", 1}, {"^[a-c]+$", "abd", 0}, {"^[^]a]$", "]", 0}, {"^[^]a]$", "b", 1},
      {"^[a\\]$", "\\", 1}, {"^[a\\]$", "]", 0}, {"^[\x80-\xff]$", "\xe9", 1}, {"^[\x80-\xff]$", "e", 0},
      {"^[a-a]$", "a", 1}, {"^[+-]5$", "-5", 1},
      // Escapes.
      {"^a\\.b$", "a.b", 1}, {"^a\\.b$", "axb", 0}, {"^\\**$", "***", 1}, {"^\\(\\)$", "()", 1},
      // Groups and alternation with backtracking.
      {"^(ab)+$", "ababab", 1}, {"^(ab)+$", "aba", 0}, {"^(ab)*c$", "c", 1}, {"^(ab)*c$", "ababc", 1},
      {"^(ab)*c$", "abac", 0}, {"^(ab)?c$", "abc", 1}, {"^(ab)?c$", "ababc", 0}, {"^(a|ab)c$", "abc", 1},
      {"^(a|ab)(c|bcd)$", "abcd", 1}, {"^(a|)b$", "b", 1}, {"^(a|)b$", "ab", 1}, {"x|", "q", 1},
      {"^a.*b$", "axxbyyb", 1}, {"^a.*b$", "axxbyy", 0}, {"^a*ab$", "aaab", 1}, {"^[ab]*b$", "abab", 1},
      {"^x[0-9]+$", "x", 0}, {"^x[0-9]+$", "x12", 1}, {"^(a+|b)+$", "aabab", 1},
      // Shortcut patterns: a first byte, a required literal, an anchor.
      {"ab*c", "aXac", 1}, {"ab*c", "aXa", 0}, {"xyz", "xxyz", 1}, {"x*abc", "zzabc", 1}, {"x*abc", "zzab", 0},
      {"(a*b)cd", "aabcd", 1}, {"(a*b)cd", "cd", 0}, {"^ab", "cab", 0}, {"a+bb", "aabb", 1}, {"a+bb", "bb", 0},
      // Groups beyond the ninth keep their own meaning.
      {"^(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)x$", "abcdefghijklx", 1},
      {"^(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)x$", "abcdefghi", 0},
      {"^(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)x$", "abcdefghijZZx", 0},
      {"^(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)x$", "abcdefghijkl", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchOne(c.pattern, c.text), c.expected) << c.pattern << " on " << c.text;
}

TEST(RegexCompile, StartShortcuts) {
  // The compiler notes facts that let a match be ruled out early. "abc" has a fixed first byte;
  // "a*bcd" has none, but any match must contain "bcd". "x*ab|cd" has two alternatives, so neither
  // literal is required. Between literals of equal length the later one is kept, so "x*ab(cdef)gh"
  // yields "gh"; the longer "cdef" is inside a group and does not count.
  struct Case {
    const char* pattern;
    uint8_t firstChar;
    uint8_t anchored;
    const char* required;
  } cases[] = {
      {"abc", 'a', 0, nullptr},     {"^abc", 0, 1, nullptr},  {"a*bcd", 0, 0, "bcd"},
      {"x*ab|cd", 0, 0, nullptr},   {"(a*b)cd", 0, 0, "cd"},  {"(a|b*)xy", 0, 0, "xy"},
      {"a+bb", 0, 0, "bb"},         {"x*=y*\"", 0, 0, "\""},   {"x*ab(cdef)gh", 0, 0, "gh"},
  };
  for (const Case& c : cases) {
    ListPtr list = CompileList({c.pattern});
    ASSERT_NE(list, nullptr);
    const RegexPattern* p = list->patterns[0];
    ASSERT_NE(p, nullptr) << c.pattern;
    EXPECT_EQ(p->firstChar, c.firstChar) << c.pattern;
    EXPECT_EQ(p->anchored, c.anchored) << c.pattern;
    if (c.required == nullptr) {
      EXPECT_EQ(p->required, nullptr) << c.pattern;
    } else {
      ASSERT_NE(p->required, nullptr) << c.pattern;
      EXPECT_STREQ(p->required, c.required) << c.pattern;
    }
  }
}

TEST(RegexCompile, GroupLimit) {
  EXPECT_EQ(MatchOne(Groups(kMaxRegexGroups), std::string(kMaxRegexGroups, 'a')), 1);
  EXPECT_EQ(MatchOne(Groups(kMaxRegexGroups + 1), std::string(kMaxRegexGroups + 1, 'a')), -3);
  // The limit counts groups however they are arranged, so nesting them all must also work right up
  // to it.
  std::string nested = std::string(kMaxRegexGroups, '(') + "a" + std::string(kMaxRegexGroups, ')');
  EXPECT_EQ(MatchOne(nested, "a"), 1);
  EXPECT_EQ(MatchOne("(" + nested + ")", "a"), -3);
}

// Collects the group numbers of the open and close nodes by walking the
// program's nodes in memory order.
void CollectGroupNumbers(const RegexPattern& p, std::multiset<int>* open, std::multiset<int>* close) {
  // Byte 0 is the marker; the nodes start after it.
  int32_t at = 1;
  while (at < p.size) {
    uint8_t code = p.program[at];
    // Every node begins with its code and two more bytes, so this lands on the operand or, for a
    // node without one, on the next node.
    at += 3;
    if (code == kRegexLiteral || code == kRegexSet || code == kRegexExcludedSet) {
      // Literal and set nodes carry a NUL-terminated string. A literal "ab" takes 3 + 2 + 1 = 6
      // bytes; a wrong step here would read text bytes as node codes.
      at += static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(p.program + at))) + 1;
    } else if (code == kRegexOpenGroup || code == kRegexCloseGroup) {
      (code == kRegexOpenGroup ? open : close)->insert(p.program[at]);
      at += 1;
    }
  }
}

TEST(RegexCompile, EveryGroupHasItsOwnNumber) {
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  const RegexPattern* p = list->patterns[kPartOfSpeechPattern];
  ASSERT_NE(p, nullptr);
  // Multisets keep duplicates, so a number given to two groups makes the comparison fail, where a
  // plain set would hide it.
  std::multiset<int> open, close, expected;
  for (int n = 1; n <= 38; ++n) expected.insert(n);
  CollectGroupNumbers(*p, &open, &close);
  EXPECT_EQ(open, expected);
  EXPECT_EQ(close, expected);
}

TEST(RegexCompile, ProgramSizeLimit) {
  // Marker, branch, literal node, the bytes and their NUL, end node.
  const size_t overhead = 1 + 3 + 3 + 1 + 3;
  // The overhead is 11 bytes, so this program comes to kMaxRegexProgram - 1 bytes, the largest
  // that is accepted. One more 'a' reaches the limit and gives -3.
  std::string largest(kMaxRegexProgram - 1 - overhead, 'a');
  EXPECT_EQ(MatchOne(largest, "x" + largest), 1);
  EXPECT_EQ(MatchOne(largest + "a", largest + "a"), -3);
  // A count of 200000 would wrap to 3392 in 16 bits and look small, so the limit has to be tested
  // on the full size.
  EXPECT_EQ(MatchOne(std::string(200000, 'a'), "a"), -3);
}

TEST(RegexExec, LinksSpanLongPrograms) {
  // The node after the group, and the second alternative below, lie more than 20000 bytes further
  // on, so a link must hold offsets of that size.
  std::string run(20000, 'a');
  EXPECT_EQ(MatchOne("x(" + run + ")y", "x" + run + "y"), 1);
  EXPECT_EQ(MatchOne("x(" + run + ")y", "x" + run + "z"), 0);
  EXPECT_EQ(MatchOne("^(" + run + "|b)c$", "bc"), 1);
  EXPECT_EQ(MatchOne("^(" + run + "|b)c$", run + "c"), 1);
  EXPECT_EQ(MatchOne("^(" + run + "|b)c$", "ac"), 0);
}

TEST(RegexExec, StepLimit) {
  // "^(.)*$" on n bytes takes 3n + 4 matcher calls (the start, three per
  // byte, the failed try past the end and the way out); each empty group
  // adds two. So the two texts below need exactly 5121 and 5122 calls.
  EXPECT_EQ(MatchOne("^(.)*()$", std::string(1705, 'x')), 1);
  // 3 * 1706 + 4 = 5122 calls, one too many. Running out is reported as 0, the same as no match,
  // although this text fits the pattern.
  EXPECT_EQ(MatchOne("^(.)*$", std::string(1706, 'x')), 0);
  EXPECT_EQ(MatchOne("^(.)*$", std::string(1705, 'x')), 1);

  // A long quoted mark name uses the calls up although it would match.
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  const std::string shortName = " name=\"" + std::string(100, 'n') + "\"";
  const std::string longName = " name=\"" + std::string(2000, 'n') + "\"";
  EXPECT_EQ(Regex_ExecList(longName.c_str(), list.get(), 4), 0);
  // The count starts afresh with every call.
  EXPECT_EQ(Regex_ExecList(shortName.c_str(), list.get(), 4), 1);

  // One count serves all start positions: each failed try below costs about
  // four calls per 'b', so the tries at the first two positions use them up
  // before the later position that would match.
  const std::string runs(1000, 'b');
  EXPECT_EQ(MatchOne("(b)*ac", runs + "ac"), 1);
  EXPECT_EQ(MatchOne("(b)*ac", runs + "xac"), 0);
  // With ten 'b' bytes the failed tries cost about 4 * (10 + 9 + ... + 1) = 220 calls, so the
  // search still gets to "ac".
  EXPECT_EQ(MatchOne("(b)*ac", runs.substr(0, 10) + "xac"), 1);
}

TEST(RegexBuiltIn, AllAttributePatternsCompile) {
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  // The other built-in tests pick patterns by position, so a changed count is the first sign that
  // their indexes need to be looked at again.
  ASSERT_EQ(list->count, kTagAttributePatternCount);
  for (int32_t i = 0; i < list->count; ++i) EXPECT_NE(list->patterns[i], nullptr) << "pattern " << i;
}

TEST(RegexBuiltIn, AttributeTexts) {
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  // The rows fix some loose points of the patterns: letter case and spaces around the value do not
  // matter in pattern 3, a name in pattern 4 may itself contain a quote, and in pattern 7 the
  // closing quote may differ from the opening one.
  struct Case {
    int32_t index;
    const char* text;
    // A pattern that failed to compile would give -3, so an expected 0 also shows that the pattern
    // ran and turned the text down.
    int32_t expected;
  } cases[] = {
      {0, " \t\r\n", 1},
      {0, " x", 0},
      {3, " level=\"2\"", 1},
      {3, " LEVEL = \" 3 \" ", 1},
      {3, " level=\"4\"", 0},
      {3, " level=\"2\" x", 0},
      {3, " level=2", 0},
      {4, " name=\"here\"", 1},
      {4, " name=\"a\"b\"", 1},
      {4, " name=\"x", 0},
      {4, "x name=\"y\"", 0},
      {6, " time=\"250\"", 1},
      {6, " time=\"\"", 0},
      {6, " time=\"25a\"", 0},
      {7, " ph='abc'", 1},
      {7, " ph=\"abc'", 1},
      {7, " ph=abc", 0},
      {13, " value=\"120\"", 1},
      {13, " value=\"-5\"", 0},
      {14, " interpret-as=\"date\" format=\"dmy\"", 1},
      {15, " interpret-as=\"date\" format=\"dmy\"", 1},
      {16, " interpret-as=\"date\"", 0},
      {20, "=+15", 1},
      {20, "=-5", 1},
      {20, "=5", 1},
      {20, "=+", 0},
      {20, "=5x", 0},
      {20, "5", 0},
      {21, "=3", 1},
      {21, "=4", 0},
      {22, " sub=\"a b\"", 1},
      {22, " sub=\"\"", 0},
      {23, " level=\"9\"", 1},
      {23, " level=\"10\"", 0},
      {25, " level=\"4\"", 1},
      {25, " level=\"5\"", 0},
      {26, " category=\"emphasis\"", 1},
      {26, " category=\"stress\"", 0},
      {27, " level=\"12\"", 1},
      {27, " level=\"1\"", 0},
      {28, " value=\"ga\"", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Regex_ExecList(c.text, list.get(), c.index), c.expected) << "pattern " << c.index << " on " << c.text;
  }
}

// 19 groups: the category group is group 2, its alternatives groups 3 to 19.
TEST(RegexBuiltIn, EmotionCategoryPattern) {
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  // The closing quote must come right after a known word, which is why "angerx" fails although
  // "anger" is accepted. More attributes may follow, as in the row with a level.
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {
      {" category=\"happiness\"", 1},
      {"category = \" Anger \" ", 1},
      {" category=\"apology\"", 1},  // group 10
      {" category=\"approval\" level=\"2\"", 1},
      {" CATEGORY=\"SUPPORT\"", 1},  // the last group
      {" category=\"suspicion\"", 1},
      {" category=\"joy\"", 0},
      {" category=\"", 0},
      {" category=\"angerx\"", 0},
      {" category=\"anger", 0},
      {" category=anger", 0},
      {" level=\"2\"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Regex_ExecList(c.text, list.get(), kEmotionPattern), c.expected) << c.text;
}

// 38 groups: the tag group is group 2, its alternatives groups 3 to 38.
TEST(RegexBuiltIn, PartOfSpeechPattern) {
  ListPtr list(Regex_CompileList(kTagAttributePatterns));
  ASSERT_NE(list, nullptr);
  // For "JJR" the alternative JJ takes two bytes, then the closing quote fails on 'R' and the
  // matcher must go back for the longer tag. The $ in "prp$" is a plain dollar sign, so "PRPS" is
  // refused. Unlike the emotion pattern, this one allows no further text after the value, as the
  // row ending in x shows.
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {
      {" part=\"NN\"", 1},
      {"part=\"cc\"", 1},
      {" PART = \" prp$ \" ", 1},
      {" part=\"JJR\"", 1},  // after the shorter JJ fails
      {" part=\"WP$\"", 1},
      {" part=\"wrb\"", 1},  // the last group
      {" part=\"VBZ\"", 1},
      {" part=\"XX\"", 0},
      {" part=\"PRPS\"", 0},
      {" part=\"NN\" x", 0},
      {"x part=\"NN\"", 0},
      {" part=\"NN", 0},
      {" part=NN", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Regex_ExecList(c.text, list.get(), kPartOfSpeechPattern), c.expected) << c.text;
  }
}

}  // namespace
