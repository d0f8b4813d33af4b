// Irish English language tables: phone inventory, class flags, letter-to-sound
// alphabet and classes, phone symbols, feature, tag and origin names.
#include "lang_build.h"

// Phone names by code: 1-82 phones, 83-100 unused, 101-108 pause and boundary
// units.
const char* const PhoneTable[kPhoneTableSize] = {
    /*   0 */ "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0",
    /*   8 */ "AH1", "AH2", "AW0", "AW1", "AW2", "AX0", "AX1", "AX2",
    /*  16 */ "AXR0", "AXR1", "AXR2", "AY0", "AY1", "AY2", "B", "CH",
    /*  24 */ "D", "DH", "EH0", "EH1", "EH2", "EN0", "ER0", "ER1",
    /*  32 */ "ER2", "EU0", "EU1", "EU2", "EY0", "EY1", "EY2", "F",
    /*  40 */ "G", "HH", "IH0", "IH1", "IH2", "II0", "II1", "II2",
    /*  48 */ "JH", "K", "L", "M", "N", "NG", "OH0", "OH1",
    /*  56 */ "OH2", "OO0", "OO1", "OO2", "OW0", "OW1", "OW2", "OY0",
    /*  64 */ "OY1", "OY2", "P", "R", "S", "SH", "T", "TH",
    /*  72 */ "UH0", "UH1", "UH2", "UU0", "UU1", "UU2", "V", "W",
    /*  80 */ "Y", "Z", "ZH", "", "", "", "", "",
    /*  88 */ "", "", "", "", "", "", "", "",
    /*  96 */ "", "", "", "", "", "send", "IP", "wend",
    /* 104 */ "wb0", "qend", "IP", "send", "AP",
};

// 1 for the 58 vowel codes (EN0 included).
const int16_t PhoneVowelFlags[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  48 */ 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
    /*  80 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  96 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 110-255: 0
};

// 1 for the 24 consonants.
const int16_t PhoneConsonantFlags[kPhoneCodeTableSize] = {
    /*   0 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  16 */ 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
    /*  32 */ 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0,
    /*  48 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  64 */ 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1,
    /*  80 */ 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  96 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 110-255: 0
};

// Phoneme-output symbols by phone code; '"' marks primary, '%' secondary stress.
const char* const PhoneSymbolTable[kPhoneSymbolCount] = {
    /*   0 */ "", "a", "a\"", "a%", "A:", "A:\"", "A:%", "V",
    /*   8 */ "V\"", "V%", "aU", "aU\"", "aU%", "@", "@\"", "@%",
    /*  16 */ "3_^", "3_^\"", "3_^%", "aI", "aI\"", "aI%", "b", "tS",
    /*  24 */ "d", "D", "E", "E\"", "E%", "=n", "3:", "3:\"",
    /*  32 */ "3:%", "EU", "EU\"", "EU%", "eI", "eI\"", "eI%", "f",
    /*  40 */ "g", "h", "I", "I\"", "I%", "i:", "i:\"", "i:%",
    /*  48 */ "dZ", "k", "l", "m", "n", "N", "Q", "Q\"",
    /*  56 */ "Q%", "O:", "O:\"", "O:%", "oU", "oU\"", "oU%", "OI",
    /*  64 */ "OI\"", "OI%", "p", "r", "s", "S", "t", "T",
    /*  72 */ "U", "U\"", "U%", "u:", "u:\"", "u:%", "v", "w",
    /*  80 */ "j", "z", "Z",
};

