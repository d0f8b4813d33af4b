// The normaliser's run and its dispatcher.
#include "normalise/norm_dispatch.h"

#include <cstring>

#include "normalise/user_dict.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_pattern.h"

namespace {

// The control pairs of the in-band coding.
constexpr unsigned char kPairLead = 0x9D;
constexpr unsigned char kPairTagPoint = 0x8F;    // 0x9D 0x8F
constexpr unsigned char kPairLevelBreak = 0x8D;  // 0x9D 0x8D
constexpr unsigned char kPointLead = 0x8D;       // 0x8D 0x8F, a second kind of point
constexpr unsigned char kSymbolLead = 0x8F;      // 0x8F 0x9D c, an internal symbol

int32_t Try(NormRule rule, NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  return rule != nullptr ? rule(context, match, text, offset) : -1;
}

}  // namespace

int32_t TextNormaliser_StopSpan(NormContext* context, int32_t count, const char* position, const char* spanStart,
                                int32_t carry) {
  if (context == nullptr) return 1;
  // Only the tokens of the stopping position are dropped: the count never grows.
  if (NormTokenTable* table = context->tokens) {
    if (count < 0) count = 0;
    if (count < table->count) table->count = count;
  }
  context->consumedCount = position != nullptr && spanStart != nullptr ? static_cast<int32_t>(position - spanStart) : 0;
  context->carryFlag = static_cast<int16_t>(carry);
  return 1;
}

namespace {

int32_t Walk(const char* text, NormContext* context, int32_t carry, const NormDispatchSlots* slots,
             PatternMatch& match);

// A context made without its work lines (a hand-made one) lends the
// recognisers a record of this frame instead.
[[gnu::noinline]] int32_t WalkWithOwnMatch(const char* text, NormContext* context, int32_t carry,
                                           const NormDispatchSlots* slots) {
  PatternMatch match{};
  return Walk(text, context, carry, slots, match);
}

}  // namespace

int32_t TextNormaliser_DispatchWith(const char* text, NormContext* context, int32_t carry,
                                    const NormDispatchSlots* slots) {
  if (context == nullptr || context->tokens == nullptr || slots == nullptr) return 0;
  if (text == nullptr) {
    context->consumedCount = 0;
    return 0;
  }
  if (context->scratch == nullptr) return WalkWithOwnMatch(text, context, carry, slots);
  // The recognisers' work record lives in the context, not on the stack.
  PatternMatch& match = context->scratch->match;
  std::memset(&match, 0, sizeof match);
  return Walk(text, context, carry, slots, match);
}

namespace {

int32_t Walk(const char* text, NormContext* context, int32_t carry, const NormDispatchSlots* slots,
             PatternMatch& match) {
  const auto* u = reinterpret_cast<const unsigned char*>(text);
  int32_t endPending = 0;
  int32_t p = 0;
  int32_t saved = 0;
  // A recogniser cannot move the walk past the span's end.
  auto advance = [&](int32_t n) {
    while (n-- > 0 && u[p] != 0) ++p;
  };
  // Step over one byte, or one internal symbol (only the bytes of a
  // truncated one that come before the NUL).
  auto skip = [&]() {
    if (slots->internalSymbols != 0 && u[p] == kSymbolLead && u[p + 1] == kPairLead)
      advance(u[p + 2] != 0 ? 3 : 2);
    else
      advance(1);
  };
  // A stop at the span's first byte would consume nothing and the caller
  // could not move on (an item too big for a whole table, or a break at the
  // very start): that position is stepped over instead, its tokens dropped.
  auto mustSkip = [&]() {
    if (p != 0 || u[p] == 0) return false;
    context->tokens->count = saved;
    context->tableFullFlag = 0;
    skip();
    return true;
  };
  auto stop = [&]() -> int32_t {
    if (u[p] == 0) {
      context->consumedCount = p;
      return 0;
    }
    return TextNormaliser_StopSpan(context, saved, text + p, text, carry);
  };

  for (;;) {
    if (u[p] == 0) {
      context->consumedCount = p;
      return 0;
    }
    saved = context->tokens->count;
    const char* at = text + p;
    int32_t r = -1;

    if (carry == 1 && slots->url != nullptr) {
      r = slots->url(context, &match, at, p, &carry);
      if (r > 0) {
        advance(r);
        continue;
      }
      if (r == 0) {
        if (mustSkip()) continue;
        return stop();
      }
    }

    r = slots->sentenceEnd != nullptr ? slots->sentenceEnd(context, &match, at, p, &endPending) : -1;
    if (r > 0) {
      carry = 0;
      advance(r);
      if (endPending != 0) {
        const int32_t trailing = Try(slots->skipTrailing, context, &match, text + p, p);
        if (trailing > 0) advance(trailing);
        return stop();
      }
      continue;
    }
    if (r == 0) {
      if (mustSkip()) continue;
      return stop();
    }

    if (u[p] == kPairLead && u[p + 1] == kPairTagPoint) {
      advance(2);
      if (endPending != 0) return stop();
      continue;
    }
    if (u[p] == kPairLead && u[p + 1] == kPairLevelBreak) {
      endPending = 1;
      advance(2);
      continue;
    }
    if (u[p] == kPointLead && u[p + 1] == kPairTagPoint) {
      if (endPending != 0) return stop();
      advance(2);
      continue;
    }

    r = -1;
    for (int32_t i = 0; i < slots->chainCount && r < 0; ++i)
      r = Try(slots->chain != nullptr ? slots->chain[i] : nullptr, context, &match, at, p);
    if (r < 0 && slots->url != nullptr) {
      r = slots->url(context, &match, at, p, &carry);
      if (r > 0) {
        advance(r);
        continue;
      }
      if (r == 0) {
        if (mustSkip()) continue;
        return stop();
      }
    }
    if (r < 0) r = Try(slots->punctuation, context, &match, at, p);
    if (r < 0) r = Try(slots->word, context, &match, at, p);
    if (r > 0) {
      carry = 0;
      advance(r);
      continue;
    }
    if (r == 0) {
      carry = 0;
      if (mustSkip()) continue;
      return stop();
    }
    skip();  // nothing applied
  }
}

}  // namespace

int32_t TextNormaliser_Dispatch(const char* text, NormContext* context, int32_t carry) {
  return TextNormaliser_DispatchWith(text, context, carry, &NormDispatch_BuildSlots);
}

int32_t TextNormaliser_Run(const char* text, NormContext* context, int32_t carry) {
  return TextNormaliser_RunWith(text, context, carry, &NormDispatch_BuildSlots);
}

int32_t TextNormaliser_RunWith(const char* text, NormContext* context, int32_t carry,
                               const NormDispatchSlots* slots) {
  if (context == nullptr || context->tokens == nullptr || slots == nullptr) return -1;
  TextNormaliser_ResetTokens(context);
  const bool splitOnly = context->userDict != nullptr && context->userDict->mode == 0;
  const int32_t result = splitOnly ? TextNormaliser_SplitOnly(text, context)
                                   : TextNormaliser_DispatchWith(text, context, carry, slots);
  const auto tagged = static_cast<int16_t>(TextNormaliser_TagTokens(context, 0));
  if (tagged < 0) return tagged;
  const NormTokenTable* table = context->tokens;
  if (slots->questionType != nullptr && table->count > 0 && table->count <= kMaxSpanTokens &&
      table->tokens[table->count - 1].breakCode == kBreakCodeQuestion)
    context->whQuestion = static_cast<uint32_t>(slots->questionType(context));
  return result;
}
