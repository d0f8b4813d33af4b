// The tag handlers the rows of TagTable call, and the table itself.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/kx_str.h"
#include "markup/phoneme_input.h"
#include "markup/say_as.h"
#include "markup/tag_internal.h"

// The category names that Tag_ProsodyValue compares without regard to case. The id is decimal text
// that strtol turns into the emotion number, so "anger" gives 1. Ids must stay between 0 and 99,
// because the level is added to them in hundreds.
extern const EmotionRow EmotionTable[kEmotionCount] = {
    {"happiness", "0"},  {"anger", "1"},     {"disgust", "2"},   {"fear", "3"},        {"sadness", "4"},
    {"surprise", "5"},   {"expression", "6"}, {"apology", "7"},  {"approval", "8"},    {"check", "9"},
    {"compliment", "10"}, {"greeting", "11"}, {"question", "12"}, {"request", "13"},   {"puzzle", "14"},
    {"suspicion", "15"}, {"support", "16"},
};

// The index is the pattern's number: "normal" is 0 and "emphasis" is 1. Reordering the names
// changes the values Tag_ProsodyValue stores.
extern const char* const ProsodicPatternNames[kProsodicPatternCount] = {"normal", "emphasis"};

namespace {

// Pattern numbers of the attribute patterns the handlers test.
enum : int32_t {
  // Each number selects an entry of pass->patterns through Tag_Matches and so must agree with the
  // order of that list. Pattern 0 is the empty body test in Tag_IsEmptyBody.
  kPatBreak = 3,
  kPatMark = 4,
  kPatPartOfSpeech = 5,
  kPatPause = 6,
  kPatPh = 7,
  kPatAlphabet = 8,
  kPatLang = 9,
  kPatValue = 13,
  kPatInterpretAs = 14,
  kPatFormat = 15,
  kPatDetail = 16,
  kPatPauseTime = 17,
  kPatAlias = 18,
  kPatPos = 19,
  kPatShortValue = 20,
  kPatShortBreak = 21,
  kPatSub = 22,
  kPatEmotion = 24,
  kPatLevel = 25,
  kPatProsodicPattern = 26,
  kPatLevelTwelve = 27,
  kPatLangValue = 28,
};

// A tag leaves byte pairs in the output, with one of these as each byte. TextPass_Markup copies
// text that SpecialSymbol_Is accepts three bytes at a time, so a '<' inside such a symbol does not
// reach the handlers.
constexpr unsigned char kLead = kCodeTagLead;
constexpr unsigned char kPoint = kCodePoint;
constexpr unsigned char kStrong = kCodeStrong;

using Field = char[kMarkupFieldBytes];

// Handlers take this before they write, so at + 1 is the second byte of the tag's pair and at + 2
// is the first byte after it.
int32_t OutPosition(const MarkupPass* pass) { return pass->w->length; }

// An attribute that must stay below 512 bytes: false declines the tag. A
// missing attribute leaves `out` empty.
bool BoundedAttribute(Field& out, const TagBody& body, const char* name) {
  // The result is not needed: Tag_GetAttribute terminates `out` before it searches, so a missing
  // name gives an empty string, which passes the length test.
  Tag_GetAttribute(out, kMarkupFieldBytes, body.text, name, kTagSetStart);
  return std::strlen(out) <= static_cast<size_t>(kMaxMarkupValue);
}

// The closing tag of a span: an empty body at "</" while the span is open.
int32_t ClosingForm(MarkupPass* pass, const char* text, int32_t* cursor, const TagBody& body, int32_t flag) {
  // A refusal makes TagTable_Dispatch return 0, and the '<' is then copied as ordinary text. That
  // is what happens to a closing tag with no open span.
  if (!Tag_IsClosingText(text, *cursor) || pass->open[flag] == 0) return 0;
  Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
  *cursor += body.tagBytes;
  // The flag records an open span, not a depth. With two nested tags of the same kind, the outer
  // one ends at the first closing tag, which clears the flag; the second closing tag is declined
  // and stays in the text.
  pass->open[flag] = 0;
  return 1;
}

// The first bytes (at most 511) of the n bytes a tag encloses.
void EnclosedText(Field& out, const char* text, int32_t from, int32_t n) {
  // The cut limits just what a converter gets to see. When the converter refuses, WriteSpan copies
  // all n bytes from the input.
  const int32_t keep = n < kMaxMarkupValue ? n : kMaxMarkupValue;
  std::memcpy(out, text + from, static_cast<size_t>(keep));
  out[keep] = '\0';
}

// 0x8D 0x8F with the tag's range, then the converted span with the enclosed
// range, or the enclosed bytes as they stand when the converter refused.
void WriteSpan(MarkupPass* pass, const char* text, int32_t cursor, const TagBody& body, int32_t n, bool converted,
               const char* span) {
  Tag_WritePair(pass, kStrong, kPoint, cursor, body.tagBytes);
  const int32_t from = cursor + body.tagBytes;
  if (converted) {
    // The bound keeps the scan inside the Field even if a converter fills it without a NUL. The
    // whole converted text is given the enclosed source range, whatever its own length. For a
    // self-closing tag n is 0 and that range ends one before it starts.
    const auto length = static_cast<int32_t>(strnlen(span, kMarkupFieldBytes - 1));
    TextWriter_PutText(pass->w, span, length, from, from + n - 1);
  } else {
    // Whatever a refusing converter left in `span` is ignored; the text comes from the input
    // again.
    TextWriter_Copy(pass->w, text, from, n);
  }
}

// The value text of a break or pause tag: short form "=v" (a '/' before the
// end removed), long form `name="v"`.
bool PointValue(const MarkupPass& pass, const TagRow& row, TagBody& body, const char* name, int32_t longPattern,
                Field& value) {
  if (row.pattern == kPatShortValue || row.pattern == kPatShortBreak) {
    // The short rows end at '>', so a self-closing kx_pause=300/ leaves "=300/" in the body, and
    // this makes it "=300". tagBytes is not changed, so the cursor still moves past the '/'.
    if (body.length > 0 && body.text[body.length - 1] == '/') body.text[--body.length] = '\0';
    if (!Tag_Matches(pass, row.pattern, body.text)) return false;
    return Tag_Token(body.text, row.delimiters, 0, value, kMarkupFieldBytes);
  }
  if (!Tag_Matches(pass, longPattern, body.text)) return false;
  Field first;
  // In the long form token 0 must be the expected name and token 1 is its value: level="2" splits
  // into level and 2. Another attribute in first place declines the tag.
  if (!Tag_Token(body.text, row.delimiters, 0, first, kMarkupFieldBytes) || Str_CaseCompare(first, name) != 0) {
    return false;
  }
  return Tag_Token(body.text, row.delimiters, 1, value, kMarkupFieldBytes);
}

// Serves the long and the short break rows; PointValue tells them apart by the row's pattern. The
// handler writes one pair and one list entry and touches no open flag, as a break encloses
// nothing.
int32_t Tag_Break(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body) || Tag_IsEmptyBody(*pass, body)) return 0;
  Field value;
  if (!PointValue(*pass, row, body, "level", kPatBreak, value)) return 0;
  // A level outside the range is moved to the nearest bound and does not decline the tag.
  const int32_t level = Tag_ParseClamped(value, TagValueMin[kTagKindBreak], TagValueMax[kTagKindBreak]);
  const int32_t at = OutPosition(pass);
  // Level 3, tested after clamping, is the one level whose pair ends in kStrong. The entry below
  // points at that second byte.
  Tag_WritePair(pass, kLead, level == 3 ? kStrong : kPoint, *cursor, body.tagBytes);
  Tag_AddEntry(pass, kTagKindBreak, at + 1, level);
  *cursor += body.tagBytes;
  return 1;
}