// Output classes of the letter-to-sound trees: a phone, "^" (boundary 107),
// two phones joined by '_', "*" (silent) or "" (nothing).
const char* const LtsClassNames[kLtsClassCount] = {
    /*   0 */ "", "A0", "A1", "A2", "AA0", "AA1", "AA2", "AH0",
    /*   8 */ "AH1", "AH2", "AW1", "AX0", "AX1", "AX2", "AXR0", "AY0",
    /*  16 */ "AY1", "AY2", "B", "CH", "D", "DH", "EH0", "EH1",
    /*  24 */ "EH2", "EN0", "ER0", "ER1", "ER2", "EU0", "EU1", "EU2",
    /*  32 */ "EY0", "EY1", "EY2", "F", "G", "HH", "IH0", "IH1",
    /*  40 */ "IH2", "II0", "II1", "II2", "JH", "K", "L", "M",
    /*  48 */ "N", "NG", "OH0", "OH1", "OH2", "OO0", "OO1", "OO2",
    /*  56 */ "OW0", "OW1", "OW2", "OY0", "OY1", "OY2", "P", "R",
    /*  64 */ "S", "SH", "T", "TH", "UH0", "UH1", "UH2", "UU0",
    /*  72 */ "UU1", "UU2", "V", "W", "Y", "Z", "ZH", "^",
    /*  80 */ "AX0_L", "AX0_M", "AX0_N", "AX0_R", "AX0_W", "AY0_AX0", "AY1_AX0", "AY2_AX0",
    /*  88 */ "B_AX0", "D_AX0", "D_W", "D_Y", "F_AX0", "G_AX0", "G_W", "G_Y",
    /*  96 */ "G_Z", "G_ZH", "HH_W", "IH0_Z", "K_AX0", "K_S", "K_SH", "K_W",
    /* 104 */ "K_Y", "L_Y", "M_AX0", "M_Y", "N_Y", "P_AX0", "S_S", "T_AX0",
    /* 112 */ "T_S", "UU0_W", "V_AX0", "V_Y", "W_AA0", "W_AA1", "W_AA2", "W_AH0",
    /* 120 */ "W_AH1", "W_AH2", "W_AY1", "Y_AA0", "Y_AA2", "Y_AX0", "Y_AX1", "Y_AX2",
    /* 128 */ "Y_EH0", "Y_EH1", "Y_EH2", "Y_II1", "Y_UH0", "Y_UH1", "Y_UH2", "Y_UU0",
    /* 136 */ "Y_UU1", "Y_UU2", "ZH_AX0", "Z_AX0", "*",
};

// Letter of each letter-to-sound tree (tree n belongs to letter n).
const char* const LtsLetters[kLtsLetterCount] = {
    /*   0 */ "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
    /*  10 */ "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
    /*  20 */ "u", "v", "w", "x", "y", "z", "\xE0", "\xE1", "\xE2", "\xE3",
    /*  30 */ "\xE4", "\xE7", "\xE8", "\xE9", "\xEA", "\xEB", "\xED", "\xEE", "\xEF", "\xF1",
    /*  40 */ "\xF3", "\xF4", "\xF6", "\xFA", "\xFB", "\xFC", "-", "_", "'", "`",
};

// Feature names by the feature-name index of dictionary entries.
const char* const FeatureNames[kFeatureNameCount] = {
    /*   0 */ "", "AB1_JJ1", "AB2_JJ2", "AUX", "AUX_FULL",
    /*   5 */ "CARD", "CARD_FULL", "CARD_PREFIX", "CARD_SUFFIX", "DT1",
    /*  10 */ "DT2", "F_FOR_PN", "F_FOR_PN_TOP", "F_PM1_PN", "F_PN",
    /*  15 */ "F_PN_SGL", "F_PN_SGL_TOP", "F_PN_TOP", "FOR", "FOR_FULL",
    /*  20 */ "FOR_FULL_PN", "FOR_GEN_M_PN", "FOR_M_NOM_PN", "FOR_M_PN", "FOR_M_PN_TOP",
    /*  25 */ "FOR_NOM_SGL", "FOR_P2_PLU", "FOR_P2_SGL", "FOR_PLU", "FOR_PN",
    /*  30 */ "FOR_PN_SGL", "FOR_PN_TOP", "FOR_SGL", "FOR_TOP", "FULL",
    /*  35 */ "FULL_INF", "FULL_ORD", "FULL_ORD_PLU", "FULL_PLU", "FULL_PN",
    /*  40 */ "FULL_SGL", "INF", "INTERFIX", "INTERFIX_PN_PREFIX_SUFFIX", "INTERFIX_PREFIX_SUFFIX",
    /*  45 */ "JJ1", "JJ2", "M_PN", "M_PN_SGL", "M_PN_TOP",
    /*  50 */ "NN1", "NN1_PLU", "NN1_PN", "NN1_SGL", "NN1_VB1",
    /*  55 */ "NN2", "NN2_PLU", "NN2_PN", "NN2_SGL", "NN2_VB2",
    /*  60 */ "NN3", "ORD", "ORD_PLU", "ORD_VB1", "PLU",
    /*  65 */ "PLU_PN", "PLU_PN_TOP", "PM1", "PM2", "PM2_PN",
    /*  70 */ "PN", "PN_PNCOM", "PN_PREFIX", "PN_SGL", "PN_SGL_TOP",
    /*  75 */ "PN_TOP", "PP1", "PP2", "PREFIX", "SGL",
    /*  80 */ "VB1", "VB2",
};

