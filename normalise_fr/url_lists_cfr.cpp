// The lists of the French address reader. The matcher items, scheme-free
// domain lists, separator names and clusters are the
// engine's own data, written for this project.
#include "normalise_fr/url_cfr.h"

// Supplies the constant data for reading a web or e-mail address: the pieces the matcher takes,
// the domain endings, the spoken separator names and the consonant clusters of readable words. The
// array sizes come from url_cfr.h, so adding or removing a string means changing its count there
// too; too high a count leaves null pointers at the end. The lists called sorted there must stay
// in byte order when they grow. The matcher items and the spoken names are separate sets: "/" and
// ";" have a name here but are no matcher item.
const char* const FrUrlPatternList[kFrUrlPatternCount] = {
    "##ALPHA##", "##NUM##", ".", ":", "//", "@", "-", "_", "?", "&", "~", "#", "=", "+", "%", "^", "[", "]", "*",
};

// Fifteen rows of 16 and a last one of 8 make the 248 of the header. Codes of former states, such
// as "yu" and "zr", are in the list too.
const char* const FrCountryDomainList[kFrCountryDomainCount] = {
    "ac", "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "aq", "ar", "as", "at", "au", "aw",
    "az", "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt",
    "bv", "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co",
    "cr", "cs", "cu", "cv", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg",
    "eh", "er", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "fx", "ga", "gd", "ge", "gf",
    "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm",
    "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm",
    "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc",
    "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "mg", "mh", "mk", "ml", "mm",
    "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne",
    "nf", "ng", "ni", "nl", "no", "np", "nr", "nt", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph",
    "pk", "pl", "pm", "pn", "pr", "pt", "pw", "py", "qa", "re", "ro", "ru", "rw", "sa", "sb", "sc",
    "sd", "se", "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "st", "su", "sv", "sy",
    "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tm", "tn", "to", "tp", "tr", "tt", "tv", "tw",
    "tz", "ua", "ug", "uk", "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf",
    "ws", "ye", "yt", "yu", "za", "zm", "zr", "zw",
};

// No string here has two letters, so an ending can stand in this list or in the country list, but
// not in both.
const char* const FrGenericDomainList[kFrGenericDomainCount] = {
    "arts", "com", "edu", "firm", "gov", "info", "int", "mil", "net", "nom", "org", "rec", "shop", "web",
};

// '*' is named as a mark of its own ("astérisque"), not as an apostrophe.
const AbbrevEntry FrUrlSeparatorNames[kFrUrlSeparatorNameCount] = {
    {"#", "croisillon"},
    {"%", "pour cent"},
    {"&", "esperluette"},
    {"*", "ast\xe9risque"},
    {"+", "plus"},
    {"-", "tiret"},
    {".", "point"},
    {"/", "slash"},
    {"//", "double slash"},
    {":", "deux points"},
    {";", "point virgule"},
    {"=", "\xe9gal"},
    {"?", "point d'interrogation"},
    {"@", "arobase"},
    {"[", "crochet ouvrant"},
    {"]", "crochet fermant"},
    {"^", "accent circonflexe"},
    {"_", "tiret bas"},
    {"~", "tilde"},
};

// Each cluster has its own entry at full length: "sc", "sch" and "schn" are three. "st" is here
// and in the closing list, as it opens "style" and closes "test".
const char* const FrOnsetClusters[kFrOnsetClusterCount] = {
    "bl", "br", "ch", "chl", "chn", "chr", "cl", "cr", "dr", "fl", "fr", "gl", "gn", "gr", "ph",
    "phr", "pl", "pr", "ps", "rh", "sc", "sch", "schl", "schn", "scr", "sh", "sk", "sl", "sm", "sn",
    "sp", "sq", "st", "str", "th", "tr", "vr",
};

// Forms with a final "s" are entries of their own, as "nt" and "nts" or "mpt" and "mpts"; the
// shorter form sorts first.
const char* const FrCodaClusters[kFrCodaClusterCount] = {
    "bs", "ch", "ck", "cks", "cs", "ct", "cts", "dd", "ds", "ff", "fs", "gs", "hs", "ks", "lf",
    "ll", "lls", "lm", "lms", "ls", "lt", "mm", "mp", "mps", "mpt", "mpts", "ms", "nc", "ncs", "nd",
    "nds", "ng", "ngs", "ns", "nt", "nts", "pp", "ps", "pt", "pts", "rc", "rcs", "rd", "rds", "rf",
    "rg", "rgs", "rm", "rn", "rs", "rt", "rts", "sc", "sh", "sk", "ss", "st", "sts", "ts", "tt",
};
