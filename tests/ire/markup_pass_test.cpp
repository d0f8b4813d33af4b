// The markup pass and the first text pass: tag texts to internal bytes, the
// value lists after pairing, the marks, measure and write passes that agree
// on random markup, the position maps, and markup heard through the
// exported calls on the fixture database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/kx_mem.h"
#include "core/kx_regex.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_text_prepare.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "kxdb/userdict_writer.h"
#include "markup/phoneme_input.h"
#include "markup/say_as.h"
#include "markup/tag_patterns.h"
#include "markup/tag_table.h"
#include "normalise/user_dict.h"

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;

// The byte pairs that stand for tags in the internal text. A closing tag, a pause or a level-1
// break leaves kPoint, a level-3 break kStrong and an opening tag kOpen; an opening emotion tag
// writes kPoint and then kOpen.
const std::string kPoint = "\x9D\x8F";
const std::string kStrong = "\x9D\x8D";
const std::string kOpen = "\x8D\x8F";

// What one markup pass made of a text: measured, then written.
struct MarkupResult {
  std::string text;
  std::vector<int32_t> start, end;  // output maps; the input maps are start = end = 100 + i
  // One list for each tag kind, as pairs of output position and value. A value of -1 marks the
  // place where no enclosing tag is left.
  Entries lists[kTagKindCount];
  std::vector<MarkupItem> marks;
  // Starts at -1, which no real measure gives, so a result that was never filled in cannot pass
  // for an empty text.
  int32_t measuredLength = -1;
  int32_t measuredCounts[kTagKindCount] = {};
  int32_t measuredMarks = 0;
};

class MarkupPassTest : public ::testing::Test {
 protected:
  // The patterns are compiled once and shared by the tests of this suite through the static
  // pointer, which Run hands to each pass.
  static void SetUpTestSuite() { patterns_ = Regex_CompileList(MarkupTagPatterns); }
  static void TearDownTestSuite() {
    Regex_FreeList(patterns_);
    patterns_ = nullptr;
  }

  // Both passes over `input`, as InitialTextProcess runs them; the lists as
  // the write pass left them (paired).
  static MarkupResult Run(const std::string& input) {
    // Runs TextPass_Markup twice with the same MarkupPass, first with a measuring writer and then
    // with buffers of just the measured size. The expectations in here hold for each text a test
    // passes in.
    MarkupResult r;
    TagSpanList lists[kTagKindCount] = {};
    MarkupItemList* marks = nullptr;
    EXPECT_EQ(MarkupItemList_Create(&marks), 1);
    uint8_t open[kMarkupOpenFlagCount] = {};
    uint8_t stack[64];
    // Starts at a value other than 0 so that the check after the write pass proves that the pass
    // itself resets the index.
    int32_t stackIndex = 7;
    MarkupPass pass{};
    pass.patterns = patterns_;
    pass.lists = lists;
    pass.marks = marks;
    pass.open = open;
    pass.stack = stack;
    pass.stackBytes = sizeof stack;
    pass.stackIndex = &stackIndex;

    const auto n = static_cast<int32_t>(input.size());
    TextWriter measure = TextWriter_Measure(n);
    r.measuredLength = TextPass_Markup(&pass, input.c_str(), &measure);
    // The counts are copied now because the write pass fills and pairs the same lists, which can
    // shorten them.
    for (int32_t k = 0; k < kTagKindCount; ++k) r.measuredCounts[k] = lists[k].count;
    r.measuredMarks = pass.markCount;

    std::vector<int32_t> inStart(static_cast<size_t>(n) + 1), inEnd(static_cast<size_t>(n) + 1);
    // Offsetting the input maps by 100 shows that the output maps are copied from them and not
    // made from plain input indexes: input byte 3 must appear as 103.
    for (int32_t i = 0; i < n; ++i) inStart[i] = inEnd[i] = 100 + i;
    // One byte more than measured, for the closing zero. The filler is not zero, so finding a zero
    // at the end shows that the pass wrote it.
    std::vector<char> out(static_cast<size_t>(r.measuredLength) + 1, '\x55');
    // The filler -7 cannot come from the input maps, so a position the pass leaves out stays
    // visible. At least one element is kept so that data() points at storage even when the output
    // is empty.
    r.start.assign(static_cast<size_t>(std::max(r.measuredLength, 1)), -7);
    r.end = r.start;
    TextWriter w{};
    w.out = out.data();
    w.start = r.start.data();
    w.end = r.end.data();
    // The capacity leaves out the byte kept for the closing zero.
    w.capacity = r.measuredLength;
    w.inputStart = inStart.data();
    w.inputEnd = inEnd.data();
    w.inputLength = n;
    const int32_t written = TextPass_Markup(&pass, input.c_str(), &w);
    EXPECT_EQ(written, r.measuredLength) << "measure and write disagree on " << input;
    EXPECT_EQ(out[static_cast<size_t>(written)], '\0');
    EXPECT_EQ(pass.markCount, r.measuredMarks);
    EXPECT_EQ(stackIndex, 0);
    r.text.assign(out.data(), static_cast<size_t>(written));
    // Cuts off the spare element that an empty output would otherwise leave in the maps.
    r.start.resize(static_cast<size_t>(written));
    r.end.resize(static_cast<size_t>(written));
    // The entries are copied out before the list is freed, so the result owns all it holds except
    // what the mark items may point to.
    for (int32_t k = 0; k < kTagKindCount; ++k) {
      for (int32_t i = 0; i < lists[k].count; ++i) r.lists[k].emplace_back(lists[k].positions[i], lists[k].values[i]);
      TagSpanList_Free(&lists[k]);
    }
    for (int32_t i = 0; i < marks->count; ++i) r.marks.push_back(marks->items[i]);
    MarkupItemList_Free(marks);
    return r;
  }

