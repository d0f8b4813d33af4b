// Scottish English language tables: phone inventory, class flags, letter-to-sound
// alphabet and classes, phone symbols, feature names, accent folding and the
// multiword pronunciations.
#include "lang_build.h"

// Phone names by code: 1-77 phones, 78-89 unused, 90-97 pause and boundary
// units.
const char* const PhoneTable[kPhoneTableSize] = {
    /*   0 */ "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0",
    /*   8 */ "AH1", "AH2", "AI0", "AI1", "AI2", "AU0", "AU1", "AU2",
    /*  16 */ "AX0", "AX1", "AX2", "AXR0", "AXR1", "AXR2", "B", "CH",
    /*  24 */ "D", "DH", "EE0", "EE1", "EE2", "EH0", "EH1", "EH2",
    /*  32 */ "EN", "ER0", "ER1", "ER2", "F", "G", "H", "IH0",
    /*  40 */ "IH1", "IH2", "II0", "II1", "II2", "J", "JH", "K",
    /*  48 */ "L", "M", "N", "NG", "OH0", "OH1", "OH2", "OO0",
    /*  56 */ "OO1", "OO2", "OOH0", "OOH1", "OOH2", "OY0", "OY1", "OY2",
    /*  64 */ "P", "R", "S", "SH", "T", "TH", "V", "W",
    /*  72 */ "X", "YH0", "YH1", "YH2", "Z", "ZH", "", "",
    /*  80 */ "", "", "", "", "", "", "", "",
    /*  88 */ "", "", "send", "IP", "wend", "wb0", "qend", "wl",
    /*  96 */ "send", "AP",
};

// 1 for the 52 vowel codes (EN included).
const int16_t PhoneVowelFlags[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    /*  48 */ 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0,
    // 80-255: 0
};

// 1 for the 25 consonants.
const int16_t PhoneConsonantFlags[kPhoneCodeTableSize] = {
    /*   0 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  16 */ 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
    /*  32 */ 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1,
    /*  48 */ 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  64 */ 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0,
    // 80-255: 0
};

// Phoneme-output symbols by phone code; '"' marks primary, '%' secondary stress.
const char* const PhoneSymbolTable[kPhoneSymbolCount] = {
    /*   0 */ "", "a", "a\"", "a%", "A:", "A:\"", "A:%", "V",
    /*   8 */ "V\"", "V%", "aI", "aI\"", "aI%", "aY", "aY\"", "aY%",
    /*  16 */ "@", "@\"", "@%", "3^", "3^\"", "3^%", "b", "tS",
    /*  24 */ "d", "D", "e:", "e:\"", "e:%", "E", "E\"", "E%",
    /*  32 */ "=n", "3:", "3:\"", "3:%", "f", "g", "h", "I",
    /*  40 */ "I\"", "I%", "i:", "i:\"", "i:%", "j", "dZ", "k",
    /*  48 */ "l", "m", "n", "N", "Q", "Q\"", "Q%", "o:",
    /*  56 */ "o:\"", "o:%", "O:", "O:\"", "O:%", "OI", "OI\"", "OI%",
    /*  64 */ "p", "r", "s", "S", "t", "T", "v", "w",
    /*  72 */ "x", "Y", "Y\"", "Y%", "z", "Z",
};

