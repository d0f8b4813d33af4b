// The French morpheme lattice of one word: every substring the dictionary
// knows (or knows in an alternate spelling) becomes a node for each of its
// analyses that may follow a node ending where it starts; single punctuation
// bytes become symbol nodes. Each node keeps the paths from the start node
// that reach it.
#include <cstring>

#include "analysis_fr/dict_entry_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

// ---- Morpheme readings ------------------------------------------------------------

namespace {

struct MorphPronSource {
  const char* text;
  const char* tagName;
  const char* phones;  // phone names separated by blanks
};

// Phones follow French spelling, with Canadian T/D -> TS/DZ before I, Y, J.
constexpr MorphPronSource kSuffixSource[] = {
    {"a", "V", "AA0"},
    {"able", "AJ", "A0 B L"},
    {"ace", "N", "A0 S"},
    {"aces", "N", "A0 S"},
    {"ade", "N", "A0 D"},
    {"ades", "N", "A0 D"},
    {"age", "N", "A0 ZH"},
    {"ages", "N", "A0 ZH"},
    {"aie", "N", "EH0"},
    {"aies", "N", "EH0"},
    {"aille", "V", "A0 J"},
    {"aille", "N", "A0 J"},
    {"ailler", "V", "A0 J E0"},
    {"ailles", "V", "A0 J"},
    {"ailles", "N", "A0 J"},
    {"ain", "N", "EN0"},
    {"ain", "AJ", "EN0"},
    {"aine", "N", "EH0 N"},
    {"aine", "AJ", "EH0 N"},
    {"aines", "N", "EH0 N"},
    {"aines", "AJ", "EH0 N"},
    {"ains", "N", "EN0"},
    {"ains", "AJ", "EN0"},
    {"aire", "N", "EH0 R"},
    {"aire", "AJ", "EH0 R"},
    {"aires", "N", "EH0 R"},
    {"aires", "AJ", "EH0 R"},
    {"ais", "AJ", "EH0"},
    {"aise", "AJ", "EH0 Z"},
    {"aises", "AJ", "EH0 Z"},
    {"aison", "N", "EH0 Z ON0"},
    {"aisons", "N", "EH0 Z ON0"},
    {"al", "AJ", "A0 L"},
    {"ale", "AJ", "A0 L"},
    {"an", "AJ", "AN0"},
    {"ance", "N", "AN0 S"},
    {"ances", "N", "AN0 S"},
    {"ane", "AJ", "A0 N"},
    {"anes", "AJ", "A0 N"},
    {"ans", "AJ", "AN0"},
    {"ant", "AJ", "AN0"},
    {"ante", "AJ", "AN0 T"},
    {"ard", "V", "A0 R"},
    {"ard", "AJ", "A0 R"},
    {"ard", "N", "A0 R"},
    {"arde", "N", "A0 R D"},
    {"arde", "AJ", "A0 R D"},
    {"ardes", "N", "A0 R D"},
    {"ardes", "AJ", "A0 R D"},
    {"ards", "V", "A0 R"},
    {"ards", "AJ", "A0 R"},
    {"ards", "N", "A0 R"},
    {"as", "N", "A0"},
    {"asse", "N", "A0 S"},
    {"asse", "AJ", "A0 S"},
    {"asser", "N", "A0 S E0"},
    {"asses", "N", "A0 S"},
    {"asses", "AJ", "A0 S"},
    {"at", "N", "A0"},
    {"ateur", "N", "A0 T OE0 R"},
    {"ateurs", "N", "A0 T OE0 R"},
    {"ation", "N", "AA0 S J ON0"},
    {"ations", "N", "AA0 S J ON0"},
    {"atique", "AJ", "A0 TS I0 K"},
    {"atrice", "N", "A0 T R I0 S"},
    {"atrices", "N", "A0 T R I0 S"},
    {"ats", "N", "A0"},
    {"ature", "N", "A0 TS Y0 R"},
    {"atures", "N", "A0 TS Y0 R"},
    {"aud", "AJ", "O0"},
    {"aude", "AJ", "O0 D"},
    {"cule", "N", "K Y0 L"},
    {"cules", "N", "K Y0 L"},
    {"e", "N", ""},
    {"e", "AJ", ""},
    {"eau", "N", "O0"},
    {"eaux", "N", "O0"},
    {"el", "AJ", "EH0 L"},
    {"eler", "V", "AX0 L E0"},
    {"elet", "N", "AX0 L EH0"},
    {"elet", "AJ", "AX0 L EH0"},
    {"elets", "N", "AX0 L EH0"},
    {"elets", "AJ", "AX0 L EH0"},
    {"elette", "N", "AX0 L EH0 T"},
    {"elette", "AJ", "AX0 L EH0 T"},
    {"elettes", "N", "AX0 L EH0 T"},
    {"elettes", "AJ", "AX0 L EH0 T"},
    {"elle", "N", "EH0 L"},
    {"elle", "AJ", "EH0 L"},
    {"elles", "N", "EH0 L"},
    {"elles", "AJ", "EH0 L"},
    {"ement", "N", "AX0 M AN0"},
    {"ements", "N", "AX0 M AN0"},
    {"ence", "N", "AN0 S"},
    {"ences", "N", "AN0 S"},
    {"er", "N", "E0"},
    {"er", "V", "E0"},
    {"eresse", "N", "AX0 R EH0 S"},
    {"eresse", "AJ", "AX0 R EH0 S"},
    {"eresses", "N", "AX0 R EH0 S"},
    {"eresses", "AJ", "AX0 R EH0 S"},
    {"erie", "N", "AX0 R I0"},
    {"eries", "N", "AX0 R I0"},
    {"eron", "N", "AX0 R ON0"},
    {"erons", "N", "AX0 R ON0"},
    {"ers", "N", "E0"},
    {"es", "N", ""},
    {"es", "AJ", ""},
    {"escent", "AJ", "EH0 S AN0"},
    {"escente", "AJ", "EH0 S AN0 T"},
    {"esque", "AJ", "EH0 S K"},
    {"esques", "AJ", "EH0 S K"},
    {"esse", "N", "EH0 S"},
    {"esses", "N", "EH0 S"},
    {"et", "N", "EH0"},
    {"et", "AJ", "EH0"},
    {"eter", "V", "AX0 T E0"},
    {"ets", "N", "EH0"},
    {"ets", "AJ", "EH0"},
    {"ette", "N", "EH0 T"},
    {"ette", "AJ", "EH0 T"},
    {"ettes", "N", "EH0 T"},
    {"ettes", "AJ", "EH0 T"},
    {"et\xe9", "N", "AX0 T E0"},
    {"et\xe9s", "N", "AX0 T E0"},
    {"eur", "N", "OE0 R"},
    {"eur", "AJ", "OE0 R"},
    {"eurs", "N", "OE0 R"},
    {"eurs", "AJ", "OE0 R"},
    {"euse", "N", "EU0 Z"},
    {"euse", "AJ", "EU0 Z"},
    {"euses", "N", "EU0 Z"},
    {"euses", "AJ", "EU0 Z"},
    {"eux", "AJ", "EU0"},
    {"iat", "N", "J A0"},
    {"iats", "N", "J A0"},
    {"ible", "AJ", "I0 B L"},
    {"ichon", "AJ", "I0 SH ON0"},
    {"ichonne", "AJ", "I0 SH O0 N"},
    {"icule", "N", "I0 K Y0 L"},
    {"icules", "N", "I0 K Y0 L"},
    {"ie", "N", "I0"},
    {"ien", "N", "J EN0"},
    {"ien", "AJ", "J EN0"},
    {"ienne", "N", "J EH0 N"},
    {"ienne", "AJ", "J EH0 N"},
    {"iennes", "N", "J EH0 N"},
    {"iennes", "AJ", "J EH0 N"},
    {"iens", "N", "J EN0"},
    {"iens", "AJ", "J EN0"},
    {"ier", "N", "J E0"},
    {"ier", "AJ", "J E0"},
    {"iers", "N", "J E0"},
    {"iers", "AJ", "J E0"},
    {"ies", "N", "I0"},
    {"if", "AJ", "I0 F"},
    {"ifier", "V", "I0 F J E0"},
    {"ille", "N", "I0 J"},
    {"iller", "V", "I0 J E0"},
    {"illes", "N", "I0 J"},
    {"illon", "N", "I0 J ON0"},
    {"illon", "AJ", "I0 J ON0"},
    {"illons", "N", "I0 J ON0"},
    {"illons", "AJ", "I0 J ON0"},
    {"in", "AJ", "EN0"},
    {"in", "N", "EN0"},
    {"ine", "N", "I0 N"},
    {"ine", "AJ", "I0 N"},
    {"iner", "V", "I0 N E0"},
    {"ines", "N", "I0 N"},
    {"ines", "AJ", "I0 N"},
    {"ins", "AJ", "EN0"},
    {"ins", "N", "EN0"},
    {"iole", "N", "J O0 L"},
    {"ioles", "N", "J O0 L"},
    {"ique", "AJ", "I0 K"},
    {"iques", "AJ", "I0 K"},
    {"ir", "V", "I0 R"},
    {"is", "N", "I0"},
    {"isation", "N", "I0 Z AA0 S J ON0"},
    {"isations", "N", "I0 Z AA0 S J ON0"},
    {"ise", "N", "I0 Z"},
    {"iser", "V", "I0 Z E0"},
    {"ises", "N", "I0 Z"},
    {"isme", "N", "I0 S M"},
    {"ismes", "N", "I0 S M"},
    {"issage", "N", "I0 S A0 ZH"},
    {"issages", "N", "I0 S A0 ZH"},
    {"issement", "N", "I0 S M AN0"},
    {"issements", "N", "I0 S M AN0"},
    {"iste", "N", "I0 S T"},
    {"istes", "N", "I0 S T"},
    {"ite", "N", "I0 T"},
    {"ite", "AJ", "I0 T"},
    {"ites", "N", "I0 T"},
    {"ites", "AJ", "I0 T"},
    {"ition", "N", "I0 S J ON0"},
    {"itions", "N", "I0 S J ON0"},
    {"itude", "N", "I0 T Y0 D"},
    {"itudes", "N", "I0 T Y0 D"},
    {"it\xe9", "N", "I0 T E0"},
    {"it\xe9s", "N", "I0 T E0"},
    {"ive", "AJ", "I0 V"},
    {"i\xe8re", "N", "J EH0 R"},
    {"i\xe8re", "AJ", "J EH0 R"},
    {"i\xe8res", "N", "J EH0 R"},
    {"i\xe8res", "AJ", "J EH0 R"},
    {"logie", "N", "L O0 ZH I0"},
    {"logies", "N", "L O0 ZH I0"},
    {"oir", "N", "W A0 R"},
    {"oire", "N", "W A0 R"},
    {"oires", "N", "W A0 R"},
    {"oirs", "N", "W A0 R"},
    {"ois", "AJ", "W A0"},
    {"oise", "AJ", "W A0 Z"},
    {"oises", "AJ", "W A0 Z"},
    {"ologie", "N", "O0 L O0 ZH I0"},
    {"ologies", "N", "O0 L O0 ZH I0"},
    {"on", "N", "ON0"},
    {"onner", "V", "O0 N E0"},
    {"ons", "N", "ON0"},
    {"ose", "N", "O0 Z"},
    {"oses", "N", "O0 Z"},
    {"ot", "N", "O0"},
    {"ot", "AJ", "O0"},
    {"ote", "AJ", "O0 T"},
    {"oter", "V", "O0 T E0"},
    {"ots", "N", "O0"},
    {"ots", "AJ", "O0"},
    {"otte", "AJ", "O0 T"},
    {"otter", "V", "O0 T E0"},
    {"oyer", "V", "W A0 J E0"},
    {"s", "N", ""},
    {"s", "V", ""},
    {"s", "AJ", ""},
    {"tion", "N", "S J ON0"},
    {"tions", "N", "S J ON0"},
    {"t\xe9", "N", "T E0"},
    {"t\xe9s", "N", "T E0"},
    {"u", "AJ", "Y0"},
    {"ue", "AJ", "Y0"},
    {"ueuse", "AJ", "Y0 EU0 Z"},
    {"ueux", "AJ", "Y0 EU0"},
    {"ule", "N", "Y0 L"},
    {"ules", "N", "Y0 L"},
    {"ure", "N", "Y0 R"},
    {"ures", "N", "Y0 R"},
    {"\xe2tre", "AJ", "A0 T R"},
    {"\xe8re", "N", "EH0 R"},
    {"\xe8res", "N", "EH0 R"},
    {"\xe9", "N", "E0"},
    {"\xe9", "AJ", "E0"},
    {"\xe9" "e", "N", "E0"},
    {"\xe9" "e", "AJ", "E0"},
    {"\xe9" "en", "AJ", "E0 EN0"},
    {"\xe9" "enne", "AJ", "E0 EH0 N"},
    {"\xe9" "ennes", "AJ", "E0 EH0 N"},
    {"\xe9" "ens", "AJ", "E0 EN0"},
    {"\xe9" "es", "N", "E0"},
    {"\xe9" "es", "AJ", "E0"},
    {"\xe9s", "N", "E0"},
    {"\xe9s", "AJ", "E0"},
    {"\xefque", "AJ", "I0 K"},};

// Each prefix reads the same whatever the tag of the stem it joins.
constexpr MorphPronSource kPrefixSource[] = {
    {"a", "N", "A0"},
    {"a", "V", "A0"},
    {"a", "AJ", "A0"},
    {"ad", "N", "A0 D"},
    {"ad", "V", "A0 D"},
    {"ad", "AJ", "A0 D"},
    {"agro", "N", "A0 G R O0"},
    {"agro", "V", "A0 G R O0"},
    {"agro", "AJ", "A0 G R O0"},
    {"allo", "N", "A0 L O0"},
    {"allo", "V", "A0 L O0"},
    {"allo", "AJ", "A0 L O0"},
    {"amphi", "N", "AN0 F I0"},
    {"amphi", "V", "AN0 F I0"},
    {"amphi", "AJ", "AN0 F I0"},
    {"an", "N", "A0 N"},
    {"an", "V", "A0 N"},
    {"an", "AJ", "A0 N"},
    {"ana", "N", "A0 N A0"},
    {"ana", "V", "A0 N A0"},
    {"ana", "AJ", "A0 N A0"},
    {"anglo", "N", "AN0 G L O0"},
    {"anglo", "V", "AN0 G L O0"},
    {"anglo", "AJ", "AN0 G L O0"},
    {"anthropo", "N", "AN0 T R O0 P O0"},
    {"anthropo", "V", "AN0 T R O0 P O0"},
    {"anthropo", "AJ", "AN0 T R O0 P O0"},
    {"anti", "N", "AN0 TS I0"},
    {"anti", "V", "AN0 TS I0"},
    {"anti", "AJ", "AN0 TS I0"},
    {"ant\xe9", "N", "AN0 T E0"},
    {"ant\xe9", "V", "AN0 T E0"},
    {"ant\xe9", "AJ", "AN0 T E0"},
    {"aqua", "N", "A0 K A0"},
    {"aqua", "V", "A0 K A0"},
    {"aqua", "AJ", "A0 K A0"},
    {"arch", "N", "A0 R SH"},
    {"arch", "V", "A0 R SH"},
    {"arch", "AJ", "A0 R SH"},
    {"archi", "N", "A0 R SH I0"},
    {"archi", "V", "A0 R SH I0"},
    {"archi", "AJ", "A0 R SH I0"},
    {"arch\xe9o", "N", "A0 R K E0 O0"},
    {"arch\xe9o", "V", "A0 R K E0 O0"},
    {"arch\xe9o", "AJ", "A0 R K E0 O0"},
    {"audio", "N", "O0 DZ J O0"},
    {"audio", "V", "O0 DZ J O0"},
    {"audio", "AJ", "O0 DZ J O0"},
    {"auto", "N", "O0 T O0"},
    {"auto", "V", "O0 T O0"},
    {"auto", "AJ", "O0 T O0"},
    {"a\xe9ro", "N", "A0 E0 R O0"},
    {"a\xe9ro", "V", "A0 E0 R O0"},
    {"a\xe9ro", "AJ", "A0 E0 R O0"},
    {"bi", "N", "B I0"},
    {"bi", "V", "B I0"},
    {"bi", "AJ", "B I0"},
    {"biblio", "N", "B I0 B L I0 J O0"},
    {"biblio", "V", "B I0 B L I0 J O0"},
    {"biblio", "AJ", "B I0 B L I0 J O0"},
    {"bio", "N", "B J O0"},
    {"bio", "V", "B J O0"},
    {"bio", "AJ", "B J O0"},
    {"bis", "N", "B I0 S"},
    {"bis", "V", "B I0 S"},
    {"bis", "AJ", "B I0 S"},
    {"c'", "N", "S"},
    {"c'", "V", "S"},
    {"c'", "AJ", "S"},
    {"cardio", "N", "K A0 R DZ J O0"},
    {"cardio", "V", "K A0 R DZ J O0"},
    {"cardio", "AJ", "K A0 R DZ J O0"},
    {"carni", "N", "K A0 R N I0"},
    {"carni", "V", "K A0 R N I0"},
    {"carni", "AJ", "K A0 R N I0"},
    {"caryo", "N", "K A0 R J O0"},
    {"caryo", "V", "K A0 R J O0"},
    {"caryo", "AJ", "K A0 R J O0"},
    {"cata", "N", "K A0 T A0"},
    {"cata", "V", "K A0 T A0"},
    {"cata", "AJ", "K A0 T A0"},
    {"centi", "N", "S AN0 TS I0"},
    {"centi", "V", "S AN0 TS I0"},
    {"centi", "AJ", "S AN0 TS I0"},
    {"chimio", "N", "SH I0 M J O0"},
    {"chimio", "V", "SH I0 M J O0"},
    {"chimio", "AJ", "SH I0 M J O0"},
    {"chiro", "N", "K I0 R O0"},
    {"chiro", "V", "K I0 R O0"},
    {"chiro", "AJ", "K I0 R O0"},
    {"chol\xe9", "N", "K O0 L E0"},
    {"chol\xe9", "V", "K O0 L E0"},
    {"chol\xe9", "AJ", "K O0 L E0"},
    {"con", "N", "K ON0"},
    {"con", "V", "K ON0"},
    {"con", "AJ", "K ON0"},
    {"cosmo", "N", "K O0 S M O0"},
    {"cosmo", "V", "K O0 S M O0"},
    {"cosmo", "AJ", "K O0 S M O0"},
    {"curvi", "N", "K Y0 R V I0"},
    {"curvi", "V", "K Y0 R V I0"},
    {"curvi", "AJ", "K Y0 R V I0"},
    {"d'", "N", "D"},
    {"d'", "V", "D"},
    {"d'", "AJ", "D"},
    {"des", "N", "D E0"},
    {"des", "V", "D E0"},
    {"des", "AJ", "D E0"},
    {"dis", "N", "D I0 S"},
    {"dis", "V", "D I0 S"},
    {"dis", "AJ", "D I0 S"},
    {"dys", "N", "D I0 S"},
    {"dys", "V", "D I0 S"},
    {"dys", "AJ", "D I0 S"},
    {"d\xe9", "N", "D E0"},
    {"d\xe9", "V", "D E0"},
    {"d\xe9", "AJ", "D E0"},
    {"d\xe9" "ci", "N", "D E0 S I0"},
    {"d\xe9" "ci", "V", "D E0 S I0"},
    {"d\xe9" "ci", "AJ", "D E0 S I0"},
    {"d\xe9s", "N", "D E0 Z"},
    {"d\xe9s", "V", "D E0 Z"},
    {"d\xe9s", "AJ", "D E0 Z"},
    {"e-", "N", "I0"},
    {"e-", "V", "I0"},
    {"e-", "AJ", "I0"},
    {"ergo", "N", "EH0 R G O0"},
    {"ergo", "V", "EH0 R G O0"},
    {"ergo", "AJ", "EH0 R G O0"},
    {"ex", "N", "EH0 K S"},
    {"ex", "V", "EH0 K S"},
    {"ex", "AJ", "EH0 K S"},
    {"extra", "N", "EH0 K S T R A0"},
    {"extra", "V", "EH0 K S T R A0"},
    {"extra", "AJ", "EH0 K S T R A0"},
    {"franco", "N", "F R AN0 K O0"},
    {"franco", "V", "F R AN0 K O0"},
    {"franco", "AJ", "F R AN0 K O0"},
    {"grapho", "N", "G R A0 F O0"},
    {"grapho", "V", "G R A0 F O0"},
    {"grapho", "AJ", "G R A0 F O0"},
    {"haplo", "N", "A0 P L O0"},
    {"haplo", "V", "A0 P L O0"},
    {"haplo", "AJ", "A0 P L O0"},
    {"hygro", "N", "I0 G R O0"},
    {"hygro", "V", "I0 G R O0"},
    {"hygro", "AJ", "I0 G R O0"},
    {"hylo", "N", "I0 L O0"},
    {"hylo", "V", "I0 L O0"},
    {"hylo", "AJ", "I0 L O0"},
    {"hyl\xe9", "N", "I0 L E0"},
    {"hyl\xe9", "V", "I0 L E0"},
    {"hyl\xe9", "AJ", "I0 L E0"},
    {"hym\xe9", "N", "I0 M E0"},
    {"hym\xe9", "V", "I0 M E0"},
    {"hym\xe9", "AJ", "I0 M E0"},
    {"hym\xe9no", "N", "I0 M E0 N O0"},
    {"hym\xe9no", "V", "I0 M E0 N O0"},
    {"hym\xe9no", "AJ", "I0 M E0 N O0"},
    {"hyper", "N", "I0 P EH0 R"},
    {"hyper", "V", "I0 P EH0 R"},
    {"hyper", "AJ", "I0 P EH0 R"},
    {"hypo", "N", "I0 P O0"},
    {"hypo", "V", "I0 P O0"},
    {"hypo", "AJ", "I0 P O0"},
    {"h\xe9ma", "N", "E0 M A0"},
    {"h\xe9ma", "V", "E0 M A0"},
    {"h\xe9ma", "AJ", "E0 M A0"},
    {"h\xe9mato", "N", "E0 M A0 T O0"},
    {"h\xe9mato", "V", "E0 M A0 T O0"},
    {"h\xe9mato", "AJ", "E0 M A0 T O0"},
    {"h\xe9mi", "N", "E0 M I0"},
    {"h\xe9mi", "V", "E0 M I0"},
    {"h\xe9mi", "AJ", "E0 M I0"},
    {"h\xe9mo", "N", "E0 M O0"},
    {"h\xe9mo", "V", "E0 M O0"},
    {"h\xe9mo", "AJ", "E0 M O0"},
    {"idio", "N", "I0 DZ J O0"},
    {"idio", "V", "I0 DZ J O0"},
    {"idio", "AJ", "I0 DZ J O0"},
    {"id\xe9o", "N", "I0 D E0 O0"},
    {"id\xe9o", "V", "I0 D E0 O0"},
    {"id\xe9o", "AJ", "I0 D E0 O0"},
    {"igni", "N", "I0 G N I0"},
    {"igni", "V", "I0 G N I0"},
    {"igni", "AJ", "I0 G N I0"},
    {"infra", "N", "EN0 F R A0"},
    {"infra", "V", "EN0 F R A0"},
    {"infra", "AJ", "EN0 F R A0"},
    {"inter", "N", "EN0 T EH0 R"},
    {"inter", "V", "EN0 T EH0 R"},
    {"inter", "AJ", "EN0 T EH0 R"},
    {"intra", "N", "EN0 T R A0"},
    {"intra", "V", "EN0 T R A0"},
    {"intra", "AJ", "EN0 T R A0"},
    {"j'", "N", "ZH"},
    {"j'", "V", "ZH"},
    {"j'", "AJ", "ZH"},
    {"kilo", "N", "K I0 L O0"},
    {"kilo", "V", "K I0 L O0"},
    {"kilo", "AJ", "K I0 L O0"},
    {"l'", "N", "L"},
    {"l'", "V", "L"},
    {"l'", "AJ", "L"},
    {"litho", "N", "L I0 T O0"},
    {"litho", "V", "L I0 T O0"},
    {"litho", "AJ", "L I0 T O0"},
    {"longi", "N", "L ON0 ZH I0"},
    {"longi", "V", "L ON0 ZH I0"},
    {"longi", "AJ", "L ON0 ZH I0"},
    {"long\xe9", "N", "L ON0 ZH E0"},
    {"long\xe9", "V", "L ON0 ZH E0"},
    {"long\xe9", "AJ", "L ON0 ZH E0"},
    {"m'", "N", "M"},
    {"m'", "V", "M"},
    {"m'", "AJ", "M"},
    {"mi", "N", "M I0"},
    {"mi", "V", "M I0"},
    {"mi", "AJ", "M I0"},
    {"micro", "N", "M I0 K R O0"},
    {"micro", "V", "M I0 K R O0"},
    {"micro", "AJ", "M I0 K R O0"},
    {"milli", "N", "M I0 L I0"},
    {"milli", "V", "M I0 L I0"},
    {"milli", "AJ", "M I0 L I0"},
    {"mini", "N", "M I0 N I0"},
    {"mini", "V", "M I0 N I0"},
    {"mini", "AJ", "M I0 N I0"},
    {"mono", "N", "M O0 N O0"},
    {"mono", "V", "M O0 N O0"},
    {"mono", "AJ", "M O0 N O0"},
    {"multi", "N", "M Y0 L TS I0"},
    {"multi", "V", "M Y0 L TS I0"},
    {"multi", "AJ", "M Y0 L TS I0"},
    {"my", "N", "M I0"},
    {"my", "V", "M I0"},
    {"my", "AJ", "M I0"},
    {"myco", "N", "M I0 K O0"},
    {"myco", "V", "M I0 K O0"},
    {"myco", "AJ", "M I0 K O0"},
    {"myo", "N", "M J O0"},
    {"myo", "V", "M J O0"},
    {"myo", "AJ", "M J O0"},
    {"myria", "N", "M I0 R J A0"},
    {"myria", "V", "M I0 R J A0"},
    {"myria", "AJ", "M I0 R J A0"},
    {"myrio", "N", "M I0 R J O0"},
    {"myrio", "V", "M I0 R J O0"},
    {"myrio", "AJ", "M I0 R J O0"},
    {"mytho", "N", "M I0 T O0"},
    {"mytho", "V", "M I0 T O0"},
    {"mytho", "AJ", "M I0 T O0"},
    {"my\xe9lo", "N", "M J E0 L O0"},
    {"my\xe9lo", "V", "M J E0 L O0"},
    {"my\xe9lo", "AJ", "M J E0 L O0"},
    {"m\xe9ga", "N", "M E0 G A0"},
    {"m\xe9ga", "V", "M E0 G A0"},
    {"m\xe9ga", "AJ", "M E0 G A0"},
    {"m\xe9galo", "N", "M E0 G A0 L O0"},
    {"m\xe9galo", "V", "M E0 G A0 L O0"},
    {"m\xe9galo", "AJ", "M E0 G A0 L O0"},
    {"m\xe9lo", "N", "M E0 L O0"},
    {"m\xe9lo", "V", "M E0 L O0"},
    {"m\xe9lo", "AJ", "M E0 L O0"},
    {"m\xe9no", "N", "M E0 N O0"},
    {"m\xe9no", "V", "M E0 N O0"},
    {"m\xe9no", "AJ", "M E0 N O0"},
    {"n'", "N", "N"},
    {"n'", "V", "N"},
    {"n'", "AJ", "N"},
    {"n\xe9o", "N", "N E0 O0"},
    {"n\xe9o", "V", "N E0 O0"},
    {"n\xe9o", "AJ", "N E0 O0"},
    {"oct", "N", "O0 K T"},
    {"oct", "V", "O0 K T"},
    {"oct", "AJ", "O0 K T"},
    {"octa", "N", "O0 K T A0"},
    {"octa", "V", "O0 K T A0"},
    {"octa", "AJ", "O0 K T A0"},
    {"octi", "N", "O0 K TS I0"},
    {"octi", "V", "O0 K TS I0"},
    {"octi", "AJ", "O0 K TS I0"},
    {"octo", "N", "O0 K T O0"},
    {"octo", "V", "O0 K T O0"},
    {"octo", "AJ", "O0 K T O0"},
    {"odonto", "N", "O0 D ON0 T O0"},
    {"odonto", "V", "O0 D ON0 T O0"},
    {"odonto", "AJ", "O0 D ON0 T O0"},
    {"omni", "N", "O0 M N I0"},
    {"omni", "V", "O0 M N I0"},
    {"omni", "AJ", "O0 M N I0"},
    {"oro", "N", "O0 R O0"},
    {"oro", "V", "O0 R O0"},
    {"oro", "AJ", "O0 R O0"},
    {"ortho", "N", "O0 R T O0"},
    {"ortho", "V", "O0 R T O0"},
    {"ortho", "AJ", "O0 R T O0"},
    {"oto", "N", "O0 T O0"},
    {"oto", "V", "O0 T O0"},
    {"oto", "AJ", "O0 T O0"},
    {"ovi", "N", "O0 V I0"},
    {"ovi", "V", "O0 V I0"},
    {"ovi", "AJ", "O0 V I0"},
    {"ovo", "N", "O0 V O0"},
    {"ovo", "V", "O0 V O0"},
    {"ovo", "AJ", "O0 V O0"},
    {"oxy", "N", "O0 K S I0"},
    {"oxy", "V", "O0 K S I0"},
    {"oxy", "AJ", "O0 K S I0"},
    {"pan", "N", "P AN0"},
    {"pan", "V", "P AN0"},
    {"pan", "AJ", "P AN0"},
    {"panto", "N", "P AN0 T O0"},
    {"panto", "V", "P AN0 T O0"},
    {"panto", "AJ", "P AN0 T O0"},
    {"para", "N", "P A0 R A0"},
    {"para", "V", "P A0 R A0"},
    {"para", "AJ", "P A0 R A0"},
    {"pare", "N", "P A0 R"},
    {"pare", "V", "P A0 R"},
    {"pare", "AJ", "P A0 R"},
    {"penta", "N", "P EN0 T A0"},
    {"penta", "V", "P EN0 T A0"},
    {"penta", "AJ", "P EN0 T A0"},
    {"philo", "N", "F I0 L O0"},
    {"philo", "V", "F I0 L O0"},
    {"philo", "AJ", "F I0 L O0"},
    {"phl\xe9" "bo", "N", "F L E0 B O0"},
    {"phl\xe9" "bo", "V", "F L E0 B O0"},
    {"phl\xe9" "bo", "AJ", "F L E0 B O0"},
    {"phon", "N", "F O0 N"},
    {"phon", "V", "F O0 N"},
    {"phon", "AJ", "F O0 N"},
    {"phono", "N", "F O0 N O0"},
    {"phono", "V", "F O0 N O0"},
    {"phono", "AJ", "F O0 N O0"},
    {"photo", "N", "F O0 T O0"},
    {"photo", "V", "F O0 T O0"},
    {"photo", "AJ", "F O0 T O0"},
    {"ph\xe9no", "N", "F E0 N O0"},
    {"ph\xe9no", "V", "F E0 N O0"},
    {"ph\xe9no", "AJ", "F E0 N O0"},
    {"pisci", "N", "P I0 S I0"},
    {"pisci", "V", "P I0 S I0"},
    {"pisci", "AJ", "P I0 S I0"},
    {"pluri", "N", "P L Y0 R I0"},
    {"pluri", "V", "P L Y0 R I0"},
    {"pluri", "AJ", "P L Y0 R I0"},
    {"poli", "N", "P O0 L I0"},
    {"poli", "V", "P O0 L I0"},
    {"poli", "AJ", "P O0 L I0"},
    {"poly", "N", "P O0 L I0"},
    {"poly", "V", "P O0 L I0"},
    {"poly", "AJ", "P O0 L I0"},
    {"post", "N", "P O0 S T"},
    {"post", "V", "P O0 S T"},
    {"post", "AJ", "P O0 S T"},
    {"pro", "N", "P R O0"},
    {"pro", "V", "P R O0"},
    {"pro", "AJ", "P R O0"},
    {"procto", "N", "P R O0 K T O0"},
    {"procto", "V", "P R O0 K T O0"},
    {"procto", "AJ", "P R O0 K T O0"},
    {"pr\xe9", "N", "P R E0"},
    {"pr\xe9", "V", "P R E0"},
    {"pr\xe9", "AJ", "P R E0"},
    {"psycho", "N", "P S I0 K O0"},
    {"psycho", "V", "P S I0 K O0"},
    {"psycho", "AJ", "P S I0 K O0"},
    {"p\xe9" "di", "N", "P E0 DZ I0"},
    {"p\xe9" "di", "V", "P E0 DZ I0"},
    {"p\xe9" "di", "AJ", "P E0 DZ I0"},
    {"p\xe9" "do", "N", "P E0 D O0"},
    {"p\xe9" "do", "V", "P E0 D O0"},
    {"p\xe9" "do", "AJ", "P E0 D O0"},
    {"p\xe9ri", "N", "P E0 R I0"},
    {"p\xe9ri", "V", "P E0 R I0"},
    {"p\xe9ri", "AJ", "P E0 R I0"},
    {"q'", "N", "K"},
    {"q'", "V", "K"},
    {"q'", "AJ", "K"},
    {"qu'", "N", "K"},
    {"qu'", "V", "K"},
    {"qu'", "AJ", "K"},
    {"quadri", "N", "K W A0 D R I0"},
    {"quadri", "V", "K W A0 D R I0"},
    {"quadri", "AJ", "K W A0 D R I0"},
    {"quadru", "N", "K W A0 D R Y0"},
    {"quadru", "V", "K W A0 D R Y0"},
    {"quadru", "AJ", "K W A0 D R Y0"},
    {"quinqua", "N", "K EN0 K W A0"},
    {"quinqua", "V", "K EN0 K W A0"},
    {"quinqua", "AJ", "K EN0 K W A0"},
    {"quint", "N", "K EN0 T"},
    {"quint", "V", "K EN0 T"},
    {"quint", "AJ", "K EN0 T"},
    {"radio", "N", "R A0 DZ J O0"},
    {"radio", "V", "R A0 DZ J O0"},
    {"radio", "AJ", "R A0 DZ J O0"},
    {"re", "N", "R AX0"},
    {"re", "V", "R AX0"},
    {"re", "AJ", "R AX0"},
    {"recti", "N", "R EH0 K TS I0"},
    {"recti", "V", "R EH0 K TS I0"},
    {"recti", "AJ", "R EH0 K TS I0"},
    {"rhino", "N", "R I0 N O0"},
    {"rhino", "V", "R I0 N O0"},
    {"rhino", "AJ", "R I0 N O0"},
    {"r\xe9", "N", "R E0"},
    {"r\xe9", "V", "R E0"},
    {"r\xe9", "AJ", "R E0"},
    {"r\xe9tro", "N", "R E0 T R O0"},
    {"r\xe9tro", "V", "R E0 T R O0"},
    {"r\xe9tro", "AJ", "R E0 T R O0"},
    {"s'", "N", "S"},
    {"s'", "V", "S"},
    {"s'", "AJ", "S"},
    {"semi", "N", "S AX0 M I0"},
    {"semi", "V", "S AX0 M I0"},
    {"semi", "AJ", "S AX0 M I0"},
    {"simili", "N", "S I0 M I0 L I0"},
    {"simili", "V", "S I0 M I0 L I0"},
    {"simili", "AJ", "S I0 M I0 L I0"},
    {"st\xe9no", "N", "S T E0 N O0"},
    {"st\xe9no", "V", "S T E0 N O0"},
    {"st\xe9no", "AJ", "S T E0 N O0"},
    {"sub", "N", "S Y0 B"},
    {"sub", "V", "S Y0 B"},
    {"sub", "AJ", "S Y0 B"},
    {"super", "N", "S Y0 P EH0 R"},
    {"super", "V", "S Y0 P EH0 R"},
    {"super", "AJ", "S Y0 P EH0 R"},
    {"sur", "N", "S Y0 R"},
    {"sur", "V", "S Y0 R"},
    {"sur", "AJ", "S Y0 R"},
    {"sylvi", "N", "S I0 L V I0"},
    {"sylvi", "V", "S I0 L V I0"},
    {"sylvi", "AJ", "S I0 L V I0"},
    {"s\xe9rici", "N", "S E0 R I0 S I0"},
    {"s\xe9rici", "V", "S E0 R I0 S I0"},
    {"s\xe9rici", "AJ", "S E0 R I0 S I0"},
    {"t'", "N", "T"},
    {"t'", "V", "T"},
    {"t'", "AJ", "T"},
    {"thermo", "N", "T EH0 R M O0"},
    {"thermo", "V", "T EH0 R M O0"},
    {"thermo", "AJ", "T EH0 R M O0"},
    {"trans", "N", "T R AN0 S"},
    {"trans", "V", "T R AN0 S"},
    {"trans", "AJ", "T R AN0 S"},
    {"tri", "N", "T R I0"},
    {"tri", "V", "T R I0"},
    {"tri", "AJ", "T R I0"},
    {"ultra", "N", "Y0 L T R A0"},
    {"ultra", "V", "Y0 L T R A0"},
    {"ultra", "AJ", "Y0 L T R A0"},
    {"uni", "N", "Y0 N I0"},
    {"uni", "V", "Y0 N I0"},
    {"uni", "AJ", "Y0 N I0"},
    {"vid\xe9o", "N", "V I0 D E0 O0"},
    {"vid\xe9o", "V", "V I0 D E0 O0"},
    {"vid\xe9o", "AJ", "V I0 D E0 O0"},
    {"viti", "N", "V I0 TS I0"},
    {"viti", "V", "V I0 TS I0"},
    {"viti", "AJ", "V I0 TS I0"},
    {"xantho", "N", "K S AN0 T O0"},
    {"xantho", "V", "K S AN0 T O0"},
    {"xantho", "AJ", "K S AN0 T O0"},
    {"xylo", "N", "K S I0 L O0"},
    {"xylo", "V", "K S I0 L O0"},
    {"xylo", "AJ", "K S I0 L O0"},
    {"x\xe9no", "N", "K S E0 N O0"},
    {"x\xe9no", "V", "K S E0 N O0"},
    {"x\xe9no", "AJ", "K S E0 N O0"},
    {"x\xe9ro", "N", "K S E0 R O0"},
    {"x\xe9ro", "V", "K S E0 R O0"},
    {"x\xe9ro", "AJ", "K S E0 R O0"},
    {"zoo", "N", "Z O0"},
    {"zoo", "V", "Z O0"},
    {"zoo", "AJ", "Z O0"},
    {"zygo", "N", "Z I0 G O0"},
    {"zygo", "V", "Z I0 G O0"},
    {"zygo", "AJ", "Z I0 G O0"},
    {"\xe9lectro", "N", "E0 L EH0 K T R O0"},
    {"\xe9lectro", "V", "E0 L EH0 K T R O0"},
    {"\xe9lectro", "AJ", "E0 L EH0 K T R O0"},
    {"\xe9qui", "N", "E0 K I0"},
    {"\xe9qui", "V", "E0 K I0"},
    {"\xe9qui", "AJ", "E0 K I0"},};

constexpr int32_t kSuffixRowCount = static_cast<int32_t>(sizeof kSuffixSource / sizeof kSuffixSource[0]);
constexpr int32_t kPrefixRowCount = static_cast<int32_t>(sizeof kPrefixSource / sizeof kPrefixSource[0]);
static_assert(kSuffixRowCount == 263 && kPrefixRowCount == 489);

constexpr const char* kTagNames[] = {"",   "AJ", "AV", "AT", "C",   "I",   "N",   "NU",  "U",   "AP",
                                     "PD", "V",  "R",  "UK", "S",   "ORG", "INI", "FIN", "CMP", "XXX"};

int32_t TagIndexOf(const char* name) {
  for (int32_t i = 0; i <= kTagLast; ++i)
    if (std::strcmp(kTagNames[i], name) == 0) return i;
  return -1;
}

int32_t PhoneCodeOf(const char* name) {
  for (int32_t code = 1; code < kPhoneTableSize; ++code)
    if (PhoneTable[code][0] != '\0' && std::strcmp(PhoneTable[code], name) == 0) return code;
  return 0;
}

// The rows with their phone names resolved against the build's phone table.
template <int32_t N>
struct ResolvedRows {
  MorphPronRow rows[N];
  explicit ResolvedRows(const MorphPronSource (&source)[N]) : rows{} {
    for (int32_t i = 0; i < N; ++i) {
      MorphPronRow& row = rows[i];
      std::strncpy(row.text, source[i].text, sizeof row.text - 1);
      row.tagName = source[i].tagName;
      const char* at = source[i].phones;
      char name[16];
      while (*at != '\0') {
        size_t n = 0;
        while (at[n] != '\0' && at[n] != ' ') ++n;
        if (n > 0 && n < sizeof name && row.phoneCount < kMaxPhonesPerWord) {
          std::memcpy(name, at, n);
          name[n] = '\0';
          const int32_t code = PhoneCodeOf(name);
          if (code > 0) row.phones[row.phoneCount++] = static_cast<uint8_t>(code);
        }
        at += n;
        while (*at == ' ') ++at;
      }
    }
  }
};

}  // namespace

