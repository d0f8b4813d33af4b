// The English number word tables: the one copy that the speller, the
// recognisers and the say-as readers read. The Scottish build reads the same
// rows; only its year-pair zero word differs (lang/<code>/).
#include "normalise_en/number_words.h"

// The index is the value itself, 0 to 19, so one list serves single digits and teens. The same
// rows are searched when a spelled number is recognised.
const char* const NumberWordList[kNumberWordCount] = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen",
};

// Tens stand at digit - 2, hundreds at digit - 1 + 8. The eight tens must stay in front, since
// kPlainTensCount relies on it.
const char* const TensWordList[kTensWordCount] = {
    "twenty",        "thirty",        "forty",        "fifty",       "sixty",        "seventy",
    "eighty",        "ninety",        "one hundred",  "two hundred", "three hundred", "four hundred",
    "five hundred",  "six hundred",   "seven hundred", "eight hundred", "nine hundred",
};

const char* const OrdinalWordList[kOrdinalWordCount] = {
    "zeroth",     "first",      "second",      "third",      "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",     "ninth",       "tenth",      "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth",  "sixteenth",   "seventeenth", "eighteenth", "nineteenth",
};

// Row for row the ordinals of TensWordList: 90 is at 90 / 10 - 2 = 7, 100 at 100 / 100 + 7 = 8.
const char* const OrdinalTensWordList[kTensWordCount] = {
    "twentieth",       "thirtieth",       "fortieth",        "fiftieth",       "sixtieth",
    "seventieth",      "eightieth",       "ninetieth",       "one hundredth",  "two hundredth",
    "three hundredth", "four hundredth",  "five hundredth",  "six hundredth",  "seven hundredth",
    "eight hundredth", "nine hundredth",
};

const char* const OrdinalSuffixList[kOrdinalSuffixCount] = {"st", "nd", "rd", "th"};

// Powers fall from row to row, and the blank rows at both ends are skipped by the searches, which
// leaves 0 free for "none".
const ScaleNameEntry ScaleNameTable[kScaleNameCount] = {
    {"", 15}, {"trillion", 12}, {"billion", 9}, {"million", 6}, {"thousand", 3}, {"", 0},
};

const ScaleNameEntry OrdinalScaleNameTable[kScaleNameCount] = {
    {"", 15}, {"trillionth", 12}, {"billionth", 9}, {"millionth", 6}, {"thousandth", 3}, {"", 0},
};

// Each row starts with the full word, followed by its short forms. A find at "bn" (10) goes back
// to the row start (9), "billion". Empty places are never matched.
const char* const ScaleWordList[kScaleWordCount] = {
    "hundred",  "",    "",    //
    "thousand", "",    "",    //
    "million",  "mn",  "m",   //
    "billion",  "bn",  "b",   //
    "trillion", "tn",  "t",   //
    "square",   "sq.", "sq",  //
};