  static RegexList* patterns_;
};

RegexList* MarkupPassTest::patterns_ = nullptr;

std::string Printable(const std::string& s) {
  std::string out;
  // The loop variable is unsigned because a plain char above 0x7F may be negative, and "%02X"
  // would then print it as FFFFFF9D and not as 9D.
  for (const unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", c);
      out += hex;
    }
  }
  return out;
}

// ---- Tag texts to internal bytes ------------------------------------------------

TEST_F(MarkupPassTest, TagTextsBecomeInternalBytes) {
  struct Case {
    const char* name;
    std::string input, output;
  };
  const std::string longName(600, 'n');
  // A tag that is refused must come out byte for byte as it went in. With a substitution the alias
  // replaces the enclosed text, up to the first closing tag. The body cases sit on both sides of
  // the limit: 1535 bytes after the name are accepted and 1536 are not.
  const std::vector<Case> cases = {
      {"level-3 break", "a<kxml_break level=\"3\"/>b", "a" + kStrong + "b"},
      {"level-1 break", "a<kxml_break level=\"1\"/>b", "a" + kPoint + "b"},
      {"short break", "a<kx_break=2>b", "a" + kPoint + "b"},
      {"short break 7 does not fit", "a<kx_break=7>b", "a<kx_break=7>b"},
      {"pause ended by > is declined", "a<kxml_pause time=\"100\">b", "a<kxml_pause time=\"100\">b"},
      {"pause", "<kxml_pause time=\"100\"/>", kPoint},
      {"short pause with a slash", "<kx_pause=100/>", kPoint},
      {"capital pitch", "<KXML_PITCH VALUE=\"150\">x</KXML_PITCH>", kOpen + "x" + kPoint},
      {"opening pitch without attributes", "<kxml_pitch>x", "<kxml_pitch>x"},
      {"closing pitch alone", "x</kxml_pitch>", "x" + kPoint},
      {"emotion", "<kxml_emotion category=\"anger\" level=\"3\">x</kxml_emotion>", kPoint + kOpen + "x" + kPoint},
      {"emotion without level", "<kxml_emotion category=\"anger\">x", "<kxml_emotion category=\"anger\">x"},
      {"prosodic pattern normal", "<kxml_prosodic_pattern category=\"normal\" level=\"1\">",
       "<kxml_prosodic_pattern category=\"normal\" level=\"1\">"},
      {"substitution", "<kxml_sub alias=\"World Health\">WHO</kxml_sub>!", kOpen + "World Health" + kPoint + "!"},
      {"an inner opening tag is part of the enclosed text",
       "<kxml_sub alias=\"a\">x<kxml_sub alias=\"b\">y</kxml_sub>z", kOpen + "a" + kPoint + "z"},
      {"empty alias", "<kxml_sub alias=\"\">word</kxml_sub>", kOpen + kPoint},
      {"say-as sub", "<say-as sub=\"doctor\">Dr</say-as>", kOpen + "doctor" + kPoint},
      {"say-as interpret-as stays text", "<say-as interpret-as=\"date\">x</say-as>",
       "<say-as interpret-as=\"date\">x</say-as>"},
      {"skip", "<kxml_skip>hidden</kxml_skip>shown", kOpen + kPoint + "shown"},
      {"skip without its closing tag", "<kxml_skip>hidden", "<kxml_skip>hidden"},
      {"long part-of-speech name stays text", "<kxml_partofspeech part=\"NN\">x</kxml_partofsp>",
       "<kxml_partofspeech part=\"NN\">x</kxml_partofsp>"},
      {"phoneme without closing tag", "<kxml_phoneme ph=\"x\">word", "<kxml_phoneme ph=\"x\">word"},
      {"closing phoneme alone", "w</kxml_phoneme>", "w</kxml_phoneme>"},
      {"mark", "a<kxml_mark name=\"m\"/>b", "a b"},
      {"mark without attributes", "a<kxml_mark/>b", "a b"},
      {"mark of 600 bytes", "<kxml_mark name=\"" + longName + "\"/>", " "},
      {"'>' after '_' is passed once", "<kxml_sub alias=\"x_>y\">z</kxml_sub>", kOpen + "x_>y" + kPoint},
      {"and only once", "<kxml_sub alias=\"a_>b_>c\">z</kxml_sub>", "<kxml_sub alias=\"a_>b_>c\">z</kxml_sub>"},
      {"body of 1535 bytes", "<kxml_skip" + std::string(1535, ' ') + ">h</kxml_skip>", kOpen + kPoint},
      {"body of 1536 bytes", "<kxml_skip" + std::string(1536, ' ') + ">h</kxml_skip>",
       "<kxml_skip" + std::string(1536, ' ') + ">h</kxml_skip>"},
      // The matcher spends three calls a byte on a quoted value, so the
      // longest value a body can hold stays inside its 5121 calls.
      {"a 1,500-byte name still matches", "<kxml_mark name=\"" + std::string(1500, 'n') + "\"/>", " "},
      {"a symbol whose code is '<'", "\x8F\x9D<kxml_mark/>", "\x8F\x9D<kxml_mark/>"},
      {"marker pair kept", "a\x9D\x8F" "b", "a\x9D\x8F" "b"},
      {"unknown tag", "<kxml_unknown x=\"1\"/>", "<kxml_unknown x=\"1\"/>"},
      {"text ending inside a tag", "a<kxml_pitch value=\"1", "a<kxml_pitch value=\"1"},
  };
  // SCOPED_TRACE adds the case's name to a failure, and Printable keeps the marker bytes readable
  // in it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printable(Run(c.input).text), Printable(c.output));
  }
}