const MorphPronRow* FrSuffixPronTable(int32_t* count) {
  static const ResolvedRows<kSuffixRowCount> table(kSuffixSource);
  if (count != nullptr) *count = kSuffixRowCount;
  return table.rows;
}

const MorphPronRow* FrPrefixPronTable(int32_t* count) {
  static const ResolvedRows<kPrefixRowCount> table(kPrefixSource);
  if (count != nullptr) *count = kPrefixRowCount;
  return table.rows;
}

const MorphPronRow* MorphPron_Find_Cfr(const MorphPronRow* rows, int32_t count, const char* text, int32_t tag) {
  if (rows == nullptr || text == nullptr) return nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const int c = std::strcmp(rows[i].text, text);  // byte order, as the rows are sorted
    if (c > 0) break;
    if (c == 0 && TagIndexOf(rows[i].tagName) == tag) return &rows[i];
  }
  return nullptr;
}

// ---- Nodes and paths ---------------------------------------------------------------

void MorphNode_Clear(MorphNode* node) {
  std::memset(node, 0, sizeof *node);
  for (auto& path : node->paths) path[0] = -1;
}

int32_t MorphNode_PathCount(const MorphNode* node) {
  int32_t n = 0;
  while (n < kMaxNodePaths && node->paths[n][0] >= 0) ++n;
  return n;
}