// Output classes of the letter-to-sound trees: 0-77 the phones, "#" (code
// 253), two phones joined by '_', "*" (no phone).
const char* const LtsClassNames[kLtsClassCount] = {
    /*   0 */ "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0",
    /*   8 */ "AH1", "AH2", "AI0", "AI1", "AI2", "AU0", "AU1", "AU2",
    /*  16 */ "AX0", "AX1", "AX2", "AXR0", "AXR1", "AXR2", "B", "CH",
    /*  24 */ "D", "DH", "EE0", "EE1", "EE2", "EH0", "EH1", "EH2",
    /*  32 */ "EN", "ER0", "ER1", "ER2", "F", "G", "H", "IH0",
    /*  40 */ "IH1", "IH2", "II0", "II1", "II2", "J", "JH", "K",
    /*  48 */ "L", "M", "N", "NG", "OH0", "OH1", "OH2", "OO0",
    /*  56 */ "OO1", "OO2", "OOH0", "OOH1", "OOH2", "OY0", "OY1", "OY2",
    /*  64 */ "P", "R", "S", "SH", "T", "TH", "V", "W",
    /*  72 */ "X", "YH0", "YH1", "YH2", "Z", "ZH", "#", "*",
    /*  80 */ "AI1_AX0", "AX0_L", "AXR0_R", "B_AX0", "B_J", "B_W", "D_AX0", "D_J",
    /*  88 */ "DH_AX0", "F_AX0", "F_J", "G_AX0", "G_W", "G_J", "G_Z", "G_ZH",
    /*  96 */ "H_J", "H_W", "J_AX0", "J_EE0", "J_EE1", "J_YH0", "J_YH1", "J_YH2",
    /* 104 */ "K_AX0", "K_J", "K_S", "K_SH", "K_W", "L_J", "M_A1", "M_AX0",
    /* 112 */ "M_J", "N_J", "N_W", "P_AX0", "P_J", "R_AX0", "R_W", "S_AX0",
    /* 120 */ "S_J", "Z_AX0", "Z_J", "T_AX0", "T_J", "T_S", "TH_J", "V_AX0",
    /* 128 */ "V_J", "W_AH0", "W_AH1", "W_AH2", "Z_AX0", "Z_J", "*",
};

// Letter of each letter-to-sound tree (tree n belongs to letter n).
const char* const LtsLetters[kLtsLetterCount] = {
    /*   0 */ "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
    /*  10 */ "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
    /*  20 */ "u", "v", "w", "x", "y", "z", "\xE0", "\xE1", "\xE2", "\xE3",
    /*  30 */ "\xE4", "\xE7", "\xE8", "\xE9", "\xEA", "\xEB", "\xED", "\xEE", "\xEF", "\xF1",
    /*  40 */ "\xF3", "\xF4", "\xF6", "\xFB", "\xFC", "-", "_", "'", "`",
};

// Feature names by the feature-name index of this build's dictionaries.
const char* const FeatureNames[kFeatureNameCount] = {
    /*   0 */ "", "AB1_JJ1", "AB2_JJ2", "AUX", "AUX_FULL",
    /*   5 */ "CARD", "CARD_FULL", "CARD_PREFIX", "CARD_SUFFIX", "DT1",
    /*  10 */ "DT2", "FOR", "FOR_FULL_PN", "FOR_M_PN", "FOR_M_PN_TOP",
    /*  15 */ "FOR_PLU", "FOR_PN", "FOR_PN_SGL", "FOR_PN_TOP", "FOR_SGL",
    /*  20 */ "FOR_TOP", "FULL", "FULL_INF", "FULL_ORD", "FULL_ORD_PLU",
    /*  25 */ "FULL_PLU", "FULL_PN", "FULL_SGL", "F_FOR_PN", "F_PM1_PN",
    /*  30 */ "F_PN", "F_PN_SGL", "F_PN_SGL_TOP", "F_PN_TOP", "GEN_PN",
    /*  35 */ "INF", "INTERFIX", "INTERFIX_PN_PREFIX_SUFFIX", "INTERFIX_PREFIX_SUFFIX", "JJ1",
    /*  40 */ "JJ2", "M_PN", "M_PN_SGL", "M_PN_TOP", "NN1",
    /*  45 */ "NN1_PLU", "NN1_PN", "NN1_SGL", "NN1_VB1", "NN2",
    /*  50 */ "NN2_PLU", "NN2_PN", "NN2_SGL", "NN2_VB2", "NN3",
    /*  55 */ "ORD", "ORD_PLU", "ORD_VB1", "PLU", "PLU_PN",
    /*  60 */ "PLU_PN_TOP", "PM1", "PM2", "PM2_PN", "PN",
    /*  65 */ "PN_PNCOM", "PN_PREFIX", "PN_SGL", "PN_SGL_TOP", "PN_TOP",
    /*  70 */ "PP1", "PP2", "PREFIX", "SGL", "VB1",
    /*  75 */ "VB2",
};

const char* const TagNames[kTagNameCount] = {
    /*   0 */ "", "AJ", "AV", "AT", "C", "I", "N", "NU", "U", "AP",
    /*  10 */ "PD", "V", "R", "UK", "S", "ORG", "INI", "FIN", "CMP", "XXX",
};

const char* const OriginNames[kOriginNameCount] = {
    /*   0 */ "", "ENG", "ESP", "FRE", "GER", "GRE", "ITA", "LAT", "SLA", "YID", "NNO",
};

