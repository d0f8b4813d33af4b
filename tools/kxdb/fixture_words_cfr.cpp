/*
 * Turns two embedded word tables into the files of a French tagger folder. A table goes from text
 * to parsed entries and then to encoded records, and the set built from those records yields four
 * blobs that become container entries, followed by a word list and the letter-to-sound trees. The
 * main table can also be had alone, as text or as records. Accented letters are single bytes
 * written as hex escapes, and a literal is split where the next letter is itself a hex digit, as
 * in "Montr\xe9" "al".
 */
#include "kxdb/fixture_words_cfr.h"

#include "kxdb/fixture_lts_cfr.h"

namespace kxdb {
namespace {

// key,analyses,pronunciations,extras (dict_writer.h), Latin-1 text. Keys
// are lower case: the tagger looks up lowered words. Costs: lower is the
// more usual reading. Phones are Canadian French (T/D become TS/DZ before
// I, Y, J and WJ); a word's last vowel carries the stress.
const char kTextAnalSource[] =
    "# articles, pronouns, prepositions, conjunctions\n"
    "les,AT/ATDEF_PLU=1;PD/PLU=5,L E0\n"
    "des,AT/PLU=1;AP/PLU=5,D E0\n"
    "le,AT/ATDEF_M_SGL=1;PD/M_SGL=5,L AX0\n"
    "la,AT/ATDEF_F_SGL=1;PD/F_SGL=5,L A0\n"
    "un,AT/INDEFINITE_M_SGL=1;PD/M_SGL=3;NU=5,UN0\n"
    "de,AP=1;AT=2,D AX0\n"
    "nous,PD/PLU=1,N U0\n"
    "je,PD/SGL=1,ZH AX0\n"
    "il,PD/M_SGL=1,I0 L\n"
    "vers,AP=1;N/M_PLU=5,V EH1 R\n"
    "sur,AP=1;AJ/M_SGL=5,S Y1 R\n"
    "et,C=1,E0\n"
    "ou,C=1,U0\n"
    "l',AT/ATDEF_M_SGL@p=1;AT/ATDEF_F_SGL@p=2,L\n"
    "d',AP@p=1,D\n"
    "# numbers\n"
    "vingt,NU=1,V EN1\n"
    "deux,NU=1,D EU1\n"
    "huit,NU=1,WJ I1 T\n"
    "trente,NU=1,T R AN1 T\n"
    "soixante,NU=1,S W A0 S AN1 T\n"
    "mille,NU=1,M I1 L\n"
    "cent,NU=1,S AN1\n"
    "# homographs\n"
    "est,V/AUX=1;N/M_SGL=5,EH0:V;EH1 S T:N\n"
    "portions,N/F_PLU=1;V/PLU=2,P O0 R S J ON0\n"
    "pr\xe9sident,N/M_SGL=1;V/PLU=2,P R E0 Z I0 DZ AN1:N;P R E0 Z I1 D:V\n"
    "boxer,N/M_SGL=1;V=2;AJ/M_SGL=3,B O0 K S E1:V;B O0 K S OE1 R\n"
    "plus,AV=1;AJ=2;N/M_SGL=3;V/SGL=4,P L Y1\n"
    "# nouns, their plurals and other words\n"
    "ami,N/M_SGL=1,A0 M I1\n"
    "amis,N/M_PLU=1,A0 M I1\n"
    "chat,N/M_SGL=1,SH A1\n"
    "chats,N/M_PLU=1,SH A1\n"
    "enfant,N/M_SGL=1,AN0 F AN1\n"
    "enfants,N/M_PLU=1,AN0 F AN1\n"
    "personne,N/F_SGL=2;PD/SGL=1,P EH0 R S O1 N\n"
    "personnes,N/F_PLU=1,P EH0 R S O1 N\n"
    "cheval,N/M_SGL=1;N/M_PN_SGL=30,SH AX0 V A1 L\n"
    "coeur,N/M_SGL=1,K OE1 R\n"
    "docteur,N/M_SGL=1,D O0 K T OE1 R\n"
    "compagnie,N/F_SGL=1,K ON0 P A0 NY I1\n"
    "tremblay,N/PN=1,T R AN0 B L EH1\n"
    "sont,V/PLU=1,S ON1\n"
    "arriv\xe9s,V/M_PLU=1;AJ/M_PLU=2,A0 R I0 V E1\n"
    "regarde,V/SGL=1,R AX0 G A1 R D\n"
    "ouvre,V/SGL=1,U1 V R\n"
    "dort,V/SGL=1,D O1 R\n"
    "bu,V/M_SGL=1,B Y1\n"
    "demain,AV=1;N/M_SGL=5,D AX0 M EN1\n"
    "bonjour,I=1,B ON0 ZH U1 R\n"
    "petit,AJ/M_SGL=1,P AX0 TS I1\n"
    "# English words\n"
    "app,N/F_SGL=1,A1 P,O=ENG F=\n"
    "store,N/M_SGL=1,S T O1 R,O=ENG\n"
    "# an unknown-tag stem (second part of a compound), and letters for long words\n"
    "bot,UK=5,B O1 T\n"
    "z,UK=1\n"
    "zz,UK=1\n"
    "y,UK=1\n"
    "# suffixes and prefixes\n"
    "s,N/PLU@x=1;V@x=2;AJ/PLU@x=3\n"
    "e,N/F@x=1;AJ/F@x=2\n"
    "anti,N@p=3;V@p=1;AJ@p=2\n";

// The second dictionary: place and first names, and two-part names.
const char kTppSource[] =
    "Tremblay,=C1\nMontr\xe9" "al,=C1\nQu\xe9" "bec,=C1\nGatineau,=C1\nLaval,=C1\nSherbrooke,=C1\n"
    "Marie,=C1\nJean,=C1\nPierre,=C1\nLouis,=C1\nSaint-Laurent,=C2\nTrois-Rivi\xe8res,=C2\n";

// Entries are encoded only after the whole text has parsed, because && skips the second call when
// the first fails.
bool RecordsOf(const char* text, std::vector<DictRecord>* records, std::string* error) {
  std::vector<DictEntrySource> entries;
  return ParseDictSource(text, FrenchDictNames(), &entries, error) &&
         DictRecordsFromEntries(entries, records, error);
}

}  // namespace

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::string& FixtureCfrTextAnalSource() {
  static const std::string kText(kTextAnalSource);
  return kText;
}

bool FixtureCfrTextAnalRecords(std::vector<DictRecord>* records, std::string* error) {
  return RecordsOf(kTextAnalSource, records, error);
}

// Success appends nine entries and then those of the tree call, after whatever the list already
// held. The tree call runs last, so a caller must not use the list when the result is false.
bool FixtureCfrTaggerFiles(const std::string& folder, const HashSetOptions& given,
                           std::vector<ContainerEntry>* entries, std::string* error) {
  // A copy is needed because the limit is set here for both sets, whatever value the caller
  // passed.
  HashSetOptions options = given;
  options.recordLimit = 2000;  // the French record limit
  std::vector<DictRecord> main, tpp;
  DictSetFiles mainSet, tppSet;
  std::vector<uint8_t> wab;
  // Records must be filled before the set that is built from them; || keeps that order and stops
  // at the first failure.
  if (!RecordsOf(kTextAnalSource, &main, error) || !RecordsOf(kTppSource, &tpp, error) ||
      !BuildDictSet(main, options, &mainSet, error) || !BuildDictSet(tpp, options, &tppSet, error) ||
      !WabListFile({"bonjour"}, &wab, error)) {
    return false;
  }
  const DictSetNames mainNames = TextAnalDicSetNames("cfr");
  const DictSetNames tppNames = TppDictSetNames("cfr");
  // The pairs hold addresses of locals, so the names and sets must stay in place until the loop
  // below has read them.
  const std::pair<const std::string*, const std::vector<uint8_t>*> files[] = {
      {&mainNames.params, &mainSet.params}, {&mainNames.records, &mainSet.records},
      {&mainNames.index, &mainSet.index},   {&mainNames.check, &mainSet.check},
      {&tppNames.params, &tppSet.params},   {&tppNames.records, &tppSet.records},
      {&tppNames.index, &tppSet.index},     {&tppNames.check, &tppSet.check},
  };
  // Folder and file name are joined without a separator, so the folder has to end in a slash: "x/"
  // gives "x/wab.txt2" for the word list below.
  for (const auto& [name, data] : files) entries->push_back({folder + *name, *data});
  entries->push_back({folder + "wab.txt2", wab});
  return FixtureCfrLtsTreeFiles(folder, entries, error);
}

}  // namespace kxdb
