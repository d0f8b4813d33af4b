// Context and table life cycle, word lines, and the adders that every
// build shares (phoneme words, user-dictionary words, field splits).
#include <cstring>

#include "core/kx_mem.h"
#include "normalise/user_dict.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_tokens_internal.h"

namespace {

// Takes an unsigned char because 0xA0 in a signed char would be negative and never compare equal.
bool IsFieldBlank(unsigned char c) { return c == ' ' || c == 0xA0 || c == '\t' || c == '\n' || c == '\r'; }

// The phones of one token: at most kPhoneStringBytes - 1 codes of `phones`
// up to `stop` (or their NUL), given primary stress when asked.
void StorePhones(NormToken* token, const uint8_t* phones, const uint8_t* stop, bool stress) {
  // A null stop never equals the running address, so the copy then ends at the NUL or at the size
  // limit.
  int32_t n = 0;
  if (phones != nullptr)
    while (phones + n != stop && phones[n] != 0 && n < kPhoneStringBytes - 1) {
      token->phones[n] = phones[n];
      ++n;
    }
  token->phones[n] = 0;
  if (stress) {
    // The helper writes to a separate buffer, as its input is the token's own phone string. It
    // also receives the token's text, so the text must be stored before this function is called.
    uint8_t out[kPhoneStringBytes];
    Pron_EnsurePrimaryStress(token->phones, out, token->text);
    out[kPhoneStringBytes - 1] = 0;
    std::memcpy(token->phones, out, sizeof out);
  }
}

// One token with given phones, the table limit checked first.
int32_t AddPhonesToken(NormContext* context, const char* word, const uint8_t* phones, const uint8_t* stop,
                       int32_t start, int32_t end, int32_t tokenClass) {
  // The slot is only lent until the count is raised at the end; until then another request would
  // return and reset the same record.
  NormToken* t = NormTokens_NextFree(context);
  if (t == nullptr) return 0;
  NormTokens_CopyText(t->text, word, static_cast<int32_t>(std::strlen(word)));
  t->start = start;
  t->end = end;
  StorePhones(t, phones, stop, tokenClass == kTokenUserDictOrPhoneme && context->stressOption == 1);
  t->tokenClass = tokenClass;
  ++context->tokens->count;
  return 1;
}

void ClearTable(NormTokenTable* table) { std::memset(table, 0, sizeof *table); }

}  // namespace

// ---- Shared internals -----------------------------------------------------------

void NormTokens_ResetRecord(NormToken* token) {
  std::memset(token, 0, sizeof *token);
  // Zero bytes do not stand for these two defaults, so they are set after the clearing.
  token->pauseTime = kNormPauseNone;
  token->languageCode = static_cast<uint8_t>(Language_Code());
}

NormToken* NormTokens_NextFree(NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  NormTokenTable* table = context->tokens;
  if (table->count < 0) table->count = 0;
  if (table->count >= kMaxSpanTokens) {
    // Tells a full table apart from a missing one, which also gives null but leaves no flag.
    context->tableFullFlag = 1;
    return nullptr;
  }
  NormToken* t = &table->tokens[table->count];
  NormTokens_ResetRecord(t);
  return t;
}

// Null for an empty table, and also for a count out of range, so that no caller gets a record
// outside the array.
NormToken* NormTokens_Last(NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  const int32_t n = context->tokens->count;
  return n > 0 && n <= kMaxSpanTokens ? &context->tokens->tokens[n - 1] : nullptr;
}

int32_t NormTokens_CopyText(char* out, const char* text, int32_t length) {
  // A negative length counts as 0 and a long one is cut, so out needs kMaxTokenText + 1 bytes.
  const int32_t n = length < 0 ? 0 : (length > kMaxTokenText ? kMaxTokenText : length);
  if (n > 0) std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
  return n;
}

// ---- Context and table ------------------------------------------------------

NormTokenTable* NormTokenTable_Create() {
  auto* table = static_cast<NormTokenTable*>(Mem_Alloc(static_cast<int32_t>(sizeof(NormTokenTable))));
  if (table != nullptr) ClearTable(table);
  return table;
}

