// Lists of the French word rule. The extension readings are the spoken
// forms of common file-name extensions, written for this engine.
#include "normalise_fr/word_rule_cfr.h"

// Supplies the readings of file-name extensions and the words that make a following capital roman
// numeral a number. Keys are in small letters and the search minds case, so "PDF" does not match
// "pdf". A reading may be capitals ("XLS"), letters with points ("O.D.T") or a respelling ("dok").
const AbbrevEntry FileExtensionList_Cfr[kFileExtensionCountCfr] = {
    {"aac", "A.A.C"}, {"avi", "avi"},     {"bin", "bin"},       {"biz", "biz"},     {"bmp", "BMP"},
    {"css", "CSS"},   {"doc", "dok"},     {"docx", "dokiks"},   {"edu", "edue"},    {"epub", "ipub"},
    {"exe", "egzei"}, {"flac", "flac"},   {"flv", "FLV"},       {"gif", "jif"},     {"gz", "GZ"},
    {"htm", "HTM"},   {"html", "HTML"},   {"iso", "iso"},       {"java", "java"},   {"jpeg", "jipeg"},
    {"jpg", "JPG"},   {"js", "JS"},       {"me", "M.E"},        {"mov", "M.O.V"},   {"mpg", "MPG"},
    {"odp", "O.D.P"}, {"ods", "O.D.S"},   {"odt", "O.D.T"},     {"oz", "O.Z"},      {"pdf", "PDF"},
    {"php", "PHP"},   {"png", "PNG"},     {"pro", "pro"},       {"ps", "PS"},       {"rar", "rar"},
    {"root", "root"}, {"rtf", "RTF"},     {"tar", "tar"},       {"tmp", "TMP"},     {"txt", "TXT"},
    {"wav", "wave"},  {"wma", "W.M.A"},   {"xls", "XLS"},       {"xlsx", "XLSX"},   {"xml", "XML"},
    {"zip", "zip"},
};

// The string is cut after "\x92" because the "a" of "auteur" is a hex digit and would be taken
// into the escape.
const char* const RomanContextWords_Cfr[kRomanContextWordCountCfr] = {
    "chapitre", "appendice", "strophe", "paragraphe", "\xe9tabli", "d\x92" "auteur",
};
