// The normaliser's recognisers of the Scottish English build, in the order the
// dispatcher tries them.
// The English sentence end gives the marks and codes the later stages need,
// so it serves this build; the word rule's phrase step is the build's own.
#include "normalise/norm_dispatch.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_userdict.h"
#include "normalise_en/norm_helpers_en.h"
#include "normalise_en/norm_rules_en.h"

namespace {

// Orders 3 to 16.
constexpr NormRule kChain[] = {
    NormRule_SayAsSpan,    NormRule_UserDict,  NormRule_NumberDate, NormRule_Time,        NormRule_Money,
    NormRule_Measure,      NormRule_Address,   NormRule_PhoneNumber, NormRule_Fraction,   NormRule_Dimension,
    NormRule_Abbreviation, NormRule_Score,     NormRule_Ordinal,    NormRule_DigitGroups,
};

}  // namespace

const NormDispatchSlots NormDispatch_BuildSlots = {
    .languageCode = 42,
    .internalSymbols = 1,
    .url = NormRule_Url,
    .sentenceEnd = NormRule_SentenceEnd,
    .skipTrailing = SentenceEnd_SkipTrailing,
    .chain = kChain,
    .chainCount = static_cast<int32_t>(sizeof kChain / sizeof kChain[0]),
    .punctuation = NormRule_Punctuation,
    .word = NormRule_Word,
    .questionType = QuestionType_Classify,
};
