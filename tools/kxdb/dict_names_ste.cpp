// The Scottish English build's names for the dictionary source text: its
// own phone codes (78, EN without a digit, H, J, X, YH ...), its own feature
// indexes (76 names in byte order) and the marks 250, 252 and 253. Written
// again here because the tool links no engine code; a test holds them
// against the build's tables.
#include "kxdb/dict_writer.h"

namespace kxdb {
namespace {

const char* const kScottishTags[] = {
    "", "AJ", "AV", "AT", "C", "I", "N", "NU", "U", "AP", "PD", "V", "R", "UK", "S", "ORG", "INI", "FIN", "CMP", "XXX",
};

const char* const kScottishFeatures[] = {
    "",          "AB1_JJ1",  "AB2_JJ2",    "AUX",          "AUX_FULL",
    "CARD",      "CARD_FULL", "CARD_PREFIX", "CARD_SUFFIX", "DT1",
    "DT2",       "FOR",      "FOR_FULL_PN", "FOR_M_PN",    "FOR_M_PN_TOP",
    "FOR_PLU",   "FOR_PN",   "FOR_PN_SGL", "FOR_PN_TOP",   "FOR_SGL",
    "FOR_TOP",   "FULL",     "FULL_INF",   "FULL_ORD",     "FULL_ORD_PLU",
    "FULL_PLU",  "FULL_PN",  "FULL_SGL",   "F_FOR_PN",     "F_PM1_PN",
    "F_PN",      "F_PN_SGL", "F_PN_SGL_TOP", "F_PN_TOP",   "GEN_PN",
    "INF",       "INTERFIX", "INTERFIX_PN_PREFIX_SUFFIX", "INTERFIX_PREFIX_SUFFIX", "JJ1",
    "JJ2",       "M_PN",     "M_PN_SGL",   "M_PN_TOP",     "NN1",
    "NN1_PLU",   "NN1_PN",   "NN1_SGL",    "NN1_VB1",      "NN2",
    "NN2_PLU",   "NN2_PN",   "NN2_SGL",    "NN2_VB2",      "NN3",
    "ORD",       "ORD_PLU",  "ORD_VB1",    "PLU",          "PLU_PN",
    "PLU_PN_TOP", "PM1",     "PM2",        "PM2_PN",       "PN",
    "PN_PNCOM",  "PN_PREFIX", "PN_SGL",    "PN_SGL_TOP",   "PN_TOP",
    "PP1",       "PP2",      "PREFIX",     "SGL",          "VB1",
    "VB2",
};

const char* const kScottishPhones[] = {
    "",    "A0",   "A1",   "A2",   "AA0", "AA1", "AA2", "AH0", "AH1", "AH2", "AI0", "AI1", "AI2",  "AU0",
    "AU1", "AU2",  "AX0",  "AX1",  "AX2", "AXR0", "AXR1", "AXR2", "B",  "CH",  "D",   "DH",  "EE0",  "EE1",
    "EE2", "EH0",  "EH1",  "EH2",  "EN",  "ER0", "ER1", "ER2", "F",   "G",   "H",   "IH0", "IH1",  "IH2",
    "II0", "II1",  "II2",  "J",    "JH",  "K",   "L",   "M",   "N",   "NG",  "OH0", "OH1", "OH2",  "OO0",
    "OO1", "OO2",  "OOH0", "OOH1", "OOH2", "OY0", "OY1", "OY2", "P",  "R",   "S",   "SH",  "T",    "TH",
    "V",   "W",    "X",    "YH0",  "YH1", "YH2", "Z",   "ZH",
};

const char* const kScottishOrigins[] = {"", "ENG", "ESP", "FRE", "GER", "GRE", "ITA", "LAT", "SLA", "YID", "NNO"};

template <size_t N>
constexpr int32_t CountOf(const char* const (&)[N]) {
  return static_cast<int32_t>(N);
}

static_assert(CountOf(kScottishPhones) == 78 && CountOf(kScottishFeatures) == 76);

}  // namespace

const DictNameTables& ScottishDictNames() {
  static const DictNameTables kTables = {
      kScottishTags,     CountOf(kScottishTags),   kScottishFeatures, CountOf(kScottishFeatures),
      kScottishPhones,   CountOf(kScottishPhones), kScottishOrigins,  CountOf(kScottishOrigins),
      250,  // "-": syllable break
      252,  // "#": primary stress, letter-name separator
      253,  // "^": secondary stress, morpheme boundary
      true,
  };
  return kTables;
}

}  // namespace kxdb
