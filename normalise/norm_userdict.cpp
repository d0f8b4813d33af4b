/*
 * Links the user dictionary and the text normaliser in both directions. While a dictionary loads,
 * the reader functions run the normaliser over a target and hand back the phones of its tokens.
 * While text is read, the rule asks the dictionary for an entry and has it added through AddWord.
 * The dictionary holds the context as an opaque pointer, which the functions here cast back.
 */
#include "normalise/norm_userdict.h"

#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"

namespace {

int32_t AddWord(void* context, const char* word, const char* target, int32_t start, int32_t end,
                int32_t tokenClass) {
  return NormTokens_AddUserDictWord(static_cast<NormContext*>(context), word,
                                    reinterpret_cast<const uint8_t*>(target), start, end, tokenClass);
}

void* ReaderCreate(UserDict* dict) {
  NormContext* context = TextNormaliser_Create();
  if (context != nullptr) context->userDict = dict;
  return context;
}

void ReaderDestroy(void* context) { TextNormaliser_Destroy(static_cast<NormContext*>(context)); }

int32_t ReaderRead(void* opaque, const char* target) {
  auto* context = static_cast<NormContext*>(opaque);
  if (context == nullptr) return -1;
  // Tested on each read through the linked dictionary, because with mode 0 a result of 0 also
  // counts as failure.
  const bool splitOnly = context->userDict != nullptr && context->userDict->mode == 0;
  const int32_t result = TextNormaliser_Run(target, context, 0);
  // The split makes no partial targets: an incomplete bracket or an
  // overfull table fails the entry.
  if (result < 0 || (splitOnly && result == 0)) return -1;
  return context->tokens->count;
}

const char* ReaderPhones(void* opaque, int32_t token) {
  auto* context = static_cast<NormContext*>(opaque);
  // The count alone is not trusted as a bound: an index at kMaxSpanTokens or above gives null too.
  if (context == nullptr || context->tokens == nullptr || token < 0 || token >= context->tokens->count ||
      token >= kMaxSpanTokens)
    return nullptr;
  return reinterpret_cast<const char*>(context->tokens->tokens[token].phones);
}

}  // namespace

int32_t NormRule_UserDict(NormContext* context, PatternMatch*, const char* text, int32_t offset) {
  if (context == nullptr || context->userDict == nullptr) return -1;
  return UserDict_ApplyWordRule(context->userDict, text, offset, context, AddWord, NormPattern_CoversSpan);
}

const UserDictWordReader TextNormaliser_UserDictReader = {ReaderCreate, ReaderDestroy, ReaderRead, ReaderPhones};