// Folding of the bytes 0x80-0xFF of a lower-cased word; "" deletes the byte.
const char* const AccentFoldTable[kAccentFoldCount] = {
    /* 0x80 */ "", "", "", "", "", "", "", "",
    /* 0x88 */ "", "", "s", "", "e", "", "z", "",
    /* 0x90 */ "", "", "", "", "", "", "", "",
    /* 0x98 */ "", "", "s", "", "e", "", "z", "y",
    /* 0xA0 */ "", "", "", "", "", "", "", "",
    /* 0xA8 */ "", "", "", "", "", "", "", "",
    /* 0xB0 */ "", "", "", "", "", "", "", "",
    /* 0xB8 */ "", "", "", "", "", "", "", "",
    /* 0xC0 */ "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "a", "e", "\xE7",
    /* 0xC8 */ "\xE8", "\xE9", "\xEA", "\xEB", "i", "\xED", "\xEE", "\xEF",
    /* 0xD0 */ "d", "\xF1", "o", "\xF3", "\xF4", "o", "\xF6", "",
    /* 0xD8 */ "u", "u", "u", "\xFB", "\xFC", "y", "t", "b",
    /* 0xE0 */ "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "a", "e", "\xE7",
    /* 0xE8 */ "\xE8", "\xE9", "\xEA", "\xEB", "i", "\xED", "\xEE", "\xEF",
    /* 0xF0 */ "d", "\xF1", "o", "\xF3", "\xF4", "o", "\xF6", "",
    /* 0xF8 */ "u", "u", "u", "\xFB", "\xFC", "y", "t", "b",
};

// Multiword pronunciations in byte order of the text; 246 separates the words
// of a row's phones. Rows without phones keep only their key.
const MultiwordRow MultiwordList[kMultiwordCount] = {
    {"aiguille_du_fou", 11, {26, 37, 71, 41, 48, 246, 24, 16, 246, 36, 56}, 'N'},
    {"au_contraire", 0, {}, 0},
    {"au_courant", 0, {}, 0},
    {"au_pair", 0, {}, 0},
    {"au_revoir", 8, {55, 246, 65, 29, 70, 71, 5, 65}, 'R'},
    {"auf_wiedersehen", 0, {}, 0},
    {"c'est_la_vie", 0, {}, 0},
    {"coup_de_grace", 0, {}, 0},
    {"coup_de_gr\xE2" "ce", 0, {}, 0},
    {"cui_bono", 0, {}, 0},
    {"cul_de_sac", 0, {}, 0},
    {"des_moines", 0, {}, 0},
    {"el_ni\xF1" "o", 0, {}, 0},
    {"faux_pas", 0, {}, 0},
    {"hors_d'oeuvre", 0, {}, 0},
    {"hors_d'oeuvres", 0, {}, 0},
    {"if_you're", 0, {}, 0},
    {"klamath_falls", 0, {}, 0},
    {"la_guardia", 0, {}, 0},
    {"las_vegas", 0, {}, 0},
    {"les_cayes", 0, {}, 0},
    {"lytham_saint_anne's", 0, {}, 0},
    {"mardi_gras", 0, {}, 0},
    {"n_words", 0, {}, 0},
    {"pago_pago", 0, {}, 0},
    {"puerto_rican", 0, {}, 0},
    {"puerto_ricans", 0, {}, 0},
    {"puerto_rico", 0, {}, 0},
    {"ross_and_cromarty", 14, {65, 1, 66, 246, 50, 24, 246, 47, 65, 53, 49, 33, 68, 42}, 0},
    {"saint_charles", 0, {}, 0},
    {"saint_clair", 0, {}, 0},
    {"saint_claire", 0, {}, 0},
    {"saint_cyr", 0, {}, 0},
    {"saint_denis", 0, {}, 0},
    {"saint_dennis", 0, {}, 0},
    {"saint_george", 0, {}, 0},
    {"saint_germain", 0, {}, 0},
    {"saint_germaine", 0, {}, 0},
    {"saint_hilaire", 0, {}, 0},
    {"saint_jacques", 0, {}, 0},
    {"saint_james", 0, {}, 0},
    {"saint_jean", 0, {}, 0},
    {"saint_john", 0, {}, 0},
    {"saint_julien", 0, {}, 0},
    {"saint_laurent", 0, {}, 0},
    {"saint_lawrence", 0, {}, 0},
    {"saint_louis", 0, {}, 0},
    {"saint_lucia", 0, {}, 0},
    {"saint_marie", 0, {}, 0},
    {"saint_martin", 10, {66, 28, 50, 68, 246, 49, 5, 65, 68, 32}, 0},
    {"saint_martin", 11, {66, 28, 50, 68, 246, 49, 5, 65, 68, 16, 50}, 0},
    {"saint_mary", 0, {}, 0},
    {"saint_peter", 0, {}, 0},
    {"saint_petersburg", 0, {}, 0},
    {"saint_pierre", 0, {}, 0},
    {"saint_thomas", 0, {}, 0},
    {"shot_put", 0, {}, 0},
    {"wear_and_tear", 9, {71, 31, 19, 246, 1, 50, 246, 68, 30}, 0},
};

