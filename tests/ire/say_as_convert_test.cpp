// The say-as converters: interpret-as, format, detail and pause time with
// the enclosed text in; the span bytes out, or a refusal that gives the text
// back. Then the part-of-speech and language span writers, the output-size
// bounds of every converter, the defaults written into the caller's buffers,
// the field checks the normaliser shares, and the lists the converters
// search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "markup/say_as.h"
#include "markup/say_as_fields.h"
#include "markup/say_as_internal.h"
#include "normalise/currency_sign_pattern.h"
#include "normalise/domain_lists.h"
#include "normalise/norm_lists.h"
#include "normalise/url_segment.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/postal_code.h"
#include "backend/sentence_handover.h"
#include "core/kx_str.h"

namespace {

// Far larger than any span in the case tables, so a refusal there comes from the name, the
// attributes or the text and not from lack of room. The size tests pass their own outSize instead.
constexpr int32_t kTagOutputBytes = 1536;  // what the tag handler lends

// Everything a conversion may change, copied out after the call: the return code, the output, and
// the three buffers the converter can write into. If the converter leaves no NUL, out is exactly
// outSize characters long, and the size test relies on that to notice it.
struct Result {
  int32_t code;
  std::string out;
  std::string format;
  std::string detail;
  std::string content;  // as the converter left it
};

// A writable attribute buffer of the smallest size the converters may be
// lent: 5 bytes, or the text and its NUL. On the heap, so that a default
// written past it is caught.
std::vector<char> AttributeBuffer(const char* text) {
  // An empty attribute gets 5 bytes, "CHARACTERS" gets 11. The buffer starts out all NUL, so the
  // copy below needs no terminator of its own.
  std::vector<char> buffer(std::max<size_t>(5, std::strlen(text) + 1), '\0');
  std::memcpy(buffer.data(), text, std::strlen(text));
  return buffer;
}

// One conversion, with an output of exactly outSize bytes on the heap.
Result Convert(const char* interpretAs, const char* format, const char* detail, const char* pause,
               const std::string& content, int32_t outSize = kTagOutputBytes) {
  // A private writable copy, because a converter may trim the text in place. The changed text
  // comes back as Result::content.
  std::vector<char> text(content.begin(), content.end());
  text.push_back('\0');
  std::vector<char> formatBuffer = AttributeBuffer(format);
  std::vector<char> detailBuffer = AttributeBuffer(detail);
  // Filled with 0x7F and not with zeros: a zero-filled buffer would look terminated even if the
  // converter forgot its NUL.
  std::vector<char> out(static_cast<size_t>(outSize), '\x7F');
  const int32_t code = SayAs_Convert(text.data(), out.data(), outSize, interpretAs, formatBuffer.data(),
                                     detailBuffer.data(), pause, nullptr);
  // The search stops at the end of the vector, so an output without a NUL is not read past its
  // last byte. Building the string straight from out.data() would lose that protection.
  const auto end = std::find(out.begin(), out.end(), '\0');
  return {code, std::string(out.begin(), end), formatBuffer.data(), detailBuffer.data(), text.data()};
}

// Builds the expected span. A pause goes between two 0x0F bytes directly after the head: head
// "num:c", content "1000" and pause "250" give the head, 0x0F, 250, 0x0F, 1000 and the end mark.
// With an empty pause the two marks are left out as well.
std::string Span(const std::string& head, const std::string& content, const std::string& pause = "") {
  std::string s = "<say-as type=" + head + ">";
  if (!pause.empty()) s += "\x0F" + pause + "\x0F";
  return s + content + "</say-as>";
}

// One row of the tables below: the five inputs, then what is expected. A row with a null head
// expects a refusal, and its written field is not looked at.
struct ConvertCase {
  const char* interpretAs;
  const char* format;
  const char* detail;
  const char* pause;
  const char* content;
  const char* head;     // nullptr: refused
  const char* written;  // span content
};

// Runs each row at the default output size. The checks are EXPECT and not ASSERT, so one failing
// row does not hide those after it, and the trace names the row by its inputs.
void ExpectCases(const ConvertCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const ConvertCase& c = cases[i];
    SCOPED_TRACE(std::string(c.interpretAs) + " [" + c.format + "|" + c.detail + "|" + c.pause + "] '" + c.content +
                 "'");
    const Result r = Convert(c.interpretAs, c.format, c.detail, c.pause, c.content);
    if (c.head == nullptr) {
      EXPECT_EQ(r.code, -1);
      // The comparison is with the text as the converter left it, not with the row's own text,
      // since the converter may have trimmed it before refusing.
      EXPECT_EQ(r.out, r.content) << "a refusal gives the text back";
    } else {
      EXPECT_EQ(r.code, 1);
      // The row's pause is also part of the expectation: its digits must reach the span exactly as
      // they were given.
      EXPECT_EQ(r.out, Span(c.head, c.written, c.pause));
    }
  }
}

// ---- Numbers, characters, truth values ----------------------------------------------