void NormTokenTable_Free(NormTokenTable* table) { Mem_Free(table); }

NormContext* TextNormaliser_Create() {
  auto* context = static_cast<NormContext*>(Mem_Alloc(static_cast<int32_t>(sizeof(NormContext))));
  if (context == nullptr) return nullptr;
  // The clearing lets TextNormaliser_Destroy run on a half-made context: members not yet made are
  // null.
  std::memset(context, 0, sizeof *context);
  if (NewTagger_IsLinked() != 0) {
    context->tagger = NewTagger_Create();
    if (context->tagger == nullptr) {
      // Nothing but the context exists at this point, so it is freed directly.
      Mem_Free(context);
      return nullptr;
    }
  }
  context->tokens = NormTokenTable_Create();
  context->scratch = static_cast<NormScratch*>(Mem_Alloc(static_cast<int32_t>(sizeof(NormScratch))));
  if (context->tokens == nullptr || context->scratch == nullptr) {
    TextNormaliser_Destroy(context);
    return nullptr;
  }
  return context;
}

void TextNormaliser_Destroy(NormContext* context) {
  if (context == nullptr) return;
  if (context->tagger != nullptr) NewTagger_Destroy(context->tagger);
  NormTokenTable_Free(context->tokens);
  Mem_Free(context->scratch);
  Mem_Free(context);
}

void TextNormaliser_SetMode(NormContext* context, int32_t value) {
  if (context != nullptr) context->parenthesisLimit = value;
}

void TextNormaliser_SetOption(NormContext* context, int32_t value) {
  // AddPhonesToken compares the stored value with 1; any other value leaves the phones without
  // added stress.
  if (context != nullptr) context->stressOption = static_cast<int16_t>(value);
}

void TextNormaliser_EnableRules(NormContext* context) {
  // The dictionary is shared by both channels: once enabled it is only read,
  // so a channel being made does not write under one that is speaking.
  if (context != nullptr && context->userDict != nullptr && context->userDict->mode != 1) {
    context->userDict->mode = 1;
  }
}

void TextNormaliser_ResetTokens(NormContext* context) {
  if (context == nullptr) return;
  context->consumedCount = 0;
  context->carryFlag = 0;
  context->tableFullFlag = 0;
  if (context->tokens == nullptr) return;
  ClearTable(context->tokens);
  // Clearing the table zeroes the count and the records; this loop then gives even unused records
  // their non-zero defaults.
  for (NormToken& t : context->tokens->tokens) NormTokens_ResetRecord(&t);
}

void NormToken_SetWordListIndex(NormToken* token, int32_t index) {
  if (token == nullptr) return;
  // Stored one higher so that 0 can mean no entry: index 0 becomes 1, 254 becomes 255, and 255 or
  // a negative index becomes 0 because the byte has no room for it.
  token->wordListIndex = index >= 0 && index < 255 ? static_cast<uint8_t>(index + 1) : 0;
}

// ---- Word lines -----------------------------------------------------------------

int32_t NormWords_Append(char* line, const char* word) {
  if (line == nullptr || word == nullptr) return 0;
  // The bounded search guards against a line without a NUL in its kWordLineBytes, which is refused
  // below.
  const size_t used = strnlen(line, kWordLineBytes);
  if (used >= static_cast<size_t>(kWordLineBytes)) return 0;
  const size_t n = strnlen(word, kWordLineBytes);
  // The 1 is the blank put after each word: "two" on an empty line needs 4 characters. A word that
  // does not fit is refused whole and the line stays as it was.
  if (used + n + 1 > static_cast<size_t>(kMaxWordLine)) return 0;
  std::memcpy(line + used, word, n);
  line[used + n] = ' ';
  line[used + n + 1] = '\0';
  return 1;
}

int32_t NormWords_AppendRaw(char* line, const char* text) {
  if (line == nullptr || text == nullptr) return 0;
  const size_t used = strnlen(line, kWordLineBytes);
  if (used >= static_cast<size_t>(kWordLineBytes)) return 0;
  const size_t n = strnlen(text, kWordLineBytes);
  // No blank is added here, so the text joins whatever ends the line, and a following append
  // continues directly after it.
  if (used + n > static_cast<size_t>(kMaxWordLine)) return 0;
  std::memcpy(line + used, text, n);
  line[used + n] = '\0';
  return 1;
}

