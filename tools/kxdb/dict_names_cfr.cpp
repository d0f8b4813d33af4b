// The Canadian French build's names for the dictionary source text: its
// phone codes (PhoneTable of the build), its feature indexes
// (FeatureNames_Cfr, 113 names) and analyses with the fourth number, the
// required previous tag. Written again here because the tool links no
// engine code; a test holds them against the build's tables.
#include "kxdb/dict_writer.h"

namespace kxdb {
namespace {

const char* const kFrenchTags[] = {
    "", "AJ", "AV", "AT", "C", "I", "N", "NU", "U", "AP", "PD", "V", "R", "UK", "S", "ORG", "INI", "FIN", "CMP", "XXX",
};

const char* const kFrenchFeatures[] = {
    "", "ATDEF_F_PERFLEX_SGL", "ATDEF_F_SGL", "ATDEF_M_PERFLEX_SGL", "ATDEF_M_SGL", "ATDEF_PERFLEX_PLU",
    "ATDEF_PLU", "AUX", "AUX_F_PLU", "AUX_F_SGL", "AUX_M_PLU", "AUX_M_SGL", "AUX_PREFIX_SUFFIX",
    "DEMONSTRATIVE_F_PLU", "DEMONSTRATIVE_F_SGL", "DEMONSTRATIVE_M_PLU", "DEMONSTRATIVE_M_SGL", "DEMONSTRATIVE_PLU",
    "DEMONSTRATIVE_SGL", "F", "FOR", "FOR_M", "FOR_M_PLU", "FOR_M_PN", "FOR_M_SGL", "FOR_PLU", "FOR_PN", "FOR_SGL",
    "F_FOR", "F_FOR_M_SGL", "F_FOR_PLU", "F_FOR_SGL", "F_INDEFINITE", "F_INDEFINITE_M_SGL", "F_INDEFINITE_PLU",
    "F_INDEFINITE_SGL", "F_M", "F_M_PLU", "F_M_PLU_POSITIVE", "F_M_PLU_SGL", "F_M_POSITIVE_SGL", "F_M_SGL",
    "F_M_SUFFIX", "F_NE", "F_PERFLEX_PLU", "F_PERFLEX_SGL", "F_PLU", "F_PLU_PN", "F_PLU_POSITIVE",
    "F_PLU_POSITIVE_SGL", "F_PLU_RELINTR", "F_PLU_SGL", "F_PN", "F_PN_PNCOM_SGL", "F_PN_SGL", "F_POSITIVE_SGL",
    "F_RELINTR_SGL", "F_SGL", "F_SUFFIX", "INDEFINITE", "INDEFINITE_M_PLU", "INDEFINITE_M_SGL", "INDEFINITE_PLU",
    "INDEFINITE_RELINTR_SGL", "INDEFINITE_SGL", "INTERFIX", "INTERFIX_PN_PREFIX", "INTERFIX_PN_PREFIX_SUFFIX",
    "INTERFIX_PREFIX", "M", "M_NE", "M_NN1_PLU", "M_NN1_SGL", "M_NN2_PLU", "M_NN2_SGL", "M_PERFLEX",
    "M_PERFLEX_PLU", "M_PERFLEX_SGL", "M_PLU", "M_PLU_PN", "M_PLU_POSITIVE", "M_PLU_POSITIVE_SGL", "M_PLU_RELINTR",
    "M_PLU_SGL", "M_PN", "M_PN_SGL", "M_POSITIVE_SGL", "M_RELINTR_SGL", "M_SGL", "M_SUFFIX", "NE_PLU", "NE_SGL",
    "PERFLEX", "PERFLEX_PLU", "PERFLEX_PLU_POSITIVE_SGL", "PERFLEX_SGL", "PLU", "PLU_POSITIVE", "PM1_PN", "PM2_PN",
    "PN", "PN_PNCOM", "PN_PREFIX", "PN_SGL", "PN_TOP", "POSITIVE", "POSITIVE_SGL", "PREFIX", "RELINTR", "SGL",
    "SUFFIX", "VB1", "VB2",
};

// By code; "send" stands at 102 and 107, and a name finds the first.
const char* const kFrenchPhones[] = {
    /*   0 */ "", "A0", "A1", "AA0", "AA1", "AAL0", "AAL1", "AL0",
    /*   8 */ "AL1", "AN0", "AN1", "ANL0", "ANL1", "AO0", "AO1", "AOL0",
    /*  16 */ "AOL1", "AQ0", "AQ1", "AX0", "AX1", "B", "CH", "D",
    /*  24 */ "DH", "DZ", "E0", "E1", "EH0", "EH1", "EHL0", "EHL1",
    /*  32 */ "EL0", "EL1", "EN0", "EN1", "ENL0", "ENL1", "EU0", "EU1",
    /*  40 */ "EUL0", "EUL1", "F", "G", "HH", "I0", "I1", "IH0",
    /*  48 */ "IH1", "IL0", "IL1", "J", "JH", "K", "L", "M",
    /*  56 */ "N", "NG", "NY", "O0", "O1", "OE0", "OE1", "OEL0",
    /*  64 */ "OEL1", "OL0", "OL1", "ON0", "ON1", "ONL0", "ONL1", "P",
    /*  72 */ "R", "RH", "S", "SH", "T", "TH", "TS", "U0",
    /*  80 */ "U1", "UH0", "UH1", "UL0", "UL1", "UN0", "UN1", "UNL0",
    /*  88 */ "UNL1", "V", "W", "WJ", "Y0", "Y1", "YH0", "YH1",
    /*  96 */ "YL0", "YL1", "Z", "ZH", "", "", "send", "IP",
    /* 104 */ "wend", "wb0", "qend", "send", "", "", "", "TX",
    /* 112 */ "TD", "DN", "", "", "", "", "", "",
    /* 120 */ "", "aa0", "aa1", "aa2", "ae0", "ae1", "ae2", "ah0",
    /* 128 */ "ah1", "ah2", "ao0", "ao1", "ao2", "aw0", "aw1", "aw2",
    /* 136 */ "ay0", "ay1", "ay2", "b", "ch", "d", "dh", "eh0",
    /* 144 */ "eh1", "eh2", "er0", "er1", "er2", "ey0", "ey1", "ey2",
    /* 152 */ "f", "g", "hh", "ih0", "ih1", "ih2", "iy0", "iy1",
    /* 160 */ "iy2", "jh", "k", "l", "m", "n", "ng", "ow0",
    /* 168 */ "ow1", "ow2", "oy0", "oy1", "oy2", "p", "r", "s",
    /* 176 */ "sh", "t", "th", "uh0", "uh1", "uh2", "uw0", "uw1",
    /* 184 */ "uw2", "v", "w", "y", "z", "zh", "kv", "pv",
    /* 192 */ "tv", "dn", "tn", "tq", "t1", "td", "dv", "dj",
    /* 200 */ "tc",
};

const char* const kFrenchOrigins[] = {"", "ENG"};

template <size_t N>
constexpr int32_t CountOf(const char* const (&)[N]) {
  return static_cast<int32_t>(N);
}

static_assert(CountOf(kFrenchPhones) == 201 && CountOf(kFrenchFeatures) == 113);

}  // namespace

const DictNameTables& FrenchDictNames() {
  static const DictNameTables kTables = {
      kFrenchTags,     CountOf(kFrenchTags),   kFrenchFeatures, CountOf(kFrenchFeatures),
      kFrenchPhones,   CountOf(kFrenchPhones), kFrenchOrigins,  CountOf(kFrenchOrigins),
      103,  // "-": syllable break 'g'
      105,  // "#": inner word boundary 'i'
      0,    // no morpheme boundary code
      true,
  };
  return kTables;
}

}  // namespace kxdb
