// Canadian French number words. Written for this engine from standard French
// number grammar (Canadian usage: "soixante dix", "quatre vingts", "quatre
// vingt dix"; never septante, octante, nonante). Latin-1 escapes: 0xE9 is
// e-acute, 0xE0 a-grave.
#include "normalise_fr/number_speller_cfr.h"

const char* const kFrUnitWords[20] = {
    "z\xe9ro", "un",     "deux",     "trois",  "quatre",  "cinq",     "six",      "sept",     "huit",     "neuf",
    "dix",     "onze",   "douze",    "treize", "quatorze", "quinze",  "seize",    "dix sept", "dix huit", "dix neuf"};

// After "soixante" and "quatre vingt": the units digit names the teen.
const char* const kFrTeenWords[10] = {"dix",    "onze",   "douze",    "treize",   "quatorze",
                                      "quinze", "seize",  "dix sept", "dix huit", "dix neuf"};

const char* const kFrTensNormal[17] = {"vingt",     "trente",     "quarante",   "cinquante",   "soixante",
                                       "soixante dix", "quatre vingt", "quatre vingt dix", "cent", "deux cent",
                                       "trois cent", "quatre cent", "cinq cent",  "six cent",    "sept cent",
                                       "huit cent",  "neuf cent"};

// Before a teen (70s, 90s) and for an exact eighty.
const char* const kFrTensCombining[17] = {"vingt",      "trente",      "quarante",  "cinquante", "soixante",
                                          "soixante",   "quatre vingts", "quatre vingt", "cent", "deux cent",
                                          "trois cent", "quatre cent", "cinq cent", "six cent",  "sept cent",
                                          "huit cent",  "neuf cent"};

const FrScaleName kFrScaleSingular[kFrScaleCount] = {
    {"billiard", 15}, {"billion", 12}, {"milliard", 9}, {"million", 6}, {"mille", 3}, {"", 0}};
const FrScaleName kFrScalePlural[kFrScaleCount] = {
    {"billiards", 15}, {"billions", 12}, {"milliards", 9}, {"millions", 6}, {"mille", 3}, {"", 0}};

// Ordinal stems: the ordinal is the stem followed by "ème".
const char* const kFrUnitStems[20] = {"z\xe9ro",  "uni",     "deuxi",     "troisi",    "quatri",
                                      "cinqui",   "sixi",    "septi",     "huiti",     "neuvi",
                                      "dixi",     "onzi",    "douzi",     "treizi",    "quatorzi",
                                      "quinzi",   "seizi",   "dix septi", "dix huiti", "dix neuvi"};
const char* const kFrTensStems[8] = {"vingti",   "trenti",       "quaranti",     "cinquanti",
                                     "soixanti", "soixante dixi", "quatre vingti", "quatre vingt dixi"};
const char* const kFrHundredStems[9] = {"centi",      "deux centi", "trois centi", "quatre centi", "cinq centi",
                                        "six centi",  "sept centi", "huit centi",  "neuf centi"};
const char* const kFrScaleStems[kFrScaleCount - 1] = {"billiardi", "billioni", "milliardi", "millioni", "milli"};

const char* const kFrRangeJoiners[3] = {" \xe0 ", ".. ", ".."};