// Runs the same steps as Tag_Break, but the pair does not depend on the value; the time is found
// in the list entry alone.
int32_t Tag_Pause(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body) || Tag_IsEmptyBody(*pass, body)) return 0;
  Field value;
  if (!PointValue(*pass, row, body, "time", kPatPause, value)) return 0;
  const int32_t ms = Tag_ParseClamped(value, TagValueMin[kTagKindPause], TagValueMax[kTagKindPause]);
  const int32_t at = OutPosition(pass);
  Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
  Tag_AddEntry(pass, kTagKindPause, at + 1, ms);
  *cursor += body.tagBytes;
  return 1;
}

// Accepts an empty body as a mark without a name. With a body, the name attribute must be present
// and not empty: a body ending in name="" is declined, because Tag_GetAttribute finds no value
// there.
int32_t Tag_Mark(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  Field name;
  name[0] = '\0';
  uint8_t state = KX_MARK_NAME_EMPTY;
  if (!Tag_IsEmptyBody(*pass, body)) {
    if (!Tag_Matches(*pass, kPatMark, body.text) ||
        Tag_GetAttribute(name, kMarkupFieldBytes, body.text, "name", kTagSetStart) == 0) {
      return 0;
    }
    state = KX_MARK_NAME_WHOLE;
    // A name that is too long is cut and flagged, where BoundedAttribute would decline the tag.
    // The cut also bounds the memcpy into the item below.
    if (std::strlen(name) > static_cast<size_t>(kMaxMarkupValue)) {
      name[kMaxMarkupValue] = '\0';
      state = KX_MARK_NAME_CUT;
    }
  }
  const int32_t at = OutPosition(pass);
  int32_t position = at;
  if (kMarkupMarkWritesBlank) {
    // The blank keeps the words on either side of the mark apart.
    TextWriter_Put(pass->w, ' ', *cursor, *cursor + body.tagBytes - 1);
  } else {
    // The mark points at the second byte of the pair here, but at the blank itself in the other
    // branch.
    Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
    position = at + 1;
  }
  // Null in the measure pass and when the room is used up. The output is written before this test
  // so that both passes produce the same length; the mark is counted either way.
  if (MarkupItem* item = Tag_AddMark(pass)) {
    item->samplePosition = 0;
    item->sampleOffset = 0;
    item->textPosition = position;
    std::memcpy(item->name, name, std::strlen(name) + 1);
    item->nameState = state;
  }
  *cursor += body.tagBytes;
  return 1;
}

