// The attribute patterns of the markup tags, compiled once by the common
// loader.
#include "markup/tag_patterns.h"

// The attribute patterns of the markup tags. w is the six white-space bytes,
// a capital word is one set per letter (upper, then lower case).
#define W "[ \f\n\r\t\v]"
// The quote is a literal of its own so that it can stand between the others: neighbouring string
// literals join into one, and a star that opens the next literal then applies to the set W has
// just closed. Entry 0 thus reads as start anchor, any number of white-space bytes, end anchor, so
// it takes an empty or blank text. Entries 7 to 9 spell out a set of both quote characters instead
// of Q, so there a value may open with one kind and close with the other.
#define Q "\""
// A pattern is known by its index here, so entries keep their places: 2 and 15 are equal, yet
// dropping one would shift later indices. The empty string at index 29 ends the list and is
// outside kMarkupTagPatternCount. Patterns with both anchors must cover the whole text, those
// without can also match inside a longer one. The number patterns check digits, not size: 6 takes
// 007 and 99999 alike. A dot-star value may be empty, while 22 asks for at least one character.
// The dollar in 5 stands in a set so that it is no anchor.
extern const char* const MarkupTagPatterns[kMarkupTagPatternCount + 1] = {
    /*  0 */ "^" W "*$",
    /*  1 */ W "*([Ss][Rr][Cc])" W "*=" W "*" Q "(.)*" Q W "*",
    /*  2 */ W "*([Ff][Oo][Rr][Mm][Aa][Tt])" W "*=" W "*" Q "(.)*" Q W "*",
    /*  3 */ "^" W "*([Ll][Ee][Vv][Ee][Ll])" W "*=" W "*" Q W "*([0]|[1]|[2]|[3])" W "*" Q W "*$",
    /*  4 */ "^" W "*([Nn][Aa][Mm][Ee])" W "*=" W "*" Q "(.)*" Q W "*$",
    /*  5 */ "^" W "*([Pp][Aa][Rr][Tt])" W "*=" W "*" Q W
             "*(([Cc][Cc])|([Cc][Dd])|([Dd][Tt])|([Ee][Xx])|([Ff][Ww])|([Ii][Nn])|([Jj][Jj])"
             "|([Jj][Jj][Rr])|([Jj][Jj][Ss])|([Ll][Ss])|([Mm][Dd])|([Nn][Nn])|([Nn][Nn][Ss])"
             "|([Nn][Nn][Pp])|([Nn][Nn][Pp][Ss])|([Pp][Dd][Tt])|([Pp][Oo][Ss])|([Pp][Rr][Pp])"
             "|([Pp][Rr][Pp][$])|([Rr][Bb])|([Rr][Bb][Rr])|([Rr][Bb][Ss])|([Rr][Pp])|([Ss][Yy][Mm])"
             "|([Tt][Oo])|([Uu][Hh])|([Vv][Bb])|([Vv][Bb][Dd])|([Vv][Bb][Gg])|([Vv][Bb][Nn])"
             "|([Vv][Bb][Pp])|([Vv][Bb][Zz])|([Ww][Dd][Tt])|([Ww][Pp])|([Ww][Pp][$])|([Ww][Rr][Bb]))" W
             "*" Q W "*$",
    /*  6 */ "^" W "*([Tt][Ii][Mm][Ee])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*$",
    /*  7 */ W "*([Pp][Hh])" W "*=" W "*[\"'](.)*[\"']" W "*",
    /*  8 */ W "*([Aa][Ll][Pp][Hh][Aa][Bb][Ee][Tt])" W "*=" W "*[\"'](.)*[\"']" W "*",
    /*  9 */ W "*([Ll][Aa][Nn][Gg])" W "*=" W "*[\"'](.)*[\"']" W "*",
    /* 10 */ W "*([Pp][Ii][Tt][Cc][Hh])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*",
    /* 11 */ W "*([Ss][Pp][Ee][Ee][Dd])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*",
    /* 12 */ W "*([Vv][Oo][Ll][Uu][Mm][Ee])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*",
    /* 13 */ "^" W "*([Vv][Aa][Ll][Uu][Ee])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*$",
    /* 14 */ W "*([Ii][Nn][Tt][Ee][Rr][Pp][Rr][Ee][Tt]-[Aa][Ss])" W "*=" W "*" Q "(.)*" Q W "*",
    /* 15 */ W "*([Ff][Oo][Rr][Mm][Aa][Tt])" W "*=" W "*" Q "(.)*" Q W "*",
    /* 16 */ W "*([Dd][Ee][Tt][Aa][Ii][Ll])" W "*=" W "*" Q "(.)*" Q W "*",
    /* 17 */ W "*([Pp][Aa][Uu][Ss][Ee][Tt][Ii][Mm][Ee])" W "*=" W "*" Q W "*[0-9]+" W "*" Q W "*",
    /* 18 */ W "*([Aa][Ll][Ii][Aa][Ss])" W "*=" W "*" Q "(.)*" Q W "*",
    /* 19 */ W "*([Pp][Oo][Ss])" W "*=" W "*" Q "(.)*" Q W "*",
    /* 20 */ "^=([+-]?[0-9]+)$",
    /* 21 */ "^=([0]|[1]|[2]|[3])$",
    /* 22 */ "^" W "*([Ss][Uu][Bb])" W "*=" W "*" Q ".+" W "*" Q W "*$",
    /* 23 */ "^" W "*([Ll][Ee][Vv][Ee][Ll])" W "*=" W "*" Q W
             "*([0]|[1]|[2]|[3]|[4]|[5]|[6]|[7]|[8]|[9])" W "*" Q W "*$",
    /* 24 */ W "*([Cc][Aa][Tt][Ee][Gg][Oo][Rr][Yy])" W "*=" W "*" Q W
             "*(([Hh][Aa][Pp][Pp][Ii][Nn][Ee][Ss][Ss])|([Aa][Nn][Gg][Ee][Rr])|([Dd][Ii][Ss][Gg][Uu][Ss][Tt])"
             "|([Ff][Ee][Aa][Rr])|([Ss][Aa][Dd][Nn][Ee][Ss][Ss])|([Ss][Uu][Rr][Pp][Rr][Ii][Ss][Ee])"
             "|([Ee][Xx][Pp][Rr][Ee][Ss][Ss][Ii][Oo][Nn])|([Aa][Pp][Oo][Ll][Oo][Gg][Yy])"
             "|([Aa][Pp][Pp][Rr][Oo][Vv][Aa][Ll])|([Cc][Hh][Ee][Cc][Kk])"
             "|([Cc][Oo][Mm][Pp][Ll][Ii][Mm][Ee][Nn][Tt])|([Gg][Rr][Ee][Ee][Tt][Ii][Nn][Gg])"
             "|([Qq][Uu][Ee][Ss][Tt][Ii][Oo][Nn])|([Rr][Ee][Qq][Uu][Ee][Ss][Tt])|([Pp][Uu][Zz][Zz][Ll][Ee])"
             "|([Ss][Uu][Ss][Pp][Ii][Cc][Ii][Oo][Nn])|([Ss][Uu][Pp][Pp][Oo][Rr][Tt]))" W "*" Q W "*",
    /* 25 */ W "*([Ll][Ee][Vv][Ee][Ll])" W "*=" W "*" Q W "*([1]|[2]|[3]|[4])" W "*" Q W "*",
    /* 26 */ W "*([Cc][Aa][Tt][Ee][Gg][Oo][Rr][Yy])" W "*=" W "*" Q W "*(([Ee][Mm][Pp][Hh][Aa][Ss][Ii][Ss]))" W
             "*" Q W "*",
    /* 27 */ W "*([Ll][Ee][Vv][Ee][Ll])" W "*=" W "*" Q W "*([1][2])" W "*" Q W "*",
    /* 28 */ W "*([Vv][Aa][Ll][Uu][Ee])" W "*=" W "*" Q "(.)*" Q W "*",
    "",
};
#undef W
#undef Q
