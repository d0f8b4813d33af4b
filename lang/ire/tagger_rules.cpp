// The tagger's rule handlers in this build, in the order they run. The
// context rules are not written yet: each entry leaves every candidate as
// the pre-class step and the sort left it, so the first sorted candidate
// stands.
#include "analysis_en/tagger.h"

namespace {

void HomographsPending(TaggerState*) {}
void CapitalisedPending(TaggerState*) {}
void FunctionWordsPending(TaggerState*) {}
void SpellOutPending(TaggerState*) {}

}  // namespace

const TaggerRuleHandler TaggerRuleHandlers[kTaggerRuleHandlerCount] = {
    HomographsPending,
    CapitalisedPending,
    FunctionWordsPending,
    SpellOutPending,
};