int32_t MorphNode_PathLength(const MorphNode* node, int32_t path) {
  if (path < 0 || path >= kMaxNodePaths) return 0;
  int32_t n = 0;
  while (n < kPathSlotCount && node->paths[path][n] >= 0) ++n;
  return n;
}

namespace {

int32_t KindWeight(int32_t kind) { return kind == kKindC || kind == kKindSuffix || kind == kKindPrefix ? 1 : 2; }

// Reads one 7/14-bit number; false when the bytes end before it does.
bool ReadNumber(const uint8_t*& at, const uint8_t* end, int32_t* value) {
  if (at >= end) return false;
  if (*at > 128) {
    if (at + 1 >= end) return false;
    *value = ((at[0] & 0x7F) << 7) | (at[1] & 0x7F);
    at += 2;
    return true;
  }
  *value = *at == 128 ? 0 : *at;
  at += 1;
  return true;
}

}  // namespace

int32_t MorphNode_SetAnalysis_Cfr(TaggerState* state, int32_t index, int32_t start, int32_t end,
                                  const uint8_t* analysis, int32_t length) {
  if (state == nullptr || analysis == nullptr || index < 0 || index >= kLatticeNodeCount) return 0;
  if (length <= 0 || length >= 30) return 0;
  const uint8_t* at = analysis;
  const uint8_t* stop = analysis + length;
  int32_t tag = *at++ & 0x7F;
  if (tag == kTagSymbol) tag = kTagXXX;
  int32_t kind = 0, feature = 0, cost = 0, required = 0;
  // An analysis cut before its cost is file damage: no node.
  if (!ReadNumber(at, stop, &kind) || !ReadNumber(at, stop, &feature) || !ReadNumber(at, stop, &cost)) return 0;
  if (at < stop && !ReadNumber(at, stop, &required)) return 0;
  if (tag > kTagLast || kind > kKindLast || feature > kFeatureNameCount_Cfr) return 0;
  MorphNode* node = &state->nodes[index];
  MorphNode_Clear(node);
  node->start = static_cast<int16_t>(start);
  node->end = static_cast<int16_t>(end);
  node->tag = static_cast<int16_t>(tag);
  node->kind = static_cast<int16_t>(kind);
  node->feature = static_cast<int16_t>(feature);
  node->requiredPrevious = static_cast<int16_t>((required & 0x7F) == 0 ? 0 : required);
  node->cost = kind == kKindStem && cost == 0 ? kStemDefaultCost : cost;
  return 1;
}

