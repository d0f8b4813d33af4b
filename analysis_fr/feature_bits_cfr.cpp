// French feature bits: the names of FeatureNames_Cfr split at '_', each
// token's code setting one bit of its field.
#include <cstring>
#include <string_view>

#include "analysis_fr/tagger_cfr.h"
#include "core/kx_mem.h"

const FeatureToken_Cfr FeatureTokenTable_Cfr[kFeatureTokenCount_Cfr] = {
    {"A", 171}, {"AB1", 212}, {"AB2", 213}, {"AB3", 214}, {"ABE", 247}, {"ABL", 246}, {"ACC", 114}, {"ACTIVE", 54},
    {"ADE", 243}, {"AJ1", 212}, {"AJ2", 213}, {"ALL", 245}, {"ATDEF", 30}, {"ATINDEF", 31}, {"AUM", 180},
    {"AUX", 51}, {"CARD", 141}, {"CIT", 231}, {"CN", 40}, {"CO", 63}, {"COM", 181}, {"COMPN", 42}, {"COND", 93},
    {"CONJ1", 212}, {"CONJ2", 213}, {"CONJ3", 214}, {"COR", 0}, {"COU", 233}, {"DAT", 112}, {"DECL1", 212},
    {"DECL2", 213}, {"DECL3", 214}, {"DECL4", 215}, {"DECL5", 216}, {"DECL6", 217}, {"DEF", 130},
    {"DEMONSTRATIVE", 20}, {"DIGIT", 142}, {"DIM", 182}, {"DISPR", 183}, {"DT1", 212}, {"DT2", 213}, {"ELA", 240},
    {"EMPHPART", 12}, {"ESS", 244}, {"F", 61}, {"FOR", 211}, {"FULL", 210}, {"FUT", 100}, {"GEN", 113},
    {"GERUND", 97}, {"IA", 170}, {"ILL", 241}, {"IMP", 92}, {"IMPER", 103}, {"IMPERF", 103}, {"IND", 90},
    {"INDEF", 131}, {"INDEFINITE", 21}, {"INE", 242}, {"INF", 94}, {"INFCU", 95}, {"INFMARK", 11}, {"INS", 111},
    {"INTERFIX", 192}, {"INTRANS", 160}, {"INTRPART", 14}, {"INVAR", 72}, {"JJ1", 212}, {"JJ2", 213}, {"KN1", 212},
    {"KN2", 213}, {"LOC", 115}, {"M", 60}, {"MAIN", 50}, {"MOD", 52}, {"NE", 62}, {"NEGPART", 10}, {"NN1", 212},
    {"NN2", 213}, {"NN3", 214}, {"NOM", 110}, {"NOMORPH", 200}, {"NPLU", 43}, {"ORD", 140}, {"ORG", 234},
    {"P1", 80}, {"P2", 81}, {"P3", 82}, {"PAR", 25}, {"PART", 96}, {"PASSIVE", 55}, {"PER", 102}, {"PERFLEX", 24},
    {"PLU", 71}, {"PM1", 212}, {"PM2", 213}, {"PM3", 214}, {"PN", 41}, {"PN1", 212}, {"PN2", 213}, {"PN3", 214},
    {"PNCOM", 232}, {"POSITIVE", 184}, {"POSP", 152}, {"POSSESSIVE", 22}, {"POT", 248}, {"PREFIX", 191},
    {"PREP", 150}, {"PREPAT", 151}, {"PRS", 101}, {"PRT", 102}, {"PSTPER", 104}, {"QNT", 250}, {"REC", 249},
    {"RECLPART", 13}, {"REFLX", 24}, {"RELINTR", 23}, {"RG2", 213}, {"SGL", 70}, {"SHORT", 120}, {"STR", 230},
    {"SUB", 1}, {"SUBJ", 91}, {"SUFFIX", 193}, {"SUP", 53}, {"SUPER", 185}, {"SXE", 190}, {"TOP", 235},
    {"TRANS", 161}, {"VB1", 212}, {"VB2", 213}, {"VB3", 214}, {"VOC", 116},
};

