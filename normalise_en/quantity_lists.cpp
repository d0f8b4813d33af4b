/*
 * Holds constant tables only: pieces from which number and word patterns are built, and pairs that
 * turn a symbol or short form into words. Each dimension is a named count that must change with
 * its rows: too few rows leave null pointers at the end, too many do not compile.
 */
#include "normalise_en/quantity_lists.h"

const char* const AmountPatternList[kAmountPatternCount] = {
    "##NUM##", ",", ".", "-", "'", " ", "ers", "s", "\x96", "\x97", "\xA0",
};

const char* const LetterWordPattern[kLetterWordPatternCount] = {"##ALPHA##", "-", "."};

const char* const JoinedWordPattern[kJoinedWordPatternCount] = {
    "##ALPHA##", "##HIGHAL##", "##UTF8AL##", "'", "\x92", "-", "\x96", "\x97",
};

// No piece is a bare blank, so "cu. in" stands whole to bring its own.
const char* const PerUnitPattern[kPerUnitPatternCount] = {"cu. in", "##ALPHA##", ".", "/"};

// AmountPatternList without the apostrophe and the letter endings, so 20's does not fit whole.
const char* const MeasureNumberPattern[kMeasureNumberPatternCount] = {
    "##NUM##", ",", ".", "-", " ", "\x96", "\x97", "\xA0",
};

const char* const UnitWordPatternList[kUnitWordPatternCount] = {
    "##NUM##", "##ALPHA##", ".", "'", ",", "#", "~", "-", "\x96", "\x97", "/", "&",
};

const char* const FractionPatternList[kFractionPatternCount] = {"##NUM##", "/"};

// The spaced form of an operator follows its bare form; the internal codes
// are root, not-equal, less-or-equal and greater-or-equal.
const char* const MathExpressionPatternList[kMathExpressionPatternCount] = {
    "##NUM##", "^",     "<=",     ">=",     "==",     "<",      ">",          "+",          " + ",
    "-",       " - ",   "*",      " * ",    "x",      " x ",    "X",          " X ",        "/",
    " /",      "=",     " = ",    ",",      ".",      "\x95",   "\x96",       "\x97",       " \x96 ",
    " \x97 ",  "\xD7",  "\xF7",   "\xBC",   "\xBD",   "\xBE",   "\x8F\x9D\x1A", " \x8F\x9D\x1A ",
    "\x8F\x9D\x20", " \x8F\x9D\x20 ", "\x8F\x9D\x82", " \x8F\x9D\x82 ", "\x8F\x9D\x83", " \x8F\x9D\x83 ",
};

// Keys have no blanks around them, unlike the spaced forms in MathExpressionPatternList, so an
// exact lookup needs those removed. The "is not equal to" key itself ends in 0x20, a blank, and
// stripping every trailing blank would break it.
const AbbrevEntry MathOperatorList[kMathOperatorCount] = {
    {"*", "times"},
    {"+", "plus"},
    {"-", "minus"},
    {"/", "divided by"},
    {"<", "less than"},
    {"<=", "less than or equal to"},
    {"=", "equals"},
    {">", "greater than"},
    {">=", "greater than or equal to"},
    {"X", "times"},
    {"x", "times"},
    {"\x96", "minus"},
    {"\xB1", "plus minus"},
    {"\xD7", "times"},
    {"\xF7", "divided by"},
    {"\x8F\x9D\x1A", "root"},
    {"\x8F\x9D\x20", "is not equal to"},
    {"\x8F\x9D\x82", "less than or equal to"},
    {"\x8F\x9D\x83", "greater than or equal to"},
};

const AbbrevEntry MountSaintList[kMountSaintCount] = {{"MT", "Mount"}, {"ST", "Saint"}};

// The plural has its own row, so a whole-word comparison finds both forms.
const char* const NewtonContextWords[kNewtonContextWordCount] = {"kg", "lb", "power", "powers"};