// ---- Value lists after pairing ----------------------------------------------------

TEST_F(MarkupPassTest, ValueListsArePairedAndClamped) {
  struct Case {
    const char* name;
    std::string input;
    TagKind kind;
    Entries entries;
  };
  // Enclosing tags record the position after their pair, while pauses and breaks record the pair's
  // second byte: in "a" plus a pause the pair is at 1 and 2 and the entry at 2. Emotion and
  // pattern values are level times 100 plus a category number, so anger at level 3 is 301, and
  // level 12 is held at 4.
  const std::vector<Case> cases = {
      // Output: <8D8F> a <8D8F> b <9D8F> c <9D8F> d: entries after each pair.
      {"nested pitch", "<kxml_pitch value=\"150\">a<kxml_pitch value=\"180\">b</kxml_pitch>c</kxml_pitch>d",
       kTagKindPitch, {{2, 150}, {5, 180}, {8, 150}, {11, -1}}},
      {"pitch in sequence", "<kx_pitch=150>a</kx_pitch><kx_pitch=60>b</kx_pitch>", kTagKindPitch,
       {{2, 150}, {5, -1}, {7, 60}, {10, -1}}},
      {"pitch 500 is 200", "<kxml_pitch value=\"500\">a</kxml_pitch>", kTagKindPitch, {{2, 200}, {5, -1}}},
      {"speed -5 is 50", "<kx_speed=-5>a</kx_speed>", kTagKindSpeed, {{2, 50}, {5, -1}}},
      {"volume 0 stays 0", "<kxml_volume value=\"0\">a</kxml_volume>", kTagKindVolume, {{2, 0}, {5, -1}}},
      {"opening alone leaves no entry", "<kxml_pitch value=\"150\">a", kTagKindPitch, {}},
      {"closing alone leaves no entry", "a</kxml_pitch>", kTagKindPitch, {}},
      {"unmatched inner closing", "a</kx_pitch><kx_pitch=120>b</kx_pitch>", kTagKindPitch, {{5, 120}, {8, -1}}},
      {"pause clamped", "a<kxml_pause time=\"70000\"/>", kTagKindPause, {{2, 65535}}},
      {"short pause", "<kx_pause=250>", kTagKindPause, {{1, 250}}},
      {"short pause with a sign", "<kx_pause=-3>", kTagKindPause, {{1, 0}}},
      {"break", "a<kxml_break level=\"3\"/>b<kx_break=0>", kTagKindBreak, {{2, 3}, {5, 0}}},
      {"emotion", "<kxml_emotion category=\"ANGER\" level=\"3\">x</kxml_emotion>", kTagKindEmotion,
       {{4, 301}, {7, -1}}},
      {"emotion level 12 counts as 4", "<kxml_emotion category=\"fear\" level=\"12\">x</kxml_emotion>",
       kTagKindEmotion, {{4, 403}, {7, -1}}},
      {"prosodic pattern", "<kxml_prosodic_pattern category=\"emphasis\" level=\"1\">x</kxml_prosodic_pattern>",
       kTagKindPattern, {{2, 101}, {5, -1}}},
      {"prosodic pattern level 4 counts as 2",
       "<kxml_prosodic_pattern category=\"emphasis\" level=\"4\">x</kxml_prosodic_pattern>", kTagKindPattern,
       {{2, 201}, {5, -1}}},
      {"intonation", "<kxml_intonation value=\"300\">x</kxml_intonation>", kTagKindIntonation, {{2, 200}, {5, -1}}},
      {"formant", "<kxml_formant value=\"10\">x</kxml_formant>", kTagKindFormant, {{2, 50}, {5, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkupResult r = Run(c.input);
    EXPECT_EQ(r.lists[c.kind], c.entries);
    // The other lists must stay empty, which shows that a tag records its value under its own kind
    // alone.
    for (int32_t k = 0; k < kTagKindCount; ++k) {
      if (k != c.kind) {
        EXPECT_TRUE(r.lists[k].empty()) << "kind " << k;
      }
    }
  }
}

TEST_F(MarkupPassTest, PairingKeepsTheValueOfTheEnclosingTag) {
  TagSpanList list{};
  // Pairing works like a stack. After 150 and 180 the first -1 returns to 150; 120 opens and
  // closes back to 150; the next -1 closes the outer tag and stays -1.
  const Entries entries = {{1, 150}, {2, 180}, {3, -1}, {4, 120}, {5, -1}, {6, -1}, {7, -1}, {8, 90}};
  ASSERT_EQ(TagSpanList_Reset(&list, static_cast<int32_t>(entries.size())), 1);
  for (size_t i = 0; i < entries.size(); ++i) {
    list.positions[i] = entries[i].first;
    list.values[i] = entries[i].second;
  }
  // Works in place, so the count drops from eight entries to six and the loop below must read it
  // afresh.
  TagSpanList_Pair(&list);
  Entries paired;
  for (int32_t i = 0; i < list.count; ++i) paired.emplace_back(list.positions[i], list.values[i]);
  // The stray closing tag at 7 and the unclosed 90 go.
  EXPECT_EQ(paired, (Entries{{1, 150}, {2, 180}, {3, 150}, {4, 120}, {5, 150}, {6, -1}}));
  TagSpanList_Free(&list);
}

// ---- Marks --------------------------------------------------------------------------

TEST_F(MarkupPassTest, MarksKeepTheirNamesAndStates) {
  // Longer than a mark can keep: the stored name is cut to its first 511 bytes, and its state says
  // so.
  const std::string longName(600, 'q');
  const MarkupResult r =
      Run("a<kxml_mark name=\"first\"/>b<KXML_MARK/>c<kxml_mark NAME=\"" + longName + "\"/>d<kxml_mark name=\"\"/>");
  // A name attribute without a value stays text.
  EXPECT_EQ(Printable(r.text), "a b c d<kxml_mark name=\"\"/>");
  // An ASSERT, because the lines below index three marks. A mark becomes one blank in the text, so
  // the three are at 1, 3 and 5 of "a b c d".
  ASSERT_EQ(r.marks.size(), 3u);
  EXPECT_EQ(r.marks[0].textPosition, 1);
  EXPECT_STREQ(r.marks[0].name, "first");
  EXPECT_EQ(r.marks[0].nameState, KX_MARK_NAME_WHOLE);
  EXPECT_EQ(r.marks[1].textPosition, 3);
  EXPECT_STREQ(r.marks[1].name, "");
  EXPECT_EQ(r.marks[1].nameState, KX_MARK_NAME_EMPTY);
  EXPECT_EQ(r.marks[2].textPosition, 5);
  EXPECT_EQ(std::string(r.marks[2].name), longName.substr(0, 511));
  EXPECT_EQ(r.marks[2].nameState, KX_MARK_NAME_CUT);
  // The blank maps to the whole tag: input bytes 1..25 (maps 100 + i).
  EXPECT_EQ(r.start[1], 101);
  EXPECT_EQ(r.end[1], 125);
}

// ---- Converters -------------------------------------------------------------------

// A span tag writes 0x8D 0x8F and the converter's span when it answers 1,
// and the enclosed text as it stands when it refuses; the closing tag then
// writes its tag point.
TEST_F(MarkupPassTest, SpanTagsWriteTheConverterAnswer) {
  // The expected text is built from what the converter answers when called directly, so these
  // cases check how the pass uses an answer and not which answer is right.
  auto expected = [](int32_t answer, const char* span, const char* enclosed) {
    return kOpen + (answer == 1 ? span : enclosed) + kPoint;
  };
  // Shared by the blocks below. It is read as a span only after an answer of 1, since a refusal
  // may leave the text of an earlier call in it.
  char span[kMarkupFieldBytes];
  {
    SCOPED_TRACE("say-as");
    char content[kMarkupFieldBytes] = "20201225";
    char format[kMarkupFieldBytes] = "";
    char detail[kMarkupFieldBytes] = "";
    const int32_t answer = SayAs_Convert(content, span, kMarkupFieldBytes, "vxml:date", format, detail, "", nullptr);
    EXPECT_EQ(Printable(Run("<kxml_sayas interpret-as=\"vxml:date\">20201225</kxml_sayas>").text),
              Printable(expected(answer, span, "20201225")));
  }
  {
    SCOPED_TRACE("say-as refused");
    EXPECT_EQ(Printable(Run("<kxml_sayas interpret-as=\"no-such-type\">abc</kxml_sayas>").text),
              Printable(kOpen + "abc" + kPoint));
  }
  {
    SCOPED_TRACE("phoneme");
    const int32_t answer = PhonemeAlphabet_Convert("zork", span, kMarkupFieldBytes, "h@'loU", "x-sampa", "");
    const MarkupResult r = Run("<kxml_phoneme alphabet=\"x-sampa\" ph=\"h@'loU\">zork</kxml_phoneme>");
    EXPECT_EQ(Printable(r.text), Printable(expected(answer, span, "zork")));
    // Without a converted byte there would be nothing of the span at index 2, the first place
    // after the opening pair. "zork" has four bytes, so its last one lies 3 after its first.
    if (answer == 1 && span[0] != '\0') {
      // A converted span maps to the enclosed word.
      const std::string input = "<kxml_phoneme alphabet=\"x-sampa\" ph=\"h@'loU\">";
      const auto at = static_cast<int32_t>(input.size());
      EXPECT_EQ(r.start[2], 100 + at);
      EXPECT_EQ(r.end[2], 100 + at + 3);
    }
  }
  {
    SCOPED_TRACE("self-closing phoneme");
    // A self-closing tag encloses nothing, so the converter is given an empty word, and the x that
    // follows is ordinary text.
    const int32_t answer = PhonemeAlphabet_Convert("", span, kMarkupFieldBytes, "h@'loU", "x-sampa", "");
    const MarkupResult r = Run("<kxml_phoneme alphabet=\"x-sampa\" ph=\"h@'loU\"/>x");
    EXPECT_EQ(Printable(r.text), Printable(kOpen + (answer == 1 ? span : "") + kPoint + "x"));
  }
  {
    SCOPED_TRACE("part of speech");
    // The closing tag is in capitals on purpose of the case: the pass has to pair it with the
    // lower-case opening one.
    char word[kMarkupFieldBytes] = "record";
    const int32_t answer = SayAs_PartOfSpeech("VB", word, span, kMarkupFieldBytes);
    EXPECT_EQ(Printable(Run("<kxml_partofsp part=\"VB\">record</KXML_PARTOFSP>").text),
              Printable(expected(answer, span, "record")));
  }
  {
    SCOPED_TRACE("language");
    const int32_t answer = SayAs_Language("eng", "hello", span, kMarkupFieldBytes);
    EXPECT_EQ(Printable(Run("<kxml_lang value=\"eng\">hello</kxml_lang>").text),
              Printable(expected(answer, span, "hello")));
    // An empty value is no reason to leave the tag as text: the pairs are written and the enclosed
    // word stands between them.
    EXPECT_EQ(Printable(Run("<kxml_lang value=\"\">hello</kxml_lang>").text), Printable(kOpen + "hello" + kPoint));
  }
  {
    SCOPED_TRACE("a span tag needs its own closing tag");
    // The tag named in the closing must be the one that was opened; here nothing pairs, and both
    // tags stay as text.
    EXPECT_EQ(Printable(Run("<kxml_lang value=\"\">hello</kxml_phoneme>").text),
              "<kxml_lang value=\"\">hello</kxml_phoneme>");
  }
}

// ---- Measure and write agree --------------------------------------------------------

TEST_F(MarkupPassTest, MeasureAndWritePassesAgreeOnRandomMarkup) {
  // Whole tags are mixed with pieces of tags and bare marker bytes, so that joins make broken,
  // nested and accidental tags. The last string is split before its A because a hex escape would
  // otherwise take the A in as another digit.
  const std::vector<std::string> fragments = {
      "<kxml_pitch value=\"150\">", "</kxml_pitch>", "<kx_speed=300>", "</kx_speed>", "<kxml_break level=\"2\"/>",
      "<kx_break=3>", "<kxml_pause time=\"40\"/>", "<kx_pause=7>", "<kxml_mark name=\"m\"/>", "<kxml_mark/>",
      "<kxml_emotion category=\"greeting\" level=\"2\">", "</kxml_emotion>", "<kxml_sub alias=\"al\">",
      "</kxml_sub>", "<say-as sub=\"s\">", "</say-as>", "<kxml_skip>", "</kxml_skip>", "<kxml_sayas interpret-as=\"x\">",
      "</kxml_sayas>", "<kxml_phoneme ph=\"a\">", "<kxml_phoneme ph=\"a\"/>", "</kxml_phoneme>",
      "<kxml_partofsp part=\"NN\">", "</kxml_partofsp>", "<kxml_lang value=\"eng\">", "</kxml_lang>",
      "<kxml_prosodic_pattern category=\"emphasis\" level=\"2\">", "</kxml_prosodic_pattern>", "<kxml_", "<",
      ">", "/>", "_>", "\"", "=", " ", "word", "\x9D\x8F", "\x8F\x9D", "\x8D\x8F", "\x8F\x9D" "A"};
  // A fixed seed gives the same 400 texts on each run, and a failure can be repeated.
  std::mt19937 random(1234);
  for (int32_t round = 0; round < 400; ++round) {
    std::string text;
    const int32_t count = 1 + static_cast<int32_t>(random() % 24);
    for (int32_t i = 0; i < count; ++i) text += fragments[random() % fragments.size()];
    const MarkupResult r = Run(text);
    // Run has already compared the lengths, but its expectations let the test go on. The ASSERT
    // here stops at the first bad text and prints it.
    ASSERT_EQ(static_cast<int32_t>(r.text.size()), r.measuredLength) << Printable(text);
    ASSERT_EQ(static_cast<int32_t>(r.marks.size()), r.measuredMarks) << Printable(text);
    // The unpaired lists keep every entry the measure pass counted; the
    // paired ones at most that many.
    EXPECT_EQ(static_cast<int32_t>(r.lists[kTagKindPause].size()), r.measuredCounts[kTagKindPause]);
    EXPECT_EQ(static_cast<int32_t>(r.lists[kTagKindBreak].size()), r.measuredCounts[kTagKindBreak]);
    for (int32_t k = 0; k < kTagKindCount; ++k) {
      // Pairing drops stray closing tags and unclosed opening ones, so a list may end up shorter
      // than measured but never longer. A position may equal the text's length when a tag comes
      // last.
      EXPECT_LE(static_cast<int32_t>(r.lists[k].size()), r.measuredCounts[k]);
      for (const auto& [position, value] : r.lists[k]) EXPECT_LE(position, r.measuredLength);
    }
    // Input maps start at 100, so a smaller value means that an output byte was left without a
    // position.
    for (const int32_t m : r.start) ASSERT_GE(m, 100) << Printable(text);
  }
}

// ---- The whole first pass on the fixture database -------------------------------------

class FirstTextPass : public ::testing::Test {
 protected:
  // Writes the fixture database to a directory named after the process, so test programs running
  // side by side do not share it, and loads it once for the suite. Anything left there under the
  // same name is removed first.
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_markup_pass_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(dir_->string() + "/", "ire", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (dir_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  // The database is unloaded before its files are removed, so the engine is done with them by
  // then.
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  // Each test gets a channel of its own, with the four -1 settings and text mode 0. What one test
  // leaves in a channel does not reach the next.
  void SetUp() override {
    int16_t status = 0;
    channel_ = CreateVariableTIB(&status, 0, 0);
    ASSERT_NE(channel_, nullptr);
    Channel_SetCallSettings(Engine_Speaker(0), channel_, -1, -1, -1, -1, 0);
  }
  // The highlight type and the first and last pause are set through calls that name no channel, so
  // they outlast it. They are put back to their defaults here, or the next test would start with
  // this one's.
  void TearDown() override {
    FreeVariableTIB(channel_);
    KX_FN(KX_SetTextTypeForHighlight)(0);
    KX_FN(KX_SetFirstLastPause)(-1, -1);
  }

  // The internal text of the caller's text (freed here).
  std::string Prepare(const std::string& text) {
    char* internal = InitialTextProcess(channel_, text.c_str(), 0);
    EXPECT_NE(internal, nullptr);
    if (internal == nullptr) return "";
    std::string out(internal);
    EXPECT_EQ(static_cast<int32_t>(out.size()), channel_->currentMapLength);
    Mem_Free(internal);
    return out;
  }
  // Copies the first n entries without checking n against the map's length, so the caller must ask
  // for no more than the last text filled.
  std::vector<int32_t> Map(PositionMapKind kind, int32_t n) const {
    return std::vector<int32_t>(channel_->positionMaps[kind], channel_->positionMaps[kind] + n);
  }
  Entries List(TagKind kind) const {
    Entries e;
    const TagSpanList& l = channel_->tagSpans[kind];
    for (int32_t i = 0; i < l.count; ++i) e.emplace_back(l.positions[i], l.values[i]);
    return e;
  }

  static fs::path* dir_;
  TIB_variable* channel_ = nullptr;
};

fs::path* FirstTextPass::dir_ = nullptr;

TEST_F(FirstTextPass, DefaultLastPauseEndsTheText) {
  // First pause 0, last 200: only the tail, a tag point mapped one past the text.
  EXPECT_EQ(Printable(Prepare("ab")), Printable("ab" + kPoint));
  EXPECT_EQ(List(kTagKindPause), (Entries{{3, 200}}));
  EXPECT_EQ(Map(kMapStart, 4), (std::vector<int32_t>{0, 1, 2, 2}));
  EXPECT_EQ(Map(kMapEnd, 4), (std::vector<int32_t>{0, 1, 2, 2}));

  // Now just the first pause is on. Its pair takes bytes 0 and 1 and both map to caller position
  // 0, so "a" and "b" move to 2 and 3 but still map to 0 and 1.
  KX_FN(KX_SetFirstLastPause)(300, 0);
  EXPECT_EQ(Printable(Prepare("ab")), Printable(kPoint + "ab"));
  EXPECT_EQ(List(kTagKindPause), (Entries{{1, 300}}));
  EXPECT_EQ(Map(kMapStart, 4), (std::vector<int32_t>{0, 0, 0, 1}));

  // Text modes 4 and 6 and the analysis output modes add no pause.
  KX_FN(KX_SetFirstLastPause)(-1, -1);
  for (const int32_t mode : {4, 6}) {
    Channel_SetCallSettings(Engine_Speaker(0), channel_, -1, -1, -1, -1, mode);
    EXPECT_EQ(Prepare("ab"), "ab") << mode;
  }
  // Text mode 0 is restored first, so that the missing pause in the last check can come from
  // outputMode alone.
  Channel_SetCallSettings(Engine_Speaker(0), channel_, -1, -1, -1, -1, 0);
  channel_->outputMode = 1;
  EXPECT_EQ(Prepare("ab"), "ab");
  EXPECT_TRUE(List(kTagKindPause).empty());
}

TEST_F(FirstTextPass, MarkAfterAMarkerPairReportsItsCallerPositionOrUnit) {
  const std::string text = "a\x9D\x8F<kxml_mark name=\"m\"/>b";
  EXPECT_EQ(Printable(Prepare(text)), Printable("a" + kPoint + " b" + kPoint));
  // A marker pair counts as one unit, so "a" is unit 0, both pair bytes are unit 1 and the tag
  // starts unit 2. In bytes the tag starts at 3, which is the position the mark reports by
  // default.
  EXPECT_EQ(Map(kMapUnit, 4), (std::vector<int32_t>{0, 1, 1, 2}));
  ASSERT_EQ(channel_->markupItems->count, 1);
  EXPECT_EQ(channel_->markupItems->items[0].textPosition, 3);
  // With type 1 the same mark is reported by its unit, 2, and no longer by its byte.
  KX_FN(KX_SetTextTypeForHighlight)(1);
  Prepare(text);
  ASSERT_EQ(channel_->markupItems->count, 1);
  EXPECT_EQ(channel_->markupItems->items[0].textPosition, 2);
}

TEST_F(FirstTextPass, SpecialSymbolsStayWholeAndTheTextEndIsNeverPassed) {
  // Both pauses are off, so the output shows only what becomes of the symbols.
  KX_FN(KX_SetFirstLastPause)(0, 0);
  EXPECT_EQ(Printable(Prepare("x\x8F\x9D" "Ay")), Printable("x\x8F\x9D" "Ay"));
  // The three bytes of a symbol share one range, caller bytes 1 to 3, while the unit map gives the
  // lead pair unit 1 and the code byte unit 2.
  EXPECT_EQ(Map(kMapStart, 5), (std::vector<int32_t>{0, 1, 1, 1, 4}));
  EXPECT_EQ(Map(kMapEnd, 5), (std::vector<int32_t>{0, 3, 3, 3, 4}));
  EXPECT_EQ(Map(kMapUnit, 5), (std::vector<int32_t>{0, 1, 1, 2, 3}));
  // No symbol code replaces a marker pair.
  EXPECT_EQ(Printable(Prepare("x\x9D\x8Dy\x9D\x8Fz")), Printable("x\x9D\x8Dy\x9D\x8Fz"));
  EXPECT_EQ(Map(kMapEnd, 6), (std::vector<int32_t>{0, 2, 2, 3, 5, 5}));

  // A symbol lead without its code byte at the very end names no symbol: it
  // goes, and the last pause after it stays a pause tag.
  EXPECT_EQ(Printable(Prepare("ab\x8F\x9D")), "ab");
  // The unit map is read over all four caller bytes although the text that comes out has two: the
  // dropped lead still holds unit 2.
  EXPECT_EQ(Map(kMapUnit, 4), (std::vector<int32_t>{0, 1, 2, 2}));
  KX_FN(KX_SetFirstLastPause)(-1, -1);
  EXPECT_EQ(Printable(Prepare("ab\x8F\x9D")), Printable("ab" + kPoint));
  // The pause's pair maps to 2, where the dropped lead began, and not to the end of the caller's
  // four bytes.
  EXPECT_EQ(Map(kMapStart, 4), (std::vector<int32_t>{0, 1, 2, 2}));
  EXPECT_EQ(List(kTagKindPause), (Entries{{3, 200}}));
  // A complete symbol whose code byte is '<' keeps that byte.

  KX_FN(KX_SetTextTypeForHighlight)(1);
  EXPECT_EQ(Printable(Prepare("a\x8F\x9D<kxml_mark/>")), Printable("a\x8F\x9D<kxml_mark/>" + kPoint));
}

TEST_F(FirstTextPass, EmptyAndNullTexts) {
  Prepare("abc");
  // The first call fills the maps, so there is an address to compare. The null call must neither
  // free nor replace them.
  const int32_t* before = channel_->positionMaps[kMapStart];
  EXPECT_EQ(InitialTextProcess(channel_, nullptr, 0), nullptr);
  EXPECT_EQ(channel_->positionMaps[kMapStart], before) << "a null text leaves the maps alone";
  // An empty text differs from a null one: it gives an empty string of its own and sets both
  // lengths to 0. The default last pause is on here, yet no pause pair is added.
  EXPECT_EQ(Prepare(""), "");
  EXPECT_EQ(channel_->currentMapLength, 0);
  EXPECT_EQ(channel_->callerTextLength, 0);
}

TEST_F(FirstTextPass, SubstitutionsRunBeforeTheMarkup) {
  std::string csv, error;
  auto row = [](const char* source, const char* target) {
    kxdb::UserDictRow r;
    r.source = source;
    r.target = target;
    r.type = "T";
    return r;
  };
  ASSERT_TRUE(kxdb::UserDictCsv({row("kxml_pitch", "pitch"), row("@p", "<kx_pause=300>"), row("ee", "E")}, &csv,
                                &error))
      << error;
  UserDict* dict = UserDict_Load(nullptr, csv.data(), static_cast<int32_t>(csv.size()), 0);
  ASSERT_NE(dict, nullptr);
  // The channel only borrows the dictionary; the test keeps ownership and takes the pointer back
  // before freeing it.
  channel_->userDict = dict;
  KX_FN(KX_SetFirstLastPause)(0, 0);
  // A substitution breaks one tag and makes another; it applies inside words.
  EXPECT_EQ(Printable(Prepare("<kxml_pitch value=\"150\">x")), Printable("<pitch value=\"150\">x"));
  // The substitution turns "@p" into a whole tag, and the markup pass then sees it as if the
  // caller had written it. This works only because the substitutions come first.
  EXPECT_EQ(Printable(Prepare("a@pb")), Printable("a" + kPoint + "b"));
  EXPECT_EQ(List(kTagKindPause), (Entries{{2, 300}}));
  // The substituted tag's point maps to the source "@p".
  EXPECT_EQ(Map(kMapStart, 4), (std::vector<int32_t>{0, 1, 1, 3}));
  EXPECT_EQ(Map(kMapEnd, 4), (std::vector<int32_t>{0, 2, 2, 3}));
  // "E" stands for caller bytes 1 and 2, so its start is 1 and its end 2, and the "p" after it
  // maps to 3.
  EXPECT_EQ(Prepare("keep"), "kEp");
  EXPECT_EQ(Map(kMapStart, 3), (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(Map(kMapEnd, 3), (std::vector<int32_t>{0, 2, 3}));
  // Cleared before the dictionary is freed, so that the channel, which lives until TearDown, never
  // holds a dead pointer.
  channel_->userDict = nullptr;
  UserDict_Free(dict);
}

TEST_F(FirstTextPass, PitchValuesReachTheWordsTheyEnclose) {
  const TIB_fixed* speaker = Engine_Speaker(0);
  // The opening tag has 24 bytes after the 4 of "one ", so "two" starts at 28. "two three" and the
  // 13-byte closing tag then reach 50, and "four" follows the blank at 51.
  char* text = InitialTextProcess(channel_, "one <kxml_pitch value=\"150\">two three</kxml_pitch> four.", 0);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(Channel_Start(speaker, channel_, text), 0);
  const SentenceRecord* s = channel_->sentence;
  ASSERT_EQ(s->wordCount, 4);
  // Words outside the tag fall back to the speaker's own pitch, so it is read from the settings
  // and not written here as a number.
  const int32_t base = Speaker_ReadSettings(speaker).pitch;
  EXPECT_EQ(channel_->wordValues[kValuePitch][0], base);
  EXPECT_EQ(channel_->wordValues[kValuePitch][1], 150);
  EXPECT_EQ(channel_->wordValues[kValuePitch][2], 150);
  EXPECT_EQ(channel_->wordValues[kValuePitch][3], base);
  // The words' positions are in the caller's text.
  EXPECT_EQ(s->words[1].textStart, 28);
  EXPECT_EQ(s->words[3].textStart, 51);
}

// ---- Through the exported calls -------------------------------------------------------

// Samples the buffer call gives for the text, and the caller positions of
// the marks it hands out.
std::pair<int64_t, std::vector<int32_t>> Speak(const char* text) {
  std::vector<uint8_t> buffer(kFrameBytes);
  int64_t samples = 0;
  std::vector<int32_t> marks;
  // The first call carries the start flag and the later ones the next flag, with the same text
  // each time. The limit of 2000 calls keeps a stream that never reports its end from hanging the
  // test.
  for (int32_t flag = KX_FLAG_START, calls = 0; calls < 2000; flag = KX_FLAG_NEXT, ++calls) {
    int32_t bytes = 0;
    SyncInfo_New* sync = nullptr;
    MarkupItemList* list = nullptr;
    const int32_t result = KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, text, buffer.data(), &bytes, flag, 0, 0, &sync,
                                                    &list, -1, -1, -1, -1, 0, 0);
    if (result < 0) {
      ADD_FAILURE() << "buffer call " << result;
      break;
    }
    // The samples are 16 bits wide, so two bytes make one. They are added before the test for the
    // end because the last call may bring sound as well.
    samples += bytes / 2;
    // A negative first means that this call hands out no mark. Otherwise first and last are both
    // included, so one mark has them equal.
    if (list != nullptr && list->first >= 0) {
      for (int32_t i = list->first; i <= list->last; ++i) marks.push_back(list->items[i].textPosition);
    }
    if (result == KX_BUFFER_DONE) break;
  }
  return {samples, marks};
}

TEST_F(FirstTextPass, MarksReachTheHostWithTheirCallerPositions) {
  // The mark starts at byte 3, after the marker pair that is unit 1.
  const char* text = "a\x9D\x8F<kxml_mark name=\"m\"/>b two three four five six seven.";
  EXPECT_EQ(Speak(text).second, (std::vector<int32_t>{3}));
  // The type is a setting of the engine and not of a call, so it must be set before the second
  // reading starts.
  KX_FN(KX_SetTextTypeForHighlight)(1);
  EXPECT_EQ(Speak(text).second, (std::vector<int32_t>{2}));
}

TEST_F(FirstTextPass, PauseMarkupIsHeard) {
  // The plain reading is the yardstick: both readings hold the two words and the same default last
  // pause, so the difference leaves the markup's own pause and the rounding.
  const int64_t plain = Speak("one two").first;
  const int64_t paused = Speak("one <kxml_pause time=\"1000\"/> two").first;
  // 1000 ms is 22000 samples; frames round the total up.
  EXPECT_NEAR(static_cast<double>(paused - plain), 22000.0, 4134.0);
}

}  // namespace