// The level of an emotion or prosodic pattern tag, or false.
bool LevelText(const MarkupPass& pass, const TagBody& body, Field& level) {
  // There is no default level: if neither pattern matches, or the attribute is empty, the result
  // is false and the tag is declined.
  level[0] = '\0';
  if (Tag_Matches(pass, kPatLevel, body.text) || Tag_Matches(pass, kPatLevelTwelve, body.text)) {
    if (!BoundedAttribute(level, body, "level")) return false;
  }
  return level[0] != '\0';
}

// One handler for the value tags, long and short, opening and closing; row.kind selects the list
// and the limits. No open flag is used: closing tags are matched to opening ones after the write
// pass by TagSpanList_Pair, which drops entries without a partner.
int32_t Tag_ProsodyValue(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  const int32_t at = OutPosition(pass);
  if (Tag_IsEmptyBody(*pass, body)) {
    // A closing value tag: the value before its opening tag comes back
    // when the list is paired.
    if (!Tag_IsClosingText(text, *cursor)) return 0;
    Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
    // The -1 stands for a closing tag until the list is paired. Entries 120, 80, -1, -1 become
    // 120, 80, 120, -1: the inner closing tag restores 120, and the outer one has no earlier value
    // and keeps -1.
    Tag_AddEntry(pass, row.kind, at + 2, -1);
    *cursor += body.tagBytes;
    return 1;
  }
  if (!Tag_Matches(*pass, row.pattern, body.text)) return 0;
  Field value;
  if (row.pattern == kPatEmotion || row.pattern == kPatProsodicPattern) {
    Field category;
    Field level;
    // Both attributes are required in effect: an empty category matches no name below, and an
    // empty level makes LevelText false.
    if (!BoundedAttribute(category, body, "category") || !LevelText(*pass, body, level)) return 0;
    int32_t number = -1;
    if (row.pattern == kPatEmotion) {
      for (const EmotionRow& e : EmotionTable) {
        if (Str_CaseCompare(e.name, category) == 0) {
          number = static_cast<int32_t>(std::strtol(e.id, nullptr, 10));
          break;
        }
      }
    } else {
      for (int32_t i = 0; i < kProsodicPatternCount; ++i) {
        if (Str_CaseCompare(ProsodicPatternNames[i], category) == 0) {
          number = i;
          break;
        }
      }
    }
    // An unknown category declines the tag before anything is written.
    if (number < 0) return 0;
    // Level and number share one value: anger (1) at level 2 gives 201, if the limits admit that
    // level. The sum must not be negative, because TagSpanList_Pair takes just values of 0 or more
    // as openings.
    const int32_t v = number + 100 * Tag_ParseClamped(level, TagValueMin[row.kind], TagValueMax[row.kind]);
    if (row.pattern == kPatEmotion) {
      Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
      // An emotion writes two pairs, four bytes in all, so its entry lies at + 4 where the other
      // kinds use at + 2. Changing the number of pairs means changing that offset too.
      Tag_WritePair(pass, kStrong, kPoint, *cursor, body.tagBytes);
      Tag_AddEntry(pass, row.kind, at + 4, v);
    } else {
      Tag_WritePair(pass, kStrong, kPoint, *cursor, body.tagBytes);
      Tag_AddEntry(pass, row.kind, at + 2, v);
    }
    *cursor += body.tagBytes;
    return 1;
  }
  if (row.pattern == kPatValue) {
    Field first;
    // The long form carries the word value as token 0 and the number as token 1; the short form in
    // the branch below has the number as token 0.
    if (!Tag_Token(body.text, row.delimiters, 0, first, kMarkupFieldBytes) || Str_CaseCompare(first, "value") != 0 ||
        !Tag_Token(body.text, row.delimiters, 1, value, kMarkupFieldBytes)) {
      return 0;
    }
  } else if (!Tag_Token(body.text, row.delimiters, 0, value, kMarkupFieldBytes)) {
    return 0;
  }
  // Parsing stops at the first character that is not a digit, so "12.7" gives 12. Text without a
  // number counts as 0 and is clamped like any other value.
  const int32_t v = Tag_ParseClamped(value, TagValueMin[row.kind], TagValueMax[row.kind]);
  Tag_WritePair(pass, kStrong, kPoint, *cursor, body.tagBytes);
  Tag_AddEntry(pass, row.kind, at + 2, v);
  *cursor += body.tagBytes;
  return 1;
}