TEST(SayAsConvert, NumbersCharactersAndTruthValues) {
  // For ssml:cardinal the format names the decimal separator and the detail the group separators.
  // Groups are dropped and the decimal separator is written as a point, so "1.000,5" with "," and
  // "." gives 1000.5; vxml:number and sapi:number keep the commas. In a fraction the slash becomes
  // a blank while typed blanks vanish: "3 / 4" gives "3 4", but "1 2" gives "12". For characters
  // the detail lists group lengths that must add up to the text: "2 1" splits abc into "ab c ",
  // while "2" and "2 2" are refused.
  static const ConvertCase kCases[] = {
      // The table is searched without regard to case; unknown or no names refuse.
      {"vxml:boolean", "", "", "", "  true ", "bool", "true"},
      {"VXML:BOOLEAN", "", "", "", "FALSE", "bool", "false"},
      {"vxml:boolean", "", "", "", "yes", nullptr, ""},
      {"vxml:boolean", "x", "", "", "true", nullptr, ""},
      {"ssml:bogus", "", "", "", "12", nullptr, ""},
      {"", "", "", "", "12", nullptr, ""},
      // Cardinals: groups of three, a decimal part, a sign, given separators.
      {"ssml:cardinal", "", "", "", "1,000.5", "num:c", "1000.5"},
      {"ssml:cardinal", "", "", "", "-1 000", "num:c", "-1000"},
      {"ssml:cardinal", "", "", "", "1,000,", "num:c", "1000"},
      {"ssml:cardinal", "", "", "", "1.2.3", "num:c", "1.2.3"},
      {"ssml:cardinal", "", "", "", "1,00", nullptr, ""},
      {"ssml:cardinal", "", "", "", "1,0000", nullptr, ""},
      {"ssml:cardinal", "", "", "", "10,00,000", nullptr, ""},
      {"ssml:cardinal", "", "", "", "1,", nullptr, ""},
      {"ssml:cardinal", "", "", "", "1-2", nullptr, ""},
      {"ssml:cardinal", "", "", "", "-.5", nullptr, ""},
      {"ssml:cardinal", ",", ".", "", "1.000,5", "num:c", "1000.5"},
      {"ssml:cardinal", ",", "", "", "12,5", "num:c", "12.5"},
      {"ssml:cardinal", "", ".", "", "1.000", "num:c", "1000"},
      {"ssml:cardinal", "", ".", "", "1.5", nullptr, ""},  // no decimal separator then
      {"ssml:cardinal", "..", "", "", "1", nullptr, ""},
      // The pause field: a number of 0-65535; no number reads 0.
      {"ssml:cardinal", "", "", "250", "1,000", "num:c", "1000"},
      {"ssml:cardinal", "", "", "65535", "7", "num:c", "7"},
      {"ssml:cardinal", "", "", "65536", "7", nullptr, ""},
      {"ssml:cardinal", "", "", "-1", "7", nullptr, ""},
      {"vxml:number", "", "", "", "- 12,345.5", "num:c", "-12,345.5"},
      {"vxml:number", "", "", "", "012", nullptr, ""},
      {"ssml:ordinal", "", "", "", " 21 ", "num:o", "21"},
      {"ssml:ordinal", "", "", "", "21st", nullptr, ""},
      {"vxml:digits", "", "", "", "0123", "num:d", "0123"},
      {"vxml:digits", "", "", "", "12a", nullptr, ""},
      {"vxml:digits", "", "", "", "   ", nullptr, ""},
      {"sapi:number", "", "", "", "1,234", "num:c", "1,234"},
      {"sapi:number", "Decimal", "", "", "1.5", "num:c", "1.5"},
      {"sapi:number", "digit", "", "", "12", "num:d", "12"},
      {"sapi:number", "ordinal", "", "", "12", nullptr, ""},
      {"sapi:number", "fraction", "", "", "3 / 4", "num:f", "3 4"},
      {"sapi:number", "FRACTION", "", "", "1 2", "num:f", "12"},
      {"sapi:number", "fraction", "", "", "1/2/3", nullptr, ""},
      {"sapi:number", "fraction", "", "", "a/2", nullptr, ""},
      // Characters, grouped by the detail.
      {"ssml:characters", "", "", "", "abc", "cha", "abc"},
      {"ssml:characters", "CHARACTERS", "2 1", "", "abc", "cha", "ab c "},
      {"ssml:characters", "", "0", "", "a#1", "cha", "a # 1 "},
      {"ssml:characters", "", "2", "", "abc", nullptr, ""},
      {"ssml:characters", "", "2 2", "", "abc", nullptr, ""},
      {"ssml:characters", "", "1  2", "", "abc", nullptr, ""},
      {"ssml:characters", "", "1 x", "", "abc", nullptr, ""},
      {"ssml:characters", "", "", "", "a b", nullptr, ""},
      {"ssml:characters", "", "", "", "a\"b", nullptr, ""},
      {"ssml:characters", "", "", "", "caf\xE9", nullptr, ""},
      {"ssml:characters", "word", "", "", "abc", nullptr, ""},
  };
  ExpectCases(kCases, std::size(kCases));
}

// ---- Currencies, postal codes, web and e-mail addresses --------------------------------

