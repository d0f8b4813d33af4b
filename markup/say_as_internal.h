// The say-as converters behind SayAs_Convert, their table and the span
// writer they share. Every converter has the SayAsConverterFn form: content
// (writable, trimmed in place), output, output size, format and detail
// (writable buffers of at least 5 bytes, empty when not given; some
// converters write their default there), pause time (text, empty when not
// given). 1 with the whole span and its NUL in the output; -1 with nothing
// written.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"

using SayAsConverterFn = int32_t (*)(char* content, char* out, int32_t outSize, char* format, char* detail,
                                     const char* pauseTime);

struct InterpretAsRow {
  const char* name;
  SayAsConverterFn convert;
};

// The interpret-as names of the say-as markup with their converters,
// searched without regard to case.
inline constexpr int32_t InterpretAsCount = 22;
extern const InterpretAsRow InterpretAsTable[InterpretAsCount];

// The part-of-speech tag names ("" first), searched without regard to case.
inline constexpr int32_t PosTagNameCount = 37;
extern const char* const PosTagNameList[PosTagNameCount];
// The code byte of the tag at `index` (1-36): the index up to 13, the index
// plus 2 from 14 on, so that no code is 0x0E or 0x0F; 0 for any other index.
uint8_t SayAs_PosCode(int32_t index);

// Pattern lists of the converters.
extern const char* const NumberPatternList[1];      // "##NUM##"
extern const char* const LetterRunPatternList[3];   // letters, '-', '.'
extern const char* const PostalPatternList[4];      // digits, letters, ' ', '-'

// Span heads.
inline constexpr char kSpanHeadAddress[] = "<say-as type=addr>";
inline constexpr char kSpanHeadBoolean[] = "<say-as type=bool>";
inline constexpr char kSpanHeadCharacters[] = "<say-as type=cha>";
inline constexpr char kSpanHeadCurrency[] = "<say-as type=curr>";
inline constexpr char kSpanHeadDate[] = "<say-as type=date>";
inline constexpr char kSpanHeadDuration[] = "<say-as type=dur>";
inline constexpr char kSpanHeadEnglish[] = "<say-as type=lang_e>";
inline constexpr char kSpanHeadLocal[] = "<say-as type=lang_l>";
inline constexpr char kSpanHeadNet[] = "<say-as type=net>";
inline constexpr char kSpanHeadCardinal[] = "<say-as type=num:c>";
inline constexpr char kSpanHeadDigits[] = "<say-as type=num:d>";
inline constexpr char kSpanHeadFraction[] = "<say-as type=num:f>";
inline constexpr char kSpanHeadOrdinal[] = "<say-as type=num:o>";
inline constexpr char kSpanHeadPartOfSpeech[] = "<say-as type=pos>";
inline constexpr char kSpanHeadTelephone[] = "<say-as type=tel>";
inline constexpr char kSpanHeadTime[] = "<say-as type=time>";
inline constexpr char kSpanEnd[] = "</say-as>";
inline constexpr char kSpanPauseMark = '\x0F';

// Room a converter keeps beyond head, pause digits and content.
inline constexpr int32_t kSpanMargin = 11;
inline constexpr int32_t kSpanMarginDate = 13;
inline constexpr int32_t kSpanMarginWide = 14;  // time, duration, fraction, postal code, address

// ---- Shared steps ---------------------------------------------------------------
// An attribute text that was not given (null or empty).
bool SayAs_IsEmpty(const char* text);
// Reads the pause time: *pause = -1 when not given, else its decimal value
// (a text that is no number reads 0). 0 when the value lies outside
// 0..65535 (the request is refused), else 1.
int32_t SayAs_ReadPause(const char* pauseTime, int32_t* pause);
// Writes head, the pause field (when pause >= 0), `content` and the end
// into `out`. The span needs the head, the pause digits, the content and
// `margin` bytes, and never less than its own bytes and the NUL. 1; -1 with
// nothing written when it would not fit, or when the content holds the end
// mark (the reader would cut the span there).
int32_t SayAs_WriteSpan(char* out, int32_t outSize, const char* head, int32_t pause, const char* content,
                        int32_t margin);

// A bounded text the converters build a span content in.
struct SayAsText {
  char text[kWordLineBytes];
  int32_t length;
};
void SayAsText_Clear(SayAsText* t);
// Appends n bytes (or one byte); false with the text unchanged when they
// would not fit.
bool SayAsText_Append(SayAsText* t, const char* bytes, int32_t n);
bool SayAsText_AppendChar(SayAsText* t, char c);
bool SayAsText_AppendString(SayAsText* t, const char* s);

// ---- Converters ------------------------------------------------------------------
int32_t SayAs_SapiAddress(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiCurrency(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiEmail(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiNumber(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiWeb(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlCardinal(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlCharacters(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlOrdinal(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlBoolean(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlCurrency(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlDigits(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlNumber(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_Fraction(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_UrlEmail(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_AddressText(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_CurrencyAmount(char*, char*, int32_t, char*, char*, const char*);
// Dates, times, durations and telephone numbers (say_as_datetime.cpp).
int32_t SayAs_SapiDate(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlDate(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlDate(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiTime(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlTime(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlTime(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_Duration(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SapiPhone(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_SsmlTelephone(char*, char*, int32_t, char*, char*, const char*);
int32_t SayAs_VxmlPhone(char*, char*, int32_t, char*, char*, const char*);
