/*
 * Supplies the Scottish English word data in three shapes: source text, encoded records and
 * finished tagger folder files. Each shape is made from the one before: the text accessors feed
 * the record functions, and those feed the folder function, which hashes both record lists and
 * adds the word list and a letter-to-sound tree set. Nothing is cached except the texts and the
 * word list, so records and files are built anew on each call. The tables are raw strings, so an
 * indent or blank line added inside them becomes part of the data.
 */
#include "kxdb/fixture_words_ste.h"

#include "kxdb/lts_writer.h"

namespace kxdb {
namespace {

// key,analyses,pronunciations,extras (dict_writer.h), Scottish phone names.
// "<TAG" is the tag the morpheme before must have (102: a plural noun).
const char kTextAnalSource[] = R"(# function words the sentence rules read
a,AT=1;N=30,AX0:AT;EE1:N
an,AT=1,AX0 N:AT
the,AT=1,DH AX0
and,C=1,A1 N D
or,C=1,OO1 R
but,C=1;AP=5,B AH1 T
because,C=1,B IH0 K OH1 Z
than,C=1,DH A1 N
that,PD=1;C=2,DH A1 T
around,AP=1;AV=2,AX0 R AU1 N D
at,AP=1,A1 T
by,AP=1,B AI1
for,AP=1,F OO1 R
from,AP=1,F R OH1 M
in,AP=1;AV=3,IH1 N
into,AP=1,IH1 N T YH0
of,AP=1,OH1 V
on,AP=1;AV=3,OH1 N
to,AP=1;U=2,T YH1
with,AP=1,W IH1 DH
i,PD=1;N=20,AI1
you,PD,J YH1
he,PD,H II1
she,PD,SH II1
it,PD,IH1 T
we,PD,W II1
they,PD,DH EE1
this,PD,DH IH1 S
there,AV=1;PD=2,DH EH1 R
who,PD,H YH1
what,PD,W OH1 T
how,AV,H AU1
no,PD=1;I=2,N OO1
not,AV,N OH1 T
so,AV=1;C=2,S OO1
am,V/AUX,A1 M
is,V/AUX,IH1 Z
are,V/AUX,AA1 R
was,V/AUX,W OH1 Z
were,V/AUX,W ER1
be,V/AUX,B II1
been,V/AUX,B II1 N
being,V/AUX=1;N=5,B II1 IH0 NG
have,V/AUX=1;V=2,H A1 V
has,V/AUX=1;V=2,H A1 Z
do,V/AUX=1;V=2,D YH1
can,V/AUX=1;N/NN1=20,K A1 N
will,V/AUX=1;N=20,W IH1 L
would,V/AUX,W YH1 D
# numerals; "oh" is the year's zero
oh,NU/CARD=1;I=2,OO1
zero,NU/CARD,Z II1 R OO0
one,NU/CARD=1;PD=2,W AH1 N
two,NU/CARD,T YH1
three,NU/CARD,TH R II1
four,NU/CARD,F OO1 R
five,NU/CARD,F AI1 V
six,NU/CARD,S IH1 K S
seven,NU/CARD,S EH1 V AX0 N
eight,NU/CARD,EE1 T
nine,NU/CARD,N AI1 N
ten,NU/CARD,T EH1 N
twenty,NU/CARD,T W EH1 N T II0
hundred,NU/CARD,H AH1 N D R AX0 D
thousand,NU/CARD,TH AU1 Z AX0 N D
first,NU/ORD=1;AV=3,F ER1 S T
# verbs after "a", WHO and IS, and the stems of the past-tense rule by the
# last phone: T after CH F K P S SH TH, IH0 D after T D, D otherwise
said,V,S EH1 D
says,V,S EH1 Z
went,V,W EH1 N T
go,V,G OO1
see,V,S II1
know,V,N OO1
watch,V=10;N=12,W OH1 CH
laugh,V=10;N=12,L A1 F
walk,V=10;N=12,W OOH1 K
stop,V=10;N=12,S T OH1 P
kiss,V=10;N=12,K IH1 S
wish,V=10;N=12,W IH1 SH
froth,V=10;N=12,F R OH1 TH
start,V=10;N=12,S T AA1 R T
need,V=1;N=2,N II1 D
call,V=10;N=12,K OOH1 L
play,V=10;N=12,P L EE1
love,V=10;N=11,L AH1 V
# nouns, among them the stems of the plural rule by the last phone: S after
# F K P T TH, IH0 Z after CH JH S SH Z ZH, Z otherwise
cat,N=0,K A1 T
cliff,N,K L IH1 F
book,N=10;V=12,B YH1 K
cup,N,K AH1 P
month,N,M AH1 N TH
church,N,CH ER1 CH
bridge,N,B R IH1 JH
bus,N,B AH1 S
dish,N,D IH1 SH
buzz,N,B AH1 Z
garage,N,G A1 R AA0 ZH
dog,N,D OH1 G
car,N,K AA1 R
tree,N,T R II1
house,N/NN1=10;V=12,H AU1 S:N;H AU1 Z:V
home,N=10;AV=12,H OO1 M
boot,N,B YH1 T
face,N=10;V=12,F EE1 S
cot,N,K OH1 T
loch,N,L OH1 X
och,I,OH1 X
day,N,D EE1
time,N=10;V=12,T AI1 M
man,N,M A1 N
students,N/PLU,S T YH1 D AX0 N T S
grade,N=10;V=12,G R EE1 D
class,N,K L A1 S
plan,N=10;V=12,P L A1 N
triple,AJ=10;N=12,T R IH1 P AX0 L
report,N=10;V=12,R IH0 P OO1 R T
show,N=10;V=11,SH OO1
world,N,W ER1 L D
hello,I,H AX0 L OO1
good,AJ,G YH1 D
fine,AJ,F AI1 N
friend,N,F R EH1 N D
friendly,AJ,F R EH1 N D L II0
# compounds: a proper noun before "men"; "art" and "webs" after a noun; a
# four-letter noun refused after one, a five-letter one taken
norse,N/PN,N OO1 R S
men,N/PLU,M EH1 N
art,N,AA1 R T
webs,N/PLU,W EH1 B Z
pop,N,P OH1 P
cob,N,K OH1 B
fish,N,F IH1 SH
# words of the unknown tag, read as a known stem and "er" or "en"
glenner,UK
glen,N,G L EH1 N
wooden,UK
wood,N,W YH1 D
# inflection, clitic and derivation morphemes; some ask for the tag of the
# morpheme before them
s,N/PLU@x=5<N;V@x=6<V
es,N/PLU@x=5<N;V@x=6<V
's,N@x=5
',N@x=5<102
ed,V@x=5<V
d,V@x=6<V
ing,V@x=5<V
in',V@x=5<V
er,AJ@x=6
en,V@x=6
'll,V@x=5
've,V@x=5
'd,V@x=5
'm,V@x=5
ship,N=10;N@x=12<N,SH IH1 P
ness,N@x=5<AJ
liness,N@x=5
un,AJ@p=5;N@p=6;V@p=6
re,V@p=5;N@p=6
# a word whose capitalised entry has no pronunciation of its own
Leith,N/PN
leith,N/PN,L II1 TH
# names
brown,AJ=10;N/PN=12,B R AU1 N
scotland,N/PN,S K OH1 T L AX0 N D
glasgow,N/PN,G L A1 Z G OO0
edinburgh,N/PN,EH1 D IH0 N B AX0 R AX0
mary,N/F_PN,M EE1 R II0
john,N/M_PN,JH OH1 N
# words of multiword expressions and of the joined phrases
aiguille,N,EE0 G W IH1 L
du,AP,D AX0
fou,AJ,F OO1
au,AP,OO0
revoir,N,R EH0 V W AA1 R
saint,N,S EE1 N T
martin,N/M_PN,M AA1 R T IH0 N
wear,V=10;N=12,W EH1 R
tear,N/NN1=10;V/VB1=12,T II1 R:N;T EH1 R:V
ross,N/PN,R OH1 S
cromarty,N/PN,K R OH1 M ER0 T II0
shot,N=10;V=12,SH OH1 T
put,V,P YH1 T
q,N,K J YH1
q_and_a,N,K J YH2 A0 N D EE1
at_and_t,N/PN,EE2 T II0 A0 N D T II1
# acronyms: spelled as written, tagged in lower case
BBC,,,S=E
bbc,N/PN
UK,,,S=E
uk,N/PN
TV,,,S=E
tv,N
)";

// Place and person names; the value's second byte is the number of words.
const char kTppSource[] = R"(Edinburgh,=C1
Glasgow,=C1
Leith,=C1
Mary,=C1
John,=C1
Saint-Andrews,=C2
Ross-and-Cromarty,=C3
)";