TEST(SayAsConvert, CurrenciesPostalCodesAndAddresses) {
  static const ConvertCase kCases[] = {
      {"vxml:currency", "", "", "", "usd 12", "curr", "USD12"},
      {"vxml:currency", "", "", "", "EUR1,000.50", "curr", "EUR1,000.50"},
      {"vxml:currency", "", "", "", "12 USD", nullptr, ""},
      {"vxml:currency", "", "", "", "XYZ 12", nullptr, ""},
      {"vxml:currency", "", "", "", "usd 1,2", nullptr, ""},
      {"vxml:currency", "", "", "", "US$ 12", nullptr, ""},
      {"sapi:currency", "", "", "", "US$ 12", "curr", "US$12"},
      {"sapi:currency", "", "", "", "$ 12.50", "curr", "$12.50"},
      {"sapi:currency", "", "", "", "$ US 5", "curr", "$ US5"},
      {"sapi:currency", "", "", "", "\xA3" "3", "curr", "\xA3" "3"},
      // The signs added beside the symbol list's dong and peso rows.
      {"sapi:currency", "", "", "", "\x8F\x9D\xAB 5", "curr", "\x8F\x9D\xAB" "5"},
      {"sapi:currency", "", "", "", "\x8F\x9D\xB1" "5", "curr", "\x8F\x9D\xB1" "5"},
      {"sapi:currency", "", "", "", "12 $", nullptr, ""},
      {"sapi:currency", "", "", "", "$", nullptr, ""},
      {"sapi:address", "", "", "", "K1A 0B1", "addr", "K1A 0B1"},
      {"sapi:address", "POSTAL", "", "", "12345-6789", "addr", "12345-6789"},
      {"sapi:address", "", "", "", "K1A\t0B1", "addr", "K1A 0B1"},
      {"sapi:address", "", "", "", "K1A0B1", nullptr, ""},
      {"sapi:address", "", "", "", "123", nullptr, ""},
      {"sapi:address", "", "", "", "W1A 0B1", nullptr, ""},
      {"sapi:address", "street", "", "", "12345", nullptr, ""},
      {"sapi:web", "", "", "", "www.example.com", "net", "www.example.com"},
      {"sapi:web", "url", "", "", "example.com", "net", "example.com"},
      {"sapi:web", "URL", "", "", "www.example.com", nullptr, ""},
      {"sapi:web", "", "", "", "www.example.ie", "net", "www.example.ie"},
      {"sapi:web", "", "", "", "example.ie", nullptr, ""},
      {"sapi:web", "", "", "", "example.xyz", nullptr, ""},
      {"sapi:web", "", "", "", "example.com.", nullptr, ""},
      {"sapi:web", "", "", "", "a/b.com", nullptr, ""},
      {"sapi:web", "", "", "", "www.example.com/path", nullptr, ""},  // "/" is no address item
      {"sapi:web", "", "", "", "www.example.com//path", "net", "www.example.com//path"},
      {"sapi:web", "", "", "", "example.com//path", nullptr, ""},
      {"sapi:web", "", "", "", "john@host//path", "net", "john@host//path"},
      {"sapi:web", "", "", "", "host.com:8080", "net", "host.com:8080"},
      {"sapi:web", "", "", "", "192.168.1.1", "net", "192.168.1.1"},
      {"sapi:web", "", "", "", "10.0.0.1", nullptr, ""},
      {"sapi:web", "", "", "", "example", nullptr, ""},
      {"sapi:web", "", "", "", "www.example .com", nullptr, ""},
      {"sapi:email", "email", "", "", "john@example.com", "net", "john@example.com"},
      {"sapi:email", "", "", "", "jo.hn@mail.example.ie", "net", "jo.hn@mail.example.ie"},
      {"sapi:email", "", "x", "", "john@example.com", nullptr, ""},
  };
  // The count is taken from the array itself, so a row added to the table is run without a change
  // here.
  ExpectCases(kCases, std::size(kCases));
}

// ---- Dates, times, durations, telephone numbers ------------------------------------------

