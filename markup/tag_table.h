// The markup pass: finds the engine's tags in the text, lets each tag's
// handler replace it by in-band codes and say-as spans, and collects what the
// tags carry (a value list per tag kind, the named marks).
//
// Markup never fails: a tag whose form, pattern or attributes do not fit is
// declined and its characters stay in the text.
#pragma once
#include <array>
#include <cstdint>

#include "kx_tts.h"
#include "lang_build.h"
#include "markup/tag_spans.h"
#include "markup/text_passes.h"

struct NormContext;
struct RegexList;

// The spans a handler keeps open from its opening tag to its closing tag.
enum MarkupOpenFlag : int32_t {
  kOpenPartOfSpeech = 0,
  kOpenPhonemeLang = 1,  // kxml_phoneme and kxml_lang share one flag
  kOpenSubstitution = 2, // kxml_sub and say-as
  kOpenSayAs = 3,
  kOpenSkip = 4,
  kMarkupOpenFlagCount = 5,
};

// The latest search for one closing text within a pass.
struct ClosingSearch {
  const char* lower;  // the closing text searched (null: slot unused)
  int32_t from;
  int32_t found;      // -1: none at or after `from`
};
inline constexpr int32_t kClosingSearchSlots = 8;

// What one markup pass reads and fills; the channel lends its fields.
struct MarkupPass {
  const RegexList* patterns;  // the 29 tag-attribute patterns; null: no tag is read
  TagSpanList* lists;         // kTagKindCount lists
  MarkupItemList* marks;
  uint8_t* open;              // kMarkupOpenFlagCount flags
  uint8_t* stack;             // nesting stack (kMarkupStackBytes), filled and left alone
  int32_t stackBytes;
  int32_t* stackIndex;
  NormContext* context;       // handed to the say-as converters
  // Set by TextPass_Markup.
  TextWriter* w;
  int32_t listRoom[kTagKindCount];  // write pass: entries allocated per list
  int32_t markCount;                // marks counted; the measure pass leaves it for the write pass
  int32_t markRoom;
  ClosingSearch closing[kClosingSearchSlots];
};

struct TagRow;
// 1 when the handler consumed the tag at *cursor (cursor and output moved
// on), 0 when it declines.
using TagHandlerFn = int32_t (*)(MarkupPass* pass, const TagRow& row, const char* text, int32_t* cursor);

struct TagRow {
  const char* tag;  // begins with '<'
  int32_t tagLength;
  const char* end;
  int32_t endLength;
  TagHandlerFn handler;
  const char* delimiters;  // the attribute delimiter set
  int32_t kind;            // value handlers: the list they fill
  int32_t pattern;         // common handlers: the pattern they test
};

// Attribute delimiter sets; the start set's last character is the quote.
inline constexpr const char* kTagSetStart = " \f\n\r\t\v=\"";
inline constexpr const char* kTagSetClosing = " \f\n\r\t\v";
inline constexpr const char* kTagSetShort = " \f\n\r\t\v=";
inline constexpr const char* kTagSetEmpty = "";

// The rows, then a row of zeros; the French build has no kxml_lang rows.
inline constexpr int32_t kTagTableRows = kMarkupHasLangTag ? 39 : 37;
extern const std::array<TagRow, kTagTableRows + 1> TagTable;

// Bounds of the values per kind; for emotion (7) and prosodic pattern (9)
// those of the level inside the value.
inline constexpr int32_t TagValueMin[kTagKindCount] = {50, 50, 0, 0, 0, 0, 0, 1, 0, 1, 50};
inline constexpr int32_t TagValueMax[kTagKindCount] = {200, 400, 500, 65535, 3, 9, 9, 4, 200, 2, 200};

// Emotion categories with their ids, searched from the first row.
struct EmotionRow {
  const char* name;
  const char* id;  // decimal text
};
inline constexpr int32_t kEmotionCount = 17;
extern const EmotionRow EmotionTable[kEmotionCount];
// Prosodic pattern names by number.
inline constexpr int32_t kProsodicPatternCount = 2;
extern const char* const ProsodicPatternNames[kProsodicPatternCount];

// The markup pass over `input` (the text the earlier passes made). Measure
// pass: counts the output, the list entries and the marks. Write pass: the
// lists and the mark list are made with the counts the measure pass left,
// filled, and the value lists paired. The produced length.
int32_t TextPass_Markup(MarkupPass* pass, const char* input, TextWriter* w);

// The row whose tag text begins the text at *cursor (the longest; among
// equally long ones the earlier), and its handler's answer: 1 consumed, 0
// declined with the cursor and output as they were.
int32_t TagTable_Dispatch(MarkupPass* pass, const char* text, int32_t* cursor);

// The value of attribute `name` in a tag body split at the characters of
// `set`: 1 with the value in `out` (cut to outSize - 1 bytes), 0 when the
// attribute or its value is missing.
int32_t Tag_GetAttribute(char* out, int32_t outSize, const char* body, const char* name, const char* set);

// Pairs opening entries (value 0 or more) with closing ones (-1): unmatched
// entries go, and each closing entry takes the value in force before its
// opening entry (-1 at the outside).
void TagSpanList_Pair(TagSpanList* list);

// The channel's mark list: {0, no items, -1, -1}; 1, -1 when memory is refused.
int32_t MarkupItemList_Create(MarkupItemList** list);
// Replaces the items by `count` fresh ones {0, 0, -1, "", 0}; 1, or -1 with
// no items when memory is refused.
int32_t MarkupItemList_Alloc(MarkupItemList* list, int32_t count);
// Frees the items and the list; null is allowed.
int32_t MarkupItemList_Free(MarkupItemList* list);