// Parsing and encoding both report through the same error string, and && keeps a failed parse from
// being encoded. The entries are only a step on the way and are dropped on return.
bool RecordsOf(const std::string& source, std::vector<DictRecord>* records, std::string* error) {
  std::vector<DictEntrySource> entries;
  return ParseDictSource(source, ScottishDictNames(), &entries, error) &&
         DictRecordsFromEntries(entries, records, error);
}

}  // namespace

// The function-local static is filled on the first call and kept until the program ends, so the
// reference stays good and later calls copy nothing.
const std::string& FixtureSteTextAnalSource() {
  static const std::string kText(kTextAnalSource);
  return kText;
}

// Built once and kept, like the main text; the count after "C" in each row goes with the number of
// hyphenated parts, so "Ross-and-Cromarty" has 3.
const std::string& FixtureSteTppSource() {
  static const std::string kText(kTppSource);
  return kText;
}

// The words stand in alphabetical order with letter case ignored: "Glasgow" comes between "either"
// and "however", whereas a plain byte order would put the capital first. A new word should keep to
// this order.
const std::vector<std::string>& FixtureSteWabWords() {
  static const std::vector<std::string> kWords = {
      "according", "ahead",   "among",     "because", "besides", "despite",  "either",    "Glasgow",
      "however",   "instead", "namely",    "neither", "otherwise", "rather", "regardless", "thereby",
      "therefore", "thus",    "whereas",   "whether", "yet",
  };
  return kWords;
}