TEST(SayAsConvert, DatesTimesDurationsAndTelephones) {
  // Date spans hold day, month and year in that order whatever the format, with N for a part not
  // given: "12/2020" under MY gives "N 12 2020". Times and durations hold hour, minute and second,
  // and a time may add A or P. A fraction of a second is dropped. vxml:time needs a fifth
  // character after the four digits, so "2230" is refused and "2230h" passes. In telephone numbers
  // letters turn into keypad digits, CAB into 222, and for vxml:phone an x starts a group marked
  // with $.
  static const ConvertCase kCases[] = {
      {"ssml:date", "", "", "", "25/12/2020", "date", "25 12 2020"},
      {"ssml:date", "", "", "", "25/12/20", "date", "25 12 20"},
      {"ssml:date", "", "", "", "05.01.1905", "date", "05 01 1905"},
      {"ssml:date", "", "", "", "25/12/920", "date", "25 12 920"},
      {"ssml:date", "", "SAPI", "", "25/12/920", nullptr, ""},
      {"sapi:date", "", "", "", "25/12/920", nullptr, ""},
      {"sapi:date", "", "", "", "25-12-2020", "date", "25 12 2020"},
      {"sapi:date", "", "x", "", "25-12-2020", nullptr, ""},
      {"ssml:date", "", "sapi", "", "25/12/2020", nullptr, ""},
      {"ssml:date", "", "", "", "32/12/2020", nullptr, ""},
      {"ssml:date", "", "", "", "25/12/2020/1", nullptr, ""},
      {"ssml:date", "", "", "", "25//12", nullptr, ""},
      {"ssml:date", "", "", "", "25/12/12345", nullptr, ""},
      {"ssml:date", "D", "", "", "12 5", nullptr, ""},
      {"ssml:date", "d", "", "", "12", "date", "12 N N"},
      {"ssml:date", "MDY", "", "", "12/25/2020", "date", "25 12 2020"},
      {"ssml:date", "YMD", "", "", "2020-12-25", "date", "25 12 2020"},
      {"ssml:date", "MY", "", "", "12/2020", "date", "N 12 2020"},
      {"ssml:date", "DYM", "", "", "25 2020 12", nullptr, ""},
      {"vxml:date", "", "", "", "20201225", "date", "25 12 2020"},
      {"vxml:date", "", "", "", "????1225", "date", "25 12 N"},
      {"vxml:date", "", "", "", "2020??25", "date", "25 N 2020"},
      {"vxml:date", "", "", "", "2020122", nullptr, ""},
      {"vxml:date", "", "", "", "20201325", nullptr, ""},
      {"vxml:date", "", "", "", "20201232", nullptr, ""},
      {"vxml:date", "DMY", "", "", "20201225", nullptr, ""},
      {"ssml:time", "", "", "", "10:30 pm", "time", "10 30 N P"},
      {"ssml:time", "", "", "", "10.30 a.m.", "time", "10 30 N A"},
      {"ssml:time", "", "", "", "10:30PM", "time", "10 30 N P"},
      {"ssml:time", "", "", "", "1030", "time", "10 30 N"},
      {"ssml:time", "", "", "", "930", "time", "9 30 N"},
      {"ssml:time", "", "", "", "103045", "time", "10 30 45"},
      {"ssml:time", "", "", "", "1030 45", "time", "10 30 45"},
      {"ssml:time", "", "", "", "10:30:45.5", "time", "10 30 45"},
      {"ssml:time", "", "", "", "NN:30", "time", "N 30 N"},
      {"ssml:time", "", "", "", "NN", "time", "N N N"},
      {"ssml:time", "", "", "", "22:30", nullptr, ""},
      {"ssml:time", "HMS24", "", "", "22:30", "time", "22 30 N"},
      {"ssml:time", "hms24", "", "", "24:00", nullptr, ""},
      {"ssml:time", "", "", "", "10:30 x", nullptr, ""},
      {"ssml:time", "", "", "", "10:61", nullptr, ""},
      {"ssml:time", "", "", "", "10:30:61", nullptr, ""},
      {"ssml:time", "", "", "", "10:30:60", "time", "10 30 60"},
      {"ssml:time", "hms36", "", "", "10:30", nullptr, ""},
      {"sapi:time", "", "", "", "5'30\"", "dur", "N 5 30"},
      {"sapi:time", "", "", "", "10:30", "time", "10 30 N"},
      {"vxml:time", "", "", "", "1030a", "time", "10 30 N A"},
      {"vxml:time", "", "", "", "1030p", "time", "10 30 N P"},
      {"vxml:time", "", "", "", "2230?", "time", "22 30 N"},
      {"vxml:time", "", "", "", "2230h", "time", "22 30 N"},
      {"vxml:time", "", "", "", "1030x", "time", "10 30 N"},
      {"vxml:time", "", "", "", "2230", nullptr, ""},
      {"vxml:time", "", "", "", "10300", "time", "10 30 N"},
      {"vxml:time", "", "", "", "1060", nullptr, ""},
      {"vxml:time", "", "", "", "103", nullptr, ""},
      {"kxml:duration", "", "", "", "1:30:15", "dur", "1 30 15"},
      {"kxml:duration", "", "", "", "1:30:15:20", "dur", "1 30 15"},
      {"kxml:duration", "m", "", "", "90", "dur", "N 90 N"},
      {"kxml:duration", "MS", "", "", "2\x92" "05\x94", "dur", "N 2 05"},
      {"kxml:duration", "S", "", "", "100", "dur", "N N 100"},
      {"kxml:duration", "HM", "", "", "100:00", nullptr, ""},
      // The seconds field holds 9 characters and its NUL.
      {"kxml:duration", "S", "", "", "000000005", "dur", "N N 000000005"},
      {"kxml:duration", "S", "", "", "0000000005", nullptr, ""},
      {"ssml:time", "", "", "", "000000005", "time", "N N 000000005"},
      {"ssml:time", "", "", "", "0000000005", nullptr, ""},
      {"kxml:duration", "", "x", "", "1:30:15", nullptr, ""},
      {"kxml:duration", "HMX", "", "", "1:30", nullptr, ""},
      {"ssml:telephone", "", "", "", "+1 (800) 555-1234", "tel", "+1 800 555 1234"},
      {"ssml:telephone", "", "", "", "1-800-CAB", "tel", "1 800 222"},
      {"ssml:telephone", "", "", "", "555*12#", "tel", "555 *12 #"},
      {"ssml:telephone", "", "", "", "555 *12", "tel", "555 *12"},
      {"ssml:telephone", "", "", "", "+", "tel", "+"},
      {"ssml:telephone", "353", "", "", "555 1234", "tel", "555 1234"},
      {"ssml:telephone", "12345", "", "", "555 1234", nullptr, ""},
      {"ssml:telephone", "", "", "", "555,1234", nullptr, ""},
      {"sapi:phone", "", "", "", "(01) 234 5678", "tel", "01 234 5678"},
      {"vxml:phone", "", "", "", "555x89", "tel", "555 $89"},
      {"vxml:phone", "", "", "", "555 x12", "tel", "555 $12"},
      {"vxml:phone", "", "", "", "x89", "tel", " $89"},
      {"vxml:phone", "", "", "", "555x", "tel", "555 $"},
      {"vxml:phone", "", "", "", "555 1234", nullptr, ""},
      {"vxml:phone", "", "", "", "555-1234", nullptr, ""},
  };
  ExpectCases(kCases, std::size(kCases));
}

// ---- Caller buffers ------------------------------------------------------------------------

// The converters write their defaults into the format and detail buffers
// the caller lends (and the defaults stay after a refusal).
TEST(SayAsConvert, DefaultsGoIntoTheCallersBuffers) {
  Result r = Convert("ssml:cardinal", "", "", "", "1,000");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.format, ".");
  // The default group separators are the comma, the blank and the byte 0xA0, which is why "1,000"
  // and "-1 000" both read as grouped when no detail is given. With its NUL this default takes 4
  // of the 5 bytes lent.
  EXPECT_EQ(r.detail, ", \xA0");
  // The last field is no number, so the text is refused, and yet the format has been filled in. A
  // caller that reuses its buffers after a refusal therefore passes "DMY" and no longer an empty
  // format.
  r = Convert("ssml:date", "", "", "", "31/02/x");
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.format, "DMY");
  // sapi:date fills in the format alone; the detail has to stay empty, because this converter
  // refuses a detail that is given.
  r = Convert("sapi:date", "", "", "", "1/1/2000");
  EXPECT_EQ(r.format, "DMY");
  EXPECT_EQ(r.detail, "");
  r = Convert("kxml:duration", "", "", "", "x");
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.format, "HMS");
}

