// The tagger's rule handlers in this build, in the order they run:
// homographs, capitalised words, phrase breaks, spell-out.
#include "analysis_en/rules.h"

const TaggerRuleHandler TaggerRuleHandlers[kTaggerRuleHandlerCount] = {
    Rules_Homographs,
    Rules_Capitalised,
    Rules_FunctionWords,
    Rules_SpellOut,
};