// ---- Connection rules ------------------------------------------------------------

namespace {

bool CarriesProperNoun(int32_t feature) {
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName_Cfr(feature, 0, &bits);
  return FeatureBits_Has(&bits, kFeatCfrPN) != 0;
}

bool IsOnlyProperNoun(int32_t feature) {
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName_Cfr(feature, 0, &bits);
  return FeatureBits_Field(&bits, kFeatFieldProper) == 2;  // PN alone among CN, PN, COMPN, NPLU
}

constexpr const char* kConnectionSuffixes[] = {"s"};

}  // namespace

int32_t Str_IsPossessiveS_Cfr(const char* text) {
  if (text == nullptr) return 0;
  return NormList_FindString(kConnectionSuffixes, text, 1, 'I') >= 0 ? 1 : 0;
}

int32_t MorphRule_SuffixAttaches_Cfr(const MorphNode* previous, int32_t tag, int32_t kind, const char* text) {
  if (previous == nullptr) return 0;
  if (previous->tag == kTagNumeral && kind == kKindSuffix)
    return tag == kTagN && text != nullptr && std::strcmp(text, "s") == 0 ? 1 : 0;
  return previous->kind == kKindPrefix && kind == kKindStem ? 1 : 0;
}

int32_t MorphRule_BlocksCompound_Cfr(int32_t tag, int32_t feature) {
  return tag == kTagN && CarriesProperNoun(feature) ? 0 : 1;
}

