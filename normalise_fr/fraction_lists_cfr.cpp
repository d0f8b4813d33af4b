// Pattern lists and operator words of the French fraction and expression
// readers. Words written for this engine; Latin-1 bytes (0xF7 division sign).
#include "normalise_fr/fraction_cfr.h"

const char* const FractionPatternList_Cfr[kFractionPatternCountCfr] = {"##NUM##", "/"};

const char* const DimensionPatternList_Cfr[kDimensionPatternCountCfr] = {
    "##NUM##", "<=", ">=", "<", ">", "+", "-", "*", "x", "/", "=", ",", "\xf7", ":", " "};

// Searched by key, case-sensitively; short enough for a linear search, so
// ":" may stand last.
const AbbrevEntry MathOperatorList_Cfr[kMathOperatorCountCfr] = {
    {"*", "fois"},
    {"+", "plus"},
    {"-", "moins"},
    {"/", "divis\xe9 par"},
    {"<", "plus petit que"},
    {"<=", "plus petit que \xe9gal"},
    {"=", "\xe9gal"},
    {">", "plus grand que"},
    {">=", "plus grand que \xe9gal"},
    {"x", "fois"},
    {"\xf7", "divis\xe9 par"},
    {":", "divis\xe9 par"},
};