// Attributes passed as null read as not given; no default is written then.
TEST(SayAsConvert, NullAttributesReadAsNotGiven) {
  // Writable arrays and not literals, since the converter may change the text it is handed.
  char content[] = "1,000";
  char out[64];
  // The comma is still taken as a group separator, so the default separators apply even though
  // there is no buffer to write them into.
  EXPECT_EQ(SayAs_Convert(content, out, sizeof out, "ssml:cardinal", nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(out), Span("num:c", "1000"));
  char date[] = "1/2/2000";
  EXPECT_EQ(SayAs_Convert(date, out, sizeof out, "sapi:date", nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(out), Span("date", "1 2 2000"));
  EXPECT_EQ(SayAs_Convert(nullptr, out, sizeof out, "ssml:cardinal", nullptr, nullptr, nullptr, nullptr), -1);
  // The output still held the date span of the call before, so the NUL at its start can only come
  // from this refusal: a null text is given back as an empty string.
  EXPECT_EQ(out[0], '\0');
  // With no output and size 0 there is nowhere to copy the text to, and the call must still return
  // -1 without writing.
  EXPECT_EQ(SayAs_Convert(content, nullptr, 0, "ssml:cardinal", nullptr, nullptr, nullptr, nullptr), -1);
}

// A refusal copies the text (trimmed where the converter trimmed it) into
// the output, cut to the output's size.
TEST(SayAsConvert, RefusalCopiesTheTextWithinTheOutput) {
  Result r = Convert("vxml:boolean", "", "", "", "  maybe  ");
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.out, "maybe");
  // An unknown name finds no converter, so nothing trims the text and both its leading and
  // trailing blanks come back.
  r = Convert("ssml:nothing", "", "", "", "  kept as it is ");
  EXPECT_EQ(r.out, "  kept as it is ");
  // Four bytes hold three characters and the NUL, so the copy is cut to "012".
  r = Convert("ssml:nothing", "", "", "", "0123456789", 4);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.out, "012");
}

// Every converter keeps within the output it is given: at every size from 1
// up, either the whole span with its NUL fits, or nothing of a span is
// written (the refusal copy is cut to the size). The heap output of exactly
// that size makes any byte written past it an error of the sanitizer.
TEST(SayAsConvert, EverySpanFitsItsOutputOrIsRefused) {
  struct Sized {
    const char* interpretAs;
    const char* format;
    const char* pause;
    const char* content;
    // The spare room the converter asks for when it checks the size. It is used only in the last
    // check, where margin less 10 is the most that may be asked beyond the exact fit.
    int32_t margin;
  };
  // The pauses differ in length on purpose, as the field takes its digits and two marks out of the
  // output: "65535" costs 7 bytes and an empty pause none. A size check that forgot the field
  // would show up in the rows with a long pause.
  static const Sized kCases[] = {
      {"ssml:cardinal", "", "", "1,000", kSpanMargin},
      {"ssml:cardinal", "", "65535", "1,000", kSpanMargin},
      {"vxml:boolean", "", "7", "true", kSpanMargin},
      {"ssml:characters", "", "1", "abc", kSpanMargin},
      {"sapi:currency", "", "12", "US$ 12", kSpanMargin},
      {"sapi:number", "fraction", "", "3/4", kSpanMarginWide},
      {"sapi:address", "", "9", "K1A 0B1", kSpanMarginWide},
      {"sapi:web", "", "300", "www.example.com", kSpanMarginWide},
      {"ssml:date", "", "5", "25/12/2020", kSpanMarginDate},
      {"ssml:time", "", "40000", "10:30 pm", kSpanMarginWide},
      {"kxml:duration", "", "", "1:30:15", kSpanMarginWide},
      {"ssml:telephone", "", "1", "+1 (800) 555-1234", kSpanMargin},
      {"vxml:phone", "", "2", "555x89", kSpanMargin},
  };
  for (const Sized& c : kCases) {
    SCOPED_TRACE(std::string(c.interpretAs) + " " + c.content);
    // The reference span, made with ample room. A smaller output has to give these same bytes or
    // be refused; a shortened span is never right.
    const Result whole = Convert(c.interpretAs, c.format, "", c.pause, c.content);
    ASSERT_EQ(whole.code, 1);
    // The exact need, with the NUL. For "1,000" without a pause that is 19 for the head, 4 for
    // 1000, 9 for the end mark and 1 for the NUL, 33 in all.
    const auto spanBytes = static_cast<int32_t>(whole.out.size()) + 1;
    // The content bytes the span carries: the span less head, end and pause field.
    int32_t smallestAccepted = -1;
    // Runs 20 bytes past the exact fit, because a converter may ask for some spare room. One that
    // asked for more than that would never be seen to accept, and the check after the loop would
    // fail.
    for (int32_t size = 1; size <= spanBytes + 20; ++size) {
      const Result r = Convert(c.interpretAs, c.format, "", c.pause, c.content, size);
      if (r.code == 1) {
        EXPECT_EQ(r.out, whole.out) << size;
        // Keeps only the first size that was accepted; later ones are compared with the reference
        // span and nothing more.
        if (smallestAccepted < 0) smallestAccepted = size;
      } else {
        // A refusal copy without its NUL would come back as exactly size characters, so the strict
        // comparison also proves that the copy is terminated.
        EXPECT_LT(static_cast<int32_t>(r.out.size()), size);
        // Acceptance must not come and go: once one size is enough, each larger one must be enough
        // too.
        EXPECT_EQ(smallestAccepted, -1) << "refused at " << size << " after accepting a smaller size";
      }
    }
    // Fails in two cases: a span accepted in fewer bytes than it needs, and no size accepted at
    // all, which leaves the value at -1.
    ASSERT_GE(smallestAccepted, spanBytes);
    // The margin asks for more than the span's own bytes only where the
    // pause field does not use it up.
    EXPECT_LE(smallestAccepted - spanBytes, c.margin - 10);
  }
}

// A span never carries its own end mark inside: the reader would cut the
// span there and read the rest as text.
TEST(SayAsConvert, ContentHoldingTheEndMarkIsRefused) {
  // The text holds no blank, no quote and no byte above 0x7F, which this converter refuses on
  // their own account, so the row does not pass for one of those reasons.
  EXPECT_EQ(Convert("ssml:characters", "", "", "", "</say-as>").code, -1);
  char out[128];
  // Here the mark stands between other words, so looking only at the start of the text would not
  // find it.
  EXPECT_EQ(SayAs_Language("eng", "a </say-as> b", out, sizeof out), -1);
}

