/*
 * Supplies constant data to the numeral readers: letter values to add or subtract, and nouns that
 * make a following numeral a cardinal.
 */
#include "normalise_en/roman_words.h"

const RomanLetter RomanLetterTable[kRomanLetterCount] = {
    {"I", 1}, {"V", 5}, {"X", 10}, {"L", 50}, {"C", 100}, {"D", 500}, {"M", 1000},
};

const char* const RomanContextNouns[kRomanContextNounCount] = {
    "anniversaries", "anniversary", "century", "chapter", "class",   "division", "file",   "page",
    "part",          "paragraph",   "phase",   "section", "session", "type",     "volume", "war",
};