int32_t MorphRule_TagMatches_Cfr(const MorphNode* previous, int32_t required) {
  if (previous == nullptr) return 0;
  if (required == kRequiredProperNoun) return previous->tag == kTagN && CarriesProperNoun(previous->feature) ? 1 : 0;
  return required == previous->tag ? 1 : 0;
}

int32_t NewTagger_MayConnect_Cfr(const MorphNode* p, int32_t t, int32_t k, int32_t a, int32_t f, int32_t x,
                                 int32_t start, const char* text) {
  if (p == nullptr) return 0;
  const char* s = text != nullptr ? text : "";
  const int32_t pt = p->tag, pk = p->kind, pa = p->alternate;
  // 1
  if (p->end != start) return 0;
  int32_t rule = 4;
  if (t != kTagEnd && t != kTagSymbol && pk == kKindStem && k == kKindSuffix) {
    // 2: a suffix after a stem; a proper noun takes only "s"
    if (pt == kTagN && IsOnlyProperNoun(p->feature)) return Str_IsPossessiveS_Cfr(s);
  } else if (k == kKindC && pk == kKindStem) {
    // 3
    if (t == pt) {
      if (x == 0 || MorphRule_TagMatches_Cfr(p, x) != 0) return 1;
    } else if (t == kTagStart || t == kTagEnd) {
      rule = pt == kTagStart ? 7 : 6;
    }
  }
  if (rule == 4) {
    if (t != kTagStart && t != kTagEnd && (a == 1 || pa == 1) && MorphRule_BlocksCompound_Cfr(t, f) == 0) return 0;
    // 5
    rule = 6;
    if (pk == kKindC && k == kKindStem) {
      if (t != kTagUK && t == pt) return 1;
      if (t != kTagUK && pt == kTagN) return t == kTagAdjective ? 1 : MorphRule_SuffixAttaches_Cfr(p, t, k, s);
      if (pt == kTagStart) return 1;
    } else if (pk == kKindPrefix && k == kKindStem) {
      if (t != kTagUK && t == pt) return t == kTagN && f != 0 && CarriesProperNoun(f) ? 0 : 1;
      if (pt == kTagStart) return 1;
    }
  }
  if (rule == 6) {
    if ((pt == kTagStart || pt == kTagSymbol) && (k == kKindPrefix || k == kKindStem)) return 1;
    rule = 7;
  }
  // 7
  if (pk == kKindStem || pk == kKindSuffix) {
    if (t == kTagEnd || t == kTagSymbol) return 1;
    if (pk == kKindStem) {
      if (k != kKindSuffix) return t == kTagUK && k == kKindStem ? 1 : MorphRule_SuffixAttaches_Cfr(p, t, k, s);
      if ((t == pt && x == 0) || MorphRule_TagMatches_Cfr(p, x) != 0) return 1;
    }
  }
  // 8
  if (t != kTagUK) {
    if (pt == kTagUK && t == kTagSymbol) return 1;
  } else if (pk == kKindStem && k == kKindStem) {
    return 1;
  }
  // 9
  return MorphRule_SuffixAttaches_Cfr(p, t, k, s);
}