// ---- Part-of-speech and language spans -------------------------------------------------------

std::string PosSpan(uint8_t code, const std::string& word) {
  // The code is one raw byte directly before the word, with no separator between them. A reader
  // must therefore take exactly one byte off before the word begins.
  return std::string("<say-as type=pos>") + static_cast<char>(code) + word + "</say-as>";
}

TEST(SayAsConvert, PartOfSpeechSpans) {
  struct PosCase {
    const char* tag;
    const char* word;
    // The byte expected in the span. Zero is free to mean a refusal because the loop at the end of
    // this test shows that the codes it visits are not 0.
    int32_t code;  // 0: refused
  };
  // The numbers jump from 13 for NNS to 16 for NNP, since 14 and 15 are left out. Tags match in
  // either case, but only whole: "NNPS2" is refused. Apostrophes and hyphens are accepted inside a
  // word, while "'tis" and "dogs'" with one at the edge are not, and neither is a digit. The two
  // alphabet rows sit on either side of the 28-letter limit.
  static const PosCase kCases[] = {
      {"NN", " dog ", 12},
      {"nn", "dog", 12},
      {"NNS", "dogs", 13},
      {"NNP", "Dublin", 16},
      {"VB", "run", 29},
      {"WRB", "where", 38},
      {"CC", "and", 1},
      {"JJ", "ice cream", 7},
      {"JJ", "ice\tcream", 7},
      {"NN", "rock'n'roll", 12},
      {"NN", "well-known", 12},
      {"NN", "caf\xE9", 12},
      {"NN", "abcdefghijklmnopqrstuvwxyzab", 12},   // 28 letters
      {"NN", "abcdefghijklmnopqrstuvwxyzabc", 0},   // 29 letters
      {"NN", "'tis", 0},
      {"NN", "dogs'", 0},
      {"NN", "a1", 0},
      {"NN", "", 0},
      {"", "dog", 0},
      {"XX", "dog", 0},
      {"NNPS2", "dog", 0},
  };
  for (const PosCase& c : kCases) {
    SCOPED_TRACE(std::string(c.tag) + " '" + c.word + "'");
    char word[64];
    // The longest word here has 29 letters, so 64 bytes leave room for the NUL. The copy is needed
    // because the word is handed over in a writable buffer.
    std::strncpy(word, c.word, sizeof word);
    char out[kTagOutputBytes];
    std::memset(out, 0x7F, sizeof out);
    const int32_t r = SayAs_PartOfSpeech(c.tag, word, out, sizeof out);
    std::string trimmed = c.word;
    // The empty word is covered too: the search returns npos, which clears the string, and in the
    // next statement npos + 1 wraps round to 0, so the erase starts at 0 and is still valid. Only
    // the ends are trimmed; the tab inside "ice\tcream" stays.
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
    if (c.code == 0) {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(std::string(out), trimmed) << "a refusal gives the trimmed word back";
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(std::string(out), PosSpan(static_cast<uint8_t>(c.code), trimmed));
    }
  }
  // Codes 14 and 15 (the field marks) never occur.
  for (int32_t i = 1; i < PosTagNameCount; ++i) {
    // In a span 0x0E opens a language field and 0x0F a pause field, so a code with either value
    // right after the head would be read as the start of a field and not as a word's code. A code
    // of 0 would end the span as a string. New tags must keep clear of these three values.
    const uint8_t code = SayAs_PosCode(i);
    EXPECT_NE(code, 0x0E);
    EXPECT_NE(code, 0x0F);
    EXPECT_NE(code, 0);
  }
}

// The span writer checks the size before it writes anything, and counts
// the code byte and the NUL: "dog" takes 17 + 1 + 3 + 9 + 1 = 31 bytes.
TEST(SayAsConvert, PartOfSpeechSpanFitsOrLeavesTheOutputAlone) {
  // Sizes on both sides of the limit of 31: at 30 the characters would fit but not the NUL.
  for (int32_t size = 25; size <= 34; ++size) {
    char word[] = "dog";
    std::vector<char> out(static_cast<size_t>(size), '\x7F');
    const int32_t r = SayAs_PartOfSpeech("NN", word, out.data(), size);
    if (size >= 31) {
      EXPECT_EQ(r, 1) << size;
      EXPECT_EQ(std::string(out.data()), PosSpan(12, "dog"));
    } else {
      EXPECT_EQ(r, -1) << size;
      // Unlike a refusal for a bad tag or word, which gives the word back, a refusal for lack of
      // room writes nothing at all. One changed byte would mean that the head was written before
      // the size was checked.
      EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char c) { return c == '\x7F'; })) << size;
    }
  }
}

TEST(SayAsConvert, LanguageSpans) {
  struct LangCase {
    const char* language;
    const char* text;
    const char* head;  // nullptr: refused
  };
  // Names match only in lower case, so "ENG" is refused. The text is carried as it is, leading
  // blanks included, and an empty text still gives a span. The byte 0xE9 passes under "native" but
  // not under "eng", and the digits in "route 66" refuse the English span.
  static const LangCase kCases[] = {
      {"eng", "hello world", "lang_e"},
      {"eng", "  hello, world!", "lang_e"},
      {"eng", "", "lang_e"},
      {"native", "caf\xE9 au lait", "lang_l"},
      {"ire", "slainte", "lang_l"},
      {"eng", "caf\xE9", nullptr},
      {"eng", "route 66", nullptr},
      {"ENG", "hello", nullptr},
      {"ste", "hello", nullptr},
      {"fre", "bonjour", nullptr},
  };
  for (const LangCase& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " '" + c.text + "'");
    char out[kTagOutputBytes];
    std::memset(out, 0x7F, sizeof out);
    // Starts the output as an empty string, so that a refusal that copied the text back, as
    // SayAs_Convert does, would be noticed at the first byte.
    out[0] = '\0';
    const int32_t r = SayAs_Language(c.language, c.text, out, sizeof out);
    if (c.head == nullptr) {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(out[0], '\0') << "the output stays as it was";
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(std::string(out), Span(c.head, c.text));
    }
  }
}