// The opening tag handles the whole enclosed text at once and leaves the cursor on the closing
// tag, which the dispatcher then brings to ClosingForm. Tags inside the enclosed text are
// therefore not dispatched; they are converted or copied as plain bytes.
int32_t Tag_PartOfSpeech(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  if (Tag_IsEmptyBody(*pass, body)) return ClosingForm(pass, text, cursor, body, kOpenPartOfSpeech);
  if (!Tag_Matches(*pass, kPatPartOfSpeech, body.text)) return 0;
  const int32_t from = *cursor + body.tagBytes;
  const int32_t close = Tag_FindClosing(pass, text, from, "</kxml_partofsp", "</KXML_PARTOFSP");
  // Without a closing tag the opening tag is declined and remains in the text. Tag_FindClosing is
  // case-sensitive, so a closing tag in mixed case is not found.
  if (close < 0) return 0;
  const int32_t n = close - from;
  Field part;
  if (Tag_GetAttribute(part, kMarkupFieldBytes, body.text, "part", kTagSetStart) == 0) return 0;
  Field word;
  EnclosedText(word, text, from, n);
  Field span;
  span[0] = '\0';
  // An answer other than 1 counts as a refusal, and WriteSpan then keeps the enclosed text.
  const bool converted = SayAs_PartOfSpeech(part, word, span, kMarkupFieldBytes) == 1;
  WriteSpan(pass, text, *cursor, body, n, converted, span);
  // Set after the last possible refusal: the dispatcher's rollback restores the cursor, the output
  // length and the counts, but not the open flags.
  pass->open[kOpenPartOfSpeech] = 1;
  *cursor = from + n;
  return 1;
}

