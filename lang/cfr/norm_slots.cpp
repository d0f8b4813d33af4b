// The normaliser's recognisers of the Canadian French build, in the order
// the dispatcher tries them: no address recogniser, no internal symbols to
// step over, no question classification.
#include "normalise/norm_dispatch.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_userdict.h"
#include "normalise_fr/norm_rules_cfr.h"

namespace {

// Steps 3 to 15: the English chain without its address slot.
constexpr NormRule kChain[] = {
    NormRule_SayAsSpan,        NormRule_UserDict,       NormRule_NumberDate_Cfr, NormRule_Time_Cfr,
    NormRule_Money,            NormRule_Measure_Cfr,    NormRule_PhoneNumber_Cfr, NormRule_Fraction_Cfr,
    NormRule_Dimension_Cfr,    NormRule_Abbreviation_Cfr, NormRule_Score,        NormRule_Ordinal_Cfr,
    NormRule_DigitGroups_Cfr,
};

}  // namespace

const NormDispatchSlots NormDispatch_BuildSlots = {
    .languageCode = 6,
    .internalSymbols = 0,
    .url = NormRule_Url_Cfr,
    .sentenceEnd = NormRule_SentenceEnd,
    .skipTrailing = SentenceEnd_SkipTrailing,
    .chain = kChain,
    .chainCount = static_cast<int32_t>(sizeof kChain / sizeof kChain[0]),
    .punctuation = NormRule_Punctuation_Cfr,
    .word = NormRule_Word_Cfr,
    .questionType = nullptr,
};