TEST(SayAsConvert, LanguageSpanTakesAtMostOneHundredWordsAndItsOwnSize) {
  // Makes n one-letter words with single blanks between them, 2n - 1 bytes in all. A hundred words
  // take 199 bytes, far below the 4096 lent, so only the number of words can decide.
  auto words = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i == 0 ? "w" : " w";
    return s;
  };
  std::vector<char> out(4096);
  EXPECT_EQ(SayAs_Language("eng", words(100).c_str(), out.data(), 4096), 1);
  EXPECT_EQ(SayAs_Language("eng", words(101).c_str(), out.data(), 4096), -1);
  // A single blank after the hundredth word is already one too many, though no word follows it.
  // Callers near the limit have to trim the end themselves.
  EXPECT_EQ(SayAs_Language("eng", (words(100) + " ").c_str(), out.data(), 4096), -1);
  // "ab" takes 20 + 2 + 9 + 1 bytes.
  std::vector<char> exact(32, '\x7F');
  // 31 bytes would hold the characters but not the NUL. The first byte must still be the filler
  // afterwards, so the size is checked before the head is written; the same buffer is then
  // accepted at 32.
  EXPECT_EQ(SayAs_Language("eng", "ab", exact.data(), 31), -1);
  EXPECT_EQ(exact[0], '\x7F');
  EXPECT_EQ(SayAs_Language("eng", "ab", exact.data(), 32), 1);
  EXPECT_EQ(std::string(exact.data()), Span("lang_e", "ab"));
}

// ---- Shared field checks --------------------------------------------------------------------

TEST(SayAsFields, TimeFieldByLetterAndMode) {
  struct FieldCase {
    const char* field;
    char letter;
    // Indexed by mode, so one row shows how the same field fares under the four limits.
    int32_t valid[4];  // modes 0-3
  };
  // The rows stand on the limits. Hours go up to 12, 23, 24 and 99 in modes 0 to 3; minutes up to
  // 59, and beyond that in mode 3; seconds up to 60, or 100 in mode 3. The value counts and not
  // the number of digits, so "045" passes as 45. A decimal part is accepted for seconds, but a
  // point with nothing after it is not. The letter X is refused in each mode, even with a value as
  // small as 5.
  static const FieldCase kCases[] = {
      {"5", 'H', {1, 1, 1, 1}},    {"5", 'S', {1, 1, 1, 1}},      {"5", 'X', {0, 0, 0, 0}},
      {"12", 'H', {1, 1, 1, 1}},   {"13", 'H', {0, 1, 1, 1}},     {"23", 'H', {0, 1, 1, 1}},
      {"24", 'H', {0, 0, 1, 1}},   {"25", 'H', {0, 0, 0, 1}},     {"99", 'H', {0, 0, 0, 1}},
      {"100", 'H', {0, 0, 0, 0}},  {"59", 'M', {1, 1, 1, 1}},     {"60", 'M', {0, 0, 0, 1}},
      {"60", 'S', {1, 1, 1, 1}},   {"61", 'S', {0, 0, 0, 1}},     {"045", 'S', {1, 1, 1, 1}},
      {"45.5", 'S', {1, 1, 1, 1}}, {"100", 'S', {0, 0, 0, 1}},    {"101", 'S', {0, 0, 0, 0}},
      {"4a", 'S', {0, 0, 0, 0}},   {"", 'S', {0, 0, 0, 0}},       {"1.", 'S', {0, 0, 0, 0}},
  };
  for (const FieldCase& c : kCases) {
    for (int32_t mode = 0; mode < 4; ++mode) {
      EXPECT_EQ(SayAs_CheckTimeField(c.field, c.letter, mode), c.valid[mode])
          << c.field << " " << c.letter << " mode " << mode;
    }
  }
  // The field "5" passes for hours in modes 0 to 3, so the 0 here is due to the mode alone.
  EXPECT_EQ(SayAs_CheckTimeField("5", 'H', 4), 0);
  EXPECT_EQ(SayAs_CheckTimeField(nullptr, 'H', 0), 0);
}

TEST(SayAsFields, KeypadDigits) {
  // Two strings read side by side: the character at one place must give the digit at the same
  // place in the other. The last four, the digit 1, the hyphen, the point and 0xE9, are no letters
  // and give the character '0'. A caller must therefore keep digits away from this function, or a
  // 1 would turn into a 0.
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1-.\xE9";
  const std::string digits = "22233344455566677778889999222333444555666777788899990000";
  // Checked first because the loop uses the index of one string in the other.
  ASSERT_EQ(letters.size(), digits.size());
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(Phone_KeypadDigit(letters[i]), digits[i]) << letters[i];
}

TEST(SayAsFields, PostalCodeKinds) {
  struct PostalCase {
    const char* code;
    int32_t kind;
  };
  // Kind 3 is the whole letter-and-digit code, 1 its first half alone and 2 its second half alone.
  // The halves need a blank or a hyphen between them, so "K1A0B1" is 0. Plain digits give 4 or 5
  // by their number, and five and four digits joined by a blank or hyphen give 10; an underscore
  // does not join them. W and Z are refused as first letter, and D is refused in the places tried.
  static const PostalCase kCases[] = {
      {"K1A 0B1", 3}, {"k1a-0b1", 3}, {"K1A", 1},   {"0B1", 2},   {"W1A", 0},          {"Z1A", 0},
      {"K1D", 0},     {"0D1", 0},     {"K1A 0D1", 0}, {"K1A0B1", 0}, {"12345-6789", 10}, {"12345 6789", 10},
      {"1234", 4},    {"12345", 5},   {"123", 0},   {"123456", 0}, {"12345_6789", 0},  {"", 0},
  };
  for (const PostalCase& c : kCases) EXPECT_EQ(PostalCode_Classify(c.code, kTokenAddress), c.kind) << c.code;
  // The same code that gives 3 as an address gives 0 as a telephone number: the token class
  // decides before the form of the text matters.
  EXPECT_EQ(PostalCode_Classify("K1A 0B1", kTokenTelephone), 0);
  EXPECT_EQ(PostalCode_Classify(nullptr, kTokenAddress), 0);
}