// ---- Adders every build shares ------------------------------------------------

int32_t NormTokens_AddPhonemeWord(NormContext* context, const char* word, const uint8_t* phones, int32_t start,
                                  int32_t end, int32_t tokenClass) {
  // An empty word counts as done without using a slot, so a 0 result is left for a token that
  // could not be placed.
  if (word == nullptr || word[0] == '\0') return 1;
  return AddPhonesToken(context, word, phones, nullptr, start, end, tokenClass);
}

int32_t NormTokens_AddUserDictWord(NormContext* context, const char* word, const uint8_t* phones, int32_t start,
                                   int32_t end, int32_t tokenClass) {
  if (word == nullptr || word[0] == '\0') return 1;
  const uint8_t separator = kPhoneCodeWordSeparator;
  const uint8_t* at = phones;
  // With no separator code to split at, or no phones, the word becomes a single token.
  if (separator == 0 || at == nullptr) return AddPhonesToken(context, word, at, nullptr, start, end, tokenClass);
  for (;;) {
    const uint8_t* stop = at;
    while (*stop != 0 && *stop != separator) ++stop;
    // Every piece gets the same word, start and end. Phones A, separator, B make two tokens; a
    // separator at the very end makes a last token without phones. If the table fills midway, the
    // tokens already added stay.
    if (AddPhonesToken(context, word, at, stop, start, end, tokenClass) == 0) return 0;
    if (*stop == 0) return 1;
    at = stop + 1;
  }
}

// Splits a text at the separator into one token per non-blank part: "12/5" split at the slash
// gives "12" with the field-separator break and "5" with none. All tokens share the caller's start
// and end, since no part positions are kept.
int32_t NormTokens_AddFieldSplit(NormContext* context, const char* word, char separator, int32_t start,
                                 int32_t end, int32_t tokenClass) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  if (word == nullptr) return 1;
  NormToken* lastAdded = nullptr;
  const char* at = word;
  for (;;) {
    const char* stop = at;
    while (*stop != '\0' && *stop != separator) ++stop;
    const bool endedAtSeparator = *stop != '\0';
    // The part's text: speller marks before it set its flag, blanks go.
    const char* p = at;
    int16_t speller = 0;
    while (p < stop && static_cast<unsigned char>(*p) == kNormSpellerMark) {
      ++p;
      // Fractions lose the marks too, but their tokens are not flagged as spelled.
      if (tokenClass != kTokenFraction) speller = 1;
    }
    char text[kWordKeyBytes];
    int32_t n = 0;
    // A part made only of blanks counts as empty and gets no token.
    bool any = false;
    for (; p < stop; ++p) {
      if (IsFieldBlank(static_cast<unsigned char>(*p))) continue;
      any = true;
      // Characters beyond the limit are dropped while the scan goes on, leaving room for the NUL.
      if (n < kMaxTokenText) text[n++] = *p;
    }
    text[n] = '\0';
    if (any) {
      NormToken* t = NormTokens_NextFree(context);
      if (t == nullptr) return 0;  // text is left: the flag is set
      std::memcpy(t->text, text, static_cast<size_t>(n) + 1);
      t->start = start;
      t->end = end;
      t->tokenClass = tokenClass;
      t->spellerWord = speller;
      t->breakCode = endedAtSeparator ? kBreakCodeFieldSeparator : kBreakCodeNone;
      ++context->tokens->count;
      lastAdded = t;
    } else if (endedAtSeparator) {
      // Two separators together, or one at the start.
      if (NormToken* before = NormTokens_Last(context)) before->breakCode = kBreakCodeFieldSeparator;
    }
    if (!endedAtSeparator) break;
    at = stop + 1;
  }
  // A closing separator, as in "12/", leaves its break on the last part, so it is cleared here.
  // Only tokens of this call are touched: a separator at the very start marks the token that stood
  // before, and that mark remains.
  if (lastAdded != nullptr) lastAdded->breakCode = kBreakCodeNone;
  return 1;
}