// ---- Building ----------------------------------------------------------------------

namespace {

// Copies every path of `from` extended by node `self` into self's list,
// behind the `kept` already there. With `weighted`, a path is kept only when
// its weight is not above the lightest kept so far (*limit). False once the
// list is full. A path with no room for self and its end mark is not kept.
bool TakePaths(TaggerState* state, int32_t self, const MorphNode* from, int32_t* kept, bool weighted,
               int32_t* limit) {
  MorphNode* to = &state->nodes[self];
  for (int32_t p = 0; p < kMaxNodePaths && from->paths[p][0] >= 0; ++p) {
    if (*kept >= kMaxNodePaths) return false;
    const int16_t* path = from->paths[p];
    int32_t length = 0;
    while (length < kPathSlotCount && path[length] >= 0) ++length;
    if (length + 1 > kMaxPathNodes) continue;
    if (weighted) {
      int32_t weight = 0;
      for (int32_t i = 0; i < length; ++i) weight += KindWeight(state->nodes[path[i]].kind);
      if (weight > *limit) continue;
      *limit = weight;
    }
    int16_t* out = to->paths[*kept];
    std::memcpy(out, path, static_cast<size_t>(length) * sizeof *out);
    out[length] = static_cast<int16_t>(self);
    out[length + 1] = -1;
    ++*kept;
    if (*kept < kMaxNodePaths) to->paths[*kept][0] = -1;
  }
  return *kept < kMaxNodePaths;
}

// Links the node at the count to every earlier node the test accepts;
// answers the paths kept.
int32_t LinkAll(TaggerState* state, int32_t tag, int32_t kind, const char* text, int32_t position, bool weighted) {
  const int32_t self = state->nodeCount;
  int32_t kept = 0, limit = kPathWeightLimit;
  for (int32_t k = 0; k < self; ++k) {
    if (NewTagger_MayConnect_Cfr(&state->nodes[k], tag, kind, 0, 0, 0, position, text) == 0) continue;
    if (!TakePaths(state, self, &state->nodes[k], &kept, weighted, &limit)) break;
  }
  return kept;
}

bool IsSymbolByte(unsigned char c) {
  switch (c) {
    case ';': case '!': case '\'': case ',': case '-': case '.': case '?':
      return true;
    default:
      return c >= 128 && Char_ClassU(c) == kCharPunct;
  }
}

void SetUpNode(TaggerState* state, int32_t start, int32_t end, int32_t tag, int32_t kind) {
  MorphNode* node = &state->nodes[state->nodeCount];
  MorphNode_Clear(node);
  node->start = static_cast<int16_t>(start);
  node->end = static_cast<int16_t>(end);
  node->tag = static_cast<int16_t>(tag);
  node->kind = static_cast<int16_t>(kind);
}

void CopyPhones(uint8_t* out, const uint8_t* phones, int32_t limit) {
  int32_t n = 0;
  while (n < limit && n < kMaxPhonesPerWord && phones[n] != 0) ++n;
  std::memcpy(out, phones, static_cast<size_t>(n));
  out[n] = 0;
}

// The entry's pronunciation for a node: one of the node's tag (or untagged),
// the one of the node's feature name first, else the first without one.
const uint8_t* ChooseEntryPron(const FrDictEntry& entry, const MorphNode* node) {
  const int32_t count = entry.pronCount < kFrDictPronCount ? entry.pronCount : kFrDictPronCount;
  for (int32_t i = 0; i < count; ++i) {
    if (entry.pronTags[i] != 0 && entry.pronTags[i] != node->tag) continue;
    if (entry.pronFeatures[i] != 0 && entry.pronFeatures[i] == node->feature) return entry.prons[i];
  }
  for (int32_t i = 0; i < count; ++i) {
    if (entry.pronTags[i] != 0 && entry.pronTags[i] != node->tag) continue;
    if (entry.pronFeatures[i] == 0) return entry.prons[i];
  }
  return nullptr;
}

int32_t WordLength(const char* word) { return static_cast<int32_t>(strnlen(word, kWordKeyBytes + 2)); }

}  // namespace