// ---- Lists the converters search ------------------------------------------------------------

TEST(SayAsLists, CountryDomainsAreSortedForHalvingAndFound) {
  // ASSERT, because the count bounds the loop and the access to the last entry. A domain added to
  // the list has to be counted here as well.
  ASSERT_EQ(CountryDomainCount, 248);
  EXPECT_STREQ(CountryDomainList[0], "ac");
  EXPECT_STREQ(CountryDomainList[CountryDomainCount - 1], "zw");
  for (int32_t i = 0; i < CountryDomainCount; ++i) {
    EXPECT_EQ(std::strlen(CountryDomainList[i]), 2u) << i;
    if (i > 0) {
      // Strictly less, so a domain listed twice fails as well as one out of order. The search
      // halves the list and would miss entries that stand in the wrong place. The comparison
      // ignores case, as the search with 'I' does.
      EXPECT_LT(Str_CaseCompare(CountryDomainList[i - 1], CountryDomainList[i]), 0) << i;
    }
    // Finding an entry is not enough; it has to be found at its own index.
    EXPECT_EQ(NormList_FindString(CountryDomainList, CountryDomainList[i], CountryDomainCount, 'I'), i);
  }
  // The entries are kept in lower case, so finding "UK" depends on the search ignoring case. A
  // name that is absent gives a negative result, and "com" is absent here because it belongs to
  // the other list.
  EXPECT_GE(NormList_FindString(CountryDomainList, "UK", CountryDomainCount, 'I'), 0);
  EXPECT_LT(NormList_FindString(CountryDomainList, "com", CountryDomainCount, 'I'), 0);
  ASSERT_EQ(DomainWordCount, 14);
  EXPECT_STREQ(DomainWordList[0], "arts");
  EXPECT_STREQ(DomainWordList[DomainWordCount - 1], "web");
  EXPECT_GE(NormList_FindString(DomainWordList, "COM", DomainWordCount, 'I'), 0);
}

// One currency-sign list for the money reader and the markup: the 51 signs,
// and every internal-symbol key of the currency symbol list among them, so
// that each of those rows can be reached through a matched sign.
TEST(SayAsLists, CurrencySignsCoverTheInternalSymbolRows) {
  ASSERT_EQ(CurrencySignPatternCount, 51);
  std::set<std::string> items;
  for (const char* item : CurrencySignPattern) {
    // A null entry has to stop the test here, since making a std::string from it in the next
    // statement would be undefined.
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(items.insert(item).second) << "twice: " << item;
  }
  int32_t coded = 0;
  for (const std::string& item : items) {
    // The cast matters: where plain char is signed, the byte 0x8F reads as a negative number and
    // would never equal 0x8F, leaving the count at 0. The result expected is 42 of the 51 signs.
    if (item.size() == 3 && static_cast<unsigned char>(item[0]) == 0x8F) ++coded;
  }
  EXPECT_EQ(coded, 42);
  for (int32_t i = 0; i < CurrencySymbolCount; ++i) {
    // The length is bounded by the size of the field, so a key that fills it without a NUL is not
    // read past its end.
    const std::string key(CurrencySymbolList[i].key, strnlen(CurrencySymbolList[i].key, sizeof CurrencySymbolList[i].key));
    if (key.size() >= 3 && static_cast<unsigned char>(key[0]) == 0x8F && static_cast<unsigned char>(key[1]) == 0x9D) {
      // Only the first three bytes are looked up, because a key may carry more text after the
      // sign. If they are not in the sign list, the money reader never matches that sign and the
      // row's currency name is never used.
      EXPECT_EQ(items.count(key.substr(0, 3)), 1u) << "symbol row " << i << " cannot be reached";
    }
  }
}

TEST(SayAsLists, UrlSegments) {
  struct SegmentCase {
    const char* text;
    const char* segment;
    char separator;
    int32_t digits;
    int32_t taken;
  };
  static const SegmentCase kCases[] = {
      {"www.example.com", "www", '.', 0, 4}, {"8080", "8080", '\0', 1, 4}, {"", "", '\0', 1, 0},
      {".com", "", '.', 1, 1},               {"a_b", "a", '_', 0, 2},      {"x{y", "x", '{', 0, 2},
  };
  for (const SegmentCase& c : kCases) {
    char segment[16];
    // Starting values that no row expects, so an output the function forgot to set is noticed.
    char separator = 'q';
    int32_t digits = -1;
    EXPECT_EQ(UrlSegment_Next(segment, sizeof segment, c.text, &separator, &digits), c.taken) << c.text;
    EXPECT_STREQ(segment, c.segment);
    EXPECT_EQ(separator, c.separator);
    EXPECT_EQ(digits, c.digits);
  }
  // A segment longer than its buffer is cut; the text it takes is not.
  char small[4];
  char separator;
  int32_t digits;
  // Six letters and the point make 7 bytes taken, though only "abc" and its NUL fit the buffer.
  // The caller can thus go on at "g"; if the count followed the cut text, the rest of the long
  // segment would be read as a new one.
  EXPECT_EQ(UrlSegment_Next(small, sizeof small, "abcdef.g", &separator, &digits), 7);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(separator, '.');
}

}  // namespace