// ---- Phone property tables of the unit keys ---------------------------------
// One entry per code byte; the codes of no phone hold 0.

// Left-neighbour class (byte 0 of a unit class key, of the phone before): a
// phone by how it ends (AI IH OY to II0; AU to YH0; AXR to ER0; AA AH to A0;
// OH to OOH0; EN to N).
const uint8_t ClassKeyLeftClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 42, 42, 42, 73, 73, 73,
    /*  16 */ 16, 16, 16, 33, 33, 33, 22, 23, 24, 25, 26, 26, 26, 29, 29, 29,
    /*  32 */ 50, 33, 33, 33, 36, 37, 38, 42, 42, 42, 42, 42, 42, 45, 46, 47,
    /*  48 */ 48, 49, 50, 51, 58, 58, 58, 55, 55, 55, 58, 58, 58, 42, 42, 42,
    /*  64 */ 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 73, 73, 76, 77, 0, 0,
    // 80-255: 0
};

// Right-neighbour class (byte 2 of a unit class key, of the phone after): a
// phone by how it begins (AA AH AI AU to A0; AXR to AX0; OH OY to OOH0).
const uint8_t ClassKeyRightClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 16, 16, 16, 16, 16, 16, 22, 23, 24, 25, 26, 26, 26, 29, 29, 29,
    /*  32 */ 32, 33, 33, 33, 36, 37, 38, 39, 39, 39, 42, 42, 42, 45, 46, 47,
    /*  48 */ 48, 49, 50, 51, 58, 58, 58, 55, 55, 55, 58, 58, 58, 58, 58, 58,
    /*  64 */ 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 73, 73, 76, 77, 0, 0,
    // 80-255: 0
};

// Left context class (unit context keys of a left half): the left-neighbour
// class, with L to N and P to B.
const uint8_t ContextKeyLeftClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 42, 42, 42, 73, 73, 73,
    /*  16 */ 16, 16, 16, 33, 33, 33, 22, 23, 24, 25, 26, 26, 26, 29, 29, 29,
    /*  32 */ 50, 33, 33, 33, 36, 37, 38, 42, 42, 42, 42, 42, 42, 45, 46, 47,
    /*  48 */ 50, 49, 50, 51, 58, 58, 58, 55, 55, 55, 58, 58, 58, 42, 42, 42,
    /*  64 */ 22, 65, 66, 67, 68, 69, 70, 71, 72, 73, 73, 73, 76, 77, 0, 0,
    // 80-255: 0
};

// Right context class (unit context keys of a right half): the
// right-neighbour class, with EN and ER to AX0 and IH to II0.
const uint8_t ContextKeyRightClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 16, 16, 16, 16, 16, 16, 22, 23, 24, 25, 26, 26, 26, 29, 29, 29,
    /*  32 */ 16, 16, 16, 16, 36, 37, 38, 42, 42, 42, 42, 42, 42, 45, 46, 47,
    /*  48 */ 48, 49, 50, 51, 58, 58, 58, 55, 55, 55, 58, 58, 58, 58, 58, 58,
    /*  64 */ 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 73, 73, 76, 77, 0, 0,
    // 80-255: 0
};

