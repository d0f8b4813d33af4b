#include "normalise_en/word_attr.h"

#include "core/kx_str.h"

int32_t WordAttr_SetForWord(const NormContext* context, const char* number, WordAttr* attr) {
  if (attr == nullptr) return 0;
  if (number != nullptr && number[0] == '0') attr->reading = kWordAttrDigits;
  if (context != nullptr && context->tokens != nullptr && context->tokens->count > 0 &&
      Str_CaseCompare(context->tokens->tokens[context->tokens->count - 1].text, "mid") == 0) {
    attr->yearCode = kYearCodeContext;
  }
  return 0;
}