int32_t FrTagger_AlternateForm(char* text, const char* rest, int32_t found, int32_t start, int32_t form) {
  if (text == nullptr || found != 0 || form < 0 || form > 2) return 0;
  const size_t n = strnlen(text, kMarkTextBytes + 2);
  const bool wholeWord = start == 0 && (rest == nullptr || rest[0] == '\0');
  if (form == 0) {
    if (!wholeWord || n < 5 || std::strcmp(text + n - 3, "aux") != 0) return 0;
    std::memcpy(text + n - 3, "al", 3);
    return 1;
  }
  if (form == 1) {
    char* at = static_cast<char*>(std::memchr(text, 0x9C, n));
    if (at == nullptr || n + 1 >= static_cast<size_t>(kMarkTextBytes)) return 0;
    std::memmove(at + 2, at + 1, n - static_cast<size_t>(at + 1 - text) + 1);
    at[0] = 'o';
    at[1] = 'e';
    return 1;
  }
  if (!wholeWord || n < 5 || n + 1 >= static_cast<size_t>(kMarkTextBytes)) return 0;
  text[n] = 'e';
  text[n + 1] = '\0';
  return 1;
}

void FrTagger_AltFormPhones(MorphNode* node, const char* text, int32_t start, int32_t end, const char* word) {
  (void)word;
  if (node == nullptr || text == nullptr) return;
  const int32_t d = (end - start) - static_cast<int32_t>(strnlen(text, kMarkTextBytes + 2));
  int32_t n = static_cast<int32_t>(strnlen(reinterpret_cast<const char*>(node->phones), kMaxPhonesPerWord));
  if (d == 1) {
    if (n == 0) return;
    node->phones[--n] = 0;
    if (n > 0) {
      const char* name = PhoneTable[node->phones[n - 1]];
      if (std::strcmp(name, "A0") == 0) node->phones[n - 1] = static_cast<uint8_t>(PhoneCodeOf("O0"));
      if (std::strcmp(name, "A1") == 0) node->phones[n - 1] = static_cast<uint8_t>(PhoneCodeOf("O1"));
    }
  } else if (d == -1 && n == 0) {
    uint8_t sound[2 * kPhoneStringBytes] = {};
    Pron_LetterToSound_Cfr(text, sound);
    CopyPhones(node->phones, sound, static_cast<int32_t>(sizeof sound));
  }
}

