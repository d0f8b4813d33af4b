// What each build's markup pass does differently: the kxml_lang rows, what a
// mark leaves in the text, and which byte pairs the text passes keep whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kx_regex.h"
#include "lang_build.h"
#include "markup/tag_patterns.h"
#include "markup/tag_table.h"

namespace {

// Runs tagged text through the markup pass and compares the text and mark positions that come out
// with what the build's constants select. RunMarkup drives the pass twice over one set of lists,
// marks and open flags, first to measure and then to write, and returns a Pass that outlives those
// buffers. The remaining checks read the tag table and the byte-pair predicates directly.
struct Pass {
  std::string text;
  std::vector<int32_t> marks;
};

Pass RunMarkup(const RegexList* patterns, const std::string& input) {
  TagSpanList lists[kTagKindCount] = {};
  MarkupItemList* marks = nullptr;
  EXPECT_EQ(MarkupItemList_Create(&marks), 1);
  uint8_t open[kMarkupOpenFlagCount] = {};
  MarkupPass pass{};
  pass.patterns = patterns;
  pass.lists = lists;
  pass.marks = marks;
  pass.open = open;
  const auto n = static_cast<int32_t>(input.size());
  TextWriter measure = TextWriter_Measure(n);
  const int32_t length = TextPass_Markup(&pass, input.c_str(), &measure);
  // The extra element keeps the vectors non-empty for an empty result; the writer is still told
  // the length without it.
  std::vector<char> out(static_cast<size_t>(length) + 1);
  std::vector<int32_t> start(static_cast<size_t>(length) + 1), end(static_cast<size_t>(length) + 1);
  std::vector<int32_t> inStart(static_cast<size_t>(n) + 1), inEnd(static_cast<size_t>(n) + 1);
  TextWriter w{out.data(), start.data(), end.data(), length, 0, inStart.data(), inEnd.data(), n};
  EXPECT_EQ(TextPass_Markup(&pass, input.c_str(), &w), length);
  Pass p{std::string(out.data(), static_cast<size_t>(length)), {}};
  for (int32_t i = 0; i < marks->count; ++i) p.marks.push_back(marks->items[i].textPosition);
  for (TagSpanList& list : lists) TagSpanList_Free(&list);
  MarkupItemList_Free(marks);
  return p;
}

TEST(MarkupBuild, TheTableHoldsTheBuildsRows) {
  int32_t rows = 0;
  bool lang = false;
  // A row with a null tag ends the table and is not counted.
  for (const TagRow* row = TagTable.data(); row->tag != nullptr; ++row, ++rows) {
    EXPECT_EQ(row->tag[0], '<');
    EXPECT_EQ(row->tagLength, static_cast<int32_t>(std::strlen(row->tag)));
    if (std::strcmp(row->tag, "<kxml_lang") == 0 || std::strcmp(row->tag, "</kxml_lang") == 0) lang = true;
  }
  // The two extra rows are the opening and closing kxml_lang tags.
  EXPECT_EQ(rows, kMarkupHasLangTag ? 39 : 37);
  EXPECT_EQ(lang, kMarkupHasLangTag);
}

TEST(MarkupBuild, MarksAndLanguageTagsByBuild) {
  RegexList* patterns = Regex_CompileList(MarkupTagPatterns);
  ASSERT_NE(patterns, nullptr);
  const Pass mark = RunMarkup(patterns, "a<kxml_mark name=\"m\"/>b");
  if (kMarkupMarkWritesBlank) {
    EXPECT_EQ(mark.text, "a b");
    EXPECT_EQ(mark.marks, (std::vector<int32_t>{1}));
  } else {
    // The literal is split because a hex escape would take the following 'b' as another digit. The
    // pair fills offsets 1 and 2, and the mark is expected on its second byte.
    EXPECT_EQ(mark.text, "a\x9D\x8F" "b");
    EXPECT_EQ(mark.marks, (std::vector<int32_t>{2}));
  }
  const std::string lang = "<kxml_lang value=\"\">x</kxml_lang>";
  // Without the rows the tags are ordinary text and come out unchanged.
  EXPECT_EQ(RunMarkup(patterns, lang).text, kMarkupHasLangTag ? std::string("\x8D\x8Fx\x9D\x8F") : lang);
  // A '>' after '_' ends the body only where the coding knows no such rule.
  const Pass sub = RunMarkup(patterns, "<kxml_sub alias=\"a_>b\">z</kxml_sub>");
  EXPECT_EQ(sub.text, kMarkupSymbolPairs ? std::string("\x8D\x8F" "a_>b\x9D\x8F")
                                         : std::string("<kxml_sub alias=\"a_>b\">z</kxml_sub>"));
  Regex_FreeList(patterns);
}

TEST(MarkupBuild, MarkerPairsOfTheBuild) {
  EXPECT_EQ(MarkerPair_Is("\x9D\x8F"), 1);
  EXPECT_EQ(MarkerPair_Is("\x9D\x8D"), 1);
  EXPECT_EQ(MarkerPair_Is("\x8D\x8F"), 0);
  EXPECT_EQ(MarkerPair_Is("\x9D"), 0);
  EXPECT_EQ(MarkerPair_Is("\x8F\x9D"), kMarkupSymbolPairs ? 1 : 0);
  EXPECT_EQ(SpecialSymbol_Is("\x8F\x9D" "A"), kMarkupSymbolPairs ? 1 : 0);
  // A pair alone is no symbol: a byte must follow it before the NUL.
  EXPECT_EQ(SpecialSymbol_Is("\x8F\x9D"), 0);
}

}  // namespace
