// How a number is to be read before it reaches the speller: the context
// rules of ReadingMode_Decide and the attribute setters; then the English
// answers of the per-language hooks and the small character and token tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/context_names.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/word_attr.h"

namespace {

using Texts = std::vector<std::string>;

// One case for ReadingMode_Decide: the inputs, then what must come back. The last three fields
// have defaults, so a row spells them out only when it departs from the usual, and a row that sets
// gap must also give style and neverYear before it.
struct DecideRow {
  const char* name;
  Texts before;  // the tokens before the number
  const char* number;
  // Text that follows the number directly. It matters for nine digits plus an X: "X" at the end or
  // "x." completes the ten characters, while "X " or "Xa" does not.
  const char* after;
  int32_t modeIn;
  int32_t modeOut;
  uint8_t reading;
  int16_t yearCode;
  // Expected return value, separate from the mode; only the "1st after the chosen name" row
  // expects 2.
  int32_t style = 0;
  int32_t neverYear = 0;
  int32_t gap = 1;  // bytes between the last token and the number
};

constexpr int32_t kCardinal = 0;
constexpr int32_t kOrdinal = kNumberModeOrdinal;
constexpr int32_t kDigits = kNumberModeDigits;

TEST(ReadingMode, TheWordsBeforeTheNumberDecideHowItIsRead) {
  // Many rows come in near pairs that differ in one condition, so keep both halves when editing.
  // After the same word "747" is read as digits with reading 4, but "7478" stays cardinal with
  // reading 2. A mode that comes in as ordinal stays ordinal with reading 1 even where the
  // cardinal row would switch to digits, yet a preceding "plus" still sets its year code.
  const DecideRow rows[] = {
      {"an aircraft model", {"Boeing"}, "747", "", kCardinal, kDigits, 4, 0},
      {"a model with its series", {"airbus"}, "737-800", "", kCardinal, kDigits, 4, 0},
      {"four digits are no model", {"Boeing"}, "7478", "", kCardinal, kCardinal, 2, 0},
      {"no model after another word", {"flight"}, "747", "", kCardinal, kCardinal, 2, 0},
      {"a version number", {"version"}, "2.0", "", kCardinal, kDigits, 2, 0},
      {"2.0 after Web", {"Web"}, "2.0", "", kCardinal, kCardinal, 2, 0},
      {"two dots are no version", {"v"}, "1.2.0", "", kCardinal, kCardinal, 2, 0},
      {"a post office box", {"P.O.", "Box"}, "1234", "", kCardinal, kDigits, 4, 0},
      {"an office box", {"office", "box"}, "1234", "", kCardinal, kDigits, 4, 0},
      {"a box alone", {"Box"}, "1234", "", kCardinal, kCardinal, 2, 0},
      {"PostBus, five characters", {"PostBus"}, "12345", "", kCardinal, kDigits, 4, 0},
      {"PostBus, six characters", {"PostBus"}, "123456", "", kCardinal, kCardinal, 2, 0},
      {"ISBN, ten characters", {"ISBN"}, "0123456789", "", kCardinal, kDigits, 4, 0},
      {"ISBNs, thirteen", {"ISBNs"}, "0123456789012", "", kCardinal, kDigits, 4, 0},
      {"isbns is no ISBN", {"isbns"}, "0123456789", "", kCardinal, kCardinal, 2, 0},
      {"nine and an X at the end", {"isbn"}, "012345678", "X", kCardinal, kDigits, 4, 0},
      {"nine and an X before a stop", {"ISBN"}, "012345678", "x.", kCardinal, kDigits, 4, 0},
      {"nine and an X before a blank", {"ISBN"}, "012345678", "X ", kCardinal, kCardinal, 2, 0},
      {"nine and an X before a letter", {"ISBN"}, "012345678", "Xa", kCardinal, kCardinal, 2, 0},
      {"1st after the chosen name", {"elroy"}, "1st", "", kCardinal, kDigits, 2, 0, 2},
      {"1st elsewhere", {"the"}, "1st", "", kCardinal, kCardinal, 2, 0},
      {"a phone model", {"iPhone"}, "4S", "", kCardinal, kCardinal, 2, 0},
      {"a tablet model", {"iPad"}, "3g", "", kCardinal, kCardinal, 2, 0},
      // Never a year.
      {"after times", {"times"}, "5", "", kCardinal, kCardinal, 2, kYearCodeNever},
      {"after divided by", {"divided", "by"}, "1990", "", kCardinal, kCardinal, 2, kYearCodeNever},
      {"after greater than", {"Greater", "than"}, "1990", "", kCardinal, kCardinal, 2, kYearCodeNever},
      {"after less alone", {"less"}, "1990", "", kCardinal, kCardinal, 2, 0},
      {"a sign with no token", {}, "-5", "", kCardinal, kCardinal, 2, kYearCodeNever},
      {"mid with a gap", {"mid"}, "-1990s", "", kCardinal, kCardinal, 2, kYearCodeNever},
      {"mid with no gap", {"mid"}, "-1990s", "", kCardinal, kCardinal, 2, 0, 0, 0, 0},
      {"the caller's flag", {"in"}, "1990", "", kCardinal, kCardinal, 2, kYearCodeNever, 0, 1},
      {"an ordinal", {"the"}, "21", "", kOrdinal, kOrdinal, 1, 0},
      {"an ordinal after plus", {"plus"}, "21", "", kOrdinal, kOrdinal, 1, kYearCodeNever},
      {"an ordinal is no aircraft", {"Boeing"}, "747", "", kOrdinal, kOrdinal, 1, 0},
  };
  for (const DecideRow& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh context for each row, so that tokens of an earlier row cannot act as the words
    // before this number.
    NormFixture f;
    // Running byte offset at which the next token begins, counting one blank after each. "P.O."
    // takes 0 to 4 and "Box" 5 to 8, which leaves it at 9.
    int32_t at = 0;
    for (const std::string& w : r.before) {
      NormTokens_AddOne(f.context, w.c_str(), at, at + static_cast<int32_t>(w.size()), kTokenWord);
      at += static_cast<int32_t>(w.size()) + 1;
    }
    // Takes back the blank counted after the last token, then adds the row's gap. For "mid" the
    // offset is 4, so gap 1 gives start 4 and gap 0 gives start 3, the very end of the token; that
    // is what separates the two "mid" rows. With no tokens and gap 1 the start is 0.
    const int32_t start = at - 1 + r.gap;
    // Filled with nonzero values so that the checks below prove the call writes every field, also
    // those it resets to 0.
    WordAttr attr{1, 2, 3, 4, 5};
    int32_t mode = r.modeIn;
    EXPECT_EQ(ReadingMode_Decide(f.context, r.number, r.after, &attr, &mode, start, r.neverYear), r.style);
    EXPECT_EQ(mode, r.modeOut);
    EXPECT_EQ(attr.reading, r.reading);
    EXPECT_EQ(attr.yearCode, r.yearCode);
    EXPECT_EQ(attr.kind, 0);
    EXPECT_EQ(attr.grammaticalNumber, 0);
    EXPECT_EQ(attr.spare, 0);
  }
}

// Runs the decision, the speller and the token list in turn, since the attributes set by the first
// are the input of the second.
TEST(ReadingMode, ADecidedDigitReadingSpeaksEveryDigit) {
  NormFixture f;
  NormTokens_AddOne(f.context, "Boeing", 0, 6, kTokenWord);
  WordAttr attr{};
  int32_t mode = kCardinal;
  // Start 7 is the token's end at 6 plus one blank.
  ReadingMode_Decide(f.context, "747", "", &attr, &mode, 7, 0);
  ASSERT_EQ(mode, kDigits);
  char line[kWordLineBytes] = "";
  ASSERT_EQ(NumberSpeller_Digits(line, "747", &attr), 1);
  // A second fixture keeps the context word out of the list, so the comparison sees just the
  // spelled digits.
  NormFixture g;
  NormTokens_Add(g.context, line, 7, 10, kTokenDigitsOrCharacters);
  EXPECT_EQ(g.Texts(), (Texts{"seven", "four", "seven"}));
}

TEST(WordAttrSetters, SetTheNumberTheReadingAndTheYearCode) {
  struct Row {
    const char* digits;
    uint8_t number;
  };
  // "0.50" and the empty string count as singular like "1". The eleven nines do not fit in 32 bits
  // and must still come out as plural.
  for (const Row& r : {Row{"0.50", 1}, Row{"1", 1}, Row{"", 1}, Row{"2", 2}, Row{"1000", 2}, Row{"99999999999", 2}}) {
    WordAttr money{};
    WordAttr_SetMoneyNumber(nullptr, r.digits, &money);
    EXPECT_EQ(money.grammaticalNumber, r.number) << r.digits;
    EXPECT_EQ(money.reading, kWordAttrNumber);
    EXPECT_EQ(money.yearCode, kYearCodeNever);
    WordAttr fraction{};
    WordAttr_SetFractionNumber(nullptr, r.digits, &fraction);
    EXPECT_EQ(fraction.grammaticalNumber, r.number) << r.digits;
    EXPECT_EQ(fraction.reading, kWordAttrNumber);
    EXPECT_EQ(fraction.yearCode, 0);
  }
  WordAttr one{};
  WordAttr_SetFractionNumber(nullptr, "1", &one);
  // The denominator takes its number from the numerator's record: 1 gives singular, as in one
  // third, and an unset 0 gives plural. The same record is used for both calls, so the second must
  // overwrite the 1 left by the first.
  WordAttr denominator{};
  WordAttr_SetDenominatorNumber(nullptr, &one, &denominator);
  EXPECT_EQ(denominator.grammaticalNumber, 1);
  EXPECT_EQ(denominator.reading, kWordAttrOrdinal);
  WordAttr unset{};
  WordAttr_SetDenominatorNumber(nullptr, &unset, &denominator);
  EXPECT_EQ(denominator.grammaticalNumber, 2);

  WordAttr measure{};
  WordAttr_SetMeasureReading(nullptr, &measure);
  EXPECT_EQ(measure.reading, kWordAttrNumber);
  EXPECT_EQ(measure.yearCode, kYearCodeNever);
  WordAttr time{};
  // Set beforehand to show that the time setter leaves the year code alone, unlike the measure
  // setter above, which replaces it.
  time.yearCode = kYearCodeContext;
  WordAttr_SetTimeReading(nullptr, &time);
  EXPECT_EQ(time.reading, kWordAttrNumber);
  EXPECT_EQ(time.yearCode, kYearCodeContext);
  WordAttr dimension{};
  EXPECT_EQ(WordAttr_MarkNotYearDimension(nullptr, &dimension), 0);
  EXPECT_EQ(dimension.yearCode, kYearCodeNever);
  // No record: nothing happens.
  WordAttr_SetMoneyNumber(nullptr, "5", nullptr);
  EXPECT_EQ(ReadingMode_Decide(nullptr, "5", "", nullptr, nullptr, 0, 0), 0);
}

TEST(ContextNames, AreComparedWithoutRegardToCase) {
  EXPECT_EQ(ContextName_Is("MALCOLM", kContextNameRomanLetter), 1);
  // The whole word has to match; a trailing s is enough to fail.
  EXPECT_EQ(ContextName_Is("Malcolms", kContextNameRomanLetter), 0);
  EXPECT_EQ(ContextName_Is("john", kContextNameVerseBookA), 1);
  EXPECT_EQ(ContextName_Is(nullptr, kContextNameVerseBookB), 0);
  // The count is one past the last valid name, so this checks that an index out of range answers
  // 0.
  EXPECT_EQ(ContextName_Is("Luke", static_cast<ContextName>(kContextNameCount)), 0);
}

TEST(NormHooks, TheEnglishAnswersThatCallersTest) {
  // A writable array, because the hook empties the word in place.
  char word[8] = "AD";
  Date_HookClearWord(nullptr, word);
  EXPECT_STREQ(word, "");
  int32_t mode = 0;
  // The result is the length of the run, seven digits here, and the mode is handed back through
  // the pointer.
  EXPECT_EQ(Phone_HookDigitRun("5551234", &mode), 7);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(Measure_HookMapChar('\xB5'), '\xB5');
  EXPECT_EQ(NumberSpeller_HookDigitMode(), -1);
  // Six hooks that answer 1 are checked by their sum. A failure here does not tell which one
  // changed, so call them singly to find it.
  EXPECT_EQ(Date_HookAllow() + Time_HookAccept() + NormHook_AcceptFollowing() +
                NumberWords_HookDecimalEnd(nullptr, "") + NumberWords_HookSeparator(nullptr, "", 3) +
                Ordinal_HookAccept(nullptr, nullptr, "1", nullptr),
            6);
  // The hooks that answer 0, summed in the same way.
  EXPECT_EQ(Date_HookDayMode(nullptr) + Date_HookYearMode(nullptr) + Date_HookReject() + NormHook_LeadingItem() +
                NumberWords_HookDecimalWord(nullptr, "5") + NumberWords_HookOrdinalMode("1", nullptr) +
                NormHook_JoinNextWord("x") + Time_HookMarker() + Abbrev_HookContext(nullptr),
            0);
}

TEST(CharPredicates, SignsQuotesAndCodedOperators) {
  for (char c : {'*', '+', '-', '='}) EXPECT_EQ(NormChar_IsMathSign(c), 1) << c;
  // The terminating zero is tested too, so a caller standing at the end of a string gets 0.
  for (char c : {'/', 'x', '\x96', '\0'}) EXPECT_EQ(NormChar_IsMathSign(c), 0) << c;
  EXPECT_EQ(NormChar_IsRightQuote('\x92'), 1);
  EXPECT_EQ(NormChar_IsRightQuote('\x94'), 1);
  EXPECT_EQ(NormChar_IsRightQuote('\x91'), 0);
  EXPECT_EQ(NormChar_IsRightQuote('\''), 0);
  // The operator is a three-byte sequence whose last byte may be 82 or 83 in hexadecimal; text may
  // follow it. The lone first byte below checks that a string ending early is answered with 0.
  EXPECT_EQ(NormChar_IsCodedMulDiv("\x8F\x9D\x82"), 1);
  EXPECT_EQ(NormChar_IsCodedMulDiv("\x8F\x9D\x83 x"), 1);
  EXPECT_EQ(NormChar_IsCodedMulDiv("\x8F\x9D\x84"), 0);
  EXPECT_EQ(NormChar_IsCodedMulDiv("\x8F"), 0);
  EXPECT_EQ(NormChar_IsCodedMulDiv(nullptr), 0);
  EXPECT_EQ(NormPred_EqualsOne(1), 1);
  EXPECT_EQ(NormPred_EqualsOne(2), 0);
}

// Both the exact lower-case text and the token class must fit: "Plus" fails on case, and "plus" as
// an ordinary word fails on class.
TEST(CharPredicates, TheLastTokenIsPlusOrMinusOnlyAsASymbolWord) {
  struct Row {
    const char* text;
    int32_t tokenClass;
    int32_t expected;
  };
  const Row rows[] = {{"plus", kTokenSymbolWord, 1}, {"minus", kTokenSymbolWord, 1}, {"Plus", kTokenSymbolWord, 0},
                      {"plus", kTokenWord, 0},       {"times", kTokenSymbolWord, 0}};
  for (const Row& r : rows) {
    NormFixture f;
    // An ordinary token comes first, so the answer has to come from the end of the list.
    NormTokens_AddOne(f.context, "a", 0, 1, kTokenWord);
    NormTokens_AddOne(f.context, r.text, 2, 6, r.tokenClass);
    EXPECT_EQ(NormTokens_LastIsPlusMinus(f.context), r.expected) << r.text << " " << r.tokenClass;
  }
  NormFixture empty;
  EXPECT_EQ(NormTokens_LastIsPlusMinus(empty.context), 0);
}

TEST(CharPredicates, TheNextWordIsCapitalisedWhenItIsNotAllCapitals) {
  // Blanks, stops and the bytes 8F and 9D before the word are passed over. A capital must be
  // followed by a small letter, so "Ab" gives 1 but "A" and "HELLO" give 0. The last literal is
  // written in two pieces because the A would otherwise be read as a further digit of the
  // hexadecimal escape.
  const std::pair<const char*, int32_t> rows[] = {
      {" Hello", 1},      {"Hello.", 1},   {"\t\x9D\x8F Paris", 1}, {"HELLO", 0}, {"hello", 0},
      {"  ., ", 0},       {"", 0},         {"A", 0},                {"Ab", 1},    {"1st", 0},
      {"\xC9tienne", 1},  {" \x8F\x9D" "A", 0},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(NormStr_NextWordIsCapitalised(text), expected) << text;
  EXPECT_EQ(NormStr_NextWordIsCapitalised(nullptr), 0);
}

}  // namespace