int32_t NewTagger_AddDictMorphemes_Cfr(const uint8_t* value, TaggerState* state, int32_t start, int32_t end,
                                       const char* text, int32_t spellerWord, int32_t alternate, const char* word) {
  if (value == nullptr || state == nullptr || text == nullptr || word == nullptr) return -1;
  FrDictEntry entry;
  DictEntry_Parse_Cfr(&entry, value);
  const bool wholeWord = std::strcmp(text, word) == 0;

  const uint8_t* field = value;
  while (*field != 0) {
    uint8_t analysis[32];
    int32_t consumed = 0;
    const int32_t length = DictEntry_GetField(analysis, static_cast<int32_t>(sizeof analysis), field, 'L', &consumed);
    if (consumed <= 0) break;
    field += consumed;
    if (length == 0) continue;  // another field

    if (state->nodeCount > kLatticeNodeCount - 2) return -1;
    const int32_t self = state->nodeCount;
    if (MorphNode_SetAnalysis_Cfr(state, self, start, end, analysis, length) == 0) continue;
    MorphNode* node = &state->nodes[self];
    // A speller's word is read as numerals only.
    if (spellerWord == 1 && node->kind == kKindStem && node->tag != kTagNumeral) continue;
    // A base form longer than the node text is cut.
    const size_t baseLength = strnlen(entry.baseForm, sizeof node->text - 1);
    std::memcpy(node->text, entry.baseForm, baseLength);
    node->text[baseLength] = '\0';

    int32_t kept = 0, limit = kPathWeightLimit;
    for (int32_t k = 0; k < self; ++k) {
      const MorphNode* earlier = &state->nodes[k];
      if (earlier->end != start) continue;
      if (NewTagger_MayConnect_Cfr(earlier, node->tag, node->kind, alternate, node->feature, node->requiredPrevious,
                                   start, text) == 0)
        continue;
      if (!TakePaths(state, self, earlier, &kept, false, &limit)) break;
    }
    if (kept == 0) continue;  // nothing reaches it: the slot is reused

    node->fFlag = entry.fFlag;
    if (FunctionWords_Contains_Cfr(text, node->tag) != 0) {
      node->functionWord = 1;
      if (!wholeWord) node->cost += kStemDefaultCost;
    }
    const MorphPronRow* row = nullptr;
    int32_t rows = 0;
    if (node->kind == kKindSuffix || node->kind == kKindPrefix) {
      const MorphPronRow* table = node->kind == kKindSuffix ? FrSuffixPronTable(&rows) : FrPrefixPronTable(&rows);
      row = MorphPron_Find_Cfr(table, rows, text, node->tag);
    }
    if (row != nullptr) {
      CopyPhones(node->phones, row->phones, row->phoneCount);
    } else if (entry.pronCount > 0) {
      const uint8_t* phones = ChooseEntryPron(entry, node);
      if (phones != nullptr) CopyPhones(node->phones, phones, kMaxPhonesPerWord);
    }
    node->alternate = static_cast<uint8_t>(alternate);
    if (alternate == 1 && node->tag != kTagStart && node->tag != kTagEnd)
      FrTagger_AltFormPhones(node, text, start, end, word);
    ++state->nodeCount;
  }
  return 1;
}

int32_t NewTagger_AddSymbolMorpheme_Cfr(TaggerState* state, int32_t a, int32_t b, const char* text,
                                        const char* word) {
  if (state == nullptr || text == nullptr || word == nullptr) return -1;
  // An unknown stem and the symbol may both be needed, and the end node
  // still needs its slot.
  if (state->nodeCount + 2 >= kLatticeNodeCount) return -1;
  SetUpNode(state, a, b, kTagSymbol, kKindNone);
  if (LinkAll(state, kTagSymbol, kKindNone, text, a, true) > 0) {
    ++state->nodeCount;
    return 1;
  }
  int32_t e = a - 1;
  if (a > 1) {
    e = 0;
    for (int32_t i = a - 2; i >= 0; --i) {
      if (word[i] == '-') {
        e = i + 1;
        break;
      }
    }
  }
  if (e < 0) e = 0;
  SetUpNode(state, e, a, kTagUK, kKindStem);
  char stemText[kWordKeyBytes] = "";
  if (a > e && a - e < kWordKeyBytes) {
    std::memcpy(stemText, word + e, static_cast<size_t>(a - e));
    stemText[a - e] = '\0';
  }
  if (LinkAll(state, kTagUK, kKindStem, stemText, e, false) > 0) ++state->nodeCount;
  SetUpNode(state, a, b, kTagSymbol, kKindNone);
  if (LinkAll(state, kTagSymbol, kKindNone, text, a, true) > 0) ++state->nodeCount;
  return 1;
}

int32_t NewTagger_BuildLattice_Cfr(const char* word, TaggerState* state, int32_t spellerWord) {
  if (word == nullptr || state == nullptr) return -1;
  // Only the nodes the last word used (and its end node) can hold anything.
  const int32_t used = state->nodeCount < 0 || state->nodeCount >= kLatticeNodeCount ? kLatticeNodeCount
                                                                                     : state->nodeCount + 1;
  for (int32_t i = 0; i < used; ++i) MorphNode_Clear(&state->nodes[i]);
  MorphNode* first = &state->nodes[0];
  first->tag = kTagStart;
  first->paths[0][0] = 0;
  first->paths[0][1] = -1;
  state->nodeCount = 1;

  const int32_t n = WordLength(word);
  if (n > kMaxTaggedWordBytes) return -1;

  int32_t speller = spellerWord;
  char piece[kMarkTextBytes + 2];
  HashDictResult hit;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t len = 1; len <= n - i; ++len) {
      std::memcpy(piece, word + i, static_cast<size_t>(len));
      piece[len] = '\0';
      if (len == 1 && IsSymbolByte(static_cast<unsigned char>(piece[0]))) {
        if (NewTagger_AddSymbolMorpheme_Cfr(state, i, i + 1, piece, word) < 0) return -1;
        speller = 0;
        continue;
      }
      int32_t found = 0;
      if (TextAnalDic_FindWord(piece, &hit) == 1) {
        if (NewTagger_AddDictMorphemes_Cfr(hit.value, state, i, i + len, piece, speller, 0, word) < 0) return -1;
        found = hit.value[0] == 'O' ? 0 : 1;
      }
      if (found != 0) continue;
      for (int32_t form = 0; form < 3; ++form) {
        std::memcpy(piece, word + i, static_cast<size_t>(len));
        piece[len] = '\0';
        if (FrTagger_AlternateForm(piece, word + i + len, 0, i, form) == 0) continue;
        if (TextAnalDic_FindWord(piece, &hit) != 1) continue;
        if (NewTagger_AddDictMorphemes_Cfr(hit.value, state, i, i + len, piece, speller, 1, word) < 0) return -1;
      }
    }
  }

  SetUpNode(state, n, n, kTagEnd, kKindNone);
  const int32_t self = state->nodeCount;
  int32_t kept = 0, limit = kPathWeightLimit;
  bool reached = false;
  for (int32_t k = 0; k < self; ++k) {
    if (NewTagger_MayConnect_Cfr(&state->nodes[k], kTagEnd, kKindNone, 0, 0, 0, n, "") == 0) continue;
    reached = true;
    if (!TakePaths(state, self, &state->nodes[k], &kept, true, &limit)) break;
  }
  if (reached && n > 0) ++state->nodeCount;
  return 1;
}
