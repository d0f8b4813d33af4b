// The French readings of say-as spans (NormRule_SayAsSpan in this build).
#pragma once
#include <cstdint>

struct NormContext;
struct PatternMatch;

// A phoneme span: the word up to the byte 0xFF (at most 512 bytes; trimmed,
// "null" when empty or 30 bytes or more), then at most 100 phone bytes: the
// French codes 1-105 are kept, the sentence marks 202-205 dropped (the last
// one, when the word has room, becomes its '.', '?', '!' or ',' on the
// word). One class-24 token over [offset, offset + content length). The
// content length; 0 when the table is full; -1 for any other phone byte.
int32_t SayAsSpan_Phoneme_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);

// A "tel" span: a leading '+' read "plus", then up to five blank-separated
// fields read in digit runs (a lone three-digit field digit by digit), a
// leading '*', '$' or '#' read "ast\xe9risque", "extension", "croisillon",
// ", " between fields; after the fifth field a symbol and the number after
// it. Class-18 tokens over the whole content. The content length; 0 when
// the words or the table overflow; -1 for content or a field longer than a
// word line.
int32_t SayAsSpan_Telephone_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);

struct WordAttr;

// The other span types (say_as_readers_cfr.cpp). Each reads the content as
// the converters write it and returns its length, 0 on overflow or a full
// table, -1 to refuse (a field longer than a word key, a malformed number,
// an unknown currency).
//
// "num:c": an optional '+' or '-' ("plus", "moins"), then a cardinal
// masculine unless the word after gives the number a gender.
int32_t SayAsSpan_Cardinal_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "num:o": digits read as an ordinal ("premier", "vingt et uni\xe8me").
int32_t SayAsSpan_Ordinal_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "num:f": "numerator denominator"; 2, 3 and 4 read "demi", "tiers",
// "quart(s)", any other denominator an ordinal ("trois cinqui\xe8mes").
int32_t SayAsSpan_Fraction_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "curr": a currency symbol or an ISO code, then an amount with '.' before
// its decimals; the decimals of a currency with a minor unit read
// "et ... centimes".
int32_t SayAsSpan_Currency_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "date": "day month year", "N" for an absent field; day 1 is "premier".
int32_t SayAsSpan_Date_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "cha" and "addr": letters spelled, digit runs read as a telephone group
// reads them, a blank a comma break, a symbol by its French name.
int32_t SayAsSpan_Spell_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);

// The French bodies of the hooks the readings ask: an ordinal is always
// accepted, days and years are read in speller mode 0, no word follows a
// year (the word is emptied).
int32_t Ordinal_HookAccept_Cfr(char* line, NormContext* context, const char* digits, WordAttr* attr);
int32_t Date_HookDayMode_Cfr(NormContext* context);
int32_t Date_HookYearMode_Cfr(NormContext* context);
void Date_HookClearWord_Cfr(NormContext* context, char* word);
