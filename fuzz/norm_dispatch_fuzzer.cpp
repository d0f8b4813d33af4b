// libFuzzer entry for the normaliser's dispatcher. The input bytes are the
// text of one call, cut at the first NUL (the engine's texts end there);
// the walk runs span after span as the sentence step does. Whatever the
// bytes, every span must consume at least one byte until the text ends, and
// the table must hold at most 100 tokens of at most 29 bytes each.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(std::strlen(text.c_str()));
  NormContext* context = TextNormaliser_Create();
  if (context == nullptr) return 0;
  size_t at = 0;
  while (at < text.size()) {
    TextNormaliser_Run(text.c_str() + at, context, 0);
    const int32_t consumed = context->consumedCount;
    if (consumed <= 0 || static_cast<size_t>(consumed) > text.size() - at) std::abort();
    const NormTokenTable* table = context->tokens;
    if (table->count < 0 || table->count > kMaxSpanTokens) std::abort();
    for (int32_t i = 0; i < table->count; ++i) {
      if (std::strlen(table->tokens[i].text) > static_cast<size_t>(kMaxTokenText)) std::abort();
    }
    at += static_cast<size_t>(consumed);
  }
  TextNormaliser_Destroy(context);
  return 0;
}