const char* const TagNames[kTagNameCount] = {
    /*   0 */ "", "AJ", "AV", "AT", "C", "I", "N", "NU", "U", "AP",
    /*  10 */ "PD", "V", "R", "UK", "S", "ORG", "INI", "FIN", "CMP", "XXX",
};

const char* const OriginNames[kOriginNameCount] = {
    /*   0 */ "", "ENG", "ESP", "FRE", "GER", "GRE", "ITA", "LAT", "SLA", "YID", "NNO",
};

// ---- Phone property tables of the unit keys ---------------------------------
// One entry per code byte; the codes of no phone (0, 83-255) hold 0, except
// the duration class.

// Stressless phone number: the phoneme without its stress digit, 1 (A) to 44
// (ZH) in phone-table order.
const uint8_t PhoneIdentity[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5,
    /*  16 */ 6, 6, 6, 7, 7, 7, 8, 9, 10, 11, 12, 12, 12, 13, 14, 14,
    /*  32 */ 14, 15, 15, 15, 16, 16, 16, 17, 18, 19, 20, 20, 20, 21, 21, 21,
    /*  48 */ 22, 23, 24, 25, 26, 27, 28, 28, 28, 29, 29, 29, 30, 30, 30, 31,
    /*  64 */ 31, 31, 32, 33, 34, 35, 36, 37, 38, 38, 38, 39, 39, 39, 40, 41,
    /*  80 */ 42, 43, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Left-neighbour class (byte 0 of a unit class key, of the phone before): a
// phone by how it ends (AW EU OW to UU0; AY EY OY IH to II0; AXR to ER0).
const uint8_t ClassKeyLeftClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 75, 75, 75, 13, 13, 13,
    /*  16 */ 30, 30, 30, 45, 45, 45, 22, 23, 24, 25, 26, 26, 26, 52, 30, 30,
    /*  32 */ 30, 75, 75, 75, 45, 45, 45, 39, 40, 41, 45, 45, 45, 45, 45, 45,
    /*  48 */ 48, 49, 50, 51, 52, 53, 57, 57, 57, 57, 57, 57, 75, 75, 75, 45,
    /*  64 */ 45, 45, 66, 67, 68, 69, 70, 71, 75, 75, 75, 75, 75, 75, 78, 79,
    /*  80 */ 80, 81, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Right-neighbour class (byte 2 of a unit class key, of the phone after): a
// phone by how it begins (AW AY EU to A0; EY to EH0; OW OY to OO0; AXR to AX0).
const uint8_t ClassKeyRightClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13, 13, 13,
    /*  16 */ 13, 13, 13, 1, 1, 1, 22, 23, 24, 25, 26, 26, 26, 29, 30, 30,
    /*  32 */ 30, 1, 1, 1, 26, 26, 26, 39, 40, 41, 42, 42, 42, 45, 45, 45,
    /*  48 */ 48, 49, 50, 51, 52, 53, 57, 57, 57, 57, 57, 57, 57, 57, 57, 57,
    /*  64 */ 57, 57, 66, 67, 68, 69, 70, 71, 75, 75, 75, 75, 75, 75, 78, 79,
    /*  80 */ 80, 81, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Left context class (unit context keys of a left half).
const uint8_t ContextKeyLeftClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 75, 75, 75, 13, 13, 13,
    /*  16 */ 30, 30, 30, 45, 45, 45, 22, 23, 24, 25, 26, 26, 26, 52, 30, 30,
    /*  32 */ 30, 75, 75, 75, 45, 45, 45, 39, 40, 41, 45, 45, 45, 45, 45, 45,
    /*  48 */ 48, 49, 52, 51, 52, 53, 57, 57, 57, 57, 57, 57, 75, 75, 75, 45,
    /*  64 */ 45, 45, 22, 67, 68, 69, 70, 71, 75, 75, 75, 75, 75, 75, 78, 79,
    /*  80 */ 80, 81, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Right context class (unit context keys of a right half).
const uint8_t ContextKeyRightClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13, 13, 13,
    /*  16 */ 13, 13, 13, 1, 1, 1, 22, 23, 24, 25, 26, 26, 26, 13, 13, 13,
    /*  32 */ 13, 1, 1, 1, 26, 26, 26, 39, 40, 41, 45, 45, 45, 45, 45, 45,
    /*  48 */ 48, 49, 50, 51, 52, 53, 57, 57, 57, 57, 57, 57, 57, 57, 57, 57,
    /*  64 */ 57, 57, 66, 67, 68, 69, 70, 71, 75, 75, 75, 75, 75, 75, 78, 79,
    /*  80 */ 80, 81, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Manner class: 1 vowel, 2 sonorant, 3 obstruent.
const uint8_t PhoneBroadClass[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 1, 1, 1, 1, 1, 1,
    /*  48 */ 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 1, 1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 2, 2,
    /*  80 */ 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Sonority flag: 1 where the manner class is 1 or 2.
const uint8_t PhoneFeatureFlag[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  48 */ 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  80 */ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-255: 0
};

// Duration class: 0 monophthong, 1 diphthong, 2 stop, 3 nasal, 4 affricate,
// 5 fricative, 6 approximant; 255 for the codes of no phone (0, 83-255).
const uint8_t PhoneDurationClass[kPhoneCodeTableSize] = {
    /*   0 */ 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0,
    /*  16 */ 0, 0, 0, 1, 1, 1, 2, 4, 2, 5, 0, 0, 0, 0, 0, 0,
    /*  32 */ 0, 1, 1, 1, 1, 1, 1, 5, 2, 5, 0, 0, 0, 0, 0, 0,
    /*  48 */ 4, 2, 6, 3, 3, 3, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
    /*  64 */ 1, 1, 2, 6, 5, 5, 2, 5, 0, 0, 0, 0, 0, 0, 5, 6,
    /*  80 */ 6, 5, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /*  96 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 112 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 128 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 144 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 160 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 176 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 192 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 208 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 224 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    /* 240 */ 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
};

// Stress digit of a vowel; 0 for consonants, EN0 and codes of no phone.
const uint8_t PhoneStressLevel[kPhoneCodeTableSize] = {
    /*   0 */ 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,
    /*  16 */ 0, 1, 2, 0, 1, 2, 0, 0, 0, 0, 0, 1, 2, 0, 0, 1,
    /*  32 */ 2, 0, 1, 2, 0, 1, 2, 0, 0, 0, 0, 1, 2, 0, 1, 2,
    /*  48 */ 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,
    /*  64 */ 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 0,
    // 80-255: 0
};

// 1 for the vowels (EN0 included), as PhoneVowelFlags.
const uint8_t PhoneVowelFlag[kPhoneCodeTableSize] = {
    /*   0 */ 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  16 */ 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  32 */ 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1,
    /*  48 */ 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    /*  64 */ 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
    // 80-255: 0
};