// Goes through the accessor, so the records come from exactly the text that callers can read for
// comparison.
bool FixtureSteTextAnalRecords(std::vector<DictRecord>* records, std::string* error) {
  return RecordsOf(FixtureSteTextAnalSource(), records, error);
}

bool FixtureSteTppRecords(std::vector<DictRecord>* records, std::string* error) {
  return RecordsOf(FixtureSteTppSource(), records, error);
}

// Appends ten entries: four files for each of the two sets, the word list and the tree set. Every
// step that can fail comes before the first push_back, so a false result leaves the caller's list
// as it was. The options go to both sets unchanged, which makes the record limit the caller's
// choice.
bool FixtureSteTaggerFiles(const std::string& folder, const HashSetOptions& options,
                           std::vector<ContainerEntry>* entries, std::string* error) {
  std::vector<DictRecord> main, tpp;
  DictSetFiles mainSet, tppSet;
  std::vector<uint8_t> wab, lts;
  // The order matters within each pair, since a set is built from records that an earlier call in
  // the chain has filled. The first failure ends the chain and the later outputs stay empty.
  if (!FixtureSteTextAnalRecords(&main, error) || !FixtureSteTppRecords(&tpp, error) ||
      !BuildDictSet(main, options, &mainSet, error) || !BuildDictSet(tpp, options, &tppSet, error) ||
      !WabListFile(FixtureSteWabWords(), &wab, error) || !FixtureLtsTreeSet("ste", &lts, error)) {
    return false;
  }
  const DictSetNames mainNames = TextAnalDicSetNames("ste");
  const DictSetNames tppNames = TppDictSetNames("ste");
  // The table pairs each file name with its blob by address. A name and a blob put in the wrong
  // pair would still compile, so params, records, index and check must line up on both sides.
  const std::pair<const std::string*, const std::vector<uint8_t>*> files[] = {
      {&mainNames.params, &mainSet.params}, {&mainNames.records, &mainSet.records},
      {&mainNames.index, &mainSet.index},   {&mainNames.check, &mainSet.check},
      {&tppNames.params, &tppSet.params},   {&tppNames.records, &tppSet.records},
      {&tppNames.index, &tppSet.index},     {&tppNames.check, &tppSet.check},
  };
  // The folder is put straight in front of the file name, so it must already end in a slash.
  for (const auto& [name, data] : files) entries->push_back({folder + *name, *data});
  entries->push_back({folder + "wab.txt2", wab});
  // The language code appears in this name as well as in the FixtureLtsTreeSet call and the two
  // set name calls above; the four have to agree.
  entries->push_back({folder + "atmt.ste.tree3", lts});
  return true;
}

}  // namespace kxdb