// kxml_phoneme and kxml_lang: a span for the enclosed word (none for a
// self-closing tag, which also writes its own tag point).
int32_t Tag_PhonemeOrLang(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor, bool lang) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  if (Tag_IsEmptyBody(*pass, body)) return ClosingForm(pass, text, cursor, body, kOpenPhonemeLang);
  // A lang tag needs its value pattern; for a phoneme tag either ph or lang is enough to go on.
  if (lang ? !Tag_Matches(*pass, kPatLangValue, body.text)
           : !(Tag_Matches(*pass, kPatPh, body.text) || Tag_Matches(*pass, kPatLang, body.text))) {
    return 0;
  }
  // The row ends at '>', so the '/' of a self-closing tag is the last byte of the body. Then n
  // stays 0, no closing tag is searched for and the converter gets an empty word.
  const bool selfClosing = body.length > 0 && body.text[body.length - 1] == '/';
  const int32_t from = *cursor + body.tagBytes;
  int32_t n = 0;
  if (!selfClosing) {
    const int32_t close = lang ? Tag_FindClosing(pass, text, from, "</kxml_lang", "</KXML_LANG")
                               : Tag_FindClosing(pass, text, from, "</kxml_phoneme", "</KXML_PHONEME");
    if (close < 0) return 0;
    n = close - from;
  }
  Field word;
  EnclosedText(word, text, from, n);
  Field span;
  span[0] = '\0';
  bool converted = false;
  if (lang) {
    Field value;
    if (!BoundedAttribute(value, body, "value")) return 0;
    // An empty value skips the converter but does not decline the tag: the enclosed word is
    // copied.
    converted = value[0] != '\0' && SayAs_Language(value, word, span, kMarkupFieldBytes) == 1;
  } else {
    Field ph;
    Field alphabet;
    Field language;
    // The reads below are skipped when their patterns do not match, so these must already be valid
    // empty strings for the converter.
    alphabet[0] = language[0] = '\0';
    if (!BoundedAttribute(ph, body, "ph")) return 0;
    for (char* p = ph; *p != '\0'; ++p) {
      // Tag_GetAttribute ends a value at the character that opened it, so a double quote turns up
      // here just when another character did the quoting.
      if (*p == '"') *p = '\'';
    }
    if (Tag_Matches(*pass, kPatAlphabet, body.text) && !BoundedAttribute(alphabet, body, "alphabet")) return 0;
    if (Tag_Matches(*pass, kPatLang, body.text) && !BoundedAttribute(language, body, "lang")) return 0;
    converted = PhonemeAlphabet_Convert(word, span, kMarkupFieldBytes, ph, alphabet, language) == 1;
  }
  WriteSpan(pass, text, *cursor, body, n, converted, span);
  if (selfClosing) {
    // Writes the pair ClosingForm would have written, so a self-closing tag gives the same
    // sequence of pairs as an opening and a closing tag. The open flag is left alone, as no
    // closing tag is due.
    Tag_WritePair(pass, kLead, kPoint, *cursor, body.tagBytes);
  } else {
    pass->open[kOpenPhonemeLang] = 1;
  }
  *cursor = from + n;
  return 1;
}

// A table row calls its handler without a lang argument, so each tag needs a function of its own.
int32_t Tag_Phoneme(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  return Tag_PhonemeOrLang(pass, row, text, cursor, false);
}

// Must remain a separate function: BuildTable recognises the kxml_lang rows by this handler.
int32_t Tag_Lang(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  return Tag_PhonemeOrLang(pass, row, text, cursor, true);
}

// Follows the steps of Tag_PartOfSpeech, with three optional attributes. One that is absent
// reaches the converter as an empty string; one that is too long declines the whole tag.
int32_t Tag_SayAs(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  if (Tag_IsEmptyBody(*pass, body)) return ClosingForm(pass, text, cursor, body, kOpenSayAs);
  if (!Tag_Matches(*pass, kPatInterpretAs, body.text)) return 0;
  const int32_t from = *cursor + body.tagBytes;
  const int32_t close = Tag_FindClosing(pass, text, from, "</kxml_sayas", "</KXML_SAYAS");
  if (close < 0) return 0;
  const int32_t n = close - from;
  Field interpretAs;
  Field format;
  Field detail;
  Field pauseTime;
  format[0] = detail[0] = pauseTime[0] = '\0';
  if (!BoundedAttribute(interpretAs, body, "interpret-as")) return 0;
  if (Tag_Matches(*pass, kPatFormat, body.text) && !BoundedAttribute(format, body, "format")) return 0;
  if (Tag_Matches(*pass, kPatDetail, body.text) && !BoundedAttribute(detail, body, "detail")) return 0;
  if (Tag_Matches(*pass, kPatPauseTime, body.text)) {
    Field raw;
    if (!BoundedAttribute(raw, body, "pausetime")) return 0;
    // The converter receives the time as clean decimal text after clamping: "+0250ms" becomes
    // "250" if the limits admit it.
    std::snprintf(pauseTime, sizeof pauseTime, "%d",
                  static_cast<int>(Tag_ParseClamped(raw, TagValueMin[kTagKindPause], TagValueMax[kTagKindPause])));
  }
  Field content;
  EnclosedText(content, text, from, n);
  Field span;
  span[0] = '\0';
  const bool converted =
      SayAs_Convert(content, span, kMarkupFieldBytes, interpretAs, format, detail, pauseTime, pass->context) == 1;
  WriteSpan(pass, text, *cursor, body, n, converted, span);
  pass->open[kOpenSayAs] = 1;
  *cursor = from + n;
  return 1;
}