const char* const FeatureNames_Cfr[kFeatureNameCount_Cfr] = {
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

namespace {

struct FieldPlace {
  uint8_t offset;
  uint8_t width;
};
// 16-bit fields sit on even offsets (little-endian), as the record is laid
// out for the data files' readers.
constexpr FieldPlace kFieldPlaces[kFeatFieldCount] = {
    {0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 2},  {8, 1},  {9, 1},  {10, 1},
    {12, 2}, {14, 1}, {16, 2}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1},
    {24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 2}, {30, 1}, {32, 2},
};
static_assert(kFieldPlaces[kFeatFieldCount - 1].offset + kFieldPlaces[kFeatFieldCount - 1].width == kFeatureBitsBytes);

constexpr int32_t kFieldReplacedByToken = 14;  // codes 140-149

// The field and bit of a code; field -1 for a code no field holds (also
// 226-229 and 256-259, whose bits lie beyond their 16-bit fields).
int32_t CodeField(int32_t code, uint32_t* bit) {
  int32_t field = -1, shift = 0;
  if (code >= 0 && code < 180) {
    field = code / 10;
    shift = code % 10;
  } else if (code >= 180 && code < 210) {
    field = code / 10 + 1;
    shift = code % 10;
  } else if (code >= 210 && code < 230) {
    field = 22;
    shift = code - 210;
  } else if (code >= 230 && code < 240) {
    field = 23;
    shift = code - 230;
  } else if (code >= 240 && code < 260) {
    field = 24;
    shift = code - 240;
  }
  if (field >= 0 && shift >= 8 * kFieldPlaces[field].width) field = -1;
  *bit = field >= 0 ? 1u << shift : 0;
  return field;
}

// "REGG" then a run of codes, each setting its field to a value.
void DecodeRegular(std::string_view run, FeatureBits* bits, uint32_t* gender) {
  FeatureBits_SetField(bits, kFeatFieldRegular, 1);
  struct Code {
    const char* text;
    int32_t field;
    uint32_t value;
  };
  static constexpr Code kCodes[] = {
      {"SGL", kFeatFieldNumber, 1}, {"PLU", kFeatFieldNumber, 2}, {"NOM", kFeatFieldCase, 1},
      {"INS", kFeatFieldCase, 2},   {"DAT", kFeatFieldCase, 4},   {"GEN", kFeatFieldCase, 8},
      {"ACC", kFeatFieldCase, 16},  {"LOC", kFeatFieldCase, 32},  {"VOC", kFeatFieldCase, 64},
      {"NE", kFeatFieldGender, 4},  {"M", kFeatFieldGender, 1},   {"F", kFeatFieldGender, 2},
  };
  while (!run.empty()) {
    const Code* hit = nullptr;
    for (const Code& c : kCodes) {
      if (run.starts_with(c.text)) {
        hit = &c;
        break;
      }
    }
    if (hit == nullptr) return;
    if (hit->field == kFeatFieldGender) {
      *gender = hit->value;
    } else {
      FeatureBits_SetField(bits, hit->field, hit->value);
    }
    run.remove_prefix(std::strlen(hit->text));
  }
}

void DecodeOneName(int32_t index, FeatureBits* bits, uint32_t* gender) {
  if (index < 0 || index >= kFeatureNameCount_Cfr) return;
  std::string_view name(FeatureNames_Cfr[index]);
  char token[kMarkTextBytes];
  while (!name.empty()) {
    const size_t cut = name.find('_');
    const std::string_view piece = name.substr(0, cut);
    name = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
    if (piece.empty() || piece.size() >= sizeof token) continue;
    std::memcpy(token, piece.data(), piece.size());
    token[piece.size()] = '\0';
    const int32_t found = FeatureToken_Find_Cfr(token);
    if (found < 0) {
      if (piece.starts_with("REGG")) DecodeRegular(piece.substr(4), bits, gender);
      continue;
    }
    uint32_t bit = 0;
    const int32_t field = CodeField(FeatureTokenTable_Cfr[found].code, &bit);
    if (field < 0) continue;
    if (field == kFeatFieldGender) {
      *gender |= bit;
    } else if (field == kFieldReplacedByToken) {
      FeatureBits_SetField(bits, field, bit);
    } else {
      FeatureBits_SetField(bits, field, FeatureBits_Field(bits, field) | bit);
    }
  }
}

}  // namespace

void FeatureBits_Clear(FeatureBits* bits) {
  if (bits != nullptr) std::memset(bits->bytes, 0, sizeof bits->bytes);
}

uint32_t FeatureBits_Field(const FeatureBits* bits, int32_t field) {
  if (bits == nullptr || field < 0 || field >= kFeatFieldCount) return 0;
  const FieldPlace p = kFieldPlaces[field];
  return p.width == 1 ? bits->bytes[p.offset] : Le_U16(bits->bytes + p.offset);
}

void FeatureBits_SetField(FeatureBits* bits, int32_t field, uint32_t value) {
  if (bits == nullptr || field < 0 || field >= kFeatFieldCount) return;
  const FieldPlace p = kFieldPlaces[field];
  bits->bytes[p.offset] = static_cast<uint8_t>(value);
  if (p.width == 2) bits->bytes[p.offset + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t FeatureBits_Has(const FeatureBits* bits, int32_t code) {
  uint32_t bit = 0;
  const int32_t field = CodeField(code, &bit);
  return field >= 0 && (FeatureBits_Field(bits, field) & bit) != 0 ? 1 : 0;
}

void FeatureBits_SetCode(FeatureBits* bits, int32_t code) {
  uint32_t bit = 0;
  const int32_t field = CodeField(code, &bit);
  if (field >= 0) FeatureBits_SetField(bits, field, FeatureBits_Field(bits, field) | bit);
}

int32_t FeatureToken_Find_Cfr(const char* token) {
  if (token == nullptr || token[0] == '\0') return -1;
  int32_t low = 0, high = kFeatureTokenCount_Cfr - 1;
  while (low <= high) {
    const int32_t middle = (low + high) / 2;
    const int c = std::strcmp(token, FeatureTokenTable_Cfr[middle].name);
    if (c == 0) return middle;
    if (c < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}

int32_t FeatureBits_DecodeName_Cfr(int32_t index, int32_t second, FeatureBits* bits) {
  if (index < 0 || index > kFeatureNameCount_Cfr) return -1;
  // The index one past the list is accepted and names nothing.
  if (bits == nullptr || index == kFeatureNameCount_Cfr) return 1;
  uint32_t gender = 0;
  DecodeOneName(index, bits, &gender);
  if (gender != 0) FeatureBits_SetField(bits, kFeatFieldGender, gender);
  if (second >= 0 && second < kFeatureNameCount_Cfr) {
    DecodeOneName(second, bits, &gender);
    if (gender != 0) FeatureBits_SetField(bits, kFeatFieldGender, gender);
  }
  return 1;
}