// Phone byte of a unit class key: a vowel's stress-0 code; every other code
// itself (the pause and boundary units stay apart).
const uint8_t PhoneUnstressedCode[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 13, 13, 13,
    /*  16 */ 16, 16, 16, 19, 19, 19, 22, 23, 24, 25, 26, 26, 26, 29, 29, 29,
    /*  32 */ 32, 33, 33, 33, 36, 37, 38, 39, 39, 39, 42, 42, 42, 45, 46, 47,
    /*  48 */ 48, 49, 50, 51, 52, 52, 52, 55, 55, 55, 58, 58, 58, 61, 61, 61,
    /*  64 */ 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 73, 73, 76, 77, 78, 79,
    /*  80 */ 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
    /*  96 */ 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
    /* 112 */ 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127,
    /* 128 */ 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
    /* 144 */ 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
    /* 160 */ 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    /* 176 */ 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
    /* 192 */ 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,
    /* 208 */ 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
    /* 224 */ 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239,
    /* 240 */ 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255,
};

// 1 vowel, 2 sonorant, 3 voiced obstruent, 4 voiceless obstruent, 5 pause
// and boundary units (90, 91, 93-97); the manner class of the unit context keys.
const uint8_t PhoneBroadClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 3, 4, 3, 3, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 4, 3, 2, 1, 1, 1, 1, 1, 1, 2, 4, 4,
    /*  48 */ 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 4, 2, 4, 4, 4, 4, 3, 2, 4, 1, 1, 1, 3, 3, 0, 0,
    /*  80 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 5, 5, 5,
    /*  96 */ 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 112-255: 0
};

// Sonority flag of the unit targets: 1 where the broad class is 1 or 2.
const uint8_t PhoneFeatureFlag[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
    /*  48 */ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0,
    // 80-255: 0
};

// ---- Phone property tables of the prosody stages ---------------------------
// Read by syllabification, duration and F0 prediction and the context cost.
// One entry per code byte; the codes of no phone hold 0.

// The phone without its stress digit, 0-43 in the order of the base names
// "" A AA AH AI AU AX AXR B CH D DH EE EH EN ER F G H IH II J JH K L M N NG
// OH OO OOH OY P R S SH T TH V W X YH Z ZH: a vowel's three codes share one.
const uint8_t PhoneIdentity[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5,
    /*  16 */ 6, 6, 6, 7, 7, 7, 8, 9, 10, 11, 12, 12, 12, 13, 13, 13,
    /*  32 */ 14, 15, 15, 15, 16, 17, 18, 19, 19, 19, 20, 20, 20, 21, 22, 23,
    /*  48 */ 24, 25, 26, 27, 28, 28, 28, 29, 29, 29, 30, 30, 30, 31, 31, 31,
    /*  64 */ 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 41, 41, 42, 43, 0, 0,
    // 80-255: 0
};

// Stress digit of a vowel (0, 1 or 2); 0 for consonants, EN and codes of no
// phone.
const uint8_t PhoneStressLevel[kPhoneCodeTableSize] = {
    /*   0 */ 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,
    /*  16 */ 0, 1, 2, 0, 1, 2, 0, 0, 0, 0, 0, 1, 2, 0, 1, 2,
    /*  32 */ 0, 0, 1, 2, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 0, 0,
    /*  48 */ 0, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,
    /*  64 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0,
    // 80-255: 0
};

// 1 for the vowels (EN and YH0-YH2 included), as PhoneVowelFlags.
const uint8_t PhoneVowelFlag[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    /*  48 */ 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0,
    // 80-255: 0
};

// Duration class, which is also the duration tree slot: 0 short vowel,
// 1 long vowel, 2 diphthong, 3 schwa, 4 stop, 5 fricative, 6 affricate,
// 7 nasal (L included), 8 approximant. Every code has a tree: code 0 and the
// codes of no phone (the pause and boundary units included) take the short
// vowel tree.
const uint8_t PhoneDurationClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 2, 2, 2, 2, 2, 2,
    /*  16 */ 3, 3, 3, 0, 0, 0, 4, 6, 4, 5, 1, 1, 1, 0, 0, 0,
    /*  32 */ 0, 1, 1, 1, 5, 4, 5, 0, 0, 0, 1, 1, 1, 8, 6, 4,
    /*  48 */ 7, 7, 7, 7, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2,
    /*  64 */ 4, 8, 5, 5, 4, 5, 5, 8, 5, 0, 0, 0, 5, 5, 0, 0,
    // 80-255: 0
};
