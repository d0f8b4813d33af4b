/*
 * Holds the ordered pattern table for abbreviation-like words, as plain constant data.
 */
#include "normalise_en/token_pattern_list.h"

// The bound comes from the header: an extra entry fails to compile, while a removed one leaves a
// null pointer at the end, so change SpecialTokenPatternCount with the list.
const char* const SpecialTokenPattern[SpecialTokenPatternCount] = {
    "1stly", "20/20 vision", "24/7", "2mrw", "2ndly", "3rdly", "3s", "401(K)", "401K", "4x4s", "4s", "5s", "6s",
    "747 jet", "787 jet", "802.11B", "802.11b", "802.11g", "9/11", "Aa-Zz", "ak47", "AT&T", "B2B", "C++",
    "Desire2Learn", "E! Online", "E! News", "U. S. A.", "U. K.", "room w/", "K-12", "n:o", "S&P", "S.&P.",
    "\x91s", "HTML5", "Tele2", "epub3", "mp3", "mp4", "AK47", "2d", "3d", "4d", "3g", "4g", "5g", "IPv4",
    "IPv6", "at_and_t", "q_and_a", "A/C",
    // Two personal names written with a mark a letter run stops at.
    "Jay-Z", "Ke$ha",
    "##ALPHA##", ".", "/", "'", "#", "\x8F\x9D\x16", "\x8F\x9D\x21", "\x96", "\x97", "\xB0", "\xB2", "\xB3",
};
