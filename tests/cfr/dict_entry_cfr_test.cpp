// French dictionary values: fields, the six kept pronunciations, tags and
// numbers, a fresh entry per parse, the choice of a pronunciation for a tag,
// and the English possessive ending.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis_fr/dict_entry_cfr.h"
#include "fr_pron_support.h"

namespace {

using frpron::Bytes;
using frpron::Codes;
using frpron::Field;
using frpron::Names;
using frpron::P;
using frpron::PTagged;
using frpron::Value;

TEST(FrDictEntry, ReadsEveryField) {
  // The "O" field is given as raw bytes because it holds numbers, not text. "L" comes twice but
  // only sets one flag.
  const Bytes value = Value({Field('L', "xyz"), Field('L', "abc"), P("SH A0"), Field('S', "A*"), Field('M', "chat"),
                             Bytes{'O', 1, 0x81, 0x05}, Field('R', "\x02\x01"), Field('F', "")});
  FrDictEntry e;
  ASSERT_EQ(DictEntry_Parse_Cfr(&e, value.data()), 1);
  EXPECT_EQ(e.hasAnalyses, 1);
  ASSERT_EQ(e.pronCount, 1);
  EXPECT_EQ(Names(e.prons[0]), "SH A0");
  EXPECT_EQ(e.spellMark, 'A');
  EXPECT_EQ(e.starFlag, 1);
  EXPECT_STREQ(e.baseForm, "chat");
  EXPECT_EQ(e.originCode, 1);
  // The number is stored seven bits to a byte, high part first, with the top bit set when another
  // byte follows: 0x81 0x05 gives 1 * 128 + 5 = 133.
  EXPECT_EQ(e.originNumber, (1 << 7) | 5);
  EXPECT_EQ(e.rByte, 1);  // the last byte of the field
  // The "F" field has no data here; its presence alone sets the flag.
  EXPECT_EQ(e.fFlag, 1);

  // Null and empty values give 0 and an empty entry.
  EXPECT_EQ(DictEntry_Parse_Cfr(&e, nullptr), 0);
  const uint8_t empty[1] = {0};
  // The entry still holds the pronunciation of the first parse, so the count of 0 below shows that
  // a value without fields clears it too.
  EXPECT_EQ(DictEntry_Parse_Cfr(&e, empty), 0);
  EXPECT_EQ(e.pronCount, 0);
}

TEST(FrDictEntry, KeepsSixPronunciationsAndReadsTags) {
  // Seven pronunciations, one more than an entry keeps: "L" is dropped, and "K" is the sixth and
  // last.
  const Bytes value = Value({PTagged("A0", 6, 5), PTagged("B", 128), PTagged("D", 11), P("F"), P("G"),
                             PTagged("K", 12), PTagged("L", 3), Field('M', "x")});
  FrDictEntry e;
  ASSERT_EQ(DictEntry_Parse_Cfr(&e, value.data()), 1);
  ASSERT_EQ(e.pronCount, 6);
  EXPECT_EQ(Names(e.prons[5]), "K");
  EXPECT_EQ(e.pronTags[0], 6);
  EXPECT_EQ(e.pronFeatures[0], 5);
  EXPECT_EQ(e.pronTags[1], 0);  // 128 is no tag
  EXPECT_EQ(e.pronTags[5], 12);
  EXPECT_STREQ(e.baseForm, "x");  // the field after the skipped seventh is read
}

TEST(FrDictEntry, SecondParseKeepsNothingOfTheFirst) {
  // Gives every field checked below a value other than 0, so anything left over after the second
  // parse would show.
  const Bytes full = Value({Field('L', "a"), P("A0"), Field('S', "*"), Field('M', "base"), Bytes{'O', 1, 9},
                            Field('R', "\x01"), Field('F', "x")});
  const Bytes bare = Value({P("B")});
  FrDictEntry e;
  DictEntry_Parse_Cfr(&e, full.data());
  ASSERT_EQ(DictEntry_Parse_Cfr(&e, bare.data()), 1);
  EXPECT_EQ(e.pronCount, 1);
  EXPECT_EQ(Names(e.prons[0]), "B");
  EXPECT_EQ(e.spellMark, 0);
  EXPECT_EQ(e.starFlag, 0);
  EXPECT_STREQ(e.baseForm, "");
  EXPECT_EQ(e.originCode, 0);
  EXPECT_EQ(e.originNumber, 0);
  EXPECT_EQ(e.rByte, 0);
  EXPECT_EQ(e.fFlag, 0);
  EXPECT_EQ(e.hasAnalyses, 0);
}

// The cases fix the order of choice: a pronunciation with the same tag, then one without a tag,
// and for tag 13 the first of all. With tags 11, 6 and 12, asking for 1 finds nothing and gives
// -1; where "D" has no tag, 1 gives "D".
TEST(FrDictEntry, PronunciationForTag) {
  FrDictEntry tagged, untaggedFirst, none;
  const Bytes a = Value({PTagged("A0", 11), PTagged("B", 6), PTagged("K", 12)});
  const Bytes b = Value({P("D"), PTagged("F", 6)});
  DictEntry_Parse_Cfr(&tagged, a.data());
  DictEntry_Parse_Cfr(&untaggedFirst, b.data());
  // Has a field but no pronunciation, so even tag 13 gives -1.
  DictEntry_Parse_Cfr(&none, Value({Field('S', "")}).data());
  struct Case {
    const FrDictEntry* entry;
    int32_t tag;
    int32_t result;
    const char* phones;
    uint8_t outTag;
  } cases[] = {
      {&tagged, 6, 0, "B", 6},         {&tagged, 12, 0, "K", 12},
      {&tagged, 13, 0, "A0", 11},      // unknown word: the first
      {&tagged, 1, -1, "", 0},         {&tagged, 0, -1, "", 0},
      {&untaggedFirst, 1, 0, "D", 0},  {&untaggedFirst, 0, 0, "D", 0},
      {&untaggedFirst, 6, 0, "F", 6},  {&none, 13, -1, "", 0},
  };
  for (const Case& c : cases) {
    uint8_t out[kPhoneStringBytes];
    // The fill and the 99 below are values no case expects, so the -1 cases also prove that an
    // empty string and tag 0 are written.
    std::memset(out, 0x55, sizeof out);
    uint8_t outTag = 99;
    EXPECT_EQ(DictEntry_PronForTag_Cfr(out, c.entry, c.tag, &outTag), c.result) << c.tag;
    EXPECT_EQ(Names(out), c.phones) << c.tag;
    EXPECT_EQ(outTag, c.outTag) << c.tag;
  }
  uint8_t outTag = 0;
  // With no output buffer the tag alone is still reported.
  EXPECT_EQ(DictEntry_PronForTag_Cfr(nullptr, &tagged, 6, &outTag), 0);
  EXPECT_EQ(outTag, 6);
}

// The last phone decides the ending: "s" after voiceless "t" and "f", "ih0 z" after the hissing
// "s" and "ch", "z" after voiced "g" and a vowel. The marks gain one "F" for each phone added, so
// both strings stay the same length.
TEST(FrDictEntry, PossessiveEnding) {
  struct Case {
    const char* before;
    const char* after;
    const char* marks;
  } cases[] = {
      {"k ae1 t", "k ae1 t s", "xxxF"},     {"l ay1 f", "l ay1 f s", "xxxF"},
      {"b ao1 s", "b ao1 s ih0 z", "xxxFF"}, {"ch er1 ch", "ch er1 ch ih0 z", "xxxFF"},
      {"d ao1 g", "d ao1 g z", "xxxF"},      {"b iy1", "b iy1 z", "xxF"},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes] = {};
    char marks[kPhoneStringBytes] = {};
    const Bytes before = Codes(c.before);
    std::memcpy(phones, before.data(), before.size());
    // One mark for each phone: the size also counts the closing 0, hence the minus 1.
    std::memset(marks, 'x', before.size() - 1);
    PhoneStr_AppendPossessiveS_Cfr(phones, marks);
    EXPECT_EQ(Names(phones), c.after) << c.before;
    EXPECT_STREQ(marks, c.marks) << c.before;
  }
  // Nothing is added to an empty string, nor past the word's room.
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  EXPECT_EQ(PhoneStr_AppendPossessiveS_Cfr(phones, marks), 0);
  EXPECT_EQ(phones[0], 0);
  // Leaves one place under kMaxPhonesPerWord, while "ih0 z" needs two.
  std::memset(phones, 175, kMaxPhonesPerWord - 1);
  std::memset(marks, 'x', kMaxPhonesPerWord - 1);
  EXPECT_EQ(PhoneStr_AppendPossessiveS_Cfr(phones, marks), 0);  // ih0 z would make 100
  // The unchanged length shows that the ending is added whole or not at all: "ih0" alone would
  // have fitted.
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), static_cast<size_t>(kMaxPhonesPerWord - 1));
}

}  // namespace