// Serves kxml_sub and say-as, which share one open flag and differ in the attribute and the
// closing text. No converter is involved; the attribute itself is the new text.
int32_t Tag_Sub(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body)) return 0;
  if (Tag_IsEmptyBody(*pass, body)) return ClosingForm(pass, text, cursor, body, kOpenSubstitution);
  if (!Tag_Matches(*pass, row.pattern, body.text)) return 0;
  const bool sayAs = row.pattern == kPatSub;
  const int32_t from = *cursor + body.tagBytes;
  const int32_t close = sayAs ? Tag_FindClosing(pass, text, from, "</say-as", "</say-as")
                              : Tag_FindClosing(pass, text, from, "</kxml_sub", "</KXML_SUB");
  if (close < 0) return 0;
  const int32_t n = close - from;
  Field replacement;
  replacement[0] = '\0';
  if (sayAs) {
    // Unlike an alias, a long sub value is cut to the buffer and does not decline the tag.
    Tag_GetAttribute(replacement, kMarkupFieldBytes, body.text, "sub", kTagSetStart);
  } else {
    if (!BoundedAttribute(replacement, body, "alias")) return 0;
    Field pos;
    if (Tag_Matches(*pass, kPatPos, body.text) && !BoundedAttribute(pos, body, "pos")) return 0;
  }
  Tag_WritePair(pass, kStrong, kPoint, *cursor, body.tagBytes);
  // The enclosed text is not copied, even if the replacement is empty; the replacement carries its
  // source range instead.
  TextWriter_PutText(pass->w, replacement, static_cast<int32_t>(std::strlen(replacement)), from, from + n - 1);
  pass->open[kOpenSubstitution] = 1;
  *cursor = from + n;
  return 1;
}

// Opening and closing rows both need an empty body, so the test is made once, ahead of the choice
// between them. Any attribute declines the tag.
int32_t Tag_Skip(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor) {
  TagBody body;
  if (!Tag_ReadBody(row, text, *cursor, &body) || !Tag_IsEmptyBody(*pass, body)) return 0;
  if (Tag_IsClosingText(text, *cursor)) return ClosingForm(pass, text, cursor, body, kOpenSkip);
  const int32_t close = Tag_FindClosing(pass, text, *cursor + body.tagBytes, "</kxml_skip", "</KXML_SKIP");
  if (close < 0) return 0;
  // The enclosed text is dropped: the closing tag comes next.
  Tag_WritePair(pass, kStrong, kPoint, *cursor, body.tagBytes);
  // Lets the closing tag, where the cursor now stands, pass ClosingForm.
  pass->open[kOpenSkip] = 1;
  *cursor = close;
  return 1;
}

// Usable in a constant expression, which std::strlen is not guaranteed to be; the rows are built
// at compile time.
constexpr int32_t Length(const char* s) {
  int32_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// Computes both lengths from the texts so that they cannot disagree with them; Tag_ReadBody and
// the dispatcher rely on these lengths. Kind and pattern stay -1 for handlers that do not read
// them from the row.
constexpr TagRow Row(const char* tag, const char* end, TagHandlerFn handler, const char* set, int32_t kind = -1,
                     int32_t pattern = -1) {
  return TagRow{tag, Length(tag), end, Length(end), handler, set, kind, pattern};
}

// The set ends up in the row's delimiters, which PointValue and Tag_ProsodyValue pass to
// Tag_Token. Attribute lookups by name use kTagSetStart whatever the row holds.
constexpr const char* S = kTagSetStart;
constexpr const char* C = kTagSetClosing;
constexpr const char* H = kTagSetShort;
constexpr const char* E = kTagSetEmpty;

// Every row, the two kxml_lang rows included, then the end row.
constexpr TagRow kAllRows[] = {
    Row("<kxml_break", "/>", Tag_Break, S, kTagKindBreak, kPatBreak),
    Row("<kxml_emotion", ">", Tag_ProsodyValue, S, kTagKindEmotion, kPatEmotion),
    Row("</kxml_emotion", ">", Tag_ProsodyValue, C, kTagKindEmotion, kPatEmotion),
    Row("<kxml_mark", "/>", Tag_Mark, S),
    Row("<kxml_partofsp", ">", Tag_PartOfSpeech, S),
    Row("</kxml_partofsp", ">", Tag_PartOfSpeech, C),
    Row("<kxml_pause", "/>", Tag_Pause, S, kTagKindPause, kPatPause),
    Row("<kxml_phoneme", ">", Tag_Phoneme, S),
    Row("</kxml_phoneme", ">", Tag_Phoneme, C),
    Row("<kxml_pitch", ">", Tag_ProsodyValue, S, kTagKindPitch, kPatValue),
    Row("</kxml_pitch", ">", Tag_ProsodyValue, C, kTagKindPitch, kPatValue),
    Row("<kxml_sayas", ">", Tag_SayAs, S),
    Row("</kxml_sayas", ">", Tag_SayAs, C),
    Row("<kxml_skip", ">", Tag_Skip, E),
    Row("</kxml_skip", ">", Tag_Skip, E),
    Row("<kxml_speed", ">", Tag_ProsodyValue, S, kTagKindSpeed, kPatValue),
    Row("</kxml_speed", ">", Tag_ProsodyValue, C, kTagKindSpeed, kPatValue),
    Row("<kxml_sub", ">", Tag_Sub, S, -1, kPatAlias),
    Row("</kxml_sub", ">", Tag_Sub, C, -1, kPatAlias),
    Row("<kxml_volume", ">", Tag_ProsodyValue, S, kTagKindVolume, kPatValue),
    Row("</kxml_volume", ">", Tag_ProsodyValue, C, kTagKindVolume, kPatValue),
    Row("<kxml_intonation", ">", Tag_ProsodyValue, S, kTagKindIntonation, kPatValue),
    Row("</kxml_intonation", ">", Tag_ProsodyValue, C, kTagKindIntonation, kPatValue),
    Row("<kxml_prosodic_pattern", ">", Tag_ProsodyValue, S, kTagKindPattern, kPatProsodicPattern),
    Row("</kxml_prosodic_pattern", ">", Tag_ProsodyValue, C, kTagKindPattern, kPatProsodicPattern),
    Row("<kxml_formant", ">", Tag_ProsodyValue, S, kTagKindFormant, kPatValue),
    Row("</kxml_formant", ">", Tag_ProsodyValue, C, kTagKindFormant, kPatValue),
    Row("<kxml_lang", ">", Tag_Lang, S),
    Row("</kxml_lang", ">", Tag_Lang, C),
    Row("<kx_pitch", ">", Tag_ProsodyValue, H, kTagKindPitch, kPatShortValue),
    Row("</kx_pitch", ">", Tag_ProsodyValue, C, kTagKindPitch, kPatShortValue),
    Row("<kx_speed", ">", Tag_ProsodyValue, H, kTagKindSpeed, kPatShortValue),
    Row("</kx_speed", ">", Tag_ProsodyValue, C, kTagKindSpeed, kPatShortValue),
    Row("<kx_volume", ">", Tag_ProsodyValue, H, kTagKindVolume, kPatShortValue),
    Row("</kx_volume", ">", Tag_ProsodyValue, C, kTagKindVolume, kPatShortValue),
    Row("<kx_pause", ">", Tag_Pause, H, kTagKindPause, kPatShortValue),
    Row("<kx_break", ">", Tag_Break, H, kTagKindBreak, kPatShortBreak),
    Row("<say-as", ">", Tag_Sub, S, -1, kPatSub),
    Row("</say-as", ">", Tag_Sub, C, -1, kPatSub),
    TagRow{},
};

// The build's table: without the kxml_lang rows where the build has none.
constexpr std::array<TagRow, kTagTableRows + 1> BuildTable() {
  // Starts with empty rows, so the slot after the last copied row has a null tag, which ends the
  // dispatcher's loop.
  std::array<TagRow, kTagTableRows + 1> rows{};
  int32_t n = 0;
  for (const TagRow& row : kAllRows) {
    if (row.tag == nullptr) break;
    // Drops two of the 39 rows and leaves 37; kTagTableRows has to follow the same setting.
    if (!kMarkupHasLangTag && row.handler == Tag_Lang) continue;
    rows[n++] = row;
  }
  return rows;
}

}  // namespace

// The order of the rows does not decide a match: the dispatcher takes the longest tag text that
// fits.
extern constexpr std::array<TagRow, kTagTableRows + 1> TagTable = BuildTable();
// Too few rows leave the last slot null and fail the first half; one too many fills the end row
// and fails the second. More than that would index past the array, which a constant expression
// does not allow.
static_assert(TagTable[kTagTableRows - 1].tag != nullptr && TagTable[kTagTableRows].tag == nullptr,
              "the table holds exactly the build's rows");
